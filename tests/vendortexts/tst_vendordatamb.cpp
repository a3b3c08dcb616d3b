/*
 * Tests the MB makers' code-to-text tables in three ways. The first builds each table alone
 * through the registry's create function and holds its maps against rules written down here. The
 * second builds a VendorDataManager from the registry's MB entries and looks codes up through it.
 * The third parses the catalogue source XML and loads the compiled .qm files from the resource
 * system. The tests share one member, m_translator: a test installs it into the application and
 * cleanup removes it after each test function and data row. Tests that run with no translator
 * installed therefore see each text as its key. Tables pick up a translator installed after
 * construction only when the manager's retranslate reloads them.
 */
#include <memory>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "languagemanager.h"
#include "vendordata.h"
#include "vendordatamanager.h"
#include "vendordatambabb.h"
#include "vendordatambchint.h"
#include "vendordatambconext.h"
#include "vendordatambgefran.h"
#include "vendordatambingeteam.h"
#include "vendordatambjema.h"
#include "vendordatambsungrow.h"
#include "vendorkeyregistry.h"

// The MB maker tables (Gefran, Ingeteam, ABB, Conext, Jema, Sungrow, Chint):
// their entries and key forms, lookups through the registry with the
// catalogues compiled into the framework, and those catalogues themselves.
class TstVendorDataMb : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and after every data row. It is not a test of
    // its own. retranslateFollowsTheLanguage also calls it directly.
    void cleanup();
    void makerKeys();
    void entryCounts_data();
    void entryCounts();
    void keysFollowTheirRule_data();
    void keysFollowTheirRule();
    void untranslatedTextIsTheKey_data();
    void untranslatedTextIsTheKey();
    void lookups_data();
    void lookups();
    void retranslateFollowsTheLanguage();
    void cataloguesAreComplete();
    void cataloguesAreCompiledIn();

private:
    // Holds the translator a test installed, so that cleanup can still remove it when a QVERIFY or
    // QCOMPARE returns from the test early.
    std::unique_ptr<QTranslator> m_translator;
};

