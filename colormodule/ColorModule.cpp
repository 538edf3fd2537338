/*
 * Runs the window-modal dialog in which the colour layers are edited, and stores those layers with
 * the project. Show brackets one opening: Init creates the result and mask buffers in the size of
 * the source picture, and CleanUp frees them again, also after a failed Init. In between, the
 * panels' SigUpdate signals meet in OnUpdate, which refreshes the panels and the view in a fixed
 * order through Dispatch. Calculations take their parameters from the shared m_CalcParams, and
 * CalcImage skips those whose parameters equal the last successful ones of the same mode.
 * SaveProject and LoadProject work on a separate ini file below the project's data path.
 */
#include "colormodule/ColorModule.h"

#include "app/desktop/DesktopFunctions.h"
#include "app/shortcuts/ZoomShortcuts.h"
#include "colormodule/ColorControls.h"
#include "colormodule/ColorImage.h"
#include "colormodule/ColorLayer.h"
#include "colormodule/ColorModuleUpdate.h"
#include "colormodule/ColorSidePanels.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "gui/toolkit/ColorModuleBlock.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/SettingsFiles.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

using namespace ColorModule;

namespace
{
// Names the folder below the data path as well as the shortcut group. With another value,
// LoadProject would no longer find the layers of projects already saved.
const char *const kFolderName = "ColorModule";
const char *const kDisplayGroup = "DisplayControls";
// LoadProject accepts a file only if its major number equals this one, so raising it shuts out all
// files written before. The minor number is merely logged.
constexpr int kModuleVersionMajor = 1;
constexpr int kModuleVersionMinor = 0;

// 90 % of an extent, halves going up.
int NinetyPercent(int extent) { return int(std::floor(float(extent) * 0.9f + 0.5f)); }

// Asks for the post-processing result anew on each call; the call fills in width and height. The
// pixels can be null when there is no result, which tCreateImages checks for.
SColorModuleImage SourceImage()
{
    SColorModuleImage image;
    image.pixels = GetPostProcessingResult(image.width, image.height);
    return image;
}

// Describes one of the module's own buffers as a calculation target. Pixels and size are read at
// the time of the call, so the description has to be made again after the buffer is created anew
// or destroyed.
SColorModuleImage BufferImage(Helper::CRGB48Buffer &buffer)
{
    SColorModuleImage image;
    image.pixels = buffer.GetData();
    image.width = buffer.GetSize().width();
    image.height = buffer.GetSize().height();
    return image;
}
} // namespace

// Builds and wires the panels once for the dialog's lifetime. Nothing here depends on a picture:
// buffers and image state are set up by Init at each opening.
CColorModule::CColorModule(QWidget *parent)
    : GUI::CDialog(parent)
{
    const QRect screen = AvailableScreenRect();
    // On an available area of 1920 x 1080 the window becomes 1728 x 972.
    setFixedSize(NinetyPercent(screen.width()), NinetyPercent(screen.height()));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Color Adjust Window"));

    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    // Off until SetAbortShortcutEnabled turns it on. While it is on, the shortcut takes Escape
    // before the dialog's own key handling sees it, so the key reaches OnAbort instead of closing
    // the window.
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CColorModule::OnAbort);

    m_pImageControls = new CImageControls(this, this);
    m_pRadarControls = new CRadarControls(this, this);
    m_pHistogrammControls = new CHistogrammControls(this, this);
    m_pDisplayControls = new CDisplayControls(this, this);
    m_pColorControls = new CColorControls(this, this);
    m_pPageControls = new CPageControls(this, this);

    auto *layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    layout->addWidget(m_pImageControls);
    auto *column = new QVBoxLayout();
    column->addWidget(m_pRadarControls);
    column->addWidget(m_pHistogrammControls);
    column->addWidget(m_pDisplayControls);
    column->addWidget(m_pColorControls);
    column->addWidget(m_pPageControls);
    layout->addLayout(column);

    ClearCalcParams();

    // The string form of connect lets one loop serve six different panel classes through QObject
    // pointers. The names are checked only at run time: a renamed signal or slot still compiles,
    // but leaves that panel without updates.
    for (QObject *panel : std::initializer_list<QObject *>{m_pImageControls, m_pRadarControls, m_pHistogrammControls,
                                                           m_pDisplayControls, m_pColorControls, m_pPageControls})
        connect(panel, SIGNAL(SigUpdate(uint)), this, SLOT(OnUpdate(uint)));
    CImage *view = m_pImageControls->Image();
    CRadarImage *radar = m_pRadarControls->RadarImage();
    m_pRadarControls->ConnectView(view);
    // Wheel and zoom centre go from the radar to the view, and the zoom area comes back from the
    // view, so both show the same section of the picture.
    connect(radar, &CRadarImage::SigWheel, view, &CImage::OnWheel);
    connect(radar, &CRadarImage::SigSetZoomCenter, view, &CImage::OnSetZoomCenter);
    connect(view, &CImage::SigSetZoomArea, radar, &CRadarImage::OnSetZoomArea);
    connect(view, &CImage::SigMouseColor, m_pHistogrammControls, &CHistogrammControls::OnSetMouseColor);
    connect(view, &CImage::SigSetSrcColor, m_pColorControls, &CColorControls::OnSetSrcColor);
    connect(view, &CImage::SigSetDstColor, m_pColorControls, &CColorControls::OnSetDstColor);
    connect(m_pPageControls->CloseButton(), &QPushButton::clicked, this, &CColorModule::OnClose);
}

