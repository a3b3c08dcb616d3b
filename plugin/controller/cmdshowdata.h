#pragma once

#include "icommand.h"

class Orvane;

// The controller's ordinary reads and writes; their values go to the page.
// Hands the result to Orvane::inputDataReceived unchanged.
class CmdShowData final : public ICommand
{
public:
    explicit CmdShowData(Orvane *controller);

    void execute(QVariant result) override;

private:
    Orvane *controller;
};
