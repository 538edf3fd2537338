// The painter window: its size, the transfer window made when first asked
// for, the closing rule, the update handler's page
// controls, its shortcuts, and the project folder it saves and loads (the
// version rules, a round trip of masks, an image and a brush, a second save
// replacing the first, a link in the folder's place and a failure half way
// through the save).
#include "selectivepainter/SelectivePainter.h"

#include "selectivepainter/SePa_Image.h"
#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskControls.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_PageControls.h"
#include "selectivepainter/SePa_PaintControls.h"
#include "selectivepainter/SePa_PaintParam.h"
#include "selectivepainter/SePa_Transfer.h"
#include "selectivepainter/SePa_TypeControlStack.h"
#include "selectivepainter/SePa_WindowPanels.h"

#include "app/desktop/DesktopFunctions.h"
#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SelectivePainterBlock.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "model/DataBufferFiles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace SelectivePainter_test
{

namespace
{
using D = CSePa_MaskDescription;
using Runner = testsupport::CScriptedDialogRunner;

// The reported desktop has no taskbar or other reserved strip: the available area equals the full
// 1920 x 1080, so sizes derived from either rectangle agree.
class CWindowScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return Geometry(); }
};

// A save that fails after it wrote everything: the previous folder must
// survive it.
class CFailingPainter : public CSelectivePainter
{
public:
    using CSelectivePainter::CSelectivePainter;

protected:
    // The base class writes the complete folder first and only then does the exception leave, so
    // the save breaks off when the new data is finished but not yet accepted. Throwing before the
    // base call would leave no new files to clean up and test less.
    void WriteFolder(QSettings &ini, const QString &folder) override
    {
        CSelectivePainter::WriteFolder(ini, folder);
        throw Helper::CExceptionIOFailure();
    }
};

// The mask must already have been created, because the fill covers width times height samples from
// GetData() on. At 8 x 6 that is 48 values.
void FillMask(TSePa_MaskBuffer &mask, uint16_t value)
{
    const QSize size = mask.GetSize();
    std::fill_n(mask.GetData(), size_t(size.width()) * size_t(size.height()), value);
}

// Sorting by name lets two listings be compared directly, whatever order the file system returns.
// A folder that does not exist gives an empty list.
QStringList DataFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
}

class SelectivePainterWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        // The data files are written by the engine's workers.
        testsupport::EnsureEngineStarted();
        // The screen is installed before the window is constructed, so that the window is laid out
        // for 1920 x 1080 and not for the machine the test runs on.
        IDesktopScreen::Install(&m_Screen);
        SetDataBufferTransfers(&MT_SaveDataBuffer, &MT_LoadDataBuffer);
        // Three samples for each pixel of an 8 x 6 result: 144 values of 2000.
        m_Host.m_ResultImage.assign(size_t(8) * 6 * 3, 2000);
        m_Host.m_iResultWidth = 8;
        m_Host.m_iResultHeight = 6;
        m_pWindow = std::make_unique<CSelectivePainter>(nullptr);
    }
    void TearDown() override
    {
        // The window goes first, while the screen and the transfer functions are still installed.
        // The two hooks are cleared afterwards because m_Screen dies with the fixture and must not
        // stay reachable through the global pointer.
        m_pWindow.reset();
        SetDataBufferTransfers(nullptr, nullptr);
        IDesktopScreen::Install(nullptr);
    }

    // Two occupied masks (Standard and Composite), an occupied composite
    // image and a changed brush, at 8 x 6.
    void Paint()
    {
        CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
        // The buffers have to exist at this size before FillMask writes to them below.
        masks.tCreateMasks({8, 6});
        for (const D &id : {m_Standard, m_Composite})
        {
            masks.GetMaskParam(id).bOccupied = true;
            masks.GetMaskParam(id).bActive = true;
        }
        // Different values for the two masks, so that a load which swapped their files would be
        // noticed.
        FillMask(masks.GetMaskBuffer(m_Standard), 1234);
        FillMask(masks.GetMaskBuffer(m_Composite), 4321);
        CSePa_ImageContainer &images = m_pWindow->ImageContainer();
        images.tCreateImages({8, 6});
        TSePa_ImageBuffer &image = images.GetImageBuffer(0);
        std::fill_n(image.GetData(), size_t(8) * 6 * 3, uint16_t(777));
        image.m_pParam->bOccupied = true;
        m_pWindow->PaintControls()->InitBrushRanges();
        // The softness is a power of two and therefore exact in single precision. Like colour 6
        // below, it is there to be told apart from the cleared state, in which the colour is 3.
        m_pWindow->GetPaintParam(m_Standard).m_fSoftnessRel = 0.125f;
        m_pWindow->MaskDisplayControls()->m_iMaskColor = 6;
    }

    // Returns what the save printed. When success is expected, each message box shown during this
    // call becomes a test failure that carries its text and the output; when failure is expected,
    // the boxes stay in m_Runner for the caller to examine.
    std::string Save(CSelectivePainter &window, bool expected = true)
    {
        testing::internal::CaptureStdout();
        // Remembers how many dialogs ran earlier, so that the loop below reports only those of
        // this save.
        const int shown = int(m_Runner.m_Runs.size());
        EXPECT_EQ(window.SaveProject(nullptr, m_Dir.path()), expected);
        const std::string out = testing::internal::GetCapturedStdout();
        if (expected)
            for (int i = shown; i < int(m_Runner.m_Runs.size()); ++i)
                ADD_FAILURE() << m_Runner.m_Runs[i].text.toStdString() << "\n" << out;
        return out;
    }
    // Does not judge the load itself: callers look at the window's state and at the returned
    // output.
    std::string Load()
    {
        testing::internal::CaptureStdout();
        m_pWindow->LoadProject(nullptr, m_Dir.path());
        return testing::internal::GetCapturedStdout();
    }
    QString Folder() const { return CSelectivePainter::GetFolderPath(m_Dir.path()); }
    QString Ini() const { return CSelectivePainter::GetIniFilePath(Folder()); }

    CWindowScreen m_Screen;
    testsupport::CRecordingDockHost m_Host;
    // A failure's message box would otherwise wait for a click.
    Runner m_Runner;
    // The directory and its contents are deleted when the fixture is destroyed, so no test sees
    // another's project.
    QTemporaryDir m_Dir;
    // Held by pointer so that TearDown can destroy the window at a chosen moment, ahead of the
    // hooks it was built with.
    std::unique_ptr<CSelectivePainter> m_pWindow;
    // Slot 0 of each type. On disk these two masks become StandardMask00.dat and
    // CompositeMask00.dat, the names the tests look for.
    const D m_Standard{D::eSTANDARD, D::sKeyOfSlot(D::eSTANDARD, 0)};
    const D m_Composite{D::eCOMPOSITE, D::sKeyOfSlot(D::eCOMPOSITE, 0)};
};
} // namespace

