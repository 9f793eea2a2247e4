#pragma once

#include <QObject>

#include <functional>

namespace core {

/// The device's Back, Home and Menu keys, taken from every window of the client. A posed device answers Esc as
/// Back and Ctrl+Q as Home. Each key taken is kept from its default action.
class HardwareKeys : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> back;
        std::function<void()> home;
    };

    explicit HardwareKeys(Actions actions);
    ~HardwareKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Actions actions_;
};

} // namespace core
