// The batch window's target formats: one list per mode, and the entry last
// used in each mode, kept in batchsaveformat.ini of the settings folder.
#include "docks/batch/HDRBatchWindow.h"

#include "gui/toolkit/ComboBox.h"
#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QCoreApplication>
#include <QIcon>
#include <QSettings>

#include <cstdio>
#include <iterator>

namespace
{
struct SSaveFormat
{
    const char *text;
    const char *extension;
};

// The run ends every output name with the entry's extension, and the
// writers choose the file format by it (".tif" 8 bits, ".tiff" 16 bits).
const SSaveFormat kResultFormats[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"), ".tif"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"), ".jpg"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"), ".tiff"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"), ".png"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 16-Bit (*.jp2)"), ".jp2"},
};
const SSaveFormat kHDRFormats[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"), ".hdr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"), ".exr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"), ".tif32"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"), ".pfm"},
};
constexpr int kResultDefault = 1; // .jpg
constexpr int kHDRDefault = 0;    // .hdr

QString FormatFile() { return platform::SettingsFilePath(QStringLiteral("batchsaveformat.ini")); }

QString FormatKey(bool hdr32) { return hdr32 ? QStringLiteral("saveformat_fusion") : QStringLiteral("saveformat_pp"); }

int FormatCount(bool hdr32)
{
    return hdr32 ? int(std::size(kHDRFormats)) : int(std::size(kResultFormats));
}
} // namespace

void HDRBatchWindow::FillSaveFormats()
{
    const bool hdr32 = hdr32Mode();
    const SSaveFormat *formats = hdr32 ? kHDRFormats : kResultFormats;
    m_pFormatComboBox->blockSignals(true);
    m_pFormatComboBox->clear();
    for (int i = 0; i < FormatCount(hdr32); ++i)
        m_pFormatComboBox->addItem(QIcon(), QCoreApplication::translate("HDRBatchWindow", formats[i].text),
                                   QString::fromLatin1(formats[i].extension));
    m_pFormatComboBox->blockSignals(false);
    // A change from the first entry is reported, and stores the same index
    // again.
    m_pFormatComboBox->setCurrentIndex(LoadSaveFormat());
}

int HDRBatchWindow::LoadSaveFormat() const
{
    const bool hdr32 = hdr32Mode();
    const int fallback = hdr32 ? kHDRDefault : kResultDefault;
    const QString path = FormatFile();
    if (path.isEmpty())
        return fallback;
    QSettings settings(path, platform::PlainIniEditFormat());
    if (!settings.contains(FormatKey(hdr32)))
        return fallback;
    const int index = settings.value(FormatKey(hdr32)).toInt();
    // A hand-edited index outside the list would leave no entry selected
    // and the run without an extension.
    return index >= 0 && index < FormatCount(hdr32) ? index : fallback;
}

void HDRBatchWindow::StoreSaveFormat(int index)
{
    const QString path = FormatFile();
    if (path.isEmpty())
        return;
    QSettings settings(path, platform::PlainIniEditFormat());
    settings.setValue(FormatKey(hdr32Mode()), index);
}

void HDRBatchWindow::formatComboBoxIndexChanged(int index)
{
    std::printf("index: %d\n", index);
    std::fflush(stdout);
    if (index >= 0)
        StoreSaveFormat(index);
}