TEST_F(SelectivePainterWindow, HasItsFixedSizeAndPanels)
{
    // Nine tenths of the desktop each way: 1920 * 0.9 = 1728 and 1080 * 0.9 = 972.
    EXPECT_EQ(m_pWindow->size(), QSize(1728, 972));
    // Equal limits are what keep the user from resizing the window.
    EXPECT_EQ(m_pWindow->minimumSize(), m_pWindow->maximumSize());
    EXPECT_EQ(m_pWindow->windowTitle(), QStringLiteral("Selective Painter Window"));
    // The page controls' width follows the desktop's.
    EXPECT_EQ(CSePa_PageControls::WidthForScreen(1920), 360);
    // The width grows more slowly than the desktop: 360 is 18.75 percent of 1920, while 550 is
    // only about 14 percent of 3840.
    EXPECT_EQ(CSePa_PageControls::WidthForScreen(2560), 440);
    EXPECT_EQ(CSePa_PageControls::WidthForScreen(3840), 550);
}

TEST_F(SelectivePainterWindow, TheCanvasHearsTheMouseOverTheTypeControls)
{
    CSePa_TypeControlStack *types = m_pWindow->MaskControls()->TypeControlStack();
    CSePa_Image *image = m_pWindow->CentralControls()->Image();
    ASSERT_NE(types, nullptr);
    ASSERT_NE(image, nullptr);
    // A disconnect succeeds only where the connection was made.
    EXPECT_TRUE(QObject::disconnect(types, &CSePa_TypeControlStack::SigEnter, image,
                                    &CSePa_Image::OnShowOnMaskControls));
    EXPECT_TRUE(QObject::disconnect(types, &CSePa_TypeControlStack::SigLeave, image,
                                    &CSePa_Image::OnHideOnMaskControls));
}

