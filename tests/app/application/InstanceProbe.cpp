// Started by the single-instance tests. As the first instance it prints
// "ready" and then "message <percent-encoded text>" per message received; as
// a later instance it hands its joined arguments over and ends with 0.
#include "app/application/HDRApplication.h"
#include "app/application/SingleInstanceKey.h"

#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    HDRApplication application(argc, argv, SingleInstanceKey());
    if (application.isRunning()) {
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeFirst();
        return application.sendMessage(arguments.join(QLatin1Char(' '))) ? 0 : 3;
    }
    QObject::connect(&application, &HDRApplication::messageAvailable, [](const QString &text) {
        std::printf("message %s\n", text.toUtf8().toPercentEncoding().constData());
        std::fflush(stdout);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}
