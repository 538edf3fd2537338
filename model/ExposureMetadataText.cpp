// Exposure time, capture time and GPS texts of an exposure's metadata.
#include "model/ExposureMetadata.h"

#include <array>

namespace
{
// A text that is not a base-10 integer reads 0, as the metadata fields
// expect.
int integerOf(const QString &text)
{
    return text.trimmed().toInt();
}

struct SSnapSteps
{
    int first, last, step, reach;
};

// The usual shutter speeds with how far off a camera's value may lie to be
// shown as them; applied in this order, each to the result of the last.
constexpr std::array<SSnapSteps, 5> kSnapSteps = {{
    {10, 100, 5, 2},
    {100, 200, 10, 4},
    {200, 500, 25, 12},
    {500, 1000, 50, 24},
    {1000, 10000, 500, 249},
}};

int snapShutterDenominator(int k)
{
    for (const SSnapSteps &steps : kSnapSteps) {
        for (int c = steps.first; c <= steps.last; c += steps.step) {
            if (k >= c - steps.reach && k <= c + steps.reach) {
                k = c;
                break;
            }
        }
    }
    return k;
}

// Cuts the integer after the last ':' off `text` and returns it; without a
// ':' the whole text is the integer.
int takeLastField(QString &text)
{
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    const int value = integerOf(text.mid(colon + 1));
    text = colon < 0 ? QString() : text.left(colon);
    return value;
}
} // namespace

QString RewriteExposureTime(const QString &text, float *seconds)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    const qsizetype numberEnd = blank < 0 ? text.size() : blank;
    const QString unit = blank < 0 ? QString() : text.mid(blank + 1);
    const int n = slash < 0 ? 0 : integerOf(text.left(slash));
    const int d = slash < 0 ? integerOf(text.left(numberEnd)) : integerOf(text.mid(slash + 1, numberEnd - slash - 1));

    QString shown = text;
    if (n > 0 && d > 0) {
        // Whole division: trunc(1 / (n / d)) in floating point turns 1/3
        // into 2.9999 and would show "1/2".
        if (n < d)
            shown = QStringLiteral("1/%1 ").arg(snapShutterDenominator(d / n)) + unit;
        else
            shown = QStringLiteral("%1 ").arg(n / d) + unit;
    }
    if (seconds) {
        if (n != 0 && d != 0)
            *seconds = static_cast<float>(n) / static_cast<float>(d);
        else if (n == 0)
            *seconds = static_cast<float>(d); // whole seconds without a fraction
        else
            *seconds = 0.0f;
    }
    return shown;
}

int64_t CaptureTimeFromText(const QString &text)
{
    static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Read from the right: seconds, minutes, hours, day, month; the rest is
    // the year.
    QString rest = text;
    rest.replace(QLatin1Char(' '), QLatin1Char(':'));
    const int64_t s = takeLastField(rest);
    const int64_t mi = takeLastField(rest);
    const int64_t h = takeLastField(rest);
    const int64_t day = takeLastField(rest);
    const int month = takeLastField(rest);
    const int year = integerOf(rest);
    if (year < 1980 || year > 2054)
        return -1;
    // The month table has twelve entries; another month is no date.
    if (month < 1 || month > 12)
        return -1;
    int64_t days = int64_t(year - 1980) * 365 + (year - 1980 + 3) / 4;
    if (year % 4 == 0 && month >= 3)
        ++days;
    for (int m = 1; m < month; ++m)
        days += kMonthDays[m - 1];
    days += day - 1;
    return ((days * 24 + h) * 60 + mi) * 60 + s;
}

QString GpsDecimalDegrees(const QString &text)
{
    if (text.isEmpty())
        return QString();
    QString rest = text;
    qsizetype cut = rest.indexOf(QLatin1Char(':'));
    const int degrees = integerOf(rest.left(cut < 0 ? rest.size() : cut));
    rest = cut < 0 ? QString() : rest.mid(cut + 1);
    cut = rest.indexOf(QLatin1Char(':'));
    const int minutes = integerOf(rest.left(cut < 0 ? rest.size() : cut));
    rest = cut < 0 ? QString() : rest.mid(cut + 1);
    cut = rest.indexOf(QLatin1Char('.'));
    const int secondsWhole = integerOf(rest.left(cut < 0 ? rest.size() : cut));
    rest = cut < 0 ? QString() : rest.mid(cut + 1);
    const int hundredths = integerOf(rest);
    const float value = static_cast<float>(degrees) + static_cast<float>(minutes) / 60.0f +
                        static_cast<float>(secondsWhole) / 3600.0f + static_cast<float>(hundredths) / 360000.0f;
    return QString::asprintf("%.8f", value);
}
