/*
 * Builds a dock with a row of five check boxes above a clickable picture label, and passes data
 * between them and the rest of the program through signals and getters. Toggling a box only emits
 * updateHistogram; nothing is drawn here. A receiver can read the box states and the picture size,
 * then hand back a finished pixmap. The constructor fixes the picture size from the screen width,
 * and the dock's height follows from it.
 */
#include "docks/infodocks/HDRHistogramDockWidget.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/TextHelpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{
struct SSwitch
{
    const char *text;
    const char *toolTip;
    bool checked;
    const char *styleSheet;
};

// The row index is the switch index in m_apSwitches and HistogramSwitches, so reordering rows
// changes what callers read. The texts are only marked here; tr() looks them up in the
// constructor.
const SSwitch kSwitches[5] = {
    {QT_TRANSLATE_NOOP("HDRHistogramDockWidget", "Luminanz"),
     QT_TRANSLATE_NOOP("HDRHistogramDockWidget", "tooltip Histogramm Luminanz"), true, "QCheckBox { font: 16px; }"},
    {QT_TRANSLATE_NOOP("HDRHistogramDockWidget", "R"),
     QT_TRANSLATE_NOOP("HDRHistogramDockWidget", "tooltip Histogramm Rotanteil"), true,
     "QCheckBox { color: red; font: 16px; }"},
    {QT_TRANSLATE_NOOP("HDRHistogramDockWidget", "G"),
     QT_TRANSLATE_NOOP("HDRHistogramDockWidget", "tooltip Histogramm Grünanteil"), true,
     "QCheckBox { color: green; font: 16px; }"},
    {QT_TRANSLATE_NOOP("HDRHistogramDockWidget", "B"),
     QT_TRANSLATE_NOOP("HDRHistogramDockWidget", "tooltip Histogramm Blauanteil"), true,
     "QCheckBox { color: blue; font: 16px; }"},
    {QT_TRANSLATE_NOOP("HDRHistogramDockWidget", "kumulativ"),
     QT_TRANSLATE_NOOP("HDRHistogramDockWidget", "tooltip Histogramm kumulativ"), false,
     "QCheckBox { font: 14px; }"},
};

// The dock's height is its content's plus the title bar.
constexpr int kTitleHeight = 25;
} // namespace

QSize HDRHistogramDockWidget::PictureSizeForScreen(int screenWidth)
{
    // Integer division drops the fraction: a width of 3840 gives s = 250 and 498 x 337, since 750
    // / 4 is 187. A width of exactly 2560 already gets s = 140, so 388 x 255.
    const int s = screenWidth < 2560 ? 60 : screenWidth < 3840 ? 140 : 250;
    return QSize(s + 248, 3 * s / 4 + 150);
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // 1. The content keeps its size hint.
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);

    // 2. The switches in one row above the picture.
    auto *row = new QHBoxLayout();
    row->setSpacing(0);
    m_pContentLayout->insertLayout(0, row);
    for (int i = 0; i < 5; ++i)
    {
        const SSwitch &entry = kSwitches[i];
        auto *box = new QCheckBox(tr(entry.text), this);
        box->setToolTip(RichToolTip(tr(entry.toolTip)));
        box->setChecked(entry.checked);
        box->setStyleSheet(QString::fromLatin1(entry.styleSheet));
        // Connected after setChecked, so the starting states emit no updateHistogram.
        connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        row->addWidget(box);
        m_apSwitches[i] = box;
    }

    // 3. The picture.
    m_pHistogramLabel = new _QLabel(this);
    m_pContentLayout->addWidget(m_pHistogramLabel);
    m_pHistogramLabel->setFixedSize(PictureSizeForScreen(MP_UI_GetScreenWidth()));
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);

    // 4.
    m_pContentWidget->adjustSize();
    // Needs the adjustSize before it, as the height is read from the content once row and picture
    // are in place.
    setFixedHeight(m_pContentWidget->height() + kTitleHeight);
}

HDRHistogramDockWidget::~HDRHistogramDockWidget() = default;

void HDRHistogramDockWidget::SetHistogramPixmap(const QPixmap &pixmap) { m_pHistogramLabel->setPixmap(pixmap); }

QSize HDRHistogramDockWidget::HistogramPictureSize() { return m_pHistogramLabel->size(); }

void HDRHistogramDockWidget::HistogramSwitches(bool switches[5])
{
    // The caller must supply room for five values; the array size in the parameter is not
    // enforced.
    for (int i = 0; i < 5; ++i)
        switches[i] = m_apSwitches[i]->isChecked();
}

void HDRHistogramDockWidget::checkBoxToggled() { emit updateHistogram(); }

void HDRHistogramDockWidget::labelClicked() { emit showHistogram(); }

void HDRHistogramDockWidget::closeEvent(QCloseEvent *event)
{
    // Emitted before the base class handles the event, so directly connected slots run first.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
