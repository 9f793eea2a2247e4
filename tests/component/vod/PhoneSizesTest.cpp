// Every screen of the catalogue on a phone held upright or on a small one held across: each named control on show
// lies whole inside the window, in both languages, and a turn of the phone while a screen is open re-lays it.
#include "CatalogueStage.h"
#include "component/BuyDialog.h"
#include "component/CommentDialog.h"
#include "component/SNVideoList.h"
#include "component/VideoListExt.h"
#include "component/VodView.h"
#include "platform/ui/Translations.h"
#include "services/ProductServices.h"
#include "services/VodServices.h"
#include "support/Placement.h"

namespace {

// One run of the suite: the size the stage's window opens with and the language the screens are
// shown in.
struct Phone {
    QSize size;
    const char* language;
};

class PhoneSizes : public vodtest::CatalogueTest, public testing::WithParamInterface<Phone> {
protected:
    // The base is built first, so the stage exists before the language is set. The screens are
    // made later, in the test bodies, and so come up in the chosen language.
    PhoneSizes() : CatalogueTest(GetParam().size) { ui::useLanguage(GetParam().language); }
    // The language is set through a free function and not held by the fixture, so it would carry
    // over into the next test of the process if it were not put back.
    ~PhoneSizes() override { ui::useLanguage("en_US"); }

    /// What a viewer cannot fully see, once what is on its way has arrived; empty when all is in view.
    std::string misplaced()
    {
        for (int frame = 0; frame < 3; ++frame)
            stage.settle();
        // Joining an empty list gives an empty string, which is what the tests compare with.
        // Otherwise the entries appear in the failure message, parted by semicolons.
        return support::misplacedControls(stage.window()).join("; ").toStdString();
    }

    /// The same after a turn of the phone: upright becomes across and back.
    std::string misplacedAfterATurn()
    {
        // The main view fills the window and what it holds fills the main view, as in the client.
        const auto turn = [this](QSize size) {
            stage.window().resize(size);
            main.setSize(size);
            for (QQuickItem* held : main.childItems())
                held->setSize(size);
        };
        // transposed() swaps width and height, so 480 by 800 becomes 800 by 480. The second turn
        // goes back to the first size, so a caller can carry on with the screen as it was.
        turn(GetParam().size.transposed());
        std::string found = misplaced();
        turn(GetParam().size);
        // Both findings are put together, so a control out of place in either position makes the
        // result non-empty.
        return found + misplaced();
    }
};

// GoogleTest accepts letters, digits and underscores in these names and needs them unique. The 480
// by 800 window comes twice, so the language has to be part of the name: "480x800_en_US" and
// "480x800_zh_CN".
std::string phoneName(const testing::TestParamInfo<Phone>& phone)
{
    return std::to_string(phone.param.size.width()) + "x" + std::to_string(phone.param.size.height()) + "_" +
           phone.param.language;
}

TEST_P(PhoneSizes, TheCatalogueInEachOfItsStates)
{
    component::VodView browser;
    show(browser);
    auto& vod = services::VodServices::getInstance();
    // Without this wait the check could pass on a grid that has no tiles yet.
    ASSERT_EVENTUALLY(vod.contentList()->size() >= 24);
    EXPECT_EQ(misplaced(), "") << "the grid";

    logIn();
    browser.btnMenu()->click();
    browser.btnSearch()->click();
    ASSERT_EVENTUALLY(!vod.channelCategoryList()->empty());
    browser.chooseCategory(0);
    EXPECT_EQ(misplaced(), "") << "the menu and the search field open, logged in";
    browser.btnMenu()->click();

    browser.searchContentVodByGenre("1");
    ASSERT_EVENTUALLY(!browser.searchProcessing());
    EXPECT_EQ(misplaced(), "") << "the search results";

    browser.openContent(2);
    auto* detail = browser.vodDetailComponent();
    ASSERT_EVENTUALLY(detail->content() && detail->currentState() == "default");
    EXPECT_EQ(misplaced(), "") << "a content's page";
    detail->btnMorePhotos()->click();
    EXPECT_EQ(misplaced(), "") << "its photos";
    EXPECT_EQ(misplacedAfterATurn(), "") << "its photos, turned";
    detail->btnBack()->click();

    auto channel = std::make_shared<model::Content>();
    channel->content_type("channel");
    channel->content_id(QString::fromStdString(servers.library().vodChannels().at(0)["channel_id"]));
    browser.vodDetail(channel);
    ASSERT_EVENTUALLY(browser.channelDetailComponent()->currentState() == "default");
    EXPECT_EQ(misplaced(), "") << "a channel's page";
    EXPECT_EQ(misplacedAfterATurn(), "") << "a channel's page, turned";
}

TEST_P(PhoneSizes, TheProductVideoListAndAVideosDetail)
{
    main.setCurrentState("videoListState");
    component::VideoListExt list;
    show(list);
    list.getProductList({{"menu_id", ""}, {"title", "Short films"}});
    ASSERT_EVENTUALLY(!services::ProductServices::getInstance().productList()->empty());
    EXPECT_EQ(misplaced(), "") << "the strip";
    list.productList()->select(1);
    ASSERT_EVENTUALLY(!list.commentMessage()->visible());
    EXPECT_EQ(misplaced(), "") << "a video's detail";
    EXPECT_EQ(misplacedAfterATurn(), "") << "a video's detail, turned";
}

TEST_P(PhoneSizes, ThePartnerVideoList)
{
    main.setCurrentState("snVideoListState");
    component::SNVideoList list;
    show(list);
    list.programVodCategoryList()->select(1);
    ASSERT_EVENTUALLY(!list.vodList().empty());
    list.programVodList()->select(0);
    EXPECT_EQ(misplaced(), "") << "a video chosen";
    EXPECT_EQ(misplacedAfterATurn(), "") << "turned";
}

TEST_P(PhoneSizes, ThePurchaseAndTheCommentDialogs)
{
    logIn();
    auto content = std::make_shared<model::Content>();
    content->title("The Lighthouse Keeper's Daughter");
    content->price(3.99);
    component::BuyDialog purchase(&main);
    purchase.open(&main);
    purchase.content(content);
    // The text is set directly, without a refused attempt, so that the dialog is measured with the
    // message in it.
    purchase.alert()->text("That password is not right. Please try again.");
    EXPECT_EQ(misplaced(), "") << "the purchase";
    EXPECT_EQ(misplacedAfterATurn(), "") << "the purchase, turned";
    // The check looks at the whole window, so the purchase is closed before the next dialog is
    // measured.
    purchase.close(false);

    component::CommentDialog comment(&main);
    comment.open(&main);
    comment.comment()->text("Watched it twice this weekend.");
    EXPECT_EQ(misplaced(), "") << "the comment dialog";
}

// Four tests by four phones make sixteen runs.
INSTANTIATE_TEST_SUITE_P(Phones, PhoneSizes,
                         testing::Values(Phone{{720, 1280}, "en_US"}, Phone{{480, 800}, "en_US"},
                                         Phone{{480, 800}, "zh_CN"}, Phone{{800, 480}, "zh_CN"}),
                         phoneName);

} // namespace
