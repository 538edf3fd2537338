// A recording stand-in for the main window: installs itself for its
// lifetime, records every call by name and answers with programmable
// results. Styles and pixmaps behave like the program's stand-in.
#pragma once

#include "gui/toolkit/MainWindowServices.h"
#include "tests/support/FakeBatchDocks.h"

#include <QStringList>
#include <QVector>

namespace testsupport
{
class CFakeMainWindowServices : public MainWindowServices
{
public:
    CFakeMainWindowServices();
    ~CFakeMainWindowServices() override;

    QString ReplaceStyleTokens(const QString &styleSheet) override;
    // Record the call and the widget.
    void SetGreenColoredButtonStyle(QWidget *widget) override;
    void SetGreenGradientButtonStyle(QWidget *widget) override;
    void SetRedGradientButtonStyle(QWidget *widget) override;
    QCursor openHandCursor() override;
    QCursor pipetteCursor() override;
    QCursor crossCursor() override;
    // Answers m_strHomepageUrl.
    QString homepageUrl() override;
    QString settingsFolder() override;
    QRect mainWindowGeometry() override;
    bool isInfoActionChecked() override;
    void ShowInfoDock(bool checked) override;
    void showInfoClickedExternal(bool show) override;
    void hideInfoDock() override;
    QString infoText() override;
    void setInfoText(const QString &html) override;
    void SetSliderCaption(const QString &caption) override;
    QPixmap CreatePixmapThreadSafe(const QImage *image) override;
    int MT_SaveDataBuffer(int count, const QString *paths, void *const *buffers, const int *widths,
                          const int *heights, const int *bytesPerPixel) override;
    int MT_LoadDataBuffer(int count, const QString *paths, void *const *buffers, const int *widths,
                          const int *heights, const int *bytesPerPixel) override;
    QString pluginType() override;
    // Answers m_strHostApplication.
    QString GetHostApplication() override;
    int saveMode() override;
    bool saveProjectToPath(const QString &projectFilePath) override;
    HDRStatistic *statistic() override;
    const SSePa_CalcParams *selectivePainterParams() override;
    // Answer m_iWeightPresetIndex and m_ViewSize; the effects only record.
    int weightPresetIndex() override;
    QSize imageViewSize() override;
    void SeriesResultChanged() override;
    void FitPreviewOnce() override;
    void RefreshCompareDock() override;
    // The recording docks; the call is recorded as "EnsureSystemTexturesLoaded".
    IBatchDocks &batchDocks() override { return m_BatchDocks; }
    void EnsureSystemTexturesLoaded() override;
    // Recorded as "UpdateSendToActionTexts".
    void UpdateSendToActionTexts() override;
    // m_pRAWWindow when set, else the program's answer.
    IRAWDevelopmentWindow &rawDevelopmentWindow() override;

    // One entry per call: the service's name.
    QStringList m_Calls;
    CFakeBatchDocks m_BatchDocks;
    IRAWDevelopmentWindow *m_pRAWWindow = nullptr; // not owned

    // Answers.
    QRect m_Geometry;
    bool m_bInfoActionChecked = false;
    bool m_bInfoDockVisible = false;
    QString m_strInfoText;
    QString m_strSliderCaption;
    int m_iDataBufferResult = 0;
    QString m_strPluginType;
    QString m_strHostApplication;
    QString m_strHomepageUrl = QStringLiteral("https://home.example/");
    int m_iSaveMode = 8;
    bool m_bSaveProjectResult = true;
    int m_iWeightPresetIndex = 1;
    QSize m_ViewSize{0, 0};

    // The last data-buffer call's entries.
    struct SDataEntry
    {
        QString path;
        void *buffer;
        int width, height, bytesPerPixel;
    };
    QVector<SDataEntry> m_LastDataEntries;
    QString m_strLastProjectPath;
    QWidget *m_pLastStyledWidget = nullptr;
    // What statistic() answers (not owned).
    HDRStatistic *m_pStatistic = nullptr;
    // What selectivePainterParams() answers (not owned).
    const SSePa_CalcParams *m_pSelectivePainter = nullptr;

private:
    int RecordData(const char *name, int count, const QString *paths, void *const *buffers, const int *widths,
                   const int *heights, const int *bytesPerPixel);

    CStandInMainWindowServices m_StandIn;
};
} // namespace testsupport
