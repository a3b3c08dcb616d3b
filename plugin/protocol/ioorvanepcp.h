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
    // After an exchange that failed or left stray bytes, the next frame waits
    // until the line has been quiet this long, and what comes meanwhile is
    // dropped: a reply up to the reply time-out plus this late (350 ms at the
    // device's 50 ms) is thrown away instead of being taken for the answer
    // to the next request. Replies of a busy device were seen 200 ms late.
    static constexpr int SettleMs = 300;
    // A line that never stays quiet that long (a chattering device, noise)
    // holds the queued requests at most this long; they then fail unsent,
    // so that the user learns that nothing can be sent.
    static constexpr int MaxSettleMs = 3000;

    IoOrvanePcp();
    ~IoOrvanePcp() override;

signals:
    // The port reported that the device is gone and was closed. The
    // requests still on their way fail right after this.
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
    // The device behind the port is gone: every request queued or awaiting
    // its reply ends now, failed, in order, and no queue-empty notice
    // follows. Nothing meant for it may reach a device plugged in next.
    void failRequests();

public:
    // Whether a request still queued or awaiting its reply will run command.
    bool carries(const ICommand *command) const;
    // For tests only: nothing is queued, awaited, or held back until the
    // line is quiet.
    bool isIdle() const;

    // How the request whose result command runs now ended.
    enum class Outcome {
        Answered,     // a reply that passed the header check
        Refused,      // an error word (0x0AAA ... 0x0FFF)
        Unusable,     // bytes came, but no usable reply: wrong header, or short at the time-out
        Unanswered,   // the frame went out and nothing came within the time-out
        NotSent,      // the frame never left: no message for the request, a frame that could not be built whole,
                      // a port that could not be opened again, a write the port did not take, or the port was
                      // lost before its turn
        LineNotQuiet, // never sent: the line did not go quiet within MaxSettleMs
    };
    Q_ENUM(Outcome)
    // Outside a result command: Answered.
    Outcome resultOutcome() const { return outcome; }
    // Inside a result command: the device refused the request (an error
    // word), as opposed to leaving it unanswered or answering garbage.
    bool resultRefused() const { return outcome == Outcome::Refused; }

    // Test seam: the port, for its memory mode; with it the time-outs are
    // driven by invoking the slots timeout(), settleDone() and _checkQueue().
    QextSerialPort &port() { return serialPort; }
    // Why openDevice() or probe() did not open the port last, for telling the
    // user: no access for this user, or held by another program.
    QextSerialPort::OpenError openError() const { return serialPort.openError(); }

private slots:
    void onReadyRead() override;
    void timeout() override;
    void _checkQueue();
    void emptyListTimeout();
    // The line has been quiet for SettleMs: frames may go again.
    void settleDone();
    // The line stayed noisy for MaxSettleMs: what is queued fails.
    void settleLimitReached();
    // No reply comes through a closed port: a dropped request's reply is
    // no longer awaited.
    void endDroppedWait();
    void portLost();

private:
    Q_DISABLE_COPY(IoOrvanePcp)

    // False when nothing was sent; failure is then the request's result.
    bool dispatchRequest(const QVariant &request, QVariant *failure);
    // False, nothing written and no reply awaited, for a frame the device
    // would misread and for one the port cannot take.
    bool sendFrame(const QString &groupKey, const QByteArray &frame);
    // Reads the reply of the current message, complete or not, and ends it.
    void takeReply();
    // Ends the exchange of the current message with reply; a reply that
    // leaves the line out of step (failed, short or with surplus) starts
    // the settling.
    void handleReply(const QByteArray &reply, bool inStep, Outcome how);
    void finishRequest(const QVariant &result, Outcome how);
    // Runs command with result, resultOutcome() telling how for as long.
    void runResult(ICommand *command, const QVariant &result, Outcome how);
    // The result of a request that got no answer, as its time-out gives it.
    QVariant unansweredResult(const QVariant &request) const;
    void startSettling();
    void pollQueueSoon();
    static bool isErrorReply(const QByteArray &reply);
    static bool isWholeFrame(const QByteArray &frame);
    // The group of the first key of request that names a message; empty
    // when none does.
    QString messageGroup(const QVariantMap &request) const;
    // The result of a request that names no message: its group flag false.
    QVariantMap unsentResult(const QVariant &request) const;
    bool isValueKey(const QString &key) const;

    QMap<QString, PcpMessage *> messageTable;
    QextSerialPort serialPort;
    QTimer *replyTimer;
    QTimer *emptyListTimer;
    QTimer *queueTimer;
    QTimer *settleTimer;
    QTimer *settleLimitTimer;
    bool settling = false;
    // Queued requests still to be failed by settleLimitReached().
    int unansweredLeft = 0;
    PcpMessage *currentMessage = nullptr;
    bool requestPending = false;
    // The request awaiting its reply, for its result when it cannot come.
    QVariant pendingRequest;
    Outcome outcome = Outcome::Answered;
    mutable QMutex requestMutex;
    QList<LoadRequest> requestQueue;
    ICommand *resultCommand = nullptr;
    ICommand *queueEmptyCommand = nullptr;
    int replyTimeoutMs = DefaultReplyTimeoutMs;
    int emptyListDelayMs = EmptyListDelayMs;
    // The texts of the fault-memory and inverter-state messages.
    VendorDataManager vendorDataManager;
};
