/*
 * Qt Test cases for decoding the inverter values, inverter states and inverter common-data groups.
 * Each case feeds a raw payload through a MessageTableFixture and compares the result map with an
 * expected map using MessageFrames::diff. initTestCase installs a German test catalogue and builds
 * one VendorDataManager registry, which every fixture shares until cleanupTestCase. The namespace
 * helpers build the fixed-width payload slots. readOnly checks that these groups write no payload,
 * and catalogueTexts decodes under each of five plug-in catalogues in turn.
 */
#include <QtTest>

#include <QTemporaryDir>
#include <QTranslator>

#include "messageframes.h"
#include "messagetablefixture.h"
#include "resultmap.h"
#include "vendordata.h"
#include "vendordatamanager.h"

namespace {

// Text expected wherever an inverter slot is absent or has no state; catalogueTexts expects it
// unchanged in every language.
const QString None = QStringLiteral("---");
// German not-connected text. The rows of decode expect it because initTestCase installs the German
// test catalogue.
const QString NotConnected = QStringLiteral("Wechselrichter nicht verbunden");
// Exactly as long as the 33-byte key field in stateBlock, so a block built from it has no zero
// after the key.
const QByteArray LongMakerKey(33, 'K');

// A maker whose state 2 is "feeding in".
class TstMessagesMaker : public VendorData
{
public:
    // The qualified call fills the texts during construction, so a freshly created maker already
    // answers for code 2.
    TstMessagesMaker() { TstMessagesMaker::initTexts(); }
    void initTexts() override
    {
        // Cleared first so that a repeated call leaves code 2 as the only entry.
        stateTexts.clear();
        // Under the German test catalogue this becomes "Einspeisen", as the state rows expect for
        // KACO code 2.
        stateTexts.insert(QStringLiteral("2"), QCoreApplication::translate("TstMessagesMaker", "locTstStateFeeding"));
    }
};

// Factory handed to the registry for both maker keys; each call returns a new maker.
VendorData *createMaker()
{
    return new TstMessagesMaker;
}

// Builds one 9-byte inverter slot: a presence byte, then ac and energy, each least significant
// byte first. For example, 500 becomes F4 01 00 00. Three slots make the 27-byte INV_VALUES
// payload.
QByteArray valueBlock(char presence, quint32 ac, quint32 energy)
{
    QByteArray b(1, presence);
    for (quint32 v : {ac, energy}) {
        for (int k = 0; k < 4; ++k)
            b.append(char(v >> (8 * k)));
    }
    return b;
}

QByteArray absentValues()
{
    // Presence 0 with non-zero numbers behind it. The rows expect "---", so an absent slot's
    // numbers are not read.
    return valueBlock(0, 0x12345678, 0x9ABCDEF0);
}

QByteArray stateBlock(const QByteArray &makerKey, quint32 code)
{
    // Builds one 38-byte state slot: 0x7E, the maker key cut or zero-padded to 33 bytes, and the
    // code least significant byte first. Three slots make the 114-byte INV_STATES payload.
    QByteArray b(1, '\x7E');
    b.append(makerKey.leftJustified(33, '\0', true));
    for (int k = 0; k < 4; ++k)
        b.append(char(code >> (8 * k)));
    return b;
}

QByteArray commonPayload(const QByteArray &serial, const QByteArray &type, const QByteArray &address)
{
    // Serial and type take 32 bytes each and the address 18, each cut or zero-padded, giving the
    // 82-byte common payload.
    return serial.leftJustified(32, '\0', true) + type.leftJustified(32, '\0', true)
        + address.leftJustified(18, '\0', true);
}

} // namespace

class TestMsgInvValues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void decode_data();
    void decode();
    void readOnly();
    void catalogueTexts_data();
    void catalogueTexts();

private:
    // Installed for the whole run so that decoded texts come out in German.
    QTranslator german;
    // Holds the registry's data file path; the directory is removed when the test object is
    // destroyed.
    QTemporaryDir dir;
    // Handed to each fixture as a plain pointer, so it must outlive every fixture; it is reset in
    // cleanupTestCase.
    std::unique_ptr<VendorDataManager> registry;
};