TEST_F(SelectivePainterWindow, TheTransferWindowIsMadeOnceWhenFirstAskedFor)
{
    // Declared outside the inner block so that it outlives the painter and can still be searched
    // for leftovers afterwards.
    QWidget mainWindow;
    {
        CSelectivePainter painter(&mainWindow);
        EXPECT_TRUE(mainWindow.findChildren<SelectivePainterTransfer::CTransfer *>().isEmpty())
            << "a painter that nobody asked for it has no transfer window";
        SelectivePainterTransfer::CTransfer *transfer = painter.Transfer();
        ASSERT_NE(transfer, nullptr);
        EXPECT_EQ(transfer->parentWidget(), &mainWindow) << "beside the painter, as it always was";
        EXPECT_EQ(transfer->objectName(), QStringLiteral("selective_painter_window_transfer"));
        EXPECT_EQ(painter.Transfer(), transfer) << "one window for the painter's life";
    }
    // The transfer window is a child of the main window, so Qt's parentage alone would keep it
    // alive here. It disappears only because the painter's own destruction removes it.
    EXPECT_TRUE(mainWindow.findChildren<SelectivePainterTransfer::CTransfer *>().isEmpty())
        << "it goes with the painter";
}

TEST_F(SelectivePainterWindow, NeverOpenedSavesVersionAndPanelsOnly)
{
    const std::string out = Save(*m_pWindow);
    EXPECT_NE(out.find("CSePa_MaskContainer::Save() -> There is nothing to save..."), std::string::npos);
    EXPECT_NE(out.find("CSePa_ImageContainer::Save() -> There is nothing to save..."), std::string::npos);
    QSettings ini(Ini(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("VersionMajor")).toInt(), 2);
    EXPECT_EQ(ini.value(QStringLiteral("VersionMinor")).toInt(), 1);
    // Without created masks there is no resolution to store, so the key is absent rather than
    // zero.
    EXPECT_FALSE(ini.contains(QStringLiteral("MaskResolution")));
    EXPECT_EQ(ini.value(QStringLiteral("MaskDisplayControls/m_iMaskColor")).toInt(), 3);
    EXPECT_TRUE(DataFiles(Folder()).isEmpty());
    // Nothing of the staging is left beside the folder.
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("SelectivePainter")});
}

TEST_F(SelectivePainterWindow, MasksImageAndBrushRoundTrip)
{
    Paint();
    Save(*m_pWindow);
    // Two masks and one image, each in a file of its own.
    EXPECT_EQ(DataFiles(Folder()).size(), 3) << DataFiles(Folder()).join(QLatin1Char(' ')).toStdString();
    // Clearing in between makes the checks after the load meaningful: values still in memory from
    // Paint() could otherwise pass for loaded ones.
    m_pWindow->Clear();
    EXPECT_FALSE(m_pWindow->MaskContainer().GetMaskParam(m_Standard).bOccupied);
    EXPECT_EQ(m_pWindow->MaskDisplayControls()->m_iMaskColor, 3);

    Load();
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    EXPECT_TRUE(masks.GetMaskParam(m_Standard).bOccupied);
    EXPECT_EQ(masks.GetMaskBuffer(m_Standard).GetSize(), QSize(8, 6));
    // Index 47 is the last of the 8 x 6 samples, so a file cut short would show. The image is
    // checked the same way at 8 * 6 * 3 - 1 = 143.
    EXPECT_EQ(masks.GetMaskBuffer(m_Standard).GetData()[47], 1234);
    EXPECT_EQ(masks.GetMaskBuffer(m_Composite).GetData()[0], 4321);
    EXPECT_EQ(m_pWindow->ImageContainer().GetImageBuffer(0).GetData()[8 * 6 * 3 - 1], 777);
    EXPECT_FLOAT_EQ(m_pWindow->GetPaintParam(m_Standard).m_fSoftnessRel, 0.125f);
    EXPECT_EQ(m_pWindow->MaskDisplayControls()->m_iMaskColor, 6);
}

TEST_F(SelectivePainterWindow, SecondSaveDropsTheFileOfAClearedMask)
{
    Paint();
    Save(*m_pWindow);
    const QStringList first = DataFiles(Folder());
    // Only the flag changes; the buffer keeps its size and samples. Whether a mask gets a file is
    // thus decided by bOccupied, and the count falls from three to two.
    m_pWindow->MaskContainer().GetMaskParam(m_Composite).bOccupied = false;
    Save(*m_pWindow);
    const QStringList second = DataFiles(Folder());
    EXPECT_EQ(second.size(), first.size() - 1);
    EXPECT_FALSE(second.contains(QStringLiteral("CompositeMask00.dat")));
    EXPECT_TRUE(second.contains(QStringLiteral("StandardMask00.dat")));
}

