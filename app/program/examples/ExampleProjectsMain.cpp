// examplegen <folder>: writes the example projects 1 to 3 ("<n>.vornelProject"
// with their data folders) into <folder>, as a user would make them: the
// generated picture is loaded into a main window put together like the
// program's, and the window's project writer saves it. Runs at build time
// without a screen, in a settings folder of its own that it removes again.
// Ends with 1 when a project could not be written or a question came up.
#include "app/desktop/DesktopFunctions.h"
#include "app/program/ProgramDocks.h"
#include "app/program/ProgramResetHooks.h"
#include "engine/pipeline/MP_EngineStart.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/start/MP_Engine.h"
#include "generators/examples/ExampleScenes.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/MainWindowServices.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/DataBufferFiles.h"
#include "model/ExposureSeries.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <memory>

namespace
{
// Nobody answers at build time: every question is a failure of the run.
class CRefusingRunner : public IDialogRunner
{
public:
    int Run(QDialog &dialog) override
    {
        std::fprintf(stderr, "examplegen: unexpected question \"%s\"\n",
                     dialog.windowTitle().toUtf8().constData());
        m_bAsked = true;
        return QDialog::Rejected;
    }
    bool m_bAsked = false;
};

// The scene as a 16-bit PNG, the kind of file a user would load.
bool WriteScenePicture(const SExampleScene &scene, const QString &path)
{
    QImage image(scene.width, scene.height, QImage::Format_RGBX64);
    for (int y = 0; y < scene.height; ++y)
    {
        auto *line = reinterpret_cast<quint16 *>(image.scanLine(y));
        const uint16_t *from = &scene.pixels[size_t(y) * size_t(scene.width) * 3];
        for (int x = 0; x < scene.width; ++x)
        {
            line[4 * x + 0] = from[3 * x + 0];
            line[4 * x + 1] = from[3 * x + 1];
            line[4 * x + 2] = from[3 * x + 2];
            line[4 * x + 3] = 65535;
        }
    }
    return image.save(path, "PNG");
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: examplegen <folder>\n");
        return 2;
    }
    // A settings folder of its own: the build must not touch the user's.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;

    const QRect screen = AvailableScreenRect();
    MP_RegisterEngineStartHooks();
    MP_UI_Init("", QThread::idealThreadCount(), screen.width(), screen.height());
    SetDataBufferTransfers(&MT_SaveDataBuffer, &MT_LoadDataBuffer);
    RegisterProgramDocks();
    RegisterProgramResetHooks();
    CRefusingRunner runner;
    IDialogRunner::Install(&runner);
    MP_UI_SetConfirmDialogs(0);
    // An example carries no undo points.
    MP_UI_SetUndoSave(0);

    bool written = true;
    QStringList manifest;
    {
        auto window = std::make_unique<HDRMainWindow>(0, QString(), QString());
        for (int number = 1; number <= kExampleSceneCount && written; ++number)
        {
            // Beside the project while it is written, so the name the
            // project keeps is the same in every build; removed afterwards.
            const QString picture = folder + QStringLiteral("/Example%1.png").arg(number);
            const QString project = folder + QStringLiteral("/%1.vornelProject").arg(number);
            QDir(folder + QStringLiteral("/%1.vorneldata").arg(number)).removeRecursively();
            written = WriteScenePicture(MakeExampleScene(number), picture);
            if (written)
                window->loadImage(picture, true);
            written = written && window->m_pExposureSeries && window->m_pExposureSeries->ExposureCount() == 1;
            if (written)
            {
                window->m_strProjectPath = project;
                written = window->WriteProject();
            }
            QFile::remove(picture);
            manifest << QStringLiteral("%1.vornelProject").arg(number);
            if (!written)
                std::fprintf(stderr, "examplegen: example %d could not be written\n", number);
        }
    }
    IDialogRunner::Install(nullptr);
    MP_UI_Exit();
    if (!written || runner.m_bAsked)
        return 1;

    // Written last: the build takes it as the sign that all are there.
    QFile list(folder + QStringLiteral("/manifest.txt"));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream(&list) << manifest.join(QLatin1Char('\n')) << '\n';
    return 0;
}
