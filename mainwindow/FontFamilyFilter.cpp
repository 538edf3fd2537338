/*
 * Chooses font families by name alone: an include word must occur and no exclude word may. The
 * list filter keeps the given order and stops once the menu's limit is reached.
 */
#include "mainwindow/FontFamilyFilter.h"

#include <iterator>

namespace
{
// Plain substrings, compared ignoring case.
const char *const kIncludeWords[] = {
    "arial", "calibri", "courier", "lucida",         "verdana",    "vrinda",      "tahoma",
    "times", "bold",    "regular", "century gothic", "myriad pro", "trebuchet ms", "sans",
};

// An exclude word outweighs any include word: "Arial Black" is refused despite "arial". Short
// entries also hit inside longer words, so "cond" covers "Condensed" and "semi" covers "SemiBold".
const char *const kExcludeWords[] = {
    "book",  "haettenschweiler", "marlett", "mistral", "webdings", "wingdings",   "Mono",  "ms outlook", "curlz",
    "light", "black",            "semi",    "italic",  "outline",  "serif",       "hand",  "script",     "brush",
    "ultra", "extra",            "symbol",  "calligraphy", "adobe", "rosewood",   "cond",  "narrow",
};

bool ContainsAny(const QString &family, const char *const *words, int count)
{
    for (int i = 0; i < count; ++i)
        if (family.contains(QLatin1String(words[i]), Qt::CaseInsensitive))
            return true;
    return false;
}
} // namespace

bool IsOfferedFontFamily(const QString &family)
{
    // The counts come from the arrays themselves, so words can be added without touching this
    // line.
    return ContainsAny(family, kIncludeWords, int(std::size(kIncludeWords))) &&
           !ContainsAny(family, kExcludeWords, int(std::size(kExcludeWords)));
}

QStringList FontFamilyFilter(const QStringList &families)
{
    QStringList offered;
    for (const QString &family : families)
    {
        // Checked before appending, so the list never exceeds the limit.
        if (offered.size() >= kMaxOfferedFontFamilies)
            break;
        if (IsOfferedFontFamily(family))
            offered.append(family);
    }
    return offered;
}
