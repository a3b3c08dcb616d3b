#pragma once

#include <QWidget>

#include <memory>

#include "framework_export.h"

class QPushButton;
class Ui_MbNotification;

// A framed message with one accept button. The panel never connects the
// button itself: each owner wires clicked() to a slot of its own.
class FRAMEWORK_EXPORT MbNotify : public QWidget
{
    Q_OBJECT
public:
    explicit MbNotify(QWidget *parent = nullptr);
    ~MbNotify() override;

    QPushButton *acceptButton() const;
    // May be rich text; links open in the system's browser.
    void setText(const QString &text);
    QString text() const;
    // Empties the message text: owners set it again before each showing.
    void retranslate();

private:
    Q_DISABLE_COPY(MbNotify)
    std::unique_ptr<Ui_MbNotification> ui;
};
