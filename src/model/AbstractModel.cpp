#include "model/AbstractModel.h"

#include "platform/base/Log.h"

namespace model {

void AbstractModel::autoFillValuesByObject(const json::Value& source)
{
    if (!source.is_object())
        return;
    for (const auto& [key, value] : source.items()) {
        qCDebug(debugLog).noquote() << "field name:" << QString::fromStdString(key);
        for (const Field& field : fields())
            if (key == field.name)
                field.read(*this, &value);
    }
}

} // namespace model
