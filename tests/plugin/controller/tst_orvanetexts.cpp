/*
 * Checks the plug-in's visible texts in every shipped language. One Orvane, its main view and a
 * separate about page are built once; a translator that answers nothing then records which context
 * and key pairs a retranslation asks for. Each test installs the plug-in's and the host's
 * catalogues, retranslates, and compares labels, captions, column titles, tiles and the status
 * line with fixed texts. cleanup removes both catalogues after every test, so each test must call
 * install before retranslateUi. One test also lays the pages out with a fixed font and checks that
 * no caption is wider than its widget.
 */
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include "category.h"
#include "categoryselector.h"
#include "categoryview.h"
#include "devsim.h"
#include "iiodevice.h"
#include "installedfont.h"
#include "mainselector.h"
#include "mbdevicediscovered.h"
#include "orvane.h"
#include "orvaneusbmanager.h"
#include "wizinput.h"

namespace {

// Asks nothing of its own: notes every lookup and lets the catalogue
// installed before it answer.
class RecordingTranslator : public QTranslator
{
public:
    // The disambiguation and plural count are dropped, so two lookups that differ only in those
    // are recorded as one pair.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        asked.insert(qMakePair(QString::fromUtf8(context), QString::fromUtf8(sourceText)));
        return QString();
    }
    // A QTranslator with nothing loaded reports itself empty; this one claims content, so
    // installing it treats it like a loaded catalogue.
    bool isEmpty() const override { return false; }

    // Mutable because translate is const. As a set, a key asked many times is kept once.
    mutable QSet<QPair<QString, QString>> asked;
};

// The contexts whose texts the plug-in's catalogues carry; the framework's
// own forms are the host's.
const QStringList pluginContexts = {
    QStringLiteral("Orvane"), QStringLiteral("MbDeviceRemoved"), QStringLiteral("MbDeviceDiscovered"),
};

// Resource path of the plug-in's catalogue, e.g. "de_DE" gives ":/translations/orvane/de_DE.qm".
QString catalogue(const QString &language)
{
    return QStringLiteral(":/translations/orvane/") + language + QStringLiteral(".qm");
}

// The host's catalogue carries the framework's texts (log-table buttons,
// wizard bar) and wins over the plug-in's where both translate a text.
QString hostCatalogue(const QString &language)
{
    // E.g. "de_DE" gives ":/translations/de_DE.qm", one folder above the plug-in's catalogues.
    return QStringLiteral(":/translations/") + language + QStringLiteral(".qm");
}

// A null owner or a missing child yields the marker text, so a missing row or label fails the
// comparison instead of dereferencing null.
QString labelText(const QWidget *owner, const char *objectName)
{
    const auto *label = owner ? owner->findChild<QLabel *>(QLatin1String(objectName)) : nullptr;
    return label ? label->text() : QStringLiteral("<no label>");
}

// The caption lives on the category's selector tile, not on its page; an unknown category name
// yields its own marker text.
QString tileText(CategoryView *view, const QString &category)
{
    Category *found = view->findCategory(category);
    return found ? labelText(found->selector(), "clblText") : QStringLiteral("<no category>");
}

// Reads the row's first table. A column without a header item still adds an empty string, so
// positions stay aligned, e.g. value(4) is always the fifth column. A row without a table gives an
// empty list.
QStringList columnTitles(const WizInput *row)
{
    QStringList titles;
    const auto *table = row->findChild<QTableWidget *>();
    for (int column = 0; table && column < table->columnCount(); ++column)
        titles << (table->horizontalHeaderItem(column) ? table->horizontalHeaderItem(column)->text() : QString());
    return titles;
}

// Lists every push button below the row, in the order findChildren returns them.
QStringList buttonTexts(const WizInput *row)
{
    QStringList texts;
    const auto buttons = row->findChildren<QPushButton *>();
    for (const QPushButton *button : buttons)
        texts << button->text();
    return texts;
}

} // namespace

// The test slots share one plug-in built in initTestCase; QtTest runs them in the order they are
// declared.
class TestOrvaneTexts : public QObject
{
    Q_OBJECT
private slots:
    // Builds the plug-in and records the lookups of one retranslation made with no catalogue
    // installed.
    void initTestCase();
    void cleanupTestCase();
    // Runs after every test function and every data row, so no catalogue leaks into the next test.
    void cleanup();

