#pragma once

#include <QFontMetrics>
#include <QString>

// Shows text in a label-like widget cut at the right to the widget's current
// width. The accessible description follows what is shown; the tool tip holds
// the whole text only while something is cut. Returns whether it cut.
template <typename Widget>
bool showCutText(Widget *widget, const QString &text)
{
    widget->setText(widget->fontMetrics().elidedText(text, Qt::ElideRight, widget->width(), 0));
    widget->setAccessibleDescription(widget->text());
    const bool cut = widget->text() != text;
    widget->setToolTip(cut ? text : QString());
    return cut;
}
