/*
 * Tests the item tree that Orvane::init builds into its CategoryView. It checks that setting a
 * master row's value enables, disables, shows or hides its slave rows, and that the two visibility
 * masters stay hidden themselves. It checks which rows are cyclic, which are wizard steps and
 * which report no support for 1614. It checks that Orvane's member pointers are the rows found by
 * key, and that the about view shows name, version and maker texts. Each test gets a fresh Orvane
 * from init, and cleanup frees it together with its view.
 */
#include <QLabel>
#include <QtTest>

#include "category.h"
#include "categoryview.h"
#include "mbdevicediscovered.h"
#include "orvane.h"
#include "wizinput.h"
#include "wizinputbutton.h"
#include "wizinputtable.h"
#include "roweditor.h"

namespace {

// The whole text a read-only row shows, also when it is cut.
QString shownText(WizInput *row)
{
    // A row whose editor is no QLabel, or has none, yields an empty string, so the comparison
    // fails instead of dereferencing null.
    auto *label = rowEditor<QLabel>(*row);
    if (!label)
        return QString();
    // A non-empty tooltip is taken as the full text of a cut label; with no tooltip the label's
    // own text is already whole.
    return label->toolTip().isEmpty() ? label->text() : label->toolTip();
}

} // namespace

using Setting = QPair<QString, QVariant>;
using Settings = QList<Setting>;

// The rows and the master/slave conditions that init() builds.
class TestOrvaneItemTree : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void slaveFollowsItsMaster_data();
    void slaveFollowsItsMaster();
    void hiddenMastersStayHidden();
    void rowFlagsOfTelltaleItems();
    void membersPointAtTheirRows();
    void aboutRowsShowTheMakerWithBlanks();

private:
    // Built and initialised by init for every test, then freed and reset to null by cleanup.
    Orvane *orvane = nullptr;
};

void TestOrvaneItemTree::init()
{
    orvane = new Orvane();
    orvane->init();
}

void TestOrvaneItemTree::cleanup()
{
    // The view is deleted through the Orvane's pointer before the Orvane goes, because reading
    // orvane->view after delete orvane would touch freed memory.
    delete orvane->view;
    delete orvane;
    orvane = nullptr;
}

// Each row lists settings applied in order, the slave key and the expected state. Rows that set a
// master true and then false prove that the block is undone, not only that the slave starts free.
void TestOrvaneItemTree::slaveFollowsItsMaster_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("slave");
    QTest::addColumn<QString>("expected");

    const QString lock3 = QStringLiteral("PowerControlLock3");
    QTest::newRow("lock3 closed blocks Update") << Settings{{lock3, true}} << "Update" << "disabled";
    QTest::newRow("lock3 closed blocks Import") << Settings{{lock3, true}} << "Import" << "disabled";
    QTest::newRow("lock3 closed blocks FactoryReset") << Settings{{lock3, true}} << "FactoryReset" << "disabled";
    QTest::newRow("lock3 closed leaves Export") << Settings{{lock3, true}} << "Export" << "enabled";
    QTest::newRow("lock3 open frees Update") << Settings{{lock3, true}, {lock3, false}} << "Update" << "enabled";
    QTest::newRow("lock3 open frees Import") << Settings{{lock3, false}} << "Import" << "enabled";
    QTest::newRow("lock3 open frees FactoryReset") << Settings{{lock3, false}} << "FactoryReset" << "enabled";

    const QString lock2 = QStringLiteral("PowerControlLock2");
    for (const char *slave : {"PcSelector", "PcConsumption", "SavePowerControl"}) {
        QTest::addRow("lock2 closed blocks %s", slave) << Settings{{lock2, true}} << slave << "disabled";
        QTest::addRow("lock2 open frees %s", slave) << Settings{{lock2, true}, {lock2, false}} << slave << "enabled";
    }

    const QString lock1 = QStringLiteral("PowerControlLock1");
    const QString scan = QStringLiteral("ScanProgress");
    // ScanProgress is both a slave of lock1 and a master of InverterDelete and StartScan, so these
    // rows test a two-step chain.
    QTest::newRow("lock1 closed blocks ScanProgress") << Settings{{lock1, true}} << "ScanProgress" << "disabled";
    QTest::newRow("lock1 open frees ScanProgress") << Settings{{lock1, false}} << "ScanProgress" << "enabled";
    for (const char *slave : {"InverterDelete", "StartScan"}) {
        // With lock1 closed, ScanProgress is blocked, and its slaves stay disabled even at 150,
        // which alone would free them.
        QTest::addRow("blocked ScanProgress blocks %s whatever it holds", slave)
            << Settings{{lock1, true}, {scan, 150}} << slave << "disabled";
        QTest::addRow("scan done frees %s", slave) << Settings{{lock1, false}, {scan, 101}} << slave << "enabled";
        // With lock1 open, 101 frees the slaves and a later 100 blocks them again, so the limit
        // lies between 100 and 101.
        QTest::addRow("scan at 100 keeps %s blocked", slave)
            << Settings{{lock1, false}, {scan, 101}, {scan, 100}} << slave << "disabled";
    }

    const QString dhcp = QStringLiteral("LanDHCP");
    for (const char *slave : {"LanIPAddr", "LanSubnet", "LanGateway", "LanPriDns", "LanSecDns"}) {
        QTest::addRow("DHCP on blocks %s", slave) << Settings{{dhcp, true}} << slave << "disabled";
        QTest::addRow("DHCP off frees %s", slave) << Settings{{dhcp, true}, {dhcp, false}} << slave << "enabled";
    }

    // These masters switch their slaves' visibility rather than their enabled state, so the rows
    // expect "shown" or "hidden".
    const QString ability = QStringLiteral("InternalUpdateAbility");
    for (const char *slave : {"TTIVersion", "PreInternalUpdate", "InternalUpdate"}) {
        QTest::addRow("type-table update possible shows %s", slave) << Settings{{ability, true}} << slave << "shown";
        QTest::addRow("type-table update impossible hides %s", slave)
            << Settings{{ability, true}, {ability, false}} << slave << "hidden";
    }

    const QString portal = QStringLiteral("PortalComLink");
    for (const char *slave : {"PrePortalCom", "PortalComDeactivation"}) {
        QTest::addRow("portal link shows %s", slave) << Settings{{portal, true}} << slave << "shown";
        QTest::addRow("no portal link hides %s", slave) << Settings{{portal, true}, {portal, false}} << slave
                                                        << "hidden";
    }
}

