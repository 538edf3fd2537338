// A hide capsule holds alternative controls in one place of a layout and
// shows at most one of them (the one of the current tool or mode), keeping
// the place's size while none is shown. Page 0 of the stack is an empty
// placeholder; object i is page i + 1. The chosen object is enabled, every
// other one disabled.
#pragma once

#include <QPushButton>
#include <QStackedWidget>

#include <vector>

namespace GUI
{
class CSlider;

// T is CSlider or QPushButton (instantiated for both in the .cpp).
template <class T>
class CHideCapsuleBase : public QStackedWidget
{
public:
    explicit CHideCapsuleBase(QWidget *parent);
    ~CHideCapsuleBase() override;

    // The object's index; an object already held keeps its index and adds no
    // page. -1 for null. The first object gives the capsule (and its
    // placeholder) its size constraints.
    int AddObject(T *object);
    // Null (with a logged line) for an index out of range.
    T *GetObject(int index) const;
    int ObjectCount() const { return int(m_Objects.size()); }
    // Shows and enables the object of the index, disables the others; an
    // index out of range shows the placeholder.
    void SetCurrentObject(int index);

    // The index is valid when these are called.
    virtual void SetEnabled(int index, bool enabled) = 0;
    virtual bool IsEnabled(int index) const = 0;

private:
    std::vector<T *> m_Objects;
};

extern template class CHideCapsuleBase<CSlider>;
extern template class CHideCapsuleBase<QPushButton>;

class CSliderHideCapsule : public CHideCapsuleBase<CSlider>
{
    Q_OBJECT

public:
    explicit CSliderHideCapsule(QWidget *parent = nullptr);
    ~CSliderHideCapsule() override;

    // A row counts as enabled while its slider or its spin box is.
    void SetEnabled(int index, bool enabled) override;
    bool IsEnabled(int index) const override;
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton>
{
    Q_OBJECT

public:
    explicit CPushButtonHideCapsule(QWidget *parent = nullptr);
    ~CPushButtonHideCapsule() override;

    void SetEnabled(int index, bool enabled) override;
    bool IsEnabled(int index) const override;
};
} // namespace GUI
