// The "Programm" page: default folders, gamma (hidden), display language,
// OpenCL, tooltips, progress display, project compression, undo and preview
// size.
#include "options/HDROptionsWindow.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/start/MP_Engine.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/SpinBoxes.h"
#include "options/OptionsLayout.h"
#include "options/OptionsPageParts.h"
#include "platform/SettingsFolder.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace optionswindow;

namespace
{
struct SPathRow
{
    const char *caption;
    const char *toolTip;
    const char *key;
};

// The default folders by index; index 1 (exposure series) is kept but never
// shown.
const SPathRow kPathRows[HDROptionsWindow::kPathCount] = {
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "Projekte"), QT_TRANSLATE_NOOP("HDROptionsWindow", "PATH_PROJECTS"), "paths/projects"},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "Belichtungsreihen"), QT_TRANSLATE_NOOP("HDROptionsWindow", "PATH_SERIES"), "paths/series"},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "Einzelbilder"), QT_TRANSLATE_NOOP("HDROptionsWindow", "PATH_SINGLE"), "paths/single"},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "Ergebnisbilder"), QT_TRANSLATE_NOOP("HDROptionsWindow", "PATH_RESULTS"), "paths/results"},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "Voreinstellungen"), QT_TRANSLATE_NOOP("HDROptionsWindow", "PATH_PRESETS"), "paths/presets"},
};
// The row createPathGroup hides after building it like the others, so that indices into kPathRows
// and the control arrays stay the same.
constexpr int kHiddenPathRow = 1;

// The offered languages in list order; an entry is offered when its
// translation file is usable.
struct SLanguage
{
    // Stored as the entry's data in the language box and compared with
    // RuntimeOptions::m_strLocale, so it must match that spelling exactly.
    const char *locale;
    const char *name;
};
const SLanguage kLanguages[] = {
    {"de_DE", QT_TRANSLATE_NOOP("HDROptionsWindow", "Deutsch")},
    {"en_GB", QT_TRANSLATE_NOOP("HDROptionsWindow", "English GB")},
    {"en_US", QT_TRANSLATE_NOOP("HDROptionsWindow", "English US")},
    {"fr_FR", QT_TRANSLATE_NOOP("HDROptionsWindow", "French")},
    {"it_IT", QT_TRANSLATE_NOOP("HDROptionsWindow", "Italian")},
    {"es_ES", QT_TRANSLATE_NOOP("HDROptionsWindow", "Espanol")},
    {"jp_JP", QT_TRANSLATE_NOOP("HDROptionsWindow", "Japanese")},
    {"ru_RU", QT_TRANSLATE_NOOP("HDROptionsWindow", "Russian")},
};
// Taken by position, which makes English GB the language offered when no translation loads.
// Reordering kLanguages would change it unnoticed.
const SLanguage kFallbackLanguage = kLanguages[1];

// The progress display choices: never, after half a second, after a second,
// when the operation asks.
const char *const kProgressItems[] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "ProgressBar Nie"),
                                      QT_TRANSLATE_NOOP("HDROptionsWindow", "ProgressBar nach 1/2 Sekunden"),
                                      QT_TRANSLATE_NOOP("HDROptionsWindow", "ProgressBar nach 1 Sekunden"),
                                      QT_TRANSLATE_NOOP("HDROptionsWindow", "ProgressBar Immer")};

// The undo limits offered; the main window reads them by index.
const char *const kUndoItems[] = {"1", "5", "10", "20", "50", QT_TRANSLATE_NOOP("HDROptionsWindow", "beliebig")};

// The replaceable disk query, held in a function-local static: it is created empty on the first
// call and shared from then on. The reference lets SetDiskSizeQuery overwrite the very object that
// DiskSizeMB reads.
HDROptionsWindow::DiskSizeQuery &DiskSizeQueryFunction()
{
    static HDROptionsWindow::DiskSizeQuery query;
    return query;
}

// The total MB of the disk that holds `folder`, -1 when unknown.
double DiskSizeMB(const QString &folder)
{
    // A query that has been set replaces the engine entirely, and its answer is returned as it is;
    // while none is set, the engine is asked below.
    if (const HDROptionsWindow::DiskSizeQuery &query = DiskSizeQueryFunction())
        return query(folder);
    // Starts at -1 so that a call which fills in nothing yields the value for unknown. The free
    // space is passed along but not used.
    double total = -1.0;
    double free = -1.0;
    const QByteArray path = QFile::encodeName(folder);
    MP_GetDiskSpace(path.constData(), &total, &free);
    return total;
}

