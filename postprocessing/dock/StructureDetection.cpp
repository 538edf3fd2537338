// The dock's structure assistant ("Struktur-Assistent"): eleven image types,
// each dividing the image into up to four classes of structure whose
// strengths the user sets. The settings go to the operator stacks of every
// preset tile, so each preset carries the same structure settings. The group
// is built hidden; the batch window and project loading drive it through
// setStructureDetectionType and setStructureDetectionValues.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/ScreenTier.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace
{
// Counts type 0, which stands for no type, and the ten image types. Another type also needs a
// table row, a place in the two button rows, whose loops use fixed indices, and a decision in
// HasFourthClass.
constexpr int kStructureTypeCount = 11;

struct SClass
{
    // An untranslated key; setStructureDetectionType passes it to tr() each time a type is chosen.
    const char *caption;
    const char *colour; // shown at the groove's end
};

// The position in the table is the type number, and index c in both arrays belongs to strength
// slider c.
struct SStructureType
{
    // Null for type 0, whose button shows the text "-" instead.
    const char *icon;
    const char *tooltip;
    SClass classes[4];
    // The class colours handed to the host with the settings. They are separate from the groove
    // colours and often stronger: "organisch" has 0x1fdf1f here and #7fdf7f in the groove.
    int rgb[4];
};

// Reordering the rows would renumber the types, which are passed to the host and selected by
// setStructureDetectionType. The order must also match HasFourthClass, which expects the
// three-class types at 8 to 10.
const SStructureType kStructureTypeRows[kStructureTypeCount] = {
    {nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ keiner"), {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), ""}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), ""}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), ""}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), ""}},
     {0xffffff, 0xffffff, 0xffffff, 0xffffff}},
    {"StrukturTyp_01_Wiese", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Landschaft"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "#7fdf7f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), "#7f7fdf"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Nebel"), "#dfdfdf"},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0x1fdf1f, 0x1f1fdf, 0xdfdfdf, 0xdf1fdf}},
    {"StrukturTyp_02_Altstadt", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Altstadt"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), "#7f7fdf"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Holz/Steine"), "#dfaf7f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Beton/Wolken"), "#dfdfdf"},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0x1f1fdf, 0xdfaf1f, 0xdfdfdf, 0xdf1fdf}},
    {"StrukturTyp_03_Strand", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Strand"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand"), "#dfbf7f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wasser/Himmel"), "#7f7fdf"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Gischt"), "#dfdfdf"},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0xdfbf1f, 0x1f1fdf, 0xdfdfdf, 0xdf1fdf}},
    {"StrukturTyp_04_Blume", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Blumen"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), "#7f7fdf"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blüten"), "#df7f7f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "#7fdf7f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0x1f1fdf, 0xdf1f1f, 0x1fdf1f, 0xdf1fdf}},
    {"StrukturTyp_05_Wald", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wald"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "grünes Laub"), "#7fdf7f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Herbstlaub"), "#df9f7f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), "#7f7fdf"},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0x1fdf1f, 0xdf5f1f, 0x1f1fdf, 0xdf1fdf}},
    {"StrukturTyp_06_Wuste", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wüste"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand/Steine"), "#dfaf7f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "#7fdf7f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), "#7f7fdf"},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0xdf8f1f, 0x1fdf1f, 0x1f1fdf, 0xdf1fdf}},
    {"StrukturTyp_07_Schneeberg", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schneeberge"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schnee/Wolken"), "#dfdfdf"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), "#7f7fdf"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "#7fdf7f"},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0xdfdfdf, 0x1f1fdf, 0x1fdf1f, 0xdf1fdf}},
    {"StrukturTyp_08_Sharpness", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schärfe"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hohe Schärfe"), "#df7f7f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "mittlere Schärfe"), "#7fdf7f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "geringe Schärfe"), "#7f7fdf"},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "#dfdfdf"}},
     {0xdf1f1f, 0x1fdf1f, 0x1f1fdf, 0x0f0f0f}},
    {"StrukturTyp_09_Luminanz", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Helligkeit"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Lichter"), "#dfdf7f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Mitteltöne"), "#bfbfbf"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schatten"), "#7f7fdf"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "#dfdfdf"}},
     {0xdfdf7f, 0xbfbfbf, 0x1f1f7f, 0x0f0f0f}},
    {"StrukturTyp_10_Saturation", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Farbe"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "kräftige Farbe"), "#df7f7f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normale Farbe"), "#afaf5f"}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gringe Farbe"), "#afafaf"},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "#dfdfdf"}},
     {0xdf1f1f, 0xdfdf7f, 0xafafaf, 0x0f0f0f}},
};

// Types 8 to 10 sort into three classes only.
bool HasFourthClass(int type) { return type >= 1 && type <= 7; }
} // namespace

