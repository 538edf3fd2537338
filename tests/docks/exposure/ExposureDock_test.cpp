// The exposure dock against a recording parent in place of the main window:
// the picture labels' highlights, the weight preset in projects and in the
// merge's services, the analysis parameters, the refusals to deactivate or
// delete the only active image, and what the box shows for a master and
// for an inactive image.
#include "docks/exposure/HDRExposureDockWidget.h"
#include "docks/exposure/HDRExposureGroupBox.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace ExposureDock_test
{
// Stands in for the main window: the series-editing slots the box reaches.
class CSeriesSlots : public QWidget
{
    Q_OBJECT

public slots:
    // The slots log their calls in order, so a test can compare the whole history at once and
    // would notice an extra call. The flag is written as a number: false gives "activate 0".
    void activateExposure(CExposure *, bool active) { m_Calls << QStringLiteral("activate %1").arg(active); }
    void syntheticExposure(CExposure *) { m_Calls << QStringLiteral("synthetic"); }
    void deleteExposure(CExposure *) { m_Calls << QStringLiteral("delete"); }
    void displayExposureColour(CExposure *) { m_Calls << QStringLiteral("colour"); }
    void displayExposureWeightmap(CExposure *) { m_Calls << QStringLiteral("weightmap"); }
    void globalWeightChanged(CExposure *, float) { m_Calls << QStringLiteral("weight"); }
    void synExposureValueChanged(CExposure *, float) { m_Calls << QStringLiteral("value"); }

public:
    QStringList m_Calls;
};

namespace
{
using testsupport::CScriptedDialogRunner;

// Gives each test a dock under the recording parent and a series of two small pictures. The dock
// does not know the series until a test calls Show().
class ExposureDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        // The signal spies read the exposure arguments.
        qRegisterMetaType<CExposure *>();
        // The dock gets this widget as its parent, so the parent has to exist first.
        m_pParent = std::make_unique<CSeriesSlots>();
        m_pDock = std::make_unique<HDRExposureDockWidget>(QStringLiteral("Belichtungsreihe"), m_pParent.get());
        // Constructed on this thread: the GUI thread's current series.
        m_pSeries = std::make_unique<CExposureSeries>();
        for (int i = 0; i < 2; ++i)
        {
            auto *exposure = new CExposure;
            // The sizes have to be set before Allocate(), which takes no arguments and provides
            // the buffers filled below: 40 * 30 pixels with three values each.
            exposure->m_iWidth = 40;
            exposure->m_iHeight = 30;
            exposure->m_iPreviewWidth = 40;
            exposure->m_iPreviewHeight = 30;
            EXPECT_TRUE(exposure->Allocate());
            std::fill_n(exposure->m_pImage, 40 * 30 * 3, uint16_t(20000));
            std::fill_n(exposure->m_pPreviewImage, 40 * 30 * 3, uint16_t(20000));
            exposure->m_strFileName = QStringLiteral("image%1.jpg").arg(i);
            m_pSeries->m_vExposures.push_back(exposure);
        }
    }
    void TearDown() override
    {
        // The dock goes first because it may still point to the series. Left to the member order,
        // the series would be destroyed before the dock. The parent goes last, so it no longer
        // finds the dock among its children and cannot delete it a second time.
        m_pDock.reset();
        m_pSeries.reset();
    }

    HDRExposureGroupBox &Box() { return *m_pDock->groupBox(); }
    CExposure *First() { return m_pSeries->m_vExposures.front(); }
    // Hands over a plain pointer, so the series must outlive the dock's use of it. Tests call this
    // again after changing an exposure's flags, to bring the box up to date.
    void Show() { m_pDock->SetExposureSeries(m_pSeries.get(), false); }

    testsupport::CFakeMainWindowServices m_Services;
    std::unique_ptr<CSeriesSlots> m_pParent;
    std::unique_ptr<HDRExposureDockWidget> m_pDock;
    std::unique_ptr<CExposureSeries> m_pSeries;
};
} // namespace

