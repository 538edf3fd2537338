// Unsaved work, as the user meets it: every kind of edit puts the "*" in the
// title, every way of leaving the picture asks about it then ("Cancel" and
// Escape keep the picture, the edit and the project file as they were, "No"
// leaves without writing, "Yes" writes a project that opens again with the
// edit), and what changes nothing a project stores leaves no "*" and asks
// nothing.
#include "colormodule/ColorControls.h"
#include "colormodule/ColorModule.h"
#include "colormodule/ColorSidePanels.h"
#include "docks/imageview/HDRImagePreview.h"
#include "docks/timeline/HDRTimelineDockWidget.h"
#include "extras/history/HDRHistoryView.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/ExposureSeries.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "postprocessing/dock/StackListWidget.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "selectivepainter/SePa_Image.h"
#include "selectivepainter/SePa_MaskControls.h"
#include "selectivepainter/SePa_PageControls.h"
#include "selectivepainter/SePa_PaintControls.h"
#include "selectivepainter/SePa_WindowPanels.h"
#include "selectivepainter/SelectivePainter.h"
#include "tests/journeys/JourneyFixture.h"
#include "tools/crop/CropBottomControls.h"
#include "tools/crop/CropLabel.h"
#include "tools/crop/CropWindow.h"
#include "tools/geometry/GeometryPainter.h"
#include "tools/geometry/GeometryPanels.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <functional>

