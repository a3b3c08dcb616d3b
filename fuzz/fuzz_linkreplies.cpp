// libFuzzer target: the device link's reply assembly against a device that
// answers in arbitrary chunks, late, short, with surplus, error words,
// garbled frames or line noise, for a queue of requests.
//
// The link runs on its port's memory mode; nothing runs the event loop, so
// time passes only where the input says: a poll of the queue, the reply
// time-out, or the end of the settling (the line quiet long enough).
//
// The device model: each request's reply (in the form the input picks when
// the frame goes out) joins the device's output in order; the output goes
// out in chunks the input sizes, and line noise (bytes with the top bit
// set, which can form no header) only between frames, not after a cut one. A reply may come at
// any time until the line has been quiet for the settling after its request
// ended; after that the device has given up on it. That is the lateness the
// link promises to cope with.
//
// What must hold: every request queued ends exactly once, in queue order,
// unless clearRequests dropped it (then never); a request ends well only on
// a reply that was sent whole and unharmed, and only with the values of its
// own reply (each reply carries its request's number); the queue keeps
// moving: with time passing and the device quiet, all requests end.

#include <QCoreApplication>
#include <QList>
#include <QMetaMethod>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "icommand.h"
#include "ioorvanepcp.h"
#include "resultmap.h"

namespace {

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

IoOrvanePcp *sharedLink = nullptr;

[[noreturn]] void fail()
{
    __builtin_trap();
}

class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_pos >= m_size; }
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

enum Kind { DeviceRead, PcLogRead, ResetWrite, KindCount };

// How the device answers one request.
enum Shape { Good, ErrorWord, GarbledPayload, Short, NoReply, Surplus, BadLength, OtherCommand, ShapeCount };

quint8 checksum(const QByteArray &bytes)
{
    quint8 sum = 0;
    for (char b : bytes)
        sum = quint8(sum + quint8(b));
    return sum;
}

QByteArray frame(quint8 classByte, quint8 commandByte, quint8 op, const QByteArray &payload)
{
    QByteArray f;
    f.append(char(classByte));
    f.append(char(commandByte));
    f.append(char(0x01));
    f.append(char(op));
    f.append(char(payload.size() >> 8));
    f.append(char(payload.size() & 0xFF));
    f.append(payload);
    f.append(char(checksum(f)));
    return f;
}

QByteArray serialOf(int id)
{
    return QByteArrayLiteral("REQ") + QByteArray::number(id);
}

struct Request
{
    int id = 0;
    Kind kind = DeviceRead;
    QString group;
    Shape shape = Good;
    int ends = 0;
    bool sent = false;
    bool cleared = false;
    bool replyOpen = false; // the device may still send (the rest of) its reply
    QByteArray reply;       // what the device sends for it
    int delivered = 0;

    QVariant request() const
    {
        switch (kind) {
        case DeviceRead:
            return QVariantMap{{group, false}};
        case PcLogRead:
            return QVariantMap{{group, false}};
        default:
            return QVariantMap{{group, false}, {QStringLiteral("factoryReset"), false}};
        }
    }
    QByteArray expectedFrame() const
    {
        switch (kind) {
        case DeviceRead:
            return QByteArray::fromHex("40080001000049");
        case PcLogRead:
            return QByteArray::fromHex("40140001000055");
        default:
            return QByteArray::fromHex("40010002000043");
        }
    }
    QByteArray goodReply() const
    {
        switch (kind) {
        case DeviceRead: {
            QByteArray payload = serialOf(id).leftJustified(20, '\0') + QByteArray("1.00.001700").leftJustified(16, '\0')
                                 + QByteArray("drv").leftJustified(20, '\0');
            return frame(0x40, 0x08, 0x03, payload);
        }
        case PcLogRead: {
            const quint32 time = quint32(1000 + id);
            QByteArray payload(20, '\0');
            for (int i = 0; i < 4; ++i)
                payload[i] = char(time >> (8 * i));
            payload[4] = 23;
            return frame(0x40, 0x14, 0x03, payload);
        }
        default:
            return frame(0x40, 0x01, 0x04, QByteArray());
        }
    }
};

class Harness;

