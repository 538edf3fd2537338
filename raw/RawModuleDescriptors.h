// Descriptors of the RAW module's controls: which setting a control edits,
// the item id by which the groups place it, the smallest image it is offered
// for, its integer range and default position, and its texts. Values are
// stored as normalised positions within the range (`Normalise`).
#pragma once

#include "model/RawModuleData.h"

#include <QString>

// Item ids of the group lists that are no control.
enum ERawModuleItemMarker
{
    eITEM_SEPERATOR = 107,
    eITEM_HEADLINE = 108
};

struct SRawModuleValueDescBase
{
    int iItem = -1;
    int iMinImageSize = -1; // shorter image side in pixels; <= 0 always offered

    SRawModuleValueDescBase() = default;
    SRawModuleValueDescBase(int item, int minImageSize) : iItem(item), iMinImageSize(minImageSize) {}
    // Records the edited value in the registry's active lists; nothing for
    // descriptors without a value.
    virtual void RegisterValue() const {}

protected:
    // Never deleted through a base pointer.
    ~SRawModuleValueDescBase() = default;
};

template <typename E> struct SRawModuleValueDesc : SRawModuleValueDescBase
{
    E eValue = E(-1);

    SRawModuleValueDesc() = default;
    SRawModuleValueDesc(int item, int minImageSize, E value) : SRawModuleValueDescBase(item, minImageSize), eValue(value)
    {
    }
    void RegisterValue() const override;
};

template <> void SRawModuleValueDesc<SRawModuleData::EValueFloat>::RegisterValue() const;
template <> void SRawModuleValueDesc<SRawModuleData::EValueBool>::RegisterValue() const;

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat>
{
    int iMin = 0;
    int iMax = 0;
    int iDefault = 0;

    // (position - iMin) / (iMax - iMin): differences in integers, the division
    // in float, clamped to [0, 1]; 0 for an empty or inverted range. The one
    // normalisation of the module.
    float Normalise(int position) const;
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc
{
    QString strGradient;
    QString strTitle;
    QString strLeft;
    QString strRight;
    QString strUnit;
    QString strToolTip;

    SRawModuleSliderDesc() = default;
    SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &value, int min, int max, int def,
                         const QString &title, const QString &left, const QString &right, const QString &unit,
                         const QString &gradient, const QString &toolTip);
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc
{
    QString strStyleSheet;
    QString strToolTip;
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool>
{
    bool bDefault = false;
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc
{
    int iFurther = 0; // carried along, read by nothing
    QString strTitle;
    QString strToolTip;
};

struct SRawModuleCustomControlDesc : SRawModuleValueDescBase
{
};

struct SRawModuleSeperatorDesc : SRawModuleValueDescBase
{
    int iHeight = 0;
    bool bLine = false;
    SRawModuleSeperatorDesc() : SRawModuleValueDescBase(eITEM_SEPERATOR, -1) {}
};

struct SRawModuleHeadlineDesc : SRawModuleValueDescBase
{
    QString strTitle;
    SRawModuleHeadlineDesc() : SRawModuleValueDescBase(eITEM_HEADLINE, -1) {}
};
