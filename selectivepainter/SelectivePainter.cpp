/*
 * Runs the modal painter window: it builds the mask and image stores, the painter and the panels,
 * connects them by signals, and opens, saves, loads and reshapes the painting as one unit. A run
 * goes from Init through the dialog to ReleaseData, and a fingerprint taken on both sides of the
 * dialog decides whether the project counts as modified. During the run the parts report to
 * OnUpdate, which refreshes the view and the panels, while the panels reach each other's state
 * through the window's interface. The pipeline reads a parameter block from the painter, so
 * clearing, loading and geometry edits end by having it prepared again. When one of these fails,
 * the stores are emptied and the error is shown.
 */
#include "selectivepainter/SelectivePainter.h"

#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/MessageBoxes.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"
#include "platform/SaveStaging.h"
#include "selectivepainter/SePa_ColorWheel.h"
#include "selectivepainter/SePa_Exceptions.h"
#include "selectivepainter/SePa_Image.h"
#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_MaskControls.h"
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_PageControls.h"
#include "selectivepainter/SePa_PaintControls.h"
#include "selectivepainter/SePa_Painter.h"
#include "selectivepainter/SePa_Params.h"
#include "selectivepainter/SePa_Radar.h"
#include "selectivepainter/SePa_Selector.h"
#include "selectivepainter/SePa_Transfer.h"
#include "selectivepainter/SePa_TypeControlStack.h"
#include "selectivepainter/SePa_WindowPanels.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHashFunctions>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPixmap>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace
{
// Serves both as the folder name inside the project's data and as the name of the shortcut group,
// so a change here affects saved projects and shortcuts alike.
constexpr char kSePaWindowFolderName[] = "SelectivePainter";
constexpr char kSePaWindowIniName[] = "SelectivePainter.ini";
// The painter's mode while a mask is picked from the picture: the window
// must not close in the middle of it.
constexpr int kSePaWindowMaskPickMode = 7;

// A free name beside `folder` for the previous folder while the new one
// moves in. It carries the staging tag, so a save killed in between leaves
// nothing that the next save would not clear away.
QString SePaWindowAsideName(const QString &folder)
{
    // Counts up until a name is free: if the one ending in previous0 is taken, previous1 is tried
    // next. The link test is needed beside exists(), because exists() follows a link and reports
    // false when its target is gone, although the name is still occupied.
    for (int n = 0;; ++n)
    {
        const QString name = folder + QStringLiteral(".saving-previous%1").arg(n);
        const QFileInfo info(name);
        if (!info.exists() && !info.isSymLink())
            return name;
    }
}

// Removes the previous folder, or only the link when it was one: the
// folder a link points to belongs to someone else.
void SePaWindowRemoveAside(const QString &path)
{
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    else
        QDir(path).removeRecursively();
}

// The current result's size; empty without a result.
QSize SePaWindowResultSize()
{
    int width = 0;
    int height = 0;
    // The two numbers count only when the call reports success; otherwise they are ignored and the
    // default QSize goes back, whose sides are -1 and which Qt treats as empty.
    if (!IDockHost::Get().GetCurrentResultImage(width, height))
        return QSize();
    return QSize(width, height);
}
} // namespace

