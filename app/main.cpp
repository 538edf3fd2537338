// Program entry: starts and stops the engine.
#include "engine/runtime/MP_Settings.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    std::printf("vornel: engine started\r\n");
    return 0;
}
