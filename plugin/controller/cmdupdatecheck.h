#pragma once

#include "icommand.h"

class Orvane;

// The last step of a firmware update; one object per request.
// Hands the result to Orvane::checkUpdate unchanged and frees itself: made
// with new, it runs once.
class CmdUpdateCheck final : public ICommand
{
public:
    explicit CmdUpdateCheck(Orvane *controller);

    void execute(QVariant result) override;

private:
    ~CmdUpdateCheck() = default;

    Orvane *controller;
};
