#pragma once

#include <QList>
#include <QMainWindow>
#include <QNetworkReply>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "imessageboxcommands.h"
#include "mbnotify.h"
#include "versionlist.h"

class CategoryView;
class LanguageManager;
class PluginManager;
class QLabel;
class Ui_MainWindow;

// The host's only window: title strip with navigation and language bars,
// and a page stack over the main page (plug-in tiles), the plug-ins' pages,
// the about page and the message page that plug-ins borrow for their panels.
class MainWindow : public QMainWindow, public IMessageboxCommands
{
    Q_OBJECT
public:
    MainWindow(LanguageManager *languageManager, PluginManager *pluginManager, QWidget *parent = nullptr);
    ~MainWindow() override;

    void showMessagebox(QWidget *messagebox, bool silent) override;
    void closeMessagebox(bool silent, bool reset) override;
    void closeMessageboxAndShow(QWidget *view, bool silent) override;

    // The "*.xpkg" files of the program folder, in folder order.
    QStringList packageFiles() const;

    // Where the screen layout takes the available screen area from; tests
    // give fixed heights. An empty function restores the primary screen.
    using ScreenAreaSource = std::function<QRect()>;
    static void setScreenAreaSource(ScreenAreaSource source);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onClickBtnNavAbout();
    void onClickBtnNavHome();
    void onCurrentIndexChanged(QString text);
    void clicked(QString name);
    void onWizardChange(bool active, bool finished);
    void requestFinished();
    void onAcceptUpdateClicked();
    void onEnableWizardButton(bool enabled);
    void onRequestError(QNetworkReply::NetworkError code);
    void timeoutError();
    void windowResized(int screen);

private:
    Q_DISABLE_COPY(MainWindow)

    void pushView(QWidget *page, bool silent);
    void placePage(QWidget *page);
    void popView(bool silent, bool reset);
    void updateNavButtons(QWidget *current);
    void setNavigationEnabled(bool enabled);
    void detachMessagebox();
    void setupPlugins();

    void fillAboutPage();
    void fillLanguageBox();
    void restoreLanguage();
    void retranslateHost();
    void applyScreenLayout();
    void watchScreens();

    void checkForUpdates();
    void offerUpdate(const VersionList::Entry &entry);
    void endUpdateCheck();

    Ui_MainWindow *ui;
    LanguageManager *languageManager = nullptr;
    PluginManager *pluginManager = nullptr;
    CategoryView *pageAbout = nullptr;
    QLabel *licenceLabel = nullptr;
    QWidget *currentMessagebox = nullptr;
    QList<QWidget *> viewStack;
    // The about page and the pages of placed plug-ins while not opened yet;
    // each goes into the stack when first shown.
    QList<QPointer<QWidget>> pendingPages;
    QSettings settings;
    QString languageSettingKey;
    QNetworkReply *updateReply = nullptr;
    MbNotify updateNotify;
    QTimer updateTimer;
    // initStep2() goes out once, at the first event that ends the check.
    bool updateCheckEnded = false;
};
