#include "platform/PlainIni.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace PlainIni_test
{
namespace
{
class PlainIniTest : public ::testing::Test
{
protected:
    // A file of its own for each reading: QSettings' cache knows a file by
    // its name, and a reader in the other format must not meet it there.
    QString Path()
    {
        return m_Dir.filePath(QStringLiteral("f%1.ini").arg(m_Files++));
    }
    QString WriteBytes(const QByteArray &bytes)
    {
        const QString path = Path();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir m_Dir;
    int m_Files = 0;
};

// Every key with its value, as a reader in `format` sees the file.
QVariantMap ReadAll(const QString &path, QSettings::Format format)
{
    const QSettings settings(path, format);
    EXPECT_EQ(settings.status(), QSettings::NoError);
    QVariantMap all;
    for (const QString &key : settings.allKeys())
        all.insert(key, settings.value(key));
    return all;
}

std::string Shown(const QVariantMap &map)
{
    std::string text;
    for (auto it = map.begin(); it != map.end(); ++it)
        text += it.key().toStdString() + " = " + it.value().typeName() + " " +
                it.value().toString().toStdString() + "\n";
    return text;
}
} // namespace

// What QSettings' INI format writes for every kind of value the program
// stores reads back as that format itself reads it: the same keys, the same
// types, the same values.
TEST_F(PlainIniTest, WhatTheProgramWritesReadsBackAsQtReadsIt)
{
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += char(b);
    const struct
    {
        const char *key;
        QVariant value;
    } values[] = {
        {"text", QStringLiteral("Profile one")},
        {"text/spaces at both ends", QStringLiteral("  padded\t ")},
        {"text/separators", QStringLiteral("a, b; c = d \"quoted\" back\\slash")},
        {"text/control", QStringLiteral("line\nnext\ttab\r\a\x7f")},
        {"text/non-latin", QStringLiteral("Grüße € 写真 \U0001F4F7")},
        {"text/at", QStringLiteral("@Variant(not a stream)")},
        {"text/nul", QStringView(u"a\0b", 3).toString()},
        {"text/empty", QString()},
        {"number/int", -2147483647 - 1},
        {"number/unsigned", 4294967295u},
        {"number/long", qint64(-9223372036854775807LL)},
        {"number/double", 0.1},
        {"number/tiny", 1e-300},
        {"number/float", QVariant::fromValue(0.3f)},
        {"number/nan", std::numeric_limits<double>::quiet_NaN()},
        {"switch/on", true},
        {"switch/off", false},
        {"list/texts", QStringList{QStringLiteral("a"), QStringLiteral(" b "), QStringLiteral("c,d"), QString()}},
        {"list/one", QStringList{QStringLiteral("only")}},
        {"list/empty", QStringList{}},
        {"list/at", QStringList{QStringLiteral("@first"), QStringLiteral("@@second")}},
        {"bytes", everyByte},
        {"rect", QRect(-3, 4, 1920, 1080)},
        {"size", QSize(26000, 27000)},
        {"point", QPoint(-1, 7)},
        {"pointf", QPointF(0.25, -1.0e10)},
        {"colour", QColor(10, 20, 30, 40)},
        {"colour/invalid", QColor()},
        {"order", QVariant::fromValue(QList<unsigned>{7, 6, 0, 4294967295u})},
        {"order/empty", QVariant::fromValue(QList<unsigned>{})},
        {"General", QStringLiteral("a key named as the root section")},
        {"Grüße %20 = ; , key", 1},
        {"General/x", 2},
    };
    const QString path = Path();
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const auto &v : values)
            settings.setValue(QString::fromUtf8(v.key), v.value);
    }
    const QVariantMap qt = ReadAll(path, QSettings::IniFormat);
    ASSERT_EQ(qt.size(), std::size(values));
    const QVariantMap plain = ReadAll(path, platform::PlainIniFormat());
    ASSERT_EQ(plain.keys(), qt.keys()) << Shown(plain);
    for (const QString &key : qt.keys())
    {
        const QVariant &expected = qt[key];
        const QVariant &read = plain[key];
        EXPECT_EQ(read.metaType(), expected.metaType()) << key.toStdString();
        const bool nan = key == QStringLiteral("number/nan");
        EXPECT_TRUE(read == expected || (nan && read.toString() == expected.toString()))
            << key.toStdString() << ": " << read.toString().toStdString() << " for "
            << expected.toString().toStdString();
    }
}

