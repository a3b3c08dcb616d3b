#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include "imessageboxcommands.h"

// The host's page stack and message page as the plug-in sees them: showing a
// box pushes the message page (deactivating a view on top unless silent),
// closing it pops the top page and re-activates a view below. One box at a
// time; a second request while one is shown is dropped. Every call is logged.
class FakeMessageService : public IMessageboxCommands
{
public:
    FakeMessageService();
    ~FakeMessageService();

    void showMessagebox(QWidget *messagebox, bool silent) override;
    void closeMessagebox(bool silent, bool reset) override;
    void closeMessageboxAndShow(QWidget *view, bool silent) override;

    // The user opens a page from the host's navigation.
    void navigateTo(QWidget *page);

    QWidget *top() const { return pages.last(); }
    QWidget *shownBox() const { return shown; }

    QWidget mainPage;
    QWidget messagePage;
    QList<QWidget *> pages;
    QWidget *shown = nullptr;
    QStringList log;
};
