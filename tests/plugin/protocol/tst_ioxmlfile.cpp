/*
 * Exercises the XML backup device, which saves device result maps as grouped XML and loads a
 * backup back as write maps followed by a queue-empty call. Saves go through AddLoadRequest with a
 * result map, and loads go through AddLoadRequest with an empty QVariant. Either way every command
 * runs before AddLoadRequest returns, so each test checks the disk or the recorded calls right
 * after. init gives every test function and every data row a fresh temporary directory, and
 * loadFile gathers one load's calls in order. FileSizeLimit makes writes fail on demand, so the
 * tests can check that the old file survives and that writeFailed is emitted.
 */
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

#include "ioxmlfile.h"
#include "recordingcommand.h"
#include "resultmap.h"

namespace {

// Returns a fixed marker when the file cannot be opened, so a missing file never compares equal to
// expected empty content.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// The QVERIFY and QCOMPARE here return from this helper only; the failure is still recorded, but
// the calling test carries on past it.
void writeAll(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(content), content.size());
}

// Result maps as the device link hands them over; multi-values inserted in
// the decoders' order.
QVariantMap beeperResult()
{
    // A true group key marks a successful read. failedReadAddsNothing shows that a map whose group
    // key is false leaves the file as it was.
    return {{"BEEPER", true}, {"Beeper", true}};
}

QVariantMap lanResult()
{
    // The addresses are zero-padded strings; importOfExportGivesWriteMaps expects them back
    // unchanged, while the boolean LanDHCP returns as the text "false".
    return {{"NETWORK_LAN", true},
            {"LanDHCP", false},
            {"LanIPAddr", "192.168.001.010"},
            {"LanSubnet", "255.255.255.000"},
            {"LanGateway", "192.168.001.001"},
            {"LanPriDns", "192.168.001.001"},
            {"LanSecDns", "000.000.000.000"}};
}

QVariantMap portalResult()
{
    // groupForKey gives "" for PortalComLink, yet a save keeps it and a load returns it, but only
    // inside PORTAL_COM.
    return {{"PORTAL_COM", true}, {"PortalComLink", true}, {"PortalComDeactivation", false}};
}

QVariantMap powerControlResult()
{
    // Although this is a POWERCONTROL result, the import expects a POWERCONTROLSOURCE map that
    // holds POWERCONTROL as a key next to PcSelector, because groupForKey maps PcSelector to
    // POWERCONTROLSOURCE.
    QVariantMap map{{"POWERCONTROL", true}};
    ResultMap::insertInOrder(map, "PcSelector", {10, 6, 3, 0, 0, 10, 0});
    return map;
}

QVariantMap consumptionResult()
{
    QVariantMap map{{"POWERCONTROLCOUNTERCONFIG", true}};
    // The import expects these four values back as the strings "1", "5000", "1000" and "1", in
    // this order.
    ResultMap::insertInOrder(map, "PcConsumption", {1, 5000, 1000, 1});
    return map;
}

QVariantList strings(const QStringList &list)
{
    // Wraps each QString in a QVariant, giving the list form in which loads return repeated
    // values.
    return QVariantList(list.cbegin(), list.cend());
}

// Limits the size of files this process may write, so that a save fails
// even for root, who writes into read-only folders.
class FileSizeLimit
{
public:
    // Ignoring SIGXFSZ matters because a write past RLIMIT_FSIZE otherwise raises that signal,
    // which by default ends the process. With it ignored, the write just fails. Only the soft
    // limit changes; the hard limit stays, so the destructor can raise the soft limit back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the old handler returns, so no write past the limit can raise
    // SIGXFSZ while the default action is back in place.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    // Limits in force before the constructor, restored whole by the destructor.
    rlimit previous{};
    // Whatever handler std::signal returned, put back unchanged on destruction.
    void (*previousHandler)(int) = nullptr;
};

} // namespace

