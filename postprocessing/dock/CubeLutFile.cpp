#include "postprocessing/dock/CubeLutFile.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>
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

bool ReadNumber(const QString &token, float &value)
{
    bool ok = false;
    const float v = token.toFloat(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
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
    header += "TITLE \"" + title.toUtf8() + "\"\n";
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
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    while (!device.atEnd())
    {
        const QString line = QString::fromUtf8(device.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // The title first: a title may name the size keyword, never the
        // other way round, so every title the writer writes reads back.
        if (line.contains(QLatin1String("TITLE")))
        {
            QString rest = line;
            rest.remove(QLatin1String("TITLE ")).remove('"');
            lut.title = rest;
            continue;
        }
        if (line.contains(QLatin1String("LUT_3D_SIZE")))
        {
            QString rest = line;
            rest.remove(QLatin1String("LUT_3D_SIZE")).remove('"');
            bool ok = false;
            const int size = rest.trimmed().toInt(&ok);
            lut.size = ok ? size : -1;
            continue;
        }
        const QStringList tokens = line.split(blanks, Qt::SkipEmptyParts);
        float rgb[3] = {0.0f, 0.0f, 0.0f};
        if (!ReadNumber(tokens[0], rgb[0]))
            continue;
        for (int c = 1; c < 3 && c < tokens.size(); ++c)
            ReadNumber(tokens[c], rgb[c]);
        if (lut.dataLines < kCubeLutMaxEntries)
            lut.table.insert(lut.table.end(), rgb, rgb + 3);
        ++lut.dataLines;
    }
    return lut;
}
