/*
 * Implements the plug-in controller. init() builds the selector tile, the category view with its
 * rows, the message boxes and the command objects that carry device results back to the
 * controller's slots, then connects view signals and box buttons to those slots. The host takes
 * the tile and the view through getSelector() and getView(), and the about page through
 * setViewAbout(). Widgets the host adopts are destroyed with its window. forgetWhenDestroyed()
 * nulls the matching members, so the destructor frees only parentless widgets, the file helper and
 * the commands.
 */
#include "orvane.h"

#include <QPushButton>

#include "category.h"
#include "categoryview.h"
#include "cmdexport.h"
#include "cmdimport.h"
#include "cmdinitinternalupdate.h"
#include "cmdinitupdate.h"
#include "cmdinternalupdatecheck.h"
#include "cmdlistempty.h"
#include "cmdpreupdatecheck.h"
#include "cmdsaveresult.h"
#include "cmdshowdata.h"
#include "cmdtransferinternalupdate.h"
#include "cmdtransmitupdate.h"
#include "cmdupdatecheck.h"
#include "ioxmlfile.h"
#include "mainselector.h"
#include "mbdevicediscovered.h"
#include "mbdeviceremoved.h"
#include "mbnotify.h"
#include "mbprogress.h"
#include "qextserialenumerator.h"
#include "wizinputbool.h"
#include "wizinputbusy.h"
#include "wizinputbutton.h"
#include "wizinputbuttonbox.h"
#include "wizinputconsumption.h"
#include "wizinputimagebool.h"
#include "wizinputpc.h"
#include "wizinputprogressbar.h"
#include "wizinputreadonly.h"
#include "wizinputspacer.h"
#include "wizinputstring.h"
#include "wizinputtable.h"
#include "wizinputtriplereadonly.h"

namespace {

// Passed to the selector tile, returned by getPluginName() and written into the about page's name
// row.
const QString PluginName = QStringLiteral("pravik");
const QString PluginVersion = QStringLiteral("13.42.001322");
// Kept with '_' between the words, shown with blanks; the host's own about
// rows name the same maker.
const QString CompanyName = QStringLiteral("TALVEN_Ltd.");
const QString CopyrightLine = QStringLiteral("\u00a9_2013_TALVEN_Ltd._All_rights_reserved.");

// Four decimal parts of one to three digits, 0 to 255, leading zeros
// allowed: the device reports its addresses zero-padded.
const QString Ipv4Expression = QStringLiteral(
    "((25[0-5]|2[0-4]\\d|1\\d{2}|0\\d{1,2}|0{1}\\d{2}|0{2}\\d{1}|\\d{2}|\\d{1})\\.){3}"
    "((25[0-5]|2[0-4]\\d|1\\d{2}|0\\d{1,2}|0{1}\\d{2}|0{2}\\d{1}|\\d{2}|\\d{1}){1})");

// Short uchar forms of the two WizInput states, used as row arguments in buildItems().
constexpr uchar Disabled = WizInput::Disabled;
constexpr uchar Enabled = WizInput::Enabled;

} // namespace

// Builds nothing; the pages, boxes and commands all come from init().
Orvane::Orvane() : IVarnoPlugin(nullptr)
{
}

// The host's window destroys the tile and the page it placed, and a box on
// its message page, with itself; the member is nulled then, so that the
// destructor frees only what nobody else took.
template <typename T>
static void forgetWhenDestroyed(Orvane *owner, T *&member)
{
    // The connection's context is owner, so Qt drops it when the controller is destroyed, and the
    // lambda never writes through a reference into a controller that is gone.
    QObject::connect(member, &QObject::destroyed, owner, [&member] { member = nullptr; });
}

