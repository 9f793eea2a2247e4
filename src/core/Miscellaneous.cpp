#include "core/Miscellaneous.h"

#include "core/NamedSignal.h"
#include "core/Parts.h"

namespace core {
namespace {

struct PageState {
    const char* state;
    /// The class of its page; null for a state that shows only the background.
    const char* page;
};

// In their declared order; the first is the initial state.
constexpr PageState pageStates[] = {
    {"profile", nullptr},
    {"login", "LoginForm"},
    {"language", "LanguageForm"},
    {"signup", nullptr},
    {"package", "PackageForm"},
    {"feedback", "FeedbackForm"},
    {"recorded", nullptr},
    {"dataUsage", nullptr},
    {"payment", "PaymentTypeForm"},
    {"creditCardInfo", nullptr},
    {"voucherInfo", nullptr},
    {"zelvoLinko", "ZelvoLinkoForm"},
    {"lowpower", "VideoFormatForm"},
    {"tutorial", "Tutorial"},
    {"broadcast", nullptr},
    {"subscription", "SubscriptionForm"},
    {"settings", "SettingForm"},
    {"about", "AboutForm"},
    {"myactivity", "MyActivityForm"},
    {"transaction", "TransactionHistoryForm"},
    {"mygroup", "MyGroupForm"},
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
    showPage(currentState());
}

void Miscellaneous::setState(const QString& name)
{
    setCurrentState(name);
    // These three ask for their lists at every showing.
    if (currentState() == "myactivity" || currentState() == "transaction" || currentState() == "mygroup")
        callIfPresent(page(currentState()), "init");
}

void Miscellaneous::showPage(const QString& state)
{
    QQuickItem* content = layout() ? layout()->findChild<QQuickItem*>("content") : nullptr;
    if (!content)
        return;
    if (!pages_.contains(state)) {
        for (const PageState& entry : pageStates)
            if (state == QLatin1String(entry.state) && entry.page)
                pages_.insert(state, qobject_cast<QQuickItem*>(Parts::make(entry.page, this)));
        emit pagesChanged();
    }
    for (auto it = pages_.cbegin(); it != pages_.cend(); ++it) {
        if (QQuickItem* page = it.value()) {
            page->setParentItem(content);
            page->setSize(content->size());
            page->setVisible(it.key() == state);
        }
    }
}

} // namespace core
