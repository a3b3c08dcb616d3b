/*
 * Drives a power-control row built on a pcselector form. Three mode radio buttons each show their
 * own group of percentage boxes, and linked boxes keep the groups in step, so the six 4-relay
 * boxes carry the levels whatever mode is shown. setValues() loads a reversed list of seven
 * numbers into those boxes and the mode, and keeps each raw number in a "reset" property. value()
 * reads the boxes back in forward order and falls back to those properties where a box or the mode
 * shows nothing. revert() and the unknown state use the same properties, and hovering any label or
 * input emits the description taken from the extras map.
 */
#include "wizinputpc.h"

#include <QEvent>
#include <QHBoxLayout>

#include "frameworklog.h"
#include "pcselector.h"
#include "restyle.h"
#include "ui_pcselector.h"

namespace {

constexpr int percentSteps = 11; // "000" to "100" in steps of 10

// Used by setLabelValid() on every line label: black when valid, red when not.
const QString validLabelStyle = QStringLiteral("QWidget { color: #000000;}");
const QString invalidLabelStyle = QStringLiteral("QWidget { color: #ff0000;}");

// Each box follows the other's index; a box emits only on a real change, so
// the pair comes to rest at once.
void link(QComboBox *a, QComboBox *b)
{
    // The reverse connection lets a 3-relay or fixed-limit box drive its 4-relay partner when the
    // user edits it there. In the three-box link below, a change in any box reaches both others
    // directly.
    QObject::connect(a, QOverload<int>::of(&QComboBox::currentIndexChanged), b, &QComboBox::setCurrentIndex);
    QObject::connect(b, QOverload<int>::of(&QComboBox::currentIndexChanged), a, &QComboBox::setCurrentIndex);
}

// A box's level or the mode as last loaded; before the first load the boxes
// show their first step and the mode is the first.
int loadedNumber(const QObject *holder)
{
    bool ok = false;
    // Before the first load the property is invalid, so ok is false and 0 is returned. A stored 15
    // comes back as 15 although no item shows it, and a number above INT_MAX comes back as 0.
    const uint loaded = holder->property("reset").toUInt(&ok);
    return ok && loaded <= uint(INT_MAX) ? int(loaded) : 0;
}

// Called from the toggled slots, so the checked mode's group appears and an unchecked mode's group
// disappears.
void showAll(std::initializer_list<QWidget *> widgets, bool on)
{
    for (QWidget *w : widgets)
        setVisibleLazily(w, on);
}

} // namespace

WizInputPc::WizInputPc(QString key, ushort minRevision)
    : WizInput(nullptr, key, true, new pcselector, Enabled, 1, 1, 1, 0, minRevision)
    , selectorForm(static_cast<pcselector *>(editor))
{
    Ui::pcselector *ui = selectorForm->form();

    // The row takes the height of the groups that its mode shows.
    selectorForm->setMinimumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    selectorForm->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumHeight(QWIDGETSIZE_MAX);
    setMaximumHeight(QWIDGETSIZE_MAX);

    // The row's own label gets zero width because each line of the form carries its own label,
    // filled by setExtendedTexts().
    lblInputLabel->setMinimumSize(0, 0);
    lblInputLabel->setMaximumSize(0, QWIDGETSIZE_MAX);
    horizontalLayout_2->setSpacing(0);

    QStringList percentages;
    // Index i shows i*10 padded to three digits, so index 5 reads "050" and index 10 reads "100";
    // an index is the level divided by 10.
    for (int i = 0; i < percentSteps; ++i)
        percentages.append(QStringLiteral("%1").arg(i * 10, 3, 10, QLatin1Char('0')));
    // Every box gets the same eleven items, so an index copied between linked boxes means the same
    // level.
    for (QComboBox *box : allBoxes())
        box->addItems(percentages);

    // toggled fires both when a button becomes checked and when it loses the check, so each slot
    // can show or hide its group.
    connect(ui->rb1, &QRadioButton::toggled, this, &WizInputPc::slot_buttonClicked1);
    connect(ui->rb2, &QRadioButton::toggled, this, &WizInputPc::slot_buttonClicked2);
    connect(ui->rb3, &QRadioButton::toggled, this, &WizInputPc::slot_buttonClicked3);

    // The 3-relay and fixed-limit boxes mirror the 4-relay ones, so the value
    // list is complete in every mode.
    link(ui->cbConncetionLost1, ui->cbConnectionLost2);
    link(ui->cbConncetionLost1, ui->cbMaxInjection);
    link(ui->cbConnectionLost2, ui->cbMaxInjection);
    link(ui->cbPcDefault1, ui->cbDefault2);
    link(ui->cbPcState21, ui->cbPcState12);
    link(ui->cbPcState31, ui->cbPcState22);
    link(ui->cbPcState41, ui->cbPcState32);

    // Each label and input then reports hover through eventFilter().
    for (QWidget *w : allWidgets())
        w->installEventFilter(this);

    // If the form already has rb1 checked, click() changes nothing and no toggled fires. The slots
    // are therefore called directly, to show the 4-relay group and hide the others either way.
    ui->rb1->click();
    slot_buttonClicked1(true);
    slot_buttonClicked2(false);
    slot_buttonClicked3(false);

    connect(this, &WizInput::inputEnabled, this, &WizInputPc::setMyEnabled);
}

