// The painter's tool bar against a fake window: which brush a mask gets,
// the ranges for the current result, arming and disarming the painter with
// the mode buttons and Escape, what each mode shows, the slots writing the
// selected brush, its shortcuts, the brushes in the project and in brush
// files, and the bar's row at 1920 x 1080. With VORNEL_SHOT_DIR set, the
// bar's picture is written there as "painter_tool_bar.png".
#include "SePaFakeWindow.h"

#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_PaintControls.h"
#include "selectivepainter/SePa_PaintParam.h"
#include "selectivepainter/SePa_Painter.h"

#include "app/desktop/DesktopFunctions.h"
#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/ButtonGroup.h"
#include "gui/toolkit/HideCapsules.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SePa_PaintControls_test
{

namespace
{
using D = CSePa_MaskDescription;
using Runner = testsupport::CScriptedDialogRunner;

// The page a capsule shows: its object's index, -1 for the empty page.
template <class Capsule>
int Shown(const Capsule *capsule)
{
    // Index 0 is the empty page, so object 0 sits at index 1 and is answered as 0.
    return capsule->currentIndex() - 1;
}

// The whole screen counts as available, with nothing taken off for a task bar, so the window's
// size depends on 1920 x 1080 alone.
class CFullHdScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return Geometry(); }
};

// The tool bar runs against a fake window that supplies masks, painter and the usable flag. The
// bar keeps the address of m_Window and is declared after it, so it is destroyed first.
class SePaPaintControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        // The result's size has to be known before InitBrushRanges derives the ranges from it, and
        // a mask has to be selected before UpdateControls can show its brush. Slot 1 of the
        // Standard family is the selected one unless a test changes it.
        SetResult(40, 30);
        m_Window.m_Masks.tCreateMasks({40, 30});
        m_Window.m_Masks.PrepareDisplay();
        Select(D(D::eSTANDARD, 1));
        m_pBar = std::make_unique<CSePa_PaintControls>(&m_Window);
        QObject::connect(m_pBar.get(), &CSePa_PaintControls::SigUpdate,
                         [this](quint32 flags) { m_Flags.push_back(flags); });
        m_pBar->InitBrushRanges();
        m_pBar->UpdateControls();
    }

    // Changes only what the host reports. The brushes keep their old ranges until InitBrushRanges
    // is called.
    void SetResult(int width, int height)
    {
        m_Host.m_ResultImage.assign(size_t(width) * size_t(height) * 3, 2000);
        m_Host.m_iResultWidth = width;
        m_Host.m_iResultHeight = height;
    }
    void Select(const D &id) { m_Window.m_Masks.OnSelectMask(id); }
    // Looked up anew on each call, so after another Select it names another brush. Do not keep the
    // reference when the selection changes.
    CSePa_PaintParam &Selected() { return *m_pBar->GetPaintParam(m_Window.m_Masks.GetSelectedId()); }
    // Size and tolerance share one capsule, each on its own page, which is why either slider can
    // be reached whatever is being shown.
    GUI::CSlider *SizeSlider() { return m_pBar->SizeCapsule()->GetObject(m_pBar->SizePage()); }
    GUI::CSlider *ToleranceSlider() { return m_pBar->SizeCapsule()->GetObject(m_pBar->TolerancePage()); }
    QAbstractButton *BrushModeButton(int capsule)
    {
        return m_pBar->ToolCapsule(capsule)->GetObject(m_pBar->BrushModePage());
    }
    QAbstractButton *PickModeButton(int capsule)
    {
        return m_pBar->ToolCapsule(capsule)->GetObject(m_pBar->PickModePage());
    }
    int Mode() { return m_Window.m_Painter.GetMode(); }
    // Hands out the recorded flags and leaves the list empty, so each check sees only the signals
    // since the last one.
    std::vector<quint32> TakeFlags() { return std::exchange(m_Flags, {}); }

    testsupport::CRecordingDockHost m_Host;
    CSePaFakeWindow m_Window;
    std::unique_ptr<CSePa_PaintControls> m_pBar;
    std::vector<quint32> m_Flags;
};
} // namespace

