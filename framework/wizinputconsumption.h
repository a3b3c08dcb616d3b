#pragma once

#include <QPixmap>

#include "framework_export.h"
#include "wizinput.h"

class PcConsumption;
class QLabel;
class QLineEdit;

// On-site consumption settings: a switch, the agreed system power, the S0
// meter kind and its pulse constant. Its value is one list of four elements;
// value() gives them in the device message's order and setValues() takes the
// reverse, which is how the loaded values arrive.
class FRAMEWORK_EXPORT WizInputConsumption : public WizInput
{
    Q_OBJECT
public:
    static constexpr uint maxSystemPerformance = 25000;
    static constexpr uint maxPulseConstant = 10000;

    WizInputConsumption(QString key, ushort minRevision);
    ~WizInputConsumption() override;

    PcConsumption *form() const { return consumptionForm; }

    void setValue(QVariant value) override;
    void setValues(QList<QVariant> values) override;
    QVariant value() const override;
    void revert() override;
    void clear() override;
    // The switch marked, the numbers and the meter kind empty: each would
    // claim a setting.
    void setValueUnknown(bool unknown) override;
    void setExtendedTexts(QString text, QString description, QString wizardText, QVariant extras) override;
    void setLabelValid(bool valid) override;

public slots:
    void slot_stateChanged(bool on);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void setMyEnabled(bool enabled);
    void onTextChanged(QString text);
    void onTextChanged2(QString text);

private:
    // The parts of value(), in its order.
    enum Part { SwitchPart = 0x1, PerformancePart = 0x2, PulsePart = 0x4, MeterPart = 0x8 };

    // What value() gives for the values last loaded.
    QList<QVariant> loadedList() const;
    int loadedMeter() const;
    void showUnknown();
    void userSet(Part part);
    // A field's number; one not shown while the setting is not known gives
    // what it held.
    uint numberOf(const QLineEdit *field) const;
    bool inRange(const QLineEdit *field, uint limit) const;
    bool checkNumberField(QLineEdit *field, uint limit, bool otherValid);
    void showFieldState(QLabel *icon, bool inRange);
    void recheckFields();
    void showFields(bool on);

    PcConsumption *consumptionForm = nullptr;
    QPixmap emptyPixmap;
    bool performanceValid = true;
    bool pulseValid = true;
    // The tick that the constructor gives the check box only shows the fields.
    bool firstToggleDone = false;
    // The user has changed something since the last load.
    bool m_changedByUser = false;
    // The parts that show no value, and what value() gave before.
    int m_unknownParts = 0;
    QList<QVariant> m_hiddenValue;
};