namespace {

// The languages whose compiled catalogues cataloguesAreComplete and cataloguesAreCompiledIn load
// and check.
const QStringList languages = {"en_GB", "de_DE", "fr_FR", "es_ES", "it_IT"};
// The registry keys of the seven MB makers. mbRegistry filters by these, keysFollowTheirRule makes
// one row per key, and lookups compares the manager's key count against this list's size.
const QStringList mbMakerKeys = {"GefranMB", "IngeteamMB", "ABB-MB", "ConextMB",
                                 "JemaMB", "SungrowMB", "ChintMB"};

// Builds a path in Qt's resource system (the ":/" prefix), so the .qm file must be compiled into
// the binary. For example, "de_DE" gives ":/translations/orvane/de_DE.qm".
QString compiledCatalogue(const QString &language)
{
    return QStringLiteral(":/translations/orvane/%1.qm").arg(language);
}

// A new table of the class the registry files under key.
std::unique_ptr<VendorData> createTable(const QString &key)
{
    // Takes the first registry entry whose key matches. The raw pointer that create returns is
    // wrapped at once, so the caller owns and deletes the table.
    for (const VendorKeyRegistry::Entry &entry : VendorKeyRegistry::entries()) {
        if (entry.key == key)
            return std::unique_ptr<VendorData>(entry.create());
    }
    // An unknown key gives null. Every caller checks the result with QVERIFY before using it.
    return nullptr;
}

// The registry's filing of the MB keys alone, so that a manager is quick to
// build.
QVector<VendorKeyRegistry::Entry> mbRegistry()
{
    // Keeps the registry's order and drops every non-MB entry, so a manager built from this
    // constructs seven tables.
    QVector<VendorKeyRegistry::Entry> result;
    for (const VendorKeyRegistry::Entry &entry : VendorKeyRegistry::entries()) {
        if (mbMakerKeys.contains(entry.key))
            result.append(entry);
    }
    return result;
}

// A path in the temporary directory that these tests never write. It is passed to each
// VendorDataManager as its database file.
QString absentDatabase()
{
    return QDir::temp().filePath(QStringLiteral("tst_vendordatamb_absent.dat"));
}

// The key a table's code is to have, written down independently of the
// tables: the maker's rule applied to the code's number.
QString expectedKey(const QString &makerKey, bool error, quint32 code)
{
    // Gives at least four uppercase hexadecimal digits, zero-padded. For example, 258 gives "0102"
    // and 10752 gives "2A00". A value above 0xFFFF gets more digits, because the width is only a
    // minimum.
    const auto hex4 = [](quint32 value) {
        return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
    };
    // Gefran keys use the decimal code with an error prefix only; for example, 7 gives
    // locErrorGefranMb7.
    if (makerKey == QLatin1String("GefranMB"))
        return QStringLiteral("locErrorGefranMb%1").arg(code);
    // Ingeteam keys take four hex digits and a prefix chosen by map. For example, error 4096 gives
    // locErrorIngeteamMb1000 and state 258 gives locStateIngeteamMb0102.
    if (makerKey == QLatin1String("IngeteamMB"))
        return (error ? QStringLiteral("locErrorIngeteamMb") : QStringLiteral("locStateIngeteamMb")) + hex4(code);
    if (makerKey == QLatin1String("ABB-MB"))
        return QStringLiteral("locErrorAbbMb%1").arg(code);
    // Conext keys keep the decimal code, and the prefix depends on the map; for example, state 22
    // gives locStateConextMb22.
    if (makerKey == QLatin1String("ConextMB"))
        return (error ? QStringLiteral("locErrorConextMb%1") : QStringLiteral("locStateConextMb%1")).arg(code);
    // Sungrow keys take four hex digits; for example, state 65535 gives locErrorSungrowMbFFFF and
    // error 522 gives locErrorSungrowMb020A.
    if (makerKey == QLatin1String("SungrowMB"))
        return QStringLiteral("locErrorSungrowMb") + hex4(code); // states too
    if (makerKey == QLatin1String("ChintMB")) {
        if (!error)
            return QStringLiteral("locStateChintMb") + hex4(code);
        // The top byte is written in decimal as a word index, and the low 16 bits as four hex
        // digits, with no "Mb" in the prefix. For example, 16777217 = 0x01000001 gives
        // "locErrorChint1" plus "0001".
        return QStringLiteral("locErrorChint%1").arg(code >> 24) + hex4(code & 0xFFFF);
    }
    // Jema has no entries in either map, so this empty result is never compared against one of its
    // keys.
    return QString();
}

// value & (value - 1) clears the lowest set bit, so a zero result means exactly one bit was set.
// For example, 0x0800 & 0x07FF is 0, but 6144 = 0x1800 gives 0x1000.
bool isSingleBit(quint32 value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

// Whether code is one the maker's table is to hold, by the form of its codes.
bool codeHasTheMakersForm(const QString &makerKey, bool error, quint32 code)
{
    // Gefran codes run from 1 to 32; the 32 expected errors fill that whole range.
    if (makerKey == QLatin1String("GefranMB"))
        return code >= 1 && code <= 32;
    // Errors are the 16 single bits up to 0x8000. States may set only bits 0, 1 and 8, which gives
    // 0 to 3 and 256 to 259. Those are 8 values, matching the 8 expected states.
    if (makerKey == QLatin1String("IngeteamMB"))
        return error ? isSingleBit(code) && code <= 0x8000 : (code & ~0x0103u) == 0;
    // ABB codes fall in three runs, which admit 36 + 10 + 4 = 50 codes. Only 34 of these have
    // entries, so lookups tests codes inside the runs as gaps too.
    if (makerKey == QLatin1String("ABB-MB"))
        return (code >= 1 && code <= 36) || (code >= 1000 && code <= 1009) || (code >= 2994 && code <= 2997);
    // Conext states may only be 2, 3, 20, 21 and 22, the 5 expected states. Errors may be any code
    // up to 6627, including 0.
    if (makerKey == QLatin1String("ConextMB"))
        return error ? code <= 6627 : (code == 2 || code == 3 || (code >= 20 && code <= 22));
    if (makerKey == QLatin1String("SungrowMB"))
        return code <= 0xFFFF;
    // Chint states are the five single bits from 0x0800 to 0x8000. Errors carry a word index of 0
    // to 4 in the top byte, zeros in bits 16 to 23, and one bit in the low word. That gives 5 × 16
    // = 80, the expected error count.
    if (makerKey == QLatin1String("ChintMB")) {
        if (!error)
            return isSingleBit(code) && code >= 0x0800 && code <= 0x8000;
        return (code >> 24) <= 4 && (code & 0x00FF0000) == 0 && isSingleBit(code & 0xFFFF);
    }
    return false;
}

// The parsed contents of a Qt Linguist .ts file, plus any problems readCatalogue found in it.
struct CatalogueContents
{
    QMap<QString, QMap<QString, QString>> texts; // context -> source -> translation
    // Entries with an unfinished or empty translation, and sources repeated within a context; any
    // entry here fails cataloguesAreComplete.
    QStringList unfinished;                      // "context/source"
    QString language;
    // Set when the file cannot be opened or the XML is malformed. When opening fails, the other
    // fields stay empty.
    QString error;
};

CatalogueContents readCatalogue(const QString &path)
{
    CatalogueContents result;
    QFile file(path);
    // A file that cannot be opened yields the open error and empty contents, so callers check
    // error first.
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The root TS element carries the catalogue's language as an attribute.
        if (xml.name() == QLatin1String("TS")) {
            result.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            // readElementText reads up to the matching end element, so the text is not seen again
            // as a start element.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // In the .ts format, a type attribute such as "unfinished", "vanished" or "obsolete"
            // marks a translation that is not final. Such a translation is counted as unfinished,
            // and so is an empty one.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            // An entry is still stored after being flagged, so the context and source comparison
            // sees it as well.
            if (!type.isEmpty() || text.isEmpty())
                result.unfinished.append(context + QLatin1Char('/') + source);
            // A source already present in the same context is flagged with " (twice)", and the
            // later translation then replaces the earlier one in the map.
            if (result.texts.value(context).contains(source))
                result.unfinished.append(context + QLatin1Char('/') + source + QStringLiteral(" (twice)"));
            result.texts[context].insert(source, text);
        }
    }
    // A parse error is recorded, but the texts read before it are kept.
    if (xml.hasError())
        result.error = xml.errorString();
    return result;
}

} // namespace