TEST_F(SePaPaintControlsTest, EveryMaskSlotHasItsOwnBrushAndAnythingElseTheFallback)
{
    struct Case
    {
        D id;
        int groupCode, index;
        const char *why;
    };
    // The group code is the Standard one plus an offset per family: 1 for Composite, 2 for
    // Texture, 5 for Colorize. The index is the slot and not the key. Ids that name no slot get
    // the fallback, marked by eGC_NONE and -1; the lookup answers a brush even for them.
    const Case cases[] = {
        {D(D::eSTANDARD, 0), eGC_PAINTPARAM_STANDARD, 0, "the first slot"},
        {D(D::eSTANDARD, 14), eGC_PAINTPARAM_STANDARD, 14, "the last Standard slot"},
        {D(D::eCOMPOSITE, D::sKeyOfSlot(D::eCOMPOSITE, 7)), eGC_PAINTPARAM_STANDARD + 1, 7, "Composite by key"},
        {D(D::eTEXTURE, D::sKeyOfSlot(D::eTEXTURE, 15)), eGC_PAINTPARAM_STANDARD + 2, 15, "the last Texture slot"},
        {D(D::eCOLORIZE, D::sKeyOfSlot(D::eCOLORIZE, 7)), eGC_PAINTPARAM_STANDARD + 5, 7, "the last brush of all"},
        {D(), eGC_NONE, -1, "no mask"},
        {D(D::eSTANDARD, 15), eGC_NONE, -1, "past the Standard slots"},
        {D(D::e3D, 0), eGC_NONE, -1, "the 3D slot has no key"},
        {D(D::eCOLORFILTER, -1), eGC_NONE, -1, "a family without a key"},
        {D(6, 0), eGC_NONE, -1, "no such family"},
    };
    for (const Case &c : cases) {
        const CSePa_PaintParam *brush = m_pBar->GetPaintParam(c.id);
        EXPECT_EQ(brush->eGroupCode, c.groupCode) << c.why;
        EXPECT_EQ(brush->iIndex, c.index) << c.why;
    }
    EXPECT_FLOAT_EQ(m_pBar->GetPaintParam(D(D::eCOMPOSITE, D::sKeyOfSlot(D::eCOMPOSITE, 2)))->m_fOpacityRel, 1.0f)
        << "each brush starts at its slot's defaults";

    // Whatever is done to the fallback is gone at the next lookup.
    CSePa_PaintParam *fallback = m_pBar->GetPaintParam(D());
    fallback->m_fOpacityRel = 0.1f;
    fallback->InitRange(1414);
    // A different invalid id gets the same fallback, put back to its start: opacity 0.5 instead of
    // 0.1, and a size of 2 pixels, so the range set above is gone as well.
    fallback = m_pBar->GetPaintParam(D(D::eSTANDARD, 99));
    EXPECT_FLOAT_EQ(fallback->m_fOpacityRel, 0.5f);
    EXPECT_EQ(fallback->BrushSizePixels(), 2);
}

TEST_F(SePaPaintControlsTest, RangesFollowTheCurrentResultAndKeepTheRelativeSizes)
{
    // The range for every picture size is the brush record's; here the bar
    // hands the result's size to every slot brush.
    Selected().SetBrushSizeRel(0.5f);
    struct Case
    {
        int width, height, max;
    };
    // The empty result comes last on purpose: its range of 2 to 707 is the one the pixel size
    // below is computed from.
    for (const Case &c : {Case{100, 100, 29}, Case{10, 10, 3}, Case{0, 0, 707}}) {
        SetResult(c.width, c.height);
        m_pBar->InitBrushRanges();
        // The first and the last slot brush, neither of them selected, so the ranges must reach
        // more than the current brush.
        for (const D &id : {D(D::eSTANDARD, 0), D(D::eCOLORIZE, D::sKeyOfSlot(D::eCOLORIZE, 7))}) {
            EXPECT_TRUE(m_pBar->GetPaintParam(id)->bRangeSet);
            EXPECT_EQ(m_pBar->GetPaintParam(id)->iBrushSizeMax, c.max) << c.width << " x " << c.height;
        }
    }
    // 2 + 0.5 * (707 - 2) = 354.5, rounded to 355. The relative size is what a brush keeps; the
    // pixels follow from its range.
    EXPECT_EQ(Selected().BrushSizePixels(), 355) << "0.5 on 2..707 survives the new ranges";
    EXPECT_EQ(m_pBar->GetPaintParam(D())->iBrushSizeMax, 2) << "the fallback gets no range";

    // A new opening unchecks the mode buttons without disarming anything.
    m_pBar->ModeButton(0)->click();
    TakeFlags();
    m_pBar->InitBrushRanges();
    EXPECT_FALSE(m_pBar->ModeButton(0)->isChecked());
    EXPECT_TRUE(TakeFlags().empty());
}

