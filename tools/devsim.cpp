#include "devsim.h"

DevSim::DevSim(QObject *parent) : QObject(parent) {}
