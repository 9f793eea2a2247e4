#include "ClientStart.h"

#include "Walkthrough.h"
#include "ZelvoDemos.h"
#include "core/MainController.h"

#include <QQuickWindow>

#include <cstdio>

namespace zelvo {
namespace {

/// The splash over the launch screen, and the walk when one was asked for.
class Client : public QObject {
public:
    explicit Client(const ClientStart& start)
    {
        QQuickWindow& window = *start.window;
        QQuickItem* top = window.contentItem();
        splash_.setSize(top->size());
        connect(top, &QQuickItem::widthChanged, &splash_, [this, top] { splash_.setWidth(top->width()); });
        connect(top, &QQuickItem::heightChanged, &splash_, [this, top] { splash_.setHeight(top->height()); });
        splash_.setParentItem(top);
        if (!start.walkthroughFolder.isEmpty())
            walk_ =
                std::make_unique<Walkthrough>(window, splash_, start.walkthroughFolder,
                                              Walkthrough::Account{qEnvironmentVariable("ZELVO_WALKTHROUGH_EMAIL"),
                                                                   qEnvironmentVariable("ZELVO_WALKTHROUGH_PASSWORD")});
        // The first frames may come before the splash has its layout; the one that shows it retires the launch
        // screen beneath.
        QPointer<QQuickItem> launchScreen = start.launchScreen;
        const bool say = start.saySplash;
        auto shown = std::make_shared<QMetaObject::Connection>();
        *shown = connect(&window, &QQuickWindow::frameSwapped, this, [this, launchScreen, say, shown] {
            if (!splash_.layout() || !splash_.layout()->isVisible())
                return;
            if (say) {
                std::printf("splash\n");
                std::fflush(stdout);
            }
            if (launchScreen)
                launchScreen->deleteLater();
            disconnect(*shown);
        });
    }

private:
    ZelvoDemos splash_;
    std::unique_ptr<Walkthrough> walk_;
};

} // namespace
} // namespace zelvo

QObject* zelvoStartClient(const zelvo::ClientStart& start)
{
    core::MainController::launchArguments = start.launchArguments;
    return new zelvo::Client(start);
}
