/*
 * Builds device frames byte by byte and compares decoded result maps for the message tests. frame
 * lays out the six-byte header, the payload and the 8-bit sum. diff walks the union of the keys of
 * an actual and an expected map and reports each key whose values differ in count, type or value,
 * using describe to show both sides.
 */
#include "messageframes.h"

#include <QStringList>

#include "resultmap.h"

namespace MessageFrames {

QByteArray frame(quint8 classByte, quint8 commandByte, quint8 operation, const QByteArray &payload, int lengthField)
{
    // Any negative lengthField means the real payload size; a test passes its own value to write a
    // header that disagrees with the payload.
    const int length = lengthField >= 0 ? lengthField : payload.size();
    const bool reply = operation == OpReadReply || operation == OpWriteAck;
    QByteArray f;
    f.append(char(classByte));
    f.append(char(commandByte));
    f.append(char(reply ? 0x01 : 0x00));
    f.append(char(operation));
    // The length goes out as a big-endian 16-bit value: 300 gives 0x01 0x2C, and bits above 16 are
    // lost in the char conversion.
    f.append(char(length >> 8));
    f.append(char(length & 0xFF));
    f.append(payload);
    quint8 sum = 0;
    // The sum covers every byte before it, header included, and wraps modulo 256: bytes 0x81 and
    // 0x90 add to 0x11.
    for (char b : qAsConst(f))
        sum = quint8(sum + quint8(b));
    f.append(char(sum));
    return f;
}

QByteArray hex(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}

namespace {

QString describe(const QVariantList &values)
{
    QStringList parts;
    for (const QVariant &v : values)
        parts << QStringLiteral("%1(%2)").arg(QString::fromLatin1(v.typeName()), v.toString());
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

bool same(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        // The type is compared before the value because QVariant equality can treat numbers of
        // different types as equal.
        if (a.at(i).userType() != b.at(i).userType() || a.at(i) != b.at(i))
            return false;
    }
    return true;
}

} // namespace

QString diff(const QVariantMap &actual, const QVariantMap &expected)
{
    QStringList lines;
    QStringList keys;
    // Keys come from both maps, actual first, with duplicates dropped, so a key present on only
    // one side is still reported.
    for (const QString &k : actual.keys() + expected.keys()) {
        if (!keys.contains(k))
            keys << k;
    }
    for (const QString &key : qAsConst(keys)) {
        const QVariantList got = ResultMap::values(actual, key);
        const QVariant want = expected.value(key);
        // A key that expected lacks gives an empty wanted list, so any value actual holds under it
        // shows as a difference.
        const QVariantList wanted = !expected.contains(key) ? QVariantList()
            : want.userType() == QMetaType::QVariantList ? want.toList() : QVariantList{want};
        if (!same(got, wanted))
            lines << QStringLiteral("%1: got %2, expected %3").arg(key, describe(got), describe(wanted));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace MessageFrames