TEST_F(SePaPaintControlsTest, ModeButtonsArmThePainterAndTheModeDecidesWhatIsShown)
{
    struct Case
    {
        int button;
        int mode;
        quint32 flags;
        // What the capsules show: tool capsules (brush / pick page or -1),
        // size capsule, opacity, edge detection, softness.
        int tool, size, opacity, edge, softness;
    };
    const int brushPage = m_pBar->BrushModePage(), pickPage = m_pBar->PickModePage();
    const int sizePage = m_pBar->SizePage(), tolerancePage = m_pBar->TolerancePage();
    // Brush modes show everything, picking shows the tolerance instead of the size and no other
    // slider, and filling needs only the opacity. Filling also signals 0, so it cannot be told
    // from disarming by its flags.
    const Case cases[] = {
        {0, eMODE_ADD, kSePa_UpdateBrush, brushPage, sizePage, 0, 0, 0},
        {3, eMODE_SUBTRACT_CLIP, kSePa_UpdateBrush, brushPage, sizePage, 0, 0, 0},
        {4, eMODE_SMOOTH, kSePa_UpdateBrush, brushPage, sizePage, 0, 0, 0},
        {5, eMODE_PICK, kSePa_UpdatePick, pickPage, tolerancePage, -1, -1, -1},
        {6, eMODE_FILL, 0, -1, -1, 0, -1, -1},
    };
    // The buttons are clicked one after the other without disarming between them, so each click
    // also has to release the button before it.
    for (const Case &c : cases) {
        m_pBar->ModeButton(c.button)->click();
        EXPECT_EQ(Mode(), c.mode) << c.button;
        EXPECT_TRUE(m_pBar->EscapeShortcut()->isEnabled());
        EXPECT_EQ(TakeFlags(), std::vector<quint32>{c.flags}) << c.button;
        // A click arms the painter and signals; the capsules are turned to their pages by this
        // refresh.
        m_pBar->UpdateControls();
        for (int i = 0; i < CSePa_PaintControls::kToolCapsules; ++i)
            EXPECT_EQ(Shown(m_pBar->ToolCapsule(i)), c.tool) << c.button;
        EXPECT_EQ(Shown(m_pBar->SizeCapsule()), c.size) << c.button;
        EXPECT_EQ(Shown(m_pBar->OpacityCapsule()), c.opacity) << c.button;
        EXPECT_EQ(Shown(m_pBar->EdgeDetectCapsule()), c.edge) << c.button;
        EXPECT_EQ(Shown(m_pBar->SoftnessCapsule()), c.softness) << c.button;
    }

    // Clicking the checked button disarms; so does Escape.
    m_pBar->ModeButton(6)->click();
    // Button 6 was still checked from the last case, so the click released it. The signal carries
    // 0 as it did for arming, and only the mode shows the difference.
    EXPECT_EQ(Mode(), eMODE_NONE);
    EXPECT_FALSE(m_pBar->EscapeShortcut()->isEnabled());
    EXPECT_EQ(TakeFlags(), std::vector<quint32>{0});
    m_pBar->UpdateControls();
    EXPECT_EQ(Shown(m_pBar->ToolCapsule(0)), -1);
    EXPECT_EQ(Shown(m_pBar->OpacityCapsule()), -1);

    m_pBar->ModeButton(1)->click();
    ASSERT_EQ(Mode(), eMODE_ADD_CLIP);
    // The signal is emitted directly, as a real key press would need a window with the focus.
    emit m_pBar->EscapeShortcut()->activated();
    EXPECT_EQ(Mode(), eMODE_NONE);
    EXPECT_FALSE(m_pBar->ModeButton(1)->isChecked());
    EXPECT_FALSE(m_pBar->EscapeShortcut()->isEnabled());
}

