#include "app/browser/HDRAlgorithmBrowser.h"

#include "app/browser/AlgorithmView.h"
#include "app/desktop/DesktopFunctions.h"
#include "app/shellwindows/ShellWindowHelpers.h"
#include "app/shortcuts/ShortcutMap.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <iostream>

namespace
{
// Frames timed at each show to measure the machine's frame interval.
constexpr int kCalibrationFrames = 5;
const QColor kSelectedGreen(128, 255, 128);
const QColor kShadow(16, 16, 16);

// A style token of the current style read as a hexadecimal RGB number.
QColor StyleColour(const char *token, const QColor &fallback)
{
    bool ok = false;
    const uint value =
        MainWindowServices::Get().ReplaceStyleTokens(QString::fromLatin1(token)).trimmed().toUInt(&ok, 16);
    return ok && value <= 0xFFFFFFu ? QColor::fromRgb(QRgb(value)) : fallback;
}

// The picture: twice as wide as high, as wide as 90 % of the screen unless
// it would be too high for it.
QSize ViewSize()
{
    QRect screen = AvailableScreenRect();
    if (screen.isEmpty())
        screen = QRect(0, 0, 1920, 1080);
    double f = 0.9;
    int width = int(screen.width() * f);
    int height = int(screen.width() * f * 0.5);
    while (height >= screen.height() && f - 0.05 > 0.05)
    {
        f -= 0.05;
        width = int(screen.width() * f);
        height = int(screen.width() * f * 0.5);
    }
    return QSize(qMax(2, width), qMax(1, height));
}

QImage SlotImage(const SVariantSlot &slot)
{
    return QImage(slot.data, slot.width, slot.height, slot.width * 3, QImage::Format_RGB888);
}
} // namespace

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget *parent) : HDRInfoDialog(parent)
{
    const QSize view = ViewSize();
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();

    setWindowTitle(tr("Varianten-Browser"));
    auto *column = new QVBoxLayout;
    m_pMainLayout->addLayout(column, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pArea = new algorithmviewQScrollArea(this);
    m_pArea->setAlignment(Qt::AlignCenter);
    m_pArea->setCursor(MainWindowServices::Get().openHandCursor());
    m_pArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No frame: mouse positions in the area are picture pixels.
    m_pArea->setFrameShape(QFrame::NoFrame);
    m_pArea->setFixedSize(view);
    m_pArea->setMouseTracking(true);
    m_pArea->viewport()->setMouseTracking(true);
    connect(m_pArea, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pArea, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pArea, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pArea, &algorithmviewQScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
    connect(m_pArea, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);
    m_pLabel = new algorithmviewQLabel;
    m_pLabel->setScaledContents(true);
    m_pLabel->setFixedSize(view);
    m_pLabel->setMouseTracking(true);
    m_pArea->setWidget(m_pLabel);
    column->addWidget(m_pArea);

    auto *row = new QHBoxLayout;
    column->addLayout(row);
    m_pHintLabel = new QLabel(tr("Taste [Entf] zum Entfernen einer Variante"), this);
    row->addWidget(m_pHintLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pCompressButton = new GUI::CPushButton(tr("Komprimieren"), this);
    row->addWidget(m_pCompressButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pResetButton = new GUI::CPushButton(tr("Zurücksetzen"), this);
    row->addWidget(m_pResetButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pExitButton = new GUI::CPushButton(tr("Browser schließen"), this);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    const QSize buttonSize = LargeDesktop() ? QSize(156, 42) : QSize(106, 34);
    for (GUI::CPushButton *button : {m_pCompressButton, m_pResetButton, m_pExitButton})
        button->setFixedSize(WidthForText(button, button->text(), buttonSize.width()), buttonSize.height());
    m_pCompressButton->setToolTip(WrapTooltip(tr("tooltip VariantenBrowser komprimieren")));
    m_pResetButton->setToolTip(WrapTooltip(tr("tooltip VariantenBrowser zurücksetzen")));
    m_pExitButton->setToolTip(WrapTooltip(tr("tooltip VariantenBrowser schließen")));
    connect(m_pCompressButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::compressClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::resetClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);

    m_Model.m_iSelected = 0;
}

void HDRAlgorithmBrowser::setVariant(const unsigned char *data, int index, int width, int height)
{
    m_Model.SetVariant(data, index, width, height);
}

void HDRAlgorithmBrowser::setVariantCount(int n) { m_Model.SetVariantCount(n); }

void HDRAlgorithmBrowser::setVariantNames(const QStringList &names) { m_Captions = names; }

void HDRAlgorithmBrowser::resetSelection()
{
    m_Model.m_iResult = CVariantBrowserModel::kResultReset;
    reject();
}

void HDRAlgorithmBrowser::setupShortcuts(ShortcutMap *map)
{
    if (!map)
        return;
    map->SetGroup(QStringLiteral("HDRAlgorithmBrowser"));
    using Slot = void (HDRAlgorithmBrowser::*)();
    const struct
    {
        const char *action;
        Slot slot;
    } actions[] = {
        {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},       {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft},   {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},       {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &HDRAlgorithmBrowser::shortcutToStart},     {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
        {"select", &HDRAlgorithmBrowser::shortcutSelect},       {"delete", &HDRAlgorithmBrowser::shortcutDelete},
        {"compress", &HDRAlgorithmBrowser::compressClicked},    {"reset", &HDRAlgorithmBrowser::resetClicked},
    };
    for (const auto &entry : actions)
        if (QShortcut *shortcut = map->CreateShortcut(this, QString::fromLatin1(entry.action)))
            connect(shortcut, &QShortcut::activated, this, entry.slot);
}

void HDRAlgorithmBrowser::showEvent(QShowEvent *event)
{
    RunGuarded("HDRAlgorithmBrowser::showEvent", [this] {
        m_Model.ResetForShow();
        m_pArea->clearRightButton();
        CalibrateSyncTime();
        delete m_pTimer;
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
        m_pTimer->start(int(m_Model.m_fSyncTime));
    });
    HDRInfoDialog::showEvent(event);
}

void HDRAlgorithmBrowser::CalibrateSyncTime()
{
    calcView();
    // These frames still animate with the previous interval.
    double total = 0;
    for (int i = 0; i < kCalibrationFrames; ++i)
    {
        const double start = MP_TimerTicks();
        calcView();
        total += MP_TimerElapsedMs(start);
    }
    const float measured = float(total / kCalibrationFrames * 1.5);
    const bool debug = MP_UI_GetDebugLevel() != 0;
    if (debug)
        std::cout << "Synctime " << measured;
    m_Model.m_fSyncTime = RoundSyncTime(measured);
    if (debug)
        std::cout << " to " << m_Model.m_fSyncTime << std::endl;
}

void HDRAlgorithmBrowser::done(int result)
{
    if (m_pTimer)
    {
        m_pTimer->stop();
        delete m_pTimer;
        m_pTimer = nullptr;
    }
    // The caller frees the pixels once the dialog has ended.
    m_Model.ForgetPixels();
    HDRInfoDialog::done(result);
}

void HDRAlgorithmBrowser::calcView()
{
    RunGuarded("HDRAlgorithmBrowser::calcView", [this] {
        m_Model.Animate();
        // The frame is drawn into a picture of its own: this slot runs from a
        // timer, also while an engine run waits in the event loop for its
        // progress, and the engine's scratch buffer then holds that run's
        // result. Without a picture a frame only animates.
        const QSize size(m_iViewWidth, m_iViewHeight);
        if (!size.isEmpty() && m_ViewPicture.size() != size)
            m_ViewPicture = QImage(size, QImage::Format_RGB32);
        if (!m_ViewPicture.isNull())
            DrawFrame(m_ViewPicture.bits());
        m_pCompressButton->setEnabled(m_Model.CanCompress());
    });
}

void HDRAlgorithmBrowser::DrawFrame(uchar *pixels)
{
    const int w = m_iViewWidth, h = m_iViewHeight;
    QImage image(pixels, w, h, w * 4, QImage::Format_RGB32);
    image.fill(StyleColour("STYLE_BACKGROUND+1", QColor(46, 46, 46)));
    const QColor border = StyleColour("STYLE_BORDERCOLOR", QColor(46, 46, 46));

    const QPoint mouse = m_pArea->currentMousePosition();
    const std::vector<SVariantTile> tiles = m_Model.LayoutFrame(w, h, mouse.x(), mouse.y());
    const bool large = LargeDesktop();
    const int desktop = MP_UI_GetScreenWidth();
    const int fontBase = desktop >= 3840 ? w / 480 : desktop >= 2560 ? w / 320 : w / 240;
    const int shadowOffset = large ? 3 : 2;
    const int selected = m_Model.m_iSelected;
    const bool selectedDrawable = selected >= 0 && selected < m_Model.Count() &&
                                  !SlotImage(m_Model.Slot(selected)).isNull();

    QPainter painter(&image);
    for (const SVariantTile &tile : tiles)
    {
        const SVariantSlot &slot = m_Model.Slot(tile.slot);
        const QRect box(tile.left, tile.top, tile.width, tile.height);
        QImage picture = tile.placeholder ? QImage() : SlotImage(slot);
        if (picture.isNull())
        {
            painter.setOpacity(0.1);
            painter.fillRect(box, Qt::black);
            painter.setOpacity(1.0);
            painter.setPen(border);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            continue;
        }
        if (!box.intersects(image.rect()))
            continue;

        const float opacity = slot.state / 100.0f;
        QString caption = tile.slot < m_Captions.size() ? m_Captions[tile.slot] : QString();
        // Holding the right button over a tile shows the selected variant
        // in its place, to compare the two where they stand.
        const bool comparing =
            m_pArea->rightButtonHeld() && tile.underMouse && selected != tile.slot && selectedDrawable;
        if (comparing)
        {
            picture = SlotImage(m_Model.Slot(selected));
            caption = selected < m_Captions.size() ? m_Captions[selected] : QString();
        }
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(opacity);
        painter.drawImage(box, picture);

        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (tile.slot == selected)
        {
            painter.setOpacity(0.5);
            painter.setPen(QPen(kSelectedGreen, 2, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(-4, -4, 4, 4));
        }
        int sizeTerm = qMin(12, tile.width / 70);
        QColor captionColour(255, 255, 255);
        if (tile.underMouse)
        {
            painter.setOpacity(0.75);
            painter.setPen(QPen(Qt::white, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            sizeTerm = qMin(14, tile.width / 70);
            captionColour = QColor(176, 176, 176);
        }
        if (comparing)
            captionColour = kSelectedGreen;

        painter.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(qMax(1, fontBase + sizeTerm));
        painter.setFont(font);
        const QRectF captionBox(tile.centreX - 0.4 * w, tile.centreY - 0.45 * tile.height - 0.05 * h, 0.8 * w, 0.1 * h);
        painter.setOpacity(opacity);
        painter.setPen(kShadow);
        painter.drawText(captionBox.translated(shadowOffset, shadowOffset), Qt::AlignCenter, caption);
        painter.setPen(captionColour);
        painter.drawText(captionBox, Qt::AlignCenter, caption);
    }
    painter.end();

    const SThreadSafePixmap pixmap(&image);
    if (!pixmap.Pixmap().isNull())
        m_pLabel->setPixmap(pixmap.Pixmap());
}

void HDRAlgorithmBrowser::compressClicked()
{
    if (m_pCompressButton->isEnabled())
        m_Model.Compress();
}

void HDRAlgorithmBrowser::resetClicked() { m_Model.Reset(); }

void HDRAlgorithmBrowser::exitClicked() { close(); }

void HDRAlgorithmBrowser::doubleClick()
{
    if (m_Model.Choose())
        accept();
}

void HDRAlgorithmBrowser::wheelZoom(qint32 delta) { m_Model.WheelZoom(delta); }

void HDRAlgorithmBrowser::cursorDrag(qint32 dx, qint32 dy) { m_Model.Drag(dx, dy, m_iViewWidth, m_iViewHeight); }

void HDRAlgorithmBrowser::mousePressed(qint32, qint32) {}

void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32) { m_Model.Click(); }

void HDRAlgorithmBrowser::shortcutZoomIn() { m_Model.ZoomStep(1); }

void HDRAlgorithmBrowser::shortcutZoomOut() { m_Model.ZoomStep(-1); }

void HDRAlgorithmBrowser::shortcutMoveLeft() { m_Model.MoveStep(1, 0); }

void HDRAlgorithmBrowser::shortcutMoveRight() { m_Model.MoveStep(-1, 0); }

void HDRAlgorithmBrowser::shortcutMoveUp() { m_Model.MoveStep(0, 1); }

void HDRAlgorithmBrowser::shortcutMoveDown() { m_Model.MoveStep(0, -1); }

void HDRAlgorithmBrowser::shortcutToStart() { m_Model.ToStart(); }

void HDRAlgorithmBrowser::shortcutToCenter() { m_Model.ToCenter(); }

void HDRAlgorithmBrowser::shortcutSelect() { doubleClick(); }

void HDRAlgorithmBrowser::shortcutDelete() { m_Model.DeleteHovered(); }
