#pragma once

#include "model/ContentRelated.h"
#include "model/CrewCategory.h"
#include "model/Genre.h"
#include "model/Photo.h"
#include "model/Record.h"
#include "model/Res.h"
#include "model/Trailer.h"

namespace model {

/// A playable item: at once a playlist entry of the players and the detail that the catalogue shows.
class Content : public Record {
    Q_OBJECT
    ZELVO_RECORD(Content)
    ZELVO_FIELD(QString, parent_category_id, "")
    ZELVO_FIELD(QString, channel_category_id, "")
    ZELVO_FIELD(QString, content_type, "")
    ZELVO_FIELD(QString, channel_id, "")
    ZELVO_FIELD(QString, content_id, "")
    ZELVO_FIELD(QString, title, "")
    ZELVO_FIELD(int, video_duration, 0)
    ZELVO_LIST(Res, resList, "res_list", FromSourceOnly)
    ZELVO_LIST(Res, resListTemp, "res_list_temp", FromSourceOnly)
    ZELVO_FIELD(QString, thumbnail, "")
    ZELVO_FIELD_KEY(int, order_number, nullptr, 0)
    ZELVO_FIELD(QString, description, "")
    ZELVO_FIELD(QString, prod_year, "")
    ZELVO_FIELD_KEY(int, like, "ulike", 0)
    ZELVO_FIELD(int, unlike, 0)
    ZELVO_FIELD(int, comment, 0)
    ZELVO_FIELD(QString, product_code, "")
    ZELVO_FIELD(double, price, 0)
    ZELVO_FIELD(int, auth, 0)
    ZELVO_FIELD(QString, message, "")
    ZELVO_FIELD(QString, message_url, "")
    ZELVO_FIELD(int, message_status, 0)
    ZELVO_LIST(CrewCategory, crewCategoryList, "crew_category_list", FromSourceOnly)
    ZELVO_LIST(Genre, genreList, "genre_list", FromSourceOnly)
    ZELVO_LIST(Photo, photoList, "photo_list", FromSourceOnly)
    ZELVO_LIST(ContentRelated, relatedList, "related_list", FromSourceOnly)
    ZELVO_CHILD(Trailer, trailer, "trailer")
};

} // namespace model