class TestIoXmlFile : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row. Replacing dir destroys the
    // former QTemporaryDir, which removes that directory and its files.
    void init();

    void groupForKey_data();
    void groupForKey();

    void exportMatchesGoldenFile();
    void importOfExportGivesWriteMaps();
    void firstSaveReplaces_data();
    void firstSaveReplaces();
    void laterSavesMerge();
    void heldSavesReachTheDiskWhole();
    void skippedGroupsAreNamed();
    void failedReadAddsNothing();
    void valuesRoundTripAsText();

    void load_data();
    void load();
    void unusableFileGivesOnlyQueueEmpty_data();
    void unusableFileGivesOnlyQueueEmpty();
    void tooLargeFileIsTold_data();
    void tooLargeFileIsTold();
    void tooLargeIsForgottenByTheNextLoad();

    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void saveAfterFailedWriteKeepsEarlierGroups();

private:
    QList<QVariant> loadFile(const QString &path);

    // Held by pointer because QTemporaryDir cannot be copied or assigned, and init needs a new one
    // each time.
    std::unique_ptr<QTemporaryDir> dir;
    // The file name settings.bak inside dir. failedWriteKeepsOldFile expects it to be the only
    // entry left in the directory.
    QString path;
};

void TestIoXmlFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    path = dir->filePath("settings.bak");
}

// One command for results and queue-empty, so their order shows too.
QList<QVariant> TestIoXmlFile::loadFile(const QString &name)
{
    // Passing the same command as result and queue-empty command records both in one list. Each
    // loaded group arrives as one map, and QVariant(true) comes last.
    IoXmlFile device;
    RecordingCommand calls;
    device.openDevice(name);
    device.AddLoadRequest(QVariant(), &calls, &calls);
    return calls.results;
}

void TestIoXmlFile::groupForKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("group");
    QTest::newRow("LAN") << "LanSecDns" << "NETWORK_LAN";
    QTest::newRow("WLAN") << "WLanDHCP" << "NETWORK_WLAN";
    QTest::newRow("beeper") << "Beeper" << "BEEPER";
    QTest::newRow("power-control levels") << "PcDefault" << "POWERCONTROL";
    QTest::newRow("consumption") << "PcConsumption" << "POWERCONTROLCOUNTERCONFIG";
    QTest::newRow("selector") << "PcSelector" << "POWERCONTROLSOURCE";
    QTest::newRow("portal") << "PortalComDeactivation" << "PORTAL_COM";
    // PortalComLink is carried by saves and loads but is no key of the table, so the lookup gives
    // an empty string.
    QTest::newRow("portal link is no table key") << "PortalComLink" << "";
    // A group name is not a key of its own group.
    QTest::newRow("group key") << "NETWORK_LAN" << "";
}

void TestIoXmlFile::groupForKey()
{
    QFETCH(QString, key);
    QFETCH(QString, group);
    IoXmlFile device;
    QCOMPARE(device.groupForKey(key), group);
}

void TestIoXmlFile::exportMatchesGoldenFile()
{
    // The old PROXY group must not survive. firstSaveReplaces shows that the first save on a file
    // replaces its content instead of merging into it.
    writeAll(path, "<root><PROXY><ProxyAddr value=\"old\"/></PROXY></root>\n");
    IoXmlFile device;
    RecordingCommand show;
    QSignalSpy failed(&device, &IoXmlFile::writeFailed);

    device.openDevice(path);
    // Saving NETWORK_STATES leaves the file unchanged (see failedReadAddsNothing), and the failed
    // NETWORK_WLAN read adds nothing, so importing the golden export yields only five maps.
    const QVariantMap networkStates{{"NETWORK_STATES", true}, {"NetStateLink", "OK"}};
    for (const QVariantMap &result : {beeperResult(), lanResult(), networkStates, portalResult(),
                                      powerControlResult(), QVariantMap{{"NETWORK_WLAN", false}},
                                      consumptionResult()}) {
        // A map as the request is a save. The show command never runs, which the check below
        // confirms.
        device.AddLoadRequest(result, &show);
    }

    QCOMPARE(readAll(path), readAll(QFINDTESTDATA("data/export.bak")));
    QVERIFY2(show.results.isEmpty(), "a save runs no command");
    QCOMPARE(failed.count(), 0);
    // The file is not held open between saves.
    QVERIFY(!device.isOpen());
}

