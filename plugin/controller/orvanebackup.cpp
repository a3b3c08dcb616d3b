// Orvane: configuration backups. The export reads every category from the
// device and files each reply in the backup file, which reaches the disk
// once the last reply is in; the import reads the file and hands each group
// to the device as a write, after showing it, and names what did not arrive.

#include "orvane.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSet>

#include "category.h"
#include "categoryview.h"
#include "cmdcontrollerresult.h"
#include "cmdexport.h"
#include "cmdimport.h"
#include "cmdlistempty.h"
#include "cmdshowdata.h"
#include "imessageboxcommands.h"
#include "ioxmlfile.h"
#include "mbnotify.h"
#include "protocollog.h"
#include "wizinput.h"

namespace {

// Device groups whose replies make up a backup: a failed read of one of
// them leaves the file without that group.
const QStringList BackupReadGroups = {
    QStringLiteral("BEEPER"),       QStringLiteral("NETWORK_LAN"),  QStringLiteral("NETWORK_WLAN"),
    QStringLiteral("PORTAL_COM"),   QStringLiteral("POWERCONTROL"), QStringLiteral("POWERCONTROLCOUNTERCONFIG"),
};

bool isFlag(const QVariant &value)
{
    if (value.type() != QVariant::String)
        return false;
    const QString text = value.toString();
    return text == QLatin1String("true") || text == QLatin1String("false");
}

// Four decimal parts of one to three digits, each at most 255; the device
// writes them zero-padded.
bool isAddress(const QVariant &value)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    if (value.type() != QVariant::String)
        return false;
    const QRegularExpressionMatch match = form.match(value.toString());
    if (!match.hasMatch())
        return false;
    for (int part = 1; part <= 4; ++part) {
        if (match.captured(part).toUInt() > 255)
            return false;
    }
    return true;
}

bool isNumberIn(const QVariant &value, int lowest, int highest)
{
    if (value.type() != QVariant::String)
        return false;
    bool ok = false;
    const int number = value.toString().toInt(&ok, 10);
    return ok && number >= lowest && number <= highest;
}

struct Range
{
    int lowest;
    int highest;
};

// A list of exactly as many values as ranges, each a decimal number in its
// range, in the order of a write of the row.
bool isNumberList(const QVariant &value, const QList<Range> &ranges, int flagIndex = -1)
{
    if (value.type() != QVariant::List)
        return false;
    const QVariantList list = value.toList();
    if (list.size() != ranges.size())
        return false;
    for (int i = 0; i < list.size(); ++i) {
        if (i == flagIndex && isFlag(list.at(i)))
            continue;
        if (!isNumberIn(list.at(i), ranges.at(i).lowest, ranges.at(i).highest))
            return false;
    }
    return true;
}

enum class GroupCheck { Restore, Ignore, Invalid };

QSet<QString> keySet(const QVariantMap &map)
{
    const QStringList keys = map.keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}

// A backup group turns into a device write, so it must be what the export
// writes: every key of its group (a missing one would write zeros or shift
// the payload) with a value the page's row would take. Groups that the
// export never writes carry no settings to restore.
GroupCheck checkGroup(const QVariantMap &group)
{
    const QSet<QString> keys = keySet(group);
    const auto has = [&keys](std::initializer_list<const char *> names) {
        QSet<QString> wanted;
        for (const char *name : names)
            wanted.insert(QLatin1String(name));
        return keys == wanted;
    };
    const auto verdict = [](bool sound) { return sound ? GroupCheck::Restore : GroupCheck::Invalid; };

    if (keys.contains(QStringLiteral("NETWORK_LAN"))) {
        if (!has({"NETWORK_LAN", "LanDHCP", "LanIPAddr", "LanSubnet", "LanGateway", "LanPriDns", "LanSecDns"}))
            return GroupCheck::Invalid;
        bool sound = isFlag(group.value(QStringLiteral("LanDHCP")));
        for (const char *key : {"LanIPAddr", "LanSubnet", "LanGateway", "LanPriDns", "LanSecDns"})
            sound = sound && isAddress(group.value(QLatin1String(key)));
        return verdict(sound);
    }
    if (keys.contains(QStringLiteral("BEEPER")))
        return verdict(has({"BEEPER", "Beeper"}) && isFlag(group.value(QStringLiteral("Beeper"))));
    if (keys.contains(QStringLiteral("PORTAL_COM"))) {
        return verdict(has({"PORTAL_COM", "PortalComLink", "PortalComDeactivation"})
                       && isFlag(group.value(QStringLiteral("PortalComLink")))
                       && isFlag(group.value(QStringLiteral("PortalComDeactivation"))));
    }
    // The limits are what the device's fields hold and the encoders write
    // back unchanged; the page's rows may allow less, a device may hold more.
    if (keys.contains(QStringLiteral("POWERCONTROLSOURCE"))) {
        // Six level steps (tens of percent, written as one byte of percent),
        // then the receiver variant (one byte).
        const QList<Range> selector = {{0, 25}, {0, 25}, {0, 25}, {0, 25}, {0, 25}, {0, 25}, {0, 255}};
        return verdict(has({"POWERCONTROLSOURCE", "POWERCONTROL", "PcSelector"})
                       && isFlag(group.value(QStringLiteral("POWERCONTROL")))
                       && isNumberList(group.value(QStringLiteral("PcSelector")), selector));
    }
    if (keys.contains(QStringLiteral("POWERCONTROLCOUNTERCONFIG"))) {
        // Switch (one byte, read signed), agreed system power (W), pulse
        // constant and meter variant (16 bits each).
        const QList<Range> consumption = {{-128, 255}, {0, 65535}, {0, 65535}, {0, 65535}};
        return verdict(has({"POWERCONTROLCOUNTERCONFIG", "PcConsumption"})
                       && isNumberList(group.value(QStringLiteral("PcConsumption")), consumption, 0));
    }
    return GroupCheck::Ignore;
}

