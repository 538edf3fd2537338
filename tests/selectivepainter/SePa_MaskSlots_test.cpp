// The mask panel's operations in the painter window, on masks of a 64 x 48
// result: removal with its question, pastes, gradients and image files on
// an empty mask, the intensity operations, undo and redo, the layer effect,
// switching on and the intensity, Smart Mode and the Colorize page. Each
// operation's recalculation is counted in the painter's log.
#include "selectivepainter/SelectivePainter.h"

#include "gui/toolkit/BlendModeList.h"
#include "gui/toolkit/CheckBox.h"
#include "gui/toolkit/ColorElement.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "model/imagefiles/GradientMask.h"
#include "selectivepainter/SePa_GradientDialog.h"
#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_MaskControls.h"
#include "selectivepainter/SePa_MaskFiles.h"
#include "selectivepainter/SePa_Painter.h"
#include "selectivepainter/SePa_TypeControlStack.h"
#include "selectivepainter/SePa_TypeParam.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SePa_MaskSlots_test
{
namespace
{
using D = CSePa_MaskDescription;
using Runner = testsupport::CScriptedDialogRunner;
using Samples = std::vector<uint16_t>;

// A mask holds 64 x 48 = 3072 samples of 16 bits, an image three times as many. Width and height
// differ, so a call that swapped them would not go unnoticed as easily as on a square.
constexpr int kW = 64;
constexpr int kH = 48;
// The option that decides whether OnRemove asks first. SetUp turns it on, and the test without
// confirmations turns it off again.
const char kQueriesKey[] = "automatics/m_pAutoSafeBoxCheckBox";

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa". The tests pass whole log phrases, for which this makes no difference.
int Count(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A short blend-mode list shaped like the post-processing dock's: a
// separator between the groups, the mode number as item data.
void FillBlendModes(QComboBox *combo)
{
    // The separator takes a row of its own, so a row number is not a mode number: "Blendmode
    // Addieren" is row 3 of this list but carries 45. The layer effect test depends on that
    // difference.
    combo->addItem(QStringLiteral("Blendmode Normal"), 0u);
    combo->addItem(QStringLiteral("Blendmode Durchschnitt"), 4u);
    combo->insertSeparator(combo->count());
    combo->addItem(QStringLiteral("Blendmode Addieren"), 45u);
    combo->addItem(QStringLiteral("Blendmode begrenzt Addieren"), 46u);
}

// Each test gets a new window and works on its mask panel directly. The panel's effects are read
// in three places: the containers' buffers and parameters, the SigUpdate signal with its flags,
// and the painter's log captured by Logged.
class SePaMaskSlots : public ::testing::Test
{
protected:
    // The order counts here. The application must exist before any widget, and the blend-mode
    // filler is installed before the window, whose layer effect list it fills. Masks and images
    // are then created for the same size as the host's result.
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        m_Options.m_Values.insert(QLatin1String(kQueriesKey), true);
        SetBlendModeListFiller(&FillBlendModes);
        const QSize size(kW, kH);
        // Flat pictures with three samples per pixel, 1000 for the series and 2000 for the result,
        // so the buffer lengths agree with the widths and heights set beside them.
        m_Host.m_SeriesImage.assign(size_t(kW) * kH * 3, 1000);
        m_Host.m_iSeriesWidth = kW;
        m_Host.m_iSeriesHeight = kH;
        m_Host.m_ResultImage.assign(size_t(kW) * kH * 3, 2000);
        m_Host.m_iResultWidth = kW;
        m_Host.m_iResultHeight = kH;
        m_pWindow = std::make_unique<CSelectivePainter>(nullptr);
        Masks().tCreateMasks(size);
        Masks().PrepareDisplay();
        m_pWindow->ImageContainer().tCreateImages(size);
        m_pWindow->ImageContainer().CheckImages();
        m_pWindow->Painter().Init(31);
        // Borrowed from the window and valid until TearDown destroys it.
        m_pPanel = m_pWindow->MaskControls();
    }
    void TearDown() override
    {
        // The window goes first, while the hooks it uses are still installed. Filler and file
        // services are global and would otherwise reach the next test; one test installs a service
        // that refers to its own local counter, which must not be called after that test.
        m_pWindow.reset();
        SetBlendModeListFiller(nullptr);
        SePa_SetMaskFileServices({}, {});
    }

    CSePa_MaskContainer &Masks() { return m_pWindow->MaskContainer(); }
    // Selects slot `slot` of `family`, filled with `value` (occupied when not
    // zero) and switched on or off.
    D Select(int family, int slot, uint16_t value, bool active)
    {
        // An id holds the family and a key, not the slot number, so the slot is translated first.
        const D id(family, D::sKeyOfSlot(family, slot));
        TSePa_MaskBuffer &mask = Masks().GetMaskBuffer(id);
        std::fill(mask.GetData(), mask.GetData() + size_t(kW) * kH, value);
        // The samples and flags are written straight into the container, without a panel
        // operation, so there is nothing to undo and no update afterwards. A value of 0 gives an
        // empty mask: Select(family, 3, 0, false) is the start for the paste tests.
        Masks().GetMaskParam(id).bOccupied = value != 0;
        Masks().GetMaskParam(id).bActive = active;
        Masks().OnSelectMask(id);
        return id;
    }
    // Answers a copy, so a state taken before an operation can be compared with the buffer after
    // it.
    Samples Mask(const D &id)
    {
        TSePa_MaskBuffer &m = Masks().GetMaskBuffer(id);
        return Samples(m.GetData(), m.GetData() + size_t(kW) * kH);
    }
    // Runs `action` and answers its log; m_iRecalcs counts the result
    // calculations in it.
    std::string Logged(const std::function<void()> &action)
    {
        // Captures of the standard output cannot be nested, so an action must not call Logged
        // itself.
        testing::internal::CaptureStdout();
        action();
        const std::string log = testing::internal::GetCapturedStdout();
        m_iRecalcs = Count(log, "CSePa_Painter::CalcResult() -> Calculation");
        return log;
    }

    // Members are destroyed in reverse order, so options, host, screen width and dialog runner
    // outlive the window even if TearDown did not reset it.
    testsupport::COptionValues m_Options;
    testsupport::CRecordingDockHost m_Host;
    testsupport::CScreenWidthScope m_Width{1920};
    Runner m_Runner;
    std::unique_ptr<CSelectivePainter> m_pWindow;
    CSePa_MaskControls *m_pPanel = nullptr;
    // Written by Logged alone. An operation called outside it leaves the count of the last logged
    // one, so check it directly after the Logged call it belongs to.
    int m_iRecalcs = 0;
};

// The first argument of each emission, in order. An empty vector means no signal at all, {0} a
// signal that carries no flag; the tests rely on telling the two apart.
std::vector<quint32> Flags(const QSignalSpy &spy)
{
    std::vector<quint32> flags;
    for (const QList<QVariant> &args : spy)
        flags.push_back(args.at(0).toUInt());
    return flags;
}
} // namespace

TEST_F(SePaMaskSlots, RemovingACompositeMaskAsksOnceAndLeavesItEmptyAtItsDefaults)
{
    const D id = Select(D::eCOMPOSITE, 1, 40000, true);
    // param, record and image refer to the container's own entries, so the checks after the
    // removal read what it left there.
    SSePa_MaskBufferParam &param = Masks().GetMaskParam(id);
    // From here on each value differs from its default, so a setting the removal forgot would
    // show: intensity 0.3 must become 1, layer effect 45 must become 0 and texture 802 must become
    // -1.
    param.fIntensityRel = 0.3f;
    param.iLayerFX = 45;
    SSePa_TypeParam &record = Masks().GetTypeParam(id);
    record.strCOM_ImagePath = QStringLiteral("/pictures/sky.png");
    record.bCOM_Tiling = true;
    record.iCOM_OriginalWidth = 640;
    record.fCOM_TemperaturRel = 0.9f;
    record.iTXT_TextureIdx = 802;
    TSePa_ImageBuffer &image = m_pWindow->ImageContainer().GetImageBuffer(1);
    std::fill(image.GetData(), image.GetData() + size_t(kW) * kH * 3, uint16_t(7));
    image.m_pParam->bOccupied = true;
    // An undo history of this mask.
    m_pPanel->OnInvert();
    // The second inversion cancels the first: the samples are 40000 again, as the check after
    // "Nein" expects, but the mask now has a history.
    m_pPanel->OnInvert();
    ASSERT_TRUE(Masks().CanUndoRedo(0));
    // Attached after the inversions, so their updates are not among the recorded ones.
    QSignalSpy updates(m_pPanel, &CSePa_MaskControls::SigUpdate);

    // The answer is queued before the call, because OnRemove returns only after its question has
    // been answered.
    m_Runner.Then(Runner::PressButton(QStringLiteral("Nein")));
    Logged([&] { m_pPanel->OnRemove(); });
    EXPECT_EQ(Mask(id), Samples(size_t(kW) * kH, 40000)) << "\"Nein\" keeps the mask";
    EXPECT_TRUE(param.bActive);
    EXPECT_FLOAT_EQ(record.fCOM_TemperaturRel, 0.9f);
    EXPECT_EQ(m_iRecalcs, 0);
    EXPECT_TRUE(updates.isEmpty());

    m_Runner.Then(Runner::PressButton(QStringLiteral("Ja")));
    const std::string log = Logged([&] { m_pPanel->OnRemove(); });
    // One run per removal, the declined one included, so the accepted question is entry 1.
    ASSERT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_EQ(m_Runner.m_Runs[1].title, QStringLiteral("Maske Löschen"));
    EXPECT_EQ(m_Runner.m_Runs[1].text, QStringLiteral("Soll die Maske inklusive aller Einstellungen gelöscht werden?"));
    EXPECT_EQ(Mask(id), Samples(size_t(kW) * kH, 0));
    EXPECT_FALSE(param.bOccupied);
    EXPECT_FALSE(param.bActive);
    EXPECT_FLOAT_EQ(param.fIntensityRel, 1.0f);
    EXPECT_EQ(param.iLayerFX, 0);
    // Compared with a new record of the same group code and index. The single fields are checked
    // below as well, so the test does not depend on which of them IsDifferent looks at.
    EXPECT_FALSE(record.IsDifferent(SSePa_TypeParam(record.eGroupCode, record.iIndex))) << "default settings";
    EXPECT_TRUE(record.strCOM_ImagePath.isEmpty());
    EXPECT_FALSE(record.bCOM_Tiling);
    EXPECT_EQ(record.iCOM_OriginalWidth, 0);
    EXPECT_EQ(record.iTXT_TextureIdx, -1);
    // The image was filled with 7, so either of the two greys proves that it was replaced. Which
    // of them comes first is left open.
    const uint16_t first = image.GetData()[0];
    EXPECT_TRUE(first == 0x5858 || first == 0xA8A8) << "the checkerboard instead of the image";
    EXPECT_FALSE(image.m_pParam->bOccupied) << "the checkerboard is not saved as the mask's image";
    EXPECT_FALSE(Masks().CanUndoRedo(0)) << "the undo button stays disabled despite the history";
    EXPECT_EQ(Count(log, "CSePa_MaskContainer::ClearUndoRedo() -> Mode: 2 -> Done."), 1);
    EXPECT_EQ(m_iRecalcs, 1);
    // The spy has watched both removals, so one entry also confirms that the declined one stayed
    // silent.
    EXPECT_EQ(Flags(updates), std::vector<quint32>{1});
}

TEST_F(SePaMaskSlots, WithConfirmationsOffRemovalAsksNothing)
{
    // Changed after SetUp has built the window, so this also shows that the option is read when
    // the mask is removed. No dialog answer is queued, as no dialog may open.
    m_Options.m_Values.insert(QLatin1String(kQueriesKey), false);
    const D id = Select(D::eSTANDARD, 1, 40000, true);
    m_pPanel->OnRemove();
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());
    EXPECT_EQ(Mask(id), Samples(size_t(kW) * kH, 0));
    EXPECT_FALSE(Masks().GetMaskParam(id).bActive);

    // Without a valid selection there is nothing to remove and no signal.
    Masks().OnSelectMask(D());
    QSignalSpy updates(m_pPanel, &CSePa_MaskControls::SigUpdate);
    m_pPanel->OnRemove();
    EXPECT_TRUE(updates.isEmpty());
}