// Removes the translator from the application before destroying it, so the application is never
// left holding a pointer to a deleted translator. With nothing installed, this does nothing.
void TstVendorDataMb::cleanup()
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
}

// Each class's static vendorName must equal the string this file uses as its registry key in
// mbMakerKeys.
void TstVendorDataMb::makerKeys()
{
    QCOMPARE(VendorDataMbGefran::vendorName, QStringLiteral("GefranMB"));
    QCOMPARE(VendorDataMbIngeteam::vendorName, QStringLiteral("IngeteamMB"));
    QCOMPARE(VendorDataMbAbb::vendorName, QStringLiteral("ABB-MB"));
    QCOMPARE(VendorDataMbConext::vendorName, QStringLiteral("ConextMB"));
    QCOMPARE(VendorDataMbJema::vendorName, QStringLiteral("JemaMB"));
    QCOMPARE(VendorDataMbSungrow::vendorName, QStringLiteral("SungrowMB"));
    QCOMPARE(VendorDataMbChint::vendorName, QStringLiteral("ChintMB"));
}

// The expected map sizes for each maker, with the class the registry must create for that key.
// Where a count equals the number of codes the maker's form admits, every such code has an entry.
void TstVendorDataMb::entryCounts_data()
{
    QTest::addColumn<QString>("makerKey");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("states");

    QTest::newRow("Gefran") << "GefranMB" << "VendorDataMbGefran" << 32 << 0;
    QTest::newRow("Ingeteam") << "IngeteamMB" << "VendorDataMbIngeteam" << 16 << 8;
    QTest::newRow("ABB") << "ABB-MB" << "VendorDataMbAbb" << 34 << 0;
    QTest::newRow("Conext") << "ConextMB" << "VendorDataMbConext" << 42 << 5;
    QTest::newRow("Jema") << "JemaMB" << "VendorDataMbJema" << 0 << 0;
    QTest::newRow("Sungrow") << "SungrowMB" << "VendorDataMbSungrow" << 54 << 17;
    QTest::newRow("Chint") << "ChintMB" << "VendorDataMbChint" << 80 << 5;
}

// Counts right after construction and after reloads, which must empty the
// maps before they fill them.
void TstVendorDataMb::entryCounts()
{
    QFETCH(QString, makerKey);
    QFETCH(QString, className);
    QFETCH(int, errors);
    QFETCH(int, states);

    // Builds the table straight from the registry entry, without a manager.
    std::unique_ptr<VendorData> table = createTable(makerKey);
    QVERIFY(table);
    // Confirms the registry files the key under the intended class, not merely under some
    // VendorData.
    QCOMPARE(QString::fromLatin1(table->metaObject()->className()), className);
    // A table with a parent would also be deleted by that parent. Here the unique_ptr is its only
    // owner.
    QVERIFY(!table->parent());
    // Checks the counts once after construction, then after each of two reloads through initTexts.
    for (int load = 0; load < 3; ++load) {
        QCOMPARE(table->errorTextMap().size(), errors);
        QCOMPARE(table->stateTextMap().size(), states);
        table->initTexts();
    }
}

// One row for each MB maker key.
void TstVendorDataMb::keysFollowTheirRule_data()
{
    QTest::addColumn<QString>("makerKey");
    for (const QString &key : mbMakerKeys)
        QTest::newRow(qPrintable(key)) << key;
}

