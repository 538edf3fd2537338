// A type of the test's own that counts how often Qt's stream reader decodes
// it. A settings file holding it as "@Variant(...)" shows whether something
// gave the file to Qt's own INI reader, which decodes every typed value the
// file names (a bitmap, an image, any registered type), or to the plain one,
// which decodes none of them.
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QMetaType>

namespace testsupport
{
struct SDecodeProbe
{
    qint32 value = 0;
};

inline int &DecodeProbeCount()
{
    static int count = 0;
    return count;
}

inline QDataStream &operator<<(QDataStream &stream, const SDecodeProbe &probe) { return stream << probe.value; }

inline QDataStream &operator>>(QDataStream &stream, SDecodeProbe &probe)
{
    ++DecodeProbeCount();
    return stream >> probe.value;
}

// Registers the type under its name (as a file names it) and gives the INI
// lines of a probe and of a bitmap, each as QSettings writes a streamed
// value.
inline void RegisterDecodeProbe() { qRegisterMetaType<SDecodeProbe>("testsupport::SDecodeProbe"); }

inline QByteArray DecodeProbeLine(const char *key)
{
    // User type (127), the name with its NUL as a byte array of 26 bytes, then
    // the value 1.
    return QByteArray(key) + "=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1atestsupport::SDecodeProbe\\0\\0\\0\\0\\x1)\n";
}

inline QByteArray BitmapLine(const char *key)
{
    return QByteArray(key) + "=@Variant(\\0\\0\\0\\x41\\0\\0\\0\\x1\\0\\0\\0\\x1\\0\\0\\0\\0)\n";
}
} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::SDecodeProbe)
