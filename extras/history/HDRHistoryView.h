// The history browser: the thumbnails of the image entries or of the
// project entries slide past in a strip whose middle item is largest,
// newest at the right. A search field and an age filter narrow the list;
// a double-click on a thumbnail chooses its entry, which the main window
// then reopens. The main window makes it once and runs it modally.
#pragma once

#include "app/shortcuts/ShortcutMap.h"
#include "extras/history/HistoryNavigator.h"
#include "gui/toolkit/InfoDialog.h"
#include "mainwindow/ToolWindowSeams.h"

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QStringList>

#include <array>

class QPushButton;
class QShortcut;
class QTimer;

namespace GUI
{
class CComboBox;
class CLineEdit;
} // namespace GUI

// The view area: reports presses, drags (also on every move while a button
// is held), double-clicks and wheel turns; the wheel never scrolls.
class historyviewQScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit historyviewQScrollArea(QWidget *parent = nullptr);

    QPoint m_ptCurrent;
    QPoint m_ptLast;
    bool m_bPressed = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

// The label that shows the drawn picture, stretched over its whole area.
class historyviewQLabel : public QLabel
{
    Q_OBJECT

public:
    explicit historyviewQLabel(QWidget *parent = nullptr);
    // How long the last drawing of the view took, in milliseconds.
    float m_fLastPaintMs = 1000.0f;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class HDRHistoryView : public HDRInfoDialog, public IHistoryBrowser, public IShortcutClient
{
    Q_OBJECT

public:
    static constexpr int kThumbnailSlots = 500;

    explicit HDRHistoryView(QWidget *parent);
    ~HDRHistoryView() override;

    // IHistoryBrowser
    QString GetSelectedEntry() override { return m_strSelectedEntry; }
    void ResetListPosition(bool projects) override;
    // IShortcutClient: the group "HistoryViewer".
    void SetUpShortcuts(ShortcutMap *map) override;

    // The show-time reset: texts, band, choice, the lists read again.
    void ResetView();

    // The thumbnail cache: the highest slot holding `path` (-1 when none),
    // the slot of `path` loaded when needed (a free slot, else the next one
    // of the ring), and emptying it.
    int FindThumbnailSlot(const QString &path) const;
    int GetThumbnailSlot(const QString &path);
    void ClearThumbnailCache();

    // The days the clock counts from, replaceable by tests (null: today).
    using TodayFunction = qint64 (*)();
    static void SetToday(TodayFunction today);

    historyviewQScrollArea *m_pViewArea = nullptr;
    historyviewQLabel *m_pViewLabel = nullptr;
    GUI::CLineEdit *m_pSearchEdit = nullptr;
    QPushButton *m_pImageButton = nullptr;
    QPushButton *m_pProjectButton = nullptr;
    GUI::CComboBox *m_pDaysBackCombo = nullptr;
    QPushButton *m_pClearButton = nullptr;
    QPushButton *m_pAutoButton = nullptr;
    QPushButton *m_pExitButton = nullptr;
    QStringList m_listImageEntries;
    QStringList m_listProjectEntries;
    QStringList m_listAllImageEntries;
    QStringList m_listAllProjectEntries;
    std::array<QImage, kThumbnailSlots> m_aThumbnails;
    std::array<QString, kThumbnailSlots> m_aThumbnailNames;
    int m_iNextThumbnailSlot = 0;
    QString m_strHoveredEntry;
    QString m_strSelectedEntry;
    QString m_strInfoTitle;
    float m_fInfoOpacity = 0.0f;
    QTimer *m_pTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    // The view's canvas, kept between ticks at the view's size.
    QImage m_ViewPicture;
    // Positions, targets, last indices, the band and the sweep's phase.
    CHistoryNavigator m_Navigator;
    float m_fFramePeriod = 1.0f;
    std::array<QShortcut *, 6> m_aShortcuts = {};

public slots:
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked();
    void previousPage();
    void nextPage();
    void toStart();
    void toEnd();
    void toPrev();
    void toNext();
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void done(int result) override;

private slots:
    void filterEntryLists();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The navigator follows the checked button.
    void SyncActiveList();
    // The texts of the hovered entry `path` (number `index` of `count`).
    void DrawDetails(QPainter &painter, const QString &path, int index, int count);
};
