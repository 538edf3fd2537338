// The stored interface style: reading and writing stylecode.ini, the titles,
// icons and check marks of the "Styles...", "Font..." and "Fontsize..."
// menus, the handler of their entries and the reset of the interface.
#include "mainwindow/HDRMainWindow.h"

#include "app/shellwindows/HDRStyleSelectWindow.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/MessageBoxes.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/StoredStyle.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QMenu>

namespace
{
constexpr int kPresetStyleCount = 7;
constexpr int kFontSizeCount = 5;
// The base colours of "StyleSheet 1" to "StyleSheet 7"; a preset always has
// flat corners.
constexpr int kPresetStyleColors[kPresetStyleCount] = {0x635F67, 0x67675F, 0x676767, 0xBFBFBF,
                                                       0x5F5F67, 0x6F5F5F, 0x6F675F};

bool SameStyle(const SStyleState &a, const SStyleState &b)
{
    return a.code == b.code && a.color == b.color && a.roundCorners == b.roundCorners &&
           a.fontSizeIndex == b.fontSizeIndex && a.fontFamily == b.fontFamily;
}
} // namespace

void HDRMainWindow::ReadStoredStyle() { SetStyleState(StyleStateFromFolderSettings()); }

void HDRMainWindow::StoreStyleCode(int code, int color, bool roundCorners, int fontSizeIndex,
                                   const QString &fontFamily)
{
    SStyleState state;
    state.code = code;
    state.color = color;
    state.roundCorners = roundCorners;
    state.fontSizeIndex = fontSizeIndex;
    state.fontFamily = fontFamily;
    WriteStyleToFolderSettings(state);
    SetStyleState(state);
}

void HDRMainWindow::RefreshStyleMenu()
{
    QAction *const presets[kPresetStyleCount] = {styleSheet1Act, styleSheet2Act, styleSheet3Act, styleSheet4Act,
                                                 styleSheet5Act, styleSheet6Act, styleSheet7Act};
    QAction *current = nullptr;
    if (m_iStyleCode >= 0 && m_iStyleCode < kPresetStyleCount)
        current = presets[m_iStyleCode];
    else if (m_iStyleCode == kFreeStyleCode)
        current = styleSheetFreeAct;
    // A code outside the table leaves the title as it is and checks nothing.
    if (styleMenu && current)
    {
        styleMenu->setTitle(tr("Styles...") + QStringLiteral(" (") + current->text() + QLatin1Char(')'));
        styleMenu->setIcon(current->icon());
    }
    for (QAction *entry : presets)
        if (entry)
            entry->setChecked(entry == current);
    if (styleSheetFreeAct)
        styleSheetFreeAct->setChecked(styleSheetFreeAct == current);
    RefreshFontFamilyMenuTitle();
}

void HDRMainWindow::RefreshFontSizeMenu()
{
    QAction *const sizes[kFontSizeCount] = {fontSize1Act, fontSize2Act, fontSize3Act, fontSize4Act, fontSize5Act};
    const bool known = m_iStyleFontSize >= 0 && m_iStyleFontSize < kFontSizeCount;
    QAction *current = known ? sizes[m_iStyleFontSize] : nullptr;
    if (fontSizeMenu && current)
        fontSizeMenu->setIcon(current->icon());
    for (QAction *entry : sizes)
        if (entry)
            entry->setChecked(entry == current);
}

void HDRMainWindow::RefreshFontFamilyMenuTitle()
{
    if (!fontFamilyMenu)
        return;
    if (m_strStyleFontFamily.isEmpty())
        fontFamilyMenu->setTitle(tr("Font..."));
    else
        fontFamilyMenu->setTitle(tr("Font...") + QStringLiteral(" (") + m_strStyleFontFamily + QLatin1Char(')'));
}