// Lines as a person or another program writes them, without typed values:
// both readers take the same texts from them.
TEST_F(PlainIniTest, HandWrittenLinesReadAsQtReadsThem)
{
    const char *const lines[] = {
        "\xef\xbb\xbf"
        "a=1\r\nb = spaced value  \r\n",
        "; a comment\nkey=value ; and a comment after it\nsemicolon=\"in ; quotes\"\n",
        "[General]\na=root\n[%General]\na=group\n[Sec%20tion]\nk%U00e9y=1\n[a\\b]\nc=2\n",
        "escapes=\\x41\\x263a\\101\\q\\n\\\\ \\\"\nhalf=\\x\nend=trailing\\\n",
        "list=  a  ,  \"  b  \" , c\\x20 ,\nquoted=\"a\"\"b\"\nmixed=ab\"c, d\"e\n",
        "empty=\nutf8=Gr\xc3\xbc\xc3\x9f" "e\nbad=\xff\xfe\n",
        "at=@@x\natlist=@@a, @@b\ndup=1\ndup=2\n[sec]\n[ sec ]\nx=1\n",
    };
    for (const char *text : lines)
    {
        SCOPED_TRACE(text);
        const QString path = WriteBytes(text);
        const QVariantMap qt = ReadAll(path, QSettings::IniFormat);
        const QVariantMap plain = ReadAll(WriteBytes(text), platform::PlainIniFormat());
        EXPECT_EQ(plain, qt) << "read:\n" << Shown(plain) << "Qt:\n" << Shown(qt);
    }
}

// Typed values the program never writes are left out, as if the key were
// missing, and never reach a stream reader: a bitmap would abort a program
// without a GUI application (as this test is), and a length field makes the
// reader allocate what it claims.
TEST_F(PlainIniTest, TypedValuesTheProgramNeverWritesAreLeftOut)
{
    const char *const refused[] = {
        "@Variant(\\0\\0\\0\\x41\\0\\0\\0\\x1\\0\\0\\0\\x1\\0\\0\\0\\0)", // a bitmap
        "@Variant(\\0\\0\\0\\x45\\0\\0\\0\\0)",                            // an image
        "@Variant(\\0\\0\\0\\n\\xff\\xff\\xff\\xf0)",                      // 4 GB of text
        "@Variant(\\0\\0\\0\\f\\x7f\\xff\\xff\\xf0)",                      // 2 GB of bytes
        "@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)",                      // a list of variants
        "@Variant(\\0\\0\\0\\x1a?\\xe0)",                                  // a point cut short
        "@Variant(\\0\\0\\0\\x1a?\\xe0\\0\\0\\0\\0\\0\\0?\\xe0\\0\\0\\0\\0\\0\\0\\0)", // a point too long
        "@Variant(\\0\\0\\0\\x43\\0\\0\\0\\0)",                            // a colour cut short
        "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\fQList<uint>\\0\\xff\\xff\\xff\\xff\\0\\0\\0\\x1)", // 4 G numbers
        "@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xf0QList<uint>\\0)",      // a name of 4 GB
        "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QIcon\\0\\0\\0\\0\\0)",       // another user type
        "@Variant(\\0\\0\\0\\x1a?\\xe0\\0\\0\\0\\0\\0\\0?\\xe0\\0\\0\\0\\0\\0\\x100)", // beyond a byte
        "@Variant()",
        "@DateTime(\\0\\0\\0\\x10\\0\\0%\\x8d\\x16\\0\\0\\0\\0\\x1)",
        "@Rect(1 2 3)",
        "@Size(1 x)",
        "@Point(0.5 0.5)",
        "@Unknown(1)",
        "@Size(1 2",
        "a, @Variant(\\0\\0\\0\\x41\\0\\0\\0\\0), b",
    };
    QByteArray text = "kept=1\n";
    for (size_t i = 0; i < std::size(refused); ++i)
        text += "v" + QByteArray::number(qulonglong(i)) + "=" + refused[i] + "\n";
    const QSettings settings(WriteBytes(text), platform::PlainIniFormat());
    EXPECT_EQ(settings.status(), QSettings::NoError);
    EXPECT_EQ(settings.allKeys(), QStringList{QStringLiteral("kept")});
}

