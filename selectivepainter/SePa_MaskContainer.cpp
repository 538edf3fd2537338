// Creation, access, geometry and project files of the mask container; its
// pictures and undo store are in SePa_MaskPictures.cpp.
#include "selectivepainter/SePa_MaskContainer.h"

#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/MainWindowServices.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_Exceptions.h"
#include "selectivepainter/SePa_Painter.h"

#include <QSettings>

#include <new>
#include <utility>

namespace
{
using D = CSePa_MaskDescription;

// The words of the "isn't occupied" log lines, by family.
constexpr const char *kLogWords[D::eNUM_TYPES] = {"Standard Mask ", "Composit Mask ",    "Texture Mask ",
                                                  "3D Mask ",       "Colorfilter Mask ", "Colorize Mask "};

// Calls `fn(type, slot)` for every slot whose key is enabled, in family and
// slot order.
template <class Fn>
void ForEachEnabledSlot(Fn fn)
{
    // An exception from fn ends the walk and reaches the caller, which tCreateMasks relies on to
    // catch bad_alloc.
    for (int type = 0; type < D::eNUM_TYPES; ++type)
        for (int slot = 0; slot < D::sNumSlots(type); ++slot)
            if (D::sIsSlotEnabled(type, slot))
                fn(type, slot);
}
} // namespace

// Makes the buffer and type record of each slot, disabled ones included. Creating and destroying
// masks later changes their contents, not their number, so both lists can be indexed by slot at
// any time afterwards.
CSePa_MaskContainer::CSePa_MaskContainer(ISePaWindow *window, QObject *parent)
    : QObject(parent), CSePa_BufferContainer<TSePa_MaskBuffer>(parent), m_pWindow(window)
{
    CSePa_MaskDescription::sRegisterMetaType();
    for (int type = 0; type < D::eNUM_TYPES; ++type) {
        const int slotCount = D::sNumSlots(type);
        for (int slot = 0; slot < slotCount; ++slot) {
            // Records of the 3D family carry fixed numbers, 0 for the mask and -1 for the type
            // record, in place of the slot index.
            const bool is3D = type == D::e3D;
            m_Masks[type].push_back(std::make_unique<TSePa_MaskBuffer>(eGC_MASK_STANDARD + type, is3D ? 0 : slot,
                                                                       !is3D));
            m_TypeParams[type].emplace_back(eGC_TYPE_STANDARD + type, is3D ? -1 : slot);
        }
    }
    ResetSelection();
}

CSePa_MaskContainer::~CSePa_MaskContainer() { DestroyMasks(); }

// Ends a stroke in progress in the painter before mask samples are read for saving. Does nothing
// for a container made without a window.
void CSePa_MaskContainer::FinishStroke()
{
    if (m_pWindow)
        m_pWindow->Painter().FinishStroke();
}

// The buffers that belong to no slot but must share the masks' size: copy, overlay and the undo
// store. The store buffers are listed one by one, so a change in their number has to be made here
// and in the return type as well.
std::array<TSePa_MaskBuffer *, 7> CSePa_MaskContainer::WorkBuffers()
{
    return {&m_CopyBuffer,       &m_OverlayMask,      &m_StoreBuffers[0], &m_StoreBuffers[1],
            &m_StoreBuffers[2], &m_StoreBuffers[3], &m_StoreBuffers[4]};
}

void CSePa_MaskContainer::tCreateMasks(const QSize &size)
{
    // Checked before anything changes: a size from a file may be anything.
    if (size.width() < 1 || size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    if (!SePa_IsSaneSize(size)) {
        SePa_LogLine(QStringLiteral("CSePa_MaskContainer::tCreateMasks() -> Refusing size %1/%2.")
                         .arg(size.width())
                         .arg(size.height()));
        throw CSePa_ExceptionMasksNotAvailable();
    }
    // 1. Masks of this size keep their samples.
    if (m_bCreated) {
        // Work buffers count as well as masks: a single one of another size leads to all of them
        // being dropped and made anew.
        bool valid = true;
        for (TSePa_MaskBuffer *buffer : WorkBuffers())
            valid = valid && IsBufferValid(*buffer, size);
        ForEachEnabledSlot([&](int type, int slot) { valid = valid && IsBufferValid(*m_Masks[type][slot], size); });
        if (valid)
            return;
        DestroyMasks();
    }
    // 2. and 3. Nothing is zeroed here, so nothing becomes resident: the
    // copy and store buffers are always written whole before they are read,
    // the overlay and every mask are zeroed at their first use.
    m_bCreated = false;
    // The container stays marked as not created, with size and counters at zero, until SetCreated,
    // so an exception from the block below cannot leave it looking usable.
    m_Size = QSize(0, 0);
    m_iNumBuffers = 0;
    m_iNumBytes = 0;
    try {
        for (TSePa_MaskBuffer *buffer : WorkBuffers())
            CreateCounted(*buffer, size, buffer == &m_OverlayMask ? Helper::eCP_ON_FIRST_USE : Helper::eCP_NO_CLEAR);
        ForEachEnabledSlot(
            [&](int type, int slot) { CreateCounted(*m_Masks[type][slot], size, Helper::eCP_ON_FIRST_USE); });
    } catch (const std::bad_alloc &) {
        // Gives back whatever was created before memory ran out. Other exceptions are not caught
        // here and pass through.
        DestroyMasks();
        throw CSePa_ExceptionMasksNotAvailable();
    }
    // 4.
    const quint64 storeBytes = quint64(size.width()) * quint64(size.height()) * 2 * m_StoreBuffers.size();
    SetCreated(size);
    // Two bytes per pixel for each store buffer: at 6000 x 4000, five buffers take 240,000,000
    // bytes, logged as 228.9 MB. The factors are widened to 64 bits before multiplying, as the
    // product can exceed an int.
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::tCreateMasks() -> Memory needed for UNDO/REDO: %1 MB.")
                     .arg(double(storeBytes) / double(1 << 20), 0, 'f', 1));
}

