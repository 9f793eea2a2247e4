#pragma once

#include "platform/base/Instance.h"

#include <QList>
#include <QString>

namespace component {

/// The characters that pinyin readings stand for, shared by every keyboard of the process: rows of key (the
/// reading without tones), character and usage rate, with the rows of one key next to each other.
class PinyinTable {
public:
    struct Row {
        QString key;
        QString character;
        double rate;
    };

    static PinyinTable& shared();

    const QList<Row>& rows() const { return rows_; }
    /// A pick makes the character come earlier next time, for the rest of the run.
    void raise(int row) { rows_[row].rate += 1; }

private:
    friend PinyinTable& base::instance<PinyinTable>();
    PinyinTable();

    QList<Row> rows_;
};

} // namespace component
