/*
 * Joins year and length, dropping empty parts first so that no separator is left dangling.
 */
#include "component/ContentFacts.h"

#include <QStringList>

namespace component {

QString contentFacts(const QString& year, const QString& length)
{
    QStringList parts{year, length};
    parts.removeAll(QString());
    return parts.join(QStringLiteral("  ·  "));
}

} // namespace component