WizInputPc::~WizInputPc() = default;

QList<QComboBox *> WizInputPc::loadedBoxes() const
{
    const Ui::pcselector *ui = selectorForm->form();
    return {ui->cbPcDefault1, ui->cbPcState41, ui->cbPcState31, ui->cbPcState21, ui->cbPcState11,
            ui->cbConncetionLost1};
}

// All twelve boxes. showUnknown() must empty each one itself, because it blocks the signals that
// would reach the partners.
QList<QComboBox *> WizInputPc::allBoxes() const
{
    const Ui::pcselector *ui = selectorForm->form();
    return {ui->cbConncetionLost1, ui->cbPcState11, ui->cbPcState21, ui->cbPcState31, ui->cbPcState41,
            ui->cbPcDefault1, ui->cbConnectionLost2, ui->cbPcState12, ui->cbPcState22, ui->cbPcState32,
            ui->cbDefault2, ui->cbMaxInjection};
}

QList<QRadioButton *> WizInputPc::modeButtons() const
{
    const Ui::pcselector *ui = selectorForm->form();
    return {ui->rb1, ui->rb2, ui->rb3};
}

// The thirty widgets that setExtendedTexts() gives a "desc" property: one label and one input per
// line.
QList<QWidget *> WizInputPc::allWidgets() const
{
    const Ui::pcselector *ui = selectorForm->form();
    return {ui->lblRE4, ui->rb1, ui->lblPcConnectionLost1, ui->cbConncetionLost1, ui->lblPcState11,
            ui->cbPcState11, ui->lblPcState21, ui->cbPcState21, ui->lblPcState31, ui->cbPcState31,
            ui->lblPcState41, ui->cbPcState41, ui->lblPcStateDefault1, ui->cbPcDefault1, ui->lblRE3,
            ui->rb2, ui->lblPcConnectionLost2, ui->cbConnectionLost2, ui->lblPcState12, ui->cbPcState12,
            ui->lblPcState22, ui->cbPcState22, ui->lblPcState32, ui->cbPcState32, ui->lblPcDefault2,
            ui->cbDefault2, ui->lblRE0, ui->rb3, ui->lblMaxInjection, ui->cbMaxInjection};
}

// Single values are ignored, because the row takes its numbers only through setValues().
void WizInputPc::setValue(QVariant)
{
}

void WizInputPc::setValues(QList<QVariant> values)
{
    const int n = values.size();
    // A shorter list sets only its leading positions. With three values, only the mode,
    // cbPcDefault1 and cbPcState41 change, and the other boxes keep their levels and stored
    // numbers.
    if (n == 0 || n > valueCount) {
        qCWarning(lcFramework) << "power-control row" << key() << "ignores a list of" << n << "values";
        return;
    }
    const QList<QComboBox *> boxes = loadedBoxes();
    // Position p goes to loadedBoxes()[p-1], so values[1] lands in cbPcDefault1 and values[6] in
    // cbConncetionLost1. Setting a 4-relay box also moves its linked partners.
    for (int position = n - 1; position >= 1; --position) {
        const uint index = values.at(position).toUInt();
        QComboBox *box = boxes.at(position - 1);
        // An index beyond the last item leaves the box (and its partners) empty.
        box->setCurrentIndex(index < uint(percentSteps) ? int(index) : -1);
        // The raw number is kept even when it is out of range: a loaded 15 leaves the box empty,
        // yet value() and revert() still give 15.
        box->setProperty("reset", index);
    }

    Ui::pcselector *ui = selectorForm->form();
    const uint mode = values.at(0).toUInt();
    // A mode other than 0, 1 or 2 leaves the buttons as they were, but it is still stored as the
    // loaded mode.
    if (mode == 0)
        ui->rb1->setChecked(true);
    else if (mode == 1)
        ui->rb2->setChecked(true);
    else if (mode == 2)
        ui->rb3->setChecked(true);
    ui->rb1->setProperty("reset", mode);
}

