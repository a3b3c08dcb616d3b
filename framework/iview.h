#pragma once

#include <QWidget>

#include "framework_export.h"

// A page that the host stacks in its main window.
class FRAMEWORK_EXPORT IView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void onWizardChange(bool active, bool finished);

public slots:
    virtual void setActive(bool active, bool selectFirst) = 0;
    virtual void setWizardButton(QObject *button) = 0;
};
