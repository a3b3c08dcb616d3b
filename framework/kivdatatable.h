#pragma once

#include <QWidget>

#include <memory>

#include "framework_export.h"

class QPushButton;
class QTableWidget;

namespace Ui {
class KivDataTable;
}

// The table and the two request buttons of a log table row.
class FRAMEWORK_EXPORT KivDataTable : public QWidget
{
    Q_OBJECT
public:
    explicit KivDataTable(QWidget *parent = nullptr);
    ~KivDataTable() override;

    QTableWidget *tableWidget() const;
    QPushButton *firstButton() const;
    QPushButton *prevButton() const;
    void retranslate();

private:
    std::unique_ptr<Ui::KivDataTable> ui;
};