QVariant WizInputPc::value() const
{
    const Ui::pcselector *ui = selectorForm->form();
    QList<QVariant> list;
    // Only the six 4-relay boxes are read, since their partners mirror them. Index 7 gives 7,
    // which is 70 percent.
    for (const QComboBox *box : {ui->cbConncetionLost1, ui->cbPcState11, ui->cbPcState21, ui->cbPcState31,
                                 ui->cbPcState41, ui->cbPcDefault1}) {
        int index = box->currentIndex();
        // The device sent a level this tool does not offer, or none is shown
        // while the setting is not known, and the user left it alone: hand
        // back the device's own step, never -1.
        if (index < 0)
            index = loadedNumber(box);
        list.append(index);
    }
    // No mode is shown while the setting is not known: the one loaded.
    const int mode = ui->rb1->isChecked() ? 0
                     : ui->rb2->isChecked() ? 1
                     : ui->rb3->isChecked() ? 2
                                            : loadedNumber(ui->rb1);
    list.append(mode);
    return QVariant(list);
}

QVariant WizInputPc::loadedList() const
{
    // Before any load every entry is 0. That matches the boxes at their first step with rb1
    // checked, so value() equals this list.
    const Ui::pcselector *ui = selectorForm->form();
    QList<QVariant> list;
    for (const QComboBox *box : {ui->cbConncetionLost1, ui->cbPcState11, ui->cbPcState21, ui->cbPcState31,
                                 ui->cbPcState41, ui->cbPcDefault1})
        list.append(loadedNumber(box));
    list.append(loadedNumber(ui->rb1));
    return QVariant(list);
}

void WizInputPc::revert()
{
    // While the value is unknown nothing is brought back: the boxes and the mode stay empty, and
    // value() still reports the loaded numbers.
    if (valueUnknown) {
        showUnknown();
        return;
    }
    const Ui::pcselector *ui = selectorForm->form();
    // The stored numbers go back in setValues() order, mode first and cbConncetionLost1 last. With
    // nothing loaded they are invalid and read as 0, so every box goes to "000" and the mode to
    // rb1.
    setValues({ui->rb1->property("reset"), ui->cbPcDefault1->property("reset"), ui->cbPcState41->property("reset"),
               ui->cbPcState31->property("reset"), ui->cbPcState21->property("reset"),
               ui->cbPcState11->property("reset"), ui->cbConncetionLost1->property("reset")});
}

void WizInputPc::clear()
{
}

void WizInputPc::setValueUnknown(bool unknown)
{
    // What the user chose, or is choosing, stays.
    if (unknown && !editorHasFocus() && value() == loadedList())
        showUnknown();
    WizInput::setValueUnknown(unknown);
}

// value() falls back to what was loaded for a box without a level and for
// no mode, so a save writes what it would have.
void WizInputPc::showUnknown()
{
    // Signals are blocked so that emptying one box neither pushes -1 through link() nor reports a
    // change. That is why every box, partners included, is emptied here.
    for (QComboBox *box : allBoxes()) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(-1);
    }
    // Unchecked one by one, each hides its levels.
    for (QRadioButton *mode : modeButtons()) {
        if (!mode->isChecked())
            continue;
        // An auto-exclusive radio button refuses to be unchecked while it is the checked one, so
        // exclusivity is lifted around setChecked(false).
        mode->setAutoExclusive(false);
        mode->setChecked(false);
        mode->setAutoExclusive(true);
    }
}

