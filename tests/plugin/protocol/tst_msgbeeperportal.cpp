/*
 * Data-driven Qt tests of how the message table reads and writes the BEEPER, PORTAL_COM,
 * NETWORK_STATES and NET_TEST_START groups. QtTest feeds each row built by an _data slot to the
 * slot of the same stem. decode runs a payload through a fresh MessageTableFixture and checks the
 * result with MessageFrames::diff, and encode compares the hex of buildWriteFrame. The language
 * tests decode while a QTranslator is installed, so the texts show which catalogue was active at
 * decode time.
 */
#include <QtTest>

#include <QTranslator>

#include "messageframes.h"
#include "messagetablefixture.h"

using MessageFrames::hex;

namespace {

// Builds the map a successful NETWORK_STATES decode should give: the group key is true, each flag
// becomes its untranslated "loc" text, and the progress flag stays a bool.
QVariantMap netStates(bool link, bool tcp, bool inet, bool portal, bool testRuns)
{
    const auto text = [](bool set, const char *on, const char *off) { return QString::fromLatin1(set ? on : off); };
    return {{"NETWORK_STATES", true},
            {"NetStateLink", text(link, "locLinkConnected", "locLinkDisconnected")},
            {"NetStateTcp", text(tcp, "locTcpConnected", "locTcpDisconnected")},
            {"NetStateInet", text(inet, "locInetConnected", "locInetDisconnected")},
            {"NetStateKiv", text(portal, "locPortalConnected", "locPortalDisconnected")},
            {"NetTestProgress", testRuns}};
}

} // namespace

class TestMsgBeeperPortal : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void netStatesFollowLanguage();
    void netStatesInFiveLanguages_data();
    void netStatesInFiveLanguages();
};

void TestMsgBeeperPortal::decode_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QVariantMap>("expected");

    // Only the second byte counts: 02 and 7F read as on, 00 and 80 as off, and an FF first byte
    // changes nothing.
    QTest::newRow("beeper 00 02") << "BEEPER" << QByteArray::fromHex("0002") << QVariantMap{{"BEEPER", true}, {"Beeper", true}};
    QTest::newRow("beeper 00 00") << "BEEPER" << QByteArray::fromHex("0000") << QVariantMap{{"BEEPER", true}, {"Beeper", false}};
    QTest::newRow("beeper 00 80") << "BEEPER" << QByteArray::fromHex("0080") << QVariantMap{{"BEEPER", true}, {"Beeper", false}};
    QTest::newRow("beeper byte 0 ignored") << "BEEPER" << QByteArray::fromHex("FF00") << QVariantMap{{"BEEPER", true}, {"Beeper", false}};
    QTest::newRow("beeper 7F") << "BEEPER" << QByteArray::fromHex("007F") << QVariantMap{{"BEEPER", true}, {"Beeper", true}};

    // 01 in the first byte gives a link where FF does not, and 7F in the second sets deactivation
    // where 00 does not.
    QTest::newRow("portal 01 00") << "PORTAL_COM" << QByteArray::fromHex("0100")
                                  << QVariantMap{{"PORTAL_COM", true}, {"PortalComLink", true}, {"PortalComDeactivation", false}};
    QTest::newRow("portal FF 7F") << "PORTAL_COM" << QByteArray::fromHex("FF7F")
                                  << QVariantMap{{"PORTAL_COM", true}, {"PortalComLink", false}, {"PortalComDeactivation", true}};

    // Traced from these rows, the first byte's bit 0 is link, bit 1 TCP, bit 2 internet and bit 3
    // portal, so 05 gives link and internet, 0A gives TCP and portal, and F0 gives none. In the
    // second byte, 00 and FF mean a test is running, while 01 and 7F mean it is done.
    QTest::newRow("states 05, test done") << "NETWORK_STATES" << QByteArray::fromHex("0501") << netStates(true, false, true, false, false);
    QTest::newRow("states F0, test runs") << "NETWORK_STATES" << QByteArray::fromHex("F000") << netStates(false, false, false, false, true);
    QTest::newRow("states 0F, progress FF") << "NETWORK_STATES" << QByteArray::fromHex("0FFF") << netStates(true, true, true, true, true);
    QTest::newRow("states 0A, progress 7F") << "NETWORK_STATES" << QByteArray::fromHex("0A7F") << netStates(false, true, false, true, false);

    QTest::newRow("net test ack carries no value") << "NET_TEST_START" << QByteArray() << QVariantMap{{"NET_TEST_START", true}};

    // A payload under two bytes fails: the group key is false and no value keys appear.
    QTest::newRow("beeper cut short") << "BEEPER" << QByteArray(1, '\x02') << QVariantMap{{"BEEPER", false}};
    QTest::newRow("states cut short") << "NETWORK_STATES" << QByteArray(1, '\x0F') << QVariantMap{{"NETWORK_STATES", false}};
}

