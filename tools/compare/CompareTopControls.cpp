/*
 * Builds the compare window's tool bar and keeps the settings that the view reads. Control and
 * data run in two directions: a user action reaches a handler, which stores the choice in
 * m_Settings and, where something must be refreshed, emits SigUpdate with the matching flags;
 * UpdateControls writes m_Settings back into the widgets. The second direction blocks the buttons'
 * signals so that a refresh does not start another one. m_Settings is the reference for both, and
 * the widgets merely display it.
 */
#include "tools/compare/CompareTopControls.h"

#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "tools/compare/CompareView.h"
#include "tools/compare/CompareWindow.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QShortcut>
#include <QSpacerItem>

#include <algorithm>
#include <iostream>

namespace
{
int S(int size) { return ScaleToScreen(size, 1.0f); }

// Used at both ends of the row: the two expanding spacers share the free width and so keep the
// controls in the middle. The layout takes ownership of the item.
void AddEndSpacer(QHBoxLayout *layout)
{
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// Without the block, setChecked would emit toggled and run OnRadarEnabled or OnZoomEnabled in the
// middle of a refresh. The previous block state is restored rather than cleared, so a caller's own
// block survives.
void SetButtonSilent(QAbstractButton *button, bool enabled, bool checked)
{
    const bool blocked = button->blockSignals(true);
    button->setEnabled(enabled);
    // Qt ignores unchecking the checked button of an exclusive group; that button is released when
    // another one is checked. The loops in UpdateControls therefore work in any button order.
    button->setChecked(checked);
    button->blockSignals(blocked);
}
} // namespace

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow *window) : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *layout = new QHBoxLayout(this);
    AddEndSpacer(layout);

    // The display types, split pair and side-by-side pair, each with the
    // original left first.
    m_pDisplayTypeGroup = new QButtonGroup(this);
    m_pDisplayTypeGroup->setExclusive(true);
    struct SType
    {
        int iType;
        const char *pIcon;
        const char *pTooltip;
    } const types[4] = {
        {1, "SRCompare_DisplayType_1", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode1")},
        {0, "SRCompare_DisplayType_0", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode0")},
        {3, "SRCompare_DisplayType_3", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode3")},
        {2, "SRCompare_DisplayType_2", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode2")},
    };
    for (int i = 0; i < 4; ++i) {
        if (i == 2)
            layout->addSpacing(10);
        m_pDisplayTypeButtons[i] = MakeButton(types[i].pIcon, types[i].pTooltip, 50, 34);
        // The group id is the display type, not the position: the first button has id 1.
        // OnDisplayModeChanged can store the id as it comes, and UpdateControls compares against
        // it.
        m_pDisplayTypeGroup->addButton(m_pDisplayTypeButtons[i], types[i].iType);
        layout->addWidget(m_pDisplayTypeButtons[i]);
    }
    layout->addSpacing(50);
    layout->addSpacing(10);

    m_pRadarButton = MakeButton("SRCompare_Radar", QT_TR_NOOP("tooltip Super Resolution Compare Window Radar"), 34, 34);
    layout->addWidget(m_pRadarButton);
    layout->addSpacing(10);
    m_pZoomButton = MakeButton("SRCompare_Zoom", QT_TR_NOOP("tooltip Super Resolution Compare Window Zoom"), 34, 34);
    layout->addWidget(m_pZoomButton);

    m_pZoomStrength = new GUI::CComboBox(this);
    m_pZoomStrength->setToolTip(RichToolTip(tr("tooltip Super Resolution Compare Window Zoom Strength")));
    static const char *const strengths[9] = {
        QT_TR_NOOP("Zoom Strength 0"), QT_TR_NOOP("Zoom Strength 1"), QT_TR_NOOP("Zoom Strength 2"),
        QT_TR_NOOP("Zoom Strength 3"), QT_TR_NOOP("Zoom Strength 4"), QT_TR_NOOP("Zoom Strength 5"),
        QT_TR_NOOP("Zoom Strength 6"), QT_TR_NOOP("Zoom Strength 7"), QT_TR_NOOP("Zoom Strength 8"),
    };
    // The item data is the magnification, the index plus 2, so the nine entries cover 2 to 10 and
    // the default strength 4 is index 2.
    for (int k = 0; k < 9; ++k)
        m_pZoomStrength->addItem(tr(strengths[k]), k + 2);
    m_pZoomStrength->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pZoomStrength->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pZoomStrength->setEnabled(false);
    m_pZoomStrength->m_bWidenOnShow = true;
    layout->addWidget(m_pZoomStrength);

    m_pZoomModeGroup = new QButtonGroup(this);
    m_pZoomModeGroup->setExclusive(true);
    m_pZoomModeButtons[0] =
        MakeButton("SRCompare_ZoomMode1", QT_TR_NOOP("tooltip Super Resolution Compare Window Zoom Mode0"), 22, 22);
    m_pZoomModeButtons[1] =
        MakeButton("SRCompare_ZoomMode2", QT_TR_NOOP("tooltip Super Resolution Compare Window Zoom Mode1"), 22, 22);
    for (int i = 0; i < 2; ++i) {
        m_pZoomModeGroup->addButton(m_pZoomModeButtons[i], i);
        layout->addWidget(m_pZoomModeButtons[i]);
    }
    AddEndSpacer(layout);

    // Connected after the widgets are filled: adding the first item makes index 0 current, and a
    // connected OnZoomStrength would then replace the default strength 4 with 2. idPressed reports
    // only the user's presses, whereas toggled also follows setChecked, hence SetButtonSilent.
    connect(m_pDisplayTypeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    connect(m_pRadarButton, &QAbstractButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    connect(m_pZoomButton, &QAbstractButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
    connect(m_pZoomStrength, &QComboBox::currentIndexChanged, this, &CSuRe_TopControls::OnZoomStrength);
    connect(m_pZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
}

CSuRe_TopControls::~CSuRe_TopControls() = default;

// The tooltip arrives as a marked but untranslated key and is looked up here, so callers must wrap
// it in QT_TR_NOOP for the translation tools to find it.
GUI::CPushButton *CSuRe_TopControls::MakeButton(const char *icon, const char *tooltip, int width, int height)
{
    auto *button = new GUI::CPushButton(this);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(RichToolTip(tr(tooltip)));
    button->setFixedSize(S(width), S(height));
    button->setCheckable(true);
    button->setChecked(false);
    return button;
}

void CSuRe_TopControls::OnDisplayModeChanged(int type)
{
    std::cout << "CSuRe_TopControls::OnDisplayModeChanged() -> " << type << std::endl;
    // Read before the new type is stored, otherwise the comparison below would find no difference.
    // Going from 1 to 3 lays out again; going from 1 to 0 only renders.
    const bool wasSideBySide = IsSideBySideType(m_Settings.m_iDisplayType);
    m_Settings.m_iDisplayType = type;
    emit SigDisplayModeChanged();
    // Between a split and a side-by-side type the virtual image changes its
    // width, so the layout is recomputed around the stored centre.
    emit SigUpdate(IsSideBySideType(type) != wasSideBySide ? eUPD_LAYOUT | eUPD_IMAGE : eUPD_IMAGE);
}

void CSuRe_TopControls::OnRadarEnabled(bool enabled)
{
    std::cout << "CSuRe_TopControls::OnRadarEnabled() -> " << int(enabled) << std::endl;
    m_Settings.m_bRadarEnabled = enabled;
    // The thumbnail's content does not depend on this switch, so eUPD_RADAR is not requested.
    emit SigUpdate(eUPD_IMAGE);
}

void CSuRe_TopControls::OnZoomEnabled(bool enabled)
{
    std::cout << "CSuRe_TopControls::OnZoomEnabled() -> " << int(enabled) << std::endl;
    m_Settings.m_bZoomEnabled = enabled;
    // On: reset, then place at the last mouse position; off: the paint step
    // no longer draws the lens.
    emit SigUpdate(enabled ? eUPD_RESET_LENS | eUPD_LENS : eUPD_REPAINT);
}

// Ids other than 0 and 1 are dropped because CCompareLayout::PlaceLens has an offset for these two
// modes only.
void CSuRe_TopControls::OnZoomModeChanged(int mode)
{
    std::cout << "CSuRe_TopControls::OnZoomModeChanged() -> " << mode << std::endl;
    // The next lens placement uses the new mode.
    if (mode == 0 || mode == 1)
        m_Settings.m_iZoomMode = mode;
}

void CSuRe_TopControls::OnZoomStrength(int index)
{
    std::cout << "CSuRe_TopControls::OnZoomStrength() -> " << index << std::endl;
    // An index of -1, an empty selection, has no data; the conversion fails, and the value 0 is
    // then clamped to the lowest strength, 2.
    bool ok = false;
    int value = m_pZoomStrength->itemData(index).toInt(&ok);
    if (!ok)
        value = 0;
    m_Settings.m_iZoomStrength = std::clamp(value, 2, 10);
    std::cout << "CSuRe_TopControls::OnZoomStrength() -> Strength: " << m_Settings.m_iZoomStrength << std::endl;
    // While the lens is hidden, storing the value is enough, since the next placement reads it.
    if (m_pWindow && m_pWindow->View()->IsLensShown())
        emit SigUpdate(eUPD_LENS | eUPD_REPAINT);
}

// The flags are ignored: every control is set from m_Settings on each call, so repeating the call
// is harmless.
void CSuRe_TopControls::UpdateControls(quint32)
{
    // 1.
    for (QAbstractButton *button : m_pDisplayTypeGroup->buttons())
        SetButtonSilent(button, true, m_pDisplayTypeGroup->id(button) == m_Settings.m_iDisplayType);
    // 2. Disabled while the image fits, keeping the user's choice.
    SetButtonSilent(m_pRadarButton, m_pWindow && m_pWindow->View()->IsNavigable(), m_Settings.m_bRadarEnabled);
    // 3.
    SetButtonSilent(m_pZoomButton, true, m_Settings.m_bZoomEnabled);
    m_pZoomButton->setVisible(true);
    // 4. Signals on: a changed index runs OnZoomStrength with the same value.
    m_pZoomStrength->setEnabled(m_Settings.m_bZoomEnabled);
    // The signal cannot go round endlessly: once the index matches the stored strength, setting it
    // again changes nothing and emits nothing. If no entry matches, the selection stays as it is.
    const int index = FindComboIndexByData(m_pZoomStrength, m_Settings.m_iZoomStrength);
    if (index >= 0)
        SetCurrentIndexSilent(m_pZoomStrength, index, false);
    // Qt does not give focus to a disabled widget, so the box takes it only while the zoom is on;
    // this is why it is enabled first.
    if (!m_pZoomStrength->hasFocus())
        m_pZoomStrength->setFocus(Qt::NoFocusReason);
    // 5.
    for (QAbstractButton *button : m_pZoomModeGroup->buttons()) {
        // With the zoom off the buttons are disabled but still show the stored mode.
        SetButtonSilent(button, m_Settings.m_bZoomEnabled, m_pZoomModeGroup->id(button) == m_Settings.m_iZoomMode);
        button->setVisible(true);
    }
}

void CSuRe_TopControls::SetUpShortcuts(ShortcutMap *map)
{
    if (!map)
        return;
    // The shortcut clicks the button instead of changing the setting, so the check state and
    // OnZoomEnabled follow the same path as with the mouse.
    if (QShortcut *shortcut = map->CreateShortcut(this, QStringLiteral("toggleZoom")))
        connect(shortcut, &QShortcut::activated, m_pZoomButton, &QAbstractButton::click);
}
