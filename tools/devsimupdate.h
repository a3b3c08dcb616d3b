#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The device's update side: its type table and the update session. A
// session starts with "prepare firmware update" or "prepare type-table
// update", takes numbered 128-byte blocks, each echoed back, and ends with
// "finish update", which has the device check what it received and answer a
// check code.
//
// Faults for tests and manual runs: refuse the next N prepares, garble the
// echo of one block once or N times, answer "finish" with a chosen code.
class DevSimUpdate
{
public:
    enum Kind {
        NoSession,
        FirmwareSession,
        TypeTableSession,
    };

    // Check codes of "finish update".
    static constexpr qint8 CheckPassed = 0;
    static constexpr qint8 CheckWrongVariant = 1;
    static constexpr qint8 CheckCrcError = 2;
    static constexpr qint8 CheckTimeout = 3;
    // No code chosen: the device checks the blocks it received.
    static constexpr int NoForcedCode = 256;

    static constexpr int BlockBytes = 128;
    static constexpr int BlockPayloadBytes = 130; // index, high byte first, and the block
    static constexpr int PreUpdateBytes = 16;
    static constexpr int TypeTableVersionBytes = 41;

    DevSimUpdate();
    void reset();

    // Request handlers. Each returns the reply payload, or sets *refused
    // when the device answers with its "not ready" error word instead.
    QByteArray preUpdateCheck() const;
    QByteArray prepare(Kind kind, bool *refused);
    QByteArray block(const QByteArray &payload, bool *refused);
    QByteArray finish(const QByteArray &payload);
    QByteArray typeTableAbility() const;
    QByteArray typeTableVersionText() const;

    // Faults.
    void refusePrepare(int times) { m_refusePrepares = times; }
    void garbleEchoOnce(int blockIndex) { garbleEcho(blockIndex, 1); }
    // The echo of that block comes garbled the next times it is sent.
    void garbleEcho(int blockIndex, int times)
    {
        m_garbleBlock = blockIndex;
        m_garbleTimes = times;
    }
    void setFinishCode(int code) { m_finishCode = code; }

    Kind session() const { return m_session; }
    // Blocks of the running session by index.
    const QMap<int, QByteArray> &blocks() const { return m_blocks; }

    QString typeTableVersion; // up to 35 characters; empty: no valid table
    bool canTakeTypeTable = true;
    // The image of the last session that passed its check, and of which kind.
    QByteArray acceptedImage;
    Kind acceptedKind = NoSession;
    int refusedPrepares = 0; // prepares answered "not ready" so far

private:
    qint8 check() const;

    Kind m_session = NoSession;
    QMap<int, QByteArray> m_blocks;
    int m_refusePrepares = 0;
    int m_garbleBlock = -1;
    int m_garbleTimes = 0;
    int m_finishCode = NoForcedCode;
};
