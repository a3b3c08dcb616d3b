#pragma once

#include <QVariant>
#include <QVariantList>

#include "icommand.h"

// An ICommand that keeps every result it is run with.
class RecordingCommand : public ICommand
{
public:
    void execute(QVariant result) override { results.append(result); }

    QVariantList results;
};
