/*
 * Runs a modal window in which one record, m_CropData, is edited by the crop label and the panels
 * around it. The label and the top and subtitle panels report through SigUpdate to OnUpdate, which
 * re-renders and refreshes. Show picks the mode and blocks until the dialog ends; in between,
 * showEvent brings image, panels and frame in line with the record. On acceptance Show returns a
 * copy cut down to what the mode allows, while the record itself lives on for the next showing.
 * The scale-and-save window is handed the same record by reference and is reached through
 * OnScaleAndSave.
 */
#include "tools/crop/CropWindow.h"

#include "app/desktop/DesktopFunctions.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/TextHelpers.h"
#include "tools/crop/CropBottomControls.h"
#include "tools/crop/CropLabel.h"
#include "tools/crop/CropSubtitleControls.h"
#include "tools/crop/CropTopControls.h"
#include "tools/crop/ScaleAndSaveWindow.h"

#include "gui/toolkit/ClampedTypes.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <iostream>

void CCropWindow::DrawSubtitle(QPainter &painter, const SCropData &data)
{
    QPaintDevice *device = painter.device();
    if (!device || device->width() <= 0 || device->height() <= 0)
        return;
    SClampedRect rect;
    rect.SetHorizontalLimits({0, device->width()});
    rect.SetVerticalLimits({0, device->height()});
    rect.Set(0, 0, device->width(), device->height());
    CCropLabel::DrawSubtitle(painter, rect, data, false);
}

// On a 1920 pixel screen 1920 / 1440 * 3 gives 4; at 1024 the quotient is about 2.1, so the lower
// bound of 3 applies.
int CCropWindow::HandleUnitForScreen(int screenWidth)
{
    return std::max(3, RoundToInt(static_cast<float>(screenWidth) / 1440.0f * 3.0f));
}

// The loop stops at the first precision that leaves something other than 0. 60 x 50 pixels are
// 0.003 megapixels: two decimals give 0, so three are tried and 0.003 is returned.
float CCropWindow::Megapixels(int width, int height)
{
    // Both sides become float before the product, so large images cannot overflow an int.
    const float megapixels = static_cast<float>(width) * static_cast<float>(height) / 1000000.0f;
    for (unsigned decimals = 2; decimals <= 4; ++decimals) {
        const float rounded = RoundToDecimals(megapixels, decimals);
        if (rounded != 0.0f)
            return rounded;
    }
    return 0.0f;
}

CCropWindow::CCropWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
    const QRect screen = AvailableScreenRect();
    m_iWindowWidth = static_cast<int>(0.8f * static_cast<float>(screen.width()));
    m_iWindowHeight = static_cast<int>(0.8f * static_cast<float>(screen.height()));
    // Set before the label is built, because the label receives this window as its host and can
    // ask it for HandleUnit().
    m_iHandleUnit = HandleUnitForScreen(screen.width());

    // 1.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // 2.
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTopControls = new CCropTopControls(this);
    connect(m_pTopControls, &CCropTopControls::SigUpdate, this, &CCropWindow::OnUpdate);
    layout->addWidget(m_pTopControls);

    auto *inner = new QVBoxLayout();
    inner->setSpacing(2);
    layout->addLayout(inner);
    m_pCropLabel = new CCropLabel(*this, this);
    m_pCropLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pCropLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    inner->addWidget(m_pCropLabel);
    CreateStatusRow(inner);
    m_pSeparator = new QWidget(this);
    m_pSeparator->setMinimumSize(0, 1);
    m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    inner->addWidget(m_pSeparator);

    m_pSubtitleControls = new CCropSubtitleControls(m_CropData, m_iWindowWidth, this);
    connect(m_pSubtitleControls, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
    layout->addWidget(m_pSubtitleControls);
    m_pBottomControls = new CCropBottomControls(this);
    layout->addWidget(m_pBottomControls);

    // 4. The scale-and-save window belongs to the main window, as this one.
    m_pScaleAndSaveWindow = new CScaleAndSaveWindow(m_CropData, parent);
    m_pScaleAndSaveWindow->setObjectName(QStringLiteral("scale_save_window"));
    m_bScaleAccepted = false;
    m_LastCropData.SetDefaults();
    // Has to come last: a reset with data goes through the label, the subtitle panel, the top
    // panel and the scale window, so all four must exist. The creation flag makes it return before
    // the current result image is asked for.
    Reset(true, true);
}

CCropWindow::~CCropWindow() = default;