void TestIoXmlFile::importOfExportGivesWriteMaps()
{
    const QList<QVariant> calls = loadFile(QFINDTESTDATA("data/export.bak"));

    QVariantMap lan = lanResult();
    // Loaded maps carry the group key as false and every value as text, so the DHCP boolean
    // returns as "false".
    lan["NETWORK_LAN"] = false;
    lan["LanDHCP"] = "false";
    const QList<QVariantMap> expected{
        {{"BEEPER", false}, {"Beeper", "true"}},
        lan,
        {{"PORTAL_COM", false}, {"PortalComLink", "true"}, {"PortalComDeactivation", "false"}},
        {{"POWERCONTROLSOURCE", false},
         {"POWERCONTROL", "true"},
         {"PcSelector", strings({"10", "6", "3", "0", "0", "10", "0"})}},
        {{"POWERCONTROLCOUNTERCONFIG", false},
         {"PcConsumption", strings({"1", "5000", "1000", "1"})}},
    };
    // One call more than the groups: the queue-empty call, which comes last.
    QCOMPARE(calls.size(), expected.size() + 1);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(calls.at(i).toMap(), expected.at(i));
    QCOMPARE(calls.last(), QVariant(true));
}

void TestIoXmlFile::firstSaveReplaces_data()
{
    QTest::addColumn<QVariantMap>("result");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("group") << beeperResult()
                           << QByteArray("<root>\n    <BEEPER>\n        <Beeper value=\"true\"/>\n"
                                         "    </BEEPER>\n</root>\n");
    // A map with only its group key still replaces the file, leaving an empty root.
    QTest::newRow("no key of the table") << QVariantMap{{"BEEPER", false}} << QByteArray("<root/>\n");
}

void TestIoXmlFile::firstSaveReplaces()
{
    QFETCH(QVariantMap, result);
    QFETCH(QByteArray, expected);
    writeAll(path, readAll(QFINDTESTDATA("data/export.bak")));
    IoXmlFile device;

    // A device used before on another file starts afresh on the new one too.
    device.openDevice(dir->filePath("other.bak"));
    // A save runs no command, so null commands are enough.
    device.AddLoadRequest(lanResult(), nullptr);
    device.openDevice(path);
    device.AddLoadRequest(result, nullptr);

    QCOMPARE(readAll(path), expected);
}

void TestIoXmlFile::laterSavesMerge()
{
    IoXmlFile device;
    device.openDevice(path);
    device.AddLoadRequest(QVariantMap{{"NETWORK_LAN", true}, {"LanIPAddr", "1"}}, nullptr);
    device.AddLoadRequest(beeperResult(), nullptr);
    // The second NETWORK_LAN save merges into the existing group: LanIPAddr stays, LanDHCP is
    // appended, and the group keeps the place of its first save ahead of BEEPER.
    device.AddLoadRequest(QVariantMap{{"NETWORK_LAN", true}, {"LanDHCP", true}}, nullptr);

    QCOMPARE(readAll(path),
             QByteArray("<root>\n"
                        "    <NETWORK_LAN>\n"
                        "        <LanIPAddr value=\"1\"/>\n"
                        "        <LanDHCP value=\"true\"/>\n"
                        "    </NETWORK_LAN>\n"
                        "    <BEEPER>\n"
                        "        <Beeper value=\"true\"/>\n"
                        "    </BEEPER>\n"
                        "</root>\n"));

    // The file is re-read before a save: an edit between saves is kept.
    writeAll(path, "<root><BEEPER/></root>");
    // The hand-written empty BEEPER is filled in rather than a second BEEPER group being added.
    device.AddLoadRequest(beeperResult(), nullptr);
    QCOMPARE(readAll(path), QByteArray("<root>\n    <BEEPER>\n        <Beeper value=\"true\"/>\n"
                                       "    </BEEPER>\n</root>\n"));
}