// Creates the buttons first, then lays them out in two rows, then adds the separators and sliders
// below. The start state is set by hand to that of type 0: its button checked, the other controls
// disabled or hidden.
void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    const bool wide = dock::WideScreen();
    m_pStructureGroupBox = new QGroupBox(tr("Struktur-Assistent"), this);
    m_pStructureGroupBox->setToolTip(RichToolTip(tr("tooltip Struktur-Assistent")));
    m_pStructureGroupBox->setMinimumWidth(dock::ScreenTier() + 254);
    m_pStructureGroupBox->setMaximumWidth(dock::ScreenTier() + 254);
    m_pContentLayout->addWidget(m_pStructureGroupBox);
    auto *column = new QVBoxLayout(m_pStructureGroupBox);

    // Shared by the type, show, zero and full buttons; a null icon leaves the button without one.
    auto makeButton = [this](const char *icon, const QString &tooltip) {
        auto *button = new GUI::CPushButton(m_pStructureGroupBox);
        if (icon)
            button->setIcon(DockIcon(icon));
        button->setToolTip(RichToolTip(tooltip));
        return button;
    };
    for (int t = 0; t < kStructureTypeCount; ++t)
    {
        GUI::CPushButton *button = makeButton(kStructureTypeRows[t].icon, tr(kStructureTypeRows[t].tooltip));
        if (t == 0)
        {
            button->setText(QStringLiteral("-"));
            button->setFixedSize(20, wide ? 28 : 22);
        }
        else
        {
            button->setFixedHeight(wide ? 32 : 22);
        }
        button->setCheckable(true);
        button->setChecked(t == 0);
        m_apStructureTypButton[t] = button;
        // Connected to clicked, which setChecked does not emit, so choosing a type from code does
        // not run the slot.
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::structureTypButtonClicked);
    }
    m_pStructureShowButton = makeButton("StructureShowDetection", tr("tooltip Struktur anzeigen"));
    m_pStructureShowButton->setFixedSize(20, wide ? 28 : 22);
    m_pStructureShowButton->setCheckable(true);
    m_pStructureShowButton->setEnabled(false);
    // Uses the same slot as the type buttons; the slot tells them apart by the sender and keeps
    // the type when this button was pressed.
    connect(m_pStructureShowButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypButtonClicked);
    m_pStructureToZeroButton = makeButton("StrukturSetValue", tr("tooltip Struktur Typ Zero"));
    m_pStructureToFullButton = makeButton("StrukturSetValue", tr("tooltip Struktur Typ Full"));
    for (GUI::CPushButton *button : {m_pStructureToZeroButton, m_pStructureToFullButton})
    {
        button->setFixedSize(20, wide ? 24 : 18);
        button->setEnabled(false);
    }
    connect(m_pStructureToZeroButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToZeroButtonClicked);
    connect(m_pStructureToFullButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToFullButtonClicked);

    auto *row1 = new QHBoxLayout();
    row1->setAlignment(Qt::AlignVCenter);
    // The first row takes types 0 to 5 and the show button, the second types 6 to 10 between the
    // zero and full buttons.
    for (int t = 0; t <= 5; ++t)
        row1->addWidget(m_apStructureTypButton[t]);
    row1->addWidget(m_pStructureShowButton);
    column->addLayout(row1);
    auto *row2 = new QHBoxLayout();
    row2->setAlignment(Qt::AlignVCenter);
    row2->addWidget(m_pStructureToZeroButton);
    for (int t = 6; t <= 10; ++t)
        row2->addWidget(m_apStructureTypButton[t]);
    row2->addWidget(m_pStructureToFullButton);
    column->addLayout(row2);

    // The style tokens are resolved once for both separators. makeSeparator captures this string
    // by reference, so it must not outlive this function.
    const QString separatorSheet =
        MainWindowServices::Get().ReplaceStyleTokens(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;"));
    auto makeSeparator = [&] {
        auto *line = new QWidget(m_pStructureGroupBox);
        line->setFixedHeight(2);
        line->setStyleSheet(separatorSheet);
        line->hide();
        return line;
    };
    // The sliders start hidden, and setStructureDetectionType decides which ones appear. The four
    // strengths and the smoothing share one slot, so a change to any of the five is handled alike.
    auto makeSlider = [this](const QString &caption, const QString &gradient, const QString &tooltip) {
        auto *slider = new HDRSlider(m_pStructureGroupBox, caption, tr("0%"), tr("100%"), QStringLiteral("%"), 0, 100,
                                     10, 1, false, gradient, false, 1);
        slider->setToolTip(RichToolTip(tooltip));
        slider->innerSlider()->SetKeyInterval(400);
        slider->hide();
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::structureSliderChanged);
        return slider;
    };
    m_pStructureSeparatorTop = makeSeparator();
    column->addWidget(m_pStructureSeparatorTop);
    // A reference to the pointer, so that the assignment fills the member array and not a copy.
    for (HDRSlider *&slider : m_apStructureValueSlider)
    {
        slider = makeSlider(QStringLiteral(" "), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
                            tr("tooltip Struktur Slider"));
        slider->setRelativeValue(1.0f);
        column->addWidget(slider);
    }
    m_pStructureSeparatorBottom = makeSeparator();
    column->addWidget(m_pStructureSeparatorBottom);
    // The light and dark bands of this groove widen to the right: the stops lie 0.05 apart at the
    // start and 0.18 apart at the end.
    m_pStructureSmoothSlider =
        makeSlider(tr("Glättung"),
                   QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, "
                                  "stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, "
                                  "stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f"),
                   tr("tooltip Struktur Glättung Slider"));
    m_pStructureSmoothSlider->setRelativeValue(0.25f);
    m_pStructureSmoothSlider->setDefaultRelative(0.25f);
    column->addWidget(m_pStructureSmoothSlider);

    m_pStructureGroupBox->hide();
}

