// The dock's state in a project file: what comes back after a save and a
// load, what loading always puts in place of the file's values, the clicks
// and defaults of keys a file lacks, the stencil groups and the look's file.
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "postprocessing/dock/DockProjectKeys.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <limits>

#include <map>
#include <string>
#include <vector>

namespace DockProjectState_test
{
using namespace dockproject;

namespace
{
// Three film types: none, then two with their grain strengths.
const char kFilmTypes[] = "<?xml version=\"1.0\"?>\n<filmtypes>\n"
                          "<operator visible=\"1\" version=\"100\" name=\"keiner\"/>\n"
                          "<operator visible=\"1\" version=\"100\" name=\"Korn\" grainstrength=\"0.4\"/>\n"
                          "<operator visible=\"1\" version=\"100\" name=\"Grob\" grainstrength=\"0.7\"/>\n"
                          "</filmtypes>\n";

// Both positions follow from x, so stencils with different x differ in all four coordinates: x =
// 0.6 gives source (0.6, 0.4) and destination (0.3, 0.2). The opacity is the same for every
// stencil made here.
SStencilSettings Stencil(double x, float radius, bool bestMatch)
{
    SStencilSettings s;
    s.fPntSrcPosRel = QPointF(x, 1.0 - x);
    s.fPntDstPosRel = QPointF(x / 2.0, x / 3.0);
    s.fRadiusRel = radius;
    s.fOpacity = 0.75f;
    s.bFindBestMatch = bestMatch;
    return s;
}

// What loading reads back, row by row, as the table's own source reports it.
using SValues = std::map<std::string, QVariant>;

// Adds to the shared dock fixture a temporary folder with a settings file and a data folder in it.
// A test either writes chosen keys with WriteFile() or lets the dock write them with Save(), then
// calls Load() and looks at the dock, the host and the engine flags.
class DockProjectState : public DockArea
{
protected:
    // The base set-up has to come first, as the steps after it work on what it provides. A fatal
    // failure in here keeps the test body from running.
    void SetUp() override
    {
        DockArea::SetUp();
        ASSERT_TRUE(m_Dir.isValid());
        ReadFilmTypes();
        m_Host.ResetStencils();
    }

    void ReadFilmTypes() { ReadFilmTypeTable(kFilmTypes); }

    // A dock as the program builds it, in place of the current one.
    void Rebuild()
    {
        // The old dock goes before the new one is constructed; assigning the new one directly
        // would have both alive for a moment.
        m_pDock.reset();
        ::testing::internal::CaptureStdout();
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        ::testing::internal::GetCapturedStdout();
        // A newly built dock is not yet tied to the test's stack, so the link is renewed after
        // each rebuild.
        m_pDock->currentPostProcessing = &m_Stack;
        ReadFilmTypes();
        // Drops the calls recorded while building, so that Names() later shows what the test
        // itself caused. The stencils stay in the host; a test that wants them gone calls
        // ResetStencils() as well.
        m_Host.Clear();
    }

    // A folder, not a file: the look is written into it as lut.cube.
    QString DataPath() const { return m_Dir.filePath(QStringLiteral("p.vorneldata")); }
    // The caller owns the object, and its destructor writes out what is still pending. The
    // explicit file name keeps the keys in the temporary folder instead of the user's own
    // settings.
    std::unique_ptr<QSettings> Settings() const
    {
        return std::make_unique<QSettings>(m_Dir.filePath(QStringLiteral("p.vornelProject")), QSettings::IniFormat);
    }
    // A project file holding exactly `keys` (below the dock's group).
    void WriteFile(const std::map<QString, QVariant> &keys)
    {
        auto settings = Settings();
        // Tests with several cases write the same file again and again; without this, a key from
        // an earlier case would still be found in a later one that means to lack it.
        settings->clear();
        for (const auto &[key, value] : keys)
            settings->setValue(QStringLiteral("PostProcessingDock/") + key, value);
        // Load() opens a settings object of its own, so the keys have to be in the file by then.
        settings->sync();
    }
    bool Save()
    {
        // SaveProject() fails when the data folder does not exist, so it is made here first.
        // mkpath() also succeeds if the folder is already there.
        QDir().mkpath(DataPath());
        auto settings = Settings();
        const bool saved = m_pDock->SaveProject(settings.get(), DataPath());
        settings->sync();
        return saved;
    }
    void Load()
    {
        auto settings = Settings();
        ::testing::internal::CaptureStdout();
        // After a bare WriteFile() the data folder was never created, so such a test loads without
        // any look file.
        m_pDock->LoadProject(settings.get(), DataPath());
        ::testing::internal::GetCapturedStdout();
    }

