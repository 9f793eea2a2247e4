/*
 * Runs HTTP exchanges over one QNetworkAccessManager. Each kind of request is reduced to a
 * function that sends a prepared QNetworkRequest; start creates the Reply and passes that function
 * to follow, which sends it, waits for the answer and calls itself again with the same function
 * for a redirect. The Reply carries the state that outlives a single hop: the request, the
 * redirect count and the flag that the exchange has ended. Failures found before sending are
 * reported from a zero timer, so the caller can connect to the Reply first.
 */
#include "platform/http/Http.h"

#include "platform/base/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTimer>
#include <QUrlQuery>

#include <limits>

namespace http {
namespace {

constexpr int MaxRedirects = 5;

bool allowed(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

// A missing port counts as the scheme's default, so under http a host without a port matches the
// same host with port 80.
bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() &&
           a.port(a.scheme() == "https" ? 443 : 80) == b.port(b.scheme() == "https" ? 443 : 80);
}

std::chrono::milliseconds timeLimitOf(const Request& request)
{
    return request.timeLimit.value_or(Client::timeLimit());
}

QNetworkRequest networkRequest(const Request& request, const QUrl& url, bool withHeaders)
{
    QNetworkRequest out(url);
    // Qt restarts the limit with every byte sent or received, so a long download that keeps flowing goes on.
    out.setTransferTimeout(static_cast<int>(timeLimitOf(request).count()));
    // Redirects are followed by hand, so that the credential stays with its host.
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // False once a redirect has left the request's origin, which keeps the headers from going to
    // another server.
    if (withHeaders)
        for (const auto& [name, value] : request.headers)
            out.setRawHeader(name, value);
    return out;
}

} // namespace

void Reply::abort()
{
    // Set before the abort below, because QNetworkReply::abort emits finished at once. The handler
    // in follow then sees the flag and returns without a report.
    ended_ = true;
    if (current_)
        current_->abort();
    deleteLater();
}

void Reply::fail(const QString& error, int status)
{
    // Makes a second failure, or one that arrives after abort, do nothing. A zero timer may still
    // fire after the caller has aborted.
    if (std::exchange(ended_, true))
        return;
    emit failed(error, status);
    deleteLater();
}

Client& Client::instance()
{
    return base::instance<Client>();
}

std::chrono::milliseconds Client::timeLimit()
{
    bool ok = false;
    const double seconds = qEnvironmentVariable("ZELVO_HTTP_TIME_LIMIT").toDouble(&ok);
    // Written as a negated comparison so that NaN is refused along with zero and negatives. The
    // upper bound keeps the milliseconds within the int that setTransferTimeout takes.
    if (!ok || !(seconds > 0) || seconds > std::numeric_limits<int>::max() / 1000.0)
        return DefaultTimeLimit;
    // "0.25" gives 250 ms. "0.0001" would round to 0, which Qt takes as no time limit, so it is
    // raised to 1.
    return std::chrono::milliseconds(std::max<qint64>(1, qRound64(seconds * 1000)));
}

Client::Client() : network_(std::make_unique<QNetworkAccessManager>()) {}

QByteArray Client::encode(const Fields& fields)
{
    QUrlQuery query;
    // Names and values are encoded before QUrlQuery sees them, since it would leave a plus sign
    // alone and a form decoder would read that as a space. "a+b&c" is sent as "a%2Bb%26c".
    for (const auto& [name, value] : fields)
        query.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(name)),
                           QString::fromUtf8(QUrl::toPercentEncoding(value)));
    return query.toString(QUrl::FullyEncoded).toUtf8();
}

Reply* Client::post(Request request, const Fields& fields)
{
    const QByteArray body = encode(fields);
    return start(
        std::move(request),
        [this, body](QNetworkRequest out) {
            out.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            return network_->post(out, body);
        },
        false);
}

Reply* Client::get(Request request, const Fields& fields)
{
    // The fields are added after any query the address already has. Without fields the address
    // stays exactly as given.
    if (!fields.empty()) {
        QUrlQuery query(request.url);
        for (const auto& [name, value] : fields)
            query.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(name)),
                               QString::fromUtf8(QUrl::toPercentEncoding(value)));
        request.url.setQuery(query);
    }
    return start(
        std::move(request), [this](const QNetworkRequest& out) { return network_->get(out); }, false);
}

Reply* Client::stream(Request request)
{
    return start(
        std::move(request), [this](const QNetworkRequest& out) { return network_->get(out); }, true);
}

