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
    // The acknowledgement carries no payload; the test's progress is read
    // through NETWORK_STATES.
    out.insert(GROUP_KEY, ok);
}
