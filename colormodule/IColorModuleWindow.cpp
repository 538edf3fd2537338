/*
 * Gives the window interface its out-of-line destructor and writes log lines to standard output.
 */
#include "colormodule/IColorModuleWindow.h"

#include <cstdio>

namespace ColorModule
{
IColorModuleWindow::~IColorModuleWindow() = default;

void LogLine(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    // Flushed per line, so buffered text is not held back when output goes to a pipe.
    std::fflush(stdout);
}
} // namespace ColorModule
