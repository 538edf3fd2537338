// The mask container's display pictures, its copy and paste, and its undo
// and redo store.
#include "selectivepainter/SePa_MaskContainer.h"

#include "engine/masks/MP_MaskOperations.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_BufferTransforms.h"

#include <algorithm>
#include <cstring>

namespace
{
// Each of the two lists keeps at most four states; a fifth pushes out the oldest.
constexpr int kUndoDepth = 4;
// Drawn at full strength: the picture shows the mask's values as they are.
constexpr float kPictureExponent = 1.0f;

// `from` into `to` in row bands; false unless both hold samples of one size.
bool CopySamples(TSePa_MaskBuffer &from, TSePa_MaskBuffer &to)
{
    // The sizes must agree because the copy uses one row length for both sides. Every refusal
    // comes before the first write, so a failed copy leaves the target as it was.
    if (&from == &to || !from.HoldsSamples() || !to.HoldsSamples() || from.GetSize() != to.GetSize())
        return false;
    const QSize size = from.GetSize();
    const uint16_t *source = from.GetData();
    uint16_t *target = to.GetData();
    if (!source || !target)
        return false;
    SePa_MT_CropPlane(source, size.width(), 0, 0, target, size.width(), size.height(), 1);
    return true;
}

// The QImage does not copy the pixels, it refers to the buffer's memory. Later writes to the
// buffer therefore show in the image at once, but the buffer must outlive it, and after a new
// allocation the image has to be wrapped again. Rows are packed at 4 bytes a pixel, so a width of
// 100 gives 400 bytes a row.
QImage WrapPicture(Helper::CARGB32Buffer &buffer)
{
    const QSize size = buffer.GetSize();
    return QImage(reinterpret_cast<uchar *>(buffer.GetData()), size.width(), size.height(), size.width() * 4,
                  QImage::Format_ARGB32);
}
} // namespace

// Numbers from eCM_PASTE_MAX to eCM_PASTE_MAXSUBMIN pass unchanged; anything outside that range
// becomes 0.
int CSePa_MaskContainer::TranslateCopyMode(int mode)
{
    const int result = mode >= eCM_PASTE_MAX && mode <= eCM_PASTE_MAXSUBMIN ? mode : 0;
    SePa_LogLine(
        QStringLiteral("CSePa_MaskContainer::TranslateCopyMode() -> Enum: %1   Int: %2").arg(mode).arg(result));
    return result;
}

// The copy buffer must already have the mask's size, as it is not allocated here. The copied id
// changes only after the samples have arrived, so a failed copy keeps the earlier copy together
// with its id.
bool CSePa_MaskContainer::CopySelectedMask()
{
    FinishStroke();
    if (!IsSelectionValid() || !CopySamples(GetMaskBuffer(m_SelectedId), m_CopyBuffer))
        return false;
    m_CopiedId = m_SelectedId;
    return true;
}

bool CSePa_MaskContainer::PasteToSelectedMask(int copyMode)
{
    FinishStroke();
    if (!IsSelectionValid() || !HasCopy())
        return false;
    TSePa_MaskBuffer &mask = GetMaskBuffer(m_SelectedId);
    // The engine gets a single width and height for both planes, so a copy of another size is
    // refused.
    if (!mask.HoldsSamples() || !m_CopyBuffer.HoldsSamples() || mask.GetSize() != m_CopyBuffer.GetSize())
        return false;
    const QSize size = mask.GetSize();
    if (MP_MT_CalcSPGrey16PasteBoolean(TranslateCopyMode(copyMode), size.width(), size.height(),
                                       m_CopyBuffer.GetData(), mask.GetData()) != 0)
        return false;
    // Reached only when the engine returned 0; a failed paste leaves the flags and the picture
    // alone.
    mask.m_pParam->bOccupied = true;
    mask.m_pParam->bActive = true;
    UpdateSelectedMaskPicture(SSePa_BrushArea());
    return true;
}

