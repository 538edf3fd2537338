// The main window's menus: their order, separators and sub-menus, the menu
// bar, and the font-family entries with the family filter.
#include "mainwindow/FontFamilyFilter.h"
#include "mainwindow/HDRMainWindow.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <string>

namespace MainWindowMenus_test
{
namespace
{
// These tests take a freshly built main window and compare its menus, entry by entry, with the
// window's own action members. Separators and sub-menus are part of the comparison, so a moved,
// missing or additional entry fails. The font-family menu is filled again from made-up family
// lists, which shows the filter, the slot limit and the empty case without depending on the fonts
// installed. The filter function is also tested directly with single names.
class MainWindowMenus : public ::testing::Test
{
protected:
    // The comma expression exists for its side effect. Members are initialised in the order they
    // are declared, so the application is there before m_Window; with m_Window further up, a
    // widget would be built without an application, which Qt aborts on.
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    // Declared between the application and the window, so the width is already in force when the
    // window's constructor runs, and stays so until the window is destroyed.
    testsupport::CScreenWidthScope m_Screen{1920};
    HDRMainWindow m_Window{0, QString(), QString()};
};

// A menu's entries with nullptr for each separator.
QList<const QAction *> Entries(const QMenu *menu)
{
    // Separators are created inside the menus and have no member to compare with, so nullptr holds
    // their place. Their position and number still count: two in a row give two nullptr.
    QList<const QAction *> entries;
    for (const QAction *action : menu->actions())
        entries.append(action->isSeparator() ? nullptr : action);
    return entries;
}

TEST_F(MainWindowMenus, MenusHoldTheirActionsSeparatorsAndSubMenusInOrder)
{
    const HDRMainWindow &w = m_Window;
    // Pointers are compared, not texts, so the expected list holds in any language. A sub-menu
    // appears in its parent through its menuAction(), as projectMenu does near the end.
    const QList<const QAction *> file{w.newProjectAct,
                                      nullptr,
                                      w.loadImageAct,
                                      w.exposureSeriesBrowseAct,
                                      w.loadVideoAct,
                                      w.historyShowAct,
                                      nullptr,
                                      w.saveResultImageAct,
                                      w.sendResultImageToAct,
                                      w.createExposureSeriesAct,
                                      nullptr,
                                      w.printResultImageAct,
                                      nullptr,
                                      w.clipboardResultImageAct,
                                      nullptr,
                                      w.projectMenu->menuAction(),
                                      nullptr,
                                      w.exitAct};
    EXPECT_EQ(Entries(w.fileMenu), file);
    EXPECT_EQ(Entries(w.projectMenu), (QList<const QAction *>{w.openProjectAct, w.saveProjectAct, w.saveProjectAsAct}));
    EXPECT_EQ(w.projectMenu->title(), QStringLiteral("Projekte..."));
    EXPECT_EQ(w.projectMenu->icon().name(), QStringLiteral("menuProject"));

    EXPECT_EQ(Entries(w.editMenu), (QList<const QAction *>{w.rawModuleAct, w.postProcessingAct}));

    // Two separators in a row after the interface action.
    const QList<const QAction *> view{w.showExifAct,
                                      w.showHistogramMenuAct,
                                      w.showFullscreenAct,
                                      nullptr,
                                      nullptr,
                                      w.styleMenu->menuAction(),
                                      w.fontFamilyMenu->menuAction(),
                                      w.fontSizeMenu->menuAction(),
                                      nullptr,
                                      w.frameColorAct,
                                      nullptr,
                                      w.restoreDefaultWindowStateAct};
    EXPECT_EQ(Entries(w.viewMenu), view);
    // The free style comes first.
    EXPECT_EQ(Entries(w.styleMenu),
              (QList<const QAction *>{w.styleSheetFreeAct, w.styleSheet1Act, w.styleSheet2Act, w.styleSheet3Act,
                                      w.styleSheet4Act, w.styleSheet5Act, w.styleSheet6Act, w.styleSheet7Act}));
    EXPECT_EQ(Entries(w.fontSizeMenu), (QList<const QAction *>{w.fontSize1Act, w.fontSize2Act, w.fontSize3Act,
                                                               w.fontSize4Act, w.fontSize5Act}));
    EXPECT_EQ(w.styleMenu->title(), QStringLiteral("Styles... (StyleSheet 3)"));
    EXPECT_EQ(w.fontSizeMenu->title(), QStringLiteral("Fontsize..."));
    EXPECT_EQ(w.fontFamilyMenu->icon().name(), QStringLiteral("FontFamilyMenu"));

    // The reset sub-menu stands in the same group as the properties action, and the two undo
    // entries follow the last separator.
    const QList<const QAction *> extras{w.batchProcessingAct, w.stackImagesAct, w.rawDevelopmentAct,
                                        nullptr,              w.benchmarkAct,   nullptr,
                                        w.propertiesAct,      w.resetMenu->menuAction(), nullptr,
                                        w.setUndoAct,         w.timelineWindowAct};
    EXPECT_EQ(Entries(w.extrasMenu), extras);
    EXPECT_EQ(Entries(w.resetMenu),
              (QList<const QAction *>{w.resetInterfaceSettingsAct, w.resetGfxCalcSettingsAct}));
    EXPECT_EQ(Entries(w.infoMenu), (QList<const QAction *>{w.homepageAct, w.shortcutAct, w.rawformatAct, nullptr,
                                                           w.updateCheckAct, w.aboutAct}));
    EXPECT_EQ(Entries(w.addonMenu),
              (QList<const QAction *>{w.importAddonAct, w.removeAddonAct, w.infoAddonAct}));
}

TEST_F(MainWindowMenus, MenuBarPutsAddonsBeforeInformation)
{
    QStringList titles;
    for (const QAction *action : m_Window.menuBar()->actions())
        titles.append(action->text());
    // Texts are compared here, so this list depends on the German source texts being in use, that
    // is, on no translator being installed.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Datei"), QStringLiteral("Bearbeiten"), QStringLiteral("Ansicht"),
                                   QStringLiteral("Extras"), QStringLiteral("Addons"), QStringLiteral("Information")}));
}

