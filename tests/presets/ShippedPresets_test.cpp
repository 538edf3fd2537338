// The presets shipped beside the program against their table
// (generators/presets/ShippedPresets.txt): the folder holds exactly the
// table's files, each reads back as the table states it with every other
// row at its definition's default, and each develops the landscape into a
// picture of its own.
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "generators/presets/PresetTable.h"
#include "generators/scenes/SceneRadiance.h"
#include "postprocessing/dock/OperatorXmlReader.h"
#include "tests/presets/DispatchRunner.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace ShippedPresets_test
{
namespace
{
// The processor-side drivers by name, keeping each call's code.
using presetstest::CDispatchRunner;

// Looks up each operator definition by its kernel name, read from the XML resource. A resource
// that can't be opened or parsed gives an empty map and no error, so a caller has to check for
// emptiness before relying on it. If two definitions named the same kernel, the later one would
// replace the earlier.
QHash<QString, SOperatorXmlDefinition> Definitions()
{
    QHash<QString, SOperatorXmlDefinition> definitions;
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return definitions;
    QDomDocument document;
    if (!document.setContent(&file))
        return definitions;
    // The loop runs over a member of the returned temporary, and binding to that member keeps the
    // whole result alive until the loop ends.
    for (const SOperatorXmlDefinition &definition : ReadOperatorXml(document).definitions)
        definitions.insert(definition.record.strKernel, definition);
    return definitions;
}

QString ShippedFolder() { return QStringLiteral(VORNEL_SHIPPED_SETTINGS); }

// Lists just the names that match the pattern, sorted by name. Any other file in the folder does
// not count as a preset here.
QStringList ShippedFiles()
{
    return QDir(ShippedFolder()).entryList({QStringLiteral("vornelpp_v3_*.ini")}, QDir::Files, QDir::Name);
}

// Reads the table file anew on each call and returns it by value. Errors in the table stay in the
// result; TheFolderHoldsTheTable is the test that reports them.
SPresetTable Table() { return ReadPresetTable(QStringLiteral(VORNEL_PRESET_TABLE)); }

// The definition's parameters of one kind, in document order.
QVector<SOperatorXmlParameter> OfKind(const SOperatorXmlDefinition &definition, EOperatorXmlKind kind)
{
    // Document order is kept because the read-back test pairs the k-th parameter of a kind with
    // the k-th stored row of that kind from RowsOfKind.
    QVector<SOperatorXmlParameter> parameters;
    for (const SOperatorXmlParameter &parameter : definition.parameters)
    {
        if (parameter.kind == kind)
            parameters.append(parameter);
    }
    return parameters;
}

// The stored rows of one kind, in stack order.
QVector<const SPPParameter *> RowsOfKind(const SPPOperator &op, uint32_t kind)
{
    // The pointers lead into the operator's own parameter list, so they hold only as long as that
    // operator lives and its list is not changed.
    QVector<const SPPParameter *> rows;
    for (const SPPParameter &parameter : op.vecParameters)
    {
        if (parameter.eType == kind)
            rows.append(&parameter);
    }
    return rows;
}

// Values are stored as thousandths cut towards zero.
constexpr float kStored = 0.0011f;
} // namespace

TEST(ShippedPresets, TheFolderHoldsTheTable)
{
    const SPresetTable table = Table();
    // The joined error texts go into the failure message, so a broken table shows all its faults
    // at once.
    EXPECT_TRUE(table.errors.isEmpty()) << table.errors.join(QLatin1Char('\n')).toStdString();
    QStringList files;
    QSet<QString> germanNames;
    QSet<QString> englishNames;
    QMap<QString, int> perCategory;
    for (const SPresetTableEntry &entry : table.entries)
    {
        files << entry.FileName();
        // Both names are looked up before they are inserted; the other way round every entry would
        // find itself. A name must be unique within its language, across all categories.
        EXPECT_FALSE(germanNames.contains(entry.german)) << entry.german.toStdString();
        EXPECT_FALSE(englishNames.contains(entry.english)) << entry.english.toStdString();
        germanNames.insert(entry.german);
        englishNames.insert(entry.english);
        // A category seen for the first time starts at zero. The map keeps its keys sorted, which
        // is why the expected category list further down has to be in alphabetical order.
        ++perCategory[entry.category];
    }
    // Sorted like the folder listing, so the comparison does not depend on the order of the
    // table's lines. Duplicates stay in the list, so a file name given twice in the table fails as
    // well.
    files.sort();
    EXPECT_EQ(ShippedFiles(), files) << "run presetgen after changing the table";
    // Every category button of the dock but the user's own offers a choice.
    EXPECT_EQ(perCategory.keys(), (QStringList{"architecture", "artistic", "border", "colorscheme", "fotostyle",
                                               "kirlian", "landscape", "lightfx", "natural", "painting", "portrait",
                                               "surreal"}));
    // Both bounds are inclusive. With the twelve categories above, the table may hold between 72
    // and 120 presets.
    for (auto it = perCategory.cbegin(); it != perCategory.cend(); ++it)
    {
        EXPECT_GE(it.value(), 6) << it.key().toStdString();
        EXPECT_LE(it.value(), 10) << it.key().toStdString();
    }
}

// A tip line gives the preset above it what its tooltip says; one in the
// wrong place or without both texts is a fault of its line.
TEST(ShippedPresets, ATipLineBelongsToThePresetAboveIt)
{
    const QByteArray preset = "01_a | natural | x | A | A | ExposureValue(0.5 0.5)\n";
    const struct
    {
        const char *why;
        QByteArray text;
        const char *error; // the line's error, or empty
    } cases[] = {
        {"below its preset", preset + "  tip | Hellt auf. | Lightens.\n", ""},
        {"before any preset", "tip | Hellt auf. | Lightens.\n" + preset, "line 1: a tip belongs below"},
        {"a second one", preset + "tip | A. | A.\ntip | B. | B.\n", "line 3: a tip belongs below"},
        {"without its English", preset + "tip | Hellt auf.\n", "line 2: a tip needs its German and its English"},
        {"with an empty text", preset + "tip | Hellt auf. | \n", "line 2: a tip needs its German and its English"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        // A folder of its own for each case, removed at the end of the round, so no case reads the
        // text of another.
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("table.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        // Closing writes out the buffered text before the table reader opens the same file by
        // name.
        file.close();
        const SPresetTable table = ReadPresetTable(file.fileName());
        // The preset survives in each case, even with a faulty tip before or after it: a bad tip
        // costs the tip and not the entry.
        ASSERT_EQ(table.entries.size(), 1);
        if (*c.error)
        {
            // Exactly one error, so a faulty tip line must not cause further complaints about the
            // lines around it.
            ASSERT_EQ(table.errors.size(), 1);
            EXPECT_TRUE(table.errors.first().startsWith(QLatin1String(c.error))) << table.errors.first().toStdString();
            continue;
        }
        EXPECT_TRUE(table.errors.isEmpty());
        // The case indents its tip line and puts spaces around the bars; the texts must come back
        // without that padding.
        EXPECT_EQ(table.entries.first().germanTip, QStringLiteral("Hellt auf."));
        EXPECT_EQ(table.entries.first().englishTip, QStringLiteral("Lightens."));
    }
}

TEST(ShippedPresets, EachFileReadsBackAsItsTableLine)
{
    const QHash<QString, SOperatorXmlDefinition> definitions = Definitions();
    ASSERT_FALSE(definitions.isEmpty());
    // The check is set for the class and not for one preset, and it looks into the local map by
    // reference. It can be used only while that map exists.
    CPostProcessing::SetKnownKernelCheck([&](const QString &kernel) { return definitions.contains(kernel); });
    for (const SPresetTableEntry &entry : Table().entries)
    {
        SCOPED_TRACE(entry.FileName().toStdString());
        CPostProcessing preset;
        // The whole-image settings the post-processing dock pushes into every
        // preset stay as they are: a preset brings only its operators.
        preset.SetGreyScaleColor(0.25f);
        // Set before the load on purpose: a load that touched these values would overwrite them,
        // and the comparisons after it would show that. The grey value 0.25 is exact in binary, so
        // it can be compared without a tolerance.
        preset.SetFilmType(3);
        preset.SetFilePath(QDir(ShippedFolder()).filePath(entry.FileName()));
        ASSERT_TRUE(preset.LoadPreset()) << "every operator is known";
        EXPECT_EQ(preset.m_fGreyScaleColor, 0.25f);
        EXPECT_EQ(preset.m_iFilmType, 3);
        EXPECT_EQ(preset.m_iStructureType, 0);
        EXPECT_EQ(preset.m_strDisplayName, entry.german);
        EXPECT_EQ(preset.m_strCategory, entry.category);
        EXPECT_EQ(preset.m_strSearchTag, entry.tag);
        // An assertion that ends the test, because the loop below uses one index for both lists.
        ASSERT_EQ(preset.m_vecOperators.size(), entry.operators.size());
        for (int i = 0; i < entry.operators.size(); ++i)
        {
            const SPresetTableOperator &expected = entry.operators[i];
            const SPPOperator &op = preset.m_vecOperators[i];
            SCOPED_TRACE(op.strKernel.toStdString());
            // The order of operators counts as well as their names, and the rest of the round
            // compares against the definition of this kernel.
            ASSERT_EQ(op.strKernel, expected.kernel);
            ASSERT_TRUE(definitions.contains(op.strKernel));
            const SOperatorXmlDefinition definition = definitions.value(op.strKernel);
            EXPECT_TRUE(op.bActive);
            EXPECT_EQ(op.eType, definition.record.eType);
            // The total is compared as well as the rows of each kind, so a surplus row of a kind
            // not looked at below is noticed too.
            EXPECT_EQ(op.vecParameters.size(), definition.parameters.size());

            const QVector<SOperatorXmlParameter> sliders = OfKind(definition, EOperatorXmlKind::eSLIDER);
            const QVector<const SPPParameter *> sliderRows = RowsOfKind(op, eSLIDER);
            ASSERT_EQ(sliderRows.size(), sliders.size());
            for (int k = 0; k < sliders.size(); ++k)
            {
                // A table line may give fewer sliders than the kernel has, or leave one open. With
                // two values for three sliders, k = 0 and 1 are compared with the line and k = 2
                // with the definition's default.
                const bool set = k < expected.sliders.size() && expected.sliders[k].has_value();
                // The tolerance is a little over one thousandth because of the cut: 0.3337 is
                // stored as 0.333, which is off by 0.0007 and passes.
                EXPECT_NEAR(sliderRows[k]->pfValues[0], set ? *expected.sliders[k] : sliders[k].defaultFraction,
                            kStored)
                    << "slider " << k;
            }
            const QVector<SOperatorXmlParameter> colours = OfKind(definition, EOperatorXmlKind::eCOLOR);
            const QVector<const SPPParameter *> colourRows = RowsOfKind(op, eCOLOR);
            ASSERT_EQ(colourRows.size(), colours.size());
            for (int k = 0; k < colours.size(); ++k)
            {
                // In a colour row the three channels start at index 2, so c = 0 to 2 reads
                // pfValues[2] to pfValues[4]. A colour given in the table applies to every colour
                // row of the operator.
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(colourRows[k]->pfValues[2 + c], expected.rgb ? (*expected.rgb)[c] : colours[k].values[c],
                                kStored);
            }
            const QVector<SOperatorXmlParameter> positions = OfKind(definition, EOperatorXmlKind::ePOSITION);
            const QVector<const SPPParameter *> positionRows = RowsOfKind(op, ePOS);
            ASSERT_EQ(positionRows.size(), positions.size());
            for (int k = 0; k < positions.size(); ++k)
            {
                // Unlike a colour, a position starts at index 0 of its row.
                for (int c = 0; c < 2; ++c)
                    EXPECT_NEAR(positionRows[k]->pfValues[c],
                                expected.xy ? (*expected.xy)[c] : positions[k].values[c], kStored);
            }
            const QVector<SOperatorXmlParameter> lines = OfKind(definition, EOperatorXmlKind::eLINE);
            const QVector<const SPPParameter *> lineRows = RowsOfKind(op, eLINE);
            ASSERT_EQ(lineRows.size(), lines.size());
            for (int k = 0; k < lines.size(); ++k)
            {
                for (int c = 0; c < 4; ++c)
                    EXPECT_NEAR(lineRows[k]->pfValues[c], expected.line ? (*expected.line)[c] : lines[k].values[c],
                                kStored);
            }
            EXPECT_TRUE(RowsOfKind(op, eSPLINE).isEmpty());
            // A combo row carries the blend mode at index 0 and the opacity at index 1. The
            // opacity is taken from the table entry, not from the definition.
            for (const SPPParameter *combo : RowsOfKind(op, eCOMBO))
            {
                EXPECT_EQ(combo->pfValues[0], 0.0f) << "normal blending";
                EXPECT_NEAR(combo->pfValues[1], expected.opacity, kStored);
            }
        }
    }
    CPostProcessing::SetKnownKernelCheck(nullptr);
}

// Each preset develops the generated 1200 x 800 landscape through the
// pipeline without an engine error, changes it, and gives a picture no
// other preset of its category gives.
TEST(ShippedPresets, EachDevelopsTheLandscapeIntoALookOfItsOwn)
{
    testsupport::EnsureEngineStarted();
    const int width = 1200;
    const int height = 800;
    const std::vector<uint16_t> source = MakeTestScene(width, height);
    const QByteArray input = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char *>(source.data()), qsizetype(source.size() * 2)),
        QCryptographicHash::Sha1);
    // Category, then digest of the picture, then the preset file that gave it. Keeping the
    // categories apart lets two presets of different categories look alike.
    QHash<QString, QHash<QByteArray, QString>> looksByCategory;
    for (const SPresetTableEntry &entry : Table().entries)
    {
        SCOPED_TRACE(entry.FileName().toStdString());
        CPostProcessing preset;
        preset.SetFilePath(QDir(ShippedFolder()).filePath(entry.FileName()));
        ASSERT_TRUE(preset.LoadPreset());
        // The source goes into the image slot afresh for every preset, since the developed picture
        // is read back from that same slot. Without this, each preset would start from the result
        // of the one before.
        ASSERT_TRUE(SetPostProcessingImage(source.data(), QSize(width, height), QSize(width, height), true));
        SPostProcessingSettings settings;
        settings.engine = SPostProcessingEngineValues::FromEngine();
        SPostProcessingResult result;
        CDispatchRunner runner;
        preset.Process(settings, runner, width, height, true, result);
        // Without a minimum number of calls, a run that dispatched nothing would pass the loop
        // below unnoticed. An operator may need more than one call.
        EXPECT_GE(runner.calls.size(), size_t(entry.operators.size()));
        for (const auto &call : runner.calls)
            EXPECT_EQ(call.second, 0) << call.first;
        const PostProcessingImage &slot = PostProcessingImageSlot(true);
        // The size has to be right before the hash, which reads as many bytes from the slot as the
        // source holds.
        ASSERT_EQ(slot.width, width);
        ASSERT_EQ(slot.height, height);
        const QByteArray look = QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char *>(slot.pixels), qsizetype(source.size() * 2)),
            QCryptographicHash::Sha1);
        // Equal digests would mean that the pixels came out exactly as they went in.
        EXPECT_NE(look, input) << "a preset that changes nothing";
        QHash<QByteArray, QString> &looks = looksByCategory[entry.category];
        EXPECT_FALSE(looks.contains(look)) << "looks the same as " << looks.value(look).toStdString();
        // Inserted after the lookup, so a preset is compared with the earlier ones of its category
        // and not with itself.
        looks.insert(look, entry.file);
    }
    FreePostProcessingImages();
}

} // namespace ShippedPresets_test
