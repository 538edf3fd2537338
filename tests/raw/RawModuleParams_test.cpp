// The RAW value record's comparison, value names, its "Param" group in
// settings files and the content registry's log.
#include "model/RawModuleContent.h"
#include "model/RawModuleData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace RawModuleParams_test
{
namespace
{
// The content registry is shared state outside the fixture, so it is reset on both sides of each
// test: before, against leftovers of earlier tests, and after, so that nothing registered here
// reaches a later one.
class RawModuleParamsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetRawModuleContentForTest();
        ASSERT_TRUE(m_Folder.isValid());
    }
    void TearDown() override { ResetRawModuleContentForTest(); }

    // Each call opens profile.prf through a new object. A QSettings writes its pending changes
    // when destroyed, so a writer must be gone (or synced) before FileText() looks at the file
    // itself.
    std::unique_ptr<QSettings> Settings()
    {
        return std::make_unique<QSettings>(m_Folder.filePath("profile.prf"), QSettings::IniFormat);
    }
    // Reads the raw bytes past QSettings, to check the stored text and not just what QSettings
    // makes of it. A file that cannot be opened gives an empty array, so a contains() check on it
    // fails.
    QByteArray FileText() const
    {
        QFile file(m_Folder.filePath("profile.prf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Values not registered are skipped on writing and take the fallback on reading, so a full
    // round trip needs this call first.
    static void ActivateAll()
    {
        for (int v = 0; v < SRawModuleData::eVALUE_FLOAT_COUNT; ++v)
            RegisterActiveFloatValue(v);
        for (int v = 0; v < SRawModuleData::eVALUE_BOOL_COUNT; ++v)
            RegisterActiveBoolValue(v);
    }
    static void WriteAll(const SRawModuleData &data, QSettings &settings)
    {
        // The cast to the enum type picks the overload: floats and switches share the method name,
        // and both loops run on plain int indices.
        for (int v = 0; v < SRawModuleData::eVALUE_FLOAT_COUNT; ++v)
            data.WriteToSettings(SRawModuleData::EValueFloat(v), settings);
        for (int v = 0; v < SRawModuleData::eVALUE_BOOL_COUNT; ++v)
            data.WriteToSettings(SRawModuleData::EValueBool(v), settings);
    }
    // The fallback record supplies what is inactive or absent from the file, so its contents
    // decide the result for such values.
    static void ReadAll(SRawModuleData &data, QSettings &settings, const SRawModuleData &fallback)
    {
        for (int v = 0; v < SRawModuleData::eVALUE_FLOAT_COUNT; ++v)
            data.ReadFromSettings(SRawModuleData::EValueFloat(v), settings, fallback);
        for (int v = 0; v < SRawModuleData::eVALUE_BOOL_COUNT; ++v)
            data.ReadFromSettings(SRawModuleData::EValueBool(v), settings, fallback);
    }

    QTemporaryDir m_Folder;
};
} // namespace

TEST(RawModuleValues, HasSameValuesComparesValuesAndSwitchesOnly)
{
    SRawModuleData reset;
    reset.Reset();
    SRawModuleData zero; // neutral defaults differ from a reset record
    // Sets each float and both switches to what the comparison should find in the reset record, so
    // that the fields assigned below are what is left to tell the two apart.
    for (int v = 0; v < SRawModuleData::eVALUE_FLOAT_COUNT; ++v)
        zero.SetFloat(v, 0.0f);
    zero.SetBool(SRawModuleData::eDISTORTION_AUTOFIT, false);
    zero.SetBool(SRawModuleData::ePANORAMA_MODE, false);
    // Name, hash, version and mask fields are no part of the comparison; setting them must leave
    // the records equal.
    zero.strName = "Studio";
    zero.strHash = "abc";
    zero.iVersionMajor = 7;
    zero.iMaskKind = 3;
    zero.fMaskSoftness = 0.9f;
    EXPECT_TRUE(reset.HasSameValues(zero));

    SRawModuleData a = reset, b = reset;
    a.SetFloat(SRawModuleData::eEXPOSE_EV, 0.5f);
    // The comparison has a tolerance: 0.5 and 0.5000005 are different floats about 5e-7 apart and
    // count as equal, while 0.500002, about 2e-6 away, does not. The limit lies between the two.
    b.SetFloat(SRawModuleData::eEXPOSE_EV, 0.5000005f);
    EXPECT_TRUE(a.HasSameValues(b));
    b.SetFloat(SRawModuleData::eEXPOSE_EV, 0.500002f);
    EXPECT_FALSE(a.HasSameValues(b));
    // Copying removes the float difference, so the switch alone makes the next comparison fail.
    b = a;
    b.SetBool(SRawModuleData::ePANORAMA_MODE, true);
    EXPECT_FALSE(a.HasSameValues(b));
}

TEST(RawModuleValues, NamesAreTheEnumeratorsIdentifiers)
{
    // Samples from the float range with both its edges: 100 is the last valid index, 101 the first
    // beyond it, and -1 lies below. Such names also serve as keys in the settings file, so a
    // changed spelling would no longer match values already stored.
    const struct
    {
        int value;
        const char *name;
    } floats[] = {{0, "eWHITEBALANCE_TEMPERATURE"}, {53, "eCOLOR_PASTELL"},    {84, "eFX_GAUSS_BLUR"},
                  {96, "eCOLORFILTER_YELLOGREEN"},  {100, "eCOLORFILTER_PURPLE"}, {101, "___UNKNOWN___"},
                  {-1, "___UNKNOWN___"}};
    for (const auto &c : floats)
        EXPECT_EQ(SRawModuleData::FloatValueName(c.value), QLatin1String(c.name)) << c.value;
    EXPECT_EQ(SRawModuleData::BoolValueName(0), "eDISTORTION_AUTOFIT");
    EXPECT_EQ(SRawModuleData::BoolValueName(1), "ePANORAMA_MODE");
    EXPECT_EQ(SRawModuleData::BoolValueName(2), "___UNKNOWN___");
}

TEST_F(RawModuleParamsTest, NothingActiveWritesNoKeyAndLogsEverySkippedValue)
{
    SRawModuleData data;
    data.Reset();
    testing::internal::CaptureStdout();
    {
        auto settings = Settings();
        WriteAll(data, *settings);
        EXPECT_TRUE(settings->allKeys().isEmpty());
    }
    const std::string log = testing::internal::GetCapturedStdout();
    // Counts the skip lines by searching again one character after each hit. The 103 expected are
    // 101 floats plus 2 switches.
    size_t skipped = 0;
    for (size_t at = log.find("Skipping unused value"); at != std::string::npos;
         at = log.find("Skipping unused value", at + 1))
        ++skipped;
    EXPECT_EQ(skipped, 103u);
    EXPECT_NE(log.find("  SRawModuleData::WriteToSettings() -> Skipping unused value 'eEXPOSE_EV'.\n"),
              std::string::npos);
    EXPECT_NE(log.find("Skipping unused value 'ePANORAMA_MODE'."), std::string::npos);
}

TEST_F(RawModuleParamsTest, ActiveValuesRoundTripAsFloatVariants)
{
    ActivateAll();
    SRawModuleData data;
    data.Reset();
    // Gives each index its own value between 0.001 and about 0.991, inside the 0 to 1 range, so
    // neither clamping nor a mix-up of two keys can go unnoticed.
    for (int v = 0; v < SRawModuleData::eVALUE_FLOAT_COUNT; ++v)
        data.SetFloat(v, float(v) / 101.0f + 0.001f);
    data.SetFloat(SRawModuleData::eEXPOSE_EV, 0.75f);
    data.SetBool(SRawModuleData::ePANORAMA_MODE, true);
    testing::internal::CaptureStdout();
    // The temporary QSettings lives until the end of this statement, and its destructor writes the
    // file that FileText() reads below.
    WriteAll(data, *Settings());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Qt 6's INI writer stores a float variant as the decimal text of the
    // float widened to double, which reads back to the same float.
    EXPECT_TRUE(FileText().contains("\neEXPOSE_EV=0.75\n")) << FileText().constData();
    // This is index 19 of the loop above: 19 / 101 + 0.001 is about 0.1891188, and the further
    // digits come from widening the float to double.
    EXPECT_TRUE(FileText().contains("\neCOLORBALANCE_BLACK=0.18911881744861603\n"));
    EXPECT_TRUE(FileText().contains("ePANORAMA_MODE=true"));

    // Target and fallback both start from reset values, so a key that was not read back shows up
    // as a mismatch.
    SRawModuleData back;
    back.Reset();
    SRawModuleData fallback;
    fallback.Reset();
    ReadAll(back, *Settings(), fallback);
    for (int v = 0; v < SRawModuleData::eVALUE_FLOAT_COUNT; ++v)
        EXPECT_EQ(back.GetFloat(v), data.GetFloat(v)) << SRawModuleData::FloatValueName(v).toStdString();
    EXPECT_TRUE(back.GetBool(SRawModuleData::ePANORAMA_MODE));
    EXPECT_FALSE(back.GetBool(SRawModuleData::eDISTORTION_AUTOFIT));
}

TEST_F(RawModuleParamsTest, ReadingTakesTheFallbackForInactiveOrMissingValues)
{
    {
        auto settings = Settings();
        // This key is in the file but its value is not registered below, so 0.75 must not come
        // through.
        settings->setValue("Param/eEXPOSE_EV", 0.75);
        settings->setValue("Param/eEXPOSE_GAMMA", "1.5");
        settings->setValue("Param/eEXPOSE_CONTRAST", "0.25");
        settings->setValue("Param/eEXPOSE_SHADOWS", "no number");
    }
    SRawModuleData fallback;
    fallback.Reset();
    fallback.SetFloat(SRawModuleData::eEXPOSE_EV, 0.2f);
    fallback.SetFloat(SRawModuleData::eEXPOSE_LIGHTS, 0.4f);
    fallback.SetBool(SRawModuleData::eDISTORTION_AUTOFIT, true);
    RegisterActiveFloatValue(SRawModuleData::eEXPOSE_GAMMA);
    RegisterActiveFloatValue(SRawModuleData::eEXPOSE_CONTRAST);
    RegisterActiveFloatValue(SRawModuleData::eEXPOSE_SHADOWS);
    // Registered without a key in the file, the opposite case to eEXPOSE_EV.
    RegisterActiveFloatValue(SRawModuleData::eEXPOSE_LIGHTS);
    RegisterActiveBoolValue(SRawModuleData::eDISTORTION_AUTOFIT);

    SRawModuleData data;
    data.Reset();
    // Starts from 0.9 so that the 0 expected below proves an assignment; a value left untouched
    // would still be 0.9.
    data.SetFloat(SRawModuleData::eEXPOSE_SHADOWS, 0.9f);
    auto settings = Settings();
    ReadAll(data, *settings, fallback);
    EXPECT_FLOAT_EQ(data.GetFloat(SRawModuleData::eEXPOSE_EV), 0.2f) << "not active: the file is not consulted";
    EXPECT_FLOAT_EQ(data.GetFloat(SRawModuleData::eEXPOSE_GAMMA), 1.0f) << "clamped";
    EXPECT_FLOAT_EQ(data.GetFloat(SRawModuleData::eEXPOSE_CONTRAST), 0.25f) << "a plain decimal";
    EXPECT_FLOAT_EQ(data.GetFloat(SRawModuleData::eEXPOSE_SHADOWS), 0.0f) << "no number reads as 0";
    EXPECT_FLOAT_EQ(data.GetFloat(SRawModuleData::eEXPOSE_LIGHTS), 0.4f) << "active and missing";
    EXPECT_TRUE(data.GetBool(SRawModuleData::eDISTORTION_AUTOFIT));
}

TEST_F(RawModuleParamsTest, TheRegistryLogCountsEveryList)
{
    RawModuleContent().AvailableItems = {1, 2, 3};
    RawModuleContent().ActiveItems = {2};
    // Registering the same index twice leaves one entry, hence "Active float-values: 1" below.
    RegisterActiveFloatValue(5);
    RegisterActiveFloatValue(5);
    RawModuleContent().AvailableGroups = {0, 1};
    testing::internal::CaptureStdout();
    CRawModuleContentManagement();
    // An "Available" line is counted against the full number of values, an "Active" line against
    // the length of its available list. That gives 1/3 for the items and 1/0 for the floats, since
    // value 5 was registered as active while the available list stayed empty.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CRawModuleContentManagement() -> Available items: 3/106\n"
              "CRawModuleContentManagement() -> Active items: 1/3\n"
              "CRawModuleContentManagement() -> Available float-values: 0/101\n"
              "CRawModuleContentManagement() -> Active float-values: 1/0\n"
              "CRawModuleContentManagement() -> Available bool-values: 0/2\n"
              "CRawModuleContentManagement() -> Active bool-values: 0/0\n"
              "CRawModuleContentManagement() -> Available groups: 2/11\n"
              "CRawModuleContentManagement() -> Active groups: 0/2\n");
}

} // namespace RawModuleParams_test
