/*
 * Checks how UpdateServer turns a host[:port] string into the version-query URL, and how
 * versionQueryUrl() prefers the TOOLHOST_UPDATE_SERVER value over a built-in default. The accepted
 * inputs are a bare host, an IPv4 address or a bracketed IPv6 address, each with an optional port
 * from 1 to 65535, and surrounding blanks are trimmed. Anything with a scheme, path, user, query,
 * fragment or inner blank gives an invalid URL.
 */
#include <QtTest>

#include "updateserver.h"

class TestUpdateServer : public QObject
{
    Q_OBJECT
private slots:
    void urlForServer_data();
    void urlForServer();
    void environmentOverridesDefault();
};

void TestUpdateServer::urlForServer_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("url");

    const QString path = QStringLiteral("/api/orvane/v1/versionsPcTool");
    QTest::newRow("host") << "updates.example" << "http://updates.example" + path;
    QTest::newRow("host and port") << "127.0.0.1:8080" << "http://127.0.0.1:8080" + path;
    QTest::newRow("ipv6 and port") << "[::1]:81" << "http://[::1]:81" + path;
    QTest::newRow("blanks around") << " localhost:9 " << "http://localhost:9" + path;
    QTest::newRow("empty") << "" << "";
    QTest::newRow("scheme") << "https://evil.example" << "";
    QTest::newRow("path") << "evil.example/x" << "";
    QTest::newRow("user") << "me@evil.example" << "";
    QTest::newRow("query") << "evil.example?x=1" << "";
    QTest::newRow("fragment") << "evil.example#x" << "";
    QTest::newRow("port too large") << "h:65536" << "";
    QTest::newRow("port zero") << "h:0" << "";
    QTest::newRow("port not a number") << "h:http" << "";
    QTest::newRow("empty port") << "h:" << "";
    QTest::newRow("blank inside") << "a b" << "";
}

void TestUpdateServer::urlForServer()
{
    QFETCH(QString, server);
    QFETCH(QString, url);
    const QUrl result = UpdateServer::urlForServer(server);
    // An empty expected url stands for an invalid result; only valid results are compared as text.
    QCOMPARE(result.isValid(), !url.isEmpty());
    if (!url.isEmpty())
        QCOMPARE(result.toString(), url);
}

void TestUpdateServer::environmentOverridesDefault()
{
    qputenv("TOOLHOST_UPDATE_SERVER", "127.0.0.1:4711");
    QCOMPARE(UpdateServer::versionQueryUrl().toString(),
             QString("http://127.0.0.1:4711/api/orvane/v1/versionsPcTool"));

    qunsetenv("TOOLHOST_UPDATE_SERVER");
    const QUrl fallback = UpdateServer::versionQueryUrl();
    QVERIFY(fallback.isValid());
    QCOMPARE(fallback.path(), QString("/api/orvane/v1/versionsPcTool"));

    // A rejected value does not give an invalid URL: versionQueryUrl falls back to the same
    // default it uses when the variable is unset.
    qputenv("TOOLHOST_UPDATE_SERVER", "file:///etc/passwd");
    QCOMPARE(UpdateServer::versionQueryUrl(), fallback);
    qunsetenv("TOOLHOST_UPDATE_SERVER");
}

QTEST_GUILESS_MAIN(TestUpdateServer)
#include "tst_updateserver.moc"
