#pragma once

#include "support/EventLoop.h"
#include "support/TFakeHttpRequest.h"
#include "support/TFakeHttpResponse.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace testsupport {

// A small HTTP/1.1 server of our own on 127.0.0.1 (port chosen by the system), run in the test's
// event loop. Routes map method and path to a response; unknown routes answer 404. Every request
// is recorded with its headers and body (Content-Length bodies), and the number of requests open
// at once is counted, so tests can watch how many transfers a client runs in parallel.
// Each connection carries one request and is closed after the answer.
class TFakeHttpServer : public QObject
{
    Q_OBJECT

public:
    explicit TFakeHttpServer(QObject* pParent = nullptr);
    ~TFakeHttpServer() override;

    bool listen();
    quint16 port() const;
    // "http://127.0.0.1:<port><Path>".
    QUrl url(const QString& Path) const;

    void setRoute(const QByteArray& Method, const QString& Path, const TFakeHttpResponse& Response);
    // A route whose answer is a function of the request (a web service answering by the request's content);
    // it takes precedence over a fixed route.
    using TRouteHandler = std::function<TFakeHttpResponse(const TFakeHttpRequest&)>;
    void setRouteHandler(const QByteArray& Method, const QString& Path, TRouteHandler Handler);
    // Answers every path below PathPrefix (a web folder of generated files) that no exact route or handler takes;
    // the longest matching prefix wins.
    void setPrefixRouteHandler(const QByteArray& Method, const QString& PathPrefix, TRouteHandler Handler);

    // Requests completely received, in arrival order.
    const QList<TFakeHttpRequest>& requests() const { return m_Requests; }
    int requestCount(const QString& Path) const;
    // Requests received and not answered yet, and the most there ever were at once.
    int openRequestCount() const { return static_cast<int>(m_Open.size()); }
    int maxOpenRequestCount() const { return m_MaxOpen; }
    // Connections a client has open to the server: one that ended its transfer early must close its connection.
    int connectionCount() const { return static_cast<int>(m_Connections.size()); }
    // Answers the held requests on Path (all held requests when Path is empty); returns how many.
    int release(const QString& Path = QString());
    // Runs the event loop until Count requests have been received.
    bool waitForRequests(int Count, int TimeoutMs = PatientWaitMs) const;

Q_SIGNALS:
    void requestReceived(const testsupport::TFakeHttpRequest& Request);

private:
    struct TConnection
    {
        QByteArray buffer;
        bool complete = false;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* pSocket);
    void respond(QTcpSocket* pSocket, const TFakeHttpResponse& Response);
    void sendEndless(QTcpSocket* pSocket, const QByteArray& Head, const QByteArray& Body);
    void sendChunk(QTcpSocket* pSocket, const QByteArray& Body, int Offset, int ChunkBytes, int DelayMs);
    void forget(QTcpSocket* pSocket);

    QTcpServer* m_pServer = nullptr;
    QHash<QByteArray, TFakeHttpResponse> m_Routes; // key: "METHOD path"
    QHash<QByteArray, TRouteHandler> m_RouteHandlers;
    QList<QPair<QByteArray, TRouteHandler>> m_PrefixRouteHandlers; // key: "METHOD prefix"
    QHash<QTcpSocket*, TConnection> m_Connections;
    QList<TFakeHttpRequest> m_Requests;
    // Received but not yet answered, with the path each one asked for.
    QHash<QTcpSocket*, QString> m_Open;
    QList<QPair<QTcpSocket*, TFakeHttpResponse>> m_Held;
    int m_MaxOpen = 0;
};

} // namespace testsupport
