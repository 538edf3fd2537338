/*
 * Turns a hand-written table of presets into the text of preset files. ReadPresetTable parses the
 * table into entries, ReadPresetDefinitions reads the operators' rows and defaults from an XML
 * file, and PresetFileText joins the two by kernel name, taking a value from the table where it
 * states one and the default elsewhere. Both readers must have run before the text can be made.
 * Table errors are collected per line in the result; the other two functions write to *error only
 * on failure, so the caller should pass it in empty and check it afterwards.
 */
#include "generators/presets/PresetTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace
{
// The stack's parameter kinds (as a preset file stores them) and the order in
// which an operator's rows follow one another.
enum EKind
{
    // These numbers are written to the preset file as eType and also index byKind in
    // ReadPresetDefinitions, so they must stay as they are and below 7.
    kSlider = 0,
    kPosition = 1,
    kCurve = 2,
    kColour = 3,
    kLine = 4,
    kCombo = 5,
    kGeometry = 6,
};
constexpr int kRowOrder[] = {kSlider, kPosition, kLine, kCurve, kColour, kCombo, kGeometry};
// Operators with a higher version are passed over when the definitions are read.
constexpr int kNewestVersion = 3;
// The index of a word is the operator's eType, so the order matters: "enhance" is 1, "mask" is 7.
const char *const kTypeWords[] = {"tonemapping", "enhance", "geometry", "exposure",
                                  "color",       "smooth",  "artwork",  "mask"};

// Returns -1 for a tag that is no parameter row; the reader skips such elements.
int KindOfTag(QStringView tag)
{
    if (tag == u"slider")
        return kSlider;
    if (tag == u"position")
        return kPosition;
    if (tag == u"spline")
        return kCurve;
    if (tag == u"color")
        return kColour;
    if (tag == u"line")
        return kLine;
    if (tag == u"combo")
        return kCombo;
    if (tag == u"geometry")
        return kGeometry;
    return -1;
}

// Succeeds only with exactly `count` numbers, none negative. Empty parts are kept by the split and
// then fail as numbers, so "1,,1" is refused. After a failure *values may be partly filled, which
// is why the caller parses into a temporary.
bool ParseFloats(const QString &text, int count, QVector<float> *values)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return false;
    values->clear();
    for (const QString &part : parts)
    {
        bool ok = false;
        const float value = part.trimmed().toFloat(&ok);
        if (!ok || value < 0.0f)
            return false;
        values->append(value);
    }
    return true;
}

// "Kernel(0.5 _ 0.3) rgb=1,1,1 xy=0.5,0.5 line=0,0,1,1 opacity=70 Kernel2()"
bool ParseOperators(const QString &text, QVector<SPresetTableOperator> *operators, QString *error)
{
    // The alternatives are tried in order: groups 1 and 2 are an operator and its sliders, 3 and 4
    // a setting, 5 whatever fits neither. Spaces may stand between the parentheses but not inside
    // a setting, whose value ends at the first blank.
    static const QRegularExpression token(QStringLiteral("(\\w+)\\(([^)]*)\\)|(\\w+)=(\\S+)|(\\S+)"));
    auto it = token.globalMatch(text);
    while (it.hasNext())
    {
        const QRegularExpressionMatch match = it.next();
        if (match.hasCaptured(1))
        {
            SPresetTableOperator op;
            op.kernel = QStringLiteral("MP_calcPixel") + match.captured(1);
            const QStringList values = match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &value : values)
            {
                if (value == QLatin1String("_"))
                {
                    // A placeholder still takes its position, so in "(0.5 _ 0.3)" the 0.3 belongs
                    // to the third slider while the second keeps its default.
                    op.sliders.append(std::nullopt);
                    continue;
                }
                bool ok = false;
                const float number = value.toFloat(&ok);
                if (!ok || number < 0.0f || number > 1.0f)
                {
                    *error = QStringLiteral("slider value \"%1\" of %2 is not a number from 0 to 1").arg(value, op.kernel);
                    return false;
                }
                op.sliders.append(number);
            }
            operators->append(op);
            continue;
        }
        // A setting applies to the operator before it, so one that comes first has nothing to
        // belong to.
        if (match.hasCaptured(5) || operators->isEmpty())
        {
            *error = QStringLiteral("\"%1\" is neither an operator nor a setting of one").arg(match.captured(0));
            return false;
        }
        SPresetTableOperator &op = operators->last();
        const QString key = match.captured(3);
        const QString value = match.captured(4);
        QVector<float> numbers;
        // Stays false for an unknown key. A known key with a bad value also leaves it false, since
        // the failed condition falls through the remaining branches, so one check below covers
        // both cases.
        bool ok = false;
        if (key == QLatin1String("rgb") && (ok = ParseFloats(value, 3, &numbers)))
            op.rgb = numbers;
        else if (key == QLatin1String("xy") && (ok = ParseFloats(value, 2, &numbers)))
            op.xy = numbers;
        else if (key == QLatin1String("line") && (ok = ParseFloats(value, 4, &numbers)))
            op.line = numbers;
        else if (key == QLatin1String("opacity"))
        {
            // A percentage, unlike the sliders' 0 to 1; zero is refused.
            op.opacity = value.toFloat(&ok);
            ok = ok && op.opacity > 0.0f && op.opacity <= 100.0f;
        }
        if (!ok)
        {
            *error = QStringLiteral("setting \"%1\" of %2 is not understood").arg(match.captured(0), op.kernel);
            return false;
        }
    }
    // Reached with an empty list when the column is blank, as the loop then finds no token.
    if (operators->isEmpty())
    {
        *error = QStringLiteral("no operator");
        return false;
    }
    return true;
}

