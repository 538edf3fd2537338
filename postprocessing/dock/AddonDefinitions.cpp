// The operator definitions of the installed add-ons: after the built-in
// ones, each active entry of the main window's add-on table contributes the
// definition file it names, so its operators follow the built-in ones in
// every table of the dock, in table order.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/FileHelpers.h"
#include "mainwindow/AddonInfo.h"

#include <QDomDocument>
#include <QFile>

#include <iostream>

void HDRPostProcessingDockWidget::ReadAddonDefinitions()
{
    IDockHost &host = IDockHost::Get();
    const QString folder = host.settingsFolder() + QStringLiteral("Addons/xml/");
    for (int entry = 0; entry < eMAX_ADDONS; ++entry)
    {
        const QString name = host.GetAddonXmlFile(entry);
        if (name.isEmpty() || !host.IsAddonActive(entry))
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
