// The variant run of the dock's browsers: which entries become variants, in
// what order, with which picture and reference, what the chosen entry (or
// none) leaves behind, and how the run switches preview mode around itself.
#include "app/browser/HDRAlgorithmBrowser.h"
#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"
#include "tests/support/BrowserRunHost.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QBuffer>
#include <QSignalBlocker>

#include <vector>

namespace VariantRun_test
{
namespace
{
// What the browser held when it ran.
struct SShown
{
    QStringList names;
    int count = 0;
    // Counts variants, not combo rows; -1 means that nothing was recorded.
    int reference = -1;
    // Copies of the bytes, because the slots' data pointers are null again once the run is over.
    std::vector<std::vector<uint8_t>> pictures;
    std::vector<QSize> sizes;
};

// The dock with a current stack, an 8 x 4 result, the scripted browser and
// a preview-mode switch that flips the run-time option.
class VariantRunArea : public DockArea
{
protected:
    void SetUp() override
    {
        DockArea::SetUp();
        m_pBrowser = std::make_unique<HDRAlgorithmBrowser>();
        testsupport::PrepareBrowserRun(m_Host, m_pBrowser.get());
        // The option sits in a shared instance and outlives the test, so it is set to true here
        // and again in TearDown, whatever a test or a run did to it.
        RuntimeOptions::Instance().m_bPreviewMode = true;
    }
    void TearDown() override
    {
        RuntimeOptions::Instance().m_bPreviewMode = true;
        DockArea::TearDown();
        // The host was prepared with a bare pointer to the browser, so the browser is released
        // only after the base class has torn down.
        m_pBrowser.reset();
    }

    // The browser answers `result` after recording what it was given.
    void Answer(int result)
    {
        // Only queues the answer: nothing is recorded until the run opens the dialog, so this has
        // to come before Browse(). The result is captured by value because the lambda outlives
        // this call. Sizes and pictures are appended, so their indices match the slots only for
        // the first recorded run of a test.
        m_Runner.Then([this, result](QDialog &dialog) {
            // The cast is unchecked and relies on this answer meeting the browser. If a question
            // comes first, its answer must be queued first.
            auto &browser = static_cast<HDRAlgorithmBrowser &>(dialog);
            m_Shown.names = browser.variantNames();
            m_Shown.count = browser.model().Count();
            m_Shown.reference = browser.selectedIndex();
            for (int slot = 0; slot < m_Shown.count; ++slot)
            {
                const SVariantSlot &variant = browser.model().Slot(slot);
                m_Shown.sizes.push_back(QSize(variant.width, variant.height));
                // Three bytes per pixel without row padding, so an 8 x 4 picture is 96 bytes.
                m_Shown.pictures.emplace_back(variant.data, variant.data + variant.width * variant.height * 3);
            }
            // The choice travels in the model's m_iResult, and reject() merely closes the dialog.
            // That is why even a picked variant such as 1 ends in a reject here.
            browser.model().m_iResult = result;
            browser.reject();
        });
    }

    // Calls from the run's end on: after the browser's second wait.
    QStringList EndCalls() const
    {
        const QStringList names = m_Host.Names();
        // Without a wait in the log lastIndexOf() gives -1, and the whole log is returned.
        return names.mid(names.lastIndexOf("WaitForPresetPreviews") + 1);
    }

