#pragma once

#include <QObject>

#include "icommand.h"

class Orvane;

// The result command of one of the controller's own flows (a restore, the
// wizard's last write, a log walk, the identity read): hands each result to
// a member of the controller until the flow gives it up. A child of the
// controller; one given up lives until no request that carries it is left.
class CmdControllerResult final : public QObject, public ICommand
{
public:
    using Handler = void (Orvane::*)(QVariant);

    CmdControllerResult(Orvane *controller, Handler handler);

    void execute(QVariant result) override;
    // Results still to come belong to a flow given up: they reach only
    // whenRun, if any, and not as results.
    void abandon(Handler whenRun = nullptr) { handler = whenRun; }

private:
    Orvane *controller;
    Handler handler;
};