TEST_F(SelectivePainterWindow, OnlyMajorVersionsOneAndTwoLoad)
{
    Paint();
    Save(*m_pWindow);
    struct SCase
    {
        QVariant major;
        bool loads;
    };
    // The invalid QVariant stands for a file without the key, which the log is expected to show as
    // version -1. The accepted versions come last, proving that the same folder still loads once
    // its number is right.
    for (const SCase &c : {SCase{3, false}, SCase{QVariant(), false}, SCase{0, false}, SCase{1, true}, SCase{2, true}})
    {
        {
            // The settings object lives in its own scope because its destructor writes the changes
            // out; Load() opens the file separately and has to find them there.
            QSettings ini(Ini(), QSettings::IniFormat);
            if (c.major.isValid())
                ini.setValue(QStringLiteral("VersionMajor"), c.major);
            else
                ini.remove(QStringLiteral("VersionMajor"));
        }
        // Painted anew before each load, so a refused version must actively clear the window: the
        // mask goes from occupied to empty and the colour from 6 back to 3.
        Paint();
        const std::string out = Load();
        EXPECT_EQ(m_pWindow->MaskContainer().GetMaskParam(m_Standard).bOccupied, c.loads) << c.major.toString().toStdString();
        EXPECT_EQ(m_pWindow->MaskDisplayControls()->m_iMaskColor, c.loads ? 6 : 3);
        const std::string version = "Found data version  V" + std::to_string(c.major.isValid() ? c.major.toInt() : -1);
        EXPECT_NE(out.find(version), std::string::npos) << out;
    }
    // No folder at all: cleared, nothing logged about a version.
    QDir(Folder()).removeRecursively();
    Paint();
    EXPECT_EQ(Load().find("Found data version"), std::string::npos);
    EXPECT_FALSE(m_pWindow->MaskContainer().GetMaskParam(m_Standard).bOccupied);
}

TEST_F(SelectivePainterWindow, ALinkedFolderIsReplacedNotFollowed)
{
    QTemporaryDir outside;
    // The file bears the very name the painter gives its standard mask, so a save or clean-up that
    // went through the link would hit it.
    QFile keep(outside.filePath(QStringLiteral("StandardMask00.dat")));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("not the painter's");
    keep.close();
    // The link takes the place where the project folder belongs. Without it the test would prove
    // nothing, hence the ASSERT.
    ASSERT_TRUE(QFile::link(outside.path(), Folder()));
    Paint();
    Save(*m_pWindow);
    EXPECT_TRUE(QFileInfo::exists(keep.fileName())) << "the link's target keeps its file";
    EXPECT_FALSE(QFileInfo(Folder()).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(Ini()));
}

TEST_F(SelectivePainterWindow, AFailedSaveKeepsThePreviousFolder)
{
    Paint();
    Save(*m_pWindow);
    const QStringList before = DataFiles(Folder());
    CFailingPainter failing(nullptr);
    // A different size from the first save's 8 x 6, so that the resolution read back below tells
    // which of the two saves the folder holds.
    failing.MaskContainer().tCreateMasks({4, 4});
    Save(failing, false);
    // One run in total: the first save showed no box, and the failing one shows a single message.
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_TRUE(m_Runner.m_Runs[0].text.contains(QStringLiteral("A system error has occurred")));
    EXPECT_EQ(DataFiles(Folder()), before);
    QSettings ini(Ini(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("MaskResolution")).toSize(), QSize(8, 6));
    // The one entry is the project folder itself; an abandoned staging folder would make it two,
    // hidden or not.
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
}

TEST_F(SelectivePainterWindow, EscapeClosesOnlyFromThePicturePage)
{
    m_pWindow->show();
    QStackedWidget *pages = m_pWindow->CentralControls()->Pages();
    pages->setCurrentIndex(1);
    // QDialog calls reject() when Escape is pressed, so calling it directly tests the key without
    // sending an event.
    m_pWindow->reject();
    EXPECT_TRUE(m_pWindow->isVisible());
    m_pWindow->OnUpdate(0);
    EXPECT_FALSE(m_pWindow->PageControls()->isEnabled()) << "no closing while the selector shows";
    pages->setCurrentIndex(0);
    m_pWindow->CentralControls()->OnPickPerspective(1);
    m_pWindow->reject();
    EXPECT_TRUE(m_pWindow->isVisible()) << "nor while a perspective is picked";
    m_pWindow->CentralControls()->Reset();
    // The page controls are enabled or disabled by the update handler, so it has to run after the
    // reset before their state can be checked.
    m_pWindow->OnUpdate(0);
    EXPECT_TRUE(m_pWindow->PageControls()->isEnabled());
    m_pWindow->reject();
    EXPECT_FALSE(m_pWindow->isVisible());
    EXPECT_EQ(m_pWindow->result(), int(QDialog::Rejected));
    m_pWindow->show();
    // The button ends the dialog as accepted, unlike Escape, so a caller can tell the two ways of
    // closing apart by result().
    m_pWindow->PageControls()->CloseButton()->click();
    EXPECT_FALSE(m_pWindow->isVisible());
    EXPECT_EQ(m_pWindow->result(), int(QDialog::Accepted));
}

