/*
 * Serves HTTP on the loopback address, records each request and picks its answer by the longest
 * registered path prefix. A request is parsed and recorded, then checked for credentials, then
 * subjected to any fault set for its path, and only then answered normally. Faults can replace,
 * delay, withhold or hold back an answer; held ones wait in a list until release() writes them.
 */
#include "demo/HttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace demo {

// Plus signs become spaces before percent-decoding, since QUrlQuery leaves them alone; done
// afterwards, an encoded plus would be lost too. "a+b%2Bc" gives "a b+c". Of a repeated name, the
// last value wins.
QMap<QString, QString> formFields(const QByteArray& encoded)
{
    QMap<QString, QString> fields;
    QByteArray spaced = encoded;
    spaced.replace('+', ' ');
    for (const auto& [name, value] : QUrlQuery(QString::fromUtf8(spaced)).queryItems(QUrl::FullyDecoded))
        fields[name] = value;
    return fields;
}

HttpServer::HttpServer(quint16 port)
{
    port_ = listen(QHostAddress::LocalHost, port);
    if (port_ == 0)
        qFatal("the stand-in HTTP server cannot listen on loopback port %u", unsigned(port));
}

void HttpServer::handle(const QString& pathPrefix, Handler handler)
{
    handlers_[pathPrefix] = std::move(handler);
}

// A fault of kind None clears the prefix, so a shorter prefix with a fault may take effect again.
void HttpServer::setFault(const QString& pathPrefix, Fault fault)
{
    if (fault.kind == Fault::None)
        faults_.remove(pathPrefix);
    else
        faults_[pathPrefix] = std::move(fault);
}

void HttpServer::release(const QString& pathPrefix)
{
    // The list is taken out whole and rebuilt from the answers that do not match, so `held_` is
    // never changed while it is being walked.
    const QList<HeldAnswer> held = std::exchange(held_, {});
    for (const HeldAnswer& request : held) {
        if (!request.path.startsWith(pathPrefix))
            held_.push_back(request);
        else if (request.socket)
            write(std::move(*request.responder), request.answer);
    }
}

void HttpServer::requireCredential(const QString& pathPrefix, const QString& user, const QString& password)
{
    // Stored as the complete header value, so that a request needs only one comparison.
    credentials_[pathPrefix] = "Basic " + (user + ':' + password).toUtf8().toBase64();
}

QList<Received> HttpServer::receivedAt(const QString& suffix) const
{
    QList<Received> found;
    for (const Received& request : received_)
        if (request.path.endsWith(suffix))
            found.push_back(request);
    return found;
}

template <class T>
const T* HttpServer::longestPrefix(const QMap<QString, T>& map, const QString& path)
{
    // Starts below zero so that an empty prefix, of length 0, can match as a catch-all. The result
    // points into the map and is valid only until that entry changes; null means no match.
    const T* best = nullptr;
    qsizetype length = -1;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (path.startsWith(it.key()) && it.key().size() > length) {
            best = &it.value();
            length = it.key().size();
        }
    return best;
}

void HttpServer::write(QHttpServerResponder&& responder, const Answer& answer)
{
    const auto status = static_cast<QHttpServerResponder::StatusCode>(answer.status);
    if (answer.location.isEmpty())
        responder.write(answer.body, {{"Content-Type", answer.type}}, status);
    else
        responder.write(answer.body, {{"Content-Type", answer.type}, {"Location", answer.location}}, status);
}

bool HttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // The query is passed still encoded because formFields() does the decoding; decoding twice
    // would garble encoded plus and ampersand signs.
    Received got{
        request.url().path(), formFields(request.url().query(QUrl::FullyEncoded).toUtf8()), {}, request.body()};
    // Header names are case-insensitive in HTTP, so they are stored in lower case and looked up
    // that way below.
    for (const auto& [name, value] : request.headers())
        got.headers[name.toLower()] = value;
    // Body fields replace query fields of the same name. Testing only the start allows a charset
    // after the type.
    if (got.headers.value("content-type").startsWith("application/x-www-form-urlencoded"))
        got.fields.insert(formFields(request.body()));
    // Recorded before any check, so receivedAt() also finds requests that are refused or hit by a
    // fault.
    received_.push_back(got);
    emit requested(got.path);

    const auto send = [&request, socket](const Answer& answer) { write(makeResponder(request, socket), answer); };

    if (const QByteArray* expected = longestPrefix(credentials_, got.path);
        expected && got.headers.value("authorization") != *expected) {
        send({R"({"rcode":0,"message":"Unauthorized"})", 401});
        return true;
    }
    const Handler* handler = longestPrefix(handlers_, got.path);
    const Fault* fault = longestPrefix(faults_, got.path);
    const Fault active = fault ? *fault : Fault{};
    switch (active.kind) {
    case Fault::Silent:
        // The connection stays open and nothing is written, as with a hung server.
        return true;
    case Fault::Wrong:
        send({active.body});
        return true;
    case Fault::Failing:
        send({active.body, 500});
        return true;
    case Fault::Late: {
        // The handler runs at once and only the writing waits, so its changes to state happen when
        // the request arrives.
        const Answer answer = handler ? (*handler)(got) : Answer{"", 404};
        auto late = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
        // With the socket as context, the timer does not fire once the socket is destroyed. The
        // responder can only be moved, so a shared pointer carries it.
        QTimer::singleShot(active.delay, socket, [late, answer] { write(std::move(*late), answer); });
        return true;
    }
    case Fault::Held:
        // The answer is worked out now; release() merely writes it.
        held_.push_back({got.path, socket, std::make_shared<QHttpServerResponder>(makeResponder(request, socket)),
                         handler ? (*handler)(got) : Answer{"", 404}});
        return true;
    case Fault::None:
        break;
    }
    send(handler ? (*handler)(got) : Answer{R"({"rcode":0,"message":"Not found"})", 404});
    return true;
}

// Does nothing, because handleRequest() returns true on every path and answers unknown paths with
// 404 itself.
void HttpServer::missingHandler(const QHttpServerRequest&, QTcpSocket*) {}

} // namespace demo
