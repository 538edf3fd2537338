// The white-balance group of the RAW development window: a list of light
// sources, a colour strip from 1000 K to 16500 K and a number field, kept in
// step. Whatever is picked ends in m_fWhiteBalanceTemperature; the first
// preset, "automatisch", carries no temperature (-1).
#include "raw/HDRRAWDevelopmentWindow.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/view/MP_SettingsGraphics.h"
#include "gui/toolkit/MainWindowServices.h"
#include "raw/RAWWindowLayout.h"
#include "raw/WhiteBalanceWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QVBoxLayout>

using namespace rawwindow;

namespace
{
struct SWhiteBalancePreset
{
    const char *text;
    int kelvin;
};

// The rows of the list. The last row is never shown: it is selected when the
// temperature comes from the strip or the number field, so that no visible
// preset looks chosen.
const SWhiteBalancePreset WhiteBalancePresets[] = {
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "automatisch"), -1},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Kerzenschein"), 1500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 60 Watt"), 2680},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 100 Watt"), 2800},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 200 Watt"), 3000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Halogenlampe"), 3200},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Leuchtstofflampe"), 4000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Morgen-/Abendsonne"), 5000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Vor-/Nachmittagssonne"), 5500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Mittagssonne"), 5700},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bedeckter Himmel"), 7000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Nebel"), 8000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Blauer Himmel (Schatten)"), 9000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "nördliches Himmelslicht"), 15000},
};
const char *const kHiddenPresetText = "###invisible###";

constexpr int kStripWidth = 100;
constexpr int kStripHeight = 30;
// The tinted rows let the list's own background show through.
constexpr int kRowTintAlpha = 64;

// The number field's sheet; `textColour` "transparent" hides the number.
QString SpinBoxSheet(const char *textColour)
{
    return QStringLiteral("QSpinBox { color: %1; } QSpinBox::up-button { width: 0px; height: 0px; } "
                          "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: "
                          "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 "
                          "#STYLE_BACKGROUND+2); }")
        .arg(QLatin1String(textColour));
}
} // namespace

QListWidgetItem *HDRRAWDevelopmentWindow::createWhiteBalanceItem(const QString &text, int temperature)
{
    auto *item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, QVariant(temperature));
    return item;
}

void HDRRAWDevelopmentWindow::createWhiteBalanceGroup(QVBoxLayout *column)
{
    m_pWhiteBalanceGroupBox = new QGroupBox(tr("Weißabgleich"), this);
    m_pWhiteBalanceGroupBox->setCheckable(true);
    m_pWhiteBalanceGroupBox->setFixedWidth(kGroupWidth);
    m_pWhiteBalanceGroupBox->setToolTip(ToolTip(tr("RAW WhiteBalance Groupbox")));
    auto *layout = new QVBoxLayout(m_pWhiteBalanceGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(m_pWhiteBalanceGroupBox);

    // 1. The presets, the hidden row last.
    m_pWhiteBalanceListWidget = new QListWidget(this);
    layout->addWidget(m_pWhiteBalanceListWidget);
    for (const SWhiteBalancePreset &preset : WhiteBalancePresets)
        m_pWhiteBalanceListWidget->addItem(createWhiteBalanceItem(tr(preset.text), preset.kelvin));
    m_pWhiteBalanceListWidget->addItem(createWhiteBalanceItem(QString::fromLatin1(kHiddenPresetText), 0));
    const int hiddenRow = m_pWhiteBalanceListWidget->count() - 1;
    m_pWhiteBalanceListWidget->setRowHidden(hiddenRow, true);
    m_pWhiteBalanceListWidget->setFixedHeight(250);
    m_pWhiteBalanceListWidget->setToolTip(ToolTip(tr("RAW WhiteBalance Listbox")));

    // 2. Every row but the automatic one tinted by its temperature.
    for (int row = 1; row < m_pWhiteBalanceListWidget->count(); ++row)
    {
        QListWidgetItem *item = m_pWhiteBalanceListWidget->item(row);
        float red = 0.0f, green = 0.0f, blue = 0.0f;
        MP_ColorTemperatureToRGB(static_cast<float>(item->data(Qt::UserRole).toInt()), &red, &green, &blue);
        item->setBackground(QColor(static_cast<int>(255.0f * red), static_cast<int>(255.0f * green),
                                   static_cast<int>(255.0f * blue), kRowTintAlpha));
    }

    // 3. The scale row above the strip.
    auto *container = new QWidget(this);
    container->setStyleSheet(QStringLiteral("background-color: transparent;"));
    container->setFixedHeight(75);
    layout->addWidget(container);
    auto *grid = new QGridLayout(container);
    m_pWhiteBalanceMinLabel = new QLabel(QStringLiteral("%1K").arg(1000, 0, 10, QLatin1Char(' ')), this);
    m_pWhiteBalanceMinLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceMinLabel, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pWhiteBalanceCaptionLabel = new QLabel(tr("Farbtemperatur"), this);
    m_pWhiteBalanceCaptionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceCaptionLabel->setMinimumWidth(100);
    grid->addWidget(m_pWhiteBalanceCaptionLabel, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(this);
    m_pWhiteBalanceSpinBox->setFixedWidth(BySize(40, 60));
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pWhiteBalanceSpinBox->setRange(1000, 16500);
    m_pWhiteBalanceSpinBox->setToolTip(ToolTip(tr("RAW WhiteBalance Temperatur Slider")));
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2, Qt::AlignLeft | Qt::AlignBottom);
    m_pWhiteBalanceMaxLabel = new QLabel(QStringLiteral("%1K").arg(16500, 0, 10, QLatin1Char(' ')), this);
    m_pWhiteBalanceMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceMaxLabel, 0, 3, Qt::AlignRight | Qt::AlignBottom);
    m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(this);
    m_pWhiteBalanceLabel->setScaledContents(true);
    m_pWhiteBalanceLabel->setFixedSize(kGroupWidth - 40, kStripHeight);
    m_pWhiteBalanceLabel->setStyleSheet(
        QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
    grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4, Qt::AlignHCenter | Qt::AlignTop);
}

