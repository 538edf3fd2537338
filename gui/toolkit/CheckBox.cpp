/*
 * Merges user toggles and changes made by code into one signal, sent when the state differs from
 * the one last reported, and recolours the indicator along the way.
 */
#include "gui/toolkit/CheckBox.h"

namespace GUI
{
CCheckBox::CCheckBox(QWidget *parent) : QCheckBox(parent) { Init(); }

CCheckBox::CCheckBox(const QString &text, QWidget *parent) : QCheckBox(parent)
{
    Init();
    setText(text);
}

CCheckBox::~CCheckBox() = default;

void CCheckBox::Init()
{
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    UpdateStyleSheet();
}

void CCheckBox::SetChecked(bool value, bool silent)
{
    // Blocking keeps toggled from reaching Toggled, which would announce even a silent change; the
    // style update therefore has to be repeated below. The earlier blocking state is restored, not
    // simply cleared.
    const bool wasBlocked = blockSignals(true);
    setChecked(value);
    blockSignals(wasBlocked);
    if (isChecked() != m_bLastReported)
    {
        m_bLastReported = isChecked();
        if (!silent)
            emit SigValueChanged();
    }
    UpdateStyleSheet();
}

bool CCheckBox::isButtonInExpectedState() const { return m_bReferenceTest && isChecked() == m_bReferenceValue; }

void CCheckBox::Toggled(bool)
{
    UpdateStyleSheet();
    if (isChecked() != m_bLastReported)
    {
        m_bLastReported = isChecked();
        emit SigValueChanged();
    }
}

void CCheckBox::UpdateStyleSheet()
{
    QString sheet;
    if (m_bReferenceTest && isChecked() != m_bReferenceValue)
    {
        sheet = QStringLiteral("QCheckBox::indicator:checked { background: COLOR_TAG; }"
                               "QCheckBox::indicator:unchecked { background: COLOR_TAG; }")
                    .replace(QLatin1String("COLOR_TAG"), m_IndicatorColor.name());
    }
    // Replaces a sheet set on this box from outside, even with an empty one.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}
} // namespace GUI