void TestIoXmlFile::heldSavesReachTheDiskWhole()
{
    const QByteArray former("<root><BEEPER/></root>");
    writeAll(path, former);
    IoXmlFile device;
    QSignalSpy failed(&device, &IoXmlFile::writeFailed);
    device.openDevice(path);
    // From here saves are kept in memory; the file keeps its former bytes until commitSaves.
    device.holdSaves();
    device.AddLoadRequest(QVariantMap{{"NETWORK_LAN", true}, {"LanIPAddr", "1"}}, nullptr);
    device.AddLoadRequest(beeperResult(), nullptr);
    QCOMPARE(readAll(path), former);

    // Writes all held groups at once and returns true on success. Like a first save, it replaces
    // the former content.
    QVERIFY(device.commitSaves());
    QCOMPARE(readAll(path),
             QByteArray("<root>\n"
                        "    <NETWORK_LAN>\n"
                        "        <LanIPAddr value=\"1\"/>\n"
                        "    </NETWORK_LAN>\n"
                        "    <BEEPER>\n"
                        "        <Beeper value=\"true\"/>\n"
                        "    </BEEPER>\n"
                        "</root>\n"));

    // A new file drops what was held for the former one.
    device.openDevice(path);
    device.holdSaves();
    device.AddLoadRequest(QVariantMap{{"NETWORK_LAN", true}, {"LanIPAddr", "2"}}, nullptr);
    // Reopening, even on the same path, drops the LanIPAddr "2" held above. The empty commit that
    // follows writes an empty root.
    device.openDevice(path);
    device.holdSaves();
    QVERIFY(device.commitSaves());
    QCOMPARE(readAll(path), QByteArray("<root/>\n"));
    QCOMPARE(failed.size(), 0);

    // A file that cannot be written is told and keeps nothing half-done.
    const QString elsewhere = dir->filePath(QStringLiteral("missing/backup.bak"));
    device.openDevice(elsewhere);
    device.holdSaves();
    device.AddLoadRequest(beeperResult(), nullptr);
    // The folder does not exist, so the commit returns false, emits writeFailed once and creates
    // no file.
    QVERIFY(!device.commitSaves());
    QCOMPARE(failed.size(), 1);
    QVERIFY(!QFile::exists(elsewhere));
}

void TestIoXmlFile::skippedGroupsAreNamed()
{
    // The comment is not a group, and FACTORYRESET appears twice but is named once. skippedGroups
    // lists each skipped name once, in the order first seen.
    writeAll(path, "<root><!-- note --><FACTORYRESET/><BEEPER><Beeper value=\"true\"/></BEEPER>"
                   "<INIT_UPDATE/><FACTORYRESET/></root>");
    IoXmlFile device;
    device.openDevice(path);
    // A load with null commands discards the maps, but it still fills skippedGroups.
    device.AddLoadRequest(QVariant(), nullptr);
    QCOMPARE(device.skippedGroups(), QStringList({"FACTORYRESET", "INIT_UPDATE"}));
}

void TestIoXmlFile::failedReadAddsNothing()
{
    IoXmlFile device;
    device.openDevice(path);
    device.AddLoadRequest(beeperResult(), nullptr);
    const QByteArray before = readAll(path);

    // A failed read, a group without table keys, and an empty map each leave the bytes of the
    // first save untouched.
    device.AddLoadRequest(QVariantMap{{"NETWORK_LAN", false}}, nullptr);
    device.AddLoadRequest(QVariantMap{{"NETWORK_STATES", true}, {"NetStateLink", "OK"}}, nullptr);
    device.AddLoadRequest(QVariantMap(), nullptr);

    QCOMPARE(readAll(path), before);
}

void TestIoXmlFile::valuesRoundTripAsText()
{
    // Holds XML markup characters, a CDATA terminator, a newline, a tab and non-ASCII text. An XML
    // reader turns a literal newline or tab in an attribute into a space, so the exact match on
    // load shows these are written escaped.
    const QString awkward = QStringLiteral("a<b & \"c\" 'd' ]]>\n\tx \u00fc\u20ac");
    IoXmlFile device;
    device.openDevice(path);
    device.AddLoadRequest(QVariantMap{{"PORTAL_COM", true},
                                      {"PortalComLink", awkward},
                                      {"PortalComDeactivation", 42}},
                          nullptr);

    const QByteArray written = readAll(path);
    QVERIFY2(written.startsWith("<root>"), "no XML declaration");
    // These bytes are the UTF-8 encoding of the two non-ASCII characters in awkward.
    QVERIFY(written.contains("\xc3\xbc\xe2\x82\xac")); // UTF-8

    const QList<QVariant> calls = loadFile(path);
    // One map for PORTAL_COM plus the queue-empty call.
    QCOMPARE(calls.size(), 2);
    const QVariantMap expected{{"PORTAL_COM", false},
                               {"PortalComLink", awkward},
                               {"PortalComDeactivation", "42"}};
    QCOMPARE(calls.first().toMap(), expected);
}

