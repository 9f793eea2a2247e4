#include "services/VodServices.h"
#include "core/UserActivity.h"
#include "services/Config.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

using services::VodServices;

namespace {

// The helpers cover the steps that tests share: obtaining a service with its menu loaded,
// scripting an answer, logging in and loading a detail.
class VodServicesTest : public support::ServiceClientTest {
protected:
    /// The service, once the category request of its creation has been answered.
    VodServices& vod()
    {
        // The first call creates the service and so sends the menu request. Tests that expect an
        // empty menu call getInstance() themselves, as the wait below would fail for them.
        auto& service = VodServices::getInstance();
        EXPECT_TRUE(support::eventually([&] { return !service.channelCategoryList()->empty(); }));
        return service;
    }

    // Scripts the body for one path under /api303/vod/. It stays in force for later requests until
    // setFault is called for that path again; an empty fault brings the normal answers back.
    void answerWith(const QString& path, const char* body)
    {
        servers.http().setFault("/api303/vod/" + path, {demo::Fault::Wrong, {}, body});
    }

    void logIn()
    {
        auto customer = model::make<model::Customer>();
        customer->customer_id("c-17");
        core::UserActivity::getInstance().saveCustomer(customer.get());
    }

    // Loads a title and returns the record the service now holds. The spy is new in each call, so
    // the count of one refers to this load alone, however many came before.
    std::shared_ptr<model::Content> detail(const char* contentId)
    {
        auto& service = vod();
        QSignalSpy completed(&service, &VodServices::HTTPContentDetailCompleted);
        service.getVodContentDetail({{"channel_id", ""}, {"content_id", contentId}});
        EXPECT_TRUE(support::eventually([&] { return completed.size() == 1; }));
        return service.content();
    }
};

} // namespace

TEST_F(VodServicesTest, CreationAsksForTheCategoryMenuOnce)
{
    // The menu has arrived by now, so the counts below start from a settled state with one request
    // sent.
    auto& service = vod();
    // The stand-in keeps one category out of the menu.
    EXPECT_EQ(service.channelCategoryList()->size(), 5);
    EXPECT_EQ(service.channelCategoryList()->at(0)->channelList()->at(0)->channel_id(), "301");
    const auto sent = servers.http().received();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.at(0).path.endsWith("vod/channel_category_list"));
    EXPECT_EQ(sent.at(0).fields.size(), 6); // the common parameters alone, before any start answer

    // With the menu filled, a second call sends nothing and does not even signal processing.
    QSignalSpy processing(&service, &VodServices::HTTPProcessing);
    service.getChannelCategoryList();
    support::processEvents();
    EXPECT_EQ(servers.http().received().size(), 1);
    EXPECT_EQ(processing.size(), 0);
}

TEST_F(VodServicesTest, MenuOfHiddenCategoriesStaysEmptyAndIsAskedForAgain)
{
    // The flag hides a category both as the number 0 and as the text "0", so neither entry reaches
    // the list.
    answerWith("channel_category_list", R"({"channel_category_list": [{"show_dd_menu": 0}, {"show_dd_menu": "0"}]})");
    // Taken directly, because vod() waits for a menu that is not empty, which this answer never
    // gives.
    auto& service = VodServices::getInstance();
    QSignalSpy completed(&service, &VodServices::HTTPCompleted);
    ASSERT_EVENTUALLY(servers.http().receivedAt("channel_category_list").size() == 1);
    // A request in flight does not stop another one.
    service.getChannelCategoryList();
    // Both answers signal completion although the list stays empty: one for the creation's request
    // and one for the explicit call.
    ASSERT_EVENTUALLY(completed.size() == 2);
    EXPECT_TRUE(service.channelCategoryList()->empty());
    EXPECT_EQ(servers.http().receivedAt("channel_category_list").size(), 2);
}

