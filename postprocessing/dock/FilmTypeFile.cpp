/*
 * Turns the film-type XML into combo entries and table rows in one pass. A single counter serves
 * as next free row, item data and return value, which keeps combo and table in step; skipped
 * entries and separators leave it alone.
 */
#include "postprocessing/dock/FilmTypeFile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDomDocument>
#include <QIODevice>
#include <QIcon>

#include <iostream>

// The position here is the column in the row, so grainstrength must stay at index 6, where
// SFilmType::grainStrength() reads it.
const char *const kFilmTypeAttributes[kFilmTypeValueCount] = {
    "gradation", "brightness", "contrast", "denoisesharp", "saturation", "temperature", "grainstrength",
    "grainsize", "pal_red",    "pal_ora",  "pal_yel",      "pal_grn",    "pal_cya",     "pal_blu",
    "pal_pur",   "pal_mag",    "infrared", "colorize_i",   "colorize_r", "colorize_g",  "colorize_b",
    "aura",      "vignette",   "blackpoint", "whitepoint"};

namespace
{
// Entries of a later file format than this are skipped.
constexpr int kNewestFilmTypeVersion = 300;
} // namespace

int ReadFilmTypeFile(QIODevice &device, QComboBox *combo, SFilmType *table, int capacity)
{
    QDomDocument document;
    const bool opened = device.isOpen() ? device.isReadable() : device.open(QIODevice::ReadOnly);
    if (opened)
    {
        QString message;
        int line = 0;
        int column = 0;
        if (!document.setContent(&device, &message, &line, &column))
        {
            std::cout << "ERROR in filmtypes.xml: " << message.toStdString() << " at line " << line << " column "
                      << column << std::endl;
        }
        // Also closes a device the caller had opened.
        device.close();
    }
    std::cout << "filmtypes: ";

    int count = 0;
    const QDomNodeList entries = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < entries.count(); ++i)
    {
        const QDomElement entry = entries.at(i).toElement();
        const QString visible = entry.attribute(QStringLiteral("visible"));
        const QString name = entry.attribute(QStringLiteral("name"));
        bool numeric = false;
        int version = entry.attribute(QStringLiteral("version")).toInt(&numeric);
        // An entry without a numeric version therefore passes the version limit.
        if (!numeric)
            version = 0;
        // The capacity test keeps table[count] in bounds: with 512 rows the last index written is
        // 511.
        if (visible != QLatin1String("1") || version > kNewestFilmTypeVersion || count >= capacity)
            continue;

        // A separator takes a combo position but no film-type index: after one type and a
        // separator, the next type sits at position 2 with data 1.
        if (name.contains(QLatin1String("Separator")))
        {
            if (combo)
                combo->insertSeparator(combo->count());
        }
        else
        {
            // The names are German source texts, shown in the dock's
            // language; the entry's data is the row, never the name.
            if (combo)
                combo->addItem(QIcon(),
                               QCoreApplication::translate("HDRPostProcessingDockWidget", name.toUtf8().constData()),
                               count);
            SFilmType &row = table[count];
            for (int field = 0; field < kFilmTypeValueCount; ++field)
            {
                // Parsed with a decimal point whatever the system locale, so "0.35" is read while
                // "0,35" fails and gives 0.
                bool ok = false;
                const float value = entry.attribute(QLatin1String(kFilmTypeAttributes[field])).toFloat(&ok);
                row.fValues[static_cast<size_t>(field)] = ok ? value : 0.0f;
            }
            ++count;
        }
        std::cout << name.toUtf8().constData() << ", ";
    }
    std::cout << std::endl;
    return count;
}

QString FilmTypeFilePath()
{
    // Needs the application object to exist; the working directory plays no part.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/settings/filmtypes_vornel.xml");
}
