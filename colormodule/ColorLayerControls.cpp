// The controls of the colour layer editor: the head row, the button row and
// the parameter area, with their texts, icons, sizes and connections. What
// the controls do to the layer is in ColorLayer.cpp, how the layer is shown
// on them in ColorLayerUpdate.cpp.
#include "colormodule/ColorBaseControls.h"
#include "colormodule/ColorCircle.h"
#include "colormodule/ColorControls.h"
#include "colormodule/ColorLayer.h"
#include "colormodule/ColorSidePanels.h"
#include "gui/toolkit/CheckBox.h"
#include "gui/toolkit/ColorElement.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/TextHelpers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ColorModule
{
namespace
{
// Only sizes wrapped in S go through ScaleToScreen. The plain numbers below, such as the row gaps,
// the 16-pixel arrow and the 14-pixel move buttons, keep the same value at any scale.
int S(int size) { return ScaleToScreen(size, 1.0f); }

// The width of the editor's three areas: the colour panel less S(32).
int AreaWidth() { return PanelWidth() - S(32); }

// The font of the layer's number and of the parameter caption; the number
// label is as wide as "100." in it, room for "10." with a digit to spare.
QFont NumberFont() { return QFont(QStringLiteral("Arial"), 10); }

// The parent owns the area, so nothing here needs deleting. With the vertical policy Maximum the
// size hint is the upper limit: spare height in the layer is not spread into the area, which keeps
// the rows packed.
CColorLayer::CNestedAreaBaseWidget *MakeArea(QWidget *parent)
{
    auto *area = new CColorLayer::CNestedAreaBaseWidget(parent);
    area->setFixedWidth(AreaWidth());
    area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    return area;
}
} // namespace

CColorLayer::CNestedAreaBaseWidget::CNestedAreaBaseWidget(QWidget *parent)
    : QWidget(parent)
{
    // The style sheet in showEvent selects the area by this object name. The two strings must stay
    // equal, or the background is no longer applied.
    setObjectName(QStringLiteral("AreaBaseWidget"));
}

// Resolves the background each time the area is shown, so style tokens that changed while it was
// hidden are picked up at the next show. The class has no Q_OBJECT and therefore counts as a plain
// QWidget for Qt, which paints a style sheet background for that by itself. With Q_OBJECT added it
// would need WA_StyledBackground or a paintEvent of its own.
void CColorLayer::CNestedAreaBaseWidget::showEvent(QShowEvent *event)
{
    const QString sheet = MainWindowServices::Get().ReplaceStyleTokens(
        QStringLiteral("#AreaBaseWidget { background-color:#STYLE_BACKGROUND+2; }"));
    // Setting a style sheet makes Qt polish the area and its children again, so an unchanged sheet
    // is not set a second time.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    QWidget::showEvent(event);
}

// Builds a button completely but neither connects it nor puts it into a layout; the caller does
// both afterwards. No slot of the layer can therefore run while name, size, check mode and icon
// are being set.
GUI::CPushButton *CColorLayer::MakeButton(QWidget *parent, const char *name, int side, const QString &toolTip,
                                          const char *icon, bool checkable)
{
    auto *button = new GUI::CPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(side, side);
    // The small move buttons would cut a 16-pixel icon.
    if (side < 20)
        button->setIconSize(QSize(side - 4, side - 4));
    button->setToolTip(RichToolTip(toolTip));
    button->setCheckable(checkable);
    SetButtonIcon(button, icon);
    return button;
}

// Fills the row from left to right, so the order of the addWidget calls is the order on screen.
// Nothing of the layer's state is put on the controls here; they stay unchecked and without a
// number until the layer is refreshed.
void CColorLayer::CreateHeadArea(QLayout *layout)
{
    m_pHeadArea = MakeArea(this);
    auto *row = new QHBoxLayout(m_pHeadArea);
    // With the automatic spacing off, each gap in the row is one of the addSpacing or addStretch
    // calls below. A control added later needs its own gap.
    row->setSpacing(0);
    const int side = S(26);

    // 1..5: open button, number, on/off.
    m_pOpenButton =
        MakeButton(m_pHeadArea, "OpenButton", side,
                   QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Open Layer"),
                   "CM_OpenLayer", true);
    // In Qt, toggled reports setChecked calls from code as well as clicks. Code that brings a
    // checkable button or the check box in line with the record therefore reaches the connected
    // slot too, unless it blocks the signals or the state is already the same.
    connect(m_pOpenButton, &QPushButton::toggled, this, &CColorLayer::OnOpen);
    row->addWidget(m_pOpenButton);
    row->addSpacing(10);
    m_pNumberLabel = new QLabel(m_pHeadArea);
    m_pNumberLabel->setObjectName(QStringLiteral("NumberLabel"));
    m_pNumberLabel->setFont(NumberFont());
    m_pNumberLabel->setFixedWidth(QFontMetrics(NumberFont()).horizontalAdvance(QStringLiteral("100.")));
    // Right alignment in a fixed width keeps the dots of "9." and "10." in one column across the
    // layers and stops the controls after the label from shifting when a number gains a digit.
    m_pNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pNumberLabel);
    row->addSpacing(10);
    m_pActiveCheckBox = new GUI::CCheckBox(m_pHeadArea);
    m_pActiveCheckBox->setObjectName(QStringLiteral("ActiveCheckBox"));
    m_pActiveCheckBox->setToolTip(RichToolTip(
        QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Layer Active")));
    connect(m_pActiveCheckBox, &QCheckBox::toggled, this, &CColorLayer::OnLayerActive);
    row->addWidget(m_pActiveCheckBox);
    // This stretch and the one after the destination pick share the spare width, so the colour
    // group floats between the check box and the remove button.
    row->addStretch();

    // 7..11: source pick and colour, arrow, destination colour and pick.
    m_pPickSrcButton = MakeButton(
        m_pHeadArea, "PickSrcButton", side,
        QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Pick Source Color"),
        "CM_PickFromImage", true);
    connect(m_pPickSrcButton, &QPushButton::toggled, this, &CColorLayer::OnPickSrcColor);
    row->addWidget(m_pPickSrcButton);
    // The fields are half as wide again as they are high, with the fraction cut off: a side of 26
    // gives 39 by 26, a side of 27 gives 40 by 27.
    const QSize fieldSize(int(1.5f * float(side)), side);
    row->addSpacing(2);
    m_pSrcColorField = new GUI::CColorElement(GUI::CColorElement::eModeFieldOnly, fieldSize, m_pHeadArea);
    m_pSrcColorField->setObjectName(QStringLiteral("SrcColorField"));
    row->addWidget(m_pSrcColorField);
    row->addSpacing(2);
    auto *arrow = new QLabel(m_pHeadArea);
    // If the theme has no such icon, the empty fallback yields a null pixmap and the label stays
    // blank but keeps its place. QIcon may also return a picture smaller than requested, which
    // setScaledContents then stretches to the label's 16 pixels.
    arrow->setPixmap(QIcon::fromTheme(QStringLiteral("CM_Arrow"), QIcon()).pixmap(16, 16));
    arrow->setScaledContents(true);
    arrow->setFixedSize(16, 16);
    row->addWidget(arrow);
    row->addSpacing(2);
    m_pDstColorField = new GUI::CColorElement(GUI::CColorElement::eModeFieldOnly, fieldSize, m_pHeadArea);
    m_pDstColorField->setObjectName(QStringLiteral("DstColorField"));
    row->addWidget(m_pDstColorField);
    row->addSpacing(2);
    m_pPickDstButton = MakeButton(
        m_pHeadArea, "PickDstButton", side,
        QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Pick Destination Color"),
        "CM_PickColor", true);
    connect(m_pPickDstButton, &QPushButton::toggled, this, &CColorLayer::OnPickDstColor);
    row->addWidget(m_pPickDstButton);
    row->addStretch();

    // 13, 14: remove, and the two small move buttons stacked at the right.
    m_pRemoveButton =
        MakeButton(m_pHeadArea, "RemoveButton", side,
                   QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Remove Layer"),
                   "CM_DeleteLayer", false);
    // Removing and moving wait for clicked, so the user can still cancel by leaving the button
    // before releasing it. The buttons connected through pressed offer no such way back.
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CColorLayer::OnRemove);
    row->addWidget(m_pRemoveButton);
    row->addSpacing(8);
    auto *moves = new QVBoxLayout();
    moves->setSpacing(2);
    // The side of 14 is below the limit of 20 in MakeButton, so both move buttons get an icon of
    // 14 - 4 = 10 pixels.
    m_pMoveUpButton =
        MakeButton(m_pHeadArea, "MoveUpButton", 14,
                   QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Move Layer Up"),
                   "CM_LayerMoveUp", false);
    m_pMoveDownButton = MakeButton(
        m_pHeadArea, "MoveDownButton", 14,
        QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Move Layer Down"),
        "CM_LayerMoveDown", false);
    connect(m_pMoveUpButton, &QPushButton::clicked, this, &CColorLayer::OnMoveUp);
    connect(m_pMoveDownButton, &QPushButton::clicked, this, &CColorLayer::OnMoveDown);
    // The stretches above and below keep the pair together in the middle of the row's height. It
    // needs 14 + 2 + 14 = 30 pixels, next to buttons with a side of S(26).
    moves->addStretch();
    moves->addWidget(m_pMoveUpButton, 0, Qt::AlignTop);
    moves->addWidget(m_pMoveDownButton, 0, Qt::AlignBottom);
    moves->addStretch();
    row->addLayout(moves);

    layout->addWidget(m_pHeadArea);
    // QLayout::addWidget takes no alignment, and setAlignment finds the widget only once it is in
    // the layout, so this call must come second. Without it Qt would centre the fixed-width area
    // in a wider cell.
    layout->setAlignment(m_pHeadArea, Qt::AlignLeft);
}

// Two stretches split the row into three groups: invert at the left, copy and paste in the middle,
// the two mask buttons at the right.
void CColorLayer::CreateButtonRow(QLayout *layout)
{
    m_pButtonArea = MakeArea(this);
    auto *row = new QHBoxLayout(m_pButtonArea);
    // Only the top and bottom margins are dropped, so the row adds no height beyond its buttons.
    // Left and right keep the style's values, as in the other two areas, so that the contents line
    // up.
    QMargins margins = row->contentsMargins();
    margins.setTop(0);
    margins.setBottom(0);
    row->setContentsMargins(margins);
    const int side = S(34);

    m_pInvertButton = MakeButton(
        m_pButtonArea, "InvertButton", side,
        QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Invert Source Color"),
        "CM_Invert", true);
    connect(m_pInvertButton, &QPushButton::toggled, this, &CColorLayer::OnInvert);
    row->addWidget(m_pInvertButton);
    row->addStretch();
    // Copy, paste and save act on the press, not on the release.
    m_pCopyButton = MakeButton(
        m_pButtonArea, "CopyButton", side,
        QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Copy Layer Data"),
        "CM_Copy", false);
    connect(m_pCopyButton, &QPushButton::pressed, this, &CColorLayer::OnCopy);
    row->addWidget(m_pCopyButton, 0, Qt::AlignRight);
    m_pPasteButton = MakeButton(
        m_pButtonArea, "PasteButton", side,
        QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Paste Layer Data"),
        "CM_Paste", false);
    connect(m_pPasteButton, &QPushButton::pressed, this, &CColorLayer::OnPaste);
    row->addWidget(m_pPasteButton, 0, Qt::AlignRight);
    row->addStretch();
    // A fresh record has m_bShowModifiedMask false, so the button starts unchecked and with the
    // "_disabled" icon.
    m_pShowMaskButton = MakeButton(
        m_pButtonArea, "ShowMaskButton", side,
        QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Show Modified Mask"),
        "CM_ShowMask_disabled", true);
    connect(m_pShowMaskButton, &QPushButton::toggled, this, &CColorLayer::OnShowModifiedMask);
    row->addWidget(m_pShowMaskButton);
    m_pSaveMaskButton = MakeButton(
        m_pButtonArea, "SaveMaskButton", side,
        QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Save Modified Mask"),
        "CM_SaveMask", false);
    connect(m_pSaveMaskButton, &QPushButton::pressed, this, &CColorLayer::OnSaveModifiedMask);
    row->addWidget(m_pSaveMaskButton);

    layout->addWidget(m_pButtonArea);
    layout->setAlignment(m_pButtonArea, Qt::AlignLeft);
}

// Needs m_pParameterArea, which becomes the slider's parent, so the area has to be created before
// the first call. The caller connects the slider and adds it to the layout.
GUI::CSlider *CColorLayer::MakeAreaSlider(const char *name, const QString &title, const QString &minimumText,
                                          const QString &maximumText, int minimum, const QString &toolTip,
                                          EGroove groove)
{
    auto *slider =
        new GUI::CSlider(m_pParameterArea, title, minimumText, maximumText, QStringLiteral("%"), minimum, 100, 0);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setToolTip(RichToolTip(toolTip));
    slider->setFixedWidth(LayerSliderWidth());
    slider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    // The reset value is a fraction of the range, not a percentage. On 0 to 100 it lies at 0 + 0.5
    // * 100 = 50, on -100 to 100 at -100 + 0.5 * 200 = 0. Both agree with the 0.5 that
    // SColorLayerSettings::Reset gives the softness and the two contrasts.
    slider->SetNormalizedResetValue(0.5f);
    // The editor connects these sliders through SigControlFinished alone, so it has no use for the
    // values in between.
    slider->EnableLiveUpdate(false);
    slider->SetGrooveStyle(QString::fromLatin1(GrooveStops(groove)));
    return slider;
}

// Builds the lower part of the editor from top to bottom. The control members are null until
// CreateHeadArea and this method have run, so the layer must not be refreshed before both are
// done.
void CColorLayer::CreateParameterArea(QLayout *layout)
{
    CreateButtonRow(layout);

    m_pParameterArea = MakeArea(this);
    auto *area = new QVBoxLayout(m_pParameterArea);

    // 1, 2: caption and colour circle.
    area->addSpacing(10);
    // The German text is also the lookup key within the context "ColorModule::CColorLayer".
    // Changing it here alone loses the translation, and Qt then shows the key itself; the same
    // holds for the tooltip keys.
    auto *caption =
        new QLabel(QCoreApplication::translate("ColorModule::CColorLayer", "Parameterbereich"), m_pParameterArea);
    caption->setToolTip(RichToolTip(
        QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Parameters Area")));
    caption->setSizePolicy(QSizePolicy::Expanding, caption->sizePolicy().verticalPolicy());
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(NumberFont());
    area->addWidget(caption);
    area->addSpacing(2);
    // A square as wide as the sliders, of even side so that its centre
    // falls on a whole pixel.
    int side = LayerSliderWidth();
    // A width of 301 becomes 300 with its centre at 150, while an even width stays as it is.
    if (side % 2 != 0)
        side -= 1;
    // The circle is constructed with the layer, not with the parameter area. Adding it to the
    // area's layout makes the area its parent widget, so it appears and disappears together with
    // the area.
    m_pColorImage = new CColorImage(this);
    m_pColorImage->setFixedSize(side, side);
    area->addWidget(m_pColorImage, 0, Qt::AlignHCenter);
    // The circle hands its update bits to the one slot OnUpdate, whereas the sliders and the base
    // controls have a slot for each value.
    connect(m_pColorImage, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);

    // 3..5: source section.
    area->addSpacing(10);
    m_pSrcHeadline = new CHeadlineButton(m_pParameterArea);
    m_pSrcHeadline->setObjectName(QStringLiteral("SrcHeadline"));
    m_pSrcHeadline->setText(QCoreApplication::translate("ColorModule::CColorLayer", "Quell Parameter"));
    m_pSrcHeadline->setToolTip(RichToolTip(QCoreApplication::translate(
        "ColorModule::CColorLayer", "tooltip Color Adjust Window Show Source Base Parameters")));
    // The headlines are not made by MakeButton, so their name, tooltip and icon are set by hand.
    // The "_off" icon matches the base controls, which start hidden.
    SetButtonIcon(m_pSrcHeadline, "CM_SourceShowValues_off");
    connect(m_pSrcHeadline, &QPushButton::pressed, this, &CColorLayer::OnSrcHeadline);
    area->addWidget(m_pSrcHeadline);
    m_pSrcBaseControls = new CColorBaseControls(CColorBaseControls::eSOURCE, m_pParameterArea);
    connect(m_pSrcBaseControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnSrcHue);
    connect(m_pSrcBaseControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnSrcSat);
    connect(m_pSrcBaseControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnSrcVal);
    area->addWidget(m_pSrcBaseControls, 0, Qt::AlignHCenter);
    // Hidden as a fresh record asks; the refresh follows the record.
    m_pSrcBaseControls->setVisible(false);
    area->addSpacing(10);
    m_pSoftnessSlider = MakeAreaSlider(
        "SoftnessSlider", QCoreApplication::translate("ColorModule::CColorLayer", "Quell Weichheit"),
        QCoreApplication::translate("ColorModule::CColorLayer", "niedrig"),
        QCoreApplication::translate("ColorModule::CColorLayer", "hoch"), 0,
        QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Source Softness"),
        EGroove::Softness);
    connect(m_pSoftnessSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnSrcSoftness);
    area->addWidget(m_pSoftnessSlider, 0, Qt::AlignHCenter);

    // 6..9: destination section.
    area->addSpacing(15);
    m_pDstHeadline = new CHeadlineButton(m_pParameterArea);
    m_pDstHeadline->setObjectName(QStringLiteral("DstHeadline"));
    m_pDstHeadline->setText(QCoreApplication::translate("ColorModule::CColorLayer", "Ziel Parameter"));
    m_pDstHeadline->setToolTip(RichToolTip(QCoreApplication::translate(
        "ColorModule::CColorLayer", "tooltip Color Adjust Window Copy Source Parameters To Destination")));
    // Without a focus policy a press on this headline leaves the keyboard focus where it was, so a
    // field being edited does not lose it.
    m_pDstHeadline->setFocusPolicy(Qt::NoFocus);
    SetButtonIcon(m_pDstHeadline, "CM_DestParamCopy");
    connect(m_pDstHeadline, &QPushButton::pressed, this, &CColorLayer::OnDstHeadline);
    area->addWidget(m_pDstHeadline);
    // Unlike their source counterpart, the destination controls are not hidden here and show
    // whenever the parameter area does.
    m_pDstBaseControls = new CColorBaseControls(CColorBaseControls::eDESTINATION, m_pParameterArea);
    connect(m_pDstBaseControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnDstHue);
    connect(m_pDstBaseControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnDstSat);
    connect(m_pDstBaseControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnDstVal);
    area->addWidget(m_pDstBaseControls, 0, Qt::AlignHCenter);
    area->addSpacing(15);
    // The end texts are left empty, and the range starts at -100 so that the contrast can go
    // either way from the middle.
    m_pSatContrastSlider = MakeAreaSlider(
        "SatContrastSlider", QCoreApplication::translate("ColorModule::CColorLayer", "Ziel Sättigungs Kontrast"),
        QString(), QString(), -100,
        QCoreApplication::translate("ColorModule::CColorLayer",
                                    "tooltip Color Adjust Window Destination Saturation Contrast"),
        EGroove::SatContrast);
    connect(m_pSatContrastSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstSatContrast);
    area->addWidget(m_pSatContrastSlider, 0, Qt::AlignHCenter);
    m_pValContrastSlider = MakeAreaSlider(
        "ValContrastSlider", QCoreApplication::translate("ColorModule::CColorLayer", "Ziel Belichtungs Kontrast"),
        QString(), QString(), -100,
        QCoreApplication::translate("ColorModule::CColorLayer",
                                    "tooltip Color Adjust Window Destination Value Contrast"),
        EGroove::ValContrast);
    connect(m_pValContrastSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstValContrast);
    area->addWidget(m_pValContrastSlider, 0, Qt::AlignHCenter);

    // 10: reset.
    area->addSpacing(10);
    // As a child of the parameter area the reset button is hidden along with it.
    m_pResetButton = MakeButton(
        m_pParameterArea, "ResetButton", S(34),
        QCoreApplication::translate("ColorModule::CColorLayer", "tooltip Color Adjust Window Reset Color Settings"),
        "CM_Reset", false);
    connect(m_pResetButton, &QPushButton::pressed, this, &CColorLayer::OnReset);
    area->addWidget(m_pResetButton, 0, Qt::AlignLeft);

    layout->addWidget(m_pParameterArea);
    layout->setAlignment(m_pParameterArea, Qt::AlignLeft);
}
} // namespace ColorModule