TEST_F(VodServicesTest, GridPagesReplaceOrAppend)
{
    auto& service = vod();
    QSignalSpy completed(&service, &VodServices::HTTPContentListCompleted);
    // Takes the count before sending and waits for exactly one more, so pages load one after
    // another. Returning the list lets the callers compare its identity as well as its size.
    const auto page = [&](util::Params params) {
        const auto count = completed.size();
        service.getContentVodList(std::move(params));
        EXPECT_TRUE(support::eventually([&] { return completed.size() == count + 1; }));
        return service.contentList();
    };
    const auto first = page({{"page", "0"}, {"limit", "24"}, {"channel_category_id", "1"}, {"channel_id", ""}});
    EXPECT_EQ(first->size(), 24);
    ASSERT_TRUE(service.filter());
    // The limit went out as text and is a number in the filter, while the category id is still
    // text.
    EXPECT_EQ((*service.filter())["limit"], 24);
    EXPECT_EQ((*service.filter())["channel_category_id"], "1");

    // A page other than 0 appends to the same list object: 24 + 24 = 48.
    EXPECT_EQ(page({{"page", "24"}, {"limit", "24"}, {"channel_category_id", "1"}}), first);
    EXPECT_EQ(first->size(), 48);
    // A request without a page appends too: 48 + 5 = 53.
    EXPECT_EQ(page({{"limit", "5"}}), first);
    EXPECT_EQ(first->size(), 53);
    // Spaces around the page are ignored, so " 0 " counts as the first page and starts a new list
    // with 3 entries.
    const auto fresh = page({{"page", " 0 "}, {"limit", "3"}});
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->size(), 3);
    EXPECT_EQ(first->size(), 53); // a holder of the old list keeps it

    // Asked for without a filter: the request goes, its answer changes nothing.
    QSignalSpy processing(&service, &VodServices::HTTPProcessing);
    service.getContentVodList(std::nullopt);
    EXPECT_EQ(processing.size(), 1);
    // Four pages and this request make five. Waiting for its arrival is the only option, as no
    // completion signal will follow.
    ASSERT_EVENTUALLY(servers.http().receivedAt("content_vod_list").size() == 5);
    support::processEvents();
    // Still the four completions of the pages above, and the list is the one the last page
    // created.
    EXPECT_EQ(completed.size(), 4);
    EXPECT_EQ(service.contentList(), fresh);
}

TEST_F(VodServicesTest, SearchReplacesItsResultsWhateverThePage)
{
    auto& service = vod();
    QSignalSpy completed(&service, &VodServices::HTTPCompleted);
    // Page 24 would append in the grid; a search puts its answer in a new list.
    service.searchContentVodList({{"page", "24"}, {"limit", "24"}, {"genre_id", "4"}});
    ASSERT_EVENTUALLY(completed.size() == 1);
    const auto documentaries = service.searchResultList();
    ASSERT_FALSE(documentaries->empty());
    EXPECT_EQ((*service.filter())["genre_id"], "4");

    service.searchContentVodList({{"page", "24"}, {"limit", "24"}, {"search_key", "no title has this"}});
    ASSERT_EVENTUALLY(completed.size() == 2);
    // Even a search that finds nothing replaces the list, so the earlier results do not remain on
    // show.
    EXPECT_NE(service.searchResultList(), documentaries);
    EXPECT_TRUE(service.searchResultList()->empty());
    EXPECT_EQ((*service.filter())["search_key"], "no title has this");

    // This answer carries no filter, which clears the one left by the search before it.
    answerWith("content_vod_list", R"({"content_list": []})");
    service.searchContentVodList({});
    ASSERT_EVENTUALLY(completed.size() == 3);
    EXPECT_FALSE(service.filter());
}

TEST_F(VodServicesTest, ChannelDetailComesFromItsFixedAddress)
{
    services::Config::SUBSCRIPTION_SERVER = "http://127.0.0.1:1/elsewhere/";
    auto& service = vod();
    QSignalSpy completed(&service, &VodServices::HTTPChannelDetailCompleted);
    QSignalSpy changed(&service, &VodServices::channelChanged);
    service.getVodChannelDetail({{"channel_id", "101"}});
    ASSERT_EVENTUALLY(completed.size() == 1);
    EXPECT_EQ(servers.http().receivedAt("/api106/vod/channel_detail").size(), 1);
    EXPECT_EQ(changed.size(), 1);
    const auto& channel = service.channel();
    EXPECT_EQ(channel->channel_name(), "Harbour News 24");
    EXPECT_TRUE(channel->thumbnail().startsWith(servers.contentHost() + "/media/thumbnail?id="));
    ASSERT_EQ(channel->scheduleList()->size(), 3);
    // The lists are nested: the outer one has three entries, and each entry has a scheduleList of
    // its own.
    EXPECT_GT(channel->scheduleList()->at(0)->scheduleList()->size(), 5);
}

