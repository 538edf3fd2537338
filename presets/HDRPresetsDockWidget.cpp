// The presets dock's construction in its numbered steps, the three preset
// sources in load order, tile creation, selection by click, the tile grid
// and the dock's sizing.
#include "presets/HDRPresetsDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/QuietPresetLog.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/ChildVisibility.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "mainwindow/AddonInfo.h"
#include "mainwindow/PresetsDockTimer.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/PresetSources.h"
#include "presets/ShippedPresetNames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <future>
#include <iostream>
#include <vector>

HDRPresetsDockWidget *g_pPresetsDock = nullptr;

namespace
{
// One shipped preset read on a worker thread.
struct SPresetReadAhead
{
    CPostProcessing stack;
    bool complete = false;
    // False when the read had a line to write: the file is then read again
    // on the GUI thread, in order, so the start log stays as it was.
    bool usable = false;
};

// Reading and parsing the shipped presets one after another was about a
// third of the dock's construction; the reads are independent (each its own
// stack and settings file, the kernel check under its lock), so they run on
// a few worker threads while the GUI thread waits for all of them.
std::vector<SPresetReadAhead> ReadPresetsAhead(const QStringList &paths)
{
    std::vector<SPresetReadAhead> read((size_t)paths.size());
    const int workers = std::clamp(QThread::idealThreadCount() - 1, 1, 4);
    std::vector<std::future<void>> jobs;
    for (int w = 0; w < workers && w < paths.size(); ++w)
    {
        jobs.push_back(std::async(std::launch::async, [&paths, &read, w, workers] {
            const CQuietPresetLog quiet;
            for (qsizetype i = w; i < paths.size(); i += workers)
            {
                SPresetReadAhead &file = read[(size_t)i];
                const int linesBefore = CQuietPresetLog::LinesLeftOut();
                file.stack.SetFilePath(paths[i]);
                file.complete = file.stack.LoadPreset();
                file.usable = CQuietPresetLog::LinesLeftOut() == linesBefore;
            }
        }));
    }
    for (std::future<void> &job : jobs)
        job.get();
    return read;
}

// The size step of the dock: 60 below 2560 pixels, 140 below 3840, else 250.
int SizeStep() { return DockWidthClass(); }

// " <whole milliseconds><label>" for a timed construction step.
void PrintStep(double &ticks, const char *label)
{
    std::cout << " " << static_cast<long long>(MP_TimerElapsedMs(ticks)) << label << std::endl;
    ticks = MP_TimerTicks();
}

// The main window's slot of `signature` on `receiver`, when it has one; a
// test's stand-in parent may carry the same slots to spy on them.
bool HasSlot(const QObject *receiver, const char *signature)
{
    return receiver && receiver->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(signature)) >= 0;
}
} // namespace

