#pragma once

#include "icommand.h"

class Orvane;

// Run when the link's queue has been empty for a while: drives the polling.
// Hands the result to Orvane::requestListEmpty unchanged.
class CmdListEmpty final : public ICommand
{
public:
    explicit CmdListEmpty(Orvane *controller);

    void execute(QVariant result) override;

private:
    Orvane *controller;
};
