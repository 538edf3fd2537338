// The two choice lists of the post-processing dock: the tone-mapping
// operators and the filters of the other categories. They keep no operator
// data: every item carries the operator id (Qt::UserRole) and its category
// colour (background), and the lists hand the user's choices to the dock
// through signals. Their context menus are built by buildContextMenu, which
// the context-menu event runs and tests read.
#pragma once

#include <QListWidget>

class HDRPostProcessingDockWidget;
class QAction;
class QMenu;

class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit HDRTonemappingListWidget(QWidget *parent = nullptr);
    ~HDRTonemappingListWidget() override;

    // The menu for a request over `item` (null: over empty space), owned by
    // the caller; null when there is nothing to offer. Remembers `item` as
    // the one the menu's actions act on.
    virtual QMenu *buildContextMenu(QListWidgetItem *item);

signals:
    // "hinzufügen" on an item: the dock adds that operator to the stack.
    void contextItemAdd(QListWidgetItem *item);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // An action of this list with its theme icon (empty when the name has
    // none) and its translated text, reporting to contextClick().
    QAction *CreateAction(const char *iconName, const QString &text);

    QAction *m_pAddAct = nullptr;
    // The item under the latest context-menu request (not owned; null over
    // empty space).
    QListWidgetItem *m_pContextItem = nullptr;

protected slots:
    virtual void contextClick();
};

class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT

public:
    // `dock` is the parent, whose category buttons the menu mirrors.
    explicit HDRPostProcessListWidget(HDRPostProcessingDockWidget *dock);
    ~HDRPostProcessListWidget() override;

    // "hinzufügen" over an item, then the filter entries: all on, all off,
    // the seven categories with icons that show their buttons' states, and
    // Panorama.
    QMenu *buildContextMenu(QListWidgetItem *item) override;

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterPanorama();
    void contextFilterNone();

protected slots:
    void contextClick() override;

private:
    QAction *m_pFilterAllAct = nullptr;
    QAction *m_pFilterEnhanceAct = nullptr;
    QAction *m_pFilterGeometryAct = nullptr;
    QAction *m_pFilterExposureAct = nullptr;
    QAction *m_pFilterColorizeAct = nullptr;
    QAction *m_pFilterSmoothAct = nullptr;
    QAction *m_pFilterArtisticAct = nullptr;
    QAction *m_pFilterMaskAct = nullptr;
    QAction *m_pFilterPanoramaAct = nullptr;
    QAction *m_pFilterNoneAct = nullptr;
    HDRPostProcessingDockWidget *m_pDock;
};
