#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "categoryview.h"
#include "installedfont.h"
#include "kivprogressbar.h"
#include "roweditor.h"
#include "textcontrast.h"
#include "triplelabel.h"
#include "wizinputprogressbar.h"
#include "wizinputreadonly.h"
#include "wizinputstring.h"
#include "wizinputtriplereadonly.h"

// Values a user can only read are read all the same: whatever draws them
// (palette, style, style sheets of the view and the page), their text must
// stand out from what lies under it by WCAG's 4.5:1. Measured on the pixels
// a shown page draws, never on the colours asked for.

namespace {

enum Kind {
    ReadOnly,
    TripleFramed,
    TripleHeading,
    Progress,
    DisabledEditable,
};

enum Setting {
    LivePage,
    DisabledPage, // the device page while no device is there
    Wizard,
};

// One row on a page of a shown view, and how to take its text away: the
// picture with the text against the same picture without it gives the
// text's pixels and, at each, what lies under it.
struct Fixture
{
    std::unique_ptr<CategoryView> view;
    QWidget *area = nullptr; // where the text is drawn
    std::function<void(bool)> showText; // true: the value's text, false: none
};

Fixture build(Kind kind, const QString &text, int value)
{
    Fixture f;
    f.view = std::make_unique<CategoryView>(nullptr, QStringLiteral("view"), true);
    const QString page = QStringLiteral("Home");
    auto add = [&f, &page](WizInput *row) { f.view->addInput(page, row, QString(), 0, WizInput::Equal, 0); };
    switch (kind) {
    case ReadOnly: {
        // Live values, as the plug-in builds them.
        auto *row = new WizInputReadOnly(nullptr, QStringLiteral("TotalEnergy"), 0);
        add(row);
        f.area = rowEditor<QLabel>(*row);
        f.showText = [row, text](bool on) { row->setValue(on ? text : QString()); };
        break;
    }
    case TripleFramed:
    case TripleHeading: {
        const int mode = kind == TripleFramed ? TripleLabel::FramedLabels : TripleLabel::PlainLabels;
        auto *row = new WizInputTripleReadOnly(nullptr, QStringLiteral("InverterStatus"), mode, 0);
        add(row);
        f.area = row->findChild<QLabel *>(QStringLiteral("lblFirstValue"));
        f.showText = [row, text](bool on) { row->setValues({on ? text : QString(), text, text}); };
        break;
    }
    case Progress: {
        auto *row = new WizInputProgressbar(nullptr, QStringLiteral("PowerControlLevel"), 0, 100, 0, 0);
        add(row);
        row->setExtendedTexts(QStringLiteral("Level"), QString(), QString(),
                              QVariantMap{{"locBarFormat", "%p %"}, {"locBarDeactivation", text}});
        row->setValue(value);
        auto *bar = rowEditor<KivProgressbar>(*row);
        f.area = bar;
        f.showText = [bar](bool on) { bar->setTextVisible(on); };
        break;
    }
    case DisabledEditable: {
        auto *row = new WizInputString(nullptr, QStringLiteral("LanIPAddr"), true, WizInput::Disabled,
                                       QString(), QString(), 1);
        add(row);
        auto *edit = rowEditor<QLineEdit>(*row);
        f.area = edit;
        f.showText = [edit, text](bool on) { edit->setText(on ? text : QString()); };
        break;
    }
    }
    return f;
}

} // namespace

class TestReadableValues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void valuesStandOut_data();
    void valuesStandOut();

private:
    QFont platformFont;
};

void TestReadableValues::initTestCase()
{
    // The desktop's 9 pt; any family draws the colour under test.
    platformFont = QApplication::font();
    QApplication::setFont(QFont(installedFontFamily(), 9));
}

void TestReadableValues::cleanupTestCase()
{
    QApplication::setFont(platformFont);
}

void TestReadableValues::valuesStandOut_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("mustStandOut");

    const struct
    {
        const char *name;
        Setting setting;
    } settings[] = {{"live page", LivePage}, {"disabled page", DisabledPage}, {"wizard", Wizard}};
    for (const auto &s : settings) {
        auto row = [&s](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(what), QLatin1String(s.name))));
        };
        row("read-only row") << int(ReadOnly) << int(s.setting) << "48213 kWh" << 0 << true;
        row("triple row, framed") << int(TripleFramed) << int(s.setting) << "Einspeisung" << 0 << true;
        row("triple row, heading") << int(TripleHeading) << int(s.setting) << "Onduleur 1" << 0 << true;
        // The percentage over the filled part, half and half, and the empty bar.
        row("progress row, full") << int(Progress) << int(s.setting) << "Off" << 100 << true;
        row("progress row, half") << int(Progress) << int(s.setting) << "Off" << 50 << true;
        row("progress row, empty") << int(Progress) << int(s.setting) << "Off" << 0 << true;
        row("progress row, deactivated") << int(Progress) << int(s.setting) << "Disattivato" << 255 << true;
        // A disabled field the user could otherwise edit may stay grey; it
        // must stay disabled.
        row("disabled editable row") << int(DisabledEditable) << int(s.setting) << "192.168.0.1" << 0 << false;
    }
    // The states of the read-only rows, as the five languages word them.
    for (const char *state : {"Connected", "Verbunden", "Connecté", "Collegato", "Conectado"})
        QTest::newRow(qPrintable(QStringLiteral("read-only row, \"%1\"").arg(QString::fromUtf8(state))))
            << int(ReadOnly) << int(LivePage) << QString::fromUtf8(state) << 0 << true;
}

void TestReadableValues::valuesStandOut()
{
    QFETCH(int, kind);
    QFETCH(int, setting);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, mustStandOut);

    Fixture f = build(Kind(kind), text, value);
    if (setting == Wizard) {
        // A step of its own, so the wizard has somewhere to stand.
        f.view->addInput(QStringLiteral("Home"),
                         new WizInputString(nullptr, QStringLiteral("Step"), true, WizInput::Enabled, QString(),
                                            QString(), 1),
                         QString(), 0, WizInput::Equal, 0);
    }
    useInstalledFamily(f.view.get());
    f.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    f.view->setActive(true, true);
    if (setting == DisabledPage)
        f.view->setEnabled(false);
    if (setting == Wizard) {
        f.view->onWizardShow();
        QVERIFY(f.view->isWizardActive());
    }
    int textPixels = 0;
    const double ratio = strongestTextContrast(f.view.get(), f.area, f.showText, &textPixels);
    QVERIFY2(textPixels > 0, "the text draws nothing");
    if (mustStandOut)
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2)));

    // Readable, and still nothing a user could edit or even select.
    if (kind == ReadOnly || kind == Progress || kind == DisabledEditable)
        QVERIFY(!f.area->isEnabled());
    if (auto *label = qobject_cast<QLabel *>(f.area)) {
        QCOMPARE(label->textInteractionFlags() & ~Qt::LinksAccessibleByMouse, Qt::NoTextInteraction);
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    }
}

QTEST_MAIN(TestReadableValues)
#include "tst_readablevalues.moc"
