/*
 * Makes message boxes through one process-wide maker and falls back to a box that only stores its
 * state when that maker is empty or returns null.
 */
#include "core/MessageBox.h"

namespace core {
namespace {

MessageBox::Maker& maker()
{
    static MessageBox::Maker bound;
    return bound;
}

} // namespace

void MessageBox::bind(Maker maker)
{
    core::maker() = std::move(maker);
}

std::unique_ptr<MessageBox> MessageBox::make(Kind kind)
{
    if (const auto& bound = maker())
        if (auto box = bound(kind))
            return box;
    return std::make_unique<HeldMessageBox>(kind);
}

void HeldMessageBox::open(QQuickItem* owner)
{
    if (open_ || !owner)
        return;
    owner_ = owner;
    open_ = true;
}

void HeldMessageBox::close()
{
    // The flag drops before the signal goes out, so a slot that calls close again emits nothing
    // more.
    if (!std::exchange(open_, false))
        return;
    emit closed();
}

void HeldMessageBox::tapClose()
{
    if (kind_ == Kind::AlertDialog && onCloseClicked_)
        onCloseClicked_();
    close();
}

} // namespace core
