/*
 * Lets the user choose the output size by preset, percentage, width or height. Each input is
 * passed to m_Model, and UpdateControls then copies the resulting record back into all the boxes
 * without signals, so that one edit does not set off another. The crop window supplies the source
 * size through SetSource and shows this dialog; the record it passed to the constructor carries
 * the choice back. Saving and going back only end the dialog, and the caller acts on the outcome.
 */
#include "tools/crop/ScaleAndSaveWindow.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/SpinBoxes.h"
#include "gui/toolkit/TextHelpers.h"
#include "model/imagefiles/CropData.h"
#include "tools/crop/SeparatorStyle.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <iostream>

namespace
{
// Free functions have no tr() of their own, so the context is named explicitly. It must equal the
// one in the QT_TRANSLATE_NOOP marks and the class name that tr() uses, or the texts would not be
// found in the translations.
const char *const kScaleContext = "CScaleAndSaveWindow";

QString Translate(const char *text)
{
    return QCoreApplication::translate(kScaleContext, text);
}

QString ScaleToolTip(const char *key)
{
    return RichToolTip(Translate(key));
}

// Wraps the id as the enum type and not as a plain int, so readers of the item data must ask for
// EScalePreset. The static initialiser registers the type once, on the first call.
QVariant ScalePresetToVariant(int32_t id)
{
    static const int type = qRegisterMetaType<CScaleAndSaveWindow::EScalePreset>("CScaleAndSaveWindow::EScalePreset");
    (void)type;
    return QVariant::fromValue(static_cast<CScaleAndSaveWindow::EScalePreset>(id));
}

QLabel *Headline(const char *key, QWidget *parent)
{
    auto *label = new QLabel(Translate(key), parent);
    label->setStyleSheet(QStringLiteral("font-weight: bold"));
    return label;
}

// A side box: a width or height from 32 up; a smaller typed value is raised
// to the source's minimum by the model.
GUI::CSpinBox *SideBox(QWidget *parent, const char *toolTip)
{
    auto *box = new GUI::CSpinBox(parent, 32, 999999);
    box->setFixedWidth(ScaleToScreen(50, 1.0f));
    box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    box->setToolTip(ScaleToolTip(toolTip));
    return box;
}
} // namespace

CScaleAndSaveWindow::CNestedBottomControls::CNestedBottomControls(CScaleAndSaveWindow *window)
    : GUI::CGlobalSectionFrame(window)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMaximumSize);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Where ScaleToScreen leaves 76 as it is, the buttons become 190 pixels wide; the cast drops
    // any fraction.
    const QSize size(static_cast<int>(2.5f * static_cast<float>(ScaleToScreen(76, 1.0f))), ScaleToScreen(34, 1.0f));

    m_pSaveButton = new QPushButton(Translate(QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "Speichern")), this);
    MainWindowServices::Get().SetGreenGradientButtonStyle(m_pSaveButton);
    m_pSaveButton->setFixedSize(size);
    m_pSaveButton->setToolTip(ScaleToolTip(QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "tooltip Crop Window Scale Speichern")));
    layout->addWidget(m_pSaveButton, 1, Qt::AlignLeft);

    m_pBackButton = new QPushButton(Translate(QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "Zurück")), this);
    MainWindowServices::Get().SetRedGradientButtonStyle(m_pBackButton);
    m_pBackButton->setFixedSize(size);
    m_pBackButton->setToolTip(ScaleToolTip(QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "tooltip Crop Window Scale Abbrechen")));
    layout->addWidget(m_pBackButton, 1, Qt::AlignRight);

    connect(m_pSaveButton, &QPushButton::clicked, window, &CScaleAndSaveWindow::OnSave);
    connect(m_pBackButton, &QPushButton::clicked, window, &CScaleAndSaveWindow::OnBack);
}

void CScaleAndSaveWindow::CNestedBottomControls::showEvent(QShowEvent *event)
{
    std::cout << "CScaleAndSaveWindow::CNestedBottomControls::showEvent()" << std::endl;
    // A button under the mouse when the dialog last closed would come back
    // highlighted.
    m_pSaveButton->setAttribute(Qt::WA_UnderMouse, false);
    m_pBackButton->setAttribute(Qt::WA_UnderMouse, false);
    GUI::CGlobalSectionFrame::showEvent(event);
}

