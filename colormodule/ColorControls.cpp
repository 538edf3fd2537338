/*
 * Keeps the ordered list of layer editors in a scrolling panel and turns buttons, shortcuts and
 * layer signals into changes of that list. Such a change edits m_Layers, renumbers the layers and
 * refills their layout, so that list position, index and place on screen agree. The remove, move
 * and pick handlers then emit SigUpdate, while UpdateLayers is the way back: it brings the widgets
 * in line with the settings records. Shortcuts for the current layer act on the first open one,
 * and several of them only while it is active.
 */
#include "colormodule/ColorControls.h"

#include "app/shortcuts/ShortcutMap.h"
#include "colormodule/ColorCircle.h"
#include "colormodule/ColorImage.h"
#include "colormodule/ColorLayer.h"
#include "colormodule/ColorModuleUpdate.h"
#include "colormodule/IColorModuleWindow.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>

namespace ColorModule
{
namespace
{
void MoveMouseCursor(int dy) { QCursor::setPos(QCursor::pos() + QPoint(0, dy)); }

// Returns a reference to the one process-wide hook, so that SetCursorNudgeHook can replace it by
// assignment. The static is built on first use and starts with the real cursor move.
CColorControls::CursorNudge &NudgeHook()
{
    static CColorControls::CursorNudge hook = &MoveMouseCursor;
    return hook;
}

// Down first after the program starts, then up, and so on: one process-wide
// toggle, so every second move puts the cursor back.
bool g_bNudgeDown = true;

GUI::CPushButton *MakeButton(QWidget *parent, const QString &text, const char *icon, int minimumWidth,
                             const QString &toolTip)
{
    auto *button = new GUI::CPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), text, parent);
    button->setMinimumWidth(minimumWidth);
    button->setFixedHeight(ScaleToScreen(34, 1.0f));
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    button->setToolTip(RichToolTip(toolTip));
    return button;
}

// Shortcuts of the current layer, in the order they are made.
struct SLayerShortcut
{
    // The key handed to ShortcutMap::CreateShortcut, so it has to match a name the map knows.
    const char *name;
    void (CColorControls::*slot)();
};

const SLayerShortcut kLayerShortcuts[] = {
    {"newLayer", &CColorControls::OnSCNewLayer},
    {"deleteLayer", &CColorControls::OnSCDeleteLayer},
    {"pickSourceColor", &CColorControls::OnSCPickSourceColor},
    {"pickDestinationColor", &CColorControls::OnSCPickDestinationColor},
    {"invertSelection", &CColorControls::OnSCInvertSelection},
    {"copyToClipboard", &CColorControls::OnSCCopy},
    {"pasteFromClipboard", &CColorControls::OnSCPaste},
    {"showMask", &CColorControls::OnSCShowMask},
    {"saveMask", &CColorControls::OnSCSaveMask},
    {"resetLayer", &CColorControls::OnSCResetLayer},
    {"moveLayerUp", &CColorControls::OnSCMoveLayerUp},
    {"moveLayerDown", &CColorControls::OnSCMoveLayerDown},
};
} // namespace

// Steps with the screen width: 440 below 2560, 520 from 2560 and 630 from 3840 on.
int PanelWidth()
{
    const int screenWidth = MP_UI_GetScreenWidth();
    const int extra = screenWidth >= 3840 ? 250 : screenWidth >= 2560 ? 140 : 60;
    return 380 + extra;
}

void CColorControls::SetCursorNudgeHook(CursorNudge hook)
{
    // An empty hook brings back the default, so NudgeCursor can call the hook without testing it.
    NudgeHook() = hook ? std::move(hook) : CursorNudge(&MoveMouseCursor);
}

