// The "Berechnung" page: calculation quality with its kernel-shape preview,
// the sample rate, the luminance conversion with its colour-wheel previews,
// and three groups that are kept as settings but never shown (smoothing and
// exposure curve, tone-mapping iterations, mask mode).
#include "options/HDROptionsWindow.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ParameterSlider.h"
#include "options/OptionsLayout.h"
#include "options/OptionsPageParts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace optionswindow;

namespace
{
// The step code for which a slider derives its step from its range.
constexpr int kAutomaticStep = 5;

// Describes one HDRSlider. createCalculationPage passes the texts, range, step and groove to the
// constructor, applies the rest through setters, and stores the result in the member named here.
struct SSliderRow
{
    HDRSlider *HDROptionsWindow::*member;
    const char *caption;
    // The captions of the two ends; literalEnds decides whether they go through tr() or are taken
    // as UTF-8 text.
    const char *left;
    const char *right;
    // The ends are shown as they stand, not translated.
    bool literalEnds;
    const char *unit;
    // The range is inclusive of negative values where a row needs them: m_pOptimizeSlider runs
    // from -100 to 100 around its default 0.
    int minimum;
    int maximum;
    // Passed to HDRSlider unchanged. Every row uses kAutomaticStep except m_pTM3dRSlider, which
    // passes 1.
    int step;
    // Has to lie between minimum and maximum, as it does in each row: 100 within 1 to 200 for
    // m_pQualitySlider, for example.
    int defaultValue;
    // The colour stops of the groove's gradient in style sheet syntax, without the surrounding
    // gradient expression. The luminance rows run from near black to their own channel's colour.
    const char *groove;
    const char *toolTip;
    // Null leaves the slider without an options key, as for m_pOptimizeSlider and m_pTM3dRSlider.
    const char *key;
    // Takes no arguments, so a slot shared by several sliders is not told which one moved or its
    // value: the two quality sliders share qualityChanged, the three luminance sliders
    // luminanceSliderUpdated.
    void (HDROptionsWindow::*slot)();
};

// Every slider of the page, in the order they are built.
const SSliderRow kSliders[] = {
    {&HDROptionsWindow::m_pQualitySlider, QT_TRANSLATE_NOOP("HDROptionsWindow", "Berechnungsqualität"), QT_TRANSLATE_NOOP("HDROptionsWindow", "-"), QT_TRANSLATE_NOOP("HDROptionsWindow", "+"),
     false, "%", 1, 200, kAutomaticStep, 100, "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pQualitySlider"), "quality/quality",
     &HDROptionsWindow::qualityChanged},
    {&HDROptionsWindow::m_pSuperquadricSlider, QT_TRANSLATE_NOOP("HDROptionsWindow", "Superquadrik"), QT_TRANSLATE_NOOP("HDROptionsWindow", "-"), QT_TRANSLATE_NOOP("HDROptionsWindow", "+"),
     false, "%", 1, 100, kAutomaticStep, 50, "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pSuperquadricSlider"),
     "quality/kernelexp", &HDROptionsWindow::qualityChanged},
    {&HDROptionsWindow::m_pOptimizeSlider, QT_TRANSLATE_NOOP("HDROptionsWindow", "Belichtungskurve"), QT_TRANSLATE_NOOP("HDROptionsWindow", "-"), QT_TRANSLATE_NOOP("HDROptionsWindow", "+"), true,
     "%", -100, 100, kAutomaticStep, 0, "stop:0 #0f0f0f, stop:1 #efefef", QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pOptimizeSlider"), nullptr,
     &HDROptionsWindow::optimizeChanged},
    {&HDROptionsWindow::m_pTM3dRSlider, QT_TRANSLATE_NOOP("HDROptionsWindow", "Iterationen"),
     QT_TRANSLATE_NOOP("HDROptionsWindow", "keine"), QT_TRANSLATE_NOOP("HDROptionsWindow", "maximal"), false, " ", 0,
     20, 1, 0, "stop:0 #1f1f1f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Options m_pTM3dRSlider"), nullptr,
     &HDROptionsWindow::TM3dChanged},
    {&HDROptionsWindow::m_pLuminanceRSlider, QT_TRANSLATE_NOOP("HDROptionsWindow", "Rot"), "", "", true, "%", 0, 100,
     kAutomaticStep, 50, "stop:0 #080000, stop:1 #f80000", QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pLuminanceRSlider"), "luminance/r",
     &HDROptionsWindow::luminanceSliderUpdated},
    {&HDROptionsWindow::m_pLuminanceGSlider, QT_TRANSLATE_NOOP("HDROptionsWindow", "Grün"), "", "", true, "%", 0, 100,
     kAutomaticStep, 50, "stop:0 #000800, stop:1 #00f800", QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pLuminanceGSlider"), "luminance/g",
     &HDROptionsWindow::luminanceSliderUpdated},
    {&HDROptionsWindow::m_pLuminanceBSlider, QT_TRANSLATE_NOOP("HDROptionsWindow", "Blau"), "", "", true, "%", 0, 100,
     kAutomaticStep, 50, "stop:0 #000008, stop:1 #0000f8", QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pLuminanceBSlider"), "luminance/b",
     &HDROptionsWindow::luminanceSliderUpdated},
};

