// The mask container's operations on the selected mask as a whole: erode,
// dilate and gamma, invert, clear, smooth, a gradient, an image file, undo
// and redo, and the commit of a painted area.
#include "selectivepainter/SePa_MaskContainer.h"

#include "engine/masks/MP_MaskOperations.h"
#include "gui/toolkit/DockHost.h"
#include "selectivepainter/SePa_BufferTransforms.h"
#include "selectivepainter/SePa_MaskFiles.h"

#include <algorithm>

namespace
{
// Gradient numbers start at 1, so 1 to 56 are accepted while 0 and 57 are refused.
constexpr int kMaskOperations_GradientCount = 56;

// The width is widened to 64 bits before the multiplication, so the product of two large int sides
// cannot overflow.
int64_t MaskOperations_Count(const TSePa_MaskBuffer &mask)
{
    return int64_t(mask.GetSize().width()) * mask.GetSize().height();
}

} // namespace

// Each operation below gets its mask here. Null means that the selection is not valid, or that its
// buffer holds no samples or has no data pointer; a returned mask can be read and written without
// testing these again.
TSePa_MaskBuffer *CSePa_MaskContainer::UsableSelectedMask()
{
    if (!IsSelectionValid())
        return nullptr;
    TSePa_MaskBuffer &mask = GetMaskBuffer(m_SelectedId);
    return mask.HoldsSamples() && mask.GetData() ? &mask : nullptr;
}

// Operation 0 erodes, 1 dilates and 2 applies a gamma, each in place on the mask's samples; other
// numbers return false after the log line. The occupied and active flags stay as they were, unlike
// with a gradient or a loaded image.
bool CSePa_MaskContainer::PerformOnSelectedMask(int operation, int strength)
{
    // The stroke is ended before the mask is looked up and changed, so the operation works on what
    // the stroke has left behind.
    FinishStroke();
    TSePa_MaskBuffer *mask = UsableSelectedMask();
    if (!mask)
        return false;
    const QString prefix = QStringLiteral("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: %1   Strength: %2")
                               .arg(operation)
                               .arg(strength);
    SePa_LogLine(prefix);
    const int width = mask->GetSize().width(), height = mask->GetSize().height();
    int code = 0;
    switch (operation) {
    case 0:
        code = MP_MT_CalcSPGrey16Erode(strength, width, height, mask->GetData());
        break;
    case 1:
        code = MP_MT_CalcSPGrey16Dilate(strength, width, height, mask->GetData());
        break;
    case 2: {
        // The gamma arrives as an integer in thousandths: a strength of 1500 becomes 1.5.
        const float gamma = float(strength) / 1000.0f;
        SePa_LogLine(prefix + QStringLiteral("   fGamma: %1").arg(double(gamma), 0, 'g', 6));
        code = MP_MT_CalcSPGrey16Gamma(gamma, width, height, mask->GetData());
        break;
    }
    default:
        return false;
    }
    // The engine reports success as 0. After another code the picture is not drawn again and the
    // caller gets false.
    if (code != 0)
        return false;
    RefreshOverlay();
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    FinishStroke();
    TSePa_MaskBuffer *mask = UsableSelectedMask();
    if (!mask)
        return false;
    mask->Invert();
    RefreshOverlay();
    return true;
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    FinishStroke();
    TSePa_MaskBuffer *mask = UsableSelectedMask();
    if (!mask)
        return false;
    // Only the occupied flag is taken back; bActive keeps its value, so clearing does not
    // deactivate the mask.
    mask->m_pParam->bOccupied = false;
    SePa_MT_FillPlane(mask->GetData(), MaskOperations_Count(*mask), 0);
    RefreshOverlay();
    return true;
}

bool CSePa_MaskContainer::SmoothSelectedMask(int preset)
{
    FinishStroke();
    TSePa_MaskBuffer *mask = UsableSelectedMask();
    if (!mask)
        return false;
    if (MP_UI_SmoothMask(preset, mask->GetSize().width(), mask->GetSize().height(), mask->GetData()) != 0)
        return false;
    RefreshOverlay();
    return true;
}

// The number is checked before the mask is fetched, so a wrong one changes neither samples nor
// flags.
bool CSePa_MaskContainer::AddGradientToSelectedMask(int gradient)
{
    FinishStroke();
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::AddGradientToSelectedMask() -> Gradient: %1").arg(gradient));
    if (gradient < 1 || gradient > kMaskOperations_GradientCount)
        return false;
    TSePa_MaskBuffer *mask = UsableSelectedMask();
    if (!mask)
        return false;
    SePa_CreateGradientMask(gradient, mask->GetData(), mask->GetSize().width(), mask->GetSize().height(), 1);
    mask->m_pParam->bOccupied = true;
    mask->m_pParam->bActive = true;
    RefreshOverlay();
    return true;
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    FinishStroke();
    // Fetched ahead of the dialog, so the user is not asked for a file when there is no mask to
    // take it.
    TSePa_MaskBuffer *mask = UsableSelectedMask();
    if (!mask)
        return false;
    const QString path = IDockHost::Get().OpenImageFileDialog();
    if (path.isEmpty())
        return false;
    const int width = mask->GetSize().width(), height = mask->GetSize().height();
    const int code = SePa_LoadImageToMask(path, width, height, mask->GetData());
    // The flags and the picture follow only a successful load. The log line below is written for
    // both outcomes, but not after a cancelled dialog.
    if (code == 0) {
        mask->m_pParam->bOccupied = true;
        mask->m_pParam->bActive = true;
        RefreshOverlay();
    }
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %1/%2    Result: %3")
                     .arg(width)
                     .arg(height)
                     .arg(SePa_LoadResultName(code)));
    return code == 0;
}

// Mode 0 undoes and mode 1 redoes. The current state is stored before the wanted entry is taken:
// while that entry is still listed, UndoRedoStoreBuffer() cannot choose its buffer for the new
// state and overwrite it. Redo stores through BeginUndoStep(false), because clearing the redo list
// would lose the entry it is about to take.
bool CSePa_MaskContainer::UndoRedoSelectedMask(int mode)
{
    FinishStroke();
    // 1. and 2.
    if (!m_bUndoEnabled || !m_SelectedId.IsValid() || !CanUndoRedo(mode))
        return false;
    TSePa_MaskBuffer *mask = UsableSelectedMask();
    if (!mask)
        return false;
    // 3. The current state onto the other list.
    if (mode == 0)
        StoreRedo();
    else
        BeginUndoStep(false);
    // 4. The newest entry of the asked list (the store above went onto the
    // other one).
    TSePa_MaskBuffer *entry = TakeUndoRedo(mode == 1 ? 1 : 0, true);
    // The copy below uses the mask's width as the row length of both planes, so an entry of
    // another size cannot be put back.
    if (!entry || entry->GetSize() != mask->GetSize())
        return false;
    // 5.
    SePa_MT_CropPlane(entry->GetData(), mask->GetSize().width(), 0, 0, mask->GetData(), mask->GetSize().width(),
                      mask->GetSize().height(), 1);
    mask->m_pParam->bOccupied = true;
    RefreshOverlay();
    return true;
}

// Unlike its neighbours this does not call FinishStroke(). It passes the area on, so that a
// picture that is already valid is redrawn only around the brush.
bool CSePa_MaskContainer::MarkSelectedMaskPainted(const SSePa_BrushArea &area)
{
    TSePa_MaskBuffer *mask = UsableSelectedMask();
    if (!mask)
        return false;
    mask->m_pParam->bOccupied = true;
    mask->m_pParam->bActive = true;
    UpdateSelectedMaskPicture(area);
    return true;
}
