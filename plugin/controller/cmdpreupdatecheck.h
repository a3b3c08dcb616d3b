#pragma once

#include "icommand.h"

class Orvane;

// The check before a firmware update.
// Hands the result to Orvane::preUpdate unchanged.
class CmdPreUpdateCheck final : public ICommand
{
public:
    explicit CmdPreUpdateCheck(Orvane *controller);

    void execute(QVariant result) override;

private:
    Orvane *controller;
};
