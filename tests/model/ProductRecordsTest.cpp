/*
 * Checks the defaults, conversions and source keys of product, comment and advertisement records.
 */
#include "Parsed.h"
#include "model/Ads.h"
#include "model/Comment.h"
#include "model/Product.h"
#include "support/Testing.h"

using recordtest::build;

TEST(ProductRecords, DefaultsAndConversions)
{
    const auto product = build<model::Product>(R"({"video_duration": 12.5, "countlike": "41", "content_id": 7})");
    EXPECT_EQ(product->is_liked(), "0");
    EXPECT_EQ(product->price(), "");
    EXPECT_FALSE(product->price().isNull());
    EXPECT_DOUBLE_EQ(product->video_duration(), 12.5);
    EXPECT_EQ(product->countlike(), 41);
    EXPECT_EQ(product->content_id(), "7");
    // A zero price is a given value and becomes "0", not the empty default.
    EXPECT_EQ(build<model::Product>(R"({"price": 0})")->price(), "0");

    const auto empty = model::make<model::Product>();
    EXPECT_TRUE(empty->is_liked().isNull());
    // Without a source a real number is NaN, which equals nothing, itself included, so it needs
    // isnan.
    EXPECT_TRUE(std::isnan(empty->video_duration()));
}

TEST(ProductRecords, CommentAuthorComesFromCustomerName)
{
    EXPECT_EQ(build<model::Comment>(R"({"customer_name": "Mira"})")->display_name(), "Mira");
    // The author is read from customer_name only; a key with the field's own name is ignored.
    EXPECT_EQ(build<model::Comment>(R"({"display_name": "Mira"})")->display_name(), "");
    EXPECT_TRUE(model::make<model::Comment>()->display_name().isNull());

    const auto ads = build<model::Ads>(R"({"duration": "30", "message": "Tonight at nine"})");
    EXPECT_EQ(ads->duration(), 30);
    EXPECT_EQ(ads->message(), "Tonight at nine");
    EXPECT_EQ(ads->ads_title(), "");
}