// The window and its model are given the same record, so what the model writes is what
// UpdateControls shows. The record must outlive this window.
CScaleAndSaveWindow::CScaleAndSaveWindow(SCropData &data, QWidget *parent)
    : GUI::CDialog(parent)
    , m_Data(data)
    , m_Model(data)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    // Non-modal on its own; the crop window disables itself while this one is shown.
    setModal(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Skalieren und Speichern"));

    auto *layout = new QVBoxLayout(this);
    // The layout dictates the dialog's size, so the window follows its contents and cannot be
    // resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    layout->addSpacing(5);
    layout->addWidget(Headline(QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "Crop Window Scale Parameter Headline"), this),
                      1, Qt::AlignLeft);
    m_pPresetBox = new GUI::CComboBox(this);
    m_pPresetBox->setToolTip(ScaleToolTip(QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "tooltip Crop Window Scale Presets")));
    m_pPresetBox->m_bWidenOnShow = true;
    m_pPresetBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pPresetBox->setMaxVisibleItems(30);
    layout->addWidget(m_pPresetBox);

    layout->addSpacing(15);
    layout->addWidget(
        Headline(QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "Crop Window Scale User Parameter Headline"), this), 1,
        Qt::AlignLeft);

    auto *row = new QHBoxLayout();
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setSpacing(2);
    row->addWidget(new QLabel(tr("Skalierung:"), this), 1, Qt::AlignLeft);
    row->addSpacing(15);
    // The range ends at 100 percent, so this box can only shrink the image. A typed 0 is corrected
    // to the nearest allowed value, 1.
    m_pScaleBox = new GUI::CSpinBox(this, 1, 100);
    m_pScaleBox->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    m_pScaleBox->setToolTip(
        ScaleToolTip(QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "tooltip Crop Window Scale Percent Value")));
    row->addWidget(m_pScaleBox, 0, Qt::AlignLeft);
    row->addWidget(new QLabel(tr("%"), this), 0, Qt::AlignLeft);
    row->addSpacing(50);
    row->addWidget(new QLabel(tr("Auflösung:"), this), 0, Qt::AlignRight);
    row->addSpacing(10);
    m_pWidthBox = SideBox(this, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "tooltip Crop Window Scale Width Value"));
    row->addWidget(m_pWidthBox, 0, Qt::AlignRight);
    row->addWidget(new QLabel(tr("x"), this), 0, Qt::AlignRight);
    m_pHeightBox = SideBox(this, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "tooltip Crop Window Scale Height Value"));
    row->addWidget(m_pHeightBox, 0, Qt::AlignRight);
    layout->addLayout(row);

    layout->addSpacing(15);
    m_pSeparator = new QWidget(this);
    m_pSeparator->setMinimumSize(0, 1);
    m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout->addWidget(m_pSeparator);
    layout->addSpacing(5);
    m_pBottomControls = new CNestedBottomControls(this);
    layout->addWidget(m_pBottomControls);

    // Connected after the widgets are set up, so construction triggers no handler. The number
    // boxes report on editingFinished and not on each change: typing 1920 would otherwise be
    // evaluated at 192 as well. The preset box also signals changes made by code, which is why the
    // code below blocks or silences it.
    connect(m_pPresetBox, &QComboBox::currentIndexChanged, this, &CScaleAndSaveWindow::OnPresetSelected);
    connect(m_pScaleBox, &QSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnScaleFinished);
    connect(m_pWidthBox, &QSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnWidthFinished);
    connect(m_pHeightBox, &QSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnHeightFinished);
}

CScaleAndSaveWindow::~CScaleAndSaveWindow() = default;

// Leaves the boxes as they are; showEvent refills them from the record before the user sees them
// again.
void CScaleAndSaveWindow::Reset()
{
    m_Model.Reset();
}

void CScaleAndSaveWindow::FillPresets()
{
    m_Model.FillPresets();
    FillPresetBox();
}

