#pragma once

#include "../ChatFixture.h"
#include "support/mainview/FakeMainView.h"

#include "component/kit/VirtualKeyboard.h"
#include "messenger/components/IndexView.h"
#include "messenger/manager/FriendGroupService.h"
#include "support/Stage.h"

namespace messengertest {

using namespace messenger;

using messenger::testing::textBody;
using messenger::testing::typedText;

/// The messenger panel inside a main view on a stage, as the main screen holds it, logged in as Ada.
class Panel : public messenger::testing::Chat {
protected:
    void SetUp() override
    {
        messenger::testing::Chat::SetUp();
        stage.show(view);
        makePanel();
    }
    void TearDown() override
    {
        delete panel;
        kit::MainView::CHAT_PUBLIC_ONLY = true;
        IndexView::CHINESE_MODE = false;
    }
    void makePanel()
    {
        panel = new IndexView;
        view.messengerPanel = panel;
        panel->setParentItem(&view);
        panel->setSize(view.size());
        stage.settle();
    }
    /// Starts the panel as the main screen does and waits for both lists of the messenger server.
    void start()
    {
        bool friends = false;
        bool groups = false;
        QObject context;
        auto& service = FriendGroupService::getInstance();
        QObject::connect(&service, &FriendGroupService::friendListFetched, &context, [&] { friends = true; });
        QObject::connect(&service, &FriendGroupService::groupListFetched, &context, [&] { groups = true; });
        panel->initializeChatComponent();
        ASSERT_EVENTUALLY(friends && groups);
        stage.settle();
    }
    /// The keyboard open now, made by `owner`.
    component::VirtualKeyboard* keyboard(QObject* owner)
    {
        const auto open = owner->findChildren<component::VirtualKeyboard*>();
        for (auto* found : open)
            if (found->isOpen())
                return found;
        return nullptr;
    }
    /// Types `text` into the open keyboard of `owner`, as a paste into its line.
    void typeOnKeyboard(QObject* owner, const QString& text)
    {
        component::VirtualKeyboard* open = keyboard(owner);
        ASSERT_TRUE(open);
        open->textInput()->edit(text, int(text.size()), int(text.size()));
    }
    void tapIn(QObject* owner, const QString& name)
    {
        component::VirtualKeyboard* open = keyboard(owner);
        ASSERT_TRUE(open);
        stage.tap(support::Stage::find(name, *open));
    }
    void tapRowAction(const QString& row, const QString& action)
    {
        QQuickItem* item = stage.find(row);
        ASSERT_TRUE(item) << row.toStdString();
        stage.tap(item);
        stage.tap(support::Stage::find(action, *stage.find(row)));
    }

    support::Stage stage;
    support::FakeMainView view;
    IndexView* panel = nullptr;
};

} // namespace messengertest
