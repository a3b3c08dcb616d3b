#include <QtTest>

#include "simulateddevice.h"

namespace {

const QString Init = QStringLiteral("INIT_UPDATE");
const QString InitInternal = QStringLiteral("INIT_INTERNAL_UPDATE");
const QString Transmit = QStringLiteral("TRANSMIT_UPDATE");
const QString Finish = QStringLiteral("FINISH_UPDATE");

// An image of count blocks whose bytes differ from block to block.
QByteArray image(int blocks)
{
    QByteArray bytes;
    for (int i = 0; i < blocks * DevSimUpdate::BlockBytes; ++i)
        bytes.append(char((i * 7 + i / DevSimUpdate::BlockBytes) & 0xFF));
    return bytes;
}

QVariantMap blockRequest(const QByteArray &image, int index)
{
    QByteArray block;
    block.append(char(index >> 8));
    block.append(char(index & 0xFF));
    block.append(image.mid(index * DevSimUpdate::BlockBytes, DevSimUpdate::BlockBytes));
    return {{Transmit, false}, {QStringLiteral("transmit"), block}};
}

// What one update session brought: the flags of every INIT and block reply
// in order, and the finish result.
struct Session
{
    QList<bool> inits;
    QList<bool> blocks;
    QVariantMap finish;
};

// Drives an update the way the controller does: INIT until acknowledged,
// each block until its echo matches, then FINISH true. Both loops are
// bounded so that a device that never agrees ends the session.
Session runSession(SimulatedDevice &dev, bool typeTable, const QByteArray &image, DevSim::Fault blockFault)
{
    constexpr int MaxTries = 5;
    constexpr int PendingOutputTimeoutMs = SimulatedDevice::ResultTimeoutMs;
    Session s;
    const QVariantMap init = typeTable
        ? QVariantMap{{InitInternal, false}, {QStringLiteral("init_internal"), true}}
        : QVariantMap{{Init, false}, {QStringLiteral("init"), true}};
    const QString initKey = typeTable ? InitInternal : Init;
    while (s.inits.size() < MaxTries) {
        s.inits << dev.exchange(init).value(initKey).toBool();
        if (s.inits.last())
            break;
    }
    if (!s.inits.last())
        return s;

    dev.sim.setFault(blockFault, 1);
    const int count = image.size() / DevSimUpdate::BlockBytes;
    for (int index = 0; index < count; ++index) {
        for (int attempt = 0; attempt < MaxTries; ++attempt) {
            s.blocks << dev.exchange(blockRequest(image, index)).value(Transmit).toBool();
            if (s.blocks.last())
                break;
            // Let a late or garbled reply land before the block goes again.
            if (!QTest::qWaitFor([&dev] { return !dev.sim.hasPendingOutput(); }, PendingOutputTimeoutMs))
                return s;
        }
        if (!s.blocks.last())
            return s;
    }
    // The device takes its time to check; so does the link.
    dev.link.setReplyTimeout(3000);
    s.finish = dev.exchange({{Finish, false}, {QStringLiteral("finish"), true}});
    dev.link.setReplyTimeout(-1);
    return s;
}

} // namespace

class TestUpdateDevice : public QObject
{
    Q_OBJECT
private slots:
    void session_data();
    void session();
    void abandonedSession();
    void blockOutsideSession();
    void stateReads();
};

