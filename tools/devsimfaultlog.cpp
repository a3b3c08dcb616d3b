#include "devsimfaultlog.h"

namespace {

// Entry layout as the device stores it (little-endian numbers).
constexpr int TimeAt = 0;
constexpr char Unused = char(0xA5); // bytes the device leaves to itself
constexpr int EventAt = 8;
constexpr int FlagsAt = 10;
constexpr int GroupAt = 14;
constexpr int CodeAt = 15;
constexpr int CodeFieldBytes = 33; // 15-47: a code, or a text
constexpr int MakerKeyAt = 48;
constexpr int MakerKeyBytes = 11;
constexpr quint16 UnreadFlag = 0x0002;

constexpr int PcLogValueAt = 15;

void putLe(QByteArray &bytes, int at, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

void putField(QByteArray &bytes, int at, const QByteArray &text, int width)
{
    const QByteArray cut = text.left(width);
    bytes.replace(at, cut.size(), cut);
}

// The history the device ships with: a few faults and power-control changes
// of an ordinary plant, oldest first.
struct SampleFault
{
    quint32 time;
    quint16 event;
    bool unread;
    quint8 group;
    quint32 code;
    const char *text;
    const char *makerKey;
};

const SampleFault SampleFaults[] = {
    {1600000000, 11, false, 1, 0, "", "KACO"},                 // communication lost, inverter 1
    {1600003600, 8, false, 2, 41, "", "KACO"},                 // inverter 1 reports fault 41
    {1600007200, 25, true, 3, 15, "", ""},                     // system capacity limit
    {1600010800, 26, true, 4, 7, "", ""},                      // portal unreachable
    {1600014400, 20, true, 5, 3 | 60u << 16, "", ""},          // receiver: level 3, 60 %
};

struct SamplePcLog
{
    quint32 time;
    quint16 event;
    quint32 value;
};

const SamplePcLog SamplePcLogEntries[] = {
    {1600000100, 22, 1},      // power control switched on
    {1600000200, 23, 60},     // level 60 %
    {1600000300, 24, 0x12AB}, // configuration changed
    {1600000400, 34, 0},      // own consumption off
};

// Categories 1 to 6: inverter link, inverter, (unused), portal, receiver, meter.
const quint8 SampleCategoryStatus[DevSimFaultLog::CategoryCount] = {1, 1, 0, 2, 1, 0};

} // namespace

DevSimFaultLog::DevSimFaultLog()
{
    reset();
}

void DevSimFaultLog::reset()
{
    faults.clear();
    for (const SampleFault &s : SampleFaults) {
        Fault f;
        f.time = s.time;
        f.event = s.event;
        f.unread = s.unread;
        f.group = s.group;
        f.code = s.code;
        f.text = s.text;
        f.makerKey = s.makerKey;
        faults << f;
    }
    pcLog.clear();
    for (const SamplePcLog &s : SamplePcLogEntries)
        pcLog << PcLogEntry{s.time, s.event, s.value};
    for (int i = 0; i < CategoryCount; ++i)
        categoryStatus[i] = SampleCategoryStatus[i];
    m_faultCursor = faults.size();
    m_pcLogCursor = pcLog.size();
}

void DevSimFaultLog::clear()
{
    faults.clear();
    pcLog.clear();
    m_faultCursor = 0;
    m_pcLogCursor = 0;
}

QByteArray DevSimFaultLog::faultBytes(const Fault &fault)
{
    QByteArray bytes(FaultEntryBytes, Unused);
    putLe(bytes, TimeAt, fault.time, 4);
    putLe(bytes, EventAt, fault.event, 2);
    putLe(bytes, FlagsAt, fault.unread ? UnreadFlag : 0, 2);
    bytes[GroupAt] = char(fault.group);
    bytes.replace(CodeAt, CodeFieldBytes + MakerKeyBytes, QByteArray(CodeFieldBytes + MakerKeyBytes, '\0'));
    if (fault.text.isEmpty())
        putLe(bytes, CodeAt, fault.code, 4);
    else
        putField(bytes, CodeAt, fault.text, CodeFieldBytes);
    putField(bytes, MakerKeyAt, fault.makerKey, MakerKeyBytes);
    return bytes;
}

QByteArray DevSimFaultLog::pcLogBytes(const PcLogEntry &entry)
{
    QByteArray bytes(PcLogEntryBytes, Unused);
    putLe(bytes, TimeAt, entry.time, 4);
    putLe(bytes, EventAt, entry.event, 2);
    putLe(bytes, PcLogValueAt, entry.value, 4);
    return bytes;
}

// 40 09: the newest fault; the cursor starts over there. With no fault
// stored, and past the oldest one, the device answers an entry of zeros.
QByteArray DevSimFaultLog::newestFault()
{
    m_faultCursor = faults.size() - 1;
    return m_faultCursor >= 0 ? faultBytes(faults.at(m_faultCursor)) : QByteArray(FaultEntryBytes, '\0');
}

// 40 10: the fault before the one sent last.
QByteArray DevSimFaultLog::previousFault()
{
    m_faultCursor = qMax(-1, qMin(m_faultCursor, faults.size()) - 1);
    return m_faultCursor >= 0 ? faultBytes(faults.at(m_faultCursor)) : QByteArray(FaultEntryBytes, '\0');
}

// 40 12: the state of one fault category; an unknown category reads as off.
QByteArray DevSimFaultLog::category(quint8 number) const
{
    const bool known = number >= 1 && number <= CategoryCount;
    return QByteArray(1, char(known ? categoryStatus[number - 1] : 0));
}

// 40 0A: every fault counts as read.
void DevSimFaultLog::markAllRead()
{
    for (Fault &f : faults)
        f.unread = false;
}

// 40 13: the newest power-control change; the cursor starts over there.
QByteArray DevSimFaultLog::newestPcLogEntry()
{
    m_pcLogCursor = pcLog.size() - 1;
    return m_pcLogCursor >= 0 ? pcLogBytes(pcLog.at(m_pcLogCursor)) : QByteArray(PcLogEntryBytes, '\0');
}

// 40 14: the change before the one sent last; zeros past the oldest.
QByteArray DevSimFaultLog::previousPcLogEntry()
{
    m_pcLogCursor = qMax(-1, qMin(m_pcLogCursor, pcLog.size()) - 1);
    return m_pcLogCursor >= 0 ? pcLogBytes(pcLog.at(m_pcLogCursor)) : QByteArray(PcLogEntryBytes, '\0');
}
