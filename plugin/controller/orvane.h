#pragma once

#include "ivarnoplugin.h"

class Orvane : public IVarnoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IVarnoPlugin_iid)
    Q_INTERFACES(IVarnoPlugin)
public:
    explicit Orvane(QObject *parent = nullptr);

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
};
