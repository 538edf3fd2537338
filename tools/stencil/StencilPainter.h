// The stencil painter: the modal window in which the user covers blemishes
// with stencils. It lends its image to the stencil view, builds the view's
// and the navigator's pictures (the view's with the stencils applied and,
// while asked for, the edge overlay), keeps the toggles the view reads and
// forwards the stencil operations through which projects and the pipeline
// reach the stencils.
#pragma once

#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/Dialog.h"
#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/StencilSettings.h"
#include "mainwindow/LayoutHooks.h"
#include "tools/stencil/StencilLabel.h"

#include <QImage>

#include <array>
#include <memory>
#include <vector>

class CStencilPainterRadarLabel;
class HDRSlider;
class QGroupBox;
class QPushButton;
class QShortcut;
class SThreadSafePixmap;

namespace GUI
{
class CComboBox;
class COpacityGroupBox;
class COpacityPushButton;
class CPushButton;
class CSlider;
} // namespace GUI

class CStencilPainter : public GUI::CDialog,
                        public IStencilViewWindow,
                        public IStencilStore,
                        public IToolWindowHooks,
                        public IShortcutClient
{
    Q_OBJECT

public:
    // Best-match qualities: more of a circle's surroundings compared, slower.
    enum EQualities
    {
        eFAST = 0,
        eGOOD = 1,
        eEXCELLENT = 2,
        eWIDERANGE = 3,
        eULTRAWIDERANGE = 4
    };
    Q_ENUM(EQualities)

    explicit CStencilPainter(QWidget *parent = nullptr);
    ~CStencilPainter() override;

    // Runs the window modally on `data` (RGB16, rows packed, not owned).
    // False, without opening, for a null image or a size that is not
    // positive; otherwise true unless the program closed the window.
    bool Show(uint16_t *data, int width, int height);

    // What projects and the pipeline use: the number of used slots, slot
    // `index` (the defaults for an unused slot or an index from 500 on), a
    // slot filled as given (no clamp, no search; an index from 500 on is
    // ignored), all stencils and the window's toggles back to the defaults,
    // and the packed engine list (valid until the next call).
    unsigned UsedStencilCount() const override;
    const SStencilSettings &StencilSettings(unsigned index) override;
    void SetStencilSettings(unsigned index, const SStencilSettings &settings) override;
    void ResetStencils() override;
    const MP_StencilList *GetStencilParamArrays() override;

    // How the main window reaches the window: its stencils and a run on an
    // image.
    IStencilStore *StencilStore() override { return this; }
    bool ShowStencilPainter(uint16_t *rgb16, int width, int height) override { return Show(rgb16, width, height); }

    // The shortcuts of the group "StencilPainter" on this window; once, by
    // the main window after construction.
    void SetUpShortcuts(ShortcutMap *map) override;

    CStencilList &Stencils() { return m_pView->Stencils(); }
    CStencilLabel &View() { return *m_pView; }
    CStencilPainterRadarLabel &Navigator() { return *m_pNavigator; }

    // The view's window.
    SImageView StencilImage() const override { return m_Image; }
    bool IsMouseOverWindow() const override { return m_bMouseOverWindow; }
    bool IsNewStencilMode() const override { return m_bNewStencilMode; }
    bool ShowSources() const override { return m_bShowSources; }
    // Rebuilt first when a stencil or a toggle changed since the last build;
    // null for an index from 2 on and outside Show.
    const QPixmap *GetPixmap(int index) override;
    SStencilSettings NewStencilTemplate() const override { return m_NewStencil; }
    int Quality() const override { return m_iQuality; }

    // View and navigator placed again, every slot clamped, both repainted,
    // the controls brought in line.
    void Refresh();
    // The controls' enabled states, fading, slider positions and the count
    // title follow the stencils and the view; then the shortcuts.
    void UpdateControls();
    // Zoom shortcuts always live; the others only while the pointer is over
    // the window (and, for the editing ones, stencils can be edited).
    void UpdateShortcuts();
    bool IsPreviewDirty() const { return m_bPreviewDirty; }
    bool ShowsVariation() const { return m_bShowVariation; }
    bool StencilsEnabled() const { return m_bStencilsEnabled; }
    float VariationIntensity() const { return m_fVariationIntensity; }

    // The size sliders' positions 0..1 for radii 0.009..0.05, and back.
    static float RadiusToSlider(float radius);
    static float SliderToRadius(float position);

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool on);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool on);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool on);
    void OnShowSources(bool on);
    void OnNewStencil(bool on);
    // The new-stencil size follows its slider.
    void OnNewSizeUpdated();
    // The selected stencil takes the selected-size slider's radius; the
    // search runs once the slider is let go.
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    // The selected stencil's search on, and run.
    void OnBestMatch();
    // The selected stencil's search toggled, and run when now on.
    void OnToggleBestMatch();
    // Every used stencil's source searched again (those placed by hand
    // keep theirs), under a progress window.
    void OnRecalcAll();
    // After the user confirmed: every stencil, or the selected one, removed.
    void OnDeleteAll();
    void OnDeleteSelected();
    // "Export": the used stencils into a ".sec" file the user names; a
    // failed write is reported and keeps an earlier file.
    void OnExport();
    // "Import": the stencils of a ".sec" file in place of the current ones,
    // after the user confirmed replacing them.
    void OnImport();
    // "Beenden": ends Show.
    void OnFinish();
    // 0 the previous, 1 the next stencil.
    void OnSelectOther(int mode);
    // 4 x key index + direction (left, right, up, down): 1, 5 or 10 image
    // pixels; any other index moves by nothing.
    void OnMoveStencil(int index);
    // One step up (down) on both size sliders, as a finished edit.
    void OnSizePlus();
    void OnSizeMinus();
    void OnQualitySelected(int index);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Export();
    void Import();
    bool AllocateBuffers(int width, int height);
    void FreeBuffers();
    bool BuildPicture(int index);
    void SetSelectedBestMatch(bool toggle);
    void ApplySelectedSize(bool finished);
    void BuildControls(QLayout *column);
    QShortcut *AddShortcut(ShortcutMap &map, const char *action, int keyIndex, bool editing);

    CStencilLabel *m_pView;
    CStencilPainterRadarLabel *m_pNavigator;
    SImageView m_Image;
    SStencilSettings m_NewStencil;
    float m_fVariationIntensity = 0.5f;
    int m_iQuality = eGOOD;
    bool m_bPreviewDirty = true;
    bool m_bMouseOverWindow = false;
    bool m_bNewStencilMode = false;
    bool m_bShowVariation = false;
    bool m_bStencilsEnabled = true;
    bool m_bShowSources = false;
    Helper::CGrowingBuffer<uint16_t> m_WorkBuffer;
    Helper::CGrowingBuffer<uint32_t> m_ArgbBuffer;
    std::array<QImage, 2> m_aImages;
    std::array<std::unique_ptr<SThreadSafePixmap>, 2> m_apPictures;

