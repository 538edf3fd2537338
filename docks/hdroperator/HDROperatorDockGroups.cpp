// The lower half of the HDR operator dock: the groups "Geisterbildkorrektur"
// (ghost removal of the merge), "Tiefenkarte" (depth map) and "HDR-Dynamik"
// (compression of the merged range). All three end hidden; each widget in the
// ghost-removal group is hidden by itself as well, so that showing the group
// alone shows none of them.
#include "docks/hdroperator/HDROperatorDockWidget.h"

#include "docks/hdroperator/DockLayout.h"
#include "docks/hdroperator/OperatorListWidgets.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace hdroperatordock;

namespace
{
// The settings every slider of the lower groups shares: grating 1, no
// report while dragging, title row not centred, scale 1, unit "%".
struct SGroupSlider
{
    // Names the dock field that receives the slider, so that one helper can fill differently named
    // members and the dock's slots find them there.
    HDRSlider *HDROperatorDockWidget::*member;
    QString title;
    QString low;
    QString high;
    int minimum;
    int maximum;
    int step;
    const char *groove;
    QString tooltip;
};

// Creates the slider from the entry, stores it in the dock and returns it. Setting its default,
// connecting valueUpdated and placing it in a layout are left to the caller, who connects after
// setting the values so that a start value cannot set off a merge or a ghost calculation.
HDRSlider *MakeGroupSlider(HDROperatorDockWidget *dock, const SGroupSlider &entry)
{
    auto *slider = new HDRSlider(dock, entry.title, entry.low, entry.high, QStringLiteral("%"), entry.minimum,
                                 entry.maximum, entry.step, 1, false, QString::fromLatin1(entry.groove), false, 1);
    slider->setToolTip(ToolTip(entry.tooltip));
    dock->*entry.member = slider;
    return slider;
}

const char *const kBlendGroove = "stop:0 #3f3f3f, stop:1 #bfbfbf";
// The stops move closer together to the right, from 0.17 apart to 0.05, so the stripes get finer
// towards the "scharf" end.
const char *const kSharpnessGroove =
    "stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, stop:0.65 #ffffff, "
    "stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, stop:0.95 #ffffff, stop:1.00 #3f3f3f";
// Same stop positions as the sharpness groove, but here the contrast grows as well: #7f7f7f
// against #afafaf at the left, #5f5f5f against #ffffff near the right end.
const char *const kGradientGroove =
    "stop:0 #7f7f7f, stop:0.17 #afafaf, stop:0.32 #7f7f7f, stop:0.44 #cfcfcf, stop:0.55 #7f7f7f, stop:0.65 #efefef, "
    "stop:0.74 #6f6f6f, stop:0.82 #ffffff, stop:0.89 #5f5f5f, stop:0.95 #ffffff, stop:1.00 #3f3f3f";
const char *const kGradientMinimumGroove = "stop:0 #0f0f0f, stop:0.33 #2f2f2f, stop:0.66 #7f7f7f, stop:1.00 #efefef";
// The reverse of the sharpness groove: the stripes widen from 0.05 to 0.18 and their contrast
// fades towards the "+" end.
const char *const kDepthSmoothGroove =
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #afafaf, "
    "stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f";
const char *const kDepthErodeGroove =
    "stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #9f9f9f, "
    "stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #9f9f9f, stop:1 #5f5f5f";
// Grey of the gradient preview's background.
constexpr int kGradientLabelGrey = 46;
} // namespace

