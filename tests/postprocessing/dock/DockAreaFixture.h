// A dock built at the smallest desktop class with a recording host in place
// of the main window and an operator stack of its own as the current one.
#pragma once

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDomDocument>
#include <QIcon>

#include <functional>
#include <memory>

// The recording host, with a look at the dock's state at the moment the
// dock waits for the preset previews.
class CWaitWatchingHost : public testsupport::CRecordingDockHost
{
public:
    void WaitForPresetPreviews() override
    {
        if (onWait)
            onWait();
        CRecordingDockHost::WaitForPresetPreviews();
    }
    std::function<void()> onWait;
};

class DockArea : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        QIcon::setThemeName(QStringLiteral("silk"));
        ::testing::internal::CaptureStdout();
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        ::testing::internal::GetCapturedStdout();
        m_pDock->currentPostProcessing = &m_Stack;
        m_Host.Clear();
    }
    void TearDown() override
    {
        m_pDock.reset();
        CPostProcessing::SetKnownKernelCheck(nullptr);
    }

    // Files the definitions of a test document (with the picker maker
    // installed, so position and curve pages get their pickers).
    void LoadDefinitions(const char *definitions)
    {
        QDomDocument document;
        ASSERT_TRUE(document.setContent(QString::fromLatin1(definitions)));
        ::testing::internal::CaptureStdout();
        m_pDock->AddEffectsToStackedWidget(document);
        ::testing::internal::GetCapturedStdout();
    }

    // Reads the film-type table `xml` into the dock, its log swallowed.
    void ReadFilmTypeTable(const QByteArray &xml)
    {
        QBuffer buffer;
        buffer.setData(xml);
        ::testing::internal::CaptureStdout();
        m_pDock->ReadFilmTypes(buffer);
        ::testing::internal::GetCapturedStdout();
    }
    // A film-type table with one type behind row 1.
    void ReadOneFilmType()
    {
        ReadFilmTypeTable("<?xml version=\"1.0\"?>\n<filmtypes>\n"
                          "<operator visible=\"1\" version=\"100\" name=\"keiner\"/>\n"
                          "<operator visible=\"1\" version=\"100\" name=\"A\"/>\n</filmtypes>\n");
    }

    // The recomputation request of a current stack, as the host sees it.
    static QStringList Edit(const QStringList &before = {})
    {
        return before + QStringList({"WaitForPresetPreviews", "updateCurrentPostProcessing",
                                     "ResetPresetPreviewStates(true)"});
    }

    testsupport::CScreenWidthScope m_Screen{1920};
    CWaitWatchingHost m_Host;
    CPostProcessing m_Stack;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
};
