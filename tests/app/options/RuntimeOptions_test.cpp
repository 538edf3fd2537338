/*
 * Checks how the RuntimeOptions singleton picks the program's language, records it in language.ini
 * and loads the matching translation files. The fixture supplies an empty program folder as the
 * working directory, and a test puts in the .qm files that are to be found there. Tests then enter
 * through init() with a system locale, or through SelectLanguage(), SetLocale() or
 * LoadTranslation(), and read the outcome from the public fields and from language.ini. The
 * singleton, the working directory and the settings file belong to the whole process, so the
 * fixture resets them before and after a test.
 */
#include <gtest/gtest.h>

#include "app/options/RuntimeOptions.h"
#include "app/options/SourceTextTranslator.h"
#include "platform/SettingsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

namespace
{
// A program folder made the working directory, with the chosen translation
// files in it, and no language.ini in the settings folder.
class RuntimeOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no files are copied to a
        // folder that was never made.
        ASSERT_TRUE(m_Folder.isValid());
        m_OldCurrent = QDir::currentPath();
        QDir(m_Folder.path()).mkpath("translations");
        QDir::setCurrent(m_Folder.path());
        QFile::remove(LanguageIni());
        // Done last, so that the next Instance() starts with the new folder in place and without
        // the locale and translators of an earlier test.
        RuntimeOptions::Destroy();
    }
    void TearDown() override
    {
        RuntimeOptions::Destroy();
        QFile::remove(LanguageIni());
        // The process leaves the folder before m_Folder's destructor deletes it, because some
        // systems refuse to remove a current working directory.
        QDir::setCurrent(m_OldCurrent);
    }
    // Installs a shipped translation under the file name of `locale`.
    void Install(const char *shipped, const char *locale)
    {
        // QFile::copy never overwrites, so installing the same locale twice in one test fails
        // here. The two names may differ: Install("en_GB", "fr_FR") puts English texts under the
        // French file name, which will do where it matters just that a file is there.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNEL_TRANSLATIONS "/translation_%1.qm").arg(shipped),
                                m_Folder.path() + QStringLiteral("/translations/translation_%1.qm").arg(locale)));
    }
    static QString LanguageIni() { return platform::SettingsFilePath("language.ini"); }
    static QString RecordedLocale()
    {
        // Gives an empty string when the file is missing as well as when the key is.
        return QSettings(LanguageIni(), QSettings::IniFormat).value("locale").toString();
    }
    static void WriteRecorded(const QString &locale)
    {
        QDir().mkpath(platform::SettingsFolder());
        // The temporary QSettings writes its change when it is destroyed at the end of the
        // statement, so the value is on disk before the options look for it.
        QSettings(LanguageIni(), QSettings::IniFormat).setValue("locale", locale);
    }

    QTemporaryDir m_Folder;
    QString m_OldCurrent;
};
} // namespace

TEST_F(RuntimeOptionsTest, SystemLocaleIsMappedOntoTheSupportedOnes)
{
    Install("de_DE", "de_DE");
    Install("en_GB", "en_GB");
    Install("en_GB", "fr_FR");
    // A known language with another region goes to its supported locale, as de_CH does to de_DE.
    // nl_NL ends at en_GB.
    const struct
    {
        const char *system;
        const char *chosen;
    } cases[] = {{"de_CH", "de_DE"}, {"nl_NL", "en_GB"}, {"fr_BE", "fr_FR"}, {"en_AU", "en_GB"}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.system);
        // Without this the choice recorded in the previous round would beat the system locale, and
        // nl_NL would come out as de_DE.
        QFile::remove(LanguageIni());
        RuntimeOptions::Instance().init(c.system);
        EXPECT_EQ(RuntimeOptions::Instance().m_strLocale, c.chosen);
        EXPECT_EQ(RecordedLocale(), c.chosen) << "language.ini is created with the choice";
    }
}