void HDRMainWindow::styleSheetActClicked()
{
    const QObject *entry = sender();
    const SStyleState stored = StyleStateFromFolderSettings();
    // Size and family entries hand on the stored corner flag.
    SStyleState chosen = stored;

    QAction *const presets[kPresetStyleCount] = {styleSheet1Act, styleSheet2Act, styleSheet3Act, styleSheet4Act,
                                                 styleSheet5Act, styleSheet6Act, styleSheet7Act};
    QAction *const sizes[kFontSizeCount] = {fontSize1Act, fontSize2Act, fontSize3Act, fontSize4Act, fontSize5Act};
    for (int i = 0; i < kPresetStyleCount; ++i)
    {
        if (entry && entry == presets[i])
        {
            chosen.code = i;
            chosen.color = kPresetStyleColors[i];
            chosen.roundCorners = false;
        }
    }
    if (entry && entry == styleSheetFreeAct)
    {
        HDRStyleSelectWindow window(this);
        window.setCurrentStyle(stored.color, stored.roundCorners);
        RunDialog(window);
        chosen.color = window.m_iResultColor;
        chosen.roundCorners = window.m_bResultRound;
        if (chosen.color != stored.color || chosen.roundCorners != stored.roundCorners)
            chosen.code = kFreeStyleCode;
    }
    for (int i = 0; i < kFontSizeCount; ++i)
        if (entry && entry == sizes[i])
            chosen.fontSizeIndex = i;
    for (int i = 0; i < kFontFamilySlots; ++i)
        if (entry && entry == fontFamilyActs[i])
            chosen.fontFamily = fontFamilyNames[i];

    StoreStyleCode(chosen.code, chosen.color, chosen.roundCorners, chosen.fontSizeIndex, chosen.fontFamily);
    // Triggering a checkable entry toggled its mark; the marks follow the
    // stored values even when nothing changed.
    RefreshStyleMenu();
    RefreshFontSizeMenu();
    if (SameStyle(chosen, stored))
        return;
    RunSlotGuarded([this] { RestyleWindows(); });
}

void HDRMainWindow::RestyleWindows()
{
    ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);
    // 7.1. (The menus were refreshed by the caller.)
    LoadStyleSheet();
    view.RefreshFrameColor();
    RestyleSendToMenu();
    // 7.2. The HDR operator dock and the other windows with sheets of their
    // own listen to this.
    emit StyleChanged();
    // 7.3., 7.4. The tile pictures and the result carry the style's colours.
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isHidden())
        updateExposureDisplay(false, true, false);
    else if (m_pPresetsDockWidget && m_pCurrentPostProcessing)
        ILayoutDock::Of(m_pPresetsDockWidget).RefreshSelectedPresetTile();
    // 7.5.
    if (m_pPostProcessingDockWidget)
    {
        ILayoutDock::Of(m_pPostProcessingDockWidget).SetDynamicStyleSheets();
        if (!m_pPostProcessingDockWidget->isHidden())
            m_pPostProcessingDockWidget->repaint();
    }
    // 7.6.
    RefreshCompareDock();
    // 7.7. The start panel is an information dock too; it shows the page
    // while no image is open.
    BuildStartPageHtml();
    for (QDockWidget *dock : {m_pInfoDockWidget, m_pInfoDockWidgetStart})
        if (dock)
            ILayoutDock::Of(dock).SetInfoText(m_sStartPageHtml);
    // 7.8.
    if (m_pImagePreview && m_pExposureSeries)
        view.OnSwapImage(false);
}

void HDRMainWindow::resetInterfaceSettings()
{
    // Asks only while the user keeps the security queries switched on.
    if (!GUI::SecurityQuery(this, tr("Interface zurücksetzen"),
                            tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // A file that cannot be removed (or is gone) does not stop the reset.
    QFile::remove(StyleCodeFilePath());
    ReadStoredStyle();
    LoadStyleSheet();
    // The size entry stores the defaults anew and refreshes the menus; the
    // layout entry returns the windows to their defaults.
    if (fontSize3Act)
        fontSize3Act->trigger();
    if (restoreDefaultWindowStateAct)
        restoreDefaultWindowStateAct->trigger();
}
