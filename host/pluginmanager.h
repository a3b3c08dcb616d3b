#pragma once

#include <QList>

class IVarnoPlugin;

// The host's plug-in list: every library below "plugins" that answers the
// plug-in interface, initialised in load order and owned until exit.
class PluginManager
{
public:
    PluginManager();
    // Takes over plug-ins built elsewhere (tests) as if they had been loaded
    // in this order: each gets init() before the next is taken.
    explicit PluginManager(const QList<IVarnoPlugin *> &plugins);
    ~PluginManager();

    QList<IVarnoPlugin *> plugins() const;

private:
    Q_DISABLE_COPY(PluginManager)

    void accept(IVarnoPlugin *plugin);

    QList<IVarnoPlugin *> pluginList;
};
