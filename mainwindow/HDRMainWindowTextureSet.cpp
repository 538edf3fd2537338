// The texture sets as a whole: the missing sets blended from the present
// ones (TextureSetBlend.h) and one set saved as an ordinary image file.
#include "mainwindow/HDRMainWindow.h"

#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/DialogSettings.h"
#include "mainwindow/TextureSetBlend.h"

#include <QCoreApplication>
#include <QDir>

namespace
{
// SaveTextureImage returns this before any dialog opens, so a caller can tell a bad id from
// kNotWritten, which covers an empty slot, a failed allocation or a failed write.
constexpr int kTextureSetIdOutOfRange = -10;
constexpr int kNotWritten = -1;
constexpr int kTextureSetStep = 1;
constexpr int kSeverityError = 2;

// Counts finished cells, so the last one reports exactly 0.8; CreateTextureSet uses the rest of
// the bar for reloading the slots.
void ReportCellDone(int cell) { ProgressMessage(kTextureSetStep, float(cell + 1) / float(kTextureCells) * 0.8f); }

void ReportSetFileError(const QString &path)
{
    ProgressMessageText(kTextureSetStep,
                        QCoreApplication::translate("HDRMainWindow", "Dateifehler:") + QLatin1Char(' ') + path +
                            QLatin1Char(' ') +
                            QCoreApplication::translate("HDRMainWindow", "konnte nicht erstellt werden"),
                        kSeverityError);
}

// A set slot as the blend reads it; a slot of another size counts as empty.
STextureSource SetSource(int slot)
{
    // The result only borrows the slot's buffer, so it must not be used once MP_UI_FreeTexture has
    // released that slot.
    STextureSource source;
    const MP_TextureSlot &s = MP_TextureSlots[slot];
    if (s.data && s.width == kTextureCellSide && s.height == kTextureCellSide)
    {
        source.data = s.data;
        source.bytesPerPixel = s.bytesPerPixel;
    }
    return source;
}
} // namespace

// Blends the missing sets into files, then reloads the slots from disk. True only when no path was
// reported as failed; a failed work buffer returns false before any file or slot is touched.
bool HDRMainWindow::CreateTextureSet()
{
    // 1. The sums of the description are kept per row inside the bands; only
    // the cell being written needs a whole image.
    MP_WorkBlock work;
    if (!work.acquire(kTextureCellBytes))
        return false;
    // 2.
    bool present[kTextureCells];
    STextureSource sources[kTextureCells];
    for (int k = 0; k < kTextureCells; ++k)
    {
        // The file decides whether a set is present, not the slot: loading a set without a file
        // leaves a zeroed picture in its slot, so slot data alone proves nothing.
        present[k] = TextureSetFileExists(kFirstTextureSet + k);
        sources[k] = SetSource(kFirstTextureSet + k);
    }
    // 3.
    HDRProgressThread scope(1, 0);
    ProgressRegisterStep(kTextureSetStep, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturen erzeugen"));
    ProgressMessage(kTextureSetStep, 0.0f);
    // 4. to 6.
    const QStringList failed =
        m_strSettingsFolder.isEmpty()
            ? QStringList{QStringLiteral("textures/")}
            : CreateTextureSetFiles(m_strSettingsFolder + QStringLiteral("textures/"), present, sources,
                                    work.as<uint16_t>(), &BlendTextureCell, &ReportCellDone);
    // Without a settings folder the list holds just "textures/", so nothing is blended, yet the
    // user sees an error and the result is false.
    for (const QString &path : failed)
        ReportSetFileError(path);
    // 7.
    for (int k = 0; k < kTextureCells; ++k)
        MP_UI_FreeTexture(kFirstTextureSet + k);
    // The slots are freed only now because `sources` pointed into their buffers during the blend.
    ProgressMessage(kTextureSetStep, 0.9f);
    // Runs even after failures, so the freed slots are filled again from whatever files exist.
    // Each load also processes pending events.
    for (int k = 0; k < kTextureCells; ++k)
        LoadTextureSetFile(kFirstTextureSet + k);
    ProgressMessage(kTextureSetStep, 1.0f);
    return failed.isEmpty();
}

int HDRMainWindow::SaveTextureImage(QString path, int id)
{
    // 1.
    if (id < kFirstTextureSet || id >= kFirstTextureSet + kTextureSetCount)
        return kTextureSetIdOutOfRange;
    // 2., 3.
    if (path.isEmpty())
    {
        const QString filter = QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff)"
                                              ";;PNG 16-Bit (*.png)");
        QString selected = QStringLiteral("Jpeg 8-Bit (*.jpg)");
        const QString resultsFolder = IOptions::Get().resultsPath();
        // A configured results folder wins over the last dialog folder; the home folder is the
        // last resort.
        QString folder = resultsFolder.isEmpty() ? LoadLastDialogSetting(kLastDialogPathKey) : resultsFolder;
        if (folder.isEmpty())
            folder = QDir::homePath();
        // The name counts from the first set, so id kFirstTextureSet + 5 suggests "Texture_005".
        const QString name = QString::asprintf("Texture_%03d", id - kFirstTextureSet);
        path = GUI::GetSaveFileName(this, tr("Textur als Bilddatei speichern"), folder + QLatin1Char('/') + name,
                                    filter, &selected, true);
        RememberDialogFolder(path, resultsFolder);
    }
    // 4.
    if (path.isEmpty())
        return MP_NOPATH;
    // 5.
    const STextureSource source = SetSource(id);
    const int width = MP_GetTextureWidth(id);
    const int height = MP_GetTextureHeight(id);
    if (!source.data || width <= 0 || height <= 0)
        return kNotWritten;
    // Counts samples, three per pixel, not bytes; the casts come first so that the product is not
    // formed in int.
    const size_t values = (size_t)width * (size_t)height * 3;
    MP_WorkBlock image;
    if (!image.acquire(values * sizeof(uint16_t)))
        return kNotWritten;
    uint16_t *p = image.as<uint16_t>();
    // The 8-bit value becomes the high byte and the low byte stays zero: 0xAB gives 0xAB00, and
    // 255 gives 65280 rather than 65535.
    if (source.bytesPerPixel == 3)
        for (size_t i = 0; i < values; ++i)
            p[i] = uint16_t(source.data[i] << 8);
    else
    {
        // A slot left at 16 bits shows the same 8-bit picture.
        const auto *in = reinterpret_cast<const uint16_t *>(source.data);
        // Clearing the low byte matches the path above: 0xABCD gives 0xAB00, just as a slot
        // narrowed to 0xAB would.
        for (size_t i = 0; i < values; ++i)
            p[i] = uint16_t(in[i] & 0xFF00);
    }
    return WriteResultImage(path, p, 100, false, nullptr, width, height, QString(), nullptr) ? MP_SUCCESS
                                                                                              : kNotWritten;
}
