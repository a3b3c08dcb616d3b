/*
 * Drives a WizInputPc row through Qt Test and checks value(), revert(), which grid rows show, and
 * what labels and descriptions carry. Each test gets a fresh, shown row. It loads lists with
 * setValues, clicks radio buttons or picks combo items, then inspects the result. Element 0 of a
 * loaded list picks the mode radio button and later elements fill combo boxes, and value() hands
 * the list back reversed. Widgets are found by object name through w(), and formRows pairs each
 * label with its input so that visibility, colour and enabling can be checked row by row.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "pcselector.h"
#include "wizinputpc.h"

// Qt Test runs each private slot as one test, with init before it and cleanup after it.
class TestWizInputPc : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void builtInFourRelayMode();
    void loadedListIsReversed();
    void shortListSetsModeAndFirstBoxes();
    void wrongLengthIsIgnored_data();
    void wrongLengthIsIgnored();
    void unknownModeKeepsMode();
    void revertBeforeLoad();
    void editAndRevert();
    void outOfRangeIndexIsWrittenBackAsLoaded();
    void languageChangeKeepsIndexes();
    void textsAndHover();
    void labelsAndLocking();

private:
    template <typename T>
    T *w(const QString &name) const
    {
        // Searches the whole form by object name, so layout nesting does not matter.
        T *widget = row->form()->findChild<T *>(name);
        // In debug builds an absent name stops the test here instead of dereferencing null.
        Q_ASSERT(widget);
        return widget;
    }
    // A combo box shows its level as three digits, e.g. index 3 shows "030", and an index of -1
    // shows empty text.
    QString shown(const char *box) const { return w<QComboBox>(QLatin1String(box))->currentText(); }
    QStringList visibleGridRows() const;
    static QVariantMap texts(const QString &suffix = QString());

    // Created in init and deleted in cleanup, so every test starts from the built-in all-zero
    // state.
    WizInputPc *row = nullptr;
};

namespace {

// Grid rows of the form: label, input.
const char *const formRows[][2] = {
    {"lblRE4", "rb1"},
    {"lblPcConnectionLost1", "cbConncetionLost1"},
    {"lblPcState11", "cbPcState11"},
    {"lblPcState21", "cbPcState21"},
    {"lblPcState31", "cbPcState31"},
    {"lblPcState41", "cbPcState41"},
    {"lblPcStateDefault1", "cbPcDefault1"},
    {"lblRE3", "rb2"},
    {"lblPcConnectionLost2", "cbConnectionLost2"},
    {"lblPcState12", "cbPcState12"},
    {"lblPcState22", "cbPcState22"},
    {"lblPcState32", "cbPcState32"},
    {"lblPcDefault2", "cbDefault2"},
    {"lblRE0", "rb3"},
    {"lblMaxInjection", "cbMaxInjection"},
};

} // namespace

void TestWizInputPc::init()
{
    // A new row for each test function, so no values or revert points carry over between tests.
    row = new WizInputPc(QStringLiteral("PcSelector"), 0);
    // isVisible() on a child stays false while its window is hidden, so the row must be shown and
    // exposed before visibleGridRows() can tell rows apart.
    row->show();
    QVERIFY(QTest::qWaitForWindowExposed(row));
}

void TestWizInputPc::cleanup()
{
    delete row;
    row = nullptr;
}

QStringList TestWizInputPc::visibleGridRows() const
{
    QStringList rows;
    for (const auto &r : formRows) {
        const bool label = w<QWidget>(QLatin1String(r[0]))->isVisible();
        const bool input = w<QWidget>(QLatin1String(r[1]))->isVisible();
        // A row whose label and input disagree turns the result into one message, so the caller's
        // QCOMPARE fails and names that row.
        if (label != input)
            return {QStringLiteral("label and input differ in row of %1").arg(QLatin1String(r[1]))};
        // Rows are listed by input name, in formRows order.
        if (label)
            rows << QLatin1String(r[1]);
    }
    return rows;
}

QVariantMap TestWizInputPc::texts(const QString &suffix)
{
    QVariantMap map;
    for (const char *key : {"locPcOption1", "locPcOption2", "locPcOption3", "locPcConnectionLost", "locPcState1",
                            "locPcState2", "locPcState3", "locPcState4", "locPcDefault", "locPcMaxInjection"}) {
        // Each value is its own key plus suffix, so a label shows which key reached it, and a
        // suffix such as " (de)" marks a second language.
        map.insert(QLatin1String(key) + QLatin1String("Text"), QLatin1String(key) + QLatin1String("Text") + suffix);
        map.insert(QLatin1String(key) + QLatin1String("Description"),
                   QLatin1String(key) + QLatin1String("Description") + suffix);
    }
    return map;
}

void TestWizInputPc::builtInFourRelayMode()
{
    // Before any load the first mode shows its six boxes, while the other two modes show only
    // their headers.
    QCOMPARE(row->value().toList(), (QVariantList{0, 0, 0, 0, 0, 0, 0}));
    QVERIFY(w<QRadioButton>("rb1")->isChecked());
    QCOMPARE(visibleGridRows(), (QStringList{"rb1", "cbConncetionLost1", "cbPcState11", "cbPcState21", "cbPcState31",
                                             "cbPcState41", "cbPcDefault1", "rb2", "rb3"}));
    QComboBox *box = w<QComboBox>("cbMaxInjection");
    // Eleven levels from "000" to "100" in steps of 10.
    QCOMPARE(box->count(), 11);
    QCOMPARE(box->itemText(0), QStringLiteral("000"));
    QCOMPARE(box->itemText(3), QStringLiteral("030"));
    QCOMPARE(box->itemText(10), QStringLiteral("100"));
}

// The device message inserts the seven numbers in the order of value(), so
// the loaded list arrives reversed.
void TestWizInputPc::loadedListIsReversed()
{
    // Element 0 (1) picks rb2, element 1 (3) lands in both default boxes, and element 6 (8) lands
    // in both connection-lost boxes and cbMaxInjection.
    row->setValues({1, 3, 4, 5, 6, 7, 8});

    QVERIFY(w<QRadioButton>("rb2")->isChecked());
    QCOMPARE(visibleGridRows(), (QStringList{"rb1", "rb2", "cbConnectionLost2", "cbPcState12", "cbPcState22",
                                             "cbPcState32", "cbDefault2", "rb3"}));
    QCOMPARE(shown("cbPcDefault1"), QStringLiteral("030"));
    QCOMPARE(shown("cbDefault2"), QStringLiteral("030"));
    // Element 2 (4) fills the last state box of both relay modes, and each further element moves
    // one box up; the first mode's extra box takes element 5.
    QCOMPARE(shown("cbPcState41"), QStringLiteral("040"));
    QCOMPARE(shown("cbPcState32"), QStringLiteral("040"));
    QCOMPARE(shown("cbPcState31"), QStringLiteral("050"));
    QCOMPARE(shown("cbPcState22"), QStringLiteral("050"));
    QCOMPARE(shown("cbPcState21"), QStringLiteral("060"));
    QCOMPARE(shown("cbPcState12"), QStringLiteral("060"));
    QCOMPARE(shown("cbPcState11"), QStringLiteral("070"));
    QCOMPARE(shown("cbConncetionLost1"), QStringLiteral("080"));
    QCOMPARE(shown("cbConnectionLost2"), QStringLiteral("080"));
    QCOMPARE(shown("cbMaxInjection"), QStringLiteral("080"));
    QCOMPARE(row->value().toList(), (QVariantList{8, 7, 6, 5, 4, 3, 1}));

    // Neither clear() nor a scalar given to setValue() changes the loaded list.
    row->clear();
    row->setValue(3);
    QCOMPARE(row->value().toList(), (QVariantList{8, 7, 6, 5, 4, 3, 1}));
}

void TestWizInputPc::shortListSetsModeAndFirstBoxes()
{
    // A full load comes first, so the short lists below show which elements they leave alone.
    row->setValues({0, 3, 4, 5, 6, 7, 8});
    // A one-element list changes only the mode: 2 selects rb3, whose only row is cbMaxInjection.
    row->setValues({2});
    QVERIFY(w<QRadioButton>("rb3")->isChecked());
    QCOMPARE(visibleGridRows(), (QStringList{"rb1", "rb2", "rb3", "cbMaxInjection"}));
    QCOMPARE(row->value().toList(), (QVariantList{8, 7, 6, 5, 4, 3, 2}));
    // The "reset" properties hold each widget's revert point: the mode's becomes 2, while the
    // default box keeps 3 from the full load.
    QCOMPARE(w<QRadioButton>("rb1")->property("reset"), QVariant(2u));
    QCOMPARE(w<QComboBox>("cbPcDefault1")->property("reset"), QVariant(3u));

    // A three-element list sets mode 1 and elements 1 and 2, so 9 and 10 appear at positions 5 and
    // 4 of value() and the rest stay.
    row->setValues({1, 9, 10});
    QCOMPARE(row->value().toList(), (QVariantList{8, 7, 6, 5, 10, 9, 1}));
}

void TestWizInputPc::wrongLengthIsIgnored_data()
{
    QTest::addColumn<QVariantList>("list");
    // Neither an empty list nor one of eight elements is taken.
    QTest::newRow("empty") << QVariantList{};
    QTest::newRow("eight") << QVariantList{2, 1, 1, 1, 1, 1, 1, 1};
}

void TestWizInputPc::wrongLengthIsIgnored()
{
    QFETCH(QVariantList, list);
    row->setValues({1, 3, 4, 5, 6, 7, 8});
    row->setValues(list);
    QCOMPARE(row->value().toList(), (QVariantList{8, 7, 6, 5, 4, 3, 1}));
    // An ignored list does not move the revert point either.
    row->revert();
    QCOMPARE(row->value().toList(), (QVariantList{8, 7, 6, 5, 4, 3, 1}));
}

void TestWizInputPc::unknownModeKeepsMode()
{
    row->setValues({1, 0, 0, 0, 0, 0, 0});
    // Mode 5 matches no radio button, so rb2 stays checked, yet the other elements are taken and
    // value() reports mode 1 from the checked button.
    row->setValues({5, 0, 0, 0, 0, 0, 2});
    QVERIFY(w<QRadioButton>("rb2")->isChecked());
    QCOMPARE(row->value().toList(), (QVariantList{2, 0, 0, 0, 0, 0, 1}));
    w<QRadioButton>("rb3")->click();
    // After a load whose mode matched no button, revert leaves the user's choice of rb3 in place.
    row->revert();
    QVERIFY(w<QRadioButton>("rb3")->isChecked());
}

void TestWizInputPc::revertBeforeLoad()
{
    w<QRadioButton>("rb2")->click();
    w<QComboBox>("cbPcState22")->setCurrentIndex(4);
    // Without any load, revert() returns to the built-in state and undoes both the mode click and
    // the box change.
    row->revert();
    QVERIFY(w<QRadioButton>("rb1")->isChecked());
    QCOMPARE(row->value().toList(), (QVariantList{0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(shown("cbPcState22"), QStringLiteral("000"));
}

// Load, let the user change mode and a linked box, then cancel.
void TestWizInputPc::editAndRevert()
{
    // Mode 0 with 4 in element 6, so every connection-lost box and cbMaxInjection start at "040".
    row->setValues({0, 0, 0, 0, 0, 0, 4});
    w<QRadioButton>("rb2")->click();
    // Changing one connection-lost box also moves the linked boxes of the other modes, as the
    // checks below show.
    w<QComboBox>("cbConnectionLost2")->setCurrentIndex(9);
    w<QRadioButton>("rb3")->click();

    QCOMPARE(shown("cbConncetionLost1"), QStringLiteral("090"));
    QCOMPARE(shown("cbMaxInjection"), QStringLiteral("090"));
    // value() takes the mode from rb3 (2) and element 6 from the linked boxes (9).
    QCOMPARE(row->value().toList(), (QVariantList{9, 0, 0, 0, 0, 0, 2}));

    row->revert();
    QCOMPARE(shown("cbConncetionLost1"), QStringLiteral("040"));
    QCOMPARE(shown("cbConnectionLost2"), QStringLiteral("040"));
    QCOMPARE(shown("cbMaxInjection"), QStringLiteral("040"));
    QVERIFY(w<QRadioButton>("rb1")->isChecked());
    // Skipping the rb1 header, the six rows of the first mode show again.
    QCOMPARE(visibleGridRows().mid(1, 6), (QStringList{"cbConncetionLost1", "cbPcState11", "cbPcState21",
                                                       "cbPcState31", "cbPcState41", "cbPcDefault1"}));
    QCOMPARE(row->value().toList(), (QVariantList{4, 0, 0, 0, 0, 0, 0}));
}

// A level that the boxes do not offer shows as no item; a save must hand
// the device its own step back, not -1 (which it would store as 246 %).
void TestWizInputPc::outOfRangeIndexIsWrittenBackAsLoaded()
{
    // 11 lies past the last offered level 10, so the three boxes for element 6 select nothing, yet
    // value() still returns 11.
    row->setValues({0, 2, 3, 4, 5, 6, 11});
    QCOMPARE(w<QComboBox>("cbConncetionLost1")->currentIndex(), -1);
    QCOMPARE(w<QComboBox>("cbConnectionLost2")->currentIndex(), -1);
    QCOMPARE(w<QComboBox>("cbMaxInjection")->currentIndex(), -1);
    QCOMPARE(row->value().toList(), (QVariantList{11, 6, 5, 4, 3, 2, 0}));

    // The same holds for element 1: 6553 is kept while both default boxes show nothing.
    row->setValues({0, 6553, 3, 4, 5, 6, 1});
    QCOMPARE(row->value().toList(), (QVariantList{1, 6, 5, 4, 3, 6553, 0}));

    // Once the user picks a level, that level counts.
    w<QRadioButton>("rb3")->click();
    w<QComboBox>("cbMaxInjection")->setCurrentIndex(7);
    w<QComboBox>("cbDefault2")->setCurrentIndex(1);
    // cbDefault2 index 1 replaces 6553 with 1, cbMaxInjection index 7 replaces 1 with 7, and rb3
    // gives mode 2.
    QCOMPARE(row->value().toList(), (QVariantList{7, 6, 5, 4, 3, 1, 2}));
    row->revert();
    // Revert brings back the loaded steps, even those no box could show.
    QCOMPARE(row->value().toList(), (QVariantList{1, 6, 5, 4, 3, 6553, 0}));
}

// The owner sets the texts again after a language change; a save after it
// writes what the device had.
void TestWizInputPc::languageChangeKeepsIndexes()
{
    row->setExtendedTexts(QString(), QString(), QString(), texts());
    row->setValues({1, 3, 4, 5, 6, 7, 8});
    QList<int> before;
    const QList<QComboBox *> boxes = row->form()->findChildren<QComboBox *>();
    // Six boxes for the first mode, five for the second and one for the third.
    QCOMPARE(boxes.size(), 12);
    for (const QComboBox *box : boxes)
        before << box->currentIndex();

    row->setExtendedTexts(QString(), QString(), QString(), texts(QStringLiteral(" (de)")));
    QList<int> after;
    for (const QComboBox *box : boxes)
        after << box->currentIndex();
    // Setting the texts again must move no box, since that would change what a later save writes.
    QCOMPARE(after, before);
    QVERIFY(w<QRadioButton>("rb2")->isChecked());
    QCOMPARE(row->value().toList(), (QVariantList{8, 7, 6, 5, 4, 3, 1}));
    QCOMPARE(w<QLabel>("lblRE3")->text(), QStringLiteral("locPcOption2Text (de)"));
}

void TestWizInputPc::textsAndHover()
{
    // Each Enter event sent below must emit one description.
    QSignalSpy desc(row, &WizInput::sendDescription);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w<QComboBox>("cbDefault2"), &enter);
    // Before any texts are set, the description is empty.
    QCOMPARE(desc.takeLast().at(0).toString(), QString());

    QVariantMap map = texts();
    // Without its key, lblMaxInjection keeps only the leading tab, as checked below.
    map.remove(QStringLiteral("locPcMaxInjectionText"));
    row->setExtendedTexts(QStringLiteral("ignored"), QString(), QString(), map);

    QCOMPARE(w<QLabel>("lblRE4")->text(), QStringLiteral("locPcOption1Text"));
    // Rows under a mode header start with a tab, while headers do not.
    QCOMPARE(w<QLabel>("lblPcState11")->text(), QStringLiteral("\tlocPcState1Text"));
    // The 3-relay boxes carry reduction levels 1 to 3.
    QCOMPARE(w<QLabel>("lblPcState12")->text(), QStringLiteral("\tlocPcState2Text"));
    QCOMPARE(w<QLabel>("lblPcDefault2")->text(), QStringLiteral("\tlocPcDefaultText"));
    QCOMPARE(w<QLabel>("lblMaxInjection")->text(), QStringLiteral("\t"));

    QCoreApplication::sendEvent(w<QComboBox>("cbDefault2"), &enter);
    QCOMPARE(desc.takeLast().at(0).toString(), QStringLiteral("locPcDefaultDescription"));
    QCoreApplication::sendEvent(w<QComboBox>("cbPcState32"), &enter);
    // The 3-relay state boxes use state texts 2 to 4, so the third of them reports
    // locPcState4Description.
    QCOMPARE(desc.takeLast().at(0).toString(), QStringLiteral("locPcState4Description"));
    QCoreApplication::sendEvent(w<QRadioButton>("rb3"), &enter);
    QCOMPARE(desc.takeLast().at(0).toString(), QStringLiteral("locPcOption3Description"));
    // A label reports its row's description just as an input does.
    QCoreApplication::sendEvent(w<QLabel>("lblPcConnectionLost2"), &enter);
    QCOMPARE(desc.takeLast().at(0).toString(), QStringLiteral("locPcConnectionLostDescription"));
}

void TestWizInputPc::labelsAndLocking()
{
    // When marked invalid, every label turns red and the inputs keep an empty style sheet.
    row->setLabelValid(false);
    for (const auto &r : formRows) {
        QCOMPARE(w<QWidget>(QLatin1String(r[0]))->styleSheet(), QStringLiteral("QWidget { color: #ff0000;}"));
        QVERIFY(w<QWidget>(QLatin1String(r[1]))->styleSheet().isEmpty());
    }
    row->setLabelValid(true);
    QCOMPARE(w<QLabel>("lblRE0")->styleSheet(), QStringLiteral("QWidget { color: #000000;}"));

    // state is written directly and refreshState() applies it: Disabled disables each input but
    // leaves labels and the form enabled.
    row->state = WizInput::Disabled | WizInput::Shown;
    row->refreshState();
    // setMyEnabled(false) must not disable the form itself.
    row->setMyEnabled(false);
    QVERIFY(row->form()->isEnabled());
    for (const auto &r : formRows) {
        QVERIFY2(w<QWidget>(QLatin1String(r[0]))->isEnabled(), r[0]);
        QVERIFY2(!w<QWidget>(QLatin1String(r[1]))->isEnabled(), r[1]);
    }
    // Setting Enabled again restores every input.
    row->state = WizInput::Enabled | WizInput::Shown;
    row->refreshState();
    for (const auto &r : formRows)
        QVERIFY2(w<QWidget>(QLatin1String(r[1]))->isEnabled(), r[1]);
}

// Builds the QApplication that widgets need and runs the private slots as tests.
QTEST_MAIN(TestWizInputPc)
#include "tst_wizinputpc.moc"