// The group element a map of the file came from: the one entry that the
// file did not give as text.
QString fileGroup(const QVariantMap &group)
{
    for (auto it = group.cbegin(); it != group.cend(); ++it) {
        if (it.value().type() == QVariant::Bool)
            return it.key();
    }
    return group.isEmpty() ? QString() : group.firstKey();
}

bool isFailedResult(const QVariantMap &result)
{
    if (result.isEmpty())
        return true;
    for (const QString &group : BackupReadGroups) {
        const auto flag = result.constFind(group);
        if (flag != result.cend() && !flag->toBool())
            return true;
    }
    return false;
}

// The export's side of the link: counts the reads that the categories queue,
// so that the export knows when its last one is answered, and notes reads
// that the link would drop because its port is closed.
class ExportLink : public IIoDevice
{
public:
    ExportLink(IIoDevice *link, int *queued) : link(link), queued(queued) {}

    bool dropped = false;

    QString groupForKey(QString key) override { return link->groupForKey(key); }
    void openDevice(QString) override {}
    void closeDevice() override {}
    void loadGroup(QString) override {}
    void saveGroup(QVariantMap) override {}
    void clearRequests() override {}
    bool isOpen() override { return link->isOpen(); }
    bool probe(QString) override { return false; }
    void setReplyTimeout(int) override {}
    void retranslate() override {}
    void AddLoadRequest(QVariant request, ICommand *resultCommand, ICommand *queueEmptyCommand) override
    {
        if (!link->isOpen()) {
            dropped = true;
            return;
        }
        ++*queued;
        link->AddLoadRequest(request, resultCommand, queueEmptyCommand);
    }

private:
    void onReadyRead() override {}
    void timeout() override {}

    IIoDevice *link;
    int *queued;
};

} // namespace

void Orvane::dropRestore()
{
    // What the writes of a restore cut short still bring is no answer to
    // the next one's.
    if (cmdRestore && !restoreQueue.isEmpty()) {
        retireCommand(cmdRestore);
        cmdRestore = nullptr;
    }
    restoreQueue.clear();
    restoreFailed.clear();
    restoreUnconfirmed.clear();
    restoreUnsent.clear();
    restoreSkipped.clear();
}

void Orvane::dropExport()
{
    if (!exportRunning)
        return;
    // The file keeps what it held: half a backup, or one of two devices,
    // is none.
    qCWarning(lcBackup) << "export cut short, the device went";
    exportRunning = false;
    exportFailed = true;
    exportPending = 0;
    staleExportReplies = 0;
}

