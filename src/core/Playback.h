#pragma once

#include "model/Channel.h"
#include "model/Content.h"
#include "model/Program.h"
#include "model/Res.h"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace core {

class MainControllerView;

/// What the main controller needs of a player: the fields it hands over and reads, the operations it calls and
/// the events it reacts to. Each event carries one payload whose `code` tells the case.
class Player : public QObject {
    Q_OBJECT
public:
    using Playlist = QList<std::shared_ptr<model::Content>>;

    /// Setting the channel sets the mode: 3 for type 4, 2 for types 3, 5 and 6, else 1.
    virtual void setChannel(std::shared_ptr<model::Channel> channel) = 0;
    virtual std::shared_ptr<model::Channel> channel() const = 0;
    virtual void setProgram(std::shared_ptr<model::Program> program) = 0;
    virtual std::shared_ptr<model::Program> program() const = 0;
    virtual void setPlayList(Playlist playList) = 0;
    virtual Playlist playList() const = 0;
    virtual void setPlayListIdx(int index) = 0;
    virtual int playListIdx() const = 0;
    virtual void setResListIdx(int index) = 0;
    virtual int resListIdx() const = 0;
    /// The current item's resolutions, lowest bit rate first.
    virtual QList<std::shared_ptr<model::Res>> resList() const = 0;
    virtual void setSeekTime(double seconds) = 0;
    virtual double seekTime() const = 0;
    virtual int mode() const = 0;
    /// The item at the playlist index, or null.
    virtual std::shared_ptr<model::Content> getContent() const = 0;

    virtual void play() = 0;
    virtual void stop() = 0;

signals:
    void playEvent(const QVariantMap& message);
};

/// The main player, with what only it has.
class MainPlayer : public Player {
    Q_OBJECT
public:
    virtual void setIsAuto(bool on) = 0;
    virtual void setButtonFlags(bool isBtnPlay, bool isBtnPause, bool isBtnStop) = 0;
    virtual void setSeekBarChangeStart(bool dragging) = 0;
    virtual void setStatusText(const QString& text) = 0;

    virtual void pause() = 0;
    virtual void playResume() = 0;
    /// The next item from its start; past the last it asks whether to replay.
    virtual void playNext() = 0;
    virtual void changeResolution(int index) = 0;
    virtual void autoResToggle(bool on) = 0;
    virtual void seekBarChangeEnd(int seconds) = 0;
    /// Starts the 10-second reconnection anew.
    virtual void restartReconnection() = 0;

signals:
    void playing(const QVariantMap& message);
    void metadata(const QVariantMap& message);
    void connclosed(const QVariantMap& message);
    void ChangeResolution();
};

/// The picture-in-picture window: a muted player with a message frame and three buttons.
class PipPlayer : public Player {
    Q_OBJECT
public:
    virtual void setVolume(double volume) = 0;
    /// The frame over the window, with or without its button.
    virtual void showMessage(const QString& text, bool button) = 0;
    virtual void hideMessage() = 0;

signals:
    void switchTapped();
    void fullscreenTapped();
    void closeTapped();
};

/// The resolution panel: the list the viewer picks from and the automatic switch.
class ResolutionPanel : public QObject {
    Q_OBJECT
public:
    virtual void setResOption(const QList<std::shared_ptr<model::Res>>& items, int selectedIndex) = 0;
    /// -1 while nothing is selected.
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
    virtual void setAuto(bool on) = 0;

signals:
    void resolutionChosen(int index);
    void autoToggled(bool on);
};

/// The advert ticker over the video.
class Ticker : public QObject {
    Q_OBJECT
public:
    /// A text starts the scroll; the empty text stops and clears it.
    virtual void onNewAds(const QString& text) = 0;

signals:
    void tapped();
};

/// The playback parts of one main view, made by the playback area of the client. Until it is bound, the view
/// has none and the controller's hand-overs to them do nothing.
struct PlaybackParts {
    MainPlayer* mainPlayer = nullptr;
    PipPlayer* pipComponent = nullptr;
    ResolutionPanel* settingComponent = nullptr;
    Ticker* adsComponent = nullptr;

    using Maker = std::function<PlaybackParts(MainControllerView& view)>;
    static void bind(Maker maker);
    static PlaybackParts make(MainControllerView& view);
};

} // namespace core
