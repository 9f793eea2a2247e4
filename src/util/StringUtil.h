#pragma once

#include <QString>

namespace util {

/// Time texts of the player, the seek bar and the history; the e-mail check of the account forms; trimming.
class StringUtil {
public:
    /// Hours, minutes and seconds, with a full stop before the seconds: 3725 gives "01:02.05".
    static QString convertToHHMMSS(double seconds);
    /// Hours and minutes: 3720 gives "01:02".
    static QString convertToHHMM(double seconds);
    /// In words: 3720 gives "01 Hour 02 Min", 125 gives "02 Min".
    static QString convertToHHMMLabel(double seconds);
    /// At least two digits: 7 gives "07", 123 gives "123".
    static QString doubleDigitFormat(qint64 value);

    /// Whether `text` holds a lower-case address with an ending of two to four letters, anywhere in it.
    static bool isValidEmail(const QString& text);

    /// Without leading and trailing whitespace, "|" and double quotes.
    static QString trim(const QString& text);
};

} // namespace util
