// The widgets of the RAW controls panel: every row is a Qt widget joined
// with a small common part (active flag, control number, group) and a copy
// of the descriptor it was built from. An inactive control refuses to be
// shown, so unfolding its group never brings it back.
#pragma once

#include "gui/toolkit/CheckBox.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/SpinBoxes.h"
#include "raw/RawModuleDescriptors.h"

#include <QString>
#include <QVarLengthArray>
#include <QWidget>

#include <utility>

class CRawModuleControls;

class CRawModuleControlBase
{
public:
    // Takes the next control number of the process.
    explicit CRawModuleControlBase(int group);
    virtual ~CRawModuleControlBase();

    virtual bool IsSeperator() const { return false; }

    bool m_bActive = false;  // active for the current image; set by the panel
    int m_iControlNumber;    // unique across every control of every panel
    int m_iGroup;            // the adjustment group it was built for

protected:
    // True when a request to show must hide instead (the control is
    // inactive); says so on standard output.
    bool RefusesToShow(bool visible) const;
};

// Numbers are handed out in creation order from one counter per process.
// Tests that count from zero start the counter again.
void ResetRawModuleControlNumbersForTest();

template <class Widget, class Desc> class CRawModuleControl : public Widget, public CRawModuleControlBase
{
public:
    // The widget base gets `widgetArgs` (its parent first).
    template <class... Args>
    CRawModuleControl(int group, const Desc &desc, Args &&...widgetArgs)
        : Widget(std::forward<Args>(widgetArgs)...), CRawModuleControlBase(group), m_Desc(desc)
    {
    }

    void setVisible(bool visible) override { Widget::setVisible(visible && !RefusesToShow(visible)); }

    const Desc m_Desc;
};

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    CRawModuleSlider(QWidget *parent, int group, const SRawModuleSliderDesc &desc);
    ~CRawModuleSlider() override;
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleSpinBox(QWidget *parent, int group, const SRawModuleSpinBoxDesc &desc);
    ~CRawModuleSpinBox() override;
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleCheckBox(QWidget *parent, int group, const SRawModuleCheckBoxDesc &desc);
    ~CRawModuleCheckBox() override;
};

// Separators and headlines own the controls that follow them in their group
// (up to the next one of their kind) and are shown only while one of those
// is active.
template <class Widget, class Desc> class CRawModuleLayoutControlBase : public CRawModuleControl<Widget, Desc>
{
public:
    CRawModuleLayoutControlBase(CRawModuleControls *controls, int group, const Desc &desc);

    CRawModuleControls *m_pControls;
    QVarLengthArray<int, 256> m_Members; // control numbers
    QString m_strType = QStringLiteral("Unknown");
};

class CRawModuleLayoutControlSeperator : public CRawModuleLayoutControlBase<QWidget, SRawModuleSeperatorDesc>
{
    Q_OBJECT
public:
    // iHeight pixels high, 7 more with a line: the line sits at the bottom
    // with 4 pixels below it.
    CRawModuleLayoutControlSeperator(CRawModuleControls *controls, int group, const SRawModuleSeperatorDesc &desc);
    ~CRawModuleLayoutControlSeperator() override;

    bool IsSeperator() const override { return true; }
};

class CRawModuleLayoutControlHeadline : public CRawModuleLayoutControlBase<QWidget, SRawModuleHeadlineDesc>
{
    Q_OBJECT
public:
    CRawModuleLayoutControlHeadline(CRawModuleControls *controls, int group, const SRawModuleHeadlineDesc &desc);
    ~CRawModuleLayoutControlHeadline() override;
};

// Pixel sizes of the three desktop classes: below 2560, from 2560, from 3840.
int RawModuleByScreen(int small, int large, int veryLarge);
// Width of the dialog's side strips (controls panel, selector, lower
// controls): 370 plus 60, 140 or 250 by the desktop class.
int RawModuleStripWidth();
