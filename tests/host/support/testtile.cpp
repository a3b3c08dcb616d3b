/*
 * Names the tile "tile_<name>" so tests can find it by object name.
 */
#include "testtile.h"

TestTile::TestTile(const QString &name, QWidget *parent) : QWidget(parent), tileName(name)
{
    setObjectName(QStringLiteral("tile_") + name);
}
