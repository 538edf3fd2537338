/*
 * Keeps the window's five style values and turns them into style sheets. SetStyleState spreads a
 * state over the members and StyleState gathers them again; the sheet methods pass such a fresh
 * copy to the free functions of gui/style, so they resolve for the style held at that moment. The
 * static colour replacement works from its arguments alone. Sheets set earlier on buttons or the
 * menu do not follow a style change until their method is called again.
 */
#include "app/mainwindow/HDRMainWindow.h"

#include "gui/style/StyleApply.h"
#include "gui/style/StyleSheets.h"

#include <QMenu>

#include <iostream>

namespace
{
// The one sheet applied to the main window; every child inherits it.
const char *const kMainStyleSheet = ":/styles/style_flat_zq.css";
} // namespace

HDRMainWindow::HDRMainWindow(int openCLErrorFlag, const QString &arguments, const QString &systemName)
    : m_iOpenCLErrorFlag(openCLErrorFlag), m_strArguments(arguments), m_strSystemName(systemName)
{
    // The style of a first start until the stored one is read here; the main
    // sheet comes before any child exists, so every child inherits it.
    SetStyleState(SStyleState());
    // Reads all five style members, which have no initial values of their own, so it must follow
    // SetStyleState.
    LoadStyleSheet();
}

void HDRMainWindow::receiveMessage(const QString &text)
{
    // endl flushes, so the line appears at once even when the output goes to a pipe or file.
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

// The counterpart of StyleState: a new style value has to be added to both, or it is lost on the
// way through.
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
    // The leading :: picks the free function. Without it this method, which has the same
    // parameters, would call itself without end.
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
    // Filled by position, so the order of the four triples must match the fields of
    // SColoredButtonFaces.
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