void CCropWindow::CreateStatusRow(QBoxLayout *layout)
{
    // 3.
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 8);
    // The text is a placeholder until UpdateStatusLabel first writes a size; the 300 pixels below
    // are a starting width that it may widen.
    m_pStatusLabel = new QLabel(QStringLiteral("___EMPTY___"), this);
    m_pStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_pStatusLabel->setToolTip(RichToolTip(tr("tooltip Crop Window Image Crop Size")));
    ApplyStatusStyle();
    m_pStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pStatusLabel->setFixedWidth(300);
    m_pStatusLabel->setAlignment(Qt::AlignCenter);
    row->addStretch();
    row->addWidget(m_pStatusLabel, 0, Qt::AlignCenter);
    row->addStretch();
    layout->addLayout(row);
}

// Runs with each status line update, hence the comparison: setting an unchanged sheet would make
// Qt restyle the label for nothing. The sheet selects by object name, so the name given in
// CreateStatusRow must match.
void CCropWindow::ApplyStatusStyle()
{
    // The style may have changed since the window was made.
    const QString sheet = MainWindowServices::Get().ReplaceStyleTokens(
        QStringLiteral("#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; padding: 2px; "
                       "border-color: #STYLE_BORDERCOLOR; }"));
    if (m_pStatusLabel->styleSheet() != sheet)
        m_pStatusLabel->setStyleSheet(sheet);
}

CCropFrame &CCropWindow::Frame() const
{
    return m_pCropLabel->Frame();
}

void CCropWindow::UpdateWindowTitle()
{
    if (m_iWindowMode == eCROP_RESULT)
        setWindowTitle(tr("Crop Window Title"));
    else if (m_iWindowMode == eCROP_EXPOSURE_SERIES)
        setWindowTitle(tr("Crop Window Exposure Series Title"));
    else
        setWindowTitle(QStringLiteral("___UNKNOWN___"));
}

SCropWindowResult CCropWindow::Show(int mode)
{
    // 1. to 4.
    SCropWindowResult result;
    // Stored before anything else, since the title, showEvent and GetResultData read the mode from
    // this member and not from the argument.
    m_iWindowMode = mode;
    UpdateWindowTitle();
    m_pBottomControls->ShowButtonsOfMode(mode);
    m_pSeparator->setVisible(mode == eCROP_RESULT);
    m_pSubtitleControls->setVisible(mode == eCROP_RESULT);
    // 6. Return and Enter are swallowed while the window runs, so neither
    // ends it or the scale-and-save window by accident.
    std::cout << "CCropWindow::Show(): " << CAspectRatio::kCount << " Aspect presets found." << std::endl;
    qApp->installEventFilter(this);
    // 7. The scale settings a plain acceptance set aside.
    if (m_LastCropData.bScale) {
        // Only the scale part needs restoring. OnAccept leaves crop, aspect and subtitle in
        // m_CropData untouched, and the set-aside copy of them may be older than what the record
        // holds now.
        m_CropData.bScale = m_LastCropData.bScale;
        m_CropData.fScale = m_LastCropData.fScale;
        m_CropData.iScalePreset = m_LastCropData.iScalePreset;
        m_CropData.iSourceWidth = m_LastCropData.iSourceWidth;
        m_CropData.iSourceHeight = m_LastCropData.iSourceHeight;
        m_CropData.iTargetWidth = m_LastCropData.iTargetWidth;
        m_CropData.iTargetHeight = m_LastCropData.iTargetHeight;
        m_CropData.iUserWidth = m_LastCropData.iUserWidth;
        m_CropData.iUserHeight = m_LastCropData.iUserHeight;
    }
    // 8.
    const GUI::CDialog::EResult ended = GUI::CDialog::Show();
    // 9. A frame the user made is kept whatever the outcome.
    if (Frame().HasCropFrame()) {
        // Must precede GetResultData, which copies bCrop and rectCrop from the record. Without a
        // user's frame the two fields keep their earlier values; showEvent uses them to bring the
        // crop back.
        m_CropData.bCrop = true;
        m_CropData.rectCrop = Frame().GetFrame();
    }
    // 10.
    if (ended == GUI::CDialog::eACCEPTED) {
        result.iResult = 0;
        result.data = GetResultData(m_CropData);
        if (result.data.bCrop)
            std::cout << "CCropWindow::Show() -> Crop is used..." << std::endl;
        if (result.data.bScale)
            std::cout << "CCropWindow::Show() -> Scale is used..." << std::endl;
        // Cleared for the next showing, otherwise a later plain acceptance would skip the branch
        // in OnAccept that sets the scale settings aside.
        m_bScaleAccepted = false;
    }
    // 11.
    qApp->removeEventFilter(this);
    return result;
}

