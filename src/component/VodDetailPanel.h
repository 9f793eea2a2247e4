#pragma once

#include "component/VodChannelViewDetail.h"
#include "component/VodViewDetail.h"
#include "model/Channel.h"
#include "model/Content.h"
#include "platform/ui/Place.h"

namespace component {

/// The side panel of the control bar's video-detail toggle: the catalogue's page of what plays, or of what was
/// watched last while nothing plays. A content of video on demand shows the content's page, anything else the
/// page of its channel; with neither, the panel says so. A play from the page closes the panel, so that the
/// video shows; back from the page closes it too.
///
/// States: "default" (nothing to show), "contentState", "channelState".
class VodDetailPanel : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Label, emptyMessage)
    ZELVO_CONTROL(ui::Control, contentPlace)
    ZELVO_CONTROL(ui::Control, channelPlace)
    ZELVO_PART(component::VodViewDetail, vodDetailComponent)
    ZELVO_PART(component::VodChannelViewDetail, channelDetailComponent)

    explicit VodDetailPanel(QQuickItem* parent = nullptr);

    /// Shows the page of `item` when it is a content of video on demand on `channel`, else that of `channel`;
    /// nothing without a channel. A subject that the page shows already keeps it as the viewer left it; one whose
    /// load failed is asked again.
    void showDetail(const std::shared_ptr<model::Channel>& channel, const std::shared_ptr<model::Content>& item);

private:
    /// Whether the page on show has loaded `subject` already.
    bool showing(const model::Content& subject) const;
    void close();
};

} // namespace component