class ResultCommand final : public ICommand
{
public:
    ResultCommand(Harness *harness, int index) : harness(harness), index(index) {}
    void execute(QVariant result) override;
    Harness *harness;
    int index;
};

class Harness
{
public:
    Harness(Input &in, IoOrvanePcp &link) : in(in), link(link)
    {
        // The link of the last input ended idle with its line quiet.
        link.port().takeWritten();
        if (!link.isOpen())
            fail();
        const int count = 2 + in.byte() % 7;
        for (int i = 0; i < count; ++i)
            add();
    }

    void add()
    {
        auto r = std::make_unique<Request>();
        r->id = requests.size();
        r->kind = Kind(in.byte() % KindCount);
        r->group = r->kind == DeviceRead ? QStringLiteral("DEVICE")
                   : r->kind == PcLogRead ? QStringLiteral("PC_LOG_PREV")
                                          : QStringLiteral("FACTORYRESET");
        commands.push_back(std::make_unique<ResultCommand>(this, r->id));
        link.AddLoadRequest(r->request(), commands.back().get());
        queued << r->id;
        requests.push_back(std::move(r));
    }

    // The frames the link wrote since the last look go to the queued
    // requests in order; each gets the reply the input shapes for it.
    void takeFrames()
    {
        for (const QByteArray &written : link.port().takeWritten()) {
            if (queued.isEmpty())
                fail(); // a frame for no request
            Request &r = *requests[queued.takeFirst()];
            if (written != r.expectedFrame())
                fail();
            r.sent = true;
            r.replyOpen = true;
            inFlight = r.id;
            shape(r);
            device << r.id;
        }
    }

    void shape(Request &r)
    {
        r.shape = Shape(in.byte() % ShapeCount);
        QByteArray reply = r.goodReply();
        const int payloadBytes = reply.size() - 7;
        switch (r.shape) {
        case Good:
            break;
        case ErrorWord: {
            static const quint16 words[] = {0x0AAA, 0x0BBB, 0x0CCC, 0x0DDD, 0x0EEE, 0x0FFF};
            const quint16 word = words[in.byte() % 6];
            QByteArray payload(qMax(2, payloadBytes), '\0');
            payload[0] = char(word & 0xFF);
            payload[1] = char(word >> 8);
            reply = frame(quint8(reply.at(0)), quint8(reply.at(1)), quint8(reply.at(3)), payload);
            break;
        }
        case GarbledPayload: {
            const int at = 6 + in.byte() % qMax(1, payloadBytes + 1); // the checksum when no payload
            reply[at] = char(reply.at(at) ^ (1 << (in.byte() % 8)));
            break;
        }
        case Short:
            reply.chop(1 + in.byte() % reply.size());
            break;
        case NoReply:
            reply.clear();
            break;
        case Surplus:
            reply.append(noise(1 + in.byte() % 8));
            break;
        case BadLength: {
            reply[5] = char(reply.at(5) ^ (1 + in.byte() % 0x7F));
            reply[reply.size() - 1] = char(checksum(reply.left(reply.size() - 1)));
            break;
        }
        case OtherCommand:
            reply[1] = char(reply.at(1) ^ 0x80);
            reply[reply.size() - 1] = char(checksum(reply.left(reply.size() - 1)));
            break;
        case ShapeCount:
            break;
        }
        r.reply = reply;
    }

    QByteArray noise(int count)
    {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes.append(char(in.byte() | 0x80));
        return bytes;
    }

    // The request whose reply the device sends next; -1 when none.
    int deviceHead()
    {
        while (!device.isEmpty()) {
            const Request &r = *requests[device.first()];
            if (r.replyOpen && r.delivered < r.reply.size())
                return r.id;
            device.removeFirst();
        }
        return -1;
    }

    void deliver(int count)
    {
        const int head = deviceHead();
        if (head < 0)
            return;
        Request &r = *requests[head];
        const QByteArray chunk = r.reply.mid(r.delivered, count);
        r.delivered += chunk.size();
        link.port().feed(chunk);
        takeFrames();
    }

    void lineNoise(int count)
    {
        // Between frames only: noise after the start of a frame, also of
        // one the device cut short, could make up its rest, checksum and
        // all, which no 8-bit sum can tell.
        for (const auto &r : requests) {
            if (r->replyOpen && r->delivered > 0
                && (r->delivered < r->reply.size() || r->delivered < r->goodReply().size()))
                return;
        }
        link.port().feed(noise(count));
        takeFrames();
    }

