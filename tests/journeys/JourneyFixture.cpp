/*
 * Drives the running main window from test code and turns what it shows or saves into 16-bit RGB
 * pictures that can be compared by numbers. Actions are triggered and mouse events sent on the
 * calling thread; dialog answers are queued beforehand, and a polling wait then turns the event
 * loop until the effect can be seen. The window is one shared pointer that must be set before a
 * journey runs, and it outlives the single journey, so setup empties it each time. Dialog script
 * and temporary folder belong to one journey. Test photos are computed, so their colours and edges
 * are known exactly.
 */
#include "tests/journeys/JourneyFixture.h"

#include "mainwindow/HDRMainWindow.h"
#include "engine/runtime/core/MP_ThreadChecker.h"
#include "gui/toolkit/ExposureLabel.h"
#include "model/imagefiles/ConvertToRGB48.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "gui/toolkit/ComboBox.h"
#include "selectivepainter/SePa_MaskControls.h"
#include "selectivepainter/SelectivePainter.h"
#include "model/imagefiles/FreeImagePaths.h"
#include "tools/crop/CropLabel.h"
#include "tools/crop/CropWindow.h"

#include <FreeImage.h>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QThread>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cmath>

namespace journeys
{
namespace
{
QWidget *g_journeyMainWindow = nullptr;
} // namespace

void SetMainWindow(QWidget *mainWindow) { g_journeyMainWindow = mainWindow; }

// The cast is unchecked: the pointer must have been set, and to an HDRMainWindow. SetUp tests it
// for null before anything here dereferences it.
HDRMainWindow &MainWindow() { return *static_cast<HDRMainWindow *>(g_journeyMainWindow); }

bool WaitUntil(const std::function<bool()> &done, int timeoutMs)
{
#ifdef MP_THREAD_CHECKER
    // The thread checker runs the program several times slower; the waits
    // get three times their time, as the test programs' limits do.
    timeoutMs *= 3;
#endif
    QElapsedTimer clock;
    clock.start();
    while (!done())
    {
        // Asks once more at the deadline, so a condition that another thread has fulfilled since
        // the loop's test still counts as success.
        if (clock.elapsed() > timeoutMs)
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // processEvents returns at once when nothing is pending; the short sleep keeps the wait
        // from taking a whole core from the threads it waits for.
        QThread::msleep(5);
    }
    return true;
}

double SPicture::Mean(const QRect &region) const
{
    double sum = 0.0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            sum += (double(at(x, y, 0)) + at(x, y, 1) + at(x, y, 2)) / 3.0;
    // QRect's right and bottom are inclusive, hence the <= in the loops. An empty region sums
    // nothing, and the divisor of at least 1 makes its mean 0. The region must lie inside the
    // picture, as samples are read unchecked.
    return sum / std::max(1.0, double(region.width()) * region.height());
}

SPicture SPicture::Crop(const QRect &region) const
{
    SPicture out;
    out.width = region.width();
    out.height = region.height();
    out.rgb.reserve(size_t(out.width) * out.height * 3);
    // Copies row by row; the + 1 turns the inclusive right edge into an end iterator. With width
    // 100 and a region from column 10 to 29, row 2 takes samples 630 up to 690, which is 20
    // pixels.
    for (int y = region.top(); y <= region.bottom(); ++y)
        out.rgb.insert(out.rgb.end(), rgb.begin() + (size_t(y) * width + region.left()) * 3,
                       rgb.begin() + (size_t(y) * width + region.right() + 1) * 3);
    return out;
}

void WriteLandscape(const QString &path, int width, int height, double stops, int shiftX, int shiftY)
{
    const double gain = std::pow(2.0, stops);
    // Exposure is a factor of two per stop, cut off at the 8-bit limits: red 190 becomes 95 at -1
    // stop and clips to 255 at +1.
    const auto level = [gain](double v) { return int(std::clamp(v * gain, 0.0, 255.0)); };
    QImage image(width, height, QImage::Format_RGB888);
    const int horizon = height / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // The scene is computed at shifted coordinates, so sky, texture and block move
            // together. With shiftX 5, columns 0 to 5 all show scene column 0.
            const int sx = std::max(0, x - shiftX), sy = std::max(0, y - shiftY);
            double r, g, b;
            if (sy < horizon)
            {
                const double t = double(sy) / horizon; // deep blue at the top, pale at the horizon
                r = 40 + 120 * t;
                g = 70 + 120 * t;
                b = 150 + 80 * t;
            }
            else
            {
                // A dark foreground with a little texture, so alignment has
                // edges to find.
                const double texture = ((sx / 16 + sy / 16) % 2) ? 8.0 : 0.0;
                r = g = b = 30 + texture;
                g += 6;
            }
            // The red object: a block standing on the horizon.
            if (sx > width * 3 / 5 && sx < width * 3 / 5 + width / 8 && sy > horizon - height / 6 &&
                sy < horizon + height / 10)
            {
                // Painted over sky and ground alike. At 1200 x 800 the block covers columns 721 to
                // 869 and rows 268 to 479, across the horizon at row 400.
                r = 190;
                g = 30;
                b = 25;
            }
            image.setPixel(x, y, qRgb(level(r), level(g), level(b)));
        }
    image.save(path);
}

