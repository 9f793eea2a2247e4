#include "demo/MessengerService.h"

#include "demo/Answers.h"
#include "demo/chat/ChatServer.h"

#include "BuildSettings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSaveFile>

namespace demo {
namespace {

// path() puts this in front of an operation. The credential prefix in the constructor spells it
// out in full, so the two have to change together.
constexpr auto Root = "/1.0/api/";

// Refusals and successes alike travel as `rcode` in the JSON body, "FAILED" or "OK", with a
// message that may be empty.
Answer outcome(const char* rcode, const QString& message = {})
{
    return jsonAnswer({{"rcode", rcode}, {"message", message.toStdString()}});
}

std::string text(const QString& value)
{
    return value.toStdString();
}

// "group/create/" becomes "/1.0/api/group/create/".
QString path(const char* operation)
{
    return QString(Root) + operation;
}

/// The id that follows an operation's path, percent-decoded.
QString idAfter(const Received& request, const char* operation)
{
    // Cuts by length without comparing, so `operation` must be the same string the route was
    // registered with. For "group/create/", the path "/1.0/api/group/create/12" leaves "12".
    const QString rest = request.path.mid(path(operation).size());
    return QUrl::fromPercentEncoding(rest.toUtf8());
}

// The salt's bytes go in front of the UTF-8 password. Hashes already in messenger.json depend on
// this order and algorithm, so changing either locks out the kept accounts.
QByteArray hashed(const QByteArray& salt, const QString& password)
{
    return QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256);
}

// Local time without a zone, stored as plain text in an account's `registered` and a group's
// `created`.
QString now()
{
    return QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
}

/// The file of a multipart body under `field`, or nothing.
std::optional<QByteArray> multipartFile(const Received& request, const QByteArray& field)
{
    const QByteArray type = request.headers.value("content-type");
    const qsizetype at = type.indexOf("boundary=");
    if (at < 0)
        return std::nullopt;
    // 9 is the length of "boundary=". A quoted boundary loses its quotes below: for "abc" in
    // quotes the closing one is at 4, so three characters from 1 remain.
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    // In the body each boundary is preceded by two dashes that the header does not show.
    const QByteArray delimiter = "--" + boundary;
    qsizetype start = request.body.indexOf(delimiter);
    while (start >= 0) {
        // The 2 skips the line break after the delimiter. After the closing delimiter it skips the
        // two final dashes instead, and the search then ends because no further delimiter follows.
        const qsizetype headerStart = start + delimiter.size() + 2;
        const qsizetype headerEnd = request.body.indexOf("\r\n\r\n", headerStart);
        const qsizetype next = request.body.indexOf(delimiter, headerStart);
        if (headerEnd < 0 || next < 0)
            return std::nullopt;
        const QByteArray headers = request.body.mid(headerStart, headerEnd - headerStart);
        // The 4 skips the blank line after the headers, and the 2 drops the line break that
        // belongs to the next delimiter. With boundary abc, a one-character header and the content
        // "hi", headerEnd is 8 and next is 16, so 16 - 2 - 12 gives the 2 bytes from 12.
        if (headers.contains("name=\"" + field + '"'))
            return request.body.mid(headerEnd + 4, next - 2 - (headerEnd + 4));
        // The delimiter that ended this part also begins the next one.
        start = next;
    }
    return std::nullopt;
}

} // namespace

MessengerService::MessengerService(HttpServer& http, QString chatDomain) : chatDomain_(std::move(chatDomain))
{
    // The prefix covers both upload operations of serveUploads(). An unset environment variable
    // falls back to the build setting.
    http.requireCredential("/1.0/api/users/upload/", qEnvironmentVariable("ZELVO_API_USER", ZELVO_BUILD_API_USER),
                           qEnvironmentVariable("ZELVO_API_PASSWORD", ZELVO_BUILD_API_PASSWORD));
    serveAccounts(http);
    serveFriends(http);
    serveGroups(http);
    serveUploads(http);
}

