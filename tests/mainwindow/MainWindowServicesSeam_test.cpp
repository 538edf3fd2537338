// The main window's services, as the windows and docks reach them: each
// service called through the seam (MainWindowServices::Get, IDockHost::Get)
// reaches its owner, the main window or its image view, and changes what
// the user sees or answers what the owner holds. A lint below reads the two
// interfaces and the services' class as source, so a service added to an
// interface without any forward fails at once; only the calls show that a
// forward does its work.
#include "app/browser/HDRAlgorithmBrowser.h"
#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "gui/style/StyleSheets.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MainWindowServices.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/PresetsDockSettingsHooks.h"
#include "mainwindow/ResultSaveDialogs.h"
#include "mainwindow/SeriesEditHooks.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include "tests/mainwindow/RecordingDock.h"
#include "tests/mainwindow/RecordingImageView.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QDockWidget>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace MainWindowServicesSeam_test
{
namespace
{
QString Source(const char *path)
{
    QFile file(QStringLiteral(VORNEL_SOURCE_DIR "/") + QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// The body of `class <name>` (from its opening brace to the matching one).
QString ClassBody(const QString &source, const QString &name)
{
    const QRegularExpression head(QStringLiteral("\\bclass\\s+%1\\b[^;{]*\\{").arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch match = head.match(source);
    if (!match.hasMatch())
        return QString();
    int depth = 1;
    for (qsizetype i = match.capturedEnd(); i < source.size(); ++i)
    {
        if (source[i] == QLatin1Char('{'))
            ++depth;
        else if (source[i] == QLatin1Char('}') && --depth == 0)
            return source.mid(match.capturedEnd(), i - match.capturedEnd());
    }
    return QString();
}

// Comments would hide declarations or show names that are none.
QString WithoutComments(QString source)
{
    source.remove(QRegularExpression(QStringLiteral("//[^\n]*")));
    source.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    return source;
}

// The names of the virtual functions declared in `body`, destructors aside.
QSet<QString> VirtualFunctions(const QString &body)
{
    QSet<QString> names;
    const QRegularExpression declaration(QStringLiteral("\\bvirtual\\s+[^;{}()~]*?\\b(\\w+)\\s*\\("));
    for (const QRegularExpressionMatch &match : declaration.globalMatch(body))
        names.insert(match.captured(1));
    return names;
}

// The names of the functions `body` declares with `override`; the
// parameter list may run over several lines.
QSet<QString> Overrides(const QString &body)
{
    QSet<QString> names;
    const QRegularExpression declaration(QStringLiteral("\\b(\\w+)\\s*\\([^;{}()]*\\)\\s*(?:const\\s*)?override\\b"));
    for (const QRegularExpressionMatch &match : declaration.globalMatch(body))
        names.insert(match.captured(1));
    return names;
}

// Services whose owner answers them through its own registration, the same
// with or without a main window, so the main window has nothing to add: the
// RAW development window registers itself when it is made, the program
// registers the batch docks and the data-buffer transfers at start.
const QSet<QString> kAnsweredByTheirOwners = {QStringLiteral("rawDevelopmentWindow"), QStringLiteral("batchDocks"),
                                              QStringLiteral("MT_SaveDataBuffer"),
                                              QStringLiteral("MT_LoadDataBuffer")};
} // namespace

// The lint: every service of both interfaces has a forward.
TEST(MainWindowServicesSeam, EveryServiceOfBothInterfacesIsForwardedByTheMainWindow)
{
    const QSet<QString> windowServices =
        VirtualFunctions(ClassBody(WithoutComments(Source("gui/toolkit/MainWindowServices.h")),
                                   QStringLiteral("MainWindowServices")));
    const QSet<QString> dockServices =
        VirtualFunctions(ClassBody(WithoutComments(Source("gui/toolkit/DockHost.h")), QStringLiteral("IDockHost")));
    // The reading itself: a handful of services either interface is known
    // to have, pure and with a default body.
    ASSERT_TRUE(windowServices.contains(QStringLiteral("ReplaceStyleTokens")));
    ASSERT_TRUE(windowServices.contains(QStringLiteral("ForceOperatorUpdate")));
    ASSERT_TRUE(dockServices.contains(QStringLiteral("SetSliderInfoText")));
    ASSERT_TRUE(dockServices.contains(QStringLiteral("LoadImageWithProgress")));

    const QSet<QString> forwarded = Overrides(ClassBody(WithoutComments(Source("mainwindow/MainWindowServicesSeam.h")),
                                                        QStringLiteral("HDRMainWindow::CServices")));
    for (const QSet<QString> &services : {windowServices, dockServices})
        for (const QString &service : services)
            EXPECT_TRUE(forwarded.contains(service) || kAnsweredByTheirOwners.contains(service))
                << service.toStdString() << " is not forwarded by the main window's services";
    for (const QString &service : kAnsweredByTheirOwners)
        EXPECT_TRUE(windowServices.contains(service) || dockServices.contains(service))
            << service.toStdString() << " is no service any more";
}
namespace
{
// A view that answers what the window asks with values a test can tell
// apart, and records what the window hands it.
class CSeamView : public CPreviewButtonView
{
public:
    QSize DisplayAreaSize() override { return QSize(640, 360); }
    void SetSliderCaption(const QString &caption) override { m_strCaption = caption; }
    void SetSliderInfoText(const QString &text) override { m_strInfoText = text; }
    bool IsPreviewModeButtonVisible() override { return true; }
    bool IsRealtimeModeChecked() override { return m_bRealtime; }
    void ToggleRealtimeModeButton() override { m_bRealtime = !m_bRealtime; }
    bool IsMouseInside() override { return true; }

    QString m_strCaption, m_strInfoText;
    bool m_bRealtime = false;
};

// The presets dock and the exposure dock as the services find them: what
// the main window hands on is recorded.
class CHookDock : public CRecordingDock, public ISeriesEditHooks, public IPresetsDockSettingsHooks
{
public:
    CHookDock(const char *name, QWidget *parent) : CRecordingDock(QString(), QString::fromLatin1(name), false, parent) {}
    void WaitForPresetPreviews() override { ++m_iWaits; }
    int WeightPresetIndex() override { return 3; }
    void ResetPresetPreviewStates(bool highlight) override { m_strLast = highlight ? "reset(1)" : "reset(0)"; }
    void setGreyScaleOnAllPresets(float color, float saturation) override
    {
        m_strLast = QStringLiteral("grey(%1,%2)").arg(color).arg(saturation);
    }
    void setFilmTypeOnAllPresets(int filmType) override { m_strLast = QStringLiteral("film(%1)").arg(filmType); }
    void setStructureDetectionOnAllPresets(int type, float, float, float, float, float, bool, int, int, int,
                                           int colour4) override
    {
        m_strLast = QStringLiteral("structure(%1,%2)").arg(type).arg(colour4);
    }
    int m_iWaits = 0;
    QString m_strLast;
};

// The compare dock: counts the refreshes the window asks of it.
class CCompareDock : public CRecordingDock
{
public:
    explicit CCompareDock(QWidget *parent)
        : CRecordingDock(QString(), QStringLiteral("compare_window"), false, parent)
    {
    }
    bool Refresh() override
    {
        ++m_iRefreshes;
        return false;
    }
    int m_iRefreshes = 0;
};

// The post-processing dock's list of protection masks, as the program
// registers it.
void FillProtectMasks(QComboBox *combo) { combo->addItems({QStringLiteral("Keine"), QStringLiteral("Haut")}); }

const char *const kSystemName = "Seam Linux 12.5";

class MainWindowServicesCalls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        // A system name the stand-in (which knows none) cannot answer.
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString::fromLatin1(kSystemName));
        m_pView = new CSeamView;
        m_pView->setParent(m_pWindow.get());
        m_pWindow->m_pImagePreview = m_pView;
        m_pPresets = new CHookDock("presets", m_pWindow.get());
        m_pWindow->m_pPresetsDockWidget = m_pPresets;
        m_pExposure = new CHookDock("exposure", m_pWindow.get());
        m_pWindow->m_pExposureSeriesDock = m_pExposure;
        m_pTimeline = new CHookDock("timeline", m_pWindow.get());
        m_pWindow->m_pTimelineDock = m_pTimeline;
    }
    void TearDown() override { m_pWindow.reset(); }

    static MainWindowServices &Services() { return MainWindowServices::Get(); }
    static IDockHost &Host() { return IDockHost::Get(); }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    CSeamView *m_pView = nullptr;
    CHookDock *m_pPresets = nullptr, *m_pExposure = nullptr, *m_pTimeline = nullptr;
};
} // namespace

// Each row calls one service through the seam and checks the owner: what
// the window now shows, or that the answer is the one its owner holds. A
// forward left empty (or answering the stand-in's default) fails its row.
// Checked through the seam where their owners are tested, with the
// fixtures those need: the cursors, the one-time fit, the compare window,
// the texture chooser, the geometry painter, the module windows' clearing
// and opening (colour module, selective painter and its transfer and
// record, gradient presets), the stencils and the luminance boxes
// (MainWindowSharedServices_test); the merge, de-ghosting and weight-map
// services (MainWindowSeriesEdit_test); a parameter edit and the developed
// result (MainWindowProcessing_test); the undo points (MainWindowUndo_test);
// the texture sets, the texture database and the system textures
// (MainWindowTextures_test, MainWindowTextureSet_test); the RAW window
// (MainWindowRawModule_test); the depth map and a project saved under a path
// (MainWindowResultSave_test); the export to the host and the plug-in's exit
// (MainWindowExternalExport_test); the movie and the web animation
// (MainWindowVideoExport_test); highlighting the post-processing dock
// (MainWindowLayout_test).
TEST_F(MainWindowServicesCalls, EachServiceReachesItsOwner)
{
    ASSERT_EQ(&Services(), static_cast<MainWindowServices *>(&Host())) << "one object answers both interfaces";
    HDRMainWindow &w = *m_pWindow;
    CSeamView &view = *m_pView;
    CHookDock &presets = *m_pPresets;
    // A style other than the stand-in's: its tokens tell whose they are.
    const SStyleState original = w.StyleState();
    SStyleState style = original;
    style.code = 3;
    w.SetStyleState(style);
    // A button styled by the window itself, to compare with the seam's.
    const auto windowSheet = [&](void (HDRMainWindow::*set)(QWidget *) const) {
        QPushButton button;
        (w.*set)(&button);
        return button.styleSheet();
    };
    const auto seamSheet = [&](void (MainWindowServices::*set)(QWidget *)) {
        QPushButton button;
        (Services().*set)(&button);
        return button.styleSheet();
    };
    struct SRow
    {
        const char *service;
        std::function<bool()> callAndCheck;
    };
    const SRow rows[] = {
        // The image view.
        {"imageViewSize", [&] { return Host().imageViewSize() == QSize(640, 360); }},
        {"hasImageView", [&] { return Host().hasImageView(); }},
        {"SetSliderCaption",
         [&] {
             Host().SetSliderCaption(QStringLiteral("Radius"));
             return view.m_strCaption == QLatin1String("Radius");
         }},
        {"SetSliderInfoText",
         [&] {
             Host().SetSliderInfoText(QStringLiteral("12 px"));
             return view.m_strInfoText == QLatin1String("12 px");
         }},
        {"StoreViewState",
         [&] {
             Host().StoreViewState();
             return view.m_iStored == 1;
         }},
        {"RestoreViewState",
         [&] {
             Host().RestoreViewState();
             return view.m_iRestored == 1;
         }},
        {"isPreviewModeButtonVisible", [&] { return Host().isPreviewModeButtonVisible(); }},
        {"togglePreviewModeButton",
         [&] {
             Host().togglePreviewModeButton();
             return view.m_iToggles == 1;
         }},
        {"toggleRealtimeModeButton",
         [&] {
             Host().toggleRealtimeModeButton();
             return view.m_bRealtime;
         }},
        {"isRealtimeModeButtonChecked", [&] { return Host().isRealtimeModeButtonChecked() == view.m_bRealtime; }},
        {"isImageViewMouseInside", [&] { return Host().isImageViewMouseInside(); }},
        // What the window holds.
        // The stand-in knows no maker's site.
        {"homepageUrl",
         [&] {
             testsupport::COptionValues options;
             options.m_Values.insert(QStringLiteral("web/makersite"), QStringLiteral("https://maker.example/"));
             return Services().homepageUrl() == QLatin1String("https://maker.example/");
         }},
        {"pluginType",
         [&] {
             w.m_strPluginType = QStringLiteral("FILTER");
             return Services().pluginType() == QLatin1String("FILTER");
         }},
        {"saveMode",
         [&] {
             w.m_iSaveMode = 3;
             return Services().saveMode() == 3;
         }},
        {"statistic", [&] { return Services().statistic() == w.hdrStatistic() && Services().statistic(); }},
        // The window took its folder when it was built; the stand-in reads
        // the home folder at each call, so another home tells them apart.
        {"settingsFolder",
         [&] {
             const QByteArray home = qgetenv("HOME");
             qputenv("HOME", QByteArrayLiteral("/seam/elsewhere"));
             const QString answer = Services().settingsFolder();
             qputenv("HOME", home);
             return answer == w.settingsFolder() && !answer.startsWith(QLatin1String("/seam/elsewhere"));
         }},
        {"systemName", [&] { return Services().systemName() == QLatin1String(kSystemName); }},
        {"mainWindowGeometry",
         [&] {
             w.setGeometry(QRect(40, 50, 900, 600));
             return Services().mainWindowGeometry() == w.geometry();
         }},
        {"changeCount",
         [&] {
             w.m_iChangeCount = 7;
             return Host().changeCount() == 7;
         }},
        // The information dock and its action.
        {"ShowInfoDock",
         [&] {
             w.showInfoAct->setEnabled(true);
             Services().ShowInfoDock(true);
             return w.showInfoAct->isChecked() && !w.m_pInfoDockWidget->isHidden();
         }},
        {"isInfoActionChecked", [&] { return Services().isInfoActionChecked() == w.showInfoAct->isChecked(); }},
        {"hideInfoDock",
         [&] {
             Services().hideInfoDock();
             return w.m_pInfoDockWidget->isHidden();
         }},
        {"showInfoClickedExternal",
         [&] {
             Services().showInfoClickedExternal(false);
             return !w.showInfoAct->isChecked();
         }},
        {"setInfoText",
         [&] {
             Services().setInfoText(QStringLiteral("<b>Hilfe</b>"));
             return Services().infoText() == QLatin1String("<b>Hilfe</b>");
         }},
        {"infoText",
         [&] {
             Services().setInfoText(QStringLiteral("<i>Tipp</i>"));
             return Services().infoText() == QLatin1String("<i>Tipp</i>");
         }},
        // The modes and docks the user sees.
        {"isPostProcessingMode",
         [&] {
             w.postProcessingAct->setChecked(true);
             const bool on = Host().isPostProcessingMode();
             w.postProcessingAct->setChecked(false);
             return on && !Host().isPostProcessingMode();
         }},
        {"isPresetsDockVisible",
         [&] {
             w.show();
             w.m_pPresetsDockWidget->show();
             const bool shown = Host().isPresetsDockVisible();
             w.m_pPresetsDockWidget->hide();
             const bool hidden = !Host().isPresetsDockVisible();
             w.hide();
             return shown && hidden;
         }},
        // An edit marks the project: "Save project" becomes available.
        {"MarkProjectModified",
         [&] {
             w.saveProjectAct->setEnabled(false);
             const int before = w.m_iChangeCount;
             Host().MarkProjectModified();
             return w.saveProjectAct->isEnabled() && w.m_iChangeCount == before + 1;
         }},
        {"SeriesResultChanged",
         [&] {
             w.saveProjectAct->setEnabled(false);
             Host().SeriesResultChanged();
             return w.saveProjectAct->isEnabled();
         }},
        // The window's style.
        {"ReplaceStyleTokens", [&] { return Services().ReplaceStyleTokens(QStringLiteral("STYLE_BACKGROUND")) == "989898"; }},
        {"SetGreenColoredButtonStyle",
         [&] {
             const QString sheet = seamSheet(&MainWindowServices::SetGreenColoredButtonStyle);
             return !sheet.isEmpty() && sheet == windowSheet(&HDRMainWindow::SetGreenColoredButtonStyle);
         }},
        {"SetGreenGradientButtonStyle",
         [&] {
             const QString sheet = seamSheet(&MainWindowServices::SetGreenGradientButtonStyle);
             return !sheet.isEmpty() && sheet == windowSheet(&HDRMainWindow::SetGreenGradientButtonStyle);
         }},
        {"SetRedGradientButtonStyle",
         [&] {
             const QString sheet = seamSheet(&MainWindowServices::SetRedGradientButtonStyle);
             return !sheet.isEmpty() && sheet == windowSheet(&HDRMainWindow::SetRedGradientButtonStyle);
         }},
        {"SetColoredButtonStyle",
         [&] {
             QPushButton button;
             Services().SetColoredButtonStyle(&button, SColoredButtonFaces{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}});
             return button.styleSheet().contains(QLatin1String("QPushButton:checked { background-color: rgb(1, 2, 3);"));
         }},
        {"CreatePixmapThreadSafe",
         [&] {
             const QImage image(8, 4, QImage::Format_RGB32);
             return Services().CreatePixmapThreadSafe(&image).size() == QSize(8, 4);
         }},
        {"GetHostApplication",
         [&] {
             w.m_strImportApplication = QStringLiteral("Host");
             return Services().GetHostApplication() == QLatin1String("Host");
         }},
        {"openCLVersion", [&] { return Services().openCLVersion() == w.openCLVersion(); }},
        // The add-on table read at start.
        {"IsAddonActive",
         [&] {
             w.m_aAddonInfo[2].bAddonActive = true;
             return Host().IsAddonActive(2) && !Host().IsAddonActive(3);
         }},
        {"GetAddonXmlFile",
         [&] {
             w.m_aAddonInfo[2].strPPXml = QStringLiteral("looks.xml");
             return Host().GetAddonXmlFile(2) == QLatin1String("looks.xml");
         }},
        // The sections' open or closed state, kept for the next start.
        {"StoreCollapsibleState",
         [&] {
             Host().StoreCollapsibleState(QStringLiteral("seam/section"), false);
             return HDRMainWindow::HasCollapsibleState(QStringLiteral("seam/section")) &&
                    !HDRMainWindow::LoadCollapsibleState(QStringLiteral("seam/section"));
         }},
        {"HasCollapsibleState",
         [&] {
             HDRMainWindow::StoreCollapsibleState(QStringLiteral("seam/other"), true);
             return Host().HasCollapsibleState(QStringLiteral("seam/other")) &&
                    !Host().HasCollapsibleState(QStringLiteral("seam/never"));
         }},
        {"LoadCollapsibleState",
         [&] {
             HDRMainWindow::StoreCollapsibleState(QStringLiteral("seam/closed"), false);
             return !Host().LoadCollapsibleState(QStringLiteral("seam/closed"));
         }},
        // The exposure and presets docks.
        {"weightPresetIndex", [&] { return Host().weightPresetIndex() == 3; }},
        {"WaitForPresetPreviews",
         [&] {
             Host().WaitForPresetPreviews();
             return presets.m_iWaits == 1;
         }},
        {"ResetPresetPreviewStates",
         [&] {
             Host().ResetPresetPreviewStates(true);
             return presets.m_strLast == QLatin1String("reset(1)");
         }},
        {"setFilmTypeOnAllPresets",
         [&] {
             Host().setFilmTypeOnAllPresets(4);
             return presets.m_strLast == QLatin1String("film(4)");
         }},
        {"setGreyScaleOnAllPresets",
         [&] {
             Host().setGreyScaleOnAllPresets(0.5f, 0.25f);
             return presets.m_strLast == QLatin1String("grey(0.5,0.25)");
         }},
        {"setStructureDetectionOnAllPresets",
         [&] {
             Host().setStructureDetectionOnAllPresets(2, 0, 0, 0, 0, 0, false, 0, 0, 0, 9);
             return presets.m_strLast == QLatin1String("structure(2,9)");
         }},
        // The protection masks are the post-processing dock's: none without it.
        {"fillSharpenProtectComboBox",
         [&] {
             SetProtectMaskListFiller(&FillProtectMasks);
             QComboBox withDock, withoutDock;
             w.m_pPostProcessingDockWidget = new CHookDock("postprocessing", &w);
             const bool filled = Services().fillSharpenProtectComboBox(&withDock);
             delete w.m_pPostProcessingDockWidget;
             w.m_pPostProcessingDockWidget = nullptr;
             const bool refused = !Services().fillSharpenProtectComboBox(&withoutDock);
             SetProtectMaskListFiller(nullptr);
             return filled && withDock.count() == 2 && withDock.itemText(1) == QLatin1String("Haut") && refused &&
                    withoutDock.count() == 0;
         }},
        // The compare dock follows the HDR operator dock; beside the shown
        // post-processing dock, which has a before and after of its own, it
        // is left alone.
        {"RefreshCompareDock",
         [&] {
             auto *compare = new CCompareDock(&w);
             w.m_pCompareDock = compare;
             w.m_pHDROperatorDock = new CHookDock("operator", &w);
             w.m_pPostProcessingDockWidget = new CHookDock("postprocessing", &w);
             w.show();
             w.m_pPostProcessingDockWidget->hide();
             Services().RefreshCompareDock();
             const bool refreshed = compare->m_iRefreshes == 1;
             w.m_pPostProcessingDockWidget->show();
             Services().RefreshCompareDock();
             w.hide();
             return refreshed && compare->m_iRefreshes == 1;
         }},
        // The timeline's menu entry follows whether it holds undo points.
        {"SyncTimelineAction",
         [&] {
             m_pTimeline->AddEntry(nullptr, 0, QString(), true);
             Host().SyncTimelineAction();
             return w.timelineWindowAct->isChecked();
         }},
        // One browser for every variant run, the window's child.
        {"variantBrowser",
         [&] {
             HDRAlgorithmBrowser *browser = Host().variantBrowser();
             return browser && browser == Host().variantBrowser() && browser->parent() == &w;
         }},
        {"undoLevel",
         [&] {
             w.UpdateUndoMenu(4);
             return Host().undoLevel() == 4;
         }},
        // The undo menu's entry follows the level the timeline sets.
        {"UpdateUndoMenu",
         [&] {
             Host().UpdateUndoMenu(2);
             const bool two = w.getUndoAct->isEnabled() && Host().undoLevel() == 2;
             Host().UpdateUndoMenu(-1);
             return two && !w.getUndoAct->isEnabled() && Host().undoLevel() == -1;
         }},
    };
    for (const SRow &row : rows)
        EXPECT_TRUE(row.callAndCheck()) << row.service << " does not reach its owner";
    // Resolving a sheet publishes the style's colours to the engine: the
    // default style's again for the tests that follow.
    w.SetStyleState(original);
    (void)w.ReplaceStyleTokens(QString());
}

