#include "gui/toolkit/DockHost.h"

#include "gui/toolkit/ParameterSlider.h"

#include <cstdio>
#include <new>

namespace
{
void LogNoMainWindow(const char *service)
{
    std::printf("IDockHost::%s(): no main window\r\n", service);
}
} // namespace

IDockHost::~IDockHost() = default;

IDockHost &IDockHost::Get()
{
    // The cast is repeated on every call, so the answer follows whatever MainWindowServices::Get
    // returns at that moment.
    if (auto *host = dynamic_cast<IDockHost *>(&MainWindowServices::Get()))
        return *host;
    // Made on first need and shared by all later callers, so its stencil members persist between
    // calls.
    static CStandInDockHost standIn;
    return standIn;
}

int IDockHost::changeCount() { return 0; }

QString IDockHost::GetAddonXmlFile(int) { return QString(); }

bool IDockHost::IsAddonActive(int) { return false; }

int IDockHost::undoLevel() { return -1; }

void IDockHost::UpdateUndoMenu(int) {}

void IDockHost::SyncTimelineAction() {}

void IDockHost::SaveUndoPoint() { LogNoMainWindow("SaveUndoPoint"); }

void IDockHost::loadUndoLevel(int) { LogNoMainWindow("loadUndoLevel"); }

const uint16_t *IDockHost::GetSeriesImage(int &width, int &height)
{
    // Silent: the loupe asks at every mouse move.
    width = 0;
    height = 0;
    return nullptr;
}

bool IDockHost::isImageViewMouseInside() { return false; }

const uint16_t *IDockHost::GetMasterExposureImage(int &width, int &height)
{
    width = 0;
    height = 0;
    return nullptr;
}

void IDockHost::MasterCameraInfo(QString &model, int &iso)
{
    model.clear();
    iso = 0;
}

void IDockHost::ShowCompareWindow(const QString &, const uint16_t *, int, int, const uint16_t *, int, int)
{
    LogNoMainWindow("ShowCompareWindow");
}

bool IDockHost::CalcSeriesHDR(bool) { return false; }

void IDockHost::StoreCollapsibleState(const QString &, bool) {}

bool IDockHost::HasCollapsibleState(const QString &) { return false; }

// Answers true although HasCollapsibleState reports nothing stored, so this value alone does not
// show that a state was saved.
bool IDockHost::LoadCollapsibleState(const QString &) { return true; }

void IDockHost::rawModule() { LogNoMainWindow("rawModule"); }

void IDockHost::SaveWebAnimation(int, const QString &, const QString &) { LogNoMainWindow("SaveWebAnimation"); }

void IDockHost::ExportVideo(int, const QString &, const QString &) { LogNoMainWindow("ExportVideo"); }

bool IDockHost::ClearSelectivePainter() { return false; }

bool IDockHost::ClearColorModule() { return false; }

bool IDockHost::ClearStencilPainter() { return false; }

bool IDockHost::isRealtimeModeButtonChecked() { return false; }

void IDockHost::toggleRealtimeModeButton() {}

void IDockHost::CalcHDRWithProgress() { LogNoMainWindow("CalcHDRWithProgress"); }
int IDockHost::LoadImageWithProgress(const QString &, int, int, uint16_t *, int &, int &)
{
    LogNoMainWindow("LoadImageWithProgress");
    // The two int references keep what the caller had in them, unlike in the image getters that
    // zero theirs; only the -1 reports the failure.
    return -1;
}

void CStandInDockHost::updateCurrentPostProcessing() { LogNoMainWindow("updateCurrentPostProcessing"); }

void CStandInDockHost::WaitForPresetPreviews() { LogNoMainWindow("WaitForPresetPreviews"); }

void CStandInDockHost::ResetPresetPreviewStates(bool) { LogNoMainWindow("ResetPresetPreviewStates"); }

const MP_StencilList *CStandInDockHost::GetStencilParamArrays()
{
    // The same member is passed in on each call, so the returned pointer stays the same, belongs
    // to this host and must not be deleted by the caller.
    m_StencilSlots.BuildStencilList(m_StencilList);
    return &m_StencilList;
}

const uint16_t *CStandInDockHost::GetCurrentResultImage(int &width, int &height)
{
    LogNoMainWindow("GetCurrentResultImage");
    // The size is zeroed along with the null result, so a caller that tests either one finds no
    // picture.
    width = 0;
    height = 0;
    return nullptr;
}

HDRAlgorithmBrowser *CStandInDockHost::variantBrowser()
{
    LogNoMainWindow("variantBrowser");
    return nullptr;
}