Orvane::~Orvane()
{
    watchBoxesLeaving(false);
    internalUpdateData.image.clear();
    updateData.image.clear();

    // The USB manager from initStep2() is not freed here: its users delete it
    // themselves, and may have done so already. Each member is read when its
    // turn comes: one that went with another widget is null by then.
    const auto release = [this](auto *&widget) {
        // A widget with a parent belongs to the host's window, which deletes it; only a parentless
        // widget still belongs to the controller.
        if (widget && !widget->parent()) {
            // Nothing of it may call back into a controller that is half gone.
            widget->disconnect(this);
            delete widget;
        }
        // Nulled in both cases, so no later step can reach a widget the host owns or one just
        // deleted.
        widget = nullptr;
    };
    release(mbDeleteInverter1);
    release(mbDeleteInverter2);
    release(mbDeleteInverter3);
    release(mbFactoryReset);
    release(mbPreUpdate);
    release(mbInvalidRevision);
    release(mbWizardFinished);
    release(mbWizardExit);
    release(mbDataSend);
    release(mbAlreadyConnected);
    release(mbProgress);
    release(mbDeviceDiscovered);
    release(mbDeviceRemoved);
    release(view);
    release(selector);
    // The file helper and the commands are never handed to the host, so they are deleted without a
    // check; deleting a null pointer does nothing.
    delete xmlFile;
    xmlFile = nullptr;
    delete cmdExport;
    delete cmdImport;
    delete cmdShowData;
    delete cmdListEmpty;
    cmdExport = nullptr;
    cmdImport = nullptr;
    cmdShowData = nullptr;
    cmdListEmpty = nullptr;
    delete cmdSaveResult;
    cmdSaveResult = nullptr;
    // Each update command is cast back to the class init() created it as, so delete runs that
    // class's destructor. internalUpdateData.preCheckCommand is left out because init() sets it to
    // null.
    delete static_cast<CmdPreUpdateCheck *>(updateData.preCheckCommand);
    delete static_cast<CmdInitUpdate *>(updateData.initCommand);
    delete static_cast<CmdTransmitUpdate *>(updateData.transmitCommand);
    delete static_cast<CmdInitInternalUpdate *>(internalUpdateData.initCommand);
    delete static_cast<CmdTransferInternalUpdate *>(internalUpdateData.transmitCommand);
    delete static_cast<CmdUpdateCheck *>(updateData.checkCommand);
    delete static_cast<CmdInternalUpdateCheck *>(internalUpdateData.checkCommand);
}

// Null before init(), and null again once the host's window has destroyed the tile.
QWidget *Orvane::getSelector()
{
    return selector;
}

// Null before init(), and null again once the host has destroyed the page.
QWidget *Orvane::getView()
{
    return view;
}

// Translated on each call, so the licence text follows the current language.
QString Orvane::getLicenses()
{
    return tr("locLicenceText");
}

QString Orvane::getPluginName()
{
    return PluginName;
}

// A null about only clears the stored pointer. Otherwise four read-only rows are added under
// OrvaneAbout with the same master defaults the add helper in buildItems() uses, and then filled
// from the constants.
void Orvane::setViewAbout(CategoryView *about)
{
    viewAbout = about;
    if (!about)
        return;
    const QString category = QStringLiteral("OrvaneAbout");
    const QStringList keys = {QStringLiteral("AppOrvaneName"), QStringLiteral("AppOrvaneVersion"),
                              QStringLiteral("AppOrvaneCompany"), QStringLiteral("AppOrvaneCopyright")};
    for (const QString &key : keys)
        about->addInput(category, new WizInputReadOnly(nullptr, key, 1), QString(), QVariant(0), WizInput::Equal,
                        WizInput::FollowEnable);

    // These are copies because QString::replace() changes a string in place and the namespace
    // constants are const.
    QString company = CompanyName;
    QString copyright = CopyrightLine;
    about->setInputValue(keys.at(0), PluginName);
    about->setInputValue(keys.at(1), PluginVersion);
    about->setInputValue(keys.at(2), company.replace(QLatin1Char('_'), QLatin1Char(' ')));
    about->setInputValue(keys.at(3), copyright.replace(QLatin1Char('_'), QLatin1Char(' ')));
}

void Orvane::setMessageboxCommandReceiver(IMessageboxCommands *receiver)
{
    messageboxReceiver = receiver;
}

// Empty: the controller's objects are freed in the destructor instead.
void Orvane::unload()
{
}

// The map's keys differ from the translation keys: locBarFormat carries the text of
// locPcBarFormat, and locBarDeactivation the text of locPcBarDeactivation.
QVariant Orvane::_buildPcProgress()
{
    QVariantMap map;
    map.insert(QStringLiteral("locBarDeactivation"), tr("locPcBarDeactivation"));
    map.insert(QStringLiteral("locBarFormat"), tr("locPcBarFormat"));
    return map;
}

