/*
 * A combo-box row whose value is the index of the selected item. setValue keeps the requested
 * index in selectedIndex and shows it once the box has that many items. m_lastValidIndex follows
 * every non-negative selection, so value() still answers while no item is shown, which is the case
 * when the setting is not known and the user has made no choice.
 */
#include "wizinputdropdown.h"

#include <QComboBox>

WizInputDropDown::WizInputDropDown(QWidget *parent, QString key, bool wizardStep, uchar initialState,
                                   int isStatic, ushort minRevision)
    : WizInput(parent, key, wizardStep, new QComboBox, initialState, isStatic, 1, 1, 0, minRevision)
    , comboBox(static_cast<QComboBox *>(editor))
{
    connect(comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index >= 0)
            m_lastValidIndex = index;
    });
    // activated fires only for choices the user makes, not for setCurrentIndex.
    connect(comboBox, qOverload<int>(&QComboBox::activated), this, [this] { m_chosenByUser = true; });
}

void WizInputDropDown::setValue(QVariant value)
{
    m_chosenByUser = false;
    // Stored in eight bits: a value of 300 becomes 44.
    selectedIndex = quint8(value.toUInt());
    // When the index is not an item yet, the last valid one is shown; selectedIndex stays for
    // setExtendedTexts to apply once the items arrive.
    applySelection(m_lastValidIndex);
    loadedValue = value;
}

void WizInputDropDown::setValues(QList<QVariant>)
{
}

QVariant WizInputDropDown::value() const
{
    const int index = comboBox->currentIndex();
    return index >= 0 ? index : m_lastValidIndex;
}

void WizInputDropDown::revert()
{
    setValue(loadedValue);
    // Back to no item, with the selection loaded as the value.
    if (valueUnknown)
        comboBox->setCurrentIndex(-1);
}

void WizInputDropDown::clear()
{
}

// value() gives the last valid selection while none is shown, so a save
// writes what it would have.
void WizInputDropDown::setValueUnknown(bool unknown)
{
    if (unknown && !editorHasFocus() && !m_chosenByUser)
        comboBox->setCurrentIndex(-1);
    WizInput::setValueUnknown(unknown);
}

void WizInputDropDown::setExtendedTexts(QString text, QString description, QString wizardText,
                                        QVariant extras)
{
    WizInput::setTexts(text, description, wizardText);
    // Refilling selects item 0 on its own; the selection before counts.
    const int lastValid = m_lastValidIndex;
    comboBox->clear();
    const QVariantMap items = extras.toMap();
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        comboBox->addItem(it.value().toString());
    if (comboBox->count() == 0)
        m_lastValidIndex = lastValid;
    applySelection(lastValid);
    // New texts bring no value back.
    if (valueUnknown && !m_chosenByUser) {
        comboBox->setCurrentIndex(-1);
        // Refilling recorded a new index, so the one from before the refill comes back.
        m_lastValidIndex = lastValid;
    }
}

void WizInputDropDown::applySelection(int fallback)
{
    // For example, with three items, selectedIndex 5 and fallback 1, item 1 is shown.
    if (selectedIndex < comboBox->count())
        comboBox->setCurrentIndex(selectedIndex);
    else if (fallback < comboBox->count())
        comboBox->setCurrentIndex(fallback);
}