    std::unique_ptr<HDRAlgorithmBrowser> m_pBrowser;
    testsupport::CScriptedDialogRunner m_Runner;
    SShown m_Shown;
};

// Grain is written as a fraction and shows up on the slider in percent: "0.3" becomes 30.
QString Entry(const QString &name, const char *grain)
{
    return QStringLiteral("<operator visible=\"1\" version=\"100\" name=\"%1\" grainstrength=\"%2\"/>")
        .arg(name, QLatin1String(grain));
}

// Film file: neutral, A, separator, B, a nameless type, C; B is current.
class FilmTypeBrowser : public VariantRunArea
{
protected:
    void SetUp() override
    {
        VariantRunArea::SetUp();
        // Combo rows and film types count differently, since the separator takes a row but no
        // type. The rows are neutral 0, A 1, separator 2, B 3, nameless 4 and C 5; the types are
        // neutral 0, A 1, B 2, nameless 3 and C 4. Row 3 is therefore type 2, and C is row 5 but
        // type 4.
        const QStringList entries = {Entry("neutral", "0.2"), Entry("A", "0.1"), Entry("--Separator--", "0"),
                                     Entry("B", "0.3"),       Entry("", "0.4"),  Entry("C", "0.5")};
        QBuffer file;
        file.setData(("<filmtypes>" + entries.join(QString()) + "</filmtypes>").toUtf8());
        ::testing::internal::CaptureStdout();
        m_pDock->ReadFilmTypes(file);
        ::testing::internal::GetCapturedStdout();
        {
            const QSignalBlocker blocker(m_pDock->m_pFilmTypComboBox);
            m_pDock->m_pFilmTypComboBox->setCurrentIndex(3);
        }
        // The blocked combo sent no signal, so its handler is called by hand. The update hook is
        // installed only afterwards and the log is cleared at the end, which leaves this
        // preparation out of what the tests compare.
        m_pDock->handleFilmTypIndexChanged();
        // Every recomputation: the film type with its intensity and grain,
        // and a result that tells the types apart.
        m_Host.m_OnUpdate = [this] {
            const int type = m_pDock->filmType();
            m_Updates.push_back({type, m_pDock->m_pFilmTypIntensitySlider->value(),
                                 m_pDock->m_pFilmTypGrainingSlider->value()});
            // Index 3 is the first channel of the second pixel. The shift puts the type into the
            // high byte, the one the variant picture keeps: type 4 is stored as 0x0400 and arrives
            // as 4.
            m_Host.m_ResultImage[3] = uint16_t(type << 8);
        };
        m_Host.Clear();
    }
    // Runs the whole round, from the click to the restored state, and returns what was printed.
    // The browser's answer must be queued beforehand.
    std::string Browse()
    {
        ::testing::internal::CaptureStdout();
        m_pDock->filmTypeTypBrowserButtonClicked();
        return ::testing::internal::GetCapturedStdout();
    }
    struct SUpdate
    {
        int type, intensity, grain;
        // Compares all three members, so a whole run can be checked against a list of expected
        // updates.
        bool operator==(const SUpdate &) const = default;
    };
    std::vector<SUpdate> m_Updates;
};

TEST_F(FilmTypeBrowser, NamedTypesBecomeVariantsAndClosingBringsBackTheTypeBefore)
{
    // The three values show that the low byte is dropped, not rounded: 65535 becomes 255, 256
    // becomes 1, and 255 becomes 0.
    m_Host.m_ResultImage[0] = 65535;
    m_Host.m_ResultImage[1] = 256;
    m_Host.m_ResultImage[2] = 255;
    Answer(-1);
    const std::string log = Browse();

    EXPECT_EQ(m_Shown.names, QStringList({"neutral", "A", "B", "C"}));
    EXPECT_EQ(m_Shown.count, 4);
    // B is the third variant, since the separator is left out, although it stands in combo row 3.
    EXPECT_EQ(m_Shown.reference, 2);
    ASSERT_EQ(m_Shown.pictures.size(), 4u);
    for (size_t variant = 0; variant < 4; ++variant)
    {
        EXPECT_EQ(m_Shown.sizes[variant], QSize(8, 4));
        // High bytes, rows packed; pixel 1 carries the variant's film type.
        const std::vector<uint8_t> &picture = m_Shown.pictures[variant];
        EXPECT_EQ(std::vector<uint8_t>(picture.begin(), picture.begin() + 4),
                  std::vector<uint8_t>({255, 1, 0, uint8_t(std::vector<int>{0, 1, 2, 4}[variant])}));
        // The last byte shows that the copy reaches the final pixel.
        EXPECT_EQ(picture.back(), 0x12);
    }
    // Each variant at full intensity with its own grain, the final one B's;
    // the combo's own slot never ran (it would wait and reset around it).
    EXPECT_EQ(m_Updates, std::vector<SUpdate>({{0, 100, 20}, {1, 100, 10}, {2, 100, 30}, {4, 100, 50}, {2, 100, 30}}));
    // Each variant is a push followed by a recomputation, and type 3, the nameless one, is
    // skipped. One wait comes before the variants and one after them; EndCalls() cuts at the
    // second. Preview mode was already on, so no toggle appears.
    EXPECT_EQ(m_Host.Names(),
              QStringList({"StoreViewState", "WaitForPresetPreviews", "setFilmTypeOnAllPresets(0)",
                           "updateCurrentPostProcessing", "setFilmTypeOnAllPresets(1)", "updateCurrentPostProcessing",
                           "setFilmTypeOnAllPresets(2)", "updateCurrentPostProcessing", "setFilmTypeOnAllPresets(4)",
                           "updateCurrentPostProcessing", "WaitForPresetPreviews", "setFilmTypeOnAllPresets(2)",
                           "updateCurrentPostProcessing", "RestoreViewState", "ResetPresetPreviewStates(true)"}));
    EXPECT_EQ(m_pDock->m_pFilmTypComboBox->currentIndex(), 3);
    EXPECT_NE(log.find("Create Images: "), std::string::npos);
    // The browser no longer points at the freed pictures.
    EXPECT_EQ(m_pBrowser->model().Slot(0).data, nullptr);
    // Gallery mode must be off again, or later recomputations would still run in it.
    EXPECT_EQ(MP_UI_GetGalleryMode(), 0);
}

TEST_F(FilmTypeBrowser, TheChoiceDecidesWhatIsRestored)
{
    // Preview mode off at the start, so the end's toggle shows too.
    struct SCase
    {
        int result;
        int comboIndex;
        bool previewAfter;
        QStringList end;
    };
    // Result 1 is a variant index and picks A. With -1 the browser closes without a choice, and B
    // returns as type 2 in row 3. With -2 the run stops after its second wait, so the combo stays
    // on C and preview mode stays on. Where the toggle back does happen, no separate recomputation
    // is logged, unlike in a run that began in preview mode.
    const SCase cases[] = {
        {1, 1, false, {"setFilmTypeOnAllPresets(1)", "togglePreviewModeButton", "RestoreViewState",
                       "ResetPresetPreviewStates(true)"}},
        {-1, 3, false, {"setFilmTypeOnAllPresets(2)", "togglePreviewModeButton", "RestoreViewState",
                        "ResetPresetPreviewStates(true)"}},
        // A project reset: nothing restored, the last rendered type stays.
        {-2, 5, true, {}},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.result);
        {
            // The case before may have left another row and preview mode on, so both are put back.
            // The blocker keeps this from running the combo's handler.
            const QSignalBlocker blocker(m_pDock->m_pFilmTypComboBox);
            m_pDock->m_pFilmTypComboBox->setCurrentIndex(3);
        }
        RuntimeOptions::Instance().m_bPreviewMode = false;
        m_Host.Clear();
        Answer(c.result);
        Browse();
        EXPECT_EQ(m_pDock->m_pFilmTypComboBox->currentIndex(), c.comboIndex);
        EXPECT_EQ(RuntimeOptions::Instance().m_bPreviewMode, c.previewAfter);
        EXPECT_EQ(EndCalls(), c.end);
        // Preview mode is switched on after the first wait and before the first variant.
        EXPECT_EQ(m_Host.Names().mid(0, 3),
                  QStringList({"StoreViewState", "WaitForPresetPreviews", "togglePreviewModeButton"}));
    }
    EXPECT_EQ(m_pDock->m_pFilmTypIntensitySlider->value(), 100);
}

TEST_F(FilmTypeBrowser, WithoutAResultNoBrowserIsShownAndTheTypeBeforeStays)
{
    m_Host.m_iResultWidth = 0;
    m_Host.m_iResultHeight = 0;
    RuntimeOptions::Instance().m_bPreviewMode = false;
    // This answer would pick neutral. It stays unused: no dialog runs, and the combo keeps B's
    // row.
    Answer(0);
    Browse();
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());
    EXPECT_EQ(m_pDock->m_pFilmTypComboBox->currentIndex(), 3);
    EXPECT_EQ(m_pDock->m_pFilmTypGrainingSlider->value(), 30);
    EXPECT_FALSE(RuntimeOptions::Instance().m_bPreviewMode);
    // One toggle switches preview mode on and one switches it back, even though there was nothing
    // to show.
    EXPECT_EQ(m_Host.Names().count("togglePreviewModeButton"), 2);
}