TEST_F(SePaPaintControlsTest, ToolsNeedAUsableWindowAndASelectedMask)
{
    m_pBar->ModeButton(0)->click();
    // The painter stays armed while the tools become unusable, which is why the size slider is
    // still expected below.
    m_Window.m_bToolsUsable = false;
    m_pBar->UpdateControls();
    EXPECT_FALSE(m_pBar->ModeButton(0)->isEnabled());
    EXPECT_EQ(Shown(m_pBar->ToolCapsule(0)), -1) << "no brush-mode buttons while the tools are unusable";
    EXPECT_EQ(Shown(m_pBar->SizeCapsule()), m_pBar->SizePage()) << "the sliders follow the mode alone";

    m_Window.m_bToolsUsable = true;
    // Preparing the display again drops the selection. The tools are usable once more, so the
    // missing mask is all that keeps the button disabled.
    m_Window.m_Masks.PrepareDisplay();
    m_pBar->UpdateControls();
    EXPECT_FALSE(m_pBar->ModeButton(0)->isEnabled()) << "no mask selected";
    Select(D(D::eSTANDARD, 2));
    m_pBar->UpdateControls();
    EXPECT_TRUE(m_pBar->ModeButton(0)->isEnabled());
}

TEST_F(SePaPaintControlsTest, ControlsWriteTheSelectedBrushOnly)
{
    m_pBar->ModeButton(0)->click();
    m_pBar->UpdateControls();
    TakeFlags();
    ASSERT_TRUE(BrushModeButton(0)->isChecked()) << "region growth by default";

    // Ray casting gives the engine brush type 1, region growth type 2. The flag in the record and
    // the type are checked together, as the engine is given the type.
    BrushModeButton(1)->click();
    EXPECT_TRUE(Selected().m_bRayCastEnabled);
    EXPECT_EQ(Selected().GetEngineBrush().iBrushType, 1);
    BrushModeButton(0)->click();
    EXPECT_FALSE(Selected().m_bRayCastEnabled);
    EXPECT_EQ(Selected().GetEngineBrush().iBrushType, 2);
    EXPECT_EQ(TakeFlags(), (std::vector<quint32>{0x04, 0x04}));

    // The slot takes the button's number from 0, the record counts from 1: button 2 stores 3.
    // Number 3 would store 4, which does not exist, and is refused without a signal.
    m_pBar->OnPickMode(2);
    EXPECT_EQ(Selected().m_iPickMode, 3);
    m_pBar->OnPickMode(3);
    EXPECT_EQ(Selected().m_iPickMode, 3) << "no fourth pick mode";
    EXPECT_EQ(TakeFlags(), std::vector<quint32>{0}) << "and no update for it";

    SizeSlider()->SetValue(505, false);
    EXPECT_FLOAT_EQ(Selected().m_fBrushSizeRel, 0.5f) << "the slider's position, not its 505 per mille";
    ToleranceSlider()->SetNormalizedValue(0.25f, false);
    EXPECT_FLOAT_EQ(Selected().m_fToleranceRel, 0.25f);
    // The opacity slider counts in per cent, so 80 is stored as 0.8.
    m_pBar->OpacityCapsule()->GetObject(0)->SetValue(80, false);
    EXPECT_FLOAT_EQ(Selected().m_fOpacityRel, 0.8f);
    // One update per slider in the order they were moved. Tolerance adds the bit 0x08 to the 0x24
    // that size and opacity send.
    EXPECT_EQ(TakeFlags(), (std::vector<quint32>{0x24, 0x2C, 0x24}));

    // Another mask shows its own brush, untouched.
    Select(D(D::eSTANDARD, 12));
    // Slot 12 was never written, so its own defaults must appear: opacity 0.75 and the first pick
    // mode, not the 0.8 and the third mode just given to slot 1.
    m_pBar->UpdateControls();
    EXPECT_NEAR(SizeSlider()->GetNormalizedValue(), 0.14151515f, 0.001f);
    EXPECT_NEAR(m_pBar->OpacityCapsule()->GetObject(0)->GetNormalizedValue(), 0.75f, 0.01f);
    EXPECT_FALSE(PickModeButton(2)->isChecked());
    EXPECT_TRUE(PickModeButton(0)->isChecked());
    EXPECT_TRUE(TakeFlags().empty()) << "showing a brush changes nothing";
    // Back on slot 1 its third pick mode is shown again: the values live in the brush, and the
    // controls only display them.
    Select(D(D::eSTANDARD, 1));
    m_pBar->UpdateControls();
    EXPECT_TRUE(PickModeButton(2)->isChecked());
}

