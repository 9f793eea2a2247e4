#include "core/Subscriptions.h"

#include <QPointer>

namespace core {
namespace {

QPointer<Subscriptions>& bound()
{
    static QPointer<Subscriptions> service;
    return service;
}

} // namespace

void Subscriptions::bind(Subscriptions* service)
{
    bound() = service;
}

Subscriptions* Subscriptions::instance()
{
    return bound();
}

} // namespace core
