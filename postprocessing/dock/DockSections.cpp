// Dock-wide odds and ends: which sections were open between runs, the
// style-dependent sheets after a change of the program's style, the two view
// switches of the filter stack (360-degree panorama and the effect-radius
// circle), the category row's margins, the dock's information text and the
// RAW development's opener.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/PushButtons.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace
{
using Dock = HDRPostProcessingDockWidget;

// The sections whose open state is remembered, in the order they are
// handled, with their keys in "collapsibles.ini".
struct SRememberedSection
{
    HDRCollapsible *Dock::*section;
    const char *key;
};

const SRememberedSection kRememberedSections[] = {
    {&Dock::m_pPostProcessGroup, "PostProcessingDock/PostProcess"},
    {&Dock::m_pRadarCollapsible, "PostProcessingDock/Radar"},
};
} // namespace

void HDRPostProcessingDockWidget::setSettingsFolder(const QString &folder) { m_strSettingsFolder = folder; }

void HDRPostProcessingDockWidget::saveSectionStates()
{
    if (!MainWindowServices::IsInstalled())
        return;
    IDockHost &host = IDockHost::Get();
    for (const SRememberedSection &entry : kRememberedSections)
        if (const HDRCollapsible *section = this->*entry.section)
            host.StoreCollapsibleState(QString::fromLatin1(entry.key), section->isExpanded());
}

void HDRPostProcessingDockWidget::restoreSectionStates()
{
    if (!MainWindowServices::IsInstalled())
        return;
    IDockHost &host = IDockHost::Get();
    for (const SRememberedSection &entry : kRememberedSections)
    {
        HDRCollapsible *section = this->*entry.section;
        const QString key = QString::fromLatin1(entry.key);
        // A section the file does not name stays as built.
        if (section && host.HasCollapsibleState(key))
            section->setExpanded(host.LoadCollapsibleState(key));
    }
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    setLutAreaStyleSheets();
    if (m_pExportLRButton)
        styleExportButtons();
}

void HDRPostProcessingDockWidget::infoText(QString &text)
{
    // The same three texts in every state; the information dock shows them
    // as HTML.
    m_strInfoText = tr("HDRPostProcessingDockWidget vornel VERSION_PRO");
    m_strInfoText += tr("HDRPostProcessingDockWidget RealtimeAnimMode");
    m_strInfoText += tr("HDRPostProcessingDockWidget PanoramaMode");
    m_strInfoText += QStringLiteral("</br>");
    text = m_strInfoText;
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    // 1. The engine wraps image columns around horizontally.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox && m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    // 2. The merge reads the flag too. It is not among the inputs the series
    // compares, so the merge is forced. Without a series there is nothing to
    // recompute.
    if (!IDockHost::Get().CalcSeriesHDR(true))
        return;
    // 3. A view switch: no preset previews are waited for or reset.
    RequestRecalculation();
}

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    // The preview draws the effect radius' circle.
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton && m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    RequestRecalculation();
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    if (!m_pFilterButtonLayout)
        return;
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

void HDRPostProcessingDockWidget::rawOpenButtonClicked() { IDockHost::Get().rawModule(); }
