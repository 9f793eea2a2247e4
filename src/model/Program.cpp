/*
 * Settles the payment status once the price is read; a NaN price counts as free.
 */
#include "model/Program.h"

namespace model {

void Program::filled(const json::Value& source)
{
    const json::Value* status = json::member(source, "payment_status");
    payment_status(status ? detail::readText(*status) : price() > 0 ? "Pay" : "Free");
}

} // namespace model
