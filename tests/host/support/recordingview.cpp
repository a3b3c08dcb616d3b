/*
 * Logs page calls into the journal under the page's own name, which is also its object name, so
 * tests can find it.
 */
#include "recordingview.h"

RecordingView::RecordingView(const QString &name, QStringList *journal) : name(name), journal(journal)
{
    setObjectName(name);
}

void RecordingView::setActive(bool active, bool selectFirst)
{
    if (journal)
        journal->append(QStringLiteral("%1:setActive(%2,%3)").arg(name).arg(int(active)).arg(int(selectFirst)));
}

void RecordingView::setWizardButton(QObject *button)
{
    wizardButton = button;
    if (journal)
        journal->append(name + QStringLiteral(":setWizardButton"));
}