// Accounts are keyed by id, so this scans them all and compares the whole address without regard
// to case. Login takes null to mean that the address is new and makes an account for it.
const MessengerAccount* MessengerService::accountByEmail(const QString& email) const
{
    for (const auto& [id, account] : accounts_)
        if (account.email.compare(email, Qt::CaseInsensitive) == 0)
            return &account;
    return nullptr;
}

const MessengerGroup* MessengerService::group(const QString& id) const
{
    const auto found = groups_.find(id);
    return found == groups_.end() ? nullptr : &found->second;
}

// Null for an unknown id, which handlers turn into a refusal. The pointer leads into accounts_
// itself, so a change made through it is what the next save() writes.
MessengerAccount* MessengerService::account(const QString& id)
{
    const auto found = accounts_.find(id);
    return found == accounts_.end() ? nullptr : &found->second;
}

// The answer is worked out before save(), so the file already holds the handler's changes when the
// answer goes out. Saving also follows refused requests, which may have used up a number from a
// counter. The route captures `this`, so the service must live as long as the server can call it.
void MessengerService::handle(HttpServer& http, const QString& operation, HttpServer::Handler handler)
{
    http.handle(operation, [this, handler = std::move(handler)](const Received& request) {
        Answer answer = handler(request);
        save();
        return answer;
    });
}

// While no folder is set, save() does nothing and the state lives in memory only. Call this before
// requests arrive: load() writes over entries with the same id and resets the counters to the kept
// values.
void MessengerService::keepIn(const QString& folder)
{
    keptFolder_ = folder;
    QDir().mkpath(keptFolder_ + "/messenger-uploads");
    load();
}

// Uploads are read first because a missing state file ends the method early, and they do not
// depend on it.
void MessengerService::load()
{
    const QDir uploads(keptFolder_ + "/messenger-uploads");
    for (const QString& name : uploads.entryList(QDir::Files)) {
        QFile upload(uploads.filePath(name));
        if (upload.open(QIODevice::ReadOnly))
            uploads_[name] = upload.readAll();
    }
    QFile file(keptFolder_ + "/messenger.json");
    if (!file.open(QIODevice::ReadOnly))
        return;
    // With exceptions switched off, malformed text gives a discarded value instead of a throw.
    // That is not an object, so the service starts with no accounts or groups.
    const Json kept = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (!kept.is_object())
        return;
    // Turns a JSON list of ids into a set, so a repeated id counts once.
    const auto texts = [](const Json& list) {
        QSet<QString> out;
        for (const Json& item : list)
            out.insert(QString::fromStdString(item.get<std::string>()));
        return out;
    };
    for (const Json& item : kept.value("accounts", Json::array())) {
        // The values are positional and must follow the order of the struct's fields. A missing
        // key gives an empty value. Salt and hash are kept as hex, since raw bytes need not be the
        // valid UTF-8 that a JSON string requires.
        MessengerAccount account{
            QString::fromStdString(item.value("id", "")),
            QString::fromStdString(item.value("email", "")),
            QString::fromStdString(item.value("full_name", "")),
            QByteArray::fromHex(QByteArray::fromStdString(item.value("salt", ""))),
            QByteArray::fromHex(QByteArray::fromStdString(item.value("password_hash", ""))),
            QString::fromStdString(item.value("registered", "")),
            texts(item.value("friends", Json::array())),
        };
        accounts_[account.id] = account;
    }
    for (const Json& item : kept.value("groups", Json::array())) {
        MessengerGroup group{QString::fromStdString(item.value("id", "")),
                             QString::fromStdString(item.value("title", "")),
                             QString::fromStdString(item.value("description", "")),
                             QString::fromStdString(item.value("created_by", "")),
                             QString::fromStdString(item.value("created", "")),
                             texts(item.value("members", Json::array())),
                             {}};
        // This needs a name of its own: items() only refers to the object, and a temporary would
        // be gone before the loop ran. The same holds for `requests` below.
        const Json invited = item.value("invited", Json::object());
        for (const auto& [invitee, invitation] : invited.items())
            group.invited[QString::fromStdString(invitee)] = QString::fromStdString(invitation.get<std::string>());
        groups_[group.id] = group;
    }
    // Keyed by the account that was asked, with the accounts that asked it as the value.
    const Json requests = kept.value("requests", Json::object());
    for (const auto& [requested, requesters] : requests.items())
        requests_[QString::fromStdString(requested)] = texts(requesters);
    // Without the kept counters, new ids would repeat old ones, and emplace() at login would hand
    // back the older account instead of the new one. A missing counter keeps its current value.
    const Json next = kept.value("next", Json::object());
    nextAccount_ = next.value("account", nextAccount_);
    nextGroup_ = next.value("group", nextGroup_);
    nextInvitation_ = next.value("invitation", nextInvitation_);
    nextUpload_ = next.value("upload", nextUpload_);
}