TEST_F(SePaMaskSlots, PasteGradientAndLoadMakeAnEmptyInactiveMaskOccupiedAndActive)
{
    // Gradients use the real function. The loader writes a constant to all w * h samples and
    // answers 0, which the panel takes as success, so the chosen path need not exist.
    SePa_SetMaskFileServices(&CreateGradientMask, [](const QString &, int w, int h, uint16_t *data) {
        std::fill(data, data + size_t(w) * h, uint16_t(12345));
        return 0;
    });
    m_Host.m_strOpenImageAnswer = QStringLiteral("/tmp/mask.png");
    // The copy: a filled Standard mask.
    Select(D::eSTANDARD, 2, 30000, true);
    // The copy comes from slot 2 and the cases work on slot 3, so the paste is not one of a mask
    // onto itself.
    ASSERT_TRUE(Masks().CopySelectedMask());

    // Three ways to fill a mask that must end in the same state. The runner is passed in because
    // the gradient needs its dialog answered; the cast there holds only as long as OnAddGradient
    // opens a CGradientDialog.
    const struct
    {
        const char *name;
        std::function<void(CSePa_MaskControls &, Runner &)> run;
    } cases[] = {
        {"paste", [](CSePa_MaskControls &p, Runner &) { p.OnPaste(eCM_PASTE); }},
        {"gradient",
         [](CSePa_MaskControls &p, Runner &r) {
             r.Then([](QDialog &d) { static_cast<CGradientDialog &>(d).GradientButton(21)->click(); });
             p.OnAddGradient();
         }},
        {"load", [](CSePa_MaskControls &p, Runner &) { p.OnLoad(); }},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        // Empties slot 3 again, which the case before has filled and switched on. Without it only
        // the first case would start from an empty, inactive mask.
        const D id = Select(D::eSTANDARD, 3, 0, false);
        QSignalSpy updates(m_pPanel, &CSePa_MaskControls::SigUpdate);
        Logged([&] { c.run(*m_pPanel, m_Runner); });
        EXPECT_TRUE(Masks().GetMaskParam(id).bOccupied);
        EXPECT_TRUE(Masks().GetMaskParam(id).bActive) << "so the page is shown from the next refresh on";
        EXPECT_NE(Mask(id), Samples(size_t(kW) * kH, 0));
        EXPECT_EQ(m_iRecalcs, 1);
        EXPECT_EQ(Flags(updates), std::vector<quint32>{1});
    }

    // A copy mode the container does not know: nothing pasted, update 0.
    const D id = Select(D::eSTANDARD, 3, 0, false);
    QSignalSpy updates(m_pPanel, &CSePa_MaskControls::SigUpdate);
    Logged([&] { m_pPanel->OnPaste(4); });
    EXPECT_EQ(Mask(id), Samples(size_t(kW) * kH, 0));
    EXPECT_EQ(m_iRecalcs, 0);
    // A refused paste still sends its signal, without a flag, whereas a removal without a
    // selection sends none.
    EXPECT_EQ(Flags(updates), std::vector<quint32>{0});
}

