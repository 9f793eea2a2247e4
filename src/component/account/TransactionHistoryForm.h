#pragma once

#include "platform/ui/Screen.h"

namespace component {

/// The stored customer's spending, one row per month with its amount.
class TransactionHistoryForm : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::ListControl, summaryTransactionList)
    ZELVO_CONTROL(ui::Label, emptyNote)

    TransactionHistoryForm();

    /// Asks for the summary, then for the transactions themselves.
    Q_INVOKABLE void init();
};

} // namespace component