// The stored form of a value, as the preset writer keeps it: thousandths cut
// towards zero, the product taken in single precision.
quint32 Thousandths(float value)
{
    // 0.29f is slightly below 0.29; its product rounded to float is 290, whereas a double product
    // of 289.99999 would be cut to 289. Widening before the multiplication would therefore change
    // stored values.
    return static_cast<quint32>(static_cast<qint64>(std::trunc(static_cast<double>(value * 1000.0f))));
}

// Writes one parameter as a settings array whose entries count from 1. Zeros are left out: those
// at the end shorten the size, those before a later value leave a gap. {0.5, 0} gives size 1 with
// entry 1 = 500; {0, 70} gives size 2 with only entry 2 = 70000; all zeros give size 0.
void AppendParameter(QByteArray &text, int index, int kind, const float *values, int count)
{
    const QByteArray prefix = "Parameter_" + QByteArray::number(index) + '\\';
    text += prefix + "eType=" + QByteArray::number(kind) + '\n';
    int size = count;
    while (size > 0 && values[size - 1] == 0.0f)
        --size;
    for (int k = 0; k < size; ++k)
    {
        if (values[k] != 0.0f)
            text += prefix + "pfValues\\" + QByteArray::number(k + 1) + "\\uiValue=" +
                    QByteArray::number(Thousandths(values[k])) + '\n';
    }
    text += prefix + "pfValues\\size=" + QByteArray::number(size) + '\n';
}

QByteArray Bool(bool value) { return value ? "true" : "false"; }
} // namespace

// A faulty line is reported and left out while reading goes on, so one run shows the errors of the
// whole table. Entries may thus be present alongside errors, and the caller has to look at both.
SPresetTable ReadPresetTable(const QString &path)
{
    SPresetTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        table.errors << QStringLiteral("%1 cannot be read").arg(path);
        return table;
    }
    // Two digits, an underscore, then lower-case letters, digits or underscores: "07_soft_light"
    // passes, "7_Soft" does not.
    static const QRegularExpression fileName(QStringLiteral("^\\d{2}_[a-z0-9_]+$"));
    int number = 0;
    while (!file.atEnd())
    {
        // Counted before blank lines and # lines are skipped, so the number in a message is the
        // line's place in the file.
        ++number;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList columns = line.split(QLatin1Char('|'));
        const auto fail = [&](const QString &why) { table.errors << QStringLiteral("line %1: %2").arg(number).arg(why); };
        // "tip | German | English" below a preset's line: what it does.
        if (columns.first().trimmed() == QLatin1String("tip"))
        {
            // Neither text may be empty, because a non-empty germanTip is what marks a preset as
            // already having its tip.
            if (columns.size() != 3 || columns[1].trimmed().isEmpty() || columns[2].trimmed().isEmpty())
                fail(QStringLiteral("a tip needs its German and its English text"));
            else if (table.entries.isEmpty() || !table.entries.last().germanTip.isEmpty())
                fail(QStringLiteral("a tip belongs below the line of a preset without one"));
            else
            {
                table.entries.last().germanTip = columns[1].trimmed();
                table.entries.last().englishTip = columns[2].trimmed();
            }
            continue;
        }
        // The separator cannot be escaped: a | inside a name makes an extra column and the line is
        // refused.
        if (columns.size() != 6)
        {
            fail(QStringLiteral("%1 columns instead of 6").arg(columns.size()));
            continue;
        }
        SPresetTableEntry entry;
        entry.file = columns[0].trimmed();
        entry.category = columns[1].trimmed();
        entry.tag = columns[2].trimmed();
        entry.german = columns[3].trimmed();
        entry.english = columns[4].trimmed();
        if (!fileName.match(entry.file).hasMatch())
        {
            fail(QStringLiteral("the file \"%1\" is not a number and a plain lower-case name").arg(entry.file));
            continue;
        }
        // The search tag is the one descriptive column that may be empty.
        if (entry.category.isEmpty() || entry.german.isEmpty() || entry.english.isEmpty())
        {
            fail(QStringLiteral("category and both names are needed"));
            continue;
        }
        QString error;
        if (!ParseOperators(columns[5], &entry.operators, &error))
        {
            fail(error);
            continue;
        }
        table.entries.append(entry);
    }
    return table;
}

