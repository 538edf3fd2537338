/*
 * Lets the user pick two presets, previews their joined operator stack and stores the result as a
 * new preset. The constructor only builds widgets; showEvent takes a result path, fills both lists
 * and calls presetSelected, which runs again whenever a list changes. That slot passes data
 * through files: it writes both chosen stacks to temporary files, then builds the combination from
 * those and saves it at m_strResultPath, where the result tile loads it. confirmClicked names and
 * saves that tile's stack, and done cleans up. m_bConfirmed decides whether the result file
 * survives, so it has to be set before the window closes.
 */
#include "presets/HDRPresetCombineWindow.h"

#include "app/statistic/HDRStatistic.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/TextHelpers.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <iostream>

namespace
{
// The limit is inclusive: a screen 3840 pixels wide gets lists 32 high and buttons of 136 x 40,
// one 2560 wide gets 24 and 76 x 34.
bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// A file of the settings folder; empty when there is no settings folder, so
// that nothing lands in the working folder instead.
QString SettingsFile(const char *name)
{
    const QString folder = MainWindowServices::Get().settingsFolder();
    // The name is appended without a separator, so the folder text has to end with its own.
    return folder.isEmpty() ? QString() : folder + QLatin1String(name);
}

// An empty path is skipped, as SettingsFile yields one without a settings folder and
// m_strResultPath is empty without a dock. The result of the removal is ignored, so a file that
// does not exist is no error.
void RemoveFile(const QString &path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

// The returned layout has no parent yet; the caller has to add it to another layout, which then
// owns it.
QVBoxLayout *PresetColumn(GUI::CComboBox *list, HDRPresetGroupBox *tile)
{
    auto *column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(list);
    column->addWidget(tile);
    return column;
}
} // namespace

QString HDRPresetCombineWindow::TempPathA() { return SettingsFile("_tempA.ini"); }

QString HDRPresetCombineWindow::TempPathB() { return SettingsFile("_tempB.ini"); }

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *dock)
    : HDRInfoDialog(parent), m_pDock(dock)
{
    const bool large = LargeScreen();
    MainWindowServices &services = MainWindowServices::Get();

    // 1.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("PresetCombine")));
    setWindowTitle(tr("Voreinstellungen kombinieren"));

    // 2. The page of the one tab.
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("combine_addition"));
    // The leading dot limits the rule to plain QWidget objects, so the background does not spread
    // to subclasses such as the lists and tiles on the page.
    page->setStyleSheet(services.ReplaceStyleTokens(QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }")));
    auto *pageLayout = new QVBoxLayout(page);
    // Ties the page to the size hint of its layout, so it follows the tiles when their sizes
    // change.
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);
    // 5. The page goes into its tab while still empty: the tab takes it out
    // of the window, and a page with a style sheet of its own is styled again
    // with everything in it when it moves.
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
    m_pTabWidget->addTab(page, tr("Addieren"));
    // Connected after addTab, because adding the first tab already changes the current index and
    // would run tabChanged during construction.
    connect(m_pTabWidget, SIGNAL(currentChanged(int)), this, SLOT(tabChanged(int)));

    // 3. The two lists; both always hold the same entries.
    const auto makeList = [&](const QString &tooltip) {
        auto *list = new GUI::CComboBox(page, false);
        list->setToolTip(RichToolTip(tooltip));
        list->setMaxVisibleItems(15);
        list->setFixedHeight(large ? 32 : 24);
        connect(list, SIGNAL(currentIndexChanged(int)), this, SLOT(presetSelected(int)));
        return list;
    };
    m_pPresetAComboBox = makeList(tr("PostProcessing Preset A"));
    m_pPresetBComboBox = makeList(tr("PostProcessing Preset B"));

    // 4. Picture-only tiles: a click neither highlights nor applies.
    const auto makeTile = [&](const QString &tooltip) {
        auto *tile = new HDRPresetGroupBox(page, true);
        tile->m_pPictureLabel->SetHighlightingEnabled(false);
        tile->hideAllButtons();
        tile->setToolTip(RichToolTip(tooltip));
        return tile;
    };
    m_pPresetAGroupBox = makeTile(tr("tooltip Preset Groupbox A"));
    m_pPresetBGroupBox = makeTile(tr("tooltip Preset Groupbox B"));
    m_pResultGroupBox = makeTile(tr("tooltip Preset Groupbox Result"));
    m_pResultGroupBox->m_pPictureLabel->setFixedSize(504, 320);

    auto *sources = new QHBoxLayout();
    sources->addLayout(PresetColumn(m_pPresetAComboBox, m_pPresetAGroupBox));
    sources->addSpacing(10);
    auto *plus = new QLabel(page);
    plus->setPixmap(QIcon::fromTheme(QStringLiteral("PresetCombineAdd")).pixmap(32, 32));
    plus->setAlignment(Qt::AlignCenter);
    sources->addWidget(plus, 0, Qt::AlignCenter);
    sources->addSpacing(10);
    sources->addLayout(PresetColumn(m_pPresetBComboBox, m_pPresetBGroupBox));
    pageLayout->addLayout(sources);
    auto *result = new QHBoxLayout();
    result->addWidget(m_pResultGroupBox, 0, Qt::AlignCenter);
    pageLayout->addLayout(result);

    // 6.
    const QSize buttonSize = large ? QSize(136, 40) : QSize(76, 34);
    auto *buttons = new QHBoxLayout();
    // An empty widget that takes the spare width of the row; the two buttons have fixed sizes and
    // stay at the right.
    buttons->addWidget(new QWidget(this));
    m_pCombineButton = new QPushButton(tr("Kombinieren"), this);
    m_pCombineButton->setToolTip(RichToolTip(tr("Kombinieren ausführen")));
    services.SetGreenGradientButtonStyle(m_pCombineButton);
    m_pCombineButton->setFixedSize(buttonSize);
    connect(m_pCombineButton, SIGNAL(clicked()), this, SLOT(confirmClicked()));
    buttons->addWidget(m_pCombineButton);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(RichToolTip(tr("Kombinieren abbrechen")));
    services.SetRedGradientButtonStyle(m_pCancelButton);
    m_pCancelButton->setFixedSize(buttonSize);
    connect(m_pCancelButton, SIGNAL(clicked()), this, SLOT(cancelClicked()));
    buttons->addWidget(m_pCancelButton);
    m_pCombineButton->setFocus();

    // 7.
    auto *content = new QVBoxLayout();
    content->addWidget(m_pTabWidget);
    content->addLayout(buttons);
    m_pMainLayout->addLayout(content);
    m_pMainLayout->setAlignment(content, Qt::AlignBottom | Qt::AlignRight);
    createInfoPanel();
}