_QPushButton::_QPushButton(QWidget *parent, const QString &text, const QString &key)
    : QPushButton(text, parent), m_strKey(key), m_strText(text)
{
}

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // 1.
    m_PreviewTimer = new QTimer();
    m_PreviewTimer->setSingleShot(false);

    // 2.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setContentsMargins(5, 11, 5, 11);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setStyleSheet(MainWindowServices::Get().ReplaceStyleTokens(
        QStringLiteral("QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }")));
    setMinimumHeight(300);
    createCategoryArea();
    m_pContentLayout->addWidget(m_pCategoryArea);
    m_pTileScrollArea = new QScrollArea();
    m_pTileScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTileScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTileScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTileScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto *tiles = new QWidget();
    m_pGridLayout = new QGridLayout(tiles);
    m_pGridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pGridLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pGridLayout->setContentsMargins(2, 2, 2, 2);
    m_pGridLayout->setSpacing(5);
    m_pTileScrollArea->setWidget(tiles);
    m_pContentLayout->addWidget(m_pTileScrollArea);

    double ticks = MP_TimerTicks();
    // 3. Without a shipped preset the program cannot work: it says so and
    // ends.
    const QStringList system = ListPresetFiles(PresetProgramFolder() + QStringLiteral("/settings/"),
                                               QStringLiteral("vornelpp_v%1_*.ini").arg(3));
    if (system.isEmpty())
    {
        GUI::CriticalMessage(nullptr, QStringLiteral("Critical error"),
                             QStringLiteral("No post-processing presets found! Please reinstall..."),
                             QStringLiteral("OK"), true);
        ExitForMissingPresets(-1);
        return;
    }
    PrintStep(ticks, " ms - System getPresetsFromFolder");
    // 4. The files are read ahead on worker threads; the tiles are made in
    // order on this one.
    const std::vector<SPresetReadAhead> read = ReadPresetsAhead(system);
    for (int i = 0; i < system.size(); ++i)
    {
        const SPresetReadAhead &file = read[(size_t)i];
        CreatePresetGroupBox(system[i], false, file.usable ? &file.stack : nullptr, file.complete);
    }
    PrintStep(ticks, " ms - System CreatePresetGroupBoxes");
    // 5.
    CreateAddonPresets();
    ticks = MP_TimerTicks();
    // 6.
    const QStringList user = ListPresetFiles(SettingsFolderPath(), QStringLiteral("vornelpp_vu_*.ini"));
    PrintStep(ticks, " ms - User getPresetsFromFolder");
    for (const QString &path : user)
        CreatePresetGroupBox(path, true);
    PrintStep(ticks, " ms - User CreatePresetGroupBoxes");
    // 7.
    if (HasSlot(parent, "updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)"))
        connect(this, SIGNAL(updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)), parent,
                SLOT(updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)));
    if (HasSlot(parent, "updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)"))
        connect(this, SIGNAL(updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)), parent,
                SLOT(updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)));
    connect(m_PreviewTimer, SIGNAL(timeout()), this, SLOT(createOnePreview()));
    SetPresetsDockTimer(m_PreviewTimer);
    PrintStep(ticks, " ms - Connect");
    // 8.
    FillFilterTagComboBoxFromPresets();
    PrintStep(ticks, " ms - FillFilterTagComboBoxFromPresets");
    // 9.
    g_pPresetsDock = this;
    ticks = MP_TimerTicks();
    // 10.
    resetLabelHighlights();
    PrintStep(ticks, " ms - resetLabelHighlights");
    // 11.
    EnableFilterButtons();
    PrintStep(ticks, " ms - EnableFilterButtons");
    // 12.
    setAllVisibleStates();
    PrintStep(ticks, " ms - ActivateFirstPresetInCategory");
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    const double ticks = MP_TimerTicks();
    SetPresetsDockTimer(nullptr);
    if (g_pPresetsDock == this)
        g_pPresetsDock = nullptr;
    for (int i = int(m_vPresetGroupBoxes.size()) - 1; i >= 0; --i)
    {
        delete m_vPresetGroupBoxes[i];
        m_vPresetGroupBoxes[i] = nullptr;
    }
    std::cout << "~HDRPresetsDockWidget: " << static_cast<long long>(MP_TimerElapsedMs(ticks)) << " ms" << std::endl;
    delete m_PreviewTimer;
}

void HDRPresetsDockWidget::CreateAddonPresets()
{
    // An add-on preset listed by two active entries gets one tile.
    QSet<QString> added;
    const QString folder = SettingsFolderPath() + QStringLiteral("Addons/settings/");
    for (int i = 0; i < eMAX_ADDONS; ++i)
    {
        const double ticks = MP_TimerTicks();
        const SPresetAddon addon = PresetAddon(i);
        if (!addon.active || addon.settingsName.isEmpty())
            continue;
        for (const QString &path : ListPresetFiles(folder, addon.settingsName + QStringLiteral("*.ini")))
        {
            if (added.contains(path))
                continue;
            CreatePresetGroupBox(path, true);
            added.insert(path);
        }
        std::cout << " " << static_cast<long long>(MP_TimerElapsedMs(ticks)) << " ms - Addon "
                  << addon.xmlFile.toStdString() << " CreatePresetGroupBoxes" << std::endl;
    }
}

