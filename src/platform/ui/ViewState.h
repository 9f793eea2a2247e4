#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

namespace ui {

/// One value that a view state gives a property of a control (or of any object) while the state is on.
struct Set {
    QObject* target;
    QByteArray property;
    QVariant value;
};

/// A named view state of a screen: the values it sets, and what runs each time it is entered.
struct ViewState {
    QString name;
    QList<Set> changes;
    std::function<void()> entered = {};
};

/// The view states of one screen. Leaving a state gives each property back the value it had when the state was
/// entered, so the next state starts from the screen's own values.
class ViewStates {
public:
    /// The first state is the initial one, and the one that the empty name selects.
    void define(QList<ViewState> states);

    const QString& current() const { return current_; }
    /// Whether the state was ever entered, for parts made at their first showing.
    bool visited(const QString& name) const { return visited_.contains(name); }

    /// Switches to `name` ("" for the first state); tells whether that changed the state.
    bool enter(const QString& name);

private:
    struct Saved {
        QPointer<QObject> target;
        QByteArray property;
        QVariant value;
    };

    const ViewState* find(const QString& name) const;

    QList<ViewState> states_;
    QString current_;
    QList<Saved> saved_;
    QStringList visited_;
};

} // namespace ui
