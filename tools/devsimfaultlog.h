#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The device's fault memory and power-control log. Each is read one entry at
// a time through a cursor: "newest" puts the cursor on the newest entry,
// every "previous" moves it one entry back, and past the oldest entry the
// device answers an empty entry (time 0) until "newest" is read again.
class DevSimFaultLog
{
public:
    // One fault as the device records it.
    struct Fault
    {
        quint32 time = 0;      // seconds since 1970-01-01 00:00 UTC
        quint16 event = 0;     // event number, 0xFFFF none
        bool unread = true;    // not yet marked as read
        quint8 group = 0;      // error group
        quint32 code = 0;      // maker code; group 5: level (low half), value (high half)
        QByteArray text;       // event 28 in groups 2 and 7: the inverter's type text
        QByteArray makerKey;   // the inverter's maker key
    };

    // One change of the power control.
    struct PcLogEntry
    {
        quint32 time = 0;
        quint16 event = 0; // 22 switch, 23 level, 24 configuration, 34 own consumption
        quint32 value = 0; // events 22, 23, 34: a signed byte
    };

    static constexpr int FaultEntryBytes = 59;
    static constexpr int PcLogEntryBytes = 20;
    static constexpr int CategoryCount = 6;

    DevSimFaultLog();
    // Back to the sample history the device ships with, cursors at rest.
    void reset();
    // Both logs emptied, as a factory reset leaves them.
    void clear();

    // Fault memory, oldest first; adding moves no cursor.
    QList<Fault> faults;
    // Power-control log, oldest first.
    QList<PcLogEntry> pcLog;
    // State of the fault categories 1 to 6: 0 off, 1 no fault, 2 fault, 3 identifying.
    quint8 categoryStatus[CategoryCount];

    QByteArray newestFault();
    QByteArray previousFault();
    QByteArray category(quint8 number) const;
    void markAllRead();
    QByteArray newestPcLogEntry();
    QByteArray previousPcLogEntry();

    // The bytes of one entry as the device sends them.
    static QByteArray faultBytes(const Fault &fault);
    static QByteArray pcLogBytes(const PcLogEntry &entry);

private:
    // Index of the entry sent last; size() before the first read.
    int m_faultCursor = 0;
    int m_pcLogCursor = 0;
};