CSelectivePainter::CSelectivePainter(QWidget *parent) : GUI::CDialog(parent)
{
    // 2.
    const QSize size = SePa_WindowSize();
    m_iWidth = size.width();
    m_iHeight = size.height();
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Selective Painter Window"));
    // 3.
    CSePa_MaskDescription::sRegisterMetaType();
    // 4.
    m_pMaskContainer = new CSePa_MaskContainer(this, this);
    m_pImageContainer = new CSePa_ImageContainer(this);
    m_pPainter = new CSePa_Painter(this);
    m_pPaintControls = new CSePa_PaintControls(this, this);
    m_pCentralControls = new CSePa_CentralControls(this, this);
    m_pMainControls = new CSePa_MainControls(this, this);
    m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this, this);
    m_pMaskControls = new CSePa_MaskControls(this, this);
    m_pPageControls = new CSePa_PageControls(this, this);
    m_pTransferParent = parent;
    // 5.
    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout();
    auto *right = new QVBoxLayout();
    columns->addLayout(left, 0);
    columns->addLayout(right, 0);
    left->addWidget(m_pPaintControls, 0);
    left->addWidget(m_pCentralControls, 0);
    right->addWidget(m_pMainControls, 0);
    right->addWidget(m_pMaskDisplayControls, 0);
    right->addWidget(m_pMaskControls, 0);
    right->addWidget(m_pPageControls, 0);
    // 6. Every part reports its changes to the update handler; a stop
    // request of a panel disarms the tool bar.
    connect(m_pMaskContainer, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls,
            &CSePa_PaintControls::OnRestoreEditFocus);
    connect(m_pCentralControls, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(this, &CSelectivePainter::SigResetSelector, m_pCentralControls, &CSePa_CentralControls::OnResetSelector);
    connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, m_pMaskContainer, &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentralControls,
            &CSePa_CentralControls::OnOpenSelector);
    connect(m_pMaskControls, &CSePa_MaskControls::SigPickPerspective, m_pCentralControls,
            &CSePa_CentralControls::OnPickPerspective);
    connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentralControls,
            &CSePa_CentralControls::OnOpenColorWheel);
    // The wheel and the selector are pages of the centre, but their picks go straight to the mask
    // panel. The round trip is: the mask panel asks for a page, the centre opens it, and the
    // chosen colour or texture returns to the mask panel without passing through the window.
    connect(m_pCentralControls->ColorWheel(), &CSePa_ColorWheel::SigColorSelect, m_pMaskControls,
            &CSePa_MaskControls::COLORIZE_OnDstColorPicked);
    connect(m_pCentralControls->Selector(), &CSePa_Selector::SigTextureSelect, m_pMaskControls,
            &CSePa_MaskControls::TXT_OnSelect);
    // The canvas and its navigator follow each other.
    CSePa_Image *image = m_pCentralControls->Image();
    CSePa_Radar *radar = m_pMainControls->Radar();
    connect(image, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(image, &CSePa_Image::SigSetZoomAera, radar, &CSePa_Radar::OnSetZoomAera);
    connect(image, &CSePa_Image::SigPickPerspective, m_pCentralControls, &CSePa_CentralControls::OnPickPerspective);
    connect(image, &CSePa_Image::SigSetPerspective, m_pCentralControls, &CSePa_CentralControls::OnSetPerspective);
    connect(m_pCentralControls, &CSePa_CentralControls::SigZoomMin, image, &CSePa_Image::OnZoomMin);
    connect(radar, &CSePa_Radar::SigSetZoomCenter, image, &CSePa_Image::OnSetZoomCenter);
    connect(radar, &CSePa_Radar::SigWheel, image, &CSePa_Image::OnWheel);
    connect(radar, &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
    // The canvas hears when the mouse is over the mask type's controls.
    CSePa_TypeControlStack *types = m_pMaskControls->TypeControlStack();
    connect(types, &CSePa_TypeControlStack::SigEnter, image, &CSePa_Image::OnShowOnMaskControls);
    connect(types, &CSePa_TypeControlStack::SigLeave, image, &CSePa_Image::OnHideOnMaskControls);
    // 8.
    Clear();
}

CSelectivePainter::~CSelectivePainter()
{
    // The transfer object was given this window, so it goes before the parts do. The pointer is
    // null when no transfer was ever asked for or when the object has already been destroyed
    // elsewhere; deleting null does nothing.
    delete m_pTransfer.data();
    // Clear uses the parts, so it must run while they all exist. After it they are deleted in the
    // reverse order of their construction, the panels before the painter and the containers they
    // were built after.
    Clear();
    delete m_pPageControls;
    delete m_pMaskControls;
    delete m_pMaskDisplayControls;
    delete m_pMainControls;
    delete m_pCentralControls;
    delete m_pPaintControls;
    delete m_pPainter;
    delete m_pImageContainer;
    delete m_pMaskContainer;
}

// Prepares a run: stores first, then the painter, then the panels that show them. It returns false
// after any standard exception, and by then Clear has emptied the stores, so a failed opening also
// drops masks that were there before.
bool CSelectivePainter::Init(int familyMask)
{
    QElapsedTimer timer;
    timer.start();
    bool result = false;
    try
    {
        // The masks and the composite images take the current result's size.
        m_pMaskContainer->tCreateMasks(SePaWindowResultSize());
        m_pMaskContainer->PrepareDisplay();
        m_pImageContainer->tCreateImages(SePaWindowResultSize());
        m_pImageContainer->CheckImages();
        m_pPainter->Init(familyMask);
        m_pCentralControls->Reset();
        m_pMainControls->Init();
        // The families offered by this run; a run without one has nothing
        // to paint.
        m_pMaskControls->m_iNumEnabledTypes = 0;
        // -1 stands for no family found. The index is read back after the buttons are updated, and
        // a value still at -1, or one of eNUM_TYPES or more, is thrown into the same handler as a
        // failed allocation would be.
        m_pMaskControls->m_iFirstEnabledTypeIdx = -1;
        m_pMaskControls->UpdateTypeButtons(quint32(familyMask));
        const int first = m_pMaskControls->m_iFirstEnabledTypeIdx;
        if (first < 0 || first >= CSePa_MaskDescription::eNUM_TYPES)
            throw Helper::CExceptionInvalidParameter();
        m_pPaintControls->InitBrushRanges();
        result = true;
    }
    catch (const std::exception &e)
    {
        Clear();
        ShowCriticalError(e);
    }
    SePa_LogLine(QStringLiteral("CSelectivePainter::Init() -> Time: %1 ms").arg(timer.elapsed()));
    return result;
}

// Ends a run by dropping what only the open window needs: the view's picture, the radar's pixmap,
// the painter's run data and the mask display. The masks and images are not destroyed here,
// because saving, the pipeline and the next run still use them.
void CSelectivePainter::ReleaseData()
{
    // The window hands back masks and a result of whole strokes: what a
    // quick stroke left waiting is laid and the stroke ended while the
    // picture it repaints still exists.
    m_pPainter->FinishStroke();
    m_pMainControls->StoreState();
    m_pMainControls->Radar()->setPixmap(QPixmap());
    m_pCentralControls->Image()->ReleasePicture();
    m_pPainter->ReleaseRunData();
    m_pImageContainer->SetImagesAvailable(false);
    m_pMaskContainer->ReleaseDisplay();
}

// Reduces everything a save would write to one number by running the save code itself against a
// temporary settings file, with both containers told to compute fingerprints instead of writing
// data. Two equal numbers are taken to mean an unchanged state.
size_t CSelectivePainter::SavedStateFingerprint()
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    size_t fingerprint = 0;
    {
        // The inner block ends the settings object's life before its file is read back below.
        QSettings ini(GetIniFilePath(folder.path()), QSettings::IniFormat);
        m_pMaskContainer->SetFingerprintOnly(true);
        m_pImageContainer->SetFingerprintOnly(true);
        // No data file is written: the folder only names the samples, the
        // same for every fingerprint.
        try
        {
            WriteFolder(ini, QString());
        }
        catch (const std::exception &)
        {
            // A state that cannot be described is taken as changed below.
            fingerprint = 1;
        }
        // Placed after the handler, so that both containers leave the fingerprint mode even when
        // writing threw. Left on, the mode would still be active at the next real save.
        m_pMaskContainer->SetFingerprintOnly(false);
        m_pImageContainer->SetFingerprintOnly(false);
        ini.sync();
        // Without a failure the left side is 0 and the exclusive or simply yields the combined
        // hash; after one it is 1 and flips the lowest bit.
        fingerprint ^= qHashMulti(m_pMaskContainer->Fingerprint(), m_pImageContainer->Fingerprint());
    }
    QFile settings(GetIniFilePath(folder.path()));
    // The settings text is hashed with the value so far as its seed, which chains panel settings
    // and container contents into one result. A changed brush setting therefore counts as an edit
    // just like a new stroke.
    if (settings.open(QIODevice::ReadOnly))
        fingerprint = qHashMulti(fingerprint, settings.readAll());
    return fingerprint;
}

