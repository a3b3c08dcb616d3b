/*
 * Each interface call first appends "<name>:<operation>" to the journal, if one is set, and then
 * does its small part. init() creates the tile and page, and initStep2() enables the tile. calls()
 * reads the shared journal back through the name prefix. The getters return whatever init() built,
 * or null before it.
 */
#include "recordingplugin.h"

#include <QCoreApplication>

#include "recordingview.h"
#include "testtile.h"

// The journal may be null; then nothing is recorded and calls() is empty.
RecordingPlugin::RecordingPlugin(const QString &name, QStringList *journal)
    : name(name), pluginName(name), journal(journal)
{
}

RecordingPlugin::~RecordingPlugin()
{
    // A plug-in the host never placed still owns its tile and page.
    if (tile && !tile->parent())
        delete tile;
    if (view && !view->parent())
        delete view;
}

QStringList RecordingPlugin::calls() const
{
    QStringList mine;
    if (!journal)
        return mine;
    // The colon is part of the prefix, so "p1" does not take "p10:init" lines.
    const QString prefix = name + QLatin1Char(':');
    for (const QString &line : qAsConst(*journal)) {
        if (line.startsWith(prefix))
            mine << line.mid(prefix.size());
    }
    return mine;
}

QWidget *RecordingPlugin::getSelector()
{
    record(QStringLiteral("getSelector"));
    return tile;
}

QWidget *RecordingPlugin::getView()
{
    record(QStringLiteral("getView"));
    return view;
}

QString RecordingPlugin::getLicenses()
{
    record(QStringLiteral("getLicenses"));
    // Carries a host text so that a test sees which language was installed
    // when the host asked.
    return QStringLiteral("Licence of %1 [%2]").arg(name, QCoreApplication::translate("MainWindow", "locBtnNavBack"));
}

QString RecordingPlugin::getPluginName()
{
    record(QStringLiteral("getPluginName"));
    return pluginName;
}

void RecordingPlugin::setViewAbout(CategoryView *about)
{
    record(QStringLiteral("setViewAbout"));
    this->about = about;
}

void RecordingPlugin::setMessageboxCommandReceiver(IMessageboxCommands *receiver)
{
    record(QStringLiteral("setMessageboxCommandReceiver"));
    this->receiver = receiver;
}

void RecordingPlugin::retranslateUi()
{
    record(QStringLiteral("retranslateUi"));
}

void RecordingPlugin::init()
{
    record(QStringLiteral("init"));
    tile = new TestTile(pluginName);
    // The page keeps the journal pointer held now; a later setJournal on the plug-in does not
    // reach it.
    view = new RecordingView(name + QStringLiteral(".view"), journal);
}

void RecordingPlugin::initStep2()
{
    record(QStringLiteral("initStep2"));
    // Tolerates initStep2() without init(), when no tile exists.
    if (tile)
        tile->setEnabled(true);
}

void RecordingPlugin::unload()
{
    record(QStringLiteral("unload"));
}

void RecordingPlugin::record(const QString &operation)
{
    // Virtual so that a subclass can send the same lines elsewhere.
    if (journal)
        journal->append(name + QLatin1Char(':') + operation);
}
