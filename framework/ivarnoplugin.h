/*
 * Declares the interface every plug-in implements and registers it with Qt's plug-in system, so
 * the host can cast a loaded instance to it.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

#include "framework_export.h"

class QWidget;
class CategoryView;
class IMessageboxCommands;

#define IVarnoPlugin_iid "kiv.Varno.PluginInterface/1.0"

// All that the host knows of a plug-in.
class FRAMEWORK_EXPORT IVarnoPlugin : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void enableWizardButton(bool enable);

public slots:
    virtual QWidget *getSelector() = 0;
    virtual QWidget *getView() = 0;
    virtual QString getLicenses() = 0;
    virtual QString getPluginName() = 0;
    virtual void setViewAbout(CategoryView *about) = 0;
    virtual void setMessageboxCommandReceiver(IMessageboxCommands *receiver) = 0;
    virtual void retranslateUi() = 0;
    virtual void init() = 0;
    virtual void initStep2() = 0;
    virtual void unload() = 0;
};

// Binds the identifier string to the interface; qobject_cast and the plug-in loader only match
// plug-ins built with the same string.
Q_DECLARE_INTERFACE(IVarnoPlugin, IVarnoPlugin_iid)
