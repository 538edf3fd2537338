// Construction of the RAW development window: the visible left column
// (scale, colour space, white balance, RAW options), the bottom row and the
// connections. The hidden groups are built in RAWDevelopmentGroups.cpp.
#include "raw/HDRRAWDevelopmentWindow.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"
#include "model/RAWDevelopmentWindowStandIn.h"
#include "raw/RAWWindowLayout.h"
#include "raw/WhiteBalanceWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QVBoxLayout>

using namespace rawwindow;

// Stays unset by this window until its constructor has built, connected and defaulted the
// controls, so code that runs during those steps cannot reach the new window through it.
HDRRAWDevelopmentWindow *g_pRAWDevelopmentWindow = nullptr;

namespace
{
// The order here is the order of the entries in the combo box. The macro only marks the texts for
// the translation files; tr() looks them up when the box is filled.
const char *const kScaleMethods[] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "1st order BSpline"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bilinear"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "cubic bspline"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "cubic"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "O-Spline"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "sinc filter"),
};

// By index; readers use the index (it selects the colour-space matrix).
const char *const kColourSpaces[] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace sRGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Adobe RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace ProPhoto RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Apple RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Best RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Wide Gamut RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Colormatch RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace NTSC RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Beta RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Bruce RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace CIE RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Don RGB 4"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace ECI RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Ekta Space PS5"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace SMPTE-C RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace sRGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Adobe RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Apple RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Bruce RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace SMPTE-C RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace NTSC RGB-C"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace CIE RGB-E"),
};

// Expects text and tooltip already translated. The parent owns the box, but the caller still has
// to put it into a layout.
QCheckBox *MakeCheckBox(QWidget *parent, const QString &text, const QString &tooltip)
{
    auto *box = new QCheckBox(text, parent);
    box->setToolTip(ToolTip(tooltip));
    return box;
}
} // namespace

// The order of the steps matters. The groups create the controls, connectControls needs their
// pointers, and defaultClicked comes after it so that the changes it makes reach the connected
// slots. LoadSettings follows the defaults, so whatever it sets replaces them and is not
// overwritten.
HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    // 1. The members' starting values are set where they are declared.
    // 2.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("rawdevelopment")));
    setWindowTitle(tr("RAW-Entwicklung vornel"));
    // 3. The base's content row always takes its size hint.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
    // Nested in the base's layout, which takes ownership of it. With the fixed size constraint
    // above, the window follows the size its content asks for and the user cannot resize it.
    auto *mainLayout = new QVBoxLayout();
    m_pMainLayout->addLayout(mainLayout);
    // 4.
    createImageTypeGroup(mainLayout);
    // 5.
    auto *columns = new QHBoxLayout();
    mainLayout->addLayout(columns);
    auto *left = new QVBoxLayout();
    auto *right = new QVBoxLayout();
    // Both columns are packed to the top, so the shorter one leaves its spare height below its
    // groups instead of spreading them apart.
    left->setAlignment(Qt::AlignTop);
    right->setAlignment(Qt::AlignTop);
    columns->addLayout(left);
    columns->addLayout(right);
    createLeftColumn(left);
    createRightColumn(right);
    // 6.
    createBottomRow(mainLayout);
    // 7.
    connectControls();
    // 8.
    defaultClicked();
    adjustSize();
    // The window is made known only now, when its controls exist and hold their default values.
    g_pRAWDevelopmentWindow = this;
    SetBuiltRAWDevelopmentWindow(this);
    m_pConfirmButton->setFocus(Qt::OtherFocusReason);
    createInfoPanel();
    LoadSettings(QStringLiteral("rawdev"));
    // Runs after LoadSettings, so it finds the controls as that call left them and not at the
    // plain defaults.
    PublishLoadSettings();
    // A load that starts reads the controls as they are at that moment.
    ProgramRAWLoadSettingsWindow().SetReader([this] { return loadSettings(); });
}

// The reader set by the constructor captures this window, so it must be gone before the window is.
// If a second window was built meanwhile, the global points to that one: destroying the first then
// leaves the second's pointer and reader in place.
HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    if (g_pRAWDevelopmentWindow == this)
    {
        g_pRAWDevelopmentWindow = nullptr;
        ProgramRAWLoadSettingsWindow().SetReader({});
    }
    ClearBuiltRAWDevelopmentWindow(this);
}

