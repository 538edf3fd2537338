// Every text on screen, in each shipped language: the program is started
// with the language set on a 1920 x 1080 screen (its first-start window is
// 1536 x 864) and a photo opened; the probe walks the main window, its docks,
// the windows built with it and every window the menus, the tool bar and the
// docks open, each shown (ScreenTextWalk.h). No text may be a translation key
// (a known key pattern, an identifier's shape, or a source text the
// language's file translates to something else); in English and French no
// German word may be left, in German and French no English word but the
// program's own loan words; no label, button, tab or combo box may be too
// narrow for its text; no button may show neither text nor icon (but those
// listed as still waiting for their picture); and no engine operation may be
// started (and refused) inside another's progress report on the way. Each
// finding names the widget path and the text.
#include "engine/runtime/core/MP_ThreadChecker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>

namespace ScreenTexts_test
{
namespace
{
// How long one walk may take: under the thread checker, which runs the
// program and Qt many times slower (a walk takes 12 to 21 minutes beside
// other checked programs), up to 45 minutes; under the address sanitizer,
// where a walk took 70 to over 130 seconds on a machine busy with builds,
// ten minutes; two minutes otherwise.
#if defined(MP_THREAD_CHECKER)
constexpr int kWalkMs = 2700000;
#elif defined(__SANITIZE_ADDRESS__)
constexpr int kWalkMs = 600000;
#else
constexpr int kWalkMs = 120000;
#endif

// The patterns of the keys in use: technical names that stand where a text
// belongs until the translation file gives the text.
const QRegularExpression kKeyPattern(QStringLiteral(
    "^(?i:tooltip)\\b|^SearchTag\\b|^vornel plexari\\b|^m_p[A-Z]|^\\[[A-Za-z]+\\]|VERSION_|"
    "^HDR[A-Za-z]+(Window|Widget|Dockwidget) |"
    "\\b(Button|Groupbox|GroupBox|groupBox|Slider|Combobox|ComboBox|CheckBox|SpinBox)$|"
    "^(Groupbox|GroupBox|Checkbox|CheckBox)\\b|\\b(Title|Caption|Headline|Infobox)$|\\bInfobox\\b"));

// German words of the source texts that no English or French text uses, as
// whole words in any letter case; a word with an umlaut or "ß" is German in
// any case. Word bounds know accented letters, so that "mit" inside the
// French "extrémités" is no word.
const QRegularExpression kGermanWord(QStringLiteral(
    "\\b(und|oder|nicht|mit|für|von|vom|zum|zur|wird|werden|ist|sind|kein|keine|keiner|ein|eine|einen|der|das|"
    "dem|den|des|auf|aus|bei|nach|über|unter|Bild|Bilder|Bildes|Datei|Dateien|laden|Lade|speichern|Speichere|"
    "öffnen|schließen|anzeigen|Ansicht|Bearbeiten|Einstellungen|Voreinstellung|Voreinstellungen|Belichtung|"
    "Belichtungsreihe|Farbe|Farben|Helligkeit|Kontrast|Sättigung|Schärfe|Schärfen|Entrauschen|schwach|gering|"
    "hoch|weich|scharf|Größe|Intensität|Fenster|zurücksetzen|Ladevorgang|Berechne|Erzeuge|Fusioniere|"
    "abgeschlossen|Filmtyp|Körnung|Deckkraft|Farbton|Verlauf|Glättung|Tiefenkarte|Stärke|Bitte|Geduld|"
    "Projekt|Ergebnis|Ebene|Maske|Regler|Vorschau|Abbrechen|Übernehmen|Beenden|Hilfe)\\b|[äöüÄÖÜß]"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

// French shares "des" with German; every other word of the list is German
// only. Built from the list above so the two stay one list.
const QRegularExpression kGermanWordInFrench(
    QString(kGermanWord.pattern()).replace(QStringLiteral("|des|"), QStringLiteral("|")),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

// English words no German or French text of the program uses, as whole
// words in any letter case.
const QRegularExpression kEnglishWord(QStringLiteral(
    "\\b(the|and|with|from|of|to|could|not|loaded|created|found|allowed|rows|Window|Title|Button|Slider|Select|Save|"
    "Load|Settings|Size|Opacity|Softness|Intensity|Brightness|Contrast|Adjust|Compare|Crop|Selective|"
    "Light|Ambient|Strength|Selector|Shortcut|Automatic|protect|lights|shadows|skin|sky|Exit|Close|Open|Database|"
    "Mask|control|Areas|Colour|Color|new|create|Enter|Discard|Accept|Curve|My|Edgedetect|Sequence)\\b"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

// A technical name: a word with a capital inside ("VirtualDetail",
// "eSplGradation") or an underscore between letters. Product and format
// names written that way are no keys.
const QRegularExpression kIdentifierShape(QStringLiteral("\\b([A-Za-z]+[a-z][A-Z][A-Za-z]*|[A-Za-z]+_[A-Za-z_]+)\\b"));
const QStringList kNamesOfThatShape = {
    // Products, formats and makers.
    "OpenCL", "OpenEXR", "FreeImage", "YouTube", "LinkedIn", "sRGB", "ProPhoto", "PackBits", "DejaVu", "AgfaPhoto",
    "AutelRobotics", "BlackMagic", "FujiFilm", "JaiPulnix", "OmniVision", "OnePlus", "PhaseOne", "PtGrey",
    "RaspberryPi", "RoverShot", "SMaL",
    // Operators' own names and the example of a file name.
    "MinMax", "Analoges_Korn", "Fraktales_Korn", "Dateiname_VORNEL", "name_VORNEL", "fichier_VORNEL"};

// A folder or file path shown in a text is no key, whatever its names.
const QRegularExpression kPath(QStringLiteral("\\S*/\\S*"));
// A name quoted in a text (an operator's name in its tooltip) is the
// operator's own name, not a word of the sentence.
const QRegularExpression kQuotedName(QStringLiteral("„[^“]*“|«[^»]*»"));

// Texts of the program that keep an English word in German or French: the
// names the menus and the tool bar give their windows, and the operators'
// own names, each as it stands.
const QStringList kOwnEnglishTexts = {"Compare Window",     "Raw Adjust Window", "Timeline Window",
                                      "Shortcut Window...", "Shortcut Window",   "Rawformat Window...",
                                      "Rawformat Window",   "Panorama Viewer",   "Local Contrast",
                                      "Local Contrast (Mask)", "Color Contrast"};

// Buttons that still wait for their picture, by a part of their widget path
// or English tooltip. A button not named here that shows neither text nor
// icon is a finding; an entry leaves this list when its button gets its icon.
// The texture selector's thumbnails (its own window and its page in the
// painter's centre) paint their texture themselves and carry no icon; the
// painter's third tool capsule holds an invisible button that keeps its place.
const char *const kStillWithoutPicture[] = {"texture_selector_window/", "/CSePa_Selector/",
                                            "GUI::CPushButtonHideCapsule/"};

bool StillWithoutPicture(const QString &line)
{
    for (const char *part : kStillWithoutPicture)
        if (line.contains(QString::fromUtf8(part)))
            return true;
    return false;
}

struct SFinding
{
    QString kind, line;
};

// The sources that a translation file translates to another text, less the
// texts it translates to: shown as they are, they are keys the translation
// missed (a text whose context changed, a translation lost).
QSet<QString> MissedSources(const QString &locale)
{
    QFile file(QStringLiteral(VORNEL_TRANSLATIONS_DIR "/translation_%1.ts").arg(locale));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << locale.toStdString();
    QDomDocument document;
    EXPECT_TRUE(document.setContent(file.readAll()));
    QSet<QString> sources;
    QSet<QString> texts;
    const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
    for (int i = 0; i < messages.size(); ++i)
    {
        const QDomElement message = messages.at(i).toElement();
        const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
        const QString source = message.firstChildElement(QStringLiteral("source")).text().simplified();
        const QString text = translation.text().simplified();
        if (!translation.attribute(QStringLiteral("type")).isEmpty() || text.isEmpty())
            continue;
        texts.insert(text);
        if (text != source)
            sources.insert(source);
    }
    return sources - texts;
}

bool HasKeyShape(const QString &text)
{
    if (kKeyPattern.match(text).hasMatch())
        return true;
    const QString words = QString(text).remove(kPath);
    for (auto it = kIdentifierShape.globalMatch(words); it.hasNext();)
        if (!kNamesOfThatShape.contains(it.next().captured(1)))
            return true;
    return false;
}

// What each language's screen must not show besides keys, and what the file
// dialog's folder label reads in it (Qt's own text, from Qt's translations).
struct SLanguage
{
    const char *locale;
    const QRegularExpression *germanWord; // null where German is right
    bool checkEnglish;                    // false where English is right
    const char *lookIn;
};
const SLanguage kGerman{"de_DE", nullptr, true, "Suchen in:"};
const SLanguage kEnglish{"en_GB", &kGermanWord, false, "Look in:"};
const SLanguage kFrench{"fr_FR", &kGermanWordInFrench, true, "Voir dans :"};

class ScreenTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Home.isValid() && m_Runtime.isValid());
        // The first-start size follows the screen: 1920 x 1080 gives the
        // 1536 x 864 window every width is measured in.
        QFile screen(m_Runtime.filePath(QStringLiteral("screen.json")));
        ASSERT_TRUE(screen.open(QIODevice::WriteOnly));
        screen.write(R"({"screens": [{"name": "probe", "x": 0, "y": 0, "width": 1920, "height": 1080,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }

    // The probe's lines for a start in `locale`, with `plant` added first; a
    // walk without a plant opens a photo and every window.
    QStringList Walk(const QString &locale, const QString &plant = QString())
    {
        QDir().mkpath(m_Home.path() + "/Vornel Qel");
        QSettings(m_Home.path() + "/Vornel Qel/language.ini", QSettings::IniFormat).setValue("locale", locale);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", m_Home.path());
        environment.insert("XDG_DATA_HOME", m_Home.path() + "/.local/share");
        environment.insert("XDG_CONFIG_HOME", m_Home.path() + "/.config");
        environment.insert("XDG_RUNTIME_DIR", m_Runtime.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + m_Runtime.filePath("screen.json"));
        environment.insert("VORNEL_PROBE_WALK_TEXTS", "1");
        if (!plant.isEmpty())
            environment.insert("VORNEL_PROBE_PLANT", plant);
        else
            environment.insert("VORNEL_PROBE_PHOTO", Photo());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VORNEL_PROGRAM_PROBE), {});
        const bool finished = process.waitForFinished(kWalkMs);
        if (!finished)
        {
            process.kill();
            process.waitForFinished();
        }
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        // A failed child says why on its standard error (a sanitizer's
        // report, an assertion, the last window it reached): its end and the
        // output go into the failure.
        const bool failed = !finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0;
        EXPECT_FALSE(failed) << (finished ? "" : "no end within the limit; ") << "exit code " << process.exitCode()
                             << (process.exitStatus() == QProcess::CrashExit ? " (crashed)" : "")
                             << "\n--- standard error (end) ---\n" << LastLines(errors).toStdString()
                             << "\n--- standard output (end) ---\n" << LastLines(output).toStdString();
        return errors.split(QLatin1Char('\n'));
    }

    // The end of a child's stream: its last lines (the last steps of a walk
    // sit there, after thousands of text lines), from a few lines before the
    // first sanitizer report on where there is one.
    static QString LastLines(const QString &text)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        qsizetype first = std::max<qsizetype>(0, lines.size() - 150);
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(QLatin1String("Sanitizer")) || lines[i].contains(QLatin1String("runtime error:")))
            {
                first = std::min(first, std::max<qsizetype>(0, i - 20));
                break;
            }
        return lines.mid(first).join(QLatin1Char('\n'));
    }

    // A small photo with some structure: a gradient with a bright disc.
    QString Photo()
    {
        const QString path = m_Runtime.filePath(QStringLiteral("photo.png"));
        QImage image(600, 400, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const bool disc = (x - 400) * (x - 400) + (y - 150) * (y - 150) < 60 * 60;
                image.setPixel(x, y, disc ? qRgb(250, 240, 200) : qRgb(x * 255 / 600, 90, y * 255 / 400));
            }
        EXPECT_TRUE(image.save(path));
        return path;
    }

    static std::vector<SFinding> Findings(const QStringList &lines, const SLanguage &language)
    {
        const QSet<QString> missed = MissedSources(QLatin1String(language.locale));
        std::vector<SFinding> findings;
        for (const QString &line : lines)
        {
            // Pictures do not depend on the language: the English walk
            // checks the buttons, by their English tooltips.
            if (line.startsWith(QLatin1String("empty button: ")) && &language == &kEnglish &&
                !StillWithoutPicture(line))
                findings.push_back({"button without text or icon", line});
            if (line.startsWith(QLatin1String("cut: ")))
                findings.push_back({"cut", line});
            if (line.startsWith(QLatin1String("photo not developed")))
                findings.push_back({"no photo", line});
            // A timer or slot that started engine work inside a running
            // operation's progress report without asking first: the engine
            // refused it, and its line names the callers.
            if (line.startsWith(QLatin1String("engine: nested operation refused")))
                findings.push_back({"nested engine operation", line});
            // A document's lines name keys as the keyboard does: no
            // identifier shape there is a key. The camera list names the
            // cameras as their makers do ("*ist D", "Pixel"), in no language.
            const bool document = line.startsWith(QLatin1String("document: "));
            if ((!line.startsWith(QLatin1String("text: ")) && !document) ||
                (document && line.contains(QLatin1String("/Rawformat window/"))))
                continue;
            const QString text = line.mid(line.indexOf(QLatin1String(" | ")) + 3);
            // A figure ("0%") is no key, however a language writes it.
            const bool words = text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
            const bool keyShape = document ? kKeyPattern.match(text).hasMatch() : HasKeyShape(text);
            if (keyShape || (words && missed.contains(text)))
                findings.push_back({"key", line});
            else if (language.germanWord && language.germanWord->match(text).hasMatch())
                findings.push_back({"German", line});
            else if (language.checkEnglish && !kOwnEnglishTexts.contains(text) &&
                     kEnglishWord.match(QString(text).remove(kQuotedName)).hasMatch())
                findings.push_back({"English", line});
        }
        return findings;
    }

    static std::string Report(const std::vector<SFinding> &findings)
    {
        std::string report;
        for (const SFinding &finding : findings)
            report += finding.kind.toStdString() + ": " + finding.line.toStdString() + "\n";
        return report;
    }

    static bool Names(const std::vector<SFinding> &findings, const char *kind, const char *text)
    {
        for (const SFinding &finding : findings)
            if (finding.kind == QLatin1String(kind) && finding.line.contains(QString::fromUtf8(text)))
                return true;
        return false;
    }

    // The walk reached the docks, the windows the menus open and a file
    // dialog, which speaks the language too.
    static void ExpectTheWholeWalk(const QStringList &lines, const SLanguage &language)
    {
        EXPECT_GT(lines.filter(QRegularExpression("^text: ")).size(), 500) << "the walk reached the docks";
        EXPECT_GT(lines.filter(QRegularExpression("^dialog: ")).size(), 10) << "the walk opened the windows";
        const QString lookIn = QStringLiteral("/lookInLabel | ") + QString::fromUtf8(language.lookIn);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
            return line.startsWith(QLatin1String("text: ")) && line.endsWith(lookIn);
        })) << "the file dialog was walked in " << language.locale;
    }

    QTemporaryDir m_Home;
    QTemporaryDir m_Runtime;
};