// Starts from a default record and copies field by field, so a field added to SCropData reaches
// callers only if it is added here too. The scale factor is not copied either; the target size
// carries the scaling.
SCropData CCropWindow::GetResultData(const SCropData &data) const
{
    SCropData result;
    result.bCrop = data.bCrop;
    result.rectCrop = data.rectCrop;
    result.fAspectRatio = data.fAspectRatio;
    result.fHelplineRatio = data.fHelplineRatio;
    result.bCenterMark = data.bCenterMark;
    result.bCenterCrop = data.bCenterCrop;
    result.bHelplineFlipX = data.bHelplineFlipX;
    result.bHelplineFlipY = data.bHelplineFlipY;
    result.iHelplineType = data.iHelplineType;
    result.aspect = data.aspect;
    if (m_iWindowMode == eCROP_RESULT) {
        result.bTextBottom = data.bTextBottom;
        result.bTextBackground = data.bTextBackground;
        result.bScale = data.bScale;
        result.iSourceWidth = data.iSourceWidth;
        result.iSourceHeight = data.iSourceHeight;
        result.iTargetWidth = data.iTargetWidth;
        result.iTargetHeight = data.iTargetHeight;
        result.iTextSize = data.iTextSize;
        result.strText = data.strText;
        result.strFont = data.strFont;
    }
    return result;
}

// The two flags select independent halves: resetData clears the record and the panels, and a call
// without creation then measures the current image. showEvent uses only the second half, which
// keeps the user's settings but adapts them to a result that may have changed.
void CCropWindow::Reset(bool resetData, bool creation)
{
    // 1.
    std::cout << "CCropWindow::Reset() - Window mode: " << m_iWindowMode << " - Reset data: " << (resetData ? 1 : 0)
              << " - Creation: " << (creation ? 1 : 0) << std::endl;
    // 2.
    if (resetData) {
        m_CropData.SetDefaults();
        m_pCropLabel->ResetFrame();
        m_pSubtitleControls->Reset();
        m_pTopControls->ResetControls();
        m_pScaleAndSaveWindow->Reset();
    }
    if (creation)
        return;
    // 3. The image's proportions and whether it is large enough for a frame
    // the grips can hold.
    int width = 0, height = 0;
    IDockHost::Get().GetCurrentResultImage(width, height);
    float a = 1.0f, b = 1.0f;
    // The shorter side becomes 1 and the longer one the quotient: 6000 x 4000 gives 1.5 : 1, 4000
    // x 6000 gives 1 : 1.5. Neither value falls below 1, the lower limit of typed values. Without
    // an image size both stay 1, which also avoids a division by zero.
    if (width > 0 && height > 0) {
        const float f = static_cast<float>(width) / static_cast<float>(height);
        if (f >= 1.0f)
            a = f;
        else
            b = 1.0f / f;
    }
    m_CropData.aspect.fImageA = a;
    m_CropData.aspect.fImageB = b;
    // With the smallest unit of 3 this is 80 pixels, with a unit of 4 it is 104. Both sides must
    // reach it.
    const int minimum = 24 * m_iHandleUnit + 8;
    Frame().SetEnabled(width >= minimum && height >= minimum);
    // Follows the proportions and the enabling above, because a newly filled list applies the
    // entry for the image's own proportions at once.
    m_pTopControls->SetUpAspectRatios();
}

void CCropWindow::CloseWindows()
{
    // The scale window's Show runs nested inside this window's own, called from OnScaleAndSave, so
    // the inner one is ended first.
    m_pScaleAndSaveWindow->CloseControlled();
    CloseControlled();
}

void CCropWindow::SetUpShortcuts(ShortcutMap *map)
{
    if (m_pCropLabel && map)
        m_pCropLabel->SetUpShortcuts(*map);
}

namespace
{
// Turns the aspect into one number for the frame: 3 : 2 gives 1.5. The value -1 stands for no
// fixed ratio and also covers values that are zero or negative, so the division is never by zero.
float AspectRatioOf(const CAspectRatio &aspect)
{
    if (aspect.eRatio != CAspectRatio::eFREE && aspect.fValueA > 0.0f && aspect.fValueB > 0.0f)
        return aspect.fValueA / aspect.fValueB;
    return -1.0f;
}
} // namespace