TEST_F(RuntimeOptionsTest, RecordedChoiceIsComparedExactly)
{
    Install("de_DE", "de_DE");
    Install("en_GB", "en_GB");
    WriteRecorded("de_DE");
    RuntimeOptions::Instance().init("fr_FR");
    EXPECT_EQ(RuntimeOptions::Instance().m_strLocale, "de_DE") << "the last choice beats the system";

    // The same locale in capitals is not recognised. The system locale passed next is de_DE and
    // its file is installed, yet the result is en_GB, so an unknown record does not lead back to
    // the system's language.
    WriteRecorded("DE_DE");
    RuntimeOptions::Instance().init("de_DE");
    EXPECT_EQ(RuntimeOptions::Instance().m_strLocale, "en_GB");
    EXPECT_EQ(RecordedLocale(), "en_GB") << "the file is rewritten";
}

TEST_F(RuntimeOptionsTest, MissingTranslationFallsBackToTheFirstInstalledOne)
{
    Install("en_GB", "fr_FR");
    RuntimeOptions::Instance().init("de_DE");
    EXPECT_EQ(RuntimeOptions::Instance().m_strLocale, "fr_FR");
    EXPECT_EQ(RecordedLocale(), "fr_FR");
    // The file named fr_FR holds the English texts, so an answer for this key shows that it was
    // really loaded and not just recorded.
    EXPECT_FALSE(RuntimeOptions::Instance().m_Translator.translate("Program", "VERSION_NAME VORNEL").isEmpty());
}

// Qt's own dialogs speak the chosen language too, and a later choice
// replaces the earlier one (a new project takes a language changed in the
// options).
TEST_F(RuntimeOptionsTest, QtsOwnTextsFollowTheChosenLanguage)
{
    Install("de_DE", "de_DE");
    Install("en_GB", "en_GB");
    Install("en_GB", "fr_FR");
    // German comes first and again last, so the final round shows that the English choice before
    // it leaves nothing behind.
    const struct
    {
        const char *chosen;
        const char *lookIn;
    } cases[] = {{"de_DE", "Suchen in:"}, {"fr_FR", "Voir dans :"}, {"en_GB", "Look in:"}, {"de_DE", "Suchen in:"}};
    RuntimeOptions &options = RuntimeOptions::Instance();
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.chosen);
        WriteRecorded(QString::fromLatin1(c.chosen));
        options.SelectLanguage();
        ASSERT_EQ(options.m_strLocale, c.chosen);
        const QString shown = options.m_QtTranslator.translate("QFileDialog", "Look in:");
        // An empty answer means the translator has no entry, in which case Qt shows the English
        // source text. The check treats that as "Look in:".
        EXPECT_EQ(shown.isEmpty() ? QStringLiteral("Look in:") : shown, QString::fromUtf8(c.lookIn));
    }
}

TEST_F(RuntimeOptionsTest, WithoutTranslationsTheLocaleIsStillRecorded)
{
    RuntimeOptions &options = RuntimeOptions::Instance();
    // Both flags start as false, so finding them true afterwards proves that init() set them.
    options.m_bPreviewMode = false;
    options.m_bRealTimeMode = false;
    options.init("de_AT");
    EXPECT_TRUE(options.m_bPreviewMode);
    EXPECT_TRUE(options.m_bRealTimeMode);
    EXPECT_EQ(options.m_strLocale, "de_DE");
    EXPECT_EQ(RecordedLocale(), "de_DE");
    EXPECT_TRUE(options.m_Translator.translate("SplashScreen", "Initialisiere System").isEmpty())
        << "the German source texts stay";
}