TEST_F(SePaPaintControlsTest, ShortcutsOfTheFileClickAndStep)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shortcuts.ini"));
    {
        // The block ends before the map opens the file, because QSettings writes its values out at
        // the latest when it is destroyed.
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue(QStringLiteral("SelectivePainter/paintModePick"), QStringLiteral("P"));
        ini.setValue(QStringLiteral("SelectivePainter/brushModeRaycast"), QStringLiteral("Shift+R"));
        ini.setValue(QStringLiteral("SelectivePainter/brushSizePlusA"), QStringLiteral("]"));
        // An action of the right name in another group. It must not become a shortcut, so three
        // are expected and not four.
        ini.setValue(QStringLiteral("Other/paintModeAdd"), QStringLiteral("A"));
    }
    ShortcutMap map(file);
    map.SetGroup(QStringLiteral("SelectivePainter"));
    m_pBar->SetUpShortcuts(&map);
    QShortcut *pick = nullptr, *sizePlus = nullptr;
    int count = 0;
    // The Escape shortcut is also a child of the bar but does not come from the file, so it is
    // left out of the count.
    for (QShortcut *shortcut : m_pBar->findChildren<QShortcut *>()) {
        if (shortcut == m_pBar->EscapeShortcut())
            continue;
        ++count;
        if (shortcut->key() == QKeySequence(QStringLiteral("P")))
            pick = shortcut;
        if (shortcut->key() == QKeySequence(QStringLiteral("]")))
            sizePlus = shortcut;
    }
    EXPECT_EQ(count, 3) << "actions without a sequence in the group make nothing";
    // The signals below are emitted through these pointers, so a missing shortcut has to end the
    // test here.
    ASSERT_TRUE(pick && sizePlus);
    emit pick->activated();
    EXPECT_EQ(Mode(), eMODE_PICK);
    // The size steps while its slider is shown, in a brush mode.
    m_pBar->ModeButton(0)->click();
    // Picking was armed a moment ago and shows the tolerance. The brush mode and this refresh
    // bring the size slider back, which the step needs.
    m_pBar->UpdateControls();
    const int before = SizeSlider()->GetValue();
    emit sizePlus->activated();
    EXPECT_EQ(SizeSlider()->GetValue(), before + 5);
}

TEST_F(SePaPaintControlsTest, ProjectHoldsTheBrushesOfThePictureOnly)
{
    QTemporaryDir dir;
    QSettings project(dir.filePath(QStringLiteral("SelectivePainter.ini")), QSettings::IniFormat);
    // A reset also takes the ranges away, and a brush without a range is not written. A project
    // saved before any picture was opened thus gets no groups.
    m_pBar->ResetBrushParams();
    m_pBar->tSave(&project);
    EXPECT_TRUE(project.childGroups().isEmpty()) << "no brush has a range after a reset";

    m_pBar->InitBrushRanges();
    const D colorize(D::eCOLORIZE, D::sKeyOfSlot(D::eCOLORIZE, 3));
    // Set after the ranges exist. One brush of each of two families is changed, so the loading
    // below is checked with a key as well as with a plain slot.
    m_pBar->GetPaintParam(colorize)->m_fSoftnessRel = 0.125f;
    m_pBar->GetPaintParam(D(D::eSTANDARD, 4))->m_iPickMode = 3;
    m_pBar->tSave(&project);
    // The expected number is taken from the mask description instead of a constant, so a change to
    // the enabled slots does not break the test.
    int enabled = 0;
    for (int family = 0; family < D::eNUM_TYPES; ++family)
        for (int slot = 0; slot < D::sNumSlots(family); ++slot)
            enabled += D::sIsSlotEnabled(family, slot) ? 1 : 0;
    EXPECT_EQ(project.childGroups().size(), enabled) << "one group per enabled slot, no fallback";
    EXPECT_TRUE(project.childGroups().contains(QStringLiteral("PaintParam_Standard_04")));

    CSePaFakeWindow window;
    CSePa_PaintControls loaded(&window);
    // Another bar on another window reads the same settings, so nothing can be left over in
    // memory. The last two arguments are the version, 2.1, the one the bar writes into its brush
    // files.
    loaded.tLoad(&project, 2, 1);
    EXPECT_FLOAT_EQ(loaded.GetPaintParam(colorize)->m_fSoftnessRel, 0.125f);
    EXPECT_EQ(loaded.GetPaintParam(D(D::eSTANDARD, 4))->m_iPickMode, 3);
    // A brush that was not changed comes back with the default pick mode 1, so the values of slot
    // 4 have not spread to its neighbour.
    EXPECT_EQ(loaded.GetPaintParam(D(D::eSTANDARD, 5))->m_iPickMode, 1);
}

