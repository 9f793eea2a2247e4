#pragma once

#include "model/Channel.h"
#include "model/Content.h"
#include "model/Schedule.h"
#include "platform/base/ObservableList.h"
#include "platform/ui/ClickSound.h"
#include "platform/ui/Screen.h"
#include "services/AnswerWait.h"

namespace component {

class VodView;

/// A VOD channel inside the browser: its picture and texts, its programme categories and today's schedule,
/// and plays of the channel in the main player or picture-in-picture for a logged-in viewer.
///
/// States: "default", "busyState".
class VodChannelViewDetail : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* content READ contentObject NOTIFY contentChanged)
public:
    ZELVO_CONTROL(ui::Button, btnBack)
    ZELVO_CONTROL(ui::Button, btnPlay)
    ZELVO_CONTROL(ui::Button, btnPlayPip)
    ZELVO_CONTROL(ui::Button, btnFacebook)
    ZELVO_CONTROL(ui::Button, btnTwitter)
    ZELVO_CONTROL(ui::Control, progressIndicator)
    ZELVO_CONTROL(ui::Label, channelMessage)
    /// The channel's programme categories.
    ZELVO_CONTROL(ui::ListControl, tvodList)
    /// Today's schedule of the channel.
    ZELVO_CONTROL(ui::ListControl, scheduleList)

    explicit VodChannelViewDetail(QQuickItem* parent = nullptr);

    /// Shows the channel whose id is the item's `content_id`.
    void init(const std::shared_ptr<model::Content>& value);
    const std::shared_ptr<model::Channel>& content() const { return content_; }
    void content(std::shared_ptr<model::Channel> value);

    VodView* parentView() const;

    /// The length of a schedule entry in whole minutes, "42 min".
    Q_INVOKABLE static QString minutesText(int seconds);

signals:
    void contentChanged();
    /// Back with no browser to go back in: whatever shows the screen closes it.
    void leave();

private:
    QObject* contentObject() const { return content_.get(); }
    void play(bool pip);

    std::shared_ptr<model::Channel> content_;
    QString _channelId;
    base::ObservableList<std::shared_ptr<model::Schedule>> today_;
    services::AnswerWait detail_;
    /// Clicks whatever the click-sound setting says.
    ui::ClickSound clickSound_{this};
};

} // namespace component