// A backup group named as a save names its settings: by the rows that its
// values go to. A group without rows keeps its name in the file.
QString Orvane::backupGroupName(const QVariantMap &group) const
{
    const QString fileKey = fileGroup(group);
    IIoDevice *link = device();
    if (!link || !view)
        return fileKey;
    QStringList groups;
    for (auto it = group.cbegin(); it != group.cend(); ++it) {
        const QString owner = it.key() == fileKey ? QString() : link->groupForKey(it.key());
        const QString written = owner.isEmpty() ? it.key() : owner;
        if (!groups.contains(written))
            groups << written;
    }
    QStringList names;
    for (Category *category = view->firstCategory; category; category = category->nextItem) {
        bool holds = false;
        for (WizInput *input = category->firstInput; input && !holds; input = input->nextItem)
            holds = !input->isReadOnly() && groups.contains(link->groupForKey(input->key()));
        if (holds)
            names << settingNames(category, groups);
    }
    return names.isEmpty() ? fileKey : names.join(QStringLiteral(", "));
}

QString Orvane::chooseBackupFile(bool save, const QString &caption, const QString &cutNote)
{
    const QString filter = tr("locBackupFiles") + QStringLiteral(" (*.bak)");
    return askForFile(cutNote, [&] {
        if (backupFileDialog)
            return backupFileDialog(save, view, caption, filter);
        return save ? QFileDialog::getSaveFileName(view, caption, QString(), filter)
                    : QFileDialog::getOpenFileName(view, caption, QString(), filter);
    });
}

// The settings-sent box carries the backup notices; its button brings the
// page back on the category it showed.
void Orvane::showBackupNotice(const QString &text)
{
    // The export's reads still queued must not go with the page.
    showNotice(mbDataSend, text);
}

void Orvane::saveBackup(WizInput *, QVariant)
{
    if (!device() || !xmlFile || !view)
        return;
    const QString fileName = chooseBackupFile(true, tr("locExportBackup"), tr("locExportNotSaved"));
    if (fileName.isEmpty())
        return;
    IIoDevice *link = device();
    connect(xmlFile, &IoXmlFile::writeFailed, this, &Orvane::backupWriteFailed, Qt::UniqueConnection);
    // The link answers in order: what an earlier export still awaits comes
    // first and is not this export's.
    if (exportRunning)
        staleExportReplies += exportPending;
    exportPending = 0;
    exportFailed = false;
    exportReported = false;
    exportRunning = true;
    xmlFile->openDevice(fileName);
    xmlFile->holdSaves();

    ExportLink counted(link, &exportPending);
    // A row that the firmware lacks is left out of the backup; its notice
    // would take the page away and the link with it mid-walk.
    exportWalking = true;
    for (Category *category = view->firstCategory; category;
         category = category->next(0, Category::CategoryEnabled))
        category->requestLoad(false, &counted, cmdExport, cmdListEmpty);
    exportWalking = false;
    if (counted.dropped)
        failExport(tr("locBackupReadFailed"));
    if (exportPending == 0)
        finishExport();
}

void Orvane::saveBackupStep2(QVariant result)
{
    if (!xmlFile)
        return;
    if (staleExportReplies > 0) {
        --staleExportReplies;
        return;
    }
    if (!exportRunning)
        return;
    --exportPending;
    const QVariantMap map = result.toMap();
    if (!exportFailed) {
        bool failed = false;
        for (const QString &group : BackupReadGroups) {
            const auto flag = map.constFind(group);
            if (flag != map.cend() && !flag->toBool()) {
                qCWarning(lcBackup) << "export could not read" << group;
                failed = true;
            }
        }
        if (failed)
            failExport(tr("locBackupReadFailed"));
        else
            xmlFile->AddLoadRequest(result, cmdShowData, nullptr);
    }
    if (exportPending <= 0)
        finishExport();
}

// A backup missing a group is no backup: the file keeps what it held.
void Orvane::failExport(const QString &text)
{
    exportFailed = true;
    if (!exportReported) {
        exportReported = true;
        showBackupNotice(text);
    }
}

void Orvane::finishExport()
{
    if (!exportRunning)
        return;
    exportRunning = false;
    exportPending = 0;
    // A failed write tells the user through backupWriteFailed.
    if (!exportFailed)
        xmlFile->commitSaves();
}

void Orvane::backupWriteFailed(QString fileName, QString)
{
    failExport(tr("locBackupWriteFailed %1").arg(QDir::toNativeSeparators(fileName)));
}

