// The window's five hidden groups: image type, noise reduction, exposure
// optimisation, alignment and ghost removal. Nothing shows them, but their
// controls hold options that the defaults, the settings file and the HDR
// operator dock set and that the exposure model reads. Each is hidden after
// it is built, with the children the window hides by themselves.
#include "raw/HDRRAWDevelopmentWindow.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "raw/RAWWindowLayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

using namespace rawwindow;

namespace
{
// One image type button. The table row decides which member receives the button: row 0 belongs to
// m_pImageTypeButton1, row 8 to m_pImageTypeButton9.
struct SImageType
{
    // Name looked up with QIcon::fromTheme(); a name the theme lacks gives an empty icon, not an
    // error.
    const char *icon;
    // Untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction; the lookup happens
    // later through tr(), so the context given in the table has to stay the class name.
    const char *tooltip;
    // Hides this single button in addition to its group, so it would stay away even if the group
    // were shown. Set for rows 2, 6 and 7, that is buttons 3, 7 and 8.
    bool hidden;
};

// The order is fixed by position. The table, the pointer array in createImageTypeGroup() and its
// loop bound of 9 have to change together.
const SImageType kImageTypes[] = {
    {"ImageType_01_Landschaft", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Landschaft"), false},
    {"ImageType_02_Architektur", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Architektur"), false},
    {"ImageType_03_Nachtaufnahme", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Nachtaufnahme"),
     true},
    {"ImageType_04_Portrait", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Portrait"), false},
    {"ImageType_05_Gewoelbe", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType alteGewölbe"), false},
    {"ImageType_06_Innenraum", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Innenaufnahmen"),
     false},
    {"ImageType_07_Botanik", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Botanik"), true},
    {"ImageType_08_Gewaesser", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Gewaesser"), true},
    {"ImageType_09_Makroaufnahme", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Makroaufnahme"),
     false},
};

// Colour stops for the slider groove, positions rising from 0 to 1. Light and dark alternate in
// ever narrower and stronger steps: the first band is 0.17 wide, the last 0.05. The comma at the
// end of the first literal matters, because the two literals are joined into one list.
const char *const kGradientGroove =
    "stop:0 #7f7f7f, stop:0.17 #afafaf, stop:0.32 #7f7f7f, stop:0.44 #cfcfcf, stop:0.55 #7f7f7f, stop:0.65 #efefef, "
    "stop:0.74 #6f6f6f, stop:0.82 #ffffff, stop:0.89 #5f5f5f, stop:0.95 #ffffff, stop:1.00 #3f3f3f";
// A plain ramp from nearly black to nearly white, with stops about a third apart.
const char *const kGradientMinimumGroove = "stop:0 #0f0f0f, stop:0.33 #2f2f2f, stop:0.66 #7f7f7f, stop:1.00 #efefef";
// The leading dot restricts the rule to objects whose class is exactly QWidget; subclasses are not
// matched. MakeSpacer() therefore has to create a plain QWidget.
const char *const kSpacerStyle = ".QWidget { background-color: transparent; }";

// A slider of the hidden groups: automatic step, no snapping, reported only
// when released, caption row not centred, scale 1. Its default is the middle
// of the range.
HDRSlider *MakeSlider(QWidget *parent, const QString &caption, const QString &low, const QString &high,
                      const QString &unit, int minimum, int maximum, const QString &tooltip,
                      const char *groove = "")
{
    auto *slider = new HDRSlider(parent, caption, low, high, unit, minimum, maximum, 5, 1, false,
                                 QString::fromLatin1(groove), false, 1);
    // Integer division rounds towards the minimum: 1 to 100 gives 1 + 49 = 50, and 0 to 200 gives
    // 100. A caller that wants another default sets it again afterwards, as the noise reduction
    // slider does with 25.
    slider->setDefaultValue(minimum + (maximum - minimum) / 2);
    slider->setToolTip(ToolTip(tooltip));
    return slider;
}

// The parent passed in is the window, but that is temporary for a box that goes into a group:
// adding it to the group's layout makes the group its parent. A control that is never added to
// such a layout stays a direct child of the window.
QCheckBox *MakeGroupCheckBox(QWidget *parent, const QString &text, const QString &tooltip)
{
    auto *box = new QCheckBox(text, parent);
    box->setToolTip(ToolTip(tooltip));
    return box;
}

QPushButton *MakeQualityButton(QWidget *parent, const QString &text, const QString &tooltip)
{
    auto *button = new QPushButton(text, parent);
    // Checkable, but not exclusive: Qt itself lets several of these buttons be down at once. That
    // is why denoiseQuality() and alignmentQuality() need a rule for more than one checked button.
    button->setCheckable(true);
    button->setFixedHeight(BySize(22, 32));
    button->setToolTip(ToolTip(tooltip));
    return button;
}

// Frame for the four groups of the right column. A checkable QGroupBox starts out checked and
// disables its children while it is unchecked. The image type group is built without this helper
// and has no such switch.
QGroupBox *MakeCheckableGroup(QWidget *parent, const QString &title, const QString &tooltip)
{
    auto *group = new QGroupBox(title, parent);
    group->setCheckable(true);
    group->setFixedWidth(kGroupWidth);
    group->setToolTip(ToolTip(tooltip));
    return group;
}

// Fixed 5 x 5 gap between blocks of controls. No member keeps the pointer; once added to a layout
// the spacer belongs to the group, and it disappears only together with it.
QWidget *MakeSpacer(QWidget *parent)
{
    auto *spacer = new QWidget(parent);
    spacer->setFixedSize(5, 5);
    spacer->setStyleSheet(QString::fromLatin1(kSpacerStyle));
    return spacer;
}
} // namespace

// Builds the nine image type buttons from kImageTypes in a row of their own. Creation and hiding
// are two passes, because the second one reaches the buttons through the members that the first
// one fills.
void HDRRAWDevelopmentWindow::createImageTypeGroup(QVBoxLayout *mainLayout)
{
    auto *row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft);
    mainLayout->addLayout(row);
    m_pImageTypeGroupBox = new QGroupBox(tr("ImageType"), this);
    m_pImageTypeGroupBox->setFixedWidth(kGroupWidth);
    m_pImageTypeGroupBox->setToolTip(ToolTip(tr("Tooltip Groupbox ImageType")));
    auto *layout = new QHBoxLayout(m_pImageTypeGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSpacing(3);
    // Addresses of the members, not their values, so that the loop can store each new button in
    // its own field: i = 2 fills m_pImageTypeButton3.
    GUI::CPushButton **buttons[] = {&m_pImageTypeButton1, &m_pImageTypeButton2, &m_pImageTypeButton3,
                                    &m_pImageTypeButton4, &m_pImageTypeButton5, &m_pImageTypeButton6,
                                    &m_pImageTypeButton7, &m_pImageTypeButton8, &m_pImageTypeButton9};
    for (int i = 0; i < 9; ++i)
    {
        auto *button = new GUI::CPushButton(this);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(kImageTypes[i].icon)));
        button->setCheckable(true);
        button->setFixedSize(44, BySize(34, 42));
        // tr() receives a variable here, which extraction tools cannot read; the literals are
        // picked up through the markers in the table.
        button->setToolTip(ToolTip(tr(kImageTypes[i].tooltip)));
        layout->addWidget(button);
        *buttons[i] = button;
    }
    row->addWidget(m_pImageTypeGroupBox);
    // The row number comes from the distance to the start of the table, so the loop has to run by
    // reference. For the third row the distance is 2, which leads to m_pImageTypeButton3.
    for (const SImageType &type : kImageTypes)
        if (type.hidden)
            (*buttons[&type - kImageTypes])->hide();
    // An explicit hide() outlasts the showing of the window: Qt shows children along with their
    // parent only if they were not hidden themselves.
    m_pImageTypeGroupBox->hide();
}

// Each step appends its group to the column, so the order of the calls is the order from top to
// bottom.
void HDRRAWDevelopmentWindow::createRightColumn(QVBoxLayout *column)
{
    createDenoiseGroup(column);
    createOptimizeGroup(column);
    createAlignmentGroup(column);
    createDeGhostGroup(column);
}

// Builds the noise reduction group. The slider and the two boxes move into the group, while the
// three quality buttons stay children of the window, which decides how they have to be hidden.
void HDRRAWDevelopmentWindow::createDenoiseGroup(QVBoxLayout *column)
{
    m_pDenoiseGroupBox = MakeCheckableGroup(this, tr("Entrauschen"), tr("RAW DeNoise Groupbox"));
    auto *layout = new QVBoxLayout(m_pDenoiseGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The quality row is never attached to the window.
    auto *qualityRow = new QHBoxLayout();
    m_pDenoiseQualityButton1 = MakeQualityButton(this, tr("Qualität normal"), tr("Tooltip DeNoise Quality normal"));
    m_pDenoiseQualityButton2 = MakeQualityButton(this, tr("Qualität hoch"), tr("Tooltip DeNoise Quality hoch"));
    m_pDenoiseQualityButton3 = MakeQualityButton(this, tr("Qualität ultra"), tr("Tooltip DeNoise Quality ultra"));
    // denoiseQualityButtons() hands out the member pointers as they are at the time of the call,
    // so all three buttons have to exist first; before that the members are null.
    for (QPushButton *button : denoiseQualityButtons())
        qualityRow->addWidget(button);
    m_pDenoiseSlider = MakeSlider(this, tr("Schärfe"), tr("scharf"), tr("weich"), QStringLiteral("%"), 1, 100,
                                  tr("RAW DeNoise Slider Schärfe"));
    // Replaces the middle of the range, 50, that MakeSlider() has set.
    m_pDenoiseSlider->setDefaultValue(25);
    m_pDenoiseDarkCheckBox =
        MakeGroupCheckBox(this, tr("dunkle Bilder stärker entrauschen"), tr("RAW DeNoise dunklere Bilder"));
    m_pDenoiseHotPixelCheckBox = MakeGroupCheckBox(this, tr("Hotpixel korrigieren"), tr("RAW DeNoise HotPixel"));
    layout->addWidget(m_pDenoiseSlider);
    layout->addWidget(m_pDenoiseDarkCheckBox);
    layout->addWidget(m_pDenoiseHotPixelCheckBox);
    column->addWidget(m_pDenoiseGroupBox);
    m_pDenoiseGroupBox->hide();
    // Hiding the group does not reach the quality buttons, since they are not its children. Left
    // out here, they would appear without a layout in the window's top left corner. The other
    // controls get a hidden state of their own, which holds even if the group is shown.
    HideAll({m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3, m_pDenoiseSlider,
             m_pDenoiseDarkCheckBox, m_pDenoiseHotPixelCheckBox});
    // The row owns no widget once the buttons have a parent; it goes.
    delete qualityRow;
}

// Builds the exposure group: four check boxes without any dependency between them. Their initial
// state is not set here, so they start unchecked, as Qt creates them.
void HDRRAWDevelopmentWindow::createOptimizeGroup(QVBoxLayout *column)
{
    m_pOptimizeGroupBox = MakeCheckableGroup(this, tr("Optimierung der Belichtung"), tr("RAW Optimize Groupbox"));
    auto *layout = new QVBoxLayout(m_pOptimizeGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pOptimizeExposureCheckBox =
        MakeGroupCheckBox(this, tr("Belichtung optimieren"), tr("RAW Optimize Belichtung optimieren"));
    m_pOptimizeDarkGreyCheckBox =
        MakeGroupCheckBox(this, tr("dunkle Bereiche farblich optimieren"), tr("RAW Optimize Darkgrey"));
    m_pOptimizeLightsCheckBox = MakeGroupCheckBox(this, tr("Details in Lichtern extrahieren"), tr("RAW Optimize Lights"));
    m_pOptimizeUseSensorDataCheckBox =
        MakeGroupCheckBox(this, tr("original Sensordaten verwenden (RAW)"), tr("RAW Optimize SensorData"));
    // The order in this list is the order from top to bottom.
    for (QCheckBox *box : {m_pOptimizeExposureCheckBox, m_pOptimizeDarkGreyCheckBox, m_pOptimizeLightsCheckBox,
                           m_pOptimizeUseSensorDataCheckBox})
        layout->addWidget(box);
    column->addWidget(m_pOptimizeGroupBox);
    m_pOptimizeGroupBox->hide();
    // The dark-grey box hides only with its group.
    HideAll({m_pOptimizeExposureCheckBox, m_pOptimizeLightsCheckBox, m_pOptimizeUseSensorDataCheckBox});
}

// Builds the alignment group. Its controls end up with two kinds of parent: check boxes and
// sliders go into the group through its layout, whereas the five quality buttons and the two combo
// boxes remain children of the window.
void HDRRAWDevelopmentWindow::createAlignmentGroup(QVBoxLayout *column)
{
    m_pAlignmentGroupBox = MakeCheckableGroup(this, tr("Ausrichtung"), tr("RAW Alignment Groupbox"));
    auto *layout = new QVBoxLayout(m_pAlignmentGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The quality row is never attached, and the two combo boxes are in no
    // layout.
    auto *qualityRow = new QHBoxLayout();
    m_pAlignmentQualityButton1 = MakeQualityButton(this, tr("Qualität schnell"), tr("Tooltip Align Quality low"));
    m_pAlignmentQualityButton2 = MakeQualityButton(this, tr("Qualität normal"), tr("Tooltip Align Quality normal"));
    m_pAlignmentQualityButton3 = MakeQualityButton(this, tr("Qualität hoch"), tr("Tooltip Align Quality high"));
    m_pAlignmentQualityButton4 = MakeQualityButton(this, tr("Qualität ultra"), tr("Tooltip Align Quality Ultra"));
    m_pAlignmentQualityButton5 =
        MakeQualityButton(this, tr("Qualität ultra PLUS"), tr("Tooltip Align Quality Ultra plus"));
    // Needs all five buttons in place, as the helper returns the current pointers.
    for (QPushButton *button : alignmentQualityButtons())
        qualityRow->addWidget(button);
    // Deleting a layout removes its items but not the widgets, so the buttons live on with the
    // window as their parent.
    delete qualityRow;

    // Shared by both combo boxes. The window is the parent, and as neither box is added to a
    // layout later, it stays the parent and deletes them.
    auto makeAlignmentCombo = [this](const QStringList &items, const QString &tooltip) {
        auto *box = new GUI::CComboBox(this, false);
        box->addItems(items);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        // Only large screens get a fixed height; elsewhere the box keeps its natural one.
        if (LargeScreen())
            box->setFixedHeight(32);
        box->setToolTip(ToolTip(tooltip));
        return box;
    };
    m_pAlignmentMTBsizeComboBox = makeAlignmentCombo({tr("MTB Size 2"), tr("MTB Size 4"), tr("MTB Size 6")},
                                                     tr("RAW tooltip Ausrichtung MTBsize"));
    // Starts on the second row, "MTB Size 4". The choice is by position, so a row inserted above
    // it would move the start value.
    m_pAlignmentMTBsizeComboBox->setCurrentIndex(1);
    // No row is chosen here, so the box stays on its first one, "Interpolation keine".
    m_pAlignmentReduceArtifactsComboBox = makeAlignmentCombo(
        {tr("Interpolation keine"), tr("Interpolation linear"), tr("Interpolation quadratisch"),
         tr("Interpolation kubisch"), tr("Interpolation S-Kurve"), tr("Interpolation S-Kurve quadratisch"),
         tr("Interpolation S-Kurve kubisch")},
        tr("RAW tooltip Ausrichtungsartefakte reduzieren"));

    m_pAlignmentAutoCropCheckBox =
        MakeGroupCheckBox(this, tr("automatischer Beschnitt ausgerichteter Bilder"), tr("RAW automatischer Beschnitt"));
    m_pAlignmentDisplacementCheckBox = MakeGroupCheckBox(this, tr("Verschiebung korrigieren"), tr("RAW Align Verschiebung"));
    m_pAlignmentRotateCheckBox = MakeGroupCheckBox(this, tr("Kamerarotation korrigieren"), tr("RAW Align Rotate"));
    m_pAlignmentZoomCheckBox = MakeGroupCheckBox(this, tr("Kamerazoom korrigieren"), tr("RAW Align Zoom"));
    m_pAlignmentDetailCheckBox =
        MakeGroupCheckBox(this, tr("Bewegung/ Scherung/ Drehung korrigieren"), tr("RAW Align Ghosting/Details"));
    m_pAlignmentMicroDetailsCheckBox = MakeGroupCheckBox(this, tr("Mikrodetails korrigieren"), tr("RAW Align Mikrodetails"));
    m_pAlignmentAccuracySlider = MakeSlider(this, tr("Genauigkeit"), tr("gering"), tr("hoch"), QStringLiteral("%"), 1,
                                            100, tr("RAW Align Genauigkeit Slider"));
    // This range starts at 0, unlike the accuracy slider's, which starts at 1; both still get 50
    // as their default, since 1 + 99 / 2 is also 50 in whole numbers.
    m_pAlignmentSearchRadiusSlider = MakeSlider(this, tr("Suchradius"), tr("gering"), tr("hoch"),
                                                QStringLiteral("px"), 0, 100, tr("RAW Align Suchradius Slider"));
    m_pAlignmentAlignGeneticCheckBox =
        MakeGroupCheckBox(this, tr("genetischen Algorithmus verwenden"), tr("RAW genetischer Algorithmus"));

    layout->addWidget(m_pAlignmentAutoCropCheckBox);
    layout->addWidget(MakeSpacer(this));
    // The correction boxes appear in the order the helper returns them. They have to be created
    // before this call, because a null pointer cannot be laid out.
    for (QCheckBox *box : alignmentCorrectionBoxes())
        layout->addWidget(box);
    layout->addWidget(m_pAlignmentAccuracySlider);
    layout->addWidget(m_pAlignmentSearchRadiusSlider);
    layout->addWidget(MakeSpacer(this));
    layout->addWidget(m_pAlignmentAlignGeneticCheckBox);
    column->addWidget(m_pAlignmentGroupBox);
    m_pAlignmentGroupBox->hide();
    // The quality buttons and combo boxes have to be named here, because hiding the group leaves
    // children of the window visible. A control added to this group later belongs in the list too;
    // the two spacers are left to the group.
    HideAll({m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
             m_pAlignmentQualityButton4, m_pAlignmentQualityButton5, m_pAlignmentMTBsizeComboBox,
             m_pAlignmentAutoCropCheckBox, m_pAlignmentReduceArtifactsComboBox, m_pAlignmentDisplacementCheckBox,
             m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox, m_pAlignmentDetailCheckBox,
             m_pAlignmentMicroDetailsCheckBox, m_pAlignmentAccuracySlider, m_pAlignmentSearchRadiusSlider,
             m_pAlignmentAlignGeneticCheckBox});
}

// Builds the ghost removal group: the local variant with its scene type, the sliders, and eight
// gradient buttons in a grid. Everything here goes into the group's layout, including the nested
// rows, so all of it ends up as children of the group.
void HDRRAWDevelopmentWindow::createDeGhostGroup(QVBoxLayout *column)
{
    m_pDeGhostGroupBox = MakeCheckableGroup(this, tr("Geisterbildkorrektur"), tr("RAW DeGhost Groupbox"));
    auto *layout = new QVBoxLayout(m_pDeGhostGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The local variant and its scene type.
    auto *localRow = new QHBoxLayout();
    layout->addLayout(localRow);
    m_pDeGhostLocalCheckBox = MakeGroupCheckBox(this, tr("use local MTB"), tr("tooltip use local MTB"));
    localRow->addWidget(m_pDeGhostLocalCheckBox);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(this, false);
    m_pDeGhostLocalComboBox->addItems(
        {tr("Landschaft/Himmel"), tr("Straßen/Gebäude"), tr("Menschen/Tiere"), tr("Sportwagen/Feuer")});
    // Equal to the number of entries, so the list opens without scrolling; a fifth entry would
    // need a larger value here.
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setFixedSize(180, BySize(24, 32));
    m_pDeGhostLocalComboBox->setToolTip(ToolTip(tr("LocalMTB Method")));
    // Preselects the third entry, "Menschen/Tiere", by position.
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    localRow->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);

    // The range reaches 200 %, so the default in the middle is 100 %.
    m_pDeGhostBlendSlider = MakeSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 200,
                                       tr("RAW DeGhost Slider Intensität"));
    m_pDeGhostSlider = MakeSlider(this, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100,
                                  tr("RAW DeGhost Slider Schärfe"));
    m_pDeGhostPanoramaCheckBox = MakeGroupCheckBox(this, tr("panorama checkbox"), tr("tooltip panorama checkbox"));
    m_pDeGhostGradientLabel = new QLabel(tr("Verläufe"), this);
    layout->addWidget(m_pDeGhostBlendSlider);
    layout->addWidget(m_pDeGhostSlider);
    layout->addWidget(m_pDeGhostPanoramaCheckBox);
    layout->addWidget(m_pDeGhostGradientLabel);

    // Four columns of two: column k holds buttons 2k-1 above 2k.
    GUI::CPushButton **gradientButtons[] = {&m_pDeGhostGradientButton1, &m_pDeGhostGradientButton2,
                                            &m_pDeGhostGradientButton3, &m_pDeGhostGradientButton4,
                                            &m_pDeGhostGradientButton5, &m_pDeGhostGradientButton6,
                                            &m_pDeGhostGradientButton7, &m_pDeGhostGradientButton8};
    // Written out one by one because extraction tools collect only literal arguments of tr(); a
    // key put together from the number would not be found. Entry i belongs to button i + 1.
    const QString gradientTooltips[] = {
        tr("tooltip deGhostGradientButton1"), tr("tooltip deGhostGradientButton2"),
        tr("tooltip deGhostGradientButton3"), tr("tooltip deGhostGradientButton4"),
        tr("tooltip deGhostGradientButton5"), tr("tooltip deGhostGradientButton6"),
        tr("tooltip deGhostGradientButton7"), tr("tooltip deGhostGradientButton8")};
    auto *gradientRow = new QHBoxLayout();
    layout->addLayout(gradientRow);
    for (int k = 0; k < 4; ++k)
    {
        auto *pair = new QVBoxLayout();
        gradientRow->addLayout(pair);
        for (int j = 0; j < 2; ++j)
        {
            // Runs down the columns, with k and j counted from 0: k = 1, j = 1 gives i = 3, the
            // lower button of the second column, stored in m_pDeGhostGradientButton4.
            const int i = 2 * k + j;
            auto *button = new GUI::CPushButton(this);
            // The number is padded to two digits, so i = 0 asks the theme for "DeGhostGradient01"
            // and i = 7 for "DeGhostGradient08".
            button->setIcon(QIcon::fromTheme(QStringLiteral("DeGhostGradient%1").arg(i + 1, 2, 10, QLatin1Char('0'))));
            button->setCheckable(true);
            button->setFixedHeight(BySize(34, 42));
            button->setToolTip(ToolTip(gradientTooltips[i]));
            pair->addWidget(button);
            *gradientButtons[i] = button;
        }
    }

    m_pDeGhostGradientSlider = MakeSlider(this, tr("Gradientengröße"), tr("klein"), tr("groß"), QStringLiteral("%"), 1,
                                          100, tr("RAW DeGhost Gradient Slider"), kGradientGroove);
    m_pDeGhostGradientMinimumSlider =
        MakeSlider(this, tr("Gradientenuntergrenze"), tr("gering"), tr("hoch"), QStringLiteral("%"), 0, 100,
                   tr("RAW DeGhost GradientMinimum Slider"), kGradientMinimumGroove);
    // The lower limit starts at the bottom of its range, not at the middle value of 50 from
    // MakeSlider(). This has to come before the reset below, which goes by the default set at that
    // moment.
    m_pDeGhostGradientMinimumSlider->setDefaultValue(0);
    // Of the sliders built in these groups, only the two gradient sliders are reset during
    // construction; the others merely get their default assigned.
    m_pDeGhostGradientSlider->resetToDefault();
    m_pDeGhostGradientMinimumSlider->resetToDefault();
    layout->addWidget(m_pDeGhostGradientSlider);
    layout->addWidget(m_pDeGhostGradientMinimumSlider);
    column->addWidget(m_pDeGhostGroupBox);
    m_pDeGhostGroupBox->hide();
    HideAll({m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox, m_pDeGhostBlendSlider, m_pDeGhostSlider,
             m_pDeGhostPanoramaCheckBox, m_pDeGhostGradientLabel, m_pDeGhostGradientSlider,
             m_pDeGhostGradientMinimumSlider});
    // The eight gradient buttons are missing from the list above and are hidden here, through the
    // helper's array. As with the other controls, each keeps its own hidden state regardless of
    // the group.
    for (GUI::CPushButton *button : deGhostGradientButtons())
        button->hide();
}