    // Every row that loading takes back from the file.
    static bool ReadBack(const SProjectKey &row)
    {
        // The three sources excluded here are the same ones Values() leaves out. Callers look up
        // accepted rows with at(), which throws for a key that is not in the map, so the two lists
        // have to stay in step.
        return (row.read == ERead::eRead || row.read == ERead::eByStep) && row.source != ESource::eStencils &&
               row.source != ESource::eLutFile && row.source != ESource::eStructureRecover;
    }
    // Wider than ReadBack(): rows that are saved but not taken back on loading are in here too,
    // which lets a test show that saving left them alone as well.
    SValues Values() const
    {
        SValues values;
        for (const SProjectKey &row : ProjectKeys())
        {
            if (row.source != ESource::eStencils && row.source != ESource::eLutFile &&
                row.source != ESource::eStructureRecover)
                values[row.key] = SavedValue(*m_pDock, row);
        }
        return values;
    }
    // Returns copies, so the result stays valid after the host's stencils are reset. It reads
    // slots 0 up to the count.
    std::vector<SStencilSettings> UsedStencils()
    {
        std::vector<SStencilSettings> used;
        for (unsigned i = 0; i < m_Host.UsedStencilCount(); ++i)
            used.push_back(m_Host.StencilSettings(i));
        return used;
    }

    // Moves every row that loading reads away from the state after
    // construction: buttons and sections flipped, combos to another entry,
    // sliders and members to values of their own.
    void ChangeEverything()
    {
        int n = 0;
        for (const SProjectKey &row : ProjectKeys())
        {
            if (!ReadBack(row) || row.read == ERead::eReadOnly)
                continue;
            // Counts only the rows that are changed, and gives neighbouring rows different values
            // below.
            ++n;
            QObject *control = row.control ? row.control(*m_pDock) : nullptr;
            // Runs from 0.1 (n divisible by 9) to about 0.81 (remainder 8), so it keeps clear of
            // both ends of a slider; n = 1 gives about 0.19. The values repeat after nine rows.
            const float fraction = 0.1f + 0.8f * float(n % 9) / 9.0f;
            switch (row.source)
            {
            case ESource::eSection:
            // Negating the value just read makes the change certain, whatever state construction
            // left the control in.
            case ESource::eButton: Apply(*m_pDock, row, !SavedValue(*m_pDock, row).toBool()); break;
            case ESource::eCombo:
            {
                auto *combo = qobject_cast<QComboBox *>(control);
                // A failed assertion leaves only this helper; the calling test carries on with the
                // remaining rows unchanged.
                ASSERT_NE(combo, nullptr) << row.key;
                // With a single entry there would be nothing to switch to, and the modulo by count
                // - 1 below would divide by zero.
                ASSERT_GE(combo->count(), 2) << row.key;
                const int count = combo->count();
                // The step lies between 1 and count - 1, so the result is never the current entry.
                // With 3 entries, index 0 and n = 5 the step is 1 + 5 % 2 = 2, which selects entry
                // 2.
                Apply(*m_pDock, row, (combo->currentIndex() + 1 + n % (count - 1)) % count);
                break;
            }
            case ESource::eSlider:
            case ESource::eSliderDefault: Apply(*m_pDock, row, QVariant::fromValue(fraction)); break;
            // Members without a control get a third of the fraction, roughly 0.03 to 0.27. Rows
            // that have no store function are passed over.
            case ESource::eValue:
                if (row.store)
                    Apply(*m_pDock, row, QVariant::fromValue(fraction / 3.0f));
                break;
            default: break;
            }
        }
        // Kept apart from the combo walk: film type 2, and the smart colour
        // space at a mode that switches the engine.
        m_pDock->m_pFilmTypComboBox->setCurrentIndex(2);
        m_pDock->m_pSCAComboBox->setCurrentIndex(2);
        // setChecked() does not emit clicked(), so the engine's value and the two buttons are each
        // set by hand to make them agree.
        MP_UI_SetFilmTypPrePost(0);
        m_pDock->m_pFilmTypPreButton->setChecked(true);
        m_pDock->m_pFilmTypPostButton->setChecked(false);
    }

