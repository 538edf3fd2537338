// The mask panel's choice of family and mask when it is shown, its refresh
// from the selected mask (enabled states, the page, the marks of active
// masks, the panel disabled while the window is busy) and the mask list's
// context menu.
#include "selectivepainter/SePa_MaskControls.h"

#include "selectivepainter/SePa_MaskMenu.h"
#include "selectivepainter/SePa_TypeControlStack.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "tests/selectivepainter/SePaFakeWindow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedMenuRunner.h"

#include <QApplication>
#include <QGroupBox>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalSpy>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace SePa_MaskSelection_test
{
namespace
{
using D = CSePa_MaskDescription;

// Fixture that plays the window's part: it creates the masks, connects the panel's selection to
// the mask container and opens the panel with a chosen set of families. Selection then runs from
// the list through SigSelected to the container, and Update brings the container's state back into
// the controls.
class MaskSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        // The masks exist before the panel here. Their size of 8 x 6 is of no importance; the
        // tests look at flags, keys and list entries, not at samples.
        m_Window.MaskContainer().tCreateMasks({8, 6});
        m_Window.MaskContainer().PrepareDisplay();
        m_pPanel = std::make_unique<CSePa_MaskControls>(&m_Window);
        // As the window connects them: a chosen entry selects its mask.
        QObject::connect(m_pPanel.get(), &CSePa_MaskControls::SigSelected, &m_Window.MaskContainer(),
                         &CSePa_MaskContainer::OnSelectMask);
    }

    // The window's start for a set of families, then its showing.
    void Open(quint32 families, const D &request = D(-1, -1))
    {
        // The panel chooses family and mask when it is shown, so it has to be hidden first: show()
        // on a visible widget sends no show event, and a second Open in the same test would change
        // nothing.
        m_pPanel->hide();
        // Count and first family are put back to their starting values before UpdateTypeButtons
        // runs, so that a repeated Open does not build on the previous one.
        m_pPanel->m_iNumEnabledTypes = 0;
        m_pPanel->m_iFirstEnabledTypeIdx = -1;
        // One bit per family: 0x01 offers Standard alone, 31 (binary 11111) offers five and leaves
        // out 3D.
        m_pPanel->UpdateTypeButtons(families);
        // Must be set before show(), which uses the request once and puts it back to (-1, -1).
        m_pPanel->m_OpenTypeId = request;
        m_pPanel->show();
    }
    // Returns the container's own parameters by reference, so tests can switch a mask on or mark
    // it as occupied without going through the panel. The controls learn of it at the next Update.
    SSePa_MaskBufferParam &Param(int family, int slot)
    {
        return m_Window.MaskContainer().GetMaskParam(D(family, D::sKeyOfSlot(family, slot)));
    }
    GUI::CComboBox *List() const { return m_pPanel->SubTypeSelector(); }
    // The entry's data is the slot, which differs from the position in the list: in Standard the
    // second entry is slot 12.
    unsigned CurrentSlot() const { return List()->currentData().toUInt(); }
    QStringList Entries() const
    {
        QStringList texts;
        for (int i = 0; i < List()->count(); ++i)
            texts << List()->itemText(i);
        return texts;
    }
    // The mask operation buttons of the group box (not the family buttons,
    // not the family page's) that take input.
    std::set<QWidget *> EnabledMaskButtons() const
    {
        // findChildren searches the whole tree below the group box, so the family buttons and
        // those on the family pages turn up as well and have to be filtered out.
        std::set<QWidget *> enabled;
        for (GUI::CPushButton *button : m_pPanel->GroupBox()->findChildren<GUI::CPushButton *>())
        {
            bool family = false;
            for (int f = 0; f < CSePa_MaskControls::kNumFamilies; ++f)
                family = family || button == m_pPanel->TypeButton(f);
            // isAncestorOf drops whatever lies on a page of the type stack, at any depth. What
            // remains are the mask operations, compared as a set because their order does not
            // matter.
            if (!family && !m_pPanel->TypeControlStack()->isAncestorOf(button) && button->isEnabled())
                enabled.insert(button);
        }
        return enabled;
    }
    // Draws the icon at 5 x 5 and reads its middle pixel. An unmarked entry gives alpha 0, so
    // clear marks are tested by alpha and not by colour.
    QColor Mark(int entry) const { return List()->itemIcon(entry).pixmap(5, 5).toImage().pixelColor(2, 2); }

    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::CRecordingDockHost m_Host;
    CSePaFakeWindow m_Window;
    std::unique_ptr<CSePa_MaskControls> m_pPanel;
};

