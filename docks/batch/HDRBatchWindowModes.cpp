// The batch window's modes, the height of its series area and its folder
// choosers.
#include "docks/batch/BatchLayout.h"
#include "docks/batch/HDRBatchWindow.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/DialogSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>

using namespace batchlayout;

namespace
{
constexpr int kSourceFieldWidth = 200;
constexpr int kBrowserSourceFieldWidth = 627;
} // namespace

void HDRBatchWindow::SetBrowserMode(bool browser)
{
    // Set before the rest, because AdjustSeriesAreaHeight at the end picks its formula by this
    // flag. FolderPrompt and UpdateOutputControls read it later too.
    m_bBrowserMode = browser ? 1 : 0;
    setWindowTitle(browser ? tr("Bilddaten-Browser") : tr("Stapelverarbeitung"));
    m_pSourcePathLineEdit->setFixedWidth(browser ? kBrowserSourceFieldWidth : kSourceFieldWidth);
    m_pProcessingGroupBox->setVisible(!browser);
    m_pTargetGroupBox->setVisible(!browser);
    m_pStatusLabel->show();
    m_pDefaultButton->setVisible(!browser);
    m_pCancelButton->setVisible(!browser);
    m_pStartButton->setVisible(!browser);
    m_pEndButton->setVisible(browser);
    AdjustSeriesAreaHeight(false);
}

QString HDRBatchWindow::FolderPrompt() const
{
    // Browser mode hides the target group, so its prompt asks for one folder only.
    return m_bBrowserMode ? tr("Bitte gültigen Ordner wählen...") : tr("Bitte gültigen Quell & Zielordner wählen...");
}

void HDRBatchWindow::SetHDR32Mode(bool hdr32)
{
    m_bHDR32Mode = hdr32 ? 1 : 0;
    // A 32-bit run writes the merged image: no post-processing applies.
    for (QWidget *widget : {static_cast<QWidget *>(m_pPresetLabel), static_cast<QWidget *>(m_pPresetComboBox),
                            static_cast<QWidget *>(m_pPanoramaCheckBox), static_cast<QWidget *>(m_pOptimizerCheckBox)})
        widget->setVisible(!hdr32);
    UpdateOutputControls();
}

void HDRBatchWindow::UpdateOutputControls()
{
    m_pFormatLabel->show();
    m_pFormatComboBox->show();
    // Tests the stored mode, so a call through SetHDR32Mode cannot bring the group back while
    // browsing.
    m_pProcessingGroupBox->setVisible(!m_bBrowserMode);
    // The list's element type is deduced and must be the same for each entry, hence the casts to
    // QWidget.
    for (QWidget *renaming : {static_cast<QWidget *>(m_pRenameMaskLabel), static_cast<QWidget *>(m_pRenameMaskLineEdit),
                              static_cast<QWidget *>(m_pRenameMaskDefaultButton), m_pDeleteOriginalsSpacer,
                              static_cast<QWidget *>(m_pDeleteOriginalsCheckBox), m_pSubfolderSpacer,
                              static_cast<QWidget *>(m_pSubfolderCheckBox)})
        renaming->hide();
}

// Only stores the folder: neither the source field nor the scan is touched here.
void HDRBatchWindow::SetSourceFolder(const QString &folder) { m_strPendingSourceFolder = folder; }

// Derives the fixed height from the main window's, less 50 pixels per desktop step and a constant
// for the other controls. With 1079 available and one step, browser mode gets 660 and batch mode
// 540.
void HDRBatchWindow::AdjustSeriesAreaHeight(bool compact)
{
    const QRect main = MainWindowServices::Get().mainWindowGeometry();
    const int available = main.bottom() - main.top();
    const int steps = DesktopSteps();
    int height;
    // Browser mode ignores compact, so a scan of 250 or more files shrinks the area in batch mode
    // only.
    if (m_bBrowserMode)
        height = std::max(available - 50 * steps - 369, 265);
    else
        height = compact ? 120 : std::max(available - 50 * steps - 489, 120);
    if (WideDesktop())
        height -= 100;
    m_pSeriesArea->setFixedHeight(height);
}

// startClicked tests m_strSourcePath right after this returns, so the chosen folder must have been
// taken over by then.
void HDRBatchWindow::selectSource()
{
    SelectFolder(m_pSourcePathLineEdit, IOptions::Get().seriesPath(), tr("Quellpfad auswählen"));
}

void HDRBatchWindow::selectTarget()
{
    SelectFolder(m_pTargetPathLineEdit, IOptions::Get().resultsPath(), tr("Zielpfad auswählen"));
}

void HDRBatchWindow::SelectFolder(GUI::CLineEdit *field, const QString &defaultFolder, const QString &title)
{
    // A field with text starts there; else a set default folder, else the
    // folder of the last dialog. Only without a default folder is the
    // answer remembered for the next dialog.
    QString start = field->text();
    if (start.isEmpty())
        start = defaultFolder.isEmpty() ? LoadLastDialogSetting(QString::fromLatin1(kLastDialogPathKey)) : defaultFolder;
    const QString folder = GUI::GetExistingDirectory(this, title, start);
    // A cancelled dialog gives an empty path: the field, the scanned series and the remembered
    // folder stay as they were.
    if (folder.isEmpty())
        return;
    if (defaultFolder.isEmpty())
        StoreLastDialogSetting(folder, QString::fromLatin1(kLastDialogPathKey), false);
    // Cleared first, so choosing the shown folder again still rescans it.
    field->setText(QString());
    // pathChanged ignores a source equal to m_strSourcePath. The empty text counts as a relative
    // path, which makes it stop loading and previews, drop the boxes and clear m_strSourcePath, so
    // this second text is seen as new.
    field->setText(folder);
}
