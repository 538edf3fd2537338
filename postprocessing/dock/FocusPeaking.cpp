// The dock's focus-peaking area: while it is on, the pipeline tints the sharp
// parts of the main result and asks afterwards for the graph of the image's
// sharpness with the threshold. The same measure gives a full-size mask, a
// grey image in which sharp pixels are bright, saved as a file or handed to
// the selective painter.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/view/MP_FocusPeaking.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/ScreenTier.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>
#include <new>

namespace
{
using Dock = HDRPostProcessingDockWidget;

// The peaking colour: blue.
constexpr int kPeakingRed = 0;
constexpr int kPeakingGreen = 0;
constexpr int kPeakingBlue = 255;

// Maps the slider's 0..1 onto the 16-bit sample range and cuts off the fraction: 0.25 gives
// 16383.75, so 16383, and 1.0 gives 65535. The graph and the mask both convert through here, so
// the threshold drawn is the one the mask is made with.
int EngineThreshold(float relative) { return static_cast<int>(relative * 65535.0f); }

// Buttons start out as plain click buttons; the on/off button is made checkable afterwards by its
// caller. The dock is only the first parent: adding a button to the row moves it into the group
// box that carries the layout.
GUI::CPushButton *FlatButton(Dock &dock, const char *icon, const QString &tooltip)
{
    auto *button = new GUI::CPushButton(&dock);
    button->setIcon(DockIcon(icon));
    button->setToolTip(RichToolTip(tooltip));
    button->setCheckable(false);
    button->setFlat(true);
    return button;
}
} // namespace

// The height is half the width, rounded down: a tier of 25 gives 255 by 127. The label's fixed
// size and the picture drawn for it both come from here, so the graph fills the label without
// scaling.
QSize HDRPostProcessingDockWidget::focusPeakingGraphSize()
{
    const int h = dock::ScreenTier();
    return QSize(h + 230, (2 * h + 460) / 4);
}