int VisibleTypeButtons(const CSePa_MaskControls &panel)
{
    int visible = 0;
    // isHidden tells whether the button itself was hidden; isVisible would also be false when a
    // parent is not shown.
    for (int family = 0; family < CSePa_MaskControls::kNumFamilies; ++family)
        visible += panel.TypeButton(family)->isHidden() ? 0 : 1;
    return visible;
}
} // namespace

TEST_F(MaskSelection, ASingleFamilyShowsNoButtonsAndListsItsMasksInOrder)
{
    // With one family there is nothing to choose between, so even that family's own button stays
    // away.
    Open(0x01);
    EXPECT_EQ(VisibleTypeButtons(*m_pPanel), 0);
    EXPECT_EQ(m_pPanel->TypeControlStack()->CurrentFamily(), D::eSTANDARD);
    // Hueshift, blur and effectblend have no mask and never appear; slot 1
    // darkens and slot 2 brightens, and each is named so.
    const QStringList expected = {"originalblend", "redeyes",       "beauty",      "expose_neg",
                                  "expose_pos",    "colorize_pos",  "colorize_neg", "details_pos",
                                  "details_neg",   "contrast_pos",  "contrast_neg", "sharpen"};
    QStringList names;
    for (const QString &name : expected)
        names << QStringLiteral("mask_standard_") + name;
    EXPECT_EQ(Entries(), names);
    // Entry 1 is redeyes with slot 12: the list follows its own order and carries the slot as
    // data.
    EXPECT_EQ(List()->itemData(1).toUInt(), 12u);
    EXPECT_EQ(List()->currentIndex(), 0);
    EXPECT_EQ(m_Window.MaskContainer().GetSelectedId(), D(D::eSTANDARD, 0));
}

TEST_F(MaskSelection, OffersFiveFamiliesAndIgnoresThePressOfTheShownOne)
{
    Open(31);
    EXPECT_EQ(VisibleTypeButtons(*m_pPanel), 5);
    EXPECT_TRUE(m_pPanel->TypeButton(D::e3D)->isHidden());
    EXPECT_TRUE(m_pPanel->TypeButton(D::eSTANDARD)->isChecked());

    QSignalSpy updates(m_pPanel.get(), &CSePa_MaskControls::SigUpdate);
    // The selection writes a line to the standard output, so an empty capture proves that pressing
    // the shown family did not select it again. Each capture has to be fetched before the next one
    // starts.
    testing::internal::CaptureStdout();
    m_pPanel->TypeButton(D::eSTANDARD)->click();
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log, "");
    EXPECT_EQ(updates.count(), 0);

    // Starting from slot 3 rather than the first one shows that the new family opens at its own
    // first entry and does not carry the position over.
    m_Window.MaskContainer().OnSelectMask(D(D::eSTANDARD, 3));
    testing::internal::CaptureStdout();
    m_pPanel->TypeButton(D::eCOMPOSITE)->click();
    log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CSePa_MaskControls::OnTypeSelected() -> 1 - Forced: No"), std::string::npos) << log;
    ASSERT_EQ(updates.count(), 1);
    // 16 without the recompute bit 1: another page is shown, but no setting has changed.
    EXPECT_EQ(updates[0][0].toUInt(), 16u);
    EXPECT_EQ(List()->count(), 8);
    EXPECT_EQ(List()->currentIndex(), 0);
    // Composite keys start at 100, so slot 0 of the family is mask 100.
    EXPECT_EQ(m_Window.MaskContainer().GetSelectedId(), D(D::eCOMPOSITE, 100));
}

