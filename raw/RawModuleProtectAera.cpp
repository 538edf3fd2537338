// The histogram area and the area protection of the RAW dialog's side
// column.
#include "raw/RawModuleAeras.h"

#include "gui/toolkit/ColorElement.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/TextHelpers.h"
#include "raw/RawModule.h"
#include "raw/RawModuleHistogramm.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

// --- Histogram -------------------------------------------------------------------

CRawModuleHistogrammAera::CRawModuleHistogrammAera(QWidget *parent) : HDRCollapsible(parent)
{
    QVBoxLayout *layout = SetUpRawModuleAera(this, tr("Histogramm"));
    m_pHistogramm = new CRawModuleHistogramm(this);
    m_pRGB = new GUI::CColorElement(GUI::CColorElement::eModeRGB, false, this);
    m_pRGB->SetReadOnly(true);
    m_pRGB->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color RGB")));
    m_pHSL = new GUI::CColorElement(GUI::CColorElement::eModeHSL, false, this);
    m_pHSL->SetReadOnly(true);
    m_pHSL->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color HSL")));

    const int side = ScaleToScreen(20, 1.0f);
    m_pSwatch = new QLabel(this);
    m_pSwatch->setFixedSize(side, side);
    m_pSwatch->setScaledContents(true);
    m_pSwatch->setStyleSheet(MainWindowServices::Get().ReplaceStyleTokens(
        QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
    // Four by four pixels are enough because setScaledContents stretches them over the label,
    // which keeps each refill small. The pixmap starts in the same opaque black that
    // OnSetMouseColor uses when no colour is visible. m_Color must name the colour the pixmap
    // holds, since that method compares against it to decide on a refill.
    m_SwatchPixmap = QPixmap(4, 4);
    m_Color = QColor(0, 0, 0, 255);
    m_SwatchPixmap.fill(m_Color);
    m_pSwatch->setPixmap(m_SwatchPixmap);

    layout->addWidget(m_pHistogramm, 0, Qt::AlignCenter);
    layout->addSpacing(10);
    auto *row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(2);
    row->addWidget(m_pSwatch);
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("RGB:"), this));
    row->addSpacing(5);
    row->addWidget(m_pRGB);
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("HSL:"), this));
    row->addSpacing(5);
    row->addWidget(m_pHSL);
    row->addSpacing(2);
    layout->addLayout(row);
}

CRawModuleHistogrammAera::~CRawModuleHistogrammAera() = default;

// With bVisible false the passed Color is ignored and opaque black is shown with the widgets
// disabled. A black pixel under the mouse gives the same colour, so only the enabled state tells
// the two cases apart; it is therefore set on every call, outside the colour check.
void CRawModuleHistogrammAera::OnSetMouseColor(bool bVisible, QColor Color)
{
    // 1.
    const QColor color = bVisible ? Color : QColor(0, 0, 0, 255);
    // 2.
    m_pSwatch->setEnabled(bVisible);
    // 3. The pixmap is refilled only for a new colour: this runs at every
    // mouse move over the preview.
    if (color != m_Color) {
        m_SwatchPixmap.fill(color);
        m_pSwatch->setPixmap(m_SwatchPixmap);
        m_Color = color;
    }
    // 4.
    m_pRGB->setEnabled(bVisible);
    m_pRGB->SetColor(color);
    m_pHSL->setEnabled(bVisible);
    m_pHSL->SetColor(color);
    // 5.
    update();
}

// --- Area protection -----------------------------------------------------------------

CRawModuleProtectAera::CRawModuleProtectAera(CRawModule *rawModule)
    : HDRCollapsible(rawModule), m_pRawModule(rawModule)
{
    SetDefaults();
    QVBoxLayout *layout = SetUpRawModuleAera(this, tr("Bildbereiche schützen"));
    const int side = ScaleToScreen(26, 1.0f);

    m_pResetButton = new GUI::CPushButton(this);
    m_pResetButton->setFixedSize(side, side);
    m_pResetButton->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault"), QIcon()));
    m_pResetButton->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Protect Effect Reset Settings")));

    m_pEffectCombo = new GUI::CComboBox(this);
    m_pEffectCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pEffectCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pEffectCombo->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Protect Effect")));
    // The same masks as the post-processing dock's sharpening protection;
    // the item data is the kind the development understands.
    MainWindowServices::Get().fillSharpenProtectComboBox(m_pEffectCombo);

    m_pShowButton = new GUI::CPushButton(this);
    m_pShowButton->setCheckable(true);
    m_pShowButton->setFixedSize(side, side);
    m_pShowButton->setIcon(QIcon::fromTheme(QStringLiteral("RawAreaProtectView"), QIcon()));
    m_pShowButton->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Protect Effect Show")));

    m_pSoftenSlider = new GUI::CSlider(this, tr("Soften"), QStringLiteral("-"), QStringLiteral("+"));
    m_pSoftenSlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The same constant that SetDefaults assigns, so the slider's reset value and the area's
    // default stay one number.
    m_pSoftenSlider->SetNormalizedResetValue(kDefaultSoften);
    m_pSoftenSlider->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Protect Effect Soften")));
    m_pSoftenSlider->SetGrooveStyle(QStringLiteral(
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, "
        "stop:0.35 #9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, "
        "stop:1 #7f7f7f"));

    auto *row1 = new QHBoxLayout();
    row1->addWidget(m_pResetButton);
    row1->addWidget(m_pEffectCombo);
    row1->addWidget(m_pShowButton);
    layout->addLayout(row1);
    auto *row2 = new QHBoxLayout();
    row2->addWidget(m_pSoftenSlider);
    layout->addLayout(row2);

    // Connected only after the combo box is filled: the first item added to an empty combo box
    // changes its current index, and OnEffectSelected would then emit SigUpdate in the middle of
    // the construction.
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleProtectAera::OnResetToDefaults);
    connect(m_pEffectCombo, &QComboBox::currentIndexChanged, this, &CRawModuleProtectAera::OnEffectSelected);
    connect(m_pShowButton, &QPushButton::toggled, this, &CRawModuleProtectAera::OnShowChanged);
    connect(m_pSoftenSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleProtectAera::OnSoften);
    // Sets the fields only; the widgets take these values at the first UpdateControls.
    SetDefaults();
}

