// The geometry painter: the modal window in which the user draws the shapes
// that confine an operator to parts of the image. The post-processing dock
// opens it on a geometry parameter's picker; every finished edit is written
// straight into that picker, whose valueUpdated lets the dock recompute the
// result while the window is open, so closing it in any way keeps the edits.
// The mask preview, the overlays and the keyboard shortcuts are live only
// while the pointer is over the window.
#pragma once

#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/Dialog.h"
#include "mainwindow/LayoutHooks.h"
#include "tools/geometry/GeometryLabel.h"

#include <QSize>

#include <array>

class CGePaBottomControls;
class CGePaTopControls;
class HDRPositionPicker;
class QLabel;
class QShortcut;
class QTimer;

class CGeometryPainter : public GUI::CDialog,
                         public IGeometrySurfaceHost,
                         public IToolWindowHooks,
                         public IShortcutClient
{
    Q_OBJECT

public:
    // Interval of the centre markers' pulse, in milliseconds.
    static constexpr int kPulseIntervalMs = 100;

    explicit CGeometryPainter(QWidget *parent);
    ~CGeometryPainter() override;

    // Runs the window on `picker`'s shapes under `title`. True unless the
    // program closed it (finish, the close button and Escape all keep the
    // edits); false without a picker, which opens nothing.
    bool Show(HDRPositionPicker *picker, const QString &title);
    // The refresh after a post-processing update; false while hidden.
    bool RefreshIfVisible();

    // The tool-window hooks of the main window and its services.
    bool ShowGeometryPainter(IPositionPicker &picker, const QString &title) override;
    void UpdateIfVisible() override { RefreshIfVisible(); }
    // The move keys of group "GeometryPainter", then the bottom panel's.
    void SetUpShortcuts(ShortcutMap *map) override;

    bool IsMouseInside() const override { return m_bMouseInside; }
    float DisplayStrength() const override;

    CGeometryLabel *Surface() const { return m_pSurface; }
    CGePaTopControls *TopControls() const { return m_pTopControls; }
    CGePaBottomControls *BottomControls() const { return m_pBottomControls; }
    QLabel *TitleLabel() const { return m_pTitleLabel; }
    HDRPositionPicker *Picker() const { return m_pPicker; }
    const std::array<QShortcut *, 12> &MoveShortcuts() const { return m_apMoveShortcuts; }
    QTimer *PulseTimer() const { return m_pTimer; }

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnReset();
    // `id` = 4 x variant + direction (left, right, up, down; plain, Shift,
    // Ctrl): steps of 1, 5 and 10 surface pixels.
    void OnMoveGeometry(int id);
    void OnFinish();
    void OnTimer();
    void OnSelectionChanged();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void CreateTimer();
    void BuildTitle(QLayout *layout);
    void CreateSurface(QLayout *layout);
    void InitControls();
    void BlockShortcuts(bool block);

    QSize m_WindowSize;
    double m_dLastTick = 0.0;
    bool m_bMoveShortcutsCreated = false;
    bool m_bMouseInside = false;
    HDRPositionPicker *m_pPicker = nullptr;
    CGeometryLabel *m_pSurface = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    CGePaTopControls *m_pTopControls = nullptr;
    CGePaBottomControls *m_pBottomControls = nullptr;
    std::array<QShortcut *, 12> m_apMoveShortcuts = {};
    QTimer *m_pTimer = nullptr;
};
