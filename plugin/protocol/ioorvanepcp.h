#pragma once

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QTimer>

#include "iiodevice.h"
#include "loadrequest.h"
#include "qextserialport.h"
#include "vendordatamanager.h"

class PcpMessage;

// The serial link to the device: a FIFO queue of requests, one outstanding at
// a time, framed by the group's message and answered through the request's
// result command.
class IoOrvanePcp : public IIoDevice
{
    Q_OBJECT
public:
    static constexpr int DefaultReplyTimeoutMs = 50;
    static constexpr int EmptyListDelayMs = 1000;
    static constexpr int FirstQueuePollMs = 25;
    static constexpr int QueuePollMs = 5;

    IoOrvanePcp();
    ~IoOrvanePcp() override;

signals:
    // The port reported that the device is gone and was closed.
    void linkLost();

public slots:
    QString groupForKey(QString valueKey) override;
    void openDevice(QString portName) override;
    void closeDevice() override;
    void loadGroup(QString groupKey) override;
    void saveGroup(QVariantMap request) override;
    void clearRequests() override;
    bool isOpen() override;
    bool probe(QString portName) override;
    void setReplyTimeout(int ms) override;
    // The time-out that a negative setReplyTimeout restores. Tests on a busy
    // machine give an in-process simulator more than the device's 50 ms.
    void setDefaultReplyTimeout(int ms);
    void retranslate() override;
    void AddLoadRequest(QVariant request, ICommand *resultCommand, ICommand *queueEmptyCommand = nullptr) override;

private slots:
    void onReadyRead() override;
    void timeout() override;
    void _checkQueue();
    void emptyListTimeout();

private:
    Q_DISABLE_COPY(IoOrvanePcp)

    // False when the request names no message, so nothing was sent.
    bool dispatchRequest(const QVariant &request);
    void sendFrame(const QString &groupKey, const QByteArray &frame);
    void handleReply(const QByteArray &reply);
    void finishRequest(const QVariant &result);
    static bool isErrorReply(const QByteArray &reply);
    // The result of a request that names no message: its group flag false.
    QVariantMap unsentResult(const QVariant &request) const;
    bool isValueKey(const QString &key) const;

    QMap<QString, PcpMessage *> messageTable;
    QextSerialPort serialPort;
    QTimer *replyTimer;
    QTimer *emptyListTimer;
    PcpMessage *currentMessage = nullptr;
    bool requestPending = false;
    QMutex requestMutex;
    QList<LoadRequest> requestQueue;
    ICommand *resultCommand = nullptr;
    ICommand *queueEmptyCommand = nullptr;
    int replyTimeoutMs = DefaultReplyTimeoutMs;
    int emptyListDelayMs = EmptyListDelayMs;
    // The texts of the fault-memory and inverter-state messages.
    VendorDataManager vendorDataManager;
};
