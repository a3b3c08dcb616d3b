/*
 * Serves a minimal HTTP exchange for tests. Bytes from each connection are gathered until the
 * blank line that ends the head. The head is then recorded and requestReceived emitted; unless
 * silent, one reply with the set status and body is written and the connection closed. Closes from
 * either side are counted.
 */
#include "localhttpserver.h"

#include <QTcpSocket>

LocalHttpServer::LocalHttpServer(QObject *parent) : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal may stand for several connections, so the loop drains them all.
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { handleReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                ++closedConnections;
                // The socket is the sender of this signal, so it is deleted later rather than at
                // once.
                socket->deleteLater();
            });
        }
    });
}

bool LocalHttpServer::start()
{
    // Port 0 lets the system pick a free port; serverPort() reports it afterwards.
    return listen(QHostAddress::LocalHost, 0);
}

QByteArray LocalHttpServer::address() const
{
    return "127.0.0.1:" + QByteArray::number(serverPort());
}

quint16 LocalHttpServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void LocalHttpServer::handleReadyRead(QTcpSocket *socket)
{
    // Data may arrive in pieces, so it builds up in a dynamic property until the head is complete.
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    const int headEnd = received.indexOf("\r\n\r\n");
    // "answered" makes each connection record and reply once; bytes after the head are ignored.
    if (headEnd < 0 || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    requests.append(received.left(headEnd));
    emit requestReceived();
    if (silent)
        return;

    // Any status but 200 gets the reason "Error", e.g. 404 gives "HTTP/1.1 404 Error".
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") + "\r\n";
    reply += "Content-Type: text/xml\r\n";
    reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += body;
    socket->write(reply);
    // The socket closes only after the pending reply has been written.
    socket->disconnectFromHost();
}
