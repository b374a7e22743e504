/*
 * Serves canned HTTP answers on a local port, one request per connection. Bytes gather per socket
 * until headers and body are whole; the request is then recorded, announced by signal and matched
 * to a route, and its answer is sent at once, after a delay, or when the test releases it. A
 * socket stays in m_Open from the request until its answer begins, and respond() sends nothing to
 * a socket that is no longer there. A disconnect clears the socket from all of this state.
 */
#include "support/TFakeHttpServer.h"

#include "support/EventLoop.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace testsupport {

namespace {

QByteArray reasonPhrase(int Status)
{
    switch (Status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Method and path form one key, so a prefix test on it checks both: "GET /img" is a prefix of "GET
// /img/a.png" but not of "POST /img/a.png".
QByteArray routeKey(const QByteArray& Method, const QString& Path)
{
    return Method.toUpper() + ' ' + Path.toUtf8();
}

} // namespace

TFakeHttpServer::TFakeHttpServer(QObject* pParent)
    : QObject(pParent)
    , m_pServer(new QTcpServer(this))
{
    connect(m_pServer, &QTcpServer::newConnection, this, &TFakeHttpServer::onNewConnection);
}

TFakeHttpServer::~TFakeHttpServer() = default;

bool TFakeHttpServer::listen()
{
    // Port 0 lets the system choose a free port, so port() and url() are useful only after this
    // has succeeded.
    return m_pServer->listen(QHostAddress::LocalHost, 0);
}

quint16 TFakeHttpServer::port() const
{
    return m_pServer->serverPort();
}

QUrl TFakeHttpServer::url(const QString& Path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(Path));
}

void TFakeHttpServer::setRoute(const QByteArray& Method, const QString& Path, const TFakeHttpResponse& Response)
{
    m_Routes.insert(routeKey(Method, Path), Response);
}

void TFakeHttpServer::setRouteHandler(const QByteArray& Method, const QString& Path, TRouteHandler Handler)
{
    m_RouteHandlers.insert(routeKey(Method, Path), std::move(Handler));
}

void TFakeHttpServer::setPrefixRouteHandler(const QByteArray& Method, const QString& PathPrefix, TRouteHandler Handler)
{
    m_PrefixRouteHandlers.append({ routeKey(Method, PathPrefix), std::move(Handler) });
}

// Counts requests of any method; Path is compared with the decoded path, without the query.
int TFakeHttpServer::requestCount(const QString& Path) const
{
    return static_cast<int>(std::count_if(
        m_Requests.begin(), m_Requests.end(), [&](const TFakeHttpRequest& Request) { return Request.path == Path; }));
}

// An empty Path releases every held request.
int TFakeHttpServer::release(const QString& Path)
{
    int Released = 0;
    for (int Index = 0; Index < m_Held.size();) {
        QTcpSocket* pSocket = m_Held[Index].first;
        if (Path.isEmpty() || m_Open.value(pSocket) == Path) {
            // The entry leaves the list before respond() runs, since an abort there calls
            // forget(), which edits the same list. Index stays put because the next entry has
            // moved into its place.
            const TFakeHttpResponse Response = m_Held.takeAt(Index).second;
            respond(pSocket, Response);
            ++Released;
        } else {
            ++Index;
        }
    }
    return Released;
}

bool TFakeHttpServer::waitForRequests(int Count, int TimeoutMs) const
{
    // Count is the total since the server was created, not the number of new requests from this
    // call on.
    return waitUntil([&] { return m_Requests.size() >= Count; }, TimeoutMs);
}

void TFakeHttpServer::onNewConnection()
{
    while (QTcpSocket* pSocket = m_pServer->nextPendingConnection()) {
        m_Connections.insert(pSocket, TConnection());
        connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket] { onReadyRead(pSocket); });
        connect(pSocket, &QTcpSocket::disconnected, this, [this, pSocket] {
            forget(pSocket);
            // The socket is still emitting its signal here, so it must not be deleted directly.
            pSocket->deleteLater();
        });
    }
}