TEST_F(MaskSelection, ARequestOpensTheEntryShowingItsMask)
{
    struct SCase
    {
        const char *why;
        D request;
        int entry;
        unsigned slot;
    };
    // The Composite list is ordered 3, 0, 1, 2, 4, 5, 6, 7 as the user left it.
    m_pPanel->SetSubTypeItemPos(D::eCOMPOSITE, 3, 0);
    // The first three requests name masks that exist and must open at their entry. The next two
    // name none, so the family is kept and its first entry opens. Without a request the panel
    // falls back to Standard.
    const SCase cases[] = {
        {"redeyes is the second entry, not position 12", D(D::eSTANDARD, 12), 1, 12},
        {"slot 3 leads the Composite list", D(D::eCOMPOSITE, 103), 0, 3},
        {"the last Texture mask", D(D::eTEXTURE, 215), 15, 15},
        {"a Standard slot without a mask", D(D::eSTANDARD, 5), 0, 0},
        {"a key of no family", D(D::eCOLORIZE, 999), 0, 0},
        {"no request", D(-1, -1), 0, 0},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        // Each case reopens the panel, so a request left over from the case before would show up
        // here.
        Open(31, c.request);
        EXPECT_EQ(List()->currentIndex(), c.entry);
        EXPECT_EQ(CurrentSlot(), c.slot);
        // A negative family means that nothing was requested; the panel then shows the first
        // offered family, Standard.
        const int family = c.request.eType < 0 ? int(D::eSTANDARD) : c.request.eType;
        EXPECT_EQ(m_pPanel->TypeControlStack()->CurrentFamily(), family);
        EXPECT_TRUE(m_pPanel->TypeButton(family)->isChecked());
        // The container has to agree with the list, which also proves that the choice reached it
        // through SigSelected.
        EXPECT_EQ(m_Window.MaskContainer().GetSelectedId(), D(family, D::sKeyOfSlot(family, int(c.slot))));
        EXPECT_EQ(m_pPanel->m_OpenTypeId, D(-1, -1)) << "used once";
    }

    // A later family change starts at the family's first entry.
    Open(31, D(D::eSTANDARD, 12));
    // Leaving Standard and coming back must not bring slot 12 up again, as the request was spent
    // on opening.
    m_pPanel->TypeButton(D::eCOMPOSITE)->click();
    m_pPanel->TypeButton(D::eSTANDARD)->click();
    EXPECT_EQ(List()->currentIndex(), 0);
    EXPECT_EQ(m_Window.MaskContainer().GetSelectedId(), D(D::eSTANDARD, 0));
}

TEST_F(MaskSelection, RestoringTheMinimisedWindowKeepsTheChosenMask)
{
    Open(31);
    m_pPanel->TypeButton(D::eTEXTURE)->click();
    List()->setCurrentIndex(4);
    ASSERT_EQ(m_Window.MaskContainer().GetSelectedId(), D(D::eTEXTURE, 204));
    // The window system's show event after a restore.
    QShowEvent restored;
    // A spontaneous event comes from the window system, not from show(). Qt keeps that flag away
    // from ordinary code, and the QtTest helper is there to set it.
    QSpontaneKeyEvent::setSpontaneous(&restored);
    // QWidget declares event() protected while QObject has it public, so the cast is what lets the
    // test deliver the event directly. The virtual call still reaches the panel.
    static_cast<QObject *>(m_pPanel.get())->event(&restored);
    EXPECT_EQ(m_pPanel->TypeControlStack()->CurrentFamily(), D::eTEXTURE);
    EXPECT_EQ(List()->currentIndex(), 4);
    EXPECT_EQ(m_Window.MaskContainer().GetSelectedId(), D(D::eTEXTURE, 204));
}

