/*
 * Logs "other:created" to the TOOLHOST_TEST_LOG file when constructed, showing whether the host
 * created it.
 */
#include "otherinterfaceplugin.h"

#include <QFile>

OtherInterfacePlugin::OtherInterfacePlugin()
{
    QFile file(qEnvironmentVariable("TOOLHOST_TEST_LOG"));
    if (!file.fileName().isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        file.write("other:created\n");
}
