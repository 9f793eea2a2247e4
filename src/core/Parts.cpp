/*
 * Makes dialogs and pages by name from two tables: the makers provided at run time, then the
 * built-in ones. A provided maker therefore replaces the built-in of the same name until forget()
 * empties the first table. After provide("Tutorial", f), make("Tutorial", o) returns f(o); after
 * forget() it makes the built-in Tutorial page again.
 */
#include "core/Parts.h"

#include "component/account/AboutForm.h"
#include "component/account/FeedbackForm.h"
#include "component/account/LanguageForm.h"
#include "component/account/LoginDialogFull.h"
#include "component/account/LoginForm.h"
#include "component/account/MyActivityForm.h"
#include "component/account/SettingForm.h"
#include "component/account/Tutorial.h"
#include "component/account/VideoFormatForm.h"
#include "component/account/ZelvoLinkoForm.h"
#include "component/billing/PackageDialog.h"
#include "component/billing/PackageForm.h"
#include "component/billing/PaymentTypeDialog.h"
#include "component/billing/PaymentTypeForm.h"
#include "component/billing/SubscriptionDialog.h"
#include "component/billing/SubscriptionForm.h"
#include "component/billing/SubscriptionPaymentDialog.h"
#include "component/billing/SubscriptionVODDialog.h"

#include <QHash>
#include <QQuickItem>

namespace core {
namespace {

// The table is created at first use, so a maker can be provided even during static initialisation.
QHash<QString, Parts::Maker>& makers()
{
    static QHash<QString, Parts::Maker> provided;
    return provided;
}

// Dialogs take their owner in the constructor, unlike the pages below.
template <class Dialog>
QObject* dialog(QObject* owner)
{
    return new Dialog(owner);
}

// A page needs two parents: the QObject parent deletes it, the parent item puts it in the scene.
// If the owner is not a QQuickItem, the cast gives null and the page is owned but stays out of the
// scene.
template <class Page>
QObject* page(QObject* owner)
{
    auto* made = new Page;
    made->setParent(owner);
    made->setParentItem(qobject_cast<QQuickItem*>(owner));
    return made;
}

// The client's own dialogs and pages, by the names the controller and the page host use.
const QHash<QString, Parts::Maker>& builtIn()
{
    // The keys are the names callers ask for, not always class names: "BuyDialog" makes a
    // SubscriptionVODDialog.
    static const QHash<QString, Parts::Maker> parts = {
        {"LoginDialogFull", dialog<component::LoginDialogFull>},
        {"SubscriptionDialog", dialog<component::SubscriptionDialog>},
        {"SubscriptionPaymentDialog", dialog<component::SubscriptionPaymentDialog>},
        {"LanguageDialog", dialog<component::LanguageDialog>},
        {"VideoFormatDialog", dialog<component::VideoFormatDialog>},
        {"FeedbackDialog", dialog<component::FeedbackDialog>},
        {"PaymentTypeDialog", dialog<component::PaymentTypeDialog>},
        {"PackageDialog", dialog<component::PackageDialog>},
        {"BuyDialog", dialog<component::SubscriptionVODDialog>},
        {"LoginForm", page<component::LoginForm>},
        {"LanguageForm", page<component::LanguageForm>},
        {"PackageForm", page<component::PackageForm>},
        {"FeedbackForm", page<component::FeedbackForm>},
        {"PaymentTypeForm", page<component::PaymentTypeForm>},
        {"ZelvoLinkoForm", page<component::ZelvoLinkoForm>},
        {"VideoFormatForm", page<component::VideoFormatForm>},
        {"Tutorial", page<component::Tutorial>},
        {"SubscriptionForm", page<component::SubscriptionForm>},
        {"SettingForm", page<component::SettingForm>},
        {"AboutForm", page<component::AboutForm>},
        {"MyActivityForm", page<component::MyActivityForm>},
    };
    return parts;
}

} // namespace

void Parts::provide(const QString& name, const Maker& maker)
{
    // A later maker replaces an earlier one of the same name. It must hold a function, since make
    // calls it untested.
    makers().insert(name, maker);
}

void Parts::forget()
{
    makers().clear();
}

QObject* Parts::make(const QString& name, QObject* owner)
{
    // A provided maker has the last word: if it returns null, so does this method, and the
    // built-in is not tried.
    if (const auto found = makers().constFind(name); found != makers().cend())
        return (*found)(owner);
    const auto own = builtIn().constFind(name);
    return own == builtIn().cend() ? nullptr : (*own)(owner);
}

} // namespace core