// The stroke is finished while the old mask is still selected; after the id has changed it would
// end on the wrong mask. The undo history is not touched here: CanUndoRedo() refuses it for
// another mask, and the next BeginUndoStep() clears it. Returning to the old mask before then
// finds its history intact.
void CSePa_MaskContainer::OnSelectMask(CSePa_MaskDescription id)
{
    FinishStroke();
    if (!m_bMasksAvailable)
        return;
    m_SelectedId = id;
    UpdateSelectedMaskPicture(SSePa_BrushArea());
    if (m_pWindow)
        m_pWindow->CalcWholeResult();
    emit SigUpdate(17);
}

// --- Pictures ---------------------------------------------------------------

void CSePa_MaskContainer::EnsurePicture(Helper::CARGB32Buffer &picture)
{
    // Allocates only when the size differs, and keeps the picture while m_Size is empty. A QImage
    // wrapped around the buffer earlier must be wrapped again after Create().
    if (picture.GetSize() != m_Size && !m_Size.isEmpty())
        picture.Create(m_Size, Helper::eCP_ON_CREATE);
}

// Draws the part of the mask inside the window, given in mask pixels, to the same place in the
// picture. Nothing is drawn if the sizes differ or the window is empty. The window must lie inside
// the mask, since the start pixel is computed from it without clipping.
void CSePa_MaskContainer::RenderMask(TSePa_MaskBuffer &mask, Helper::CARGB32Buffer &picture, const QRect &window)
{
    const QSize size = mask.GetSize();
    uint32_t *pixels = picture.GetData();
    if (!pixels || picture.GetSize() != size || window.isEmpty())
        return;
    const QColor colour = m_pWindow ? m_pWindow->GetMaskColor() : QColor(Qt::white);
    // The window's first pixel is where the engine writes its row 0, so the
    // picture's own row length keeps every row in place.
    uint32_t *origin = pixels + size_t(window.top()) * size.width() + window.left();
    // QRect::right() and bottom() name the last pixel inside, hence the + 1: a window with left 10
    // and width 5 has right() 14 and passes 15. The target height counts only the rows from the
    // window's top down, because the origin already starts there.
    MP_MT_MaskToOverlay(size.width(), size.height(), window.left(), window.top(), window.right() + 1,
                        window.bottom() + 1, size.width(), size.height() - window.top(), mask.GetData(), origin,
                        mask.m_bAlphaOverlay ? 1 : 0, kPictureExponent, colour.red(), colour.green(), colour.blue());
}

void CSePa_MaskContainer::RebuildOverlayPicture()
{
    // Withdrawn first, so that the early return leaves the picture marked invalid.
    m_bOverlayPictureValid = false;
    if (!m_OverlayMask.HoldsSamples())
        return;
    EnsurePicture(m_OverlayPictureBuffer);
    RenderMask(m_OverlayMask, m_OverlayPictureBuffer, QRect(QPoint(0, 0), m_OverlayMask.GetSize()));
    m_OverlayPicture = WrapPicture(m_OverlayPictureBuffer);
    m_bOverlayPictureValid = !m_OverlayPicture.isNull();
}

void CSePa_MaskContainer::SetOverlayOccupied()
{
    if (!m_OverlayMask.HoldsSamples())
        return;
    m_OverlayMask.m_pParam->bOccupied = true;
    RebuildOverlayPicture();
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    // An overlay that is not occupied is left alone, which saves clearing and redrawing on
    // repeated calls.
    if (!m_OverlayMask.HoldsSamples() || !m_OverlayMask.m_pParam->bOccupied)
        return;
    m_OverlayMask.m_pParam->bOccupied = false;
    const QSize size = m_OverlayMask.GetSize();
    // Two bytes a sample: 100 by 50 samples are 10000 bytes.
    std::memset(m_OverlayMask.GetData(), 0, size_t(size.width()) * size.height() * 2);
    RebuildOverlayPicture();
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::ClearOverlayMask() -> Done."));
}

