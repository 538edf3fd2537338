/*
 * Plays the main window for dock tests and writes down what the docks ask of it. A recorded
 * service goes through Record, which stores its name, often with its arguments as text, together
 * with the engine's window flags at that moment. After that it runs the test's callback if one is
 * set, or returns a programmed answer. Image getters and add-on queries leave no entry. Pixels
 * passed to SaveFocusPeakingMask and ShowSelectivePainterTransfer are copied into m_HandedOver,
 * which holds the latest hand-over alone.
 */
#include "tests/support/RecordingDockHost.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/ParameterSlider.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace testsupport
{
// Reads the engine's global flags into a value of its own, so later changes to them don't alter a
// call already recorded.
SDockEngineFlags SDockEngineFlags::Now()
{
    SDockEngineFlags flags;
    flags.iStencilActive = MP_UI_GetStencilActive();
    flags.iSelectivePainterActive = MP_UI_GetSelectivePainterActive();
    flags.iColorModuleActive = MP_UI_GetColorModuleActive();
    flags.iModuleWindowOpen = MP_UI_GetModuleWindowOpen();
    flags.iDialogOpen = MP_UI_GetDialogOpen();
    return flags;
}

CRecordingDockHost::CRecordingDockHost() { MainWindowServices::Install(this); }

CRecordingDockHost::~CRecordingDockHost()
{
    // A host that was installed later stays in place when this one goes first.
    if (&MainWindowServices::Get() == this)
        MainWindowServices::Install(nullptr);
}

// An index outside m_Addons, negative ones included, gives an empty string; IsAddonActive answers
// false for it.
QString CRecordingDockHost::GetAddonXmlFile(int index)
{
    return index >= 0 && index < m_Addons.size() ? m_Addons[index].xmlFile : QString();
}

bool CRecordingDockHost::IsAddonActive(int index)
{
    return index >= 0 && index < m_Addons.size() && m_Addons[index].active;
}

// Services record before they run a callback, so a call made from within that callback stands
// after the outer one in m_Calls, and the flags show the state before the callback changed
// anything.
void CRecordingDockHost::Record(const QString &name) { m_Calls.append({name, SDockEngineFlags::Now()}); }

void CRecordingDockHost::updateCurrentPostProcessing()
{
    Record(QStringLiteral("updateCurrentPostProcessing"));
    if (m_OnUpdate)
        m_OnUpdate();
}

const uint16_t *CRecordingDockHost::GetCurrentResultImage(int &width, int &height)
{
    // Three 16-bit values per pixel: a 4x2 image needs at least 24. The signs are tested first
    // because a negative size cast to size_t would become huge, and the casts keep the product
    // from overflowing int. If the test fails, the caller gets null and 0x0, never a size without
    // pixels.
    const bool present = m_iResultWidth > 0 && m_iResultHeight > 0 &&
                         m_ResultImage.size() >= size_t(m_iResultWidth) * size_t(m_iResultHeight) * 3;
    width = present ? m_iResultWidth : 0;
    height = present ? m_iResultHeight : 0;
    return present ? m_ResultImage.data() : nullptr;
}

void CRecordingDockHost::UpdateUndoMenu(int level)
{
    Record(QStringLiteral("UpdateUndoMenu(%1)").arg(level));
    // Each negative level is stored as -1, while the record keeps the number as passed: a level of
    // -3 leaves "UpdateUndoMenu(-3)" and an m_iUndoLevel of -1.
    m_iUndoLevel = level < 0 ? -1 : level;
}

void CRecordingDockHost::SyncTimelineAction() { Record(QStringLiteral("SyncTimelineAction")); }

void CRecordingDockHost::SaveUndoPoint()
{
    Record(QStringLiteral("SaveUndoPoint"));
    if (m_OnSaveUndoPoint)
        m_OnSaveUndoPoint();
}

void CRecordingDockHost::loadUndoLevel(int index)
{
    Record(QStringLiteral("loadUndoLevel(%1)").arg(index));
    if (m_OnLoadUndoLevel)
        m_OnLoadUndoLevel(index);
}

void CRecordingDockHost::StoreViewState() { Record(QStringLiteral("StoreViewState")); }

void CRecordingDockHost::RestoreViewState() { Record(QStringLiteral("RestoreViewState")); }

void CRecordingDockHost::togglePreviewModeButton()
{
    Record(QStringLiteral("togglePreviewModeButton"));
    if (m_OnTogglePreview)
        m_OnTogglePreview();
}

QString CRecordingDockHost::OpenImageFileDialog()
{
    Record(QStringLiteral("OpenImageFileDialog"));
    return m_strOpenImageAnswer;
}

// Only the file name is recorded, so the text doesn't depend on the test's temporary folder:
// /tmp/x/out.jpg at 40x30 with quality 90 gives "WriteResultImage(out.jpg,40x30,90)". The callback
// isn't told the quality, and without a callback the write counts as failed.
bool CRecordingDockHost::WriteResultImage(const QString &path, const uint16_t *image, int width, int height,
                                          int quality)
{
    Record(QStringLiteral("WriteResultImage(%1,%2x%3,%4)")
               .arg(QFileInfo(path).fileName())
               .arg(width)
               .arg(height)
               .arg(quality));
    return m_OnWriteResultImage && m_OnWriteResultImage(path, image, width, height);
}

void CRecordingDockHost::WaitForPresetPreviews() { Record(QStringLiteral("WaitForPresetPreviews")); }

void CRecordingDockHost::ResetPresetPreviewStates(bool highlight)
{
    Record(highlight ? QStringLiteral("ResetPresetPreviewStates(true)")
                     : QStringLiteral("ResetPresetPreviewStates(false)"));
}

void CRecordingDockHost::setCalculationFlags(bool automatic, bool perPixel)
{
    Record(QStringLiteral("setCalculationFlags(%1,%2)").arg(int(automatic)).arg(int(perPixel)));
}

void CRecordingDockHost::setFilmTypeOnAllPresets(int filmType)
{
    Record(QStringLiteral("setFilmTypeOnAllPresets(%1)").arg(filmType));
}

namespace
{
// Four decimals, trailing zeros dropped.
QString Short(float value)
{
    QString text = QString::number(value, 'f', 4);
    // Makes 0.5000 into 0.5 and 10.0000 into 10; the pattern takes the point along when only zeros
    // follow it. Text without a point, such as "inf", is left as it is.
    if (text.contains(QLatin1Char('.')))
        text.remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return text;
}
} // namespace

void CRecordingDockHost::setGreyScaleOnAllPresets(float color, float saturation)
{
    Record(QStringLiteral("setGreyScaleOnAllPresets(%1,%2)").arg(Short(color), Short(saturation)));
}

// The record lists eleven parts: type, smooth, the four values, show as 1 or 0, and the four
// colours as six hex digits. A smooth of 0.25 reads "0.25" and a colour of 255 reads "0000ff", so
// expected strings in tests must use this form.
void CRecordingDockHost::setStructureDetectionOnAllPresets(int type, float smooth, float value1, float value2,
                                                           float value3, float value4, bool show, int colour1,
                                                           int colour2, int colour3, int colour4)
{
    QStringList parts{QString::number(type), Short(smooth), Short(value1), Short(value2), Short(value3),
                      Short(value4), QString::number(show ? 1 : 0)};
    for (int colour : {colour1, colour2, colour3, colour4})
        parts << QStringLiteral("%1").arg(colour, 6, 16, QLatin1Char('0'));
    Record(QStringLiteral("setStructureDetectionOnAllPresets(%1)").arg(parts.join(QLatin1Char(','))));
}

void CRecordingDockHost::highlightPostProcessingDockWidget()
{
    Record(QStringLiteral("highlightPostProcessingDockWidget"));
}

// The pointer leads into m_ResultImage itself, so what a caller writes through it shows up in the
// next GetCurrentResultImage. It is null under the same conditions.
uint16_t *CRecordingDockHost::GetPostProcessingResult(int &width, int &height)
{
    // The view shows the post-processing result here, so both are one.
    return const_cast<uint16_t *>(GetCurrentResultImage(width, height));
}

// The same size rule as for the result image, applied to the series' own buffer and sizes, so a
// test can have one image without the other.
const uint16_t *CRecordingDockHost::GetSeriesImage(int &width, int &height)
{
    const bool present = m_iSeriesWidth > 0 && m_iSeriesHeight > 0 &&
                         m_SeriesImage.size() >= size_t(m_iSeriesWidth) * size_t(m_iSeriesHeight) * 3;
    width = present ? m_iSeriesWidth : 0;
    height = present ? m_iSeriesHeight : 0;
    return present ? m_SeriesImage.data() : nullptr;
}

void CRecordingDockHost::ShowCompareWindow(const QString &title, const uint16_t *original, int originalWidth,
                                           int originalHeight, const uint16_t *processed, int processedWidth,
                                           int processedHeight)
{
    Record(QStringLiteral("ShowCompareWindow(%1,%2x%3,%4x%5)")
               .arg(title)
               .arg(originalWidth)
               .arg(originalHeight)
               .arg(processedWidth)
               .arg(processedHeight));
    // Pointers only, in the order original, processed. The sizes are found just in the recorded
    // text, and the pixels may be read only while the caller's images live.
    m_CompareImages = {original, processed};
}

// Nothing is calculated: the answer is m_bHasSeries whether or not force is set.
bool CRecordingDockHost::CalcSeriesHDR(bool force)
{
    Record(QStringLiteral("CalcSeriesHDR(%1)").arg(force ? QStringLiteral("true") : QStringLiteral("false")));
    return m_bHasSeries;
}

int CRecordingDockHost::LoadImageWithProgress(const QString &path, int width, int height, uint16_t *rgb16,
                                              int &fileWidth, int &fileHeight)
{
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and the whole path is recorded.
    Record(QStringLiteral("LoadImageWithProgress(%1)").arg(path.mid(path.lastIndexOf('/') + 1)));
    // With no callback the load fails with -1 and leaves the buffer and both file sizes untouched.
    return m_OnLoadImage ? m_OnLoadImage(path, width, height, rgb16, fileWidth, fileHeight) : -1;
}

void CRecordingDockHost::rawModule() { Record(QStringLiteral("rawModule")); }

void CRecordingDockHost::SaveWebAnimation(int quality, const QString &author, const QString &title)
{
    // Author and title go in through one arg call, which fills both places at once. In two chained
    // calls, an author containing "%3" would have the title put into it.
    Record(QStringLiteral("SaveWebAnimation(%1,%2,%3)").arg(quality).arg(author, title));
}

void CRecordingDockHost::ExportVideo(int quality, const QString &author, const QString &title)
{
    Record(QStringLiteral("ExportVideo(%1,%2,%3)").arg(quality).arg(author, title));
}

void CRecordingDockHost::exportToSourceApplication() { Record(QStringLiteral("exportToSourceApplication")); }

void CRecordingDockHost::exit()
{
    Record(QStringLiteral("exit"));
    if (m_OnExit)
        m_OnExit();
}

void CRecordingDockHost::setUndo()
{
    Record(QStringLiteral("setUndo"));
    if (m_OnSetUndo)
        m_OnSetUndo();
}

// The three Clear services share m_bHasModuleWindows as their answer, so a test can't have one of
// them differ from the others.
bool CRecordingDockHost::ClearSelectivePainter()
{
    Record(QStringLiteral("ClearSelectivePainter"));
    return m_bHasModuleWindows;
}

bool CRecordingDockHost::ClearColorModule()
{
    Record(QStringLiteral("ClearColorModule"));
    return m_bHasModuleWindows;
}

bool CRecordingDockHost::ClearStencilPainter()
{
    Record(QStringLiteral("ClearStencilPainter"));
    return m_bHasModuleWindows;
}

void CRecordingDockHost::toggleRealtimeModeButton()
{
    Record(QStringLiteral("toggleRealtimeModeButton"));
    m_bRealtimeChecked = !m_bRealtimeChecked;
}

void CRecordingDockHost::CalcHDRWithProgress()
{
    Record(QStringLiteral("CalcHDRWithProgress"));
    if (m_OnCalcHDR)
        m_OnCalcHDR();
}

void CRecordingDockHost::SaveFocusPeakingMask(int width, int height, const uint16_t *mask)
{
    Record(QStringLiteral("SaveFocusPeakingMask"));
    // Starts from a fresh SHandedOver, so kind and mode of an earlier transfer don't linger. The
    // sizes are kept even when the mask is null, and pixels then stays empty.
    m_HandedOver = SHandedOver();
    m_HandedOver.width = width;
    m_HandedOver.height = height;
    if (mask && width > 0 && height > 0)
        m_HandedOver.pixels.assign(mask, mask + size_t(width) * size_t(height) * 3);
}

bool CRecordingDockHost::ShowStencilPainter(uint16_t *rgb16, int width, int height)
{
    Record(QStringLiteral("ShowStencilPainter"));
    // As the painter: no image, no window.
    return rgb16 && width > 0 && height > 0 && m_bWindowResult;
}

bool CRecordingDockHost::ShowGeometryPainter(IPositionPicker &picker, const QString &title)
{
    Record(QStringLiteral("ShowGeometryPainter"));
    // A callback's answer replaces m_bWindowResult, and the callback can work the picker as a user
    // would.
    return m_OnGeometryPainter ? m_OnGeometryPainter(picker, title) : m_bWindowResult;
}

int CRecordingDockHost::ChooseGradientPreset()
{
    Record(QStringLiteral("ChooseGradientPreset"));
    return m_iGradientAnswer;
}

bool CRecordingDockHost::ShowColorModule()
{
    Record(QStringLiteral("ShowColorModule"));
    return m_bWindowResult;
}

bool CRecordingDockHost::ShowSelectivePainter(int mode)
{
    Record(QStringLiteral("ShowSelectivePainter(%1)").arg(mode));
    return m_bWindowResult;
}

bool CRecordingDockHost::ShowSelectivePainterForType(int mode, SSePa_TypeId type)
{
    Record(QStringLiteral("ShowSelectivePainterForType(%1,%2,%3)").arg(mode).arg(type.iType).arg(type.iSubType));
    return m_bWindowResult;
}

SSePa_TypeId CRecordingDockHost::ShowSelectivePainterTransfer(int kind, uint16_t *buffer, int width, int height,
                                                              int mode, bool fromPostProcessing)
{
    Record(QStringLiteral("ShowSelectivePainterTransfer(%1)").arg(kind));
    m_HandedOver = SHandedOver();
    m_HandedOver.kind = kind;
    m_HandedOver.mode = mode;
    m_HandedOver.width = width;
    m_HandedOver.height = height;
    m_HandedOver.fromPostProcessing = fromPostProcessing;
    // Kind 1 has three values per pixel, the other kinds one: a 10x4 buffer is read for 120 values
    // or for 40. The buffer must really hold that many, as only null and non-positive sizes are
    // caught here.
    if (buffer && width > 0 && height > 0)
        m_HandedOver.pixels.assign(buffer, buffer + size_t(width) * size_t(height) * (kind == 1 ? 3 : 1));
    return m_TransferAnswer;
}

// Drops the flags, for tests that compare just the order of the calls.
QStringList CRecordingDockHost::Names() const
{
    QStringList names;
    for (const SCall &call : m_Calls)
        names << call.name;
    return names;
}

int CRecordingDockHost::ChooseTexture(const HDRSlider &slider)
{
    Record(QStringLiteral("ChooseTexture"));
    if (m_OnChooseTexture)
        m_OnChooseTexture();
    // The callback has run by now, so it may still set the answer. With none set, the slider's own
    // value comes back, as if the choice had not changed; a set answer of 0 counts as an answer.
    return m_iTextureAnswer.value_or(slider.value());
}

void CRecordingDockHost::MarkProjectModified() { Record(QStringLiteral("MarkProjectModified")); }
} // namespace testsupport