TEST_F(MaskSelection, AnInactiveMaskLeavesOnlyActivationLoadingGradientAndPaste)
{
    // No masks at all: the container's fallback reads as an inactive mask.
    m_Window.MaskContainer().DestroyMasks();
    Open(31);
    m_pPanel->Update(16);
    const std::set<QWidget *> always = {m_pPanel->ActivateButton(), m_pPanel->LoadButton(),
                                        m_pPanel->AddGradientButton()};
    EXPECT_EQ(EnabledMaskButtons(), always);
    EXPECT_FALSE(m_pPanel->ActivateButton()->isChecked());

    // A copy from slot 1, then the empty slot 2 selected.
    m_Window.MaskContainer().tCreateMasks({8, 6});
    m_Window.MaskContainer().PrepareDisplay();
    Param(D::eSTANDARD, 1).bActive = true;
    Param(D::eSTANDARD, 1).bOccupied = true;
    m_Window.MaskContainer().OnSelectMask(D(D::eSTANDARD, 1));
    ASSERT_TRUE(m_Window.MaskContainer().CopySelectedMask());
    m_Window.MaskContainer().OnSelectMask(D(D::eSTANDARD, 2));
    m_pPanel->Update(16);
    std::set<QWidget *> expected = always;
    // A copy adds the plain paste, button 0, and nothing else: the combining pastes need data in
    // the target, and slot 2 is still empty.
    expected.insert(m_pPanel->PasteButton(0));
    EXPECT_EQ(EnabledMaskButtons(), expected);
    // Page 0 is the blank one and family f sits on page f + 1, which is why the active Standard
    // mask further down is expected at eSTANDARD + 1.
    EXPECT_EQ(m_pPanel->TypeControlStack()->currentIndex(), 0) << "no page for an inactive mask";
    EXPECT_FALSE(m_pPanel->IntensitySlider()->isEnabled());
    EXPECT_FALSE(m_pPanel->LayerFXSelector()->isEnabled());

    // Switched on and painted: everything but undo and redo, and the
    // combining pastes only away from the copied mask.
    Param(D::eSTANDARD, 2).bActive = true;
    Param(D::eSTANDARD, 2).bOccupied = true;
    Param(D::eSTANDARD, 2).fIntensityRel = 0.25f;
    // No thumbnail bit is passed, yet buttons, page and intensity must follow the record.
    m_pPanel->Update(0);
    EXPECT_TRUE(m_pPanel->ActivateButton()->isChecked());
    EXPECT_TRUE(m_pPanel->RemoveButton()->isEnabled());
    EXPECT_TRUE(m_pPanel->PasteButton(3)->isEnabled());
    EXPECT_FALSE(m_pPanel->UndoButton()->isEnabled());
    EXPECT_EQ(EnabledMaskButtons().size(), 21u); // all 23 but undo and redo
    EXPECT_EQ(m_pPanel->TypeControlStack()->currentIndex(), D::eSTANDARD + 1);
    EXPECT_NEAR(m_pPanel->IntensitySlider()->GetNormalizedValue(), 0.25f, 0.01f);
    m_Window.MaskContainer().OnSelectMask(D(D::eSTANDARD, 1));
    m_pPanel->Update(16);
    // Combining a mask with its own copy is not offered, while replacing it by the copy stays
    // possible.
    EXPECT_FALSE(m_pPanel->PasteButton(1)->isEnabled()) << "the copy is the selected mask";
    EXPECT_TRUE(m_pPanel->PasteButton(0)->isEnabled());

    // The marks of the list: green for the two active masks, clear otherwise.
    EXPECT_EQ(Mark(3), QColor(Qt::green)) << "expose_neg, slot 1";
    EXPECT_EQ(Mark(4), QColor(Qt::green)) << "expose_pos, slot 2";
    EXPECT_EQ(Mark(0).alpha(), 0);
}

TEST_F(MaskSelection, TheFamilyDecidesWhetherIntensityAndBlendModeAreShown)
{
    struct SCase
    {
        int family;
        bool intensity;
        bool blendMode;
    };
    // Standard and Colorfilter have an intensity but no blend mode, Composite, Texture and
    // Colorize have both, and 3D has neither.
    const SCase cases[] = {{D::eSTANDARD, true, false},  {D::eCOLORFILTER, true, false}, {D::eCOMPOSITE, true, true},
                           {D::eTEXTURE, true, true},    {D::eCOLORIZE, true, true},     {D::e3D, false, false}};
    Open(31);
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.family);
        // Called directly, because 3D has no visible button that could be clicked.
        m_pPanel->OnTypeSelected(c.family, false);
        m_pPanel->Update(16);
        // isHidden again, so the answer concerns the control itself and not whether its parents
        // are on screen.
        EXPECT_EQ(!m_pPanel->IntensitySlider()->isHidden(), c.intensity);
        EXPECT_EQ(!m_pPanel->LayerFXSelector()->isHidden(), c.blendMode);
    }
    // 3D is the last row of the table, so the list still belongs to it here.
    EXPECT_EQ(List()->count(), 0) << "3D has no mask";
}

