#pragma once

#include "platform/ui/Popup.h"

namespace messenger {

/// The messenger's message pop-up: a message with No, and Yes while its opener asks a question. Yes closes it
/// committed, No not; a Yes caption holds for one showing.
class AlertDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_PROPERTY(QString, message)
    ZELVO_PROPERTY(int, fontSize, 0)
    ZELVO_CONTROL(ui::Label, alert_message)
    ZELVO_CONTROL(ui::Button, btnYes)
    ZELVO_CONTROL(ui::Button, btnNo)

    explicit AlertDialog(QObject* owner = nullptr);

    /// The No caption; an empty one shows as "no".
    void setNegativeButton(const QString& text = {});
    /// The Yes caption; an empty one shows as "yes".
    void setPositiveButton(const QString& text = {});
    /// A plain message: no Yes label.
    void clearPositiveButton();
    void open(QQuickItem* owner, bool modal = false) override;
    void close(bool commit = false, const QVariant& data = {}) override;

private:
    std::optional<QString> positive_;
};

} // namespace messenger