HDRPresetGroupBox *HDRPresetsDockWidget::CreatePresetGroupBox(const QString &path, bool editable)
{
    return CreatePresetGroupBox(path, editable, nullptr, false);
}

HDRPresetGroupBox *HDRPresetsDockWidget::CreatePresetGroupBox(const QString &path, bool editable,
                                                              const CPostProcessing *read, bool complete)
{
    // 1.
    auto *tile = new HDRPresetGroupBox(m_pGridLayout->parentWidget(), editable);
    // A shipped preset says what it does above the hint every tile gives.
    const QString hint = tr("tooltip Preset Groupbox");
    const char *tip = editable ? nullptr : ShippedPresetTip(QFileInfo(path).fileName());
    tile->setToolTip(tip ? RichToolTip(QCoreApplication::translate("PPPresetTip", tip)) + hint : RichToolTip(hint));
    // 2.
    if (read)
        tile->setPresetRead(path, *read, complete);
    else
        tile->setPresetFile(path);
    // 3. The dock's click handling runs before the highlights are reset,
    // and both before the picture highlights itself.
    connect(tile, SIGNAL(labelClicked(HDRPresetGroupBox*)), this, SLOT(labelClicked(HDRPresetGroupBox*)));
    connect(tile, SIGNAL(labelClicked(HDRPresetGroupBox*)), this, SLOT(resetLabelHighlights()));
    connect(tile, SIGNAL(favouritePresetClicked(HDRPresetGroupBox*)), this,
            SLOT(favouritePresetClicked(HDRPresetGroupBox*)));
    connect(tile, SIGNAL(copyPresetClicked(HDRPresetGroupBox*,QString)), this,
            SLOT(copyPresetClicked(HDRPresetGroupBox*,QString)));
    connect(tile, SIGNAL(deletePresetClicked(HDRPresetGroupBox*)), this,
            SLOT(deletePresetClicked(HDRPresetGroupBox*)));
    connect(tile, SIGNAL(movePresetUpClicked(HDRPresetGroupBox*)), this,
            SLOT(movePresetUpClicked(HDRPresetGroupBox*)));
    connect(tile, SIGNAL(movePresetDownClicked(HDRPresetGroupBox*)), this,
            SLOT(movePresetDownClicked(HDRPresetGroupBox*)));
    // 4. The first tile takes the size of its contents; the others copy it.
    if (!m_vPresetGroupBoxes.isEmpty())
        tile->setFixedSize(m_vPresetGroupBoxes.first()->size());
    else if (tile->layout())
        tile->layout()->activate();
    // A new tile is shown or hidden by the layout every caller runs next:
    // hidden here, a tile of a window still being built would have to be
    // polished at once to be shown again.
    // 5.
    m_vPresetGroupBoxes.append(tile);
    return tile;
}

// --- Selection ------------------------------------------------------------------

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    // The main window applies the preset at once and marks the tile current.
    emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
        tile->setHighlighted(false);
}

HDRPresetGroupBox *HDRPresetsDockWidget::selectedPresetGroupBox()
{
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
    {
        if (tile->m_pPictureLabel->IsHighlighted())
            return tile;
    }
    return nullptr;
}

void HDRPresetsDockWidget::scrollToEnd()
{
    m_pTileScrollArea->horizontalScrollBar()->setValue(m_pTileScrollArea->horizontalScrollBar()->maximum());
    m_pTileScrollArea->verticalScrollBar()->setValue(m_pTileScrollArea->verticalScrollBar()->maximum());
}

