#pragma once

#include <QDir>
#include <QObject>
#include <QQuickWindow>

#include <functional>

namespace zelvo {

class ZelvoDemos;

/// Walks the viewer's main road without a display, as a finger and a keyboard would: the splash, the login with
/// the on-screen keyboard, the main view, a channel chosen and playing, the schedule, the public chat, the user menu
/// and a page, the resolution panel, the controls hidden and shown, picture-in-picture, the catalogue and a web
/// page. It saves a picture of each step in a folder and says where it is; the client ends after the last step.
class Walkthrough : public QObject {
    Q_OBJECT
public:
    /// The account that logs in; without one the walk ends at the login dialog.
    struct Account {
        QString email;
        QString password;
    };

    Walkthrough(QQuickWindow& window, ZelvoDemos& splash, const QString& folder, Account account);

private:
    struct Step {
        QString name;
        std::function<void()> action;
        /// What the step waits for before its picture; none: only the settling time.
        std::function<bool()> ready;
        /// How long the screen has to settle once ready.
        int settleMs;
    };

    void next();
    void await(const Step& step, int waitedMs);
    void finish(const QString& why = {});

    /// The item of that name on show, searched through the visual tree below `within` (the whole window when null).
    QQuickItem* find(const QString& name, QQuickItem* within = nullptr) const;
    bool showing(const QString& name, QQuickItem* within = nullptr) const;
    void tap(const QString& name, QQuickItem* within = nullptr);
    void tapAt(QPointF at);
    /// Types on a physical keyboard into whatever has the focus.
    void type(const QString& text);
    void save(const QString& name);

    QQuickWindow& window_;
    ZelvoDemos& splash_;
    QDir folder_;
    QList<Step> steps_;
    int done_ = 0;
    int saved_ = 0;
    bool unsaved_ = false;
    quint64 timestamp_ = 0;
};

} // namespace zelvo
