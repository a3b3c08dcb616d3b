/*
 * Builds the host window and runs its page stack: pushView and popView switch the stacked widget
 * and tell IView pages through setActive, while plug-in pages and the about page wait in
 * pendingPages until first opened. Up to four plug-ins get a tile on the main page, and the window
 * lends its message page to them through the IMessageboxCommands calls, one panel at a time, with
 * navigation locked meanwhile. The chosen language is stored in settings and applied through the
 * language manager, and each LanguageChange event retranslates the host, the about page, the
 * plug-ins and the licence text. At start a version query runs under a single-shot timer and a
 * size cap, and whichever way it ends, endUpdateCheck gives every plug-in its initStep2 call once.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "categoryview.h"
#include "hostlog.h"
#include "ivarnoplugin.h"
#include "iview.h"
#include "languagemanager.h"
#include "packagefiles.h"
#include "pluginmanager.h"
#include "restyle.h"
#include "updateserver.h"
#include "wizinputreadonly.h"

namespace {

// The same names open the QSettings store in the constructor and become the application's
// identity; the company row of the about page shows the organisation name with underscores turned
// to spaces.
const QString organisationName = QStringLiteral("TALVEN");
const QString applicationName = QStringLiteral("Kovas");
const QString applicationVersion = QStringLiteral("13.42.001275");
// The rights holder as shown on the about page; not translated.
const QString copyrightText = QStringLiteral("\u00a9 2013 TALVEN Ltd. All rights reserved.");

// Keys that address categories of the about page; addInput and addWidget create them, and
// setCategoryText later gives them their translated titles.
const QString aboutCategory = QStringLiteral("MainAbout");
const QString licenceCategory = QStringLiteral("Licence");

// Milliseconds the version query may take before timeoutError aborts it; the timer is single-shot
// and starts only once the request is sent.
constexpr int updateTimeoutMs = 2000;
// The tall pair is used when the primary screen's available height is above shortLayoutMaxHeight,
// the short pair otherwise.
constexpr int tallTitleHeight = 150;
constexpr int tallWindowHeight = 800;
constexpr int shortTitleHeight = 40;
constexpr int shortWindowHeight = 690;
// Available heights above this get the tall layout.
constexpr int shortLayoutMaxHeight = 768;

// Sent as a fixed User-Agent header with the version query.
const char *const userAgent = "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:7.0.1) Gecko/20100101 Firefox/7.0.1";

// Both sheets share the framing of the message areas and differ only in the title strip: an image
// resource in the tall layout, plain white in the short one.
const QString tallStyleSheet = QStringLiteral(
    "#wTitle { background-image: url(:/header); }  "
    "#centralWidget { background-color: rgb(255, 255, 255); } "
    "#viewMessage, #messageContainer { border-width: 1px; border-style: inset; border-color: #535353; "
    "border-radius: 9px; }");
const QString shortStyleSheet = QStringLiteral(
    "#wTitle { background-color: rgb(255, 255, 255); }  "
    "#centralWidget { background-color: rgb(255, 255, 255); } "
    "#viewMessage, #messageContainer { border-width: 1px; border-style: inset; border-color: #535353; "
    "border-radius: 9px; }");

// The host's about rows with their text keys (context "MainWindow").
struct AboutRow
{
    // The row's key names its input for setInputValue and setInputTexts; the three texts are
    // untranslated sources marked with QT_TRANSLATE_NOOP, and tr() in retranslateHost looks them
    // up in the same "MainWindow" context.
    const char *key;
    const char *text;
    const char *description;
    const char *wizard;
};
// The rows are added to the about page in this order.
const AboutRow aboutRows[] = {
    {"PkgId", QT_TRANSLATE_NOOP("MainWindow", "locPkgIdText"), QT_TRANSLATE_NOOP("MainWindow", "locPkgIdDescription"),
     QT_TRANSLATE_NOOP("MainWindow", "locPkgIdWizard")},
    {"PkgVersion", QT_TRANSLATE_NOOP("MainWindow", "locPkgVersionText"),
     QT_TRANSLATE_NOOP("MainWindow", "locPkgVersionDescription"), QT_TRANSLATE_NOOP("MainWindow", "locPkgVersionWizard")},
    {"AppVersion", QT_TRANSLATE_NOOP("MainWindow", "locAppVersionText"),
     QT_TRANSLATE_NOOP("MainWindow", "locAppVersionDescription"), QT_TRANSLATE_NOOP("MainWindow", "locAppVersionWizard")},
    {"AppCompany", QT_TRANSLATE_NOOP("MainWindow", "locAppCompanyText"),
     QT_TRANSLATE_NOOP("MainWindow", "locAppCompanyDescription"), QT_TRANSLATE_NOOP("MainWindow", "locAppCompanyWizard")},
    {"AppCopyright", QT_TRANSLATE_NOOP("MainWindow", "locAppCopyrightText"),
     QT_TRANSLATE_NOOP("MainWindow", "locAppCopyrightDescription"),
     QT_TRANSLATE_NOOP("MainWindow", "locAppCopyrightWizard")},
};

// A function-local static, so one source is shared by every window and exists from first use; it
// starts empty.
MainWindow::ScreenAreaSource &screenAreaSource()
{
    static MainWindow::ScreenAreaSource source;
    return source;
}

// With no source set the primary screen is asked; with no primary screen the empty QRect has
// bottom minus top of -1, which selects the short layout.
QRect availableScreenArea()
{
    if (screenAreaSource())
        return screenAreaSource()();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// "de_DE.QM" -> the German language of Germany; the part after "." is no
// part of the locale.
QLocale localeOfKey(const QString &key)
{
    // A key without a dot is taken whole.
    return QLocale(key.section(QLatin1Char('.'), 0, 0));
}

// Lower-casing first lets ".qm" be removed in any case: "de_DE.QM" becomes ":/de_de", the resource
// path of that language's flag.
QString flagOfKey(const QString &key)
{
    QString name = key.toLower();
    name.remove(QStringLiteral(".qm"));
    return QStringLiteral(":/") + name;
}

} // namespace

MainWindow::MainWindow(LanguageManager *languageManager, PluginManager *pluginManager, QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_MainWindow),
      settings(organisationName, applicationName),
      languageSettingKey(QStringLiteral("global/language"))
{
    // Every later step reaches widgets through ui, so the form must be built first.
    ui->setupUi(this);
    this->languageManager = languageManager;
    this->pluginManager = pluginManager;
    setAccessibleName(QStringLiteral("main"));

    watchScreens();
    // The window's style sheet goes on before the pages come: set on a
    // finished window it restyles every row of every page once more.
    applyScreenLayout();
    // Only configured here; checkForUpdates starts it once the request is out.
    updateTimer.setInterval(updateTimeoutMs);
    updateTimer.setSingleShot(true);

    // Like the plug-ins' pages, stacked when first opened.
    pageAbout = new CategoryView(nullptr, QStringLiteral("pageAbout"), false);
    // The page has no parent yet: the destructor deletes it while it is pending, and once stacked
    // the stacked widget owns it.
    pendingPages.append(pageAbout);
    connect(ui->btnNavAbout, &QPushButton::clicked, this, &MainWindow::onClickBtnNavAbout);
    // Fills in the values only; the row labels come later from retranslateHost.
    fillAboutPage();

    QCoreApplication::setOrganizationName(organisationName);
    QCoreApplication::setApplicationName(applicationName);
    QCoreApplication::setApplicationVersion(applicationVersion);

    // Parentless until addWidget puts it on the about page; its text is set in retranslateHost.
    licenceLabel = new QLabel();
    connect(ui->btnNavBack, &QPushButton::clicked, this, &MainWindow::onClickBtnNavHome);
    // The combo box is filled before its signal is connected, so the first addItem, which makes
    // index 0 current, neither switches the language nor writes the setting.
    fillLanguageBox();
    pageAbout->addWidget(licenceCategory, licenceLabel);

    // The main page becomes the bottom of the stack, which popView never removes.
    pushView(ui->pageMain, false);
    setupPlugins();
    restoreLanguage();
    // Runs last: when there are no package files endUpdateCheck fires at once and needs the
    // plug-ins already set up.
    checkForUpdates();
}

MainWindow::~MainWindow()
{
    // The window owns its pages; those never opened go with it as the
    // stacked ones do.
    for (const QPointer<QWidget> &page : qAsConst(pendingPages))
        delete page.data();
    // Frees only the generated form object; its widgets are children of the window.
    delete ui;
    // The reply dies with its access manager among the children, after the
    // members it reports to are gone.
    if (updateReply)
        updateReply->disconnect(this);
    // The timer member outlives this body, so its timeout must no longer reach the window.
    updateTimer.disconnect(this);
}

// Scans the folder afresh on each call; nothing is cached.
QStringList MainWindow::packageFiles() const
{
    return PackageFiles::list(QCoreApplication::applicationDirPath());
}

// Stored in the shared static and used by the next applyScreenLayout of any window.
void MainWindow::setScreenAreaSource(ScreenAreaSource source)
{
    screenAreaSource() = std::move(source);
}

// Page stack

void MainWindow::pushView(QWidget *page, bool silent)
{
    // Silent only spares the old top its deactivation; the new page is still activated below.
    if (!viewStack.isEmpty() && !silent) {
        if (auto *top = qobject_cast<IView *>(viewStack.last()))
            top->setActive(false, true);
    }
    viewStack.append(page);
    // A null page is still pushed, so a later pop removes it, but the shown page stays unchanged.
    if (page) {
        placePage(page);
        ui->stackedWidget->setCurrentWidget(page);
    }
    if (auto *view = qobject_cast<IView *>(page))
        view->setActive(true, true);
    updateNavButtons(page);
}

void MainWindow::placePage(QWidget *page)
{
    // Pages already stacked, and the main and message pages of the form, are never pending, so
    // this returns at once for them.
    if (!pendingPages.removeOne(page))
        return;
    // The page comes built with all its rows: moved in as it stands, it
    // would be styled all over once more here.
    placeUnstyled(page, [this, page] { ui->stackedWidget->addWidget(page); });
}

void MainWindow::popView(bool silent, bool reset)
{
    // Since the main page is never popped it stays below every other entry, so last() after
    // removeLast always has an element.
    if (viewStack.isEmpty() || viewStack.last() == ui->pageMain)
        return;
    if (auto *top = qobject_cast<IView *>(viewStack.last()))
        top->setActive(false, true);
    viewStack.removeLast();

    // Unlike pushView, silent here skips activating the new top; the popped page is always
    // deactivated.
    QWidget *current = viewStack.last();
    if (current)
        ui->stackedWidget->setCurrentWidget(current);
    if (!silent) {
        if (auto *view = qobject_cast<IView *>(current))
            view->setActive(true, reset);
    }
    updateNavButtons(current);
}

void MainWindow::updateNavButtons(QWidget *current)
{
    // Both are re-enabled first because a wizard or the about page may have disabled them before.
    ui->btnNavBack->setEnabled(true);
    ui->btnNavAbout->setEnabled(true);
    if (current == ui->pageMain) {
        ui->btnNavBack->setEnabled(false);
        ui->line->hide();
        ui->btnNavWizard->hide();
        return;
    }
    // On the about page only the about button is disabled; the wizard controls are left as they
    // were.
    if (current && current == pageAbout) {
        ui->btnNavAbout->setEnabled(false);
        return;
    }
    auto *view = qobject_cast<CategoryView *>(current);
    if (!view || !view->hasWizardSteps())
        return;
    ui->line->show();
    ui->btnNavWizard->show();
}

void MainWindow::setNavigationEnabled(bool enabled)
{
    // Disabling the two containers disables every button and the language box inside them.
    ui->wNavBar->setEnabled(enabled);
    ui->wLanguageBar->setEnabled(enabled);
}

// Message-box service

void MainWindow::showMessagebox(QWidget *messagebox, bool silent)
{
    // One panel at a time: a further request is dropped, not queued. A null
    // panel would leave the bars disabled with nothing to close.
    if (currentMessagebox || !messagebox)
        return;
    // The message page is pushed before the panel goes into its layout.
    pushView(ui->pageMessage, silent);
    currentMessagebox = messagebox;
    ui->verticalLayout_6->addWidget(messagebox);
    messagebox->show();
    setNavigationEnabled(false);
}

// Navigation is re-enabled even when no panel is current.
void MainWindow::detachMessagebox()
{
    setNavigationEnabled(true);
    if (!currentMessagebox)
        return;
    ui->verticalLayout_6->removeWidget(currentMessagebox);
    // Unparented so the panel survives the page and stays the caller's; a widget given a new
    // parent is also hidden.
    currentMessagebox->setParent(nullptr);
    currentMessagebox = nullptr;
}

void MainWindow::closeMessagebox(bool silent, bool reset)
{
    detachMessagebox();
    popView(silent, reset);
}

// The message page stays in the stack under the new view; only the panel is removed.
void MainWindow::closeMessageboxAndShow(QWidget *view, bool silent)
{
    detachMessagebox();
    pushView(view, silent);
}

// Navigation slots

void MainWindow::onClickBtnNavHome()
{
    // Goes back one level, asking the revealed page to reset.
    popView(false, true);
}

void MainWindow::onClickBtnNavAbout()
{
    pushView(pageAbout, false);
}

// Only the first plug-in with a matching name is considered.
void MainWindow::clicked(QString name)
{
    if (!pluginManager)
        return;
    const QList<IVarnoPlugin *> plugins = pluginManager->plugins();
    for (IVarnoPlugin *plugin : plugins) {
        if (plugin->getPluginName() != name)
            continue;
        QWidget *view = plugin->getView();
        // Only the pages of placed plug-ins can be shown; a name that leads
        // to any other plug-in opens nothing.
        if (view && (ui->stackedWidget->indexOf(view) >= 0 || pendingPages.contains(view)))
            pushView(view, false);
        return;
    }
}

void MainWindow::onWizardChange(bool active, bool finished)
{
    Q_UNUSED(finished)
    ui->btnNavBack->setEnabled(!active);
    ui->btnNavAbout->setEnabled(!active);
}

void MainWindow::onEnableWizardButton(bool enabled)
{
    ui->btnNavWizard->setEnabled(enabled);
}

void MainWindow::setupPlugins()
{
    // The grid is set even without a plug-in manager, so the main view always has a layout.
    auto *grid = new QGridLayout();
    grid->setContentsMargins(20, 20, 20, 20);
    ui->viewMain->setLayout(grid);
    if (!pluginManager)
        return;

    const QList<IVarnoPlugin *> plugins = pluginManager->plugins();
    // Only the first four plug-ins are placed; later ones get no tile, page or connections. Tile i
    // lands in row i / 2, column i % 2: 0 at (0,0), 1 at (0,1), 2 at (1,0), 3 at (1,1).
    constexpr int placedPlugins = 4;
    for (int i = 0; i < placedPlugins && i < plugins.size(); ++i) {
        IVarnoPlugin *plugin = plugins.at(i);
        QWidget *tile = plugin->getSelector();
        QWidget *page = plugin->getView();
        auto *view = qobject_cast<IView *>(page);

        if (tile)
            placeUnstyled(tile, [grid, tile, i] { grid->addWidget(tile, i / 2, i % 2); });
        // Placed when first opened: a page stacked now would be styled,
        // polished and measured with all its rows before the window shows.
        if (page)
            pendingPages.append(page);
        // The window receives the plug-in's showMessagebox and close requests.
        plugin->setMessageboxCommandReceiver(this);
        // The tile is any widget with clicked(QString); its class is the
        // plug-in's own, so the signal is found by signature.
        if (tile)
            connect(tile, SIGNAL(clicked(QString)), this, SLOT(clicked(QString)));
        if (view)
            connect(view, &IView::onWizardChange, this, &MainWindow::onWizardChange);
        connect(plugin, &IVarnoPlugin::enableWizardButton, this, &MainWindow::onEnableWizardButton);
        if (view)
            view->setWizardButton(ui->btnNavWizard);
        plugin->setViewAbout(pageAbout);
        if (tile)
            tile->setEnabled(false);
    }
    // The about page and the plug-in pages go together; a page deleted meanwhile turns up as null.
    QList<QWidget *> pages;
    for (const QPointer<QWidget> &page : qAsConst(pendingPages))
        pages << page.data();
    postponePolish(pages);
}

// About page and languages

void MainWindow::fillAboutPage()
{
    // Each row is a read-only input keyed by row.key; its texts stay empty until retranslateHost.
    for (const AboutRow &row : aboutRows) {
        auto *input = new WizInputReadOnly(this, QLatin1String(row.key), 1);
        pageAbout->addInput(aboutCategory, input, QString(), 0, WizInput::Equal, WizInput::FollowEnable);
    }

    // Only the first file in folder order supplies the package rows, so "core.xpkg" gives the id
    // "core"; with no package both rows stay empty.
    const QStringList packages = packageFiles();
    if (!packages.isEmpty()) {
        const QString package = packages.first();
        pageAbout->setInputValue(QStringLiteral("PkgId"), PackageFiles::packageId(package));
        QString version;
        if (PackageFiles::readVersion(QCoreApplication::applicationDirPath() + QLatin1Char('/') + package, &version))
            pageAbout->setInputValue(QStringLiteral("PkgVersion"), version);
    }

    pageAbout->setInputValue(QStringLiteral("AppVersion"), applicationVersion);
    // Copies are made because replace changes the string in place and the constants are const.
    QString company = organisationName;
    pageAbout->setInputValue(QStringLiteral("AppCompany"), company.replace(QLatin1Char('_'), QLatin1Char(' ')));
    QString copyright = copyrightText;
    pageAbout->setInputValue(QStringLiteral("AppCopyright"), copyright.replace(QLatin1Char('_'), QLatin1Char(' ')));
}

void MainWindow::fillLanguageBox()
{
    const QStringList keys = languageManager ? languageManager->languages() : QStringList();
    for (const QString &key : keys) {
        const QString name = localeOfKey(key).nativeLanguageName();
        // Keys with the same native name keep only the first: "de_DE.qm" and "de_AT.qm" both give
        // "Deutsch", so only the first listed of them gets an item.
        if (ui->cbLanguage->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
            continue;
        // Named as a PNG: an icon read from a name without suffix looks the
        // file's type up in the MIME database and tries every image plug-in.
        ui->cbLanguage->addItem(QIcon(QPixmap(flagOfKey(key), "PNG")), name, key);
    }
    // The text-carrying overload of currentIndexChanged is deprecated; the
    // slot is handed the current item's text as before.
    connect(ui->cbLanguage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { onCurrentIndexChanged(ui->cbLanguage->currentText()); });
}

void MainWindow::restoreLanguage()
{
    // After filling, the current item is the first listed language; an empty box gives an empty
    // key.
    const QString fallback = ui->cbLanguage->currentData().toString();
    QString key = settings.value(languageSettingKey, fallback).toString();
    int index = ui->cbLanguage->findData(key, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A stored key that no catalogue has (an older or foreign setting) would
    // leave every text showing its key; the first language stands in.
    if (index < 0 && ui->cbLanguage->count() > 0) {
        qCInfo(lcHost) << "stored language" << key << "is not available, using" << fallback;
        index = 0;
        key = fallback;
    }
    // Changing the index also runs onCurrentIndexChanged, but when the index stays at 0 no signal
    // comes, so setLanguage is called here in every case.
    ui->cbLanguage->setCurrentIndex(index);
    if (languageManager)
        languageManager->setLanguage(key);
}

void MainWindow::onCurrentIndexChanged(QString text)
{
    Q_UNUSED(text)
    const QString key = ui->cbLanguage->currentData().toString();
    if (languageManager)
        languageManager->setLanguage(key);
    settings.setValue(languageSettingKey, ui->cbLanguage->currentData().toString());
}

void MainWindow::changeEvent(QEvent *event)
{
    // LanguageChange is handled here and not passed on to the base class.
    if (event->type() == QEvent::LanguageChange)
        retranslateHost();
    else
        QMainWindow::changeEvent(event);
}

void MainWindow::retranslateHost()
{
    ui->retranslateUi(this);
    // Accessible descriptions follow the retranslated button texts, so they must be copied after
    // retranslateUi.
    for (QPushButton *button : {ui->btnNavAbout, ui->btnNavBack, ui->btnNavWizard})
        button->setAccessibleDescription(button->text());
    updateNotify.retranslate();

    pageAbout->setCategoryText(aboutCategory, tr("locCatMainText"));
    for (const AboutRow &row : aboutRows) {
        pageAbout->setInputTexts(QLatin1String(row.key), tr(row.text), tr(row.description), tr(row.wizard));
    }
    pageAbout->setCategoryText(licenceCategory, tr("locLicenceText"));

    // The host's licence comes first; each plug-in then adds three CRLF breaks, a line of 64 '#',
    // its name, another such line, three breaks and its own licence text.
    QString licence = tr("locMainLicences");
    const QString separator(64, QLatin1Char('#'));
    const QString lineBreak = QStringLiteral("\r\n");
    if (pluginManager) {
        const QList<IVarnoPlugin *> plugins = pluginManager->plugins();
        for (IVarnoPlugin *plugin : plugins) {
            // Every plug-in is retranslated here, also those beyond the four placed ones.
            plugin->retranslateUi();
            const QString pluginLicence = plugin->getLicenses();
            const QString pluginName = plugin->getPluginName();
            licence += lineBreak.repeated(3) + separator + lineBreak + pluginName + lineBreak + separator
                + lineBreak.repeated(3) + pluginLicence;
        }
    }
    licenceLabel->setText(licence);
}

// Screen layout

void MainWindow::watchScreens()
{
    // Each screen reports its own changes; the slot hears which one changed
    // and reacts to the primary one only.
    auto watch = [this](QScreen *screen) {
        // The index is looked up when the signal arrives, since the screen list can change after
        // the connection is made.
        connect(screen, &QScreen::availableGeometryChanged, this,
                [this, screen] { windowResized(QGuiApplication::screens().indexOf(screen)); });
    };
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        watch(screen);
    // Screens added later are watched in the same way.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, watch);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] { applyScreenLayout(); });
}

void MainWindow::windowResized(int screen)
{
    if (screen == QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen()))
        applyScreenLayout();
}

void MainWindow::applyScreenLayout()
{
    const QRect area = availableScreenArea();
    // bottom minus top is height minus 1, so the tall layout needs a height above 768: 800 gives
    // 799, tall; 768 gives 767, short.
    if (area.bottom() - area.top() > shortLayoutMaxHeight - 1) {
        ui->wTitle->setFixedHeight(tallTitleHeight);
        setStyleSheet(tallStyleSheet);
        setFixedHeight(tallWindowHeight);
    } else {
        ui->wTitle->setFixedHeight(shortTitleHeight);
        setStyleSheet(shortStyleSheet);
        setFixedHeight(shortWindowHeight);
    }
}

// Package update check

void MainWindow::checkForUpdates()
{
    // Without package files there is nothing to compare, and the plug-ins still get initStep2 at
    // once.
    if (packageFiles().isEmpty()) {
        endUpdateCheck();
        return;
    }

    // A child of the window, so it and its reply go with the window.
    auto *network = new QNetworkAccessManager(this);
    QNetworkRequest request(UpdateServer::versionQueryUrl());
    request.setRawHeader("User-Agent", userAgent);
    request.setRawHeader("Accept", "text/xml");
    updateReply = network->get(request);
    updateTimer.start();

    connect(updateReply, &QNetworkReply::finished, this, &MainWindow::requestFinished);
    connect(&updateTimer, &QTimer::timeout, this, &MainWindow::timeoutError);
    connect(updateReply, &QNetworkReply::errorOccurred, this, &MainWindow::onRequestError);
    // A reply that grows past the cap is no version list; stop reading it.
    connect(updateReply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // Abort makes the reply fail, and requestFinished then ends the check.
        if (received > VersionList::maxReplyBytes || total > VersionList::maxReplyBytes)
            updateReply->abort();
    });
}

void MainWindow::requestFinished()
{
    // A failed reply reports both an error and finished; endUpdateCheck's guard keeps the second
    // call from doing anything.
    updateTimer.stop();
    if (updateReply->error() != QNetworkReply::NoError) {
        endUpdateCheck();
        return;
    }

    // The read stops one byte past the cap.
    const QList<VersionList::Entry> entries = VersionList::parse(updateReply->read(VersionList::maxReplyBytes + 1));
    bool offered = false;
    for (const VersionList::Entry &entry : entries) {
        // The name only ever matches a listed file name, so it cannot lead
        // out of the program folder.
        const QString fileName = entry.name + QStringLiteral(".xpkg");
        if (!packageFiles().contains(fileName, Qt::CaseSensitive))
            continue;
        // Local "1.9" gives 19 and remote "1.10" gives 110, so that update is offered; a version
        // with other characters counts as 0.
        const quint64 remoteVersion = PackageFiles::versionNumber(entry.version);
        QString localVersion;
        // A package whose file cannot be read again is skipped.
        if (!PackageFiles::readVersion(QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName,
                                       &localVersion))
            continue;
        if (PackageFiles::versionNumber(localVersion) < remoteVersion) {
            offerUpdate(entry);
            offered = true;
        }
    }
    // Once an update is offered, initStep2 waits until the user accepts the panel.
    if (!offered)
        endUpdateCheck();
}

void MainWindow::offerUpdate(const VersionList::Entry &entry)
{
    // The server's texts are shown, never interpreted: escaped, and only a
    // web address becomes a link.
    const QUrl url(entry.link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    QString linkText;
    if (url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        // Fully encoded, then HTML-escaped, so the address cannot break out of the attribute.
        linkText = QStringLiteral("<a href=\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped()
            + QStringLiteral("\"> ") + tr("locUpdateLink") + QStringLiteral("</a>");
    } else {
        linkText = entry.link.toHtmlEscaped();
    }
    updateNotify.setText(tr("locNewUpdateAvailable<br>%1<br>%2").arg(entry.version.toHtmlEscaped(), linkText));
    showMessagebox(&updateNotify, false);
    // UniqueConnection keeps several offers from connecting the button more than once.
    connect(updateNotify.acceptButton(), &QPushButton::clicked, this, &MainWindow::onAcceptUpdateClicked,
            Qt::UniqueConnection);
}

void MainWindow::onAcceptUpdateClicked()
{
    // The panel is a member and may be shown again, so the button is detached from this slot.
    disconnect(updateNotify.acceptButton(), &QPushButton::clicked, this, &MainWindow::onAcceptUpdateClicked);
    closeMessagebox(false, true);
    endUpdateCheck();
}

void MainWindow::onRequestError(QNetworkReply::NetworkError code)
{
    Q_UNUSED(code)
    updateTimer.stop();
    endUpdateCheck();
}

void MainWindow::timeoutError()
{
    // The abort may still deliver finished and error signals; endUpdateCheck's guard absorbs them.
    if (updateReply)
        updateReply->abort();
    endUpdateCheck();
}

void MainWindow::endUpdateCheck()
{
    if (updateCheckEnded)
        return;
    // Set even without a plug-in manager, so later events return at the guard.
    updateCheckEnded = true;
    if (!pluginManager)
        return;
    const QList<IVarnoPlugin *> plugins = pluginManager->plugins();
    for (IVarnoPlugin *plugin : plugins)
        plugin->initStep2();
}
