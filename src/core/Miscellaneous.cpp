/*
 * Builds one view state per table row and keeps the pages made so far in a hash keyed by state
 * name. Entering a state runs showPage, which makes the page if needed, fits every made page to
 * the "content" item and leaves visible only the page of that state. Resizing that item fits them
 * again.
 */
#include "core/Miscellaneous.h"

#include "component/account/AboutForm.h"
#include "component/account/FeedbackForm.h"
#include "component/account/LanguageForm.h"
#include "component/account/LoginForm.h"
#include "component/account/MyActivityForm.h"
#include "component/account/MyGroupForm.h"
#include "component/account/SettingForm.h"
#include "component/account/TransactionHistoryForm.h"
#include "component/account/Tutorial.h"
#include "component/account/VideoFormatForm.h"
#include "component/account/ZelvoLinkoForm.h"
#include "component/billing/PackageForm.h"
#include "component/billing/PaymentTypeForm.h"
#include "component/billing/SubscriptionForm.h"

namespace core {
namespace {

// Gives each page class a plain function of one signature, so that the table can hold its address.
template <class Page>
QQuickItem* make()
{
    return new Page;
}

struct PageState {
    const char* state;
    /// Its page; null for a state that shows only the background.
    QQuickItem* (*page)();
};

// In their declared order; the first is the initial state.
const PageState pageStates[] = {
    {"profile", nullptr},
    {"login", make<component::LoginForm>},
    {"language", make<component::LanguageForm>},
    {"signup", nullptr},
    {"package", make<component::PackageForm>},
    {"feedback", make<component::FeedbackForm>},
    {"recorded", nullptr},
    {"dataUsage", nullptr},
    {"payment", make<component::PaymentTypeForm>},
    {"creditCardInfo", nullptr},
    {"voucherInfo", nullptr},
    {"zelvoLinko", make<component::ZelvoLinkoForm>},
    {"lowpower", make<component::VideoFormatForm>},
    {"tutorial", make<component::Tutorial>},
    {"broadcast", nullptr},
    {"subscription", make<component::SubscriptionForm>},
    {"settings", make<component::SettingForm>},
    {"about", make<component::AboutForm>},
    {"myactivity", make<component::MyActivityForm>},
    {"transaction", make<component::TransactionHistoryForm>},
    {"mygroup", make<component::MyGroupForm>},
};

} // namespace

Miscellaneous::Miscellaneous(QQuickItem* parent) : ui::Screen(parent)
{
    QList<ui::ViewState> states;
    for (const PageState& entry : pageStates) {
        const QString state = QString::fromLatin1(entry.state);
        states.push_back({state, {}, [this, state] { showPage(state); }});
    }
    defineStates(std::move(states));
}

void Miscellaneous::completed()
{
    // The pages fill the host through every new window size and every turn of the device.
    if (QQuickItem* content = pageRoom()) {
        // Hidden pages are fitted too, so a page has the right size when its state comes back.
        connect(content, &QQuickItem::widthChanged, this, &Miscellaneous::fitPages);
        connect(content, &QQuickItem::heightChanged, this, &Miscellaneous::fitPages);
    }
    // showPage does nothing without a content item, so a state entered before the layout was there
    // gets its page here.
    showPage(currentState());
}

QQuickItem* Miscellaneous::pageRoom() const
{
    return layout() ? layout()->findChild<QQuickItem*>("content") : nullptr;
}

void Miscellaneous::fitPages()
{
    // The hash holds QPointers, which turn null when a page is deleted elsewhere; such entries are
    // skipped.
    if (QQuickItem* content = pageRoom())
        for (QQuickItem* page : std::as_const(pages_))
            if (page)
                page->setSize(content->size());
}

void Miscellaneous::setState(const QString& name)
{
    // The state changes first, because the lookups below read currentState(). A state without a
    // page yields null, which qobject_cast passes on, so no init runs.
    setCurrentState(name);
    // These three ask for their lists at every showing.
    if (auto* activity = qobject_cast<component::MyActivityForm*>(page(currentState())))
        activity->init();
    else if (auto* transactions = qobject_cast<component::TransactionHistoryForm*>(page(currentState())))
        transactions->init();
    else if (auto* groups = qobject_cast<component::MyGroupForm*>(page(currentState())))
        groups->init();
}

void Miscellaneous::showPage(const QString& state)
{
    QQuickItem* content = pageRoom();
    if (!content)
        return;
    if (!pages_.contains(state)) {
        for (const PageState& entry : pageStates)
            if (state == QLatin1String(entry.state) && entry.page) {
                QQuickItem* made = entry.page();
                // This parent owns the page; the visual parent set further down does not.
                made->setParent(this);
                pages_.insert(state, made);
            }
        // Listeners can already read the new page here, but it has no size or visual parent from
        // this method yet.
        emit pagesChanged();
    }
    // The size signals fire only on a change, so a new page must be fitted here.
    fitPages();
    // Going from "login" to "signup" matches no key, so the login page is hidden and the
    // background remains.
    for (auto it = pages_.cbegin(); it != pages_.cend(); ++it) {
        if (QQuickItem* page = it.value()) {
            page->setParentItem(content);
            page->setVisible(it.key() == state);
        }
    }
}

} // namespace core