TEST_F(SePaPaintControlsTest, BrushFilesSaveAndLoadTheSelectedBrush)
{
    QTemporaryDir dir;
    Runner runner;
    Selected().m_fEdgeDetectRel = 0.3f;
    Selected().m_iPickMode = 3;
    const QString base = dir.filePath(QStringLiteral("brush"));
    runner.Then(Runner::ChooseFile(base));
    m_pBar->OnSave();
    const QString path = base + QStringLiteral(".spb");
    ASSERT_TRUE(QFile::exists(path)) << "a name without ending gets the brush files' one";
    {
        // Read with a separate QSettings, not through the bar, so the keys themselves are fixed by
        // the test. The group is named PaintParam_User whatever the slot, which lets another mask
        // load the file.
        QSettings file(path, QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("VersionMajor")).toInt(), 2);
        EXPECT_EQ(file.value(QStringLiteral("VersionMinor")).toInt(), 1);
        EXPECT_FLOAT_EQ(file.value(QStringLiteral("PaintParam_User/m_fEdgeDetectRel")).toFloat(), 0.3f);
    }

    // Loaded into another mask's brush; the controls show it.
    Select(D(D::eSTANDARD, 7));
    // Loading overwrites the brush, so it asks first and opens the file dialog second. The answers
    // are queued in that order.
    runner.Then(Runner::PressButton(QStringLiteral("Ja"))).Then(Runner::ChooseFile(path));
    m_pBar->OnLoad();
    EXPECT_FLOAT_EQ(Selected().m_fEdgeDetectRel, 0.3f);
    EXPECT_EQ(Selected().m_iPickMode, 3);
    // No UpdateControls is called here: loading has to refresh the controls itself.
    EXPECT_NEAR(m_pBar->EdgeDetectCapsule()->GetObject(0)->GetNormalizedValue(), 0.3f, 0.01f);

    // Declined: no file dialog, nothing changes.
    const int runs = runner.m_Runs.size();
    runner.Then(Runner::PressButton(QStringLiteral("Nein")));
    m_pBar->OnLoad();
    // Just one more run, the question. A file dialog would have counted as a second.
    EXPECT_EQ(runner.m_Runs.size(), runs + 1);
}

TEST_F(SePaPaintControlsTest, BrushFileVersionsAndTheirOlderKey)
{
    QTemporaryDir dir;
    struct Case
    {
        int major, minor;
        bool luminance;
        int pickMode;
        const char *why;
    };
    // All files store pick mode 3, so the result tells which rule applied: 2 comes from the older
    // key, 3 from the stored mode, and 1 is the default of a brush that was not loaded.
    const Case cases[] = {
        {2, 0, true, 2, "2.0 says luminance by its older key, whatever the pick mode"},
        {2, 1, true, 3, "2.1 ignores the older key"},
        {2, 0, false, 3, "the older key false keeps the pick mode"},
        {3, 0, false, 1, "another major version is left alone"},
    };
    Runner runner;
    for (const Case &c : cases) {
        // Puts the pick mode back to 1 and the opacity to 0.5. Without it the case of version 3.0
        // would find the 3 loaded before it.
        m_pBar->ResetBrushParams();
        const QString path = dir.filePath(QStringLiteral("v%1%2%3.spb").arg(c.major).arg(c.minor).arg(c.luminance));
        {
            QSettings file(path, QSettings::IniFormat);
            file.setValue(QStringLiteral("VersionMajor"), c.major);
            file.setValue(QStringLiteral("VersionMinor"), c.minor);
            file.setValue(QStringLiteral("PaintParam_User/m_iPickMode"), 3);
            file.setValue(QStringLiteral("PaintParam_User/m_bPickLuminanceEnabled"), c.luminance);
            // Text that could be read as a float without being a usable opacity. The brush must
            // keep its 0.5.
            file.setValue(QStringLiteral("PaintParam_User/m_fOpacityRel"), QStringLiteral("nan"));
        }
        runner.Then(Runner::PressButton(QStringLiteral("Ja"))).Then(Runner::ChooseFile(path));
        m_pBar->OnLoad();
        EXPECT_EQ(Selected().m_iPickMode, c.pickMode) << c.why;
        EXPECT_FLOAT_EQ(Selected().m_fOpacityRel, 0.5f) << "a value that is no number keeps the brush's";
    }
}