TEST_F(ExposureDock, ClickOnAPictureMovesOrClearsTheHighlight)
{
    Show();
    m_pDock->show();
    HDRExposureLabel *colour = Box().m_pColourLabel;
    HDRExposureLabel *weights = Box().m_pWeightMapLabel;
    QTest::mouseClick(colour, Qt::LeftButton);
    EXPECT_TRUE(colour->IsHighlighted());
    EXPECT_FALSE(weights->IsHighlighted());
    QTest::mouseClick(weights, Qt::LeftButton);
    EXPECT_FALSE(colour->IsHighlighted()) << "the highlight moves to the other picture";
    EXPECT_TRUE(weights->IsHighlighted());
    QTest::mouseClick(weights, Qt::LeftButton);
    EXPECT_FALSE(weights->IsHighlighted()) << "a click on the highlighted picture clears it";
    // Three clicks, three calls: the click that clears a highlight is reported like the one that
    // sets it.
    EXPECT_EQ(m_pParent->m_Calls, QStringList({"colour", "weightmap", "weightmap"}));
}

TEST_F(ExposureDock, PresetInProjects)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings settings(folder.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    const float weight = First()->m_fGlobalWeight;
    // An invalid QVariant stands for a missing key; the loop then writes nothing.
    const struct
    {
        QVariant stored;
        int expected;
        const char *why;
    } cases[] = {
        {QVariant(), 0, "a project without the key: custom weights"},
        {3, 3, "a stored preset"},
        {7, 0, "an index outside the table reads as custom"},
        {QStringLiteral("x"), 0, "a damaged value reads as custom"},
    };
    for (const auto &c : cases)
    {
        // Without this the value of the previous row would still be stored.
        settings.clear();
        if (c.stored.isValid())
            settings.setValue(QStringLiteral("ExposureDock/Preset"), c.stored);
        // Starts from 1, a value that no row expects, so the result has to come from
        // LoadProject().
        m_pDock->ResetPresetToIndex(1);
        m_pDock->LoadProject(&settings, folder.path());
        EXPECT_EQ(m_pDock->WeightPresetIndex(), c.expected) << c.why;
    }
    // Loading computes no weights: the first exposure's weight is untouched.
    EXPECT_EQ(First()->m_fGlobalWeight, weight);
    // The last row left "x" under the key, so reading 4 proves that SaveProject() wrote it.
    m_pDock->ResetPresetToIndex(4);
    ASSERT_TRUE(m_pDock->SaveProject(&settings, folder.path()));
    EXPECT_EQ(settings.value(QStringLiteral("ExposureDock/Preset")).toInt(), 4);
}

TEST_F(ExposureDock, ResetPresetComputesNoWeights)
{
    Show();
    // Two changes with a series on show: had either computed weights, the first exposure would
    // have lost its 0.5 or the parent would have logged a call.
    m_pDock->ResetPresetToIndex(3);
    m_pDock->ResetPresetToIndex(1);
    EXPECT_EQ(m_pDock->WeightPresetIndex(), 1);
    EXPECT_EQ(First()->m_fGlobalWeight, 0.5f);
    EXPECT_TRUE(m_pParent->m_Calls.isEmpty());
}

TEST_F(ExposureDock, AnalyseValuesOnlyWhereAsked)
{
    // No real result is negative here, so -1 marks a variable that was not written.
    float margin = -1.0f, dark = -1.0f, bright = -1.0f;
    // A null pointer means that the value is not wanted; it is skipped and the others are still
    // filled in.
    m_pDock->GetAnalyseExposureValues(nullptr, &dark, nullptr);
    EXPECT_FLOAT_EQ(dark, 0.02f);
    EXPECT_EQ(margin, -1.0f);
    EXPECT_EQ(bright, -1.0f);
    m_pDock->GetAnalyseExposureValues(&margin, &dark, &bright);
    EXPECT_FLOAT_EQ(margin, 0.25f);
    EXPECT_FLOAT_EQ(bright, 0.9f);
}

