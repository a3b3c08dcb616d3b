#include "ioxmlfile.h"

#include <QDomElement>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamReader>

#include "protocollog.h"

namespace {

// Entries the device reports beside the table's keys; an export files them
// in the group element, and the power-control flag is what picks the
// device message on restore.
const struct
{
    const char *group;
    const char *key;
} exportExtras[] = {
    {"POWERCONTROLSOURCE", "POWERCONTROL"},
    {"PORTAL_COM", "PortalComLink"},
};

// QDomDocument recurses per nesting level while parsing and crashes on deep
// input; the stream reader does not, so it vets the file first. A backup
// declares no document type, and one would bring entities with it.
bool isShallowXml(const QByteArray &content, int maxDepth)
{
    // One reader for every check: under the sanitizers setting one up costs
    // more than reading a whole backup with it.
    static thread_local QXmlStreamReader reader;
    reader.addData(content);
    int depth = 0;
    bool shallow = true;
    while (shallow && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            shallow = false;
            break;
        case QXmlStreamReader::StartElement:
            shallow = ++depth <= maxDepth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    shallow = shallow && !reader.hasError();
    // Nothing of this file stays behind in the reader.
    reader.clear();
    return shallow;
}

// One table for every device: it never changes.
const QMap<QString, QString> &keyGroupTable()
{
    static const QMap<QString, QString> table = [] {
        QMap<QString, QString> table;
        const struct
        {
            const char *group;
            QStringList keys;
        } groups[] = {
            {"NETWORK_LAN", {"LanDHCP", "LanIPAddr", "LanSubnet", "LanGateway", "LanPriDns", "LanSecDns"}},
            {"NETWORK_WLAN", {"WLanDHCP", "WLanIPAddr", "WLanSubnet", "WLanGateway", "WLanPriDns", "WLanSecDns"}},
            {"BEEPER", {"Beeper"}},
            {"POWERCONTROL", {"PcConnectionLost", "PcState1", "PcState2", "PcState3", "PcState4", "PcDefault"}},
            {"POWERCONTROLCOUNTERCONFIG", {"PcConsumption"}},
            {"POWERCONTROLSOURCE", {"PcSelector"}},
            {"PORTAL_COM", {"PortalComDeactivation"}},
        };
        for (const auto &g : groups) {
            for (const QString &key : g.keys)
                table.insert(key, QString::fromLatin1(g.group));
        }
        return table;
    }();
    return table;
}

} // namespace

IoXmlFile::IoXmlFile(QObject *parent) : IIoDevice(parent) {}

QString IoXmlFile::groupForKey(QString key)
{
    return keyGroupTable().value(key);
}

void IoXmlFile::openDevice(QString name)
{
    if (!file.isOpen())
        file.setFileName(name);
    newFile = true;
    writePending = false;
    holding = false;
    tooLarge = false;
}

void IoXmlFile::closeDevice() {}

void IoXmlFile::loadGroup(QString)
{
    tooLarge = false;
    const QDomNode root = openDocument(false);

    // Built before any command runs: a command may hand this device new
    // requests, which re-read the document.
    QList<QVariantMap> maps;
    int ignored = 0;
    skipped.clear();
    for (QDomNode group = root.firstChild(); !group.isNull(); group = group.nextSibling()) {
        const QString groupKey = group.nodeName();
        // The file turns into device writes: only the backup's own groups.
        if (!group.isElement() || keyGroupTable().key(groupKey).isEmpty()) {
            if (group.isElement() && !skipped.contains(groupKey))
                skipped << groupKey;
            ++ignored;
            continue;
        }
        QMap<QString, QStringList> collected;
        for (QDomNode child = group.firstChild(); !child.isNull(); child = child.nextSibling()) {
            const QDomElement element = child.toElement();
            const QString name = element.tagName();
            if (!acceptsEntry(groupKey, name)) {
                ++ignored;
                continue;
            }
            // Reverse file order: lists come back in the order the writes expect.
            collected[name].prepend(element.attribute(QStringLiteral("value")));
        }
        QVariantMap map{{groupKey, false}};
        for (auto it = collected.cbegin(); it != collected.cend(); ++it) {
            if (it->size() == 1)
                map.insert(it.key(), it->first());
            else
                map.insert(it.key(), QVariant(QVariantList(it->cbegin(), it->cend())));
        }
        maps.append(map);
    }
    if (ignored > 0)
        qCWarning(lcBackup) << "ignored" << ignored << "entries that are no backup settings in" << file.fileName();

    for (const QVariantMap &map : qAsConst(maps)) {
        if (resultCommand)
            resultCommand->execute(map);
    }
    resultCommand = nullptr;
    if (queueEmptyCommand)
        queueEmptyCommand->execute(QVariant(true));
}

void IoXmlFile::saveGroup(QVariantMap map)
{
    QDomNode root = openDocument(true);
    if (!root.isNull()) {
        QString group;
        for (auto it = map.cbegin(); it != map.cend() && group.isEmpty(); ++it)
            group = keyGroupTable().value(it.key());
        if (!group.isEmpty()) {
            QDomNode groupNode;
            for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
                if (n.isElement() && n.nodeName() == group) {
                    groupNode = n;
                    break;
                }
            }
            if (groupNode.isNull())
                groupNode = root.appendChild(document.createElement(group));
            // Map order lists a multi-value key's item 1 first.
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                if (it.key() == group)
                    continue;
                QDomElement element = document.createElement(it.key());
                element.setAttribute(QStringLiteral("value"), it.value().toString());
                groupNode.appendChild(element);
            }
        }
    }
    if (!holding)
        writeDocument();
}