// Writes the whole state each time, under the keys that load() reads, so a new field has to be
// added in both. Uploaded files are left out, as serveUploads() writes each of them once by
// itself.
void MessengerService::save() const
{
    if (keptFolder_.isEmpty())
        return;
    const auto texts = [](const QSet<QString>& set) {
        Json out = Json::array();
        for (const QString& item : set)
            out.push_back(text(item));
        return out;
    };
    Json accounts = Json::array();
    for (const auto& [id, account] : accounts_)
        accounts.push_back({{"id", text(account.id)},
                            {"email", text(account.email)},
                            {"full_name", text(account.fullName)},
                            {"salt", account.salt.toHex().toStdString()},
                            {"password_hash", account.passwordHash.toHex().toStdString()},
                            {"registered", text(account.registered)},
                            {"friends", texts(account.friends)}});
    Json groups = Json::array();
    for (const auto& [id, group] : groups_) {
        Json invited = Json::object();
        // The explicit iterator is there for key(): a plain range loop over a Qt map gives only
        // the values.
        for (auto it = group.invited.cbegin(); it != group.invited.cend(); ++it)
            invited[text(it.key())] = text(it.value());
        groups.push_back({{"id", text(group.id)},
                          {"title", text(group.title)},
                          {"description", text(group.description)},
                          {"created_by", text(group.createdBy)},
                          {"created", text(group.created)},
                          {"members", texts(group.members)},
                          {"invited", invited}});
    }
    Json requests = Json::object();
    for (auto it = requests_.cbegin(); it != requests_.cend(); ++it)
        requests[text(it.key())] = texts(it.value());
    const Json kept = {
        {"accounts", accounts},
        {"groups", groups},
        {"requests", requests},
        {"next",
         {{"account", nextAccount_}, {"group", nextGroup_}, {"invitation", nextInvitation_}, {"upload", nextUpload_}}},
    };
    // QSaveFile replaces the old file only at commit(), so a failed write leaves the previous
    // state in place. A failure is logged and does not change the answer to the request.
    QSaveFile file(keptFolder_ + "/messenger.json");
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(kept.dump())) < 0 || !file.commit())
        qWarning("messenger stand-in: cannot keep its state in %s", qPrintable(keptFolder_));
}

// Returns false only when the chat server refuses, with its reason in the log. Login, password
// change, friend requests and group creation send their command before changing anything here, so
// that a refusal leaves both sides as they were.
bool MessengerService::chatCommand(const Json& command)
{
    // Without a chat server the command counts as done, so the HTTP side works alone.
    if (!chat_)
        return true;
    // The two sides use different JSON types, so the command crosses over as text.
    const auto object = QJsonDocument::fromJson(QByteArray::fromStdString(command.dump())).object();
    if (chat_->command(object))
        return true;
    qWarning("messenger stand-in: %s", qPrintable(chat_->error()));
    return false;
}

