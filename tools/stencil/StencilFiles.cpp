#include "tools/stencil/StencilFiles.h"

#include "gui/toolkit/SettingsFiles.h"
#include "platform/RegularFile.h"
#include "tools/stencil/StencilList.h"

#include <QFileInfo>
#include <QIODevice>
#include <QPointF>
#include <QSettings>
#include <QStringList>

#include <cstring>

namespace
{
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;

// A stencil file holds a few hundred bytes per stencil; anything far
// larger is not one of ours, and QSettings would read all of it.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

// --- Reading: our own INI parser ---------------------------------------------
// QSettings' INI reader hands any "@Variant(...)" value to QDataStream,
// whose length fields a file can set to gigabytes. A stencil file is read
// by the parser below instead: it takes the plain values as text and of the
// stream values only a point, of fixed size, so what a file makes it
// allocate is bounded by the file's own size.

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int HexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// A key or section name as QSettings writes it: "\\" (and "/") separate
// groups, "%XX" and "%UXXXX" stand for a character.
QString IniKey(QByteArrayView raw)
{
    QString key;
    for (qsizetype i = 0; i < raw.size(); ++i)
    {
        const char c = raw[i];
        if (c == '\\' || c == '/')
        {
            key += QLatin1Char('/');
        }
        else if (c == '%' && i + 5 < raw.size() && raw[i + 1] == 'U' && IsHexDigit(raw[i + 2]) &&
                 IsHexDigit(raw[i + 3]) && IsHexDigit(raw[i + 4]) && IsHexDigit(raw[i + 5]))
        {
            key += QChar(char16_t((HexValue(raw[i + 2]) << 12) | (HexValue(raw[i + 3]) << 8) |
                                  (HexValue(raw[i + 4]) << 4) | HexValue(raw[i + 5])));
            i += 5;
        }
        else if (c == '%' && i + 2 < raw.size() && IsHexDigit(raw[i + 1]) && IsHexDigit(raw[i + 2]))
        {
            key += QChar(char16_t((HexValue(raw[i + 1]) << 4) | HexValue(raw[i + 2])));
            i += 2;
        }
        else
        {
            key += QChar::fromLatin1(c);
        }
    }
    return key;
}

// A value as QSettings writes it: quotes around text holding ',', ';' or
// '=', backslash escapes ("\\xHH", octal "\\0", "\\n" ...), and an unquoted
// ',' between the items of a list. The characters of the escapes are taken
// as code points, the rest as UTF-8.
QStringList IniValueParts(QByteArrayView raw)
{
    QStringList parts(1);
    QByteArray plain;
    const auto flush = [&] {
        parts.last() += QString::fromUtf8(plain);
        plain.clear();
    };
    bool quoted = false;
    for (qsizetype i = 0; i < raw.size(); ++i)
    {
        const char c = raw[i];
        if (c == '"')
        {
            quoted = !quoted;
        }
        else if (c == ',' && !quoted)
        {
            flush();
            parts.append(QString());
        }
        else if (c != '\\' || i + 1 == raw.size())
        {
            plain += c;
        }
        else
        {
            const char e = raw[++i];
            static const char kFrom[] = "abfnrtv", kTo[] = "\a\b\f\n\r\t\v";
            char32_t code = 0;
            if (const char *at = std::strchr(kFrom, e); at && e != '\0')
            {
                code = char32_t(kTo[at - kFrom]);
            }
            else if (e == 'x')
            {
                // At most six digits: no code point needs more.
                for (int n = 0; n < 6 && i + 1 < raw.size() && IsHexDigit(raw[i + 1]); ++n)
                    code = code * 16 + char32_t(HexValue(raw[++i]));
            }
            else if (e >= '0' && e <= '7')
            {
                code = char32_t(e - '0');
                for (int n = 0; n < 2 && i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7'; ++n)
                    code = code * 8 + char32_t(raw[++i] - '0');
            }
            else
            {
                code = char32_t(uchar(e));
            }
            flush();
            if (code <= 0xFFFF)
                parts.last() += QChar(char16_t(code));
        }
    }
    flush();
    return parts;
}

// The point of a QDataStream'd QVariant as QSettings writes it: the type
// (QPointF, 26) in four bytes, then two big-endian doubles.
bool StreamedPoint(const QString &payload, QPointF &point)
{
    constexpr quint32 kPointType = 26;
    if (payload.size() != 20)
        return false;
    uchar bytes[20];
    for (int i = 0; i < 20; ++i)
    {
        if (payload[i].unicode() > 0xFF)
            return false;
        bytes[i] = uchar(payload[i].unicode());
    }
    const auto bigEndian = [&](int at, int count) {
        quint64 value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | bytes[at + i];
        return value;
    };
    if (bigEndian(0, 4) != kPointType)
        return false;
    double xy[2];
    for (int k = 0; k < 2; ++k)
    {
        const quint64 bits = bigEndian(4 + 8 * k, 8);
        std::memcpy(&xy[k], &bits, sizeof(double));
    }
    point = QPointF(xy[0], xy[1]);
    return true;
}

// The value of one line: text, a list of texts, or a point. Any other
// typed value ("@Variant" of another type, "@ByteArray", "@Rect" ...) is
// left out, as if the key were missing.
bool IniValue(QByteArrayView raw, QVariant &value)
{
    const QStringList parts = IniValueParts(raw);
    if (parts.size() > 1)
    {
        value = parts;
        return true;
    }
    const QString &text = parts.first();
    if (!text.startsWith(QLatin1Char('@')))
    {
        value = text;
        return true;
    }
    if (text.startsWith(QLatin1String("@@")))
    {
        value = text.mid(1);
        return true;
    }
    const QLatin1String variant("@Variant(");
    QPointF point;
    if (text.startsWith(variant) && text.endsWith(QLatin1Char(')')) &&
        StreamedPoint(text.mid(variant.size(), text.size() - variant.size() - 1), point))
    {
        value = point;
        return true;
    }
    return false;
}

bool ReadStencilIni(QIODevice &device, QSettings::SettingsMap &map)
{
    // The caller checked the size.
    const QByteArray bytes = device.readAll();
    QString group;
    for (const QByteArray &untrimmed : bytes.split('\n'))
    {
        const QByteArray line = untrimmed.trimmed();
        if (line.isEmpty() || line.at(0) == ';' || line.at(0) == '#')
            continue;
        if (line.at(0) == '[')
        {
            const qsizetype end = line.indexOf(']');
            group = IniKey(line.sliced(1, (end < 0 ? line.size() : end) - 1));
            if (group.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                group.clear();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        QVariant value;
        if (IniValue(line.sliced(equals + 1).trimmed(), value))
            map.insert(group.isEmpty() ? IniKey(line.first(equals).trimmed())
                                       : group + QLatin1Char('/') + IniKey(line.first(equals).trimmed()),
                       value);
    }
    return true;
}

bool RefuseStencilIniWrite(QIODevice &, const QSettings::SettingsMap &) { return false; }

QSettings::Format StencilReadFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("sec"), &ReadStencilIni, &RefuseStencilIniWrite);
    return format;
}
} // namespace

bool WriteStencilFile(const CStencilList &list, const QString &path)
{
    return WriteSettingsFile(path, [&list](QSettings &settings) {
        // The file is written from scratch: stencils of an earlier file
        // under the same name must not come back on import.
        settings.clear();
        settings.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
        settings.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
        settings.beginGroup(QStringLiteral("Stencils"));
        settings.setValue(QStringLiteral("eMAX_STENCILS"), static_cast<int>(CStencilList::eMAX_STENCILS));
        for (unsigned i = 0; i < CStencilList::eMAX_STENCILS; ++i)
            list.Slot(i).WriteEntry(i, settings);
        settings.endGroup();
    });
}

bool ReadStencilFile(CStencilList &list, const QString &path)
{
    // QSettings would wait forever on a FIFO and read a huge file whole.
    if (!platform::IsRegularFile(path) || QFileInfo(path).size() > kMaxFileBytes)
        return false;
    QSettings settings(path, StencilReadFormat());
    if (settings.status() != QSettings::NoError)
        return false;
    if (settings.value(QStringLiteral("VersionMajor"), -1).toInt() != kVersionMajor)
        return false;
    settings.beginGroup(QStringLiteral("Stencils"));
    bool ok = false;
    const int stored = settings.value(QStringLiteral("eMAX_STENCILS"), 0).toInt(&ok);
    const bool readable = ok && stored >= 1 && stored <= static_cast<int>(CStencilList::eMAX_STENCILS);
    if (readable)
    {
        list.ResetAllStencils();
        // Every slot, whatever the stored count: the count only says the
        // file was written by a list of the same size.
        for (unsigned i = 0; i < CStencilList::eMAX_STENCILS; ++i)
            list.Slot(i).ReadEntry(i, settings);
        list.PackUsed();
    }
    settings.endGroup();
    return readable;
}
