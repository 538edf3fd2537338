// A hostile frame file for the stacking tests: a PNG of 66 bytes whose header
// announces any size, with no pixels behind it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace stackingtest
{
// Writes the signature, the header chunk, the start of a data chunk and the
// end chunk; true when all 66 bytes were written.
inline bool WriteHeaderOnlyPng(const QString &path, int width, int height)
{
    const auto crc = [](const QByteArray &bytes) {
        uint32_t c = 0xffffffffu;
        for (const char ch : bytes)
        {
            c ^= uint8_t(ch);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    const auto be32 = [](uint32_t v) {
        const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    const auto chunk = [&](const char *type, const QByteArray &data) {
        const QByteArray body = QByteArray(type) + data;
        return be32(uint32_t(data.size())) + body + be32(crc(body));
    };
    const QByteArray png =
        QByteArray("\x89PNG\r\n\x1a\n", 8) +
        chunk("IHDR", be32(uint32_t(width)) + be32(uint32_t(height)) + QByteArray("\x08\x02\x00\x00\x00", 5)) +
        chunk("IDAT", QByteArray("\x78\x9c\x01\x02\x03\x04\x05\x06\x07", 9)) + chunk("IEND", QByteArray());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(png) == 66;
}
} // namespace stackingtest