// Deletes the panels by hand, in reverse order of creation. Left to the QObject parent, they would
// be deleted only after this class's members, the buffers among them, were already gone.
CColorModule::~CColorModule()
{
    delete m_pPageControls;
    m_pPageControls = nullptr;
    delete m_pColorControls;
    m_pColorControls = nullptr;
    delete m_pDisplayControls;
    m_pDisplayControls = nullptr;
    delete m_pHistogrammControls;
    m_pHistogrammControls = nullptr;
    delete m_pRadarControls;
    m_pRadarControls = nullptr;
    delete m_pImageControls;
    m_pImageControls = nullptr;
    LogLine(QStringLiteral("CColorModule::CleanUp()"));
    m_ResultBuffer.Destroy();
    m_MaskBuffer.Destroy();
}

// Empties the working block and both caches. With the valid flags off, the next CalcImage of
// either mode calculates even if its block equals a cleared one.
void CColorModule::ClearCalcParams()
{
    for (ColorModule::SColorModuleCalcParams *block : {&m_CalcParams, &m_LastResultParams, &m_LastMaskParams})
    {
        block->Clear();
        block->eMode = eNONE;
    }
    m_bLastResultValid = false;
    m_bLastMaskValid = false;
}

// Returns true unless the dialog ended as eCONTROLLED_CLOSED or Init failed. CleanUp follows in
// every case, because a failed Init may have created part of the images.
bool CColorModule::Show()
{
    bool result = false;
    if (Init())
    {
        // Layers added, removed or changed reach a project save: work to
        // keep, told to the host once the window hands its layers back.
        const QByteArray before = SavedSettings();
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
        // Compares everything WriteSettings writes, so a changed display colour marks the project
        // just as a changed layer does. It has to happen before CleanUp.
        if (SavedSettings() != before)
            IDockHost::Get().MarkProjectModified();
    }
    CleanUp();
    LogLine(QStringLiteral("CColorModule::Show() -> Return value: %1").arg(result ? 1 : 0));
    return result;
}

bool CColorModule::Init()
{
    // Allows one error message per opening; OnUpdate sets the flag once it has shown one.
    m_bUpdateErrorShown = false;
    try
    {
        // The buffers are about to be created anew. A block remembered from the last opening could
        // equal the first new one, and CalcImage would then skip the calculation and leave the new
        // buffer unfilled.
        ClearCalcParams();
        tCreateImages();
        m_pImageControls->Image()->Init();
        m_pRadarControls->RadarImage()->Init();
        // No pick survives from an earlier opening, and the Escape shortcut is switched off below
        // to match.
        for (int i = 0; i < m_pColorControls->LayerCount(); ++i)
            m_pColorControls->Layer(i)->ClearPickFlags();
        m_pColorControls->InitColorImages();
        m_pAbortShortcut->setEnabled(false);
        return true;
    }
    catch (const std::exception &e)
    {
        ShowCriticalError(e);
        return false;
    }
}

// Creates both buffers in the source's size, so result and mask fit it. A failure leaves by
// exception and is caught in Init.
void CColorModule::tCreateImages()
{
    LogLine(QStringLiteral("CColorModule::tCreateImages()"));
    const SColorModuleImage source = SourceImage();
    // An empty size (no result) throws Helper::CExceptionInvalidParameter.
    const QSize size(source.pixels ? source.width : 0, source.pixels ? source.height : 0);
    m_ResultBuffer.Create(size, Helper::eCP_ON_CREATE);
    m_MaskBuffer.Create(size, Helper::eCP_ON_CREATE);
}

