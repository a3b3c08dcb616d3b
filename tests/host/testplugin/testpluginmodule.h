#pragma once

#include "recordingplugin.h"

// The recording plug-in as a loadable library. It appends its journal lines
// to the file named by TOOLHOST_TEST_LOG, adding what it can see of the
// host at that moment, and ends the host's event loop with the exit code in
// TOOLHOST_TEST_EXIT_CODE once the host runs.
class TestPluginModule : public RecordingPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IVarnoPlugin_iid)
    Q_INTERFACES(IVarnoPlugin)
public:
    TestPluginModule();
    ~TestPluginModule() override;

    // Appends one line to the journal file.
    static void write(const QString &line);

public slots:
    void init() override;
    void initStep2() override;

protected:
    void record(const QString &operation) override;
};
