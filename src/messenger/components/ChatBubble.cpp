#include "messenger/components/ChatBubble.h"

#include "messenger/utils/StringUtil.h"

namespace messenger {

QVariantMap presentBubble(const ChatMessageItem& item)
{
    QVariantMap shown{{"own", item.own()}, {"name", item.account_name}, {"kind", QString()}};
    const ChatMessageBodyModel* body = item.chatMessageBody.get();
    if (!body)
        return shown;
    const QString type = body->message_type();
    if (type == ChatMessageType::TEXT) {
        shown["kind"] = "text";
        shown["text"] = body->decodedText();
    } else if (type == ChatMessageType::IMAGE) {
        shown["kind"] = "picture";
        shown["picture"] = StringUtil::thumbnailAddress(body->image_thumb());
    } else if (type == ChatMessageType::VIDEO) {
        shown["kind"] = "video";
        shown["picture"] = StringUtil::thumbnailAddress(body->image_thumb());
    } else if (type == ChatMessageType::AUDIO) {
        shown["kind"] = "voice";
        shown["duration"] = StringUtil::convertToMMSS(body->duration().toDouble());
    }
    return shown;
}

} // namespace messenger
