/*
 * Reads the zeros that mark a refusal or a first page.
 */
#include "services/ServiceAnswer.h"

#include <cmath>

namespace services {

bool isRefusal(const json::Value& answer)
{
    const json::Value* code = json::member(answer, "rcode");
    // The NaN fallback never equals 0, so a code that gives no number is no refusal.
    return code && json::toNumber(*code, std::nan("")) == 0;
}

bool looselyZero(const QString& value)
{
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    return ok && number == 0;
}

} // namespace services
