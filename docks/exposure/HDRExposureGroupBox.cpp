/*
 * Presents one exposure: its picture and weight map, two transfer buttons, the master mark, the
 * delete button and two sliders. SetExposure fills the controls and stores the exposure pointer
 * that the handlers use. Most handlers change no exposure themselves; they emit a signal with that
 * pointer and leave the edit to the receiver. Swapping acts on the current series directly, and
 * the transfer handlers copy pixels into the shared MP_TransferImage buffer before calling an
 * opener that other code registers.
 */
#include "docks/exposure/HDRExposureGroupBox.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/DockWidget.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ThemeIcon.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace
{
// One opener for all boxes, null until it is registered; OpenSelectivePainter does nothing while
// it is null.
SelectivePainterTransferOpener g_pfnOpener = nullptr;

bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// The key reaches tr as a variable, which Qt's text extraction cannot see. Callers therefore wrap
// the literal in QT_TRANSLATE_NOOP with this class as context; without it the text would be
// missing from the translation files.
QString ToolTip(const char *key)
{
    return QStringLiteral("<H4><p>") + HDRExposureGroupBox::tr(key) + QStringLiteral("</p></H4><p></p>");
}

// Gives 0 when there is no current series, so deleteClicked refuses to delete in that case too.
int ActiveCount()
{
    return g_pCurrentExposureSeries ? g_pCurrentExposureSeries->CountActiveExposures() : 0;
}

// Has to be checked after each allocation and before any write. A request for 0 x 0 fails here,
// which is how the transfer handlers stop when an exposure has no pixels to give.
bool TransferBufferValid()
{
    return MP_TransferImage.data && MP_TransferImage.width > 0 && MP_TransferImage.height > 0;
}
} // namespace

void SetSelectivePainterTransferOpener(SelectivePainterTransferOpener opener) { g_pfnOpener = opener; }

// Builds the controls from top to bottom and leaves the box disabled and not checkable until
// SetExposure receives an exposure. The widgets belong to Qt's parent tree, so the destructor has
// nothing to free.
HDRExposureGroupBox::HDRExposureGroupBox(QWidget *parent) : QGroupBox(parent)
{
    // 1.
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    const int s = DockWidthClass();
    setMaximumWidth(s + 260);
    // 2.
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(4, LargeScreen() ? 10 : 5, 4, 5);
    layout->setSpacing(5);
    // 3. The pictures.
    auto *pictures = new QHBoxLayout;
    pictures->setContentsMargins(0, 1, 0, 1);
    pictures->setSpacing(2);
    m_pColourLabel = new HDRExposureLabel(this);
    m_pColourLabel->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDRExposureGroupBox", "tooltip Belichtungsreihenbild")));
    m_pWeightMapLabel = new HDRExposureLabel(this);
    m_pWeightMapLabel->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDRExposureGroupBox", "tooltip Gewichtungsbild")));
    for (HDRExposureLabel *label : {m_pColourLabel, m_pWeightMapLabel})
    {
        // Both labels share one slot, which tells them apart by sender().
        connect(label, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
        pictures->addWidget(label);
    }
    layout->addLayout(pictures);
    // 4.
    layout->addSpacing(4);
    // 5. The transfer buttons, each under its picture.
    auto *transfer = new QHBoxLayout;
    const int buttonHeight = LargeScreen() ? 32 : 24;
    m_pTransferImageButton = new GUI::CPushButton(this);
    m_pTransferImageButton->setIcon(ThemeIcon(QStringLiteral("SP_Transfer_Image")));
    m_pTransferImageButton->setToolTip(
        ToolTip(QT_TRANSLATE_NOOP("HDRExposureGroupBox", "tooltip HDR Fusion SelectivePainter TransferImage Button")));
    // Takes its width from the picture above it, so the labels must be created before the buttons.
    m_pTransferImageButton->setFixedSize(m_pColourLabel->width(), buttonHeight);
    connect(m_pTransferImageButton, &QPushButton::clicked, this,
            &HDRExposureGroupBox::selectivePainterOpenTransferImage);
    m_pTransferMaskButton = new GUI::CPushButton(this);
    m_pTransferMaskButton->setIcon(ThemeIcon(QStringLiteral("SP_Transfer_Mask")));
    m_pTransferMaskButton->setToolTip(
        ToolTip(QT_TRANSLATE_NOOP("HDRExposureGroupBox", "tooltip HDR Fusion SelectivePainter TransferMask Button")));
    m_pTransferMaskButton->setFixedSize(m_pWeightMapLabel->width(), buttonHeight);
    connect(m_pTransferMaskButton, &QPushButton::clicked, this, &HDRExposureGroupBox::selectivePainterOpenTransferMask);
    for (GUI::CPushButton *button : {m_pTransferImageButton, m_pTransferMaskButton})
    {
        button->setCheckable(false);
        transfer->addWidget(button);
    }
    layout->addLayout(transfer);
    // 6. Master mark, synthetic switch and delete button.
    auto *checks = new QHBoxLayout;
    checks->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->hide();
    checks->addWidget(m_pMasterLabel);
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDRExposureGroupBox", "tooltip Synthetisch checkbox")));
    // Uses clicked, which Qt emits for user actions but not for setChecked, so SetExposure can set
    // the mark without reporting a synthetic exposure. The group box's own clicked signal is
    // chosen above with the same effect.
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    checks->addWidget(m_pSyntheticCheckBox);
    m_pDeleteButton = new GUI::CPushButton(this);
    m_pDeleteButton->setIcon(ThemeIcon(QStringLiteral("ExposureDelete")));
    const int deleteSize = LargeScreen() ? 24 : 18;
    m_pDeleteButton->setMaximumSize(deleteSize, deleteSize);
    m_pDeleteButton->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDRExposureGroupBox", "Bild entfernen")));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    checks->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    layout->addLayout(checks);
    // 7. The global weight.
    m_pWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0,
                                    100, 5, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    m_pWeightSlider->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDRExposureGroupBox", "tooltip Global weight slider")));
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    m_pWeightSlider->setDefaultValue(50);
    m_pWeightSlider->setMinimumWidth(246);
    layout->addWidget(m_pWeightSlider);
    // 8. The exposure value.
    m_pExposureValueSlider =
        new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), QStringLiteral("%"), -100, 100, 10, 1,
                      false, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false, 1);
    m_pExposureValueSlider->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDRExposureGroupBox", "tooltip EV slider")));
    m_pExposureValueSlider->setDefaultValue(0);
    connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this,
            &HDRExposureGroupBox::sliderSynExposureValueChanged);
    layout->addWidget(m_pExposureValueSlider);
    // 9.
    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(80);
    layout->addWidget(m_pSpacer);
    // 10.
    m_pSyntheticCheckBox->hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