// Runs a callable and marks the project modified when the saved state differs afterwards. Only the
// two end states are compared, so a change that was taken back during the run leaves no mark. The
// callable must return a value, which is passed on untouched.
template <class T_RUN>
auto CSelectivePainter::ReportingEdits(T_RUN run) -> decltype(run())
{
    const size_t before = SavedStateFingerprint();
    auto result = run();
    if (SavedStateFingerprint() != before)
        IDockHost::Get().MarkProjectModified();
    return result;
}

bool CSelectivePainter::Show(int familyMask)
{
    bool result = false;
    if (Init(familyMask))
        result = ReportingEdits([this] { return GUI::CDialog::Show(); }) != GUI::CDialog::eCONTROLLED_CLOSED;
    // Reached after a failed Init as well, so the release calls must cope with stores that Clear
    // has just emptied.
    ReleaseData();
    SePa_LogLine(QStringLiteral("CSelectivePainter::Show() -> Return value: %1").arg(result ? 1 : 0));
    return result;
}

// Like Show, but opens on a given mask. An invalid id still goes through Init and ReleaseData, yet
// no dialog appears and the result is true.
bool CSelectivePainter::ShowForType(int familyMask, const CSePa_MaskDescription &id)
{
    bool result = false;
    if (Init(familyMask))
    {
        if (!id.IsValid())
            result = true;
        else
        {
            // The panel selects the requested mask when it is shown.
            m_pMaskControls->m_OpenTypeId = id;
            result = ReportingEdits([this] { return GUI::CDialog::Show(); }) != GUI::CDialog::eCONTROLLED_CLOSED;
        }
    }
    ReleaseData();
    SePa_LogLine(QStringLiteral("CSelectivePainter::Show() -> Type: %1   SubType: %2   Return value: %3")
                     .arg(id.eType)
                     .arg(id.iSubType)
                     .arg(result ? 1 : 0));
    return result;
}