// Creates every member that the getters and the destructor read. The widgets the host may adopt
// are watched only at the end, once all of them exist.
void Orvane::init()
{
    // initStep2() starts the device watch with a listing of the serial
    // ports; it is made meanwhile, while the pages are built.
    QextSerialEnumerator::prefetchSystemPorts();

    // The selector is created without a parent and starts disabled; the host takes it through
    // getSelector().
    selector = new MainSelector(nullptr, PluginName, QStringLiteral(":/logger_normal"),
                                QStringLiteral(":/logger_pressed"), QStringLiteral(":/logger_over"));
    selector->setEnabled(false);

    usbManager = nullptr;
    invalidRevisionShown = false;

    // These four commands serve every request of their kind for the controller's whole life; the
    // destructor deletes them.
    cmdExport = new CmdExport(this);
    cmdImport = new CmdImport(this);
    cmdShowData = new CmdShowData(this);
    cmdListEmpty = new CmdListEmpty(this);

    // busy is false and both block counters are zero: no firmware update is running yet.
    updateData.busy = false;
    updateData.blockCount = 0;
    updateData.blockIndex = 0;
    // One command per firmware-update step; each passes its reply to the matching controller
    // method.
    updateData.preCheckCommand = new CmdPreUpdateCheck(this);
    updateData.initCommand = new CmdInitUpdate(this);
    updateData.transmitCommand = new CmdTransmitUpdate(this);
    updateData.checkCommand = new CmdUpdateCheck(this);

    internalUpdateData.busy = false;
    internalUpdateData.blockCount = 0;
    internalUpdateData.blockIndex = 0;
    // The type-table update has no pre-check command.
    internalUpdateData.preCheckCommand = nullptr;
    internalUpdateData.initCommand = new CmdInitInternalUpdate(this);
    internalUpdateData.transmitCommand = new CmdTransferInternalUpdate(this);
    internalUpdateData.checkCommand = new CmdInternalUpdateCheck(this);

    alreadyConnectedShown = false;

    view = new CategoryView(nullptr, QStringLiteral("view"), true);
    xmlFile = new IoXmlFile();
    removedShown = false;

    connect(view, &CategoryView::loadCategory, this, &Orvane::loadCategory);
    connect(view, &CategoryView::saveCategory, this, &Orvane::saveCategory);
    connect(view, &CategoryView::leaveCategory, this, &Orvane::leaveCategory);
    connect(view, &CategoryView::saveInputValue, this, &Orvane::saveInputValue);
    connect(view, &CategoryView::enterCategoryView, this, &Orvane::enterCategoryView);
    connect(view, &CategoryView::leaveCategoryView, this, &Orvane::leaveCategoryView);
    connect(view, &CategoryView::signal_InvalidRevision, this, &Orvane::slot_InvalidRevision);

    // Stays null until the host calls setMessageboxCommandReceiver().
    messageboxReceiver = nullptr;

    // Boxes are made without a parent. A box the host's message page has taken is destroyed with
    // that page, and forgetWhenDestroyed() below clears the member when that happens.
    mbDeviceRemoved = new MbDeviceRemoved(nullptr);
    // Accepting the removed notice, declining a discovered device and acknowledging the
    // wizard-exit notice all run _messageboxDeviceResetMb.
    connect(mbDeviceRemoved->acceptButton(), &QPushButton::clicked, this, &Orvane::_messageboxDeviceResetMb);

    mbDeviceDiscovered = new MbDeviceDiscovered(nullptr);
    connect(mbDeviceDiscovered->acceptButton(), &QPushButton::clicked, this,
            &Orvane::_messageboxDeviceDiscoveredAcceptClicked);
    connect(mbDeviceDiscovered->declineButton(), &QPushButton::clicked, this, &Orvane::_messageboxDeviceResetMb);

    // No button of the progress box is connected here.
    mbProgress = new MbProgress(nullptr);

    mbAlreadyConnected = new MbNotify(nullptr);
    connect(mbAlreadyConnected->acceptButton(), &QPushButton::clicked, this, &Orvane::orvaneAlreadyConnectedClicked);
    mbDataSend = new MbNotify(nullptr);
    // The data-sent and wizard-finished notices share _messageboxDeviceResetMbNoCatReset.
    connect(mbDataSend->acceptButton(), &QPushButton::clicked, this, &Orvane::_messageboxDeviceResetMbNoCatReset);
    mbWizardExit = new MbNotify(nullptr);
    connect(mbWizardExit->acceptButton(), &QPushButton::clicked, this, &Orvane::_messageboxDeviceResetMb);
    mbWizardFinished = new MbNotify(nullptr);
    connect(mbWizardFinished->acceptButton(), &QPushButton::clicked, this,
            &Orvane::_messageboxDeviceResetMbNoCatReset);
    mbInvalidRevision = new MbNotify(nullptr);
    connect(mbInvalidRevision->acceptButton(), &QPushButton::clicked, this, &Orvane::slot_MbInvalidRevisionClicked);

    // The pre-update question reuses the yes/no box class, with its own slots for OK and Cancel.
    mbPreUpdate = new MbDeviceDiscovered(nullptr);
    connect(mbPreUpdate->acceptButton(), &QPushButton::clicked, this, &Orvane::messageboxPreUpdateOkClicked);
    connect(mbPreUpdate->declineButton(), &QPushButton::clicked, this, &Orvane::messageboxPreUpdateCancelClicked);

    // Also creates the factory-reset box and the three delete-inverter boxes, so it must run
    // before those are watched below.
    buildItems();

    view->clearAllInputs();
    wizardPrepareShown = false;
    wizardActive = false;

    connect(view, &IView::onWizardChange, this, &Orvane::onWizardChange);

    // The watches come last: a member that is still null here would give a failed connection and
    // would never be cleared.
    forgetWhenDestroyed(this, selector);
    forgetWhenDestroyed(this, view);
    forgetWhenDestroyed(this, mbDeviceRemoved);
    forgetWhenDestroyed(this, mbDeviceDiscovered);
    forgetWhenDestroyed(this, mbProgress);
    forgetWhenDestroyed(this, mbAlreadyConnected);
    forgetWhenDestroyed(this, mbDataSend);
    forgetWhenDestroyed(this, mbWizardExit);
    forgetWhenDestroyed(this, mbWizardFinished);
    forgetWhenDestroyed(this, mbInvalidRevision);
    forgetWhenDestroyed(this, mbPreUpdate);
    forgetWhenDestroyed(this, mbFactoryReset);
    forgetWhenDestroyed(this, mbDeleteInverter1);
    forgetWhenDestroyed(this, mbDeleteInverter2);
    forgetWhenDestroyed(this, mbDeleteInverter3);
}

