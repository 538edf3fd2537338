#include "mainwindow/HDRMainWindow.h"

#include "app/browser/HDRAlgorithmBrowser.h"
#include "mainwindow/HDROptionsWindow.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/MainWindowDocks.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "gui/style/StyleApply.h"
#include "gui/style/StyleSheets.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/Cursors.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "model/ExposureSeries.h"

#include <QAction>
#include <QCursor>
#include <QDockWidget>
#include <QIcon>
#include <QMenu>

#include <iostream>

namespace
{
// The one sheet applied to the main window; every child inherits it.
const char *const kMainStyleSheet = ":/styles/style_flat_zq.css";
// The icon theme every action, menu and button takes its icons from.
const char *const kIconTheme = "silk";
} // namespace

// What the main window answers through the services seam, to every window
// and to the docks; the services whose owners are not built keep the
// stand-in's answers.
class HDRMainWindow::CServices : public CStandInDockHost
{
public:
    explicit CServices(HDRMainWindow &window) : m_Window(window) {}

    QString ReplaceStyleTokens(const QString &styleSheet) override { return m_Window.ReplaceStyleTokens(styleSheet); }
    void SetGreenColoredButtonStyle(QWidget *widget) override { m_Window.SetGreenColoredButtonStyle(widget); }
    void SetColoredButtonStyle(QWidget *widget, const SColoredButtonFaces &f) override
    {
        m_Window.SetColoredButtonStyle(widget, f.checked.r, f.checked.g, f.checked.b, f.hover.r, f.hover.g, f.hover.b,
                                       f.hoverChecked.r, f.hoverChecked.g, f.hoverChecked.b, f.normal.r, f.normal.g,
                                       f.normal.b);
    }
    void SetGreenGradientButtonStyle(QWidget *widget) override { m_Window.SetGreenGradientButtonStyle(widget); }
    void SetRedGradientButtonStyle(QWidget *widget) override { m_Window.SetRedGradientButtonStyle(widget); }
    QString homepageUrl() override { return m_Window.m_sHomepageUrl; }
    QString settingsFolder() override { return m_Window.settingsFolder(); }
    QString pluginType() override { return m_Window.m_strPluginType; }
    QString GetHostApplication() override { return m_Window.GetHostApplication(); }
    QRect mainWindowGeometry() override { return m_Window.geometry(); }
    bool isInfoActionChecked() override { return m_Window.showInfoAct && m_Window.showInfoAct->isChecked(); }
    void ShowInfoDock(bool checked) override { m_Window.ShowInfoDock(checked); }
    void showInfoClickedExternal(bool show) override { m_Window.showInfoClickedExternal(show); }
    void hideInfoDock() override { m_Window.m_pInfoDockWidget->hide(); }
    void highlightPostProcessingDockWidget() override { m_Window.highlightPostProcessingDockWidget(); }
    bool isPostProcessingMode() override
    {
        return m_Window.postProcessingAct && m_Window.postProcessingAct->isChecked();
    }
    QCursor openHandCursor() override
    {
        return g_cursorOpenHand ? *g_cursorOpenHand : CStandInDockHost::openHandCursor();
    }
    QPixmap CreatePixmapThreadSafe(const QImage *image) override { return m_Window.CreatePixmapThreadSafe(image); }
    void FitPreviewOnce() override { m_Window.FitPreviewOnce(); }
    bool isPresetsDockVisible() override
    {
        return m_Window.m_pPresetsDockWidget && m_Window.m_pPresetsDockWidget->isVisible();
    }
    // One browser for every variant run, made on first use (a child of the
    // window, so it is destroyed with it).
    HDRAlgorithmBrowser *variantBrowser() override
    {
        if (!m_pBrowser)
        {
            m_pBrowser = new HDRAlgorithmBrowser(&m_Window);
            m_pBrowser->setupShortcuts(m_Window.m_pShortcutMap);
        }
        return m_pBrowser;
    }
    QString OpenImageFileDialog() override { return m_Window.OpenImageFileDialog(); }
    bool WriteResultImage(const QString &path, const uint16_t *image, int width, int height, int quality) override
    {
        return HDRMainWindow::WriteResultImage(path, image, quality, false, nullptr, width, height, QString(),
                                               nullptr);
    }
    void RefreshCompareDock() override
    {
        // The post-processing dock shows its own before and after.
        const QDockWidget *postProcessing = m_Window.m_pPostProcessingDockWidget;
        if (postProcessing && postProcessing->isVisible())
            return;
        m_Window.RefreshCompareDock();
    }

private:
    HDRMainWindow &m_Window;
    HDRAlgorithmBrowser *m_pBrowser = nullptr;
};

