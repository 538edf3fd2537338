#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowServicesSeam.h"

#include "app/browser/HDRAlgorithmBrowser.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/MainWindowDocks.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "app/statistic/HDRStatistic.h"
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
} // namespace

void HDRMainWindow::InstallServices()
{
    m_pServices = std::make_unique<CServices>(*this);
    MainWindowServices::Install(m_pServices.get());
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
    // First, while the docks that read the series still exist.
    DeleteExposureSeries();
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
