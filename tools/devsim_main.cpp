#include <QCoreApplication>

#include "devsim.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    DevSim sim;
    return 0;
}
