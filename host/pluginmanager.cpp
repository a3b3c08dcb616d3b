#include "pluginmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include "ivarnoplugin.h"

PluginManager::PluginManager()
{
    QDir dir(QCoreApplication::applicationDirPath());
    // Without a "plugins" folder the program's own folder is tried.
    dir.cd(QStringLiteral("plugins"));

    const QFileInfoList entries = dir.entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        // The loader is discarded at once; the library stays loaded because
        // it is never unloaded, and the plug-in object lives in it.
        QPluginLoader loader(entry.absoluteFilePath());
        QObject *root = loader.instance();
        if (!root)
            continue;
        auto *plugin = qobject_cast<IVarnoPlugin *>(root);
        if (!plugin)
            continue;
        accept(plugin);
    }
}

PluginManager::PluginManager(const QList<IVarnoPlugin *> &plugins)
{
    for (IVarnoPlugin *plugin : plugins) {
        if (plugin)
            accept(plugin);
    }
}

PluginManager::~PluginManager()
{
    for (IVarnoPlugin *plugin : qAsConst(pluginList))
        delete plugin;
    pluginList.clear();
}

QList<IVarnoPlugin *> PluginManager::plugins() const
{
    return pluginList;
}

void PluginManager::accept(IVarnoPlugin *plugin)
{
    plugin->init();
    pluginList.append(plugin);
}