// Without a catalogue every stored text is its text key, so each entry's
// code key and text key can be held against the maker's rule: this finds a
// slip in any row of the long lists.
void TstVendorDataMb::keysFollowTheirRule()
{
    QFETCH(QString, makerKey);

    // No translator is installed here, so each map value is the text key itself.
    std::unique_ptr<VendorData> table = createTable(makerKey);
    QVERIFY(table);
    QSet<QString> textKeys;
    for (const bool error : {true, false}) {
        const QMap<QString, QString> &map = error ? table->errorTextMap() : table->stateTextMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            bool ok = false;
            // QString::toUInt parses in base 10 by default, so "0x100" fails to parse and sets ok
            // to false.
            const quint32 code = it.key().toUInt(&ok);
            const QString where = makerKey + (error ? QStringLiteral(" error ") : QStringLiteral(" state ")) + it.key();
            // Converting back with QString::number rejects forms that parse but are not canonical,
            // such as "01", "+1" or " 1". The lookups also treat those as unknown codes.
            QVERIFY2(ok && QString::number(code) == it.key(), qPrintable(where + QStringLiteral(": not plain decimal")));
            QVERIFY2(codeHasTheMakersForm(makerKey, error, code), qPrintable(where + QStringLiteral(": not the maker's form")));
            // The value is compared against the key built independently by expectedKey, so a slip
            // in either the code or the text key of one row shows here.
            QCOMPARE(it.value(), expectedKey(makerKey, error, code));
            // Text keys must be unique across both maps. This matters most for Sungrow, whose
            // error and state keys share a prefix: an error and a state with the same code would
            // produce one key.
            QVERIFY2(!textKeys.contains(it.value()), qPrintable(where + QStringLiteral(": text key twice")));
            textKeys.insert(it.value());
        }
    }
}

// Rows pair a code with the key that expectedKey's rule gives for it. For example, 67141632 =
// 0x04008000 gives word 4 and "8000".
void TstVendorDataMb::untranslatedTextIsTheKey_data()
{
    QTest::addColumn<QString>("makerKey");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("textKey");

    QTest::newRow("Gefran 7") << "GefranMB" << true << "7" << "locErrorGefranMb7";
    QTest::newRow("Ingeteam error 4096") << "IngeteamMB" << true << "4096" << "locErrorIngeteamMb1000";
    QTest::newRow("Ingeteam state 258") << "IngeteamMB" << false << "258" << "locStateIngeteamMb0102";
    QTest::newRow("ABB 2994") << "ABB-MB" << true << "2994" << "locErrorAbbMb2994";
    QTest::newRow("Conext error 0") << "ConextMB" << true << "0" << "locErrorConextMb0";
    QTest::newRow("Conext state 22") << "ConextMB" << false << "22" << "locStateConextMb22";
    QTest::newRow("Sungrow 1") << "SungrowMB" << true << "1" << "locErrorSungrowMb0001";
    QTest::newRow("Sungrow 522, letter digit") << "SungrowMB" << true << "522" << "locErrorSungrowMb020A";
    QTest::newRow("Sungrow 10752, letter digit") << "SungrowMB" << true << "10752" << "locErrorSungrowMb2A00";
    QTest::newRow("Sungrow state with an error prefix") << "SungrowMB" << false << "65535" << "locErrorSungrowMbFFFF";
    QTest::newRow("Chint word 1 bit 0x0001") << "ChintMB" << true << "16777217" << "locErrorChint10001";
    QTest::newRow("Chint word 4 bit 0x8000") << "ChintMB" << true << "67141632" << "locErrorChint48000";
    QTest::newRow("Chint state 2048") << "ChintMB" << false << "2048" << "locStateChintMb0800";
}

void TstVendorDataMb::untranslatedTextIsTheKey()
{
    QFETCH(QString, makerKey);
    QFETCH(bool, error);
    QFETCH(QString, code);
    QFETCH(QString, textKey);

    // No translator is installed, because cleanup ran after the previous test, so the lookup
    // returns the text key unchanged.
    std::unique_ptr<VendorData> table = createTable(makerKey);
    QVERIFY(table);
    // The maker key is passed along with the code, and the third argument is null.
    const QString text = error ? table->errorText(code, makerKey, nullptr) : table->stateText(code, makerKey, nullptr);
    QCOMPARE(text, textKey);
}