TEST_F(SePaPaintControlsTest, BrushFileSavesReportFailureAndUnrangedBrushes)
{
    QTemporaryDir dir;
    Runner runner;
    // The folders are never created, so the file cannot be written. The second answer closes the
    // message that reports it.
    runner.Then(Runner::ChooseFile(dir.filePath(QStringLiteral("missing/folder/brush.spb"))))
        .Then(Runner::PressButton(QStringLiteral("Ok")));
    m_pBar->OnSave();
    ASSERT_EQ(runner.m_Runs.size(), 2);
    EXPECT_TRUE(runner.m_Runs[1].text.contains(QStringLiteral("brush.spb"))) << "the failure is shown";

    // A brush without a range for the picture: the version keys only.
    m_pBar->ResetBrushParams();
    const QString path = dir.filePath(QStringLiteral("empty.spb"));
    runner.Then(Runner::ChooseFile(path));
    m_pBar->OnSave();
    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("VersionMajor")).toInt(), 2);
    // The file exists and has its version, but no brush group, the same rule as for the project.
    EXPECT_TRUE(file.childGroups().isEmpty());
}

// Without the fixture, as the screen and the icon theme are global and must be set before the bar
// is built and put back after it is gone. The inner block destroys the bar first.
TEST(SePaPaintControlsLayout, TheRowFitsTheWindowLeftToRight)
{
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope width(1920);
    CFullHdScreen screen;
    IDesktopScreen::Install(&screen);
    const QString previousTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    {
        testsupport::CRecordingDockHost host;
        host.m_ResultImage.assign(40 * 30 * 3, 2000);
        host.m_iResultWidth = 40;
        host.m_iResultHeight = 30;
        CSePaFakeWindow window;
        window.m_Masks.tCreateMasks({40, 30});
        window.m_Masks.PrepareDisplay();
        window.m_Masks.OnSelectMask(D(D::eSTANDARD, 1));
        CSePa_PaintControls bar(&window);
        bar.InitBrushRanges();
        // A brush mode fills every capsule, so the row is measured with nothing left empty.
        bar.ModeButton(0)->click();
        bar.UpdateControls();
        const int windowWidth = SePa_WindowSize().width();
        EXPECT_EQ(windowWidth, 1728);
        bar.resize(windowWidth, bar.sizeHint().height());
        bar.show();
        // The layout is applied while events are handled, so the geometries are read only after
        // this.
        QApplication::processEvents();
        EXPECT_LE(bar.minimumSizeHint().width(), windowWidth) << "the row fits the window";

        // Left to right, each inside the bar and clear of the one before.
        std::vector<QWidget *> row;
        for (int id = 0; id < CSePa_PaintControls::kModeButtons; ++id)
            row.push_back(bar.ModeButton(id));
        for (int i = 0; i < CSePa_PaintControls::kToolCapsules; ++i)
            row.push_back(bar.ToolCapsule(i));
        row.insert(row.end(), {bar.SizeCapsule(), bar.OpacityCapsule(), bar.EdgeDetectCapsule(),
                               bar.SoftnessCapsule(), bar.SaveButton(), bar.LoadButton()});
        // Starts at -1 so that a first widget at 0 passes. QRect::right() is the last column
        // inside, so neighbours that touch are allowed: after one that covers 0 to 49, the next
        // may start at 50.
        int right = -1;
        for (QWidget *widget : row) {
            const QRect r = widget->geometry();
            EXPECT_TRUE(widget->isVisible());
            EXPECT_TRUE(bar.rect().contains(r)) << widget->metaObject()->className();
            EXPECT_GT(r.left(), right) << widget->metaObject()->className();
            right = r.right();
        }
        EXPECT_FALSE(bar.ModeButton(0)->icon().isNull()) << "the icons come from the theme";
        EXPECT_FALSE(bar.LoadButton()->icon().isNull());

        // The picture is optional. The folder has to exist, since saving an image does not create
        // it, and a failed save fails the test.
        const QString folder = qEnvironmentVariable("VORNEL_SHOT_DIR");
        if (!folder.isEmpty())
        {
            EXPECT_TRUE(bar.grab().toImage().save(QDir(folder).filePath(QStringLiteral("painter_tool_bar.png"))));
        }
    }
    // The checks above are all EXPECT, so a failure still gets here. An ASSERT would leave the
    // test early and hand the theme, and a pointer to a screen that no longer exists, to the tests
    // that follow.
    QIcon::setThemeName(previousTheme);
    IDesktopScreen::Install(nullptr);
}

} // namespace SePa_PaintControls_test