// Points the image at the buffer's present memory, so it has to run after an allocation. With an
// empty buffer the earlier image stays.
void CSePa_MaskContainer::UpdateSelectedPicture()
{
    if (m_SelectedPictureBuffer.GetCapacity() > 0 && !m_SelectedPictureBuffer.GetSize().isEmpty())
        m_SelectedPicture = WrapPicture(m_SelectedPictureBuffer);
}

// Takes one of three ways: a selection that is not active blanks the picture, a valid area on a
// valid picture redraws just the brush's square, and everything else renders the whole mask and
// wraps the picture anew.
void CSePa_MaskContainer::UpdateSelectedMaskPicture(const SSePa_BrushArea &area)
{
    if (!IsSelectedActive()) {
        if (uint32_t *pixels = m_SelectedPictureBuffer.GetData()) {
            const QSize size = m_SelectedPictureBuffer.GetSize();
            // Zero in all four bytes is a fully transparent ARGB pixel.
            std::memset(pixels, 0, size_t(size.width()) * size.height() * 4);
        }
        UpdateSelectedPicture();
        return;
    }
    TSePa_MaskBuffer &mask = GetMaskBuffer(m_SelectedId);
    const QRect whole(QPoint(0, 0), mask.GetSize());
    if (m_bSelectedPictureValid && area.IsValid() && m_SelectedPictureBuffer.GetSize() == mask.GetSize()) {
        // Only the brush's square, grown by 2 pixels on every side: the
        // brush's soft edge rounds outward by up to a pixel on each side.
        const int left = area.pntImagePos.x() - area.iBrushSize / 2 - 2;
        const int top = area.pntImagePos.y() - area.iBrushSize / 2 - 2;
        // A brush of size 20 at x = 100 gives left = 100 - 10 - 2 = 88 and a width of 24, so
        // columns 88 to 111 are drawn.
        const QRect square(left, top, area.iBrushSize + 4, area.iBrushSize + 4);
        // Clipping keeps the window inside the picture at the borders; a square wholly outside
        // becomes empty and RenderMask() ignores it. The image needs no new wrapping, as the
        // buffer was not allocated again.
        RenderMask(mask, m_SelectedPictureBuffer, square.intersected(whole));
        return;
    }
    EnsurePicture(m_SelectedPictureBuffer);
    RenderMask(mask, m_SelectedPictureBuffer, whole);
    UpdateSelectedPicture();
    m_bSelectedPictureValid = true;
}

void CSePa_MaskContainer::RefreshOverlay() { UpdateSelectedMaskPicture(SSePa_BrushArea()); }

// Returns a reference to a member, the empty picture if the selection is not valid or nothing has
// been rendered yet.
const QImage &CSePa_MaskContainer::GetSelectedPicture() const
{
    return IsSelectionValid() && m_bSelectedPictureValid ? m_SelectedPicture : m_EmptyPicture;
}

// --- Undo and redo ----------------------------------------------------------

void CSePa_MaskContainer::ClearUndoRedo(int mode)
{
    // Mode 2 empties both lists, any other mode only the redo list. The lists hold plain pointers
    // into m_StoreBuffers, so clearing frees no memory but makes the buffers available again.
    if (mode == 2)
        m_UndoList.clear();
    m_RedoList.clear();
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::ClearUndoRedo() -> Mode: %1 -> Done.").arg(mode));
}

// Without an owner CanUndoRedo() refuses until BeginUndoStep() has stored a new state.
void CSePa_MaskContainer::DropUndoHistory()
{
    m_UndoOwnerId = CSePa_MaskDescription();
    ClearUndoRedo(2);
}