void TestMsgBeeperPortal::decode()
{
    QFETCH(QString, group);
    QFETCH(QByteArray, payload);
    QFETCH(QVariantMap, expected);

    MessageTableFixture table;
    // True for groups the table gives a write length, and for NET_TEST_START regardless.
    const bool writable = table.message(group)->writeLen > 0 || group == QLatin1String("NET_TEST_START");
    const QString d = MessageFrames::diff(table.decode(group, payload, writable), expected);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

void TestMsgBeeperPortal::encode_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QVariantMap>("request");
    QTest::addColumn<QByteArray>("frame");

    // A frame is a six-byte header, the data bytes, and the low byte of the sum of all of them.
    // Here 40+07+00+02+00+02 is 4B, and data 00 02 raise it to 4D, which is why every off row ends
    // in 4B.
    QTest::newRow("beeper on writes 2")
        << "BEEPER" << QVariantMap{{"BEEPER", false}, {"Beeper", true}} << QByteArray::fromHex("400700020002 0002 4D");
    QTest::newRow("beeper off")
        << "BEEPER" << QVariantMap{{"BEEPER", false}, {"Beeper", false}} << QByteArray::fromHex("400700020002 0000 4B");
    // Going by these rows, text counts as off when it is "FALSE", "0" or empty, and "yes" writes
    // 02 like true.
    QTest::newRow("beeper text false")
        << "BEEPER" << QVariantMap{{"BEEPER", false}, {"Beeper", "FALSE"}} << QByteArray::fromHex("400700020002 0000 4B");
    QTest::newRow("beeper text 0")
        << "BEEPER" << QVariantMap{{"BEEPER", false}, {"Beeper", "0"}} << QByteArray::fromHex("400700020002 0000 4B");
    QTest::newRow("beeper empty text")
        << "BEEPER" << QVariantMap{{"BEEPER", false}, {"Beeper", ""}} << QByteArray::fromHex("400700020002 0000 4B");
    QTest::newRow("beeper text yes")
        << "BEEPER" << QVariantMap{{"BEEPER", false}, {"Beeper", "yes"}} << QByteArray::fromHex("400700020002 0002 4D");
    // With the value key absent, no data bytes follow the header, so the checksum stays 4B.
    QTest::newRow("beeper key missing: header alone")
        << "BEEPER" << QVariantMap{{"BEEPER", false}, {"Other", true}} << QByteArray::fromHex("400700020002 4B");

    QTest::newRow("portal both")
        << "PORTAL_COM" << QVariantMap{{"PORTAL_COM", false}, {"PortalComLink", false}, {"PortalComDeactivation", true}}
        << QByteArray::fromHex("401500020002 0001 5A");
    QTest::newRow("portal both true")
        << "PORTAL_COM" << QVariantMap{{"PORTAL_COM", false}, {"PortalComLink", true}, {"PortalComDeactivation", true}}
        << QByteArray::fromHex("401500020002 0101 5B");
    // Without a link key, deactivation alone follows the header, one byte shorter, and it still
    // sums to 5A.
    QTest::newRow("portal deactivation only moves up")
        << "PORTAL_COM" << QVariantMap{{"PORTAL_COM", false}, {"PortalComDeactivation", true}} << QByteArray::fromHex("401500020002 01 5A");

    // No data bytes: 83+01+00+02+00+00 gives the checksum 86.
    QTest::newRow("net test start")
        << "NET_TEST_START" << QVariantMap{{"NET_TEST_START", false}, {"StartNetTest", true}} << QByteArray::fromHex("830100020000 86");
}

void TestMsgBeeperPortal::encode()
{
    QFETCH(QString, group);
    QFETCH(QVariantMap, request);
    QFETCH(QByteArray, frame);

    MessageTableFixture table;
    QCOMPARE(hex(table.message(group)->buildWriteFrame(request)), hex(frame));
}

// The state texts are translated when a reply is decoded.
void TestMsgBeeperPortal::netStatesFollowLanguage()
{
    MessageTableFixture table;
    QTranslator german;
    // 0100 sets only the link bit, so the link shows its connected text and the portal its
    // disconnected one, as the German catalogue renders them.
    QVERIFY(german.load(QStringLiteral(":/tst/tst_messages_de.qm")));
    QVERIFY(QCoreApplication::installTranslator(&german));
    const QVariantMap de = table.decode("NETWORK_STATES", QByteArray::fromHex("0100"));
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(de.value("NetStateLink").toString(), QStringLiteral("OK"));
    QCOMPARE(de.value("NetStateKiv").toString(), QStringLiteral("nicht erfolgreich"));

    // The same bytes decoded after removal give the source text again, so translation happens on
    // each decode and is not stored in the table.
    const QVariantMap after = table.decode("NETWORK_STATES", QByteArray::fromHex("0100"));
    QCOMPARE(after.value("NetStateLink").toString(), QStringLiteral("locLinkConnected"));
}

void TestMsgBeeperPortal::netStatesInFiveLanguages_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en_GB", "de_DE", "fr_FR", "es_ES", "it_IT"})
        QTest::newRow(language) << language;
}

// The plug-in's catalogues: "OK" for a set bit, a text of the language for a
// clear one ("unsuccessful" in English). The rows show device values as
// plain text, so the texts carry no markup.
void TestMsgBeeperPortal::netStatesInFiveLanguages()
{
    QFETCH(QString, language);

    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/translations/orvane/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&catalogue);
    MessageTableFixture table;
    const QVariantMap states = table.decode("NETWORK_STATES", QByteArray::fromHex("0501"));
    QCoreApplication::removeTranslator(&catalogue);

    for (const char *key : {"NetStateLink", "NetStateInet"})
        QCOMPARE(states.value(key).toString(), QStringLiteral("OK"));
    for (const char *key : {"NetStateTcp", "NetStateKiv"}) {
        const QString text = states.value(key).toString();
        // A text starting with "loc" would mean the source key came through untranslated.
        QVERIFY2(!text.isEmpty() && !text.startsWith("loc") && !text.contains('<') && text != "OK", qPrintable(text));
    }
    // Only English is pinned to an exact word; other languages need only differ from the key and
    // from "OK".
    if (language == QLatin1String("en_GB"))
        QCOMPARE(states.value("NetStateTcp").toString(), QStringLiteral("unsuccessful"));
}

// QTEST_GUILESS_MAIN creates the QCoreApplication that installTranslator needs, without a GUI.
QTEST_GUILESS_MAIN(TestMsgBeeperPortal)
#include "tst_msgbeeperportal.moc"