// The kind column holds VendorDataManager's ErrorText or StateText as an int, in the form getText
// takes it.
void TstVendorDataMb::lookups_data()
{
    QTest::addColumn<QString>("makerKey");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    const int error = VendorDataManager::ErrorText;
    const int state = VendorDataManager::StateText;
    // The registry's own fallback, as the English catalogue words it.
    const auto unknownError = [](const char *code) { return QStringLiteral("Fault [%1]").arg(QLatin1String(code)); };
    const auto unknownState = [](const char *code) { return QStringLiteral("Status [%1]").arg(QLatin1String(code)); };

    // Gefran: codes 1 to 23 show the code plus 99; no state texts.
    QTest::newRow("Gefran 1") << "GefranMB" << error << "1" << "Error: 100";
    // 23 + 99 = 122, the last number in the run.
    QTest::newRow("Gefran 23") << "GefranMB" << error << "23" << "Error: 122";
    // From code 24 on, the Gefran texts are words instead of numbers.
    QTest::newRow("Gefran 24") << "GefranMB" << error << "24" << "Auto Test Failed";
    QTest::newRow("Gefran 32") << "GefranMB" << error << "32" << "Module Hot";
    QTest::newRow("Gefran 0") << "GefranMB" << error << "0" << unknownError("0");
    QTest::newRow("Gefran 33") << "GefranMB" << error << "33" << unknownError("33");
    // Lookups match the exact decimal string, so a leading zero misses the entry for 1.
    QTest::newRow("Gefran 01") << "GefranMB" << error << "01" << unknownError("01");
    QTest::newRow("Gefran state 1") << "GefranMB" << state << "1" << unknownState("1");
    QTest::newRow("Gefran state 32") << "GefranMB" << state << "32" << unknownState("32");

    // Ingeteam: single-bit errors; states 0-3 and 256-259; maps separate.
    QTest::newRow("Ingeteam error 1") << "IngeteamMB" << error << "1" << "ALARMA_FRED";
    QTest::newRow("Ingeteam state 1") << "IngeteamMB" << state << "1" << "Run, Initial Magnetization State";
    QTest::newRow("Ingeteam error 256") << "IngeteamMB" << error << "256" << "ALARMA_PROT_AC";
    QTest::newRow("Ingeteam state 256") << "IngeteamMB" << state << "256" << "Stop, Initial State";
    QTest::newRow("Ingeteam state 0") << "IngeteamMB" << state << "0" << "Run, Initial State";
    QTest::newRow("Ingeteam state 259") << "IngeteamMB" << state << "259" << "Stop, State Error";
    // A trailing blank in a text is kept, not trimmed.
    QTest::newRow("Ingeteam 4096 keeps its blank") << "IngeteamMB" << error << "4096" << "ALARMA_PARO_MANUAL ";
    QTest::newRow("Ingeteam 32768") << "IngeteamMB" << error << "32768" << "ALARMA_VPV_MED_MIN";
    // Only single bits have error entries; 3 sets bits 0 and 1, so it falls back.
    QTest::newRow("Ingeteam two bits") << "IngeteamMB" << error << "3" << unknownError("3");
    QTest::newRow("Ingeteam all bits") << "IngeteamMB" << error << "65535" << unknownError("65535");
    QTest::newRow("Ingeteam error 0") << "IngeteamMB" << error << "0" << unknownError("0");
    QTest::newRow("Ingeteam error 65536") << "IngeteamMB" << error << "65536" << unknownError("65536");
    QTest::newRow("Ingeteam state 4") << "IngeteamMB" << state << "4" << unknownState("4");
    QTest::newRow("Ingeteam state 255") << "IngeteamMB" << state << "255" << unknownState("255");
    QTest::newRow("Ingeteam state 260") << "IngeteamMB" << state << "260" << unknownState("260");
    // "0100" matches the hex suffix of 256's text key, but codes are looked up as decimal strings,
    // so it is unknown.
    QTest::newRow("Ingeteam leading zero") << "IngeteamMB" << error << "0256" << unknownError("0256");
    QTest::newRow("Ingeteam hexadecimal") << "IngeteamMB" << error << "0x100" << unknownError("0x100");
    QTest::newRow("Ingeteam key suffix") << "IngeteamMB" << error << "0100" << unknownError("0100");

    // ABB: four runs of error codes; no state texts.
    QTest::newRow("ABB 1") << "ABB-MB" << error << "1" << "Overcurrent";
    QTest::newRow("ABB 26") << "ABB-MB" << error << "26" << "INV Overtemp. Fault";
    QTest::newRow("ABB 1002") << "ABB-MB" << error << "1002" << "INV overtemp.";
    QTest::newRow("ABB 1009") << "ABB-MB" << error << "1009" << "CB therm. Fail";
    QTest::newRow("ABB 2997") << "ABB-MB" << error << "2997" << "PBPARAM mismatch";
    // These gaps include codes inside the three runs (3, 15, 19, 20, 30, 35) as well as codes on
    // either side of them.
    for (const char *gap : {"0", "3", "15", "19", "20", "30", "35", "37", "999", "1010", "2993", "2998"})
        QTest::addRow("ABB gap %s", gap) << "ABB-MB" << error << gap << unknownError(gap);
    QTest::newRow("ABB state 1") << "ABB-MB" << state << "1" << unknownState("1");

    // Conext: code 0 is an entry; error and state codes never meet.
    QTest::newRow("Conext error 0") << "ConextMB" << error << "0" << "No Alarm";
    QTest::newRow("Conext 2402") << "ConextMB" << error << "2402" << "AC Freq High";
    QTest::newRow("Conext 2401") << "ConextMB" << error << "2401" << "AC Freq Low";
    // 2401, 2402 and 2404 have entries, but 2405 does not.
    QTest::newRow("Conext 2405") << "ConextMB" << error << "2405" << unknownError("2405");
    QTest::newRow("Conext 2404") << "ConextMB" << error << "2404" << "Slow under Frequency Range";
    QTest::newRow("Conext 6627") << "ConextMB" << error << "6627" << "PV OC Volatge Low";
    QTest::newRow("Conext state 2") << "ConextMB" << state << "2" << "Reconnecting";
    // Code 2 is a state, but the error map has no entry for it.
    QTest::newRow("Conext error 2") << "ConextMB" << error << "2" << unknownError("2");
    QTest::newRow("Conext error 10") << "ConextMB" << error << "10" << "AC Switch Response";
    QTest::newRow("Conext state 10") << "ConextMB" << state << "10" << unknownState("10");
    QTest::newRow("Conext state 22") << "ConextMB" << state << "22" << "Alarm";
    QTest::newRow("Conext state 0") << "ConextMB" << state << "0" << unknownState("0");

    // Jema: no texts at all.
    QTest::newRow("Jema error 0") << "JemaMB" << error << "0" << unknownError("0");
    QTest::newRow("Jema error 1") << "JemaMB" << error << "1" << unknownError("1");
    QTest::newRow("Jema state 3") << "JemaMB" << state << "3" << unknownState("3");

    // Sungrow: values of the two maps interleave but never meet.
    QTest::newRow("Sungrow error 16403") << "SungrowMB" << error << "16403" << unknownError("16403");
    QTest::newRow("Sungrow state 16403") << "SungrowMB" << state << "16403" << "Sleeping";
    QTest::newRow("Sungrow state 0") << "SungrowMB" << state << "0" << "Run";
    QTest::newRow("Sungrow error 0") << "SungrowMB" << error << "0" << unknownError("0");
    QTest::newRow("Sungrow state 65535") << "SungrowMB" << state << "65535" << "Undefined";
    QTest::newRow("Sungrow error 65535") << "SungrowMB" << error << "65535" << unknownError("65535");
    QTest::newRow("Sungrow state 5632") << "SungrowMB" << state << "5632" << "Start-up";
    QTest::newRow("Sungrow error 5632") << "SungrowMB" << error << "5632" << unknownError("5632");
    QTest::newRow("Sungrow error 5888") << "SungrowMB" << error << "5888" << "Insulation resistance low";
    QTest::newRow("Sungrow state 5888") << "SungrowMB" << state << "5888" << unknownState("5888");
    QTest::newRow("Sungrow bits 1+2") << "SungrowMB" << error << "3" << unknownError("3");
    QTest::newRow("Sungrow bits 2+4") << "SungrowMB" << error << "6" << unknownError("6");
    QTest::newRow("Sungrow 513, own row") << "SungrowMB" << error << "513" << "Hw Error: DC voltage AD sampling channel fault";
    QTest::newRow("Sungrow 522") << "SungrowMB" << error << "522" << "Hw Error: leakage current AD sampling channel fault";
    QTest::newRow("Sungrow 2051") << "SungrowMB" << error << "2051" << "IGBT fault, Current sampling circuit overcurrent protection";
    QTest::newRow("Sungrow 10752") << "SungrowMB" << error << "10752" << "Battery overcurrent";
    // Different codes may carry the same text.
    QTest::newRow("Sungrow 16406") << "SungrowMB" << error << "16406" << "Fan fault";
    QTest::newRow("Sungrow 16408") << "SungrowMB" << error << "16408" << "Fan fault";
    QTest::newRow("Sungrow 12288") << "SungrowMB" << error << "12288" << "Battery undervoltage";
    QTest::newRow("Sungrow 13056") << "SungrowMB" << error << "13056" << "Battery under-voltage";
    QTest::newRow("Sungrow 64, trailing blank") << "SungrowMB" << error << "64" << "AC frequency abnormal; ";
    QTest::newRow("Sungrow 1024") << "SungrowMB" << error << "1024" << "Ground fault;";
    QTest::newRow("Sungrow 21760") << "SungrowMB" << error << "21760" << "Stop due to fault";
    QTest::newRow("Sungrow leading zero") << "SungrowMB" << error << "064" << unknownError("064");
    QTest::newRow("Sungrow hexadecimal") << "SungrowMB" << error << "0x40" << unknownError("0x40");

    // Chint: word index in the top byte and one bit; states are single bits.
    QTest::newRow("Chint word 0 bit 0x0001") << "ChintMB" << error << "1" << "Fault0130";
    QTest::newRow("Chint word 0 bit 0x2000") << "ChintMB" << error << "8192" << "Fault0140";
    QTest::newRow("Chint word 1 bit 0x0001") << "ChintMB" << error << "16777217" << "Warn0010";
    QTest::newRow("Chint word 1 bit 0x0004") << "ChintMB" << error << "16777220" << "CommErr";
    QTest::newRow("Chint word 2 bit 0x0080") << "ChintMB" << error << "33554560" << "GridV.OutLim";
    // Two different codes in different words may carry the same text.
    QTest::newRow("Chint word 3 bit 0x0200") << "ChintMB" << error << "50332160" << "GridV.OutLim";
    QTest::newRow("Chint word 3 bit 0x0400") << "ChintMB" << error << "50332672" << "Protect0270";
    QTest::newRow("Chint word 4 bit 0x8000") << "ChintMB" << error << "67141632" << "EmergencyStp";
    // Error 2048 and state 2048 come from separate maps and give different texts.
    QTest::newRow("Chint error 2048") << "ChintMB" << error << "2048" << "Fault0020";
    QTest::newRow("Chint state 2048") << "ChintMB" << state << "2048" << "Derate";
    QTest::newRow("Chint state 32768") << "ChintMB" << state << "32768" << "Fault";
    QTest::newRow("Chint state below 0x0800") << "ChintMB" << state << "1" << unknownState("1");
    QTest::newRow("Chint state two bits") << "ChintMB" << state << "6144" << unknownState("6144");
    QTest::newRow("Chint error two bits") << "ChintMB" << error << "3" << unknownError("3");
    QTest::newRow("Chint word 1, two bits") << "ChintMB" << error << "16777219" << unknownError("16777219");
    // 16777216 = 0x01000000 names word 1 but sets no bit in the low word.
    QTest::newRow("Chint word 1 without a bit") << "ChintMB" << error << "16777216" << unknownError("16777216");
    // 83886081 = 0x05000001 has word index 5, beyond the highest word, 4.
    QTest::newRow("Chint word 5") << "ChintMB" << error << "83886081" << unknownError("83886081");
    // 65536 = 0x00010000 sets a bit in bits 16 to 23, which must be zero.
    QTest::newRow("Chint bit 16") << "ChintMB" << error << "65536" << unknownError("65536");
    QTest::newRow("Chint word 1 with bit 16") << "ChintMB" << error << "16842753" << unknownError("16842753");
    QTest::newRow("Chint error 0") << "ChintMB" << error << "0" << unknownError("0");
    QTest::newRow("Chint hexadecimal") << "ChintMB" << error << "0x01000001" << unknownError("0x01000001");
    QTest::newRow("Chint leading zero") << "ChintMB" << error << "016777217" << unknownError("016777217");
    // A leading blank is not trimmed before the lookup.
    QTest::newRow("Chint leading blank") << "ChintMB" << error << " 1" << unknownError(" 1");
}

