/*
 * Drives the plug-in through MaintenanceFixture against a simulated device. One test connects,
 * opens each of the four confirmation questions, presses OK, and checks that exactly one frame
 * with the expected bytes reached the device. The other plugs the device in without connecting the
 * plug-in, so there is no USB manager. It then confirms each question and checks that the box
 * closes while the device receives nothing.
 */
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "maintenancefixture.h"
#include "mbdevicediscovered.h"
#include "orvane.h"
#include "simulateddevice.h"

// The factory reset and the inverter removals: what the device receives once
// the user confirmed.
class TestOrvaneDeviceCommands : public QObject
{
    Q_OBJECT
private slots:
    void confirmedCommandsReachTheDevice_data();
    void confirmedCommandsReachTheDevice();
    void noUsbManagerSendsNothing_data();
    void noUsbManagerSendsNothing();
};

void TestOrvaneDeviceCommands::confirmedCommandsReachTheDevice_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QByteArray>("frame");

    // A write of no payload; the inverter's number is the one payload byte.
    QTest::newRow("factory reset") << "reset" << QByteArray::fromHex("40010002000043");
    // The adjacent literals join into one hex string.
    QTest::newRow("remove inverter 1") << "1" << QByteArray::fromHex("20030002000101" "27");
    QTest::newRow("remove inverter 2") << "2" << QByteArray::fromHex("20030002000102" "28");
    QTest::newRow("remove inverter 3") << "3" << QByteArray::fromHex("20030002000103" "29");
}

void TestOrvaneDeviceCommands::confirmedCommandsReachTheDevice()
{
    QFETCH(QString, box);
    QFETCH(QByteArray, frame);
    MaintenanceFixture fixture;
    // Connecting produces its own traffic, which the clearFrameLog below removes from the count.
    QVERIFY(fixture.connect());
    Orvane *orvane = fixture.orvane;
    // Any box other than "reset", "1" or "2" selects inverter 3.
    MbDeviceDiscovered *question = box == QLatin1String("reset") ? orvane->mbFactoryReset
                                   : box == QLatin1String("1")   ? orvane->mbDeleteInverter1
                                   : box == QLatin1String("2")   ? orvane->mbDeleteInverter2
                                                                 : orvane->mbDeleteInverter3;
    fixture.sim.clearFrameLog();
    fixture.host.showMessagebox(question, true);
    question->acceptButton()->click();

    // Filters the fixture's frames by the first two bytes of the expected frame. It is re-run on
    // each call, so the wait below sees new arrivals.
    const auto sent = [&] { return fixture.frames(quint8(frame.at(0)), quint8(frame.at(1))); };
    // The frame goes out asynchronously after the click, so the test waits for it before
    // comparing.
    QVERIFY(SimulatedDevice::waitUntil([&] { return !sent().isEmpty(); }));
    QCOMPARE(sent(), QList<QByteArray>({frame}));
    // The whole log holding one frame shows that confirming sent nothing else.
    QCOMPARE(fixture.sim.frameLog().size(), 1);
    // The simulator's reset counter must move only for the factory reset row.
    QCOMPARE(fixture.sim.device().state.factoryResets, box == QLatin1String("reset") ? 1 : 0);
}

void TestOrvaneDeviceCommands::noUsbManagerSendsNothing_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("factory reset") << "reset";
    QTest::newRow("remove inverter 1") << "1";
    QTest::newRow("remove inverter 2") << "2";
    QTest::newRow("remove inverter 3") << "3";
}

// Before initStep2 there is no device link: a confirmed question closes all
// the same, and the device that is plugged in hears nothing.
void TestOrvaneDeviceCommands::noUsbManagerSendsNothing()
{
    QFETCH(QString, box);
    MaintenanceFixture fixture;
    // Only the simulator is plugged in; the fixture is never connected.
    QVERIFY(fixture.sim.plugIn(fixture.path));
    Orvane *orvane = fixture.orvane;
    MbDeviceDiscovered *question = box == QLatin1String("reset") ? orvane->mbFactoryReset
                                   : box == QLatin1String("1")   ? orvane->mbDeleteInverter1
                                   : box == QLatin1String("2")   ? orvane->mbDeleteInverter2
                                                                 : orvane->mbDeleteInverter3;
    fixture.host.showMessagebox(question, true);
    QCOMPARE(fixture.host.shownBox(), question);

    question->acceptButton()->click();
    // Lets any queued handling of the click run before the checks.
    QCoreApplication::processEvents();

    QCOMPARE(fixture.host.shownBox(), nullptr);
    QVERIFY(fixture.sim.frameLog().isEmpty());
    QCOMPARE(fixture.sim.device().state.factoryResets, 0);
    // The plug-in still has no USB manager after the confirmation.
    QCOMPARE(orvane->usbManager, nullptr);
}

QTEST_MAIN(TestOrvaneDeviceCommands)
#include "tst_orvanedevicecommands.moc"
