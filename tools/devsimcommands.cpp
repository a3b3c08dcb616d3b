/*
 * Holds the device's command set as one static table, each row keyed by a class byte and a command
 * byte and giving the payload lengths of its reply, its read arguments and its write, plus the
 * handler family. The device's answer looks a request up with find, compares the request's length
 * field with readLen or writeLen, dispatches on the family, and cuts or pads the reply to
 * replyLen. all hands out the whole table with its size, in the order written.
 */
#include "devsimcommands.h"

namespace {

// Short alias so the table's columns line up; a No in the read or write column makes the device
// answer that operation with UnknownCommand, e.g. "feed-in level now" can be read with 0 argument
// bytes but never written.
constexpr int No = DevSimCommand::NotAccepted;

// clang-format off
const DevSimCommand Commands[] = {
    // 0x10 power control
    {0x10, 0x01, "feed-in level now",          2,   0, No,  DevSimCommand::PowerControl},
    {0x10, 0x02, "receiver levels",            16,  0, 16,  DevSimCommand::StoredSettings},
    {0x10, 0x03, "settings lock switch",       2,   0, No,  DevSimCommand::PowerControl},
    {0x10, 0x04, "signal-lost alarm",          7,   0, 7,   DevSimCommand::StoredSettings},
    {0x10, 0x05, "receiver source",            17,  0, 17,  DevSimCommand::StoredSettings},
    {0x10, 0x06, "power level and limit",      2,   0, 2,   DevSimCommand::PowerControl},
    {0x10, 0x07, "consumption and S0 meter",   12,  0, 12,  DevSimCommand::PowerControl},
    // 0x20 inverters
    {0x20, 0x01, "inverter values",            27,  0, No,  DevSimCommand::Inverters},
    {0x20, 0x02, "start inverter search",      0,   0, 0,   DevSimCommand::Inverters},
    {0x20, 0x03, "remove inverter",            0,   No, 1,  DevSimCommand::Inverters},
    {0x20, 0x04, "inverter details",           82,  1, No,  DevSimCommand::Inverters},
    {0x20, 0x05, "search progress",            2,   0, No,  DevSimCommand::Inverters},
    {0x20, 0x06, "inverter serial numbers",    96,  0, 96,  DevSimCommand::Inverters},
    {0x20, 0x07, "inverter types",             96,  0, 96,  DevSimCommand::Inverters},
    {0x20, 0x08, "inverter bus addresses",     48,  0, 48,  DevSimCommand::Inverters},
    {0x20, 0x09, "inverter states",            114, 0, No,  DevSimCommand::Inverters},
    // 0x40 device and system
    {0x40, 0x01, "factory reset",              0,   No, 0,   DevSimCommand::FactoryReset},
    {0x40, 0x03, "firmware version",           16,  0, No,  DevSimCommand::Update},
    {0x40, 0x07, "beeper",                     2,   0, 2,   DevSimCommand::StoredSettings},
    {0x40, 0x08, "device identity",            56,  0, No,  DevSimCommand::Identity},
    {0x40, 0x09, "newest fault",               59,  0, No,  DevSimCommand::FaultMemory},
    {0x40, 0x0A, "mark faults read",           0,   0, 0,   DevSimCommand::FaultMemory},
    {0x40, 0x0D, "finish update",              1,   0, 1,   DevSimCommand::Update},
    {0x40, 0x0E, "update block",               130, 0, 130, DevSimCommand::Update},
    {0x40, 0x0F, "proxy",                      67,  0, 67,  DevSimCommand::StoredSettings},
    {0x40, 0x10, "previous fault",             59,  0, No,  DevSimCommand::FaultMemory},
    {0x40, 0x11, "pre-update check",           16,  0, No,  DevSimCommand::Update},
    {0x40, 0x12, "fault category state",       1,   1, No,  DevSimCommand::FaultMemory},
    {0x40, 0x13, "newest power-control log",   20,  0, No,  DevSimCommand::PowerControlLog},
    {0x40, 0x14, "previous power-control log", 20,  0, No,  DevSimCommand::PowerControlLog},
    {0x40, 0x15, "portal communication",       2,   0, 2,   DevSimCommand::StoredSettings},
    {0x40, 0x18, "prepare firmware update",    0,   0, 0,   DevSimCommand::Update},
    {0x40, 0x19, "type-table update ability",  2,   0, No,  DevSimCommand::Update},
    {0x40, 0x1A, "prepare type-table update",  0,   0, 0,   DevSimCommand::Update},
    {0x40, 0x1B, "type-table version",         41,  0, No,  DevSimCommand::Update},
    // 0x81 LAN, 0x82 WLAN, 0x83 network test and states
    {0x81, 0x01, "LAN settings",               22,  0, 22,  DevSimCommand::StoredSettings},
    {0x82, 0x01, "WLAN settings",              22,  0, 0,   DevSimCommand::StoredSettings},
    {0x83, 0x01, "start network test",         0,   0, 0,   DevSimCommand::NetworkState},
    {0x83, 0x02, "network states",             2,   0, No,  DevSimCommand::NetworkState},
};
// clang-format on

} // namespace

namespace DevSimCommands {

// Linear scan in table order, so if a byte pair ever appeared twice only its first row would be
// found; the pointer refers into the static table and stays valid for the program's life.
const DevSimCommand *find(quint8 classByte, quint8 commandByte)
{
    for (const DevSimCommand &c : Commands)
        if (c.classByte == classByte && c.commandByte == commandByte)
            return &c;
    // An unknown pair gives nullptr, which the device answers with UnknownCommand and which
    // errorReply treats as a 2-byte payload.
    return nullptr;
}

// count is written without a check, so it must not be null; it is derived from the array size, so
// adding a row needs no other change.
const DevSimCommand *all(int *count)
{
    *count = int(sizeof(Commands) / sizeof(Commands[0]));
    // The array decays to a pointer to its first row, giving rows in the order written above.
    return Commands;
}

} // namespace DevSimCommands
