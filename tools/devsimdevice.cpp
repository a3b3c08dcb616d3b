#include "devsimdevice.h"

namespace {

QByteArray field(const QString &text, int width)
{
    QByteArray bytes = text.toLatin1().left(width);
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    return bytes;
}

} // namespace

quint8 DevSimDevice::checksum(const QByteArray &bytes)
{
    unsigned sum = 0;
    for (char b : bytes)
        sum += quint8(b);
    return quint8(sum & 0xFF);
}

QByteArray DevSimDevice::replyFrame(quint8 classByte, quint8 commandByte, quint8 requestOp, const QByteArray &payload)
{
    QByteArray frame;
    frame.append(char(classByte));
    frame.append(char(commandByte));
    frame.append(char(0x01));
    frame.append(char(requestOp == OpWrite ? 0x04 : 0x03));
    frame.append(char(payload.size() >> 8));
    frame.append(char(payload.size() & 0xFF));
    frame.append(payload);
    frame.append(char(checksum(frame)));
    return frame;
}

QByteArray DevSimDevice::errorReply(const QByteArray &request, quint16 word)
{
    const quint8 classByte = request.size() > 0 ? quint8(request.at(0)) : 0;
    const quint8 commandByte = request.size() > 1 ? quint8(request.at(1)) : 0;
    const quint8 op = request.size() > 3 ? quint8(request.at(3)) : OpRead;
    // The error word leads a payload as long as the command's reply, so the
    // host sees a reply of the size it waits for.
    const DevSimCommand *command = DevSimCommands::find(classByte, commandByte);
    QByteArray payload(qMax(2, command ? command->replyLen : 2), '\0');
    payload[0] = char(word & 0xFF);
    payload[1] = char(word >> 8);
    return replyFrame(classByte, commandByte, op, payload);
}

QByteArray DevSimDevice::answer(const QByteArray &request)
{
    if (request.size() < 7)
        return errorReply(request, WrongLength);
    if (checksum(request.left(request.size() - 1)) != quint8(request.back()))
        return errorReply(request, WrongChecksum);

    const DevSimCommand *command = DevSimCommands::find(quint8(request.at(0)), quint8(request.at(1)));
    const quint8 op = quint8(request.at(3));
    if (!command || (op != OpRead && op != OpWrite))
        return errorReply(request, UnknownCommand);

    const int length = quint8(request.at(4)) << 8 | quint8(request.at(5));
    const int expected = op == OpRead ? command->readLen : command->writeLen;
    if (expected == DevSimCommand::NotAccepted)
        return errorReply(request, UnknownCommand);
    if (length != expected)
        return errorReply(request, WrongLength);

    const QByteArray payload = request.mid(6, length);
    QByteArray reply;
    switch (command->family) {
    case DevSimCommand::Identity:
        reply = identity(*command);
        break;
    case DevSimCommand::FactoryReset:
        reply = factoryReset(*command);
        break;
    case DevSimCommand::StoredSettings:
        reply = storedSettings(*command, op, payload);
        break;
    case DevSimCommand::FaultMemory:
        reply = faultMemory(*command, op, payload);
        break;
    case DevSimCommand::PowerControlLog:
        reply = powerControlLog(*command);
        break;
    case DevSimCommand::Update: {
        bool refused = false;
        reply = updates(*command, op, payload, &refused);
        if (refused)
            return errorReply(request, NotReady);
        break;
    }
    case DevSimCommand::PowerControl:
        reply = powerControlState(*command, op, payload);
        break;
    case DevSimCommand::Inverters:
        reply = inverterBus(*command, payload);
        break;
    case DevSimCommand::NetworkState:
        reply = networkState(*command);
        break;
    case DevSimCommand::Plain:
        reply = plain(*command);
        break;
    }
    reply = reply.left(command->replyLen);
    reply.append(QByteArray(command->replyLen - reply.size(), '\0'));
    return replyFrame(command->classByte, command->commandByte, op, reply);
}

// 40 08: serial number (20 bytes), firmware version (16), driver (20).
QByteArray DevSimDevice::identity(const DevSimCommand &)
{
    return field(state.serial, 20) + field(state.version, 16) + field(state.driver, 20);
}

