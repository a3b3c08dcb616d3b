#pragma once

#include <QWidget>

#include <memory>

#include "framework_export.h"

class QPushButton;
class Ui_MbProgress;

// A framed message with a progress bar and an acknowledge button. Several
// flows share one panel in turn; each connects the button while it runs.
class FRAMEWORK_EXPORT MbProgress : public QWidget
{
    Q_OBJECT
public:
    explicit MbProgress(QWidget *parent = nullptr);
    ~MbProgress() override;

    QPushButton *ackButton() const;
    void setText(const QString &text);
    QString text() const;
    void setAckEnabled(bool enabled);
    // Maximum and value 0 make the bar a moving busy indicator.
    void setMaximum(int maximum);
    void setValue(int value);
    void setBusyStyle(bool busy);
    // Empties the message text: owners set it again before each showing.
    void retranslate();

private:
    Q_DISABLE_COPY(MbProgress)
    std::unique_ptr<Ui_MbProgress> ui;
};
