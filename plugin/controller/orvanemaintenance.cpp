// Orvane: the maintenance flows (wizard hooks and confirmations, log tables,
// firmware and type-table update, backup export and import, factory reset
// and inverter removal). Not built yet: each slot is in place for the
// connections of the item tree and does nothing, so no button starts a flow.

#include "orvane.h"

void Orvane::saveBackupStep2(QVariant)
{
}

void Orvane::loadBackupStep2(QVariant)
{
}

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

void Orvane::loadErrorTable(Orvane::LogTableType, Orvane::LogTableOperation, IIoDevice *)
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

void Orvane::saveBackup(WizInput *, QVariant)
{
}

void Orvane::acceptErrors(WizInput *, QVariant)
{
}

void Orvane::loadBackup(WizInput *, QVariant)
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

void Orvane::errorTableButtonClicked(WizInputtable::ButtonType)
{
}

void Orvane::powercontrolTableButtonClicked(WizInputtable::ButtonType)
{
}

void Orvane::deleteInverter1ClickedStep1()
{
}

void Orvane::deleteInverter2ClickedStep1()
{
}

void Orvane::deleteInverter3ClickedStep1()
{
}

void Orvane::deleteInverterDecline()
{
}

void Orvane::updateTimeout()
{
}

void Orvane::updateInternalTimeout()
{
}

void Orvane::onWizardChange(bool active, bool)
{
    // The data flow reads it: no settings-sent box while the wizard runs.
    wizardActive = active;
}

void Orvane::factoryResetStep1(WizInput *, QVariant)
{
}

void Orvane::factoryResetDecline()
{
}

void Orvane::acceptTimeout()
{
}

void Orvane::errorTableButtonEnabled(bool)
{
}

void Orvane::endUpdateCheckFailure()
{
}

void Orvane::onWizardShowRaised()
{
}

void Orvane::doWizardShow()
{
}

void Orvane::messageboxPreUpdateOkClicked()
{
}

void Orvane::messageboxPreUpdateCancelClicked()
{
}

void Orvane::slot_InvalidRevision()
{
}

void Orvane::slot_MbInvalidRevisionClicked()
{
}
