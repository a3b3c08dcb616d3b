/*
 * Reads the meta-object of five classes and compares, per class and method type, the names of the
 * signals or slots each declares itself with an expected list in declaration order. Methods
 * inherited from a base class lie below methodOffset and are skipped, so an override that stays a
 * base-class slot does not appear.
 */
#include <QMetaMethod>
#include <QTest>

#include "categoryview.h"
#include "wizinput.h"
#include "wizinputconsumption.h"
#include "wizinputpc.h"
#include "wizinputtable.h"

// Each class declares exactly the signals and slots that its interface
// lists, in that order; the row operations it overrides stay slots of the
// base class.
class tst_DeclaredOrder : public QObject
{
    Q_OBJECT

private slots:
    void ownMethods_data();
    void ownMethods();
};

void tst_DeclaredOrder::ownMethods_data()
{
    QTest::addColumn<QString>("className");
    // The method type is stored as an int and cast back to QMetaMethod::MethodType when compared.
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("WizInput signals")
        << QStringLiteral("WizInput") << int(QMetaMethod::Signal)
        << QStringList{"SendMasterState", "SendWizardState", "sendDescription", "sendDescriptionWizard",
                       "sendAcceptableStateChange", "saveValue", "inputEnabled"};
    QTest::newRow("CategoryView signals")
        << QStringLiteral("CategoryView") << int(QMetaMethod::Signal)
        << QStringList{"loadCategory", "saveCategory", "leaveCategory", "saveInputValue",
                       "enterCategoryView", "leaveCategoryView", "onWizardShowRaised", "signal_InvalidRevision"};
    QTest::newRow("CategoryView slots")
        << QStringLiteral("CategoryView") << int(QMetaMethod::Slot)
        << QStringList{"onlblWizLeftclicked", "onlblWizRightclicked", "doUpWizardStep", "doDownWizardStep",
                       "doSelect", "onWizardShow", "onWizardHide", "onWizardHideFinished",
                       "onWizardHideExited", "receiveDescription", "receiveDescriptionWizard",
                       "receiveAcceptableStateChange", "ReceiveWizardState", "doCategorySave",
                       "doCategoryCancel", "saveValue", "doWizardShow", "slot_InvalidRevision"};
    QTest::newRow("WizInputtable signals")
        << QStringLiteral("WizInputtable") << int(QMetaMethod::Signal)
        << QStringList{"buttonClicked", "buttonEnabled"};
    QTest::newRow("WizInputtable slots")
        << QStringLiteral("WizInputtable") << int(QMetaMethod::Slot)
        << QStringList{"prevClicked", "newestClicked", "activationTimeout", "selectionTest"};
    QTest::newRow("WizInputConsumption slots")
        << QStringLiteral("WizInputConsumption") << int(QMetaMethod::Slot)
        << QStringList{"slot_stateChanged", "eventFilter", "setMyEnabled", "onTextChanged", "onTextChanged2"};
    QTest::newRow("WizInputPc slots")
        << QStringLiteral("WizInputPc") << int(QMetaMethod::Slot)
        << QStringList{"slot_buttonClicked1", "slot_buttonClicked2", "slot_buttonClicked3", "setMyEnabled"};
}

void tst_DeclaredOrder::ownMethods()
{
    QFETCH(QString, className);
    QFETCH(int, type);
    QFETCH(QStringList, names);

    const QMetaObject *metaObject = nullptr;
    // The class is found by its meta-object name among the five known classes; any other name
    // fails the QVERIFY below.
    for (const QMetaObject *known : {&WizInput::staticMetaObject, &CategoryView::staticMetaObject,
                                     &WizInputtable::staticMetaObject, &WizInputConsumption::staticMetaObject,
                                     &WizInputPc::staticMetaObject}) {
        if (className == QLatin1String(known->className()))
            metaObject = known;
    }
    QVERIFY(metaObject);

    QStringList own;
    // Indices from methodOffset up to methodCount are this class's own methods, in the order moc
    // emitted them.
    for (int i = metaObject->methodOffset(); i < metaObject->methodCount(); ++i) {
        const QMetaMethod method = metaObject->method(i);
        // Only the name is taken, without the signature, so an overloaded signal or slot would
        // appear once per overload.
        if (method.methodType() == QMetaMethod::MethodType(type))
            own << QString::fromLatin1(method.name());
    }
    // Comparing the lists checks count and order as well as names.
    QCOMPARE(own, names);
}

QTEST_MAIN(tst_DeclaredOrder)
#include "tst_declaredorder.moc"