public:
    // The controls (public for the window's own tests).
    QGroupBox *m_pGeneralGroup = nullptr;
    GUI::CSlider *m_pZoomSlider = nullptr;
    GUI::CPushButton *m_pShowVariationButton = nullptr;
    HDRSlider *m_pVariationSlider = nullptr;
    GUI::CPushButton *m_pStencilsActiveButton = nullptr;
    GUI::CPushButton *m_pShowSourcesButton = nullptr;
    GUI::COpacityGroupBox *m_pParameterGroup = nullptr;
    GUI::CComboBox *m_pQualityBox = nullptr;
    GUI::COpacityGroupBox *m_pStencilGroup = nullptr;
    GUI::COpacityPushButton *m_pNewStencilButton = nullptr;
    GUI::CSlider *m_pNewSizeSlider = nullptr;
    GUI::COpacityPushButton *m_pRecalcAllButton = nullptr;
    GUI::COpacityPushButton *m_pDeleteAllButton = nullptr;
    GUI::COpacityGroupBox *m_pSelectedGroup = nullptr;
    GUI::CSlider *m_pSelectedSizeSlider = nullptr;
    GUI::COpacityPushButton *m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton *m_pDeleteSelectedButton = nullptr;
    QGroupBox *m_pExchangeGroup = nullptr;
    GUI::CPushButton *m_pExportButton = nullptr;
    GUI::CPushButton *m_pImportButton = nullptr;
    QPushButton *m_pFinishButton = nullptr;

private:
    bool m_bShortcutsReady = false;
    // Live at all times, while the pointer is over the window, and while
    // stencils can also be edited.
    std::vector<QShortcut *> m_apZoomShortcuts;
    std::vector<QShortcut *> m_apWindowShortcuts;
    std::vector<QShortcut *> m_apEditingShortcuts;
};

