// The "Speicherformate" page: JPEG quality and variants, TIFF and PNG
// compression and PNG interlacing. The result writer turns these controls
// into its save flags each time it writes a file; the page only holds them.
#include "options/HDROptionsWindow.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "options/OptionsLayout.h"
#include "options/OptionsPageParts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

using namespace optionswindow;

namespace
{
// A group's column: aligned left and vertically centred, one row.
QHBoxLayout *NewGroupRow(QGroupBox *group)
{
    // The width is fixed, so the three groups are equally wide and the expanding spacers of the
    // Jpeg and Png rows have a surplus to share.
    group->setFixedWidth(BySize(689, 877));
    auto *column = new QVBoxLayout(group);
    column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // This column is built by hand rather than with NewGroupColumn, so it keeps the style's own
    // margins and has to add the large-screen spacing itself.
    if (IsLargeScreen())
        column->addSpacing(12);
    auto *row = new QHBoxLayout();
    column->addLayout(row);
    return row;
}

// The gap between controls of a row, growing with the group.
void AddSpacer(QHBoxLayout *row)
{
    // Ten is the least width; MinimumExpanding lets the spacers of a row take up what its controls
    // leave of the group's fixed width.
    row->addItem(new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// One check box of the page. The pointer to member lets addCheckBox both create the control and
// store it in the right field of the window, so a further variant needs only a new constant and a
// call.
struct SCheckBoxRow
{
    QCheckBox *HDROptionsWindow::*member;
    const char *text;
    const char *toolTip;
    const char *key;
};
const SCheckBoxRow kJpegOptimize = {&HDROptionsWindow::m_pFFjpgOptimizeCheckBox,
                                    QT_TRANSLATE_NOOP("HDROptionsWindow", "Optimiertes Jpeg"),
                                    QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Jpeg optimize"),
                                    "fileformat/m_pFFjpgOptimizeCheckBox"};
const SCheckBoxRow kJpegProgressive = {&HDROptionsWindow::m_pFFjpgProgressiveCheckBox,
                                       QT_TRANSLATE_NOOP("HDROptionsWindow", "Progressive Jpeg speichern"),
                                       QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Jpeg progressive"),
                                       "fileformat/m_pFFjpgProgressiveCheckBox"};
const SCheckBoxRow kPngInterlace = {&HDROptionsWindow::m_pFFpngInterlaceCheckBox,
                                    QT_TRANSLATE_NOOP("HDROptionsWindow", "Interlaced"),
                                    QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip png interlace"),
                                    "fileformat/m_pFFpngInterlaceCheckBox"};

// The compression choices; the writer reads the index (TIFF: none,
// PackBits, Deflate, LZW; PNG: none, fastest, default, best).
struct SCompressionRow
{
    QLabel *HDROptionsWindow::*label;
    GUI::CComboBox *HDROptionsWindow::*box;
    // Exactly four entries: a shorter list would leave null pointers, which addCompression would
    // hand to tr.
    const char *items[4];
    const char *toolTip;
    const char *key;
};
// The position of an entry is its meaning, so a new choice in the middle shifts those behind it:
// index 2 is Deflate here but the normal level in kPngCompression. The macro only marks the texts;
// addCompression translates them.
const SCompressionRow kTiffCompression = {
    &HDROptionsWindow::m_pFFtifCompressionLabel,
    &HDROptionsWindow::m_pFFtifCompressionComboBox,
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "nicht komprimiert"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Packbits"),
     QT_TRANSLATE_NOOP("HDROptionsWindow", "Deflate"), QT_TRANSLATE_NOOP("HDROptionsWindow", "LZW")},
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Fileformat Tif Compression Type"),
    "fileformat/m_pFFtifCompressionComboBox"};
const SCompressionRow kPngCompression = {
    &HDROptionsWindow::m_pFFpngCompressionLabel,
    &HDROptionsWindow::m_pFFpngCompressionComboBox,
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "nicht komprimiert"),
     QT_TRANSLATE_NOOP("HDROptionsWindow", "png compress schnell"),
     QT_TRANSLATE_NOOP("HDROptionsWindow", "png compress normal"),
     QT_TRANSLATE_NOOP("HDROptionsWindow", "png compress maximal")},
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Fileformat Png Compression Type"),
    "fileformat/m_pFFpngCompressionComboBox"};
} // namespace

// Creates the page, then fills the Jpeg, Tiff and Png groups from the tables above through two
// local helpers. A control gets its key and its starting state before its change signal is
// connected, so building the page does not reach anythingChanged through it.
void HDROptionsWindow::createFileFormatPage()
{
    // 1.
    m_pFileFormatPage = NewPage("properties_fileformat");
    const auto addCheckBox = [this](QHBoxLayout *row, const SCheckBoxRow &entry) {
        QCheckBox *box = NewCheckBox(m_pFileFormatPage, entry.text, entry.toolTip, entry.key);
        // toggled also fires when code changes the state, so a stored setting put into the box
        // reaches anythingChanged unless signals are blocked.
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(box);
        this->*entry.member = box;
    };
    const auto addCompression = [this](QHBoxLayout *row, const SCompressionRow &entry) {
        QLabel *label = NewLabel(m_pFileFormatPage, tr("Kompression"), 120);
        row->addWidget(label);
        this->*entry.label = label;
        GUI::CComboBox *box = NewComboBox(m_pFileFormatPage, 200, entry.toolTip, entry.key);
        for (const char *item : entry.items)
            box->addItem(tr(item));
        // Connected after the entries are in: the first addItem moves a QComboBox from index -1 to
        // 0, which would otherwise count as a change.
        connect(box, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(box);
        this->*entry.box = box;
    };

    // 2. "Jpeg": quality from a small file to the best picture (the writer's
    // quality is the slider's value), then the two variants.
    QHBoxLayout *row = NewGroupRow(NewGroup(m_pFileFormatPage, tr("Jpeg")));
    m_pFFjpgQualitySlider = new HDRSlider(m_pFileFormatPage, tr("Qualität"), tr("kleine Datei"), tr("hoch"),
                                          QStringLiteral("%"), 10, 100, 1, 1, true,
                                          QStringLiteral("stop:0 #bf3f3f, stop:1 #3fbf3f"), false, 1);
    // The starting value equals the default of 95, and both are set before valueUpdated is
    // connected below.
    m_pFFjpgQualitySlider->setDefaultValue(95);
    m_pFFjpgQualitySlider->setValueSynced(95);
    m_pFFjpgQualitySlider->setFixedWidth(SliderWidth());
    m_pFFjpgQualitySlider->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip jpg qualität")));
    // The key names the stored setting, so it must stay as it is even if the member is renamed;
    // otherwise a saved quality is no longer found.
    SetOptionsKey(m_pFFjpgQualitySlider, "fileformat/m_pFFjpgQualitySlider");
    connect(m_pFFjpgQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
    row->addWidget(m_pFFjpgQualitySlider);
    AddSpacer(row);
    addCheckBox(row, kJpegOptimize);
    AddSpacer(row);
    addCheckBox(row, kJpegProgressive);
    AddSpacer(row);

    // "Tiff".
    row = NewGroupRow(NewGroup(m_pFileFormatPage, tr("Tiff")));
    addCompression(row, kTiffCompression);

    // "Png".
    row = NewGroupRow(NewGroup(m_pFileFormatPage, tr("Png")));
    addCompression(row, kPngCompression);
    AddSpacer(row);
    addCheckBox(row, kPngInterlace);
    AddSpacer(row);
}
