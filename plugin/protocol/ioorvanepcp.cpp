#include "ioorvanepcp.h"

#include "icommand.h"
#include "pcpmessage.h"
#include "pcpmessagetable.h"
#include "protocollog.h"

namespace {

// Bytes 6-7 of a reply, little-endian, by which the device refuses a request.
constexpr quint16 ErrorWords[] = {0x0AAA, 0x0BBB, 0x0CCC, 0x0DDD, 0x0EEE, 0x0FFF};

} // namespace

IoOrvanePcp::IoOrvanePcp() : IIoDevice(nullptr), serialPort(QextSerialPort::EventDriven)
{
    const QList<PcpMessageTable::Entry> table = PcpMessageTable::create(&vendorDataManager);
    for (const auto &entry : table)
        messageTable.insert(entry.first, entry.second);

    // The port's own 1000 ms time-out of the old serial library has no
    // counterpart here: the link's reply timer bounds every exchange.
    serialPort.setBaudRate(BAUD115200);
    serialPort.setFlowControl(FLOW_OFF);
    serialPort.setParity(PAR_NONE);
    serialPort.setDataBits(DATA_8);
    serialPort.setStopBits(STOP_1);

    QTimer::singleShot(FirstQueuePollMs, this, &IoOrvanePcp::_checkQueue);

    replyTimer = new QTimer(this);
    replyTimer->setObjectName(QStringLiteral("replyTimer"));
    // A coarse timer may fire 5 % early, cutting off a reply that is in time.
    replyTimer->setTimerType(Qt::PreciseTimer);
    replyTimer->setInterval(replyTimeoutMs);
    connect(replyTimer, &QTimer::timeout, this, &IoOrvanePcp::timeout);

    emptyListTimer = new QTimer(this);
    emptyListTimer->setObjectName(QStringLiteral("emptyListTimer"));
    emptyListTimer->setInterval(emptyListDelayMs);
    emptyListTimer->setSingleShot(true);
    connect(emptyListTimer, &QTimer::timeout, this, &IoOrvanePcp::emptyListTimeout);

    connect(&serialPort, &QextSerialPort::readyRead, this, &IoOrvanePcp::onReadyRead);
    connect(&serialPort, &QextSerialPort::portLost, this, &IoOrvanePcp::linkLost);
}

IoOrvanePcp::~IoOrvanePcp()
{
    delete replyTimer;
    replyTimer = nullptr;
    requestQueue.clear();
    serialPort.close();
    qDeleteAll(messageTable);
    messageTable.clear();
}

QString IoOrvanePcp::groupForKey(QString valueKey)
{
    for (auto it = messageTable.cbegin(); it != messageTable.cend(); ++it) {
        if (it.value()->hasKey(valueKey))
            return it.key();
    }
    return QString();
}

void IoOrvanePcp::openDevice(QString portName)
{
    if (serialPort.isOpen())
        return;
    serialPort.setPortName(portName);
    serialPort.open(QIODevice::ReadWrite);
    if (serialPort.isOpen())
        emit connected();
    else
        emit connectionFailed();
}

void IoOrvanePcp::closeDevice()
{
    if (serialPort.isOpen())
        serialPort.close();
}

void IoOrvanePcp::loadGroup(QString groupKey)
{
    PcpMessage *message = messageTable.value(groupKey);
    if (!message)
        return;
    sendFrame(groupKey, message->buildReadFrame());
}

void IoOrvanePcp::saveGroup(QVariantMap request)
{
    for (auto it = request.cbegin(); it != request.cend(); ++it) {
        PcpMessage *message = messageTable.value(it.key());
        if (message) {
            sendFrame(it.key(), message->buildWriteFrame(request));
            return;
        }
    }
}

void IoOrvanePcp::clearRequests()
{
    QMutexLocker lock(&requestMutex);
    if (!requestPending)
        return;
    replyTimer->stop();
    resultCommand = nullptr;
    queueEmptyCommand = nullptr;
    requestQueue.clear();
    requestPending = false;
}

bool IoOrvanePcp::isOpen()
{
    return serialPort.isOpen();
}

bool IoOrvanePcp::probe(QString portName)
{
    if (serialPort.isOpen())
        return false;
    serialPort.setPortName(portName);
    if (!serialPort.open(QIODevice::ReadWrite))
        return false;
    serialPort.close();
    return true;
}

void IoOrvanePcp::setDefaultReplyTimeout(int ms)
{
    replyTimeoutMs = ms;
    setReplyTimeout(-1);
}

void IoOrvanePcp::setReplyTimeout(int ms)
{
    replyTimer->stop();
    replyTimer->setInterval(ms < 0 ? replyTimeoutMs : ms);
    // A request waiting for its reply keeps a time-out, now the new one.
    if (requestPending && currentMessage)
        replyTimer->start();
}

