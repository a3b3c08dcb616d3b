#pragma once

#include "icommand.h"

class Orvane;

// The last step of a type-table update: hands the result to
// Orvane::checkInternalUpdate unchanged. The controller owns it.
class CmdInternalUpdateCheck final : public ICommand
{
public:
    explicit CmdInternalUpdateCheck(Orvane *controller);

    void execute(QVariant result) override;

private:
    Orvane *controller;
};
