// The tool bar's brushes in the project file, and the selected mask's brush
// in a brush file of its own.
#include "selectivepainter/SePa_PaintControls.h"

#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/SettingsFiles.h"
#include "platform/PlainIni.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_PaintParam.h"

#include <QFileInfo>
#include <QSettings>

#include <exception>

namespace
{
using D = CSePa_MaskDescription;

// The version a brush file is written in; files of major version 2 are read.
constexpr int kBrushFileMajor = 2;
constexpr int kBrushFileMinor = 1;
// The group of the brush in a brush file.
const QString kUserGroup = QStringLiteral("PaintParam_User");

// Calls `visit` with every enabled slot's mask, in family order.
template <class F>
void ForEachEnabledBrushSlot(F visit)
{
    for (int family = 0; family < D::eNUM_TYPES; ++family) {
        for (int slot = 0; slot < D::sNumSlots(family); ++slot) {
            if (D::sIsSlotEnabled(family, slot))
                visit(D(family, D::sKeyOfSlot(family, slot)));
        }
    }
}
} // namespace

void CSePa_PaintControls::tSave(QSettings *settings)
{
    SePa_LogLine(QStringLiteral("CSePa_PaintControls::tSave()"));
    // A brush without a range belongs to no picture yet (the window was
    // cleared and not opened since): its values are the defaults anyway.
    ForEachEnabledBrushSlot([this, settings](const D &id) {
        const CSePa_PaintParam *brush = GetPaintParam(id);
        if (!brush->bRangeSet || !brush->BeginGroup(*settings))
            return;
        brush->SaveData(*settings);
        settings->endGroup();
    });
}

void CSePa_PaintControls::tLoad(QSettings *settings, int versionMajor, int versionMinor)
{
    SePa_LogLine(QStringLiteral("CSePa_PaintControls::tLoad()"));
    ForEachEnabledBrushSlot([this, settings, versionMajor, versionMinor](const D &id) {
        CSePa_PaintParam *brush = GetPaintParam(id);
        if (!brush->BeginGroup(*settings))
            return;
        brush->LoadData(*settings, versionMajor, versionMinor);
        settings->endGroup();
    });
}

bool CSePa_PaintControls::SaveBrushFile(const QString &path)
{
    const CSePa_PaintParam &brush = *GetPaintParam(m_pOwner->MaskContainer().GetSelectedId());
    return WriteSettingsFile(path, [&brush](QSettings &settings) {
        // The file says only what this brush is, whatever it held before.
        settings.clear();
        settings.setValue(QStringLiteral("VersionMajor"), kBrushFileMajor);
        settings.setValue(QStringLiteral("VersionMinor"), kBrushFileMinor);
        if (!brush.bRangeSet)
            return;
        settings.beginGroup(kUserGroup);
        brush.SaveData(settings);
        settings.endGroup();
    });
}

void CSePa_PaintControls::OnSave()
{
    SePa_LogLine(QStringLiteral("CSePa_PaintControls::OnSave()"));
    try {
        const QString extension = QString::fromLatin1(kSePa_BrushFileExtension);
        QString path = GUI::GetSaveFileName(this, tr("Pinsel Einstellungen speichern"),
                                            DefaultDialogFolder() + QLatin1Char('/') + tr("Meine Pinsel Einstellungen"),
                                            QStringLiteral("*.%1").arg(extension));
        if (path.isEmpty())
            return;
        // The load dialog lists brush files by their ending.
        if (QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + extension;
        if (!SaveBrushFile(path))
            GUI::CriticalMessage(this, tr("Pinsel Einstellungen speichern"),
                                 tr("Die Datei %1 konnte nicht geschrieben werden.").arg(QFileInfo(path).fileName()),
                                 tr("Ok"), true);
    } catch (const std::exception &e) {
        ShowCriticalError(e);
    }
}

void CSePa_PaintControls::OnLoad()
{
    SePa_LogLine(QStringLiteral("CSePa_PaintControls::OnLoad()"));
    try {
        if (!GUI::SecurityQuery(this, tr("Pinsel Einstellungen"),
                                tr("Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?"), tr("Ja"),
                                tr("Nein"), true, true))
            return;
        const QString path = GUI::GetOpenSettingsFileName(
            this, tr("Pinsel Einstellungen einladen"),
            tr("Pinsel Einstellungen (*.%1)").arg(QLatin1String(kSePa_BrushFileExtension)));
        if (path.isEmpty())
            return;
        QSettings settings(path, platform::PlainIniFormat());
        const int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt();
        const int minor = settings.value(QStringLiteral("VersionMinor"), -1).toInt();
        // Only our own format; anything else leaves the brush as it is.
        if (major != kBrushFileMajor)
            return;
        settings.beginGroup(kUserGroup);
        GetPaintParam(m_pOwner->MaskContainer().GetSelectedId())->LoadData(settings, major, minor);
        settings.endGroup();
        UpdateControls();
    } catch (const std::exception &e) {
        ShowCriticalError(e);
    }
}
