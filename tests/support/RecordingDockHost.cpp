#include "tests/support/RecordingDockHost.h"

#include "engine/runtime/core/MP_GuiSettings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace testsupport
{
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
    if (&MainWindowServices::Get() == this)
        MainWindowServices::Install(nullptr);
}

void CRecordingDockHost::Record(const QString &name) { m_Calls.append({name, SDockEngineFlags::Now()}); }

void CRecordingDockHost::updateCurrentPostProcessing()
{
    Record(QStringLiteral("updateCurrentPostProcessing"));
    if (m_OnUpdate)
        m_OnUpdate();
}

const uint16_t *CRecordingDockHost::GetCurrentResultImage(int &width, int &height)
{
    const bool present = m_iResultWidth > 0 && m_iResultHeight > 0 &&
                         m_ResultImage.size() >= size_t(m_iResultWidth) * size_t(m_iResultHeight) * 3;
    width = present ? m_iResultWidth : 0;
    height = present ? m_iResultHeight : 0;
    return present ? m_ResultImage.data() : nullptr;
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
    if (text.contains(QLatin1Char('.')))
        text.remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return text;
}
} // namespace

void CRecordingDockHost::setGreyScaleOnAllPresets(float color, float saturation)
{
    Record(QStringLiteral("setGreyScaleOnAllPresets(%1,%2)").arg(Short(color), Short(saturation)));
}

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

QStringList CRecordingDockHost::Names() const
{
    QStringList names;
    for (const SCall &call : m_Calls)
        names << call.name;
    return names;
}
} // namespace testsupport
