// The batch window's construction: its groups, rows, buttons and
// connections, and the floating hover label of the series boxes.
#include "docks/batch/HDRBatchWindow.h"

#include "docks/batch/BatchLayout.h"
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// Null before the window's constructor and again after its destructor, so code that uses the label
// outside the window's lifetime has to test it first.
QLabel *g_pBatchHoverLabel = nullptr;

using namespace batchlayout;

namespace
{
constexpr int kFieldWidth = 200;
constexpr int kSeriesAreaMinWidth = 802;
constexpr int kSeriesAreaStartHeight = 405;
// Room reserved in m_SeriesBoxes, not a limit: the array still grows beyond it.
constexpr int kSeriesBoxRoom = 4096;
constexpr int kHoverLabelSize = 300;

// The group's layout becomes the owner of the row through addLayout, so callers fill the returned
// row and never delete it.
QHBoxLayout *AddRow(QVBoxLayout *group)
{
    auto *row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft);
    group->addLayout(row);
    return row;
}

// Giving the group box to the layout's constructor installs the layout there. A widget holds one
// layout, so call this once per box.
QVBoxLayout *GroupLayout(QGroupBox *group)
{
    auto *layout = new QVBoxLayout(group);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return layout;
}

GUI::CLineEdit *PathField(QWidget *parent)
{
    auto *field = new GUI::CLineEdit(0, QString(), parent);
    field->setFixedSize(kFieldWidth, LineHeight());
    return field;
}

// On other than wide desktops the height is left to the widget itself; only the width is fixed
// everywhere.
GUI::CComboBox *ListBox(QWidget *parent, int width)
{
    auto *box = new GUI::CComboBox(parent);
    box->setFixedWidth(width);
    if (WideDesktop())
        box->setFixedHeight(32);
    return box;
}
} // namespace

// Builds the window from top to bottom. The filter, processing and series groups append themselves
// to m_pWindowLayout, so that layout must exist before they are called, and the order of the calls
// is the order on the screen. Most widgets get this window as parent at first and move to their
// group box when the layout takes them.
HDRBatchWindow::HDRBatchWindow(QWidget *parent, HDROperatorDockWidget *operatorDock, QDockWidget *presetsDock)
    : HDRInfoDialog(parent), m_pOperatorDock(operatorDock), m_pPresetsDock(presetsDock),
      m_strSeriesTitle(tr("Bilder"))
{
    // One allocation up front, past the 256 entries the array holds inline, keeps the box pointers
    // from being moved again until the 4097th box.
    m_SeriesBoxes.reserve(kSeriesBoxRoom);

    // Without a parent, so it floats over the boxes wherever the pointer is.
    g_pBatchHoverLabel = new QLabel();
    // The splash screen type gives a separate window without a frame, and the second flag keeps it
    // above this window. Having no parent, the label is not deleted by Qt, which is why the
    // destructor does it.
    g_pBatchHoverLabel->setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    g_pBatchHoverLabel->setFixedSize(kHoverLabelSize, kHoverLabelSize);
    g_pBatchHoverLabel->hide();

    setWindowIcon(Icon("batch"));
    setWindowTitle(tr("Stapelverarbeitung"));
    // Without tracking, mouse moves would arrive only while a button is pressed.
    setMouseTracking(true);

    m_pWindowLayout = new QVBoxLayout();
    m_pWindowLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(m_pWindowLayout);

    // These two calls only create their group boxes and add them to no layout. The row below sets
    // them side by side, so both must run before it.
    CreateSourceGroup();
    CreateTargetGroup();
    auto *topRow = new QHBoxLayout();
    topRow->addWidget(m_pSourceGroupBox);
    topRow->addWidget(m_pTargetGroupBox);
    m_pWindowLayout->addLayout(topRow);
    CreateFilterGroup();
    CreateProcessingGroup();
    CreateSeriesGroup();
    m_pWindowLayout->addSpacing(4);

    m_pStatusLabel = new QLabel(this);
    // It shows folder names, which are never markup.
    m_pStatusLabel->setTextFormat(Qt::PlainText);
    m_pWindowLayout->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    // A new progress bar stands below its minimum and shows no text; the value 0 makes it show its
    // percentage from the start.
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
    m_pProgressBar->setFixedHeight(LineHeight());
    m_pWindowLayout->addWidget(m_pProgressBar);
    CreateButtonRow(m_pWindowLayout);

    createInfoPanel();
}

