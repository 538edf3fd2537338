#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/ColorModuleBlock.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/SelectivePainterBlock.h"
#include "platform/Platform.h"
#include "postprocessing/dock/OperatorXmlReader.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <iterator>
#include <memory>
#include <new>
#include <string>

#include <iostream>

HDRPostProcessingDockWidget *g_pPostProcessingDock = nullptr;

namespace
{
// The construction steps in their fixed order, each timed and logged as
// " <ms> ms - <label>". A step without work belongs to an area whose builder
// does not exist yet: it only logs its line, so the log keeps its shape.
struct SConstructionStep
{
    const char *label;
    void (HDRPostProcessingDockWidget::*work)();
};

// Title bar widget: as wide as the dock less the frame on both sides.
constexpr int kTitleBarInset = 10;

// The built-in definitions, parsed and read; `error` is the log line of a
// file that does not parse (the reading then holds whatever was read). The
// document itself ends on the thread that parsed it: freeing its thousands
// of nodes took the dock's construction several milliseconds.
struct SParsedDefinitions
{
    std::string error;
    SOperatorXmlReading reading;
    double readingMs = 0.0;
};

SParsedDefinitions ParseBuiltInDefinitions()
{
    SParsedDefinitions parsed;
    QDomDocument document;
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    if (file.open(QIODevice::ReadOnly))
    {
        QString message;
        int line = 0;
        int column = 0;
        if (!document.setContent(&file, &message, &line, &column))
            parsed.error = "ERROR in PPOperators.xml: " + message.toStdString() + " at line " +
                           std::to_string(line) + " column " + std::to_string(column);
    }
    // Read also when opening or parsing failed: whatever the document holds.
    const double mark = MP_TimerTicks();
    parsed.reading = ReadOperatorXml(document);
    parsed.readingMs = MP_TimerElapsedMs(mark);
    return parsed;
}

// The parse started ahead of the dock; taken by the first dock built.
std::future<SParsedDefinitions> &EarlyDefinitions()
{
    static std::future<SParsedDefinitions> s_early;
    return s_early;
}
} // namespace

void StartReadingBuiltInDefinitions()
{
    if (!EarlyDefinitions().valid())
        EarlyDefinitions() = std::async(std::launch::async, ParseBuiltInDefinitions);
}

void *HDRPostProcessingDockWidget::operator new(size_t bytes)
{
    // The two look-up tables (12 MB, cleared by their initialisers) and the
    // inline room of the 256 page records (whose list heads are written as
    // the definitions are filed) are fresh memory touched at construction:
    // in 4 KB pages some five thousand page faults, most of the dock's
    // construction on a busy machine. From 2 MB-aligned memory offered to
    // huge pages it is about ten; where the system has none it is as before.
    constexpr size_t kHugePage = size_t(2) << 20;
    void *data = nullptr;
    if (posix_memalign(&data, kHugePage, bytes) != 0)
        throw std::bad_alloc();
    platform::AdviseHugePages(data, bytes);
    return data;
}

