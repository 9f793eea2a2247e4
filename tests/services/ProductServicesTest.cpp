#include "services/ProductServices.h"
#include "core/UserActivity.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

using services::ProductServices;

namespace {

class ProductServicesTest : public support::ServiceClientTest {
protected:
    ProductServices& products = ProductServices::getInstance();

    void logIn()
    {
        auto customer = model::make<model::Customer>();
        customer->customer_id("c-17");
        core::UserActivity::getInstance().saveCustomer(customer.get());
    }

    void answerWith(const QString& path, const char* body)
    {
        servers.http().setFault("/api303/product/" + path, {demo::Fault::Wrong, {}, body});
    }
};

} // namespace

TEST_F(ProductServicesTest, PagesReplaceOrAppend)
{
    QSignalSpy processing(&products, &ProductServices::HTTPProcessing);
    QSignalSpy completed(&products, &ProductServices::HTTPProductListCompleted);
    const auto page = [&](const std::optional<util::Params>& params) {
        const auto count = completed.size();
        products.getProductList(params);
        EXPECT_TRUE(support::eventually([&] { return completed.size() == count + 1; }));
        return products.productList();
    };
    const auto first =
        page(util::Params{{"menu_id", "22"}, {"title", "Music Sessions"}, {"page", "0"}, {"limit", "20"}});
    EXPECT_EQ(processing.size(), 1);
    ASSERT_EQ(first->size(), 20);
    EXPECT_EQ(first->at(0)->title(), "Acoustic set: Lantern Hearts");
    EXPECT_EQ((*products.filter())["menu_id"], "22");
    EXPECT_EQ(servers.http().receivedAt("product_list").at(0).fields.value("title"), "Music Sessions");

    EXPECT_EQ(page(util::Params{{"menu_id", "22"}, {"page", "20"}, {"limit", "20"}}), first);
    EXPECT_EQ(first->size(), 30);
    EXPECT_EQ(page(util::Params{{"search_key", "piano"}, {"limit", "24"}}), first);
    EXPECT_GT(first->size(), 30);
    EXPECT_NE(page(util::Params{{"page", "0"}, {"limit", "24"}, {"search_key", "piano"}}), first);

    // Without a filter the request goes and its answer changes nothing.
    const auto shown = products.productList();
    products.getProductList(std::nullopt);
    ASSERT_EVENTUALLY(servers.http().receivedAt("product_list").size() == 5);
    QSignalSpy barrier(&products, &ProductServices::HTTPCommentListCompleted);
    products.getCommentList({{"product_id", "v2000"}});
    ASSERT_EVENTUALLY(barrier.size() == 1);
    EXPECT_EQ(completed.size(), 4);
    EXPECT_EQ(products.productList(), shown);
}

TEST_F(ProductServicesTest, CommentListEmptiesAtOnceAndKeepsOnlyTheLatestAnswer)
{
    logIn();
    QSignalSpy posted(&products, &ProductServices::HTTPAddCommentCompleted);
    products.addComment({{"product_id", "v2000"}, {"comment", "First!"}});
    products.addComment({{"product_id", "v2001"}, {"comment", "Second take"}});
    ASSERT_EVENTUALLY(posted.size() == 2);

    QSignalSpy completed(&products, &ProductServices::HTTPCommentListCompleted);
    products.getCommentList({{"product_id", "v2000"}});
    ASSERT_EVENTUALLY(completed.size() == 1);
    ASSERT_EQ(products.commentList()->size(), 1);
    EXPECT_EQ(products.commentList()->at(0)->display_name(), "Viewer c-17");

    int seenByProcessing = -1;
    QObject::connect(&products, &ProductServices::HTTPCommentListProcessing, &products,
                     [&] { seenByProcessing = products.commentList()->size(); });
    const QString path = "/api303/product/comment_list";
    servers.http().setFault(path, {demo::Fault::Late, 200ms, {}});
    products.getCommentList({{"product_id", "v2000"}});
    EXPECT_EQ(seenByProcessing, 1);
    EXPECT_TRUE(products.commentList()->empty());
    ASSERT_EVENTUALLY(servers.http().receivedAt("comment_list").size() == 2);
    servers.http().setFault(path, {demo::Fault::Late, 400ms, {}});
    products.getCommentList({{"product_id", "v2001"}});
    ASSERT_EVENTUALLY(completed.size() == 2);
    // The first of the two answers was for a product the viewer had left.
    ASSERT_EQ(products.commentList()->size(), 1);
    EXPECT_EQ(products.commentList()->at(0)->comment_text(), "Second take");
}

TEST_F(ProductServicesTest, RefusedCommentOrLikeIsToldApart)
{
    QSignalSpy commented(&products, &ProductServices::HTTPAddCommentCompleted);
    QSignalSpy commentRefused(&products, &ProductServices::HTTPAddCommentRefused);
    QSignalSpy liked(&products, &ProductServices::HTTPAddLikeCompleted);
    QSignalSpy likeRefused(&products, &ProductServices::HTTPAddLikeRefused);

    logIn();
    products.addLike({{"product_id", "v2003"}, {"like", "1"}});
    ASSERT_EVENTUALLY(liked.size() == 1);
    const int count = products.count_like();
    EXPECT_EQ(count, servers.products().likes("v2003"));
    EXPECT_EQ(products.message(), "Liked");

    core::UserActivity::getInstance().saveCustomer(nullptr);
    products.addComment({{"product_id", "v2003"}, {"comment", "hello"}});
    ASSERT_EVENTUALLY(commentRefused.size() == 1);
    EXPECT_EQ(products.message(), "Please log in to comment");
    products.addLike({{"product_id", "v2003"}, {"like", "1"}});
    ASSERT_EVENTUALLY(likeRefused.size() == 1);
    EXPECT_EQ(commented.size(), 0);
    EXPECT_EQ(liked.size(), 1);
    EXPECT_EQ(products.count_like(), count);
    EXPECT_EQ(products.rcode(), 0);
    EXPECT_EQ(products.message(), "Please log in to like this video");
    EXPECT_TRUE(servers.products().comments("v2003").empty());

    // A like answer without its keys: no count, no message; no code is no refusal.
    answerWith("like_save", "{}");
    products.addLike({{"product_id", "v2003"}});
    ASSERT_EVENTUALLY(liked.size() == 2);
    EXPECT_EQ(products.count_like(), 0);
    EXPECT_TRUE(products.message().isNull());
}

TEST_F(ProductServicesTest, StandInKeepsLikesPerCustomer)
{
    logIn();
    QSignalSpy liked(&products, &ProductServices::HTTPAddLikeCompleted);
    QSignalSpy listed(&products, &ProductServices::HTTPProductListCompleted);
    products.addLike({{"product_id", "v2000"}, {"like", "1"}});
    ASSERT_EVENTUALLY(liked.size() == 1);
    products.getProductList(util::Params{{"menu_id", "21"}, {"page", "0"}, {"limit", "2"}});
    ASSERT_EVENTUALLY(listed.size() == 1);
    const auto& list = *products.productList();
    EXPECT_EQ(list.at(0)->is_liked(), "1");
    EXPECT_EQ(list.at(0)->countlike(), products.count_like());
    EXPECT_EQ(list.at(1)->is_liked(), "0");
    EXPECT_EQ(servers.http().receivedAt("like_save").at(0).fields.value("customer_id"), "c-17");
}
