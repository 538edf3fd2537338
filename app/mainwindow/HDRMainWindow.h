// Stand-in for the main window until the real one is built: it keeps what
// the start hands over and logs the messages of later starts, so the start
// sequence, the hand-over and the shut-down already run in their final order.
// Its style is complete: the five style values, the main sheet and the
// button and menu sheets that every window asks it for.
#pragma once

#include "gui/style/StyleResolver.h"

#include <QMainWindow>
#include <QString>

class QMenu;

class HDRMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    HDRMainWindow(int openCLErrorFlag, const QString &arguments, const QString &systemName);

    int openCLErrorFlag() const { return m_iOpenCLErrorFlag; }
    const QString &startArguments() const { return m_strArguments; }
    const QString &systemName() const { return m_strSystemName; }

    // --- Style ------------------------------------------------------------
    // The five style values; setting them changes no sheet until the next
    // LoadStyleSheet (the stored-style writer sets them this way).
    SStyleState StyleState() const;
    void SetStyleState(const SStyleState &state);

    // A copy of `text` with every token replaced for the current style; also
    // hands the engine the style's interface colours.
    QString ReplaceStyleTokens(const QString &text) const;
    // The colour and radius tokens of the chosen groups (EStyleTokenGroup)
    // for a given base colour; the engine bit sets the engine's colours.
    static QString ReplaceStyleColorTokens(const QString &text, int r, int g, int b, bool roundCorners,
                                           int groups);
    // Reads the main sheet resource anew, resolves it and sets it on the
    // window; a resource that cannot be read leaves the current sheet.
    void LoadStyleSheet();
    // Gives the send-to menu (which has no parent to inherit from) the main
    // sheet's menu rules; nothing while the menu does not exist.
    void RestyleSendToMenu();
    // Button sheets, resolved for the current style; a null widget is left
    // alone.
    void SetRedGradientButtonStyle(QWidget *widget) const;
    void SetGreenGradientButtonStyle(QWidget *widget) const;
    // Faces: checked, hover, hover while checked, normal (r, g, b each).
    void SetColoredButtonStyle(QWidget *widget, int checkedR, int checkedG, int checkedB, int hoverR, int hoverG,
                               int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR,
                               int normalG, int normalB) const;
    // The green coloured sheet mixed with the engine's background colour, for
    // checkable headline buttons.
    void SetGreenColoredButtonStyle(QWidget *widget) const;

    // The drop-down menu of the send-to-editor action, made with the actions
    // (no parent); null until then.
    QMenu *sendResultImageToMenu = nullptr;

public slots:
    // The arguments of a later start, handed over by the application object.
    void receiveMessage(const QString &text);

private:
    int m_iOpenCLErrorFlag;
    QString m_strArguments;
    QString m_strSystemName;

    // The style as stored (the defaults of a first start until it is read).
    int m_iStyleCode;
    int m_iStyleColor;
    bool m_bStyleBorder;
    int m_iStyleFontSize;
    QString m_strStyleFontFamily;
};