void TestIoXmlFile::load_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<QVariantMap>>("expected");

    // An empty group, in either element form, still gives a map holding only its group key.
    QTest::newRow("empty group element")
            << QByteArray("<root><BEEPER/><PORTAL_COM></PORTAL_COM></root>")
            << QList<QVariantMap>{{{"BEEPER", false}}, {{"PORTAL_COM", false}}};
    // Three PcConsumption children a, b, c load as the list c, b, a. WLanIPAddr without a value
    // attribute loads as an empty string.
    QTest::newRow("groups in file order, repeated names as a list in reverse")
            << QByteArray("<root>\n"
                          "  <POWERCONTROLCOUNTERCONFIG>\n"
                          "    <PcConsumption value=\"a\"/>\n"
                          "    <PcConsumption value=\"b\"/>\n"
                          "    <PcConsumption value=\"c\"/>\n"
                          "  </POWERCONTROLCOUNTERCONFIG>\n"
                          "  <NETWORK_WLAN><WLanDHCP value=\"true\"/><WLanIPAddr/></NETWORK_WLAN>\n"
                          "  <BEEPER><Beeper value=\"false\"/></BEEPER>\n"
                          "</root>\n")
            << QList<QVariantMap>{
                   {{"POWERCONTROLCOUNTERCONFIG", false}, {"PcConsumption", strings({"c", "b", "a"})}},
                   {{"NETWORK_WLAN", false}, {"WLanDHCP", "true"}, {"WLanIPAddr", ""}},
                   {{"BEEPER", false}, {"Beeper", "false"}}};

    // Everything below turns into device writes, so only backup settings pass.
    QTest::newRow("factory reset and update groups dropped")
            << QByteArray("<root>"
                          "<FACTORYRESET><FACTORYRESET value=\"true\"/></FACTORYRESET>"
                          "<INIT_UPDATE><init value=\"true\"/></INIT_UPDATE>"
                          "<TRANSMIT_UPDATE><transmit value=\"00ff\"/></TRANSMIT_UPDATE>"
                          "<FINISH_UPDATE><finish value=\"true\"/></FINISH_UPDATE>"
                          "<NET_TEST_START><StartNetTest value=\"true\"/></NET_TEST_START>"
                          "<BEEPER><Beeper value=\"true\"/></BEEPER>"
                          "</root>")
            << QList<QVariantMap>{{{"BEEPER", false}, {"Beeper", "true"}}};
    // Children named like a group are dropped. BEEPER, left with no valid child, still yields its
    // flag-only map.
    QTest::newRow("children named like a group dropped")
            << QByteArray("<root>"
                          "<NETWORK_LAN><NETWORK_LAN value=\"true\"/><LanDHCP value=\"1\"/></NETWORK_LAN>"
                          "<BEEPER><FACTORYRESET value=\"true\"/><INIT_UPDATE value=\"x\"/></BEEPER>"
                          "</root>")
            << QList<QVariantMap>{{{"NETWORK_LAN", false}, {"LanDHCP", "1"}}, {{"BEEPER", false}}};
    // A key counts only under the group that groupForKey gives it. PcSelector belongs to
    // POWERCONTROLSOURCE, so under POWERCONTROL only PcState1 remains, and NETWORK_WLAN keeps
    // nothing.
    QTest::newRow("keys of another group dropped")
            << QByteArray("<root>"
                          "<BEEPER><LanIPAddr value=\"1.2.3.4\"/><Beeper value=\"true\"/></BEEPER>"
                          "<POWERCONTROL><PcSelector value=\"1\"/><PcState1 value=\"5\"/></POWERCONTROL>"
                          "<NETWORK_WLAN><LanDHCP value=\"true\"/></NETWORK_WLAN>"
                          "</root>")
            << QList<QVariantMap>{{{"BEEPER", false}, {"Beeper", "true"}},
                                  {{"POWERCONTROL", false}, {"PcState1", "5"}},
                                  {{"NETWORK_WLAN", false}}};
    // POWERCONTROL is taken only inside POWERCONTROLSOURCE, and PortalComLink only inside
    // PORTAL_COM, matching where a save writes them.
    QTest::newRow("export extras only in their own group")
            << QByteArray("<root>"
                          "<BEEPER><POWERCONTROL value=\"true\"/><PortalComLink value=\"true\"/></BEEPER>"
                          "<PORTAL_COM><POWERCONTROL value=\"true\"/><PortalComLink value=\"true\"/></PORTAL_COM>"
                          "<POWERCONTROLSOURCE><POWERCONTROL value=\"true\"/><PcSelector value=\"1\"/>"
                          "<PortalComLink value=\"true\"/></POWERCONTROLSOURCE>"
                          "</root>")
            << QList<QVariantMap>{{{"BEEPER", false}},
                                  {{"PORTAL_COM", false}, {"PortalComLink", "true"}},
                                  {{"POWERCONTROLSOURCE", false}, {"POWERCONTROL", "true"}, {"PcSelector", "1"}}};
    // Comments, text, processing instructions and CDATA are ignored at root level and inside
    // groups, even when their text names a group or key.
    QTest::newRow("nodes that are no elements dropped")
            << QByteArray("<root><!--c-->text<?BEEPER x?><![CDATA[BEEPER]]>"
                          "<BEEPER>text<!--c--><?Beeper y?><Beeper value=\"true\"/></BEEPER></root>")
            << QList<QVariantMap>{{{"BEEPER", false}, {"Beeper", "true"}}};
    // Only direct children of the document element are groups, and only direct children of a group
    // are keys. The nested Beeper, the lower-case beeper and the inner root's BEEPER are all
    // ignored.
    QTest::newRow("unknown and nested elements dropped")
            << QByteArray("<root><BEEPER><Beeper value=\"true\"><Beeper value=\"false\"/></Beeper>"
                          "<beeper value=\"x\"/></BEEPER><root><BEEPER/></root></root>")
            << QList<QVariantMap>{{{"BEEPER", false}, {"Beeper", "true"}}};
    // Saved through another XML tool: the groups are under the document
    // element, whatever comes before it.
    QTest::newRow("declaration first")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root><BEEPER><Beeper value=\"true\"/>"
                          "</BEEPER></root>\n")
            << QList<QVariantMap>{{{"BEEPER", false}, {"Beeper", "true"}}};
    QTest::newRow("declaration and comments around the root")
            << QByteArray("<?xml version=\"1.0\"?><!-- saved --><?editor x?>\n<root><BEEPER><Beeper value=\"true\"/>"
                          "</BEEPER></root><!-- end -->")
            << QList<QVariantMap>{{{"BEEPER", false}, {"Beeper", "true"}}};
    const QByteArray group("<root><BEEPER><Beeper value=\"true\"/></BEEPER><!--");
    // The closing "--></root>" is 10 bytes, so the padding brings the file to exactly MaxFileSize.
    // A file of that size still loads.
    QTest::newRow("exactly at the size cap")
            << group + QByteArray(IoXmlFile::MaxFileSize - group.size() - 10, ' ') + "--></root>"
            << QList<QVariantMap>{{{"BEEPER", false}, {"Beeper", "true"}}};
}