void TstVendorDataMb::lookups()
{
    QFETCH(QString, makerKey);
    QFETCH(int, kind);
    QFETCH(QString, code);
    QFETCH(QString, expected);

    // The English catalogue is installed before the manager is built, so the tables load English
    // texts. cleanup removes it again after each row.
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(compiledCatalogue(QStringLiteral("en_GB"))));
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));

    // With only the MB registry entries, the manager builds seven tables. The size check confirms
    // that none were dropped.
    VendorDataManager manager(absentDatabase(), mbRegistry());
    QCOMPARE(manager.vendorKeys().size(), mbMakerKeys.size());
    QCOMPARE(manager.getText(kind, makerKey, code), expected);
}

// The tables take a language change only when the registry reloads them.
void TstVendorDataMb::retranslateFollowsTheLanguage()
{
    // No translator is installed at this point, so the tables load their keys as texts.
    VendorDataManager manager(absentDatabase(), mbRegistry());
    const auto texts = [&manager] {
        return QStringList{
            manager.getText(VendorDataManager::ErrorText, QStringLiteral("ConextMB"), QStringLiteral("2402")),
            manager.getText(VendorDataManager::StateText, QStringLiteral("IngeteamMB"), QStringLiteral("258")),
            manager.getText(VendorDataManager::StateText, QStringLiteral("SungrowMB"), QStringLiteral("16403")),
            manager.getText(VendorDataManager::ErrorText, QStringLiteral("ChintMB"), QStringLiteral("16777217")),
        };
    };
    // The keys follow expectedKey's rules: 258 = 0x0102, 16403 = 0x4013 and 16777217 = 0x01000001.
    const QStringList keys = {"locErrorConextMb2402", "locStateIngeteamMb0102", "locErrorSungrowMb4013",
                              "locErrorChint10001"};
    const QStringList english = {"AC Freq High", "Stop, State Grid Connected", "Sleeping", "Warn0010"};
    QCOMPARE(texts(), keys);

    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(compiledCatalogue(QStringLiteral("fr_FR"))));
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
    // Installing a translator alone leaves the loaded texts unchanged.
    QCOMPARE(texts(), keys);
    manager.retranslate();
    // Every language carries these makers' English texts.
    QCOMPARE(texts(), english);
    // A second reload gives the same texts, so reloading repeats cleanly.
    manager.retranslate();
    QCOMPARE(texts(), english);
    // After two reloads, the map sizes are still those from entryCounts.
    QCOMPARE(manager.vendorData(QStringLiteral("ChintMB"))->errorTextMap().size(), 80);
    QVERIFY(manager.vendorData(QStringLiteral("JemaMB"))->errorTextMap().isEmpty());

    // Removes and resets the French translator. The framework's cleanup after this test then finds
    // nothing left to remove.
    cleanup();
    manager.retranslate();
    // Reloading with no translator installed brings the keys back.
    QCOMPARE(texts(), keys);
}

