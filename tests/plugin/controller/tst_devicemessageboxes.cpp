/*
 * Checks the plug-in's two device message boxes on their own, without the plug-in: the object and
 * accessible names of each box and its named children, the order of the buttons in the row, the
 * label's wrapping and alignment, what retranslate() does to the text and to the buttons'
 * descriptions, and how the height is shared between the button row and the label. The data-driven
 * slots choose a box through makeBox by a kind string. Each row therefore runs against a freshly
 * made, parentless box that the test owns and deletes.
 */
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

#include "mbdevicediscovered.h"
#include "mbdeviceremoved.h"

// The plug-in's two message boxes and their forms.
class TestDeviceMessageBoxes : public QObject
{
    Q_OBJECT
private slots:
    void accessibleNamesAreObjectNames_data();
    void accessibleNamesAreObjectNames();
    void buttonsAndLabel();
    void retranslateEmptiesTheTextAndDescribesTheButtons();
    void buttonRowKeepsItsHeight_data();
    void buttonRowKeepsItsHeight();
};

namespace {

// Any kind other than "removed" makes the discovered box. The caller owns the parentless result.
QWidget *makeBox(const QString &kind)
{
    if (kind == QLatin1String("removed"))
        return new MbDeviceRemoved(nullptr);
    return new MbDeviceDiscovered(nullptr);
}

} // namespace

void TestDeviceMessageBoxes::accessibleNamesAreObjectNames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("names");
    // The first name belongs to the box itself. Each of the others must be found as a child by
    // that object name, and its accessible name must equal it.
    QTest::newRow("removed") << "removed"
                             << QStringList({"MbDeviceRemoved", "lblDeviceRemovedText", "widget", "btnOrvaneRemoved"});
    QTest::newRow("discovered") << "discovered"
                                << QStringList({"MbDeviceDiscovered", "lblDeviceDiscoveredText", "widget",
                                                "btnDeviceDiscoveredDecline", "btnDeviceDiscoveredAccept"});
}

void TestDeviceMessageBoxes::accessibleNamesAreObjectNames()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, names);
    std::unique_ptr<QWidget> box(makeBox(kind));
    QCOMPARE(box->objectName(), names.first());
    QCOMPARE(box->accessibleName(), names.first());
    // Only the start of the style sheet is checked: it must select the box by its object name with
    // an id selector and open with the border width.
    QVERIFY(box->styleSheet().startsWith(QLatin1Char('#') + names.first() + QLatin1String(" {border-width: 1px;")));
    for (const QString &name : names.mid(1)) {
        auto *widget = box->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->accessibleName(), name);
    }
    // Both boxes keep the window title "Form".
    QCOMPARE(box->windowTitle(), QStringLiteral("Form"));
}

void TestDeviceMessageBoxes::buttonsAndLabel()
{
    MbDeviceDiscovered question(nullptr);
    // Cancel stands left of OK.
    auto *row = question.findChild<QWidget *>(QStringLiteral("widget"));
    QLayout *layout = row->layout();
    // The row holds five layout items, with the buttons at indexes 1 and 3. The other three items
    // are not checked, only where the buttons stand among them.
    QCOMPARE(layout->count(), 5);
    QCOMPARE(layout->itemAt(1)->widget(), question.declineButton());
    QCOMPARE(layout->itemAt(3)->widget(), question.acceptButton());
    QCOMPARE(question.declineButton()->objectName(), QStringLiteral("btnDeviceDiscoveredDecline"));
    QCOMPARE(question.acceptButton()->objectName(), QStringLiteral("btnDeviceDiscoveredAccept"));

    MbDeviceRemoved notice(nullptr);
    QCOMPARE(notice.acceptButton()->objectName(), QStringLiteral("btnOrvaneRemoved"));
    auto *label = notice.findChild<QLabel *>(QStringLiteral("lblDeviceRemovedText"));
    QVERIFY(label->wordWrap());
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    notice.setText(QStringLiteral("gone"));
    QCOMPARE(label->text(), QStringLiteral("gone"));
}

void TestDeviceMessageBoxes::retranslateEmptiesTheTextAndDescribesTheButtons()
{
    MbDeviceDiscovered question(nullptr);
    // The constructor alone describes nothing.
    QVERIFY(question.acceptButton()->accessibleDescription().isEmpty());
    question.setText(QStringLiteral("switch?"));
    // retranslate() clears the label text set just before it and gives each button its own text as
    // the accessible description. The check that the accept text is not empty rules out two empty
    // strings comparing equal.
    question.retranslate();
    auto *label = question.findChild<QLabel *>(QStringLiteral("lblDeviceDiscoveredText"));
    QVERIFY(label->text().isEmpty());
    QCOMPARE(question.acceptButton()->accessibleDescription(), question.acceptButton()->text());
    QCOMPARE(question.declineButton()->accessibleDescription(), question.declineButton()->text());
    QVERIFY(!question.acceptButton()->text().isEmpty());

    MbDeviceRemoved notice(nullptr);
    notice.setText(QStringLiteral("gone"));
    notice.retranslate();
    QVERIFY(notice.findChild<QLabel *>(QStringLiteral("lblDeviceRemovedText"))->text().isEmpty());
    QCOMPARE(notice.acceptButton()->accessibleDescription(), notice.acceptButton()->text());
}

void TestDeviceMessageBoxes::buttonRowKeepsItsHeight_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("height");
    for (const char *kind : {"removed", "discovered"}) {
        // Each box is tried at a height below what the row and label need together, and at one
        // well above it.
        QTest::addRow("%s small", kind) << kind << 60;
        QTest::addRow("%s tall", kind) << kind << 900;
    }
}

void TestDeviceMessageBoxes::buttonRowKeepsItsHeight()
{
    QFETCH(QString, kind);
    QFETCH(int, height);
    std::unique_ptr<QWidget> box(makeBox(kind));
    box->resize(400, height);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    auto *row = box->findChild<QWidget *>(QStringLiteral("widget"));
    // At either height the row stays between 20 and 40 px, so a 900 px box does not stretch it.
    QVERIFY(row->height() >= 20 && row->height() <= 40);
    // This takes the first QLabel found. With the row at most 40 px and another 40 px allowed
    // beside it, the label must get at least height − 80: 820 px of a 900 px box. In the 60 px
    // rows the bound is negative and always holds.
    auto *label = box->findChild<QLabel *>();
    // The label takes what the button row leaves.
    QVERIFY(label->height() >= height - 40 - 40);
}

QTEST_MAIN(TestDeviceMessageBoxes)
#include "tst_devicemessageboxes.moc"
