// What the docks and viewers ask of the main window, seen where the user
// sees it: the de-ghosting intensity merges again, a merge marks the project
// changed, a slider's real-time sweep and a slider held by hand write its
// value over the picture, the title's changed mark and the question on
// leaving follow the edits, a new project puts the operator sliders and the
// EXIF sections back, and the panorama viewer looks at the developed result.
#include "app/options/RuntimeOptions.h"
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "docks/hdroperator/OperatorListWidgets.h"
#include "docks/imageview/HDRImagePreview.h"
#include "docks/imageview/PreviewLabel.h"
#include "docks/infodocks/HDRExifDockwidget.h"
#include "docks/viewers/PanoramaView.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/ParameterSlider.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/LayoutHooks.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "postprocessing/dock/RealtimeAnimator.h"
#include "postprocessing/dock/StackListWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tests/journeys/JourneyFixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace DockServices_test
{
using journeys::Journey;
using journeys::SPicture;

namespace
{
// Types `value` (slider units) into the number field of `slider` and
// confirms it, as a user does.
void TypeSliderValue(HDRSlider &slider, int value)
{
    slider.spinBox(); // made on first use
    auto *box = slider.findChild<QAbstractSpinBox *>();
    ASSERT_NE(box, nullptr) << "the slider has a box to type in";
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value / slider.scale()));
    QTest::keyClick(box, Qt::Key_Return);
}

// A value of `slider` away from where it stands, inside its range.
int OtherValue(const HDRSlider &slider)
{
    const int middle = (slider.minimum() + slider.maximum()) / 2;
    return slider.value() == middle ? slider.minimum() : middle;
}

// Saves the project under the journey's folder, which leaves nothing to save.
void SaveProject(testsupport::CScriptedDialogRunner &dialogs, const QString &path)
{
    HDRMainWindow &window = journeys::MainWindow();
    dialogs.Then(testsupport::CScriptedDialogRunner::ChooseFile(path));
    window.saveProjectAsAct->trigger();
    ASSERT_TRUE(journeys::WaitUntil([&window] { return !window.saveProjectAct->isEnabled(); }, 10000))
        << "a saved project has nothing left to save";
}

// The mean grey (0..255) of a picture.
double MeanGrey(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
        {
            const QRgb c = rgb.pixel(x, y);
            sum += (qRed(c) + qGreen(c) + qBlue(c)) / 3.0;
        }
    return sum / std::max(1.0, double(rgb.width()) * rgb.height());
}

// The index in the expert list of the operator named `name`, -1 for none.
int ExpertListIndex(const HDRPostProcessingDockWidget &dock, const QString &name)
{
    for (int i = 0; i < dock.m_vecOperatorItems.size(); ++i)
    {
        const QListWidgetItem *candidate = dock.m_vecOperatorItems[i];
        if (candidate && candidate->text() == name)
            return i;
    }
    return -1;
}

// Adds the operator `name` from the expert list with a double click, as a
// user does; its index in the list, -1 when it is not there.
int AddExpertOperator(HDRPostProcessingDockWidget &dock, const QString &name)
{
    // A search left from an earlier edit is typed over.
    dock.m_pSearchLineEdit->setFocus();
    dock.m_pSearchLineEdit->selectAll();
    QTest::keyClicks(dock.m_pSearchLineEdit, name);
    const int index = ExpertListIndex(dock, name);
    if (index < 0)
        return -1;
    QListWidgetItem *item = dock.m_vecOperatorItems[index];
    QListWidget *list = item->listWidget();
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    return index;
}

// The centre of the handle of `slider`, where a person grabs it.
QPoint HandleCentre(const QSlider &slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.subControls = QStyle::SC_All;
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).center();
}

