#pragma once

#include "icommand.h"

class Orvane;

// The last step of a type-table update; one object per request.
// Hands the result to Orvane::checkInternalUpdate unchanged and frees itself: made
// with new, it runs once.
class CmdInternalUpdateCheck final : public ICommand
{
public:
    explicit CmdInternalUpdateCheck(Orvane *controller);

    void execute(QVariant result) override;

private:
    ~CmdInternalUpdateCheck() = default;

    Orvane *controller;
};
