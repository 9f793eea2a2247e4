#pragma once

#include "model/AbstractModel.h"

namespace model {

/// A payment provider service, with the template of the SMS text that buys a package through it.
/// Made empty, every field "", and filled through `autoFillValuesByObject`.
class ProviderService : public AbstractModel {
    Q_OBJECT
    ZELVO_RECORD(ProviderService)
    ZELVO_FIELD_INITIAL(QString, provider_id, "provider_id", "", "")
    ZELVO_FIELD_INITIAL(QString, provider_name, "provider_name", "", "")
    ZELVO_FIELD_INITIAL(QString, provider_sortname, "provider_sortname", "", "")
    ZELVO_FIELD_INITIAL(QString, sortnumber, "sortnumber", "", "")
    // "$apps_id", "$package_id" and "$account_id" stand for the values that the SMS carries.
    ZELVO_FIELD_INITIAL(QString, text_format, "text_format", "", "")
};

} // namespace model
