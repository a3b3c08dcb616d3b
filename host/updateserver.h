#pragma once

#include <QString>
#include <QUrl>

// Where the package version query goes: the build's default server, or the
// one named by TOOLHOST_UPDATE_SERVER ("host" or "host:port").
class UpdateServer
{
public:
    static const char *const environmentVariable;
    static const char *const versionQueryPath;

    // The version query URL: plain http on the server, no query.
    static QUrl versionQueryUrl();

    // The URL for a "host[:port]" text; an invalid URL when the text names
    // anything else (a scheme, user, path, query, bad port).
    static QUrl urlForServer(const QString &server);
};
