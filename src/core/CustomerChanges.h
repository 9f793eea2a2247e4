#pragma once

#include <QObject>

namespace core {

/// Tells whatever shows who is logged in that the stored customer changed, by whichever screen: the store itself
/// is read afresh at each use and says nothing.
class CustomerChanges : public QObject {
    Q_OBJECT
public:
    static CustomerChanges& instance();

signals:
    /// The customer was stored or cleared.
    void customerChanged();
};

} // namespace core