TEST_F(VodServicesTest, LikeAndCommentReachTheSharedContent)
{
    logIn();
    // Keeps the service's own record, so the counts below can be seen changing in place without
    // another detail request.
    const auto content = detail("c1003");
    ASSERT_TRUE(content && content->title() == "Lantern of Varnhollow");
    ASSERT_FALSE(content->relatedList()->empty());
    ASSERT_TRUE(content->trailer());
    auto& service = vod();
    QSignalSpy completed(&service, &VodServices::HTTPCompleted);

    const int likes = content->like();
    // The signal count grows with each accepted request, so each wait in this test expects one
    // more than the last.
    service.vodLike({{"content_id", "c1003"}, {"customer_id", "c-17"}, {"like", "1"}});
    ASSERT_EVENTUALLY(completed.size() == 1);
    EXPECT_EQ(content->like(), likes + 1);
    EXPECT_EQ(service.rcode(), 1);

    const int comments = content->comment();
    // No customer_id is passed here; the service adds that of the logged-in customer, as the
    // received fields show.
    service.vodComment({{"content_id", "c1003"}, {"comment", "The lighthouse scene!"}});
    ASSERT_EVENTUALLY(completed.size() == 2);
    EXPECT_EQ(content->comment(), comments + 1);
    EXPECT_EQ(servers.http().receivedAt("content_comment").at(0).fields.value("customer_id"), "c-17");

    service.getCommentList({{"page", "1"}, {"limit", "4"}, {"content_id", "c1003"}});
    ASSERT_EVENTUALLY(completed.size() == 3);
    ASSERT_FALSE(service.commentList()->empty());
    // The comment just sent stands first in the list.
    EXPECT_EQ(service.commentList()->at(0)->comment_text(), "The lighthouse scene!");
    EXPECT_EQ(service.commentList()->at(0)->display_name(), "Viewer c-17");
}

TEST_F(VodServicesTest, RefusedLikeOrCommentChangesNoCount)
{
    // Loading a detail needs no login, so there is a record whose counts could change.
    const auto content = detail("c1003");
    auto& service = vod();
    QSignalSpy completed(&service, &VodServices::HTTPCompleted);
    QSignalSpy refused(&service, &VodServices::HTTPRefused);
    const int likes = content->like();
    const int comments = content->comment();

    // Nobody is logged in, so the stand-in refuses.
    service.vodLike({{"content_id", "c1003"}, {"like", "1"}});
    ASSERT_EVENTUALLY(refused.size() == 1);
    EXPECT_EQ(service.message(), "Please log in to rate this title");
    service.vodComment({{"content_id", "c1003"}, {"comment", "hello"}});
    ASSERT_EVENTUALLY(refused.size() == 2);
    // A refusal is signalled by HTTPRefused alone and not followed by HTTPCompleted.
    EXPECT_EQ(completed.size(), 0);
    EXPECT_EQ(content->like(), likes);
    EXPECT_EQ(content->comment(), comments);
    EXPECT_EQ(service.rcode(), 0);
    EXPECT_EQ(service.message(), "Please log in to comment");

    // One scripted answer, whether it counts as a refusal, and the like count the record must show
    // afterwards.
    struct Case {
        const char* answer;
        bool refusal;
        int like;
    };
    // A code that reads as zero is a refusal, whether text or number; a text such as "OK" is not.
    // A count too large for 32 bits keeps its low 32 bits: 99999999999 - 23 × 4294967296 =
    // 1215752191.
    const Case cases[] = {
        {R"({"rcode": "0", "ulike": 5})", true, likes},
        {R"({"rcode": 0.0, "ulike": 5})", true, likes},
        {R"({"rcode": 1, "ulike": 5})", false, 5},
        {R"({"unlike": 2})", false, 0}, // no code is no refusal; a missing count reads 0
        {R"({"rcode": "OK", "ulike": 99999999999})", false, 1215752191},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer);
        // Puts the starting count back, as an accepted case leaves its own behind and a refusal
        // must be seen to keep the original.
        content->like(likes);
        answerWith("content_like", test.answer);
        const auto refusedBefore = refused.size();
        // Either signal ends the wait, so a wrong outcome shows up in the checks below and not as
        // a timeout.
        const auto before = refused.size() + completed.size();
        service.vodLike({{"content_id", "c1003"}, {"like", "1"}});
        ASSERT_EVENTUALLY(refused.size() + completed.size() == before + 1);
        EXPECT_EQ(refused.size() - refusedBefore, test.refusal ? 1 : 0);
        EXPECT_EQ(content->like(), test.like);
    }
}

