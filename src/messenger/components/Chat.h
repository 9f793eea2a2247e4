#pragma once

#include "component/kit/PublicChatView.h"

namespace messenger {

/// The public chat tab of the messenger panel: the main screen's chat without its warning area. Its host switches
/// it on and off; it never says why it is silent, and once on it polls whoever is logged in.
class Chat : public kit::PublicChatView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit Chat(QQuickItem* parent = nullptr);

    void chatEnable() override;

protected:
    bool pollsFromCreation() const override;
    bool mayPoll() override { return storedChannel() != nullptr; }
    bool hidesInputRowForKeyboard() const override { return false; }
};

} // namespace messenger
