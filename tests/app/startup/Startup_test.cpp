#include <gtest/gtest.h>

#include "app/startup/StartupSteps.h"
#include "engine/runtime/core/MP_RunState.h"
#include "platform/SettingsFolder.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace
{
// Runs the program headless with a home folder of its own.
class ProgramStartTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Home.isValid() && m_Runtime.isValid()); }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", m_Home.path());
        environment.insert("XDG_DATA_HOME", m_Home.path() + "/.local/share");
        environment.insert("XDG_CONFIG_HOME", m_Home.path() + "/.config");
        environment.insert("XDG_RUNTIME_DIR", m_Runtime.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("LC_ALL", "C"); // a system locale outside the table
        return environment;
    }
    int Run(const QStringList &arguments, const QString &program = QStringLiteral(VORNEL_PROGRAM))
    {
        return Run(arguments, program, Environment());
    }
    int Run(const QStringList &arguments, const QString &program, const QProcessEnvironment &environment,
            const QString &workingFolder = QString())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        if (!workingFolder.isEmpty())
            process.setWorkingDirectory(workingFolder);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(120000));
        m_Output = process.readAllStandardOutput();
        m_Errors = process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    // Starts the probe as the program a second start finds running; true
    // once its event loop runs. `errors` receives its standard error so far.
    static bool StartRunningProgram(QProcess &process, const QProcessEnvironment &environment,
                                    const QString &workingFolder, QByteArray &errors);
    QString Settings(const QString &file) const { return m_Home.path() + "/Vornel Qel/" + file; }
    // The argument names no file: the load reports it in the progress
    // window, whose error prompt would wait for a person.
    void SwitchProgressWindowOff() const
    {
        QDir().mkpath(m_Home.path() + "/Vornel Qel");
        QSettings(Settings("options.ini"), QSettings::IniFormat).setValue("ProgressBar/m_pProgressBarComboBox", 0);
    }
    QByteArray Read(const QString &file) const
    {
        QFile f(Settings(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_Home;
    QTemporaryDir m_Runtime;
    QByteArray m_Output;
    QByteArray m_Errors;
};

// The program's run with hooks: it ends the event loop once the main window
// appears and names each shut-down step on the standard error.
const QString kProbe = QStringLiteral(VORNEL_PROGRAM_PROBE);

bool ProgramStartTest::StartRunningProgram(QProcess &process, const QProcessEnvironment &environment,
                                           const QString &workingFolder, QByteArray &errors)
{
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError); // what waitForReadyRead waits for
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(kProbe, QStringList());
    while (!errors.contains("event loop running") && process.waitForReadyRead(60000))
        errors += process.readAllStandardError();
    return errors.contains("event loop running");
}
} // namespace

TEST_F(ProgramStartTest, InstallerSwitchWritesThePluginFileAndTheLanguage)
{
    const QString programFolder = QFileInfo(QStringLiteral(VORNEL_PROGRAM)).absolutePath();
    ASSERT_EQ(Run({"-InitializeAndExit", "-Lang_FR"}), 0);
    EXPECT_EQ(Read("plugin.ini"), ("ApplicationPath=" + programFolder + "\nMaxImages=1\n").toUtf8());
    EXPECT_EQ(QSettings(Settings("language.ini"), QSettings::IniFormat).value("locale").toString(), "fr_FR");
    EXPECT_FALSE(QFile::exists(Settings("startup.log"))) << "the installer run ends before the log";
    const QSettings product(m_Home.path() + "/ProjectData/Vornel Qel.ini", QSettings::IniFormat);
    EXPECT_EQ(product.value("Path").toString(), programFolder);
    EXPECT_EQ(product.value("Version_Build").toInt(), 3822);
}

TEST_F(ProgramStartTest, UnknownLanguageSwitchWritesNoLanguageFile)
{
    ASSERT_EQ(Run({"-InitializeAndExit", "-Lang_XX"}), 0);
    EXPECT_FALSE(Read("plugin.ini").isEmpty());
    EXPECT_FALSE(QFile::exists(Settings("language.ini")));
}

