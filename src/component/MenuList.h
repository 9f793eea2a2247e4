#pragma once

#include "model/Channel.h"
#include "model/Menu.h"
#include "platform/ui/Screen.h"

#include <memory>

namespace component {

/// The channel menu: the menu tree's top level as tabs with pictures, the entries of the chosen tab as a list.
/// The selected entry offers the buttons of its kind; each hands its arguments to the controller.
class MenuList : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    /// While the menu request is out, and after it failed in transport.
    ZELVO_PROPERTY(bool, loading, false)
    ZELVO_PROPERTY(bool, failed, false)
public:
    ZELVO_CONTROL(ui::ListControl, menuList)
    ZELVO_CONTROL(ui::ListControl, subMenuList)
    ZELVO_CONTROL(ui::Button, btnPlay)
    ZELVO_CONTROL(ui::Button, btnPlayPip)
    ZELVO_CONTROL(ui::Button, btnViewSchedule)
    ZELVO_CONTROL(ui::Button, btnViewVideoList)
    ZELVO_CONTROL(ui::Button, btnUrl)
    ZELVO_CONTROL(ui::Button, btnAddFav)
    ZELVO_CONTROL(ui::Button, btnRemoveFav)

    static constexpr auto MENU_LIST = "menu/menu_list";

    explicit MenuList(QQuickItem* parent = nullptr);

    /// Asks for the menu tree; runs once, when the panel is complete.
    void init();

    /// The top level of the last menu answer; null before the first.
    model::RecordList<model::Menu>* menuArray() const { return menuArray_.get(); }
    /// The entry that is selected, or null.
    std::shared_ptr<model::Menu> selectedEntry() const;

    /// The look of an entry: "channelState", "contentState" or, for any other kind, "selected".
    Q_INVOKABLE static QString selectedState(const QString& menuType);

protected:
    void completed() override { init(); }

private:
    /// The buttons' captions in the language of now.
    void label();
    void apply(const json::Value& answer);
    void showTabs(base::ListModel* tabs);
    void showEntries();
    void showButtons();
    std::shared_ptr<model::Channel> selectedChannel() const;

    std::shared_ptr<model::RecordList<model::Menu>> menuArray_;
};

} // namespace component
