/*
 * Runs a paged and searchable strip of product videos and the detail of the chosen one, from
 * comments and likes to purchase and playback. Requests go to shared services that answer by
 * signals, so each kind of request has its own wait member holding the handlers. Choosing a tile
 * sets the current content, which comments, likes, sharing and playing all read. Playing goes
 * through a gate that either starts the player or leads from a confirmation box over the provider
 * request to the purchase dialog, whose success starts it. The filter saved from the last list
 * answer is what makes the next page possible.
 */
#include "component/VideoListExt.h"

#include "component/CatalogueDialogs.h"
#include "component/VideoListStates.h"
#include "component/account/AccountHandOver.h"
#include "component/kit/MainView.h"
#include "component/kit/VirtualKeyboardGbl.h"
#include "core/UserActivity.h"
#include "services/ChannelServices.h"
#include "services/Config.h"
#include "services/CustomerServices.h"
#include "services/ProductServices.h"

#include <QDateTime>
#include <QUrl>

namespace component {
namespace {

services::ProductServices& products()
{
    return services::ProductServices::getInstance();
}

// Flattens a filter object into request fields, with each value as text: the number 20 goes out as
// "20".
util::Params fieldsOf(const json::Value& object)
{
    util::Params fields;
    for (const auto& [key, value] : object.items())
        fields.insert(QString::fromStdString(key), model::detail::readText(value));
    return fields;
}

// The fallback stands in only for an absent key; a value that is present goes through readInteger
// whatever its kind.
int integerOf(const json::Value& object, const char* key, int fallback)
{
    const json::Value* value = json::member(object, key);
    return value ? model::detail::readInteger(*value) : fallback;
}

/// Whether the customer holds a valid purchase of `contentId`; a number and its decimal text count as equal.
bool holds(const json::Value& params, const QString& contentId)
{
    // Parameters that are no object, null among them, or that lack the purchase list mean that
    // nothing was bought.
    const json::Value* bought = params.is_object() ? json::member(params, "customer_products") : nullptr;
    if (!bought || !bought->is_array())
        return false;
    for (const json::Value& item : *bought) {
        // An entry counts only with both fields present and is_expired reading "0". An expired
        // purchase does not end the search, so a later valid one of the same product is still
        // found.
        const json::Value* product = json::member(item, "product_id");
        const json::Value* expired = json::member(item, "is_expired");
        if (product && expired && model::detail::readText(*product) == contentId &&
            model::detail::readText(*expired) == "0")
            return true;
    }
    return false;
}

} // namespace

VideoListExt::VideoListExt(QQuickItem* parent) : ui::Screen(parent), alert_(new Alert(this))
{
    tileClick_.setOn(true);
    // The service can replace its list object, and the control is given a plain pointer to it. The
    // model is therefore set once now and again at each productListChanged; otherwise the strip
    // would stay on the former list.
    const auto follow = [this] { productList()->setModel(products().productList().get()); };
    follow();
    connect(&products(), &services::ProductServices::productListChanged, this, follow);
    commentList()->setModel(&shownComments_);

    searchKey()->prompt(qtTrId("vodsearch"));
    commentText()->prompt(qtTrId("writecomment"));
    commentText()->maxLength(500);
    detailArea()->show(false);
    commentMessage()->show(false);
    btnSubcribe()->show(false);
    connect(productList(), &ui::ListControl::selectedIndexChanged, this,
            [this] { choose(productList()->selectedIndex()); });
    connect(searchKey(), &ui::TextField::activated, this, [this] {
        VirtualKeyboardGbl* keyboard = VirtualKeyboardGbl::openFor(*searchKey(), *this);
        keyboard->textInput()->show(true);
        connect(keyboard, &ui::Popup::closed, this, [this](bool commit) {
            const QString key = searchKey()->text();
            if (!commit || key.isEmpty())
                return;
            // A page still under way continues the former list, so its wait is dropped before the
            // search begins. The handler that lowers the processing flag goes with it, which is
            // why the flag is lowered by hand.
            page_.cancel();
            isRequestProcessing(false);
            list_
                .begin(products().getProductList(
                    util::Params{{"page", "0"}, {"limit", QString::number(SearchLimit)}, {"search_key", key}}))
                .on(&products(), &services::ProductServices::HTTPProductListCompleted,
                    [this] { listFilter_ = products().filter(); });
        });
    });
    connect(commentText(), &ui::TextField::activated, this, [this] { openKeyboard(*commentText(), true); });
    connect(btnSendComment(), &ui::Button::clicked, this, &VideoListExt::addComment);
    connect(likeButton(), &ui::Button::clicked, this, &VideoListExt::addLike);
    connect(btnClose(), &ui::Button::clicked, this, [this] {
        if (kit::MainView* main = kit::mainControllerView(this)) {
            main->btnChannel().selected(true);
            main->setCurrentState("default");
        }
    });

    defineStates(videoListStates(*detailArea()));
}

void VideoListExt::getProductList(QVariantMap params)
{
    // The caller's own page and limit, if given, are overwritten here: a list opened this way
    // starts at 0 with 20 rows.
    params.insert("page", 0);
    params.insert("limit", _pageLimit);
    setCurrentState("normal");
    productList()->selectedIndex(-1);
    page_.cancel();
    isRequestProcessing(false);
    // Without a filter loadMore does nothing, so dragging the strip cannot ask for a page until
    // this list has been answered.
    listFilter_.reset();
    util::Params fields;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        fields.insert(it.key(), it.value().toString());
    const QString title = params.value("title").toString();
    list_.begin(products().getProductList(fields))
        .on(&products(), &services::ProductServices::HTTPProductListCompleted, [this, title] {
            message()->text(title);
            listFilter_ = products().filter();
        });
    // Stands until the answer's handler puts the title in its place.
    message()->text(qtTrId("pleasewait"));
}

void VideoListExt::productListScrolled(double visibleEnd, double contentEnd)
{
    // The difference turns negative once the strip is dragged past its end. With the content
    // ending at 1000, a visible end of 1070 gives -70, beyond the limit of about -66.7, and loads;
    // 1060 gives -60 and does not.
    if (contentEnd - visibleEnd < -LoadMoreDistance)
        loadMore();
}

void VideoListExt::loadMore()
{
    // Both conditions must hold to block. An answered page lets the next one go at once, even with
    // the timer running; an unanswered one holds it back only until the 5 second guard runs out.
    if (_loadMoreTimer.running() && isRequestProcessing())
        return;
    if (!listFilter_ || list_.pending())
        return;
    json::Value next = *listFilter_;
    // The page field is an offset in rows, not a page number: with a limit of 20 it goes 0, 20,
    // 40, and after a search with 24 it goes 0, 24, 48. The work is done on a copy, so the saved
    // filter moves on only with an answer.
    next["page"] = integerOf(next, "page", 0) + integerOf(next, "limit", _pageLimit);
    page_.begin(products().getProductList(fieldsOf(next)))
        .on(&products(), &services::ProductServices::HTTPProductListCompleted,
            [this] {
                isRequestProcessing(false);
                listFilter_ = products().filter();
            })
        .on(&products(), &services::ProductServices::HTTPError, [] {
            // The filter stays as it was: the drag after the guard asks for this page again.
        });
    // After an error the flag stays up, and the end of the guard is what lets another request
    // through.
    isRequestProcessing(true);
    if (!_loadMoreTimer.running())
        _loadMoreTimer.start();
}

void VideoListExt::choose(int index)
{
    // An index without a record leaves the current detail untouched.
    const auto chosen = products().productList()->at(index);
    if (!chosen)
        return;
    content_ = chosen;
    emit contentChanged();
    // A comment on the video before is not this detail's; a like still counts on its own record.
    post_.cancel();
    shownComments_.start();
    setCurrentState("videoDetail");
    commentText()->text({});
    commentMessage()->text({});
    commentMessage()->show(false);
    // Worked out from the customer's purchases as they stand at this choice.
    isSubscribed(bought());
    likeButton()->selected(content_->is_liked() == "1");
    commentMessage()->show(true);
    // The text doubles as a marker: the handler below clears the line only if it still reads
    // exactly this, so the same string has to be used for both.
    const QString loading = "Loading comment...";
    commentMessage()->text(loading);
    comments_.begin(products().getCommentList({{"product_id", content_->content_id()}}))
        .on(&products(), &services::ProductServices::HTTPCommentListCompleted, [this, loading] {
            shownComments_.arrived(products().commentList()->items());
            // What the viewer was told meanwhile, such as to log in first, stays.
            if (commentMessage()->text() == loading) {
                commentMessage()->text({});
                commentMessage()->show(false);
            }
        });
}

bool VideoListExt::bought() const
{
    return content_ && holds(services::CustomerServices::getInstance().additionalParams(), content_->content_id());
}

// One of three is enough: the customer parameters are null, the price is the text "0", or a valid
// purchase is held.
bool VideoListExt::mayPlayAtOnce() const
{
    const json::Value& params = services::CustomerServices::getInstance().additionalParams();
    return params.is_null() || content_->price() == "0" || bought();
}

void VideoListExt::play()
{
    // Type 1 means the main player, and 2 in playPip means picture-in-picture. The number is
    // carried through confirmation and purchase to playNow, so the video opens where the viewer
    // first asked for it.
    gate(1);
}

void VideoListExt::playPip()
{
    gate(2);
}

void VideoListExt::gate(int type)
{
    if (!content_)
        return;
    if (mayPlayAtOnce()) {
        playNow(type);
        return;
    }
    // The box comes from a hook that may be unset, in which case nothing opens and nothing plays.
    // Once built it is reused; the QPointer turns null if it is destroyed, and the next call
    // builds another.
    if (!alertsubs_ && CatalogueDialogs::payConfirmation)
        alertsubs_ = CatalogueDialogs::payConfirmation(this);
    if (!alertsubs_)
        return;
    alertsubs_->setSize(size());
    alertsubs_->open(this, false);
    alertsubs_->message("You have to Pay for this video, continue ?");
    // This opening's answer only: OK asks for the purchase; any close drops the wait.
    confirmed_.begin()
        .on(alertsubs_.data(), &PayConfirmation::onSubscribeClicked,
            [this, type] {
                alertsubs_->close(true);
                subscribeVodDialog(type);
            })
        .on(alertsubs_.data(), &ui::Popup::closed, [] {});
}

void VideoListExt::subscribeVodDialog(int type)
{
    auto& customers = services::CustomerServices::getInstance();
    // The handlers are in place before the request at the end of this method is sent, so its
    // answer cannot come ahead of them.
    providers_.begin()
        .on(&customers, &services::CustomerServices::HTTPSubscribeListCompleted,
            [this, type] {
                auto& customers = services::CustomerServices::getInstance();
                // Takes down an error box that an earlier failed request left open.
                if (alert_->isOpen())
                    alert_->close();
                kit::MainView* main = kit::mainControllerView(this);
                // The dialog covers the whole main view, or just this panel when there is no main
                // view.
                QQuickItem* over = main ? main->item() : static_cast<QQuickItem*>(this);
                if (!CatalogueDialogs::videoPurchase)
                    return;
                // The order carries the video with the plans and providers of this answer; a list
                // the service does not have stays empty.
                VideoPurchaseOrder order{content_, {}, {}};
                if (customers.subscriptionProductList())
                    order.plans = customers.subscriptionProductList()->items();
                if (customers.paymentProviderList())
                    order.providers = customers.paymentProviderList()->items();
                PurchaseDialog* dialog = CatalogueDialogs::videoPurchase(over, order);
                if (!dialog)
                    return;
                dialog->setSize(over->size());
                // Each purchase gets a new dialog, so it must be disposed of on closing.
                // deleteLater puts that off to the event loop, letting the other handlers of the
                // same signal finish first.
                connect(dialog, &ui::Popup::closed, dialog, &QObject::deleteLater);
                connect(dialog, &PurchaseDialog::OnDialogSubscriptionSucceed, this, [this, type] {
                    playNow(type);
                    if (kit::MainView* shown = kit::mainControllerView(this)) {
                        shown->playerControl().show(true);
                        AccountHandOver::startMessenger(shown);
                    }
                });
                dialog->open(over, true);
                dialog->setCurrentState("paymentprovider");
                dialog->message("Please Enter Your Credentials");
            })
        .on(&customers, &services::CustomerServices::fault, [this] {
            if (kit::MainView* main = kit::mainControllerView(this)) {
                // The bar waits only while the box says so: the next request may well go through.
                main->playerControl().enabled(false);
                // The alert is reused for later failures. A connection that fires once ends with
                // this box; a lasting one would add another handler at each fault.
                connect(
                    alert_, &ui::Popup::closed, this,
                    [this] {
                        if (kit::MainView* shown = kit::mainControllerView(this))
                            shown->playerControl().enabled(true);
                    },
                    Qt::SingleShotConnection);
            }
            alert_->message(qtTrId("httprequesterror"));
            alert_->open(this, false);
            alert_->btnClose()->show(true);
        });
    customers.getsProviderVODList();
}

// Starts playback without asking about payment, so callers must have passed the gate or completed
// a purchase. The player receives a new channel with the id "-1" and the content type, and the
// product's id and title as the programme; no address is set here.
void VideoListExt::playNow(int type)
{
    kit::MainView* main = kit::mainControllerView(this);
    if (!main || !content_)
        return;
    auto channel = newRecord<model::Channel>();
    channel->channel_id("-1");
    channel->channel_type_id(services::ChannelServices::CHANNEL_CONTENT_TYPE_ID);
    auto program = newRecord<model::Program>();
    program->program_id(content_->content_id());
    program->program_name(content_->title());
    if (type == 1)
        main->play(channel, program, 0, 0);
    else
        main->playPip(channel, program, 0, 0);
}

// The customer is read anew at each call, so a login since the last one is noticed. A missing
// customer and one with an empty id both count as not logged in. After true, customer_ is not
// null, which addComment relies on.
bool VideoListExt::readCustomer()
{
    customer_ = core::UserActivity::getInstance().getCustomer();
    emit customerChanged();
    if (customer_ && !customer_->customer_id().isEmpty())
        return true;
    tellUnderComments("Please login first");
    return false;
}

void VideoListExt::addComment()
{
    if (!content_ || !readCustomer())
        return;
    // Text and name are copied now, because the field and the customer may have changed by the
    // time the answer arrives.
    QString text = commentText()->text();
    // Only the first blank is taken off before the test: a single blank is nothing, two are a comment.
    if (text.isEmpty() || text == " ")
        return;
    const QString name = customer_->display_name();
    // Hides what an earlier attempt reported, so that a line shown after this belongs to the new
    // one.
    commentMessage()->show(false);
    post_.begin(products().addComment({{"product_id", content_->content_id()}, {"comment", text}}))
        .on(&products(), &services::ProductServices::HTTPAddCommentCompleted,
            [this, text, name] {
                commentText()->text({});
                shownComments_.made(text, name);
            })
        // Not shown as made; the text stays for another try.
        .on(&products(), &services::ProductServices::HTTPAddCommentRefused,
            [this] { tellUnderComments(products().message()); })
        .on(&products(), &services::ProductServices::HTTPError,
            [this] { tellUnderComments(qtTrId("httprequesterror")); });
}

void VideoListExt::addLike()
{
    if (!content_ || !readCustomer())
        return;
    // The viewer may choose another video before the answer comes. The count and the mark go to
    // the record that was liked, while the button changes only if that record is still the one on
    // show.
    const auto liked = content_;
    like_.begin(products().addLike({{"product_id", content_->content_id()}, {"like", "1"}}))
        .on(&products(), &services::ProductServices::HTTPAddLikeCompleted,
            [this, liked] {
                liked->countlike(products().count_like());
                liked->is_liked("1");
                if (liked == content_)
                    likeButton()->selected(true);
            })
        .on(&products(), &services::ProductServices::HTTPAddLikeRefused,
            [this] { tellUnderComments(products().message()); })
        .on(&products(), &services::ProductServices::HTTPError,
            [this] { tellUnderComments(qtTrId("httprequesterror")); });
}

void VideoListExt::tellUnderComments(const QString& text)
{
    // Replacing the text also keeps the line visible when the comment list arrives, since that
    // handler hides only its own loading text.
    commentMessage()->text(text);
    commentMessage()->show(true);
}

void VideoListExt::openKeyboard(ui::TextField& field, bool hideBar)
{
    kit::MainView* main = kit::mainControllerView(this);
    if (main && hideBar)
        main->playerControl().show(false);
    auto* keyboard = new VirtualKeyboardGbl(this);
    // The popup opens on this panel but takes the size of the main view where there is one.
    QQuickItem* sized = main ? main->item() : static_cast<QQuickItem*>(this);
    keyboard->setSize(sized->size());
    // Each key copies the keyboard's whole text into the field. The field is the connection's
    // context, so the captured reference is not used after the field is destroyed.
    connect(keyboard, &Keyboard::onKeyClicked, &field,
            [&field, keyboard] { field.text(keyboard->textInput()->text()); });
    keyboard->open(this, false);
    keyboard->textInput()->show(true);
    keyboard->serve(field);
}

void VideoListExt::shareFacebook()
{
    // The time is passed in, so the address depends only on that argument, the chosen video and
    // the configuration. Without a main view nothing opens.
    if (kit::MainView* main = kit::mainControllerView(this))
        main->openWeb("Facebook Share", shareAddress(QDateTime::currentMSecsSinceEpoch()));
}

QString VideoListExt::shareAddress(qint64 nowMs) const
{
    const auto encoded = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    const QString title = content_ ? content_->title() : QString();
    // The cut to 200 characters comes before the encoding; cutting afterwards could split a
    // percent escape.
    const QString description = content_ ? content_->description().left(200) : QString();
    const QString page = services::Config::globalHost() + "/fb_share.php?t=" + QString::number(nowMs) +
                         "&title=" + encoded(title) + "&descr=" + encoded(description);
    // The page address is itself a parameter, so it is encoded as a whole and its title a second
    // time: "A B" becomes "A%20B" inside the page address and "A%2520B" here. Decoding the outer
    // parameter once gives back a valid page address.
    return services::Config::FACEBOOK_SHARE_PATH + "?u=" + encoded(page);
}

QString VideoListExt::priceText(const QString& price) const
{
    // The two-argument form of arg fills both places in one pass, so a "%2" inside the translated
    // label would not be taken for the price's place.
    return price.isEmpty() || price == "0" ? QString() : QString("%1 %2").arg(qtTrId("buyprice"), price);
}

} // namespace component
