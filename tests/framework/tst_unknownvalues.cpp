#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "categoryview.h"
#include "kivprogressbar.h"
#include "pcconsumption.h"
#include "pcselector.h"
#include "roweditor.h"
#include "wizinputbool.h"
#include "wizinputbusy.h"
#include "wizinputconsumption.h"
#include "wizinputdropdown.h"
#include "wizinputpc.h"
#include "wizinputprogressbar.h"
#include "wizinputreadonly.h"
#include "wizinputstring.h"
#include "wizinputtriplereadonly.h"

// A row whose value could not be read again shows none until a value comes
// (a stale one would pass for the device's), keeps what the user is editing,
// and goes on giving the value it held, so a save writes what it would have.

namespace {

enum Kind {
    ReadOnly,
    TripleFramed,
    Progress,
    Busy,
    CheckBox,
    Text,
    PowerControl,
    Consumption,
    DropDown,
};

const QString RowPage = QStringLiteral("Values");
const QString OtherPage = QStringLiteral("Other");

WizInput *makeRow(Kind kind)
{
    switch (kind) {
    case ReadOnly:
        return new WizInputReadOnly(nullptr, QStringLiteral("TotalEnergy"), 0);
    case TripleFramed:
        return new WizInputTripleReadOnly(nullptr, QStringLiteral("InverterAc"), 1, 0);
    case Progress:
        return new WizInputProgressbar(nullptr, QStringLiteral("PowerControlLevel"), 0, 100, 0, 0);
    case Busy:
        return new WizInputBusy(nullptr, QStringLiteral("NetTestProgress"), 0);
    case CheckBox:
        return new WizInputBool(nullptr, QStringLiteral("Beeper"), true, WizInput::Enabled, 1, 1, 0);
    case Text:
        return new WizInputString(nullptr, QStringLiteral("LanIPAddr"), true, WizInput::Enabled, QString(),
                                  QStringLiteral("\\d{3}\\.\\d{3}\\.\\d{3}\\.\\d{3}"), 1);
    case PowerControl:
        return new WizInputPc(QStringLiteral("PcSelector"), 0);
    case Consumption:
        return new WizInputConsumption(QStringLiteral("PcConsumption"), 0);
    case DropDown:
        return new WizInputDropDown(nullptr, QStringLiteral("Choice"), true, WizInput::Enabled, 1, 0);
    }
    return nullptr;
}

// The texts a row is given before its first value.
void giveTexts(CategoryView &view, Kind kind, WizInput *row)
{
    const QString key = row->key();
    if (kind == Consumption) {
        QVariantMap texts;
        for (const char *text : {"locCounterConfigOpt1", "locCounterConfigOpt2"})
            texts.insert(QLatin1String(text), QLatin1String(text));
        view.setInputExtendedTexts(key, QString(), QString(), QString(), texts);
    } else if (kind == DropDown) {
        view.setInputExtendedTexts(key, QString(), QString(), QString(),
                                   QVariantMap{{"0", "none"}, {"1", "S0"}, {"2", "bus"}});
    }
}

// A value as the device's reply brings it.
void read(CategoryView &view, Kind kind, WizInput *row)
{
    const QString key = row->key();
    switch (kind) {
    case ReadOnly:
        view.setInputValue(key, QStringLiteral("6790121"));
        break;
    case TripleFramed:
        view.setInputValues(key, {4635u, 1200u, QStringLiteral("-")});
        break;
    case Progress:
        // (unused, feed-in limit, level)
        view.setInputValues(key, {255, 30, 70});
        break;
    case Busy:
    case CheckBox:
        view.setInputValue(key, true);
        break;
    case Text:
        view.setInputValue(key, QStringLiteral("192.168.001.100"));
        break;
    case PowerControl:
        // Mode 3 relays, then the levels in reverse.
        view.setInputValues(key, {1, 10, 8, 6, 3, 0, 5});
        break;
    case Consumption:
        // Meter, pulse constant, system power, switch.
        view.setInputValues(key, {1, 1000, 5000, 1});
        break;
    case DropDown:
        view.setInputValue(key, 2);
        break;
    }
}

void load(CategoryView &view, Kind kind, WizInput *row)
{
    giveTexts(view, kind, row);
    read(view, kind, row);
}

template <typename T>
T *part(WizInput *row, const char *name)
{
    return row->findChild<T *>(QLatin1String(name));
}

QString checkText(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked: return QStringLiteral("[x]");
    case Qt::Unchecked: return QStringLiteral("[ ]");
    default: return QStringLiteral("[-]");
    }
}

