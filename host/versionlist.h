#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The update service's reply: a document element whose first child is the
// list; each element of the list with exactly the children name, version
// and link (in that order, nothing else) is one entry.
class VersionList
{
public:
    struct Entry
    {
        QString name;
        QString version;
        QString link;
    };

    // A reply body larger than this is refused unread.
    static constexpr qint64 maxReplyBytes = 64 * 1024;

    // The well-formed entries of body, in document order; an empty list for
    // a body that is no XML or has another shape.
    static QList<Entry> parse(const QByteArray &body);
};
