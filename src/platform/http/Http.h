#pragma once

#include "platform/base/Instance.h"

#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

/// HTTP for the whole client. Only http and https addresses are opened.
namespace http {

/// Form fields, in the order they are sent.
using Fields = QList<std::pair<QString, QString>>;

struct Request {
    QUrl url;
    /// Sent only to the origin of `url`: a redirect elsewhere goes there without them.
    QList<std::pair<QByteArray, QByteArray>> headers;
    /// In place of `Client::timeLimit()`, for an exchange whose caller waits longer for its answer on purpose.
    std::optional<std::chrono::milliseconds> timeLimit;
};

/// One exchange. It reports exactly one of `finished` and `failed`, then deletes itself later.
class Reply : public QObject {
    Q_OBJECT
public:
    QUrl url() const { return request_.url; }
    /// The HTTP status of the answer, 0 before one arrived.
    int status() const { return status_; }

    /// Ends the exchange without a report.
    void abort();

signals:
    void finished(const QByteArray& body);
    /// A transport failure or an HTTP failure status. `status` is 0 when no answer came.
    void failed(const QString& error, int status);
    /// Upload progress of a multipart request.
    void uploadProgress(qint64 sent, qint64 total);
    /// A byte stream: each part of the body as it arrives, before `finished`.
    void received(const QByteArray& chunk);

private:
    friend class Client;
    explicit Reply(Request request) : request_(std::move(request)) {}

    void fail(const QString& error, int status);

    Request request_;
    QNetworkReply* current_ = nullptr;
    int status_ = 0;
    int redirects_ = 0;
    bool streaming_ = false;
    bool ended_ = false;
};

class Client {
public:
    /// Without a limit, a server that takes a request and never answers would keep its caller waiting for good.
    static constexpr std::chrono::milliseconds DefaultTimeLimit{30'000};

    static Client& instance();

    /// How long an exchange may pass without a byte going either way before it fails as a transport failure:
    /// ZELVO_HTTP_TIME_LIMIT in seconds (fractions allowed), else `DefaultTimeLimit`. Read at each request.
    static std::chrono::milliseconds timeLimit();

    /// A form-encoded POST.
    Reply* post(Request request, const Fields& fields);
    /// A GET with `fields` in the query.
    Reply* get(Request request, const Fields& fields = {});
    /// A GET that reports each part of the body through `received` as it arrives.
    Reply* stream(Request request);
    /// A multipart POST of one file under `fileField`, with progress.
    Reply* upload(Request request, const Fields& fields, const QString& fileField, const QString& filePath);

    /// Form encoding of `fields`, as sent in a body.
    static QByteArray encode(const Fields& fields);

private:
    friend Client& base::instance<Client>();
    Client();

    using Send = std::function<QNetworkReply*(const QNetworkRequest&)>;
    Reply* start(Request request, const Send& send, bool streaming);
    void follow(Reply* reply, const Send& send, const QUrl& url, bool sameHost);

    std::unique_ptr<QNetworkAccessManager> network_;
};

} // namespace http
