/*
 * Creates parentless box and grid layouts through one shared helper, which sets margins and
 * spacing to 0 in place of the style's defaults.
 */
#include "gui/toolkit/LayoutFactories.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace
{
template <class L>
L *Bare(L *layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}
} // namespace

QVBoxLayout *NewVBoxLayout() { return Bare(new QVBoxLayout()); }
QHBoxLayout *NewHBoxLayout() { return Bare(new QHBoxLayout()); }
QGridLayout *NewGridLayout() { return Bare(new QGridLayout()); }
