/*
 * Turns the update service's XML reply into name, version and link entries, and skips every list
 * element whose shape does not match exactly.
 */
#include "versionlist.h"

#include <QDomDocument>

QList<VersionList::Entry> VersionList::parse(const QByteArray &body)
{
    QList<Entry> entries;
    // A body of exactly maxReplyBytes is still parsed.
    if (body.size() > maxReplyBytes)
        return entries;

    QDomDocument document;
    if (!document.setContent(body))
        return entries;

    const QDomNode list = document.documentElement().firstChild();
    for (QDomNode node = list.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomNodeList children = node.childNodes();
        // childNodes() counts every kind of node, so a comment beside the three elements changes
        // the count and the entry is skipped.
        if (children.count() != 3)
            continue;
        const QDomElement name = children.at(0).toElement();
        const QDomElement version = children.at(1).toElement();
        const QDomElement link = children.at(2).toElement();
        if (name.tagName() != QLatin1String("name") || version.tagName() != QLatin1String("version")
            || link.tagName() != QLatin1String("link"))
            continue;
        entries.append({name.text(), version.text(), link.text()});
    }
    return entries;
}