    void nothingChangesBeforeInit();
    void everyAskedTextIsTranslated_data();
    void everyAskedTextIsTranslated();
    void keysOutsideTheRule_data();
    void keysOutsideTheRule();
    void rowLabels_data();
    void rowLabels();
    void captionsOfCompositeRows();
    void headsAndTilesOfThePage();
    void switchingLanguagesSwitchesTheTexts();
    void captionsFitTheirPlaces_data();
    void captionsFitTheirPlaces();
    void statusFollowsTheLink();
    // A _data slot is matched to its test by name, so its place apart from
    // idleSearchShowsNoPercentage does no harm.
    void idleSearchShowsNoPercentage_data();
    void aboutRowsWordedAsTheHosts_data();
    void aboutRowsWordedAsTheHosts();
    void idleSearchShowsNoPercentage();

private:
    // Replaces any installed catalogues with the given language's plug-in and host catalogues.
    void install(const QString &language);
    QString label(const QString &key) const;
    // Finds a row on the main view first, then on the about page; null if it is on neither.
    WizInput *row(const QString &key) const;

    // One plug-in for all tests: each installs its language and sets the
    // texts again, as the host does on every change.
    Orvane *orvane = nullptr;
    // Owned by the test and handed to the plug-in with setViewAbout; deleted in cleanupTestCase.
    CategoryView *about = nullptr;
    // Held here so cleanup can remove them from QCoreApplication before deleting them; nothing
    // installed is left dangling.
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<QTranslator> hostTranslator;
    // What a retranslation without any catalogue looks up.
    QSet<QPair<QString, QString>> asked;
};

void TestOrvaneTexts::initTestCase()
{
    // init has to run before retranslateUi for the view to exist; nothingChangesBeforeInit shows
    // that nothing is built without it.
    orvane = new Orvane();
    orvane->init();
    about = new CategoryView(nullptr, QStringLiteral("about"), false);
    orvane->setViewAbout(about);

    // Installed only around this one call and removed before it leaves scope. With no catalogue
    // installed, every lookup reaches it.
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    orvane->retranslateUi();
    QCoreApplication::removeTranslator(&recorder);
    // Copied out because the recorder is destroyed at the end of this function.
    asked = recorder.asked;
}

void TestOrvaneTexts::cleanupTestCase()
{
    // The view is read through the plug-in and must be deleted before the plug-in itself; the
    // about page goes last.
    delete orvane->view;
    delete orvane;
    delete about;
}

void TestOrvaneTexts::cleanup()
{
    // Removal happens only for a translator that exists; reset then deletes it. Because install
    // calls this too, repeated installs never stack catalogues.
    for (auto *installed : {&translator, &hostTranslator}) {
        if (*installed)
            QCoreApplication::removeTranslator(installed->get());
        installed->reset();
    }
}

// As the host's language manager does: the plug-in's catalogue first, the
// host's after it, so the host's is asked first.
void TestOrvaneTexts::install(const QString &language)
{
    cleanup();
    translator = std::make_unique<QTranslator>();
    // QVERIFY inside a helper returns only from the helper. The failure is still recorded, but the
    // caller goes on.
    QVERIFY(translator->load(catalogue(language)));
    QCoreApplication::installTranslator(translator.get());
    hostTranslator = std::make_unique<QTranslator>();
    QVERIFY(hostTranslator->load(hostCatalogue(language)));
    QCoreApplication::installTranslator(hostTranslator.get());
}

WizInput *TestOrvaneTexts::row(const QString &key) const
{
    WizInput *found = orvane->view->findInput(key);
    return found ? found : about->findInput(key);
}

// The row's caption label; "<no label>" if the row or its label is missing.
QString TestOrvaneTexts::label(const QString &key) const
{
    return labelText(row(key), "lblInputLabel");
}

void TestOrvaneTexts::nothingChangesBeforeInit()
{
    // Never initialised: retranslateUi must leave the about row's label empty and must not create
    // a view.
    Orvane fresh;
    CategoryView aboutPage(nullptr, QStringLiteral("about"), false);
    fresh.setViewAbout(&aboutPage);
    install(QStringLiteral("en_GB"));

    fresh.retranslateUi();

    // Expecting an empty string, not "<no label>", also shows that the row exists.
    QCOMPARE(labelText(aboutPage.findInput(QStringLiteral("AppOrvaneName")), "lblInputLabel"), QString());
    QVERIFY(!fresh.getView());
}

