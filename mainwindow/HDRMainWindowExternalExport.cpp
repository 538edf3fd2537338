// The result handed to another program instead of a save dialog: to one of
// the twelve external editors of the options, to a product of the family, or
// in filter plug-in mode back to the waiting plug-in. The export file is
// named here, written by saveResultImage in its send-to mode, and only a
// written file is handed on.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/Options.h"
#include "mainwindow/ExternalExport.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "mainwindow/LayoutHooks.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/LoadRescale.h"
#include "platform/ExternalProgram.h"
#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <iostream>

namespace
{
// The hosts the hand-over buttons export back to, with the editor slot
// that stands for each (names compared exactly, as the plug-in writes them).
struct SHostSlot
{
    const char *application;
    int slot;
};
const SHostSlot kHostSlots[] = {{"Photoshop", 1}, {"Lightroom", 2}, {"Photoshop Elements", 3}};

QString OptionsEnding() { return ExportEndingForFormat(IOptions::Get().Int(QStringLiteral("external/saveformat"))); }
} // namespace

// The twelve numbered editors, each reached by its menu entry (refused in
// filter plug-in mode) and by its plain slot.
#define VORNEL_SEND_TO_EDITOR(number)                                                                                  \
    void HDRMainWindow::sendResultImageToNo##number() { SendToEditorSlot(number - 1, false); }                        \
    void HDRMainWindow::sendResultImageToNo##number##Action() { SendToEditorSlot(number - 1, true); }
VORNEL_SEND_TO_EDITOR(1)
VORNEL_SEND_TO_EDITOR(2)
VORNEL_SEND_TO_EDITOR(3)
VORNEL_SEND_TO_EDITOR(4)
VORNEL_SEND_TO_EDITOR(5)
VORNEL_SEND_TO_EDITOR(6)
VORNEL_SEND_TO_EDITOR(7)
VORNEL_SEND_TO_EDITOR(8)
VORNEL_SEND_TO_EDITOR(9)
VORNEL_SEND_TO_EDITOR(10)
VORNEL_SEND_TO_EDITOR(11)
VORNEL_SEND_TO_EDITOR(12)
#undef VORNEL_SEND_TO_EDITOR

void HDRMainWindow::SendToEditorSlot(int slot, bool fromAction)
{
    if (fromAction && IsFilterMode())
    {
        ShowFilterPluginModeInfo(5);
        return;
    }
    if (m_pOptionsWindow)
        m_pOptionsWindow->selectExternalEditor(slot);
    sendResultImageTo();
}

void HDRMainWindow::sendResultImageToAction()
{
    if (IsFilterMode())
    {
        ShowFilterPluginModeInfo(5);
        return;
    }
    sendResultImageTo();
}

bool HDRMainWindow::RefuseExampleExport()
{
    if (!m_bExampleProject)
        return false;
    HDRMessageBox box(this, QMessageBox::Information, tr("Export nicht möglich"),
                      tr("Beispielprojekte können nicht exportiert werden."), QString(), tr("Ok"));
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                                     : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    RunDialog(box);
    return true;
}

void HDRMainWindow::sendResultImageTo()
{
    RunSlotGuarded([&] {
        // Nothing to export before an image is loaded.
        if (!m_pExposureSeries || !m_pOptionsWindow)
            return;
        // 1.
        if (RefuseExampleExport())
            return;
        // 2. The plug-in reads the file itself: no program is needed then.
        QString program;
        if (IsFilterMode())
            program = m_pOptionsWindow->selectedExternalEditorField();
        else
        {
            program = m_pOptionsWindow->selectedExternalEditorPath();
            if (program.isEmpty())
            {
                m_pOptionsWindow->selectExternalClicked();
                m_pOptionsWindow->applyClicked();
                program = m_pOptionsWindow->selectedExternalEditorPath();
            }
            if (program.isEmpty())
                return;
        }
        // 3., 4.
        saveResultImageAndSendTo(program, IOptions::Get().Bool(QStringLiteral("external/useoriginalpath")),
                                 OptionsEnding());
    });
}

void HDRMainWindow::sendResultImageToPlexari()
{
    RunSlotGuarded([&] {
        if (IsFilterMode())
        {
            ShowFilterPluginModeInfo(5);
            return;
        }
        if (!m_pExposureSeries || RefuseExampleExport() || !plexariComboBox)
            return;
        const int index = plexariComboBox->currentIndex();
        if (index < 0 || index >= m_slPlexariApplications.size())
            return;
        saveResultImageAndSendTo(m_slPlexariApplications.at(index),
                                 IOptions::Get().Bool(QStringLiteral("external/useoriginalpath")), OptionsEnding());
    });
}