// The threads have to end while the members still exist: the run's thread, for one, reads
// m_bCancelRequested through its pointer to this window before each box. Only then may the label
// and, after this body, the members and child widgets go.
HDRBatchWindow::~HDRBatchWindow()
{
    // A run, loads and a previews pass still running are waited for; the
    // boxes go with their parent.
    AbandonRun();
    StopPreviews();
    StopLoading();
    delete g_pBatchHoverLabel;
    // Cleared so that a later reader finds null and not the address of the deleted label.
    g_pBatchHoverLabel = nullptr;
}

void HDRBatchWindow::CreateSourceGroup()
{
    m_pSourceGroupBox = new QGroupBox(tr("Quelldaten"), this);
    QVBoxLayout *group = GroupLayout(m_pSourceGroupBox);

    QHBoxLayout *row = AddRow(group);
    row->addWidget(RowLabel(tr("Quellordner:"), this));
    m_pSourcePathLineEdit = PathField(this);
    row->addWidget(m_pSourcePathLineEdit);
    m_pSourcePathButton = new GUI::CPushButton(QStringLiteral("..."), this);
    m_pSourcePathButton->setFixedSize(64, LineHeight());
    m_pSourcePathButton->setToolTip(RichToolTip(tr("Tooltip Quellpfad auswählen")));
    row->addWidget(m_pSourcePathButton);
    // textChanged also fires when code sets the text, so a folder put into the field by the
    // program reaches pathChanged just as a typed one does. It fires for each changed character
    // too, so the slot sees unfinished paths.
    connect(m_pSourcePathLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pSourcePathButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);

    // The window always groups by single pictures: the matching row is
    // built for the series model but never shown.
    row = AddRow(group);
    m_pMatchModeLabel = RowLabel(tr("Zuordnung:"), this);
    row->addWidget(m_pMatchModeLabel);
    m_pMatchModeComboBox = ListBox(this, kFieldWidth);
    // The numbers are the entries' item data, 0 for automatic matching and 1 for single pictures;
    // here they happen to equal the list indices.
    m_pMatchModeComboBox->addItem(tr("Automatische Zuordnung"), 0);
    m_pMatchModeComboBox->addItem(tr("Einzelbilder"), 1);
    m_pMatchModeComboBox->setMaxVisibleItems(52);
    m_pMatchModeComboBox->setToolTip(RichToolTip(tr("Zuordnungsverfahren wählen")));
    row->addWidget(m_pMatchModeComboBox);
    m_pMatchModeLabel->hide();
    m_pMatchModeComboBox->hide();
    // Connected after the entries are in: the first addItem moves the index from -1 to 0, and that
    // change would otherwise restart the folder scan while the later groups and their widgets are
    // still null.
    connect(m_pMatchModeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::matchModeSelected);

    row = AddRow(group);
    // The empty label takes the place of a row label, so the check box starts in the same column
    // as the fields above it.
    row->addWidget(RowLabel(QString(), this));
    m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), this);
    m_pRecursiveCheckBox->setToolTip(RichToolTip(tr("Checkbox rekursiv")));
    row->addWidget(m_pRecursiveCheckBox);
    // clicked comes from the user's clicks and not from setChecked, so code can set this box
    // without restarting the scan. The panorama and optimizer boxes are connected the same way.
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
}

