// The main window. Its constructor runs the construction steps in their
// fixed order; steps whose owners are not built yet are named no-ops, and
// slots whose owners are not built log one "not built" line, so the actions,
// menus and the window's services already stand in their final places.
// It answers MainWindowServices for the toolkit and the shell while it
// exists.
#pragma once

#include "gui/style/StyleResolver.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class HDROptionsWindow;
struct SCropData;
struct SCropStageResult;
class QAction;
class QDockWidget;
class QMenu;

namespace GUI
{
class CComboBox;
class CPushButton;
} // namespace GUI

class HDRMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    HDRMainWindow(int openCLErrorFlag, const QString &arguments, const QString &systemName);
    ~HDRMainWindow() override;

    // Room for the font-family entries: the default font and at most 99
    // families.
    static constexpr int kFontFamilySlots = 100;
    static constexpr int kExternalEditorCount = 12;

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

    // --- Construction steps ------------------------------------------------
    // The command objects, made once from one table (see the .cpp).
    void CreateActions();
    // The six menus with their sub-menus and the font-family entries of the
    // system's fonts.
    void CreateMenus();
    // Fills `fontFamilyMenu` with the default-font entry, a separator and
    // the families of `families` that FontFamilyFilter offers; entries made
    // before are removed first.
    void CreateFontFamilyEntries(const QStringList &families);
    // The other installed products of the family, from the registration
    // files in the home folder's "ProjectData".
    void LoadAllProductSeriesIniInformation();
    // The window title's suffix and the home page address.
    void LoadAllLinkIniInformation();
    // Makes the remembered family product current in `plexariComboBox`.
    void RestoreSelectedExternal();

    HDROptionsWindow *optionsWindow() const { return m_pOptionsWindow; }

    // --- Result images (HDRMainWindowResultImage.cpp, ...ResultCrop.cpp) ---
    // Writes the RGB16 `image` in the format its path's ending chooses
    // (ResultImageFormats.h), after cropping, captioning and scaling it by
    // `cropData` when given. `quality` 1..99 is the JPEG quality (any other
    // value: the options' slider); `allowFloatData` says that high-dynamic-
    // range data stands behind the image (`preparedFloat`, same size, or the
    // current series' merge) for the 32-bit formats; `sourceImagePath` names
    // the image whose metadata the file gets. Reports on progress step 4 and
    // returns true only when the file was written.
    static bool WriteResultImage(const QString &path, const uint16_t *image, int quality, bool allowFloatData,
                                 const float *preparedFloat, int width, int height, const QString &sourceImagePath,
                                 const SCropData *cropData);
    // The writer's crop, caption and scale stage: `result` receives the image
    // to write (the input when it could not crop) and keeps its buffers.
    static void ApplyCropDataToResult(const uint16_t *image, int width, int height, const SCropData &cropData,
                                      SCropStageResult &result);

    // --- Actions, buttons and menus ------------------------------------------
    GUI::CPushButton *logoButton = nullptr;
    QAction *newProjectAct = nullptr;
    QAction *openProjectAct = nullptr;
    QAction *exampleProject1Act = nullptr;
    QAction *exampleProject2Act = nullptr;
    QAction *exampleProject3Act = nullptr;
    QAction *saveProjectAct = nullptr;
    QAction *saveProjectAsAct = nullptr;
    QAction *loadImageAct = nullptr;
    QAction *exposureSeriesBrowseAct = nullptr;
    QAction *historyShowAct = nullptr;
    QAction *saveResultImageAct = nullptr;
    QAction *printResultImageAct = nullptr;
    QAction *clipboardResultImageAct = nullptr;
    QAction *sendResultImageToPlexariAct = nullptr;
    // The family product to send to; no parent until the tool bar takes it.
    GUI::CComboBox *plexariComboBox = nullptr;
    QAction *sendResultImageToAct = nullptr;
    QAction *sendResultImageToNo1Act = nullptr;
    QAction *sendResultImageToNo2Act = nullptr;
    QAction *sendResultImageToNo3Act = nullptr;
    QAction *sendResultImageToNo4Act = nullptr;
    QAction *sendResultImageToNo5Act = nullptr;
    QAction *sendResultImageToNo6Act = nullptr;
    QAction *sendResultImageToNo7Act = nullptr;
    QAction *sendResultImageToNo8Act = nullptr;
    QAction *sendResultImageToNo9Act = nullptr;
    QAction *sendResultImageToNo10Act = nullptr;
    QAction *sendResultImageToNo11Act = nullptr;
    QAction *sendResultImageToNo12Act = nullptr;
    QAction *createExposureSeriesAct = nullptr;
    QAction *setUndoAct = nullptr;
    QAction *getUndoAct = nullptr;
    QAction *timelineWindowAct = nullptr;
    QAction *sequencePlayerAct = nullptr;
    QAction *panoramaViewAct = nullptr;
    QAction *compareWindowAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *rawModuleAct = nullptr;
    QAction *postProcessingAct = nullptr;
    QAction *rawDevelopmentAct = nullptr;
    QAction *restoreDefaultWindowStateAct = nullptr;
    QAction *propertiesAct = nullptr;
    QAction *resetInterfaceSettingsAct = nullptr;
    QAction *resetGfxCalcSettingsAct = nullptr;
    QAction *batchProcessingAct = nullptr;
    QAction *homepageAct = nullptr;
    QAction *statisticAct = nullptr;
    QAction *benchmarkAct = nullptr;
    QAction *updateCheckAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *shortcutAct = nullptr;
    QAction *rawformatAct = nullptr;
    QAction *showInfoAct = nullptr;
    QAction *showExifAct = nullptr;
    QAction *showHistogramAct = nullptr;
    QAction *showFullscreenAct = nullptr;
    QAction *showHistogramMenuAct = nullptr;
    QAction *styleSheet1Act = nullptr;
    QAction *styleSheet2Act = nullptr;
    QAction *styleSheet3Act = nullptr;
    QAction *styleSheet4Act = nullptr;
    QAction *styleSheet5Act = nullptr;
    QAction *styleSheet6Act = nullptr;
    QAction *styleSheet7Act = nullptr;
    QAction *styleSheetFreeAct = nullptr;
    QAction *fontSize1Act = nullptr;
    QAction *fontSize2Act = nullptr;
    QAction *fontSize3Act = nullptr;
    QAction *fontSize4Act = nullptr;
    QAction *fontSize5Act = nullptr;
    QAction *frameColorAct = nullptr;
    QAction *importAddonAct = nullptr;
    QAction *removeAddonAct = nullptr;
    QAction *infoAddonAct = nullptr;

    // The drop-down menu of the send-to-editor action, made with the actions
    // (no parent); null until then.
    QMenu *sendResultImageToMenu = nullptr;

    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *extrasMenu = nullptr;
    QMenu *infoMenu = nullptr;
    QMenu *addonMenu = nullptr;
    QMenu *projectMenu = nullptr;
    QMenu *styleMenu = nullptr;
    QMenu *fontFamilyMenu = nullptr;
    QMenu *fontSizeMenu = nullptr;
    QMenu *resetMenu = nullptr;

    // Element 0 is the default font (name ""), 1..k the offered families;
    // the elements above hold no action.
    QAction *fontFamilyActs[kFontFamilySlots] = {};
    QString fontFamilyNames[kFontFamilySlots];

    // --- Family products and identity -----------------------------------
    QStringList m_slPlexariNames;
    QStringList m_slPlexariApplications;
    QString m_sCaptionSuffix;
    QString m_sHomepageUrl;

