#include "messenger/components/AlertDialog.h"

#include "core/UserActivity.h"

namespace messenger {

AlertDialog::AlertDialog(QObject* owner) : Popup(owner)
{
    fontSize(core::UserActivity::getInstance().getFontSize());
    connect(this, &AlertDialog::messageChanged, this, [this] { alert_message()->text(message()); });
    connect(btnYes(), &ui::Button::clicked, this, [this] { close(true); });
    connect(btnNo(), &ui::Button::clicked, this, [this] { close(false); });
    btnYes()->show(false);
    setNegativeButton();
}

void AlertDialog::setNegativeButton(const QString& text)
{
    btnNo()->label(text.isEmpty() ? qtTrId("no") : text);
}

void AlertDialog::setPositiveButton(const QString& text)
{
    positive_ = text.isEmpty() ? qtTrId("yes") : text;
    btnYes()->label(*positive_);
}

void AlertDialog::clearPositiveButton()
{
    positive_.reset();
    btnYes()->show(false);
}

void AlertDialog::open(QQuickItem* owner, bool modal)
{
    btnYes()->show(positive_.has_value());
    if (isOpen())
        return;
    if (owner)
        setSize(owner->size());
    Popup::open(owner, modal);
}

void AlertDialog::close(bool commit, const QVariant& data)
{
    if (!isOpen())
        return;
    // The next showing asks nothing unless its opener sets Yes again.
    positive_.reset();
    btnYes()->show(false);
    Popup::close(commit, data);
}

} // namespace messenger
