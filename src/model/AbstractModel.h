#pragma once

#include "model/Record.h"

namespace model {

/// A record filled key by key from an object, with no defaults: a field that the object lacks keeps its value.
class AbstractModel : public Record {
    Q_OBJECT
public:
    /// Assigns each key of `source` that names a field, converted to the field's type; other keys are ignored.
    void autoFillValuesByObject(const json::Value& source);
};

} // namespace model
