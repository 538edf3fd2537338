/*
 * Builds the button row once and afterwards only switches which buttons are shown and enabled. The
 * constructor makes the buttons of both modes, connects them to the window's slots and keeps the
 * index each capsule returns; the other methods reach the paired buttons through those indices.
 * ShowButtonsOfMode picks the visible pair, while UpdateForMode sets the enabled state and the
 * scale-and-save button, so a change of mode needs both calls. The widgets are owned through their
 * Qt parents.
 */
#include "tools/crop/CropBottomControls.h"

#include "gui/toolkit/HideCapsules.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/TextHelpers.h"
#include "mainwindow/CropWindowSeam.h"
#include "tools/crop/CropLabel.h"
#include "tools/crop/CropWindow.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPushButton>

namespace
{
const char *const kBottomContext = "CCropBottomControls";

enum class EStyle
{
    ePlain,
    eGreen,
    eRed
};

QPushButton *Button(const char *text, const char *toolTip, EStyle style, QWidget *parent)
{
    auto *button = new QPushButton(QCoreApplication::translate(kBottomContext, text), parent);
    // The width is two and a half times a scaled base: where ScaleToScreen returns 76, it is 190
    // pixels. The product is cut to an int, not rounded.
    button->setFixedSize(static_cast<int>(static_cast<float>(ScaleToScreen(76, 1.0f)) * 2.5f),
                         ScaleToScreen(34, 1.0f));
    button->setToolTip(RichToolTip(QCoreApplication::translate(kBottomContext, toolTip)));
    // Return and Enter are the user's to type into the text fields; no
    // button of the window takes them.
    button->setAutoDefault(false);
    if (style == EStyle::eGreen)
        MainWindowServices::Get().SetGreenGradientButtonStyle(button);
    else if (style == EStyle::eRed)
        MainWindowServices::Get().SetRedGradientButtonStyle(button);
    return button;
}
} // namespace

CCropBottomControls::CCropBottomControls(CCropWindow *window)
    : GUI::CGlobalSectionFrame(window)
    , m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->addSpacing(6);

    m_pResetButton =
        Button(QT_TRANSLATE_NOOP("CCropBottomControls", "Reset"),
               QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Reset"), EStyle::ePlain, this);
    // The stretch of 1 gives this cell the spare width. The other buttons have none, so they
    // gather at the right while Reset stays at the left.
    layout->addWidget(m_pResetButton, 1, Qt::AlignLeft);
    connect(m_pResetButton, &QPushButton::clicked, window, &CCropWindow::OnResetClicked);

    m_pScaleAndSaveButton = Button(QT_TRANSLATE_NOOP("CCropBottomControls", "Skalieren und Speichern"),
                                   QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Skalieren und Speichern"),
                                   EStyle::eGreen, this);
    // Stays hidden until UpdateForMode is called for the result mode.
    m_pScaleAndSaveButton->hide();
    layout->addWidget(m_pScaleAndSaveButton, 0, Qt::AlignRight);
    connect(m_pScaleAndSaveButton, &QPushButton::clicked, window, &CCropWindow::OnScaleAndSave);
    // A spacer of its own, so the gap remains while the button is hidden. The width is valid
    // before any layout pass because Button fixes the size: 190 gives a gap of 95.
    layout->addSpacing(m_pScaleAndSaveButton->width() / 2);

    m_pAcceptCapsule = new GUI::CPushButtonHideCapsule(this);
    QPushButton *save = Button(QT_TRANSLATE_NOOP("CCropBottomControls", "Speichern"),
                               QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Speichern"), EStyle::eGreen,
                               m_pAcceptCapsule);
    QPushButton *apply =
        Button(QT_TRANSLATE_NOOP("CCropBottomControls", "Übernehmen"),
               QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Exposure Series Übernehmen"),
               EStyle::eGreen, m_pAcceptCapsule);
    // The indices are the only link to the two buttons, as no member points to them.
    m_iResultAccept = m_pAcceptCapsule->AddObject(save);
    m_iSeriesAccept = m_pAcceptCapsule->AddObject(apply);
    layout->addWidget(m_pAcceptCapsule, 0, Qt::AlignRight);
    // Both buttons end in the same slot; what differs between the modes is the text and the
    // tooltip.
    connect(save, &QPushButton::clicked, window, &CCropWindow::OnAccept);
    connect(apply, &QPushButton::clicked, window, &CCropWindow::OnAccept);

    m_pCancelCapsule = new GUI::CPushButtonHideCapsule(this);
    QPushButton *cancelResult =
        Button(QT_TRANSLATE_NOOP("CCropBottomControls", "Abbrechen"),
               QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Abbrechen"), EStyle::eRed, m_pCancelCapsule);
    QPushButton *cancelSeries = Button(QT_TRANSLATE_NOOP("CCropBottomControls", "Abbrechen"),
                                       QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Exposure Series Abbrechen"),
                                       EStyle::eRed, m_pCancelCapsule);
    m_iResultCancel = m_pCancelCapsule->AddObject(cancelResult);
    m_iSeriesCancel = m_pCancelCapsule->AddObject(cancelSeries);
    layout->addWidget(m_pCancelCapsule, 0, Qt::AlignRight);
    connect(cancelResult, &QPushButton::clicked, window, &CCropWindow::OnReject);
    connect(cancelSeries, &QPushButton::clicked, window, &CCropWindow::OnReject);
    layout->addSpacing(6);
}

CCropBottomControls::~CCropBottomControls() = default;

QPushButton *CCropBottomControls::AcceptButton(int mode) const
{
    if (mode == eCROP_RESULT)
        return m_pAcceptCapsule->GetObject(m_iResultAccept);
    if (mode == eCROP_EXPOSURE_SERIES)
        return m_pAcceptCapsule->GetObject(m_iSeriesAccept);
    // A caller that may hold another mode must check for null. UpdateForMode asks only inside the
    // branch of a known mode.
    return nullptr;
}

QPushButton *CCropBottomControls::CancelButton(int mode) const
{
    if (mode == eCROP_RESULT)
        return m_pCancelCapsule->GetObject(m_iResultCancel);
    if (mode == eCROP_EXPOSURE_SERIES)
        return m_pCancelCapsule->GetObject(m_iSeriesCancel);
    return nullptr;
}

void CCropBottomControls::ShowButtonsOfMode(int mode)
{
    // A mode other than the series shows the result pair, whereas UpdateForMode does nothing for
    // an unknown mode.
    const bool series = mode == eCROP_EXPOSURE_SERIES;
    m_pAcceptCapsule->SetCurrentObject(series ? m_iSeriesAccept : m_iResultAccept);
    m_pCancelCapsule->SetCurrentObject(series ? m_iSeriesCancel : m_iResultCancel);
}

// Reads the crop frame at the moment of the call, so it has to be called again after the frame
// appears or vanishes for the series button to follow.
void CCropBottomControls::UpdateForMode(int mode)
{
    if (mode == eCROP_RESULT) {
        AcceptButton(mode)->setEnabled(true);
        m_pScaleAndSaveButton->show();
    } else if (mode == eCROP_EXPOSURE_SERIES) {
        // The source images are cropped only with a frame to crop to.
        AcceptButton(mode)->setEnabled(m_pWindow->Frame().HasCropFrame());
        m_pScaleAndSaveButton->hide();
    }
}
