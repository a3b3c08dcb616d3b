#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "category.h"
#include "categoryview.h"
#include "hostfixture.h"
#include "installedfont.h"

// Every caption of the host's window and about page fits its place in each
// language, measured with the font that tools/install-deps.sh installs. With
// TOOLHOST_SCREENSHOT_DIR set, the main page and every about category are
// saved there as <language>-host-<page>.png (tools/screenshots.sh).
class TestHostCaptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void captionsFitTheirPlaces_data();
    void captionsFitTheirPlaces();

private:
    // The language setting goes to a folder of this test's own, so that
    // tests running beside it keep theirs.
    QTemporaryDir settingsDir;
};

namespace {

// Buttons and one-line labels shown under root whose text needs more room
// than they have.
QStringList cutCaptions(QWidget *root)
{
    QStringList cut;
    auto check = [&cut](QWidget *widget, const QString &text) {
        if (!text.trimmed().isEmpty() && widget->sizeHint().width() > widget->width())
            cut << QStringLiteral("\"%1\" (%2 > %3)").arg(text).arg(widget->sizeHint().width()).arg(widget->width());
    };
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (button->isVisible())
            check(button, button->text());
    }
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->wordWrap() && label->textFormat() != Qt::RichText)
            check(label, label->text());
    }
    return cut;
}

} // namespace

void TestHostCaptions::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QVERIFY2(QFontDatabase().families().contains(installedFontFamily()),
             "the font of tools/install-deps.sh (fonts-dejavu-core) is missing");
}

void TestHostCaptions::captionsFitTheirPlaces_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de_DE", "en_GB", "fr_FR", "es_ES", "it_IT"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestHostCaptions::captionsFitTheirPlaces()
{
    QFETCH(QString, language);
    const QFont platformFont = QApplication::font();
    QApplication::setFont(QFont(installedFontFamily(), 9));
    auto restore = qScopeGuard([platformFont] { QApplication::setFont(platformFont); });

    HostFixture host({QStringLiteral("alpha")});
    auto *languages = host.child<QComboBox>("cbLanguage");
    const int index = languages->findData(language + QStringLiteral(".QM"));
    QVERIFY(index >= 0);
    languages->setCurrentIndex(index);
    HostFixture::deliverLanguageChange();
    useInstalledFamily(host.window.get());
    host.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
    QCoreApplication::processEvents();

    const QString screenshots = qEnvironmentVariable("TOOLHOST_SCREENSHOT_DIR");
    auto save = [&](const QString &page) {
        if (!screenshots.isEmpty())
            QVERIFY(host.window->grab().save(
                QDir(screenshots).filePath(QStringLiteral("%1-host-%2.png").arg(language, page))));
    };

    QStringList cut = cutCaptions(host.window.get());
    save(QStringLiteral("main"));

    // The wizard button, which a page with wizard steps brings into the
    // title strip.
    auto *wizard = host.child<QPushButton>("btnNavWizard");
    wizard->show();
    QCoreApplication::processEvents();
    cut << cutCaptions(host.child("wTitle"));
    wizard->hide();

    host.child<QPushButton>("btnNavAbout")->click();
    auto *about = host.child<CategoryView>("pageAbout");
    QVERIFY(about);
    QVERIFY(about->isVisible());
    for (Category *category = about->firstCategory; category; category = category->nextItem) {
        about->doSelect(category->name);
        QCoreApplication::processEvents();
        cut << cutCaptions(host.window.get());
        save(QStringLiteral("about-") + category->name);
    }
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestHostCaptions)
#include "tst_hostcaptions.moc"
