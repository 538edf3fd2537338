// Every operator that reads a texture, on the shipped textures and the test
// scene: with its type slider at both ends (the first and the last texture
// of its range; micro-structure: the first and the last category), at the
// operator's default settings and full opacity, it succeeds and gives a
// picture that is neither black nor the source. The table is the operator
// definitions' texture sliders plus the operators that read fixed slots;
// kernels without a driver are listed below, and the list only
// shrinks: a kernel that gains its driver must leave it.
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelDispatch.h"
#include "engine/pipeline/MP_KernelParams.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "generators/scenes/SceneRadiance.h"
#include "generators/systemtextures/SystemTextureList.h"
#include "tests/support/EngineFixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 96;
constexpr int kHeight = 64;

// Texture kernels without a driver yet: none today. A texture operator
// added to the definitions before its kernel goes here until it lands.
const std::vector<std::string> kNotYetBuilt = {};

struct STextureOperator
{
    std::string kernel;
    int typRow = -1; // the type slider's row; -1: the kernel reads fixed slots
    int first = 0;   // its slot range
    int last = 0;
    MP_Params defaults{};
};

// Operators that read fixed slots rather than a type slider's range.
const struct
{
    const char *kernel;
    int first, last;
} kFixedSlots[] = {
    {"MP_calcPixelGlasStruct", 2, 2}, {"MP_calcPixelCubify", 3, 3},       {"MP_calcPixelMoon", 1, 1},
    {"MP_calcPixelSnow", 32, 32},     {"MP_calcPixelAirBubbles", 40, 45}, {"MP_calcPixelSoapBubbles", 40, 45},
};

// The pipeline's record for the definition's defaults: one row per element
// in order, a slider's default in slot 0, the combo's layer at full opacity,
// a position's x and y, a colour's red, green and blue in slots 2 .. 4, an
// identity curve; everything else 0.
void ReadElement(QXmlStreamReader &xml, int row, STextureOperator &op)
{
    const QXmlStreamAttributes a = xml.attributes();
    float *p = op.defaults.p[row];
    const auto name = xml.name();
    if (name == QLatin1String("slider"))
    {
        p[0] = a.value("default").toFloat();
        if (a.value("hastexture") == QLatin1String("1"))
        {
            op.typRow = row;
            op.first = (int)a.value("min").toDouble();
            op.last = (int)a.value("max").toDouble();
        }
    }
    else if (name == QLatin1String("combo"))
        p[1] = 100.0f;
    else if (name == QLatin1String("position"))
    {
        p[0] = a.value("x").toFloat();
        p[1] = a.value("y").toFloat();
    }
    else if (name == QLatin1String("color"))
    {
        p[2] = a.value("r").toFloat();
        p[3] = a.value("g").toFloat();
        p[4] = a.value("b").toFloat();
    }
    else if (name == QLatin1String("spline"))
        for (int i = 0; i < 6; ++i)
            p[2 * i] = p[2 * i + 1] = 0.2f * (float)i;
}

std::vector<STextureOperator> ReadTextureOperators()
{
    std::vector<STextureOperator> operators;
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return operators;
    QXmlStreamReader xml(&file);
    STextureOperator op;
    int row = 0;
    while (!xml.atEnd())
    {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("operator"))
        {
            op = STextureOperator();
            op.kernel = xml.attributes().value("kernel").toString().toStdString();
            row = 0;
        }
        else if (token == QXmlStreamReader::StartElement && row < 11)
            ReadElement(xml, row++, op);
        else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("operator"))
        {
            bool fixed = false;
            for (const auto &f : kFixedSlots)
                if (op.kernel == f.kernel)
                {
                    op.first = f.first;
                    op.last = f.last;
                    fixed = true;
                }
            if (op.typRow >= 0 || fixed)
                operators.push_back(op);
        }
    }
    // Micro-structure is no operator of the list: the pipeline adds it with
    // its category in row 0, strength in row 1, the seven bands' weights in
    // rows 2 .. 8 and the layer in row 9.
    STextureOperator micro;
    micro.kernel = "MP_calcPixelAddMicroStructure";
    micro.typRow = 0;
    micro.first = 1000;
    micro.last = 1055;
    micro.defaults.p[1][0] = 0.5f;
    for (int band = 2; band <= 8; ++band)
        micro.defaults.p[band][0] = 0.5f;
    micro.defaults.p[9][1] = 100.0f;
    operators.push_back(micro);
    return operators;
}

// The row of the list that fills `slot` last (the an papers over the base
// ones, as with the add-on that brings them).
const SSystemTextureRow *RowOfSlot(int slot)
{
    const SSystemTextureRow *found = nullptr;
    for (const SSystemTextureRow &row : SystemTextureList())
        if (row.slot == slot)
            found = &row;
    return found;
}

