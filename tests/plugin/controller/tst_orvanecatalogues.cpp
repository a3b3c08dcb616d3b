/*
 * Reads each language's Qt Linguist source into a map keyed "context|source" and checks the set
 * against itself and across languages. initTestCase must run first: it loads all five sources into
 * a shared map, and each later slot only reads that map. Key sets are compared against en_GB. Each
 * message is checked to be finished and to keep its %N placeholders, and markup is allowed only
 * where mayHoldMarkup accepts it. The last slot loads each compiled .qm from the resources and
 * looks up one message per language.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "languagemanager.h"

// Checks the plug-in's Qt Linguist sources and the catalogues compiled from
// them: one key set in all five languages, nothing left unfinished, format
// placeholders kept, markup only where the framework renders it.

namespace {

// Every slot goes over this list in this order; en_GB also serves as the reference key set in
// sameKeysInEveryLanguage.
const QStringList languages = {
    QStringLiteral("en_GB"), QStringLiteral("de_DE"), QStringLiteral("fr_FR"),
    QStringLiteral("es_ES"), QStringLiteral("it_IT"),
};

struct Message
{
    QString translation;
    QString type; // the translation's "type" attribute, empty when finished
};

// (context, source) -> message, as "context|source".
using Catalogue = QMap<QString, Message>;

// Context and source are remembered from the latest <name> and <source> elements, so each
// <translation> is keyed by the pair read just before it. Every problem goes to *error, and a
// later problem overwrites an earlier one. If the file cannot be opened, the result is an empty
// catalogue.
Catalogue readCatalogue(const QString &language, QString *error)
{
    Catalogue catalogue;
    // ORVANE_TS_DIR must expand to a string literal, since it is joined to "/" at compile time.
    QFile file(QStringLiteral(ORVANE_TS_DIR "/") + language + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The type attribute is read before readElementText, because after that call the
            // reader has moved past the start element.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString key = context + QLatin1Char('|') + source;
            // A duplicate is reported, but the later translation still replaces the earlier one.
            if (catalogue.contains(key))
                *error = QStringLiteral("duplicate message ") + key;
            catalogue.insert(key, {xml.readElementText(), type});
        }
    }
    // A parse error replaces any duplicate report.
    if (xml.hasError())
        *error = xml.errorString();
    return catalogue;
}

// The list is sorted so that a translation may reorder placeholders but not drop or repeat one.
// "%2 of %1" and "%1 of %2" both give [%1, %2]. "%1 %1" gives [%1, %1] and differs from [%1]. The
// match is greedy, so "%10" counts as one token.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression argument(QStringLiteral("%\\d+"));
    QStringList found;
    auto it = argument.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured());
    found.sort();
    return found;
}

// Texts shown by labels that render markup: the section headings and the
// notice about an older firmware. Everything else is shown as plain text
// (buttons, table heads, the inverter headers, read-only values) or is a
// description, so markup there would show as it stands.
bool mayHoldMarkup(const QString &context, const QString &source)
{
    static const QStringList headings = {
        QStringLiteral("locPortalComText"), QStringLiteral("locPcRseHeaderText"),
        QStringLiteral("locPcOwnConsumptionText"), QStringLiteral("locInvalidRevision"),
    };
    // Only the Orvane context may hold markup. For example, "locPreFooText" passes there, but the
    // same source in any other context does not.
    if (context != QLatin1String("Orvane"))
        return false;
    return (source.startsWith(QLatin1String("locPre")) && source.endsWith(QLatin1String("Text")))
        || headings.contains(source);
}

} // namespace

class TestOrvaneCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameKeysInEveryLanguage();
    void everyMessageFinished_data();
    void everyMessageFinished();
    void compiledInUnderLanguageKey_data();
    void compiledInUnderLanguageKey();

private:
    // Filled once by initTestCase. value() on a language not in it gives an empty catalogue.
    QMap<QString, Catalogue> catalogues;
};

void TestOrvaneCatalogues::initTestCase()
{
    for (const QString &language : languages) {
        QString error;
        catalogues.insert(language, readCatalogue(language, &error));
        QVERIFY2(error.isEmpty(), qPrintable(language + QStringLiteral(": ") + error));
        // Catches a file that parsed without error but held no translation at all.
        QVERIFY(!catalogues.value(language).isEmpty());
    }
}

void TestOrvaneCatalogues::sameKeysInEveryLanguage()
{
    // en_GB is checked against itself too; that row always passes.
    const QStringList reference = catalogues.value(QStringLiteral("en_GB")).keys();
    for (const QString &language : languages) {
        const QStringList keys = catalogues.value(language).keys();
        QStringList missing;
        QStringList extra;
        for (const QString &key : reference) {
            if (!keys.contains(key))
                missing.append(key);
        }
        for (const QString &key : keys) {
            if (!reference.contains(key))
                extra.append(key);
        }
        QVERIFY2(missing.isEmpty() && extra.isEmpty(),
                 qPrintable(language + QStringLiteral(" lacks ") + missing.join(QStringLiteral(", "))
                            + QStringLiteral("; has extra ") + extra.join(QStringLiteral(", "))));
    }
}

void TestOrvaneCatalogues::everyMessageFinished_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestOrvaneCatalogues::everyMessageFinished()
{
    QFETCH(QString, language);
    const Catalogue catalogue = catalogues.value(language);
    QStringList faults;
    for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
        // Splits at the first '|': the text before it is the context, and everything after it is
        // the source.
        const QString context = it.key().section(QLatin1Char('|'), 0, 0);
        const QString source = it.key().section(QLatin1Char('|'), 1);
        const Message &message = it.value();
        // The type is checked first, so an unfinished message is not also reported as empty. The
        // placeholder and markup checks run for every message either way.
        if (!message.type.isEmpty())
            faults.append(it.key() + QStringLiteral(" is ") + message.type);
        else if (message.translation.isEmpty())
            faults.append(it.key() + QStringLiteral(" is empty"));
        if (placeholders(message.translation) != placeholders(source))
            faults.append(it.key() + QStringLiteral(" changes the placeholders"));
        // Any '<' in the text counts as markup.
        if (message.translation.contains(QLatin1Char('<')) && !mayHoldMarkup(context, source))
            faults.append(it.key() + QStringLiteral(" holds markup where plain text is shown"));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestOrvaneCatalogues::compiledInUnderLanguageKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("disconnected");
    QTest::newRow("en_GB") << "en_GB" << "Disconnected.";
    QTest::newRow("de_DE") << "de_DE" << "Nicht verbunden.";
    QTest::newRow("fr_FR") << "fr_FR" << "Déconnecté.";
    QTest::newRow("es_ES") << "es_ES" << "Desconectado.";
    QTest::newRow("it_IT") << "it_IT" << "Disconnesso.";
}

void TestOrvaneCatalogues::compiledInUnderLanguageKey()
{
    QFETCH(QString, language);
    QFETCH(QString, disconnected);
    const QString path = QStringLiteral(":/translations/orvane/") + language + QStringLiteral(".qm");
    QVERIFY2(QFile::exists(path), qPrintable(path));
    // Filed under the same key as the host's catalogue of that language.
    QCOMPARE(LanguageManager::languageKey(path), language + QStringLiteral(".QM"));

    QTranslator translator;
    QVERIFY(translator.load(path));
    QCOMPARE(translator.translate("Orvane", "locDeviceDisconnected"), disconnected);
    // Checks a message outside the Orvane context, which must read "OK" in every language.
    QCOMPARE(translator.translate("MbDeviceDiscovered", "locBtnDeviceDiscoveredAccept"), QStringLiteral("OK"));
}

QTEST_MAIN(TestOrvaneCatalogues)
#include "tst_orvanecatalogues.moc"
