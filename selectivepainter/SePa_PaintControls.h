// The painter window's tool bar: the seven mode buttons that arm the
// painter's tools, the brush-mode and pick-mode buttons, the brush sliders
// and the buttons that save and load a brush file. It owns the brushes of
// every mask slot (plus a fallback), shows the selected mask's brush and
// keeps the brushes in the project.
//
// Hosting: the window makes the bar with itself as ISePaWindow and connects
// SigUpdate to its update handler, the painter's SigRestoreEditFocus to
// OnRestoreEditFocus and the stop requests of its other panels to
// OnStopPainting. It answers GetPaintParam through the bar, calls
// InitBrushRanges each time it opens, ResetBrushParams when it is cleared,
// UpdateControls from its update handler, SetUpShortcuts after it set its
// shortcut group, and tSave/tLoad with its project file.
#pragma once

#include "gui/toolkit/SectionFrames.h"

#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class CSePa_MaskDescription;
class CSePa_PaintParam;
class ISePaWindow;
class QButtonGroup;
class QHBoxLayout;
class QSettings;
class QShortcut;
class ShortcutMap;

namespace GUI
{
class CButtonGroup;
class COpacityPushButton;
class CPushButton;
class CPushButtonHideCapsule;
class CSlider;
class CSliderHideCapsule;
} // namespace GUI

// Update flags of the bar's SigUpdate (the window's update handler reads
// them): the brush changed (preview rebuilt, a draw step), the pick preview
// changed, repaint only around the brush. 0 refreshes the window's controls
// and repaints the view.
inline constexpr quint32 kSePa_UpdateBrush = 0x04;
inline constexpr quint32 kSePa_UpdatePick = 0x08;
inline constexpr quint32 kSePa_UpdateBrushRegion = 0x20;

// The extension of brush files.
inline constexpr const char *kSePa_BrushFileExtension = "spb";

class CSePa_PaintControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    static constexpr int kModeButtons = 7;
    static constexpr int kToolCapsules = 3;
    // One brush per slot of every family, then the fallback.
    static constexpr int kSlotBrushes = 56;
    static constexpr int kBrushes = kSlotBrushes + 1;

    // `window` outlives the bar.
    CSePa_PaintControls(ISePaWindow *window, QWidget *parent = nullptr);
    ~CSePa_PaintControls() override;

    // The brush of a mask; any pair that names no slot gets the fallback,
    // reset to its defaults at every lookup (never null).
    CSePa_PaintParam *GetPaintParam(const CSePa_MaskDescription &id);
    // Every brush back to its defaults, its range unset.
    void ResetBrushParams();
    // Every slot brush's pixel range for the current result (a fixed range
    // without one); the relative values stay. Unchecks the mode buttons
    // without a signal.
    void InitBrushRanges();
    // The selected mask's brush into the controls, and which controls the
    // painter's mode and the selection allow.
    void UpdateControls();
    // The bar's actions of the map's current group.
    void SetUpShortcuts(ShortcutMap *map);
    // The brushes of the enabled slots into the project file: saved only when
    // their range is set for the current picture.
    void tSave(QSettings *settings);
    void tLoad(QSettings *settings, int versionMajor, int versionMinor);

    // For the window's layout and for tests.
    GUI::CPushButton *ModeButton(int id) const { return m_pModeButtons[size_t(id)]; }
    GUI::CButtonGroup *ModeGroup() const { return m_pModeGroup; }
    GUI::CPushButtonHideCapsule *ToolCapsule(int i) const { return m_pToolCapsules[size_t(i)]; }
    GUI::CSliderHideCapsule *SizeCapsule() const { return m_pSizeCapsule; }
    GUI::CSliderHideCapsule *OpacityCapsule() const { return m_pOpacityCapsule; }
    GUI::CSliderHideCapsule *EdgeDetectCapsule() const { return m_pEdgeDetectCapsule; }
    GUI::CSliderHideCapsule *SoftnessCapsule() const { return m_pSoftnessCapsule; }
    GUI::CPushButton *SaveButton() const { return m_pSaveButton; }
    GUI::CPushButton *LoadButton() const { return m_pLoadButton; }
    QShortcut *EscapeShortcut() const { return m_pEscapeShortcut; }
    int BrushModePage() const { return m_iBrushModePage; }
    int PickModePage() const { return m_iPickModePage; }
    int SizePage() const { return m_iSizePage; }
    int TolerancePage() const { return m_iTolerancePage; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnEdit(int id);
    void OnStopPainting();
    void OnBrushMode(int id);
    void OnPickMode(int id);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();
    void OnRestoreEditFocus();
    void OnSave();
    void OnLoad();

private:
    void BuildPanel();
    void AddModeButtons(QHBoxLayout *layout);
    void AddToolCapsules(QHBoxLayout *layout);
    void AddSliders(QHBoxLayout *layout, int gap);
    GUI::CPushButton *AddFileButton(QHBoxLayout *layout, const char *icon, const char *tooltip);
    void CreateBrushes();
    CSePa_PaintParam &SelectedBrush();
    // The capsule's slider at `page`.
    GUI::CSlider *Slider(GUI::CSliderHideCapsule *capsule, int page) const;
    // A slider's normalized value into one field of the selected brush.
    void StoreSliderValue(const char *slot, GUI::CSliderHideCapsule *capsule, int page, float CSePa_PaintParam::*field,
                          quint32 flags);
    bool SaveBrushFile(const QString &path);

    ISePaWindow *m_pOwner = nullptr;
    GUI::CSliderHideCapsule *m_pSizeCapsule = nullptr;
    GUI::CSliderHideCapsule *m_pOpacityCapsule = nullptr;
    GUI::CSliderHideCapsule *m_pEdgeDetectCapsule = nullptr;
    GUI::CSliderHideCapsule *m_pSoftnessCapsule = nullptr;
    GUI::CButtonGroup *m_pModeGroup = nullptr;
    std::array<GUI::CPushButton *, kModeButtons> m_pModeButtons{};
    std::array<GUI::CPushButtonHideCapsule *, kToolCapsules> m_pToolCapsules{};
    QButtonGroup *m_pBrushModeGroup = nullptr;
    QButtonGroup *m_pPickModeGroup = nullptr;
    GUI::CPushButton *m_pSaveButton = nullptr;
    GUI::CPushButton *m_pLoadButton = nullptr;
    QShortcut *m_pEscapeShortcut = nullptr;
    int m_iBrushModePage = -1;
    int m_iPickModePage = -1;
    int m_iSizePage = -1;
    int m_iTolerancePage = -1;
    int m_iOpacityPage = -1;
    int m_iEdgeDetectPage = -1;
    int m_iSoftnessPage = -1;
    std::array<std::unique_ptr<CSePa_PaintParam>, kBrushes> m_pPaintParams;
};

// The painter window's fixed size: 90 % of the available screen.
QSize SePa_WindowSize();
