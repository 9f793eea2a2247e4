#pragma once

#include <QString>

namespace messenger {

struct FunctionHelper {
    /// True for no text, and for a text that is empty once its first blank is removed: "" and " ", not "  ".
    static bool StringIsEmpty(const QString& text)
    {
        if (text.isNull())
            return true;
        QString rest = text;
        if (const qsizetype blank = rest.indexOf(' '); blank >= 0)
            rest.remove(blank, 1);
        return rest.isEmpty();
    }
};

} // namespace messenger