CRawModuleProtectAera::~CRawModuleProtectAera() = default;

// Changes the three fields and nothing else. A caller that wants the widgets and the development
// to follow must emit SigUpdate afterwards, as OnResetToDefaults does.
void CRawModuleProtectAera::SetDefaults()
{
    iType = 0;
    bShow = false;
    // UpdateControls compares fSoften with this constant exactly to disable the reset button, so
    // the constant itself has to be assigned, not a nearby value.
    fSoften = kDefaultSoften;
}

void CRawModuleProtectAera::OnEffectSelected(int iIdx)
{
    // A combo box reports -1 when it has no current item; iType then keeps its value and nothing
    // is announced.
    if (!IsValidIndex(iIdx, m_pEffectCombo->count()))
        return;
    // The item's data becomes the kind, not its position, so the order of the list may change
    // without altering what iType means. Data that is no number reads as 0, which stands for no
    // mask.
    iType = m_pEffectCombo->itemData(iIdx, Qt::UserRole).toInt();
    std::printf("CRawModuleProtectAera::OnEffectSelected() - Idx: %d / Type: %d\n", iIdx, iType);
    emit SigUpdate(RAW_UPDATE_ALL);
}

void CRawModuleProtectAera::OnShowChanged(bool bState)
{
    std::printf("CRawModuleProtectAera::OnShowChanged(): %d\n", bState ? 1 : 0);
    bShow = bState;
    emit SigUpdate(RAW_UPDATE_ALL);
}

// Reads the slider on the normalized scale that UpdateControls writes back to it and that the
// project file stores under "fSoften".
void CRawModuleProtectAera::OnSoften()
{
    fSoften = m_pSoftenSlider->GetNormalizedValue();
    std::printf("CRawModuleProtectAera::OnSoften(): %g\n", double(fSoften));
    emit SigUpdate(RAW_UPDATE_ALL);
}

void CRawModuleProtectAera::OnResetToDefaults()
{
    if (!GUI::SecurityQuery(this, tr("Bereichsschutz: Einstellungen zurücksetzen"),
                            tr("Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // The fields come first, then one SigUpdate. If the kind was 2, UpdateControls finds the item
    // for 0 not selected and selects it with signals on; OnEffectSelected stores 0 again and emits
    // a second SigUpdate, whose refresh finds the item already selected and ends the nesting.
    SetDefaults();
    emit SigUpdate(RAW_UPDATE_ALL);
}

// Carries the fields to the widgets, the opposite way to the handlers. LoadProtectState changes
// only the fields, so a loaded project shows in this area only once this has run. OnUpdate calls
// it before TakeProtectState copies the fields into the current data.
void CRawModuleProtectAera::UpdateControls()
{
    // 1. Without a mask there is nothing to show or soften.
    const bool active = iType != 0;
    // Only the widgets are disabled; bShow and fSoften keep their values. With show on and a
    // softness of 0.8, kind 0 makes TakeProtectState pass on 0 and kDefaultSoften, and choosing a
    // mask again brings back 1 and 0.8.
    m_pShowButton->setEnabled(active);
    m_pSoftenSlider->SetEnabled(active);
    // 2. Signals stay on: a kind set from outside (a project) is announced
    // once more by OnEffectSelected; the next refresh finds it selected.
    const int index = FindComboIndexByData(m_pEffectCombo, iType);
    // A negative index means that no item holds this kind; the selection and iType then both stay
    // as they are. The comparison with the current index is what stops the repeated announcements.
    if (index >= 0 && index != m_pEffectCombo->currentIndex())
        SetCurrentIndexSilent(m_pEffectCombo, index, false);
    // 3. and 4.
    SetCheckedSilent(m_pShowButton, bShow, true);
    // Set silently like the show button. Otherwise OnSoften would write the slider's value back
    // into fSoften and start another update from within this one.
    m_pSoftenSlider->SetNormalizedValue(fSoften, true);
    // 5.
    m_pResetButton->setEnabled(!(iType == 0 && !bShow && fSoften == kDefaultSoften));
}