void HDRPostProcessingDockWidget::operator delete(void *data) { std::free(data); }

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString &title, QWidget *parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    using Dock = HDRPostProcessingDockWidget;
    static const SConstructionStep kSteps[] = {
        {"Clear Data", &Dock::ClearData},
        {"SetupOptimizerTrends", &Dock::SetupStartTrends},
        {"InitializeEditingMode", &Dock::InitializeEditingMode},
        {"InitializeExportArea", &Dock::InitializeExportArea},
        {"InitializeVideoSplitArea", nullptr}, // builds nothing, also once built
        {"InitializeRadarLabel", &Dock::InitializeRadarLabel},
        {"InitializeExpertInfoArea", &Dock::InitializeExpertInfoArea},
        {"InitializeSCAArea", &Dock::InitializeSCAArea},
        {"InitializeTonemappingPostprocessList", &Dock::InitializeTonemappingPostprocessList},
        {"InitializeGreyConversion", &Dock::InitializeGreyConversion},
        {"InitializeFilmtypes", &Dock::InitializeFilmtypes},
        {"InitializeMultipleTonemapping", &Dock::InitializeMultipleTonemapping},
        {"InitializeStructureDetection", &Dock::InitializeStructureDetection},
        {"InitializeOptimizerArea", &Dock::InitializeOptimizerArea},
        {"InitializeColorTones", &Dock::InitializeColorTones},
        {"InitializeVirtualDetailArea", &Dock::InitializeVirtualDetailArea},
        {"InitializeGrainEngine", &Dock::InitializeGrainEngine},
        {"InitializeSelectivePainter", &Dock::InitializeSelectivePainter},
        {"InitializeColorModule", &Dock::InitializeColorModule},
        {"InitializeLUTArea", &Dock::InitializeLUTArea},
        {"InitializeStencilPainter", &Dock::InitializeStencilPainter},
        {"InitializeFocusPeakingArea", &Dock::InitializeFocusPeakingArea},
        {"InitializeWebAnimArea", &Dock::InitializeWebAnimArea},
        {"InitializeFilterStack", &Dock::InitializeFilterStack},
        {"AddEffectsToStackedWidget", &Dock::ReadBuiltInDefinitions},
        {"Addons AddEffectsToStackedWidget", &Dock::ReadAddonDefinitions},
        {"AddEffectsToListWidgets", &Dock::AddEffectsToListWidgets},
        {"RecalcExpertInfoArea", &Dock::RecalcExpertInfoArea},
        {"updateListHeader", &Dock::updateListHeader},
        {"SetDynamicStyleSheets", &Dock::SetDynamicStyleSheets},
        {"ResetAllFilterButtons", &Dock::ResetAllFilterButtons},
        {"SetupDockWidgetByMode", &Dock::SetupDockWidgetByMode},
    };
    static_assert(std::size(kSteps) == 32);

    for (const SConstructionStep &step : kSteps)
    {
        const double start = MP_TimerTicks();
        if (step.work)
            (this->*step.work)();
        std::cout << ' ' << static_cast<int>(MP_TimerElapsedMs(start)) << " ms - " << step.label << std::endl;
        // Sized to its visible rows before the filters are reset; not timed.
        if (step.work == &Dock::updateListHeader)
            updateFilterTMList();
    }
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // Items in a list are deleted by their list; one that no list took (a
    // second item of the same name in a category) has no other owner.
    for (QListWidgetItem *item : m_vecOperatorItems)
    {
        if (!item->listWidget())
            delete item;
    }
    // Holds the category buttons (children of the dock) but no widget holds
    // it.
    delete m_pFilterButtonLayout;
    ReleaseDefinitionTables();
    // The preset reader must not ask a dock that is gone.
    if (m_bKnownKernelCheckInstalled)
        CPostProcessing::SetKnownKernelCheck(nullptr);
    // The pipeline and the presets reach the dock through this pointer; once
    // the main window is gone it must not point at freed memory.
    if (g_pPostProcessingDock == this)
        g_pPostProcessingDock = nullptr;
}

void HDRPostProcessingDockWidget::ReleaseDefinitionTables()
{
    // The lookups before the tables they index; the widget records from the
    // last to the first, as they were filed.
    m_mapCategoryItems.clear();
    m_listCategoryNames.clear();
    m_listKnownKernels.clear();
    while (!m_vecOperatorWidgets.isEmpty())
        m_vecOperatorWidgets.removeLast();
    m_vecOperatorWidgets.squeeze();
    m_vecStackActiveFlags.clear();
    m_vecStackActiveFlags.squeeze();
    m_vecOperators.clear();
    m_vecOperatorItems.clear();
    m_vecOperatorItems.squeeze();
    m_strInfoText.clear();
}