// Lets the controls release their images before the buffers go. The parameter blocks keep their
// contents until the next Init clears them.
void CColorModule::CleanUp()
{
    m_pColorControls->ReleaseColorImages();
    m_pImageControls->Image()->CleanUp();
    m_pRadarControls->RadarImage()->CleanUp();
    m_pHistogrammControls->HistogramImage()->CleanUp();
    LogLine(QStringLiteral("CColorModule::CleanUp()"));
    m_ResultBuffer.Destroy();
    m_MaskBuffer.Destroy();
}

// Brings all controls up to date before the base class handles the event. Show has run Init by
// then, so the buffers exist.
void CColorModule::showEvent(QShowEvent *event)
{
    setFocus(Qt::OtherFocusReason);
    OnUpdate(kUpdateShown);
    GUI::CDialog::showEvent(event);
}

void CColorModule::reject()
{
    // While a layer waits for a pick, Escape ends the pick (OnAbort) and the
    // window's close button does nothing.
    if (!IsPicking())
        GUI::CDialog::reject();
}

// Accepts instead of rejecting, so the pick check in reject does not apply to this button.
void CColorModule::OnClose() { accept(); }

void CColorModule::OnAbort()
{
    LogLine(QStringLiteral("CColorModule;:OnAbort()"));
    if (IsPicking())
        m_pColorControls->StopPickingAll();
}

void CColorModule::OnUpdate(uint flags)
{
    // Nothing may leave a slot: an exception that reached the event loop
    // would end the program. The work done so far stays.
    try
    {
        Dispatch(flags);
    }
    catch (const std::exception &e)
    {
        LogLine(QStringLiteral("CColorModule::OnUpdate() -> Exception: %1").arg(QString::fromUtf8(e.what())));
        if (!m_bUpdateErrorShown)
        {
            // Set before the message appears: should another update fail while the message is
            // open, it is logged without opening a second one.
            m_bUpdateErrorShown = true;
            ShowCriticalError(e);
        }
    }
}

void CColorModule::Dispatch(uint flags)
{
    // Read once, so all panels of this pass are enabled or disabled by the same state.
    const bool picking = IsPicking();
    CImage *view = m_pImageControls->Image();

    if (flags & eUPDATE_RADAR)
        m_pRadarControls->RadarImage()->UpdateImage();
    m_pRadarControls->UpdateEnabled(picking);

    m_pDisplayControls->UpdateControls();
    m_pDisplayControls->UpdateEnabled(picking);

    // Can lead to a nested update: a layer's contrast slider may round its value to a slider
    // position and signal the change from within this call.
    m_pColorControls->UpdateLayers(flags);

    view->Update(flags);
    // The 1:1 button and the zoom slider read the view's zoom limits, which
    // exist only once the view has its picture: on the first update of an
    // opening they would otherwise show the previous picture's state.
    m_pRadarControls->UpdateControls(view);

    CHistogrammImage *histogram = m_pHistogrammControls->HistogramImage();
    // Repaints only if the histogram was asked for and UpdateImage returns true.
    if ((flags & eUPDATE_HISTOGRAM) && histogram->UpdateImage())
        histogram->update();
    m_pHistogrammControls->UpdateEnabled(picking);

    m_pPageControls->UpdateEnabled(picking);
}

// Keeps one cache per mode, so calculating a mask between two equal result requests does not force
// the second result to be calculated again. A block of any other mode has no cache and returns
// true without calculating. False means that the engine reported an error.
bool CColorModule::CalcImage(const ColorModule::SColorModuleCalcParams &block)
{
    ColorModule::SColorModuleCalcParams *cache = nullptr;
    bool *valid = nullptr;
    if (block.eMode == eRESULT)
    {
        cache = &m_LastResultParams;
        valid = &m_bLastResultValid;
    }
    else if (block.eMode == eMASK)
    {
        cache = &m_LastMaskParams;
        valid = &m_bLastMaskValid;
    }
    if (!cache || (*valid && cache->IsEqual(block)))
    {
        LogLine(QStringLiteral("CColorModule::CalcImage() -> Calculation skipped since data haven't changed."));
        return true;
    }
    // The engine reads its own part only; it gets a copy, so the caller's
    // block stays as built.
    ::SColorModuleCalcParams engineBlock = block;
    // The cache is updated only after success. A block that failed therefore still differs from
    // the cached one and is tried again on the next call.
    if (MP_UI_CalcCMEffects(&engineBlock) != 0)
        return false;
    *cache = block;
    *valid = true;
    return true;
}