QString CStandInDockHost::OpenImageFileDialog()
{
    LogNoMainWindow("OpenImageFileDialog");
    return QString();
}

bool CStandInDockHost::WriteResultImage(const QString &, const uint16_t *, int, int, int)
{
    LogNoMainWindow("WriteResultImage");
    return false;
}

bool CStandInDockHost::isPresetsDockVisible() { return false; }

void CStandInDockHost::setFilmTypeOnAllPresets(int) { LogNoMainWindow("setFilmTypeOnAllPresets"); }

void CStandInDockHost::setGreyScaleOnAllPresets(float, float) { LogNoMainWindow("setGreyScaleOnAllPresets"); }

void CStandInDockHost::setCalculationFlags(bool, bool) { LogNoMainWindow("setCalculationFlags"); }

void CStandInDockHost::highlightPostProcessingDockWidget() { LogNoMainWindow("highlightPostProcessingDockWidget"); }

void CStandInDockHost::setStructureDetectionOnAllPresets(int, float, float, float, float, float, bool, int, int, int,
                                                         int)
{
    LogNoMainWindow("setStructureDetectionOnAllPresets");
}

bool CStandInDockHost::isPostProcessingMode() { return false; }

uint16_t *CStandInDockHost::GetPostProcessingResult(int &width, int &height)
{
    LogNoMainWindow("GetPostProcessingResult");
    width = 0;
    height = 0;
    return nullptr;
}

void CStandInDockHost::setUndo() { LogNoMainWindow("setUndo"); }

void CStandInDockHost::SaveFocusPeakingMask(int, int, const uint16_t *) { LogNoMainWindow("SaveFocusPeakingMask"); }

bool CStandInDockHost::ShowStencilPainter(uint16_t *, int, int) { return false; }

bool CStandInDockHost::ShowGeometryPainter(IPositionPicker &, const QString &)
{
    LogNoMainWindow("ShowGeometryPainter");
    return false;
}

int CStandInDockHost::ChooseGradientPreset()
{
    LogNoMainWindow("ChooseGradientPreset");
    return -1;
}

bool CStandInDockHost::ShowColorModule()
{
    LogNoMainWindow("ShowColorModule");
    return false;
}

bool CStandInDockHost::ShowSelectivePainter(int)
{
    LogNoMainWindow("ShowSelectivePainter");
    return false;
}

bool CStandInDockHost::ShowSelectivePainterForType(int, SSePa_TypeId)
{
    LogNoMainWindow("ShowSelectivePainterForType");
    return false;
}

SSePa_TypeId CStandInDockHost::ShowSelectivePainterTransfer(int, uint16_t *, int, int, int, bool)
{
    LogNoMainWindow("ShowSelectivePainterTransfer");
    return SSePa_TypeId();
}

int CStandInDockHost::ChooseTexture(const HDRSlider &slider)
{
    LogNoMainWindow("ChooseTexture");
    // Handing back the slider's present value means that a caller storing the answer in the slider
    // changes nothing.
    return slider.value();
}

void CStandInDockHost::MarkProjectModified() { LogNoMainWindow("MarkProjectModified"); }

void CStandInDockHost::SetSliderInfoText(const QString &) {}

// Copies the host's 16-bit picture into a new 8-bit buffer owned by the caller; the host's pixels
// are only read. Test the pointer and not the size: after a failed allocation width and height
// still hold the host's numbers.
std::unique_ptr<uint8_t[]> CopyCurrentResultPicture(IDockHost &host, int &width, int &height)
{
    const uint16_t *pixels = host.GetCurrentResultImage(width, height);
    if (!pixels || width <= 0 || height <= 0)
        return nullptr;
    // Three values per pixel, so 2 x 2 gives 12. Widening before the multiplication matters for
    // large pictures: 40000 x 30000 x 3 is 3.6 billion, too much for a 32-bit int.
    const size_t count = size_t(width) * size_t(height) * 3;
    // With nothrow a lack of memory yields null, which is returned as "no picture" instead of an
    // exception.
    std::unique_ptr<uint8_t[]> picture(new (std::nothrow) uint8_t[count]);
    if (!picture)
        return nullptr;
    // The shift keeps the high byte and drops the rest without rounding: 65535 becomes 255, 256
    // becomes 1 and 255 becomes 0.
    for (size_t i = 0; i < count; ++i)
        picture[i] = static_cast<uint8_t>(pixels[i] >> 8);
    return picture;
}