// One button of the sample rate column. The factor, not the button's index, is what the setting
// stores, so rows can be told apart by value even if their order changes.
struct SSampleRate
{
    const char *text;
    // The value "quality/samplerate" holds while this button is checked.
    double factor;
    // False still creates the button and fills its array slot, but leaves it hidden.
    bool shown;
};
// Indexed in step with m_pSampleRateButton. The window's own kSampleRateCount sizes the table and
// ends the loop that reads it, so raising the count without adding a row here would yield a zeroed
// row with a null text.
const SSampleRate kSampleRates[HDROptionsWindow::kSampleRateCount] = {
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "niedrig"), 0.45, true},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "normal"), 0.65, true},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "hoch"), 1.0, true},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "ultra"), 1.7, true},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "extrem"), 2.5, false},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "ultimativ"), 3.9, false},
};

// A combo item: its text and its integer data; `hasData` false for items
// without data.
struct SComboItem
{
    const char *text;
    // Ignored when hasData is false, so the zeros in kMaskModes do not reach the combo box.
    int data;
    bool hasData;
};
// Here the data equals the item's position, unlike in kLuminancePresets.
const SComboItem kBlurModes[] = {{QT_TRANSLATE_NOOP("HDROptionsWindow", "Linear"), 0, true},
                                 {QT_TRANSLATE_NOOP("HDROptionsWindow", "Bilinear"), 1, true},
                                 {QT_TRANSLATE_NOOP("HDROptionsWindow", "Trilinear"), 2, true},
                                 {QT_TRANSLATE_NOOP("HDROptionsWindow", "Quadlinear"), 3, true}};
// The data is the engine's luminance weight preset; -1 marks weights set by
// hand.
const SComboItem kLuminancePresets[] = {{QT_TRANSLATE_NOOP("HDROptionsWindow", "Benutzer"), -1, true},
                                        {QT_TRANSLATE_NOOP("HDROptionsWindow", "Linear"), 1, true},
                                        {QT_TRANSLATE_NOOP("HDROptionsWindow", "SDTV"), 3, true},
                                        {QT_TRANSLATE_NOOP("HDROptionsWindow", "HDTV"), 2, true}};
// Without data the two modes are known only by index, 0 and 1, so their order must not change.
const SComboItem kMaskModes[] = {{QT_TRANSLATE_NOOP("HDROptionsWindow", "MaskMode: Normal"), 0, false},
                                 {QT_TRANSLATE_NOOP("HDROptionsWindow", "MaskMode: VR"), 0, false}};

// Creates a combo box through the shared helper of the same name and fills it from a table. The
// array reference lets the compiler deduce N, so a list can grow without a count to maintain.
// Callers connect their slots after it returns, and so miss the signal sent when the first item
// becomes current.
template <size_t N>
GUI::CComboBox *NewComboBox(QWidget *page, const SComboItem (&items)[N], int width, const char *toolTip,
                            const char *key)
{
    // Qualified because this template bears the same name as the helper it calls.
    GUI::CComboBox *box = optionswindow::NewComboBox(page, width, toolTip, key);
    for (const SComboItem &item : items)
    {
        // An item added without data answers currentData() with an invalid QVariant, which toInt()
        // turns into 0. That differs from an item whose data really is 0, such as the first blur
        // mode.
        if (item.hasData)
            box->addItem(Tr(item.text), item.data);
        else
            box->addItem(Tr(item.text));
    }
    return box;
}