void DragCropGrip(CCropWindow &window, int edges, const QPoint &delta)
{
    const CCropFrame &frame = window.Frame();
    // Copied before the first event, so the path stays fixed while the frame moves under the drag.
    // A value of edges that matches no grip and is not the move value leaves the start at the
    // label's origin.
    QPoint from;
    for (int i = 0; i < CCropFrame::kHandleCount; ++i)
        if (frame.Handle(i).m_iEdges == edges)
            from = frame.Handle(i).m_ptPosition;
    if (edges == eCROP_EDGE_MOVE)
        from = QPoint((frame.Frame().Left() + frame.Frame().Right()) / 2,
                      (frame.Frame().Top() + frame.Frame().Bottom()) / 2);
    QWidget *label = window.Label();
    // sendEvent delivers synchronously, so the label has handled each event before the next is
    // built, and the event can live on the stack.
    const auto send = [label](QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), label->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &event);
    };
    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Multiplying before dividing makes the eighth step land exactly on from + delta, where the
    // release follows; a delta of 40 moves in steps of 5.
    for (int step = 1; step <= 8; ++step)
        send(QEvent::MouseMove, from + delta * step / 8, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + delta, Qt::LeftButton, Qt::NoButton);
}

bool ChoosePainterMask(CSelectivePainter &painter, const char *key)
{
    GUI::CComboBox *list = painter.MaskControls()->SubTypeSelector();
    const int entry = list->findText(QCoreApplication::translate("CSePa_MaskControls", key));
    if (entry < 0)
        return false;
    list->setCurrentIndex(entry);
    return true;
}

SPicture CurrentResult()
{
    SPicture picture;
    int width = 0, height = 0;
    const uint16_t *pixels = MainWindow().GetCurrentResultImage(width, height);
    if (!pixels || width <= 0 || height <= 0)
        return picture;
    picture.width = width;
    picture.height = height;
    // A copy, so a journey can keep this picture and compare it with a later result.
    picture.rgb.assign(pixels, pixels + size_t(width) * height * 3);
    return picture;
}

SPicture DecodeFile(const QString &path)
{
    SPicture picture;
    FREE_IMAGE_FORMAT format = FiGetFileTypeU(path, 0);
    if (format == FIF_UNKNOWN)
        return picture;
    FIBITMAP *bitmap = FiLoadU(format, path, 0);
    if (!bitmap)
        return picture;
    picture.width = int(FreeImage_GetWidth(bitmap));
    picture.height = int(FreeImage_GetHeight(bitmap));
    picture.rgb.resize(size_t(picture.width) * picture.height * 3);
    // The buffer is sized beforehand because the converter writes through a bare pointer. A failed
    // conversion drops the dimensions too, so callers see an empty picture, and the bitmap is
    // still unloaded below.
    if (!ConvertToRGB48(bitmap, picture.rgb.data(), true))
        picture = SPicture();
    FreeImage_Unload(bitmap);
    return picture;
}

int MaxDifference(const SPicture &a, const SPicture &b)
{
    // Two empty pictures pass this test and give 0, so check that a result exists before relying
    // on the difference.
    if (a.width != b.width || a.height != b.height || a.rgb.size() != b.rgb.size())
        return -1;
    int worst = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i)
        worst = std::max(worst, std::abs(int(a.rgb[i]) - int(b.rgb[i])));
    return worst;
}

