// The EXIF dock: the metadata of one exposure in eight foldable sections,
// one per metadata group (1 to 8), each holding the group's HTML table, and
// a button that opens the master exposure's GPS position on a map web site.
//
// The dock keeps its own copy of the group titles and tables: the exposure
// they came from may be deleted (a new project, a removed image) while the
// dock still lays them out.
#pragma once

#include "gui/toolkit/DockWidget.h"
#include "mainwindow/LayoutHooks.h"

#include <QMap>
#include <QString>

#include <functional>

class CExposure;
class HDRCollapsible;
class QLabel;
class QPushButton;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget, public ILayoutDock
{
    Q_OBJECT

public:
    static constexpr int kSections = 8;

    HDRExifDockwidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExifDockwidget() override;

    void infoText(QString &text) override { (void)text; }

    // Shows the metadata groups of `exposure` (read on first use); null
    // forgets the groups shown and hides every section.
    void SetExposure(CExposure *exposure) override;
    // The first two sections expanded, the others collapsed, without
    // announcing it.
    void ResetSections();

    // Where the GPS button takes its position from: the master exposure of
    // the main window's series (null: none). Tests install their own.
    using MasterExposureSource = std::function<CExposure *()>;
    void SetMasterExposureSource(MasterExposureSource source) { m_fnMasterExposure = std::move(source); }

    // The map address for a position: the base address, "/#map=17/", then
    // latitude and longitude in decimal degrees, negative for the references
    // "S" and "W".
    static QString MapUrl(const QString &latitudeRef, const QString &latitude, const QString &longitudeRef,
                          const QString &longitude);

    HDRCollapsible *m_apSections[kSections] = {};
    QTextBrowser *m_apTextPanes[kSections] = {};
    QPushButton *m_pGpsButton = nullptr;
    // Shown in place of the sections when the exposure carries no metadata:
    // an empty dock would look like one that failed to read it.
    QLabel *m_pNoExifLabel = nullptr;

signals:
    void closeClicked();

public slots:
    void resizeContent();
    void gpsButtonClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    CExposure *MasterExposure() const;

    // The groups of the exposure shown last, keyed by group number; valid
    // once an exposure has been shown.
    bool m_bHasMetadata = false;
    QMap<unsigned int, QString> m_mapTitles;
    QMap<unsigned int, QString> m_mapTables;
    MasterExposureSource m_fnMasterExposure;
};
