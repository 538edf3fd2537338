// The opening protocols of the stencil painter, the selective painter and the
// colour module, and the painter's two transfers: which engine flags hold
// while the window's input is computed and while the window is open, which
// preview mode the input is computed in, how often the result is recomputed
// and what the engine keeps afterwards.
#include "app/options/RuntimeOptions.h"
#include "app/statistic/HDRStatistic.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"
#include "tests/support/OptionValues.h"

#include <QTemporaryDir>

namespace ModuleWindows_test
{
namespace
{
using testsupport::SDockEngineFlags;

// stencil, painter, colour module, module window, dialog
SDockEngineFlags Flags(int stencil, int painter, int colorModule, int moduleWindow, int dialog)
{
    return {stencil, painter, colorModule, moduleWindow, dialog};
}

// A dock with a 4 x 2 result and a preview-mode switch that flips the run-time
// option and recomputes, as the image view's button does.
class ModuleWindows : public DockArea
{
protected:
    void SetUp() override
    {
        DockArea::SetUp();
        MP_UI_SetStencilActive(1);
        MP_UI_SetModuleWindowOpen(0);
        MP_UI_SetDialogOpen(0);
        SetResult(4, 2, {0x1000, 0x2000, 0x3000});
        m_Host.m_OnTogglePreview = [this] {
            g_Options.m_bPreviewMode = !g_Options.m_bPreviewMode;
            m_Host.updateCurrentPostProcessing();
        };
        g_Options.m_bPreviewMode = true;
    }
    void TearDown() override
    {
        g_Options.m_bPreviewMode = true;
        MP_UI_FreeTransferBuffer();
        DockArea::TearDown();
        MP_UI_SetStencilActive(1);
        MP_UI_SetSelectivePainterActive(0);
        MP_UI_SetColorModuleActive(0);
        MP_UI_SetModuleWindowOpen(0);
        MP_UI_SetDialogOpen(0);
    }

    void SetResult(int width, int height, std::vector<uint16_t> pixel)
    {
        m_Host.m_iResultWidth = width;
        m_Host.m_iResultHeight = height;
        m_Host.m_ResultImage.clear();
        for (int i = 0; i < width * height; ++i)
            m_Host.m_ResultImage.insert(m_Host.m_ResultImage.end(), pixel.begin(), pixel.end());
    }

