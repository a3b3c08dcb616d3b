#include "restyle.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace {

struct OwnSheet
{
    QWidget *widget;
    QString sheet;
};

// The widgets below root (root included) that carry a sheet of their own,
// each before those below it. False as soon as one of the tree is polished.
bool collectSheets(QWidget *root, QList<OwnSheet> &sheets)
{
    if (root->testAttribute(Qt::WA_WState_Polished))
        return false;
    const QString sheet = root->styleSheet();
    if (!sheet.isEmpty())
        sheets.append({root, sheet});
    for (QObject *child : root->children()) {
        if (child->isWidgetType() && !collectSheets(static_cast<QWidget *>(child), sheets))
            return false;
    }
    return true;
}

} // namespace

void placeUnstyled(QWidget *widget, const std::function<void()> &place)
{
    QList<OwnSheet> sheets;
    if (!widget || !collectSheets(widget, sheets) || sheets.isEmpty()) {
        place();
        return;
    }
    // Taken off from the leaves up, so that no sheet still set below is
    // restyled by one taken off above it; put back from the top down, so
    // that each one lands on a style that carries sheets already and is
    // only recorded.
    for (int i = sheets.size() - 1; i >= 0; --i)
        sheets.at(i).widget->setStyleSheet(QString());
    place();
    for (const OwnSheet &own : qAsConst(sheets))
        own.widget->setStyleSheet(own.sheet);
}
