#pragma once

#include <functional>

#include <QList>

#include "framework_export.h"

class QWidget;

// Runs place, which gives widget a new parent, without Qt restyling the
// widget's tree there. A widget with a style sheet of its own is repolished,
// with all below it, whenever it or an ancestor moves into a styled parent;
// a row or a page built before its parent is known would be styled once per
// move and again when first shown. Here the tree's own sheets are taken off
// for the move and put back in the same order afterwards; on widgets not yet
// polished that only records them, and the first show styles each widget
// once with the same sheets as ever. Widgets of the tree that were polished
// already are styled anew afterwards, as the move would have done.
FRAMEWORK_EXPORT void placeUnstyled(QWidget *widget, const std::function<void()> &place);

// Takes back the polish requests that Qt posted for the widgets of these
// trees as they were made. Each of them is polished when first shown all the
// same; pages built ahead, for later, would otherwise be polished in full at
// the first turn of the event loop, before the window they wait in is
// painted.
FRAMEWORK_EXPORT void postponePolish(const QList<QWidget *> &trees);

// Runs change while the style-change notices that it sends to widget's tree
// are held back. Meant for trees not shown yet, which are styled in full
// when first shown; a combo box, for one, builds its whole popup list on
// such a notice.
FRAMEWORK_EXPORT void holdStyleChanges(QWidget *widget, const std::function<void()> &change);

// Keeps the widget's own text in the normal text colour while it is
// disabled. For values one can only read: they are disabled so that nobody
// edits them, but in the disabled grey nobody could read them either. Set on
// the widget itself (a style sheet above would not pass it on) and through
// its palette, so no sheet is parsed for it.
FRAMEWORK_EXPORT void keepTextColourWhenDisabled(QWidget *widget);

// setVisible(on), except that a widget never hidden is left as it is while
// its parent is not shown: it shows with the parent anyway, and show() would
// polish it, with all below it, long before that.
FRAMEWORK_EXPORT void setVisibleLazily(QWidget *widget, bool on);
