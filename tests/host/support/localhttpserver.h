#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>

class QTcpSocket;

// A one-route HTTP server on 127.0.0.1 for the update check: it answers
// every request with the status and body set, or keeps silent.
class LocalHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit LocalHttpServer(QObject *parent = nullptr);

    // Listens on a free port of 127.0.0.1.
    bool start();
    // "127.0.0.1:<port>", as TOOLHOST_UPDATE_SERVER takes it.
    QByteArray address() const;

    int status = 200;
    QByteArray body;
    // Accept the request and never answer it.
    bool silent = false;

    // Every request received, head only (request line and header lines).
    QList<QByteArray> requests;
    // Connections that have ended, from either side.
    int closedConnections = 0;

    // A port on which nobody listens: connections are refused.
    static quint16 closedPort();

signals:
    void requestReceived();

private:
    void handleReadyRead(QTcpSocket *socket);
};
