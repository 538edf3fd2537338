// How the dock opens the three module windows. Each protocol computes the
// window's input with the module's own stage off (the painter also switches
// off the stencil and colour-module stages, the colour module the stencil
// stage), in the preview mode the window needs, keeps the view's zoom and
// scroll position, then shows the window and afterwards switches the stage
// on and recomputes, unless the window did not open. The engine flags are
// held by one scope per protocol, which gives them back in the order below.
//
//                    stencil           selective painter        colour module
// input flags        stencil 0,        painter 0, stencil 0,    colour module 0,
//                    dialog 1          colour module 0,         module window 1,
//                                      module window 1,         stencil 0,
//                                      dialog 1                 dialog 1
// preview for input  switched on       switched off             unchanged
// during the window  all restored      painter restored, the    all restored
//                                      rest until it closes
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "app/options/RuntimeOptions.h"
#include "app/statistic/HDRStatistic.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/image/MP_Copy.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/StencilSettings.h"
#include "postprocessing/dock/EngineFlagScope.h"

#include <QCoreApplication>

#include <cstring>
#include <exception>
#include <functional>
#include <vector>

namespace
{
using Dock = HDRPostProcessingDockWidget;
using F = EEngineFlag;

// The painter's mode for a transfer (its own button passes -1).
constexpr int kTransferMode = 31;
// The transfer window's kinds.
constexpr int kTransferImage = 1;
constexpr int kTransferMask = 2;

bool TransferImageValid()
{
    return MP_TransferImage.data && MP_TransferImage.width > 0 && MP_TransferImage.height > 0;
}

// The undo point the user asked for in the options, and the usage count.
void NoteOpening(const char *undoOption, const char *counter)
{
    IDockHost &host = IDockHost::Get();
    if (IOptions::Get().Bool(QString::fromLatin1(undoOption)))
        host.setUndo();
    if (HDRStatistic *statistic = host.statistic())
        statistic->Add(QString::fromLatin1(counter), 1);
}

enum class EInputMode
{
    ePreview,  // the stencil painter works on the preview
    eFullSize, // the selective painter on full-size buffers
    eAsIs      // the colour module on whichever is current
};

// Steps after the flags are set: the view state, the input computed in the
// window's mode, the preset previews stopped. Returns the user's preview mode.
bool ComputeWindowInput(Dock &dock, EInputMode mode)
{
    IDockHost &host = IDockHost::Get();
    // The input is the development as it is, shown another way.
    const CSameDevelopment sameDevelopment;
    const bool previewMode = g_Options.m_bPreviewMode;
    if (host.hasImageView())
        host.StoreViewState();
    const bool toggle = (mode == EInputMode::ePreview && !previewMode) ||
                        (mode == EInputMode::eFullSize && previewMode);
    if (toggle)
        host.togglePreviewModeButton(); // recomputes in the other mode
    else
        dock.RequestRecalculation();
    QCoreApplication::processEvents();
    if (host.isPresetsDockVisible())
        host.WaitForPresetPreviews();
    return previewMode;
}

// The stencils as a project stores them.
std::vector<SStencilSettings> StoredStencils()
{
    IDockHost &host = IDockHost::Get();
    std::vector<SStencilSettings> stencils;
    for (unsigned i = 0; i < host.UsedStencilCount(); ++i)
        stencils.push_back(host.StencilSettings(i));
    return stencils;
}

// Steps after the window: the result anew when the window was used (back in
// the user's preview mode), the view state back, the preset tiles redone.
// The window has told the host of its edits itself: the run that shows them
// is no edit of its own, so a window looked into and closed leaves the
// project without changes.
void FinishWindow(Dock &dock, bool used, bool previewMode)
{
    IDockHost &host = IDockHost::Get();
    const CSameDevelopment sameDevelopment;
    if (used)
    {
        if (g_Options.m_bPreviewMode != previewMode)
        {
            if (dock.currentPostProcessing)
            {
                dock.currentPostProcessing->m_bRecalc = true;
                dock.currentPostProcessing->m_bRecalcCurrent = true;
            }
            host.togglePreviewModeButton();
        }
        else
        {
            dock.RequestRecalculation();
        }
    }
    if (host.hasImageView())
        host.RestoreViewState();
    if (host.isPresetsDockVisible())
        host.ResetPresetPreviewStates(true);
}

// A window that fails with an exception counts as not opened; the flags
// scope has given the engine flags back by then.
bool RunWindow(const std::function<bool()> &window)
{
    try
    {
        return window();
    }
    catch (const std::exception &e)
    {
        ShowCriticalError(e);
        return false;
    }
}

void SwitchOn(GUI::CPushButton *button, EEngineFlag flag)
{
    button->setChecked(true);
    SetEngineFlag(flag, button->isChecked() ? 1 : 0);
}
} // namespace