// A left-button event at `at` in `widget`; `held` are the buttons down
// during it.
void SendMouse(QWidget &widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// The dock in expert mode, where the selected operator's page shows.
void EnterExpertMode(HDRPostProcessingDockWidget &dock)
{
    if (!dock.isExpertMode())
        QTest::mouseClick(dock.m_pExpertModeButton, Qt::LeftButton);
}

// The first slider of the expert page at `index` in the expert list.
HDRSlider *FirstSlider(const HDRPostProcessingDockWidget &dock, int index)
{
    const SPPOperatorWidgets &widgets = dock.m_vecOperatorWidgets[index];
    return widgets.vecSliders.isEmpty() ? nullptr : qobject_cast<HDRSlider *>(widgets.vecSliders[0]);
}

// Grabs the handle of `slider` and moves it `dx` pixels; `whileHeld` runs
// with the button still down, then the button is let go.
void DragSlider(HDRSlider &slider, int dx, const std::function<void()> &whileHeld = {})
{
    QSlider &inner = *slider.innerSlider();
    EXPECT_TRUE(inner.isVisible()) << "a person sees the slider they drag";
    const QPoint grab = HandleCentre(inner);
    SendMouse(inner, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    SendMouse(inner, QEvent::MouseMove, grab + QPoint(dx, 0), Qt::LeftButton);
    if (whileHeld)
        whileHeld();
    SendMouse(inner, QEvent::MouseButtonRelease, grab + QPoint(dx, 0), Qt::NoButton);
}

// Whether the program asked to save unsaved work since run `from`.
bool AskedToSave(const testsupport::CScriptedDialogRunner &dialogs, int from)
{
    for (int i = from; i < dialogs.m_Runs.size(); ++i)
        if (dialogs.m_Runs[i].informativeText == QStringLiteral("Project not saved. Save it?"))
            return true;
    return false;
}

HDROperatorDockWidget *OperatorDock()
{
    return qobject_cast<HDROperatorDockWidget *>(journeys::MainWindow().m_pHDROperatorDock);
}
} // namespace

// With the merge following every change (real-time mode), a saved project
// counts as changed again after its exposure series is merged anew: by the
// "Kompression" slider, and by the de-ghosting "Intensität" slider, which
// asks for the merge even though the inputs it compares are the same.
TEST_F(Journey, EveryMergeMarksTheProjectChangedTheDeGhostIntensityToo)
{
    ASSERT_TRUE(OpenLandscape(300, 200));
    HDRMainWindow &window = journeys::MainWindow();
    HDROperatorDockWidget *dock = OperatorDock();
    ASSERT_NE(dock, nullptr);
    bool &realTime = RuntimeOptions::Instance().m_bRealTimeMode;
    const bool realTimeBefore = realTime;
    realTime = true;
    window.m_pHDROperatorDock->show();

    SaveProject(m_Dialogs, m_Folder.filePath(QStringLiteral("merge.vornelProject")));
    TypeSliderValue(*dock->m_pSigmoidSlider, OtherValue(*dock->m_pSigmoidSlider));
    EXPECT_TRUE(journeys::WaitUntil([&window] { return window.saveProjectAct->isEnabled(); }, 30000))
        << "the merge the compression asked for marks the project changed";
    EXPECT_TRUE(window.windowTitle().contains(QLatin1Char('*'))) << window.windowTitle().toStdString();

    // The group is switched on as it is stored; its own click asks whether
    // to drop the weights, which is another story.
    dock->m_pDeGhostGroupBox->setChecked(true);
    SaveProject(m_Dialogs, m_Folder.filePath(QStringLiteral("deghost.vornelProject")));
    testing::internal::CaptureStdout();
    TypeSliderValue(*dock->m_pDeGhostBlendSlider, OtherValue(*dock->m_pDeGhostBlendSlider));
    const bool merged = journeys::WaitUntil([&window] { return window.saveProjectAct->isEnabled(); }, 30000);
    const std::string log = testing::internal::GetCapturedStdout();
    realTime = realTimeBefore;
    EXPECT_TRUE(merged) << "the intensity merges the series again";
    EXPECT_EQ(log.find("ForceOperatorUpdate"), std::string::npos) << log;
}

// "Play" beside a slider of the expert page sweeps it; while it sweeps the
// image view writes the slider's "left value right" over the picture.
TEST_F(Journey, ARealtimeSweepWritesTheSliderValueOverThePicture)
{
    ASSERT_TRUE(OpenLandscape(300, 200));
    ASSERT_TRUE(RuntimeOptions::Instance().m_bPreviewMode) << "the sweep runs in preview mode, the start's mode";
    HDRMainWindow &window = journeys::MainWindow();
    auto *dock = window.findChild<HDRPostProcessingDockWidget *>();
    auto *view = qobject_cast<HDRImagePreview *>(window.m_pImagePreview);
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(view, nullptr);
    const int index = AddExpertOperator(*dock, QStringLiteral("Brightness contrast gamma"));
    ASSERT_GE(index, 0);
    const SPPOperatorWidgets &widgets = dock->m_vecOperatorWidgets[index];
    ASSERT_FALSE(widgets.vecSliderButtons.isEmpty());
    auto *slider = qobject_cast<HDRSlider *>(widgets.vecSliders[0]);
    auto *play = qobject_cast<QAbstractButton *>(widgets.vecSliderButtons[0]);
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(play, nullptr);

    // A clock that runs fast keeps the sweep short: most steps are skipped.
    double now = 0.0;
    RealtimeAnimator::SetClock([&now] { return now += 200.0; });
    std::set<QString> shown;
    RealtimeAnimator::SetEventPump([&shown, view] {
        if (!view->SliderInfoText().isEmpty())
            shown.insert(view->SliderInfoText());
    });
    view->SetSliderInfoText(QString());
    QTest::mouseClick(play, Qt::LeftButton);
    RealtimeAnimator::SetClock({});
    RealtimeAnimator::SetEventPump({});

    ASSERT_GE(shown.size(), 2u) << "the text follows the slider";
    const QRegularExpression form(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(slider->leftText()) + QStringLiteral(" -?\\d+") +
        QRegularExpression::escape(slider->rightText())));
    for (const QString &text : shown)
        EXPECT_TRUE(form.match(text).hasMatch()) << text.toStdString();
}