TEST_F(ProgramStartTest, NormalStartLogsAndAFileArgumentLeavesThePluginFile)
{
    SwitchProgressWindowOff();
    ASSERT_EQ(Run({"picture.tif"}, kProbe), 0) << m_Errors.toStdString();
    EXPECT_FALSE(QFile::exists(Settings("plugin.ini")));
    const QByteArray log = Read("startup.log");
    for (const char *line : {"Programm-ID: VORNEL_PLEXARI_7_3_C935FDA1\n", "Programm-Version: 7.21.3822\n",
                             "Selected Locale: ", "siErrorFlag: ", "Starting...\n"})
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.toStdString();
    // The name is taken in the folder the program was started in.
    EXPECT_TRUE(log.contains(("Argc: 2 Argv: " + QDir::currentPath() + "/picture.tif\n").toUtf8()))
        << log.toStdString();
    // The log is UTF-8 in every language: a film type's German name keeps
    // its umlaut.
    EXPECT_TRUE(log.contains("Kinofilm k\xC3\xBChl, ")) << log.toStdString();
    // Nothing the start reaches answers from a stand-in, also not what the
    // docks ask before the window serves as their host.
    EXPECT_FALSE(log.contains("no main window")) << log.toStdString();
    EXPECT_FALSE(m_Output.contains("no main window")) << m_Output.toStdString();
    EXPECT_FALSE(m_Output.contains("Programm-ID")) << "the lines go into the log, not the console";
    EXPECT_TRUE(m_Output.contains("Startup-Time: ")) << "the start time goes to the console";
    EXPECT_FALSE(QSettings(Settings("language.ini"), QSettings::IniFormat).value("locale").toString().isEmpty());
    EXPECT_TRUE(QFile::exists(m_Home.path() + "/.local/share/mime/packages/x-vornel-plexari-project.xml"))
        << "every start registers the project file type";
    EXPECT_FALSE(m_Errors.contains("dialog: ")) << m_Errors.toStdString();
}

// The docks are built before the main window installs its services, yet
// the operator dock already lists what the accepted add-ons bring; the
// rejected one's operator stays out.
TEST_F(ProgramStartTest, AddonsPresentAtStartShowTheirOperators)
{
    SwitchProgressWindowOff();
    const QString store = Settings("Addons/");
    QDir().mkpath(store + "xml");
    const auto write = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    const auto definition = [](const QByteArray &name, const QByteArray &kernel) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n"
               "  <operator visible=\"1\" version=\"0\" name=\"" + name + "\" kernel=\"" + kernel +
               "\" type=\"enhance\" precalcSmooth=\"0\" readBWpoint=\"0\" calcBW=\"0\" calcGradation=\"0\" "
               "pano=\"0\">\n    <slider visible=\"1\" version=\"0\" name=\"St\xc3\xa4rke\" tooltip=\"t\" min=\"0\" "
               "max=\"100\" default=\"0.5\"/>\n  </operator>\n</operators>\n";
    };
    write(store + "A.praddon", "[Addon]\nname=Start A\nfamily=1\nppxml=a.xml\n");
    write(store + "xml/a.xml", definition("Startprobe Effekt", "MP_calcPixelStartProbe"));
    write(store + "B.praddon", "[Addon]\nname=Start B\nfamily=2\nppxml=b.xml\n");
    write(store + "xml/b.xml", definition("Abgelehnt Effekt", "MP_calcPixelStartRejected"));
    for (const char *base : {"A", "B"})
    {
        QSettings index(store + base + ".ini", QSettings::IniFormat);
        index.setValue("Amount", 1);
        index.setValue("name0", store + base + ".praddon");
        index.setValue("checksize0", false);
    }

    QProcessEnvironment environment = Environment();
    environment.insert("VORNEL_PROBE_LIST_OPERATORS", "1");
    ASSERT_EQ(Run({}, kProbe, environment), 0) << m_Errors.toStdString();
    const QByteArray log = Read("startup.log");
    for (const char *line : {" Addon 'Start A' accepted\n", " Addon 'Start B' rejected\n", " ms - AddonLoadAllInformation"})
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.toStdString();
    EXPECT_TRUE(m_Errors.contains("list entry: Startprobe Effekt\n")) << m_Errors.toStdString();
    EXPECT_FALSE(m_Errors.contains("Abgelehnt Effekt"));
}