// Fills the column from top to bottom in the order of the addWidget calls. Controls are created
// with the window as parent, but adding them to a group's layout makes them children of that group
// box, so they are shown, disabled and destroyed with it.
void HDRRAWDevelopmentWindow::createLeftColumn(QVBoxLayout *column)
{
    // Shared by the scale spin box and the method box, so that both have the same height in their
    // row.
    const int lineHeight = BySize(24, 32);

    // Scale: percentage of the pixel count and the resampling method.
    m_pScaleGroupBox = new QGroupBox(tr("Skalierung"), this);
    m_pScaleGroupBox->setFixedWidth(kGroupWidth);
    m_pScaleGroupBox->setToolTip(ToolTip(tr("RAW Skalierung Groupbox")));
    auto *scaleLayout = new QHBoxLayout(m_pScaleGroupBox);
    m_pScaleSpinBox = new GUI::CDoubleSpinBox(this);
    // Whole percentages from 10 to 900 in steps of 10; values set outside are clamped to the
    // nearer end. From 100 to 900 takes 80 steps, which is why holding the arrow is accelerated
    // below.
    m_pScaleSpinBox->setRange(10.0, 900.0);
    m_pScaleSpinBox->setSingleStep(10.0);
    m_pScaleSpinBox->setDecimals(0);
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
    // The spin box offers no context menu of its own; a right click is left to its parent.
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScaleSpinBox->setFixedSize(80, lineHeight);
    m_pScaleSpinBox->setToolTip(ToolTip(tr("RAW Skalierung Spinbox")));
    scaleLayout->addWidget(m_pScaleSpinBox);
    m_pScaleComboBox = new GUI::CComboBox(this, false);
    // Entries go in without a gap, so the index in the box equals the index in the table. All six
    // fit into the open list without scrolling.
    for (const char *method : kScaleMethods)
        m_pScaleComboBox->addItem(tr(method));
    m_pScaleComboBox->setMaxVisibleItems(6);
    m_pScaleComboBox->setFixedSize(325, lineHeight);
    m_pScaleComboBox->setToolTip(ToolTip(tr("RAW Skalierung Methode")));
    scaleLayout->addWidget(m_pScaleComboBox);
    column->addWidget(m_pScaleGroupBox);

    // Colour space.
    m_pColorspaceGroupBox = new QGroupBox(tr("Farbraum"), this);
    // Unchecking the group disables its children, and with them the combo box that is added to its
    // layout below.
    m_pColorspaceGroupBox->setCheckable(true);
    m_pColorspaceGroupBox->setFixedWidth(kGroupWidth);
    m_pColorspaceGroupBox->setToolTip(ToolTip(tr("RAW Farbraum Groupbox")));
    auto *colourLayout = new QVBoxLayout(m_pColorspaceGroupBox);
    colourLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pColorspaceComboBox = new GUI::CComboBox(this, false);
    // The index is the value readers rely on: sRGB is 0 and CIE RGB-E is 23. A new entry belongs
    // at the end of the table, since one put in earlier would shift the meaning of those after it.
    for (const char *space : kColourSpaces)
        m_pColorspaceComboBox->addItem(tr(space));
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    m_pColorspaceComboBox->setFixedWidth(430);
    // Only a large screen forces a height here; otherwise the box keeps the height its style gives
    // it.
    if (LargeScreen())
        m_pColorspaceComboBox->setFixedHeight(32);
    m_pColorspaceComboBox->setToolTip(ToolTip(tr("RAW Farbraum")));
    colourLayout->addWidget(m_pColorspaceComboBox);
    column->addWidget(m_pColorspaceGroupBox);

    // Called between the colour space and the options because the order of the calls decides the
    // place in the column.
    createWhiteBalanceGroup(column);

    // The four automatic RAW options.
    m_pRAWOptionsGroupBox = new QGroupBox(tr("RAW-Optionen"), this);
    m_pRAWOptionsGroupBox->setFixedWidth(kGroupWidth);
    m_pRAWOptionsGroupBox->setToolTip(ToolTip(tr("RAW Optionen Groupbox")));
    auto *optionsLayout = new QVBoxLayout(m_pRAWOptionsGroupBox);
    optionsLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    optionsLayout->setSpacing(4);
    // The space at the end of the tooltip text is part of its translation key. Without it the
    // lookup would miss and the key itself would be shown.
    m_pRAWNormalizeCheckBox =
        MakeCheckBox(this, tr("automatische Farb-Normalisierung"), tr("tooltip RAW auto-Normalize "));
    m_pRAWjpgprvlumCheckBox = MakeCheckBox(this, tr("Kameradislay Anpassung"), tr("tooltip RAW ajpgprvlum"));
    m_pRAWOptimizeCheckBox = MakeCheckBox(this, tr("automatische Optimieren"), tr("tooltip RAW auto-Optimize "));
    m_pOrientationCheckBox =
        MakeCheckBox(this, tr("automatische Drehung"), tr("RAW Exif Orientation Automatic Rotate"));
    for (QCheckBox *box : {m_pRAWNormalizeCheckBox, m_pRAWjpgprvlumCheckBox, m_pRAWOptimizeCheckBox,
                           m_pOrientationCheckBox})
        optionsLayout->addWidget(box);
    column->addWidget(m_pRAWOptionsGroupBox);
}

