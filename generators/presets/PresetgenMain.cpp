// presetgen <table> <operator definitions> <settings folder> <names source>
// Writes every preset of the table as vornelpp_v3_<file>.ini into the
// settings folder, removes the shipped preset files the table no longer
// lists, and writes the list of the preset names for the translation files.
#include "generators/presets/PresetTable.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <cstdio>

namespace
{
bool Write(const QString &path, const QByteArray &text)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == text)
        return true;
    current.close();
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

QByteArray NamesSource(const QVector<SPresetTableEntry> &entries)
{
    QByteArray text = "// Written by presetgen from generators/presets/ShippedPresets.txt; do not edit.\n"
                      "// The names and search tags of the shipped presets, listed for the\n"
                      "// translation files: a shipped preset's name is shown translated in the\n"
                      "// context \"PPPreset\" (a user preset's as stored), its search tag in the\n"
                      "// context \"PPPresetCategory\", what it does in the context \"PPPresetTip\".\n"
                      "#include \"presets/ShippedPresetNames.h\"\n\n#include <QtGlobal>\n\nnamespace\n{\n[[maybe_unused]] const char *const kShippedPresetNames[] = {\n";
    for (const SPresetTableEntry &entry : entries)
        text += "    QT_TRANSLATE_NOOP(\"PPPreset\", \"" + entry.german.toUtf8() + "\"),\n";
    text += "};\n[[maybe_unused]] const char *const kShippedPresetTags[] = {\n";
    QSet<QString> tags;
    for (const SPresetTableEntry &entry : entries)
    {
        if (!entry.tag.isEmpty() && !tags.contains(entry.tag))
            text += "    QT_TRANSLATE_NOOP(\"PPPresetCategory\", \"" + entry.tag.toUtf8() + "\"),\n";
        tags.insert(entry.tag);
    }
    text += "};\n\n// The tooltips: what a preset does, by file name.\n"
            "struct SShippedPresetTip\n{\n    const char *file;\n    const char *tip;\n};\n"
            "const SShippedPresetTip kShippedPresetTips[] = {\n";
    for (const SPresetTableEntry &entry : entries)
    {
        if (!entry.germanTip.isEmpty())
            text += "    {\"" + entry.FileName().toUtf8() + "\", QT_TRANSLATE_NOOP(\"PPPresetTip\", \"" +
                    entry.germanTip.toUtf8() + "\")},\n";
    }
    text += "};\n} // namespace\n\n"
            "const char *ShippedPresetTip(const QString &fileName)\n{\n"
            "    for (const SShippedPresetTip &entry : kShippedPresetTips)\n    {\n"
            "        if (fileName == QLatin1String(entry.file))\n            return entry.tip;\n    }\n"
            "    return nullptr;\n}\n";
    return text;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 5)
    {
        std::fprintf(stderr, "usage: presetgen <table> <operator definitions> <settings folder> <names source>\n");
        return 2;
    }
    const SPresetTable table = ReadPresetTable(QString::fromLocal8Bit(argv[1]));
    for (const QString &error : table.errors)
        std::fprintf(stderr, "%s\n", qPrintable(error));
    QString error;
    const QVector<SPresetDefinition> definitions = ReadPresetDefinitions(QString::fromLocal8Bit(argv[2]), &error);
    if (!error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(error));
    if (!table.errors.isEmpty() || !error.isEmpty() || table.entries.isEmpty())
        return 1;

    const QDir folder(QString::fromLocal8Bit(argv[3]));
    QSet<QString> written;
    for (const SPresetTableEntry &entry : table.entries)
    {
        const QByteArray text = PresetFileText(entry, definitions, &error);
        if (text.isEmpty())
        {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        if (written.contains(entry.FileName()) || !Write(folder.filePath(entry.FileName()), text))
        {
            std::fprintf(stderr, "%s: written twice or not writable\n", qPrintable(entry.FileName()));
            return 1;
        }
        written.insert(entry.FileName());
    }
    for (const QString &name : folder.entryList({QStringLiteral("vornelpp_v3_*.ini")}, QDir::Files))
    {
        if (!written.contains(name))
            QFile::remove(folder.filePath(name));
    }
    if (!Write(QString::fromLocal8Bit(argv[4]), NamesSource(table.entries)))
        return 1;
    std::printf("%d presets written\n", int(table.entries.size()));
    return 0;
}