public slots:
    // The arguments of a later start, handed over by the application object.
    void receiveMessage(const QString &text);

    // The slots of the actions. Each one whose owner is not built yet logs
    // "HDRMainWindow::<slot>(): not built".
    void dravikLogo();
    void newProjectFromAction();
    void openProjectFromAction();
    void exampleProject();
    void saveProject();
    void saveProjectAs();
    void loadImageFromAction();
    void exposureSeriesBrowse();
    void historyShow();
    void saveResultImage();
    void printResultImage();
    void clipboardResultImage();
    void sendResultImageToPlexari();
    void SelectedPlexariComboBoxChanged(int index);
    void sendResultImageToAction();
    void sendResultImageToNo1Action();
    void sendResultImageToNo2Action();
    void sendResultImageToNo3Action();
    void sendResultImageToNo4Action();
    void sendResultImageToNo5Action();
    void sendResultImageToNo6Action();
    void sendResultImageToNo7Action();
    void sendResultImageToNo8Action();
    void sendResultImageToNo9Action();
    void sendResultImageToNo10Action();
    void sendResultImageToNo11Action();
    void sendResultImageToNo12Action();
    void createExposureSeries();
    void setUndo();
    void getUndo();
    void OnTimelineWindowAct();
    void sequencePlayer();
    void panoramaView();
    void OnCompareWindowAct();
    void exit();
    void rawModule();
    void postProcessing();
    void rawDevelopmentActionClicked();
    void resetWindowState();
    void properties();
    void resetInterfaceSettings();
    void resetGfxCalcSettings();
    void batchProcessing();
    void homepage();
    void statistic();
    void benchmark();
    void updateCheckOnMenu();
    void about();
    void shortcut();
    void rawformat();
    void showInfoClicked();
    void showExifClicked();
    void showHistogramClicked();
    void showFullscreenClicked();
    void styleSheetActClicked();
    void frameColorClicked(bool checked);
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();
    // The HDR operator dock's two signals: the operator or a parameter
    // changed, and a change that needs a new merge whatever changed.
    void operatorUpdated();
    void operatorUpdatedForced();

private:
    class CServices;

    // Construction steps whose owners are not built yet: each is a named
    // no-op in its place of the constructor's order.
    void ReadOpenCLVersion() {}
    void LoadAddons() {}
    void CreateCursors() {}
    void ReadStoredStyle() {}
    void RefreshStyleMenu() {}
    void RefreshFontSizeMenu() {}
    void RefreshFontFamilyMenuTitle() {}
    void BuildStartPageHtml() {}
    void CreateToolBars() {}
    void LoadShortcuts() {}
    void UpdateWindowTitle() {}
    void restoreDefaultWindowState() {}
    void SaveOrRestoreWindowSettings(bool /*save*/) {}
    void ResetDockStates() {}
    void StartDownloads() {}

    // The docks registered by the program's start (MainWindowDocks.h).
    void CreateDocks();
    void CreatePlexariComboBox();
    void CreateSendToMenu();

    HDROptionsWindow *m_pOptionsWindow = nullptr;
    std::unique_ptr<CServices> m_pServices;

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
