// The layout remembered between runs in window.ini: written when the window
// closes, applied once over the default layout while it is built.
#include "mainwindow/HDRMainWindow.h"

#include "mainwindow/LayoutHooks.h"
#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QAction>
#include <QDockWidget>
#include <QSettings>

namespace
{
// The check states kept in window.ini, in the order they are written after
// the info dock's size (the histogram key also sets the menu action, the
// frame colour is toggled so that its handlers run, the image view's button
// is not an action).
enum class ECheck
{
    eExif,
    eHistogram,
    eFrameColor,
    eAdditional,
    eCompare,
    eTimeline
};

struct SCheckKey
{
    const char *key;
    ECheck check;
};

const SCheckKey kChecksAfterInfoDock[] = {
    {"exifact/checked", ECheck::eExif},
    {"histogramact/checked", ECheck::eHistogram},
    {"framecoloract/checked", ECheck::eFrameColor},
    {"imagepreview/additional/checked", ECheck::eAdditional},
    {"comparewindowact/checked", ECheck::eCompare},
    {"timelinewindowact/checked", ECheck::eTimeline},
};

void SaveSize(QSettings &settings, const QString &prefix, const QWidget *widget)
{
    settings.setValue(prefix + "/width", widget->width());
    settings.setValue(prefix + "/height", widget->height());
}

// Only when both keys are present: one alone would give a dock of size 0.
void RestoreSize(const QSettings &settings, const QString &prefix, QWidget *widget)
{
    const QString width = prefix + "/width";
    const QString height = prefix + "/height";
    if (settings.contains(width) && settings.contains(height))
        widget->resize(static_cast<int>(settings.value(width).toUInt()),
                       static_cast<int>(settings.value(height).toUInt()));
}
} // namespace

void HDRMainWindow::SaveOrRestoreWindowSettings(bool save)
{
    QSettings settings(platform::SettingsFilePath(QStringLiteral("window.ini")), platform::PlainIniEditFormat());
    ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);
    QAction *const actions[] = {showExifAct, showHistogramAct, frameColorAct, nullptr, compareWindowAct,
                                timelineWindowAct};

    if (save)
    {
        settings.setValue("window/geometry", saveGeometry());
        settings.setValue("window/state", saveState(0));
        SaveSize(settings, QStringLiteral("presetsdock"), m_pPresetsDockWidget);
        settings.setValue("infoact/checked", showInfoAct->isChecked());
        SaveSize(settings, QStringLiteral("infodock"), m_pInfoDockWidget);
        for (const SCheckKey &row : kChecksAfterInfoDock)
        {
            QAction *action = actions[static_cast<int>(row.check)];
            settings.setValue(row.key, action ? action->isChecked() : view.IsAdditionalFunctionsChecked());
        }
        settings.sync();
        return;
    }

    // R1 to R5.
    if (settings.contains("window/geometry"))
        restoreGeometry(settings.value("window/geometry").toByteArray());
    if (settings.contains("window/state"))
        restoreState(settings.value("window/state").toByteArray(), 0);
    RestoreSize(settings, QStringLiteral("presetsdock"), m_pPresetsDockWidget);
    if (settings.contains("infoact/checked"))
        showInfoAct->setChecked(settings.value("infoact/checked").toBool());
    RestoreSize(settings, QStringLiteral("infodock"), m_pInfoDockWidget);

    // R6 to R9 and R11; setting a check state does not trigger the action,
    // so the docks follow the actions only when edit mode begins.
    for (const SCheckKey &row : kChecksAfterInfoDock)
    {
        if (!settings.contains(row.key))
            continue;
        const bool checked = settings.value(row.key).toBool();
        switch (row.check)
        {
        case ECheck::eHistogram:
            showHistogramMenuAct->setChecked(checked);
            showHistogramAct->setChecked(checked);
            break;
        case ECheck::eFrameColor:
            if (frameColorAct->isChecked() != checked)
                frameColorAct->toggle();
            break;
        case ECheck::eAdditional:
            view.SetAdditionalFunctionsChecked(checked);
            break;
        default:
            actions[static_cast<int>(row.check)]->setChecked(checked);
            break;
        }
    }
    // R10 (the compare and timeline check states of R11 touch no dock).
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    // R12.
    SyncTimelineAction();
}

void HDRMainWindow::SyncTimelineAction()
{
    if (!m_pTimelineDock || !timelineWindowAct)
        return;
    const bool hasEntries = ILayoutDock::Of(m_pTimelineDock).EntryCount() > 0;
    // What a trigger does, done directly: the action is still disabled at
    // start, and a disabled action ignores triggers.
    if (hasEntries != timelineWindowAct->isChecked())
    {
        timelineWindowAct->setChecked(hasEntries);
        OnTimelineWindowAct();
    }
}