// The five categories and their 72 rows, in page order. A row's own slot is
// connected before the row is added, so a button press runs that slot first
// and only then, through the view, saveInputValue.
void Orvane::buildItems()
{
    // The defaults give a row no master key, condition 0, Equal and FollowEnable, the same values
    // setViewAbout() passes by hand.
    auto add = [this](const QString &category, WizInput *input, const QString &masterKey = QString(),
                      const QVariant &condition = QVariant(0), int op = WizInput::Equal,
                      uchar mode = WizInput::FollowEnable) {
        view->addInput(category, input, masterKey, condition, op, mode);
    };
    // Every heading is a spacer built with the same arguments; only the key differs.
    auto heading = [](const QString &key) { return new WizInputSpacer(nullptr, key, true, 0, 1, 0); };

    // Home
    const QString home = QStringLiteral("Home");
    // Home holds read-only values and the last-error rows; none of its rows has a master.
    add(home, heading(QStringLiteral("PreSystemData")));
    add(home, new WizInputReadOnly(nullptr, QStringLiteral("TotalAc"), 0));
    add(home, new WizInputReadOnly(nullptr, QStringLiteral("TotalEnergy"), 0));
    add(home, new WizInputReadOnly(nullptr, QStringLiteral("PowerControlFix"), ushort(1615), 0));
    add(home, new WizInputProgressbar(nullptr, QStringLiteral("PowerControlLevel"), 0, 100, 0, 1615));
    add(home, heading(QStringLiteral("PreLastError")));
    add(home, new WizInputReadOnly(nullptr, QStringLiteral("ErrorCategory1"), 0));
    add(home, new WizInputReadOnly(nullptr, QStringLiteral("ErrorCategory2"), 0));
    add(home, new WizInputReadOnly(nullptr, QStringLiteral("ErrorCategory4"), 0));
    add(home, new WizInputReadOnly(nullptr, QStringLiteral("ErrorCategory5"), 0));

    // Device
    const QString dev = QStringLiteral("Device");
    // InternalUpdateAbility is created Disabled. TTIVersion, the PreInternalUpdate heading and the
    // InternalUpdate button are tied to it with condition true and FollowVisibility.
    const QString ability = QStringLiteral("InternalUpdateAbility");
    // PowerControlLock3 is the master of Update, Import and FactoryReset, each with condition
    // false and FollowEnable; Export is added without a master.
    const QString lock3 = QStringLiteral("PowerControlLock3");
    add(dev, new WizInputBool(nullptr, ability, false, Disabled, 1, 0, 1));
    add(dev, new WizInputImageBool(nullptr, lock3, false, Enabled, QStringLiteral(":/lock"), QStringLiteral(":/unlock"),
                                   0, 0));
    add(dev, heading(QStringLiteral("PreDeviceInfo")));
    add(dev, new WizInputReadOnly(nullptr, QStringLiteral("Serial"), 1));
    add(dev, new WizInputReadOnly(nullptr, QStringLiteral("Version"), 1));
    add(dev, new WizInputReadOnly(nullptr, QStringLiteral("NewVersion"), 1));
    add(dev, new WizInputReadOnly(nullptr, QStringLiteral("Driver"), 1));
    add(dev, new WizInputReadOnly(nullptr, QStringLiteral("TTIVersion"), 1), ability, true, WizInput::Equal,
        WizInput::FollowVisibility);
    add(dev, heading(QStringLiteral("PreUpdate")));

    auto *update = new WizInputButton(nullptr, QStringLiteral("Update"), false, Enabled, 0);
    connect(update, &WizInput::saveValue, this, &Orvane::doUpdate);
    add(dev, update, lock3, false, WizInput::Equal, WizInput::FollowEnable);

    add(dev, heading(QStringLiteral("PreInternalUpdate")), ability, true, WizInput::Equal, WizInput::FollowVisibility);
    auto *internalUpdate = new WizInputButton(nullptr, QStringLiteral("InternalUpdate"), false, Enabled, 0);
    connect(internalUpdate, &WizInput::saveValue, this, &Orvane::doInternalUpdate);
    add(dev, internalUpdate, ability, true, WizInput::Equal, WizInput::FollowVisibility);

    add(dev, heading(QStringLiteral("PreBackup")));
    auto *import = new WizInputButton(nullptr, QStringLiteral("Import"), false, Enabled, 0);
    connect(import, &WizInput::saveValue, this, &Orvane::loadBackup);
    add(dev, import, lock3, false, WizInput::Equal, WizInput::FollowEnable);
    auto *exportButton = new WizInputButton(nullptr, QStringLiteral("Export"), false, Enabled, 0);
    connect(exportButton, &WizInput::saveValue, this, &Orvane::saveBackup);
    add(dev, exportButton);

    auto *factoryReset = new WizInputButton(nullptr, QStringLiteral("FactoryReset"), false, Enabled, 0);
    // The factory-reset box is made here, next to its button, rather than in init(). The button
    // runs factoryResetStep1, and the box's OK and Cancel run factoryResetAccept and
    // factoryResetDecline.
    mbFactoryReset = new MbDeviceDiscovered(nullptr);
    connect(factoryReset, &WizInput::saveValue, this, &Orvane::factoryResetStep1);
    connect(mbFactoryReset->acceptButton(), &QPushButton::clicked, this, &Orvane::factoryResetAccept);
    connect(mbFactoryReset->declineButton(), &QPushButton::clicked, this, &Orvane::factoryResetDecline);
    add(dev, factoryReset, lock3, false, WizInput::Equal, WizInput::FollowEnable);

    add(dev, heading(QStringLiteral("PreBeeper")));
    add(dev, new WizInputBool(nullptr, QStringLiteral("Beeper"), true, Enabled, 1, 1, 0));
    // Each page's editable rows end with a button box: SaveDevice here, then SaveNetwork and
    // SavePowerControl.
    add(dev, new WizInputButtonbox(nullptr, QStringLiteral("SaveDevice"), true, Enabled));
    add(dev, heading(QStringLiteral("PreError")));

    // One of the four rows buildItems() keeps in members: errorTable, acceptErrorInput, pcLogTable
    // and startScanInput.
    errorTable = new WizInputtable(nullptr, QStringLiteral("Error"), true, 1);
    connect(errorTable, &WizInputtable::buttonClicked, this, &Orvane::errorTableButtonClicked);
    add(dev, errorTable);

    acceptErrorInput = new WizInputButton(nullptr, QStringLiteral("AcceptError"), false, Enabled, 0);
    connect(acceptErrorInput, &WizInput::saveValue, this, &Orvane::acceptErrors);
    // The table's buttonEnabled signal goes to errorTableButtonEnabled and is connected only once
    // acceptErrorInput exists.
    connect(errorTable, &WizInputtable::buttonEnabled, this, &Orvane::errorTableButtonEnabled);
    add(dev, acceptErrorInput);

    // Network
    const QString net = QStringLiteral("Network");
    const QString portalLink = QStringLiteral("PortalComLink");
    // PortalComLink is created Disabled; the PrePortalCom heading and PortalComDeactivation follow
    // its visibility with condition true.
    add(net, new WizInputBool(nullptr, portalLink, false, Disabled, 1, 1, 1));
    add(net, heading(QStringLiteral("PrePortalCom")), portalLink, true, WizInput::Equal, WizInput::FollowVisibility);
    add(net, new WizInputBool(nullptr, QStringLiteral("PortalComDeactivation"), false, Enabled, 1, 1, 0), portalLink,
        true, WizInput::Equal, WizInput::FollowVisibility);
    add(net, heading(QStringLiteral("PreNetState")));
    add(net, new WizInputReadOnly(nullptr, QStringLiteral("NetStateLink"), 0));
    add(net, new WizInputReadOnly(nullptr, QStringLiteral("NetStateTcp"), 0));
    add(net, new WizInputReadOnly(nullptr, QStringLiteral("NetStateInet"), 0));
    add(net, new WizInputReadOnly(nullptr, QStringLiteral("NetStateKiv"), 0));
    add(net, new WizInputBusy(nullptr, QStringLiteral("NetTestProgress"), 0));
    // StartNetTest gets no slot of its own here, unlike the buttons on the Device page.
    add(net, new WizInputButton(nullptr, QStringLiteral("StartNetTest"), false, Enabled, 0));
    add(net, heading(QStringLiteral("PreLan")));
    const QString dhcp = QStringLiteral("LanDHCP");
    add(net, new WizInputBool(nullptr, dhcp, true, Enabled, 1, 1, 0));
    // Five address rows, each validated with Ipv4Expression and tied to LanDHCP with condition
    // false and FollowEnable.
    for (const char *key : {"LanIPAddr", "LanSubnet", "LanGateway", "LanPriDns", "LanSecDns"})
        add(net, new WizInputString(nullptr, QLatin1String(key), true, Enabled, QString(), Ipv4Expression, 1), dhcp,
            false, WizInput::Equal, WizInput::FollowEnable);
    add(net, new WizInputButtonbox(nullptr, QStringLiteral("SaveNetwork"), true, Enabled));

    // PowerControl
    const QString pc = QStringLiteral("PowerControl");
    // PowerControlLock2 is the master of PcSelector, PcConsumption and SavePowerControl, all with
    // condition false and FollowEnable; the log table has no master.
    const QString lock2 = QStringLiteral("PowerControlLock2");
    add(pc, new WizInputImageBool(nullptr, lock2, false, Enabled, QStringLiteral(":/lock"), QStringLiteral(":/unlock"),
                                  0, 0));
    add(pc, heading(QStringLiteral("PcRseHeader")));
    add(pc, new WizInputPc(QStringLiteral("PcSelector"), 0), lock2, false, WizInput::Equal, WizInput::FollowEnable);
    add(pc, heading(QStringLiteral("PcOwnConsumption")));
    add(pc, new WizInputConsumption(QStringLiteral("PcConsumption"), 1615), lock2, false, WizInput::Equal,
        WizInput::FollowEnable);
    add(pc, new WizInputButtonbox(nullptr, QStringLiteral("SavePowerControl"), true, Enabled), lock2, false,
        WizInput::Equal, WizInput::FollowEnable);
    add(pc, heading(QStringLiteral("Blank")));
    add(pc, heading(QStringLiteral("PrePcLog")));
    pcLogTable = new WizInputtable(nullptr, QStringLiteral("PcLog"), false, 1);
    // The log table's buttons go to powercontrolTableButtonClicked.
    connect(pcLogTable, &WizInputtable::buttonClicked, this, &Orvane::powercontrolTableButtonClicked);
    add(pc, pcLogTable);

    // Inverter
    const QString inv = QStringLiteral("Inverter");
    // PowerControlLock1 is the master of just the ScanProgress bar, with condition false and
    // FollowEnable.
    const QString lock1 = QStringLiteral("PowerControlLock1");
    const QString scanProgress = QStringLiteral("ScanProgress");
    add(inv, new WizInputImageBool(nullptr, lock1, false, Enabled, QStringLiteral(":/lock"), QStringLiteral(":/unlock"),
                                   0, 0));
    add(inv, heading(QStringLiteral("PreInverter")));
    add(inv, new WizInputTripleReadOnly(nullptr, QStringLiteral("InverterHeader"), 0, 1));
    // The six data rows share the argument pair (1, 0), unlike the header's (0, 1) and the delete
    // row's (2, 0).
    for (const char *key : {"InverterSomething", "InverterSerial", "InverterAddr", "InverterAc", "InverterEnergy",
                            "InverterStatus"})
        add(inv, new WizInputTripleReadOnly(nullptr, QLatin1String(key), 1, 0));

    // Each of the delete row's three buttons opens its own question. Each box's OK runs its own
    // step-2 slot, and all three Cancel buttons share deleteInverterDecline.
    auto *inverterDelete = new WizInputTripleReadOnly(nullptr, QStringLiteral("InverterDelete"), 2, 0);
    mbDeleteInverter1 = new MbDeviceDiscovered(nullptr);
    mbDeleteInverter2 = new MbDeviceDiscovered(nullptr);
    mbDeleteInverter3 = new MbDeviceDiscovered(nullptr);
    connect(inverterDelete->button(1), &QPushButton::clicked, this, &Orvane::deleteInverter1ClickedStep1);
    connect(inverterDelete->button(2), &QPushButton::clicked, this, &Orvane::deleteInverter2ClickedStep1);
    connect(inverterDelete->button(3), &QPushButton::clicked, this, &Orvane::deleteInverter3ClickedStep1);
    connect(mbDeleteInverter1->acceptButton(), &QPushButton::clicked, this, &Orvane::deleteInverter1ClickedStep2);
    connect(mbDeleteInverter2->acceptButton(), &QPushButton::clicked, this, &Orvane::deleteInverter2ClickedStep2);
    connect(mbDeleteInverter3->acceptButton(), &QPushButton::clicked, this, &Orvane::deleteInverter3ClickedStep2);
    connect(mbDeleteInverter1->declineButton(), &QPushButton::clicked, this, &Orvane::deleteInverterDecline);
    connect(mbDeleteInverter2->declineButton(), &QPushButton::clicked, this, &Orvane::deleteInverterDecline);
    connect(mbDeleteInverter3->declineButton(), &QPushButton::clicked, this, &Orvane::deleteInverterDecline);
    // Added before its master; the view connects it once ScanProgress comes.
    add(inv, inverterDelete, scanProgress, 101, WizInput::GreaterEqual, WizInput::FollowEnable);

    add(inv, heading(QStringLiteral("PreScan")));
    // ScanProgress follows PowerControlLock1 with condition false; InverterDelete and StartScan in
    // turn follow ScanProgress.
    add(inv, new WizInputProgressbar(nullptr, scanProgress, 0, 100, 0, 0), lock1, false, WizInput::Equal,
        WizInput::FollowEnable);
    // StartScan is created Disabled and kept in startScanInput; it shares InverterDelete's
    // GreaterEqual 101 condition on ScanProgress.
    startScanInput = new WizInputButton(nullptr, QStringLiteral("StartScan"), true, Disabled, 0);
    add(inv, startScanInput, scanProgress, 101, WizInput::GreaterEqual, WizInput::FollowEnable);
}
