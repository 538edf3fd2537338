// The presets dock: every preset file (shipped, add-on, user) as a tile with
// a picture of it on the current image, above them a category area with the
// filter buttons, tool buttons, a search line and a search-tag combo.
// Clicking a tile applies its preset through the main window. The main
// window makes one dock at start; g_pPresetsDock reaches it.
#pragma once

#include "app/project/IProject.h"
#include "gui/toolkit/DockWidget.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/PresetsDockSettingsHooks.h"
#include "mainwindow/SeriesEditHooks.h"

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

class CPostProcessing;
class HDRPresetGroupBox;
class QGridLayout;
class QScrollArea;
class QTimer;

namespace GUI
{
class CComboBox;
class CLineEdit;
class CPushButton;
} // namespace GUI

// A category filter button: the key it filters by (empty for "Alle") and
// its translated text without a count.
class _QPushButton : public QPushButton
{
    Q_OBJECT

public:
    _QPushButton(QWidget *parent, const QString &text, const QString &key);

    QString m_strKey;
    QString m_strText;
};

class HDRPresetsDockWidget : public HDRDockWidget,
                             public IProject,
                             public ILayoutDock,
                             public ISeriesEditHooks,
                             public IPresetsDockSettingsHooks
{
    Q_OBJECT

public:
    HDRPresetsDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPresetsDockWidget() override;

    // A tile for the preset at `path`, connected to the dock and appended
    // to the tiles; the caller lays it out.
    HDRPresetGroupBox *CreatePresetGroupBox(const QString &path, bool editable);
    // The same for a file read ahead (see setPresetRead); null reads it here.
    HDRPresetGroupBox *CreatePresetGroupBox(const QString &path, bool editable, const CPostProcessing *read,
                                            bool complete);
    // A new user preset file (written by a copy, the combiner or the import)
    // as the last tile: the filters made to show it, the tile selected and
    // its preset applied once, the tile area scrolled to the end.
    HDRPresetGroupBox *AddNewUserPresetTile(const QString &path);
    // The first highlighted tile, or null.
    HDRPresetGroupBox *selectedPresetGroupBox() override;
    HDRPresetGroupBox *presetGroupBoxAt(int index) { return m_vPresetGroupBoxes[index]; }
    int presetGroupBoxCount() const { return int(m_vPresetGroupBoxes.size()); }
    void scrollToEnd();
    void ensureSelectedVisible();
    // The visible tiles in the grid: one column when docked, as many as fit
    // when floating.
    void layoutPresetGroupBoxes();
    void infoText(QString &text) override;

    // The tile's picture computed by the main window (preview run).
    void RenderTilePreview(HDRPresetGroupBox *tile);

    // Category and search filters: which category buttons are enabled and
    // their counts; the first visible tile selected and applied; the tag
    // combo rebuilt from the presets; the search emptied (visibility is the
    // caller's to recompute).
    void FillFilterTagComboBoxFromPresets();
    void EnableFilterButtons();
    void updateCategoryButtonTexts();
    void ActivateFirstPresetInCategory();
    void resetSearchFilter();

    // Previews: every picture emptied and the timer stopped; every preset
    // read again from its file and unmodified (both for a new project).
    void ClearAllPreviews();
    void ResetAllPresets();
    // The post-processing dock's whole-image settings on every tile's
    // preset, last tile first.
    void setGreyScaleOnAllPresets(float color, float saturation) override;
    void setFilmTypeOnAllPresets(int filmType) override;
    void setStructureDetectionOnAllPresets(int type, float smooth, float value1, float value2, float value3,
                                           float value4, bool show, int colour1, int colour2, int colour3,
                                           int colour4) override;

    // Project state.
    bool SaveProject(QSettings *settings, const QString &dataPath) override;
    void LoadProject(QSettings *settings, const QString &dataPath) override;

    // What the main window asks of the dock (LayoutHooks.h).
    QSize PresetTilePictureSize(HDRPresetGroupBox *tile) override;
    void setPreviewFromResult(HDRPresetGroupBox *tile) override;
    void EnablePresetTileButtons(HDRPresetGroupBox *tile) override;
    void SetPresetTileCalculated(HDRPresetGroupBox *tile) override;
    void ResetPresetPreviewStates(bool highlight) override;
    void WaitForPresetPreviews() override;
    void RefreshSelectedPresetTile() override;

    // Import: the check of one chosen preset file (0 importable; 1, 2, 3 its
    // TimeStamp, DisplayName or Category missing; 4 made for another program
    // family or a newer version; 5 already present; 6 an add-on's preset),
    // and the import of chosen files, answering the summary as rich text.
    int checkImportPreset(QString path);
    QString ImportPresetFiles(const QStringList &paths);

    QWidget *m_pCategoryArea = nullptr;
    QVarLengthArray<_QPushButton *, 256> m_vCategoryButtons;
    QStringList m_lCategoryTexts;
    GUI::CComboBox *m_pFilterTagComboBox = nullptr;
    GUI::CLineEdit *m_pSearchLineEdit = nullptr;
    QStringList m_lSearchTags;
    GUI::CPushButton *m_pGalleryButton = nullptr;
    GUI::CPushButton *m_pPresetBrowserButton = nullptr;
    GUI::CPushButton *m_pCombineButton = nullptr;
    QScrollArea *m_pTileScrollArea = nullptr;
    QGridLayout *m_pGridLayout = nullptr;
    QVector<HDRPresetGroupBox *> m_vPresetGroupBoxes;
    int m_iScrollVerPos = -1;
    int m_iScrollHorPos = -1;
    QString m_strInfoText;
    bool m_bActivateFirstPreset = true;
    QTimer *m_PreviewTimer = nullptr;
    int m_iPreviewsRunning = 0;
    int m_iFavouritesButtonIndex = -1;

signals:
    void updatePostProcessing(CPostProcessing *, HDRPresetGroupBox *);
    void updatePostProcessing(CPostProcessing *, HDRPresetGroupBox *, bool);
    void combineClicked();

public slots:
    void labelClicked(HDRPresetGroupBox *pPresetGroupBox);
    void resetLabelHighlights() override;
    void filterButtonClicked();
    void setAllVisibleStates();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);
    void createOnePreview();
    void resetCalculatedStates() override;
    void copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
    void deletePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox *pPresetGroupBox);
    QString createNewPresetFilePath();
    void createNewPresetFromFilePath(QString path);
    void combineButtonClicked();
    void galleryButtonClicked();
    void exportButtonClicked();
    void importButtonClicked();
    void presetBrowserButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createCategoryArea();
    _QPushButton *addCategoryButton(QWidget *parent, const char *text, const char *key, int height);
    // The three sources in load order.
    void CreateSystemPresets();
    void CreateAddonPresets();
    void CreateUserPresets();
    // The first tile in order without a picture, of `category` unless empty.
    HDRPresetGroupBox *NextTileWithoutPreview(const QString &category);
    // Tiles `first` < `second` change places and their preset files change
    // contents; nothing changes when either file cannot be written.
    void SwapPresetTiles(int first, int second);
    // The tile a preset copy named `name` in a project's data folder belongs
    // to, or null.
    HDRPresetGroupBox *TileForPresetCopy(const QString &dataPath, const QString &name);
    // The tiles the filters show, in tile order, at most `limit` of them.
    QVector<HDRPresetGroupBox *> ShownPresetGroupBoxes(int limit) const;
    // The last tile in order whose picture is highlighted, or null.
    HDRPresetGroupBox *LastHighlightedPresetGroupBox() const;
    // Every highlight removed, the tile's preset applied by the main window,
    // then the tile highlighted and scrolled into view.
    void ApplyPresetGroupBox(HDRPresetGroupBox *tile);
    // The gallery's page in the gallery folder, then opened by the desktop.
    void WriteGalleryPage(const QString &galleryFolder, const QString &category, const QString &imageFolder,
                          const QStringList &images);
};

extern HDRPresetsDockWidget *g_pPresetsDock;
