// Every effect of the dock back to neutral in one go. Each area is reset
// through its own button or reset, in a fixed order, so that each commits its
// own change exactly as a click of the user would; the three module windows
// only lose their contents, their on buttons stay as the user left them.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/PushButtons.h"

#include <QAbstractButton>

#include <algorithm>
#include <iterator>

namespace
{
bool IsChecked(const QAbstractButton *button) { return button && button->isChecked(); }

bool IsEnabled(const QAbstractButton *button) { return button && button->isEnabled(); }
} // namespace

void HDRPostProcessingDockWidget::resetAllEffects(bool resetLut)
{
    IDockHost &host = IDockHost::Get();
    // 1. Every row unchecked and every operator off; the stack keeps them.
    if (m_pStacklistAllInActiveButton)
        m_pStacklistAllInActiveButton->click();
    // 2. Only the buttons: type, opacity, protection and trends stay.
    if (std::any_of(std::begin(m_aOptimizer), std::end(m_aOptimizer),
                    [](const SOptimizerControl &optimizer) { return IsChecked(optimizer.m_pButton); }))
        optimizeAllInActiveButtonClicked();
    // 3.
    if (isVirtualDetailActive())
        resetVirtualDetail();
    // 4.-6. The host skips a window the main window has not made.
    if (IsChecked(m_pSelectivePainterActiveButton))
        host.ClearSelectivePainter();
    if (IsChecked(m_pColorModuleActiveButton))
        host.ClearColorModule();
    if (IsChecked(m_pStencilActiveButton))
        host.ClearStencilPainter();
    // 7., 8. The click unchecks the button, and its slot commits.
    if (IsChecked(m_pGrainAnalogButton))
        m_pGrainAnalogButton->click();
    if (IsChecked(m_pGrainFraktalButton))
        m_pGrainFraktalButton->click();
    // 9. Enabled exactly while a film type is chosen.
    if (IsEnabled(m_pFilmTypResetButton))
        m_pFilmTypResetButton->click();
    // 10. Enabled exactly while a LUT is loaded.
    if (resetLut && IsEnabled(m_pLUTResetButton))
        m_pLUTResetButton->click();
    // 11. None of the resets above updates the information rows.
    RecalcExpertInfoArea();
}