TEST_F(SePaMaskSlots, PastingTheCopiedMaskOntoItselfCombinesWithItself)
{
    // The copied mask selected: the plain paste gives the copy back; the
    // maximum keeps it, the difference of a mask with itself is zero.
    const D id = Select(D::eSTANDARD, 1, 30000, true);
    ASSERT_TRUE(Masks().CopySelectedMask());
    // Makes sure that source and target are the same mask, otherwise the sums below would prove
    // nothing about this case.
    ASSERT_TRUE(Masks().IsCopySelected());
    m_pPanel->OnPaste(eCM_PASTE);
    EXPECT_EQ(Mask(id), Samples(size_t(kW) * kH, 30000));
    m_pPanel->OnPaste(eCM_PASTE_MAX);
    EXPECT_EQ(Mask(id), Samples(size_t(kW) * kH, 30000));
    // Maximum less minimum: max(30000, 30000) - min(30000, 30000) = 0. The mask ends empty, so
    // this mode has to come last.
    m_pPanel->OnPaste(eCM_PASTE_MAXSUBMIN);
    EXPECT_EQ(Mask(id), Samples(size_t(kW) * kH, 0));
}

TEST_F(SePaMaskSlots, TheGradientDialogDecidesWhetherAGradientIsAdded)
{
    // Counts the calls and passes them on to the real function, so 0 after "Schließen" means that
    // no gradient was even computed, not just that none was kept.
    int made = 0;
    SePa_SetMaskFileServices(
        [&made](int gradient, uint16_t *mask, int w, int h, int combine) {
            ++made;
            CreateGradientMask(gradient, mask, w, h, combine);
        },
        {});
    const D id = Select(D::eCOMPOSITE, 2, 20000, true);
    QSignalSpy updates(m_pPanel, &CSePa_MaskControls::SigUpdate);

    m_Runner.Then(Runner::PressButton(QStringLiteral("Schließen")));
    Logged([&] { m_pPanel->OnAddGradient(); });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(Mask(id), Samples(size_t(kW) * kH, 20000));
    EXPECT_EQ(m_iRecalcs, 0);
    EXPECT_TRUE(updates.isEmpty());

    m_Runner.Then([](QDialog &d) { static_cast<CGradientDialog &>(d).GradientButton(21)->click(); });
    Logged([&] { m_pPanel->OnAddGradient(); });
    // The expectation comes from the same function on a flat copy, with 1 as the combine mode. The
    // test thus checks what the panel passes on, not the shape of the gradient.
    Samples expected(size_t(kW) * kH, 20000);
    CreateGradientMask(21, expected.data(), kW, kH, 1);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Mask(id), expected) << "gradient 21 combined by the per-pixel maximum";
    // Guards the comparison above: if no sample rose over 20000, the maximum would equal the
    // untouched mask and the check would pass without any gradient.
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](uint16_t v) { return v > 20000; }));
    EXPECT_EQ(m_iRecalcs, 1);
    EXPECT_EQ(Flags(updates), std::vector<quint32>{1});
}

