#pragma once

#include <QMetaType>
#include <QString>

// One serial port as the port listing reports it.
struct QextPortInfo
{
    QString portName;   // the name the link opens the port under
    QString physName;   // the device node behind it
    QString friendName; // a name to show to the user
    QString enumName;   // where the listing found the port
    int vendorID = 0;   // USB vendor ID, 0 when not a USB port
    int productID = 0;  // USB product ID, 0 when not a USB port
};

Q_DECLARE_METATYPE(QextPortInfo)
