#pragma once

#include "icommand.h"

class Orvane;

// The last step of a firmware update; one object per request.
// Hands the result to Orvane::checkUpdate unchanged.
class CmdUpdateCheck final : public ICommand
{
public:
    explicit CmdUpdateCheck(Orvane *controller);

    void execute(QVariant result) override;

private:
    Orvane *controller;
};
