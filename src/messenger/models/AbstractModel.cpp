#include "messenger/models/AbstractModel.h"

namespace messenger {

void AbstractModel::setViewValuesFromObject(const json::Value& source)
{
    for (const Field& field : fields()) {
        const json::Value* value = source.is_object() ? json::member(source, field.name) : nullptr;
        if (!value || value->is_null())
            field.read(*this, nullptr);
        else if (!value->is_structured())
            field.read(*this, value);
    }
}

} // namespace messenger
