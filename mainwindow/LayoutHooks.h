// What the window's layout asks of the docks and of the image view it
// arranges. They live in rooms above the main window, which never includes
// their headers: each implements the part of ILayoutDock that concerns it
// (the defaults do nothing) and the image view implements ILayoutImageView;
// the main window finds both with a cast. A dock whose room is not built yet
// is a CPlaceholderDock, made under the dock's object name and title.
#pragma once

#include "gui/toolkit/DockWidget.h"

#include <QPixmap>
#include <QSize>

class CExposure;

class ILayoutDock
{
public:
    virtual ~ILayoutDock();

    // HDR operator dock: every operator slider back to its default; the
    // current series' dynamic range into the label "Dynamik:".
    virtual void resetParameters() {}
    virtual void setDynamicRange() {}
    // Exposure dock: its image list scrolled to the top.
    virtual void ScrollToTop() {}
    // Exif dock: the exposure's EXIF groups and file name (null: none).
    virtual void SetExposure(CExposure * /*exposure*/) {}
    // Information docks: on re-applies the size rules, off frees the size.
    virtual void SetSizeConstraints(bool /*on*/) {}
    // Compare dock: its size rule, with adjustSize when asked.
    virtual void UpdateDockSize(bool /*adjust*/) {}
    // Compare dock: redraw when visible (false when hidden), and the lock
    // held around loading, with a redraw on unlocking when asked.
    virtual bool Refresh() { return false; }
    virtual void SetUpdateLocked(bool /*locked*/, bool /*refresh*/) {}
    // Timeline dock: the number of undo entries; adjustSize while floating
    // when asked.
    virtual int EntryCount() { return 0; }
    virtual void AdjustFloatingSize(bool /*adjust*/) {}
    // Timeline dock: how many of the oldest undo points must go so that the
    // count stays below `maximum` and `minimumFreeGB` stay free (-1: none),
    // and their removal under progress step 17.
    virtual int CountUndoPointsToRemove(int /*maximum*/, double /*minimumFreeGB*/) { return -1; }
    virtual void RemoveOldUndoPoints(int /*maximum*/, double /*minimumFreeGB*/, int /*expected*/) {}
    // Exposure and presets docks: their labels without highlight; the
    // exposure dock also forgets which picture it displays.
    virtual void resetLabelHighlights() {}
    virtual void ClearDisplaySelection() {}
    // Histogram dock: its picture, the size of the label that shows it and
    // its five switches "Luminanz", "R", "G", "B", "kumulativ".
    virtual void SetHistogramPixmap(const QPixmap & /*pixmap*/) {}
    virtual QSize HistogramPictureSize() { return QSize(-1, -1); }
    virtual void HistogramSwitches(bool switches[5])
    {
        for (int i = 0; i < 5; ++i)
            switches[i] = i < 4;
    }

    // The hooks of `dock`, or ones that do nothing when it has none (or is
    // null).
    static ILayoutDock &Of(QWidget *dock);
};

class ILayoutImageView
{
public:
    virtual ~ILayoutImageView();

    // The button "Zusatzfunktionen ein-/ausblenden" (checkable).
    virtual bool IsAdditionalFunctionsChecked() = 0;
    virtual void SetAdditionalFunctionsChecked(bool checked) = 0;
    // The fit-to-screen button "ZoomFit2Screen": its check state, and a
    // toggle as a click would make it.
    virtual bool IsFitToScreenChecked() = 0;
    virtual void ToggleFitToScreen() = 0;
    // Clicks the 1:1 button "Zoom1to1".
    virtual void ClickActualSize() = 0;
    virtual void SetPreviewModeButtonVisible(bool visible) = 0;
    virtual void SetRefreshNeeded(bool needed) = 0;
    // Fits the picture to the window and checks the fit-to-screen button.
    virtual void FitToScreenAndCheck() {}
    // Sets the fit-to-screen state as the button would.
    virtual void SetFitToScreen(bool /*fit*/) {}
    // The picture the view shows.
    virtual void SetImage(const QPixmap & /*pixmap*/) {}

    // The hooks of `view`, or ones that do nothing (buttons unchecked) when
    // there is no image view yet.
    static ILayoutImageView &Of(QWidget *view);
};

// What a plug-in hand-over asks of the docks with hand-over buttons (HDR
// operators, post-processing): show the buttons of the source application
// and the plug-in type (HandOverButtons.h). Found with a cast as above; a
// dock without buttons is passed over.
class IHandOverDock
{
public:
    virtual ~IHandOverDock();
    virtual void setPluginMode(const QString &application, const QString &pluginType) = 0;

    // The hand-over hooks of `dock`; null when it has none (or is null).
    static IHandOverDock *Of(QWidget *dock);
};

// The stand-in of a dock not built yet: the dock's title, object name and
// signals, placeable in every dock area. Its close button emits both close
// signals the docks use; the slot of the view shortcut logs "not built".
class CPlaceholderDock : public HDRDockWidget, public ILayoutDock, public IHandOverDock
{
    Q_OBJECT

public:
    // `closable`: the dock has a close button (the optional docks).
    CPlaceholderDock(const QString &title, const QString &objectName, bool closable, QWidget *parent);

    void infoText(QString &text) override;

    // Records the last hand-over, which the dock will show once it is built.
    void setPluginMode(const QString &application, const QString &pluginType) override;
    QString m_strPluginApplication;
    QString m_strPluginType;
    int m_iPluginModeCalls = 0;

signals:
    void closeClicked();
    void SigClosed();

public slots:
    // The magnifier lock of the post-processing dock.
    void OnRadarLock();

protected:
    void closeEvent(QCloseEvent *event) override;
};
