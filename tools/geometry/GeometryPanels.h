// The two panels around the geometry painter's surface. The top panel's
// sliders edit the rounding, sharpness and strength of the selected shape;
// the bottom panel's buttons reset, add, invert, duplicate and delete
// shapes, choose what the preview shows (with the veil's strength on the
// right button of the single and all buttons), step the selection and close
// the window. Both report SigUpdate (redraw only) and SigUpdateGeometry (the
// shapes changed: the window stores them in the operator's picker).
#pragma once

#include "gui/toolkit/SectionFrames.h"

#include <QPoint>

#include <array>

class CGeometryPainter;
class QButtonGroup;
class QPushButton;
class QShortcut;
class ShortcutMap;

namespace GUI
{
class CContextMenuPushButton;
class CPushButton;
class CSlider;
} // namespace GUI

class CGePaTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    // `width` is the window's fixed width, which sets the spacing.
    CGePaTopControls(CGeometryPainter *window, int width);
    ~CGePaTopControls() override;

    // The sliders are only usable with a selected shape.
    void UpdateEnabled();
    // `load`: the sliders take the selected shape's values without a signal
    // (another shape was selected). Otherwise the selected shape takes the
    // sliders' values. Nothing without a selection.
    void SyncSelection(bool load);

    GUI::CSlider *RoundingSlider() const { return m_pRounding; }
    GUI::CSlider *SharpnessSlider() const { return m_pSharpness; }
    GUI::CSlider *StrengthSlider() const { return m_pStrength; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    void BuildControls(int width);

    CGeometryPainter *m_pWindow;
    GUI::CSlider *m_pRounding = nullptr;
    GUI::CSlider *m_pSharpness = nullptr;
    GUI::CSlider *m_pStrength = nullptr;
};

class CGePaBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CGePaBottomControls(CGeometryPainter *window);
    ~CGePaBottomControls() override;

    // Enabled states by the shapes there are and the selection.
    void UpdateEnabled();
    // "deleteSelected", "selectPrevious", "selectNext", "displayNone",
    // "displaySelected" and "displayAll" of group "GeometryPainter", made
    // with their signals blocked: they act only while the pointer is over
    // the window.
    void SetUpShortcuts(ShortcutMap &map);
    void BlockShortcuts(bool block);
    bool ShortcutsCreated() const { return m_bShortcutsCreated; }
    const std::array<QShortcut *, 6> &Shortcuts() const { return m_apShortcuts; }

    float DisplayStrength() const { return m_fDisplayStrength; }
    // 0 none, 1 hovered and selected shape, 2 all shapes; kept in the
    // surface's list, which the shapes read.
    int DisplayMode() const;
    // Mode `mode` with its button checked, silently.
    void SetDisplayMode(int mode);
    // The strength menu opening upwards from the global position `pos`.
    void ShowDisplayMenu(const QPoint &pos);

    QPushButton *ResetButton() const { return m_pReset; }
    QPushButton *FinishButton() const { return m_pFinish; }
    GUI::CPushButton *AddPositiveButton() const { return m_pAddPositive; }
    GUI::CPushButton *AddNegativeButton() const { return m_pAddNegative; }
    GUI::CPushButton *InvertSelectedButton() const { return m_pInvertSelected; }
    GUI::CPushButton *DuplicateButton() const { return m_pDuplicate; }
    GUI::CPushButton *DeleteButton() const { return m_pDelete; }
    GUI::CPushButton *InvertAllButton() const { return m_pInvertAll; }
    GUI::CContextMenuPushButton *DisplayButton(int mode) const;
    GUI::CPushButton *SelectNextButton() const { return m_pSelectNext; }
    GUI::CPushButton *SelectPreviousButton() const { return m_pSelectPrevious; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnAddPos();
    void OnAddNeg();
    // 1 next, 0 previous.
    void OnSelectOther(int mode);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int id);
    void OnContextmenu(int id, const QPoint &pos);

private:
    void BuildControls();
    GUI::CPushButton *IconButton(const char *icon, const char *toolTip);

    CGeometryPainter *m_pWindow;
    bool m_bShortcutsCreated = false;
    float m_fDisplayStrength = 0.5f;
    QPushButton *m_pReset = nullptr;
    QPushButton *m_pFinish = nullptr;
    GUI::CPushButton *m_pAddPositive = nullptr;
    GUI::CPushButton *m_pAddNegative = nullptr;
    GUI::CPushButton *m_pInvertSelected = nullptr;
    GUI::CPushButton *m_pDuplicate = nullptr;
    GUI::CPushButton *m_pDelete = nullptr;
    GUI::CPushButton *m_pInvertAll = nullptr;
    std::array<GUI::CContextMenuPushButton *, 3> m_apDisplay = {};
    QButtonGroup *m_pDisplayGroup = nullptr;
    GUI::CPushButton *m_pSelectNext = nullptr;
    GUI::CPushButton *m_pSelectPrevious = nullptr;
    // delete, previous, next, none, single, all; null where the map has no
    // key.
    std::array<QShortcut *, 6> m_apShortcuts = {};
};
