#pragma once

#include "model/Record.h"

namespace model {

/// One video of the product list that a menu entry opens: playable, liked, commented on and, with a price, bought.
class Product : public Record {
    Q_OBJECT
    ZELVO_RECORD(Product)
    ZELVO_FIELD(QString, product_id, "")
    /// The video's id; the product list names the product by it in its comment, like and payment requests.
    ZELVO_FIELD(QString, content_id, "")
    ZELVO_FIELD(QString, title, "")
    ZELVO_FIELD(QString, thumbnail, "")
    ZELVO_FIELD(QString, content_type, "")
    /// Kept with its fraction, unlike a content's.
    ZELVO_FIELD(double, video_duration, 0)
    ZELVO_FIELD(QString, description, "")
    ZELVO_FIELD(int, countlike, 0)
    ZELVO_FIELD(int, countviewer, 0)
    /// As text: only exactly "0" plays without payment.
    ZELVO_FIELD(QString, price, "")
    ZELVO_FIELD(QString, is_liked, "0")
};

} // namespace model