void HDRBatchWindow::CreateTargetGroup()
{
    m_pTargetGroupBox = new QGroupBox(tr("Ausgabedaten"), this);
    QVBoxLayout *group = GroupLayout(m_pTargetGroupBox);

    QHBoxLayout *row = AddRow(group);
    row->addWidget(RowLabel(tr("Zielordner:"), this));
    m_pTargetPathLineEdit = PathField(this);
    row->addWidget(m_pTargetPathLineEdit);
    m_pTargetPathButton = new GUI::CPushButton(QStringLiteral("..."), this);
    m_pTargetPathButton->setFixedSize(64, LineHeight());
    m_pTargetPathButton->setToolTip(RichToolTip(tr("Tooltip Ausgabepfad auswählen")));
    row->addWidget(m_pTargetPathButton);
    // Both path fields share one slot. Its argument is only the text, so the slot can't tell from
    // it which field changed and has to look at the fields themselves.
    connect(m_pTargetPathLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pTargetPathButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);

    row = AddRow(group);
    m_pFormatLabel = RowLabel(tr("Zielformat:"), this);
    row->addWidget(m_pFormatLabel);
    m_pFormatComboBox = ListBox(this, kFieldWidth);
    m_pFormatComboBox->setToolTip(RichToolTip(tr("Speicherformat wählen")));
    row->addWidget(m_pFormatComboBox);
    // Filled before the connection: the first fill stores nothing.
    FillSaveFormats();
    // FillSaveFormats can run again when the mode changes, and by then this connection exists:
    // index changes made during such a refill arrive at formatComboBoxIndexChanged unless signals
    // are blocked.
    connect(m_pFormatComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::formatComboBoxIndexChanged);

    // The file-renaming block: built, but the window never renames files,
    // so none of it is ever shown.
    row = AddRow(group);
    m_pSortSpacer = RowLabel(QString(), this);
    row->addWidget(m_pSortSpacer);
    m_pSortFilesCheckBox = new QCheckBox(tr("Dateien auf Festplatte umsortieren"), this);
    m_pSortFilesCheckBox->setToolTip(RichToolTip(tr("tooltip Dateien auf Festplatte umsortieren")));
    row->addWidget(m_pSortFilesCheckBox, 0, Qt::AlignCenter);

    row = AddRow(group);
    m_pRenameMaskLabel = RowLabel(tr("Namensmaske:"), this);
    row->addWidget(m_pRenameMaskLabel);
    m_pRenameMaskLineEdit = PathField(this);
    m_pRenameMaskLineEdit->setToolTip(RichToolTip(tr("tooltip Namensmaske LineEdit")));
    row->addWidget(m_pRenameMaskLineEdit);
    m_pRenameMaskDefaultButton = new GUI::CPushButton(this);
    m_pRenameMaskDefaultButton->setIcon(Icon("BatchMaskDefault"));
    m_pRenameMaskDefaultButton->setFlat(true);
    // The flat icon button is a square of 24 pixels on a wide desktop and 18 otherwise.
    const int maskButton = WideDesktop() ? 24 : 18;
    m_pRenameMaskDefaultButton->setFixedSize(maskButton, maskButton);
    m_pRenameMaskDefaultButton->setToolTip(RichToolTip(tr("Tooltip RenameMask Default Button")));
    row->addWidget(m_pRenameMaskDefaultButton);

    row = AddRow(group);
    m_pDeleteOriginalsSpacer = RowLabel(QString(), this);
    row->addWidget(m_pDeleteOriginalsSpacer);
    m_pDeleteOriginalsCheckBox = new QCheckBox(tr("Originaldateien löschen"), this);
    m_pDeleteOriginalsCheckBox->setToolTip(RichToolTip(tr("tooltip Originaldateien löschen")));
    row->addWidget(m_pDeleteOriginalsCheckBox, 0, Qt::AlignCenter);

    row = AddRow(group);
    m_pSubfolderSpacer = RowLabel(QString(), this);
    row->addWidget(m_pSubfolderSpacer);
    m_pSubfolderCheckBox = new QCheckBox(tr("Unterverzeichnis pro Sequenz anlegen"), this);
    m_pSubfolderCheckBox->setToolTip(RichToolTip(tr("tooltip Unterverzeichnis anlegen")));
    // Being hidden doesn't change the check state, so code that reads this box finds it checked
    // until something clears it.
    m_pSubfolderCheckBox->setChecked(true);
    row->addWidget(m_pSubfolderCheckBox, 0, Qt::AlignCenter);

    // The casts give the braced list a single element type, without which the loop can't deduce
    // it; the three spacers are declared as QWidget pointers already. Widgets hidden explicitly
    // stay hidden when their parent is shown, so showing the window doesn't bring them back.
    for (QWidget *hidden : {m_pSortSpacer, static_cast<QWidget *>(m_pSortFilesCheckBox),
                            static_cast<QWidget *>(m_pRenameMaskLabel), static_cast<QWidget *>(m_pRenameMaskLineEdit),
                            static_cast<QWidget *>(m_pRenameMaskDefaultButton), m_pDeleteOriginalsSpacer,
                            static_cast<QWidget *>(m_pDeleteOriginalsCheckBox), m_pSubfolderSpacer,
                            static_cast<QWidget *>(m_pSubfolderCheckBox)})
        hidden->hide();
}

