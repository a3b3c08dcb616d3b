#pragma once

#include <QWidget>

#include <memory>

class QPushButton;

namespace Ui {
class MbDeviceRemoved;
}

// The notice that the device was pulled: a text and one OK button, shown on
// the host's message page. The controller wires the button and sets the text
// before each showing.
class MbDeviceRemoved : public QWidget
{
    Q_OBJECT
public:
    explicit MbDeviceRemoved(QWidget *parent = nullptr);
    ~MbDeviceRemoved() override;

    QPushButton *acceptButton() const;
    void setText(const QString &text);
    // Empties the message text: the owner sets it again before each showing.
    void retranslate();

private:
    Q_DISABLE_COPY(MbDeviceRemoved)
    std::unique_ptr<Ui::MbDeviceRemoved> ui;
};
