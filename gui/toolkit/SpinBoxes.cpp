/*
 * Fixes the focus and wheel rules of the numeric fields and decides which value changes
 * CSpinBoxExt reports. A typed or wheeled change arrives as QSpinBox's valueChanged and passes
 * through ValueChanged to Announce, while SetValue blocks that signal and calls Announce itself.
 * Both paths share m_iLastReportedValue, so a value is not announced twice in a row. Restyling
 * waits while the box is hidden and is caught up in showEvent.
 */
#include "gui/toolkit/SpinBoxes.h"

#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/WheelFocus.h"

#include <QWheelEvent>

#include <algorithm>

namespace
{
// Hides the arrow buttons: the fields are edited by typing or the wheel.
const char *const kSpinNoButtonsSheet =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// The input behaviour every field shares; CSpinBoxExt sets it again after
// its range (as its construction is described).
void SetInputBehaviour(QAbstractSpinBox *box)
{
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // Text that is not acceptable when editing ends falls back to the last valid value, not to the
    // nearest one.
    box->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // The value is committed on Return or focus loss, not per key.
    box->setKeyboardTracking(false);
    box->setFocusPolicy(Qt::StrongFocus);
}
} // namespace

namespace GUI
{
template <class T>
CSpinBoxBase<T>::CSpinBoxBase(QWidget *parent) : T(parent)
{
    SetInputBehaviour(this);
    this->setAlignment(Qt::AlignRight);
    this->setFixedWidth(ScaleToScreen(40, 1.0f));
    this->setFixedHeight(ScaleToScreen(22, 1.0f));
}

template <class T>
CSpinBoxBase<T>::~CSpinBoxBase() = default;

template <class T>
void CSpinBoxBase<T>::wheelEvent(QWheelEvent *event)
{
    if (WheelActsOn(this, event))
        T::wheelEvent(event);
}

// The wheel policy lasts as long as the focus: focusOutEvent puts StrongFocus back, so turning the
// wheel over an unfocused field does not give it focus.
template <class T>
void CSpinBoxBase<T>::focusInEvent(QFocusEvent *event)
{
    this->setFocusPolicy(Qt::WheelFocus);
    T::focusInEvent(event);
}

template <class T>
void CSpinBoxBase<T>::focusOutEvent(QFocusEvent *event)
{
    this->setFocusPolicy(Qt::StrongFocus);
    T::focusOutEvent(event);
}

// The member definitions sit in this .cpp and the header declares both instantiations extern, so a
// further T needs its own line here to link.
template class CSpinBoxBase<QSpinBox>;
template class CSpinBoxBase<QDoubleSpinBox>;

CSpinBox::CSpinBox(QWidget *parent) : CSpinBoxBase<QSpinBox>(parent) {}

CSpinBox::CSpinBox(QWidget *parent, int minimum, int maximum) : CSpinBoxBase<QSpinBox>(parent)
{
    setStyleSheet(QString::fromLatin1(kSpinNoButtonsSheet));
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setRange(minimum, maximum);
}

CSpinBox::~CSpinBox() = default;

CDoubleSpinBox::CDoubleSpinBox(QWidget *parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}

CDoubleSpinBox::~CDoubleSpinBox() = default;

CSpinBoxExt::CSpinBoxExt(QWidget *parent, int minimum, int maximum)
    : CSpinBox(parent), m_iResetValue((minimum + maximum) / 2), m_iReferenceValue(m_iResetValue),
      m_iLastReportedValue(m_iResetValue), m_strBaseStyleSheet(QString::fromLatin1(kSpinNoButtonsSheet))
{
    // The range must come before the value: for 400..600 the start value 500 would otherwise be
    // cut to 99, the top of QSpinBox's default range. The connect comes last, so the start value
    // is not announced.
    setRange(minimum, maximum);
    setValue(m_iResetValue);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    SetInputBehaviour(this);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

CSpinBoxExt::~CSpinBoxExt() = default;

bool CSpinBoxExt::SetValue(int value, bool silent)
{
    // QSpinBox keeps maximum >= minimum, but clamp as if either could be the
    // larger one.
    const int low = std::min(minimum(), maximum());
    const int high = std::max(minimum(), maximum());
    value = std::clamp(value, low, high);
    if (value == this->value())
        return false;
    // Unblocked, setValue would run ValueChanged, which announces even a silent change. Listeners
    // on QSpinBox's own valueChanged therefore miss this change. The former block state is
    // restored, so a caller's own block survives.
    const bool wasBlocked = blockSignals(true);
    setValue(value);
    blockSignals(wasBlocked);
    Announce(silent);
    if (isVisible())
        UpdateStyleSheet();
    return true;
}

void CSpinBoxExt::ResetValue(bool silent)
{
    if (value() != m_iResetValue)
        SetValue(m_iResetValue, silent);
}

void CSpinBoxExt::SetResetValue(int value) { m_iResetValue = std::clamp(value, minimum(), maximum()); }

void CSpinBoxExt::SetReferenceValue(int value) { m_iReferenceValue = std::clamp(value, minimum(), maximum()); }

bool CSpinBoxExt::IsAtResetValue() const { return value() == m_iResetValue; }

// Does not restyle; the text colour follows at the next UpdateStyleSheet.
void CSpinBoxExt::EnableReferenceValue(bool enable) { m_bReferenceMarking = enable; }

bool CSpinBoxExt::IsAtReferenceValue() const { return m_bReferenceMarking && value() == m_iReferenceValue; }

void CSpinBoxExt::SetTextColor(const QColor &color) { m_TextColor = color; }

void CSpinBoxExt::SetBaseStyleSheet(const QString &styleSheet) { m_strBaseStyleSheet = styleSheet; }

void CSpinBoxExt::UpdateStyleSheet()
{
    QString sheet = m_strBaseStyleSheet;
    // Appended last, the colour rule wins over an equally specific one in the base sheet.
    if (m_bReferenceMarking && value() != m_iReferenceValue)
        sheet += TextColorStyleSheet();
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

QString CSpinBoxExt::TextColorStyleSheet() const
{
    return QStringLiteral("QSpinBox { color: COLOR_TAG; }").replace(QLatin1String("COLOR_TAG"), m_TextColor.name());
}

void CSpinBoxExt::showEvent(QShowEvent *event)
{
    UpdateStyleSheet();
    CSpinBox::showEvent(event);
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible())
        UpdateStyleSheet();
    Announce(false);
}

void CSpinBoxExt::Announce(bool silent)
{
    // If 5 was announced, 7 was set under an outside signal block and 5 is set again, there is
    // nothing new to report.
    if (value() == m_iLastReportedValue)
        return;
    // Stored before the emit, so a handler that sets the box again is compared with this value.
    m_iLastReportedValue = value();
    if (!silent)
        emit SigValueChanged();
}
} // namespace GUI

bool SetSpinBoxValue(QSpinBox *box, int value, bool block)
{
    if (!box)
        return false;
    if (block)
        box->blockSignals(true);
    // The box limits the value to its range, so true does not promise that it now holds `value`.
    box->setValue(value);
    if (box->signalsBlocked())
        box->blockSignals(false);
    return true;
}
