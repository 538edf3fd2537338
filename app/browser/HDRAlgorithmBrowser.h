// The variant browser: a modal dialog that shows up to 512 results of one
// setting side by side in an animated grid, so that the user can compare
// them, mark some as removed, compress the grid and pick one. The caller
// fills the slots, runs the dialog and applies the chosen slot; the browser
// only displays. A frame is laid out by CVariantBrowserModel and painted
// here.
#pragma once

#include "app/browser/VariantBrowserModel.h"
#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/InfoDialog.h"

#include <QImage>
#include <QStringList>

class QLabel;
class QTimer;
class ShortcutMap;
class algorithmviewQLabel;
class algorithmviewQScrollArea;

namespace GUI
{
class CPushButton;
}

class HDRAlgorithmBrowser : public HDRInfoDialog, public IShortcutClient
{
    Q_OBJECT

public:
    explicit HDRAlgorithmBrowser(QWidget *parent = nullptr);

    // 8-bit RGB pixels, borrowed until the dialog ends; null data or an
    // index outside 0..511 is ignored.
    void setVariant(const unsigned char *data, int index, int width, int height);
    void setVariantCount(int n);
    void setVariantNames(const QStringList &names);
    // A project reset: result -2, and the dialog closes.
    void resetSelection();
    // One shortcut per browser action from the map's "HDRAlgorithmBrowser"
    // group; nothing without a map.
    void setupShortcuts(ShortcutMap *map);
    void SetUpShortcuts(ShortcutMap *map) override { setupShortcuts(map); }

    // -1 after a show (closed without a choice), -2 after resetSelection,
    // else the chosen slot.
    int resultIndex() const { return m_Model.m_iResult; }
    int selectedIndex() const { return m_Model.m_iSelected; }
    const QStringList &variantNames() const { return m_Captions; }
    void setSelectedIndex(int index) { m_Model.m_iSelected = index; }

    CVariantBrowserModel &model() { return m_Model; }
    algorithmviewQScrollArea *pictureArea() const { return m_pArea; }
    algorithmviewQLabel *pictureLabel() const { return m_pLabel; }
    GUI::CPushButton *compressButton() const { return m_pCompressButton; }
    GUI::CPushButton *resetButton() const { return m_pResetButton; }
    GUI::CPushButton *exitButton() const { return m_pExitButton; }
    QTimer *refreshTimer() const { return m_pTimer; }
    int viewWidth() const { return m_iViewWidth; }
    int viewHeight() const { return m_iViewHeight; }

public slots:
    void calcView();
    void compressClicked();
    void resetClicked();
    void exitClicked();
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void mouseReferenceReleased(qint32 x, qint32 y);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void shortcutDelete();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void DrawFrame(uchar *pixels);
    void CalibrateSyncTime();

    CVariantBrowserModel m_Model;
    QStringList m_Captions;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    // The drawn frame, kept between ticks at the view's size.
    QImage m_ViewPicture;
    algorithmviewQScrollArea *m_pArea = nullptr;
    algorithmviewQLabel *m_pLabel = nullptr;
    QLabel *m_pHintLabel = nullptr;
    GUI::CPushButton *m_pCompressButton = nullptr;
    GUI::CPushButton *m_pResetButton = nullptr;
    GUI::CPushButton *m_pExitButton = nullptr;
    QTimer *m_pTimer = nullptr;
};
