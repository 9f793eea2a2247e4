#include "Walkthrough.h"

#include "ZelvoDemos.h"
#include "component/MenuList.h"
#include "core/MainController.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>

namespace zelvo {
namespace {

constexpr int PollMs = 100;
/// The longest a step waits for what it expects, such as an answer of the servers or a first picture.
constexpr int PatienceMs = 20000;

/// On show to a viewer: visible and not faded out along the whole chain of parents.
bool onShow(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (!at->isVisible() || at->opacity() <= 0.01)
            return false;
    return item->width() > 0 && item->height() > 0;
}

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

Walkthrough::Walkthrough(QQuickWindow& window, ZelvoDemos& splash, const QString& folder, Account account)
    : window_(window), splash_(splash), folder_(folder)
{
    QDir().mkpath(folder);
    const auto view = [this] { return splash_.mainView(); };
    const auto bar = [view] { return view() ? view()->controlBar() : nullptr; };
    const auto place = [this](const char* name) { return find(name); };
    const auto menuEntry = [this, place](const QString& name) {
        QQuickItem* menu = place("menuListComponent");
        return menu ? find(name, menu) : nullptr;
    };

    steps_ = {
        {"splash", [] {}, {}, 0},
        // A fresh client: the subscription gate asks for a login.
        {"login-dialog", [] {}, [this] { return showing("email") && showing("btn_submit"); }, 600},
    };
    if (account.email.isEmpty()) {
        QTimer::singleShot(500, this, [this] { next(); });
        return;
    }
    steps_ += {
        {"email-on-the-keyboard",
         [this, account] {
             tap("email");
             QTimer::singleShot(400, this, [this, account] { type(account.email); });
         },
         [this, account] {
             QQuickItem* field = find("textInput");
             return field && field->property("text").toString() == account.email;
         },
         500},
        {"password-masked",
         [this, account] {
             tap("btnDone");
             QTimer::singleShot(600, this, [this, account] {
                 tap("password");
                 QTimer::singleShot(400, this, [this, account] { type(account.password); });
             });
         },
         [this, account] {
             QQuickItem* field = find("textInput");
             return field && field->property("text").toString().size() == account.password.size();
         },
         500},
        {"login-filled", [this] { tap("btnDone"); }, [this] { return !find("keyPanel"); }, 600},
        // The gate asks whether the viewer holds a plan, and lets the control bar show.
        {"main-view", [this] { tap("btn_submit"); },
         [this, bar] { return !showing("btn_submit") && bar() && showing("btnChannel"); }, 1500},
        {"channel-menu", [this] { tap("btnChannel"); },
         [bar, menuEntry] { return bar() && bar()->btnChannel()->selected() && menuEntry("menuEntry0"); }, 1200},
        {"channel-chosen", [this, place] { tap("menuEntry0", place("menuListComponent")); },
         [this, menuEntry] { return menuEntry("btnPlay") && onShow(menuEntry("btnPlay")); }, 800},
        // The stream comes from the stand-in media server; its pictures take a moment to start.
        {"channel-playing", [this, place] { tap("btnPlay", place("menuListComponent")); },
         [this, bar] { return bar() && bar()->isPlay() && showing("mainPlayer"); }, 3000},
        {"schedule", [this] { tap("btnSchedule", find("playerControl")); },
         [this] { return showing("scheduleListComponent"); }, 1500},
        {"public-chat", [this] { tap("btnChat", find("playerControl")); }, [this] { return showing("publicChat"); },
         2500},
        {"user-menu", [this] { tap("btnUser", find("playerControl")); }, [this] { return showing("menuItem0"); }, 800},
        // Profile, activity, subscription, settings, about: the settings page opens in the page host.
        {"settings-page", [this] { tap("menuItem3"); }, [this] { return showing("pageArea"); }, 1500},
        {"resolution-panel", [this] { tap("btnSetting", find("playerControl")); },
         [this] { return showing("settingComponent"); }, 1000},
        {"panels-closed", [this] { tap("mainPlayer"); }, [bar] { return bar() && !bar()->anyToggleSelected(); }, 1000},
        {"controls-hidden", [this] { tap("mainPlayer"); }, [this] { return !showing("btnChannel"); }, 1000},
        {"controls-back", [this] { tap("mainPlayer"); }, [this] { return showing("btnChannel"); }, 1000},
        {"second-channel",
         [this, place] {
             tap("btnChannel", find("playerControl"));
             QTimer::singleShot(1000, this, [this, place] { tap("menuEntry1", place("menuListComponent")); });
         },
         [view, menuEntry] {
             auto* menu = view()->findChild<component::MenuList*>();
             QQuickItem* pip = menuEntry("btnPlayPip");
             return menu && menu->subMenuList()->selectedIndex() == 1 && pip && onShow(pip);
         },
         800},
        {"picture-in-picture", [this, place] { tap("btnPlayPip", place("menuListComponent")); },
         [this] { return showing("pipComponent"); }, 3000},
        {"catalogue",
         [this] {
             tap("mainPlayer");
             QTimer::singleShot(800, this, [this] { tap("btnVodView"); });
         },
         [this, view] { return view() && view()->currentState() == "vodViewState" && showing("vodViewFrame"); }, 2500},
        // The catalogue's own close control, or while it has none a tap on the video, returns to the main view.
        {"catalogue-closed",
         [this, place] {
             QQuickItem* close = find("btnVodView", place("vodViewFrame"));
             close&& onShow(close) ? tap("btnVodView", place("vodViewFrame")) : tap("mainPlayer");
         },
         [this, view] { return view() && view()->currentState() == "default" && !showing("vodViewFrame"); }, 1000},
        {"tutorial-page", [view] { view()->controller()->showMiscellaneous("tutorial"); },
         [this] { return showing("browserHeader"); }, 4000},
        {"tutorial-closed", [this] { tap("browserClose"); }, [this] { return !showing("browserHeader"); }, 800},
    };
    // The first picture is of the splash as it first shows; the rest follow the main view.
    QTimer::singleShot(500, this, [this] { next(); });
}

void Walkthrough::next()
{
    if (done_ >= steps_.size()) {
        finish();
        return;
    }
    const Step step = steps_[done_++];
    step.action();
    await(step, 0);
}

void Walkthrough::await(const Step& step, int waitedMs)
{
    if (step.ready && !step.ready()) {
        if (waitedMs >= PatienceMs) {
            save(step.name + "-not-reached");
            finish(QString("The walk-through stopped at \"%1\": what it waits for did not come.").arg(step.name));
            return;
        }
        QTimer::singleShot(PollMs, this, [this, step, waitedMs] { await(step, waitedMs + PollMs); });
        return;
    }
    QTimer::singleShot(step.settleMs, this, [this, step] {
        save(step.name);
        next();
    });
}

void Walkthrough::finish(const QString& why)
{
    if (!why.isEmpty())
        say(why);
    else if (steps_.size() == 2)
        say("No account to log in with: the walk-through ends at the login dialog.");
    say(QString("The walk-through's pictures are in %1").arg(folder_.absolutePath()));
    QCoreApplication::exit(why.isEmpty() && !unsaved_ ? 0 : 1);
}

QQuickItem* Walkthrough::find(const QString& name, QQuickItem* within) const
{
    // Through the visual tree: screens and pop-ups are placed there without becoming QObject children. A name may
    // stand in several places (the menu's play button and the control bar's), so the one on show wins.
    QList<QQuickItem*> pending{within ? within : window_.contentItem()};
    QQuickItem* hidden = nullptr;
    while (!pending.empty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == name) {
            if (onShow(item))
                return item;
            hidden = hidden ? hidden : item;
        }
        pending << item->childItems();
    }
    return hidden;
}

bool Walkthrough::showing(const QString& name, QQuickItem* within) const
{
    const QQuickItem* item = find(name, within);
    return item && onShow(item);
}

void Walkthrough::tap(const QString& name, QQuickItem* within)
{
    QQuickItem* item = find(name, within);
    if (!item || !onShow(item)) {
        say(QString("Nothing to tap at %1").arg(name));
        return;
    }
    tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void Walkthrough::tapAt(QPointF at)
{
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

void Walkthrough::type(const QString& text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QGuiApplication::sendEvent(&window_, &press);
        QGuiApplication::sendEvent(&window_, &release);
    }
}

void Walkthrough::save(const QString& name)
{
    const QString file = folder_.filePath(QString("%1-%2.png").arg(++saved_, 2, 10, QChar('0')).arg(name));
    if (!window_.grabWindow().save(file)) {
        // A picture that is not there is no proof of the step: the walk fails.
        say("Could not save " + file);
        unsaved_ = true;
        return;
    }
    say(file);
}

} // namespace zelvo