TEST_F(ProgramStartTest, FailedFileTypeRegistrationIsShownAndStartUpGoesOn)
{
    // The data folder lies below a plain file: no registration file can be
    // written.
    QFile blocker(m_Home.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QProcessEnvironment environment = Environment();
    environment.insert("XDG_DATA_HOME", blocker.fileName() + "/share");
    ASSERT_EQ(Run({}, kProbe, environment), 0) << m_Errors.toStdString();
    EXPECT_EQ(m_Errors.count("dialog: Error in setting Registry values\n"), 1) << m_Errors.toStdString();
    EXPECT_TRUE(m_Errors.contains("main window shown after ")) << m_Errors.toStdString();
}

TEST_F(ProgramStartTest, SecondStartHandsItsArgumentsToTheRunningProgram)
{
    QProcess first;
    QProcessEnvironment environment = Environment();
    environment.insert("VORNEL_PROBE_UNTIL_MESSAGE", "1");
    QByteArray firstErrors;
    ASSERT_TRUE(StartRunningProgram(first, environment, QString(), firstErrors)) << firstErrors.toStdString();

    // The second start's names are taken in its own folder.
    const QString elsewhere = m_Home.path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_EQ(Run({"second.tif", "-x"}, QStringLiteral(VORNEL_PROGRAM), Environment(), elsewhere), 0)
        << m_Errors.toStdString();
    const QByteArray sent = (elsewhere + "/second.tif -x\n").toUtf8();
    const QByteArray log = Read("startup.log");
    EXPECT_TRUE(log.contains("Application already running: terminating\nSendMessage: " + sent)) << log.toStdString();

    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(first.readAllStandardOutput().contains("Message received: " + sent));
}

// A user in a shell, in the photos' folder, types the names as the shell
// shows them: two photos of different sizes and endings and one that is
// not there.
// The first photo is developed, the missing one is named with its reason,
// and the window says how many more were not loaded. A second start from
// another folder hands over its relative name, and that photo is opened.
TEST_F(ProgramStartTest, AShellUsersRelativeNamesOpenTheFirstPhotoAndASecondStartsNameToo)
{
    SwitchProgressWindowOff();
    const QString shots = m_Home.path() + "/shots";
    const QString other = m_Home.path() + "/other";
    ASSERT_TRUE(QDir().mkpath(shots) && QDir().mkpath(other));
    auto photo = [](const QString &path, int width, int height) {
        FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                RGBQUAD colour{BYTE(90), BYTE(y * 255 / height), BYTE(x * 255 / width), 0};
                FreeImage_SetPixelColor(bitmap, x, y, &colour);
            }
        const bool saved = FreeImage_Save(path.endsWith(".png") ? FIF_PNG : FIF_JPEG, bitmap,
                                          QFile::encodeName(path).constData(), 0);
        FreeImage_Unload(bitmap);
        return saved;
    };
    ASSERT_TRUE(photo(shots + "/a.jpg", 720, 540));
    ASSERT_TRUE(photo(shots + "/b.png", 600, 900));
    ASSERT_TRUE(photo(other + "/c.jpg", 800, 600));

    QProcess first;
    QProcessEnvironment environment = Environment();
    environment.insert("VORNEL_PROBE_UNTIL_DEVELOPED", "1");
    first.setProcessEnvironment(environment);
    first.setWorkingDirectory(shots);
    first.start(kProbe, {"a.jpg", "b.png", "gone.jpg"});
    ASSERT_TRUE(first.waitForFinished(180000));
    const QByteArray errors = first.readAllStandardError();
    EXPECT_EQ(first.exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains(("developed: " + shots + "/a.jpg 720x540\n").toUtf8())) << errors.toStdString();
    // The names are German source texts: the start's language is the
    // system's (C), which takes English only through the translation files.
    EXPECT_TRUE(errors.contains("1 more file was not loaded") || errors.contains("1 weitere Datei wurde nicht geladen"))
        << errors.toStdString();

    // The second start: the first runs until the handed-over photo is
    // developed.
    QProcess running;
    environment.insert("VORNEL_PROBE_UNTIL_MESSAGE", "1");
    QByteArray runningErrors;
    ASSERT_TRUE(StartRunningProgram(running, environment, shots, runningErrors)) << runningErrors.toStdString();
    ASSERT_EQ(Run({"c.jpg"}, QStringLiteral(VORNEL_PROGRAM), Environment(), other), 0) << m_Errors.toStdString();
    ASSERT_TRUE(running.waitForFinished(180000));
    runningErrors += running.readAllStandardError();
    EXPECT_TRUE(runningErrors.contains(("developed: " + other + "/c.jpg 800x600\n").toUtf8()))
        << runningErrors.toStdString();
}

