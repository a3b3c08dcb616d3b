/*
 * Edits the on-site consumption settings through an embedded PcConsumption form: a switch check
 * box, fields for system power and pulse constant, and a meter-kind combo box. setValues loads a
 * four-element list and keeps each element as a "reset" property on its widget, which revert and
 * loadedList read back, while value() builds the current list from the widgets. When the setting
 * is not known, showUnknown blanks all four parts and keeps what they held in m_hiddenValue; each
 * part answers from that list until userSet clears its bit. The number checks decide whether the
 * row is acceptable, and they send the edited text to the slaves when both fields pass.
 */
#include "wizinputconsumption.h"

#include <QEvent>
#include <QHBoxLayout>

#include "frameworklog.h"
#include "pcconsumption.h"
#include "restyle.h"
#include "ui_pcconsumption.h"

namespace {

// Label colours for setLabelValid: black when the row is valid, red when it is not.
const QString validLabelStyle = QStringLiteral("QWidget { color: #000000;}");
const QString invalidLabelStyle = QStringLiteral("QWidget { color: #ff0000;}");

// Parses decimal text; empty or non-numeric text such as "12a" gives 0, which inRange turns down.
uint fieldNumber(const QLineEdit *field)
{
    bool ok = false;
    const uint number = field->text().toUInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

WizInputConsumption::WizInputConsumption(QString key, ushort minRevision)
    : WizInput(nullptr, key, true, new PcConsumption, Enabled, 1, 1, 1, 0, minRevision)
    , consumptionForm(static_cast<PcConsumption *>(editor))
{
    Ui::PcConsumption *ui = consumptionForm->form();
    setCheckLabelHidden(true);

    consumptionForm->setMinimumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    consumptionForm->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumHeight(QWIDGETSIZE_MAX);
    setMaximumHeight(QWIDGETSIZE_MAX);

    // The row's own label gets no width, leaving the form's labels to carry the texts.
    lblInputLabel->setMinimumSize(0, 0);
    lblInputLabel->setMaximumSize(0, QWIDGETSIZE_MAX);
    horizontalLayout_2->setSpacing(0);

    // Before the checks of what was typed: they judge the user's text.
    connect(ui->lineEdit, &QLineEdit::textEdited, this, [this] { userSet(PerformancePart); });
    connect(ui->lineEdit_2, &QLineEdit::textEdited, this, [this] { userSet(PulsePart); });
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::activated), this, [this] { userSet(MeterPart); });
    connect(ui->checkBox, &QCheckBox::clicked, this, [this, ui] {
        // Read before userSet clears the bit; it tells whether this click came on the mark.
        const bool marked = m_unknownParts & SwitchPart;
        userSet(SwitchPart);
        // A click on the mark ticks the box without toggling it (a marked
        // box counts as checked).
        if (marked) {
            // Leaving tristate mode ends the mark; toggled stayed silent, so the field update and
            // the checks are run by hand.
            ui->checkBox->setTristate(false);
            slot_stateChanged(ui->checkBox->isChecked());
        }
    });
    connect(ui->checkBox, &QCheckBox::toggled, this, &WizInputConsumption::slot_stateChanged);
    ui->checkBox->setChecked(true);

    // Hovering over each watched widget sends its "desc" property through eventFilter.
    for (QWidget *w : {static_cast<QWidget *>(ui->lblS0CounterConfig), static_cast<QWidget *>(ui->lblS0PulseConstant),
                       static_cast<QWidget *>(ui->lblSystemPerformance), static_cast<QWidget *>(ui->lblUseConsumption),
                       static_cast<QWidget *>(ui->checkBox), static_cast<QWidget *>(ui->comboBox),
                       static_cast<QWidget *>(ui->lineEdit), static_cast<QWidget *>(ui->lineEdit_2)})
        w->installEventFilter(this);

    // Connected after the userSet handlers, so Qt runs those first and the checks see the part's
    // unknown bit already cleared.
    connect(ui->lineEdit, &QLineEdit::textEdited, this, &WizInputConsumption::onTextChanged);
    connect(ui->lineEdit_2, &QLineEdit::textEdited, this, &WizInputConsumption::onTextChanged2);
    connect(this, &WizInput::inputEnabled, this, &WizInputConsumption::setMyEnabled);
}

WizInputConsumption::~WizInputConsumption() = default;

void WizInputConsumption::setValue(QVariant)
{
}