// Builds the group from top to bottom and leaves its widgets hidden. m_pContentLayout must exist
// before the call. Most widgets are created with the dock as parent, and adding them to the
// group's layouts moves them into the group box; as that box is checkable, Qt disables them while
// it is unchecked.
void HDROperatorDockWidget::createDeGhostGroup()
{
    const int s = ScreenClass();
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), this);
    auto *layout = AppendGroup(m_pContentLayout, m_pDeGhostGroupBox, Qt::AlignHCenter | Qt::AlignTop);
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setChecked(true);
    m_pDeGhostGroupBox->setToolTip(ToolTip(tr("RAW DeGhost Groupbox")));
    // clicked() comes from the user only, while toggled() would also follow setChecked(). The slot
    // sets the box back when the user answers no, and the copy from the RAW development window
    // sets it too; neither must ask the question again.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);

    // 1. Local threshold bitmaps and their method.
    auto *localRow = new QHBoxLayout();
    layout->addLayout(localRow);
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), this);
    m_pDeGhostLocalCheckBox->setToolTip(ToolTip(tr("tooltip use local MTB")));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    localRow->addWidget(m_pDeGhostLocalCheckBox);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(this, false);
    m_pDeGhostLocalComboBox->setFixedWidth(s / 2 + 130);
    m_pDeGhostLocalComboBox->setFixedHeight(BySize(24, 32));
    m_pDeGhostLocalComboBox->setToolTip(ToolTip(tr("LocalMTB Method")));
    // deGhostControls() hands the item's index on as the method number, so the order of the
    // entries carries meaning and must not be changed for looks alone.
    m_pDeGhostLocalComboBox->addItems(
        {tr("Landschaft/Himmel"), tr("Straßen/Gebäude"), tr("Menschen/Tiere"), tr("Sportwagen/Feuer")});
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    // Disabled to match the local check box, which starts unchecked; later that box's slot and
    // updateDeGhostLocalEnabled() decide.
    m_pDeGhostLocalComboBox->setEnabled(false);
    // Connected only after the items and index 2 are in place: currentIndexChanged is also emitted
    // for changes made by code, and each would start a ghost calculation. For the same reason the
    // copy from the RAW development window blocks this box's signals.
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    localRow->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);

    // 2. Intensity, sharpness and the panorama switch.
    HDRSlider *blend = MakeGroupSlider(
        this, {&HDROperatorDockWidget::m_pDeGhostBlendSlider, tr("Intensität"), tr("schwach"), tr("stark"), 0, 200, 5,
               kBlendGroove, tr("RAW DeGhost Slider Intensität")});
    // Only the default is set: the value stays at the range's start.
    blend->setDefaultRelative(0.5f);
    connect(blend, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    layout->addWidget(blend);
    HDRSlider *sharpness = MakeGroupSlider(
        this, {&HDROperatorDockWidget::m_pDeGhostSlider, tr("Schärfe"), tr("weich"), tr("scharf"), 1, 100, 5,
               kSharpnessGroove, tr("RAW DeGhost Slider Schärfe")});
    sharpness->setDefaultRelative(0.5f);
    sharpness->resetToDefault();
    connect(sharpness, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);
    layout->addWidget(sharpness);
    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), this);
    m_pDeGhostPanoramaCheckBox->setToolTip(ToolTip(tr("tooltip panorama checkbox")));
    m_pDeGhostPanoramaCheckBox->setChecked(false);
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    layout->addWidget(m_pDeGhostPanoramaCheckBox);

    // 3. Reset of the gradient choice and its title.
    auto *titleRow = new QHBoxLayout();
    layout->addLayout(titleRow);
    m_pDeGhostGradientResetButton = new GUI::CPushButton(this, false);
    m_pDeGhostGradientResetButton->setIcon(Icon("Reset"));
    m_pDeGhostGradientResetButton->setToolTip(ToolTip(tr("Tooltip DeGhostGradientResetButton")));
    m_pDeGhostGradientResetButton->setFixedSize(22, BySize(22, 26));
    m_pDeGhostGradientResetButton->setCheckable(false);
    connect(m_pDeGhostGradientResetButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::deGhostGradientResetButtonClicked);
    titleRow->addWidget(m_pDeGhostGradientResetButton);
    m_pDeGhostGradientTitleLabel = new QLabel(tr("Verläufe"), this);
    titleRow->addWidget(m_pDeGhostGradientTitleLabel);

    // 4. Four columns of two gradient buttons, then the preview.
    GUI::CPushButton **gradientButtons[] = {&m_pDeGhostGradientButton1, &m_pDeGhostGradientButton2,
                                            &m_pDeGhostGradientButton3, &m_pDeGhostGradientButton4,
                                            &m_pDeGhostGradientButton5, &m_pDeGhostGradientButton6,
                                            &m_pDeGhostGradientButton7, &m_pDeGhostGradientButton8};
    // Each key is spelled out because Qt's lupdate collects only literal strings passed to tr(); a
    // key put together in the loop would not reach the translation files.
    const QString gradientTooltips[] = {
        tr("tooltip deGhostGradientButton1"), tr("tooltip deGhostGradientButton2"),
        tr("tooltip deGhostGradientButton3"), tr("tooltip deGhostGradientButton4"),
        tr("tooltip deGhostGradientButton5"), tr("tooltip deGhostGradientButton6"),
        tr("tooltip deGhostGradientButton7"), tr("tooltip deGhostGradientButton8")};
    auto *gradientRow = new QHBoxLayout();
    layout->addLayout(gradientRow);
    for (int column = 0; column < 4; ++column)
    {
        auto *pair = new QVBoxLayout();
        gradientRow->addLayout(pair);
        // Column 0 takes the indices 0 and 1, column 3 takes 6 and 7, so button 1 stands above
        // button 2, button 3 above button 4 and so on.
        for (int i = 2 * column; i < 2 * column + 2; ++i)
        {
            auto *button = new GUI::CPushButton(this, false);
            *gradientButtons[i] = button;
            // Pads the number to two digits: i = 0 gives DeGhostGradient01, i = 7 gives
            // DeGhostGradient08. The temporary byte array lives until the whole statement ends,
            // and Icon() has copied the name into a QString by then.
            button->setIcon(Icon(QStringLiteral("DeGhostGradient%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1()));
            button->setToolTip(ToolTip(gradientTooltips[i]));
            button->setFixedHeight(BySize(34, 42));
            button->setCheckable(true);
            button->setChecked(false);
            connect(button, &QPushButton::clicked, this, &HDROperatorDockWidget::deGhostGradientButtonClicked);
            pair->addWidget(button);
        }
    }
    // Made without a parent; adding it to gradientRow below hands it to the group box, which then
    // owns it.
    m_pDeGhostGradientLabel = new gradientQLabel();
    // deGhostGradientLabelUpdate() reads this size back for its preview: 74 by 77 pixels, or 90 by
    // 93 on a large screen.
    m_pDeGhostGradientLabel->setFixedSize(BySize(74, 90), BySize(77, 93));
    m_pDeGhostGradientLabel->setAlignment(Qt::AlignCenter);
    m_pDeGhostGradientLabel->setScaledContents(false);
    m_pDeGhostGradientLabel->setStyleSheet(MainWindowServices::Get().ReplaceStyleTokens(
        QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                       "background: rgb(%1,%1,%1);")
            .arg(kGradientLabelGrey)));
    m_pDeGhostGradientLabel->setToolTip(ToolTip(tr("tooltip m_pDeGhostGradientLabel")));
    gradientRow->addWidget(m_pDeGhostGradientLabel);

    // 5. Gradient size and lower limit.
    HDRSlider *gradient = MakeGroupSlider(
        this, {&HDROperatorDockWidget::m_pDeGhostGradientSlider, tr("Gradientengröße"), tr("klein"), tr("groß"), 1,
               100, 5, kGradientGroove, tr("RAW DeGhost Gradient Slider")});
    gradient->setDefaultRelative(0.5f);
    gradient->resetToDefault();
    connect(gradient, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostGradientSliderValueChanged);
    layout->addWidget(gradient);
    HDRSlider *minimum = MakeGroupSlider(
        this, {&HDROperatorDockWidget::m_pDeGhostGradientMinimumSlider, tr("Gradientenuntergrenze"), tr("gering"),
               tr("hoch"), 0, 100, 5, kGradientMinimumGroove, tr("RAW DeGhost GradientMinimum Slider")});
    minimum->setDefaultRelative(0.0f);
    minimum->resetToDefault();
    connect(minimum, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostGradientMinimumSliderValueChanged);
    layout->addWidget(minimum);

    // Hidden one by one, in this order, and the group twice.
    QWidget *const hidden[] = {m_pDeGhostGradientResetButton,
                               m_pDeGhostGradientTitleLabel,
                               m_pDeGhostGradientButton1,
                               m_pDeGhostGradientButton2,
                               m_pDeGhostGradientButton3,
                               m_pDeGhostGradientButton4,
                               m_pDeGhostGradientButton5,
                               m_pDeGhostGradientButton6,
                               m_pDeGhostGradientButton7,
                               m_pDeGhostGradientButton8,
                               m_pDeGhostGradientLabel,
                               m_pDeGhostGradientSlider,
                               m_pDeGhostGradientMinimumSlider,
                               m_pDeGhostLocalCheckBox,
                               m_pDeGhostLocalComboBox,
                               m_pDeGhostGroupBox,
                               m_pDeGhostBlendSlider,
                               m_pDeGhostSlider,
                               m_pDeGhostPanoramaCheckBox,
                               m_pDeGhostGroupBox};
    // A widget hidden explicitly stays hidden when its parent is shown, so each needs its own
    // show() later. The members must be set by now, as nothing tests for null; a widget added to
    // this group but left off the list would appear together with the group.
    for (QWidget *widget : hidden)
        widget->hide();
}

// Builds the depth-map controls. Unlike in the ghost-removal group only the box itself is hidden,
// so showing it shows its contents too. The slots for invert, smoothing and erosion just emit
// operatorUpdatedForced without a value, so the settings have to be read from the widgets.
void HDROperatorDockWidget::createDepthMapGroup()
{
    m_pDepthMapGroupBox = new QGroupBox(tr("Tiefenkarte"), this);
    auto *layout = AppendGroup(m_pContentLayout, m_pDepthMapGroupBox, Qt::AlignLeft | Qt::AlignVCenter);

    // 1. Invert.
    m_pDepthMapInvertCheckBox =
        new GUI::CPushButton(QStringLiteral("  ") + tr("Tiefenkarte invertieren"), this, false);
    m_pDepthMapInvertCheckBox->setToolTip(ToolTip(tr("tooltip Tiefenkarte invertieren checkbox")));
    m_pDepthMapInvertCheckBox->setIcon(Icon("ExposureSeriesInvertOrder"));
    m_pDepthMapInvertCheckBox->setFixedHeight(BySize(28, 36));
    m_pDepthMapInvertCheckBox->setCheckable(true);
    m_pDepthMapInvertCheckBox->setChecked(false);
    connect(m_pDepthMapInvertCheckBox, &QPushButton::clicked, this,
            &HDROperatorDockWidget::depthmapInvertButtonClicked);
    layout->addWidget(m_pDepthMapInvertCheckBox);

    // 2.-3. Smoothing and erosion: no groove at construction, their own
    //       gradient right after.
    const struct
    {
        HDRSlider *HDROperatorDockWidget::*member;
        QString title;
        const char *groove;
        QString tooltip;
        // Serves as both value and default, so a reset returns to the start: the middle of the
        // range for smoothing, its low end for erosion.
        float start;
        void (HDROperatorDockWidget::*slot)();
    } depthSliders[] = {
        {&HDROperatorDockWidget::m_pDepthMapSmoothSlider, tr("Depthmap Glättung"), kDepthSmoothGroove,
         tr("Tooltip Depthmap Smooth Slider"), 0.5f, &HDROperatorDockWidget::depthmapSmoothSliderValueChanged},
        {&HDROperatorDockWidget::m_pDepthMapErodeSlider, tr("Depthmap Erode"), kDepthErodeGroove,
         tr("Tooltip Depthmap Erode Slider"), 0.0f, &HDROperatorDockWidget::depthmapErodeSliderValueChanged},
    };
    for (const auto &entry : depthSliders)
    {
        HDRSlider *slider = MakeGroupSlider(this, {entry.member, entry.title, QStringLiteral("-"),
                                                   QStringLiteral("+"), 0, 100, 10, " ", entry.tooltip});
        slider->setGradient(QString::fromLatin1(entry.groove));
        slider->setRelativeValue(entry.start);
        slider->setDefaultRelative(entry.start);
        connect(slider, &HDRSlider::valueUpdated, this, entry.slot);
        layout->addWidget(slider);
    }

    // 4. Save.
    m_pDepthMapSaveButton = new GUI::CPushButton(tr("Tiefenkarte speichern"), this, false);
    m_pDepthMapSaveButton->setIcon(Icon("TiefenkarteSpeichern"));
    m_pDepthMapSaveButton->setToolTip(ToolTip(tr("tooltip Tiefenkarte speichern button")));
    m_pDepthMapSaveButton->setFixedHeight(BySize(30, 38));
    connect(m_pDepthMapSaveButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapSaveButtonClicked);
    layout->addWidget(m_pDepthMapSaveButton);

    m_pDepthMapGroupBox->hide();
}

// Builds the compression slider, its three search buttons, the curve and the range read-out.
// Moving the slider redraws the curve and forces a merge; a button instead runs optimizeDynamic(),
// which sets the slider from the merged image's mean luminance and merges repeatedly until the
// mean settles or the passes run out.
void HDROperatorDockWidget::createSigmoidGroup()
{
    const int s = ScreenClass();
    m_pSigmoidGroupBox = new QGroupBox(tr("HDR-Dynamik"), this);
    auto *layout = AppendGroup(m_pContentLayout, m_pSigmoidGroupBox, Qt::AlignLeft | Qt::AlignVCenter);

    // 1. Compression, starting in the middle of -100..100.
    HDRSlider *compression = MakeGroupSlider(
        this, {&HDROperatorDockWidget::m_pSigmoidSlider, tr("Kompression"), QStringLiteral("-"), QStringLiteral("+"),
               -100, 100, 10, " ", tr("HDR Dynamik Slider Tooltip")});
    compression->setRelativeValue(0.5f);
    compression->setDefaultRelative(0.5f);
    connect(compression, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);
    layout->addWidget(compression);

    // 2. The three curve presets.
    auto *buttons = new QHBoxLayout();
    layout->addLayout(buttons);
    // The three slots differ in the use they count and in the power they pass to
    // optimizeDynamic(), which sets the slider to (1 - mean) raised to it. For a mean of 0.5 the
    // power 6.0 gives about 0.016, 2.2 about 0.22 and 0.5 about 0.71.
    const struct
    {
        QPushButton *HDROperatorDockWidget::*member;
        QString text;
        QString tooltip;
        Qt::Alignment alignment;
        void (HDROperatorDockWidget::*slot)();
    } curveButtons[] = {
        {&HDROperatorDockWidget::m_pSigmoidDarkButton, tr("Hochkontrast"), tr("Tooltip Sigmoid Hochkontrast Button"),
         Qt::AlignLeft | Qt::AlignVCenter, &HDROperatorDockWidget::sigmoidDarkButtonClicked},
        {&HDROperatorDockWidget::m_pSigmoidOptimalButton, tr("Optimal"), tr("Tooltip Sigmoid Optimal Button"),
         Qt::AlignCenter, &HDROperatorDockWidget::sigmoidOptimalButtonClicked},
        {&HDROperatorDockWidget::m_pSigmoidBrightButton, tr("Komprimiert"), tr("Tooltip Sigmoid Komprimiert Button"),
         Qt::AlignRight | Qt::AlignVCenter, &HDROperatorDockWidget::sigmoidBrightButtonClicked},
    };
    for (const auto &entry : curveButtons)
    {
        auto *button = new QPushButton(entry.text, this);
        this->*entry.member = button;
        button->setToolTip(ToolTip(entry.tooltip));
        // Integer division gives widths of 95, 121 and 158 pixels for the three screen classes.
        // Three buttons take 285, 363 or 474 of the 296, 376 or 486 pixels of the curve label
        // below, which leaves 11 to 13 for the two gaps.
        button->setFixedSize(s / 3 + 75, BySize(24, 32));
        connect(button, &QPushButton::clicked, this, entry.slot);
        buttons->addWidget(button, 0, entry.alignment);
    }

    // 3.-4. The curve and the range read-out.
    m_pSigmoidLabel = new _QLabel(this);
    // Must match the picture size in drawSigmoidCurve(), which uses the same formula: 296 by 195,
    // 376 by 255 or 486 by 337 pixels. Changing one alone would crop the curve or leave a margin.
    m_pSigmoidLabel->setFixedSize(s + 236, 3 * s / 4 + 150);
    m_pSigmoidLabel->setToolTip(ToolTip(tr("tooltip HDR Dynamik Label Tooltip")));
    layout->addWidget(m_pSigmoidLabel);
    m_pDynamicRangeLabel = new QLabel(this);
    m_pDynamicRangeLabel->setFixedSize(s + 236, BySize(24, 32));
    m_pDynamicRangeLabel->setToolTip(ToolTip(tr("tooltip HDR Dynamik anzeige")));
    layout->addWidget(m_pDynamicRangeLabel);

    // Draws the first curve directly, since the slider was set to 0.5 before its signal was
    // connected. It has to follow the creation of slider and label, as drawSigmoidCurve() returns
    // without drawing while either is null.
    drawSigmoidCurve();
    // Hidden separately from the group, so showing the group does not bring it back;
    // setDynamicRange() only changes its text.
    m_pDynamicRangeLabel->hide();
    m_pSigmoidGroupBox->hide();
}
