// Orvane: every text the plug-in shows, set again on each change of language.
//
// Most keys are composed from the item key ("loc" + key + "Text" and its
// "Description" and "Wizard" twins), so lupdate cannot find them: the
// catalogues in translations/ are kept by hand, and the catalogue test checks
// that all five hold the same keys.

#include <QCoreApplication>
#include <QVariantMap>

#include "categoryview.h"
#include "iiodevice.h"
#include "mainselector.h"
#include "mbdevicediscovered.h"
#include "mbdeviceremoved.h"
#include "mbnotify.h"
#include "mbprogress.h"
#include "orvane.h"
#include "orvaneusbmanager.h"

namespace {

// Looks up a key built at run time in the "Orvane" context, which tr() cannot do because it needs
// a literal; the key is passed as UTF-8, and Qt hands back the key itself when the catalogue has
// no entry for it.
QString translated(const QString &key)
{
    return QCoreApplication::translate("Orvane", key.toUtf8().constData());
}

// How the three texts of an item are looked up.
enum class Texts {
    Rule,        // "loc" + key + "Text", "...Description", "...Wizard"
    NoWizard,    // the rule, with an empty wizard text
    None,        // three empty texts (the composite rows bring their own)
};

// The three strings that setInputTexts and setInputExtendedTexts take, in the same order.
struct ItemTexts
{
    QString text;
    QString description;
    QString wizard;
};

// Builds an item's three texts from its key: "Serial" with Texts::Rule looks up "locSerialText",
// "locSerialDescription" and "locSerialWizard", while Texts::NoWizard stops after the first two.
ItemTexts itemTexts(const QString &key, Texts kind)
{
    // Composite rows get three empty strings, and nothing is looked up.
    if (kind == Texts::None)
        return {};
    const QString base = QStringLiteral("loc") + key;
    // The wizard text starts empty, so Texts::NoWizard keeps it that way and only Texts::Rule
    // fills it in.
    ItemTexts texts{translated(base + QStringLiteral("Text")), translated(base + QStringLiteral("Description")),
                    QString()};
    if (kind == Texts::Rule)
        texts.wizard = translated(base + QStringLiteral("Wizard"));
    return texts;
}

} // namespace

