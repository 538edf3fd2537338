// Integrity of the kernel list: it is typed by hand from several long name
// lists, so these tests pin its size, uniqueness and the counts of each
// property against the numbers the kernel families were specified with.
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace KernelRegistry_test
{
namespace
{

// Lets the tests write the short names: "Warp" becomes "MP_calcPixelWarp", the full form the table
// stores.
std::string Full(const char *shortName)
{
    return std::string("MP_calcPixel") + shortName;
}

// Names of all listed kernels that satisfy `pick`.
template <class Pick> std::set<std::string> NamesWhere(Pick pick)
{
    // A set sorts the names, so a comparison ignores table order, and a name listed twice counts
    // once.
    std::set<std::string> names;
    for (int i = 0; i < MP_KERNEL_COUNT; ++i) {
        const SKernelRecord &record = MP_KernelRecord(i);
        if (pick(record))
            names.insert(record.m_pszName);
    }
    return names;
}

// Builds the expected side of a NamesWhere comparison. A mistyped short name stays in the set and
// shows up as a difference.
std::set<std::string> FullNames(std::initializer_list<const char *> shortNames)
{
    std::set<std::string> names;
    for (const char *name : shortNames)
        names.insert(Full(name));
    return names;
}

} // namespace

TEST(KernelRegistry, HoldsThe328UniqueNamesAndNoNameBeginsAnother)
{
    std::set<std::string> names;
    for (int i = 0; i < MP_KERNEL_COUNT; ++i) {
        const std::string name = MP_KernelRecord(i).m_pszName;
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // for a name with the prefix and npos for any other.
        EXPECT_EQ(name.rfind("MP_calcPixel", 0), 0u) << name;
        EXPECT_GT(name.size(), std::strlen("MP_calcPixel")) << name;
        names.insert(name);
    }
    // The set drops repeats: 328 records with one name used twice would leave 327 here.
    EXPECT_EQ(names.size(), 328u);

    // A proper prefix would make one kernel's property queries also meet another.
    for (const std::string &a : names) {
        // The outer and inner loops both run over the whole set, so each pair is tried in both
        // directions; the shorter name may be either one. A name trivially begins itself, hence
        // the inequality test.
        for (const std::string &b : names) {
            if (a != b) {
                EXPECT_NE(b.rfind(a, 0), 0u) << a << " begins " << b;
            }
        }
    }
}

// Records are indexed from 0, so position 191 is index 190. Spot checks spread over the table
// locate a shifted row: one inserted at index 100 leaves the checks at 0, 6 and 18 intact but
// breaks those at 190 and 327.
TEST(KernelRegistry, TableOrderAndFamilyShares)
{
    // Positions 1, 7, 19, 191 and 328 of the dispatch table.
    EXPECT_STREQ(MP_KernelRecord(0).m_pszName, "MP_calcPixelCombinedPrePass");
    EXPECT_STREQ(MP_KernelRecord(6).m_pszName, "MP_calcPixelTMmeandiff");
    EXPECT_STREQ(MP_KernelRecord(18).m_pszName, "MP_calcPixelMaskRemove");
    EXPECT_STREQ(MP_KernelRecord(190).m_pszName, "MP_calcPixelMandelbrot");
    EXPECT_STREQ(MP_KernelRecord(327).m_pszName, "MP_calcPixelHDRlinBlurHorVer");

    // Counts records, not names. The expected shares add up to 328, so together with the 328
    // distinct names this rules out a duplicate hidden by an extra row. Comparing whole maps also
    // fails on a family number that is not expected.
    std::map<int, int> perFamily;
    for (int i = 0; i < MP_KERNEL_COUNT; ++i)
        ++perFamily[MP_KernelRecord(i).m_iSubsystem];
    const std::map<int, int> expected = {{3, 19},  {4, 28},  {15, 57}, {16, 36}, {17, 45},
                                         {18, 31}, {19, 49}, {20, 41}, {21, 22}};
    EXPECT_EQ(perFamily, expected);
}

TEST(KernelRegistry, PropertyCountsMatchTheKernelFamilies)
{
    // One row per property. The label goes into the failure message, because all rows share a
    // single expectation in the loop below.
    struct Count
    {
        const char *property;
        size_t actual;
        size_t expected;
    };
    auto count = [](auto pick) { return NamesWhere(pick).size(); };
    const Count counts[] = {
        {"whole image", count([](const SKernelRecord &r) { return r.m_iKinds & MP_KIND_WHOLE_IMAGE; }), 59},
        {"mask", count([](const SKernelRecord &r) { return r.m_iKinds & MP_KIND_MASK; }), 22},
        {"mask removal", count([](const SKernelRecord &r) { return r.m_iKinds & MP_KIND_MASK_REMOVE; }), 1},
        {"tone mapping", count([](const SKernelRecord &r) { return r.m_iKinds & MP_KIND_TONE_MAPPING; }), 14},
        {"unprocessed image", count([](const SKernelRecord &r) { return r.m_iKinds & MP_KIND_UNPROCESSED; }), 2},
        {"radius 0",
         count([](const SKernelRecord &r) {
             // Both conditions are needed: the constant describes the radius only under the
             // Constant rule, so a zero there under another rule must not count.
             return r.m_radius.m_eRule == MP_RadiusRule::Constant && r.m_radius.m_fConstant == 0.0f;
         }),
         177},
        {"no geometry slot", count([](const SKernelRecord &r) { return r.m_iGeometrySlot < 0; }), 36},
        {"spline slot", count([](const SKernelRecord &r) { return r.m_iSplineSlot >= 0; }), 92},
        {"neutral test", count([](const SKernelRecord &r) { return r.m_eNeutral != MP_NeutralTest::None; }), 34},
        {"device capable", count([](const SKernelRecord &r) { return r.m_eDevice == MP_DeviceUse::Device; }), 10},
        {"decided by flag", count([](const SKernelRecord &r) { return r.m_eDevice == MP_DeviceUse::ForceFlag; }), 10},
        {"loop factor 0.9", count([](const SKernelRecord &r) { return r.m_fLoopstepFactor == 0.9f; }), 10},
        {"filter class 1", count([](const SKernelRecord &r) { return r.m_iFilterClass == 1; }), 65},
        {"filter class 2", count([](const SKernelRecord &r) { return r.m_iFilterClass == 2; }), 83},
    };
    for (const Count &c : counts)
        EXPECT_EQ(c.actual, c.expected) << c.property;
}

// A count stays right when a property moves from one kernel to another by mistake; comparing the
// exact names catches that swap.
TEST(KernelRegistry, ShortPropertyListsHoldExactlyTheirKernels)
{
    EXPECT_EQ(NamesWhere([](const SKernelRecord &r) { return r.m_iKinds & MP_KIND_TONE_MAPPING; }),
              FullNames({"TMmeandiff", "TMmeanlog", "TMmeanlin", "TMmeanexp", "TMfattal", "TMgradlum",
                         "TMconstgradlum", "TMsigmoid", "TMlummeangrad", "TMintense", "TMitercontrast",
                         "TMiterbrillance", "Retinex", "LumRetinex"}));
    EXPECT_EQ(NamesWhere([](const SKernelRecord &r) { return r.m_eDevice == MP_DeviceUse::Device; }),
              FullNames({"ChromaticAberration", "ComicPaint", "PencilPaint", "ChannelSmooth", "ImageSmooth",
                         "ColorClouds", "DeNoiseBanding", "SkySmooth", "Plastics", "Warp"}));
    EXPECT_EQ(NamesWhere([](const SKernelRecord &r) { return r.m_iKinds & MP_KIND_UNPROCESSED; }),
              FullNames({"OriginalBlend", "DeNoiseRecover"}));
    // Mask kernels are not simply the names that begin with "Mask".
    const std::set<std::string> masks = NamesWhere([](const SKernelRecord &r) { return r.m_iKinds & MP_KIND_MASK; });
    // Two names that begin with "Mask" carry the kind and two do not, so deriving the kind from
    // the name would fail here.
    EXPECT_EQ(masks.count(Full("MaskRemove")), 1u);
    EXPECT_EQ(masks.count(Full("MaskArtifacts")), 1u);
    EXPECT_EQ(masks.count(Full("MaskLocalContrast")), 0u);
    EXPECT_EQ(masks.count(Full("MaskDeNoiseLumHD")), 0u);
}

// The flag number is the index into this list, so swapping two entries fails even though the same
// names remain. Flag 0 must give "MP_calcPixelReExposePicture".
TEST(KernelRegistry, ForceCpuFlagsFollowTheSettingsFileOrder)
{
    const char *expected[MP_KERNEL_FORCECPU_COUNT] = {
        "ReExposePicture", "SyntheticExposePicture", "ColorIntensity", "DeNoiseMedian", "Sharpen",
        "ColorSpaceConversion", "DeNoiseLumHD", "HDLumSharpen", "HDRlumentropy", "HDRlumrgb",
        "HDRlinear", "HDRloglinear", "HDRquadriclinear", "HDRsatlig"};
    for (int flag = 0; flag < MP_KERNEL_FORCECPU_COUNT; ++flag) {
        // Stops the test on a null name, which must not reach the string comparison on the next
        // line.
        ASSERT_NE(MP_KernelForceCPUName(flag), nullptr) << flag;
        EXPECT_EQ(MP_KernelForceCPUName(flag), Full(expected[flag])) << flag;
    }
    // The first index on either side of the valid range answers null.
    EXPECT_EQ(MP_KernelForceCPUName(-1), nullptr);
    EXPECT_EQ(MP_KernelForceCPUName(MP_KERNEL_FORCECPU_COUNT), nullptr);
}

TEST(KernelRegistry, FindsOnlyExactNames)
{
    ASSERT_NE(MP_FindKernel("MP_calcPixelNegative"), nullptr);
    EXPECT_STREQ(MP_FindKernel("MP_calcPixelNegative")->m_pszName, "MP_calcPixelNegative");
    // One letter too few and one too many: a lookup that compared only the beginning of the names
    // would accept one of them.
    EXPECT_EQ(MP_FindKernel("MP_calcPixelNegativ"), nullptr);
    EXPECT_EQ(MP_FindKernel("MP_calcPixelNegativeX"), nullptr);
    EXPECT_EQ(MP_FindKernel(""), nullptr);
    EXPECT_EQ(MP_FindKernel(nullptr), nullptr);
}

TEST(KernelRegistry, BuiltCountMatchesTheDriverColumn)
{
    int withDriver = 0;
    for (int i = 0; i < MP_KERNEL_COUNT; ++i)
        withDriver += MP_KernelRecord(i).m_pfnDriver != nullptr ? 1 : 0;
    // Equality alone would also hold with no drivers at all, 0 against 0; the check on the mask
    // removal kernel requires at least one.
    EXPECT_EQ(MP_BuiltKernelCount(), withDriver);
    EXPECT_NE(MP_FindKernel("MP_calcPixelMaskRemove")->m_pfnDriver, nullptr);
}

} // namespace KernelRegistry_test