void WizInputConsumption::setValues(QList<QVariant> values)
{
    // A list of any other length is logged and leaves the row unchanged.
    if (values.size() != 4) {
        qCWarning(lcFramework) << "own-consumption row" << key() << "ignores a list of" << values.size()
                               << "values";
        return;
    }
    Ui::PcConsumption *ui = consumptionForm->form();
    // A load brings a known value: the user flag, the unknown parts and the hidden list start
    // over, and the switch leaves tristate mode.
    m_changedByUser = false;
    m_unknownParts = 0;
    m_hiddenValue.clear();
    ui->checkBox->setTristate(false);
    // The list arrives as meter, pulse constant, power, switch. The switch is set last, so any
    // toggled it fires checks the numbers just loaded.
    ui->comboBox->setCurrentIndex(int(values.at(0).toUInt()));
    ui->lineEdit_2->setText(QString::number(values.at(1).toUInt()));
    ui->lineEdit->setText(QString::number(values.at(2).toUInt()));
    ui->checkBox->setChecked(values.at(3).toUInt() != 0);

    // Kept as they came, so that revert can hand them back in this same order and loadedList can
    // read them.
    ui->comboBox->setProperty("reset", values.at(0));
    ui->lineEdit_2->setProperty("reset", values.at(1));
    ui->lineEdit->setProperty("reset", values.at(2));
    ui->checkBox->setProperty("reset", values.at(3));

    // Loaded numbers are judged like typed ones: a loaded 0 must not be
    // saved back, and an earlier bad edit must not block good values.
    recheckFields();
    showFields(ui->checkBox->isChecked());
}

QVariant WizInputConsumption::value() const
{
    const Ui::PcConsumption *ui = consumptionForm->form();
    int meter = ui->comboBox->currentIndex();
    // A meter kind that this tool does not offer: hand back what was loaded.
    if (meter < 0)
        meter = loadedMeter();
    // The order is switch, power, pulse, meter, so element n matches the Part bit 1 << n.
    QList<QVariant> list{ui->checkBox->isChecked(), fieldNumber(ui->lineEdit), fieldNumber(ui->lineEdit_2), meter};
    for (int part = 0; part < list.size(); ++part) {
        // For example, with m_unknownParts at 0x6 only power and pulse come from m_hiddenValue;
        // showUnknown fills that list before it sets any bit.
        if (m_unknownParts & (1 << part))
            list[part] = m_hiddenValue.at(part);
    }
    return QVariant(list);
}

QList<QVariant> WizInputConsumption::loadedList() const
{
    const Ui::PcConsumption *ui = consumptionForm->form();
    return {ui->checkBox->property("reset").toUInt() != 0, ui->lineEdit->property("reset").toUInt(),
            ui->lineEdit_2->property("reset").toUInt(), loadedMeter()};
}

int WizInputConsumption::loadedMeter() const
{
    bool ok = false;
    const uint loaded = consumptionForm->form()->comboBox->property("reset").toUInt(&ok);
    // A missing or non-numeric stored meter, or one above INT_MAX, counts as 0.
    return ok && loaded <= uint(INT_MAX) ? int(loaded) : 0;
}

void WizInputConsumption::revert()
{
    if (valueUnknown) {
        // The fields may hold the user's changes by now; those are what
        // Reset throws away.
        m_hiddenValue = loadedList();
        // m_hiddenValue is no longer empty, so showUnknown keeps this loaded list.
        showUnknown();
        // The mark hides whether the switch is on; the fields follow the
        // loaded one, as they do when the mark comes on an untouched row.
        showFields(m_hiddenValue.at(0).toBool());
        // With the flag cleared, a later setValueUnknown may put the mark back; recheckFields then
        // judges the hidden numbers.
        m_changedByUser = false;
        recheckFields();
        return;
    }
    const Ui::PcConsumption *ui = consumptionForm->form();
    setValues({ui->comboBox->property("reset"), ui->lineEdit_2->property("reset"),
               ui->lineEdit->property("reset"), ui->checkBox->property("reset")});
}

void WizInputConsumption::clear()
{
}

void WizInputConsumption::setValueUnknown(bool unknown)
{
    // What the user set, or is setting, stays.
    if (unknown && !editorHasFocus() && !m_changedByUser)
        showUnknown();
    // For example, once the user has typed in the power field, m_changedByUser stays true until
    // the next load or revert, and nothing is blanked.
    WizInput::setValueUnknown(unknown);
}

