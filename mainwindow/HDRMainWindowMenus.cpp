// The main window's menu bar: six menus in a fixed order, with their
// sub-menus, separators and the font-family entries of the system's fonts.
#include "mainwindow/FontFamilyFilter.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ThemeIcon.h"

#include <QAction>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>

namespace
{
// The new menu belongs to its parent menu, so the caller keeps the returned pointer only for later
// access and must not delete it. The icon name is read as Latin-1.
QMenu *SubMenu(QMenu *parent, const char *icon, const QString &title)
{
    return parent->addMenu(ThemeIcon(QString::fromLatin1(icon)), title);
}
} // namespace

// Puts existing actions into new menus, so the action members must be set before this runs. Adding
// an action to a menu does not hand over its ownership. A second call would append another six
// menus to the bar.
void HDRMainWindow::CreateMenus()
{
    fileMenu = new QMenu(tr("Datei"), this);
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addActions({loadImageAct, exposureSeriesBrowseAct, loadVideoAct, historyShowAct});
    fileMenu->addSeparator();
    fileMenu->addActions({saveResultImageAct, sendResultImageToAct, createExposureSeriesAct});
    fileMenu->addSeparator();
    fileMenu->addAction(printResultImageAct);
    fileMenu->addSeparator();
    fileMenu->addAction(clipboardResultImageAct);
    fileMenu->addSeparator();
    projectMenu = SubMenu(fileMenu, "menuProject", tr("Projekte..."));
    projectMenu->addActions({openProjectAct, saveProjectAct, saveProjectAsAct});
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addActions({rawModuleAct, postProcessingAct});

    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addActions({showExifAct, showHistogramMenuAct, showFullscreenAct});
    viewMenu->addSeparator();
    viewMenu->addSeparator();
    styleMenu = SubMenu(viewMenu, "StyleMenu", tr("Styles..."));
    styleMenu->addActions({styleSheetFreeAct, styleSheet1Act, styleSheet2Act, styleSheet3Act, styleSheet4Act,
                           styleSheet5Act, styleSheet6Act, styleSheet7Act});
    RefreshStyleMenu();
    fontFamilyMenu = SubMenu(viewMenu, "FontFamilyMenu", tr("Font..."));
    // The font menu must already exist here, because the call clears and fills it through the
    // member.
    CreateFontFamilyEntries(QFontDatabase::families());
    fontSizeMenu = SubMenu(viewMenu, "FontMenu", tr("Fontsize..."));
    fontSizeMenu->addActions({fontSize1Act, fontSize2Act, fontSize3Act, fontSize4Act, fontSize5Act});
    RefreshFontSizeMenu();
    viewMenu->addSeparator();
    viewMenu->addAction(frameColorAct);
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = new QMenu(tr("Extras"), this);
    extrasMenu->addActions({batchProcessingAct, stackImagesAct, rawDevelopmentAct});
    extrasMenu->addSeparator();
    extrasMenu->addAction(benchmarkAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);
    resetMenu = SubMenu(extrasMenu, "GlobalReset", tr("Zurücksetzen"));
    resetMenu->addActions({resetInterfaceSettingsAct, resetGfxCalcSettingsAct});
    extrasMenu->addSeparator();
    extrasMenu->addActions({setUndoAct, timelineWindowAct});

    infoMenu = new QMenu(tr("Information"), this);
    infoMenu->addActions({homepageAct, shortcutAct, rawformatAct});
    infoMenu->addSeparator();
    infoMenu->addActions({updateCheckAct, aboutAct});

    addonMenu = new QMenu(tr("Addons"), this);
    addonMenu->addActions({importAddonAct, removeAddonAct, infoAddonAct});

    // This list alone sets the order in the bar: the add-ons come before the information menu
    // although they are built after it. The bar takes no ownership of the menus, which is why each
    // was created with the window as parent.
    for (QMenu *menu : {fileMenu, editMenu, viewMenu, extrasMenu, addonMenu, infoMenu})
        menuBar()->addMenu(menu);
}

// Can be called again with another font list, since it first removes all it made before. An action
// and its family name share one index in the two arrays; slot 0 is the default font and the
// offered families follow from slot 1.
void HDRMainWindow::CreateFontFamilyEntries(const QStringList &families)
{
    // Clearing deletes the separator, which the menu owns, but only detaches the entries, whose
    // parent is the window. The loop below therefore deletes them itself.
    fontFamilyMenu->clear();
    for (int i = 0; i < kFontFamilySlots; ++i)
    {
        // Deleting an empty slot does nothing. Resetting every slot matters when the new list is
        // shorter: after ten families and then four, slots 5 to 10 stay null instead of pointing
        // to deleted actions.
        delete fontFamilyActs[i];
        fontFamilyActs[i] = nullptr;
        fontFamilyNames[i].clear();
    }

    auto addEntry = [this](int index, const char *icon, const QString &text, const QString &family) {
        // All entries trigger the same slot of the window, whichever family they stand for.
        auto *action = new QAction(ThemeIcon(QString::fromLatin1(icon)), text, this);
        connect(action, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
        fontFamilyActs[index] = action;
        fontFamilyNames[index] = family;
        fontFamilyMenu->addAction(action);
    };
    // The empty family name marks the default entry; its visible text is translated and is not a
    // font name.
    addEntry(0, "FontFamilyMenu_Reset", tr("Defaultfont"), QString());
    fontFamilyMenu->addSeparator();
    const QStringList offered = FontFamilyFilter(families);
    // The shift by one keeps slot 0 free for the default: offered[0] lands in slot 1. The filter
    // may thus return at most kFontFamilySlots - 1 names.
    for (int k = 0; k < offered.size(); ++k)
        addEntry(k + 1, "FontFamilyMenu_Entry", offered[k], offered[k]);
}
