// The program's start-up, from starting its process to its event loop with
// the placeholder main window: beside OpenCLCheck (the check runs against the
// installed OpenCL run time, PoCL on the build machines) and alone in a
// folder without it (processor mode at once), against a bare application
// object started the same way. Each start gets a fresh home folder of its
// own, so settings, the start log and the file-type registration never touch
// the real one.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>


namespace
{
const QString kProbe = QStringLiteral(VORNEL_BENCH_STARTUP_PROBE);

// The probe alone in a folder of its own, with the data folders beside it
// linked so that only OpenCLCheck is missing.
QString LoneProbe()
{
    static QTemporaryDir folder;
    const QString copy = folder.path() + "/vornel";
    if (!QFile::exists(copy))
    {
        QFile::copy(kProbe, copy);
        const QDir bin = QFileInfo(kProbe).absoluteDir();
        for (const char *data : {"settings", "translations", "images", "textures"})
            if (bin.exists(data))
                QFile::link(bin.filePath(data), folder.path() + "/" + data);
    }
    return copy;
}

// Times each start of `program` until it writes "ready"; `bare` starts only
// an application object.
void TimeStarts(benchmark::State &state, const QString &program, bool bare)
{
    for (auto _ : state)
    {
        QTemporaryDir home;
        QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_DATA_HOME", home.path() + "/.local/share");
        environment.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        environment.insert("XDG_CACHE_HOME", home.path() + "/.cache");
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        if (bare)
            environment.insert("VORNEL_BENCH_BARE", "1");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setReadChannel(QProcess::StandardError);
        QElapsedTimer clock;
        clock.start();
        process.start(program, QStringList());
        QByteArray errors;
        while (!errors.contains("ready\n") && process.waitForReadyRead(60000))
            errors += process.readAllStandardError();
        state.SetIterationTime((double)clock.nsecsElapsed() * 1e-9);
        // Shut-down is not part of the start.
        process.waitForFinished(60000);
        if (!errors.contains("ready\n"))
        {
            state.SkipWithError("the start did not reach its event loop");
            break;
        }
    }
}

void BM_BareApplication(benchmark::State &state)
{
    TimeStarts(state, kProbe, true);
}

void BM_ProgramWithCheck(benchmark::State &state)
{
    TimeStarts(state, kProbe, false);
}

void BM_ProgramWithoutCheck(benchmark::State &state)
{
    TimeStarts(state, LoneProbe(), false);
}
} // namespace

BENCHMARK(BM_BareApplication)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ProgramWithCheck)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ProgramWithoutCheck)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