// Counts go out as strings, so three friends give "3". `account_name` is the part of the e-mail
// before the first @. The picture names are built from the id: account 12 gets "12-thumb.png".
// Salt and hash stay out of the result.
Json MessengerService::accountJson(const MessengerAccount& account) const
{
    return {
        {"account_service_name", text(account.id + '@' + chatDomain_)},
        {"account_id", text(account.id)},
        {"account_status", "1"},
        {"account_name", text(account.email.section('@', 0, 0))},
        {"email", text(account.email)},
        {"full_name", text(account.fullName)},
        {"birth_year", ""},
        {"gender", ""},
        {"birthdate", ""},
        {"phone", ""},
        {"about_me", nullptr},
        {"last_change_pwd", ""},
        {"registration_date", text(account.registered)},
        {"address", ""},
        {"count_friends", std::to_string(account.friends.size())},
        {"count_viewed", "0"},
        {"count_liked", "0"},
        {"count_commented", "0"},
        {"count_following", "0"},
        {"count_follower", "0"},
        {"profile_picture",
         {{"path", "media/images/profile/"},
          {"thumb", text(account.id + "-thumb.png")},
          {"small", text(account.id + "-small.png")},
          {"original", text(account.id + ".png")}}},
    };
}

// Unlike the counts of an account, `members_count` is a number. `created_id` and `created_by` both
// carry the creator's account id.
Json MessengerService::groupJson(const MessengerGroup& group) const
{
    return {
        {"account_service_name", text(group.id + "@groups." + chatDomain_)},
        {"group_id", text(group.id)},
        {"group_title", text(group.title)},
        {"group_desc", text(group.description)},
        {"group_type", "custom"},
        {"members_count", group.members.size()},
        {"created_date", text(group.created)},
        {"created_id", text(group.createdBy)},
        {"created_by", text(group.createdBy)},
        {"profile_picture", ""},
        {"category", ""},
        {"profile_path", ""},
    };
}