void TestUpdateDevice::session_data()
{
    QTest::addColumn<bool>("typeTable");
    QTest::addColumn<int>("refuseInits");
    QTest::addColumn<int>("garbleBlock");
    QTest::addColumn<int>("finishCode"); // NoForcedCode: the device checks
    QTest::addColumn<DevSim::Fault>("blockFault");
    QTest::addColumn<QList<bool>>("inits");
    QTest::addColumn<QList<bool>>("blocks");
    QTest::addColumn<int>("code");

    const int check = DevSimUpdate::NoForcedCode;
    const QList<bool> fourBlocks{true, true, true, true};
    QTest::newRow("firmware") << false << 0 << -1 << check << DevSim::NoFault << QList<bool>{true} << fourBlocks << 0;
    QTest::newRow("type table") << true << 0 << -1 << check << DevSim::NoFault << QList<bool>{true} << fourBlocks << 0;
    QTest::newRow("init refused twice")
        << false << 2 << -1 << check << DevSim::NoFault << QList<bool>{false, false, true} << fourBlocks << 0;
    QTest::newRow("echo of block 2 garbled once")
        << false << 0 << 2 << check << DevSim::NoFault << QList<bool>{true}
        << QList<bool>{true, true, false, true, true} << 0;
    QTest::newRow("finish answers wrong variant")
        << false << 0 << -1 << int(DevSimUpdate::CheckWrongVariant) << DevSim::NoFault << QList<bool>{true}
        << fourBlocks << 1;
    QTest::newRow("finish answers time-out")
        << true << 0 << -1 << int(DevSimUpdate::CheckTimeout) << DevSim::NoFault << QList<bool>{true} << fourBlocks << 3;
    QTest::newRow("finish answers -1") << false << 0 << -1 << -1 << DevSim::NoFault << QList<bool>{true} << fourBlocks
                                       << -1;
    QTest::newRow("first block unanswered") << false << 0 << -1 << check << DevSim::NoReply << QList<bool>{true}
                                            << QList<bool>{false, true, true, true, true} << 0;
    QTest::newRow("first block answered for another command")
        << false << 0 << -1 << check << DevSim::GarbledEcho << QList<bool>{true}
        << QList<bool>{false, true, true, true, true} << 0;
    QTest::newRow("first block cut short") << false << 0 << -1 << check << DevSim::ShortReply << QList<bool>{true}
                                           << QList<bool>{false, true, true, true, true} << 0;
    QTest::newRow("first block with an error word") << false << 0 << -1 << check << DevSim::ErrorDDD
                                                    << QList<bool>{true} << QList<bool>{false, true, true, true, true} << 0;
}

// One session of four blocks through the link, with the device misbehaving
// once: every failure is reported as one, the session recovers, and the
// device takes exactly the image sent when its check passes.
void TestUpdateDevice::session()
{
    QFETCH(bool, typeTable);
    QFETCH(int, refuseInits);
    QFETCH(int, garbleBlock);
    QFETCH(int, finishCode);
    QFETCH(DevSim::Fault, blockFault);
    QFETCH(QList<bool>, inits);
    QFETCH(QList<bool>, blocks);
    QFETCH(int, code);

    SimulatedDevice dev;
    DevSimUpdate &update = dev.sim.device().update;
    update.refusePrepare(refuseInits);
    update.garbleEchoOnce(garbleBlock);
    update.setFinishCode(finishCode);
    QVERIFY(dev.connect());

    const QByteArray sent = image(4);
    const Session s = runSession(dev, typeTable, sent, blockFault);
    QCOMPARE(s.inits, inits);
    QCOMPARE(s.blocks, blocks);
    QCOMPARE(s.finish, (QVariantMap{{Finish, true}, {QStringLiteral("finish"), code}}));
    QCOMPARE(update.refusedPrepares, refuseInits);
    QCOMPARE(update.session(), DevSimUpdate::NoSession);
    if (code == 0) {
        QCOMPARE(update.acceptedImage, sent);
        QCOMPARE(update.acceptedKind, typeTable ? DevSimUpdate::TypeTableSession : DevSimUpdate::FirmwareSession);
    } else {
        QVERIFY(update.acceptedImage.isEmpty());
    }

    // The frames on the wire: header and length of the prepare, of a block
    // and of the finish.
    const QList<QByteArray> frames = dev.sim.frameLog();
    QCOMPARE(frames.first(), QByteArray::fromHex(typeTable ? "401a000200005c" : "401800020000 5a"));
    QCOMPARE(frames.at(inits.size()).left(8).toHex(' '), QByteArray("40 0e 00 02 00 82 00 00"));
    QCOMPARE(frames.last(), QByteArray::fromHex("400d00020001ff4f"));
}

