// The dock's film-type area: the film type chosen from the film-type table,
// its intensity and grain, and whether it runs before or after the operator
// stack. The pipeline reads the choice from the dock's snapshot.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/ScreenTier.h"
#include "postprocessing/dock/VariantRun.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>


namespace
{
GUI::CPushButton *SmallButton(QWidget *parent, const char *icon, const QString &tooltip, bool wide)
{
    auto *button = new GUI::CPushButton(parent);
    button->setFixedSize(18, wide ? 24 : 20);
    button->setToolTip(RichToolTip(tooltip));
    button->setIcon(DockIcon(icon));
    return button;
}
} // namespace

void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    using Dock = HDRPostProcessingDockWidget;
    const int tier = dock::ScreenTier();
    const bool wide = dock::WideScreen();

    // 1. The group and its column.
    m_pFilmTypGroupBox = new QGroupBox(tr("Filmtyp"), this);
    m_pFilmTypGroupBox->setMinimumWidth(tier + 254);
    m_pFilmTypGroupBox->setMaximumWidth(tier + 254);
    m_pContentLayout->addWidget(m_pFilmTypGroupBox);
    auto *column = new QVBoxLayout(m_pFilmTypGroupBox);
    column->setContentsMargins(11, 11, 11, 11);

    // 2. and 3. Reset and browser.
    m_pFilmTypResetButton = SmallButton(m_pFilmTypGroupBox, "FilmTypeToDefault", tr("Tooltip Filmtyp ResetButton"), wide);
    m_pFilmTypResetButton->setEnabled(false);
    m_pFilmTypResetButton->setCheckable(false);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this, &Dock::filmTypResetButtonClicked);
    m_pFilmTypBrowserButton = new GUI::CPushButton(m_pFilmTypGroupBox);
    m_pFilmTypBrowserButton->setIcon(DockIcon("HDRBrowser"));
    m_pFilmTypBrowserButton->setToolTip(RichToolTip(tr("Tooltip FilmType Browser Button")));
    m_pFilmTypBrowserButton->setFixedSize(32, wide ? 32 : 26);
    m_pFilmTypBrowserButton->setCheckable(false);
    m_pFilmTypBrowserButton->setFlat(false);
    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this, &Dock::filmTypeTypBrowserButtonClicked);

    // 4. to 6. The combo, filled from the file before it is connected, so the
    // first row becomes current without running a slot.
    m_pFilmTypComboBox = new GUI::CComboBox(m_pFilmTypGroupBox);
    m_pFilmTypComboBox->setToolTip(RichToolTip(tr("Tooltip Filmtyp")));
    QFile file(FilmTypeFilePath());
    ReadFilmTypes(file);
    m_pFilmTypComboBox->setMaxVisibleItems(70);
    m_pFilmTypComboBox->setFixedHeight(wide ? 32 : 24);
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this, &Dock::filmTypIndexChanged);

    // 7. to 10. The row: browser, reset, combo, pre, post (never shown).
    auto *row = new QHBoxLayout();
    column->addLayout(row);
    const int order = MP_UI_GetFilmTypPrePost();
    m_pFilmTypPreButton = SmallButton(m_pFilmTypGroupBox, "FilmTypPre", tr("Tooltip Filmtyp PreButton"), wide);
    m_pFilmTypPreButton->setCheckable(true);
    m_pFilmTypPreButton->setChecked(order == 0);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &Dock::filmTypPreButtonClicked);
    m_pFilmTypPostButton = SmallButton(m_pFilmTypGroupBox, "FilmTypPost", tr("Tooltip Filmtyp PostButton"), wide);
    m_pFilmTypPostButton->setCheckable(true);
    m_pFilmTypPostButton->setChecked(order == 1);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this, &Dock::filmTypPostButtonClicked);
    m_pFilmTypPostButton->hide();
    for (QWidget *widget : {static_cast<QWidget *>(m_pFilmTypBrowserButton), static_cast<QWidget *>(m_pFilmTypResetButton),
                            static_cast<QWidget *>(m_pFilmTypComboBox), static_cast<QWidget *>(m_pFilmTypPreButton),
                            static_cast<QWidget *>(m_pFilmTypPostButton)})
        row->addWidget(widget);

    // 11. and 12. The two sliders, hidden until a film type is chosen.
    m_pFilmTypIntensitySlider =
        new HDRSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 100, 10, 1, false,
                      QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"), false, 1);
    m_pFilmTypIntensitySlider->setToolTip(RichToolTip(tr("tooltip Filmtype Intensity Slider")));
    column->addWidget(m_pFilmTypIntensitySlider);
    m_pFilmTypIntensitySlider->setDefaultRelative(1.0f);
    m_pFilmTypIntensitySlider->resetToDefault();
    m_pFilmTypIntensitySlider->innerSlider()->SetKeyInterval(400);
    m_pFilmTypIntensitySlider->hide();
    connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this, &Dock::filmTypIntensitySliderChanged);

    m_pFilmTypGrainingSlider = new HDRSlider(
        this, tr("Körnung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 0, 100, 10, 1, false,
        QStringLiteral("stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                       "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, "
                       "stop:1 #2f2f2f"),
        false, 1);
    m_pFilmTypGrainingSlider->setToolTip(RichToolTip(tr("tooltip Filmtype Graining Slider")));
    column->addWidget(m_pFilmTypGrainingSlider);
    m_pFilmTypGrainingSlider->setDefaultRelative(0.2f);
    m_pFilmTypGrainingSlider->resetToDefault();
    m_pFilmTypGrainingSlider->innerSlider()->SetKeyInterval(400);
    m_pFilmTypGrainingSlider->hide();
    connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this, &Dock::filmTypGrainingSliderChanged);
}

