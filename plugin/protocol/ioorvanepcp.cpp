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

    // The queue is polled only while the port is open or requests wait; the
    // first poll finds neither and stops.
    queueTimer = new QTimer(this);
    queueTimer->setObjectName(QStringLiteral("queueTimer"));
    queueTimer->setSingleShot(true);
    queueTimer->setTimerType(Qt::PreciseTimer);
    connect(queueTimer, &QTimer::timeout, this, &IoOrvanePcp::_checkQueue);
    queueTimer->start(FirstQueuePollMs);

    settleTimer = new QTimer(this);
    settleTimer->setObjectName(QStringLiteral("settleTimer"));
    settleTimer->setSingleShot(true);
    settleTimer->setInterval(SettleMs);
    connect(settleTimer, &QTimer::timeout, this, &IoOrvanePcp::settleDone);

    settleLimitTimer = new QTimer(this);
    settleLimitTimer->setObjectName(QStringLiteral("settleLimitTimer"));
    settleLimitTimer->setSingleShot(true);
    settleLimitTimer->setInterval(MaxSettleMs);
    connect(settleLimitTimer, &QTimer::timeout, this, &IoOrvanePcp::settleLimitReached);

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
    connect(&serialPort, &QextSerialPort::portLost, this, &IoOrvanePcp::portLost);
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
    if (serialPort.isOpen()) {
        pollQueueSoon();
        emit connected();
    } else {
        emit connectionFailed();
    }
}

void IoOrvanePcp::closeDevice()
{
    if (serialPort.isOpen())
        serialPort.close();
    endDroppedWait();
}

void IoOrvanePcp::endDroppedWait()
{
    // A request still pending ends at its own time-out.
    if (requestPending || !currentMessage)
        return;
    currentMessage = nullptr;
    replyTimer->stop();
}

void IoOrvanePcp::portLost()
{
    // Whoever follows the device hears of it before the failures arrive.
    emit linkLost();
    failRequests();
}

void IoOrvanePcp::failRequests()
{
    QList<LoadRequest> failed;
    LoadRequest pending;
    {
        QMutexLocker lock(&requestMutex);
        if (requestPending)
            pending = LoadRequest{pendingRequest, resultCommand, nullptr};
        failed.swap(requestQueue);
        requestPending = false;
        pendingRequest = QVariant();
        currentMessage = nullptr;
        resultCommand = nullptr;
        queueEmptyCommand = nullptr;
        unansweredLeft = 0;
    }
    replyTimer->stop();
    emptyListTimer->stop();
    // Stray bytes of the old device cannot reach the next one.
    settling = false;
    settleTimer->stop();
    settleLimitTimer->stop();
    // The pending request's frame went out; the queued ones never leave.
    if (pending.resultCommand)
        runResult(pending.resultCommand, unansweredResult(pending.request), Outcome::Unanswered);
    for (const LoadRequest &request : qAsConst(failed)) {
        if (request.resultCommand)
            runResult(request.resultCommand, unansweredResult(request.request), Outcome::NotSent);
    }
}

bool IoOrvanePcp::carries(const ICommand *command) const
{
    if (!command)
        return false;
    QMutexLocker lock(&requestMutex);
    if ((requestPending && resultCommand == command) || queueEmptyCommand == command)
        return true;
    for (const LoadRequest &request : requestQueue) {
        if (request.resultCommand == command || request.queueEmptyCommand == command)
            return true;
    }
    return false;
}

bool IoOrvanePcp::isIdle() const
{
    QMutexLocker lock(&requestMutex);
    return !requestPending && !currentMessage && !settling && requestQueue.isEmpty();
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
    const QString groupKey = messageGroup(request);
    if (!groupKey.isEmpty())
        sendFrame(groupKey, messageTable.value(groupKey)->buildWriteFrame(request));
}

void IoOrvanePcp::clearRequests()
{
    QMutexLocker lock(&requestMutex);
    // Whatever the link waits for (a reply, a dropped request's reply, a
    // quiet line), what is queued behind it goes. Idle, it stays.
    if (!requestPending && !currentMessage && !settling)
        return;
    resultCommand = nullptr;
    queueEmptyCommand = nullptr;
    requestQueue.clear();
    unansweredLeft = 0;
    requestPending = false;
    pendingRequest = QVariant();
    settleLimitTimer->stop();
    // The dropped request's reply is still awaited, until it comes or times
    // out, and then dropped: read after the next frame, it would pass for
    // that one's reply.
    if (!serialPort.isOpen())
        endDroppedWait();
    else if (!currentMessage)
        replyTimer->stop();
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
    // A reply still awaited, also a dropped request's, keeps a time-out,
    // now the new one.
    if (currentMessage)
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
    {
        QMutexLocker lock(&requestMutex);
        requestQueue.append(LoadRequest{request, resultCommand, queueEmptyCommand});
    }
    if (settling && !settleLimitTimer->isActive())
        settleLimitTimer->start();
    pollQueueSoon();
}

