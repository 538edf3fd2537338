/*
 * Lets the main window's project reset reach the docks, views and tool windows through plain
 * function pointers. RegisterProgramResetHooks fills one table with the functions above it, lets
 * AddPresetsDockResetHooks work on the same table and passes it on. Each hook function gets a
 * QWidget pointer, casts it to the class it expects and calls that object's own reset methods. The
 * cast is a dynamic_cast, so a null pointer, like an object of another class, makes the call do
 * nothing. The functions keep no state and do not own the widget.
 */
#include "app/program/ProgramResetHooks.h"
#include "app/program/ProgramPresetsDock.h"

#include "colormodule/ColorModule.h"
#include "docks/compare/CompareDockWidget.h"
#include "docks/exposure/HDRExposureDockWidget.h"
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "docks/imageview/HDRImagePreview.h"
#include "docks/infodocks/HDRExifDockwidget.h"
#include "docks/viewers/PanoramaView.h"
#include "docks/viewers/SequencePlayer.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/ProjectResetHooks.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

namespace
{
// The main window hands over what it made; an object of another class (a
// empty dock a test program made) is passed over.
template <typename T> T *As(QWidget *object) { return dynamic_cast<T *>(object); }

// The two flags are independent of each other; with both false only the grain area is updated.
void ResetPostProcessingAreas(QWidget *object, bool grain, bool virtualDetail)
{
    auto *dock = As<HDRPostProcessingDockWidget>(object);
    if (!dock)
        return;
    if (grain)
    {
        dock->resetGrainQuality();
        dock->resetGrainSpace();
        dock->resetGrainAnalog();
        dock->resetGrainFraktal();
    }
    // Runs whether or not the grain was reset, and follows the resets so that it works on the
    // state they leave.
    dock->updateGrainArea();
    if (virtualDetail)
        dock->resetVirtualDetail();
}

// The loupe back to unlocked, split and centred with its empty picture.
void ResetPostProcessingButtons(QWidget *object)
{
    auto *dock = As<HDRPostProcessingDockWidget>(object);
    if (!dock)
        return;
    dock->ResetAllFilterButtons();
    dock->resetRadarPosition();
    dock->resetRadarLabel();
    dock->resetSelectivePainterButtons();
    dock->resetColorModuleButton();
    dock->resetFocusPeaking();
}

void ResetOperatorPreset(QWidget *object)
{
    if (auto *dock = As<HDROperatorDockWidget>(object))
        dock->ResetPreset();
}

void ResetOperatorDepthMap(QWidget *object)
{
    auto *dock = As<HDROperatorDockWidget>(object);
    if (!dock)
        return;
    dock->m_pDepthMapSmoothSlider->resetToDefault();
    dock->m_pDepthMapErodeSlider->resetToDefault();
    // setChecked does not emit clicked, so only slots on the box's toggled or state change signals
    // hear of this, and only if it was checked before.
    dock->m_pDepthMapInvertCheckBox->setChecked(false);
}

void ResetExposurePreset(QWidget *object, int index)
{
    // The index goes on as it came; no range is checked here.
    if (auto *dock = As<HDRExposureDockWidget>(object))
        dock->ResetPresetToIndex(index);
}

void ResetViewTools(QWidget *object)
{
    if (auto *view = As<HDRImagePreview>(object))
        view->ResetTools();
}

void ResetExifSections(QWidget *object)
{
    if (auto *dock = As<HDRExifDockwidget>(object))
        dock->ResetSections();
}

void ResetPanoramaView(QWidget *object)
{
    if (auto *view = As<HDRPanoramaView>(object))
        view->resetClicked();
}

void ResetCompareDock(QWidget *object)
{
    if (auto *dock = As<CCompareDockWidget>(object))
        dock->Reset();
}

void ResetSequencePlayer(QWidget *object)
{
    if (auto *player = As<CSequencePlayer>(object))
        player->Reset();
}

void ClearColorModule(QWidget *object)
{
    if (auto *window = As<CColorModule>(object))
        window->Clear();
}
} // namespace

void RegisterProgramResetHooks()
{
    SProjectResetHooks hooks;
    hooks.resetPostProcessingAreas = &ResetPostProcessingAreas;
    hooks.resetPostProcessingButtons = &ResetPostProcessingButtons;
    hooks.resetOperatorPreset = &ResetOperatorPreset;
    hooks.resetOperatorDepthMap = &ResetOperatorDepthMap;
    hooks.resetExposurePreset = &ResetExposurePreset;
    hooks.resetViewTools = &ResetViewTools;
    hooks.resetExifSections = &ResetExifSections;
    hooks.resetPanoramaView = &ResetPanoramaView;
    hooks.resetCompareDock = &ResetCompareDock;
    hooks.resetSequencePlayer = &ResetSequencePlayer;
    hooks.clearColorModule = &ClearColorModule;
    // Done while the table is still local, so that what is handed over below is complete.
    AddPresetsDockResetHooks(hooks);
    SetProjectResetHooks(hooks);
}