// The services that read the window's series answer with its pictures and
// its master's camera, not the stand-in's nothing.
TEST_F(MainWindowServicesCalls, SeriesServicesAnswerWithTheWindowsSeries)
{
    constexpr int kWidth = 40, kHeight = 30;
    const bool previewMode = RuntimeOptions::Instance().m_bPreviewMode;
    RuntimeOptions::Instance().m_bPreviewMode = false;
    auto series = std::make_unique<CExposureSeries>();
    series->m_iWidth = series->m_iPreviewWidth = kWidth;
    series->m_iHeight = series->m_iPreviewHeight = kHeight;
    ASSERT_TRUE(series->Allocate());
    auto *master = new CExposure;
    master->m_iWidth = master->m_iPreviewWidth = kWidth;
    master->m_iHeight = master->m_iPreviewHeight = kHeight;
    ASSERT_TRUE(master->Allocate());
    master->m_strModel = QStringLiteral("Kamera X");
    master->m_iISO = 400;
    series->m_vExposures.push_back(master);
    series->m_pMaster = master;
    std::vector<uint16_t> result(size_t(kWidth) * kHeight * 3, 50000);
    ASSERT_TRUE(SetPostProcessingImage(result.data(), QSize(kWidth, kHeight), QSize(), false));

    int width = 0, height = 0;
    EXPECT_EQ(Host().GetSeriesImage(width, height), series->m_pImage);
    EXPECT_EQ(QSize(width, height), QSize(kWidth, kHeight));
    // The exposure dock hidden, the current result is the developed one;
    // shown, the series' own.
    m_pExposure->hide();
    EXPECT_EQ(Host().GetCurrentResultImage(width, height), GetPostProcessingImage());
    m_pExposure->show();
    EXPECT_EQ(Host().GetCurrentResultImage(width, height), series->m_pImage);
    // The presets' gallery shows the unprocessed master at the series' size.
    width = height = 0;
    EXPECT_EQ(Host().GetMasterExposureImage(width, height), master->m_pImage);
    EXPECT_EQ(QSize(width, height), QSize(kWidth, kHeight));
    // The developed result: only with a current stack and the exposure dock
    // hidden.
    EXPECT_EQ(Host().GetPostProcessingResult(width, height), nullptr) << "no current stack";
    CPostProcessing stack;
    m_pWindow->m_pCurrentPostProcessing = &stack;
    EXPECT_EQ(Host().GetPostProcessingResult(width, height), nullptr) << "the exposure dock shown";
    m_pExposure->hide();
    width = height = 0;
    EXPECT_EQ(Host().GetPostProcessingResult(width, height), GetPostProcessingImage());
    EXPECT_EQ(QSize(width, height), QSize(kWidth, kHeight));
    m_pWindow->m_pCurrentPostProcessing = nullptr;
    QString model;
    int iso = 0;
    Host().MasterCameraInfo(model, iso);
    EXPECT_EQ(model, QStringLiteral("Kamera X"));
    EXPECT_EQ(iso, 400);

    series.reset();
    FreePostProcessingImages();
    RuntimeOptions::Instance().m_bPreviewMode = previewMode;
}

