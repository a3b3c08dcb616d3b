#pragma once

#include <QWidget>

#include "wizinput.h"

// The editor of a row kind, found by the accessible name the row base gives
// it (the row's key + "Input"), so tests need not know its object name.
template <typename Editor = QWidget>
Editor *rowEditor(const WizInput &row)
{
    const auto widgets = row.findChildren<Editor *>();
    for (Editor *widget : widgets) {
        if (widget->accessibleName() == row.key() + QLatin1String("Input"))
            return widget;
    }
    return nullptr;
}