    // The engine flags at the n-th call of that name (0 first).
    SDockEngineFlags FlagsAt(const QString &name, int n = 0) const
    {
        for (const auto &call : m_Host.m_Calls)
        {
            if (call.name == name && n-- == 0)
                return call.flags;
        }
        ADD_FAILURE() << "no call " << name.toStdString();
        return {};
    }
    int Recomputations() const { return m_Host.Names().count("updateCurrentPostProcessing"); }
    // Recomputations before the first call of `name`.
    int RecomputationsBefore(const QString &name) const
    {
        const QStringList names = m_Host.Names();
        return names.mid(0, names.indexOf(name)).count("updateCurrentPostProcessing");
    }
};

TEST_F(ModuleWindows, StencilComputesItsInputInPreviewModeWithoutItsOwnStage)
{
    // From full size: to preview for the input, back after the window.
    g_Options.m_bPreviewMode = false;
    m_pDock->m_pStencilActiveButton->click();
    ASSERT_EQ(MP_UI_GetStencilActive(), 0);
    m_Host.Clear();

    m_pDock->m_pStencilOpenButton->click();

    EXPECT_EQ(m_Host.Names(),
              QStringList({"StoreViewState", "togglePreviewModeButton", "updateCurrentPostProcessing",
                           "WaitForPresetPreviews", "ShowStencilPainter", "togglePreviewModeButton",
                           "updateCurrentPostProcessing", "RestoreViewState", "ResetPresetPreviewStates(true)"}));
    EXPECT_EQ(FlagsAt("updateCurrentPostProcessing", 0), Flags(0, 1, 1, 0, 1));
    // Both flags are back before the window: it paints on the live stage.
    EXPECT_EQ(FlagsAt("ShowStencilPainter"), Flags(0, 1, 1, 0, 0));
    // Its stage is on afterwards, whatever the button said before.
    EXPECT_EQ(FlagsAt("updateCurrentPostProcessing", 1), Flags(1, 1, 1, 0, 0));
    EXPECT_TRUE(m_pDock->m_pStencilActiveButton->isChecked());
    EXPECT_FALSE(g_Options.m_bPreviewMode);
}

TEST_F(ModuleWindows, AWindowThatDidNotOpenIsNotFollowedByARecomputation)
{
    const struct
    {
        bool result;
        bool windowAnswer;
        const char *why;
    } cases[] = {
        {false, true, "no result: the stencil painter refuses to open"},
        {true, false, "the window was closed under control"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        g_Options.m_bPreviewMode = false;
        if (!c.result)
            SetResult(0, 0, {});
        m_Host.m_bWindowResult = c.windowAnswer;
        m_Host.Clear();

        m_pDock->m_pStencilOpenButton->click();

        const QStringList names = m_Host.Names();
        EXPECT_EQ(names.mid(names.indexOf("ShowStencilPainter") + 1),
                  QStringList({"RestoreViewState", "ResetPresetPreviewStates(true)"}));
        EXPECT_EQ(Recomputations(), 1);
        // The switch made for the input stays.
        EXPECT_TRUE(g_Options.m_bPreviewMode);
        EXPECT_EQ(MP_UI_GetStencilActive(), 1);
        EXPECT_EQ(MP_UI_GetDialogOpen(), 0);
    }
}

TEST_F(ModuleWindows, PainterWorksAtFullSizeWithTheLaterStagesOffUntilItCloses)
{
    testsupport::COptionValues options;
    options.m_Values["automatics/m_pAutoUndoSelectivePaintCheckBox"] = true;
    QTemporaryDir folder;
    HDRStatistic statistic(folder.path() + "/");
    m_Host.m_pStatistic = &statistic;
    m_pDock->m_pSelectivePainterActiveButton->click();
    ASSERT_EQ(MP_UI_GetSelectivePainterActive(), 0);
    m_Host.Clear();

    m_pDock->m_pSelectivePainterOpenButton->click();

    EXPECT_EQ(m_Host.Names(),
              QStringList({"setUndo", "StoreViewState", "togglePreviewModeButton", "updateCurrentPostProcessing",
                           "WaitForPresetPreviews", "ShowSelectivePainter(-1)", "togglePreviewModeButton",
                           "updateCurrentPostProcessing", "RestoreViewState", "ResetPresetPreviewStates(true)"}));
    EXPECT_EQ(FlagsAt("updateCurrentPostProcessing", 0), Flags(0, 0, 0, 1, 1));
    // The painter's own flag as it was; the rest stay switched.
    EXPECT_EQ(FlagsAt("ShowSelectivePainter(-1)"), Flags(0, 0, 0, 1, 1));
    EXPECT_EQ(FlagsAt("updateCurrentPostProcessing", 1), Flags(1, 1, 1, 0, 0));
    EXPECT_TRUE(m_pDock->m_pSelectivePainterActiveButton->isChecked());
    EXPECT_TRUE(g_Options.m_bPreviewMode);
    EXPECT_EQ(statistic.m_iSelectivePaintWindowOpened, 1);
    m_Host.m_pStatistic = nullptr;
}

TEST_F(ModuleWindows, ColourModuleKeepsThePreviewModeAndGetsEveryFlagBack)
{
    for (const bool preview : {true, false})
    {
        SCOPED_TRACE(preview ? "preview" : "full size");
        g_Options.m_bPreviewMode = preview;
        m_pDock->m_pColorModuleActiveButton->click(); // off
        m_Host.Clear();

        m_pDock->m_pColorModuleOpenButton->click();

        EXPECT_EQ(m_Host.Names(),
                  QStringList({"StoreViewState", "updateCurrentPostProcessing", "WaitForPresetPreviews",
                               "ShowColorModule", "updateCurrentPostProcessing", "RestoreViewState",
                               "ResetPresetPreviewStates(true)"}));
        EXPECT_EQ(FlagsAt("updateCurrentPostProcessing", 0), Flags(0, 1, 0, 1, 1));
        EXPECT_EQ(FlagsAt("ShowColorModule"), Flags(1, 1, 0, 0, 0));
        EXPECT_EQ(FlagsAt("updateCurrentPostProcessing", 1), Flags(1, 1, 1, 0, 0));
        EXPECT_EQ(g_Options.m_bPreviewMode, preview);
    }
}

TEST_F(ModuleWindows, WindowsThatDoNotOpenLeaveTheEngineAsTheyFoundIt)
{
    // As the program answers until the windows are built.
    m_Host.m_bWindowResult = false;
    const SDockEngineFlags before = SDockEngineFlags::Now();
    m_pDock->m_pColorModuleOpenButton->click();
    m_pDock->m_pSelectivePainterOpenButton->click();
    m_pDock->m_pStencilOpenButton->click();
    EXPECT_EQ(SDockEngineFlags::Now(), before);
}

TEST_F(ModuleWindows, ImageTransferFromPreviewModeRecomputesThreeTimesBeforeAndOnceAfter)
{
    m_Host.m_TransferAnswer = {0, 2};

    m_pDock->m_pSPTransferImageButton->click();

    // Full size for the copy, back, full size again for the painter.
    EXPECT_EQ(RecomputationsBefore("ShowSelectivePainterTransfer(1)"), 3);
    EXPECT_EQ(Recomputations(), 4);
    EXPECT_TRUE(m_Host.Names().contains("ShowSelectivePainterForType(31,0,2)"));
    EXPECT_EQ(m_Host.m_HandedOver.mode, 31);
    EXPECT_TRUE(m_Host.m_HandedOver.fromPostProcessing);
    EXPECT_EQ(m_Host.m_HandedOver.pixels, m_Host.m_ResultImage);
    EXPECT_TRUE(g_Options.m_bPreviewMode);
    // No undo point and no count for a transfer.
    EXPECT_FALSE(m_Host.Names().contains("setUndo"));
}

TEST_F(ModuleWindows, MaskTransferHoldsTheGreyOfEveryPixel)
{
    // 3000 x 2000 at 16 bits: 12,000,000 bytes; (65535, 0, 0) -> 21845.
    SetResult(3000, 2000, {65535, 0, 0});
    // The transfer window chose no mask: no painter, but the image is
    // recomputed as after a used window.
    m_Host.m_TransferAnswer = {};

    m_pDock->m_pSPTransferMaskButton->click();

    ASSERT_EQ(MP_TransferImage.width, 3000);
    ASSERT_EQ(MP_TransferImage.height, 2000);
    EXPECT_EQ(MP_TransferImage.bitsPerPixel * MP_TransferImage.width * MP_TransferImage.height / 8, 12000000);
    EXPECT_EQ(m_Host.m_HandedOver.kind, 2);
    ASSERT_EQ(m_Host.m_HandedOver.pixels.size(), 6000000u);
    EXPECT_EQ(m_Host.m_HandedOver.pixels.front(), 21845);
    EXPECT_EQ(m_Host.m_HandedOver.pixels.back(), 21845);
    const QStringList names = m_Host.Names();
    EXPECT_FALSE(names.join(',').contains("ShowSelectivePainterForType"));
    EXPECT_EQ(names.mid(names.indexOf("ShowSelectivePainterTransfer(2)")).count("updateCurrentPostProcessing"), 1);
}

TEST_F(ModuleWindows, TransferWithoutAResultOpensNothingAndUndoesItsSwitch)
{
    SetResult(0, 0, {});

    m_pDock->m_pSPTransferImageButton->click();

    EXPECT_EQ(m_Host.Names(), QStringList({"togglePreviewModeButton", "updateCurrentPostProcessing",
                                           "togglePreviewModeButton", "updateCurrentPostProcessing"}));
    EXPECT_EQ(MP_TransferImage.data, nullptr);
    EXPECT_TRUE(g_Options.m_bPreviewMode);
}
} // namespace

} // namespace ModuleWindows_test
