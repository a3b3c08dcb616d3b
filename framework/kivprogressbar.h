#pragma once

#include <QProgressBar>

#include "framework_export.h"

// A progress bar that can also draw a vertical marker line at a percentage
// of its width (the feed-in limit over the current inverter power).
class FRAMEWORK_EXPORT KivProgressbar : public QProgressBar
{
    Q_OBJECT
public:
    explicit KivProgressbar(QWidget *parent = nullptr);

    // Negative: no marker; above 100 counts as 100.
    void setMarker(qint8 m);
    qint8 marker() const { return m_marker; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint8 m_marker = -1;
};