TEST_F(SePaMaskSlots, DecreaseAndIncreaseApplyTheirGammaAndKeepTheFlags)
{
    // The logged strength is the gamma times 1000. Taken as an exponent, 1.16 brings a half-bright
    // 0.5 down to about 0.45 and 0.84 lifts it to about 0.56, hence darker and brighter.
    const struct
    {
        int button;
        const char *logged;
        bool darker;
    } cases[] = {
        {4, "Strength: 1160   fGamma: 1.16", true},
        {5, "Strength: 840   fGamma: 0.84", false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.button);
        // Occupied but switched off: the operation must not switch it on.
        const D id = Select(D::eSTANDARD, 1, 32768, false);
        QSignalSpy updates(m_pPanel, &CSePa_MaskControls::SigUpdate);
        const std::string log = Logged([&] { m_pPanel->OnOperation(c.button); });
        EXPECT_EQ(Count(log, c.logged), 1);
        // The mask is flat, so one sample stands for all. Only the direction is checked, not the
        // exact value.
        const uint16_t v = Mask(id)[100];
        EXPECT_TRUE(c.darker ? v < 32768 : v > 32768) << v;
        EXPECT_TRUE(Masks().GetMaskParam(id).bOccupied);
        EXPECT_FALSE(Masks().GetMaskParam(id).bActive);
        EXPECT_EQ(m_iRecalcs, 1);
        EXPECT_EQ(Flags(updates), std::vector<quint32>{1});
    }

    // No usable mask, or a button number without operation: no signal.
    QSignalSpy updates(m_pPanel, &CSePa_MaskControls::SigUpdate);
    // Slot 1 is still selected here, so the button number is the only reason for the silence. The
    // next call has a valid number but no mask.
    m_pPanel->OnOperation(6);
    Masks().OnSelectMask(D());
    m_pPanel->OnOperation(4);
    EXPECT_TRUE(updates.isEmpty());
}