// The order matters: SetRatio updates the aspect, the ratio is derived from it, and only then is
// the frame reset, as the frame reads the ratio through AspectRatio(). Update(3) also takes the
// focus out of the value boxes.
void CCropWindow::SetAspect(CAspectRatio::ERatios id)
{
    std::cout << "CCropWindow::SetAspect(): " << id << std::endl;
    m_CropData.aspect.SetRatio(id);
    m_CropData.fAspectRatio = AspectRatioOf(m_CropData.aspect);
    m_pCropLabel->ResetFrame();
    Update(3);
}

// Passes flag 1 without 2, so the focus stays in the box the user is typing in. While the id is
// eFREE the ratio remains -1 whatever values are typed.
void CCropWindow::SetAspect(float a, float b)
{
    std::cout << "CCropWindow::SetAspect(): " << a << " / " << b << std::endl;
    m_CropData.aspect.SetValues(a, b, m_CropData.aspect.eRatio);
    m_CropData.fAspectRatio = AspectRatioOf(m_CropData.aspect);
    m_pCropLabel->ResetFrame();
    Update(1);
}

void CCropWindow::OnUpdate(quint32 flags)
{
    Update(flags);
}

void CCropWindow::OnResetClicked()
{
    Reset(true, false);
    Update(3);
}

void CCropWindow::OnAccept()
{
    // A plain acceptance never scales; its scale settings are set aside and
    // come back at the next showing.
    if (!m_bScaleAccepted) {
        // The copy must be taken before the fields below are cleared. Show restores from it only
        // if its bScale is set.
        m_LastCropData = m_CropData;
        m_CropData.bScale = false;
        m_CropData.fScale = 1.0f;
        m_CropData.iScalePreset = -1;
        m_CropData.iSourceWidth = m_CropData.iSourceHeight = -1;
        m_CropData.iTargetWidth = m_CropData.iTargetHeight = -1;
        m_CropData.iUserWidth = m_CropData.iUserHeight = -1;
    }
    accept();
}

void CCropWindow::OnScaleAndSave()
{
    std::cout << "CCropWindow::OnScaleAndSave()" << std::endl;
    // The scale window is created as non-modal, so this window is disabled to keep the frame from
    // being changed meanwhile. Being a child of the main window and not of this one, the scale
    // window is not disabled with it.
    setEnabled(false);
    const GUI::CDialog::EResult ended = m_pScaleAndSaveWindow->Show();
    setEnabled(true);
    if (ended != GUI::CDialog::eACCEPTED) {
        std::cout << "CCropWindow::OnScaleAndSave() -> Rejected." << std::endl;
        return;
    }
    std::cout << "CCropWindow::OnScaleAndSave() -> Accepted." << std::endl;
    // Must be set before OnAccept, which would otherwise clear the scale settings just chosen.
    m_bScaleAccepted = true;
    OnAccept();
}

void CCropWindow::OnReject()
{
    reject();
}

// Installed on the application, so it sees key presses for every widget, including those of the
// scale window. Spin boxes do not receive Return or Enter either; their edits end when they lose
// the focus.
bool CCropWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Works in a fixed order: measure the image, fill the panels from the record, render, then restore
// a kept crop. Filling the top panel resets the frame, so a crop restored any earlier would be
// lost.
void CCropWindow::showEvent(QShowEvent *event)
{
    setFocus();
    Reset(false, false);
    // Ends with a frame reset and an update, which places the initial frame.
    m_pTopControls->SetFromData(m_CropData);
    if (m_iWindowMode == eCROP_RESULT)
        m_pSubtitleControls->SetFromData(m_CropData);
    Update(3);
    // The crop kept from an earlier showing is shown again on the placed
    // frame, so that what the user sees is what accepting returns.
    if (m_CropData.bCrop && Frame().IsPlaced()) {
        // Replaces the initial frame; the handles are recomputed for it, and the further Update
        // redraws the preview and the status line with the restored crop.
        Frame().SetFrame(m_CropData.rectCrop);
        Frame().UpdateHandles();
        Update(3);
    }
    QDialog::showEvent(event);
}

// Drops the rendered picture, so that the next showing does not begin with an old one; Update
// renders a new one.
void CCropWindow::hideEvent(QHideEvent *event)
{
    m_pCropLabel->setPixmap(QPixmap());
    QWidget::hideEvent(event);
}