void TestMsgInvValues::initTestCase()
{
    QVERIFY(german.load(QStringLiteral(":/tst/tst_messages_de.qm")));
    QCoreApplication::installTranslator(&german);
    QVERIFY(dir.isValid());
    // Both keys map to the same factory, so "KACO" and the 33-character key give the same state
    // texts.
    registry = std::make_unique<VendorDataManager>(dir.filePath(QStringLiteral("none.dat")),
                                                   QVector<VendorKeyRegistry::Entry>{
                                                       {QStringLiteral("KACO"), &createMaker},
                                                       {QString::fromLatin1(LongMakerKey), &createMaker},
                                                   });
}

void TestMsgInvValues::cleanupTestCase()
{
    registry.reset();
    QCoreApplication::removeTranslator(&german);
}

void TestMsgInvValues::decode_data()
{
    // The expected map includes the group's own flag: true when decoded, false when the payload is
    // too short.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QVariantMap>("expected");

    const QVariantList threeNone{None, None, None};
    QTest::newRow("values, no inverter")
        << "INV_VALUES" << absentValues() + absentValues() + absentValues()
        << QVariantMap{{"INV_VALUES", true}, {"InverterAc", threeNone}, {"InverterEnergy", threeNone},
                       {"TotalAc", None}, {"TotalEnergy", None}};
    // Presence 0x80 counts as present, and the lists follow payload order. Totals: 500 + 0 +
    // 4000000000 = 4000000500, still below 2^32, and 1200 + 7 + 300 = 1507.
    QTest::newRow("values, three inverters, inverter 1 listed first")
        << "INV_VALUES" << valueBlock(1, 500, 1200) + valueBlock(char(0x80), 0, 7) + valueBlock(2, 4000000000u, 300)
        << QVariantMap{{"INV_VALUES", true}, {"InverterAc", QVariantList{500u, 0u, 4000000000u}},
                       {"InverterEnergy", QVariantList{1200u, 7u, 300u}}, {"TotalAc", 4000000500u}, {"TotalEnergy", 1507u}};
    // Only inverter 1 is present and its AC is 0xFFFFFFFF. Its entry shows the not-connected text,
    // while TotalAc is 0 and TotalEnergy is the 1200 that was read.
    QTest::newRow("values, power not connected, weight 3")
        << "INV_VALUES" << valueBlock(1, 0xFFFFFFFF, 1200) + absentValues() + absentValues()
        << QVariantMap{{"INV_VALUES", true}, {"InverterAc", QVariantList{NotConnected, None, None}},
                       {"InverterEnergy", QVariantList{1200u, None, None}}, {"TotalAc", 0u}, {"TotalEnergy", 1200u}};
    // With both values 0xFFFFFFFF, the totals show the not-connected text instead of a number.
    QTest::newRow("values, nothing connected")
        << "INV_VALUES" << valueBlock(1, 0xFFFFFFFF, 0xFFFFFFFF) + absentValues() + absentValues()
        << QVariantMap{{"INV_VALUES", true}, {"InverterAc", QVariantList{NotConnected, None, None}},
                       {"InverterEnergy", QVariantList{NotConnected, None, None}}, {"TotalAc", NotConnected},
                       {"TotalEnergy", NotConnected}};
    // Inverter 1 has a valid AC of 500, yet TotalAc is the not-connected text here.
    QTest::newRow("values, weight -1 hides a number")
        << "INV_VALUES" << valueBlock(1, 500, 0xFFFFFFFF) + valueBlock(1, 0xFFFFFFFF, 0xFFFFFFFF) + absentValues()
        << QVariantMap{{"INV_VALUES", true}, {"InverterAc", QVariantList{500u, NotConnected, None}},
                       {"InverterEnergy", QVariantList{NotConnected, NotConnected, None}}, {"TotalAc", NotConnected},
                       {"TotalEnergy", NotConnected}};
    // Totals are kept modulo 2^32: 0xFFFFFFF0 + 0x20 = 0x100000010 leaves 0x10, and 0xFFFFFFFE + 3
    // = 0x100000001 leaves 1.
    QTest::newRow("values, sums wrap")
        << "INV_VALUES" << valueBlock(1, 0xFFFFFFF0, 0xFFFFFFFE) + valueBlock(1, 0x20, 0x3) + absentValues()
        << QVariantMap{{"INV_VALUES", true}, {"InverterAc", QVariantList{0xFFFFFFF0u, 0x20u, None}},
                       {"InverterEnergy", QVariantList{0xFFFFFFFEu, 3u, None}}, {"TotalAc", 0x10u}, {"TotalEnergy", 1u}};

    // A registered maker's code 2 takes the maker's text and code 0 gives "---". An unregistered
    // maker gives the unknown-state text with the code in brackets.
    QTest::newRow("states, maker text through the registry, inverter 1 first")
        << "INV_STATES" << stateBlock("KACO", 2) + stateBlock("KACO", 0) + stateBlock("NOBODY", 7)
        << QVariantMap{{"INV_STATES", true},
                       {"InverterStatus", QVariantList{"Einspeisen", None, "Unbekannter Status [7]"}}};
    // Code 0 reads as no inverter whatever the key. 0xFFFFFFFF from an unregistered maker reads as
    // "---" rather than the unknown-state text.
    QTest::newRow("states, code 0 is no inverter, FFFFFFFF no state")
        << "INV_STATES" << stateBlock("KACO", 0) + stateBlock("NOBODY", 0xFFFFFFFF) + stateBlock("", 0)
        << QVariantMap{{"INV_STATES", true}, {"InverterStatus", QVariantList{None, "---", None}}};
    // A key that fills all 33 bytes with no zero still finds its registry entry. Its code 3 has no
    // text, so the unknown-state text follows.
    QTest::newRow("states, maker key ends at its field")
        << "INV_STATES" << stateBlock(LongMakerKey, 2) + stateBlock(LongMakerKey, 3) + stateBlock("KACO\0KACO2", 2)
        << QVariantMap{{"INV_STATES", true},
                       {"InverterStatus", QVariantList{"Einspeisen", "Unbekannter Status [3]", "Einspeisen"}}};
    // The code is printed unsigned: 0xFFFFFFFE becomes 4294967294.
    QTest::newRow("states, large code as unsigned decimal")
        << "INV_STATES" << stateBlock("NOBODY", 0xFFFFFFFE) + stateBlock("", 0) + stateBlock("", 0)
        << QVariantMap{{"INV_STATES", true}, {"InverterStatus", QVariantList{"Unbekannter Status [4294967294]", None, None}}};

    QTest::newRow("common 1")
        << "INV_COMMON_1" << commonPayload("SN-0042", "Powador 5000", "RS485 #3")
        << QVariantMap{{"INV_COMMON_1", true}, {"Inv1Serial", "SN-0042"}, {"Inv1Something", "Powador 5000"},
                       {"Inv1Addr", "RS485 #3"}};
    QTest::newRow("common, texts fill their fields")
        << "INVERTER_COMMON_3" << QByteArray(32, 'S') + QByteArray(32, 'T') + QByteArray(18, 'A')
        << QVariantMap{{"INVERTER_COMMON_3", true}, {"Inverter3Serial", QString(32, 'S')},
                       {"Inverter3Something", QString(32, 'T')}, {"Inverter3Addr", QString(18, 'A')}};
    // All-zero fields decode to empty texts, not to "---".
    QTest::newRow("common, empty texts")
        << "INV_COMMON_2" << QByteArray(82, '\0')
        << QVariantMap{{"INV_COMMON_2", true}, {"Inv2Serial", ""}, {"Inv2Something", ""}, {"Inv2Addr", ""}};

    // Each cut-short payload is one byte under its full size (27, 114 and 82 bytes) and yields
    // only the group flag, false.
    QTest::newRow("values cut short") << "INV_VALUES" << QByteArray(26, '\x01') << QVariantMap{{"INV_VALUES", false}};
    QTest::newRow("states cut short") << "INV_STATES" << QByteArray(113, '\x01') << QVariantMap{{"INV_STATES", false}};
    QTest::newRow("common cut short") << "INV_COMMON_1" << QByteArray(81, 'x') << QVariantMap{{"INV_COMMON_1", false}};
}

