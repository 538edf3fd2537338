// Reading a ".cube" file into the dock's look: the reader all four loaders
// share (the ".cube" button, the database combo box, the style browser and
// the project), and the two slots that load from a chosen file or entry.
// The file is read once and checked completely before anything of the look
// changes, so a file that changes on disk meanwhile can never hand the LUT
// step a size its table does not hold.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/Options.h"
#include "platform/RegularFile.h"
#include "postprocessing/dock/CubeLutFile.h"

#include <QFile>

#include <algorithm>
#include <iostream>

namespace
{
// The options' presets folder (paths tab, field 4).
constexpr int kPresetsPathIndex = 4;
} // namespace

bool HDRPostProcessingDockWidget::LoadLUTFromFile(const QString &path, float *table, bool showMessage)
{
    if (MP_UI_GetDebugLevel() != 0)
        std::cout << "LoadLUTFromFile: " << path.toStdString() << std::endl;

    // 1. One read of the whole file; the checks below judge what was read.
    // Only a regular file is opened (a FIFO would hold the GUI thread), and
    // one larger than any LUT is not read at all.
    QFile file;
    SCubeLut lut;
    const bool opened = platform::OpenRegularFile(file, path);
    if (opened)
        lut = ReadCubeLut(file);
    // An unreadable size counts as none.
    const int size = std::max(lut.size, 0);
    const bool sizeAllowed = opened && !lut.tooLarge && size >= 2 && size <= kMaxLutSize;
    // Cubed only after the size check.
    const bool rowsComplete = sizeAllowed && lut.dataLines == size * size * size;

    // 2. A failure leaves the look as it was.
    if (!rowsComplete)
    {
        if (showMessage)
        {
            QString text = tr("LUT message not loadable text") + "<br/><br/>" +
                           tr("LUT message lut file loaded: %1").arg(path.toHtmlEscaped()) + "<br/><br/>" +
                           tr("LUT message size found: %1").arg(size) + "<br/><br/>" +
                           tr("LUT message allowed from 2 to %1").arg(kMaxLutSize);
            if (lut.tooLarge)
                text += "<br/><br/>" + tr("Die Datei ist größer als jede gültige LUT-Datei (höchstens %1 MB).")
                                           .arg(kCubeLutMaxFileBytes >> 20);
            if (sizeAllowed)
                text += "<br/><br/>" + tr("LUT message rows found: %1").arg(lut.dataLines);
            GUI::Information(this, tr("LUT not loadable headline"), text, tr("Ok"), true, false);
        }
        return false;
    }

    // 3. The preset previews read the same state: they finish first.
    IDockHost::Get().WaitForPresetPreviews();
    if (lut.titleFound)
    {
        m_sLUTTitle = lut.title;
        std::cout << "m_sLUTTitle = " << m_sLUTTitle.toStdString() << std::endl;
    }
    std::copy(lut.table.begin(), lut.table.begin() + size_t(size) * size * size * 3, table);
    m_iLUTSize = size;
    std::cout << "m_iLUTSize = " << m_iLUTSize << std::endl;
    lutTableChanged();
    return true;
}

void HDRPostProcessingDockWidget::lutLoadFromFileButtonClicked()
{
    // 1. The presets folder, else the remembered one, else the settings folder.
    IDockHost &host = IDockHost::Get();
    const QString presets = IOptions::Get().path(kPresetsPathIndex);
    QString folder = presets;
    if (folder.isEmpty())
        folder = LoadLastDialogSetting(QString::fromLatin1(kLastDialogPathKey));
    if (folder.isEmpty())
        folder = host.settingsFolder();
    // 2. to 4.
    const QString path =
        GUI::GetOpenFileName(this, tr("LUT-Datei einladen"), folder, tr("LUT-Datei") + QStringLiteral(" (*.cube)"));
    if (!path.isEmpty() && presets.isEmpty())
        StoreLastDialogSetting(path, QString::fromLatin1(kLastDialogPathKey), true);
    if (path.isEmpty())
        return;
    // 5. A failed load leaves no look at all, never half of the old one.
    host.WaitForPresetPreviews();
    clearLut();
    // 6. The look no longer comes from the database (its slot ignores 0).
    if (LoadLUTFromFile(path, m_afLUT, true))
        m_pLUTDatabaseComboBox->setCurrentIndex(0);
    // 7. Also after a failure: the image shows that there is no look now.
    updateLutArea();
    RequestRecalculation();
    host.ResetPresetPreviewStates(true);
}

void HDRPostProcessingDockWidget::lutComboBoxChanged(int index)
{
    // 1. Entry 0 chooses nothing and entry 1 is the separator.
    if (index < 2)
        return;
    // 2. and 3. Silently: a style that does not load leaves no look.
    IDockHost &host = IDockHost::Get();
    host.WaitForPresetPreviews();
    clearLut();
    const QString path = lutDatabaseFilePath(index);
    if (!path.isEmpty())
        LoadLUTFromFile(path, m_afLUT, false);
    // 4.
    updateLutArea();
    RequestRecalculation();
    host.ResetPresetPreviewStates(true);
}
