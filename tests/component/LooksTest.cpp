/*
 * Renders the controls over a decoded picture and saves one screenshot for each pair of window
 * size and language. The test looks up a stream, plays it until a frame exists, lays the bar, the
 * panel and the ticker over it, and then grabs the window. The code itself checks bounds and
 * target heights; the rest is judged from the saved picture.
 */
#include "component/Ads.h"
#include "component/PlayerControl.h"
#include "component/Setting.h"
#include "manager/LanguageManager.h"
#include "media/PlayerView.h"
#include "media/StreamItem.h"
#include "platform/ui/Translations.h"
#include "services/Config.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

#include <QCoreApplication>
#include <QDir>

namespace {

class Looks : public support::ServiceClientTest, public testing::WithParamInterface<std::pair<QSize, const char*>> {
protected:
    Looks() { services::Config::BASE_PATH = servers.contentHost() + "/api303/"; }
    ~Looks() override
    {
        // Done in the destructor because an ASSERT that fails returns from the test body at once,
        // and the language would otherwise stay set for later tests.
        ui::useLanguage("en_US");
        manager::LanguageManager::instance().setLocaleChain("en_US");
    }
};

/// Where the pictures go: ZELVO_SHOTS, or beside the test program, in the build of whoever runs it.
QString shotsFolder()
{
    const QString folder = qEnvironmentVariable("ZELVO_SHOTS", QCoreApplication::applicationDirPath() + "/shots");
    // mkpath also succeeds when the folder exists, so all runs can share it.
    QDir().mkpath(folder);
    return folder;
}

} // namespace

// The bar, the panel and the ticker over a playing picture, as the viewer sees them, saved for a look by eye.
TEST_P(Looks, TheBarPanelAndTickerOverAPlayingPicture)
{
    const auto [size, language] = GetParam();
    ui::useLanguage(language);
    manager::LanguageManager::instance().setLocaleChain(language);
    support::Stage stage(size);

    media::PlayerView player;
    stage.show(player);
    media::StreamItem lookup;
    lookup.channel = model::make<model::Channel>();
    lookup.channel->channel_id("106");
    lookup.channel->channel_type_id(2);
    // The spy is connected before the request, so an answer cannot slip past it.
    QSignalSpy found(&lookup, &media::StreamItem::getStreamCompleted);
    lookup.getStream();
    ASSERT_EVENTUALLY(!found.empty());
    player.channel(lookup.channel);
    player.playList(lookup.playList());
    player.resListIdx(2);
    // Set with |=, so a later event of another kind does not undo it.
    bool playing = false;
    QObject::connect(&player, &media::PlayerView::playerEvent,
                     [&](const media::PlayerEvent& event) { playing |= event.type == "playing" && event.code() == 5; });
    player.play();
    // The event alone does not prove that a picture is there; without the wait for a frame, the
    // grab could show an empty player.
    ASSERT_EVENTUALLY(playing && !player.mainPlayback()->frame().isNull());

    component::PlayerControl bar;
    stage.show(bar);
    bar.title("Arena One · Basketball: the semi-final, second half");
    bar.status("720p 2412Kbps " + manager::LanguageManager::instance().getTranslation("playing") + " 100");
    bar.resName("720p");
    bar.mode(2);
    bar.seekBar()->maximum(5400);
    bar.seekBar()->value(1925);
    // 1925 s reads "00:32.05" and 5400 s reads "01:30.00".
    bar.seekBarStart()->text(bar.seekBar()->formatFunction(1925));
    bar.seekBarEnd()->text(bar.seekBar()->formatFunction(5400));
    // The buttons are put by hand into the state of a playing video: pause takes the place of
    // play.
    bar.btnPlay()->show(false);
    bar.btnPause()->show(true);
    bar.btnFullscreen()->show(false);
    bar.btnVodDetail()->show(false);
    bar.btnSetting()->selected(true);

    component::Setting panel;
    stage.show(panel);
    panel.setResolutions(player.resList()->items());
    panel.resOption()->selectedIndex(player.resListIdx());
    panel.setY(40);
    // The panel fills what the 40 px ticker above and the bar below leave free.
    panel.setHeight(size.height() - 40 - bar.layout()->childItems().first()->height());

    component::Ads ads;
    ads.setParentItem(&stage.root());
    ads.setSize({qreal(size.width()), 40});
    ads.onNewAds(QString::fromUtf8("Tonight at nine: the final, live and in 720p — 今晚九点，决赛现场直播"));
    ads.moveNewsTicker()->progress(0.3); // a pass under way, not its start
    stage.settle();

    const QImage shot = stage.window().grabWindow();
    // Size and language are part of the name, as in players-1280x720-en_US.png, so the runs do not
    // overwrite each other.
    const QString name =
        QStringLiteral("%1/players-%2x%3-%4.png").arg(shotsFolder()).arg(size.width()).arg(size.height()).arg(language);
    ASSERT_TRUE(shot.save(name)) << name.toStdString();

    // Nothing of the bar leaves the window, and each target stays at 48 px or more.
    for (const char* part : {"btnPause", "btnStop", "btnChannel", "btnSetting", "btnContentDetail", "seekBar"}) {
        QQuickItem* item = stage.find(part);
        ASSERT_TRUE(item) << part;
        // Mapped to the scene, the box includes the offsets of all parents and can be compared
        // with the window's own rectangle.
        const QRectF box = item->mapRectToScene(item->boundingRect());
        EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(box)) << part;
        EXPECT_GE(box.height(), 48) << part;
    }
    player.stop();
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, Looks,
                         testing::Values(std::pair{QSize(1280, 720), "en_US"}, std::pair{QSize(1280, 720), "zh_CN"},
                                         std::pair{QSize(800, 480), "en_US"}, std::pair{QSize(800, 480), "zh_CN"}));
