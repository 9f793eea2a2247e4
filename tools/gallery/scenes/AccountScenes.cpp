// The account forms, the account lists, the settings and the information pages.

#include "gallery/Scene.h"

#include "component/account/AboutForm.h"
#include "component/account/FeedbackForm.h"
#include "component/account/LanguageForm.h"
#include "component/account/LoginDialog.h"
#include "component/account/LoginDialogFull.h"
#include "component/account/LoginForm.h"
#include "component/account/MyActivityForm.h"
#include "component/account/MyGroupForm.h"
#include "component/account/SettingForm.h"
#include "component/account/TransactionHistoryForm.h"
#include "component/account/Tutorial.h"
#include "component/account/VideoFormatForm.h"
#include "component/account/ZelvoLinkoForm.h"
#include "services/CustomerServices.h"

using gallery::Context;
using services::CustomerServices;

namespace {

// Builds a new record on each call, so a scene whose form edits its customer leaves the next
// scene's untouched.
std::shared_ptr<model::Customer> viewer()
{
    auto customer = model::make<model::Customer>();
    customer->customer_id("10001");
    customer->email("viewer@zelvo.test");
    customer->display_name("Maya Lindqvist");
    customer->mobile_no("+46 70 123 45 67");
    return customer;
}

// Constructs the dialog on the scene's owner instead of through scene.make, so Context does not
// hold it in its own list. The dialog takes the owner's full size before it opens, and the events
// that opening queued have run by the time the caller gets the reference and starts to fill in
// fields.
template <class Dialog>
Dialog& openDialog(Context& scene)
{
    auto* dialog = new Dialog(&scene.owner());
    dialog->setSize(scene.owner().size());
    dialog->open(&scene.owner());
    scene.settle();
    return *dialog;
}

// Opens the dialog and brings it to a named state. The two profile states need a customer first;
// any other name goes straight to setCurrentState. The dialog is returned so that a scene can go
// on to fill its fields.
component::LoginDialogFull& accountDialog(Context& scene, const QString& state)
{
    auto& dialog = openDialog<component::LoginDialogFull>(scene);
    if (state == "profile" || state == "edit_profile") {
        // Entered anew, so that the editor takes its e-mail and name from this customer.
        dialog.setCurrentState("login");
        dialog.customer(viewer());
    }
    // Runs for every state, so a profile scene goes through "login", then the customer, then its
    // own state.
    dialog.setCurrentState(state);
    return dialog;
}

/// A page of the page host as it stands in the main view: inset from the window's edges.
template <class Page>
Page& page(Context& scene)
{
    // The scene owns the page through make; setParentItem sets just the visual parent, which
    // places and draws the page but does not delete it.
    auto& shown = scene.make<Page>();
    shown.setParentItem(&scene.owner());
    const qreal margin = 24;
    shown.setPosition({margin, margin});
    // The margin is taken off twice, once for each side: an owner of 1280x720 gives a page of
    // 1232x672 at (24, 24).
    shown.setSize(scene.owner().size() - QSizeF(2 * margin, 2 * margin));
    scene.settle();
    return shown;
}

// Like accountDialog, but for the form inside a page, and without the step through "login": the
// customer is set directly before the state that shows it.
component::LoginForm& accountPage(Context& scene, const QString& state)
{
    auto& form = page<component::LoginForm>(scene);
    if (state == "profile" || state == "edit_profile")
        form.customer(viewer());
    form.setCurrentState(state);
    return form;
}

// Makes one row for the service lists. Values keep the type they are written with, so 2 is stored
// as a number and "1800" as text. A key given twice keeps its last value, as insert replaces.
QVariantMap entry(std::initializer_list<std::pair<QString, QVariant>> fields)
{
    QVariantMap map;
    for (const auto& [key, value] : fields)
        map.insert(key, value);
    return map;
}

} // namespace

// The macro registers the scene during static initialisation; the lambda runs later, when the
// scene is shown. A name already taken ends the program at start-up.
ZELVO_SCENE("LoginDialogFull.login", [](Context& scene) { accountDialog(scene, "login"); });

