/*
 * Chooses the program's language, loads its translators and remembers the choice. The locale comes
 * from language.ini if that file exists, otherwise from the mapped system locale, and becomes
 * en_GB if it is not supported. If its file lacks the expected text, the supported locales are
 * probed in order. The final locale then sets Qt's own texts and the default number and date
 * format, and is written back to language.ini. The record itself is a single heap object that
 * Instance creates and Destroy deletes.
 */
#include "app/options/RuntimeOptions.h"
#include "app/options/SourceTextTranslator.h"

#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include <iostream>

// The order counts: the fallback search takes the first locale with a usable file, so German comes
// before English there.
const char *const SupportedLocales[kSupportedLocaleCount] = {"de_DE", "en_GB", "en_US", "fr_FR",
                                                             "it_IT", "es_ES", "jp_JP", "ru_RU"};

namespace
{
RuntimeOptions *s_pInstance = nullptr;

struct SRegionalLocale
{
    const char *regional;
    const char *main;
};

constexpr SRegionalLocale kRegionalLocales[] = {
    {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"de_LU", "de_DE"}, {"de_LI", "de_DE"},
    {"en_AU", "en_GB"}, {"en_BZ", "en_GB"}, {"en_CA", "en_GB"}, {"en_CB", "en_GB"},
    {"en_IN", "en_GB"}, {"en_IE", "en_GB"}, {"en_JM", "en_GB"}, {"en_NZ", "en_GB"},
    {"en_PH", "en_GB"}, {"en_ZA", "en_GB"}, {"en_TT", "en_GB"}, {"fr_BE", "fr_FR"},
    {"fr_CA", "fr_FR"}, {"fr_LU", "fr_FR"}, {"fr_CH", "fr_FR"},
};

// Translation files lie in the program folder, which start-up makes the
// working directory.
QString TranslationFile(const QString &locale)
{
    // The name has no suffix because QTranslator tries ".qm" itself. It also tries shorter names,
    // cut at "_" or ".", before it gives up.
    return QDir::currentPath() + "/translations/translation_" + locale;
}

QString LanguageIniPath()
{
    return platform::SettingsFilePath("language.ini");
}
} // namespace

QTranslator &SourceTextTranslator()
{
    // Lives until the program exits, so RuntimeOptions::Destroy does not remove it.
    static QTranslator translator;
    return translator;
}

RuntimeOptions &RuntimeOptions::Instance()
{
    if (!s_pInstance)
        s_pInstance = new RuntimeOptions();
    return *s_pInstance;
}

void RuntimeOptions::Destroy()
{
    delete s_pInstance;
    // Cleared so that the next Instance makes a new record; references handed out before are
    // invalid from here on.
    s_pInstance = nullptr;
}

QString RuntimeOptions::MapRegionalLocale(const QString &systemLocale)
{
    QString name = systemLocale;
    // Replaces within the name and ignores case, so "de_ch" becomes "de_DE". No main name is
    // itself listed as regional, so the order of the entries does not matter. Names not listed
    // pass unchanged.
    for (const SRegionalLocale &entry : kRegionalLocales)
        name.replace(QLatin1String(entry.regional), QLatin1String(entry.main), Qt::CaseInsensitive);
    return name;
}

bool RuntimeOptions::IsSupportedLocale(const QString &locale)
{
    for (const char *supported : SupportedLocales)
        if (locale == QLatin1String(supported))
            return true;
    return false;
}

void RuntimeOptions::init()
{
    init(QLocale::system().name());
}

void RuntimeOptions::init(const QString &systemLocale)
{
    m_bPreviewMode = true;
    m_bRealTimeMode = true;
    SelectLanguage(systemLocale);
}

void RuntimeOptions::SelectLanguage() { SelectLanguage(QLocale::system().name()); }

void RuntimeOptions::SelectLanguage(const QString &systemLocale)
{
    QString locale;
    // An existing file wins over the system. If it has no "locale" entry the value is empty, and
    // the check below turns it into en_GB, not into the system's language.
    if (QFileInfo::exists(LanguageIniPath()))
        locale = QSettings(LanguageIniPath(), platform::PlainIniEditFormat()).value("locale").toString();
    else
        locale = MapRegionalLocale(systemLocale);
    if (!IsSupportedLocale(locale))
        locale = "en_GB";

    (void)m_Translator.load(TranslationFile(locale));
    // translate returns an empty string for an unknown key, so this catches both a failed load and
    // a file without the program's texts.
    if (m_Translator.translate("Program", "VERSION_NAME_NEUTRAL VORNEL").isEmpty())
    {
        for (const char *candidate : SupportedLocales)
        {
            // Probes with a translator of its own, so m_Translator changes only on a hit. Without
            // any hit the locale stays as chosen above.
            if (LoadTranslation(candidate))
            {
                locale = candidate;
                (void)m_Translator.load(TranslationFile(locale));
                break;
            }
        }
    }
    (void)SourceTextTranslator().load(TranslationFile(QStringLiteral("de_DE")));
    // Qt's dialogs (file dialogs, standard buttons) speak the same language.
    // A failed load leaves the translator empty, so they fall back to
    // English rather than keep a language chosen before.
    (void)m_QtTranslator.load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    std::cout << "Selected Locale: " << locale.toStdString() << std::endl;
    // Numbers and dates follow the language the program speaks, not the
    // system's: a French screen writes "1,50", a German date its month in
    // German.
    QLocale::setDefault(QLocale(locale));
    // Also stores a choice that came from the system or the fallback: a first start on de_CH
    // writes de_DE, and later starts read that.
    SetLocale(locale);
}

void RuntimeOptions::SetLocale(const QString &locale)
{
    if (!IsSupportedLocale(locale))
        return;
    // The folder may not exist on a first start; it is made before the settings file is written.
    QDir().mkpath(platform::SettingsFolder());
    QSettings settings(LanguageIniPath(), platform::PlainIniEditFormat());
    settings.setValue("locale", locale);
    settings.sync();
    m_strLocale = locale;
}

bool RuntimeOptions::LoadTranslation(const QString &locale) const
{
    QTranslator probe;
    if (!probe.load(TranslationFile(locale)) || probe.isEmpty())
        return false;
    return !probe.translate("Program", "VERSION_NAME VORNEL").isEmpty();
}
