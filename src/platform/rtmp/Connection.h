#pragma once

#include "platform/base/Timer.h"
#include "platform/rtmp/Address.h"
#include "platform/rtmp/Client.h"
#include "platform/rtmp/Commands.h"
#include "platform/rtmp/Session.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>

#include <map>
#include <set>
#include <vector>

namespace rtmp {

class Stream;

/// A connection to an application of a media server: connect arguments, calls both ways, and the streams that
/// share it. Status notices carry an info object whose `code` is one of
/// "NetConnection.Connect.Success", ".Failed", ".Rejected", ".Closed", ".AppShutdown", ".InvalidApp".
/// After a failure or a rejection no "Closed" follows; after a success, exactly one does. A line that stays
/// silent past the silence limit counts as closed.
class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(QObject* parent = nullptr);
    ~Connection() override;

    /// The methods the server may call on this side.
    Client& client() { return client_; }

    /// Connects to "rtmp://host[:port]/app[/instance]" with arguments after the command object.
    void connect(const QString& url, const Arguments& extraArguments = {});
    /// Closes the line, and reports "NetConnection.Connect.Closed" unless it had already ended.
    void close();

    /// Calls a method on the server; the responder hears its answer.
    void call(const QString& name, Responder responder, const Arguments& arguments = {});
    template <class... Values>
    requires(!(std::is_same_v<std::remove_cvref_t<Values>, Arguments> ||
               ...)) void call(const QString& name, Responder responder, Values&&... arguments)
    {
        call(name, std::move(responder), Arguments{amf::Value(std::forward<Values>(arguments))...});
    }

    bool isConnected() const { return state_ == State::Connected; }
    QString url() const { return address_.url; }
    quint64 bytesReceived() const { return session_ ? session_->bytesReceived() : 0; }
    /// Bytes written that the line has not taken yet.
    qint64 bytesWaiting() const { return socket_ ? socket_->bytesToWrite() : 0; }

    /// Bounds what the system holds back for sending, so that a slow line shows in `bytesWaiting` soon, as a live
    /// publisher needs; 0 leaves the system's own size. Takes effect at the next `connect`.
    void setSendBufferSize(int bytes) { sendBufferSize_ = bytes; }

    /// How long the line may stay silent before it counts as closed. Half-way, the server is pinged.
    void setSilenceLimit(base::Milliseconds limit) { silenceLimit_ = limit; }

signals:
    void status(const rtmp::amf::Value& info);
    void connected();

private:
    friend class Stream;
    enum class State { Idle, Connecting, AwaitingAnswer, Connected, Closed };

    void socketConnected();
    void socketReadable();
    void socketGone(const QString& why);
    void checkSilence();
    void flush();
    void handle(const Message& message);
    void handleCommand(const Command& command, quint32 streamId);
    void answerCall(const Command& command);
    void connectAnswered(const Command& command, bool accepted);
    /// Ends the line and tells how, once.
    void end(const amf::Value& info);
    void send(const Message& message);

    // For the streams.
    void createStream(Stream* stream);
    void forget(Stream* stream);
    /// The stream has asked to play: the latest such takes what comes without a stream of its own.
    void playing(Stream* stream);
    /// The stream that takes media and data sent on this stream id, if any.
    Stream* receiver(quint32 streamId) const;

    Client client_;
    QTcpSocket* socket_ = nullptr;
    std::optional<Session> session_;
    Address address_;
    Arguments extraArguments_;
    State state_ = State::Idle;
    double nextTransaction_ = 2; // 1 is the connect command's
    std::map<double, Responder> responders_;
    std::map<quint32, QPointer<Stream>> streams_;
    /// Every id that a stream of this line has had.
    std::set<quint32> made_;
    /// The streams that play, in the order they asked.
    std::vector<QPointer<Stream>> players_;
    base::Timer silenceCheck_;
    base::Milliseconds silenceLimit_ = 20s;
    base::Milliseconds lastHeard_{};
    bool pinged_ = false;
    int attempts_ = 0;
    int sendBufferSize_ = 0;
};

} // namespace rtmp