// The services that ask the user for a file open the window's own dialog
// (its title says which) and hand back the file chosen there.
TEST_F(MainWindowServicesCalls, FileServicesOpenTheWindowsDialogsAndAnswerTheChoice)
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("gewaehlt.dat"));
    {
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct
    {
        const char *service;
        const char *title;
        std::function<QString()> call;
    } rows[] = {
        {"OpenImageFileDialog", "Bild einladen", [] { return Host().OpenImageFileDialog(); }},
        {"LoadCurveFile", "Kurvendatei einladen", [] { return Host().LoadCurveFile(); }},
        {"SaveCurveFile", "Kurvendatei speichern", [] { return Host().SaveCurveFile(); }},
        {"AskTextureDatabaseLoadPath", "Texturdatenbank einladen", [] { return Host().AskTextureDatabaseLoadPath(); }},
        {"AskTextureDatabaseSavePath", "Texturdatenbank speichern", [] { return Host().AskTextureDatabaseSavePath(); }},
    };
    for (const auto &row : rows)
    {
        testsupport::CScriptedDialogRunner dialogs;
        dialogs.Then(testsupport::CScriptedDialogRunner::ChooseFile(chosen));
        const QString answer = row.call();
        ASSERT_EQ(dialogs.m_Runs.size(), 1) << row.service;
        EXPECT_EQ(dialogs.m_Runs[0].title.toStdString(), row.title) << row.service;
        EXPECT_EQ(answer.toStdString(), chosen.toStdString()) << row.service;
    }
}