// Sets every shown text again in the current language. It covers the connection status, the fixed
// texts of the message boxes, the about view, the category names, each item's three texts and the
// captions their extras carry. Last it reloads both log tables, whose entries hold text in the
// language they were read in.
void Orvane::retranslateUi()
{
    // Until both the selector and the view exist, nothing is set, not even the message boxes.
    if (!selector || !view)
        return;

    // Connection status.
    IIoDevice *link = usbManager ? usbManager->device() : nullptr;
    // The status is worked out here but set only after view->retranslate() below, which would
    // otherwise wipe it. When a link is open, the link's friendly name fills in %1.
    const QString status = link && link->isOpen() ? tr("locDeviceConnected %1").arg(usbManager->friendlyName())
                                                  : tr("locDeviceDisconnected");

    // The link's inverter texts, open or closed.
    if (link)
        link->retranslate();

    // Fixed texts of the boxes; each flow sets its message when it shows one.
    mbDeviceRemoved->retranslate();
    mbDeviceDiscovered->retranslate();
    mbProgress->retranslate();
    mbDeleteInverter1->retranslate();
    mbDeleteInverter2->retranslate();
    mbDeleteInverter3->retranslate();
    mbFactoryReset->retranslate();
    mbAlreadyConnected->retranslate();
    mbWizardExit->retranslate();
    mbInvalidRevision->retranslate();
    mbDataSend->retranslate();
    mbWizardFinished->retranslate();
    mbPreUpdate->retranslate();

    selector->setText(tr("locMainSelector2"));

    // The about view is optional. Its four items follow the rule, so "AppOrvaneName" reads
    // "locAppOrvaneNameText" and its twins.
    if (viewAbout) {
        viewAbout->setCategoryText(QStringLiteral("OrvaneAbout"), tr("locCatOrvaneText"));
        for (const char *key : {"AppOrvaneName", "AppOrvaneVersion", "AppOrvaneCompany", "AppOrvaneCopyright"}) {
            const ItemTexts texts = itemTexts(QLatin1String(key), Texts::Rule);
            viewAbout->setInputTexts(QLatin1String(key), texts.text, texts.description, texts.wizard);
        }
    }

    // Retranslating the view's form empties its status line, so the status
    // goes in afterwards.
    view->retranslate();
    view->setStatusText(status);
    // What went wrong with the device's answers stays named.
    refreshStatus();
    // Copies whatever the label shows once refreshStatus has run, so the accessible description
    // matches the visible status; it has to come after both calls above.
    view->lblStatusText->setAccessibleDescription(view->lblStatusText->text());

    view->setCategoryText(QStringLiteral("Home"), tr("locCatHomeText"));
    view->setCategoryText(QStringLiteral("Device"), tr("locCatDeviceText"));
    view->setCategoryText(QStringLiteral("Network"), tr("locCatNetworkText"));
    view->setCategoryText(QStringLiteral("Inverter"), tr("locCatInverterText"));
    view->setCategoryText(QStringLiteral("PowerControl"), tr("locCatPowerControlText"));

    // Plain items; the kind defaults to the rule with a wizard text.
    auto texts = [this](const QString &key, Texts kind = Texts::Rule) {
        const ItemTexts t = itemTexts(key, kind);
        view->setInputTexts(key, t.text, t.description, t.wizard);
    };
    // Like texts, but also passes the row's extras (captions, column heads) to the view unchanged.
    auto extended = [this](const QString &key, const QVariant &extras, Texts kind = Texts::Rule) {
        const ItemTexts t = itemTexts(key, kind);
        view->setInputExtendedTexts(key, t.text, t.description, t.wizard, extras);
    };
    // A push-button row shows the caption of its one extras entry.
    auto button = [this, &extended](const QString &key, const QString &captionKey) {
        // The caption key is a QString built at run time, so translated() is used, giving a
        // one-entry map such as {"locUpdateBtn": its translation}.
        extended(key, _buidTranslation(captionKey, translated(captionKey)));
    };

    texts(QStringLiteral("PreSystemData"));
    // Set directly because its text key, "TotalAcText", is not "loc" + key + "Text"; only its
    // other two keys follow the rule.
    view->setInputTexts(QStringLiteral("TotalAc"), tr("TotalAcText"), tr("locTotalAcDescription"),
                        tr("locTotalAcWizard"));
    texts(QStringLiteral("TotalEnergy"));
    texts(QStringLiteral("PreLastError"), Texts::NoWizard);
    texts(QStringLiteral("ErrorCategory1"), Texts::NoWizard);
    texts(QStringLiteral("ErrorCategory2"), Texts::NoWizard);
    texts(QStringLiteral("ErrorCategory4"), Texts::NoWizard);
    texts(QStringLiteral("ErrorCategory5"), Texts::NoWizard);
    texts(QStringLiteral("PreDeviceInfo"));
    texts(QStringLiteral("Serial"));
    texts(QStringLiteral("Version"));
    texts(QStringLiteral("NewVersion"));
    texts(QStringLiteral("Driver"));
    texts(QStringLiteral("TTIVersion"));
    texts(QStringLiteral("PreBeeper"));
    texts(QStringLiteral("Beeper"));
    texts(QStringLiteral("PreError"));
    // The fault table's extras are its six column captions, keyed by their catalogue keys.
    extended(QStringLiteral("Error"), _buildTableTranslation());
    button(QStringLiteral("AcceptError"), QStringLiteral("locAcceptErrorBtn"));
    texts(QStringLiteral("PreUpdate"));
    button(QStringLiteral("Update"), QStringLiteral("locUpdateBtn"));
    texts(QStringLiteral("PreInternalUpdate"));
    button(QStringLiteral("InternalUpdate"), QStringLiteral("locInternalUpdateBtn"));
    // Set directly because not all of its keys are composed by the rule. The button caption is a
    // one-entry map, as the button helper makes.
    view->setInputExtendedTexts(QStringLiteral("FactoryReset"), tr("locFactoryResetText"),
                                tr("locFactoryResetDescription"), tr("loFactoryResetWizard"),
                                _buidTranslation(QStringLiteral("locFactoryResetBtn"), tr("locFactoryResetBtn")));
    texts(QStringLiteral("PreBackup"));
    button(QStringLiteral("Import"), QStringLiteral("locImportButton"));
    button(QStringLiteral("Export"), QStringLiteral("locExportButton"));
    // Save rows carry the reset and download captions as their extras.
    extended(QStringLiteral("SaveDevice"), _buildBBTranslation());
    texts(QStringLiteral("PreNetState"));
    texts(QStringLiteral("NetStateLink"));
    texts(QStringLiteral("NetStateTcp"));
    view->setInputTexts(QStringLiteral("NetStateInet"), tr("locNetStateInetText"), tr("locPNetStateInetDescription"),
                        tr("locNetStateInetWizard"));
    texts(QStringLiteral("NetStateKiv"));
    button(QStringLiteral("StartNetTest"), QStringLiteral("locStartNetTestBtn"));
    texts(QStringLiteral("NetTestProgress"));
    // This row's keys leave out the "Pre" of its item key, so the rule cannot compose them.
    view->setInputTexts(QStringLiteral("PrePortalCom"), tr("locPortalComText"), tr("locPortalComDescription"),
                        tr("locPortalComWizard"));
    texts(QStringLiteral("PortalComLink"));
    texts(QStringLiteral("PortalComDeactivation"));
    texts(QStringLiteral("PreLan"));
    texts(QStringLiteral("LanDHCP"));
    texts(QStringLiteral("LanIPAddr"));
    texts(QStringLiteral("LanSubnet"));
    texts(QStringLiteral("LanGateway"));
    texts(QStringLiteral("LanPriDns"));
    texts(QStringLiteral("LanSecDns"));
    extended(QStringLiteral("SaveNetwork"), _buildBBTranslation());
    // The number comes after "Text", "Description" and "Wizard" in these keys, not before them, so
    // they are written out in full.
    view->setInputTexts(QStringLiteral("PowerControlLock1"), tr("locPowerControlLockText1"),
                        tr("locPowerControlLockDescription1"), tr("locPowerControlLockWizard1"));
    texts(QStringLiteral("PreScan"));
    button(QStringLiteral("StartScan"), QStringLiteral("locStartScanBtn"));
    texts(QStringLiteral("ScanProgress"));

    // The heads of the three inverter columns, then the row's own texts.
    QVariantList values;
    // The list order gives the column order, first inverter first.
    values << tr("locInverterHeader1Text") << tr("locInverterHeader2Text") << tr("locInverterHeader3Text");
    view->setInputValues(QStringLiteral("InverterHeader"), values);
    texts(QStringLiteral("PreInverter"));
    texts(QStringLiteral("InverterHeader"));
    texts(QStringLiteral("InverterSerial"));
    texts(QStringLiteral("InverterAddr"));
    texts(QStringLiteral("InverterSomething"));
    texts(QStringLiteral("InverterStatus"));
    texts(QStringLiteral("InverterAc"));
    texts(QStringLiteral("InverterEnergy"));
    texts(QStringLiteral("PcOwnConsumption"));
    // The captions of the three removal buttons.
    values.clear();
    // The same list is reused for the three captions of the removal buttons, again in inverter
    // order.
    values << tr("locInverterDelete1Text") << tr("locInverterDelete2Text") << tr("locInverterDelete3Text");
    view->setInputValues(QStringLiteral("InverterDelete"), values);
    texts(QStringLiteral("InverterDelete"));

    // Each caption is keyed by its own catalogue key and looked up at run time; the row itself
    // gets empty texts through Texts::None.
    QVariantMap captions;
    for (const char *key :
         {"locPcOption1Text", "locPcOption1Description", "locPcOption2Text", "locPcOption2Description",
          "locPcOption3Text", "locPcOption3Description", "locPcConnectionLostText", "locPcConnectionLostDescription",
          "locPcState1Text", "locPcState1Description", "locPcState2Text", "locPcState2Description",
          "locPcState3Text", "locPcState3Description", "locPcState4Text", "locPcState4Description",
          "locPcDefaultText", "locPcDefaultDescription", "locPcMaxInjectionText", "locPcMaxInjectionDescription"}) {
        captions.insert(QLatin1String(key), translated(QLatin1String(key)));
    }
    extended(QStringLiteral("PcSelector"), captions, Texts::None);

    // The own-consumption panel reads its captions without the "Text" suffix.
    captions.clear();
    captions.insert(QStringLiteral("locUseConsumption"), tr("locUseConsumptionText"));
    captions.insert(QStringLiteral("locUseConsumptionDescription"), tr("locUseConsumptionDescription"));
    captions.insert(QStringLiteral("locS0CounterConfig"), tr("locS0CounterConfigText"));
    captions.insert(QStringLiteral("locS0CounterConfigDescription"), tr("locS0CounterConfigDescription"));
    captions.insert(QStringLiteral("locSystemPerformance"), tr("locSystemPerformanceText"));
    captions.insert(QStringLiteral("locSystemPerformanceDescription"), tr("locSystemPerformanceDescription"));
    captions.insert(QStringLiteral("locS0PulseConstant"), tr("locS0PulseConstantText"));
    captions.insert(QStringLiteral("locS0PulseConstantDescription"), tr("locS0PulseConstantDescription"));
    // The two counter options have a caption but no description.
    captions.insert(QStringLiteral("locCounterConfigOpt1"), tr("locCounterConfigOpt1Text"));
    captions.insert(QStringLiteral("locCounterConfigOpt2"), tr("locCounterConfigOpt2Text"));
    texts(QStringLiteral("PcRseHeader"));
    extended(QStringLiteral("PcConsumption"), captions, Texts::None);

    texts(QStringLiteral("PowerControlLevel"));
    texts(QStringLiteral("PowerControlFix"));
    texts(QStringLiteral("PrePcLog"));
    extended(QStringLiteral("PcLog"), _buildPcTableTranslation());
    extended(QStringLiteral("SavePowerControl"), _buildBBTranslation());
    view->setInputTexts(QStringLiteral("PowerControlLock3"), tr("locPowerControlLockText3"),
                        tr("locPowerControlLockDescription3"), tr("locPowerControlLockWizard3"));

    // The log tables hold texts of the language they were read in.
    errorTableButtonClicked(WizInputtable::Newest);
    // Each call ends in loadErrorTable with LoadNewest, which clears the table and reads the
    // newest entry and up to 99 older ones. The two walks queue in logWalkOrder, so the
    // power-control log is read once the fault memory's walk ends. Without a device, neither call
    // does anything.
    powercontrolTableButtonClicked(WizInputtable::Newest);
}