CColorControls::CColorControls(IColorModuleWindow *window, QWidget *parent)
    : CScrollArea(parent)
    , m_pWindow(window)
{
    setFixedWidth(PanelWidth());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the bar permanently shown, the width left for the layers does not jump when their total
    // height passes the panel's.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setWidgetResizable(true);

    auto *inner = new QWidget(this);
    inner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(inner);
    // The layers get a layout of their own, so RebuildLayout can empty it without touching the
    // button rows below.
    m_pLayersLayout = new QVBoxLayout();
    layout->addLayout(m_pLayersLayout);
    layout->addSpacing(10);

    const int buttonWidth = ScaleToScreen(76, 1.0f);
    m_pAddButton = MakeButton(inner, QCoreApplication::translate("ColorModule::CColorControls", "Add Layer"), "CM_NewLayer", int(2.5f * float(buttonWidth)),
                              QCoreApplication::translate("ColorModule::CColorControls", "tooltip Color Adjust Window Add Layer"));
    m_pSaveButton = MakeButton(inner, QCoreApplication::translate("ColorModule::CColorControls", "Save Layer Settings"), "CM_save_layers", buttonWidth,
                               QCoreApplication::translate("ColorModule::CColorControls", "tooltip Color Adjust Window Save Layer Settings"));
    m_pLoadButton = MakeButton(inner, QCoreApplication::translate("ColorModule::CColorControls", "Load Layer Settings"), "CM_load_layers", buttonWidth,
                               QCoreApplication::translate("ColorModule::CColorControls", "tooltip Color Adjust Window Load Layer Settings"));
    connect(m_pAddButton, &QPushButton::clicked, this, &CColorControls::OnAddLayer);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CColorControls::OnSaveLayerSettings);
    connect(m_pLoadButton, &QPushButton::clicked, this, &CColorControls::OnLoadLayerSettings);

    auto *addRow = new QHBoxLayout();
    addRow->addWidget(m_pAddButton);
    layout->addLayout(addRow);
    auto *fileRow = new QHBoxLayout();
    fileRow->addWidget(m_pSaveButton);
    fileRow->addWidget(m_pLoadButton);
    layout->addLayout(fileRow);
    layout->addStretch();
    setWidget(inner);

    m_ClipboardSettings.Reset();
    m_bClipboardSet = false;
}

CColorControls::~CColorControls()
{
    // From last to first, so that taking one layer out does not shift the positions still to be
    // visited.
    for (int i = LayerCount() - 1; i >= 0; --i)
        RemoveLayer(i);
}

void CColorControls::showEvent(QShowEvent *event)
{
    MainWindowServices::Get().SetGreenGradientButtonStyle(m_pAddButton);
    CScrollArea::showEvent(event);
}

CColorLayer *CColorControls::Layer(int position) const
{
    return position >= 0 && position < LayerCount() ? m_Layers[position] : nullptr;
}

// The first open layer in list order, or null when all are closed; callers have to test the
// result.
CColorLayer *CColorControls::CurrentLayer() const
{
    for (CColorLayer *layer : m_Layers)
    {
        if (layer->IsOpen())
            return layer;
    }
    return nullptr;
}

CColorLayer *CColorControls::ActiveCurrentLayer() const
{
    CColorLayer *layer = CurrentLayer();
    return layer && layer->GetSettings().m_bActive ? layer : nullptr;
}

bool CColorControls::IsPicking() const
{
    for (const CColorLayer *layer : m_Layers)
    {
        if (layer->IsPickingSrc() || layer->IsPickingDst())
            return true;
    }
    return false;
}

void CColorControls::StopPickingAll()
{
    // A copy: a layer's update may run the dispatch, which never changes the
    // list, but the walk must not depend on that.
    const QList<CColorLayer *> layers = m_Layers;
    // Called for layers that are not picking as well, so a caller need not know which one started
    // the pick.
    for (CColorLayer *layer : layers)
        layer->StopPicking();
}

void CColorControls::SetClipboard(const SColorLayerSettings &settings)
{
    m_ClipboardSettings = settings;
    m_bClipboardSet = true;
}

std::vector<SColorLayerSettings> CColorControls::GetLayerSettings() const
{
    std::vector<SColorLayerSettings> layers;
    layers.reserve(m_Layers.size());
    for (const CColorLayer *layer : m_Layers)
        layers.push_back(layer->GetSettings());
    return layers;
}

