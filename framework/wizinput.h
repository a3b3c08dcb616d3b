#pragma once

#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "framework_export.h"
#include "iiterator.h"

class QHBoxLayout;
class QLabel;

// One row of a category page: wizard symbol, then a framed group with the
// label, the row kind's editor and the acceptability symbol. The kinds supply
// the editor and the value operations; the base keeps the flags for reads and
// writes, the state bits and their look, and the master/slave conditions.
class FRAMEWORK_EXPORT WizInput : public QWidget, public IIterator<WizInput>
{
    Q_OBJECT
public:
    enum InputState : uchar {
        Disabled = 0x01,
        Enabled = 0x02,
        WizardDisabled = 0x04,
        WizardEnabled = 0x08,
        WizardCurrent = 0x10,
        BlockedByMaster = 0x20,
        Shown = 0x40,
    };
    Q_ENUM(InputState)

    // How a slave compares its master's value.
    enum ValueKind { TextValue = 0, BoolValue = 1, IntValue = 2 };
    Q_ENUM(ValueKind)

    // Read as (master value, operator, condition value).
    enum ConditionOperator { Equal = 0, Less = 1, LessEqual = 2, Greater = 3, GreaterEqual = 4, NotEqual = 5 };
    Q_ENUM(ConditionOperator)

    enum MasterMode : uchar { FollowEnable = 1, FollowVisibility = 2 };
    Q_ENUM(MasterMode)

    WizInput(QWidget *parent, QString key, bool wizardStep, QWidget *editor, uchar initialState,
             int isStatic, int writable, int loadable, int hidden, ushort minRevision);
    ~WizInput() override;

    QString key() const { return m_key; }

    void setMasterCondition(QVariant value, int conditionOperator, uchar masterMode);
    void setAcceptable(bool acceptable);
    bool isAcceptable() const;
    void setCheckLabelHidden(bool hidden);
    void applyVisibility();

    bool isNotLoadable() const { return loadable == 0; }
    bool isCyclic() const { return isStatic == 0; }
    bool isReadOnly() const { return writable == 0; }
    bool isWizardStep() const { return wizardStep; }
    bool isSupported(ushort revision) const { return minRevision <= revision; }

    // The label as the user reads it.
    QString labelText() const;

    // The row's value could not be read from the device: its slaves are held
    // back as if the value forbade them, and the kinds show no value (what
    // the user is editing stays), until a value is set through the view
    // again. value() keeps giving what the row held, so a save is unchanged.
    virtual void setValueUnknown(bool unknown);
    bool isValueUnknown() const { return valueUnknown; }

    // Whether the master's value meets this row's condition.
    static bool conditionHolds(int valueKind, const QVariant &masterValue, int conditionOperator,
                               const QVariant &conditionValue);

signals:
    void SendMasterState(QVariant value, WizInput *sender);
    void SendWizardState(WizInput *input, WizInput *master);
    void sendDescription(QString text);
    void sendDescriptionWizard(QString text);
    void sendAcceptableStateChange();
    void saveValue(WizInput *input, QVariant value);
    void inputEnabled(bool enabled);

public slots:
    virtual void enableByMaster(WizInput *master);
    virtual void disableByMaster(WizInput *master);
    virtual void setValue(QVariant value) = 0;
    virtual void setValues(QList<QVariant> values) = 0;
    virtual QVariant value() const;
    virtual void revert();
    virtual void clear() = 0;
    virtual void installInputEventFilter(QObject *filter);
    virtual void setTexts(QString text, QString description, QString wizardText);
    virtual void setExtendedTexts(QString text, QString description, QString wizardText, QVariant extras);
    virtual void setLabelValid(bool valid);
    void refreshState() override;

    void ReceiveMasterState(QVariant value, WizInput *master);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

    bool inWizard() const { return state & (WizardDisabled | WizardEnabled | WizardCurrent); }
    // The keyboard focus is in the editor, in its window active or not.
    bool editorHasFocus() const;
    void setStateBit(uchar bit);
    void clearStateBit(uchar bit);

    QString m_key;
    QString description;
    int isStatic;
    int writable;
    QString wizardText;
    QLabel *lblInputLabel = nullptr;
    int valueKind = TextValue;
    QHBoxLayout *horizontalLayout = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QVariant loadedValue;
    QPixmap stopPixmap;
    QWidget *editor = nullptr;
    bool valueCleared = true;
    uchar masterMode = FollowEnable;
    QPixmap wizardPixmap;
    QVariant conditionValue;
    int conditionOperator = Equal;
    QLabel *lblWizSymbol = nullptr;
    QWidget *wInputGroup = nullptr;
    QLabel *lblCheckLabel = nullptr;
    int hidden;
    ushort minRevision;
    bool wizardStep;
    bool acceptable = true;
    int loadable;
    bool valueUnknown = false;

private:
    Q_DISABLE_COPY(WizInput)
};
