#pragma once

#include "component/kit/Alert.h"
#include "core/MainControllerView.h"
#include "platform/base/Timer.h"
#include "platform/base/Wait.h"
#include "platform/ui/Screen.h"

#include <QPointer>

namespace zelvo {

/// The client's start: a splash screen that asks the global server whether this client may start, and on an
/// accepted answer applies the display preferences and puts the main view over itself.
class ZelvoDemos : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto APPS_ID = "com.norvane.zelvo.kestrum";
    static constexpr base::Milliseconds SPLASH_TIME = 2000ms;

    ZELVO_CONTROL(ui::Label, message)
    ZELVO_CONTROL(ui::Control, progressBar)
    ZELVO_CONTROL(ui::Control, progressIndicator)
    ZELVO_CONTROL(ui::Button, btnTryAgain)

    ZelvoDemos();
    ~ZelvoDemos() override;

    const QString& apps_id() const { return appsId_; }
    const QString& version() const { return version_; }
    /// Null until a start answer is accepted.
    core::MainControllerView* mainView() const { return mainView_; }
    /// The box that shows the accepted answer's message, when it has one.
    component::Alert* notice() const { return notice_.get(); }

signals:
    void mainViewCreated();

protected:
    void completed() override;

private:
    void appsAuth();
    void accepted();
    void setDevicePreferences();

    QString appsId_;
    QString version_;
    base::Timer splash_{SPLASH_TIME, base::Timer::Once};
    base::Wait auth_;
    QPointer<core::MainControllerView> mainView_;
    std::unique_ptr<component::Alert> notice_;
};

} // namespace zelvo
