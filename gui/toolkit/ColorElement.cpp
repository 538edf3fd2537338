#include "gui/toolkit/ColorElement.h"

#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/SpinBoxes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPixmap>

#include <iostream>

namespace
{
// The arrows are hidden (the fields are typed into or wheeled) and the
// border carries the component's colour.
const char *const kCommonFieldSheet = "QSpinBox::up-button { width: 0px; height: 0px; }"
                                      "QSpinBox::down-button { width: 0px; height: 0px; }"
                                      "QSpinBox { border-style: solid; border-width: 2px; }";

const char *const kRgbFieldSheet = "QSpinBox:enabled { border-color: %1; }";
const char *const kRgbBorderColors[3] = {"#bf2f2f", "#1f6f1f", "#3f3fdf"};

const char *const kHslFieldSheets[3] = {
    "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #2f2faf, "
    "stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }",
    "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: 1.0, stop: 0.00 #3f3f3f, "
    "stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 #7f1f1f); }",
    "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #3f3f3f, "
    "stop: 1.00 #bfbfbf); }"};

// Hue runs 0..359 degrees; everything else 0..255.
constexpr int kRgbMaxima[3] = {255, 255, 255};
constexpr int kHslMaxima[3] = {359, 255, 255};

// Nominal side of the square colour field, before scaling to large desktops.
constexpr int kFieldSide = 20;
// Gap between the component fields and the colour field.
constexpr int kFieldSpacing = 5;

const char *const kFieldFrameSheet = "border: 2px solid; border-color: #STYLE_BACKGROUND+1;";
} // namespace

namespace GUI
{
CColorElement::CNestedColorFieldLabel::CNestedColorFieldLabel(QWidget *parent) : QLabel(parent) {}

CColorElement::CNestedColorFieldLabel::~CNestedColorFieldLabel() = default;

void CColorElement::CNestedColorFieldLabel::showEvent(QShowEvent *event)
{
    const QString sheet = MainWindowServices::Get().ReplaceStyleTokens(QString::fromLatin1(kFieldFrameSheet));
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    QLabel::showEvent(event);
}

CColorElement::CColorElement(int mode, bool withColorField, QWidget *parent) : QWidget(parent), m_iMode(mode)
{
    const int side = withColorField ? ScaleToScreen(kFieldSide, 1.0f) : 0;
    Build(QSize(side, side));
}

CColorElement::CColorElement(int mode, const QSize &fieldSize, QWidget *parent) : QWidget(parent), m_iMode(mode)
{
    Build(fieldSize);
}

CColorElement::~CColorElement() { delete m_pFieldPixmap; }

void CColorElement::Build(const QSize &fieldSize)
{
    setSizePolicy(QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    const bool hasComponents = m_iMode == eModeRGB || m_iMode == eModeHSL;
    if (hasComponents)
        CreateComponentFields();

    const bool wantsField = fieldSize.width() != 0 || fieldSize.height() != 0;
    if (!wantsField)
        return;
    if (hasComponents)
        layout->addSpacing(kFieldSpacing);
    // The field's frame comes from the main window's style; without a main
    // window (a batch or test run) the element shows its numbers only.
    if (!MainWindowServices::IsInstalled())
        return;
    m_pFieldPixmap = new QPixmap(1, 1);
    m_pColorFieldLabel = new CNestedColorFieldLabel(this);
    m_pColorFieldLabel->setFixedSize(fieldSize);
    m_pColorFieldLabel->setScaledContents(true);
    layout->addWidget(m_pColorFieldLabel);
    RefillColorField();
}

void CColorElement::CreateComponentFields()
{
    const int *maxima = m_iMode == eModeRGB ? kRgbMaxima : kHslMaxima;
    for (int i = 0; i < 3; ++i)
    {
        auto *field = new CSpinBoxExt(this, 0, maxima[i]);
        field->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        field->setAlignment(Qt::AlignRight);
        const QString own = m_iMode == eModeRGB
                                ? QString::fromLatin1(kRgbFieldSheet).arg(QLatin1String(kRgbBorderColors[i]))
                                : QString::fromLatin1(kHslFieldSheets[i]);
        field->SetBaseStyleSheet(QString::fromLatin1(kCommonFieldSheet) + own);
        layout()->addWidget(field);
        connect(field, &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
        m_pComponentFields[i] = field;
    }
    FillComponentFields();
}

bool CColorElement::HasAllComponentFields() const
{
    return m_pComponentFields[0] && m_pComponentFields[1] && m_pComponentFields[2];
}

CSpinBoxExt *CColorElement::ComponentField(int index) const
{
    return index >= 0 && index < 3 ? m_pComponentFields[index] : nullptr;
}

void CColorElement::FillComponentFields()
{
    if (!HasAllComponentFields())
        return;
    int values[3];
    if (m_iMode == eModeRGB)
    {
        values[0] = m_Color.red();
        values[1] = m_Color.green();
        values[2] = m_Color.blue();
    }
    else
    {
        // A grey has hue -1, which the field clamps to 0. The saturation is
        // the HSV one, next to the HSL lightness.
        values[0] = m_Color.hue();
        values[1] = m_Color.saturation();
        values[2] = m_Color.lightness();
    }
    for (int i = 0; i < 3; ++i)
        m_pComponentFields[i]->SetValue(values[i], true);
}

void CColorElement::RefillColorField()
{
    if (!m_pColorFieldLabel || !m_pFieldPixmap)
        return;
    m_pFieldPixmap->fill(isEnabled() ? m_Color : QColor(Qt::black));
    m_pColorFieldLabel->setPixmap(*m_pFieldPixmap);
}

void CColorElement::SetColor(const QColor &color)
{
    if (color == m_Color)
        return;
    m_Color = color;
    FillComponentFields();
    RefillColorField();
}

void CColorElement::SetReadOnly(bool readOnly)
{
    if (m_iMode != eModeRGB && m_iMode != eModeHSL)
        return;
    if (!HasAllComponentFields())
        return;
    for (CSpinBoxExt *field : m_pComponentFields)
        field->setReadOnly(readOnly);
}

void CColorElement::changeEvent(QEvent *event)
{
    // Qt has already switched the enabled state when it reports the change.
    if (event->type() == QEvent::EnabledChange)
        RefillColorField();
    QWidget::changeEvent(event);
}

void CColorElement::OnComponentChanged()
{
    std::cout << "GUI::CColorElement::OnComponentChanged()" << std::endl;
    if (HasAllComponentFields())
    {
        const int first = m_pComponentFields[0]->value();
        const int second = m_pComponentFields[1]->value();
        const int third = m_pComponentFields[2]->value();
        // The program only shows HSL read-only; an edited HSL element takes
        // its fields as hue, saturation and lightness. Kept as RGB, so that
        // SetColor compares like with like.
        m_Color = m_iMode == eModeHSL ? QColor::fromHsl(first, second, third, 255).toRgb()
                                      : QColor(first, second, third, 255);
    }
    RefillColorField();
    emit SigValueChanged();
}
} // namespace GUI
