#pragma once

#include <QList>

#include "framework_export.h"
#include "wizinput.h"

class QComboBox;
class QRadioButton;
class pcselector;

// Power-control settings: a mode (ripple control receiver with 4 or 3 relays,
// or a fixed feed-in limit) and the permitted feed-in per receiver signal, as
// percentage boxes "000" to "100". Its value is one list of seven numbers;
// value() gives them in the device message's order and setValues() takes the
// reverse, which is how the loaded values arrive.
class FRAMEWORK_EXPORT WizInputPc : public WizInput
{
    Q_OBJECT
public:
    static constexpr int valueCount = 7;

    WizInputPc(QString key, ushort minRevision);
    ~WizInputPc() override;

    pcselector *form() const { return selectorForm; }

    void setValue(QVariant value) override;
    void setValues(QList<QVariant> values) override;
    QVariant value() const override;
    void revert() override;
    void clear() override;
    // No mode chosen and no level: each would claim a setting.
    void setValueUnknown(bool unknown) override;
    void setExtendedTexts(QString text, QString description, QString wizardText, QVariant extras) override;
    void setLabelValid(bool valid) override;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void slot_buttonClicked1(bool on);
    void slot_buttonClicked2(bool on);
    void slot_buttonClicked3(bool on);
    void setMyEnabled(bool enabled);

private:
    // The six boxes of the 4-relay group in setValues() order (positions 1 to 6).
    QList<QComboBox *> loadedBoxes() const;
    QList<QComboBox *> allBoxes() const;
    QList<QWidget *> allWidgets() const;
    QList<QRadioButton *> modeButtons() const;
    // What value() gives for the values last loaded.
    QVariant loadedList() const;
    void showUnknown();

    pcselector *selectorForm = nullptr;
};
