<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
    <message numerus="yes">
        <source>%n logische Kerne</source>
        <translation>
            <numerusform>%n logischer Kern</numerusform>
            <numerusform>%n logische Kerne</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Color Adjust Window</source>
        <translation>Farbmodul</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Die Ansicht mit einer senkrechten Linie teilen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Die Ansicht mit einer waagerechten Linie teilen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Die Ansicht entlang der Diagonale von oben rechts nach unten links teilen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Die Ansicht entlang der Diagonale von oben links nach unten rechts teilen</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare Window</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Die beiden Seiten tauschen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Einen Helligkeitsbereich in der Ansicht markieren</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Welche Stufen markiert werden: um beide Schwellen, zwischen ihnen oder außerhalb</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Die untere und obere Schwelle ziehen; ein Doppelklick stellt eine Marke wieder her</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Alle Zuschnitteinstellungen rückgängig machen</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation>Die Ausgabegröße wählen, dann speichern</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Das Bild mit diesem Zuschnitt speichern</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Die Quellbilder auf den Rahmen zuschneiden</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Schließen, ohne die Quellbilder zuzuschneiden</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Eine Textzeile, die in das gespeicherte Bild geschrieben wird</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Einen dunklen Hintergrund hinter den Text legen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Kleiner Text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Mittlerer Text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Großer Text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Text am unteren Bildrand</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Text am oberen Bildrand</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Bildproportionen</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Eigene Proportionen</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Fotoabzug</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Mittelformat 4,5 x 6</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Mittelformat 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Mittelformat 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Mittelformat 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocketfilm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Kassettenfilm (quadratisch)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Kleinbild-Halbformat (quadratisch)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Kleinstbildfilm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>Papier A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>Papier B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>Umschlag C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>Papier D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Goldener Schnitt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postkarte</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Große Postkarte</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>US-Postkarte</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Große US-Postkarte</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Den Rahmen im gewählten Seitenverhältnis neu vom ganzen Bild beginnen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Seitenverhältnis des Zuschnittrahmens</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Breitenanteil des Seitenverhältnisses</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Höhenanteil des Seitenverhältnisses</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Die Größe des Rahmens symmetrisch um seine Mitte ändern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Keine Gestaltungslinien</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Linien des Goldenen Schnitts</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Linien der Drittelregel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Goldene Spirale</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Die Mitte des Rahmens markieren</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Die Goldene Spirale von links nach rechts spiegeln</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Die Goldene Spirale von oben nach unten spiegeln</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Größe des zugeschnittenen Bildes</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Zuschneiden und Ergebnis speichern</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Quellbilder zuschneiden</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wurde unverändert gelassen: ausgerichtet stimmte es nicht besser mit dem Masterbild überein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>behielt seine Verschiebung nur entlang einer Achse: die andere stimmte nicht besser überein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wurde unverändert gelassen: nichts im Bild (Kanten, Ecken, Struktur) zeigt, wo es liegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Eine Bildreihe nimmt ein Bild auf: %n weitere Dateien wurden nicht geladen. Extras &gt; Bilder stapeln... mittelt mehrere Aufnahmen einer Szene zu einem Bild (weniger Rauschen). Aus einer Belichtungsreihe entsteht dabei ein Bild in der Helligkeit der ersten Aufnahme; Aufnahmen, die sich nicht an sie angleichen lassen, werden ausgelassen. Der Dynamikumfang wird nicht erweitert.</source>
        <translation>
            <numerusform>Eine Bildreihe nimmt ein Bild auf: %n weitere Datei wurde nicht geladen. Extras &gt; Bilder stapeln... mittelt mehrere Aufnahmen einer Szene zu einem Bild (weniger Rauschen). Aus einer Belichtungsreihe entsteht dabei ein Bild in der Helligkeit der ersten Aufnahme; Aufnahmen, die sich nicht an sie angleichen lassen, werden ausgelassen. Der Dynamikumfang wird nicht erweitert.</numerusform>
            <numerusform>Eine Bildreihe nimmt ein Bild auf: %n weitere Dateien wurden nicht geladen. Extras &gt; Bilder stapeln... mittelt mehrere Aufnahmen einer Szene zu einem Bild (weniger Rauschen). Aus einer Belichtungsreihe entsteht dabei ein Bild in der Helligkeit der ersten Aufnahme; Aufnahmen, die sich nicht an sie angleichen lassen, werden ausgelassen. Der Dynamikumfang wird nicht erweitert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy: überdeckt die Nahtstellen mit weichen Flicken, die von passenden Stellen des Bildes kopiert werden. Am besten für natürliche Strukturen.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>StencilCopy</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Databank Ordner festlegen</source>
        <translation>LUT-Datenbankordner festlegen</translation>
    </message>
    <message>
        <source>Möchten Sie den LUT Datenbank Ordner neu festlegen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Belichtungsreihenanalyse</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes 2-te Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes 5-te Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes 10-te Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes 30-te Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes 50-te Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildformat wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation>
            <numerusform>Das Video ergab %n Bild. Möchten Sie die Bildsequenz direkt einladen?</numerusform>
            <numerusform>Das Video ergab %n Bilder. Möchten Sie die Bildsequenz direkt einladen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Bildsequenz aus Video direkt einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Das Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Einstellungen verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe-Prüfung berechnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Prüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfegrenze festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Selective Painter Gradient Window</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective Painter Gradient Window Close</source>
        <translation>Schließt das Fenster, ohne einen Verlauf hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden (keine Leserechte oder keine Datei)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Raw Adjust Window</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Skaliert das korrigierte Bild so, dass es den Rahmen ohne leere Ränder füllt.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Behandelt das Bild als 360-Grad-Panorama, dessen linker und rechter Rand sich treffen.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Die Farbe für den Weißabgleich aus einem neutralen Bereich des Vorschaubildes aufnehmen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Die Weißabgleichsfarbe auf die Werte des zuletzt angewandten Profils oder die Vorgaben zurücksetzen.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Die Einstellungen dieses Abschnitts auf ihre Vorgaben zurücksetzen.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Für diesen Abschnitt gibt es keine Voreinstellungen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Voreinstellungen dieses Abschnitts. Eine Wahl setzt alle Werte des Abschnitts auf einmal.</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Ein Raster über dem Vorschaubild ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Größe der Rasterzellen.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Wie deutlich das Raster über dem Vorschaubild gezeichnet wird.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation type="unfinished">Farbfilter</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr warm</source>
        <translation>Sehr warm</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE kühl</source>
        <translation>Kühl</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr kühl</source>
        <translation>Sehr kühl</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren</source>
        <translation>Rotstich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Orangestich korrigieren</source>
        <translation>Orangestich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE gelbstich korrigieren</source>
        <translation>Gelbstich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Grünstich korrigieren</source>
        <translation>Grünstich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren</source>
        <translation>Türkisstich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Blaustich korrigieren</source>
        <translation>Blaustich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr leicht entrauschen</source>
        <translation>Sehr leicht entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht entrauschen</source>
        <translation>Leicht entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark entrauschen</source>
        <translation>Stark entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stärker entrauschen</source>
        <translation>Stärker entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr stark entrauschen</source>
        <translation>Sehr stark entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE nur Farbe entrauschen</source>
        <translation>Nur Farbe entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE Hotpixel reduzieren</source>
        <translation>Hotpixel reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht schärfen</source>
        <translation>Leicht schärfen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark schärfen</source>
        <translation>Stark schärfen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv schärfen</source>
        <translation>Intensiv schärfen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht glätten</source>
        <translation>Leicht glätten</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark glätten</source>
        <translation>Stark glätten</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv glätten</source>
        <translation>Intensiv glätten</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE roter Farbton</source>
        <translation>Roter Farbton</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE grüner Farbton</source>
        <translation>Grüner Farbton</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE blauer Farbton</source>
        <translation>Blauer Farbton</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 1</source>
        <translation>Crossentwicklung 1</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 2</source>
        <translation>Crossentwicklung 2</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 3</source>
        <translation>Crossentwicklung 3</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE komprimiert</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE stark komprimiert</source>
        <translation>Stark komprimiert</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE hoher kontrast</source>
        <translation>Hoher kontrast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE brillant</source>
        <translation>Brillant</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dramatisch</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE hell</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr hell</source>
        <translation>Sehr hell</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dunkel</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr dunkel</source>
        <translation>Sehr dunkel</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter reduzieren</source>
        <translation>Spitzlichter reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter stark reduzieren</source>
        <translation>Spitzlichter stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten aufhellen</source>
        <translation>Schatten aufhellen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten stark aufhellen</source>
        <translation>Schatten stark aufhellen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE normalisieren</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE stark normalisieren</source>
        <translation>Stark normalisieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details erhöhen</source>
        <translation>Details erhöhen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark erhöhen</source>
        <translation>Details stark erhöhen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details reduzieren</source>
        <translation>Details reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark reduzieren</source>
        <translation>Details stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails verstärken</source>
        <translation>Mikrodetails verstärken</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL intensive Mikrodetails</source>
        <translation>Intensive Mikrodetails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails reduzieren</source>
        <translation>Mikrodetails reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails stark reduzieren</source>
        <translation>Mikrodetails stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (gering)</source>
        <translation>Rotfilter (gering)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (stark)</source>
        <translation>Rotfilter (stark)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orangefilter</source>
        <translation>Orangefilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orange-Gelbfilter</source>
        <translation>Orange-Gelbfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelbfilter</source>
        <translation>Gelbfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (leicht)</source>
        <translation>Gelb-Grünfilter (leicht)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (stark)</source>
        <translation>Gelb-Grünfilter (stark)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Grünfilter</source>
        <translation>Grünfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Türkisfilter</source>
        <translation>Türkisfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (leicht)</source>
        <translation>Blaufilter (leicht)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (stark)</source>
        <translation>Blaufilter (stark)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Violettfilter</source>
        <translation>Violettfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas verstärken</source>
        <translation>Farbe etwas verstärken</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich verstärken</source>
        <translation>Farbe deutlich verstärken</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas reduzieren</source>
        <translation>Farbe etwas reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich reduzieren</source>
        <translation>Farbe deutlich reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Sommerlich</source>
        <translation>Sommerlich</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Winterlich</source>
        <translation>Winterlich</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Pastell</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA leicht reduzieren</source>
        <translation>CA leicht reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA stark reduzieren</source>
        <translation>CA stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Magenta-Grün</source>
        <translation>Beugung Magenta-Grün</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Gelb-Blau</source>
        <translation>Beugung Gelb-Blau</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Cyan-Red</source>
        <translation>Beugung Cyan-Red</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE Organisch</source>
        <translation>Organisch</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Grün</source>
        <translation>Intensives Grün</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Himmelblau</source>
        <translation>Intensives Himmelblau</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE tiefes Rot</source>
        <translation>Tiefes Rot</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE warme Farbtöne</source>
        <translation>Warme Farbtöne</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE frische Farbtöne</source>
        <translation>Frische Farbtöne</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht aufhellen</source>
        <translation>Randlicht aufhellen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark aufhellen</source>
        <translation>Randlicht stark aufhellen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht abdunkeln</source>
        <translation>Randlicht abdunkeln</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln</source>
        <translation>Randlicht stark abdunkeln</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Tonnenverzeichnung ausgleichen</source>
        <translation>Leichte Tonnenverzeichnung ausgleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Tonnenverzeichnung ausgleichen</source>
        <translation>Starke Tonnenverzeichnung ausgleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Kissenverzeichnung ausgleichen</source>
        <translation>Leichte Kissenverzeichnung ausgleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Kissenverzeichnung ausgleichen</source>
        <translation>Starke Kissenverzeichnung ausgleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern</source>
        <translation>Bildbereich um 10% verkleinern</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 20% verkleinern</source>
        <translation>Bildbereich um 20% verkleinern</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% breiter</source>
        <translation>10% breiter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% schmaler</source>
        <translation>10% schmaler</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach hinten kippen</source>
        <translation>Nach hinten kippen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach vorne kippen</source>
        <translation>Nach vorne kippen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach links kippen</source>
        <translation>Nach links kippen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach rechts kippen</source>
        <translation>Nach rechts kippen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst leicht reduzieren</source>
        <translation>Dunst leicht reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst stark reduzieren</source>
        <translation>Dunst stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst intensiv reduzieren</source>
        <translation>Dunst intensiv reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher Polfilter</source>
        <translation>Schwacher Polfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker Polfilter</source>
        <translation>Starker Polfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Altes Foto</source>
        <translation>Altes Foto</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr altes Foto</source>
        <translation>Sehr altes Foto</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX leuchtend</source>
        <translation>Leuchtend</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX intensiv leuchtend</source>
        <translation>Intensiv leuchtend</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr weich</source>
        <translation>Sehr weich</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher ND Verlaufsfilter</source>
        <translation>Schwacher ND Verlaufsfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker ND Verlaufsfilter</source>
        <translation>Starker ND Verlaufsfilter</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Farbe unter dem Mauszeiger als Rot, Grün und Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbe unter dem Mauszeiger als Farbton, Sättigung und Helligkeit</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Blende (Blendenzahl) des Masterbildes</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Belichtungszeit des Masterbildes</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Brennweite des Masterbildes</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>ISO-Empfindlichkeit des Masterbildes</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Entwickelt das RAW-Bild mit diesen Einstellungen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Schließt das Fenster, ohne das RAW-Bild zu entwickeln.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Vorschaumodus: die Vorschau aus dem verkleinerten Bild entwickeln (schneller) statt aus dem Bild in voller Größe</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Zoom des Vorschaubildes (Doppelklick: ganzes Bild)</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Anzeigehelligkeit des Vorschaubildes; die Entwicklung ändert sich nicht (Doppelklick: neutral)</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">Ok</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Fügt ein Benutzerprofil mit den Vorgabewerten hinzu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation>Fügt ein Benutzerprofil mit den aktuellen Werten hinzu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Setzt alle Einstellungen auf die Vorgabewerte zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Setzt die Einstellungen auf die im Profil gespeicherten Werte zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Kamera- und Benutzerprofile. Ein Rechtsklick auf einen Eintrag der offenen Liste wählt, benennt oder löscht ihn.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Speichert die aktuellen Einstellungen im Profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Wählt das Profil der Kamera, die dieses Bild aufgenommen hat.</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleProtectAera</name>
    <message>
        <source>Bildbereiche schützen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Reset Settings</source>
        <translation>Den Bereichsschutz auf seine Vorgaben zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect</source>
        <translation>Bildbereiche, die ihr unentwickeltes Aussehen behalten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Show</source>
        <translation>Die Schutzmaske statt des entwickelten Bildes zeigen</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Soften</source>
        <translation>Macht die Ränder der Schutzmaske weicher</translation>
    </message>
    <message>
        <source>Bereichsschutz: Einstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Eine Linie entlang des Horizonts im Vorschaubild ziehen, um ihn gerade zu richten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Den Hilfskreis zeigen, während der Horizont gezogen wird.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Alle Abschnitte zeigen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Nur den Abschnitt %1 zeigen</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Weißabgleich: Temperatur, von kalt bis warm.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Entrauschen und Schärfen: Qualität, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Entrauschen und Schärfen: Entrauschen, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Entrauschen und Schärfen: Farbrauschen, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Entrauschen und Schärfen: Farbwolken, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Entrauschen und Schärfen: Banding, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Entrauschen und Schärfen: Glätten, von rau bis glatt.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Entrauschen und Schärfen: Hotpixel, von scharf bis weich.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Entrauschen und Schärfen: Schärfen, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Farbbalance: Cyan/Rot, von Cyan bis Rot.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Farbbalance: Magenta/Grün, von Magenta bis Grün.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Farbbalance: Gelb/Blau, von Gelb bis Blau.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Farbbalance: Helligkeit der Weißtöne, von dunkel bis hell.</translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Farbbalance: Cyan/Rot der Weißtöne, von - bis +.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Farbbalance: Magenta/Grün der Weißtöne, von - bis +.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Farbbalance: Gelb/Blau der Weißtöne, von - bis +.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Farbbalance: Helligkeit der Schwarztöne, von dunkel bis hell.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Farbbalance: Cyan/Rot der Schwarztöne, von - bis +.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Farbbalance: Magenta/Grün der Schwarztöne, von - bis +.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Farbbalance: Gelb/Blau der Schwarztöne, von - bis +.</translation>
    </message>
    <message>
        <source>EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Belichtung: EV, von -10 EV bis 10 EV.</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Belichtung: EV fein, von -1 EV bis 1 EV.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Belichtung: Brillanz, von normal bis brillant.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Belichtung: Helligkeit, von dunkel bis hell.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Belichtung: dynamische Helligkeit, von dunkel bis hell.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Belichtung: Kontrast, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Belichtung: Helligkeit der Schatten, von dunkler bis heller.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Belichtung: Schatten normalisieren, von aus bis maximal.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Belichtung: Lichter normalisieren, von aus bis maximal.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Belichtung: Helligkeit der Lichter, von dunkler bis heller.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Belichtung: weicher Kontrast, von dunkel bis hell.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Belichtung: Schwarzpunkt, von Schwarz bis Grau.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Belichtung: Weißpunkt, von Grau bis Weiß.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Detail: Klarheit, von weich bis klar.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Detail: Klarheit in den Schatten, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Detail: Klarheit in den Mitteltönen, von schwach bis stark.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Detail: Klarheit in den Lichtern, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Detail: Mikrodetails, von gering bis hoch.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Detail: Mikrodetails in den Schatten, von schwach bis stark.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Detail: Mikrodetails in den Mitteltönen, von schwach bis stark.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Detail: Mikrodetails in den Lichtern, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Detail: weiche Details, von weich bis detailreich.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Farbe: Farbsaum Grün, von - bis +.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Farbe: Farbsaum Blau, von - bis +.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Farbe: Farbsaum Rot, von - bis +.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Farbe: Aberrationskorrektur, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Farbe: Farbdynamik, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Farbe: Leuchtkraft, von gering bis hoch.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farbig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Farbe: Farbe der Schatten, von farblos bis farbig.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Farbe: Farbe der Lichter, von farblos bis farbig.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Farbe: Pastell, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Farbe: Bleichen, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Farbe: Gamma Rot, von aus bis maximal.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Farbe: Gamma Grün, von aus bis maximal.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Farbe: Gamma Blau, von aus bis maximal.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Farbe: Farbwinkel, von -180 bis 180.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Farbpalette: Rot, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Farbpalette: Orange, von schwach bis stark.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Farbpalette: Gelb, von schwach bis stark.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Farbpalette: Grün, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Farbpalette: Himmelblau, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Farbpalette: Königsblau, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Farbpalette: Violett, von schwach bis stark.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Farbpalette: Magenta, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Verzeichnung: Randlicht, von dunkel bis hell.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Verzeichnung: Linsenkorrektur, von tonnenförmig bis kissenförmig.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Verzeichnung: Drehung, von links nach rechts.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hinten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Verzeichnung: vertikal, von vorn nach hinten.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Verzeichnung: horizontal, von links nach rechts.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>größer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Verzeichnung: Zoom, von kleiner bis größer.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Verzeichnung: Trapez L-R, von links nach rechts.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Verzeichnung: Trapez O-U, von oben nach unten.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Verzeichnung: Strecken L-R, von links nach rechts.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Verzeichnung: Strecken O-U, von oben nach unten.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schmal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>breit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Verzeichnung: Seitenverhältnis, von schmal bis breit.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Verzeichnung: Verschiebung L-R, von links nach rechts.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Verzeichnung: Verschiebung O-U, von oben nach unten.</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Effekte: Dunst und Nebel, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Effekte: Spitzlichter retten, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Effekte: Streulicht reduzieren, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Effekte: Polfilter, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Effekte: Gauß-Weichzeichner, von aus bis stark.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Effekte: Aura, von keine bis stark.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Effekte: Sepia, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Effekte: Filmkorn, von schwach bis stark.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Effekte: Alterung, von normal bis alt.</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Effekte: Verlauf oben, von dunkel bis hell.</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Effekte: Verlauf unten, von dunkel bis hell.</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Effekte: Verlauf links, von dunkel bis hell.</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Effekte: Verlauf rechts, von dunkel bis hell.</translation>
    </message>
    <message>
        <source>Farbfilter Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <translation>Farbfilter: Farbfilter Rot, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Farbfilter Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <translation>Farbfilter: Farbfilter Orange, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <translation>Farbfilter: Farbfilter Gelb, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <translation>Farbfilter: Farbfilter Gelb-Grün, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Farbfilter Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <translation>Farbfilter: Farbfilter Grün, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Farbfilter Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <translation>Farbfilter: Farbfilter Cyan, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Farbfilter Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <translation>Farbfilter: Farbfilter Blau, von gering bis hoch.</translation>
    </message>
    <message>
        <source>Farbfilter Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <translation>Farbfilter: Farbfilter Violett, von gering bis hoch.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Weißabgleich: der Farbkanal von 0 bis 255; 255 lässt ihn unverändert.</translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation>Das Bild in der gewählten Größe speichern</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation>Zurück zum Zuschneidefenster</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation>Vorgaben für die Ausgabegröße</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation>Eine Ausgabegröße wählen: einen Anteil der Pixel, eine von Webdiensten und Bildschirmen verwendete Breite oder Höhe oder eine Pixelzahl. Angeboten werden nur Größen unter der des zugeschnittenen Bildes.</translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation>Eigene Ausgabegröße</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation>Das zugeschnittene Bild auf diesen Prozentsatz seiner Größe skalieren</translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation>Ausgabebreite in Pixeln; die Höhe folgt dem Seitenverhältnis des Bildes</translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation>Ausgabehöhe in Pixeln; die Breite folgt dem Seitenverhältnis des Bildes</translation>
    </message>
    <message>
        <source>ScalePresetNone</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation>Die Hälfte der Pixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation>Ein Viertel der Pixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation>Ein Neuntel der Pixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation>Ein Sechzehntel der Pixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation>Ein Fünfundzwanzigstel der Pixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation>Ein Hundertstel der Pixel</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Facebook_1200</source>
        <translation>Facebook, Breite 1200</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Facebook_820</source>
        <translation>Facebook-Titelbild, Breite 820</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_2048</source>
        <translation>Flickr, Breite 2048</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_1600</source>
        <translation>Flickr, Breite 1600</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Instagram_1080</source>
        <translation>Instagram, Breite 1080</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Instagram_600</source>
        <translation>Instagram, Breite 600</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn1_1536</source>
        <translation>LinkedIn, Breite 1536</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_974</source>
        <translation>LinkedIn, Breite 974</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_646</source>
        <translation>LinkedIn, Breite 646</translation>
    </message>
    <message>
        <source>ScalePresteWidth_LinkedIn_550</source>
        <translation>LinkedIn, Breite 550</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_1000</source>
        <translation>Pinterest, Breite 1000</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_600</source>
        <translation>Pinterest, Breite 600</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation>Twitter, Breite 1500</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Twitter_1024</source>
        <translation>Twitter, Breite 1024</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_400</source>
        <translation>Twitter, Breite 400</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_1280</source>
        <translation>Xing, Breite 1280</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_984</source>
        <translation>Xing, Breite 984</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Youtube_2560</source>
        <translation>YouTube, Breite 2560</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Youtube_800</source>
        <translation>YouTube, Breite 800</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_3840</source>
        <translation>Bildschirm, Breite 3840</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_2560</source>
        <translation>Bildschirm, Breite 2560</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_1920</source>
        <translation>Bildschirm, Breite 1920</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1600</source>
        <translation>Bildschirm, Breite 1600</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1280</source>
        <translation>Bildschirm, Breite 1280</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1024</source>
        <translation>Bildschirm, Breite 1024</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_800</source>
        <translation>Bildschirm, Breite 800</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_640</source>
        <translation>Bildschirm, Breite 640</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_2160</source>
        <translation>Bildschirm, Höhe 2160</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1440</source>
        <translation>Bildschirm, Höhe 1440</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1200</source>
        <translation>Bildschirm, Höhe 1200</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1080</source>
        <translation>Bildschirm, Höhe 1080</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1024</source>
        <translation>Bildschirm, Höhe 1024</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_768</source>
        <translation>Bildschirm, Höhe 768</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_600</source>
        <translation>Bildschirm, Höhe 600</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_480</source>
        <translation>Bildschirm, Höhe 480</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_50</source>
        <translation>50 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_20</source>
        <translation>20 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_10</source>
        <translation>10 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_5</source>
        <translation>5 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_2</source>
        <translation>2 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_1</source>
        <translation>1 Megapixel</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>Das ganze Bild mit einem Rahmen um den Ausschnitt der Arbeitsfläche; Klicken oder Ziehen verschiebt ihn, das Mausrad zoomt.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Zeigt das Bild 1:1, ein Bildpixel je Bildschirmpixel.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Zoomt die Arbeitsfläche zwischen dem eingepassten Bild und der größten Vergrößerung.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Maskendeckkraft</translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Wie kräftig die gewählte Maske über dem Bild liegt. Das Tastenkürzel blendet die Maske aus, mit Umschalt voll ein; ein zweiter Druck stellt den Regler wieder her.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Die Farbe, in der die gewählte Maske über dem Bild gezeigt wird.</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Zeigt das Farbrad in Stufen von Farbton und Weißanteil statt stufenlos.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Zurück zum Bild, ohne eine Farbe zu wählen.</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Schließt die lokalen Anpassungen und behält die Masken.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Standardmasken: Belichtung, Farbe, Schärfe, Details und Kontrast auf das Bild malen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Kompositmasken: eigene Bilder in das Bild einblenden.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Texturmasken: eine Textur über Teile des Bildes legen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>3D-Masken: die Tiefenkarte des Bildes.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Farbfiltermasken: einen Farbbereich des Bildes verändern.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Färbemasken: eine Farbe auf Teile des Bildes malen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Schaltet die gewählte Maske ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Die Masken dieser Art. Rechtsklick für weitere Befehle.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Löscht die gewählte Maske mit allen Einstellungen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Wie stark die gewählte Maske auf das Bild wirkt.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Wie die Ebene der gewählten Maske mit dem Bild verrechnet wird.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Macht die letzte Änderung der gewählten Maske rückgängig.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Stellt die zuletzt rückgängig gemachte Änderung der gewählten Maske wieder her.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Glättet die gewählte Maske leicht.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Glättet die gewählte Maske stark.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Very Strong</source>
        <translation>Glättet die gewählte Maske sehr stark.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Kehrt die gewählte Maske um.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Leert die gewählte Maske.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Verkleinert die gewählte Maske ein wenig.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Verkleinert die gewählte Maske stark.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Vergrößert die gewählte Maske ein wenig.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Vergrößert die gewählte Maske stark.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Decrease</source>
        <translation>Schwächt die gewählte Maske ab.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Increase</source>
        <translation>Verstärkt die gewählte Maske.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Kopiert die gewählte Maske.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Ersetzt die gewählte Maske durch die kopierte.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Fügt die kopierte Maske ein und behält je Pixel den stärkeren Wert.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Fügt die kopierte Maske ein und behält je Pixel den schwächeren Wert.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Fügt den Unterschied zwischen der kopierten und der gewählten Maske ein.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Add Gradient</source>
        <translation>Fügt der gewählten Maske einen Verlauf hinzu.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Speichert die gewählte Maske als Bilddatei.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Lädt eine Bilddatei in die gewählte Maske.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Standard Smart Mode</source>
        <translation>Smart Mode: der Effekt passt sich dem Bildinhalt an.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Setzt die Einstellungen dieser Seite zurück.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Pick Destination Color</source>
        <translation>Wählt die Farbe auf dem Farbrad.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Destination Color</source>
        <translation>Die Farbe, die die Maske malt.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Reset Destination Color</source>
        <translation>Setzt die Farbe auf neutrales Grau zurück.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Opakness</source>
        <translation>Wie viel von der Helligkeit des Bildes durch die Farbe scheint.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Helligkeit</source>
        <translation>Die Helligkeit der Färbung.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Kontrast</source>
        <translation>Der Kontrast der Färbung.</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Streckt das Bild waagerecht oder senkrecht.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Vergrößert oder verkleinert das Bild.</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Verschieben waagerecht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Verschiebt das Bild nach links oder rechts.</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Verschieben senkrecht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Verschiebt das Bild nach oben oder unten.</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Macht das Bild dunkler oder heller.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Senkt oder hebt den Kontrast des Bildes.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>bunt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Senkt oder hebt die Farbsättigung des Bildes.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>kuehl</source>
        <translation>kühl</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Color Temperatur</source>
        <translation>Macht die Farben des Bildes kühler oder wärmer.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Die Größe der Textur.</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Größe waagerecht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Streckt die Textur waagerecht.</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Größe senkrecht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Streckt die Textur senkrecht.</translation>
    </message>
    <message>
        <source>PerspectiveH</source>
        <translation>Perspektive waagerecht</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveH</source>
        <translation>Neigt die Textur nach links oder rechts.</translation>
    </message>
    <message>
        <source>PerspectiveV</source>
        <translation>Perspektive senkrecht</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveV</source>
        <translation>Neigt die Textur nach oben oder unten.</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Versatz waagerecht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Verschiebt die Textur nach links oder rechts.</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Versatz senkrecht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Verschiebt die Textur nach oben oder unten.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Macht die Textur dunkler oder heller.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Senkt oder hebt den Kontrast der Textur.</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Das Rot-Gamma der Textur.</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Das Grün-Gamma der Textur.</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Das Blau-Gamma der Textur.</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Mischt die Farben der Textur mit denen des Fotos.</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Wie glänzend die Oberfläche der Textur wirkt.</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Wie viel der Struktur des Fotos durch die Textur scheint.</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Verzerrung waagerecht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Verzerrt die Textur waagerecht.</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Verzerrung senkrecht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Verzerrt die Textur senkrecht.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Klicken, um das Bild dieser Maske zu wählen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Klicken, um die Textur dieser Maske zu wählen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Quality</source>
        <translation>Die Genauigkeit, mit der die Textur berechnet wird.</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Maske löschen</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Das Bild wiederholen, bis es das Foto füllt.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Das Seitenverhältnis des Bildes beibehalten.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Das Bild links-rechts spiegeln.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Das Bild oben-unten spiegeln.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH</source>
        <translation>Die waagerechte Fluchtrichtung im Bild wählen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH Helper</source>
        <translation>Hilfslinien beim Wählen der waagerechten Perspektive zeigen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV</source>
        <translation>Die senkrechte Fluchtrichtung im Bild wählen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV Helper</source>
        <translation>Hilfslinien beim Wählen der senkrechten Perspektive zeigen.</translation>
    </message>
    <message>
        <source>Texture quality 0</source>
        <translation>Qualität: Entwurf</translation>
    </message>
    <message>
        <source>Texture quality 1</source>
        <translation>Qualität: niedrig</translation>
    </message>
    <message>
        <source>Texture quality 2</source>
        <translation>Qualität: mittel</translation>
    </message>
    <message>
        <source>Texture quality 3</source>
        <translation>Qualität: hoch</translation>
    </message>
    <message>
        <source>Texture quality 4</source>
        <translation>Qualität: beste</translation>
    </message>
    <message>
        <source>Nur diese Maske aktivieren</source>
        <translation>Nur diese Maske aktivieren</translation>
    </message>
    <message>
        <source>Alle belegte Maske aktivieren</source>
        <translation>Alle belegten Masken aktivieren</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>An den Anfang</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Ans Ende</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Maske umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben Sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Original einblenden</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Belichtung +</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Belichtung -</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Farbe +</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Farbe -</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Farbton verschieben</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Details +</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Details -</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Kontrast +</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Kontrast -</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>mask_standard_effectblend</source>
        <translation>Effekt einblenden</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>mask_colorize_%1</source>
        <translation>Einfärbung %1</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Maskensteuerung</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Opakness</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>luminance</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Smart-Modus</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Malen: fügt den Pinsel der gewählten Maske hinzu.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Bis zur Deckkraft malen: hebt die gewählte Maske an, aber nicht über die Deckkraft des Pinsels.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Radieren: entfernt den Pinsel aus der gewählten Maske.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Bis zur Deckkraft radieren: senkt die gewählte Maske, aber nicht unter die Deckkraft des Pinsels.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Glätten: macht die gewählte Maske unter dem Pinsel weicher.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Aufnehmen: ein Klick bildet die gewählte Maske aus Farbe, Luminanz oder Detail an dieser Stelle.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Füllen: ein Klick füllt die gewählte Maske von dieser Stelle aus.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Der Pinsel lässt einen Bereich von seiner Mitte aus wachsen und hält an Kanten an.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Nach Farbe aufnehmen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Der Pinsel sendet Strahlen von seiner Mitte aus und hält an Kanten an.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Nach Luminanz aufnehmen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Detail</source>
        <translation>Nach Detail aufnehmen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Brush Settings</source>
        <translation>Speichert den Pinsel der gewählten Maske in eine Pinseldatei.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Brush Settings</source>
        <translation>Lädt eine Pinseldatei in den Pinsel der gewählten Maske.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Pinselgröße im Verhältnis zum größten Pinsel für dieses Bild.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Wie weit ein Pixel vom aufgenommenen abweichen darf und noch erfasst wird.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Deckkraft des Pinsels.</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Kanten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Wie stark der Pinsel an Kanten im Bild anhält.</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Wie weich der Rand des Pinsels ist.</translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinsel Einstellungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meine Pinsel Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">Ok</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinsel Einstellungen einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinsel Einstellungen (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht eingeladen werden. Die bisherigen Texturen bleiben erhalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Texturdatenbank wirklich erzeugt werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Die Texturdatenbank laden, speichern, zurücksetzen oder erstellen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Eine Texturdatenbank-Datei laden, die Ihre Texturen ersetzt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Ihre Texturen als Texturdatenbank-Datei speichern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Alle eigenen Texturen löschen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Create Database</source>
        <translation>Jeden Platz ohne eigene Textur durch Mischen Ihrer Texturen und der vier Ecktexturen füllen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Die Texturauswahl schließen und die aktuelle Textur behalten</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Weitere Aktionen für diese Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Die Aktionen verbergen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Aus einem Bild eine nahtlose Textur für diesen Platz erstellen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Diese Textur als Bilddatei speichern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Die eigene Textur dieses Platzes löschen</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Lokale Anpassungen</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Zwischen benachbarten Bildern überblenden</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Stärke der eingeblendeten Gewichtungsmap</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Zurück zu den Vorgabeeinstellungen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Den Sequenz-Player schließen</translation>
    </message>
    <message>
        <source>Sequence Player</source>
        <translation>Bildsequenz Player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Vor und zurück abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Vorwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Rückwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Abspielgeschwindigkeit</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Korrekturen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">Ok</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Allgemeine Elemente</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Korrektureinstellungen</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Schnelle Suche</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Gute Suche</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Sehr gute Suche</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Weiträumige Suche</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Sehr weiträumige Suche</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Korrektureinheiten</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selektierter Bereich</translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Datenaustausch</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Die Ansicht vergrößern oder verkleinern</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Kanten hervorheben, damit Staubflecken und Kratzer auffallen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Stärke der Kantenhervorhebung</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Das Bild mit den angewendeten Korrekturen zeigen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Zeigen, woher jede Korrektur ihren Bildausschnitt nimmt</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Wie gründlich die Quelle einer Korrektur gesucht wird: gründlichere Suchen dauern länger</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Mit dem nächsten Klick ins Bild eine neue Korrektur setzen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Größe neuer Korrekturen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Die Quellen aller Korrekturen neu suchen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Größe der ausgewählten Korrektur</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Die Quelle der ausgewählten Korrektur automatisch suchen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Die ausgewählte Korrektur löschen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <translation>Die Korrekturen in eine Datei speichern</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <translation>Korrekturen aus einer Datei laden</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Das Fenster schließen und die Korrekturen behalten</translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation>Kratzer- und Sensorfehlerkorrektur</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_VORNEL</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_VORNEL</source>
        <translation>Bearbeitetes Bild</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Das Fenster schließen und die Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Das Vergleichsfenster schließen</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilte Ansicht: Original links, bearbeitet rechts</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Geteilte Ansicht: bearbeitet links, Original rechts</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nebeneinander: Original links, bearbeitet rechts</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nebeneinander: bearbeitet links, Original rechts</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Die Übersicht des ganzen Bildes zeigen</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Lupe ein/aus</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Vergrößerung der Lupe</translation>
    </message>
    <message>
        <source>Zoom Strength 0</source>
        <translation>2-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 1</source>
        <translation>3-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 2</source>
        <translation>4-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 3</source>
        <translation>5-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 4</source>
        <translation>6-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 5</source>
        <translation>7-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 6</source>
        <translation>8-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 7</source>
        <translation>9-fach</translation>
    </message>
    <message>
        <source>Zoom Strength 8</source>
        <translation>10-fach</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lupe mittig am Mauszeiger</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lupe neben dem Mauszeiger</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Textur wählen</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Die Mitte des Farbtonbereichs, den die Ebene auswählt.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Der Farbton, zu dem die ausgewählten Farben verschoben werden.</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Die Mitte des Sättigungsbereichs, den die Ebene auswählt.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Die Sättigung, zu der die ausgewählten Farben verschoben werden.</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Dunklere Pixel als dieser Wert fallen aus der Auswahl heraus.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Die Helligkeit, zu der die ausgewählten Farben verschoben werden.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Add Layer</source>
        <translation>Ebene hinzufügen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Fügt eine neue Farbebene hinzu (höchstens zehn).</translation>
    </message>
    <message>
        <source>Save Layer Settings</source>
        <translation>Ebenen speichern</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <translation>Speichert alle Farbebenen in eine Ebenendatei.</translation>
    </message>
    <message>
        <source>Load Layer Settings</source>
        <translation>Ebenen laden</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <translation>Ersetzt die Farbebenen durch die einer Ebenendatei.</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">Ok</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>Layer kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Öffnet oder schließt die Einstellungen dieser Farbebene.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Schaltet diese Farbebene ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Die zu ändernde Farbe aus dem Bild aufnehmen. Die erste Aufnahme schaltet die Ebene ein.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Die neue Farbe vom Farbrad in der Bildansicht aufnehmen.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Entfernt diese Farbebene.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Schiebt diese Farbebene um einen Platz nach oben.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Schiebt diese Farbebene um einen Platz nach unten.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Kehrt die Auswahl um: alles außer den gewählten Farben wird geändert.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Kopiert alle Einstellungen dieser Ebene.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Ersetzt die Einstellungen dieser Ebene durch die kopierten.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Zeigt die Pixel, die diese Ebene ändert, als Überlagerung in der Bildansicht.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Speichert die Pixel, die diese Ebene ändert, als Maskenbild.</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Den gewählten Farbbereich auf dem Farbkreis ziehen: seine Ränder ändern den Farbton- und Sättigungsbereich, sein Inneres verschiebt ihn.</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Zeigt oder verbirgt die Regler der Quellfarbe.</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Wie weich die Auswahl an den Rändern des Farbbereichs ausläuft.</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Kopiert die Quellfarbe in die Zielfarbe.</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Spreizt oder verengt die Sättigungen der ausgewählten Farben.</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Spreizt oder verengt die Helligkeiten der ausgewählten Farben.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Setzt die Farbeinstellungen dieser Ebene zurück.</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Quellfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Zielfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Color Adjust Window Display Controls Title</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Display Controls</source>
        <translation>Wie das Fenster das Ergebnis und die Masken zeigt.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Berechnet das Ergebnis neu, während Sie in einem Farbkreis ziehen.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Die Farbe der Überlagerung für geänderte Pixel.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Zeigt die nicht aufnehmbaren Bereiche weiß statt schwarz.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>Color Adjust Window Histogramm Title</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Histogramm</source>
        <translation>Das Histogramm des Ergebnisses und die Farbe unter der Maus.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <translation>Rot, Grün und Blau des Pixels unter der Maus.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbton, Sättigung und Helligkeit des Pixels unter der Maus.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <translation>Schließt das Farbanpassungsfenster.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>Color Adjust Window Radar Control Title</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Radar Control</source>
        <translation>Zeigt das ganze Bild und den in der Ansicht sichtbaren Ausschnitt.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <translation>Zeigt das Bild 1:1, ein Bildpixel je Bildschirmpixel.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Zoomt die Ansicht zwischen dem eingepassten Bild und der größten Vergrößerung.</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Den Text löschen.</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright © die Entwickler von Vornel.&lt;/p&gt;&lt;p&gt;Startseite: &lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;Symbole: das Silk-Symbolset von Mark James (famfamfam.com), lizenziert unter Creative Commons Namensnennung 2.5, wie von Debian verpackt (famfamfam-silk).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt;: GNU Lesser General Public License, Version 3.&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt;: FreeImage Public License, Version 1.0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Silk-Symbole&lt;/b&gt;: Creative Commons Namensnennung 2.5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Über dieses Programm</source>
        <translation>Über dieses Programm</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Die Lücken entfernter Varianten schließen.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Alle Varianten zurückholen.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Den Variantenbrowser schließen.</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe vornel Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe vornel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Den Ordner wählen, dessen Bilder verarbeitet werden</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Auch die Bilder aller Unterordner auflisten</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Den Ordner wählen, in den die Ergebnisse geschrieben werden</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Die Quelldateien in Ordner je Belichtungsreihe verschieben</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Das Muster, nach dem die Ergebnisdateien benannt werden</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Die Vorgabe-Namensmaske wiederherstellen</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Die Quelldateien nach der Verarbeitung löschen</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Die Dateien jeder Belichtungsreihe in einen eigenen Ordner legen</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Nur Dateien dieses Typs auflisten</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Nur Dateien auflisten, deren Name diesen Text enthält</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Vorbereitung vornel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten vornel</source>
        <translation>Festlegen, wie die Bilder vor dem Zusammenführen vorbereitet werden</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Die HDR-Voreinstellung für jede Belichtungsreihe</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation type="unfinished">360° Panorama-Modus</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Die Bilder als 360-Grad-Panoramen behandeln, deren linker und rechter Rand sich treffen</translation>
    </message>
    <message>
        <source>PP Voreinstellung Vornel/Kestra:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Die Post-Processing-Voreinstellung, die auf jedes Ergebnis angewendet wird</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Jedes Ergebnis automatisch optimieren</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 Pixel&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;Bilddaten-Browser&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Wählen Sie einen Ordner: jedes dort gefundene Bild erscheint als Feld mit einer Vorschau. Ein Doppelklick auf die Vorschau oder das Kontextmenü des Feldes öffnet das Bild als Projekt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;Stapelverarbeitung&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Wählen Sie einen Quell- und einen Zielordner. Jedes gefundene Bild erscheint als Feld mit einer Vorschau seines Ergebnisses: zusammengeführt mit dem aktuellen HDR-Operator und entwickelt mit der gewählten Post-Processing-Voreinstellung. Entfernen Sie die Haken der Felder, die Sie auslassen möchten, und starten Sie dann die Verarbeitung; die Ergebnisse werden im gewählten Format im Zielordner gespeichert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung beendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeicherte Bilder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fehlgeschlagen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielordner: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte gültigen Ordner wählen...</source>
        <translation>Bitte gültigen Ordner wählen...</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Textgröße der Ergebnisse</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Den Benchmark beenden und das Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Öffnet die GPS-Position des Bildes auf einer Karte im Webbrowser.</translation>
    </message>
    <message>
        <source>Dieses Bild enthält keine EXIF-Informationen.</source>
        <translation>Dieses Bild enthält keine EXIF-Informationen.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Eigene Gewichte</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Gleiche Gewichte</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Gewichte nach Luminanz</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Gewichte nach Kongruenz</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Gewichte nach Luminanz und Kongruenz</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDR-Gewichtungsvorgaben</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Wie die globalen Gewichte der Bilder gesetzt werden</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Dieses Bild der Belichtungsreihe ein- oder ausschalten</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget vornel</source>
        <translation>&lt;b&gt;Belichtungsreihe&lt;/b&gt;&lt;br/&gt;Das Bild der Belichtungsreihe mit seinem Bild und seiner Gewichtungsmap. Schalten Sie es ein oder aus, setzen Sie sein globales Gewicht und seinen Belichtungswert oder übergeben Sie das Bild oder seine Gewichtungsmap an die lokalen Anpassungen.</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Belichtungsreihe mit %n Bild</numerusform>
            <numerusform>Belichtungsreihe mit %n Bildern</numerusform>
        </translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Dieses Bild in der Ansicht zeigen</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Die Gewichtungsmap dieses Bildes in der Ansicht zeigen</translation>
    </message>
    <message>
        <source>tooltip HDR Fusion SelectivePainter TransferImage Button</source>
        <translation>Dieses Bild an die lokalen Anpassungen übergeben</translation>
    </message>
    <message>
        <source>tooltip HDR Fusion SelectivePainter TransferMask Button</source>
        <translation>Die Gewichtungsmap dieses Bildes als Maske an die lokalen Anpassungen übergeben</translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Dieses Bild aus dem Masterbild ableiten</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Wie stark dieses Bild in die HDR-Zusammenführung eingeht</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Die Belichtung dieses Bildes</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">Ok</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Verlaufsvorgabe wählen</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Diesen Verlauf verwenden</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Einen Korn-Grundstil wählen</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Welchen Korn-Grundstil bevorzugen Sie?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Sauber</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Analoges Korn</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Ohne analoges Korn beginnen</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Mit analogem Korn beginnen</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Die Luminanz im Histogramm zeigen</translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Den Rotkanal im Histogramm zeigen</translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Den Grünkanal im Histogramm zeigen</translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Den Blaukanal im Histogramm zeigen</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Das Histogramm kumulativ zeigen</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>heute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Zeigt nur die Einträge, deren Bildpfade diesen Text enthalten</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Zeigt die geladenen Bilder</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Zeigt die gespeicherten Projekte</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Zeigt nur die Einträge dieses Zeitraums</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Löscht alle Einträge der History</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Gleitet selbsttätig durch die Einträge</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Schließt die History-Ansicht</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>SPEICHERN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Weiche Skalierung der Anzeige ein/aus</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>größer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal spiegeln VORNEL KESTRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikal spiegeln VORNEL KESTRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 Grad nach links drehen VORNEL KESTRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen VORNEL KESTRA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation>https://vornel.invalid/</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;plexari&apos;-Produktfamilie für die Übertragung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vornel plexari Einzelbild laden...</source>
        <translation>Bild öffnen...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;plexari&apos;-Produktfamilie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung vornel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Stil 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Stil 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Stil 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Stil 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Stil 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Stil 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Stil 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Freie Farbe</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32 *.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPM 16-Bit (*.ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Meine Kurve</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">Ok</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Meine Texturdatenbank</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texturdatenbank (*.tdb)</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vornel-Plexari Projektdatei</source>
        <translation>Vornel-Plexari Projektdatei </translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vornel plexari Einzelbild laden</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße von %1 Pixeln. Ausschnitt wird anpasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Vorschaumodus! Für die Übergabe neu berechnen?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MeinBild</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Peaking Maske</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus-Peaking Maske speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das geöffnete Bild wird geschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MeinProjekt</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektversion ist nicht kompatibel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Bild Nr.</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Programm ffmpeg wurde nicht gefunden. Bitte installieren Sie ffmpeg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus dem Video konnten keine Bilder erzeugt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Überschrift</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Text bei erstem Aufruf</source>
        <translation>Die Stapelverarbeitung wendet die gewählten HDR- und Post-Processing-Einstellungen auf jedes Bild oder jede Belichtungsreihe eines Ordners an und schreibt die Ergebnisse in den Zielordner. Das jetzt geöffnete Projekt wird vorher geschlossen.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdatei und Datenordner gehören nicht zusammen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das letzte Speichern dieses Projekts wurde unterbrochen und ist jetzt abgeschlossen. Geöffnet wird der zuletzt gespeicherte Stand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das letzte Speichern dieses Projekts wurde unterbrochen. Geöffnet wird der Stand vor diesem Speichern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig importiert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder stapeln...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Update-Adresse eingestellt (web/makersite in options.ini): es wurde nicht nach Updates gesucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Ergebnisbild wurde in die Zwischenablage kopiert.</source>
        <translation>Das Ergebnisbild wurde in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Es wird kein Bild angezeigt, das kopiert werden könnte.</source>
        <translation>Es wird kein Bild angezeigt, das kopiert werden könnte.</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Die Homepage kann nicht geöffnet werden: %1</source>
        <translation>Die Homepage kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Keine Homepage eingestellt (web/makersite in options.ini).</source>
        <translation>Keine Homepage eingestellt (web/makersite in options.ini).</translation>
    </message>
    <message>
        <source>Gespeichert wird: %1 als %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Wählen Sie, wie die Belichtungen zusammengeführt werden: jede Voreinstellung setzt ein Verfahren und seine Einstellungen.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Glättung der Zusammenführung: von harten bis zu weichen Übergängen.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;HDR-Algorithmen&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Hier wählen Sie, wie die Belichtungsreihe zu einem Bild mit hohem Dynamikumfang zusammengeführt wird. Wählen Sie eine HDR-Voreinstellung; sie setzt das Verfahren und seine Einstellungen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und das Ergebnis an Lightroom zurückgeben.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und das Ergebnis an Photoshop zurückgeben.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und das Ergebnis an Photoshop Elements zurückgeben.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Abbrechen und ohne Ergebnis zum aufrufenden Programm zurückkehren.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Wie die Belichtungen zum HDR-Bild verschmolzen werden.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>32-Bit-HDR: die Standard-Zusammenführung.</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>64-Bit-Ultra-HDR: integrale Fusion mit Wahl des Szenarios.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Die Art der Szene: sie gewichtet die Belichtungen für die Fusion.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Die diskrete Fusion führt die Belichtungen zusammen, wie sie sind; die integrale Fusion auch dazwischen abgeleitete Belichtungen.</translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation>Fusionssummen</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation>Wie viele abgeleitete Belichtungen die Fusion aufsummiert.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation>Summe aus drei Belichtungen.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation>Summe aus fünf Belichtungen.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation>Summe aus sieben Belichtungen.</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation>Messerscharfe Fusion: erhält feinste Details.</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt Geisterbilder: Bildteile, die sich zwischen den Belichtungen bewegt haben.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale MTB verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Findet Bewegung lokal, Bereich für Bereich.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Die Art des Motivs, auf die die lokale Suche abgestimmt ist.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Wie stark Geisterbilder entfernt werden.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Wie scharf die korrigierten Bereiche begrenzt sind.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Für Panoramen: die Belichtungen werden nicht erst aneinander ausgerichtet.</translation>
    </message>
    <message>
        <source>Tooltip DeGhostGradientResetButton</source>
        <translation>Hebt die gewählten Verläufe auf.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Verlauf von oben.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Verlauf von unten.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Verlauf von links.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Verlauf von rechts.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Verlauf von der Mitte nach außen.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Verlauf von den Rändern nach innen.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Verlauf von den Ecken.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Weicher Verlauf über das ganze Bild.</translation>
    </message>
    <message>
        <source>tooltip m_pDeGhostGradientLabel</source>
        <translation>Der Verlauf, mit dem die Geisterbildkorrektur gewichtet wird.</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Wie weit der Verlauf reicht.</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>Das geringste Gewicht, das der Verlauf einem Bildteil gibt.</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Vertauscht nah und fern in der Tiefenkarte.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Tiefenkarte Glättung</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Wie stark die Tiefenkarte geglättet wird.</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Tiefenkarte Erosion</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Wie weit die nahen Bereiche der Tiefenkarte verkleinert werden.</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Speichert die Tiefenkarte als Bild.</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Wie stark der Umfang des zusammengeführten Bildes komprimiert wird.</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Findet eine Kompression mit hohem Kontrast.</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Findet die Kompression, die am besten zum Bild passt.</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Findet eine starke Kompression mit hellen Schatten.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Die Kompressionskurve.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Der Dynamikumfang des zusammengeführten Bildes.</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminanzdistanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminanzdistanz normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminanzdistanz weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminanzdistanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix scharf</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminanzentropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminanzentropie weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminanzentropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminanz RGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminanz RGB weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminanz RGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Lineare Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Lineare Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Lineare Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Logarithmische Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Logarithmische Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Logarithmische Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Quadratische Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Quadratische Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Quadratische Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Sättigung scharf</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Sättigung weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Sättigung sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Absolute Distanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Absolute Distanz normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Absolute Distanz weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Absolute Distanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>RGB-Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>RGB-Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>RGB-Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGB absolute Distanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGB absolute Distanz normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGB absolute Distanz weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGB absolute Distanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Maximale Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Maximale Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Maximale Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Maximale Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Fokus-Stapel MSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Fokus-Stapel MSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Fokus-Stapel MSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Fokus-Stapel MCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Fokus-Stapel MCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Fokus-Stapel MCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Fokus-Stapel PMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Fokus-Stapel PMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Fokus-Stapel PMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Fokus-Stapel PMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Fokus-Stapel PMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Fokus-Stapel PMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Fokus-Stapel RGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Fokus-Stapel RGB weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Fokus-Stapel RGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Fokus-Stapel Varianz scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Fokus-Stapel Varianz weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Fokus-Stapel Varianz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Fokus-Stapel linear scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Fokus-Stapel linear weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Fokus-Stapel linear sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Fokus-Stapel Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Fokus-Stapel Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Fokus-Stapel Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Details entfernen (Median) scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Details entfernen (Median) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Details entfernen (Median) weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Details hervorheben (Luminanz) scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Details hervorheben (Luminanz) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Details hervorheben (Luminanz) weich</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>individuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR-Voreinstellungen</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>tooltip Radius</source>
        <translation>Der Radius, den die Zusammenführung um jedes Pixel betrachtet.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Verringert helle und dunkle Säume an Kanten.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Verringert das Rauschen beim Zusammenführen.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Verschiebt die Gewichtung zu den dunkleren (Nacht) oder helleren (Tag) Belichtungen.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Glättet die Übergänge zwischen den Belichtungen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Durchschnitt: gewichtet jede Belichtung danach, wie gut sie belichtet ist, und mischt sie gleichmäßig. Ruhig und frei von Artefakten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Entropie: bevorzugt an jeder Stelle die Belichtung mit den meisten Details. Die Glättung macht die Übergänge zwischen ihnen weicher.</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Programm auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Ordner, den die Projektdialoge zuerst öffnen</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Ordner, den die Dialoge für Belichtungsreihen zuerst öffnen</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Ordner, den die Bilddialoge zuerst öffnen</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Ordner, den die Speicherdialoge für Ergebnisbilder zuerst öffnen</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Ordner, den die Voreinstellungsdialoge zuerst öffnen</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma für Gleitkommabilder</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Die Bildansicht mit dem HDR-Gamma zeigen</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Tooltips anzeigen</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Diese Hilfetexte zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Wann das Fortschrittsfenster bei langen Vorgängen erscheint</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Nach einer halben Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Nach einer Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Wie stark Projektdaten komprimiert werden</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Projektdaten auf allen Prozessorkernen komprimieren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Projekte behalten beim Speichern ihre Undo-Schritte</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Die meisten Undo-Schritte, die aufbewahrt werden</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Ältere Undo-Schritte werden entfernt, wenn weniger Plattenplatz als dieser frei ist</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schnell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Die Vorschau in voller Größe berechnen</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Die Vorschau in Bildschirmgröße berechnen</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Größe des Vorschaubildes während der Bearbeitung</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Höhere Einstellungen verlängern die Berechnungszeit deutlich.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualität der Berechnung</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Form des Abtastkerns</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Größe und Form des Abtastkerns</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Abtastdichte der Berechnung</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Glättung der Zusammenführung</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Form der Belichtungskurve</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Die Belichtungskurve</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Iterationen des Tonemappings</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Die Luminanzgewichte aus dem Bild selbst ableiten</translation>
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Supersampling</source>
        <translation>Die Gewichte je Pixel ableiten</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Gewichte von Rot, Grün und Blau für die Luminanz</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Gewicht von Rot</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Gewicht von Grün</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Gewicht von Blau</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Das Farbrad</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Das Farbrad als Luminanz mit diesen Gewichten</translation>
    </message>
    <message>
        <source>Bereichsschutz und Masken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaskMode: Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>MaskMode: VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Tooltip m_pVRMaskComboBox</source>
        <translation>Wie Masken angewendet werden</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;Programmeinstellungen&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Standardordner: die Dateidialoge für Projekte, Einzelbilder, Ergebnisse und Voreinstellungen beginnen in diesen Ordnern. Ein leeres Feld beginnt im zuletzt benutzten Ordner. Das HDR-Gamma legt fest, wie hell HDR-Daten angezeigt werden; die Sprache der Oberfläche gilt nach einem Neustart. OpenCL lässt die Grafikkarte Berechnungen übernehmen, wo sie verfügbar ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Tooltips&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Zeigt eine kurze Erklärung, wenn die Maus auf einem Bedienelement ruht. Schalten Sie sie aus, sobald Sie die Bedienelemente kennen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Projektkompression&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Höhere Stufen machen Projektdateien kleiner und das Speichern langsamer. Mit mehreren Prozessorkernen kann die Kompression alle nutzen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Undo&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Speichert vor jeder Änderung einen Undo-Punkt, bis zur gewählten Zahl von Stufen. Fällt der freie Plattenplatz unter die angegebene Größe, werden die ältesten Undo-Daten entfernt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Vorschaugröße&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Die Größe in Megapixeln der Vorschau, die während der Bearbeitung berechnet wird. 1:1 rechnet in voller Größe; der schnelle Modus nutzt eine kleinere Vorschau.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;Berechnung&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Qualität und Kernform bestimmen, wie fein die HDR-Operatoren arbeiten; das Bild daneben zeigt den Kern. Eine höhere Abtastrate ergibt feinere Ergebnisse und dauert deutlich länger. Die Luminanzgewichte legen fest, wie stark Rot, Grün und Blau für die Helligkeit zählen: wählen Sie eine Vorgabe oder setzen Sie sie selbst. Mit SCA werden die Gewichte aus jedem Bild gewonnen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;p&gt;&lt;b&gt;Speicherformate&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Die Qualität und die Optionen, mit denen Ergebnisse als JPEG, TIFF oder PNG gespeichert werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;p&gt;&lt;b&gt;Automatiken&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Was das Programm selbst erledigt: Sicherheitsabfragen und Informationsfenster, Undo-Punkte vor dem Öffnen der Werkzeugfenster, Vorgaben für ein neues Projekt und die Ordner und Dateiendungen der Stapelverarbeitung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-Processing</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Welches Bild nach dem Laden zuerst gezeigt wird.</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Der Name dieses Editors kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Diesen Editor umbenennen.</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Das Dateiformat, in dem das Ergebnis an den externen Editor übergeben wird.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Speichert die exportierte Datei neben dem Quellbild, benannt mit dem Präfix und Suffix darunter, statt im temporären Ordner.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Beispiel für den Namen der exportierten Datei. Gibt es schon eine Datei dieses Namens, wird eine Zahl angehängt.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Die Programmdatei des externen Editors. Der angehakte Editor erhält das Ergebnis.</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimiert die JPEG-Kodiertabellen für eine etwas kleinere Datei.</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Speichert das JPEG so, dass es sich beim Laden in Durchgängen aufbaut.</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Speichert das PNG mit Zeilensprung, sodass es sich beim Laden in Durchgängen aufbaut.</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LZW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Die verlustfreie Kompression von TIFF-Dateien.</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Die verlustfreie Kompression von PNG-Dateien: stärkere Kompression dauert länger.</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>JPEG-Qualität: niedrigere Werte ergeben kleinere Dateien, höhere ein besseres Bild.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">Ok</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent aktivieren bei Programmstart</source>
        <translation>Alle Optimierungen des Assistenten sind beim Programmstart aktiv.</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Ein neues Projekt beginnt mit den Vorgabeeinstellungen des Korns.</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail zurücksetzen</source>
        <translation>Ein neues Projekt beginnt mit den Vorgabeeinstellungen des virtuellen Details.</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Ohne Haken werden überspringbare Fragen nicht gestellt und gelten als bestätigt.</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Ohne Haken werden überspringbare Informationen nicht gezeigt.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Setzt einen Undo-Punkt, bevor sich die RAW-Entwicklung öffnet.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Setzt einen Undo-Punkt, bevor sich der HDR-Painter öffnet.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Setzt einen Undo-Punkt, bevor sich die Korrektur von Sensorfehlern öffnet.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Setzt einen Undo-Punkt, bevor sich die lokalen Anpassungen öffnen.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Setzt einen Undo-Punkt, bevor sich das Farbmodul öffnet.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Öffnet die Bildvorbereitung, wenn Bilder importiert werden.</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Fragt vor dem Speichern, ob der Vorschaumodus verlassen werden soll.</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Zeigt das Zuschneidefenster, bevor das Bild geschrieben wird.</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Der Bilddaten-Browser öffnet den zuletzt benutzten Ordner.</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Bilddaten-Browser und Stapelverarbeitung beginnen mit einbezogenen Unterordnern.</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>Die Stapelverarbeitung hängt die Endung des Formats an die Namen der Ausgabedateien.</translation>
    </message>
    <message>
        <source>Tooltip VideoSettingsReset CheckBox</source>
        <translation>Ein neu geladenes Video beginnt mit den Vorgabe-Videoeinstellungen.</translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation>Zeigt eine verkürzte Timeline für Videos.</translation>
    </message>
    <message>
        <source>VirtualDetail auf Standardwerte zurücksetzen</source>
        <translation>Virtuelles Detail auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Beim Speichern nach dem Vorschaumodus fragen</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Beim Speichern das Zuschneidefenster anzeigen</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>im Bilddatenbrowser / Stapelverarbeitung „Unterordner einbeziehen“ aktivieren</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>automatisch die Dateiendung hinzufügen</translation>
    </message>
    <message>
        <source>Video Timline reduced</source>
        <translation>Verkürzte Video-Timeline</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Zurück zur ersten Ansicht</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Die senkrechte Ziehrichtung umkehren</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Die waagerechte Ziehrichtung umkehren</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Das Panorama automatisch abfahren</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Den Panorama-Betrachter verlassen</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Alle Kategorien zeigen</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Kanten und Details</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Masken</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Nur Panoramafilter</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Alle Kategorien ausblenden</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-Processing Filter</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>gewählte Filter</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tonemapping-Operatoren: ein Doppelklick fügt den Operator den gewählten Filtern hinzu.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filter: ein Doppelklick fügt den Filter den gewählten Filtern hinzu, ein Rechtsklick wählt die gezeigten Kategorien.</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 0 aktivieren</source>
        <translation>Alle Tonemapping-Operatoren zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 1 aktivieren</source>
        <translation>Die wichtigsten Tonemapping-Operatoren zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 2 aktivieren</source>
        <translation>Die weiteren Tonemapping-Operatoren zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Alle Filter zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Die wichtigsten Filter zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Die Filter mittlerer Wichtigkeit zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Die speziellen Filter zeigen</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>alle aktivieren</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>alle deaktivieren</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Kantenfilter</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Glättungsfilter</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>künstlerische Filter</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Masken Filter</translation>
    </message>
    <message>
        <source>Panoramafilter</source>
        <translation>Nur Filter, die für 360°-Panoramen geeignet sind</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Filter nach Namen suchen</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die gewählten Filter, von oben nach unten angewendet. Angehakte Filter sind aktiv; ein Doppelklick entfernt einen Filter, das Kontextmenü bietet mehr.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Alle gewählten Filter aktivieren</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Alle Filter bis zum selektierten einschalten</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Nur die selektierten Filter einschalten</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Alle gewählten Filter deaktivieren</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation>Globale Intensität</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Intensität aller gewählten Filter: 100 % wendet sie an wie eingestellt, 0 % zeigt das unbearbeitete Bild, 200 % verdoppelt die Wirkung.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360° Panorama-Modus</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Das Bild als 360° Panorama behandeln: Filter wirken über den linken und rechten Rand hinweg.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Anzeige des Effektradius in der Vorschau ein/aus</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>In das Quellbild kopieren</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Kopiert das Ergebnis in das Quellbild, so dass weitere Filter darauf aufbauen.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter TransferImage Button</source>
        <translation>Ein Bild an den selektiven Pinsel übergeben</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter TransferMask Button</source>
        <translation>Eine Maske an den selektiven Pinsel übergeben</translation>
    </message>
    <message>
        <source>Preset Deckkraft verändert</source>
        <translation>Preset Deckkraft verändert</translation>
    </message>
    <message>
        <source>Sie haben die Preset Deckkraft verändert. Diese wird nicht automatisch zurückgesetzt.</source>
        <translation>Sie haben die Preset Deckkraft verändert. Diese wird nicht automatisch zurückgesetzt.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>begrenzt Addieren</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Differenz Addieren</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppelte Stärke</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euklidisch</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Invers Addieren</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negativ Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflektieren</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Farbe expandieren</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Farbe komprimieren</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Harte Mischung</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratische Division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Schatten dominieren</translation>
    </message>
    <message>
        <source>Blendmode Schatten/Midtone dominieren</source>
        <translation>Schatten/Midtone dominieren</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Mitteltöne dominieren</translation>
    </message>
    <message>
        <source>Blendmode Midtone/Lichter dominieren</source>
        <translation>Midtone/Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Graustufen dominieren</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Farben dominieren</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>kein Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>kein Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>kein Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV Maximum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL Maximum Farbe</translation>
    </message>
    <message>
        <source>Blendmode Neutralgrau erhalten</source>
        <translation>Neutralgrau erhalten</translation>
    </message>
    <message>
        <source>Blendmode Luminanzdifferenz begrenzen</source>
        <translation>Luminanzdifferenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Sättigungsdifferenz begrenzen</source>
        <translation>Sättigungsdifferenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode RGB Differenz begrenzen</source>
        <translation>RGB Differenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Rot Differenz begrenzen</source>
        <translation>Rot Differenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Grün Differenz begrenzen</source>
        <translation>Grün Differenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Blau Differenz begrenzen</source>
        <translation>Blau Differenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Warme Töne schützen</source>
        <translation>Warme Töne schützen</translation>
    </message>
    <message>
        <source>Blendmode Nur warme Töne</source>
        <translation>Nur warme Töne</translation>
    </message>
    <message>
        <source>Blendmode Kühle Töne schützen</source>
        <translation>Kühle Töne schützen</translation>
    </message>
    <message>
        <source>Blendmode Nur Kühle Töne</source>
        <translation>Nur Kühle Töne</translation>
    </message>
    <message>
        <source>Blendmode Organisches Grün schützen</source>
        <translation>Organisches Grün schützen</translation>
    </message>
    <message>
        <source>Blendmode Nur Organisches Grün</source>
        <translation>Nur Organisches Grün</translation>
    </message>
    <message>
        <source>ShProt: None</source>
        <translation>kein Schutz</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne leicht schützen</source>
        <translation>Hauttöne leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne schützen</source>
        <translation>Hauttöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne intensiv schützen</source>
        <translation>Hauttöne intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: nur Hauttöne zulassen</source>
        <translation>nur Hauttöne zulassen</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel leicht schützen</source>
        <translation>Blauen Himmel leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel schützen</source>
        <translation>Blauen Himmel schützen</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel intensiv schützen</source>
        <translation>Blauen Himmel intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: nur blauen Himmel zulassen</source>
        <translation>nur blauen Himmel zulassen</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün leicht schützen</source>
        <translation>Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün schützen</source>
        <translation>Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün intensiv schützen</source>
        <translation>Organisches Grün intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: nur organisches Grün zulassen</source>
        <translation>nur organisches Grün zulassen</translation>
    </message>
    <message>
        <source>ShProt: 25% Glatte B. minimal</source>
        <translation>25% Glatte B. minimal</translation>
    </message>
    <message>
        <source>ShProt: 50% Glatte B. minimal</source>
        <translation>50% Glatte B. minimal</translation>
    </message>
    <message>
        <source>ShProt: 75% Glatte B. minimal</source>
        <translation>75% Glatte B. minimal</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche minimal schützen</source>
        <translation>Glatte Bereiche minimal schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche leicht schützen</source>
        <translation>Glatte Bereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche schützen</source>
        <translation>Glatte Bereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche stark schützen</source>
        <translation>Glatte Bereiche stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche intensiv schützen</source>
        <translation>Glatte Bereiche intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Details leicht schützen</source>
        <translation>Details leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Details schützen</source>
        <translation>Details schützen</translation>
    </message>
    <message>
        <source>ShProt: Details stark schützen</source>
        <translation>Details stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Farben leicht schützen</source>
        <translation>Farben leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Farben schützen</source>
        <translation>Farben schützen</translation>
    </message>
    <message>
        <source>ShProt: Farben intensiv schützen</source>
        <translation>Farben intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Grautöne leicht schützen</source>
        <translation>Grautöne leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Grautöne schützen</source>
        <translation>Grautöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Grautöne intensiv schützen</source>
        <translation>Grautöne intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Schatten schützen</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne schützen</source>
        <translation>Mitteltöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Lichter schützen</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Schatten + Lichter schützen</source>
        <translation>Schatten + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Zentrum leicht schützen</source>
        <translation>Zentrum leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Zentrum schützen</source>
        <translation>Zentrum schützen</translation>
    </message>
    <message>
        <source>ShProt: Zentrum intensiv schützen</source>
        <translation>Zentrum intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche leicht schützen</source>
        <translation>Randbereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche schützen</source>
        <translation>Randbereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche intensiv schützen</source>
        <translation>Randbereiche intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand leicht schützen</source>
        <translation>Oberen Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand schützen</source>
        <translation>Oberen Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand intensiv schützen</source>
        <translation>Oberen Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand leicht schützen</source>
        <translation>Unteren Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand schützen</source>
        <translation>Unteren Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand intensiv schützen</source>
        <translation>Unteren Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand leicht schützen</source>
        <translation>Linken Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand schützen</source>
        <translation>Linken Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand intensiv schützen</source>
        <translation>Linken Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand leicht schützen</source>
        <translation>Rechten Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand schützen</source>
        <translation>Rechten Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand intensiv schützen</source>
        <translation>Rechten Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne leicht schützen</source>
        <translation>Glatte Bereiche + Hauttöne leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne schützen</source>
        <translation>Glatte Bereiche + Hauttöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne stark schützen</source>
        <translation>Glatte Bereiche + Hauttöne stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau leicht schützen</source>
        <translation>Glatte Bereiche + Himmelblau leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau schützen</source>
        <translation>Glatte Bereiche + Himmelblau schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau stark schützen</source>
        <translation>Glatte Bereiche + Himmelblau stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün leicht schützen</source>
        <translation>Glatte Bereiche + Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün schützen</source>
        <translation>Glatte Bereiche + Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün stark schützen</source>
        <translation>Glatte Bereiche + Organisches Grün stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum leicht schützen</source>
        <translation>Glatte Bereiche + Zentrum leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum schützen</source>
        <translation>Glatte Bereiche + Zentrum schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum stark schützen</source>
        <translation>Glatte Bereiche + Zentrum stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche leicht schützen</source>
        <translation>Glatte Bereiche + Randbereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche schützen</source>
        <translation>Glatte Bereiche + Randbereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche stark schützen</source>
        <translation>Glatte Bereiche + Randbereiche stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten leicht schützen</source>
        <translation>Glatte Bereiche + Schatten leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten schützen</source>
        <translation>Glatte Bereiche + Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten stark schützen</source>
        <translation>Glatte Bereiche + Schatten stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter leicht schützen</source>
        <translation>Glatte Bereiche + Lichter leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter schützen</source>
        <translation>Glatte Bereiche + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter stark schützen</source>
        <translation>Glatte Bereiche + Lichter stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details leicht schützen</source>
        <translation>Glatte Bereiche + Details leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details schützen</source>
        <translation>Glatte Bereiche + Details schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details stark schützen</source>
        <translation>Glatte Bereiche + Details stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau leicht schützen</source>
        <translation>Hauttöne + Himmelblau leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau schützen</source>
        <translation>Hauttöne + Himmelblau schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau stark schützen</source>
        <translation>Hauttöne + Himmelblau stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün leicht schützen</source>
        <translation>Hauttöne + Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün schützen</source>
        <translation>Hauttöne + Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün stark schützen</source>
        <translation>Hauttöne + Organisches Grün stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum leicht schützen</source>
        <translation>Hauttöne + Zentrum leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum schützen</source>
        <translation>Hauttöne + Zentrum schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum stark schützen</source>
        <translation>Hauttöne + Zentrum stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche leicht schützen</source>
        <translation>Hauttöne + Randbereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche schützen</source>
        <translation>Hauttöne + Randbereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche stark schützen</source>
        <translation>Hauttöne + Randbereiche stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten leicht schützen</source>
        <translation>Hauttöne + Schatten leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten schützen</source>
        <translation>Hauttöne + Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten stark schützen</source>
        <translation>Hauttöne + Schatten stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter leicht schützen</source>
        <translation>Hauttöne + Lichter leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter schützen</source>
        <translation>Hauttöne + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter stark schützen</source>
        <translation>Hauttöne + Lichter stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün leicht schützen</source>
        <translation>Himmelblau + Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün schützen</source>
        <translation>Himmelblau + Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün stark schützen</source>
        <translation>Himmelblau + Organisches Grün stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten leicht schützen</source>
        <translation>Himmelblau + Schatten leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten schützen</source>
        <translation>Himmelblau + Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten stark schützen</source>
        <translation>Himmelblau + Schatten stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter leicht schützen</source>
        <translation>Himmelblau + Lichter leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter schützen</source>
        <translation>Himmelblau + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter stark schützen</source>
        <translation>Himmelblau + Lichter stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details leicht schützen</source>
        <translation>Himmelblau + Details leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details schützen</source>
        <translation>Himmelblau + Details schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details stark schützen</source>
        <translation>Himmelblau + Details stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben leicht schützen</source>
        <translation>Himmelblau + Oben leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben schützen</source>
        <translation>Himmelblau + Oben schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben stark schützen</source>
        <translation>Himmelblau + Oben stark schützen</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Die Farbtonung entfernen</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Farbtonung: warmes Braun</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Farbtonung: kräftiges Blau</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Farbtonung: sanftes Grün</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Farbtonung: Cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Farbtonung: blasses Grün</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Farbtonung: helles Violett</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Farbtonung: Goldgelb</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Farbtonung: sanftes Rot</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Deckkraft der Farbtonung</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Sättigung der Farbtonung</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Farbton der Farbtonung</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Das ganze Bild in einer Farbe tönen</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Den Filmtyp entfernen</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Alle Filmtypen am aktuellen Bild vergleichen und einen wählen</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Filmtyp: gibt dem ganzen Ergebnis das Aussehen eines fotografischen Films</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Den Filmtyp vor den gewählten Filtern anwenden (sonst danach)</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Den Filmtyp nach den gewählten Filtern anwenden</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Wie stark der Filmtyp wirkt</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Wie viel Filmkorn der Filmtyp hinzufügt</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Den Farbfilter zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Kein Farbfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Rotfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orangefilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Gelbfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Grünfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyanfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blaufilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violettfilter</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Farbton des Farbfilters</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Stärke des Farbfilters</translation>
    </message>
    <message>
        <source>LUT Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip LUT Intensity Slider</source>
        <translation>Stellt die Intensität des Looks ein.</translation>
    </message>
    <message>
        <source>LUT Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LUT Brightness Slider</source>
        <translation>Stellt die Helligkeit des Looks ein.</translation>
    </message>
    <message>
        <source>LUT Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip LUT Contrast Slider</source>
        <translation>Stellt den Kontrast des Looks ein.</translation>
    </message>
    <message>
        <source>LUT Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip LUT Saturation Slider</source>
        <translation>Stellt die Sättigung des Looks ein.</translation>
    </message>
    <message>
        <source>LUT Compression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>tooltip LUT Compression Slider</source>
        <translation>Stellt die Kompression des Looks ein.</translation>
    </message>
    <message>
        <source>LUT Whitepoint</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip LUT Whitepoint Slider</source>
        <translation>Stellt den Weißpunkt des Looks ein.</translation>
    </message>
    <message>
        <source>LUT Blackpoint</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>tooltip LUT Blackpoint Slider</source>
        <translation>Stellt den Schwarzpunkt des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>tooltip LUT balance white Slider</source>
        <translation>Stellt das Weiß des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>tooltip LUT balance black Slider</source>
        <translation>Stellt das Schwarz des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip LUT balance red Slider</source>
        <translation>Stellt das Rot des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip LUT balance green Slider</source>
        <translation>Stellt das Grün des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip LUT balance blue Slider</source>
        <translation>Stellt das Blau des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance colortemp</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>tooltip LUT balance colortemp Slider</source>
        <translation>Stellt die Farbtemperatur des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip LUT balance hue Slider</source>
        <translation>Stellt den Farbton des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance Light red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light red Slider</source>
        <translation>Stellt das Rot der Lichter des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance Light green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light green Slider</source>
        <translation>Stellt das Grün der Lichter des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance Light blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light blue Slider</source>
        <translation>Stellt das Blau der Lichter des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance Light colortemp</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light colortemp Slider</source>
        <translation>Stellt die Farbtemperatur der Lichter des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance light hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip LUT balance light hue Slider</source>
        <translation>Stellt den Farbton der Lichter des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance Shadow red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow red Slider</source>
        <translation>Stellt das Rot der Schatten des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance Shadow green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow green Slider</source>
        <translation>Stellt das Grün der Schatten des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance Shadow blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow blue Slider</source>
        <translation>Stellt das Blau der Schatten des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance Shadow colortemp</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow colortemp Slider</source>
        <translation>Stellt die Farbtemperatur der Schatten des Looks ein.</translation>
    </message>
    <message>
        <source>LUT balance shadow hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip LUT balance shadow hue Slider</source>
        <translation>Stellt den Farbton der Schatten des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Slider</source>
        <translation>Stellt das Rot des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone red Saturation</source>
        <translation>Rot-Sättigung</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Saturation Slider</source>
        <translation>Stellt die Rot-Sättigung des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone red Brightness</source>
        <translation>Rot-Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Brightness Slider</source>
        <translation>Stellt die Rot-Helligkeit des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone red Contrast</source>
        <translation>Rot-Kontrast</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Contrast Slider</source>
        <translation>Stellt den Rot-Kontrast des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>tooltip LUT balance yellow Slider</source>
        <translation>Verschiebt den Gelbton des Looks.</translation>
    </message>
    <message>
        <source>LUT colortone yellow Saturation</source>
        <translation>Gelb-Sättigung</translation>
    </message>
    <message>
        <source>tooltip LUT colortone yellow Saturation Slider</source>
        <translation>Stellt die Gelb-Sättigung des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone yellow Brightness</source>
        <translation>Gelb-Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LUT colortone yellow Brightness Slider</source>
        <translation>Stellt die Gelb-Helligkeit des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone yellow Contrast</source>
        <translation>Gelb-Kontrast</translation>
    </message>
    <message>
        <source>tooltip LUT colortone yellow Contrast Slider</source>
        <translation>Stellt den Gelb-Kontrast des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Slider</source>
        <translation>Stellt das Grün des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone green Saturation</source>
        <translation>Grün-Sättigung</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Saturation Slider</source>
        <translation>Stellt die Grün-Sättigung des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone green Brightness</source>
        <translation>Grün-Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Brightness Slider</source>
        <translation>Stellt die Grün-Helligkeit des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone green Contrast</source>
        <translation>Grün-Kontrast</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Contrast Slider</source>
        <translation>Stellt den Grün-Kontrast des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Slider</source>
        <translation>Stellt das Cyan des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone cyan Saturation</source>
        <translation>Cyan-Sättigung</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Saturation Slider</source>
        <translation>Stellt die Cyan-Sättigung des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone cyan Brightness</source>
        <translation>Cyan-Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Brightness Slider</source>
        <translation>Stellt die Cyan-Helligkeit des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone cyan Contrast</source>
        <translation>Cyan-Kontrast</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Contrast Slider</source>
        <translation>Stellt den Cyan-Kontrast des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Slider</source>
        <translation>Stellt das Blau des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone blue Saturation</source>
        <translation>Blau-Sättigung</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Saturation Slider</source>
        <translation>Stellt die Blau-Sättigung des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone blue Brightness</source>
        <translation>Blau-Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Brightness Slider</source>
        <translation>Stellt die Blau-Helligkeit des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone blue Contrast</source>
        <translation>Blau-Kontrast</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Contrast Slider</source>
        <translation>Stellt den Blau-Kontrast des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Slider</source>
        <translation>Stellt das Purpur des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone purple Saturation</source>
        <translation>Purpur-Sättigung</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Saturation Slider</source>
        <translation>Stellt die Purpur-Sättigung des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone purple Brightness</source>
        <translation>Purpur-Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Brightness Slider</source>
        <translation>Stellt die Purpur-Helligkeit des Looks ein.</translation>
    </message>
    <message>
        <source>LUT colortone purple Contrast</source>
        <translation>Purpur-Kontrast</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Contrast Slider</source>
        <translation>Stellt den Purpur-Kontrast des Looks ein.</translation>
    </message>
    <message>
        <source>LUT protect lights</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect lights Slider</source>
        <translation>Wie sehr der Look die Lichter schont.</translation>
    </message>
    <message>
        <source>LUT protect mintones</source>
        <translation>Mitteltöne schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect midtones Slider</source>
        <translation>Wie sehr die Mitteltöne ihre Farbe behalten.</translation>
    </message>
    <message>
        <source>LUT protect shadows</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect shadows Slider</source>
        <translation>Wie sehr der Look die Schatten schont.</translation>
    </message>
    <message>
        <source>LUT protect saturation</source>
        <translation>Sättigung schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect saturation Slider</source>
        <translation>Wie sehr der Look die Sättigung schont.</translation>
    </message>
    <message>
        <source>LUT protect skin</source>
        <translation>Haut schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect skin Slider</source>
        <translation>Wie sehr der Look Hauttöne schont.</translation>
    </message>
    <message>
        <source>LUT protect sky</source>
        <translation>Himmel schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect sky Slider</source>
        <translation>Wie sehr der Look den Himmel schont.</translation>
    </message>
    <message>
        <source>LUT protect organic</source>
        <translation>Grün schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect sky organic</source>
        <translation>Wie sehr Grüntöne ihre Farbe behalten.</translation>
    </message>
    <message>
        <source>LUT Title</source>
        <translation>LUT-Look</translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation>Ein Farb-Look aus einer 3D-LUT, mit Stärke, Balance, Farbtönen und Schutz.</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation>Den Look entfernen und alle Regler dieses Bereichs zurücksetzen.</translation>
    </message>
    <message>
        <source>LUT from Image</source>
        <translation>Aus Bild</translation>
    </message>
    <message>
        <source>tooltip LUT from Image</source>
        <translation>Einen Look aus einem Referenzbild erstellen.</translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation>Den Look ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>tooltip Creaste new Lut</source>
        <translation>Einen neuen Look erstellen.</translation>
    </message>
    <message>
        <source>tooltip CreateLutFromImageDifference Button</source>
        <translation>Einen Look aus dem Unterschied zweier Bilder erstellen.</translation>
    </message>
    <message>
        <source>tooltip LUT from HaldImage</source>
        <translation>Einen Look aus einem Hald-Bild laden.</translation>
    </message>
    <message>
        <source>tooltip LUT from file</source>
        <translation>Einen Look aus einer .cube-Datei laden.</translation>
    </message>
    <message>
        <source>tooltip LUT Prev Image Button</source>
        <translation>Das vorige Referenzbild.</translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation>Das Referenzbild des Looks.</translation>
    </message>
    <message>
        <source>tooltip LUT Next Image Button</source>
        <translation>Das nächste Referenzbild.</translation>
    </message>
    <message>
        <source>tooltip LUT Size17 Button</source>
        <translation>Look mit 17 Punkten je Achse.</translation>
    </message>
    <message>
        <source>tooltip LUT Size25 Button</source>
        <translation>Look mit 25 Punkten je Achse.</translation>
    </message>
    <message>
        <source>tooltip LUT Size32 Button</source>
        <translation>Look mit 32 Punkten je Achse.</translation>
    </message>
    <message>
        <source>tooltip LUT Size64 Button</source>
        <translation>Look mit 64 Punkten je Achse.</translation>
    </message>
    <message>
        <source>tooltip LUT Type1 Button</source>
        <translation>Look-Typ 1.</translation>
    </message>
    <message>
        <source>tooltip LUT Type2 Button</source>
        <translation>Look-Typ 2.</translation>
    </message>
    <message>
        <source>tooltip LUT Type3 Button</source>
        <translation>Look-Typ 3.</translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation>Look-Datenbank</translation>
    </message>
    <message>
        <source>tooltip LUT Browser Button</source>
        <translation>Die Looks der Datenbank am Bild vergleichen.</translation>
    </message>
    <message>
        <source>Tooltip LUT Styles Combobox</source>
        <translation>Die Looks der Datenbank.</translation>
    </message>
    <message>
        <source>LUT nichts ausgewählt</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation>Den aktuellen Look der Datenbank hinzufügen.</translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation>Den gewählten Look aus der Datenbank entfernen.</translation>
    </message>
    <message>
        <source>LUT Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>tooltip LUT Save Button</source>
        <translation>Den Look als .cube-Datei speichern.</translation>
    </message>
    <message>
        <source>LUT Export Hald</source>
        <translation>Hald exportieren</translation>
    </message>
    <message>
        <source>tooltip LUT Save Hald Button</source>
        <translation>Den Look als Hald-Bild speichern.</translation>
    </message>
    <message>
        <source>LUT Layermethod</source>
        <translation>Überblendmodus</translation>
    </message>
    <message>
        <source>tooltip LUT Layer Browser Button</source>
        <translation>Die Ebenenmodi am Bild vergleichen.</translation>
    </message>
    <message>
        <source>Tooltip LUT Layermethod Combobox</source>
        <translation>Wie der Look mit dem Bild verrechnet wird.</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Parameter Button</source>
        <translation>Die Look-Regler zurücksetzen.</translation>
    </message>
    <message>
        <source>LUT parameter Areas</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>tooltip LUT parameter button</source>
        <translation>Die Look-Regler zeigen oder verbergen.</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Balance Button</source>
        <translation>Die Balance zurücksetzen.</translation>
    </message>
    <message>
        <source>LUT balance Areas</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>tooltip LUT balance button</source>
        <translation>Die Balance zeigen oder verbergen.</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Colortone Button</source>
        <translation>Die Farbtöne zurücksetzen.</translation>
    </message>
    <message>
        <source>LUT colortone Areas</source>
        <translation>Farbtöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone button</source>
        <translation>Die Farbtöne zeigen oder verbergen.</translation>
    </message>
    <message>
        <source>LUT Palette Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip LUT Palette Sättigung Button</source>
        <translation>Die Sättigungsregler der Farbtöne zeigen.</translation>
    </message>
    <message>
        <source>LUT Palette Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LUT Palette Helligkeit Button</source>
        <translation>Die Helligkeitsregler der Farbtöne zeigen.</translation>
    </message>
    <message>
        <source>LUT Palette Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip LUT Palette Kontrast Button</source>
        <translation>Die Kontrastregler der Farbtöne zeigen.</translation>
    </message>
    <message>
        <source>Tooltip LUT Colortone Colorspace Combobox</source>
        <translation>Der Farbraum, in dem die Farbtöne geändert werden.</translation>
    </message>
    <message>
        <source>Colortone Colorspace HSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colortone Colorspace HSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Reset Protect Button</source>
        <translation>Den Schutz zurücksetzen.</translation>
    </message>
    <message>
        <source>LUT protect Areas</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>tooltip LUT protect button</source>
        <translation>Den Schutz zeigen oder verbergen.</translation>
    </message>
    <message>
        <source>LUT Balance Lichter Überschrift</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>LUT Balance Schatten Überschrift</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip LUT SetDatabaseFolder Button</source>
        <translation>Den Ordner der Look-Datenbank wählen.</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Lichtwirkung aller Tonemapping-Filter</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tageslicht: jeder Tonemapping-Filter läuft einmal</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Dämmerung: jeder Tonemapping-Filter läuft ein weiteres Mal</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Nacht: jeder Tonemapping-Filter läuft zwei weitere Male</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Schützt feine Kanten vor dem Tonemapping</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Das Bild in jedem Ebenenmodus zeigen und einen wählen</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Deckkraft der Ebene des Effekts</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Die Bereiche bearbeiten, in denen der Effekt wirkt</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Die Bereiche kopieren</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Die kopierten Bereiche einfügen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Alle Bereiche löschen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Eine Verlaufsvorgabe für die Bereiche wählen</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Die Textur wählen</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Echtzeitvorschau: den Parameter durch seinen ganzen Bereich laufen lassen</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Das Rauschen des Bildes automatisch mindern</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Die automatische Rauschminderung verschieben</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Die Helligkeit des Bildes automatisch einstellen</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Den automatischen Tonwert verschieben</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Die Klarheit des Bildes automatisch einstellen</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Die automatische Klarheit verschieben</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Die Farbdynamik des Bildes automatisch einstellen</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Die automatische Farbdynamik verschieben</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Das Bild automatisch schärfen</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Die automatische Schärfung verschieben</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Automatische Optimierungen des Ergebnisses; jede lernt Ihre übliche Korrektur</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Alle Optimierungsarten am aktuellen Bild vergleichen und eine wählen</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Das Aussehen der Optimierungen</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Alle gelernten Trends vergessen</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Alle fünf Optimierungen einschalten</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Alle Optimierungen ausschalten</translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Deckkraft aller Optimierungen</translation>
    </message>
    <message>
        <source>Optimizer: Bereiche schützen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip OptimizeProtect Combobox</source>
        <translation>Bildbereiche, die die Optimierungen unverändert lassen</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Kein Strukturtyp</translation>
    </message>
    <message>
        <source>leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Strukturtyp: Landschaft</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>andere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Strukturtyp: Altstadt</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Strukturtyp: Strand</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Strukturtyp: Blumen</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Strukturtyp: Wald</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Strukturtyp: Wüste</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Strukturtyp: Schneeberge</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Strukturtyp: Schärfe</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Strukturtyp: Helligkeit</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Strukturtyp: Farbe</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Die Strukturarten im Bild getrennt behandeln</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Die erkannten Strukturklassen zeigen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Alle Stärken auf 0 % setzen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Alle Stärken auf 100 % setzen</translation>
    </message>
    <message>
        <source>0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Stärke dieser Strukturklasse</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Glättung der Strukturklassen</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Fügt dem Ergebnis simuliertes Filmkorn hinzu: natürliches Korn, fraktales Korn oder beides</translation>
    </message>
    <message>
        <source>Tooltip GrainQuality ComboBox</source>
        <translation>Kornqualität: die Zahl der Korndurchgänge</translation>
    </message>
    <message>
        <source>GrainQuality 1 - körnig</source>
        <translation>Kornqualität 1 - körnig</translation>
    </message>
    <message>
        <source>GrainQuality 2 - ausgewogen</source>
        <translation>Kornqualität 2 - ausgewogen</translation>
    </message>
    <message>
        <source>GrainQuality 3 - fein</source>
        <translation>Kornqualität 3 - fein</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace RGB</source>
        <translation>Das Korn im RGB-Farbraum hinzufügen</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace HSV</source>
        <translation>Das Korn im HSV-Farbraum hinzufügen</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace HSL</source>
        <translation>Das Korn im HSL-Farbraum hinzufügen</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Ein neues zufälliges Kornmuster erzeugen</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Stärke des natürlichen Korns als Filmempfindlichkeit</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Größe des natürlichen Korns</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Stärke des fraktalen Korns als Filmempfindlichkeit</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Iterationsqualität des fraktalen Korns</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Das natürliche Korn zurücksetzen</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Natürliches Filmkorn ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Tooltip GrainAnalogProtect Combobox</source>
        <translation>Das natürliche Korn aus diesen Bildteilen heraushalten</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Form des Korns</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Korn über dem ganzen Bild</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Korn in den Lichtern</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Korn in den Schatten</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Korn in den Lichtern und Schatten</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Das fraktale Korn zurücksetzen</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Fraktales Filmkorn ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Tooltip GrainFraktalProtect Combobox</source>
        <translation>Das fraktale Korn aus diesen Bildteilen heraushalten</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildmittelwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supersampling Konturenschutz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intelligenter Farbraum (SCA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>Wie die Luminanz aus der Farbe gewonnen wird: feste Gewichte, aus dem Bild gemessene Gewichte oder je Pixel</translation>
    </message>
    <message>
        <source>Tooltip SCA ComboBox</source>
        <translation>Wählen, wie die Luminanz aus der Farbe gewonnen wird</translation>
    </message>
    <message>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Den intelligenten Farbraum zeigen ein/aus</translation>
    </message>
    <message>
        <source>Virtual Detail</source>
        <translation>Virtuelles Detail</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Area</source>
        <translation>Fügt den gewählten Materialien synthetische feine Struktur hinzu</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail Reset</source>
        <translation>Das virtuelle Detail zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail ComboBox</source>
        <translation>Vorgaben des virtuellen Details</translation>
    </message>
    <message>
        <source>Tooltip VD Material Button</source>
        <translation>Virtuelles Detail für dieses Material hinzufügen</translation>
    </message>
    <message>
        <source>VD: Bereiche schützen</source>
        <translation>Bereiche schützen</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetailProtect Combobox</source>
        <translation>Das virtuelle Detail aus diesen Bildteilen heraushalten</translation>
    </message>
    <message>
        <source>VD: Farbtone maskieren</source>
        <translation>Farbtöne maskieren</translation>
    </message>
    <message>
        <source>VD Type01 Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>VD Type02 Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>VD Type03 Technic</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>VD Type04 Animal</source>
        <translation>Tier</translation>
    </message>
    <message>
        <source>VD Type05 Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>VD Type06 Flower</source>
        <translation>Blume</translation>
    </message>
    <message>
        <source>VD Type07 Mountain</source>
        <translation>Berge</translation>
    </message>
    <message>
        <source>VD Type08 Dokument</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Strength Slider</source>
        <translation>Gesamtstärke des virtuellen Details</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Grey Slider</source>
        <translation>Virtuelles Detail in Grautönen</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Red Slider</source>
        <translation>Virtuelles Detail in Rottönen</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Yellow Slider</source>
        <translation>Virtuelles Detail in Gelbtönen</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Green Slider</source>
        <translation>Virtuelles Detail in Grüntönen</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Cyan Slider</source>
        <translation>Virtuelles Detail in Cyantönen</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Blue Slider</source>
        <translation>Virtuelles Detail in Blautönen</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Purple Slider</source>
        <translation>Virtuelles Detail in Purpurtönen</translation>
    </message>
    <message>
        <source>VD Preset: Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Gering</source>
        <translation>Landschaft - Gering</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Stark</source>
        <translation>Landschaft - Stark</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Intensiv</source>
        <translation>Landschaft - Intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Berge</source>
        <translation>Landschaft - Berge</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Blumen</source>
        <translation>Landschaft - Blumen</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Tropisch</source>
        <translation>Landschaft - Tropisch</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Gering</source>
        <translation>Architektur - Gering</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Stark</source>
        <translation>Architektur - Stark</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Intensiv</source>
        <translation>Architektur - Intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Beton</source>
        <translation>Architektur - vorwiegend Beton</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Holz</source>
        <translation>Architektur - vorwiegend Holz</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Gering</source>
        <translation>Porträt - Gering</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Stark</source>
        <translation>Porträt - Stark</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Intensiv</source>
        <translation>Porträt - Intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Haustiere</source>
        <translation>Porträt - Haustiere</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Wildtiere</source>
        <translation>Porträt - Wildtiere</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Gering</source>
        <translation>Technologie - Gering</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Stark</source>
        <translation>Technologie - Stark</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Intensiv</source>
        <translation>Technologie - Intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Gering</source>
        <translation>Dokumente - Gering</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Stark</source>
        <translation>Dokumente - Stark</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Intensiv</source>
        <translation>Dokumente - Intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - vergilbtes Papier</source>
        <translation>Dokumente - vergilbtes Papier</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - altes Dokument</source>
        <translation>Dokumente - altes Dokument</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation type="unfinished">Expertenmodus</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Ebeneneffekt: </translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus-Peaking Title</source>
        <translation>Focus Peaking</translation>
    </message>
    <message>
        <source>tooltip Focus-Peaking Area</source>
        <translation>Focus Peaking markiert die scharfen Teile des Ergebnisses farbig. Unter den Reglern zeigt eine Grafik, wie sich die Schärfe im Bild verteilt und wo die Schwelle liegt.</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking Reset</source>
        <translation>Focus Peaking ausschalten und die Schwelle zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Button</source>
        <translation>Focus Peaking ein/aus: markiert die scharfen Teile des Ergebnisses</translation>
    </message>
    <message>
        <source>Focus Peaking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking TransferMask</source>
        <translation>Die Focus-Peaking-Maske des Ergebnisses in voller Größe als Maske an die lokalen Anpassungen übergeben</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking SaveMask</source>
        <translation>Die Focus-Peaking-Maske des Ergebnisses in voller Größe als Bilddatei speichern</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip FocusPeakingValue Slider</source>
        <translation>Ab welcher Schärfe ein Bildteil markiert wird</translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Histogramm Label</source>
        <translation>Verteilung der Schärfe im Bild; der markierte Teil beginnt an der Schwelle</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Lokale Korrekturen mit Pinseln und Masken malen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Die lokalen Anpassungen vor Optimierer, Filmtyp und Korn anwenden statt danach</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Das Fenster der lokalen Anpassungen mit dem Ergebnis in voller Größe öffnen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Lokale Anpassungen ein/aus</translation>
    </message>
    <message>
        <source>Tooltip SelectivePainterAmbientLight Reset</source>
        <translation>Das Umgebungslicht zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip SelectivePainterAmbientLight Combobox</source>
        <translation>Wie das Umgebungslicht auf die gemalten Masken fällt</translation>
    </message>
    <message>
        <source>Ambient Light: Inaktiv</source>
        <translation>Umgebungslicht: inaktiv</translation>
    </message>
    <message>
        <source>Ambient Light: Homogen</source>
        <translation>Umgebungslicht: homogen</translation>
    </message>
    <message>
        <source>Ambient Light: Konturiert</source>
        <translation>Umgebungslicht: konturiert</translation>
    </message>
    <message>
        <source>Tooltip SelectivePainterAmbientLight Active</source>
        <translation>Umgebungslicht ein/aus</translation>
    </message>
    <message>
        <source>tooltip SelectivePainterAmbientLight Intensity Slider</source>
        <translation>Stärke des Umgebungslichts</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SelectivePainterAmbientLight Softness Slider</source>
        <translation>Weichheit der Übergänge des Umgebungslichts</translation>
    </message>
    <message>
        <source>ColorModule Title</source>
        <translation>Farbmodul</translation>
    </message>
    <message>
        <source>tooltip ColorModule</source>
        <translation>Farbbereiche in Ebenen ändern</translation>
    </message>
    <message>
        <source>ColorModule öffnen</source>
        <translation>Farbmodul öffnen</translation>
    </message>
    <message>
        <source>tooltip ColorModule Öffnen</source>
        <translation>Das Farbmodul mit dem aktuellen Ergebnis öffnen</translation>
    </message>
    <message>
        <source>tooltip ColorModule an/aus</source>
        <translation>Farbmodul ein/aus</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Kratzer und Sensorschmutz retuschieren</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Das Korrekturfenster für Kratzer und Sensorschmutz öffnen</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Korrekturen von Kratzern und Sensorschmutz ein/aus</translation>
    </message>
    <message>
        <source>Ambient Light Aktivierung</source>
        <translation>Umgebungslicht einschalten</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation>Mein LUT-Stil</translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hald-Bild Groesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In welcher Groesse soll das Hald-Bild gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 Stuetzpunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64 Stuetzpunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256 Stuetzpunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT als Hald-Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hald Bild zu LUT kovertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde kein gueltiges Hald Bild gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT from Hald-25</source>
        <translation>LUT aus Hald-25</translation>
    </message>
    <message>
        <source>LUT from Hald-64</source>
        <translation>LUT aus Hald-64</translation>
    </message>
    <message>
        <source>LUT from Hald-256</source>
        <translation>LUT aus Hald-256</translation>
    </message>
    <message>
        <source>LUT neu erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Name create new</source>
        <translation>Neue LUT</translation>
    </message>
    <message>
        <source>Ambient Light Aktivierung Text</source>
        <translation>Das Umgebungslicht wirkt auf die Masken der lokalen Anpassungen. Noch ist keine Maske eingeschaltet: Das Licht erscheint, sobald Sie eine Maske malen und einschalten.</translation>
    </message>
    <message>
        <source>kein LUT vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind keine LUT Stile gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Browser</source>
        <translation>LUT-Browser</translation>
    </message>
    <message>
        <source>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation>LUT-Stil hinzufügen</translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation>Name des Stils:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Der Name &quot;%1&quot; kann nicht als Dateiname verwendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation>LUT-Stil löschen</translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation>Wollen Sie den ausgewählten LUT-Stil löschen?</translation>
    </message>
    <message>
        <source>LUT Datenbank-Pfad auswählen</source>
        <translation>Ordner der LUT-Datenbank wählen</translation>
    </message>
    <message>
        <source>Pfad gesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Der LUT Datenbankpfad wurde gesetzt. Es wurden %n LUT-Dateien (.cube) importiert.</source>
        <translation>
            <numerusform>Der LUT-Datenbankpfad wurde gesetzt. Es wurde %n LUT-Datei (.cube) importiert.</numerusform>
            <numerusform>Der LUT-Datenbankpfad wurde gesetzt. Es wurden %n LUT-Dateien (.cube) importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation>Die LUT-Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>LUT message lut file loaded: %1</source>
        <translation>LUT-Datei: %1</translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation>Gefundene Größe: %1</translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation>Erlaubte Größen: 2 bis %1</translation>
    </message>
    <message>
        <source>LUT message rows found: %1</source>
        <translation>Gefundene Datenzeilen: %1 (eine LUT der Größe N braucht genau N × N × N Zeilen)</translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation>LUT nicht ladbar</translation>
    </message>
    <message>
        <source>LUT-Datei einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget vornel VERSION_PRO</source>
        <translation>&lt;p&gt;&lt;b&gt;Expertenmodus&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Hier entwickeln Sie das berechnete Bild: wählen Sie Filter, stapeln Sie sie und stellen Sie ihre Parameter ein, und vollenden Sie das Bild mit den Bereichen dieses Docks.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>&lt;p&gt;Während ein Regler gezogen wird, folgt die Vorschau in Echtzeit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget PanoramaMode</source>
        <translation>&lt;p&gt;Im 360-Grad-Panoramamodus behandeln die Filter den linken und rechten Bildrand als Nachbarn.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und das Ergebnis an Lightroom zurückgeben.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und das Ergebnis an Photoshop zurückgeben.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und das Ergebnis an Photoshop Elements zurückgeben.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Abbrechen und ohne Ergebnis zum aufrufenden Programm zurückkehren.</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Öffnet das Original und das Ergebnis im Vergleichsfenster.</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Zeigt die Pixel unter der Maus 1:1, das Original neben dem Ergebnis. Ein Klick ins Bild wechselt zwischen geteilter und nebeneinanderliegender Ansicht; %1 hält die Lupe fest.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Exportiert die Vorher-Nachher-Animation als Webseite mit ihrer Bildfolge.</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Der auf der Webseite gezeigte Titel.</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Der auf der Webseite gezeigte Autor.</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Die JPEG-Qualität der Animationsbilder: höher ergibt bessere Bilder und größere Dateien.</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Fragt nach einem Ordner und schreibt dort die Webseite mit ihren Animationsbildern.</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Finalisieren: zeigt die Bereiche zum Abschließen (Filmtyp, Optimierer, Farbraum, virtuelles Detail, Korn, lokale Anpassungen, LUT, Focus Peaking).</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Expertenmodus: zeigt die Filterliste, den Stapel der gewählten Filter mit ihren Parametern und den Informations-Assistenten.</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Listet die Abschlussfunktionen, die noch aktiv sind, während der Expertenmodus ihre Bereiche verbirgt.</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Zurück zum Finalisieren, wo der Farbfilter eingestellt wird.</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Den Farbfilter ausschalten.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Zurück zum Finalisieren, wo der Filmtyp eingestellt wird.</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Den Filmtyp ausschalten.</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Zurück zum Finalisieren, wo der Optimierungs-Assistent eingestellt wird.</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Den Optimierungs-Assistenten ausschalten.</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Zurück zum Finalisieren, wo die HSL-Überblendung eingestellt wird.</translation>
    </message>
    <message>
        <source>HSLBlend aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>Die HSL-Überblendung ausschalten.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Zurück zum Finalisieren, wo die Farbtonung eingestellt wird.</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Die Farbtonung ausschalten.</translation>
    </message>
    <message>
        <source>tooltip InfoArea VirtualDetail Button</source>
        <translation>Zurück zum Finalisieren, wo das virtuelle Detail eingestellt wird.</translation>
    </message>
    <message>
        <source>Virtual Detail aktiv</source>
        <translation>Virtuelles Detail aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea VirtualDetail Clear Button</source>
        <translation>Das virtuelle Detail ausschalten.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Zurück zum Finalisieren, wo das natürliche Korn eingestellt wird.</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Das natürliche Korn ausschalten.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Zurück zum Finalisieren, wo das fraktale Korn eingestellt wird.</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Das fraktale Korn ausschalten.</translation>
    </message>
    <message>
        <source>tooltip InfoArea LUT Button</source>
        <translation>Zurück zum Finalisieren, wo der LUT-Look eingestellt wird.</translation>
    </message>
    <message>
        <source>LUT aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea LUT Clear Button</source>
        <translation>Den LUT-Look ausschalten.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Button</source>
        <translation>Zurück zum Finalisieren, wo das Focus Peaking eingestellt wird.</translation>
    </message>
    <message>
        <source>Focus-Peaking aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Clear Button</source>
        <translation>Das Focus Peaking ausschalten.</translation>
    </message>
    <message>
        <source>My LUT Savename</source>
        <translation>Mein LUT-Stil</translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Überschrift</source>
        <translation>LUT-Stil aus dem Unterschied zwischen Quelle und Ergebnis</translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname LUT from Difference</source>
        <translation>LUT aus Bildunterschied</translation>
    </message>
    <message>
        <source>LUT Fotostil erzeugen</source>
        <translation>LUT-Stil wird erzeugt</translation>
    </message>
    <message>
        <source>Die Datei ist größer als jede gültige LUT-Datei (höchstens %1 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diafilm brillant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diafilm warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negativfilm weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negativfilm Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinofilm kühl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinofilm warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verblasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Die erste Voreinstellung: ihre Operatoren kommen zuerst.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Die zweite Voreinstellung: ihre Operatoren folgen denen der ersten.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Die erste Voreinstellung am aktuellen Bild.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Die zweite Voreinstellung am aktuellen Bild.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Beide Voreinstellungen kombiniert, am aktuellen Bild.</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Voreinstellungen kombinieren&lt;/h3&gt;&lt;p&gt;Wählen Sie zwei Voreinstellungen. Die neue Voreinstellung wendet alle Operatoren der ersten an, gefolgt von allen Operatoren der zweiten. Ungespeicherte Änderungen einer Voreinstellung werden übernommen.&lt;/p&gt;&lt;p&gt;Klicken Sie auf &lt;b&gt;Kombinieren&lt;/b&gt; und geben Sie einen Namen ein, um das Ergebnis als neue Benutzervoreinstellung zu behalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Zusammen haben die beiden Voreinstellungen %1 Operatoren; eine Voreinstellung darf höchstens %2 haben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Favourit</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Ein Klick auf das Bild wendet diese Voreinstellung auf Ihr Bild an.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget vornel</source>
        <translation>&lt;b&gt;Voreinstellungen&lt;/b&gt;&lt;br&gt;Jede Kachel zeigt eine Voreinstellung an Ihrem Bild. Ein Klick auf ein Bild wendet die Voreinstellung an; die Knöpfe daneben markieren sie als Favorit, verdoppeln sie oder setzen sie zurück.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>&lt;br&gt;Der Kombinierer mischt Voreinstellungen zu neuen.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>&lt;br&gt;Import und Export teilen Voreinstellungen als Dateien.</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichnungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichteffekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>tooltip Galerie erstellen</source>
        <translation>Eine Galerie der Voreinstellungen erstellen</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Die Voreinstellungen an Ihrem Bild durchblättern</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Voreinstellungen kombinieren</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Voreinstellungsdateien importieren</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Voreinstellungsdateien exportieren</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Die Voreinstellungen nach Namen durchsuchen</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Die Voreinstellungen mit diesem Suchfilter zeigen</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Eigene Suche</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Kein Suchfilter</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Voreinstellungen importieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">Ok</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MeineVoreinstellung</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>created with</source>
        <translation>erstellt mit</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>1st order BSpline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>Colormatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>Colorspace sRGB-D65</source>
        <translation>sRGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB-D65</source>
        <translation>Adobe RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB-D65</source>
        <translation>Apple RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB-D65</source>
        <translation>Bruce RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB-D65</source>
        <translation>PAL/SECAM RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB-D65</source>
        <translation>SMPTE-C RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB-C</source>
        <translation>NTSC RGB-C</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB-E</source>
        <translation>CIE RGB-E</translation>
    </message>
    <message>
        <source>RAW-Entwicklung vornel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Größe des entwickelten Bildes im Verhältnis zur RAW-Datei und das Verfahren der Umrechnung.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Größe des Bildbereichs in Prozent: 100 % behält die Auflösung der Kamera.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Das Filter, mit dem das Bild beim Skalieren neu berechnet wird.</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Das RAW-Bild in den gewählten Farbraum umwandeln.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Zielfarbraum der RAW-Entwicklung.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Automatische Korrekturen bei der Entwicklung einer RAW-Datei.</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Gleicht die Farbkanäle des entwickelten Bildes automatisch ab.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Passt die Helligkeit des entwickelten Bildes an die Vorschau an, die die Kamera in die RAW-Datei eingebettet hat.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimiert den Tonwertumfang des entwickelten Bildes (zusammen mit der Anpassung an die Kameraanzeige).</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Dreht geladene Bilder nach ihrer EXIF-Ausrichtung aufrecht.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Die Einstellungen der RAW-Entwicklung auf ihre Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Dieses Fenster vor jedem Laden einer neuen RAW-Belichtungsreihe zeigen.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Die Einstellungen bestätigen und fortfahren</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Alte Gewölbe</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Innenaufnahmen</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botanik</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Gewässer</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Makroaufnahme</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Die Art des Motivs in den Bildern.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Das Rauschen der RAW-Bilder mindern.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Schnelle Rauschminderung.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Rauschminderung in hoher Qualität.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Stärkste Rauschminderung; dauert am längsten.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Stärke der Rauschminderung.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dunkle Bilder werden stärker entrauscht.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Entfernt einzelne helle Sensorpixel.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Die Belichtung der Bilder optimieren.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimiert die Belichtung jedes Bildes der Reihe.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Korrigiert die Farben dunkler Bereiche.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Holt Details in hellen Bereichen zurück.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Arbeitet mit den Sensordaten der RAW-Datei.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Die Bilder der Belichtungsreihe aneinander ausrichten.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Schnelle Ausrichtung.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Normale Ausrichtung.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Genaue Ausrichtung.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Sehr genaue Ausrichtung.</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Genaueste Ausrichtung; dauert sehr lange.</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>MTB-Größe 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>MTB-Größe 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>MTB-Größe 6</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Größe der Schwellwert-Bitmaps für die Ausrichtung.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation, die Ausrichtungsartefakte verringert.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Schneidet die Ränder ab, die die Ausrichtung hinterlässt.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Korrigiert eine Verschiebung der Kamera.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Korrigiert eine Drehung der Kamera.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Korrigiert eine Änderung der Brennweite.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Korrigiert Bewegung, Scherung und Drehung.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Richtet feine Details aus.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Genauigkeit der Ausrichtung.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Wie weit die Ausrichtung sucht.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Sucht die Ausrichtung mit einem genetischen Algorithmus.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt Geisterbilder: Bildteile, die sich zwischen den Belichtungen bewegt haben.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation type="unfinished">lokale MTB verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Findet Bewegung lokal, Bereich für Bereich.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Die Art des Motivs, auf die die lokale Suche abgestimmt ist.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Wie stark Geisterbilder entfernt werden.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Wie scharf die korrigierten Bereiche begrenzt sind.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation type="unfinished">Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Für Panoramen: die Belichtungen werden nicht zuerst aneinander ausgerichtet.</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Verlauf von oben.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Verlauf von unten.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Verlauf von links.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Verlauf von rechts.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Verlauf von der Mitte nach außen.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Verlauf von den Rändern nach innen.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Verlauf von den Ecken.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Weicher Verlauf über das ganze Bild.</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Wie weit der Verlauf reicht.</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>Das geringste Gewicht, das der Verlauf einem Bildteil gibt.</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">Ok</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Die RAW-Bilder mit einer gewählten Farbtemperatur entwickeln.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Lichtquellen und ihre Farbtemperaturen.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Farbtemperatur in Kelvin.</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow vornel Topic</source>
        <translation>&lt;p&gt;&lt;b&gt;RAW-Entwicklung&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow vornel</source>
        <translation>&lt;p&gt;Hier legen Sie fest, wie Kamera-RAW-Bilder entwickelt werden, bevor sie in die Belichtungsreihe gelangen: Größe, Farbraum, Weißabgleich und die automatischen RAW-Optionen. Bestätigen Sie mit dem Pfeilknopf; die Einstellungen bleiben für den nächsten Start erhalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;p&gt;&lt;b&gt;Skalierung&lt;/b&gt;: das geladene Bild wird mit dem gewählten Verfahren auf diesen Prozentsatz seiner Pixelzahl skaliert. Kleinere Bilder werden schneller berechnet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;&lt;b&gt;Automatische Drehung&lt;/b&gt;: die Bilder werden nach der von der Kamera aufgezeichneten Ausrichtung aufgerichtet.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Unterstützte Kameras</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Nur die Kameras eines Herstellers oder aller Hersteller zeigen.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Speichert die Liste, wie sie gezeigt wird, als HTML-Seite und öffnet sie im Webbrowser.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Schließt die Liste der unterstützten Kameras.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Unterstützte RAW-Kameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Category [Menu]</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>RAW-Modul</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Tonemapping-Browser</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Lokale Anpassungen</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Kratzer- und Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometry Painter</translation>
    </message>
    <message>
        <source>Category [ColorModule]</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Zuschneidefenster</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Belichtungsspielraum laden</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Ergebnisbild drucken</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Ergebnisbild in die Zwischenablage</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Raw Adjust Window</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung vornel</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Neutral Homepage</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>In Bildschirm einpassen</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Echtzeitmodus</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lupe feststellen</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Voriger Eintrag</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Zur Mitte</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Zusammenschieben</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Malmodus hinzufügen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Malmodus hinzufügen (begrenzt)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Malmodus abziehen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Malmodus abziehen (begrenzt)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Malmodus glätten</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Malmodus aufnehmen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Malmodus füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinselmodus füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinselmodus Strahlen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinsel kleiner</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinsel größer</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusBFast</source>
        <translation>Pinsel kleiner (schnell)</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusBFast</source>
        <translation>Pinsel größer (schnell)</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Pinseldeckkraft weniger</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Pinseldeckkraft mehr</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Kantenerkennung weniger</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Kantenerkennung mehr</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Pinselweichheit weniger</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Pinselweichheit mehr</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Maskendeckkraft umschalten</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Vorige auswählen</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Nächste auswählen</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Schablonen einschalten</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Neue Schablone</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Vorige auswählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Nächste auswählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Keine zeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Auswahl zeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>[ColorModule]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[ColorModule]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[ColorModule]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[ColorModule]newLayer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <source>[ColorModule]deleteLayer</source>
        <translation>Ebene löschen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer1</source>
        <translation>Ebene 1 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer2</source>
        <translation>Ebene 2 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer3</source>
        <translation>Ebene 3 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer4</source>
        <translation>Ebene 4 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer5</source>
        <translation>Ebene 5 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer6</source>
        <translation>Ebene 6 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer7</source>
        <translation>Ebene 7 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer8</source>
        <translation>Ebene 8 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer9</source>
        <translation>Ebene 9 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer10</source>
        <translation>Ebene 10 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerUp</source>
        <translation>Ebene nach oben</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerDown</source>
        <translation>Ebene nach unten</translation>
    </message>
    <message>
        <source>[ColorModule]pickSourceColor</source>
        <translation>Quellfarbe aufnehmen</translation>
    </message>
    <message>
        <source>[ColorModule]pickDestinationColor</source>
        <translation>Zielfarbe aufnehmen</translation>
    </message>
    <message>
        <source>[ColorModule]invertSelection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>[ColorModule]showMask</source>
        <translation>Maske zeigen</translation>
    </message>
    <message>
        <source>[ColorModule]saveMask</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>[ColorModule]copyToClipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>[ColorModule]pasteFromClipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>[ColorModule]resetLayer</source>
        <translation>Ebene zurücksetzen</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastaturkürzel</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Speichert die Übersicht als HTML-Seite und öffnet sie im Webbrowser.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Schließt die Übersicht der Tastaturkürzel.</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tastaturkürzel</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Die Statistik schließen.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Klicken, um die Farbe der Oberfläche zu wählen.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Die gewählte Farbe der Oberfläche.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Helle Hintergründe verwenden.</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Abgerundete Ecken verwenden.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Den Stil übernehmen und das Fenster schließen.</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Den bisherigen Stil behalten und das Fenster schließen.</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Detailreich</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>HDR-Stil wählen</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Diesen Stil als Ausgangspunkt wählen.</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Notiz eintragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Diesen Undo-Punkt laden</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Die Notiz dieses Undo-Punkts bearbeiten</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Diesen Undo-Punkt löschen</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>hinzufügen</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Dieses Fenster bei jedem Start zeigen.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Maske Entrauschen Luminanz (HD)</translation>
    </message>
    <message>
        <source>Mask Entrauschen Artifacts (HD)</source>
        <translation>Maske Entrauschen Artefakte (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Maske Schärfen Luminanz (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randschatten ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fraktales Korn</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Fraktales Korn (HSV)</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Fraktales Korn (HSL)</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analoges Korn</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Analoges Korn (HSV)</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Analoges Korn (HSL)</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_Highlight Recover</source>
        <translation>Spitzlichter retten</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastellfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation type="unfinished">Farbfilter</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Dragan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motive (Fußball)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motive (Halloween)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung (Farbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Laser)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselstriche (Aquarell)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wenige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schmal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>breit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geringer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>33%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>67%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idx1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idx7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farbig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farblos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kurz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gefärbt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailtiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Januar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>Farbversatz</translation>
    </message>
    <message>
        <source>FarbStreuung</source>
        <translation>Farbstreuung</translation>
    </message>
    <message>
        <source>FarbTwirl</source>
        <translation>Farbwirbel</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zunehmend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eckig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Entfernt die Maske der Operatoren darüber, sodass die folgenden Operatoren wieder auf das ganze Bild wirken.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Ebenenmodus: wie das Ergebnis dieses Operators mit dem Bild darunter verrechnet wird. Die Zahl daneben legt die Deckkraft fest.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Geometrien: beschränken diesen Operator auf Bildbereiche, die Sie zeichnen; sie lassen sich kopieren, einfügen und löschen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Schärft entlang einer Richtung und mindert so die Unschärfe einer leichten Kamera- oder Motivbewegung.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Stärke von „Bewegungsunschärfe reduzieren“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Linie, deren Richtung und Länge die Bewegung von „Bewegungsunschärfe reduzieren“ vorgibt: ziehen Sie ihre Enden im Bild.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Bewegungsunschärfe reduzieren“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Verstärkt Kanten und feine Strukturen, getrennt für große und kleine Details.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Kantenverstärker“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Makrodetail</source>
        <translation>Verstärkt große Strukturen im Bild: höhere Werte geben Flächen und Formen mehr Tiefe.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Mikrodetail</source>
        <translation>Verstärkt feine Strukturen wie Texturen und Kanten: höhere Werte lassen kleine Details schärfer hervortreten.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Kantenverstärker“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Verstärkt Kanten und feine Strukturen und färbt die verstärkten Details mit einem Farbton.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Farbton Kantenverstärker“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Makrodetail</source>
        <translation>Verstärkt große Strukturen im Bild: höhere Werte geben Flächen und Formen mehr Tiefe.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Mikrodetail</source>
        <translation>Verstärkt feine Strukturen wie Texturen und Kanten: höhere Werte lassen kleine Details schärfer hervortreten.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Farbton</source>
        <translation>Farbe, die „Farbton Kantenverstärker“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Schärft das Bild, indem der Kontrast seiner Kanten erhöht wird.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Stärke von „Schärfen“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Schärfen“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Mindert Rauschen, indem jeder Bildpunkt mit seinen Nachbarn gemittelt wird; Kanten bleiben erhalten.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>Wie scharf oder weich „Entrauschen“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Entrauschen“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Mindert Rauschen mit einem Medianfilter, der einzelne helle oder dunkle Punkte gut entfernt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Mindert Rauschen, indem jeder Bildpunkt auf den Bereich seiner Nachbarn begrenzt wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Entfernt farbige Flecken (Farbrauschen) aus glatten Flächen; die Helligkeit bleibt erhalten.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Entrauschen Farbwolken“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Stärke von „Entrauschen Farbwolken“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Entrauschen Farbwolken“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Glättet Streifen und Stufen in Verläufen, etwa in einem klaren Himmel.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Entrauschen“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Intensität</source>
        <translation>Wie stark „Entrauschen“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Entrauschen“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Hochwertige Helligkeits-Entrauschung, beschränkt auf eine Maske der flachen oder detailreichen Bildbereiche.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Qualität</source>
        <translation>Rechengenauigkeit von „Entrauschen“: höhere Werte liefern ein saubereres Ergebnis, brauchen aber mehr Zeit.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD Maskenstärke</source>
        <translation>Wie stark die Maske nach Maßgabe der Details gebildet wird: nach + erfasst sie mehr, nach - weniger des Bildes.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD Maskenglättung</source>
        <translation>Zeichnet die Maske um diese Anzahl Pixel weich, damit ihre Ränder ohne harte Kanten ins Bild übergehen.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskenHelligkeit</source>
        <translation>Verschiebt die Maske zusätzlich nach der Bildhelligkeit: nach + wirkt sie mehr in hellen Bereichen, nach - mehr in dunklen.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskenInvers</source>
        <translation>Kehrt die Maske um: Wirkung und Schutz tauschen die Plätze.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskeShow</source>
        <translation>Zeigt die Maske über dem Bild an, um ihren Verlauf zu prüfen; der Wert legt fest, wie deutlich sie erscheint. Das Ergebnis selbst ändert sich nicht.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Hochwertiges Schärfen nur der Helligkeit, ohne Farbsäume.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Qualität</source>
        <translation>Rechengenauigkeit von „Schärfen“: höhere Werte liefern ein saubereres Ergebnis, brauchen aber mehr Zeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Hochwertiges Schärfen der Helligkeit, beschränkt auf eine Maske der detailreichen Bildbereiche.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenstärke</source>
        <translation>Wie stark die Maske nach Maßgabe der Details gebildet wird: nach + erfasst sie mehr, nach - weniger des Bildes.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenglättung</source>
        <translation>Zeichnet die Maske um diese Anzahl Pixel weich, damit ihre Ränder ohne harte Kanten ins Bild übergehen.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenHelligkeit</source>
        <translation>Verschiebt die Maske zusätzlich nach der Bildhelligkeit: nach + wirkt sie mehr in hellen Bereichen, nach - mehr in dunklen.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenInvers</source>
        <translation>Kehrt die Maske um: Wirkung und Schutz tauschen die Plätze.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeShow</source>
        <translation>Zeigt die Maske über dem Bild an, um ihren Verlauf zu prüfen; der Wert legt fest, wie deutlich sie erscheint. Das Ergebnis selbst ändert sich nicht.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Mindert Rauschen in mehreren Durchgängen; mehr Durchgänge glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Entrauschen“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Iterationen</source>
        <translation>Wie oft „Entrauschen“ seinen Rechenschritt wiederholt: mehr Durchgänge verstärken die Wirkung und dauern länger.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Glättet Rauschen in Bereichen der gewählten Himmelsfarbe und lässt das übrige Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Himmel entrauschen“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Wie scharf oder weich „Himmel entrauschen“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Color</source>
        <translation>Farbe des Himmels, die „Himmel entrauschen“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Verkleinert helle Bereiche und verbreitert dunkle.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Dilatation / Erosion“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>Wie scharf oder weich „Erosion“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Erosion“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Verbreitert helle Bereiche und verkleinert dunkle.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>Wie scharf oder weich „Dilatation“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Dilatation“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Mindert Rauschen, indem jeder Bildpunkt mit verschobenen Kopien seiner Umgebung verglichen wird.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Rechengenauigkeit von „Doppler“: höhere Werte liefern ein saubereres Ergebnis, brauchen aber mehr Zeit.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>Wie scharf oder weich „Doppler“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Doppler“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Mindert Blöcke und Kanten, die starke Kompression hinterlassen hat.</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>Stärke der Korrektur durch „Artefakte reduzieren“.</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>Wie weit „Artefakte reduzieren“ die Korrektur über benachbarte Pixel streut.</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dithering</source>
        <translation>Fügt ein feines Rauschen hinzu, das Stufen in weichen Verläufen auflöst.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Verteilt den Rundungsfehler auf benachbarte Bildpunkte, damit Verläufe keine Stufen zeigen.</translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Dithering</source>
        <translation>Wie stark „Dither (Floyd Steinberg)“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Verschiebt das Bild waagerecht und senkrecht; was eine Seite verlässt, kommt auf der anderen wieder herein.</translation>
    </message>
    <message>
        <source>tooltip GE Offset Horizontal</source>
        <translation>Wirkung von „Offset“ in waagerechter Richtung.</translation>
    </message>
    <message>
        <source>tooltip GE Offset Vertikal</source>
        <translation>Wirkung von „Offset“ in senkrechter Richtung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Spiegelt eine Bildhälfte auf die andere, von links nach rechts.</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Richtung</source>
        <translation>Richtung, in die „Spiegelung links-rechts“ wirkt.</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Position</source>
        <translation>Ort im Bild, an dem „Spiegelung links-rechts“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Spiegelt eine Bildhälfte auf die andere, von oben nach unten.</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Richtung</source>
        <translation>Richtung, in die „Spiegelung oben-unten“ wirkt.</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Position</source>
        <translation>Ort im Bild, an dem „Spiegelung oben-unten“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Streckt oder staucht das Bild waagerecht und senkrecht.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Horizontal</source>
        <translation>Wirkung von „Streckung“ in waagerechter Richtung.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Vertikal</source>
        <translation>Wirkung von „Streckung“ in senkrechter Richtung.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zoom</source>
        <translation>Vergrößerung des Bildes durch „Streckung“, damit nach der Verformung keine leeren Ränder bleiben.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zentrum</source>
        <translation>Mittelpunkt, um den „Streckung“ wirkt. Ziehen Sie ihn im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Schert das Bild: verschiebt Zeilen oder Spalten im Verhältnis zu ihrem Abstand von der Mitte.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Horizontal</source>
        <translation>Wirkung von „Scheren“ in waagerechter Richtung.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Vertikal</source>
        <translation>Wirkung von „Scheren“ in senkrechter Richtung.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zoom</source>
        <translation>Vergrößerung des Bildes durch „Scheren“, damit nach der Verformung keine leeren Ränder bleiben.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zentrum</source>
        <translation>Mittelpunkt, um den „Scheren“ wirkt. Ziehen Sie ihn im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Dreht das Bild um einen Mittelpunkt, auf Wunsch mit einer Verdrehung zur Mitte hin.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Winkel in Grad, unter dem „Drehung“ wirkt; nach links und rechts gedreht.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Verdrehung von „Drehung“ um sein Zentrum, nach links oder rechts.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation>Vergrößerung des Bildes durch „Drehung“, damit nach der Verformung keine leeren Ränder bleiben.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Mittelpunkt, um den „Drehung“ wirkt. Ziehen Sie ihn im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Richtet einen schiefen Horizont durch eine kleine Drehung aus und vergrößert, um die Ecken zu verbergen.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Winkel</source>
        <translation>Feindrehung in Bogenminuten (1/60 Grad), nach links oder rechts, um den Horizont genau waagerecht zu stellen.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation>Vergrößerung des Bildes durch „Horizont ausrichten“, damit nach der Verformung keine leeren Ränder bleiben.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Mittelpunkt, um den „Horizont ausrichten“ wirkt. Ziehen Sie ihn im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Verdreht das Bild um einen Mittelpunkt wie einen Strudel.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Größe der Elemente, die „Verwirbeln“ erzeugt: höhere Werte ergeben größere Formen.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Verdrehung von „Verwirbeln“ um sein Zentrum, nach links oder rechts.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation>Vergrößerung des Bildes durch „Verwirbeln“, damit nach der Verformung keine leeren Ränder bleiben.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Mittelpunkt, um den „Verwirbeln“ wirkt. Ziehen Sie ihn im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Verkleinert das Motiv im Bild und lässt einen Rand darum frei.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation>Verkleinert das Motiv bis auf die Hälfte, damit um es herum Platz für einen Rand entsteht.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Mittelpunkt, um den „Motiv verkleinern“ wirkt. Ziehen Sie ihn im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Korrigiert die tonnen- oder kissenförmige Verzeichnung eines Objektivs.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Gleicht die Verzeichnung des Objektivs aus: zur einen Seite tonnenförmige, zur anderen kissenförmige Verzeichnung.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur position</source>
        <translation>Ort im Bild, an dem „Linsenkorrektur“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Korrigiert stürzende Linien, etwa von Gebäuden, die von unten fotografiert wurden.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation>Gleicht stürzende Linien aus, indem eine Bildseite gegenüber der anderen gestaucht oder gedehnt wird.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation>Gleicht stürzende Linien aus, indem eine Bildseite gegenüber der anderen gestaucht oder gedehnt wird.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation>Streckt das entzerrte Bild in dieser Richtung, damit Proportionen nach der Korrektur wieder stimmen.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation>Streckt das entzerrte Bild in dieser Richtung, damit Proportionen nach der Korrektur wieder stimmen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Korrigiert die Perspektive waagerecht und senkrecht.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation>Wirkung von „Perspektive korrigieren“ in senkrechter Richtung.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation>Wirkung von „Perspektive korrigieren“ in waagerechter Richtung.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation>Vergrößerung des Bildes durch „Perspektive korrigieren“, damit nach der Verformung keine leeren Ränder bleiben.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation>Mittelpunkt, um den „Perspektive korrigieren“ wirkt. Ziehen Sie ihn im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Zieht das Bild zu einem Punkt hin oder drückt es von ihm weg.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Wie stark das Bild zum Zentrum hingezogen (anziehen) oder von ihm weggedrückt (abstoßen) wird.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Größe der Elemente, die „Magnet“ erzeugt: höhere Werte ergeben größere Formen.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Vergrößerung des Bildes durch „Magnet“, damit nach der Verformung keine leeren Ränder bleiben.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Mittelpunkt, um den „Magnet“ wirkt. Ziehen Sie ihn im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Verstreut die Bildpunkte zufällig, sodass sich das Bild aufzulösen scheint.</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Aufloesen“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Zufall</source>
        <translation>Startwert des Zufalls von „Aufloesen“: jeder Wert ergibt eine andere, aber wiederholbare Anordnung.</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Glättung</source>
        <translation>Wie stark „Aufloesen“ glättet: höhere Werte ergeben weichere Übergänge und weniger Struktur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Wölbt das Bild um einen Punkt nach außen, als würde es aufgeblasen.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Stärke</source>
        <translation>Wie stark die Bildmitte aufgebläht wird: bei 0 bleibt das Bild unverzerrt.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Vergrößerung des Bildes durch „Airbag“, damit nach der Verformung keine leeren Ränder bleiben.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag position</source>
        <translation>Ort im Bild, an dem „Airbag“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Zeigt das Bild wie durch eine strukturierte Glasscheibe gesehen.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>Wie ausgeprägt die Struktur von „Glasscheibe“ erscheint.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>Wie stark „Glasscheibe“ das Bild dahinter bricht und verzerrt.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Richtung, aus der das Licht von „Glasscheibe“ fällt. Ziehen Sie den Punkt im Bild dorthin, wo die Lichtquelle stehen soll.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Hellt das Bild entlang einer Linie allmählich auf oder dunkelt es ab, wie ein Verlaufsfilter.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Helligkeit</source>
        <translation>Helligkeit des Ergebnisses von „Helligkeitsverlauf“: nach links dunkler, nach rechts heller.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Weichheit</source>
        <translation>Wie weich „Helligkeitsverlauf“ ausläuft: höhere Werte ergeben einen sanfteren Übergang.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Position</source>
        <translation>Linie, entlang der „Helligkeitsverlauf“ verläuft: ziehen Sie Anfang und Ende im Bild an die gewünschten Stellen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Dunkelt die Ränder des Bildes um einen Mittelpunkt ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette vignette</source>
        <translation>Helligkeit der Bildecken: nach links dunkler, nach rechts heller; bei 0 bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette schärfe</source>
        <translation>Wie scharf oder weich „Vignettierung“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Aspekt</source>
        <translation>Form der Vignette: vom Kreis bis zur Form des Bildformats.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette position</source>
        <translation>Ort im Bild, an dem „Vignettierung“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Farbe, die „Vignettierung“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Hellt die Mitte auf und dunkelt die Ränder ab, um den Blick zur Mitte zu lenken.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight CenterLight</source>
        <translation>Helligkeit der Bildmitte: nach links dunkler, nach rechts heller.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight BorderLight</source>
        <translation>Helligkeit der Bildränder: nach links dunkler, nach rechts heller.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Form des belichteten Bereichs: vom Kreis bis zur Form des Bildformats.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight position</source>
        <translation>Ort im Bild, an dem „Zentrum belichten“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Spreizt die Helligkeit, sodass das Bild den ganzen Bereich von Schwarz bis Weiß nutzt.</translation>
    </message>
    <message>
        <source>tooltip LI BalanceLightShadow Schatten</source>
        <translation>Wie „Normalisieren“ die dunklen Bildbereiche behandelt.</translation>
    </message>
    <message>
        <source>tooltip LI BalanceLightShadow Lichter</source>
        <translation>Wie „Normalisieren“ die hellen Bildbereiche behandelt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Setzt Schwarz- und Weißpunkt automatisch aus den dunkelsten und hellsten Bereichen des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Stellt Helligkeit, Kontrast und Gamma in einem Schritt ein.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Helligkeit</source>
        <translation>Helligkeit des Ergebnisses von „Helligkeit Kontrast Gamma“: nach links dunkler, nach rechts heller.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Kontrast</source>
        <translation>Kontrast des Ergebnisses von „Helligkeit Kontrast Gamma“: höhere Werte trennen helle und dunkle Bereiche stärker.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Gamma</source>
        <translation>Gamma der Mitteltöne: stärker hellt sie auf, geringer dunkelt sie ab; Schwarz und Weiß bleiben.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Helligkeit Kontrast Gamma“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Beschneidet und regelt Lichter und Schatten getrennt.</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht abschneiden</source>
        <translation>Helligkeit, ab der Lichter auf Weiß gesetzt werden: niedrigere Werte hellen das Bild auf.</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten abschneiden</source>
        <translation>Helligkeit, bis zu der Schatten auf Schwarz gesetzt werden: höhere Werte dunkeln das Bild ab.</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht anpassen</source>
        <translation>Macht die hellen Bildbereiche dunkler oder heller.</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten anpassen</source>
        <translation>Macht die dunklen Bildbereiche dunkler oder heller.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Setzt Schwarz- und Weißpunkt von Hand.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Schwarzpunkt</source>
        <translation>Helligkeit, bis zu der „manueller Schwarz/Weißpunkt“ Töne als reines Schwarz darstellt; höhere Werte dunkeln das Bild ab.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Weißpunkt</source>
        <translation>Helligkeit, ab der „manueller Schwarz/Weißpunkt“ Töne als reines Weiß darstellt; niedrigere Werte hellen das Bild auf.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Verschiebt die Helligkeit von Schatten, Mitteltönen und Lichtern nach ihrem Anteil am Bild.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Schatten</source>
        <translation>Wie „Percentile justieren“ die dunklen Bildbereiche behandelt.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Mitteltöne</source>
        <translation>Wie „Percentile justieren“ die Mitteltöne behandelt.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Lichter</source>
        <translation>Wie „Percentile justieren“ die hellen Bildbereiche behandelt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Setzt Schwarz- und Weißpunkt aus einer gewichteten Betrachtung des ganzen Bildes.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>Wie weit „gewogener Schwarz/Weißpunkt“ die Tonwerte auseinanderzieht: höhere Werte ergeben mehr Kontrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Entfernt Dunst und Nebel, indem Kontrast und Farbe wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>tooltip LI ReduceFog Stärke</source>
        <translation>Stärke von „Nebel reduzieren“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Verteilt die Helligkeitswerte gleichmäßig über den ganzen Bereich für mehr Kontrast.</translation>
    </message>
    <message>
        <source>tooltip LI HistogrammAbgleich Stärke</source>
        <translation>Stärke von „Histogramm Abgleich“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Hellt dunkle und dunkelt helle Bereiche ab, um den Helligkeitsumfang zu verdichten.</translation>
    </message>
    <message>
        <source>tooltip LI DynLum Intensität</source>
        <translation>Wie stark „Dynamische Helligkeit“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip LI DynLum Kompression</source>
        <translation>Wie stark der Helligkeitsumfang zusammengedrückt wird: höhere Werte holen mehr Zeichnung in Schatten und Lichter.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Korrigiert den Farbstich von Weiß, Grau und Schwarz nach ihren Farbanteilen.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection Weiß</source>
        <translation>Helligkeit, die als Weiß gilt: niedrigere Werte hellen die Lichter auf.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißCyan</source>
        <translation>Entfernt einen Cyanstich aus den hellen Bereichen, damit Weiß neutral erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißMagenta</source>
        <translation>Entfernt einen Magentastich aus den hellen Bereichen, damit Weiß neutral erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißGelb</source>
        <translation>Entfernt einen Gelbstich aus den hellen Bereichen, damit Weiß neutral erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection Schwarz</source>
        <translation>Helligkeit, die als Schwarz gilt: höhere Werte dunkeln die Schatten ab.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzCyan</source>
        <translation>Entfernt einen Cyanstich aus den dunklen Bereichen, damit Schwarz neutral erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzMagenta</source>
        <translation>Entfernt einen Magentastich aus den dunklen Bereichen, damit Schwarz neutral erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzGelb</source>
        <translation>Entfernt einen Gelbstich aus den dunklen Bereichen, damit Schwarz neutral erscheint.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Wandelt das Bild in Schwarz-Weiß um; der Anteil jeder Farbe ist frei wählbar.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale red</source>
        <translation>Anteil des roten Kanals am Ergebnis von „Graustufenumwandlung“.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale yel</source>
        <translation>Wie hell die gelben Bildbereiche im Graustufenbild werden.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale grn</source>
        <translation>Anteil des grünen Kanals am Ergebnis von „Graustufenumwandlung“.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale cya</source>
        <translation>Wie hell die cyanfarbenen Bildbereiche im Graustufenbild werden.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale blu</source>
        <translation>Anteil des blauen Kanals am Ergebnis von „Graustufenumwandlung“.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale pur</source>
        <translation>Wie hell die violetten Bildbereiche im Graustufenbild werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Hellt das Bild um einen Punkt auf wie eine zusätzliche Lichtquelle.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Lichttuner“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Schärfe</source>
        <translation>Wie scharf die Übergänge zwischen hellen und dunklen Bereichen bleiben.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner position</source>
        <translation>Ort im Bild, an dem „Lichttuner“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Fügt dem Bild Filmkorn hinzu.</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Stärke</source>
        <translation>Menge des Filmkorns, das „Körnung hinzufügen“ hinzufügt.</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Glättung</source>
        <translation>Wie stark „Körnung hinzufügen“ glättet: höhere Werte ergeben weichere Übergänge und weniger Struktur.</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Körnung hinzufügen“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Fügt ein fraktales Korn hinzu, das wie Film der gewählten ISO-Empfindlichkeit wirkt.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Stärke</source>
        <translation>Simulierte Empfindlichkeit des Films in „Fraktales_Korn“: höhere Werte ergeben gröberes, kräftigeres Korn.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Zufall</source>
        <translation>Startwert des Zufalls von „Fraktales_Korn“: jeder Wert ergibt eine andere, aber wiederholbare Anordnung.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Iteration</source>
        <translation>Wie oft „Fraktales_Korn“ seinen Rechenschritt wiederholt: mehr Durchgänge verstärken die Wirkung und dauern länger.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Fraktales_Korn“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain</source>
        <translation>Fügt fraktales Korn nur der Helligkeit (HSV-Wert) hinzu; die Farben bleiben sauber.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain</source>
        <translation>Fügt fraktales Korn nur der Helligkeit (HSL) hinzu; die Farben bleiben sauber.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Fügt Korn aus eingescannten Filmtexturen mit der gewählten ISO-Empfindlichkeit hinzu.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Typ</source>
        <translation>Wählt die Variante von „Analoges_Korn“; jede Stufe erzeugt eine andere Form des Effekts.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain ISO</source>
        <translation>Simulierte Empfindlichkeit des Films in „Analoges_Korn“: höhere Werte ergeben gröberes, kräftigeres Korn.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Größe</source>
        <translation>Größe der Elemente, die „Analoges_Korn“ erzeugt: höhere Werte ergeben größere Formen.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Zufall</source>
        <translation>Startwert des Zufalls von „Analoges_Korn“: jeder Wert ergibt eine andere, aber wiederholbare Anordnung.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Analoges_Korn“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Farbton</source>
        <translation>Farbe, die „Analoges_Korn“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain</source>
        <translation>Fügt analoges Filmkorn nur der Helligkeit (HSV-Wert) hinzu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain</source>
        <translation>Fügt analoges Filmkorn nur der Helligkeit (HSL) hinzu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Ändert die Helligkeit mit einer frei geformten Gradationskurve.</translation>
    </message>
    <message>
        <source>tooltip LI Gradation Kurve</source>
        <translation>Kurve, die jedem Eingangston einen Ausgangston zuordnet: eine angehobene Stelle hellt diese Töne auf, eine abgesenkte dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Eine Gradationskurve auf logarithmischer Skala, für feine Kontrolle der Schatten.</translation>
    </message>
    <message>
        <source>tooltip LI LogGradation Kurve</source>
        <translation>Kurve, die jedem Eingangston einen Ausgangston zuordnet: eine angehobene Stelle hellt diese Töne auf, eine abgesenkte dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Ahmt das Auslassen des Bleichbads bei der Filmentwicklung nach: mehr Kontrast, weniger Farbe.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Stärke</source>
        <translation>Wie stark die Bleichbad-Überbrückung wirkt: mehr Kontrast und entsättigte Farben; bei aus bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Entfärbung</source>
        <translation>Nimmt dem Bild Farbe: bei höheren Werten wird es farbloser.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Bleach Bypass“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Ändert die Belichtung in Lichtwerten, wie eine längere oder kürzere Belichtungszeit.</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Belichtung</source>
        <translation>Belichtung in „Belichtung einstellen“: höhere Werte hellen das Bild auf, niedrigere dunkeln es ab.</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Justieren</source>
        <translation>Feinkorrektur der Belichtung um bis zu eine Blendenstufe nach oben oder unten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Holt Zeichnung in sehr hellen Bereichen zurück.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Stärke</source>
        <translation>Stärke von „Spitzlichter wiederherstellen“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Glättung</source>
        <translation>Wie stark „Spitzlichter wiederherstellen“ glättet: höhere Werte ergeben weichere Übergänge und weniger Struktur.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Kontrast</source>
        <translation>Kontrast des Ergebnisses von „Spitzlichter wiederherstellen“: höhere Werte trennen helle und dunkle Bereiche stärker.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Erhöht den Kontrast innerhalb kleiner Bereiche, ohne die Gesamthelligkeit zu ändern.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Local Contrast“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Stärke von „Local Contrast“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Local Contrast“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Erhöht den lokalen Kontrast, beschränkt auf eine Maske der detailreichen Bildbereiche.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskenstärke</source>
        <translation>Wie stark die Maske nach Maßgabe der Details gebildet wird: nach + erfasst sie mehr, nach - weniger des Bildes.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskenglättung</source>
        <translation>Zeichnet die Maske um diese Anzahl Pixel weich, damit ihre Ränder ohne harte Kanten ins Bild übergehen.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskenHelligkeit</source>
        <translation>Verschiebt die Maske zusätzlich nach der Bildhelligkeit: nach + wirkt sie mehr in hellen Bereichen, nach - mehr in dunklen.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskenInvers</source>
        <translation>Kehrt die Maske um: Wirkung und Schutz tauschen die Plätze.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskeShow</source>
        <translation>Zeigt die Maske über dem Bild an, um ihren Verlauf zu prüfen; der Wert legt fest, wie deutlich sie erscheint. Das Ergebnis selbst ändert sich nicht.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Verstärkt die Umrisse von Formen innerhalb kleiner Bereiche.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Local Contour“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation>Betont Konturen mit dunklen (nach links) oder hellen (nach rechts) Säumen.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Local Contour“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Erhöht den Kontrast sanft, mit weichen Übergängen.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Wie stark „Weicher Kontrast“ glättet: höhere Werte ergeben weichere Übergänge und weniger Struktur.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Stärke von „Weicher Kontrast“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Weicher Kontrast“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftAstroDetail</source>
        <translation>Erhöht die Klarheit: verstärkt mittelgroße Details und macht das Bild knackiger.</translation>
    </message>
    <message>
        <source>tooltip LI SoftAstroDetail Stärke</source>
        <translation>Stärke von „Klarheit“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip LI SoftAstroDetail Glättung</source>
        <translation>Wie stark „Klarheit“ glättet: höhere Werte ergeben weichere Übergänge und weniger Struktur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Hebt Details weich hervor, ohne harte Kanten.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation>Wie stark „Weiche Details“ glättet: höhere Werte ergeben weichere Übergänge und weniger Struktur.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Detail</source>
        <translation>Wie viele feine Details „Weiche Details“ erhält oder hervorhebt: höhere Werte betonen kleine Strukturen stärker.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Weiche Details“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Gleicht das Licht zu den vier Bildrändern hin aus.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation>Wie stark „Randlicht-Verteilung“ glättet: höhere Werte ergeben weichere Übergänge und weniger Struktur.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation>Stärke von „Randlicht-Verteilung“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation>Helligkeit des linken Bildrands: nach links dunkler, nach rechts heller.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation>Helligkeit des rechten Bildrands: nach links dunkler, nach rechts heller.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation>Helligkeit des oberen Bildrands: nach links dunkler, nach rechts heller.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation>Helligkeit des unteren Bildrands: nach links dunkler, nach rechts heller.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Randlicht-Verteilung“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Legt eine Stofftextur über das Bild.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Typ</source>
        <translation>Wählt die Variante von „Struktur“; jede Stufe erzeugt eine andere Form des Effekts.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Feinheit</source>
        <translation>Wie fein „Struktur“ seine Struktur zeichnet: hohe Werte ergeben feinere, kleinere Muster.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Prägung</source>
        <translation>Wie tief die Struktur von „Struktur“ ins Bild geprägt wird: höhere Werte ergeben ein deutlicheres Relief.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Unschärfe</source>
        <translation>Zeichnet die Struktur von „Struktur“ weich: höhere Werte ergeben verschwommenere Muster.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Legt eine Leinentextur über das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Legt eine Textur aus Rissen über das Bild, wie bei alter Farbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Legt eine Papiertextur über das Bild.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbton</source>
        <translation>Farbe, die „Struktur“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Legt eine Metalltextur über das Bild, beleuchtet von einer Lichtquelle.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Lichtquelle</source>
        <translation>Richtung, aus der das Licht von „Struktur“ fällt. Ziehen Sie den Punkt im Bild dorthin, wo die Lichtquelle stehen soll.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Legt eine Wellentextur über das Bild, beleuchtet von einer Lichtquelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Legt eine Puzzletextur über das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Entfernt den Streulichtschleier, der bei Gegenlicht den Kontrast mindert.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Veiling Glare“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Stärke</source>
        <translation>Stärke von „Veiling Glare“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Veiling Glare“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Wandelt das Bild in ein Rasterpunktmuster um, wie im Druck.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Size</source>
        <translation>Größe der Elemente, die „Halftone“ erzeugt: höhere Werte ergeben größere Formen.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Intensity</source>
        <translation>Wie stark „Halftone“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Schärfe</source>
        <translation>Wie scharf oder weich „Halftone“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Wandelt das Bild in reines Schwarz und Weiß um, nach der örtlichen Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Schwarz-Weiß“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Weißpunkt</source>
        <translation>Helligkeit, ab der „Schwarz-Weiß“ Töne als reines Weiß darstellt; niedrigere Werte hellen das Bild auf.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Schwarz-Weiß“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Lässt das Bild alt wirken: verblasste Farben, ein Farbstich und Flecken.</translation>
    </message>
    <message>
        <source>tooltip LI Alterung Stärke</source>
        <translation>Wie alt das Foto wirken soll: höhere Werte vergilben, verblassen und zerkratzen es stärker.</translation>
    </message>
    <message>
        <source>tooltip LI Alterung Variation</source>
        <translation>Wählt eine andere zufällige Variante von „Alterung“; das Ergebnis bleibt für denselben Wert gleich.</translation>
    </message>
    <message>
        <source>tooltip LI Farbtonauswahl</source>
        <translation>Farbe, die „Alterung“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Entfernt die Farbsäume, die ein Objektiv an kontrastreichen Kanten hinterlässt.</translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „chromatische Aberrationen korrigieren“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation>Wie scharf oder weich „chromatische Aberrationen korrigieren“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Reduziert das Bild auf die Farben eines 8-Bit-Heimcomputers in einem groben Raster.</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Größe der Rasterzellen von „C64 Farben“: feine Raster ergeben viele kleine, grobe wenige große Elemente.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Korrigiert Farbsäume zu den Rändern hin, indem die Farbkanäle getrennt skaliert werden.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungGrün</source>
        <translation>Vergrößert oder verkleinert den grünen Kanal ein wenig, um Farbsäume an den Bildrändern auszugleichen.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungBlau</source>
        <translation>Vergrößert oder verkleinert den blauen Kanal ein wenig, um Farbsäume an den Bildrändern auszugleichen.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungRot</source>
        <translation>Vergrößert oder verkleinert den roten Kanal ein wenig, um Farbsäume an den Bildrändern auszugleichen.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom Zoom</source>
        <translation>Vergrößert das Bild ein wenig, damit nach der Korrektur der Farbkanäle keine farbigen Ränder bleiben.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom Zentrum</source>
        <translation>Mittelpunkt, um den „Chromatische Korrektur“ wirkt. Ziehen Sie ihn im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Färbt das Bild entlang einer Linie allmählich, wie ein farbiger Verlaufsfilter.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation>Breite des Bereichs, über den sich „Farbverlauf“ erstreckt.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Intensität</source>
        <translation>Wie stark „Farbverlauf“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation>Linie, entlang der „Farbverlauf“ verläuft: ziehen Sie Anfang und Ende im Bild an die gewünschten Stellen.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation>Farbe, die „Farbverlauf“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Fügt farbiges Licht von einem Punkt hinzu, wie ein Fotoreflektor.</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector position</source>
        <translation>Ort im Bild, an dem „Foto-Reflektor“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector Farbe</source>
        <translation>Farbe, die „Foto-Reflektor“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Ändert Farbton, Sättigung und Belichtung des ganzen Bildes.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Farbton</source>
        <translation>Dreht diesen Farbton auf dem Farbkreis nach links oder rechts (in Grad), etwa um Grün gelblicher oder bläulicher zu machen.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Sättigung</source>
        <translation>Farbsättigung in „Farbton Sättigung Belichtung“: niedrige Werte ergeben blassere, hohe kräftigere Farben.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Belichtung</source>
        <translation>Belichtung in „Farbton Sättigung Belichtung“: höhere Werte hellen das Bild auf, niedrigere dunkeln es ab.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Farbton Sättigung Belichtung“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Ändert Farbton, Sättigung und Belichtung nur einer gewählten Farbe.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbton</source>
        <translation>Dreht den Farbton in „Farbton korrigieren“ auf dem Farbkreis nach links oder rechts (in Grad).</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Sättigung</source>
        <translation>Farbsättigung in „Farbton korrigieren“: niedrige Werte ergeben blassere, hohe kräftigere Farben.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Belichtung</source>
        <translation>Belichtung in „Farbton korrigieren“: höhere Werte hellen das Bild auf, niedrigere dunkeln es ab.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Toleranz</source>
        <translation>Wie weit ein Farbton vom gewählten abweichen darf, um noch erfasst zu werden: weich erfasst einen breiten Bereich mit sanftem Übergang.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbtonauswahl</source>
        <translation>Farbe, die „Farbton korrigieren“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Verschiebt den Farbton jedes Farbbereichs getrennt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Hellt jeden Farbbereich getrennt auf oder dunkelt ihn ab.</translation>
    </message>
    <message>
        <source>tooltip LI HueExpose Farbton</source>
        <translation>Macht die Töne dieser Farbe dunkler oder heller, ohne ihren Farbton zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Rückt die Farben zu einem harmonischen Farbschema hin und schont dabei Himmel und Hauttöne.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Typ</source>
        <translation>Wählt die Variante von „Farbschema“; jede Stufe erzeugt eine andere Form des Effekts.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Intensität</source>
        <translation>Wie stark „Farbschema“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Helligkeit</source>
        <translation>Helligkeit des Ergebnisses von „Farbschema“: nach links dunkler, nach rechts heller.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Kontrast</source>
        <translation>Kontrast des Ergebnisses von „Farbschema“: höhere Werte trennen helle und dunkle Bereiche stärker.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Farbe</source>
        <translation>Wie stark „Farbschema“ die Farben beeinflusst: höhere Werte verstärken die Färbung.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Himmelblau</source>
        <translation>Wie stark der blaue Himmel in die Farbharmonie einbezogen wird: blau lässt ihn unverändert.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Hauttöne</source>
        <translation>Wie viele Farbtöne „Farbschema“ als Haut erkennt: höhere Werte erfassen einen weiteren Bereich von Hauttönen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Färbt Lichter und Schatten mit eigenen Farben.</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Lichter</source>
        <translation>Wie stark die hellen Bereiche in der gewählten Farbe getönt werden.</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Schatten</source>
        <translation>Wie stark die dunklen Bereiche in der gewählten Farbe getönt werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Spreizt jeden Farbkanal getrennt auf den ganzen Bereich; entfernt Farbstiche.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Schatten rot</source>
        <translation>Wie weit der rote Kanal in den Schatten zu Schwarz hin gestreckt wird.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Lichter rot</source>
        <translation>Wie weit der rote Kanal in den Lichtern zu Weiß hin gestreckt wird.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Schatten grün</source>
        <translation>Wie weit der grüne Kanal in den Schatten zu Schwarz hin gestreckt wird.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Lichter grün</source>
        <translation>Wie weit der grüne Kanal in den Lichtern zu Weiß hin gestreckt wird.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Schatten blau</source>
        <translation>Wie weit der blaue Kanal in den Schatten zu Schwarz hin gestreckt wird.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Lichter blau</source>
        <translation>Wie weit der blaue Kanal in den Lichtern zu Weiß hin gestreckt wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Setzt Schwarz- und Weißpunkt jedes Farbkanals aus einer gewichteten Betrachtung des Bildes.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungR</source>
        <translation>Wie weit „gewogene Farbkanäle“ die Tonwerte auseinanderzieht: höhere Werte ergeben mehr Kontrast.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungG</source>
        <translation>Wie weit „gewogene Farbkanäle“ die Tonwerte auseinanderzieht: höhere Werte ergeben mehr Kontrast.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungB</source>
        <translation>Wie weit „gewogene Farbkanäle“ die Tonwerte auseinanderzieht: höhere Werte ergeben mehr Kontrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Bleicht die Farben zu Grau hin, wie Tinte in Wasser.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Bleichung</source>
        <translation>Wie stark die Tinte ausgebleicht wird: höhere Werte ergeben hellere, flauere Töne.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „graue Tinte“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Ahmt einen Polfilter nach: tieferer Himmel, weniger Spiegelungen.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Wie viele feine Details „Polfilter“ erhält oder hervorhebt: höhere Werte betonen kleine Strukturen stärker.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Licht</source>
        <translation>Wie „Polfilter“ die hellen Bildbereiche behandelt.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Wie stark „Polfilter“ die Farben beeinflusst: höhere Werte verstärken die Färbung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation>Mildert die Farben zu Pastelltönen.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Stärke</source>
        <translation>Stärke von „Pastellfarben“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Detailtiefe</source>
        <translation>Wie viele Tonstufen der Details erhalten bleiben.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Detailgröße</source>
        <translation>Größe der Details, die in der Pastellwirkung erhalten bleiben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Erhöht die Sättigung schwacher Farben stärker als die kräftiger.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Dynamik</source>
        <translation>Verstärkt vor allem die schwach gesättigten Farben, ohne bereits kräftige zu übersteuern.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Farbdynamik“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation>Erhöht die Farbdynamik und schont dabei Hauttöne und bereits kräftige Farben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mischt die Farbkanäle ineinander.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RG</source>
        <translation>Mischt die Kanäle Rot und Grün: zur einen Seite übernimmt Rot den Anteil von Grün, zur anderen umgekehrt.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RB</source>
        <translation>Mischt die Kanäle Rot und Blau: zur einen Seite übernimmt Rot den Anteil von Blau, zur anderen umgekehrt.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange GB</source>
        <translation>Mischt die Kanäle Grün und Blau: zur einen Seite übernimmt Grün den Anteil von Blau, zur anderen umgekehrt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Legt einen Farbfilter über das Bild, wie vor dem Objektiv.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Farbton</source>
        <translation>Dreht den Farbton in „Farbfilter“ auf dem Farbkreis nach links oder rechts (in Grad).</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Intensity</source>
        <translation>Wie stark „Farbfilter“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Entfärbung</source>
        <translation>Nimmt dem Bild Farbe: bei höheren Werten wird es farbloser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Blendet das Originalbild wieder über das Ergebnis der Operatoren darüber.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Intensity</source>
        <translation>Wie viel vom Originalbild wieder eingeblendet wird; negative Werte blenden es umgekehrt ein.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Originalbild einblenden“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Gleicht das Weiß automatisch Bereich für Bereich ab, für Szenen mit Mischlicht.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „automatischer lokaler Weißabgleich“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Stärke</source>
        <translation>Stärke von „automatischer lokaler Weißabgleich“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Ändert das Gamma jedes Farbkanals getrennt.</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Rot</source>
        <translation>Gamma des roten Kanals: stärker hebt seine Mitteltöne an, geringer senkt sie ab.</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Grün</source>
        <translation>Gamma des grünen Kanals: stärker hebt seine Mitteltöne an, geringer senkt sie ab.</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Blau</source>
        <translation>Gamma des blauen Kanals: stärker hebt seine Mitteltöne an, geringer senkt sie ab.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Lässt die Farben mehr oder weniger leuchten.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Stärke von „Farbleuchtkraft“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Farbleuchtkraft“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mischt einen gewählten Farbton in das Bild.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Stärke</source>
        <translation>Stärke von „Farbton hinzumischen“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Farbton</source>
        <translation>Farbe, die „Farbton hinzumischen“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Macht das Bild wärmer oder kühler.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Farbtemperatur in Kelvin: niedrige Werte machen das Bild kühler (bläulicher), hohe wärmer (gelblicher).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Farbtemperatur“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Gibt dem Bild das Licht einer gewählten Tageszeit.</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Uhrzeit</source>
        <translation>Tageszeit, deren Licht das Bild erhält: von Mitternacht über Morgen, Mittag und Abend bis Mitternacht.</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Tageszeit“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Gibt dem Bild die Farben einer gewählten Jahreszeit.</translation>
    </message>
    <message>
        <source>tooltip CO Jahreszeit Tag</source>
        <translation>Tag im Jahr, dessen Stimmung das Bild erhält: von Januar bis Dezember.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Kehrt das Bild in sein Negativ um.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Gleicht das Weiß von Hand nach einer Farbe ab, die neutral grau sein soll.</translation>
    </message>
    <message>
        <source>tooltip CO Weißabgleich Farbe</source>
        <translation>Farbe, die „manueller Weißabgleich“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Verschiebt die Farben zwischen den Gegenpaaren Cyan-Rot, Magenta-Grün und Gelb-Blau.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Rot</source>
        <translation>Verschiebt die Farbbalance zu Cyan oder zu Rot.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Grün</source>
        <translation>Verschiebt die Farbbalance zu Magenta oder zu Grün.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Blau</source>
        <translation>Verschiebt die Farbbalance zu Gelb oder zu Blau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Tönt das Bild in Sepia, wie ein alter brauner Abzug.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Sepia Tönung“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Farbton</source>
        <translation>Farbe, die „Sepia Tönung“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Ändert die Sättigung von acht Farbbereichen getrennt.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Wie stark die Rottöne in der Farbpalette betont werden.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Wie stark Orange in der Farbpalette betont wird.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Wie stark die Gelbtöne in der Farbpalette betont werden.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Wie stark die Grüntöne in der Farbpalette betont werden.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Wie stark die himmelblauen Töne in der Farbpalette betont werden.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Wie stark Königsblau in der Farbpalette betont wird.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Wie stark Lila in der Farbpalette betont wird.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Wie stark die Magentatöne in der Farbpalette betont werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Entfernt rote Augen, die der Blitz verursacht hat.</translation>
    </message>
    <message>
        <source>tooltip CO roteAugen Korrektur</source>
        <translation>Stärke der Korrektur durch „Rote Augen“.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Setzt Schwarz- und Weißpunkt jedes Farbkanals von Hand.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktR</source>
        <translation>Wert im Kanal Rot, der zu Schwarz wird: höhere Werte dunkeln diesen Kanal ab.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktR</source>
        <translation>Wert im Kanal Rot, der zur vollen Farbe wird: niedrigere Werte hellen diesen Kanal auf.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktG</source>
        <translation>Wert im Kanal Grün, der zu Schwarz wird: höhere Werte dunkeln diesen Kanal ab.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktG</source>
        <translation>Wert im Kanal Grün, der zur vollen Farbe wird: niedrigere Werte hellen diesen Kanal auf.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktB</source>
        <translation>Wert im Kanal Blau, der zu Schwarz wird: höhere Werte dunkeln diesen Kanal ab.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktB</source>
        <translation>Wert im Kanal Blau, der zur vollen Farbe wird: niedrigere Werte hellen diesen Kanal auf.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Eine Gradationskurve für jeden Farbkanal.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Rot</source>
        <translation>Gradationskurve des roten Kanals: eine angehobene Stelle verstärkt Rot in diesen Tönen, eine abgesenkte schwächt es.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Grün</source>
        <translation>Gradationskurve des grünen Kanals: eine angehobene Stelle verstärkt Grün in diesen Tönen, eine abgesenkte schwächt es.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Blau</source>
        <translation>Gradationskurve des blauen Kanals: eine angehobene Stelle verstärkt Blau in diesen Tönen, eine abgesenkte schwächt es.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Eine Gradationskurve für jeden Farbkanal auf logarithmischer Skala.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Rot</source>
        <translation>Gradationskurve des roten Kanals: eine angehobene Stelle verstärkt Rot in diesen Tönen, eine abgesenkte schwächt es.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Grün</source>
        <translation>Gradationskurve des grünen Kanals: eine angehobene Stelle verstärkt Grün in diesen Tönen, eine abgesenkte schwächt es.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Blau</source>
        <translation>Gradationskurve des blauen Kanals: eine angehobene Stelle verstärkt Blau in diesen Tönen, eine abgesenkte schwächt es.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Erhöht den Kontrast zwischen benachbarten Farben.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Color Contrast“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Stärke von „Color Contrast“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Color Contrast“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Zeichnet das Bild weich und erhält dabei seine Kanten.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „kantenerhaltende Weichzeichnung“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Schärfe</source>
        <translation>Wie scharf oder weich „kantenerhaltende Weichzeichnung“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „kantenerhaltende Weichzeichnung“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Zeichnet jeden Farbkanal mit eigenem Anteil weich.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Farbkanal Weichzeichnung“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Rotanteil</source>
        <translation>Anteil des roten Kanals am Ergebnis von „Farbkanal Weichzeichnung“.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Grünanteil</source>
        <translation>Anteil des grünen Kanals am Ergebnis von „Farbkanal Weichzeichnung“.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Blauanteil</source>
        <translation>Anteil des blauen Kanals am Ergebnis von „Farbkanal Weichzeichnung“.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Zeichnet das Bild entlang einer Richtung weich, wie Bewegung.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>Wie stark „gerichtete Weichzeichnung“ helle Bereiche leuchten lässt: höhere Werte ergeben einen kräftigeren Schein.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Linie, deren Richtung und Länge die Bewegung von „gerichtete Weichzeichnung“ vorgibt: ziehen Sie ihre Enden im Bild.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „gerichtete Weichzeichnung“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Zeichnet das Bild waagerecht weich, mit einem Leuchten.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Leuchten</source>
        <translation>Wie stark „horizontale Weichzeichnung“ helle Bereiche leuchten lässt: höhere Werte ergeben einen kräftigeren Schein.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Richtung</source>
        <translation>Linie, deren Länge die Stärke der Weichzeichnung von „horizontale Weichzeichnung“ vorgibt: ziehen Sie ihre Enden im Bild.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „horizontale Weichzeichnung“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Zeichnet das Bild senkrecht weich, mit einem Leuchten.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Leuchten</source>
        <translation>Wie stark „vertikale Weichzeichnung“ helle Bereiche leuchten lässt: höhere Werte ergeben einen kräftigeren Schein.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Richtung</source>
        <translation>Linie, deren Länge die Stärke der Weichzeichnung von „vertikale Weichzeichnung“ vorgibt: ziehen Sie ihre Enden im Bild.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „vertikale Weichzeichnung“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Zeichnet das Bild kreisförmig um die Mitte weich, als würde es sich drehen.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Länge</source>
        <translation>Länge der Spuren oder Striche, die „Kreis-Weichzeichnung“ zeichnet.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Winkel</source>
        <translation>Winkel in Grad, unter dem „Kreis-Weichzeichnung“ wirkt; nach links und rechts gedreht.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Lässt die Kanten wie Neonröhren leuchten.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Intensity</source>
        <translation>Stärke von „Neon Leuchten“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Softness</source>
        <translation>Wie weich „Neon Leuchten“ ausläuft: höhere Werte ergeben einen sanfteren Übergang.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation>Dunkelt das Bild unter dem Effekt ab, damit das Leuchten von „Neon Leuchten“ stärker hervortritt.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation>Farbe, die „Neon Leuchten“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Zeichnet das Bild gleichmäßig weich (Gauß-Weichzeichnung).</translation>
    </message>
    <message>
        <source>tooltip CO GaussSmooth Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Gauss-Weichzeichnung“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSaturationSmooth</source>
        <translation>Zeichnet nur die Farben weich; die Helligkeit bleibt scharf.</translation>
    </message>
    <message>
        <source>tooltip CO GaussSaturationSmooth Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Gauss-Weichzeichnung (Farbe)“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Fügt den hellen Bereichen ein intensives Leuchten hinzu.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>Wie stark „Intensives Leuchten“ glättet: höhere Werte ergeben weichere Übergänge und weniger Struktur.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>Wie stark „Intensives Leuchten“ helle Bereiche leuchten lässt: höhere Werte ergeben einen kräftigeren Schein.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Intensives Leuchten“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Zeichnet Bereiche eines gewählten Farbtons weich.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Farbton Weichzeichnung“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Schärfe</source>
        <translation>Wie scharf oder weich „Farbton Weichzeichnung“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Color</source>
        <translation>Farbe, die „Farbton Weichzeichnung“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Macht aus hellen Punkten geformte Bokeh-Scheiben, wie bei offener Blende.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Typ</source>
        <translation>Wählt die Variante von „Bokeh / Licht-Bokeh“; jede Stufe erzeugt eine andere Form des Effekts.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Unschärfe</source>
        <translation>Zeichnet die Struktur von „Bokeh / Licht-Bokeh“ weich: höhere Werte ergeben verschwommenere Muster.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Winkel</source>
        <translation>Winkel in Grad, unter dem „Bokeh / Licht-Bokeh“ wirkt; nach links und rechts gedreht.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Leuchten</source>
        <translation>Wie stark „Bokeh / Licht-Bokeh“ helle Bereiche leuchten lässt: höhere Werte ergeben einen kräftigeren Schein.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Sättigung</source>
        <translation>Farbsättigung in „Bokeh / Licht-Bokeh“: niedrige Werte ergeben blassere, hohe kräftigere Farben.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Präzision</source>
        <translation>Wie genau „Bokeh / Licht-Bokeh“ helle Lichtpunkte erkennt und nachbildet: höhere Werte ergeben sauberere Lichtscheiben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Umgibt die Kanten mit einem fließenden, farbigen Leuchten.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Wie stark „Kirlian Leuchten“ glättet: höhere Werte ergeben weichere Übergänge und weniger Struktur.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Länge der Spuren oder Striche, die „Kirlian Leuchten“ zeichnet.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glow</source>
        <translation>Wie stark „Kirlian Leuchten“ helle Bereiche leuchten lässt: höhere Werte ergeben einen kräftigeren Schein.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Bild</source>
        <translation>Wie viel vom Originalbild unter dem Leuchten sichtbar bleibt.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Grundhelligkeit des Leuchtens: von dunkel bis hell.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>Wie eng die Spuren von „Kirlian Leuchten“ zusammenhalten: nach + bleiben sie geschlossen, nach - zerfasern sie.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Wie unruhig das Leuchten flackert: klar ergibt ruhige, hoch zerrissene Säume.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Farbe, die „Kirlian Leuchten“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Zeichnet das Bild entlang fließender Linien weich, die seinen Kanten folgen.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Wie stark „Kirlian Weichzeichnung“ glättet: höhere Werte ergeben weichere Übergänge und weniger Struktur.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Länge der Spuren oder Striche, die „Kirlian Weichzeichnung“ zeichnet.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>Wie eng die Spuren von „Kirlian Weichzeichnung“ zusammenhalten: nach + bleiben sie geschlossen, nach - zerfasern sie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Verflüssigt das Bild entlang seiner Kanten, als würde es schmelzen.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>Wie stark „Verflüssigen“ glättet: höhere Werte ergeben weichere Übergänge und weniger Struktur.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>Länge der Spuren oder Striche, die „Verflüssigen“ zeichnet.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>Wie eng die Spuren von „Verflüssigen“ zusammenhalten: nach + bleiben sie geschlossen, nach - zerfasern sie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Zieht das Bild von einem Mittelpunkt aus in Streifen nach außen, wie ein Sprung in Lichtgeschwindigkeit.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Länge der Spuren oder Striche, die „Warp“ zeichnet.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Wie stark „Warp“ helle Bereiche leuchten lässt: höhere Werte ergeben einen kräftigeren Schein.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Mittelpunkt, um den „Warp“ wirkt. Ziehen Sie ihn im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Warp“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Lässt die hellen Bereiche mit einem weichen, warmen oder kühlen Leuchten erstrahlen.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Bildleuchten“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Stärke</source>
        <translation>Stärke von „Bildleuchten“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Temperatur</source>
        <translation>Farbtemperatur in Kelvin: niedrige Werte machen das Bild kühler (bläulicher), hohe wärmer (gelblicher).</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Bildleuchten“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Fügt dem Bildinhalt eine weiche, leuchtende Aura hinzu.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Aura“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Intensität</source>
        <translation>Wie stark „Aura“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Abdunkeln</source>
        <translation>Dunkelt das Bild unter dem Effekt ab, damit das Leuchten von „Aura“ stärker hervortritt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Hält einen Punkt scharf und zeichnet das Bild um ihn herum zunehmend weich.</translation>
    </message>
    <message>
        <source>tooltip SM Focus Smooth Radius</source>
        <translation>Stärke der Weichzeichnung außerhalb des scharfen Bereichs, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip SM Focus Vignette Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Fokus“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip SM Focus position</source>
        <translation>Mittelpunkt, um den „Fokus“ wirkt. Ziehen Sie ihn im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Hält einen Streifen scharf und zeichnet darüber und darunter weich, sodass die Szene wie ein Modell wirkt.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Tilt Shift“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Breite des Bereichs, über den sich „Tilt Shift“ erstreckt.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Stärke</source>
        <translation>Wie stark „Tilt Shift“ die Farben beeinflusst: höhere Werte verstärken die Färbung.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>Linie, entlang der das Bild scharf bleibt; ziehen Sie ihre Enden im Bild, um Lage und Neigung der Schärfezone zu setzen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Verstärkt Kanten kräftig für eine künstlerische, gezeichnete Wirkung.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „künstlerischer Kantenverstärker“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Detail</source>
        <translation>Wie viel Bilddetail „künstlerischer Kantenverstärker“ erhält: höhere Werte bewahren mehr feine Strukturen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Lässt das Bild wirken, als wäre es unter Wasser aufgenommen.</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Tiefe</source>
        <translation>Simulierte Wassertiefe in Metern: je tiefer, desto mehr verschwinden Rot und Gelb und desto blauer wird das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Macht aus dem Bild ein glänzendes Wachsbild.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Wachsbild“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation>Wie scharf oder weich „Wachsbild“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint position</source>
        <translation>Ort im Bild, an dem „Wachsbild“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Hüllt das Bild in eine glänzende Kunststofffolie.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation>Wie viele feine Details „Folie“ erhält oder hervorhebt: höhere Werte betonen kleine Strukturen stärker.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation>Durchsichtigkeit der Formen von „Folie“: höhere Werte lassen mehr vom Bild durchscheinen.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics position</source>
        <translation>Ort im Bild, an dem „Folie“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Macht aus dem Bild ein Ölgemälde.</translation>
    </message>
    <message>
        <source>tooltip AR OilPaint Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Gemälde“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Macht aus dem Bild eine Bleistiftzeichnung.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienstärke</source>
        <translation>Breite der Linien, die „Bleistiftzeichnung / Buntstiftzeichnung“ zeichnet.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienhärte</source>
        <translation>Härte der gezeichneten Linien: weich ergibt zarte, hart kräftige Striche.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Bleistiftzeichnung / Buntstiftzeichnung“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Macht aus dem Bild eine Buntstiftzeichnung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Macht aus dem Bild einen Comic mit Umrissen und flachen Farben.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Comic-Stil“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Breite der Linien, die „Comic-Stil“ zeichnet.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarizing</source>
        <translation>Kehrt die hellsten Töne teilweise um, wie bei einer überbelichteten Filmentwicklung.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>Anzahl der Ton- oder Farbstufen in „Comic-Stil“: wenige Stufen ergeben flächige, plakative Farben.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Color</source>
        <translation>Farbe, die „Comic-Stil“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Wiederholt einen Teil des Bildes im Kreis, wie ein Kaleidoskop.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Ecken</source>
        <translation>Anzahl der Ecken der Formen, die „Kaleidoskop“ bildet.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Twist</source>
        <translation>Verdrehung von „Kaleidoskop“ um sein Zentrum, nach links oder rechts.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation>Vergrößerung des Bildes durch „Kaleidoskop“, damit nach der Verformung keine leeren Ränder bleiben.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation>Kontrast des Ergebnisses von „Kaleidoskop“: höhere Werte trennen helle und dunkle Bereiche stärker.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>Mittelpunkt, um den „Kaleidoskop“ wirkt. Ziehen Sie ihn im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Zerlegt das Bild in Würfel.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Size</source>
        <translation>Größe der Elemente, die „Würfel“ erzeugt: höhere Werte ergeben größere Formen.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Durchsichtigkeit der Formen von „Würfel“: höhere Werte lassen mehr vom Bild durchscheinen.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Breite des Randes zwischen den Würfeln, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify gradation</source>
        <translation>Kurve, die festlegt, wie stark „Würfel“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Malt das Bild mit groben, abstrakten Pinseltupfern neu.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Pinsel</source>
        <translation>Größe des Pinsels, mit dem „Abstrakte Malerei“ malt.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Glättung</source>
        <translation>Wie stark „Abstrakte Malerei“ glättet: höhere Werte ergeben weichere Übergänge und weniger Struktur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Zeichnet aus dem Bildinhalt fließende Ornamentlinien.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Länge</source>
        <translation>Länge der Spuren oder Striche, die „Ornament“ zeichnet.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Ornament“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Ausdehnung</source>
        <translation>Wie weit sich „Ornament“ ausdehnt: höhere Werte ergeben einen breiteren Bereich.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Strahlen</source>
        <translation>Anzahl der Strahlen, die „Ornament“ zeichnet.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Fluktuation</source>
        <translation>Wie unruhig „Ornament“ verläuft: höhere Werte ergeben unregelmäßigere Formen.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Anziehung</source>
        <translation>Wie stark die Ornamentlinien zur Mitte gezogen (+) oder nach außen gedrängt (-) werden.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Zufall</source>
        <translation>Startwert des Zufalls von „Ornament“: jeder Wert ergibt eine andere, aber wiederholbare Anordnung.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Farbe</source>
        <translation>Farbe, die „Ornament“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Zeigt das Bild durch ein Raster aus Glasperlen, wie Bubble-Tea.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Raster</source>
        <translation>Größe der Rasterzellen von „Bubble-Tea“: feine Raster ergeben viele kleine, grobe wenige große Elemente.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Struktur</source>
        <translation>Wie ausgeprägt die Struktur von „Bubble-Tea“ erscheint.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Lichtquelle</source>
        <translation>Richtung, aus der das Licht von „Bubble-Tea“ fällt. Ziehen Sie den Punkt im Bild dorthin, wo die Lichtquelle stehen soll.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Lässt Luftblasen von einem Punkt aufsteigen, wie unter Wasser.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Dichte</source>
        <translation>Wie dicht „Luftblasen“ seine Elemente über das Bild verteilt: höhere Werte ergeben mehr davon.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Größe</source>
        <translation>Größe der Elemente, die „Luftblasen“ erzeugt: höhere Werte ergeben größere Formen.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Intensity</source>
        <translation>Wie stark „Luftblasen“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Ermitter</source>
        <translation>Größe des Bereichs um die Position, aus dem „Luftblasen“ seine Elemente austreten lässt.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Position</source>
        <translation>Ort im Bild, an dem „Luftblasen“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Lässt Seifenblasen von einem Punkt aus über das Bild schweben.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Dichte</source>
        <translation>Wie dicht „Seifenblasen“ seine Elemente über das Bild verteilt: höhere Werte ergeben mehr davon.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Größe</source>
        <translation>Größe der Elemente, die „Seifenblasen“ erzeugt: höhere Werte ergeben größere Formen.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Intensity</source>
        <translation>Wie stark „Seifenblasen“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Ermitter</source>
        <translation>Größe des Bereichs um die Position, aus dem „Seifenblasen“ seine Elemente austreten lässt.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Position</source>
        <translation>Ort im Bild, an dem „Seifenblasen“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Macht das Bild schwarz-weiß und lässt nur einen gewählten Farbton farbig.</translation>
    </message>
    <message>
        <source>tooltip AR SinCity Kurve</source>
        <translation>Kurve, die jedem Eingangston einen Ausgangston zuordnet: eine angehobene Stelle hellt diese Töne auf, eine abgesenkte dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip AR SinCity Farbton</source>
        <translation>Farbe, die „Sin City“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Lässt das Bild farbig bis auf einen gewählten Farbton, der grau wird.</translation>
    </message>
    <message>
        <source>tooltip AR InvSinCity Kurve</source>
        <translation>Kurve, die jedem Eingangston einen Ausgangston zuordnet: eine angehobene Stelle hellt diese Töne auf, eine abgesenkte dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip AR InvSinCity Farbton</source>
        <translation>Farbe, die „Sin City Invers“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Verzerrt das Bild mit waagerechten und senkrechten Wellen.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xfrequency</source>
        <translation>Wie dicht die Wellen in waagerechter Richtung aufeinanderfolgen.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yfrequency</source>
        <translation>Wie dicht die Wellen in senkrechter Richtung aufeinanderfolgen.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xamplitude</source>
        <translation>Wie weit die Wellen das Bild waagerecht auslenken.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yamplitude</source>
        <translation>Wie weit die Wellen das Bild senkrecht auslenken.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Vergrößerung des Bildes durch „Wave Distort“, damit nach der Verformung keine leeren Ränder bleiben.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Kurve, die festlegt, wie hell die Wellen je nach ihrer Neigung Licht reflektieren.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Prägt das Bild weich, beleuchtet von einer Lichtquelle.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Weiches Relief“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>Wie scharf oder weich „Weiches Relief“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Wie stark „Weiches Relief“ glättet: höhere Werte ergeben weichere Übergänge und weniger Struktur.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Wie stark das Relief die Farben des Bildes annimmt: niedrig ergibt ein graues, hoch ein farbiges Relief.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Richtung, aus der das Licht von „Weiches Relief“ fällt. Ziehen Sie den Punkt im Bild dorthin, wo die Lichtquelle stehen soll.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Farbe, die „Weiches Relief“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Fügt die Reflexe hinzu, die eine helle Lichtquelle in einem Objektiv hervorruft.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Intensität</source>
        <translation>Wie stark „Lichtschein / Linsenreflexion“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Größe</source>
        <translation>Größe der Elemente, die „Lichtschein / Linsenreflexion“ erzeugt: höhere Werte ergeben größere Formen.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Form</source>
        <translation>Form der Lichtflecken von „Lichtschein / Linsenreflexion“, von der Raute bis zum Rechteck.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Streaks</source>
        <translation>Anzahl der Strahlen, die „Lichtschein / Linsenreflexion“ zeichnet.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Streaksize</source>
        <translation>Stärke von „Lichtschein / Linsenreflexion“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Farbton</source>
        <translation>Farbe, die „Lichtschein / Linsenreflexion“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Lichtquelle</source>
        <translation>Richtung, aus der das Licht von „Lichtschein / Linsenreflexion“ fällt. Ziehen Sie den Punkt im Bild dorthin, wo die Lichtquelle stehen soll.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Fügt einer Lichtquelle einen Schein mit Strahlen hinzu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Lässt es über dem Bild regnen.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Dichte</source>
        <translation>Wie dicht „Regen“ seine Elemente über das Bild verteilt: höhere Werte ergeben mehr davon.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Länge</source>
        <translation>Länge der Spuren oder Striche, die „Regen“ zeichnet.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Richtung</source>
        <translation>Richtung, in die „Regen“ wirkt.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Transparenz</source>
        <translation>Durchsichtigkeit der Formen von „Regen“: höhere Werte lassen mehr vom Bild durchscheinen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Lässt es über dem Bild schneien.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Dichte</source>
        <translation>Wie dicht „Schnee“ seine Elemente über das Bild verteilt: höhere Werte ergeben mehr davon.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Größe</source>
        <translation>Größe der Elemente, die „Schnee“ erzeugt: höhere Werte ergeben größere Formen.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Intensity</source>
        <translation>Wie stark „Schnee“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Spiegelt das Bild unterhalb eines Horizonts im Wasser.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Intensität</source>
        <translation>Wie stark „Spiegelung“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Winkel</source>
        <translation>Neigung der Spiegelfläche: 1:1 spiegelt in voller Höhe, flach staucht das Spiegelbild.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Brechung</source>
        <translation>Wie stark „Spiegelung“ das Bild dahinter bricht und verzerrt.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Horizont</source>
        <translation>Höhe des Horizonts im Bild. Ziehen Sie den Punkt auf die Horizontlinie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Legt einen Nebelstreifen über das Bild.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Breite</source>
        <translation>Breite des Bereichs, über den sich „Nebel“ erstreckt.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Dichte</source>
        <translation>Wie dicht „Nebel“ seine Elemente über das Bild verteilt: höhere Werte ergeben mehr davon.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Struktur</source>
        <translation>Wie ausgeprägt die Struktur von „Nebel“ erscheint.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Position</source>
        <translation>Linie, entlang der „Nebel“ verläuft: ziehen Sie Anfang und Ende im Bild an die gewünschten Stellen.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Farbton</source>
        <translation>Farbe, die „Nebel“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Legt eine leuchtende Lichttextur über das Bild.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Größe</source>
        <translation>Größe der Elemente, die „Struktur“ erzeugt: höhere Werte ergeben größere Formen.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Winkel</source>
        <translation>Winkel in Grad, unter dem „Struktur“ wirkt; nach links und rechts gedreht.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Intensität</source>
        <translation>Wie stark die Struktur ins Bild gelegt wird; beim Staub wählt das Vorzeichen helle oder dunkle Partikel.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbe</source>
        <translation>Dreht den Farbton in „Struktur“ auf dem Farbkreis nach links oder rechts (in Grad).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Sättigung</source>
        <translation>Farbsättigung in „Struktur“: niedrige Werte ergeben blassere, hohe kräftigere Farben.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Position</source>
        <translation>Ort im Bild, an dem „Struktur“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Maskierung</source>
        <translation>Kurve, die festlegt, wie stark „Struktur“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Legt einen Rahmen aus Licht um das Bild.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Aura</source>
        <translation>Stärke des Lichthofs, den „Struktur“ um seine Formen legt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Fügt Lichteinfall und Belichtungsfehler hinzu, wie bei altem Film.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Lässt Licht wie durch ein Fenster auf das Bild fallen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Legt Strahlen aus Laserlicht über das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Beleuchtet das Bild mit einem Scheinwerfer.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Schärfe</source>
        <translation>Wie scharf oder weich „Struktur“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Lässt ein Feuerwerk über dem Bild aufgehen.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Zufall</source>
        <translation>Startwert des Zufalls von „Struktur“: jeder Wert ergibt eine andere, aber wiederholbare Anordnung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Zerlegt das Bild in farbige Vielecke mit Umrissen.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Polygonize“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation>Wie fein „Polygonize“ seine Struktur zeichnet: hohe Werte ergeben feinere, kleinere Muster.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Wie plastisch „Polygonize“ die Oberfläche erscheinen lässt: höhere Werte ergeben ein stärkeres Relief.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation>Anzahl der Ecken der Formen, die „Polygonize“ bildet.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation>Wie kräftig die Ränder der Polygone gezeichnet werden.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation>Wie ausgeprägt die Struktur von „Polygonize“ erscheint.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation>Wie stark die Polygone ineinander übergehen.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation>Farbe der Ränder, die „Polygonize“ zeichnet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Zeichnet die Kanten des Bildes als Lichtlinien auf dunklem Grund.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Intensität</source>
        <translation>Wie stark „Lichtzeichnung“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Kontrast</source>
        <translation>Kontrast des Ergebnisses von „Lichtzeichnung“: höhere Werte trennen helle und dunkle Bereiche stärker.</translation>
    </message>
    <message>
        <source>tooltip LI LightPaint Sättigung</source>
        <translation>Farbsättigung in „Lichtzeichnung“: niedrige Werte ergeben blassere, hohe kräftigere Farben.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Glätten</source>
        <translation>Wie stark „Lichtzeichnung“ das Ergebnis glättet.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Blenden</source>
        <translation>Wie stark das Originalbild in die Zeichnung von „Lichtzeichnung“ eingeblendet wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Reduziert das Bild auf wenige Stufen von Helligkeit und Farbe.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Anzahl der Ton- oder Farbstufen in „Posterize“: wenige Stufen ergeben flächige, plakative Farben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Wiederholt das Bild in kräftigen, flachen Farben, wie ein Pop-Art-Druck.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Anzahl</source>
        <translation>Anzahl der Bildkacheln, die nebeneinander in verschiedenen Farben wiederholt werden.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Dreht den Farbton in „Pop-Art“ auf dem Farbkreis nach links oder rechts (in Grad).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Farbsättigung in „Pop-Art“: niedrige Werte ergeben blassere, hohe kräftigere Farben.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbabstand</source>
        <translation>Wie weit die Farben von „Pop-Art“ auseinanderliegen: höhere Werte ergeben stärker abweichende Farbfelder.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Abstufungen</source>
        <translation>Anzahl der Ton- oder Farbstufen in „Pop-Art“: wenige Stufen ergeben flächige, plakative Farben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Verschiebt die Farben in wilde, psychedelische Töne.</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbton</source>
        <translation>Dreht den Farbton in „Psychedelic“ auf dem Farbkreis nach links oder rechts (in Grad).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Sättigung</source>
        <translation>Farbsättigung in „Psychedelic“: niedrige Werte ergeben blassere, hohe kräftigere Farben.</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbabstand</source>
        <translation>Wie weit die Farben von „Psychedelic“ auseinanderliegen: höhere Werte ergeben stärker abweichende Farbfelder.</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic gradation</source>
        <translation>Kurve, die festlegt, wie stark „Psychedelic“ in jedem Helligkeitsbereich wirkt: links die Schatten, rechts die Lichter; eine abgesenkte Stelle schützt diese Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Legt einen Rahmen um das Bild.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>Wie rund die Ecken von „Rahmen“ sind.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Breite des Bereichs, über den sich „Rahmen“ erstreckt.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Farbe der Ränder, die „Rahmen“ zeichnet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Kehrt die hellsten Töne um, wie bei einem solarisierten Abzug.</translation>
    </message>
    <message>
        <source>tooltip AR colorSolarize Strength</source>
        <translation>Stärke von „Solarize“: höhere Werte verändern das Bild deutlicher.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Macht aus dem Bild eine Kreidezeichnung.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Typ</source>
        <translation>Wählt die Variante von „Kreidezeichnung“; jede Stufe erzeugt eine andere Form des Effekts.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Details</source>
        <translation>Wie viele feine Details „Kreidezeichnung“ erhält oder hervorhebt: höhere Werte betonen kleine Strukturen stärker.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Feinheit</source>
        <translation>Wie fein „Kreidezeichnung“ seine Struktur zeichnet: hohe Werte ergeben feinere, kleinere Muster.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Bleichen</source>
        <translation>Hellt das Bild zu Weiß hin auf und nimmt ihm Farbe: höhere Werte bleichen stärker.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Blenden</source>
        <translation>Wie stark das Originalbild in die Zeichnung von „Kreidezeichnung“ eingeblendet wird.</translation>
    </message>
    <message>
        <source>tooltip CO ChalkPaint Color</source>
        <translation>Farbe, die „Kreidezeichnung“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Zeichnet das Bild mit Schraffurlinien.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Dichte</source>
        <translation>Wie dicht „Schraffur“ seine Elemente über das Bild verteilt: höhere Werte ergeben mehr davon.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Länge</source>
        <translation>Länge der Spuren oder Striche, die „Schraffur“ zeichnet.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Richtung</source>
        <translation>Richtung, in die „Schraffur“ wirkt.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Intensity</source>
        <translation>Wie stark „Schraffur“ auf das Bild wirkt. Bei 0 % bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Macht aus dem Bild eine Pinselzeichnung.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Größe des Pinsels, mit dem „Pinselzeichnung“ malt.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Wie scharf oder weich „Pinselzeichnung“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Macht aus dem Bild ein barockes Ölgemälde mit erhabenen Pinselstrichen.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>Wie plastisch „Barock Gemälde“ die Oberfläche erscheinen lässt: höhere Werte ergeben ein stärkeres Relief.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Größe des Pinsels, mit dem „Barock Gemälde“ malt.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>Wie scharf oder weich „Barock Gemälde“ die Übergänge zeichnet: niedrige Werte halten Kanten scharf, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild lichtquelle</source>
        <translation>Richtung, aus der das Licht von „Barock Gemälde“ fällt. Ziehen Sie den Punkt im Bild dorthin, wo die Lichtquelle stehen soll.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Malt das Bild mit sichtbaren Pinselstrichen neu.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Typ</source>
        <translation>Wählt die Variante von „Pinselstriche“; jede Stufe erzeugt eine andere Form des Effekts.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Farbschichten</source>
        <translation>Anzahl der Pinselschichten, die „Pinselstriche“ übereinander malt.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Größe</source>
        <translation>Größe der Elemente, die „Pinselstriche“ erzeugt: höhere Werte ergeben größere Formen.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Deckkraft</source>
        <translation>Wie deckend die Pinselstriche von „Pinselstriche“ sind: niedrige Werte lassen das Bild durchscheinen.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Zufall</source>
        <translation>Startwert des Zufalls von „Pinselstriche“: jeder Wert ergibt eine andere, aber wiederholbare Anordnung.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Relief</source>
        <translation>Wie plastisch „Pinselstriche“ die Oberfläche erscheinen lässt: höhere Werte ergeben ein stärkeres Relief.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Position</source>
        <translation>Ort im Bild, an dem „Pinselstriche“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Malt das Bild mit Aquarell-Pinselstrichen neu.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Typ</source>
        <translation>Wählt die Variante von „Pinselstriche (Aquarell)“; jede Stufe erzeugt eine andere Form des Effekts.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Farbschichten</source>
        <translation>Anzahl der Pinselschichten, die „Pinselstriche (Aquarell)“ übereinander malt.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Deckkraft</source>
        <translation>Wie deckend die Pinselstriche von „Pinselstriche (Aquarell)“ sind: niedrige Werte lassen das Bild durchscheinen.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Detail</source>
        <translation>Wie viel Bilddetail „Pinselstriche (Aquarell)“ erhält: höhere Werte bewahren mehr feine Strukturen.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Feinheit</source>
        <translation>Wie fein „Pinselstriche (Aquarell)“ seine Struktur zeichnet: hohe Werte ergeben feinere, kleinere Muster.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Soften</source>
        <translation>Wie stark „Pinselstriche (Aquarell)“ das Ergebnis glättet.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Zufall</source>
        <translation>Startwert des Zufalls von „Pinselstriche (Aquarell)“: jeder Wert ergibt eine andere, aber wiederholbare Anordnung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Beschränkt die folgenden Operatoren auf die detailreichen Bereiche des Bildes.</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Maskenstärke</source>
        <translation>Wie stark die Maske nach Maßgabe der Details gebildet wird: nach + erfasst sie mehr, nach - weniger des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation>Zeichnet die Maske um diese Anzahl Pixel weich, damit ihre Ränder ohne harte Kanten ins Bild übergehen.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Verschiebt die Maske zusätzlich nach der Bildhelligkeit: nach + wirkt sie mehr in hellen Bereichen, nach - mehr in dunklen.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation>Kehrt die Maske um: Wirkung und Schutz tauschen die Plätze.</translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation>Zeigt die Maske über dem Bild an, um ihren Verlauf zu prüfen; der Wert legt fest, wie deutlich sie erscheint. Das Ergebnis selbst ändert sich nicht.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Beschränkt die folgenden Operatoren auf die flachen Bereiche des Bildes.</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Maske - Nicht-Details</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Nicht-Details</translation>
    </message>
    <message>
        <source>tooltip MA MaskenstärkeNonDetails</source>
        <translation>Gewicht der ruhigen, detailarmen Flächen in der Maske: nach + werden sie stärker erfasst, nach - weniger.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Beschränkt die folgenden Operatoren auf die hellen Bereiche des Bildes.</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenLuminanz</source>
        <translation>Helligkeit in „Maske - Luminanz“: nach + heller, nach - dunkler.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Beschränkt die folgenden Operatoren auf die gesättigten Farben des Bildes.</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenSättigung</source>
        <translation>Wie stark die Maske nach Maßgabe der Sättigung gebildet wird: nach + erfasst sie mehr, nach - weniger des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Beschränkt die folgenden Operatoren auf die Farben nahe einer gewählten Farbe.</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenToleranz</source>
        <translation>Wie weit ein Farbton vom gewählten abweichen darf, um noch erfasst zu werden: weich erfasst einen breiten Bereich mit sanftem Übergang.</translation>
    </message>
    <message>
        <source>tooltip MA Farbtonauswahl</source>
        <translation>Farbe, die „Maske - Farbton“ verwendet. Klicken, um sie im Farbwähler zu ändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Beschränkt die folgenden Operatoren auf die Lichter des Bildes.</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenHighlights</source>
        <translation>Wie „Maske - Lichter“ die hellen Bildbereiche behandelt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Beschränkt die folgenden Operatoren auf die Mitteltöne des Bildes.</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenMidtones</source>
        <translation>Wie „Maske - Mitteltöne“ die Mitteltöne behandelt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Beschränkt die folgenden Operatoren auf die Schatten des Bildes.</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenShadows</source>
        <translation>Wie „Maske - Schatten“ die dunklen Bildbereiche behandelt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Beschränkt die folgenden Operatoren auf die Bereiche mit großem Rotanteil.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenRotanteil</source>
        <translation>Wie stark die Maske nach Maßgabe des Rotanteils gebildet wird: nach + erfasst sie mehr, nach - weniger des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Beschränkt die folgenden Operatoren auf die Bereiche mit großem Grünanteil.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenGrünanteil</source>
        <translation>Wie stark die Maske nach Maßgabe des Grünanteils gebildet wird: nach + erfasst sie mehr, nach - weniger des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Beschränkt die folgenden Operatoren auf die Bereiche mit großem Blauanteil.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenBlauanteil</source>
        <translation>Wie stark die Maske nach Maßgabe des Blauanteils gebildet wird: nach + erfasst sie mehr, nach - weniger des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Beschränkt die folgenden Operatoren auf einen Helligkeitsbereich zwischen Schwarz- und Weißpunkt.</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Maske - MinMax</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSchwarz</source>
        <translation>Helligkeit, bis zu der „Maske - MinMax“ Töne als reines Schwarz darstellt; höhere Werte dunkeln das Bild ab.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenWeiß</source>
        <translation>Helligkeit, ab der „Maske - MinMax“ Töne als reines Weiß darstellt; niedrigere Werte hellen das Bild auf.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Beschränkt die folgenden Operatoren über eine Kurve der Bildhelligkeit.</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation>Kurve, die jeder Helligkeit einen Maskenwert zuordnet: eine angehobene Stelle nimmt diese Töne stärker in die Maske auf.</translation>
    </message>
    <message>
        <source>Maske - JPG Artefakte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Beschränkt die folgenden Operatoren auf ein Band entlang einer Linie.</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Breite</source>
        <translation>Wie weit sich „Maske - Verlauf“ ausdehnt: höhere Werte ergeben einen breiteren Bereich.</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Position</source>
        <translation>Linie, entlang der „Maske - Verlauf“ verläuft: ziehen Sie Anfang und Ende im Bild an die gewünschten Stellen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Beschränkt die folgenden Operatoren auf einen Kreis um einen Punkt.</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Größe der Umgebung um jedes Pixel, die „Maske - Vignette“ berücksichtigt. Ein größerer Radius erfasst gröbere Strukturen, ein kleiner feine Details.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Position</source>
        <translation>Ort im Bild, an dem „Maske - Vignette“ ansetzt. Ziehen Sie den Punkt im Bild an die gewünschte Stelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Beschränkt die folgenden Operatoren auf die Hauttöne des Bildes.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA SkinColor Strength</source>
        <translation>Wie viele Farbtöne „Maske - Hauttöne“ als Haut erkennt: höhere Werte erfassen einen weiteren Bereich von Hauttönen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Hält die folgenden Operatoren von den Hauttönen des Bildes fern.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Beschränkt die folgenden Operatoren auf die Himmelsfarben oberhalb des Horizonts.</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelsfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA SkyColors Strength</source>
        <translation>Wie viele Farbtöne als Himmel erkannt werden: höhere Werte erfassen mehr Blau- und Dunsttöne.</translation>
    </message>
    <message>
        <source>tooltip MA Horizont</source>
        <translation>Höhe des Horizonts im Bild. Ziehen Sie den Punkt auf die Horizontlinie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Beschränkt die folgenden Operatoren auf das Grün von Pflanzen.</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organisches Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA OrganicGreen Strength</source>
        <translation>Gewicht der Pflanzengrüntöne in der Maske: nach + werden Laub und Wiesen stärker erfasst.</translation>
    </message>
    <message>
        <source>hcoh</source>
        <translation>hoch</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Natürliche Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traumleuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weite Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanftes Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ölgemälde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian Schimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herbsttag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heller Rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanfte Tiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klare Luft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewogene Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frische Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter retten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailreich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offene Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkehrte Welt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fremder Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbverschiebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoomrausch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnentraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanfte Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kräftige Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunstfrei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blaue Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herbstwald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dramatischer Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reines Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glas und Stahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachtfassade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heller Innenraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warme Fassade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starker Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warme Haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glatte Haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helles Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassisches Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heller Schimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürliches Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastellportrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plakat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitungsraster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glasmosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgelöste Kanten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixelkunst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kunststoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ölskizze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuschezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tupfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gouache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachsmalerei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiches Schwarzweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hartes Schwarzweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verblasster Film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossentwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyanotypie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendenfleck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkegel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunstlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fließende Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian Glühen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rote Korona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurzes Feld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wildes Feld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neonkontur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkle Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frühlingstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wintertag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol und Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rosé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbharmonie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grüner Hauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lila Abend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzer Rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runder Rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cremefarbenes Passepartout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feine graue Linie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkle Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galerierahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helle Vignette</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>natural</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>painting</source>
        <translation>Zeichnungen</translation>
    </message>
    <message>
        <source>fotostyle</source>
        <translation>Fotostil</translation>
    </message>
    <message>
        <source>lightfx</source>
        <translation>Lichteffekt</translation>
    </message>
    <message>
        <source>kirlian</source>
        <translation>Kirlian</translation>
    </message>
    <message>
        <source>colorscheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>klar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ausgewogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>traum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fremd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wirbel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bewegung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kräftig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kühl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>herbst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natürlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>malerei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plastik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aquarell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tusche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>punkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wachs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwarzweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frühling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>winter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rosa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>harmonie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passepartout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
</context>
<context>
    <name>PPPresetTip</name>
    <message>
        <source>Hebt feine Details sanft hervor und holt helle Lichter etwas zurück; Helligkeit und Abfolge der Tonwerte bleiben erhalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dämpft die Lichter ein wenig, hellt die Schatten leicht auf und gibt Himmel und Farben etwas Tiefe wie ein schwacher Polfilter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimmt leichten Dunst aus dem Bild und hebt feine Details sanft hervor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleicht helle und dunkle Bereiche behutsam aus und hebt feine Details leicht hervor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macht die Farben etwas kräftiger und einen Hauch kühler, ohne die Helligkeit zu ändern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holt Zeichnung in sehr hellen Bereichen zurück und hebt die Belichtung zum Ausgleich leicht an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebt feine Strukturen hervor und gleicht Farbstiche örtlich aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellt dunkle Bereiche auf, damit Zeichnung in den Schatten sichtbar wird; helle Bereiche bleiben, wie sie sind.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME VORNEL</source>
        <translation>Vornel Qel</translation>
    </message>
    <message>
        <source>VERSION_NAME_NEUTRAL VORNEL</source>
        <translation>Vornel Qel</translation>
    </message>
    <message>
        <source>VORNEL VERSION_PRO</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>V7.21.03822</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Ladevorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation type="unfinished">Tonemapping</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturen erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset-Gallery erstellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoramaviewer geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbmodul geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Vornel Plexari Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>aktivieren</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deaktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Alle gewählten Filter aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Alle bis zu diesem aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Nur diesen aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Alle gewählten Filter deaktivieren</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>zum Listenanfang</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>zum Listenende</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>alle entfernen</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation type="unfinished">zurücksetzen</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CTransfer</name>
    <message>
        <source>Selective Painter Transfer Window</source>
        <translation>Lokale Anpassungen: Übertragen</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Close</source>
        <translation>Schließt das Übertragungsfenster. Eingefügtes bleibt in den lokalen Anpassungen.</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CTopControls</name>
    <message>
        <source>Selective Painter Transfer Window Current Image</source>
        <translation>Zu übertragendes Bild</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Current Mask</source>
        <translation>Zu übertragende Maske</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CElement</name>
    <message>
        <source>Selective Painter Transfer Window Image</source>
        <translation>Der jetzige Inhalt dieses Platzes. Über einer Composite-Maske zeigt die Maus ihr Bild.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Image</source>
        <translation>Das Bild in diesen Composite-Platz einfügen.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask</source>
        <translation>Die Maske hier einfügen; sie ersetzt diese Maske.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask Max</source>
        <translation>Die Maske hier einfügen; je Pixel bleibt der hellere Wert.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask Min</source>
        <translation>Die Maske hier einfügen; je Pixel bleibt der dunklere Wert.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask MaxSubMin</source>
        <translation>Die Maske hier als Differenz beider Masken einfügen.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Open Painter</source>
        <translation>Dieses Fenster schließen und die lokalen Anpassungen mit dieser Maske öffnen.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometry Painter</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form der gewählten Geometrie: von der Raute über die Ellipse bis zum Rechteck</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Wie scharf der Rand der gewählten Geometrie ist</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Wie stark die gewählte Geometrie den Effekt durchlässt oder zurückhält</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Fenster schließen; alle Änderungen bleiben erhalten</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Eine Geometrie hinzufügen, in der der Effekt wirkt</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Eine Geometrie hinzufügen, aus der der Effekt herausgehalten wird</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Die gewählte Geometrie zwischen Hinzufügen und Entfernen des Effekts umschalten</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Die gewählte Geometrie in die Bildmitte verdoppeln</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Die gewählte Geometrie löschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Alle Geometrien zwischen Hinzufügen und Entfernen des Effekts umschalten</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Das Bild ohne die Maske des Effekts zeigen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Die Maske der Geometrie unter dem Zeiger oder der gewählten zeigen; Rechtsklick für ihre Stärke</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Die Maske aller Geometrien zeigen; Rechtsklick für ihre Stärke</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Die nächste Geometrie wählen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Die vorige Geometrie wählen</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Position im Bild aufnehmen</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Kurve in die Kurvenablage kopieren</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Kurve aus der Kurvenablage einfügen</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Kurve waagerecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Kurve senkrecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Kurve in eine Datei speichern</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Kurve aus einer Datei laden</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Eine Farbe aus dem Bild aufnehmen</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Unterbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Dehnen</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Stark komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Überdehnen</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Helles Licht</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Ansteigend</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Abfallend</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Lichter und Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Zentriert</translation>
    </message>
</context>
<context>
    <name>CImageStacker</name>
    <message>
        <source>MyImage</source>
        <translation>MeinBild</translation>
    </message>
    <message numerus="yes">
        <source>%n von %1 Bildern wurden gestapelt. Nicht verwendet:</source>
        <translation>
            <numerusform>%n von %1 Bildern wurde gestapelt. Nicht verwendet:</numerusform>
            <numerusform>%n von %1 Bildern wurden gestapelt. Nicht verwendet:</numerusform>
        </translation>
    </message>
</context>
</TS>
