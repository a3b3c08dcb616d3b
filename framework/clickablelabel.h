#pragma once

#include <QCursor>
#include <QLabel>

#include "framework_export.h"

// A label that reports the mouse as signals and shows a pointing hand while
// hovered; tiles, wizard arrows and the image row are built on it.
class FRAMEWORK_EXPORT ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

signals:
    void clicked();
    void enter();
    void leave();
    void press();

protected:
    // Any mouse button counts; the label's own handling does not run.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QCursor hoverCursor;
    QCursor leaveCursor;
};
