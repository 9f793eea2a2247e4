/*
 * Feeds deeply nested and wrongly typed JSON to the decoder and the records. nested() writes a
 * text of known depth, make() builds records from it, and depthOf() counts the levels that
 * arrived.
 */
#include "model/Apps.h"
#include "model/Content.h"
#include "model/Product.h"
#include "support/Testing.h"

namespace {

/// `depth` levels of `key`, each an array holding one object: the deepest that an answer may nest.
QByteArray nested(const char* key, int depth)
{
    // A depth of 1 gives {"title":"level","key":[{}]}. Each level opens an object and an array, so
    // depth d nests 2d + 1 containers.
    QByteArray text;
    for (int i = 0; i < depth; ++i)
        text += QByteArray("{\"title\":\"level\",\"") + key + "\":[";
    text += "{}";
    for (int i = 0; i < depth; ++i)
        text += "]}";
    return text;
}

template <class T, class Step>
int depthOf(const std::shared_ptr<T>& record, Step step)
{
    // Follows the first element down and stops at a null or empty list, so the innermost {} adds
    // nothing.
    int depth = 0;
    for (auto* list = step(*record); list && !list->empty(); list = step(*list->at(0)))
        ++depth;
    return depth;
}

} // namespace

TEST(HostileAnswers, NestingUpToTheDecodersLimitBuildsWhole)
{
    const int depth = json::MaxDepth / 2 - 1;
    const auto menu = json::parse(nested("sub_menu_list", depth));
    ASSERT_TRUE(menu);
    EXPECT_EQ(depthOf(model::make<model::Menu>(&*menu), [](const model::Menu& m) { return m.subMenuList(); }), depth);
    const auto schedule = json::parse(nested("schedule_list", depth));
    EXPECT_EQ(
        depthOf(model::make<model::Schedule>(&*schedule), [](const model::Schedule& s) { return s.scheduleList(); }),
        depth);
    // This depth needs about twice the allowed nesting, so parsing itself must refuse it.
    EXPECT_FALSE(json::parse(nested("sub_category_list", json::MaxDepth)));
}

TEST(HostileAnswers, ValuesThatAreNoObjectsGiveDefaults)
{
    for (const char* text : {"[1, 2]", "\"text\"", "12", "true", "null"}) {
        SCOPED_TRACE(text);
        const auto value = json::parse(text);
        ASSERT_TRUE(value);
        const auto content = model::make<model::Content>(&*value);
        EXPECT_EQ(content->title(), "");
        EXPECT_TRUE(content->resList() && content->resList()->empty());
        EXPECT_FALSE(content->trailer());
        // "0" and 18 show that defaults were applied; the title check alone would also pass for a
        // null text.
        EXPECT_EQ(model::make<model::Product>(&*value)->is_liked(), "0");
        EXPECT_EQ(model::make<model::Apps>(&*value)->font_size(), 18);
    }
}
