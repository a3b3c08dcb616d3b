#pragma once

#include "framework_export.h"
#include "wizinput.h"

#include <QVector>

class KivDataTable;
class QTimer;

// A device log on a category page: one table row per entry, numbered in order
// of arrival, and two buttons that ask the owner for newest or older entries.
// The row never talks to a device and is never part of a category load or save.
class FRAMEWORK_EXPORT WizInputtable : public WizInput
{
    Q_OBJECT
public:
    enum ButtonType { Prev = 0, Newest = 1 };
    Q_ENUM(ButtonType)

    static constexpr int maxEntries = 1000;
    static constexpr int activationIntervalMs = 2000;

    WizInputtable(QWidget *parent, QString key, bool checkColumn, int isStatic);
    ~WizInputtable() override;

    void clearRows();
    void setButtonsEnabled(bool enabled);
    void click(WizInputtable::ButtonType type);

    // The buttons come back this long after the latest entry (tests shorten it).
    void setActivationInterval(int ms);

    KivDataTable *table() const { return dataTable; }

    void setValue(QVariant value) override;
    void setValues(QList<QVariant> values) override;
    void clear() override;
    void setExtendedTexts(QString text, QString description, QString wizardText, QVariant extras) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void buttonClicked(WizInputtable::ButtonType type);
    void buttonEnabled(bool enabled);

public slots:
    void prevClicked();
    void newestClicked();
    void activationTimeout();
    void selectionTest();

private:
    void requestEntries(WizInputtable::ButtonType type);
    void addEntry(const QList<QVariant> &values);
    void noteWidths(int row);
    void measureColumns();
    void fitColumns();

    // Per column, the widest title or cell seen since the last clearRows().
    QVector<int> neededWidths;

    KivDataTable *dataTable = nullptr;
    QTimer *activationTimer = nullptr;
    int entryCount = 0;
    bool checkColumn = false;
};