// A spin box of the window: accelerated, no context menu, centred text.
GUI::CDoubleSpinBox *NewSpinBox(QWidget *parent, int width, int decimals, double minimum, double maximum,
                                double step, const char *toolTip, const char *key)
{
    auto *box = new GUI::CDoubleSpinBox(parent);
    box->setAccelerated(true);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedSize(width, TallHeight());
    // The decimals come before the range because QDoubleSpinBox rounds the bounds to the decimals
    // in force when they are set.
    box->setDecimals(decimals);
    // The range also moves the starting value: a fresh QDoubleSpinBox holds 0, which becomes 0.1
    // for the gamma and 0.3 for the preview size. The callers connect afterwards, so this is not
    // reported as a change.
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setToolTip(ToolTip(toolTip));
    SetOptionsKey(box, key);
    return box;
}
} // namespace

// Takes effect at the next DiskSizeGB call. The range of the undo space box is worked out while
// the page is built, so a query meant to influence it has to be set before createProgramPage runs.
// An empty query brings the engine's answer back.
void HDROptionsWindow::SetDiskSizeQuery(DiskSizeQuery query) { DiskSizeQueryFunction() = std::move(query); }

// The disk query answers MB; the settings count whole GB.
double HDROptionsWindow::DiskSizeGB() { return DiskSizeMB(platform::SettingsFolder()) / 1024.0; }

// Creates the page first because each group method passes m_pProgramPage to NewGroup. The group
// methods fill their own members and do not read one another's, so none of them depends on an
// earlier group.
void HDROptionsWindow::createProgramPage()
{
    m_pProgramPage = NewPage("properties_program");
    createPathGroup();
    createGammaGroup();
    createLanguageGroup();
    createOpenCLGroup();
    createToolTipsGroup();
    createProgressGroup();
    createCompressionGroup();
    createUndoGroup();
    createPreviewGroup();
}

