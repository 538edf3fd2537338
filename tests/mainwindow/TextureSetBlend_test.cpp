// Blending the missing texture sets: the weights on the 8 x 8 grid, the
// pixel pass against a double-precision reference, and the set files.
#include "mainwindow/TextureSetBlend.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace TextureSetBlend_test
{
namespace
{
std::vector<bool> Present(std::initializer_list<int> cells)
{
    std::vector<bool> present(kTextureCells, false);
    for (int k : cells)
        present[size_t(k)] = true;
    return present;
}

STextureBlend Blend(std::initializer_list<int> cells, int k)
{
    const std::vector<bool> present = Present(cells);
    bool flags[kTextureCells];
    for (int i = 0; i < kTextureCells; ++i)
        flags[i] = present[size_t(i)];
    return TextureBlendWeights(flags, k);
}

TEST(TextureSetBlend, WeightsFallWithTheGridDistance)
{
    // Only 0 and 63 present: the corners alone are anchors, e = 1, and cell
    // 9 (row 1, column 1) lies sqrt(2) / 7 from cell 0, so p = 1 and the
    // weights are 1 - n, with cell 63 beyond the limit of n.
    const STextureBlend b = Blend({0, 63}, 9);
    EXPECT_DOUBLE_EQ(b.e, 1.0);
    EXPECT_NEAR(b.l, std::sqrt(2.0) / 7.0, 1e-12);
    EXPECT_DOUBLE_EQ(b.p, 1.0);
    EXPECT_NEAR(b.weight[0], 0.798, 0.0005);
    EXPECT_NEAR(b.weight[7], 0.131, 0.0005);
    EXPECT_NEAR(b.weight[56], 0.131, 0.0005);
    EXPECT_EQ(b.weight[63], 0.0f);
    for (int j = 0; j < kTextureCells; ++j)
        EXPECT_EQ(b.anchor[j], j == 0 || j == 7 || j == 56 || j == 63) << j;

    // A missing corner is its own anchor at distance 0: weight 1.
    const STextureBlend corner = Blend({0, 63}, 7);
    EXPECT_EQ(corner.weight[7], 1.0f);
    EXPECT_DOUBLE_EQ(corner.l, 1.0) << "its own place does not count for l";

    // Neighbouring anchors and a cell next to one: the steepest fall, p = 7.
    const STextureBlend steep = Blend({0, 1}, 2);
    EXPECT_NEAR(steep.e, 1.0 / 7.0, 1e-12);
    EXPECT_NEAR(steep.p, 7.0, 1e-12);
    EXPECT_NEAR(steep.weight[1], std::pow(6.0 / 7.0, 7.0), 1e-6);
}

constexpr int kSide = kTextureCellSide;

// A texture that differs per anchor: a pattern of position and seed.
std::vector<uint8_t> Texture8(int seed)
{
    std::vector<uint8_t> t(static_cast<size_t>(kTextureCellValues));
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int c = 0; c < 3; ++c)
                t[(size_t(y) * kSide + x) * 3 + c] = uint8_t((x * (seed + 1) + y * 3 + c * 85 + seed * 40) & 255);
    return t;
}

// Written from the description, in double precision.
uint16_t Reference(const std::vector<const std::vector<uint8_t> *> &data, const bool present[kTextureCells], int k,
                   size_t i)
{
    auto n = [](int a, int b) {
        return std::min(1.0, std::hypot(double(a / 8 - b / 8), double(a % 8 - b % 8)) / 7.0);
    };
    bool anchor[kTextureCells];
    for (int j = 0; j < kTextureCells; ++j)
        anchor[j] = present[j] || j == 0 || j == 7 || j == 56 || j == 63;
    double e = 7.0, l = 7.0;
    for (int a = 0; a < kTextureCells; ++a)
        for (int b = 0; b < kTextureCells; ++b)
            if (a != b && anchor[a] && anchor[b])
                e = std::min(e, n(a, b));
    for (int j = 0; j < kTextureCells; ++j)
        if (anchor[j] && j != k)
            l = std::min(l, n(k, j));
    const double p = 1.0 + 7.0 * (1.0 - ((1.0 - e) * l + e * e));
    double sum = 0.0, weights = 0.0;
    for (int j = 0; j < kTextureCells; ++j)
        if (anchor[j] && data[size_t(j)])
        {
            const double w = std::pow(1.0 - n(k, j), p);
            sum += (*data[size_t(j)])[i] * w / 255.0;
            weights += w;
        }
    return weights == 0.0 ? 0 : uint16_t(sum / weights * 65535.0);
}

class TextureCells : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        m_Data.assign(kTextureCells, nullptr);
    }
    void Give(int cell, const std::vector<uint8_t> &texture)
    {
        m_Sources[cell].data = texture.data();
        m_Sources[cell].bytesPerPixel = 3;
        m_Data[size_t(cell)] = &texture;
    }

    STextureSource m_Sources[kTextureCells];
    std::vector<const std::vector<uint8_t> *> m_Data;
    std::vector<uint16_t> m_Out = std::vector<uint16_t>(size_t(kTextureCellValues), 1);
};

