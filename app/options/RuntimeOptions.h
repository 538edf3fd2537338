// The process-wide record of what the whole program consults while it runs
// but does not keep among the user's options: the preview and real-time
// modes, the chosen language and the application's translators (its own and
// Qt's, for the file dialogs and standard buttons).
#pragma once

#include <QString>
#include <QTranslator>

#include <atomic>

// The locales the program accepts, in the order the fallback search walks.
// (Index 6 is "jp_JP" on purpose: the installed file names use it.)
inline constexpr int kSupportedLocaleCount = 8;
extern const char *const SupportedLocales[kSupportedLocaleCount];

class RuntimeOptions
{
public:
    // The record, created with its initial values on first use.
    static RuntimeOptions &Instance();
    // Deletes the record with its translator; a later Instance starts afresh.
    static void Destroy();

    // Resets both modes and selects and loads the language from
    // `language.ini`, or else from the system locale.
    void init();
    // As init, with the system locale given (the start-up passes Qt's).
    void init(const QString &systemLocale);
    // Selects and loads the language as init does, leaving the modes alone
    // (a new project takes a language changed in the options).
    void SelectLanguage();
    void SelectLanguage(const QString &systemLocale);

    // Records an accepted locale name in `language.ini`; others are ignored.
    void SetLocale(const QString &locale);
    // True when the locale's translation file is one of this program's.
    bool LoadTranslation(const QString &locale) const;

    // A system locale name with the regional names taken as their main
    // locale (de_CH -> de_DE, en_AU -> en_GB, fr_BE -> fr_FR ...).
    static QString MapRegionalLocale(const QString &systemLocale);
    static bool IsSupportedLocale(const QString &locale);

    // Read by the model on every thread and switched by the batch run's
    // thread while the GUI thread reads it: atomic.
    std::atomic<bool> m_bPreviewMode{true};
    bool m_bRealTimeMode = true;
    QString m_strLocale;
    QTranslator m_Translator;
    // Qt's own texts in the chosen language (qtbase_<language>.qm from Qt's
    // translations folder); empty when the system has none for it.
    QTranslator m_QtTranslator;

private:
    RuntimeOptions() = default;
};

#define g_Options (RuntimeOptions::Instance())
