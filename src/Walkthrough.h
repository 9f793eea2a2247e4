#pragma once

#include "platform/base/Wait.h"

#include <QDir>
#include <QObject>
#include <QQuickWindow>

#include <functional>

namespace zelvo {

class ZelvoDemos;

/// Walks the viewer's main road without a display: the splash, the main view, the sign-in of a first run, a web
/// page, the catalogue and back, saving a picture of each step in a folder and saying where it is. The client ends
/// after the last step, with a failure if a picture could not be saved.
class Walkthrough : public QObject {
    Q_OBJECT
public:
    Walkthrough(QQuickWindow& window, ZelvoDemos& splash, const QString& folder);

private:
    struct Step {
        QString name;
        std::function<void()> action;
        /// How long the screen has to settle before its picture.
        int settleMs;
    };

    void next();
    /// Fills the open sign-in with ZELVO_WALKTHROUGH_EMAIL and ZELVO_WALKTHROUGH_PASSWORD and submits it.
    void signIn();
    void tap(const QString& objectName, QQuickItem* within = nullptr);
    void save(const QString& name);

    QQuickWindow& window_;
    ZelvoDemos& splash_;
    QDir folder_;
    QList<Step> steps_;
    int saved_ = 0;
    bool failed_ = false;
    quint64 timestamp_ = 0;
};

} // namespace zelvo
