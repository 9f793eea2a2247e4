#pragma once

#include "model/ChannelCategory.h"
#include "model/Menu.h"
#include "model/ScheduleType.h"

#include <QStringList>

namespace model {

/// The application record of the start answer: what the server says of this client and how it looks.
class Apps : public Record {
    Q_OBJECT
    ZELVO_RECORD(Apps)
    ZELVO_FIELD(QString, apps_id, "")
    ZELVO_FIELD(QString, mobile_id, "")
    ZELVO_FIELD(QString, app_name, "")
    ZELVO_FIELD(QString, thumbnail, "")
    ZELVO_FIELD(QString, descr, "")
    ZELVO_FIELD(QString, version, "")
    ZELVO_FIELD(int, status, 0)
    ZELVO_FIELD(QString, message, "")
    ZELVO_FIELD(int, iscom, 0)
    ZELVO_FIELD(QString, product_id, "")
    ZELVO_FIELD(QString, subs_url, "")
    ZELVO_FIELD(int, icon_size, 60)
    ZELVO_FIELD(int, font_size, 18)
    ZELVO_FIELD(int, trial_time, 0)
    ZELVO_FIELD(int, submenu_size, 60)
    ZELVO_FIELD(int, poster_size, 200)
    ZELVO_FIELD(QString, api_url, "")
    ZELVO_FIELD(QString, api_token, "")
    // The start service fills these three from an accepted answer only.
    ZELVO_LIST(ChannelCategory, channelCategoryList, nullptr, FromSourceOnly)
    ZELVO_LIST(ScheduleType, scheduleTypeList, nullptr, FromSourceOnly)
    ZELVO_PROPERTY(QStringList, featureList)
    ZELVO_LIST(Menu, menuList, "menu_list", CreatedEmpty)
};

} // namespace model
