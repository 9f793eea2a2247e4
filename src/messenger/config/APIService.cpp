#include "messenger/config/APIService.h"

#include "services/Config.h"

#include <QUrl>

namespace messenger {

QString APIService::SERVER_URL()
{
    return services::Config::MESSENGER_PATH;
}

QString APIService::SERVER_CHAT_URL()
{
    return services::Config::CHAT_SERVER_HOST;
}

QString APIService::api(const char* path, const QString& id)
{
    return SERVER_API_PATH() + path + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace messenger
