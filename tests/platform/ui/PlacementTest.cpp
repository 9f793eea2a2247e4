/*
 * Shows a small QML scene on a 480 by 800 stage and checks which of its controls
 * misplacedControls() names. The scene pairs controls that are out of reach with ones that only
 * look so: one that is hidden and one that a list can scroll to.
 */
#include "support/Placement.h"
#include "support/Stage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::StartsWith;

TEST(Placement, NamesWhatLiesOutsideTheWindowOrItsClipButNotWhatAListScrollsToward)
{
    support::Stage stage({480, 800});
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Past the edge: 400 + 120 = 520 against a width of 480. Clipped: 80 + 48 = 128 in an item 100
    // wide. The list's control, at 1800 to 1848, lies within its content height of 2000.
    component.setData(R"(
        import QtQuick
        Item {
            Rectangle { objectName: "inside"; x: 10; y: 10; width: 460; height: 48 }
            Rectangle { objectName: "pastTheRightEdge"; x: 400; y: 100; width: 120; height: 48 }
            Rectangle { objectName: "hidden"; x: 600; y: 100; width: 48; height: 48; visible: false }
            Item {
                clip: true; x: 0; y: 200; width: 100; height: 100
                Rectangle { objectName: "clippedAway"; x: 80; y: 0; width: 48; height: 48 }
            }
            Flickable {
                objectName: "list"; x: 0; y: 400; width: 480; height: 200; contentHeight: 2000
                Rectangle { objectName: "farDownTheList"; y: 1800; width: 480; height: 48 }
            }
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> made(component.create());
    ASSERT_TRUE(made) << component.errorString().toStdString();
    auto* screen = qobject_cast<QQuickItem*>(made.get());
    stage.show(*screen);

    std::vector<std::string> misplaced;
    for (const QString& control : support::misplacedControls(stage.window()))
        misplaced.push_back(control.toStdString());
    // Exactly these two, in this order. Positions are the window's: the clipped control has y 0 in
    // an item at y 200.
    EXPECT_THAT(misplaced, ElementsAre(StartsWith("pastTheRightEdge at 400,100"), StartsWith("clippedAway at 80,200")));
}
