#pragma once

#include "component/ShownComments.h"
#include "component/kit/OwnClickSound.h"
#include "model/Content.h"
#include "model/Photo.h"
#include "platform/base/ObservableList.h"
#include "platform/ui/Popup.h"
#include "services/AnswerWait.h"
#include "util/HttpUtil.h"

namespace component {

class VodView;

/// A content of the catalogue inside the browser: its texts and poster, its crew and genres (each a search in
/// the browser), related items (each replaces the shown content), photos with a gallery, four comments with a
/// comment field, and plays of the content and of its trailer in the main player or picture-in-picture.
///
/// States: "default", "photoListState" (the gallery), "busyState", "commentListState", "channelState".
class VodViewDetail : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* content READ contentObject NOTIFY contentChanged)
    ZELVO_PROPERTY(QString, relatedTitle)
    /// The facts beside the likes under the title, "2019  ·  1 h 42 min", without the parts the content lacks.
    ZELVO_PROPERTY(QString, facts)
    /// The crew block: {name, members: [{id, text}]} per crew category.
    ZELVO_PROPERTY(QVariantList, crew)
    /// The genre row: [{id, text}].
    ZELVO_PROPERTY(QVariantList, genres)
    /// The related strip's items (`ContentRelated`).
    ZELVO_PROPERTY(QVariantList, related)
public:
    /// The channel whose related items are its episodes.
    static constexpr auto EPISODE_CHANNEL_ID = "155988887854097a92bda94";

    ZELVO_CONTROL(ui::Button, btnBack)
    ZELVO_CONTROL(ui::Control, progressIndicator)
    ZELVO_CONTROL(ui::Control, mainGroup)
    ZELVO_CONTROL(ui::Control, actorFrame)
    ZELVO_CONTROL(ui::Control, genreFrame)
    ZELVO_CONTROL(ui::Control, relatedListFrame)
    ZELVO_CONTROL(ui::ListControl, photoListFrame)
    ZELVO_CONTROL(ui::Button, btnMorePhotos)
    ZELVO_CONTROL(ui::ListControl, commentList)
    ZELVO_CONTROL(ui::TextField, comment)
    ZELVO_CONTROL(ui::Button, btnSendComment)
    /// Why the server turned the last comment down.
    ZELVO_CONTROL(ui::Label, commentMessage)
    ZELVO_CONTROL(ui::Button, btnPlay)
    ZELVO_CONTROL(ui::Button, btnPlayPip)
    ZELVO_CONTROL(ui::Button, btnPlayTrailer)
    ZELVO_CONTROL(ui::Button, btnPlayTrailerPip)
    ZELVO_CONTROL(ui::ListControl, photoListComponent)

    explicit VodViewDetail(QQuickItem* parent = nullptr);

    /// Loads and shows the content named by the item's `channel_id` and `content_id`.
    void init(const std::shared_ptr<model::Content>& item);
    const std::shared_ptr<model::Content>& content() const { return content_; }
    void content(std::shared_ptr<model::Content> value);

    /// The browser that holds this screen; null outside one.
    VodView* parentView() const;

    void addComment();
    void submitLike() { like(1); }
    void submitUnlike() { like(-1); }
    void openCommentDialog();
    void openBuyDialog();

    /// Taps of the layout's strips and links.
    Q_INVOKABLE void openRelated(int index);
    Q_INVOKABLE void searchByCrew(const QString& crewId);
    Q_INVOKABLE void searchByGenre(const QString& genreId);
    Q_INVOKABLE void toggleGalleryControls();
    /// A length as the facts give it: "1 h 42 min", "42 min"; empty for none.
    static QString durationText(int seconds);

signals:
    void contentChanged();
    /// Back with no browser to go back in: whatever shows the screen closes it.
    void leave();

private:
    QObject* contentObject() const { return content_.get(); }
    void loaded();
    void showFacts();
    void relatedLoaded();
    void build(const model::RecordList<model::CrewCategory>* crew, const model::RecordList<model::Genre>* genres,
               const model::RecordList<model::Photo>* photos);
    void askComments(const QString& contentId);
    /// Another content is on its way: what was asked or sent for the one before is no longer this page's.
    void forgetAnswers();
    void failed();
    void like(int vote);
    void sendComment(const QString& text);
    void play(bool pip, bool trailer);
    void back();
    /// Where a crew or genre link searches: the browser that holds this screen, else the main view's, opened.
    VodView* searchingBrowser();

    std::shared_ptr<model::Content> content_;
    QString _channelId;
    QString _parentContentId;
    base::ObservableList<std::shared_ptr<model::Photo>> photos_;
    /// This page's own: the service's list is the last answer of any page.
    ShownComments shownComments_;
    services::AnswerWait load_;
    services::AnswerWait comments_;
    services::AnswerWait post_;
    services::AnswerWait like_;
    kit::OwnClickSound clickSound_{this};
};

} // namespace component
