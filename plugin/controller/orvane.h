#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

#include "iiodevice.h"
#include "ioorvanepcp.h"
#include "ivarnoplugin.h"
#include "wizinputtable.h"

class Category;
class CategoryView;
class CmdExport;
class CmdControllerResult;
class CmdImport;
class CmdListEmpty;
class CmdSaveResult;
class CmdShowData;
class ICommand;
class IIoDevice;
class IMessageboxCommands;
class IoXmlFile;
class MainSelector;
class MbDeviceDiscovered;
class MbDeviceRemoved;
class MbNotify;
class MbProgress;
class OrvaneUsbManager;
class QTimer;
class QWidget;
class WizInput;
class WizInputButton;

// The controller of the device plug-in: the one object the host gets from
// the library. It builds the plug-in's page and boxes, follows the device
// through the USB manager and moves values between the page and the device
// link as request and result maps.
//
// The members are the plug-in's published interface, so they are public.
// Every connection between the controller and its view, boxes, USB manager
// and link is direct: its slots run inside the emitting call and are entered
// from within each other (a box shown from a slot deactivates the page and
// closes the link before the call returns).
class Orvane : public IVarnoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IVarnoPlugin_iid)
    Q_INTERFACES(IVarnoPlugin)
public:
    enum LogTableType { ErrorTable = 0, PowercontrolTable = 1 };
    Q_ENUM(LogTableType)
    enum LogTableOperation { LoadNewest = 0, LoadOlder = 1, LoadMore = 2 };
    Q_ENUM(LogTableOperation)

    // State of one update kind (firmware or type table).
    struct UpdateData
    {
        bool busy = false;
        qint32 blockCount = 0;
        qint32 blockIndex = 0;
        QByteArray image;
        ICommand *preCheckCommand = nullptr;
        ICommand *initCommand = nullptr;
        ICommand *transmitCommand = nullptr;
        // The check's reply may never come: a request dropped with the queue
        // runs no command, so none may free itself.
        ICommand *checkCommand = nullptr;
    };

    Orvane();
    ~Orvane() override;

    // Result handlers, reached through the Cmd callbacks.
    void inputDataReceived(QVariant result);
    void requestListEmpty(QVariant result);
    void saveBackupStep2(QVariant result);
    void loadBackupStep2(QVariant result);
    void preUpdate(QVariant result);
    void initUpdate(QVariant result);
    void transmitUpdate(QVariant result);
    void initInternalUpdate(QVariant result);
    void transmitInternalUpdate(QVariant result);
    void checkUpdate(QVariant result);
    void checkInternalUpdate(QVariant result);
    // The reply to one write of a backup restore.
    void restoreWriteDone(QVariant result);
    // The acknowledgement of one write of a category save.
    void saveResultReceived(QVariant result);
    // The acknowledgement of the write that ended the wizard.
    void wizardWriteDone(QVariant result);

    // Connection states of the page.
    void setStateConnected();
    void setStateDisconnected();

    // Category loads, saves and leaves on a given device.
    void loadCategoryCommon(IIoDevice *device, bool onlyCyclic, Category *category);
    void reloadCategory(Category *category);
    bool saveCategoryCommon(IIoDevice *device, Category *category);
    void leaveCategoryCommon(IIoDevice *device, Category *category);

    void loadErrorTable(Orvane::LogTableType type, Orvane::LogTableOperation operation, IIoDevice *device);
    void deleteInverterCommon(unsigned char n);

    // Update steps.
    void initUpdateCommon(QVariant result, QString errorText, QString progressText, Orvane::UpdateData *data,
                          bool internal);
    QVariant buildUpdateTransmitData();
    QVariant buildInternalUpdateTransmitData();
    QVariant buildUpdateTransmitDataCommon(QString groupKey, QString valueKey, Orvane::UpdateData *data);
    void messageboxUpdateErrorClickedCommon(Orvane::UpdateData *data);
    void transmitUpdateCommon(QVariant result, QString errorText, QString doneText, Orvane::UpdateData *data,
                              bool internal);

    // Picks the update file: (parent, caption, filter) -> path, empty when
    // none was chosen. Unset, a file dialog asks the user.
    std::function<QString(QWidget *, const QString &, const QString &)> chooseUpdateFile;
    // Reply time-out of the link while the device checks an update.
    int updateCheckTimeoutMs = 30000;
    // How often the progress of the search that ends the wizard is read.
    int searchProgressMs = 1000;

    // Shows the notice of a flow's outcome without dropping what is queued.
    // While another box is up, or a flow is about to show its own, it waits,
    // and comes once that box is closed or that flow has ended.
    void showNotice(MbNotify *box, const QString &text);

    // Caption maps handed to composite rows as extras.
    QVariant _buidTranslation(QString key, QString text);
    QVariant _buildBBTranslation();
    QVariant _buildTableTranslation();
    QVariant _buildPcTableTranslation();
    QVariant _buildPcProgress();

    MainSelector *selector = nullptr;
    CategoryView *view = nullptr;
    CategoryView *viewAbout = nullptr;
    OrvaneUsbManager *usbManager = nullptr;
    IoXmlFile *xmlFile = nullptr;
    WizInputButton *startScanInput = nullptr;
    IMessageboxCommands *messageboxReceiver = nullptr;
    MbDeviceRemoved *mbDeviceRemoved = nullptr;
    MbDeviceDiscovered *mbDeviceDiscovered = nullptr;
    MbProgress *mbProgress = nullptr;
    CmdExport *cmdExport = nullptr;
    CmdShowData *cmdShowData = nullptr;
    CmdImport *cmdImport = nullptr;
    CmdListEmpty *cmdListEmpty = nullptr;
    WizInputtable *errorTable = nullptr;
    WizInputtable *pcLogTable = nullptr;
    UpdateData updateData;
    UpdateData internalUpdateData;
    MbDeviceDiscovered *mbDeleteInverter1 = nullptr;
    MbDeviceDiscovered *mbDeleteInverter2 = nullptr;
    MbDeviceDiscovered *mbDeleteInverter3 = nullptr;
    MbDeviceDiscovered *mbFactoryReset = nullptr;
    MbDeviceDiscovered *mbPreUpdate = nullptr;
    MbNotify *mbAlreadyConnected = nullptr;
    MbNotify *mbDataSend = nullptr;
    MbNotify *mbWizardExit = nullptr;
    MbNotify *mbWizardFinished = nullptr;
    MbNotify *mbInvalidRevision = nullptr;
    WizInputButton *acceptErrorInput = nullptr;
    bool alreadyConnectedShown = false;
    bool wizardPrepareShown = false;
    bool removedShown = false;
    bool wizardActive = false;
    bool invalidRevisionShown = false;

    // Picks the file of a backup export (save true) or import; an empty
    // answer means cancelled. Unset, the toolkit's file dialogs ask.
    std::function<QString(bool save, QWidget *parent, const QString &caption, const QString &filter)>
        backupFileDialog;

