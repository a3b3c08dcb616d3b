/*
 * Builds the row's designer form, which the unique pointer frees.
 */
#include "pcselector.h"

#include "ui_pcselector.h"

pcselector::pcselector(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::pcselector)
{
    ui->setupUi(this);
}

pcselector::~pcselector() = default;