// "enabled" needs the Enabled bit and no BlockedByMaster bit, and "disabled" needs Disabled
// without Enabled. Any expected text other than enabled, disabled or shown falls through to the
// hidden check.
void TestOrvaneItemTree::slaveFollowsItsMaster()
{
    QFETCH(Settings, settings);
    QFETCH(QString, slave);
    QFETCH(QString, expected);

    CategoryView *view = orvane->view;
    for (const Setting &s : settings)
        view->setInputValue(s.first, s.second);
    WizInput *row = view->findInput(slave);
    QVERIFY(row);

    if (expected == QLatin1String("enabled")) {
        QVERIFY(row->state & WizInput::Enabled);
        QVERIFY(!(row->state & WizInput::BlockedByMaster));
    } else if (expected == QLatin1String("disabled")) {
        QVERIFY(row->state & WizInput::Disabled);
        QVERIFY(!(row->state & WizInput::Enabled));
    } else if (expected == QLatin1String("shown")) {
        QVERIFY(!row->isHidden());
    } else {
        QVERIFY(row->isHidden());
    }
}

// Both visibility masters are set true, which shows their slaves, yet the masters' own rows must
// still be hidden.
void TestOrvaneItemTree::hiddenMastersStayHidden()
{
    CategoryView *view = orvane->view;
    view->setInputValue(QStringLiteral("InternalUpdateAbility"), true);
    view->setInputValue(QStringLiteral("PortalComLink"), true);
    QVERIFY(view->findInput(QStringLiteral("InternalUpdateAbility"))->isHidden());
    QVERIFY(view->findInput(QStringLiteral("PortalComLink"))->isHidden());
}

