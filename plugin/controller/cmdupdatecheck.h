#pragma once

#include "icommand.h"

class Orvane;

// The last step of a firmware update: hands the result to
// Orvane::checkUpdate unchanged. The controller owns it.
class CmdUpdateCheck final : public ICommand
{
public:
    explicit CmdUpdateCheck(Orvane *controller);

    void execute(QVariant result) override;

private:
    Orvane *controller;
};
