// The statistics page: the counters a user may care about, grouped under
// translated headings (the German labels are the translation keys).
#include "app/statistic/HDRStatistic.h"

#include <QCoreApplication>

namespace
{
// Appends finished rich text to a string it doesn't own, so the order of the calls is the order of
// the lines on the page. It takes no lock and reads no counter itself: the values are passed in by
// a caller that already holds the mutex.
class CPage
{
public:
    // Binds to the caller's string without copying it; that string must outlive the builder, and
    // nothing else should change it while the page is being built.
    explicit CPage(QString &text) : m_Text(text) {}

    // One line of the page: a value of 5 under "Programmstarts" becomes "Programmstarts: 5<br/>"
    // when no translation is installed. The number is put into its own small string before the
    // label is joined on, so a percent sign in a translated label can't be mistaken for the
    // placeholder.
    void Value(const char *label, qint32 value)
    {
        m_Text += Tr(label) + QStringLiteral(": %1").arg(value) + QLatin1String("<br/>");
    }
    // The value divided in single precision, as the unit's decimal figure.
    void Decimal(const char *label, qint32 value, float divisor, const char *format)
    {
        // The conversion comes before the division, otherwise 1500 / 1000 would lose its fraction;
        // this way it gives 1.5. A float holds whole numbers exactly only up to 16,777,216, but
        // the rounding above that is far too small to show in two decimals of a megapixel figure.
        const float scaled = float(value) / divisor;
        // The format brings its own ": " and must take exactly one double, because the arguments
        // are variadic and not checked against it. With ": %.2f", 1500 divided by 1000 prints as
        // ": 1.50"; the decimal separator is a point in every language.
        m_Text += Tr(label) + QString::asprintf(format, double(scaled)) + QLatin1String("<br/>");
    }
    // Bold text and a line break only; the empty line below a heading is a separate Blank call.
    void Heading(const char *heading) { m_Text += QLatin1String("<b>") + Tr(heading) + QLatin1String("</b><br/>"); }
    void Blank() { m_Text += QLatin1String("<br/>"); }
    void Raw(const QString &text) { m_Text += text; }

private:
    // Looks the text up at run time in the context "Statistic", which has to match the context in
    // the QT_TRANSLATE_NOOP marks below. Without a matching translation the German label itself is
    // returned.
    static QString Tr(const char *text) { return QCoreApplication::translate("Statistic", text); }
    QString &m_Text;
};
} // namespace

// Builds the whole page under one lock, so its figures belong to the same moment even while other
// threads are counting. The mutex isn't recursive: nothing called from here may lock it again, and
// no caller may already hold it.
QString HDRStatistic::GetStatisticPage()
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    // The builder only appends, so without this a second call would put the new page behind the
    // old one.
    m_strStatisticPage.clear();
    CPage page(m_strStatisticPage);

    page.Raw(QStringLiteral("<center><font size=\"5\">"));
    // The program's name is translated in the context "Program", not "Statistic", so these lookups
    // are written out instead of going through the builder's own translation.
    page.Raw(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL VORNEL") + QLatin1Char(' ') +
             QCoreApplication::translate("Program", "VORNEL VERSION_PRO") + QLatin1String(" - ") +
             QLatin1String("V7.21.03822") + QLatin1String(" - ") + QCoreApplication::translate("Statistic", "Statistik") +
             QLatin1String("<br/><br/>"));
    // The title's font ends before the smaller one for the body begins; that second font and the
    // centring stay open until the last line of the page.
    page.Raw(QStringLiteral("</font><font size=\"4\">"));

    // The mark leaves the literal unchanged and only lets Qt's translation tools find it. The
    // label is the lookup key, so rewording it here also separates it from its existing
    // translations.
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), m_iProgramStarted);
    page.Blank();

    page.Heading(QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern"));
    page.Blank();
    // Each counter shown is listed by hand. A counter added to the class doesn't appear by itself,
    // and some, such as m_iVideosLoaded, are kept without being shown.
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Einzelbilder eingeladen"), m_iSingleImagesLoaded);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), m_iImagesSaved);
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), m_iProjectsLoaded);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), m_iProjectsSaved);
    page.Blank();
    // Pixels as megapixels, padded to six characters.
    page.Decimal(QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"), m_iLargestImageLoaded,
                 1000000.0f, ": %6.2f");
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"), m_iImagesExported);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Vom Plugin importierte Bilddateien"), m_iImagesFromPlugin);
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), m_iUndoSaved);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), m_iUndoLoaded);
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"), m_iDragDropLoadImage);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), m_iDragDropLoadProject);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), m_iDragDropLoadFolder);
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Addons importiert"), m_iAddonImported);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Addons entfernt"), m_iAddonDeleted);
    // Two empty lines end a section, while a single one separates the groups inside it.
    page.Blank();
    page.Blank();

    page.Heading(QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen"));
    page.Blank();
    // Milliseconds as seconds.
    page.Decimal(QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"), m_iHighestPPCalcTime, 1000.0f,
                 ": %.2f");
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Echtzeit Animationsmodus"), m_iAnimModeUsed);
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), m_iPresetCreated);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), m_iPresetDeleted);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen importiert"), m_iPresetsImported);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen exportiert"), m_iPresetsExported);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), m_iPresetRenamed);
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Preset-Combiner"), m_iPresetCombinerOpened);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Preset-Gallery erstellt"), m_iPresetGalleryCreated);
    page.Blank();
    page.Blank();

    page.Heading(QT_TRANSLATE_NOOP("Statistic", "Modulnutzung"));
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Bilddaten-Browser geöffnet"), m_iImageBrowserOpened);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Stapelverarbeitung geöffnet"), m_iBatchProcessingOpened);
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Panoramaviewer geöffnet"), m_iPanoramaViewerOpened);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), m_iExifViewed);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Histogramm geöffnet"), m_iHistogramViewed);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Vergleichsfenster geöffnet"), m_iCompareWindowViewed);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "RAW-Entwicklung geöffnet"), m_iRawWindowOpened);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Kratzer & Sensorfehlerkorrektur geöffnet"), m_iStencilWindowOpened);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "lokale Anpassungen geöffnet"), m_iSelectivePaintWindowOpened);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Farbmodul geöffnet"), m_iColorModuleOpened);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Verlaufs-Browser geöffnet"), m_iHistoryBrowserOpened);
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Grenzpixelanzeige angesehen"), m_iBorderPixelViewed);
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), m_iOptionsOpened);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), m_iBenchmarkOpened);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), m_iHelpOpened);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), m_iHomepageOpened);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), m_iAboutOpened);
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), m_iWindowsResetted);
    page.Blank();
    page.Blank();

    page.Heading(QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen"));
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Eingangsbilddaten zugeschnitten"), m_iOriginalImageCropOpened);
    page.Blank();
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), m_iHMirrorClicked);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), m_iVMirrorClicked);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), m_iRotateLeftClicked);
    page.Value(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"), m_iRotateRightClicked);

    // Closes the body font and the centring in the reverse order of their opening.
    page.Raw(QStringLiteral("</font></center>"));
    // The returned copy is made before the lock is released, so a later call that clears and
    // rebuilds the member doesn't alter the text this caller received.
    return m_strStatisticPage;
}
