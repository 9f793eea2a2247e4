#pragma once

#include "demo/Catalogue.h"
#include "demo/HttpServer.h"

#include <QSet>

#include <map>

namespace demo {

class ChatServer;

/// A messenger account of the stand-in; its id is also its node on the chat server.
struct MessengerAccount {
    QString id;
    QString email;
    QString fullName;
    QByteArray salt;
    QByteArray passwordHash;
    QString registered;
    QSet<QString> friends;
};

struct MessengerGroup {
    QString id;
    QString title;
    QString description;
    QString createdBy;
    QString created;
    QSet<QString> members;
    /// Pending invitations: invitee's account id to the invitation id.
    QMap<QString, QString> invited;
};

/// The messenger server under "/1.0/": accounts made at the first login of a customer's e-mail, friends and their
/// requests, groups with invitations, and uploaded message pictures and voice files. When a chat server is given,
/// each account gets its chat account there, and requests, groups and invitations reach it as chat traffic.
class MessengerService {
public:
    MessengerService(HttpServer& http, QString chatDomain);

    /// The chat server that carries the messages; null for none.
    void setChatServer(ChatServer* chat) { chat_ = chat; }
    /// From now on keeps the accounts, friends, requests, groups and uploads in `folder`, beside the chat server's
    /// data, taking up what an earlier run kept there: a restarted stand-in still knows its users.
    void keepIn(const QString& folder);
    QString chatDomain() const { return chatDomain_; }

    const MessengerAccount* accountByEmail(const QString& email) const;
    const MessengerGroup* group(const QString& id) const;
    /// Uploaded files by id.
    QByteArray upload(const QString& id) const { return uploads_.value(id); }

private:
    Json accountJson(const MessengerAccount& account) const;
    Json groupJson(const MessengerGroup& group) const;
    MessengerAccount* account(const QString& id);
    bool chatCommand(const Json& command);
    /// Serves `operation`; what it changed is kept at once.
    void handle(HttpServer& http, const QString& operation, HttpServer::Handler handler);
    void load();
    void save() const;

    void serveAccounts(HttpServer& http);
    void serveFriends(HttpServer& http);
    void serveGroups(HttpServer& http);
    void serveUploads(HttpServer& http);

    QString chatDomain_;
    ChatServer* chat_ = nullptr;
    std::map<QString, MessengerAccount> accounts_;
    std::map<QString, MessengerGroup> groups_;
    /// Friend requests: the requested account's id to the requesters' ids.
    QMap<QString, QSet<QString>> requests_;
    QMap<QString, QByteArray> uploads_;
    /// Empty while nothing is kept.
    QString keptFolder_;
    int nextAccount_ = 1001;
    int nextGroup_ = 7001;
    int nextInvitation_ = 1;
    int nextUpload_ = 1;
};

} // namespace demo
