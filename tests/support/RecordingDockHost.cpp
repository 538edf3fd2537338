#include "tests/support/RecordingDockHost.h"

#include "engine/runtime/core/MP_GuiSettings.h"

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

void CRecordingDockHost::updateCurrentPostProcessing() { Record(QStringLiteral("updateCurrentPostProcessing")); }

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

void CRecordingDockHost::setGreyScaleOnAllPresets(float color, float saturation)
{
    Record(QStringLiteral("setGreyScaleOnAllPresets(%1,%2)")
               .arg(QString::number(color, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$"))),
                    QString::number(saturation, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")))));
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