void HDRMainWindow::saveResultImageAndSendTo(const QString &program, bool useOriginalPath, const QString &ending)
{
    RunSlotGuarded([&] {
        const CExposureSeries *series = m_pExposureSeries;
        if (!series)
            return;
        const bool filter = IsFilterMode();
        // A hand-over without a usable export name has nothing to receive the
        // image: the plug-in finds no file and keeps the host's image.
        if (filter && (m_strExportPath.isEmpty() || m_strExportImage.isEmpty()))
        {
            MP_UI_SetConfirmDialogs(0);
            exit();
            return;
        }

        // 1.
        SExportName name;
        name.filterMode = filter;
        name.handOverFolder = m_strExportPath;
        name.handOverImage = m_strExportImage;
        name.useOriginalPath = useOriginalPath;
        name.sourceFolder = m_strLifSourcePath;
        name.masterFilePath = series->m_pMaster ? series->m_pMaster->GetFilePath() : QString();
        name.defaultName = series->GetDefaultFileName(30);
        name.fallbackName = tr("MyImage");
        name.prefix = m_pOptionsWindow ? m_pOptionsWindow->fileNamePrefix() : QString();
        name.suffix = m_pOptionsWindow ? m_pOptionsWindow->fileNameSuffix() : QString();
        name.ending = ending;
        const QString folder = ExportTargetFolder(name);
        if (!filter && !folder.isEmpty())
        {
            std::cout << "MasterPath: " << folder.toStdString() << std::endl;
            std::cout << "MasterName: " << name.defaultName.toStdString() << std::endl;
        }
        // 2. The temporary export folder is the user's own and holds only the
        // last export.
        if (!filter && folder.isEmpty())
        {
            QString error;
            name.tempFolder = PrivateExportFolder(error);
            if (name.tempFolder.isEmpty())
            {
                std::cout << "HDRMainWindow::saveResultImageAndSendTo: " << error.toStdString() << std::endl;
                HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                                  tr("Der Exportordner kann nicht angelegt werden."), QString(), tr("Ok"));
                RunDialog(box);
                return;
            }
            ClearExportFolder(name.tempFolder);
        }
        // 3., 4.
        QString path = ComposeExportPath(
            name, [](const QString &candidate) { return QFileInfo::exists(candidate); },
            QDateTime::currentDateTime());
        // 5.
        const bool written = saveResultImage(path, true);
        // 6.
        path.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
        // Only a written file is handed on: a program or a plug-in given a
        // missing or stale file would show the wrong picture.
        if (!written)
            return;
        // 7.
        CountUsage("m_iImagesExported", 1);
        // 8.
        if (filter)
        {
            MP_UI_SetConfirmDialogs(0);
            exit();
            return;
        }
        StartExternalProgram(QDir::toNativeSeparators(program), {QDir::toNativeSeparators(path)});
    });
}

void HDRMainWindow::exportToSourceApplication()
{
    RunSlotGuarded([&] {
        // 1.
        int slot = -1;
        for (const SHostSlot &host : kHostSlots)
            if (m_strImportApplication == QLatin1String(host.application))
                slot = host.slot;
        if (slot < 0 || !m_pOptionsWindow)
            return;
        // 2.
        ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);
        const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
        view.StoreViewState();
        if (preview)
            view.TogglePreviewModeButton();
        // 3.
        m_pOptionsWindow->selectExternalEditor(slot);
        sendResultImageTo();
        // 4.
        if (RuntimeOptions::Instance().m_bPreviewMode != preview)
            view.TogglePreviewModeButton();
        view.RestoreViewState();
    });
}

void HDRMainWindow::StartExternalProgram(const QString &program, const QStringList &arguments)
{
    // The started program runs on by itself; whether it could start is not
    // the export's concern (the file is written either way).
    if (!platform::StartDetachedProgram(program, arguments))
        std::cout << "HDRMainWindow::StartExternalProgram: cannot start " << program.toStdString() << std::endl;
}

void HDRMainWindow::StoreSelectedExternalEditor()
{
    if (!plexariComboBox)
        return;
    const QString path = platform::SettingsFilePath(QStringLiteral("selectedexternal.ini"));
    if (path.isEmpty() || m_slPlexariNames.isEmpty())
        return;
    const int index = plexariComboBox->currentIndex();
    if (index < 0 || index >= m_slPlexariNames.size())
        return;
    QSettings settings(path, platform::PlainIniEditFormat());
    settings.setValue(QStringLiteral("Selected"), m_slPlexariNames.at(index));
}

void HDRMainWindow::SelectedPlexariComboBoxChanged(int /*index*/) { StoreSelectedExternalEditor(); }
