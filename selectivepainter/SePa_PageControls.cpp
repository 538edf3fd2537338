/*
 * Builds the fixed-width frame whose button runs the window's OnClose() slot. The constructor and
 * WidthForScreen() add the same stepped extra to the same base, so both give the same width.
 */
#include "selectivepainter/SePa_PageControls.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/TextHelpers.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr int kSePaPageBaseWidth = 300;

int SePaPageExtraWidth(int screenWidth)
{
    // The limits are exclusive: a screen of 2560 already gets 140, so 440 in all.
    if (screenWidth < 2560)
        return 60;
    if (screenWidth < 3840)
        return 140;
    return 250;
}
} // namespace

int CSePa_PageControls::WidthForScreen(int screenWidth) { return SePaPageExtraWidth(screenWidth) + kSePaPageBaseWidth; }

CSePa_PageControls::CSePa_PageControls(QObject *window, QWidget *parent)
    : GUI::CGlobalSectionFrame(parent), m_pWindow(window)
{
    const int extra = SePaPageExtraWidth(MP_UI_GetScreenWidth());
    setFixedWidth(extra + kSePaPageBaseWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    // Narrower than the frame by 20 scaled units.
    m_pCloseButton->setFixedSize(extra - ScaleToScreen(20, 1.0f) + kSePaPageBaseWidth, ScaleToScreen(34, 1.0f));
    m_pCloseButton->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Close")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignHCenter);
    // Connected by name, as the window is known only as a QObject.
    if (m_pWindow)
        connect(m_pCloseButton, SIGNAL(clicked()), m_pWindow, SLOT(OnClose()));
}