TEST_F(VodServicesTest, LikeAnswersWithoutTheirContentAreDropped)
{
    auto& service = vod();
    QSignalSpy completed(&service, &VodServices::HTTPCompleted);
    // Sent before this test has loaded any detail, so the answer has no record to go to.
    service.vodLike({{"content_id", "c1003"}, {"like", "1"}});
    ASSERT_EVENTUALLY(servers.http().receivedAt("content_like").size() == 1);

    // The detail moved on to another title before the answer came.
    const auto shown = detail("c1004");
    // A count that can be recognised: if the answer for c1003 were applied to the title on show,
    // its likes would read 4321.
    answerWith("content_like", R"({"rcode": 1, "ulike": 4321})");
    service.vodLike({{"content_id", "c1003"}, {"like", "1"}});
    ASSERT_EVENTUALLY(servers.http().receivedAt("content_like").size() == 2);
    support::processEvents();
    QSignalSpy refresh(&service, &VodServices::HTTPContentDetailCompleted);
    // One more round trip gives a like answer time to arrive before the checks. Its completion has
    // a signal of its own, so it does not add to the spy on HTTPCompleted.
    service.getVodContentDetail({{"content_id", "c1004"}});
    ASSERT_EVENTUALLY(refresh.size() == 1);
    EXPECT_EQ(completed.size(), 0);
    EXPECT_NE(shown->like(), 4321);
}

TEST_F(VodServicesTest, TwoPagesEachGetTheirOwnAnswers)
{
    logIn();
    auto& service = vod();
    // Gives each title a different newest comment, so the text at the top of a list tells which
    // title it belongs to.
    for (const char* content : {"c1001", "c1002"})
        service.vodComment({{"content_id", content}, {"comment", QString("On %1").arg(content)}});
    ASSERT_EVENTUALLY(servers.http().receivedAt("content_comment").size() == 2);
    support::processEvents();

    // Each comment list is signalled under its own request, in whatever order the answers come.
    QMap<quint64, QString> heard;
    // Runs while an answer is being signalled: answering() then gives the number that
    // getCommentList returned for that request, and commentList() holds its comments.
    QObject::connect(&service, &VodServices::HTTPCompleted, &service, [&] {
        if (const auto top = service.commentList()->at(0))
            heard.insert(service.answering(), top->comment_text());
    });
    const QString path = "/api303/vod/content_comment_list";
    // The first answer is held for 400 ms and the second for 100 ms, so the second comes first.
    // The first request must have reached the server before the delay is changed.
    servers.http().setFault(path, {demo::Fault::Late, 400ms, {}});
    const quint64 first = service.getCommentList({{"content_id", "c1001"}});
    ASSERT_EVENTUALLY(servers.http().receivedAt("content_comment_list").size() == 1);
    servers.http().setFault(path, {demo::Fault::Late, 100ms, {}});
    const quint64 second = service.getCommentList({{"content_id", "c1002"}});
    ASSERT_EVENTUALLY(heard.size() == 2);
    EXPECT_EQ(heard.value(first), "On c1001");
    EXPECT_EQ(heard.value(second), "On c1002");

    // A comment counts on the record of the page that sent it, though another page has loaded since.
    const auto catalogues = detail("c1003");
    const auto panels = detail("c1004");
    // Two loads give two records; the first stays valid for its holder after the service has moved
    // on.
    ASSERT_NE(catalogues, panels);
    const int before = catalogues->comment();
    QSignalSpy completed(&service, &VodServices::HTTPCompleted);
    // The second argument names the record to update. Without it the answer would concern the
    // service's current content, which is now c1004.
    service.vodComment({{"content_id", "c1003"}, {"comment", "Still mine"}}, catalogues);
    service.vodLike({{"content_id", "c1003"}, {"like", "1"}}, catalogues);
    ASSERT_EVENTUALLY(completed.size() == 2);
    EXPECT_EQ(catalogues->comment(), before + 1);
    EXPECT_GT(catalogues->like(), 0);
    EXPECT_EQ(service.content(), panels);
}