void IoOrvanePcp::retranslate()
{
    vendorDataManager.retranslate();
}

void IoOrvanePcp::AddLoadRequest(QVariant request, ICommand *resultCommand, ICommand *queueEmptyCommand)
{
    if (!serialPort.isOpen())
        return;
    QMutexLocker lock(&requestMutex);
    requestQueue.append(LoadRequest{request, resultCommand, queueEmptyCommand});
}

void IoOrvanePcp::_checkQueue()
{
    requestMutex.lock();
    bool locked = true;
    if (!requestPending && !requestQueue.isEmpty()) {
        const LoadRequest next = requestQueue.takeFirst();
        requestMutex.unlock();
        locked = false;
        const bool sent = dispatchRequest(next.request);
        resultCommand = next.resultCommand;
        queueEmptyCommand = next.queueEmptyCommand;
        requestPending = true;
        // A request that names no message has no reply to wait for: it ends
        // here, failed, so the queue moves on.
        if (!sent)
            finishRequest(unsentResult(next.request));
    }
    QTimer::singleShot(QueuePollMs, this, &IoOrvanePcp::_checkQueue);
    if (locked)
        requestMutex.unlock();
}

bool IoOrvanePcp::dispatchRequest(const QVariant &request)
{
    const QVariantMap map = request.toMap();
    if (map.isEmpty())
        return false;
    if (map.size() < 2) {
        if (!messageTable.contains(map.firstKey()))
            return false;
        loadGroup(map.firstKey());
        return true;
    }
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (messageTable.contains(it.key())) {
            saveGroup(map);
            return true;
        }
    }
    return false;
}

QVariantMap IoOrvanePcp::unsentResult(const QVariant &request) const
{
    // The flag goes under the key the caller meant as the group. A value key
    // would reach the row of that key as a value the device never sent.
    const QVariantMap map = request.toMap();
    QVariantMap result;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!isValueKey(it.key())) {
            result.insert(it.key(), false);
            break;
        }
    }
    return result;
}

bool IoOrvanePcp::isValueKey(const QString &key) const
{
    for (const PcpMessage *message : messageTable) {
        if (message->hasKey(key))
            return true;
    }
    return false;
}

void IoOrvanePcp::sendFrame(const QString &groupKey, const QByteArray &frame)
{
    if (!frame.isEmpty()) {
        if (!serialPort.isOpen()) {
            serialPort.open(QIODevice::ReadWrite);
            if (serialPort.isOpen())
                emit connected();
        }
        if (serialPort.isOpen()) {
            // Whatever is left of a late or surplus reply must not become
            // the start of this request's reply.
            const qint64 stale = serialPort.discardInput();
            if (stale > 0)
                qCDebug(lcLink) << "dropped" << stale << "stale bytes before" << groupKey;
            serialPort.setDtr(false);
            serialPort.setRts(false);
            serialPort.write(frame);
        }
    }
    currentMessage = messageTable.value(groupKey);
    replyTimer->start();
}

bool IoOrvanePcp::isErrorReply(const QByteArray &reply)
{
    if (reply.size() < 7)
        return false;
    const quint16 low = quint8(reply.at(6));
    const quint16 high = reply.size() > 7 ? quint8(reply.at(7)) : 0;
    const quint16 word = quint16(high << 8 | low);
    for (quint16 marker : ErrorWords)
        if (word == marker)
            return true;
    return false;
}

void IoOrvanePcp::onReadyRead()
{
    if (!currentMessage)
        return;
    const qint32 available = qint32(serialPort.bytesAvailable());
    if (available < currentMessage->replyFrameSize())
        return;
    replyTimer->stop();
    QByteArray reply = serialPort.read(available);
    if (isErrorReply(reply)) {
        qCDebug(lcLink) << "error reply" << reply.mid(6, 2).toHex();
        reply.clear();
    }
    handleReply(reply);
}

void IoOrvanePcp::timeout()
{
    handleReply(QByteArray());
}

void IoOrvanePcp::handleReply(const QByteArray &reply)
{
    if (!currentMessage)
        return;
    QVariant result;
    {
        QMutexLocker lock(&requestMutex);
        result = currentMessage->parseReply(reply);
        currentMessage = nullptr;
        requestPending = false;
    }
    finishRequest(result);
}

void IoOrvanePcp::finishRequest(const QVariant &result)
{
    requestPending = false;
    if (resultCommand) {
        ICommand *command = resultCommand;
        resultCommand = nullptr;
        command->execute(result);
    }
    if (queueEmptyCommand && requestQueue.isEmpty() && !emptyListTimer->isActive())
        emptyListTimer->start();
}

void IoOrvanePcp::emptyListTimeout()
{
    if (!queueEmptyCommand)
        return;
    ICommand *command = queueEmptyCommand;
    queueEmptyCommand = nullptr;
    command->execute(QVariant());
}