// The fields keep the places they had; value() and the range checks take
// what each part held until the user sets it, so a save writes what it would
// have.
void WizInputConsumption::showUnknown()
{
    Ui::PcConsumption *ui = consumptionForm->form();
    // Filled only when empty, so a list set by revert is kept.
    if (m_hiddenValue.isEmpty())
        m_hiddenValue = value().toList();
    m_unknownParts = SwitchPart | PerformancePart | PulsePart | MeterPart;
    {
        // Blocked so that the partial state runs no slot_stateChanged, which would show or hide
        // the fields and check them again.
        const QSignalBlocker blocker(ui->checkBox);
        ui->checkBox->setCheckState(Qt::PartiallyChecked);
    }
    // setText does not emit textEdited, so blanking the fields marks no part as set by the user.
    ui->lineEdit->setText(QString());
    ui->lineEdit_2->setText(QString());
    // Left unselected with its signals blocked; value() gives the hidden meter while MeterPart is
    // set.
    const QSignalBlocker blocker(ui->comboBox);
    ui->comboBox->setCurrentIndex(-1);
}

void WizInputConsumption::userSet(Part part)
{
    m_changedByUser = true;
    // Only this part's bit goes; the other parts keep answering from m_hiddenValue.
    m_unknownParts &= ~part;
}

uint WizInputConsumption::numberOf(const QLineEdit *field) const
{
    const Ui::PcConsumption *ui = consumptionForm->form();
    // Index 1 is the power and index 2 the pulse constant, in value()'s order.
    if (field == ui->lineEdit && (m_unknownParts & PerformancePart))
        return m_hiddenValue.at(1).toUInt();
    if (field == ui->lineEdit_2 && (m_unknownParts & PulsePart))
        return m_hiddenValue.at(2).toUInt();
    return fieldNumber(field);
}

bool WizInputConsumption::inRange(const QLineEdit *field, uint limit) const
{
    const uint number = numberOf(field);
    // 0 is out of range: with the 25000 limit, 0 and 25001 fail and 25000 passes.
    return number != 0 && number <= limit;
}

void WizInputConsumption::setExtendedTexts(QString, QString, QString, QVariant extras)
{
    const QVariantMap map = extras.toMap();
    const auto text = [&map](const char *key) { return map.value(QLatin1String(key)).toString(); };
    Ui::PcConsumption *ui = consumptionForm->form();

    ui->lblS0CounterConfig->setText(text("locS0CounterConfig"));
    ui->lblS0PulseConstant->setText(text("locS0PulseConstant"));
    ui->lblSystemPerformance->setText(text("locSystemPerformance"));
    ui->lblUseConsumption->setText(text("locUseConsumption"));

    // Renaming the options in place keeps the loaded meter kind selected
    // across a language change.
    if (ui->comboBox->count() == 2) {
        ui->comboBox->setItemText(0, text("locCounterConfigOpt1"));
        ui->comboBox->setItemText(1, text("locCounterConfigOpt2"));
    } else {
        ui->comboBox->clear();
        ui->comboBox->addItem(text("locCounterConfigOpt1"));
        ui->comboBox->addItem(text("locCounterConfigOpt2"));
        const QVariant loaded = ui->comboBox->property("reset");
        // Filling an empty box selects its first item: no meter kind the
        // device reported.
        if (m_unknownParts & MeterPart)
            ui->comboBox->setCurrentIndex(-1);
        else if (loaded.isValid())
            ui->comboBox->setCurrentIndex(int(loaded.toUInt()));
    }

    ui->checkBox->setProperty("desc", text("locUseConsumptionDescription"));
    ui->comboBox->setProperty("desc", text("locS0CounterConfigDescription"));
    ui->lineEdit->setProperty("desc", text("locSystemPerformanceDescription"));
    ui->lineEdit_2->setProperty("desc", text("locS0PulseConstantDescription"));
    ui->lblS0CounterConfig->setProperty("desc", text("locS0CounterConfigDescription"));
    ui->lblS0PulseConstant->setProperty("desc", text("locS0PulseConstantDescription"));
    ui->lblSystemPerformance->setProperty("desc", text("locSystemPerformanceDescription"));
    ui->lblUseConsumption->setProperty("desc", text("locUseConsumptionDescription"));

    showFields(ui->checkBox->isChecked());
}

void WizInputConsumption::setLabelValid(bool valid)
{
    Ui::PcConsumption *ui = consumptionForm->form();
    const QString &style = valid ? validLabelStyle : invalidLabelStyle;
    for (QLabel *label : {ui->lblS0CounterConfig, ui->lblS0PulseConstant, ui->lblSystemPerformance,
                          ui->lblUseConsumption})
        label->setStyleSheet(style);
}