CSePa_MaskDescription CSelectivePainter::ShowTransfer(int kind, const uint16_t *data, const QSize &size,
                                                      int familyMask, bool openPainter)
{
    SelectivePainterTransfer::CTransfer *transfer = Transfer();
    if (!transfer)
        return CSePa_MaskDescription();
    return ReportingEdits([&] { return transfer->Show(kind, data, size, familyMask, openPainter); });
}

SelectivePainterTransfer::CTransfer *CSelectivePainter::Transfer() const
{
    // The flag, not the pointer, decides whether to create the object, so there is one creation
    // per window. Once the object has been destroyed elsewhere, the method returns null from then
    // on and ShowTransfer answers with a default description.
    if (!m_bTransferMade)
    {
        m_bTransferMade = true;
        m_pTransfer = new SelectivePainterTransfer::CTransfer(const_cast<CSelectivePainter *>(this),
                                                              m_pTransferParent.data());
        m_pTransfer->setObjectName(QStringLiteral("selective_painter_window_transfer"));
    }
    return m_pTransfer.data();
}

// Common frame of the five geometry edits, which must change masks and composite images together.
// If the masks are cropped and the image crop then throws, the two stores no longer match, and
// Clear removes both instead of keeping half an edit.
template <class T_EDIT>
void CSelectivePainter::RunGeometryEdit(const char *name, T_EDIT edit)
{
    SePa_LogLine(QStringLiteral("CSelectivePainter::%1()").arg(QLatin1String(name)));
    try
    {
        edit();
        // The block the pipeline reads carries the new mask size.
        m_pPainter->PrepareData(false);
    }
    catch (const std::exception &e)
    {
        // Masks out of step with the picture would be applied in the wrong
        // places: better none.
        Clear();
        ShowCriticalError(e);
    }
}