TEST_F(SePaMaskSlots, UndoRedoUndoReturnsToTheStateBeforeTheRedoAndANewEditEmptiesRedo)
{
    const D id = Select(D::eSTANDARD, 1, 1000, true);
    QSignalSpy updates(m_pPanel, &CSePa_MaskControls::SigUpdate);
    m_pPanel->OnUndo();
    EXPECT_EQ(Flags(updates), std::vector<quint32>{0}) << "nothing to undo";

    const Samples before = Mask(id);
    m_pPanel->OnInvert();
    const Samples inverted = Mask(id);
    ASSERT_NE(inverted, before);
    updates.clear();
    Logged([&] { m_pPanel->OnUndo(); });
    EXPECT_EQ(Mask(id), before);
    EXPECT_EQ(m_iRecalcs, 1);
    // The mask goes from 1000 to inverted, back by undo, forward by redo and back again. The last
    // undo must find the state from before the redo, so a redo has to leave something to undo.
    m_pPanel->OnRedo();
    EXPECT_EQ(Mask(id), inverted);
    m_pPanel->OnUndo();
    EXPECT_EQ(Mask(id), before) << "the state before the redo";
    // Undo, redo, undo. The inversion's own update was dropped by clear() before them.
    EXPECT_EQ(Flags(updates), (std::vector<quint32>{1, 1, 1}));

    // An edit after the undo: redo disabled and refused.
    ASSERT_TRUE(Masks().CanUndoRedo(1));
    // The last undo left a step to redo; clearing is a new edit and discards it. The refused redo
    // must then leave the zeros alone and send an update without a flag.
    m_pPanel->OnClear();
    EXPECT_FALSE(Masks().CanUndoRedo(1));
    updates.clear();
    m_pPanel->OnRedo();
    EXPECT_EQ(Mask(id), Samples(size_t(kW) * kH, 0));
    EXPECT_EQ(Flags(updates), std::vector<quint32>{0});
}