// The optimizer assistant with all five optimizers on and type 5 current.
class OptimizeTypeBrowser : public VariantRunArea
{
protected:
    void SetUp() override
    {
        VariantRunArea::SetUp();
        {
            const QSignalBlocker blocker(m_pDock->m_pOptimizeTypComboBox);
            m_pDock->m_pOptimizeTypComboBox->setCurrentIndex(5);
        }
        m_Host.m_OnUpdate = [this] {
            const int type = m_pDock->m_pOptimizeTypComboBox->currentIndex();
            // Gallery mode is read during the recomputation, because it is already off again when
            // the run returns.
            m_Updates.push_back({type, MP_UI_GetGalleryMode()});
            // Here a type is simply its combo row, and it goes into the high byte of the very
            // first channel, so the first byte of a picture names its type.
            m_Host.m_ResultImage[0] = uint16_t(type << 8);
        };
        m_Host.Clear();
    }
    SOptimizerControl &Control(int i) { return m_pDock->m_aOptimizer[i]; }
    std::string Browse()
    {
        ::testing::internal::CaptureStdout();
        m_pDock->optimizeTypBrowserButtonClicked();
        return ::testing::internal::GetCapturedStdout();
    }
    struct SUpdate
    {
        int type, galleryMode;
        bool operator==(const SUpdate &) const = default;
    };
    std::vector<SUpdate> m_Updates;
};

