#pragma once

#include "model/Channel.h"
#include "model/Record.h"

namespace model {

/// A channel package of the package list, with the channels that it holds.
class PackageType : public Record {
    Q_OBJECT
    ZELVO_RECORD(PackageType)
    ZELVO_FIELD(QString, package_id, "")
    ZELVO_FIELD(QString, package_nm, "")
    ZELVO_FIELD(QString, package_desc, "")
    ZELVO_FIELD(QString, package_img, "")
    ZELVO_FIELD(QString, package_rate, "")
    ZELVO_FIELD(QString, package_curency, "")
    ZELVO_FIELD(QString, interval_value, "")
    ZELVO_FIELD(QString, interval_unit, "")
    // Null while nobody owns the package: only then is it offered for sale.
    ZELVO_FIELD(QString, user_id, QString())
    ZELVO_FIELD(QString, package_paid, "")
    ZELVO_LIST(Channel, channel_list, "channel", FromSourceOnly)
};

} // namespace model
