#pragma once

#include <QMetaType>
#include <QString>

namespace services {

/// The QR-code scanner's outcome: a code read, or the scanner closing without one.
struct QRCodeEvent {
    static constexpr auto SUCCEED = "succeed";
    static constexpr auto FAILURE = "failure";

    QString type;
    QString message;
    /// The display text of the code; empty on failure.
    QString scanResult;
};

} // namespace services

Q_DECLARE_METATYPE(services::QRCodeEvent)
