#pragma once

#include "model/Channel.h"
#include "model/Content.h"
#include "model/Record.h"

namespace model {

/// A channel category of the start answer or of the VOD category menu.
class ChannelCategory : public Record {
    Q_OBJECT
    ZELVO_RECORD(ChannelCategory)
    ZELVO_FIELD(QString, parent_category_id, "")
    ZELVO_FIELD(QString, channel_category_id, "")
    ZELVO_FIELD(QString, category_name, "")
    ZELVO_FIELD(QString, thumbnail, "")
    ZELVO_FIELD(int, tab_type, 0)
    ZELVO_FIELD(QString, link, "")
    ZELVO_FIELD(int, show_tab_menu, 1)
    ZELVO_FIELD(int, show_dd_menu, 1)
    ZELVO_LIST(Channel, channelList, "channel_list", FromSourceOnly)
    ZELVO_LIST(ChannelCategory, subCategoryList, "sub_category_list", FromSourceOnly)
    ZELVO_LIST(Content, contentList, nullptr, FromSourceOnly)
};

} // namespace model