// Sets up what the folder scan lets through: the kind of file and a text. The group appends itself
// to the window's layout at the end, below the row with the source and target groups.
void HDRBatchWindow::CreateFilterGroup()
{
    m_pFilterGroupBox = new QGroupBox(tr("Dateifilter"), this);
    QVBoxLayout *group = new QVBoxLayout(m_pFilterGroupBox);
    QHBoxLayout *row = AddRow(group);

    row->addWidget(RowLabel(tr("Dateityp:"), this));
    m_pExtensionComboBox = new GUI::CComboBox(this);
    // Bit flags of the file kinds the folder scan lists: 1 JPEG, 2 TIFF,
    // 4 HDR formats, 8 camera RAW, 16 PNG, 32 every other image format.
    m_pExtensionComboBox->addItem(tr("alle Bilder"), 63);
    // The flags of the first entry add up to 63 = 1 + 2 + 4 + 8 + 16 + 32. The entries from here
    // on carry one flag each, and the flag 32 has none of its own, so those formats are covered
    // only by the entry for all images.
    m_pExtensionComboBox->addItem(tr("Kamera RAW"), 8);
    m_pExtensionComboBox->addItem(tr("Jpeg"), 1);
    m_pExtensionComboBox->addItem(tr("Tif"), 2);
    m_pExtensionComboBox->addItem(tr("Png"), 16);
    m_pExtensionComboBox->addItem(tr("HDR-Formate"), 4);
    m_pExtensionComboBox->setToolTip(RichToolTip(tr("tooltip Dateiextension Filter wählen")));
    // This list gets the line height on every desktop, unlike those made by ListBox, which fix
    // their height only on a wide one.
    m_pExtensionComboBox->setFixedSize(kFieldWidth, LineHeight());
    row->addWidget(m_pExtensionComboBox);
    // Connected after filling, so the first entry, all images, becomes the current one without
    // starting a scan.
    connect(m_pExtensionComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::extensionSelected);

    auto *spacer = new QLabel(this);
    spacer->setFixedWidth(97);
    row->addWidget(spacer);
    row->addWidget(RowLabel(tr("Textfilter:"), this));
    m_pFilterTextLineEdit = PathField(this);
    m_pFilterTextLineEdit->setToolTip(RichToolTip(tr("tooltip Textfilter eingeben")));
    // The field opens no menu of its own on a right click; Qt leaves the event to the parent.
    m_pFilterTextLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // Makes the stored filter equal to the field before the first edit.
    m_strFilterText = m_pFilterTextLineEdit->text();
    row->addWidget(m_pFilterTextLineEdit);
    connect(m_pFilterTextLineEdit, &GUI::CLineEdit::SigEditingFinished, this, &HDRBatchWindow::filterTextChanged);

    m_pWindowLayout->addWidget(m_pFilterGroupBox);
}