TEST_F(VodServicesTest, WrongTypesAndHugeNumbersInAnAnswer)
{
    // Most fields here have a type other than the expected one. The answer as a whole is still
    // applied, each field being converted or left empty on its own.
    answerWith("content_detail", R"({"content_id": 12, "title": {"a": [1]}, "video_duration": 1e300,
        "ulike": "99999999999", "unlike": -4294967297, "res_list": "none", "price": "abc",
        "genre_list": [null, 5, {"genre_id": true}], "trailer": 7, "crew_category_list": {"crew_list": []},
        "related_list": [{"related_list": [{"title": "deep"}]}]})");
    const auto content = detail("anything");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->content_id(), "12");
    // An object where text is expected becomes its compact JSON text.
    EXPECT_EQ(content->title(), R"({"a":[1]})");
    // 1e300 is beyond the integer range and reads as 0, whereas whole numbers that are too large
    // wrap.
    EXPECT_EQ(content->video_duration(), 0);
    EXPECT_EQ(content->like(), 1215752191);
    // Wraps to 32 bits: -4294967297 + 4294967296 = -1.
    EXPECT_EQ(content->unlike(), -1);
    EXPECT_TRUE(content->resList()->empty());
    // Text that is not a number gives NaN, which equals nothing, so isnan is the check to use.
    EXPECT_TRUE(std::isnan(content->price()));
    // Entries that are not objects still take their place: null and 5 each give a record without
    // an id.
    ASSERT_EQ(content->genreList()->size(), 3);
    EXPECT_TRUE(content->genreList()->at(0)->genre_id().isNull());
    EXPECT_EQ(content->genreList()->at(1)->genre_id(), "");
    EXPECT_EQ(content->genreList()->at(2)->genre_id(), "true");
    // Any value that is not an object, here 7, still yields a trailer, with empty fields.
    ASSERT_TRUE(content->trailer());
    EXPECT_EQ(content->trailer()->title(), "");
    EXPECT_TRUE(content->crewCategoryList()->empty());
    // Related titles are read one level deep; a list inside a related title is not followed.
    EXPECT_EQ(content->relatedList()->at(0)->relatedList(), nullptr);

    // Malformed answers are dropped with no event and no change; a good one after them is applied.
    auto& service = vod();
    QSignalSpy completed(&service, &VodServices::HTTPContentDetailCompleted);
    // In order: nesting 100000 deep, a broken UTF-8 sequence, a zero byte after the 14 characters
    // of valid JSON, two values in one body, NaN, which JSON does not have, and an empty body.
    const QByteArray malformed[] = {
        QByteArray(100000, '[') + QByteArray(100000, ']'),
        "{\"title\": \"caf\xc3\"}",
        QByteArray("{\"title\": \"a\"}\0", 15),
        R"({"title": "a"} {"title": "b"})",
        R"({"title": NaN})",
        "",
    };
    for (const QByteArray& body : malformed) {
        const auto asked = servers.http().receivedAt("content_detail").size();
        servers.http().setFault("/api303/vod/content_detail", {demo::Fault::Wrong, {}, body});
        service.getVodContentDetail({{"content_id", "c1003"}});
        // Waits for the request to arrive, since a dropped answer gives no signal to wait for.
        ASSERT_EVENTUALLY(servers.http().receivedAt("content_detail").size() == asked + 1);
    }
    servers.http().setFault("/api303/vod/content_detail", {});
    service.getVodContentDetail({{"content_id", "c1003"}});
    // One completion in all: a signal from any of the malformed answers would raise the count
    // above one.
    ASSERT_EVENTUALLY(completed.size() == 1);
    EXPECT_EQ(service.content()->content_id(), "c1003");
}

TEST_F(VodServicesTest, TransportFailureChangesNothing)
{
    // The path is a prefix, so each request under it fails, the menu request included.
    servers.http().setFault("/api303/vod/", {demo::Fault::Failing, {}, "down"});
    // Taken directly, as the menu cannot load while the fault is set.
    auto& service = VodServices::getInstance();
    QSignalSpy failed(&service, &VodServices::HTTPError);
    service.getVodList({{"channel_id", "301"}});
    service.getProgramCategoryList({{"channel_id", "301"}});
    service.getContentRelatedDetail({{"content_id", "c1003"}, {"content_related_id", "c1010"}});
    // The menu request of the service's creation fails too.
    ASSERT_EVENTUALLY(failed.size() == 4);
    EXPECT_TRUE(service.channelCategoryList()->empty());
    EXPECT_TRUE(service.vodList()->empty());
    EXPECT_FALSE(service.contentRelated());

    // Clears the fault. The same service must then work, with nothing left over from the failures.
    servers.http().setFault("/api303/vod/", {});
    QSignalSpy completed(&service, &VodServices::HTTPCompleted);
    service.getChannelVodList();
    service.getProgramCategoryList({{"channel_id", "301"}});
    service.getVodList({{"channel_id", "301"}});
    service.searchVodList({{"search_key", "harbour"}});
    service.getContentRelatedDetail({{"content_id", "c1003"}, {"content_related_id", "c1010"}});
    ASSERT_EVENTUALLY(completed.size() == 5);
    EXPECT_EQ(service.channelList()->size(), 6);
    EXPECT_FALSE(service.contentCategoryList()->empty());
    EXPECT_FALSE(service.vodList()->empty());
    EXPECT_FALSE(service.searchVodResult()->empty());
    EXPECT_EQ(service.contentRelated()->content_id(), "c1003");
    EXPECT_EQ(service.contentRelated()->content_related_id(), "c1010");
    // The channel list, like the menu, is asked for only while empty.
    service.getChannelVodList();
    support::processEvents();
    // The second getChannelVodList() sent no request, as the list already had its six channels.
    EXPECT_EQ(servers.http().receivedAt("vod/channel_list").size(), 1);
}
