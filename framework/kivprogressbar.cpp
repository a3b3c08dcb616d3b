#include "kivprogressbar.h"

#include <QPainter>

KivProgressbar::KivProgressbar(QWidget *parent)
    : QProgressBar(parent)
{
}

void KivProgressbar::setMarker(qint8 m)
{
    m_marker = m > 100 ? 100 : m;
    repaint();
}

void KivProgressbar::paintEvent(QPaintEvent *event)
{
    QProgressBar::paintEvent(event);
    if (m_marker < 0)
        return;
    // Multiply first: dividing the width first moves the marker left on
    // every bar whose width is no multiple of 100 (150 px: 100 in place of 150).
    const int x = width() * m_marker / 100;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(x, 0, x, height());
}
