#pragma once

#include "messenger/models/AbstractModel.h"

namespace messenger {

/// The four kinds of message, as they travel in `message_type`.
namespace ChatMessageType {
inline const QString TEXT = QStringLiteral("TEXT");
inline const QString IMAGE = QStringLiteral("IMAGE");
inline const QString VIDEO = QStringLiteral("VIDEO");
inline const QString AUDIO = QStringLiteral("AUDIO");
} // namespace ChatMessageType

/// The content of one message, carried as a small XML document in the stanza's body: one child element per field
/// that has a value. Every field starts unset.
class ChatMessageBodyModel : public AbstractModel {
    Q_OBJECT
    ZELVO_RECORD(ChatMessageBodyModel)
    ZELVO_FIELD(QString, message_type, QString())
    ZELVO_FIELD(QString, message_id, QString())
    ZELVO_FIELD(QString, duration, QString())
    ZELVO_FIELD(QString, emoticon_id, QString())
    ZELVO_FIELD(QString, image_thumb, QString())
    ZELVO_FIELD(QString, image_url, QString())
    ZELVO_FIELD(QString, location_latitude, QString())
    ZELVO_FIELD(QString, location_longitude, QString())
    ZELVO_FIELD(QString, location_location, QString())
    ZELVO_FIELD(QString, read_message_id, QString())
    ZELVO_FIELD(QString, sticker_package_id, QString())
    ZELVO_FIELD(QString, sticker_id, QString())
    ZELVO_FIELD(QString, sticker_url, QString())
    ZELVO_FIELD(QString, text, QString())
    ZELVO_FIELD(QString, video_thumb, QString())
    ZELVO_FIELD(QString, video_url, QString())

public:
    /// Bodies beyond this are not read: no message of this format comes near it.
    static constexpr qsizetype MaximumDocument = 256 * 1024;

    /// Fills the fields from a body document. Text that is not such a document, one that declares a DTD (and so
    /// could expand entities), or one too large sets nothing; fields without an element keep their values.
    /// Whether the text was a body document.
    bool setBody(const QString& document);
    /// The body document, its root named `root`.
    QString toXML(const QString& root = "body") const;

    /// The typed text of a TEXT message: `text` decoded from Base64 as UTF-8; empty when absent or not Base64.
    QString decodedText() const;
    /// `text` as a TEXT message carries it.
    static QString encodeText(const QString& typed);
};

} // namespace messenger
