#pragma once

#include "icommand.h"

class Orvane;

// Each firmware block.
// Hands the result to Orvane::transmitUpdate unchanged.
class CmdTransmitUpdate final : public ICommand
{
public:
    explicit CmdTransmitUpdate(Orvane *controller);

    void execute(QVariant result) override;

private:
    Orvane *controller;
};
