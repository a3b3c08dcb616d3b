#include "devsimstate.h"

namespace {

struct Default
{
    quint8 classByte;
    quint8 commandByte;
    const char *payloadHex;
};

// Factory settings, as payloads.
const Default Defaults[] = {
    // levels: no signal 100 %, relays 100/60/30/0 %, invalid 100 %; 4-relay receiver
    {0x10, 0x02, "64643C641E646464006464646464 0064"},
    {0x10, 0x04, "00000000000000"},
    {0x10, 0x05, "64643C641E6464640064646464640064 00"},
    {0x40, 0x07, "0002"}, // beeper on
    {0x40, 0x0F, ""},     // no proxy: see reset()
    {0x40, 0x15, "0100"}, // portal link on, not deactivated
    // LAN: 192.168.1.100/24, gateway and DNS 192.168.1.1, DHCP on
    {0x81, 0x01, "00 C0A80164 FFFFFF00 C0A80101 C0A80101 00000000 01"},
    // WLAN: no module, so no addresses; DHCP on
    {0x82, 0x01, "00 00000000 00000000 00000000 00000000 00000000 01"},
};

} // namespace

DevSimState::DevSimState()
{
    reset();
}

void DevSimState::reset()
{
    serial = QStringLiteral("OR13-2318-004711");
    version = QStringLiteral("2.10.000153");
    driver = QStringLiteral("CDC-ACM 1.4");
    settings.clear();
    for (const Default &d : Defaults)
        settings.insert(key(d.classByte, d.commandByte), QByteArray::fromHex(d.payloadHex));
    // Proxy: no address (64 bytes), switched off, port 8080 (little-endian).
    settings.insert(key(0x40, 0x0F), QByteArray(64, '\0') + QByteArray::fromHex("00 901F"));
}