public slots:
    QWidget *getSelector() override;
    QWidget *getView() override;
    QString getLicenses() override;
    QString getPluginName() override;
    void setViewAbout(CategoryView *about) override;
    void setMessageboxCommandReceiver(IMessageboxCommands *receiver) override;
    void retranslateUi() override;
    void init() override;
    void initStep2() override;
    void unload() override;

    void deviceDiscovered();
    void deviceRemoved();
    void _messageboxDeviceResetMb();
    void _messageboxDeviceDiscoveredAcceptClicked();
    void _messageboxDeviceResetMbNoCatReset();
    void saveCategory(Category *category);
    void loadCategory(Category *category);
    void leaveCategory(Category *category);
    void saveInputValue(WizInput *input, QVariant value);
    void saveBackup(WizInput *input, QVariant value);
    void acceptErrors(WizInput *input, QVariant value);
    void loadBackup(WizInput *input, QVariant value);
    void doUpdate(WizInput *input, QVariant value);
    void doInternalUpdate(WizInput *input, QVariant value);
    void messageboxUpdateFinishedClicked();
    void messageboxInternalUpdateFinishedClicked();
    void messageboxUpdateErrorClicked();
    void messageboxInternalUpdateErrorClicked();
    void errorTableButtonClicked(WizInputtable::ButtonType type);
    void powercontrolTableButtonClicked(WizInputtable::ButtonType type);
    void deleteInverter1ClickedStep1();
    void deleteInverter2ClickedStep1();
    void deleteInverter3ClickedStep1();
    void deleteInverter1ClickedStep2();
    void deleteInverter2ClickedStep2();
    void deleteInverter3ClickedStep2();
    void deleteInverterDecline();
    void updateTimeout();
    void updateInternalTimeout();
    void enterCategoryView();
    void leaveCategoryView();
    void onWizardChange(bool active, bool finished);
    void factoryResetStep1(WizInput *input, QVariant value);
    void factoryResetAccept();
    void factoryResetDecline();
    void orvaneConnected();
    void orvaneFailed();
    void orvaneAlreadyConnectedClicked();
    void acceptTimeout();
    void errorTableButtonEnabled(bool enabled);
    void endUpdateCheckFailure();
    void onWizardShowRaised();
    void doWizardShow();
    void messageboxPreUpdateOkClicked();
    void messageboxPreUpdateCancelClicked();
    void slot_InvalidRevision();
    void slot_MbInvalidRevisionClicked();
    void loadRevision();

