#include "AccountFixture.h"

#include "component/kit/VirtualKeyboardGbl.h"
#include "platform/ui/Translations.h"

namespace accounttest {

AccountTest::AccountTest()
{
    // As the client starts: in the saved language, English on a first run.
    ui::useLanguage("en_US");
}

void AccountTest::fill(const QString& field, const QString& text)
{
    stage.tap(field);
    ASSERT_TRUE(stage.showing("btnDone")) << "no keyboard for " << field.toStdString();
    stage.press(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        stage.press(Qt::Key_Backspace);
    else
        stage.type(text);
    stage.tap("btnDone");
    support::processEvents();
    stage.settle();
}

void AccountTest::tapKeys(const QString& characters)
{
    component::VirtualKeyboardGbl* keyboard = nullptr;
    const std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
        if (auto* found = qobject_cast<component::VirtualKeyboardGbl*>(item); found && found->isOpen())
            keyboard = found;
        for (QQuickItem* child : item->childItems())
            look(child);
    };
    look(&stage.root());
    ASSERT_TRUE(keyboard) << "no keyboard is open";
    for (const QChar character : characters) {
        bool tapped = false;
        for (const auto& row : {keyboard->keyRow1(), keyboard->keyRow2(), keyboard->keyRow3()})
            for (ui::Button* key : row)
                if (!tapped && key->label() == character && key->visible()) {
                    stage.tap(key->objectName());
                    tapped = true;
                }
        ASSERT_TRUE(tapped) << "no key shows " << QString(character).toStdString();
    }
}

void AccountTest::answered(const QString& path, int count)
{
    ASSERT_EVENTUALLY(servers.http().receivedAt(path).size() >= count);
    // The answer follows the request on the same connection; let it arrive and be handled.
    for (int i = 0; i < 20; ++i)
        support::processEvents();
}

} // namespace accounttest
