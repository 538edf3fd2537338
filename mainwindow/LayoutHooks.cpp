#include "mainwindow/LayoutHooks.h"

#include <QCloseEvent>

namespace
{
class CNoLayoutDock : public ILayoutDock
{
};

// No image view yet: every button reads unchecked and nothing happens.
class CNoImageView : public ILayoutImageView
{
public:
    bool IsAdditionalFunctionsChecked() override { return false; }
    void SetAdditionalFunctionsChecked(bool) override {}
    bool IsFitToScreenChecked() override { return false; }
    void ToggleFitToScreen() override {}
    void ClickActualSize() override {}
    void SetPreviewModeButtonVisible(bool) override {}
    void SetRefreshNeeded(bool) override {}
};
} // namespace

ILayoutDock::~ILayoutDock() = default;

ILayoutDock &ILayoutDock::Of(QWidget *dock)
{
    // One object serves every failed lookup, which works because it holds no state; the cast below
    // also yields null for a null dock.
    static CNoLayoutDock none;
    auto *hooks = dynamic_cast<ILayoutDock *>(dock);
    return hooks ? *hooks : none;
}

IHandOverDock::~IHandOverDock() = default;

IHDROperatorSource::~IHDROperatorSource() = default;

IHDROperatorSource *IHDROperatorSource::Of(QWidget *dock) { return dynamic_cast<IHDROperatorSource *>(dock); }

IHandOverDock *IHandOverDock::Of(QWidget *dock) { return dynamic_cast<IHandOverDock *>(dock); }

ILayoutImageView::~ILayoutImageView() = default;

void ILayoutImageView::ActualSizeUnlessFit()
{
    // The check state is read first because the picture was made anew: clicking 1:1 here would
    // lose the user's choice to fit.
    if (IsFitToScreenChecked())
        FitToScreenAndCheck();
    else
        ClickActualSize();
}

ILayoutImageView &ILayoutImageView::Of(QWidget *view)
{
    static CNoImageView none;
    auto *hooks = dynamic_cast<ILayoutImageView *>(view);
    return hooks ? *hooks : none;
}

CEmptyDock::CEmptyDock(const QString &title, const QString &objectName, bool closable, QWidget *parent)
    : HDRDockWidget(title, parent)
{
    setObjectName(objectName);
    // The information docks sit at the bottom and the start panel at the
    // top; the empty dock goes wherever its row's dock would.
    setAllowedAreas(Qt::AllDockWidgetAreas);
    // Adds the flag to the features already set; otherwise they stay as the base class left them.
    if (closable)
        setFeatures(features() | QDockWidget::DockWidgetClosable);
}

void CEmptyDock::infoText(QString & /*text*/) {}

void CEmptyDock::closeEvent(QCloseEvent *event)
{
    // The base class handles the event before the signals go out, so receivers run after its close
    // handling.
    HDRDockWidget::closeEvent(event);
    emit closeClicked();
    emit SigClosed();
}

IToolWindowHooks::~IToolWindowHooks() = default;

IToolWindowHooks &IToolWindowHooks::Of(QWidget *window)
{
    static IToolWindowHooks none;
    auto *hooks = dynamic_cast<IToolWindowHooks *>(window);
    return hooks ? *hooks : none;
}