// Builds one row per default folder: caption, editable path and a button to choose it. The three
// controls are kept under the same index as their kPathRows entry, which links a button with its
// path field. The hidden series row is built in full as well, so its key has a control to load
// into and store from.
void HDROptionsWindow::createPathGroup()
{
    m_pPathGroupBox = NewGroup(m_pProgramPage, tr("Standardpfade"));
    auto *layout = new QHBoxLayout(m_pPathGroupBox);
    layout->setContentsMargins(12, 4, 12, 4);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (IsLargeScreen())
        layout->addSpacing(12);
    auto *rows = new QVBoxLayout();
    layout->addLayout(rows);
    layout->addSpacing(25);
    for (int i = 0; i < kPathCount; ++i)
    {
        const SPathRow &entry = kPathRows[i];
        auto *row = NewRow(rows);
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        m_pPathLabel[i] = NewLabel(m_pPathGroupBox, tr(entry.caption), BySize(160, 240));
        row->addWidget(m_pPathLabel[i]);

        auto *edit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), m_pPathGroupBox);
        edit->setFixedSize(BySize(400, 500), TallHeight());
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setToolTip(ToolTip(entry.toolTip));
        SetOptionsKey(edit, entry.key);
        connect(edit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(edit);
        m_pPathLineEdit[i] = edit;

        // The window is only the first parent: adding the button to a row of the group's layout
        // hands it to the group box.
        auto *button = new QPushButton(QStringLiteral("..."), this);
        button->setFixedSize(64, TallHeight());
        button->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDROptionsWindow", "Pfad auswählen")));
        connect(button, &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
        row->addWidget(button, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pPathSelectButton[i] = button;
    }
    // The series folder is still loaded and stored, never shown.
    m_pPathLabel[kHiddenPathRow]->hide();
    // Qt layouts give hidden widgets no room, so the remaining four rows close up.
    m_pPathLineEdit[kHiddenPathRow]->hide();
    m_pPathSelectButton[kHiddenPathRow]->hide();
}

// Builds the gamma value and its check box, connects them and then hides the lot, so the controls
// still exist under their keys without appearing on the page.
void HDROptionsWindow::createGammaGroup()
{
    m_pGammaGroupBox = NewGroup(m_pProgramPage, tr("Gamma Optionen"));
    auto *row = NewRow(NewGroupColumn(m_pGammaGroupBox));
    row->addWidget(NewLabel(m_pGammaGroupBox, tr("HDR Gamma-Wert")));
    m_pGammaSpinBox = NewSpinBox(this, 65, 1, 0.1, 9.9, 0.1, QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip HDR Gamma Wert"), "gamma/value");
    connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    row->addWidget(m_pGammaSpinBox);
    row->addSpacing(110);
    row->addWidget(new QLabel(tr("Wird nur bei Fließkomma-Bildformaten genutzt."), m_pGammaGroupBox));
    m_pGammaViewCheckBox = NewCheckBox(m_pGammaGroupBox, QT_TRANSLATE_NOOP("HDROptionsWindow", "HDR-Gamma in der Bildanzeige"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip HDR Gamma View"),
                                       "gamma/view");
    connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    row->addWidget(m_pGammaViewCheckBox);
    // Kept as a setting, never shown.
    m_pGammaGroupBox->hide();
    // Hidden on its own as well: a widget hidden explicitly stays so even if its group box is
    // shown again.
    m_pGammaViewCheckBox->hide();
}

// Fills the box with the languages whose translation loads, selects the current one and only then
// connects. Positions in the box need not match kLanguages: if de_DE fails to load, en_GB moves to
// index 0. The locale kept as entry data is therefore what identifies a choice.
void HDROptionsWindow::createLanguageGroup()
{
    m_pLanguageGroupBox = NewGroup(m_pProgramPage, tr("Sprache"));
    auto *row = NewRow(NewGroupColumn(m_pLanguageGroupBox));
    m_pLanguageLabel = NewLabel(m_pLanguageGroupBox, tr("Anzeigesprache"));
    row->addWidget(m_pLanguageLabel);
    // Null for the key leaves the box without the property that marks stored settings; its
    // selection comes from RuntimeOptions::m_strLocale instead.
    m_pLanguageComboBox = NewComboBox(m_pLanguageGroupBox, 150, nullptr, nullptr);
    const RuntimeOptions &options = RuntimeOptions::Instance();
    for (const SLanguage &language : kLanguages)
    {
        if (options.LoadTranslation(QString::fromLatin1(language.locale)))
            m_pLanguageComboBox->addItem(tr(language.name), QString::fromLatin1(language.locale));
    }
    if (m_pLanguageComboBox->count() == 0)
        m_pLanguageComboBox->addItem(tr(kFallbackLanguage.name), QString::fromLatin1(kFallbackLanguage.locale));
    // Chosen before the box is connected: the start asks for no restart.
    selectCurrentLanguage();
    connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    row->addWidget(m_pLanguageComboBox);
    row->addSpacing(10);
    m_pLanguageRestartLabel = new QLabel(tr("Erfordert einen Neustart des Programms."), m_pLanguageGroupBox);
    row->addWidget(m_pLanguageRestartLabel);
}

// Selects the entry whose data equals RuntimeOptions::m_strLocale; the visible names are no use
// for this because they are translated. The box must be filled first. Called with the box already
// connected, a change of entry would be passed on to anythingChanged.
void HDROptionsWindow::selectCurrentLanguage()
{
    const int index = m_pLanguageComboBox->findData(RuntimeOptions::Instance().m_strLocale);
    // findData answers -1 for a locale that is not offered; the box then keeps its current entry,
    // which right after filling is the first one.
    if (index >= 0)
        m_pLanguageComboBox->setCurrentIndex(index);
}

// Builds the OpenCL switch and withdraws it when the engine's force mode is not 0. The check box
// is created either way, so its key and the member pointer exist in both cases.
void HDROptionsWindow::createOpenCLGroup()
{
    m_pOpenCLGroupBox = NewGroup(m_pProgramPage, tr("GPU Beschleunigung"));
    auto *row = NewRow(NewGroupColumn(m_pOpenCLGroupBox));
    m_pOpenCLCheckBox = NewCheckBox(m_pOpenCLGroupBox, QT_TRANSLATE_NOOP("HDROptionsWindow", "OpenCL verwenden"), QT_TRANSLATE_NOOP("HDROptionsWindow", "OpenCL aktivieren/deaktivieren"),
                                    "OpenCL/activated");
    connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    row->addWidget(m_pOpenCLCheckBox);
    // With the processor forced there is nothing to choose.
    const bool available = MP_UI_GetCalcForceMode() == 0;
    m_pOpenCLCheckBox->setEnabled(available);
    if (!available)
    {
        m_pOpenCLGroupBox->setTitle(m_pOpenCLGroupBox->title() + QStringLiteral(" (") +
                                    tr("OpenCL nicht verfügbar") + QStringLiteral(")"));
        m_pOpenCLGroupBox->hide();
    }
}

void HDROptionsWindow::createToolTipsGroup()
{
    auto *group = NewGroup(m_pProgramPage, tr("Groupbox ToolTips"));
    auto *layout = new QHBoxLayout(group);
    m_pToolTipsCheckBox =
        NewCheckBox(group, QT_TRANSLATE_NOOP("HDROptionsWindow", "ToolTips Aktivieren"), QT_TRANSLATE_NOOP("HDROptionsWindow", "ToolTips aktivieren/deaktivieren"), "ToolTips/enabled");
    // On until a stored setting says otherwise; set before connecting so that the default does not
    // count as a change.
    m_pToolTipsCheckBox->setChecked(true);
    connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    layout->addWidget(m_pToolTipsCheckBox);
}

void HDROptionsWindow::createProgressGroup()
{
    auto *group = NewGroup(m_pProgramPage, tr("Fortschrittsanzeige"));
    auto *column = NewGroupColumn(group);
    column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *row = NewRow(column);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pProgressBarLabel = NewLabel(group, tr("Fortschrittsbalken:"));
    row->addWidget(m_pProgressBarLabel);
    m_pProgressBarComboBox =
        NewComboBox(group, 250, QT_TRANSLATE_NOOP("HDROptionsWindow", "tooltip ProgressBar ComboBox"), "ProgressBar/m_pProgressBarComboBox");
    for (const char *item : kProgressItems)
        m_pProgressBarComboBox->addItem(tr(item));
    m_pProgressBarComboBox->setCurrentIndex(3);
    // The store sets the choice with the box's signals blocked.
    m_pProgressBarComboBox->setProperty("optionsQuiet", true);
    connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    row->addWidget(m_pProgressBarComboBox);
}

void HDROptionsWindow::createCompressionGroup()
{
    auto *group = NewGroup(m_pProgramPage, tr("Projekte"));
    auto *column = NewGroupColumn(group);
    column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *row = NewRow(column);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(NewLabel(group, tr("Kompression")));
    m_pCompressionSlider = new HDRSlider(m_pProgramPage, tr("Stufe"), tr("aus"), tr("hoch"), QStringLiteral(" "), 0,
                                         5, 1, 1, true, QStringLiteral("stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"),
                                         false, 1);
    m_pCompressionSlider->setDefaultValue(2);
    m_pCompressionSlider->setFixedWidth(SliderWidth());
    m_pCompressionSlider->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Projektkompression")));
    SetOptionsKey(m_pCompressionSlider, "compression/level");
    connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
    row->addWidget(m_pCompressionSlider);
    row->addWidget(NewLabel(group, QString(), 40));
    m_pMultithreadCompressionCheckBox =
        NewCheckBox(group, QT_TRANSLATE_NOOP("HDROptionsWindow", "alle Prozessorkerne nutzen"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip MultithreadCompressionCheckBox"),
                    "compression/multithreadcompression");
    // clicked fires for the user's action only, so a stored value put into the box by setChecked
    // is not reported.
    connect(m_pMultithreadCompressionCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    row->addWidget(m_pMultithreadCompressionCheckBox);
    row->addSpacing(110);
}

// Builds two rows: whether undo steps go into the projects, then how many steps are kept and how
// much disk space must stay free. The last limit is fitted to the disk holding the settings
// folder, as DiskSizeGB reports it while the group is built.
void HDROptionsWindow::createUndoGroup()
{
    auto *group = NewGroup(m_pProgramPage, tr("Undo"));
    auto *column = NewGroupColumn(group);
    column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *first = NewRow(column);
    first->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    first->addWidget(NewLabel(group, tr("Undo-Speicherung")));
    m_pUndoSaveCheckBox = NewCheckBox(group, QT_TRANSLATE_NOOP("HDROptionsWindow", "Undo Stufen in Projekten speichern"),
                                      QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Undo in Projekten speichern"), "compression/undosave");
    m_pUndoSaveCheckBox->setChecked(true);
    connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
    first->addWidget(m_pUndoSaveCheckBox);
    first->addSpacing(110);

    auto *second = NewRow(column);
    second->setAlignment(Qt::AlignLeft);
    // An empty label of the usual 160 fills the first column, so the second row's controls start
    // beside the caption column above.
    second->addWidget(NewLabel(group, QString()));
    second->addWidget(NewLabel(group, tr("maximale Undo-Stufen"), BySize(140, 180)));
    m_pUndoMaxAmount =
        NewComboBox(group, BySize(100, 140), QT_TRANSLATE_NOOP("HDROptionsWindow", "tooltip m_pUndoMaxAmount"), "compression/undoamountindex");
    for (const char *item : kUndoItems)
        m_pUndoMaxAmount->addItem(tr(item));
    connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    second->addWidget(m_pUndoMaxAmount);
    second->addWidget(NewLabel(group, QString(), 20));
    second->addWidget(NewLabel(group, tr("minimal freier Speicherplatz"), BySize(147, 227)));

    // The least free disk space in GB that undo points may leave.
    m_pUndoSafetyMemorySpinBox =
        NewSpinBox(m_pProgramPage, 75, 0, 1.0, 1.0, 1.0, QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip UndoSafetySpeicherplatz"), "compression/undosafetymem");
    // Built above with 1 as both minimum and maximum, the box stays fixed at 1 GB unless a disk
    // size turns up below.
    m_pUndoSafetyMemorySpinBox->setSuffix(tr(" GB"));
    const double totalGB = DiskSizeGB();
    // An unknown size arrives as -1 MB, a small negative number of GB, and leaves the range alone.
    if (totalGB > 0.0)
    {
        const double whole = std::trunc(totalGB);
        // The upper bound is never below 1, so the range stays valid on tiny disks: 0.8 GB
        // truncates to 0 and is raised to 1.
        m_pUndoSafetyMemorySpinBox->setRange(1.0, std::max(1.0, whole));
        // A tenth of the disk is proposed. A total of 476.9 GB gives a range of 1 to 476 and the
        // value 47; at 5.5 GB the tenth truncates to 0 and the box lifts it to 1. The range has to
        // be set first, or setValue would cut the value back to 1.
        m_pUndoSafetyMemorySpinBox->setValue(std::trunc(totalGB / 10.0));
    }
    connect(m_pUndoSafetyMemorySpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    second->addWidget(m_pUndoSafetyMemorySpinBox);
}

// Builds the two preview mode buttons from a small table, then the size in megapixels. Both
// buttons share one slot and one key, so code that stores the mode has to look at the pair.
void HDROptionsWindow::createPreviewGroup()
{
    auto *group = NewGroup(m_pProgramPage, tr("Groupbox Previewgröße"));
    auto *row = NewRow(NewGroupColumn(group));
    row->addWidget(NewLabel(group, tr("Previewgröße")));
    const struct
    {
        QPushButton *HDROptionsWindow::*member;
        const char *text;
        const char *toolTip;
    } buttons[] = {{&HDROptionsWindow::m_pPreview1to1Button, QT_TRANSLATE_NOOP("HDROptionsWindow", "1:1 Pixel"),
                    QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip 1:1 Pixel")},
                   {&HDROptionsWindow::m_pPreviewFastButton, QT_TRANSLATE_NOOP("HDROptionsWindow", "schnell"),
                    QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Schnell")}};
    for (const auto &entry : buttons)
    {
        auto *button = new QPushButton(tr(entry.text), this);
        // No button group is set up here, so Qt does not release one button when the other is
        // pressed; both clicks go to previewSizeClicked.
        button->setCheckable(true);
        button->setFixedSize(BySize(120, 150), BySize(18, 26));
        button->setToolTip(ToolTip(entry.toolTip));
        // The two buttons together are the key "previewsize/mode".
        SetOptionsKey(button, "previewsize/mode");
        connect(button, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
        row->addWidget(button);
        this->*entry.member = button;
    }
    row->addSpacing(30);
    row->addWidget(new QLabel(group));
    m_pPreviewSizeSpinBox =
        NewSpinBox(this, 150, 2, 0.3, 8.3, 0.1, QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip HDR Preview Size"), "previewsize/value");
    m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
    connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    row->addWidget(m_pPreviewSizeSpinBox);
}