// What the row shows, as a user reads it; empty when it shows no value.
QString shown(Kind kind, WizInput *row)
{
    QStringList parts;
    switch (kind) {
    case ReadOnly: {
        auto *label = rowEditor<QLabel>(*row);
        parts << label->text() << label->toolTip() << label->accessibleDescription();
        break;
    }
    case TripleFramed:
        for (const char *name : {"lblFirstValue", "lblSecondValue", "lblThirdValue"}) {
            auto *label = part<QLabel>(row, name);
            parts << label->text() << label->toolTip();
        }
        break;
    case Progress:
    case Busy: {
        auto *bar = rowEditor<KivProgressbar>(*row);
        if (bar->minimum() == bar->maximum())
            parts << QStringLiteral("running");
        // A value below the minimum draws no chunk and no text.
        if (bar->value() >= bar->minimum())
            parts << QString::number(bar->value()) << bar->text();
        if (bar->marker() >= 0)
            parts << QStringLiteral("limit %1").arg(bar->marker());
        break;
    }
    case CheckBox: {
        auto *box = rowEditor<QCheckBox>(*row);
        if (box->checkState() != Qt::PartiallyChecked)
            parts << checkText(box);
        break;
    }
    case Text:
        parts << rowEditor<QLineEdit>(*row)->text();
        break;
    case PowerControl:
        for (QRadioButton *mode : row->findChildren<QRadioButton *>()) {
            if (mode->isChecked())
                parts << mode->objectName();
        }
        for (QComboBox *level : row->findChildren<QComboBox *>())
            parts << level->currentText();
        break;
    case Consumption: {
        auto *box = part<QCheckBox>(row, "checkBox");
        if (box->checkState() != Qt::PartiallyChecked)
            parts << checkText(box);
        parts << part<QLineEdit>(row, "lineEdit")->text() << part<QLineEdit>(row, "lineEdit_2")->text()
              << part<QComboBox>(row, "comboBox")->currentText();
        break;
    }
    case DropDown:
        parts << rowEditor<QComboBox>(*row)->currentText();
        break;
    }
    parts.removeAll(QString());
    return parts.join(QLatin1Char('|'));
}

struct Page
{
    std::unique_ptr<CategoryView> view = std::make_unique<CategoryView>(nullptr, QStringLiteral("view"), true);
    WizInput *row = nullptr;

    // The row on the shown page, or on one that is not shown.
    Page(Kind kind, bool rowPageShown)
    {
        row = makeRow(kind);
        view->addInput(OtherPage, new WizInputReadOnly(nullptr, QStringLiteral("Serial"), 1), QString(), 0,
                       WizInput::Equal, WizInput::FollowEnable);
        view->addInput(RowPage, row, QString(), 0, WizInput::Equal, WizInput::FollowEnable);
        view->show();
        view->setActive(true, true);
        view->doSelect(rowPageShown ? RowPage : OtherPage);
    }
};

} // namespace

class TestUnknownValues : public QObject
{
    Q_OBJECT
private slots:
    void kindsShowNoValueUntilRead_data();
    void kindsShowNoValueUntilRead();
    void rowBeingEditedKeepsWhatTheUserDid_data();
    void rowBeingEditedKeepsWhatTheUserDid();
    void userTakesOverABlankRow_data();
    void userTakesOverABlankRow();
    void clickOnTheMarkGivesAState();
    void resetGoesBackToWhatWasRead_data();
    void resetGoesBackToWhatWasRead();
    void markedBeforeItsTextsShowsNoValue_data();
    void markedBeforeItsTextsShowsNoValue();
    void blankFieldLockedByAnUnknownMasterRaisesNoStop();

private:
    static void userEdits(Kind kind, WizInput *row);
};

void TestUnknownValues::kindsShowNoValueUntilRead_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("pageShown");
    const struct
    {
        const char *name;
        Kind kind;
    } kinds[] = {{"read-only", ReadOnly},         {"triple, framed", TripleFramed},
                 {"progress with limit", Progress}, {"busy", Busy},
                 {"check box", CheckBox},           {"text", Text},
                 {"power control", PowerControl},   {"own consumption", Consumption},
                 {"drop-down", DropDown}};
    for (const auto &k : kinds) {
        QTest::newRow(qPrintable(QStringLiteral("%1, shown page").arg(QLatin1String(k.name))))
            << int(k.kind) << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, other page").arg(QLatin1String(k.name))))
            << int(k.kind) << false;
    }
}

void TestUnknownValues::kindsShowNoValueUntilRead()
{
    QFETCH(int, kind);
    QFETCH(bool, pageShown);
    Page page(Kind(kind), pageShown);
    WizInput *row = page.row;
    load(*page.view, Kind(kind), row);
    const QString loaded = shown(Kind(kind), row);
    QVERIFY(!loaded.isEmpty());
    const QVariant value = row->value();

    row->setValueUnknown(true);
    QCOMPARE(shown(Kind(kind), row), QString());
    // A page laid out afresh brings nothing back.
    page.view->doSelect(RowPage);
    page.view->resize(page.view->width() + 40, page.view->height());
    QCoreApplication::processEvents();
    QCOMPARE(shown(Kind(kind), row), QString());
    // What a save writes is what it wrote before.
    QCOMPARE(row->value(), value);
    QVERIFY(row->isAcceptable());

    // The same value read again is shown again.
    load(*page.view, Kind(kind), row);
    QCOMPARE(shown(Kind(kind), row), loaded);
    QCOMPARE(row->value(), value);
    QVERIFY(!row->isValueUnknown());
}

