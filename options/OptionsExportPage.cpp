// The "Export" page: the format and name of the file handed to an external
// editor, and the twelve editor slots, each a selecting check box, a rename
// button, the program's path and a "..." that chooses the program.
#include "options/HDROptionsWindow.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "options/OptionsLayout.h"
#include "options/OptionsPageParts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

using namespace optionswindow;

namespace
{
// The export formats in list order, with the file ending each one writes.
struct SExportFormat
{
    const char *text;
    const char *extension;
};
const SExportFormat kExportFormats[] = {
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "TIF 8-Bit (*.tif)"), ".tif"},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "Jpeg 8-Bit (*.jpg)"), ".jpg"},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "TIFF 16-Bit (*.tiff)"), ".tiff"},
};
// 16-bit TIFF loses nothing of the result: the choice until the defaults.
constexpr int kInitialExportFormat = 2;

// The names of the first four slots; slots 1 to 3 belong to particular
// editors and keep their names.
const char *const kFixedEditorNames[] = {
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter CS6"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter LR4"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter ELE11"),
};
// A free slot until the user names it; the same in every language.
const char *const kUnnamedEditor = "---";

bool IsRenamable(int slot) { return slot == 0 || slot > 3; }

// The look of a slot's rename button, by whether the slot may be renamed.
struct SRenameButton
{
    const char *icon;
    const char *toolTip;
};
const SRenameButton kRenameButtons[2] = {
    {"RenameExternalEditorNo",
     QT_TRANSLATE_NOOP("HDROptionsWindow", "tooltip Externe Anwendung kann nicht umbenannt werden")},
    {"RenameExternalEditor", QT_TRANSLATE_NOOP("HDROptionsWindow", "tooltip Externe Anwendung umbenennen")},
};

// A one-line field of the page: clear button, no icon, no context menu.
GUI::CLineEdit *NewLineEdit(QWidget *parent, QSize size)
{
    auto *edit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), parent);
    edit->setFixedSize(size);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}
} // namespace

void HDROptionsWindow::createExportPage()
{
    // 1. Same object name as the program page, for the same background.
    m_pExportPage = NewPage("properties_program");
    // 2.
    QGroupBox *group = NewGroup(m_pExportPage, tr("Externe Programme"));
    auto *layout = new QHBoxLayout(group);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *column = new QVBoxLayout();
    if (IsLargeScreen())
        column->addSpacing(12);
    layout->addLayout(column);
    layout->addSpacing(25);
    // 3., 4.
    createExportFormatRow(column);
    column->addSpacing(10);
    // 5., 6.
    createExportNameRow(column);
    column->addSpacing(10);
    // 7., 8., 9.
    createExternalEditorRows(column);
}

void HDROptionsWindow::createExportFormatRow(QVBoxLayout *column)
{
    auto *row = NewRow(column);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pExportFormatLabel = NewLabel(m_pExportPage, tr("Exportformat:"), BySize(164, 214));
    row->addWidget(m_pExportFormatLabel);

    m_pExportFormatComboBox = NewComboBox(m_pExportPage, BySize(130, 180),
                                          QT_TRANSLATE_NOOP("HDROptionsWindow", "tooltip Exportformat"),
                                          "external/saveformat");
    for (const SExportFormat &format : kExportFormats)
        m_pExportFormatComboBox->addItem(tr(format.text), QString::fromLatin1(format.extension));
    m_pExportFormatComboBox->setCurrentIndex(kInitialExportFormat);
    // Wider than its size class where a translated entry needs it: each
    // entry shows whole beside the drop-down arrow.
    constexpr int kArrowRoom = 26;
    int widest = 0;
    for (int i = 0; i < m_pExportFormatComboBox->count(); ++i)
        widest = std::max(widest, WidthForText(m_pExportFormatComboBox, m_pExportFormatComboBox->itemText(i), 0));
    m_pExportFormatComboBox->setFixedWidth(std::max(BySize(130, 180), widest + kArrowRoom));
    connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    row->addWidget(m_pExportFormatComboBox);
    // Pushes the check box to the right end of the row.
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    m_pUseOriginalPathCheckBox =
        NewCheckBox(m_pExportPage, QT_TRANSLATE_NOOP("HDROptionsWindow", "Exportdateien im Originalpfad speichern"),
                    QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip im Originalpfad speichern"),
                    "external/useoriginalpath");
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    row->addWidget(m_pUseOriginalPathCheckBox);
}