Reply* Client::upload(Request request, const Fields& fields, const QString& fileField, const QString& filePath)
{
    auto file = std::make_shared<QFile>(filePath);
    // Tried here so that an unreadable or empty file fails without a request. This handle is only
    // a test: the function below opens its own.
    if (!file->open(QIODevice::ReadOnly) || file->size() == 0) {
        auto* reply = new Reply(std::move(request));
        reply->setParent(network_.get());
        QTimer::singleShot(0, reply, [reply, filePath] { reply->fail("cannot read " + filePath, 0); });
        return reply;
    }
    return start(
        std::move(request),
        [this, fields, fileField, filePath](const QNetworkRequest& out) {
            // Built anew on each call, because a redirect calls this function again and the
            // previous hop has already read its file device.
            auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            for (const auto& [name, value] : fields) {
                QHttpPart part;
                part.setHeader(QNetworkRequest::ContentDispositionHeader, QString("form-data; name=\"%1\"").arg(name));
                part.setBody(value.toUtf8());
                parts->append(part);
            }
            // Owned by the multipart, which is in turn given to the network reply below. Both must
            // live until the body is sent, and both go when the reply is deleted.
            auto* file = new QFile(filePath, parts);
            file->open(QIODevice::ReadOnly);
            QHttpPart part;
            part.setHeader(
                QNetworkRequest::ContentDispositionHeader,
                QString("form-data; name=\"%1\"; filename=\"%2\"").arg(fileField, QFileInfo(filePath).fileName()));
            part.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
            part.setBodyDevice(file);
            parts->append(part);
            QNetworkReply* reply = network_->post(out, parts);
            parts->setParent(reply);
            return reply;
        },
        false);
}

Reply* Client::start(Request request, const Send& send, bool streaming)
{
    auto* reply = new Reply(std::move(request));
    // An exchange still waiting when the client ends goes with it.
    reply->setParent(network_.get());
    reply->streaming_ = streaming;
    const QUrl url = reply->request_.url;
    if (!allowed(url)) {
        // The timer is bound to the reply, so it is dropped if the reply is deleted first.
        QTimer::singleShot(0, reply, [reply, url] { reply->fail("refused address " + url.scheme() + ":", 0); });
        return reply;
    }
    follow(reply, send, url, true);
    return reply;
}

void Client::follow(Reply* reply, const Send& send, const QUrl& url, bool sameHost)
{
    QNetworkReply* current = send(networkRequest(reply->request_, url, sameHost));
    // Lets abort reach whichever hop is in flight.
    reply->current_ = current;
    QObject::connect(current, &QNetworkReply::uploadProgress, reply, &Reply::uploadProgress);
    if (reply->streaming_)
        QObject::connect(current, &QNetworkReply::readyRead, reply, [reply, current] {
            // The body of a redirect or an error answer must not reach the caller as part of the
            // stream.
            if (current->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() < 300)
                emit reply->received(current->readAll());
        });
    QObject::connect(current, &QNetworkReply::finished, reply, [this, reply, current, send, sameHost] {
        // Deleted later because this runs inside its own signal. Clearing the pointer keeps a
        // later abort from touching it.
        current->deleteLater();
        reply->current_ = nullptr;
        if (reply->ended_)
            return;
        const int status = current->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->status_ = status;
        if (status >= 300 && status < 400) {
            // A relative Location such as "/b" is resolved against the address of this hop.
            const QUrl target = current->url().resolved(current->header(QNetworkRequest::LocationHeader).toUrl());
            // The count is raised before the test, so five redirects are followed and the sixth
            // fails.
            if (++reply->redirects_ > MaxRedirects || !allowed(target))
                return reply->fail("redirect refused", status);
            // Once false, sameHost stays false: on a way from A to B and back to A, the last hop
            // still goes without the headers.
            follow(reply, send, target, sameHost && sameOrigin(target, reply->request_.url));
            return;
        }
        // The only cancel that reaches here is Qt's, at the end of the time limit; ours ends without a report.
        if (current->error() == QNetworkReply::OperationCanceledError ||
            current->error() == QNetworkReply::TimeoutError)
            return reply->fail(QString("no answer within %1 ms").arg(timeLimitOf(reply->request_).count()), status);
        if (current->error() != QNetworkReply::NoError || status >= 400)
            return reply->fail(current->errorString(), status);
        // For a stream this holds only what readyRead has not yet delivered, so it goes out as a
        // last chunk and finished carries an empty body.
        const QByteArray body = current->readAll();
        if (reply->streaming_ && !body.isEmpty())
            emit reply->received(body);
        reply->ended_ = true;
        emit reply->finished(reply->streaming_ ? QByteArray() : body);
        reply->deleteLater();
    });
}

} // namespace http