// Returns the container to its empty state; it also runs after a failed creation and at the start
// of a load, so it has to cope with buffers that were never created. The selection and the display
// pictures are not touched here; ResetSelection and ReleaseDisplay do that.
void CSePa_MaskContainer::DestroyMasks()
{
    m_bCreated = false;
    m_Size = QSize(0, 0);
    m_iNumBuffers = 0;
    m_iNumBytes = 0;
    DestroyCounted(m_CopyBuffer);
    DestroyCounted(m_OverlayMask);
    // The undo store is cleared while its buffers still exist; they are destroyed right after.
    ClearUndoRedo(2);
    for (TSePa_MaskBuffer &buffer : m_StoreBuffers)
        DestroyCounted(buffer);
    for (int type = 0; type < D::eNUM_TYPES; ++type)
        for (size_t slot = 0; slot < m_Masks[type].size(); ++slot) {
            TSePa_MaskBuffer &mask = *m_Masks[type][slot];
            DestroyCounted(mask);
            // The type records go with the masks, so settings of one project do not carry over
            // into the next.
            m_TypeParams[type][slot].Clear();
        }
    CommitDestroy();
}

// Forgets selection, copy and undo owner and marks both pictures as out of date. With
// m_bMasksAvailable down, IsSelectionValid answers false whatever the ids hold, until
// PrepareDisplay raises it again.
void CSePa_MaskContainer::ResetSelection()
{
    m_bMasksAvailable = false;
    m_bSelectedPictureValid = false;
    m_bOverlayPictureValid = false;
    m_bUndoEnabled = true;
    m_SelectedId = m_CopiedId = m_UndoOwnerId = CSePa_MaskDescription();
    m_UndoList.clear();
    m_RedoList.clear();
}

