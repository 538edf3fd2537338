#include "gui/toolkit/DockHost.h"

#include "gui/toolkit/ParameterSlider.h"

#include <cstdio>
#include <new>

namespace
{
void LogDockHostNotBuilt(const char *service)
{
    std::printf("IDockHost::%s(): not built\r\n", service);
}
} // namespace

IDockHost::~IDockHost() = default;

IDockHost &IDockHost::Get()
{
    if (auto *host = dynamic_cast<IDockHost *>(&MainWindowServices::Get()))
        return *host;
    static CStandInDockHost standIn;
    return standIn;
}

int IDockHost::changeCount() { return 0; }

QString IDockHost::GetAddonXmlFile(int) { return QString(); }

bool IDockHost::IsAddonActive(int) { return false; }

int IDockHost::undoLevel() { return -1; }

void IDockHost::UpdateUndoMenu(int) {}

void IDockHost::SyncTimelineAction() {}

void IDockHost::SaveUndoPoint() { LogDockHostNotBuilt("SaveUndoPoint"); }

void IDockHost::loadUndoLevel(int) { LogDockHostNotBuilt("loadUndoLevel"); }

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
    LogDockHostNotBuilt("ShowCompareWindow");
}

bool IDockHost::CalcSeriesHDR(bool) { return false; }

void IDockHost::StoreCollapsibleState(const QString &, bool) {}

bool IDockHost::HasCollapsibleState(const QString &) { return false; }

bool IDockHost::LoadCollapsibleState(const QString &) { return true; }

void IDockHost::rawModule() { LogDockHostNotBuilt("rawModule"); }

void IDockHost::SaveWebAnimation(int, const QString &, const QString &) { LogDockHostNotBuilt("SaveWebAnimation"); }

void IDockHost::ExportVideo(int, const QString &, const QString &) { LogDockHostNotBuilt("ExportVideo"); }

bool IDockHost::ClearSelectivePainter() { return false; }

bool IDockHost::ClearColorModule() { return false; }

bool IDockHost::ClearStencilPainter() { return false; }

bool IDockHost::isRealtimeModeButtonChecked() { return false; }

void IDockHost::toggleRealtimeModeButton() {}

void IDockHost::CalcHDRWithProgress() { LogDockHostNotBuilt("CalcHDRWithProgress"); }
int IDockHost::LoadImageWithProgress(const QString &, int, int, uint16_t *, int &, int &)
{
    LogDockHostNotBuilt("LoadImageWithProgress");
    return -1;
}

void CStandInDockHost::updateCurrentPostProcessing() { LogDockHostNotBuilt("updateCurrentPostProcessing"); }

void CStandInDockHost::WaitForPresetPreviews() { LogDockHostNotBuilt("WaitForPresetPreviews"); }

void CStandInDockHost::ResetPresetPreviewStates(bool) { LogDockHostNotBuilt("ResetPresetPreviewStates"); }

const MP_StencilList *CStandInDockHost::GetStencilParamArrays()
{
    m_StencilSlots.BuildStencilList(m_StencilList);
    return &m_StencilList;
}

const uint16_t *CStandInDockHost::GetCurrentResultImage(int &width, int &height)
{
    LogDockHostNotBuilt("GetCurrentResultImage");
    width = 0;
    height = 0;
    return nullptr;
}

HDRAlgorithmBrowser *CStandInDockHost::variantBrowser()
{
    LogDockHostNotBuilt("variantBrowser");
    return nullptr;
}

QString CStandInDockHost::OpenImageFileDialog()
{
    LogDockHostNotBuilt("OpenImageFileDialog");
    return QString();
}

bool CStandInDockHost::WriteResultImage(const QString &, const uint16_t *, int, int, int)
{
    LogDockHostNotBuilt("WriteResultImage");
    return false;
}

bool CStandInDockHost::isPresetsDockVisible() { return false; }

void CStandInDockHost::setFilmTypeOnAllPresets(int) { LogDockHostNotBuilt("setFilmTypeOnAllPresets"); }

void CStandInDockHost::setGreyScaleOnAllPresets(float, float) { LogDockHostNotBuilt("setGreyScaleOnAllPresets"); }

void CStandInDockHost::setCalculationFlags(bool, bool) { LogDockHostNotBuilt("setCalculationFlags"); }

void CStandInDockHost::highlightPostProcessingDockWidget() { LogDockHostNotBuilt("highlightPostProcessingDockWidget"); }

void CStandInDockHost::setStructureDetectionOnAllPresets(int, float, float, float, float, float, bool, int, int, int,
                                                         int)
{
    LogDockHostNotBuilt("setStructureDetectionOnAllPresets");
}

bool CStandInDockHost::isPostProcessingMode() { return false; }

uint16_t *CStandInDockHost::GetPostProcessingResult(int &width, int &height)
{
    LogDockHostNotBuilt("GetPostProcessingResult");
    width = 0;
    height = 0;
    return nullptr;
}

void CStandInDockHost::setUndo() { LogDockHostNotBuilt("setUndo"); }

void CStandInDockHost::SaveFocusPeakingMask(int, int, const uint16_t *) { LogDockHostNotBuilt("SaveFocusPeakingMask"); }

bool CStandInDockHost::ShowStencilPainter(uint16_t *, int, int) { return false; }

bool CStandInDockHost::ShowGeometryPainter(IPositionPicker &, const QString &)
{
    LogDockHostNotBuilt("ShowGeometryPainter");
    return false;
}

int CStandInDockHost::ChooseGradientPreset()
{
    LogDockHostNotBuilt("ChooseGradientPreset");
    return -1;
}

bool CStandInDockHost::ShowColorModule()
{
    LogDockHostNotBuilt("ShowColorModule");
    return false;
}

bool CStandInDockHost::ShowSelectivePainter(int)
{
    LogDockHostNotBuilt("ShowSelectivePainter");
    return false;
}

bool CStandInDockHost::ShowSelectivePainterForType(int, SSePa_TypeId)
{
    LogDockHostNotBuilt("ShowSelectivePainterForType");
    return false;
}

SSePa_TypeId CStandInDockHost::ShowSelectivePainterTransfer(int, uint16_t *, int, int, int, bool)
{
    LogDockHostNotBuilt("ShowSelectivePainterTransfer");
    return SSePa_TypeId();
}

int CStandInDockHost::ChooseTexture(const HDRSlider &slider)
{
    LogDockHostNotBuilt("ChooseTexture");
    return slider.value();
}

void CStandInDockHost::MarkProjectModified() { LogDockHostNotBuilt("MarkProjectModified"); }

void CStandInDockHost::SetSliderInfoText(const QString &) {}

std::unique_ptr<uint8_t[]> CopyCurrentResultPicture(IDockHost &host, int &width, int &height)
{
    const uint16_t *pixels = host.GetCurrentResultImage(width, height);
    if (!pixels || width <= 0 || height <= 0)
        return nullptr;
    const size_t count = size_t(width) * size_t(height) * 3;
    std::unique_ptr<uint8_t[]> picture(new (std::nothrow) uint8_t[count]);
    if (!picture)
        return nullptr;
    for (size_t i = 0; i < count; ++i)
        picture[i] = static_cast<uint8_t>(pixels[i] >> 8);
    return picture;
}
