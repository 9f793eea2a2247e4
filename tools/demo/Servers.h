#pragma once

#include "demo/BroadcastService.h"
#include "demo/Catalogue.h"
#include "demo/ChannelService.h"
#include "demo/CustomerService.h"
#include "demo/HttpServer.h"
#include "demo/Library.h"
#include "demo/MessengerService.h"
#include "demo/PartnerService.h"
#include "demo/PictureService.h"
#include "demo/PlayService.h"
#include "demo/ProductService.h"
#include "demo/PublicChat.h"
#include "demo/SubscriptionService.h"
#include "demo/VodService.h"
#include "demo/chat/ChatServer.h"
#include "demo/media/MediaServer.h"

#include <memory>

namespace demo {

/// Where the servers listen; a port of 0 is a free one. A restarted demo takes those it had, so that a client
/// that still runs finds it again.
struct ServerPlaces {
    quint16 http = 0;
    quint16 media = 0;
    quint16 chat = 0;
    /// The chat server's CA (see ChatServer::Options); empty for one of its own.
    QString caFile;
};

/// Every stand-in server, on loopback. `zelvo-demo` runs them as a program; tests make one in process and read
/// what it was asked.
class Servers {
public:
    explicit Servers(ServerPlaces places = {});
    ~Servers();

    HttpServer& http() { return *http_; }
    Catalogue& catalogue() { return catalogue_; }
    Library& library() { return *library_; }
    ChannelService& channels() { return *channels_; }
    VodService& vod() { return *vod_; }
    ProductService& products() { return *products_; }
    PublicChat& publicChat() { return *publicChat_; }
    CustomerService& customers() { return customers_; }
    MessengerService& messenger() { return *messenger_; }

    /// Starts the chat server (Prosody) that carries the messenger's messages; false, with the reason, when it
    /// cannot start. The messenger works without one, but no message then travels.
    [[nodiscard]] bool startChat(QString* error = nullptr);
    /// The running chat server, or null.
    ChatServer* chat() { return chat_.get(); }
    /// The broadcast store and the call application; null when the media server could not listen.
    BroadcastService* broadcasts() { return broadcasts_.get(); }

    /// The accounts offered for trying the client by hand.
    static QList<DemoAccount> demoAccounts() { return CustomerService::demoAccounts(); }

    /// `scheme://host:port` of each stand-in, as the client's settings take them.
    QString globalHost() const { return http_->address(); }
    QString contentHost() const { return http_->address(); }

    /// The environment that points a client at these stand-ins.
    QList<std::pair<QByteArray, QByteArray>> clientEnvironment() const;

    /// The media server of the streams, with their application "live".
    MediaServer& media() { return *media_; }
    /// The RTMP application that carries the streams.
    QString mediaApplication() const { return mediaApplication_; }
    void setMediaApplication(const QString& address) { mediaApplication_ = address; }

    /// Whether the service charges for playback.
    void setCommercial(bool commercial) { commercial_ = commercial; }

private:
    void serveGlobal();
    /// The start answer's schedule types, each with its picture, named in `language` (the client's "lang").
    Json scheduleTypes(const QString& language) const;
    void servePages();

    ServerPlaces places_;
    std::unique_ptr<HttpServer> http_;
    Catalogue catalogue_;
    QString mediaApplication_ = "rtmp://127.0.0.1:1935/live";
    std::unique_ptr<MediaServer> media_;
    std::unique_ptr<PlayService> play_;
    std::unique_ptr<Library> library_;
    std::unique_ptr<ChannelService> channels_;
    std::unique_ptr<VodService> vod_;
    std::unique_ptr<ProductService> products_;
    std::unique_ptr<PictureService> pictures_;
    std::unique_ptr<PartnerService> partner_;
    std::unique_ptr<PublicChat> publicChat_;
    std::unique_ptr<MessengerService> messenger_;
    std::unique_ptr<ChatServer> chat_;
    CustomerService customers_{*http_, catalogue_};
    SubscriptionService subscriptions_{*http_, customers_};
    std::unique_ptr<BroadcastService> broadcasts_;
    bool commercial_ = true;
    int nextMobileId_ = 1;
};

} // namespace demo