TEST_F(TextureCells, AGeneratedCellAgreesWithTheDoublePrecisionBlend)
{
    // Two present cells beside the corners; the corner 56 has no texture
    // (a slot without data) and is left out.
    const std::vector<uint8_t> t0 = Texture8(0), t7 = Texture8(1), t63 = Texture8(2), t20 = Texture8(3),
                               t21 = Texture8(4);
    Give(0, t0);
    Give(7, t7);
    Give(63, t63);
    Give(20, t20);
    Give(21, t21);
    bool present[kTextureCells] = {};
    present[0] = present[63] = present[20] = present[21] = true;

    for (int k : {9, 22, 56})
    {
        SCOPED_TRACE(k);
        BlendTextureCell(TextureBlendWeights(present, k), m_Sources, m_Out.data());
        int worst = 0;
        for (size_t i = 0; i < m_Out.size(); i += 7)
            worst = std::max(worst, std::abs(int(m_Out[i]) - int(Reference(m_Data, present, k, i))));
        EXPECT_LE(worst, 1);
    }
    // The band pool writes what one thread writes.
    std::vector<uint16_t> single(m_Out.size());
    BlendTextureCellSingleThread(TextureBlendWeights(present, 56), m_Sources, single.data());
    EXPECT_EQ(single, m_Out);
}

TEST_F(TextureCells, SixteenBitSlotsCountByTheirHighBytesAndNoWeightMeansBlack)
{
    // A 16-bit slot whose low bytes are noise blends like its 8-bit twin.
    const std::vector<uint8_t> t = Texture8(5);
    std::vector<uint16_t> wide(t.size());
    for (size_t i = 0; i < t.size(); ++i)
        wide[i] = uint16_t(t[i] << 8 | (i * 37 & 255));
    bool present[kTextureCells] = {};
    present[0] = true;
    Give(0, t);
    BlendTextureCell(TextureBlendWeights(present, 9), m_Sources, m_Out.data());
    const std::vector<uint16_t> eightBit = m_Out;
    m_Sources[0].data = reinterpret_cast<const uint8_t *>(wide.data());
    m_Sources[0].bytesPerPixel = 6;
    BlendTextureCell(TextureBlendWeights(present, 9), m_Sources, m_Out.data());
    EXPECT_EQ(m_Out, eightBit);

    // The missing corner 7 sees only cell 0 (at n = 1, weight 0): its
    // weights sum to 0 and it is black rather than undefined.
    BlendTextureCell(TextureBlendWeights(present, 7), m_Sources, m_Out.data());
    EXPECT_EQ(std::count(m_Out.begin(), m_Out.end(), 0), kTextureCellValues);
}

TEST_F(TextureCells, MissingCellsBecomeLittleEndianFilesAndPresentOnesAreNotTouched)
{
    QTemporaryDir root;
    const QString folder = root.path() + "/textures/";
    ASSERT_TRUE(QDir().mkpath(folder));
    bool present[kTextureCells];
    for (int k = 0; k < kTextureCells; ++k)
        present[k] = k != 9 && k != 40;
    const std::vector<uint8_t> grey(size_t(kTextureCellValues), 128);
    for (int k = 0; k < kTextureCells; ++k)
        if (present[k])
            Give(k, grey);
    QFile old(folder + "sp_000.dat");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    std::vector<int> reported;
    static std::vector<int> *s_pReported = nullptr;
    s_pReported = &reported;
    const QStringList failed = CreateTextureSetFiles(folder, present, m_Sources, m_Out.data(), &BlendTextureCell,
                                                     [](int cell) { s_pReported->push_back(cell); });
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_EQ(reported.size(), 64u) << "every cell, present or not";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3) << "sp_000.dat, sp_009.dat, sp_040.dat";
    EXPECT_EQ(QFileInfo(folder + "sp_000.dat").size(), 3) << "a present cell's file stays as it was";
    QFile cell(folder + "sp_009.dat");
    ASSERT_TRUE(cell.open(QIODevice::ReadOnly));
    const QByteArray bytes = cell.readAll();
    ASSERT_EQ(bytes.size(), 6291456);
    // 128 / 255 of full scale is 32896; single-precision sums of 62 anchors
    // may truncate one below. Low byte first.
    for (int at : {0, 6291454})
    {
        const int value = uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8;
        EXPECT_GE(value, 32895) << at;
        EXPECT_LE(value, 32896) << at;
    }

    // A folder that cannot be made: every missing cell is named as failed.
    QFile blocker(root.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QStringList refused = CreateTextureSetFiles(root.path() + "/file/textures/", present, m_Sources,
                                                      m_Out.data());
    EXPECT_EQ(refused.size(), 2);
}
} // namespace

} // namespace TextureSetBlend_test