TEST_F(SelectivePainterWindow, TheSelectedMaskIsLaidOverInTheChosenColour)
{
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    masks.tCreateMasks({8, 6});
    masks.PrepareDisplay();
    masks.GetMaskParam(m_Standard).bActive = true;
    masks.GetMaskParam(m_Standard).bOccupied = true;
    // The highest 16-bit value, which makes the mask cover the picture fully at every pixel,
    // including the one sampled below.
    FillMask(masks.GetMaskBuffer(m_Standard), 65535);
    masks.OnSelectMask(m_Standard);

    // A colour outside the table, as a project may hold it: white.
    QTemporaryDir dir;
    QSettings ini(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("MaskDisplayControls/m_iMaskColor"), 9);
    // The value set above needs no write to disk first, since tLoad reads through the same
    // QSettings object.
    m_pWindow->MaskDisplayControls()->tLoad(ini);
    masks.RefreshOverlay();
    QRgb pixel = masks.GetSelectedPicture().pixel(3, 3);
    // Equal channels alone would also fit a black picture, so red must be above zero as well.
    EXPECT_GT(qRed(pixel), 0);
    EXPECT_EQ(qRed(pixel), qGreen(pixel));
    EXPECT_EQ(qRed(pixel), qBlue(pixel));

    // A colour button redraws the picture in its colour.
    m_pWindow->MaskDisplayControls()->ColorButton(1)->click();
    pixel = masks.GetSelectedPicture().pixel(3, 3);
    EXPECT_GT(qRed(pixel), qGreen(pixel));
    EXPECT_EQ(qGreen(pixel), qBlue(pixel));
}

TEST_F(SelectivePainterWindow, ShortcutsOnlyForSequencesOfItsGroup)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shortcuts.ini"));
    {
        // Closed before the map is built, so that the sequences are on disk when ShortcutMap opens
        // the file.
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue(QStringLiteral("SelectivePainter/zoomIn"), QStringLiteral("+"));
        ini.setValue(QStringLiteral("SelectivePainter/toggleMaskOpacity"), QStringLiteral("O"));
        ini.setValue(QStringLiteral("Other/zoomOut"), QStringLiteral("-"));
    }
    ShortcutMap map(file);
    m_pWindow->SetUpShortcuts(&map);
    QStringList keys;
    for (QShortcut *shortcut : m_pWindow->findChildren<QShortcut *>())
        if (!shortcut->key().isEmpty())
            keys << shortcut->key().toString();
    EXPECT_TRUE(keys.contains(QStringLiteral("+")));
    EXPECT_TRUE(keys.contains(QStringLiteral("O")));
    EXPECT_FALSE(keys.contains(QStringLiteral("-"))) << "a key of another group makes nothing";
    for (QShortcut *shortcut : m_pWindow->findChildren<QShortcut *>())
        if (shortcut->key() == QKeySequence(QStringLiteral("O")))
            emit shortcut->activated();
    EXPECT_TRUE(m_pWindow->MaskDisplayControls()->m_bOpacityOverwrite);
    EXPECT_FLOAT_EQ(m_pWindow->MaskDisplayControls()->MaskOpacity(), 0.0f);
}

TEST_F(SelectivePainterWindow, TheSnapshotCopiesTheLoadedBlock)
{
    Paint();
    Save(*m_pWindow);
    Load();
    const CSelectivePainter *window = m_pWindow.get();
    // The provider keeps a plain pointer to the window and returns a copy of its block. It must be
    // withdrawn before the window is destroyed, which the end of this test does.
    SetSelectivePainterBlockProvider([window]() { return *window->GetCalcParams(); });
    SSePa_CalcParams snapshot = SelectivePainterExternalBlock();
    EXPECT_EQ(snapshot.iMaskWidth, 8);
    EXPECT_EQ(snapshot.iMaskHeight, 6);
    EXPECT_EQ(snapshot.pSeriesImage, nullptr) << "the pipeline fills in its own images";
    snapshot.iMaskWidth = 99;
    EXPECT_EQ(window->GetCalcParams()->iMaskWidth, 8) << "the window's block stays as it was";
    SetSelectivePainterBlockProvider(nullptr);
    // With no provider set, the block comes back with a mask width of 0.
    EXPECT_EQ(SelectivePainterExternalBlock().iMaskWidth, 0);
}

} // namespace SelectivePainter_test
