#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "devsimdevice.h"

class QSocketNotifier;

// Stand-in for the data logger: a pseudo-terminal exposed under a path (a
// symlink it creates and removes on exit or unplug) that answers the device
// protocol, keeps its settings, logs every frame it receives and can be told
// to misbehave.
class DevSim : public QObject
{
    Q_OBJECT
public:
    // How the device misbehaves. Each applies to a number of requests, or
    // stays on (Always).
    enum Fault {
        NoFault,
        NoReply,      // the request is swallowed
        FirstNLost,   // no reply to the first N requests, then normal answers
        ErrorAAA,     // a reply carrying the error word 0x0AAA
        ErrorBBB,     // ... 0x0BBB
        ErrorCCC,     // ... 0x0CCC
        ErrorDDD,     // ... 0x0DDD
        ErrorEEE,     // ... 0x0EEE
        ErrorFFF,     // ... 0x0FFF
        ShortReply,   // the reply lacks its last ShortReplyMissingBytes bytes
        SplitReply,   // the reply comes in SplitReplyPieces pieces, SplitReplyGapMs apart
        SurplusBytes, // the reply is followed by SurplusByteCount extra bytes
        GarbledEcho,  // the reply echoes a wrong command byte
        LateReply,    // the reply comes lateReplyMs() after the request
        Unplug,       // the device is pulled instead of answering
        GarbledPayload, // one payload byte of the reply is flipped, the checksum left as it was
        Chatter,      // no reply; from then on a noise byte every ChatterGapMs, until the fault is set again
    };
    Q_ENUM(Fault)

    static constexpr int Always = -1;
    static constexpr int ShortReplyMissingBytes = 3;
    static constexpr int SplitReplyPieces = 3;
    static constexpr int SplitReplyGapMs = 8;
    static constexpr int SurplusByteCount = 5;
    static constexpr int DefaultLateReplyMs = 150;
    static constexpr int ChatterGapMs = 10;
    // A frame whose bytes stop coming for this long is dropped unanswered.
    static constexpr int FrameGapMs = 30;
    static constexpr int BaudRate = 115200;
    static constexpr int BitsPerByte = 10; // 8N1: start, 8 data, stop

    explicit DevSim(QObject *parent = nullptr);
    ~DevSim() override;

    // Opens a pseudo-terminal and links path to it. False (with a reason in
    // errorString()) when that fails or the device is plugged in already.
    bool plugIn(const QString &path);
    // Closes the pseudo-terminal and removes the link, as pulling the cable.
    void unplug();
    bool isPluggedIn() const { return m_master >= 0; }
    QString linkPath() const { return m_linkPath; }
    QString terminalPath() const { return m_terminalPath; }
    QString errorString() const { return m_error; }

    // count: the requests the fault applies to (for FirstNLost: N), or Always.
    void setFault(Fault fault, int count = Always);
    Fault fault() const { return m_fault; }
    // Which requests the fault meets: those of one command (class and
    // command byte) and operation; the others are answered normally and do
    // not use up the count.
    struct FaultTarget
    {
        int classByte = -1;   // -1: any
        int commandByte = -1; // -1: any
        int operation = 0;    // 0: any, 1: read, 2: write
        bool matches(const QByteArray &request) const;
    };
    void setFaultTarget(const FaultTarget &target) { m_faultTarget = target; }
    FaultTarget faultTarget() const { return m_faultTarget; }
    // "CC:DD[:read|write]" in hex, or "any". False when it does not parse.
    static bool faultTargetFromText(const QString &text, FaultTarget *target);
    // How late a LateReply comes.
    void setLateReplyMs(int ms) { m_lateReplyMs = ms; }
    int lateReplyMs() const { return m_lateReplyMs; }
    // Replies take the wire time of 115200 baud 8N1 for request and reply.
    void setPaced(bool paced) { m_paced = paced; }
    // A stray byte on the line every gapMs while plugged in, whatever is
    // asked; 0 for a quiet line. The first comes delayMs after this call or
    // each plug-in.
    void setNoise(int gapMs, int delayMs = 0);
    int noiseGapMs() const { return m_noiseGapMs; }
    // Stray bytes put on the line since the last plug-in.
    int noiseBytesWritten() const { return m_noiseBytesWritten; }
    static qint64 wireTimeNs(int bytes);

    // Every complete request frame received, oldest first.
    QList<QByteArray> frameLog() const { return m_frameLog; }
    void clearFrameLog() { m_frameLog.clear(); }

    // Replies scheduled but not all written yet.
    bool hasPendingOutput() const { return !m_pieces.isEmpty() || !m_outPending.isEmpty(); }

    DevSimDevice &device() { return m_device; }

    static QString faultName(Fault fault);
    static bool faultFromName(const QString &name, Fault *fault);
    static QStringList faultNames();

signals:
    void frameReceived(const QByteArray &frame);
    void bytesSent(const QByteArray &bytes);
    void frameDropped(const QByteArray &bytes);
    void unplugged();

private:
    struct Piece
    {
        qint64 dueNs;
        QByteArray bytes;
    };

    void handleReadable();
    void handleWritable();
    void takeFrames();
    void respond(const QByteArray &request);
    Fault consumeFault(const QByteArray &request);
    void schedule(const QByteArray &reply, qint64 startNs, int pieces, qint64 gapNs);
    void flushDue();
    void writeOut(const QByteArray &bytes);
    void writeNoise();
    void dropPartialFrame();
    void closeTerminal();

    DevSimDevice m_device;
    int m_master = -1;
    int m_slave = -1; // held open so the terminal does not hang up between host sessions
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QString m_linkPath;
    QString m_terminalPath;
    QString m_error;
    QByteArray m_in;
    QByteArray m_outPending;
    QList<Piece> m_pieces;
    QTimer m_pieceTimer;
    QTimer m_gapTimer;
    QTimer m_chatterTimer;
    QTimer m_noiseTimer;
    int m_noiseGapMs = 0;
    int m_noiseDelayMs = 0;
    int m_noiseBytesWritten = 0;
    QElapsedTimer m_clock;
    QList<QByteArray> m_frameLog;
    Fault m_fault = NoFault;
    int m_faultCount = Always;
    FaultTarget m_faultTarget;
    int m_lateReplyMs = DefaultLateReplyMs;
    bool m_paced = false;
};
