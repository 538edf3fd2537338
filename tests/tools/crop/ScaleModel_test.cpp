// The rules of the scale-and-save window over a crop record: which presets a
// source size lists (and where the separators fall), what each preset and
// each typed value does to the target size, and the sides that must never
// reach zero.
#include "tools/crop/ScaleModel.h"

#include "model/imagefiles/CropData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ScaleModel_test
{

namespace
{
// A record whose scale part starts from `width` x `height`, as the crop
// window hands it over when the cropped size changes.
struct SScaleFixture
{
    // Members are initialised in the order of declaration: `data` has to come before `model`,
    // which is bound to it. A copied fixture would have a model that still works on the original's
    // record, so each test builds its own.
    SCropData data;
    CScaleModel model{data};
    SScaleFixture(int width, int height) { model.SetSource(width, height); }

    // The list row that shows preset `key`; -1 when it is not listed.
    int RowOf(const char *key) const
    {
        // The row number counts separators too, which is what SelectPreset expects. bSeparator is
        // tested first so that pPreset is read only on rows that show a preset.
        const auto &rows = model.Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].bSeparator && std::string(rows[i].pPreset->pKey) == key)
                return static_cast<int>(i);
        return -1;
    }
    std::vector<int> ListedIds() const
    {
        // The ids keep the order of the rows, so a test can compare the whole list as well as look
        // for one id.
        std::vector<int> ids;
        for (const CScaleModel::SRow &row : model.Rows())
            if (!row.bSeparator)
                ids.push_back(row.pPreset->iId);
        return ids;
    }
};

bool Listed(const std::vector<int> &ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Separators never lead, end, or follow each other, and never come before
// "none" or "user".
void ExpectTidySeparators(const std::vector<CScaleModel::SRow> &rows)
{
    // The checks below index rows 0 and 1, so a shorter list must stop here. ASSERT leaves only
    // this helper; the calling test goes on.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_FALSE(rows[0].bSeparator);
    EXPECT_FALSE(rows[1].bSeparator);
    EXPECT_FALSE(rows.back().bSeparator) << "trailing separator";
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_FALSE(rows[i].bSeparator && rows[i - 1].bSeparator) << "double separator at row " << i;
}
} // namespace