double Psnr8(const SPicture &a, const SPicture &b)
{
    if (a.rgb.size() != b.rgb.size() || a.rgb.empty())
        return 0.0;
    double squares = 0.0;
    for (size_t i = 0; i < a.rgb.size(); ++i)
    {
        // 257 is 65535 / 255 and brings the difference to the 8-bit scale. A constant difference
        // of 257 gives a mean square of 1, about 48.1 dB.
        const double d = (double(a.rgb[i]) - double(b.rgb[i])) / 257.0;
        squares += d * d;
    }
    const double mse = squares / double(a.rgb.size());
    // Identical pictures would divide by zero; 99 stands in for the infinite ratio.
    return mse <= 0.0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

void Journey::SetUp()
{
    ASSERT_NE(g_journeyMainWindow, nullptr);
    ASSERT_TRUE(m_Folder.isValid());
    // The main window appears once the splash has had its time.
    ASSERT_TRUE(WaitUntil([] { return g_journeyMainWindow->isVisible(); }, 10000));
    // Every journey starts on an empty window, as after a fresh start.
    ASSERT_TRUE(StartNewProject());
}

bool Journey::StartNewProject()
{
    HDRMainWindow &window = MainWindow();
    // The answer is queued only when there is something to save, since otherwise it would wait for
    // a question that is not asked.
    if (window.saveProjectAct->isEnabled())
        m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("No")));
    window.newProjectAct->trigger();
    return WaitUntil([] { return CurrentResult().empty(); }, 10000);
}

void Journey::TearDown()
{
    // What the program asked, for a journey that went astray.
    if (HasFailure())
        for (const testsupport::CScriptedDialogRunner::SRun &run : m_Dialogs.m_Runs)
            std::fprintf(stderr, "dialog \"%s\" (%s) buttons: %s%s\n", qPrintable(run.title), qPrintable(run.text),
                         qPrintable(run.buttons.join(QStringLiteral(", "))), run.answered ? "" : ", unanswered");
    // Lets pending events run while the dialog script and the temporary folder still exist.
    QCoreApplication::processEvents();
}

bool Journey::OpenPhoto(const QString &path)
{
    m_Dialogs.Then(testsupport::CScriptedDialogRunner::ChooseFile(path));
    MainWindow().loadImageAct->trigger();
    // Any result ends this wait, so the window must be empty beforehand; SetUp sees to that for
    // the first photo, StartNewProject for further ones.
    return WaitUntil([] {
        int width = 0, height = 0;
        return MainWindow().GetPostProcessingResult(width, height) != nullptr;
    });
}

bool Journey::OpenLandscape(int width, int height)
{
    const QString photo = m_Folder.filePath(QStringLiteral("landscape.png"));
    WriteLandscape(photo, width, height);
    return OpenPhoto(photo);
}

bool Journey::ClickPresetTile(int index)
{
    HDRMainWindow &window = MainWindow();
    auto *dock = qobject_cast<HDRPresetsDockWidget *>(window.m_pPresetsDockWidget);
    if (!dock || index >= dock->presetGroupBoxCount())
        return false;
    HDRPresetGroupBox *tile = dock->presetGroupBoxAt(index);
    QTest::mouseClick(tile->m_pPictureLabel, Qt::LeftButton);
    // Waits for the dock to report this very tile as selected. Only the upper bound of index is
    // checked above, so it must not be negative.
    return WaitUntil([dock, tile] { return dock->selectedPresetGroupBox() == tile; }, 30000);
}

bool Journey::SaveResultAs(const QString &path, const QString &type)
{
    // Saving opens the crop window first (the default): saved uncropped.
    m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Save")))
        .Then(type.isEmpty() ? testsupport::CScriptedDialogRunner::ChooseFile(path)
                             : testsupport::CScriptedDialogRunner::ChooseFile(path, type));
    MainWindow().saveResultImageAct->trigger();
    // A new QFileInfo on each turn reads the size afresh. The path should not hold a file yet,
    // because an older one with content would end the wait at once.
    return WaitUntil([&path] { return QFileInfo(path).size() > 0; }, 30000);
}
} // namespace journeys
