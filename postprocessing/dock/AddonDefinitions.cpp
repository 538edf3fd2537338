// The operator definitions of the installed add-ons: after the built-in
// ones, each active entry of the main window's add-on table contributes the
// definition file it names, so its operators follow the built-in ones in
// every table of the dock, in table order.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "postprocessing/dock/DockAddonLookup.h"

#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/FileHelpers.h"
#include "mainwindow/AddonInfo.h"

#include <QDomDocument>
#include <QFile>

#include <iostream>

namespace
{
DockAddonLookup &Lookup()
{
    static DockAddonLookup lookup;
    return lookup;
}

SDockAddonEntry AddonEntry(int index)
{
    if (const DockAddonLookup &lookup = Lookup())
        return lookup(index);
    IDockHost &host = IDockHost::Get();
    return {host.IsAddonActive(index), host.GetAddonXmlFile(index)};
}
} // namespace

void SetDockAddonLookup(DockAddonLookup lookup) { Lookup() = std::move(lookup); }

void HDRPostProcessingDockWidget::ReadAddonDefinitions()
{
    const QString folder = IDockHost::Get().settingsFolder() + QStringLiteral("Addons/xml/");
    for (int entry = 0; entry < eMAX_ADDONS; ++entry)
    {
        const SDockAddonEntry addon = AddonEntry(entry);
        const QString &name = addon.xmlFile;
        if (name.isEmpty() || !addon.active)
            continue;
        // The name comes from a file the user installed: only a plain name
        // keeps the path inside the add-ons' folder.
        if (!IsPlainFileName(name))
            continue;
        const QString path = folder + name;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue; // an add-on without its definitions is not worth a line
        QDomDocument document;
        QString message;
        int line = 0;
        int column = 0;
        if (document.setContent(&file, &message, &line, &column))
            std::cout << "Addon XML " << path.toStdString() << " successful" << std::endl;
        else
            std::cout << "ERROR in " << path.toStdString() << ": " << message.toStdString() << " at line " << line
                      << " column " << column << std::endl;
        file.close();
        // Whatever the parser kept before the error is still read.
        AddEffectsToStackedWidget(document);
    }
}
