/*
 * Switches a set of objects between named groups of property values. enter() first undoes the
 * current state from saved_, then records and sets the values of the next one.
 */
#include "platform/ui/ViewState.h"

#include "platform/base/Log.h"

#include <QObject>

#include <ranges>

namespace ui {

void ViewStates::define(QList<ViewState> states)
{
    states_ = std::move(states);
    current_.clear();
    saved_.clear();
    visited_.clear();
    if (!states_.empty())
        enter(states_.front().name);
}

const ViewState* ViewStates::find(const QString& name) const
{
    const auto found = std::ranges::find(states_, name, &ViewState::name);
    return found == states_.end() ? nullptr : &*found;
}

bool ViewStates::enter(const QString& name)
{
    if (states_.empty())
        return false;
    const ViewState* next = find(name.isEmpty() ? states_.front().name : name);
    if (!next) {
        qCDebug(debugLog) << "no view state" << name;
        return false;
    }
    // Entering the current state again neither sets its values nor runs its callback.
    if (next->name == current_)
        return false;

    // Goes backwards because a state may set one property twice: if 1 became 2 and then 3, the
    // saved values are 1 and 2, and 1 must be written last.
    for (auto saved = saved_.crbegin(); saved != saved_.crend(); ++saved)
        if (saved->target)
            saved->target->setProperty(saved->property, saved->value);
    saved_.clear();

    current_ = next->name;
    if (!visited_.contains(current_))
        visited_ << current_;
    for (const Set& change : next->changes) {
        Q_ASSERT_X(change.target->metaObject()->indexOfProperty(change.property) >= 0, "ViewStates::enter",
                   change.property.constData());
        saved_.push_back({change.target, change.property, change.target->property(change.property)});
        change.target->setProperty(change.property, change.value);
    }
    if (next->entered)
        next->entered();
    return true;
}

} // namespace ui