void CSelectivePainter::CropImages(const SSePa_CropRect &crop)
{
    RunGeometryEdit("CropImages", [&] {
        m_pMaskContainer->Crop(-1, crop);
        m_pImageContainer->Crop(-1, crop);
    });
}

void CSelectivePainter::MirrorImages()
{
    RunGeometryEdit("MirrorImages", [&] {
        m_pMaskContainer->Mirror(-1);
        m_pImageContainer->Mirror(-1);
    });
}

void CSelectivePainter::FlipImages()
{
    RunGeometryEdit("FlipImages", [&] {
        m_pMaskContainer->Flip(-1);
        m_pImageContainer->Flip(-1);
    });
}

void CSelectivePainter::RotateImagesLeft()
{
    RunGeometryEdit("RotateImagesLeft", [&] {
        m_pMaskContainer->RotateLeft(-1);
        m_pImageContainer->RotateLeft(-1);
    });
}

void CSelectivePainter::RotateImagesRight()
{
    RunGeometryEdit("RotateImagesRight", [&] {
        m_pMaskContainer->RotateRight(-1);
        m_pImageContainer->RotateRight(-1);
    });
}

// Resets more than the painting: overlay display, brush parameters and mask types return to their
// initial values too. It serves the constructor, the destructor, loading and the error paths, so
// it must work on stores that are already empty.
void CSelectivePainter::Clear()
{
    SePa_LogLine(QStringLiteral("CSelectivePainter::Clear()"));
    m_pCentralControls->Image()->Clear();
    m_pMainControls->Radar()->Reset();
    m_pMaskDisplayControls->Reset();
    m_pPaintControls->ResetBrushParams();
    m_pMaskControls->ResetTypes();
    m_pMaskContainer->DestroyMasks();
    m_pImageContainer->DestroyImages();
    // The block follows the emptied stores: the pipeline applies nothing.
    m_pPainter->PrepareData(false);
}

// For a data path of /p/data, GetFolderPath gives /p/data/SelectivePainter and this gives
// /p/data/SelectivePainter/SelectivePainter.ini. A save passes its staging folder instead, so the
// file already has its final name when the folder is renamed.
QString CSelectivePainter::GetIniFilePath(const QString &folder)
{
    return folder + QLatin1Char('/') + QLatin1String(kSePaWindowIniName);
}

QString CSelectivePainter::GetFolderPath(const QString &dataPath)
{
    return dataPath + QLatin1Char('/') + QLatin1String(kSePaWindowFolderName);
}

// Shared by SaveProject and the fingerprint. A part added here is saved and also counts towards
// the modified mark; one saved elsewhere would be missed by that comparison.
void CSelectivePainter::WriteFolder(QSettings &ini, const QString &folder)
{
    m_pMaskContainer->tSave(ini, folder);
    m_pImageContainer->tSave(ini, folder);
    m_pPaintControls->tSave(&ini);
    m_pMaskControls->tSave(ini);
    m_pMaskDisplayControls->tSave(ini);
}