void TestOrvaneTexts::everyAskedTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en_GB", "de_DE", "fr_FR", "es_ES", "it_IT"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// A lookup without a translation would put the raw key on the page.
void TestOrvaneTexts::everyAskedTextIsTranslated()
{
    // The catalogues go in before the recorder, so the recorder is asked first and sees every
    // lookup, even those the catalogues answer.
    QFETCH(QString, language);
    install(language);
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);

    orvane->retranslateUi();
    // The texts that the flows and the host ask for besides.
    orvane->getLicenses();
    orvane->_buildPcProgress();
    QCoreApplication::removeTranslator(&recorder);

    // Checks that the recorder saw the lookups at all; without this an empty set would pass the
    // loop trivially.
    QVERIFY(recorder.asked.contains(qMakePair(QStringLiteral("Orvane"), QStringLiteral("locDeviceDisconnected"))));
    QStringList untranslated;
    for (const auto &lookup : qAsConst(recorder.asked)) {
        // Lookups in other contexts are the host's texts and are not required in the plug-in's
        // catalogue.
        if (!pluginContexts.contains(lookup.first))
            continue;
        // The plug-in's translator is asked directly, so a translation from the host's catalogue
        // cannot hide one the plug-in lacks.
        const QString text = translator->translate(lookup.first.toUtf8().constData(), lookup.second.toUtf8().constData());
        if (text.isEmpty())
            untranslated << lookup.first + QLatin1Char('|') + lookup.second;
    }
    // Sorted because QSet order is arbitrary; the failure message then reads the same on every
    // run.
    untranslated.sort();
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(", "))));
}

// Checked against the lookups recorded in initTestCase. E.g. item TotalAc would follow the rule as
// "locTotalAcText", but the code asks "TotalAcText", so the first is expected absent and the
// second present.
void TestOrvaneTexts::keysOutsideTheRule_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("asked");

    // Keys that break the rule of "loc" + item key + "Text"/"Description"/"Wizard".
    for (const char *key : {"TotalAcText", "loFactoryResetWizard", "locPNetStateInetDescription", "locPortalComText",
                            "locPortalComDescription", "locPortalComWizard", "locPowerControlLockText1",
                            "locPowerControlLockDescription3", "locPowerControlLockWizard3"})
        QTest::addRow("asked %s", key) << QString::fromLatin1(key) << true;
    // The rule's keys that those replace, the empty wizard texts of the
    // status rows, and the items that get no texts.
    for (const char *key : {"locTotalAcText", "locFactoryResetWizard", "locNetStateInetDescription",
                            "locPrePortalComText", "locPreLastErrorWizard", "locErrorCategory1Wizard",
                            "locErrorCategory5Wizard", "locPcSelectorText", "locPcConsumptionDescription",
                            "locPowerControlLock1Text", "locPowerControlLock2Text", "locInternalUpdateAbilityText",
                            "locBlankText", "locPcLogColumn2"})
        QTest::addRow("not asked %s", key) << QString::fromLatin1(key) << false;
    // The own-consumption map keys differ from their translation keys.
    QTest::newRow("asked locUseConsumptionText") << "locUseConsumptionText" << true;
    // Only the map key; the translation is looked up under locUseConsumptionText.
    QTest::newRow("not asked locUseConsumption") << "locUseConsumption" << false;
    QTest::newRow("asked locCounterConfigOpt2Text") << "locCounterConfigOpt2Text" << true;
    // Neither progress bar gets a format.
    QTest::newRow("not asked locPcBarFormat") << "locPcBarFormat" << false;
}

// QFETCH declares a local named asked that shadows the member, hence this->asked. Only the Orvane
// context is checked.
void TestOrvaneTexts::keysOutsideTheRule()
{
    QFETCH(QString, key);
    QFETCH(bool, asked);
    QCOMPARE(this->asked.contains(qMakePair(QStringLiteral("Orvane"), key)), asked);
}

