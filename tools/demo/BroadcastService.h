#pragma once

#include "demo/CustomerService.h"
#include "demo/HttpServer.h"
#include "demo/media/MediaServer.h"

#include <map>

namespace demo {

class MediaPeer;

/// The camera side of the stand-ins: the broadcast store on the service API ("content/..." and the friend list),
/// the media server's application "RTMPServer", which gives each new publication a content id and relays it, and
/// its application "Telephony", which logs customers in, pairs caller and callee and relays their two streams.
class BroadcastService {
public:
    BroadcastService(HttpServer& http, MediaServer& media, CustomerService& customers);
    ~BroadcastService();

    /// Who is logged in to the call application, by e-mail address.
    QStringList online() const;

private:
    struct Call {
        QString caller;
        QString callee;
    };

    void serveContents(HttpServer& http);
    void serveBroadcasts();
    void serveTelephony();
    Json content(const QString& id) const;
    MediaPeer* onlinePeer(const QString& email) const;
    QString loginOf(const MediaPeer& peer) const;

    MediaServer& media_;
    CustomerService& customers_;
    /// The broadcast store: recordings made at start, and live publications while they last.
    std::map<QString, Json> contents_;
    std::map<const MediaPeer*, QStringList> publications_;
    std::map<QString, MediaPeer*> online_;
    std::vector<Call> ringing_;
    int nextContent_ = 1;
    int nextCall_ = 1;
};

} // namespace demo
