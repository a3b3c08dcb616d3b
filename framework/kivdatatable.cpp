/*
 * Wraps the designer form of a log table and hands out its table and two buttons so owners can
 * fill and wire them.
 */
#include "kivdatatable.h"

#include "ui_kivdatatable.h"

KivDataTable::KivDataTable(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::KivDataTable)
{
    ui->setupUi(this);
}

// Defined here, where the form class is complete, so the unique_ptr can delete it.
KivDataTable::~KivDataTable() = default;

QTableWidget *KivDataTable::tableWidget() const
{
    return ui->tableWidget;
}

QPushButton *KivDataTable::firstButton() const
{
    return ui->btnFirst;
}

QPushButton *KivDataTable::prevButton() const
{
    return ui->btnPrev;
}

void KivDataTable::retranslate()
{
    ui->retranslateUi(this);
}
