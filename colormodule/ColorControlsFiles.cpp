// The layer list's layer files: saving every layer into a ".cml" file and
// replacing the layers by those of a file.
#include "colormodule/ColorControls.h"

#include "colormodule/ColorLayerFiles.h"
#include "colormodule/ColorModuleUpdate.h"
#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/SettingsFiles.h"
#include "platform/PlainIni.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace ColorModule
{
void CColorControls::OnSaveLayerSettings()
{
    const QString path = GUI::GetSaveFileName(this, QCoreApplication::translate("ColorModule::CColorControls", "Layer speichern"),
                                              DefaultDialogFolder() + QLatin1Char('/') + QCoreApplication::translate("ColorModule::CColorControls", "Meine Layer"),
                                              QStringLiteral("*.%1").arg(QLatin1String(kLayerFileExtension)));
    if (path.isEmpty())
        return;
    StoreLastDialogSetting(path, QString::fromLatin1(kLastDialogPathKey), true);
    // Keys of an existing file that are not rewritten stay; the file is
    // replaced only once the copy is complete, so a failure keeps it.
    const bool written = WriteSettingsFile(path, [this](QSettings &settings) {
        settings.setValue(QStringLiteral("VersionMajor"), 1);
        settings.setValue(QStringLiteral("VersionMinor"), 0);
        tSave(settings);
    });
    if (!written)
        GUI::CriticalMessage(this, QCoreApplication::translate("ColorModule::CColorControls", "Layer speichern"),
                             QCoreApplication::translate("ColorModule::CColorControls", "Die Datei %1 konnte nicht geschrieben werden.").arg(QFileInfo(path).fileName()),
                             QCoreApplication::translate("ColorModule::CColorControls", "Ok"), true);
}

void CColorControls::OnLoadLayerSettings()
{
    if (LayerCount() > 0 &&
        !GUI::SecurityQuery(this, QCoreApplication::translate("ColorModule::CColorControls", "Layer laden"), QCoreApplication::translate("ColorModule::CColorControls", "Sollen bestehende Layer wirklich überschrieben werden?"),
                            QCoreApplication::translate("ColorModule::CColorControls", "Ja"), QCoreApplication::translate("ColorModule::CColorControls", "Nein"), true, true))
        return;
    const QString path = GUI::GetOpenSettingsFileName(this, QCoreApplication::translate("ColorModule::CColorControls", "Layer einladen"),
                                                      QCoreApplication::translate("ColorModule::CColorControls", "Layer (*.%1)").arg(QLatin1String(kLayerFileExtension)));
    if (path.isEmpty())
        return;
    QSettings settings(path, platform::PlainIniFormat());
    // Only files of our own format: any other version leaves the layers.
    if (settings.value(QStringLiteral("VersionMajor"), -1).toInt() != 1)
        return;
    RemoveAllLayers();
    tLoad(settings);
    emit SigUpdate(kUpdateLayerList);
}
} // namespace ColorModule
