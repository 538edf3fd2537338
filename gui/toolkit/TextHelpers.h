// Translating keys and lists of keys, writing memory sizes, and shortening
// texts in the middle. None keeps state.
#pragma once

#include <QString>

class QFont;
class QWidget;

// The Qt translation of `key` in `context` (both taken as Latin-1); an empty
// string when either is empty.
QString TranslateKey(const QString &context, const QString &key);
// Splits `list` at every `separator` (empty parts kept) and joins the parts'
// translations with `joiner`; empty when context, list or separator is
// empty.
QString TranslateList(const QString &context, const QString &list, const QString &separator,
                      const QString &joiner);
// The rich tooltip of the windows and docks: `text` (already translated)
// as a small headline, "<H4><p>" + text + "</p></H4><p></p>".
QString RichToolTip(const QString &text);
// Name order of the operator lists and other name lists: true when `a`
// lower-cased orders before `b` lower-cased by UTF-16 code units (not by
// locale), so texts that differ only in letter case order as equal.
bool caseInsensitiveLessThan(const QString &a, const QString &b);
// The same order under the name the RAW profile list uses.
inline bool CaseInsensitiveLessThan(const QString &a, const QString &b) { return caseInsensitiveLessThan(a, b); }
// "512 MB", "1.5 GB": mebibytes below 1000, else gibibytes, one decimal at
// most.
QString FormatMemorySize(quint64 bytes);
// The text itself when `n` is at least its length; else the first n / 2
// characters, the marker and the last n - n / 2; empty for n <= 1.
QString ElideMiddle(const QString &text, const QString &marker, int n);
// The longest ElideMiddle form of `text` that fits `width` pixels less two
// average characters in `font`; empty when nothing fits.
QString ElideText(const QString &text, const QString &marker, const QFont &font, int width);
// The width a button or label of `least` pixels takes so that `text`
// shows whole in the widget's font: `least`, or the text's width and a
// little room for the frame where the text is wider (a translation longer
// than the text the size was chosen for).
int WidthForText(const QWidget *widget, const QString &text, int least);
