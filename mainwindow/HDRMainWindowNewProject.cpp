// The way back to the empty main window: the unsaved-changes question, the
// reset as one table of timed steps, the new-project slots and the shipped
// example projects. The reset runs before every load and open, so its order
// matters: tool windows go before the series they show, the series before
// the buffers it used, the docks last.
#include "mainwindow/HDRMainWindow.h"

#include "app/browser/HDRAlgorithmBrowser.h"
#include "app/options/RuntimeOptions.h"
#include "engine/masks/MP_AmbientLight.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"
#include "gui/style/StyleSheets.h"
#include "gui/toolkit/Dialog.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/Options.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/ProjectResetHooks.h"
#include "model/ExposureSeries.h"
#include "model/LoadRescale.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <string>

namespace
{
const QString kAlwaysAskKey = QStringLiteral("automatics/m_pAutoSafeBoxCheckBox");
const QString kResetGrainKey = QStringLiteral("automatics/m_pResetGrainEngineCheckBox");
const QString kResetVirtualDetailKey = QStringLiteral("automatics/m_pResetVirtualDetailCheckBox");

// The reset's lines go to standard output only while the engine logs.
bool NewProjectLogging() { return MP_UI_GetDebugLevel() != 0; }

void PrintLine(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// How a step leaves the reset: on to the next step, finished (nothing to
// reset), or stopped by the user's cancel.
enum class EResetFlow
{
    eGoOn,
    eDone,
    eCancelled
};

struct SResetStep
{
    // The printf format of the step's timing line (its milliseconds); null:
    // the step is not timed.
    const char *label;
    EResetFlow (*action)(HDRMainWindow &window);
};

QWidget *Child(const HDRMainWindow &window, const char *objectName)
{
    return window.findChild<QWidget *>(QString::fromLatin1(objectName), Qt::FindDirectChildrenOnly);
}

// Rejects a visible window as its cancel button would.
void RejectVisible(const HDRMainWindow &window, const char *objectName)
{
    auto *dialog = qobject_cast<QDialog *>(Child(window, objectName));
    if (dialog && dialog->isVisible())
        dialog->reject();
}

// A tool window closed on the program's behalf, so that its opener can tell
// this from the user's cancel; another dialog is simply rejected.
void CloseControlled(const HDRMainWindow &window, const char *objectName)
{
    QWidget *widget = Child(window, objectName);
    if (auto *dialog = qobject_cast<GUI::CDialog *>(widget))
        dialog->CloseControlled();
    else if (auto *plain = qobject_cast<QDialog *>(widget); plain && plain->isVisible())
        plain->reject();
}

IToolWindowHooks &ToolWindow(const HDRMainWindow &window, const char *objectName)
{
    return IToolWindowHooks::Of(Child(window, objectName));
}

// Calls `hook` with `object` when both exist.
template <typename... Args> void Call(void (*hook)(QWidget *, Args...), QWidget *object, Args... args)
{
    if (hook && object)
        hook(object, args...);
}

void CloseToolWindows(HDRMainWindow &window)
{
    for (const char *name : {"panorama_window", "about_window", "shortcut_window", "Rawformat window",
                             "tmstyle_window", "graindefault_window", "gradient_window", "history_window"})
        RejectVisible(window, name);
    if (QWidget *combine = Child(window, "preset_combine_window"); combine && combine->isVisible())
        combine->close();
    ToolWindow(window, "benchmark_window").exitClicked();
    RejectVisible(window, "options_window");
    if (auto *browser = window.findChild<HDRAlgorithmBrowser *>(QString(), Qt::FindDirectChildrenOnly))
        browser->resetSelection();
    for (const char *name : {"raw_adjust_window", "sequence_player_window", "super_resolution_compare_window",
                             "selective_painter_window"})
        CloseControlled(window, name);
    ToolWindow(window, "crop_window").CloseWindows();
    for (const char *name : {"stencil_painter_window", "geometry_painter_window"})
        CloseControlled(window, name);
    // The hidden interface comes back.
    if (window.showFullscreenAct && window.showFullscreenAct->isChecked())
        window.showFullscreenAct->trigger();
}

void ResetSubWindows(HDRMainWindow &window)
{
    const SProjectResetHooks &hooks = ProjectResetHooks();
    Call(hooks.resetExifSections, window.m_pExifDock);
    Call(hooks.resetPanoramaView, window.m_pPanoramaView);
    ToolWindow(window, "crop_window").Reset(true, false);
    Call(hooks.resetCompareDock, window.m_pCompareDock);
    // Once only: a clear during an undo point's load keeps the entries
    // exactly once.
    ILayoutDock::Of(window.m_pTimelineDock).Clear();
    ToolWindow(window, "stencil_painter_window").ResetStencils();
    // The stencils themselves sit with the host until the painter holds them.
    IDockHost::Get().ResetStencils();
    Call(hooks.resetSequencePlayer, window.m_pSequencePlayer);
    if (!ClearSelectivePainterDialog(&window))
        ToolWindow(window, kSelectivePainterObjectName).Clear();
    Call(hooks.clearColorModule, Child(window, kColorModuleObjectName));
    ToolWindow(window, "raw_adjust_window").Clear();
    ToolWindow(window, "super_resolution_compare_window").ResetSettings();
}
} // namespace

int HDRMainWindow::AskSaveProject()
{
    // 1.
    if (m_bExampleProject || !IOptions::Get().Bool(kAlwaysAskKey))
        return 0;
    // 2. Every button acts; the cancel is red so that it is not pressed by
    // mistake.
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Warnung"));
    box.setInformativeText(tr("Projekt nicht gespeichert. Speichern?"));
    QPushButton *yes = box.addButton(tr("Ja"), QMessageBox::ActionRole);
    QPushButton *no = box.addButton(tr("Nein"), QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(tr("Abbrechen"), QMessageBox::ActionRole);
    SetRedGradientButtonStyle(cancel);
    // Escape answers "Abbrechen", and Return never saves or discards by
    // itself: it presses "Abbrechen" until the user moves to another button.
    box.setEscapeButton(cancel);
    box.setDefaultButton(cancel);
    // 3.
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    QString sheet = QuestionBoxSheet(large ? 115 : 85);
    if (!large)
        sheet.replace(QStringLiteral("min-height: 30px"), QStringLiteral("min-height: 20px"));
    box.setStyleSheet(ReplaceStyleTokens(sheet));
    // 4. Only "Nein" discards the work: a box closed without an answer
    // keeps it, as "Abbrechen" does.
    RunDialog(box);
    if (box.clickedButton() == no)
        return 0;
    if (box.clickedButton() != yes)
        return -1;
    // 5. A save that did not happen (cancelled dialog, failed write) must
    // not let the reset throw the work away.
    return saveProject() ? 1 : -1;
}

bool HDRMainWindow::AskBeforeReplacingWork()
{
    if (m_bReplaceAnswered || !m_pExposureSeries)
        return true;
    const bool unsaved = saveProjectAct && saveProjectAct->isEnabled();
    if (MP_UI_GetConfirmDialogs() == 0 || !unsaved)
        return true;
    if (AskSaveProject() == -1)
        return false;
    m_bReplaceAnswered = true;
    return true;
}

bool HDRMainWindow::ConfirmClosingPicture()
{
    const bool unsaved = saveProjectAct && saveProjectAct->isEnabled();
    if (!m_pExposureSeries || unsaved || MP_UI_GetConfirmDialogs() == 0 || !IOptions::Get().Bool(kAlwaysAskKey))
        return true;
    return RunGoOnNotice(tr("Info"), tr("Das geöffnete Bild wird geschlossen."), QuestionBoxSheet(85));
}

bool HDRMainWindow::RunGoOnNotice(const QString &text, const QString &informativeText, const QString &styleSheet)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setText(text);
    box.setInformativeText(informativeText);
    QPushButton *goOn = box.addButton(tr("Weiter"), QMessageBox::AcceptRole);
    SetGreenGradientButtonStyle(goOn);
    QPushButton *cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    SetRedGradientButtonStyle(cancel);
    box.setEscapeButton(cancel);
    box.setDefaultButton(goOn);
    box.setStyleSheet(ReplaceStyleTokens(styleSheet));
    RunDialog(box);
    return box.clickedButton() == goOn;
}

bool HDRMainWindow::resetProject()
{
    static const SResetStep kSteps[] = {
        // 1.
        {" %11.4f ms - CloseControlled() \r\n",
         [](HDRMainWindow &w) {
             CloseToolWindows(w);
             return EResetFlow::eGoOn;
         }},
        // 2.
        {nullptr, [](HDRMainWindow &w) { return w.m_pExposureSeries ? EResetFlow::eGoOn : EResetFlow::eDone; }},
        // 3. The options window has no luminance weights of its own yet; the
        // engine keeps the ones it has.
        {" %11.4f ms - endPaintMode() \r\n",
         [](HDRMainWindow &w) {
             w.m_bVideoIsLoaded = false;
             w.m_strVideoFilePath.clear();
             MP_UI_SetFrameIndex(0);
             MP_UI_SetExposureEditMode(0);
             return EResetFlow::eGoOn;
         }},
        // 4.
        {" %11.4f ms - SetDeGhostValuesFromRAWDevelopment() \r\n",
         [](HDRMainWindow &w) {
             if (IHDROperatorSource *dock = IHDROperatorSource::Of(w.m_pHDROperatorDock))
                 dock->syncDeGhostControls();
             return EResetFlow::eGoOn;
         }},
        // 5. A load that asked before its file was chosen is not asked
        // about again.
        {nullptr,
         [](HDRMainWindow &w) {
             const bool unsaved = w.saveProjectAct && w.saveProjectAct->isEnabled();
             if (!w.m_bReplaceAnswered && MP_UI_GetConfirmDialogs() != 0 && unsaved && w.AskSaveProject() == -1)
                 return EResetFlow::eCancelled;
             return EResetFlow::eGoOn;
         }},
        // 6. The tiles' runs read the series deleted below.
        {nullptr,
         [](HDRMainWindow &w) {
             if (w.postProcessingAct && w.postProcessingAct->isChecked())
                 Call(ProjectResetHooks().waitForPresetPreviews, w.m_pPresetsDockWidget);
             return EResetFlow::eGoOn;
         }},
        // 7.
        {nullptr,
         [](HDRMainWindow &w) {
             w.m_bExampleProject = false;
             w.m_strLifSourcePath.clear();
             w.m_strExportImage.clear();
             w.m_strPluginType.clear();
             w.m_strImportPath.clear();
             w.m_strExportPath.clear();
             w.SetImportApplication(QStringLiteral("none"), QString());
             return EResetFlow::eGoOn;
         }},
        // 8.
        {" %11.4f ms - Reset Areas \r\n",
         [](HDRMainWindow &w) {
             const IOptions &options = IOptions::Get();
             Call(ProjectResetHooks().resetPostProcessingAreas, w.m_pPostProcessingDockWidget,
                  options.Bool(kResetGrainKey), options.Bool(kResetVirtualDetailKey));
             return EResetFlow::eGoOn;
         }},
        // 9. The next picture shown is fitted to the view once.
        {" %11.4f ms - FreeAllTextures() \r\n",
         [](HDRMainWindow &w) {
             w.m_bFitPending = true;
             return EResetFlow::eGoOn;
         }},
        // 10.
        {" %11.4f ms - ClearAllSelectedExposureDockStates() \r\n",
         [](HDRMainWindow &w) {
             Call(ProjectResetHooks().resetPresetSearchFilter, w.m_pPresetsDockWidget);
             return EResetFlow::eGoOn;
         }},
        // 11. The series leaves the project registry with it.
        {" %11.4f ms - SAFE_DELETE(m_pExposureSeries) \r\n",
         [](HDRMainWindow &w) {
             w.DeleteExposureSeries();
             return EResetFlow::eGoOn;
         }},
        // 12.
        {" %11.4f ms - editExposureLatitude() \r\n",
         [](HDRMainWindow &w) {
             w.editExposureLatitude();
             return EResetFlow::eGoOn;
         }},
        // 13.
        {" %11.4f ms - hideAllSubWindows() \r\n",
         [](HDRMainWindow &w) {
             w.ResetDockStates();
             return EResetFlow::eGoOn;
         }},
        // 14.
        {" %11.4f ms - MP_ClearBuffer() \r\n",
         [](HDRMainWindow &) {
             MP_UI_FreeScratchBuffer();
             return EResetFlow::eGoOn;
         }},
        // 15.
        {" %11.4f ms - MP_ClearAutoAdaptBuffer() \r\n",
         [](HDRMainWindow &) {
             MP_UI_FreeAutoAdaptBuffers();
             return EResetFlow::eGoOn;
         }},
        // 16.
        {" %11.4f ms - MP_free_TMcalcColmap() \r\n",
         [](HDRMainWindow &) {
             MP_releasePreSmoothing();
             return EResetFlow::eGoOn;
         }},
        // 17.
        {" %11.4f ms - g_Options.init() \r\n",
         [](HDRMainWindow &w) {
             g_Options.SelectLanguage();
             Call(ProjectResetHooks().resetViewTools, w.m_pImagePreview);
             return EResetFlow::eGoOn;
         }},
        // 18.
        {nullptr,
         [](HDRMainWindow &w) {
             w.frameColorAct->setEnabled(false);
             return EResetFlow::eGoOn;
         }},
        // 19.
        {" %11.4f ms - ResetAllPresets() \r\n",
         [](HDRMainWindow &w) {
             Call(ProjectResetHooks().resetAllPresets, w.m_pPresetsDockWidget);
             return EResetFlow::eGoOn;
         }},
        {" %11.4f ms - ClearAllPreviews() \r\n",
         [](HDRMainWindow &w) {
             Call(ProjectResetHooks().clearAllPresetPreviews, w.m_pPresetsDockWidget);
             return EResetFlow::eGoOn;
         }},
        // 20.
        {" %11.4f ms - ResetRadar, POI, SelectivePainter \r\n",
         [](HDRMainWindow &w) {
             Call(ProjectResetHooks().resetPostProcessingButtons, w.m_pPostProcessingDockWidget);
             return EResetFlow::eGoOn;
         }},
        // 21.
        {" %11.4f ms - m_pHDROperatorDock->ResetPreset() \r\n",
         [](HDRMainWindow &w) {
             Call(ProjectResetHooks().resetOperatorPreset, w.m_pHDROperatorDock);
             return EResetFlow::eGoOn;
         }},
        // 22.
        {" %11.4f ms - Reset DepthMap \r\n",
         [](HDRMainWindow &w) {
             Call(ProjectResetHooks().resetOperatorDepthMap, w.m_pHDROperatorDock);
             return EResetFlow::eGoOn;
         }},
        // 23.
        {nullptr,
         [](HDRMainWindow &w) {
             Call(ProjectResetHooks().resetExposurePreset, w.m_pExposureSeriesDock, 1);
             return EResetFlow::eGoOn;
         }},
        // 24.
        {" %11.4f ms - Reset SubWindows \r\n",
         [](HDRMainWindow &w) {
             ResetSubWindows(w);
             return EResetFlow::eGoOn;
         }},
        // 25. No project: nothing to save, undo or show on the timeline.
        {nullptr,
         [](HDRMainWindow &w) {
             w.saveProjectAct->setEnabled(false);
             w.saveProjectAsAct->setEnabled(false);
             w.m_strProjectPath.clear();
             w.SyncTimelineAction();
             w.UpdateUndoMenu(-1);
             w.m_iChangeCount = 0;
             for (QAction *action : {w.setUndoAct, w.getUndoAct, w.timelineWindowAct})
                 action->setEnabled(false);
             w.UpdateImageToolBar(false);
             return EResetFlow::eGoOn;
         }},
        // 26.
        {" %11.4f ms - updateDockWidgets(eNONE) \r\n",
         [](HDRMainWindow &w) {
             w.ShowDocksForMode(0);
             return EResetFlow::eGoOn;
         }},
        // 27. The start page in place of the image's information.
        {nullptr,
         [](HDRMainWindow &w) {
             ILayoutDock &info = ILayoutDock::Of(w.m_pInfoDockWidget);
             info.SetSizeConstraints(false);
             w.m_pInfoDockWidget->hide();
             info.SetInfoText(w.m_sStartPageHtml);
             w.showInfoAct->setEnabled(false);
             ILayoutDock::Of(w.m_pInfoDockWidgetStart).SetInfoText(w.m_sStartPageHtml);
             w.m_pInfoDockWidgetStart->show();
             return EResetFlow::eGoOn;
         }},
        // 28.
        {nullptr,
         [](HDRMainWindow &w) {
             w.UpdateWindowTitle();
             return EResetFlow::eGoOn;
         }},
    };

    const std::string dashes(50, '-');
    if (NewProjectLogging())
    {
        PrintLine(dashes.c_str());
        PrintLine("----------------- newProject() -------------------");
        PrintLine(dashes.c_str());
    }
    EResetFlow flow = EResetFlow::eGoOn;
    for (const SResetStep &step : kSteps)
    {
        const double start = MP_TimerTicks();
        flow = step.action(*this);
        if (flow != EResetFlow::eGoOn)
            break;
        if (step.label && NewProjectLogging())
        {
            std::printf(step.label, MP_TimerElapsedMs(start));
            std::fflush(stdout);
        }
    }
    if (NewProjectLogging())
        PrintLine(dashes.c_str());
    return flow != EResetFlow::eCancelled;
}

bool HDRMainWindow::newProject()
{
    // The compare dock would redraw from a series on its way out.
    ILayoutDock &compare = ILayoutDock::Of(m_pCompareDock);
    compare.SetUpdateLocked(true, false);
    const bool reset = resetProject();
    compare.SetUpdateLocked(false, false);
    return reset;
}

bool HDRMainWindow::newProjectFromAction()
{
    if (IsFilterMode())
    {
        ShowFilterPluginModeInfo(1);
        return false;
    }
    return newProject();
}

void HDRMainWindow::exampleProject()
{
    // 1.
    if (IsFilterMode())
    {
        ShowFilterPluginModeInfo(1);
        return;
    }
    // 2. The sending action names the example; called directly, the first.
    const QObject *action = sender();
    const int number = action == exampleProject3Act ? 3 : action == exampleProject2Act ? 2 : 1;
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/examples/") +
                         QStringLiteral("vornel/") + QString::number(number) + QStringLiteral(".vornelProject");
    // 3. The open resets a loaded project first, which clears the mark
    // again: only an example opened on an empty window stays marked. An
    // example refused before the reset leaves the open work with its own
    // mark.
    // The open work is asked about first: the example's mark would keep
    // the reset from asking.
    CReplaceWorkScope replace(*this);
    if (!AskBeforeReplacingWork())
        return;
    const bool markedBefore = m_bExampleProject;
    m_bExampleProject = true;
    if (!openProject(path) && m_pExposureSeries)
        m_bExampleProject = markedBefore;
}
