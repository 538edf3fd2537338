// The geometry buttons of an operator page (copy, paste, gradient preset,
// delete, edit) and the layer-mode browser: what ends in the stack
// operator's parameters, what the clipboard holds, when the user is asked.
#include "app/browser/HDRAlgorithmBrowser.h"
#include "app/options/RuntimeOptions.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "postprocessing/dock/GeometrySets.h"
#include "postprocessing/dock/StackListWidget.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tools/picker/HDRPositionPicker.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

#include <vector>

namespace GeometrySets_test
{
namespace
{
// Two operators with a layer mode and a geometry, one with two layer rows.
const char *const kDefinitions =
    "<operators>"
    "<operator visible=\"1\" version=\"0\" kernel=\"GeoA\" name=\"GeoA\" type=\"enhance\">"
    "<combo visible=\"1\" version=\"0\"/><geometry visible=\"1\" version=\"0\"/></operator>"
    "<operator visible=\"1\" version=\"0\" kernel=\"GeoB\" name=\"GeoB\" type=\"enhance\">"
    "<combo visible=\"1\" version=\"0\"/><geometry visible=\"1\" version=\"0\"/></operator>"
    "<operator visible=\"1\" version=\"0\" kernel=\"TwoLayers\" name=\"TwoLayers\" type=\"enhance\">"
    "<combo visible=\"1\" version=\"0\"/><combo visible=\"1\" version=\"0\"/></operator>"
    "</operators>";

// Positions in an operator's vecParameters. They follow the order in the definitions above, where
// the combo stands before the geometry.
constexpr int kCombo = 0;
constexpr int kGeometry = 1;
// Each geometry set takes 8 floats, so set n starts at index n * 8.
constexpr int kValues = MP_MAX_GEOMETRYSETS * 8;

// Puts three operators on the stack, GeoA in row 0, GeoB in row 1 and TwoLayers in row 2, and
// offers helpers to press a page's buttons and to read the stored sets.
class GeometrySets : public DockArea
{
protected:
    void SetUp() override
    {
        // Installed before the dock and its definitions are set up, so that it is there for the
        // pickers of the geometry pages, and removed after the base TearDown().
        SetPositionPickerMaker(&MakeHDRPositionPicker);
        DockArea::SetUp();
        LoadDefinitions(kDefinitions);
        // A fatal failure inside a helper only leaves the helper. Without this check the setup
        // would go on with definitions that were not loaded.
        if (HasFatalFailure())
            return;
        for (const char *kernel : {"GeoA", "GeoB", "TwoLayers"})
        {
            // Stack rows and definition indices are different numbers. m_Definitions keeps the
            // definition index for each row, and Widgets() uses it to find the page.
            const int index = m_pDock->FindOperatorIndexById(PP_OperatorId(QString::fromLatin1(kernel)));
            m_Definitions.push_back(index);
            m_pDock->addNewOperator(m_pDock->m_vecOperatorItems[index]);
        }
        // Turns the safety questions off, so paste and delete run without a dialog unless a test
        // switches them on.
        m_Options.m_Values["automatics/m_pAutoSafeBoxCheckBox"] = false;
        // Flips the option and nothing more, so a preview switch adds no recomputation to the
        // recorded calls.
        m_Host.m_OnTogglePreview = [] {
            RuntimeOptions::Instance().m_bPreviewMode = !RuntimeOptions::Instance().m_bPreviewMode;
        };
        Select(0);
    }
    void TearDown() override
    {
        RuntimeOptions::Instance().m_bPreviewMode = true;
        m_pDock->currentPostProcessing = nullptr;
        DockArea::TearDown();
        SetPositionPickerMaker(nullptr);
    }

