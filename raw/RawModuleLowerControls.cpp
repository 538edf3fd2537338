/*
 * Puts two fixed-size buttons in one row, the apply button at the left and the close button at the
 * right, and hands their clicks straight to the dialog's OnFinish and OnClose. The strip decides
 * nothing itself.
 */
#include "raw/RawModuleLowerControls.h"

#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "raw/RawModule.h"
#include "raw/RawModuleControl.h"

#include <QHBoxLayout>

namespace
{
// Button size: 76 scaled, times 2.5 (truncated), by 34 scaled.
QSize ButtonSize() { return QSize(int(float(ScaleToScreen(76, 1.0f)) * 2.5f), ScaleToScreen(34, 1.0f)); }
} // namespace

CRawModuleLowerControls::CRawModuleLowerControls(CRawModule *rawModule)
    : GUI::CGlobalSectionFrame(rawModule), m_pRawModule(rawModule)
{
    setFixedWidth(RawModuleStripWidth());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);

    m_pApplyButton = new GUI::CPushButton(tr("Anwenden"), this);
    m_pApplyButton->setFixedSize(ButtonSize());
    m_pApplyButton->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Anwenden")));
    // Stretch 1 against 0 gives this cell the spare width, which keeps the other button at the
    // right edge.
    layout->addWidget(m_pApplyButton, 1, Qt::AlignLeft);

    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(ButtonSize());
    m_pCloseButton->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Schließen")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);

    // Without a parent dialog the strip is still built, but its buttons stay unconnected.
    if (rawModule) {
        connect(m_pApplyButton, &QPushButton::clicked, rawModule, &CRawModule::OnFinish);
        connect(m_pCloseButton, &QPushButton::clicked, rawModule, &CRawModule::OnClose);
    }
}

CRawModuleLowerControls::~CRawModuleLowerControls() = default;

void CRawModuleLowerControls::showEvent(QShowEvent *event)
{
    // Styled at each show rather than once in the constructor.
    ApplyHeadlineButtonStyle(m_pApplyButton);
    GUI::CGlobalSectionFrame::showEvent(event);
}
