#pragma once

#include "component/VodChannelViewDetail.h"
#include "component/VodViewDetail.h"
#include "component/kit/OwnClickSound.h"
#include "model/ChannelCategory.h"
#include "platform/base/Timer.h"
#include "platform/json/Json.h"
#include "platform/ui/Place.h"
#include "services/AnswerWait.h"

#include <QVariantMap>

#include <optional>

namespace component {

/// The full-screen catalogue browser: a header with the category menu, the search field, the login area and the
/// close button; the poster grid, which asks for a further page when it is dragged past its end; the results
/// of a text, crew or genre search; and the content and channel details as its own states.
///
/// States: "default" (the grid), "vodDetailState", "channelDetailState", "searchResultState".
class VodView : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    /// The state left last; "closeState", which the main controller writes, makes going back close the browser.
    ZELVO_PROPERTY(QString, prevState)
    /// For the main controller: opens the detail of {content_type, content_id, channel_id}.
    Q_PROPERTY(QVariantMap vodDetail READ vodDetailAsked WRITE vodDetailOf)
    Q_PROPERTY(bool searchProcessing READ searchProcessing NOTIFY searchProcessingChanged)
    Q_PROPERTY(bool isRequestProcessing READ isRequestProcessing NOTIFY isRequestProcessingChanged)
public:
    static constexpr auto CLOSE_STATE = "closeState";
    static constexpr int FirstPageLimit = 24;
    /// A page after the first, when the filter gives no limit.
    static constexpr int PageLimit = 12;
    static constexpr base::Milliseconds LoadMoreGuard = 5000ms;

    ZELVO_CONTROL(ui::Button, btnMenu)
    ZELVO_CONTROL(ui::Control, menuFrame)
    ZELVO_CONTROL(ui::ListControl, menuList)
    ZELVO_CONTROL(ui::Button, btnSearch)
    ZELVO_CONTROL(ui::Control, searchTextFrame)
    ZELVO_CONTROL(ui::TextField, searchText)
    ZELVO_CONTROL(ui::Button, loginBtn)
    ZELVO_CONTROL(ui::Button, logoutBtn)
    ZELVO_CONTROL(ui::Label, loginMessage)
    ZELVO_CONTROL(ui::Button, btnVodView)
    ZELVO_CONTROL(ui::Control, rightMenuContainer)
    ZELVO_CONTROL(ui::Label, contentListMessage)
    ZELVO_CONTROL(ui::ListControl, contentList)
    ZELVO_CONTROL(ui::Control, contentListBusy)
    ZELVO_CONTROL(ui::Button, btnSearchBack)
    ZELVO_CONTROL(ui::Label, searchMessage)
    ZELVO_CONTROL(ui::ListControl, searchResultList)
    ZELVO_CONTROL(ui::Control, vodDetailPlace)
    ZELVO_CONTROL(ui::Control, channelDetailPlace)
    ZELVO_PART(component::VodViewDetail, vodDetailComponent)
    ZELVO_PART(component::VodChannelViewDetail, channelDetailComponent)
    /// The channel chosen in the open category of the side menu; -1 for the whole category.
    ZELVO_PROPERTY(int, selectedChannel, -1)

    explicit VodView(QQuickItem* parent = nullptr);

    /// Shows a category in the grid, or only one of its channels.
    void getContentList(const std::shared_ptr<model::ChannelCategory>& category,
                        const std::shared_ptr<model::Channel>& channel);
    /// Opens the detail of an item: a content, or else a VOD channel.
    void vodDetail(const std::shared_ptr<model::Content>& item);
    void searchContentVodByCrew(const QString& crewId);
    void searchContentVodByGenre(const QString& genreId);
    /// Back from a detail.
    void gotoPrevState();

    bool searchProcessing() const { return searchProcessing_; }
    bool isRequestProcessing() const { return isRequestProcessing_; }

    /// The grid was scrolled: where the visible area ends and where the content ends, in the grid's own
    /// coordinates, and the height of one row.
    Q_INVOKABLE void contentListScrolled(double visibleEnd, double contentEnd, double rowHeight);
    /// Taps of the side menu's rows: a category label, or a channel of an open category.
    Q_INVOKABLE void chooseCategory(int index);
    Q_INVOKABLE void chooseChannel(int categoryIndex, int channelIndex);
    /// Taps on a poster or a search result's picture.
    Q_INVOKABLE void openContent(int index);
    Q_INVOKABLE void openSearchResult(int index);

    /// The tile of a list `listWidth` pixels wide: six across above 1000 pixels, else three, one and a half times
    /// as high as wide; 200 by 300 until the width is known.
    static QSize tileSize(int listWidth);
    Q_INVOKABLE int tileWidth(int listWidth) const { return tileSize(listWidth).width(); }
    Q_INVOKABLE int tileHeight(int listWidth) const { return tileSize(listWidth).height(); }
    /// The poster of a tile `tileWidth` wide, asked at the width it is shown; empty without a thumbnail.
    Q_INVOKABLE QString posterAddress(const QString& thumbnail, int tileWidth) const;
    /// The picture of a search row: the tile rule applied to the list's width less 100.
    Q_INVOKABLE int searchPictureWidth(int listWidth) const { return tileSize(listWidth - 100).width(); }
    /// The crew of a search row: "Name:" and the members, the last without ", ".
    Q_INVOKABLE QVariantList crewLines(QObject* content) const;

signals:
    void searchProcessingChanged();
    void isRequestProcessingChanged();

protected:
    void completed() override;

private:
    void vodDetailOf(const QVariantMap& item);
    QVariantMap vodDetailAsked() const { return {}; }
    void askList(util::Params params, const QString& heading);
    void loadMore();
    void pageArrived();
    void pageFailed();
    void search(util::Params params, bool counted);
    void setSearchProcessing(bool on);
    void setRequestProcessing(bool on);
    void showLogin();
    void logout();
    void followLists();

    base::Timer loadMoreGuard_{LoadMoreGuard, base::Timer::Once};
    services::AnswerWait list_;
    services::AnswerWait page_;
    services::AnswerWait search_;
    /// The filter of the grid's own last answer, which its next page sends back.
    std::optional<json::Value> gridFilter_;
    /// The start or category request that failed, asked again when the catalogue is shown again.
    struct FailedList {
        util::Params params;
        QString heading;
    };
    std::optional<FailedList> failedList_;
    QString stateShown_;
    bool searchProcessing_ = false;
    bool isRequestProcessing_ = false;
    kit::OwnClickSound clickSound_{this};
};

} // namespace component
