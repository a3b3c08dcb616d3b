#pragma once

#include <QList>

#include "messageframes.h"
#include "pcpmessage.h"
#include "pcpmessagetable.h"

// The registered messages for one test (tests that link pravik13_core).
class MessageTableFixture
{
public:
    explicit MessageTableFixture(VendorDataManager *vendorDataManager = nullptr)
        : entries(PcpMessageTable::create(vendorDataManager))
    {
    }
    ~MessageTableFixture()
    {
        for (const auto &e : qAsConst(entries))
            delete e.second;
    }
    MessageTableFixture(const MessageTableFixture &) = delete;
    MessageTableFixture &operator=(const MessageTableFixture &) = delete;

    PcpMessage *message(const QString &groupKey) const
    {
        for (const auto &e : entries) {
            if (e.first == groupKey)
                return e.second;
        }
        return nullptr;
    }

    // The result map of a reply carrying payload, to a read (or to a write
    // when write is true), as the link would hand it over.
    QVariantMap decode(const QString &groupKey, const QByteArray &payload, bool write = false) const
    {
        PcpMessage *m = message(groupKey);
        if (!m)
            return {};
        if (write)
            m->buildWriteFrame({{groupKey, false}, {QStringLiteral("-"), 0}});
        else
            m->buildReadFrame();
        const quint8 op = write ? MessageFrames::OpWriteAck : MessageFrames::OpReadReply;
        return m->parseReply(MessageFrames::frame(m->classByte, m->commandByte, op, payload)).toMap();
    }

    QList<PcpMessageTable::Entry> entries;
};