// The first row holds three blocks: the preparation button, the HDR preset with the panorama box,
// and the post-processing preset. The optimizer box has a row of its own. Only the HDR preset list
// is filled here, from the operator dock if there is one.
void HDRBatchWindow::CreateProcessingGroup()
{
    m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"), this);
    QVBoxLayout *group = new QVBoxLayout(m_pProcessingGroupBox);
    QHBoxLayout *row = AddRow(group);

    auto *prepareBlock = new QHBoxLayout();
    prepareBlock->setAlignment(Qt::AlignLeft);
    m_pPrepareLabel = RowLabel(tr("HDR Vorbereitung vornel:"), this);
    // The column's width at least, the whole text where it is longer.
    m_pPrepareLabel->setFixedWidth(
        WidthForText(m_pPrepareLabel, m_pPrepareLabel->text(), m_pPrepareLabel->minimumWidth()));
    prepareBlock->addWidget(m_pPrepareLabel);
    m_pPrepareButton = new GUI::CPushButton(this);
    m_pPrepareButton->setIcon(Icon("rawdevelopmentSmall"));
    m_pPrepareButton->setFixedSize(64, LineHeight());
    m_pPrepareButton->setToolTip(RichToolTip(tr("Tooltip HDR Vorbereiten vornel")));
    prepareBlock->addWidget(m_pPrepareButton);
    connect(m_pPrepareButton, &QPushButton::clicked, this, &HDRBatchWindow::prepare);
    row->addLayout(prepareBlock);
    row->addSpacing(10);

    auto *hdrBlock = new QHBoxLayout();
    hdrBlock->setAlignment(Qt::AlignLeft);
    m_pHDRPresetComboBox = ListBox(this, 250);
    m_pHDRPresetComboBox->setToolTip(RichToolTip(tr("Batch HDR Preset")));
    m_pHDRPresetComboBox->setMaxVisibleItems(15);
    // A copy of the operator dock's preset texts, in its order; the list
    // stays hidden and follows the dock's current preset.
    if (m_pOperatorDock && m_pOperatorDock->m_pHDRPresetComboBox)
    {
        const GUI::CComboBox *presets = m_pOperatorDock->m_pHDRPresetComboBox;
        // Entry i here is entry i of the dock's list, so an index means the same preset in both as
        // long as neither list is reordered. Only the texts are copied; the item data stays empty
        // and can't be used to identify a preset.
        for (int i = 0; i < presets->count(); ++i)
            m_pHDRPresetComboBox->addItem(presets->itemText(i), QVariant());
    }
    m_pHDRPresetComboBox->hide();
    hdrBlock->addWidget(m_pHDRPresetComboBox);
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    m_pPanoramaCheckBox->setToolTip(RichToolTip(tr("tooltip 360 Grad Panorama mode")));
    hdrBlock->addWidget(m_pPanoramaCheckBox);
    // Connected after the copy, so filling the list doesn't call operatorSelected. Hiding the list
    // doesn't silence it: a later change of its index by code still arrives there.
    connect(m_pHDRPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::operatorSelected);
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    row->addLayout(hdrBlock);
    row->addSpacing(10);

    auto *presetBlock = new QHBoxLayout();
    presetBlock->setAlignment(Qt::AlignLeft);
    m_pPresetLabel = new QLabel(tr("PP Voreinstellung Vornel/Kestra:"), this);
    m_pPresetLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pPresetLabel->setFixedWidth(WidthForText(m_pPresetLabel, m_pPresetLabel->text(), 55));
    presetBlock->addWidget(m_pPresetLabel);
    m_pPresetComboBox = ListBox(this, 225);
    m_pPresetComboBox->setToolTip(RichToolTip(tr("Batch PostProcessing Preset")));
    m_pPresetComboBox->setMaxVisibleItems(15);
    presetBlock->addWidget(m_pPresetComboBox);
    // The list is still empty here. When entries are added later, the first one moves the index
    // from -1 to 0, which calls presetSelected unless signals are blocked.
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
    row->addLayout(presetBlock);

    row = AddRow(group);
    m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), this);
    m_pOptimizerCheckBox->setToolTip(RichToolTip(tr("tooltip automatische Bildoptimierung")));
    row->addWidget(m_pOptimizerCheckBox);
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
    group->addSpacing(6);

    m_pWindowLayout->addWidget(m_pProcessingGroupBox);
}