void Orvane::loadBackup(WizInput *, QVariant)
{
    if (!device() || !xmlFile || !view)
        return;
    const QString fileName = chooseBackupFile(false, tr("locImportBackup"), tr("locImportNotLoaded"));
    if (fileName.isEmpty())
        return;
    xmlFile->openDevice(fileName);

    // The file is read whole before this call returns; nothing is shown or
    // sent until every group of it has passed.
    importedGroups.clear();
    collectingImport = true;
    xmlFile->AddLoadRequest(QVariant(), cmdImport, nullptr);
    collectingImport = false;
    const QList<QVariantMap> groups = importedGroups;
    importedGroups.clear();
    if (xmlFile->lastLoadTooLarge()) {
        showBackupNotice(tr("locBackupImportTooLarge"));
        return;
    }

    QList<QVariantMap> restore;
    QStringList skipped = xmlFile->skippedGroups();
    bool invalid = false;
    for (const QVariantMap &group : groups) {
        switch (checkGroup(group)) {
        case GroupCheck::Restore:
            restore.append(group);
            break;
        case GroupCheck::Ignore:
            qCInfo(lcBackup) << "not restored, no settings of the page:" << group.keys();
            if (!skipped.contains(fileGroup(group)))
                skipped << fileGroup(group);
            break;
        case GroupCheck::Invalid:
            qCWarning(lcBackup) << "backup group with unusable values:" << group.keys();
            invalid = true;
            break;
        }
    }
    if (invalid) {
        showBackupNotice(tr("locBackupImportInvalid"));
        return;
    }
    if (restore.isEmpty()) {
        showBackupNotice(tr("locBackupImportEmpty"));
        return;
    }
    restoreSkipped = skipped;
    for (const QVariantMap &group : qAsConst(restore))
        restoreBackupGroup(group);
    if (restoreQueue.isEmpty())
        reportRestore();
}

void Orvane::loadBackupStep2(QVariant group)
{
    if (!device())
        return;
    const QVariantMap map = group.toMap();
    if (collectingImport) {
        importedGroups.append(map);
        return;
    }
    if (checkGroup(map) == GroupCheck::Restore)
        restoreBackupGroup(map);
    else
        qCWarning(lcBackup) << "backup group not restored:" << map.keys();
}

void Orvane::restoreBackupGroup(const QVariantMap &group)
{
    IIoDevice *link = device();
    // A closed link would drop the write: the page must not show it as sent.
    if (!link || !link->isOpen()) {
        restoreUnsent << backupGroupName(group);
        return;
    }
    if (!cmdRestore)
        cmdRestore = new CmdControllerResult(this, &Orvane::restoreWriteDone);
    // The file's values, shown until the device answers the write. Its
    // group flag asks for a write: it tells nothing of a read.
    if (view)
        showValues(group);
    restoreQueue << backupGroupName(group);
    // The last request the link hands on decides whether the page's polling
    // goes on once the queue is empty.
    link->AddLoadRequest(group, cmdRestore, cmdListEmpty);
}

void Orvane::restoreWriteDone(QVariant result)
{
    resultReceived(result, true);
    if (restoreQueue.isEmpty())
        return;
    const QString group = restoreQueue.takeFirst();
    if (isFailedResult(result.toMap())) {
        qCWarning(lcBackup) << "restore write failed:" << group;
        const IoOrvanePcp::Outcome outcome = resultOutcome(false);
        if (outcome == IoOrvanePcp::Outcome::Refused)
            restoreFailed << group;
        else if (!wasSent(outcome))
            restoreUnsent << group;
        else
            // Unanswered, it may still have been written.
            restoreUnconfirmed << group;
    }
    if (restoreQueue.isEmpty())
        reportRestore();
}

void Orvane::reportRestore()
{
    QStringList parts;
    for (QStringList *groups : {&restoreFailed, &restoreUnconfirmed, &restoreUnsent, &restoreSkipped})
        groups->removeDuplicates();
    const auto names = [](const QStringList &groups) { return groups.join(QStringLiteral(", ")); };
    if (!restoreFailed.isEmpty())
        parts << tr("locBackupRestoreFailed %1").arg(names(restoreFailed));
    if (!restoreUnconfirmed.isEmpty())
        parts << tr("locBackupRestoreNotConfirmed %1").arg(names(restoreUnconfirmed));
    if (!restoreUnsent.isEmpty())
        parts << tr("locBackupRestoreNotSent %1").arg(names(restoreUnsent));
    if (!restoreSkipped.isEmpty())
        parts << tr("locBackupNotRestored %1").arg(names(restoreSkipped));
    for (QStringList *groups : {&restoreFailed, &restoreUnconfirmed, &restoreUnsent, &restoreSkipped})
        groups->clear();
    if (parts.isEmpty())
        return;
    showBackupNotice(parts.join(QLatin1Char('\n')));
}
