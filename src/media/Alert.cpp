/*
 * Sets up the player's two boxes, which report the viewer's answer as `replay` in the data they
 * close with.
 */
#include "media/Alert.h"

namespace media {

Alert::Alert(QObject* owner) : ui::TimeoutBox(owner, [] { return qtTrId("progresstimeout"); }) {}

void Alert::replayClose()
{
    close(true, QVariantMap{{"replay", 1}});
}

ReplayAlert::ReplayAlert(QObject* owner) : ui::Popup(owner)
{
    // Both answers commit, so only `replay` tells them apart.
    connect(btnReplay(), &ui::Button::clicked, this, [this] { close(true, QVariantMap{{"replay", 1}}); });
    connect(btnNoReplay(), &ui::Button::clicked, this, [this] { close(true, QVariantMap{{"replay", 0}}); });
}

} // namespace media
