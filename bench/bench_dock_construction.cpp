// The post-processing dock's whole construction as the program's start runs
// it: with the built-in operator definitions and a full add-on table (128
// active entries, each a small definition file of its own), against the
// same construction reading an empty document and no add-ons, in one run.
// The difference is what the definitions, their pages and the add-on files
// cost the start; the baseline is every area the dock builds regardless.
#include "engine/runtime/core/MP_SettingsInit.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "mainwindow/AddonInfo.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "tools/picker/HDRPositionPicker.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QResource>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <iostream>
#include <memory>

// The built-in definitions are their own resource bundle, so the baseline can
// take them away and put them back. Declared where rcc defines them, at
// global scope.
int QT_MANGLE_NAMESPACE(qInitResources_vornel_operators)();
int QT_MANGLE_NAMESPACE(qCleanupResources_vornel_operators)();

namespace bench_dock_construction
{
namespace
{
// The main window's part: a settings folder with an add-on table whose
// entries are all active (`withAddons`) or all empty.
class CBenchHost : public CStandInDockHost
{
public:
    explicit CBenchHost(bool withAddons) : m_bWithAddons(withAddons)
    {
        const QString folder = m_Folder.path() + QStringLiteral("/Addons/xml/");
        QDir().mkpath(folder);
        for (int entry = 0; entry < eMAX_ADDONS && withAddons; ++entry)
        {
            // Two operators per file, one with the three usual controls.
            QFile file(folder + FileName(entry));
            file.open(QIODevice::WriteOnly);
            const QByteArray id = QByteArray::number(entry);
            file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n"
                       "  <operator visible=\"1\" version=\"0\" name=\"Addon Kontrast " + id +
                       "\" kernel=\"MP_calcPixelAddonContrast" + id +
                       "\" type=\"enhance\" precalcSmooth=\"0\" readBWpoint=\"0\" calcBW=\"0\" calcGradation=\"0\" "
                       "pano=\"1\">\n"
                       "    <combo visible=\"1\" version=\"0\" tooltip=\"t\"/>\n"
                       "    <slider visible=\"1\" version=\"0\" name=\"Stärke\" tooltip=\"t\" low=\"schwach\" "
                       "high=\"stark\" unit=\"%\" min=\"0\" max=\"100\" default=\"0.5\"/>\n"
                       "    <geometry visible=\"1\" version=\"0\" tooltip=\"t\"/>\n"
                       "  </operator>\n"
                       "  <operator visible=\"1\" version=\"0\" name=\"Addon Farbe " + id +
                       "\" kernel=\"MP_calcPixelAddonColour" + id +
                       "\" type=\"color\" precalcSmooth=\"0\" readBWpoint=\"0\" calcBW=\"0\" calcGradation=\"0\" "
                       "pano=\"0\"/>\n"
                       "</operators>\n");
        }
        MainWindowServices::Install(this);
    }
    ~CBenchHost() override { MainWindowServices::Install(nullptr); }

    QString settingsFolder() override { return m_Folder.path() + QLatin1Char('/'); }
    QString GetAddonXmlFile(int index) override
    {
        return m_bWithAddons && index >= 0 && index < eMAX_ADDONS ? FileName(index) : QString();
    }
    bool IsAddonActive(int index) override { return m_bWithAddons && index >= 0 && index < eMAX_ADDONS; }

private:
    static QString FileName(int entry) { return QStringLiteral("addon%1.xml").arg(entry, 3, 10, QLatin1Char('0')); }

    QTemporaryDir m_Folder;
    bool m_bWithAddons;
};

void Construct(benchmark::State &state, bool withAddons)
{
    MP_InitEngineSettings(1920, 1080);
    SetPositionPickerMaker(&MakeHDRPositionPicker);
    CBenchHost host(withAddons);
    // The construction log and the statistics blocks would flood the report.
    std::streambuf *const report = std::cout.rdbuf(nullptr);
    int pages = 0;
    for (auto _ : state)
    {
        auto dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        pages = dock->m_pEffectsStackedWidget->count();
        state.PauseTiming();
        dock.reset();
        state.ResumeTiming();
    }
    std::cout.rdbuf(report);
    std::cout.clear();
    state.counters["pages"] = pages;
}

void BM_DockWithBuiltInsAnd128Addons(benchmark::State &state) { Construct(state, true); }

void BM_DockWithEmptyDocument(benchmark::State &state)
{
    QT_MANGLE_NAMESPACE(qCleanupResources_vornel_operators)();
    Construct(state, false);
    QT_MANGLE_NAMESPACE(qInitResources_vornel_operators)();
}

BENCHMARK(BM_DockWithBuiltInsAnd128Addons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DockWithEmptyDocument)->Unit(benchmark::kMillisecond);
} // namespace

} // namespace bench_dock_construction