// The one catalogue source is finished and holds exactly the keys the
// tables use, and every language's catalogue carries its English texts.
void TstVendorDataMb::cataloguesAreComplete()
{
    // The tables' own keys: without a catalogue each text is its key.
    QMap<QString, QSet<QString>> tableKeys; // context -> text keys
    for (const QString &makerKey : mbMakerKeys) {
        std::unique_ptr<VendorData> table = createTable(makerKey);
        QVERIFY(table);
        // The class name serves as the translation context, so keys are grouped by class.
        QSet<QString> &keys = tableKeys[QString::fromLatin1(table->metaObject()->className())];
        for (const QString &key : table->errorTextMap())
            keys.insert(key);
        for (const QString &key : table->stateTextMap())
            keys.insert(key);
    }
    // tableKeys[...] above created an empty set for Jema. Without this removal, its context would
    // appear in the table keys but not in the catalogue.
    tableKeys.remove(QStringLiteral("VendorDataMbJema")); // it has no text keys

    // VENDORTEXTS_TS_DIR comes from the build, and the file is read from the source tree, not from
    // resources.
    const CatalogueContents catalogue = readCatalogue(QStringLiteral(VENDORTEXTS_TS_DIR "/vendortexts_b.ts"));
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
    QVERIFY2(catalogue.unfinished.isEmpty(), qPrintable(catalogue.unfinished.join(QStringLiteral(", "))));
    // QMap keeps its keys sorted, so the two key lists compare in the same order.
    QCOMPARE(catalogue.texts.keys(), tableKeys.keys());
    for (auto it = catalogue.texts.cbegin(); it != catalogue.texts.cend(); ++it) {
        const QStringList sources = it.value().keys();
        // Comparing as sets catches both a stray catalogue source and a table key that is missing
        // from the catalogue.
        QCOMPARE(QSet<QString>(sources.cbegin(), sources.cend()), tableKeys.value(it.key()));
    }

    // One source serves every language: each compiled catalogue carries its
    // English texts unchanged.
    for (const QString &language : languages) {
        QTranslator translator;
        QVERIFY(translator.load(compiledCatalogue(language)));
        for (auto context = catalogue.texts.cbegin(); context != catalogue.texts.cend(); ++context) {
            // The contexts and keys are class names and generated key strings, so they convert to
            // Latin-1 for QTranslator::translate.
            const QByteArray contextName = context.key().toLatin1();
            for (auto text = context.value().cbegin(); text != context.value().cend(); ++text)
                QCOMPARE(translator.translate(contextName.constData(), text.key().toLatin1().constData()), text.value());
        }
    }
}

