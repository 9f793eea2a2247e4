/*
 * Loads the package list of CustomerServices on demand and prepares its rows for display. load()
 * shows progress until the service reports completion or an error; a purchase is only announced
 * through buyClicked, for others to carry out.
 */
#include "component/billing/PackageList.h"

namespace component {

using services::CustomerServices;

PackageList::PackageList(QObject* parent) : QObject(parent)
{
    packageTypeList()->setModel(&CustomerServices::getInstance().packageTypeList());
    progressIndicator()->show(false);
}

void PackageList::load()
{
    auto& service = CustomerServices::getInstance();
    // Packages already loaded are reused. After a failed request the next load() asks again, as
    // long as the list is still empty.
    if (!service.packageTypeList().empty())
        return;
    message(qtTrId("pleasewait"));
    progressIndicator()->show(true);
    // Both outcomes are connected before the request goes out, so that an early answer still ends
    // the progress display.
    loading_.begin()
        .on(&service, &CustomerServices::HTTPCompleted,
            [this] {
                progressIndicator()->show(false);
                message("");
            })
        .on(&service, &CustomerServices::HTTPError, [this] {
            progressIndicator()->show(false);
            message(qtTrId("cannotconnecttoserver"));
        });
    service.getPackageTypeList(customer_.get(), 1, 0);
}

void PackageList::btnBuyClickHandle(int index)
{
    // An index that yields no package sends no signal.
    if (const auto package = CustomerServices::getInstance().packageTypeList().at(index))
        emit buyClicked(package);
}

QVariantMap PackageList::packageRow(int index) const
{
    const auto package = CustomerServices::getInstance().packageTypeList().at(index);
    if (!package)
        return {};
    QString channels;
    if (const auto& list = package->channel_list())
        for (const auto& channel : *list)
            channels += channel->alias() + ", ";
    // Index 0 is shown as row 1. The buy button is enabled only while the package's user_id is
    // null.
    return {
        {"rowNumber", QString::number(index + 1)},
        {"package_name", package->package_nm()},
        {"package_rate", package->package_curency() + ". " + package->package_rate()},
        {"package_desc", package->package_desc()},
        {"channelList", channels},
        {"btnBuyEnabled", package->user_id().isNull()},
    };
}

} // namespace component
