// The colour adjustment window: up to ten colour layers move chosen colour
// ranges of the current result to other hues, saturations and values. The
// window owns the panels, the two working pictures and the engine block;
// every panel reports its changes with update bits, and the window's
// dispatch hands them to each panel in a fixed order. Its layers and display
// settings belong to the project ("ColorModule/ColorModule.ini" in the data
// folder), and the pipeline applies the layers through GetCalcParams while
// the colour module is on.
#pragma once

#include "app/project/IProject.h"
#include "app/shortcuts/ShortcutMap.h"
#include "colormodule/ColorModuleCalcParams.h"
#include "colormodule/IColorModuleWindow.h"
#include "gui/toolkit/Dialog.h"
#include "gui/toolkit/HelperBuffers.h"

class QShortcut;

namespace ColorModule
{
class CColorControls;
class CDisplayControls;
class CHistogrammControls;
class CImageControls;
class CPageControls;
class CRadarControls;
} // namespace ColorModule

class CColorModule : public GUI::CDialog,
                     public IProject,
                     public IShortcutClient,
                     public ColorModule::IColorModuleWindow
{
    Q_OBJECT

public:
    explicit CColorModule(QWidget *parent);
    ~CColorModule() override;

    // Opens the window modally on the main window's current result. True
    // unless the program closed it (a controlled close) or it could not be
    // prepared (no result: a critical message, no window).
    bool Show();
    // A new project: no layers, empty clipboard, default display settings,
    // the side groups collapsed.
    void Clear();
    // The pipeline's block: every active layer, no image.
    const ColorModule::SColorModuleCalcParams &GetCalcParams();
    bool SaveProject(QSettings *settings, const QString &dataPath) override;
    void LoadProject(QSettings *settings, const QString &dataPath) override;
    // The group "ColorModule": the view's zoom keys and the layer keys.
    void SetUpShortcuts(ShortcutMap *map) override;
    static QString GetIniFilePath(const QString &folder);

    // IColorModuleWindow.
    Helper::CRGB48Buffer &ResultBuffer() override { return m_ResultBuffer; }
    Helper::CRGB48Buffer &MaskBuffer() override { return m_MaskBuffer; }
    ColorModule::SColorModuleCalcParams &GetViewCalcParams(int limit, bool mask) override;
    bool CalcImage(const ColorModule::SColorModuleCalcParams &block) override;
    std::vector<SColorLayerSettings> GetLayerSettings() const override;
    bool IsPicking() const override;
    ColorModule::SLayerStates GetLayerStates() const override;
    int ResultLayerLimit() const override;
    bool IsRealtimeUpdate() const override;
    QColor GetModifiedMaskColor() const override;
    QColor GetPickableMaskColor() const override;
    void SetAbortShortcutEnabled(bool enabled) override;
    bool IsAbortShortcutEnabled() const override;
    void SetShowColorWheel(bool show) override;
    ColorModule::CImage *ImageView() override;

    ColorModule::CColorControls *ColorControls() const { return m_pColorControls; }
    ColorModule::CDisplayControls *DisplayControls() const { return m_pDisplayControls; }
    ColorModule::CRadarControls *RadarControls() const { return m_pRadarControls; }
    ColorModule::CHistogrammControls *HistogrammControls() const { return m_pHistogrammControls; }
    ColorModule::CPageControls *PageControls() const { return m_pPageControls; }
    QShortcut *AbortShortcut() const { return m_pAbortShortcut; }

public slots:
    void reject() override;
    void OnAbort();
    void OnClose();
    void OnUpdate(uint flags);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // What a project save writes into the layer file, and the same as text
    // (written to a temporary file), to tell whether a run changed it.
    void WriteSettings(QSettings &ini);
    QByteArray SavedSettings();

    bool Init();
    void tCreateImages();
    void CleanUp();
    void ClearCalcParams();
    void Dispatch(uint flags);

    ColorModule::CImageControls *m_pImageControls = nullptr;
    ColorModule::CRadarControls *m_pRadarControls = nullptr;
    ColorModule::CHistogrammControls *m_pHistogrammControls = nullptr;
    ColorModule::CDisplayControls *m_pDisplayControls = nullptr;
    ColorModule::CColorControls *m_pColorControls = nullptr;
    ColorModule::CPageControls *m_pPageControls = nullptr;
    Helper::CRGB48Buffer m_ResultBuffer;
    Helper::CRGB48Buffer m_MaskBuffer;
    ColorModule::SColorModuleCalcParams m_CalcParams;
    QShortcut *m_pAbortShortcut = nullptr;
    ColorModule::SColorModuleCalcParams m_LastResultParams;
    bool m_bLastResultValid = false;
    ColorModule::SColorModuleCalcParams m_LastMaskParams;
    bool m_bLastMaskValid = false;
    // A failure inside the dispatch is shown once per opening: the same
    // failure would otherwise come back with every following update.
    bool m_bUpdateErrorShown = false;
};
