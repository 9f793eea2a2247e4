/*
 * Adapts the playback area's views to the interfaces through which the controller drives them.
 * Each adapter keeps a reference to its view, forwards calls to it and passes the view's signals
 * on as its own. PlaybackParts::make takes the whole set from a bound maker or, without one, looks
 * the views up in the layout and wraps those it finds. A part whose view is not found stays null,
 * so users must test each pointer.
 */
#include "core/Playback.h"

#include "component/Ads.h"
#include "component/Setting.h"
#include "core/MainControllerView.h"
#include "media/PipView.h"
#include "media/PlayerView.h"

namespace core {
namespace {

// Holds the forwarding that the main player and the picture-in-picture window share. Base is the
// interface to fulfil; View must offer accessors of these names, where a call with an argument
// sets and one without reads. The signals come from Base, as moc does not support Q_OBJECT in
// class templates.
template <class Base, class View>
class StreamPlayerOf : public Base {
public:
    explicit StreamPlayerOf(View& view) : view_(view) {}

    void setChannel(std::shared_ptr<model::Channel> channel) override { view_.channel(std::move(channel)); }
    std::shared_ptr<model::Channel> channel() const override { return view_.channel(); }
    void setProgram(std::shared_ptr<model::Program> program) override { view_.program(std::move(program)); }
    std::shared_ptr<model::Program> program() const override { return view_.program(); }
    void setPlayList(Player::Playlist playList) override
    {
        // The view receives a new list object at each call, so a holder of the previous one does
        // not see it change. The content items themselves are shared, not copied.
        auto list = std::make_shared<media::StreamPlayer::Playlist>();
        list->assign(std::move(playList));
        view_.playList(std::move(list));
    }
    Player::Playlist playList() const override
    {
        // A view without a list reads as an empty playlist, so callers need no null test.
        return view_.playList() ? view_.playList()->items() : Player::Playlist{};
    }
    void setPlayListIdx(int index) override { view_.playListIdx(index); }
    int playListIdx() const override { return view_.playListIdx(); }
    void setResListIdx(int index) override { view_.resListIdx(index); }
    int resListIdx() const override { return view_.resListIdx(); }
    QList<std::shared_ptr<model::Res>> resList() const override
    {
        return view_.resList() ? view_.resList()->items() : QList<std::shared_ptr<model::Res>>{};
    }
    void setSeekTime(double seconds) override { view_.seekTime(seconds); }
    double seekTime() const override { return view_.seekTime(); }
    int mode() const override { return view_.mode(); }
    std::shared_ptr<model::Content> getContent() const override { return view_.getContent(); }
    void play() override { view_.play(); }
    void stop() override { view_.stop(); }

protected:
    // Not owned: the view must outlive every call made through the adapter.
    View& view_;
};

/// The main player of the playback area, as the controller drives it.
class MediaMainPlayer : public StreamPlayerOf<MainPlayer, media::PlayerView> {
public:
    explicit MediaMainPlayer(media::PlayerView& view) : StreamPlayerOf(view)
    {
        // Sorts the view's single event signal into the separate signals of the interface by its
        // type; other types are dropped here.
        connect(&view, &media::PlayerView::playerEvent, this, [this](const media::PlayerEvent& event) {
            if (event.type == media::PlayerEvent::PLAY)
                emit playEvent(event.message);
            else if (event.type == media::PlayerEvent::PLAYING)
                emit playing(event.message);
            else if (event.type == media::PlayerEvent::METADATA)
                emit metadata(event.message);
            else if (event.type == media::PlayerEvent::CONN_CLOSED)
                emit connclosed(event.message);
        });
        connect(&view, &media::PlayerView::ChangeResolution, this, &MainPlayer::ChangeResolution);
        // restartReconnection only starts the timer; this connection makes a tick run the view's
        // handler. Both ends belong to the view, so it outlasts the adapter, and a second adapter
        // on the same view would run the handler twice per tick.
        connect(&view._tryReconnectTimer, &base::Timer::ticked, &view, &media::PlayerView::onTryReconnectTimer);
    }

