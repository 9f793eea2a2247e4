#pragma once

#include "demo/Catalogue.h"

#include <QDate>
#include <QString>

#include <map>
#include <vector>

namespace demo {

/// The video-on-demand side of the stand-ins: a few hundred titles with crew, genres, photos, related items,
/// trailers and prices, the VOD channels that carry them with their programmes, and the short videos of the
/// menu's collections. Generated, the same every run; only the schedules follow today's date.
class Library {
public:
    /// `contentHost` and `mediaHost` go in front of picture and stream addresses.
    Library(const Catalogue& live, QString contentHost, QString mediaHost);

    /// Every title in full detail, in catalogue order.
    const std::vector<Json>& contents() const { return contents_; }
    /// The title with `contentId`, or null.
    const Json* content(const QString& contentId) const;
    /// A title as a grid, search or list entry: its plain fields without the nested detail.
    static Json entry(const Json& content);
    /// A title as a related item of `ofContentId`.
    static Json related(const Json& content, const QString& ofContentId);

    /// The categories of the VOD menu, each with its channels; one is kept out of the menu.
    const Json& channelCategories() const { return channelCategories_; }
    /// The VOD channels with their programme categories and content categories.
    const Json& vodChannels() const { return vodChannels_; }
    /// Any channel, live or VOD, with `channelId`, or null.
    const Json* anyChannel(const QString& channelId) const;
    /// The ids of the VOD channels in `categoryId`.
    std::vector<std::string> channelsOfCategory(const QString& categoryId) const;
    /// The programme with `programId` and its contents.
    const Json* program(const QString& programId) const;
    std::vector<const Json*> programContents(const QString& programId) const;

    /// The schedule of a channel: one record per day from today, each holding that day's entries.
    Json schedule(const QString& channelId) const;
    /// Today's entries of a channel.
    Json scheduleToday(const QString& channelId) const;

    /// The menu tree of the channel menu: live channels and video collections.
    const Json& menu() const { return menu_; }
    /// The short videos of a collection's `menuId`, or of all collections for an empty one.
    std::vector<const Json*> products(const QString& menuId) const;
    const Json* product(const QString& contentId) const;

    /// The words a picture of `id` shows, and its kind ("poster", "photo", "logo", "still", "icon", "label").
    struct Picture {
        QString kind;
        QString title;
        QString caption;
        /// Where its colours come from, so that one title keeps its look at every size.
        QString seed;
    };
    Picture picture(const QString& id) const;

    QString pictureAddress(const QString& id) const;
    /// `address` with the content host in front when it names only a path.
    std::string absolute(const std::string& address) const;

private:
    void makeTitles();
    void makeChannels();
    void makeProducts();

    const Catalogue& live_;
    QString contentHost_;
    QString mediaHost_;
    std::vector<Json> contents_;
    std::map<std::string, std::size_t> contentIndex_;
    Json channelCategories_ = Json::array();
    Json vodChannels_ = Json::array();
    Json menu_ = Json::array();
    std::vector<Json> products_;
};

} // namespace demo