TEST_F(MaskSelection, TheBusyWindowDisablesThePanelWhichComesBackAtItsScrollPosition)
{
    Open(31);
    // The first refresh hides the blend modes of the Standard family.
    m_pPanel->Update(0);
    QScrollBar *bar = m_pPanel->verticalScrollBar();
    // The panel's height set so that the scroll range ends at `maximum`.
    const auto rangeTo = [this, bar](int maximum) {
        // The scroll range is the content height less the visible height, so making the panel
        // taller by the excess lowers the maximum by the same amount. With a maximum of 350 at
        // height 300 and a target of 200, the new height is 450. The layout may shift with the
        // resize, hence several attempts, at most eight.
        for (int attempt = 0; attempt < 8 && bar->maximum() != maximum; ++attempt)
        {
            m_pPanel->resize(m_pPanel->width(), m_pPanel->height() + bar->maximum() - maximum);
            // The new range is known after the layout has run, which needs the pending events
            // processed.
            QApplication::processEvents();
        }
        return bar->maximum();
    };
    m_pPanel->resize(m_pPanel->width(), 300);
    QApplication::processEvents();
    // Returning the maximum actually reached lets the test stop here if the height could not be
    // matched; the positions below make sense just for this range.
    ASSERT_EQ(rangeTo(200), 200);

    struct SCase
    {
        const char *why;
        bool toolsUsable;
        int painterMode;
    };
    const SCase cases[] = {{"selector, colour wheel or perspective pick in the centre", false, 0},
                           {"the painter picks a mask", true, eMODE_PICK_MASK}};
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        // 120 lies inside the range of 200 and differs from 0, so a lost position is noticed.
        bar->setValue(120);
        m_Window.m_bToolsUsable = c.toolsUsable;
        m_Window.m_Painter.SetActive(c.painterMode, 0);
        m_pPanel->Update(0);
        EXPECT_FALSE(m_pPanel->isEnabled());
        // Moves the bar while the panel is disabled. The 120 expected afterwards can then come
        // only from the position remembered when the panel was switched off.
        bar->setValue(0);
        m_Window.m_bToolsUsable = true;
        // Both reasons are cleared for both cases, since either of them alone keeps the panel
        // disabled.
        m_Window.m_Painter.SetActive(eMODE_NONE, 0);
        m_pPanel->Update(0);
        EXPECT_TRUE(m_pPanel->isEnabled());
        EXPECT_EQ(bar->value(), 120);
    }

    // The content grew meanwhile: the old position shows other rows.
    bar->setValue(120);
    m_Window.m_bToolsUsable = false;
    m_pPanel->Update(0);
    bar->setValue(0);
    // The range goes from 200 to 230 while the panel is disabled, so the remembered 120 no longer
    // fits and the bar stays where it is, at 0.
    ASSERT_EQ(rangeTo(230), 230);
    m_Window.m_bToolsUsable = true;
    m_pPanel->Update(0);
    EXPECT_EQ(bar->value(), 0);
}

