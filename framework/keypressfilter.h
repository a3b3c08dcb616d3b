#pragma once

#include <QObject>

#include "framework_export.h"

// Installed on every row editor of a category view: Escape, Return, Enter
// and the up and down arrows drive the wizard and never reach the editor,
// in or outside the wizard. Every other key passes.
class FRAMEWORK_EXPORT KeyPressFilter : public QObject
{
    Q_OBJECT
public:
    explicit KeyPressFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void nextClicked();
    void prevClicked();
    void exitClicked();
};
