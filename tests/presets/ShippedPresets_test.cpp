// The presets shipped beside the program: one per category, every operator
// one the operator definitions know, with the parameter rows of its
// definition, and each preset develops a picture through the pipeline with
// every kernel succeeding and the picture changed.
#include "engine/pipeline/MP_KernelDispatch.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "postprocessing/dock/OperatorXmlReader.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QSet>

#include <string>
#include <vector>

namespace ShippedPresets_test
{
namespace
{
// The processor-side drivers by name, keeping each call's code.
class CDispatchRunner : public IKernelRunner
{
public:
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                  float progressOffset, float progressScale, bool, bool) override
    {
        const int code = MP_calcPixelDispatch(kernelName, width, height, source, destination, sourceBytesPerPixel,
                                              destinationBytesPerPixel, params, progressStep, progressOffset,
                                              progressScale);
        calls.push_back({kernelName, code});
        return code;
    }
    std::vector<std::pair<std::string, int>> calls;
};

QHash<QString, SOperatorXmlDefinition> Definitions()
{
    QHash<QString, SOperatorXmlDefinition> definitions;
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return definitions;
    QDomDocument document;
    if (!document.setContent(&file))
        return definitions;
    for (const SOperatorXmlDefinition &definition : ReadOperatorXml(document).definitions)
        definitions.insert(definition.record.strKernel, definition);
    return definitions;
}

QStringList ShippedPresets()
{
    QDir folder(QStringLiteral(VORNEL_SHIPPED_SETTINGS));
    QStringList paths;
    for (const QString &name : folder.entryList({QStringLiteral("vornelpp_v3_*.ini")}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

// A 96 x 64 picture: hue across, brightness down.
std::vector<uint16_t> Picture(int width, int height)
{
    std::vector<uint16_t> pixels(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            uint16_t *p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 3];
            p[0] = uint16_t(65535 * x / (width - 1));
            p[1] = uint16_t(65535 * y / (height - 1));
            p[2] = uint16_t(65535 - 40000 * x / (width - 1));
        }
    return pixels;
}
} // namespace

TEST(ShippedPresets, OnePerCategoryWithKnownOperators)
{
    const QHash<QString, SOperatorXmlDefinition> definitions = Definitions();
    ASSERT_FALSE(definitions.isEmpty());
    CPostProcessing::SetKnownKernelCheck([&](const QString &kernel) { return definitions.contains(kernel); });
    QSet<QString> categories;
    for (const QString &path : ShippedPresets())
    {
        SCOPED_TRACE(path.toStdString());
        CPostProcessing preset;
        preset.SetFilePath(path);
        EXPECT_TRUE(preset.LoadPreset()) << "every operator is known";
        EXPECT_FALSE(preset.m_strDisplayName.isEmpty());
        EXPECT_FALSE(preset.m_vecOperators.isEmpty());
        EXPECT_FALSE(categories.contains(preset.m_strCategory));
        categories.insert(preset.m_strCategory);
        for (const SPPOperator &op : preset.m_vecOperators)
        {
            const SOperatorXmlDefinition definition = definitions.value(op.strKernel);
            EXPECT_EQ(op.vecParameters.size(), definition.parameters.size()) << op.strKernel.toStdString();
            EXPECT_EQ(op.eType, definition.record.eType) << op.strKernel.toStdString();
        }
    }
    CPostProcessing::SetKnownKernelCheck(nullptr);
    EXPECT_EQ(categories, (QSet<QString>{"natural", "surreal", "landscape", "architecture", "portrait", "artistic",
                                         "painting", "fotostyle", "lightfx", "kirlian", "colorscheme", "border"}));
}

TEST(ShippedPresets, EachDevelopsAPicture)
{
    testsupport::EnsureEngineStarted();
    const int width = 96;
    const int height = 64;
    const std::vector<uint16_t> source = Picture(width, height);
    for (const QString &path : ShippedPresets())
    {
        SCOPED_TRACE(path.toStdString());
        CPostProcessing preset;
        preset.SetFilePath(path);
        ASSERT_TRUE(preset.LoadPreset());
        ASSERT_TRUE(SetPostProcessingImage(source.data(), QSize(width, height), QSize(width, height), true));
        SPostProcessingSettings settings;
        settings.engine = SPostProcessingEngineValues::FromEngine();
        SPostProcessingResult result;
        CDispatchRunner runner;
        preset.Process(settings, runner, width, height, true, result);
        EXPECT_FALSE(runner.calls.empty());
        for (const auto &call : runner.calls)
            EXPECT_EQ(call.second, 0) << call.first;
        const PostProcessingImage &slot = PostProcessingImageSlot(true);
        ASSERT_EQ(slot.width, width);
        ASSERT_EQ(slot.height, height);
        EXPECT_FALSE(std::equal(source.begin(), source.end(), slot.pixels)) << "the preset changes the picture";
    }
    FreePostProcessingImages();
}

} // namespace ShippedPresets_test