void TestIoXmlFile::load()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<QVariantMap>, expected);
    writeAll(path, content);

    const QList<QVariant> calls = loadFile(path);

    // Each expected map plus the final queue-empty call.
    QCOMPARE(calls.size(), expected.size() + 1);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(calls.at(i).toMap(), expected.at(i));
    QCOMPARE(calls.last(), QVariant(true));
    // Loading never rewrites the file.
    QCOMPARE(readAll(path), content);
}

void TestIoXmlFile::unusableFileGivesOnlyQueueEmpty_data()
{
    const QByteArray group("<BEEPER><Beeper value=\"true\"/></BEEPER>");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("asDirectory");

    // A null array means the test writes no file. The "empty" row uses a non-null empty array, so
    // an empty file is written; the test decides with isNull.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("directory") << QByteArray() << true;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("root alone") << QByteArray("<root/>") << false;
    // The explicit length 14 keeps the NUL and the bytes after it, which the C-string constructor
    // would cut off.
    QTest::newRow("garbage") << QByteArray("no backup\0\xff\xfe<<", 14) << false;
    // A document type declaration makes the whole file unusable, although its group is well
    // formed.
    QTest::newRow("document type") << "<!DOCTYPE root><root>" + group + "</root>" << false;
    // The parser leaves what it had read so far in the document.
    QTest::newRow("truncated") << "<root>" + group << false;
    QTest::newRow("over the size cap")
            << "<root>" + group + "<!--" + QByteArray(IoXmlFile::MaxFileSize, ' ') + "--></root>"
            << false;
    // Deep enough to overflow the parser's stack, yet under the size cap.
    QTest::newRow("nested too deep")
            << "<root>" + group + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000)
                       + "</root>"
            << false;
    // Like the plain document type row, both entity rows expect nothing but the queue-empty call,
    // so no entity text ever reaches a value.
    QTest::newRow("entity expansion")
            << QByteArray("<!DOCTYPE root [<!ENTITY a \"aaaaaaaaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                          "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                          "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                          "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
                          "<root><BEEPER><Beeper value=\"&f;\"/></BEEPER></root>")
            << false;
    QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE root [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
                          "<root><BEEPER><Beeper value=\"&x;\"/></BEEPER></root>")
            << false;
}

