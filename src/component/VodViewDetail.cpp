/*
 * Shows one catalogue record, with its crew, genres, photos, related items and comments, all
 * fetched through the shared VodServices. init starts the load, loaded fills the page and only
 * then asks for the comments; openRelated and relatedLoaded do the same for a related item, but
 * write it into the record already shown. Separate waits for the load, the comments, a sent
 * comment and a vote let a change of content drop the last three together. Crew and genre links,
 * back and the gallery controls act on the browser around the page when there is one, and fall
 * back to the main view, a signal or the page's own button otherwise.
 */
#include "component/VodViewDetail.h"

#include "component/BuyDialog.h"
#include "component/CatalogueDialogs.h"
#include "component/CommentDialog.h"
#include "component/ContentFacts.h"
#include "component/VodView.h"
#include "component/kit/MainView.h"
#include "component/kit/VirtualKeyboardGbl.h"
#include "core/UserActivity.h"
#include "services/AppsServices.h"
#include "services/ChannelServices.h"
#include "services/VodServices.h"

namespace component {
namespace {

services::VodServices& vod()
{
    return services::VodServices::getInstance();
}

} // namespace

VodViewDetail::VodViewDetail(QQuickItem* parent) : ui::Screen(parent)
{
    commentList()->setModel(&shownComments_);
    // The strip and the gallery share one model, so build fills both with a single assign.
    photoListFrame()->setModel(&photos_);
    photoListComponent()->setModel(&photos_);
    photoListComponent()->visible(false);
    progressIndicator()->show(false);
    commentMessage()->show(false);
    comment()->prompt(qtTrId("writecomment"));
    btnPlay()->label(qtTrId("playnow"));
    btnPlayTrailer()->label(qtTrId("trailer"));
    btnMorePhotos()->label(qtTrId("morephotos"));
    // Hidden until build finds a trailer in the loaded content.
    btnPlayTrailer()->show(false);
    btnPlayTrailerPip()->show(false);

    connect(btnBack(), &ui::Button::clicked, this, &VodViewDetail::back);
    connect(btnMorePhotos(), &ui::Button::clicked, this, [this] { setCurrentState("photoListState"); });
    connect(photoListFrame(), &ui::ListControl::chosen, this, [this] { setCurrentState("photoListState"); });
    connect(photoListComponent(), &ui::ListControl::chosen, this, &VodViewDetail::toggleGalleryControls);
    connect(btnPlay(), &ui::Button::clicked, this, [this] { play(false, false); });
    connect(btnPlayPip(), &ui::Button::clicked, this, [this] { play(true, false); });
    connect(btnPlayTrailer(), &ui::Button::clicked, this, [this] { play(false, true); });
    connect(btnPlayTrailerPip(), &ui::Button::clicked, this, [this] { play(true, true); });
    connect(btnSendComment(), &ui::Button::clicked, this, &VodViewDetail::addComment);
    // The keyboard starts with a copy of the field's text and writes back only on commit, so
    // closing it otherwise leaves the field as it was.
    connect(comment(), &ui::TextField::activated, this, [this] {
        auto* keyboard = new VirtualKeyboardGbl(this);
        keyboard->setSize(size());
        keyboard->maxChars(500);
        keyboard->open(this, false);
        keyboard->textInput()->show(true);
        keyboard->textInput()->text(comment()->text());
        connect(keyboard, &ui::Popup::closed, this, [this](bool commit, const QVariant& data) {
            if (commit)
                comment()->text(data.toMap().value("text").toString());
        });
    });

    defineStates({
        {"default"},
        {"photoListState", {{mainGroup(), "visible", false}, {photoListComponent(), "visible", true}}},
        {"busyState", {{progressIndicator(), "visible", true}, {progressIndicator(), "includeInLayout", true}}},
        {"commentListState"},
        {"channelState"},
    });
}

// Climbs at most four parent screens and takes the first that is a VodView; a browser further out
// counts as none.
VodView* VodViewDetail::parentView() const
{
    int levels = 0;
    for (ui::Screen* screen = parentScreen(); screen && levels < 4; screen = screen->parentScreen(), ++levels)
        if (auto* browser = qobject_cast<VodView*>(screen))
            return browser;
    return nullptr;
}

void VodViewDetail::content(std::shared_ptr<model::Content> value)
{
    // Setting the same record again does nothing, not even emit contentChanged; changed facts then
    // arrive through the two connections made below.
    if (content_ == value)
        return;
    // Without this, a later change in the previous record would still call showFacts, and setting
    // that record again would connect it twice.
    if (content_)
        disconnect(content_.get(), nullptr, this, nullptr);
    content_ = std::move(value);
    if (content_) {
        // A reload may fill the same record again.
        connect(content_.get(), &model::Content::prod_yearChanged, this, &VodViewDetail::showFacts);
        connect(content_.get(), &model::Content::video_durationChanged, this, &VodViewDetail::showFacts);
    }
    showFacts();
    emit contentChanged();
}

void VodViewDetail::showFacts()
{
    facts(content_ ? contentFacts(content_->prod_year(), durationText(content_->video_duration())) : QString());
}

// Remembers the item's ids as the parent for later related requests and takes the page out of any
// earlier state before showing it busy. The item serves only to name the content; what is shown
// comes from the service's answer. A null item leaves the page untouched.
void VodViewDetail::init(const std::shared_ptr<model::Content>& item)
{
    if (!item)
        return;
    setCurrentState("default");
    setCurrentState("busyState");
    _channelId = item->channel_id();
    _parentContentId = item->content_id();
    // Has to come before the new load, or comments or a refusal belonging to the previous content
    // could still appear on this page.
    forgetAnswers();
    shownComments_.start();
    load_.begin(vod().getVodContentDetail({{"channel_id", _channelId}, {"content_id", _parentContentId}}))
        .on(&vod(), &services::VodServices::HTTPContentDetailCompleted, [this] { loaded(); })
        .on(&vod(), &services::VodServices::HTTPError, [this] { failed(); });
}

// The content is set before build, which reads the trailer from it, and the comments are asked
// last, once the page has left its busy state.
void VodViewDetail::loaded()
{
    content(vod().content());
    if (!content_)
        return;
    build(content_->crewCategoryList(), content_->genreList(), content_->photoList());
    relatedTitle(qtTrId(content_->channel_id() == EPISODE_CHANNEL_ID ? "episode" : "related"));
    // The variants carry plain pointers and keep nothing alive; the records stay valid through the
    // content's relatedList. A missing list gives an empty strip.
    QVariantList items;
    if (content_->relatedList())
        for (const auto& entry : *content_->relatedList())
            items.push_back(QVariant::fromValue<QObject*>(entry.get()));
    related(items);
    setCurrentState("default");
    askComments(_parentContentId);
}

// Takes the lists as arguments because they come from the content after a load but from the
// separate answer after a related load. The trailer is read from content_ instead, so callers must
// set it there first. A null list counts as empty and hides its frame, which also clears away what
// the previous content showed.
void VodViewDetail::build(const model::RecordList<model::CrewCategory>* crewList,
                          const model::RecordList<model::Genre>* genreList,
                          const model::RecordList<model::Photo>* photos)
{
    QVariantList lines;
    if (crewList)
        for (const auto& category : *crewList) {
            QVariantList members;
            // A category without a crew list keeps its line, with no members.
            const int count = category->crewList() ? category->crewList()->size() : 0;
            // The separator is part of each text except the last: two members give "first, " and
            // "second", a single one gets no comma. The genres below do the same with " | ".
            for (int i = 0; i < count; ++i) {
                const auto member = category->crewList()->at(i);
                members.push_back(QVariantMap{{"id", member->crew_id()},
                                              {"text", member->crew_name() + (i + 1 < count ? ", " : "")}});
            }
            lines.push_back(QVariantMap{{"name", category->category_name() + ":"}, {"members", members}});
        }
    crew(lines);
    actorFrame()->show(!lines.empty());

    QVariantList row;
    const int count = genreList ? genreList->size() : 0;
    for (int i = 0; i < count; ++i) {
        const auto genre = genreList->at(i);
        row.push_back(
            QVariantMap{{"id", genre->genre_id()}, {"text", genre->genre_name() + (i + 1 < count ? " | " : "")}});
    }
    genres(row);
    genreFrame()->show(!row.empty());

    photos_.assign(photos ? photos->items() : QList<std::shared_ptr<model::Photo>>());
    photoListFrame()->show(!photos_.empty());
    btnMorePhotos()->show(!photos_.empty());
    const bool trailer = content_ && content_->trailer();
    btnPlayTrailer()->show(trailer);
    btnPlayTrailerPip()->show(trailer);
}

// Leaves load_ alone, since both callers begin a new load right afterwards.
void VodViewDetail::forgetAnswers()
{
    comments_.cancel();
    post_.cancel();
    like_.cancel();
    commentMessage()->show(false);
}

// Asks for the first page of four comments. The service's list is handed to shownComments_ as soon
// as the answer comes, since another page's request may replace it later.
void VodViewDetail::askComments(const QString& contentId)
{
    comments_.begin(vod().getCommentList({{"page", "1"}, {"limit", "4"}, {"content_id", contentId}}))
        .on(&vod(), &services::VodServices::HTTPCompleted,
            [this] { shownComments_.arrived(vod().commentList()->items()); })
        .on(&vod(), &services::VodServices::HTTPError, [this] { failed(); });
}

// The index counts in the relatedList of the content first loaded, which stays in place while
// related items are shown, so one related item can be opened after another.
void VodViewDetail::openRelated(int index)
{
    if (!content_ || !content_->relatedList())
        return;
    const auto item = content_->relatedList()->at(index);
    if (!item)
        return;
    forgetAnswers();
    shownComments_.start();
    // The request names the parent by _parentContentId, not by content_->content_id(), because
    // relatedLoaded overwrites the latter with the related item's id.
    load_
        .begin(vod().getContentRelatedDetail(
            {{"content_id", _parentContentId}, {"content_related_id", item->content_related_id()}}))
        .on(&vod(), &services::VodServices::HTTPCompleted, [this] { relatedLoaded(); })
        .on(&vod(), &services::VodServices::HTTPError, [this] { failed(); });
    setCurrentState("busyState");
}

// Copies the answer field by field into the shown record instead of replacing it. The channel id
// and the related list therefore remain the parent's, and the setters' change signals refresh the
// facts through the connections made in content().
void VodViewDetail::relatedLoaded()
{
    const auto answer = vod().contentRelated();
    if (!answer || !content_)
        return;
    content_->title(answer->title());
    content_->video_duration(answer->video_duration());
    content_->prod_year(answer->prod_year());
    content_->description(answer->description());
    content_->thumbnail(answer->thumbnail());
    content_->like(answer->like());
    content_->unlike(answer->unlike());
    content_->comment(answer->comment());
    // Must precede build, which decides from content_ whether the trailer buttons show.
    content_->trailer(answer->trailer());
    // From here on, comments, votes and plays go to the related item, as they take their id from
    // content_.
    content_->content_id(answer->content_related_id());
    build(answer->crewCategoryList(), answer->genreList(), answer->photoList());
    setCurrentState("default");
    askComments(answer->content_id());
}

// Common end of a failed load, related load, comment list, sent comment and vote. Returning to
// "default" takes away the progress indicator; without a main view no alert appears.
void VodViewDetail::failed()
{
    setCurrentState("default");
    if (kit::MainView* main = kit::mainControllerView(this))
        main->showAlert(qtTrId("httprequesterror"), true, false);
}

void VodViewDetail::addComment()
{
    sendComment(comment()->text());
}

// Serves both the field and the comment dialog. The customer is used without a null check further
// down, so the login test has to stay ahead of it.
void VodViewDetail::sendComment(const QString& text)
{
    if (!content_)
        return;
    if (!loggedInOrAsked(*this))
        return;
    const auto customer = core::UserActivity::getInstance().getCustomer();
    commentMessage()->show(false);
    // The text and the name are captured by value, because the field or the customer may have
    // changed by the time the answer arrives.
    post_
        .begin(vod().vodComment(
            {{"content_id", content_->content_id()}, {"customer_id", customer->customer_id()}, {"comment", text}},
            content_))
        .on(&vod(), &services::VodServices::HTTPCompleted,
            [this, text, name = customer->display_name()] { shownComments_.made(text, name); })
        .on(&vod(), &services::VodServices::HTTPRefused,
            [this] {
                // Not shown as made; the text stays in the field for another try.
                commentMessage()->text(vod().message());
                commentMessage()->show(true);
            })
        .on(&vod(), &services::VodServices::HTTPError, [this] { failed(); });
}

// The vote is 1 for a like and -1 for an unlike, sent as the text "1" or "-1". The id is that of
// the item now shown, which may be a related one.
void VodViewDetail::like(int vote)
{
    if (!content_)
        return;
    if (!loggedInOrAsked(*this))
        return;
    const auto customer = core::UserActivity::getInstance().getCustomer();
    like_
        .begin(vod().vodLike({{"content_id", content_->content_id()},
                              {"customer_id", customer->customer_id()},
                              {"like", QString::number(vote)}},
                             content_))
        .on(&vod(), &services::VodServices::HTTPCompleted, [] {})
        .on(&vod(), &services::VodServices::HTTPRefused,
            [this] {
                // A refused vote uses the same label as a refused comment, so each replaces the
                // other's message.
                commentMessage()->text(vod().message());
                commentMessage()->show(true);
            })
        .on(&vod(), &services::VodServices::HTTPError, [this] { failed(); });
}

void VodViewDetail::openCommentDialog()
{
    if (!loggedInOrAsked(*this))
        return;
    auto* dialog = new CommentDialog(this);
    dialog->setSize(size());
    connect(dialog, &ui::Popup::closed, this, [this, dialog](bool commit, const QVariant& data) {
        // Deferred, because the dialog is still emitting its signal here; data remains usable for
        // the rest of the handler.
        dialog->deleteLater();
        const QString text = data.toMap().value("comment").toString();
        if (commit && !text.isEmpty())
            sendComment(text);
    });
    dialog->open(this, false);
}

void VodViewDetail::openBuyDialog()
{
    if (!loggedInOrAsked(*this))
        return;
    auto* dialog = new BuyDialog(this);
    dialog->setSize(size());
    connect(dialog, &ui::Popup::closed, dialog, &QObject::deleteLater);
    dialog->open(this, false);
    dialog->content(content_);
}

// Builds a new channel and program for the player, so the shown record is not handed over. A
// trailer plays under its own content id but keeps the title of the content: only program_id
// differs between the two. Without a content, the wanted trailer or a main view nothing happens.
void VodViewDetail::play(bool pip, bool trailer)
{
    if (!content_ || (trailer && !content_->trailer()))
        return;
    kit::MainView* main = kit::mainControllerView(this);
    if (!main)
        return;
    auto channel = newRecord<model::Channel>();
    channel->channel_id(content_->channel_id());
    channel->channel_type_id(services::ChannelServices::CHANNEL_CONTENT_TYPE_ID);
    auto program = newRecord<model::Program>();
    program->program_id(trailer ? content_->trailer()->content_id() : content_->content_id());
    program->program_name(content_->title());
    if (pip)
        main->playPip(channel, program, 0, 0);
    else
        main->play(channel, program, 0, 0);
    main->setCurrentState("default");
}

// In the gallery, back only closes the gallery; the page itself is left on the next press.
void VodViewDetail::back()
{
    if (currentState() == "photoListState") {
        setCurrentState("default");
        return;
    }
    if (VodView* browser = parentView())
        browser->gotoPrevState();
    else
        emit leave();
}

// Gives null when there is no main view, layout or browser to be found, and both search methods
// then do nothing.
VodView* VodViewDetail::searchingBrowser()
{
    if (VodView* browser = parentView())
        return browser;
    // Shown outside the browser, as beside the video: the search opens the browser.
    kit::MainView* main = kit::mainControllerView(this);
    if (!main)
        return nullptr;
    // Has to run before the lookup below, since before the first opening there is no browser to
    // find.
    main->openVodView();
    // The browser is made in the view's layout at its first opening.
    const auto* view = qobject_cast<const ui::Screen*>(main->item());
    QQuickItem* layout = view ? view->layout() : nullptr;
    return layout ? layout->findChild<VodView*>() : nullptr;
}

void VodViewDetail::searchByCrew(const QString& crewId)
{
    if (VodView* browser = searchingBrowser())
        browser->searchContentVodByCrew(crewId);
}

void VodViewDetail::searchByGenre(const QString& genreId)
{
    if (VodView* browser = searchingBrowser())
        browser->searchContentVodByGenre(genreId);
}

// One button's present visibility decides the new value for all: the browser's btnVodView inside a
// browser, btnBack outside. Setting each control to that value, rather than flipping each, brings
// them back in step if they ever differ.
void VodViewDetail::toggleGalleryControls()
{
    VodView* browser = parentView();
    const bool shown = browser ? !browser->btnVodView()->visible() : !btnBack()->visible();
    if (browser) {
        browser->btnVodView()->show(shown);
        browser->rightMenuContainer()->show(shown);
    }
    btnBack()->show(shown);
}

QString VodViewDetail::durationText(int seconds)
{
    if (seconds <= 0)
        return {};
    // Adding 30 rounds to the nearest minute: 6125 seconds give 6155 / 60 = 102, shown as "1 h 42
    // min". Rounding comes before the split into hours, so 3570 seconds become 60 minutes and read
    // "1 h 0 min", not "60 min".
    const int minutes = (seconds + 30) / 60;
    return minutes >= 60 ? QString("%1 h %2 min").arg(minutes / 60).arg(minutes % 60) : QString("%1 min").arg(minutes);
}

} // namespace component
