#pragma once

#include <QByteArray>

#include "devsimcommands.h"
#include "devsimfaultlog.h"
#include "devsiminverters.h"
#include "devsimnetwork.h"
#include "devsimpowercontrol.h"
#include "devsimstate.h"
#include "devsimupdate.h"

// The device's answer to one request, without the wire: checks the request,
// runs the command's handler and builds the reply frame.
class DevSimDevice
{
public:
    // Error words the device answers with (payload bytes 0-1, little-endian).
    static constexpr quint16 UnknownCommand = 0x0AAA;
    static constexpr quint16 WrongLength = 0x0BBB;
    static constexpr quint16 WrongChecksum = 0x0CCC;
    static constexpr quint16 NotReady = 0x0DDD; // no update session, or prepare refused

    static constexpr quint8 OpRead = 0x01;
    static constexpr quint8 OpWrite = 0x02;

    // The reply frame to a whole request frame (header, payload, checksum).
    QByteArray answer(const QByteArray &request);
    // A reply frame for the request's command carrying an error word.
    static QByteArray errorReply(const QByteArray &request, quint16 word);

    static quint8 checksum(const QByteArray &bytes);
    // Header, payload and checksum of a reply; the operation echoes the request's.
    static QByteArray replyFrame(quint8 classByte, quint8 commandByte, quint8 requestOp, const QByteArray &payload);

    DevSimState state;
    DevSimFaultLog faultLog;
    DevSimUpdate update;
    DevSimPowerControl powerControl;
    DevSimInverters inverters;
    DevSimNetwork network;

private:
    // One handler per command family; each returns the reply payload.
    QByteArray identity(const DevSimCommand &command);
    QByteArray factoryReset(const DevSimCommand &command);
    QByteArray storedSettings(const DevSimCommand &command, quint8 op, const QByteArray &payload);
    QByteArray faultMemory(const DevSimCommand &command, quint8 op, const QByteArray &payload);
    QByteArray powerControlLog(const DevSimCommand &command);
    QByteArray updates(const DevSimCommand &command, quint8 op, const QByteArray &payload, bool *refused);
    QByteArray powerControlState(const DevSimCommand &command, quint8 op, const QByteArray &payload);
    QByteArray inverterBus(const DevSimCommand &command, const QByteArray &payload);
    QByteArray networkState(const DevSimCommand &command);
    QByteArray plain(const DevSimCommand &command);
};
