/*
 * Checks the tables behind the RAW controls: the block that stores the values, the scaling of
 * whole-number ranges to 0..1, and the catalogue that ties each item to its value. The first two
 * tests work on bare structures, while the rest read the catalogue and the default data of a live
 * module. The last one closes the chain, since the module's defaults must equal the catalogue's
 * integer defaults after scaling.
 */
#include "raw/RawModuleCatalogue.h"
#include "tests/raw/RawModuleFixture.h"

#include <cstring>
#include <set>

namespace RawModuleCatalogue_test
{
namespace
{
// Reads a slot straight from memory, so the layout itself is tested and not just the accessors.
// Three 4-byte fields come first: slot 0 starts at byte 12, slot 96 at byte 396. The cast to the
// base makes the offset count from the value block, and memcpy avoids reading through a pointer of
// the wrong type.
float Slot(const SRawModuleData &data, int slot)
{
    float number = 0;
    std::memcpy(&number, reinterpret_cast<const char *>(static_cast<const SRawModuleValueBlock *>(&data)) +
                             (slot + 3) * 4,
                sizeof number);
    return number;
}
} // namespace

TEST(RawModuleData, ValuesGoToTheirEngineSlotsClamped)
{
    SRawModuleData data;
    data.Reset();
    data.SetFloat(SRawModuleData::eFX_GAUSS_BLUR, 0.25f);
    EXPECT_EQ(data.fGaussSmooth, 0.25f);
    EXPECT_EQ(Slot(data, 96), 0.25f);
    // Values are held to 0..1 on writing: 1.7 is stored as 1.0, and -0.2 below as 0.
    data.SetFloat(SRawModuleData::eCOLORFILTER_RED, 1.7f);
    EXPECT_EQ(data.fColorFilter[0], 1.0f);
    data.SetFloat(SRawModuleData::eDISTORTION_SCROLLV, -0.2f);
    EXPECT_EQ(Slot(data, 87), 0.0f);
    EXPECT_EQ(data.iDistortionAutofit, 0) << "no float value writes the auto-fit slot";
    data.SetBool(SRawModuleData::ePANORAMA_MODE, true);
    EXPECT_EQ(data.iPanoramaMode, 1);
    // The float values are numbered 0 to 100, so 101 is the first invalid one. Writing it does
    // nothing and reading it gives 0.
    data.SetFloat(101, 0.5f); // no such value: ignored
    EXPECT_EQ(data.GetFloat(101), 0.0f);
    EXPECT_FLOAT_EQ(data.fMaskSoftness, 0.05f);
}

TEST(RawModuleDescriptors, NormaliseTakesIntegerDifferencesAndClamps)
{
    struct Case
    {
        int iMin, iMax, iPosition;
        float fExpected;
    } const cases[] = {
        {1000, 14500, 5700, 0.3481481f}, // temperature default
        {500, 1500, 1000, 0.5f},         // zoom default
        {50, 100, 100, 1.0f},            // white point default
        {0, 100, -5, 0.0f},              // below the range
        {0, 100, 105, 1.0f},             // above it
        {7, 7, 7, 0.0f},                 // empty range
        {9, 3, 5, 0.0f},                 // inverted range
    };
    // The temperature row works out as (5700 - 1000) / (14500 - 1000) = 4700 / 13500 = 0.348. An
    // empty or inverted range returns 0 before any division.
    for (const Case &c : cases) {
        SRawModuleValueFloatDesc desc;
        desc.iMin = c.iMin;
        desc.iMax = c.iMax;
        EXPECT_FLOAT_EQ(desc.Normalise(c.iPosition), c.fExpected) << c.iMin << ".." << c.iMax << " at " << c.iPosition;
    }
}

TEST_F(RawModuleTest, CatalogueCoversEveryItemAndValueOnce)
{
    const CRawModuleValueContainer &values = m_Module->Values();
    ASSERT_EQ(values.Sliders().Count(), 98);
    ASSERT_EQ(values.SpinBoxes().Count(), 3);
    ASSERT_EQ(values.CheckBoxes().Count(), 2);
    // The three custom items have no row in these lists, so they are entered beforehand: 3 + 98 +
    // 3 + 2 = 106.
    std::set<int> items{4, 68, 72};
    std::set<int> floats;
    for (int i = 0; i < values.Sliders().Count(); ++i) {
        // insert reports false for a number already present, so a duplicate fails at its own row
        // and not only in the totals.
        EXPECT_TRUE(items.insert(values.Sliders().At(i).iItem).second);
        EXPECT_TRUE(floats.insert(values.Sliders().At(i).eValue).second);
    }
    for (int i = 0; i < values.SpinBoxes().Count(); ++i) {
        EXPECT_TRUE(items.insert(values.SpinBoxes().At(i).iItem).second);
        EXPECT_TRUE(floats.insert(values.SpinBoxes().At(i).eValue).second);
    }
    for (int i = 0; i < values.CheckBoxes().Count(); ++i)
        EXPECT_TRUE(items.insert(values.CheckBoxes().At(i).iItem).second);
    EXPECT_EQ(items.size(), 106u);
    EXPECT_EQ(*items.rbegin(), 105);
    EXPECT_EQ(floats.size(), 101u);
    // Position and item number drift apart along the list: position 75 holds item 81.
    const SRawModuleSliderDesc &scroll = values.Sliders().At(75); // row 76
    EXPECT_EQ(scroll.iItem, 81);
    EXPECT_EQ(scroll.strRight, QStringLiteral("rechts "));
    EXPECT_EQ(scroll.strUnit, QString::fromUtf8("‰"));
    EXPECT_EQ(scroll.strToolTip, QStringLiteral("tooltip Raw Adjust Window Verzeichnung Verschiebung L-R"));
    EXPECT_EQ(values.SpinBoxes().At(1).strStyleSheet,
              QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: #1f6f1f; }"));
    EXPECT_EQ(values.CheckBoxes().At(1).strTitle, QStringLiteral("360-Grad Panorama-Modus"));
    // An index outside the list yields an entry with item -1, which callers can test for.
    EXPECT_EQ(values.Sliders().At(-1).iItem, -1);
    EXPECT_EQ(values.Sliders().At(98).iItem, -1);
}

TEST_F(RawModuleTest, DefaultsAreTheDescriptorsNormalisedDefaults)
{
    const SRawModuleData &d = m_Module->m_DefaultData;
    EXPECT_FLOAT_EQ(d.GetFloat(SRawModuleData::eWHITEBALANCE_TEMPERATURE), 0.3481481f);
    EXPECT_FLOAT_EQ(d.GetFloat(SRawModuleData::eDENOISE_QUALITY), 0.2222222f);
    EXPECT_FLOAT_EQ(d.GetFloat(SRawModuleData::eDETAIL_CLARITY), 0.25f);
    EXPECT_FLOAT_EQ(d.GetFloat(SRawModuleData::eCOLOR_INTENSITY), 0.5f);
    EXPECT_FLOAT_EQ(d.GetFloat(SRawModuleData::eEXPOSE_WHITEPOINT), 1.0f);
    EXPECT_FLOAT_EQ(d.GetFloat(SRawModuleData::eWHITEBALANCE_GREEN), 1.0f);
    EXPECT_TRUE(d.GetBool(SRawModuleData::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(d.GetBool(SRawModuleData::ePANORAMA_MODE));
    EXPECT_EQ(g_pRawModule, m_Module.get());
}

} // namespace RawModuleCatalogue_test