// Puts the shipped file of `slot` into the slot as the loader does: RGB16,
// or 8-bit RGB for the rows that keep 8 bits.
bool InstallShippedTexture(int slot)
{
    const SSystemTextureRow *row = RowOfSlot(slot);
    if (!row)
        return false;
    const std::string path = std::string(VORNEL_TEXTURE_DIR) + "/" + SystemTextureBaseName(*row) + ".tif";
    FIBITMAP *dib = FreeImage_Load(FIF_TIFF, path.c_str());
    if (!dib)
        return false;
    const int bytes = row->rgb8 ? 3 : 6;
    bool ok = (int)FreeImage_GetWidth(dib) == row->width && (int)FreeImage_GetHeight(dib) == row->height &&
              MP_UI_AllocTexture(slot, row->width, row->height, bytes, row->kind) == MP_SUCCESS;
    const bool wide = FreeImage_GetImageType(dib) == FIT_RGB16;
    for (int y = 0; ok && y < row->height; ++y)
    {
        const BYTE *line = FreeImage_GetScanLine(dib, row->height - 1 - y);
        uint8_t *out = MP_GetTextureData(slot) + (size_t)y * row->width * bytes;
        for (int x = 0; x < row->width; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const int fi = c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE;
                const uint16_t v = wide ? (&reinterpret_cast<const FIRGB16 *>(line)[x].red)[c] : line[3 * x + fi] * 257;
                if (bytes == 3)
                    out[3 * x + c] = (uint8_t)(v >> 8);
                else
                    reinterpret_cast<uint16_t *>(out)[3 * x + c] = v;
            }
    }
    FreeImage_Unload(dib);
    return ok;
}

class TextureKernels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        FreeImage_Initialise();
    }
    void TearDown() override
    {
        for (int slot : m_Installed)
            MP_UI_FreeTexture(slot);
    }
    void Install(int first, int last)
    {
        for (int slot = first; slot <= last; ++slot)
            if (MP_GetTextureData(slot) == nullptr)
            {
                ASSERT_TRUE(InstallShippedTexture(slot)) << "slot " << slot;
                m_Installed.push_back(slot);
            }
    }
    void Release()
    {
        for (int slot : m_Installed)
            MP_UI_FreeTexture(slot);
        m_Installed.clear();
    }
    std::vector<int> m_Installed;
};

bool IsNotYetBuilt(const std::string &kernel)
{
    return std::find(kNotYetBuilt.begin(), kNotYetBuilt.end(), kernel) != kNotYetBuilt.end();
}
} // namespace

TEST_F(TextureKernels, EveryTextureOperatorDrawsWithItsFirstAndLastTexture)
{
    const std::vector<STextureOperator> operators = ReadTextureOperators();
    ASSERT_GT(operators.size(), 30u);
    const std::vector<uint16_t> scene = MakeTestScene(kWidth, kHeight);
    std::set<std::string> tabled;
    for (const STextureOperator &op : operators)
    {
        tabled.insert(op.kernel);
        const SKernelRecord *kernel = MP_FindKernel(op.kernel.c_str());
        ASSERT_NE(kernel, nullptr) << op.kernel;
        if (kernel->m_pfnDriver == nullptr)
        {
            EXPECT_TRUE(IsNotYetBuilt(op.kernel)) << op.kernel << " has no driver and is not listed as such";
            continue;
        }
        EXPECT_FALSE(IsNotYetBuilt(op.kernel)) << op.kernel << " is built now: take it off the list";
        for (const float typ : {0.0f, 1.0f})
        {
            SCOPED_TRACE(op.kernel + (typ == 0.0f ? " first" : " last"));
            // The slots the setting reads: the type's texture (micro-structure:
            // its category's seven), or the fixed ones.
            if (op.kernel == "MP_calcPixelAddMicroStructure")
                Install(typ == 0.0f ? 1000 : 1049, typ == 0.0f ? 1006 : 1055);
            else if (op.typRow < 0)
                Install(op.first, op.last);
            else
                Install(typ == 0.0f ? op.first : op.last, typ == 0.0f ? op.first : op.last);
            auto params = std::make_unique<MP_Params>(op.defaults);
            params->loopstep = 1;
            params->lumr = 0.299f;
            params->lumg = 0.587f;
            params->lumb = 0.114f;
            params->previewscalingfactor = 1.0f;
            params->kernel_exponent = 4.0f;
            if (op.typRow >= 0)
                params->p[op.typRow][0] = typ;
            MP_CompleteKernelParams(*kernel, kWidth, kHeight, *params);
            std::vector<uint16_t> out(scene.size(), 0);
            const int code = MP_calcPixelDispatch(op.kernel.c_str(), kWidth, kHeight,
                                                  const_cast<uint16_t *>(scene.data()), out.data(), 6, 6,
                                                  params.get(), -1, 0.0f, 1.0f);
            EXPECT_EQ(code, MP_SUCCESS);
            EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](uint16_t v) { return v > 256; })) << "black";
            EXPECT_NE(out, scene) << "the texture left no trace";
            Release();
            if (op.typRow < 0)
                break; // fixed slots: nothing to choose
        }
    }
    for (const std::string &name : kNotYetBuilt)
        EXPECT_TRUE(tabled.count(name)) << name << " reads no texture of the table";
}
