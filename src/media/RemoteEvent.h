#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace media {

/// What the local-network remote control reports: the case's type name and the message it carries.
struct RemoteEvent {
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QVariantMap message MEMBER message)
public:
    static constexpr auto CONNECTED = "connected";
    static constexpr auto REMOTE_CONNECTED = "remote_connected";
    static constexpr auto APPS_PROFILE = "remote.apps_profile";
    static constexpr auto REC_COMMAND_PLAY = "remote.receive.play";
    static constexpr auto REC_COMMAND_PLAY_PIP = "remote.receive.play.pip";

    QString type;
    QVariantMap message;
};

} // namespace media

Q_DECLARE_METATYPE(media::RemoteEvent)
