/*
 * Reads the status of one fault category. The constructor puts the category number into the
 * one-byte read payload, and decode uses the single status byte of the reply to pick a translated
 * text from a table by status and category. A status outside 0 to 3, a category outside 1 to 6, or
 * category 3 (which has no texts) leaves only the group flag in the result.
 */
#include "pcpmessagecaterror.h"

namespace {

// These two counts are the table's dimensions and bound both indexes in decode.
constexpr int StatusCount = 4;
constexpr int CategoryCount = 6;

// Status text by status (0 deactivated, 1 no fault, 2 fault, 3 identifying)
// and category 1 to 6; category 3 has none.
const char *const statusTexts[StatusCount][CategoryCount] = {
    {QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorDeactivatedInvCom"),
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorDeactivatedInvInternal"), nullptr,
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorDeactivatedPortal"),
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorDeactivatedRse"),
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorDeactivatedCounter")},
    {QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorNoneInvCom"),
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorNoneInvInternal"), nullptr,
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorNonePortal"),
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorNoneRse"),
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorNoneCounter")},
    {QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorTextInvCom"),
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorTextInvInternal"), nullptr,
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorTextPortal"),
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorTextRse"),
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locErrorTextCounter")},
    {QT_TRANSLATE_NOOP("PcpMessageCatError", "loUnknownTextInvCom"),
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locUnknownTextInvInternal"), nullptr,
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locUnknownTextPortal"),
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locUnknownTextRse"),
     QT_TRANSLATE_NOOP("PcpMessageCatError", "locUnknownTextCounter")},
};

} // namespace

PcpMessageCatError::PcpMessageCatError(const QString &groupKey, int category)
    : instanceGroupKey(groupKey), category(quint8(category))
{
    classByte = 0x40;
    commandByte = 0x12;
    replyLen = 1;
    readLen = 1;
    writeLen = 0;
    // readArgs must hold exactly readLen bytes, or buildReadFrame returns an empty frame.
    readArgs = QByteArray(1, char(this->category));
    // Category 4, for example, gives the key ErrorCategory4.
    valueKeys << QStringLiteral("ErrorCategory%1").arg(category);
}

void PcpMessageCatError::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(instanceGroupKey, ok);
    if (!ok)
        return;
    // i8 reads the byte as signed, so a byte 0xFF gives -1 and is rejected by the range test
    // instead of indexing past the table.
    const int status = payload(reply).i8();
    if (status < 0 || status >= StatusCount || category < 1 || category > CategoryCount)
        return;
    // Status 2 with category 5, for example, picks row 2, column 4: locErrorTextRse.
    if (const char *key = statusTexts[status][category - 1])
        out.insert(valueKeys.first(), tr(key));
}