TEST_F(ProgramStartTest, MissingCheckProgramForcesTheProcessor)
{
    // The program copied into a folder of its own with only the shipped
    // presets it cannot start without: OpenCLCheck is not beside it, and
    // nothing is looked up on the search path.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.path() + "/vornel";
    ASSERT_TRUE(QFile::copy(kProbe, copy));
    const QDir shipped(QFileInfo(QString(kProbe)).absolutePath() + "/settings");
    ASSERT_TRUE(QDir().mkpath(folder.path() + "/settings"));
    for (const QString &name : shipped.entryList({"vornelpp_v3_*.ini"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), folder.path() + "/settings/" + name));
    SwitchProgressWindowOff();
    ASSERT_EQ(Run({"picture.tif"}, copy), 0) << m_Errors.toStdString();
    const QByteArray log = Read("startup.log");
    EXPECT_TRUE(log.contains("siErrorFlag: -1")) << log.toStdString();
    EXPECT_TRUE(log.contains("call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)"));
    EXPECT_TRUE(log.contains("Selected Locale: en_GB")) << "no translations installed: the locale is still chosen";
}

TEST_F(ProgramStartTest, MainWindowAppearsAfterTheSplashTimeAndShutDownGoesInOrder)
{
    ASSERT_EQ(Run({}, kProbe), 0) << m_Errors.toStdString();
    const QString errors = QString::fromUtf8(m_Errors);
    EXPECT_TRUE(errors.contains("event loop running, main window visible: 0\n")) << "hidden until the timer";
    const QRegularExpressionMatch shown =
        QRegularExpression("main window shown after (\\d+) ms, splash visible: (\\d)").match(errors);
    ASSERT_TRUE(shown.hasMatch()) << errors.toStdString();
    // The splash time is 2.5 s. The probe's clock starts once the loop runs,
    // after the timers were started, and Qt's coarse timers may fire up to 5 %
    // early: the window must not be up long before the splash time, no more.
    EXPECT_GE(shown.captured(1).toInt(), 2000);
    EXPECT_EQ(shown.captured(2), "0") << "the splash closes when the window appears";
    // The title is translated for the start's language.
    EXPECT_TRUE(errors.contains("dock: m_pHDROperatorDock, HDR ")) << errors.toStdString();

    // The engine's buffers go before everything that might point into them;
    // the application object, holding the instance channel, goes last.
    QStringList steps;
    for (const QString &line : errors.split('\n'))
        if (line.startsWith("shut-down: "))
            steps << line.mid(11);
    EXPECT_EQ(steps, QStringList({"engine", "options", "OpenCL manager", "global state", "main window", "splash",
                                  "application"}));
    EXPECT_FALSE(QFile::exists(m_Runtime.path() + "/vornel/VORNEL_PLEXARI_7_3_C935FDA1"))
        << "the application object takes its instance channel with it";
}

