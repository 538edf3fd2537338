// A dock for the main window's tests: placeable in every dock area, it
// answers the layout hooks with their defaults and keeps what the window
// hands it (the information page, the fill mode, the last hand-over, the
// timeline's entries and the magnifier locks). Its close button emits both
// close signals the docks use. Tests derive from it to answer further hooks.
#pragma once

#include "gui/toolkit/DockWidget.h"
#include "mainwindow/LayoutHooks.h"

#include <QCloseEvent>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cstdint>

class CRecordingDock : public HDRDockWidget, public ILayoutDock, public IHandOverDock
{
    Q_OBJECT

public:
    // `closable`: the dock has a close button (the optional docks).
    CRecordingDock(const QString &title, const QString &objectName, bool closable, QWidget *parent)
        : HDRDockWidget(title, parent)
    {
        setObjectName(objectName);
        setAllowedAreas(Qt::AllDockWidgetAreas);
        if (closable)
            setFeatures(features() | QDockWidget::DockWidgetClosable);
    }

    void infoText(QString &) override {}
    void SetInfoText(const QString &html) override { m_strInfoText = html; }
    void SetFillMode(bool fill) override { m_bFillMode = fill; }
    QString m_strInfoText;
    bool m_bFillMode = false;

    void setPluginMode(const QString &application, const QString &pluginType) override
    {
        m_strPluginApplication = application;
        m_strPluginType = pluginType;
        ++m_iPluginModeCalls;
    }
    QString m_strPluginApplication;
    QString m_strPluginType;
    int m_iPluginModeCalls = 0;

    // As the timeline dock: each entry's index, note and newest mark, and the
    // thumbnail's first pixel.
    struct STimelineEntry
    {
        int index;
        QString note;
        bool last;
        uint16_t firstPixel[3];
    };
    QVector<STimelineEntry> m_TimelineEntries;
    void Clear() override { m_TimelineEntries.clear(); }
    void AddEntry(const uint16_t *thumbnail, int index, const QString &note, bool last) override
    {
        STimelineEntry entry{index, note, last, {0, 0, 0}};
        if (thumbnail)
            std::copy(thumbnail, thumbnail + 3, entry.firstPixel);
        m_TimelineEntries.append(entry);
    }
    int EntryCount() override { return int(m_TimelineEntries.size()); }

    int m_iRadarLocks = 0;

signals:
    void closeClicked();
    void SigClosed();

public slots:
    // The magnifier lock of the post-processing dock.
    void OnRadarLock() { ++m_iRadarLocks; }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        HDRDockWidget::closeEvent(event);
        emit closeClicked();
        emit SigClosed();
    }
};
