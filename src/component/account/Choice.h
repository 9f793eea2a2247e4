#pragma once

#include "platform/base/ObservableList.h"

#include <QObject>

namespace component {

/// A row of a single-choice list: what it stands for and what it shows.
struct Choice {
    Q_GADGET
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)
public:
    QString value;
    QString label;
};

/// The video formats, whose position is the low-power flag: "High" (off), then "Low" (on).
inline QList<Choice> videoFormats()
{
    return {{"0", "High"}, {"1", "Low"}};
}

} // namespace component
