#pragma once

#include <QObject>

// A Qt plug-in that answers another interface id; the host must leave it be.
class OtherInterfacePlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "kiv.Other.Interface/1.0")
public:
    OtherInterfacePlugin();
};