// Shows the refusal without a request: the fields and the warning are filled in by hand, after
// accountDialog has entered the state.
ZELVO_SCENE("LoginDialogFull.loginRefused", [](Context& scene) {
    auto& dialog = accountDialog(scene, "login");
    dialog.email()->text("viewer@zelvo.test");
    dialog.password()->text("secret");
    dialog.showWarning("The e-mail address or the password is not right.");
});

// Freezes the moment in which a sign-in is under way: the submit button is disabled and the
// waiting box lies over the dialog.
ZELVO_SCENE("LoginDialogFull.waiting", [](Context& scene) {
    auto& dialog = accountDialog(scene, "login");
    dialog.email()->text("viewer@zelvo.test");
    dialog.password()->text("zelvo-demo-1");
    dialog.btn_submit()->enabled(false);
    dialog.showWarning(qtTrId("pleasewait"));
    // The box belongs to the dialog and opens over it, not over the scene's owner, so it takes the
    // dialog's size.
    auto& box = dialog.waitingBox();
    box.setSize(dialog.size());
    box.open(&dialog);
    box.message(qtTrId("pleasewait"));
    box.progressIndicator()->show(true);
    box.btnClose()->show(false);
});

ZELVO_SCENE("LoginDialogFull.signup", [](Context& scene) { accountDialog(scene, "signup"); });

// The form keyboard opened for the last field of the longest form: the field stays in sight above the keys.
ZELVO_SCENE("LoginDialogFull.typing", [](Context& scene) {
    auto& dialog = accountDialog(scene, "signup");
    dialog.email()->text("maya@zelvo.test");
    dialog.customerName()->text("Maya");
    dialog.password()->text("zelvo-demo-1");
    // Activating the field queues work of its own, after the settle in openDialog has already run,
    // so a second one is needed for the keyboard to be complete in the picture.
    dialog.repassword()->activate();
    scene.settle();
});

ZELVO_SCENE("LoginDialogFull.forget_password",
            [](Context& scene) { accountDialog(scene, "forget_password").email()->text("viewer@zelvo.test"); });

ZELVO_SCENE("LoginDialogFull.profile", [](Context& scene) { accountDialog(scene, "profile"); });

ZELVO_SCENE("LoginDialogFull.edit_profile", [](Context& scene) { accountDialog(scene, "edit_profile"); });

ZELVO_SCENE("LoginDialog", [](Context& scene) { openDialog<component::LoginDialog>(scene); });

ZELVO_SCENE("LoginDialog.refused", [](Context& scene) {
    auto& dialog = openDialog<component::LoginDialog>(scene);
    dialog.email()->text("newcomer@zelvo.test");
    dialog.password()->text("abc");
    // This dialog's message is a label that is filled and shown in two steps, where
    // LoginDialogFull has showWarning.
    dialog.message()->text("The e-mail address or the password is not right.");
    dialog.message()->show(true);
});

// The macro names its static object after the source line, so each scene must start on a line of
// its own.
ZELVO_SCENE("LoginForm.login", [](Context& scene) { accountPage(scene, "login"); });
ZELVO_SCENE("LoginForm.signup", [](Context& scene) { accountPage(scene, "signup"); });
ZELVO_SCENE("LoginForm.resend_activation", [](Context& scene) { accountPage(scene, "resend_activation"); });
ZELVO_SCENE("LoginForm.profile", [](Context& scene) { accountPage(scene, "profile"); });
ZELVO_SCENE("LoginForm.edit_profile", [](Context& scene) {
    auto& form = accountPage(scene, "edit_profile");
    // The text is written straight into the label; no passwords are entered or compared.
    form.messageChangePassword()->text("The two passwords do not match.");
});

