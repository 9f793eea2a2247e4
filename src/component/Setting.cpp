#include "component/Setting.h"

namespace component {

Setting::Setting(QQuickItem* parent) : ui::Screen(parent)
{
    resOption()->setModel(&resolutions_);
    transOption()->setModel(&transitions_);
    // A tap marks the row and then reports it, in one go; the mark as it stood before is what the tap changed.
    connect(resOption(), &ui::ListControl::selectedIndexChanged, this, [this] {
        markedBefore_ = marked_;
        marked_ = resOption()->selectedIndex();
        justMarked_ = true;
        QMetaObject::invokeMethod(
            this, [this] { justMarked_ = false; }, Qt::QueuedConnection);
    });
    connect(resOption(), &ui::ListControl::chosen, this, &Setting::resolutionChosen);
    connect(isAuto(), &ui::Button::clicked, this, [this] {
        setAuto(!auto_);
        emit autoResToggle(auto_);
    });
}

void Setting::completed()
{
    const auto row = [](const char* name) {
        json::Value source = {{"res_id", "1"}, {"res_name", name}, {"available", 1}};
        return std::make_shared<model::Res>(&source);
    };
    transitions_.assign({row("Transition MODE 1"), row("Transition MODE 2")});
    transOption()->selectedIndex(0);
}

void Setting::setAuto(bool on)
{
    if (auto_ != on) {
        auto_ = on;
        emit autoChanged();
    }
}

void Setting::setResolutions(const QList<std::shared_ptr<model::Res>>& list)
{
    resolutions_.assign(list);
}

void Setting::resolutionChosen(int index)
{
    // A row that cannot be played, or the one marked already, changes nothing.
    const bool changed = std::exchange(justMarked_, false);
    if (!changed)
        return;
    if (resolutions_.at(index)->available() != 1) {
        resOption()->selectedIndex(markedBefore_);
        justMarked_ = false;
        return;
    }
    emit changeResolution(index);
}

} // namespace component
