#pragma once

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMap>
#include <QPointer>
#include <QTcpSocket>
#include <QUrlQuery>

#include <chrono>
#include <functional>
#include <memory>

namespace demo {

/// One request as the stand-in got it, kept for tests to read.
struct Received {
    QString path;
    QMap<QString, QString> fields;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

struct Answer {
    QByteArray body;
    int status = 200;
    QByteArray type = "application/json";
    /// Where a redirect points.
    QByteArray location;
};

/// What a path does instead of answering normally, set by tests and by the demo's own switches.
struct Fault {
    /// A held path answers as usual, but only when the test releases it.
    enum Kind { None, Late, Wrong, Silent, Failing, Held };
    Kind kind = None;
    std::chrono::milliseconds delay{};
    QByteArray body;
};

/// The stand-ins' HTTP server, on loopback at the port given or a free one. Handlers are found by the longest matching
/// path prefix.
class HttpServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<Answer(const Received&)>;

    explicit HttpServer(quint16 port = 0);

    quint16 port() const { return port_; }
    QString address() const { return QString("http://127.0.0.1:%1").arg(port_); }

    void handle(const QString& pathPrefix, Handler handler);
    /// Makes every path that starts with `pathPrefix` misbehave; an empty fault puts it right.
    void setFault(const QString& pathPrefix, Fault fault);
    /// Answers the requests held under `pathPrefix`, in the order they came.
    void release(const QString& pathPrefix);
    /// Requests under these prefixes must carry the service credential.
    void requireCredential(const QString& pathPrefix, const QString& user, const QString& password);

    const QList<Received>& received() const { return received_; }
    /// The requests whose path ends with `suffix`.
    QList<Received> receivedAt(const QString& suffix) const;
    void forget() { received_.clear(); }

signals:
    void requested(const QString& path);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    static void write(QHttpServerResponder&& responder, const Answer& answer);
    template <class T>
    static const T* longestPrefix(const QMap<QString, T>& map, const QString& path);

    QMap<QString, Handler> handlers_;
    QMap<QString, Fault> faults_;
    struct HeldAnswer {
        QString path;
        QPointer<QTcpSocket> socket;
        std::shared_ptr<QHttpServerResponder> responder;
        Answer answer;
    };
    QList<HeldAnswer> held_;
    QMap<QString, QByteArray> credentials_;
    QList<Received> received_;
    quint16 port_ = 0;
};

/// The fields of a form body or a query, with `+` as a blank.
QMap<QString, QString> formFields(const QByteArray& encoded);

} // namespace demo
