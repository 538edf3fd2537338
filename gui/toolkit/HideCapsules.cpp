/*
 * Keeps a list of controls and the pages of a stacked widget in the same order, so that an index
 * into the list can be turned into a page. AddObject fills both, and SetCurrentObject first
 * corrects the enabled states and then turns the page. The subclasses only translate SetEnabled
 * and IsEnabled into the calls of their control type.
 */
#include "gui/toolkit/HideCapsules.h"

#include "gui/toolkit/ChildVisibility.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/Slider.h"

#include <algorithm>
#include <cstdio>

namespace GUI
{
template <class T>
CHideCapsuleBase<T>::CHideCapsuleBase(QWidget *parent) : QStackedWidget(parent)
{
    // The capsule paints no background of its own.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

template <class T>
CHideCapsuleBase<T>::~CHideCapsuleBase() = default;

template <class T>
int CHideCapsuleBase<T>::AddObject(T *object)
{
    if (!object)
        return -1;
    auto found = std::find(m_Objects.begin(), m_Objects.end(), object);
    if (found == m_Objects.end())
    {
        const QSizePolicy policy = object->sizePolicy();
        const QSize minimum = object->minimumSize();
        const QSize maximum = object->maximumSize();
        // Only an empty stack gets the placeholder, which therefore lands on page 0; later objects
        // leave the capsule's size limits alone. A stacked widget makes its first page current, so
        // the capsule looks empty until SetCurrentObject picks an object.
        if (count() == 0)
        {
            setSizePolicy(policy);
            setMinimumSize(minimum);
            setMaximumSize(maximum);
            auto *placeholder = new QWidget(this);
            placeholder->setAttribute(Qt::WA_NoSystemBackground);
            placeholder->setAttribute(Qt::WA_TranslucentBackground);
            placeholder->setSizePolicy(policy);
            placeholder->setMinimumSize(minimum);
            placeholder->setMaximumSize(maximum);
            SetChildVisible(placeholder, true);
            addWidget(placeholder);
        }
        m_Objects.push_back(object);
        // A widget without a parent is a window: shown as one, it would get
        // a native window of its own (on X, mapped for a moment) that the
        // stack takes away again at once. Taken in first, it shows with the
        // capsule like any child.
        if (!object->parentWidget())
            object->setParent(this);
        SetChildVisible(object, true);
        // The stack hides an added page that is not the current one, so the object stays out of
        // sight until it is chosen.
        addWidget(object);
        found = m_Objects.end() - 1;
    }
    return int(found - m_Objects.begin());
}

template <class T>
T *CHideCapsuleBase<T>::GetObject(int index) const
{
    if (!IsValidIndex(index, ObjectCount()))
    {
        std::printf("GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n");
        return nullptr;
    }
    return m_Objects[size_t(index)];
}

template <class T>
void CHideCapsuleBase<T>::SetCurrentObject(int index)
{
    // Touches only states that differ: with objects 0 and 1 enabled and index 1, object 0 is
    // disabled and object 1 is left alone. An index out of range matches no i, so every object
    // ends up disabled.
    for (int i = 0; i < ObjectCount(); ++i)
        if (IsEnabled(i) != (i == index))
            SetEnabled(i, i == index);
    const int page = IsValidIndex(index, ObjectCount()) ? index + 1 : 0;
    // Before the first AddObject the stack has no pages, so even page 0 fails the check and
    // nothing is turned.
    if (page != currentIndex() && IsValidIndex(page, count()))
        setCurrentIndex(page);
}

template class CHideCapsuleBase<CSlider>;
template class CHideCapsuleBase<QPushButton>;

CSliderHideCapsule::CSliderHideCapsule(QWidget *parent) : CHideCapsuleBase<CSlider>(parent) {}

CSliderHideCapsule::~CSliderHideCapsule() = default;

void CSliderHideCapsule::SetEnabled(int index, bool enabled) { GetObject(index)->SetEnabled(enabled); }

bool CSliderHideCapsule::IsEnabled(int index) const { return GetObject(index)->IsEnabled(); }

CPushButtonHideCapsule::CPushButtonHideCapsule(QWidget *parent) : CHideCapsuleBase<QPushButton>(parent) {}

CPushButtonHideCapsule::~CPushButtonHideCapsule() = default;

void CPushButtonHideCapsule::SetEnabled(int index, bool enabled) { GetObject(index)->setEnabled(enabled); }

bool CPushButtonHideCapsule::IsEnabled(int index) const { return GetObject(index)->isEnabled(); }
} // namespace GUI