void TFakeHttpServer::onReadyRead(QTcpSocket* pSocket)
{
    auto Found = m_Connections.find(pSocket);
    if (Found == m_Connections.end() || Found->complete) {
        return;
    }
    Found->buffer += pSocket->readAll();
    const QByteArray& Buffer = Found->buffer;
    const int HeaderEnd = Buffer.indexOf("\r\n\r\n");
    if (HeaderEnd < 0) {
        return;
    }

    TFakeHttpRequest Request;
    const QList<QByteArray> Lines = Buffer.left(HeaderEnd).split('\n');
    const QList<QByteArray> RequestLine = Lines.first().trimmed().split(' ');
    if (RequestLine.size() >= 2) {
        Request.method = RequestLine[0];
        Request.target = RequestLine[1];
    }
    for (int Index = 1; Index < Lines.size(); ++Index) {
        const int Colon = Lines[Index].indexOf(':');
        if (Colon > 0) {
            // When a header is repeated, the last value replaces the earlier ones.
            Request.headers.insert(Lines[Index].left(Colon).trimmed().toLower(), Lines[Index].mid(Colon + 1).trimmed());
        }
    }
    const int Length = Request.header("content-length").toInt();
    // With HeaderEnd at 100 and a Content-Length of 20, 124 bytes are needed. A missing or
    // unreadable length counts as 0, so the request is whole once its headers are.
    if (Buffer.size() < HeaderEnd + 4 + Length) {
        return; // the body is still coming
    }
    Request.body = Buffer.mid(HeaderEnd + 4, Length);
    Request.path = QUrl(QString::fromUtf8(Request.target)).path();
    // Set before the signal and the handler run: if either spins the event loop, further bytes on
    // this socket do not make a second request.
    Found->complete = true;

    m_Requests.append(Request);
    m_Open.insert(pSocket, Request.path);
    // The peak is taken before answering, so even a request answered at once counts as open.
    m_MaxOpen = std::max(m_MaxOpen, static_cast<int>(m_Open.size()));
    Q_EMIT requestReceived(Request);

    TFakeHttpResponse Response;
    Response.status = 404;
    Response.body = "not found";
    const auto Route = m_Routes.constFind(routeKey(Request.method, Request.path));
    const auto Handler = m_RouteHandlers.constFind(routeKey(Request.method, Request.path));
    // An exact handler wins over an exact fixed response, and both win over prefixes; with no
    // match the 404 stands.
    if (Handler != m_RouteHandlers.constEnd()) {
        Response = (*Handler)(Request);
    } else if (Route != m_Routes.constEnd()) {
        Response = *Route;
    } else {
        const QByteArray Key = routeKey(Request.method, Request.path);
        const TRouteHandler* pLongest = nullptr;
        int LongestPrefix = -1;
        for (const auto& [Prefix, PrefixHandler] : m_PrefixRouteHandlers) {
            // For "GET /a/b/c", the prefix "GET /a/b" (8) beats "GET /a" (6), whatever their
            // order. Of equal prefixes the first registered wins.
            if (Key.startsWith(Prefix) && Prefix.size() > LongestPrefix) {
                LongestPrefix = Prefix.size();
                pLongest = &PrefixHandler;
            }
        }
        if (pLongest) {
            Response = (*pLongest)(Request);
        }
    }
    // A held response ignores its delayMs, also when it is released later.
    if (Response.hold) {
        m_Held.append({ pSocket, Response });
    } else if (Response.delayMs > 0) {
        // The client may leave during the delay and the socket be deleted; the guard is then null
        // and nothing is sent.
        QPointer<QTcpSocket> pGuard(pSocket);
        QTimer::singleShot(Response.delayMs, this, [this, pGuard, Response] {
            if (pGuard) {
                respond(pGuard, Response);
            }
        });
    } else {
        respond(pSocket, Response);
    }
}

void TFakeHttpServer::respond(QTcpSocket* pSocket, const TFakeHttpResponse& Response)
{
    if (!m_Open.contains(pSocket)) {
        return; // the client went away meanwhile
    }
    // The request stops counting as open when its answer starts, so a slow chunked body does not
    // add to m_MaxOpen.
    m_Open.remove(pSocket);
    if (Response.closeWithoutAnswer) {
        pSocket->abort();
        return;
    }
    QByteArray Head = "HTTP/1.1 " + QByteArray::number(Response.status) + ' '
        + (Response.reason.isEmpty() ? reasonPhrase(Response.status) : Response.reason) + "\r\n";
    // Without a length, the client can take the body to end only when the connection closes.
    if (!Response.endless) {
        Head += "Content-Length: " + QByteArray::number(Response.body.size()) + "\r\n";
    }
    Head += "Connection: close\r\n";
    for (const auto& [Name, Value] : Response.headers) {
        Head += Name + ": " + Value + "\r\n";
    }
    if (Response.endless) {
        sendEndless(pSocket, Head, Response.body);
        return;
    }
    if (Response.chunkBytes <= 0) {
        pSocket->write(Head + "\r\n" + Response.body);
        pSocket->disconnectFromHost();
        return;
    }
    pSocket->write(Head + "\r\n");
    sendChunk(pSocket, Response.body, 0, Response.chunkBytes, Response.chunkDelayMs);
}

void TFakeHttpServer::sendEndless(QTcpSocket* pSocket, const QByteArray& Head, const QByteArray& Body)
{
    pSocket->write(Head + "\r\n" + Body);
    if (Body.isEmpty()) {
        pSocket->disconnectFromHost();
        return;
    }
    // One more copy each millisecond once the last has nearly gone out: endless at the pace of a fast link (a few
    // MB/s), so the socket's buffer stays small and the client is not flooded faster than any network could.
    auto* pPace = new QTimer(pSocket);
    // The timer is the socket's child and ends with it. A copy is added only while less than one
    // is waiting, so fewer than two are ever buffered.
    connect(pPace, &QTimer::timeout, pSocket, [pSocket, Body] {
        if (pSocket->bytesToWrite() < Body.size()) {
            pSocket->write(Body);
        }
    });
    pPace->start(1);
}

// Writes one piece and schedules the next: a body of 10 with ChunkBytes 4 goes out as 4, 4 and 2,
// then Next is 12 and the connection closes. An empty body closes at once.
void TFakeHttpServer::sendChunk(QTcpSocket* pSocket, const QByteArray& Body, int Offset, int ChunkBytes, int DelayMs)
{
    pSocket->write(Body.mid(Offset, ChunkBytes));
    const int Next = Offset + ChunkBytes;
    if (Next >= Body.size()) {
        pSocket->disconnectFromHost();
        return;
    }
    QPointer<QTcpSocket> pGuard(pSocket);
    QTimer::singleShot(DelayMs, this, [this, pGuard, Body, Next, ChunkBytes, DelayMs] {
        if (pGuard) {
            sendChunk(pGuard, Body, Next, ChunkBytes, DelayMs);
        }
    });
}

void TFakeHttpServer::forget(QTcpSocket* pSocket)
{
    m_Connections.remove(pSocket);
    m_Open.remove(pSocket);
    // Walking backwards keeps the indexes still to be visited valid after a removal.
    for (int Index = m_Held.size() - 1; Index >= 0; --Index) {
        if (m_Held[Index].first == pSocket) {
            m_Held.removeAt(Index);
        }
    }
}

} // namespace testsupport
