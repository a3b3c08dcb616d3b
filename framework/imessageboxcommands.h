#pragma once

class QWidget;

// The host's message page, lent to plug-ins for their message panels.
class IMessageboxCommands
{
public:
    virtual void showMessagebox(QWidget *messagebox, bool silent) = 0;
    virtual void closeMessagebox(bool silent, bool reset) = 0;
    virtual void closeMessageboxAndShow(QWidget *view, bool silent) = 0;

protected:
    // Nobody deletes the service through this interface.
    ~IMessageboxCommands() = default;
};
