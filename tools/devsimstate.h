#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// What the simulated device keeps: its identity and its settings blocks,
// each as the payload it answers with. reset() brings back the factory
// settings.
struct DevSimState
{
    DevSimState();
    void reset();

    // Key of a settings block: class byte and command byte.
    static quint16 key(quint8 classByte, quint8 commandByte) { return quint16(classByte << 8 | commandByte); }

    QString serial;  // up to 20 characters
    QString version; // up to 16 characters; the revision is the part after the last '.'
    QString driver;  // up to 20 characters
    QMap<quint16, QByteArray> settings;
    int factoryResets = 0;
};
