#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace media {

/// What the main player reports: the case's type name, and one payload object whose `code` tells the case.
struct PlayerEvent {
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QVariantMap message MEMBER message)
public:
    static constexpr auto PLAY = "play";
    static constexpr auto PLAYING = "playing";
    static constexpr auto METADATA = "metadata";
    static constexpr auto CONN_CLOSED = "connclosed";

    QString type;
    QVariantMap message;

    int code() const { return message.value(QStringLiteral("code")).toInt(); }
};

} // namespace media

Q_DECLARE_METATYPE(media::PlayerEvent)
