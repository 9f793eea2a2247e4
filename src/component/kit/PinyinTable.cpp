/*
 * Parses the tab-separated pinyin resource into rows when the table is constructed, and ends the
 * process if the resource cannot be opened.
 */
#include "component/kit/PinyinTable.h"

#include "platform/base/Instance.h"

#include <QFile>

namespace component {

PinyinTable& PinyinTable::shared()
{
    return base::instance<PinyinTable>();
}

PinyinTable::PinyinTable()
{
    QFile file(QStringLiteral(":/component/pinyin.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The pinyin table is not built into the client");
    const QString text = QString::fromUtf8(file.readAll());
    rows_.reserve(text.count(u'\n'));
    for (const QStringView line : QStringTokenizer(text, u'\n', Qt::SkipEmptyParts)) {
        const QList<QStringView> cells = line.split(u'\t');
        // Lines without exactly three cells are skipped; a third cell that is no number gives rate
        // 0.
        if (cells.size() == 3)
            rows_.push_back({cells[0].toString(), cells[1].toString(), cells[2].toDouble()});
    }
}

} // namespace component
