#pragma once

#include "icommand.h"

class Orvane;

// Each type-table block.
// Hands the result to Orvane::transmitInternalUpdate unchanged.
class CmdTransferInternalUpdate final : public ICommand
{
public:
    explicit CmdTransferInternalUpdate(Orvane *controller);

    void execute(QVariant result) override;

private:
    Orvane *controller;
};