void TestOrvaneItemTree::rowFlagsOfTelltaleItems()
{
    CategoryView *view = orvane->view;
    QStringList cyclic;
    QStringList wizardSteps;
    QStringList needNewerDevice;
    // Walks every category and every input through the nextItem chains, so the keys gather in tree
    // order and each QCOMPARE checks order as well as membership.
    for (Category *c = view->firstCategory; c; c = c->nextItem) {
        for (WizInput *input = c->firstInput; input; input = input->nextItem) {
            if (input->isCyclic())
                cyclic << input->key();
            if (input->isWizardStep())
                wizardSteps << input->key();
            // Keys whose row reports no support for 1614.
            if (!input->isSupported(1614))
                needNewerDevice << input->key();
        }
    }
    QCOMPARE(wizardSteps, QStringList({"Beeper", "SaveDevice", "LanDHCP", "LanIPAddr", "LanSubnet", "LanGateway",
                                       "LanPriDns", "LanSecDns", "SaveNetwork", "PcSelector", "PcConsumption",
                                       "SavePowerControl", "StartScan"}));
    QCOMPARE(cyclic, QStringList({"TotalAc", "TotalEnergy", "PowerControlFix", "PowerControlLevel", "ErrorCategory1",
                                  "ErrorCategory2", "ErrorCategory4", "ErrorCategory5", "PowerControlLock3",
                                  "NetStateLink", "NetStateTcp", "NetStateInet", "NetStateKiv", "NetTestProgress",
                                  "PowerControlLock2", "PowerControlLock1", "InverterSomething", "InverterSerial",
                                  "InverterAddr", "InverterAc", "InverterEnergy", "InverterStatus",
                                  "InverterDelete", "ScanProgress"}));
    QCOMPARE(needNewerDevice, QStringList({"PowerControlFix", "PowerControlLevel", "PcConsumption"}));
}

void TestOrvaneItemTree::membersPointAtTheirRows()
{
    CategoryView *view = orvane->view;
    // The cast gives both sides the same pointer type, so QCOMPARE checks that the member is the
    // very row findInput returns.
    QCOMPARE(static_cast<WizInput *>(orvane->errorTable), view->findInput(QStringLiteral("Error")));
    QCOMPARE(static_cast<WizInput *>(orvane->pcLogTable), view->findInput(QStringLiteral("PcLog")));
    QCOMPARE(static_cast<WizInput *>(orvane->acceptErrorInput), view->findInput(QStringLiteral("AcceptError")));
    QCOMPARE(static_cast<WizInput *>(orvane->startScanInput), view->findInput(QStringLiteral("StartScan")));
    QVERIFY(orvane->mbFactoryReset && orvane->mbDeleteInverter1 && orvane->mbDeleteInverter2 &&
            orvane->mbDeleteInverter3 && orvane->mbPreUpdate && orvane->mbDeviceDiscovered);
    // Six separate question boxes.
    const QSet<QWidget *> questions = {orvane->mbFactoryReset, orvane->mbDeleteInverter1, orvane->mbDeleteInverter2,
                                       orvane->mbDeleteInverter3, orvane->mbPreUpdate, orvane->mbDeviceDiscovered};
    QCOMPARE(questions.size(), 6);
    QVERIFY(orvane->updateData.preCheckCommand && orvane->updateData.initCommand &&
            orvane->updateData.transmitCommand);
    // The internal update has no pre-check command, while the normal update needs all three.
    QCOMPARE(orvane->internalUpdateData.preCheckCommand, nullptr);
    QVERIFY(orvane->internalUpdateData.initCommand && orvane->internalUpdateData.transmitCommand);
}

void TestOrvaneItemTree::aboutRowsShowTheMakerWithBlanks()
{
    // A parentless view on the stack; setViewAbout must keep the pointer and fill it with the
    // OrvaneAbout category.
    CategoryView about(nullptr, QStringLiteral("about"), false);
    orvane->setViewAbout(&about);
    QCOMPARE(orvane->viewAbout, &about);
    QVERIFY(about.findCategory(QStringLiteral("OrvaneAbout")));
    QCOMPARE(shownText(about.findInput(QStringLiteral("AppOrvaneName"))), QStringLiteral("pravik"));
    QCOMPARE(shownText(about.findInput(QStringLiteral("AppOrvaneVersion"))), QStringLiteral("13.42.001322"));
    for (const char *key : {"AppOrvaneCompany", "AppOrvaneCopyright"}) {
        const QString shown = shownText(about.findInput(QLatin1String(key)));
        QVERIFY(!shown.isEmpty());
        // The maker texts must show blanks, not underscores; on failure the shown text is printed.
        QVERIFY2(!shown.contains(QLatin1Char('_')), qPrintable(shown));
        QVERIFY(shown.contains(QLatin1Char(' ')));
    }
}

QTEST_MAIN(TestOrvaneItemTree)
#include "tst_orvaneitemtree.moc"