// Nests the scrolling list: the group box holds the scroll area, the area shows m_pSeriesContent,
// and that widget's layout takes the series boxes. Code that adds or removes boxes works on
// m_pSeriesLayout and leaves the outer levels alone.
void HDRBatchWindow::CreateSeriesGroup()
{
    m_pSeriesGroupBox = new QGroupBox(m_strSeriesTitle, this);
    m_pSeriesGroupBox->setToolTip(RichToolTip(tr("Batch Einzelbildbereich")));
    auto *group = new QVBoxLayout(m_pSeriesGroupBox);

    m_pSeriesArea = new QScrollArea(this);
    m_pSeriesArea->setAlignment(Qt::AlignTop);
    // With no horizontal bar, boxes wider than the visible part can't be scrolled into view, so
    // the minimum width below has to leave enough room for them.
    m_pSeriesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSeriesArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSeriesArea->setMinimumWidth(kSeriesAreaMinWidth);
    // Only the starting height; AdjustSeriesAreaHeight fits it to the main window later.
    m_pSeriesArea->setFixedHeight(kSeriesAreaStartHeight);

    m_pSeriesContent = new QWidget(m_pSeriesArea);
    m_pSeriesLayout = new QVBoxLayout(m_pSeriesContent);
    m_pSeriesLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The content takes exactly the size of its boxes.
    m_pSeriesLayout->setSizeConstraint(QLayout::SetFixedSize);
    // Layout index 0 stands at the bottom. Of three boxes with the indices 0, 1 and 2, box 2 is on
    // top, and since the run counts down from the last index, it works through the window from the
    // top: 2, 1, 0.
    m_pSeriesLayout->setDirection(QBoxLayout::BottomToTop);
    // The content's layout must be in place before this call, since QScrollArea doesn't show a
    // widget that gets its layout only afterwards. The area owns the content from here on.
    m_pSeriesArea->setWidget(m_pSeriesContent);
    group->addWidget(m_pSeriesArea);

    m_pWindowLayout->addWidget(m_pSeriesGroupBox);
}

// Fills the row from left to right and appends it to the given layout as the last step. Sizes
// follow the desktop: the reset button is a square of 42 or 34 pixels, the others measure 116 by
// 42 or 76 by 34.
void HDRBatchWindow::CreateButtonRow(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout();
    const int wide = WideDesktop();

    m_pDefaultButton = new GUI::CPushButton(this);
    m_pDefaultButton->setIcon(Icon("SetDefault"));
    m_pDefaultButton->setFixedSize(wide ? 42 : 34, wide ? 42 : 34);
    m_pDefaultButton->setToolTip(RichToolTip(tr("Stapelverarbeitung auf Standardwerte zurücksetzen")));
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);

    const QSize buttonSize = wide ? QSize(116, 42) : QSize(76, 34);
    m_pCancelButton = new GUI::CPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(buttonSize);
    m_pCancelButton->setToolTip(RichToolTip(tr("Stapelverarbeitung Abbrechen")));
    row->addWidget(m_pCancelButton);
    m_pStartButton = new GUI::CPushButton(tr("Starten"), this);
    m_pStartButton->setFixedSize(buttonSize);
    m_pStartButton->setToolTip(RichToolTip(tr("Stapelverarbeitung starten")));
    row->addWidget(m_pStartButton);
    m_pEndButton = new GUI::CPushButton(tr("Batchbutton Beenden"), this);
    m_pEndButton->setFixedSize(buttonSize);
    m_pEndButton->setToolTip(RichToolTip(tr("Browser beenden")));
    // Starts hidden, so whatever mode needs this button has to show it.
    m_pEndButton->hide();
    row->addWidget(m_pEndButton, 0, Qt::AlignRight | Qt::AlignBottom);

    // Made by the main window (its parent) or beside its services: the
    // cancel and start colours. Elsewhere the buttons keep the plain style.
    if (parentWidget() || MainWindowServices::IsInstalled())
    {
        MainWindowServices::Get().SetRedGradientButtonStyle(m_pCancelButton);
        MainWindowServices::Get().SetGreenGradientButtonStyle(m_pStartButton);
    }
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    // Ending and cancelling share a slot, because both only close the window.
    connect(m_pEndButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    layout->addLayout(row);
}

// Going through close() leads to closeEvent, as the window's close box does. During a run the
// press therefore becomes a cancel request, and the window leaves only after batchProcessFinished.
void HDRBatchWindow::cancelClicked() { close(); }