void HDRPostProcessingDockWidget::InitializeFocusPeakingArea()
{
    const int tier = dock::ScreenTier();
    const bool wide = dock::WideScreen();
    m_pFocusPeakingGroupBox = new QGroupBox(tr("Focus-Peaking Title"), this);
    m_pFocusPeakingGroupBox->setToolTip(RichToolTip(tr("tooltip Focus-Peaking Area")));
    // Equal minimum and maximum pin the group to the same width as the filter group, whose fixed
    // width is also tier + 254.
    m_pFocusPeakingGroupBox->setMinimumWidth(tier + 254);
    m_pFocusPeakingGroupBox->setMaximumWidth(tier + 254);
    m_pContentLayout->addWidget(m_pFocusPeakingGroupBox);
    auto *column = new QVBoxLayout(m_pFocusPeakingGroupBox);

    // 1. Reset, on/off, transfer and save.
    auto *row = new QHBoxLayout();
    column->addLayout(row);
    m_pFocusPeakingResetButton = FlatButton(*this, "ResetFocusPeaking", tr("Tooltip FocusPeaking Reset"));
    m_pFocusPeakingResetButton->setFixedSize(wide ? 24 : 18, wide ? 24 : 18);
    m_pFocusPeakingResetButton->setEnabled(false);
    connect(m_pFocusPeakingResetButton, &QPushButton::clicked, this, &Dock::focusPeakingResetButtonClicked);
    row->addWidget(m_pFocusPeakingResetButton);
    m_pFocusPeakingButton = FlatButton(*this, "FocusPeaking", tr("tooltip FocusPeaking Button"));
    m_pFocusPeakingButton->setText(QStringLiteral("  ") + tr("Focus Peaking"));
    m_pFocusPeakingButton->setFixedHeight(wide ? 32 : 24);
    // FlatButton() switched this off, and Qt ignores setChecked() on a button that is not
    // checkable. The checked state is the only place where the dock keeps whether peaking is on.
    m_pFocusPeakingButton->setCheckable(true);
    m_pFocusPeakingButton->setChecked(false);
    connect(m_pFocusPeakingButton, &QPushButton::clicked, this, &Dock::focusPeakingButtonClicked);
    row->addWidget(m_pFocusPeakingButton);
    m_pFocusPeakingTransferMaskButton =
        FlatButton(*this, "SP_Transfer_Mask_small", tr("Tooltip FocusPeaking TransferMask"));
    m_pFocusPeakingTransferMaskButton->setFixedSize(wide ? 54 : 46, wide ? 32 : 24);
    m_pFocusPeakingTransferMaskButton->setEnabled(false);
    connect(m_pFocusPeakingTransferMaskButton, &QPushButton::clicked, this,
            &Dock::focusPeakingTransferMaskButtonClicked);
    row->addWidget(m_pFocusPeakingTransferMaskButton);
    m_pFocusPeakingSaveMaskButton = FlatButton(*this, "FocusPeakingSaveMask", tr("Tooltip FocusPeaking SaveMask"));
    m_pFocusPeakingSaveMaskButton->setFixedSize(wide ? 32 : 24, wide ? 32 : 24);
    m_pFocusPeakingSaveMaskButton->setEnabled(false);
    connect(m_pFocusPeakingSaveMaskButton, &QPushButton::clicked, this, &Dock::focusPeakingSaveMaskButtonClicked);
    row->addWidget(m_pFocusPeakingSaveMaskButton);

    // 2. The threshold, 25 % at start. The end texts are signs, not words.
    m_pFocusPeakingValueSlider =
        new HDRSlider(this, tr("Schärfegrenze"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0,
                      100, 10, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1.0 #7f7fff"), false, 1);
    m_pFocusPeakingValueSlider->setToolTip(RichToolTip(tr("tooltip FocusPeakingValue Slider")));
    // Value and default are set before valueUpdated() is connected, so building the area cannot
    // start an edit. The default has to match the start value, because both reset paths go back to
    // it.
    m_pFocusPeakingValueSlider->setRelativeValue(0.25f);
    m_pFocusPeakingValueSlider->setDefaultRelative(0.25f);
    m_pFocusPeakingValueSlider->innerSlider()->SetKeyInterval(400);
    connect(m_pFocusPeakingValueSlider, &HDRSlider::valueUpdated, this, &Dock::focusPeakingValueSliderChanged);
    column->addWidget(m_pFocusPeakingValueSlider);

    // 3. The sharpness graph.
    m_pFocusPeakingPreviewLabel = new QLabel(this);
    m_pFocusPeakingPreviewLabel->setToolTip(RichToolTip(tr("tooltip FocusPeaking Histogramm Label")));
    m_pFocusPeakingPreviewLabel->setFixedSize(focusPeakingGraphSize());
    column->addWidget(m_pFocusPeakingPreviewLabel);

    // Has to come last, since it uses the buttons, the slider and the label without null checks.
    // With the button still unchecked it hides the slider and the graph.
    updateFocusPeakingArea();
}

// Reads the button itself, so there is no second flag to keep in step. Before the area is built
// the answer is off.
bool HDRPostProcessingDockWidget::isFocusPeakingOn() const
{
    return m_pFocusPeakingButton && m_pFocusPeakingButton->isChecked();
}

// The slider position as 0..1, not the engine's 16-bit threshold; EngineThreshold() converts it
// where the engine needs it. Before the area is built it is 0.
float HDRPostProcessingDockWidget::focusPeakingValue() const
{
    return m_pFocusPeakingValueSlider ? m_pFocusPeakingValueSlider->relativeValue() : 0.0f;
}

// Brings the dependent controls in line with the on/off button and may be called repeatedly. It
// also shows the graph label again after updateFocusPeakingPreview() has hidden it for want of a
// picture. The area must have been built.
void HDRPostProcessingDockWidget::updateFocusPeakingArea()
{
    const bool on = isFocusPeakingOn();
    m_pFocusPeakingResetButton->setEnabled(on);
    m_pFocusPeakingTransferMaskButton->setEnabled(on);
    m_pFocusPeakingSaveMaskButton->setEnabled(on);
    m_pFocusPeakingValueSlider->setVisible(on);
    m_pFocusPeakingPreviewLabel->setVisible(on);
}

// Puts the controls back without asking for an edit itself: setChecked() emits no clicked(), so
// the button's slot does not run. The reset button's own slot does the same and then starts the
// edit explicitly.
void HDRPostProcessingDockWidget::resetFocusPeaking()
{
    m_pFocusPeakingButton->setChecked(false);
    m_pFocusPeakingValueSlider->resetToDefault();
    updateFocusPeakingArea();
}

// Draws the sharpness graph from the host's current result into a fresh picture and hands it to
// the label. Without a result or without memory for the picture the label is emptied and hidden,
// so no graph of an earlier image stays on screen.
void HDRPostProcessingDockWidget::updateFocusPeakingPreview()
{
    if (!m_pFocusPeakingPreviewLabel)
        return;
    // 1. and 2.
    int width = 0;
    int height = 0;
    const uint16_t *pixels = IDockHost::Get().GetPostProcessingResult(width, height);
    const QSize size = focusPeakingGraphSize();
    QImage picture;
    if (pixels && width > 0 && height > 0)
        picture = QImage(size, QImage::Format_ARGB32); // null when it cannot be had
    if (picture.isNull())
    {
        m_pFocusPeakingPreviewLabel->setPixmap(QPixmap());
        m_pFocusPeakingPreviewLabel->hide();
        return;
    }
    // 3. and 4. The graph leaves the picture alone when it cannot get its
    // work memory: the background then shows, never stale memory.
    picture.fill(0xFF000000u | static_cast<uint>(MP_UI_GetBackgroundColor()));
    // The drawing routine counts its row step in 32-bit pixels, hence the bytes per line divided
    // by four. The background must be filled in beforehand, because a new QImage holds
    // uninitialised memory.
    MP_DrawFocusPeakingGraph(reinterpret_cast<uint32_t *>(picture.bits()), size.width(), size.height(),
                             static_cast<int>(picture.bytesPerLine() / 4), pixels, width, height, kPeakingRed,
                             kPeakingGreen, kPeakingBlue, EngineThreshold(focusPeakingValue()));
    // 5.
    SThreadSafePixmap pixmap(&picture);
    m_pFocusPeakingPreviewLabel->setPixmap(pixmap.Pixmap());
}

// Qt has already flipped the button when clicked() arrives, so the edit only has to bring the
// other controls in line with the new state.
void HDRPostProcessingDockWidget::focusPeakingButtonClicked()
{
    RunEdit([this] { updateFocusPeakingArea(); });
}

void HDRPostProcessingDockWidget::focusPeakingValueSliderChanged() { focusPeakingButtonClicked(); }

void HDRPostProcessingDockWidget::focusPeakingResetButtonClicked()
{
    m_pFocusPeakingButton->setChecked(false);
    m_pFocusPeakingValueSlider->resetToDefault();
    updateFocusPeakingArea();
    // The changes above emit no clicked(), so the edit has to be started by hand for the reset to
    // reach the result.
    focusPeakingButtonClicked();
}

// Leaves preview mode if it is on, computes the mask from the host's result, saves or transfers
// it, and then restores the mode. A missing result or failed allocation only skips the mask; the
// closing steps still run, so the dock does not stay in the wrong mode.
void HDRPostProcessingDockWidget::makeFocusPeakingMask(EFocusPeakingMaskUse use)
{
    // 1. to 4. The mask is made from the full-size result.
    IDockHost &host = IDockHost::Get();
    // Remembered before anything is toggled, so that the end can compare against the mode the user
    // had.
    const bool previewMode = g_Options.m_bPreviewMode;
    host.WaitForPresetPreviews();
    if (previewMode)
        host.togglePreviewModeButton();
    updateFocusPeakingArea();

    // 5. and 6.
    int width = 0;
    int height = 0;
    const uint16_t *result = host.GetCurrentResultImage(width, height);
    bool transferred = false;
    if (result && width > 0 && height > 0)
    {
        // Three samples a pixel, multiplied as size_t: 40000 by 30000 pixels need 3.6 billion
        // samples, more than a 32-bit int holds.
        const size_t samples = size_t(width) * size_t(height) * 3;
        // The nothrow form gives null instead of an exception, which would skip the return to
        // preview mode further down.
        std::unique_ptr<uint16_t[]> mask(new (std::nothrow) uint16_t[samples]);
        if (mask)
        {
            MP_CalcFocusPeakingMask(width, height, result, mask.get(), EngineThreshold(focusPeakingValue()));
            if (use == EFocusPeakingMaskUse::eSave)
            {
                host.SaveFocusPeakingMask(width, height, mask.get());
            }
            else
            {
                MP_UI_AllocTransferBuffer(width, height, 16);
                // The allocation call returns nothing that is checked here, so success is read
                // from the global transfer image. Only then is the three-channel mask reduced to
                // grey into it.
                transferred = MP_TransferImage.data && MP_TransferImage.width > 0 && MP_TransferImage.height > 0;
                if (transferred)
                    MP_RGB16toGrey16(mask.get(), MP_TransferImage.data, width, height);
            }
        }
    }

    // 7. Back to the user's preview mode.
    if (g_Options.m_bPreviewMode != previewMode)
        host.togglePreviewModeButton();
    // 8. Only a mask made now goes to the painter, never an earlier
    // transfer image left in the engine.
    if (transferred)
        selectivePainterOpen(true, true);
    // 9. and 10.
    host.ResetPresetPreviewStates(true);
    // Sets the controls by the button once more, after the mode switches and the painter call.
    updateFocusPeakingArea();
}

void HDRPostProcessingDockWidget::focusPeakingSaveMaskButtonClicked()
{
    makeFocusPeakingMask(EFocusPeakingMaskUse::eSave);
}

void HDRPostProcessingDockWidget::focusPeakingTransferMaskButtonClicked()
{
    makeFocusPeakingMask(EFocusPeakingMaskUse::eTransfer);
}

// Passes the dock's state to the pipeline settings. The threshold goes along as 0..1 even while
// peaking is off, so a reader has to look at the flag first.
void HDRPostProcessingDockWidget::fillFocusPeakingSettings(SPostProcessingSettings &settings) const
{
    settings.dock.bFocusPeaking = isFocusPeakingOn();
    settings.dock.fFocusPeakingValue = focusPeakingValue();
}