void HDRPresetsDockWidget::ensureSelectedVisible()
{
    if (m_vPresetGroupBoxes.isEmpty())
        return;
    HDRPresetGroupBox *target = m_vPresetGroupBoxes.first();
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
    {
        if (tile->m_bVisible && tile->m_pPictureLabel->IsHighlighted())
        {
            target = tile;
            break;
        }
    }
    m_pTileScrollArea->ensureWidgetVisible(target, 50, 50);
}

// --- The grid and the sizing ----------------------------------------------------

void HDRPresetsDockWidget::layoutPresetGroupBoxes()
{
    // 1.
    if (m_vPresetGroupBoxes.isEmpty())
        return;
    const int dockWidth = width();
    const int tileWidth = m_vPresetGroupBoxes.first()->width();
    // 2.
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
        m_pGridLayout->removeWidget(tile);
    if (isFloating())
    {
        // 3. As many columns as fit, one at least.
        QVector<HDRPresetGroupBox *> visible;
        for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
        {
            if (tile->m_bVisible)
                visible.append(tile);
        }
        const int columns = std::max(1, dockWidth / (tileWidth + 8));
        for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
        {
            if (!tile->m_bVisible)
                tile->hide();
        }
        for (int i = 0; i < visible.size(); ++i)
        {
            GUI::SetChildVisible(visible[i], true);
            m_pGridLayout->addWidget(visible[i], i / columns, i % columns);
        }
    }
    else
    {
        // 4.
        int row = 0;
        for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
        {
            if (!tile->m_bVisible)
            {
                tile->hide();
                continue;
            }
            GUI::SetChildVisible(tile, true);
            m_pGridLayout->addWidget(tile, row++, 0);
        }
    }
    // 5.
    if (dockWidth - 12 > 0)
        m_pTileScrollArea->setFixedWidth(dockWidth - 12);
    // The category area's own height is not known before the content is
    // laid out for the first time (the window's first resize comes earlier);
    // the fixed-size content layout gives it its size hint anyway.
    const int height = this->height() - m_pCategoryArea->sizeHint().height() - (isFloating() ? 30 : 55);
    if (height > 0)
        m_pTileScrollArea->setFixedHeight(height);
}

void HDRPresetsDockWidget::showEvent(QShowEvent *event)
{
    if (isVisible())
    {
        const int width = SizeStep() + 282;
        if (isFloating())
        {
            setMinimumWidth(width);
            setMaximumWidth(QWIDGETSIZE_MAX);
        }
        else
        {
            setFixedWidth(width);
        }
        m_pContentWidget->adjustSize();
    }
    HDRDockWidget::showEvent(event);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent *event)
{
    HDRDockWidget::resizeEvent(event);
    layoutPresetGroupBoxes();
}

void HDRPresetsDockWidget::infoText(QString &text)
{
    m_strInfoText = tr("HDRPresetsDockWidget vornel") + tr("HDRPresetsDockWidget PresetCombiner") +
                    tr("HDRPresetsDockWidget PresetImportExport") + QStringLiteral("</br>");
    text = m_strInfoText;
}

// --- What the main window asks ----------------------------------------------------

void HDRPresetsDockWidget::RenderTilePreview(HDRPresetGroupBox *tile)
{
    emit updatePostProcessing(tile->m_pPostProcessing, tile, true);
}

QSize HDRPresetsDockWidget::PresetTilePictureSize(HDRPresetGroupBox *tile)
{
    return tile ? tile->m_pPictureLabel->size() : QSize();
}

void HDRPresetsDockWidget::setPreviewFromResult(HDRPresetGroupBox *tile)
{
    if (tile)
        tile->setPreviewFromResult();
}

void HDRPresetsDockWidget::EnablePresetTileButtons(HDRPresetGroupBox *tile)
{
    if (!tile)
        return;
    tile->setResetEnabled(true);
    if (tile->m_pSaveButton)
        tile->m_pSaveButton->setEnabled(true);
}

void HDRPresetsDockWidget::SetPresetTileCalculated(HDRPresetGroupBox *tile)
{
    if (tile)
        tile->m_bCurrent = true;
}