// Wraps one key and its text in a map, the extras form that single-button rows read their caption
// from.
QVariant Orvane::_buidTranslation(QString key, QString text)
{
    QVariantMap map;
    map.insert(key, text);
    return map;
}

// The two captions shared by the save rows: reset and download.
QVariant Orvane::_buildBBTranslation()
{
    QVariantMap map;
    map.insert(QStringLiteral("locReset"), tr("locReset"));
    map.insert(QStringLiteral("locDownload"), tr("locDownload"));
    return map;
}

// Six column heads for the fault table, each keyed by the catalogue key it was looked up under.
QVariant Orvane::_buildTableTranslation()
{
    QVariantMap map;
    for (const char *key :
         {"locErrorColumn1", "locErrorColumn2", "locErrorColumn3", "locErrorColumn4", "locErrorColumn5", "locErrorColumn6"})
        map.insert(QLatin1String(key), translated(QLatin1String(key)));
    return map;
}

// The power-control log map holds five entries and has no "locPcLogColumn2".
QVariant Orvane::_buildPcTableTranslation()
{
    QVariantMap map;
    for (const char *key : {"locPcLogColumn1", "locPcLogColumn3", "locPcLogColumn4", "locPcLogColumn5", "locPcLogColumn6"})
        map.insert(QLatin1String(key), translated(QLatin1String(key)));
    return map;
}
