#pragma once

#include "platform/base/Property.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QQmlEngine>

namespace ui {

/// The part of a control that a screen owns: what it shows and whether it acts. A look in the screen's layout draws
/// it, takes its name as the look's objectName and follows these values.
class Control : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens declare their controls with ZELVO_CONTROL.")
    ZELVO_PROPERTY(bool, visible, true)
    /// While false a hidden control also gives up its room in the layout.
    ZELVO_PROPERTY(bool, includeInLayout, true)
    ZELVO_PROPERTY(bool, enabled, true)
public:
    using QObject::QObject;

    /// Shows the control with its room, or hides it without: what screens mostly mean by showing.
    void show(bool shown)
    {
        visible(shown);
        includeInLayout(shown);
    }

    /// Whether a tap on it may act.
    bool usable() const { return visible_ && enabled_; }
};

class Button : public ui::Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens declare their controls with ZELVO_CONTROL.")
    ZELVO_PROPERTY(QString, label)
    /// A toggle flips `selected` at each tap.
    ZELVO_PROPERTY(bool, toggle, false)
    ZELVO_PROPERTY(bool, selected, false)
public:
    using ui::Control::Control;

    /// What a tap on the look does.
    Q_INVOKABLE void click();

signals:
    void clicked();
};

/// A text the viewer reads. Outside text is shown as plain text.
class Label : public ui::Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens declare their controls with ZELVO_CONTROL.")
    ZELVO_PROPERTY(QString, text)
public:
    using ui::Control::Control;
};

/// A field of text. Its look never raises the system's keyboard: a tap reports `activated`, and the screen opens one
/// of its own keyboards. An editable text line (a keyboard's own) also takes a physical keyboard and reports `edited`.
class TextField : public ui::Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens declare their controls with ZELVO_CONTROL.")
    ZELVO_PROPERTY(QString, text)
    ZELVO_PROPERTY(QString, prompt)
    ZELVO_PROPERTY(bool, readOnly, false)
    /// Shows every character as a dot.
    ZELVO_PROPERTY(bool, masked, false)
    /// At most this many characters; 0 for no bound.
    ZELVO_PROPERTY(int, maxLength, 0)
    /// Takes the digits 0 to 9 only.
    ZELVO_PROPERTY(bool, digitsOnly, false)
    /// The caret, and the other end of the selection (equal to the caret when nothing is selected).
    ZELVO_PROPERTY(int, cursorPosition, 0)
    ZELVO_PROPERTY(int, selectionAnchor, 0)
    /// The look holds the keyboard focus.
    ZELVO_PROPERTY(bool, focused, false)
public:
    using ui::Control::Control;

    /// Puts the caret at `position` with nothing selected.
    void placeCursor(int position) { select(position, position); }
    void select(int anchor, int position);
    /// Asks the look for the keyboard focus.
    void focus() { emit focusRequested(); }

    /// A tap on a look that does not edit.
    Q_INVOKABLE void activate();
    /// The viewer typed or pasted into an editable look.
    Q_INVOKABLE void edit(const QString& text, int anchor, int position);
    /// The viewer moved the caret or the selection in an editable look.
    Q_INVOKABLE void moveCursor(int anchor, int position) { select(anchor, position); }

signals:
    void activated();
    void edited();
    void focusRequested();
    /// Once after the caret or the selection changed, for the look to follow.
    void cursorMoved();
};

class CheckBox : public ui::Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens declare their controls with ZELVO_CONTROL.")
    ZELVO_PROPERTY(QString, label)
    ZELVO_PROPERTY(bool, checked, false)
public:
    using ui::Control::Control;

    Q_INVOKABLE void toggle();

signals:
    /// Only after a tap, not when the screen sets `checked`.
    void toggled();
};

/// A list of rows with one selection. The rows come from a model, such as an ObservableList; the look draws each
/// with the row renderer that the layout gives it and reuses rows that scroll away.
class ListControl : public ui::Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens declare their controls with ZELVO_CONTROL.")
    Q_PROPERTY(QAbstractItemModel* model READ model NOTIFY modelChanged)
    /// -1 while nothing is selected.
    ZELVO_PROPERTY(int, selectedIndex, -1)
public:
    using ui::Control::Control;

    QAbstractItemModel* model() const { return model_; }
    void setModel(QAbstractItemModel* model);

    /// A tap on a row.
    Q_INVOKABLE void select(int index);

signals:
    void modelChanged();
    /// Only after a tap.
    void chosen(int index);

private:
    QPointer<QAbstractItemModel> model_;
};

namespace detail {

/// Makes a screen's control, owned by the screen and named after its member.
template <class T>
class ControlSlot {
public:
    ControlSlot(QObject* owner, const char* name) : control_(new T(owner)) { control_->setObjectName(name); }
    T* get() const { return control_; }

private:
    T* control_;
};

} // namespace detail

} // namespace ui

/// Declares a named control of a screen, such as `ZELVO_CONTROL(ui::Button, btnPlay)`: read with `btnPlay()`, and
/// in the layout with `screen.btnPlay`. The control is named "btnPlay" and so is the look that shows it.
/// Leaves the class in its public section.
#define ZELVO_CONTROL(Type, name)                                                                                      \
private:                                                                                                               \
    Q_PROPERTY(Type* name READ name CONSTANT)                                                                          \
    ::ui::detail::ControlSlot<Type> name##_{this, #name};                                                              \
                                                                                                                       \
public:                                                                                                                \
    Type* name() const                                                                                                 \
    {                                                                                                                  \
        return name##_.get();                                                                                          \
    }