// As a user does it, on the row's editor.
void TestUnknownValues::userEdits(Kind kind, WizInput *row)
{
    switch (kind) {
    case CheckBox:
        rowEditor<QCheckBox>(*row)->click();
        break;
    case Text: {
        auto *edit = rowEditor<QLineEdit>(*row);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("192.168.001.123"));
        // Moving on to another field: the typed text is no less the user's.
        edit->clearFocus();
        break;
    }
    case PowerControl: {
        auto *box = part<QComboBox>(row, "cbPcState12");
        box->setCurrentIndex(9);
        emit box->activated(9);
        break;
    }
    case Consumption: {
        auto *field = part<QLineEdit>(row, "lineEdit");
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("7000"));
        break;
    }
    case DropDown: {
        auto *box = rowEditor<QComboBox>(*row);
        box->setCurrentIndex(1);
        emit box->activated(1);
        break;
    }
    default:
        QFAIL("not editable");
    }
}

void TestUnknownValues::rowBeingEditedKeepsWhatTheUserDid_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("focusOnly");
    QTest::newRow("check box clicked") << int(CheckBox) << false;
    QTest::newRow("text typed") << int(Text) << false;
    QTest::newRow("text with the focus") << int(Text) << true;
    QTest::newRow("power-control level chosen") << int(PowerControl) << false;
    QTest::newRow("own-consumption power typed") << int(Consumption) << false;
    QTest::newRow("drop-down item chosen") << int(DropDown) << false;
}

void TestUnknownValues::rowBeingEditedKeepsWhatTheUserDid()
{
    QFETCH(int, kind);
    QFETCH(bool, focusOnly);
    Page page(Kind(kind), true);
    QVERIFY(QTest::qWaitForWindowExposed(page.view.get()));
    WizInput *row = page.row;
    load(*page.view, Kind(kind), row);
    if (focusOnly)
        rowEditor<QLineEdit>(*row)->setFocus();
    else
        userEdits(Kind(kind), row);
    const QString edited = shown(Kind(kind), row);
    const QVariant value = row->value();

    row->setValueUnknown(true);
    QCOMPARE(shown(Kind(kind), row), edited);
    QCOMPARE(row->value(), value);
}

void TestUnknownValues::userTakesOverABlankRow_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("check box") << int(CheckBox);
    QTest::newRow("text") << int(Text);
    QTest::newRow("power control") << int(PowerControl);
    QTest::newRow("own consumption") << int(Consumption);
    QTest::newRow("drop-down") << int(DropDown);
}

// What the user sets on a row that shows no value is what a save writes;
// Cancel takes it back to no value and the value it held.
void TestUnknownValues::userTakesOverABlankRow()
{
    QFETCH(int, kind);
    Page page(Kind(kind), true);
    QVERIFY(QTest::qWaitForWindowExposed(page.view.get()));
    WizInput *row = page.row;
    load(*page.view, Kind(kind), row);
    // A click on the mark ticks the box: it must change something.
    if (Kind(kind) == CheckBox)
        page.view->setInputValue(row->key(), false);
    const QVariant loaded = row->value();
    row->setValueUnknown(true);

    if (Kind(kind) == PowerControl)
        part<QRadioButton>(row, "rb2")->click();
    userEdits(Kind(kind), row);
    const QVariant edited = row->value();
    QVERIFY(edited != loaded);
    QVERIFY(!shown(Kind(kind), row).isEmpty());
    if (Kind(kind) == PowerControl) {
        // The levels the user left alone keep what was loaded.
        QVariantList expected = loaded.toList();
        expected[2] = 9; // the 3-relay box chosen stands for reduction level 2
        QCOMPARE(edited.toList(), expected);
    } else if (Kind(kind) == Consumption) {
        QVariantList expected = loaded.toList();
        expected[1] = 7000u;
        QCOMPARE(edited.toList(), expected);
    }

    page.view->doCategoryCancel();
    QCOMPARE(shown(Kind(kind), row), QString());
    QCOMPARE(row->value(), loaded);
    QVERIFY(row->isAcceptable());
}