// Puts the first store buffer that is on neither list at the front of the asked list: redo for
// mode 1, otherwise undo. The two lists name at most eight buffers, so a ninth would always be
// free. Null means that none is free or that the free one holds no samples. The buffers must not
// move in memory while a list points to them.
TSePa_MaskBuffer *CSePa_MaskContainer::UndoRedoStoreBuffer(int mode)
{
    auto listed = [&](const TSePa_MaskBuffer *buffer) {
        return std::find(m_UndoList.begin(), m_UndoList.end(), buffer) != m_UndoList.end() ||
               std::find(m_RedoList.begin(), m_RedoList.end(), buffer) != m_RedoList.end();
    };
    for (size_t i = 0; i < m_StoreBuffers.size(); ++i) {
        TSePa_MaskBuffer &buffer = m_StoreBuffers[i];
        if (listed(&buffer))
            continue;
        SePa_LogLine(QStringLiteral("CSePa_MaskContainer::UndoRedoStoreBuffer() -> Idx: %1").arg(i));
        if (!buffer.HoldsSamples())
            return nullptr;
        std::vector<TSePa_MaskBuffer *> &list = mode == 1 ? m_RedoList : m_UndoList;
        // The newest entry stands first, so the cut below drops the oldest, whose buffer can then
        // be chosen again.
        list.insert(list.begin(), &buffer);
        if (list.size() > size_t(kUndoDepth))
            list.resize(kUndoDepth);
        return &buffer;
    }
    return nullptr;
}

bool CSePa_MaskContainer::CopySelectedMaskToUndoRedo(int mode)
{
    TSePa_MaskBuffer *store = UndoRedoStoreBuffer(mode);
    if (!store)
        return false;
    if (!CopySamples(GetMaskBuffer(m_SelectedId), *store)) {
        // A store buffer whose copy failed holds no state of the mask: it
        // must not be taken back as one.
        std::vector<TSePa_MaskBuffer *> &list = mode == 1 ? m_RedoList : m_UndoList;
        list.erase(std::remove(list.begin(), list.end(), store), list.end());
        return false;
    }
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::CopySelectedMaskToUndoRedo() -> Mode: %1 -> Done.").arg(mode));
    return true;
}

// Must run before the mask is changed, since it stores the present state. The history belongs to
// one mask: a step on another mask empties both lists first. A new edit passes true, as the redo
// states no longer follow from it.
void CSePa_MaskContainer::BeginUndoStep(bool clearRedo)
{
    FinishStroke();
    if (!m_bUndoEnabled || !IsSelectionValid())
        return;
    if (!(m_UndoOwnerId == m_SelectedId)) {
        m_UndoOwnerId = CSePa_MaskDescription();
        ClearUndoRedo(2);
    } else if (clearRedo) {
        ClearUndoRedo(1);
    }
    // The owner is named only once a state is really stored.
    if (CopySelectedMaskToUndoRedo(0))
        m_UndoOwnerId = m_SelectedId;
}

void CSePa_MaskContainer::StoreRedo()
{
    if (m_bUndoEnabled && IsSelectionValid() && m_UndoOwnerId == m_SelectedId)
        CopySelectedMaskToUndoRedo(1);
}

// The front entry is the newest. A removed entry can still be read, because m_StoreBuffers owns
// it, but only until the next store, which may choose the same buffer.
TSePa_MaskBuffer *CSePa_MaskContainer::TakeUndoRedo(int mode, bool remove)
{
    std::vector<TSePa_MaskBuffer *> &list = mode == 1 ? m_RedoList : m_UndoList;
    if (list.empty())
        return nullptr;
    TSePa_MaskBuffer *entry = list.front();
    if (remove)
        list.erase(list.begin());
    return entry->HoldsSamples() ? entry : nullptr;
}

// Looks at the newest entry without removing it, so asking does not change the history.
bool CSePa_MaskContainer::CanUndoRedo(int mode)
{
    return m_bUndoEnabled && IsSelectionValid() && m_UndoOwnerId.IsValid() && m_UndoOwnerId == m_SelectedId &&
           TakeUndoRedo(mode, false) != nullptr;
}
