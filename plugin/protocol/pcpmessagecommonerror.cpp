/*
 * Decodes one fault-memory entry into a list of values under the single value key. decode reads
 * every field of the 59-byte payload into an Entry, reading overlapping bytes as a code, as two
 * 16-bit numbers and as text. codeText then chooses which reading the entry's error group means.
 * Maker codes go through makerText to the vendor text registry when one was given. Entries are
 * added in a fixed order: code text, event text, group text, read state and time, with the first
 * two only when present.
 */
#include "pcpmessagecommonerror.h"

#include <QCoreApplication>

#include "resultmap.h"
#include "vendordatamanager.h"

namespace {

constexpr int TimeOffset = 0;
constexpr int EventOffset = 8;
constexpr int GroupOffset = 14;
constexpr int CodeOffset = 15;
constexpr int CodeTextBytes = 33; // bytes 15-47
constexpr int MakerKeyOffset = 48;
constexpr int MakerKeyBytes = 11;  // bytes 48-58
// This flag bit is set while the entry is unread.
constexpr quint16 UnreadFlag = 0x0002;
constexpr quint16 EventTypeText = 28; // groups 2 and 7 carry a text instead of a code
constexpr quint16 EventPowerLimit = 25;
constexpr quint16 EventInstalledPowerLimit = 35;

// Group texts by error group; groups past the end are unknown.
const char *const groupTexts[] = {
    QT_TRANSLATE_NOOP("PcpMessageCommonError", "locUnknownErrorGroup"),
    QT_TRANSLATE_NOOP("PcpMessageCommonError", "locInverterCommunication"),
    QT_TRANSLATE_NOOP("PcpMessageCommonError", "locInverterError"),
    QT_TRANSLATE_NOOP("PcpMessageCommonError", "locAlgError"),
    QT_TRANSLATE_NOOP("PcpMessageCommonError", "locPortalError"),
    QT_TRANSLATE_NOOP("PcpMessageCommonError", "locRseError"),
    QT_TRANSLATE_NOOP("PcpMessageCommonError", "locCounterError"),
    QT_TRANSLATE_NOOP("PcpMessageCommonError", "locInverterError"),
};
// The table has eight entries, so groups 0 to 7 have their own text and any larger group falls
// back to entry 0.
constexpr int GroupCount = int(sizeof(groupTexts) / sizeof(groupTexts[0]));

const char PortalMakerKey[] = "KivPortalErr"; // not registered: always the fallback text

} // namespace

// Holds every reading of the payload at once. code, level/value and text share the bytes from 15,
// and codeText picks by group which one applies.
struct PcpMessageCommonError::Entry
{
    quint32 time = 0;
    quint16 event = 0;
    quint16 flags = 0;
    quint8 group = 0;
    quint32 code = 0;
    quint16 level = 0; // group 5
    quint16 value = 0; // group 5
    QString text;      // event 28 in groups 2 and 7
    QString makerKey;
};

PcpMessageCommonError::PcpMessageCommonError(quint8 commandByte, VendorDataManager *vendorDataManager)
    : vendorDataManager(vendorDataManager)
{
    classByte = 0x40;
    this->commandByte = commandByte;
    replyLen = 59;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("Error");
}

void PcpMessageCommonError::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(groupKey(), ok);
    if (!ok)
        return;

    PayloadReader in = payload(reply);
    Entry entry;
    // Each field is reached by seeking, because bytes 4 to 7 and 12 to 13 are skipped and some
    // fields overlap.
    in.seek(TimeOffset);
    entry.time = in.u32le();
    in.seek(EventOffset);
    entry.event = in.u16le();
    entry.flags = in.u16le();
    in.seek(GroupOffset);
    entry.group = in.u8();
    // code follows the group byte directly at byte 15, so no seek is needed here.
    entry.code = in.u32le();
    // Back to byte 15 to read the same bytes as level and value. For example, bytes 10 00 20 00
    // give level 16 and value 32, and as code 0x00200010.
    in.seek(CodeOffset);
    entry.level = in.u16le();
    entry.value = in.u16le();
    in.seek(CodeOffset);
    entry.text = in.text(CodeTextBytes);
    in.seek(MakerKeyOffset);
    entry.makerKey = in.text(MakerKeyBytes);

    const QString key = valueKeys.first();
    QString text;
    // text is overwritten by each call that returns true before it is inserted, so an earlier text
    // is never added twice.
    if (codeText(entry, text))
        ResultMap::insertMulti(out, key, text);
    if (errorCodeText(entry.event, text))
        ResultMap::insertMulti(out, key, text);
    ResultMap::insertMulti(out, key, tr(entry.group < GroupCount ? groupTexts[entry.group] : groupTexts[0]));
    // True means the entry has already been marked as read.
    ResultMap::insertMulti(out, key, (entry.flags & UnreadFlag) == 0);
    ResultMap::insertMulti(out, key, uint(entry.time));
}

// Read only: the write payload is always empty.
QByteArray PcpMessageCommonError::encode(const QVariantMap &)
{
    return {};
}

bool PcpMessageCommonError::codeText(const Entry &entry, QString &text) const
{
    switch (entry.group) {
    case 1:
        return false;
    case 2:
    case 7:
        // Code 0 is asked for too: some makers name it.
        text = entry.event == EventTypeText ? entry.text : makerText(entry.makerKey, entry.code);
        return true;
    case 3:
        // Event 25 with code 7000, for example, gives locAlgErrorLimitValue 7000. Any other event
        // in group 3 shows no code text.
        if (entry.event == EventPowerLimit)
            text = tr("locAlgErrorLimitValue %1").arg(entry.code);
        else if (entry.event == EventInstalledPowerLimit)
            text = tr("locInstalledPowerLimitValue %1").arg(entry.code);
        else
            return false;
        return true;
    case 4:
        if (entry.code == 0)
            return false;
        text = makerText(QLatin1String(PortalMakerKey), entry.code);
        return true;
    case 5:
        // One pass over both numbers, so a translation holding "%2" stays intact.
        text = tr("locRseErrorPayload Level:%1 Value:%2%")
                   .arg(QString::number(entry.level), QString::number(entry.value));
        return true;
    default: // 0, 6 and unknown groups
        if (entry.code == 0)
            return false;
        text = makerText(entry.makerKey, entry.code);
        return true;
    }
}

// Without a registry the fallback text is built here under the registry's translation context;
// code 12, for example, gives "[12]:locUnknownError" before translation.
QString PcpMessageCommonError::makerText(const QString &vendorKey, quint32 code) const
{
    const QString number = QString::number(code);
    if (vendorDataManager)
        return vendorDataManager->getText(VendorDataManager::ErrorText, vendorKey, number);
    return QCoreApplication::translate("VendorDataManager", "[%1]:locUnknownError").arg(number);
}
