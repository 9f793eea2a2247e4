#pragma once

#include "component/kit/PublicChatView.h"

namespace component {

/// The public chat panel of the main screen. It says why chatting is not possible (nobody logged in, no channel,
/// not a live channel) in its warning area, in place of the input row.
class Chat : public kit::PublicChatView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit Chat(QQuickItem* parent = nullptr);

    void chatEnable() override;
    /// Shows the warning with its reason, or the input row; true when chatting is possible.
    Q_INVOKABLE bool validateChat();

protected:
    void completed() override;
    bool pollsFromCreation() const override { return true; }
    bool mayPoll() override { return validateChat(); }
    bool hidesInputRowForKeyboard() const override { return true; }
};

} // namespace component