HDRExposureGroupBox::~HDRExposureGroupBox() = default;

// With refreshOnly just the two pictures are drawn again, and the stored exposure, title and
// sliders stay as they were. A full update first shows the common controls, then adapts them to an
// exposure or to null, so nothing hidden by an earlier call stays hidden by accident.
void HDRExposureGroupBox::SetExposure(CExposure *exposure, bool refreshOnly)
{
    if (refreshOnly)
    {
        if (exposure)
        {
            // The pixmaps are made to the labels' present size, so the labels must have their size
            // before this call.
            m_pColourLabel->setPixmap(exposure->CreateFittedPixmap(m_pColourLabel->width(), m_pColourLabel->height()));
            m_pWeightMapLabel->setPixmap(
                exposure->CreateWeightMapPixmap(m_pWeightMapLabel->width(), m_pWeightMapLabel->height()));
        }
        return;
    }
    // 1.
    m_pMasterLabel->show();
    m_pSyntheticCheckBox->hide();
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    for (QWidget *widget : std::initializer_list<QWidget *>{m_pDeleteButton, m_pColourLabel, m_pWeightMapLabel,
                                                            m_pWeightSlider, m_pExposureValueSlider,
                                                            m_pTransferImageButton, m_pTransferMaskButton})
        widget->show();
    if (exposure)
    {
        // 2.
        show();
        // Must come before setChecked, because QGroupBox ignores setChecked while it is not
        // checkable, and switching checkable on also checks the box.
        setCheckable(true);
        setChecked(exposure->m_bActive);
        setEnabled(true);
        setTitle(exposure->GetFileName());
        m_pMasterLabel->setVisible(exposure->m_bMaster);
        m_pSyntheticCheckBox->setChecked(exposure->m_bSynthetic);
        // The master offers no delete button, so it cannot be deleted from this box; another
        // exposure has to become master first.
        m_pDeleteButton->setVisible(!exposure->m_bMaster);
        // Read back from the box after setChecked. An inactive exposure keeps its pictures and
        // values on display, but its controls are disabled.
        const bool active = isChecked();
        m_pDeleteButton->setEnabled(active);
        m_pColourLabel->setEnabled(active);
        m_pWeightMapLabel->setEnabled(active);
        m_pColourLabel->setPixmap(exposure->CreateFittedPixmap(m_pColourLabel->width(), m_pColourLabel->height()));
        m_pWeightMapLabel->setPixmap(
            exposure->CreateWeightMapPixmap(m_pWeightMapLabel->width(), m_pWeightMapLabel->height()));
        m_pWeightSlider->setEnabledSilently(active);
        m_pExposureValueSlider->setEnabledSilently(active);
        m_pWeightSlider->setRelativeValue(exposure->m_fGlobalWeight);
        m_pExposureValueSlider->setRelativeValue(exposure->m_fExposureValue);
    }
    else
    {
        // 3.
        hide();
        // With checkable off, isChecked gives false whatever the earlier state was, so the empty
        // box counts as inactive.
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pMasterLabel->hide();
        m_pSyntheticCheckBox->show();
        m_pSyntheticCheckBox->setChecked(false);
        m_pDeleteButton->show();
        m_pDeleteButton->setEnabled(true);
        m_pColourLabel->clear();
        m_pWeightMapLabel->clear();
        m_pTransferImageButton->hide();
        m_pTransferMaskButton->hide();
    }
    // 4.
    m_pSpacer->hide();
    // The box borrows this pointer and never deletes it. Handlers read through it later, so
    // whoever frees the exposure must first call SetExposure with another one or with null; a
    // refresh does not replace the pointer.
    m_pExposure = exposure;
}