HDRMainWindow::HDRMainWindow(int openCLErrorFlag, const QString &arguments, const QString &systemName)
    : m_strSettingsFolder(MainWindowServices::Get().settingsFolder()), m_iOpenCLErrorFlag(openCLErrorFlag),
      m_strArguments(arguments), m_strSystemName(systemName)
{
    InitPixmapRequests();
    ReadOpenCLVersion();
    LoadAllProductSeriesIniInformation();
    LoadAllLinkIniInformation();
    LoadAddons();
    CreateCursors();

    // The style of a first start until the stored one is read here; the main
    // sheet comes before any child exists, so every child inherits it.
    SetStyleState(SStyleState());
    ReadStoredStyle();
    const double styleStart = MP_TimerTicks();
    LoadStyleSheet();
    QIcon::setThemeName(QString::fromLatin1(kIconTheme));
    std::cout << MP_TimerElapsedMs(styleStart) << " ms - setStyleSheetFromCSS" << std::endl;

    m_pOptionsWindow = new HDROptionsWindow(this);
    CreateActions();
    CreateMenus();
    RefreshFontFamilyMenuTitle();
    BuildStartPageHtml();
    CreateToolBars();
    CreateDocks();
    CreateViewerDialogs();
    CreateLayoutObjects();
    LoadShortcuts();
    UpdateWindowTitle();
    restoreDefaultWindowState();
    // Only the user's resets count.
    CountUsage("m_iWindowsResetted", -1);
    SaveOrRestoreWindowSettings(false);
    ResetDockStates();
    UpdateWindowTitle();

    // From here on the toolkit and the shell reach this window.
    m_pServices = std::make_unique<CServices>(*this);
    MainWindowServices::Install(m_pServices.get());
    InstallProtectionMasks();
    StartDownloads();
}

void HDRMainWindow::InstallProtectionMasks()
{
    // The post-processing stages protect regions through the exposure
    // series' masks, which they cannot reach themselves. A mask counts as
    // built when the optimizer buffers hold the image's size afterwards.
    CPostProcessing::SetMaskByKindFunction([](CExposureSeries &series, uint16_t *image, int width, int height,
                                              int fullWidth, int fullHeight, int kind) {
        if (kind < 1 || !image || width <= 0 || height <= 0)
            return false;
        series.CalcMaskByKind(image, width, height, fullWidth, fullHeight, 0, kind, 0.0f);
        return MP_UI_GetOptimizerBufferWidth() == width && MP_UI_GetOptimizerBufferHeight() == height;
    });
}

HDRMainWindow::~HDRMainWindow()
{
    if (&MainWindowServices::Get() == m_pServices.get())
        MainWindowServices::Install(nullptr);
    EndPixmapRequests();
    CPostProcessing::SetMaskByKindFunction({});
    // Made without a parent (the tool bar would take the box, but none is
    // built yet); a parent, once given, deletes it with the window.
    if (plexariComboBox && !plexariComboBox->parent())
        delete plexariComboBox;
    if (sendResultImageToAct)
        sendResultImageToAct->setMenu(nullptr);
    delete sendResultImageToMenu;
}

void HDRMainWindow::CreateDocks()
{
    // Added where they were registered; the layout then places them and
    // the display modes show and hide them.
    for (const SMainWindowDock &entry : RegisteredMainWindowDocks())
    {
        QDockWidget *dock = entry.create(this);
        dock->setObjectName(QString::fromLatin1(entry.objectName));
        addDockWidget(entry.area, dock);
    }
}

void HDRMainWindow::receiveMessage(const QString &text)
{
    std::cout << "Message received: " << text.toStdString() << std::endl;
}

SStyleState HDRMainWindow::StyleState() const
{
    SStyleState state;
    state.code = m_iStyleCode;
    state.color = m_iStyleColor;
    state.roundCorners = m_bStyleBorder;
    state.fontSizeIndex = m_iStyleFontSize;
    state.fontFamily = m_strStyleFontFamily;
    return state;
}

void HDRMainWindow::SetStyleState(const SStyleState &state)
{
    m_iStyleCode = state.code;
    m_iStyleColor = state.color;
    m_bStyleBorder = state.roundCorners;
    m_iStyleFontSize = state.fontSizeIndex;
    m_strStyleFontFamily = state.fontFamily;
}

QString HDRMainWindow::ReplaceStyleTokens(const QString &text) const
{
    return ::ReplaceStyleTokens(StyleState(), text);
}

QString HDRMainWindow::ReplaceStyleColorTokens(const QString &text, int r, int g, int b, bool roundCorners, int groups)
{
    return ::ReplaceStyleColorTokens(text, r, g, b, roundCorners, groups);
}

void HDRMainWindow::LoadStyleSheet()
{
    // A sheet that cannot be read leaves the current one; nothing to report.
    (void)LoadResolvedStyleSheet(StyleState(), this, QString::fromLatin1(kMainStyleSheet));
}

void HDRMainWindow::RestyleSendToMenu()
{
    SetResolvedStyleSheet(StyleState(), sendResultImageToMenu, SendToMenuSheet());
}

void HDRMainWindow::SetRedGradientButtonStyle(QWidget *widget) const
{
    SetResolvedStyleSheet(StyleState(), widget, GradientButtonSheet(EGradientButton::eRed));
}

void HDRMainWindow::SetGreenGradientButtonStyle(QWidget *widget) const
{
    SetResolvedStyleSheet(StyleState(), widget, GradientButtonSheet(EGradientButton::eGreen));
}

void HDRMainWindow::SetColoredButtonStyle(QWidget *widget, int checkedR, int checkedG, int checkedB, int hoverR,
                                          int hoverG, int hoverB, int hoverCheckedR, int hoverCheckedG,
                                          int hoverCheckedB, int normalR, int normalG, int normalB) const
{
    const SColoredButtonFaces faces{{checkedR, checkedG, checkedB},
                                    {hoverR, hoverG, hoverB},
                                    {hoverCheckedR, hoverCheckedG, hoverCheckedB},
                                    {normalR, normalG, normalB}};
    SetResolvedStyleSheet(StyleState(), widget, ColoredButtonSheet(faces));
}

void HDRMainWindow::SetGreenColoredButtonStyle(QWidget *widget) const
{
    SetGreenColoredButtonSheet(StyleState(), widget);
}
