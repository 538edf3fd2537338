// The category area above the tiles: the filter buttons in rows of two, the
// favourites button, the tool buttons, import and export, the search line
// and the search-tag combo.
#include "presets/HDRPresetsDockWidget.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

#include <iostream>

namespace
{
// A width of exactly 3840 already counts as large. The result picks the button heights and the
// gaps while the area is being built, and the fixed sizes set from it are not recomputed here
// afterwards.
bool CategoryLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

struct SCategory
{
    // Untranslated source text: QT_TRANSLATE_NOOP only marks it for the translation tools, and
    // tr() in addCategoryButton looks it up at run time. The context in the macro has to stay the
    // class name, or that lookup finds nothing.
    const char *text;
    // Stored untranslated in the button, so filtering by it does not depend on the program
    // language. It is read as Latin-1.
    const char *key;
};

// Rows 2 to 7 of the area, two categories each.
const SCategory kCategoryRows[][2] = {
    {{QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Natürlich"), "natural"},
     {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Surreal"), "surreal"}},
    {{QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Landschaft"), "landscape"},
     {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Architektur"), "architecture"}},
    {{QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Portrait"), "portrait"},
     {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Künstlerisch"), "artistic"}},
    {{QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Zeichnungen"), "painting"},
     {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Fotostil"), "fotostyle"}},
    {{QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Lichteffekt"), "lightfx"},
     {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Kirlian"), "kirlian"}},
    {{QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Farbschema"), "colorscheme"},
     {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Rahmen"), "border"}},
};

// The category keys as a preset's full name shows them (its category before
// its name: what the search line matches and the gallery and browser
// captions show), translated in the context the operator stack reads them
// from.
[[maybe_unused]] const char *const kCategoryTitles[] = {
    QT_TRANSLATE_NOOP("PPPresetCategory", "natural"),     QT_TRANSLATE_NOOP("PPPresetCategory", "surreal"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "landscape"),   QT_TRANSLATE_NOOP("PPPresetCategory", "architecture"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "portrait"),    QT_TRANSLATE_NOOP("PPPresetCategory", "artistic"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "painting"),    QT_TRANSLATE_NOOP("PPPresetCategory", "fotostyle"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "lightfx"),     QT_TRANSLATE_NOOP("PPPresetCategory", "kirlian"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "colorscheme"), QT_TRANSLATE_NOOP("PPPresetCategory", "border"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "user"),
};

// Appends an empty row to the area, which owns it from then on. A negative spacing leaves the
// row's own spacing unset, and Qt then takes over that of the parent layout.
QHBoxLayout *NewRow(QVBoxLayout *area, int spacing)
{
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        row->setSpacing(spacing);
    area->addLayout(row);
    return row;
}

void AddGap(QVBoxLayout *area) { area->addSpacing(CategoryLargeScreen() ? 4 : 2); }
} // namespace

// Creates a checkable filter button and records it, but leaves placing it in a row to the caller.
// Call order matters: the position in m_vCategoryButtons is the button's index from then on, and
// the very first call gets the checked button.
_QPushButton *HDRPresetsDockWidget::addCategoryButton(QWidget *parent, const char *text, const char *key, int height)
{
    const QString label = tr(text);
    auto *button = new _QPushButton(parent, label, QString::fromLatin1(key));
    button->setCheckable(true);
    // Half the dock width class plus 126. If DockWidthClass() gave 100, a button would be 176 wide
    // and a row of two, with its spacing of 2, 354.
    button->setFixedWidth(DockWidthClass() / 2 + 126);
    button->setFixedHeight(height);
    // "Alle", the first button, starts checked.
    button->setChecked(m_vCategoryButtons.isEmpty());
    connect(button, SIGNAL(clicked()), this, SLOT(filterButtonClicked()));
    // Both lists grow together, so an index into the texts fits the button at the same index.
    m_lCategoryTexts.append(label);
    m_vCategoryButtons.append(button);
    if (MP_UI_GetDebugLevel() != 0)
        std::cout << " Create Preset Category: " << label.toStdString() << std::endl;
    return button;
}

// Builds the area from top to bottom and fills the dock's button and field pointers. It has to run
// once, with m_vCategoryButtons still empty, because the checked start button and the widths taken
// from button 0 rely on that. The area widget is created without a parent, so the caller has to
// place it.
void HDRPresetsDockWidget::createCategoryArea()
{
    const bool large = CategoryLargeScreen();
    const int toolHeight = large ? 32 : 24;
    m_pCategoryArea = new QWidget();
    auto *area = new QVBoxLayout(m_pCategoryArea);
    area->setContentsMargins(2, 0, 2, 2);
    area->setSpacing(1);
    // Ties the widget to the layout's size hint, so it cannot be stretched or squeezed and its
    // size follows from the fixed sizes of the controls.
    area->setSizeConstraint(QLayout::SetFixedSize);

    // Row 1: the two wide buttons are given 24 (28) and grow by 10 on a
    // large screen.
    const int firstHeight = large ? 28 + 10 : 24;
    QHBoxLayout *row = NewRow(area, 2);
    // Has to stay the first button added: it starts checked, and later rows read their widths from
    // index 0.
    row->addWidget(addCategoryButton(m_pCategoryArea, QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Alle"), "", firstHeight));
    row->addWidget(
        addCategoryButton(m_pCategoryArea, QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Benutzer"), "user", firstHeight));
    AddGap(area);
    // Rows 2 to 7.
    const int height = large ? 30 : 20;
    for (const auto &pair : kCategoryRows)
    {
        row = NewRow(area, 2);
        for (const SCategory &category : pair)
            row->addWidget(addCategoryButton(m_pCategoryArea, category.text, category.key, height));
    }
    AddGap(area);
    // Row 8: the favourites button, as wide as a row of two.
    row = NewRow(area, 2);
    _QPushButton *favourites =
        addCategoryButton(m_pCategoryArea, QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Favouriten"), "favourites", height);
    // "Alle" and "Benutzer" hold 0 and 1 and the six table rows 2 to 13, which makes this 14.
    // Taken from the list size, it stays right when the table grows.
    m_iFavouritesButtonIndex = int(m_vCategoryButtons.size()) - 1;
    // The extra 2 is the spacing between two buttons in a row. setFixedWidth resizes a button at
    // once, so width() is already valid before any layout has run.
    favourites->setFixedWidth(2 * m_vCategoryButtons[0]->width() + 2);
    favourites->setFixedHeight(toolHeight);
    favourites->setIcon(QIcon::fromTheme(QStringLiteral("PresetFavourite")));
    row->addWidget(favourites);
    AddGap(area);

    // Row 9: gallery, preset browser, combiner.
    const int wideTool = m_vCategoryButtons[0]->width() - 17;
    // The slot has to come from the SLOT() macro, since this is a string-based connect: a misspelt
    // name still compiles and only fails at run time.
    const auto toolButton = [&](const char *icon, const QString &tooltip, int width, const char *slot) {
        auto *button = new GUI::CPushButton(m_pCategoryArea);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        button->setToolTip(RichToolTip(tooltip));
        button->setFixedSize(width, toolHeight);
        connect(button, SIGNAL(clicked()), this, slot);
        return button;
    };
    row = NewRow(area, 2);
    row->setAlignment(Qt::AlignLeft);
    // The row comes out as wide as two category buttons of width W: twice W - 17, plus 32 and two
    // spacings of 2, is 2W + 2.
    m_pGalleryButton = toolButton("Gallery", tr("tooltip Galerie erstellen"), wideTool, SLOT(galleryButtonClicked()));
    m_pPresetBrowserButton =
        toolButton("HDRBrowser", tr("tooltip PresetBrowser erstellen"), 32, SLOT(presetBrowserButtonClicked()));
    m_pCombineButton = toolButton("PresetCombiner", tr("tooltip Votreinstellungen kombinieren"), wideTool,
                                  SLOT(combineButtonClicked()));
    row->addWidget(m_pGalleryButton);
    row->addWidget(m_pPresetBrowserButton);
    row->addWidget(m_pCombineButton);

    // Row 10: import and export.
    row = NewRow(area, 2);
    // Two buttons of W - 17 and one spacing make 2W - 32, which is 34 less than the other rows.
    // Left alignment keeps them together at the left edge instead of spreading them over the spare
    // width.
    row->setAlignment(Qt::AlignLeft);
    const auto plainButton = [&](const QString &text, const QString &tooltip, const char *slot) {
        auto *button = new QPushButton(text, m_pCategoryArea);
        button->setToolTip(RichToolTip(tooltip));
        button->setFixedSize(wideTool, toolHeight);
        connect(button, SIGNAL(clicked()), this, slot);
        return button;
    };
    row->addWidget(plainButton(tr("Preset Import"), tr("Tooltip Preset Import"), SLOT(importButtonClicked())));
    row->addWidget(plainButton(tr("Preset Export"), tr("Tooltip Preset Export"), SLOT(exportButtonClicked())));

    // Row 11: the search line and the search-tag combo.
    row = NewRow(area, -1);
    m_pSearchLineEdit = new GUI::CLineEdit(1, QStringLiteral("LineeditSearch"), m_pCategoryArea);
    m_pSearchLineEdit->setToolTip(RichToolTip(tr("Tooltip PP Preset Suchfilter")));
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedSize(DockWidthClass() / 2 + 126, toolHeight);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // textChanged also fires when code changes the text, so clearing the line from the program
    // updates the filter just as typing does, unless signals are blocked.
    connect(m_pSearchLineEdit, SIGNAL(textChanged(QString)), this, SLOT(updateSearchFilterList()));
    row->addWidget(m_pSearchLineEdit);
    m_pFilterTagComboBox = new GUI::CComboBox(m_pCategoryArea, false);
    m_pFilterTagComboBox->setToolTip(RichToolTip(tr("Tooltip PP Preset SearchTag Combobox")));
    m_pFilterTagComboBox->setMaxVisibleItems(20);
    m_pFilterTagComboBox->setCurrentIndex(1);
    // One pixel wider than the search line: this row inherits the area's spacing of 1 instead of
    // 2, and W + 1 + (W + 1) again gives 2W + 2.
    m_pFilterTagComboBox->setFixedSize(DockWidthClass() / 2 + 127, toolHeight);
    // Connected after the index is set above, so that call does not run the filter slot while the
    // area is still being built.
    connect(m_pFilterTagComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(filterTagComboBoxIndexChanged(int)));
    row->addWidget(m_pFilterTagComboBox);
}
