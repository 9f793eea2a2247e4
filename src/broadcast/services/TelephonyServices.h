#pragma once

#include "broadcast/media/BroadcastEvents.h"
#include "broadcast/model/Customer.h"
#include "broadcast/services/TelephonyEvents.h"
#include "platform/base/Instance.h"
#include "platform/rtmp/Connection.h"
#include "services/ServiceList.h"

#include <QObject>
#include <QPointer>

namespace broadcast {

/// The call service: one signalling connection to the media server's call application, logged in as the stored
/// customer, the remote calls that place, answer and cancel a call, the server's calls that announce them, and
/// the friend list from which calls are placed.
class TelephonyServices : public QObject {
    Q_OBJECT
    ZELVO_SERVICE_LIST(broadcast::Customer, friendList)
public:
    /// Where this device stands in a call. Only a call that it placed or accepted may start its camera.
    enum class Pending { None, Placed, Answered };

    static TelephonyServices& getInstance();
    /// The process has one; another stands for a second device in tests.
    TelephonyServices() = default;

    /// A new signalling connection, logged in as `customer`; it replaces and closes the earlier one.
    void connect(const QString& url, const Customer& customer);
    /// Closes the signalling connection; the server then counts this device as gone.
    void disconnectService();

    void videoCall(const Customer& partner);
    void videoCallCancel();
    void videoCallResponse(const QString& answer);
    void getFriendList(int page);

    const std::shared_ptr<Customer>& _customer() const { return customer_; }
    const std::shared_ptr<Customer>& _friend() const { return friend_; }
    const QString& _broadcastStreamName() const { return broadcastStreamName_; }
    const QString& _playerStreamName() const { return playerStreamName_; }
    Pending pending() const { return pending_; }
    rtmp::Connection* connection() const { return connection_; }

signals:
    void telephonyEvent(const broadcast::TelephonyEvents& event);
    void broadcastEvent(const broadcast::BroadcastEvents& event);
    void HTTPFriendProcessing();
    void HTTPFriendCompleted();
    void HTTPError();

private:
    void report(const char* type, const QString& message) { emit telephonyEvent({type, message}); }
    void registerCallbacks(rtmp::Client& client);
    /// The friend of that address, or a record named by the address alone.
    std::shared_ptr<Customer> partnerOf(const QString& email) const;
    QString own() const { return customer_ ? customer_->email() : QString(); }
    QString partner() const { return friend_ ? friend_->email() : QString(); }

    QPointer<rtmp::Connection> connection_;
    std::shared_ptr<Customer> customer_;
    std::shared_ptr<Customer> friend_;
    QString broadcastStreamName_;
    QString playerStreamName_;
    Pending pending_ = Pending::None;
};

} // namespace broadcast
