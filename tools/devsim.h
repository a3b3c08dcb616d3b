#pragma once

#include <QObject>

// Stand-in for the data logger on a pseudo-terminal.
class DevSim : public QObject
{
    Q_OBJECT
public:
    explicit DevSim(QObject *parent = nullptr);
};