void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    NoteOpening("automatics/m_pAutoUndoStencilCheckBox", "m_iStencilWindowOpened");
    bool previewMode = g_Options.m_bPreviewMode;
    bool used = false;
    {
        CEngineFlagScope flags({{F::eStencilActive, 0}, {F::eDialogOpen, 1}});
        previewMode = ComputeWindowInput(*this, EInputMode::ePreview);
        flags.Restore({F::eDialogOpen, F::eStencilActive});
        int width = 0;
        int height = 0;
        uint16_t *result = IDockHost::Get().GetPostProcessingResult(width, height);
        const std::vector<SStencilSettings> before = StoredStencils();
        used = RunWindow([&] { return IDockHost::Get().ShowStencilPainter(result, width, height); });
        if (StoredStencils() != before)
            IDockHost::Get().MarkProjectModified();
    }
    SwitchOn(m_pStencilActiveButton, F::eStencilActive);
    FinishWindow(*this, used, previewMode);
}

void HDRPostProcessingDockWidget::colorModuleOpenButtonClicked()
{
    NoteOpening("automatics/m_pAutoUndoColorModuleCheckBox", "m_iColorModuleOpened");
    bool previewMode = g_Options.m_bPreviewMode;
    bool used = false;
    {
        CEngineFlagScope flags(
            {{F::eColorModuleActive, 0}, {F::eModuleWindowOpen, 1}, {F::eStencilActive, 0}, {F::eDialogOpen, 1}});
        previewMode = ComputeWindowInput(*this, EInputMode::eAsIs);
        flags.Restore({F::eDialogOpen, F::eStencilActive, F::eModuleWindowOpen, F::eColorModuleActive});
        used = RunWindow([] { return IDockHost::Get().ShowColorModule(); });
    }
    SwitchOn(m_pColorModuleActiveButton, F::eColorModuleActive);
    FinishWindow(*this, used, previewMode);
}

void HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked()
{
    NoteOpening("automatics/m_pAutoUndoSelectivePaintCheckBox", "m_iSelectivePaintWindowOpened");
    selectivePainterOpen(false, false);
}

void HDRPostProcessingDockWidget::selectivePainterOpen(bool showTransfer, bool fromPostProcessing)
{
    bool previewMode = g_Options.m_bPreviewMode;
    bool used = false;
    {
        CEngineFlagScope flags({{F::eSelectivePainterActive, 0},
                                {F::eStencilActive, 0},
                                {F::eColorModuleActive, 0},
                                {F::eModuleWindowOpen, 1},
                                {F::eDialogOpen, 1}});
        previewMode = ComputeWindowInput(*this, EInputMode::eFullSize);
        // The painter shows its own stage live; the later stages stay off
        // while it is open.
        flags.Restore({F::eSelectivePainterActive});
        used = RunWindow([&] {
            IDockHost &host = IDockHost::Get();
            if (!showTransfer)
                return host.ShowSelectivePainter(-1);
            SSePa_TypeId type;
            const MP_TransferRecord &transfer = MP_TransferImage;
            if (TransferImageValid() && (transfer.bitsPerPixel == 48 || transfer.bitsPerPixel == 16))
            {
                const int kind = transfer.bitsPerPixel == 48 ? kTransferImage : kTransferMask;
                type = host.ShowSelectivePainterTransfer(kind, transfer.data, transfer.width, transfer.height,
                                                         kTransferMode, fromPostProcessing);
            }
            // No transfer made: nothing to paint with, but the image is
            // recomputed all the same.
            return type.IsSet() ? host.ShowSelectivePainterForType(kTransferMode, type) : true;
        });
        flags.Restore({F::eDialogOpen, F::eModuleWindowOpen, F::eColorModuleActive, F::eStencilActive});
    }
    SwitchOn(m_pSelectivePainterActiveButton, F::eSelectivePainterActive);
    FinishWindow(*this, used, previewMode);
}

void HDRPostProcessingDockWidget::selectivePainterTransfer(int bitsPerPixel)
{
    // 1. The full-size result.
    IDockHost &host = IDockHost::Get();
    const bool previewMode = g_Options.m_bPreviewMode;
    if (previewMode)
        host.togglePreviewModeButton();
    // 2. to 4.
    int width = 0;
    int height = 0;
    const uint16_t *source = host.GetCurrentResultImage(width, height);
    if (!source)
        width = height = 0; // clears the transfer image
    MP_UI_AllocTransferBuffer(width, height, bitsPerPixel);
    const bool valid = TransferImageValid();
    if (valid && bitsPerPixel == 48)
        std::memcpy(MP_TransferImage.data, source, size_t(width) * size_t(height) * 6);
    else if (valid)
        MP_RGB16toGrey16(source, MP_TransferImage.data, width, height);
    // 5. and 6.
    if (g_Options.m_bPreviewMode != previewMode)
        host.togglePreviewModeButton();
    if (valid)
        selectivePainterOpen(true, true);
}

void HDRPostProcessingDockWidget::selectivePainterOpenTransferImage() { selectivePainterTransfer(48); }

void HDRPostProcessingDockWidget::selectivePainterOpenTransferMask() { selectivePainterTransfer(16); }
