#pragma once

#include "icommand.h"

class Orvane;

// The first step of a firmware update.
// Hands the result to Orvane::initUpdate unchanged.
class CmdInitUpdate final : public ICommand
{
public:
    explicit CmdInitUpdate(Orvane *controller);

    void execute(QVariant result) override;

private:
    Orvane *controller;
};