    void invoke(const char *slot)
    {
        const QMetaObject *meta = link.metaObject();
        if (!meta->method(meta->indexOfSlot(slot)).invoke(&link, Qt::DirectConnection))
            fail();
    }

    void poll()
    {
        invoke("_checkQueue()");
        takeFrames();
    }

    void timeout()
    {
        invoke("timeout()");
        takeFrames();
    }

    // The line has been quiet for the settling: the device has given up on
    // the replies of requests that ended before.
    void settle()
    {
        for (auto &r : requests) {
            if (r->sent && (r->ends > 0 || r->cleared))
                r->replyOpen = false;
        }
        invoke("settleDone()");
        takeFrames();
    }

    void clear()
    {
        if (inFlight < 0 || requests[inFlight]->ends > 0 || requests[inFlight]->cleared)
            return; // nothing pending: the queue stays
        requests[inFlight]->cleared = true;
        for (int id : qAsConst(queued))
            requests[id]->cleared = true;
        queued.clear();
        link.clearRequests();
        // New requests keep the queue busy.
        add();
        add();
    }

    void ended(int index, const QVariant &result)
    {
        Request &r = *requests[index];
        if (r.cleared || !r.sent || ++r.ends > 1 || index <= lastEnded)
            fail();
        lastEnded = index;
        const QVariantMap map = result.toMap();
        if (!map.contains(r.group))
            fail();
        if (!map.value(r.group).toBool()) {
            if (map.size() != 1)
                fail();
            return;
        }
        // Well only on its own reply, sent whole and unharmed.
        if ((r.shape != Good && r.shape != Surplus) || r.delivered < r.goodReply().size())
            fail();
        if (r.kind == DeviceRead && map.value(QStringLiteral("Serial")).toByteArray() != serialOf(r.id))
            fail();
        if (r.kind == PcLogRead && ResultMap::values(map, QStringLiteral("PcLog")).value(0).toUInt() != uint(1000 + r.id))
            fail();
    }

    bool allEnded() const
    {
        for (const auto &r : requests) {
            if (!r->cleared && r->ends == 0)
                return false;
        }
        return true;
    }

    void run()
    {
        while (!in.atEnd()) {
            const uint8_t op = in.byte();
            switch (op % 8) {
            case 0:
            case 1:
                deliver(1 + in.byte() % 80);
                break;
            case 2:
                deliver(1 << 10);
                break;
            case 3:
                poll();
                break;
            case 4:
                timeout();
                break;
            case 5:
                settle();
                break;
            case 6:
                lineNoise(1 + in.byte() % 16);
                break;
            case 7:
                if (op & 0x80)
                    clear();
                else
                    poll();
                break;
            }
        }
        // Time passes and the device says what it still has: everything ends.
        for (int round = 0; round < 4 * int(requests.size()) + 8 && !allEnded(); ++round) {
            deliver(1 << 10);
            poll();
            timeout();
            settle();
        }
        for (const auto &r : requests) {
            if (r->cleared ? r->ends != 0 : r->ends != 1)
                fail();
        }
        // A dropped request's reply may still be awaited, or the line be
        // settling: the next input starts with the link idle.
        timeout();
        settle();
    }

    Input &in;
    IoOrvanePcp &link;
    std::vector<std::unique_ptr<Request>> requests;
    std::vector<std::unique_ptr<ResultCommand>> commands;
    QList<int> queued; // added, not yet sent or cleared
    QList<int> device; // sent, in the order the device answers
    int inFlight = -1;
    int lastEnded = -1;
};

void ResultCommand::execute(QVariant result)
{
    harness->ended(index, result);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(quietMessages);
    static QCoreApplication app(*argc, *argv);
    // One link for all inputs: building its message table and texts costs
    // more than a run. Every run leaves it idle, so the next starts alike.
    sharedLink = new IoOrvanePcp;
    sharedLink->port().setMemoryMode(true);
    sharedLink->openDevice(QStringLiteral("memory"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in(data, size);
    Harness harness(in, *sharedLink);
    harness.run();
    return 0;
}
