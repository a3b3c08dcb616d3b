#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// Device frames and result maps as the message tests write them down.
namespace MessageFrames {

constexpr quint8 OpRead = 0x01;
constexpr quint8 OpWrite = 0x02;
constexpr quint8 OpReadReply = 0x03;
constexpr quint8 OpWriteAck = 0x04;

// A request (byte 2 = 0x00) or reply (byte 2 = 0x01) frame: header with the
// big-endian length of payload (or lengthField when given), the payload and
// the 8-bit sum.
QByteArray frame(quint8 classByte, quint8 commandByte, quint8 operation, const QByteArray &payload,
                 int lengthField = -1);
// Hex with spaces ("81 01 00 ..."), for readable failures.
QByteArray hex(const QByteArray &bytes);

// Every key of a result map with QMap::values order; a key of expected that
// holds a QVariantList stands for several values in that order. Values must
// agree in type as well as in value (uint is not int, text is not a number).
// Empty when they agree, else what differs.
QString diff(const QVariantMap &actual, const QVariantMap &expected);

} // namespace MessageFrames