// A preview picture's frame: the engine's pictures are drawn into it
// unscaled and centred on the label's grey.
QLabel *NewPreviewLabel(QWidget *parent, int width, int height, const char *toolTip)
{
    auto *label = new QLabel(parent);
    // The size includes the 2 pixel border set below, so a 101 x 101 label leaves 97 x 97 for the
    // picture and a 101 x 51 label leaves 97 x 47. With scaling off, a larger picture is cut off.
    label->setFixedSize(width, height);
    label->setScaledContents(false);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(ToolTip(toolTip));
    // The number is filled in before the style tokens are replaced. One arg() call replaces all
    // three %1 marks, giving rgb(46,46,46).
    label->setStyleSheet(MainWindowServices::Get().ReplaceStyleTokens(
        QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                       "background: rgb(%1,%1,%1);")
            .arg(46)));
    return label;
}

// A group's own column, aligned left and vertically centred.
QVBoxLayout *NewAlignedColumn(QGroupBox *group)
{
    // Giving the group box to the constructor installs the layout on it. A widget holds only one
    // layout, so this may be called once per group and not for a group that already has one.
    auto *column = new QVBoxLayout(group);
    column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Comes before anything the caller adds, so the extra space sits at the top of the group.
    if (IsLargeScreen())
        column->addSpacing(12);
    return column;
}
} // namespace

// Creates all sliders first and then the groups, because the group methods only place sliders that
// already exist in the members. Calling one of them earlier would hand an unset slider to a
// layout.
void HDROptionsWindow::createCalculationPage()
{
    m_pCalculationPage = NewPage("properties_calc");
    for (const SSliderRow &row : kSliders)
    {
        // For m_pQualitySlider the "-" can be replaced by a translation; for m_pOptimizeSlider,
        // with literalEnds set, it is shown as it is.
        const QString left = row.literalEnds ? QString::fromUtf8(row.left) : tr(row.left);
        const QString right = row.literalEnds ? QString::fromUtf8(row.right) : tr(row.right);
        auto *slider = new HDRSlider(m_pCalculationPage, tr(row.caption), left, right, QString::fromLatin1(row.unit),
                                     row.minimum, row.maximum, row.step, 1, true, QString::fromLatin1(row.groove),
                                     false, 1);
        slider->setDefaultValue(row.defaultValue);
        slider->setFixedWidth(SliderWidth());
        slider->setToolTip(ToolTip(row.toolTip));
        if (row.key)
            SetOptionsKey(slider, row.key);
        // Connected after the default value is set, so nothing the set-up emits can reach a slot
        // while the preview labels and combo boxes of the groups have yet to be created.
        connect(slider, &HDRSlider::valueUpdated, this, row.slot);
        this->*row.member = slider;
    }
    // Each call takes its own sliders out of the members filled above. Three of the five groups
    // are visible or hidden by their own method, not here.
    createQualityGroup();
    createHDROptionsGroup();
    createToneMappingGroup();
    createLuminanceGroup();
    createMaskGroup();
}

