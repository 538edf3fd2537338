// Every text on screen, in each shipped language: the program is started
// with the language set, and the probe walks the main window, its docks, the
// windows built with it and those its menus open (ScreenTextWalk.h). No text
// may be a translation key; in English and French no German word may be
// left; no button may show neither text nor icon (but those listed as still
// waiting for their picture). Each finding names the widget path and the
// text.
#include "engine/runtime/core/MP_ThreadChecker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace ScreenTexts_test
{
namespace
{
// How long one walk may take: about two minutes under the thread checker,
// which runs the program several times slower, seconds otherwise.
#ifdef MP_THREAD_CHECKER
constexpr int kWalkMs = 600000;
#else
constexpr int kWalkMs = 120000;
#endif

// The patterns of the keys in use: technical names that stand where a text
// belongs until the translation file gives the text.
const QRegularExpression kKeyPattern(QStringLiteral(
    "^(?i:tooltip)\\b|^SearchTag\\b|^vornel plexari\\b|^m_p[A-Z]|^\\[[A-Za-z]+\\]|VERSION_|"
    "^HDR[A-Za-z]+(Window|Widget|Dockwidget) |\\b(Button|Groupbox|GroupBox|groupBox|Slider|Combobox|ComboBox|CheckBox|SpinBox)$"));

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

class ScreenTextsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Home.isValid() && m_Runtime.isValid()); }

    // The probe's lines for a start in `locale`, with `plant` added first.
    QStringList Walk(const QString &locale, const QString &plant = QString())
    {
        QDir().mkpath(m_Home.path() + "/Vornel Qel");
        QSettings(m_Home.path() + "/Vornel Qel/language.ini", QSettings::IniFormat).setValue("locale", locale);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", m_Home.path());
        environment.insert("XDG_DATA_HOME", m_Home.path() + "/.local/share");
        environment.insert("XDG_CONFIG_HOME", m_Home.path() + "/.config");
        environment.insert("XDG_RUNTIME_DIR", m_Runtime.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("VORNEL_PROBE_WALK_TEXTS", "1");
        if (!plant.isEmpty())
            environment.insert("VORNEL_PROBE_PLANT", plant);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VORNEL_PROGRAM_PROBE), {});
        EXPECT_TRUE(process.waitForFinished(kWalkMs));
        EXPECT_EQ(process.exitCode(), 0);
        return QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'));
    }

    // `germanWord` is the list of German words for the language walked, or
    // null where German is right.
    static std::vector<SFinding> Findings(const QStringList &lines, const QRegularExpression *germanWord)
    {
        const bool germanIsWrong = germanWord != nullptr;
        std::vector<SFinding> findings;
        for (const QString &line : lines)
        {
            // Pictures do not depend on the language: the English walk
            // checks the buttons, by their English tooltips.
            if (line.startsWith(QLatin1String("empty button: ")) && germanWord == &kGermanWord &&
                !StillWithoutPicture(line))
                findings.push_back({"button without text or icon", line});
            if (!line.startsWith(QLatin1String("text: ")))
                continue;
            const QString text = line.mid(line.indexOf(QLatin1String(" | ")) + 3);
            if (kKeyPattern.match(text).hasMatch())
                findings.push_back({"key", line});
            else if (germanIsWrong && germanWord->match(text).hasMatch())
                findings.push_back({"German", line});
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
            if (finding.kind == QLatin1String(kind) && finding.line.endsWith(QString::fromUtf8(text)))
                return true;
        return false;
    }

    QTemporaryDir m_Home;
    QTemporaryDir m_Runtime;
};

TEST_F(ScreenTextsTest, EnglishScreenHasNoKeyAndNoGermanWord)
{
    const QStringList lines = Walk("en_GB");
    ASSERT_GT(lines.filter(QRegularExpression("^text: ")).size(), 500) << "the walk reached the docks";
    const std::vector<SFinding> findings = Findings(lines, &kGermanWord);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << Report(findings);
}

TEST_F(ScreenTextsTest, GermanScreenHasNoKey)
{
    const QStringList lines = Walk("de_DE");
    ASSERT_GT(lines.filter(QRegularExpression("^text: ")).size(), 500);
    const std::vector<SFinding> findings = Findings(lines, nullptr);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << Report(findings);
}

// French: the start loads the French file (a menu title in French shows it
// did, rather than the fallback to German), and no key or German word is
// left.
TEST_F(ScreenTextsTest, FrenchScreenHasNoKeyAndNoGermanWord)
{
    const QStringList lines = Walk("fr_FR");
    ASSERT_GT(lines.filter(QRegularExpression("^text: ")).size(), 500);
    EXPECT_FALSE(lines.filter(QRegularExpression(QStringLiteral(" \\| Fichier$"))).isEmpty())
        << "the File menu reads \"Fichier\"";
    const std::vector<SFinding> findings = Findings(lines, &kGermanWordInFrench);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << Report(findings);
}

// The check itself: an untranslated German text and a key, each planted on
// the English main window, are found and named with their widget.
TEST_F(ScreenTextsTest, PlantedGermanTextAndKeyAreFound)
{
    const std::vector<SFinding> german = Findings(Walk("en_GB", "text"), &kGermanWord);
    EXPECT_TRUE(Names(german, "German", "Ein Testtext")) << Report(german);
    const std::vector<SFinding> key = Findings(Walk("de_DE", "key"), nullptr);
    EXPECT_TRUE(Names(key, "key", "Probe Button")) << Report(key);
}

} // namespace
} // namespace ScreenTexts_test