void HDRPostProcessingDockWidget::ClearData()
{
    // a.
    m_listKnownKernels.clear();
    m_listCategoryNames.clear();
    // b. The title bar takes the editing-mode and export buttons.
    m_pTitleBarWidget = new QWidget();
    m_pTitleBarWidget->setFixedWidth(width() - kTitleBarInset);
    m_pTitleBarWidget->setLayout(m_pTitleBarLayout);
    setTitleBarWidget(m_pTitleBarWidget);
    // c. Nothing copied yet.
    std::fill(std::begin(m_afGeometryClipboard), std::end(m_afGeometryClipboard), 0.0f);
    // d. Every type's strengths start full.
    for (auto &values : m_afStructureRecoverValues)
        std::fill(std::begin(values), std::end(values), 1.0f);
    // e. Sections stack from the top, centred, each at its own fixed size.
    m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    // f. Code reached from the later steps may use the global pointer.
    g_pPostProcessingDock = this;
    // g. Until the pipeline measures, every optimizer's estimate is neutral.
    for (SOptimizerControl &control : m_aOptimizer)
        control.m_fEstimate = 0.5f;
}

void HDRPostProcessingDockWidget::SetupStartTrends()
{
    SetupOptimizerTrends();
    for (SOptimizerControl &control : m_aOptimizer)
        control.m_fTrend = control.m_fLearnedTrend;
}

void HDRPostProcessingDockWidget::ReadBuiltInDefinitions()
{
    const SParsedDefinitions parsed =
        EarlyDefinitions().valid() ? EarlyDefinitions().get() : ParseBuiltInDefinitions();
    if (!parsed.error.empty())
        std::cout << parsed.error << std::endl;
    AddEffectsToStackedWidget(parsed.reading, parsed.readingMs);
}

void HDRPostProcessingDockWidget::RequestRecalculation()
{
    if (!currentPostProcessing)
        return;
    currentPostProcessing->m_bRecalc = true;
    currentPostProcessing->m_bRecalcCurrent = true;
    IDockHost::Get().updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::RunEdit(const std::function<void()> &change)
{
    IDockHost &host = IDockHost::Get();
    host.WaitForPresetPreviews();
    change();
    RequestRecalculation();
    host.ResetPresetPreviewStates(true);
}

void HDRPostProcessingDockWidget::fillPostProcessingSettings(SPostProcessingSettings &settings) const
{
    // Every area of the dock writes its own part; an area without controls
    // leaves its part at the neutral values, never at a previous run's.
    settings.dock = SDockSettings();
    if (m_pPPIntensitySlider)
        settings.dock.fIntensity = m_pPPIntensitySlider->relativeValue();
    fillLutSettings(settings);
    fillOptimizerSettings(settings);
    fillFilmTypeSettings(settings);
    fillSmartColorSpaceSettings(settings);
    fillVirtualDetailSettings(settings);
    fillGrainSettings(settings);
    fillSelectivePainterSettings(settings);
    fillFocusPeakingSettings(settings);
    // The colour window's layers: the pipeline works on this copy and fills
    // in its own image, so the window's block is never touched off this thread.
    settings.mainWindow.colorModule = ColorModuleExternalBlock();
    // The painter's masks likewise.
    settings.mainWindow.selectivePainter = SelectivePainterExternalBlock();
    // The stencils as a copy too: the painter rebuilds its list at every
    // request, and a run must not see a half-built one.
    settings.mainWindow.stencils.reset();
    if (const MP_StencilList *stencils = IDockHost::Get().GetStencilParamArrays())
        settings.mainWindow.stencils = std::make_shared<const MP_StencilList>(*stencils);
}

QDockWidget *CreatePostProcessingDock(QWidget *mainWindow)
{
    return new HDRPostProcessingDockWidget(QCoreApplication::translate("HDRMainWindow", "Expertenmodus"),
                                           mainWindow);
}
