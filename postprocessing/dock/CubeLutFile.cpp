#include "postprocessing/dock/CubeLutFile.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QSaveFile>

#include <charconv>
#include <cmath>

namespace
{

// Six decimals, at least 8 characters wide, always with a point: the number
// format other programs expect, independent of the process locale.
void AppendNumber(QByteArray &line, float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), double(value), std::chars_format::fixed, 6);
    const int length = int(result.ptr - buffer);
    if (length < 8)
        line.append(8 - length, ' ');
    line.append(buffer, length);
}

bool WriteAll(QIODevice &device, const QByteArray &bytes) { return device.write(bytes) == bytes.size(); }

bool ReadNumber(const QByteArray &token, float &value)
{
    bool ok = false;
    const float v = token.toFloat(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

// The three value texts of a data line. A run of blanks or tabs separates two
// values (files from other programs align their columns with several); a
// value without a separator after it is the whole rest, which repeats the
// last value given into the places a short row lacks.
void SplitRow(const QByteArray &line, QByteArray (&values)[3])
{
    qsizetype start = 0;
    for (QByteArray &value : values)
    {
        qsizetype end = start;
        while (end < line.size() && !IsSeparator(line[end]))
            ++end;
        value = line.mid(start, end - start);
        if (end < line.size())
        {
            start = end + 1;
            while (start < line.size() && IsSeparator(line[start]))
                ++start;
        }
    }
}

// The title between double quotes, escaped so that it stays on its line.
QByteArray EscapedTitle(const QString &title)
{
    QByteArray escaped;
    for (const char c : title.toUtf8())
    {
        switch (c)
        {
        case '\\':
            escaped += "\\\\";
            break;
        case '"':
            escaped += "\\\"";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return '"' + escaped + '"';
}

// The title of a trimmed TITLE line: the text between the first and the
// last quote with the escapes undone (an unknown escape stays as it is), or
// the rest of the line when it has no pair of quotes.
QString ReadTitle(const QByteArray &line)
{
    const qsizetype first = line.indexOf('"');
    const qsizetype last = line.lastIndexOf('"');
    if (first < 0 || last <= first)
        return QString::fromUtf8(line.mid(line.indexOf("TITLE") + 5).trimmed());
    const QByteArray quoted = line.mid(first + 1, last - first - 1);
    QByteArray title;
    for (qsizetype i = 0; i < quoted.size(); ++i)
    {
        const char c = quoted[i];
        if (c != '\\' || i + 1 == quoted.size())
        {
            title += c;
            continue;
        }
        const char next = quoted[++i];
        if (next == 'n')
            title += '\n';
        else if (next == 'r')
            title += '\r';
        else if (next == '\\' || next == '"')
            title += next;
        else
            title += QByteArray(1, c) + next;
    }
    return QString::fromUtf8(title);
}

} // namespace

bool WriteCubeLut(QIODevice &device, int size, const QString &title, const float *table)
{
    if (!device.isOpen() && !device.open(QIODevice::WriteOnly))
        return false;
    // The creator line names the program as the translation files give it.
    const QString creator = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL VORNEL") + " " +
                            QCoreApplication::translate("Program", "VORNEL VERSION_PRO");
    QByteArray header;
    header += "#Created by " + creator.toUtf8() + "\n";
    header += "TITLE " + EscapedTitle(title) + "\n";
    header += "\n#LUT size\n";
    header += "LUT_3D_SIZE " + QByteArray::number(size) + "\n";
    header += "\n#LUT data domain\nDOMAIN_MIN 0.0 0.0 0.0\nDOMAIN_MAX 1.0 1.0 1.0\n";
    header += "\n#LUT data points\n";
    if (!WriteAll(device, header))
        return false;

    const long long entries = size > 0 ? (long long)size * size * size : 0;
    QByteArray chunk;
    chunk.reserve(64 * 1024 + 64);
    for (long long k = 0; k < entries; ++k)
    {
        AppendNumber(chunk, table[3 * k]);
        chunk += ' ';
        AppendNumber(chunk, table[3 * k + 1]);
        chunk += ' ';
        AppendNumber(chunk, table[3 * k + 2]);
        chunk += '\n';
        if (chunk.size() >= 64 * 1024)
        {
            if (!WriteAll(device, chunk))
                return false;
            chunk.clear();
        }
    }
    return chunk.isEmpty() || WriteAll(device, chunk);
}

bool SaveCubeLutFile(const QString &path, int size, const QString &title, const float *table)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!WriteCubeLut(file, size, title, table))
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

SCubeLut ReadCubeLut(QIODevice &device)
{
    SCubeLut lut;
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return lut;
    if (!device.isSequential() && device.size() - device.pos() > kCubeLutMaxFileBytes)
    {
        lut.tooLarge = true;
        return lut;
    }
    // The data lines the grid holds; one more already refuses the file.
    int expected = kCubeLutMaxEntries;
    while (!device.atEnd() && lut.dataLines <= expected)
    {
        const QByteArray line = device.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // The title first: a title may name the size keyword, never the
        // other way round, so every title the writer writes reads back.
        if (line.contains("TITLE"))
        {
            lut.title = ReadTitle(line);
            lut.titleFound = true;
            continue;
        }
        if (line.contains("LUT_3D_SIZE"))
        {
            QByteArray rest = line;
            rest.replace("LUT_3D_SIZE", "").replace("\"", "");
            bool ok = false;
            const int size = rest.trimmed().toInt(&ok);
            lut.size = ok ? size : -1;
            // Cubed only once it is known to be small.
            expected = lut.size >= 2 && lut.size <= kCubeLutMaxSize ? lut.size * lut.size * lut.size
                                                                    : kCubeLutMaxEntries;
            continue;
        }
        QByteArray values[3];
        SplitRow(line, values);
        float rgb[3] = {0.0f, 0.0f, 0.0f};
        if (!ReadNumber(values[0], rgb[0]))
            continue;
        for (int c = 1; c < 3; ++c)
            ReadNumber(values[c], rgb[c]);
        if (lut.dataLines < kCubeLutMaxEntries)
            lut.table.insert(lut.table.end(), rgb, rgb + 3);
        ++lut.dataLines;
    }
    return lut;
}
