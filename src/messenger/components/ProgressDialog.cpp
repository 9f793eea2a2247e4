#include "messenger/components/ProgressDialog.h"

namespace messenger {

ProgressDialog::ProgressDialog(QObject* owner) : Popup(owner)
{
    connect(btnClose(), &ui::Button::clicked, this, [this] { close(true); });
}

} // namespace messenger
