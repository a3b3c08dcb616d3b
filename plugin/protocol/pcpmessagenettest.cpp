#include "pcpmessagenettest.h"

const QString PcpMessageNetTest::GROUP_KEY = QStringLiteral("NET_TEST_START");

PcpMessageNetTest::PcpMessageNetTest()
{
    classByte = 0x83;
    commandByte = 0x01;
    replyLen = 0;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("StartNetTest");
}

void PcpMessageNetTest::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
