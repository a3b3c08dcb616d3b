#pragma once

#include "icommand.h"

class Orvane;

// Each group of a backup file being restored.
// Hands the result to Orvane::loadBackupStep2 unchanged.
class CmdImport final : public ICommand
{
public:
    explicit CmdImport(Orvane *controller);

    void execute(QVariant result) override;

private:
    Orvane *controller;
};