// Prepares each showing anew, since the preset list, the result path and the confirmation may
// differ from the last one. The old information text has to be read before anything here replaces
// it, or done would restore the wrong text.
void HDRPresetCombineWindow::showEvent(QShowEvent *event)
{
    RunGuarded("HDRPresetCombineWindow::showEvent", [this] {
        MainWindowServices &services = MainWindowServices::Get();
        // 1.
        m_strRememberedInfoText = services.infoText();
        // 2.
        if (m_pTabWidget->currentIndex() != 0)
            m_pTabWidget->setCurrentIndex(0);
        else
        {
            // With tab 0 already current, setCurrentIndex would emit no signal and tabChanged
            // would not run, so its work is done here directly.
            services.setInfoText(tr("HDRPresetCombineWindow Addition"));
            ShowInfoText();
        }
        // 3.
        m_strResultPath = m_pDock ? m_pDock->createNewPresetFilePath() : QString();
        // Reset per showing; a value left from an earlier confirmation would make done keep the
        // file of a cancelled combination.
        m_bConfirmed = false;
        // 4., 5.
        FillPresetLists();
        // FillPresetLists blocks the lists' signals, so the first preview has to be started by
        // hand. The argument is not used.
        presetSelected(-1);
        // 6. The tiles take the size of their contents.
        m_pPresetAGroupBox->adjustSize();
        m_pPresetBGroupBox->adjustSize();
        // The tile widths are read after adjustSize, so that each list becomes exactly as wide as
        // the tile below it.
        m_pPresetAComboBox->setFixedWidth(m_pPresetAGroupBox->width());
        m_pPresetBComboBox->setFixedWidth(m_pPresetBGroupBox->width());
    });
    HDRInfoDialog::showEvent(event);
}