TEST_F(SePaMaskSlots, TheLayerEffectIsTheChosenEntrysBlendMode)
{
    const D id = Select(D::eCOMPOSITE, 1, 1000, true);
    m_pPanel->TypeControlStack()->SetCurrentFamily(D::eCOMPOSITE);
    GUI::CComboBox *fx = m_pPanel->LayerFXSelector();
    ASSERT_GT(fx->count(), 0) << "the list comes from the installed filler";
    QSignalSpy updates(m_pPanel, &CSePa_MaskControls::SigUpdate);
    // Rows run from 0 to count() - 1, so count() is the first one past the end. It must be ignored
    // without an update.
    m_pPanel->OnLayerFXSelected(fx->count());
    EXPECT_TRUE(updates.isEmpty());
    EXPECT_EQ(Masks().GetMaskParam(id).iLayerFX, 0);

    // Chosen through the combo box, so the connection to the slot is tested too. The mask must get
    // the entry's data, 45, and not its row.
    Logged([&] { fx->setCurrentIndex(fx->findText(QStringLiteral("Blendmode Addieren"))); });
    EXPECT_EQ(Masks().GetMaskParam(id).iLayerFX, 45);
    EXPECT_EQ(m_iRecalcs, 1);
    EXPECT_EQ(Flags(updates), std::vector<quint32>{1});
}

