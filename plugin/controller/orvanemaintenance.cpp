// Orvane: the maintenance flows not built yet (firmware and type-table
// update, factory reset and inverter removal). Each slot is in place for the
// connections of the item tree and does nothing, so no button starts a flow.

#include "orvane.h"

void Orvane::preUpdate(QVariant)
{
}

void Orvane::initUpdate(QVariant)
{
}

void Orvane::transmitUpdate(QVariant)
{
}

void Orvane::initInternalUpdate(QVariant)
{
}

void Orvane::transmitInternalUpdate(QVariant)
{
}

void Orvane::checkUpdate(QVariant)
{
}

void Orvane::checkInternalUpdate(QVariant)
{
}

void Orvane::deleteInverterCommon(unsigned char)
{
}

void Orvane::initUpdateCommon(QVariant, QString, QString, Orvane::UpdateData *, bool)
{
}

QVariant Orvane::buildUpdateTransmitData()
{
    return QVariant();
}

QVariant Orvane::buildInternalUpdateTransmitData()
{
    return QVariant();
}

QVariant Orvane::buildUpdateTransmitDataCommon(QString, QString, Orvane::UpdateData *)
{
    return QVariant();
}

void Orvane::messageboxUpdateErrorClickedCommon(Orvane::UpdateData *)
{
}

void Orvane::doUpdate(WizInput *, QVariant)
{
}

void Orvane::doInternalUpdate(WizInput *, QVariant)
{
}

void Orvane::messageboxUpdateFinishedClicked()
{
}

void Orvane::messageboxInternalUpdateFinishedClicked()
{
}

void Orvane::messageboxUpdateErrorClicked()
{
}

void Orvane::messageboxInternalUpdateErrorClicked()
{
}

void Orvane::deleteInverter1ClickedStep2()
{
}

void Orvane::deleteInverter2ClickedStep2()
{
}

void Orvane::deleteInverter3ClickedStep2()
{
}

void Orvane::updateTimeout()
{
}

void Orvane::updateInternalTimeout()
{
}

void Orvane::factoryResetAccept()
{
}

void Orvane::endUpdateCheckFailure()
{
}

void Orvane::messageboxPreUpdateOkClicked()
{
}