// A slider of the expert page held by hand: its name, position and unit
// stand over the picture while the button is down and follow the handle;
// the release takes them away.
TEST_F(Journey, AHeldSliderWritesItsValueOverThePictureUntilReleased)
{
    ASSERT_TRUE(OpenLandscape(300, 200));
    HDRMainWindow &window = journeys::MainWindow();
    auto *dock = window.findChild<HDRPostProcessingDockWidget *>();
    auto *view = qobject_cast<HDRImagePreview *>(window.m_pImagePreview);
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(view, nullptr);
    EnterExpertMode(*dock);
    const int index = AddExpertOperator(*dock, QStringLiteral("Brightness contrast gamma"));
    ASSERT_GE(index, 0);
    HDRSlider *slider = FirstSlider(*dock, index);
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->isVisible()) << "the expert mode shows the operator's page";
    const QSlider &inner = *slider->innerSlider();
    ASSERT_TRUE(view->SliderInfoText().isEmpty());

    const auto expected = [slider, &inner] {
        return slider->leftText() + QStringLiteral(" %1").arg(inner.sliderPosition()) + slider->rightText();
    };
    QString whileHeld;
    QImage withText, withoutText;
    const int before = inner.sliderPosition();
    int heldAt = before;
    DragSlider(*slider, 30, [&] {
        heldAt = inner.sliderPosition();
        whileHeld = view->SliderInfoText();
        EXPECT_TRUE(inner.isSliderDown());
        EXPECT_EQ(whileHeld, expected()) << "the text follows the handle";
        // Drawn over the picture: the same label painted without the text
        // differs.
        withText = view->m_pImageLabel->grab().toImage();
        view->SetSliderInfoText(QString());
        withoutText = view->m_pImageLabel->grab().toImage();
        view->SetSliderInfoText(whileHeld);
    });
    EXPECT_NE(heldAt, before) << "the drag moved the handle";
    EXPECT_FALSE(withText.isNull());
    EXPECT_NE(withText, withoutText) << "the value is drawn over the picture";
    EXPECT_TRUE(view->SliderInfoText().isEmpty()) << "the release takes the value away";

    // A press alone shows the value where the handle stands.
    QSlider &grabbed = *slider->innerSlider();
    const QPoint at = HandleCentre(grabbed);
    SendMouse(grabbed, QEvent::MouseButtonPress, at, Qt::LeftButton);
    EXPECT_EQ(view->SliderInfoText(), expected());
    SendMouse(grabbed, QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_TRUE(view->SliderInfoText().isEmpty());
}