TEST_F(SePaMaskSlots, TheActivateButtonAndTheIntensitySliderWriteTheSelectedMask)
{
    const D id = Select(D::eSTANDARD, 1, 1000, false);
    QSignalSpy updates(m_pPanel, &CSePa_MaskControls::SigUpdate);
    Logged([&] { m_pPanel->ActivateButton()->click(); });
    EXPECT_TRUE(Masks().GetMaskParam(id).bActive);
    EXPECT_EQ(m_iRecalcs, 1);
    m_pPanel->ActivateButton()->click();
    EXPECT_FALSE(Masks().GetMaskParam(id).bActive);
    // With false as second argument the slider reports the change, so the mask is written and the
    // third update is sent.
    m_pPanel->IntensitySlider()->SetNormalizedValue(0.25f, false);
    EXPECT_NEAR(Masks().GetMaskParam(id).fIntensityRel, 0.25f, 1e-3f);
    EXPECT_EQ(Flags(updates), (std::vector<quint32>{1, 1, 1}));
}

TEST_F(SePaMaskSlots, SmartModeOffOnExposePlusEnablesTheStandardDefaults)
{
    const D id = Select(D::eSTANDARD, 1, 1000, true);
    SSePa_TypeParam &record = Masks().GetTypeParam(id);
    m_pPanel->UpdateStandardControls(record);
    EXPECT_FALSE(m_pPanel->StandardDefaultsButton()->isEnabled());
    ASSERT_TRUE(m_pPanel->StandardSmartModeCheckBox()->isChecked());
    QSignalSpy updates(m_pPanel, &CSePa_MaskControls::SigUpdate);
    Logged([&] { m_pPanel->StandardSmartModeCheckBox()->SetChecked(false, false); });
    EXPECT_FALSE(record.bSTD_SmartMode);
    EXPECT_EQ(m_iRecalcs, 1);
    EXPECT_EQ(Flags(updates), std::vector<quint32>{1});
    // The slot writes the record and signals; the refresh is called here by hand before the button
    // is looked at.
    m_pPanel->UpdateStandardControls(record);
    EXPECT_TRUE(m_pPanel->StandardDefaultsButton()->isEnabled());
}

TEST_F(SePaMaskSlots, ColorizeResetIsOfferedExceptForTheNeutralGrey)
{
    // A record of its own, outside the container: the refresh takes all it shows from its two
    // arguments.
    SSePa_TypeParam record(int32_t(eGC_TYPE_STANDARD) + D::eCOLORIZE, 1);
    // Only opaque 128, 128, 128 is neutral. One step in alpha or in red already offers the reset,
    // while an inactive mask never does. QColor's == also compares the colour model, so the HSV
    // grey is neutral only if the RGBA values are compared.
    const struct
    {
        QColor color;
        bool active;
        bool reset;
    } cases[] = {
        {QColor(128, 128, 128, 255), true, false},
        {QColor::fromHsv(0, 0, 128), true, false}, // the same grey in another model
        {QColor(128, 128, 128, 254), true, true},
        {QColor(129, 128, 128, 255), true, true},
        {QColor(200, 40, 40, 255), false, false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.color.name(QColor::HexArgb).toStdString());
        record.ColCOLORIZE_DstColor = c.color;
        m_pPanel->COLORIZE_UpdateControls(record, c.active);
        EXPECT_EQ(m_pPanel->ColorizeResetButton()->isEnabled(), c.reset);
        EXPECT_EQ(m_pPanel->ColorizeColorElement()->GetColor().rgba(), c.color.rgba());
    }
}