    // Deleted with its contents when the fixture goes, and each test has a fixture of its own, so
    // no project file passes from one test to the next.
    QTemporaryDir m_Dir;
};

// Goes through the whole key table: change the rows, save, check that nothing moved, work out
// where the sliders should land, then load into a new dock and compare. A row added to
// ProjectKeys() is covered without touching this test, unless its source is one of the three that
// are checked separately.
TEST_F(DockProjectState, EveryKeyReadBackReturnsTheSavedStateAndSavingChangesNothing)
{
    ChangeEverything();
    const std::vector<SStencilSettings> stencils = {Stencil(0.2, 0.03f, false), Stencil(0.6, 0.011f, true)};
    for (unsigned i = 0; i < stencils.size(); ++i)
        m_Host.SetStencilSettings(i, stencils[i]);
    // The key's value number is one higher than the second index: [4][2] is stored as
    // StructureDetectionRecoverTyp4/Value3. 0.625 is exact in binary, so it can be compared for
    // equality.
    m_pDock->m_afStructureRecoverValues[4][2] = 0.625f;
    const SValues before = Values();
    const testsupport::SDockEngineFlags flagsBefore = testsupport::SDockEngineFlags::Now();
    // Empties the call list after the changes above, so that the check after saving sees only
    // calls made by saving. The two stencils survive this.
    m_Host.Clear();

    ASSERT_TRUE(Save());
    // Saving asks the host for nothing and changes nothing.
    EXPECT_EQ(Values(), before);
    EXPECT_EQ(testsupport::SDockEngineFlags::Now(), flagsBefore);
    EXPECT_EQ(UsedStencils(), stencils);
    EXPECT_TRUE(m_Host.Names().isEmpty()) << m_Host.Names().join(',').toStdString();
    // Floats are kept as floats, so they read back equal.
    {
        auto settings = Settings();
        EXPECT_EQ(settings->value("PostProcessingDock/PPIntensity").typeId(), QMetaType::Float);
        EXPECT_EQ(settings->value("PostProcessingDock/StructureDetectionRecoverTyp4/Value3").toFloat(), 0.625f);
        // Groups are numbered from 0, so an amount of 2 means Stencil0 and Stencil1, and a
        // Stencil2 group must not appear.
        EXPECT_EQ(settings->value("PostProcessingDock/StencilAmount").toInt(), 2);
        EXPECT_FALSE(settings->contains("PostProcessingDock/SplittedModeExpertChecked"));
        EXPECT_FALSE(settings->contains("PostProcessingDock/Stencil2/srcx"));
    }

    // A slider comes back where its stored fraction puts it: its own
    // rounding applies (a fraction need not survive a second setting).
    SValues expected = before;
    // Has to come after Save(), because it moves the sliders of the dock that was saved. Setting
    // the saved fraction once more and reading it back gives the value that loading should
    // produce.
    for (const SProjectKey &row : ProjectKeys())
    {
        if (ReadBack(row) && (row.source == ESource::eSlider || row.source == ESource::eSliderDefault))
        {
            Apply(*m_pDock, row, before.at(row.key));
            expected[row.key] = SavedValue(*m_pDock, row);
        }
    }

    Rebuild();
    // The host outlives the dock, and Rebuild() leaves its stencils in place. Without this reset
    // the stencil checks below could pass on the old ones.
    m_Host.ResetStencils();
    Load();
    const SValues after = Values();
    for (const SProjectKey &row : ProjectKeys())
    {
        if (ReadBack(row))
        {
            EXPECT_EQ(after.at(row.key), expected.at(row.key)) << row.key;
        }
    }
    // A few targets looked at directly, and the engine flags that follow
    // their buttons.
    EXPECT_EQ(m_pDock->m_pFilmTypComboBox->currentIndex(), 2);
    EXPECT_EQ(m_pDock->filmType(), 2);
    // Compares the member itself with the saved value, so that a table row reading and writing the
    // wrong member would show up here.
    EXPECT_EQ(m_pDock->m_fGrainFraktalRandomValue, before.at("m_pGrainFraktalRandomValue").toFloat());
    EXPECT_EQ(m_pDock->m_aOptimizer[4].m_fTrend, before.at("OptimizerSharpenTrend").toFloat());
    // Measured against the reapplied value, not the one before saving, because of the slider's
    // rounding.
    EXPECT_EQ(m_pDock->m_pLUTProtectOrganicSlider->relativeValue(),
              expected.at("m_pLUTProtectOrganicSlider").toFloat());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), m_pDock->m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    EXPECT_EQ(MP_UI_GetRadiusDisplay(), m_pDock->m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    EXPECT_EQ(MP_UI_GetStencilActive(), m_pDock->m_pStencilActiveButton->isChecked() ? 1 : 0);
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), m_pDock->m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
    EXPECT_EQ(MP_UI_GetColorModuleActive(), m_pDock->m_pColorModuleActiveButton->isChecked() ? 1 : 0);
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
    // Positions come back in single precision.
    ASSERT_EQ(m_Host.UsedStencilCount(), 2u);
    for (unsigned i = 0; i < 2; ++i)
    {
        const SStencilSettings &s = m_Host.StencilSettings(i);
        // The expected value makes the same trip through float: 0.2 becomes about 0.200000003 as a
        // double, so comparing with 0.2 itself would fail.
        EXPECT_EQ(s.fPntSrcPosRel.x(), double(float(stencils[i].fPntSrcPosRel.x())));
        EXPECT_EQ(s.fPntDstPosRel.y(), double(float(stencils[i].fPntDstPosRel.y())));
        EXPECT_EQ(s.fRadiusRel, stencils[i].fRadiusRel);
        EXPECT_EQ(s.fOpacity, 0.75f);
        EXPECT_EQ(s.bFindBestMatch, stencils[i].bFindBestMatch);
    }
}

// Loading clicks these buttons instead of setting them, so the outcome depends on the state before
// the load. For Enhance a missing key or a stored false is a click: on becomes off, but off
// becomes on.
TEST_F(DockProjectState, MissingCategoryKeysAndStoredFalseClickTheirButtons)
{
    // enhanceBefore is the state given to the button before loading; the four flags after it are
    // the states expected afterwards.
    struct SCase
    {
        const char *why;
        std::map<QString, QVariant> file;
        bool enhanceBefore;
        bool enhance, artistic, mask, panorama;
    } cases[] = {
        {"a file without the keys turns the six off; Mask needs a stored false", {}, true, false, false, true, false},
        {"stored true keeps them; Panorama true is one click on", {{"EnhanceButton", true}, {"ArtisticButton", true},
                                                                  {"MaskButton", false}, {"PanoramaButton", true}},
         true, true, true, false, true},
        {"false into a dock where it is off turns it on", {{"EnhanceButton", false}}, false, true, false, true, false},
    };
    for (const SCase &c : cases)
    {
        // A fresh dock for each case, since a click starts from whatever state the case before
        // left behind.
        Rebuild();
        // The expected Artistic and Mask values hold only if both start checked, so that is
        // checked first.
        ASSERT_TRUE(m_pDock->m_pArtisticButton->isChecked() && m_pDock->m_pMaskButton->isChecked()) << c.why;
        m_pDock->m_pEnhanceButton->setChecked(c.enhanceBefore);
        m_pDock->m_pPanoramaButton->setChecked(true);
        WriteFile(c.file);
        Load();
        EXPECT_EQ(m_pDock->m_pEnhanceButton->isChecked(), c.enhance) << c.why;
        EXPECT_EQ(m_pDock->m_pArtisticButton->isChecked(), c.artistic) << c.why;
        EXPECT_EQ(m_pDock->m_pMaskButton->isChecked(), c.mask) << c.why;
        EXPECT_EQ(m_pDock->m_pPanoramaButton->isChecked(), c.panorama) << c.why;
        // Missing section keys collapse the sections.
        EXPECT_EQ(m_pDock->m_pToneMappingGroup->isExpanded(), false) << c.why;
    }
}

TEST_F(DockProjectState, GreyscaleNeedsBothKeysAndGoesToEveryTile)
{
    // Both sliders start away from 0.5 and 0, so the expected values can only come from the load.
    m_pDock->m_pGreyScaleColorSlider->setRelativeValue(0.9f);
    m_pDock->m_pGreyScaleIntensitySlider->setRelativeValue(0.7f);
    // Only one of the two keys is stored. Its 0.2 must not be used: the colour goes to 0.5 and the
    // intensity to 0.
    WriteFile({{"GreyScaleColor", QVariant::fromValue(0.2f)}});
    Load();
    EXPECT_FLOAT_EQ(m_pDock->m_pGreyScaleColorSlider->relativeValue(), 0.5f);
    EXPECT_FLOAT_EQ(m_pDock->m_pGreyScaleIntensitySlider->relativeValue(), 0.0f);
    EXPECT_TRUE(m_Host.Names().contains("setGreyScaleOnAllPresets(0.5,0)")) << m_Host.Names().join(',').toStdString();
}

// The table has three film types, so valid indices run from 0 to 2. The cases take one value
// below, one above, and two inside that range.
TEST_F(DockProjectState, FilmTypeIndexAndGrainingDefault)
{
    struct SCase
    {
        const char *why;
        std::map<QString, QVariant> file;
        int index, type;
        float graining; // relative
    } cases[] = {
        {"a negative index leaves no entry and no film type", {{"FilmTyp", -1}}, -1, 0, 0.0f},
        {"an index at the count is ignored", {{"FilmTyp", 3}}, 0, 0, 0.0f},
        {"no graining key: the type's grain strength", {{"FilmTyp", 1}}, 1, 1, 0.4f},
        {"a stored graining value wins", {{"FilmTyp", 2}, {"FilmTypGrainingSlider", QVariant::fromValue(0.1f)}}, 2, 2,
         0.1f},
    };
    for (const SCase &c : cases)
    {
        Rebuild();
        // Starting at entry 2 shows that an ignored index does not simply leave the old entry
        // standing: with 3 in the file the combo ends at 0.
        m_pDock->m_pFilmTypComboBox->setCurrentIndex(2);
        WriteFile(c.file);
        // Drops anything the combo change above recorded. Otherwise its call for type 2 could
        // satisfy the last case even if loading made none.
        m_Host.Clear();
        Load();
        EXPECT_EQ(m_pDock->m_pFilmTypComboBox->currentIndex(), c.index) << c.why;
        EXPECT_EQ(m_pDock->filmType(), c.type) << c.why;
        EXPECT_TRUE(m_Host.Names().contains(QStringLiteral("setFilmTypeOnAllPresets(%1)").arg(c.type))) << c.why;
        EXPECT_EQ(m_pDock->m_pFilmTypResetButton->isEnabled(), c.type != 0) << c.why;
        HDRSlider *graining = m_pDock->m_pFilmTypGrainingSlider;
        // The slider's default follows the film type even when a stored value wins: for type 2 the
        // default is 0.7 while the slider itself stands at 0.1.
        const float strength = c.type == 0 ? 0.0f : (c.type == 1 ? 0.4f : 0.7f);
        // The slider rounds to steps of its own, hence a tolerance of about a hundredth.
        EXPECT_NEAR(graining->defaultRelative(), strength, 0.011f) << c.why;
        EXPECT_NEAR(graining->relativeValue(), c.graining, 0.011f) << c.why;
    }
}

TEST_F(DockProjectState, LoadingAlwaysStartsLightEffectStructureAndModeAfresh)
{
    // The file asks for other values than loading should leave, for example structure type 5 where
    // 0 is expected.
    WriteFile({{"TonemappingMultipleMode", 2},
               {"TonemappingEdgeProtectExponent", QVariant::fromValue(0.9f)},
               {"StructureDetectionTyp", 5},
               {"StructureDetectionValueSmooth", QVariant::fromValue(0.9f)},
               {"StructureDetectionValue2", QVariant::fromValue(0.1f)},
               {"SplittedModeExpertChecked", true},
               {"SplittedModeFinishChecked", false}});
    // The live state is moved away too, to structure type 7 for instance. A load that merely
    // skipped the keys would leave these values and fail below.
    MP_UI_SetTonemappingMultipleMode(2);
    m_pDock->m_pTonemappingEdgeProtectSlider->setRelativeValue(0.8f);
    m_pDock->setStructureDetectionType(7);
    Load();
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(m_pDock->m_pTonemappingMultipleDaylightButton->isChecked());
    EXPECT_EQ(m_pDock->m_pTonemappingEdgeProtectSlider->value(),
              m_pDock->m_pTonemappingEdgeProtectSlider->defaultValue());
    EXPECT_EQ(m_pDock->structureDetectionType(), 0);
    EXPECT_FLOAT_EQ(m_pDock->m_pStructureSmoothSlider->relativeValue(), 0.25f);
    for (HDRSlider *slider : m_pDock->m_apStructureValueSlider)
        EXPECT_FLOAT_EQ(slider->relativeValue(), 1.0f);
    EXPECT_TRUE(m_pDock->isExpertMode());
    EXPECT_FALSE(m_pDock->m_pFinishModeButton->isChecked());
}

TEST_F(DockProjectState, StencilCountIsClampedAndMissingFieldsTakeTheDefaults)
{
    struct SCase
    {
        QVariant amount;
        unsigned used;
        const char *why;
    } cases[] = {
        {3, 3u, "exactly the counted groups, whatever was there"},
        {0, 0u, "none: all stencils go before the count is read"},
        {600, 500u, "no more than the slots there are"},
        {-4, 0u, "a negative count reads none"},
        {QVariant(), 0u, "no count: none"},
    };
    for (const SCase &c : cases)
    {
        // Seven used slots are more than the small counts in the cases, so a stencil that outlived
        // the load would show in the used count.
        for (unsigned i = 0; i < 7; ++i)
            m_Host.SetStencilSettings(i, Stencil(0.9, 0.05f, false));
        std::map<QString, QVariant> file = {{"Stencil0/radius", QVariant::fromValue(0.04f)},
                                            {"Stencil0/srcx", 0.3},
                                            {"Stencil1/opacity", QVariant::fromValue(0.5f)}};
        // An invalid QVariant stands for a file without the count key; the stencil groups are
        // still written, but must not be read.
        if (c.amount.isValid())
            file["StencilAmount"] = c.amount;
        WriteFile(file);
        Load();
        EXPECT_EQ(m_Host.UsedStencilCount(), c.used) << c.why;
        // Slots 0 and 1 are looked at only where the count covers them; the other cases end with
        // no used stencil.
        if (c.used >= 2)
        {
            EXPECT_EQ(m_Host.StencilSettings(0).fRadiusRel, 0.04f);
            // 0.3 is stored as a double but comes back rounded to float. The y coordinate has no
            // key and takes the default 0.5.
            EXPECT_EQ(m_Host.StencilSettings(0).fPntSrcPosRel, QPointF(double(0.3f), 0.5));
            // Stencil 1 has no radius: the default, not stencil 0's.
            SStencilSettings second;
            second.fOpacity = 0.5f;
            EXPECT_EQ(m_Host.StencilSettings(1), second);
            // The last counted group, 2 or 499, has no keys in the file. It still occupies a slot
            // and holds nothing but defaults.
            EXPECT_EQ(m_Host.StencilSettings(c.used - 1), SStencilSettings()) << c.why;
        }
    }
}

// The pipeline applies what a project brought: a run's settings carry the
// loaded stencils packed in slot order, NaN replaced, zeros beyond.
TEST_F(DockProjectState, LoadedStencilsReachTheRunSettings)
{
    WriteFile({{"StencilAmount", 2},
               {"Stencil0/dstx", 0.25},
               {"Stencil0/radius", QVariant::fromValue(0.04f)},
               {"Stencil1/srcy", 0.125},
               {"Stencil1/radius", QVariant::fromValue(std::numeric_limits<float>::quiet_NaN())}});
    Load();
    SPostProcessingSettings settings;
    m_pDock->fillPostProcessingSettings(settings);
    // Checked before the dereference in the next line.
    ASSERT_TRUE(settings.mainWindow.stencils);
    const MP_StencilList &list = *settings.mainWindow.stencils;
    ASSERT_EQ(list.count, 2);
    // In the run's list the names ending in 1 hold the destination and those ending in 2 the
    // source: dstx arrives in x1, srcy in y2.
    EXPECT_EQ(list.x1[0], 0.25f);
    EXPECT_EQ(list.radius[0], 0.04f);
    EXPECT_EQ(list.y2[1], 0.125f);
    EXPECT_EQ(list.radius[1], SStencilSettings().fRadiusRel);
    EXPECT_EQ(list.x1[2], 0.0f);
    EXPECT_EQ(list.radius[2], 0.0f);

    // A copy: the host's next build does not reach a run already handed out.
    m_Host.ResetStencils();
    // Makes the host build its arrays again, now without stencils, while the settings filled
    // earlier must still report two.
    m_Host.GetStencilParamArrays();
    EXPECT_EQ(settings.mainWindow.stencils->count, 2);
}

TEST_F(DockProjectState, TheLookTravelsAsLoadedAndASizeZeroFileKeepsTheDocksLook)
{
    // No look: the file says size 0, and loading it keeps the look a dock has.
    ASSERT_TRUE(Save());
    // Save() is given no look here, yet the file must exist and state a size of 0.
    QFile file(DataPath() + QStringLiteral("/lut.cube"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("LUT_3D_SIZE 0\n"));
    file.close();

    Rebuild();
    // Size 2 means 2 * 2 * 2 entries of three values, hence the 24 floats below. Each is a
    // multiple of 1/32 and exact in binary, so equality can be tested.
    m_pDock->m_iLUTSize = 2;
    m_pDock->m_sLUTTitle = QStringLiteral("vorher");
    for (int i = 0; i < 24; ++i)
        m_pDock->m_afLUT[i] = float(i) / 32.0f;
    Load();
    EXPECT_EQ(m_pDock->m_iLUTSize, 2);
    EXPECT_EQ(m_pDock->m_sLUTTitle, QStringLiteral("vorher"));
    EXPECT_EQ(m_pDock->m_afLUT[23], 23.0f / 32.0f);

    // With a look: the table as loaded, not the adjusted one.
    for (int i = 0; i < 24; ++i)
        m_pDock->m_afLUTCalc[i] = 0.5f;
    // The adjusted table is 0.5 throughout. Had it been saved in place of the loaded one, the
    // comparison after loading would fail for every index but 16.
    ASSERT_TRUE(Save());
    // A new dock, so that the size, title and table found after loading come from the file.
    Rebuild();
    Load();
    EXPECT_EQ(m_pDock->m_iLUTSize, 2);
    EXPECT_EQ(m_pDock->m_sLUTTitle, QStringLiteral("vorher"));
    // The look passes through a text file, so the values are compared with a small tolerance.
    for (int i = 0; i < 24; ++i)
        EXPECT_NEAR(m_pDock->m_afLUT[i], float(i) / 32.0f, 1e-6f) << i;
}

TEST_F(DockProjectState, ASaveWhoseLookCannotBeWrittenFails)
{
    auto settings = Settings();
    // Calls SaveProject() directly because Save() would create the folder, and this failure
    // depends on the folder not being there.
    EXPECT_FALSE(m_pDock->SaveProject(settings.get(), m_Dir.filePath(QStringLiteral("missing/folder"))));
}
} // namespace

} // namespace DockProjectState_test
