#pragma once

#include "icommand.h"

class Orvane;

// Each category read of a backup export.
// Hands the result to Orvane::saveBackupStep2 unchanged.
class CmdExport final : public ICommand
{
public:
    explicit CmdExport(Orvane *controller);

    void execute(QVariant result) override;

private:
    Orvane *controller;
};