// Switches the widgets and the stored class colours to a type. It neither touches the slider
// values nor sends anything to the stacks; setStructureDetectionValues and pushStructureDetection
// do that. A number outside 0 to 10 leaves all type buttons unchecked and the remaining controls
// as they were, and structureDetectionType() then reports 0.
void HDRPostProcessingDockWidget::setStructureDetectionType(int type)
{
    // The buttons are checkable one by one and in no exclusive group here, so the old choice has
    // to be cleared by hand.
    for (GUI::CPushButton *button : m_apStructureTypButton)
        button->setChecked(false);
    if (type < 0 || type >= kStructureTypeCount)
        return;
    const bool some = type != 0;
    // The show button is disabled for type 0, so the user could not release it any more; left
    // checked, it would still be sent as on.
    if (!some)
        m_pStructureShowButton->setChecked(false);
    for (GUI::CPushButton *button : {m_pStructureShowButton, m_pStructureToZeroButton, m_pStructureToFullButton})
        button->setEnabled(some);
    m_apStructureTypButton[type]->setChecked(true);
    // The casts give the list a single element type, which the range loop needs.
    for (QWidget *widget : {static_cast<QWidget *>(m_pStructureSeparatorTop),
                            static_cast<QWidget *>(m_pStructureSeparatorBottom),
                            static_cast<QWidget *>(m_pStructureSmoothSlider)})
        widget->setVisible(some);
    const SStructureType &entry = kStructureTypeRows[type];
    for (int c = 0; c < 4; ++c)
    {
        HDRSlider *slider = m_apStructureValueSlider[c];
        // Type 4 shows all four sliders, type 9 only the first three, and type 0 none.
        slider->setVisible(some && (c < 3 || HasFourthClass(type)));
        slider->setText(tr(entry.classes[c].caption));
        // Without a type the grooves keep their look.
        if (some)
            slider->setGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 ") +
                                QLatin1String(entry.classes[c].colour));
        // Stored for type 0 as well, so that the next push does not send the colours of the type
        // just left.
        m_aiStructureClassRgb[c] = entry.rgb[c];
    }
}

int HDRPostProcessingDockWidget::structureDetectionType() const
{
    // With no button checked the answer is 0. With several checked the highest number wins, which
    // happens briefly during a click; structureTypButtonClicked allows for that.
    int type = 0;
    for (int t = 0; t < kStructureTypeCount; ++t)
    {
        if (m_apStructureTypButton[t] && m_apStructureTypButton[t]->isChecked())
            type = t;
    }
    return type;
}

// The four strengths go to the sliders in class order. A fourth value is set even when the current
// type hides its slider.
void HDRPostProcessingDockWidget::setStructureDetectionValues(float smooth, float value1, float value2, float value3,
                                                              float value4)
{
    // HDRSlider::setRelativeValue emits nothing, so no slot runs.
    m_pStructureSmoothSlider->setRelativeValue(smooth);
    const float values[4] = {value1, value2, value3, value4};
    for (int c = 0; c < 4; ++c)
        m_apStructureValueSlider[c]->setRelativeValue(values[c]);
}

