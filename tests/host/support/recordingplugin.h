#pragma once

#include <QPointer>
#include <QStringList>

#include "ivarnoplugin.h"

class RecordingView;
class TestTile;

// A plug-in that records each host call as "<name>:<operation>", in call
// order, into a journal that several plug-ins may share. init() builds a
// TestTile and a RecordingView page; both name themselves after the plug-in.
class RecordingPlugin : public IVarnoPlugin
{
    Q_OBJECT
public:
    explicit RecordingPlugin(const QString &name, QStringList *journal = nullptr);
    ~RecordingPlugin() override;

    QString name;
    // What getPluginName() answers; the name unless a test changes it.
    QString pluginName;
    QPointer<TestTile> tile;
    QPointer<RecordingView> view;
    IMessageboxCommands *receiver = nullptr;
    CategoryView *about = nullptr;

    // Texts of the journal lines of this plug-in, without the name.
    QStringList calls() const;
    // Where this plug-in and the page that init() builds record.
    void setJournal(QStringList *journal) { this->journal = journal; }

public slots:
    QWidget *getSelector() override;
    QWidget *getView() override;
    QString getLicenses() override;
    QString getPluginName() override;
    void setViewAbout(CategoryView *about) override;
    void setMessageboxCommandReceiver(IMessageboxCommands *receiver) override;
    void retranslateUi() override;
    void init() override;
    void initStep2() override;
    void unload() override;

protected:
    virtual void record(const QString &operation);

    QStringList *journal;
};
