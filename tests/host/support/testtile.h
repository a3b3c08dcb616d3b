#pragma once

#include <QString>
#include <QWidget>

// A plug-in's entry tile as the host sees it: a widget with clicked(QString).
class TestTile : public QWidget
{
    Q_OBJECT
public:
    explicit TestTile(const QString &name, QWidget *parent = nullptr);

    // As a mouse click on the tile would.
    void click() { emit clicked(tileName); }

    QString tileName;

signals:
    void clicked(QString name);
};
