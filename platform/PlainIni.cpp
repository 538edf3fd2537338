#include "platform/PlainIni.h"

#include "platform/SaveStaging.h"

#include <QByteArrayView>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>
#include <string>

namespace platform
{
namespace
{

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int HexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// --- The file's syntax, as QSettings writes it ---------------------------------

// A key or section name: "\\" (and "/") separate groups, "%XX" and "%UXXXX"
// stand for a character, the rest is Latin-1.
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

// The line up to an unquoted ';', which starts a comment.
QByteArrayView WithoutComment(QByteArrayView line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i)
    {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ';' && !quoted)
            return line.first(i);
    }
    return line;
}

struct SIniText
{
    QStringList items;
    bool isList = false;
};

// A value's texts: quotes around text holding ',', ';', '=' or spaces at
// its ends, backslash escapes ("\\xHH", octal "\\0", "\\n" ...), and an
// unquoted ',' between the items of a list. Spaces around an unquoted item
// do not belong to it. Escaped characters are taken as code points, the
// rest as UTF-8.
SIniText IniTexts(QByteArrayView raw)
{
    SIniText text;
    QString item;
    QByteArray plain;
    // Trailing spaces of an unquoted item are dropped, but not those an
    // escape or the end of a quote put there.
    qsizetype keep = 0;
    bool quoted = false;
    bool itemQuoted = false;
    const auto flush = [&] {
        item += QString::fromUtf8(plain);
        plain.clear();
    };
    const auto endItem = [&] {
        flush();
        if (!itemQuoted)
            while (item.size() > keep && (item.back() == QLatin1Char(' ') || item.back() == QLatin1Char('\t')))
                item.chop(1);
        text.items.append(item);
        item.clear();
        keep = 0;
        itemQuoted = false;
    };
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < raw.size() && IsSpace(raw[i]))
            ++i;
    };
    skipSpaces();
    while (i < raw.size())
    {
        const char c = raw[i++];
        if (c == '"')
        {
            flush();
            itemQuoted = true;
            quoted = !quoted;
            if (!quoted)
            {
                keep = item.size();
                skipSpaces();
            }
        }
        else if (c == ',' && !quoted)
        {
            text.isList = true;
            endItem();
            skipSpaces();
        }
        else if (c != '\\')
        {
            plain += c;
        }
        else if (i < raw.size())
        {
            flush();
            const char e = raw[i++];
            static const char kFrom[] = "abfnrtv\"?'\\", kTo[] = "\a\b\f\n\r\t\v\"?'\\";
            if (const char *at = std::char_traits<char>::find(kFrom, sizeof kFrom - 1, e))
            {
                item += QLatin1Char(kTo[at - kFrom]);
            }
            else if (e == 'x' && i < raw.size() && IsHexDigit(raw[i]))
            {
                // As many digits as follow, the code kept to 16 bits.
                char16_t code = 0;
                while (i < raw.size() && IsHexDigit(raw[i]))
                    code = char16_t(code * 16 + HexValue(raw[i++]));
                item += QChar(code);
            }
            else if (e >= '0' && e <= '7')
            {
                char16_t code = char16_t(e - '0');
                while (i < raw.size() && raw[i] >= '0' && raw[i] <= '7')
                    code = char16_t(code * 8 + (raw[i++] - '0'));
                item += QChar(code);
            }
            // Any other escaped character stands for nothing.
            keep = item.size();
        }
    }
    endItem();
    return text;
}

// --- Typed values ---------------------------------------------------------------

quint32 BigEndian32(const QByteArray &bytes, qsizetype at)
{
    quint32 value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = (value << 8) | uchar(bytes[at + i]);
    return value;
}

// A list of unsigned numbers as QSettings streams it: the user type, its
// name as a byte array (length, then the name with its NUL), the count,
// the numbers. Earlier painter projects hold their orders so.
bool StreamedUnsignedList(const QByteArray &bytes, QVariant &value)
{
    if (bytes.size() < 8)
        return false;
    const quint32 nameLength = BigEndian32(bytes, 4);
    if (nameLength > quint32(bytes.size() - 8))
        return false;
    const QByteArrayView name(bytes.constData() + 8, qsizetype(nameLength));
    if (name != QByteArrayView("QList<uint>", sizeof "QList<uint>") &&
        name != QByteArrayView("QVector<uint>", sizeof "QVector<uint>"))
        return false;
    const qsizetype at = 8 + qsizetype(nameLength);
    if (bytes.size() - at < 4)
        return false;
    const quint32 count = BigEndian32(bytes, at);
    if (qint64(bytes.size() - at - 4) != qint64(count) * 4)
        return false;
    QList<unsigned> list;
    list.reserve(qsizetype(count));
    for (quint32 k = 0; k < count; ++k)
        list.append(BigEndian32(bytes, at + 4 + 4 * qsizetype(k)));
    value = QVariant::fromValue(list);
    return true;
}

// The value QSettings streamed into "@Variant(...)" (in the stream format
// of Qt 4.0: the type's number, then its data). Only the types the program
// writes, each of fixed length, go to the stream reader; nothing a file
// says can make it allocate more than the file's own size.
bool StreamedValue(QStringView payload, QVariant &value)
{
    constexpr quint32 kPointF = 26;
    constexpr quint32 kColor = 67;
    constexpr quint32 kUserType = 127;
    QByteArray bytes(payload.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < payload.size(); ++i)
    {
        if (payload[i].unicode() > 0xFF)
            return false;
        bytes[i] = char(payload[i].unicode());
    }
    if (bytes.size() < 4)
        return false;
    switch (BigEndian32(bytes, 0))
    {
    case kPointF:
        if (bytes.size() != 4 + 16)
            return false;
        break;
    case kColor:
        // A colour is a GUI type: a program without the GUI library reads
        // none, as it writes none.
        if (bytes.size() != 4 + 11 || !QMetaType(QMetaType::QColor).isValid())
            return false;
        break;
    case kUserType:
        return StreamedUnsignedList(bytes, value);
    default:
        return false;
    }
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_0);
    stream >> value;
    return stream.status() == QDataStream::Ok && stream.atEnd() && value.isValid();
}

