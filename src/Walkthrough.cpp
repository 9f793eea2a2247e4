#include "Walkthrough.h"

#include "ZelvoDemos.h"
#include "core/MainController.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Popup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>

namespace zelvo {

Walkthrough::Walkthrough(QQuickWindow& window, ZelvoDemos& splash, const QString& folder)
    : window_(window), splash_(splash), folder_(folder)
{
    QDir().mkpath(folder);
    const auto controller = [this] { return splash_.mainView()->controller(); };
    steps_ = {
        {"splash", [] {}, 500},
        {"main-view", [] {}, 1500},
        {"signed-in", [this] { signIn(); }, 3000},
        {"tutorial-page", [controller] { controller()->showMiscellaneous("tutorial"); }, 4000},
        {"page-closed", [this] { tap("browserClose"); }, 800},
        {"catalogue-state", [this] { tap("btnVodView"); }, 800},
        {"back-to-default", [this] { tap("appsImage"); }, 800},
        {"control-bar-hidden", [this] { tap("appsImage"); }, 800},
    };
    // The first picture is of the splash as it first shows; the rest follow the main view.
    QTimer::singleShot(steps_[0].settleMs, this, [this] {
        save(steps_[0].name);
        connect(&splash_, &ZelvoDemos::mainViewCreated, this, &Walkthrough::next);
        if (splash_.mainView())
            next();
    });
}

void Walkthrough::next()
{
    if (saved_ >= steps_.size()) {
        if (!failed_)
            std::printf("The walk-through's pictures are in %s\n", qPrintable(folder_.absolutePath()));
        std::fflush(stdout);
        QCoreApplication::exit(failed_ ? 1 : 0);
        return;
    }
    const Step step = steps_[saved_];
    step.action();
    QTimer::singleShot(step.settleMs, this, [this, step] {
        save(step.name);
        next();
    });
}

void Walkthrough::signIn()
{
    // A first run meets the sign-in, which the walk passes with the account it was given.
    for (ui::Popup* popup : window_.contentItem()->findChildren<ui::Popup*>()) {
        auto* email = popup->findChild<ui::TextField*>("email", Qt::FindDirectChildrenOnly);
        auto* password = popup->findChild<ui::TextField*>("password", Qt::FindDirectChildrenOnly);
        if (!popup->isOpen() || !email || !password || !email->usable())
            continue;
        const QString address = qEnvironmentVariable("ZELVO_WALKTHROUGH_EMAIL");
        const QString secret = qEnvironmentVariable("ZELVO_WALKTHROUGH_PASSWORD");
        if (address.isEmpty() || secret.isEmpty()) {
            std::printf("no account to sign in with: ZELVO_WALKTHROUGH_EMAIL and ZELVO_WALKTHROUGH_PASSWORD\n");
            return;
        }
        email->edit(address, int(address.size()), int(address.size()));
        password->edit(secret, int(secret.size()), int(secret.size()));
        tap("btn_submit", popup);
        return;
    }
}

void Walkthrough::tap(const QString& objectName, QQuickItem* within)
{
    auto* item = (within ? within : window_.contentItem())->findChild<QQuickItem*>(objectName);
    if (!item || !item->isVisible()) {
        std::printf("nothing to tap at %s\n", qPrintable(objectName));
        return;
    }
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // A finger rests a moment before it lifts.
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    press.setTimestamp(++timestamp_ * 100);
    QGuiApplication::sendEvent(&window_, &press);
    QTimer::singleShot(80, this, [this, at] {
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        release.setTimestamp(++timestamp_ * 100);
        QGuiApplication::sendEvent(&window_, &release);
    });
}

void Walkthrough::save(const QString& name)
{
    const QString file = folder_.filePath(QString("%1-%2.png").arg(++saved_, 2, 10, QChar('0')).arg(name));
    if (!window_.grabWindow().save(file)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
        failed_ = true;
    } else {
        std::printf("%s\n", qPrintable(file));
    }
    std::fflush(stdout);
}

} // namespace zelvo