// Positions in m_aOptimizer, for use with Control().
constexpr int kGamma = 1;
constexpr int kContrast = 2;

TEST_F(OptimizeTypeBrowser, EveryTypeIsRenderedInGalleryModeWithoutTheComboSlot)
{
    Answer(-1);
    const std::string log = Browse();
    // Both optimizers on: no question, only the browser ran.
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    QStringList types;
    for (int entry = 0; entry < 12; ++entry)
        types << m_pDock->m_pOptimizeTypComboBox->itemText(entry);
    EXPECT_EQ(m_Shown.names, types);
    EXPECT_EQ(m_Shown.reference, 5);
    std::vector<SUpdate> expected;
    for (int type = 0; type < 12; ++type)
    {
        expected.push_back({type, 1});
        EXPECT_EQ(m_Shown.pictures[size_t(type)][0], type);
    }
    // The closing recomputation brings back type 5 and already runs with gallery mode off.
    expected.push_back({5, 0});
    EXPECT_EQ(m_Updates, expected);
    // The combo's slot prints its name, so its absence from the log shows that it did not run
    // while the types were stepped through.
    EXPECT_EQ(log.find("optimizeTypComboBoxChanged"), std::string::npos);
    EXPECT_EQ(EndCalls(), QStringList({"updateCurrentPostProcessing", "RestoreViewState",
                                       "ResetPresetPreviewStates(true)"}));

    ::testing::internal::CaptureStdout();
    // Going from 5 to 3 is a real change, so the slot must run exactly once. This shows that the
    // combo reports again after the run, and does not report twice.
    m_pDock->m_pOptimizeTypComboBox->setCurrentIndex(3);
    EXPECT_EQ(QString::fromStdString(::testing::internal::GetCapturedStdout()).count("optimizeTypComboBoxChanged"),
              1);
}

