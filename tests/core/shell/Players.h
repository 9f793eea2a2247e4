/*
 * Replaces the playback area's partners with objects that open no stream and run no timer. The
 * shared base keeps the channel, programme, playlist and indices it is given, derives the mode
 * from the channel, and answers play() at once with an event worked out from that state. The other
 * commands just leave a count or a last value in public fields for a test to read. A channel and a
 * playlist therefore have to be set before play() if it is to report success.
 */
#pragma once

#include "core/Playback.h"

// Players, a resolution panel and a ticker that do what the playback area's promise and record what they are told.
namespace shelltest {

// Base is the player interface to implement, core::MainPlayer or core::PipPlayer; it has to supply
// the playEvent signal and the virtual methods overridden here.
template <class Base>
class ScriptedPlayerBase : public Base {
public:
    void setChannel(std::shared_ptr<model::Channel> value) override
    {
        channel_ = std::move(value);
        // A null channel counts as type 1 and so gives mode 1.
        const int type = channel_ ? channel_->channel_type_id() : 1;
        // Type 4 gives mode 3, types 3, 5 and 6 give mode 2, and all others give mode 1; a type 5
        // channel, for example, plays in mode 2. The mode changes nowhere else.
        mode_ = type == 4 ? 3 : (type == 3 || type == 5 || type == 6) ? 2 : 1;
    }
    std::shared_ptr<model::Channel> channel() const override { return channel_; }
    void setProgram(std::shared_ptr<model::Program> value) override { program_ = std::move(value); }
    std::shared_ptr<model::Program> program() const override { return program_; }
    void setPlayList(core::Player::Playlist value) override { playList_ = std::move(value); }
    core::Player::Playlist playList() const override { return playList_; }
    // The index is stored without a check; getContent() does the bounding when it is read.
    void setPlayListIdx(int value) override { playListIdx_ = value; }
    int playListIdx() const override { return playListIdx_; }
    void setResListIdx(int value) override { resListIdx_ = value; }
    int resListIdx() const override { return resListIdx_; }
    QList<std::shared_ptr<model::Res>> resList() const override
    {
        // A missing item and an item without a list both give an empty list. Otherwise the list is
        // new but shares its Res objects with the item.
        const auto item = getContent();
        return item && item->resList()
                   ? QList<std::shared_ptr<model::Res>>(item->resList()->begin(), item->resList()->end())
                   : QList<std::shared_ptr<model::Res>>();
    }
    void setSeekTime(double value) override { seekTime_ = value; }
    double seekTime() const override { return seekTime_; }
    int mode() const override { return mode_; }
    std::shared_ptr<model::Content> getContent() const override
    {
        // An index outside the list gives null: with three items both -1 and 3 do, and with an
        // empty list so does 0.
        return playListIdx_ >= 0 && playListIdx_ < playList_.size() ? playList_[playListIdx_] : nullptr;
    }

    /// Reports "play" before it returns, as the players do.
    void play() override
    {
        // Counted before the outcome is known, so refused plays are included.
        ++plays;
        // The null test comes first because the later branches read the item. A length of 0 is
        // refused only in mode 2; in the other modes the item is reported as playing, without a
        // duration.
        const auto item = getContent();
        if (!item)
            emit this->playEvent({{"code", -1}, {"message", "No Playlist"}});
        else if (mode_ == 2 && item->video_duration() == 0)
            emit this->playEvent({{"code", -2}, {"message", "File Not Found"}});
        else if (mode_ == 2)
            emit this->playEvent({{"code", 1}, {"title", item->title()}, {"duration", item->video_duration()}});
        else
            emit this->playEvent({{"code", 1}, {"title", item->title()}});
    }
    // Only counts: the channel, playlist and indices stay as they were, and no event is sent.
    void stop() override { ++stops; }

    int plays = 0;
    int stops = 0;

protected:
    std::shared_ptr<model::Channel> channel_;
    std::shared_ptr<model::Program> program_;
    core::Player::Playlist playList_;
    int playListIdx_ = 0;
    int resListIdx_ = 0;
    double seekTime_ = 0;
    int mode_ = 1;
};

class ScriptedMainPlayer : public ScriptedPlayerBase<core::MainPlayer> {
public:
    void setIsAuto(bool on) override { isAuto = on; }
    // The order in the array is play, pause, stop.
    void setButtonFlags(bool play, bool pause, bool stop) override { flags = {play, pause, stop}; }
    void setSeekBarChangeStart(bool dragging) override { seekDragging = dragging; }
    void setStatusText(const QString& text) override { status = text; }
    void pause() override { ++pauses; }
    void playResume() override { ++resumes; }
    void playNext() override { ++nexts; }
    // Records the request but leaves resListIdx() unchanged until setResListIdx() is called.
    void changeResolution(int index) override { resolutionChanges.push_back(index); }
    // Writes the same field as setIsAuto(), so a test sees the latest of either call.
    void autoResToggle(bool on) override { isAuto = on; }
    void seekBarChangeEnd(int seconds) override { seekedTo = seconds; }
    void restartReconnection() override { ++reconnections; }

    bool isAuto = false;
    std::array<bool, 3> flags{};
    bool seekDragging = false;
    QString status;
    int pauses = 0;
    int resumes = 0;
    int nexts = 0;
    QList<int> resolutionChanges;
    // Starts at -1 so that a seek to second 0 can be told from no seek at all.
    int seekedTo = -1;
    int reconnections = 0;
};

class ScriptedPip : public ScriptedPlayerBase<core::PipPlayer> {
public:
    void setVolume(double level) override { volume = level; }
    void showMessage(const QString& text, bool button) override
    {
        message = text;
        messageButton = button;
        messageShown = true;
    }
    // The text and the button flag stay readable after hiding; only messageShown changes.
    void hideMessage() override { messageShown = false; }

    // Starts at full level, so that muting to 0 leaves a visible change.
    double volume = 1;
    QString message;
    bool messageButton = false;
    bool messageShown = false;
};

class ScriptedPanel : public core::ResolutionPanel {
public:
    void setResOption(const QList<std::shared_ptr<model::Res>>& items, int selected) override
    {
        // Only the number of entries is kept, not the entries.
        options = items.size();
        selectedIndex_ = selected;
    }
    int selectedIndex() const override { return selectedIndex_; }
    void setSelectedIndex(int index) override { selectedIndex_ = index; }
    void setAuto(bool on) override { isAuto = on; }

    qsizetype options = 0;
    // Stays -1 until a selection is given.
    int selectedIndex_ = -1;
    bool isAuto = false;
};

class ScriptedTicker : public core::Ticker {
public:
    void onNewAds(const QString& text) override { shown = text; }
    QString shown;
};

} // namespace shelltest
