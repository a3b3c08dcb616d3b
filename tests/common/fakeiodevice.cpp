/*
 * Records what a test asks of the device link instead of talking to one. Queued load requests go
 * into calls, and openDevice and the counters note each call. groupForKey answers from groupOfKey,
 * which addGroup fills. requestedGroups reads the recorded requests back as the group key each one
 * carries, so a test can check which groups went out and in what order.
 */
#include "fakeiodevice.h"

#include <QSet>

FakeIoDevice::FakeIoDevice(QObject *parent) : IIoDevice(parent) {}

void FakeIoDevice::addGroup(const QString &group, const QStringList &keys)
{
    for (const QString &k : keys)
        groupOfKey.insert(k, group);
}

QStringList FakeIoDevice::requestedGroups() const
{
    // A group named by several keys appears once in the set.
    QSet<QString> groups;
    for (const QString &g : groupOfKey)
        groups.insert(g);
    QStringList out;
    for (const Call &c : calls) {
        const QVariantMap map = c.request.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            // A key counts as the group when the table names it as one, or when it is all upper
            // case. The map is walked in key order and the loop stops at the first match, so each
            // call adds at most one entry.
            if (groups.contains(it.key()) || it.key() == it.key().toUpper()) {
                out.append(it.key());
                break;
            }
        }
    }
    return out;
}

QString FakeIoDevice::groupForKey(QString key) { return groupOfKey.value(key); }
void FakeIoDevice::openDevice(QString name) { opened.append(name); open = true; }
void FakeIoDevice::closeDevice() { open = false; }
void FakeIoDevice::loadGroup(QString) {}
void FakeIoDevice::saveGroup(QVariantMap) {}
void FakeIoDevice::clearRequests() { ++clearCount; }
bool FakeIoDevice::isOpen() { return open; }
// A port probes as free only while no device is open here.
bool FakeIoDevice::probe(QString) { return !open; }
void FakeIoDevice::setReplyTimeout(int ms) { replyTimeoutMs = ms; }
void FakeIoDevice::retranslate() { ++retranslateCount; }

void FakeIoDevice::AddLoadRequest(QVariant request, ICommand *resultCommand, ICommand *queueEmptyCommand)
{
    calls.append({request, resultCommand, queueEmptyCommand});
}
