#pragma once

#include "icommand.h"

class Orvane;

// The writes of a category save, so that their acknowledgements can be told
// from the page's reads. Hands the result to Orvane::saveResultReceived
// unchanged.
class CmdSaveResult final : public ICommand
{
public:
    explicit CmdSaveResult(Orvane *controller);

    void execute(QVariant result) override;

private:
    Orvane *controller;
};
