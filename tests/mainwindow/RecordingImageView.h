// An image view for the main window's tests: its buttons do nothing; it
// counts the fits and keeps the pictures it was given.
#pragma once

#include "app/options/RuntimeOptions.h"
#include "mainwindow/LayoutHooks.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <string>
#include <vector>

class CRecordingImageView : public QWidget, public ILayoutImageView
{
public:
    bool IsAdditionalFunctionsChecked() override { return false; }
    void SetAdditionalFunctionsChecked(bool) override {}
    bool IsFitToScreenChecked() override { return false; }
    void ToggleFitToScreen() override {}
    void ClickActualSize() override {}
    void SetPreviewModeButtonVisible(bool) override {}
    void SetRefreshNeeded(bool) override {}
    void FitToScreenAndCheck() override { ++m_iFits; }
    void SetImage(const QPixmap &pixmap) override { m_Images.push_back(pixmap); }
    const QLabel *PictureLabel() override { return m_pLabel; }

    int m_iFits = 0;
    QLabel *m_pLabel = nullptr;
    std::vector<QPixmap> m_Images;
};

// A view whose preview-mode button does what the real one does to the
// run-time mode; it counts the toggles and the view-state calls.
class CPreviewButtonView : public CRecordingImageView
{
public:
    void TogglePreviewModeButton() override
    {
        ++m_iToggles;
        RuntimeOptions::Instance().m_bPreviewMode = !RuntimeOptions::Instance().m_bPreviewMode;
    }
    void StoreViewState() override { ++m_iStored; }
    void RestoreViewState() override { ++m_iRestored; }
    int m_iToggles = 0, m_iStored = 0, m_iRestored = 0;
};

// A view that writes what the main window asks of it into a shared log
// ("view.Refresh(1)", "view.SetImage", "view.Store", "view.Restore"), so a
// test sees it in order with the docks' calls.
class CLoggingImageView : public QWidget, public ILayoutImageView
{
public:
    explicit CLoggingImageView(std::vector<std::string> &log) : m_Log(log) {}
    bool IsAdditionalFunctionsChecked() override { return false; }
    void SetAdditionalFunctionsChecked(bool) override {}
    bool IsFitToScreenChecked() override { return false; }
    void ToggleFitToScreen() override {}
    void ClickActualSize() override {}
    void SetPreviewModeButtonVisible(bool) override {}
    void SetRefreshNeeded(bool needed) override { m_Log.push_back(needed ? "view.Refresh(1)" : "view.Refresh(0)"); }
    void SetImage(const QPixmap &) override { m_Log.push_back("view.SetImage"); }
    void StoreViewState() override { m_Log.push_back("view.Store"); }
    void RestoreViewState() override { m_Log.push_back("view.Restore"); }
    std::vector<std::string> &m_Log;
};