// Nests the layouts from the outside in: the group's row holds a column with the warning text
// above a second row, and that row holds the two sliders, the kernel preview and the sample rate
// buttons.
void HDROptionsWindow::createQualityGroup()
{
    m_pQualityGroupBox = NewGroup(m_pCalculationPage, tr("Qualität"));
    auto *layout = new QHBoxLayout(m_pQualityGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *column = new QVBoxLayout();
    if (IsLargeScreen())
        column->addSpacing(12);
    layout->addLayout(column);
    // Follows the column in the outer row, so it keeps 56 pixels free to the right of everything
    // in the group.
    layout->addSpacing(56);

    auto *warning = new QLabel(tr("Warnung CalcOptions"), m_pQualityGroupBox);
    warning->setAlignment(Qt::AlignLeft);
    column->addWidget(warning);
    // A fixed-size label used as a spacer between the warning and the controls.
    auto *gap = new QLabel(QStringLiteral(" "), m_pQualityGroupBox);
    gap->setFixedSize(10, 6);
    column->addWidget(gap);

    auto *row = new QHBoxLayout();
    column->addLayout(row);
    auto *sliders = new QVBoxLayout();
    sliders->addWidget(m_pQualitySlider);
    sliders->addWidget(m_pSuperquadricSlider);
    row->addLayout(sliders);
    row->addSpacing(10);
    m_pQualityLabel = NewPreviewLabel(m_pQualityGroupBox, 101, 101, QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pQualityLabel"));
    row->addWidget(m_pQualityLabel);
    row->addSpacing(10);

    // With four buttons shown, the caption and buttons take 5 x 18 pixels plus 4 gaps of 1, so 94
    // in all, which fits beside the 101 pixel preview. All six would need 7 x 18 + 6 = 132 and
    // make the group taller. Hidden buttons take no room.
    auto *rates = new QVBoxLayout();
    rates->setSpacing(1);
    row->addLayout(rates);
    auto *caption = new QLabel(tr("Abtastrate"), m_pQualityGroupBox);
    caption->setFixedSize(160, 18);
    rates->addWidget(caption, 0, Qt::AlignTop);
    for (int i = 0; i < kSampleRateCount; ++i)
    {
        const SSampleRate &rate = kSampleRates[i];
        auto *button = new QPushButton(tr(rate.text), this);
        // There is no button group and no auto-exclusive flag here, so Qt does not uncheck the
        // other buttons when one is clicked.
        button->setCheckable(true);
        button->setFixedSize(160, 18);
        button->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Abtastrate low")));
        // Lets the one slot shared by all these buttons read the factor from the button that sent
        // the signal, since clicked carries only the checked state.
        button->setProperty("sampleRate", rate.factor);
        // All the buttons share this one key, because together they stand for a single value.
        SetOptionsKey(button, "quality/samplerate");
        // clicked comes from the user or from click(), not from setChecked(), so the checked
        // states can be set from code without running the slot again.
        connect(button, &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
        // The button was created as a child of the window; this makes it a child of the group box,
        // as the layout already belongs to that box.
        rates->addWidget(button, 0, Qt::AlignLeft);
        if (!rate.shown)
        {
            button->setFlat(true);
            button->hide();
        }
        // Stored for hidden buttons too, so the loop leaves no slot of the array unset.
        m_pSampleRateButton[i] = button;
    }
}

// Builds the group completely and hides it at the end, so the combo box, the slider and the
// preview label are valid for code that reads or updates them. Neither the combo box nor the
// slider gets an options key here.
void HDROptionsWindow::createHDROptionsGroup()
{
    m_pHDROptionsGroupBox = NewGroup(m_pCalculationPage, tr("HDR Optionen"));
    auto *column = NewAlignedColumn(m_pHDROptionsGroupBox);
    auto *row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addLayout(row);
    m_pBlurModeLabel = NewLabel(m_pHDROptionsGroupBox, tr("Glättungsmodus"));
    row->addWidget(m_pBlurModeLabel);
    m_pBlurModeComboBox = NewComboBox(m_pCalculationPage, kBlurModes, 150, QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pBlurModeComboBox"), nullptr);
    connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    row->addWidget(m_pBlurModeComboBox);
    column->addSpacing(5);
    // The window is its parent only until it is added to the column, which moves it into the group
    // box.
    auto *separator = new QWidget(this);
    separator->setFixedHeight(1);
    separator->setStyleSheet(
        MainWindowServices::Get().ReplaceStyleTokens(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;")));
    column->addWidget(separator);
    column->addSpacing(5);
    auto *curve = new QHBoxLayout();
    column->addLayout(curve);
    curve->addWidget(m_pOptimizeSlider);
    curve->addSpacing(10);
    m_pOptimizeLabel = NewPreviewLabel(m_pHDROptionsGroupBox, 101, 51, QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pOptimizeLabel"));
    curve->addWidget(m_pOptimizeLabel);
    // Hides the children with it, the slider included, since adding it to the layout made it a
    // child of this box.
    m_pHDROptionsGroupBox->hide();
}

// Only gives m_pTM3dRSlider a place in a hidden group. Without a layout it would remain a visible
// child of the page at no set position.
void HDROptionsWindow::createToneMappingGroup()
{
    m_pToneMappingGroupBox = NewGroup(m_pCalculationPage, tr("Tonemapping Optionen"));
    NewAlignedColumn(m_pToneMappingGroupBox)->addWidget(m_pTM3dRSlider);
    m_pToneMappingGroupBox->hide();
}

// Arranges three rows: the two hidden check boxes, the preset choice, and the weight sliders with
// a colour preview, an arrow and a grey preview beside them.
void HDROptionsWindow::createLuminanceGroup()
{
    m_pLuminanceGroupBox = NewGroup(m_pCalculationPage, tr("Luminanzkonvertierung"));
    // Made directly rather than with NewAlignedColumn, so this column gets the large-screen
    // spacing but no alignment.
    auto *column = new QVBoxLayout(m_pLuminanceGroupBox);
    if (IsLargeScreen())
        column->addSpacing(12);

    auto *boxes = new QHBoxLayout();
    boxes->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addLayout(boxes);
    m_pLuminanceAutoCheckBox =
        NewCheckBox(m_pLuminanceGroupBox, QT_TRANSLATE_NOOP("HDROptionsWindow", "SCA (Smart Colorspace Adaption) verwenden"),
                    QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip SCA (Smart Colorspace Adaption) verwenden"), "luminance/auto");
    // clicked rather than toggled, so setChecked() from elsewhere changes the box without running
    // this slot.
    connect(m_pLuminanceAutoCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::luminanceAutoCheckBoxClicked);
    boxes->addWidget(m_pLuminanceAutoCheckBox);
    m_pLuminanceAutoPerPixelCheckBox = NewCheckBox(m_pLuminanceGroupBox, QT_TRANSLATE_NOOP("HDROptionsWindow", "Supersampling (erhöhte Berechnungszeit)"),
                                                   QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Supersampling"), "luminance/perpixel");
    connect(m_pLuminanceAutoPerPixelCheckBox, &QCheckBox::clicked, this,
            &HDROptionsWindow::luminanceAutoPerPixelCheckBoxClicked);
    boxes->addWidget(m_pLuminanceAutoPerPixelCheckBox);
    // Set by the post-processing dock's colour space choice, not here.
    m_pLuminanceAutoCheckBox->hide();
    m_pLuminanceAutoPerPixelCheckBox->hide();

    auto *presets = new QHBoxLayout();
    column->addLayout(presets);
    m_pLuminancePresetsLabel = NewLabel(m_pLuminanceGroupBox, tr("Voreinstellungen"));
    presets->addWidget(m_pLuminancePresetsLabel);
    // Position and data differ in this list: SDTV is item 2 with data 3, HDTV is item 3 with data
    // 2. Code that needs the preset has to read the item's data, not its index.
    m_pLuminancePresetsComboBox = NewComboBox(m_pCalculationPage, kLuminancePresets, 150,
                                              QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pLuminancePresetsComboBox"), "luminance/preset");
    // This signal also fires when code changes the index, for example on switching to the item
    // with data -1, so the slot has to expect calls that no user caused.
    connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::luminancePresetSelected);
    presets->addWidget(m_pLuminancePresetsComboBox);

    auto *weights = new QHBoxLayout();
    column->addLayout(weights);
    auto *sliders = new QVBoxLayout();
    weights->addLayout(sliders);
    // Red, green, blue from top to bottom. createCalculationPage has already set them up and
    // connected them.
    for (HDRSlider *slider : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
        sliders->addWidget(slider);
    weights->addSpacing(10);
    m_pLuminanceColorLabel = NewPreviewLabel(m_pLuminanceGroupBox, 101, 101, QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pLuminanceColorLabel"));
    weights->addWidget(m_pLuminanceColorLabel);
    weights->addSpacing(10);
    m_pLuminanceArrowLabel = new QLabel(m_pLuminanceGroupBox);
    // If the icon theme lacks this name the pixmap is empty, but the fixed size below still keeps
    // the place between the two previews.
    m_pLuminanceArrowLabel->setPixmap(QIcon::fromTheme(QStringLiteral("PfeilRechts")).pixmap(32, 16));
    // As tall as the previews, so the centred arrow sits level with the middle of both.
    m_pLuminanceArrowLabel->setFixedSize(34, 101);
    m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
    weights->addWidget(m_pLuminanceArrowLabel);
    weights->addSpacing(10);
    m_pLuminanceGrayLabel = NewPreviewLabel(m_pLuminanceGroupBox, 101, 101, QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pLuminanceGrayLabel"));
    // Takes the size over from the colour preview, so the two pictures stay equal if only the
    // first one's size is changed.
    m_pLuminanceGrayLabel->setFixedSize(m_pLuminanceColorLabel->size());
    weights->addWidget(m_pLuminanceGrayLabel);
}

// A hidden group like the HDR options, but its combo box does have an options key, so the mask
// mode remains a setting.
void HDROptionsWindow::createMaskGroup()
{
    m_pMaskGroupBox = NewGroup(m_pCalculationPage, tr("Bereichsschutz und Masken"));
    m_pMaskGroupBox->setFixedWidth(BySize(689, 877));
    auto *row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The row is added below the spacing that NewAlignedColumn may have put in on large screens.
    NewAlignedColumn(m_pMaskGroupBox)->addLayout(row);
    m_pVRMaskLabel = NewLabel(m_pMaskGroupBox, tr("Modus:"), 120);
    row->addWidget(m_pVRMaskLabel);
    m_pVRMaskComboBox = NewComboBox(m_pCalculationPage, kMaskModes, 300, QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip m_pVRMaskComboBox"), "mask/vrmode");
    connect(m_pVRMaskComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    row->addWidget(m_pVRMaskComboBox);
    m_pMaskGroupBox->hide();
}
