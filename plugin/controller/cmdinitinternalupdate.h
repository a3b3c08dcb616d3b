#pragma once

#include "icommand.h"

class Orvane;

// The first step of a type-table update.
// Hands the result to Orvane::initInternalUpdate unchanged.
class CmdInitInternalUpdate final : public ICommand
{
public:
    explicit CmdInitInternalUpdate(Orvane *controller);

    void execute(QVariant result) override;

private:
    Orvane *controller;
};