TEST(MaskMenuModel, OffersEachEntryWhereItCanAct)
{
    struct SCase
    {
        const char *why;
        int family;
        int position;
        int count;
        bool canThisOnly;
        bool canAll;
        // Per entry in menu order (only this, all occupied, first, up, down,
        // last, rename): '-' hidden, 'o' shown but disabled, 'x' enabled.
        const char *expected;
    };
    // Positions count from 0, so the last of 8 entries is 7, and 8 is already outside, which hides
    // everything. At the top, first and up are disabled; at the bottom, down and last; a single
    // entry has all four disabled and can still be renamed.
    const SCase cases[] = {
        {"Standard: switching only", D::eSTANDARD, 3, 12, true, true, "xx-----"},
        {"Colorfilter: switching only", D::eCOLORFILTER, 0, 8, true, false, "xo-----"},
        {"3D: nothing", D::e3D, 0, 1, true, true, "-------"},
        {"first Composite entry", D::eCOMPOSITE, 0, 8, true, true, "xxooxxx"},
        {"last Composite entry", D::eCOMPOSITE, 7, 8, true, true, "xxxxoox"},
        {"an empty mask, all in order", D::eTEXTURE, 5, 16, false, false, "ooxxxxx"},
        {"the only Colorize entry", D::eCOLORIZE, 0, 1, true, true, "xxoooox"},
        {"a position past the list", D::eCOMPOSITE, 8, 8, true, true, "-------"},
    };
    // Fixed menu order; position i of the expected text belongs to action i of this array.
    const ESePa_MaskMenuAction order[] = {eSEPA_MENU_ACTIVATE_THIS_ONLY, eSEPA_MENU_ACTIVATE_OCCUPIED,
                                          eSEPA_MENU_FIRST,              eSEPA_MENU_UP,
                                          eSEPA_MENU_DOWN,               eSEPA_MENU_LAST,
                                          eSEPA_MENU_RENAME};
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        const auto entries = MaskMenuModel(c.family, c.position, c.count, c.canThisOnly, c.canAll);
        std::string got;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            EXPECT_EQ(entries[i].eAction, order[i]);
            // Visibility is checked first, so a hidden entry counts as '-' whatever its enabled
            // flag says.
            got += !entries[i].bVisible ? '-' : entries[i].bEnabled ? 'x' : 'o';
        }
        EXPECT_EQ(got, c.expected);
    }
    EXPECT_FALSE(SePa_MaskMenuOffered(D::e3D));
    EXPECT_FALSE(SePa_MaskMenuOffered(6));
    EXPECT_TRUE(SePa_MaskMenuOffered(D::eCOLORFILTER));
}

TEST_F(MaskSelection, TheContextMenuOpensUpwardsWithTheFamilysEntries)
{
    Open(31);
    testsupport::CScriptedMenuRunner menus;
    // The list's signal is sent directly with a row and a position, which spares the test a real
    // right click.
    emit List()->SigContextMenu(1, QPoint(100, 400));
    ASSERT_EQ(menus.m_Runs.size(), 1);
    const QStringList switching = {QStringLiteral("Nur diese Maske aktivieren"),
                                   QStringLiteral("Alle belegte Maske aktivieren")};
    EXPECT_EQ(menus.m_Runs[0].actions, switching);
    EXPECT_EQ(menus.m_Runs[0].position.x(), 100);
    // The menu's top edge has to lie above the click at 400, since it opens upwards.
    EXPECT_LT(menus.m_Runs[0].position.y(), 400) << "its bottom edge at the click";

    m_pPanel->OnTypeSelected(D::eTEXTURE, false);
    emit List()->SigContextMenu(2, QPoint(100, 400));
    ASSERT_EQ(menus.m_Runs.size(), 2);
    // The two switching entries plus five for order and name: first, up, down, last and rename.
    EXPECT_EQ(menus.m_Runs[1].actions.size(), 7);

    // No menu for 3D, none for a row outside the list.
    emit List()->SigContextMenu(16, QPoint(100, 400));
    m_pPanel->OnTypeSelected(D::e3D, false);
    emit List()->SigContextMenu(0, QPoint(100, 400));
    EXPECT_EQ(menus.m_Runs.size(), 2);
}

