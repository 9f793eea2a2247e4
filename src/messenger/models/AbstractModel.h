#pragma once

#include "model/Record.h"

namespace messenger {

/// A messenger record, filled field by field from an object of the same names.
class AbstractModel : public model::Record {
    Q_OBJECT
public:
    /// Every field takes the object's value of its name: a missing name leaves it unset, a number or flag becomes
    /// its text, and a value the field cannot hold (an object, a list) leaves it as it was.
    void setViewValuesFromObject(const json::Value& source);
};

} // namespace messenger