void TestIoXmlFile::unusableFileGivesOnlyQueueEmpty()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, asDirectory);
    if (asDirectory)
        QVERIFY(QDir().mkpath(path));
    else if (!content.isNull())
        writeAll(path, content);

    // Every row yields only the queue-empty call: no map at all.
    QCOMPARE(loadFile(path), QList<QVariant>{QVariant(true)});
}

void TestIoXmlFile::tooLargeFileIsTold_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("groups");
    QTest::addColumn<bool>("tooLarge");

    const QByteArray head("<root><BEEPER><Beeper value=\"true\"/></BEEPER><!--");
    const QByteArray tail("--></root>");
    const QByteArray atLimit = head + QByteArray(IoXmlFile::MaxFileSize - head.size() - tail.size(), ' ') + tail;
    // Checked here so that the rows below really sit at, and one byte past, MaxFileSize.
    QCOMPARE(qint64(atLimit.size()), IoXmlFile::MaxFileSize);
    QTest::newRow("at the limit") << atLimit << 1 << false;
    // One byte over gives no groups and sets lastLoadTooLarge, although the content would parse.
    QTest::newRow("one byte over") << atLimit + '\n' << 0 << true;
    // A sound backup whose groups were padded, as an editor might leave it.
    const QByteArray padding = QByteArray(" \n\t").repeated(5 * 1024 * 1024 / 9);
    QTest::newRow("5 MB of valid groups")
            << "<root>\n<BEEPER>" + padding + "<Beeper value=\"true\"/></BEEPER>\n<!--" + padding
                       + "-->\n<NETWORK_LAN><LanDHCP value=\"true\"/>" + padding + "</NETWORK_LAN>\n</root>\n"
            << 0 << true;
    QTest::newRow("small") << QByteArray("<root><BEEPER><Beeper value=\"true\"/></BEEPER></root>") << 1 << false;
    // A parse failure gives no groups but is not reported as too large.
    QTest::newRow("does not parse") << QByteArray("<root><BEEPER><Beeper value=\"true\"/></BEEPER>") << 0 << false;
    QTest::newRow("missing") << QByteArray() << 0 << false;
}

// Told apart from an empty backup: the user learns why nothing was loaded.
void TestIoXmlFile::tooLargeFileIsTold()
{
    QFETCH(QByteArray, content);
    QFETCH(int, groups);
    QFETCH(bool, tooLarge);
    if (!content.isNull())
        writeAll(path, content);

    IoXmlFile device;
    RecordingCommand calls;
    device.openDevice(path);
    device.AddLoadRequest(QVariant(), &calls, &calls);

    // groups maps, then the queue-empty call.
    QCOMPARE(calls.results.size(), groups + 1);
    QCOMPARE(calls.results.last(), QVariant(true));
    QCOMPARE(device.lastLoadTooLarge(), tooLarge);
}

