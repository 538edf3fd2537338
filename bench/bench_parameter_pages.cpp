// Reading the built-in operator definitions as the post-processing dock does
// at start (the pages' controls left to be built when first needed), the
// same with every page built at once (what the start paid when all pages were
// built with the dock), and the walk with the pages stubbed (the records
// only), in one run, so the share of the start that the pages take is visible.
#include "gui/toolkit/PositionPickerSeam.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "postprocessing/dock/OperatorXmlReader.h"
#include "tools/picker/HDRPositionPicker.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QListWidget>
#include <QStackedWidget>

#include <iostream>
#include <memory>

namespace bench_parameter_pages
{
namespace
{
QDomDocument BuiltInDefinitions()
{
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    QDomDocument document;
    if (file.open(QIODevice::ReadOnly))
        document.setContent(file.readAll());
    return document;
}

// Empties the dock's tables and pages, so the next reading files everything
// afresh.
void ClearDefinitions(HDRPostProcessingDockWidget &dock)
{
    for (QListWidgetItem *item : dock.m_vecOperatorItems)
    {
        if (QListWidget *list = item->listWidget())
            list->takeItem(list->row(item));
        delete item;
    }
    dock.m_vecOperatorItems.clear();
    dock.m_vecOperators.clear();
    dock.m_vecOperatorWidgets.clear();
    dock.m_listKnownKernels.clear();
    dock.m_listCategoryNames.clear();
    dock.m_mapCategoryItems.clear();
    while (QWidget *page = dock.m_pEffectsStackedWidget->widget(0))
    {
        dock.m_pEffectsStackedWidget->removeWidget(page);
        delete page;
    }
}

void DefinitionsWithPages(benchmark::State &state, bool buildEveryPage)
{
    const QDomDocument document = BuiltInDefinitions();
    SetPositionPickerMaker(&MakeHDRPositionPicker);
    // The dock's construction log and statistics blocks would flood the
    // report.
    std::streambuf *const report = std::cout.rdbuf(nullptr);
    auto dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
    for (auto _ : state)
    {
        state.PauseTiming();
        ClearDefinitions(*dock);
        state.ResumeTiming();
        dock->AddEffectsToStackedWidget(document);
        if (buildEveryPage)
            for (const SPPOperatorWidgets &page : dock->m_vecOperatorWidgets)
                benchmark::DoNotOptimize(&page);
    }
    state.counters["pages"] = static_cast<double>(dock->m_pEffectsStackedWidget->count());
    dock.reset();
    std::cout.rdbuf(report);
    std::cout.clear();
}

void BM_DefinitionsWithPages(benchmark::State &state)
{
    DefinitionsWithPages(state, false);
}

void BM_DefinitionsWithEveryPageBuilt(benchmark::State &state)
{
    DefinitionsWithPages(state, true);
}

void BM_DefinitionsPagesStubbed(benchmark::State &state)
{
    const QDomDocument document = BuiltInDefinitions();
    int records = 0;
    for (auto _ : state)
    {
        const SOperatorXmlReading reading = ReadOperatorXml(document);
        records = static_cast<int>(reading.definitions.size());
        benchmark::DoNotOptimize(records);
    }
    state.counters["pages"] = records;
}

BENCHMARK(BM_DefinitionsWithPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefinitionsWithEveryPageBuilt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefinitionsPagesStubbed)->Unit(benchmark::kMillisecond);
} // namespace

} // namespace bench_parameter_pages
