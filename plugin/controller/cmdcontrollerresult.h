#pragma once

#include <QObject>

#include "icommand.h"

class Orvane;

// The result command of one of the controller's own flows (a restore, the
// wizard's last write, a log walk): hands each result to a member of the
// controller until the flow gives it up. A child of the controller, it lives
// as long as a request that carries it may still be answered.
class CmdControllerResult final : public QObject, public ICommand
{
public:
    using Handler = void (Orvane::*)(QVariant);

    CmdControllerResult(Orvane *controller, Handler handler);

    void execute(QVariant result) override;
    // Results still to come reach nobody: they belong to a flow given up.
    void abandon() { handler = nullptr; }

private:
    Orvane *controller;
    Handler handler;
};
