// The dock's web animation area: the title and author of the generated web
// page and the JPEG quality of the animation frames. The main window renders
// the frames and writes the page (or the before-and-after video); the area
// is built hidden and neither editing mode shows it.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/ScreenTier.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
// The quality's default: relative 0.778 of 10..100, the value 80.
constexpr float kDefaultQualityRelative = 0.778f;

// A caption and its line edit in one row; the caption as wide as a third of
// the tier plus 50 pixels.
GUI::CLineEdit *LabelledLineEdit(QGroupBox &group, QVBoxLayout &column, const QString &caption,
                                 const QString &tooltip)
{
    auto *row = new QHBoxLayout();
    auto *label = new QLabel(caption, &group);
    label->setFixedWidth(dock::ScreenTier() / 3 + 50);
    row->addWidget(label);
    auto *edit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), &group);
    edit->setToolTip(RichToolTip(tooltip));
    edit->setFixedHeight(dock::WideScreen() ? 32 : 22);
    row->addWidget(edit);
    column.addLayout(row);
    return edit;
}
} // namespace

void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    const int tier = dock::ScreenTier();
    const bool wide = dock::WideScreen();
    // 1.
    auto *column = new QVBoxLayout();
    m_pWebAnimGroupBox = new QGroupBox(tr("Web-Animationen"), this);
    m_pWebAnimGroupBox->setMinimumWidth(tier + 254);
    m_pWebAnimGroupBox->setMaximumWidth(tier + 254);
    m_pContentLayout->addWidget(m_pWebAnimGroupBox);
    m_pWebAnimGroupBox->setToolTip(RichToolTip(tr("tooltip Web-Animationen")));
    m_pWebAnimGroupBox->setLayout(column);
    // 2., 3.
    m_pWebAnimTitleLineEdit =
        LabelledLineEdit(*m_pWebAnimGroupBox, *column, tr("Titel:"), tr("Tooltip WebAnim Title"));
    m_pWebAnimAuthorLineEdit =
        LabelledLineEdit(*m_pWebAnimGroupBox, *column, tr("Autor:"), tr("Tooltip WebAnim Autor"));
    // 4.
    auto *separator = new QWidget(this);
    separator->setFixedHeight(1);
    separator->setStyleSheet(
        MainWindowServices::Get().ReplaceStyleTokens(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;")));
    column->addWidget(separator);
    // 5.
    m_pWebAnimQualitySlider =
        new HDRSlider(this, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10, 100, 10, 1, false,
                      QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, "
                                     "stop:0.75 #3faf3f, stop:1 #3faf3f"),
                      false, 1);
    m_pWebAnimQualitySlider->setToolTip(RichToolTip(tr("tooltip Jpg-Qualität")));
    m_pWebAnimQualitySlider->innerSlider()->SetKeyInterval(400);
    m_pWebAnimQualitySlider->setRelativeValue(kDefaultQualityRelative);
    m_pWebAnimQualitySlider->setDefaultRelative(kDefaultQualityRelative);
    column->addWidget(m_pWebAnimQualitySlider);
    // 6.
    m_pWebAnimSaveButton = new GUI::CPushButton(this);
    m_pWebAnimSaveButton->setIcon(DockIcon("AnimWeb"));
    m_pWebAnimSaveButton->setText(tr("Web-Animation speichern"));
    m_pWebAnimSaveButton->setToolTip(RichToolTip(tr("tooltip Web-Animation speichern")));
    m_pWebAnimSaveButton->setCheckable(false);
    m_pWebAnimSaveButton->setFixedHeight(wide ? 40 : 32);
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    column->addWidget(m_pWebAnimSaveButton);
    // 7.
    m_pWebAnimGroupBox->hide();
}

int HDRPostProcessingDockWidget::webAnimQuality() const
{
    // The slider's value 10..100 from its relative position. Rounded, not
    // truncated: 80 sits at 0.7777..., which a float times 90 can put a hair
    // below 70, and a truncation would then give 79.
    const float quality = std::clamp(m_pWebAnimQualitySlider->relativeValue() * 90.0f + 10.0f, 1.0f, 100.0f);
    return static_cast<int>(std::lround(quality));
}

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    IDockHost::Get().SaveWebAnimation(webAnimQuality(), m_pWebAnimAuthorLineEdit->text(),
                                      m_pWebAnimTitleLineEdit->text());
}

void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked()
{
    IDockHost::Get().ExportVideo(webAnimQuality(), m_pWebAnimAuthorLineEdit->text(),
                                 m_pWebAnimTitleLineEdit->text());
}
