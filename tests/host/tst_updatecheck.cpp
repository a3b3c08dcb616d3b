/*
 * Drives the host's package update check end to end against a LocalHttpServer on the loopback
 * address, which the TOOLHOST_UPDATE_SERVER variable points to, with .xpkg files written next to
 * the test binary holding the local version. Each test builds a HostFixture, whose construction
 * starts the check. It then watches either the initStep2 calls that RecordingPlugin records or the
 * MbNotify panel placed in messageContainer. init and cleanup delete every .xpkg file so one row's
 * packages never reach the next, and cleanup also unsets the server variable. The data-driven
 * check covers transport failures, version comparison, reply parsing and how the offered link is
 * rendered.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QNetworkProxy>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "hostfixture.h"
#include "localhttpserver.h"
#include "mbnotify.h"

// The package update check against a server on 127.0.0.1. However the check
// ends, every plug-in gets initStep2() exactly once.
class TestUpdateCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void check_data();
    void check();
    void sendsTheVersionQuery();
    void withoutPackageFilesStartsThePluginsAtOnce();
    void twoOffersShowTheLastAndEndOnOneClick();
    void windowClosedWhileWaiting();
};

// Upper bound for each QTRY wait; the QTRY macros return as soon as their condition holds, so a
// passing row does not wait this long.
static const int checkTimeoutMs = 60000;

// Package files are looked for in the directory of the running executable, so the tests write and
// remove them there.
static QString programDir()
{
    return QCoreApplication::applicationDirPath();
}

// Deletes the regular files matching *.xpkg in that directory and leaves every other file in
// place.
static void removePackageFiles()
{
    QDir dir(programDir());
    for (const QString &name : dir.entryList({"*.xpkg"}, QDir::Files))
        dir.remove(name);
}

static void writePackage(const QString &name, const QByteArray &contents)
{
    QFile file(programDir() + '/' + name);
    // QVERIFY inside a void helper records the failure and returns from the helper only, so the
    // calling test keeps running.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when it goes out of scope, before the host is built and reads
    // it; the bytes are the local version text, e.g. "1.0\n".
    file.write(contents);
}

static QByteArray entry(const QString &name, const QString &version, const QString &link)
{
    // Each field is HTML-escaped so a name or link with & < > or quotes still gives well-formed
    // XML; e.g. link x?p=1&q=2 is written as x?p=1&amp;q=2.
    return QStringLiteral("<package><name>%1</name><version>%2</version><link>%3</link></package>")
        .arg(name.toHtmlEscaped(), version.toHtmlEscaped(), link.toHtmlEscaped())
        .toUtf8();
}

static QByteArray versionList(const QByteArray &entries)
{
    // The entries are inserted raw, which lets rows build deliberately malformed package elements
    // inside a valid envelope.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><response><packages>" + entries + "</packages></response>";
}

// The tests expect 0 while the check is pending and exactly 1 once it has ended.
static int initStep2Count(const RecordingPlugin *plugin)
{
    return plugin->calls().count("initStep2");
}

// The update panel while it is on the message page, else null.
static MbNotify *shownPanel(const HostFixture &host)
{
    // Only direct children count, so a panel that was removed and detached no longer counts as
    // shown.
    return host.child("messageContainer")->findChild<MbNotify *>(QString(), Qt::FindDirectChildrenOnly);
}

static QString panelText(MbNotify *panel)
{
    // The label text is compared as a string, so rows that look for escaped forms such as &quot;
    // match the stored markup, not the rendered text.
    return panel->findChild<QLabel *>("lblMbNotificationText")->text();
}

void TestUpdateCheck::initTestCase()
{
    // Test mode keeps QStandardPaths lookups away from the user's real locations during the run.
    QStandardPaths::setTestModeEnabled(true);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void TestUpdateCheck::init()
{
    removePackageFiles();
}

void TestUpdateCheck::cleanup()
{
    removePackageFiles();
    // Each test sets its own server address, so no test inherits the previous one's.
    qunsetenv("TOOLHOST_UPDATE_SERVER");
}

void TestUpdateCheck::check_data()
{
    // server is "reply" for a normal answer, "silent" for a server that accepts but never answers,
    // and "refused" for an address with nothing listening; status and body are what a reply
    // carries.
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // packageFile is the name written in the program directory, and localVersion is its contents,
    // whose first line is the installed version.
    QTest::addColumn<QString>("packageFile");
    QTest::addColumn<QByteArray>("localVersion");
    // Texts the offer shows; empty when nothing may be offered.
    QTest::addColumn<QStringList>("offer");
    // Substrings that must be absent from the offer; they check that quotes or tags in a link do
    // not become live markup.
    QTest::addColumn<QStringList>("notInOffer");

    const QString link = "http://downloads.example/pravik-1.1.zip";
    const QByteArray newer = versionList(entry("pravik", "1.1", link));

    // The refused row still sets a body, but no request ever reaches the local server.
    QTest::newRow("connection refused") << "refused" << 200 << newer << "pravik.xpkg" << QByteArray("1.0\n")
                                        << QStringList() << QStringList();
    QTest::newRow("404") << "reply" << 404 << newer << "pravik.xpkg" << QByteArray("1.0\n") << QStringList()
                         << QStringList();
    // The server never answers, so the check must give up on its own and start the plug-ins
    // without showing an offer.
    QTest::newRow("silent past 2 s") << "silent" << 200 << newer << "pravik.xpkg" << QByteArray("1.0\n")
                                     << QStringList() << QStringList();
    // Only a strictly greater remote version is offered: 1.0 against 1.0 here, and 0.9 against 1.0
    // below, both start the plug-ins directly.
    QTest::newRow("equal version") << "reply" << 200 << versionList(entry("pravik", "1.0", link)) << "pravik.xpkg"
                                   << QByteArray("1.0\n") << QStringList() << QStringList();
    QTest::newRow("older version") << "reply" << 200 << versionList(entry("pravik", "0.9", link)) << "pravik.xpkg"
                                   << QByteArray("1.0\n") << QStringList() << QStringList();
    QTest::newRow("newer version") << "reply" << 200 << newer << "pravik.xpkg" << QByteArray("1.0\n")
                                   << QStringList{"1.1", "<a href=\"" + link + "\">"} << QStringList();
    // Versions are compared part by part as numbers: 10 > 9, although "1.10" sorts before "1.9" as
    // text. This local file has no trailing newline.
    QTest::newRow("1.10 is newer than 1.9")
        << "reply" << 200 << versionList(entry("pravik", "1.10", link)) << "pravik.xpkg" << QByteArray("1.9")
        << QStringList{"1.10"} << QStringList();
    // With equal leading parts, the longer version is newer, so 1.2.0 beats 1.2; the \r\n ending
    // of the local line is not part of the version.
    QTest::newRow("1.2.0 is newer than 1.2")
        << "reply" << 200 << versionList(entry("pravik", "1.2.0", link)) << "pravik.xpkg" << QByteArray("1.2\r\n")
        << QStringList{"1.2.0"} << QStringList();
    // Only the first line counts. It is empty, so the local version is 0 and the 2.0 on the second
    // line is ignored, which makes 0.1 an offer.
    QTest::newRow("empty first line is version 0")
        << "reply" << 200 << versionList(entry("pravik", "0.1", link)) << "pravik.xpkg" << QByteArray("\n2.0\n")
        << QStringList{"0.1"} << QStringList();
    // Truncated XML gives no entries and therefore no offer.
    QTest::newRow("bad xml") << "reply" << 200 << QByteArray("<response><packages><package><name>pravik</name>")
                             << "pravik.xpkg" << QByteArray("1.0\n") << QStringList() << QStringList();
    QTest::newRow("not xml at all") << "reply" << 200 << QByteArray("{\"pravik\": \"9.9\"}") << "pravik.xpkg"
                                    << QByteArray("1.0\n") << QStringList() << QStringList();
    // Children must come as name, version, link; another order, or a fourth child in the next row,
    // makes the package unusable.
    QTest::newRow("wrong element order")
        << "reply" << 200
        << versionList("<package><version>1.1</version><name>pravik</name><link>" + link.toUtf8() + "</link></package>")
        << "pravik.xpkg" << QByteArray("1.0\n") << QStringList() << QStringList();
    QTest::newRow("extra child")
        << "reply" << 200
        << versionList("<package><name>pravik</name><version>1.1</version><link>" + link.toUtf8()
                       + "</link><size>1</size></package>")
        << "pravik.xpkg" << QByteArray("1.0\n") << QStringList() << QStringList();
    // The entry's name is matched to the package file's base name with case, so PRAVIK does not
    // match pravik.xpkg.
    QTest::newRow("name in other case") << "reply" << 200 << versionList(entry("PRAVIK", "1.1", link))
                                        << "pravik.xpkg" << QByteArray("1.0\n") << QStringList() << QStringList();
    // Only files ending in lower-case .xpkg are taken as packages here, so nothing is checked or
    // offered.
    QTest::newRow("package ending in capitals")
        << "reply" << 200 << newer << "pravik.XPKG" << QByteArray("1.0\n") << QStringList() << QStringList();
    // A name with a path part such as ../pravik matches no package file, so nothing is offered.
    QTest::newRow("name leading out of the folder")
        << "reply" << 200 << versionList(entry("../pravik", "1.1", link)) << "pravik.xpkg" << QByteArray("1.0\n")
        << QStringList() << QStringList();
    // A link that is not a web address is shown as escaped text without an anchor, and the tags
    // inside it are escaped rather than rendered.
    QTest::newRow("markup in the link is shown, not run")
        << "reply" << 200 << versionList(entry("pravik", "1.1", "javascript:alert(1)\"><b>bold</b>"))
        << "pravik.xpkg" << QByteArray("1.0\n")
        << QStringList{"javascript:alert(1)&quot;&gt;&lt;b&gt;bold&lt;/b&gt;"} << QStringList{"<a ", "<b>"};
    // Inside the href attribute, the & of the query is written as &amp;.
    QTest::newRow("query in a web link is escaped in the address")
        << "reply" << 200 << versionList(entry("pravik", "1.1", "https://downloads.example/a?x=1&y=2"))
        << "pravik.xpkg" << QByteArray("1.0\n")
        << QStringList{"<a href=\"https://downloads.example/a?x=1&amp;y=2\">"} << QStringList();
    // A quote in the link drops the anchor, and the link text is shown escaped.
    QTest::newRow("quote in a link makes it no link")
        << "reply" << 200 << versionList(entry("pravik", "1.1", "https://downloads.example/a\" onclick=\"x"))
        << "pravik.xpkg" << QByteArray("1.0\n")
        << QStringList{"https://downloads.example/a&quot; onclick=&quot;x"} << QStringList{"<a "};
    // A file: URL gets no anchor and appears only as plain text.
    QTest::newRow("file link is not clickable")
        << "reply" << 200 << versionList(entry("pravik", "1.1", "file:///etc/passwd")) << "pravik.xpkg"
        << QByteArray("1.0\n") << QStringList{"file:///etc/passwd"} << QStringList{"<a "};

    // 200 KiB of padding after the entry pushes the reply past the size cap, so even a valid newer
    // entry is not offered.
    QByteArray huge = versionList(entry("pravik", "1.1", link) + QByteArray(200 * 1024, ' '));
    QTest::newRow("reply over the size cap") << "reply" << 200 << huge << "pravik.xpkg" << QByteArray("1.0\n")
                                             << QStringList() << QStringList();
}

void TestUpdateCheck::check()
{
    QFETCH(QString, server);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, packageFile);
    QFETCH(QByteArray, localVersion);
    QFETCH(QStringList, offer);
    QFETCH(QStringList, notInOffer);

    LocalHttpServer http;
    QVERIFY(http.start());
    http.status = status;
    http.body = body;
    http.silent = server == "silent";
    // For refused, the check is pointed at closedPort() instead of the running server, so http
    // records no request.
    if (server == "refused")
        qputenv("TOOLHOST_UPDATE_SERVER", "127.0.0.1:" + QByteArray::number(LocalHttpServer::closedPort()));
    else
        qputenv("TOOLHOST_UPDATE_SERVER", http.address());
    // Written before the host is built, because the check starts during the window's construction.
    writePackage(packageFile, localVersion);

    HostFixture host({"alpha", "beta"});
    // Right after construction the check is still pending in every row, so no plug-in has been
    // started yet.
    QCOMPARE(initStep2Count(host.plugins.at(0)), 0);

    if (offer.isEmpty()) {
        // With nothing to offer, the first plug-in is started once the check ends, whether by
        // failure, silence or an old version, and no panel remains.
        QTRY_COMPARE_WITH_TIMEOUT(initStep2Count(host.plugins.at(0)), 1, checkTimeoutMs);
        QVERIFY(!shownPanel(host));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(shownPanel(host), checkTimeoutMs);
        MbNotify *panel = shownPanel(host);
        const QString text = panelText(panel);
        for (const QString &part : offer)
            QVERIFY2(text.contains(part), qPrintable(text));
        for (const QString &part : notInOffer)
            QVERIFY2(!text.contains(part), qPrintable(text));
        // While the offer is up, the navigation bar is disabled.
        QVERIFY(!host.child("wNavBar")->isEnabled());
        // The plug-ins wait for the user.
        QCOMPARE(initStep2Count(host.plugins.at(0)), 0);
        // One click on accept must take the panel off the message page, leave it without a parent,
        // re-enable navigation and return the stack to pageMain.
        panel->acceptButton()->click();
        QVERIFY(!shownPanel(host));
        QVERIFY(!panel->parent());
        QVERIFY(host.child("wNavBar")->isEnabled());
        QCOMPARE(qobject_cast<QStackedWidget *>(host.child("stackedWidget"))->currentWidget(),
                 host.child("pageMain"));
    }

    // Let the connection end on both sides; nothing may start the plug-ins again.
    if (server != "refused")
        QTRY_COMPARE_WITH_TIMEOUT(http.closedConnections, http.requests.size(), checkTimeoutMs);
    // However the row ended, each plug-in gets exactly one initStep2, and the journal shows them
    // in plug-in order, alpha before beta.
    for (RecordingPlugin *plugin : host.plugins)
        QCOMPARE(initStep2Count(plugin), 1);
    QCOMPARE(host.journal.filter("initStep2"), QStringList({"alpha:initStep2", "beta:initStep2"}));
}

void TestUpdateCheck::sendsTheVersionQuery()
{
    LocalHttpServer http;
    QVERIFY(http.start());
    http.body = versionList(entry("pravik", "1.0", "http://x/"));
    qputenv("TOOLHOST_UPDATE_SERVER", http.address());
    // A package file makes the host ask the server; with an equal version no offer follows, so the
    // plug-in starts when the reply has been handled.
    writePackage("pravik.xpkg", "1.0\n");

    HostFixture host({"alpha"});
    QTRY_COMPARE_WITH_TIMEOUT(initStep2Count(host.plugins.at(0)), 1, checkTimeoutMs);
    // Exactly one request is made.
    QCOMPARE(http.requests.size(), 1);
    // requests holds the raw request text: the first line is the request line, and the remaining
    // lines are headers, trimmed here of their \r.
    const QList<QByteArray> lines = http.requests.first().split('\n');
    QCOMPARE(lines.first().trimmed(), QByteArray("GET /api/orvane/v1/versionsPcTool HTTP/1.1"));
    QStringList headers;
    for (const QByteArray &line : lines.mid(1))
        headers << QString::fromLatin1(line.trimmed());
    // Header lines are compared verbatim after trimming.
    QVERIFY(headers.contains("User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; rv:7.0.1) Gecko/20100101 Firefox/7.0.1"));
    QVERIFY(headers.contains("Accept: text/xml"));
}

void TestUpdateCheck::withoutPackageFilesStartsThePluginsAtOnce()
{
    LocalHttpServer http;
    QVERIFY(http.start());
    qputenv("TOOLHOST_UPDATE_SERVER", http.address());

    // With no .xpkg file there is nothing to check, so the plug-ins start synchronously and the
    // server is never contacted.
    HostFixture host({"alpha", "beta", "p2", "p3", "fifth"});
    // Already during the window's construction, before any event ran.
    for (RecordingPlugin *plugin : host.plugins)
        QCOMPARE(initStep2Count(plugin), 1);
    // Runs pending events, so a queued connection attempt would reach the server before the two
    // checks below.
    QCoreApplication::processEvents();
    QVERIFY(http.requests.isEmpty());
    QVERIFY(!http.hasPendingConnections());
}

void TestUpdateCheck::twoOffersShowTheLastAndEndOnOneClick()
{
    LocalHttpServer http;
    QVERIFY(http.start());
    http.body = versionList(entry("first", "2.0", "http://x/first") + entry("second", "3.0", "http://x/second"));
    qputenv("TOOLHOST_UPDATE_SERVER", http.address());
    writePackage("first.xpkg", "1.0\n");
    writePackage("second.xpkg", "1.0\n");

    HostFixture host({"alpha", "beta"});
    QTRY_VERIFY_WITH_TIMEOUT(shownPanel(host), checkTimeoutMs);
    const QString text = panelText(shownPanel(host));
    // Of two newer packages, only the offer of the last entry in the reply is shown.
    QVERIFY2(text.contains("3.0") && text.contains("http://x/second"), qPrintable(text));
    QVERIFY(!text.contains("http://x/first"));
    // One panel: the message page is on the stack once.
    shownPanel(host)->acceptButton()->click();
    // A single click brings the stack back to pageMain, and each plug-in has been started once.
    QCOMPARE(qobject_cast<QStackedWidget *>(host.child("stackedWidget"))->currentWidget(), host.child("pageMain"));
    for (RecordingPlugin *plugin : host.plugins)
        QCOMPARE(initStep2Count(plugin), 1);
}

void TestUpdateCheck::windowClosedWhileWaiting()
{
    LocalHttpServer http;
    QVERIFY(http.start());
    http.silent = true;
    qputenv("TOOLHOST_UPDATE_SERVER", http.address());
    writePackage("pravik.xpkg", "1.0\n");

    HostFixture host({"alpha"});
    // Waiting for the request makes sure the check is pending on a server that never answers.
    QTRY_COMPARE_WITH_TIMEOUT(http.requests.size(), 1, checkTimeoutMs);
    // Destroying the window mid-check must close the connection and start no plug-in.
    host.window.reset();
    QTRY_COMPARE_WITH_TIMEOUT(http.closedConnections, 1, checkTimeoutMs);
    QCOMPARE(initStep2Count(host.plugins.first()), 0);
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
