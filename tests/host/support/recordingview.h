#pragma once

#include <QPointer>
#include <QStringList>

#include "iview.h"

// A plug-in page that writes every host call into a journal as
// "<name>:setActive(1,0)" and the like.
class RecordingView : public IView
{
    Q_OBJECT
public:
    RecordingView(const QString &name, QStringList *journal);

    void setJournal(QStringList *journal) { this->journal = journal; }

    // As the page's own wizard would report.
    void reportWizard(bool active, bool finished) { emit onWizardChange(active, finished); }

    QPointer<QObject> wizardButton;

public slots:
    void setActive(bool active, bool selectFirst) override;
    void setWizardButton(QObject *button) override;

private:
    QString name;
    QStringList *journal;
};