void HDRPresetCombineWindow::FillPresetLists()
{
    // Without the blockers, clearing and filling would run presetSelected on half-filled lists and
    // write files for each step.
    const QSignalBlocker blockA(m_pPresetAComboBox);
    const QSignalBlocker blockB(m_pPresetBComboBox);
    m_pPresetAComboBox->clear();
    m_pPresetBComboBox->clear();
    if (!m_pDock)
        return;
    // Every tile in the dock's order, whatever the filters show; a preset
    // that lost an effect would combine into something else than it shows.
    int selected = 0;
    for (int i = 0; i < m_pDock->presetGroupBoxCount(); ++i)
    {
        HDRPresetGroupBox *tile = m_pDock->presetGroupBoxAt(i);
        if (tile->m_bMissingEffect)
            continue;
        // The entry carries the dock index as its data, because skipped tiles shift the positions.
        // With tiles 0, 1, 2 and an effect missing in tile 1, the entries 0 and 1 hold 0 and 2; if
        // tile 2 is highlighted, selected becomes 1, the entry's position and not its tile index.
        m_pPresetAComboBox->addItem(tile->title(), i);
        m_pPresetBComboBox->addItem(tile->title(), i);
        if (tile->m_pPictureLabel->IsHighlighted())
            selected = m_pPresetAComboBox->count() - 1;
    }
    // List A starts at the highlighted tile, or at the first entry if no listed tile is
    // highlighted; list B starts at the first. An empty list gets -1, meaning no current entry.
    m_pPresetAComboBox->setCurrentIndex(m_pPresetAComboBox->count() > 0 ? selected : -1);
    m_pPresetBComboBox->setCurrentIndex(m_pPresetBComboBox->count() > 0 ? 0 : -1);
}

HDRPresetGroupBox *HDRPresetCombineWindow::ChosenTile(const GUI::CComboBox *list) const
{
    if (!m_pDock || m_pDock->presetGroupBoxCount() == 0)
        return nullptr;
    // Without a current entry the data is an invalid QVariant, which toInt turns into 0.
    const int index = list->currentData().toInt();
    return index >= 0 && index < m_pDock->presetGroupBoxCount() ? m_pDock->presetGroupBoxAt(index) : nullptr;
}

// Rebuilds all three previews from the current entries of both lists, whichever of them changed.
// The order matters: the temporary files must be written before the preview tiles and the
// combination read them.
void HDRPresetCombineWindow::presetSelected(int)
{
    RunGuarded("HDRPresetCombineWindow::presetSelected", [this] {
        // 1.
        HDRPresetGroupBox *a = ChosenTile(m_pPresetAComboBox);
        HDRPresetGroupBox *b = ChosenTile(m_pPresetBComboBox);
        if (!a || !b)
            return;
        // 2. The current stacks, unsaved edits included; the record keeps
        // its own file.
        const QString pathA = TempPathA();
        const QString pathB = TempPathB();
        a->m_pPostProcessing->SavePresetAs(pathA, false);
        b->m_pPostProcessing->SavePresetAs(pathB, false);
        // 3.
        for (auto [tile, path] : {std::pair{m_pPresetAGroupBox, pathA}, std::pair{m_pPresetBGroupBox, pathB}})
        {
            tile->setPresetFile(path);
            tile->hideAllButtons();
            tile->calculatePreview();
        }
        // 4. A fresh stack has no time stamp. A sum the preset reader would
        // refuse is never written: the result stays empty and is refused.
        RemoveFile(m_strResultPath);
        // Counted on the dock's own stacks before anything is joined. A sum equal to the limit
        // still passes; only a larger one is refused.
        const int operators =
            int(a->m_pPostProcessing->m_vecOperators.size() + b->m_pPostProcessing->m_vecOperators.size());
        m_bTooManyOperators = operators > CPostProcessing::kMaxPresetOperators;
        if (m_bTooManyOperators)
        {
            m_pResultGroupBox->setPresetFile(m_strResultPath);
            m_pResultGroupBox->hideAllButtons();
            m_pResultGroupBox->calculatePreview();
            ShowTooManyOperators(operators);
            return;
        }
        CPostProcessing combination;
        // A is appended before B, which fixes the order of the operators in the result.
        combination.AppendPresetOperators(pathA);
        combination.AppendPresetOperators(pathB);
        // Name and category are set before saving so that the file contains them; presets "Warm"
        // and "Soft" give "Warm + Soft".
        combination.SetDisplayName(a->m_pPostProcessing->GetDisplayName() + QStringLiteral(" + ") +
                                   b->m_pPostProcessing->GetDisplayName());
        combination.SetCategory(QStringLiteral("user"));
        combination.SavePresetAs(m_strResultPath, false);
        // 5.
        m_pResultGroupBox->setPresetFile(m_strResultPath);
        m_pResultGroupBox->hideAllButtons();
        m_pResultGroupBox->calculatePreview();
    });
}