void TestIoXmlFile::tooLargeIsForgottenByTheNextLoad()
{
    const QByteArray sound("<root><BEEPER><Beeper value=\"true\"/></BEEPER></root>");
    const QByteArray large = "<root><!--" + QByteArray(IoXmlFile::MaxFileSize, ' ') + "--></root>";
    writeAll(path, large);
    IoXmlFile device;
    RecordingCommand calls;
    device.openDevice(path);
    // There is no queue-empty command here, so calls receives only group maps.
    device.AddLoadRequest(QVariant(), &calls);
    QVERIFY(device.lastLoadTooLarge());

    // The same file, trimmed since.
    writeAll(path, sound);
    device.AddLoadRequest(QVariant(), &calls);
    QVERIFY(!device.lastLoadTooLarge());
    // The too-large load added nothing; this single map is BEEPER from the trimmed file.
    QCOMPARE(calls.results.size(), 1);

    // Another file has not been loaded yet.
    writeAll(path, large);
    device.AddLoadRequest(QVariant(), &calls);
    QVERIFY(device.lastLoadTooLarge());
    // Opening another file clears the flag before anything is loaded from it.
    device.openDevice(dir->filePath("other.bak"));
    QVERIFY(!device.lastLoadTooLarge());
}

void TestIoXmlFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("earlierSave");
    // Tests run as root, whom a read-only folder does not stop.
    QTest::newRow("disk full, first save") << "full" << false;
    QTest::newRow("disk full, later save") << "full" << true;
    // A directory at the target path makes the write fail.
    QTest::newRow("folder in place of the file") << "directory" << false;
    // The target lies under settings.bak, which is a file, so no folder can hold it.
    QTest::newRow("file in place of the folder") << "parent" << false;
}

void TestIoXmlFile::failedWriteKeepsOldFile()
{
    QFETCH(QString, how);
    QFETCH(bool, earlierSave);
    if (how == "directory")
        QVERIFY(QDir().mkpath(path));
    else
        writeAll(path, readAll(QFINDTESTDATA("data/export.bak")));
    const QString target = how == "parent" ? path + "/settings.bak" : path;

    IoXmlFile device;
    QSignalSpy failed(&device, &IoXmlFile::writeFailed);
    device.openDevice(target);
    if (earlierSave)
        device.AddLoadRequest(beeperResult(), nullptr);
    // Taken after any earlier save, so it shows the content the failed write must leave.
    const QByteArray before = readAll(path);
    {
        // The limit lives only in this scope, so the reads below run without it. Sixteen bytes is
        // too few for the LAN group.
        std::unique_ptr<FileSizeLimit> limit;
        if (how == "full")
            limit = std::make_unique<FileSizeLimit>(16);
        device.AddLoadRequest(lanResult(), nullptr);
    }

    QCOMPARE(failed.count(), 1);
    // writeFailed's first argument is the path that could not be written.
    QCOMPARE(failed.first().first().toString(), target);
    if (how == "directory")
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(readAll(path), before);
    // Nothing else is left beside settings.bak, such as a temporary or half-written file.
    QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"settings.bak"});
}

void TestIoXmlFile::saveAfterFailedWriteKeepsEarlierGroups()
{
    writeAll(path, "<root><PROXY><ProxyAddr value=\"old\"/></PROXY></root>\n");
    IoXmlFile device;
    device.openDevice(path);
    {
        FileSizeLimit limit(16);
        // This first save fails under the size limit.
        device.AddLoadRequest(beeperResult(), nullptr);
    }
    // This save succeeds, and the expected file shows that BEEPER from the failed save is kept and
    // written with it. Like a first save, it replaces the old PROXY content.
    device.AddLoadRequest(QVariantMap{{"NETWORK_LAN", true}, {"LanDHCP", true}}, nullptr);

    QCOMPARE(readAll(path), QByteArray("<root>\n"
                                       "    <BEEPER>\n"
                                       "        <Beeper value=\"true\"/>\n"
                                       "    </BEEPER>\n"
                                       "    <NETWORK_LAN>\n"
                                       "        <LanDHCP value=\"true\"/>\n"
                                       "    </NETWORK_LAN>\n"
                                       "</root>\n"));
}

QTEST_GUILESS_MAIN(TestIoXmlFile)
#include "tst_ioxmlfile.moc"