    void Select(int row)
    {
        m_pDock->m_pChoosenFilterList->setCurrentRow(row);
        // Selecting a row may call the host, so the record is emptied and starts with the test's
        // next action.
        m_Host.Clear();
    }
    void SetChecked(int row, bool on)
    {
        m_pDock->m_pChoosenFilterList->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        m_Host.Clear();
    }
    const SPPOperatorWidgets &Widgets(int row) const { return m_pDock->m_vecOperatorWidgets[m_Definitions[row]]; }
    // The pointer to member chooses the kind of button, and the first entry of that list is used.
    // The page must have at least one.
    QAbstractButton *Button(int row, const CPPWidgetList SPPOperatorWidgets::*list) const
    {
        return qobject_cast<QAbstractButton *>((Widgets(row).*list)[0]);
    }
    // Clicks a geometry button of the row's page with the row selected.
    void Press(int row, const CPPWidgetList SPPOperatorWidgets::*list)
    {
        // The buttons act on the current row of the stack list, so the row is selected before its
        // page's button is clicked.
        Select(row);
        ::testing::internal::CaptureStdout();
        Button(row, list)->click();
        ::testing::internal::GetCapturedStdout();
    }
    // Points into the operator's live parameters. SetsOf() copies them, which a test needs in
    // order to compare values from before and after a click.
    float *Sets(int row) { return m_Stack.m_vecOperators[size_t(row)].vecParameters[kGeometry].pfValues; }
    std::vector<float> SetsOf(int row) { return std::vector<float>(Sets(row), Sets(row) + kValues); }
    // Stores sets in a row's operator and shows them in its picker.
    void Give(int row, const std::vector<float> &values)
    {
        std::copy(values.begin(), values.end(), Sets(row));
        // The values were written past the dock. Selecting another row and coming back forces a
        // real row change, since choosing the current row again would emit no signal and the
        // picker would keep the old sets.
        Select(row == 0 ? 1 : 0);
        Select(row);
    }
    static std::vector<float> WithSets(std::initializer_list<std::pair<int, std::vector<float>>> sets)
    {
        std::vector<float> values(kValues, 0.0f);
        // Sets that are not named stay zero. The set with number 4, for example, fills the indices
        // 32 to 39.
        for (const auto &[set, set8] : sets)
            std::copy(set8.begin(), set8.end(), values.begin() + set * 8);
        return values;
    }
    // Not the opposite of AllPastesEnabled(): with some buttons enabled this is true and the other
    // false. Null entries are skipped in both.
    bool AnyPasteEnabled() const
    {
        for (const SPPOperatorWidgets &page : m_pDock->m_vecOperatorWidgets)
            for (QWidget *paste : page.vecGeometryPasteButtons)
                if (paste && paste->isEnabled())
                    return true;
        return false;
    }
    bool AllPastesEnabled() const
    {
        for (const SPPOperatorWidgets &page : m_pDock->m_vecOperatorWidgets)
            for (QWidget *paste : page.vecGeometryPasteButtons)
                if (paste && !paste->isEnabled())
                    return false;
        return true;
    }

    testsupport::COptionValues m_Options;
    testsupport::CScriptedDialogRunner m_Runner;
    std::vector<int> m_Definitions;
};

const std::vector<float> kSetA0 = {1, 0.3f, 0.2f, 0.5f, 0.5f, 0.9f, 0.4f, 0.6f};
// The first value, the mode, is 0 here, yet the other seven are not. Copy and paste have to carry
// them over as well.
const std::vector<float> kSetA4 = {0, 0.1f, 0.7f, 0.2f, 0.8f, 0.3f, 0.2f, 0.1f};
} // namespace

TEST_F(GeometrySets, CopyOnOneOperatorAndPasteOnAnotherReplacesAllSets)
{
    const std::vector<float> source = WithSets({{0, kSetA0}, {4, kSetA4}});
    Give(0, source);
    // The target gets a set at position 2 that the source lacks, so a paste that merged the sets
    // instead of replacing them would leave it behind.
    Give(1, WithSets({{2, {2, 1, 1, 1, 1, 1, 1, 1}}}));
    EXPECT_FALSE(AnyPasteEnabled());

    Press(0, &SPPOperatorWidgets::vecGeometryCopyButtons);
    // One copy enables the paste buttons on all pages, not just on the page it came from.
    EXPECT_TRUE(AllPastesEnabled());
    EXPECT_TRUE(m_Host.Names().isEmpty()); // copying recomputes nothing

    Press(1, &SPPOperatorWidgets::vecGeometryPasteButtons);
    EXPECT_EQ(SetsOf(1), source);
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());

    // A copy without active sets clears the target on paste.
    Give(0, std::vector<float>(kValues, 0.0f));
    Press(0, &SPPOperatorWidgets::vecGeometryCopyButtons);
    Press(1, &SPPOperatorWidgets::vecGeometryPasteButtons);
    EXPECT_EQ(SetsOf(1), std::vector<float>(kValues, 0.0f));
}