void HDRPresetCombineWindow::ShowInfoText()
{
    if (m_pHelpPane)
        m_pHelpPane->setHtml(MainWindowServices::Get().infoText());
}

void HDRPresetCombineWindow::tabChanged(int index)
{
    RunGuarded("HDRPresetCombineWindow::tabChanged", [this, index] {
        // For another index the text is left as it is and merely shown again.
        if (index == 0)
            MainWindowServices::Get().setInfoText(tr("HDRPresetCombineWindow Addition"));
        ShowInfoText();
    });
}

void HDRPresetCombineWindow::ShowTooManyOperators(int operators)
{
    // The first arg fills %1 with the actual count, the second fills %2 with the limit.
    GUI::Information(this, tr("Voreinstellungen kombinieren"),
                     tr("Zusammen haben die beiden Voreinstellungen %1 Operatoren; eine Voreinstellung darf höchstens "
                        "%2 haben.")
                         .arg(operators)
                         .arg(CPostProcessing::kMaxPresetOperators),
                     tr("OK"), true, false);
}

void HDRPresetCombineWindow::confirmClicked()
{
    RunGuarded("HDRPresetCombineWindow::confirmClicked", [this] {
        if (m_bTooManyOperators)
        {
            // The preview tiles hold the stacks loaded from the temporary files, so their sum is
            // counted here without going back to the dock.
            ShowTooManyOperators(int(m_pPresetAGroupBox->m_pPostProcessing->m_vecOperators.size() +
                                     m_pPresetBGroupBox->m_pPostProcessing->m_vecOperators.size()));
            return;
        }
        // 1.
        CPostProcessing *result = m_pResultGroupBox->m_pPostProcessing;
        // Only a null string counts as cancelled below; an empty string that is not null would go
        // on as the name.
        const QString name = GUI::CInputDialog::GetText(this, tr("Voreinstellungen kombinieren"),
                                                        tr("Vergeben sie einen Namen:"), result->GetDisplayName(),
                                                        tr("OK"), tr("Abbrechen"));
        // 3. Cancelled: the window stays open.
        if (name.isNull())
            return;
        // 2. A result that could not be stored must not become a tile: the
        // window stays open, so the user can try again or cancel.
        result->SetDisplayName(name);
        if (!result->SavePreset(false))
        {
            std::cout << "HDRPresetCombineWindow: " << m_strResultPath.toUtf8().constData()
                      << " - Combined preset could not be saved" << std::endl;
            return;
        }
        // Has to precede close(), which leads to done; with the flag still false, done would
        // delete the file that the dock is to load below.
        m_bConfirmed = true;
        close();
        if (HDRStatistic *statistic = MainWindowServices::Get().statistic())
            statistic->Add(QStringLiteral("m_iPresetCreated"), 1);
        if (m_pDock)
            m_pDock->createNewPresetFromFilePath(m_strResultPath);
    });
}

// m_bConfirmed is still false here, so done also removes the combination.
void HDRPresetCombineWindow::cancelClicked() { close(); }

// QDialog leads closing, Escape and rejecting through this method, so the cleanup sits here and
// not in the button handlers.
void HDRPresetCombineWindow::done(int r)
{
    RunGuarded("HDRPresetCombineWindow::done", [this] {
        // 1.
        MainWindowServices::Get().setInfoText(m_strRememberedInfoText);
        // 2., 3.
        RemoveFile(TempPathA());
        RemoveFile(TempPathB());
        if (!m_bConfirmed)
            RemoveFile(m_strResultPath);
    });
    // 4.
    HDRInfoDialog::done(r);
}
