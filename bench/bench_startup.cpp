// The program's start-up, from starting its process to its event loop with
// the main window shown: beside OpenCLCheck (the check runs against the
// installed OpenCL run time, PoCL on the build machines) and alone in a
// folder without it (processor mode at once), against a bare application
// object started the same way. Each start gets a fresh home folder of its
// own, so settings, the start log and the file-type registration never touch
// the real one.
//
// The phases of one start, offscreen, each in a process of its own: the
// stages up to the event loop, the dock's construction (from the start log),
// the main window appearing, and with a 24-megapixel photo as argument the
// texture load and the moment the developed picture is there. The texture
// load is also timed beside a plain read of the same files, and beside the
// same rows read one after another on the GUI thread.
#include <benchmark/benchmark.h>

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>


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

// The environment of one start: a home and runtime folder of its own.
QProcessEnvironment StartEnvironment(const QString &home, const QString &runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("XDG_DATA_HOME", home + "/.local/share");
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    environment.insert("XDG_CACHE_HOME", home + "/.cache");
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

// Times each start of `program` until it writes "ready"; `bare` starts only
// an application object.
void TimeStarts(benchmark::State &state, const QString &program, bool bare)
{
    for (auto _ : state)
    {
        QTemporaryDir home;
        QTemporaryDir runtime;
        QProcessEnvironment environment = StartEnvironment(home.path(), runtime.path());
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

// A 6000 x 4000 JPEG with gradients, shapes and fine detail, made once.
QString Photo24MP()
{
    static QTemporaryDir folder;
    const QString path = folder.path() + "/photo24mp.jpg";
    if (!QFile::exists(path))
    {
        QImage image(6000, 4000, QImage::Format_RGB888);
        for (int y = 0; y < image.height(); ++y)
        {
            uchar *row = image.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
            {
                row[3 * x] = (uchar)(x * 255 / image.width());
                row[3 * x + 1] = (uchar)(y * 255 / image.height());
                row[3 * x + 2] = (uchar)(((x / 7) ^ (y / 5)) & 0xff);
            }
        }
        QPainter painter(&image);
        for (int i = 0; i < 40; ++i)
        {
            painter.setBrush(QColor::fromHsv(i * 9, 200, 90 + i * 4));
            painter.drawEllipse(QPoint(150 * i, 100 * i), 300, 200);
        }
        painter.end();
        image.save(path, "JPEG", 92);
    }
    return path;
}

// The first number of the line matching `pattern` in `text`, or -1.
double Number(const QByteArray &text, const QString &pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern, QRegularExpression::MultilineOption)
                                              .match(QString::fromUtf8(text));
    return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
}

// Reads every file of the program's texture folder, as bytes only.
double PlainTextureReadMs()
{
    QElapsedTimer clock;
    clock.start();
    qint64 bytes = 0;
    QDirIterator files(QFileInfo(kProbe).absolutePath() + "/textures", QDir::Files);
    while (files.hasNext())
    {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    benchmark::DoNotOptimize(bytes);
    return (double)clock.nsecsElapsed() * 1e-6;
}

// One start with the phase probe, with or without the photo. The probe's
// own stages come as "phase <name> <ms>" on its standard error; the
// dock's construction, the texture load and the development's end are
// lines of the start log.
void TimePhases(benchmark::State &state, bool withPhoto)
{
    const QString photo = withPhoto ? Photo24MP() : QString();
    for (auto _ : state)
    {
        QTemporaryDir home;
        QTemporaryDir runtime;
        QProcessEnvironment environment = StartEnvironment(home.path(), runtime.path());
        environment.insert("VORNEL_BENCH_PHASES", "1");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(kProbe, withPhoto ? QStringList{photo} : QStringList());
        QByteArray output;
        double developed = -1.0;
        // The shown window comes on the probe's own output; the development's
        // end and the texture load are lines of the start log, which the
        // program writes into its settings folder.
        const QString logPath = home.path() + "/Vornel Qel/startup.log";
        const auto readLog = [&logPath] {
            QFile file(logPath);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QByteArray log;
        while (developed < 0 && process.state() != QProcess::NotRunning && clock.elapsed() < 240000)
        {
            process.waitForReadyRead(20);
            output += process.readAll();
            if (withPhoto)
                log = readLog();
            if ((withPhoto ? log : output).contains(withPhoto ? "result developed" : "phase shown"))
                developed = (double)clock.nsecsElapsed() * 1e-6;
        }
        state.SetIterationTime((double)clock.nsecsElapsed() * 1e-9);
        if (withPhoto)
            process.kill();
        process.waitForFinished(60000);
        output += process.readAll();
        if (developed < 0)
        {
            state.SkipWithError("the start did not reach its goal");
            break;
        }
        log = readLog();
        const double engineStart = Number(output, "^phase splash ([0-9.]+)");
        const double engine = Number(output, "^phase engine ([0-9.]+)");
        const double window = Number(output, "^phase main window ([0-9.]+)");
        state.counters["1_engine_ms"] = engine - engineStart;
        state.counters["2_main_window_ms"] = window - engine;
        // The GUI thread's processor time up to the constructed main window.
        state.counters["2_main_window_cpu_ms"] = Number(output, "^phase main window [0-9.]+ cpu ([0-9.]+)");
        state.counters["3_dock_ms"] = Number(log, "^\\s*([0-9]+) ms - createPostProcessingDock");
        state.counters["4_event_loop_ms"] = Number(output, "^phase loop ([0-9.]+)");
        state.counters["5_window_shown_ms"] = Number(output, "^phase shown ([0-9.]+)");
        if (withPhoto)
        {
            state.counters["6_textures_ms"] = Number(log, "^([0-9]+) ms - LoadAllTextures");
            state.counters["7_developed_ms"] = developed;
        }
    }
}

void BM_StartPhasesWithoutPhoto(benchmark::State &state)
{
    TimePhases(state, false);
}

void BM_StartPhasesWith24MPPhoto(benchmark::State &state)
{
    TimePhases(state, true);
}

// The program's texture load (files read on the pool threads), the same rows
// read one after another on the GUI thread, and a plain read of the files.
void BM_TextureLoadBesidePlainRead(benchmark::State &state)
{
    for (auto _ : state)
    {
        QTemporaryDir home;
        QTemporaryDir runtime;
        QProcessEnvironment environment = StartEnvironment(home.path(), runtime.path());
        environment.insert("VORNEL_BENCH_TEXTURES", "1");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setReadChannel(QProcess::StandardError);
        process.start(kProbe, QStringList());
        QByteArray errors;
        while (!errors.contains("textures ") && process.waitForReadyRead(300000))
            errors += process.readAllStandardError();
        process.waitForFinished(60000);
        errors += process.readAllStandardError();
        const QRegularExpressionMatch match =
            QRegularExpression("textures ([0-9.]+) ([0-9.]+) ([0-9.]+)").match(QString::fromUtf8(errors));
        if (!match.hasMatch())
        {
            state.SkipWithError("the probe wrote no texture times");
            break;
        }
        const double plain = PlainTextureReadMs();
        state.SetIterationTime(match.captured(1).toDouble() * 1e-3);
        state.counters["parallel_ms"] = match.captured(1).toDouble();
        state.counters["serial_ms"] = match.captured(2).toDouble();
        state.counters["plain_read_ms"] = plain;
        state.counters["ratio_to_plain"] = match.captured(1).toDouble() / std::max(plain, 0.001);
        state.counters["texture_MB"] = match.captured(3).toDouble();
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
BENCHMARK(BM_StartPhasesWithoutPhoto)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_StartPhasesWith24MPPhoto)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_TextureLoadBesidePlainRead)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // QImage and QPainter make the photo; no window is opened.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