TEST_F(GeometrySets, GradientPresetReplacesTheSetsAndSavesActiveOnesForPaste)
{
    // The host answers the chooser with this preset index in place of a user.
    m_Host.m_iGradientAnswer = 36;
    Press(0, &SPPOperatorWidgets::vecGeometryPresetButtons);
    EXPECT_EQ(SetsOf(0), WithSets({{0, {2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f}}}));
    EXPECT_EQ(m_Stack.GetOperatorLayerState(0), 0x80); // "Layer_00_normal+selective"
    EXPECT_FALSE(AnyPasteEnabled()); // nothing active was saved

    const std::vector<float> three = WithSets({{0, kSetA0}, {3, {2, 1, 1, 1, 1, 1, 1, 1}}, {31, kSetA0}});
    // The sets 0, 3 and 31 are spread out, the last one starting at index 248, so saving only the
    // first few would be noticed.
    Give(0, three);
    m_Host.m_iGradientAnswer = 48;
    Press(0, &SPPOperatorWidgets::vecGeometryPresetButtons);
    EXPECT_EQ(SetsOf(0), WithSets({{0, {1, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}}}));
    // The sets replaced by the preset were active and went to the clipboard. The paste that
    // follows brings all three back, which gives the user a way to undo the preset.
    EXPECT_TRUE(AllPastesEnabled());
    Press(0, &SPPOperatorWidgets::vecGeometryPasteButtons);
    EXPECT_EQ(SetsOf(0), three);

    // Closing the chooser without a choice keeps the sets.
    m_Host.m_iGradientAnswer = -1;
    Press(0, &SPPOperatorWidgets::vecGeometryPresetButtons);
    EXPECT_EQ(SetsOf(0), three);
}