// Builds the block for the view in m_CalcParams, with the result or the mask buffer as
// destination. GetCalcParams builds in the same member, so a caller that needs a block beyond the
// next call of either must copy it.
ColorModule::SColorModuleCalcParams &CColorModule::GetViewCalcParams(int limit, bool mask)
{
    Helper::CRGB48Buffer &destination = mask ? m_MaskBuffer : m_ResultBuffer;
    return BuildViewCalcParams(m_CalcParams, GetLayerSettings(), limit, mask, SourceImage(), BufferImage(destination));
}

// Hands over the layers only, without source picture or destination buffer, and overwrites what
// GetViewCalcParams built.
const ColorModule::SColorModuleCalcParams &CColorModule::GetCalcParams()
{
    return BuildExternalCalcParams(m_CalcParams, GetLayerSettings());
}

std::vector<SColorLayerSettings> CColorModule::GetLayerSettings() const { return m_pColorControls->GetLayerSettings(); }

bool CColorModule::IsPicking() const { return m_pColorControls->IsPicking(); }

// Reports the lowest index of an open, a source-picking and a destination-picking layer. The tests
// rely on the indices starting out negative, which is also what remains when no such layer exists.
ColorModule::SLayerStates CColorModule::GetLayerStates() const
{
    ColorModule::SLayerStates states;
    for (int i = 0; i < m_pColorControls->LayerCount(); ++i)
    {
        const CColorLayer *layer = m_pColorControls->Layer(i);
        if (states.iOpen < 0 && layer->IsOpen())
            states.iOpen = i;
        if (states.iPickSrc < 0 && layer->IsPickingSrc())
            states.iPickSrc = i;
        if (states.iPickDst < 0 && layer->IsPickingDst())
            states.iPickDst = i;
    }
    return states;
}

// A layer waiting for a source pick is left out of the limit, while an open layer is included.
// With layer 2 picking its source the limit is 2, for layers 0 and 1; with layer 2 merely open it
// is 3. Without either it is -1. A destination pick has no influence.
int CColorModule::ResultLayerLimit() const
{
    for (int i = 0; i < m_pColorControls->LayerCount(); ++i)
    {
        if (m_pColorControls->Layer(i)->IsPickingSrc())
            return i;
    }
    const CColorLayer *open = m_pColorControls->CurrentLayer();
    return open ? open->GetIndex() + 1 : -1;
}

bool CColorModule::IsRealtimeUpdate() const { return m_pDisplayControls->m_bRealtimeUpdate; }

QColor CColorModule::GetModifiedMaskColor() const { return m_pDisplayControls->GetModifiedMaskColor(); }

QColor CColorModule::GetPickableMaskColor() const { return m_pDisplayControls->GetPickableMaskColor(); }

void CColorModule::SetAbortShortcutEnabled(bool enabled) { m_pAbortShortcut->setEnabled(enabled); }

bool CColorModule::IsAbortShortcutEnabled() const { return m_pAbortShortcut->isEnabled(); }

void CColorModule::SetShowColorWheel(bool show) { m_pImageControls->Image()->SetShowColorWheel(show); }

CImage *CColorModule::ImageView() { return m_pImageControls->Image(); }

// Brings the module back to its state without a project. LoadProject calls it first, and again
// when loading fails halfway.
void CColorModule::Clear()
{
    LogLine(QStringLiteral("CColorModule::Clear()"));
    ClearCalcParams();
    m_pRadarControls->Collapse();
    m_pHistogrammControls->Collapse();
    m_pDisplayControls->Collapse();
    m_pDisplayControls->ResetSettings();
    m_pColorControls->RemoveAllLayers();
}

QString CColorModule::GetIniFilePath(const QString &folder) { return folder + QStringLiteral("/ColorModule.ini"); }

void CColorModule::SetUpShortcuts(ShortcutMap *map)
{
    if (!map)
        return;
    // Comes before the two calls below, so that their entries fall into this group.
    map->SetGroup(QString::fromLatin1(kFolderName));
    SetUpZoomShortcuts(m_pImageControls->Image(), map);
    m_pColorControls->SetUpShortcuts(map);
}

// Serves both SaveProject and SavedSettings, so the change test in Show sees exactly what a save
// would store. The keys must match those in LoadProject, and the display group is closed first so
// that the layers are written outside it.
void CColorModule::WriteSettings(QSettings &ini)
{
    ini.setValue(QStringLiteral("VersionMajor"), kModuleVersionMajor);
    ini.setValue(QStringLiteral("VersionMinor"), kModuleVersionMinor);
    ini.beginGroup(QString::fromLatin1(kDisplayGroup));
    ini.setValue(QStringLiteral("m_bRealtimeUpdate"), m_pDisplayControls->m_bRealtimeUpdate);
    ini.setValue(QStringLiteral("m_iMMColor"), m_pDisplayControls->m_iMMColor);
    ini.setValue(QStringLiteral("m_iPMColor"), m_pDisplayControls->m_iPMColor);
    ini.endGroup();
    m_pColorControls->tSave(ini);
}