// Reads the XML as a stream, gathering the rows of one operator at a time and adding it at its end
// tag. If the XML breaks off, *error is set but the operators completed before that point are
// still returned, so a filled result does not mean success.
QVector<SPresetDefinition> ReadPresetDefinitions(const QString &path, QString *error)
{
    QVector<SPresetDefinition> definitions;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        *error = QStringLiteral("%1 cannot be read").arg(path);
        return definitions;
    }
    QXmlStreamReader xml(&file);
    SPresetDefinition current;
    // One bucket per kind, because the XML may mix the kinds while the preset file needs them
    // grouped; within a kind the order of the XML is kept.
    QVector<SPresetDefinitionRow> byKind[7];
    bool inShownOperator = false;
    const auto number = [&xml](const char *name) { return xml.attributes().value(QLatin1String(name)).toFloat(); };
    while (!xml.atEnd())
    {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"operator")
        {
            // A missing version reads as 0 and passes; a missing visible attribute hides the
            // operator, and its rows are then ignored up to the next operator.
            inShownOperator = xml.attributes().value(QLatin1String("visible")) == u"1" &&
                              xml.attributes().value(QLatin1String("version")).toInt() <= kNewestVersion;
            // Rows and flags of the previous operator must be gone before this one's are
            // collected.
            current = SPresetDefinition();
            for (auto &rows : byKind)
                rows.clear();
            current.kernel = xml.attributes().value(QLatin1String("kernel")).toString();
            // The fallback for a type word not in the list, the same number as "mask".
            current.type = 7;
            for (int type = 0; type < 8; ++type)
            {
                if (xml.attributes().value(QLatin1String("type")) == QLatin1String(kTypeWords[type]))
                    current.type = type;
            }
            current.precalcSmooth = xml.attributes().value(QLatin1String("precalcSmooth")).toInt();
            current.readBWPoint = xml.attributes().value(QLatin1String("readBWpoint")) == u"1";
            current.calcBW = xml.attributes().value(QLatin1String("calcBW")) == u"1";
            current.calcGradation = xml.attributes().value(QLatin1String("calcGradation")) == u"1";
        }
        else if (xml.isStartElement() && inShownOperator)
        {
            const int kind = KindOfTag(xml.name());
            if (kind < 0)
                continue;
            // Curve, combo and geometry rows are recorded by kind alone, without defaults. An
            // absent attribute of the other kinds reads as 0.
            SPresetDefinitionRow row;
            row.kind = kind;
            if (kind == kSlider)
                row.values[0] = number("default");
            else if (kind == kPosition)
                row.values[0] = number("x"), row.values[1] = number("y");
            else if (kind == kLine)
                row.values[0] = number("x1"), row.values[1] = number("y1"), row.values[2] = number("x2"),
                row.values[3] = number("y2");
            else if (kind == kColour)
                row.values[0] = number("r"), row.values[1] = number("g"), row.values[2] = number("b");
            byKind[kind].append(row);
        }
        else if (xml.isEndElement() && xml.name() == u"operator" && inShownOperator)
        {
            // Only at the end tag are the buckets complete, so the final order is made here.
            for (const int kind : kRowOrder)
                current.rows += byKind[kind];
            definitions.append(current);
            inShownOperator = false;
        }
    }
    // An XML error also ends the loop above, since atEnd() then becomes true.
    if (xml.hasError())
        *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return definitions;
}

