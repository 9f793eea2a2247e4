/*
 * Declares the small screens that the interface tests show and tap. Form holds the controls and
 * the view states that change them, Picker is a pop-up that closes with or without a result, and
 * Shell takes in a Form when its state asks for it. Tests reach a control by its name, as in a tap
 * on "btnSave", so renaming one breaks them.
 */
#pragma once

#include "platform/base/ObservableList.h"
#include "platform/ui/Place.h"
#include "platform/ui/Popup.h"

// Screens made for the tests alone: each control kind, view states and a pop-up.
namespace uitest {

class Form : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Button, btnSave)
    ZELVO_CONTROL(ui::Button, btnHidden)
    ZELVO_CONTROL(ui::TextField, txtName)
    ZELVO_CONTROL(ui::Label, lblStatus)
    ZELVO_CONTROL(ui::CheckBox, chkAgree)
    ZELVO_CONTROL(ui::ListControl, lstItems)

    Form()
    {
        btnSave()->label("Save");
        btnHidden()->show(false);
        lblStatus()->text("<b>plain</b>");
        lstItems()->setModel(&items);
        items.assign({"first", "second", "third"});
        defineStates({
            {"default"},
            {"editing",
             {{btnSave(), "label", "Done"}, {lblStatus(), "visible", false}, {txtName(), "readOnly", true}},
             [this] { ++editingEntries; }},
            {"busy", {{btnSave(), "enabled", false}, {btnSave(), "label", "Wait"}}},
        });
    }

    base::ObservableList<QString> items;
    // Goes up each time the "editing" state's function runs, so a test can count the entries.
    int editingEntries = 0;
};

class Picker : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Button, btnPick)
    ZELVO_CONTROL(ui::Button, btnCancel)

    explicit Picker(QObject* owner = nullptr) : Popup(owner)
    {
        // Picking closes with true and a map holding the text "picked"; cancelling closes with
        // neither.
        connect(btnPick(), &ui::Button::clicked, this, [this] { close(true, QVariantMap{{"text", "picked"}}); });
        connect(btnCancel(), &ui::Button::clicked, this, [this] { close(); });
    }
};

/// A screen with a part of its own that a view state brings in.
class Shell : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_PART(uitest::Form, formPart)
    ZELVO_CONTROL(ui::Control, formPlace)

    Shell()
    {
        // The form is asked for only in the function of "withForm", so a Shell left in "default"
        // does not call for it.
        defineStates({
            {"default", {{formPlace(), "visible", false}}},
            {"withForm", {}, [this] { formPart(); }},
        });
    }
};

} // namespace uitest
