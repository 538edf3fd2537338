// The dock's way back to a host application that handed the image over: a
// green button per host that finishes and exports the result, and in the
// filter plug-in mode a red one that leaves without a result. All four sit
// in the title bar and stay hidden until a hand-over names its host.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "mainwindow/HandOverButtons.h"
#include "postprocessing/dock/DockIcon.h"

#include <QVBoxLayout>

namespace
{
using Dock = HDRPostProcessingDockWidget;

struct SExportButton
{
    GUI::CPushButton *Dock::*member;
    const char *icon;
    const char *text;
    const char *tooltip;
    int height; // the same at every desktop width
    bool cancel;
    void (Dock::*slot)();
};

const SExportButton kExportButtons[] = {
    {&Dock::m_pExportLRButton, "PluginSendTo", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Export -> Lightroom"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Abschließen and Export to LR"), 46, false,
     &Dock::exportLRButtonClicked},
    {&Dock::m_pExportPSButton, "PluginSendTo", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Export -> Photoshop"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Abschließen and Export to Photoshop"), 46, false,
     &Dock::exportPSButtonClicked},
    {&Dock::m_pExportPSEButton, "PluginSendTo",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Export -> Photoshop Elements"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Abschließen and Export to Photoshop Elements"), 46,
     false, &Dock::exportPSEButtonClicked},
    {&Dock::m_pExportCancelButton, "PluginCancel", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Abbrechen"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Export Abbrechen"), 36, true,
     &Dock::exportCancelButtonClicked},
};

void StyleExportButton(GUI::CPushButton *button, bool cancel)
{
    MainWindowServices &services = MainWindowServices::Get();
    if (cancel)
        services.SetRedGradientButtonStyle(button);
    else
        services.SetGreenGradientButtonStyle(button);
}
} // namespace

void HDRPostProcessingDockWidget::InitializeExportArea()
{
    for (const SExportButton &entry : kExportButtons)
    {
        auto *button = new GUI::CPushButton(this);
        this->*entry.member = button;
        if (m_pTitleBarLayout)
            m_pTitleBarLayout->addWidget(button);
        button->setIcon(DockIcon(entry.icon));
        button->setText(QStringLiteral("  ") + tr(entry.text));
        button->setToolTip(RichToolTip(tr(entry.tooltip)));
        button->setFlat(true);
        button->setFixedHeight(entry.height);
        connect(button, &QPushButton::clicked, this, entry.slot);
    }
    styleExportButtons();
    for (const SExportButton &entry : kExportButtons)
        (this->*entry.member)->hide();
}

void HDRPostProcessingDockWidget::setPluginMode(const QString &application, const QString &pluginType)
{
    // Every call sets all four, so a later hand-over hides what an earlier
    // one showed.
    const SHandOverButtons buttons = HandOverButtonsFor(application, pluginType);
    m_pExportLRButton->setVisible(buttons.lightroom);
    m_pExportPSButton->setVisible(buttons.photoshop);
    m_pExportPSEButton->setVisible(buttons.photoshopElements);
    m_pExportCancelButton->setVisible(buttons.cancel);
}

// The main window sends the result to the host it recorded from the
// hand-over, so the three act alike; only the visible one can be clicked.
void HDRPostProcessingDockWidget::exportLRButtonClicked() { IDockHost::Get().exportToSourceApplication(); }
void HDRPostProcessingDockWidget::exportPSButtonClicked() { IDockHost::Get().exportToSourceApplication(); }
void HDRPostProcessingDockWidget::exportPSEButtonClicked() { IDockHost::Get().exportToSourceApplication(); }

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    // The host keeps its image; closing must not ask to save or discard.
    MP_UI_SetConfirmDialogs(0);
    IDockHost::Get().exit();
}

void HDRPostProcessingDockWidget::styleExportButtons()
{
    for (const SExportButton &entry : kExportButtons)
        StyleExportButton(this->*entry.member, entry.cancel);
}
