/*
 * Exercises WizInputConsumption, a row whose form holds a switch check box, a meter combo box,
 * power and pulse fields with their stop icon labels, loaded from and returned as a four-item
 * list. Before each test, init builds a fresh top-level row with key-named texts; cleanup deletes
 * it, so no state carries over between tests. Tests edit the form through real key clicks via
 * type(), then check acceptability, stop icons, the list from value() and what revert restores.
 * The w helper finds form children by object name and asserts that they exist, so every named
 * widget must stay in the form.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "pcconsumption.h"
#include "wizinputconsumption.h"

class TestWizInputConsumption : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadedListIsReversed();
    void fieldLimits_data();
    void fieldLimits();
    void bothFieldsMustBeInRange();
    void checkBoxOffAcceptsAnything();
    void loadRechecksFields_data();
    void loadRechecksFields();
    void revertRestoresAndRechecks();
    void revertBeforeLoad();
    void revertWhileUnknownTakesTheLoadedValue_data();
    void revertWhileUnknownTakesTheLoadedValue();
    void languageChangeKeepsMeter();
    void unknownMeterIsWrittenBackAsLoaded();
    void wrongLengthIsIgnored_data();
    void wrongLengthIsIgnored();
    void hoverDescriptions();
    void lockingKeepsLabels();

private:
    // The kinds of user edit that the rows of the unknown-value revert test pick from.
    enum Edit { TypePower, TypePulses, ClickSwitch, PickMeter };

    template <typename T>
    T *w(const char *name) const
    {
        // Q_ASSERT stops a debug build on a missing name before the null pointer is used.
        T *widget = row->form()->findChild<T *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }
    static void type(QLineEdit *field, const QString &text);
    static QVariantMap texts(const QString &suffix = QString());

    WizInputConsumption *row = nullptr;
};

void TestWizInputConsumption::init()
{
    // The row has no parent, so it is its own window and cleanup must delete it.
    row = new WizInputConsumption(QStringLiteral("PcConsumption"), 1615);
    // Every row starts acceptable, not only the first one built.
    QVERIFY(row->isAcceptable());
    // Every test starts with the bare key names as captions, e.g. locSystemPerformance for the
    // power label.
    row->setExtendedTexts(QString(), QString(), QString(), texts());
    row->show();
    QVERIFY(QTest::qWaitForWindowExposed(row));
}

void TestWizInputConsumption::cleanup()
{
    delete row;
    row = nullptr;
}

// As the user types: select all, then the new text (an empty text clears).
void TestWizInputConsumption::type(QLineEdit *field, const QString &text)
{
    // Selecting all and pressing Backspace removes the old text through key events, so the field's
    // edit handling runs as it would for a user.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    // Fails at once if the field did not take the text exactly.
    QCOMPARE(field->text(), text);
}

QVariantMap TestWizInputConsumption::texts(const QString &suffix)
{
    // Each value is its key followed by the suffix, e.g. "locSystemPerformance (de)" for " (de)",
    // so a test can tell which set of texts is shown.
    QVariantMap map;
    for (const char *key : {"locS0CounterConfig", "locS0PulseConstant", "locSystemPerformance", "locUseConsumption",
                            "locCounterConfigOpt1", "locCounterConfigOpt2", "locUseConsumptionDescription",
                            "locS0CounterConfigDescription", "locSystemPerformanceDescription",
                            "locS0PulseConstantDescription"})
        map.insert(QLatin1String(key), QLatin1String(key) + suffix);
    return map;
}

// The device message inserts [switch, power, pulses, meter] one by one, so
// the loaded list arrives reversed; value() gives the message's order.
void TestWizInputConsumption::loadedListIsReversed()
{
    // Read back to front, this gives meter 1, pulses 500, power 6000 and switch on. value()
    // returns the switch as a bool and both numbers as unsigned.
    row->setValues({1, 500, 6000, 1});
    QCOMPARE(w<QComboBox>("comboBox")->currentIndex(), 1);
    QCOMPARE(w<QLineEdit>("lineEdit_2")->text(), QStringLiteral("500"));
    QCOMPARE(w<QLineEdit>("lineEdit")->text(), QStringLiteral("6000"));
    QVERIFY(w<QCheckBox>("checkBox")->isChecked());
    QCOMPARE(row->value().toList(), (QVariantList{true, 6000u, 500u, 1}));
    QVERIFY(row->isAcceptable());

    // clear and setValue leave the loaded form unchanged; only setValues changes it.
    row->clear();
    row->setValue(42);
    QCOMPARE(row->value().toList(), (QVariantList{true, 6000u, 500u, 1}));
}

void TestWizInputConsumption::fieldLimits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inRange");

    // Power and pulses each get the same six texts around their own upper limit.
    const struct {
        const char *name, *field, *icon, *limit, *above;
    } fields[] = {{"power", "lineEdit", "label_3", "25000", "25001"},
                  {"pulses", "lineEdit_2", "label_2", "10000", "10001"}};
    for (const auto &f : fields) {
        const auto add = [&](const char *what, const QString &text, bool ok) {
            QTest::addRow("%s %s", f.name, what) << f.field << f.icon << text << ok;
        };
        add("at the limit", QLatin1String(f.limit), true);
        add("one above", QLatin1String(f.above), false);
        add("one", QStringLiteral("1"), true);
        add("zero", QStringLiteral("0"), false);
        add("empty", QString(), false);
        add("letters", QStringLiteral("12a"), false);
    }
}

void TestWizInputConsumption::fieldLimits()
{
    QFETCH(QString, field);
    QFETCH(QString, icon);
    QFETCH(QString, text);
    QFETCH(bool, inRange);

    // Starts from a valid load, so only the typed field can make the row unacceptable.
    row->setValues({0, 500, 6000, 1});
    QVERIFY(row->isAcceptable());
    QSignalSpy master(row, &WizInput::SendMasterState);

    // Keys are clicked one at a time, so for "25001" the valid prefix "2500" is sent on before the
    // last key makes the text invalid.
    type(w<QLineEdit>(qPrintable(field)), text);
    QCOMPARE(row->isAcceptable(), inRange);
    // The stop icon shows exactly when the text is out of range.
    QCOMPARE(w<QLabel>(qPrintable(icon))->pixmap(Qt::ReturnByValue).isNull(), inRange);
    // Every keystroke is tested; a valid text is sent on as the master value.
    if (inRange)
        QCOMPARE(master.last().at(0).toString(), text);
    else
        QVERIFY(master.isEmpty() || master.last().at(0).toString() != text);
}

void TestWizInputConsumption::bothFieldsMustBeInRange()
{
    row->setValues({0, 500, 6000, 1});
    // Pulses above 10000 make the row unacceptable.
    type(w<QLineEdit>("lineEdit_2"), QStringLiteral("10001"));
    QVERIFY(!row->isAcceptable());

    type(w<QLineEdit>("lineEdit"), QStringLiteral("7000"));
    // A valid power does not clear the pulse error, but it does clear its own icon.
    QVERIFY(!row->isAcceptable());
    QVERIFY(w<QLabel>("label_3")->pixmap(Qt::ReturnByValue).isNull());

    type(w<QLineEdit>("lineEdit_2"), QStringLiteral("1000"));
    QVERIFY(row->isAcceptable());
    // The switch is still on and the meter is still 0 from the load, giving {true, 7000, 1000, 0}.
    QCOMPARE(row->value().toList(), (QVariantList{true, 7000u, 1000u, 0}));
}

void TestWizInputConsumption::checkBoxOffAcceptsAnything()
{
    row->setValues({0, 500, 6000, 1});
    // Power 0 is below the range.
    type(w<QLineEdit>("lineEdit"), QStringLiteral("0"));
    QVERIFY(!row->isAcceptable());

    // Turning the switch off hides every field, label and icon except the switch and its label.
    // The row is then accepted whatever the fields hold.
    w<QCheckBox>("checkBox")->click();
    QVERIFY(row->isAcceptable());
    for (const char *name : {"lblS0CounterConfig", "lblS0PulseConstant", "lblSystemPerformance", "comboBox",
                             "lineEdit", "lineEdit_2", "label_2", "label_3"})
        QVERIFY2(!w<QWidget>(name)->isVisible(), name);
    QVERIFY(w<QLabel>("lblUseConsumption")->isVisible());
    QVERIFY(w<QCheckBox>("checkBox")->isVisible());

    // Turning the switch back on shows the fields again, together with the stop icon for the still
    // invalid power.
    w<QCheckBox>("checkBox")->click();
    QVERIFY(w<QLineEdit>("lineEdit")->isVisible());
    QVERIFY(w<QLineEdit>("lineEdit_2")->isVisible());
    QVERIFY(!row->isAcceptable());
    QVERIFY(!w<QLabel>("label_3")->pixmap(Qt::ReturnByValue).isNull());
}

void TestWizInputConsumption::loadRechecksFields_data()
{
    QTest::addColumn<QVariantList>("loaded");
    QTest::addColumn<bool>("acceptable");

    // Lists are read back to front, so index 2 is power and index 1 is pulses; e.g. {0, 500, 0, 1}
    // loads power 0.
    QTest::newRow("loaded zero power") << QVariantList{0, 500, 0, 1} << false;
    QTest::newRow("loaded zero pulses") << QVariantList{0, 0, 6000, 1} << false;
    QTest::newRow("loaded power too high") << QVariantList{0, 500, 30000, 1} << false;
    QTest::newRow("valid after a bad edit") << QVariantList{0, 500, 6000, 1} << true;
    // With the switch at index 3 set to 0, zero fields are accepted.
    QTest::newRow("zero with the switch off") << QVariantList{0, 0, 0, 0} << true;
}

// A loaded value is judged like a typed one, whatever was typed before.
void TestWizInputConsumption::loadRechecksFields()
{
    QFETCH(QVariantList, loaded);
    QFETCH(bool, acceptable);

    // Bad values are typed first, so the load has to clear them.
    type(w<QLineEdit>("lineEdit"), QStringLiteral("99999"));
    type(w<QLineEdit>("lineEdit_2"), QStringLiteral("x"));
    QVERIFY(!row->isAcceptable());

    row->setValues(loaded);
    QCOMPARE(row->isAcceptable(), acceptable);
    // The power icon follows index 2 alone, even when the row fails on pulses.
    const bool powerOk = loaded.at(2).toUInt() >= 1 && loaded.at(2).toUInt() <= 25000;
    QCOMPARE(w<QLabel>("label_3")->pixmap(Qt::ReturnByValue).isNull(), powerOk);
}

void TestWizInputConsumption::revertRestoresAndRechecks()
{
    // Loads meter 1, pulses 500, power 6000 and switch on.
    row->setValues({1, 500, 6000, 1});
    type(w<QLineEdit>("lineEdit"), QStringLiteral("0"));
    w<QComboBox>("comboBox")->setCurrentIndex(0);
    QVERIFY(!row->isAcceptable());

    // revert restores the loaded list and runs the checks again, which hides the power icon.
    row->revert();
    QCOMPARE(row->value().toList(), (QVariantList{true, 6000u, 500u, 1}));
    QVERIFY(row->isAcceptable());
    QVERIFY(w<QLabel>("label_3")->pixmap(Qt::ReturnByValue).isNull());

    // A revert that brings back an out-of-range load shows it as such.
    row->setValues({1, 0, 6000, 1});
    type(w<QLineEdit>("lineEdit_2"), QStringLiteral("500"));
    QVERIFY(row->isAcceptable());
    row->revert();
    QVERIFY(!row->isAcceptable());
    QVERIFY(!w<QLabel>("label_2")->pixmap(Qt::ReturnByValue).isNull());
}

void TestWizInputConsumption::revertBeforeLoad()
{
    // With nothing loaded, revert leaves meter index 0, both fields at "0" and the switch off,
    // which hides the fields.
    row->revert();
    QCOMPARE(w<QComboBox>("comboBox")->currentIndex(), 0);
    QCOMPARE(w<QLineEdit>("lineEdit")->text(), QStringLiteral("0"));
    QCOMPARE(w<QLineEdit>("lineEdit_2")->text(), QStringLiteral("0"));
    QVERIFY(!w<QCheckBox>("checkBox")->isChecked());
    QVERIFY(!w<QLineEdit>("lineEdit")->isVisible());
    QVERIFY(!w<QLineEdit>("lineEdit_2")->isVisible());
    QVERIFY(row->isAcceptable()); // the switch is off
}

void TestWizInputConsumption::revertWhileUnknownTakesTheLoadedValue_data()
{
    QTest::addColumn<QVariantList>("loaded");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("text");

    // Read back to front: meter 1, pulses 1000, power 5000, switch on.
    const QVariantList good{1, 1000, 5000, 1};
    QTest::newRow("power typed") << good << int(TypePower) << QStringLiteral("7123");
    QTest::newRow("power typed out of range") << good << int(TypePower) << QStringLiteral("30000");
    QTest::newRow("pulses typed out of range") << good << int(TypePulses) << QStringLiteral("0");
    QTest::newRow("good power typed over a loaded zero")
        << QVariantList{1, 1000, 0, 1} << int(TypePower) << QStringLiteral("7123");
    QTest::newRow("switch turned off") << good << int(ClickSwitch) << QString();
    // All zeros with the switch off; turning the switch on exposes two zero fields.
    QTest::newRow("switch turned on over loaded zeros")
        << QVariantList{0, 0, 0, 0} << int(ClickSwitch) << QString();
    QTest::newRow("meter picked") << good << int(PickMeter) << QString();
}

// The user's changes outlast a read that failed; Reset then brings back no
// value and what was loaded, with the checks and the look that an unknown
// value gives a row the user had left alone.
void TestWizInputConsumption::revertWhileUnknownTakesTheLoadedValue()
{
    QFETCH(QVariantList, loaded);
    QFETCH(int, edit);
    QFETCH(QString, text);

    // A second row gets the same load and is marked unknown without any edit. It is the reference
    // for acceptability and look.
    WizInputConsumption untouched(QStringLiteral("PcConsumption"), 1615);
    untouched.setExtendedTexts(QString(), QString(), QString(), texts());
    untouched.setValues(loaded);
    untouched.setValueUnknown(true);

    row->setValues(loaded);
    // The value is taken after the load and before the edit.
    const QVariant value = row->value();
    switch (Edit(edit)) {
    case TypePower:
        type(w<QLineEdit>("lineEdit"), text);
        break;
    case TypePulses:
        type(w<QLineEdit>("lineEdit_2"), text);
        break;
    case ClickSwitch:
        w<QCheckBox>("checkBox")->click();
        break;
    case PickMeter: {
        auto *meter = w<QComboBox>("comboBox");
        meter->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the signal is sent by hand as a user pick
        // would send it.
        emit meter->activated(0);
        break;
    }
    }
    // Each edit must change the value, so that revert has something to undo.
    QVERIFY(row->value() != value);
    row->setValueUnknown(true);
    row->revert();

    // value() returns the loaded list while the form shows the unknown look: a partially checked
    // switch, empty fields and no meter picked.
    QCOMPARE(row->value().toList(), value.toList());
    QCOMPARE(row->isAcceptable(), untouched.isAcceptable());
    QCOMPARE(w<QCheckBox>("checkBox")->checkState(), Qt::PartiallyChecked);
    QVERIFY(w<QLineEdit>("lineEdit")->text().isEmpty());
    QVERIFY(w<QLineEdit>("lineEdit_2")->text().isEmpty());
    QCOMPARE(w<QComboBox>("comboBox")->currentIndex(), -1);

    // The fields and stop icons that show.
    const auto look = [](const WizInputConsumption &r) {
        // Lists the visible fields and icons by name, with "stop" after each icon that has a
        // pixmap, so the two rows must match item for item.
        QStringList seen;
        for (const char *name : {"lineEdit", "lineEdit_2", "comboBox", "label_2", "label_3"}) {
            const auto *widget = r.form()->findChild<QWidget *>(QLatin1String(name));
            // isVisibleTo the form also works for the untouched row, which is never shown as a
            // window.
            if (!widget->isVisibleTo(r.form()))
                continue;
            seen << QLatin1String(name);
            const auto *icon = qobject_cast<const QLabel *>(widget);
            if (icon && !icon->pixmap(Qt::ReturnByValue).isNull())
                seen << QStringLiteral("stop");
        }
        return seen;
    };
    QCOMPARE(look(*row), look(untouched));
}

// The owner sets the texts again after a language change; a save after it
// must still write the loaded meter kind.
void TestWizInputConsumption::languageChangeKeepsMeter()
{
    // Read back to front: meter 1, pulses 500, power 6000, switch off.
    row->setValues({1, 500, 6000, 0});
    // New texts refill the meter items with the " (de)" suffix, while value() still gives meter 1.
    row->setExtendedTexts(QString(), QString(), QString(), texts(QStringLiteral(" (de)")));

    QComboBox *meter = w<QComboBox>("comboBox");
    QCOMPARE(meter->count(), 2);
    QCOMPARE(meter->itemText(1), QStringLiteral("locCounterConfigOpt2 (de)"));
    QCOMPARE(row->value().toList(), (QVariantList{false, 6000u, 500u, 1}));
    // Fields stay hidden with the switch off, the pulse field included.
    QVERIFY(!w<QLineEdit>("lineEdit_2")->isVisible());
    QCOMPARE(w<QLabel>("lblSystemPerformance")->text(), QStringLiteral("locSystemPerformance (de)"));

    // The user's own choice survives as well.
    meter->setCurrentIndex(0);
    // The user's pick, index 0, stays selected through another text refresh.
    row->setExtendedTexts(QString(), QString(), QString(), texts());
    QCOMPARE(meter->currentIndex(), 0);
}

void TestWizInputConsumption::unknownMeterIsWrittenBackAsLoaded()
{
    // Meter 5 matches no combo item, so nothing is picked, yet value() keeps 5.
    row->setValues({5, 500, 6000, 1});
    QCOMPARE(w<QComboBox>("comboBox")->currentIndex(), -1);
    QCOMPARE(row->value().toList(), (QVariantList{true, 6000u, 500u, 5}));

    // A text refresh keeps the unmatched meter value.
    row->setExtendedTexts(QString(), QString(), QString(), texts());
    QCOMPARE(row->value().toList().at(3), QVariant(5));

    // Picking an item replaces the 5, and revert brings it back.
    w<QComboBox>("comboBox")->setCurrentIndex(0);
    QCOMPARE(row->value().toList().at(3), QVariant(0));
    row->revert();
    QCOMPARE(row->value().toList().at(3), QVariant(5));
}

void TestWizInputConsumption::wrongLengthIsIgnored_data()
{
    QTest::addColumn<QVariantList>("list");
    QTest::newRow("empty") << QVariantList{};
    QTest::newRow("three") << QVariantList{0, 1, 2};
    QTest::newRow("five") << QVariantList{0, 1, 2, 3, 4};
}

void TestWizInputConsumption::wrongLengthIsIgnored()
{
    QFETCH(QVariantList, list);
    row->setValues({1, 500, 6000, 1});
    // Lists that do not have four items leave both the form and what revert restores unchanged.
    row->setValues(list);
    QCOMPARE(row->value().toList(), (QVariantList{true, 6000u, 500u, 1}));
    row->revert();
    QCOMPARE(row->value().toList(), (QVariantList{true, 6000u, 500u, 1}));
}

void TestWizInputConsumption::hoverDescriptions()
{
    QSignalSpy desc(row, &WizInput::sendDescription);
    QEvent enter(QEvent::Enter);

    // Entering a field or its label sends that field's description text.
    QCoreApplication::sendEvent(w<QLineEdit>("lineEdit"), &enter);
    QCOMPARE(desc.takeLast().at(0).toString(), QStringLiteral("locSystemPerformanceDescription"));
    QCoreApplication::sendEvent(w<QLabel>("lblS0PulseConstant"), &enter);
    QCOMPARE(desc.takeLast().at(0).toString(), QStringLiteral("locS0PulseConstantDescription"));
    // The stop icons send no description. After takeLast removed the two earlier signals, the spy
    // stays empty.
    QCoreApplication::sendEvent(w<QLabel>("label_3"), &enter);
    QCoreApplication::sendEvent(w<QLabel>("label_2"), &enter);
    QVERIFY(desc.isEmpty());
}

void TestWizInputConsumption::lockingKeepsLabels()
{
    // Disabled turns off the inputs but not the form, so the labels stay enabled.
    row->state = WizInput::Disabled | WizInput::Shown;
    row->refreshState();
    QVERIFY(row->form()->isEnabled());
    for (const char *name : {"comboBox", "checkBox", "lineEdit", "lineEdit_2"})
        QVERIFY2(!w<QWidget>(name)->isEnabled(), name);
    QVERIFY(w<QLabel>("lblUseConsumption")->isEnabled());

    // setMyEnabled switches the inputs off and on directly.
    row->setMyEnabled(false);
    QVERIFY(!w<QWidget>("lineEdit")->isEnabled());
    row->setMyEnabled(true);
    QVERIFY(w<QWidget>("lineEdit")->isEnabled());

    // setLabelValid colours the labels red or black through their style sheets and leaves the
    // fields' style sheets empty.
    row->setLabelValid(false);
    QCOMPARE(w<QLabel>("lblS0PulseConstant")->styleSheet(), QStringLiteral("QWidget { color: #ff0000;}"));
    QVERIFY(w<QLineEdit>("lineEdit")->styleSheet().isEmpty());
    row->setLabelValid(true);
    QCOMPARE(w<QLabel>("lblUseConsumption")->styleSheet(), QStringLiteral("QWidget { color: #000000;}"));
}

QTEST_MAIN(TestWizInputConsumption)
#include "tst_wizinputconsumption.moc"
