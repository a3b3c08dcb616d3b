#pragma once

#include <QtGlobal>

// The device's command set as its manual lists it, written apart from the
// plug-in's message table so that a wrong constant on either side shows.
// Lengths are payload bytes; NotAccepted marks an operation the device
// refuses.
struct DevSimCommand
{
    enum Family {
        Identity,        // who the device is
        FactoryReset,    // back to factory settings
        StoredSettings,  // a settings block the device keeps and echoes
        FaultMemory,     // fault memory, its categories and the read mark
        PowerControlLog, // the log of power-control changes
        Update,          // versions and update sessions
        PowerControl,    // receiver state, lock switch, level in force, meter settings
        Inverters,       // inverters on the bus and the search for them
        NetworkState,    // connection states and the network test
        Plain,           // answered with a zero payload until modelled
    };

    static constexpr int NotAccepted = -1;

    quint8 classByte;
    quint8 commandByte;
    const char *name;
    int replyLen;
    int readLen;  // arguments of a read
    int writeLen; // payload of a write
    Family family;
};

namespace DevSimCommands {

// The command with these bytes, or nullptr.
const DevSimCommand *find(quint8 classByte, quint8 commandByte);
// All commands, in manual order; count gives their number.
const DevSimCommand *all(int *count);

} // namespace DevSimCommands
