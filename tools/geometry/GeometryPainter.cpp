/*
 * Connects a picker's shapes with the drawing surface and two control panels while the window is
 * open. Changes take one of two routes: OnUpdate only redraws and re-evaluates which controls are
 * enabled, while OnUpdateGeometry stores the shapes in the picker and announces it, after which
 * the dock's recompute comes back through RefreshIfVisible. Show loads the shapes before the
 * window opens; showEvent then captures the result's size and starts the pulse timer, and
 * hideEvent undoes both. Entering and leaving the window switches the overlays and the keyboard
 * shortcuts together.
 */
#include "tools/geometry/GeometryPainter.h"

#include "app/desktop/DesktopFunctions.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/GlobalCursorPos.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/Slider.h"
#include "tools/geometry/GeometryPanels.h"
#include "tools/picker/HDRPositionPicker.h"

#include <QBoxLayout>
#include <QEnterEvent>
#include <QLabel>
#include <QShortcut>
#include <QTimer>

#include <iostream>

namespace
{
// Keyboard steps in surface pixels by id (4 x variant + direction).
struct SGeometryPainterStep
{
    int dx;
    int dy;
};
// The order has to match the ids that SetUpShortcuts hands out: Shift with down is 4 * 1 + 3 = 7,
// the entry {0, 5}.
constexpr SGeometryPainterStep kGeometryPainterSteps[12] = {
    {-1, 0}, {1, 0}, {0, -1}, {0, 1},   // plain
    {-5, 0}, {5, 0}, {0, -5}, {0, 5},   // Shift
    {-10, 0}, {10, 0}, {0, -10}, {0, 10}, // Ctrl
};
} // namespace

CGeometryPainter::CGeometryPainter(QWidget *parent)
    : GUI::CDialog(parent)
{
    // 2. Four fifths of the screen, fixed.
    const QRect screen = AvailableScreenRect();
    m_WindowSize = QSize(static_cast<int>(0.8f * static_cast<float>(screen.width())),
                         static_cast<int>(0.8f * static_cast<float>(screen.height())));
    // 3.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_WindowSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Geometry Painter"));
    // 4.
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // 5. to 9.
    CreateTimer();
    BuildTitle(layout);
    m_pTopControls = new CGePaTopControls(this, m_WindowSize.width());
    layout->addWidget(m_pTopControls);
    connect(m_pTopControls, &CGePaTopControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pTopControls, &CGePaTopControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    CreateSurface(layout);
    m_pBottomControls = new CGePaBottomControls(this);
    layout->addWidget(m_pBottomControls);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    // 10.
    InitControls();
}

CGeometryPainter::~CGeometryPainter() = default;

void CGeometryPainter::CreateTimer()
{
    // Created stopped; showEvent starts it and hideEvent stops it again.
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);
}

void CGeometryPainter::BuildTitle(QLayout *layout)
{
    // The cast is unchecked: the constructor passes its QVBoxLayout, and another layout type would
    // be undefined behaviour. CreateSurface relies on the same.
    auto *main = static_cast<QVBoxLayout *>(layout);
    auto *row = new QHBoxLayout();
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_pTitleLabel->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pTitleLabel->setFont(font);
    row->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
    main->addLayout(row);
    main->addSpacing(10);
}

