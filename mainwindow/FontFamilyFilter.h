// Which of the system's font families the font menu offers: families whose
// names (ignoring case) hold one of the usual UI and text family words and
// none of the words of decorative, symbol, condensed or weight variants.
#pragma once

#include <QString>
#include <QStringList>

// The most families the menu offers (its 100 entries less the default font).
inline constexpr int kMaxOfferedFontFamilies = 99;

bool IsOfferedFontFamily(const QString &family);
// The offered families of `families` in their order, at most
// kMaxOfferedFontFamilies.
QStringList FontFamilyFilter(const QStringList &families);
