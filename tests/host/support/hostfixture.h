#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "languagemanager.h"
#include "mainwindow.h"
#include "pluginmanager.h"
#include "recordingplugin.h"

// The host as main builds it, with recording plug-ins in place of loaded
// libraries: plug-ins, language manager, window; torn down in reverse.
class HostFixture
{
public:
    explicit HostFixture(const QStringList &pluginNames, bool keepStoredLanguage = false)
        : HostFixture(Built{recordingPlugins(pluginNames)}, keepStoredLanguage)
    {
    }

    // Plug-ins built by the test, which the host takes over.
    struct Built
    {
        QList<RecordingPlugin *> plugins;
    };

    // The plug-ins record into journal.
    explicit HostFixture(const Built &built, bool keepStoredLanguage = false) : plugins(built.plugins)
    {
        if (!keepStoredLanguage)
            QSettings(QStringLiteral("TALVEN"), QStringLiteral("Kovas")).remove(QStringLiteral("global/language"));
        QList<IVarnoPlugin *> list;
        for (RecordingPlugin *plugin : plugins) {
            plugin->setJournal(&journal);
            list << plugin;
        }
        pluginManager.reset(new PluginManager(list));
        languageManager.reset(new LanguageManager(qApp));
        languageManager->loadTranslations();
        window.reset(new MainWindow(languageManager.get(), pluginManager.get(), nullptr));
        deliverLanguageChange();
    }

    ~HostFixture()
    {
        window.reset();
        // Translators stay installed in the application otherwise, and would
        // outlive this host into the next test.
        languageManager->setLanguage(QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        languageManager.reset();
        pluginManager.reset();
    }

    static QList<RecordingPlugin *> recordingPlugins(const QStringList &names)
    {
        QList<RecordingPlugin *> list;
        for (const QString &name : names)
            list << new RecordingPlugin(name);
        return list;
    }

    // The window hears of installed catalogues through a posted event.
    static void deliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

    template <class T = QWidget>
    T *child(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }

    RecordingPlugin *plugin(const QString &name) const
    {
        for (RecordingPlugin *p : plugins) {
            if (p->name == name)
                return p;
        }
        return nullptr;
    }

    QStringList journal;
    QList<RecordingPlugin *> plugins;
    std::unique_ptr<PluginManager> pluginManager;
    std::unique_ptr<LanguageManager> languageManager;
    std::unique_ptr<MainWindow> window;
};
