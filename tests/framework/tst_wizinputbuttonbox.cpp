/*
 * Checks WizInputButtonbox, a row whose editor is a QDialogButtonBox holding save and cancel
 * buttons. The tests cover its layout, how blocking save interacts with a disabled row, captions
 * taken from the extended text map, and key filtering on the box and both buttons. Each test
 * builds the row on a parent page and reaches the box through boxOf.
 */
#include <QtTest>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include "wizinputbuttonbox.h"

namespace {

// Notes which objects' key presses it sees, and lets them pass.
class KeyRecorder : public QObject
{
public:
    QList<QObject *> watchedObjects;

    // Records the target of each key press but returns false, so the event still reaches its
    // receiver and may travel on to the parent.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            watchedObjects << watched;
        return false;
    }
};

QDialogButtonBox *boxOf(WizInput *row)
{
    // Returns the first button box found below the row, or null if there is none.
    return row->findChild<QDialogButtonBox *>();
}

} // namespace

class TestWizInputButtonbox : public QObject
{
    Q_OBJECT
private slots:
    void placement();
    void saveBlocking();
    void captionsFromExtras();
    void keyFilterSeesBoxAndButtons();
};

void TestWizInputButtonbox::placement()
{
    QWidget page;
    // The row is parented to the page, and the page is shown and exposed so that widths and
    // positions come from a real layout.
    auto *row = new WizInputButtonbox(&page, QStringLiteral("SaveNetwork"), true, WizInput::Enabled);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QCOMPARE(boxOf(row)->width(), 304);
    QCOMPARE(row->saveButton()->objectName(), QStringLiteral("btnSave"));
    QCOMPARE(row->cancelButton()->objectName(), QStringLiteral("btnCancel"));
    QCOMPARE(row->saveButton()->parentWidget(), boxOf(row));
    QCOMPARE(row->saveButton()->width(), 141);
    // Buttons start without text; captions come only from setExtendedTexts.
    QVERIFY(row->saveButton()->text().isEmpty());
    QVERIFY(row->cancelButton()->text().isEmpty());
    QVERIFY2(row->saveButton()->x() < row->cancelButton()->x(), "save stands left of cancel");
    QVERIFY(row->saveButton()->isVisible());
    QVERIFY(row->cancelButton()->isVisible());

    // Holds no value and is never written.
    row->setValue(5);
    row->clear();
    // value stays 0 after both setValue(5) and clear.
    QCOMPARE(row->value(), QVariant(0));
    QVERIFY(row->isReadOnly());
}

// As the category view does it: the row goes to Disabled (which disables the
// box as its editor), then save is blocked, which brings cancel back.
void TestWizInputButtonbox::saveBlocking()
{
    QWidget page;
    WizInputButtonbox row(&page, QStringLiteral("SaveDevice"), true, WizInput::Enabled);
    // Disabled reaches the box because the box is the row's editor.
    row.state = WizInput::Disabled | WizInput::Shown;
    row.refreshState();
    QVERIFY(!boxOf(&row)->isEnabled());

    // Blocking save enables the box again and disables only the save button, so cancel stays
    // usable on a locked row.
    row.setSaveBlocked(true);
    QVERIFY(boxOf(&row)->isEnabled());
    QVERIFY(!row.saveButton()->isEnabled());
    QVERIFY(row.cancelButton()->isEnabled());

    row.setSaveBlocked(false);
    QVERIFY(boxOf(&row)->isEnabled());
    QVERIFY(row.saveButton()->isEnabled());
    QVERIFY(row.cancelButton()->isEnabled());

    // Unblocking alone does not enable a disabled box.
    boxOf(&row)->setEnabled(false);
    row.setSaveBlocked(false);
    QVERIFY(!boxOf(&row)->isEnabled());
    // The save button reads as disabled because Qt reports a child of a disabled parent as
    // disabled.
    QVERIFY(!row.saveButton()->isEnabled());
}

void TestWizInputButtonbox::captionsFromExtras()
{
    QWidget page;
    WizInputButtonbox row(&page, QStringLiteral("SaveDevice"), true, WizInput::Enabled);
    // locDownload becomes the save caption and locReset the cancel caption, and the first text
    // argument becomes the row label.
    row.setExtendedTexts(QStringLiteral("Device"), QStringLiteral("desc"), QStringLiteral("wiz"),
                         QVariantMap{{"locReset", "Reset"}, {"locDownload", "Transfer"}});
    QCOMPARE(row.saveButton()->text(), QStringLiteral("Transfer"));
    QCOMPARE(row.cancelButton()->text(), QStringLiteral("Reset"));
    QCOMPARE(row.findChild<QLabel *>(QStringLiteral("lblInputLabel"))->text(), QStringLiteral("Device"));

    // A map with only locDownload updates save and leaves cancel at its earlier caption. locOther
    // has no effect on either button. Each caption is also set as the button's accessible
    // description.
    row.setExtendedTexts(QString(), QString(), QString(),
                         QVariantMap{{"locDownload", "Übertragen"}, {"locOther", "x"}});
    QCOMPARE(row.saveButton()->text(), QStringLiteral("Übertragen"));
    QCOMPARE(row.saveButton()->accessibleDescription(), QStringLiteral("Übertragen"));
    QCOMPARE(row.cancelButton()->text(), QStringLiteral("Reset"));
    QCOMPARE(row.cancelButton()->accessibleDescription(), QStringLiteral("Reset"));
}

void TestWizInputButtonbox::keyFilterSeesBoxAndButtons()
{
    QWidget page;
    WizInputButtonbox row(&page, QStringLiteral("SaveDevice"), true, WizInput::Enabled);
    KeyRecorder recorder;
    // The filter must reach the box and both buttons, each of which is checked below.
    row.installInputEventFilter(&recorder);

    // An ignored key travels on to the box, so only the first receiver counts.
    const QList<QWidget *> targets{boxOf(&row), row.saveButton(), row.cancelButton()};
    for (QWidget *target : targets) {
        recorder.watchedObjects.clear();
        QTest::keyClick(target, Qt::Key_Return);
        QVERIFY(!recorder.watchedObjects.isEmpty());
        QCOMPARE(recorder.watchedObjects.first(), target);
    }
}

QTEST_MAIN(TestWizInputButtonbox)
#include "tst_wizinputbuttonbox.moc"