// The tables' texts are compiled into the plug-in's catalogue of each
// language, which the language manager files under the language's key.
void TstVendorDataMb::cataloguesAreCompiledIn()
{
    for (const QString &language : languages) {
        // Each language's compiled catalogue must exist in the resource system under
        // compiledCatalogue's path.
        const QString path = compiledCatalogue(language);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // For example, ":/translations/orvane/de_DE.qm" must give "de_DE.QM".
        QCOMPARE(LanguageManager::languageKey(path), language + QStringLiteral(".QM"));
        QTranslator translator;
        QVERIFY(translator.load(path));
        QCOMPARE(translator.translate("VendorDataMbChint", "locStateChintMb0800"), QStringLiteral("Derate"));
        // The trailing blank survives compilation into the .qm file.
        QCOMPARE(translator.translate("VendorDataMbIngeteam", "locErrorIngeteamMb1000"), QStringLiteral("ALARMA_PARO_MANUAL "));
        // A key the catalogue lacks makes QTranslator::translate return an empty string; Jema has
        // no entries in the catalogue.
        QCOMPARE(translator.translate("VendorDataMbJema", "locErrorJemaMb1"), QString());
    }
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, which installTranslator needs. The .moc include
// is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstVendorDataMb)
#include "tst_vendordatamb.moc"
