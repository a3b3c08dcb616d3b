/*
 * Checks the MbProgress and MbNotify message panels. It covers their texts and state when new, the
 * progress bar's busy and normal styles, and how retranslate picks up the current language. One
 * LanguageManager, created in initTestCase and deleted in cleanupTestCase, is shared by all tests.
 * The helpers find the panels' child widgets by object name.
 */
#include <QtTest>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "languagemanager.h"
#include "mbnotify.h"
#include "mbprogress.h"

class TestMessagePanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void newPanels();
    void busyThenProgress();
    void retranslate_data();
    void retranslate();

private:
    // Set in initTestCase and deleted in cleanupTestCase, so it lives across every test function.
    LanguageManager *languages = nullptr;
};

namespace {

QProgressBar *bar(MbProgress &panel)
{
    return panel.findChild<QProgressBar *>("wpbMessageProgress");
}

QLabel *label(QWidget &panel, const char *name)
{
    return panel.findChild<QLabel *>(name);
}

} // namespace

void TestMessagePanels::initTestCase()
{
    languages = new LanguageManager(qApp);
    languages->loadTranslations();
}

void TestMessagePanels::cleanupTestCase()
{
    // Clears the language before deleting, so no catalogue set by these tests stays installed in
    // the application.
    languages->setLanguage(QString());
    delete languages;
}

void TestMessagePanels::newPanels()
{
    MbProgress progress(nullptr);
    QVERIFY(label(progress, "lblMbProgressText")->text().isEmpty());
    QCOMPARE(bar(progress)->value(), 0);
    QCOMPARE(bar(progress)->maximum(), 100);
    QVERIFY(bar(progress)->styleSheet().contains("stop: 1 LightSkyBlue"));
    QVERIFY(progress.ackButton()->isEnabled());
    // With no language set yet, button texts are the untranslated source texts.
    QCOMPARE(progress.ackButton()->text(), QString("locBtnMbProgress"));
    // Only the notification offers links (the package download link).
    QVERIFY(!label(progress, "lblMbProgressText")->openExternalLinks());

    MbNotify notify(nullptr);
    QCOMPARE(notify.accessibleName(), QString("MbNotification"));
    QVERIFY(progress.accessibleName().isEmpty());
    QVERIFY(label(notify, "lblMbNotificationText")->openExternalLinks());
    QCOMPARE(notify.acceptButton()->text(), QString("locBtnMbAccept"));
}

void TestMessagePanels::busyThenProgress()
{
    MbProgress panel(nullptr);
    panel.setBusyStyle(true);
    panel.setAckEnabled(false);
    // A range of 0 to 0 puts the QProgressBar into its busy indicator mode.
    panel.setMaximum(0);
    panel.setValue(0);
    QCOMPARE(bar(panel)->minimum(), 0);
    QCOMPARE(bar(panel)->maximum(), 0);
    QVERIFY(bar(panel)->styleSheet().contains("stop: 0.3 CornflowerBlue"));
    QVERIFY(!panel.ackButton()->isEnabled());

    panel.setBusyStyle(false);
    panel.setMaximum(8);
    // 2 of a maximum of 8 is 25%, shown with the bar's default percentage format.
    panel.setValue(2);
    QCOMPARE(bar(panel)->text(), QString("25%"));
    // Once the busy style is off, the style sheet must no longer contain White.
    QVERIFY(!bar(panel)->styleSheet().contains("White"));
}

void TestMessagePanels::retranslate_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("accept");
    QTest::addColumn<QString>("ack");

    QTest::newRow("de_DE") << "de_DE.QM" << "Annehmen" << "Weiter";
    QTest::newRow("en_GB") << "en_GB.QM" << "OK" << "Continue";
    QTest::newRow("no language") << "" << "locBtnMbAccept" << "locBtnMbProgress";
}

// Owners set the message again before every showing, so retranslate
// leaves it empty.
void TestMessagePanels::retranslate()
{
    QFETCH(QString, language);
    QFETCH(QString, accept);
    QFETCH(QString, ack);

    MbNotify notify(nullptr);
    MbProgress progress(nullptr);
    // Starting from German makes every data row a real change of language, including the row that
    // clears it.
    languages->setLanguage("de_DE.QM");
    notify.retranslate();
    progress.retranslate();
    notify.setText("<a href=\"https://example.org/\">download</a>");
    progress.setText("transfer");

    languages->setLanguage(language);
    notify.retranslate();
    progress.retranslate();
    QCOMPARE(notify.acceptButton()->text(), accept);
    // The accessible description must follow the visible text after every switch.
    QCOMPARE(notify.acceptButton()->accessibleDescription(), accept);
    QCOMPARE(progress.ackButton()->text(), ack);
    QCOMPARE(progress.ackButton()->accessibleDescription(), ack);
    QVERIFY(label(notify, "lblMbNotificationText")->text().isEmpty());
    QVERIFY(label(progress, "lblMbProgressText")->text().isEmpty());
}

QTEST_MAIN(TestMessagePanels)
#include "tst_messagepanels.moc"
