// The dock's virtual detail area: synthetic fine structure for up to eight
// material categories, weighted by strength and seven colour weights and
// kept out of a protection mask. A preset combo sets categories and sliders
// at once. The pipeline reads the widgets through the snapshot.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/PostProcessingSettings.h"

#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/ScreenTier.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <iterator>

namespace
{
using Dock = HDRPostProcessingDockWidget;


// Category i (1..8) owns bit i-1 of the mask.
struct SCategory
{
    // The category number is the position in kCategories plus one, so the entry needs no number of
    // its own. The builder writes the button through this member and the other methods read the
    // same field.
    GUI::CPushButton *HDRPostProcessingDockWidget::*member;
    const char *typeKey;
    const char *icon;
};

// The order is part of the data: entry i is category i + 1 and bit i, so Flower at index 5 is
// category 6 with bit value 32. Reordering would change what the preset masks, kCategoryRows and
// the mask handed to the settings mean.
const SCategory kCategories[8] = {
    {&Dock::m_pVirtualDetailCat1Button, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type01 Portrait"), "VD_mat01_Portrait"},
    {&Dock::m_pVirtualDetailCat2Button, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type02 Landscape"), "VD_mat02_landscape"},
    {&Dock::m_pVirtualDetailCat3Button, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type03 Technic"), "VD_mat03_technic"},
    {&Dock::m_pVirtualDetailCat4Button, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type04 Animal"), "VD_mat04_animal"},
    {&Dock::m_pVirtualDetailCat5Button, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type05 Architecture"), "VD_mat05_architecture"},
    {&Dock::m_pVirtualDetailCat6Button, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type06 Flower"), "VD_mat06_flower"},
    {&Dock::m_pVirtualDetailCat7Button, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type07 Mountain"), "VD_mat07_mountain"},
    {&Dock::m_pVirtualDetailCat8Button, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Type08 Dokument"), "VD_mat08_document"},
};

// The two rows of category buttons, by category number.
constexpr int kCategoryRows[2][4] = {{2, 6, 7, 4}, {5, 3, 1, 8}};

// The eight sliders in the order the pipeline takes their values.
HDRSlider *HDRPostProcessingDockWidget::*const kValueSliders[8] = {
    &Dock::m_pVirtualDetailStrengthSlider, &Dock::m_pVirtualDetailGreySlider,  &Dock::m_pVirtualDetailRedSlider,
    &Dock::m_pVirtualDetailYellowSlider,   &Dock::m_pVirtualDetailGreenSlider, &Dock::m_pVirtualDetailCyanSlider,
    &Dock::m_pVirtualDetailBlueSlider,     &Dock::m_pVirtualDetailPurpleSlider,
};

struct SSliderSetup
{
    const char *caption;
    // Upper end in percent, the lower end being 0 for each slider. Presets and settings work with
    // relative values and not with these percents.
    int maximum;
    const char *gradient;
    const char *tooltip;
};

// Same order as kValueSliders.
const SSliderSetup kSliderSetups[8] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Stärke"), 200, "stop:0 #0f0f0f, stop:1.0 #efefef", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Strength Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Grau"), 100, "stop:0 #4f4f4f, stop:1.0 #afafaf", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Grey Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Rot"), 100, "stop:0 #4f2f2f, stop:1.0 #bf7f7f", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Red Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Gelb"), 100, "stop:0 #4f4f2f, stop:1.0 #bfbf7f", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Yellow Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Grün"), 100, "stop:0 #2f4f2f, stop:1.0 #7fbf7f", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Green Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Cyan"), 100, "stop:0 #2f4f4f, stop:1.0 #7fbfbf", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Cyan Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blau"), 100, "stop:0 #2f2f4f, stop:1.0 #7f7fbf", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Blue Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Violett"), 100, "stop:0 #4f2f4f, stop:1.0 #bf7fbf", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip VirtualDetail Purple Slider")},
};

// A preset: its item key, the categories it checks (bit i-1 = category i)
// and the eight relative slider values. Row 0 ("user") sets nothing.
struct SPreset
{
    const char *key;
    // Bits as in the category mask: 2 | 32 checks categories 2 and 6, Landscape and Flower. Each
    // row but the first has at least one bit set, so choosing a preset makes the area's controls
    // appear.
    int categories;
    float values[8];
};

// Row 0 must stay the user entry: the reset and each manual change select index 0, and the combo
// slot applies nothing for it, so its zeros do not reach the sliders. The row number becomes the
// item's data. The bound has to match the rows, as a larger one would add entries with a null key.
const SPreset kPresets[25] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Benutzer"), 0, {}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Landschaft - Gering"), 2, {0.5f, 0.25f, 0.25f, 0.25f, 0.25f, 0, 0, 0.25f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Landschaft - Stark"), 2, {0.5f, 0.4f, 0.4f, 0.5f, 0.5f, 0, 0, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Landschaft - Intensiv"), 2, {0.5f, 0.6f, 0.75f, 0.8f, 0.75f, 0, 0, 0.75f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Landschaft - Berge"), 64, {0.6f, 0.5f, 0.5f, 0.4f, 0.35f, 0.25f, 0.25f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Landschaft - Blumen"), 32, {0.5f, 0.25f, 0.55f, 0.45f, 0.25f, 0, 0, 0.55f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Landschaft - Tropisch"), 2 | 32, {0.45f, 0.2f, 0.4f, 0.6f, 0.6f, 0.1f, 0.1f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Architektur - Gering"), 16, {0.5f, 0.25f, 0.25f, 0.25f, 0.1f, 0.1f, 0.1f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Architektur - Stark"), 16, {0.5f, 0.5f, 0.4f, 0.4f, 0.2f, 0.2f, 0.2f, 0.2f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Architektur - Intensiv"), 16, {0.5f, 0.7f, 0.6f, 0.6f, 0.3f, 0.3f, 0.3f, 0.3f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Architektur - vorwiegend Beton"), 16, {0.5f, 0.6f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Architektur - vorwiegend Holz"), 16, {0.5f, 0.2f, 0.6f, 0.6f, 0.1f, 0.1f, 0.1f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Portrait - Gering"), 1, {0.5f, 0.1f, 0.3f, 0.2f, 0, 0, 0, 0.15f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Portrait - Stark"), 1, {0.5f, 0.15f, 0.5f, 0.4f, 0, 0, 0, 0.2f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Portrait - Intensiv"), 1, {0.5f, 0.25f, 0.65f, 0.5f, 0, 0, 0, 0.3f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Portrait - Haustiere"), 8, {0.5f, 0.25f, 0.5f, 0.4f, 0.35f, 0, 0, 0.1f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Portrait - Wildtiere"), 8, {0.5f, 0.5f, 0.65f, 0.5f, 0.05f, 0.1f, 0.1f, 0.15f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Technologie - Gering"), 4, {0.5f, 0.3f, 0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.15f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Technologie - Stark"), 4, {0.5f, 0.5f, 0.2f, 0.2f, 0.2f, 0.4f, 0.4f, 0.3f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Technologie - Intensiv"), 4, {0.5f, 0.65f, 0.3f, 0.3f, 0.3f, 0.55f, 0.55f, 0.45f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Dokumente - Gering"), 128, {0.5f, 0.4f, 0.1f, 0.05f, 0.05f, 0.05f, 0.1f, 0.15f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Dokumente - Stark"), 128, {0.5f, 0.6f, 0.25f, 0.1f, 0.1f, 0.1f, 0.2f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Dokumente - Intensiv"), 128, {0.5f, 0.75f, 0.4f, 0.2f, 0.2f, 0.2f, 0.3f, 0.35f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Dokumente - vergilbtes Papier"), 128, {0.5f, 0.65f, 0.15f, 0.9f, 0, 0.1f, 0.1f, 0.15f}},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "VD Preset: Dokumente - altes Dokument"), 128, {0.5f, 0.85f, 0.75f, 0.7f, 0, 0, 0, 0}},
};


// An empty label stands in for layout spacing because a widget can be hidden:
// updateVirtualDetailArea takes the gap away together with the header below it.
QLabel *Spacer(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedHeight(16);
    return label;
}

_QLabel *Header(QWidget *parent, const QString &text)
{
    auto *label = new _QLabel(parent);
    label->setStyleSheet(QStringLiteral("font: 16px; font-weight: bold;"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setText(text);
    return label;
}
} // namespace

// Builds the group in m_pContentLayout and fills the fields the tables point to. Buttons and
// sliders are made in table order and laid out in a separate step, as their order on screen
// differs. The final reset needs all these widgets, so it has to stay last; it also hides the
// sliders and protection controls, since no category is checked yet.
void HDRPostProcessingDockWidget::InitializeVirtualDetailArea()
{
    const int tier = dock::ScreenTier();
    const bool wide = dock::WideScreen();

    // 1. The group.
    auto *column = new QVBoxLayout();
    m_pVirtualDetailGroupBox = new QGroupBox(tr("Virtual Detail"), this);
    m_pVirtualDetailGroupBox->setMinimumWidth(tier + 254);
    m_pVirtualDetailGroupBox->setMaximumWidth(tier + 254);
    m_pContentLayout->addWidget(m_pVirtualDetailGroupBox);
    m_pVirtualDetailGroupBox->setToolTip(RichToolTip(tr("tooltip VirtualDetail Area")));
    m_pVirtualDetailGroupBox->setLayout(column);

    // 2. Reset and presets; the combo is connected after filling, so building
    // runs no slot.
    auto *topRow = new QHBoxLayout();
    column->addLayout(topRow);
    m_pVirtualDetailResetButton = new GUI::CPushButton(m_pVirtualDetailGroupBox);
    m_pVirtualDetailResetButton->setToolTip(RichToolTip(tr("Tooltip VirtualDetail Reset")));
    m_pVirtualDetailResetButton->setIcon(DockIcon("ResetVirtualDetail"));
    m_pVirtualDetailResetButton->setFixedSize(18, wide ? 22 : 18);
    m_pVirtualDetailResetButton->setCheckable(false);
    m_pVirtualDetailResetButton->setFlat(true);
    connect(m_pVirtualDetailResetButton, &QPushButton::clicked, this, &Dock::virtualDetailResetButtonClicked);
    topRow->addWidget(m_pVirtualDetailResetButton);

    m_pVirtualDetailComboBox = new GUI::CComboBox(m_pVirtualDetailGroupBox);
    m_pVirtualDetailComboBox->setToolTip(RichToolTip(tr("Tooltip VirtualDetail ComboBox")));
    // Stores the row as item data; virtualDetailComboBoxChanged finds the preset through it.
    for (int row = 0; row < static_cast<int>(std::size(kPresets)); ++row)
        m_pVirtualDetailComboBox->addItem(QIcon(), tr(kPresets[row].key), row);
    m_pVirtualDetailComboBox->setCurrentIndex(0);
    m_pVirtualDetailComboBox->setMaxVisibleItems(40);
    m_pVirtualDetailComboBox->setStyleSheet(wide ? QStringLiteral("font: 16px;") : QStringLiteral("font: 13px;"));
    m_pVirtualDetailComboBox->setFixedHeight(wide ? 32 : 24);
    connect(m_pVirtualDetailComboBox, &QComboBox::currentIndexChanged, this, &Dock::virtualDetailComboBoxChanged);
    topRow->addWidget(m_pVirtualDetailComboBox);

    // 3. and 4. The categories, in two rows. The controls are made in the
    // group that shows them: made in the dock and moved in, each was styled
    // again with everything in it.
    const QString materialHint = tr("Tooltip VD Material Button");
    for (const SCategory &category : kCategories)
    {
        auto *button = new GUI::CPushButton(m_pVirtualDetailGroupBox);
        this->*category.member = button;
        // Put together by hand to join the category's name and the hint shared by the eight
        // buttons in one tooltip.
        button->setToolTip(QStringLiteral("<H4><p>") + tr(category.typeKey) + QStringLiteral("<br/><br/>") +
                           materialHint + QStringLiteral("</p></H4><p></p>"));
        button->setIcon(DockIcon(category.icon));
        button->setFixedHeight(wide ? 40 : 32);
        button->setCheckable(true);
        button->setChecked(false);
        button->setFlat(true);
    }
    for (const auto &numbers : kCategoryRows)
    {
        auto *row = new QHBoxLayout();
        column->addLayout(row);
        // Numbers start at 1 and the table at 0: the first row 2, 6, 7, 4 takes indices 1, 5, 6,
        // 3, that is Landscape, Flower, Mountain, Animal.
        for (int number : numbers)
            row->addWidget(this->*kCategories[number - 1].member);
    }
    for (const SCategory &category : kCategories)
        connect(this->*category.member, &QPushButton::clicked, this, &Dock::virtualDetailCatButtonClicked);

    // 5. to 9. Sliders, protection and the two headers, top to bottom.
    for (int i = 0; i < 8; ++i)
    {
        const SSliderSetup &setup = kSliderSetups[i];
        auto *slider = new HDRSlider(m_pVirtualDetailGroupBox, tr(setup.caption), tr("-"), tr("+"), QStringLiteral("%"),
                                     0, setup.maximum, 10, 1, false, QString::fromLatin1(setup.gradient), false, 1);
        this->*kValueSliders[i] = slider;
        slider->setToolTip(RichToolTip(tr(setup.tooltip)));
        slider->setRelativeValue(0.5f);
        // Separate from the current value set above: resetVirtualDetail relies on this one through
        // resetToDefault.
        slider->setDefaultRelative(0.5f);
        slider->innerSlider()->SetKeyInterval(400);
        connect(slider, &HDRSlider::valueUpdated, this, &Dock::virtualDetailSliderChanged);
    }
    // Strength stands alone above the protection controls; the loop further down starts at 1 for
    // this reason.
    column->addWidget(m_pVirtualDetailStrengthSlider);

    m_pVirtualDetailProtectSpacer = Spacer(m_pVirtualDetailGroupBox);
    column->addWidget(m_pVirtualDetailProtectSpacer);
    m_pVirtualDetailProtectLabel = Header(m_pVirtualDetailGroupBox, tr("VD: Bereiche schützen"));
    column->addWidget(m_pVirtualDetailProtectLabel);

    m_pVirtualDetailProtectComboBox = new GUI::CComboBox(m_pVirtualDetailGroupBox);
    m_pVirtualDetailProtectComboBox->setToolTip(RichToolTip(tr("Tooltip VirtualDetailProtect Combobox")));
    // Filled before the signal is connected, so the first item becoming current starts no edit.
    // The item data has to be an integer, as fillVirtualDetailSettings reads it as the kind of
    // protection.
    fillSharpenProtectComboBox(m_pVirtualDetailProtectComboBox);
    m_pVirtualDetailProtectComboBox->setFixedHeight(wide ? 32 : 26);
    connect(m_pVirtualDetailProtectComboBox, &QComboBox::currentIndexChanged, this,
            &Dock::virtualDetailProtectComboBoxChanged);
    column->addWidget(m_pVirtualDetailProtectComboBox);

    m_pVirtualDetailToneSpacer = Spacer(m_pVirtualDetailGroupBox);
    column->addWidget(m_pVirtualDetailToneSpacer);
    m_pVirtualDetailToneLabel = Header(m_pVirtualDetailGroupBox, tr("VD: Farbtone maskieren"));
    column->addWidget(m_pVirtualDetailToneLabel);
    for (int i = 1; i < 8; ++i)
        column->addWidget(this->*kValueSliders[i]);

    // 10.
    resetVirtualDetail();
}

// Bit i is set when category i + 1 is checked: Portrait and Flower give 1 | 32 = 33, and none
// gives 0. The presets use the same bits, so a chosen preset reads back as its own mask.
int HDRPostProcessingDockWidget::virtualDetailCategoryMask() const
{
    int mask = 0;
    for (int i = 0; i < 8; ++i)
    {
        if ((this->*kCategories[i].member)->isChecked())
            mask |= 1 << i;
    }
    return mask;
}

// Reads the relative slider values into whichever targets are given; a null pointer skips that
// value, so a caller may ask for a single one.
void HDRPostProcessingDockWidget::virtualDetailValues(float *strength, float *grey, float *red, float *yellow,
                                                      float *green, float *cyan, float *blue, float *purple) const
{
    // Must follow the order of kValueSliders, as the loop pairs them by index alone.
    float *const out[8] = {strength, grey, red, yellow, green, cyan, blue, purple};
    for (int i = 0; i < 8; ++i)
    {
        if (out[i])
            *out[i] = (this->*kValueSliders[i])->relativeValue();
    }
}

// The area has no switch of its own: one checked category makes it active, even with strength at
// 0.
bool HDRPostProcessingDockWidget::isVirtualDetailActive() const { return virtualDetailCategoryMask() != 0; }

// Shows the protection and colour controls and enables the reset only while a category is checked.
// The preset combo and the category buttons are not touched, since they are the way back from the
// inactive state. Hidden sliders keep their values, and these still go into the settings.
void HDRPostProcessingDockWidget::updateVirtualDetailArea()
{
    const bool active = isVirtualDetailActive();
    m_pVirtualDetailResetButton->setEnabled(active);
    for (QWidget *widget :
         {static_cast<QWidget *>(m_pVirtualDetailProtectSpacer), static_cast<QWidget *>(m_pVirtualDetailProtectLabel),
          static_cast<QWidget *>(m_pVirtualDetailProtectComboBox), static_cast<QWidget *>(m_pVirtualDetailToneSpacer),
          static_cast<QWidget *>(m_pVirtualDetailToneLabel)})
        widget->setVisible(active);
    for (HDRSlider *HDRPostProcessingDockWidget::*slider : kValueSliders)
        (this->*slider)->setVisible(active);
}

// Puts the controls back to the built state: user preset, no categories, first protection entry,
// default sliders. It starts no edit itself, since the builder calls it too; the reset button
// wraps it in RunEdit.
void HDRPostProcessingDockWidget::resetVirtualDetail()
{
    {
        // Without the blocker a change to index 0 would enter virtualDetailComboBoxChanged and
        // start an edit in the middle of the reset.
        const QSignalBlocker blocker(m_pVirtualDetailComboBox);
        m_pVirtualDetailComboBox->setCurrentIndex(0);
    }
    for (const SCategory &category : kCategories)
        (this->*category.member)->setChecked(false);
    {
        const QSignalBlocker blocker(m_pVirtualDetailProtectComboBox);
        m_pVirtualDetailProtectComboBox->setCurrentIndex(0);
    }
    for (HDRSlider *HDRPostProcessingDockWidget::*slider : kValueSliders)
        (this->*slider)->resetToDefault();
    // After the buttons are cleared, since visibility follows from the category mask; here it
    // hides the controls and disables the reset button.
    updateVirtualDetailArea();
}

void HDRPostProcessingDockWidget::virtualDetailResetButtonClicked()
{
    RunEdit([this] { resetVirtualDetail(); });
}

// Applies the chosen preset within one RunEdit call. The user entry changes no value, so picking
// it after a preset keeps that preset's settings.
void HDRPostProcessingDockWidget::virtualDetailComboBoxChanged(int index)
{
    RunEdit([this, index] {
        // The table is looked up by the item's data, not by its position.
        const int row = m_pVirtualDetailComboBox->currentData(Qt::UserRole).toInt();
        // index is -1 when nothing is current. Data that is missing or no number reads as 0 and is
        // skipped like the user entry; the upper bound keeps row within the table.
        if (index > 0 && row > 0 && row < static_cast<int>(std::size(kPresets)))
        {
            // setChecked and setRelativeValue signal nothing, so neither the
            // category nor the slider slot falls back to the user preset.
            const SPreset &preset = kPresets[row];
            // Sets all eight buttons, so categories of an earlier preset are cleared. For 2 | 32 =
            // 34 the shift gives 1 at i = 1 and i = 5 and 0 elsewhere.
            for (int i = 0; i < 8; ++i)
                (this->*kCategories[i].member)->setChecked((preset.categories >> i) & 1);
            for (int i = 0; i < 8; ++i)
                (this->*kValueSliders[i])->setRelativeValue(preset.values[i]);
        }
        updateVirtualDetailArea();
    });
}

// Stores nothing: fillVirtualDetailSettings reads the combo when the settings are filled. The
// protection choice does not change the category mask, so the visibility stays as it was.
void HDRPostProcessingDockWidget::virtualDetailProtectComboBoxChanged(int)
{
    RunEdit([this] { updateVirtualDetailArea(); });
}

void HDRPostProcessingDockWidget::virtualDetailCatButtonClicked()
{
    // A manual change leaves any preset: the combo shows the user entry.
    {
        // Otherwise leaving a preset would run the combo's slot and its edit before the one below.
        const QSignalBlocker blocker(m_pVirtualDetailComboBox);
        m_pVirtualDetailComboBox->setCurrentIndex(0);
    }
    RunEdit([this] { updateVirtualDetailArea(); });
}

// A moved slider counts as a manual change like a category click: it too falls back to the user
// entry and starts an edit.
void HDRPostProcessingDockWidget::virtualDetailSliderChanged() { virtualDetailCatButtonClicked(); }

void HDRPostProcessingDockWidget::fillVirtualDetailSettings(SPostProcessingSettings &settings) const
{
    // Starts from defaults, so nothing of an earlier fill survives when the function returns
    // early.
    settings.virtualDetail = SVirtualDetailSettings();
    // The combo stands for the whole area: while it is null the controls are not built and the
    // defaults remain.
    if (!m_pVirtualDetailComboBox)
        return;
    SVirtualDetailSettings &detail = settings.virtualDetail;
    detail.iCategoryMask = virtualDetailCategoryMask();
    // The values land in one run of eight floats, strength at v[0] and purple at v[7], so fValues
    // needs at least eight elements.
    float *const v = detail.fValues.data();
    virtualDetailValues(v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7);
    // An empty selection gives an invalid variant, which toInt turns into 0.
    detail.iProtectKind = m_pVirtualDetailProtectComboBox->currentData(Qt::UserRole).toInt();
}
