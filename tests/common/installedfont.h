#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

// The font that tools/install-deps.sh installs: captions must fit with it,
// so a check measures the same on every machine.
inline QString installedFontFamily()
{
    return QStringLiteral("DejaVu Sans");
}

// Widgets that ask for a family of their own (the tiles' "Arial") get
// whatever the machine substitutes: they are measured with the installed
// family at their own size.
inline void useInstalledFamily(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        if (widget->font().family() != installedFontFamily()) {
            QFont font = widget->font();
            font.setFamily(installedFontFamily());
            widget->setFont(font);
        }
    }
}