void WizInputConsumption::slot_stateChanged(bool on)
{
    showFields(on);
    if (!firstToggleDone) {
        firstToggleDone = true;
        return;
    }
    // Switching on runs both number checks again on the current text; switching off makes the row
    // acceptable whatever the numbers hold.
    if (on) {
        onTextChanged(QString());
        onTextChanged2(QString());
    } else {
        setAcceptable(true);
    }
}

bool WizInputConsumption::eventFilter(QObject *watched, QEvent *event)
{
    // Returning false lets each widget still handle the event.
    if (event->type() == QEvent::Enter)
        emit sendDescription(watched->property("desc").toString());
    return false;
}

void WizInputConsumption::setMyEnabled(bool enabled)
{
    Ui::PcConsumption *ui = consumptionForm->form();
    // The form itself is always enabled and only its four inputs follow the row; the combo box
    // stands for all four, so when it already matches, nothing changes.
    consumptionForm->setEnabled(true);
    if (ui->comboBox->isEnabledTo(consumptionForm) == enabled)
        return;
    for (QWidget *w : {static_cast<QWidget *>(ui->comboBox), static_cast<QWidget *>(ui->checkBox),
                       static_cast<QWidget *>(ui->lineEdit), static_cast<QWidget *>(ui->lineEdit_2)})
        w->setEnabled(enabled);
}

void WizInputConsumption::onTextChanged(QString)
{
    Ui::PcConsumption *ui = consumptionForm->form();
    // pulseValid is the pulse field's last result, and the row is acceptable only if both pass, so
    // a bad pulse constant keeps it blocked even when the power is good.
    performanceValid = checkNumberField(ui->lineEdit, maxSystemPerformance, pulseValid);
    showFieldState(ui->label_3, performanceValid);
}

void WizInputConsumption::onTextChanged2(QString)
{
    Ui::PcConsumption *ui = consumptionForm->form();
    pulseValid = checkNumberField(ui->lineEdit_2, maxPulseConstant, performanceValid);
    showFieldState(ui->label_2, pulseValid);
}

bool WizInputConsumption::checkNumberField(QLineEdit *field, uint limit, bool otherValid)
{
    const bool valid = inRange(field, limit);
    if (valid && otherValid) {
        setAcceptable(true);
        // Sends the text of the field just checked, and only when both numbers pass.
        emit SendMasterState(field->text(), this);
    } else {
        setAcceptable(false);
    }
    return valid;
}

void WizInputConsumption::showFieldState(QLabel *icon, bool inRange)
{
    icon->setPixmap(inRange ? emptyPixmap : stopPixmap);
}

void WizInputConsumption::recheckFields()
{
    Ui::PcConsumption *ui = consumptionForm->form();
    // Judge the system power first so that the pulse test sees both fields
    // as they are now.
    performanceValid = inRange(ui->lineEdit, maxSystemPerformance);
    showFieldState(ui->label_3, performanceValid);
    // While the switch is marked, its loaded state decides.
    const bool on = (m_unknownParts & SwitchPart) ? m_hiddenValue.at(0).toBool() : ui->checkBox->isChecked();
    if (on) {
        // onTextChanged2 checks the pulse against the performanceValid just set, and that decides
        // whether the row is acceptable.
        onTextChanged2(QString());
    } else {
        // Switched off: the icons still show each number's state, but the row is acceptable.
        pulseValid = inRange(ui->lineEdit_2, maxPulseConstant);
        showFieldState(ui->label_2, pulseValid);
        setAcceptable(true);
    }
}

void WizInputConsumption::showFields(bool on)
{
    Ui::PcConsumption *ui = consumptionForm->form();
    for (QWidget *w : {static_cast<QWidget *>(ui->lblS0CounterConfig), static_cast<QWidget *>(ui->comboBox),
                       static_cast<QWidget *>(ui->lblSystemPerformance), static_cast<QWidget *>(ui->lineEdit),
                       static_cast<QWidget *>(ui->label_2), static_cast<QWidget *>(ui->label_3)})
        setVisibleLazily(w, on);
    // The pulse constant also follows the meter kind (the form's own rule).
    const bool pulsed = on && ui->comboBox->currentIndex() != 2;
    // An unselected combo box (index -1) counts as pulsed, so a marked row keeps the pulse field
    // shown.
    setVisibleLazily(ui->lblS0PulseConstant, pulsed);
    setVisibleLazily(ui->lineEdit_2, pulsed);
}