TEST_F(OptimizeTypeBrowser, DecliningTheQuestionChangesNothing)
{
    // Anything but "Ja" counts as no. Enter is among the declines, so the question must not have
    // "Ja" as its default button.
    const testsupport::CScriptedDialogRunner::Answer declines[] = {
        testsupport::CScriptedDialogRunner::PressButton("Nein"), testsupport::CScriptedDialogRunner::Escape(),
        testsupport::CScriptedDialogRunner::Close(), testsupport::CScriptedDialogRunner::Enter()};
    // One of the two optimizers being off is enough to bring up the question.
    Control(kContrast).m_pButton->setChecked(false);
    for (const auto &decline : declines)
    {
        m_Runner.Then(decline);
        Browse();
    }
    // One dialog per attempt means that the browser did not open after any of the declines.
    ASSERT_EQ(m_Runner.m_Runs.size(), 4);
    EXPECT_EQ(m_Runner.m_Runs[0].title, "Optimierungen einschalten?");
    EXPECT_EQ(m_Runner.m_Runs[0].buttons, QStringList({"Ja", "Nein"}));
    // The question comes before StoreViewState, so a decline has nothing to undo.
    EXPECT_TRUE(m_Host.Names().isEmpty());
    EXPECT_FALSE(Control(kContrast).m_pButton->isChecked());
    EXPECT_EQ(m_pDock->m_pOptimizeTypComboBox->currentIndex(), 5);
}

TEST_F(OptimizeTypeBrowser, YesSwitchesGammaAndContrastOnWithTheirLearnedTrends)
{
    for (int i : {kGamma, kContrast})
    {
        Control(i).m_pButton->setChecked(false);
        // The current and the learned trend differ on purpose: only a switch that takes over the
        // learned one ends at -0.1.
        Control(i).m_fTrend = 0.3f;
        Control(i).m_fLearnedTrend = -0.1f;
    }
    // Answers are used in the order they were queued, so the question's comes before the
    // browser's.
    m_Runner.Then(testsupport::CScriptedDialogRunner::PressButton("Ja"));
    Answer(-1);
    Browse();
    for (int i : {kGamma, kContrast})
    {
        EXPECT_TRUE(Control(i).m_pButton->isChecked());
        EXPECT_FLOAT_EQ(Control(i).m_fTrend, -0.1f);
    }
    // Switched on after the preview switch, each with its commit, then a
    // second wait before the variants.
    EXPECT_EQ(m_Host.Names().mid(0, 5), QStringList({"StoreViewState", "WaitForPresetPreviews",
                                                     "updateCurrentPostProcessing", "updateCurrentPostProcessing",
                                                     "WaitForPresetPreviews"}));
    EXPECT_EQ(m_pDock->m_pOptimizeTypComboBox->currentIndex(), 5);
    // The two commits from switching on lie before the last wait and are not counted here; what
    // remains is the closing recomputation.
    EXPECT_EQ(EndCalls().count("updateCurrentPostProcessing"), 1);
}

TEST_F(OptimizeTypeBrowser, AProjectResetLeavesTheLastRenderedType)
{
    RuntimeOptions::Instance().m_bPreviewMode = false;
    Answer(-2);
    Browse();
    EXPECT_EQ(m_pDock->m_pOptimizeTypComboBox->currentText(), "Optimierungstyp: Low Key Farbenfroh");
    // With -2 the toggle back is skipped, so the preview mode that the run switched on stays on.
    EXPECT_TRUE(RuntimeOptions::Instance().m_bPreviewMode);
    EXPECT_TRUE(EndCalls().isEmpty());
    // Gallery mode ends even so, which means that leaving it must not depend on the result.
    EXPECT_EQ(MP_UI_GetGalleryMode(), 0);
}

TEST_F(OptimizeTypeBrowser, WithoutAStackTheChoiceOnlySetsTheCombo)
{
    m_pDock->currentPostProcessing = nullptr;
    Answer(3);
    Browse();
    EXPECT_EQ(m_Shown.count, 12);
    // Without a stack nothing is recomputed and the hook writes no type into the result, so the
    // variants are copies of the same picture.
    EXPECT_EQ(m_Shown.pictures[11], m_Shown.pictures[0]);
    // The choice still reaches the combo, with no recomputation behind it.
    EXPECT_EQ(m_pDock->m_pOptimizeTypComboBox->currentIndex(), 3);
    EXPECT_FALSE(m_Host.Names().contains("updateCurrentPostProcessing"));
}
} // namespace

} // namespace VariantRun_test