void HDRExposureGroupBox::SetLabelHighlights(bool colour, bool weightMap)
{
    m_pColourLabel->SetHighlighted(colour);
    m_pWeightMapLabel->SetHighlighted(weightMap);
}

// Qt has already flipped the check mark when this runs, but the series still holds the old state.
// With two active exposures the count is 2 and unchecking goes through; with one it is 1 and the
// mark is put back.
void HDRExposureGroupBox::activateClicked(bool checked)
{
    // The series must keep one image to merge.
    if (!checked && g_pCurrentExposureSeries && ActiveCount() == 1)
    {
        // setChecked emits toggled, so signals are blocked to keep the correction from looking
        // like a second change. The earlier blocking state is restored afterwards.
        const bool blocked = blockSignals(true);
        setChecked(true);
        blockSignals(blocked);
        return;
    }
    // The receiver makes the change to the exposure; the lines after it only bring this box's
    // controls into line with the new mark.
    emit activateExposure(m_pExposure, checked);
    m_pDeleteButton->setEnabled(checked);
    m_pWeightSlider->setEnabledSilently(checked);
    m_pExposureValueSlider->setEnabledSilently(checked);
}

void HDRExposureGroupBox::syntheticClicked() { emit syntheticExposure(m_pExposure); }

// Deletes only while at least two exposures are active: a count of 2 emits the signal, while 1 or
// 0 leads to the message. The exposure itself is removed by the receiver.
void HDRExposureGroupBox::deleteClicked()
{
    if (ActiveCount() > 1)
    {
        emit deleteExposure(m_pExposure);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Löschen nicht möglich"),
                      tr("Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist."),
                      QString(), tr("Ok"));
    box.setStyleSheet(LargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                    : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    RunDialog(box);
}

// Relies on sender(), which is valid only while a signal is being delivered, so a direct call
// would emit neither signal.
void HDRExposureGroupBox::labelClicked()
{
    if (!m_pExposure)
        return;
    if (sender() == m_pColourLabel)
        emit displayExposureColour(m_pExposure);
    else if (sender() == m_pWeightMapLabel)
        emit displayExposureWeightmap(m_pExposure);
}

// Swaps by position in the current series and then has the main window compute the HDR result
// again. Callers check the range of the other position; nothing here does.
void HDRExposureGroupBox::SwapWith(int other)
{
    CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series)
        return;
    series->SwapExposures(Position(), other);
    if (auto *window = qobject_cast<HDRMainWindow *>(m_pMainWindow.data()))
        window->CalcHDRWithProgress(true);
}

void HDRExposureGroupBox::upButtonClicked()
{
    if (Position() > 0)
        SwapWith(Position() - 1);
}

// The last position has no successor: in a series of 3, position 1 swaps with 2, while position 2
// does nothing.
void HDRExposureGroupBox::downButtonClicked()
{
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (series && Position() < series->ExposureCount() - 1)
        SwapWith(Position() + 1);
}