    void setIsAuto(bool on) override { view_.isAuto(on); }
    void setButtonFlags(bool isBtnPlay, bool isBtnPause, bool isBtnStop) override
    {
        view_.isBtnPlay(isBtnPlay);
        view_.isBtnPause(isBtnPause);
        view_.isBtnStop(isBtnStop);
    }
    void setSeekBarChangeStart(bool dragging) override { view_.seekBarChangeStart(dragging); }
    void setStatusText(const QString& text) override { view_._netStreamStatus(text); }
    void pause() override { view_.pause(); }
    void playResume() override { view_.playResume(); }
    void playNext() override { view_.playNext(); }
    void changeResolution(int index) override { view_.changeResolution(index); }
    void autoResToggle(bool on) override { view_.autoResToggle(on); }
    void seekBarChangeEnd(int seconds) override { view_.seekBarChangeEnd(seconds); }
    void restartReconnection() override { view_._tryReconnectTimer.start(); }
};

/// The picture-in-picture window of the playback area.
class MediaPipPlayer : public StreamPlayerOf<PipPlayer, media::PipView> {
public:
    explicit MediaPipPlayer(media::PipView& view) : StreamPlayerOf(view)
    {
        // The buttons are read once, here, so the view must already have them when it is wrapped.
        connect(view.btnSwitch(), &ui::Button::clicked, this, &PipPlayer::switchTapped);
        connect(view.btnFullscreen(), &ui::Button::clicked, this, &PipPlayer::fullscreenTapped);
        connect(view.btnClose(), &ui::Button::clicked, this, &PipPlayer::closeTapped);
    }

    // Reduces the volume to on or off: 0.3 becomes 1, while 0 and negative values become 0.
    void setVolume(double volume) override { view_.volume(volume > 0 ? 1 : 0); }
    void showMessage(const QString& text, bool button) override
    {
        // Text and button are set before the frame shows, so it does not open with the previous
        // message.
        view_.alertMessage()->text(text);
        view_.alertBtn()->show(button);
        view_.alertFrame()->show(true);
    }
    void hideMessage() override { view_.alertFrame()->show(false); }
};

/// The resolution panel, which reports the viewer's choice through its signals.
class MediaResolutionPanel : public ResolutionPanel {
public:
    explicit MediaResolutionPanel(component::Setting& setting) : setting_(setting)
    {
        connect(&setting, &component::Setting::changeResolution, this, &ResolutionPanel::resolutionChosen);
        connect(&setting, &component::Setting::autoResToggle, this, &ResolutionPanel::autoToggled);
    }

    void setResOption(const QList<std::shared_ptr<model::Res>>& items, int selectedIndex) override
    {
        // The items go in first, because the index counts within this new list.
        setting_.setResolutions(items);
        setting_.resOption()->selectedIndex(selectedIndex);
    }
    int selectedIndex() const override { return setting_.resOption()->selectedIndex(); }
    void setSelectedIndex(int index) override { setting_.resOption()->selectedIndex(index); }
    void setAuto(bool on) override { setting_.setAuto(on); }

private:
    component::Setting& setting_;
};

/// The advert ticker.
class MediaTicker : public Ticker {
public:
    explicit MediaTicker(component::Ads& ads) : ads_(ads)
    {
        connect(&ads, &component::Ads::clicked, this, &Ticker::tapped);
    }

    void onNewAds(const QString& text) override
    {
        if (text.isEmpty())
            ads_.stopAds();
        else
            ads_.onNewAds(text);
    }

private:
    component::Ads& ads_;
};

PlaybackParts::Maker& maker()
{
    static PlaybackParts::Maker bound;
    return bound;
}

/// The playback area's parts that stand in the view's places; the adapters end with the view.
PlaybackParts mediaParts(MainControllerView& view)
{
    // All four pointers start null, and without a layout they are returned that way.
    PlaybackParts parts;
    QQuickItem* layout = view.layout();
    if (!layout)
        return parts;
    // findChild matches both object name and class, so an item called "playerView" of another
    // class gives no player.
    if (auto* player = layout->findChild<media::PlayerView*>("playerView"))
        parts.mainPlayer = new MediaMainPlayer(*player);
    if (auto* pip = layout->findChild<media::PipView*>("pipView"))
        parts.pipComponent = new MediaPipPlayer(*pip);
    if (auto* setting = layout->findChild<component::Setting*>("settingComponent"))
        parts.settingComponent = new MediaResolutionPanel(*setting);
    if (auto* ads = layout->findChild<component::Ads*>("adsView"))
        parts.adsComponent = new MediaTicker(*ads);
    // The adapters are made without a parent, so ownership passes to the view here. The explicit
    // list type brings the four unrelated pointer types to QObject*.
    for (QObject* part : std::initializer_list<QObject*>{parts.mainPlayer, parts.pipComponent, parts.settingComponent,
                                                         parts.adsComponent})
        if (part)
            part->setParent(&view);
    return parts;
}

} // namespace

void PlaybackParts::bind(Maker maker)
{
    // The parameter hides the function of the same name, hence the qualifier.
    core::maker() = std::move(maker);
}

PlaybackParts PlaybackParts::make(MainControllerView& view)
{
    // A bound maker's result is returned as it is: parts it leaves null are not filled from the
    // layout.
    return maker() ? maker()(view) : mediaParts(view);
}

} // namespace core