TEST_F(ExposureDock, TheOnlyActiveImageCannotBeDeactivatedOrDeleted)
{
    // Leaves the first image, which the box shows, as the only active one.
    m_pSeries->m_vExposures[1]->m_bActive = false;
    Show();
    ASSERT_TRUE(Box().isChecked());
    QSignalSpy activated(&Box(), &HDRExposureGroupBox::activateExposure);
    // setChecked() does not emit clicked(), so the test calls the handler itself, with the box
    // already unticked as it would be after a user's click.
    Box().setChecked(false);
    Box().activateClicked(false);
    EXPECT_TRUE(Box().isChecked()) << "ticked again";
    EXPECT_EQ(activated.count(), 0);

    // The runner has to be in place before the click: the message opens and is answered within
    // click(), and the run can be checked right after it.
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ok")));
    QSignalSpy deleted(&Box(), &HDRExposureGroupBox::deleteExposure);
    Box().m_pDeleteButton->click();
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, QStringLiteral("Löschen nicht möglich"));
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_TRUE(m_pParent->m_Calls.isEmpty());

    // With a second active image both go through to the main window.
    m_pSeries->m_vExposures[1]->m_bActive = true;
    // The box looks at the other images' state at the moment of the click, so changing the flag is
    // enough and no new Show() is needed.
    Box().m_pDeleteButton->click();
    Box().activateClicked(false);
    EXPECT_EQ(m_pParent->m_Calls, QStringList({"delete", "activate 0"}));
}

TEST_F(ExposureDock, MasterAndInactiveImage)
{
    First()->m_bMaster = true;
    Show();
    // isHidden() is used because the dock is never shown here: isVisible() would be false for
    // every control, while isHidden() tells only whether the control itself was hidden.
    EXPECT_TRUE(Box().m_pDeleteButton->isHidden()) << "the master cannot be deleted";
    EXPECT_FALSE(Box().m_pMasterLabel->isHidden());
    EXPECT_TRUE(Box().m_pSyntheticCheckBox->isHidden());

    // An inactive image that is not the master: the delete button comes back, but disabled like
    // the other controls.
    First()->m_bMaster = false;
    First()->m_bActive = false;
    Show();
    EXPECT_FALSE(Box().isChecked());
    EXPECT_FALSE(Box().m_pDeleteButton->isHidden());
    // The list's type is spelled out because the pointers are of different classes and no common
    // type could be deduced.
    for (QWidget *widget : std::initializer_list<QWidget *>{Box().m_pDeleteButton, Box().m_pColourLabel,
                                                            Box().m_pWeightMapLabel, Box().m_pWeightSlider,
                                                            Box().m_pExposureValueSlider})
        EXPECT_FALSE(widget->isEnabled()) << widget->metaObject()->className();
    EXPECT_EQ(Box().title(), QStringLiteral("image0.jpg"));

    // Without a series the box hides and also lets go of the exposure, so no pointer to a deleted
    // image can remain in it.
    m_pDock->SetExposureSeries(nullptr, false);
    EXPECT_TRUE(Box().isHidden());
    EXPECT_EQ(Box().exposure(), nullptr);
}

// The merge reads the preset through the main window's services: the dock's
// index while the dock exists, negative without it.
TEST(ExposureDockInMainWindow, MergeReadsTheDocksPreset)
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    {
        // No dock is registered at this point, so the window is built without the exposure dock.
        // The block destroys this window before the next one is created.
        HDRMainWindow window(0, QString(), QString());
        EXPECT_LT(MainWindowServices::Get().weightPresetIndex(), 0) << "a placeholder in place of the dock";
    }
    // The registration has to come before the second window is constructed. The name is that of
    // the window member which is read below to find the dock.
    RegisterMainWindowDock({"m_pExposureSeriesDock", Qt::LeftDockWidgetArea, [](QWidget *mainWindow) -> QDockWidget * {
                                return new HDRExposureDockWidget(QStringLiteral("Belichtungsreihe"), mainWindow);
                            }});
    {
        HDRMainWindow window(0, QString(), QString());
        // With a placeholder the cast would give null, so the assertion stops the test before the
        // dock is used.
        auto *dock = dynamic_cast<HDRExposureDockWidget *>(window.m_pExposureSeriesDock);
        ASSERT_NE(dock, nullptr);
        // The dock starts with preset 1. The service is asked again after the change below, so it
        // must read the dock's current index and not one kept from the start.
        EXPECT_EQ(MainWindowServices::Get().weightPresetIndex(), 1);
        // Chosen by the user, without a series to compute weights for.
        dock->presetComboBox()->setCurrentIndex(3);
        EXPECT_EQ(MainWindowServices::Get().weightPresetIndex(), 3);
    }
    // The registration outlives the window; without this, later tests in the same process would
    // get the dock in their windows too.
    ClearMainWindowDocks();
}

} // namespace ExposureDock_test

#include "ExposureDock_test.moc"