// Three widgets share one row: the alignments hold the reset button at the left, the check box in
// the middle and the confirm button at the right, each at its own size instead of stretched over
// its cell.
void HDRRAWDevelopmentWindow::createBottomRow(QVBoxLayout *mainLayout)
{
    const int buttonSize = BySize(34, 42);
    auto *row = new QHBoxLayout();
    mainLayout->addLayout(row);

    m_pDefaultButton = new GUI::CPushButton(this);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setFixedSize(buttonSize, buttonSize);
    m_pDefaultButton->setToolTip(ToolTip(tr("RAW auf Standardwerte zurücksetzen")));
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);

    m_pShowAgainCheckBox = MakeCheckBox(this, tr("Fenster immer anzeigen"), tr("Tooltip Fenster immer anzeigen"));
    row->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignHCenter);

    m_pConfirmButton = new GUI::CPushButton(this);
    m_pConfirmButton->setIcon(QIcon::fromTheme(QStringLiteral("Continue")));
    m_pConfirmButton->setFixedSize(buttonSize, buttonSize);
    m_pConfirmButton->setToolTip(ToolTip(tr("RAW Bestätigen")));
    // The main window builds this window before it installs its services:
    // the stand-in gives the same sheet in the style of a first start.
    MainWindowServices::Get().SetGreenGradientButtonStyle(m_pConfirmButton);
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight);
}

// Needs every control to exist already, so it runs after the group builders. Signatures given as
// strings are matched at run time: a misspelt one still compiles, prints a warning and leaves the
// control without effect.
void HDRRAWDevelopmentWindow::connectControls()
{
    // String signatures: the float slots and signals are matched by "f32".
    for (GUI::CPushButton *button : imageTypeButtons())
        connect(button, SIGNAL(clicked()), this, SLOT(imageTypeClicked()));
    for (QPushButton *button : denoiseQualityButtons())
        connect(button, SIGNAL(clicked()), this, SLOT(denoiseQualityClicked()));
    for (QPushButton *button : alignmentQualityButtons())
        connect(button, SIGNAL(clicked()), this, SLOT(alignQualityClicked()));
    // toggled also fires when code changes the state, so defaults and restored values reach the
    // slot too. The clicked signals used elsewhere here answer a click but not a setChecked call.
    for (QCheckBox *box : alignmentCorrectionBoxes())
        connect(box, SIGNAL(toggled(bool)), this, SLOT(alignmentAlgorithmSelected()));
    connect(m_pDeGhostGroupBox, SIGNAL(clicked()), this, SLOT(deGhostLocalClicked()));
    connect(m_pDeGhostLocalCheckBox, SIGNAL(clicked()), this, SLOT(deGhostLocalClicked()));
    connect(m_pDefaultButton, SIGNAL(clicked()), this, SLOT(defaultClicked()));
    connect(m_pConfirmButton, SIGNAL(clicked()), this, SLOT(confirmClicked()));
    // White balance.
    connect(m_pWhiteBalanceListWidget, SIGNAL(currentRowChanged(int)), this, SLOT(whiteBalanceSelected(int)));
    // editingFinished comes once, on Enter or when the focus leaves, while valueChanged below
    // comes with each change of the number, including one made by code.
    connect(m_pWhiteBalanceSpinBox, SIGNAL(editingFinished()), this, SLOT(whiteBalanceSpinboxUpdated()));
    // The parameter type picks the overload of whiteBalanceSelected: the list passes a row as int,
    // which is -1 when no row is current, and the label passes an f32.
    connect(m_pWhiteBalanceLabel, SIGNAL(valueSelected(f32)), this, SLOT(whiteBalanceSelected(f32)));
    connect(m_pWhiteBalanceSpinBox, SIGNAL(gotFocus()), this, SLOT(whiteBalanceSpinboxChanged()));
    connect(m_pWhiteBalanceSpinBox, SIGNAL(valueChanged(int)), this, SLOT(whiteBalanceSpinboxChanged()));
}

// Position i holds button i + 1, so the fourth button is at index 3. The array is put together
// from the members on each call and holds plain pointers, which are usable only once the group has
// been built; ownership stays with the widgets' parents.
std::array<GUI::CPushButton *, 9> HDRRAWDevelopmentWindow::imageTypeButtons() const
{
    return {m_pImageTypeButton1, m_pImageTypeButton2, m_pImageTypeButton3, m_pImageTypeButton4, m_pImageTypeButton5,
            m_pImageTypeButton6, m_pImageTypeButton7, m_pImageTypeButton8, m_pImageTypeButton9};
}

std::array<QPushButton *, 3> HDRRAWDevelopmentWindow::denoiseQualityButtons() const
{
    return {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3};
}

std::array<QPushButton *, 5> HDRRAWDevelopmentWindow::alignmentQualityButtons() const
{
    return {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
            m_pAlignmentQualityButton4, m_pAlignmentQualityButton5};
}

// The fixed order is displacement, rotation, zoom, detail, micro details; code that goes by index
// depends on it.
std::array<QCheckBox *, 5> HDRRAWDevelopmentWindow::alignmentCorrectionBoxes() const
{
    return {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
            m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox};
}

// Same numbering as the image type buttons, index 0 for button 1 up to index 7 for button 8.
// connectControls does not use this list.
std::array<GUI::CPushButton *, 8> HDRRAWDevelopmentWindow::deGhostGradientButtons() const
{
    return {m_pDeGhostGradientButton1, m_pDeGhostGradientButton2, m_pDeGhostGradientButton3,
            m_pDeGhostGradientButton4, m_pDeGhostGradientButton5, m_pDeGhostGradientButton6,
            m_pDeGhostGradientButton7, m_pDeGhostGradientButton8};
}
