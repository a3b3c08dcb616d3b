#pragma once

#include "pcpmessage.h"

class VendorDataManager;

// One fault-memory entry; the newest and the previous entry share the layout.
//
// Payload (59 bytes, little-endian):
//   0-3   u32  time, seconds since 1970-01-01 00:00 UTC
//   8-9   u16  event code, 0xFFFF no event
//   10-11 u16  flags, bit 1 set: not yet marked as read
//   14    u8   error group
//   15-18 u32  maker code or event value; group 5: u16 level, u16 value;
//              event 28 in groups 2 and 7: a text up to byte 47
//   48-58 text maker key
class PcpMessageCommonError : public PcpMessage
{
    Q_OBJECT
public:
    // The text registry belongs to the link; null gives the registry's
    // fallback texts.
    PcpMessageCommonError(quint8 commandByte, VendorDataManager *vendorDataManager);

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;
    virtual QString groupKey() const = 0;

protected:
    VendorDataManager *vendorDataManager;

private:
    struct Entry;
    // The text of the entry's code by its error group; false when the group
    // shows none.
    bool codeText(const Entry &entry, QString &text) const;
    QString makerText(const QString &vendorKey, quint32 code) const;
};
