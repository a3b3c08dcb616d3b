/*
 * Pins the simulated device's fault memory, power-control log, fault-category status, read mark
 * and firmware-update replies to hand-written frames. Each request and expected reply is built by
 * frame(), which appends the one-byte sum, so whole frames are compared, checksums included. Log
 * reads step from the newest entry to older ones, one per request, so the order of answer() calls
 * inside a slot is part of what is checked. Each slot starts from a fresh DevSimDevice.
 */
#include <QtTest>

#include "devsimdevice.h"

namespace {

// A frame from hex pieces, with its checksum appended.
QByteArray frame(const QByteArray &hex)
{
    QByteArray f = QByteArray::fromHex(hex);
    // The quint8 casts keep the sum modulo 256: for "400900010000" the bytes 40+09+01 add to 0x4A,
    // which becomes the frame's last byte.
    quint8 sum = 0;
    for (char b : f)
        sum = quint8(sum + quint8(b));
    f.append(char(sum));
    return f;
}

} // namespace

// The simulator's fault memory, power-control log and update replies pinned
// to bytes written out by hand, apart from the plug-in's decoders.
class TestDevSimLogs : public QObject
{
    Q_OBJECT
private slots:
    void entryBytes();
    void categoryAndMark();
    void updateReplies();
};

void TestDevSimLogs::entryBytes()
{
    DevSimDevice device;
    // The time 1600000000 is 0x5F5E1000, so it shows up little-endian as 00 10 5e 5f at the start
    // of each entry's payload.
    DevSimFaultLog::Fault f;
    f.time = 1600000000;
    f.event = 11;
    f.group = 1;
    f.code = 41;
    f.makerKey = "KACO";
    DevSimFaultLog::Fault typeText = f;
    typeText.unread = false;
    // Event 28 gives an entry whose 33-byte area after the group byte holds the text; the other
    // entry has its code there (29 00 00 00) followed by zeros.
    typeText.event = 28;
    typeText.group = 7;
    typeText.text = QByteArray(40, 'T'); // longer than its field
    // Fourteen characters for an eleven-byte field: only A to K (41 to 4b) come back.
    typeText.makerKey = "ABCDEFGHIJKLMN";
    // The newest fault is the last element of the list, so f is read first.
    device.faultLog.faults = {typeText, f};
    // One power-control entry: 1600000100 is 0x5F5E1064, and 23 and 60 come back as 17 00 and 3c
    // 00 00 00.
    device.faultLog.pcLog = {{1600000100, 23, 60}};

    // 4009 starts at the newest fault; the reply length 0x003b is the 59-byte entry.
    QCOMPARE(device.answer(frame("400900010000")).toHex(' '),
             frame("400901 03003b"
                   "00105e5f a5a5a5a5 0b00 0200 a5a5 01"
                   "29000000 0000000000000000000000000000000000000000000000000000000000"
                   "4b41434f 00000000000000")
                 .toHex(' '));
    // 4010 steps to the next older fault, here the text entry.
    QCOMPARE(device.answer(frame("401000010000")).toHex(' '),
             frame("401001 03003b"
                   "00105e5f a5a5a5a5 1c00 0000 a5a5 07"
                   "545454545454545454545454545454545454545454545454545454545454545454"
                   "4142434445464748494a4b")
                 .toHex(' '));
    // Past the oldest: zeros, until the newest is read again.
    QCOMPARE(device.answer(frame("401000010000")), frame("401001 03003b" + QByteArray(59, '\0').toHex()));
    // Only the time field right after the six header bytes is checked to see that the newest entry
    // is back.
    QCOMPARE(device.answer(frame("400900010000")).mid(6, 4), QByteArray::fromHex("00105e5f"));

    // 4013 reads the single power-control entry; 4014, the next older one, finds none and answers
    // 20 zero bytes.
    QCOMPARE(device.answer(frame("401300010000")).toHex(' '),
             frame("401301 030014 64105e5f a5a5a5a5 1700 a5a5a5a5a5 3c000000 a5").toHex(' '));
    QCOMPARE(device.answer(frame("401400010000")), frame("401401 030014 0000000000000000000000000000000000000000"));
}

void TestDevSimLogs::categoryAndMark()
{
    DevSimDevice device;
    device.faultLog.categoryStatus[3] = 2;
    // Written out with its checksum 0x58 (40+12+01+01+04): the request carrying 04 gets the 2
    // stored at index 3, while the one carrying 07 gets 0.
    QCOMPARE(device.answer(QByteArray::fromHex("4012000100010458")), frame("401201 030001 02"));
    QCOMPARE(device.answer(frame("40120001000107")), frame("401201 030001 00"));

    // A default device already holds faults with the newest unread, which the mark check depends
    // on.
    QVERIFY(!device.faultLog.faults.isEmpty());
    QVERIFY(device.faultLog.faults.last().unread);
    // A read of the mark changes nothing; the write marks every fault read.
    QCOMPARE(device.answer(frame("400a00010000")), frame("400a01 030000"));
    QVERIFY(device.faultLog.faults.last().unread);
    // Written out with checksum 0x4C; a write is answered with 04 in byte 3 where a read gets 03.
    QCOMPARE(device.answer(QByteArray::fromHex("400a000200004c")), frame("400a01 040000"));
    for (const DevSimFaultLog::Fault &f : device.faultLog.faults)
        QVERIFY(!f.unread);
}

void TestDevSimLogs::updateReplies()
{
    DevSimDevice device;
    // One prepare is refused with the two-byte dd 0d payload; the next one succeeds with an empty
    // payload.
    device.update.refusePrepare(1);
    // Block 0x012C (300) is echoed once with its last data byte 3C returned as C3; the repeated
    // request echoes it intact.
    device.update.garbleEchoOnce(0x012C);

    const QByteArray notReady = frame("401801 040002 dd0d");
    QCOMPARE(device.answer(frame("401800020000")), notReady);
    QCOMPARE(device.answer(frame("401800020000")), frame("401801 040000"));

    // Two bytes of block number and 128 data bytes give the request length 0x82 = 130.
    const QByteArray block = QByteArray::fromHex("012c") + QByteArray(128, char(0x3C));
    const QByteArray request = frame("400e00020082" + block.toHex());
    const QByteArray garbled = QByteArray::fromHex("012c") + QByteArray(127, char(0x3C)) + QByteArray(1, char(0xC3));
    QCOMPARE(device.answer(request), frame("400e01 040082" + garbled.toHex()));
    QCOMPARE(device.answer(request), frame("400e01 040082" + block.toHex()));

    // Block 300 alone leaves a gap: the check fails with a checksum error.
    QCOMPARE(device.answer(frame("400d00020001ff")), frame("400d01 040001 02"));
    // Without a session a block is refused.
    QCOMPARE(device.answer(request).mid(6, 2), QByteArray::fromHex("dd0d"));

    // With this finish code set, the same check with ff answers 01 instead of 02.
    device.update.setFinishCode(DevSimUpdate::CheckWrongVariant);
    QCOMPARE(device.answer(frame("400d00020001ff")), frame("400d01 040001 01"));
    QCOMPARE(device.answer(frame("400d0002000100")), frame("400d01 040001 00"));

    QCOMPARE(device.answer(frame("401900010000")), frame("401901 030002 0100"));
    // The payload begins with a 16-byte text field, padded with a zero byte.
    QCOMPARE(device.answer(frame("401b00010000")).mid(6, 16), QByteArray("TT 2.14 2023-01\0", 16));
}

QTEST_GUILESS_MAIN(TestDevSimLogs)
#include "tst_devsimlogs.moc"