// The "*" in the title and the question on leaving follow whether there is
// anything to lose: a photo just opened or just saved has nothing, each
// change of its development has.
TEST_F(Journey, TheChangedMarkAndTheLeavingQuestionFollowTheEdits)
{
    HDRMainWindow &window = journeys::MainWindow();
    const auto marked = [&window] { return window.windowTitle().contains(QLatin1Char('*')); };
    const auto title = [&window] { return window.windowTitle().toStdString(); };

    // Opened and left untouched: no mark, no question.
    ASSERT_TRUE(OpenLandscape(300, 200));
    EXPECT_FALSE(marked()) << title();
    int runs = m_Dialogs.m_Runs.size();
    window.newProjectAct->trigger();
    EXPECT_FALSE(AskedToSave(m_Dialogs, runs)) << "an untouched photo asks nothing";
    ASSERT_TRUE(journeys::WaitUntil([] { return journeys::CurrentResult().empty(); }, 10000));

    // An edit of a photo that is no project yet is marked, and leaving asks.
    ASSERT_TRUE(OpenLandscape(300, 200));
    EXPECT_FALSE(marked()) << title();
    auto *dock = window.findChild<HDRPostProcessingDockWidget *>();
    ASSERT_NE(dock, nullptr);
    EnterExpertMode(*dock);
    const int index = AddExpertOperator(*dock, QStringLiteral("Brightness contrast gamma"));
    ASSERT_GE(index, 0);
    EXPECT_TRUE(journeys::WaitUntil(marked, 30000)) << title();

    // Saved, the mark goes; each further change brings it back.
    SaveProject(m_Dialogs, m_Folder.filePath(QStringLiteral("edits.vornelProject")));
    EXPECT_FALSE(marked()) << title();
    // Looking at it at another size, or recomputing it, changes nothing.
    auto *view = qobject_cast<HDRImagePreview *>(window.m_pImagePreview);
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 2; ++i)
        view->m_pPreviewModeButton->click();
    view->m_pRealtimeModeButton->click();
    view->m_pRealtimeModeButton->click();
    EXPECT_FALSE(marked()) << "preview and real-time mode switched: " << title();
    EXPECT_FALSE(window.saveProjectAct->isEnabled());
    // Choosing the preset already current recomputes nothing in real-time
    // mode, by design: a change of preset is a click on another tile.
    auto *presets = qobject_cast<HDRPresetsDockWidget *>(window.m_pPresetsDockWidget);
    ASSERT_NE(presets, nullptr);
    const auto applyAnotherPreset = [&] {
        HDRPresetGroupBox *current = presets->selectedPresetGroupBox();
        for (int i = 1; i < presets->presetGroupBoxCount(); ++i)
            if (presets->presetGroupBoxAt(i) != current)
                return ClickPresetTile(i);
        return false;
    };
    const struct
    {
        const char *change;
        std::function<void()> make;
    } changes[] = {
        {"a slider dragged",
         [&] {
             if (HDRSlider *slider = FirstSlider(*dock, index))
                 DragSlider(*slider, 25);
         }},
        {"an operator added", [&] { AddExpertOperator(*dock, QStringLiteral("Brightness contrast gamma")); }},
        {"an operator removed",
         [&] {
             QListWidget *stack = dock->m_pChoosenFilterList;
             if (!stack || stack->count() == 0)
                 return;
             QListWidgetItem *item = stack->item(stack->count() - 1);
             m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Yes")));
             const QPoint at = stack->visualItemRect(item).center();
             QTest::mouseClick(stack->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(stack->viewport(), Qt::LeftButton, {}, at);
         }},
        {"a preset applied", [&] { EXPECT_TRUE(applyAnotherPreset()); }},
    };
    int saved = 0;
    for (const auto &c : changes)
    {
        c.make();
        EXPECT_TRUE(journeys::WaitUntil(marked, 30000)) << c.change << ": " << title();
        EXPECT_TRUE(window.saveProjectAct->isEnabled()) << c.change;
        SaveProject(m_Dialogs, m_Folder.filePath(QStringLiteral("edits%1.vornelProject").arg(++saved)));
    }

    // Saved: leaving asks nothing. Changed: it asks, and "No" leaves.
    runs = m_Dialogs.m_Runs.size();
    ASSERT_TRUE(applyAnotherPreset());
    ASSERT_TRUE(journeys::WaitUntil(marked, 30000)) << title();
    m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("No")));
    window.newProjectAct->trigger();
    ASSERT_TRUE(journeys::WaitUntil([] { return journeys::CurrentResult().empty(); }, 10000));
    EXPECT_TRUE(AskedToSave(m_Dialogs, runs)) << "a changed project asks before it goes";
}