// Adds one entry for each model row, separators included, so an index in the box is also the index
// of the row. OnPresetSelected and UpdateControls depend on this. Signals are blocked because
// clearing the list and adding the first item change the current index, which would look like a
// choice by the user. The previous blocking state is put back, so the method can run inside
// another block.
void CScaleAndSaveWindow::FillPresetBox()
{
    const bool blocked = m_pPresetBox->blockSignals(true);
    m_pPresetBox->clear();
    for (const CScaleModel::SRow &row : m_Model.Rows()) {
        if (row.bSeparator)
            m_pPresetBox->insertSeparator(m_pPresetBox->count());
        else
            m_pPresetBox->addItem(Translate(row.pPreset->pKey), ScalePresetToVariant(row.pPreset->iId));
    }
    m_pPresetBox->blockSignals(blocked);
}

// Rebuilds the list from the model's rows after each new source size. The number boxes are not
// refreshed here but at the next showing.
void CScaleAndSaveWindow::SetSource(int width, int height)
{
    m_Model.SetSource(width, height);
    FillPresetBox();
}

void CScaleAndSaveWindow::UpdateControls()
{
    // The box shows whole percent while the record keeps the exact factor: 0.666 appears as 67,
    // where a plain cast would give 66.
    SetSpinBoxValue(m_pScaleBox, RoundToInt(m_Data.fScale * 100.0f), true);
    SetSpinBoxValue(m_pWidthBox, m_Data.iTargetWidth, true);
    SetSpinBoxValue(m_pHeightBox, m_Data.iTargetHeight, true);
    // A negative value means that no preset is set; the list then stays on the row it last showed.
    if (m_Data.iScalePreset >= 0)
        SetCurrentIndexSilent(m_pPresetBox, m_Data.iScalePreset, true);
}

// Taking the focus from a number box makes it emit editingFinished, which would run the edit
// handlers again from within AfterManualEdit. All four inputs are therefore muted during the move,
// and each gets its own earlier state back.
void CScaleAndSaveWindow::FocusSaveButton()
{
    QWidget *const fields[] = {m_pScaleBox, m_pWidthBox, m_pHeightBox, m_pPresetBox};
    // The size and both loop limits must match the number of entries in fields.
    bool blocked[4];
    for (int i = 0; i < 4; ++i)
        blocked[i] = fields[i]->blockSignals(true);
    m_pBottomControls->m_pSaveButton->setFocus();
    for (int i = 0; i < 4; ++i)
        fields[i]->blockSignals(blocked[i]);
}

void CScaleAndSaveWindow::showEvent(QShowEvent *event)
{
    std::cout << "CScaleAndSaveWindow::QShowEvent()" << std::endl;
    ApplySeparatorStyle(m_pSeparator);
    // The boxes are filled before the focus moves and before the base class handles the event, so
    // old values from an earlier showing do not appear.
    UpdateControls();
    FocusSaveButton();
    GUI::CDialog::showEvent(event);
}

// Writes nothing itself, since the edit handlers have already passed the values to the model.
// Accepting makes Show return eACCEPTED, upon which the crop window accepts as well and keeps the
// scale settings.
void CScaleAndSaveWindow::OnSave()
{
    std::cout << "CScaleAndSaveWindow::OnSave()" << std::endl;
    accept();
}

// Does not undo edits; they remain in the shared record. The crop window stays open, and a plain
// acceptance there sets them aside.
void CScaleAndSaveWindow::OnBack()
{
    std::cout << "CScaleAndSaveWindow::OnBack()" << std::endl;
    reject();
}

// Reached only by a choice in the list, as UpdateControls sets the index silently. The index is a
// row of the model, not a preset id.
void CScaleAndSaveWindow::OnPresetSelected(int index)
{
    m_Model.SelectPreset(index);
    UpdateControls();
}

// Shared end of the three number edits. The model's answer decides: if it did not apply the value,
// neither the boxes nor the focus are touched. Otherwise all boxes are refreshed, because one edit
// can change the others.
void CScaleAndSaveWindow::AfterManualEdit(bool applied)
{
    if (!applied)
        return;
    UpdateControls();
    FocusSaveButton();
}

// Hands over whole percent as shown in the box, so 50 and not the factor 0.5 that the record
// holds.
void CScaleAndSaveWindow::OnScaleFinished()
{
    AfterManualEdit(m_Model.EditScale(m_pScaleBox->value()));
}

void CScaleAndSaveWindow::OnWidthFinished()
{
    AfterManualEdit(m_Model.EditWidth(m_pWidthBox->value()));
}

void CScaleAndSaveWindow::OnHeightFinished()
{
    AfterManualEdit(m_Model.EditHeight(m_pHeightBox->value()));
}
