#pragma once

#include "component/CatalogueDialogs.h"
#include "component/ShownComments.h"
#include "component/kit/Alert.h"
#include "model/Comment.h"
#include "model/Customer.h"
#include "model/Product.h"
#include "platform/base/Timer.h"
#include "platform/base/Wait.h"
#include "platform/json/Json.h"
#include "platform/ui/ClickSound.h"
#include "platform/ui/Popup.h"
#include "services/AnswerWait.h"

#include <QPointer>
#include <QVariantMap>

#include <optional>

namespace component {

/// The product video list of a menu entry: a strip of tiles that asks for the next page when dragged past its
/// end, a search over all products, and the chosen video's detail with its comments and likes. Playing passes
/// the paid-video gate: a paid video not yet bought is offered for purchase first.
///
/// States: "normal", "videoDetail" (the detail area), and "search", "login", "alert", "paymentConfirmation".
class VideoListExt : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* content READ contentObject NOTIFY contentChanged)
    Q_PROPERTY(QObject* customer READ customerObject NOTIFY customerChanged)
    ZELVO_PROPERTY(bool, isSubscribed, false)
    ZELVO_PROPERTY(bool, isRequestProcessing, false)
public:
    static constexpr int _pageLimit = 20;
    static constexpr int SearchLimit = 24;
    /// How far past its last tile the strip is dragged before the next page is asked.
    static constexpr double LoadMoreDistance = 200.0 / 3;
    static constexpr base::Milliseconds LoadMoreGuard = 5000ms;

    ZELVO_CONTROL(ui::Label, message)
    ZELVO_CONTROL(ui::ListControl, productList)
    ZELVO_CONTROL(ui::TextField, searchKey)
    ZELVO_CONTROL(ui::Button, btnClose)
    ZELVO_CONTROL(ui::Control, detailArea)
    ZELVO_CONTROL(ui::TextField, commentText)
    ZELVO_CONTROL(ui::Button, btnSendComment)
    ZELVO_CONTROL(ui::Label, commentMessage)
    ZELVO_CONTROL(ui::Button, likeButton)
    ZELVO_CONTROL(ui::ListControl, commentList)
    ZELVO_CONTROL(ui::Button, btnSubcribe)

    explicit VideoListExt(QQuickItem* parent = nullptr);

    /// Opens a list: the caller's fields with the first page of 20.
    Q_INVOKABLE void getProductList(QVariantMap params);
    /// Play the chosen video in the main player or picture-in-picture, through the gate.
    Q_INVOKABLE void play();
    Q_INVOKABLE void playPip();
    /// Opens the share page of the chosen video in the in-app browser.
    void shareFacebook();
    /// The address `shareFacebook` opens.
    QString shareAddress(qint64 nowMs) const;

    const std::shared_ptr<model::Product>& content() const { return content_; }
    const std::shared_ptr<model::Customer>& customer() const { return customer_; }

    /// The strip was scrolled: where its visible area ends and where its content ends.
    Q_INVOKABLE void productListScrolled(double visibleEnd, double contentEnd);
    /// The price as the detail shows it; empty for a free video.
    Q_INVOKABLE QString priceText(const QString& price) const;

signals:
    void contentChanged();
    void customerChanged();

private:
    QObject* contentObject() const { return content_.get(); }
    QObject* customerObject() const { return customer_.get(); }
    void choose(int index);
    void loadMore();
    bool mayPlayAtOnce() const;
    bool bought() const;
    void gate(int type);
    void subscribeVodDialog(int type);
    void playNow(int type);
    void addComment();
    void addLike();
    /// Why a comment or a like did not go: the line under the comments says so.
    void tellUnderComments(const QString& text);
    bool readCustomer();
    void openKeyboard(ui::TextField& field, bool hideBar);

    std::shared_ptr<model::Product> content_;
    std::shared_ptr<model::Customer> customer_;
    base::Timer _loadMoreTimer{LoadMoreGuard, base::Timer::Once};
    /// The filter of the strip's own last answer, which its next page sends back.
    std::optional<json::Value> listFilter_;
    services::AnswerWait list_;
    services::AnswerWait page_;
    services::AnswerWait comments_;
    /// The chosen video's comments, with the viewer's own kept on top of a list that arrives after them.
    ShownComments shownComments_;
    services::AnswerWait post_;
    services::AnswerWait like_;
    /// The tiles click whatever the click-sound setting says.
    ui::ClickSound tileClick_{productList()};
    Alert* alert_ = nullptr;
    QPointer<PayConfirmation> alertsubs_;
    base::Wait confirmed_;
    base::Wait providers_;
};

} // namespace component
