/*
 * Shows the service's shared group list and keeps the empty note in step with it. toggle() reads a
 * row's present state through ticked(), writes the opposite into the row and then sends the
 * matching join or leave request.
 */
#include "component/account/MyGroupForm.h"

#include "core/UserActivity.h"
#include "services/CustomerServices.h"

namespace component {

using services::CustomerServices;

MyGroupForm::MyGroupForm()
{
    auto& groups = CustomerServices::getInstance().myGroupList();
    myGroupList()->setModel(&groups);
    connect(myGroupList(), &ui::ListControl::chosen, this, &MyGroupForm::toggle);
    const auto follow = [this, &groups] { emptyNote()->show(groups.empty()); };
    connect(&groups, &base::ListModel::changed, this, follow);
    // Sets the note for rows that were loaded before this page existed.
    follow();
}

void MyGroupForm::init()
{
    const auto stored = core::UserActivity::getInstance().getCustomer();
    if (!stored)
        return;
    util::Params params{{"customer_id", stored->customer_id()}};
    CustomerServices::getInstance().getMyGroupList(params);
}

bool MyGroupForm::ticked(const QVariant& entry)
{
    const QVariantMap fields = entry.toMap();
    if (!fields.contains("selected"))
        return true;
    const QVariant selected = fields.value("selected");
    // Only 0 in one of its forms leaves a group; null is not among them.
    if (selected.isNull() && selected.typeId() != QMetaType::QString)
        return true;
    // Booleans must be handled before the text test: false would become the text "false", which is
    // no number and would count as ticked.
    if (selected.typeId() == QMetaType::Bool)
        return selected.toBool();
    const QString text = selected.toString().trimmed();
    if (text.isEmpty())
        return false;
    bool number = false;
    const double value = text.toDouble(&number);
    // "0" and "0.0" leave the row unticked, while "1" and "abc" tick it.
    return !(number && value == 0);
}

void MyGroupForm::toggle(int index)
{
    CustomerServices& service = CustomerServices::getInstance();
    auto& groups = service.myGroupList();
    if (!groups.holds(index))
        return;
    QVariantMap entry = groups.at(index).toMap();
    const bool joining = !ticked(entry);
    // Stored as a real boolean whatever form the service sent, so the next tap takes the boolean
    // branch of ticked().
    entry.insert("selected", joining);
    groups.replace(index, entry);
    util::Params params{{"customer_category_id", entry.value("customer_category_id").toString()}};
    if (joining)
        service.addMyGroup(params);
    else
        service.removeMyGroup(params);
}

} // namespace component
