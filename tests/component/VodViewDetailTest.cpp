#include "component/VodViewDetail.h"
#include "PanelTest.h"

using component::VodViewDetail;

namespace {

class VodViewDetailTest : public PanelTest {};

} // namespace

TEST_F(VodViewDetailTest, TheFactsUnderTheTitleLeaveOutWhatTheContentLacks)
{
    VodViewDetail page;
    place(page);
    QQuickItem* shown = stage.find("detailFacts");
    ASSERT_TRUE(shown);

    const struct {
        json::Value source;
        QString facts;
    } cases[] = {
        {{{"prod_year", "2019"}, {"video_duration", 6120}}, "2019  ·  1 h 42 min"},
        {{{"prod_year", "2019"}}, "2019"},
        {{{"video_duration", 2520}}, "42 min"},
        {json::Value::object(), ""},
    };
    for (const auto& [source, facts] : cases) {
        page.content(model::make<model::Content>(&source));
        stage.settle();
        EXPECT_EQ(page.facts(), facts);
        EXPECT_EQ(shown->property("text").toString(), facts);
    }

    // A reload that fills the same record again shows its new facts.
    const json::Value reloaded = {{"prod_year", "2021"}, {"video_duration", 60}};
    page.content()->fill(reloaded);
    EXPECT_EQ(page.facts(), "2021  ·  1 min");
}