// Must follow tCreateMasks, whose size the two pictures take. The old display is released and the
// selection reset before the check, so a throw leaves no display behind rather than a stale one.
void CSePa_MaskContainer::PrepareDisplay()
{
    ReleaseDisplay();
    ResetSelection();
    if (!m_bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    m_SelectedPictureBuffer.Create(m_Size, Helper::eCP_ON_CREATE);
    m_OverlayPictureBuffer.Create(m_Size, Helper::eCP_ON_CREATE);
    // Set last: ReleaseDisplay and ResetSelection above both clear it, and a failed creation of
    // the picture buffers must leave it false.
    m_bMasksAvailable = true;
}

void CSePa_MaskContainer::ReleaseDisplay()
{
    m_SelectedPictureBuffer.Destroy();
    m_OverlayPictureBuffer.Destroy();
    // Null images make the canvas skip them when it draws.
    m_SelectedPicture = QImage();
    m_OverlayPicture = QImage();
    m_bMasksAvailable = false;
}

TSePa_MaskBuffer &CSePa_MaskContainer::GetMaskBuffer(const CSePa_MaskDescription &id)
{
    // The id carries a key, not a slot index, so it has to be translated before indexing.
    if (m_bCreated && id.IsValid())
        return *m_Masks[id.eType][D::sSlotOfKey(id.eType, id.iSubType)];
    // All failed lookups share this one buffer and each of them wipes it. Callers need no null
    // check, but what they write there does not last.
    m_FallbackBuffer.Destroy();
    m_FallbackBuffer.m_pParam->Reset();
    return m_FallbackBuffer;
}

SSePa_TypeParam &CSePa_MaskContainer::GetTypeParam(const CSePa_MaskDescription &id)
{
    // Same scheme as GetMaskBuffer: key translated to slot, and a shared record, cleared on each
    // miss, for an invalid id.
    if (m_bCreated && id.IsValid())
        return m_TypeParams[id.eType][D::sSlotOfKey(id.eType, id.iSubType)];
    m_FallbackTypeParam.Clear();
    return m_FallbackTypeParam;
}

// The reference points into the mask's buffer object. For an invalid id it is the fallback's
// record, and changes to it vanish with the next miss.
SSePa_MaskBufferParam &CSePa_MaskContainer::GetMaskParam(const CSePa_MaskDescription &id)
{
    return *GetMaskBuffer(id).m_pParam;
}

bool CSePa_MaskContainer::IsSelectionValid() const { return m_bMasksAvailable && m_SelectedId.IsValid(); }

// The selection is tested first, so an invalid one answers false without wiping the fallback
// buffer.
bool CSePa_MaskContainer::IsSelectedActive() { return IsSelectionValid() && GetMaskParam(m_SelectedId).bActive; }

// A copy counts only while there is a valid selection, so clearing the selection hides it without
// deleting it.
bool CSePa_MaskContainer::HasCopy() const { return IsSelectionValid() && m_CopiedId.IsValid(); }

bool CSePa_MaskContainer::IsCopySelected() const { return HasCopy() && m_CopiedId == m_SelectedId; }

void CSePa_MaskContainer::SaveSelectedMask()
{
    FinishStroke();
    if (!IsSelectionValid())
        return;
    TSePa_MaskBuffer &mask = GetMaskBuffer(m_SelectedId);
    // A mask that has not been used yet holds no samples, and no dialog opens for it.
    if (!mask.HoldsSamples())
        return;
    const QSize size = mask.GetSize();
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %1/%2")
                     .arg(size.width())
                     .arg(size.height()));
    MainWindowServices::Get().SaveMaskDialog(size.width(), size.height(), mask.GetData());
}

// --- Geometry ---------------------------------------------------------------

void CSePa_MaskContainer::GeometryStep(int32_t task, const QRect &rect, TSePa_MaskBuffer &scratch)
{
    // 1. Undo states and the copy no longer fit the picture.
    m_UndoOwnerId = CSePa_MaskDescription();
    ClearUndoRedo(2);
    m_CopiedId = CSePa_MaskDescription();
    // The pictures still show the masks before the step, so they have to be built again before
    // use.
    m_bSelectedPictureValid = false;
    m_bOverlayPictureValid = false;
    // 2.
    for (TSePa_MaskBuffer *buffer : WorkBuffers())
        if (buffer->HoldsSamples())
            buffer->tResize(scratch.GetSize());
    // 3.
    const bool turn = task == eTASK_ROTATE_LEFT || task == eTASK_ROTATE_RIGHT;
    // Every enabled mask goes through the task, since all must end up at the same new size.
    ForEachEnabledSlot([&](int type, int slot) {
        tPerformTask(task, rect, scratch, *m_Masks[type][slot]);
        if (type == D::eCOMPOSITE && turn) {
            SSePa_TypeParam &param = m_TypeParams[type][slot];
            // The original size is kept as width and height of the unturned picture, so a quarter
            // turn makes 800 x 600 into 600 x 800. Crop, mirror and flip leave it alone.
            std::swap(param.iCOM_OriginalWidth, param.iCOM_OriginalHeight);
        }
    });
}

// The slot filter is ignored, here and in the four steps below: masks are transformed together.
// The scratch buffer must already have the new size, because GeometryStep resizes the work buffers
// to it.
void CSePa_MaskContainer::tPerformCrop(int, const QRect &rect, TSePa_MaskBuffer &scratch)
{
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::tPerformCrop()"));
    GeometryStep(eTASK_CROP, rect, scratch);
}

void CSePa_MaskContainer::tPerformMirror(int, TSePa_MaskBuffer &scratch)
{
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::tPerformMirror()"));
    GeometryStep(eTASK_MIRROR, QRect(), scratch);
}

void CSePa_MaskContainer::tPerformFlip(int, TSePa_MaskBuffer &scratch)
{
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::tPerformFlip()"));
    GeometryStep(eTASK_FLIP, QRect(), scratch);
}

void CSePa_MaskContainer::tPerformRotateLeft(int, TSePa_MaskBuffer &scratch)
{
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::tPerformRotateLeft()"));
    GeometryStep(eTASK_ROTATE_LEFT, QRect(), scratch);
}

void CSePa_MaskContainer::tPerformRotateRight(int, TSePa_MaskBuffer &scratch)
{
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::tPerformRotateRight()"));
    GeometryStep(eTASK_ROTATE_RIGHT, QRect(), scratch);
}

// --- Project files ----------------------------------------------------------

