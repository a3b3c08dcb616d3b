#pragma once

#include <QMetaType>
#include <QVariant>

// Callback run by a device with the result of one request.
class ICommand
{
public:
    virtual void execute(QVariant result) = 0;

protected:
    // Devices never own or delete their commands.
    ~ICommand() = default;
};

Q_DECLARE_METATYPE(ICommand *)
