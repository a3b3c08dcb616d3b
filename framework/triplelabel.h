#pragma once

#include <QWidget>

#include <memory>

#include "framework_export.h"

class QLabel;
class QPushButton;
class Ui_TripleLabel;

// Three values side by side: plain labels, framed labels or buttons.
class FRAMEWORK_EXPORT TripleLabel : public QWidget
{
    Q_OBJECT
public:
    enum Mode { PlainLabels = 0, FramedLabels = 1, Buttons = 2 };

    TripleLabel(int mode, QWidget *parent);
    ~TripleLabel() override;

    // Columns 2 and 3; every other index gives column 1.
    QLabel *label(int index) const;
    QPushButton *button(int index) const;

private:
    Q_DISABLE_COPY(TripleLabel)
    std::unique_ptr<Ui_TripleLabel> ui;
};