void TestMsgInvValues::decode()
{
    QFETCH(QString, group);
    QFETCH(QByteArray, payload);
    QFETCH(QVariantMap, expected);

    // A new fixture per row, sharing the registry. diff is empty on a match; otherwise its text
    // becomes the failure message.
    MessageTableFixture table(registry.get());
    const QString d = MessageFrames::diff(table.decode(group, payload), expected);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

// None of these groups writes a payload; a read-only group's write frame
// is the header alone.
void TestMsgInvValues::readOnly()
{
    MessageTableFixture table(registry.get());
    // The request values play no part: the expected frame holds no payload bytes.
    QCOMPARE(MessageFrames::hex(table.message("INV_VALUES")->buildWriteFrame({{"INV_VALUES", false}, {"InverterAc", 1}})),
             MessageFrames::hex(QByteArray::fromHex("200100020000 23")));
    QCOMPARE(table.message("INV_STATES")->encode({{"INV_STATES", false}, {"InverterStatus", "x"}}), QByteArray());
    // Without a registry every maker gets the registry's own fallback.
    MessageTableFixture bare;
    // 38 + 76 = 114 bytes make three state slots. Even KACO with code 2 gets the unknown-state
    // text, because this fixture has no registry.
    const QVariantMap result = bare.decode("INV_STATES", stateBlock("KACO", 2) + QByteArray(76, '\0'));
    QCOMPARE(ResultMap::values(result, "InverterStatus").first().toString(), QStringLiteral("Unbekannter Status [2]"));
}

void TestMsgInvValues::catalogueTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("notConnected");
    QTest::newRow("en_GB") << "en_GB" << "Inverter not connected";
    QTest::newRow("de_DE") << "de_DE" << "Wechselrichter nicht verbunden";
    QTest::newRow("fr_FR") << "fr_FR" << QStringLiteral("onduleur Non connect\u00e9");
    QTest::newRow("es_ES") << "es_ES" << QStringLiteral("el convertidor sin conexi\u00f3n");
    QTest::newRow("it_IT") << "it_IT" << "invertitore ondulare non connesso";
}

