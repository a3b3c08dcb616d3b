/*
 * Logs a category view's owner signals as short strings in the order they arrive, so a test can
 * compare a whole sequence with one list. Each connection uses the ViewLog as context, so it ends
 * when the log is destroyed. take hands over the entries and empties the log for the next step.
 */
#pragma once

#include <QObject>
#include <QStringList>

#include "category.h"
#include "categoryview.h"
#include "wizinput.h"

// Writes every owner signal of a category view into one list, in emission
// order, e.g. "enterView", "leave Home", "load Home", "wizard 1 0".
class ViewLog : public QObject
{
public:
    explicit ViewLog(CategoryView *view)
    {
        // A null category logs as "null", e.g. "leave null", instead of being dereferenced.
        auto name = [](Category *c) { return c ? c->name : QStringLiteral("null"); };
        connect(view, &CategoryView::loadCategory, this, [=](Category *c) { log << "load " + name(c); });
        connect(view, &CategoryView::leaveCategory, this, [=](Category *c) { log << "leave " + name(c); });
        connect(view, &CategoryView::saveCategory, this, [=](Category *c) { log << "save " + name(c); });
        connect(view, &CategoryView::enterCategoryView, this, [=] { log << QStringLiteral("enterView"); });
        connect(view, &CategoryView::leaveCategoryView, this, [=] { log << QStringLiteral("leaveView"); });
        connect(view, &CategoryView::saveInputValue, this, [=](WizInput *input, QVariant value) {
            // The value is logged through toString, so a value without a text form logs as nothing
            // after "=".
            log << "value " + input->key() + "=" + value.toString();
        });
        connect(view, &CategoryView::onWizardShowRaised, this, [=] { log << QStringLiteral("wizardRaised"); });
        connect(view, &CategoryView::signal_InvalidRevision, this, [=] { log << QStringLiteral("invalid"); });
        // This signal is declared on IView. Both flags log as 0 or 1: "wizard 1 0" means active
        // and not finished.
        connect(view, &IView::onWizardChange, this, [=](bool active, bool finished) {
            log << QStringLiteral("wizard %1 %2").arg(int(active)).arg(int(finished));
        });
    }

    // The signals logged since the last take.
    QStringList take()
    {
        QStringList out = log;
        log.clear();
        return out;
    }

    QStringList log;
};
