#pragma once

#include "model/Customer.h"
#include "platform/base/Wait.h"
#include "platform/ui/Screen.h"
#include "services/CustomerServices.h"

namespace component {

/// The content that the package page and the package dialog share: the process-wide package list, with the
/// channels and the Buy button of the selected package.
class PackageList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The package views make their own.")
    ZELVO_PROPERTY(QString, message)
public:
    /// Shown while the list is on its way.
    ZELVO_CONTROL(ui::Control, progressIndicator)
    ZELVO_CONTROL(ui::ListControl, packageTypeList)

    explicit PackageList(QObject* parent = nullptr);

    /// Asks for the packages while the list is empty and no request is under way, which would list them twice.
    void load();

    /// A row's Buy button. Buying is not offered yet: it reports the package and changes nothing.
    Q_INVOKABLE void btnBuyClickHandle(int index);

    /// What the row of the package at `index` shows: `rowNumber`, `package_name`, `package_rate`, `package_desc`,
    /// `channelList` and `btnBuyEnabled`.
    Q_INVOKABLE QVariantMap packageRow(int index) const;

    const std::shared_ptr<model::Customer>& customer() const { return customer_; }
    void customer(std::shared_ptr<model::Customer> customer) { customer_ = std::move(customer); }

signals:
    void buyClicked(const std::shared_ptr<model::PackageType>& package);

private:
    std::shared_ptr<model::Customer> customer_;
    base::Wait loading_;
};

} // namespace component
