#pragma once

#include <QFontMetrics>
#include <QLabel>

// The lines a label's text takes at the label's width, as the label breaks it.
inline int linesNeeded(const QLabel *label)
{
    const QFontMetrics metrics = label->fontMetrics();
    const int flags = Qt::AlignHCenter | Qt::AlignTop | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect needed = metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 1 << 20), flags,
                                              label->text());
    return qMax(1, qRound(double(needed.height()) / metrics.lineSpacing()));
}

// Every line of the label's text lies within the label: none is cut at
// either end, none is below its bottom.
inline bool showsWholeText(const QLabel *label)
{
    const QFontMetrics metrics = label->fontMetrics();
    const int flags = Qt::AlignHCenter | Qt::AlignTop | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const int width = label->contentsRect().width();
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1 << 20), flags, label->text());
    return needed.left() >= 0 && needed.right() < width
           && linesNeeded(label) * metrics.lineSpacing() <= label->contentsRect().height();
}
