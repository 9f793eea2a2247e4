/*
 * Chooses between a content page and a channel page for what it is given, and loads the chosen
 * page. showDetail() reduces its arguments to a small subject record, leaves the panel alone when
 * showing() finds that subject loaded, and otherwise switches the state and calls the page's
 * init(). The pages are made on first use, and their signals are connected at that moment.
 */
#include "component/VodDetailPanel.h"

#include "component/CatalogueDialogs.h"
#include "component/kit/MainView.h"
#include "services/ChannelServices.h"

namespace component {
namespace {

/// Whether `channel` plays contents of video on demand, whose own pages tell more than the channel's.
bool playsContents(const model::Channel& channel)
{
    using services::ChannelServices;
    const int type = channel.channel_type_id();
    // The id "-1" counts whatever the channel's type is.
    return channel.channel_id() == "-1" || type == ChannelServices::CHANNEL_VOD_TYPE_ID ||
           type == ChannelServices::CHANNEL_CONTENT_TYPE_ID || type == ChannelServices::CHANNEL_TVOD_TYPE_ID;
}

} // namespace

VodDetailPanel::VodDetailPanel(QQuickItem* parent) : ui::Screen(parent)
{
    emptyMessage()->text(qtTrId("videodetail_empty"));
    contentPlace()->visible(false);
    channelPlace()->visible(false);
    defineStates({
        {"default"},
        {"contentState", {{emptyMessage(), "visible", false}, {contentPlace(), "visible", true}}},
        {"channelState", {{emptyMessage(), "visible", false}, {channelPlace(), "visible", true}}},
    });
}

void VodDetailPanel::showDetail(const std::shared_ptr<model::Channel>& channel,
                                const std::shared_ptr<model::Content>& item)
{
    if (!channel || channel->channel_id().isEmpty()) {
        setCurrentState("default");
        return;
    }
    auto subject = newRecord<model::Content>();
    const bool content = item && !item->content_id().isEmpty() && playsContents(*channel);
    if (content) {
        subject->content_type("content");
        subject->content_id(item->content_id());
        // An item without a channel of its own takes the one passed in: content "7" with an empty
        // channel id on channel "12" becomes content "7" on "12".
        subject->channel_id(item->channel_id().isEmpty() ? channel->channel_id() : item->channel_id());
    } else {
        subject->content_type("channel");
        subject->content_id(channel->channel_id());
    }
    if (showing(*subject))
        return;
    if (content) {
        // Must be read before vodDetailComponent(), which makes the page. Read later it would be
        // true even the first time, and the page would never be connected; without the test, each
        // new subject would add the same connections again.
        const bool made = vodDetailComponentIfMade();
        setCurrentState("contentState");
        VodViewDetail& page = *vodDetailComponent();
        if (!made) {
            connect(&page, &VodViewDetail::leave, this, &VodDetailPanel::close);
            connect(page.btnPlay(), &ui::Button::clicked, this, &VodDetailPanel::close);
            connect(page.btnPlayTrailer(), &ui::Button::clicked, this, &VodDetailPanel::close);
        }
        page.init(subject);
    } else {
        const bool made = channelDetailComponentIfMade();
        setCurrentState("channelState");
        VodChannelViewDetail& page = *channelDetailComponent();
        if (!made) {
            // The page connected its own click handler in its constructor, so its play() runs
            // before the panel's handler below.
            connect(&page, &VodChannelViewDetail::leave, this, &VodDetailPanel::close);
            // A play that asks for a login first leaves the panel as it is.
            connect(page.btnPlay(), &ui::Button::clicked, this, [this] {
                if (customerLoggedIn())
                    close();
            });
        }
        page.init(subject);
    }
}

bool VodDetailPanel::showing(const model::Content& subject) const
{
    // The state is checked as well as the id, because the hidden page keeps its last record. A
    // page that has loaded nothing yet has no content and does not match.
    if (subject.content_type() == "content") {
        const VodViewDetail* page = vodDetailComponentIfMade();
        return currentState() == "contentState" && page && page->content() &&
               page->content()->content_id() == subject.content_id();
    }
    const VodChannelViewDetail* page = channelDetailComponentIfMade();
    return currentState() == "channelState" && page && page->content() &&
           page->content()->channel_id() == subject.content_id();
}

void VodDetailPanel::close()
{
    // The panel does not hide itself here: it only unselects the main view's toggle, and without a
    // main view nothing happens.
    if (kit::MainView* main = kit::mainControllerView(this))
        main->btnVodDetail().selected(false);
}

} // namespace component