// Writes to the window's own ini file and not to the settings passed in. Until the first rename
// the previous folder is untouched, and an exception before the final rename lets the staging
// object delete its incomplete copy.
bool CSelectivePainter::SaveProject(QSettings *, const QString &dataPath)
{
    SePa_LogLine(QStringLiteral("CSelectivePainter::SaveProject() -> ") + dataPath);
    const QString folder = GetFolderPath(dataPath);
    try
    {
        if (!QDir().mkpath(dataPath))
            throw Helper::CExceptionIOFailure();
        platform::RemoveStaleSavingCopies(folder);
        // The whole folder is written beside the old one; the old one gives
        // way only once the new one is complete.
        QTemporaryDir staging(platform::SavingTemplate(folder));
        if (!staging.isValid())
            throw Helper::CExceptionIOFailure();
        {
            // This object must be gone before the folder is renamed, since QSettings still writes
            // pending changes to its original path when destroyed.
            QSettings ini(GetIniFilePath(staging.path()), QSettings::IniFormat);
            ini.clear();
            ini.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
            ini.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
            SePa_LogLine(QStringLiteral("CSelectivePainter::SaveProject() -> Saving data version  V%1.%2")
                             .arg(kVersionMajor)
                             .arg(kVersionMinor));
            WriteFolder(ini, staging.path());
            // QSettings buffers its values, so a write error shows in the status only after the
            // sync.
            ini.sync();
            if (ini.status() != QSettings::NoError)
                throw Helper::CExceptionIOFailure();
        }
        // The previous folder (or a link in its place, never followed)
        // steps aside, the new one takes its name, then the old one goes.
        QString aside;
        const QFileInfo target(folder);
        if (target.exists() || target.isSymLink())
        {
            aside = SePaWindowAsideName(folder);
            if (!QDir().rename(folder, aside))
                throw Helper::CExceptionIOFailure();
        }
        if (!QDir().rename(staging.path(), folder))
        {
            // The new folder could not take the name, so the previous one gets it back before the
            // failure is reported.
            if (!aside.isEmpty())
                QDir().rename(aside, folder);
            throw Helper::CExceptionIOFailure();
        }
        // The staged folder now lives under the real name, so the temporary object gives up its
        // duty to delete it.
        staging.setAutoRemove(false);
        if (!aside.isEmpty())
            SePaWindowRemoveAside(aside);
        return true;
    }
    catch (const std::exception &e)
    {
        ShowCriticalError(e);
        return false;
    }
}

void CSelectivePainter::LoadProject(QSettings *, const QString &dataPath)
{
    SePa_LogLine(QStringLiteral("CSelectivePainter::LoadProject() -> ") + dataPath);
    // Comes before any check, so a project without painter data opens with an empty painter and
    // does not keep the masks of the project loaded before it.
    Clear();
    const QString folder = GetFolderPath(dataPath);
    const QString iniPath = GetIniFilePath(folder);
    // QSettings would wait forever on a FIFO.
    if (!QFileInfo(folder).isDir() || !platform::IsRegularFile(iniPath))
        return;
    try
    {
        QSettings ini(iniPath, platform::PlainIniFormat());
        // A missing entry reads as -1 and is refused like any major version other than 1 and 2;
        // the painter then stays empty without an error message. The minor version is not checked
        // here, only handed to the panels.
        const int major = ini.value(QStringLiteral("VersionMajor"), -1).toInt();
        const int minor = ini.value(QStringLiteral("VersionMinor"), -1).toInt();
        SePa_LogLine(QStringLiteral("CSelectivePainter::LoadProject() -> Found data version  V%1.%2").arg(major).arg(minor));
        if (major != 1 && major != 2)
            return;
        // Masks and images share one bound: each alone may fit what is free
        // while both together do not.
        CSePa_LoadBudget budget;
        m_pMaskContainer->tLoad(ini, folder, major, &budget);
        // The image container receives the mask size recorded in the file; without that entry it
        // gets an empty size.
        const QSize maskSize = ini.value(QStringLiteral("MaskResolution"), QSize()).toSize();
        m_pImageContainer->tLoad(ini, folder, major, maskSize, &budget);
        m_pPaintControls->tLoad(&ini, major, minor);
        m_pMaskControls->tLoad(ini, major, minor);
        m_pMaskDisplayControls->tLoad(ini);
        // Comes last because the block must describe the loaded stores and settings; Clear had
        // left it describing empty ones.
        m_pPainter->PrepareData(false);
    }
    catch (const std::exception &e)
    {
        Clear();
        ShowCriticalError(e);
    }
}

