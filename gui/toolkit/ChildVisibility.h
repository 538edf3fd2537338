// Showing the children of windows still being built.
#pragma once

class QWidget;

namespace GUI
{
// Shows or hides a widget like setVisible. A child that is not hidden, of a
// parent that is not visible yet, already appears with its parent, so asking
// to show it changes nothing on screen; setVisible would still polish it and
// its whole subtree at once, style sheets and all. For the windows built at
// start that is the bulk of their construction, and the event loop polishes
// every widget before its window first appears anyway. Such a call is left
// out; every other case is setVisible itself.
void SetChildVisible(QWidget *widget, bool visible);
} // namespace GUI