TEST_F(MaskSelection, MovingAnEntryRebuildsTheListAtItsFirstEntry)
{
    Open(31);
    m_pPanel->OnTypeSelected(D::eCOMPOSITE, false);
    QSignalSpy updates(m_pPanel.get(), &CSePa_MaskControls::SigUpdate);
    testsupport::CScriptedMenuRunner menus;

    // "Position Runter" cannot be chosen on the last entry.
    menus.Choose(QStringLiteral("Position Runter"));
    emit List()->SigContextMenu(7, QPoint(10, 300));
    EXPECT_EQ(m_pPanel->SubTypeOrder(D::eCOMPOSITE), (QVector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(updates.count(), 0);

    // Row 4 is current before the move, so the jump to entry 0 after the rebuild can be told from
    // a list that was left alone.
    List()->setCurrentIndex(4);
    menus.Choose(QStringLiteral("Position Ende"));
    emit List()->SigContextMenu(0, QPoint(10, 300));
    // Slot 0 goes from the front to the end and the others move up by one. Entry 0 is now slot 1,
    // and the selected mask becomes 101.
    EXPECT_EQ(m_pPanel->SubTypeOrder(D::eCOMPOSITE), (QVector<unsigned>{1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(List()->itemData(7).toUInt(), 0u);
    EXPECT_EQ(List()->currentIndex(), 0);
    EXPECT_EQ(CurrentSlot(), 1u);
    EXPECT_EQ(m_Window.MaskContainer().GetSelectedId(), D(D::eCOMPOSITE, 101));
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 16u);
}

TEST_F(MaskSelection, TheActivationEntriesSwitchTheFamilysMasks)
{
    Open(0x01);
    testsupport::CScriptedMenuRunner menus;
    // Redeyes (slot 12, entry 1) holds data but is off; beauty (slot 13) is on
    // without data; expose_neg (slot 1) is on with data.
    Param(D::eSTANDARD, 12).bOccupied = true;
    Param(D::eSTANDARD, 13).bActive = true;
    Param(D::eSTANDARD, 1).bOccupied = true;
    Param(D::eSTANDARD, 1).bActive = true;

    // Originalblend is empty: it cannot be the only active mask.
    menus.Choose(QStringLiteral("Nur diese Maske aktivieren"));
    // The menu is opened on row 0, the empty slot 0. Its entry is disabled, so beauty stays on
    // although another mask was to be the only one.
    emit List()->SigContextMenu(0, QPoint(10, 300));
    EXPECT_FALSE(Param(D::eSTANDARD, 0).bActive);
    EXPECT_TRUE(Param(D::eSTANDARD, 13).bActive);

    menus.Choose(QStringLiteral("Alle belegte Maske aktivieren"));
    // Active becomes equal to occupied across the family: slot 12 goes on, slot 13 goes off and
    // slot 1 stays on. The row of the click does not matter for this entry.
    emit List()->SigContextMenu(1, QPoint(10, 300));
    EXPECT_TRUE(Param(D::eSTANDARD, 12).bActive);
    EXPECT_FALSE(Param(D::eSTANDARD, 13).bActive) << "active without data";
    EXPECT_TRUE(Param(D::eSTANDARD, 1).bActive);
    EXPECT_EQ(List()->currentIndex(), 0);

    // Every mask's state equals its data now.
    menus.Choose(QStringLiteral("Alle belegte Maske aktivieren"));
    emit List()->SigContextMenu(1, QPoint(10, 300));
    // With nothing left to change the entry is disabled, so the runner finds nothing to choose and
    // records an empty text.
    EXPECT_EQ(menus.m_Runs.back().chosen, QString());

    menus.Choose(QStringLiteral("Nur diese Maske aktivieren"));
    emit List()->SigContextMenu(1, QPoint(10, 300));
    // Runs over slots, not list entries, and skips those without a mask. Slot 12, clicked as row
    // 1, must be the single active one.
    for (int slot = 0; slot < D::sNumSlots(D::eSTANDARD); ++slot)
    {
        if (D::sIsSlotEnabled(D::eSTANDARD, slot))
        {
            EXPECT_EQ(Param(D::eSTANDARD, slot).bActive, slot == 12) << slot;
        }
    }
    // The flags have changed, but the marks in the list are read after a refresh. Entry 3 is slot
    // 1, which was on before and has lost its green.
    m_pPanel->Update(0);
    EXPECT_EQ(Mark(1), QColor(Qt::green));
    EXPECT_EQ(Mark(3).alpha(), 0);
}

} // namespace SePa_MaskSelection_test