void CSelectivePainter::SetUpShortcuts(ShortcutMap *map)
{
    if (!map)
        return;
    // The group is set before the panels add their keys to the map.
    map->SetGroup(QLatin1String(kSePaWindowFolderName));
    m_pMaskDisplayControls->SetUpShortcuts(map);
    m_pCentralControls->SetUpShortcuts(map);
    m_pPaintControls->SetUpShortcuts(map);
    m_pMaskControls->SetUpShortcuts(map);
}

// Points at the painter's own block, not a copy: it stays valid as long as the painter lives, and
// its contents change when the data is prepared again.
const SSePa_CalcParams *CSelectivePainter::GetCalcParams() const { return &m_pPainter->GetCalcParams(); }

void CSelectivePainter::UpdateControls(quint32 uiUpdateFlags)
{
    m_pCentralControls->Image()->Update(uiUpdateFlags);
    m_pMainControls->Update(uiUpdateFlags);
    m_pMaskDisplayControls->Update();
    m_pPaintControls->UpdateControls();
    m_pMaskControls->Update(uiUpdateFlags);
    // The page buttons are locked during a mask pick, while another page covers the picture and
    // during a perspective pick.
    m_pPageControls->setEnabled(m_pPainter->GetMode() != kSePaWindowMaskPickMode && ToolsUsable());
}

QColor CSelectivePainter::GetMaskColor() const { return m_pMaskDisplayControls->GetMaskColor(); }

void CSelectivePainter::CalcWholeResult() { m_pPainter->PrepareData(false); }

CSePa_PaintParam &CSelectivePainter::GetPaintParam(const CSePa_MaskDescription &id)
{
    return *m_pPaintControls->GetPaintParam(id);
}

int CSelectivePainter::SlotOfItem(int family, int position)
{
    // ~0u for an invalid pair reads as -1.
    return int(m_pMaskControls->SlotOfItem(family, position));
}

QString CSelectivePainter::SubTypeName(int family, int slot) { return m_pMaskControls->SubTypeName(family, slot); }

bool CSelectivePainter::ToolsUsable()
{
    // A centre without pages reports -1, which counts as not usable, just like the selector on
    // page 1 or the colour wheel on page 2.
    return m_pCentralControls->PageIndex() == 0 && m_pCentralControls->PerspectivePick() == 0;
}

int CSelectivePainter::PerspectivePickMode() { return m_pCentralControls->PerspectivePick(); }

float CSelectivePainter::MaskOverlayOpacity() { return m_pMaskDisplayControls->MaskOpacity(); }

// The mask panel's guide switches are on until the panel offers them.
bool CSelectivePainter::PerspectiveGuidesShown(int mode)
{
    // Mode 1 reads the H switch; every other value, 0 included, reads the V switch.
    return mode == 1 ? m_pMaskControls->m_bTXT_PerspectiveHelperH : m_pMaskControls->m_bTXT_PerspectiveHelperV;
}

void CSelectivePainter::reject()
{
    // Escape first leaves the texture selector, the colour wheel or a
    // perspective pick; only the picture page lets the window go.
    if (ToolsUsable())
        GUI::CDialog::reject();
}

// Accepts directly and so does not pass the ToolsUsable test that reject makes.
void CSelectivePainter::OnClose() { accept(); }

void CSelectivePainter::OnUpdate(quint32 uiUpdateFlags)
{
    // Qt does not support exceptions leaving a slot, so a failed refresh ends here as a message
    // and the window stays open.
    try
    {
        UpdateControls(uiUpdateFlags);
    }
    catch (const std::exception &e)
    {
        ShowCriticalError(e);
    }
}

void CSelectivePainter::showEvent(QShowEvent *event)
{
    UpdateControls(3);
    // The connected slot runs directly within this call, so the selector is reset before the base
    // class handles the event.
    emit SigResetSelector();
    GUI::CDialog::showEvent(event);
}