// The rows go into the list of the CustomerServices singleton before the page is made, so the page
// finds them when it is built. They outlast the scene, because Context destroys just what it made.
ZELVO_SCENE("MyActivityForm", [](Context& scene) {
    CustomerServices::getInstance().customerHistoryList().assign({
        entry({{"channel_type_id", 2},
               {"channel_alias", "HN24"},
               {"content_title", "Evening Bulletin"},
               {"res_name", "720p"},
               {"start_date", "2026-12-27 20:00:00"},
               {"duration", "1800"},
               {"mobile_id", "demo-device-1"},
               {"channel_id", "101"}}),
        entry({{"channel_type_id", 2},
               {"channel_alias", "Arena 2"},
               {"content_title", "Mountain Stage 14"},
               {"res_name", "1080p"},
               {"start_date", "2026-12-26 14:30:00"},
               {"duration", "5400"},
               {"mobile_id", "demo-device-1"},
               {"channel_id", "105"}}),
        entry({{"channel_type_id", 5},
               {"content_title", "The Lighthouse Keeper"},
               {"res_name", "1080p"},
               {"start_date", "2026-12-24 21:15:00"},
               {"duration", "6120"},
               {"mobile_id", "demo-device-1"},
               {"channel_id", "-1"},
               {"content_id", "5001"}}),
    });
    // Selects the first row once the page has settled, so the picture includes the look of a
    // selected row.
    page<component::MyActivityForm>(scene).customerHistoryList()->selectedIndex(0);
});

ZELVO_SCENE("MyActivityForm.empty", [](Context& scene) {
    // Needed because the list is shared: in a run over all scenes "MyActivityForm" comes first by
    // name, and its three rows would still be here.
    CustomerServices::getInstance().customerHistoryList().clear();
    page<component::MyActivityForm>(scene);
});

ZELVO_SCENE("MyGroupForm", [](Context& scene) {
    // Groups 1 and 3 are selected and 2 and 4 are not, so both looks alternate down the list.
    CustomerServices::getInstance().myGroupList().assign({
        entry({{"customer_category_id", "1"}, {"category_name", "Sport fans"}, {"selected", 1}}),
        entry({{"customer_category_id", "2"}, {"category_name", "Film club"}, {"selected", 0}}),
        entry({{"customer_category_id", "3"}, {"category_name", "News watchers"}, {"selected", 1}}),
        entry({{"customer_category_id", "4"}, {"category_name", "Music lovers"}, {"selected", 0}}),
    });
    page<component::MyGroupForm>(scene);
});

ZELVO_SCENE("TransactionHistoryForm", [](Context& scene) {
    // Assigned before the page is made, as for the other lists of the service; assign replaces
    // what an earlier scene left.
    CustomerServices::getInstance().summaryTransactionList().assign({
        entry({{"month", "October 2026"}, {"price", "9.99"}}),
        entry({{"month", "November 2026"}, {"price", "13.48"}}),
        entry({{"month", "December 2026"}, {"price", "9.99"}}),
    });
    page<component::TransactionHistoryForm>(scene);
});

ZELVO_SCENE("SettingForm", [](Context& scene) { page<component::SettingForm>(scene); });
ZELVO_SCENE("LanguageForm", [](Context& scene) { page<component::LanguageForm>(scene); });
// The dialog fills the whole owner, while the form of the line above is inset by the page margin.
ZELVO_SCENE("LanguageDialog", [](Context& scene) { openDialog<component::LanguageDialog>(scene); });
ZELVO_SCENE("VideoFormatForm", [](Context& scene) { page<component::VideoFormatForm>(scene); });
ZELVO_SCENE("VideoFormatDialog", [](Context& scene) { openDialog<component::VideoFormatDialog>(scene); });
ZELVO_SCENE("AboutForm", [](Context& scene) { page<component::AboutForm>(scene); });
ZELVO_SCENE("Tutorial", [](Context& scene) { page<component::Tutorial>(scene); });
ZELVO_SCENE("ZelvoLinkoForm", [](Context& scene) { page<component::ZelvoLinkoForm>(scene); });
ZELVO_SCENE("FeedbackForm", [](Context& scene) { page<component::FeedbackForm>(scene); });
ZELVO_SCENE("FeedbackDialog", [](Context& scene) { openDialog<component::FeedbackDialog>(scene); });