TEST(ScaleModel, LimitsFollowTheSource)
{
    struct Case
    {
        int width, height, wmin, hmin;
        float clampedTiny;
        const char *why;
    };
    // Each minimum is the larger of 32 pixels and 1 % of the side, and the smallest factor is the
    // larger of the two minimum-to-side ratios. For 1000 x 800 these are 32 / 1000 = 0.032 and 32
    // / 800 = 0.04, so 0.001 is raised to 0.04. For 20 x 10 the ratios are 1.6 and 3.2, and 3.2
    // wins.
    const Case cases[] = {
        {6000, 4000, 60, 40, 0.01f, "1 % of each side"},
        {1000, 800, 32, 32, 0.04f, "32 pixels beat 1 %; the height's share is the larger"},
        {20, 10, 32, 32, 3.2f, "a source under 32 pixels asks for more than its size"},
        {-1, -1, 32, 32, 1.0f, "no source: never below 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        SScaleFixture f(c.width, c.height);
        EXPECT_EQ(f.model.MinWidth(), c.wmin);
        EXPECT_EQ(f.model.MinHeight(), c.hmin);
        EXPECT_FLOAT_EQ(f.model.ClampScale(0.001f), c.clampedTiny);
        EXPECT_FLOAT_EQ(f.model.ClampScale(5.0f), 5.0f) << "no upper limit";
    }
    SScaleFixture none(-1, -1);
    // Without a source both sides are -1, whose product is 1. A plain square root of the pixel
    // ratio would give a factor of 1000 here, so the model has to answer 0 instead.
    EXPECT_EQ(none.model.ScaleForPixelCount(1000000), 0.0f);
}

TEST(ScaleModel, PresetListForALargeSource)
{
    // 6000 x 4000 is 24 megapixels. A preset of 20 needs a factor of about 0.91 and is listed; one
    // of 50 would need about 1.44 and is left out.
    SScaleFixture f(6000, 4000);
    const std::vector<int> ids = f.ListedIds();
    EXPECT_EQ(f.data.iScalePreset, 0) << "the list starts at \"none\"";
    for (const CScaleModel::SPreset &preset : CScaleModel::Presets())
        if (preset.eKind == CScaleModel::eWIDTH || preset.eKind == CScaleModel::eHEIGHT) {
            EXPECT_TRUE(Listed(ids, preset.iId)) << preset.pKey;
        }
    EXPECT_EQ(f.RowOf("ScalePreset_Area2_50"), -1) << "50 megapixels would enlarge";
    EXPECT_NE(f.RowOf("ScalePreset_Area2_20"), -1);
    EXPECT_NE(f.RowOf("ScalePreset_Area_100"), -1);
    ExpectTidySeparators(f.model.Rows());
    // Twelve groups, all with something listed: twelve separators.
    EXPECT_EQ(f.model.Rows().size(), ids.size() + 12);
}

TEST(ScaleModel, PresetListForASmallSource)
{
    SScaleFixture f(1000, 800);
    for (const CScaleModel::SPreset &preset : CScaleModel::Presets()) {
        const bool listed = f.RowOf(preset.pKey) >= 0;
        if (preset.eKind == CScaleModel::eWIDTH) {
            // Strictly smaller: a preset as wide as the source would change nothing and is not
            // listed. The same holds for the heights below.
            EXPECT_EQ(listed, preset.dValue < 1000) << preset.pKey;
        }
        if (preset.eKind == CScaleModel::eHEIGHT) {
            EXPECT_EQ(listed, preset.dValue < 800) << preset.pKey;
        }
        if (preset.eKind == CScaleModel::ePIXEL_COUNT) {
            EXPECT_FALSE(listed) << preset.pKey << ": 1 megapixel already enlarges 0.8";
        }
    }
    // The preset's real width decides, not the number in its key: 1500 exceeds the source's 1000,
    // though 600 would not.
    EXPECT_EQ(f.RowOf("ScalePresetWidth_Twitter_600"), -1) << "1500 pixels wide";
    ExpectTidySeparators(f.model.Rows());
}

TEST(ScaleModel, PresetListWithoutASource)
{
    SScaleFixture f(-1, -1);
    // Only "none" (id 0) and "user" (id 1) remain, and with no group after them there is no
    // separator either.
    ASSERT_EQ(f.model.Rows().size(), 2u);
    EXPECT_EQ(f.ListedIds(), (std::vector<int>{0, 1}));
}

TEST(ScaleModel, PresetsSetTheTarget)
{
    struct Case
    {
        int width, height;
        const char *key;
        int targetWidth, targetHeight;
        float scale;
        bool flag;
        int preset; // -1: the row the preset sits on
        const char *why;
    };
    // An area preset's factor is the square root of the pixel ratio: sqrt(20 / 24) = 0.912871, so
    // 6000 x 4000 becomes 5477 x 3651. Width and height presets divide by the matching side, as in
    // 1080 / 4000 = 0.27. In the elongated cases the recorded factor is the clamped one, 32 / 40 =
    // 0.8, while the target keeps the preset's own side; the two do not agree there.
    const Case cases[] = {
        {6000, 4000, "ScalePreset_Area_4", 3000, 2000, 0.5f, true, -1, "a quarter of the pixels"},
        {6000, 4000, "ScalePreset_Area2_20", 5477, 3651, 0.912871f, true, -1, "20 megapixels"},
        {6000, 4000, "ScalePresetWidth_Facebook_1200", 1200, 800, 0.2f, true, -1, "a width preset"},
        {6000, 4000, "ScalePresetHeight_Monitor_1080", 1620, 1080, 0.27f, true, -1, "a height preset"},
        {6000, 4000, "ScalePresetWidth_Twitter_600", 1500, 1000, 0.25f, true, -1, "1500 wide, not 600"},
        {6000, 4000, "ScalePresetNone", 6000, 4000, 1.0f, false, -1, "none: full size, no preset"},
        // 2048 / 200000 = 0.01024: the height follows that unclamped factor
        // and would round to 0 pixels; it stays at one.
        {200000, 40, "ScalePresetWidth_Flicker_2048", 2048, 1, 0.8f, true, -1, "elongated: never a zero side"},
        {40, 200000, "ScalePresetHeight_Monitor_2160", 1, 2160, 0.8f, true, -1, "likewise upright"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        SScaleFixture f(c.width, c.height);
        const int row = f.RowOf(c.key);
        // Stops when the preset is missing: SelectPreset ignores -1, and the checks below would
        // then fail for a misleading reason.
        ASSERT_GE(row, 0) << c.key << " is listed";
        f.model.SelectPreset(row);
        EXPECT_EQ(f.data.iTargetWidth, c.targetWidth);
        EXPECT_EQ(f.data.iTargetHeight, c.targetHeight);
        EXPECT_NEAR(f.data.fScale, c.scale, 1e-5f);
        EXPECT_EQ(f.data.bScale, c.flag);
        // The record stores the row in the list, not the preset's id. "None" is the exception:
        // choosing it stores -1, whereas a fresh source starts at 0.
        EXPECT_EQ(f.data.iScalePreset, std::string(c.key) == "ScalePresetNone" ? -1 : row);
    }
}

TEST(ScaleModel, ASeparatorOrAnIndexOutsideTheList)
{
    SScaleFixture f(6000, 4000);
    const SCropData before = f.data;
    // One index on each side of the valid range: -1, which a combo box reports when nothing is
    // selected, and the first one past the end.
    f.model.SelectPreset(-1);
    f.model.SelectPreset(static_cast<int>(f.model.Rows().size()));
    EXPECT_EQ(f.data.iScalePreset, before.iScalePreset) << "ignored";
    EXPECT_EQ(f.data.iTargetWidth, 6000);
    // A separator carries no data, which reads as 0: "none".
    ASSERT_TRUE(f.model.Rows()[2].bSeparator);
    EXPECT_EQ(f.model.RowId(2), 0);
}

TEST(ScaleModel, TypedValues)
{
    enum EField
    {
        eSCALE,
        eWIDTH,
        eHEIGHT
    };
    struct Case
    {
        int width, height;
        EField field;
        int value;
        bool applied;
        int targetWidth, targetHeight;
        float scale;
        bool flag;
        const char *why;
    };
    // The typed side is limited first and gives the factor, then the factor is held to both
    // minimums. For 6000 x 400, a width of 100 gives 0.0167, but the height needs 32 / 400 = 0.08,
    // so the width ends at 6000 x 0.08 = 480. The flag is set only when the result is smaller than
    // the source.
    const Case cases[] = {
        {6000, 4000, eWIDTH, 59, true, 60, 40, 0.01f, true, "below the minimum: raised to it"},
        {6000, 4000, eWIDTH, 20000, true, 6000, 4000, 1.0f, false, "beyond the source: full size"},
        {6000, 4000, eWIDTH, 1500, true, 1500, 1000, 0.25f, true, "the height follows"},
        {6000, 4000, eHEIGHT, 1000, true, 1500, 1000, 0.25f, true, "the width follows"},
        {6000, 4000, eHEIGHT, 10, true, 60, 40, 0.01f, true, "height below its minimum"},
        {6000, 4000, eSCALE, 50, true, 3000, 2000, 0.5f, true, "half"},
        {6000, 4000, eSCALE, 100, true, 6000, 4000, 1.0f, false, "100 % is the full size"},
        {6000, 4000, eSCALE, 0, true, 60, 40, 0.01f, true, "at least 1 %"},
        // A width within the limits whose height would fall under its own:
        // the factor is raised and the width follows it.
        {6000, 400, eWIDTH, 100, true, 480, 32, 0.08f, true, "the height's minimum wins"},
        {-1, -1, eWIDTH, 500, false, -1, -1, 1.0f, false, "no source: stops after its log line"},
        {-1, -1, eHEIGHT, 500, false, -1, -1, 1.0f, false, "likewise the height"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // A new record for each case, so that no typed size or preset carries over.
        SScaleFixture f(c.width, c.height);
        const bool applied = c.field == eSCALE   ? f.model.EditScale(c.value)
                             : c.field == eWIDTH ? f.model.EditWidth(c.value)
                                                 : f.model.EditHeight(c.value);
        EXPECT_EQ(applied, c.applied);
        EXPECT_EQ(f.data.iTargetWidth, c.targetWidth);
        EXPECT_EQ(f.data.iTargetHeight, c.targetHeight);
        EXPECT_NEAR(f.data.fScale, c.scale, 1e-6f);
        EXPECT_EQ(f.data.bScale, c.flag);
        if (c.applied) {
            EXPECT_EQ(f.data.iScalePreset, 1) << "shown as \"user\"";
            // The remembered size is the one after the limits, not the number typed: 59 is kept as
            // 60.
            EXPECT_EQ(f.data.iUserWidth, c.targetWidth);
            EXPECT_EQ(f.data.iUserHeight, c.targetHeight);
        } else {
            // A refused entry leaves the record as SetSource made it: the list at "none" and no
            // typed size, which reads as -1.
            EXPECT_EQ(f.data.iScalePreset, 0);
            EXPECT_EQ(f.data.iUserWidth, -1);
        }
    }
}

TEST(ScaleModel, UserPresetReturnsToTheLastTypedSize)
{
    SScaleFixture f(6000, 4000);
    const int user = f.RowOf("ScalePresetUser");
    // The typed size is still -1 here. It must be taken as "nothing typed" and not be used as a
    // width.
    f.model.SelectPreset(user);
    EXPECT_EQ(f.data.iTargetWidth, 6000) << "nothing typed yet: nothing changes";
    EXPECT_FALSE(f.data.bScale);

    f.model.EditWidth(1500);
    // Another preset changes the target but not the remembered size, so "user" can still bring
    // back 1500 x 1000 afterwards.
    f.model.SelectPreset(f.RowOf("ScalePreset_Area_4"));
    EXPECT_EQ(f.data.iTargetWidth, 3000);
    f.model.SelectPreset(user);
    EXPECT_EQ(f.data.iTargetWidth, 1500);
    EXPECT_EQ(f.data.iTargetHeight, 1000);
    EXPECT_EQ(f.data.iScalePreset, user);

    // An upright typed size comes back through its height.
    SScaleFixture upright(4000, 6000);
    // 1500 / 6000 = 0.25, which makes the width 1000. Choosing "none" next restores the full size,
    // so the expected values can only come from the remembered entry.
    upright.model.EditHeight(1500);
    upright.model.SelectPreset(upright.RowOf("ScalePresetNone"));
    upright.model.SelectPreset(1);
    EXPECT_EQ(upright.data.iTargetWidth, 1000);
    EXPECT_EQ(upright.data.iTargetHeight, 1500);
}

TEST(ScaleModel, ResetForgetsTheScalePartOnly)
{
    SScaleFixture f(6000, 4000);
    // Stands for the parts of the record outside the scaling, which Reset must leave alone.
    f.data.strText = QStringLiteral("Titel");
    // Fills the target, user and preset fields first, so that the -1 checks show Reset clearing
    // them.
    f.model.EditWidth(1500);
    f.model.Reset();
    // The source sides are cleared too, so after Reset the model has no source until SetSource is
    // called again.
    for (int v : {f.data.iSourceWidth, f.data.iSourceHeight, f.data.iTargetWidth, f.data.iTargetHeight,
                  f.data.iUserWidth, f.data.iUserHeight, f.data.iScalePreset})
        EXPECT_EQ(v, -1);
    EXPECT_FALSE(f.data.bScale);
    EXPECT_EQ(f.data.fScale, 1.0f);
    EXPECT_EQ(f.data.strText, QStringLiteral("Titel"));
}

} // namespace ScaleModel_test