void CGeometryPainter::CreateSurface(QLayout *layout)
{
    auto *row = new QHBoxLayout();
    m_pSurface = new CGeometryLabel(*this, this);
    m_pSurface->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    row->addWidget(m_pSurface);
    static_cast<QVBoxLayout *>(layout)->addLayout(row);
    connect(m_pSurface, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    // Every finished edit of a shape is stored; a new selection loads the
    // sliders.
    for (int i = 0; i < CGeometryList::kShapes; ++i)
    {
        CGeometry *shape = &m_pSurface->List().Shape(i);
        connect(shape, &CGeometry::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
        connect(shape, &CGeometry::SigSelectionChanged, this, &CGeometryPainter::OnSelectionChanged);
    }
}

void CGeometryPainter::InitControls()
{
    for (GUI::CSlider *slider :
         {m_pTopControls->RoundingSlider(), m_pTopControls->SharpnessSlider(), m_pTopControls->StrengthSlider()})
        slider->SetNormalizedValue(0.5f, true);
    // Goes through the panel and not straight to the list, so the matching button gets checked as
    // well. The mode lives in the surface's list, so this has to wait until the surface exists.
    m_pBottomControls->SetDisplayMode(eGEOMETRY_DISPLAY_NONE);
}

float CGeometryPainter::DisplayStrength() const
{
    // The surface receives this window as its host before the constructor has created the bottom
    // panel; until then a middle weight stands in.
    return m_pBottomControls ? m_pBottomControls->DisplayStrength() : 0.5f;
}

bool CGeometryPainter::Show(HDRPositionPicker *picker, const QString &title)
{
    bool result = false;
    // 1. and 2.
    if (picker)
    {
        m_pPicker = picker;
        m_pTitleLabel->setText(title);
        // Loaded before the dialog runs, so the first refresh from showEvent already works on this
        // picker's shapes.
        m_pSurface->List().LoadFromPicker(picker);
        // 3. Only the program's own close reads as "nothing done": the
        // edits are in the picker already however the user ends it.
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    }
    // 4.
    std::cout << "CGeometryPainter::Show() -> Return value: " << (result ? 1 : 0) << std::endl;
    return result;
}

bool CGeometryPainter::ShowGeometryPainter(IPositionPicker &picker, const QString &title)
{
    // A picker of another type casts to null, and Show then opens nothing and returns false.
    return Show(dynamic_cast<HDRPositionPicker *>(&picker), title);
}

bool CGeometryPainter::RefreshIfVisible()
{
    if (!isVisible())
        return false;
    OnUpdate();
    return true;
}

void CGeometryPainter::OnUpdate()
{
    // The return value is not needed: when the refresh declines, the surface keeps its last
    // picture, and the controls are still brought up to date.
    m_pSurface->Refresh();
    m_pTopControls->UpdateEnabled();
    m_pBottomControls->UpdateEnabled();
    update();
}

void CGeometryPainter::OnUpdateGeometry()
{
    // 1. and 2.
    std::cout << "CGeometryPainter::OnUpdateGeometry" << std::endl;
    if (!m_pPicker)
        return;
    // 3. and 4. All 32 slots are written, empty ones as kind 0.
    m_pPicker->ResetToDefaults(true);
    // The announcement below waits until the slots are written, so the recompute reads the
    // complete set of shapes.
    m_pSurface->List().StoreToPicker(m_pPicker);
    // 5. The dock recomputes the result; its update refreshes this window.
    m_pPicker->EmitValueUpdated();
}

void CGeometryPainter::OnReset()
{
    // 1. and 2.
    if (!m_pPicker)
        return;
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // 3. to 5.
    m_pPicker->ResetToDefaults(true);
    // Reading the reset picker back replaces the shapes on the surface; without this,
    // OnUpdateGeometry would store the old ones again.
    m_pSurface->List().LoadFromPicker(m_pPicker);
    OnUpdateGeometry();
}

void CGeometryPainter::OnMoveGeometry(int id)
{
    // 1.
    const SGeometryPainterStep step = id >= 0 && id < 12 ? kGeometryPainterSteps[id] : SGeometryPainterStep{0, 0};
    // 2. Not while the mouse drags the shape: the two would fight.
    CGeometryList &list = m_pSurface->List();
    const int selected = list.SelectedIndex();
    if (selected >= 0 && list.Shape(selected).State() == eGEOMETRY_SELECTED)
    {
        CGeometry &shape = list.Shape(selected);
        // The step counts pixels of the fitted preview, so how far the shape moves within the
        // image depends on how large the preview is drawn.
        shape.SetCenterPx(shape.CenterPx() + QPoint(step.dx, step.dy));
    }
    // 3.
    OnUpdateGeometry();
}

void CGeometryPainter::OnFinish()
{
    // Finished edits are already in the picker, so there is nothing to store on the way out.
    accept();
}

void CGeometryPainter::OnTimer()
{
    // 1.
    if (!m_pPicker || !isVisible())
        return;
    // 2. The step is measured, so the pulse keeps its speed when ticks come
    // late.
    const double now = MP_TimerTicks();
    // Must be read before the next line overwrites m_dLastTick, which still holds the previous
    // tick here.
    const double elapsed = MP_TimerElapsedMs(m_dLastTick);
    m_dLastTick = now;
    // 3.
    m_pSurface->AdvancePulse(static_cast<float>(elapsed));
    // A pulse of 2000 ms at one tick every 100 ms makes about 20 repaints. The preview is not
    // rendered anew for them.
    repaint();
}

void CGeometryPainter::OnSelectionChanged()
{
    // True loads the sliders from the newly selected shape; false would write the previous shape's
    // slider positions into it.
    m_pTopControls->SyncSelection(true);
}

void CGeometryPainter::SetUpShortcuts(ShortcutMap *map)
{
    if (!map)
        return;
    // 1. to 3.
    static const char *const kDirections[] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    static const int kVariants[] = {ShortcutMap::eNone, ShortcutMap::eShift, ShortcutMap::eCtrl};
    map->SetGroup(QStringLiteral("GeometryPainter"));
    for (int variant = 0; variant < 3; ++variant)
    {
        for (int direction = 0; direction < 4; ++direction)
        {
            const int id = 4 * variant + direction;
            QShortcut *shortcut = map->CreateShortcut(this, QString::fromLatin1(kDirections[direction]),
                                                      kVariants[variant]);
            m_apMoveShortcuts[static_cast<size_t>(id)] = shortcut;
            if (!shortcut)
                continue;
            // One key press is one step and one store; with auto-repeat, a held key would set off
            // a recompute for each repeat.
            shortcut->setAutoRepeat(false);
            // Starts blocked, because the pointer does not count as inside until enterEvent lifts
            // the block.
            shortcut->blockSignals(true);
            connect(shortcut, &QShortcut::activated, this, [this, id] { OnMoveGeometry(id); });
        }
    }
    // 4. and 5.
    m_bMoveShortcutsCreated = true;
    m_pBottomControls->SetUpShortcuts(*map);
}

void CGeometryPainter::BlockShortcuts(bool block)
{
    if (m_bMoveShortcutsCreated)
    {
        for (QShortcut *shortcut : m_apMoveShortcuts)
        {
            if (shortcut)
                shortcut->blockSignals(block);
        }
    }
    m_pBottomControls->BlockShortcuts(block);
}

void CGeometryPainter::showEvent(QShowEvent *event)
{
    // 1. The shapes are relative to this result; a refresh stops once it
    // changes size.
    int width = 0, height = 0;
    IDockHost::Get().GetCurrentResultImage(width, height);
    // Has to come before OnUpdate: with the (0, 0) left behind by hideEvent, the surface would
    // refuse to refresh.
    m_pSurface->SetImageSize(width, height);
    // 2. to 4.
    m_dLastTick = MP_TimerTicks();
    // The tick is renewed just before the start, so the time the window spent hidden does not
    // count as pulse time.
    m_pTimer->start(kPulseIntervalMs);
    OnUpdate();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent *event)
{
    // The next showEvent captures the size afresh, so a result that changed size in the meantime
    // is picked up then.
    m_pSurface->SetImageSize(0, 0);
    m_pTimer->stop();
    GUI::CDialog::hideEvent(event);
}

void CGeometryPainter::enterEvent(QEnterEvent *event)
{
    // Set before OnUpdate, because the surface asks for it through IsMouseInside.
    m_bMouseInside = true;
    BlockShortcuts(false);
    OnUpdate();
    GUI::CDialog::enterEvent(event);
}

void CGeometryPainter::leaveEvent(QEvent *event)
{
    // Leave events also come when the pointer moves onto a child widget.
    if (!geometry().contains(GlobalCursorPos()))
    {
        // geometry() leaves out the window frame, so moving onto the title bar also counts as
        // leaving.
        m_bMouseInside = false;
        BlockShortcuts(true);
        OnUpdate();
    }
    GUI::CDialog::leaveEvent(event);
}
