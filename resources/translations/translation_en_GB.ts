<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CColorModule</name>
    <message>
        <source>Color Adjust Window</source>
        <translation>Colour Adjust Window</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Split the view with a vertical line</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Split the view with a horizontal line</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Split the view along the diagonal from top right to bottom left</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Split the view along the diagonal from top left to bottom right</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swap the two sides</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Mark a luminance range in the view</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Which levels are marked: around both thresholds, between them or outside them</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Drag the lower and upper threshold; a double click restores a marker</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Image proportions</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Custom proportions</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo print</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Medium format 4.5 x 6</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(upright)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Medium format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Medium format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Medium format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocket film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Cartridge film (square)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Half-frame 35 mm (square)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Subminiature film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>Paper A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>Paper B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>Envelope C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>Paper D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Golden ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Large postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>US postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Large US postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Start the frame again from the whole image at the chosen aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Aspect ratio of the crop frame</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Width part of the aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Height part of the aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Resize the frame symmetrically about its centre</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>No composition lines</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Golden section lines</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Rule of thirds lines</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Golden spiral</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Mark the centre of the frame</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Mirror the golden spiral left to right</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Mirror the golden spiral top to bottom</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The maximum number of image files that can be loaded has been reached.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The loaded image file has too low a resolution.</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calculating rotation alignment</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calculating shift alignment</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calculating zoom alignment</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calculating detail alignment</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calculating micro-detail alignment</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned successfully</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>gained no improvement</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>wurde unverändert gelassen: ausgerichtet stimmte es nicht besser mit dem Masterbild überein</source>
        <translation>was left as it was: aligned, it agreed no better with the master image</translation>
    </message>
    <message>
        <source>behielt seine Verschiebung nur entlang einer Achse: die andere stimmte nicht besser überein</source>
        <translation>kept its shift along one axis only: the other agreed no better</translation>
    </message>
    <message>
        <source>wurde unverändert gelassen: nichts im Bild (Kanten, Ecken, Struktur) zeigt, wo es liegt</source>
        <translation>was left as it was: nothing in the picture (edges, corners, texture) shows where it lies</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>holds too little information</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>holds a null pointer</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory available</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing image</translation>
    </message>
    <message numerus="yes">
        <source>Eine Bildreihe nimmt ein Bild auf: %n weitere Dateien wurden nicht geladen. Extras &gt; Bilder stapeln... mittelt mehrere Aufnahmen einer Szene zu einem Bild (weniger Rauschen). Aus einer Belichtungsreihe entsteht dabei ein Bild in der Helligkeit der ersten Aufnahme; Aufnahmen, die sich nicht an sie angleichen lassen, werden ausgelassen. Der Dynamikumfang wird nicht erweitert.</source>
        <translation>
            <numerusform>A series holds one image: %n more file was not loaded. Tools &gt; Stack images... averages several shots of one scene into one picture (less noise). From brackets it makes a picture at the first shot&apos;s brightness and leaves out shots that cannot be matched to it; it does not extend the dynamic range.</numerusform>
            <numerusform>A series holds one image: %n more files were not loaded. Tools &gt; Stack images... averages several shots of one scene into one picture (less noise). From brackets it makes a picture at the first shot&apos;s brightness and leaves out shots that cannot be matched to it; it does not extend the dynamic range.</numerusform>
        </translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all images could be loaded.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Which method should blend the edges automatically?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy: covers the seams with soft patches copied from matching places of the image. Best for natural structures.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>