// The plug-in's own catalogues: the not-connected text and the none texts
// in each of the five languages.
void TestMsgInvValues::catalogueTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, notConnected);

    // The most recently installed translator is searched first, so this catalogue takes precedence
    // over the German test catalogue while installed.
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/translations/orvane/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&catalogue);
    MessageTableFixture table(registry.get());
    // Inverter 1 has both values not connected, so TotalAc and its AC entry show the catalogue's
    // text.
    const QVariantMap values = table.decode("INV_VALUES", valueBlock(1, 0xFFFFFFFF, 0xFFFFFFFF) + absentValues() + absentValues());
    // 114 zero bytes are three state slots with code 0, each reading "---".
    const QVariantMap states = table.decode("INV_STATES", QByteArray(114, '\0'));
    // Removed before the comparisons, since a failing QCOMPARE returns from the function and would
    // skip a later removal.
    QCoreApplication::removeTranslator(&catalogue);

    QCOMPARE(values.value("TotalAc").toString(), notConnected);
    QCOMPARE(ResultMap::values(values, "InverterAc"), (QVariantList{notConnected, None, None}));
    QCOMPARE(ResultMap::values(states, "InverterStatus"), (QVariantList{None, None, None}));
}

QTEST_GUILESS_MAIN(TestMsgInvValues)
#include "tst_msginvvalues.moc"
