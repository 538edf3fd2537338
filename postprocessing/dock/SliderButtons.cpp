// The side buttons beside the sliders of the parameter pages: the texture
// button of a texture slider opens the texture selector, the "Play" button
// of any other slider runs its real-time preview (RealtimeAnimator.h).
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ParameterSlider.h"
#include "postprocessing/dock/ParameterLayout.h"
#include "postprocessing/dock/RealtimeAnimator.h"
#include "postprocessing/dock/StackRowWatch.h"

#include <QPointer>

#include <algorithm>

namespace
{
// The slider beside a clicked side button on the page of the watched row and
// the index of its parameter; no slider when the button is not on that page
// or the operator has no parameter for it.
struct SSideButton
{
    HDRSlider *slider = nullptr;
    int parameter = -1;
};

SSideButton FindSideButton(const HDRPostProcessingDockWidget &dock, const CStackRowWatch &watch,
                           const QObject *button)
{
    if (!button || !watch.Intact())
        return {};
    const int d = dock.OperatorIndexOfRow(watch.row());
    if (d < 0 || d >= dock.m_vecOperatorWidgets.size())
        return {};
    const SPPOperatorWidgets &widgets = dock.m_vecOperatorWidgets[d];
    const auto found = std::find(widgets.vecSliderButtons.begin(), widgets.vecSliderButtons.end(), button);
    const int place = static_cast<int>(found - widgets.vecSliderButtons.begin());
    if (found == widgets.vecSliderButtons.end() || place >= widgets.vecSliders.size())
        return {};
    auto *slider = qobject_cast<HDRSlider *>(widgets.vecSliders[place]);
    const int k = ParameterLayout::ParameterIndex(watch.Operator().vecParameters, eSLIDER, place);
    if (!slider || k < 0)
        return {};
    return {slider, k};
}
} // namespace

void HDRPostProcessingDockWidget::textureButtonPressed()
{
    const CStackRowWatch watch(*this);
    const SSideButton side = FindSideButton(*this, watch, sender());
    if (!side.slider)
        return;
    const QPointer<HDRSlider> slider(side.slider);
    const int value = IDockHost::Get().ChooseTexture(*slider);
    // The selector's event loop runs whatever else was pending: the answer
    // belongs to the row it was asked for, or to nothing.
    if (value < 0 || !slider || !watch.Intact())
        return;
    slider->setValueSynced(value);
    // parameterValueChanged stores the new position.
    emit slider->valueUpdated();
}

void HDRPostProcessingDockWidget::sliderButtonPressed()
{
    const CStackRowWatch watch(*this);
    const SSideButton side = FindSideButton(*this, watch, sender());
    if (!side.slider)
        return;
    RealtimeAnimator(watch, *side.slider, side.parameter).Run();
}