private:
    Q_DISABLE_COPY(Orvane)

    IIoDevice *device() const;
    // The removed box is still on the host's message page.
    bool removedBoxShown() const;
    void buildItems();

    // Non-zero while a notice is being put up: the page it takes away leaves
    // its category, and what is queued must go out all the same.
    int keepQueueDepth = 0;
    // Notices that fell due while another box was up, oldest first. They
    // belong to the device they tell of and go with it.
    struct PendingNotice
    {
        QPointer<MbNotify> box;
        QString text;
    };
    QList<PendingNotice> pendingNotices;
    // The oldest waiting notices, unless a box is up or a flow is about to
    // put up its own.
    void showPendingNotice();
    // Has the waiting notices tried again on the next turn of the event loop.
    void noticesMayCome();
    bool noticeRetryPosted = false;
    // While a notice waits, any widget taken off its parent (a box leaving
    // the host's message page, whoever owns it) lets it try again.
    void watchBoxesLeaving(bool watch);
    bool watchingBoxes = false;
    // A flow that shows a box of its own, or may any moment, holds the
    // message page: a notice put up meanwhile would make the host drop it.
    bool flowHoldsMessagePage() const;
    // A box of the plug-in is on the host's message page: the host would
    // drop another one.
    bool boxShown() const;
    static bool onMessagePage(const QWidget *box);
    QList<QWidget *> boxes() const;
    // Inside a slot of a box's button: whether that box is still up. A click
    // that comes as the box is taken away answers nothing.
    bool answerStands() const;

    // Counts the devices that went; a flow that waited for the user (a file
    // dialog) goes on only with the device it was started on.
    quint64 deviceSession = 0;
    // Inside deviceRemoved: what ends now tells it in the removed box.
    bool deviceGoing = false;
    // What the device's removal cut short, as the removed box names it.
    QStringList cutFlowNotes() const;
    // Takes away whatever box of the plug-in is up about the device; answers
    // what it told of work done on the device, if anything.
    QString withdrawDeviceBoxes();
    // The firmware update was confirmed and waits for the device's
    // readiness or the user's file; a file dialog of any flow is up.
    bool updateStarting = false;
    bool choosingFile = false;
    // What the flow whose file dialog is up tells if it ends without using
    // a file; empty while none is up.
    QString fileChoiceCut;
    // Runs a file dialog for a flow on the device now connected; empty when
    // none was chosen, or when the page lost that device meanwhile, which
    // the user is then told with cutNote.
    QString askForFile(const QString &cutNote, const std::function<QString()> &dialog);
    // The page shows its device and the link is open for a flow.
    bool pageHoldsDevice() const;
    // Closes every dialog up on the page, as cancelled.
    void withdrawDialogs();
    void chooseFirmware();

    // The wizard ended finished: its notice waits until its last writes are
    // answered, and then tells what it could not set, if anything. Until
    // then they must go out even when the page's category is left.
    bool wizardEnding = false;
    QStringList wizardNotes;
    // The settings the wizard's saves could not set, by group, as the user
    // knows them: refused by the device, not confirmed, never sent, or not
    // read and so not written.
    QMap<QString, QString> wizardNotApplied;
    QMap<QString, QString> wizardNotConfirmed;
    QMap<QString, QString> wizardNotSent;
    QMap<QString, QString> wizardNotRead;
    // The writes that ended the wizard and are not answered yet: their
    // groups, and the steps that sent them as the user knows them.
    QMap<QString, QString> wizardWrites;
    CmdControllerResult *cmdWizardWrite = nullptr;
    ICommand *wizardWrite(WizInput *step, const QString &group);
    // The search started by the wizard's last step: the wizard counts as set
    // up once the device reports the search finished.
    bool wizardSearchAwaited = false;
    int wizardSearchMisses = 0;
    QString wizardSearchStep;
    void searchProgressReceived(const QVariantMap &result, bool ok);
    QTimer *wizardSearchTimer();
    void showWizardEnd();
    void dropWizardEnd();
    QString searchStepNote() const;

    // Maintenance flows.
    QTimer *flowTimer(const QString &name, int ms, void (Orvane::*slot)());
    bool deviceAvailable() const;
    QString chooseBackupFile(bool save, const QString &caption, const QString &cutNote);
    void restoreBackupGroup(const QVariantMap &group);
    void showBackupNotice(const QString &text);
    // While an import reads its file, the groups are gathered here and sent
    // only once the whole file proved sound.
    bool collectingImport = false;
    QList<QVariantMap> importedGroups;
    // The running export could not file a reply; it files no more.
    bool exportFailed = false;
    // The running export has told the user of a failure already.
    bool exportReported = false;
    // An export runs until the last of its reads is answered; the file is
    // written only then.
    bool exportRunning = false;
    int exportPending = 0;
    // Replies still due to an export that a newer one replaced.
    int staleExportReplies = 0;
    // The export's category walk is queuing its reads.
    bool exportWalking = false;
    void failExport(const QString &text);
    void finishExport();
    // The restore's writes on their way, by group, and what to tell once the
    // last of them is answered.
    CmdControllerResult *cmdRestore = nullptr;
    // The groups of the writes on their way and those that failed, as the
    // page names them.
    QStringList restoreQueue;
    QStringList restoreFailed;
    QStringList restoreUnconfirmed;
    QStringList restoreUnsent;
    QStringList restoreSkipped;
    QString backupGroupName(const QVariantMap &group) const;
    void reportRestore();
    // Forgets a restore that the device's removal cut short.
    void dropRestore();
    // Ends an export whose device went.
    void dropExport();
    // A note the removed box carries: it stays until the user closes it,
    // and a further pull adds to it.
    QString removedNote;
    QString removedText() const;
    // Adds to what the removed box tells while it is up; otherwise tells it
    // in a notice.
    void tellOfRemovedDevice(const QString &note);

    // The result commands of flows given up, until no request that the
    // link still holds carries them.
    QList<CmdControllerResult *> retiredCommands;
    void retireCommand(CmdControllerResult *command);
    void retiredCommandRan(QVariant result);
    void releaseRetiredCommands();
    bool linkCarries(const ICommand *command) const;
    // Inside a result command: how the request ended. A device other than
    // the serial link tells success only.
    IoOrvanePcp::Outcome resultOutcome(bool ok) const;
    static bool wasSent(IoOrvanePcp::Outcome outcome);

    // What the page holds of the device. A group counts as read once a
    // reply of it came in since the page's inputs were last cleared; only
    // such groups are written back by a save.
    QSet<QString> readGroups;
    // Groups whose last reply failed.
    QSet<QString> failedReads;
    bool pageConnected = false;
    // The identity (DEVICE) answered since the device came, or its last
    // read went unanswered while no revision is known.
    bool identityKnown = false;
    bool identityFailed = false;
    // That read was answered with something that could not be used.
    bool identityUnusable = false;
    // The last request that ended could not be sent: the line never went
    // quiet. Until one goes out, that is all the page can say.
    bool lineNotQuiet = false;
    // Selected while the identity was being read again; read once it came.
    QPointer<Category> categoryAfterIdentity;
    // The taker of the identity reads, so that one dropped with the queue
    // is known to be lost.
    CmdControllerResult *cmdIdentity = nullptr;

    // A save reports once every write of it has been answered.
    CmdSaveResult *cmdSaveResult = nullptr;
    QStringList saveAwaited;
    // Refused by the device, left unanswered (and so maybe set), and never
    // sent.
    QStringList saveFailedGroups;
    QStringList saveUnconfirmedGroups;
    QStringList saveUnsentGroups;
    QStringList saveSkippedGroups;
    QPointer<Category> savedCategory;
    // A failed or skipped save during the wizard, which shows no box.
    QString saveNote;

    // A log table is read one entry at a time, so that the walk can end at
    // its first unanswered read; one walk runs at a time, in request order.
    struct LogWalk
    {
        QPointer<IIoDevice> device;
        bool newestNext = false;
        int prevLeft = 0;
        bool awaiting = false;
    };
    LogWalk logWalks[2];
    QList<int> logWalkOrder;
    // The taker of each table's reads. A walk given up while one of its
    // reads is still queued leaves that read without one: its entry is no
    // entry of the next walk.
    CmdControllerResult *logReadCommand[2] = {nullptr, nullptr};
    void abandonLogRead(int type);
    // A read of the table's last walk brought no entry, yet may have moved
    // the device's cursor past one: the table cannot be continued from it.
    bool logCursorLost[2] = {false, false};
    // Entries a stopped walk left in its table; -1 while none stopped.
    int logStoppedEntries = -1;
    // The read it stopped at never left.
    bool logStoppedUnsent = false;

    QString groupOfResult(const QVariantMap &result, bool *ok) const;
    // A result of a read, or of a write of settings, on the page.
    void resultReceived(const QVariant &result, bool write);
    // Every row of the group, or of every group when it is empty, shows no
    // value until it is read.
    void markUnknown(const QString &group);
    // Puts the values of a result or a backup group on the page, and
    // nothing else: no read is counted, no row is read on.
    void showValues(const QVariantMap &map);
    void refreshStatus();
    QString settingNames(Category *category, const QStringList &groups) const;
    void finishSave();
    void readRevealedRows(const QList<WizInput *> &hiddenBefore);
    bool logReadReceived(const QString &group, bool ok);
    void continueLogWalks();
    void stopLogWalks();

protected:
    // A box taken off the host's message page lets a waiting notice come.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void backupWriteFailed(QString fileName, QString reason);
    void readSearchProgress();
};