void MessengerService::serveAccounts(HttpServer& http)
{
    // Login doubles as registration: an address without an account gets one on the spot, with the
    // password that was sent.
    handle(http, path("users/authentication/zelvo"), [this](const Received& request) {
        const QString email = request.fields.value("user_email").trimmed();
        const QString password = request.fields.value("user_pass");
        if (email.isEmpty() || password.isEmpty())
            return outcome("FAILED", "E-mail and password are required");
        // The lookup is const, but the accounts belong to this non-const service, so casting that
        // away is valid. It lets `known` point at a new account further down.
        auto* known = const_cast<MessengerAccount*>(accountByEmail(email));
        if (known && known->passwordHash != hashed(known->salt, password))
            return outcome("FAILED", "Wrong password");
        if (!known) {
            MessengerAccount made;
            // The number is used up even if the chat refuses below, which leaves a gap but never a
            // duplicate.
            made.id = QString::number(nextAccount_++);
            made.email = email;
            const QString display = request.fields.value("display_name");
            // Trimming removes the joining space when either name is missing.
            made.fullName =
                display.isEmpty()
                    ? (request.fields.value("first_name") + ' ' + request.fields.value("last_name")).trimmed()
                    : display;
            // The salt is the hex text of a random number, and save() encodes that text as hex
            // once more: a number 0x2a gives the salt "2a", stored as "3261".
            made.salt = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
            made.passwordHash = hashed(made.salt, password);
            made.registered = now();
            // The chat server needs the password itself, which is at hand only during this request
            // because the account keeps just its hash. Asking first avoids an account that has no
            // chat counterpart.
            if (!chatCommand({{"op", "user"}, {"user", text(made.id)}, {"password", text(password)}}))
                return outcome("FAILED", "The chat account cannot be made");
            // `made` ends with this block, so the answer has to use the copy inside the map.
            known = &accounts_.emplace(made.id, made).first->second;
        }
        return jsonAnswer({{"rcode", "OK"}, {"message", "Logged in"}, {"account", accountJson(*known)}});
    });

    handle(http, path("users/account/changepwd/"), [this](const Received& request) {
        MessengerAccount* me = account(idAfter(request, "users/account/changepwd/"));
        if (!me)
            return outcome("FAILED", "No such account");
        if (me->passwordHash != hashed(me->salt, request.fields.value("old_pass")))
            return outcome("FAILED", "The old password is wrong");
        const QString fresh = request.fields.value("new_pass");
        // The chat goes first, so if it refuses, the old password still holds on both sides.
        if (!chatCommand({{"op", "user"}, {"user", text(me->id)}, {"password", text(fresh)}}))
            return outcome("FAILED", "The chat password cannot be changed");
        me->passwordHash = hashed(me->salt, fresh);
        return outcome("OK", "Password changed");
    });

    // An empty key lists every account. Otherwise the key may appear anywhere in the full name or
    // the e-mail, in either case.
    handle(http, path("users/account/search"), [this](const Received& request) {
        const QString key = request.fields.value("search_key").trimmed();
        Json items = Json::array();
        for (const auto& [id, account] : accounts_)
            if (key.isEmpty() || account.fullName.contains(key, Qt::CaseInsensitive) ||
                account.email.contains(key, Qt::CaseInsensitive))
                items.push_back(accountJson(account));
        return jsonAnswer({{"rcode", "OK"}, {"items", items}});
    });

    // Answering a friend request: the requester's profile, seen by the one who answers.
    handle(http, path("users/account/profile/"), [this](const Received& request) {
        // The path names the one who asked, and `viewer_account_id` the one who answers. When 7
        // accepts 5, the path ends in 5, and 5 leaves the requests kept under 7.
        MessengerAccount* requester = account(idAfter(request, "users/account/profile/"));
        MessengerAccount* viewer = account(request.fields.value("viewer_account_id"));
        if (!requester || !viewer)
            return outcome("FAILED", "No such account");
        // Without one of these two answers this is a plain look at the profile and changes
        // nothing.
        const QString answer = request.fields.value("reply_status");
        if (answer == "accept" || answer == "reject") {
            // Existing friends pass too, so accepting a second time succeeds and, with sets on
            // both sides, changes nothing.
            if (!requests_.value(viewer->id).contains(requester->id) && !viewer->friends.contains(requester->id))
                return outcome("FAILED", "No such friend request");
            requests_[viewer->id].remove(requester->id);
            if (answer == "accept") {
                // Friendship is stored in both accounts, and unfriending has to undo both.
                viewer->friends.insert(requester->id);
                requester->friends.insert(viewer->id);
            }
        }
        Json profile = accountJson(*requester);
        // The profile's fields sit at the top level beside `rcode`, not under "account" as in the
        // login answer.
        profile["rcode"] = "OK";
        profile["message"] = "";
        return jsonAnswer(profile);
    });
}

void MessengerService::serveFriends(HttpServer& http)
{
    handle(http, path("users/friend/friendlist/"), [this](const Received& request) {
        MessengerAccount* me = account(idAfter(request, "users/friend/friendlist/"));
        if (!me)
            return outcome("FAILED", "No such account");
        Json items = Json::array();
        // Going through the accounts instead of the friend ids means an id without an account
        // simply yields no entry.
        for (const auto& [id, other] : accounts_)
            if (me->friends.contains(id)) {
                Json entry = accountJson(other);
                entry["already_friend"] = "true";
                items.push_back(entry);
            }
        return jsonAnswer({{"rcode", "OK"}, {"items", items}});
    });

    handle(http, path("users/friend/addfriend/"), [this](const Received& request) {
        MessengerAccount* me = account(idAfter(request, "users/friend/addfriend/"));
        MessengerAccount* other = account(request.fields.value("friend_account_id"));
        // Both pointers lead into accounts_, so equal pointers mean the same account, and nobody
        // can befriend themselves.
        if (!me || !other || me == other)
            return outcome("FAILED", "No such account");
        if (!chatCommand({{"op", "friend_request"}, {"from", text(me->id)}, {"to", text(other->id)}}))
            return outcome("FAILED", "The request cannot be sent");
        // Kept under the account that was asked, where the profile operation looks for it. A
        // repeated request adds nothing to the set.
        requests_[other->id].insert(me->id);
        return outcome("OK", "Friend request sent");
    });

    handle(http, path("users/friend/unfriend/"), [this](const Received& request) {
        MessengerAccount* me = account(idAfter(request, "users/friend/unfriend/"));
        MessengerAccount* other = account(request.fields.value("friend_account_id"));
        if (!me || !other || !me->friends.contains(other->id))
            return outcome("FAILED", "Not a friend");
        me->friends.remove(other->id);
        other->friends.remove(me->id);
        return outcome("OK", "Friend removed");
    });
}

