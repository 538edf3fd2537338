// The table of the shipped presets (ShippedPresets.txt beside this file) and
// the preset files written from it. The table is the one place a reviewer
// reads every look; presetgen writes the files and the preset tests check
// the shipped files against the table, so the two never drift apart.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// One operator of a table line: the kernel and the values the table sets;
// everything it leaves out keeps the operator definition's default.
struct SPresetTableOperator
{
    QString kernel; // full kernel name ("MP_calcPixel..." )
    // Slider values in definition order; an empty entry keeps the default.
    QVector<std::optional<float>> sliders;
    std::optional<QVector<float>> rgb;  // 3 values 0..1
    std::optional<QVector<float>> xy;   // 2 values
    std::optional<QVector<float>> line; // 4 values
    float opacity = 100.0f;             // percent
};

struct SPresetTableEntry
{
    QString file; // "NN_name": the file is vornelpp_v3_<file>.ini
    QString category;
    QString tag;
    QString german;
    QString english;
    // What the preset does, for its tile's tooltip (translation key of the
    // context "PPPresetTip"), and its English text; empty for none.
    QString germanTip;
    QString englishTip;
    QVector<SPresetTableOperator> operators;
    QString FileName() const { return QStringLiteral("vornelpp_v3_") + file + QStringLiteral(".ini"); }
};

struct SPresetTable
{
    QVector<SPresetTableEntry> entries;
    // One message per faulty line ("line 12: ..."); empty when the table is sound.
    QStringList errors;
};

SPresetTable ReadPresetTable(const QString &path);

// One parameter row of an operator definition as a stack holds it.
struct SPresetDefinitionRow
{
    int kind = 0; // the stack's parameter kind: 0 slider, 1 position, 2 curve, 3 colour, 4 line, 5 combo, 6 geometry
    float values[4] = {}; // slider default; position x, y; line x1, y1, x2, y2; colour r, g, b
};

struct SPresetDefinition
{
    QString kernel;
    int type = 0; // the operator category number of the type word
    int precalcSmooth = 0;
    bool readBWPoint = false;
    bool calcBW = false;
    bool calcGradation = false;
    // In the stack's row order: sliders, positions, lines, curves, colours,
    // combos, geometries, each kind in document order.
    QVector<SPresetDefinitionRow> rows;
};

// The shown operator definitions of an operator definition file, by kernel.
QVector<SPresetDefinition> ReadPresetDefinitions(const QString &path, QString *error);

// The preset file's text for `entry`, or an empty text with `error` set when
// the entry names an unknown kernel, too many values or an operator with a
// curve (whose default the table cannot state).
QByteArray PresetFileText(const SPresetTableEntry &entry, const QVector<SPresetDefinition> &definitions,
                          QString *error);