// Reads type, strengths, smoothing and the show flag from the widgets at the moment of the call,
// so these must be up to date first. The colours come from the latest setStructureDetectionType.
// Types 8 to 10 still send the value of their hidden fourth slider. No recalculation is started
// here; the slots do that after the push.
void HDRPostProcessingDockWidget::pushStructureDetection()
{
    IDockHost::Get().setStructureDetectionOnAllPresets(
        structureDetectionType(), m_pStructureSmoothSlider->relativeValue(),
        m_apStructureValueSlider[0]->relativeValue(), m_apStructureValueSlider[1]->relativeValue(),
        m_apStructureValueSlider[2]->relativeValue(), m_apStructureValueSlider[3]->relativeValue(),
        m_pStructureShowButton->isChecked(), m_aiStructureClassRgb[0], m_aiStructureClassRgb[1],
        m_aiStructureClassRgb[2], m_aiStructureClassRgb[3]);
}

// Serves the type buttons and the show button. A type click saves the strengths of the type being
// left, loads those last used with the new one and then switches; the show button skips all this
// and only sends its flag. The smoothing is not kept per type and carries over.
void HDRPostProcessingDockWidget::structureTypButtonClicked()
{
    QObject *source = sender();
    // Qt has already checked the clicked button, so old and new type can both be checked. Going
    // from 3 to 7, this call returns 7, and the loop below corrects it to 3 by ignoring the
    // sender.
    int previous = structureDetectionType();
    for (int t = 0; t < kStructureTypeCount; ++t)
    {
        if (m_apStructureTypButton[t]->isChecked() && m_apStructureTypButton[t] != source)
            previous = t;
    }
    if (source != m_pStructureShowButton)
    {
        int current = 0;
        for (int t = 0; t < kStructureTypeCount; ++t)
        {
            if (m_apStructureTypButton[t] == source)
                current = t;
        }
        // Saving has to come before loading, since both use the same sliders; the other way round,
        // the strengths of the type being left would be overwritten before they were kept.
        for (int c = 0; c < 4; ++c)
            m_afStructureRecoverValues[previous][c] = m_apStructureValueSlider[c]->relativeValue();
        for (int c = 0; c < 4; ++c)
            m_apStructureValueSlider[c]->setRelativeValue(m_afStructureRecoverValues[current][c]);
        // Also checks the clicked button again if the click on an already active type has just
        // unchecked it.
        setStructureDetectionType(current);
    }
    // Sent before the recalculation is requested, so that the stacks already hold the new
    // settings. The show flag is read after the switch, because choosing type 0 clears it.
    pushStructureDetection();
    // While the classes are shown the preset tiles are left alone.
    const bool show = m_pStructureShowButton->isChecked();
    IDockHost &host = IDockHost::Get();
    // The wait comes before the recalculation and the reset of the preview states after it. Both
    // depend on the same flag, read once above, so they run together or not at all.
    if (!show)
        host.WaitForPresetPreviews();
    RequestRecalculation();
    if (!show)
        host.ResetPresetPreviewStates(true);
}

namespace
{
// Sets the four strengths to `target` unless each is already there; true
// when anything changed.
bool SetAllStrengths(HDRSlider *const (&sliders)[4], float target, bool atLeast)
{
    // The test covers all four sliders, including a hidden one. With the target 0, strengths of 0,
    // 0, 0 and 0.3 count as a change and all four are set. With atLeast, values at or above the
    // target already count as reached.
    bool done = true;
    for (HDRSlider *slider : sliders)
    {
        const float value = slider->relativeValue();
        done = done && (atLeast ? value >= target : value == target);
    }
    if (done)
        return false;
    for (HDRSlider *slider : sliders)
        slider->setRelativeValue(target);
    return true;
}
} // namespace

// When all strengths are already 0 it returns early, so a repeated click causes no push and no
// edit. The sliders emit nothing when set from code, so structureSliderChanged does not run and
// the push is made here.
void HDRPostProcessingDockWidget::structureTypToZeroButtonClicked()
{
    if (!SetAllStrengths(m_apStructureValueSlider, 0.0f, false))
        return;
    pushStructureDetection();
    // The edit step is empty because the new strengths have already been handed over by the push.
    RunEdit([] {});
}

// The counterpart of the zero button, with the target 1 and a test for at least 1 instead of
// equality.
void HDRPostProcessingDockWidget::structureTypToFullButtonClicked()
{
    if (!SetAllStrengths(m_apStructureValueSlider, 1.0f, true))
        return;
    pushStructureDetection();
    RunEdit([] {});
}

// Runs for the smoothing slider too, although only the four strengths are remembered per type.
// Moving the second slider to 0.4 under type 2 stores 0.4 in m_afStructureRecoverValues[2][1],
// ready for when the user returns to that type.
void HDRPostProcessingDockWidget::structureSliderChanged()
{
    // Lies between 0 and 10 whatever the buttons show, so it can index the remembered strengths
    // directly.
    const int type = structureDetectionType();
    for (int c = 0; c < 4; ++c)
        m_afStructureRecoverValues[type][c] = m_apStructureValueSlider[c]->relativeValue();
    pushStructureDetection();
    RunEdit([] {});
}