namespace UnsavedWork_test
{
using journeys::Journey;
using journeys::SPicture;
using Runner = testsupport::CScriptedDialogRunner;

namespace
{
constexpr int kWidth = 300;
constexpr int kHeight = 200;
const QString kQuestion = QStringLiteral("Project not saved. Save it?");

HDRMainWindow &Window() { return journeys::MainWindow(); }

bool Marked() { return Window().windowTitle().contains(QLatin1Char('*')); }

// Whether the save question came in the runs since `from`.
bool Asked(const Runner &dialogs, int from)
{
    for (int i = from; i < dialogs.m_Runs.size(); ++i)
        if (dialogs.m_Runs[i].informativeText == kQuestion)
            return true;
    return false;
}

// The project file and every file of its data folder, as one digest.
QByteArray ProjectDigest(const QString &project)
{
    QCryptographicHash digest(QCryptographicHash::Sha1);
    const auto add = [&digest](const QString &path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            digest.addData(file.readAll());
        digest.addData(path.toUtf8());
    };
    add(project);
    QString data = project;
    data.replace(QStringLiteral(".vornelProject"), QStringLiteral(".vorneldata"));
    QStringList files;
    for (QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    files.sort();
    for (const QString &file : files)
        add(file);
    return digest.result();
}

HDRPostProcessingDockWidget &PostProcessingDock()
{
    auto *dock = Window().findChild<HDRPostProcessingDockWidget *>();
    EXPECT_NE(dock, nullptr);
    return *dock;
}

HDRImagePreview &View()
{
    auto *view = qobject_cast<HDRImagePreview *>(Window().m_pImagePreview);
    EXPECT_NE(view, nullptr);
    return *view;
}

// A left-button event at `at` in `widget`, `held` the buttons down during it.
void SendMouse(QWidget &widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

int ColourLayerCount()
{
    auto *module = Window().findChild<CColorModule *>();
    return module ? module->ColorControls()->LayerCount() : -1;
}

int PositiveShapes()
{
    auto *dock = Window().findChild<HDRPostProcessingDockWidget *>();
    if (!dock)
        return -1;
    int shapes = 0;
    for (const SPPOperatorWidgets &page : dock->m_vecOperatorWidgets)
        for (QWidget *widget : page.vecGeometryPickers)
            if (auto *picker = dynamic_cast<IPositionPicker *>(widget))
            {
                float points[256] = {};
                picker->GetPoints(points);
                shapes += points[0] == 1.0f;
            }
    return shapes;
}
} // namespace

class UnsavedWork : public Journey
{
public:
    using Journey::m_Dialogs;
    using Journey::m_Folder;

    void SetUp() override
    {
        Journey::SetUp();
        HDRMainWindow::s_bFirstBatchCall = false;
        SetUrlOpener([](const QUrl &) { return true; });
        m_strOtherPhoto = m_Folder.filePath(QStringLiteral("other.png"));
        journeys::WriteLandscape(m_strOtherPhoto, kWidth, kHeight, 1.0);
    }
    void TearDown() override
    {
        SetUrlOpener(nullptr);
        Journey::TearDown();
    }

    // File > "Projekt speichern" on the project's own path.
    void SaveProject()
    {
        Window().saveProjectAct->trigger();
        ASSERT_TRUE(journeys::WaitUntil([] { return !Window().saveProjectAct->isEnabled(); }, 10000));
    }

    // A preset other than the one chosen, by a click on its tile.
    bool ApplyAnotherPreset()
    {
        auto *presets = qobject_cast<HDRPresetsDockWidget *>(Window().m_pPresetsDockWidget);
        if (!presets)
            return false;
        HDRPresetGroupBox *current = presets->selectedPresetGroupBox();
        for (int i = 1; i < presets->presetGroupBoxCount(); ++i)
            if (presets->presetGroupBoxAt(i) != current)
                return ClickPresetTile(i);
        return false;
    }

    // The project saved under `path`: nothing is left to save.
    void SaveProjectAs(const QString &path)
    {
        m_Dialogs.Then(Runner::ChooseFile(path));
        Window().saveProjectAsAct->trigger();
        ASSERT_TRUE(journeys::WaitUntil([] { return !Window().saveProjectAct->isEnabled(); }, 10000));
        ASSERT_FALSE(Marked()) << Window().windowTitle().toStdString();
    }

    // A hand-over file of the host plug-in for the other photo.
    QString WriteHandOver()
    {
        const QString path = m_Folder.filePath(QStringLiteral("Data.lif"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("<General><SourceApplication>Host</SourceApplication><PluginType>AUTOMATE</PluginType>"
                    "<ImageCount>1</ImageCount><ImportPath>" +
                    m_Folder.path() + "</ImportPath><SourcePath>NA</SourcePath><ImageList><Image0000>other.png"
                                      "</Image0000></ImageList><ExportPath>" +
                    m_Folder.path() + "</ExportPath><ExportImage>out.ppm</ExportImage></General>")
                       .toUtf8());
        return path;
    }

    QString m_strOtherPhoto;
    // Whether the main window let its last close event go through.
    bool m_bCloseAccepted = false;
};

namespace
{
// One way of leaving the picture. `leave` starts it; `before` queues the
// answers to what it shows ahead of the question (the history browser's
// choice), and `afterGoingOn` what it shows once it goes on (a file to choose,
// its own window to close). `closes`: the way ends with no picture rather
// than another.
struct SLeavingWay
{
    const char *name;
    std::function<void(UnsavedWork &)> leave;
    std::function<void(UnsavedWork &, Runner &)> afterGoingOn;
    bool closes;
    std::function<void(UnsavedWork &, Runner &)> before = [](UnsavedWork &, Runner &) {};

    // Leaves with `answer` to the question, and what follows an answer
    // that goes on when `goesOn`.
    void Leave(UnsavedWork &journey, Runner &dialogs, const Runner::Answer &answer, bool goesOn) const
    {
        before(journey, dialogs);
        dialogs.Then(answer);
        if (goesOn)
            afterGoingOn(journey, dialogs);
        leave(journey);
    }
};

// The ways are driven as the user drives them: actions of the menus, the
// drop of a file, a second start's message, the window's close.
std::vector<SLeavingWay> LeavingWays(const QString &project)
{
    const auto none = [](UnsavedWork &, Runner &) {};
    const auto closeWindow = [](UnsavedWork &, Runner &dialogs) { dialogs.Then(Runner::Close()); };
    return {
        {"File > Start page", [](UnsavedWork &) { Window().newProjectAct->trigger(); }, none, true},
        {"File > Open image",
         [](UnsavedWork &) { Window().loadImageAct->trigger(); },
         [](UnsavedWork &journey, Runner &dialogs) { dialogs.Then(Runner::ChooseFile(journey.m_strOtherPhoto)); },
         false},
        {"File > Open project",
         [](UnsavedWork &) { Window().openProjectAct->trigger(); },
         [project](UnsavedWork &, Runner &dialogs) { dialogs.Then(Runner::ChooseFile(project)); }, false},
        {"File > Image browser", [](UnsavedWork &) { Window().exposureSeriesBrowseAct->trigger(); }, closeWindow,
         true},
        {"Tools > Batch processing", [](UnsavedWork &) { Window().batchProcessingAct->trigger(); }, closeWindow,
         true},
        {"Tools > Stack images", [](UnsavedWork &) { Window().stackImagesAct->trigger(); }, closeWindow, true},
        {"File > Example", [](UnsavedWork &) { Window().exampleProject1Act->trigger(); }, none, false},
        {"File > History, an image chosen", [](UnsavedWork &) { Window().historyShowAct->trigger(); }, none, false,
         [](UnsavedWork &, Runner &dialogs) {
             // The latest photo, as a double click on its picture chooses it.
             dialogs.Then([](QDialog &dialog) {
                 auto *history = qobject_cast<HDRHistoryView *>(&dialog);
                 ASSERT_NE(history, nullptr);
                 ASSERT_FALSE(history->m_listImageEntries.isEmpty());
                 history->m_strHoveredEntry = history->m_listImageEntries.first();
                 history->doubleClick();
             });
         }},
        {"a photo dropped",
         [](UnsavedWork &journey) {
             QMimeData data;
             data.setUrls({QUrl::fromLocalFile(journey.m_strOtherPhoto)});
             // The drag enters first: the drop goes to the widget that took it.
             QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(&Window(), &enter);
             QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(&Window(), &drop);
         },
         none, false},
        {"a second start with a photo",
         [](UnsavedWork &journey) {
             QMetaObject::invokeMethod(&Window(), "receiveMessage", Q_ARG(QString, journey.m_strOtherPhoto));
         },
         none, false},
        {"the host plug-in's hand-over",
         [](UnsavedWork &journey) {
             QMetaObject::invokeMethod(&Window(), "receiveMessage", Q_ARG(QString, journey.WriteHandOver()));
         },
         none, false},
        {"File > Quit",
         [](UnsavedWork &journey) {
             QCloseEvent close;
             QCoreApplication::sendEvent(&Window(), &close);
             journey.m_bCloseAccepted = close.isAccepted();
         },
         none, true},
    };
}
} // namespace

// The other half of the table of edits below: every way of leaving, after a
// preset chosen on a saved project. Escape keeps everything byte for byte,
// "No" leaves without writing the project.
TEST_F(UnsavedWork, EveryWayOfLeavingAsksAndCancelOrNoKeepOrDropTheEdit)
{
    const QString project = m_Folder.filePath(QStringLiteral("leaving.vornelProject"));
    for (const SLeavingWay &way : LeavingWays(project))
    {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(StartNewProject());
        ASSERT_TRUE(OpenLandscape(kWidth, kHeight));
        SaveProjectAs(project);
        const QByteArray saved = ProjectDigest(project);
        ASSERT_TRUE(ApplyAnotherPreset());
        ASSERT_TRUE(journeys::WaitUntil(Marked, 30000)) << "a preset is an edit";
        const SPicture edited = journeys::CurrentResult();

        // Escape: the picture, its edit and the project stay as they were.
        int runs = m_Dialogs.m_Runs.size();
        way.Leave(*this, m_Dialogs, Runner::Escape(), false);
        EXPECT_TRUE(Asked(m_Dialogs, runs)) << "leaving asks";
        EXPECT_EQ(journeys::MaxDifference(journeys::CurrentResult(), edited), 0) << "the picture stays";
        EXPECT_TRUE(Marked()) << "the edit stays unsaved";
        EXPECT_EQ(Window().m_strProjectPath, project);
        EXPECT_EQ(ProjectDigest(project), saved) << "nothing was written";
        if (std::string(way.name) == "File > Quit")
        {
            EXPECT_FALSE(m_bCloseAccepted) << "the window stays";
        }

        // "No": the way goes on and the project file is as it was saved.
        runs = m_Dialogs.m_Runs.size();
        way.Leave(*this, m_Dialogs, Runner::PressButton(QStringLiteral("No")), true);
        EXPECT_TRUE(Asked(m_Dialogs, runs));
        EXPECT_EQ(ProjectDigest(project), saved) << "\"No\" writes nothing";
        if (std::string(way.name) == "File > Quit")
        {
            EXPECT_TRUE(m_bCloseAccepted) << "the window may go";
            continue;
        }
        if (way.closes)
            EXPECT_TRUE(journeys::WaitUntil([] { return journeys::CurrentResult().empty(); }, 10000));
        else
            EXPECT_TRUE(journeys::WaitUntil(
                [&edited] {
                    const SPicture now = journeys::CurrentResult();
                    return !now.empty() && now.rgb != edited.rgb;
                },
                60000))
                << "another picture is shown";
        EXPECT_FALSE(Marked()) << Window().windowTitle().toStdString();
    }
}

namespace
{
// One kind of edit, made through its window's controls after the project
// was saved (`prepare` runs before the save); `kept` tells whether the
// project open now holds it.
struct SEdit
{
    const char *name;
    std::function<void(UnsavedWork &)> prepare;
    std::function<void(UnsavedWork &)> make;
    std::function<bool(const SPicture &edited)> kept;
};

bool SameResult(const SPicture &edited)
{
    const SPicture now = journeys::CurrentResult();
    return !now.empty() && journeys::MaxDifference(now, edited) <= 1;
}

std::vector<SEdit> Edits()
{
    const auto nothing = [](UnsavedWork &) {};
    return {
        {"a stroke in the selective painter", nothing,
         [](UnsavedWork &journey) {
             bool painted = false;
             journey.m_Dialogs.Then([&painted](QDialog &dialog) {
                 auto *painter = qobject_cast<CSelectivePainter *>(&dialog);
                 ASSERT_NE(painter, nullptr);
                 ASSERT_TRUE(journeys::ChoosePainterMask(*painter, "mask_standard_expose_pos"));
                 QTest::mouseClick(painter->PaintControls()->ModeButton(0), Qt::LeftButton);
                 CSePa_Image *canvas = painter->CentralControls()->Image();
                 ASSERT_TRUE(journeys::WaitUntil([canvas] { return !canvas->GetVisibleImageRect().isEmpty(); },
                                                 10000));
                 const QRect shown = canvas->GetVisibleImageRect();
                 const QPoint from = shown.topLeft() + QPoint(shown.width() / 4, shown.height() / 2);
                 const QPoint to = shown.topLeft() + QPoint(shown.width() * 3 / 4, shown.height() / 2);
                 SendMouse(*canvas, QEvent::MouseMove, from, Qt::NoButton);
                 SendMouse(*canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
                 for (int step = 1; step <= 10; ++step)
                     SendMouse(*canvas, QEvent::MouseMove, from + (to - from) * step / 10, Qt::LeftButton);
                 SendMouse(*canvas, QEvent::MouseButtonRelease, to, Qt::NoButton);
                 painted = true;
                 QTest::mouseClick(painter->PageControls()->CloseButton(), Qt::LeftButton);
             });
             QTest::mouseClick(PostProcessingDock().m_pSelectivePainterOpenButton, Qt::LeftButton);
             EXPECT_TRUE(painted);
         },
         [](const SPicture &edited) { return SameResult(edited); }},
        {"a layer added in the colour window", nothing,
         [](UnsavedWork &journey) {
             journey.m_Dialogs.Then([](QDialog &dialog) {
                 auto *window = qobject_cast<CColorModule *>(&dialog);
                 ASSERT_NE(window, nullptr);
                 QTest::mouseClick(window->ColorControls()->AddButton(), Qt::LeftButton);
                 EXPECT_EQ(window->ColorControls()->LayerCount(), 1);
                 QTest::mouseClick(window->PageControls()->CloseButton(), Qt::LeftButton);
             });
             QTest::mouseClick(PostProcessingDock().m_pColorModuleOpenButton, Qt::LeftButton);
         },
         [](const SPicture &) { return ColourLayerCount() == 1; }},
        // The view's button, which waits for the series stage, calls it.
        {"the series mirrored", nothing, [](UnsavedWork &) { Window().Mirror(); },
         [](const SPicture &edited) { return SameResult(edited); }},
        // The view's crop button, which waits for the series stage, calls it.
        {"the series cropped", nothing,
         [](UnsavedWork &journey) {
             journey.m_Dialogs.Then([](QDialog &dialog) {
                 auto *window = qobject_cast<CCropWindow *>(&dialog);
                 ASSERT_NE(window, nullptr);
                 const SClampedRect image = window->Frame().Image();
                 journeys::DragCropGrip(*window, eCROP_EDGE_LEFT,
                                        QPoint((image.Right() - image.Left()) / 5, 0));
                 QPushButton *accept = window->BottomControls()->AcceptButton(eCROP_EXPOSURE_SERIES);
                 ASSERT_TRUE(accept && accept->isEnabled()) << "a frame to crop to";
                 accept->click();
             });
             ASSERT_NE(Window().m_pExposureSeries, nullptr);
             const int width = int(Window().m_pExposureSeries->m_iWidth);
             Window().OnImageCrop();
             ASSERT_NE(Window().m_pExposureSeries, nullptr);
             EXPECT_LT(int(Window().m_pExposureSeries->m_iWidth), width) << "the series is cut";
         },
         [](const SPicture &edited) { return SameResult(edited); }},
        {"another preset", nothing, [](UnsavedWork &journey) { EXPECT_TRUE(journey.ApplyAnotherPreset()); },
         [](const SPicture &edited) { return SameResult(edited); }},
        {"an undo point brought back",
         [](UnsavedWork &journey) {
             EXPECT_TRUE(journey.ApplyAnotherPreset());
             Window().setUndoAct->trigger();
             EXPECT_TRUE(journey.ApplyAnotherPreset());
         },
         [](UnsavedWork &) { Window().getUndoAct->trigger(); },
         [](const SPicture &edited) { return SameResult(edited); }},
        {"a note on the undo timeline", [](UnsavedWork &) { Window().setUndoAct->trigger(); },
         [](UnsavedWork &journey) {
             auto *timeline = qobject_cast<HDRTimelineDockWidget *>(Window().m_pTimelineDock);
             ASSERT_NE(timeline, nullptr);
             ASSERT_FALSE(timeline->m_vecNoteButtons.isEmpty());
             journey.m_Dialogs.Then([](QDialog &dialog) {
                 auto &input = static_cast<QInputDialog &>(dialog);
                 input.setTextValue(QStringLiteral("sky before the rain"));
                 input.accept();
             });
             timeline->m_vecNoteButtons[0]->click();
         },
         [](const SPicture &) {
             auto *timeline = qobject_cast<HDRTimelineDockWidget *>(Window().m_pTimelineDock);
             return timeline && !timeline->m_vecNotes.isEmpty() &&
                    timeline->m_vecNotes[0] == QStringLiteral("sky before the rain");
         }},
        {"a shape in the geometry painter", nothing,
         [](UnsavedWork &journey) {
             HDRPostProcessingDockWidget &dock = PostProcessingDock();
             int index = -1;
             for (int i = 0; i < dock.m_vecOperatorItems.size() && index < 0; ++i)
             {
                 const CPPWidgetList &buttons = dock.m_vecOperatorWidgets[i].vecGeometryEditButtons;
                 if (!buttons.isEmpty() && buttons[0])
                     index = i;
             }
             ASSERT_GE(index, 0);
             QListWidgetItem *row = dock.addNewOperator(dock.m_vecOperatorItems[index]);
             ASSERT_NE(row, nullptr);
             dock.m_pChoosenFilterList->setCurrentItem(row);
             // The operator itself is an edit: saved, so that only the shape is left.
             ASSERT_TRUE(journeys::WaitUntil(Marked, 30000));
             journey.SaveProject();
             journey.m_Dialogs.Then([](QDialog &dialog) {
                 auto *painter = qobject_cast<CGeometryPainter *>(&dialog);
                 ASSERT_NE(painter, nullptr);
                 painter->BottomControls()->AddPositiveButton()->click();
                 painter->BottomControls()->FinishButton()->click();
             });
             qobject_cast<QAbstractButton *>(dock.m_vecOperatorWidgets[index].vecGeometryEditButtons[0])->click();
         },
         [](const SPicture &) { return PositiveShapes() >= 1; }},
    };
}
} // namespace

// Each kind of edit puts the "*" in the title; leaving then asks, Escape
// keeps the picture, the edit and the project file, and "Yes" writes a
// project that opens again with the edit. Each edit leaves by another way.
TEST_F(UnsavedWork, EveryEditIsMarkedAndSavedOnTheWayOut)
{
    const QString project = m_Folder.filePath(QStringLiteral("edits.vornelProject"));
    const std::vector<SLeavingWay> ways = LeavingWays(project);
    const std::vector<SEdit> edits = Edits();
    for (size_t i = 0; i < edits.size(); ++i)
    {
        const SEdit &edit = edits[i];
        // The ways that go on to another picture or to none, in turn.
        const SLeavingWay &way = ways[i % ways.size()];
        SCOPED_TRACE(std::string(edit.name) + ", leaving by " + way.name);
        ASSERT_TRUE(StartNewProject());
        ASSERT_TRUE(OpenLandscape(kWidth, kHeight));
        edit.prepare(*this);
        SaveProjectAs(project);
        edit.make(*this);
        if (!journeys::WaitUntil(Marked, 30000))
        {
            ADD_FAILURE() << "the edit is not marked";
            continue;
        }
        EXPECT_TRUE(Window().saveProjectAct->isEnabled());
        const SPicture edited = journeys::CurrentResult();
        const QByteArray saved = ProjectDigest(project);

        int runs = m_Dialogs.m_Runs.size();
        way.Leave(*this, m_Dialogs, Runner::Escape(), false);
        EXPECT_TRUE(Asked(m_Dialogs, runs)) << "leaving asks";
        EXPECT_TRUE(edit.kept(edited)) << "Escape keeps the edit";
        EXPECT_TRUE(Marked());
        EXPECT_EQ(Window().m_strProjectPath, project);
        EXPECT_EQ(ProjectDigest(project), saved);

        runs = m_Dialogs.m_Runs.size();
        way.Leave(*this, m_Dialogs, Runner::PressButton(QStringLiteral("Yes")), true);
        EXPECT_TRUE(Asked(m_Dialogs, runs));
        EXPECT_NE(ProjectDigest(project), saved) << "\"Yes\" writes the project";
        journeys::WaitUntil([] { return !Marked(); }, 30000);

        // Opened again, the project holds the edit.
        ASSERT_TRUE(StartNewProject());
        m_Dialogs.Then(Runner::ChooseFile(project));
        Window().openProjectAct->trigger();
        EXPECT_TRUE(journeys::WaitUntil([&] { return edit.kept(edited); }, 60000)) << "the edit was saved";
        EXPECT_FALSE(Marked()) << "a project just opened has nothing to save";
    }
}

// What changes nothing a project stores leaves the title without "*", and
// leaving then asks nothing.
TEST_F(UnsavedWork, WhatNoProjectStoresIsNoEditAndLeavingAsksNothing)
{
    const struct
    {
        const char *name;
        std::function<void(UnsavedWork &)> make;
    } actions[] = {
        {"a photo opened", [](UnsavedWork &) {}},
        {"Tools > Options, OK",
         [](UnsavedWork &journey) {
             journey.m_Dialogs.Then(Runner::PressButton(QStringLiteral("OK")));
             Window().propertiesAct->trigger();
         }},
        {"another interface style and back",
         [](UnsavedWork &) {
             Window().styleSheet2Act->trigger();
             Window().styleSheet1Act->trigger();
         }},
        {"zoom 1:1 and fit",
         [](UnsavedWork &) {
             View().m_pZoom1to1Button->click();
             View().m_pFitButton->click();
         }},
        {"a gallery of the presets",
         [](UnsavedWork &journey) {
             auto *presets = qobject_cast<HDRPresetsDockWidget *>(Window().m_pPresetsDockWidget);
             ASSERT_NE(presets, nullptr);
             const QString folder = journey.m_Folder.filePath(QStringLiteral("gallery"));
             QDir().mkpath(folder);
             journey.m_Dialogs.Then(Runner::ChooseFile(folder));
             presets->galleryButtonClicked();
         }},
        {"the benchmark opened and closed",
         [](UnsavedWork &journey) {
             journey.m_Dialogs.Then(Runner::Close());
             Window().benchmarkAct->trigger();
         }},
        {"the colour window opened and closed",
         [](UnsavedWork &journey) {
             journey.m_Dialogs.Then(Runner::Escape());
             QTest::mouseClick(PostProcessingDock().m_pColorModuleOpenButton, Qt::LeftButton);
         }},
        {"the stencil window opened and closed",
         [](UnsavedWork &journey) {
             journey.m_Dialogs.Then(Runner::Escape());
             QTest::mouseClick(PostProcessingDock().m_pStencilOpenButton, Qt::LeftButton);
         }},
        {"the selective painter opened and closed",
         [](UnsavedWork &journey) {
             journey.m_Dialogs.Then([](QDialog &dialog) {
                 auto *painter = qobject_cast<CSelectivePainter *>(&dialog);
                 ASSERT_NE(painter, nullptr);
                 QTest::mouseClick(painter->PageControls()->CloseButton(), Qt::LeftButton);
             });
             QTest::mouseClick(PostProcessingDock().m_pSelectivePainterOpenButton, Qt::LeftButton);
         }},
    };
    for (const auto &action : actions)
    {
        SCOPED_TRACE(action.name);
        ASSERT_TRUE(StartNewProject());
        ASSERT_TRUE(OpenLandscape(kWidth, kHeight));
        action.make(*this);
        QCoreApplication::processEvents();
        EXPECT_FALSE(Marked()) << Window().windowTitle().toStdString();
        const int runs = m_Dialogs.m_Runs.size();
        Window().newProjectAct->trigger();
        EXPECT_FALSE(Asked(m_Dialogs, runs)) << "nothing to lose, nothing asked";
        EXPECT_TRUE(journeys::WaitUntil([] { return journeys::CurrentResult().empty(); }, 10000));
    }
}

// The windows that close the open picture on their way in say so when there
// is nothing to save, and Escape stays; so does the batch window's first
// notice. The save question itself: Escape and Return keep the work.
TEST_F(UnsavedWork, ClosingAnUnchangedPictureIsToldAndEscapeStays)
{
    const struct
    {
        const char *name;
        std::function<void()> leave;
    } ways[] = {
        {"File > Image browser", [] { Window().exposureSeriesBrowseAct->trigger(); }},
        {"Tools > Stack images", [] { Window().stackImagesAct->trigger(); }},
        {"Tools > Batch processing, first time",
         [] {
             HDRMainWindow::s_bFirstBatchCall = true;
             Window().batchProcessingAct->trigger();
         }},
        {"Tools > Batch processing, again",
         [] {
             HDRMainWindow::s_bFirstBatchCall = false;
             Window().batchProcessingAct->trigger();
         }},
    };
    ASSERT_TRUE(OpenLandscape(kWidth, kHeight));
    const SPicture photo = journeys::CurrentResult();
    for (const auto &way : ways)
    {
        SCOPED_TRACE(way.name);
        const int runs = m_Dialogs.m_Runs.size();
        m_Dialogs.Then(Runner::Escape());
        way.leave();
        ASSERT_EQ(m_Dialogs.m_Runs.size(), runs + 1) << "one notice, and Escape stays";
        const Runner::SRun &notice = m_Dialogs.m_Runs[runs];
        EXPECT_NE(notice.informativeText, kQuestion) << "nothing to save, no question";
        EXPECT_TRUE(notice.buttons.contains(QStringLiteral("Cancel"))) << notice.buttons.join(", ").toStdString();
        EXPECT_EQ(journeys::MaxDifference(journeys::CurrentResult(), photo), 0) << "the photo stays open";
    }

    // Changed: Escape and Return both keep the work.
    ASSERT_TRUE(ApplyAnotherPreset());
    ASSERT_TRUE(journeys::WaitUntil(Marked, 30000));
    const SPicture edited = journeys::CurrentResult();
    for (const Runner::Answer &answer : {Runner::Escape(), Runner::Enter()})
    {
        const int runs = m_Dialogs.m_Runs.size();
        m_Dialogs.Then(answer);
        Window().newProjectAct->trigger();
        EXPECT_TRUE(Asked(m_Dialogs, runs));
        EXPECT_EQ(journeys::MaxDifference(journeys::CurrentResult(), edited), 0);
        EXPECT_TRUE(Marked());
    }
}
} // namespace UnsavedWork_test