// Builds the whole file in memory and returns an empty array on any error, dropping operators
// already written, so half a preset never reaches the caller. Each operator is checked against its
// definition before its section is added.
QByteArray PresetFileText(const SPresetTableEntry &entry, const QVector<SPresetDefinition> &definitions,
                          QString *error)
{
    // A fixed time stamp keeps the generated files the same from run to run.
    QByteArray text = "[General]\nTimeStamp=1765756800\nDisplayName=" + entry.german.toUtf8() +
                      "\nCategory=" + entry.category.toUtf8() + "\nSearchTag=" + entry.tag.toUtf8() +
                      "\nVersionMajor=7\nVersionMinor=21\nVersionBuild=3822\nVersionFamily=1\n";
    for (int i = 0; i < entry.operators.size(); ++i)
    {
        const SPresetTableOperator &op = entry.operators[i];
        const SPresetDefinition *definition = nullptr;
        // The search runs to the end, so of several definitions with the same kernel the last one
        // counts.
        for (const SPresetDefinition &candidate : definitions)
        {
            if (candidate.kernel == op.kernel)
                definition = &candidate;
        }
        const QString where = entry.file + QStringLiteral(", ") + op.kernel + QStringLiteral(": ");
        if (!definition)
        {
            *error = where + QStringLiteral("no shown operator has this kernel");
            return {};
        }
        int sliders = 0;
        for (const SPresetDefinitionRow &row : definition->rows)
        {
            sliders += row.kind == kSlider;
            if (row.kind == kCurve)
            {
                *error = where + QStringLiteral("an operator with a curve has no default the table can state");
                return {};
            }
        }
        const auto has = [definition](int kind) {
            return std::any_of(definition->rows.begin(), definition->rows.end(),
                               [kind](const SPresetDefinitionRow &row) { return row.kind == kind; });
        };
        // Too few sliders are fine, the rest take their defaults; a surplus slider, or a setting
        // for a row the operator lacks, is an error rather than silently dropped.
        if (op.sliders.size() > sliders || (op.rgb && !has(kColour)) || (op.xy && !has(kPosition)) ||
            (op.line && !has(kLine)))
        {
            *error = where + QStringLiteral("more values than the operator has");
            return {};
        }
        // The section number is padded to six digits, so the first operator is [Operator_000000].
        text += "\n[Operator_" + QByteArray::number(i).rightJustified(6, '0') + "]\nKernel=" + op.kernel.toUtf8() +
                "\neType=" + QByteArray::number(definition->type) + "\nbActive=true\niprecalcSmooth=" +
                QByteArray::number(definition->precalcSmooth) + "\nbReadBWPoint=" + Bool(definition->readBWPoint) +
                "\nbCalcBW=" + Bool(definition->calcBW) + "\nbCalcGradation=" + Bool(definition->calcGradation) + '\n';
        // Counts slider rows only, to match positions in op.sliders, while k counts the rows of
        // every kind.
        int slider = 0;
        for (int k = 0; k < definition->rows.size(); ++k)
        {
            const SPresetDefinitionRow &row = definition->rows[k];
            // Five is the largest count below, used by the colour row: two wheel coordinates and
            // three channels.
            float values[5] = {};
            int count = 0;
            switch (row.kind)
            {
            case kSlider:
                // With "(0.5 _)" and three slider rows, the first gets 0.5, the second its default
                // because of the placeholder, the third its default because the list has ended.
                values[0] = slider < op.sliders.size() && op.sliders[slider] ? *op.sliders[slider] : row.values[0];
                ++slider;
                count = 1;
                break;
            case kPosition:
                values[0] = op.xy ? (*op.xy)[0] : row.values[0];
                values[1] = op.xy ? (*op.xy)[1] : row.values[1];
                count = 2;
                break;
            case kLine:
                for (int v = 0; v < 4; ++v)
                    values[v] = op.line ? (*op.line)[v] : row.values[v];
                count = 4;
                break;
            case kColour:
                // The wheel position is not read by the kernels; the centre.
                values[0] = 0.5f;
                values[1] = 0.5f;
                // The channels follow the wheel position, in places 2 to 4. For rgb=1,0,0 the file
                // gets 500, 500, 1000 and size 3, the two zeros at the end being cut.
                for (int v = 0; v < 3; ++v)
                    values[2 + v] = op.rgb ? (*op.rgb)[v] : row.values[v];
                count = 5;
                break;
            case kCombo:
                // Opacity is the second value; the first stays 0 and so is not written.
                values[1] = op.opacity;
                count = 2;
                break;
            // A geometry row has no values but still gets its eType and a size of 0, and so keeps
            // its number. Curves do not come this far, as they were refused above.
            default:
                break;
            }
            // The row's index becomes the Parameter number, which ties the file to the order set
            // by kRowOrder.
            AppendParameter(text, k, row.kind, values, count);
        }
    }
    return text;
}