// File > "Startseite" puts the HDR operator sliders back to their defaults
// and the EXIF dock's sections to the first two open; a load shows the
// series' dynamic range in the operator dock.
TEST_F(Journey, ANewProjectResetsTheOperatorSlidersAndTheExifSections)
{
    ASSERT_TRUE(OpenLandscape(300, 200));
    HDRMainWindow &window = journeys::MainWindow();
    HDROperatorDockWidget *dock = OperatorDock();
    auto *exif = qobject_cast<HDRExifDockwidget *>(window.m_pExifDock);
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(exif, nullptr);
    EXPECT_TRUE(dock->m_pDynamicRangeLabel->text().startsWith(QStringLiteral("Dynamik:")))
        << dock->m_pDynamicRangeLabel->text().toStdString();

    window.m_pHDROperatorDock->show();
    TypeSliderValue(*dock->m_pSigmoidSlider, OtherValue(*dock->m_pSigmoidSlider));
    const int row = dock->m_pOperatorList->currentRow();
    ASSERT_GE(row, 0);
    HDRSlider *parameter = nullptr;
    for (HDRSlider *slider : dock->m_pParameterSliders[size_t(row)])
        parameter = parameter ? parameter : slider;
    ASSERT_NE(parameter, nullptr);
    TypeSliderValue(*parameter, OtherValue(*parameter));
    ASSERT_NE(dock->m_pSigmoidSlider->value(), dock->m_pSigmoidSlider->defaultValue());
    ASSERT_NE(parameter->value(), parameter->defaultValue());
    exif->m_apSections[0]->setExpanded(false);
    exif->m_apSections[5]->setExpanded(true);

    ASSERT_TRUE(StartNewProject());
    EXPECT_EQ(dock->m_pSigmoidSlider->value(), dock->m_pSigmoidSlider->defaultValue());
    EXPECT_EQ(parameter->value(), parameter->defaultValue());
    for (int i = 0; i < HDRExifDockwidget::kSections; ++i)
        EXPECT_EQ(exif->m_apSections[i]->isExpanded(), i < 2) << "section " << i;
}

