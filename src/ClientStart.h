#pragma once

#include <QStringList>
#include <QtGlobal>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace zelvo {

/// What the program hands the client once its launch screen is on the screen.
struct ClientStart {
    QQuickWindow* window = nullptr;
    /// Removed once the splash covers it.
    QQuickItem* launchScreen = nullptr;
    /// A channel or content to play.
    QStringList launchArguments;
    /// Where a walk off screen saves its pictures; empty: no walk.
    QString walkthroughFolder;
    /// Say "splash" on standard output once the splash is on the screen.
    bool saySplash = false;
};

} // namespace zelvo

/// The client's way in, which the program looks up by name after loading it: puts the splash in the window and
/// returns what owns it, to be deleted before the window.
extern "C" Q_DECL_EXPORT QObject* zelvoStartClient(const zelvo::ClientStart& start);
