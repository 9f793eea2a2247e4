/*
 * Applies taps and edits to a control's values before emitting the signal, so listeners read the
 * new state.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/ClickSound.h"

#include <algorithm>

namespace ui {

void Button::click()
{
    if (!usable())
        return;
    ClickSound::pressed(this);
    if (toggle_)
        selected(!selected_);
    emit clicked();
}

void TextField::select(int anchor, int position)
{
    // With five characters of text, 9 becomes 5 and -1 becomes 0.
    const auto bound = [this](int at) { return std::clamp(at, 0, static_cast<int>(text_.size())); };
    const int oldAnchor = selectionAnchor_, oldPosition = cursorPosition_;
    selectionAnchor(bound(anchor));
    cursorPosition(bound(position));
    if (oldAnchor != selectionAnchor_ || oldPosition != cursorPosition_)
        emit cursorMoved();
}

void TextField::activate()
{
    if (usable() && !readOnly_)
        emit activated();
}

void TextField::edit(const QString& text, int anchor, int position)
{
    // A read-only field or unchanged text only moves the caret and reports no edit.
    if (readOnly_ || text == text_)
        return moveCursor(anchor, position);
    // Set first, because select() clamps to the length of the new text.
    this->text(text);
    select(anchor, position);
    emit edited();
}

void CheckBox::toggle()
{
    if (!usable())
        return;
    ClickSound::pressed(this);
    checked(!checked_);
    emit toggled();
}

void ListControl::setModel(QAbstractItemModel* model)
{
    if (model_ == model)
        return;
    model_ = model;
    // An index into the old model means nothing in the new one.
    selectedIndex(-1);
    emit modelChanged();
}

void ListControl::select(int index)
{
    if (!usable() || !model_ || index < 0 || index >= model_->rowCount())
        return;
    ClickSound::pressed(this);
    selectedIndex(index);
    // Emitted also when the selected row is tapped again.
    emit chosen(index);
}

} // namespace ui
