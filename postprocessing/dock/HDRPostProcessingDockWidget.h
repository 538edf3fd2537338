// The post-processing dock: the column of sections beside the image view in
// which the user picks operators, stacks them and develops the result. One
// instance exists, made by the main window and reachable through
// g_pPostProcessingDock. It reaches the main window and the presets dock
// only through IDockHost. Each area of the dock has its own source file
// (named after its builder); this file's class is the frame they share.
#pragma once

#include "engine/pipeline/postprocessing/PPOperator.h"
#include "gui/toolkit/DockWidget.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <cstdint>
#include <functional>

class CPostProcessing;
class HDRCollapsible;
class HDRPostProcessListWidget;
class HDRTonemappingListWidget;
class QDockWidget;
class QDomDocument;
class QHBoxLayout;
class QListWidgetItem;
class QPushButton;
class _QListWidget;
struct SPostProcessingSettings;

namespace GUI
{
class CLineEdit;
class CPushButton;
} // namespace GUI

class HDRPostProcessingDockWidget : public HDRDockWidget
{
    Q_OBJECT

public:
    HDRPostProcessingDockWidget(const QString &title, QWidget *parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    void infoText(QString &text) override;

    // --- Recalculation --------------------------------------------------------
    // The request every change of the result ends in: raise both change flags
    // of the current stack and have the main window recompute it. Without a
    // current stack nothing is recomputed.
    void RequestRecalculation();
    // The edit road of the slots that change the stack's result: wait for the
    // preset previews, make the change, the request, then have the preset
    // tiles recomputed.
    void RunEdit(const std::function<void()> &change);
    // Fills the dock's parts of the pipeline's snapshot, area by area, on the
    // GUI thread before a run starts.
    void fillPostProcessingSettings(SPostProcessingSettings &settings) const;

    // --- Operator definitions -------------------------------------------------
    // Files one definition into the tables, as the definition reader does for
    // every shown definition: its kernel name, a list item (translated name,
    // id, category colour) and the record at the same index, and the item
    // under its category. Returns the new index, or -1 when a definition with
    // that kernel name (in any letter case) is already filed or the category
    // is unknown.
    int FileOperatorDefinition(const SPPOperator &definition);
    // Files the shown definitions (visible "1", version 3 at most) of one
    // definition document: names, categories and the panorama flag.
    void AddEffectsToStackedWidget(const QDomDocument &document);
    // Appends the filed items to the two choice lists: categories in the order
    // of first sight, each sorted by name (caseInsensitiveLessThan).
    void AddEffectsToListWidgets();
    // Index of the definition whose item carries `id`; 0 (the first) when
    // none does.
    int FindOperatorIndexById(uint32_t id) const;
    // Whether a definition provides `kernel`, letter case ignored. The preset
    // reader refuses presets naming any other kernel.
    bool isKnownKernel(const QString &kernel) const;

    // --- Tone-mapping and filter lists ----------------------------------------
    void InitializeTonemappingPostprocessList();
    // The visible/total counts in the two list titles, the active/total count
    // in the stack's title and the stack list's height.
    void updateListHeader();
    // All seven categories on (Panorama unchanged), as a click on all-on.
    void ResetAllFilterButtons();

    // The operator stack being edited (the selected preset tile's; not owned);
    // null until one is set.
    CPostProcessing *currentPostProcessing = nullptr;

    // Operator definitions, one entry per filed definition at the same index in
    // every table.
    QVarLengthArray<QListWidgetItem *, 256> m_vecOperatorItems;
    QVector<SPPOperator> m_vecOperators;
    QStringList m_listKnownKernels;
    // Type words ("mask", "enhance", ...) in the order of first sight, and
    // the items of each in filing order.
    QStringList m_listCategoryNames;
    QMap<QString, QList<QListWidgetItem *>> m_mapCategoryItems;

    // The tone-mapping and filter list sections.
    HDRCollapsible *m_pToneMappingGroup = nullptr;
    HDRCollapsible *m_pPostProcessGroup = nullptr;
    HDRTonemappingListWidget *m_pTonemappingList = nullptr;
    HDRPostProcessListWidget *m_pPostProcessList = nullptr;
    // The ten category buttons' row; no widget holds it (the filter is worked
    // through the filter list's context menu).
    QHBoxLayout *m_pFilterButtonLayout = nullptr;
    GUI::CPushButton *m_pFilterAllButton = nullptr;
    QPushButton *m_pMaskButton = nullptr;
    QPushButton *m_pEnhanceButton = nullptr;
    QPushButton *m_pGeometryButton = nullptr;
    QPushButton *m_pExposureButton = nullptr;
    QPushButton *m_pColorizeButton = nullptr;
    QPushButton *m_pSmoothButton = nullptr;
    QPushButton *m_pArtisticButton = nullptr;
    QPushButton *m_pPanoramaButton = nullptr;
    GUI::CPushButton *m_pFilterNoneButton = nullptr;
    GUI::CLineEdit *m_pSearchLineEdit = nullptr;
    GUI::CPushButton *m_pTMImportanceAllButton = nullptr;
    GUI::CPushButton *m_pTMImportance1Button = nullptr;
    GUI::CPushButton *m_pTMImportance2Button = nullptr;
    GUI::CPushButton *m_pImportanceAllButton = nullptr;
    GUI::CPushButton *m_pImportance1Button = nullptr;
    GUI::CPushButton *m_pImportance2Button = nullptr;
    GUI::CPushButton *m_pImportance3Button = nullptr;

    // The stack section (null until its builder has run).
    HDRCollapsible *m_pChoosenFilterGroupBox = nullptr;
    _QListWidget *m_pChoosenFilterList = nullptr;
    int m_iMaxStackRows = 30;

public slots:
    void updateFilterList();
    void updateFilterTMList();
    void filterTMImportanceButtonClicked();
    void filterImportanceButtonClicked();
    void filterButtonClicked();
    // The hovered item's translated tooltip on the list that reports it.
    void listItemEntered(QListWidgetItem *item);

private:
    // The construction steps after Clear Data, in their fixed order.
    void ClearData();
    void ReadBuiltInDefinitions();
    void SetDynamicStyleSheets();

    QWidget *m_pTitleBarWidget = nullptr;
    QString m_strInfoText;
    bool m_bKnownKernelCheckInstalled = false;
};

// The one dock; null before it is made and after it is destroyed.
extern HDRPostProcessingDockWidget *g_pPostProcessingDock;

// The main window's factory for the dock (title "Expertenmodus").
QDockWidget *CreatePostProcessingDock(QWidget *mainWindow);