// A single space and an empty string are separate cases: some rows get a blank caption, others get
// no text at all.
void TestOrvaneTexts::rowLabels_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("TotalAc") << "TotalAc" << "AC plant power (W)";
    QTest::newRow("heading") << "PreSystemData" << "<b>Plant values</b>";
    QTest::newRow("portal heading") << "PrePortalCom" << "<b>Portal interface</b>";
    QTest::newRow("ErrorCategory1") << "ErrorCategory1" << "Inverter communication";
    QTest::newRow("NetStateInet") << "NetStateInet" << "Internet connection";
    QTest::newRow("PowerControlLevel") << "PowerControlLevel" << "Current maximum inverter power [%]";
    QTest::newRow("PowerControlFix") << "PowerControlFix" << "Feed-in limit [%]";
    QTest::newRow("push-button row") << "Update" << " ";
    QTest::newRow("lock 1") << "PowerControlLock1" << " ";
    QTest::newRow("lock 3") << "PowerControlLock3" << " ";
    QTest::newRow("about name") << "AppOrvaneName" << "Plugin name";
    QTest::newRow("about version") << "AppOrvaneVersion" << "Version";
    QTest::newRow("about maker") << "AppOrvaneCompany" << "Manufacturer";
    QTest::newRow("hidden ability") << "InternalUpdateAbility" << "";
    QTest::newRow("blank row") << "Blank" << "";
    QTest::newRow("lock 2") << "PowerControlLock2" << "";
}

void TestOrvaneTexts::rowLabels()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    install(QStringLiteral("en_GB"));
    orvane->retranslateUi();

    // Fails with the key itself when the row is missing, before the comparison would only show
    // "<no label>".
    QVERIFY2(row(key), qPrintable(key));
    QCOMPARE(label(key), text);
}