void IoXmlFile::holdSaves()
{
    holding = true;
}

bool IoXmlFile::commitSaves()
{
    holding = false;
    // Nothing was filed: the file still becomes an empty backup.
    if (newFile)
        openDocument(true);
    return writeDocument();
}

void IoXmlFile::clearRequests() {}

bool IoXmlFile::isOpen()
{
    return file.isOpen();
}

bool IoXmlFile::probe(QString name)
{
    if (file.isOpen())
        return false;
    file.setFileName(name);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    file.close();
    return true;
}

void IoXmlFile::setReplyTimeout(int) {}

void IoXmlFile::retranslate() {}

void IoXmlFile::AddLoadRequest(QVariant request, ICommand *resultCommand, ICommand *queueEmptyCommand)
{
    this->resultCommand = resultCommand;
    this->queueEmptyCommand = queueEmptyCommand;
    if (request.isNull()) {
        loadGroup(QString());
        return;
    }
    const QVariantMap map = request.toMap();
    if (!map.isEmpty())
        saveGroup(map);
}

void IoXmlFile::onReadyRead() {}

void IoXmlFile::timeout() {}

QDomNode IoXmlFile::openDocument(bool removeOld)
{
    if (removeOld && newFile) {
        // The old file stays on disk until the new content is written in
        // its place, so a failed first save does not lose it.
        document = QDomDocument();
        newFile = false;
        return document.appendChild(document.createElement(QStringLiteral("root")));
    }
    if (removeOld && (writePending || holding))
        return document.documentElement();

    QByteArray content;
    if (!readContent(content))
        return QDomNode();

    document = QDomDocument();
    writePending = false;
    if (content.size() > MaxFileSize) {
        qCWarning(lcBackup) << "backup file too large:" << file.fileName();
        // Told for loads only: a save puts its own document in its place.
        if (!removeOld)
            tooLarge = true;
    } else if (!isShallowXml(content, MaxDepth))
        qCWarning(lcBackup) << "backup file is not a well-formed backup:" << file.fileName();
    else if (!document.setContent(content))
        document = QDomDocument(); // a failed parse leaves a partial tree behind

    // The groups are under the document element, also when a declaration,
    // a comment or a processing instruction comes first.
    QDomNode root = document.documentElement();
    if (root.isNull()) {
        document = QDomDocument();
        root = document.appendChild(document.createElement(QStringLiteral("root")));
    }
    return root;
}

bool IoXmlFile::acceptsEntry(const QString &group, const QString &key) const
{
    if (key.isEmpty())
        return false;
    if (keyGroupTable().value(key) == group)
        return true;
    for (const auto &extra : exportExtras) {
        if (group == QLatin1String(extra.group) && key == QLatin1String(extra.key))
            return true;
    }
    return false;
}

bool IoXmlFile::readContent(QByteArray &content)
{
    // Only regular files: a pipe or device would block or never end.
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // Read as far as the file goes, one byte past the limit at most: a buffer
    // of the limit's size for every open would cost more than the parse. The
    // size is only a first guess; the file may change while it is read.
    qint64 chunkSize = qBound<qint64>(0, file.size(), MaxFileSize) + 1;
    for (QByteArray chunk; content.size() <= MaxFileSize; content += chunk) {
        chunk = file.read(qMin<qint64>(chunkSize, MaxFileSize + 1 - content.size()));
        if (chunk.isEmpty())
            break;
        chunkSize = 16 * 1024;
    }
    file.close();
    return true;
}

bool IoXmlFile::writeDocument()
{
    QString reason;
    const bool written = writeContent(document.toByteArray(4), reason);
    writePending = !written;
    if (!written) {
        qCWarning(lcBackup) << "could not write backup file" << file.fileName() << reason;
        emit writeFailed(file.fileName(), reason);
    }
    return written;
}

bool IoXmlFile::writeContent(const QByteArray &content, QString &reason)
{
    QSaveFile out(file.fileName());
    // Unbuffered: Qt 5 loses write errors that surface while the buffer is
    // flushed on commit, and would put a truncated file in place.
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (written && out.write(content) != content.size()) {
        written = false;
        reason = out.error() != QFileDevice::NoError ? out.errorString()
                                                      : QStringLiteral("short write");
    }
    if (written && !out.commit())
        written = false;
    if (!written && reason.isEmpty())
        reason = out.errorString();
    return written;
}
