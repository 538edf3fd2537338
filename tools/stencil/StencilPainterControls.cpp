// The stencil painter's right-hand column (navigator, display toggles,
// search quality, the stencil and selection commands, file exchange and
// "Beenden"), how the controls follow the stencils and the view, the slots
// behind the sliders, and the window's keyboard shortcuts.
#include "tools/stencil/StencilPainter.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/OpacityWidgets.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SectionFrames.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/TextHelpers.h"
#include "tools/stencil/StencilRadarLabel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// The size sliders' and the intensity slider's groove: dark to light.
const char *const kStencilPainterGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";
// Opacity of the stencil controls while stencils cannot be edited.
constexpr float kStencilPainterDimmed = 0.25f;

int StencilPainterS(int size) { return ScaleToScreen(size, 1.0f); }

// key is a run-time string, so the callers wrap their literals in QT_TR_NOOP; otherwise the
// translation tools would not find them.
QString StencilPainterTip(const char *key) { return RichToolTip(CStencilPainter::tr(key)); }

// Takes width in unscaled units and scales it, while StencilPainterSizeSlider expects a width that
// is already scaled. The button type is a template parameter because the buttons that
// UpdateControls fades need SetOpacity.
template <class TButton>
TButton *StencilPainterButton(QWidget *parent, int width, const char *icon, const char *tip, bool checkable)
{
    auto *button = new TButton(parent);
    button->setFixedSize(StencilPainterS(width), StencilPainterS(34));
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(StencilPainterTip(tip));
    button->setCheckable(checkable);
    return button;
}

// A row of controls inside a group's column.
QHBoxLayout *StencilPainterRow(QVBoxLayout *column)
{
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    return row;
}

GUI::CSlider *StencilPainterSizeSlider(QWidget *parent, int width, const char *tip)
{
    auto *slider = new GUI::CSlider(parent, CStencilPainter::tr("Größe"), QStringLiteral("-"), QStringLiteral("+"));
    slider->setFixedWidth(width);
    slider->SetGrooveStyle(QString::fromLatin1(kStencilPainterGroove));
    // The reset position is the default stencil's radius mapped to the slider, so both size
    // sliders return to the same size.
    slider->SetNormalizedResetValue(CStencilPainter::RadiusToSlider(SStencilSettings().fRadiusRel));
    slider->EnableLiveUpdate(true);
    slider->setToolTip(StencilPainterTip(tip));
    return slider;
}

// The stencil group's title, which counts the stencils in use.
QString StencilGroupTitle(unsigned used)
{
    return CStencilPainter::tr("Korrektureinheiten") + QStringLiteral("  ") +
           QString::asprintf("( %i/%i )", int(used), int(CStencilList::eMAX_STENCILS));
}

void StencilPainterSetEnabled(QWidget *widget, bool enabled)
{
    // UpdateControls runs on each Refresh, during slider drags too, so a state that already holds
    // is not set again.
    if (widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
}
} // namespace

