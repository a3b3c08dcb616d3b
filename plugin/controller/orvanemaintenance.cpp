// Orvane: the maintenance flows (wizard hooks and confirmations, log tables,
// backup export and import). Not built yet: each slot is in place for the
// connections of the item tree and does nothing, so no button starts a flow.

#include "orvane.h"

void Orvane::saveBackupStep2(QVariant)
{
}

void Orvane::loadBackupStep2(QVariant)
{
}

void Orvane::loadErrorTable(Orvane::LogTableType, Orvane::LogTableOperation, IIoDevice *)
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

void Orvane::onWizardShowRaised()
{
}

void Orvane::doWizardShow()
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