void IoOrvanePcp::_checkQueue()
{
    requestMutex.lock();
    bool locked = true;
    if (!requestPending && !currentMessage && !settling && !requestQueue.isEmpty()) {
        // Bytes whose notice is still queued show that the line is not quiet.
        serialPort.pollInput();
        if (serialPort.bytesAvailable() > 0)
            startSettling();
    }
    if (!requestPending && !currentMessage && !settling && !requestQueue.isEmpty()) {
        const LoadRequest next = requestQueue.takeFirst();
        requestMutex.unlock();
        locked = false;
        QVariant failure;
        const bool sent = dispatchRequest(next.request, &failure);
        resultCommand = next.resultCommand;
        queueEmptyCommand = next.queueEmptyCommand;
        pendingRequest = next.request;
        requestPending = true;
        // A request that sends nothing has no reply to wait for: it ends
        // here, failed, so the queue moves on.
        if (!sent)
            finishRequest(failure, Outcome::NotSent);
    }
    // Queued requests still go out after the port was closed (their frame
    // opens it again); with neither, nothing needs the poll.
    if (serialPort.isOpen() || !requestQueue.isEmpty())
        queueTimer->start(QueuePollMs);
    if (locked)
        requestMutex.unlock();
}

void IoOrvanePcp::pollQueueSoon()
{
    if (!queueTimer->isActive())
        queueTimer->start(QueuePollMs);
}

bool IoOrvanePcp::dispatchRequest(const QVariant &request, QVariant *failure)
{
    const QVariantMap map = request.toMap();
    const QString groupKey = messageGroup(map);
    if (!groupKey.isEmpty()) {
        PcpMessage *message = messageTable.value(groupKey);
        const QByteArray frame = map.size() == 1 ? message->buildReadFrame() : message->buildWriteFrame(map);
        if (sendFrame(groupKey, frame))
            return true;
    }
    *failure = unansweredResult(request);
    return false;
}

QString IoOrvanePcp::messageGroup(const QVariantMap &request) const
{
    for (auto it = request.cbegin(); it != request.cend(); ++it) {
        if (messageTable.contains(it.key()))
            return it.key();
    }
    return QString();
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

bool IoOrvanePcp::isWholeFrame(const QByteArray &frame)
{
    if (frame.size() < PcpMessage::FrameOverheadBytes)
        return false;
    return frame.size() == PcpMessage::announcedLength(frame) + PcpMessage::FrameOverheadBytes;
}

bool IoOrvanePcp::sendFrame(const QString &groupKey, const QByteArray &frame)
{
    // A payload shorter than its length field would make the device take
    // the start of the next frame as the rest of this one.
    if (!isWholeFrame(frame)) {
        if (!frame.isEmpty())
            qCDebug(lcLink) << "not sent, payload short of its length:" << groupKey << frame.toHex(' ');
        return false;
    }
    if (!serialPort.isOpen() && serialPort.open(QIODevice::ReadWrite))
        emit connected();
    if (!serialPort.isOpen()) {
        qCDebug(lcLink) << "not sent, port not open:" << groupKey;
        return false;
    }
    // Whatever is left of a late or surplus reply must not become the start
    // of this request's reply.
    const qint64 stale = serialPort.discardInput();
    if (stale > 0)
        qCDebug(lcLink) << "dropped" << stale << "stale bytes before" << groupKey;
    serialPort.setDtr(false);
    serialPort.setRts(false);
    // The port buffers a frame whole or, not open for writing, not at all:
    // none of a frame it refuses is on the line. A driver that fails the
    // write later reports the port lost.
    if (serialPort.write(frame) != frame.size()) {
        qCDebug(lcLink) << "not sent, the port did not take it:" << groupKey;
        return false;
    }
    currentMessage = messageTable.value(groupKey);
    replyTimer->start();
    return true;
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
    if (!currentMessage || settling) {
        // Nothing is awaited: a late reply or line noise. Whatever follows
        // it has to wait until the line is quiet.
        const qint64 dropped = serialPort.discardInput();
        if (dropped > 0) {
            qCDebug(lcLink) << "dropped" << dropped << "bytes while no reply was awaited";
            startSettling();
        }
        return;
    }
    const qint32 available = qint32(serialPort.bytesAvailable());
    if (available < currentMessage->replyFrameSize())
        return;
    takeReply();
}

void IoOrvanePcp::takeReply()
{
    replyTimer->stop();
    const int need = currentMessage->replyFrameSize();
    QByteArray reply = serialPort.read(serialPort.bytesAvailable());
    if (reply.size() < need) {
        handleReply(QByteArray(), false, reply.isEmpty() ? Outcome::Unanswered : Outcome::Unusable);
        return;
    }
    if (isErrorReply(reply)) {
        qCDebug(lcLink) << "error reply" << reply.mid(6, 2).toHex();
        // The device answered this request: the line is in step once the
        // whole frame it announced has come, and nothing more.
        handleReply(QByteArray(), isWholeFrame(reply), Outcome::Refused);
        return;
    }
    const bool valid = currentMessage->isValidReply(reply);
    if (!valid)
        qCDebug(lcLink) << "invalid reply" << reply.toHex(' ');
    handleReply(reply, valid && reply.size() == need, valid ? Outcome::Answered : Outcome::Unusable);
}

void IoOrvanePcp::timeout()
{
    if (!currentMessage) {
        replyTimer->stop();
        return;
    }
    // While the thread was busy the time-out may come before the notice of
    // a reply that is already there: the reply counts.
    serialPort.pollInput();
    if (serialPort.bytesAvailable() >= currentMessage->replyFrameSize()) {
        takeReply();
        return;
    }
    replyTimer->stop();
    // Part of a reply is something the device sent, if nothing usable.
    handleReply(QByteArray(), false, serialPort.bytesAvailable() > 0 ? Outcome::Unusable : Outcome::Unanswered);
}

void IoOrvanePcp::handleReply(const QByteArray &reply, bool inStep, Outcome how)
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
    if (!inStep)
        startSettling();
    finishRequest(result, how);
}

