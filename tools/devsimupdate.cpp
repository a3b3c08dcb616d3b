#include "devsimupdate.h"

namespace {

const char ReadyText[] = "UPDATE READY";
constexpr quint8 FinishCheck = 0xFF; // "finish" with 0x00 abandons the session

QByteArray field(const QString &text, int width)
{
    QByteArray bytes = text.toLatin1().left(width);
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    return bytes;
}

} // namespace

DevSimUpdate::DevSimUpdate()
{
    reset();
}

void DevSimUpdate::reset()
{
    typeTableVersion = QStringLiteral("TT 2.14 2023-01");
    canTakeTypeTable = true;
    acceptedImage.clear();
    acceptedKind = NoSession;
    refusedPrepares = 0;
    m_session = NoSession;
    m_blocks.clear();
    m_refusePrepares = 0;
    m_garbleBlock = -1;
    m_garbleTimes = 0;
    m_finishCode = NoForcedCode;
}

// 40 11: the device says whether it is ready for an update.
QByteArray DevSimUpdate::preUpdateCheck() const
{
    return field(QString::fromLatin1(ReadyText), PreUpdateBytes);
}

// 40 18 and 40 1A: drop whatever came before and wait for blocks.
QByteArray DevSimUpdate::prepare(Kind kind, bool *refused)
{
    if (m_refusePrepares > 0) {
        --m_refusePrepares;
        ++refusedPrepares;
        *refused = true;
        return {};
    }
    m_session = kind;
    m_blocks.clear();
    return {};
}

// 40 0E: store one block under its index and echo the payload.
QByteArray DevSimUpdate::block(const QByteArray &payload, bool *refused)
{
    if (m_session == NoSession || payload.size() != BlockPayloadBytes) {
        *refused = true;
        return {};
    }
    const int index = quint8(payload.at(0)) << 8 | quint8(payload.at(1));
    m_blocks.insert(index, payload.mid(2));
    QByteArray echo = payload;
    if (index == m_garbleBlock) {
        if (--m_garbleTimes <= 0)
            m_garbleBlock = -1;
        echo[BlockPayloadBytes - 1] = char(~quint8(echo.at(BlockPayloadBytes - 1)));
    }
    return echo;
}

// 40 0D: 0xFF checks the session and takes the image when it passes; 0x00
// abandons it. The answer is the check code (0 for an abandoned session).
QByteArray DevSimUpdate::finish(const QByteArray &payload)
{
    const bool wantCheck = !payload.isEmpty() && quint8(payload.at(0)) == FinishCheck;
    qint8 code = CheckPassed;
    if (wantCheck) {
        code = m_finishCode != NoForcedCode ? qint8(m_finishCode) : check();
        if (code == CheckPassed) {
            acceptedImage.clear();
            for (const QByteArray &b : m_blocks)
                acceptedImage.append(b);
            acceptedKind = m_session;
        }
    }
    m_session = NoSession;
    m_blocks.clear();
    return QByteArray(1, char(code));
}

// Blocks 0 to n-1 without a gap pass; no session, no blocks or a gap is a
// checksum error.
qint8 DevSimUpdate::check() const
{
    if (m_session == NoSession || m_blocks.isEmpty())
        return CheckCrcError;
    return m_blocks.lastKey() == m_blocks.size() - 1 ? CheckPassed : CheckCrcError;
}

// 40 19: whether the device takes type tables (first byte), one spare byte.
QByteArray DevSimUpdate::typeTableAbility() const
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(canTakeTypeTable ? 1 : 0);
    return bytes;
}

// 40 1B: type-table version text; a zero first byte when no valid table is loaded.
QByteArray DevSimUpdate::typeTableVersionText() const
{
    return field(typeTableVersion, TypeTableVersionBytes);
}
