/*
 * Drives the plug-in's Export and Import buttons against the device simulator through
 * MaintenanceFixture, then checks what reaches the device and what ends up in the backup file.
 * init() gives every test and data row a fresh fixture and cleanup() drops it. The fixture's
 * backupFile answers the file dialogs, so a test sets it before pressing a button. The outcome is
 * read from the simulator's frame log, its stored settings blocks and the box the faked host
 * shows. Faults are armed on the simulator before the press, by class byte, command byte and
 * operation (1 for the export's reads, 2 for writes). drainLink() waits until everything queued
 * earlier has been answered.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

#include "category.h"
#include "categoryview.h"
#include "devsimstate.h"
#include "maintenancefixture.h"
#include "mbdeviceremoved.h"
#include "mbnotify.h"
#include "orvane.h"
#include "orvaneusbmanager.h"
#include "simulateddevice.h"
#include "wizinput.h"

namespace {

// The fixture's limit: the QTRY and waitUntil calls stop at it rather than waiting it out.
constexpr int WaitMs = MaintenanceFixture::WaitMs;

// The device's stored settings blocks of the five backup groups.
const QList<quint16> BackupBlocks = {
    DevSimState::key(0x40, 0x07), // beeper
    DevSimState::key(0x81, 0x01), // LAN
    DevSimState::key(0x40, 0x15), // portal communication
    DevSimState::key(0x10, 0x02), // power-control levels and receiver
    DevSimState::key(0x10, 0x07), // own consumption and S0 meter
};

// A missing or unreadable file reads as an empty array, so a comparison with expected content
// fails instead of the test stopping.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opened and every byte was written. A folder that does not exist makes open
// fail.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The element names of one depth of a backup file, in file order.
QStringList elementsAt(const QByteArray &content, int wanted, const QString &parent = QString())
{
    QStringList names;
    QXmlStreamReader xml(content);
    // The root element is depth 0, so depth 1 holds the groups and depth 2 the values within a
    // group. current remembers the group being read, so that parent can limit depth-2 names to one
    // group. For example, elementsAt(x, 2, "POWERCONTROLSOURCE") on soundGroup's text gives
    // POWERCONTROL followed by seven PcSelector.
    int depth = -1;
    QString current;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1)
                current = xml.name().toString();
            if (depth == wanted && (parent.isEmpty() || parent == current))
                names << xml.name().toString();
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return names;
}

QString orvaneText(const char *key)
{
    // Looks the key up in the "Orvane" context. With no catalogue installed, Qt returns the key
    // itself, which is why the notices elsewhere are compared with raw keys.
    return QCoreApplication::translate("Orvane", key);
}

DevSim::FaultTarget writeOf(int command)
{
    // Builds a write fault target from a command given as class byte then command byte: 0x8101
    // gives class 0x81, command 0x01 and operation 2.
    DevSim::FaultTarget target;
    target.classByte = command >> 8;
    target.commandByte = command & 0xFF;
    target.operation = 2;
    return target;
}

QString noticeText(Orvane *orvane)
{
    // The text of the plug-in's notification box, found through its label's object name.
    return orvane->mbDataSend->findChild<QLabel *>(QStringLiteral("lblMbNotificationText"))->text();
}

// A backup as the export writes it, with sound values; parts replaced by
// the test rows.
QByteArray soundGroup(const char *group)
{
    // Only these three names give a group. PORTAL_COM and any other name give an empty array, so
    // the oversized row's padding sits between a beeper group and nothing.
    const QByteArray name(group);
    if (name == "BEEPER")
        return R"(<BEEPER><Beeper value="false"/></BEEPER>)";
    if (name == "NETWORK_LAN")
        return R"(<NETWORK_LAN><LanDHCP value="false"/><LanIPAddr value="010.000.000.005"/>)"
               R"(<LanSubnet value="255.255.000.000"/><LanGateway value="10.0.0.1"/>)"
               R"(<LanPriDns value="10.0.0.1"/><LanSecDns value="8.8.8.8"/></NETWORK_LAN>)";
    // The POWERCONTROL flag comes first, followed by seven PcSelector values. The hostile rows
    // change a single value, or drop one, to break this group.
    if (name == "POWERCONTROLSOURCE")
        return R"(<POWERCONTROLSOURCE><POWERCONTROL value="true"/>)"
               R"(<PcSelector value="0"/><PcSelector value="10"/><PcSelector value="10"/>)"
               R"(<PcSelector value="3"/><PcSelector value="6"/><PcSelector value="10"/>)"
               R"(<PcSelector value="10"/></POWERCONTROLSOURCE>)";
    return {};
}

QByteArray backup(const QByteArray &groups)
{
    // Wraps the groups in the root element that elementsAt counts as depth 0.
    return "<root>" + groups + "</root>";
}

} // namespace

// Backups of the device's settings: the export reads every category into a
// file, the import sends a file's settings back; files that are broken or
// hostile change nothing on the device and say so.
class TestOrvaneBackup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void exportThenImportRestoresTheDevice();
    void hostileFilesChangeNothing_data();
    void hostileFilesChangeNothing();
    void foreignPartsOfASoundFileAreDropped();
    void exportTellsWhenTheFileCannotBeWritten();
    void cancelledOrWithoutDeviceNothingHappens_data();
    void cancelledOrWithoutDeviceNothingHappens();

    void exportWritesAllOrNothing_data();
    void exportWritesAllOrNothing();
    void devicePulledDuringTheDialog_data();
    void devicePulledDuringTheDialog();
    void extremeStoredValuesRestore_data();
    void extremeStoredValuesRestore();
    void failedRestoreWriteIsReported_data();
    void failedRestoreWriteIsReported();
    void backupOfAnotherXmlToolRestores_data();
    void backupOfAnotherXmlToolRestores();
    void refusedGroupsAreNamedAsASaveNamesThem_data();
    void refusedGroupsAreNamedAsASaveNamesThem();
    void importCutShortByAnUnplugLeavesNothingBehind_data();
    void importCutShortByAnUnplugLeavesNothingBehind();
    void leavingTheCategoryKeepsTheRestoreWrites();
    void liveRowsAreReadOnAfterABackup_data();
    void liveRowsAreReadOnAfterABackup();

private:
    void press(const char *key) const;
    QString file(const QString &name) const { return f->dir.filePath(name); }
    QMap<quint16, QByteArray> backupBlocks() const;
    QList<QByteArray> writtenCommands() const;
    // Connects and imports the beeper and LAN settings; returns once the
    // first write, answered late, is on its way.
    void startRestoreWithALateFirstWrite();

    std::unique_ptr<MaintenanceFixture> f;
};

void TestOrvaneBackup::init()
{
    // QtTest calls init before each data row as well, so every row gets its own temporary folder,
    // simulator and plug-in.
    f = std::make_unique<MaintenanceFixture>();
}

void TestOrvaneBackup::cleanup()
{
    // Destroys the fixture before the next init, so nothing from one row reaches the next.
    f.reset();
}

void TestOrvaneBackup::press(const char *key) const
{
    // Finds the row by its key on the shown page and takes its first push button. A missing or
    // disabled button fails the test instead of clicking nothing. Being in a void helper, QVERIFY
    // only returns from press, and the caller carries on.
    auto *button = f->orvane->view->findInput(QLatin1String(key))->findChild<QPushButton *>();
    QVERIFY(button && button->isEnabled());
    button->click();
}

QMap<quint16, QByteArray> TestOrvaneBackup::backupBlocks() const
{
    QMap<quint16, QByteArray> blocks;
    // Takes the stored block of each backup group by its key. A missing key gives an empty array,
    // which still compares equal before and after.
    for (quint16 key : BackupBlocks)
        blocks.insert(key, f->sim.device().state.settings.value(key));
    return blocks;
}

QList<QByteArray> TestOrvaneBackup::writtenCommands() const
{
    QList<QByteArray> writes;
    for (const QByteArray &frame : f->sim.frameLog()) {
        // Byte 3 of a frame holds the operation, and 2 marks a write. The first two bytes, class
        // and command, give hex such as "4007".
        if (quint8(frame.at(3)) == 2)
            writes << frame.left(2).toHex();
    }
    return writes;
}

void TestOrvaneBackup::exportThenImportRestoresTheDevice()
{
    QVERIFY(f->connect());
    // The lock row is set to false before every Import in this file, because press() demands an
    // enabled button.
    f->orvane->view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    const QString saved = file(QStringLiteral("saved.bak"));
    // The file already holds groups that the export does not write. The check below therefore
    // proves that the export replaces the file instead of adding to it.
    QVERIFY(writeFile(saved, backup("<NETWORK_WLAN/><FORMER/>")));

    // Export to an existing file: it holds only this export's groups.
    f->backupFile = saved;
    press("Export");
    QVERIFY(f->drainLink());
    const QByteArray original = readAll(saved);
    // With the current firmware, all five groups are written, in this order.
    QCOMPARE(elementsAt(original, 1),
             QStringList({QStringLiteral("BEEPER"), QStringLiteral("NETWORK_LAN"), QStringLiteral("PORTAL_COM"),
                          QStringLiteral("POWERCONTROLSOURCE"), QStringLiteral("POWERCONTROLCOUNTERCONFIG")}));
    // Within POWERCONTROLSOURCE the POWERCONTROL flag comes first, followed by seven PcSelector
    // values.
    const QStringList selector = elementsAt(original, 2, QStringLiteral("POWERCONTROLSOURCE"));
    QCOMPARE(selector.count(QStringLiteral("PcSelector")), 7);
    QCOMPARE(selector.first(), QStringLiteral("POWERCONTROL"));
    QVERIFY(original.contains(R"(<POWERCONTROL value="true"/>)"));
    // No box is shown, because a successful export stays silent.
    QCOMPARE(f->host.shownBox(), nullptr);

    // The device's settings change...
    QMap<quint16, QByteArray> &settings = f->sim.device().state.settings;
    // Every backup block is overwritten so that a second export differs and the import has
    // something to restore.
    settings[BackupBlocks.at(0)] = QByteArray::fromHex("0000");
    settings[BackupBlocks.at(1)] = QByteArray::fromHex("000A000005FFFF00000A0000010A0000010808080800");
    settings[BackupBlocks.at(2)] = QByteArray::fromHex("0101");
    settings[BackupBlocks.at(3)] = QByteArray::fromHex("32321E320A3232320032323232320232");
    settings[BackupBlocks.at(4)] = QByteArray::fromHex("0100E8036400640001000000");
    f->backupFile = file(QStringLiteral("changed.bak"));
    press("Export");
    QVERIFY(f->drainLink());
    QVERIFY(readAll(f->backupFile) != original);

    // ...and the import brings them back: the page shows the file's values
    // at once, and the device gets one write per group, in file order.
    f->sim.clearFrameLog();
    f->backupFile = saved;
    press("Import");
    CategoryView *view = f->orvane->view;
    // This is checked right after the click, before draining: the page takes the file's values
    // before the device answers any write.
    QCOMPARE(view->findInput(QStringLiteral("LanIPAddr"))->value().toString(), QStringLiteral("192.168.001.100"));
    QCOMPARE(view->findInput(QStringLiteral("Beeper"))->value().toBool(), true);
    QVERIFY(f->drainLink());
    QList<QByteArray> writes;
    for (const QByteArray &frame : f->sim.frameLog()) {
        if (quint8(frame.at(3)) == 2)
            writes << frame.left(2).toHex();
    }
    // One write per group, in the file's order, each named by its class and command bytes.
    QCOMPARE(writes, QList<QByteArray>({"4007", "8101", "4015", "1002", "1007"}));
    QCOMPARE(f->host.shownBox(), nullptr);
    // The file's values are no failed reads: nothing is noted or blanked.
    const QString status = view->lblStatusText->text();
    // The note's key, untranslated here, must not appear in the status line. Values taken from a
    // file are not failed reads.
    QVERIFY2(!status.contains(QCoreApplication::translate("Orvane", "locReadFailedNote")), qPrintable(status));
    QCOMPARE(view->findInput(QStringLiteral("LanIPAddr"))->value().toString(), QStringLiteral("192.168.001.100"));

    const QString restored = file(QStringLiteral("restored.bak"));
    f->backupFile = restored;
    press("Export");
    QVERIFY(f->drainLink());
    // Byte for byte the first export again, so the import restored every block that the export
    // reads.
    QCOMPARE(readAll(restored), original);
}

void TestOrvaneBackup::hostileFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("notice");
    const QString empty = QStringLiteral("locBackupImportEmpty");
    const QString invalid = QStringLiteral("locBackupImportInvalid");
    const QByteArray lan = soundGroup("NETWORK_LAN");
    auto lanWith = [&lan](const char *from, const char *to) { return backup(QByteArray(lan).replace(from, to)); };

    // The "<missing>" marker makes the test skip writing, so the import opens a path that does not
    // exist.
    QTest::newRow("missing file") << QByteArray("<missing>") << empty;
    QTest::newRow("empty file") << QByteArray() << empty;
    QTest::newRow("not XML") << QByteArray("\x01\x02 not a backup <<<") << empty;
    // Groups that the import never sends, and files it cannot read, are reported as empty rather
    // than invalid.
    QTest::newRow("factory reset") << backup(R"(<FACTORYRESET><factoryReset value="false"/></FACTORYRESET>)") << empty;
    QTest::newRow("update steps")
        << backup(R"(<INIT_UPDATE><init value="true"/></INIT_UPDATE><FINISH_UPDATE><finish value="true"/></FINISH_UPDATE>)")
        << empty;
    QTest::newRow("inverter removal") << backup(R"(<INV_DELETE_1><Inv1Delete value="false"/></INV_DELETE_1>)") << empty;
    QTest::newRow("WLAN without settings to send")
        << backup(R"(<NETWORK_WLAN><WLanDHCP value="true"/></NETWORK_WLAN>)") << empty;
    // Forty nested <a> elements inside the root: the 120 x's become 40 "<a>" and the 160 y's
    // become 40 "</a>".
    QTest::newRow("deep nesting") << backup(QByteArray(40 * 3, 'x').replace("xxx", "<a>") + QByteArray(40 * 4, 'y').replace("yyyy", "</a>"))
                                  << empty;
    // Sound groups, padded: the file is named too large, not empty.
    QTest::newRow("oversized")
        << backup(soundGroup("BEEPER") + QByteArray(5 * 1024 * 1024, ' ') + soundGroup("PORTAL_COM"))
        << QStringLiteral("locBackupImportTooLarge");

    // From here on the notice is the invalid one: the file names a group the import knows, but
    // something inside it breaks a rule.
    QTest::newRow("reset hidden in a group") << backup(R"(<BEEPER><FACTORYRESET value="false"/></BEEPER>)") << invalid;
    QTest::newRow("address out of range") << lanWith("010.000.000.005", "300.1.1.1") << invalid;
    QTest::newRow("address not a number") << lanWith("010.000.000.005", "ten.0.0.5") << invalid;
    QTest::newRow("address with a fifth part") << lanWith("010.000.000.005", "10.0.0.5.1") << invalid;
    QTest::newRow("LAN without addresses") << backup(R"(<NETWORK_LAN><LanDHCP value="true"/></NETWORK_LAN>)") << invalid;
    QTest::newRow("flag not a flag") << backup(R"(<BEEPER><Beeper value="yes"/></BEEPER>)") << invalid;
    QTest::newRow("one value twice")
        << backup(R"(<BEEPER><Beeper value="true"/><Beeper value="false"/></BEEPER>)") << invalid;
    const QByteArray selector = soundGroup("POWERCONTROLSOURCE");
    // What a level byte of percent or the variant byte cannot hold.
    QTest::newRow("level above 255 %") << backup(QByteArray(selector).replace(R"("6")", R"("26")")) << invalid;
    QTest::newRow("level negative") << backup(QByteArray(selector).replace(R"("6")", R"("-1")")) << invalid;
    // The quoted replacements match a whole value only. "0" is the first PcSelector, not the zeros
    // inside "10".
    QTest::newRow("receiver variant beyond a byte")
        << backup(QByteArray(selector).replace(R"("0")", R"("256")")) << invalid;
    // Removing the fourth value leaves six PcSelector values.
    QTest::newRow("six levels only") << backup(QByteArray(selector).replace(R"(<PcSelector value="3"/>)", "")) << invalid;
    QTest::newRow("levels without their message")
        << backup(QByteArray(selector).replace(R"(<POWERCONTROL value="true"/>)", "")) << invalid;
    // Four PcConsumption values in file order. Each invalid row pushes one of them past what it is
    // stored in: 65536 for the 16-bit values and 256 for the switch.
    const auto consumption = [](const char *a, const char *b, const char *c, const char *d) {
        return backup(QByteArray(R"(<POWERCONTROLCOUNTERCONFIG><PcConsumption value=")") + a
                      + R"("/><PcConsumption value=")" + b + R"("/><PcConsumption value=")" + c
                      + R"("/><PcConsumption value=")" + d + R"("/></POWERCONTROLCOUNTERCONFIG>)");
    };
    // File order is the reverse of the row's: meter variant, pulses, power, switch.
    QTest::newRow("system power beyond 16 bits") << consumption("0", "100", "65536", "1") << invalid;
    QTest::newRow("pulse constant beyond 16 bits") << consumption("0", "65536", "1000", "1") << invalid;
    QTest::newRow("meter variant beyond 16 bits") << consumption("65536", "100", "1000", "1") << invalid;
    QTest::newRow("switch beyond a byte") << consumption("0", "100", "1000", "256") << invalid;
    // One valid group does not save the file. The three-part address in the other group makes the
    // whole file invalid.
    QTest::newRow("sound group beside a bad one")
        << backup(soundGroup("BEEPER") + QByteArray(lan).replace("010.000.000.005", "1.2.3")) << invalid;
}

void TestOrvaneBackup::hostileFilesChangeNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, notice);
    QVERIFY(f->connect());
    f->orvane->view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    // A snapshot of every backup block, to compare once the import has been refused.
    const QMap<quint16, QByteArray> before = backupBlocks();
    f->backupFile = file(QStringLiteral("hostile.bak"));
    if (content != "<missing>")
        QVERIFY(writeFile(f->backupFile, content));

    press("Import");
    // The notice is up as soon as the press returns, before anything is sent.
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(f->orvane->mbDataSend));
    QCOMPARE(noticeText(f->orvane), notice);
    f->orvane->mbDataSend->acceptButton()->click();
    // Acknowledging the notice returns to the page.
    QVERIFY(f->orvane->view->isActive());
    QVERIFY(f->drainLink());
    // Whatever the row's file, no write reached the device, the blocks are unchanged and no
    // factory reset was done.
    QCOMPARE(f->writeCount(), 0);
    QCOMPARE(backupBlocks(), before);
    QCOMPARE(f->sim.device().state.factoryResets, 0);
}

void TestOrvaneBackup::foreignPartsOfASoundFileAreDropped()
{
    QVERIFY(f->connect());
    f->orvane->view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    f->backupFile = file(QStringLiteral("mixed.bak"));
    QVERIFY(writeFile(f->backupFile,
                      backup(R"(<FACTORYRESET><factoryReset value="false"/></FACTORYRESET>)" + soundGroup("BEEPER")
                             + R"(<NETWORK_WLAN><WLanDHCP value="true"/></NETWORK_WLAN>)" + soundGroup("NETWORK_LAN"))));

    press("Import");
    // The user learns which groups of the file did not go to the device,
    // once the others have.
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(f->orvane->mbDataSend), WaitMs);
    // The dropped groups are named in file order and joined by ", ". The key is raw because no
    // catalogue is installed.
    QCOMPARE(noticeText(f->orvane), QStringLiteral("locBackupNotRestored FACTORYRESET, NETWORK_WLAN"));
    // The notice waits for the two sound groups' writes, so both are already in the log when it
    // appears.
    QCOMPARE(writtenCommands(), QList<QByteArray>({"4007", "8101"}));
    f->orvane->mbDataSend->acceptButton()->click();
    QVERIFY(f->drainLink());
    // Nothing more is written after the notice is acknowledged.
    QCOMPARE(writtenCommands(), QList<QByteArray>({"4007", "8101"}));
    QCOMPARE(f->sim.device().state.factoryResets, 0);
    // The stored blocks now hold what the file's beeper and LAN values were written as.
    QCOMPARE(f->sim.device().state.settings.value(BackupBlocks.at(0)), QByteArray::fromHex("0000"));
    QCOMPARE(f->sim.device().state.settings.value(BackupBlocks.at(1)).mid(1, 4), QByteArray::fromHex("0A000005"));
}

void TestOrvaneBackup::exportTellsWhenTheFileCannotBeWritten()
{
    QVERIFY(f->connect());
    // A path in a folder that does not exist, so writing the file must fail.
    f->backupFile = file(QStringLiteral("no-such-folder/backup.bak"));
    press("Export");
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(f->orvane->mbDataSend), WaitMs);
    // The notice is the key followed by the path in the platform's separators.
    QCOMPARE(noticeText(f->orvane), QStringLiteral("locBackupWriteFailed ") + QDir::toNativeSeparators(f->backupFile));

    // The rest of the export's reads still run; none brings a second notice.
    f->orvane->mbDataSend->acceptButton()->click();
    QVERIFY(f->drainLink());
    // The host's log must hold exactly one "show" entry. If it does not, the whole log is printed.
    QVERIFY2(f->host.log.filter(QStringLiteral("show")).size() == 1, qPrintable(f->host.log.join(QLatin1Char(','))));
    QVERIFY(!QFile::exists(f->backupFile));

    // The next export starts afresh.
    f->backupFile = file(QStringLiteral("backup.bak"));
    press("Export");
    QVERIFY(f->drainLink());
    // A second export to a writable path writes all five groups, without a notice.
    QCOMPARE(elementsAt(readAll(f->backupFile), 1).size(), 5);
    QCOMPARE(f->host.shownBox(), nullptr);
}

void TestOrvaneBackup::cancelledOrWithoutDeviceNothingHappens_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("dialogs cancelled") << true;
    QTest::newRow("no USB manager") << false;
}

void TestOrvaneBackup::cancelledOrWithoutDeviceNothingHappens()
{
    QFETCH(bool, connected);
    Orvane *orvane = f->orvane;
    const QString kept = file(QStringLiteral("kept.bak"));
    QVERIFY(writeFile(kept, backup(soundGroup("BEEPER"))));
    if (connected) {
        QVERIFY(f->connect());
        // In this row backupFile is emptied before the two dialogs are asked. Nothing may then be
        // sent, shown or written.
        f->backupFile.clear();
    } else {
        // Without connect() there is no USB manager. A usable file is given so that only the
        // missing device can stop the steps.
        f->backupFile = kept;
    }

    // The first steps are called directly rather than through the buttons. dialogsAsked counts how
    // often the fixture's dialog was asked.
    orvane->saveBackup(nullptr, true);
    orvane->loadBackup(nullptr, true);
    if (!connected) {
        // The second steps are also called directly, with hand-made maps. Without a device they
        // must neither show a box nor change kept.bak.
        orvane->loadBackupStep2(QVariantMap{{QStringLiteral("BEEPER"), false}, {QStringLiteral("Beeper"), "false"}});
        orvane->saveBackupStep2(QVariantMap{{QStringLiteral("BEEPER"), true}, {QStringLiteral("Beeper"), false}});
    }
    // Two dialogs are asked when connected. None are asked without the USB manager, because the
    // first steps stop before asking.
    QCOMPARE(f->dialogsAsked, connected ? 2 : 0);
    QCOMPARE(f->host.shownBox(), nullptr);
    QCOMPARE(readAll(kept), backup(soundGroup("BEEPER")));
    if (connected) {
        QVERIFY(f->drainLink());
        QCOMPARE(f->writeCount(), 0);
    }
}

// An export either puts a complete file in place or says that it failed and
// leaves the former file as it was.
void TestOrvaneBackup::exportWritesAllOrNothing_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QStringList>("groups");

    const QString current = QLatin1String(MaintenanceFixture::CurrentFirmware);
    const QStringList all = {QStringLiteral("BEEPER"), QStringLiteral("NETWORK_LAN"), QStringLiteral("PORTAL_COM"),
                             QStringLiteral("POWERCONTROLSOURCE"), QStringLiteral("POWERCONTROLCOUNTERCONFIG")};
    // Rows that need 1615 (own consumption among them) are not read.
    QTest::newRow("firmware older than 1615") << QStringLiteral("1.00.001600") << int(DevSim::NoFault) << 0 << false
                                              << QString() << QStringList(all.mid(0, 4));
    // With command −1 the target keeps a fresh FaultTarget's class and command, and only the
    // operation is set to read. leave makes the test switch to Network while the first read is
    // out.
    QTest::newRow("category left while the export reads")
        << current << int(DevSim::LateReply) << -1 << true << QString() << all;
    const QString readFailed = QStringLiteral("locBackupReadFailed");
    // The three failing rows expect the read-failed notice and an untouched former file. Their
    // groups column goes unused.
    QTest::newRow("LAN read unanswered") << current << int(DevSim::NoReply) << 0x8101 << false << readFailed
                                         << QStringList();
    // One row is refused on the first group and one on the last, so a failure at either end of the
    // export leaves nothing written.
    QTest::newRow("beeper read refused") << current << int(DevSim::ErrorAAA) << 0x4007 << false << readFailed
                                         << QStringList();
    QTest::newRow("last group refused") << current << int(DevSim::ErrorCCC) << 0x1007 << false << readFailed
                                        << QStringList();
}

void TestOrvaneBackup::exportWritesAllOrNothing()
{
    QFETCH(QString, firmware);
    QFETCH(int, fault);
    QFETCH(int, command);
    QFETCH(bool, leave);
    QFETCH(QString, notice);
    QFETCH(QStringList, groups);
    QVERIFY(f->connect(firmware));
    Orvane *orvane = f->orvane;
    const QByteArray former = backup(soundGroup("BEEPER"));
    f->backupFile = file(QStringLiteral("former.bak"));
    // Every failing row must find this content again after its export.
    QVERIFY(writeFile(f->backupFile, former));
    DevSim::FaultTarget target;
    // A negative command leaves the class and command bytes as a fresh FaultTarget has them.
    if (command >= 0) {
        target.classByte = command >> 8;
        target.commandByte = command & 0xFF;
    }
    // Operation 1 aims the fault at the export's reads.
    target.operation = 1;
    f->sim.setFaultTarget(target);
    f->sim.setLateReplyMs(300);
    // Arms the row's fault. The 300 ms late-reply delay only matters for the LateReply row.
    f->sim.setFault(DevSim::Fault(fault), 1);
    // Cleared so that the show count below covers only this export.
    f->host.log.clear();

    press("Export");
    if (leave) {
        // The first read is on its way when the user picks another category.
        QVERIFY(SimulatedDevice::waitUntil([this] { return !f->sim.frameLog().isEmpty(); }, WaitMs));
        orvane->view->doSelect(QStringLiteral("Network"));
    }
    // Rows without a notice expect exactly their groups in the file and no box.
    if (notice.isEmpty()) {
        QVERIFY(f->drainLink());
        QCOMPARE(elementsAt(readAll(f->backupFile), 1), groups);
        QCOMPARE(f->host.shownBox(), nullptr);
        QVERIFY(orvane->view->isActive());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    QCOMPARE(noticeText(orvane), notice);
    orvane->mbDataSend->acceptButton()->click();
    QVERIFY(f->drainLink());
    QCOMPARE(readAll(f->backupFile), former);
    // One notice for the whole export, however many reads follow the failure.
    QCOMPARE(f->host.log.filter(QStringLiteral("show")).size(), 1);

    // The next export starts afresh and completes.
    press("Export");
    QVERIFY(f->drainLink());
    QCOMPARE(elementsAt(readAll(f->backupFile), 1).size(), 5);
}

// The file dialog runs the event loop: the device can go meanwhile, and then
// nothing may be shown as restored or written as a backup.
void TestOrvaneBackup::devicePulledDuringTheDialog_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::newRow("export") << true;
    QTest::newRow("import") << false;
}

void TestOrvaneBackup::devicePulledDuringTheDialog()
{
    QFETCH(bool, exporting);
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    orvane->view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    const QByteArray former = backup(soundGroup("NETWORK_LAN"));
    f->backupFile = file(QStringLiteral("former.bak"));
    QVERIFY(writeFile(f->backupFile, former));
    bool removed = false;
    // Stands in for the file dialog. Inside it the simulator is unplugged, as can happen during a
    // real dialog's event loop. The dialog returns after deviceRemoved arrives or the limit
    // passes, then hands back the path as if it had been chosen.
    orvane->backupFileDialog = [this, &removed](bool, QWidget *, const QString &, const QString &) {
        QSignalSpy gone(f->orvane->usbManager, qOverload<>(&OrvaneUsbManager::deviceRemoved));
        f->sim.unplug();
        removed = gone.wait(WaitMs);
        return f->backupFile;
    };

    press(exporting ? "Export" : "Import");
    // The removal was seen while the dialog was still open.
    QVERIFY(removed);
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved));
    // The file's LAN address was not put on the page.
    QVERIFY(orvane->view->findInput(QStringLiteral("LanIPAddr"))->value().toString() != QStringLiteral("010.000.000.005"));
    QVERIFY(!f->link()->isOpen());
    QCOMPARE(readAll(f->backupFile), former);
    // The device received no frame, and the former file is unchanged.
    QCOMPARE(f->sim.frameLog().size(), 0);
}

// The device holds what its fields hold; a backup of it restores, and the
// restored device exports the same file again.
void TestOrvaneBackup::extremeStoredValuesRestore_data()
{
    QTest::addColumn<char>("fill");
    QTest::addColumn<quint8>("variant");
    QTest::addColumn<quint16>("power");
    QTest::addColumn<quint16>("pulses");
    QTest::addColumn<quint16>("meter");
    QTest::newRow("field maxima") << char(0xFF) << quint8(0xFF) << quint16(65535) << quint16(65535) << quint16(65535);
    // 110 % feed-in, a fourth receiver variant, 25001 W, 10001 pulses per kWh.
    QTest::newRow("just above the former caps") << char(110) << quint8(3) << quint16(25001) << quint16(10001)
                                                << quint16(2);
}

void TestOrvaneBackup::extremeStoredValuesRestore()
{
    QFETCH(char, fill);
    QFETCH(quint8, variant);
    QFETCH(quint16, power);
    QFETCH(quint16, pulses);
    QFETCH(quint16, meter);
    QVERIFY(f->connect());
    f->orvane->view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    DevSimDevice &device = f->sim.device();
    const QMap<quint16, QByteArray> factory = device.state.settings;
    // Sixteen bytes of the fill, with byte 14 set to the variant.
    QByteArray levels(16, fill);
    levels[14] = char(variant);
    device.state.settings[DevSimState::key(0x10, 0x02)] = levels;
    // With 0xFF the other three blocks are filled as well, each kept at its stored length.
    if (quint8(fill) == 0xFF) {
        for (quint16 key : {BackupBlocks.at(0), BackupBlocks.at(1), BackupBlocks.at(2)})
            device.state.settings[key] = QByteArray(device.state.settings.value(key).size(), fill);
    }
    // Own consumption is switched on so that the counter group carries the three 16-bit values.
    device.powerControl.useConsumption = true;
    device.powerControl.systemPowerW = power;
    device.powerControl.pulsesPerKWh = pulses;
    device.powerControl.meterVariant = meter;

    const QString saved = file(QStringLiteral("extreme.bak"));
    f->backupFile = saved;
    press("Export");
    QVERIFY(f->drainLink());
    // All five groups are written despite the extreme values.
    QCOMPARE(elementsAt(readAll(saved), 1).size(), 5);

    // Returns to the factory blocks and power-control settings, so that only the import can bring
    // the values back.
    device.state.settings = factory;
    device.powerControl.resetSettings();
    f->sim.clearFrameLog();
    press("Import");
    QVERIFY(f->drainLink());
    QCOMPARE(f->host.shownBox(), nullptr);
    QCOMPARE(writtenCommands(), QList<QByteArray>({"4007", "8101", "4015", "1002", "1007"}));
    QCOMPARE(device.powerControl.systemPowerW, power);
    QCOMPARE(device.powerControl.pulsesPerKWh, pulses);
    QCOMPARE(device.powerControl.meterVariant, meter);

    const QString again = file(QStringLiteral("again.bak"));
    f->backupFile = again;
    press("Export");
    QVERIFY(f->drainLink());
    // The restored device exports the very same bytes.
    QCOMPARE(readAll(again), readAll(saved));
}

// A restore write that the device refuses or leaves unanswered is named; the
// page reads again once the notice is acknowledged.
void TestOrvaneBackup::failedRestoreWriteIsReported_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("notice");
    QTest::newRow("beeper write refused")
        << int(DevSim::ErrorAAA) << 0x4007 << QStringLiteral("BEEPER") << "locBackupRestoreFailed ";
    // Unanswered, it may have been written all the same.
    QTest::newRow("LAN write unanswered")
        << int(DevSim::NoReply) << 0x8101 << QStringLiteral("NETWORK_LAN") << "locBackupRestoreNotConfirmed ";
}

void TestOrvaneBackup::failedRestoreWriteIsReported()
{
    QFETCH(int, fault);
    QFETCH(int, command);
    QFETCH(QString, group);
    QFETCH(QString, notice);
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    orvane->view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    f->backupFile = file(QStringLiteral("restore.bak"));
    QVERIFY(writeFile(f->backupFile, backup(soundGroup("BEEPER") + soundGroup("NETWORK_LAN"))));
    DevSim::FaultTarget target;
    target.classByte = command >> 8;
    target.commandByte = command & 0xFF;
    target.operation = 2;
    f->sim.setFaultTarget(target);
    f->sim.setFault(DevSim::Fault(fault), 1);

    press("Import");
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    // The notice is the key, a space and the group whose write failed.
    QCOMPARE(noticeText(orvane), notice + group);
    // The failed beeper or LAN write does not stop the other group from being written.
    QCOMPARE(writtenCommands(), QList<QByteArray>({"4007", "8101"}));

    // Stopped here so that its restart after the click shows the page reading again.
    auto *pollNotice = f->link()->findChild<QTimer *>(QStringLiteral("emptyListTimer"));
    pollNotice->stop();
    orvane->mbDataSend->acceptButton()->click();
    QVERIFY(orvane->view->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(pollNotice->isActive(), WaitMs);
}

// A backup that another XML tool saved keeps its settings behind a
// declaration or a comment.
void TestOrvaneBackup::backupOfAnotherXmlToolRestores_data()
{
    QTest::addColumn<QByteArray>("prologue");
    QTest::newRow("declaration") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    QTest::newRow("declaration and comment")
        << QByteArray("<?xml version=\"1.0\"?>\n<!-- saved by an editor -->\n");
    QTest::newRow("comment") << QByteArray("<!-- backup -->");
}

void TestOrvaneBackup::backupOfAnotherXmlToolRestores()
{
    QFETCH(QByteArray, prologue);
    QVERIFY(f->connect());
    f->orvane->view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    f->backupFile = file(QStringLiteral("edited.bak"));
    // The prologue goes in front of the root element.
    QVERIFY(writeFile(f->backupFile, prologue + backup(soundGroup("BEEPER"))));

    press("Import");
    QVERIFY(f->drainLink());
    QCOMPARE(f->host.shownBox(), nullptr);
    // Only the beeper group is written, and the stored block matches what the file's value was
    // written as.
    QCOMPARE(writtenCommands(), QList<QByteArray>{"4007"});
    QCOMPARE(f->sim.device().state.settings.value(BackupBlocks.at(0)), QByteArray::fromHex("0000"));
}

// The import names what the device did not take in the words of the page,
// as a save does, in the language shown.
void TestOrvaneBackup::refusedGroupsAreNamedAsASaveNamesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("beeper");
    // The power-control levels have no label: the heading above them names them.
    QTest::addColumn<QString>("receiver");
    QTest::newRow("English") << QStringLiteral("en_GB") << QStringLiteral("Sound signals")
                             << QStringLiteral("Ripple control receiver settings");
    QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("Tonsignale")
                            << QStringLiteral("Einstellungen des Rundsteuerempfängers");
    QTest::newRow("Italian") << QStringLiteral("it_IT") << QStringLiteral("Segnali acustici")
                             << QStringLiteral("Ricevitore di telecomando centralizzato");
}

void TestOrvaneBackup::refusedGroupsAreNamedAsASaveNamesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, beeper);
    QFETCH(QString, receiver);
    // The catalogues come with the plug-in's objects, which a test takes
    // from the fixture's library only where they are used.
    Q_INIT_RESOURCE(pravik13_core_translations_orvane_translations);
    QTranslator catalogue;
    // Loads the row's catalogue from the resources and installs it. The guard removes it however
    // the test ends, because the QTranslator lives on the stack.
    QVERIFY(catalogue.load(QStringLiteral(":/translations/orvane/") + language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&catalogue);
    const auto uninstall = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    // Re-applies the plug-in's texts now that the catalogue is installed.
    orvane->retranslateUi();
    CategoryView *view = orvane->view;

    // How a save names the LAN settings that the device refuses.
    view->doSelect(QStringLiteral("Network"));
    QVERIFY(f->drainLink());
    // The save's LAN write is refused.
    f->sim.setFaultTarget(writeOf(0x8101));
    f->sim.setFault(DevSim::ErrorAAA, 1);
    orvane->saveCategory(view->findCategory(QStringLiteral("Network")));
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    const QString saveNotice = noticeText(orvane);
    // Splits the translated notice around %1 into the text before and after the group's name.
    const QStringList frame = orvaneText("locSettingsNotApplied %1").split(QStringLiteral("%1"));
    QCOMPARE(frame.size(), 2);
    QVERIFY2(saveNotice.startsWith(frame.first()) && saveNotice.endsWith(frame.last()), qPrintable(saveNotice));
    // What lies between is the name a save gives the LAN settings. For example, with a frame "A %1
    // B", the notice "A LAN B" gives "LAN".
    const QString lan = saveNotice.mid(frame.first().size(), saveNotice.size() - frame.first().size() - frame.last().size());
    // It must be a real label, not the group key.
    QVERIFY(!lan.isEmpty() && !lan.contains(QLatin1String("NETWORK_LAN")));
    orvane->mbDataSend->acceptButton()->click();
    QVERIFY(f->drainLink());

    f->backupFile = file(QStringLiteral("refused.bak"));
    QVERIFY(writeFile(f->backupFile, backup(soundGroup("BEEPER") + soundGroup("NETWORK_LAN")
                                            + soundGroup("POWERCONTROLSOURCE"))));
    DevSim::FaultTarget anyWrite;
    anyWrite.operation = 2;
    // A target with only the operation set makes any write a candidate. Armed with 3, it refuses
    // this file's three writes, as the three names expected below show.
    f->sim.setFaultTarget(anyWrite);
    f->sim.setFault(DevSim::ErrorAAA, 3);
    view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    press("Import");
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    // Only the last three writes belong to this import, because the log still holds the save's
    // write.
    QCOMPARE(writtenCommands().mid(writtenCommands().size() - 3), QList<QByteArray>({"4007", "8101", "1002"}));
    // Names joined by ", " in file order: the beeper, LAN and receiver labels of the row's
    // language.
    const QString names = QStringList({beeper, lan, receiver}).join(QStringLiteral(", "));
    QCOMPARE(noticeText(orvane), orvaneText("locBackupRestoreFailed %1").arg(names));
}

void TestOrvaneBackup::startRestoreWithALateFirstWrite()
{
    QVERIFY(f->connect());
    f->orvane->view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    f->backupFile = file(QStringLiteral("restore.bak"));
    QVERIFY(writeFile(f->backupFile, backup(soundGroup("BEEPER") + soundGroup("NETWORK_LAN"))));
    // Only the beeper write, the file's first, is answered late, 300 ms after it arrives.
    f->sim.setFaultTarget(writeOf(0x4007));
    f->sim.setLateReplyMs(300);
    f->sim.setFault(DevSim::LateReply, 1);
    press("Import");
    // Returns as soon as that write appears in the log, while its answer is still pending.
    QTRY_VERIFY_WITH_TIMEOUT(!writtenCommands().isEmpty(), WaitMs);
}

// An import that the device's removal cut short leaves nothing to the
// next: that one names exactly the groups the device refused of it.
void TestOrvaneBackup::importCutShortByAnUnplugLeavesNothingBehind_data()
{
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("notice");
    QTest::newRow("beeper refused") << 0x4007 << QStringLiteral("locBackupRestoreFailed BEEPER");
    QTest::newRow("LAN refused") << 0x8101 << QStringLiteral("locBackupRestoreFailed NETWORK_LAN");
    // 0 arms no fault before the second import.
    QTest::newRow("nothing refused") << 0 << QString();
}

void TestOrvaneBackup::importCutShortByAnUnplugLeavesNothingBehind()
{
    QFETCH(int, refused);
    QFETCH(QString, notice);
    startRestoreWithALateFirstWrite();
    // The helper's QVERIFY only leaves the helper, so its failure has to be checked here.
    if (QTest::currentTestFailed())
        return;
    Orvane *orvane = f->orvane;
    // The device goes while the first write is on its way: the removed box
    // says that the import was not finished, and stays until it is read.
    f->sim.unplug();
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved), WaitMs);
    // The removed box adds a line naming both groups of the cut import, the pending one included.
    QCOMPARE(orvane->mbDeviceRemoved->findChild<QLabel *>(QStringLiteral("lblDeviceRemovedText"))->text(),
             QStringLiteral("locOrvaneRemovedMsg\nlocRemovedImportCut BEEPER, NETWORK_LAN"));

    // Back again: the page returns connected.
    f->sim.setFault(DevSim::NoFault);
    // The spy is made before plugging in, so an announcement right after plugIn is not missed.
    QSignalSpy announced(orvane->usbManager, qOverload<>(&OrvaneUsbManager::deviceDiscovered));
    QVERIFY(f->sim.plugIn(f->path));
    QVERIFY(announced.wait(WaitMs));
    // Even with the device back, the removed box stays until it is acknowledged.
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved));
    orvane->mbDeviceRemoved->acceptButton()->click();
    // Waits until the revision is known again after the click.
    QTRY_VERIFY_WITH_TIMEOUT(deviceRevision != 0, WaitMs);
    QCOMPARE(f->host.shownBox(), nullptr);
    QVERIFY(f->drainLink());
    orvane->view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    // From here the log holds only the second import.
    f->sim.clearFrameLog();

    if (refused) {
        f->sim.setFaultTarget(writeOf(refused));
        f->sim.setFault(DevSim::ErrorAAA, 1);
    }
    press("Import");
    QVERIFY(f->drainLink());
    // The second import writes both groups again, whatever the cut one had sent.
    QCOMPARE(writtenCommands(), QList<QByteArray>({"4007", "8101"}));
    if (notice.isEmpty()) {
        QCOMPARE(f->host.shownBox(), nullptr);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    // Only the group refused in this import is named, nothing of the cut one.
    QCOMPARE(noticeText(orvane), notice);
}

// Leaving the category drops the reads queued for it, not a restore's
// writes; the restore is told as if nothing had happened.
void TestOrvaneBackup::leavingTheCategoryKeepsTheRestoreWrites()
{
    startRestoreWithALateFirstWrite();
    if (QTest::currentTestFailed())
        return;
    Orvane *orvane = f->orvane;
    // Switches category while the late beeper write is still pending.
    orvane->view->doSelect(QStringLiteral("Network"));
    QVERIFY(f->drainLink());
    // Both writes still go out and reach the stored blocks, and no notice is shown.
    QCOMPARE(writtenCommands(), QList<QByteArray>({"4007", "8101"}));
    QCOMPARE(f->host.shownBox(), nullptr);
    QCOMPARE(f->sim.device().state.settings.value(BackupBlocks.at(0)), QByteArray::fromHex("0000"));
    QCOMPARE(f->sim.device().state.settings.value(BackupBlocks.at(1)).mid(1, 4), QByteArray::fromHex("0A000005"));

    // The restore is over: the next one names just what it lost.
    f->sim.clearFrameLog();
    f->sim.setFaultTarget(writeOf(0x8101));
    f->sim.setFault(DevSim::ErrorAAA, 1);
    press("Import");
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    // Only NETWORK_LAN is named: nothing of the previous restore is left over.
    QCOMPARE(noticeText(orvane), QStringLiteral("locBackupRestoreFailed NETWORK_LAN"));
}

void TestOrvaneBackup::liveRowsAreReadOnAfterABackup_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::newRow("export") << true;
    QTest::newRow("import") << false;
}

// The Device page reads its lock on and on, which enables Update and
// Import; a backup, whichever way, ends with the page still reading it.
void TestOrvaneBackup::liveRowsAreReadOnAfterABackup()
{
    QFETCH(bool, exporting);
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    // The Device page is shown and its first reads drained before the lock is set.
    orvane->view->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());
    orvane->view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    f->backupFile = file(QStringLiteral("device.bak"));
    if (!exporting)
        QVERIFY(writeFile(f->backupFile, backup(soundGroup("BEEPER") + soundGroup("NETWORK_LAN"))));
    // Counts the lock row's reads in the frame log.
    const auto lockReads = [this] { return f->readsOf(QStringLiteral("POWERCONTROL_LOCK3")); };
    // Polling must already be rereading the page before the backup starts.
    QVERIFY(f->pollAgain());

    press(exporting ? "Export" : "Import");
    // An export is done once the file exists, an import once both writes have been sent.
    QTRY_VERIFY_WITH_TIMEOUT(exporting ? QFile::exists(f->backupFile) : writtenCommands().size() == 2, WaitMs);
    // Cleared so that the two lock reads counted next come after the backup.
    f->sim.clearFrameLog();
    QTRY_VERIFY_WITH_TIMEOUT(lockReads() >= 2, WaitMs);
    QCOMPARE(f->host.shownBox(), nullptr);
}

QTEST_MAIN(TestOrvaneBackup)
#include "tst_orvanebackup.moc"