void HDRExposureGroupBox::OpenSelectivePainter()
{
    if (g_pfnOpener)
        g_pfnOpener(m_pMainWindow.data());
}

// Copies the exposure's image into the shared transfer buffer and then opens the painter. Nothing
// is opened unless the buffer is usable.
void HDRExposureGroupBox::selectivePainterOpenTransferImage()
{
    if (!m_pExposure)
        return;
    const int width = int(m_pExposure->m_iWidth);
    const int height = int(m_pExposure->m_iHeight);
    // An exposure whose full-size image was given back has nothing to hand
    // over; the buffer is cleared rather than left with an older picture.
    const bool hasImage = m_pExposure->m_pImage != nullptr;
    // The 48 bits per pixel asked for here match the 6 bytes per pixel copied below; change both
    // together. Without an image the size becomes 0 x 0 and the check after it returns before the
    // null pointer is read.
    MP_UI_AllocTransferBuffer(hasImage ? width : 0, hasImage ? height : 0, 48);
    if (!TransferBufferValid())
        return;
    // Widening to size_t before multiplying keeps large images from overflowing int. 100 x 50
    // pixels make 5000 * 6 = 30000 bytes.
    std::memcpy(MP_TransferImage.data, m_pExposure->m_pImage, size_t(width) * size_t(height) * 6);
    OpenSelectivePainter();
}

// Builds a single-channel picture from the luminance and weight map planes. After the mode switch
// there is no early return, because the last step has to restore the preview mode on failure as
// well.
void HDRExposureGroupBox::selectivePainterOpenTransferMask()
{
    if (!m_pExposure)
        return;
    // The full-size planes are used: leave the preview mode meanwhile.
    MainWindowServices &services = MainWindowServices::Get();
    const bool remembered = RuntimeOptions::Instance().m_bPreviewMode;
    if (remembered)
        services.togglePreviewModeButton();
    // Sizes and plane pointers are read after the switch, not before, so that anything the mode
    // change replaces in the exposure is picked up.
    const int width = int(m_pExposure->m_iWidth);
    const int height = int(m_pExposure->m_iHeight);
    const uint16_t *luminance = m_pExposure->m_pLuminance;
    const int16_t *detail = m_pExposure->m_pWeightMap;
    const bool hasPlanes = luminance && detail;
    // Both planes are needed; if either is missing, 0 x 0 is requested and the fill loop is
    // skipped.
    MP_UI_AllocTransferBuffer(hasPlanes ? width : 0, hasPlanes ? height : 0, 16);
    const bool valid = TransferBufferValid();
    if (valid)
    {
        const size_t count = size_t(width) * size_t(height);
        // The second plane is signed, so the sum is formed in int and limited before it is
        // narrowed; otherwise it would wrap around. 65000 + 1000 gives 65535 instead of 464, and
        // 200 - 500 gives 0.
        for (size_t i = 0; i < count; ++i)
            MP_TransferImage.data[i] = uint16_t(std::clamp(int(luminance[i]) + int(detail[i]), 0, 65535));
    }
    if (valid)
        OpenSelectivePainter();
    // Compares with the current mode instead of toggling blindly, since the button only flips the
    // state. If the mode already equals the remembered one, a further toggle would leave it wrong.
    if (RuntimeOptions::Instance().m_bPreviewMode != remembered)
        services.togglePreviewModeButton();
}

// Unlike the exposure value handler, it does not test sender(), because the dock also calls it
// directly after a preset change. The value sent is whatever the slider shows at that moment.
void HDRExposureGroupBox::sliderWeightValueChanged()
{
    if (m_pExposure)
        emit globalWeightChanged(m_pExposure, m_pWeightSlider->relativeValue());
}

// Reports only when the slider's own signal brought it here; direct calls and other senders are
// ignored.
void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    if (m_pExposure && sender() == m_pExposureValueSlider)
        emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->relativeValue());
}

// Styling waits for the first show and is done once, guarded by m_bStyled. adjustSize follows the
// style sheets because the bold text can change the size the box needs.
void HDRExposureGroupBox::showEvent(QShowEvent *event)
{
    if (!m_bStyled)
    {
        m_pMasterLabel->setStyleSheet(MainWindowServices::Get().ReplaceStyleTokens(
            QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
        m_pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
        adjustSize();
        m_bStyled = true;
    }
    QGroupBox::showEvent(event);
}
