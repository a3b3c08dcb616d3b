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
    void setExtendedTexts(QString text, QString description, QString wizardText, QVariant extras) override;
    void setLabelValid(bool valid) override;

public slots:
    void slot_stateChanged(bool on);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void setMyEnabled(bool enabled);
    void onTextChanged(QString text);
    void onTextChanged2(QString text);

private:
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
};
