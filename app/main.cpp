/*
 * Hands the command line to RunProgram and returns its result as exit code.
 */
#include "app/program/ProgramMain.h"

int main(int argc, char **argv)
{
    return RunProgram(argc, argv);
}
