#include "mainwindow/LayoutHooks.h"

#include <QCloseEvent>

#include <algorithm>
#include <cstdio>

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

CPlaceholderDock::CPlaceholderDock(const QString &title, const QString &objectName, bool closable, QWidget *parent)
    : HDRDockWidget(title, parent)
{
    setObjectName(objectName);
    // The information docks sit at the bottom and the start panel at the
    // top; a placeholder goes wherever its dock will.
    setAllowedAreas(Qt::AllDockWidgetAreas);
    if (closable)
        setFeatures(features() | QDockWidget::DockWidgetClosable);
}

void CPlaceholderDock::infoText(QString & /*text*/) {}

void CPlaceholderDock::setPluginMode(const QString &application, const QString &pluginType)
{
    m_strPluginApplication = application;
    m_strPluginType = pluginType;
    ++m_iPluginModeCalls;
}

void CPlaceholderDock::AddEntry(const uint16_t *thumbnail, int index, const QString &note, bool last)
{
    STimelineEntry entry{index, note, last, {0, 0, 0}};
    if (thumbnail)
        std::copy(thumbnail, thumbnail + 3, entry.firstPixel);
    m_TimelineEntries.append(entry);
}

void CPlaceholderDock::OnRadarLock()
{
    std::printf("%s::OnRadarLock(): not built\n", qPrintable(objectName()));
    std::fflush(stdout);
}

void CPlaceholderDock::closeEvent(QCloseEvent *event)
{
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

CPlaceholderWindow::CPlaceholderWindow(const char *className, const QString &title, const QString &objectName,
                                       QWidget *parent)
    : QDialog(parent), m_pClassName(className)
{
    setObjectName(objectName);
    setWindowTitle(title);
}

void CPlaceholderWindow::LogNotBuilt(const char *method) const
{
    std::printf("%s::%s(): not built\n", m_pClassName, method);
    std::fflush(stdout);
}

void CPlaceholderWindow::Clear() { LogNotBuilt("Clear"); }
void CPlaceholderWindow::ResetSettings() { LogNotBuilt("ResetSettings"); }
void CPlaceholderWindow::ResetStencils() { LogNotBuilt("ResetStencils"); }
void CPlaceholderWindow::UpdateIfVisible() { LogNotBuilt("UpdateIfVisible"); }
void CPlaceholderWindow::Reset(bool /*data*/, bool /*creation*/) { LogNotBuilt("Reset"); }
void CPlaceholderWindow::CloseWindows() { LogNotBuilt("CloseWindows"); }
void CPlaceholderWindow::exitClicked() { LogNotBuilt("exitClicked"); }
bool CPlaceholderWindow::ShowStencilPainter(uint16_t *, int, int)
{
    LogNotBuilt("Show");
    return false;
}

void CPlaceholderWindow::showEvent(QShowEvent *event)
{
    LogNotBuilt("Show");
    QDialog::showEvent(event);
}
