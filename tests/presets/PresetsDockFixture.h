// A presets dock over chosen preset files in a temporary program folder,
// docked in a plain main window, with every updatePostProcessing it emits
// recorded (the main window applies or renders the preset there).
#pragma once

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/ExposureLabel.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "presets/PresetSources.h"
#include "tests/presets/PresetTestFiles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QMainWindow>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace presetstest
{
// Builds a dock over preset files the test has written and turns its state into plain lists that
// can be compared. SetUp starts the application and engine and points the preset lookup at an
// empty temporary folder; the test then writes files and calls MakeDock, which connects both forms
// of updatePostProcessing to m_Emissions. The tile helpers go through m_pDock, so they may be used
// only after MakeDock and while its window lives. The recorded tiles are plain pointers that own
// nothing and go stale when their tile is deleted.
struct SEmission
{
    HDRPresetGroupBox *tile;
    bool preview; // the three-argument signal with true: the tile's picture only
    // Needed beside the flag above, because a two-argument emission is also recorded with preview
    // false.
    bool threeArguments;
    int previewsRunning; // the dock's counter while the main window works
};

class PresetsDockFixture : public ::testing::Test
{
protected:
    // The application has to exist before any widget is made. If the folder check fails, the test
    // body is skipped but TearDown still runs.
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        QIcon::setThemeName(QStringLiteral("silk"));
        ClearSettingsFolder();
        ASSERT_TRUE(m_ProgramFolder.isValid());
        SetPresetProgramFolder(m_ProgramFolder.path());
        SetPresetAddonLookup(nullptr);
    }
    void TearDown() override
    {
        // The window goes while m_Emissions still exists, since the connected handlers write into
        // it.
        m_pWindow.reset();
        // The program folder is set outside the fixture and would outlast it, while the temporary
        // folder is removed with it.
        SetPresetProgramFolder(QString());
    }

    // A shipped preset "vornelpp_v3_<nn>.ini" (file order = tile order).
    void Shipped(int number, const QString &category, const QString &name = QString(),
                 const QString &searchTag = QString())
    {
        const QString file = QStringLiteral("/settings/vornelpp_v3_%1.ini").arg(number, 2, 10, QLatin1Char('0'));
        WritePreset(m_ProgramFolder.path() + file, name.isEmpty() ? QStringLiteral("P%1").arg(number) : name,
                    category, {QStringLiteral("MP_calcPixelGaussSmooth")}, 0.5f, searchTag);
    }
    // A user preset "vornelpp_vu_<nnnnnn>.ini" in the settings folder.
    void User(int number, const QString &name, const QString &searchTag = QString())
    {
        WritePreset(SettingsFolder() + QStringLiteral("vornelpp_vu_%1.ini").arg(number, 6, 10, QLatin1Char('0')),
                    name, QStringLiteral("user"), {QStringLiteral("MP_calcPixelGaussSmooth")}, 0.5f, searchTag);
    }

    // Recording starts after the dock's constructor, so nothing emitted during construction is
    // seen. Assigning the new window destroys an earlier one together with its dock, which leaves
    // older tile pointers invalid.
    HDRPresetsDockWidget *MakeDock()
    {
        m_pWindow = std::make_unique<QMainWindow>();
        m_pWindow->setCentralWidget(new QWidget(m_pWindow.get()));
        m_pWindow->resize(1600, 1000);
        m_pDock = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), m_pWindow.get());
        m_pWindow->addDockWidget(Qt::RightDockWidgetArea, m_pDock);
        // Captured by value, so each handler reads the counter of its own dock even after m_pDock
        // points to a later one.
        HDRPresetsDockWidget *dock = m_pDock;
        // The signal has two overloads, so each has to be picked by its argument types. The window
        // is the context object and ends the connection when it is destroyed.
        QObject::connect(dock,
                         qOverload<CPostProcessing *, HDRPresetGroupBox *>(&HDRPresetsDockWidget::updatePostProcessing),
                         m_pWindow.get(), [this, dock](CPostProcessing *, HDRPresetGroupBox *tile) {
                             m_Emissions.push_back({tile, false, false, dock->m_iPreviewsRunning});
                         });
        QObject::connect(
            dock, qOverload<CPostProcessing *, HDRPresetGroupBox *, bool>(&HDRPresetsDockWidget::updatePostProcessing),
            m_pWindow.get(), [this, dock](CPostProcessing *, HDRPresetGroupBox *tile, bool preview) {
                m_Emissions.push_back({tile, preview, true, dock->m_iPreviewsRunning});
            });
        return dock;
    }

    HDRPresetGroupBox *Tile(int index) const { return m_pDock->presetGroupBoxAt(index); }
    // Compares addresses without following them; -1 means the dock does not hold the tile.
    int TileIndex(const HDRPresetGroupBox *tile) const
    {
        for (int i = 0; i < m_pDock->presetGroupBoxCount(); ++i)
        {
            if (m_pDock->presetGroupBoxAt(i) == tile)
                return i;
        }
        return -1;
    }
    // The indexes of the tiles for which `test` holds, in tile order.
    std::vector<int> TilesWhere(const std::function<bool(const HDRPresetGroupBox &)> &test) const
    {
        std::vector<int> indexes;
        for (int i = 0; i < m_pDock->presetGroupBoxCount(); ++i)
        {
            if (test(*m_pDock->presetGroupBoxAt(i)))
                indexes.push_back(i);
        }
        return indexes;
    }
    // The highlight is separate from Current(): after a project is loaded a tile can be current
    // while none is highlighted yet.
    std::vector<int> Highlighted() const
    {
        return TilesWhere([](const HDRPresetGroupBox &tile) { return tile.m_pPictureLabel->IsHighlighted(); });
    }
    // Reads the filter's own flag, not the widget's visibility, so it also works when the window
    // was never shown.
    std::vector<int> Visible() const
    {
        return TilesWhere([](const HDRPresetGroupBox &tile) { return tile.m_bVisible; });
    }
    std::vector<int> Current() const
    {
        return TilesWhere([](const HDRPresetGroupBox &tile) { return tile.m_bCurrent; });
    }
    // The checked category buttons.
    std::vector<int> Checked() const
    {
        // A list instead of one index, so that no checked button or several at once shows up in a
        // comparison.
        std::vector<int> checked;
        for (int i = 0; i < m_pDock->m_vCategoryButtons.size(); ++i)
        {
            if (m_pDock->m_vCategoryButtons[i]->isChecked())
                checked.push_back(i);
        }
        return checked;
    }

    QTemporaryDir m_ProgramFolder;
    testsupport::CRecordingDockHost m_Host;
    std::unique_ptr<QMainWindow> m_pWindow;
    // Owned by the window and not cleared with it, so it dangles between m_pWindow.reset() and the
    // next MakeDock.
    HDRPresetsDockWidget *m_pDock = nullptr;
    std::vector<SEmission> m_Emissions;
};
} // namespace presetstest
