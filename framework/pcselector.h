#pragma once

#include <QWidget>

#include <memory>

#include "framework_export.h"

namespace Ui {
class pcselector;
}

// The mode buttons and percentage boxes of the power-control selector row.
class FRAMEWORK_EXPORT pcselector : public QWidget
{
public:
    explicit pcselector(QWidget *parent = nullptr);
    ~pcselector() override;

    // The row works on the form's widgets directly.
    Ui::pcselector *form() const { return ui.get(); }

private:
    std::unique_ptr<Ui::pcselector> ui;
};
