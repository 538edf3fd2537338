// The crop window: the modal dialog in which the user frames the result
// before it is saved (mode 0, with a subtitle and the scale-and-save window)
// or frames the source images for cropping (mode 1). The user edits
// m_CropData through the label and the panels, which all report to OnUpdate;
// Show hands back a copy fit for the mode. The data outlive each showing and
// are cleared only by a reset with data (the Reset button, new source
// images, a project reset).
#pragma once

#include "app/project/IProject.h"
#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/Dialog.h"
#include "gui/toolkit/HelperBuffers.h"
#include "mainwindow/CropWindowSeam.h"
#include "mainwindow/LayoutHooks.h"
#include "model/imagefiles/CropData.h"
#include "tools/crop/CropFrame.h"

class CCropBottomControls;
class CCropLabel;
class CCropSubtitleControls;
class CCropTopControls;
class CScaleAndSaveWindow;
class QBoxLayout;
class QLabel;
class QPainter;

class CCropWindow : public GUI::CDialog,
                    public IProject,
                    public IToolWindowHooks,
                    public IShortcutClient,
                    public ICropFrameHost
{
    Q_OBJECT

public:
    explicit CCropWindow(QWidget *parent);
    ~CCropWindow() override;

    // Runs the window modally in `mode` (an ECropWindowMode). Accepted: code
    // 0 and GetResultData of the edited record; otherwise code 1 and the
    // defaults. A frame the user made is kept in m_CropData either way.
    SCropWindowResult Show(int mode);
    // With `resetData`: defaults, an unplaced frame and reset panels. Unless
    // `creation`: the image's proportions and size from the current result
    // (a side below 24k + 8 pixels switches cropping off) and the aspect list.
    void Reset(bool resetData, bool creation) override;
    // The scale-and-save window, then this one, closed on the program's
    // behalf (only those that are open).
    void CloseWindows() override;
    void SetUpShortcuts(ShortcutMap *map) override;

    // A preset of the aspect list; the frame starts again from its initial
    // frame for the new ratio.
    void SetAspect(CAspectRatio::ERatios id);
    // Typed values A : B, each kept within 1.0..999.99; the preset id stays.
    void SetAspect(float a, float b);
    // What a caller receives of `data`: frame, aspect and helplines always;
    // subtitle and scale part only in mode 0 (the series is never scaled or
    // captioned). The scale preset and typed sizes stay at their defaults.
    SCropData GetResultData(const SCropData &data) const;

    // The body of OnUpdate: renders the preview into the label (while shown
    // and a result exists), refreshes the panels for flag bit 0 (bit 1 moves
    // the focus out of the aspect value boxes), and rewrites the status line.
    void Update(quint32 flags);
    // The cropped size of the full image in pixels and megapixels under the
    // label; unchanged while the frame is neither the initial frame nor a
    // crop. Tells the scale-and-save window of a new size.
    void UpdateStatusLabel();

    // Draws the subtitle of `data` in white over the whole of the painter's
    // device (the crop label's layout, without its preview box); nothing for
    // a device of zero size.
    static void DrawSubtitle(QPainter &painter, const SCropData &data);
    // The size unit k of the label on a screen `screenWidth` pixels wide: 3
    // at 1440 pixels and proportionally more on wider screens, never less.
    static int HandleUnitForScreen(int screenWidth);
    // w x h in megapixels with the fewest decimals (2, 3 or 4) that do not
    // round it to 0; 0 for less than 0.00005.
    static float Megapixels(int width, int height);

    // The crop settings only travel with the crop window's result.
    bool SaveProject(QSettings *, const QString &) override { return true; }
    void LoadProject(QSettings *, const QString &) override {}

    // What the label's frame editor reads.
    int HandleUnit() const override { return m_iHandleUnit; }
    float AspectRatio() const override { return m_CropData.fAspectRatio; }
    bool CenterCrop() const override { return m_CropData.bCenterCrop; }
    int AspectId() const override { return m_CropData.aspect.eRatio; }
    int WindowMode() const override { return m_iWindowMode; }
    const SCropData &CropData() const override { return m_CropData; }

    CCropLabel *Label() const { return m_pCropLabel; }
    CCropFrame &Frame() const;
    CCropTopControls *TopControls() const { return m_pTopControls; }
    CCropSubtitleControls *SubtitleControls() const { return m_pSubtitleControls; }
    CCropBottomControls *BottomControls() const { return m_pBottomControls; }
    QLabel *StatusLabel() const { return m_pStatusLabel; }
    QWidget *Separator() const { return m_pSeparator; }
    CScaleAndSaveWindow *ScaleAndSaveWindow() const { return m_pScaleAndSaveWindow; }

    // The record the panels and the label edit.
    SCropData m_CropData;
    // The record of the last plain acceptance, whose scale part comes back at
    // the next showing.
    SCropData m_LastCropData;

public slots:
    void OnUpdate(quint32 flags);
    void OnResetClicked();
    void OnScaleAndSave();
    void OnAccept();
    void OnReject();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void CreateStatusRow(QBoxLayout *layout);
    void UpdateWindowTitle();
    void ApplyStatusStyle();

    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    int m_iHandleUnit = 3;
    int m_iWindowMode = eCROP_RESULT;
    bool m_bScaleAccepted = false;
    Helper::CGrowingBuffer<uint32_t> m_DisplayBuffer;
    CCropLabel *m_pCropLabel = nullptr;
    QLabel *m_pStatusLabel = nullptr;
    CCropTopControls *m_pTopControls = nullptr;
    QWidget *m_pSeparator = nullptr;
    CCropSubtitleControls *m_pSubtitleControls = nullptr;
    CCropBottomControls *m_pBottomControls = nullptr;
    CScaleAndSaveWindow *m_pScaleAndSaveWindow = nullptr;
};
