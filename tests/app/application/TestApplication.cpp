#include "tests/app/application/TestApplication.h"

#include "app/application/HDRApplication.h"
#include "app/application/SingleInstanceKey.h"

HDRApplication &TestApplication()
{
    // Never destroyed: Qt's own statics may outlive it at exit.
    static int argc = 1;
    static char name[] = "app_application_tests";
    static char *argv[] = {name, nullptr};
    static HDRApplication *app = new HDRApplication(argc, argv, SingleInstanceKey());
    return *app;
}