void TestOrvaneTexts::captionsOfCompositeRows()
{
    install(QStringLiteral("en_GB"));
    orvane->retranslateUi();

    // Each of these rows holds exactly one push button, so the whole list is compared.
    const QList<QPair<const char *, const char *>> buttons = {
        {"AcceptError", "All read"}, {"Update", "Apply update"}, {"InternalUpdate", "Carry out update"},
        {"FactoryReset", "Reset"},   {"Import", "Load"},         {"Export", "Save"},
        {"StartNetTest", "refresh"}, {"StartScan", "Search inverter"},
    };
    for (const auto &button : buttons)
        QCOMPARE(buttonTexts(row(QLatin1String(button.first))), QStringList{QLatin1String(button.second)});

    // Each save box has both buttons, found by their object names.
    for (const char *key : {"SaveDevice", "SaveNetwork", "SavePowerControl"}) {
        WizInput *box = row(QLatin1String(key));
        QCOMPARE(box->findChild<QPushButton *>(QStringLiteral("btnSave"))->text(), QStringLiteral("Transfer"));
        QCOMPARE(box->findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Reset"));
    }

    // Column titles in the order of their keys; the power-control log has
    // no second column.
    QCOMPARE(columnTitles(row(QStringLiteral("Error"))),
             (QStringList{"ID", "Confirm", " ", "Module", "Fault", "Note"}));
    // Five titles against the six of the error log.
    QCOMPARE(columnTitles(row(QStringLiteral("PcLog"))), (QStringList{"ID", " ", "Module", "Process", "Note"}));

    // The selector's texts sit on its inner labels; its own row label stays empty.
    WizInput *selector = row(QStringLiteral("PcSelector"));
    QCOMPARE(labelText(selector, "lblRE4"), QStringLiteral("Ripple control receiver with 4 relays"));
    QCOMPARE(labelText(selector, "lblRE0"), QStringLiteral("No ripple control receiver"));
    // Trimmed so that only the words are compared, not the whitespace around them.
    QCOMPARE(labelText(selector, "lblPcState41").trimmed(), QStringLiteral("Grid feed-in with reduction level 3 [%]"));
    QCOMPARE(label(QStringLiteral("PcSelector")), QString());

    WizInput *consumption = row(QStringLiteral("PcConsumption"));
    QCOMPARE(labelText(consumption, "lblUseConsumption"),
             QStringLiteral("Take on-site energy consumption into account"));
    QCOMPARE(labelText(consumption, "lblS0PulseConstant"), QStringLiteral("Pulse constant of the S0 meter (Pul/kWh)"));
    // Item order matters: index 0 is the consumption meter and index 1 the feed-in meter.
    auto *meter = consumption->findChild<QComboBox *>(QStringLiteral("comboBox"));
    QCOMPARE(meter->itemText(0), QStringLiteral("Consumption meter"));
    QCOMPARE(meter->itemText(1), QStringLiteral("Feed-in meter"));

    WizInput *header = row(QStringLiteral("InverterHeader"));
    QCOMPARE(labelText(header, "lblFirstValue"), QStringLiteral("Inverter 1"));
    QCOMPARE(labelText(header, "lblThirdValue"), QStringLiteral("Inverter 3"));
    // One remove button per inverter column, matching the three header values.
    QCOMPARE(buttonTexts(row(QStringLiteral("InverterDelete"))),
             (QStringList{"Remove", "Remove", "Remove"}));
}

void TestOrvaneTexts::headsAndTilesOfThePage()
{
    install(QStringLiteral("en_GB"));
    orvane->retranslateUi();

    // No USB manager yet: the state of the first call at start-up. The
    // status survives the retranslation of the view's own form.
    QCOMPARE(orvane->view->lblStatusText->text(), QStringLiteral("Disconnected."));
    // The accessible description carries the same text as the label.
    QCOMPARE(orvane->view->lblStatusText->accessibleDescription(), QStringLiteral("Disconnected."));
    QCOMPARE(labelText(orvane->selector, "clblText"), QStringLiteral("Pravik Lumo Manager"));
    QCOMPARE(tileText(orvane->view, QStringLiteral("Home")), QStringLiteral("System"));
    QCOMPARE(tileText(orvane->view, QStringLiteral("Device")), QStringLiteral("Pravik"));
    QCOMPARE(tileText(orvane->view, QStringLiteral("Network")), QStringLiteral("Network"));
    QCOMPARE(tileText(orvane->view, QStringLiteral("Inverter")), QStringLiteral("Inverters"));
    QCOMPARE(tileText(orvane->view, QStringLiteral("PowerControl")), QStringLiteral("PowerControl"));
    // The about page's own tile is read from the test's about view.
    QCOMPARE(tileText(about, QStringLiteral("OrvaneAbout")), QStringLiteral("Pravik"));

    // The boxes get their button captions; their messages stay empty.
    QCOMPARE(orvane->mbDeviceDiscovered->declineButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(orvane->mbFactoryReset->acceptButton()->text(), QStringLiteral("OK"));
    QCOMPARE(labelText(orvane->mbDeviceDiscovered, "lblDeviceDiscoveredText"), QString());

    // The hover description of a row whose key breaks the rule.
    WizInput *inet = row(QStringLiteral("NetStateInet"));
    // The description is sent when the pointer enters the row.
    QSignalSpy description(inet, &WizInput::sendDescription);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers at once, so the spy count is final on the next line.
    QCoreApplication::sendEvent(inet, &enter);
    QCOMPARE(description.count(), 1);
    // Expected from the catalogue under the rule-breaking key; the next check makes sure the
    // catalogue answered, so the raw key was not shown.
    QCOMPARE(description.at(0).at(0).toString(), translator->translate("Orvane", "locPNetStateInetDescription"));
    QVERIFY(!description.at(0).at(0).toString().startsWith(QLatin1String("loc")));
}

void TestOrvaneTexts::switchingLanguagesSwitchesTheTexts()
{
    // value(0) and value(4) give an empty string when an item is missing, so a lost button or
    // column fails the comparison instead of crashing.
    auto shown = [this] {
        return QStringList{
            orvane->view->lblStatusText->text(),
            label(QStringLiteral("TotalAc")),
            label(QStringLiteral("AppOrvaneName")),
            tileText(orvane->view, QStringLiteral("Home")),
            buttonTexts(row(QStringLiteral("StartScan"))).value(0),
            columnTitles(row(QStringLiteral("Error"))).value(4),
            orvane->mbDeviceDiscovered->declineButton()->text(),
        };
    };

    install(QStringLiteral("en_GB"));
    orvane->retranslateUi();
    const QStringList english = shown();
    QCOMPARE(english, (QStringList{"Disconnected.", "AC plant power (W)", "Plugin name", "System", "Search inverter",
                                   "Fault", "Cancel"}));

    install(QStringLiteral("de_DE"));
    orvane->retranslateUi();
    QCOMPARE(shown(), (QStringList{"Nicht verbunden.", "AC-Anlagenleistung (W)", "Name des Plug-ins", "Anlage",
                                   "Suche starten", "Fehler", "Abbrechen"}));

    // Back to English gives the first texts again, so every switch replaces the texts and leaves
    // none from the language before.
    install(QStringLiteral("en_GB"));
    orvane->retranslateUi();
    QCOMPARE(shown(), english);
}

void TestOrvaneTexts::captionsFitTheirPlaces_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en_GB", "de_DE", "fr_FR", "es_ES", "it_IT"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// A caption wider than its button or tile is cut at both ends, which reads
// as a fault: the rows' buttons and the category tiles keep their widths
// whatever the language. With TOOLHOST_SCREENSHOT_DIR set, every category is
// saved there as <language>-<category>.png (tools/screenshots.sh).
void TestOrvaneTexts::captionsFitTheirPlaces()
{
    QFETCH(QString, language);
    // Text widths depend on the font, so the family the checks are measured with must be present.
    QVERIFY2(QFontDatabase().families().contains(installedFontFamily()),
             "the font of tools/install-deps.sh (fonts-dejavu-core) is missing");
    install(language);
    orvane->retranslateUi();
    CategoryView *view = orvane->view;
    // Rows that only some devices show.
    view->setInputValue(QStringLiteral("InternalUpdateAbility"), true);
    view->setInputValue(QStringLiteral("PortalComLink"), true);
    // One entry in each log table, with texts as the device link gives them.
    const uint time = QDateTime(QDate(2026, 12, 14), QTime(6, 13, 20)).toSecsSinceEpoch();
    // These contexts are not the plug-in's; the installed catalogues answer them where they can,
    // the same way the device link would.
    const QString module = QCoreApplication::translate("PcpMessageCommonError", "locInverterCommunication");
    view->setInputValues(QStringLiteral("Error"),
                         {time, true, module, QCoreApplication::translate("VendorDataKaco", "locErrorKaco32"),
                          QStringLiteral("WR 2")});
    view->setInputValues(QStringLiteral("PcLog"),
                         {time, QCoreApplication::translate("PcpMessageCommonPcLogEntry", "locRseError"),
                          QCoreApplication::translate("PcpMessageCommonPcLogEntry", "locPcLogLevelChange"),
                          QCoreApplication::translate("PcpMessageCommonPcLogEntry", "locPcLogLevel: %1%").arg(60)});
    // The desktop's 9 pt of the installed family, not the offscreen
    // platform's default.
    const QFont platformFont = QApplication::font();
    QApplication::setFont(QFont(installedFontFamily(), 9));
    useInstalledFamily(view);
    useInstalledFamily(about);
    useInstalledFamily(orvane->selector);
    // A fixed size, so the results do not depend on the screen.
    view->resize(1000, 600);
    view->show();
    // Runs even when a QVERIFY returns early: it hides both pages, restores the font and empties
    // both log tables, so later tests see no rows.
    auto restore = qScopeGuard([this, view, platformFont] {
        view->hide();
        about->hide();
        QApplication::setFont(platformFont);
        orvane->errorTable->clearRows();
        orvane->pcLogTable->clearRows();
    });
    const QString screenshots = qEnvironmentVariable("TOOLHOST_SCREENSHOT_DIR");

    QStringList cut;
    auto check = [&cut](QWidget *widget, const QString &text) {
        // Only non-blank texts count. A size hint wider than the widget means cut, logged like
        // "\"Reset\" (84 > 80)".
        if (!text.trimmed().isEmpty() && widget->sizeHint().width() > widget->width())
            cut << QStringLiteral("\"%1\" (%2 > %3)").arg(text).arg(widget->sizeHint().width()).arg(widget->width());
    };
    // A cell may be narrower than its text only when its tool tip shows it whole.
    auto checkTable = [&cut](QTableWidget *table) {
        const QHeaderView *header = table->horizontalHeader();
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString title = table->horizontalHeaderItem(column) ? table->horizontalHeaderItem(column)->text()
                                                                       : QString();
            if (!title.trimmed().isEmpty() && header->sectionSizeHint(column) > header->sectionSize(column))
                cut << QStringLiteral("title \"%1\" (%2 > %3)")
                           .arg(title)
                           .arg(header->sectionSizeHint(column))
                           .arg(header->sectionSize(column));
            for (int line = 0; line < table->rowCount(); ++line) {
                const QTableWidgetItem *item = table->item(line, column);
                // Missing and empty cells have nothing to cut.
                if (!item || item->text().isEmpty())
                    continue;
                // The width the cell's text needs, compared with its column's width.
                const int needed = table->sizeHintForIndex(table->model()->index(line, column)).width();
                if (needed > header->sectionSize(column) && item->toolTip() != item->text())
                    cut << QStringLiteral("cell \"%1\" (%2 > %3)")
                               .arg(item->text())
                               .arg(needed)
                               .arg(header->sectionSize(column));
            }
        }
        // The table's right edge cuts no column; the last one stretches
        // once the header has laid itself out.
        const int last = table->columnCount() - 1;
        // The right edge of the last column in header coordinates.
        auto used = [header, last] { return header->sectionPosition(last) + header->sectionSize(last); };
        // Polls for up to 5 s while events run, giving the stretch of the last section time to
        // apply.
        if (!QTest::qWaitFor([&] { return used() <= table->viewport()->width(); }, 5000))
            cut << QStringLiteral("table columns (%1 > %2)").arg(used()).arg(table->viewport()->width());
    };
    auto checkPage = [&](CategoryView *page, const QString &prefix) {
        // Categories form a list through nextItem; each is selected in turn so its widgets are
        // laid out and can be measured.
        for (Category *category = page->firstCategory; category; category = category->nextItem) {
            page->doSelect(category->name);
            QVERIFY(QTest::qWaitForWindowExposed(page));
            // Lets the layouts settle after the window is exposed, before anything is measured.
            QCoreApplication::processEvents();
            auto *tile = category->selector()->findChild<QLabel *>(QStringLiteral("clblText"));
            check(tile, tile->text());
            for (QAbstractButton *button : category->page()->findChildren<QAbstractButton *>()) {
                // isVisibleTo(page) leaves out rows this device hides.
                if (button->isVisibleTo(page))
                    check(button, button->text());
            }
            for (QComboBox *box : category->page()->findChildren<QComboBox *>()) {
                if (box->isVisibleTo(page))
                    check(box, box->currentText());
            }
            for (QLabel *label : category->page()->findChildren<QLabel *>()) {
                // Word-wrapped labels grow in height instead of being cut, so they are skipped.
                if (label->isVisibleTo(page) && !label->wordWrap())
                    check(label, label->text());
            }
            for (QTableWidget *table : category->page()->findChildren<QTableWidget *>()) {
                if (table->isVisibleTo(page))
                    checkTable(table);
            }
            // Nothing sticks out of the page on the right.
            for (QWidget *widget : category->page()->findChildren<QWidget *>()) {
                // Only buttons are checked here; their right edge is mapped into page coordinates.
                if (widget->isVisibleTo(page) && widget->inherits("QAbstractButton") &&
                    widget->mapTo(page, QPoint(widget->width(), 0)).x() > page->width())
                    cut << QStringLiteral("%1 beyond the page's edge").arg(widget->objectName());
            }
            if (!screenshots.isEmpty()) {
                // The view as shown, and the category's whole page below it.
                QWidget *contents = category->page()->widget();
                // The width is the wider of view and contents, the height both stacked. Files are
                // named like "de_DE-Home.png" for the main view and "de_DE-about-OrvaneAbout.png"
                // for the about page.
                QImage shot(qMax(page->width(), contents->width()), page->height() + contents->height(),
                            QImage::Format_RGB32);
                shot.fill(Qt::white);
                QPainter painter(&shot);
                painter.drawPixmap(0, 0, page->grab());
                painter.drawPixmap(0, page->height(), contents->grab());
                painter.end();
                QVERIFY(shot.save(QDir(screenshots).filePath(
                    QStringLiteral("%1-%2%3.png").arg(language, prefix, category->name))));
            }
        }
    };
    checkPage(view, QString());
    about->resize(1000, 600);
    about->show();
    // The about page is shown at the same size and checked the same way.
    checkPage(about, QStringLiteral("about-"));

    // The entry tile's caption has the width of its image.
    auto *entryCaption = orvane->selector->findChild<QLabel *>(QStringLiteral("clblText"));
    if (entryCaption->sizeHint().width() > 362)
        cut << QStringLiteral("\"%1\" (%2 > 362)").arg(entryCaption->text()).arg(entryCaption->sizeHint().width());
    // All cuts are collected first, so one run lists every offending text at once.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

void TestOrvaneTexts::statusFollowsTheLink()
{
    QTemporaryDir dir;
    // The process id in the name keeps parallel runs from using the same device path.
    const QString path = dir.filePath(QStringLiteral("ttyORVtexts%1").arg(QCoreApplication::applicationPid()));
    DevSim sim;
    // The simulator must be plugged in at the path before the manager looks for it.
    QVERIFY2(sim.plugIn(path), qPrintable(sim.errorString()));

    QextPortInfo port;
    port.portName = path;
    port.physName = path;
    port.friendName = QStringLiteral("Pravik Lumo (USB)");
    port.vendorID = OrvaneUsbManager::VendorId;
    port.productID = OrvaneUsbManager::ProductId;
    // The manager gets a port lister that returns only the simulator's port, so it finds the
    // device without scanning.
    std::unique_ptr<OrvaneUsbManager> manager =
        std::make_unique<OrvaneUsbManager>(nullptr, [port] { return QList<QextPortInfo>{port}; });
    orvane->usbManager = manager.get();
    // Declared after manager, so it runs first on exit: the plug-in's pointer is cleared before
    // the manager is deleted.
    auto forget = qScopeGuard([this] { orvane->usbManager = nullptr; });
    QCOMPARE(orvane->usbManager->portName(), path);
    install(QStringLiteral("en_GB"));

    // Port found, link closed.
    orvane->retranslateUi();
    // The status is worked out at retranslation, so each change of the link needs a retranslateUi
    // before the check.
    QCOMPARE(orvane->view->lblStatusText->text(), QStringLiteral("Disconnected."));

    orvane->usbManager->device()->openDevice(path);
    QVERIFY(orvane->usbManager->device()->isOpen());
    orvane->retranslateUi();
    // The connected text carries the port's friendly name as set above.
    QCOMPARE(orvane->view->lblStatusText->text(), QStringLiteral("Connected with Pravik Lumo (USB)."));

    orvane->usbManager->device()->closeDevice();
    orvane->retranslateUi();
    QCOMPARE(orvane->view->lblStatusText->text(), QStringLiteral("Disconnected."));
}

// Values from 0 to 100 show as percentages; every value above 100 shows nothing.
void TestOrvaneTexts::idleSearchShowsNoPercentage_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("shown");

    QTest::newRow("searching") << 50 << "50%";
    QTest::newRow("just started") << 0 << "0%";
    QTest::newRow("done") << 100 << "100%";
    QTest::newRow("idle 101") << 101 << "";
    QTest::newRow("idle 200") << 200 << "";
    QTest::newRow("idle 255") << 255 << "";
}

// SCANP above 100 means no search runs; "0%" would read as one just begun.
void TestOrvaneTexts::idleSearchShowsNoPercentage()
{
    QFETCH(int, progress);
    QFETCH(QString, shown);
    // German is installed, yet the percentage format is the same, so the texts are
    // language-neutral.
    install(QStringLiteral("de_DE"));
    orvane->retranslateUi();
    WizInput *scan = row(QStringLiteral("ScanProgress"));
    QVERIFY(scan);
    auto *bar = scan->findChild<QProgressBar *>();
    QVERIFY(bar);

    // The bar's text follows the value straight away, without another retranslation.
    orvane->view->setInputValue(QStringLiteral("ScanProgress"), progress);
    QCOMPARE(bar->text(), shown);
}

void TestOrvaneTexts::aboutRowsWordedAsTheHosts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("copyright");
    // Typed here, not read from a catalogue: the host's about page words.
    QTest::newRow("en_GB") << "en_GB" << "Copyright";
    QTest::newRow("de_DE") << "de_DE" << "Urheberrecht";
    QTest::newRow("fr_FR") << "fr_FR" << "Droits d'auteur";
    QTest::newRow("es_ES") << "es_ES" << "Derechos de autor";
    QTest::newRow("it_IT") << "it_IT" << "Diritti d'autore";
}

// The plug-in's rows on the host's about page use the host's words for the
// same things, so one page does not name one thing twice.
void TestOrvaneTexts::aboutRowsWordedAsTheHosts()
{
    QFETCH(QString, language);
    QFETCH(QString, copyright);
    install(language);
    orvane->retranslateUi();

    // The plug-in's row must carry the typed word, and the host's catalogue must carry the same
    // one.
    QCOMPARE(label(QStringLiteral("AppOrvaneCopyright")), copyright);
    QCOMPARE(hostTranslator->translate("MainWindow", "locAppCopyrightText"), copyright);
    // The maker row is compared with the host's own company text in each language.
    QCOMPARE(label(QStringLiteral("AppOrvaneCompany")),
             hostTranslator->translate("MainWindow", "locAppCompanyText"));
}

// QTEST_MAIN creates the application the translators are installed on. The moc include is needed
// because the Q_OBJECT class sits in this .cpp.
QTEST_MAIN(TestOrvaneTexts)
#include "tst_orvanetexts.moc"