// Called by the constructor, which must already have created the navigator and fixed the window's
// size. Widgets are created and given their start values first and connected at the end, so none
// of these connections can run a slot while some controls are still null.
void CStencilPainter::BuildControls(QLayout *columnLayout)
{
    auto *column = static_cast<QVBoxLayout *>(columnLayout);
    const int groupWidth = StencilPainterS(40) + 4 * StencilPainterS(76);
    // At a screen scale of 1: groupWidth = 40 + 4 * 76 = 344 and innerWidth = 344 - 20 = 324.
    const int innerWidth = groupWidth - StencilPainterS(20);
    const int square = StencilPainterS(34);

    // "Allgemeine Elemente": navigator, zoom and the display toggles.
    m_pGeneralGroup = new QGroupBox(tr("Allgemeine Elemente"), this);
    m_pGeneralGroup->setFixedWidth(groupWidth);
    auto *general = new QVBoxLayout(m_pGeneralGroup);
    // Gives the navigator the window's proportions: a 1600 x 900 window and an inner width of 324
    // give 324 * 900 / 1600 = 182.25, rounded to 182. max keeps a zero width out of the divisor.
    m_pNavigator->setFixedSize(innerWidth,
                               int(std::lround(double(innerWidth) * double(height()) / double(std::max(1, width())))));
    general->addWidget(m_pNavigator, 0, Qt::AlignHCenter);
    m_pZoomSlider = new GUI::CSlider(m_pGeneralGroup, tr("Zoom"), QStringLiteral("-"), QStringLiteral("+"));
    m_pZoomSlider->setFixedWidth(innerWidth);
    // Holds until showEvent sets the reset position to the zoom that InitZoom chose.
    m_pZoomSlider->SetResetValue(0);
    m_pZoomSlider->EnableLiveUpdate(true);
    m_pZoomSlider->setToolTip(StencilPainterTip(QT_TR_NOOP("tooltip Stencil Window Zoom")));
    general->addWidget(m_pZoomSlider);
    general->addSpacing(20);
    QHBoxLayout *variation = StencilPainterRow(general);
    m_pShowVariationButton = StencilPainterButton<GUI::CPushButton>(
        m_pGeneralGroup, 34, "StencilShowVariation", QT_TR_NOOP("tooltip Stencil Window Show Variation"), true);
    variation->addWidget(m_pShowVariationButton);
    m_pVariationSlider = new HDRSlider(m_pGeneralGroup, QString(), QStringLiteral("-"), QStringLiteral("+"), QString(),
                                       0, 100, 5, 0, true, QString::fromLatin1(kStencilPainterGroove), false, 1);
    m_pVariationSlider->setValueBoxVisible(false);
    m_pVariationSlider->setDefaultRelative(0.5f);
    m_pVariationSlider->setRelativeValue(0.5f);
    // Leaves room for the square toggle beside it: 324 - 2 * 34 = 256 at a scale of 1.
    m_pVariationSlider->setFixedWidth(innerWidth - 2 * square);
    m_pVariationSlider->setToolTip(StencilPainterTip(QT_TR_NOOP("tooltip Stencil Window Variation Intensity")));
    variation->addWidget(m_pVariationSlider);
    general->addSpacing(4);
    QHBoxLayout *toggles = StencilPainterRow(general);
    m_pStencilsActiveButton = StencilPainterButton<GUI::CPushButton>(
        m_pGeneralGroup, 76, "StencilActive", QT_TR_NOOP("tooltip Stencil Window Stencil Active"), true);
    m_pShowSourcesButton = StencilPainterButton<GUI::CPushButton>(
        m_pGeneralGroup, 76, "StencilShowSources", QT_TR_NOOP("tooltip Stencil Window Show Sources"), true);
    toggles->addWidget(m_pStencilsActiveButton);
    toggles->addWidget(m_pShowSourcesButton);
    toggles->addStretch(1);
    column->addWidget(m_pGeneralGroup);

    // "Stencil Parameter": the search quality.
    m_pParameterGroup = new GUI::COpacityGroupBox(this);
    m_pParameterGroup->setTitle(tr("Stencil Parameter"));
    m_pParameterGroup->setFixedWidth(groupWidth);
    auto *parameters = new QVBoxLayout(m_pParameterGroup);
    m_pQualityBox = new GUI::CComboBox(m_pParameterGroup);
    m_pQualityBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pQualityBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pQualityBox->setMaxVisibleItems(5);
    // The order must follow EQualities: OnQualitySelected takes the row index as the quality, and
    // the loop below labels value i with entry i. A new quality needs its entry here and a place
    // in the loop's range.
    const char *const qualities[] = {QT_TR_NOOP("StencilQualityFast"), QT_TR_NOOP("StencilQualityGood"),
                                     QT_TR_NOOP("StencilQualityExcellent"), QT_TR_NOOP("StencilQualityWiderange"),
                                     QT_TR_NOOP("StencilQualityUltrawiderange")};
    for (int i = eFAST; i <= eULTRAWIDERANGE; ++i)
        m_pQualityBox->addItem(tr(qualities[i]), QVariant::fromValue(EQualities(i)));
    m_pQualityBox->setCurrentIndex(m_iQuality);
    m_pQualityBox->setToolTip(StencilPainterTip(QT_TR_NOOP("tooltip Stencil Window Qualities")));
    parameters->addWidget(m_pQualityBox);
    column->addWidget(m_pParameterGroup);

    // The stencils: new stencil and its size, recalculate all, delete all;
    // the title counts them.
    m_pStencilGroup = new GUI::COpacityGroupBox(this);
    m_pStencilGroup->setTitle(StencilGroupTitle(0));
    m_pStencilGroup->setFixedWidth(groupWidth);
    auto *stencils = new QVBoxLayout(m_pStencilGroup);
    QHBoxLayout *newStencil = StencilPainterRow(stencils);
    m_pNewStencilButton = StencilPainterButton<GUI::COpacityPushButton>(
        m_pStencilGroup, 34, "StencilNew", QT_TR_NOOP("tooltip Stencil Window New Stencil"), true);
    newStencil->addWidget(m_pNewStencilButton);
    m_pNewSizeSlider = StencilPainterSizeSlider(m_pStencilGroup, innerWidth - 2 * square,
                                                QT_TR_NOOP("tooltip Stencil Window New Stencil Size"));
    newStencil->addWidget(m_pNewSizeSlider);
    QHBoxLayout *all = StencilPainterRow(stencils);
    m_pRecalcAllButton = StencilPainterButton<GUI::COpacityPushButton>(
        m_pStencilGroup, 76, "StencilRecalcAll", QT_TR_NOOP("tooltip Stencil Window Recalc All"), false);
    m_pDeleteAllButton = StencilPainterButton<GUI::COpacityPushButton>(
        m_pStencilGroup, 76, "StencilDeleteAll", QT_TR_NOOP("tooltip Stencil Window Delete All"), false);
    all->addWidget(m_pRecalcAllButton);
    all->addWidget(m_pDeleteAllButton);
    all->addStretch(1);
    column->addWidget(m_pStencilGroup);

    // "Selektierter Bereich": the selected stencil's size, search, deletion.
    m_pSelectedGroup = new GUI::COpacityGroupBox(this);
    m_pSelectedGroup->setTitle(tr("Selektierter Bereich"));
    m_pSelectedGroup->setFixedWidth(groupWidth);
    auto *selected = new QVBoxLayout(m_pSelectedGroup);
    m_pSelectedSizeSlider =
        StencilPainterSizeSlider(m_pSelectedGroup, innerWidth, QT_TR_NOOP("tooltip Stencil Window Stencil Size"));
    selected->addWidget(m_pSelectedSizeSlider);
    QHBoxLayout *selection = StencilPainterRow(selected);
    m_pBestMatchButton = StencilPainterButton<GUI::COpacityPushButton>(
        m_pSelectedGroup, 76, "StencilBestMatch", QT_TR_NOOP("tooltip Stencil Window Best Match"), false);
    m_pDeleteSelectedButton = StencilPainterButton<GUI::COpacityPushButton>(
        m_pSelectedGroup, 76, "StencilDelete", QT_TR_NOOP("tooltip Stencil Window Delete"), false);
    selection->addWidget(m_pBestMatchButton);
    selection->addWidget(m_pDeleteSelectedButton);
    selection->addStretch(1);
    column->addWidget(m_pSelectedGroup);

    // Takes up the spare height, which pushes the exchange group and the finish button to the
    // bottom. Its fixed width also keeps the column from becoming narrower than innerWidth.
    column->addSpacerItem(new QSpacerItem(innerWidth, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));

    // "Datenaustausch": the stencil files.
    m_pExchangeGroup = new QGroupBox(tr("Datenaustausch"), this);
    m_pExchangeGroup->setFixedWidth(groupWidth);
    auto *exchange = new QHBoxLayout(m_pExchangeGroup);
    m_pExportButton = new GUI::CPushButton(tr("Export"), m_pExchangeGroup);
    m_pImportButton = new GUI::CPushButton(tr("Import"), m_pExchangeGroup);
    const std::pair<GUI::CPushButton *, const char *> files[] = {{m_pExportButton, "Stencil_Export"},
                                                                 {m_pImportButton, "Stencil_Import"}};
    for (const auto &[button, icon] : files)
    {
        button->setFixedHeight(square);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    }
    m_pExportButton->setToolTip(StencilPainterTip(QT_TR_NOOP("tooltip Stencil Window Export")));
    m_pImportButton->setToolTip(StencilPainterTip(QT_TR_NOOP("tooltip Stencil Window Import")));
    exchange->addWidget(m_pExportButton);
    exchange->addSpacing(20);
    exchange->addWidget(m_pImportButton);
    column->addWidget(m_pExchangeGroup, 0, Qt::AlignBottom);

    auto *finishFrame = new GUI::CGlobalSectionFrame(this);
    finishFrame->setFixedWidth(groupWidth);
    auto *finish = new QHBoxLayout(finishFrame);
    m_pFinishButton = new QPushButton(tr("Beenden"), finishFrame);
    m_pFinishButton->setFixedSize(innerWidth, square);
    m_pFinishButton->setToolTip(StencilPainterTip(QT_TR_NOOP("tooltip Stencil Window Finish")));
    finish->addWidget(m_pFinishButton, 0, Qt::AlignHCenter);
    column->addWidget(finishFrame, 0, Qt::AlignBottom);

    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    // The checkable buttons use toggled, which also fires when code changes the state with
    // setChecked; OnSetNewStencil depends on that for the new-stencil button. The command buttons
    // use clicked, which setChecked does not raise.
    connect(m_pShowVariationButton, &QAbstractButton::toggled, this, &CStencilPainter::OnEnableVariation);
    connect(m_pVariationSlider, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    connect(m_pStencilsActiveButton, &QAbstractButton::toggled, this, &CStencilPainter::OnEnableStencils);
    connect(m_pShowSourcesButton, &QAbstractButton::toggled, this, &CStencilPainter::OnShowSources);
    connect(m_pQualityBox, &QComboBox::currentIndexChanged, this, &CStencilPainter::OnQualitySelected);
    connect(m_pNewStencilButton, &QAbstractButton::toggled, this, &CStencilPainter::OnNewStencil);
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    connect(m_pRecalcAllButton, &QAbstractButton::clicked, this, &CStencilPainter::OnRecalcAll);
    connect(m_pDeleteAllButton, &QAbstractButton::clicked, this, &CStencilPainter::OnDeleteAll);
    // SigValueChanged resizes the stencil while the slider moves, and SigControlFinished adds the
    // search; the two slots differ only in the flag they pass to ApplySelectedSize.
    connect(m_pSelectedSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSelectedSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    connect(m_pBestMatchButton, &QAbstractButton::clicked, this, &CStencilPainter::OnBestMatch);
    connect(m_pDeleteSelectedButton, &QAbstractButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    connect(m_pExportButton, &QAbstractButton::clicked, this, &CStencilPainter::OnExport);
    connect(m_pImportButton, &QAbstractButton::clicked, this, &CStencilPainter::OnImport);
    connect(m_pFinishButton, &QAbstractButton::clicked, this, &CStencilPainter::OnFinish);
}

// Copies state to the controls and takes none from them: the stencils, the view and the window's
// members are the source. The conditions are gathered into flags first and applied in step 8, so a
// size slider that neither branch enables ends up disabled.
void CStencilPainter::UpdateControls()
{
    // The stencil group is null until BuildControls has created it, so an earlier call is ignored.
    // The controls created after it are used without a check, so this must not be called from the
    // middle of BuildControls.
    if (!m_pStencilGroup)
        return;
    CStencilList &list = Stencils();
    const bool editable = !m_pView->TargetRect().isEmpty() && m_pView->StencilsEditable();
    const unsigned used = list.UsedStencilCount();
    const unsigned selectedIndex = list.SelectedStencil();
    const bool selected = selectedIndex != CStencilList::kNone;

    // 1., 2. The new-stencil size is for the stencil being placed; the
    // size steps reach it in any mode.
    const float opacity = editable ? 1.0f : kStencilPainterDimmed;
    bool newSize = false;
    bool selectedSize = false;
    bool bestMatch = false;
    bool deleteSelected = false;
    // Placing wins over a selection: in new-stencil mode the controls for the selected stencil
    // stay disabled even if a stencil is selected. If neither applies, both size sliders are
    // disabled.
    if (editable && m_bNewStencilMode)
    {
        newSize = true;
    }
    else if (editable && selected)
    {
        m_pSelectedSizeSlider->SetNormalizedValue(RadiusToSlider(list.SettingsOrDefault(selectedIndex).fRadiusRel),
                                                  true);
        selectedSize = true;
        deleteSelected = true;
        // The button only switches the search on, so it is offered while the flag is off;
        // OnToggleBestMatch is the way to clear the flag again.
        bestMatch = !list.SettingsOrDefault(selectedIndex).bFindBestMatch;
    }
    // At 500 used slots there is no free one, so the button goes off; at 499 one more can be
    // placed.
    const bool newStencil = editable && used < CStencilList::eMAX_STENCILS;

    // 3.
    m_pZoomSlider->SetNormalizedValue(m_pView->ZoomSliderPosition(), true);

    // 4. Each repaints only when its opacity changes.
    m_pStencilGroup->SetOpacity(opacity);
    m_pParameterGroup->SetOpacity(opacity);
    m_pSelectedGroup->SetOpacity(opacity);
    for (GUI::COpacityPushButton *button : {m_pNewStencilButton, m_pBestMatchButton, m_pDeleteSelectedButton,
                                            m_pRecalcAllButton, m_pDeleteAllButton})
        button->SetOpacity(opacity);
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSelectedSizeSlider->SetOpacity(opacity);

    // 5.
    {
        // Without the block a changed value could run OnVariationIntensityUpdated, whose Refresh
        // leads back here, and could replace the stored intensity by one rounded to the slider's
        // steps.
        const QSignalBlocker block(m_pVariationSlider);
        m_pVariationSlider->setEnabledSilently(m_bShowVariation);
        m_pVariationSlider->setRelativeValue(m_fVariationIntensity);
    }

    // 6.
    m_pStencilGroup->setTitle(StencilGroupTitle(used));

    // 7.
    m_pNewSizeSlider->SetNormalizedValue(RadiusToSlider(m_NewStencil.fRadiusRel), true);

    // 8.
    StencilPainterSetEnabled(m_pNewStencilButton, newStencil);
    m_pNewSizeSlider->SetEnabled(newSize);
    m_pSelectedSizeSlider->SetEnabled(selectedSize);
    StencilPainterSetEnabled(m_pDeleteSelectedButton, deleteSelected);
    StencilPainterSetEnabled(m_pBestMatchButton, bestMatch);
    // This button and the next two ask only for a stencil in use, not for editable, so they stay
    // enabled while the view does not allow editing.
    StencilPainterSetEnabled(m_pRecalcAllButton, used > 0);
    StencilPainterSetEnabled(m_pDeleteAllButton, used > 0);
    StencilPainterSetEnabled(m_pExportButton, used > 0);

    // 9.
    {
        // This copies the stored quality to the box and is no choice by the user, so
        // OnQualitySelected must not run and log it.
        const QSignalBlocker block(m_pQualityBox);
        m_pQualityBox->setCurrentIndex(m_iQuality);
    }

    // 10.
    UpdateShortcuts();
}

// --- Sliders --------------------------------------------------------------------------

void CStencilPainter::OnZoomUpdated()
{
    // The view has the last word: Refresh reads its zoom position back into the slider, so a zoom
    // the view adjusted shows at once.
    m_pView->SetZoomFromSlider(m_pZoomSlider->GetNormalizedValue());
    Refresh();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    // A value of 35 in the range 0 to 100 gives 0.35. An empty range gives 0 instead of dividing
    // by zero.
    const int range = m_pVariationSlider->maximum() - m_pVariationSlider->minimum();
    m_fVariationIntensity =
        range > 0 ? float(m_pVariationSlider->value() - m_pVariationSlider->minimum()) / float(range) : 0.0f;
    m_bPreviewDirty = true;
    Refresh();
}

void CStencilPainter::OnNewSizeUpdated()
{
    // Changes only the template for the next stencil. BuildPicture does not use it, so the dirty
    // flag is left alone.
    m_NewStencil.fRadiusRel = SliderToRadius(m_pNewSizeSlider->GetNormalizedValue());
    Refresh();
}

void CStencilPainter::OnSizeUpdated()
{
    // No search yet, as it would run for each slider step. The picture is still marked for a
    // rebuild, so the new size can be seen during the drag.
    ApplySelectedSize(false);
    Refresh();
}

void CStencilPainter::OnSizeUpdateFinished()
{
    ApplySelectedSize(true);
    Refresh();
}

// Starts from the selected stencil's stored settings, so only the radius and the search flag
// change. With nothing selected it returns before touching the list.
void CStencilPainter::ApplySelectedSize(bool finished)
{
    CStencilList &list = Stencils();
    const unsigned i = list.SelectedStencil();
    if (i == CStencilList::kNone)
        return;
    SStencilSettings s = list.SettingsOrDefault(i);
    s.fRadiusRel = SliderToRadius(m_pSelectedSizeSlider->GetNormalizedValue());
    // Resizing turns the search on even for a stencil that had it switched off, so its source may
    // move when the slider is let go.
    s.bFindBestMatch = true;
    list.SetStencilSettings(i, s);
    m_bPreviewDirty = true;
    if (finished && list.Slot(i).m_bInUse)
    {
        list.FindBestMatch(i);
        list.RematchOverlapping(i);
        // Sorting comes last because it can move stencils to other slots, after which i may no
        // longer name the one that was resized.
        list.SortByRadius();
    }
}

void CStencilPainter::OnSizePlus()
{
    // Both sliders are stepped without asking for the mode. If nothing is selected, the second
    // step changes no stencil, because ApplySelectedSize returns at kNone.
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
    m_pSelectedSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
    m_pSelectedSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
}

// --- Shortcuts ------------------------------------------------------------------------

QShortcut *CStencilPainter::AddShortcut(ShortcutMap &map, const char *action, int keyIndex, bool editing)
{
    QShortcut *shortcut = map.CreateShortcut(this, QString::fromLatin1(action), keyIndex);
    // A sequence missing from the shortcut file leaves the command to its
    // button.
    if (!shortcut)
        return nullptr;
    // Muted at first: the pointer may be outside the window, and UpdateShortcuts lifts the block
    // once the conditions for the shortcut's list are met.
    shortcut->blockSignals(true);
    (editing ? m_apEditingShortcuts : m_apWindowShortcuts).push_back(shortcut);
    return shortcut;
}

void CStencilPainter::SetUpShortcuts(ShortcutMap *map)
{
    // A second run would create each shortcut twice, and Qt reports a key shared by two live
    // shortcuts as ambiguous instead of activating one. A null map returns before the flag is set,
    // so a later call can still succeed.
    if (!map || m_bShortcutsReady)
        return;
    map->SetGroup(QStringLiteral("StencilPainter"));
    // The zoom keys go straight to the view and into their own list, so they need neither the
    // pointer over the window nor editable stencils.
    const std::pair<const char *, void (CStencilLabel::*)()> zooms[] = {{"zoomIn", &CStencilLabel::OnZoomIn},
                                                                        {"zoomOut", &CStencilLabel::OnZoomOut}};
    for (const auto &[action, slot] : zooms)
        if (QShortcut *shortcut = map->CreateShortcut(this, QString::fromLatin1(action)))
        {
            shortcut->blockSignals(true);
            m_apZoomShortcuts.push_back(shortcut);
            connect(shortcut, &QShortcut::activated, m_pView, slot);
        }
    // Goes through the button's click, which flips the checked state and raises toggled, so key
    // and mouse take the same path. It is not registered as an editing shortcut, so it still works
    // while the stencils cannot be edited.
    if (QShortcut *shortcut = AddShortcut(*map, "enableStencils", ShortcutMap::eNone, false))
        connect(shortcut, &QShortcut::activated, m_pStencilsActiveButton, &QAbstractButton::click);
    if (QShortcut *shortcut = AddShortcut(*map, "newStencil", ShortcutMap::eNone, true))
        connect(shortcut, &QShortcut::activated, m_pNewStencilButton, &QAbstractButton::click);
    // The disabled state set by UpdateControls applies to the key too, since click does nothing on
    // a disabled button. The question in OnDeleteSelected is asked as well.
    if (QShortcut *shortcut = AddShortcut(*map, "deleteSelected", ShortcutMap::eNone, true))
        connect(shortcut, &QShortcut::activated, m_pDeleteSelectedButton, &QAbstractButton::click);
    if (QShortcut *shortcut = AddShortcut(*map, "sizePlus", ShortcutMap::eNone, true))
        connect(shortcut, &QShortcut::activated, this, &CStencilPainter::OnSizePlus);
    if (QShortcut *shortcut = AddShortcut(*map, "sizeMinus", ShortcutMap::eNone, true))
        connect(shortcut, &QShortcut::activated, this, &CStencilPainter::OnSizeMinus);
    // 0 the previous, 1 the next stencil.
    const char *const selections[] = {"selectPrevious", "selectNext"};
    for (int mode = 0; mode < 2; ++mode)
        if (QShortcut *shortcut = AddShortcut(*map, selections[mode], ShortcutMap::eNone, true))
            connect(shortcut, &QShortcut::activated, this, [this, mode] { OnSelectOther(mode); });
    // The three keys of a direction are its plain, shifted and controlled
    // sequence: 1, 5 and 10 pixels; no auto-repeat, so a held key moves
    // once.
    const char *const moves[] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int key = 0; key < 3; ++key)
        for (int direction = 0; direction < 4; ++direction)
            if (QShortcut *shortcut = AddShortcut(*map, moves[direction], key, true))
            {
                shortcut->setAutoRepeat(false);
                // The inverse of the split in OnMoveStencil: key 1 with direction 2 gives index 6,
                // an upward move by 5 pixels.
                const int index = 4 * key + direction;
                connect(shortcut, &QShortcut::activated, this, [this, index] { OnMoveStencil(index); });
            }
    // Set before the call, which otherwise returns at once and would leave the shortcuts blocked.
    m_bShortcutsReady = true;
    UpdateShortcuts();
}

void CStencilPainter::UpdateShortcuts()
{
    // UpdateControls leads here from the constructor on, before SetUpShortcuts has run.
    if (!m_bShortcutsReady)
        return;
    // Three cases follow: with the pointer outside, only zoom works; with it over the window but
    // no editing, enableStencils works too; with both conditions met, the editing keys join them.
    // Refresh must run after either condition changes, or the shortcuts keep their old state.
    const bool editing = m_bMouseOverWindow && m_pView->StencilsEditable();
    for (QShortcut *shortcut : m_apZoomShortcuts)
        shortcut->blockSignals(false);
    for (QShortcut *shortcut : m_apWindowShortcuts)
        shortcut->blockSignals(!m_bMouseOverWindow);
    for (QShortcut *shortcut : m_apEditingShortcuts)
        shortcut->blockSignals(!editing);
}
