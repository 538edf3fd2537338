// The stencil painter's "Export" and "Import" commands.
#include "tools/stencil/StencilPainter.h"

#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/Options.h"
#include "tools/stencil/StencilFiles.h"

#include <QFileInfo>

#include <iostream>

namespace
{
QString StencilFilter() { return QStringLiteral("*.%1").arg(QLatin1String(kStencilFileExtension)); }

// The options' project folder, which the dialogs start in when it is set.
QString ConfiguredFolder() { return IOptions::Get().path(0); }
} // namespace

void CStencilPainter::OnExport() { RunGuarded("CStencilPainter::OnExport", [this] { Export(); }); }

void CStencilPainter::OnImport() { RunGuarded("CStencilPainter::OnImport", [this] { Import(); }); }

void CStencilPainter::Export()
{
    std::cout << "CStencilPainter::OnExport()" << std::endl;
    const QString title = tr("Korrekturen speichern");
    const QString path = GUI::GetSaveFileName(this, title, DefaultDialogFolder() + QLatin1Char('/') +
                                                               tr("Meine Korrekturen"),
                                              StencilFilter(), nullptr, true);
    if (path.isEmpty())
        return;
    RememberDialogFolder(path, ConfiguredFolder());
    if (!WriteStencilFile(Stencils(), path))
        GUI::CriticalMessage(this, title,
                             tr("Die Datei %1 konnte nicht geschrieben werden.").arg(QFileInfo(path).fileName()),
                             tr("Ok"), true);
}

void CStencilPainter::Import()
{
    std::cout << "CStencilPainter::OnImport()" << std::endl;
    const QString title = tr("Korrekturen laden");
    if (Stencils().UsedStencilCount() > 0 &&
        !GUI::SecurityQuery(this, title, tr("Sollen bestehende Korrekturen wirklich überschrieben werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    const QString path = GUI::GetOpenFileName(this, title, DefaultDialogFolder(), StencilFilter());
    if (path.isEmpty())
        return;
    RememberDialogFolder(path, ConfiguredFolder());
    // A refused file (another version, a count out of range, no regular
    // file) loads nothing and says nothing; the refresh then only clamps
    // what is there already, which changes nothing.
    ReadStencilFile(Stencils(), path);
    Refresh();
}
