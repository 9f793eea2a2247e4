/*
 * Keeps one signalling connection and, in `pending_`, whether a call was placed or answered on
 * this device. Outgoing calls set that state before they reach the server. The server's own calls,
 * handled by the callbacks registered on the connection's client, are checked against it and
 * passed on as telephony events. An accepted call clears the state and leaves two stream names for
 * the listener, while connection notices go out separately as broadcast events.
 */
#include "broadcast/services/TelephonyServices.h"

#include "platform/base/Log.h"
#include "services/Config.h"
#include "services/ServiceRequest.h"

namespace broadcast {

using rtmp::amf::Value;

namespace {

/// The text arguments of a server call, or nothing when one is missing or is not a text.
std::optional<QStringList> texts(const rtmp::Arguments& arguments, int count)
{
    // Only a shortage fails here; arguments beyond `count` are ignored. With a count of 2, a text
    // and a number give nothing, and three texts give the first two.
    if (int(arguments.size()) < count)
        return std::nullopt;
    QStringList values;
    for (int i = 0; i < count; ++i) {
        if (!arguments[size_t(i)].isString())
            return std::nullopt;
        values << arguments[size_t(i)].toString();
    }
    return values;
}

} // namespace

TelephonyServices& TelephonyServices::getInstance()
{
    return base::instance<TelephonyServices>();
}

void TelephonyServices::connect(const QString& url, const Customer& customer)
{
    // A copy, so that later changes to the caller's record do not alter the address that `own`
    // sends with each call.
    customer_ = model::copy(customer);
    emit broadcastEvent({BroadcastEvents::CONNECTING, "Connecting"});
    // One signalling connection at a time: the one it replaces would keep ringing for a screen that is gone.
    disconnectService();
    auto* connection = new rtmp::Connection(this);
    connection_ = connection;
    // The handlers are in place before the connection opens, so a call that the server makes right
    // after the login finds them.
    registerCallbacks(connection->client());
    QObject::connect(connection, &rtmp::Connection::status, this, [this, connection](const Value& info) {
        if (connection != connection_)
            return;
        if (const auto event = BroadcastEvents::ofConnectionCode(info["code"].toString()))
            emit broadcastEvent(*event);
    });
    qCDebug(debugLog).noquote() << "Telephony connects to" << url << "as" << customer.email();
    connection->connect(url, {Value(customer.email()), Value(customer.password())});
}

void TelephonyServices::disconnectService()
{
    if (rtmp::Connection* old = connection_) {
        // The order matters: with the member cleared and the signals cut, closing the old
        // connection reports nothing here. Deletion is deferred because this may run inside one of
        // that connection's own signals.
        connection_ = nullptr;
        old->disconnect(this);
        old->close();
        old->deleteLater();
    }
    // A pending call ends with its connection, so an accept on the next one cannot start the
    // camera for it.
    pending_ = Pending::None;
}

void TelephonyServices::registerCallbacks(rtmp::Client& client)
{
    client.on("videoCallDialing", [this](const rtmp::Arguments& arguments) {
        const auto values = texts(arguments, 1);
        if (!values) {
            qCDebug(debugLog) << "videoCallDialing without a caller";
            return;
        }
        // The caller becomes the partner, so `videoCallResponse` addresses its answer to them.
        friend_ = partnerOf(values->at(0));
        report(TelephonyEvents::VIDEO_CALL_DIALING, "Video call from " + friend_->display_name());
    });
    client.on("videoCallDialingCancel", [this](const rtmp::Arguments& arguments) {
        const auto values = texts(arguments, 1);
        if (!values) {
            qCDebug(debugLog) << "videoCallDialingCancel without a caller";
            return;
        }
        friend_ = partnerOf(values->at(0));
        // The caller's cancel ends a call answered here, but a call that this device placed stays
        // pending.
        if (pending_ == Pending::Answered)
            pending_ = Pending::None;
        report(TelephonyEvents::VIDEO_CALL_DIALING_CANCEL, "Video call cancel from " + friend_->display_name());
    });
    client.on("videoCallAccepted", [this](const rtmp::Arguments& arguments) {
        const auto values = texts(arguments, 2);
        if (!values) {
            qCDebug(debugLog) << "videoCallAccepted without its two stream names";
            return;
        }
        // The camera goes live only for a call that this device placed or took and that is still pending.
        if (pending_ == Pending::None) {
            qCDebug(debugLog) << "videoCallAccepted for no pending call";
            return;
        }
        // Cleared at once, so a repeated accept is turned away above. The names are stored before
        // the report because its listeners read them from here.
        pending_ = Pending::None;
        broadcastStreamName_ = values->at(0);
        playerStreamName_ = values->at(1);
        report(TelephonyEvents::VIDEO_CALL_ACCEPT, "");
    });
    client.on("videoCallRejected", [this](const rtmp::Arguments&) {
        // Only the placing side can be rejected; an answered call keeps its state when this notice
        // arrives.
        if (pending_ != Pending::Placed) {
            qCDebug(debugLog) << "videoCallRejected for no placed call";
            return;
        }
        pending_ = Pending::None;
        report(TelephonyEvents::VIDEO_CALL_REJECT,
               "Video Call Rejected by " + (friend_ ? friend_->display_name() : QString()));
    });
    for (const char* name : {"onBWCheck", "onBWDone"})
        client.on(name, [](const rtmp::Arguments&) {});
}

std::shared_ptr<Customer> TelephonyServices::partnerOf(const QString& email) const
{
    // A match is the list's own record, shared and not copied, and the comparison is
    // case-sensitive. Someone outside the list gets the address as display name, so messages still
    // have a name to show.
    for (const auto& entry : *friendList())
        if (entry->email() == email)
            return entry;
    auto stranger = model::make<Customer>();
    stranger->email(email);
    stranger->display_name(email);
    return stranger;
}

void TelephonyServices::videoCall(const Customer& partner)
{
    friend_ = model::copy(partner);
    // Reported before the connection is checked, so listeners see the call begin even when its
    // failure follows immediately.
    report(TelephonyEvents::VIDEO_CALL, "Calling " + friend_->display_name());
    if (!connection_ || !connection_->isConnected()) {
        report(TelephonyEvents::VIDEO_CALL_FAILED, "Server Error");
        return;
    }
    // Set before the call leaves, so that an accept or a rejection finds it pending.
    pending_ = Pending::Placed;
    // Kept by value, since `friend_` may be someone else by the time the result comes.
    const QString name = friend_->display_name();
    connection_->call("videoCall",
                      {[this, name](const Value& result) {
                           // A zero, as text or as number, means that the partner is not online.
                           // Any other result leaves the call pending until the server accepts or
                           // rejects it.
                           if (result.toString() == "0" || (result.isNumber() && result.toNumber() == 0)) {
                               pending_ = Pending::None;
                               report(TelephonyEvents::VIDEO_CALL_FAILED, name + " Not Online");
                           }
                       },
                       [this](const Value&) {
                           pending_ = Pending::None;
                           report(TelephonyEvents::VIDEO_CALL_FAILED, "Server Error");
                       }},
                      own(), this->partner());
}

void TelephonyServices::videoCallCancel()
{
    // Only a placed call is dropped here; the server is told in any state, as long as there is a
    // connection.
    if (pending_ == Pending::Placed)
        pending_ = Pending::None;
    if (connection_)
        connection_->call("videoCallCancel", {}, own(), partner());
}

void TelephonyServices::videoCallResponse(const QString& answer)
{
    // Only "1" takes the call; "0" or an empty text leaves nothing pending, and a later accept is
    // then ignored.
    pending_ = answer == "1" ? Pending::Answered : Pending::None;
    if (connection_)
        connection_->call("videoCallResponse", {}, answer, own(), partner());
}

void TelephonyServices::getFriendList(int page)
{
    util::Params params{{"page", QString::number(page)}};
    services::sendServiceRequest(
        this, services::Config::BASE_PATH + "friend/friend_list", params, [this](const json::Value& answer) {
            friendList()->assign(model::RecordList<Customer>::build(json::member(answer, "friend_list")));
            emit HTTPFriendCompleted();
        });
    emit HTTPFriendProcessing();
}

} // namespace broadcast