void MessengerService::serveGroups(HttpServer& http)
{
    // The id is only compared with the member lists, so an unknown account gets an empty list, not
    // a refusal.
    handle(http, path("users/group/all/"), [this](const Received& request) {
        const QString me = idAfter(request, "users/group/all/");
        Json groups = Json::array();
        for (const auto& [id, group] : groups_)
            if (group.members.contains(me))
                groups.push_back(groupJson(group));
        return jsonAnswer({{"rcode", "OK"}, {"items", {{"custom_group", groups}}}});
    });

    handle(http, path("group/create/"), [this](const Received& request) {
        MessengerAccount* me = account(idAfter(request, "group/create/"));
        const QString title = request.fields.value("group_title").trimmed();
        if (!me)
            return outcome("FAILED", "No such account");
        if (title.isEmpty())
            return outcome("FAILED", "A group needs a title");
        // Positional again: the creator is the first member, and nobody is invited yet.
        MessengerGroup made{
            QString::number(nextGroup_++), title, request.fields.value("group_desc"), me->id, now(), {me->id}, {}};
        if (!chatCommand({{"op", "group"}, {"group", text(made.id)}, {"name", text(title)}, {"member", text(me->id)}}))
            return outcome("FAILED", "The chat group cannot be made");
        const MessengerGroup& group = groups_.emplace(made.id, made).first->second;
        return jsonAnswer({{"rcode", "OK"}, {"message", "Group created"}, {"group", groupJson(group)}});
    });

    handle(http, path("group/update/"), [this](const Received& request) {
        const QString me = idAfter(request, "group/update/");
        const auto found = groups_.find(request.fields.value("group_id"));
        // Being a member is enough to change the group; it need not be its creator.
        if (found == groups_.end() || !found->second.members.contains(me))
            return outcome("FAILED", "Not a member of this group");
        found->second.title = request.fields.value("group_title");
        found->second.description = request.fields.value("group_desc");
        chatCommand({{"op", "group"}, {"group", text(found->first)}, {"name", text(found->second.title)}});
        return outcome("OK", "Group updated");
    });

    handle(http, path("groups/invitation/invite/"), [this](const Received& request) {
        const QString me = idAfter(request, "groups/invitation/invite/");
        const auto found = groups_.find(request.fields.value("group_id"));
        if (found == groups_.end() || !found->second.members.contains(me))
            return outcome("FAILED", "Not a member of this group");
        // Every invited account comes as its own field of one name.
        QStringList invitees;
        // Splitting comes before decoding, so an encoded & stays inside its value, and + becomes a
        // space first, so an encoded plus survives.
        // "invite_accounts%5B%5D=12&invite_accounts%5B%5D=15" gives 12 and 15.
        for (QByteArray pair : request.body.split('&')) {
            pair.replace('+', ' ');
            const qsizetype equals = pair.indexOf('=');
            // Pairs without a name or without an equals sign are passed over.
            if (equals > 0 && QByteArray::fromPercentEncoding(pair.left(equals)) == "invite_accounts[]")
                invitees << QUrl::fromPercentEncoding(pair.mid(equals + 1));
        }
        int sent = 0;
        for (const QString& invitee : invitees) {
            if (!account(invitee) || found->second.members.contains(invitee))
                continue;
            // Each account has one open invitation per group, so inviting it again replaces the
            // earlier id.
            const QString id = QString("inv-%1").arg(nextInvitation_++);
            found->second.invited[invitee] = id;
            // Only invitations the chat took are counted: of three accounts, one already a member
            // and one refused by the chat, the answer reports 1.
            if (chatCommand({{"op", "invite"},
                             {"group", text(found->first)},
                             {"invitee", text(invitee)},
                             {"inviter", text(me)},
                             {"invitation_id", text(id)}}))
                ++sent;
        }
        return outcome("OK", QString("%1 invitation(s) sent").arg(sent));
    });

    handle(http, path("groups/invitation/reply/"), [this](const Received& request) {
        const QString me = idAfter(request, "groups/invitation/reply/");
        const auto found = groups_.find(request.fields.value("group_id"));
        if (found == groups_.end() || !found->second.invited.contains(me))
            return outcome("FAILED", "No such invitation");
        // Any reply other than "accept" counts as declining.
        const bool accept = request.fields.value("reply_status") == "accept";
        // The invitation is used up either way, so a second reply is refused.
        found->second.invited.remove(me);
        if (accept)
            found->second.members.insert(me);
        chatCommand({{"op", "answer"}, {"group", text(found->first)}, {"member", text(me)}, {"accept", accept}});
        // Built after the change, so the member count includes someone who just joined.
        return jsonAnswer({{"rcode", "OK"}, {"message", ""}, {"group_detail", groupJson(found->second)}});
    });
}

