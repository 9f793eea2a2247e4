/*
 * Pins down the rules by which records are filled from JSON, copied, stored and watched for
 * changes. A record made from nothing keeps its unassigned state, one built from an object takes
 * defaults for absent keys, and a JSON null is kept apart from both. Values are converted by the
 * type of the field that receives them, and nested lists build records of their own. Later tests
 * cover values derived from other fields, separate copies and change signals.
 */
#include "Parsed.h"
#include "model/Apps.h"
#include "model/Content.h"
#include "model/Schedule.h"
#include "support/Testing.h"

#include <QSignalSpy>

using json::Value;

using recordtest::build;

TEST(Record, FromNothingAssignsNoField)
{
    const auto channel = model::make<model::Channel>();
    EXPECT_TRUE(channel->channel_id().isNull());
    EXPECT_EQ(channel->channel_type_id(), 0);
    // A channel has an empty list even here, while a category's list pointer is null, so the two
    // cannot be handled alike.
    EXPECT_TRUE(channel->scheduleList() && channel->scheduleList()->empty());

    const auto category = model::make<model::ChannelCategory>();
    EXPECT_EQ(category->show_tab_menu(), 0);
    EXPECT_EQ(category->channelList(), nullptr);

    EXPECT_TRUE(std::isnan(model::make<model::Program>()->price()));
    EXPECT_EQ(model::make<model::Res>()->bw_min(), 0);
}

TEST(Record, ConvertsEachValueByTheFieldsType)
{
    struct Case {
        const char* source;
        QString text;
        int integer;
        double real;
    };
    // Texts go into Channel.channel_id, integers into Channel.channel_type_id, reals into Program.price.
    const Case cases[] = {
        {R"({"v": 42})", "42", 42, 42},
        {R"({"v": -1})", "-1", -1, -1},
        {R"({"v": 2.5})", "2.5", 2, 2.5},
        {R"({"v": true})", "true", 1, 1},
        {R"({"v": " 2.9 "})", " 2.9 ", 2, 2.9},
        {R"({"v": "-2.9"})", "-2.9", -2, -2.9},
        {R"({"v": "letters"})", "letters", 0, std::nan("")},
        {R"({"v": ""})", "", 0, 0},
        {R"({"v": 4294967297})", "4294967297", 1, 4294967297.0},
        // Plain decimals, never an exponent: a price or an id reads as the server wrote its number.
        {R"({"v": 100000.0})", "100000", 100000, 100000},
        {R"({"v": 0.0001})", "0.0001", 0, 0.0001},
        {R"({"v": 1e300})", "1" + QString(300, '0'), 0, 1e300},
    };
    // Numbers are cut toward zero, so -2.9 gives -2, and spaces around a numeric text are ignored
    // for numbers but kept in the text. Letters give 0 as an integer and NaN as a real. 4294967297
    // is 2^32 + 1 and keeps its low 32 bits, which is 1, whereas 1e300 gives 0.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.source);
        // The value is taken out of "v" and written again under the key of each target field, so
        // one source passes through all three conversions. The temporary text lives until the end
        // of the full expression, long enough for build() to parse it.
        const Value value = (*json::parse(test.source))["v"];
        EXPECT_EQ(build<model::Channel>(Value{{"channel_id", value}}.dump().c_str())->channel_id(), test.text);
        EXPECT_EQ(build<model::Channel>(Value{{"channel_type_id", value}}.dump().c_str())->channel_type_id(),
                  test.integer);
        const double price = build<model::Program>(Value{{"price", value}}.dump().c_str())->price();
        // NaN is unequal to itself, so an ordinary comparison would fail even on the right answer.
        if (std::isnan(test.real))
            EXPECT_TRUE(std::isnan(price));
        else
            EXPECT_DOUBLE_EQ(price, test.real);
    }
}

TEST(Record, AbsentKeysTakeDefaultsAndNullsStayNull)
{
    const auto channel = build<model::Channel>(R"({"channel_name": null, "chat_lasttime": "x", "unknown": 1})");
    EXPECT_EQ(channel->channel_type_id(), 1);
    EXPECT_EQ(channel->channel_id(), "");
    EXPECT_FALSE(channel->channel_id().isNull());
    EXPECT_TRUE(channel->channel_name().isNull());
    // The field is filled from server_time, so a key with its own name is ignored and the default
    // remains.
    EXPECT_EQ(channel->chat_lasttime(), "");
    // Not every text defaults to "": an absent video_url stays null.
    EXPECT_TRUE(channel->video_url().isNull());
    EXPECT_EQ(build<model::Channel>(R"({"server_time": "12:00"})")->chat_lasttime(), "12:00");
    EXPECT_EQ(build<model::Res>("{}")->bw_min(), 100);
}