void HDROptionsWindow::createExportNameRow(QVBoxLayout *column)
{
    auto *row = NewRow(column);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const struct
    {
        QLabel *HDROptionsWindow::*label;
        const char *caption;
        GUI::CLineEdit *HDROptionsWindow::*edit;
        const char *toolTip;
        const char *key;
        const char *text;
    } fields[] = {
        {&HDROptionsWindow::m_pFilePrefixLabel, QT_TRANSLATE_NOOP("HDROptionsWindow", "Datei-Prefix:"),
         &HDROptionsWindow::m_pFilePrefixLineEdit, QT_TRANSLATE_NOOP("HDROptionsWindow", "Prefix eingeben"),
         "external/exportprefix", "Export"},
        {&HDROptionsWindow::m_pFileSuffixLabel, QT_TRANSLATE_NOOP("HDROptionsWindow", "Datei-Suffix:"),
         &HDROptionsWindow::m_pFileSuffixLineEdit, QT_TRANSLATE_NOOP("HDROptionsWindow", "Suffix eingeben"),
         "external/exportsuffix", ""},
    };
    for (const auto &field : fields)
    {
        QLabel *label = NewLabel(m_pExportPage, tr(field.caption), BySize(70, 110));
        row->addWidget(label);
        this->*field.label = label;

        GUI::CLineEdit *edit = NewLineEdit(m_pExportPage, QSize(BySize(110, 150), TallHeight()));
        edit->setToolTip(ToolTip(field.toolTip));
        // The prefix starts as "Export" in every language: it becomes part
        // of file names.
        edit->setText(QString::fromLatin1(field.text));
        SetOptionsKey(edit, field.key);
        connect(edit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(edit);
        this->*field.edit = edit;
        row->addSpacing(20);
    }
    // Filled, like the row's visibility, when the settings reach the page.
    m_pFileNameExampleLabel = NewLabel(m_pExportPage, QString(), 210);
    m_pFileNameExampleLabel->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDROptionsWindow", "Suffix Extend on FileExist")));
    row->addWidget(m_pFileNameExampleLabel);
}

void HDROptionsWindow::createExternalEditorRows(QVBoxLayout *column)
{
    // 7.
    for (int i = 0; i < kExternalEditorCount; ++i)
        m_strExternalEditorName[i] =
            i < int(std::size(kFixedEditorNames)) ? tr(kFixedEditorNames[i]) : QString::fromLatin1(kUnnamedEditor);
    // 8.
    const QSize buttonSize(BySize(24, 32), BySize(24, 32));
    for (int i = 0; i < kExternalEditorCount; ++i)
    {
        auto *row = new QHBoxLayout();
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        column->addLayout(row);

        auto *box = new QCheckBox(m_strExternalEditorName[i], m_pExportPage);
        box->setFixedWidth(BySize(160, 240));
        connect(box, &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);
        row->addWidget(box);
        m_pExternalEditorCheckBox[i] = box;

        const SRenameButton &look = kRenameButtons[IsRenamable(i) ? 1 : 0];
        auto *rename = new GUI::CPushButton(this);
        rename->setIcon(QIcon::fromTheme(QString::fromLatin1(look.icon)));
        rename->setFixedSize(buttonSize);
        rename->setToolTip(ToolTip(look.toolTip));
        rename->setEnabled(IsRenamable(i));
        connect(rename, &QPushButton::clicked, this, &HDROptionsWindow::selectRenameExternalClicked);
        row->addWidget(rename, 0, Qt::AlignLeft | Qt::AlignVCenter);
        m_pExternalEditorRenameButton[i] = rename;

        GUI::CLineEdit *path = NewLineEdit(m_pExportPage, QSize(BySize(376, 466), TallHeight()));
        SetOptionsKey(path, ExternalEditorPathKey(i));
        connect(path, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(path);
        m_pExternalEditorPathLineEdit[i] = path;

        auto *select = new QPushButton(QStringLiteral("..."), this);
        select->setFixedSize(64, TallHeight());
        select->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDROptionsWindow", "Programm auswählen")));
        connect(select, &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
        row->addWidget(select, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pExternalEditorSelectButton[i] = select;
    }
    // 9. Only the first slot explains what a path is for.
    m_pExternalEditorPathLineEdit[0]->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDROptionsWindow", "EXTERNAL_EDITOR")));
}