// The two mask saves a dock asks for open the window's save dialog and
// write the mask where the user chose.
TEST_F(MainWindowServicesCalls, MaskSavesOpenTheWindowsDialogAndWriteTheChoice)
{
    QTemporaryDir folder;
    std::vector<QString> written;
    SetResultImageWriteFunction([&written](const SResultImageWrite &write) {
        written.push_back(write.path);
        return true;
    });
    constexpr int kWidth = 8, kHeight = 6;
    const std::vector<uint16_t> mask(size_t(kWidth) * kHeight * 3, 1000);
    const struct
    {
        const char *service;
        const char *title;
        std::function<void()> call;
    } rows[] = {
        {"SaveMaskDialog", "Maske speichern", [&] { Host().SaveMaskDialog(kWidth, kHeight, mask.data()); }},
        {"SaveFocusPeakingMask", "Focus-Peaking Maske speichern",
         [&] { Host().SaveFocusPeakingMask(kWidth, kHeight, mask.data()); }},
    };
    for (const auto &row : rows)
    {
        const QString chosen = folder.filePath(QString::fromLatin1(row.service) + QStringLiteral(".tiff"));
        testsupport::CScriptedDialogRunner dialogs;
        dialogs.Then(testsupport::CScriptedDialogRunner::ChooseFile(chosen));
        written.clear();
        row.call();
        ASSERT_EQ(dialogs.m_Runs.size(), 1) << row.service;
        EXPECT_EQ(dialogs.m_Runs[0].title.toStdString(), row.title) << row.service;
        EXPECT_EQ(written, std::vector<QString>{chosen}) << row.service;
    }
    SetResultImageWriteFunction(nullptr);
}

// A look made from a picture: the picture the seam writes is a file the
// seam reads back, at its size and with its pixels.
TEST_F(MainWindowServicesCalls, APictureWrittenThroughTheSeamReadsBackThroughIt)
{
    testsupport::EnsureEngineStarted();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("blick.tiff"));
    constexpr int kWidth = 12, kHeight = 9;
    std::vector<uint16_t> picture(size_t(kWidth) * kHeight * 3);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = uint16_t((i % 3 + 1) * 12000);
    ASSERT_TRUE(Host().WriteResultImage(path, picture.data(), kWidth, kHeight, 100));
    std::vector<uint16_t> read(picture.size(), 0);
    int fileWidth = 0, fileHeight = 0;
    EXPECT_EQ(Host().LoadImageWithProgress(path, kWidth, kHeight, read.data(), fileWidth, fileHeight), 0);
    EXPECT_EQ(QSize(fileWidth, fileHeight), QSize(kWidth, kHeight));
    EXPECT_EQ(read, picture);
}

} // namespace MainWindowServicesSeam_test
