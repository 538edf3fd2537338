/*
 * Helpers for displayed text: translation by key, tooltip markup, memory sizes, and fitting text
 * to a pixel width. TranslateList sends each part through TranslateKey, and ElideText measures
 * candidates that ElideMiddle builds.
 */
#include "gui/toolkit/TextHelpers.h"

#include "gui/toolkit/GeometryHelpers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include <algorithm>

QString TranslateKey(const QString &context, const QString &key)
{
    if (context.isEmpty() || key.isEmpty())
        return QString();
    // Named arrays keep the bytes alive while translate reads the pointers. Without a matching
    // translation Qt returns the key text itself.
    const QByteArray contextText = context.toLatin1();
    const QByteArray keyText = key.toLatin1();
    return QCoreApplication::translate(contextText.constData(), keyText.constData());
}

QString RichToolTip(const QString &text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

bool caseInsensitiveLessThan(const QString &a, const QString &b) { return a.toLower() < b.toLower(); }

QString TranslateList(const QString &context, const QString &list, const QString &separator,
                      const QString &joiner)
{
    if (context.isEmpty() || list.isEmpty() || separator.isEmpty())
        return QString();
    // Empty parts are kept and translate to nothing, so "A,,B" still gets both joiners.
    const QStringList parts = list.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    QString result;
    for (qsizetype i = 0; i < parts.size(); ++i)
    {
        if (i > 0)
            result += joiner;
        result += TranslateKey(context, parts[i]);
    }
    return result;
}

QString FormatMemorySize(quint64 bytes)
{
    constexpr float kBytesPerMebibyte = 1048576.0f;
    // Four digits of mebibytes are the most we write before switching unit.
    constexpr float kLargestMebibytes = 1000.0f;
    float size = static_cast<float>(bytes) / kBytesPerMebibyte;
    QString unit = QStringLiteral("MB");
    // The unit changes at 1000 but the divisor is 1024, so 1536 MB shows as "1.5 GB" and sizes
    // just over the limit come to slightly under 1 before rounding.
    if (size >= kLargestMebibytes)
    {
        unit = QStringLiteral("GB");
        size /= 1024.0f;
    }
    size = RoundToDecimals(size, 1);
    return QStringLiteral("%1 %2").arg(static_cast<double>(size), 0, 'g').arg(unit);
}

QString ElideMiddle(const QString &text, const QString &marker, int n)
{
    if (n >= text.size())
        return text;
    if (n <= 1)
        return QString();
    // An odd `n` gives the extra character to the tail: "abcdefgh" with n = 5 and marker "..."
    // becomes "ab...fgh". The marker is not counted in `n`.
    const int head = n / 2;
    return text.left(head) + marker + text.right(n - head);
}

QString ElideText(const QString &text, const QString &marker, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    const int available = width - 2 * metrics.averageCharWidth();
    if (available <= 0)
        return QString();
    QString candidate;
    // Tries the whole text first, then one kept character fewer each time. It ends at the latest
    // with an empty candidate, whose width 0 fits.
    for (qsizetype n = text.size(); n >= 0; --n)
    {
        candidate = ElideMiddle(text, marker, static_cast<int>(n));
        if (metrics.horizontalAdvance(candidate) <= available)
            break;
    }
    return candidate;
}

int WidthForText(const QWidget *widget, const QString &text, int least)
{
    // The frame and padding of a push button take about 6 px each side.
    constexpr int kFrameRoom = 12;
    // The ampersand marks a shortcut letter and is not drawn, so it must not add width.
    QString drawn = text;
    drawn.remove(QLatin1Char('&'));
    return std::max(least, widget->fontMetrics().horizontalAdvance(drawn) + kFrameRoom);
}