// A plain test without the fixture, since the filter works on a name alone and needs no window.
TEST(FontFamilyFilter, OffersTextFamiliesAndDropsVariants)
{
    const struct
    {
        const char *family;
        // The rows mark the limits of the rule. Case doesn't matter, as "ARIAL" passes like
        // "Arial". A variant is dropped even when its base family is offered, as with "Arial
        // Black". "Sans" in a name doesn't decide by itself: "DejaVu Sans" passes, "Sans Serif"
        // and "X Sans MONO" don't.
        bool offered;
    } cases[] = {
        {"Arial", true},         {"Times New Roman", true}, {"Courier New", true},   {"Tahoma", true},
        {"Verdana", true},       {"Trebuchet MS", true},    {"ARIAL", true},         {"Arial Black", false},
        {"Calibri Light", false}, {"Sans Serif", false},    {"X Sans MONO", false},  {"Segoe UI", false},
        {"DejaVu Sans", true},   {"Wingdings", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsOfferedFontFamily(QString::fromLatin1(c.family)), c.offered) << c.family;
}

TEST_F(MainWindowMenus, FontEntriesStartWithTheDefaultFontAndStopAt99Families)
{
    // Stands first and is not offered, so the checks below also show that a dropped family uses up
    // no slot: slot 1 holds "Arial 0".
    QStringList families{QStringLiteral("Segoe UI")};
    // 150 offered families are more than the 99 that fit, so the last 51, "Arial 99" to "Arial
    // 149", have to be left out.
    for (int i = 0; i < 150; ++i)
        families.append(QStringLiteral("Arial %1").arg(i));
    m_Window.CreateFontFamilyEntries(families);

    EXPECT_EQ(m_Window.fontFamilyActs[0]->text(), QStringLiteral("Defaultfont"));
    EXPECT_EQ(m_Window.fontFamilyActs[0]->icon().name(), QStringLiteral("FontFamilyMenu_Reset"));
    EXPECT_TRUE(m_Window.fontFamilyNames[0].isEmpty());
    EXPECT_EQ(m_Window.fontFamilyActs[1]->text(), QStringLiteral("Arial 0"));
    // Slot 0 belongs to the default font, which shifts the families by one: slot n holds "Arial
    // n-1", so the last one used, 99, holds "Arial 98".
    EXPECT_EQ(m_Window.fontFamilyNames[99], QStringLiteral("Arial 98"));
    EXPECT_EQ(m_Window.fontFamilyActs[99]->icon().name(), QStringLiteral("FontFamilyMenu_Entry"));
    EXPECT_FALSE(m_Window.fontFamilyActs[99]->isCheckable());
    // Default font, separator and 99 families.
    EXPECT_EQ(m_Window.fontFamilyMenu->actions().size(), 101);
    EXPECT_TRUE(m_Window.fontFamilyMenu->actions()[1]->isSeparator());

    // disconnect() returns true only if there was such a connection, which makes it a way to check
    // the wiring without emitting the signal. It also removes the connection, so nothing after it
    // may rely on the entry.
    EXPECT_TRUE(QObject::disconnect(m_Window.fontFamilyActs[0], &QAction::triggered, &m_Window,
                                    &HDRMainWindow::styleSheetActClicked));
}

TEST_F(MainWindowMenus, WithoutOfferedFamiliesOnlyTheDefaultFontRemains)
{
    // The filter drops both names, so the family list is not empty but nothing in it can be used.
    m_Window.CreateFontFamilyEntries({QStringLiteral("Segoe UI"), QStringLiteral("Noto Serif")});
    const QList<QAction *> entries = m_Window.fontFamilyMenu->actions();
    // Ends the test on a wrong size before entries[0] and entries[1] are read.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0], m_Window.fontFamilyActs[0]);
    EXPECT_TRUE(entries[1]->isSeparator());
    // Unused slots stay null. Code that walks the whole array has to check each pointer before
    // using it.
    for (int i = 1; i < HDRMainWindow::kFontFamilySlots; ++i)
        EXPECT_EQ(m_Window.fontFamilyActs[i], nullptr);
}
} // namespace

} // namespace MainWindowMenus_test