// A user types names relative to the shell's folder; the start changes the
// working folder, and a running program that gets a second start's names
// has its own. Every name leaves the start absolute.
TEST(StartupStepsTest, NamesAreMadeAbsoluteAgainstTheStartFolder)
{
    const struct
    {
        const char *argument;
        const char *expected;
    } cases[] = {
        {"photo.jpg", "/home/u/pics/photo.jpg"},
        {"./photo.jpg", "/home/u/pics/photo.jpg"},
        {"../other/b c.tif", "/home/u/other/b c.tif"},
        {"sub/dir/x.vornelProject", "/home/u/pics/sub/dir/x.vornelProject"},
        {"/abs/photo.jpg", "/abs/photo.jpg"},
        {"-rawdevelopment", "-rawdevelopment"}, // a switch
        {"-InitializeAndExit", "-InitializeAndExit"},
        {"", ""},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.argument);
        const QStringList absolute =
            AbsoluteProgramArguments({"vornel", QString::fromUtf8(c.argument)}, "/home/u/pics");
        ASSERT_EQ(absolute.size(), 2);
        EXPECT_EQ(absolute[0], "vornel") << "the program's own name stays";
        EXPECT_EQ(absolute[1], QString::fromUtf8(c.expected));
    }
    // "-rawdevelopment <file>": the file after the switch is a name too.
    EXPECT_EQ(JoinProgramArguments(AbsoluteProgramArguments({"vornel", "-rawdevelopment", "a.cr2"}, "/w")),
              "-rawdevelopment /w/a.cr2");
}

TEST(StartupStepsTest, ArgumentsAreJoinedBySingleBlanks)
{
    EXPECT_EQ(JoinProgramArguments({"vornel"}), "");
    EXPECT_EQ(JoinProgramArguments({"vornel", "a b.tif", "c", "-InitializeAndExit"}), "a b.tif c -InitializeAndExit");
    EXPECT_EQ(InstallerLocale("-Lang_DE"), "de_DE");
    EXPECT_EQ(InstallerLocale("-Lang_EN"), "en_GB");
    EXPECT_EQ(InstallerLocale("-lang_fr"), "");
}

// The image library's messages reach the debug log only above the default
// debug level, each message once;
// nothing goes raw to standard error, the TIFF library's notes on the tags it
// does not know (written for every TIFF read) included.
TEST(StartupStepsTest, ImageLibraryMessagesGoToTheDebugLogOnce)
{
    const int level = MP_UI_GetDebugLevel();
    InstallImageLibraryMessages();
    QTemporaryDir folder;
    const QByteArray tiff = QFile::encodeName(folder.filePath("small.tif"));
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, 8, 8);
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, tiff.constData(), 0));
    FreeImage_Unload(bitmap);

    const struct
    {
        int level;
        const char *message;
        bool written;
    } cases[] = {{0, "quiet at level 0", false},
                 {1, "quiet at the default level 1", false},
                 {2, "a note at level 2", true},
                 {2, "a note at level 2", false},
                 {3, "another note", true}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.message);
        MP_UI_SetDebugLevel(c.level);
        ::testing::internal::CaptureStdout();
        FreeImageOutputMessage(FIF_PNG, c.message);
        const std::string written = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(written.find(c.message) != std::string::npos, c.written) << written;
        if (c.written)
        {
            EXPECT_NE(written.find("PNG Format"), std::string::npos) << written;
        }
    }

    for (int round = 0; round < 2; ++round)
    {
        MP_UI_SetDebugLevel(kImageLibraryMessageLevel);
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        FIBITMAP *read = FreeImage_Load(FIF_TIFF, tiff.constData(), 0);
        const std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        ASSERT_NE(read, nullptr);
        FreeImage_Unload(read);
        if (round == 1)
        {
            EXPECT_EQ(log, "") << "the same notes again";
        }
    }
    MP_UI_SetDebugLevel(level);
}

namespace
{
QStringList s_opened;
bool RecordOpen(const QUrl &address)
{
    s_opened << address.toString();
    return true;
}

class StartPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Program.isValid());
        QDir(m_Program.path()).mkpath("settings");
        QFile::remove(platform::SettingsFilePath("oem.ini"));
        s_opened.clear();
    }
    void TearDown() override { QFile::remove(platform::SettingsFilePath("oem.ini")); }
    void Link(const QString &address)
    {
        QSettings(m_Program.path() + "/settings/link_vornel.ini", QSettings::IniFormat)
            .setValue("openbrowserpage", address);
    }
    QTemporaryDir m_Program;
};
} // namespace

