#pragma once

#include "model/Record.h"

namespace model {

/// One node of the menu tree.
class Menu : public Record {
    Q_OBJECT
    ZELVO_RECORD(Menu)
    ZELVO_FIELD(QString, parent_menu_id, "")
    ZELVO_FIELD(QString, menu_id, "")
    ZELVO_FIELD(QString, menu_type, "")
    ZELVO_FIELD(QString, title, "")
    ZELVO_FIELD(QString, thumbnail, "")
    ZELVO_FIELD(int, order_number, 0)
    ZELVO_FIELD(QString, product_id, "")
    ZELVO_LIST(Menu, subMenuList, "sub_menu_list", FromSourceOnly)
};

} // namespace model
