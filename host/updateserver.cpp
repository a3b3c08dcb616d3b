/*
 * Builds the URL for the package version query. A host[:port] taken from the environment is used
 * when it parses; otherwise the build-time default is used. Either way the URL is plain http with
 * the path fixed to versionQueryPath.
 */
#include "updateserver.h"

#include "hostlog.h"

#ifndef TOOLHOST_UPDATE_SERVER
#error "the build must define TOOLHOST_UPDATE_SERVER"
#endif

const char *const UpdateServer::environmentVariable = "TOOLHOST_UPDATE_SERVER";
const char *const UpdateServer::versionQueryPath = "/api/orvane/v1/versionsPcTool";

QUrl UpdateServer::versionQueryUrl()
{
    const QString fromEnvironment = qEnvironmentVariable(environmentVariable);
    // An unset or empty variable goes straight to the default server, with no warning.
    if (!fromEnvironment.isEmpty()) {
        const QUrl url = urlForServer(fromEnvironment);
        if (url.isValid())
            return url;
        qCWarning(lcHost) << environmentVariable << "is no host[:port], using the default server";
    }
    return urlForServer(QStringLiteral(TOOLHOST_UPDATE_SERVER));
}

QUrl UpdateServer::urlForServer(const QString &server)
{
    const QString trimmed = server.trimmed();
    // Only a host and a port may come from outside; anything that would
    // change the request's scheme, user or path is refused.
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('@'))
        || trimmed.contains(QLatin1Char('?')) || trimmed.contains(QLatin1Char('#'))
        || trimmed.contains(QLatin1Char('\\')))
        return QUrl();

    QUrl url(QStringLiteral("http://") + trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return QUrl();
    // Port 0 is refused, and so is a trailing colon: "box:" parses with no port and would
    // otherwise be accepted as a port-less host.
    if (url.port() == 0 || trimmed.endsWith(QLatin1Char(':')))
        return QUrl();
    url.setPath(QLatin1String(versionQueryPath));
    return url;
}
