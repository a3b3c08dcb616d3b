#include "restyle.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QWidget>

namespace {

struct OwnSheet
{
    QWidget *widget;
    QString sheet;
};

// The widgets below root (root included) that carry a sheet of their own,
// each before those below it, and those that are polished already.
void collect(QWidget *root, QList<OwnSheet> &sheets, QList<QWidget *> &polished)
{
    const QString sheet = root->styleSheet();
    if (!sheet.isEmpty())
        sheets.append({root, sheet});
    if (root->testAttribute(Qt::WA_WState_Polished))
        polished.append(root);
    for (QObject *child : root->children()) {
        if (child->isWidgetType())
            collect(static_cast<QWidget *>(child), sheets, polished);
    }
}

// Keeps the style-change notices of one tree back while its sheets are off:
// on them a scroll area measures, and so polishes, every row it holds.
class StyleChangeHold : public QObject
{
public:
    explicit StyleChangeHold(QWidget *root) : root(root) { qApp->installEventFilter(this); }
    ~StyleChangeHold() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::StyleChange || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        return widget == root || root->isAncestorOf(widget);
    }

private:
    QWidget *const root;
};

} // namespace

void placeUnstyled(QWidget *widget, const std::function<void()> &place)
{
    QList<OwnSheet> sheets;
    QList<QWidget *> polished;
    if (widget)
        collect(widget, sheets, polished);
    if (sheets.isEmpty()) {
        place();
        return;
    }
    {
        StyleChangeHold hold(widget);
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
    // The few widgets polished before (shown on their own while building)
    // were styled without the sheets in between: styled anew, as the move
    // would have done.
    for (QWidget *done : qAsConst(polished)) {
        QStyle *style = done->style();
        style->unpolish(done);
        style->polish(done);
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(done, &changed);
    }
}

void postponePolish(const QList<QWidget *> &trees)
{
    auto inTrees = [&trees](const QWidget *widget) {
        for (const QWidget *root : trees) {
            if (root && (root == widget || root->isAncestorOf(widget)))
                return true;
        }
        return false;
    };
    // Taken back one by one, each request would cost a pass over all posted
    // events: all go in one pass, and those of the other widgets not
    // polished yet are posted anew.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (!widget->testAttribute(Qt::WA_WState_Polished) && !inTrees(widget))
            QCoreApplication::postEvent(widget, new QEvent(QEvent::PolishRequest));
    }
}

void holdStyleChanges(QWidget *widget, const std::function<void()> &change)
{
    StyleChangeHold hold(widget);
    change();
}

void setVisibleLazily(QWidget *widget, bool on)
{
    if (on && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->parentWidget()
        && !widget->parentWidget()->isVisible())
        return;
    widget->setVisible(on);
}

void keepTextColourWhenDisabled(QWidget *widget)
{
    QPalette palette = widget->palette();
    // A disabled label draws plain text in the Text role, not its own.
    for (const QPalette::ColorRole role : {widget->foregroundRole(), QPalette::Text})
        palette.setBrush(QPalette::Disabled, role, palette.brush(QPalette::Active, role));
    widget->setPalette(palette);
}
