#include "CatalogueStage.h"
#include "component/VideoListExt.h"
#include "component/VodChannelViewDetail.h"
#include "services/ProductServices.h"
#include "support/ManualClock.h"
#include "support/sound/SoundDevices.h"

namespace {

// The main view of these tests has no click, so what is heard is the screen's own.
class CatalogueClick : public vodtest::CatalogueTest {
protected:
    CatalogueClick()
    {
        for (QQuickItem* screen : screens)
            show(*screen);
    }

    /// Shows `screen` alone, taps its control of that name and tells how many clicks were heard.
    int clicksOf(QQuickItem& screen, const char* control)
    {
        for (QQuickItem* other : screens)
            other->setVisible(other == &screen);
        stage.settle();
        QQuickItem* look = support::Stage::find(control, screen);
        if (!look) {
            ADD_FAILURE() << "no " << control;
            return -1;
        }
        const int before = devices.opened();
        stage.tap(look);
        return devices.opened() - before;
    }

    support::ManualClock clock; // before the screens, whose timers run on it
    support::SoundDevices devices;
    component::VodChannelViewDetail channel;
    component::VideoListExt list;
    QList<QQuickItem*> screens{&channel, &list};
};

} // namespace

TEST_F(CatalogueClick, TilesAndAChannelPageClickWhateverTheSetting)
{
    list.getProductList({{"title", "Short films"}});
    ASSERT_EVENTUALLY(services::ProductServices::getInstance().productList()->size() > 1);
    const auto all = [this] {
        return QList<int>{clicksOf(channel, "btnFacebook"), clicksOf(list, "product0"), clicksOf(list, "product1")};
    };
    EXPECT_EQ(all(), QList<int>({1, 1, 1}));
    EXPECT_DOUBLE_EQ(devices.lastVolume(), 0.1);

    core::UserActivity::getInstance().saveAudioClickPref(false);
    EXPECT_EQ(all(), QList<int>({1, 1, 1}));
    EXPECT_DOUBLE_EQ(devices.lastVolume(), 0.1);
    EXPECT_EQ(list.currentState(), "videoDetail") << "the tile was chosen";
}