void HDRRAWDevelopmentWindow::UpdateWhiteBalanceGradient(f32 temperature)
{
    // 1. The marker's place on the strip; negative marks nothing.
    const float position =
        (temperature - kWhiteBalanceFirstKelvin) / (kWhiteBalanceLastKelvin - kWhiteBalanceFirstKelvin);
    // 2.
    m_fWhiteBalanceTemperature =
        MP_DrawWhiteBalanceGradient(m_WhiteBalanceStrip, kStripWidth, kStripHeight, kStripWidth,
                                    kWhiteBalanceFirstKelvin, kWhiteBalanceLastKelvin, position);
    // 3. The label stretches the picture to its own size.
    const QImage image(reinterpret_cast<const uchar *>(m_WhiteBalanceStrip), kStripWidth, kStripHeight,
                       kStripWidth * 4, QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&image);
    m_pWhiteBalanceLabel->setPixmap(pixmap.Pixmap());
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    // 1. The hidden row (or none) leaves everything as it is.
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1)
        return;
    // 2.
    const float kelvin = static_cast<float>(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toInt());
    UpdateWhiteBalanceGradient(kelvin);
    // 3. The field clamps "automatisch" to its minimum.
    m_pWhiteBalanceSpinBox->setValue(static_cast<int>(m_fWhiteBalanceTemperature));
    // 4. "automatisch" has no number to show.
    m_pWhiteBalanceSpinBox->setStyleSheet(
        MainWindowServices::Get().ReplaceStyleTokens(SpinBoxSheet(row == 0 ? "transparent" : "#STYLE_TEXTCOLOR")));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 value)
{
    // 1.
    UpdateWhiteBalanceGradient(MP_ClampF(value, kWhiteBalanceFirstKelvin, kWhiteBalanceLastKelvin));
    // 2. whiteBalanceSelected(int) ignores the hidden row.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    // 3. A changed number shows itself (whiteBalanceSpinboxChanged).
    m_pWhiteBalanceSpinBox->setValue(static_cast<int>(m_fWhiteBalanceTemperature));
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    UpdateWhiteBalanceGradient(static_cast<float>(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    m_pWhiteBalanceSpinBox->setStyleSheet(
        QStringLiteral("QSpinBox { color: black; } QSpinBox::up-button { width: 0px; height: 0px; } "
                       "QSpinBox::down-button { width: 0px; height: 0px; }"));
}