// 40 01: every setting back to its factory value, the fault memory and the
// power-control log emptied; the acknowledgement has no payload.
QByteArray DevSimDevice::factoryReset(const DevSimCommand &)
{
    const int resets = state.factoryResets + 1;
    state.reset();
    powerControl.resetSettings();
    faultLog.clear();
    state.factoryResets = resets;
    return {};
}

// Settings blocks: a read answers the block, a write replaces it and is
// acknowledged with the block as now stored.
QByteArray DevSimDevice::storedSettings(const DevSimCommand &command, quint8 op, const QByteArray &payload)
{
    const quint16 key = DevSimState::key(command.classByte, command.commandByte);
    if (op == OpWrite && !payload.isEmpty())
        state.settings.insert(key, payload);
    return state.settings.value(key);
}

// Fault memory: the newest and the previous fault (a cursor, see
// DevSimFaultLog), the state of one fault category, and the mark that makes
// every fault read.
QByteArray DevSimDevice::faultMemory(const DevSimCommand &command, quint8 op, const QByteArray &payload)
{
    switch (command.commandByte) {
    case 0x09: // newest fault
        return faultLog.newestFault();
    case 0x10: // previous fault
        return faultLog.previousFault();
    case 0x12: // fault category state
        return faultLog.category(payload.isEmpty() ? 0 : quint8(payload.at(0)));
    case 0x0A: // mark faults read
        if (op == OpWrite)
            faultLog.markAllRead();
        return {};
    default:
        return {};
    }
}

// Power-control log: the newest and the previous change.
QByteArray DevSimDevice::powerControlLog(const DevSimCommand &command)
{
    return command.commandByte == 0x13 /* newest */ ? faultLog.newestPcLogEntry() : faultLog.previousPcLogEntry();
}

// Versions and updates. Prepare, block and finish act on a write only; a read
// of them is answered with zeros and changes nothing.
QByteArray DevSimDevice::updates(const DevSimCommand &command, quint8 op, const QByteArray &payload, bool *refused)
{
    switch (command.commandByte) {
    case 0x03: // firmware version
        return field(state.version, command.replyLen);
    case 0x11: // pre-update check
        return update.preUpdateCheck();
    case 0x19: // type-table update ability
        return update.typeTableAbility();
    case 0x1B: // type-table version
        return update.typeTableVersionText();
    default:
        break;
    }
    if (op != OpWrite)
        return {};
    switch (command.commandByte) {
    case 0x18: // prepare firmware update
        return update.prepare(DevSimUpdate::FirmwareSession, refused);
    case 0x1A: // prepare type-table update
        return update.prepare(DevSimUpdate::TypeTableSession, refused);
    case 0x0E: // update block
        return update.block(payload, refused);
    case 0x0D: // finish update
        return update.finish(payload);
    default:
        return {};
    }
}

// Power control as it stands: the level the receiver puts in force, the
// settings lock switch, and the own-consumption and S0 meter settings.
QByteArray DevSimDevice::powerControlState(const DevSimCommand &command, quint8 op, const QByteArray &payload)
{
    const QByteArray levels = state.settings.value(DevSimState::key(0x10, 0x02)); // receiver levels
    return powerControl.answer(command.commandByte, op, payload, levels);
}

// The inverters on the bus: values, states, identities, search and removal.
QByteArray DevSimDevice::inverterBus(const DevSimCommand &command, const QByteArray &payload)
{
    return inverters.answer(command.commandByte, payload);
}

// Connection states and the network test; the portal counts as unreachable
// while its communication is switched off.
QByteArray DevSimDevice::networkState(const DevSimCommand &command)
{
    const QByteArray portal = state.settings.value(DevSimState::key(0x40, 0x15)); // portal communication
    return network.answer(command.commandByte, portal.size() > 1 && portal.at(1) != 0);
}

// Commands not modelled yet answer a zero payload of their reply length.
QByteArray DevSimDevice::plain(const DevSimCommand &)
{
    return {};
}
