#pragma once

#include "wizinput.h"

class QComboBox;

// A combo box whose items come from the extras map and whose value is the
// selected index.
//
// An index the items cannot show keeps the last valid selection, so the
// category save never writes -1.
class FRAMEWORK_EXPORT WizInputDropDown : public WizInput
{
public:
    WizInputDropDown(QWidget *parent, QString key, bool wizardStep, uchar initialState, int isStatic,
                     ushort minRevision);

    void setValue(QVariant value) override;
    void setValues(QList<QVariant> values) override;
    QVariant value() const override;
    void revert() override;
    void clear() override;
    // No item selected: any would claim a setting.
    void setValueUnknown(bool unknown) override;
    void setExtendedTexts(QString text, QString description, QString wizardText,
                          QVariant extras) override;

private:
    void applySelection(int fallback);

    QComboBox *comboBox;
    quint8 selectedIndex = 0;
    int m_lastValidIndex = 0;
    // The user has chosen an item since the last value.
    bool m_chosenByUser = false;
};
