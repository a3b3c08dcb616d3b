/*
 * Tests drive the firmware and type-table update flows of an Orvane object against a simulated
 * device and check what it sends and shows. Each test gets a new MaintenanceFixture from init. The
 * chooser is replaced by a lambda that records each call and returns chosenPath, and the device's
 * check time-out is shortened. start and startWithPath write the update file and walk the kind's
 * opening steps up to the progress box. Tests then wait for the acknowledge button to become
 * enabled and count the frames the simulator logged, selected by 0x40 and a command byte: 0x18 or
 * 0x1A for INIT, 0x0E for blocks, 0x0D for FINISH.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

#include "categoryview.h"
#include "maintenancefixture.h"
#include "devsimupdate.h"
#include "iiodevice.h"
#include "mbdevicediscovered.h"
#include "mbnotify.h"
#include "mbprogress.h"
#include "orvane.h"
#include "simulateddevice.h"

namespace {

// Taken from the fixture, so every wait in these tests shares one bound.
constexpr int WaitMs = MaintenanceFixture::WaitMs;
// Long enough for the simulator in this busy process, short against the
// device's 30 s.
constexpr int CheckTimeoutMs = 400;
// firmwareFile puts this many 'H' bytes before the image; the device must accept only what follows
// them, and a file of exactly this size is refused.
constexpr int FirmwareHeader = 4608;
// The link's default as the fixture raised it.
constexpr int LinkReplyTimeoutMs = 1000;

// Selects which of the two update flows a test drives; it is also a data column, hence the
// metatype declaration below.
enum Kind { Firmware, TypeTable };

// Distinct bytes, so that a block sent from the wrong offset shows.
QByteArray pattern(int size, int seed)
{
    // Byte i is (i * 7 + seed) mod 256; with seed 1 the bytes run 1, 8, 15, and since 7 is odd no
    // value repeats within 256 bytes.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

QByteArray firmwareFile(int imageBytes)
{
    // firmwareFile(1000) yields 4608 + 1000 = 5608 bytes.
    return QByteArray(FirmwareHeader, 'H') + pattern(imageBytes, 1);
}

// A type table of size bytes stating length at offset 32.
QByteArray typeTable(int size, quint32 length)
{
    // The length goes in least significant byte first; 447 (0x1BF) becomes 0xBF, 0x01, 0x00, 0x00
    // at offsets 32 to 35, and the size test stops writes past the end of a short table.
    QByteArray bytes = pattern(size, 3);
    for (int i = 0; i < 4 && 32 + i < size; ++i)
        bytes[32 + i] = char(length >> (8 * i));
    return bytes;
}

// The block indexes of the TRANSMIT_UPDATE frames, in order.
QList<int> blockIndexes(const QList<QByteArray> &frames)
{
    QList<int> indexes;
    for (const QByteArray &frame : frames)
        indexes << (quint8(frame.at(6)) << 8 | quint8(frame.at(7)));
    return indexes;
}

} // namespace

// Lets QTest data columns and QFETCH carry Kind values.
Q_DECLARE_METATYPE(Kind)

// The firmware and type-table update against the simulator: file checks,
// INIT repeats, block repeats, the device's check codes.
class TestOrvaneUpdate : public QObject
{
    Q_OBJECT
private slots:
    // Builds a new fixture and chooser hook, so no update state or log carries over from the
    // previous test.
    void init();
    void cleanup();

    void firmwareUpdateEndToEnd();
    void typeTableUpdateEndToEnd();
    void initRepeats_data();
    void initRepeats();
    void blockRepeats_data();
    void blockRepeats();
    void checkResults_data();
    void checkResults();
    void updateFiles_data();
    void updateFiles();
    void noFileChosenEndsQuietly();
    void failedReadinessReadEndsQuietly();
    void repeatsStartAfreshForEachUpdate();
    void blockIndexGoesHighByteFirst();
    void noUsbManagerSendsNothing();

private:
    // Runs the kind's start up to the progress box with file as the chosen file.
    void start(Kind kind, const QByteArray &file);
    // Sets the path the chooser will return, clears the logs, then runs the kind's start; counts
    // made afterwards cover only this start.
    void startWithPath(Kind kind, const QString &path);
    // True once the acknowledge button is enabled, which tests treat as the end of the transfer
    // phase, whether it ended in success or in an error text.
    bool waitForAck() const;
    // findChild returns the first QLabel in the progress box, which the tests read as its message
    // text.
    QString boxText() const { return orvane()->mbProgress->findChild<QLabel *>()->text(); }
    QProgressBar *bar() const { return orvane()->mbProgress->findChild<QProgressBar *>(); }
    QPushButton *ack() const { return orvane()->mbProgress->ackButton(); }
    // The notification label is looked up by object name, not by position.
    QString notice() const { return orvane()->mbDataSend->findChild<QLabel *>(QStringLiteral("lblMbNotificationText"))->text(); }
    Orvane *orvane() const { return fixture->orvane; }
    DevSimUpdate &device() const { return fixture->sim.device().update; }

    // Owned here and reset in cleanup, so the fixture and its directory go away before the next
    // init.
    std::unique_ptr<MaintenanceFixture> fixture;
    // One entry per chooser call, formatted as "owner|caption|filter".
    QStringList chooserCalls;
    // What the chooser returns; an empty path means the user chose nothing.
    QString chosenPath;
};

void TestOrvaneUpdate::init()
{
    fixture = std::make_unique<MaintenanceFixture>();
    chooserCalls.clear();
    chosenPath.clear();
    // A chooser opened with any parent other than the view is logged as "other", so the start
    // checks fail if the dialog is given the wrong parent.
    orvane()->chooseUpdateFile = [this](QWidget *parent, const QString &caption, const QString &filter) {
        const QString owner = parent == orvane()->view ? QStringLiteral("view") : QStringLiteral("other");
        chooserCalls << owner + QLatin1Char('|') + caption + QLatin1Char('|') + filter;
        return chosenPath;
    };
    // Without this the check would wait for the device's own 30 s; the firmware test checks the
    // link's reply timer adopts this value only during the check.
    orvane()->updateCheckTimeoutMs = CheckTimeoutMs;
}

void TestOrvaneUpdate::cleanup()
{
    fixture.reset();
}

void TestOrvaneUpdate::startWithPath(Kind kind, const QString &path)
{
    chosenPath = path;
    chooserCalls.clear();
    // Clearing both logs here makes every later frame count and log comparison refer to this
    // update alone.
    fixture->sim.clearFrameLog();
    fixture->host.log.clear();
    if (kind == Firmware) {
        // Firmware starts with a pre-update box. Its accept closes the box, and the chooser is
        // reached only after the readiness read (frame 0x11), so its call is awaited rather than
        // checked at once.
        orvane()->doUpdate(nullptr, true);
        QCOMPARE(fixture->host.shownBox(), static_cast<QWidget *>(orvane()->mbPreUpdate));
        QCOMPARE(orvane()->mbPreUpdate->findChild<QLabel *>()->text(), QStringLiteral("locPreUpdateMb"));
        orvane()->mbPreUpdate->acceptButton()->click();
        QCOMPARE(fixture->host.shownBox(), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(chooserCalls.size(), 1, WaitMs);
        QCOMPARE(chooserCalls.first(), QStringLiteral("view|locUpdateDialog|locUpdateDialog (*.fwi)"));
    } else {
        // The type table has no pre-update box: clicking the InternalUpdate input opens the
        // chooser before click returns.
        orvane()->view->findInput(QStringLiteral("InternalUpdate"))->findChild<QPushButton *>()->click();
        QCOMPARE(chooserCalls, QStringList(QStringLiteral("view|locInternalUpdateDialog|locInternalUpdateDialog (*.tti)")));
    }
}

void TestOrvaneUpdate::start(Kind kind, const QByteArray &file)
{
    // The file goes into the fixture's directory under a name with the kind's extension.
    const QString path = fixture->dir.filePath(kind == Firmware ? QStringLiteral("image.fwi")
                                                                : QStringLiteral("table.tti"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write would make the file-size checks test the wrong size, so the byte count must
    // match exactly.
    QCOMPARE(out.write(file), qint64(file.size()));
    out.close();
    startWithPath(kind, path);
}

bool TestOrvaneUpdate::waitForAck() const
{
    // Polls the acknowledge button's enabled state until WaitMs runs out.
    return SimulatedDevice::waitUntil([this] { return ack()->isEnabled(); }, WaitMs);
}

void TestOrvaneUpdate::firmwareUpdateEndToEnd()
{
    QVERIFY(fixture->connect());
    orvane()->view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    fixture->host.log.clear();
    orvane()->view->findInput(QStringLiteral("Update"))->findChild<QPushButton *>()->click();
    // Clicking the Update input first shows the device-discovered box, which closeMessagebox
    // dismisses before the update proper is started through doUpdate.
    QCOMPARE(fixture->host.log, QStringList(QStringLiteral("show MbDeviceDiscovered 1")));
    fixture->host.closeMessagebox(true, false);

    // 1000 image bytes: seven whole blocks; the last 104 bytes are not sent.
    const QByteArray file = firmwareFile(1000);
    start(Firmware, file);
    QCOMPARE(fixture->frames(0x40, 0x11).size(), 1);
    QCOMPARE(fixture->host.shownBox(), static_cast<QWidget *>(orvane()->mbProgress));
    QVERIFY(orvane()->updateData.busy);
    // The bar's maximum equals the block count, so its value counts blocks sent.
    QCOMPARE(orvane()->updateData.blockCount, 7);
    QCOMPARE(bar()->maximum(), 7);

    QVERIFY(waitForAck());
    QCOMPARE(boxText(), QStringLiteral("locUpdateProgressStep3"));
    QCOMPARE(bar()->value(), 7);
    QCOMPARE(fixture->frames(0x40, 0x18).size(), 1);
    // Each block goes exactly once and in order, and no FINISH is sent until the acknowledge is
    // pressed.
    QCOMPARE(blockIndexes(fixture->frames(0x40, 0x0E)), QList<int>({0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(fixture->frames(0x40, 0x0D).size(), 0);

    // The link's reply timer is found by object name so its interval can be watched across the
    // check.
    auto *replyTimer = fixture->link()->findChild<QTimer *>(QStringLiteral("replyTimer"));
    // Pressing the acknowledge starts the device's check: the text changes, the button is disabled
    // and the reply timer is stretched to CheckTimeoutMs.
    ack()->click();
    QCOMPARE(boxText(), QStringLiteral("locStartingUpdateCheck"));
    QVERIFY(!ack()->isEnabled());
    QCOMPARE(replyTimer->interval(), CheckTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!orvane()->updateData.busy, WaitMs);
    QCOMPARE(fixture->host.log.last(), QStringLiteral("closeAndShow view 1"));
    QCOMPARE(device().acceptedKind, DevSimUpdate::FirmwareSession);
    // The device must hold the 7 * 128 = 896 bytes after the header; neither the header nor the
    // trailing 104 bytes reach it.
    QCOMPARE(device().acceptedImage, file.mid(FirmwareHeader, 7 * 128));
    // The link's usual reply time-out is restored once the check ends.
    QCOMPARE(replyTimer->interval(), LinkReplyTimeoutMs);
}

void TestOrvaneUpdate::typeTableUpdateEndToEnd()
{
    QVERIFY(fixture->connect());
    // Length 0 in a 512-byte table gives 512 / 128 = 4 blocks, and unlike firmware the whole file
    // is the image, as the last comparison shows.
    const QByteArray file = typeTable(512, 0);
    start(TypeTable, file);
    // With no pre-update box, the progress box is the first thing the host shows.
    QCOMPARE(fixture->host.log.first(), QStringLiteral("show MbProgress 1"));
    QCOMPARE(orvane()->internalUpdateData.blockCount, 4);

    QVERIFY(waitForAck());
    QCOMPARE(boxText(), QStringLiteral("locInternalUpdateProgressStep3"));
    QCOMPARE(bar()->value(), 4);
    // The type table sends its own INIT, 0x1A, and never the firmware's 0x18.
    QCOMPARE(fixture->frames(0x40, 0x1A).size(), 1);
    QCOMPARE(fixture->frames(0x40, 0x18).size(), 0);
    QCOMPARE(blockIndexes(fixture->frames(0x40, 0x0E)), QList<int>({0, 1, 2, 3}));

    // The second press finds the button unconnected: one FINISH only.
    ack()->click();
    ack()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!orvane()->internalUpdateData.busy, WaitMs);
    QCOMPARE(fixture->frames(0x40, 0x0D).size(), 1);
    // The trailing flag of closeAndShow differs by kind: 1 after firmware, 0 after the type table.
    QCOMPARE(fixture->host.log.last(), QStringLiteral("closeAndShow view 0"));
    QCOMPARE(device().acceptedKind, DevSimUpdate::TypeTableSession);
    QCOMPARE(device().acceptedImage, file);
}

void TestOrvaneUpdate::initRepeats_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("refusals");
    QTest::addColumn<bool>("unanswered"); // one INIT swallowed instead
    QTest::addColumn<bool>("transferred");

    // Rows pin the limit: 50 refusals are still followed by a transfer, 51 end in the error.
    QTest::newRow("firmware, accepted at the third") << Firmware << 2 << false << true;
    QTest::newRow("type table, refused 50 times, then accepted") << TypeTable << 50 << false << true;
    QTest::newRow("type table, refused 51 times: error") << TypeTable << 51 << false << false;
    QTest::newRow("firmware, refused 51 times: error") << Firmware << 51 << false << false;
    QTest::newRow("type table, no reply once") << TypeTable << 0 << true << true;
}

// Every unacknowledged INIT is sent again, up to 50 times in a row, with the
// kind's own request; the 51st failure shows the kind's error, whose OK
// abandons the update with FINISH false.
void TestOrvaneUpdate::initRepeats()
{
    QFETCH(Kind, kind);
    QFETCH(int, refusals);
    QFETCH(bool, unanswered);
    QFETCH(bool, transferred);
    QVERIFY(fixture->connect());
    // The simulator refuses that many INIT requests before accepting one.
    device().refusePrepare(refusals);
    if (unanswered)
        fixture->sim.setFault(DevSim::NoReply, 1);

    start(kind, kind == Firmware ? firmwareFile(256) : typeTable(512, 0));
    QVERIFY(waitForAck());
    const quint8 ownInit = kind == Firmware ? 0x18 : 0x1A;
    const quint8 otherInit = kind == Firmware ? 0x1A : 0x18;
    // Expected sends: each refusal costs one, plus the accepted INIT. Fifty refusals give 51
    // sends, the last accepted; 51 refusals also give 51 sends with none accepted; the unanswered
    // row gives the lost INIT plus its repeat, 2.
    QCOMPARE(fixture->frames(0x40, ownInit).size(), qMin(refusals, 51) + (unanswered ? 2 : transferred ? 1 : 0));
    QCOMPARE(fixture->frames(0x40, otherInit).size(), 0);
    // A reference to the kind's own update state, so one check covers both flows.
    const Orvane::UpdateData &data = kind == Firmware ? orvane()->updateData : orvane()->internalUpdateData;
    if (transferred) {
        QCOMPARE(fixture->frames(0x40, 0x0E).size(), data.blockCount);
        QCOMPARE(boxText(), kind == Firmware ? QStringLiteral("locUpdateProgressStep3")
                                             : QStringLiteral("locInternalUpdateProgressStep3"));
        return;
    }
    QCOMPARE(boxText(), kind == Firmware ? QStringLiteral("locUpdateProgressErrorStep1")
                                         : QStringLiteral("locInternalUpdateProgressErrorStep1"));
    QCOMPARE(fixture->frames(0x40, 0x0E).size(), 0);
    // The update stays busy while the error text is shown, until its OK is pressed.
    QVERIFY(data.busy);

    fixture->host.log.clear();
    ack()->click();
    // The OK clears busy at once, while FINISH reaches the device asynchronously and is therefore
    // awaited; its byte 6 carries the false flag.
    QCOMPARE(fixture->host.log.first(), QStringLiteral("closeAndShow view 0"));
    QVERIFY(!data.busy);
    QTRY_COMPARE_WITH_TIMEOUT(fixture->frames(0x40, 0x0D).size(), 1, WaitMs);
    QCOMPARE(fixture->frames(0x40, 0x0D).first().mid(6, 1), QByteArray(1, '\0'));
}

void TestOrvaneUpdate::blockRepeats_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("garbled");
    QTest::addColumn<bool>("transferred");

    // Rows pin the limit: 100 garbled echoes still end in a transfer, 101 end in the error.
    QTest::newRow("firmware, echo of block 2 garbled once") << Firmware << 2 << 1 << true;
    QTest::newRow("type table, block 1 garbled 100 times, then echoed") << TypeTable << 1 << 100 << true;
    QTest::newRow("type table, block 1 garbled 101 times: error") << TypeTable << 1 << 101 << false;
    QTest::newRow("firmware, block 0 garbled 101 times: error") << Firmware << 0 << 101 << false;
}

// A block whose echo differs from what was sent goes again at once, up to
// 100 times in a row; the 101st failure shows the kind's error.
void TestOrvaneUpdate::blockRepeats()
{
    QFETCH(Kind, kind);
    QFETCH(int, block);
    QFETCH(int, garbled);
    QFETCH(bool, transferred);
    QVERIFY(fixture->connect());
    // The simulator garbles the echo of the given block that many times in a row.
    device().garbleEcho(block, garbled);

    // Both kinds get four blocks: 4 * 128 image bytes for firmware, 512 table bytes for the type
    // table.
    start(kind, kind == Firmware ? firmwareFile(4 * 128) : typeTable(512, 0));
    QVERIFY(waitForAck());
    const QList<int> sent = blockIndexes(fixture->frames(0x40, 0x0E));
    // The repeated block goes out once per garbled echo plus the good one; 100 garbled gives 101
    // sends, and 101 garbled also gives 101, the last failing.
    QCOMPARE(sent.count(block), qMin(garbled, 101) + (transferred ? 1 : 0));
    if (transferred) {
        // Only the garbled block is repeated, so the total is the four blocks plus the repeats.
        QCOMPARE(sent.size(), 4 + garbled);
        QCOMPARE(bar()->value(), 4);
        QCOMPARE(boxText(), kind == Firmware ? QStringLiteral("locUpdateProgressStep3")
                                             : QStringLiteral("locInternalUpdateProgressStep3"));
        return;
    }
    QCOMPARE(sent.last(), block);
    // The bar holds the blocks confirmed before the failing one, so it equals the failing block's
    // index; for block 0 it stays at 0.
    QCOMPARE(bar()->value(), block);
    QCOMPARE(boxText(), kind == Firmware ? QStringLiteral("locUpdateProgressErrorStep2")
                                         : QStringLiteral("locInternalUpdateProgressErrorStep2"));
    ack()->click();
    QTRY_COMPARE_WITH_TIMEOUT(fixture->frames(0x40, 0x0D).size(), 1, WaitMs);
    QCOMPARE(fixture->frames(0x40, 0x0D).first().mid(6, 1), QByteArray(1, '\0'));
    // Both flags are checked, so an error in one kind cannot leave either flow marked busy.
    QVERIFY(!orvane()->updateData.busy && !orvane()->internalUpdateData.busy);
}

void TestOrvaneUpdate::checkResults_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("code"); // NoForcedCode: the device checks; -1000: no reply
    QTest::addColumn<QString>("failure"); // empty: the page is shown again
    QTest::addColumn<QString>("shown");

    // Passed to setFinishCode like any code; only the -1000 sentinel skips setFinishCode.
    const int check = DevSimUpdate::NoForcedCode;
    const int noReply = -1000;
    QTest::newRow("firmware, passed") << Firmware << check << QString() << "closeAndShow view 1";
    // The same code maps to different texts by kind: firmware 1 is a variant failure, type table 1
    // falls to the unknown text, and unknown codes carry their number.
    QTest::newRow("firmware, 1 wrong variant") << Firmware << 1 << "locUpdateCheckOemFailure" << QString();
    QTest::newRow("firmware, 2 checksum") << Firmware << 2 << "locUpdateCheckCrcFailure" << QString();
    QTest::newRow("firmware, 3 time-out") << Firmware << 3 << "locUpdateCheckTimeoutFailure" << QString();
    QTest::newRow("firmware, unknown 5") << Firmware << 5 << "locUpdateCheckUnknownFailure 5" << QString();
    QTest::newRow("firmware, unknown -1") << Firmware << -1 << "locUpdateCheckUnknownFailure -1" << QString();
    QTest::newRow("firmware, no reply") << Firmware << noReply << "locUpdateCheckTimeoutFailure" << QString();
    QTest::newRow("type table, passed") << TypeTable << check << QString() << "closeAndShow view 0";
    QTest::newRow("type table, 1 is no success")
        << TypeTable << 1 << "locUpdateCheckUnknownFailure 1" << QString();
    QTest::newRow("type table, 2 checksum") << TypeTable << 2 << "locUpdateInternalCheckCrcFailure" << QString();
    QTest::newRow("type table, 3 time-out") << TypeTable << 3 << "locUpdateInternalCheckTimeoutFailure" << QString();
    QTest::newRow("type table, no reply")
        << TypeTable << noReply << "locUpdateInternalCheckTimeoutFailure" << QString();
}

// The device's check code decides the end: the page again, or a failure
// text whose OK shows the page. No code leaves the box without a way out.
void TestOrvaneUpdate::checkResults()
{
    QFETCH(Kind, kind);
    QFETCH(int, code);
    QFETCH(QString, failure);
    QFETCH(QString, shown);
    QVERIFY(fixture->connect());
    if (code > -1000)
        device().setFinishCode(code);

    start(kind, kind == Firmware ? firmwareFile(128) : typeTable(512, 0));
    QVERIFY(waitForAck());
    // The reply fault is set only after the transfer, so just the check's reply is lost and the
    // shortened timer ends the check with the time-out text.
    if (code == -1000)
        fixture->sim.setFault(DevSim::NoReply, 1);
    fixture->host.log.clear();
    ack()->click();
    const Orvane::UpdateData &data = kind == Firmware ? orvane()->updateData : orvane()->internalUpdateData;
    QTRY_VERIFY_WITH_TIMEOUT(!data.busy, WaitMs);
    auto *replyTimer = fixture->link()->findChild<QTimer *>(QStringLiteral("replyTimer"));
    // Every outcome, pass, failure or no reply, restores the link's usual reply time-out, and the
    // bar ends with a maximum of 100.
    QCOMPARE(replyTimer->interval(), LinkReplyTimeoutMs);
    QCOMPARE(bar()->maximum(), 100);

    if (failure.isEmpty()) {
        // On a pass the host log holds one entry: the page shown again with the kind's flag.
        QCOMPARE(fixture->host.log, QStringList(shown));
        return;
    }
    QCOMPARE(fixture->host.shownBox(), static_cast<QWidget *>(orvane()->mbProgress));
    QCOMPARE(boxText(), failure);
    QVERIFY(ack()->isEnabled());
    ack()->click();
    // After a failure of either kind, the OK shows the view with flag 1 and leaves no box open.
    QCOMPARE(fixture->host.log, QStringList(QStringLiteral("closeAndShow view 1")));
    QCOMPARE(fixture->host.shownBox(), nullptr);
    // The OK does not abandon anything on the device: the check has answered.
    QCOMPARE(fixture->frames(0x40, 0x0D).size(), 1);
}

void TestOrvaneUpdate::updateFiles_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("file"); // empty with a special path
    QTest::addColumn<QString>("special"); // "missing", "folder", "pipe"
    QTest::addColumn<QString>("refusal"); // empty: the update starts

    const QString invalid = QStringLiteral("locUpdateFileInvalid");
    const QString unreadable = QStringLiteral("locUpdateFileUnreadable");
    const QString tti = QStringLiteral("locTtiInvalid");
    // 65536 * 128 = 8388608 bytes; a two-byte block index allows at most 65536 blocks.
    const int maxImage = 65536 * 128;

    // Firmware needs at least one whole block after the header: 127 image bytes are refused, 128
    // accepted, and a remainder under 128 beside 65536 blocks is accepted while a 65537th block is
    // refused.
    QTest::newRow("firmware of 4608 bytes") << Firmware << firmwareFile(0) << QString() << invalid;
    QTest::newRow("firmware without a whole block") << Firmware << firmwareFile(127) << QString() << invalid;
    QTest::newRow("firmware of one block") << Firmware << firmwareFile(128) << QString() << QString();
    QTest::newRow("firmware of 65536 blocks and a rest") << Firmware << firmwareFile(maxImage + 127) << QString()
                                                          << QString();
    QTest::newRow("firmware beyond 65536 blocks") << Firmware << firmwareFile(maxImage + 128) << QString()
                                                  << invalid;
    QTest::newRow("firmware missing") << Firmware << QByteArray() << "missing" << unreadable;
    QTest::newRow("firmware a folder") << Firmware << QByteArray() << "folder" << unreadable;

    QTest::newRow("type table empty") << TypeTable << QByteArray() << QString() << tti;
    // A 35-byte table is one byte short of holding the four-byte length at offset 32.
    QTest::newRow("type table of 35 bytes") << TypeTable << QByteArray(35, '\0') << QString() << tti;
    // A 512-byte table takes a stated length of 447 but not 448, a 1024-byte one takes 448, and a
    // 513-byte table is refused even with length 0.
    QTest::newRow("type table 512, length 447") << TypeTable << typeTable(512, 447) << QString() << QString();
    QTest::newRow("type table 512, length 448") << TypeTable << typeTable(512, 448) << QString() << tti;
    QTest::newRow("type table 1024, length 448") << TypeTable << typeTable(1024, 448) << QString() << QString();
    QTest::newRow("type table 1536, length 1000") << TypeTable << typeTable(1536, 1000) << QString() << QString();
    QTest::newRow("type table 513, length 0") << TypeTable << typeTable(513, 0) << QString() << tti;
    QTest::newRow("type table beyond 65536 blocks")
        << TypeTable << typeTable(maxImage + 512, quint32(maxImage)) << QString() << tti;
    QTest::newRow("type table missing") << TypeTable << QByteArray() << "missing" << unreadable;
    QTest::newRow("type table a pipe") << TypeTable << QByteArray() << "pipe" << unreadable;
}

// Update files come from outside: only plain files of the kind's sizes are
// sent; any other is refused with a notice, and nothing reaches the device.
void TestOrvaneUpdate::updateFiles()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, file);
    QFETCH(QString, special);
    QFETCH(QString, refusal);
    QVERIFY(fixture->connect());

    if (special.isEmpty()) {
        start(kind, file);
    } else {
        // One path, "update", is made into nothing, an empty directory or a named pipe, so each
        // row tests a path that exists, or not, but is no plain file.
        const QString path = fixture->dir.filePath(QStringLiteral("update"));
        if (special == QLatin1String("folder"))
            QVERIFY(QDir(fixture->dir.path()).mkdir(QStringLiteral("update")));
        else if (special == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        startWithPath(kind, path);
    }
    const Orvane::UpdateData &data = kind == Firmware ? orvane()->updateData : orvane()->internalUpdateData;
    const quint8 init = kind == Firmware ? 0x18 : 0x1A;

    if (refusal.isEmpty()) {
        // An accepted file shows the progress box, marks the kind busy and leads to exactly one
        // INIT of the kind.
        QCOMPARE(fixture->host.shownBox(), static_cast<QWidget *>(orvane()->mbProgress));
        QVERIFY(data.busy);
        QTRY_COMPARE_WITH_TIMEOUT(fixture->frames(0x40, init).size(), 1, WaitMs);
        return;
    }
    // A refused file shows the notification box instead, and the update is never marked busy.
    QCOMPARE(fixture->host.shownBox(), static_cast<QWidget *>(orvane()->mbDataSend));
    QCOMPARE(fixture->host.log.last(), QStringLiteral("show MbNotification 0"));
    QCOMPARE(notice(), refusal);
    QVERIFY(!data.busy);
    // Accepting the notice returns to an active view without a progress box.
    orvane()->mbDataSend->acceptButton()->click();
    QCOMPARE(fixture->host.top(), static_cast<QWidget *>(orvane()->view));
    QVERIFY(orvane()->view->isActive());
    // A marker request: once it is answered, an INIT would have been sent.
    QVERIFY(fixture->link()->isOpen());
    orvane()->loadRevision();
    // Requests go out in order, so once the marker frame is logged a queued INIT would be logged
    // too; none may be.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture->frames(0x40, 0x08).isEmpty(), WaitMs);
    QCOMPARE(fixture->frames(0x40, init).size(), 0);
}

void TestOrvaneUpdate::noFileChosenEndsQuietly()
{
    QVERIFY(fixture->connect());
    // An empty path ends both kinds; the firmware start still goes through its pre-update box
    // first.
    startWithPath(Firmware, QString());
    startWithPath(TypeTable, QString());
    QCOMPARE(fixture->host.shownBox(), nullptr);
    QVERIFY(!orvane()->updateData.busy && !orvane()->internalUpdateData.busy);
    // Neither kind's INIT is sent after an empty choice.
    QCOMPARE(fixture->frames(0x40, 0x18).size() + fixture->frames(0x40, 0x1A).size(), 0);
}

void TestOrvaneUpdate::failedReadinessReadEndsQuietly()
{
    QVERIFY(fixture->connect());
    // The path is never created: the test expects the chooser not to be called at all.
    chosenPath = fixture->dir.filePath(QStringLiteral("never.fwi"));
    // The simulator's ErrorDDD fault is set for one reply, making the readiness read fail.
    fixture->sim.setFault(DevSim::ErrorDDD, 1);
    orvane()->doUpdate(nullptr, true);
    orvane()->mbPreUpdate->acceptButton()->click();
    // The readiness read is sent exactly once, with no repeat after the failure.
    QVERIFY(SimulatedDevice::waitUntil([this] { return fixture->frames(0x40, 0x11).size() == 1; }, WaitMs));
    // A marker: once it is answered, the readiness result has been handled.
    orvane()->loadRevision();
    QVERIFY(SimulatedDevice::waitUntil([this] { return !fixture->frames(0x40, 0x08).isEmpty(); }, WaitMs));
    // After a failed readiness read no chooser, box or busy flag is left behind.
    QCOMPARE(chooserCalls, QStringList());
    QCOMPARE(fixture->host.shownBox(), nullptr);
    QVERIFY(!orvane()->updateData.busy);
}

// The repeat counters outlive an update; a new update must still get its
// repeats after the last one ended with the error.
void TestOrvaneUpdate::repeatsStartAfreshForEachUpdate()
{
    QVERIFY(fixture->connect());
    // 51 refusals use up every INIT repeat of the type-table update.
    device().refusePrepare(51);
    start(TypeTable, typeTable(512, 0));
    QVERIFY(waitForAck());
    QCOMPARE(boxText(), QStringLiteral("locInternalUpdateProgressErrorStep1"));
    ack()->click();
    QVERIFY(!orvane()->internalUpdateData.busy);
    QVERIFY(SimulatedDevice::waitUntil([this] { return fixture->frames(0x40, 0x0D).size() == 1; }, WaitMs));

    // One refusal on the following firmware update must still be repeated; 2 INITs show the
    // counter began at zero again.
    device().refusePrepare(1);
    start(Firmware, firmwareFile(2 * 128));
    QVERIFY(waitForAck());
    QCOMPARE(boxText(), QStringLiteral("locUpdateProgressStep3"));
    QCOMPARE(fixture->frames(0x40, 0x18).size(), 2);
}

void TestOrvaneUpdate::blockIndexGoesHighByteFirst()
{
    // State is set directly with no device: 301 blocks plus 40 spare bytes, with the index on the
    // last whole block.
    Orvane::UpdateData &data = orvane()->updateData;
    data.image = pattern(301 * 128 + 40, 5);
    data.blockCount = 301;
    data.blockIndex = 300;
    const QVariantMap request = orvane()->buildUpdateTransmitData().toMap();
    // QVariantMap keys come back sorted, and upper-case "TRANSMIT_UPDATE" sorts before "transmit",
    // so this pins exactly two keys.
    QCOMPARE(request.keys(), QStringList({QStringLiteral("TRANSMIT_UPDATE"), QStringLiteral("transmit")}));
    QCOMPARE(request.value(QStringLiteral("TRANSMIT_UPDATE")), QVariant(false));
    const QByteArray block = request.value(QStringLiteral("transmit")).toByteArray();
    // 300 is 0x012C, written high byte first as 0x01, 0x2C.
    QCOMPARE(block.left(2), QByteArray::fromHex("012c"));
    // The payload is the 128 bytes at 300 * 128 = 38400, so the 40 spare bytes are never sent.
    QCOMPARE(block.mid(2), data.image.mid(300 * 128, 128));

    // The type table's builder takes its own kind's image and index.
    orvane()->internalUpdateData.image = pattern(4 * 128, 9);
    orvane()->internalUpdateData.blockIndex = 3;
    const QByteArray last =
        orvane()->buildInternalUpdateTransmitData().toMap().value(QStringLiteral("transmit")).toByteArray();
    // Index 3 of a 512-byte table is bytes 384 to 511, sent behind the prefix 0x00, 0x03.
    QCOMPARE(last, QByteArray::fromHex("0003") + orvane()->internalUpdateData.image.mid(3 * 128));
}

void TestOrvaneUpdate::noUsbManagerSendsNothing()
{
    // Before initStep2 there is no device link; nothing may reach for one.
    QVariantMap ready;
    // A readiness reply that says ready and carries 16 payload bytes.
    ready.insert(QStringLiteral("PRE_UPDATE"), true);
    ready.insert(QStringLiteral("pre_update"), QByteArray(16, 'R'));
    QVariantMap ok;
    ok.insert(QStringLiteral("ANY"), true);
    // A chooser call would return this path; the test expects no call at all.
    chosenPath = fixture->dir.filePath(QStringLiteral("unused"));

    orvane()->messageboxPreUpdateOkClicked();
    orvane()->preUpdate(ready);
    orvane()->doInternalUpdate(nullptr, true);
    // Without a link, neither flow reaches the chooser.
    QCOMPARE(chooserCalls, QStringList());
    // Both kinds are marked busy, so the reply, time-out and button handlers below run on an
    // update in progress.
    orvane()->updateData.busy = true;
    orvane()->internalUpdateData.busy = true;
    orvane()->initUpdate(ok);
    orvane()->initInternalUpdate(QVariantMap());
    orvane()->transmitUpdate(ok);
    orvane()->transmitInternalUpdate(QVariantMap());
    orvane()->updateTimeout();
    orvane()->updateInternalTimeout();
    orvane()->messageboxUpdateFinishedClicked();
    orvane()->messageboxInternalUpdateFinishedClicked();
    orvane()->checkUpdate(QVariantMap());
    orvane()->checkInternalUpdate(QVariantMap());
    orvane()->messageboxUpdateErrorClicked();
    // No handler creates a link, and both busy flags end cleared.
    QCOMPARE(orvane()->usbManager, nullptr);
    QVERIFY(!orvane()->updateData.busy);
    QVERIFY(!orvane()->internalUpdateData.busy);
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestOrvaneUpdate)
#include "tst_orvaneupdate.moc"
