#pragma once

#include <QVariant>

class ICommand;

// One queued request of the device link. The commands belong to the caller.
struct LoadRequest
{
    QVariant request;
    ICommand *resultCommand = nullptr;
    ICommand *queueEmptyCommand = nullptr;
};
