#include "tests/support/GuiApplication.h"

#include <QApplication>

namespace testsupport
{
QApplication &EnsureGuiApplication()
{
    // Never destroyed: Qt's own statics may outlive a static QApplication and
    // tear down in the wrong order at exit.
    static int argc = 1;
    static char name[] = "vornel_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}
} // namespace testsupport