void MessengerService::serveUploads(HttpServer& http)
{
    // Makes the handler for one kind of upload: `field` is the form field holding the file,
    // `idKey` the name its id gets in the answer. The handler keeps the bare pointers, so both
    // must be string literals or live as long.
    const auto upload = [this](const char* field, const char* idKey) {
        return [this, field, idKey](const Received& request) {
            const auto file = multipartFile(request, field);
            // An empty file is refused just like a missing one.
            if (!file || file->isEmpty())
                return outcome("FAILED", "No file");
            // The ending decides the content type when the file is fetched. With the counter at 4,
            // an `image_file` becomes "m4.jpg", and a file from the other field becomes "m4.wav".
            const QString id =
                QString("m%1").arg(nextUpload_++) + (QByteArray(field) == "image_file" ? ".jpg" : ".wav");
            // Downloads are served from memory; the copy on disk is only there for load() in a
            // later run.
            uploads_[id] = *file;
            if (!keptFolder_.isEmpty()) {
                QSaveFile kept(keptFolder_ + "/messenger-uploads/" + id);
                if (!kept.open(QIODevice::WriteOnly) || kept.write(*file) < 0 || !kept.commit())
                    qWarning("messenger stand-in: cannot keep the upload %s", qPrintable(id));
            }
            return jsonAnswer({{"rcode", "OK"}, {"message", "Uploaded"}, {idKey, text(id)}});
        };
    };
    handle(http, path("users/upload/photo"), upload("image_file", "image_id"));
    handle(http, path("users/upload/video"), upload("video_file", "video_id"));
    // The double slash is part of the prefix and must stay as it is. Both prefixes look in the
    // same uploads, and as nothing changes here, the routes go to the server directly, without a
    // save.
    for (const char* prefix : {"/1.0//media/images/message/", "/1.0//media/videos/message/"})
        http.handle(prefix, [this, prefix](const Received& request) {
            QString id = request.path.mid(qsizetype(qstrlen(prefix)));
            // The small form that message bubbles ask for is served as the upload itself.
            if (!uploads_.contains(id))
                id.replace("-100x100.", ".");
            // By now "m4-100x100.jpg" has become "m4.jpg", unless an upload had the longer name
            // itself.
            if (!uploads_.contains(id))
                return Answer{"", 404};
            return Answer{uploads_.value(id), 200, id.endsWith(".jpg") ? "image/jpeg" : "audio/wav"};
        });
}

} // namespace demo
