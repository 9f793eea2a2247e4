#include "messenger/proxy/core/SqlFieldValueObject.h"

namespace messenger {

QString SqlFieldValueObject::field() const
{
    QString definition = fieldName_ + ' ' + fieldType_;
    if (fieldLimit_ > 0)
        definition += QString("(%1)").arg(fieldLimit_);
    if (primaryKey_)
        definition += QString(" ") + PRIMARY_KEY;
    if (autoIncrement_)
        definition += QString(" ") + AUTOINCREMENT;
    if (defaultValue_ && !defaultValue_->isEmpty()) {
        QString quoted = *defaultValue_;
        quoted.replace('\'', "''");
        definition += " DEFAULT '" + quoted + '\'';
    }
    definition += isNull_ ? NULL_ : NOT_NULL;
    return definition;
}

} // namespace messenger
