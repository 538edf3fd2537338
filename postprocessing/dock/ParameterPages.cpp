// The dock's parameter pages: for every definition of an operator definition
// document that the tables accept, a page of its controls at the
// definition's index, with the record of the page's widgets beside it.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "gui/toolkit/SpinBoxes.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/OperatorXmlReader.h"
#include "postprocessing/dock/RealtimeAnimator.h"
#include "postprocessing/dock/ScreenTier.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace
{
// While its handle is held, a slider's name, position and unit stand over
// the picture, as during its real-time preview; the release takes them away
// (the value itself is written at the release).
void ShowValueWhileHeld(HDRSlider &slider)
{
    _QSlider *inner = slider.innerSlider();
    auto show = [&slider](int position) {
        IDockHost::Get().SetSliderInfoText(RealtimeAnimator::InfoText(slider, position));
    };
    QObject::connect(inner, &QSlider::sliderPressed, &slider, [inner, show] { show(inner->sliderPosition()); });
    QObject::connect(inner, &QSlider::sliderMoved, &slider, show);
    QObject::connect(inner, &QSlider::sliderReleased, &slider,
                     [] { IDockHost::Get().SetSliderInfoText(QString()); });
}

// The statistics block's lines: the reading, the filing with its page, and
// the seven parameter kinds in page order.
enum EStatLine
{
    eStatInit,
    eStatBase,
    eStatKinds
};
const char *const kStatLabels[eStatKinds + kOperatorXmlKinds] = {
    " init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ", " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};
// The kinds' lines in the block (it lists curves before lines and positions).
constexpr int kStatLineOfKind[kOperatorXmlKinds] = {2, 3, 4, 6, 7, 5, 8};

struct SPageStatistics
{
    double ms[eStatKinds + kOperatorXmlKinds] = {};
    int count[eStatKinds + kOperatorXmlKinds] = {};

    void Write() const
    {
        double total = 0.0;
        for (int line = 0; line < eStatKinds + kOperatorXmlKinds; ++line)
        {
            std::cout << kStatLabels[line] << static_cast<int>(ms[line]) << " ms (" << count[line] << ")\n";
            total += ms[line];
        }
        std::cout << " total   " << static_cast<int>(total) << " ms" << std::endl;
    }
};

// Texts from definition files (add-ons too) are shown as rich tooltips:
// escaped, so their markup is shown as written.
QString DefinitionToolTip(const QString &text) { return RichToolTip(text.toHtmlEscaped()); }

QString DockText(const char *source)
{
    return QCoreApplication::translate("HDRPostProcessingDockWidget", source);
}

QPushButton *MakeButton(QWidget *parent, const char *icon, const char *tooltip)
{
    auto *button = new QPushButton(parent);
    button->setIcon(DockIcon(icon));
    button->setToolTip(RichToolTip(DockText(tooltip)));
    return button;
}

// Marks the texture slots a texture slider offers, within the engine's
// slots: an add-on's range beyond them names no texture.
void MarkTextureSlots(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, MP_TEXTURE_SLOTS - 1);
    for (int slot = first; slot <= last; ++slot)
        MP_UI_SetTextureRequired(slot, 1);
}

// The page of one definition and the record of its widgets, built row by row.
class CPageBuilder
{
public:
    CPageBuilder(HDRPostProcessingDockWidget *dock, QGroupBox *page, QVBoxLayout *layout)
        : m_pDock(dock)
        , m_pPage(page)
        , m_pLayout(layout)
        , m_iTier(dock::ScreenTier())
        , m_bWide(dock::WideScreen())
    {
    }

    void Add(const SOperatorXmlParameter &parameter, SPPOperatorWidgets &widgets)
    {
        switch (parameter.kind)
        {
        case EOperatorXmlKind::eCOMBO:
            AddCombo(parameter, widgets);
            break;
        case EOperatorXmlKind::eGEOMETRY:
            AddGeometry(parameter, widgets);
            break;
        case EOperatorXmlKind::eSLIDER:
            AddSlider(parameter, widgets);
            break;
        default:
            AddPicker(parameter, widgets);
            break;
        }
    }

private:
    QHBoxLayout *AddRow()
    {
        auto *row = new QHBoxLayout();
        m_pLayout->addLayout(row);
        return row;
    }

    void AddCombo(const SOperatorXmlParameter &parameter, SPPOperatorWidgets &widgets)
    {
        using Dock = HDRPostProcessingDockWidget;
        QHBoxLayout *row = AddRow();
        const int height = m_bWide ? 32 : 24;
        if (parameter.shown)
        {
            QPushButton *browser =
                MakeButton(m_pPage, "HDRBrowser",
                           QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip LayerMode Browser Button"));
            browser->setFixedSize(32, m_bWide ? 32 : 26);
            browser->setFlat(true);
            browser->setCheckable(false);
            QObject::connect(browser, &QPushButton::clicked, m_pDock, &Dock::layermodeTypBrowserButtonClicked);
            row->addWidget(browser);
        }
        auto *combo = new GUI::CComboBox(m_pPage);
        auto *opacity = new GUI::CDoubleSpinBox(m_pPage);
        if (parameter.shown)
        {
            Dock::fillBlendModeComboBox(combo);
            combo->setToolTip(DefinitionToolTip(parameter.tooltip));
            combo->setMaxVisibleItems(combo->count());
            combo->setFixedSize(m_iTier * 45 / 60 + 136, height);
            combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
            opacity->setToolTip(RichToolTip(
                DockText(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip LayerEffekt SpinBox"))));
            opacity->setFixedSize(m_iTier * 13 / 60 + 55, height);
            opacity->setDecimals(0);
            opacity->setRange(0.0, 100.0);
            opacity->setSingleStep(10.0);
            opacity->setAccelerated(true);
            opacity->setValue(100.0);
            opacity->setSuffix(QStringLiteral("%"));
            opacity->setContextMenuPolicy(Qt::NoContextMenu);
            opacity->setKeyboardTracking(false);
        }
        QObject::connect(combo, &QComboBox::currentIndexChanged, m_pDock, &Dock::parameterValueChanged);
        QObject::connect(opacity, &QDoubleSpinBox::valueChanged, m_pDock, &Dock::opactiySpinBoxValueChanged);
        row->addWidget(combo);
        row->addWidget(opacity);
        widgets.appendElement(EPPWidgetElement::eCOMBO, parameter.shown, {combo, opacity, {}});
    }

    void AddGeometry(const SOperatorXmlParameter &parameter, SPPOperatorWidgets &widgets)
    {
        using Dock = HDRPostProcessingDockWidget;
        SPPElementWidgets made;
        IPositionPicker *picker = MakePicker(parameter, 5);
        made.main = picker ? picker->widget() : nullptr;
        if (picker)
        {
            // No sets at first: 128 points at (0, 0).
            for (unsigned k = 0; k < 128; ++k)
                picker->SetDefaultPoint(0.0f, 0.0f, k);
            picker->ResetToDefaults(false);
            picker->widget()->setEnabled(parameter.shown);
        }
        ConnectPicker(picker);
        if (parameter.shown)
        {
            // Edit, copy, paste, delete and preset, as the record keeps them;
            // the row shows edit, copy, paste, preset, delete.
            struct SGeometryButton
            {
                const char *icon;
                const char *tooltip;
                int extraWidth;
                Qt::Alignment alignment;
            };
            static const SGeometryButton kButtons[5] = {
                {"GeometryEdit",
                 QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButton Select"), 52,
                 Qt::AlignLeft},
                {"GeometryCopy",
                 QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonCopy Select"), 32,
                 Qt::AlignRight},
                {"GeometryPaste",
                 QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonPaste Select"), 32,
                 Qt::AlignLeft},
                {"GeometryDelete",
                 QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonClear Select"), 40,
                 Qt::AlignRight},
                {"GeometryPreset",
                 QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonPreset Select"), 32,
                 Qt::AlignHCenter},
            };
            for (int i = 0; i < 5; ++i)
            {
                QPushButton *button = MakeButton(m_pPage, kButtons[i].icon, kButtons[i].tooltip);
                button->setFixedSize(m_iTier / 8 + kButtons[i].extraWidth, m_bWide ? 40 : 32);
                QObject::connect(button, &QPushButton::clicked, m_pDock, &Dock::geometryButtonPressed);
                made.geometryButtons[i] = button;
            }
            // Pasting needs a copied set first.
            made.geometryButtons[2]->setEnabled(m_pDock->m_bGeometrySetsCopied);
            QHBoxLayout *row = AddRow();
            for (int i : {0, 1, 2, 4, 3})
                row->addWidget(made.geometryButtons[i], 0, kButtons[i].alignment | Qt::AlignVCenter);
        }
        widgets.appendElement(EPPWidgetElement::eGEOMETRY, parameter.shown, made);
    }

    void AddSlider(const SOperatorXmlParameter &parameter, SPPOperatorWidgets &widgets)
    {
        using Dock = HDRPostProcessingDockWidget;
        QHBoxLayout *row = AddRow();
        const int buttonWidth = m_bWide ? 22 : 14;
        QPushButton *button = nullptr;
        if (parameter.hasTexture)
        {
            const char *icon = m_iTier >= 150   ? "TextureSelect_150"
                               : m_iTier >= 100 ? "TextureSelect_100"
                                                : "TextureSelect_050";
            button = MakeButton(
                m_pPage, icon, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip SliderButton Texture Select"));
            button->setFixedHeight(m_bWide ? 48 : 40);
            QObject::connect(button, &QPushButton::clicked, m_pDock, &Dock::textureButtonPressed);
        }
        else
        {
            button = MakeButton(
                m_pPage, "Play", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip SliderButton Realtime Preview"));
            button->setFixedSize(buttonWidth, m_bWide ? 22 : 18);
            QObject::connect(button, &QPushButton::clicked, m_pDock, &Dock::sliderButtonPressed);
        }
        row->addWidget(button);
        // Automatic single step, scale 1.
        auto *slider = new HDRSlider(m_pPage, parameter.name, parameter.low, parameter.high, parameter.unit,
                                     parameter.minimum, parameter.maximum, 5, parameter.grating, false,
                                     parameter.style, false, 1);
        slider->setFixedWidth(m_iTier - buttonWidth + 224);
        slider->setToolTip(DefinitionToolTip(parameter.tooltip));
        slider->setDefaultRelative(parameter.defaultFraction);
        slider->setRelativeValue(parameter.defaultFraction);
        slider->m_bDisplayRadiusMode = parameter.isRadius;
        QObject::connect(slider, &HDRSlider::valueUpdated, m_pDock, &Dock::parameterValueChanged);
        ShowValueWhileHeld(*slider);
        row->addWidget(slider);
        // A texture is chosen with the button alone.
        if (parameter.hasTexture)
            slider->setVisible(false);
        widgets.appendElement(EPPWidgetElement::eSLIDER, parameter.shown, {slider, button, {}});
    }

    void AddPicker(const SOperatorXmlParameter &parameter, SPPOperatorWidgets &widgets)
    {
        int type = 0;
        EPPWidgetElement element = EPPWidgetElement::ePOSITION;
        switch (parameter.kind)
        {
        case EOperatorXmlKind::eLINE:
            type = 1;
            element = EPPWidgetElement::eLINE;
            break;
        case EOperatorXmlKind::eSPLINE:
            type = 3;
            element = EPPWidgetElement::eSPLINE;
            break;
        case EOperatorXmlKind::eCOLOR:
            type = 4;
            element = EPPWidgetElement::eCOLOR;
            break;
        default:
            break;
        }
        IPositionPicker *picker = MakePicker(parameter, type);
        if (picker)
        {
            const float *v = parameter.values;
            switch (parameter.kind)
            {
            case EOperatorXmlKind::eLINE:
                picker->SetDefaultPoint(v[0], v[1], 0);
                picker->SetDefaultPoint(v[2], v[3], 1);
                picker->ResetToDefaults(false);
                break;
            case EOperatorXmlKind::ePOSITION:
                picker->SetPositionType(parameter.positionType);
                picker->SetDefaultPoint(v[0], v[1], 0);
                picker->ResetToDefaults(false);
                break;
            case EOperatorXmlKind::eSPLINE:
                picker->SetPresetSelection(parameter.curveCategory, parameter.curvePreset);
                picker->SetColorIndex(parameter.curveColor);
                break;
            case EOperatorXmlKind::eCOLOR:
                picker->SetDefaultColor(v[0], v[1], v[2]);
                picker->ResetToDefaults(false);
                break;
            default:
                break;
            }
        }
        ConnectPicker(picker);
        widgets.appendElement(element, parameter.shown, {picker ? picker->widget() : nullptr, nullptr, {}});
    }

    IPositionPicker *MakePicker(const SOperatorXmlParameter &parameter, int type)
    {
        IPositionPicker *picker = CreatePositionPicker(type, parameter.name, m_pPage, parameter.curveCategory);
        if (!picker)
            return nullptr;
        // A page built while a stack is shown knows it like the others, and
        // its pictures (but the colour wheel) fit the image as theirs did.
        if (m_pDock->currentPostProcessing)
        {
            if (type != 4)
                picker->AdaptToImageSize();
            picker->SetOperator(m_pDock->currentPostProcessing);
        }
        QWidget *widget = picker->widget();
        // The picker's picture is three pixels wider than the dock's other
        // controls (tier + 233); a narrower widget would cut off its right
        // edge.
        widget->setFixedWidth(m_iTier + 233);
        widget->setToolTip(DefinitionToolTip(parameter.tooltip));
        m_pLayout->addWidget(widget);
        return picker;
    }

    // After the defaults are set: a preset chosen at start is no user's
    // change.
    void ConnectPicker(IPositionPicker *picker)
    {
        if (picker)
            QObject::connect(picker->widget(), SIGNAL(valueUpdated()), m_pDock, SLOT(parameterValueChanged()));
    }

    HDRPostProcessingDockWidget *m_pDock;
    QGroupBox *m_pPage;
    QVBoxLayout *m_pLayout;
    int m_iTier;
    bool m_bWide;
};
} // namespace

void HDRPostProcessingDockWidget::AddEffectsToStackedWidget(const QDomDocument &document)
{
    const double mark = MP_TimerTicks();
    const SOperatorXmlReading reading = ReadOperatorXml(document);
    AddEffectsToStackedWidget(reading, MP_TimerElapsedMs(mark));
}

void HDRPostProcessingDockWidget::AddEffectsToStackedWidget(const SOperatorXmlReading &reading, double readingMs)
{
    SPageStatistics statistics;
    double mark = 0.0;
    statistics.ms[eStatInit] = readingMs;
    statistics.count[eStatInit] = reading.operatorsSeen;

    const int tier = dock::ScreenTier();
    const int topMargin = tier >= 250 ? 8 : tier >= 140 ? 4 : 0;
    for (const SOperatorXmlDefinition &definition : reading.definitions)
    {
        mark = MP_TimerTicks();
        // Refused when the kernel is filed already (any letter case): an
        // add-on never replaces or repeats an operator read before.
        const int index = FileOperatorDefinition(definition.record, definition.typeWord);
        if (index < 0)
            continue;

        // Made on the stack it goes into: a page made without a parent was
        // styled again when the stack took it, some 200 times at start.
        auto *page = new QGroupBox(definition.record.strName, m_pEffectsStackedWidget);
        auto *layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(9, topMargin, 10, 11);
        layout->addSpacing(5);
        m_pEffectsStackedWidget->insertWidget(index, page);
        statistics.count[eStatBase] += 1;
        statistics.ms[eStatBase] += MP_TimerElapsedMs(mark);

        // What the page's controls stand for is settled now: the texture
        // slots its sliders offer are due at the first texture load, and
        // whether it has anything to set at all. The controls themselves
        // are built when the page is first needed.
        bool hasParameters = false;
        for (const SOperatorXmlParameter &parameter : definition.parameters)
        {
            mark = MP_TimerTicks();
            if (parameter.kind == EOperatorXmlKind::eSLIDER && parameter.hasTexture)
                MarkTextureSlots(parameter.minimum, parameter.maximum);
            hasParameters = hasParameters || parameter.shown ||
                            (parameter.kind != EOperatorXmlKind::eCOMBO &&
                             parameter.kind != EOperatorXmlKind::eGEOMETRY);
            const int line = kStatLineOfKind[static_cast<int>(parameter.kind)];
            statistics.ms[line] += MP_TimerElapsedMs(mark);
            statistics.count[line] += 1;
        }
        QLabel *none = nullptr;
        if (!hasParameters)
        {
            none = new QLabel(tr("keine Parameter verfügbar"), page);
            none->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            none->setStyleSheet(QStringLiteral("font: italic"));
            none->setFixedSize(tier + 233, 15);
            layout->addWidget(none);
        }
        m_vecOperatorWidgets.setBuild(
            index, [this, page, layout, none, parameters = definition.parameters](SPPOperatorWidgets &widgets) {
                CPageBuilder builder(this, page, layout);
                for (const SOperatorXmlParameter &parameter : parameters)
                    builder.Add(parameter, widgets);
                // The note stays below the rows of hidden elements.
                if (none)
                {
                    layout->removeWidget(none);
                    layout->addWidget(none);
                }
            });
    }
    statistics.Write();
}