// Appends a layer and wires it up, without opening it or emitting SigUpdate; that is left to the
// caller. The new layer is the last in the list, which OnAddLayer and tLoad rely on.
bool CColorControls::AddLayer()
{
    if (LayerCount() >= kMaxLayers)
        return false;
    auto *layer = new CColorLayer(this);
    connect(layer, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
    connect(layer, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer);
    connect(layer, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
    connect(layer, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
    // Both the window and its image view may be absent. The connection is made only here, so a
    // layer created without a view does not gain one later.
    if (CImage *view = m_pWindow ? m_pWindow->ImageView() : nullptr)
        connect(layer, &CColorLayer::SigSaveModifiedMask, view, &CImage::OnSaveModifiedMask);
    m_Layers.append(layer);
    Renumber();
    RebuildLayout();
    return true;
}

bool CColorControls::RemoveLayer(int position)
{
    if (position < 0 || position >= LayerCount())
        return false;
    // Out of the list first, so that renumbering and the layout rebuild below no longer see the
    // layer.
    CColorLayer *layer = m_Layers.takeAt(position);
    // The object lives on until its deferred deletion; without this a late signal could still
    // arrive carrying a position that now belongs to another layer.
    disconnect(layer, nullptr, nullptr, nullptr);
    Renumber();
    RebuildLayout();
    // The layer may be the sender of the request that removes it (its own
    // remove button): it goes once that request has returned.
    layer->hide();
    layer->deleteLater();
    return true;
}

// Also empties the clipboard, so settings copied before the call cannot be pasted afterwards.
void CColorControls::RemoveAllLayers()
{
    for (int i = LayerCount() - 1; i >= 0; --i)
        RemoveLayer(i);
    m_ClipboardSettings.Reset();
    m_bClipboardSet = false;
}

// Only exchanges the list entries; the caller must renumber and rebuild the layout. The range
// check also serves the move methods: moving layer 0 up asks for position -1 and is refused, as is
// moving the last one down.
bool CColorControls::SwapLayers(int a, int b)
{
    if (a < 0 || b < 0 || a >= LayerCount() || b >= LayerCount())
        return false;
    m_Layers.swapItemsAt(a, b);
    return true;
}

bool CColorControls::MoveLayerUp(int position)
{
    if (!SwapLayers(position - 1, position))
        return false;
    Renumber();
    RebuildLayout();
    NudgeCursor();
    return true;
}

bool CColorControls::MoveLayerDown(int position)
{
    if (!SwapLayers(position, position + 1))
        return false;
    Renumber();
    RebuildLayout();
    NudgeCursor();
    return true;
}

// The direction is flipped before the hook runs. Two moves pass 1 and then -1, which leaves the
// cursor where it began.
void CColorControls::NudgeCursor()
{
    const int dy = g_bNudgeDown ? 1 : -1;
    g_bNudgeDown = !g_bNudgeDown;
    NudgeHook()(dy);
}

// Makes each index equal the list position. OnSCDeleteLayer passes the index on as a position, so
// a stale one would remove the wrong layer.
void CColorControls::Renumber()
{
    for (int i = 0; i < LayerCount(); ++i)
        m_Layers[i]->SetIndex(i);
}

void CColorControls::RebuildLayout()
{
    m_pLayersLayout->invalidate();
    // takeAt hands over the layout item, which must be deleted here. The layer widget itself is
    // not owned by the item and survives to be added again.
    while (QLayoutItem *item = m_pLayersLayout->takeAt(0))
        delete item;
    for (CColorLayer *layer : m_Layers)
        m_pLayersLayout->addWidget(layer, 0, Qt::AlignLeft);
    m_pLayersLayout->update();
}

void CColorControls::UpdateLayers(uint flags)
{
    // 1. An open layer's circle first follows the mouse (which handle lies
    // under it, a running drag) and rebuilds its pictures when asked; every
    // editor then shows its record again, the dragged window included.
    for (CColorLayer *layer : m_Layers)
    {
        if (layer->IsOpen())
        {
            CColorImage *circle = layer->ColorImage();
            bool changed = circle->UpdateHover();
            // The call stands left of the || on purpose: the other way round, a change already
            // found would skip the drag. The two picture calls below follow the same pattern.
            changed = circle->ApplyDrag() || changed;
            if (flags & eUPDATE_LAYER_CIRCLES)
            {
                changed = circle->DrawColorCircleBackdrop() || changed;
                changed = circle->CreateImages() || changed;
            }
            if (changed)
                circle->repaint();
        }
        // Runs for closed layers too, and after the circle, since a drag may just have changed the
        // record that the controls show.
        layer->UpdateControls();
    }

    m_pAddButton->setEnabled(LayerCount() < kMaxLayers);
    m_pSaveButton->setEnabled(LayerCount() > 0);

    // The panel is locked only when both hold: the option is set and the window reports a running
    // pick. Without a window it stays enabled.
    const bool enable = !m_bDisableWhilePicking || !(m_pWindow && m_pWindow->IsPicking());
    // Leaving early when the state is unchanged keeps ordinary updates from touching the scroll
    // position.
    if (IsOwnEnabled() == enable)
        return;
    // Saved only on the way into the disabled state, before setEnabled can disturb it. Restoring
    // happens after both switches, so re-enabling returns to the position saved when the lock
    // began.
    if (!enable)
        SaveScrollPosition();
    setEnabled(enable);
    RestoreScrollPosition();
}

// Covers closed layers as well, unlike the circle updates in UpdateLayers.
void CColorControls::InitColorImages()
{
    for (CColorLayer *layer : m_Layers)
        layer->ColorImage()->Init();
}

void CColorControls::ReleaseColorImages()
{
    for (CColorLayer *layer : m_Layers)
        layer->ColorImage()->Release();
}

void CColorControls::OnUpdate(uint flags) { emit SigUpdate(flags); }

void CColorControls::OnAddLayer()
{
    if (AddLayer())
        m_Layers.last()->Open();
}

void CColorControls::OnRemoveLayer(int position)
{
    if (!GUI::SecurityQuery(this, QCoreApplication::translate("ColorModule::CColorControls", "Layer löschen"), QCoreApplication::translate("ColorModule::CColorControls", "Soll dieser Layer wirklich gelöscht werden?"), QCoreApplication::translate("ColorModule::CColorControls", "Ja"),
                            QCoreApplication::translate("ColorModule::CColorControls", "Nein"), true, true))
        return;
    // The position is checked again inside RemoveLayer, and the update goes out only if a layer
    // was really removed.
    if (RemoveLayer(position))
        emit SigUpdate(kUpdateLayerList);
}

void CColorControls::OnMoveLayerUp(int position)
{
    // At the end of the list nothing moves, so no update is emitted and the cursor stays put.
    if (MoveLayerUp(position))
        emit SigUpdate(kUpdateLayerList);
}

void CColorControls::OnMoveLayerDown(int position)
{
    if (MoveLayerDown(position))
        emit SigUpdate(kUpdateLayerList);
}

// Gives the picked colour to the first layer waiting for a source colour. The order matters:
// stopping the picks first would clear the state the search depends on, and emitting before the
// stop would let receivers still see a pick running. The stop and the update happen even when no
// layer was waiting.
void CColorControls::OnSetSrcColor(const QColor &color, const QPointF &posRel)
{
    for (CColorLayer *layer : m_Layers)
    {
        if (layer->IsPickingSrc())
        {
            layer->Settings().PickSrcColor(color, posRel);
            break;
        }
    }
    StopPickingAll();
    emit SigUpdate(kUpdateSource);
}

// Works like OnSetSrcColor but looks for a destination pick; the update flags are the same.
void CColorControls::OnSetDstColor(const QColor &color, const QPointF &posRel)
{
    for (CColorLayer *layer : m_Layers)
    {
        if (layer->IsPickingDst())
        {
            layer->Settings().PickDstColor(color, posRel);
            break;
        }
    }
    StopPickingAll();
    emit SigUpdate(kUpdateSource);
}

// Writes the layer count and then one group per layer, named by the layer itself. tLoad asks its
// new layers for their group names in the same way, so both sides must keep producing the same
// names in the same order.
void CColorControls::tSave(QSettings &settings) const
{
    LogLine(QStringLiteral("ColorModule::CColorControls::tSave()"));
    settings.setValue(QStringLiteral("Layer"), LayerCount());
    for (const CColorLayer *layer : m_Layers)
    {
        settings.beginGroup(layer->GetSettingsGroup());
        layer->GetSettings().tSave(settings);
        settings.endGroup();
    }
}

// Replaces the whole list, clipboard included, and emits no SigUpdate of its own. A missing or
// non-numeric count reads as 0 and leaves the panel empty.
void CColorControls::tLoad(QSettings &settings)
{
    LogLine(QStringLiteral("ColorModule::CColorControls::tLoad()"));
    RemoveAllLayers();
    const int count = settings.value(QStringLiteral("Layer"), 0).toInt();
    for (int i = 0; i < count; ++i)
    {
        // Ten at most: a larger count from a file adds no more.
        if (!AddLayer())
            break;
        CColorLayer *layer = m_Layers.last();
        // Asked for only after AddLayer has numbered the layer, so the name is taken from a layer
        // that already has its final index.
        settings.beginGroup(layer->GetSettingsGroup());
        layer->Settings().tLoad(settings);
        settings.endGroup();
    }
}

void CColorControls::SetUpShortcuts(ShortcutMap *map)
{
    if (!map)
        return;
    for (int i = 0; i < kMaxLayers; ++i)
    {
        // Names count from 1 while positions count from 0, so "openLayer1" opens position 0. The
        // lambda copies i, because the loop variable is gone when the shortcut fires. A name for
        // which the map returns null is skipped.
        if (QShortcut *shortcut = map->CreateShortcut(this, QStringLiteral("openLayer%1").arg(i + 1)))
            connect(shortcut, &QShortcut::activated, this, [this, i] { OnSCOpenLayer(i); });
    }
    for (const SLayerShortcut &row : kLayerShortcuts)
    {
        if (QShortcut *shortcut = map->CreateShortcut(this, QString::fromLatin1(row.name)))
            connect(shortcut, &QShortcut::activated, this, row.slot);
    }
}

// A toggle: the shortcut of an open layer closes it. Positions without a layer are ignored.
void CColorControls::OnSCOpenLayer(int position)
{
    if (CColorLayer *layer = Layer(position))
        layer->OnOpen(!layer->IsOpen());
}

void CColorControls::OnSCNewLayer() { OnAddLayer(); }

void CColorControls::OnSCDeleteLayer()
{
    // Goes through the same handler as the layer's own button, so the confirmation question is
    // asked here too.
    if (CColorLayer *layer = CurrentLayer())
        OnRemoveLayer(layer->GetIndex());
}

// Works on an inactive layer as well, whereas picking the destination needs an active one.
// Repeating the shortcut during a source pick does nothing; it does not cancel the pick.
void CColorControls::OnSCPickSourceColor()
{
    CColorLayer *layer = CurrentLayer();
    if (layer && !layer->IsPickingSrc())
        layer->OnPickSrcColor(true);
}

void CColorControls::OnSCPickDestinationColor()
{
    CColorLayer *layer = ActiveCurrentLayer();
    if (layer && !layer->IsPickingDst())
        layer->OnPickDstColor(true);
}

void CColorControls::OnSCInvertSelection()
{
    // The slot takes the wanted state rather than toggling, so the negated current value is
    // passed. OnSCShowMask does the same.
    if (CColorLayer *layer = ActiveCurrentLayer())
        layer->OnInvert(!layer->GetSettings().m_bInverted);
}

void CColorControls::OnSCCopy()
{
    if (CColorLayer *layer = ActiveCurrentLayer())
        layer->OnCopy();
}

void CColorControls::OnSCPaste()
{
    if (CColorLayer *layer = ActiveCurrentLayer())
        layer->OnPaste();
}

void CColorControls::OnSCShowMask()
{
    if (CColorLayer *layer = ActiveCurrentLayer())
        layer->OnShowModifiedMask(!layer->GetSettings().m_bShowModifiedMask);
}

void CColorControls::OnSCSaveMask()
{
    if (CColorLayer *layer = ActiveCurrentLayer())
        layer->OnSaveModifiedMask();
}

void CColorControls::OnSCResetLayer()
{
    if (CColorLayer *layer = ActiveCurrentLayer())
        layer->OnReset();
}

// Moving, like deleting, needs only an open layer, because the order can change whether or not the
// layer is active.
void CColorControls::OnSCMoveLayerUp()
{
    if (CColorLayer *layer = CurrentLayer())
        layer->OnMoveUp();
}

void CColorControls::OnSCMoveLayerDown()
{
    if (CColorLayer *layer = CurrentLayer())
        layer->OnMoveDown();
}
} // namespace ColorModule