TEST_F(SePaMaskSlots, ColorizeSlotsWriteTheRecordAndTheRefreshShowsItSilently)
{
    const D id = Select(D::eCOLORIZE, 1, 1000, true);
    SSePa_TypeParam &record = Masks().GetTypeParam(id);
    QSignalSpy updates(m_pPanel, &CSePa_MaskControls::SigUpdate);

    // The refresh: values shown without an update; Defaults only for a
    // changed record of an active mask.
    record.fCOLORIZE_Brightness = 0.8f;
    m_pPanel->COLORIZE_UpdateControls(record, true);
    EXPECT_NEAR(m_pPanel->ColorizeBrightnessSlider()->GetNormalizedValue(), 0.8f, 1e-3f);
    EXPECT_TRUE(m_pPanel->ColorizeDefaultsButton()->isEnabled());
    m_pPanel->COLORIZE_UpdateControls(record, false);
    EXPECT_FALSE(m_pPanel->ColorizeDefaultsButton()->isEnabled());
    record.fCOLORIZE_Brightness = 0.5f;
    m_pPanel->COLORIZE_UpdateControls(record, true);
    EXPECT_FALSE(m_pPanel->ColorizeDefaultsButton()->isEnabled());
    EXPECT_TRUE(updates.isEmpty());

    // A pick of the wheel for another page only logs.
    std::string log = Logged([&] { m_pPanel->COLORIZE_OnDstColorPicked(2, QColor(10, 20, 30)); });
    // Alpha first, in hex: ff, then 10, 20, 30 as 0a, 14, 1e.
    EXPECT_EQ(Count(log, "CSePa_MaskControls::COLORIZE_OnDstColorPicked(): ff0a141e"), 1);
    EXPECT_EQ(record.ColCOLORIZE_DstColor.rgba(), qRgba(128, 128, 128, 255));
    EXPECT_EQ(m_iRecalcs, 0);
    EXPECT_TRUE(updates.isEmpty());

    Logged([&] { m_pPanel->COLORIZE_OnDstColorPicked(3, QColor(10, 20, 30)); });
    EXPECT_EQ(record.ColCOLORIZE_DstColor.rgba(), qRgba(10, 20, 30, 255));
    EXPECT_EQ(m_iRecalcs, 1);
    EXPECT_EQ(Flags(updates), std::vector<quint32>{1});

    // No refresh has run since the pick, and a click on a disabled button does nothing, so the
    // button is enabled by hand.
    m_pPanel->ColorizeResetButton()->setEnabled(true);
    m_pPanel->ColorizeResetButton()->click();
    EXPECT_EQ(record.ColCOLORIZE_DstColor.rgba(), qRgba(128, 128, 128, 255));

    // The neutral grey picked in another colour model is still the default.
    m_pPanel->COLORIZE_OnDstColorPicked(3, QColor::fromHsv(0, 0, 128));
    m_pPanel->COLORIZE_UpdateControls(record, true);
    EXPECT_FALSE(m_pPanel->ColorizeResetButton()->isEnabled());
    EXPECT_FALSE(m_pPanel->ColorizeDefaultsButton()->isEnabled());

    // The slot has no argument and takes the colour from the element, so the element is set first.
    m_pPanel->ColorizeColorElement()->SetColor(QColor(90, 60, 30));
    m_pPanel->COLORIZE_OnDstColorChanged();
    EXPECT_EQ(record.ColCOLORIZE_DstColor.rgba(), qRgba(90, 60, 30, 255));

    const struct
    {
        GUI::CSlider *slider;
        float SSePa_TypeParam::*field;
        float value;
    } sliders[] = {
        {m_pPanel->ColorizeLuminanceSlider(), &SSePa_TypeParam::fCOLORIZE_Luminance, 0.3f},
        {m_pPanel->ColorizeBrightnessSlider(), &SSePa_TypeParam::fCOLORIZE_Brightness, 0.7f},
        {m_pPanel->ColorizeContrastSlider(), &SSePa_TypeParam::fCOLORIZE_Contrast, 0.2f},
    };
    for (const auto &s : sliders)
    {
        // Emptied for each slider, so every one must send exactly one update of its own.
        updates.clear();
        Logged([&] { s.slider->SetNormalizedValue(s.value, false); });
        EXPECT_NEAR(record.*(s.field), s.value, 1e-3f);
        EXPECT_EQ(m_iRecalcs, 1);
        EXPECT_EQ(Flags(updates), std::vector<quint32>{1});
    }
}
} // namespace SePa_MaskSlots_test
