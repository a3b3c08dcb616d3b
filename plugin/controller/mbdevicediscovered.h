#pragma once

#include <QWidget>

#include <memory>

class QPushButton;

namespace Ui {
class MbDeviceDiscovered;
}

// A yes/no question on the host's message page: a text, Cancel and OK. The
// controller asks every question of the plug-in with one of these.
class MbDeviceDiscovered : public QWidget
{
    Q_OBJECT
public:
    explicit MbDeviceDiscovered(QWidget *parent = nullptr);
    ~MbDeviceDiscovered() override;

    QPushButton *acceptButton() const;
    QPushButton *declineButton() const;
    void setText(const QString &text);
    // Empties the message text: the owner sets it again before each showing.
    void retranslate();

private:
    Q_DISABLE_COPY(MbDeviceDiscovered)
    std::unique_ptr<Ui::MbDeviceDiscovered> ui;
};
