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
}

void WizInputDropDown::setValue(QVariant value)
{
    selectedIndex = quint8(value.toUInt());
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
}

void WizInputDropDown::clear()
{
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
}

void WizInputDropDown::applySelection(int fallback)
{
    if (selectedIndex < comboBox->count())
        comboBox->setCurrentIndex(selectedIndex);
    else if (fallback < comboBox->count())
        comboBox->setCurrentIndex(fallback);
}