// Writes the settings to an ini file in a temporary folder and returns its bytes. If the folder or
// the file cannot be used, the result is empty.
QByteArray CColorModule::SavedSettings()
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return QByteArray();
    const QString path = GetIniFilePath(folder.path());
    {
        // The inner block matters: QSettings writes its pending values out when it is destroyed,
        // and the file is read right after.
        QSettings ini(path, QSettings::IniFormat);
        WriteSettings(ini);
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ignores the QSettings passed in. For the data path /p the layers go to
// /p/ColorModule/ColorModule.ini.
bool CColorModule::SaveProject(QSettings *, const QString &dataPath)
{
    LogLine(QStringLiteral("CColorModule::SaveProject() -> ") + dataPath);
    const QString folder = dataPath + QLatin1Char('/') + QString::fromLatin1(kFolderName);
    // A folder that can be neither found nor made fails the project's save,
    // so the user learns that the layers were not stored.
    if (!QDir().mkpath(folder))
        return false;
    const QString iniPath = GetIniFilePath(folder);
    try
    {
        // The new file replaces the old one only once it is complete; the
        // folder's other files go only after that, so a failed save keeps
        // the previous state.
        const bool written = WriteSettingsFile(iniPath, [this](QSettings &ini) {
            // Drops keys already present, so that a layer removed since the last save leaves
            // nothing behind.
            ini.clear();
            LogLine(QStringLiteral("CColorModule::SaveProject() -> Saving data version  V%1.%2")
                        .arg(kModuleVersionMajor)
                        .arg(kModuleVersionMinor));
            WriteSettings(ini);
        });
        if (!written)
            return false;
        // Files only; a link is removed itself, never followed.
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &entry : entries)
        {
            // Both sides are made absolute, since the data path may be relative and a plain
            // comparison could then delete the file just written. A file that cannot be removed
            // does not fail the save.
            if (entry.absoluteFilePath() != QFileInfo(iniPath).absoluteFilePath())
                QFile::remove(entry.absoluteFilePath());
        }
        return true;
    }
    catch (const std::exception &e)
    {
        ShowCriticalError(e);
        return false;
    }
}

void CColorModule::LoadProject(QSettings *, const QString &dataPath)
{
    LogLine(QStringLiteral("CColorModule::LoadProject() -> ") + dataPath);
    // Happens before any early return, so a project without this module's file, or with another
    // major version, does not keep the previous project's layers.
    Clear();
    const QString folder = dataPath + QLatin1Char('/') + QString::fromLatin1(kFolderName);
    const QString iniPath = GetIniFilePath(folder);
    // QSettings would wait forever on a FIFO.
    if (!QFileInfo(folder).isDir() || !platform::IsRegularFile(iniPath))
        return;
    try
    {
        QSettings ini(iniPath, platform::PlainIniFormat());
        // A missing version reads as -1 and is refused like a foreign one. A file of version 1.5
        // would load, one of 2.0 would not.
        const int major = ini.value(QStringLiteral("VersionMajor"), -1).toInt();
        const int minor = ini.value(QStringLiteral("VersionMinor"), -1).toInt();
        LogLine(QStringLiteral("CColorModule::LoadProject() -> Found data version  V%1.%2").arg(major).arg(minor));
        if (major != kModuleVersionMajor)
            return;
        CDisplayControls *display = m_pDisplayControls;
        ini.beginGroup(QString::fromLatin1(kDisplayGroup));
        // The current value is the fallback. Clear has just reset it, so a missing key yields the
        // default.
        display->m_bRealtimeUpdate = ini.value(QStringLiteral("m_bRealtimeUpdate"), display->m_bRealtimeUpdate).toBool();
        display->m_iMMColor = ini.value(QStringLiteral("m_iMMColor"), display->m_iMMColor).toInt();
        display->m_iPMColor = ini.value(QStringLiteral("m_iPMColor"), display->m_iPMColor).toInt();
        ini.endGroup();
        m_pColorControls->tLoad(ini);
    }
    catch (const std::exception &e)
    {
        // Discards whatever was loaded before the exception, so no half-read set of layers
        // remains.
        Clear();
        ShowCriticalError(e);
    }
}