// Panorama Viewer on a grey photo brightened in the expert page: the view
// shows the brightened result, not the merged photo under it.
TEST_F(Journey, ThePanoramaViewerShowsTheDevelopedResult)
{
    const QString photo = m_Folder.filePath(QStringLiteral("grey.png"));
    QImage grey(240, 120, QImage::Format_RGB888);
    grey.fill(QColor(70, 70, 70));
    ASSERT_TRUE(grey.save(photo));
    ASSERT_TRUE(OpenPhoto(photo));
    HDRMainWindow &window = journeys::MainWindow();
    auto *dock = window.findChild<HDRPostProcessingDockWidget *>();
    ASSERT_NE(dock, nullptr);
    const SPicture before = journeys::CurrentResult();
    const int index = AddExpertOperator(*dock, QStringLiteral("Brightness contrast gamma"));
    ASSERT_GE(index, 0);
    auto *brightness = qobject_cast<HDRSlider *>(dock->m_vecOperatorWidgets[index].vecSliders[0]);
    ASSERT_NE(brightness, nullptr);
    TypeSliderValue(*brightness, 60);
    ASSERT_TRUE(journeys::WaitUntil([&before] { return journeys::CurrentResult().rgb != before.rgb; }, 30000));
    const SPicture result = journeys::CurrentResult();
    const double resultGrey = result.Mean(QRect(0, 0, result.width, result.height)) / 257.0;
    int width = 0, height = 0;
    const uint16_t *merged = IDockHost::Get().GetSeriesImage(width, height);
    ASSERT_NE(merged, nullptr);
    const double mergedGrey = (double(merged[0]) + merged[1] + merged[2]) / 3.0 / 257.0;
    ASSERT_GT(std::abs(resultGrey - mergedGrey), 20.0) << "the brightness tells the two apart";

    double shownGrey = -1.0;
    m_Dialogs.Then([&shownGrey](QDialog &dialog) {
        auto *viewer = qobject_cast<HDRPanoramaView *>(&dialog);
        if (viewer && journeys::WaitUntil([viewer] { return !viewer->m_pLabel->pixmap().isNull(); }, 10000))
            shownGrey = MeanGrey(viewer->m_pLabel->pixmap().toImage());
        dialog.reject();
    });
    window.panoramaViewAct->trigger();
    ASSERT_GE(shownGrey, 0.0) << "the viewer drew a view";
    EXPECT_NEAR(shownGrey, resultGrey, 6.0) << "merged photo: " << mergedGrey;
}
// The main window reaches its docks' layout steps through ILayoutDock::Of,
// which answers with empty defaults for a dock without them: every dock it
// names there has them in the program. The members are read from the
// sources, so a new call on a dock missing here fails too.
TEST(DockServices, EveryDockTheWindowLaysOutHasTheLayoutHooks)
{
    HDRMainWindow &window = journeys::MainWindow();
    const std::map<QString, QWidget *> docks = {
        {QStringLiteral("m_pExposureSeriesDock"), window.m_pExposureSeriesDock},
        {QStringLiteral("m_pHDROperatorDock"), window.m_pHDROperatorDock},
        {QStringLiteral("m_pExifDock"), window.m_pExifDock},
        {QStringLiteral("m_pHistogramDock"), window.m_pHistogramDock},
        {QStringLiteral("m_pPostProcessingDockWidget"), window.m_pPostProcessingDockWidget},
        {QStringLiteral("m_pPresetsDockWidget"), window.m_pPresetsDockWidget},
        // The presets dock as the tile pause and the save dialogs hold it.
        {QStringLiteral("m_pPresetsDock"), window.m_pPresetsDockWidget},
        {QStringLiteral("m_pCompareDock"), window.m_pCompareDock},
        {QStringLiteral("m_pTimelineDock"), window.m_pTimelineDock},
        {QStringLiteral("m_pInfoDockWidget"), window.m_pInfoDockWidget},
        {QStringLiteral("m_pInfoDockWidgetStart"), window.m_pInfoDockWidgetStart},
    };
    const QRegularExpression call(QStringLiteral("ILayoutDock::Of\\(\\s*(?:\\w+(?:\\.|->))*(m_p\\w+)\\s*\\)"));
    std::set<QString> named;
    // The program's rooms: every top folder but the tests and build trees.
    const QDir top(QStringLiteral(VORNEL_SOURCE_DIR));
    for (const QString &room : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        if (room == QStringLiteral("tests") || room.startsWith(QStringLiteral("build")))
            continue;
        QDirIterator files(top.filePath(room), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
        {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch &match : call.globalMatch(text))
                named.insert(match.captured(1));
        }
    }
    ASSERT_TRUE(named.count(QStringLiteral("m_pHDROperatorDock"))) << "the reading found the calls";
    for (const QString &member : named)
    {
        const auto found = docks.find(member);
        ASSERT_NE(found, docks.end()) << member.toStdString() << " is laid out but not checked here";
        ASSERT_NE(found->second, nullptr) << member.toStdString();
        EXPECT_NE(dynamic_cast<ILayoutDock *>(found->second), nullptr)
            << member.toStdString() << " (" << found->second->metaObject()->className() << ") has no layout hooks";
    }
}
} // namespace DockServices_test