TEST_F(PlainIniTest, TypedValuesTheProgramWritesAreReadFromTheirBytes)
{
    const struct
    {
        const char *line;
        QVariant value;
    } cases[] = {
        {"@Variant(\\0\\0\\0\\x1a?\\xe0\\0\\0\\0\\0\\0\\0?\\xd0\\0\\0\\0\\0\\0\\0)", QPointF(0.5, 0.25)},
        {"@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\x1\\x1\\x2\\x2\\x3\\x3\\0\\0)", QColor(1, 2, 3)},
        // The orders of earlier painter projects, as Qt 6 and Qt 5 named them.
        {"@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\fQList<uint>\\0\\0\\0\\0\\x2\\0\\0\\0\\x1\\0\\0\\0\\0)",
         QVariant::fromValue(QList<unsigned>{1, 0})},
        {"@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xeQVector<uint>\\0\\0\\0\\0\\x1\\0\\0\\0\\a)",
         QVariant::fromValue(QList<unsigned>{7})},
        {"@Size(-3 65536)", QSize(-3, 65536)},
        {"@ByteArray(\\0\\xff)", QByteArray("\0\xff", 2)},
        {"@Invalid()", QVariant()},
        {"1, @Size(1 2)", QVariantList{QStringLiteral("1"), QSize(1, 2)}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.line);
        const QSettings settings(WriteBytes(QByteArray("v=") + c.line + "\n"), platform::PlainIniFormat());
        ASSERT_TRUE(settings.contains(QStringLiteral("v")));
        const QVariant read = settings.value(QStringLiteral("v"), QStringLiteral("missing"));
        EXPECT_EQ(read.metaType(), c.value.metaType());
        EXPECT_EQ(read, c.value);
    }
}

// Callers refuse a file that QSettings reports as malformed (a preset whose
// section line lost its bracket): the reader reports the same files.
TEST_F(PlainIniTest, AnUnclosedSectionIsAFormatErrorAsWithQt)
{
    for (const char *text : {"DisplayName=Broken\n[Operator_000000\nKernel=A\n", "a=1\n[b;c]\nd=2\n"})
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(QSettings(WriteBytes(text), QSettings::IniFormat).status(), QSettings::FormatError);
        EXPECT_EQ(QSettings(WriteBytes(text), platform::PlainIniFormat()).status(), QSettings::FormatError);
    }
}

TEST_F(PlainIniTest, WritingInTheFormatFails)
{
    const QString path = Path();
    {
        QSettings settings(path, platform::PlainIniFormat());
        settings.setValue(QStringLiteral("a"), 1);
        settings.sync();
        EXPECT_NE(settings.status(), QSettings::NoError);
    }
    EXPECT_FALSE(QFile::exists(path) && QFile(path).size() > 0);
}

// Updating a file in the editing format: the old keys come through the plain
// reader (a bitmap would abort this program, which has no GUI application,
// if Qt's reader met it), the typed values it leaves out are gone, every
// other key keeps its value as Qt's reader sees it, and the file written
// reads back alike in both formats.
TEST_F(PlainIniTest, AnUpdateKeepsEveryPlainKeyAndDecodesNoType)
{
    const QByteArray old = "[General]\n"
                           "text=\"a, b\"\n"
                           "number=7\n"
                           "list=a, b, c\n"
                           "rect=@Rect(1 2 3 4)\n"
                           "pointf=@Variant(\\0\\0\\0\\x1a?\\xe0\\0\\0\\0\\0\\0\\0?\\xd0\\0\\0\\0\\0\\0\\0)\n"
                           "bitmap=@Variant(\\0\\0\\0\\x41\\0\\0\\0\\x1\\0\\0\\0\\x1\\0\\0\\0\\0)\n"
                           "[Group]\n"
                           "image=@Variant(\\0\\0\\0\\x45\\0\\0\\0\\0)\n"
                           "inner=x\n";
    const QString path = WriteBytes(old);
    {
        QSettings settings(path, platform::PlainIniEditFormat());
        EXPECT_EQ(settings.value(QStringLiteral("number")).toInt(), 7);
        settings.setValue(QStringLiteral("number"), 8);
        settings.setValue(QStringLiteral("Group/added"), QStringLiteral("new"));
        settings.sync();
        EXPECT_EQ(settings.status(), QSettings::NoError);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_FALSE(written.contains("\\x41")) << written.toStdString();
    EXPECT_FALSE(written.contains("\\x45")) << written.toStdString();
    const QVariantMap expected = {
        {QStringLiteral("text"), QStringLiteral("a, b")},
        {QStringLiteral("number"), QStringLiteral("8")},
        {QStringLiteral("list"), QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral("rect"), QRect(1, 2, 3, 4)},
        {QStringLiteral("pointf"), QPointF(0.5, 0.25)},
        {QStringLiteral("Group/inner"), QStringLiteral("x")},
        {QStringLiteral("Group/added"), QStringLiteral("new")},
    };
    const QString copy = WriteBytes(written);
    EXPECT_EQ(ReadAll(copy, platform::PlainIniFormat()), expected) << written.toStdString();
    EXPECT_EQ(ReadAll(WriteBytes(written), QSettings::IniFormat), expected) << written.toStdString();
}
} // namespace PlainIni_test
