/*
 * Pairs the name of a call event with a text to show, as a metatype that a QVariant can carry.
 */
#pragma once

#include <QMetaType>
#include <QString>

namespace broadcast {

/// What the call service reports about a call.
struct TelephonyEvents {
    static constexpr auto VIDEO_CALL = "videoCall";
    static constexpr auto VIDEO_CALL_FAILED = "videoCallFailed";
    static constexpr auto VIDEO_CALL_DIALING = "videoCallDialing";
    static constexpr auto VIDEO_CALL_DIALING_CANCEL = "videoCallDialingCancel";
    // Comes with an empty message; the listener reads the two stream names from the service.
    static constexpr auto VIDEO_CALL_ACCEPT = "videoCallAccept";
    static constexpr auto VIDEO_CALL_REJECT = "videoCallReject";

    QString type;
    QString message;
};

} // namespace broadcast

Q_DECLARE_METATYPE(broadcast::TelephonyEvents)