TEST_F(GeometrySets, PresetTableMatchesItsCornersAndBands)
{
    const struct
    {
        int index;
        std::vector<float> values;
    } kCases[] = {
        {0, {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0}},
        {23, {1, 1, 1, 0.3f, 0.5f, 1, 1, 0}},
        {44, {2, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f}},
        {55, {2, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(std::vector<float>(GradientPreset(c.index), GradientPreset(c.index) + 8), c.values) << c.index;
    // Indices just outside both ends give null, so a caller has to check the pointer before
    // reading 8 values from it.
    EXPECT_EQ(GradientPreset(-1), nullptr);
    EXPECT_EQ(GradientPreset(kGradientPresetCount), nullptr);
}

TEST_F(GeometrySets, PasteAndDeleteAskWhileSafetyIsOn)
{
    const std::vector<float> kept = WithSets({{1, kSetA0}});
    Give(1, kept);
    // Copied while the safety questions are still off. Row 0 holds no sets, so a paste that
    // ignored the answer "Nein" would empty row 1 and be noticed.
    Press(0, &SPPOperatorWidgets::vecGeometryCopyButtons);
    m_Options.m_Values["automatics/m_pAutoSafeBoxCheckBox"] = true;

    // Each question uses up one queued answer, so one is added right before each press.
    m_Runner.Then(testsupport::CScriptedDialogRunner::PressButton("Nein"));
    Press(1, &SPPOperatorWidgets::vecGeometryPasteButtons);
    m_Runner.Then(testsupport::CScriptedDialogRunner::PressButton("Nein"));
    Press(1, &SPPOperatorWidgets::vecGeometryDeleteButtons);
    EXPECT_EQ(SetsOf(1), kept);
    ASSERT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_EQ(m_Runner.m_Runs[0].title, QStringLiteral("Geometrien einfügen"));
    EXPECT_EQ(m_Runner.m_Runs[1].title, QStringLiteral("Alle Geometrien löschen"));

    m_Runner.Then(testsupport::CScriptedDialogRunner::PressButton("Ja"));
    Press(1, &SPPOperatorWidgets::vecGeometryDeleteButtons);
    EXPECT_EQ(SetsOf(1), std::vector<float>(kValues, 0.0f));
}

TEST_F(GeometrySets, DeleteOnASwitchedOffRowStoresWithoutRecomputing)
{
    Give(1, WithSets({{0, kSetA0}}));
    // The row is switched off after its sets were given. Deleting must still change the stored
    // values, but the picture doesn't depend on them, so no recomputation may be requested.
    SetChecked(1, false);
    Press(1, &SPPOperatorWidgets::vecGeometryDeleteButtons);
    EXPECT_EQ(SetsOf(1), std::vector<float>(kValues, 0.0f));
    EXPECT_FALSE(m_Host.Names().contains("updateCurrentPostProcessing"));
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());
}

TEST_F(GeometrySets, EditSwitchesPreviewOnForThePainterAndBackWhenItCloses)
{
    RuntimeOptions::Instance().m_bPreviewMode = false;
    bool previewWhilePainting = false;
    std::vector<float> seenByStack;
    // Takes the place of the painter window: it edits the picker, reads the stack while the window
    // would still be open, and returns whether the window was closed by the user.
    m_Host.m_OnGeometryPainter = [&](IPositionPicker &picker, const QString &) {
        previewWhilePainting = RuntimeOptions::Instance().m_bPreviewMode;
        picker.SetPoint(1, 0.25f, 8); // set 2: mode 1, half width 0.25
        // The signal is invoked by name because the picker is known only through its interface
        // here. The direct connection runs the slots at once, so the next line already sees the
        // stored values.
        QMetaObject::invokeMethod(picker.widget(), "valueUpdated", Qt::DirectConnection);
        seenByStack = SetsOf(0);
        return true;
    };
    Press(0, &SPPOperatorWidgets::vecGeometryEditButtons);
    EXPECT_TRUE(previewWhilePainting);
    EXPECT_FALSE(RuntimeOptions::Instance().m_bPreviewMode);
    ASSERT_EQ(seenByStack.size(), size_t(kValues));
    // Set 2 starts at index 2 * 8 = 16, with the mode first and the half width next to it.
    EXPECT_EQ(seenByStack[16], 1.0f);
    EXPECT_EQ(seenByStack[17], 0.25f);

    // Closed by the program: the preview mode is left as it is.
    RuntimeOptions::Instance().m_bPreviewMode = false;
    m_Host.m_OnGeometryPainter = [](IPositionPicker &, const QString &) { return false; };
    Press(0, &SPPOperatorWidgets::vecGeometryEditButtons);
    // After the program closed the painter, the preview mode that was switched on for it stays on,
    // unlike in the first half.
    EXPECT_TRUE(RuntimeOptions::Instance().m_bPreviewMode);
}

TEST_F(GeometrySets, WithoutACurrentRowTheButtonsDoNothing)
{
    Give(0, WithSets({{0, kSetA0}}));
    // Fetched and clicked directly, because Press() would select a row again and defeat the test.
    QAbstractButton *remove = Button(0, &SPPOperatorWidgets::vecGeometryDeleteButtons);
    m_pDock->m_pChoosenFilterList->setCurrentRow(-1);
    remove->click();
    EXPECT_EQ(SetsOf(0), WithSets({{0, kSetA0}}));
}

namespace
{
// The layer browser's run: a result that shows the stored layer mode of
// row 0 whenever the stack is recomputed.
class LayerModeBrowser : public GeometrySets
{
protected:
    void SetUp() override
    {
        GeometrySets::SetUp();
        // The base setup can stop early, and returning from it does not end this function.
        if (HasFatalFailure())
            return;
        m_pBrowser = std::make_unique<HDRAlgorithmBrowser>();
        m_Host.m_pVariantBrowser = m_pBrowser.get();
        // Two pixels with three channels each need the 6 values that the image is given.
        m_Host.m_iResultWidth = 2;
        m_Host.m_iResultHeight = 1;
        m_Host.m_ResultImage.assign(6, 0);
        m_Host.m_OnUpdate = [this] {
            // The stored mode goes into the upper byte of each 16-bit value, so mode 5 gives 1280.
            // Pictures computed with different modes can thus be told apart.
            const float mode = m_Stack.m_vecOperators[0].vecParameters[kCombo].pfValues[0];
            m_Host.m_ResultImage.assign(6, static_cast<uint16_t>(int(mode) << 8));
        };
        RuntimeOptions::Instance().m_bPreviewMode = true;
    }
    void TearDown() override
    {
        // The base class destroys the dock first; the browser, which the host only points to, must
        // outlive it.
        GeometrySets::TearDown();
        m_pBrowser.reset();
    }
    QComboBox *Combo(int row, int k = 0) const
    {
        return qobject_cast<QComboBox *>(Widgets(row).vecLayerModeComboBoxes[k]);
    }
    // Runs the browser from the row's first layer button; it answers
    // `result` after noting what it showed.
    void Browse(int row, int result)
    {
        m_Runner.Then([this, result](QDialog &dialog) {
            // The cast relies on the dialog being the browser handed to the host in SetUp().
            auto &browser = static_cast<HDRAlgorithmBrowser &>(dialog);
            m_iCount = browser.model().Count();
            m_iReference = browser.selectedIndex();
            m_Firsts.clear();
            for (int slot = 0; slot < m_iCount; ++slot)
                m_Firsts.push_back(browser.model().Slot(slot).data[0]);
            // The choice is written to the model before the dialog ends. Closing with reject() is
            // therefore fine, since the result comes from the model and not from the dialog code.
            browser.model().m_iResult = result;
            browser.reject();
        });
        m_pDock->m_pChoosenFilterList->setCurrentRow(row);
        ::testing::internal::CaptureStdout();
        // The slot is called directly and works on the current row, which was set just before.
        m_pDock->layermodeTypBrowserButtonClicked();
        ::testing::internal::GetCapturedStdout();
    }
    float StoredMode(int row) { return m_Stack.m_vecOperators[size_t(row)].vecParameters[kCombo].pfValues[0]; }

    std::unique_ptr<HDRAlgorithmBrowser> m_pBrowser;
    int m_iCount = 0;
    int m_iReference = -1;
    std::vector<uint8_t> m_Firsts;
};
} // namespace

TEST_F(LayerModeBrowser, OffersEveryBlendModeWithTheCurrentOneAsReference)
{
    QComboBox *combo = Combo(0);
    // The combo box has 99 entries, but the browser shows 81 variants: 18 entries have no text and
    // are skipped. An entry index and a variant number are therefore different things.
    ASSERT_EQ(combo->count(), 99);
    const int mode5 = combo->findData(5, Qt::UserRole);
    ASSERT_GE(mode5, 0);
    combo->setCurrentIndex(mode5);
    m_Host.Clear();

    // Variant 3 is the fourth entry with a text.
    int chosenEntry = -1;
    for (int entry = 0, variant = 0; entry < combo->count(); ++entry)
    {
        if (combo->itemText(entry).isEmpty())
            continue;
        // Only entries with a text raise the counter, so this finds the entry that belongs to
        // variant 3.
        if (variant++ == 3)
            chosenEntry = entry;
    }
    Browse(0, 3);
    EXPECT_EQ(m_iCount, 81);
    int referenceEntry = -1;
    for (int entry = 0, variant = 0; entry < combo->count(); ++entry)
    {
        if (combo->itemText(entry).isEmpty())
            continue;
        // The same count turns the browser's reference number back into an entry, which must be
        // the mode chosen before it opened.
        if (variant++ == m_iReference)
            referenceEntry = entry;
    }
    EXPECT_EQ(referenceEntry, mode5);
    EXPECT_EQ(combo->currentIndex(), chosenEntry);
    // The combo box and the operator's parameter have to show the same mode after the choice.
    EXPECT_EQ(StoredMode(0), combo->itemData(chosenEntry).toFloat());
    EXPECT_FALSE(m_Host.Names().contains("ResetPresetPreviewStates(true)"));
    // Each checked variant was computed with its own mode.
    EXPECT_NE(m_Firsts.front(), m_Firsts.back());
}

TEST_F(LayerModeBrowser, SwitchedOffOperatorShowsOnePictureButStoresTheChoice)
{
    SetChecked(0, false);
    Browse(0, 10);
    ASSERT_EQ(m_iCount, 81);
    // The operator is off, so no mode changes the picture, and the 81 slots all show the same one.
    for (uint8_t first : m_Firsts)
        EXPECT_EQ(first, m_Firsts.front());
    EXPECT_EQ(StoredMode(0), Combo(0)->currentData().toFloat());
    EXPECT_EQ(m_Host.Names().count("updateCurrentPostProcessing"), 1); // the final recomputation
}

TEST_F(LayerModeBrowser, ClosedWithoutChoiceStoresTheModeFromBefore)
{
    const int before = Combo(0)->currentIndex();
    const float mode = StoredMode(0);
    // The browser reports no choice, so both the combo box and the stored parameter must be back
    // at their earlier values, although modes were tried out in between.
    Browse(0, CVariantBrowserModel::kResultNone);
    EXPECT_EQ(Combo(0)->currentIndex(), before);
    EXPECT_EQ(StoredMode(0), mode);
}

TEST_F(LayerModeBrowser, SeveralLayerRowsAlwaysBrowseTheFirst)
{
    // Row 2 has two layer boxes. The second one's entry is noted to show that the browser leaves
    // it alone.
    const int second = Combo(2, 1)->currentIndex();
    Browse(2, 7);
    EXPECT_EQ(m_iCount, 81);
    EXPECT_EQ(Combo(2, 1)->currentIndex(), second);
    EXPECT_NE(Combo(2, 0)->currentIndex(), 0);
}

} // namespace GeometrySets_test