// The mark is no state the box can be left in: a click gives one, and the
// slaves hear it.
void TestUnknownValues::clickOnTheMarkGivesAState()
{
    Page page(CheckBox, true);
    WizInput *row = page.row;
    load(*page.view, CheckBox, row);
    page.view->setInputValue(row->key(), false);
    row->setValueUnknown(true);
    QSignalSpy sent(row, &WizInput::SendMasterState);
    auto *box = rowEditor<QCheckBox>(*row);
    box->click();
    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(row->value(), QVariant(true));
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.last().at(0), QVariant(true));
    box->click();
    QCOMPARE(box->checkState(), Qt::Unchecked);
    QCOMPARE(row->value(), QVariant(false));
}

void TestUnknownValues::resetGoesBackToWhatWasRead_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("answered");
    const struct
    {
        const char *name;
        Kind kind;
    } kinds[] = {{"text", Text},
                 {"check box", CheckBox},
                 {"drop-down", DropDown},
                 {"power control", PowerControl},
                 {"own consumption", Consumption}};
    for (const auto &k : kinds) {
        QTest::addRow("%s, re-read answered", k.name) << int(k.kind) << true;
        QTest::addRow("%s, re-read failed", k.name) << int(k.kind) << false;
    }
}

// The user changes a row, leaves the page and comes back while its group is
// read again, then resets the page: whether the read was answered or not, a
// save afterwards writes what was read last, never the discarded changes.
void TestUnknownValues::resetGoesBackToWhatWasRead()
{
    QFETCH(int, kind);
    QFETCH(bool, answered);
    Page page(Kind(kind), true);
    QVERIFY(QTest::qWaitForWindowExposed(page.view.get()));
    WizInput *row = page.row;
    load(*page.view, Kind(kind), row);
    const QString loadedLook = shown(Kind(kind), row);
    const QVariant loaded = row->value();

    userEdits(Kind(kind), row);
    // Beyond the edit above: the mode, and the meter kind, as well.
    if (Kind(kind) == PowerControl)
        part<QRadioButton>(row, "rb3")->click();
    if (Kind(kind) == Consumption) {
        auto *meter = part<QComboBox>(row, "comboBox");
        meter->setCurrentIndex(0);
        emit meter->activated(0);
    }
    QVERIFY(row->value() != loaded);

    page.view->doSelect(OtherPage);
    page.view->doSelect(RowPage);
    if (answered)
        read(*page.view, Kind(kind), row);
    else
        row->setValueUnknown(true);

    page.view->doCategoryCancel();
    // A list compared as such names the element that differs.
    if (loaded.type() == QVariant::List)
        QCOMPARE(row->value().toList(), loaded.toList());
    else
        QCOMPARE(row->value(), loaded);
    QCOMPARE(shown(Kind(kind), row), answered ? loadedLook : QString());
    QVERIFY(row->isAcceptable());
}

void TestUnknownValues::markedBeforeItsTextsShowsNoValue_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("own consumption") << int(Consumption);
    QTest::newRow("drop-down") << int(DropDown);
}

// A page marks its rows before the owner gives them their texts (the texts
// come with the language): the options that arrive then bring no value.
void TestUnknownValues::markedBeforeItsTextsShowsNoValue()
{
    QFETCH(int, kind);
    Page page(Kind(kind), true);
    WizInput *row = page.row;
    row->setValueUnknown(true);
    giveTexts(*page.view, Kind(kind), row);
    QCOMPARE(shown(Kind(kind), row), QString());
    // Texts again, as after a language change.
    giveTexts(*page.view, Kind(kind), row);
    QCOMPARE(shown(Kind(kind), row), QString());
}

// A page marks a never-read master and its blank text slave as the device
// connects: the slave, locked, shows no value and no stop, since nothing
// was typed into it.
void TestUnknownValues::blankFieldLockedByAnUnknownMasterRaisesNoStop()
{
    CategoryView view(nullptr, QStringLiteral("view"), true);
    auto *dhcp = new WizInputBool(nullptr, QStringLiteral("LanDHCP"), true, WizInput::Enabled, 1, 1, 0);
    auto *address = static_cast<WizInputString *>(makeRow(Text));
    view.addInput(RowPage, dhcp, QString(), 0, WizInput::Equal, WizInput::FollowEnable);
    view.addInput(RowPage, address, QStringLiteral("LanDHCP"), false, WizInput::Equal, WizInput::FollowEnable);
    view.show();
    view.setActive(true, true);
    view.clearAllInputs();

    dhcp->setValueUnknown(true);
    address->setValueUnknown(true);
    QVERIFY(!rowEditor<QLineEdit>(*address)->isEnabled());
    QCOMPARE(shown(Text, address), QString());
    auto *check = address->findChild<QLabel *>(QStringLiteral("lblCheckLabel"));
    QVERIFY(check->pixmap(Qt::ReturnByValue).isNull());
}

QTEST_MAIN(TestUnknownValues)
#include "tst_unknownvalues.moc"
