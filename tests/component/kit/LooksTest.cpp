/*
 * Shows a Looks screen on a stage and checks how buttons, text fields and keys present themselves.
 * The tests look an item up by name and read its size, state name or properties, changing the
 * control through the screen's accessor or with mouse events in between. Stage and screen are
 * built anew in each test, so a text or a disabled control does not carry over to the next.
 */
#include "Looks.h"

#include "support/Stage.h"
#include "support/Testing.h"

#include <QTest>

using support::Stage;

TEST(ControlLooks, KeepTheirMinimumSizes)
{
    Stage stage;
    kittest::Looks looks;
    stage.show(looks);
    for (const char* name : {"btnShort", "btnOther"}) {
        EXPECT_GE(stage.find(name)->width(), 100) << name;
        EXPECT_GE(stage.find(name)->height(), 30) << name;
    }
    EXPECT_GE(stage.find("keyA")->width(), 80);
    EXPECT_GE(stage.find("keyA")->height(), 60);
    EXPECT_GE(stage.find("txtComment")->width(), 200);
    EXPECT_GE(stage.find("txtSearch")->width(), 200);
}

TEST(ControlLooks, ShowThePromptOnlyWhileTheFieldIsEmpty)
{
    Stage stage;
    kittest::Looks looks;
    stage.show(looks);
    QQuickItem* field = stage.find("txtPlain");
    EXPECT_EQ(field->state(), "normalWithPrompt");
    looks.txtPlain()->text("J");
    EXPECT_EQ(field->state(), "normal");
    looks.txtPlain()->text("");
    // The text is empty again by now, so the one state name has to express both conditions,
    // disabled and prompting.
    looks.txtPlain()->enabled(false);
    EXPECT_EQ(field->state(), "disabledWithPrompt");
}

TEST(ControlLooks, KeyTurnsRedOnlyWhileHeldDown)
{
    Stage stage;
    kittest::Looks looks;
    stage.show(looks);
    QQuickItem* key = stage.find("keyA");
    const QColor normal = key->property("topColor").value<QColor>();
    // Worked out once in scene coordinates, so that press and release hit the same point of the
    // key.
    const QPoint middle = key->mapToScene({key->width() / 2, key->height() / 2}).toPoint();

    QTest::mousePress(&stage.window(), Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(key->property("topColor").value<QColor>(), QColor::fromRgbF(1, 0, 0, 0.7));
    QTest::mouseRelease(&stage.window(), Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(key->property("topColor").value<QColor>(), normal);

    looks.keyA()->enabled(false);
    EXPECT_EQ(key->property("faceOpacity").toReal(), 0.5);
}

TEST(ControlLooks, KeepAKeysCaptionBesideItsPictureOnThePlate)
{
    Stage stage;
    kittest::Looks looks;
    stage.show(looks);
    QQuickItem* key = stage.find("keySend");
    auto* face = key->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(face && !face->childItems().empty());
    QQuickItem* group = face->childItems().front();
    ASSERT_EQ(group->childItems().size(), 2);
    for (QQuickItem* part : group->childItems()) {
        // In the key's own coordinates the plate runs from 0 to the key's width, however deep the
        // part is nested.
        const QRectF on = part->mapRectToItem(key, QRectF(0, 0, part->width(), part->height()));
        EXPECT_GE(on.left(), 0);
        EXPECT_LE(on.right(), key->width());
    }
}