void CSePa_MaskContainer::tSave(QSettings &settings, const QString &folder)
{
    // Precedes everything else, so that the stroke is finished before occupancy and samples are
    // looked at.
    FinishStroke();
    // 1.
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::tSave()"));
    if (!m_bCreated) {
        SePa_LogLine(QStringLiteral("CSePa_MaskContainer::Save() -> There is nothing to save..."));
        return;
    }
    // 2.
    ClearPendingFiles();
    settings.setValue(QStringLiteral("MaskResolution"), m_Size);
    // 3.
    ForEachEnabledSlot([&](int type, int slot) {
        // Type and mask records are written for empty masks too; bOccupied decides only about the
        // data file.
        m_TypeParams[type][slot].SaveData(settings);
        TSePa_MaskBuffer &mask = *m_Masks[type][slot];
        if (mask.m_pParam->BeginGroup(settings)) {
            mask.m_pParam->SaveData(settings);
            settings.endGroup();
        }
        if (mask.m_pParam->bOccupied)
            AddPendingFile(DataFileName(folder, QString::fromLatin1(D::sDataFilePrefix(type)), slot), &mask);
        else
            SePa_LogLine(QStringLiteral("CSePa_MaskContainer::tSave() -> %1%2 isn't occupied -> Skipping save of "
                                        "buffer data.")
                             .arg(QString::fromLatin1(kLogWords[type]))
                             .arg(slot));
    });
    // The type record of the 3D family is then left unwritten, which is worth a line in the log.
    if (D::sNumKeys(D::e3D) == 0)
        SePa_LogLine(QStringLiteral(
            "CSePa_MaskContainer::tSave() -> 3D section not enabled -> Skipping save of its parameter."));
    // 4.
    SavePendingFiles();
}

void CSePa_MaskContainer::tLoad(QSettings &settings, const QString &folder, int majorVersion,
                                CSePa_LoadBudget *budget)
{
    // 1.
    SePa_LogLine(QStringLiteral("CSePa_MaskContainer::tLoad()"));
    // An early return or an exception further down thus leaves no masks of the previous project.
    DestroyMasks();
    // 2.
    const QSize size = settings.value(QStringLiteral("MaskResolution"), QSize(0, 0)).toSize();
    if (size.width() <= 0 || size.height() <= 0) {
        SePa_LogLine(QStringLiteral("CSePa_MaskContainer::tLoad() -> There is nothing to load..."));
        return;
    }
    // 3. A size beyond the sane limits gets tCreateMasks' own refusal. Then
    // the occupied masks' data files are looked at before any mask is made:
    // a project announcing masks far larger than its files hold is refused
    // without reserving dozens of them at that size first. Making the masks
    // resets the parameters read here; step 4 reads them again.
    if (!SePa_IsSaneSize(size))
        tCreateMasks(size); // throws
    // Reads one mask's record and tells whether a data file belongs to it. The reset matters
    // because LoadData keeps current values for missing keys. Used in both passes, so the file
    // check and the queue go by the same rule.
    const auto readParam = [&](TSePa_MaskBuffer &mask) {
        mask.m_pParam->Reset();
        if (mask.m_pParam->BeginGroup(settings)) {
            mask.m_pParam->LoadData(settings, &majorVersion);
            settings.endGroup();
        }
        return mask.m_pParam->bOccupied;
    };
    ForEachEnabledSlot([&](int type, int slot) {
        // Empty masks have no data file to compare with the announced size and are passed over.
        if (readParam(*m_Masks[type][slot]))
            tCheckFileHolds(DataFileName(folder, QString::fromLatin1(D::sDataFilePrefix(type)), slot), size);
    });
    tCreateMasks(size);
    if (!m_bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    // 4.
    ClearPendingFiles();
    // The second pass fills the type records as well; the queued mask pointers are used by
    // LoadPendingFiles at the end.
    ForEachEnabledSlot([&](int type, int slot) {
        m_TypeParams[type][slot].LoadData(settings);
        TSePa_MaskBuffer &mask = *m_Masks[type][slot];
        if (readParam(mask))
            AddPendingFile(DataFileName(folder, QString::fromLatin1(D::sDataFilePrefix(type)), slot), &mask);
        else
            SePa_LogLine(QStringLiteral("CSePa_MaskContainer::tLoad() -> %1%2 isn't occupied -> Skipping load of "
                                        "buffer data.")
                             .arg(QString::fromLatin1(kLogWords[type]))
                             .arg(slot));
    });
    // Without 3D keys this record is read on its own, outside the walk. It relies on the 3D family
    // having at least one slot, made in the constructor.
    if (D::sNumKeys(D::e3D) == 0)
        m_TypeParams[D::e3D][0].LoadData(settings);
    // 5.
    LoadPendingFiles(budget);
}
