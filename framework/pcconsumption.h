#pragma once

#include <QWidget>

#include <memory>

#include "framework_export.h"

namespace Ui {
class PcConsumption;
}

// The check box, number fields and S0 meter selector of the own-consumption row.
class FRAMEWORK_EXPORT PcConsumption : public QWidget
{
    Q_OBJECT
public:
    explicit PcConsumption(QWidget *parent = nullptr);
    ~PcConsumption() override;

    // The row works on the form's widgets directly.
    Ui::PcConsumption *form() const { return ui.get(); }

public slots:
    void slot_currentIndexChanged(int index);

private:
    std::unique_ptr<Ui::PcConsumption> ui;
};
