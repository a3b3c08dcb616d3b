/*
 * Implements the page-stack fake: pages starts with mainPage, a shown box is placed in
 * messagePage's layout, and activation is passed on only to pages that are IView objects.
 */
#include "fakemessageservice.h"

#include <QVBoxLayout>

#include "iview.h"

namespace {

// Plain pages such as mainPage and messagePage are skipped.
void setActive(QWidget *page, bool active, bool selectFirst)
{
    if (auto *view = qobject_cast<IView *>(page))
        view->setActive(active, selectFirst);
}

} // namespace

FakeMessageService::FakeMessageService()
{
    mainPage.setObjectName(QStringLiteral("main"));
    messagePage.setObjectName(QStringLiteral("message"));
    new QVBoxLayout(&messagePage);
    pages << &mainPage;
}

FakeMessageService::~FakeMessageService()
{
    // Detaching the box keeps messagePage's destruction from deleting it.
    if (shown)
        shown->setParent(nullptr);
}

void FakeMessageService::showMessagebox(QWidget *messagebox, bool silent)
{
    log << QStringLiteral("show %1 %2").arg(messagebox->objectName()).arg(silent);
    // The call is logged first, so a dropped second request still appears in log.
    if (shown)
        return;
    if (!silent)
        setActive(top(), false, true);
    pages << &messagePage;
    messagePage.layout()->addWidget(messagebox);
    shown = messagebox;
}

void FakeMessageService::closeMessagebox(bool silent, bool reset)
{
    log << QStringLiteral("close %1 %2").arg(silent).arg(reset);
    if (shown) {
        messagePage.layout()->removeWidget(shown);
        shown->setParent(nullptr);
        shown = nullptr;
    }
    // With only mainPage left there is nothing to pop, so mainPage is never removed.
    if (pages.size() < 2)
        return;
    QWidget *removed = pages.takeLast();
    setActive(removed, false, true);
    if (!silent)
        setActive(top(), true, reset);
}

void FakeMessageService::closeMessageboxAndShow(QWidget *view, bool silent)
{
    log << QStringLiteral("closeAndShow %1 %2").arg(view->objectName()).arg(silent);
    if (shown) {
        messagePage.layout()->removeWidget(shown);
        shown->setParent(nullptr);
        shown = nullptr;
    }
    if (!silent)
        setActive(top(), false, true);
    // Unlike closeMessagebox, this keeps the message page on the stack and pushes view above it.
    pages << view;
    setActive(view, true, true);
}

void FakeMessageService::navigateTo(QWidget *page)
{
    setActive(top(), false, true);
    pages << page;
    setActive(page, true, true);
}