TEST_F(ScreenTextsTest, EnglishScreenIsWholeWithoutKeyOrGermanWord)
{
    const QStringList lines = Walk("en_GB");
    ExpectTheWholeWalk(lines, kEnglish);
    const std::vector<SFinding> findings = Findings(lines, kEnglish);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << Report(findings);
}

TEST_F(ScreenTextsTest, GermanScreenIsWholeWithoutKeyOrEnglishWord)
{
    const QStringList lines = Walk("de_DE");
    ExpectTheWholeWalk(lines, kGerman);
    const std::vector<SFinding> findings = Findings(lines, kGerman);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << Report(findings);
}

// French: the start loads the French file (a menu title in French shows it
// did, rather than the fallback to German), and no key, German or English
// word or cut text is left.
TEST_F(ScreenTextsTest, FrenchScreenIsWholeWithoutKeyOrGermanOrEnglishWord)
{
    const QStringList lines = Walk("fr_FR");
    ExpectTheWholeWalk(lines, kFrench);
    EXPECT_FALSE(lines.filter(QRegularExpression(QStringLiteral(" \\| Fichier$"))).isEmpty())
        << "the File menu reads \"Fichier\"";
    const std::vector<SFinding> findings = Findings(lines, kFrench);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << Report(findings);
}

// The check itself: an untranslated German text, a key and a text wider than
// its label, each planted on the main window, are found and named with their
// widget.
TEST_F(ScreenTextsTest, PlantedGermanTextKeyAndCutTextAreFound)
{
    const std::vector<SFinding> german = Findings(Walk("en_GB", "text"), kEnglish);
    EXPECT_TRUE(Names(german, "German", "Ein Testtext")) << Report(german);
    const std::vector<SFinding> key = Findings(Walk("de_DE", "key"), kGerman);
    EXPECT_TRUE(Names(key, "key", "Probe Button")) << Report(key);
    const std::vector<SFinding> cut = Findings(Walk("de_DE", "cut"), kGerman);
    EXPECT_TRUE(Names(cut, "cut", "Ein viel zu langer Text")) << Report(cut);
}

} // namespace
} // namespace ScreenTexts_test