// FINISH false after an error abandons the session: nothing is taken, and
// a block sent afterwards is refused until the next INIT.
void TestUpdateDevice::abandonedSession()
{
    SimulatedDevice dev;
    QVERIFY(dev.connect());
    const QByteArray sent = image(2);
    QCOMPARE(dev.exchange({{Init, false}, {QStringLiteral("init"), true}}), (QVariantMap{{Init, true}}));
    QCOMPARE(dev.exchange(blockRequest(sent, 0)), (QVariantMap{{Transmit, true}}));
    QCOMPARE(dev.exchange({{Finish, false}, {QStringLiteral("finish"), false}}),
             (QVariantMap{{Finish, true}, {QStringLiteral("finish"), 0}}));
    QCOMPARE(dev.exchange(blockRequest(sent, 1)), (QVariantMap{{Transmit, false}}));
    QVERIFY(dev.sim.device().update.acceptedImage.isEmpty());
}

// A block before any INIT is refused; a device that missed a block finds the
// gap in its check.
void TestUpdateDevice::blockOutsideSession()
{
    SimulatedDevice dev;
    QVERIFY(dev.connect());
    const QByteArray sent = image(3);
    QCOMPARE(dev.exchange(blockRequest(sent, 0)), (QVariantMap{{Transmit, false}}));
    QCOMPARE(dev.exchange({{InitInternal, false}, {QStringLiteral("init_internal"), true}}),
             (QVariantMap{{InitInternal, true}}));
    QCOMPARE(dev.exchange(blockRequest(sent, 0)), (QVariantMap{{Transmit, true}}));
    QCOMPARE(dev.exchange(blockRequest(sent, 2)), (QVariantMap{{Transmit, true}}));
    QCOMPARE(dev.exchange({{Finish, false}, {QStringLiteral("finish"), true}}),
             (QVariantMap{{Finish, true}, {QStringLiteral("finish"), int(DevSimUpdate::CheckCrcError)}}));
}

void TestUpdateDevice::stateReads()
{
    SimulatedDevice dev;
    QVERIFY(dev.connect());
    DevSimUpdate &update = dev.sim.device().update;

    QCOMPARE(dev.exchange({{QStringLiteral("FIRMWARE_VERSION"), true}}),
             (QVariantMap{{QStringLiteral("FIRMWARE_VERSION"), true},
                          {QStringLiteral("NewVersion"), dev.sim.device().state.version}}));
    QCOMPARE(dev.exchange({{QStringLiteral("TTI_VERSION"), true}}),
             (QVariantMap{{QStringLiteral("TTI_VERSION"), true}, {QStringLiteral("TTIVersion"), update.typeTableVersion}}));
    QCOMPARE(dev.exchange({{QStringLiteral("INTERNAL_UPDATE_ABILITY"), true}}),
             (QVariantMap{{QStringLiteral("INTERNAL_UPDATE_ABILITY"), true},
                          {QStringLiteral("InternalUpdateAbility"), true}}));
    const QVariantMap pre = dev.exchange({{QStringLiteral("PRE_UPDATE"), false}});
    QCOMPARE(pre.value(QStringLiteral("PRE_UPDATE")), QVariant(true));
    QCOMPARE(pre.value(QStringLiteral("pre_update")).toByteArray().size(), 16);

    update.typeTableVersion.clear();
    update.canTakeTypeTable = false;
    QCOMPARE(dev.exchange({{QStringLiteral("TTI_VERSION"), true}}),
             (QVariantMap{{QStringLiteral("TTI_VERSION"), true}, {QStringLiteral("TTIVersion"), QStringLiteral("locTtiInvalid")}}));
    QCOMPARE(dev.exchange({{QStringLiteral("INTERNAL_UPDATE_ABILITY"), true}}),
             (QVariantMap{{QStringLiteral("INTERNAL_UPDATE_ABILITY"), true},
                          {QStringLiteral("InternalUpdateAbility"), false}}));
}

QTEST_GUILESS_MAIN(TestUpdateDevice)
#include "tst_updatedevice.moc"
