#pragma once

#include <QString>
#include <QVariant>

namespace services {

/// The event of a favourite added: "http_success" with the raw answer.
struct HTTPCustomEvents {
    static constexpr auto HTTP_SUCCESS = "http_success";
    static constexpr auto HTTP_ERROR = "http_error";

    QString type;
    QVariant user_info;
    QString message;
};

} // namespace services

Q_DECLARE_METATYPE(services::HTTPCustomEvents)
