#include "core/Parts.h"

#include <QHash>

namespace core {
namespace {

QHash<QString, Parts::Maker>& makers()
{
    static QHash<QString, Parts::Maker> provided;
    return provided;
}

} // namespace

void Parts::provide(const QString& name, Maker maker)
{
    makers().insert(name, std::move(maker));
}

void Parts::forget()
{
    makers().clear();
}

QObject* Parts::make(const QString& name, QObject* owner)
{
    const auto found = makers().constFind(name);
    return found == makers().cend() ? nullptr : (*found)(owner);
}

} // namespace core