TEST_F(StartPageTest, PageOpensOnTheFirstTwoStartsOnly)
{
    Link("https://example.org/welcome");
    EXPECT_TRUE(OpenStartPage(m_Program.path(), RecordOpen));
    EXPECT_TRUE(OpenStartPage(m_Program.path(), RecordOpen));
    EXPECT_FALSE(OpenStartPage(m_Program.path(), RecordOpen));
    EXPECT_EQ(s_opened, QStringList({"https://example.org/welcome", "https://example.org/welcome"}));
    EXPECT_EQ(QSettings(platform::SettingsFilePath("oem.ini"), QSettings::IniFormat).value("loaded").toUInt(), 3u);
}

TEST_F(StartPageTest, NoLinkOrNoWebAddressOpensNothing)
{
    EXPECT_FALSE(OpenStartPage(m_Program.path(), RecordOpen)) << "no link file";
    Link("");
    EXPECT_FALSE(OpenStartPage(m_Program.path(), RecordOpen));
    EXPECT_FALSE(QFile::exists(platform::SettingsFilePath("oem.ini"))) << "an empty address counts no start";
    for (const char *address : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "http://"})
    {
        QFile::remove(platform::SettingsFilePath("oem.ini"));
        Link(address);
        EXPECT_FALSE(OpenStartPage(m_Program.path(), RecordOpen)) << address;
    }
    EXPECT_TRUE(s_opened.isEmpty());
}

TEST(StartupStepsTest, ProductDataRecordsTheLastProgramOtherThanCheckAndUninstaller)
{
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    const auto file = [&](const QString &name, bool executable) {
        QFile f(program.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFile::ExeOwner);
    };
    file("alpha", true);
    file("vornel", true);
    file("zz_readme.txt", false);
    file("Uninstall_unins000", true);
    file("OpenCLCheck", true);
    QDir(program.path()).mkdir("zz_folder");
    RegisterProductData(program.path());
    const QSettings product(QDir::homePath() + "/ProjectData/Vornel Qel.ini", QSettings::IniFormat);
    EXPECT_EQ(product.value("Display_Name").toString(), "vornel");
    EXPECT_EQ(product.value("Application").toString(), program.path() + "/vornel");
    EXPECT_EQ(product.value("Version_Major").toInt(), 7);
    EXPECT_EQ(product.value("Version_Minor").toInt(), 21);
}

TEST(StartupStepsTest, HostileProgramFolderAndEmptyHomeWriteNothingAmiss)
{
    // A line break in the program folder's name would add keys of its own to
    // plugin.ini; the file keeps what it held.
    ASSERT_TRUE(WritePluginIni("/opt/vornel"));
    QFile plugin(platform::SettingsFilePath("plugin.ini"));
    ASSERT_TRUE(plugin.open(QIODevice::ReadOnly));
    const QByteArray before = plugin.readAll();
    plugin.close();
    EXPECT_EQ(before, QByteArray("ApplicationPath=/opt/vornel\nMaxImages=1\n"));
    for (const char *folder : {"/opt/vornel\nMaxImages=99", "/opt/vornel\r\nMaxImages=99", "/opt/vor\tnel", "/opt/\x1b[0m"}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(WritePluginIni(QString::fromUtf8(folder))) << folder;
        EXPECT_NE(testing::internal::GetCapturedStdout().find("plugin.ini not written"), std::string::npos) << folder;
        ASSERT_TRUE(plugin.open(QIODevice::ReadOnly));
        EXPECT_EQ(plugin.readAll(), before) << folder;
        plugin.close();
    }
    // Commas and semicolons are ordinary characters of a folder's name.
    EXPECT_TRUE(WritePluginIni("/opt/a,b;c"));

    // With HOME empty the product data goes below the account's home, as the
    // settings do, never to "/ProjectData".
    const QByteArray saved = qgetenv("HOME");
    qputenv("HOME", QByteArray());
    const QString path = ProductDataFilePath();
    qputenv("HOME", saved);
    const passwd *account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(path, QDir(QString::fromLocal8Bit(account->pw_dir)).absoluteFilePath("ProjectData/Vornel Qel.ini"));
    EXPECT_FALSE(path.startsWith("/ProjectData"));
}