void IoOrvanePcp::startSettling()
{
    serialPort.discardInput();
    settling = true;
    settleTimer->start();
    if (!requestQueue.isEmpty() && !settleLimitTimer->isActive())
        settleLimitTimer->start();
}

void IoOrvanePcp::settleDone()
{
    if (!settling)
        return;
    // Bytes that came while the thread was busy break the quiet as well.
    serialPort.pollInput();
    if (serialPort.bytesAvailable() > 0) {
        startSettling();
        return;
    }
    settling = false;
    settleLimitTimer->stop();
}

void IoOrvanePcp::settleLimitReached()
{
    if (!settling)
        return;
    // Only what was queued before: a result command that queues again gets
    // a fresh bound, and clearRequests from one stops the rest.
    unansweredLeft = requestQueue.size();
    while (unansweredLeft > 0 && !requestQueue.isEmpty()) {
        --unansweredLeft;
        LoadRequest next;
        {
            QMutexLocker lock(&requestMutex);
            next = requestQueue.takeFirst();
        }
        qCDebug(lcLink) << "line not quiet, not sent:" << next.request;
        resultCommand = next.resultCommand;
        queueEmptyCommand = next.queueEmptyCommand;
        finishRequest(unansweredResult(next.request), Outcome::LineNotQuiet);
    }
    unansweredLeft = 0;
}

QVariant IoOrvanePcp::unansweredResult(const QVariant &request) const
{
    const QString groupKey = messageGroup(request.toMap());
    if (groupKey.isEmpty())
        return unsentResult(request);
    return messageTable.value(groupKey)->parseReply(QByteArray());
}

void IoOrvanePcp::finishRequest(const QVariant &result, Outcome how)
{
    requestPending = false;
    pendingRequest = QVariant();
    if (resultCommand) {
        ICommand *command = resultCommand;
        resultCommand = nullptr;
        runResult(command, result, how);
    }
    if (queueEmptyCommand && requestQueue.isEmpty() && !emptyListTimer->isActive())
        emptyListTimer->start();
}

void IoOrvanePcp::runResult(ICommand *command, const QVariant &result, Outcome how)
{
    // A result command that waits for requests of its own runs their
    // results inside it; afterwards it must see its own outcome again.
    const Outcome outer = outcome;
    outcome = how;
    command->execute(result);
    outcome = outer;
}

void IoOrvanePcp::emptyListTimeout()
{
    if (!queueEmptyCommand)
        return;
    ICommand *command = queueEmptyCommand;
    queueEmptyCommand = nullptr;
    command->execute(QVariant());
}