int HDRPostProcessingDockWidget::ReadFilmTypes(QIODevice &device)
{
    // A fresh table: rows past the types read are never addressed, but a
    // second read must not show the first one's rows.
    const QSignalBlocker blocker(m_pFilmTypComboBox);
    m_pFilmTypComboBox->clear();
    for (SFilmType &row : m_FilmTypes)
        row = SFilmType();
    m_iFilmTypeCount = ReadFilmTypeFile(device, m_pFilmTypComboBox, m_FilmTypes, kMaxFilmTypes);
    return m_iFilmTypeCount;
}

int HDRPostProcessingDockWidget::filmType() const
{
    return m_pFilmTypComboBox ? m_pFilmTypComboBox->currentData(Qt::UserRole).toInt() : 0;
}

void HDRPostProcessingDockWidget::handleFilmTypIndexChanged()
{
    m_pFilmTypIntensitySlider->setVisible(filmType() != 0);
    m_pFilmTypGrainingSlider->setVisible(filmType() != 0);
    m_pFilmTypResetButton->setEnabled(filmType() != 0);
    {
        const QSignalBlocker blocker(m_pFilmTypIntensitySlider);
        m_pFilmTypIntensitySlider->setRelativeValue(1.0f);
    }
    resetFilmTypGrainingToType();
    IDockHost::Get().setFilmTypeOnAllPresets(filmType());
    if (currentPostProcessing)
        currentPostProcessing->SetFilmType(filmType());
}

void HDRPostProcessingDockWidget::resetFilmTypGrainingToType()
{
    // The index comes from the combo's own item data, so it always names
    // a row that was read; the guard covers a table read short.
    const int type = filmType();
    const float strength = (type >= 0 && type < kMaxFilmTypes) ? m_FilmTypes[type].grainStrength() : 0.0f;
    // Truncated in single precision, as the file's value is a float: a
    // grainstrength of 0.35 is 35 %, not the 34 that the float's double
    // value (0.34999999...) would truncate to.
    HDRSlider *slider = m_pFilmTypGrainingSlider;
    const float width = static_cast<float>(slider->maximum() - slider->minimum());
    const QSignalBlocker blocker(slider);
    slider->setDefaultValue(slider->minimum() + static_cast<int>(width * std::clamp(strength, 0.0f, 1.0f)));
    slider->resetToDefault();
}

void HDRPostProcessingDockWidget::filmTypIndexChanged()
{
    // The stacks get the new film type before the wait for the previews, so a
    // preview started meanwhile already computes with it.
    handleFilmTypIndexChanged();
    RunEdit([] {});
}

void HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked()
{
    VariantRun run(*this, *m_pFilmTypComboBox);
    // Separators and nameless types have nothing to show.
    run.skipEntry = [this](int entry) { return m_pFilmTypComboBox->itemText(entry).isEmpty(); };
    // Through the handler, not the combo's signal: every picture gets the
    // type's own intensity and grain, and the run recomputes by itself.
    run.makeCurrent = [this](int entry) {
        {
            const QSignalBlocker blocker(m_pFilmTypComboBox);
            m_pFilmTypComboBox->setCurrentIndex(entry);
        }
        handleFilmTypIndexChanged();
    };
    run.timingLabel = QStringLiteral("Create Images: ");
    run.Run();
}

void HDRPostProcessingDockWidget::filmTypResetButtonClicked() { m_pFilmTypComboBox->setCurrentIndex(0); }

void HDRPostProcessingDockWidget::filmTypPreButtonClicked()
{
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked()
{
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::SetFilmTypPrePost()
{
    MP_UI_SetFilmTypPrePost(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    // Without a film type the order changes nothing in the picture; the next
    // recomputation uses it.
    if (filmType() <= 0)
        return;
    RunEdit([] {});
}

void HDRPostProcessingDockWidget::filmTypIntensitySliderChanged() { RunEdit([] {}); }

void HDRPostProcessingDockWidget::filmTypGrainingSliderChanged() { RunEdit([] {}); }

void HDRPostProcessingDockWidget::fillFilmTypeSettings(SPostProcessingSettings &settings) const
{
    settings.filmTypes.clear();
    if (!m_pFilmTypComboBox)
        return;
    settings.dock.iFilmType = filmType();
    settings.dock.fFilmIntensity = m_pFilmTypIntensitySlider->relativeValue();
    settings.dock.fFilmGraining = m_pFilmTypGrainingSlider->relativeValue();
    settings.filmTypes.reserve(static_cast<size_t>(m_iFilmTypeCount));
    for (int row = 0; row < m_iFilmTypeCount; ++row)
        settings.filmTypes.push_back(m_FilmTypes[row].fValues);
}