void WizInputPc::setExtendedTexts(QString, QString, QString, QVariant extras)
{
    const QVariantMap map = extras.toMap();
    // A missing key gives an empty text. Sub-lines get a leading tab so they sit under their
    // mode's line.
    const auto text = [&map](const char *key) { return map.value(QLatin1String(key)).toString(); };
    const auto indented = [&text](const char *key) { return QLatin1Char('\t') + text(key); };
    Ui::pcselector *ui = selectorForm->form();

    // One form line: its label, the input beside it, the label's text and the extras key of the
    // description that both share.
    struct Line {
        QLabel *label;
        QWidget *input;
        QString text;
        const char *descKey;
    };
    const Line lines[] = {
        {ui->lblRE4, ui->rb1, text("locPcOption1Text"), "locPcOption1Description"},
        {ui->lblPcConnectionLost1, ui->cbConncetionLost1, indented("locPcConnectionLostText"),
         "locPcConnectionLostDescription"},
        {ui->lblPcState11, ui->cbPcState11, indented("locPcState1Text"), "locPcState1Description"},
        {ui->lblPcState21, ui->cbPcState21, indented("locPcState2Text"), "locPcState2Description"},
        {ui->lblPcState31, ui->cbPcState31, indented("locPcState3Text"), "locPcState3Description"},
        {ui->lblPcState41, ui->cbPcState41, indented("locPcState4Text"), "locPcState4Description"},
        {ui->lblPcStateDefault1, ui->cbPcDefault1, indented("locPcDefaultText"), "locPcDefaultDescription"},
        {ui->lblRE3, ui->rb2, text("locPcOption2Text"), "locPcOption2Description"},
        {ui->lblPcConnectionLost2, ui->cbConnectionLost2, indented("locPcConnectionLostText"),
         "locPcConnectionLostDescription"},
        // The 3-relay boxes carry reduction levels 1 to 3, as their partners.
        {ui->lblPcState12, ui->cbPcState12, indented("locPcState2Text"), "locPcState2Description"},
        {ui->lblPcState22, ui->cbPcState22, indented("locPcState3Text"), "locPcState3Description"},
        {ui->lblPcState32, ui->cbPcState32, indented("locPcState4Text"), "locPcState4Description"},
        {ui->lblPcDefault2, ui->cbDefault2, indented("locPcDefaultText"), "locPcDefaultDescription"},
        {ui->lblRE0, ui->rb3, text("locPcOption3Text"), "locPcOption3Description"},
        {ui->lblMaxInjection, ui->cbMaxInjection, indented("locPcMaxInjectionText"),
         "locPcMaxInjectionDescription"},
    };
    for (const Line &line : lines)
        line.label->setText(line.text);
    for (const Line &line : lines) {
        const QString desc = text(line.descKey);
        // Label and input carry the same description, so hovering either one emits it.
        line.label->setProperty("desc", desc);
        line.input->setProperty("desc", desc);
    }
}

void WizInputPc::setLabelValid(bool valid)
{
    const Ui::pcselector *ui = selectorForm->form();
    const QString &style = valid ? validLabelStyle : invalidLabelStyle;
    // All fifteen labels change colour together; the inputs keep their style.
    for (QLabel *label : {ui->lblRE4, ui->lblPcConnectionLost1, ui->lblPcState11, ui->lblPcState21,
                          ui->lblPcState31, ui->lblPcState41, ui->lblPcStateDefault1, ui->lblRE3,
                          ui->lblPcConnectionLost2, ui->lblPcState12, ui->lblPcState22, ui->lblPcState32,
                          ui->lblPcDefault2, ui->lblRE0, ui->lblMaxInjection})
        label->setStyleSheet(style);
}

bool WizInputPc::eventFilter(QObject *watched, QEvent *event)
{
    // Before setExtendedTexts() has run, the property is invalid and an empty description is
    // emitted.
    if (event->type() == QEvent::Enter)
        emit sendDescription(watched->property("desc").toString());
    // Returning false lets every event reach the widget as usual.
    return false;
}

// Each slot takes its button's toggled state, so unchecking a mode, as showUnknown() does, hides
// that mode's group.
void WizInputPc::slot_buttonClicked1(bool on)
{
    const Ui::pcselector *ui = selectorForm->form();
    showAll({ui->lblPcConnectionLost1, ui->cbConncetionLost1, ui->lblPcState11, ui->cbPcState11, ui->lblPcState21,
             ui->cbPcState21, ui->lblPcState31, ui->cbPcState31, ui->lblPcState41, ui->cbPcState41,
             ui->lblPcStateDefault1, ui->cbPcDefault1},
            on);
}

void WizInputPc::slot_buttonClicked2(bool on)
{
    const Ui::pcselector *ui = selectorForm->form();
    showAll({ui->lblPcConnectionLost2, ui->cbConnectionLost2, ui->lblPcState12, ui->cbPcState12, ui->lblPcState22,
             ui->cbPcState22, ui->lblPcState32, ui->cbPcState32, ui->lblPcDefault2, ui->cbDefault2},
            on);
}

void WizInputPc::slot_buttonClicked3(bool on)
{
    const Ui::pcselector *ui = selectorForm->form();
    showAll({ui->lblMaxInjection, ui->cbMaxInjection}, on);
}

void WizInputPc::setMyEnabled(bool enabled)
{
    const Ui::pcselector *ui = selectorForm->form();
    // The form itself stays enabled, so its labels keep their state; only the twelve boxes and the
    // three mode buttons follow the requested state.
    selectorForm->setEnabled(true);
    // cbConncetionLost1 stands for all the inputs. isEnabledTo(selectorForm) ignores the form's
    // own state, and when it already matches, nothing is changed.
    if (ui->cbConncetionLost1->isEnabledTo(selectorForm) == enabled)
        return;
    for (QComboBox *box : allBoxes())
        box->setEnabled(enabled);
    for (QRadioButton *rb : {ui->rb1, ui->rb2, ui->rb3})
        rb->setEnabled(enabled);
}
