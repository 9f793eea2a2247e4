#pragma once

#include "component/CatalogueDialogs.h"

#include <functional>

namespace component {

/// The question before a paid video is bought: OK asks for the purchase, Cancel runs the opener's callback; both
/// close the question with commit.
class AlertSubscribe : public component::PayConfirmation {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Control, btnConfirmSubscribe)
    ZELVO_CONTROL(ui::Button, btnOkSubscribe)
    ZELVO_CONTROL(ui::Button, btnCancelSubscribe)

    explicit AlertSubscribe(QObject* owner = nullptr);

    void setOnCloseClicked(std::function<void()> callback) { onCloseClicked_ = std::move(callback); }

    void okSubscribe();
    void cancelSubscribe();

signals:
    void onCloseClicked();

private:
    std::function<void()> onCloseClicked_;
};

} // namespace component