// The whole numbers of "@Rect(x y w h)" and its kin: exactly `count`.
bool Numbers(QStringView inner, qsizetype count, int *numbers)
{
    const QList<QStringView> parts = inner.split(QLatin1Char(' '));
    if (parts.size() != count)
        return false;
    for (qsizetype k = 0; k < count; ++k)
    {
        bool ok = false;
        numbers[k] = parts[k].toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

// The value of one text: itself, or one of the typed forms QSettings
// writes for the program's values. False for any other typed form.
bool TextValue(const QString &text, QVariant &value)
{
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
    if (!text.endsWith(QLatin1Char(')')))
        return false;
    if (text == QLatin1String("@Invalid()"))
    {
        value = QVariant();
        return true;
    }
    QStringView inner;
    const auto form = [&](QLatin1StringView head) {
        if (!text.startsWith(head))
            return false;
        inner = QStringView(text).sliced(head.size()).chopped(1);
        return true;
    };
    int numbers[4] = {};
    if (form(QLatin1StringView("@ByteArray(")))
        value = inner.toLatin1();
    else if (form(QLatin1StringView("@String(")))
        value = inner.toString();
    else if (form(QLatin1StringView("@Rect(")) && Numbers(inner, 4, numbers))
        value = QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
    else if (form(QLatin1StringView("@Size(")) && Numbers(inner, 2, numbers))
        value = QSize(numbers[0], numbers[1]);
    else if (form(QLatin1StringView("@Point(")) && Numbers(inner, 2, numbers))
        value = QPoint(numbers[0], numbers[1]);
    else if (!(form(QLatin1StringView("@Variant(")) && StreamedValue(inner, value)))
        return false;
    return true;
}

// The value of a line: a text or typed value, or a list; a list of texts
// unless an item is typed, as QSettings reads it. False when a typed form
// is not one the program writes.
bool IniValue(QByteArrayView raw, QVariant &value)
{
    const SIniText text = IniTexts(raw);
    if (!text.isList)
        return TextValue(text.items.first(), value);
    const bool typed = std::any_of(text.items.begin(), text.items.end(), [](const QString &item) {
        return item.startsWith(QLatin1Char('@')) && !item.startsWith(QLatin1String("@@"));
    });
    if (!typed)
    {
        QStringList items = text.items;
        for (QString &item : items)
            if (item.startsWith(QLatin1Char('@')))
                item.remove(0, 1);
        value = items;
        return true;
    }
    QVariantList items;
    for (const QString &item : text.items)
        if (!TextValue(item, items.emplace_back()))
            return false;
    value = items;
    return true;
}

// False, as QSettings' own reader reports a format error, for a section
// line without its closing bracket; QSettings then takes no key of the file.
bool ReadPlainIni(QIODevice &device, QSettings::SettingsMap &map)
{
    QByteArray bytes = device.readAll();
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes.remove(0, 3);
    const QByteArrayView all(bytes);
    QString section;
    bool wellFormed = true;
    for (qsizetype start = 0; start < all.size();)
    {
        qsizetype end = start;
        while (end < all.size() && all[end] != '\n' && all[end] != '\r')
            ++end;
        const QByteArrayView line = WithoutComment(all.sliced(start, end - start)).trimmed();
        start = end + 1;
        if (line.isEmpty())
            continue;
        if (line[0] == '[')
        {
            const qsizetype close = line.indexOf(']');
            wellFormed = wellFormed && close >= 0;
            const QByteArrayView name = line.sliced(1, (close < 0 ? line.size() : close) - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
            else
                section = IniKey(name) + QLatin1Char('/');
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        QVariant value;
        if (IniValue(line.sliced(equals + 1), value))
            map.insert(section + IniKey(line.first(equals).trimmed()), value);
    }
    return wellFormed;
}

bool RefusePlainIniWrite(QIODevice &, const QSettings::SettingsMap &) { return false; }

// The keys in QSettings' own INI syntax. Qt offers its writer only through
// a QSettings object, so the keys go to one on a fresh, empty temporary
// file (there is nothing for Qt's reader to parse in it) and its bytes are
// copied to the device. The temporary lies beside the file written, where
// there is room for the file anyway, named as a save's staging copy.
bool WriteIniSyntax(QIODevice &device, const QSettings::SettingsMap &map)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    const QString target = file && !file->fileName().isEmpty() ? QFileInfo(file->fileName()).absoluteFilePath()
                                                                : QDir::tempPath() + QStringLiteral("/settings.ini");
    QTemporaryFile staging(SavingTemplate(target));
    if (!staging.open())
        return false;
    staging.close();
    {
        QSettings settings(staging.fileName(), QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QFile written(staging.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = written.readAll();
    return device.write(bytes) == bytes.size();
}

} // namespace

QSettings::Format PlainIniFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), &ReadPlainIni, &RefusePlainIniWrite);
    return format;
}

QSettings::Format PlainIniEditFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), &ReadPlainIni, &WriteIniSyntax);
    return format;
}

} // namespace platform
