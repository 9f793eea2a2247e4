#pragma once

#include "model/Record.h"

namespace model {

/// A programme, or a single video to play.
class Program : public Record {
    Q_OBJECT
    ZELVO_RECORD(Program)
    ZELVO_FIELD(QString, program_id, "")
    ZELVO_FIELD(QString, program_name, "")
    ZELVO_FIELD(QString, program_descr, "")
    ZELVO_FIELD(QString, program_category_id, "")
    ZELVO_FIELD(QString, thumbnail, "")
    ZELVO_FIELD(double, countofvideos, 0)
    ZELVO_FIELD(double, duration, 0)
    ZELVO_FIELD(QString, category_name, "")
    ZELVO_FIELD(QString, currency, "")
    ZELVO_FIELD(double, price, 0)
    ZELVO_FIELD_KEY(QString, payment_status, nullptr, QString())
    ZELVO_FIELD(QString, video_url, "")

protected:
    /// Without a status of its own, a programme with a price is to be paid for.
    void filled(const json::Value& source) override;
};

} // namespace model
