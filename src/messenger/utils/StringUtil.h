#pragma once

#include "util/StringUtil.h"

namespace messenger {

/// The service layer's text utilities, and the messenger's own.
class StringUtil : public util::StringUtil {
public:
    /// Minutes and seconds, "+1hr" beyond an hour: 75 gives "01:15", 3600 "60:00", 3601 "+1hr".
    static QString convertToMMSS(double seconds);
    /// `text` with `insertion` before `index`; an index outside the text gives it back unchanged.
    static QString insert(const QString& text, const QString& insertion, qsizetype index);
    /// The address of a message picture's small form: "-100x100" before the extension of the file name, and the
    /// message-picture base in front unless it holds "http://" or starts with "https://".
    static QString thumbnailAddress(const QString& value);
};

} // namespace messenger