TEST_F(RuntimeOptionsTest, SetLocaleAcceptsOnlyTableNamesAndLoadTranslationChangesNothing)
{
    Install("en_GB", "en_GB");
    RuntimeOptions &options = RuntimeOptions::Instance();
    // Accepted although no Italian file is installed: the name is checked against the table, not
    // against the folder.
    options.SetLocale("it_IT");
    EXPECT_EQ(options.m_strLocale, "it_IT");
    for (const char *rejected : {"IT_IT", "ja_JP", "", "en"})
    {
        options.SetLocale(rejected);
        EXPECT_EQ(options.m_strLocale, "it_IT") << rejected;
        EXPECT_EQ(RecordedLocale(), "it_IT") << rejected;
    }
    // The return value tells whether a file for that locale is there: en_GB is installed, ru_RU is
    // not. Even the successful call leaves m_strLocale and m_Translator as they were.
    EXPECT_TRUE(options.LoadTranslation("en_GB"));
    EXPECT_FALSE(options.LoadTranslation("ru_RU"));
    EXPECT_EQ(options.m_strLocale, "it_IT");
    EXPECT_TRUE(options.m_Translator.isEmpty());
}

// A tooltip key reads as its sentence in English and in German; a language
// file that lacks the key shows the German sentence through the German file
// installed beneath it, never the key.
TEST_F(RuntimeOptionsTest, KeyMissingInTheLanguageShowsItsGermanText)
{
    const char *const context = "PPOperators.xml";
    const char *const key = "tooltip AR AirBubbles Dichte";
    QTranslator english, german;
    ASSERT_TRUE(english.load(QStringLiteral(VORNEL_TRANSLATIONS "/translation_en_GB")));
    ASSERT_TRUE(german.load(QStringLiteral(VORNEL_TRANSLATIONS "/translation_de_DE")));
    for (const QTranslator *file : {&english, &german})
    {
        const QString text = file->translate(context, key);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.endsWith('.')) << text.toStdString() << ": a sentence";
        // A key copied over as its own translation would pass the check for an empty text, but
        // would still contain this word.
        EXPECT_FALSE(text.contains("AirBubbles")) << text.toStdString();
    }

    // A French file with the program's own entries and nothing else.
    QFile source(m_Folder.path() + "/translation_fr_FR.ts");
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    // There is no PPOperators.xml context in it, so a lookup of the tooltip key finds nothing here
    // and goes on to the next translator.
    source.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                 "<TS version=\"2.1\" language=\"fr_FR\" sourcelanguage=\"de_DE\">\n<context>\n<name>Program</name>\n"
                 "<message><source>VERSION_NAME VORNEL</source><translation>Vornel</translation></message>\n"
                 "<message><source>VERSION_NAME_NEUTRAL VORNEL</source><translation>Vornel</translation></message>\n"
                 "</context>\n</TS>\n");
    // Flushes the buffered text. The tool below is a separate process and could otherwise read an
    // incomplete file.
    source.close();
    ASSERT_EQ(QProcess::execute(QStringLiteral(VORNEL_LRELEASE),
                                {"-silent", source.fileName(), "-qm", m_Folder.path() + "/translations/translation_fr_FR.qm"}),
              0);
    Install("de_DE", "de_DE");
    WriteRecorded("fr_FR");
    RuntimeOptions &options = RuntimeOptions::Instance();
    options.init("fr_FR");
    ASSERT_EQ(options.m_strLocale, "fr_FR");
    // Installed translators need the application object.
    int argc = 1;
    // QCoreApplication keeps referring to argc and argv, so they are declared before the
    // application and outlive it.
    char name[] = "app_options_tests";
    char *argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, argv);
    // Qt asks the translator installed last first. French therefore answers where it can and
    // German fills the gaps; in the reverse order German would win wherever both have an entry.
    QCoreApplication::installTranslator(&SourceTextTranslator());
    QCoreApplication::installTranslator(&options.m_Translator);
    EXPECT_EQ(QCoreApplication::translate("Program", "VERSION_NAME VORNEL"), "Vornel");
    EXPECT_EQ(QCoreApplication::translate(context, key), german.translate(context, key));
    // Qt holds pointers to the translators, not copies, so they are taken out while the options
    // that own m_Translator still exist.
    QCoreApplication::removeTranslator(&options.m_Translator);
    QCoreApplication::removeTranslator(&SourceTextTranslator());
}