TEST(Record, ProgrammeWithoutAStatusIsPaidForWhenItHasAPrice)
{
    EXPECT_EQ(build<model::Program>(R"({"price": "12.5"})")->payment_status(), "Pay");
    // Only a price above zero asks for payment; zero, negative, unreadable and absent prices are
    // free.
    for (const char* free : {R"({"price": "0"})", R"({"price": -3})", R"({"price": "letters"})", "{}"})
        EXPECT_EQ(build<model::Program>(free)->payment_status(), "Free") << free;
    // A status that is given wins even when empty, although the price of 5 would otherwise mean
    // "Pay".
    EXPECT_EQ(build<model::Program>(R"({"price": 5, "payment_status": ""})")->payment_status(), "");
}

TEST(Record, AScheduleEntryShowsItsSpanAndARecordItsDateOrProgramme)
{
    EXPECT_EQ(build<model::Schedule>(R"({"start_time_text": "06:00", "end_time_text": "07:00"})")->timeSpan(),
              "06:00 – 07:00");
    // Without an end time the dash is left out as well.
    EXPECT_EQ(build<model::Schedule>(R"({"start_time_text": "06:00"})")->timeSpan(), "06:00");
    // The date takes precedence over the programme's name when both are given.
    EXPECT_EQ(build<model::Schedule>(R"({"schedule_date": "Mon 3", "program_name": "N"})")->label(), "Mon 3");
    EXPECT_EQ(build<model::Schedule>(R"({"program_name": "N"})")->label(), "N");
}

TEST(Record, BuildsNestedListsAndChildren)
{
    const auto content = build<model::Content>(R"({
        "res_list": [{"res_name": "low"}, null, 7],
        "crew_category_list": [{"category_name": "Cast", "crew_list": [{"crew_name": "A"}]}],
        "related_list": null,
        "trailer": null,
        "ulike": 3})");
    ASSERT_EQ(content->resList()->size(), 3);
    EXPECT_EQ(content->resList()->at(0)->res_name(), "low");
    EXPECT_TRUE(content->resList()->at(1)->res_name().isNull()); // a null element assigns nothing
    EXPECT_EQ(content->resList()->at(2)->bw_min(), 100);         // a non-object element takes the defaults
    EXPECT_EQ(content->crewCategoryList()->at(0)->crewList()->at(0)->crew_name(), "A");
    // A null list becomes an empty one, so it can be walked without a check.
    EXPECT_TRUE(content->relatedList()->empty());
    // A null trailer still creates a record with nothing assigned, while an absent key leaves the
    // pointer null. Having a trailer therefore does not mean having a title.
    ASSERT_TRUE(content->trailer());
    EXPECT_TRUE(content->trailer()->title().isNull());
    EXPECT_EQ(content->like(), 3);
    EXPECT_FALSE(build<model::Content>("{}")->trailer());

    const auto schedule = build<model::Schedule>(R"({"schedule_list": [{"schedule_list": [{"program_name": "N"}]}]})");
    EXPECT_EQ(schedule->scheduleList()->at(0)->scheduleList()->at(0)->program_name(), "N");
}

TEST(Record, CopiesAreSeparateAndStoredFormReadsBackByKey)
{
    const auto channel =
        build<model::Channel>(R"({"channel_id": "7", "server_time": "t", "schedule_list": [{"program_name": "P"}]})");
    const auto copy = model::copy(*channel);
    copy->channel_id("8");
    // Changes an entry inside the list: a copy that shared its entries would turn the original's
    // "P" into "Q" as well.
    copy->scheduleList()->at(0)->program_name("Q");
    EXPECT_EQ(channel->channel_id(), "7");
    EXPECT_EQ(channel->scheduleList()->at(0)->program_name(), "P");

    // Stored by field name, read back by key: the keyed field and the lists come back empty.
    const Value stored = channel->toJson();
    const auto reread = model::make<model::Channel>(&stored);
    EXPECT_EQ(reread->channel_id(), "7");
    // The "t" was stored as chat_lasttime, but reading looks for server_time and finds nothing.
    EXPECT_EQ(reread->chat_lasttime(), "");
    EXPECT_TRUE(reread->scheduleList()->empty());
}

TEST(Record, AnnouncesOnlyRealChanges)
{
    const auto channel = build<model::Channel>(R"({"channel_name": null})");
    // Connected after the record is built, so assignments made while building are not counted.
    QSignalSpy changes(channel.get(), &model::Channel::channel_nameChanged);
    // Going from null to "" is a change, although the two compare equal as QStrings. The repeated
    // "" is not one, and "News" is the second.
    channel->channel_name("");
    channel->channel_name("");
    channel->channel_name("News");
    EXPECT_EQ(changes.size(), 2);
}
