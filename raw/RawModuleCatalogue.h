// The catalogue of the RAW module's controls: one container of descriptors
// per control kind, filled once when the dialog is built and read-only
// afterwards. It is the one source of the module's ranges and defaults.
#pragma once

#include "raw/RawModuleDescriptors.h"

#include <QObject>
#include <QVarLengthArray>

template <typename T> class CRawModuleDescContainer : public QObject
{
public:
    explicit CRawModuleDescContainer(QObject *parent = nullptr) : QObject(parent) {}

    int Count() const { return int(m_List.size()); }
    // The descriptor at index, or the fallback (item -1, value -1, empty
    // range) for any index outside the list.
    const T &At(int index) const { return index >= 0 && index < Count() ? m_List[index] : m_Fallback; }
    void Append(const T &desc) { m_List.append(desc); }

private:
    T m_Fallback;
    // The whole catalogue fits inside the container, so building it allocates
    // nothing but text data.
    QVarLengthArray<T, 256> m_List;
};

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    explicit CRawModuleSliderDescContainer(QObject *parent = nullptr);
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    explicit CRawModuleSpinBoxDescContainer(QObject *parent = nullptr);
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    explicit CRawModuleCheckBoxDescContainer(QObject *parent = nullptr);
};

class CRawModuleValueContainer : public QObject
{
    Q_OBJECT
public:
    explicit CRawModuleValueContainer(QObject *parent = nullptr);

    const CRawModuleSliderDescContainer &Sliders() const { return m_Sliders; }
    const CRawModuleSpinBoxDescContainer &SpinBoxes() const { return m_SpinBoxes; }
    const CRawModuleCheckBoxDescContainer &CheckBoxes() const { return m_CheckBoxes; }

private:
    CRawModuleSliderDescContainer m_Sliders;
    CRawModuleSpinBoxDescContainer m_SpinBoxes;
    CRawModuleCheckBoxDescContainer m_CheckBoxes;
};