Radial: keeps the centre and blends the half-shifted image in towards the edges and corners.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>
Symmetry: blends every pixel with its mirror pixel, so that opposite edges match.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>
No edge blending: the image is only scaled.</translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>StencilCopy</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>No edge blending</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>What kind of structures do you want to blend?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Very fine structures: sand, fabric, fine grain.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>
Fine structures: grass, gravel, bark.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>
Coarse structures: stones, clouds, large patterns.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>very fine structures</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>fine structures</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>coarse structures</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Should the brightness be evened out automatically?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Evening out removes brightness gradients, so that repeated tiles do not show a pattern of light and dark areas.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Even out brightness</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Leave as it is</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatic edge blending</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Structure size</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Brightness equalisation</translation>
    </message>
    <message>
        <source>LUT Databank Ordner festlegen</source>
        <translation>Set the LUT database folder</translation>
    </message>
    <message>
        <source>Möchten Sie den LUT Datenbank Ordner neu festlegen?</source>
        <translation>Do you want to set a new LUT database folder?</translation>
    </message>
    <message>
        <source>Standardordner</source>
        <translation>Default folder</translation>
    </message>
    <message>
        <source>Ordner festlegen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Eleven</translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation>(-1 .. 0 EV .. +1)</translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation>(-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation>(-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation>(-6 .. 0 EV .. +6)</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposure (EV)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the exposure series contain?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Which exposure range should the created exposure series cover?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Which method should be used?</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Deactivate blurred images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Deactivate exposure problems</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Deactivate all</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Exposure series analysis</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choose a method?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Which method do you want to use for the significance test?</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Weight-based</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Content-based</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused image found (%1 of %2 images) from memory?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the %1 unused images found (of %2 images) from memory?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Remove unused image?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Remove unused images?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Load the reduced image sequence?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Do you want to load the reduced image sequence again?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Jedes Bild</source>
        <translation>Every image</translation>
    </message>
    <message>
        <source>Jedes 2-te Bild</source>
        <translation>Every 2nd image</translation>
    </message>
    <message>
        <source>Jedes 5-te Bild</source>
        <translation>Every 5th image</translation>
    </message>
    <message>
        <source>Jedes 10-te Bild</source>
        <translation>Every 10th image</translation>
    </message>
    <message>
        <source>Jedes 30-te Bild</source>
        <translation>Every 30th image</translation>
    </message>
    <message>
        <source>Jedes 50-te Bild</source>
        <translation>Every 50th image</translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convert video into an image sequence</translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation>The video is converted by the external program ffmpeg, which writes every frame as a separate image into a new folder beside the video. Long or high-resolution videos take a long time and a lot of disk space. The images stay in that folder after the import.</translation>
    </message>
    <message>
        <source>ohne Bildvorbereitung</source>
        <translation>without image preparation</translation>
    </message>
    <message>
        <source>mit Bildvorbereitung</source>
        <translation>with image preparation</translation>
    </message>
    <message>
        <source>Bildvorbereitung anzeigen</source>
        <translation>Show image preparation</translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation>Do you want to open the image preparation?</translation>
    </message>
    <message>
        <source>Bildformat wählen</source>
        <translation>Choose image format</translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation>In which image format do you want to create the image sequence?</translation>
    </message>
    <message numerus="yes">
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation>
            <numerusform>The video gave %n image. Do you want to load the image sequence directly?</numerusform>
            <numerusform>The video gave %n images. Do you want to load the image sequence directly?</numerusform>
        </translation>
    </message>
    <message>
        <source>Bildsequenz aus Video direkt einladen?</source>
        <translation>Load the image sequence from the video directly?</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Do not reload</translation>
    </message>
    <message>
        <source>Letzte Einstellungen verwenden</source>
        <translation>Use last settings</translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation>Do you want to use the last settings of the stacking module again?</translation>
    </message>
    <message>
        <source>Letzte Einstellungen</source>
        <translation>Last settings</translation>
    </message>
    <message>
        <source>Neue Einstellungen</source>
        <translation>New settings</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Stack image sequence</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Which kind of images do you want to stack?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Bias frames</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Dark frames</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flat frames</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Light frames</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Masterbias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>Schärfe-Prüfung berechnen?</source>
        <translation>Calculate sharpness check?</translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation>Do you want a sharpness check to be calculated?</translation>
    </message>
    <message>
        <source>Schärfe prüfen</source>
        <translation>Check sharpness</translation>
    </message>
    <message>
        <source>keine Prüfung</source>
        <translation>no check</translation>
    </message>
    <message>
        <source>Schärfegrenze festlegen</source>
        <translation>Set sharpness limit</translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?</source>
        <translation>Which sharpness limit do you want to set?

Sigma: %1 of %2 frames
90%: %3 of %4 frames
50%: %5 of %6 frames
10%: %7 of %8 frames

Report: %9</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>nicht entfernen</source>
        <translation>do not remove</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving the project file.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing an image of the exposure series</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculating the HDR image</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating the weight maps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusing the exposure series</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR calculation finished</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading the project file.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>The project could not be loaded</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing an image of the exposure series</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating the preview images</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating the synthetic images</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>File is not an image</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden (keine Leserechte oder keine Datei)</source>
        <translation>File cannot be read (no permission to read it, or not a file)</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW adjustments</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all settings to their defaults?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Scales the corrected image so that it fills the frame without empty edges.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Treats the image as a 360-degree panorama whose left and right edges meet.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Pick the white-balance colour from a neutral area of the preview image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Reset the white-balance colour to the values of the last applied profile or defaults.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Reset the settings of this section to their defaults.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset the settings of this section to their defaults?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>This section has no presets.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Presets of this section. Choosing one sets every value of the section at once.</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Overwrite own section settings</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Do you really want to overwrite your own settings of this section?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Master image</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Show or hide a grid over the preview image.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Size of the grid cells.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>How strongly the grid is drawn over the preview image.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Denoise / Sharpen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour Balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour Filter</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr warm</source>
        <translation>Very warm</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE kühl</source>
        <translation>Cool</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr kühl</source>
        <translation>Very cool</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren</source>
        <translation>Correct red cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Orangestich korrigieren</source>
        <translation>Correct orange cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE gelbstich korrigieren</source>
        <translation>Correct yellow cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Grünstich korrigieren</source>
        <translation>Correct green cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren</source>
        <translation>Correct turquoise cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Blaustich korrigieren</source>
        <translation>Correct blue cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr leicht entrauschen</source>
        <translation>Denoise very lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht entrauschen</source>
        <translation>Denoise lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark entrauschen</source>
        <translation>Denoise strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stärker entrauschen</source>
        <translation>Denoise more strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr stark entrauschen</source>
        <translation>Denoise very strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE nur Farbe entrauschen</source>
        <translation>Denoise colour only</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE Hotpixel reduzieren</source>
        <translation>Reduce hot pixels</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht schärfen</source>
        <translation>Sharpen lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark schärfen</source>
        <translation>Sharpen strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv schärfen</source>
        <translation>Sharpen intensely</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht glätten</source>
        <translation>Smooth lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark glätten</source>
        <translation>Smooth strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv glätten</source>
        <translation>Smooth intensely</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE roter Farbton</source>
        <translation>Red tint</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE grüner Farbton</source>
        <translation>Green tint</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE blauer Farbton</source>
        <translation>Blue tint</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 1</source>
        <translation>Cross colour 1</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 2</source>
        <translation>Cross colour 2</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 3</source>
        <translation>Cross colour 3</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE stark komprimiert</source>
        <translation>Strongly compressed</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE hoher kontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE brillant</source>
        <translation>Brilliant</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dramatisch</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE hell</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr hell</source>
        <translation>Very bright</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dunkel</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr dunkel</source>
        <translation>Very dark</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter reduzieren</source>
        <translation>Reduce highlights</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter stark reduzieren</source>
        <translation>Reduce highlights strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten aufhellen</source>
        <translation>Brighten shadows</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten stark aufhellen</source>
        <translation>Brighten shadows strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE normalisieren</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE stark normalisieren</source>
        <translation>Normalise strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details erhöhen</source>
        <translation>Increase details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark erhöhen</source>
        <translation>Increase details strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details reduzieren</source>
        <translation>Reduce details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark reduzieren</source>
        <translation>Reduce details strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails verstärken</source>
        <translation>Enhance micro details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL intensive Mikrodetails</source>
        <translation>Intense micro details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails reduzieren</source>
        <translation>Reduce micro details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails stark reduzieren</source>
        <translation>Reduce micro details strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (gering)</source>
        <translation>Red filter (light)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (stark)</source>
        <translation>Red filter (strong)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orangefilter</source>
        <translation>Orange filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orange-Gelbfilter</source>
        <translation>Orange-yellow filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelbfilter</source>
        <translation>Yellow filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (leicht)</source>
        <translation>Yellow-green filter (light)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (stark)</source>
        <translation>Yellow-green filter (strong)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Grünfilter</source>
        <translation>Green filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Türkisfilter</source>
        <translation>Turquoise filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (leicht)</source>
        <translation>Blue filter (light)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (stark)</source>
        <translation>Blue filter (strong)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Violettfilter</source>
        <translation>Violet filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas verstärken</source>
        <translation>Enhance colour slightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich verstärken</source>
        <translation>Enhance colour clearly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas reduzieren</source>
        <translation>Reduce colour slightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich reduzieren</source>
        <translation>Reduce colour clearly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Sommerlich</source>
        <translation>Summery</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Winterlich</source>
        <translation>Wintry</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA leicht reduzieren</source>
        <translation>Reduce CA lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA stark reduzieren</source>
        <translation>Reduce CA strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Magenta-Grün</source>
        <translation>Fringing magenta-green</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Gelb-Blau</source>
        <translation>Fringing yellow-blue</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Cyan-Red</source>
        <translation>Fringing cyan-red</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE Organisch</source>
        <translation>Organic</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Grün</source>
        <translation>Intense green</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Himmelblau</source>
        <translation>Intense sky blue</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE tiefes Rot</source>
        <translation>Deep red</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE warme Farbtöne</source>
        <translation>Warm tones</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE frische Farbtöne</source>
        <translation>Fresh tones</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht aufhellen</source>
        <translation>Brighten vignetting</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark aufhellen</source>
        <translation>Brighten vignetting strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht abdunkeln</source>
        <translation>Darken edges</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln</source>
        <translation>Darken edges strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Tonnenverzeichnung ausgleichen</source>
        <translation>Correct slight barrel distortion</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Tonnenverzeichnung ausgleichen</source>
        <translation>Correct strong barrel distortion</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Kissenverzeichnung ausgleichen</source>
        <translation>Correct slight pincushion distortion</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Kissenverzeichnung ausgleichen</source>
        <translation>Correct strong pincushion distortion</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern</source>
        <translation>Shrink image area by 10%</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 20% verkleinern</source>
        <translation>Shrink image area by 20%</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% breiter</source>
        <translation>10% wider</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% schmaler</source>
        <translation>10% narrower</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach hinten kippen</source>
        <translation>Tilt backwards</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach vorne kippen</source>
        <translation>Tilt forwards</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach links kippen</source>
        <translation>Tilt to the left</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach rechts kippen</source>
        <translation>Tilt to the right</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst leicht reduzieren</source>
        <translation>Reduce haze lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst stark reduzieren</source>
        <translation>Reduce haze strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst intensiv reduzieren</source>
        <translation>Reduce haze intensely</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher Polfilter</source>
        <translation>Weak polarising filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker Polfilter</source>
        <translation>Strong polarising filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Altes Foto</source>
        <translation>Old photo</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr altes Foto</source>
        <translation>Very old photo</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX leuchtend</source>
        <translation>Glowing</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX intensiv leuchtend</source>
        <translation>Intensely glowing</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr weich</source>
        <translation>Very soft</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher ND Verlaufsfilter</source>
        <translation>Weak ND graduated filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker ND Verlaufsfilter</source>
        <translation>Strong ND graduated filter</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatic adaptation</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Image noise</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Black correction</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV value</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Brightness &amp; contrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Shadows &amp; lights</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro details</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Colour fringe correction</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Colour FX</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Colour channels</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Lens distortion</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon &amp; perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Keystone correction</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Image rescue</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Special effects</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Colour under the mouse pointer as red, green and blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Colour under the mouse pointer as hue, saturation and lightness</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Shooting data</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Aperture (f-number) of the master image</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Exposure time of the master image</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Focal length of the master image</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>ISO sensitivity of the master image</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Resolution: %1x%2 pixels (%3 MP)</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Develops the RAW image with these settings and closes the window.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Closes the window without developing the RAW image.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Preview mode: develop the preview from the reduced image (faster) instead of the full-size image</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Zoom of the preview image (double click: whole image)</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Display brightness of the preview image; the development is not changed (double click: neutral)</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Reset the settings to the stored values?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Save the settings?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Save the profile?</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the profile?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>No further user profiles can be added.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Add user profile</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>My profile</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:
%1</source>
        <translation>The profile could not be saved:
%1</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Adds a user profile with the default values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation>Adds a user profile with the current values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Resets all settings to the default values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Resets the settings to the values stored in the profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Camera and user profiles. Right-click an entry of the open list to select, rename or delete it.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Saves the current settings into the profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Selects the profile of the camera that took this image.</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profiles (%1):</translation>
    </message>
</context>
<context>
    <name>CRawModuleProtectAera</name>
    <message>
        <source>Bildbereiche schützen</source>
        <translation>Protect image areas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Reset Settings</source>
        <translation>Reset the area protection to its defaults</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect</source>
        <translation>Image areas that keep their undeveloped look</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Show</source>
        <translation>Show the protection mask instead of the developed image</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation>Soften</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Soften</source>
        <translation>Softens the edges of the protection mask</translation>
    </message>
    <message>
        <source>Bereichsschutz: Einstellungen zurücksetzen</source>
        <translation>Area protection: reset settings</translation>
    </message>
    <message>
        <source>Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Area protection: reset all settings to their defaults?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Draw a line along the horizon in the preview image to straighten it.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Show the guide circle while the horizon is drawn.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Show all sections</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Show only the section %1</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>White balance: temperature, from cold to warm.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Denoise and sharpen: quality, from low to high.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Denoise and sharpen: denoise, from low to high.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Colour Noise</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Denoise and sharpen: colour Noise, from weak to strong.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Colour Clouds</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Denoise and sharpen: colour Clouds, from weak to strong.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Denoise and sharpen: banding, from weak to strong.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Denoise and sharpen: smooth, from rough to smooth.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot Pixels</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Denoise and sharpen: hot Pixels, from sharp to soft.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Denoise and sharpen: sharpen, from low to high.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Colour balance: cyan/Red, from cyan to red.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Colour balance: magenta/Green, from magenta to green.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/Blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Colour balance: yellow/Blue, from yellow to blue.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Colour balance: brightness of the whites, from dark to bright.</translation>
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
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Colour balance: cyan/red of the whites, from - to +.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Colour balance: magenta/green of the whites, from - to +.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Colour balance: yellow/blue of the whites, from - to +.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Colour balance: brightness of the blacks, from dark to bright.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Colour balance: cyan/red of the blacks, from - to +.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Colour balance: magenta/green of the blacks, from - to +.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Colour balance: yellow/blue of the blacks, from - to +.</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>EV</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 EV</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Exposure: EV, from -10 EV to 10 EV.</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV Fine</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Exposure: EV Fine, from -1 EV to 1 EV.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brilliance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Exposure: brilliance, from normal to brilliant.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Exposure: brightness, from dark to bright.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Exposure: dynamic Brightness, from dark to bright.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Exposure: contrast, from low to high.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Exposure: brightness of the shadows, from darker to brighter.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normalise Shadows</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Exposure: normalise Shadows, from off to max.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normalise Lights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Exposure: normalise Lights, from off to max.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Exposure: brightness of the lights, from darker to brighter.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft Contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Exposure: soft Contrast, from dark to bright.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black Point</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Exposure: black Point, from black to grey.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White Point</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Exposure: white Point, from grey to white.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Detail: clarity, from soft to clear.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Detail: clarity in the shadows, from weak to strong.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Detail: clarity in the midtones, from weak to strong.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Detail: clarity in the lights, from weak to strong.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro Details</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Detail: micro Details, from low to high.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Detail: micro details in the shadows, from weak to strong.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Detail: micro details in the midtones, from weak to strong.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Detail: micro details in the lights, from weak to strong.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft Details</translation>
    </message>
    <message>
        <source>details</source>
        <translation>detailed</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Detail: soft Details, from soft to detailed.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Fringing green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Colour: fringing green, from - to +.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Fringing blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Colour: fringing blue, from - to +.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Fringing red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Colour: fringing red, from - to +.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Colour: aberration corr., from low to high.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Colour: vibrance, from low to high.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Luminosity</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Colour: luminosity, from low to high.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Colour: colour of the shadows, from colourless to colourful.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Colour: colour of the lights, from colourless to colourful.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Colour: pastel, from low to high.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Colour: bleach, from low to high.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Colour: gamma Red, from off to max.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Colour: gamma Green, from off to max.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Colour: gamma Blue, from off to max.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Hue Angle</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Colour: hue Angle, from -180 to 180.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Colour palette: red, from weak to strong.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Colour palette: orange, from weak to strong.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Colour palette: yellow, from weak to strong.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Colour palette: green, from weak to strong.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky Blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Colour palette: sky Blue, from weak to strong.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal Blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Colour palette: royal Blue, from weak to strong.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Colour palette: violet, from weak to strong.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Colour palette: magenta, from weak to strong.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Distortion: vignetting, from dark to bright.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens Correction</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pincushion</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Distortion: lens Correction, from barrel to pincushion.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Distortion: rotation, from left to right.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>back</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Distortion: vertical, from front to back.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Distortion: horizontal, from left to right.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Distortion: zoom, from smaller to larger.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Distortion: keystone L-R, from left to right.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Distortion: keystone T-B, from top to bottom.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Distortion: stretch L-R, from left to right.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Distortion: stretch T-B, from top to bottom.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Distortion: aspect, from narrow to wide.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>right </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Distortion: shift L-R, from left to right.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Distortion: shift T-B, from top to bottom.</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Haze &amp; Fog</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Effects: haze &amp; Fog, from low to high.</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Recover Highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Effects: recover Highlights, from weak to strong.</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation>Reduce Veiling Glare</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Effects: reduce Veiling Glare, from low to high.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polarising Filter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Effects: polarising Filter, from low to high.</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Gaussian Blur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Effects: gaussian Blur, from off to strong.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Effects: aura, from none to strong.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Effects: sepia, from weak to strong.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film Grain</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Effects: film Grain, from weak to strong.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Ageing</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>old</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Effects: ageing, from normal to old.</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Gradient Top</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Effects: gradient Top, from dark to bright.</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Gradient Bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Effects: gradient Bottom, from dark to bright.</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Gradient Left</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Effects: gradient Left, from dark to bright.</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Gradient Right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Effects: gradient Right, from dark to bright.</translation>
    </message>
    <message>
        <source>Farbfilter Rot</source>
        <translation>Colour Filter Red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <translation>Colour filter: colour Filter Red, from low to high.</translation>
    </message>
    <message>
        <source>Farbfilter Orange</source>
        <translation>Colour Filter Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <translation>Colour filter: colour Filter Orange, from low to high.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb</source>
        <translation>Colour Filter Yellow</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <translation>Colour filter: colour Filter Yellow, from low to high.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb-Grün</source>
        <translation>Colour Filter Yellow-Green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <translation>Colour filter: colour Filter Yellow-Green, from low to high.</translation>
    </message>
    <message>
        <source>Farbfilter Grün</source>
        <translation>Colour Filter Green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <translation>Colour filter: colour Filter Green, from low to high.</translation>
    </message>
    <message>
        <source>Farbfilter Cyan</source>
        <translation>Colour Filter Cyan</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <translation>Colour filter: colour Filter Cyan, from low to high.</translation>
    </message>
    <message>
        <source>Farbfilter Blau</source>
        <translation>Colour Filter Blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <translation>Colour filter: colour Filter Blue, from low to high.</translation>
    </message>
    <message>
        <source>Farbfilter Violett</source>
        <translation>Colour Filter Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <translation>Colour filter: colour Filter Violet, from low to high.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>White balance: the colour channel from 0 to 255; 255 leaves it unchanged.</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Undo all crop settings</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Scale and save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation>Choose the output size, then save</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Save the image with this crop</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Crop the source images to the frame</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Close without cropping the source images</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Text input</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>A line of text that is written onto the saved image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Put a dark background behind the text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Small text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Medium text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Large text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Text at the bottom of the image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Text at the top of the image</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Size of the cropped image</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop and save the result</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop the source images</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  pixels  (%3 megapixels)</translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation>Save the image at the chosen size</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation>Back to the crop window</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Scale and Save</translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation>Output size presets</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation>Choose an output size: a share of the pixels, a width or height used by web services and screens, or a pixel count. Only sizes smaller than the cropped image are offered.</translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation>Custom output size</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation>Scale the cropped image to this percentage of its size</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation>Output width in pixels; the height follows the image's proportions</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation>Output height in pixels; the width follows the image's proportions</translation>
    </message>
    <message>
        <source>ScalePresetNone</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation>Custom size</translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation>Half the pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation>A quarter of the pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation>A ninth of the pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation>A sixteenth of the pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation>A twenty-fifth of the pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation>A hundredth of the pixels</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Facebook_1200</source>
        <translation>Facebook, width 1200</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Facebook_820</source>
        <translation>Facebook cover, width 820</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_2048</source>
        <translation>Flickr, width 2048</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_1600</source>
        <translation>Flickr, width 1600</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Instagram_1080</source>
        <translation>Instagram, width 1080</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Instagram_600</source>
        <translation>Instagram, width 600</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn1_1536</source>
        <translation>LinkedIn, width 1536</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_974</source>
        <translation>LinkedIn, width 974</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_646</source>
        <translation>LinkedIn, width 646</translation>
    </message>
    <message>
        <source>ScalePresteWidth_LinkedIn_550</source>
        <translation>LinkedIn, width 550</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_1000</source>
        <translation>Pinterest, width 1000</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_600</source>
        <translation>Pinterest, width 600</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation>Twitter, width 1500</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Twitter_1024</source>
        <translation>Twitter, width 1024</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_400</source>
        <translation>Twitter, width 400</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_1280</source>
        <translation>Xing, width 1280</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_984</source>
        <translation>Xing, width 984</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Youtube_2560</source>
        <translation>YouTube, width 2560</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Youtube_800</source>
        <translation>YouTube, width 800</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_3840</source>
        <translation>Screen, width 3840</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_2560</source>
        <translation>Screen, width 2560</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_1920</source>
        <translation>Screen, width 1920</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1600</source>
        <translation>Screen, width 1600</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1280</source>
        <translation>Screen, width 1280</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1024</source>
        <translation>Screen, width 1024</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_800</source>
        <translation>Screen, width 800</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_640</source>
        <translation>Screen, width 640</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_2160</source>
        <translation>Screen, height 2160</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1440</source>
        <translation>Screen, height 1440</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1200</source>
        <translation>Screen, height 1200</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1080</source>
        <translation>Screen, height 1080</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1024</source>
        <translation>Screen, height 1024</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_768</source>
        <translation>Screen, height 768</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_600</source>
        <translation>Screen, height 600</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_480</source>
        <translation>Screen, height 480</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_50</source>
        <translation>50 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_20</source>
        <translation>20 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_10</source>
        <translation>10 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_5</source>
        <translation>5 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_2</source>
        <translation>2 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_1</source>
        <translation>1 megapixel</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Crossfade between neighbouring frames</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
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
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Strength of the weight-map overlay</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Back to the default settings</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Close the sequence player</translation>
    </message>
    <message>
        <source>Sequence Player</source>
        <translation>Sequence Player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Play back and forth</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Play forwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Play backwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Playback speed</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Source hue</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Destination hue</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>The centre of the hue range the layer selects.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>The hue the selected colours are moved to.</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Source saturation</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Destination saturation</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>The centre of the saturation range the layer selects.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>The saturation the selected colours are moved to.</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Source brightness</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Destination brightness</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Darker pixels than this fade out of the selection.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>The brightness the selected colours are moved to.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Add Layer</source>
        <translation>Add Layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Adds a new colour layer (at most ten).</translation>
    </message>
    <message>
        <source>Save Layer Settings</source>
        <translation>Save Layers</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <translation>Saves all colour layers to a layer file.</translation>
    </message>
    <message>
        <source>Load Layer Settings</source>
        <translation>Load Layers</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <translation>Replaces the colour layers with those of a layer file.</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Delete Layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this layer?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Save Layers</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>My Layers</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Load Layers</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Do you really want to overwrite the existing layers?</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Load Layers</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Layers (*.%1)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>Layer kopieren</source>
        <translation>Copy Layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Do you really want to replace this layer with the copied data?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Reset Colour Settings</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the colour settings?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copy Source Colour</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Do you really want to copy the source colour to the destination?</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Opens or closes the settings of this colour layer.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Switches this colour layer on or off.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Pick the colour to change from the image. The first pick switches the layer on.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Pick the new colour from the colour wheel in the image view.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Removes this colour layer.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Moves this colour layer up one place.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Moves this colour layer down one place.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Inverts the selection: everything but the chosen colours is changed.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copies all settings of this layer.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Replaces the settings of this layer with the copied ones.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Shows the pixels this layer changes as an overlay in the image view.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Saves the pixels this layer changes as a mask image.</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Drag the selected colour range on the colour circle: its edges change the hue and saturation range, its inside moves it.</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Source parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Shows or hides the sliders of the source colour.</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Source softness</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>How softly the selection fades out at the edges of the colour range.</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Destination parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Copies the source colour into the destination.</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Destination saturation contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Spreads or narrows the saturations of the selected colours.</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Destination brightness contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Spreads or narrows the brightness of the selected colours.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Resets the colour settings of this layer.</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Source colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Destination colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Color Adjust Window Display Controls Title</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Display Controls</source>
        <translation>How the window shows the result and the masks.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Recalculates the result while you drag in a colour circle.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>The colour of the modified-mask overlay.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Shows the areas that cannot be picked in white instead of black.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>Color Adjust Window Histogramm Title</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Histogramm</source>
        <translation>The histogram of the result and the colour under the mouse.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <translation>Red, green and blue of the pixel under the mouse.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <translation>Hue, saturation and lightness of the pixel under the mouse.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <translation>Closes the colour adjustment window.</translation>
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
        <translation>Shows the whole image and the part visible in the view.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <translation>Shows the image at 1:1, one image pixel per screen pixel.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Zooms the view between the fitted image and the largest magnification.</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Clear the text.</translation>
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
        <translation>Credits</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright © the Vornel developers.&lt;/p&gt;&lt;p&gt;Home page: &lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;Icons: the Silk icon set by Mark James (famfamfam.com), licensed under Creative Commons Attribution 2.5, as packaged by Debian (famfamfam-silk).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt;: GNU Lesser General Public License, version 3.&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt;: FreeImage Public License, version 1.0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Silk icons&lt;/b&gt;: Creative Commons Attribution 2.5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Close this window</translation>
    </message>
    <message>
        <source>Über dieses Programm</source>
        <translation>About this program</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Variant browser</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Press [Del] to remove a variant</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Close browser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Remove the gaps left by removed variants.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Bring back every variant.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Close the variant browser.</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file was saved - this project will be loaded automatically at the next regular start of the program.</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error has occurred</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error has occurred</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe vornel Browser</source>
        <translation>Found exposure series (image browser)</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe vornel</source>
        <translation>Found exposure series</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Deactivate image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-processing</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>estimated time remaining</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16-bit (*.jp2)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the folder whose images are processed</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choose how images are grouped into series</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Also list the images of all subfolders</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the folder the results are written to</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Target format:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choose the file format of the results</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Re-sort files on disk</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Move the source files into folders per series</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Name mask:</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>The pattern the result files are named by</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Restore the default name mask</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Delete original files</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Delete the source files after processing</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Create a subfolder per series</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Put the files of each series into a folder of its own</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>File filter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>all images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Camera RAW</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR formats</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>List only files of this type</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Text filter:</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>List only files whose names contain this text</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>HDR Vorbereitung vornel:</source>
        <translation>HDR preparation:</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten vornel</source>
        <translation>Set how the images are prepared before merging</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>The HDR preset used for every series</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treat the images as 360 degree panoramas whose left and right edges meet</translation>
    </message>
    <message>
        <source>PP Voreinstellung Vornel/Kestra:</source>
        <translation>Post-processing preset:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>The post-processing preset applied to every result</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatic image optimisation</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimise every result automatically</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>The series found in the source folder</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset batch processing to its defaults</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Cancel batch processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Start batch processing</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Close the browser</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Image data browser</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose source folder</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose target folder</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose a valid source and target folder...</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder contains no image files.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Searching the folder for images...</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 Pixel&lt;br/&gt;</source>
        <translation>Resolution: %1 x %2 pixels&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Creating previews of the images found...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Image search finished</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Adjust the images or start the processing</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;Image data browser&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Choose a folder: every image found there is shown as a box with a preview. Open an image as a project with a double-click on its preview or from the box&apos;s context menu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;Batch processing&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Choose a source and a target folder. Every image found is shown as a box with a preview of its result: merged with the current HDR operator and developed with the chosen post-processing preset. Untick the boxes you want to leave out, then start the processing; the results are saved in the target folder in the chosen format.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Starting batch processing</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Cancelling</translation>
    </message>
    <message>
        <source>Stapelverarbeitung abgebrochen.</source>
        <translation>Batch run stopped.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung beendet.</source>
        <translation>Batch run finished.</translation>
    </message>
    <message>
        <source>Gespeicherte Bilder: %1</source>
        <translation>Images written: %1</translation>
    </message>
    <message>
        <source>fehlgeschlagen: %1</source>
        <translation>failed: %1</translation>
    </message>
    <message>
        <source>Zielordner: %1</source>
        <translation>Target folder: %1</translation>
    </message>
    <message>
        <source>Bitte gültigen Ordner wählen...</source>
        <translation>Please choose a valid folder...</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Show GPS position on a map</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Opens the image&apos;s GPS position on a map in your web browser.</translation>
    </message>
    <message>
        <source>Dieses Bild enthält keine EXIF-Informationen.</source>
        <translation>This image holds no EXIF information.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Custom weights</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Equal weights</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Weights by luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Weights by congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Weights by luminance and congruence</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDR weight presets</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>How the global weights of the images are set</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Switch this image of the exposure series on or off</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget vornel</source>
        <translation>&lt;b&gt;Exposure series&lt;/b&gt;&lt;br/&gt;The image of the exposure series with its picture and weight map. Switch it on or off, set its global weight and exposure value, or hand the image or its weight map to the selective painter.</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Exposure series with %n image</numerusform>
            <numerusform>Exposure series with %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Show this image in the view</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Show the weight map of this image in the view</translation>
    </message>
    <message>
        <source>tooltip HDR Fusion SelectivePainter TransferImage Button</source>
        <translation>Hand this image to the selective painter</translation>
    </message>
    <message>
        <source>tooltip HDR Fusion SelectivePainter TransferMask Button</source>
        <translation>Hand the weight map of this image to the selective painter as a mask</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Derive this image from the master image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>How strongly this image counts in the HDR merge</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>The exposure of this image</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Cannot remove</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>This image cannot be removed because it is the only active image.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Select a Gradient Preset</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Use this gradient</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Select a Grain Default Preset</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Which grain default style do you prefer?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Analogue grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Start without analogue grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Start with analogue grain</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Show the luminance in the histogram</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Show the red channel in the histogram</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Show the green channel in the histogram</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Show the blue channel in the histogram</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulative</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Show the histogram cumulatively</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>SPEICHERN</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Real-time calculation on/off</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Smooth display scaling on/off</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Show clipped pixels</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Show/hide additional functions</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Crop exposure series</translation>
    </message>
    <message>
        <source>horizontal spiegeln VORNEL KESTRA</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>vertikal spiegeln VORNEL KESTRA</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen VORNEL KESTRA</source>
        <translation>Rotate 90° to the left</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen VORNEL KESTRA</source>
        <translation>Rotate 90° to the right</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif information</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR histogram</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Image functions</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Frame colour: ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Frame colour: grey card</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>is being saved as an 8-bit .tif.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>is being saved as an 8-bit .png.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>is being saved as an 8-bit .jpg.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>is being saved as a 16-bit .tiff.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>is being saved as a 16-bit .png.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>is being saved as a 16-bit .jp2.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>is being saved as a 16-bit .ppm.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>is being saved as HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>is being saved as OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>is being saved as 32-bit .tif32.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>is being saved as 32-bit .pfm.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available for saving.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory available for cropping the image.</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation>https://vornel.invalid/</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;plexari&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choose an application of the &apos;plexari&apos; family to send the image to.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projects…</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles…</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font…</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Font size…</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Default font</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project…</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Load example</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as…</translation>
    </message>
    <message>
        <source>vornel plexari Einzelbild laden...</source>
        <translation>Open image…</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Image browser…</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Show history…</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Save result image…</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result image…</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copy result image to clipboard</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;plexari&apos;-Produktfamilie.</source>
        <translation>Sends the current image to the chosen application of the &apos;plexari&apos; family.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Create exposure series…</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Go back to undo point</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Image sequence player</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW adjustments</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>RAW-Entwicklung vornel...</source>
        <translation>RAW development…</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Options…</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Calculation settings</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Batch processing…</translation>
    </message>
    <message>
        <source>Neutral Homepage</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>About…</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Keyboard shortcuts…</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Supported cameras…</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>EXIF</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Style 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Style 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Style 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Free colour</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Font size 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Font size 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Font size 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Font size 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Font size 5</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Import add-on</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Remove add-on</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32 *.tif)</source>
        <translation>TIFF 32-bit (*.tif32 *.tif)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16-bit (*.jp2)</translation>
    </message>
    <message>
        <source>PPM 16-Bit (*.ppm)</source>
        <translation>PPM 16-bit (*.ppm)</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Curve file</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Load curve file</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>My Curve</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Reset interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all interface settings to their defaults?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-bit</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Please click the link to download it</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>You are using the current version</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>My Texture Database</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texture Database (*.tdb)</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Changes to the image size cannot be made in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>New image data cannot be loaded in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Batch processing cannot be started in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Image browsers cannot be used in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Image data from the filter plug-in cannot be loaded in stand-alone mode. Please close the stand-alone mode.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>In filter plug-in mode, image data can only be sent to the filter plug-in.</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo storage space</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Only little space is left for further undo points. Do you want the undo points to be cleaned up automatically?</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Vornel-Plexari Projektdatei</source>
        <translation>Vornel Qel project file </translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatically saved project</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>An automatically saved project was found. Do you want to load it?</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose save folder</translation>
    </message>
    <message>
        <source>vornel plexari Einzelbild laden</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Open image series</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Loading refused</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Images cannot be loaded while batch processing is running.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>No new images can be loaded while a calculation is running.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die History hat keine freie Nummer für einen neuen Eintrag mehr und nimmt nichts mehr auf. Mit &quot;History löschen&quot; im History-Browser beginnt sie von vorn.</source>
        <translation>The history has no free number left for a new entry and records nothing more. &quot;Clear history&quot; in the history browser starts it afresh.</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Please load only one file.</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Created with</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calculating post-processing</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mirroring image data</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotating image data</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße von %1 Pixeln. Ausschnitt wird anpasst</source>
        <translation>The selected area is smaller than the minimum size of %1 pixels. The area will be adjusted</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Cropping image data</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recalculate for Send To?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recalculate?</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough RAM available for saving.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Saving depth map</translation>
    </message>
    <message>
        <source>Focus Peaking Maske</source>
        <translation>Focus Peaking Mask</translation>
    </message>
    <message>
        <source>Focus-Peaking Maske speichern</source>
        <translation>Save focus peaking mask</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Project not saved. Save it?</translation>
    </message>
    <message>
        <source>Das geöffnete Bild wird geschlossen.</source>
        <translation>The picture that is open now is closed.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Saving mask</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export not possible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Example projects cannot be exported.</translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht angelegt werden.</source>
        <translation>The export folder cannot be created.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creating exposure series.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Open automatically</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Should the created exposure series be opened in your external editor?</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Overwriting the project is not possible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Example projects cannot be overwritten.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Project files incomplete.</translation>
    </message>
    <message>
        <source>Projektdatei und Datenordner gehören nicht zusammen.</source>
        <translation>The project file and its data folder belong to different saves.</translation>
    </message>
    <message>
        <source>Das letzte Speichern dieses Projekts wurde unterbrochen und ist jetzt abgeschlossen. Geöffnet wird der zuletzt gespeicherte Stand.</source>
        <translation>The last save of this project was interrupted and has now been completed. The project opens as it was last saved.</translation>
    </message>
    <message>
        <source>Das letzte Speichern dieses Projekts wurde unterbrochen. Geöffnet wird der Stand vor diesem Speichern.</source>
        <translation>The last save of this project was interrupted. The project opens as it was before that save.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>The project files are not compatible.</translation>
    </message>
    <message>
        <source>Projektversion ist nicht kompatibel.</source>
        <translation>The project version is not compatible.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo recovery</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exporting the exposure series.</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>No unused images found</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>No unused images could be found.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>very dark</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>very bright</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>slightly blurred</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>blurred</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>The analysis judges the brightness and the sharpness of every loaded image of the exposure series.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Only one image is active, so none can be deactivated.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>No problems were found in the active images of the exposure series.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image no.</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln...</source>
        <translation>Convert video into an image sequence...</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Save texture as image file</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convert video into an image sequence</translation>
    </message>
    <message>
        <source>Das Programm ffmpeg wurde nicht gefunden. Bitte installieren Sie ffmpeg.</source>
        <translation>The program ffmpeg was not found. Please install ffmpeg.</translation>
    </message>
    <message>
        <source>Aus dem Video konnten keine Bilder erzeugt werden.</source>
        <translation>No images could be made from the video.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Exposure series analysis: at least 1 image active</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Reset calculation settings</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Should all calculation settings be reset to their defaults?</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Überschrift</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Text bei erstem Aufruf</source>
        <translation>Batch processing applies the chosen HDR and post-processing settings to every image or exposure series of a folder and writes the results to the output folder. The project that is open now is closed first.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Load stacked image</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Do you want to load the stacked result image?</translation>
    </message>
    <message>
        <source>Keine Update-Adresse eingestellt (web/makersite in options.ini): es wurde nicht nach Updates gesucht.</source>
        <translation>No update address is set (web/makersite in options.ini): nothing was checked for updates.</translation>
    </message>
    <message>
        <source>Bilder stapeln...</source>
        <translation>Stack images...</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Select bias frames</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Select dark frames</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Select flat frames</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Select light frames</translation>
    </message>
    <message>
        <source>Automatic exposure</source>
        <translation>Automatic exposure</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No imported add-ons could be found.</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>This add-on is not compatible with</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>This add-on requires at least program version</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Your program version is</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig importiert werden:</source>
        <translation>The add-on could not be imported completely:</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on imported</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>The add-on was imported successfully.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>RESTART required:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>To use the add-on, please close the program and start it again.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Do you really want to remove the add-on?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on removed</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>The add-on was removed successfully.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>This change takes effect the next time the main application starts.</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deactivated</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>modified files were detected.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>RESTART required</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>deactivation</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Das Ergebnisbild wurde in die Zwischenablage kopiert.</source>
        <translation>The result image was copied to the clipboard.</translation>
    </message>
    <message>
        <source>Es wird kein Bild angezeigt, das kopiert werden könnte.</source>
        <translation>No picture is shown that could be copied.</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Die Homepage kann nicht geöffnet werden: %1</source>
        <translation>The home page cannot be opened: %1</translation>
    </message>
    <message>
        <source>Keine Homepage eingestellt (web/makersite in options.ini).</source>
        <translation>No home page is set (web/makersite in options.ini).</translation>
    </message>
    <message>
        <source>Gespeichert wird: %1 als %2</source>
        <translation>Will be saved: %1 as %2</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>HDR presets</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Choose how the exposures are merged: each preset sets a merge method and its settings.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Smoothing of the merge: from hard transitions to soft ones.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;HDR algorithms&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you choose how the exposure series is merged into one high-dynamic-range image. Pick an HDR preset; it sets the merge method and its settings.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish and send the result back to Lightroom.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and send the result back to Photoshop.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish and send the result back to Photoshop Elements.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancel and return to the calling program without a result.</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR method</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>How the exposures are fused into the HDR image.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>32-bit HDR: the standard merge.</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>64-bit ultra HDR: integral fusion with a choice of scenario.</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metric: daylight</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metric: landscape</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metric: blue hour</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metric: architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metric: interior</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metric: night shot</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metric: inside &amp; outside</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>The kind of scene: it weights the exposures for the fusion.</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Discrete fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integral fusion (ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Discrete fusion merges the exposures as they are; integral fusion also merges exposures derived between them.</translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation>Fusion sums</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation>How many derived exposures the fusion sums up.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation>Sum of three exposures.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation>Sum of five exposures.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation>Sum of seven exposures.</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation>Razor-sharp fusion: keeps the finest detail.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts: parts of the picture that moved between the exposures.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>use local MTB</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Finds movement locally, region by region.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>The kind of subject the local search is tuned for.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>How strongly ghosts are removed.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>How sharply the corrected regions are bounded.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>For panoramas: the exposures are not aligned to each other first.</translation>
    </message>
    <message>
        <source>Tooltip DeGhostGradientResetButton</source>
        <translation>Clears the chosen gradients.</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Gradient from the top.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Gradient from the bottom.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Gradient from the left.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Gradient from the right.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Gradient from the centre outwards.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Gradient from the edges inwards.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Gradient from the corners.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Soft gradient over the whole picture.</translation>
    </message>
    <message>
        <source>tooltip m_pDeGhostGradientLabel</source>
        <translation>The gradient the ghost removal is weighted by.</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation>Gradient size</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>How far the gradient reaches.</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Gradient lower limit</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>The least the gradient weights any part of the picture.</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invert depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Swaps near and far in the depth map.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Depth map smoothing</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>How strongly the depth map is smoothed.</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Depth map erosion</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>How far the near regions of the depth map are shrunk.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Saves the depth map as an image.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR dynamics</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>How strongly the range of the merged image is compressed.</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Finds a compression with high contrast.</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Finds the compression that suits the picture best.</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Finds a strong compression with bright shadows.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>The compression curve.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>The dynamic range of the merged image.</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropy normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminance distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminance distance normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminance distance soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminance distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Colour mix sharp</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Colour mix soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Colour mix very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminance entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminance entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminance entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RGB soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Linear luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Linear luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Linear luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Logarithmic luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Logarithmic luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Logarithmic luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Squared luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Squared luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Squared luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturation sharp</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturation soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturation very soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Absolute distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Absolute distance normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Absolute distance soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Absolute distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail sharp</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail very soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>RGB detail sharp</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>RGB detail soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>RGB detail very soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGB absolute distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGB absolute distance normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGB absolute distance soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGB absolute distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Maximum entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Maximum entropy normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Maximum entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Maximum entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Focus stack MSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Focus stack MSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Focus stack MSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Focus stack MCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Focus stack MCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Focus stack MCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Focus stack PMSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Focus stack PMSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Focus stack PMSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Focus stack PMCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Focus stack PMCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Focus stack PMCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Focus stack RGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Focus stack RGB soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Focus stack RGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Focus stack variance sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Focus stack variance soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Focus stack variance very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Focus stack linear sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Focus stack linear soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Focus stack linear very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Focus stack luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Focus stack luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Focus stack luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Remove detail (median) sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Remove detail (median) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Remove detail (median) soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Reveal detail (luminance) sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Reveal detail (luminance) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Reveal detail (luminance) soft</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>smoothing</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Switch on automatic ghost removal?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Switch off automatic ghost removal?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Do you really want to delete the current weights and switch on automatic ghost removal?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Do you really want to delete the current weights and switch off ghost removal?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR dynamics optimisation</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>The HDR dynamics optimisation is best run in preview mode. Switch preview mode on while it runs?</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>The radius the merge looks at around each pixel.</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo adjustment</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Reduces light and dark halos along edges.</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Denoising</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Reduces noise while merging.</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night-day</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Shifts the weighting towards the darker (night) or brighter (day) exposures.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Smooths the transitions between the exposures.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Average: weights every exposure by how well it is exposed and blends them evenly. Calm and free of artefacts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Entropy: favours, at each point, the exposure that shows the most detail. Smoothing softens the transitions between them.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Programm auswählen</source>
        <translation>Select program</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>File formats</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatics</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Apply the settings and close the window</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Close the window without applying the changes</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Apply the settings and keep the window open</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Reset the settings of this page to their defaults</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Result images</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Folder that the project dialogs open first</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Folder that the exposure series dialogs open first</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Folder that the image dialogs open first</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Folder that the save dialogs of result images open first</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Folder that the preset dialogs open first</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma value</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma applied to floating-point images</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Used for floating-point image formats only.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR gamma in the image view</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Show the image view with the HDR gamma</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Takes effect after a restart of the program.</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>English US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Compute on the graphics device where it is faster</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL not available</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Show tooltips</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Show or hide these help texts</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Progress display</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Progress bar:</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>When the progress window appears during long operations</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>After half a second</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>After one second</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>How strongly project data is compressed</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>use all processor cores</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Compress project data on all processor cores</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo storage</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Save undo steps in projects</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Projects keep their undo steps when saved</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximum undo steps</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>The most undo steps that are kept</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimum free disk space</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Older undo steps are cleaned up when less disk space than this is free</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixels</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Compute the preview at full size</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Compute the preview at the screen's size</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Size of the preview image while editing</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Higher settings raise the calculation time considerably.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calculation quality</translation>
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
        <source>m_pQualitySlider</source>
        <translation>Quality of the calculation</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Shape of the sampling kernel</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Size and shape of the sampling kernel</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extreme</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimate</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Sampling density of the calculation</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR options</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Smoothing mode</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Smoothing of the merge</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Shape of the exposure curve</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>The exposure curve</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tone mapping options</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Iterations of the tone mapping</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Use SCA (smart colour space adaption)</translation>
    </message>
    <message>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Derive the luminance weights from the image itself</translation>
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Supersampling (longer calculation)</translation>
    </message>
    <message>
        <source>Tooltip Supersampling</source>
        <translation>Derive the weights per pixel</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Weights of red, green and blue for the luminance</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Weight of red</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Weight of green</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Weight of blue</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>The colour wheel</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>The colour wheel as luminance with these weights</translation>
    </message>
    <message>
        <source>Bereichsschutz und Masken</source>
        <translation>Area protection and masks</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Mode:</translation>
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
        <translation>How masks are applied</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>External programs</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Export format:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>The file format in which the result is handed to the external editor.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Save export files in the original folder</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Saves the exported file beside the source image, named with the prefix and suffix below, instead of in the temporary folder.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>File prefix:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Text put in front of the exported file&apos;s name.</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>File suffix:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Text put after the exported file&apos;s name.</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Example of the exported file&apos;s name. When a file of that name exists, a number is added.</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor ELE11</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>The name of this editor cannot be changed.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Rename this editor.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>The program file of the external editor. The checked editor receives the result.</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>small file</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>JPEG quality: lower values give smaller files, higher values a better picture.</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimised JPEG</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimises the JPEG coding tables for a slightly smaller file.</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Save progressive JPEG</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Saves the JPEG so that it builds up in passes while it loads.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>uncompressed</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>The lossless compression of TIFF files.</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>The lossless compression of PNG files: stronger compression takes longer.</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Saves the PNG interlaced, so that it builds up in passes while it loads.</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primary display</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>First image shown:</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR image</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Which image is shown first after loading.</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktivieren bei Programmstart</source>
        <translation>Activate the optimisation assistant at program start</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent aktivieren bei Programmstart</source>
        <translation>All optimisers of the assistant start active when the program starts.</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Reset the grain engine to its defaults</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>A new project starts with the default grain settings.</translation>
    </message>
    <message>
        <source>VirtualDetail auf Standardwerte zurücksetzen</source>
        <translation>Reset virtual detail to its defaults</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail zurücksetzen</source>
        <translation>A new project starts with the default virtual detail settings.</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Security queries</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Always show security queries</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Unchecked, questions that may be skipped are not asked and count as confirmed.</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Always show information dialogs</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Unchecked, information that may be skipped is not shown.</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Automatic undo points</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Automatic undo point before RAW development</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Makes an undo point before the RAW development opens.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Automatic undo point before the HDR painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Makes an undo point before the HDR painter opens.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Automatic undo point before the sensor defect correction</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Makes an undo point before the sensor defect correction opens.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Automatic undo point before selective painting</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Makes an undo point before the selective painter opens.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>Automatic undo point before the colour module</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Makes an undo point before the colour module opens.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show image preparation on import</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Opens the image preparation when images are imported.</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Saving images</translation>
    </message>
    <message>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Ask about the preview mode when saving</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Asks whether to leave the preview mode before the image is saved.</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Show the crop window when saving</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Shows the crop window before the image is written.</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Image browser / batch processing</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>Start the image browser with the folder used last</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>The image browser opens the folder used last.</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>Check &apos;Include sub-folders&apos; in the image browser / batch processing</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>The image browser and batch processing start with sub-folders included.</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>Add the file extension automatically</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>Batch processing adds the format&apos;s extension to the output file names.</translation>
    </message>
    <message>
        <source>Video Einstellungen</source>
        <translation>Video settings</translation>
    </message>
    <message>
        <source>Video-Einstellungen mit neuem Video zurücksetzen</source>
        <translation>Reset the video settings with a new video</translation>
    </message>
    <message>
        <source>Tooltip VideoSettingsReset CheckBox</source>
        <translation>A newly loaded video starts with the default video settings.</translation>
    </message>
    <message>
        <source>Video Timline reduced</source>
        <translation>Reduced video timeline</translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation>Shows a reduced timeline for videos.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden:</source>
        <translation>The settings could not be saved:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Attention: sample density level 5 takes much longer to calculate.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Attention: sample density level 6 takes very much longer to calculate.</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>The new language is used after the program is restarted.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Switching off the security queries is dangerous.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>This program itself cannot be an external editor: the path was removed.</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Rename export slot</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;Program settings&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Default folders: the file dialogs for projects, single images, results and presets start in these folders. Leave a field empty to start in the folder used last. The HDR gamma sets how bright HDR data is displayed; the display language takes effect after a restart. OpenCL lets the graphics card take over calculations where it is available.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Tooltips&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Shows a short explanation when the mouse rests on a control. Switch them off once you know the controls.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Project compression&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Higher levels make project files smaller and saving slower. With several processor cores the compression can use all of them.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Undo&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Saves an undo point before each change, up to the chosen number of levels. When the free disk space falls below the given size, the oldest undo data is cleaned up.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Preview size&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The size in megapixels of the preview that is calculated while you edit. 1:1 calculates at full size; the fast mode uses a smaller preview.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;Calculation&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Quality and kernel shape decide how finely the HDR operators work; the picture beside them shows the kernel. A higher sample rate gives finer results and takes much longer. The luminance weights set how much red, green and blue count for brightness: choose a preset or set them yourself. With SCA the weights are taken from each image.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;p&gt;&lt;b&gt;Save formats&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The quality and options used when results are saved as JPEG, TIFF or PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;p&gt;&lt;b&gt;Automatics&lt;/b&gt;&lt;/p&gt;&lt;p&gt;What the program does by itself: security queries and information boxes, undo points before the tool windows open, defaults restored for a new project, and the folders and file endings of batch processing.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Back to the first view</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Invert the vertical drag direction</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Invert the horizontal drag direction</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Tour the panorama automatically</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Leave the panorama viewer</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Show all categories</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Edges and detail</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Masks</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Panorama filters only</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Hide all categories</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>No parameters available</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Show the image with every layer mode and choose one</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacity of the effect&apos;s layer</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Edit the areas in which the effect acts</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copy the areas</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Paste the copied areas</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Choose a gradient preset for the areas</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Delete all areas</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choose the texture</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Real-time preview: play the parameter through its whole range</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Chosen filters</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tone-mapping operators: double-click one to add it to the chosen filters.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filters: double-click one to add it to the chosen filters; right-click to choose the categories shown.</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 0 aktivieren</source>
        <translation>Show all tone-mapping operators</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 1 aktivieren</source>
        <translation>Show the most important tone-mapping operators</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 2 aktivieren</source>
        <translation>Show the further tone-mapping operators</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Show all filters</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Show the most important filters</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Show the filters of medium importance</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Show the specialised filters</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Show all categories</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Hide all categories</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Edge and detail filters</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>Panoramafilter</source>
        <translation>Only filters that suit 360° panoramas</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Search the filters by name</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The chosen filters, applied from top to bottom. Checked filters are active; a double click removes a filter, the context menu offers more.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Activate all chosen filters</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Switch on all filters up to the selected one</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Switch on only the selected filters</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Deactivate all chosen filters</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation>Global intensity</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Intensity of the whole filter stack: 100 % applies it as set, 0 % shows the unprocessed image, 200 % doubles its effect.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360° panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treat the image as a 360° panorama: filters continue across its left and right edges.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Show the effect radius in the preview on/off</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Copy to source</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Copies the result into the source image, so that further filters start from it.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter TransferImage Button</source>
        <translation>Transfer an image to the selective painter</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter TransferMask Button</source>
        <translation>Transfer a mask to the selective painter</translation>
    </message>
    <message>
        <source>Preset Deckkraft verändert</source>
        <translation>Preset opacity changed</translation>
    </message>
    <message>
        <source>Sie haben die Preset Deckkraft verändert. Diese wird nicht automatisch zurückgesetzt.</source>
        <translation>You have changed the preset opacity. It is not reset automatically.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Limited add</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Difference add</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double strength</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Cross-fade</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Inverse add</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hard light</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Linear light</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Vivid light</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Pin light</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colour dodge</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colour burn</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear dodge</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear burn</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Colour expand</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Colour compress</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Hard mix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratic division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Shadows dominate</translation>
    </message>
    <message>
        <source>Blendmode Schatten/Midtone dominieren</source>
        <translation>Shadows/midtones dominate</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Midtones dominate</translation>
    </message>
    <message>
        <source>Blendmode Midtone/Lichter dominieren</source>
        <translation>Midtones/highlights dominate</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Highlights dominate</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Greys dominate</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Colours dominate</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Red channel</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Green channel</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blue channel</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>No red channel</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>No green channel</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>No blue channel</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV hue</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV saturation</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV geometric</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV minimum colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV maximum colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL hue</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL saturation</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL geometric</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL minimum colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL maximum colour</translation>
    </message>
    <message>
        <source>Blendmode Neutralgrau erhalten</source>
        <translation>Keep neutral grey</translation>
    </message>
    <message>
        <source>Blendmode Luminanzdifferenz begrenzen</source>
        <translation>Limit luminance difference</translation>
    </message>
    <message>
        <source>Blendmode Sättigungsdifferenz begrenzen</source>
        <translation>Limit saturation difference</translation>
    </message>
    <message>
        <source>Blendmode RGB Differenz begrenzen</source>
        <translation>Limit RGB difference</translation>
    </message>
    <message>
        <source>Blendmode Rot Differenz begrenzen</source>
        <translation>Limit red difference</translation>
    </message>
    <message>
        <source>Blendmode Grün Differenz begrenzen</source>
        <translation>Limit green difference</translation>
    </message>
    <message>
        <source>Blendmode Blau Differenz begrenzen</source>
        <translation>Limit blue difference</translation>
    </message>
    <message>
        <source>Blendmode Warme Töne schützen</source>
        <translation>Protect warm tones</translation>
    </message>
    <message>
        <source>Blendmode Nur warme Töne</source>
        <translation>Warm tones only</translation>
    </message>
    <message>
        <source>Blendmode Kühle Töne schützen</source>
        <translation>Protect cool tones</translation>
    </message>
    <message>
        <source>Blendmode Nur Kühle Töne</source>
        <translation>Cool tones only</translation>
    </message>
    <message>
        <source>Blendmode Organisches Grün schützen</source>
        <translation>Protect organic green</translation>
    </message>
    <message>
        <source>Blendmode Nur Organisches Grün</source>
        <translation>Organic green only</translation>
    </message>
    <message>
        <source>ShProt: None</source>
        <translation>No protection</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne leicht schützen</source>
        <translation>Protect skin tones slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne schützen</source>
        <translation>Protect skin tones</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne intensiv schützen</source>
        <translation>Protect skin tones intensively</translation>
    </message>
    <message>
        <source>ShProt: nur Hauttöne zulassen</source>
        <translation>Only skin tones</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel leicht schützen</source>
        <translation>Protect blue sky slightly</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel schützen</source>
        <translation>Protect blue sky</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel intensiv schützen</source>
        <translation>Protect blue sky intensively</translation>
    </message>
    <message>
        <source>ShProt: nur blauen Himmel zulassen</source>
        <translation>Only blue sky</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün leicht schützen</source>
        <translation>Protect organic green slightly</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün schützen</source>
        <translation>Protect organic green</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün intensiv schützen</source>
        <translation>Protect organic green intensively</translation>
    </message>
    <message>
        <source>ShProt: nur organisches Grün zulassen</source>
        <translation>Only organic green</translation>
    </message>
    <message>
        <source>ShProt: 25% Glatte B. minimal</source>
        <translation>25% smooth areas, minimal</translation>
    </message>
    <message>
        <source>ShProt: 50% Glatte B. minimal</source>
        <translation>50% smooth areas, minimal</translation>
    </message>
    <message>
        <source>ShProt: 75% Glatte B. minimal</source>
        <translation>75% smooth areas, minimal</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche minimal schützen</source>
        <translation>Protect smooth areas minimally</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche leicht schützen</source>
        <translation>Protect smooth areas slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche schützen</source>
        <translation>Protect smooth areas</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche stark schützen</source>
        <translation>Protect smooth areas strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche intensiv schützen</source>
        <translation>Protect smooth areas intensively</translation>
    </message>
    <message>
        <source>ShProt: Details leicht schützen</source>
        <translation>Protect details slightly</translation>
    </message>
    <message>
        <source>ShProt: Details schützen</source>
        <translation>Protect details</translation>
    </message>
    <message>
        <source>ShProt: Details stark schützen</source>
        <translation>Protect details strongly</translation>
    </message>
    <message>
        <source>ShProt: Farben leicht schützen</source>
        <translation>Protect colours slightly</translation>
    </message>
    <message>
        <source>ShProt: Farben schützen</source>
        <translation>Protect colours</translation>
    </message>
    <message>
        <source>ShProt: Farben intensiv schützen</source>
        <translation>Protect colours intensively</translation>
    </message>
    <message>
        <source>ShProt: Grautöne leicht schützen</source>
        <translation>Protect grey tones slightly</translation>
    </message>
    <message>
        <source>ShProt: Grautöne schützen</source>
        <translation>Protect grey tones</translation>
    </message>
    <message>
        <source>ShProt: Grautöne intensiv schützen</source>
        <translation>Protect grey tones intensively</translation>
    </message>
    <message>
        <source>ShProt: Schatten schützen</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne schützen</source>
        <translation>Protect midtones</translation>
    </message>
    <message>
        <source>ShProt: Lichter schützen</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>ShProt: Schatten + Lichter schützen</source>
        <translation>Protect shadows + highlights</translation>
    </message>
    <message>
        <source>ShProt: Zentrum leicht schützen</source>
        <translation>Protect the centre slightly</translation>
    </message>
    <message>
        <source>ShProt: Zentrum schützen</source>
        <translation>Protect the centre</translation>
    </message>
    <message>
        <source>ShProt: Zentrum intensiv schützen</source>
        <translation>Protect the centre intensively</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche leicht schützen</source>
        <translation>Protect the borders slightly</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche schützen</source>
        <translation>Protect the borders</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche intensiv schützen</source>
        <translation>Protect the borders intensively</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand leicht schützen</source>
        <translation>Protect the top edge slightly</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand schützen</source>
        <translation>Protect the top edge</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand intensiv schützen</source>
        <translation>Protect the top edge intensively</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand leicht schützen</source>
        <translation>Protect the bottom edge slightly</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand schützen</source>
        <translation>Protect the bottom edge</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand intensiv schützen</source>
        <translation>Protect the bottom edge intensively</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand leicht schützen</source>
        <translation>Protect the left edge slightly</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand schützen</source>
        <translation>Protect the left edge</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand intensiv schützen</source>
        <translation>Protect the left edge intensively</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand leicht schützen</source>
        <translation>Protect the right edge slightly</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand schützen</source>
        <translation>Protect the right edge</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand intensiv schützen</source>
        <translation>Protect the right edge intensively</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne leicht schützen</source>
        <translation>Protect smooth areas + skin tones slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne schützen</source>
        <translation>Protect smooth areas + skin tones</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne stark schützen</source>
        <translation>Protect smooth areas + skin tones strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau leicht schützen</source>
        <translation>Protect smooth areas + sky blue slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau schützen</source>
        <translation>Protect smooth areas + sky blue</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau stark schützen</source>
        <translation>Protect smooth areas + sky blue strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün leicht schützen</source>
        <translation>Protect smooth areas + organic green slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün schützen</source>
        <translation>Protect smooth areas + organic green</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün stark schützen</source>
        <translation>Protect smooth areas + organic green strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum leicht schützen</source>
        <translation>Protect smooth areas + the centre slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum schützen</source>
        <translation>Protect smooth areas + the centre</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum stark schützen</source>
        <translation>Protect smooth areas + the centre strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche leicht schützen</source>
        <translation>Protect smooth areas + the borders slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche schützen</source>
        <translation>Protect smooth areas + the borders</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche stark schützen</source>
        <translation>Protect smooth areas + the borders strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten leicht schützen</source>
        <translation>Protect smooth areas + shadows slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten schützen</source>
        <translation>Protect smooth areas + shadows</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten stark schützen</source>
        <translation>Protect smooth areas + shadows strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter leicht schützen</source>
        <translation>Protect smooth areas + highlights slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter schützen</source>
        <translation>Protect smooth areas + highlights</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter stark schützen</source>
        <translation>Protect smooth areas + highlights strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details leicht schützen</source>
        <translation>Protect smooth areas + details slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details schützen</source>
        <translation>Protect smooth areas + details</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details stark schützen</source>
        <translation>Protect smooth areas + details strongly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau leicht schützen</source>
        <translation>Protect skin tones + sky blue slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau schützen</source>
        <translation>Protect skin tones + sky blue</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau stark schützen</source>
        <translation>Protect skin tones + sky blue strongly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün leicht schützen</source>
        <translation>Protect skin tones + organic green slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün schützen</source>
        <translation>Protect skin tones + organic green</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün stark schützen</source>
        <translation>Protect skin tones + organic green strongly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum leicht schützen</source>
        <translation>Protect skin tones + the centre slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum schützen</source>
        <translation>Protect skin tones + the centre</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum stark schützen</source>
        <translation>Protect skin tones + the centre strongly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche leicht schützen</source>
        <translation>Protect skin tones + the borders slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche schützen</source>
        <translation>Protect skin tones + the borders</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche stark schützen</source>
        <translation>Protect skin tones + the borders strongly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten leicht schützen</source>
        <translation>Protect skin tones + shadows slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten schützen</source>
        <translation>Protect skin tones + shadows</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten stark schützen</source>
        <translation>Protect skin tones + shadows strongly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter leicht schützen</source>
        <translation>Protect skin tones + highlights slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter schützen</source>
        <translation>Protect skin tones + highlights</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter stark schützen</source>
        <translation>Protect skin tones + highlights strongly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün leicht schützen</source>
        <translation>Protect sky blue + organic green slightly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün schützen</source>
        <translation>Protect sky blue + organic green</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün stark schützen</source>
        <translation>Protect sky blue + organic green strongly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten leicht schützen</source>
        <translation>Protect sky blue + shadows slightly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten schützen</source>
        <translation>Protect sky blue + shadows</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten stark schützen</source>
        <translation>Protect sky blue + shadows strongly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter leicht schützen</source>
        <translation>Protect sky blue + highlights slightly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter schützen</source>
        <translation>Protect sky blue + highlights</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter stark schützen</source>
        <translation>Protect sky blue + highlights strongly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details leicht schützen</source>
        <translation>Protect sky blue + details slightly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details schützen</source>
        <translation>Protect sky blue + details</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details stark schützen</source>
        <translation>Protect sky blue + details strongly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben leicht schützen</source>
        <translation>Protect sky blue + the top slightly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben schützen</source>
        <translation>Protect sky blue + the top</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben stark schützen</source>
        <translation>Protect sky blue + the top strongly</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Remove the film type</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Compare all film types on the current image and pick one</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Film type: gives the whole result the look of a photographic film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Apply the film type before the filter stack (otherwise after it)</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Apply the film type after the filter stack</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>How strongly the film type acts</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>How much film grain the film type adds</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Light effect of every tone-mapping filter</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Daylight: each tone-mapping filter runs once</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Dusk: each tone-mapping filter runs once more</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Night: each tone-mapping filter runs twice more</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detail protection</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protects fine edges from the tone mapping</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Reset the colour filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>No colour filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Red filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orange filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Yellow filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Green filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyan filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blue filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violet filter</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Hue of the colour filter</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Strength of the colour filter</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Remove the colour tone</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Colour tone: warm brown</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Colour tone: strong blue</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Colour tone: soft green</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Colour tone: cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Colour tone: pale green</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Colour tone: light violet</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Colour tone: golden yellow</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Colour tone: soft red</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacity of the colour tone</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation of the colour tone</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Hue of the colour tone</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Colour tones</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tint the whole image in one colour</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>Optimal noise reduction</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Reduce the noise of the image automatically</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Shift the automatic noise reduction</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>Optimal tonal value</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Set the brightness of the image automatically</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Shift the automatic tonal value</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>Optimal clarity</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Set the clarity of the image automatically</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Shift the automatic clarity</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>Optimal colour dynamics</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Set the colour dynamics of the image automatically</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Shift the automatic colour dynamics</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>Optimal sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Sharpen the image automatically</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Shift the automatic sharpening</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimization type: natural</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation>Optimization type: natural cool</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich warm</source>
        <translation>Optimization type: natural warm</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimization type: soft</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimization type: fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimization type: brilliant</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimization type: intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimization type: muted colours</translation>
    </message>
    <message>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation>Optimization type: colourful</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimization type: high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimization type: low key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation>Optimization type: low key colourful</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimization assistant</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Automatic optimizations of the result; each learns your usual correction</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Compare all optimization types on the current image and pick one</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>The look of the optimizations</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Forget all learned trends</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Activate all</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Switch on all five optimizations</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Switch all off</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Switch off all optimizations</translation>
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
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacity of all optimizations</translation>
    </message>
    <message>
        <source>Optimizer: Bereiche schützen</source>
        <translation>Optimiser: protect areas</translation>
    </message>
    <message>
        <source>Tooltip OptimizeProtect Combobox</source>
        <translation>Image areas the optimizations leave unchanged</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Delete all trends?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Should all trends be deleted?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>No structure type</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Structure type: landscape</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organic</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blue sky</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>clouds/fog</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Structure type: old town</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>wood/stone</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>concrete/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Structure type: beach</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>water/sky</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>clouds/spray</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Structure type: flowers</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>blossoms</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Structure type: forest</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>green foliage</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>autumn foliage</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>sky/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Structure type: desert</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sand/stone</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Structure type: snowy mountains</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>snow/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Structure type: sharpness</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>high sharpness</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>medium sharpness</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>low sharpness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Structure type: brightness</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Structure type: colour</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>strong colour</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normal colour</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>weak colour</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Treat the kinds of structure in the image separately</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Show the detected structure classes</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Set all strengths to 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Set all strengths to 100 %</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Strength of this structure class</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Smoothing of the structure classes</translation>
    </message>
    <message>
        <source>LUT Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip LUT Intensity Slider</source>
        <translation>Sets the look&apos;s intensity.</translation>
    </message>
    <message>
        <source>LUT Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip LUT Brightness Slider</source>
        <translation>Sets the look&apos;s brightness.</translation>
    </message>
    <message>
        <source>LUT Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip LUT Contrast Slider</source>
        <translation>Sets the look&apos;s contrast.</translation>
    </message>
    <message>
        <source>LUT Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip LUT Saturation Slider</source>
        <translation>Sets the look&apos;s saturation.</translation>
    </message>
    <message>
        <source>LUT Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>tooltip LUT Compression Slider</source>
        <translation>Sets the look&apos;s compression.</translation>
    </message>
    <message>
        <source>LUT Whitepoint</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>tooltip LUT Whitepoint Slider</source>
        <translation>Sets the look&apos;s white point.</translation>
    </message>
    <message>
        <source>LUT Blackpoint</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>tooltip LUT Blackpoint Slider</source>
        <translation>Sets the look&apos;s black point.</translation>
    </message>
    <message>
        <source>LUT balance white</source>
        <translation>White</translation>
    </message>
    <message>
        <source>tooltip LUT balance white Slider</source>
        <translation>Sets the look&apos;s white.</translation>
    </message>
    <message>
        <source>LUT balance black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip LUT balance black Slider</source>
        <translation>Sets the look&apos;s black.</translation>
    </message>
    <message>
        <source>LUT balance red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip LUT balance red Slider</source>
        <translation>Sets the look&apos;s red.</translation>
    </message>
    <message>
        <source>LUT balance green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip LUT balance green Slider</source>
        <translation>Sets the look&apos;s green.</translation>
    </message>
    <message>
        <source>LUT balance blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip LUT balance blue Slider</source>
        <translation>Sets the look&apos;s blue.</translation>
    </message>
    <message>
        <source>LUT balance colortemp</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>tooltip LUT balance colortemp Slider</source>
        <translation>Sets the look&apos;s colour temperature.</translation>
    </message>
    <message>
        <source>LUT balance hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip LUT balance hue Slider</source>
        <translation>Sets the look&apos;s hue.</translation>
    </message>
    <message>
        <source>LUT balance Light red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light red Slider</source>
        <translation>Sets the look&apos;s red.</translation>
    </message>
    <message>
        <source>LUT balance Light green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light green Slider</source>
        <translation>Sets the look&apos;s green.</translation>
    </message>
    <message>
        <source>LUT balance Light blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light blue Slider</source>
        <translation>Sets the look&apos;s blue.</translation>
    </message>
    <message>
        <source>LUT balance Light colortemp</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light colortemp Slider</source>
        <translation>Sets the look&apos;s colour temperature.</translation>
    </message>
    <message>
        <source>LUT balance light hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip LUT balance light hue Slider</source>
        <translation>Sets the look&apos;s hue.</translation>
    </message>
    <message>
        <source>LUT balance Shadow red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow red Slider</source>
        <translation>Sets the look&apos;s red.</translation>
    </message>
    <message>
        <source>LUT balance Shadow green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow green Slider</source>
        <translation>Sets the look&apos;s green.</translation>
    </message>
    <message>
        <source>LUT balance Shadow blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow blue Slider</source>
        <translation>Sets the look&apos;s blue.</translation>
    </message>
    <message>
        <source>LUT balance Shadow colortemp</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow colortemp Slider</source>
        <translation>Sets the look&apos;s colour temperature.</translation>
    </message>
    <message>
        <source>LUT balance shadow hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip LUT balance shadow hue Slider</source>
        <translation>Sets the look&apos;s hue.</translation>
    </message>
    <message>
        <source>LUT colortone red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Slider</source>
        <translation>Sets the look&apos;s red.</translation>
    </message>
    <message>
        <source>LUT colortone red Saturation</source>
        <translation>Red saturation</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Saturation Slider</source>
        <translation>Sets the look&apos;s red saturation.</translation>
    </message>
    <message>
        <source>LUT colortone red Brightness</source>
        <translation>Red brightness</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Brightness Slider</source>
        <translation>Sets the look&apos;s red brightness.</translation>
    </message>
    <message>
        <source>LUT colortone red Contrast</source>
        <translation>Red contrast</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Contrast Slider</source>
        <translation>Sets the look&apos;s red contrast.</translation>
    </message>
    <message>
        <source>LUT colortone yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>tooltip LUT balance yellow Slider</source>
        <translation>Changes the yellow hue of the look.</translation>
    </message>
    <message>
        <source>LUT colortone yellow Saturation</source>
        <translation>Yellow saturation</translation>
    </message>
    <message>
        <source>tooltip LUT colortone yellow Saturation Slider</source>
        <translation>Sets the look&apos;s yellow saturation.</translation>
    </message>
    <message>
        <source>LUT colortone yellow Brightness</source>
        <translation>Yellow brightness</translation>
    </message>
    <message>
        <source>tooltip LUT colortone yellow Brightness Slider</source>
        <translation>Sets the look&apos;s yellow brightness.</translation>
    </message>
    <message>
        <source>LUT colortone yellow Contrast</source>
        <translation>Yellow contrast</translation>
    </message>
    <message>
        <source>tooltip LUT colortone yellow Contrast Slider</source>
        <translation>Sets the look&apos;s yellow contrast.</translation>
    </message>
    <message>
        <source>LUT colortone green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Slider</source>
        <translation>Sets the look&apos;s green.</translation>
    </message>
    <message>
        <source>LUT colortone green Saturation</source>
        <translation>Green saturation</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Saturation Slider</source>
        <translation>Sets the look&apos;s green saturation.</translation>
    </message>
    <message>
        <source>LUT colortone green Brightness</source>
        <translation>Green brightness</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Brightness Slider</source>
        <translation>Sets the look&apos;s green brightness.</translation>
    </message>
    <message>
        <source>LUT colortone green Contrast</source>
        <translation>Green contrast</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Contrast Slider</source>
        <translation>Sets the look&apos;s green contrast.</translation>
    </message>
    <message>
        <source>LUT colortone cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Slider</source>
        <translation>Sets the look&apos;s cyan.</translation>
    </message>
    <message>
        <source>LUT colortone cyan Saturation</source>
        <translation>Cyan saturation</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Saturation Slider</source>
        <translation>Sets the look&apos;s cyan saturation.</translation>
    </message>
    <message>
        <source>LUT colortone cyan Brightness</source>
        <translation>Cyan brightness</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Brightness Slider</source>
        <translation>Sets the look&apos;s cyan brightness.</translation>
    </message>
    <message>
        <source>LUT colortone cyan Contrast</source>
        <translation>Cyan contrast</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Contrast Slider</source>
        <translation>Sets the look&apos;s cyan contrast.</translation>
    </message>
    <message>
        <source>LUT colortone blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Slider</source>
        <translation>Sets the look&apos;s blue.</translation>
    </message>
    <message>
        <source>LUT colortone blue Saturation</source>
        <translation>Blue saturation</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Saturation Slider</source>
        <translation>Sets the look&apos;s blue saturation.</translation>
    </message>
    <message>
        <source>LUT colortone blue Brightness</source>
        <translation>Blue brightness</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Brightness Slider</source>
        <translation>Sets the look&apos;s blue brightness.</translation>
    </message>
    <message>
        <source>LUT colortone blue Contrast</source>
        <translation>Blue contrast</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Contrast Slider</source>
        <translation>Sets the look&apos;s blue contrast.</translation>
    </message>
    <message>
        <source>LUT colortone purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Slider</source>
        <translation>Sets the look&apos;s purple.</translation>
    </message>
    <message>
        <source>LUT colortone purple Saturation</source>
        <translation>Purple saturation</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Saturation Slider</source>
        <translation>Sets the look&apos;s purple saturation.</translation>
    </message>
    <message>
        <source>LUT colortone purple Brightness</source>
        <translation>Purple brightness</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Brightness Slider</source>
        <translation>Sets the look&apos;s purple brightness.</translation>
    </message>
    <message>
        <source>LUT colortone purple Contrast</source>
        <translation>Purple contrast</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Contrast Slider</source>
        <translation>Sets the look&apos;s purple contrast.</translation>
    </message>
    <message>
        <source>LUT protect lights</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>tooltip LUT protect lights Slider</source>
        <translation>How much the look spares: highlights.</translation>
    </message>
    <message>
        <source>LUT protect mintones</source>
        <translation>Protect midtones</translation>
    </message>
    <message>
        <source>tooltip LUT protect midtones Slider</source>
        <translation>How much midtones keep their colour.</translation>
    </message>
    <message>
        <source>LUT protect shadows</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>tooltip LUT protect shadows Slider</source>
        <translation>How much the look spares: shadows.</translation>
    </message>
    <message>
        <source>LUT protect saturation</source>
        <translation>Protect saturation</translation>
    </message>
    <message>
        <source>tooltip LUT protect saturation Slider</source>
        <translation>How much the look spares: saturation.</translation>
    </message>
    <message>
        <source>LUT protect skin</source>
        <translation>Protect skin</translation>
    </message>
    <message>
        <source>tooltip LUT protect skin Slider</source>
        <translation>How much the look spares: skin.</translation>
    </message>
    <message>
        <source>LUT protect sky</source>
        <translation>Protect sky</translation>
    </message>
    <message>
        <source>tooltip LUT protect sky Slider</source>
        <translation>How much the look spares: sky.</translation>
    </message>
    <message>
        <source>LUT protect organic</source>
        <translation>Protect greens</translation>
    </message>
    <message>
        <source>tooltip LUT protect sky organic</source>
        <translation>How much greens keep their colour.</translation>
    </message>
    <message>
        <source>LUT Title</source>
        <translation>LUT look</translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation>A colour look from a 3D LUT, with its strength, balance, colour tones and protection.</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation>Remove the look and reset every control of this area.</translation>
    </message>
    <message>
        <source>LUT from Image</source>
        <translation>From image</translation>
    </message>
    <message>
        <source>tooltip LUT from Image</source>
        <translation>Create a look from a reference image.</translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation>Switch the look on or off.</translation>
    </message>
    <message>
        <source>tooltip Creaste new Lut</source>
        <translation>Create a new look.</translation>
    </message>
    <message>
        <source>tooltip CreateLutFromImageDifference Button</source>
        <translation>Create a look from the difference between two images.</translation>
    </message>
    <message>
        <source>tooltip LUT from HaldImage</source>
        <translation>Load a look from a Hald image.</translation>
    </message>
    <message>
        <source>tooltip LUT from file</source>
        <translation>Load a look from a .cube file.</translation>
    </message>
    <message>
        <source>tooltip LUT Prev Image Button</source>
        <translation>The previous reference image.</translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation>The reference image of the look.</translation>
    </message>
    <message>
        <source>tooltip LUT Next Image Button</source>
        <translation>The next reference image.</translation>
    </message>
    <message>
        <source>tooltip LUT Size17 Button</source>
        <translation>Look with 17 points per axis.</translation>
    </message>
    <message>
        <source>tooltip LUT Size25 Button</source>
        <translation>Look with 25 points per axis.</translation>
    </message>
    <message>
        <source>tooltip LUT Size32 Button</source>
        <translation>Look with 32 points per axis.</translation>
    </message>
    <message>
        <source>tooltip LUT Size64 Button</source>
        <translation>Look with 64 points per axis.</translation>
    </message>
    <message>
        <source>tooltip LUT Type1 Button</source>
        <translation>Look type 1.</translation>
    </message>
    <message>
        <source>tooltip LUT Type2 Button</source>
        <translation>Look type 2.</translation>
    </message>
    <message>
        <source>tooltip LUT Type3 Button</source>
        <translation>Look type 3.</translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation>Look database</translation>
    </message>
    <message>
        <source>tooltip LUT Browser Button</source>
        <translation>Compare the looks of the database on the image.</translation>
    </message>
    <message>
        <source>Tooltip LUT Styles Combobox</source>
        <translation>The looks of the database.</translation>
    </message>
    <message>
        <source>LUT nichts ausgewählt</source>
        <translation>Nothing selected</translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation>Add the current look to the database.</translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation>Remove the chosen look from the database.</translation>
    </message>
    <message>
        <source>LUT Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>tooltip LUT Save Button</source>
        <translation>Save the look as a .cube file.</translation>
    </message>
    <message>
        <source>LUT Export Hald</source>
        <translation>Export Hald</translation>
    </message>
    <message>
        <source>tooltip LUT Save Hald Button</source>
        <translation>Save the look as a Hald image.</translation>
    </message>
    <message>
        <source>LUT Layermethod</source>
        <translation>Blend mode</translation>
    </message>
    <message>
        <source>tooltip LUT Layer Browser Button</source>
        <translation>Compare the blend modes on the image.</translation>
    </message>
    <message>
        <source>Tooltip LUT Layermethod Combobox</source>
        <translation>How the look is blended with the image.</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Parameter Button</source>
        <translation>Reset the look controls.</translation>
    </message>
    <message>
        <source>LUT parameter Areas</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>tooltip LUT parameter button</source>
        <translation>Show or hide the look controls.</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Balance Button</source>
        <translation>Reset the balance.</translation>
    </message>
    <message>
        <source>LUT balance Areas</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>tooltip LUT balance button</source>
        <translation>Show or hide the balance.</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Colortone Button</source>
        <translation>Reset the colour tones.</translation>
    </message>
    <message>
        <source>LUT colortone Areas</source>
        <translation>Colour tones</translation>
    </message>
    <message>
        <source>tooltip LUT colortone button</source>
        <translation>Show or hide the colour tones.</translation>
    </message>
    <message>
        <source>LUT Palette Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip LUT Palette Sättigung Button</source>
        <translation>Show the saturation controls of the colour tones.</translation>
    </message>
    <message>
        <source>LUT Palette Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip LUT Palette Helligkeit Button</source>
        <translation>Show the brightness controls of the colour tones.</translation>
    </message>
    <message>
        <source>LUT Palette Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip LUT Palette Kontrast Button</source>
        <translation>Show the contrast controls of the colour tones.</translation>
    </message>
    <message>
        <source>Tooltip LUT Colortone Colorspace Combobox</source>
        <translation>The colour space the colour tones are changed in.</translation>
    </message>
    <message>
        <source>Colortone Colorspace HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Colortone Colorspace HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Protect Button</source>
        <translation>Reset the protection.</translation>
    </message>
    <message>
        <source>LUT protect Areas</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>tooltip LUT protect button</source>
        <translation>Show or hide the protection.</translation>
    </message>
    <message>
        <source>LUT Balance Lichter Überschrift</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>LUT Balance Schatten Überschrift</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip LUT SetDatabaseFolder Button</source>
        <translation>Choose the folder of the look database.</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Remove operator</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Remove the operator &quot;%1&quot; from the list?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Remove all operators from the list?</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Layer effect: </translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Adds simulated film grain to the result: natural grain, fractal grain or both</translation>
    </message>
    <message>
        <source>Tooltip GrainQuality ComboBox</source>
        <translation>Grain quality: the number of grain passes</translation>
    </message>
    <message>
        <source>GrainQuality 1 - körnig</source>
        <translation>Grain quality 1 - coarse</translation>
    </message>
    <message>
        <source>GrainQuality 2 - ausgewogen</source>
        <translation>Grain quality 2 - balanced</translation>
    </message>
    <message>
        <source>GrainQuality 3 - fein</source>
        <translation>Grain quality 3 - fine</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace RGB</source>
        <translation>Add the grain in the RGB colour space</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace HSV</source>
        <translation>Add the grain in the HSV colour space</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace HSL</source>
        <translation>Add the grain in the HSL colour space</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Draw a new random grain pattern</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Strength of the natural grain as a film speed</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Size of the natural grain</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Strength of the fractal grain as a film speed</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Iteration quality of the fractal grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Reset the natural grain</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Natural film grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Switch natural film grain on or off</translation>
    </message>
    <message>
        <source>Tooltip GrainAnalogProtect Combobox</source>
        <translation>Keep the natural grain out of these parts of the image</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Shape of the grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain over the whole image</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain in the highlights</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain in the shadows</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain in the highlights and shadows</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Reset the fractal grain</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Fractal film grain</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Switch fractal film grain on or off</translation>
    </message>
    <message>
        <source>Tooltip GrainFraktalProtect Combobox</source>
        <translation>Keep the fractal grain out of these parts of the image</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation>inactive</translation>
    </message>
    <message>
        <source>Bildmittelwert</source>
        <translation>Image mean</translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation>Supersampling</translation>
    </message>
    <message>
        <source>Supersampling Konturenschutz</source>
        <translation>Supersampling with contour protection</translation>
    </message>
    <message>
        <source>intelligenter Farbraum (SCA)</source>
        <translation>Smart colour space (SCA)</translation>
    </message>
    <message>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>How luminance is derived from colour: fixed weights, weights measured from the image, or per pixel</translation>
    </message>
    <message>
        <source>Tooltip SCA ComboBox</source>
        <translation>Choose how luminance is derived from colour</translation>
    </message>
    <message>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Show the smart colour space on or off</translation>
    </message>
    <message>
        <source>Virtual Detail</source>
        <translation>Virtual Detail</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Area</source>
        <translation>Adds synthetic fine structure to the chosen materials</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail Reset</source>
        <translation>Reset the virtual detail</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail ComboBox</source>
        <translation>Virtual detail presets</translation>
    </message>
    <message>
        <source>Tooltip VD Material Button</source>
        <translation>Add virtual detail for this material</translation>
    </message>
    <message>
        <source>VD: Bereiche schützen</source>
        <translation>Protect areas</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetailProtect Combobox</source>
        <translation>Keep the virtual detail out of these parts of the image</translation>
    </message>
    <message>
        <source>VD: Farbtone maskieren</source>
        <translation>Mask colour tones</translation>
    </message>
    <message>
        <source>VD Type01 Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>VD Type02 Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>VD Type03 Technic</source>
        <translation>Technology</translation>
    </message>
    <message>
        <source>VD Type04 Animal</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>VD Type05 Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>VD Type06 Flower</source>
        <translation>Flower</translation>
    </message>
    <message>
        <source>VD Type07 Mountain</source>
        <translation>Mountain</translation>
    </message>
    <message>
        <source>VD Type08 Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Strength Slider</source>
        <translation>Overall strength of the virtual detail</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Grey Slider</source>
        <translation>Virtual detail in grey tones</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Red Slider</source>
        <translation>Virtual detail in red tones</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Yellow Slider</source>
        <translation>Virtual detail in yellow tones</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Green Slider</source>
        <translation>Virtual detail in green tones</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Cyan Slider</source>
        <translation>Virtual detail in cyan tones</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Blue Slider</source>
        <translation>Virtual detail in blue tones</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Purple Slider</source>
        <translation>Virtual detail in purple tones</translation>
    </message>
    <message>
        <source>VD Preset: Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Gering</source>
        <translation>Landscape - low</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Stark</source>
        <translation>Landscape - strong</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Intensiv</source>
        <translation>Landscape - intense</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Berge</source>
        <translation>Landscape - mountains</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Blumen</source>
        <translation>Landscape - flowers</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Tropisch</source>
        <translation>Landscape - tropical</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Gering</source>
        <translation>Architecture - low</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Stark</source>
        <translation>Architecture - strong</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Intensiv</source>
        <translation>Architecture - intense</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Beton</source>
        <translation>Architecture - mostly concrete</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Holz</source>
        <translation>Architecture - mostly wood</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Gering</source>
        <translation>Portrait - low</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Stark</source>
        <translation>Portrait - strong</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Intensiv</source>
        <translation>Portrait - intense</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Haustiere</source>
        <translation>Portrait - pets</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Wildtiere</source>
        <translation>Portrait - wild animals</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Gering</source>
        <translation>Technology - low</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Stark</source>
        <translation>Technology - strong</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Intensiv</source>
        <translation>Technology - intense</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Gering</source>
        <translation>Documents - low</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Stark</source>
        <translation>Documents - strong</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Intensiv</source>
        <translation>Documents - intense</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - vergilbtes Papier</source>
        <translation>Documents - yellowed paper</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - altes Dokument</source>
        <translation>Documents - old document</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Switch optimizations on?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>For a good comparison of the optimization assistant&apos;s presets, the tonal value and clarity optimizations should be active. Do you want to activate these optimizations?</translation>
    </message>
    <message>
        <source>Focus-Peaking Title</source>
        <translation>Focus peaking</translation>
    </message>
    <message>
        <source>tooltip Focus-Peaking Area</source>
        <translation>Focus peaking marks the sharp parts of the result in colour. Below the controls a graph shows how the sharpness of the image is distributed and where the threshold lies.</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking Reset</source>
        <translation>Switch focus peaking off and reset the threshold</translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Button</source>
        <translation>Focus peaking on/off: marks the sharp parts of the result</translation>
    </message>
    <message>
        <source>Focus Peaking</source>
        <translation>Focus Peaking</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking TransferMask</source>
        <translation>Hand the focus-peaking mask of the full-size result to the local adjustments as a mask</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking SaveMask</source>
        <translation>Save the focus-peaking mask of the full-size result as an image file</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Sharpness threshold</translation>
    </message>
    <message>
        <source>tooltip FocusPeakingValue Slider</source>
        <translation>From which sharpness on a part of the image is marked</translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Histogramm Label</source>
        <translation>Distribution of the sharpness in the image; the marked part begins at the threshold</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Local adjustments</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Paint local corrections with brushes and masks</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Apply the local adjustments before the optimiser, film type and grain instead of after them</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Open local adjustments</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Open the local adjustments window on the full-size result</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Local adjustments on/off</translation>
    </message>
    <message>
        <source>Tooltip SelectivePainterAmbientLight Reset</source>
        <translation>Reset the ambient light</translation>
    </message>
    <message>
        <source>Tooltip SelectivePainterAmbientLight Combobox</source>
        <translation>How the ambient light falls on the painted masks</translation>
    </message>
    <message>
        <source>Ambient Light: Inaktiv</source>
        <translation>Ambient light: inactive</translation>
    </message>
    <message>
        <source>Ambient Light: Homogen</source>
        <translation>Ambient light: homogeneous</translation>
    </message>
    <message>
        <source>Ambient Light: Konturiert</source>
        <translation>Ambient light: contoured</translation>
    </message>
    <message>
        <source>Tooltip SelectivePainterAmbientLight Active</source>
        <translation>Ambient light on/off</translation>
    </message>
    <message>
        <source>tooltip SelectivePainterAmbientLight Intensity Slider</source>
        <translation>Strength of the ambient light</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip SelectivePainterAmbientLight Softness Slider</source>
        <translation>Softness of the ambient light&apos;s transitions</translation>
    </message>
    <message>
        <source>ColorModule Title</source>
        <translation>Colour module</translation>
    </message>
    <message>
        <source>tooltip ColorModule</source>
        <translation>Change colour ranges in layers</translation>
    </message>
    <message>
        <source>ColorModule öffnen</source>
        <translation>Open colour module</translation>
    </message>
    <message>
        <source>tooltip ColorModule Öffnen</source>
        <translation>Open the colour module on the current result</translation>
    </message>
    <message>
        <source>tooltip ColorModule an/aus</source>
        <translation>Colour module on/off</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dirt</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Retouch scratches and sensor dirt</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Open correction window</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Open the correction window for scratches and sensor dirt</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Scratch and sensor-dirt corrections on/off</translation>
    </message>
    <message>
        <source>Ambient Light Aktivierung</source>
        <translation>Activating the ambient light</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gespeichert werden.</source>
        <translation>The file %1 could not be saved.</translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation>My LUT style</translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation>Save LUT</translation>
    </message>
    <message>
        <source>Hald-Bild Groesse</source>
        <translation>Hald image size</translation>
    </message>
    <message>
        <source>In welcher Groesse soll das Hald-Bild gespeichert werden?</source>
        <translation>At which size should the Hald image be saved?</translation>
    </message>
    <message>
        <source>25 Stuetzpunkte</source>
        <translation>25 grid points</translation>
    </message>
    <message>
        <source>64 Stuetzpunkte</source>
        <translation>64 grid points</translation>
    </message>
    <message>
        <source>256 Stuetzpunkte</source>
        <translation>256 grid points</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LUT als Hald-Bild speichern</source>
        <translation>Save LUT as Hald image</translation>
    </message>
    <message>
        <source>Hald Bild zu LUT kovertieren</source>
        <translation>Convert Hald image to LUT</translation>
    </message>
    <message>
        <source>Es wurde kein gueltiges Hald Bild gefunden.</source>
        <translation>No valid Hald image was found.</translation>
    </message>
    <message>
        <source>LUT from Hald-25</source>
        <translation>LUT from Hald-25</translation>
    </message>
    <message>
        <source>LUT from Hald-64</source>
        <translation>LUT from Hald-64</translation>
    </message>
    <message>
        <source>LUT from Hald-256</source>
        <translation>LUT from Hald-256</translation>
    </message>
    <message>
        <source>LUT neu erstellen</source>
        <translation>Create new LUT</translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</source>
        <translation>Do you want to create a new empty LUT photo style and discard your current settings?</translation>
    </message>
    <message>
        <source>LUT Name create new</source>
        <translation>New LUT</translation>
    </message>
    <message>
        <source>Ambient Light Aktivierung Text</source>
        <translation>The ambient light works on the masks of the local adjustments. No mask is enabled yet: the light shows once you paint and enable a mask.</translation>
    </message>
    <message>
        <source>kein LUT vorhanden</source>
        <translation>No LUT available</translation>
    </message>
    <message>
        <source>Es sind keine LUT Stile gespeichert.</source>
        <translation>No LUT styles are stored.</translation>
    </message>
    <message>
        <source>LUT Browser</source>
        <translation>LUT Browser</translation>
    </message>
    <message>
        <source>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation>Start the LUT browser although the current settings will be lost?</translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation>Add LUT style</translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation>Name of the style:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Name &quot;%1&quot; kann nicht als Dateiname verwendet werden.</source>
        <translation>The name &quot;%1&quot; cannot be used as a file name.</translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation>Delete LUT style</translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation>Do you want to delete the selected LUT style?</translation>
    </message>
    <message>
        <source>LUT Datenbank-Pfad auswählen</source>
        <translation>Choose the LUT database folder</translation>
    </message>
    <message>
        <source>Pfad gesetzt</source>
        <translation>Folder set</translation>
    </message>
    <message numerus="yes">
        <source>Der LUT Datenbankpfad wurde gesetzt. Es wurden %n LUT-Dateien (.cube) importiert.</source>
        <translation>
            <numerusform>The LUT database folder was set. It holds %n LUT file (.cube).</numerusform>
            <numerusform>The LUT database folder was set. It holds %n LUT files (.cube).</numerusform>
        </translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation>The LUT file could not be loaded.</translation>
    </message>
    <message>
        <source>LUT message lut file loaded: %1</source>
        <translation>LUT file: %1</translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation>Size found: %1</translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation>Allowed sizes: 2 to %1</translation>
    </message>
    <message>
        <source>LUT message rows found: %1</source>
        <translation>Data rows found: %1 (a LUT of size N needs exactly N × N × N rows)</translation>
    </message>
    <message>
        <source>Die Datei ist größer als jede gültige LUT-Datei (höchstens %1 MB).</source>
        <translation>The file is larger than any valid LUT file (at most %1 MB).</translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation>LUT not loadable</translation>
    </message>
    <message>
        <source>LUT-Datei einladen</source>
        <translation>Load LUT file</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Real-time playback</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Real-time playback only works in preview mode. Switch preview mode on now?</translation>
    </message>
    <message>
        <source>LUT-Datei</source>
        <translation>LUT file</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Paste geometries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Paste all geometries from the clipboard?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all geometries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Remove all geometries for this effect?</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget vornel VERSION_PRO</source>
        <translation>&lt;p&gt;&lt;b&gt;Expert mode&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you develop the processed image: choose filters, stack them and set their parameters, and finish the picture with the areas of this dock.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>&lt;p&gt;While a slider is dragged, the preview follows in real time.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget PanoramaMode</source>
        <translation>&lt;p&gt;In 360-degree panorama mode the filters treat the left and right edges of the image as neighbours.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish and send the result back to Lightroom.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and send the result back to Photoshop.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish and send the result back to Photoshop Elements.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancel and return to the calling program without a result.</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Opens the original and the result in the comparison window.</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Comparison window</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Shows the pixels under the mouse at 1:1, the original beside the result. Click the picture to switch between split and side-by-side view; %1 locks the magnifier in place.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Comparison view</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Exports the before-and-after animation as a web page with its image sequence.</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>The title shown on the web page.</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>The author shown on the web page.</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>The JPEG quality of the animation frames: higher gives better pictures and larger files.</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Asks for a folder and writes the web page with its animation frames there.</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Finish mode: shows the finishing areas (film type, optimiser, colour space, virtual detail, grain, local adjustments, LUT, focus peaking).</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Expert mode: shows the filter list, the stack of chosen filters with their parameters and the information assistant.</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Information assistant</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Lists the finishing functions that are still active while expert mode hides their areas.</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>no special functions active</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Back to finish mode, where the colour filter is set.</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation>Colour filter active</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Switch the colour filter off.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Back to finish mode, where the film type is set.</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Film type active</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Switch the film type off.</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Back to finish mode, where the optimiser assistant is set.</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Optimiser assistant active</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Switch the optimiser assistant off.</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Back to finish mode, where the HSL blend is set.</translation>
    </message>
    <message>
        <source>HSLBlend aktiv</source>
        <translation>HSL blend active</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>Switch the HSL blend off.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Back to finish mode, where the colour toning is set.</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Colour toning active</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Switch the colour toning off.</translation>
    </message>
    <message>
        <source>tooltip InfoArea VirtualDetail Button</source>
        <translation>Back to finish mode, where the virtual detail is set.</translation>
    </message>
    <message>
        <source>Virtual Detail aktiv</source>
        <translation>Virtual detail active</translation>
    </message>
    <message>
        <source>tooltip InfoArea VirtualDetail Clear Button</source>
        <translation>Switch the virtual detail off.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Back to finish mode, where the natural grain is set.</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Natural grain active</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Switch the natural grain off.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Back to finish mode, where the fractal grain is set.</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Fractal grain active</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Switch the fractal grain off.</translation>
    </message>
    <message>
        <source>tooltip InfoArea LUT Button</source>
        <translation>Back to finish mode, where the LUT look is set.</translation>
    </message>
    <message>
        <source>LUT aktiv</source>
        <translation>LUT active</translation>
    </message>
    <message>
        <source>tooltip InfoArea LUT Clear Button</source>
        <translation>Switch the LUT look off.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Button</source>
        <translation>Back to finish mode, where the focus peaking is set.</translation>
    </message>
    <message>
        <source>Focus-Peaking aktiv</source>
        <translation>Focus peaking active</translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Clear Button</source>
        <translation>Switch the focus peaking off.</translation>
    </message>
    <message>
        <source>My LUT Savename</source>
        <translation>My LUT style</translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Überschrift</source>
        <translation>LUT style from the difference between source and result</translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Inhalt</source>
        <translation>The colours of the current result are compared with those of the source image and stored as a LUT style. All other effects are then switched off, so that the LUT alone gives the look. The LUT is learnt at full size, which may take a moment.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Dateiname LUT from Difference</source>
        <translation>LUT from image difference</translation>
    </message>
    <message>
        <source>LUT Fotostil erzeugen</source>
        <translation>Creating LUT style</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Diafilm brillant</source>
        <translation>Slide film, brilliant</translation>
    </message>
    <message>
        <source>Diafilm warm</source>
        <translation>Slide film, warm</translation>
    </message>
    <message>
        <source>Negativfilm weich</source>
        <translation>Negative film, soft</translation>
    </message>
    <message>
        <source>Negativfilm Portrait</source>
        <translation>Negative film, portrait</translation>
    </message>
    <message>
        <source>Kinofilm kühl</source>
        <translation>Cinema film, cool</translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation>Instant picture</translation>
    </message>
    <message>
        <source>Kinofilm warm</source>
        <translation>Cinema film, warm</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Cross processing</translation>
    </message>
    <message>
        <source>Verblasst</source>
        <translation>Faded</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>Black and white, classic</translation>
    </message>
    <message>
        <source>Schwarzweiß hart</source>
        <translation>Black and white, hard</translation>
    </message>
    <message>
        <source>Schwarzweiß weich</source>
        <translation>Black and white, soft</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>The first preset: its operators come first.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>The second preset: its operators follow those of the first.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>The first preset on the current image.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>The second preset on the current image.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Both presets combined, on the current image.</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Save the combination as a new user preset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Close without combining</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Combine presets&lt;/h3&gt;&lt;p&gt;Choose two presets. The new preset applies all operators of the first preset, followed by all operators of the second one. Unsaved changes of a preset are included.&lt;/p&gt;&lt;p&gt;Click &lt;b&gt;Combine&lt;/b&gt; and enter a name to keep the result as a new user preset.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zusammen haben die beiden Voreinstellungen %1 Operatoren; eine Voreinstellung darf höchstens %2 haben.</source>
        <translation>Together the two presets hold %1 operators; a preset may hold no more than %2.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Favourit</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation>Set search filter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Give this preset a search filter.</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Reset preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the preset &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Click the picture to apply this preset to your image.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget vornel</source>
        <translation>&lt;b&gt;Presets&lt;/b&gt;&lt;br&gt;Each tile shows a preset on your image. Click a picture to apply the preset; the buttons beside it mark it as a favourite, duplicate it or reset it.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>&lt;br&gt;The combiner mixes presets into new ones.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>&lt;br&gt;Import and export share presets as files.</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Zeichnungen</source>
        <translation>Drawings</translation>
    </message>
    <message>
        <source>Fotostil</source>
        <translation>Photo style</translation>
    </message>
    <message>
        <source>Lichteffekt</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <source>Kirlian</source>
        <translation>Kirlian</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Colour scheme</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>tooltip Galerie erstellen</source>
        <translation>Create a gallery of the presets</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Browse the presets on your image</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Preset Import</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Import preset files</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Preset Export</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Export preset files</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Search the presets by name</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Show the presets with this search filter</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Custom search</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>No search filter</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets already present:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Presets belonging to add-ons:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset import</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Empty selection</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>No presets are currently selected</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Many images to compute</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>A great many presets are currently active for the browser. Do you really want to compute them all?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Preview mode?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Should the gallery be created at preview size?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose save folder</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Original image</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Cancel computation?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Do you really want to cancel the creation of the gallery?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>created with</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error has occurred: see the log, or continue</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>1st order BSpline</source>
        <translation>1st order BSpline</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>cubic bspline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubic</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-Spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>sinc filter</translation>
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
        <translation>Vornel Qel RAW development</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Size of the developed image relative to the RAW file and the resampling method.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Scale of the image area in percent: 100 % keeps the camera resolution.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Resampling filter used when the image is scaled.</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convert the RAW image into the chosen colour space.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Target colour space of the RAW development.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW options</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Automatic corrections applied while a RAW file is developed.</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>automatic colour normalisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Balances the colour channels of the developed image automatically.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Camera display adaptation</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Adapts the brightness of the developed image to the preview the camera embedded in the RAW file.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatic optimisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimises the tonal range of the developed image (together with the camera display adaptation).</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>automatic rotation</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Rotates loaded images upright according to their EXIF orientation.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Reset the RAW development settings to their defaults</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Show this window before every new RAW exposure series is loaded.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Confirm the settings and continue</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Night shot</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Old vaults</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interiors</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botany</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Waters</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro shot</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Image type</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>The kind of subject in the images.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Reduce the noise of the RAW images.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Quality normal</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Fast noise reduction.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Quality high</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>High-quality noise reduction.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Quality ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Strongest noise reduction; takes longest.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Strength of the noise reduction.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>reduce noise more in dark images</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dark images get a stronger noise reduction.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>correct hot pixels</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Removes single bright sensor pixels.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimise the exposure of the images.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>optimise exposure</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimises the exposure of each image of the series.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimise the colours of dark areas</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Corrects the colours of dark areas.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>extract details in highlights</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Recovers details in bright areas.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>use original sensor data (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Works on the sensor data of the RAW file.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Align the images of the series with each other.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Quality fast</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Normal alignment.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Precise alignment.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Very precise alignment.</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Quality ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Most precise alignment; takes very long.</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>MTB size 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>MTB size 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>MTB size 6</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Size of the threshold bitmaps used for alignment.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Interpolation none</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Interpolation linear</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Interpolation quadratic</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Interpolation cubic</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Interpolation S-curve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Interpolation S-curve quadratic</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Interpolation S-curve cubic</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation that reduces alignment artefacts.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatic crop of aligned images</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Crops the borders that alignment leaves.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>correct shift</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrects a shift of the camera.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>correct camera rotation</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrects a rotation of the camera.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>correct camera zoom</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrects a change of the focal length.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>correct movement/ shear/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrects movement, shear and rotation.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>correct micro details</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Aligns fine details.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Accuracy of the alignment.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>How far the alignment searches.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>use genetic algorithm</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Searches the alignment with a genetic algorithm.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts: parts of the picture that moved between the exposures.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>use local MTB</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Finds movement locally, region by region.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>The kind of subject the local search is tuned for.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>How strongly ghosts are removed.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>How sharply the corrected regions are bounded.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>For panoramas: the exposures are not aligned to each other first.</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Gradient from the top.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Gradient from the bottom.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Gradient from the left.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Gradient from the right.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Gradient from the centre outwards.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Gradient from the edges inwards.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Gradient from the corners.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Soft gradient over the whole picture.</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation>Gradient size</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>How far the gradient reaches.</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Gradient lower limit</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>The least the gradient weights any part of the picture.</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention: long calculation time</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Alignment mode ultra leads to very long calculation times.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Light bulb 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Light bulb 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Light bulb 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent lamp</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Forenoon/afternoon sun</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Northern skylight</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Develop the RAW images with a chosen colour temperature.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Light sources and their colour temperatures.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Colour temperature in kelvin.</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow vornel Topic</source>
        <translation>&lt;p&gt;&lt;b&gt;RAW development&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow vornel</source>
        <translation>&lt;p&gt;Here you set how camera RAW images are developed before they enter the exposure series: scale, colour space, white balance and the automatic RAW options. Confirm with the arrow button; the settings are kept for the next start.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;p&gt;&lt;b&gt;Scaling&lt;/b&gt;: the loaded image is scaled to this percentage of its pixel count with the chosen method. Smaller images are calculated faster.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;&lt;b&gt;Automatic rotation&lt;/b&gt;: images are turned upright by the orientation the camera recorded.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Saves the overview as an HTML page and opens it in your web browser.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Closes the shortcut overview.</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>RAW module</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Tone mapping browser</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Selective painter</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Stencil painter</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometry painter</translation>
    </message>
    <message>
        <source>Category [ColorModule]</source>
        <translation>Colour adjustment</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Crop window</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Load exposure latitude</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Print result image</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copy result image to clipboard</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Go back to undo point</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW adjustments</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>About</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>EXIF</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Real-time mode</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lock magnifier</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>To start</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>To end</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Previous entry</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Next entry</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>To start</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>To centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Paint mode add</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Paint mode add (clipped)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Paint mode subtract</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Paint mode subtract (clipped)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Paint mode smooth</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Paint mode pick</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Paint mode fill</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Brush mode fill</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Brush mode ray cast</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Brush size smaller</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Brush size larger</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusBFast</source>
        <translation>Brush size smaller (fast)</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusBFast</source>
        <translation>Brush size larger (fast)</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Brush opacity less</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Brush opacity more</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Edge detection less</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Edge detection more</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Brush softness less</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Brush softness more</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Toggle mask opacity</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Select previous</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Select next</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Enable stencils</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>New stencil</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Size larger</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Size smaller</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Select previous</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Select next</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Show none</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Show selected</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>[ColorModule]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[ColorModule]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[ColorModule]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[ColorModule]newLayer</source>
        <translation>New layer</translation>
    </message>
    <message>
        <source>[ColorModule]deleteLayer</source>
        <translation>Delete layer</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer1</source>
        <translation>Open layer 1</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer2</source>
        <translation>Open layer 2</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer3</source>
        <translation>Open layer 3</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer4</source>
        <translation>Open layer 4</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer5</source>
        <translation>Open layer 5</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer6</source>
        <translation>Open layer 6</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer7</source>
        <translation>Open layer 7</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer8</source>
        <translation>Open layer 8</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer9</source>
        <translation>Open layer 9</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer10</source>
        <translation>Open layer 10</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerUp</source>
        <translation>Move layer up</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerDown</source>
        <translation>Move layer down</translation>
    </message>
    <message>
        <source>[ColorModule]pickSourceColor</source>
        <translation>Pick source colour</translation>
    </message>
    <message>
        <source>[ColorModule]pickDestinationColor</source>
        <translation>Pick destination colour</translation>
    </message>
    <message>
        <source>[ColorModule]invertSelection</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>[ColorModule]showMask</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>[ColorModule]saveMask</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>[ColorModule]copyToClipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>[ColorModule]pasteFromClipboard</source>
        <translation>Paste from clipboard</translation>
    </message>
    <message>
        <source>[ColorModule]resetLayer</source>
        <translation>Reset layer</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Move down</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Supported cameras</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Show the cameras of one manufacturer only, or of all manufacturers.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>all manufacturers</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Saves the list as it is shown as an HTML page and opens it in your web browser.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Closes the list of supported cameras.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Supported RAW cameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Close the statistics.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Adjust the interface style</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Adjust style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Click to choose the interface colour.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>The chosen interface colour.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Light design</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Round design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Use light backgrounds.</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Use rounded corners.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Apply the style and close the window.</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Keep the previous style and close the window.</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choose an HDR style</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Which HDR style do you prefer?</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choose this style as the starting point.</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Notiz eintragen</source>
        <translation>Enter note</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Enter a note:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Delete undo point</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this undo point?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Load this undo point</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Edit the note of this undo point</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Delete this undo point</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>undo entry</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>undo entries</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>available</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Show this window at every start.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Close the welcome window.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>The file could not be loaded.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Removing hot pixels</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimising dark areas</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calculating white balance</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calculating noise reduction</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The image file could not be reloaded</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The reloaded image file does not have the matching resolution</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Not enough memory is available.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Not enough memory is available.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Critical error</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Iterative tone mapping contrast</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Iterative tone mapping brilliance</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Remove mask</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Reduce motion blur</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Denoise (gap fill)</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Edge enhancer</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Hue edge enhancer</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Denoise (median)</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Denoise (min-max)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Denoise colour clouds</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Denoise (banding)</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Denoise (colour)</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Denoise (smooth areas)</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Restore details</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Denoise luminance (HD)</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Mask denoise luminance (HD)</translation>
    </message>
    <message>
        <source>Mask Entrauschen Artifacts (HD)</source>
        <translation>Mask denoise artefacts (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Denoise luminance (HD iterative)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Denoise luminance (UHD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation>Denoise luminance (U2HD)</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Denoise chrominance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation>Denoise chrominance (UHD)</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation>Denoise chrominance (U2HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Mask sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Sharpen luminance (UHD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Sharpen luminance (U2HD)</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Sharpen chrominance (HD)</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Sharpen HD gradient</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Denoise (soften)</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Denoise (variance)</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Denoise (iterative)</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Denoise sky</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Reduce camera shake</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Reduce camera shake (colour)</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>Adaptive sharpness</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilation</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Doppler</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Reduce artefacts</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dither (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Mirror left-right</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Mirror top-bottom</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Level horizon</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Twirl</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Shrink motif</translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation>Chromatic shift</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Correct keystone</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Correct perspective</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Glass pane</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Brightness gradient</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminance contrast</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Expose the centre</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic black/white point</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness contrast gamma</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust lights/shadows</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Manual black/white point</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Adjust percentiles</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Weighted black/white point</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Reduce fog</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Flatten brightness</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogram equalisation</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>Randschatten ausgleichen</source>
        <translation>Correct vignetting</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Light tuner</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Add grain</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fractal grain</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Fractal grain (HSV)</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Fractal grain (HSL)</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analogue grain</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Analogue grain (HSV)</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Analogue grain (HSL)</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Tone curve (logarithmic)</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Adjust tonal values</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Adjust exposure</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>_Highlight Recover</source>
        <translation>Highlight recovery</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local contrast</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Local contrast (mask)</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Local contour</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Soft contour</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Edge light distribution</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Structure (dust)</translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation>Structure (projection)</translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation>Structure (vignette)</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Structure (fabrics)</translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation>Structure (linen)</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Structure (cracks)</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Structure (stone)</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Structure (paper)</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Structure (metals)</translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation>Structure (waves)</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Structure (puzzle)</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Veiling glare</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Structure (toning)</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Structure (light)</translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Structure (double exposure)</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Aging</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Correct chromatic aberrations</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 colours</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Chromatic correction</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Colour gradient</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Photo reflector</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Hue saturation exposure</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Correct hue</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Adjust hues</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Expose hues</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Colour scheme</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Colour lights/shadows</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normalise (RGB)</translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation>Weighted colour channels</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Grey ink</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB transformation</translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation>Calibrate colour values</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>RGB transformation (automatic)</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polarising filter</translation>
    </message>
    <message>
        <source>Pastellfarben</source>
        <translation>Pastel colours</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Vibrance (smart)</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mix channels</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Blend in the original image</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>Automatic local white balance</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Channel gamma</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Colour luminosity</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mix in a hue</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Manual white balance</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia toning</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Manual RGB point</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Channel sigmoid</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Channel curves</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Channel curves (logarithmic)</translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation>Photo style: Buttercream</translation>
    </message>
    <message>
        <source>Fotostil: Dragan</source>
        <translation>Photo style: Dragan</translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation>Photo style: Holga</translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation>Photo style: Orton</translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation>Photo style: Lomo</translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation>Photo style: lith print</translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation>Photo style: infrared</translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation>Photo style: high key</translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation>Photo style: low key</translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation>Photo style: cross processing</translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation>Photo style: Indian summer</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Colour contrast</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Balance chrominance</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Motive (Fußball)</source>
        <translation>Motifs (football)</translation>
    </message>
    <message>
        <source>Motive (Halloween)</source>
        <translation>Motifs (Halloween)</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Edge-preserving blur</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Channel blur</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Directional blur</translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation>Horizontal blur</translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation>Vertical blur</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Radial blur</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Neon glow</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung (Farbe)</source>
        <translation>Gaussian blur (colour)</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intense glow</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Hue blur</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Light bokeh</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian glow</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Kirlian blur</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Liquify</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Image glow</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Artistic edge enhancer</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Under water</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wax painting</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Foil</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Painting</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Pencil drawing</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Colour pencil drawing</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Comic style</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoscope</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation>Abstract painting</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation>Photo mosaic</translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation>Photo theme mosaic</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Bubble tea</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Air bubbles</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Soap bubbles</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City inverse</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave distortion</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Soft relief</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Lightning</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Starry sky</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Lens flare</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Light glow</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Polar light</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation>Structure (glow)</translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation>Light frame</translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation>Exposure errors</translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation>Light window</translation>
    </message>
    <message>
        <source>Struktur (Laser)</source>
        <translation>Structure (laser)</translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation>Structure (spot)</translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation>Structure (firework)</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Structure (film frame)</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygonise</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Light drawing</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterise</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarise</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Chalk drawing</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Brush drawing</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Baroque painting</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Brush strokes</translation>
    </message>
    <message>
        <source>Pinselstriche (Aquarell)</source>
        <translation>Brush strokes (watercolour)</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Highlight compression</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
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
        <source>Maske glätten</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Add luminance</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>few</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>many</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Sky colour</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Shake</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Lum.</source>
        <translation>Lum.</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Fineness</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Colour correction</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Scatter</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Arc minutes</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>halved</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Diffraction</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Keystone</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attract</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repel</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>lower</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Clip highlights</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>50% grey</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Clip shadows</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Adjust highlights</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Adjust shadows</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>33%</source>
        <translation>33%</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>67%</source>
        <translation>67%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Base colour</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Red share</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Yellow share</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Green share</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyan share</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blue share</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violet share</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Light sharpness</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>idx1</translation>
    </message>
    <message>
        <source>idx7</source>
        <translation>idx7</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloured</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>Bright shadows</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>Dark midtones</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>Bright midtones</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>Dark highlights</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 EV</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 EV</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>Iteration</source>
        <translation>Iteration</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>short</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Embossing</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>turn left</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>turn right</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>deep</translation>
    </message>
    <message>
        <source>bleichen</source>
        <translation>bleach</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>old</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Diffraction green</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Diffraction blue</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Diffraction red</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>gefärbt</source>
        <translation>coloured</translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation>Skin tones</translation>
    </message>
    <message>
        <source>Haut</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Colour highlights</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Colour shadows</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Shadows red</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Highlights red</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Shadows green</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Highlights green</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Shadows blue</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Highlights blue</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Detailtiefe</source>
        <translation>Detail depth</translation>
    </message>
    <message>
        <source>Detailgröße</source>
        <translation>Detail size</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Dynamics</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Red-green</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Red-blue</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Green-blue</translation>
    </message>
    <message>
        <source>invers</source>
        <translation>inverse</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>0:00</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24:00</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-red</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-green</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Yellow-blue</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Light red</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Red value</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Green value</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Blue value</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Cohesion</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Unrest</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>matt</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>vivid</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Sharpness limit</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Water depth</translation>
    </message>
    <message>
        <source>0m</source>
        <translation>0 m</translation>
    </message>
    <message>
        <source>50m</source>
        <translation>50 m</translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>Colour offset</translation>
    </message>
    <message>
        <source>FarbStreuung</source>
        <translation>Colour scatter</translation>
    </message>
    <message>
        <source>FarbTwirl</source>
        <translation>Colour twirl</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation>Flames</translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation>Heat</translation>
    </message>
    <message>
        <source>heiß</source>
        <translation>hot</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>LEER</source>
        <translation>EMPTY</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Swirl</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Line hardness</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Extent</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluctuation</translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation>Attraction</translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation>Toning</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Emitter</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Horizontal frequency</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Vertical frequency</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Horizontal amplitude</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Vertical amplitude</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wave reflection</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Colour toning</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Sky sharpness</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>zunehmend</source>
        <translation>increasing</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>hcoh</source>
        <translation type="vanished">high</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation>Arc left</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation>Arc right</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation>Blend</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Colour distance</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>angular</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>round</translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Removes the mask of the operators above it, so the following operators act on the whole picture again.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Layer mode: how the result of this operator is blended with the picture below it. The number beside it sets the opacity.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Geometry sets: limit this operator to areas of the picture that you draw; they can be copied, pasted and cleared.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Sharpens along one direction to reduce the blur of a slight camera or subject movement.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Strength of “Reduce motion blur”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Line whose direction and length set the motion of “Reduce motion blur”: drag its ends in the picture.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Curve that sets how strongly “Reduce motion blur” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Strengthens edges and fine structures, separately for large and small details.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Edge enhancer” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Makrodetail</source>
        <translation>Strengthens large structures in the picture: higher values give areas and shapes more depth.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Mikrodetail</source>
        <translation>Strengthens fine structures such as textures and edges: higher values make small details stand out more sharply.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Maskierung</source>
        <translation>Curve that sets how strongly “Edge enhancer” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Strengthens edges and fine structures and tints the enhanced details with a hue.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Hue edge enhancer” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Makrodetail</source>
        <translation>Strengthens large structures in the picture: higher values give areas and shapes more depth.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Mikrodetail</source>
        <translation>Strengthens fine structures such as textures and edges: higher values make small details stand out more sharply.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Farbton</source>
        <translation>Colour that “Hue edge enhancer” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Sharpens the picture by raising the contrast of its edges.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Strength of “Sharpen”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Curve that sets how strongly “Sharpen” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Reduces noise by averaging each pixel with its neighbours while keeping edges.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>How sharp or soft “Denoise” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Curve that sets how strongly “Denoise” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Reduces noise with a median filter, which removes single bright or dark specks well.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Reduces noise by limiting each pixel to the range of its neighbours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Removes coloured blotches (colour noise) from smooth areas while keeping the brightness.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Denoise colour clouds” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Strength of “Denoise colour clouds”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Curve that sets how strongly “Denoise colour clouds” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Smooths stripes and steps in gradients such as a clear sky.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Denoise” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Intensität</source>
        <translation>How strongly “Denoise” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Maskierung</source>
        <translation>Curve that sets how strongly “Denoise” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>High-quality luminance noise reduction limited to a mask of the picture&apos;s flat or detailed areas.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Qualität</source>
        <translation>Accuracy of “Denoise”: higher values give a cleaner result but take longer to compute.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD Maskenstärke</source>
        <translation>How strongly the mask follows detail: towards + it takes in more of the picture, towards - less.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD Maskenglättung</source>
        <translation>Softens the mask by this many pixels so that its borders blend into the picture without hard edges.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskenHelligkeit</source>
        <translation>Also weights the mask by the picture&apos;s brightness: towards + it acts more in bright areas, towards - more in dark ones.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskenInvers</source>
        <translation>Inverts the mask: the areas that were protected are affected and the other way round.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskeShow</source>
        <translation>Shows the mask over the picture so that you can check its shape; the value sets how clearly it appears. The result itself does not change.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>High-quality sharpening of the brightness only, without colour fringes.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Qualität</source>
        <translation>Accuracy of “Sharpen”: higher values give a cleaner result but take longer to compute.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>High-quality luminance sharpening limited to a mask of the picture&apos;s detailed areas.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenstärke</source>
        <translation>How strongly the mask follows detail: towards + it takes in more of the picture, towards - less.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenglättung</source>
        <translation>Softens the mask by this many pixels so that its borders blend into the picture without hard edges.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenHelligkeit</source>
        <translation>Also weights the mask by the picture&apos;s brightness: towards + it acts more in bright areas, towards - more in dark ones.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenInvers</source>
        <translation>Inverts the mask: the areas that were protected are affected and the other way round.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeShow</source>
        <translation>Shows the mask over the picture so that you can check its shape; the value sets how clearly it appears. The result itself does not change.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Reduces noise in several passes; more passes smooth more strongly.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Denoise” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Iterationen</source>
        <translation>How many times “Denoise” repeats its step: more passes strengthen the effect and take longer.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Smooths noise in areas of the chosen sky colour and leaves the rest of the picture alone.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Denoise sky” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>How sharp or soft “Denoise sky” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Color</source>
        <translation>Sky colour that “Denoise sky” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Shrinks bright areas and widens dark ones.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Dilation / Erosion” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>How sharp or soft “Erosion” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Curve that sets how strongly “Erosion” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Widens bright areas and shrinks dark ones.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>How sharp or soft “Dilation” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Curve that sets how strongly “Dilation” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Reduces noise by comparing each pixel with shifted copies of its surroundings.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Accuracy of “Doppler”: higher values give a cleaner result but take longer to compute.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>How sharp or soft “Doppler” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Curve that sets how strongly “Doppler” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Reduces blocks and edges left by strong compression.</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>Strength of the correction made by “Reduce artefacts”.</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>How far “Reduce artefacts” spreads its correction over neighbouring pixels.</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dithering</source>
        <translation>Adds a fine noise that breaks up steps in smooth gradients.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Spreads the rounding error to neighbouring pixels so that gradients show no steps.</translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Dithering</source>
        <translation>How strongly “Dither (Floyd-Steinberg)” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Shifts the picture horizontally and vertically; what leaves one side comes back on the other.</translation>
    </message>
    <message>
        <source>tooltip GE Offset Horizontal</source>
        <translation>Effect of “Offset” in the horizontal direction.</translation>
    </message>
    <message>
        <source>tooltip GE Offset Vertikal</source>
        <translation>Effect of “Offset” in the vertical direction.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Mirrors one half of the picture onto the other, left to right.</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Richtung</source>
        <translation>Direction in which “Mirror left-right” works.</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Position</source>
        <translation>Point in the picture where “Mirror left-right” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Mirrors one half of the picture onto the other, top to bottom.</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Richtung</source>
        <translation>Direction in which “Mirror top-bottom” works.</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Position</source>
        <translation>Point in the picture where “Mirror top-bottom” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Stretches or squeezes the picture horizontally and vertically.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Horizontal</source>
        <translation>Effect of “Stretch” in the horizontal direction.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Vertikal</source>
        <translation>Effect of “Stretch” in the vertical direction.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zoom</source>
        <translation>Enlarges the picture in “Stretch” so that no empty borders remain after the distortion.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zentrum</source>
        <translation>Centre point around which “Stretch” works. Drag it in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Shears the picture: shifts its rows or columns in proportion to their distance from the centre.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Horizontal</source>
        <translation>Effect of “Shear” in the horizontal direction.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Vertikal</source>
        <translation>Effect of “Shear” in the vertical direction.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zoom</source>
        <translation>Enlarges the picture in “Shear” so that no empty borders remain after the distortion.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zentrum</source>
        <translation>Centre point around which “Shear” works. Drag it in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Rotates the picture about a centre, optionally with a twist towards the middle.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Angle in degrees at which “Rotation” works, turned to the left or to the right.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Twist of “Rotation” around its centre, to the left or to the right.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation>Enlarges the picture in “Rotation” so that no empty borders remain after the distortion.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Centre point around which “Rotation” works. Drag it in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Levels a tilted horizon by a small rotation and zooms in to hide the corners.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Winkel</source>
        <translation>Fine rotation in minutes of arc (1/60 degree), to the left or right, to level the horizon exactly.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation>Enlarges the picture in “Level horizon” so that no empty borders remain after the distortion.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Centre point around which “Level horizon” works. Drag it in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Twists the picture around a centre like a whirlpool.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Size of the elements that “Twirl” creates: higher values give larger shapes.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Twist of “Twirl” around its centre, to the left or to the right.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation>Enlarges the picture in “Twirl” so that no empty borders remain after the distortion.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Centre point around which “Twirl” works. Drag it in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Shrinks the motif inside the picture, leaving a border around it.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation>Shrinks the subject down to half its size, so that room for a border appears around it.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Centre point around which “Shrink motif” works. Drag it in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrects the barrel or pincushion distortion of a lens.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Corrects the lens distortion: towards one side barrel distortion, towards the other pincushion distortion.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur position</source>
        <translation>Point in the picture where “Lens correction” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Corrects converging lines, for example of buildings photographed from below.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation>Corrects converging lines by shrinking or stretching one side of the picture against the other.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation>Corrects converging lines by shrinking or stretching one side of the picture against the other.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation>Stretches the corrected picture in this direction so that proportions are right again after the correction.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation>Stretches the corrected picture in this direction so that proportions are right again after the correction.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corrects the perspective horizontally and vertically.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation>Effect of “Correct perspective” in the vertical direction.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation>Effect of “Correct perspective” in the horizontal direction.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation>Enlarges the picture in “Correct perspective” so that no empty borders remain after the distortion.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation>Centre point around which “Correct perspective” works. Drag it in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Pulls the picture towards a point or pushes it away from it.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>How strongly the picture is pulled towards the centre (attract) or pushed away from it (repel).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Size of the elements that “Magnet” creates: higher values give larger shapes.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Enlarges the picture in “Magnet” so that no empty borders remain after the distortion.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Centre point around which “Magnet” works. Drag it in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Scatters the pixels randomly so the picture seems to dissolve.</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Dissolve” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Zufall</source>
        <translation>Random seed of “Dissolve”: each value gives a different but repeatable arrangement.</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Glättung</source>
        <translation>How much “Dissolve” smooths: higher values give softer transitions and less texture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Bulges the picture outwards around a point, as if it were inflated.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Stärke</source>
        <translation>How much the centre of the picture is inflated: at 0 the picture stays undistorted.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Enlarges the picture in “Airbag” so that no empty borders remain after the distortion.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag position</source>
        <translation>Point in the picture where “Airbag” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Shows the picture as if seen through a pane of structured glass.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>How pronounced the structure of “Glass pane” appears.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>How strongly “Glass pane” refracts and distorts the picture behind it.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Direction the light of “Glass pane” comes from. Drag the point in the picture to where the light source should be.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Brightens or darkens the picture gradually along a line, like a graduated filter.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Helligkeit</source>
        <translation>Brightness of the result of “Brightness gradient”: to the left darker, to the right brighter.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Weichheit</source>
        <translation>How softly “Brightness gradient” fades out: higher values give a gentler transition.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Position</source>
        <translation>Line along which “Brightness gradient” runs: drag its start and end in the picture to where you want them.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Darkens or brightens the edges of the picture around a centre.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette vignette</source>
        <translation>Brightness of the picture corners: to the left darker, to the right brighter; at 0 the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette schärfe</source>
        <translation>How sharp or soft “Vignette” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Aspekt</source>
        <translation>Shape of the vignette: from a circle to the shape of the picture&apos;s format.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette position</source>
        <translation>Point in the picture where “Vignette” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Colour that “Vignette” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Brightens the centre and darkens the edges to draw the eye to the middle.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight CenterLight</source>
        <translation>Brightness of the centre of the picture: to the left darker, to the right brighter.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight BorderLight</source>
        <translation>Brightness of the picture edges: to the left darker, to the right brighter.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Shape of the exposed area: from a circle to the shape of the picture&apos;s format.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight position</source>
        <translation>Point in the picture where “Expose the centre” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Stretches the brightness so that the picture uses the full range from black to white.</translation>
    </message>
    <message>
        <source>tooltip LI BalanceLightShadow Schatten</source>
        <translation>How “Normalise” treats the dark areas of the picture.</translation>
    </message>
    <message>
        <source>tooltip LI BalanceLightShadow Lichter</source>
        <translation>How “Normalise” treats the bright areas of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Sets the black and white point automatically from the picture&apos;s darkest and brightest areas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Adjusts brightness, contrast and gamma in one step.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Helligkeit</source>
        <translation>Brightness of the result of “Brightness contrast gamma”: to the left darker, to the right brighter.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Kontrast</source>
        <translation>Contrast of the result of “Brightness contrast gamma”: higher values separate light and dark areas more.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Gamma</source>
        <translation>Gamma of the midtones: stronger brightens them, weaker darkens them; black and white stay.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Maskierung</source>
        <translation>Curve that sets how strongly “Brightness contrast gamma” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Clips and adjusts the highlights and shadows separately.</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht abschneiden</source>
        <translation>Brightness from which highlights are set to white: lower values brighten the picture.</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten abschneiden</source>
        <translation>Brightness up to which shadows are set to black: higher values darken the picture.</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht anpassen</source>
        <translation>Makes the bright areas of the picture darker or brighter.</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten anpassen</source>
        <translation>Makes the dark areas of the picture darker or brighter.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Sets the black and white point by hand.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Schwarzpunkt</source>
        <translation>Brightness up to which “Manual black/white point” shows tones as pure black; higher values darken the picture.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Weißpunkt</source>
        <translation>Brightness from which “Manual black/white point” shows tones as pure white; lower values brighten the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Moves the brightness of the shadows, midtones and highlights by their share of the picture.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Schatten</source>
        <translation>How “Adjust percentiles” treats the dark areas of the picture.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Mitteltöne</source>
        <translation>How “Adjust percentiles” treats the midtones.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Lichter</source>
        <translation>How “Adjust percentiles” treats the bright areas of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Sets the black and white point from a weighted view of the whole picture.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>How far “Weighted black/white point” spreads the tones apart: higher values give more contrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Removes haze and fog by restoring contrast and colour.</translation>
    </message>
    <message>
        <source>tooltip LI ReduceFog Stärke</source>
        <translation>Strength of “Reduce fog”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Spreads the brightness values evenly over the whole range for more contrast.</translation>
    </message>
    <message>
        <source>tooltip LI HistogrammAbgleich Stärke</source>
        <translation>Strength of “Histogram equalisation”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Brightens dark and darkens bright areas to compress the range of brightness.</translation>
    </message>
    <message>
        <source>tooltip LI DynLum Intensität</source>
        <translation>How strongly “Dynamic brightness” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip LI DynLum Kompression</source>
        <translation>How much the brightness range is compressed: higher values bring more detail into shadows and highlights.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Corrects the tint of whites, greys and blacks by their colour components.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection Weiß</source>
        <translation>Brightness taken as white: lower values brighten the highlights.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißCyan</source>
        <translation>Removes a cyan cast from the bright areas so that white looks neutral.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißMagenta</source>
        <translation>Removes a magenta cast from the bright areas so that white looks neutral.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißGelb</source>
        <translation>Removes a yellow cast from the bright areas so that white looks neutral.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection Schwarz</source>
        <translation>Brightness taken as black: higher values darken the shadows.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzCyan</source>
        <translation>Removes a cyan cast from the dark areas so that black looks neutral.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzMagenta</source>
        <translation>Removes a magenta cast from the dark areas so that black looks neutral.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzGelb</source>
        <translation>Removes a yellow cast from the dark areas so that black looks neutral.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Converts the picture to black and white, with the share of each colour chosen freely.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale red</source>
        <translation>Share of the red channel in the result of “Greyscale conversion”.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale yel</source>
        <translation>How light the yellow areas of the picture become in the greyscale picture.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale grn</source>
        <translation>Share of the green channel in the result of “Greyscale conversion”.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale cya</source>
        <translation>How light the cyan areas of the picture become in the greyscale picture.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale blu</source>
        <translation>Share of the blue channel in the result of “Greyscale conversion”.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale pur</source>
        <translation>How light the violet areas of the picture become in the greyscale picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Brightens the picture around a point like an extra light source.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Light tuner” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Schärfe</source>
        <translation>How sharp the transitions between light and dark areas stay.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner position</source>
        <translation>Point in the picture where “Light tuner” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Adds film grain to the picture.</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Stärke</source>
        <translation>Amount of film grain that “Add grain” adds.</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Glättung</source>
        <translation>How much “Add grain” smooths: higher values give softer transitions and less texture.</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Maskierung</source>
        <translation>Curve that sets how strongly “Add grain” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Adds a fractal grain that looks like film at the chosen ISO speed.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Stärke</source>
        <translation>Simulated film speed in “Fractal grain”: higher values give coarser, stronger grain.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Zufall</source>
        <translation>Random seed of “Fractal grain”: each value gives a different but repeatable arrangement.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Iteration</source>
        <translation>How many times “Fractal grain” repeats its step: more passes strengthen the effect and take longer.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Maskierung</source>
        <translation>Curve that sets how strongly “Fractal grain” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain</source>
        <translation>Adds fractal grain to the brightness (HSV value) only, leaving the colours clean.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain</source>
        <translation>Adds fractal grain to the lightness (HSL) only, leaving the colours clean.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Adds grain from scanned film textures at the chosen ISO speed.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Typ</source>
        <translation>Chooses the variant of “Analogue grain”; each step gives the effect a different form.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain ISO</source>
        <translation>Simulated film speed in “Analogue grain”: higher values give coarser, stronger grain.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Größe</source>
        <translation>Size of the elements that “Analogue grain” creates: higher values give larger shapes.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Zufall</source>
        <translation>Random seed of “Analogue grain”: each value gives a different but repeatable arrangement.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Maskierung</source>
        <translation>Curve that sets how strongly “Analogue grain” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Farbton</source>
        <translation>Colour that “Analogue grain” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain</source>
        <translation>Adds analogue film grain to the brightness (HSV value) only.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain</source>
        <translation>Adds analogue film grain to the lightness (HSL) only.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Changes the brightness with a freely shaped tone curve.</translation>
    </message>
    <message>
        <source>tooltip LI Gradation Kurve</source>
        <translation>Curve that maps every input tone to an output tone: raising a point brightens those tones, lowering it darkens them.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>A tone curve on a logarithmic scale, for fine control of the shadows.</translation>
    </message>
    <message>
        <source>tooltip LI LogGradation Kurve</source>
        <translation>Curve that maps every input tone to an output tone: raising a point brightens those tones, lowering it darkens them.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Imitates skipping the bleach bath in film development: more contrast, fewer colours.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Stärke</source>
        <translation>How strongly the bleach bypass acts: more contrast and muted colours; at off the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Entfärbung</source>
        <translation>Takes colour out of the picture: higher values make it less colourful.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Maskierung</source>
        <translation>Curve that sets how strongly “Bleach bypass” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Changes the exposure in exposure values, like a longer or shorter shutter time.</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Belichtung</source>
        <translation>Exposure in “Adjust exposure”: higher values brighten the picture, lower ones darken it.</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Justieren</source>
        <translation>Fine exposure correction of up to one stop up or down.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Brings back detail in very bright areas.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Stärke</source>
        <translation>Strength of “Recover highlights”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Glättung</source>
        <translation>How much “Recover highlights” smooths: higher values give softer transitions and less texture.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Kontrast</source>
        <translation>Contrast of the result of “Recover highlights”: higher values separate light and dark areas more.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Raises the contrast within small areas without changing the overall brightness.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Local contrast” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Strength of “Local contrast”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Curve that sets how strongly “Local contrast” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Raises the local contrast, limited to a mask of the picture&apos;s detailed areas.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskenstärke</source>
        <translation>How strongly the mask follows detail: towards + it takes in more of the picture, towards - less.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskenglättung</source>
        <translation>Softens the mask by this many pixels so that its borders blend into the picture without hard edges.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskenHelligkeit</source>
        <translation>Also weights the mask by the picture&apos;s brightness: towards + it acts more in bright areas, towards - more in dark ones.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskenInvers</source>
        <translation>Inverts the mask: the areas that were protected are affected and the other way round.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskeShow</source>
        <translation>Shows the mask over the picture so that you can check its shape; the value sets how clearly it appears. The result itself does not change.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Strengthens the outlines of shapes within small areas.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Local contour” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation>Stresses contours with dark (to the left) or light (to the right) edges.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation>Curve that sets how strongly “Local contour” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Raises the contrast gently, with soft transitions.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>How much “Soft contrast” smooths: higher values give softer transitions and less texture.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Strength of “Soft contrast”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Curve that sets how strongly “Soft contrast” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftAstroDetail</source>
        <translation>Adds clarity: strengthens mid-sized detail and makes the picture crisper.</translation>
    </message>
    <message>
        <source>tooltip LI SoftAstroDetail Stärke</source>
        <translation>Strength of “Clarity”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip LI SoftAstroDetail Glättung</source>
        <translation>How much “Clarity” smooths: higher values give softer transitions and less texture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Brings out details softly, without hard edges.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation>How much “Soft details” smooths: higher values give softer transitions and less texture.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Detail</source>
        <translation>How much fine detail “Soft details” keeps or brings out: higher values stress small structures more.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation>Curve that sets how strongly “Soft details” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Evens out the light towards the four edges of the picture.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation>How much “Edge light distribution” smooths: higher values give softer transitions and less texture.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation>Strength of “Edge light distribution”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation>Brightness of the left edge of the picture: to the left darker, to the right brighter.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation>Brightness of the right edge of the picture: to the left darker, to the right brighter.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation>Brightness of the top edge of the picture: to the left darker, to the right brighter.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation>Brightness of the bottom edge of the picture: to the left darker, to the right brighter.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation>Curve that sets how strongly “Edge light distribution” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Lays a fabric texture over the picture.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Typ</source>
        <translation>Chooses the variant of “Structure”; each step gives the effect a different form.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Feinheit</source>
        <translation>How fine the structure of “Structure” is: high values give finer, smaller patterns.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Prägung</source>
        <translation>How deeply the texture of “Structure” is embossed into the picture: higher values give a clearer relief.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Unschärfe</source>
        <translation>Blurs the texture of “Structure”: higher values give softer patterns.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Lays a linen texture over the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Lays a texture of cracks over the picture, as in old paint.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Lays a paper texture over the picture.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbton</source>
        <translation>Colour that “Structure” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Lays a metal texture over the picture, lit from a light source.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Lichtquelle</source>
        <translation>Direction the light of “Structure” comes from. Drag the point in the picture to where the light source should be.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Lays a wave texture over the picture, lit from a light source.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Lays a jigsaw puzzle texture over the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Removes the veil of stray light that lowers contrast in backlit pictures.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Veiling glare” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Stärke</source>
        <translation>Strength of “Veiling glare”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Maskierung</source>
        <translation>Curve that sets how strongly “Veiling glare” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Turns the picture into a halftone dot pattern, as in print.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Size</source>
        <translation>Size of the elements that “Halftone” creates: higher values give larger shapes.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Intensity</source>
        <translation>How strongly “Halftone” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Schärfe</source>
        <translation>How sharp or soft “Halftone” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Turns the picture into pure black and white, following local brightness.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Black and white” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Weißpunkt</source>
        <translation>Brightness from which “Black and white” shows tones as pure white; lower values brighten the picture.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Maskierung</source>
        <translation>Curve that sets how strongly “Black and white” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Makes the picture look old: faded colours, a tint and blemishes.</translation>
    </message>
    <message>
        <source>tooltip LI Alterung Stärke</source>
        <translation>How old the photo should look: higher values yellow, fade and scratch it more.</translation>
    </message>
    <message>
        <source>tooltip LI Alterung Variation</source>
        <translation>Chooses another random variant of “Aging”; the same value always gives the same result.</translation>
    </message>
    <message>
        <source>tooltip LI Farbtonauswahl</source>
        <translation>Colour that “Aging” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Removes the coloured fringes that a lens leaves at high-contrast edges.</translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Correct chromatic aberrations” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation>How sharp or soft “Correct chromatic aberrations” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Reduces the picture to the colours of an 8-bit home computer on a coarse grid.</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Size of the grid cells of “C64 colours”: a fine grid gives many small elements, a coarse one few large ones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Corrects colour fringes towards the edges by scaling the colour channels separately.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungGrün</source>
        <translation>Enlarges or shrinks the green channel slightly to cancel colour fringes towards the picture edges.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungBlau</source>
        <translation>Enlarges or shrinks the blue channel slightly to cancel colour fringes towards the picture edges.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungRot</source>
        <translation>Enlarges or shrinks the red channel slightly to cancel colour fringes towards the picture edges.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom Zoom</source>
        <translation>Enlarges the picture slightly so that no coloured borders remain after the colour channels are corrected.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom Zentrum</source>
        <translation>Centre point around which “Chromatic correction” works. Drag it in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Tints the picture gradually along a line, like a coloured graduated filter.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation>Width of the band that “Colour gradient” covers.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Intensität</source>
        <translation>How strongly “Colour gradient” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation>Line along which “Colour gradient” runs: drag its start and end in the picture to where you want them.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation>Colour that “Colour gradient” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Adds coloured light from a point, like a photo reflector.</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector position</source>
        <translation>Point in the picture where “Photo reflector” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector Farbe</source>
        <translation>Colour that “Photo reflector” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Changes hue, saturation and exposure of the whole picture.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Farbton</source>
        <translation>Turns this hue to the left or right around the colour wheel (in degrees), for example to make greens more yellow or more blue.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Sättigung</source>
        <translation>Colour saturation in “Hue saturation exposure”: low values give paler colours, high values stronger ones.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Belichtung</source>
        <translation>Exposure in “Hue saturation exposure”: higher values brighten the picture, lower ones darken it.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Maskierung</source>
        <translation>Curve that sets how strongly “Hue saturation exposure” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Changes hue, saturation and exposure of one chosen colour only.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbton</source>
        <translation>Turns the hue in “Correct hue” to the left or right around the colour wheel (in degrees).</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Sättigung</source>
        <translation>Colour saturation in “Correct hue”: low values give paler colours, high values stronger ones.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Belichtung</source>
        <translation>Exposure in “Correct hue”: higher values brighten the picture, lower ones darken it.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Toleranz</source>
        <translation>How far a hue may differ from the chosen one and still be caught: soft takes in a wide range with a gentle transition.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbtonauswahl</source>
        <translation>Colour that “Correct hue” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Shifts the hue of each colour range separately.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Brightens or darkens each colour range separately.</translation>
    </message>
    <message>
        <source>tooltip LI HueExpose Farbton</source>
        <translation>Makes the tones of this colour darker or brighter without changing their hue.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Moves the colours towards a harmonious colour scheme while protecting sky and skin tones.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Typ</source>
        <translation>Chooses the variant of “Colour scheme”; each step gives the effect a different form.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Intensität</source>
        <translation>How strongly “Colour scheme” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Helligkeit</source>
        <translation>Brightness of the result of “Colour scheme”: to the left darker, to the right brighter.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Kontrast</source>
        <translation>Contrast of the result of “Colour scheme”: higher values separate light and dark areas more.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Farbe</source>
        <translation>How much “Colour scheme” affects the colours: higher values strengthen the tint.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Himmelblau</source>
        <translation>How much the blue sky is drawn into the colour scheme: blue leaves it unchanged.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Hauttöne</source>
        <translation>How many tones “Colour scheme” recognises as skin: higher values take in a wider range of skin tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Tints the highlights and the shadows with colours of their own.</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Lichter</source>
        <translation>How strongly the bright areas are tinted in the chosen colour.</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Schatten</source>
        <translation>How strongly the dark areas are tinted in the chosen colour.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Stretches each colour channel separately to the full range; removes colour casts.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Schatten rot</source>
        <translation>How far the red channel is stretched towards black in the shadows.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Lichter rot</source>
        <translation>How far the red channel is stretched towards white in the highlights.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Schatten grün</source>
        <translation>How far the green channel is stretched towards black in the shadows.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Lichter grün</source>
        <translation>How far the green channel is stretched towards white in the highlights.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Schatten blau</source>
        <translation>How far the blue channel is stretched towards black in the shadows.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Lichter blau</source>
        <translation>How far the blue channel is stretched towards white in the highlights.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Sets the black and white point of each colour channel from a weighted view of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungR</source>
        <translation>How far “Weighted colour channels” spreads the tones apart: higher values give more contrast.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungG</source>
        <translation>How far “Weighted colour channels” spreads the tones apart: higher values give more contrast.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungB</source>
        <translation>How far “Weighted colour channels” spreads the tones apart: higher values give more contrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Bleaches the colours towards grey, like ink in water.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Bleichung</source>
        <translation>How much the ink is bleached: higher values give lighter, flatter tones.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Maskierung</source>
        <translation>Curve that sets how strongly “Grey ink” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Imitates a polarising filter: deeper sky, fewer reflections.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>How much fine detail “Polarising filter” keeps or brings out: higher values stress small structures more.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Licht</source>
        <translation>How “Polarising filter” treats the bright areas of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>How much “Polarising filter” affects the colours: higher values strengthen the tint.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation>Softens the colours into pastel tones.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Stärke</source>
        <translation>Strength of “Pastel colours”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Detailtiefe</source>
        <translation>How many tone levels of the details are kept.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Detailgröße</source>
        <translation>Size of the details that are kept in the pastel look.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Raises the saturation of weak colours more than that of strong ones.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Dynamik</source>
        <translation>Strengthens mainly the weakly saturated colours without pushing strong ones too far.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Maskierung</source>
        <translation>Curve that sets how strongly “Vibrance” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation>Raises vibrance while protecting skin tones and colours that are already strong.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mixes the colour channels into each other.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RG</source>
        <translation>Mixes the red and green channels: towards one side red takes over the share of green, towards the other the other way round.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RB</source>
        <translation>Mixes the red and blue channels: towards one side red takes over the share of blue, towards the other the other way round.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange GB</source>
        <translation>Mixes the green and blue channels: towards one side green takes over the share of blue, towards the other the other way round.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Lays a colour filter over the picture, like one in front of the lens.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Farbton</source>
        <translation>Turns the hue in “Colour filter” to the left or right around the colour wheel (in degrees).</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Intensity</source>
        <translation>How strongly “Colour filter” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Entfärbung</source>
        <translation>Takes colour out of the picture: higher values make it less colourful.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Blends the original picture back in over the result of the operators above.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Intensity</source>
        <translation>How much of the original picture is blended back in; negative values blend it in inverted.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Maskierung</source>
        <translation>Curve that sets how strongly “Blend in the original image” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Balances the white automatically, area by area, for scenes with mixed light.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Automatic local white balance” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Stärke</source>
        <translation>Strength of “Automatic local white balance”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Changes the gamma of each colour channel separately.</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Rot</source>
        <translation>Gamma of the red channel: stronger raises its midtones, weaker lowers them.</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Grün</source>
        <translation>Gamma of the green channel: stronger raises its midtones, weaker lowers them.</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Blau</source>
        <translation>Gamma of the blue channel: stronger raises its midtones, weaker lowers them.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Makes the colours more or less luminous.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Strength of “Colour luminosity”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Curve that sets how strongly “Colour luminosity” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mixes a chosen hue into the picture.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Stärke</source>
        <translation>Strength of “Mix in a hue”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Farbton</source>
        <translation>Colour that “Mix in a hue” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Makes the picture warmer or cooler.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Colour temperature in kelvin: low values make the picture cooler (bluer), high values warmer (more yellow).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Curve that sets how strongly “Colour temperature” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Gives the picture the light of a chosen time of day.</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Uhrzeit</source>
        <translation>Time of day whose light the picture takes on: from midnight through morning, noon and evening to midnight.</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Maskierung</source>
        <translation>Curve that sets how strongly “Time of day” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Gives the picture the colours of a chosen season.</translation>
    </message>
    <message>
        <source>tooltip CO Jahreszeit Tag</source>
        <translation>Day of the year whose mood the picture takes on: from January to December.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverts the picture into its negative.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Balances the white by hand from a colour that should be neutral grey.</translation>
    </message>
    <message>
        <source>tooltip CO Weißabgleich Farbe</source>
        <translation>Colour that “Manual white balance” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Shifts the colours between the opposite pairs cyan-red, magenta-green and yellow-blue.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Rot</source>
        <translation>Shifts the colour balance towards cyan or towards red.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Grün</source>
        <translation>Shifts the colour balance towards magenta or towards green.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Blau</source>
        <translation>Shifts the colour balance towards yellow or towards blue.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Tones the picture in sepia, like an old brown print.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Curve that sets how strongly “Sepia toning” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Farbton</source>
        <translation>Colour that “Sepia toning” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Changes the saturation of eight colour ranges separately.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>How much the reds are stressed in the colour palette.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>How much orange is stressed in the colour palette.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>How much the yellows are stressed in the colour palette.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>How much the greens are stressed in the colour palette.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>How much the sky blues are stressed in the colour palette.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>How much royal blue is stressed in the colour palette.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>How much purple is stressed in the colour palette.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>How much the magentas are stressed in the colour palette.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Removes red eyes caused by flash.</translation>
    </message>
    <message>
        <source>tooltip CO roteAugen Korrektur</source>
        <translation>Strength of the correction made by “Red eyes”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Sets the black and white point of each colour channel by hand.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktR</source>
        <translation>Value in the red channel that becomes black: higher values darken this channel.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktR</source>
        <translation>Value in the red channel that becomes full colour: lower values brighten this channel.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktG</source>
        <translation>Value in the green channel that becomes black: higher values darken this channel.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktG</source>
        <translation>Value in the green channel that becomes full colour: lower values brighten this channel.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktB</source>
        <translation>Value in the blue channel that becomes black: higher values darken this channel.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktB</source>
        <translation>Value in the blue channel that becomes full colour: lower values brighten this channel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>A tone curve for each colour channel.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Rot</source>
        <translation>Tone curve of the red channel: raising a point adds red in those tones, lowering it takes red away.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Grün</source>
        <translation>Tone curve of the green channel: raising a point adds green in those tones, lowering it takes green away.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Blau</source>
        <translation>Tone curve of the blue channel: raising a point adds blue in those tones, lowering it takes blue away.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>A tone curve for each colour channel on a logarithmic scale.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Rot</source>
        <translation>Tone curve of the red channel: raising a point adds red in those tones, lowering it takes red away.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Grün</source>
        <translation>Tone curve of the green channel: raising a point adds green in those tones, lowering it takes green away.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Blau</source>
        <translation>Tone curve of the blue channel: raising a point adds blue in those tones, lowering it takes blue away.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Raises the contrast between neighbouring colours.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Colour contrast” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Strength of “Colour contrast”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Curve that sets how strongly “Colour contrast” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Blurs the picture while keeping its edges sharp.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Edge-preserving blur” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Schärfe</source>
        <translation>How sharp or soft “Edge-preserving blur” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Maskierung</source>
        <translation>Curve that sets how strongly “Edge-preserving blur” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Blurs each colour channel by its own share.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Channel blur” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Rotanteil</source>
        <translation>Share of the red channel in the result of “Channel blur”.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Grünanteil</source>
        <translation>Share of the green channel in the result of “Channel blur”.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Blauanteil</source>
        <translation>Share of the blue channel in the result of “Channel blur”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Blurs the picture along one direction, like motion.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>How much “Directional blur” makes bright areas glow: higher values give a stronger glow.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Line whose direction and length set the motion of “Directional blur”: drag its ends in the picture.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>Curve that sets how strongly “Directional blur” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Blurs the picture horizontally, with a glow.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Leuchten</source>
        <translation>How much “Horizontal blur” makes bright areas glow: higher values give a stronger glow.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Richtung</source>
        <translation>Line whose length sets how far “Horizontal blur” blurs: drag its ends in the picture.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Maskierung</source>
        <translation>Curve that sets how strongly “Horizontal blur” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Blurs the picture vertically, with a glow.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Leuchten</source>
        <translation>How much “Vertical blur” makes bright areas glow: higher values give a stronger glow.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Richtung</source>
        <translation>Line whose length sets how far “Vertical blur” blurs: drag its ends in the picture.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Maskierung</source>
        <translation>Curve that sets how strongly “Vertical blur” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Blurs the picture in circles around the centre, as if it were spinning.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Länge</source>
        <translation>Length of the trails or strokes that “Radial blur” draws.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Winkel</source>
        <translation>Angle in degrees at which “Radial blur” works, turned to the left or to the right.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Makes the edges glow like neon tubes.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Intensity</source>
        <translation>Strength of “Neon glow”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Softness</source>
        <translation>How softly “Neon glow” fades out: higher values give a gentler transition.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation>Darkens the picture under the effect so that the glow of “Neon glow” stands out more.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation>Colour that “Neon glow” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Blurs the picture evenly (Gaussian blur).</translation>
    </message>
    <message>
        <source>tooltip CO GaussSmooth Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Gaussian blur” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSaturationSmooth</source>
        <translation>Blurs the colours only and keeps the brightness sharp.</translation>
    </message>
    <message>
        <source>tooltip CO GaussSaturationSmooth Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Gaussian blur (colour)” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Adds an intense glow to the bright areas.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>How much “Intense glow” smooths: higher values give softer transitions and less texture.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>How much “Intense glow” makes bright areas glow: higher values give a stronger glow.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>Curve that sets how strongly “Intense glow” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Blurs areas of a chosen hue.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Hue blur” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Schärfe</source>
        <translation>How sharp or soft “Hue blur” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Color</source>
        <translation>Colour that “Hue blur” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Turns bright spots into shaped bokeh discs, as from an open aperture.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Typ</source>
        <translation>Chooses the variant of “Bokeh / Light bokeh”; each step gives the effect a different form.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Unschärfe</source>
        <translation>Blurs the texture of “Bokeh / Light bokeh”: higher values give softer patterns.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Winkel</source>
        <translation>Angle in degrees at which “Bokeh / Light bokeh” works, turned to the left or to the right.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Leuchten</source>
        <translation>How much “Bokeh / Light bokeh” makes bright areas glow: higher values give a stronger glow.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Sättigung</source>
        <translation>Colour saturation in “Bokeh / Light bokeh”: low values give paler colours, high values stronger ones.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Präzision</source>
        <translation>How precisely “Bokeh / Light bokeh” finds and reproduces bright points of light: higher values give cleaner discs of light.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Surrounds the edges with a flowing, coloured glow.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>How much “Kirlian glow” smooths: higher values give softer transitions and less texture.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Length of the trails or strokes that “Kirlian glow” draws.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glow</source>
        <translation>How much “Kirlian glow” makes bright areas glow: higher values give a stronger glow.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Bild</source>
        <translation>How much of the original picture stays visible under the glow.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Base brightness of the glow: from dark to light.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>How closely the trails of “Kirlian glow” hold together: towards + they stay compact, towards - they fray.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>How restlessly the glow flickers: clear gives calm fringes, high gives ragged ones.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Colour that “Kirlian glow” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Blurs the picture along flowing lines that follow its edges.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>How much “Kirlian blur” smooths: higher values give softer transitions and less texture.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Length of the trails or strokes that “Kirlian blur” draws.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>How closely the trails of “Kirlian blur” hold together: towards + they stay compact, towards - they fray.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Liquifies the picture along its edges, as if it were melting.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>How much “Liquify” smooths: higher values give softer transitions and less texture.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>Length of the trails or strokes that “Liquify” draws.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>How closely the trails of “Liquify” hold together: towards + they stay compact, towards - they fray.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Streaks the picture outwards from a centre, like a jump to light speed.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Length of the trails or strokes that “Warp” draws.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>How much “Warp” makes bright areas glow: higher values give a stronger glow.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Centre point around which “Warp” works. Drag it in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Curve that sets how strongly “Warp” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Lets the bright areas bloom with a soft, warm or cool glow.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Image glow” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Stärke</source>
        <translation>Strength of “Image glow”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Temperatur</source>
        <translation>Colour temperature in kelvin: low values make the picture cooler (bluer), high values warmer (more yellow).</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Maskierung</source>
        <translation>Curve that sets how strongly “Image glow” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Adds a soft aura of glow around the picture&apos;s content.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Aura” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Intensität</source>
        <translation>How strongly “Aura” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Abdunkeln</source>
        <translation>Darkens the picture under the effect so that the glow of “Aura” stands out more.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Keeps a point sharp and blurs the picture increasingly around it.</translation>
    </message>
    <message>
        <source>tooltip SM Focus Smooth Radius</source>
        <translation>Strength of the blur outside the sharp area, in pixels.</translation>
    </message>
    <message>
        <source>tooltip SM Focus Vignette Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Focus” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip SM Focus position</source>
        <translation>Centre point around which “Focus” works. Drag it in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Keeps a band sharp and blurs above and below it, so the scene looks like a miniature.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Tilt-shift” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Width of the band that “Tilt-shift” covers.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Stärke</source>
        <translation>How much “Tilt-shift” affects the colours: higher values strengthen the tint.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>Line along which the picture stays sharp; drag its ends in the picture to set the position and tilt of the sharp zone.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Strengthens edges strongly for an artistic, drawn look.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Artistic edge enhancer” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Detail</source>
        <translation>How much picture detail “Artistic edge enhancer” keeps: higher values keep more fine structure.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Makes the picture look as if taken under water.</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Tiefe</source>
        <translation>Simulated water depth in metres: the deeper, the more red and yellow fade and the bluer the picture gets.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Turns the picture into a glossy wax painting.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Wax painting” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation>How sharp or soft “Wax painting” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint position</source>
        <translation>Point in the picture where “Wax painting” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Wraps the picture in a shiny plastic foil.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation>How much fine detail “Foil” keeps or brings out: higher values stress small structures more.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation>Transparency of the shapes of “Foil”: higher values let more of the picture show through.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics position</source>
        <translation>Point in the picture where “Foil” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Turns the picture into an oil painting.</translation>
    </message>
    <message>
        <source>tooltip AR OilPaint Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Painting” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Turns the picture into a pencil drawing.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienstärke</source>
        <translation>Width of the lines that “Pencil drawing / Colour pencil drawing” draws.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienhärte</source>
        <translation>Hardness of the drawn lines: soft gives delicate strokes, hard strong ones.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Maskierung</source>
        <translation>Curve that sets how strongly “Pencil drawing / Colour pencil drawing” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Turns the picture into a colour pencil drawing.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Turns the picture into a comic with outlines and flat colours.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Comic style” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Width of the lines that “Comic style” draws.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarizing</source>
        <translation>Partly inverts the brightest tones, as in an overexposed film development.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>Number of tone or colour levels in “Comic style”: few levels give flat, poster-like colours.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Color</source>
        <translation>Colour that “Comic style” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Repeats a part of the picture in a circle, like a kaleidoscope.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Ecken</source>
        <translation>Number of corners of the shapes that “Kaleidoscope” forms.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Twist</source>
        <translation>Twist of “Kaleidoscope” around its centre, to the left or to the right.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation>Enlarges the picture in “Kaleidoscope” so that no empty borders remain after the distortion.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation>Contrast of the result of “Kaleidoscope”: higher values separate light and dark areas more.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>Centre point around which “Kaleidoscope” works. Drag it in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Breaks the picture into cubes.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Size</source>
        <translation>Size of the elements that “Cubes” creates: higher values give larger shapes.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Transparency of the shapes of “Cubes”: higher values let more of the picture show through.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Width of the border between the cubes, in pixels.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify gradation</source>
        <translation>Curve that sets how strongly “Cubes” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Paints the picture anew with coarse, abstract brush dabs.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Pinsel</source>
        <translation>Size of the brush that “Abstract painting” paints with.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Glättung</source>
        <translation>How much “Abstract painting” smooths: higher values give softer transitions and less texture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Draws flowing ornamental lines from the picture&apos;s content.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Länge</source>
        <translation>Length of the trails or strokes that “Ornament” draws.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Ornament” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Ausdehnung</source>
        <translation>How far “Ornament” extends: higher values give a wider area.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Strahlen</source>
        <translation>Number of rays that “Ornament” draws.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Fluktuation</source>
        <translation>How restless “Ornament” is: higher values give more irregular shapes.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Anziehung</source>
        <translation>How strongly the ornament lines are pulled towards the centre (+) or pushed outwards (-).</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Zufall</source>
        <translation>Random seed of “Ornament”: each value gives a different but repeatable arrangement.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Farbe</source>
        <translation>Colour that “Ornament” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Shows the picture through a grid of glass beads, like bubble tea.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Raster</source>
        <translation>Size of the grid cells of “Bubble tea”: a fine grid gives many small elements, a coarse one few large ones.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Struktur</source>
        <translation>How pronounced the structure of “Bubble tea” appears.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Lichtquelle</source>
        <translation>Direction the light of “Bubble tea” comes from. Drag the point in the picture to where the light source should be.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Lets air bubbles rise from a point, as under water.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Dichte</source>
        <translation>How densely “Air bubbles” spreads its elements over the picture: higher values give more of them.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Größe</source>
        <translation>Size of the elements that “Air bubbles” creates: higher values give larger shapes.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Intensity</source>
        <translation>How strongly “Air bubbles” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Ermitter</source>
        <translation>Size of the area around the position from which “Air bubbles” releases its elements.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Position</source>
        <translation>Point in the picture where “Air bubbles” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Lets soap bubbles float from a point across the picture.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Dichte</source>
        <translation>How densely “Soap bubbles” spreads its elements over the picture: higher values give more of them.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Größe</source>
        <translation>Size of the elements that “Soap bubbles” creates: higher values give larger shapes.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Intensity</source>
        <translation>How strongly “Soap bubbles” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Ermitter</source>
        <translation>Size of the area around the position from which “Soap bubbles” releases its elements.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Position</source>
        <translation>Point in the picture where “Soap bubbles” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Turns the picture black and white and keeps only one chosen hue in colour.</translation>
    </message>
    <message>
        <source>tooltip AR SinCity Kurve</source>
        <translation>Curve that maps every input tone to an output tone: raising a point brightens those tones, lowering it darkens them.</translation>
    </message>
    <message>
        <source>tooltip AR SinCity Farbton</source>
        <translation>Colour that “Sin City” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Keeps the picture in colour except for one chosen hue, which turns grey.</translation>
    </message>
    <message>
        <source>tooltip AR InvSinCity Kurve</source>
        <translation>Curve that maps every input tone to an output tone: raising a point brightens those tones, lowering it darkens them.</translation>
    </message>
    <message>
        <source>tooltip AR InvSinCity Farbton</source>
        <translation>Colour that “Sin City inverse” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Distorts the picture with horizontal and vertical waves.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xfrequency</source>
        <translation>How closely the waves follow each other horizontally.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yfrequency</source>
        <translation>How closely the waves follow each other vertically.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xamplitude</source>
        <translation>How far the waves displace the picture horizontally.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yamplitude</source>
        <translation>How far the waves displace the picture vertically.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Enlarges the picture in “Wave distortion” so that no empty borders remain after the distortion.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Curve that sets how brightly the waves reflect light depending on their slope.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Embosses the picture softly, lit from a light source.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Soft relief” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>How sharp or soft “Soft relief” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>How much “Soft relief” smooths: higher values give softer transitions and less texture.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>How much the relief takes on the picture&apos;s colours: low gives a grey relief, high a coloured one.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Direction the light of “Soft relief” comes from. Drag the point in the picture to where the light source should be.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Colour that “Soft relief” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Adds the reflections that a bright light source causes in a lens.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Intensität</source>
        <translation>How strongly “Light glow / Lens flare” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Größe</source>
        <translation>Size of the elements that “Light glow / Lens flare” creates: higher values give larger shapes.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Form</source>
        <translation>Shape of the light spots of “Light glow / Lens flare”, from a diamond to a rectangle.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Streaks</source>
        <translation>Number of rays that “Light glow / Lens flare” draws.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Streaksize</source>
        <translation>Strength of “Light glow / Lens flare”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Farbton</source>
        <translation>Colour that “Light glow / Lens flare” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Lichtquelle</source>
        <translation>Direction the light of “Light glow / Lens flare” comes from. Drag the point in the picture to where the light source should be.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Adds a glow with rays around a light source.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Lets it rain over the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Dichte</source>
        <translation>How densely “Rain” spreads its elements over the picture: higher values give more of them.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Länge</source>
        <translation>Length of the trails or strokes that “Rain” draws.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Richtung</source>
        <translation>Direction in which “Rain” works.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Transparenz</source>
        <translation>Transparency of the shapes of “Rain”: higher values let more of the picture show through.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Lets it snow over the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Dichte</source>
        <translation>How densely “Snow” spreads its elements over the picture: higher values give more of them.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Größe</source>
        <translation>Size of the elements that “Snow” creates: higher values give larger shapes.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Intensity</source>
        <translation>How strongly “Snow” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Reflects the picture in water below a horizon.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Intensität</source>
        <translation>How strongly “Reflection” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Winkel</source>
        <translation>Tilt of the mirroring surface: 1:1 mirrors at full height, flat squashes the reflection.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Brechung</source>
        <translation>How strongly “Reflection” refracts and distorts the picture behind it.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Horizont</source>
        <translation>Height of the horizon in the picture. Drag the point onto the horizon line.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Lays a band of fog over the picture.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Breite</source>
        <translation>Width of the band that “Fog” covers.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Dichte</source>
        <translation>How densely “Fog” spreads its elements over the picture: higher values give more of them.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Struktur</source>
        <translation>How pronounced the structure of “Fog” appears.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Position</source>
        <translation>Line along which “Fog” runs: drag its start and end in the picture to where you want them.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Farbton</source>
        <translation>Colour that “Fog” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Lays a glowing light texture over the picture.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Größe</source>
        <translation>Size of the elements that “Structure” creates: higher values give larger shapes.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Winkel</source>
        <translation>Angle in degrees at which “Structure” works, turned to the left or to the right.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Intensität</source>
        <translation>How strongly the texture is laid over the picture; for dust the sign chooses light or dark particles.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbe</source>
        <translation>Turns the hue in “Structure” to the left or right around the colour wheel (in degrees).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Sättigung</source>
        <translation>Colour saturation in “Structure”: low values give paler colours, high values stronger ones.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Position</source>
        <translation>Point in the picture where “Structure” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Maskierung</source>
        <translation>Curve that sets how strongly “Structure” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Lays a frame of light around the picture.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Aura</source>
        <translation>Strength of the halo that “Structure” puts around its shapes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Adds light leaks and exposure faults, as on old film.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Lets light fall onto the picture as through a window.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Lays beams of laser light over the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Lights the picture with a spotlight.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Schärfe</source>
        <translation>How sharp or soft “Structure” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Lets fireworks burst over the picture.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Zufall</source>
        <translation>Random seed of “Structure”: each value gives a different but repeatable arrangement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Breaks the picture into coloured polygons with outlines.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Polygonise” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation>How fine the structure of “Polygonise” is: high values give finer, smaller patterns.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>How three-dimensional “Polygonise” makes the surface look: higher values give a stronger relief.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation>Number of corners of the shapes that “Polygonise” forms.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation>How strongly the borders of the polygons are drawn.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation>How pronounced the structure of “Polygonise” appears.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation>How much the polygons merge into each other.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation>Colour of the borders that “Polygonise” draws. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Draws the picture&apos;s edges as lines of light on a dark ground.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Intensität</source>
        <translation>How strongly “Light drawing” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Kontrast</source>
        <translation>Contrast of the result of “Light drawing”: higher values separate light and dark areas more.</translation>
    </message>
    <message>
        <source>tooltip LI LightPaint Sättigung</source>
        <translation>Colour saturation in “Light drawing”: low values give paler colours, high values stronger ones.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Glätten</source>
        <translation>How much “Light drawing” smooths its result.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Blenden</source>
        <translation>How much of the original picture is blended into the drawing of “Light drawing”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Reduces the picture to a few steps of brightness and colour.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Number of tone or colour levels in “Posterise”: few levels give flat, poster-like colours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Repeats the picture in bold, flat colours, like a pop art print.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Anzahl</source>
        <translation>Number of picture tiles repeated side by side in different colours.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Turns the hue in “Pop art” to the left or right around the colour wheel (in degrees).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Colour saturation in “Pop art”: low values give paler colours, high values stronger ones.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbabstand</source>
        <translation>How far apart the colours of “Pop art” lie: higher values give more contrasting colour fields.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Abstufungen</source>
        <translation>Number of tone or colour levels in “Pop art”: few levels give flat, poster-like colours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Shifts the colours into wild, psychedelic hues.</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbton</source>
        <translation>Turns the hue in “Psychedelic” to the left or right around the colour wheel (in degrees).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Sättigung</source>
        <translation>Colour saturation in “Psychedelic”: low values give paler colours, high values stronger ones.</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbabstand</source>
        <translation>How far apart the colours of “Psychedelic” lie: higher values give more contrasting colour fields.</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic gradation</source>
        <translation>Curve that sets how strongly “Psychedelic” acts at each brightness: shadows on the left, highlights on the right; lowering a point protects those tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Puts a frame around the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>How rounded the corners of “Frame” are.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Width of the band that “Frame” covers.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Colour of the borders that “Frame” draws. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Inverts the brightest tones, as in a solarised print.</translation>
    </message>
    <message>
        <source>tooltip AR colorSolarize Strength</source>
        <translation>Strength of “Solarise”: higher values change the picture more clearly.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Turns the picture into a chalk drawing.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Typ</source>
        <translation>Chooses the variant of “Chalk drawing”; each step gives the effect a different form.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Details</source>
        <translation>How much fine detail “Chalk drawing” keeps or brings out: higher values stress small structures more.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Feinheit</source>
        <translation>How fine the structure of “Chalk drawing” is: high values give finer, smaller patterns.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Bleichen</source>
        <translation>Lightens the picture towards white and takes colour out of it: higher values bleach more.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Blenden</source>
        <translation>How much of the original picture is blended into the drawing of “Chalk drawing”.</translation>
    </message>
    <message>
        <source>tooltip CO ChalkPaint Color</source>
        <translation>Colour that “Chalk drawing” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Draws the picture with hatched lines.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Dichte</source>
        <translation>How densely “Hatching” spreads its elements over the picture: higher values give more of them.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Länge</source>
        <translation>Length of the trails or strokes that “Hatching” draws.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Richtung</source>
        <translation>Direction in which “Hatching” works.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Intensity</source>
        <translation>How strongly “Hatching” acts on the picture. At 0 % the picture stays unchanged.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Turns the picture into a brush drawing.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Size of the brush that “Brush drawing” paints with.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>How sharp or soft “Brush drawing” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Turns the picture into a baroque oil painting with raised brush strokes.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>How three-dimensional “Baroque painting” makes the surface look: higher values give a stronger relief.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Size of the brush that “Baroque painting” paints with.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>How sharp or soft “Baroque painting” draws its transitions: low values keep edges crisp, high values smooth more.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild lichtquelle</source>
        <translation>Direction the light of “Baroque painting” comes from. Drag the point in the picture to where the light source should be.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Paints the picture anew with visible brush strokes.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Typ</source>
        <translation>Chooses the variant of “Brush strokes”; each step gives the effect a different form.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Farbschichten</source>
        <translation>Number of brush layers that “Brush strokes” paints on top of each other.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Größe</source>
        <translation>Size of the elements that “Brush strokes” creates: higher values give larger shapes.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Deckkraft</source>
        <translation>How opaque the brush strokes of “Brush strokes” are: low values let the picture show through.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Zufall</source>
        <translation>Random seed of “Brush strokes”: each value gives a different but repeatable arrangement.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Relief</source>
        <translation>How three-dimensional “Brush strokes” makes the surface look: higher values give a stronger relief.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Position</source>
        <translation>Point in the picture where “Brush strokes” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Paints the picture anew with watercolour brush strokes.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Typ</source>
        <translation>Chooses the variant of “Brush strokes (watercolour)”; each step gives the effect a different form.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Farbschichten</source>
        <translation>Number of brush layers that “Brush strokes (watercolour)” paints on top of each other.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Deckkraft</source>
        <translation>How opaque the brush strokes of “Brush strokes (watercolour)” are: low values let the picture show through.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Detail</source>
        <translation>How much picture detail “Brush strokes (watercolour)” keeps: higher values keep more fine structure.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Feinheit</source>
        <translation>How fine the structure of “Brush strokes (watercolour)” is: high values give finer, smaller patterns.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Soften</source>
        <translation>How much “Brush strokes (watercolour)” smooths its result.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Zufall</source>
        <translation>Random seed of “Brush strokes (watercolour)”: each value gives a different but repeatable arrangement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Restricts the following operators to the detailed areas of the picture.</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Mask - Details</translation>
    </message>
    <message>
        <source>tooltip MA Maskenstärke</source>
        <translation>How strongly the mask follows detail: towards + it takes in more of the picture, towards - less.</translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation>Softens the mask by this many pixels so that its borders blend into the picture without hard edges.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Also weights the mask by the picture&apos;s brightness: towards + it acts more in bright areas, towards - more in dark ones.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation>Inverts the mask: the areas that were protected are affected and the other way round.</translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation>Shows the mask over the picture so that you can check its shape; the value sets how clearly it appears. The result itself does not change.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Restricts the following operators to the flat areas of the picture.</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Mask - Non-details</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Non-details</translation>
    </message>
    <message>
        <source>tooltip MA MaskenstärkeNonDetails</source>
        <translation>Weight of calm areas with little detail in the mask: towards + they are taken in more, towards - less.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Restricts the following operators to the bright areas of the picture.</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Mask - Luminance</translation>
    </message>
    <message>
        <source>tooltip MA MaskenLuminanz</source>
        <translation>Brightness in “Mask - Luminance”: towards + brighter, towards - darker.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Restricts the following operators to the saturated colours of the picture.</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Mask - Saturation</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSättigung</source>
        <translation>How strongly the mask follows saturation: towards + it takes in more of the picture, towards - less.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Restricts the following operators to the colours close to a chosen colour.</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Mask - Hue</translation>
    </message>
    <message>
        <source>tooltip MA MaskenToleranz</source>
        <translation>How far a hue may differ from the chosen one and still be caught: soft takes in a wide range with a gentle transition.</translation>
    </message>
    <message>
        <source>tooltip MA Farbtonauswahl</source>
        <translation>Colour that “Mask - Hue” uses. Click to change it in the colour chooser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Restricts the following operators to the highlights of the picture.</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Mask - Highlights</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHighlights</source>
        <translation>How “Mask - Highlights” treats the bright areas of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Restricts the following operators to the midtones of the picture.</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Mask - Midtones</translation>
    </message>
    <message>
        <source>tooltip MA MaskenMidtones</source>
        <translation>How “Mask - Midtones” treats the midtones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Restricts the following operators to the shadows of the picture.</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Mask - Shadows</translation>
    </message>
    <message>
        <source>tooltip MA MaskenShadows</source>
        <translation>How “Mask - Shadows” treats the dark areas of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Restricts the following operators to the areas with a large share of red.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Mask - Red share</translation>
    </message>
    <message>
        <source>tooltip MA MaskenRotanteil</source>
        <translation>How strongly the mask follows the red share: towards + it takes in more of the picture, towards - less.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Restricts the following operators to the areas with a large share of green.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Mask - Green share</translation>
    </message>
    <message>
        <source>tooltip MA MaskenGrünanteil</source>
        <translation>How strongly the mask follows the green share: towards + it takes in more of the picture, towards - less.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Restricts the following operators to the areas with a large share of blue.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Mask - Blue share</translation>
    </message>
    <message>
        <source>tooltip MA MaskenBlauanteil</source>
        <translation>How strongly the mask follows the blue share: towards + it takes in more of the picture, towards - less.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Restricts the following operators to a range of brightness between a black and a white point.</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Mask - Min/max</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSchwarz</source>
        <translation>Brightness up to which “Mask - Min/max” shows tones as pure black; higher values darken the picture.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenWeiß</source>
        <translation>Brightness from which “Mask - Min/max” shows tones as pure white; lower values brighten the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Restricts the following operators by a curve over the brightness of the picture.</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Mask - Gradation</translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation>Curve that gives every brightness a mask value: raising a point takes those tones into the mask more strongly.</translation>
    </message>
    <message>
        <source>Maske - JPG Artefakte</source>
        <translation>Mask - JPEG artefacts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Restricts the following operators to a band along a line.</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Mask - Gradient</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Breite</source>
        <translation>How far “Mask - Gradient” extends: higher values give a wider area.</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Position</source>
        <translation>Line along which “Mask - Gradient” runs: drag its start and end in the picture to where you want them.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Restricts the following operators to a circle around a point.</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Mask - Vignette</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Size of the neighbourhood around each pixel that “Mask - Vignette” takes into account. A larger radius works on coarser structures, a small one on fine detail.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Position</source>
        <translation>Point in the picture where “Mask - Vignette” is placed. Drag the point in the picture to where you want it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Restricts the following operators to the skin tones of the picture.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Mask - Skin tones</translation>
    </message>
    <message>
        <source>tooltip MA SkinColor Strength</source>
        <translation>How many tones “Mask - Skin tones” recognises as skin: higher values take in a wider range of skin tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Keeps the following operators away from the skin tones of the picture.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Mask - Protect skin tones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Restricts the following operators to the sky colours above the horizon.</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Mask - Sky colours</translation>
    </message>
    <message>
        <source>Himmelsfarben</source>
        <translation>Sky colours</translation>
    </message>
    <message>
        <source>tooltip MA SkyColors Strength</source>
        <translation>How many hues are recognised as sky: higher values take in more blue and haze tones.</translation>
    </message>
    <message>
        <source>tooltip MA Horizont</source>
        <translation>Height of the horizon in the picture. Drag the point onto the horizon line.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Restricts the following operators to the green of plants.</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Mask - Organic green</translation>
    </message>
    <message>
        <source>Organisches Grün</source>
        <translation>Organic green</translation>
    </message>
    <message>
        <source>tooltip MA OrganicGreen Strength</source>
        <translation>Weight of plant greens in the mask: towards + foliage and grass are taken in more.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Natürliche Klarheit</source>
        <translation>Natural clarity</translation>
    </message>
    <message>
        <source>Sanfte Tiefe</source>
        <translation>Gentle depth</translation>
    </message>
    <message>
        <source>Klare Luft</source>
        <translation>Clear air</translation>
    </message>
    <message>
        <source>Ausgewogene Belichtung</source>
        <translation>Balanced exposure</translation>
    </message>
    <message>
        <source>Frische Farben</source>
        <translation>Fresh colours</translation>
    </message>
    <message>
        <source>Lichter retten</source>
        <translation>Highlight rescue</translation>
    </message>
    <message>
        <source>Detailreich</source>
        <translation>Rich in detail</translation>
    </message>
    <message>
        <source>Offene Schatten</source>
        <translation>Open shadows</translation>
    </message>
    <message>
        <source>Traumleuchten</source>
        <translation>Dream glow</translation>
    </message>
    <message>
        <source>Verkehrte Welt</source>
        <translation>Inverted world</translation>
    </message>
    <message>
        <source>Fremder Himmel</source>
        <translation>Alien sky</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Swirl</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Under water</translation>
    </message>
    <message>
        <source>Farbverschiebung</source>
        <translation>Colour shift</translation>
    </message>
    <message>
        <source>Zoomrausch</source>
        <translation>Zoom rush</translation>
    </message>
    <message>
        <source>Sonnentraum</source>
        <translation>Solar dream</translation>
    </message>
    <message>
        <source>Weite Landschaft</source>
        <translation>Wide landscape</translation>
    </message>
    <message>
        <source>Sanfte Landschaft</source>
        <translation>Soft landscape</translation>
    </message>
    <message>
        <source>Kräftige Landschaft</source>
        <translation>Strong landscape</translation>
    </message>
    <message>
        <source>Dunstfrei</source>
        <translation>Haze-free</translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation>Golden hour</translation>
    </message>
    <message>
        <source>Blaue Stunde</source>
        <translation>Blue hour</translation>
    </message>
    <message>
        <source>Herbstwald</source>
        <translation>Autumn forest</translation>
    </message>
    <message>
        <source>Dramatischer Himmel</source>
        <translation>Dramatic sky</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Clean lines</translation>
    </message>
    <message>
        <source>Reines Weiß</source>
        <translation>Clean whites</translation>
    </message>
    <message>
        <source>Beton</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <source>Glas und Stahl</source>
        <translation>Glass and steel</translation>
    </message>
    <message>
        <source>Nachtfassade</source>
        <translation>Night facade</translation>
    </message>
    <message>
        <source>Heller Innenraum</source>
        <translation>Bright interior</translation>
    </message>
    <message>
        <source>Warme Fassade</source>
        <translation>Warm facade</translation>
    </message>
    <message>
        <source>Starker Kontrast</source>
        <translation>Strong contrast</translation>
    </message>
    <message>
        <source>Sanftes Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Warme Haut</source>
        <translation>Warm skin</translation>
    </message>
    <message>
        <source>Glatte Haut</source>
        <translation>Smooth skin</translation>
    </message>
    <message>
        <source>Helles Portrait</source>
        <translation>Bright portrait</translation>
    </message>
    <message>
        <source>Klassisches Portrait</source>
        <translation>Classic portrait</translation>
    </message>
    <message>
        <source>Heller Schimmer</source>
        <translation>Bright shimmer</translation>
    </message>
    <message>
        <source>Natürliches Portrait</source>
        <translation>Natural portrait</translation>
    </message>
    <message>
        <source>Pastellportrait</source>
        <translation>Pastel portrait</translation>
    </message>
    <message>
        <source>Ölgemälde</source>
        <translation>Oil painting</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Plakat</source>
        <translation>Poster</translation>
    </message>
    <message>
        <source>Zeitungsraster</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>Glasmosaik</source>
        <translation>Glass mosaic</translation>
    </message>
    <message>
        <source>Aufgelöste Kanten</source>
        <translation>Dissolved edges</translation>
    </message>
    <message>
        <source>Pixelkunst</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Kunststoff</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>Ölskizze</source>
        <translation>Oil sketch</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>Aquarell</source>
        <translation>Watercolour</translation>
    </message>
    <message>
        <source>Tuschezeichnung</source>
        <translation>Ink drawing</translation>
    </message>
    <message>
        <source>Tupfen</source>
        <translation>Dots</translation>
    </message>
    <message>
        <source>Gouache</source>
        <translation>Gouache</translation>
    </message>
    <message>
        <source>Wachsmalerei</source>
        <translation>Wax crayon</translation>
    </message>
    <message>
        <source>Schwarzweiß</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Rotfilter</source>
        <translation>Red filter</translation>
    </message>
    <message>
        <source>Weiches Schwarzweiß</source>
        <translation>Soft black and white</translation>
    </message>
    <message>
        <source>Hartes Schwarzweiß</source>
        <translation>Hard black and white</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Verblasster Film</source>
        <translation>Faded film</translation>
    </message>
    <message>
        <source>Crossentwicklung</source>
        <translation>Cross processing</translation>
    </message>
    <message>
        <source>Cyanotypie</source>
        <translation>Cyanotype</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Light drawing</translation>
    </message>
    <message>
        <source>Blendenfleck</source>
        <translation>Lens flare</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Lichtkegel</source>
        <translation>Pool of light</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Dunstlicht</source>
        <translation>Hazy light</translation>
    </message>
    <message>
        <source>Kirlian Schimmer</source>
        <translation>Kirlian shimmer</translation>
    </message>
    <message>
        <source>Fließende Aura</source>
        <translation>Flowing aura</translation>
    </message>
    <message>
        <source>Kirlian Glühen</source>
        <translation>Kirlian glow</translation>
    </message>
    <message>
        <source>Rote Korona</source>
        <translation>Red corona</translation>
    </message>
    <message>
        <source>Kurzes Feld</source>
        <translation>Short field</translation>
    </message>
    <message>
        <source>Wildes Feld</source>
        <translation>Wild field</translation>
    </message>
    <message>
        <source>Neonkontur</source>
        <translation>Neon outline</translation>
    </message>
    <message>
        <source>Dunkle Aura</source>
        <translation>Dark aura</translation>
    </message>
    <message>
        <source>Herbsttag</source>
        <translation>Autumn day</translation>
    </message>
    <message>
        <source>Frühlingstag</source>
        <translation>Spring day</translation>
    </message>
    <message>
        <source>Wintertag</source>
        <translation>Winter day</translation>
    </message>
    <message>
        <source>Petrol und Orange</source>
        <translation>Teal and orange</translation>
    </message>
    <message>
        <source>Rosé</source>
        <translation>Rosé</translation>
    </message>
    <message>
        <source>Farbharmonie</source>
        <translation>Colour harmony</translation>
    </message>
    <message>
        <source>Grüner Hauch</source>
        <translation>Green tint</translation>
    </message>
    <message>
        <source>Lila Abend</source>
        <translation>Purple evening</translation>
    </message>
    <message>
        <source>Heller Rahmen</source>
        <translation>Bright frame</translation>
    </message>
    <message>
        <source>Schwarzer Rahmen</source>
        <translation>Black frame</translation>
    </message>
    <message>
        <source>Runder Rahmen</source>
        <translation>Rounded frame</translation>
    </message>
    <message>
        <source>Cremefarbenes Passepartout</source>
        <translation>Cream mount</translation>
    </message>
    <message>
        <source>Feine graue Linie</source>
        <translation>Thin grey line</translation>
    </message>
    <message>
        <source>Dunkle Vignette</source>
        <translation>Dark vignette</translation>
    </message>
    <message>
        <source>Galerierahmen</source>
        <translation>Gallery frame</translation>
    </message>
    <message>
        <source>Helle Vignette</source>
        <translation>Bright vignette</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>painting</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>fotostyle</source>
        <translation>Photo style</translation>
    </message>
    <message>
        <source>lightfx</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <source>kirlian</source>
        <translation>Kirlian</translation>
    </message>
    <message>
        <source>colorscheme</source>
        <translation>Colour scheme</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>user</source>
        <translation>User</translation>
    </message>
    <message>
        <source>aquarell</source>
        <translation>watercolour</translation>
    </message>
    <message>
        <source>ausgewogen</source>
        <translation>balanced</translation>
    </message>
    <message>
        <source>bewegung</source>
        <translation>motion</translation>
    </message>
    <message>
        <source>blass</source>
        <translation>pale</translation>
    </message>
    <message>
        <source>comic</source>
        <translation>comic</translation>
    </message>
    <message>
        <source>detail</source>
        <translation>detail</translation>
    </message>
    <message>
        <source>farbe</source>
        <translation>colour</translation>
    </message>
    <message>
        <source>film</source>
        <translation>film</translation>
    </message>
    <message>
        <source>fremd</source>
        <translation>alien</translation>
    </message>
    <message>
        <source>frühling</source>
        <translation>spring</translation>
    </message>
    <message>
        <source>glas</source>
        <translation>glass</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>harmonie</source>
        <translation>harmony</translation>
    </message>
    <message>
        <source>haut</source>
        <translation>skin</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>herbst</source>
        <translation>autumn</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>classic</translation>
    </message>
    <message>
        <source>kontrast</source>
        <translation>contrast</translation>
    </message>
    <message>
        <source>korona</source>
        <translation>corona</translation>
    </message>
    <message>
        <source>kräftig</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>kühl</source>
        <translation>cool</translation>
    </message>
    <message>
        <source>leuchten</source>
        <translation>glow</translation>
    </message>
    <message>
        <source>licht</source>
        <translation>light</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>linien</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>malerei</source>
        <translation>painting</translation>
    </message>
    <message>
        <source>nacht</source>
        <translation>night</translation>
    </message>
    <message>
        <source>natürlich</source>
        <translation>natural</translation>
    </message>
    <message>
        <source>nebel</source>
        <translation>fog</translation>
    </message>
    <message>
        <source>neon</source>
        <translation>neon</translation>
    </message>
    <message>
        <source>passepartout</source>
        <translation>mount</translation>
    </message>
    <message>
        <source>plastik</source>
        <translation>plastic</translation>
    </message>
    <message>
        <source>pop</source>
        <translation>pop</translation>
    </message>
    <message>
        <source>poster</source>
        <translation>poster</translation>
    </message>
    <message>
        <source>punkte</source>
        <translation>dots</translation>
    </message>
    <message>
        <source>rahmen</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>raster</source>
        <translation>halftone</translation>
    </message>
    <message>
        <source>retro</source>
        <translation>retro</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>schwarzweiß</source>
        <translation>black and white</translation>
    </message>
    <message>
        <source>sonne</source>
        <translation>sun</translation>
    </message>
    <message>
        <source>struktur</source>
        <translation>texture</translation>
    </message>
    <message>
        <source>traum</source>
        <translation>dream</translation>
    </message>
    <message>
        <source>tusche</source>
        <translation>ink</translation>
    </message>
    <message>
        <source>vignette</source>
        <translation>vignette</translation>
    </message>
    <message>
        <source>wachs</source>
        <translation>wax</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>wasser</source>
        <translation>water</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>weite</source>
        <translation>vastness</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>winter</source>
        <translation>winter</translation>
    </message>
    <message>
        <source>wirbel</source>
        <translation>swirl</translation>
    </message>
    <message>
        <source>zeichnung</source>
        <translation>drawing</translation>
    </message>
</context>
<context>
    <name>PPPresetTip</name>
    <message>
        <source>Hebt feine Details sanft hervor und holt helle Lichter etwas zurück; Helligkeit und Abfolge der Tonwerte bleiben erhalten.</source>
        <translation>Gently brings out fine detail and holds bright highlights back a little; the picture&apos;s brightness and the order of its tones stay as they are.</translation>
    </message>
    <message>
        <source>Dämpft die Lichter ein wenig, hellt die Schatten leicht auf und gibt Himmel und Farben etwas Tiefe wie ein schwacher Polfilter.</source>
        <translation>Tones the highlights down a little, lifts the shadows slightly and gives sky and colours a touch of depth, like a light polarising filter.</translation>
    </message>
    <message>
        <source>Nimmt leichten Dunst aus dem Bild und hebt feine Details sanft hervor.</source>
        <translation>Takes light haze out of the picture and gently brings out fine detail.</translation>
    </message>
    <message>
        <source>Gleicht helle und dunkle Bereiche behutsam aus und hebt feine Details leicht hervor.</source>
        <translation>Gently evens out bright and dark areas and brings out fine detail a little.</translation>
    </message>
    <message>
        <source>Macht die Farben etwas kräftiger und einen Hauch kühler, ohne die Helligkeit zu ändern.</source>
        <translation>Makes the colours a little stronger and a touch cooler without changing the brightness.</translation>
    </message>
    <message>
        <source>Holt Zeichnung in sehr hellen Bereichen zurück und hebt die Belichtung zum Ausgleich leicht an.</source>
        <translation>Brings back detail in very bright areas and lifts the exposure slightly to make up for it.</translation>
    </message>
    <message>
        <source>Hebt feine Strukturen hervor und gleicht Farbstiche örtlich aus.</source>
        <translation>Brings out fine structure and evens out colour casts locally.</translation>
    </message>
    <message>
        <source>Hellt dunkle Bereiche auf, damit Zeichnung in den Schatten sichtbar wird; helle Bereiche bleiben, wie sie sind.</source>
        <translation>Lifts dark areas so that the detail in the shadows shows; bright areas stay as they are.</translation>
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
        <translation>V7.21.03822</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculation</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Stacking image sequence</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Saving stacked image...</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Loading images</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Saving texture database</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Creating texture</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Cleaning up undo data</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Loading system textures...</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web animation</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Preparing print</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Saving project</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Loading project</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analysing the exposure series</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Significance test</translation>
    </message>
    <message>
        <source>Texturen erzeugen</source>
        <translation>Creating textures</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Converting video into an image sequence</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Removing insignificant images...</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Updating history</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation>Sharpness check of the image sequence</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Loading texture database</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Program starts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Loading &amp; saving</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Single images loaded</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Result images saved</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Existing projects loaded</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>New projects created</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Largest image file loaded (megapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Image files sent to external programs</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Image files imported from the plug-in</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Restore points saved</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Restore points loaded</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Single images loaded by drag and drop</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projects loaded by drag and drop</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Folders loaded by drag and drop</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Add-ons imported</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Add-ons removed</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-processing &amp; presets</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Longest calculation (seconds)</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Real-time animation mode</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Presets created</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Presets deleted</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Presets imported</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Presets exported</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Presets renamed</translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation>Preset combiner</translation>
    </message>
    <message>
        <source>Preset-Gallery erstellt</source>
        <translation>Preset galleries created</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Module use</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Image browser opened</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Batch processing opened</translation>
    </message>
    <message>
        <source>Panoramaviewer geöffnet</source>
        <translation>Panorama viewer opened</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF information opened</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogram opened</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Comparison window opened</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>RAW development opened</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Scratch and sensor defect correction opened</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Local adjustments opened</translation>
    </message>
    <message>
        <source>Farbmodul geöffnet</source>
        <translation>Colour module opened</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>History browser opened</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Clipping display viewed</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Options opened</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark opened</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Help opened</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Home page visited</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About window shown</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Windows reset</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Additional functions</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Input images cropped</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Exposure series mirrored horizontally</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Exposure series mirrored vertically</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Exposure series turned left</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Exposure series turned right</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Vornel Plexari Projektdatei</source>
        <translation>Vornel Qel project file</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activate all chosen filters</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activate all up to this one</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activate only this one</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Deactivate all chosen filters</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>Move to the top</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>Move to the end</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Remove all</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creating preview pictures</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creating gallery</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC to cancel</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>remaining calculation time</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation>Space bar to stop</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_VORNEL</source>
        <translation>Original image</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_VORNEL</source>
        <translation>Processed image</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Close the window and discard the changes</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Close the comparison window</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split view: original left, processed right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Split view: processed left, original right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Side by side: original left, processed right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Side by side: processed left, original right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Show the overview of the whole image</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Magnifying lens on/off</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Magnification of the lens</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lens centred on the mouse pointer</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lens beside the mouse pointer</translation>
    </message>
    <message>
        <source>Zoom Strength 0</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>Zoom Strength 1</source>
        <translation>3x</translation>
    </message>
    <message>
        <source>Zoom Strength 2</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>Zoom Strength 3</source>
        <translation>5x</translation>
    </message>
    <message>
        <source>Zoom Strength 4</source>
        <translation>6x</translation>
    </message>
    <message>
        <source>Zoom Strength 5</source>
        <translation>7x</translation>
    </message>
    <message>
        <source>Zoom Strength 6</source>
        <translation>8x</translation>
    </message>
    <message>
        <source>Zoom Strength 7</source>
        <translation>9x</translation>
    </message>
    <message>
        <source>Zoom Strength 8</source>
        <translation>10x</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Choose a texture</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>History Viewer</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Shows only the entries whose image paths contain this text</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Shows the loaded images</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Shows the saved projects</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Shows only the entries of this period</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Deletes every entry of the history</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Glides through the entries by itself</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Closes the history viewer</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Clear history?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Do you want to delete all history entries for good?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>no entries found</translation>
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
        <translation>Text size of the results</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Text size: small</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Text size: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Text size: large</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Text size: very large</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>End the benchmark and close the window</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Structure lighting</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extracting details</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Hues</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Your result</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marks</translation>
    </message>
    <message numerus="yes">
        <source>%n logische Kerne</source>
        <translation>
            <numerusform>%n logical core</numerusform>
            <numerusform>%n logical cores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CImageStacker</name>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Not enough memory for the stacking result image</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Not enough memory to process the image</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Save stacked image</translation>
    </message>
    <message>
        <source>Erneut speichern?</source>
        <translation>Save again?</translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation>Do you want to save the stacking result in another format?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nicht alle Bilder gestapelt</source>
        <translation>Not all images stacked</translation>
    </message>
    <message numerus="yes">
        <source>%n von %1 Bildern wurden gestapelt. Nicht verwendet:</source>
        <translation>
            <numerusform>%n of %1 images was stacked. Not used:</numerusform>
            <numerusform>%n of %1 images were stacked. Not used:</numerusform>
        </translation>
    </message>
    <message>
        <source>kann nicht gelesen werden</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel statt %3 × %4</source>
        <translation>%1 × %2 pixels instead of %3 × %4</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Gestapeltes Bild nicht gespeichert</source>
        <translation>Stacked image not saved</translation>
    </message>
    <message>
        <source>Das gestapelte Ergebnis wurde nicht gespeichert. Möchten Sie es speichern?</source>
        <translation>The stacked result has not been saved. Do you want to save it?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Das gestapelte Ergebnis wird verworfen.</source>
        <translation>The stacked result is discarded.</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel brauchen mehr Speicher als frei ist</source>
        <translation>%1 × %2 pixels need more memory than is free</translation>
    </message>
    <message>
        <source>Helligkeit nicht mit einem Faktor an das erste Bild angleichbar (passt nur auf %1 % des Bildes)</source>
        <translation>brightness cannot be matched to the first frame by one factor (fits only %1 % of the picture)</translation>
    </message>
    <message>
        <source>zu wenig des Bildes ist in beiden Bildern weder ausgebrannt noch schwarz</source>
        <translation>too little of the picture is neither burnt out nor black in both frames</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Paint: adds the brush to the selected mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Paint up to the opacity: raises the selected mask, but not above the brush opacity.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Erase: removes the brush from the selected mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Erase down to the opacity: lowers the selected mask, but not below the brush opacity.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Smooth: softens the selected mask under the brush.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Pick: a click makes the selected mask from the colour, luminance or detail at that point.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Fill: a click flood-fills the selected mask from that point.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Brush grows a region from its centre and stops at edges.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Brush casts rays from its centre and stops at edges.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Pick by colour.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Pick by luminance.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Detail</source>
        <translation>Pick by detail.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Brush size relative to the largest brush for this picture.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>How far a pixel may differ from the picked one and still be taken in.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Brush opacity.</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>How strongly the brush stops at edges in the picture.</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>How soft the brush's rim is.</translation>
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
        <source>tooltip Selective Painter Window Save Brush Settings</source>
        <translation>Saves the selected mask's brush to a brush file.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Brush Settings</source>
        <translation>Loads a brush file into the selected mask's brush.</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen speichern</source>
        <translation>Save Brush Settings</translation>
    </message>
    <message>
        <source>Meine Pinsel Einstellungen</source>
        <translation>My Brush Settings</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen</source>
        <translation>Brush Settings</translation>
    </message>
    <message>
        <source>Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?</source>
        <translation>Do you really want to overwrite the current brush settings?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen einladen</source>
        <translation>Load Brush Settings</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen (*.%1)</source>
        <translation>Brush Settings (*.%1)</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Do you really want to replace the current texture database?</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht eingeladen werden. Die bisherigen Texturen bleiben erhalten.</source>
        <translation>The texture database could not be loaded. Your textures have been kept.</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht gespeichert werden.</source>
        <translation>The texture database could not be saved.</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the current texture database?</translation>
    </message>
    <message>
        <source>Texturdatenbank erzeugen</source>
        <translation>Create texture database</translation>
    </message>
    <message>
        <source>Soll die Texturdatenbank wirklich erzeugt werden?</source>
        <translation>Do you really want to create the texture database?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Load, save, reset or create the texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Load a texture database file, replacing your textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Save your textures as a texture database file</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Delete all your own textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Create Database</source>
        <translation>Fill every slot without a texture of your own by blending your textures and the four corner textures</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Close the texture selection and keep the current texture</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>More actions for this texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Hide the actions</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Make a seamless texture for this slot from an image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Save this texture as an image file</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Delete your own texture of this slot</translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Selective Painter Gradient Window</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Selective Painter Gradient Window Close</source>
        <translation>Closes the window without adding a gradient.</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Selective Painter</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Original blend</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Exposure +</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Exposure -</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Colour +</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Colour -</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Hue shift</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Blur</translation>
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
        <translation>Contrast +</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Contrast -</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>mask_standard_effectblend</source>
        <translation>Effect blend</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Yellow-green</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>mask_colorize_%1</source>
        <translation>Colouring %1</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Rename mask</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Mask control</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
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
        <source>Opakness</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>opak</source>
        <translation>opaque</translation>
    </message>
    <message>
        <source>luminance</source>
        <translation>luminance</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Smart Mode</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Standard masks: exposure, colour, sharpness, details and contrast painted onto the picture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Composite masks: blend your own images into the picture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Texture masks: lay a texture over parts of the picture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>3D masks: the depth map of the picture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Colour filter masks: change one colour range of the picture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Colouring masks: paint a colour onto parts of the picture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Switches the selected mask on or off.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>The masks of this kind. Right-click for more commands.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Deletes the selected mask with all its settings.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>How strongly the selected mask acts on the picture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>How the selected mask's layer blends with the picture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Undoes the last change of the selected mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Redoes the last undone change of the selected mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Smooths the selected mask lightly.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Smooths the selected mask strongly.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Very Strong</source>
        <translation>Smooths the selected mask very strongly.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverts the selected mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Clears the selected mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Shrinks the selected mask a little.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Shrinks the selected mask a lot.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Grows the selected mask a little.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Grows the selected mask a lot.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Decrease</source>
        <translation>Weakens the selected mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Increase</source>
        <translation>Strengthens the selected mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copies the selected mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Replaces the selected mask with the copied one.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Pastes the copied mask, keeping the stronger value of each pixel.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Pastes the copied mask, keeping the weaker value of each pixel.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Pastes the difference between the copied and the selected mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Add Gradient</source>
        <translation>Adds a gradient to the selected mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Saves the selected mask as an image file.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Loads an image file into the selected mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Standard Smart Mode</source>
        <translation>Smart Mode: the effect adapts to the picture's content.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Resets the settings of this page.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Pick Destination Color</source>
        <translation>Picks the colour on the colour wheel.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Destination Color</source>
        <translation>The colour the mask paints.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Reset Destination Color</source>
        <translation>Resets the colour to neutral grey.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Opakness</source>
        <translation>How much of the picture's luminance shows through the colour.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Helligkeit</source>
        <translation>The brightness of the colouring.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Kontrast</source>
        <translation>The contrast of the colouring.</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Stretches the image horizontally or vertically.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Enlarges or reduces the image.</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Scroll horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Moves the image left or right.</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Scroll vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Moves the image up or down.</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Makes the image darker or brighter.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Lowers or raises the image's contrast.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Lowers or raises the image's colour saturation.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kuehl</source>
        <translation>cool</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Color Temperatur</source>
        <translation>Makes the image's colours cooler or warmer.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>The size of the texture.</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Scale H</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Stretches the texture horizontally.</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Scale V</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Stretches the texture vertically.</translation>
    </message>
    <message>
        <source>PerspectiveH</source>
        <translation>Perspective H</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveH</source>
        <translation>Tilts the texture towards the left or the right.</translation>
    </message>
    <message>
        <source>PerspectiveV</source>
        <translation>Perspective V</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveV</source>
        <translation>Tilts the texture towards the top or the bottom.</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Offset H</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Moves the texture left or right.</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Offset V</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Moves the texture up or down.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Makes the texture darker or brighter.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Lowers or raises the texture's contrast.</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma R</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>The texture's red gamma.</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma G</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>The texture's green gamma.</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma B</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>The texture's blue gamma.</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Colour source</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Mixes the texture's own colours with those of the picture.</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Specularity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>How glossy the texture's surface looks.</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Image structure</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>How much of the picture's structure shows through the texture.</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distortion horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Distorts the texture horizontally.</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distortion vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Distorts the texture vertically.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Click to choose the image placed into this mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Click to choose the texture laid over this mask.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Quality</source>
        <translation>The detail the texture is computed with.</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Should the mask be deleted together with all its settings?</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the settings of this section?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Repeat the image to fill the picture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Keep the image's own aspect ratio.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Mirror the image left to right.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Flip the image top to bottom.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH</source>
        <translation>Pick the horizontal vanishing direction in the image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH Helper</source>
        <translation>Show guide lines while picking the horizontal perspective.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV</source>
        <translation>Pick the vertical vanishing direction in the image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV Helper</source>
        <translation>Show guide lines while picking the vertical perspective.</translation>
    </message>
    <message>
        <source>Texture quality 0</source>
        <translation>Quality: draft</translation>
    </message>
    <message>
        <source>Texture quality 1</source>
        <translation>Quality: low</translation>
    </message>
    <message>
        <source>Texture quality 2</source>
        <translation>Quality: medium</translation>
    </message>
    <message>
        <source>Texture quality 3</source>
        <translation>Quality: high</translation>
    </message>
    <message>
        <source>Texture quality 4</source>
        <translation>Quality: best</translation>
    </message>
    <message>
        <source>Nur diese Maske aktivieren</source>
        <translation>Activate this mask only</translation>
    </message>
    <message>
        <source>Alle belegte Maske aktivieren</source>
        <translation>Activate all masks in use</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Move to top</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Move to bottom</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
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
        <translation>The whole image with a frame around the part the canvas shows; click or drag to move there, the wheel zooms.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Shows the image at 1:1, one image pixel per screen pixel.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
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
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Zooms the canvas between the fitted image and the largest magnification.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Mask opacity</translation>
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
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>How strongly the selected mask is laid over the image. Its shortcut hides the mask while pressed once, with Shift it shows it fully.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>The colour the selected mask is shown in over the image.</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Shows the wheel in steps of hue and whiteness instead of smoothly.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Back to the image without choosing a colour.</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Closes the selective painter and keeps the masks.</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete All Corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all corrections?</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Delete Correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected correction?</translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation>Stencil Painter</translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation>Save Corrections</translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation>My Corrections</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation>Load Corrections</translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation>Do you really want to replace the existing corrections?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Correction Settings</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Fast search</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Good search</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellent search</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Wide-range search</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Very wide-range search</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selected Correction</translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Data Exchange</translation>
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
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Zoom the view in or out</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Highlight edges, so that dust spots and scratches stand out</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Strength of the edge highlighting</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Show the image with the corrections applied</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Show where each correction takes its patch from</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>How thoroughly the source of a correction is searched: more thorough searches take longer</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Place a new correction with the next click into the image</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Size of new corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Search the sources of all corrections again</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Size of the selected correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Search the source of the selected correction automatically</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Delete the selected correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <translation>Save the corrections into a file</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <translation>Load corrections from a file</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Close the window and keep the corrections</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Pick a colour from the image</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Pick the position from the image</translation>
    </message>
    <message>
        <source> X:</source>
        <translation> X:</translation>
    </message>
    <message>
        <source> Y:</source>
        <translation> Y:</translation>
    </message>
    <message>
        <source>#:</source>
        <translation>#:</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copy the curve to the curve clipboard</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Paste the curve from the curve clipboard</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Mirror the curve horizontally</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Mirror the curve vertically</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Save the curve to a file</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Load a curve from a file</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Overexposed</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Underexposed</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compress strongly</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Overexpand</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Bright light</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artwork</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extremes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Rising</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Falling</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protect lights</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protect lights and shadows</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centred</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CTransfer</name>
    <message>
        <source>Selective Painter Transfer Window</source>
        <translation>Selective Painter: Transfer</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Close</source>
        <translation>Closes the transfer window. What was pasted stays in the painter.</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CTopControls</name>
    <message>
        <source>Selective Painter Transfer Window Current Image</source>
        <translation>Image to transfer</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Current Mask</source>
        <translation>Mask to transfer</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CElement</name>
    <message>
        <source>Selective Painter Transfer Window Image</source>
        <translation>What this slot holds now. Hover over a composite mask to see its image.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Image</source>
        <translation>Paste the image into this composite slot.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask</source>
        <translation>Paste the mask here, replacing this mask.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask Max</source>
        <translation>Paste the mask here, keeping the brighter value of each pixel.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask Min</source>
        <translation>Paste the mask here, keeping the darker value of each pixel.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask MaxSubMin</source>
        <translation>Paste the mask here as the difference of both masks.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Open Painter</source>
        <translation>Close this window and open the selective painter on this mask.</translation>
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
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all shapes?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Rhombus</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Shape of the selected shape: from a rhombus over an ellipse to a rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>How sharp the edge of the selected shape is</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>How strongly the selected shape lets the effect through or holds it back</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Strong display</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Faint display</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Close the window; every change is kept</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Add a shape in which the effect is applied</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Add a shape from which the effect is kept away</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Turn the selected shape from adding to removing the effect or back</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplicate the selected shape into the middle of the image</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Delete the selected shape</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Turn every shape from adding to removing the effect or back</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Show the image without the effect's mask</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Show the mask of the shape under the pointer or the selected one; right-click for its strength</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Show the mask of all shapes; right-click for its strength</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Select the next shape</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Select the previous shape</translation>
    </message>
</context>
</TS>
