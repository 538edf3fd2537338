<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>CColorModule</name>
    <message>
        <source>Color Adjust Window</source>
        <translation>Fenêtre de réglage des couleurs</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Partager la vue par une ligne verticale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Partager la vue par une ligne horizontale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Partager la vue le long de la diagonale, du haut à droite vers le bas à gauche</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Partager la vue le long de la diagonale, du haut à gauche vers le bas à droite</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Échanger les deux côtés</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marquer une plage de luminance dans la vue</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Niveaux marqués : autour des deux seuils, entre eux ou en dehors</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Faites glisser le seuil bas et le seuil haut ; un double-clic rétablit un repère</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Proportions de l&apos;image</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Proportions personnalisées</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Tirage photo</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Moyen format 4,5 x 6</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(vertical)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Moyen format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Moyen format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Moyen format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Film de poche</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Film en cartouche (carré)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Demi-format 35 mm (carré)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Film subminiature</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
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
        <translation>Enveloppe C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>Papier D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Nombre d&apos;or</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Grande carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Grande carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Recommencer le cadre à partir de l&apos;image entière, au rapport choisi</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Rapport d&apos;aspect du cadre de recadrage</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Part de la largeur dans le rapport d&apos;aspect</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Part de la hauteur dans le rapport d&apos;aspect</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Redimensionner le cadre symétriquement autour de son centre</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Aucune ligne de composition</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Lignes du nombre d&apos;or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Lignes de la règle des tiers</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Spirale d&apos;or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marquer le centre du cadre</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Inverser la spirale d&apos;or de gauche à droite</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Inverser la spirale d&apos;or de haut en bas</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Le nombre maximal de fichiers image pouvant être chargés est atteint.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Le fichier image chargé a une résolution trop faible.</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement en rotation</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement en décalage</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement en zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des détails</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des micro-détails</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>a été aligné avec succès</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>n&apos;a obtenu aucune amélioration</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>ne nécessite aucun alignement</translation>
    </message>
    <message>
        <source>wurde unverändert gelassen: ausgerichtet stimmte es nicht besser mit dem Masterbild überein</source>
        <translation>a été laissée telle quelle : alignée, elle ne concordait pas mieux avec l&apos;image maître</translation>
    </message>
    <message>
        <source>behielt seine Verschiebung nur entlang einer Achse: die andere stimmte nicht besser überein</source>
        <translation>n&apos;a gardé son décalage que le long d&apos;un axe : l&apos;autre ne concordait pas mieux</translation>
    </message>
    <message>
        <source>wurde unverändert gelassen: nichts im Bild (Kanten, Ecken, Struktur) zeigt, wo es liegt</source>
        <translation>a été laissée telle quelle : rien dans l&apos;image (bords, coins, texture) ne montre où elle se trouve</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contient trop peu d&apos;informations</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contient un pointeur nul</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>mémoire libre insuffisante</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message numerus="yes">
        <source>Eine Bildreihe nimmt ein Bild auf: %n weitere Dateien wurden nicht geladen. Extras &gt; Bilder stapeln... mittelt mehrere Aufnahmen einer Szene zu einem Bild (weniger Rauschen). Aus einer Belichtungsreihe entsteht dabei ein Bild in der Helligkeit der ersten Aufnahme; Aufnahmen, die sich nicht an sie angleichen lassen, werden ausgelassen. Der Dynamikumfang wird nicht erweitert.</source>
        <translation>
            <numerusform>Une série contient une seule image : %n autre fichier n&apos;a pas été chargé. Outils &gt; Empiler des images... fait la moyenne de plusieurs prises d&apos;une même scène (moins de bruit). À partir d&apos;un bracketing, il donne une image à la luminosité de la première prise et laisse de côté les prises qui ne peuvent pas y être ramenées ; la plage dynamique n&apos;est pas étendue.</numerusform>
            <numerusform>Une série contient une seule image : %n autres fichiers n&apos;ont pas été chargés. Outils &gt; Empiler des images... fait la moyenne de plusieurs prises d&apos;une même scène (moins de bruit). À partir d&apos;un bracketing, il donne une image à la luminosité de la première prise et laisse de côté les prises qui ne peuvent pas y être ramenées ; la plage dynamique n&apos;est pas étendue.</numerusform>
        </translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Quelle méthode doit fondre les bords automatiquement ?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy : couvre les raccords par des pièces douces copiées à des endroits semblables de l&apos;image. Idéal pour les structures naturelles.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>
Radial : conserve le centre et fond l&apos;image décalée de moitié vers les bords et les coins.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>
Symétrie : fond chaque pixel avec son pixel miroir, pour que les bords opposés se raccordent.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>
Sans fondu des bords : l&apos;image est seulement mise à l&apos;échelle.</translation>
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
        <translation>Symétrie</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Sans fondu des bords</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Quel type de structures voulez-vous fondre ?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Structures très fines : sable, tissu, grain fin.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>
Structures fines : herbe, gravier, écorce.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>
Structures grossières : pierres, nuages, grands motifs.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>structures très fines</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>structures fines</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>structures grossières</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Faut-il égaliser la luminosité automatiquement ?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

L&apos;égalisation supprime les dégradés de luminosité, pour que les tuiles répétées ne forment pas un motif de zones claires et sombres.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Égaliser la luminosité</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Laisser tel quel</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Fondu automatique des bords</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Taille des structures</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Égalisation de la luminosité</translation>
    </message>
    <message>
        <source>LUT Databank Ordner festlegen</source>
        <translation>Définir le dossier de la base de LUT</translation>
    </message>
    <message>
        <source>Möchten Sie den LUT Datenbank Ordner neu festlegen?</source>
        <translation>Voulez-vous définir un nouveau dossier pour la base de LUT ?</translation>
    </message>
    <message>
        <source>Standardordner</source>
        <translation>Dossier par défaut</translation>
    </message>
    <message>
        <source>Ordner festlegen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Onze</translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation>(-1 .. 0 IL .. +1)</translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation>(-2 .. 0 IL .. +2)</translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation>(-4 .. 0 IL .. +4)</translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation>(-6 .. 0 IL .. +6)</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposition (IL)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d&apos;expositions la série doit-elle contenir ?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Quelle plage d&apos;exposition la série créée doit-elle couvrir ?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Quelle méthode faut-il utiliser ?</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Désactiver les images floues</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Désactiver les problèmes d&apos;exposition</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Analyse de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choisir une méthode ?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Quelle méthode voulez-vous utiliser pour le test de pertinence ?</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Par pondération</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Par contenu</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire l&apos;image inutilisée trouvée (%1 sur %2 images) ?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire les %1 images inutilisées trouvées (sur %2 images) ?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Retirer l&apos;image inutilisée ?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Retirer les images inutilisées ?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Charger la séquence d&apos;images réduite ?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Voulez-vous recharger la séquence d&apos;images réduite ?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Recharger</translation>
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
        <translation>Chaque image</translation>
    </message>
    <message>
        <source>Jedes 2-te Bild</source>
        <translation>Une image sur 2</translation>
    </message>
    <message>
        <source>Jedes 5-te Bild</source>
        <translation>Une image sur 5</translation>
    </message>
    <message>
        <source>Jedes 10-te Bild</source>
        <translation>Une image sur 10</translation>
    </message>
    <message>
        <source>Jedes 30-te Bild</source>
        <translation>Une image sur 30</translation>
    </message>
    <message>
        <source>Jedes 50-te Bild</source>
        <translation>Une image sur 50</translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convertir une vidéo en séquence d&apos;images</translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation>La vidéo est convertie par le programme externe ffmpeg, qui écrit chaque trame comme image distincte dans un nouveau dossier à côté de la vidéo. Les vidéos longues ou de haute résolution demandent beaucoup de temps et d&apos;espace disque. Les images restent dans ce dossier après l&apos;importation.</translation>
    </message>
    <message>
        <source>ohne Bildvorbereitung</source>
        <translation>sans préparation des images</translation>
    </message>
    <message>
        <source>mit Bildvorbereitung</source>
        <translation>avec préparation des images</translation>
    </message>
    <message>
        <source>Bildvorbereitung anzeigen</source>
        <translation>Afficher la préparation des images</translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation>Voulez-vous ouvrir la préparation des images ?</translation>
    </message>
    <message>
        <source>Bildformat wählen</source>
        <translation>Choisir le format d&apos;image</translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation>Dans quel format d&apos;image voulez-vous créer la séquence d&apos;images ?</translation>
    </message>
    <message numerus="yes">
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation>
            <numerusform>La vidéo a donné %n image. Voulez-vous charger directement la séquence d&apos;images ?</numerusform>
            <numerusform>La vidéo a donné %n images. Voulez-vous charger directement la séquence d&apos;images ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Bildsequenz aus Video direkt einladen?</source>
        <translation>Charger directement la séquence d&apos;images de la vidéo ?</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Ne pas recharger</translation>
    </message>
    <message>
        <source>Letzte Einstellungen verwenden</source>
        <translation>Utiliser les derniers réglages</translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation>Voulez-vous réutiliser les derniers réglages du module d&apos;empilement ?</translation>
    </message>
    <message>
        <source>Letzte Einstellungen</source>
        <translation>Derniers réglages</translation>
    </message>
    <message>
        <source>Neue Einstellungen</source>
        <translation>Nouveaux réglages</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d&apos;images</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d&apos;images voulez-vous empiler ?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Offsets</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Brutes</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Master bias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Master dark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Master flat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Master light</translation>
    </message>
    <message>
        <source>Schärfe-Prüfung berechnen?</source>
        <translation>Calculer le contrôle de netteté ?</translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation>Voulez-vous que le contrôle de netteté soit calculé ?</translation>
    </message>
    <message>
        <source>Schärfe prüfen</source>
        <translation>Contrôler la netteté</translation>
    </message>
    <message>
        <source>keine Prüfung</source>
        <translation>aucun contrôle</translation>
    </message>
    <message>
        <source>Schärfegrenze festlegen</source>
        <translation>Définir la limite de netteté</translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?</source>
        <translation>Quelle limite de netteté voulez-vous définir ?

Sigma : %1 sur %2 images
90 % : %3 sur %4 images
50 % : %5 sur %6 images
10 % : %7 sur %8 images

Rapport : %9</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90 %</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50 %</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10 %</translation>
    </message>
    <message>
        <source>nicht entfernen</source>
        <translation>ne rien retirer</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression d&apos;une image de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Un fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcul de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Création des cartes de pondération</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusion de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcul HDR terminé</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Le projet n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression d&apos;une image de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des images d&apos;aperçu</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des images synthétiques</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n&apos;est pas une image</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden (keine Leserechte oder keine Datei)</source>
        <translation>Impossible de lire le fichier (pas d&apos;autorisation de lecture, ou ce n&apos;est pas un fichier)</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Réglages RAW</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser tous les réglages à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Ajuster automatiquement</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Met l&apos;image corrigée à l&apos;échelle pour qu&apos;elle remplisse le cadre sans bords vides.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Traite l&apos;image comme un panorama à 360 degrés dont les bords gauche et droit se rejoignent.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Prélever la couleur de la balance des blancs dans une zone neutre de l&apos;image d&apos;aperçu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Rétablir la couleur de la balance des blancs aux valeurs du dernier profil appliqué ou par défaut.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Rétablir les valeurs par défaut des réglages de cette section.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Réinitialiser la section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir les valeurs par défaut des réglages de cette section ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Cette section n&apos;a pas de préréglages.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Préréglages de cette section. En choisir un règle d&apos;un coup toutes les valeurs de la section.</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Écraser les réglages personnels de la section</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment écraser vos réglages personnels de cette section ?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Image maîtresse</translation>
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
        <translation>Afficher ou masquer une grille sur l&apos;image d&apos;aperçu.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Taille des cellules de la grille.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Intensité du tracé de la grille sur l&apos;image d&apos;aperçu.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Réduction du bruit / Netteté</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE warm</source>
        <translation>Chaud</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr warm</source>
        <translation>Très chaud</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE kühl</source>
        <translation>Froid</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr kühl</source>
        <translation>Très froid</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren</source>
        <translation>Corriger une dominante rouge</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Orangestich korrigieren</source>
        <translation>Corriger une dominante orange</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE gelbstich korrigieren</source>
        <translation>Corriger une dominante jaune</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Grünstich korrigieren</source>
        <translation>Corriger une dominante verte</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren</source>
        <translation>Corriger une dominante turquoise</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Blaustich korrigieren</source>
        <translation>Corriger une dominante bleue</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr leicht entrauschen</source>
        <translation>Réduire très légèrement le bruit</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht entrauschen</source>
        <translation>Réduire légèrement le bruit</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark entrauschen</source>
        <translation>Réduire fortement le bruit</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stärker entrauschen</source>
        <translation>Réduire plus fortement le bruit</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr stark entrauschen</source>
        <translation>Réduire très fortement le bruit</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE nur Farbe entrauschen</source>
        <translation>Réduire le bruit de couleur seulement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE Hotpixel reduzieren</source>
        <translation>Réduire les pixels chauds</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht schärfen</source>
        <translation>Accentuer légèrement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark schärfen</source>
        <translation>Accentuer fortement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv schärfen</source>
        <translation>Accentuer intensément</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht glätten</source>
        <translation>Lisser légèrement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark glätten</source>
        <translation>Lisser fortement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv glätten</source>
        <translation>Lisser intensément</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE roter Farbton</source>
        <translation>Teinte rouge</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE grüner Farbton</source>
        <translation>Teinte verte</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE blauer Farbton</source>
        <translation>Teinte bleue</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 1</source>
        <translation>Traitement croisé 1</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 2</source>
        <translation>Traitement croisé 2</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 3</source>
        <translation>Traitement croisé 3</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE stark komprimiert</source>
        <translation>Fortement compressé</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE hoher kontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE brillant</source>
        <translation>Brillant</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dramatisch</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE hell</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr hell</source>
        <translation>Très clair</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dunkel</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr dunkel</source>
        <translation>Très sombre</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter reduzieren</source>
        <translation>Réduire les hautes lumières</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter stark reduzieren</source>
        <translation>Réduire fortement les hautes lumières</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten aufhellen</source>
        <translation>Éclaircir les ombres</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten stark aufhellen</source>
        <translation>Éclaircir fortement les ombres</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE bleichen</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE normalisieren</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE stark normalisieren</source>
        <translation>Normaliser fortement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details erhöhen</source>
        <translation>Renforcer les détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark erhöhen</source>
        <translation>Renforcer fortement les détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details reduzieren</source>
        <translation>Atténuer les détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark reduzieren</source>
        <translation>Atténuer fortement les détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails verstärken</source>
        <translation>Renforcer les micro-détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL intensive Mikrodetails</source>
        <translation>Micro-détails intenses</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails reduzieren</source>
        <translation>Atténuer les micro-détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails stark reduzieren</source>
        <translation>Atténuer fortement les micro-détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (gering)</source>
        <translation>Filtre rouge (léger)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (stark)</source>
        <translation>Filtre rouge (fort)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orangefilter</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orange-Gelbfilter</source>
        <translation>Filtre jaune-orange</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelbfilter</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (leicht)</source>
        <translation>Filtre jaune-vert (léger)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (stark)</source>
        <translation>Filtre jaune-vert (fort)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Grünfilter</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Türkisfilter</source>
        <translation>Filtre turquoise</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (leicht)</source>
        <translation>Filtre bleu (léger)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (stark)</source>
        <translation>Filtre bleu (fort)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Violettfilter</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas verstärken</source>
        <translation>Renforcer légèrement les couleurs</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich verstärken</source>
        <translation>Renforcer nettement les couleurs</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas reduzieren</source>
        <translation>Atténuer légèrement les couleurs</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich reduzieren</source>
        <translation>Atténuer nettement les couleurs</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Sommerlich</source>
        <translation>Estival</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Winterlich</source>
        <translation>Hivernal</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA leicht reduzieren</source>
        <translation>Réduire légèrement l&apos;aberration chromatique</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA stark reduzieren</source>
        <translation>Réduire fortement l&apos;aberration chromatique</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Magenta-Grün</source>
        <translation>Franges magenta-vert</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Gelb-Blau</source>
        <translation>Franges jaune-bleu</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Cyan-Red</source>
        <translation>Franges cyan-rouge</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE Organisch</source>
        <translation>Organique</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Grün</source>
        <translation>Vert intense</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Himmelblau</source>
        <translation>Bleu ciel intense</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE tiefes Rot</source>
        <translation>Rouge profond</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE warme Farbtöne</source>
        <translation>Tons chauds</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE frische Farbtöne</source>
        <translation>Tons frais</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht aufhellen</source>
        <translation>Éclaircir le vignetage</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark aufhellen</source>
        <translation>Éclaircir fortement le vignetage</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht abdunkeln</source>
        <translation>Assombrir les bords</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln</source>
        <translation>Assombrir fortement les bords</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Tonnenverzeichnung ausgleichen</source>
        <translation>Corriger une légère distorsion en barillet</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Tonnenverzeichnung ausgleichen</source>
        <translation>Corriger une forte distorsion en barillet</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Kissenverzeichnung ausgleichen</source>
        <translation>Corriger une légère distorsion en coussinet</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Kissenverzeichnung ausgleichen</source>
        <translation>Corriger une forte distorsion en coussinet</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern</source>
        <translation>Réduire la surface de l&apos;image de 10 %</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 20% verkleinern</source>
        <translation>Réduire la surface de l&apos;image de 20 %</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% breiter</source>
        <translation>10 % plus large</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% schmaler</source>
        <translation>10 % plus étroit</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach hinten kippen</source>
        <translation>Incliner vers l&apos;arrière</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach vorne kippen</source>
        <translation>Incliner vers l&apos;avant</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach links kippen</source>
        <translation>Incliner vers la gauche</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach rechts kippen</source>
        <translation>Incliner vers la droite</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst leicht reduzieren</source>
        <translation>Réduire légèrement la brume</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst stark reduzieren</source>
        <translation>Réduire fortement la brume</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst intensiv reduzieren</source>
        <translation>Réduire intensément la brume</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher Polfilter</source>
        <translation>Filtre polarisant faible</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker Polfilter</source>
        <translation>Filtre polarisant fort</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Altes Foto</source>
        <translation>Photo ancienne</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr altes Foto</source>
        <translation>Photo très ancienne</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX leuchtend</source>
        <translation>Lumineux</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX intensiv leuchtend</source>
        <translation>Intensément lumineux</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr weich</source>
        <translation>Très doux</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher ND Verlaufsfilter</source>
        <translation>Filtre dégradé ND faible</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker ND Verlaufsfilter</source>
        <translation>Filtre dégradé ND fort</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Adaptation chromatique</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bruit de l&apos;image</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction des blancs</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Correction des noirs</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>Valeur IL</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Luminosité et contraste</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Ombres et lumières</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Correction des franges colorées</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Effets de couleur</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Canaux de couleur</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Distorsion de l&apos;objectif</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon et perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Correction trapézoïdale</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Rapport d&apos;aspect</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Sauvetage d&apos;image</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Effets spéciaux</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Dégradés</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Couleur sous le pointeur de la souris en rouge, vert et bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Couleur sous le pointeur de la souris en teinte, saturation et luminosité</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Données de prise de vue</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Ouverture (nombre f) de l&apos;image maîtresse</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Temps de pose de l&apos;image maîtresse</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Focale de l&apos;image maîtresse</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>Sensibilité ISO de l&apos;image maîtresse</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Résolution : %1x%2 pixels (%3 Mpx)</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Développe l&apos;image RAW avec ces réglages et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Ferme la fenêtre sans développer l&apos;image RAW.</translation>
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
        <translation>Mode aperçu : développer l&apos;aperçu à partir de l&apos;image réduite (plus rapide) au lieu de l&apos;image en pleine taille</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Zoom de l&apos;image d&apos;aperçu (double-clic : image entière)</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Luminosité d&apos;affichage de l&apos;image d&apos;aperçu ; le développement n&apos;est pas modifié (double-clic : neutre)</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Rétablir les réglages aux valeurs enregistrées ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Enregistrer les réglages ?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Enregistrer le profil ?</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le profil ?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Impossible d&apos;ajouter d&apos;autres profils utilisateur.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Ajouter un profil utilisateur</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mon profil</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:
%1</source>
        <translation>Le profil n&apos;a pas pu être enregistré :
%1</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Ajoute un profil utilisateur avec les valeurs par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation>Ajoute un profil utilisateur avec les valeurs actuelles.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Rétablit tous les réglages aux valeurs par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Rétablit les réglages aux valeurs enregistrées dans le profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Profils d&apos;appareil et d&apos;utilisateur. Cliquez avec le bouton droit sur une entrée de la liste ouverte pour la sélectionner, la renommer ou la supprimer.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Enregistre les réglages actuels dans le profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Sélectionne le profil de l&apos;appareil qui a pris cette image.</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profils (%1) :</translation>
    </message>
</context>
<context>
    <name>CRawModuleProtectAera</name>
    <message>
        <source>Bildbereiche schützen</source>
        <translation>Protéger des zones de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Reset Settings</source>
        <translation>Rétablir la protection des zones à ses valeurs par défaut</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect</source>
        <translation>Zones de l&apos;image qui gardent leur aspect non développé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Show</source>
        <translation>Afficher le masque de protection au lieu de l&apos;image développée</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation>Adoucir</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Soften</source>
        <translation>Adoucit les bords du masque de protection</translation>
    </message>
    <message>
        <source>Bereichsschutz: Einstellungen zurücksetzen</source>
        <translation>Protection des zones : réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Protection des zones : rétablir tous les réglages à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Tracez une ligne le long de l&apos;horizon dans l&apos;image d&apos;aperçu pour la redresser.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Afficher le cercle de repère pendant le tracé de l&apos;horizon.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Afficher toutes les sections</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Afficher seulement la section %1</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Balance des blancs : température, de froid à chaud.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Réduction du bruit et netteté : qualité, de faible à élevée.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Réduction du bruit et netteté : réduction du bruit, de faible à élevée.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Bruit de couleur</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Réduction du bruit et netteté : bruit de couleur, de faible à fort.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Nuages de couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Réduction du bruit et netteté : nuages de couleur, de faible à fort.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Effet de bandes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Réduction du bruit et netteté : effet de bandes, de faible à fort.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rugueux</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>lisse</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Réduction du bruit et netteté : lissage, de rugueux à lisse.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Pixels chauds</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Réduction du bruit et netteté : pixels chauds, de net à doux.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Accentuation</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Réduction du bruit et netteté : accentuation, de faible à élevée.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Balance des couleurs : cyan/rouge, de cyan à rouge.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Balance des couleurs : magenta/vert, de magenta à vert.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Jaune/Bleu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Balance des couleurs : jaune/bleu, de jaune à bleu.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Balance des couleurs : luminosité des blancs, de sombre à clair.</translation>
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
        <translation>Balance des couleurs : cyan/rouge des blancs, de - à +.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Balance des couleurs : magenta/vert des blancs, de - à +.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Balance des couleurs : jaune/bleu des blancs, de - à +.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Balance des couleurs : luminosité des noirs, de sombre à clair.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Balance des couleurs : cyan/rouge des noirs, de - à +.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Balance des couleurs : magenta/vert des noirs, de - à +.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Balance des couleurs : jaune/bleu des noirs, de - à +.</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 IL</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Exposition : IL, de -10 IL à 10 IL.</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>IL fin</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 IL</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Exposition : IL fin, de -1 IL à 1 IL.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Exposition : brillance, de normal à brillant.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Exposition : luminosité, de sombre à clair.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Exposition : luminosité dynamique, de sombre à clair.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Exposition : contraste, de faible à élevé.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Exposition : luminosité des ombres, de plus sombre à plus clair.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normaliser les ombres</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Exposition : normaliser les ombres, de désactivé à max.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normaliser les lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Exposition : normaliser les lumières, de désactivé à max.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Exposition : luminosité des lumières, de plus sombre à plus clair.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Exposition : contraste doux, de sombre à clair.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Exposition : point noir, de noir à gris.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Exposition : point blanc, de gris à blanc.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Détail : clarté, de doux à clair.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Détail : clarté dans les ombres, de faible à forte.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Détail : clarté dans les tons moyens, de faible à forte.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Détail : clarté dans les lumières, de faible à forte.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Détail : micro-détails, de faible à élevé.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Détail : micro-détails dans les ombres, de faible à fort.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Détail : micro-détails dans les tons moyens, de faible à fort.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Détail : micro-détails dans les lumières, de faible à fort.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>details</source>
        <translation>détaillé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Détail : détails doux, de doux à détaillé.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Franges vertes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Couleur : franges vertes, de - à +.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Franges bleues</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Couleur : franges bleues, de - à +.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Franges rouges</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Couleur : franges rouges, de - à +.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberration</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Couleur : corr. aberration, de faible à élevée.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Couleur : vibrance, de faible à élevée.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Couleur : luminance, de faible à élevée.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Couleur : couleur des ombres, d&apos;incolore à coloré.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Couleur : couleur des lumières, d&apos;incolore à coloré.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Couleur : pastel, de faible à élevé.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Couleur : blanchiment, de faible à élevé.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Couleur : gamma rouge, de désactivé à max.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Couleur : gamma vert, de désactivé à max.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Couleur : gamma bleu, de désactivé à max.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Angle de teinte</translation>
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
        <translation>Couleur : angle de teinte, de -180 à 180.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Palette de couleurs : rouge, de faible à fort.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Palette de couleurs : orange, de faible à fort.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Palette de couleurs : jaune, de faible à fort.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Palette de couleurs : vert, de faible à fort.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Palette de couleurs : bleu ciel, de faible à fort.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Palette de couleurs : bleu roi, de faible à fort.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Palette de couleurs : violet, de faible à fort.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Palette de couleurs : magenta, de faible à fort.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetage</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Distorsion : vignetage, de sombre à clair.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction de l&apos;objectif</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>coussinet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Distorsion : correction de l&apos;objectif, de barillet à coussinet.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Distorsion : rotation, de gauche à droite.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Distorsion : verticale, d&apos;avant en arrière.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Distorsion : horizontale, de gauche à droite.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Distorsion : zoom, de plus petit à plus grand.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapèze G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Distorsion : trapèze G-D, de gauche à droite.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapèze H-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Distorsion : trapèze H-B, de haut en bas.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Étirement G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Distorsion : étirement G-D, de gauche à droite.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Étirement H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Distorsion : étirement H-B, de haut en bas.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Distorsion : proportions, d&apos;étroit à large.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Décalage G-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>droite </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Distorsion : décalage G-D, de gauche à droite.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Décalage H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Distorsion : décalage H-B, de haut en bas.</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Brume et brouillard</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Effets : brume et brouillard, de faible à élevé.</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Effets : récupérer les hautes lumières, de faible à fort.</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation>Réduire le voile lumineux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Effets : réduire le voile lumineux, de faible à élevé.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtre polarisant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Effets : filtre polarisant, de faible à élevé.</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Effets : flou gaussien, de désactivé à fort.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Effets : aura, d&apos;aucun à fort.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Effets : sépia, de faible à fort.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Effets : grain argentique, de faible à fort.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>ancien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Effets : vieillissement, de normal à ancien.</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Dégradé haut</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Effets : dégradé haut, de sombre à clair.</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Dégradé bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Effets : dégradé bas, de sombre à clair.</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Dégradé gauche</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Effets : dégradé gauche, de sombre à clair.</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Dégradé droit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Effets : dégradé droit, de sombre à clair.</translation>
    </message>
    <message>
        <source>Farbfilter Rot</source>
        <translation>Filtre de couleur rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <translation>Filtre de couleur : filtre rouge, de faible à élevé.</translation>
    </message>
    <message>
        <source>Farbfilter Orange</source>
        <translation>Filtre de couleur orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <translation>Filtre de couleur : filtre orange, de faible à élevé.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb</source>
        <translation>Filtre de couleur jaune</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <translation>Filtre de couleur : filtre jaune, de faible à élevé.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb-Grün</source>
        <translation>Filtre de couleur jaune-vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <translation>Filtre de couleur : filtre jaune-vert, de faible à élevé.</translation>
    </message>
    <message>
        <source>Farbfilter Grün</source>
        <translation>Filtre de couleur vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <translation>Filtre de couleur : filtre vert, de faible à élevé.</translation>
    </message>
    <message>
        <source>Farbfilter Cyan</source>
        <translation>Filtre de couleur cyan</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <translation>Filtre de couleur : filtre cyan, de faible à élevé.</translation>
    </message>
    <message>
        <source>Farbfilter Blau</source>
        <translation>Filtre de couleur bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <translation>Filtre de couleur : filtre bleu, de faible à élevé.</translation>
    </message>
    <message>
        <source>Farbfilter Violett</source>
        <translation>Filtre de couleur violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <translation>Filtre de couleur : filtre violet, de faible à élevé.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Balance des blancs : le canal de couleur de 0 à 255 ; 255 le laisse inchangé.</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Annuler tous les réglages de recadrage</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Mettre à l&apos;échelle et enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation>Choisir la taille de sortie, puis enregistrer</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Enregistrer l&apos;image avec ce recadrage</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recadrer les images sources sur le cadre</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Fermer sans recadrer les images sources</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Saisie de texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Une ligne de texte écrite sur l&apos;image enregistrée</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Placer un fond sombre derrière le texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Petit texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Texte moyen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Grand texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Texte en bas de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Texte en haut de l&apos;image</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Taille de l&apos;image recadrée</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrer et enregistrer le résultat</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer les images sources</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  pixels  (%3 mégapixels)</translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation>Enregistrer l&apos;image à la taille choisie</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation>Retour à la fenêtre de recadrage</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Mettre à l&apos;échelle et enregistrer</translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation>Préréglages de taille de sortie</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation>Choisissez une taille de sortie : une part des pixels, une largeur ou une hauteur utilisée par les services web et les écrans, ou un nombre de pixels. Seules les tailles inférieures à l&apos;image recadrée sont proposées.</translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation>Taille de sortie personnalisée</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation>Mettre l&apos;image recadrée à l&apos;échelle de ce pourcentage de sa taille</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation>Largeur de sortie en pixels ; la hauteur suit les proportions de l&apos;image</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation>Hauteur de sortie en pixels ; la largeur suit les proportions de l&apos;image</translation>
    </message>
    <message>
        <source>ScalePresetNone</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation>La moitié des pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation>Un quart des pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation>Un neuvième des pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation>Un seizième des pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation>Un vingt-cinquième des pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation>Un centième des pixels</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Facebook_1200</source>
        <translation>Facebook, largeur 1200</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Facebook_820</source>
        <translation>Couverture Facebook, largeur 820</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_2048</source>
        <translation>Flickr, largeur 2048</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_1600</source>
        <translation>Flickr, largeur 1600</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Instagram_1080</source>
        <translation>Instagram, largeur 1080</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Instagram_600</source>
        <translation>Instagram, largeur 600</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn1_1536</source>
        <translation>LinkedIn, largeur 1536</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_974</source>
        <translation>LinkedIn, largeur 974</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_646</source>
        <translation>LinkedIn, largeur 646</translation>
    </message>
    <message>
        <source>ScalePresteWidth_LinkedIn_550</source>
        <translation>LinkedIn, largeur 550</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_1000</source>
        <translation>Pinterest, largeur 1000</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_600</source>
        <translation>Pinterest, largeur 600</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation>Twitter, largeur 1500</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Twitter_1024</source>
        <translation>Twitter, largeur 1024</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_400</source>
        <translation>Twitter, largeur 400</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_1280</source>
        <translation>Xing, largeur 1280</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_984</source>
        <translation>Xing, largeur 984</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Youtube_2560</source>
        <translation>YouTube, largeur 2560</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Youtube_800</source>
        <translation>YouTube, largeur 800</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_3840</source>
        <translation>Écran, largeur 3840</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_2560</source>
        <translation>Écran, largeur 2560</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_1920</source>
        <translation>Écran, largeur 1920</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1600</source>
        <translation>Écran, largeur 1600</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1280</source>
        <translation>Écran, largeur 1280</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1024</source>
        <translation>Écran, largeur 1024</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_800</source>
        <translation>Écran, largeur 800</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_640</source>
        <translation>Écran, largeur 640</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_2160</source>
        <translation>Écran, hauteur 2160</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1440</source>
        <translation>Écran, hauteur 1440</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1200</source>
        <translation>Écran, hauteur 1200</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1080</source>
        <translation>Écran, hauteur 1080</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1024</source>
        <translation>Écran, hauteur 1024</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_768</source>
        <translation>Écran, hauteur 768</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_600</source>
        <translation>Écran, hauteur 600</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_480</source>
        <translation>Écran, hauteur 480</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_50</source>
        <translation>50 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_20</source>
        <translation>20 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_10</source>
        <translation>10 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_5</source>
        <translation>5 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_2</source>
        <translation>2 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_1</source>
        <translation>1 mégapixel</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fondu enchaîné entre images voisines</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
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
        <translation>Intensité de la superposition des cartes de pondération</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Revenir aux réglages par défaut</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Fermer le lecteur de séquence</translation>
    </message>
    <message>
        <source>Sequence Player</source>
        <translation>Lecteur de séquence</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Lire en aller-retour</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Lire en avant</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Lire en arrière</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Lecture ou pause</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Teinte source</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Teinte cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Le centre de la plage de teintes que le calque sélectionne.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>La teinte vers laquelle les couleurs sélectionnées sont déplacées.</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Saturation source</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Saturation cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Le centre de la plage de saturation que le calque sélectionne.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>La saturation vers laquelle les couleurs sélectionnées sont déplacées.</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Luminosité source</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Les pixels plus sombres que cette valeur sortent progressivement de la sélection.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>La luminosité vers laquelle les couleurs sélectionnées sont déplacées.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Add Layer</source>
        <translation>Ajouter un calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Ajoute un nouveau calque de couleur (dix au plus).</translation>
    </message>
    <message>
        <source>Save Layer Settings</source>
        <translation>Enregistrer les calques</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <translation>Enregistre tous les calques de couleur dans un fichier de calques.</translation>
    </message>
    <message>
        <source>Load Layer Settings</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <translation>Remplace les calques de couleur par ceux d&apos;un fichier de calques.</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce calque ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Enregistrer les calques</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>Mes calques</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment écraser les calques existants ?</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Calques (*.%1)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>Layer kopieren</source>
        <translation>Copier le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer ce calque par les données copiées ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages de couleur</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser les réglages de couleur ?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copier la couleur source</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Voulez-vous vraiment copier la couleur source vers la cible ?</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Ouvre ou ferme les réglages de ce calque de couleur.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Active ou désactive ce calque de couleur.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Prélever dans l&apos;image la couleur à modifier. Le premier prélèvement active le calque.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Prélever la nouvelle couleur sur la roue chromatique de la vue d&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Supprime ce calque de couleur.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Monte ce calque de couleur d&apos;une place.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Descend ce calque de couleur d&apos;une place.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Inverse la sélection : tout sauf les couleurs choisies est modifié.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copie tous les réglages de ce calque.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Remplace les réglages de ce calque par ceux copiés.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Affiche en superposition dans la vue d&apos;image les pixels que ce calque modifie.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Enregistre comme image de masque les pixels que ce calque modifie.</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Faites glisser la plage de couleurs sélectionnée sur le cercle chromatique : ses bords modifient la plage de teinte et de saturation, son intérieur la déplace.</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Paramètres source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Affiche ou masque les curseurs de la couleur source.</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Douceur source</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Douceur avec laquelle la sélection s&apos;estompe aux bords de la plage de couleurs.</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Paramètres cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Copie la couleur source dans la cible.</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Contraste de saturation cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Étale ou resserre les saturations des couleurs sélectionnées.</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Contraste de luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Étale ou resserre la luminosité des couleurs sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Réinitialise les réglages de couleur de ce calque.</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur source&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur cible&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Color Adjust Window Display Controls Title</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Display Controls</source>
        <translation>Comment la fenêtre affiche le résultat et les masques.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Recalcule le résultat pendant que vous faites glisser dans un cercle chromatique.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>La couleur de la superposition du masque modifié.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Affiche en blanc au lieu de noir les zones qui ne peuvent pas être prélevées.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>Color Adjust Window Histogramm Title</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Histogramm</source>
        <translation>L&apos;histogramme du résultat et la couleur sous la souris.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <translation>Rouge, vert et bleu du pixel sous la souris.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <translation>Teinte, saturation et luminosité du pixel sous la souris.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <translation>Ferme la fenêtre de réglage des couleurs.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>Color Adjust Window Radar Control Title</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Radar Control</source>
        <translation>Affiche l&apos;image entière et la partie visible dans la vue.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <translation>Affiche l&apos;image à 1:1, un pixel d&apos;image par pixel d&apos;écran.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Fait varier le zoom de la vue entre l&apos;image ajustée et le plus fort grossissement.</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Effacer le texte.</translation>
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
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright © les développeurs de Vornel.&lt;/p&gt;&lt;p&gt;Page d&apos;accueil : &lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;Icônes : le jeu d&apos;icônes Silk de Mark James (famfamfam.com), sous licence Creative Commons Attribution 2.5, tel que fourni par Debian (famfamfam-silk).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt; : GNU Lesser General Public License, version 3.&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt; : FreeImage Public License, version 1.0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Icônes Silk&lt;/b&gt; : Creative Commons Attribution 2.5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Über dieses Programm</source>
        <translation>À propos de ce programme</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Appuyez sur [Suppr] pour retirer une variante</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Supprimer les vides laissés par les variantes retirées.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Rétablir toutes les variantes.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Fermer le navigateur de variantes.</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré ; ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s&apos;est produite</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une grave erreur s&apos;est produite</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe vornel Browser</source>
        <translation>Séries d&apos;expositions trouvées (navigateur d&apos;images)</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe vornel</source>
        <translation>Séries d&apos;expositions trouvées</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Désactiver l&apos;image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série d&apos;expositions n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant estimé</translation>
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
        <translation>secondes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bits (*.jp2)</translation>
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
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisir le dossier dont les images sont traitées</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Regroupement :</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Regroupement automatique</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choisir comment les images sont regroupées en séries</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Lister aussi les images de tous les sous-dossiers</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisir le dossier où les résultats sont écrits</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format cible :</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choisir le format de fichier des résultats</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Retrier les fichiers sur le disque</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Déplacer les fichiers sources dans un dossier par série</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Masque de nom :</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Le modèle selon lequel les fichiers résultats sont nommés</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Rétablir le masque de nom par défaut</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Supprimer les fichiers originaux</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Supprimer les fichiers sources après le traitement</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Créer un sous-dossier par série</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Placer les fichiers de chaque série dans un dossier propre</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Filtre de fichiers</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>toutes les images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>RAW d&apos;appareil photo</translation>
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
        <translation>Formats HDR</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Lister seulement les fichiers de ce type</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Filtre de texte :</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Lister seulement les fichiers dont le nom contient ce texte</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>HDR Vorbereitung vornel:</source>
        <translation>Préparation HDR :</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten vornel</source>
        <translation>Définir comment les images sont préparées avant la fusion</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Le préréglage HDR utilisé pour chaque série</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traiter les images comme des panoramas à 360 degrés dont les bords gauche et droit se rejoignent</translation>
    </message>
    <message>
        <source>PP Voreinstellung Vornel/Kestra:</source>
        <translation>Préréglage de post-traitement :</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Le préréglage de post-traitement appliqué à chaque résultat</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>optimisation automatique de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimiser automatiquement chaque résultat</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Les séries trouvées dans le dossier source</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Rétablir le traitement par lots à ses valeurs par défaut</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Annuler le traitement par lots</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Lancer le traitement par lots</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Navigateur de données d&apos;images</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir un dossier source et un dossier cible valides...</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucun fichier image.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Recherche d&apos;images dans le dossier...</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 Pixel&lt;br/&gt;</source>
        <translation>Résolution : %1 x %2 pixels&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Création des aperçus des images trouvées...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche d&apos;images terminée</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Ajustez les images ou lancez le traitement</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;Navigateur de données d&apos;images&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Choisissez un dossier : chaque image qui s&apos;y trouve est affichée sous forme de case avec un aperçu. Ouvrez une image comme projet par un double-clic sur son aperçu ou depuis le menu contextuel de la case.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;Traitement par lots&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Choisissez un dossier source et un dossier cible. Chaque image trouvée est affichée sous forme de case avec un aperçu de son résultat : fusionnée avec l&apos;opérateur HDR actuel et développée avec le préréglage de post-traitement choisi. Décochez les cases à exclure, puis lancez le traitement ; les résultats sont enregistrés dans le dossier cible au format choisi.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Stapelverarbeitung abgebrochen.</source>
        <translation>Traitement par lots arrêté.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung beendet.</source>
        <translation>Traitement par lots terminé.</translation>
    </message>
    <message>
        <source>Gespeicherte Bilder: %1</source>
        <translation>Images écrites : %1</translation>
    </message>
    <message>
        <source>fehlgeschlagen: %1</source>
        <translation>échecs : %1</translation>
    </message>
    <message>
        <source>Zielordner: %1</source>
        <translation>Dossier cible : %1</translation>
    </message>
    <message>
        <source>Bitte gültigen Ordner wählen...</source>
        <translation>Veuillez choisir un dossier valide...</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Afficher la position GPS sur une carte</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Ouvre la position GPS de l&apos;image sur une carte dans votre navigateur web.</translation>
    </message>
    <message>
        <source>Dieses Bild enthält keine EXIF-Informationen.</source>
        <translation>Cette image ne contient aucune information EXIF.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Pondérations personnalisées</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Pondérations égales</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Pondérations selon la luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Pondérations selon la congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Pondérations selon la luminance et la congruence</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Préréglages de pondération HDR</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Comment les pondérations globales des images sont définies</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Activer ou désactiver cette image de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget vornel</source>
        <translation>&lt;b&gt;Série d&apos;expositions&lt;/b&gt;&lt;br/&gt;L&apos;image de la série d&apos;expositions avec sa vignette et sa carte de pondération. Activez-la ou désactivez-la, définissez sa pondération globale et sa valeur d&apos;exposition, ou transmettez l&apos;image ou sa carte de pondération au pinceau sélectif.</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Série d&apos;expositions avec %n image</numerusform>
            <numerusform>Série d&apos;expositions avec %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Afficher cette image dans la vue</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Afficher la carte de pondération de cette image dans la vue</translation>
    </message>
    <message>
        <source>tooltip HDR Fusion SelectivePainter TransferImage Button</source>
        <translation>Transmettre cette image au pinceau sélectif</translation>
    </message>
    <message>
        <source>tooltip HDR Fusion SelectivePainter TransferMask Button</source>
        <translation>Transmettre la carte de pondération de cette image au pinceau sélectif comme masque</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maîtresse</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Dériver cette image de l&apos;image maîtresse</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Pondération globale</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Poids de cette image dans la fusion HDR</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d&apos;exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>L&apos;exposition de cette image</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Impossible de retirer</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Cette image ne peut pas être retirée car c&apos;est la seule image active.</translation>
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
        <translation>Choisir un préréglage de dégradé</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Utiliser ce dégradé</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Choisir un préréglage de grain par défaut</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Quel style de grain préférez-vous par défaut ?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Démarrer sans grain argentique</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Démarrer avec grain argentique</translation>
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
        <translation>Afficher la luminance dans l&apos;histogramme</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Afficher le canal rouge dans l&apos;histogramme</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Afficher le canal vert dans l&apos;histogramme</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Afficher le canal bleu dans l&apos;histogramme</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulé</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Afficher l&apos;histogramme en cumulé</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>SPEICHERN</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>Mpx</translation>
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
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Calcul en temps réel activé/désactivé</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Mise à l&apos;échelle lissée de l&apos;affichage activée/désactivée</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Afficher les pixels écrêtés</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>réduire</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>agrandir</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Afficher/masquer les fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Recadrer la série d&apos;expositions</translation>
    </message>
    <message>
        <source>horizontal spiegeln VORNEL KESTRA</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>vertikal spiegeln VORNEL KESTRA</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen VORNEL KESTRA</source>
        <translation>Pivoter de 90° vers la gauche</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen VORNEL KESTRA</source>
        <translation>Pivoter de 90° vers la droite</translation>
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
        <translation>Série d&apos;expositions</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations Exif</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d&apos;image</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Couleur du cadre : ambiante</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Couleur du cadre : carte grise</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>est enregistré en .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>est enregistré en .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>est enregistré en .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>est enregistré en .jp2 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>est enregistré en .ppm 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>est enregistré en HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>est enregistré en OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>est enregistré en .tif32 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>est enregistré en .pfm 32 bits.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistré avec succès</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Mémoire insuffisante pour recadrer l&apos;image.</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation>https://vornel.invalid/</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;plexari&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez une application de la famille « plexari » à laquelle envoyer l&apos;image.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projets…</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles…</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police…</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Taille de police…</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet…</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Charger un exemple</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous…</translation>
    </message>
    <message>
        <source>vornel plexari Einzelbild laden...</source>
        <translation>Ouvrir une image…</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Navigateur d&apos;images…</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Afficher l&apos;historique…</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l&apos;image résultat…</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l&apos;image résultat…</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copier l&apos;image résultat dans le presse-papiers</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;plexari&apos;-Produktfamilie.</source>
        <translation>Envoie l&apos;image actuelle à l&apos;application choisie de la famille « plexari ».</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l&apos;image résultat dans un programme externe</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Créer une série d&apos;expositions…</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Définir un point d&apos;annulation</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Revenir au point d&apos;annulation</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquence d&apos;images</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse de panoramas</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Réglages RAW</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage des tons/post-traitement</translation>
    </message>
    <message>
        <source>RAW-Entwicklung vornel...</source>
        <translation>Développement RAW…</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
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
        <translation>Paramètres de calcul</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Traitement par lots…</translation>
    </message>
    <message>
        <source>Neutral Homepage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Banc d&apos;essai</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Raccourcis clavier…</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Appareils pris en charge…</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d&apos;information</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>EXIF</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l&apos;interface</translation>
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
        <translation>Couleur libre</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Taille de police 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Taille de police 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Taille de police 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Taille de police 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Taille de police 5</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importer une extension</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Supprimer une extension</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informations sur l&apos;extension</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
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
        <translation>TIFF 32 bits (*.tif32 *.tif)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bits (*.jp2)</translation>
    </message>
    <message>
        <source>PPM 16-Bit (*.ppm)</source>
        <translation>PPM 16 bits (*.ppm)</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Fichier de courbe</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Charger un fichier de courbe</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Ma courbe</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Réinitialiser l&apos;interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir tous les réglages de l&apos;interface à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Veuillez cliquer sur le lien pour la télécharger</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Vous utilisez la version actuelle</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Informations de mise à jour</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Ma base de textures</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Base de textures (*.tdb)</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>La taille de l&apos;image ne peut pas être modifiée en mode module externe de filtre.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>De nouvelles données d&apos;image ne peuvent pas être chargées en mode module externe de filtre.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Le traitement par lots ne peut pas être lancé en mode module externe de filtre.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Les navigateurs d&apos;images ne peuvent pas être utilisés en mode module externe de filtre.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Les données d&apos;image du module externe de filtre ne peuvent pas être chargées en mode autonome. Veuillez fermer le mode autonome.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>En mode module externe de filtre, les données d&apos;image ne peuvent être envoyées qu&apos;au module externe.</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espace de stockage des annulations</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Il reste peu d&apos;espace pour d&apos;autres points d&apos;annulation. Voulez-vous que les points d&apos;annulation soient nettoyés automatiquement ?</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Vornel-Plexari Projektdatei</source>
        <translation>Fichier de projet Vornel Qel </translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>vornel plexari Einzelbild laden</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Ouvrir une série d&apos;images</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Chargement refusé</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Aucune image ne peut être chargée pendant un traitement par lots.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Aucune nouvelle image ne peut être chargée pendant un calcul.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Veuillez ne charger qu&apos;un seul fichier.</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mise en miroir des données d&apos;image</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotation des données d&apos;image</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße von %1 Pixeln. Ausschnitt wird anpasst</source>
        <translation>La zone sélectionnée est plus petite que la taille minimale de %1 pixels. La zone sera ajustée</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage des données d&apos;image</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer avant l&apos;envoi ?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer ?</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l&apos;image résultat</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Mémoire vive insuffisante pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Focus Peaking Maske</source>
        <translation>Masque de surlignage de netteté</translation>
    </message>
    <message>
        <source>Focus-Peaking Maske speichern</source>
        <translation>Enregistrer le masque de surlignage de netteté</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projet non enregistré. L&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Das geöffnete Bild wird geschlossen.</source>
        <translation>L&apos;image ouverte est fermée.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Exportation impossible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht angelegt werden.</source>
        <translation>Le dossier d&apos;exportation ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>La série d&apos;expositions créée doit-elle être ouverte dans votre éditeur externe ?</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossible d&apos;écraser le projet</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être écrasés.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger un projet</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Fichiers du projet incomplets.</translation>
    </message>
    <message>
        <source>Projektdatei und Datenordner gehören nicht zusammen.</source>
        <translation>Le fichier de projet et son dossier de données appartiennent à des enregistrements différents.</translation>
    </message>
    <message>
        <source>Das letzte Speichern dieses Projekts wurde unterbrochen und ist jetzt abgeschlossen. Geöffnet wird der zuletzt gespeicherte Stand.</source>
        <translation>Le dernier enregistrement de ce projet a été interrompu et vient d&apos;être achevé. Le projet s&apos;ouvre dans son dernier état enregistré.</translation>
    </message>
    <message>
        <source>Das letzte Speichern dieses Projekts wurde unterbrochen. Geöffnet wird der Stand vor diesem Speichern.</source>
        <translation>Le dernier enregistrement de ce projet a été interrompu. Le projet s&apos;ouvre dans l&apos;état où il était avant cet enregistrement.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Les fichiers du projet ne sont pas compatibles.</translation>
    </message>
    <message>
        <source>Projektversion ist nicht kompatibel.</source>
        <translation>La version du projet n&apos;est pas compatible.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Récupération des annulations</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportation de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Aucune image inutilisée trouvée</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Aucune image inutilisée n&apos;a pu être trouvée.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>très sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>très clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>légèrement flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>L&apos;analyse juge la luminosité et la netteté de chaque image chargée de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Une seule image est active, aucune ne peut donc être désactivée.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Aucun problème n&apos;a été trouvé dans les images actives de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image n°</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln...</source>
        <translation>Convertir une vidéo en séquence d&apos;images...</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Enregistrer la texture comme fichier image</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convertir une vidéo en séquence d&apos;images</translation>
    </message>
    <message>
        <source>Das Programm ffmpeg wurde nicht gefunden. Bitte installieren Sie ffmpeg.</source>
        <translation>Le programme ffmpeg est introuvable. Veuillez installer ffmpeg.</translation>
    </message>
    <message>
        <source>Aus dem Video konnten keine Bilder erzeugt werden.</source>
        <translation>Aucune image n&apos;a pu être créée à partir de la vidéo.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Analyse de la série d&apos;expositions : au moins 1 image active</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Réinitialiser les paramètres de calcul</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Faut-il rétablir tous les paramètres de calcul à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Überschrift</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Text bei erstem Aufruf</source>
        <translation>Le traitement par lots applique les réglages HDR et de post-traitement choisis à chaque image ou série d&apos;expositions d&apos;un dossier et écrit les résultats dans le dossier de sortie. Le projet ouvert est d&apos;abord fermé.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Charger l&apos;image empilée</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Voulez-vous charger l&apos;image résultat empilée ?</translation>
    </message>
    <message>
        <source>Keine Update-Adresse eingestellt (web/makersite in options.ini): es wurde nicht nach Updates gesucht.</source>
        <translation>Aucune adresse de mise à jour n&apos;est définie (web/makersite dans options.ini) : aucune mise à jour n&apos;a été recherchée.</translation>
    </message>
    <message>
        <source>Bilder stapeln...</source>
        <translation>Empiler des images...</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choisir les images de bias</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choisir les images de noir (darks)</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choisir les images de plat (flats)</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choisir les images de lumière (lights)</translation>
    </message>
    <message>
        <source>Automatic exposure</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Aucune extension importée n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Cette extension n&apos;est pas compatible avec</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Cette extension nécessite au moins la version du programme</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Votre version du programme est</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig importiert werden:</source>
        <translation>L&apos;extension n&apos;a pas pu être importée entièrement :</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Extension importée</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>L&apos;extension a été importée avec succès.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>REDÉMARRAGE nécessaire :</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Pour utiliser l&apos;extension, veuillez fermer le programme et le relancer.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;extension ?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Extension supprimée</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>L&apos;extension a été supprimée avec succès.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Cette modification prendra effet au prochain démarrage de l&apos;application principale.</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>nécessite</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>fichiers modifiés ont été détectés.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>REDÉMARRAGE nécessaire</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>désactivation</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Informations sur l&apos;extension</translation>
    </message>
    <message>
        <source>Das Ergebnisbild wurde in die Zwischenablage kopiert.</source>
        <translation>L&apos;image résultat a été copiée dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Es wird kein Bild angezeigt, das kopiert werden könnte.</source>
        <translation>Aucune image affichée ne peut être copiée.</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Die Homepage kann nicht geöffnet werden: %1</source>
        <translation>La page d&apos;accueil ne peut pas être ouverte : %1</translation>
    </message>
    <message>
        <source>Keine Homepage eingestellt (web/makersite in options.ini).</source>
        <translation>Aucune page d&apos;accueil n&apos;est définie (web/makersite dans options.ini).</translation>
    </message>
    <message>
        <source>Gespeichert wird: %1 als %2</source>
        <translation>Sera enregistré : %1 en %2</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Choisissez comment les expositions sont fusionnées : chaque préréglage définit une méthode de fusion et ses paramètres.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Lissage de la fusion : de transitions dures à des transitions douces.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;Algorithmes HDR&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Vous choisissez ici comment la série d&apos;expositions est fusionnée en une image à grande plage dynamique. Choisissez un préréglage HDR ; il définit la méthode de fusion et ses paramètres.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et renvoyer le résultat à Lightroom.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et renvoyer le résultat à Photoshop.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et renvoyer le résultat à Photoshop Elements.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler et revenir au programme appelant sans résultat.</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Méthode HDR</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Comment les expositions sont fusionnées en image HDR.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>HDR 32 bits : la fusion standard.</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Ultra HDR 64 bits : fusion intégrale avec choix du scénario.</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrique : lumière du jour</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrique : paysage</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrique : heure bleue</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrique : architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrique : intérieur</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrique : photo de nuit</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrique : intérieur et extérieur</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Le type de scène : il pondère les expositions pour la fusion.</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusion discrète (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusion intégrale (ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>La fusion discrète fusionne les expositions telles quelles ; la fusion intégrale fusionne aussi des expositions dérivées entre elles.</translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation>Sommes de fusion</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation>Combien d&apos;expositions dérivées la fusion additionne.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation>Somme de trois expositions.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation>Somme de cinq expositions.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation>Somme de sept expositions.</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation>Fusion ultra-nette : conserve les détails les plus fins.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les fantômes : les parties de l&apos;image qui ont bougé entre les expositions.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>utiliser le MTB local</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecte le mouvement localement, région par région.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Le type de sujet pour lequel la recherche locale est réglée.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensité de la suppression des fantômes.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté de la délimitation des régions corrigées.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Pour les panoramas : les expositions ne sont pas d&apos;abord alignées entre elles.</translation>
    </message>
    <message>
        <source>Tooltip DeGhostGradientResetButton</source>
        <translation>Efface les dégradés choisis.</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Dégradé depuis le haut.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Dégradé depuis le bas.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Dégradé depuis la gauche.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Dégradé depuis la droite.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Dégradé du centre vers l&apos;extérieur.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Dégradé des bords vers l&apos;intérieur.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Dégradé depuis les coins.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Dégradé doux sur toute l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip m_pDeGhostGradientLabel</source>
        <translation>Le dégradé qui pondère la suppression des fantômes.</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation>Taille du dégradé</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Portée du dégradé.</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Limite basse du dégradé</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>La pondération minimale du dégradé sur toute partie de l&apos;image.</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Intervertit proche et lointain dans la carte de profondeur.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Intensité du lissage de la carte de profondeur.</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Érosion de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Réduction des régions proches de la carte de profondeur.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Enregistre la carte de profondeur comme image.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dynamique HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Intensité de la compression de la plage de l&apos;image fusionnée.</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Trouve une compression à fort contraste.</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Trouve la compression qui convient le mieux à l&apos;image.</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Trouve une forte compression avec des ombres claires.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>La courbe de compression.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>La plage dynamique de l&apos;image fusionnée.</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie nette</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normale</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie douce</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie très douce</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Distance de luminance nette</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Distance de luminance normale</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Distance de luminance douce</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Distance de luminance très douce</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Mélange de couleurs net</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Mélange de couleurs doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Mélange de couleurs très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Entropie de luminance nette</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Entropie de luminance douce</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Entropie de luminance très douce</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RVB nette</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RVB douce</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RVB très douce</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Luminance linéaire nette</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Luminance linéaire douce</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Luminance linéaire très douce</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Luminance logarithmique nette</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Luminance logarithmique douce</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Luminance logarithmique très douce</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Luminance au carré nette</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Luminance au carré douce</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Luminance au carré très douce</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturation nette</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturation douce</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturation très douce</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Distance absolue nette</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Distance absolue normale</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Distance absolue douce</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Distance absolue très douce</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Détail net</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Détail doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Détail très doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Détail RVB net</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Détail RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Détail RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Distance absolue RVB nette</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Distance absolue RVB normale</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Distance absolue RVB douce</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Distance absolue RVB très douce</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Entropie maximale nette</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Entropie maximale normale</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Entropie maximale douce</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Entropie maximale très douce</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Empilement de mise au point MSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Empilement de mise au point MSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Empilement de mise au point MSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Empilement de mise au point MCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Empilement de mise au point MCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Empilement de mise au point MCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Empilement de mise au point PMSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Empilement de mise au point PMSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Empilement de mise au point PMSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Empilement de mise au point PMCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Empilement de mise au point PMCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Empilement de mise au point PMCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Empilement de mise au point RVB net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Empilement de mise au point RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Empilement de mise au point RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Empilement de mise au point variance net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Empilement de mise au point variance doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Empilement de mise au point variance très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Empilement de mise au point linéaire net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Empilement de mise au point linéaire doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Empilement de mise au point linéaire très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Empilement de mise au point luminance net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Empilement de mise au point luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Empilement de mise au point luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Retirer les détails (médiane) net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Retirer les détails (médiane) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Retirer les détails (médiane) doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Révéler les détails (luminance) net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Révéler les détails (luminance) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Révéler les détails (luminance) doux</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>lissage</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activer la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Désactiver la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Voulez-vous vraiment effacer les pondérations actuelles et activer la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Voulez-vous vraiment effacer les pondérations actuelles et désactiver la suppression des fantômes ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimisation de la dynamique HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>L&apos;optimisation de la dynamique HDR se fait de préférence en mode aperçu. Activer le mode aperçu pendant son exécution ?</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Le rayon que la fusion examine autour de chaque pixel.</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Correction des halos</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Réduit les halos clairs et sombres le long des contours.</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Réduit le bruit pendant la fusion.</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit-jour</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Déplace la pondération vers les expositions plus sombres (nuit) ou plus claires (jour).</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Lisse les transitions entre les expositions.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Moyenne : pondère chaque exposition selon la qualité de son exposition et les mélange uniformément. Calme et sans artefacts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Entropie : privilégie en chaque point l&apos;exposition qui montre le plus de détails. Le lissage adoucit les transitions entre elles.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Formats de fichier</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatismes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Appliquer les paramètres et fermer la fenêtre</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Fermer la fenêtre sans appliquer les modifications</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Appliquer les paramètres et garder la fenêtre ouverte</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les paramètres de cette page à leurs valeurs par défaut</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Images résultats</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Dossier ouvert en premier par les dialogues de projet</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Dossier ouvert en premier par les dialogues de série d&apos;expositions</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Dossier ouvert en premier par les dialogues d&apos;image</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Dossier ouvert en premier par les dialogues d&apos;enregistrement des images résultats</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Dossier ouvert en premier par les dialogues de préréglages</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Options gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valeur gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma appliqué aux images en virgule flottante</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Utilisé uniquement pour les formats d&apos;image en virgule flottante.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR dans la vue d&apos;image</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Afficher la vue d&apos;image avec le gamma HDR</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Langue d&apos;affichage</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Prend effet après un redémarrage du programme.</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Anglais (GB)</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Anglais (US)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Calculer sur la carte graphique lorsque c&apos;est plus rapide</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponible</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Afficher ou masquer ces textes d&apos;aide</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Affichage de la progression</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Barre de progression :</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Quand la fenêtre de progression apparaît pendant les opérations longues</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Après une demi-seconde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Après une seconde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Niveau de compression des données du projet</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>utiliser tous les cœurs du processeur</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Compresser les données du projet sur tous les cœurs du processeur</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Stockage des annulations</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les étapes d&apos;annulation dans les projets</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Les projets conservent leurs étapes d&apos;annulation à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>nombre maximal d&apos;étapes d&apos;annulation</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Le nombre maximal d&apos;étapes d&apos;annulation conservées</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>espace disque libre minimal</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Les étapes d&apos;annulation les plus anciennes sont nettoyées quand l&apos;espace disque libre passe sous cette valeur</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>Pixels 1:1</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Calculer l&apos;aperçu en pleine taille</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Calculer l&apos;aperçu à la taille de l&apos;écran</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixel(s)</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Taille de l&apos;image d&apos;aperçu pendant l&apos;édition</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Des valeurs plus élevées augmentent considérablement le temps de calcul.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualité de calcul</translation>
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
        <translation>Qualité du calcul</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrique</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forme du noyau d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Taille et forme du noyau d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Taux d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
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
        <translation>extrême</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultime</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Densité d&apos;échantillonnage du calcul</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Options HDR</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Mode de lissage</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinéaire</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilinéaire</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Lissage de la fusion</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Forme de la courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>La courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Options du mappage des tons</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Itérations du mappage des tons</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversion de la luminance</translation>
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Utiliser SCA (adaptation intelligente de l&apos;espace colorimétrique)</translation>
    </message>
    <message>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Déduire les poids de luminance de l&apos;image elle-même</translation>
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Suréchantillonnage (calcul plus long)</translation>
    </message>
    <message>
        <source>Tooltip Supersampling</source>
        <translation>Déduire les poids pixel par pixel</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Personnalisé</translation>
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
        <translation>Poids du rouge, du vert et du bleu pour la luminance</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Poids du rouge</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Poids du vert</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Poids du bleu</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>La roue chromatique</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>La roue chromatique en luminance avec ces poids</translation>
    </message>
    <message>
        <source>Bereichsschutz und Masken</source>
        <translation>Protection des zones et masques</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Mode :</translation>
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
        <translation>Comment les masques sont appliqués</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programmes externes</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Format d&apos;exportation :</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Le format de fichier dans lequel le résultat est transmis à l&apos;éditeur externe.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Enregistrer les fichiers exportés dans le dossier d&apos;origine</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Enregistre le fichier exporté à côté de l&apos;image source, nommé avec le préfixe et le suffixe ci-dessous, au lieu du dossier temporaire.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Préfixe du fichier :</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Texte placé devant le nom du fichier exporté.</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Suffixe du fichier :</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Texte placé après le nom du fichier exporté.</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Exemple de nom du fichier exporté. Si un fichier de ce nom existe, un numéro est ajouté.</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d&apos;images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur ELE11</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Le nom de cet éditeur ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Renommer cet éditeur.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Le fichier programme de l&apos;éditeur externe. L&apos;éditeur coché reçoit le résultat.</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>petit fichier</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualité JPEG : des valeurs faibles donnent des fichiers plus petits, des valeurs élevées une meilleure image.</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimisé</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimise les tables de codage JPEG pour un fichier légèrement plus petit.</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Enregistrer en JPEG progressif</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Enregistre le JPEG de sorte qu&apos;il se construise par passes pendant le chargement.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>non compressé</translation>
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
        <translation>La compression sans perte des fichiers TIFF.</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>rapide</translation>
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
        <translation>La compression sans perte des fichiers PNG : une compression plus forte prend plus de temps.</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Enregistre le PNG entrelacé, de sorte qu&apos;il se construise par passes pendant le chargement.</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Affichage principal</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Première image affichée :</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>Image HDR</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage des tons/post-traitement</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>L&apos;image affichée en premier après le chargement.</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktivieren bei Programmstart</source>
        <translation>Activer l&apos;assistant d&apos;optimisation au démarrage du programme</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent aktivieren bei Programmstart</source>
        <translation>Tous les optimiseurs de l&apos;assistant sont actifs au démarrage du programme.</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Rétablir le moteur de grain à ses valeurs par défaut</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Un nouveau projet commence avec les réglages de grain par défaut.</translation>
    </message>
    <message>
        <source>VirtualDetail auf Standardwerte zurücksetzen</source>
        <translation>Rétablir le détail virtuel à ses valeurs par défaut</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail zurücksetzen</source>
        <translation>Un nouveau projet commence avec les réglages de détail virtuel par défaut.</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Demandes de confirmation</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Toujours afficher les demandes de confirmation</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Si la case est décochée, les questions facultatives ne sont pas posées et valent confirmation.</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Toujours afficher les dialogues d&apos;information</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Si la case est décochée, les informations facultatives ne sont pas affichées.</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Points d&apos;annulation automatiques</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Point d&apos;annulation automatique avant le développement RAW</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Crée un point d&apos;annulation avant l&apos;ouverture du développement RAW.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Point d&apos;annulation automatique avant le pinceau HDR</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Crée un point d&apos;annulation avant l&apos;ouverture du pinceau HDR.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Point d&apos;annulation automatique avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Crée un point d&apos;annulation avant l&apos;ouverture de la correction des défauts du capteur.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Point d&apos;annulation automatique avant le pinceau sélectif</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Crée un point d&apos;annulation avant l&apos;ouverture du pinceau sélectif.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>Point d&apos;annulation automatique avant le module de couleur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Crée un point d&apos;annulation avant l&apos;ouverture du module de couleur.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation des images à l&apos;importation</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Ouvre la préparation des images lorsque des images sont importées.</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Enregistrement des images</translation>
    </message>
    <message>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Poser la question du mode aperçu à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Demande s&apos;il faut quitter le mode aperçu avant d&apos;enregistrer l&apos;image.</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Afficher la fenêtre de recadrage à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Affiche la fenêtre de recadrage avant l&apos;écriture de l&apos;image.</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Navigateur d&apos;images / traitement par lots</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>Ouvrir le navigateur d&apos;images avec le dernier dossier utilisé</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Le navigateur d&apos;images ouvre le dernier dossier utilisé.</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>Cocher « Inclure les sous-dossiers » dans le navigateur d&apos;images / traitement par lots</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Le navigateur d&apos;images et le traitement par lots démarrent avec les sous-dossiers inclus.</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>Ajouter automatiquement l&apos;extension de fichier</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>Le traitement par lots ajoute l&apos;extension du format aux noms des fichiers de sortie.</translation>
    </message>
    <message>
        <source>Video Einstellungen</source>
        <translation>Réglages vidéo</translation>
    </message>
    <message>
        <source>Video-Einstellungen mit neuem Video zurücksetzen</source>
        <translation>Réinitialiser les réglages vidéo avec une nouvelle vidéo</translation>
    </message>
    <message>
        <source>Tooltip VideoSettingsReset CheckBox</source>
        <translation>Une vidéo nouvellement chargée commence avec les réglages vidéo par défaut.</translation>
    </message>
    <message>
        <source>Video Timline reduced</source>
        <translation>Chronologie vidéo réduite</translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation>Affiche une chronologie réduite pour les vidéos.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden:</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Attention : le niveau 5 de densité d&apos;échantillonnage demande beaucoup plus de temps de calcul.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Attention : le niveau 6 de densité d&apos;échantillonnage demande énormément plus de temps de calcul.</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>La nouvelle langue est utilisée après le redémarrage du programme.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Désactiver les demandes de confirmation est dangereux.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Ce programme ne peut pas être son propre éditeur externe : le chemin a été supprimé.</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Renommer l&apos;emplacement d&apos;exportation</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;Paramètres du programme&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Dossiers par défaut : les dialogues de fichiers pour les projets, les images individuelles, les résultats et les préréglages s&apos;ouvrent dans ces dossiers. Laissez un champ vide pour ouvrir le dernier dossier utilisé. Le gamma HDR règle la luminosité d&apos;affichage des données HDR ; la langue d&apos;affichage prend effet après un redémarrage. OpenCL permet à la carte graphique de prendre en charge des calculs là où elle est disponible.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Infobulles&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Affiche une courte explication lorsque la souris reste sur une commande. Désactivez-les une fois que vous connaissez les commandes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Compression des projets&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Des niveaux plus élevés rendent les fichiers de projet plus petits et l&apos;enregistrement plus lent. Avec plusieurs cœurs de processeur, la compression peut tous les utiliser.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Annulation&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enregistre un point d&apos;annulation avant chaque modification, jusqu&apos;au nombre de niveaux choisi. Quand l&apos;espace disque libre passe sous la taille indiquée, les données d&apos;annulation les plus anciennes sont nettoyées.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Taille de l&apos;aperçu&lt;/b&gt;&lt;/p&gt;&lt;p&gt;La taille en mégapixels de l&apos;aperçu calculé pendant l&apos;édition. 1:1 calcule en pleine taille ; le mode rapide utilise un aperçu plus petit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung vornel</source>
        <translation>&lt;p&gt;&lt;b&gt;Calcul&lt;/b&gt;&lt;/p&gt;&lt;p&gt;La qualité et la forme du noyau déterminent la finesse du travail des opérateurs HDR ; l&apos;image à côté montre le noyau. Un taux d&apos;échantillonnage plus élevé donne des résultats plus fins et prend beaucoup plus de temps. Les poids de luminance règlent la part du rouge, du vert et du bleu dans la luminosité : choisissez un préréglage ou réglez-les vous-même. Avec SCA, les poids sont tirés de chaque image.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;p&gt;&lt;b&gt;Formats d&apos;enregistrement&lt;/b&gt;&lt;/p&gt;&lt;p&gt;La qualité et les options utilisées pour enregistrer les résultats en JPEG, TIFF ou PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;p&gt;&lt;b&gt;Automatismes&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Ce que le programme fait de lui-même : demandes de confirmation et boîtes d&apos;information, points d&apos;annulation avant l&apos;ouverture des fenêtres d&apos;outils, valeurs par défaut rétablies pour un nouveau projet, et dossiers et extensions de fichiers du traitement par lots.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse de panoramas</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Retour à la première vue</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverser le sens de glissement vertical</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverser le sens de glissement horizontal</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Parcourir le panorama automatiquement</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Quitter la visionneuse de panoramas</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Afficher toutes les catégories</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Contours et détails</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Masques</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Filtres de panorama uniquement</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Masquer toutes les catégories</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>Aucun paramètre disponible</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Afficher l&apos;image avec chaque mode de fusion et en choisir un</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacité du calque de l&apos;effet</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Modifier les zones dans lesquelles l&apos;effet agit</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copier les zones</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Coller les zones copiées</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Choisir un préréglage de dégradé pour les zones</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Supprimer toutes les zones</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choisir la texture</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Aperçu en temps réel : parcourir toute la plage du paramètre</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage des tons</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtres choisis</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Opérateurs de mappage des tons : double-cliquez sur l&apos;un d&apos;eux pour l&apos;ajouter aux filtres choisis.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filtres : double-cliquez sur l&apos;un d&apos;eux pour l&apos;ajouter aux filtres choisis ; clic droit pour choisir les catégories affichées.</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 0 aktivieren</source>
        <translation>Afficher tous les opérateurs de mappage des tons</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 1 aktivieren</source>
        <translation>Afficher les principaux opérateurs de mappage des tons</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 2 aktivieren</source>
        <translation>Afficher les autres opérateurs de mappage des tons</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Afficher tous les filtres</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Afficher les principaux filtres</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Afficher les filtres d&apos;importance moyenne</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Afficher les filtres spécialisés</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Afficher toutes les catégories</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Masquer toutes les catégories</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtres de contours et de détails</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtres d&apos;exposition</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>Panoramafilter</source>
        <translation>Seulement les filtres adaptés aux panoramas 360°</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Rechercher les filtres par nom</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Les filtres choisis, appliqués de haut en bas. Les filtres cochés sont actifs ; un double-clic retire un filtre, le menu contextuel en propose davantage.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Activer tous les filtres choisis</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Activer tous les filtres jusqu&apos;au filtre sélectionné</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Activer seulement les filtres sélectionnés</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Désactiver tous les filtres choisis</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation>Intensité globale</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Intensité de toute la pile de filtres : 100 % l&apos;applique tel que réglé, 0 % montre l&apos;image non traitée, 200 % double son effet.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360°</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traiter l&apos;image comme un panorama à 360° : les filtres se prolongent au-delà de ses bords gauche et droit.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Afficher/masquer le rayon d&apos;effet dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Copier vers la source</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Copie le résultat dans l&apos;image source, pour que les filtres suivants partent de celui-ci.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter TransferImage Button</source>
        <translation>Transférer une image au pinceau sélectif</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter TransferMask Button</source>
        <translation>Transférer un masque au pinceau sélectif</translation>
    </message>
    <message>
        <source>Preset Deckkraft verändert</source>
        <translation>Opacité du préréglage modifiée</translation>
    </message>
    <message>
        <source>Sie haben die Preset Deckkraft verändert. Diese wird nicht automatisch zurückgesetzt.</source>
        <translation>Vous avez modifié l&apos;opacité du préréglage. Elle n&apos;est pas réinitialisée automatiquement.</translation>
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
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Addition limitée</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Addition de différence</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double intensité</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidien</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Fondu enchaîné</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expansion des couleurs</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compression des couleurs</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Dominante des ombres</translation>
    </message>
    <message>
        <source>Blendmode Schatten/Midtone dominieren</source>
        <translation>Dominante des ombres/tons moyens</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Dominante des tons moyens</translation>
    </message>
    <message>
        <source>Blendmode Midtone/Lichter dominieren</source>
        <translation>Dominante des tons moyens/hautes lumières</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Dominante des hautes lumières</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Hautes lumières éclatantes</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Dominante des gris</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Dominante des couleurs</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Canal rouge</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Canal vert</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Canal bleu</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sans canal rouge</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sans canal vert</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sans canal bleu</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>TSV teinte</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>TSV saturation</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>TSV couleur</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>TSV luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>TSV géométrique</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>TSV luminance minimale</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>TSV luminance maximale</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>TSV couleur minimale</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>TSV couleur maximale</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>TSL teinte</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>TSL saturation</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>TSL couleur</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>TSL luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>TSL géométrique</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>TSL luminance minimale</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>TSL luminance maximale</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>TSL couleur minimale</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>TSL couleur maximale</translation>
    </message>
    <message>
        <source>Blendmode Neutralgrau erhalten</source>
        <translation>Conserver le gris neutre</translation>
    </message>
    <message>
        <source>Blendmode Luminanzdifferenz begrenzen</source>
        <translation>Limiter l&apos;écart de luminance</translation>
    </message>
    <message>
        <source>Blendmode Sättigungsdifferenz begrenzen</source>
        <translation>Limiter l&apos;écart de saturation</translation>
    </message>
    <message>
        <source>Blendmode RGB Differenz begrenzen</source>
        <translation>Limiter l&apos;écart RVB</translation>
    </message>
    <message>
        <source>Blendmode Rot Differenz begrenzen</source>
        <translation>Limiter l&apos;écart du rouge</translation>
    </message>
    <message>
        <source>Blendmode Grün Differenz begrenzen</source>
        <translation>Limiter l&apos;écart du vert</translation>
    </message>
    <message>
        <source>Blendmode Blau Differenz begrenzen</source>
        <translation>Limiter l&apos;écart du bleu</translation>
    </message>
    <message>
        <source>Blendmode Warme Töne schützen</source>
        <translation>Protéger les tons chauds</translation>
    </message>
    <message>
        <source>Blendmode Nur warme Töne</source>
        <translation>Tons chauds uniquement</translation>
    </message>
    <message>
        <source>Blendmode Kühle Töne schützen</source>
        <translation>Protéger les tons froids</translation>
    </message>
    <message>
        <source>Blendmode Nur Kühle Töne</source>
        <translation>Tons froids uniquement</translation>
    </message>
    <message>
        <source>Blendmode Organisches Grün schützen</source>
        <translation>Protéger le vert végétal</translation>
    </message>
    <message>
        <source>Blendmode Nur Organisches Grün</source>
        <translation>Vert végétal uniquement</translation>
    </message>
    <message>
        <source>ShProt: None</source>
        <translation>Aucune protection</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne leicht schützen</source>
        <translation>Protéger légèrement les tons chair</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne schützen</source>
        <translation>Protéger les tons chair</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne intensiv schützen</source>
        <translation>Protéger intensément les tons chair</translation>
    </message>
    <message>
        <source>ShProt: nur Hauttöne zulassen</source>
        <translation>Tons chair uniquement</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel leicht schützen</source>
        <translation>Protéger légèrement le ciel bleu</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel schützen</source>
        <translation>Protéger le ciel bleu</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel intensiv schützen</source>
        <translation>Protéger intensément le ciel bleu</translation>
    </message>
    <message>
        <source>ShProt: nur blauen Himmel zulassen</source>
        <translation>Ciel bleu uniquement</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün leicht schützen</source>
        <translation>Protéger légèrement le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün schützen</source>
        <translation>Protéger le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün intensiv schützen</source>
        <translation>Protéger intensément le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: nur organisches Grün zulassen</source>
        <translation>Vert végétal uniquement</translation>
    </message>
    <message>
        <source>ShProt: 25% Glatte B. minimal</source>
        <translation>25 % zones lisses, minimal</translation>
    </message>
    <message>
        <source>ShProt: 50% Glatte B. minimal</source>
        <translation>50 % zones lisses, minimal</translation>
    </message>
    <message>
        <source>ShProt: 75% Glatte B. minimal</source>
        <translation>75 % zones lisses, minimal</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche minimal schützen</source>
        <translation>Protéger minimalement les zones lisses</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche leicht schützen</source>
        <translation>Protéger légèrement les zones lisses</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche schützen</source>
        <translation>Protéger les zones lisses</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche stark schützen</source>
        <translation>Protéger fortement les zones lisses</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche intensiv schützen</source>
        <translation>Protéger intensément les zones lisses</translation>
    </message>
    <message>
        <source>ShProt: Details leicht schützen</source>
        <translation>Protéger légèrement les détails</translation>
    </message>
    <message>
        <source>ShProt: Details schützen</source>
        <translation>Protéger les détails</translation>
    </message>
    <message>
        <source>ShProt: Details stark schützen</source>
        <translation>Protéger fortement les détails</translation>
    </message>
    <message>
        <source>ShProt: Farben leicht schützen</source>
        <translation>Protéger légèrement les couleurs</translation>
    </message>
    <message>
        <source>ShProt: Farben schützen</source>
        <translation>Protéger les couleurs</translation>
    </message>
    <message>
        <source>ShProt: Farben intensiv schützen</source>
        <translation>Protéger intensément les couleurs</translation>
    </message>
    <message>
        <source>ShProt: Grautöne leicht schützen</source>
        <translation>Protéger légèrement les tons gris</translation>
    </message>
    <message>
        <source>ShProt: Grautöne schützen</source>
        <translation>Protéger les tons gris</translation>
    </message>
    <message>
        <source>ShProt: Grautöne intensiv schützen</source>
        <translation>Protéger intensément les tons gris</translation>
    </message>
    <message>
        <source>ShProt: Schatten schützen</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne schützen</source>
        <translation>Protéger les tons moyens</translation>
    </message>
    <message>
        <source>ShProt: Lichter schützen</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Schatten + Lichter schützen</source>
        <translation>Protéger les ombres + les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Zentrum leicht schützen</source>
        <translation>Protéger légèrement le centre</translation>
    </message>
    <message>
        <source>ShProt: Zentrum schützen</source>
        <translation>Protéger le centre</translation>
    </message>
    <message>
        <source>ShProt: Zentrum intensiv schützen</source>
        <translation>Protéger intensément le centre</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche leicht schützen</source>
        <translation>Protéger légèrement les bords</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche schützen</source>
        <translation>Protéger les bords</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche intensiv schützen</source>
        <translation>Protéger intensément les bords</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand leicht schützen</source>
        <translation>Protéger légèrement le bord supérieur</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand schützen</source>
        <translation>Protéger le bord supérieur</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand intensiv schützen</source>
        <translation>Protéger intensément le bord supérieur</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand leicht schützen</source>
        <translation>Protéger légèrement le bord inférieur</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand schützen</source>
        <translation>Protéger le bord inférieur</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand intensiv schützen</source>
        <translation>Protéger intensément le bord inférieur</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand leicht schützen</source>
        <translation>Protéger légèrement le bord gauche</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand schützen</source>
        <translation>Protéger le bord gauche</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand intensiv schützen</source>
        <translation>Protéger intensément le bord gauche</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand leicht schützen</source>
        <translation>Protéger légèrement le bord droit</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand schützen</source>
        <translation>Protéger le bord droit</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand intensiv schützen</source>
        <translation>Protéger intensément le bord droit</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne leicht schützen</source>
        <translation>Protéger légèrement les zones lisses + les tons chair</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne schützen</source>
        <translation>Protéger les zones lisses + les tons chair</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne stark schützen</source>
        <translation>Protéger fortement les zones lisses + les tons chair</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau leicht schützen</source>
        <translation>Protéger légèrement les zones lisses + le bleu ciel</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau schützen</source>
        <translation>Protéger les zones lisses + le bleu ciel</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau stark schützen</source>
        <translation>Protéger fortement les zones lisses + le bleu ciel</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün leicht schützen</source>
        <translation>Protéger légèrement les zones lisses + le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün schützen</source>
        <translation>Protéger les zones lisses + le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün stark schützen</source>
        <translation>Protéger fortement les zones lisses + le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum leicht schützen</source>
        <translation>Protéger légèrement les zones lisses + le centre</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum schützen</source>
        <translation>Protéger les zones lisses + le centre</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum stark schützen</source>
        <translation>Protéger fortement les zones lisses + le centre</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche leicht schützen</source>
        <translation>Protéger légèrement les zones lisses + les bords</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche schützen</source>
        <translation>Protéger les zones lisses + les bords</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche stark schützen</source>
        <translation>Protéger fortement les zones lisses + les bords</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten leicht schützen</source>
        <translation>Protéger légèrement les zones lisses + les ombres</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten schützen</source>
        <translation>Protéger les zones lisses + les ombres</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten stark schützen</source>
        <translation>Protéger fortement les zones lisses + les ombres</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter leicht schützen</source>
        <translation>Protéger légèrement les zones lisses + les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter schützen</source>
        <translation>Protéger les zones lisses + les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter stark schützen</source>
        <translation>Protéger fortement les zones lisses + les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details leicht schützen</source>
        <translation>Protéger légèrement les zones lisses + les détails</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details schützen</source>
        <translation>Protéger les zones lisses + les détails</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details stark schützen</source>
        <translation>Protéger fortement les zones lisses + les détails</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau leicht schützen</source>
        <translation>Protéger légèrement les tons chair + le bleu ciel</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau schützen</source>
        <translation>Protéger les tons chair + le bleu ciel</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau stark schützen</source>
        <translation>Protéger fortement les tons chair + le bleu ciel</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün leicht schützen</source>
        <translation>Protéger légèrement les tons chair + le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün schützen</source>
        <translation>Protéger les tons chair + le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün stark schützen</source>
        <translation>Protéger fortement les tons chair + le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum leicht schützen</source>
        <translation>Protéger légèrement les tons chair + le centre</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum schützen</source>
        <translation>Protéger les tons chair + le centre</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum stark schützen</source>
        <translation>Protéger fortement les tons chair + le centre</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche leicht schützen</source>
        <translation>Protéger légèrement les tons chair + les bords</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche schützen</source>
        <translation>Protéger les tons chair + les bords</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche stark schützen</source>
        <translation>Protéger fortement les tons chair + les bords</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten leicht schützen</source>
        <translation>Protéger légèrement les tons chair + les ombres</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten schützen</source>
        <translation>Protéger les tons chair + les ombres</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten stark schützen</source>
        <translation>Protéger fortement les tons chair + les ombres</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter leicht schützen</source>
        <translation>Protéger légèrement les tons chair + les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter schützen</source>
        <translation>Protéger les tons chair + les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter stark schützen</source>
        <translation>Protéger fortement les tons chair + les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün leicht schützen</source>
        <translation>Protéger légèrement le bleu ciel + le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün schützen</source>
        <translation>Protéger le bleu ciel + le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün stark schützen</source>
        <translation>Protéger fortement le bleu ciel + le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten leicht schützen</source>
        <translation>Protéger légèrement le bleu ciel + les ombres</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten schützen</source>
        <translation>Protéger le bleu ciel + les ombres</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten stark schützen</source>
        <translation>Protéger fortement le bleu ciel + les ombres</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter leicht schützen</source>
        <translation>Protéger légèrement le bleu ciel + les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter schützen</source>
        <translation>Protéger le bleu ciel + les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter stark schützen</source>
        <translation>Protéger fortement le bleu ciel + les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details leicht schützen</source>
        <translation>Protéger légèrement le bleu ciel + les détails</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details schützen</source>
        <translation>Protéger le bleu ciel + les détails</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details stark schützen</source>
        <translation>Protéger fortement le bleu ciel + les détails</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben leicht schützen</source>
        <translation>Protéger légèrement le bleu ciel + le haut</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben schützen</source>
        <translation>Protéger le bleu ciel + le haut</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben stark schützen</source>
        <translation>Protéger fortement le bleu ciel + le haut</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Retirer le type de film</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Comparer tous les types de film sur l&apos;image actuelle et en choisir un</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Type de film : donne à tout le résultat l&apos;aspect d&apos;un film photographique</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Appliquer le type de film avant la pile de filtres (sinon après)</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Appliquer le type de film après la pile de filtres</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Intensité d&apos;action du type de film</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Quantité de grain argentique ajoutée par le type de film</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Effet de lumière de chaque filtre de mappage des tons</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Lumière du jour : chaque filtre de mappage des tons s&apos;exécute une fois</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Crépuscule : chaque filtre de mappage des tons s&apos;exécute une fois de plus</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Nuit : chaque filtre de mappage des tons s&apos;exécute deux fois de plus</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protection des détails</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protège les contours fins du mappage des tons</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Réinitialiser le filtre de couleur</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Aucun filtre de couleur</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtre bleu</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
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
        <translation>Teinte du filtre de couleur</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Intensité du filtre de couleur</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Retirer le virage</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Virage : brun chaud</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Virage : bleu intense</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Virage : vert doux</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Virage : cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Virage : vert pâle</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Virage : violet clair</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Virage : jaune doré</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Virage : rouge doux</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacité du virage</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation du virage</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Teinte du virage</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Virages</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Teinter toute l&apos;image d&apos;une seule couleur</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>Réduction optimale du bruit</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Réduire automatiquement le bruit de l&apos;image</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Décaler la réduction automatique du bruit</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>Valeur tonale optimale</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Régler automatiquement la luminosité de l&apos;image</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Décaler la valeur tonale automatique</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>Clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Régler automatiquement la clarté de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Décaler la clarté automatique</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>Dynamique des couleurs optimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Régler automatiquement la dynamique des couleurs de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Décaler la dynamique des couleurs automatique</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>Netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Accentuer automatiquement l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Décaler l&apos;accentuation automatique</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Type d&apos;optimisation : naturel</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation>Type d&apos;optimisation : naturel froid</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich warm</source>
        <translation>Type d&apos;optimisation : naturel chaud</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Type d&apos;optimisation : doux</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Type d&apos;optimisation : fin</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Type d&apos;optimisation : brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Type d&apos;optimisation : intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Type d&apos;optimisation : couleurs sourdes</translation>
    </message>
    <message>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation>Type d&apos;optimisation : coloré</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Type d&apos;optimisation : high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Type d&apos;optimisation : low key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation>Type d&apos;optimisation : low key coloré</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d&apos;optimisation</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimisations automatiques du résultat ; chacune apprend votre correction habituelle</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Comparer tous les types d&apos;optimisation sur l&apos;image actuelle et en choisir un</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Le rendu des optimisations</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Oublier toutes les tendances apprises</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Activer les cinq optimisations</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactiver toutes les optimisations</translation>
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
        <translation>Opacité de toutes les optimisations</translation>
    </message>
    <message>
        <source>Optimizer: Bereiche schützen</source>
        <translation>Optimiseur : protéger des zones</translation>
    </message>
    <message>
        <source>Tooltip OptimizeProtect Combobox</source>
        <translation>Zones de l&apos;image que les optimisations laissent inchangées</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Faut-il supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Aucun type de structure</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Type de structure : paysage</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>végétal</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>ciel bleu</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>nuages/brouillard</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>autre</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Type de structure : vieille ville</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>ciel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>bois/pierre</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>béton/nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Type de structure : plage</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sable</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>eau/ciel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>nuages/embruns</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Type de structure : fleurs</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>floraisons</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Type de structure : forêt</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>feuillage vert</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>feuillage d&apos;automne</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>ciel/nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Type de structure : désert</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sable/pierre</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Type de structure : montagnes enneigées</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>neige/nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Type de structure : netteté</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>netteté élevée</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>netteté moyenne</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>netteté faible</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Type de structure : luminosité</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Type de structure : couleur</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>couleur forte</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>couleur normale</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>couleur faible</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Assistant de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Traiter séparément les types de structure de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Afficher les classes de structure détectées</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Mettre toutes les intensités à 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Mettre toutes les intensités à 100 %</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Intensité de cette classe de structure</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Lissage des classes de structure</translation>
    </message>
    <message>
        <source>LUT Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>tooltip LUT Intensity Slider</source>
        <translation>Règle l&apos;intensité du rendu.</translation>
    </message>
    <message>
        <source>LUT Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip LUT Brightness Slider</source>
        <translation>Règle la luminosité du rendu.</translation>
    </message>
    <message>
        <source>LUT Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip LUT Contrast Slider</source>
        <translation>Règle le contraste du rendu.</translation>
    </message>
    <message>
        <source>LUT Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip LUT Saturation Slider</source>
        <translation>Règle la saturation du rendu.</translation>
    </message>
    <message>
        <source>LUT Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>tooltip LUT Compression Slider</source>
        <translation>Règle la compression du rendu.</translation>
    </message>
    <message>
        <source>LUT Whitepoint</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>tooltip LUT Whitepoint Slider</source>
        <translation>Règle le point blanc du rendu.</translation>
    </message>
    <message>
        <source>LUT Blackpoint</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>tooltip LUT Blackpoint Slider</source>
        <translation>Règle le point noir du rendu.</translation>
    </message>
    <message>
        <source>LUT balance white</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>tooltip LUT balance white Slider</source>
        <translation>Règle le blanc du rendu.</translation>
    </message>
    <message>
        <source>LUT balance black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>tooltip LUT balance black Slider</source>
        <translation>Règle le noir du rendu.</translation>
    </message>
    <message>
        <source>LUT balance red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip LUT balance red Slider</source>
        <translation>Règle le rouge du rendu.</translation>
    </message>
    <message>
        <source>LUT balance green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip LUT balance green Slider</source>
        <translation>Règle le vert du rendu.</translation>
    </message>
    <message>
        <source>LUT balance blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip LUT balance blue Slider</source>
        <translation>Règle le bleu du rendu.</translation>
    </message>
    <message>
        <source>LUT balance colortemp</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>tooltip LUT balance colortemp Slider</source>
        <translation>Règle la température de couleur du rendu.</translation>
    </message>
    <message>
        <source>LUT balance hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>tooltip LUT balance hue Slider</source>
        <translation>Règle la teinte du rendu.</translation>
    </message>
    <message>
        <source>LUT balance Light red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light red Slider</source>
        <translation>Règle le rouge du rendu.</translation>
    </message>
    <message>
        <source>LUT balance Light green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light green Slider</source>
        <translation>Règle le vert du rendu.</translation>
    </message>
    <message>
        <source>LUT balance Light blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light blue Slider</source>
        <translation>Règle le bleu du rendu.</translation>
    </message>
    <message>
        <source>LUT balance Light colortemp</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light colortemp Slider</source>
        <translation>Règle la température de couleur du rendu.</translation>
    </message>
    <message>
        <source>LUT balance light hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>tooltip LUT balance light hue Slider</source>
        <translation>Règle la teinte du rendu.</translation>
    </message>
    <message>
        <source>LUT balance Shadow red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow red Slider</source>
        <translation>Règle le rouge du rendu.</translation>
    </message>
    <message>
        <source>LUT balance Shadow green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow green Slider</source>
        <translation>Règle le vert du rendu.</translation>
    </message>
    <message>
        <source>LUT balance Shadow blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow blue Slider</source>
        <translation>Règle le bleu du rendu.</translation>
    </message>
    <message>
        <source>LUT balance Shadow colortemp</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow colortemp Slider</source>
        <translation>Règle la température de couleur du rendu.</translation>
    </message>
    <message>
        <source>LUT balance shadow hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>tooltip LUT balance shadow hue Slider</source>
        <translation>Règle la teinte du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Slider</source>
        <translation>Règle le rouge du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone red Saturation</source>
        <translation>Saturation du rouge</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Saturation Slider</source>
        <translation>Règle la saturation du rouge du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone red Brightness</source>
        <translation>Luminosité du rouge</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Brightness Slider</source>
        <translation>Règle la luminosité du rouge du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone red Contrast</source>
        <translation>Contraste du rouge</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Contrast Slider</source>
        <translation>Règle le contraste du rouge du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>tooltip LUT balance yellow Slider</source>
        <translation>Modifie la teinte jaune du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone yellow Saturation</source>
        <translation>Saturation du jaune</translation>
    </message>
    <message>
        <source>tooltip LUT colortone yellow Saturation Slider</source>
        <translation>Règle la saturation du jaune du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone yellow Brightness</source>
        <translation>Luminosité du jaune</translation>
    </message>
    <message>
        <source>tooltip LUT colortone yellow Brightness Slider</source>
        <translation>Règle la luminosité du jaune du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone yellow Contrast</source>
        <translation>Contraste du jaune</translation>
    </message>
    <message>
        <source>tooltip LUT colortone yellow Contrast Slider</source>
        <translation>Règle le contraste du jaune du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Slider</source>
        <translation>Règle le vert du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone green Saturation</source>
        <translation>Saturation du vert</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Saturation Slider</source>
        <translation>Règle la saturation du vert du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone green Brightness</source>
        <translation>Luminosité du vert</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Brightness Slider</source>
        <translation>Règle la luminosité du vert du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone green Contrast</source>
        <translation>Contraste du vert</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Contrast Slider</source>
        <translation>Règle le contraste du vert du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Slider</source>
        <translation>Règle le cyan du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone cyan Saturation</source>
        <translation>Saturation du cyan</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Saturation Slider</source>
        <translation>Règle la saturation du cyan du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone cyan Brightness</source>
        <translation>Luminosité du cyan</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Brightness Slider</source>
        <translation>Règle la luminosité du cyan du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone cyan Contrast</source>
        <translation>Contraste du cyan</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Contrast Slider</source>
        <translation>Règle le contraste du cyan du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Slider</source>
        <translation>Règle le bleu du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone blue Saturation</source>
        <translation>Saturation du bleu</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Saturation Slider</source>
        <translation>Règle la saturation du bleu du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone blue Brightness</source>
        <translation>Luminosité du bleu</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Brightness Slider</source>
        <translation>Règle la luminosité du bleu du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone blue Contrast</source>
        <translation>Contraste du bleu</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Contrast Slider</source>
        <translation>Règle le contraste du bleu du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone purple</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Slider</source>
        <translation>Règle le pourpre du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone purple Saturation</source>
        <translation>Saturation du pourpre</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Saturation Slider</source>
        <translation>Règle la saturation du pourpre du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone purple Brightness</source>
        <translation>Luminosité du pourpre</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Brightness Slider</source>
        <translation>Règle la luminosité du pourpre du rendu.</translation>
    </message>
    <message>
        <source>LUT colortone purple Contrast</source>
        <translation>Contraste du pourpre</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Contrast Slider</source>
        <translation>Règle le contraste du pourpre du rendu.</translation>
    </message>
    <message>
        <source>LUT protect lights</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip LUT protect lights Slider</source>
        <translation>Ce que le rendu épargne : les hautes lumières.</translation>
    </message>
    <message>
        <source>LUT protect mintones</source>
        <translation>Protéger les tons moyens</translation>
    </message>
    <message>
        <source>tooltip LUT protect midtones Slider</source>
        <translation>Dans quelle mesure les tons moyens gardent leur couleur.</translation>
    </message>
    <message>
        <source>LUT protect shadows</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>tooltip LUT protect shadows Slider</source>
        <translation>Ce que le rendu épargne : les ombres.</translation>
    </message>
    <message>
        <source>LUT protect saturation</source>
        <translation>Protéger la saturation</translation>
    </message>
    <message>
        <source>tooltip LUT protect saturation Slider</source>
        <translation>Ce que le rendu épargne : la saturation.</translation>
    </message>
    <message>
        <source>LUT protect skin</source>
        <translation>Protéger la peau</translation>
    </message>
    <message>
        <source>tooltip LUT protect skin Slider</source>
        <translation>Ce que le rendu épargne : la peau.</translation>
    </message>
    <message>
        <source>LUT protect sky</source>
        <translation>Protéger le ciel</translation>
    </message>
    <message>
        <source>tooltip LUT protect sky Slider</source>
        <translation>Ce que le rendu épargne : le ciel.</translation>
    </message>
    <message>
        <source>LUT protect organic</source>
        <translation>Protéger les verts</translation>
    </message>
    <message>
        <source>tooltip LUT protect sky organic</source>
        <translation>Dans quelle mesure les verts gardent leur couleur.</translation>
    </message>
    <message>
        <source>LUT Title</source>
        <translation>Rendu LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation>Un rendu colorimétrique issu d&apos;une LUT 3D, avec son intensité, son équilibre, ses tons de couleur et sa protection.</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation>Retirer le rendu et réinitialiser toutes les commandes de cette zone.</translation>
    </message>
    <message>
        <source>LUT from Image</source>
        <translation>Depuis une image</translation>
    </message>
    <message>
        <source>tooltip LUT from Image</source>
        <translation>Créer un rendu à partir d&apos;une image de référence.</translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation>Activer ou désactiver le rendu.</translation>
    </message>
    <message>
        <source>tooltip Creaste new Lut</source>
        <translation>Créer un nouveau rendu.</translation>
    </message>
    <message>
        <source>tooltip CreateLutFromImageDifference Button</source>
        <translation>Créer un rendu à partir de la différence entre deux images.</translation>
    </message>
    <message>
        <source>tooltip LUT from HaldImage</source>
        <translation>Charger un rendu depuis une image Hald.</translation>
    </message>
    <message>
        <source>tooltip LUT from file</source>
        <translation>Charger un rendu depuis un fichier .cube.</translation>
    </message>
    <message>
        <source>tooltip LUT Prev Image Button</source>
        <translation>L&apos;image de référence précédente.</translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation>L&apos;image de référence du rendu.</translation>
    </message>
    <message>
        <source>tooltip LUT Next Image Button</source>
        <translation>L&apos;image de référence suivante.</translation>
    </message>
    <message>
        <source>tooltip LUT Size17 Button</source>
        <translation>Rendu avec 17 points par axe.</translation>
    </message>
    <message>
        <source>tooltip LUT Size25 Button</source>
        <translation>Rendu avec 25 points par axe.</translation>
    </message>
    <message>
        <source>tooltip LUT Size32 Button</source>
        <translation>Rendu avec 32 points par axe.</translation>
    </message>
    <message>
        <source>tooltip LUT Size64 Button</source>
        <translation>Rendu avec 64 points par axe.</translation>
    </message>
    <message>
        <source>tooltip LUT Type1 Button</source>
        <translation>Type de rendu 1.</translation>
    </message>
    <message>
        <source>tooltip LUT Type2 Button</source>
        <translation>Type de rendu 2.</translation>
    </message>
    <message>
        <source>tooltip LUT Type3 Button</source>
        <translation>Type de rendu 3.</translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation>Base de rendus</translation>
    </message>
    <message>
        <source>tooltip LUT Browser Button</source>
        <translation>Comparer les rendus de la base sur l&apos;image.</translation>
    </message>
    <message>
        <source>Tooltip LUT Styles Combobox</source>
        <translation>Les rendus de la base.</translation>
    </message>
    <message>
        <source>LUT nichts ausgewählt</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation>Ajouter le rendu actuel à la base.</translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation>Retirer de la base le rendu choisi.</translation>
    </message>
    <message>
        <source>LUT Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>tooltip LUT Save Button</source>
        <translation>Enregistrer le rendu comme fichier .cube.</translation>
    </message>
    <message>
        <source>LUT Export Hald</source>
        <translation>Exporter en Hald</translation>
    </message>
    <message>
        <source>tooltip LUT Save Hald Button</source>
        <translation>Enregistrer le rendu comme image Hald.</translation>
    </message>
    <message>
        <source>LUT Layermethod</source>
        <translation>Mode de fusion</translation>
    </message>
    <message>
        <source>tooltip LUT Layer Browser Button</source>
        <translation>Comparer les modes de fusion sur l&apos;image.</translation>
    </message>
    <message>
        <source>Tooltip LUT Layermethod Combobox</source>
        <translation>Comment le rendu est fusionné avec l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Parameter Button</source>
        <translation>Réinitialiser les commandes du rendu.</translation>
    </message>
    <message>
        <source>LUT parameter Areas</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>tooltip LUT parameter button</source>
        <translation>Afficher ou masquer les commandes du rendu.</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Balance Button</source>
        <translation>Réinitialiser l&apos;équilibre.</translation>
    </message>
    <message>
        <source>LUT balance Areas</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>tooltip LUT balance button</source>
        <translation>Afficher ou masquer l&apos;équilibre.</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Colortone Button</source>
        <translation>Réinitialiser les tons de couleur.</translation>
    </message>
    <message>
        <source>LUT colortone Areas</source>
        <translation>Virages</translation>
    </message>
    <message>
        <source>tooltip LUT colortone button</source>
        <translation>Afficher ou masquer les tons de couleur.</translation>
    </message>
    <message>
        <source>LUT Palette Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip LUT Palette Sättigung Button</source>
        <translation>Afficher les commandes de saturation des tons de couleur.</translation>
    </message>
    <message>
        <source>LUT Palette Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip LUT Palette Helligkeit Button</source>
        <translation>Afficher les commandes de luminosité des tons de couleur.</translation>
    </message>
    <message>
        <source>LUT Palette Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip LUT Palette Kontrast Button</source>
        <translation>Afficher les commandes de contraste des tons de couleur.</translation>
    </message>
    <message>
        <source>Tooltip LUT Colortone Colorspace Combobox</source>
        <translation>L&apos;espace colorimétrique dans lequel les tons de couleur sont modifiés.</translation>
    </message>
    <message>
        <source>Colortone Colorspace HSL</source>
        <translation>TSL</translation>
    </message>
    <message>
        <source>Colortone Colorspace HSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Protect Button</source>
        <translation>Réinitialiser la protection.</translation>
    </message>
    <message>
        <source>LUT protect Areas</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>tooltip LUT protect button</source>
        <translation>Afficher ou masquer la protection.</translation>
    </message>
    <message>
        <source>LUT Balance Lichter Überschrift</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>LUT Balance Schatten Überschrift</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>tooltip LUT SetDatabaseFolder Button</source>
        <translation>Choisir le dossier de la base de rendus.</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Retirer l&apos;opérateur</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Retirer l&apos;opérateur « %1 » de la liste ?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Retirer tous les opérateurs</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Retirer tous les opérateurs de la liste ?</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>non disponible</translation>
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
        <translation>Effet de calque : </translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Ajoute au résultat un grain argentique simulé : grain naturel, grain fractal ou les deux</translation>
    </message>
    <message>
        <source>Tooltip GrainQuality ComboBox</source>
        <translation>Qualité du grain : le nombre de passes de grain</translation>
    </message>
    <message>
        <source>GrainQuality 1 - körnig</source>
        <translation>Qualité du grain 1 - grossier</translation>
    </message>
    <message>
        <source>GrainQuality 2 - ausgewogen</source>
        <translation>Qualité du grain 2 - équilibré</translation>
    </message>
    <message>
        <source>GrainQuality 3 - fein</source>
        <translation>Qualité du grain 3 - fin</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace RGB</source>
        <translation>Ajouter le grain dans l&apos;espace colorimétrique RVB</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace HSV</source>
        <translation>Ajouter le grain dans l&apos;espace colorimétrique TSV</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace HSL</source>
        <translation>Ajouter le grain dans l&apos;espace colorimétrique TSL</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Tirer un nouveau motif de grain aléatoire</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Intensité du grain naturel, exprimée en sensibilité du film</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Taille du grain naturel</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Intensité du grain fractal, exprimée en sensibilité du film</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Qualité d&apos;itération du grain fractal</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Réinitialiser le grain naturel</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Grain argentique naturel</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Activer ou désactiver le grain argentique naturel</translation>
    </message>
    <message>
        <source>Tooltip GrainAnalogProtect Combobox</source>
        <translation>Exclure le grain naturel de ces parties de l&apos;image</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Forme du grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain sur toute l&apos;image</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain dans les hautes lumières</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain dans les ombres</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain dans les hautes lumières et les ombres</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Réinitialiser le grain fractal</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Grain argentique fractal</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Activer ou désactiver le grain argentique fractal</translation>
    </message>
    <message>
        <source>Tooltip GrainFraktalProtect Combobox</source>
        <translation>Exclure le grain fractal de ces parties de l&apos;image</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>Bildmittelwert</source>
        <translation>Moyenne de l&apos;image</translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation>Suréchantillonnage</translation>
    </message>
    <message>
        <source>Supersampling Konturenschutz</source>
        <translation>Suréchantillonnage avec protection des contours</translation>
    </message>
    <message>
        <source>intelligenter Farbraum (SCA)</source>
        <translation>Espace couleur intelligent (SCA)</translation>
    </message>
    <message>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>Comment la luminance est déduite de la couleur : poids fixes, poids mesurés sur l&apos;image, ou pixel par pixel</translation>
    </message>
    <message>
        <source>Tooltip SCA ComboBox</source>
        <translation>Choisir comment la luminance est déduite de la couleur</translation>
    </message>
    <message>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Afficher ou non l&apos;espace colorimétrique intelligent</translation>
    </message>
    <message>
        <source>Virtual Detail</source>
        <translation>Détail virtuel</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Area</source>
        <translation>Ajoute une structure fine synthétique aux matériaux choisis</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail Reset</source>
        <translation>Réinitialiser le détail virtuel</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail ComboBox</source>
        <translation>Préréglages du détail virtuel</translation>
    </message>
    <message>
        <source>Tooltip VD Material Button</source>
        <translation>Ajouter du détail virtuel pour ce matériau</translation>
    </message>
    <message>
        <source>VD: Bereiche schützen</source>
        <translation>Protéger des zones</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetailProtect Combobox</source>
        <translation>Exclure le détail virtuel de ces parties de l&apos;image</translation>
    </message>
    <message>
        <source>VD: Farbtone maskieren</source>
        <translation>Masquer des tons de couleur</translation>
    </message>
    <message>
        <source>VD Type01 Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>VD Type02 Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>VD Type03 Technic</source>
        <translation>Technique</translation>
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
        <translation>Fleur</translation>
    </message>
    <message>
        <source>VD Type07 Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>VD Type08 Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Strength Slider</source>
        <translation>Intensité globale du détail virtuel</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Grey Slider</source>
        <translation>Détail virtuel dans les tons gris</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Red Slider</source>
        <translation>Détail virtuel dans les tons rouges</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Yellow Slider</source>
        <translation>Détail virtuel dans les tons jaunes</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Green Slider</source>
        <translation>Détail virtuel dans les tons verts</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Cyan Slider</source>
        <translation>Détail virtuel dans les tons cyan</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Blue Slider</source>
        <translation>Détail virtuel dans les tons bleus</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Purple Slider</source>
        <translation>Détail virtuel dans les tons pourpres</translation>
    </message>
    <message>
        <source>VD Preset: Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Gering</source>
        <translation>Paysage - faible</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Stark</source>
        <translation>Paysage - fort</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Intensiv</source>
        <translation>Paysage - intense</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Berge</source>
        <translation>Paysage - montagnes</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Blumen</source>
        <translation>Paysage - fleurs</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Tropisch</source>
        <translation>Paysage - tropical</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Gering</source>
        <translation>Architecture - faible</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Stark</source>
        <translation>Architecture - fort</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Intensiv</source>
        <translation>Architecture - intense</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Beton</source>
        <translation>Architecture - surtout béton</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Holz</source>
        <translation>Architecture - surtout bois</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Gering</source>
        <translation>Portrait - faible</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Stark</source>
        <translation>Portrait - fort</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Intensiv</source>
        <translation>Portrait - intense</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Haustiere</source>
        <translation>Portrait - animaux domestiques</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Wildtiere</source>
        <translation>Portrait - animaux sauvages</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Gering</source>
        <translation>Technique - faible</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Stark</source>
        <translation>Technique - fort</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Intensiv</source>
        <translation>Technique - intense</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Gering</source>
        <translation>Documents - faible</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Stark</source>
        <translation>Documents - fort</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Intensiv</source>
        <translation>Documents - intense</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - vergilbtes Papier</source>
        <translation>Documents - papier jauni</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - altes Dokument</source>
        <translation>Documents - document ancien</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>TSL</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Activer les optimisations ?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Pour bien comparer les préréglages de l&apos;assistant d&apos;optimisation, les optimisations de valeur tonale et de clarté doivent être actives. Voulez-vous activer ces optimisations ?</translation>
    </message>
    <message>
        <source>Focus-Peaking Title</source>
        <translation>Surlignage de netteté</translation>
    </message>
    <message>
        <source>tooltip Focus-Peaking Area</source>
        <translation>Le surlignage de netteté marque en couleur les parties nettes du résultat. Sous les commandes, un graphique montre la répartition de la netteté dans l&apos;image et la position du seuil.</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking Reset</source>
        <translation>Désactiver le surlignage de netteté et réinitialiser le seuil</translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Button</source>
        <translation>Surlignage de netteté activé/désactivé : marque les parties nettes du résultat</translation>
    </message>
    <message>
        <source>Focus Peaking</source>
        <translation>Surlignage de netteté</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking TransferMask</source>
        <translation>Transmettre aux retouches locales, comme masque, le masque de surlignage de netteté du résultat en pleine taille</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking SaveMask</source>
        <translation>Enregistrer comme fichier image le masque de surlignage de netteté du résultat en pleine taille</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Seuil de netteté</translation>
    </message>
    <message>
        <source>tooltip FocusPeakingValue Slider</source>
        <translation>À partir de quelle netteté une partie de l&apos;image est marquée</translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Histogramm Label</source>
        <translation>Répartition de la netteté dans l&apos;image ; la partie marquée commence au seuil</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Retouches locales</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Peindre des corrections locales avec des pinceaux et des masques</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Appliquer les retouches locales avant l&apos;optimiseur, le type de film et le grain plutôt qu&apos;après</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Ouvrir les retouches locales</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Ouvrir la fenêtre des retouches locales sur le résultat en pleine taille</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Retouches locales activées/désactivées</translation>
    </message>
    <message>
        <source>Tooltip SelectivePainterAmbientLight Reset</source>
        <translation>Réinitialiser la lumière ambiante</translation>
    </message>
    <message>
        <source>Tooltip SelectivePainterAmbientLight Combobox</source>
        <translation>Comment la lumière ambiante tombe sur les masques peints</translation>
    </message>
    <message>
        <source>Ambient Light: Inaktiv</source>
        <translation>Lumière ambiante : inactive</translation>
    </message>
    <message>
        <source>Ambient Light: Homogen</source>
        <translation>Lumière ambiante : homogène</translation>
    </message>
    <message>
        <source>Ambient Light: Konturiert</source>
        <translation>Lumière ambiante : modelée</translation>
    </message>
    <message>
        <source>Tooltip SelectivePainterAmbientLight Active</source>
        <translation>Lumière ambiante activée/désactivée</translation>
    </message>
    <message>
        <source>tooltip SelectivePainterAmbientLight Intensity Slider</source>
        <translation>Intensité de la lumière ambiante</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>tooltip SelectivePainterAmbientLight Softness Slider</source>
        <translation>Douceur des transitions de la lumière ambiante</translation>
    </message>
    <message>
        <source>ColorModule Title</source>
        <translation>Module de couleur</translation>
    </message>
    <message>
        <source>tooltip ColorModule</source>
        <translation>Modifier des plages de couleurs par calques</translation>
    </message>
    <message>
        <source>ColorModule öffnen</source>
        <translation>Ouvrir le module de couleur</translation>
    </message>
    <message>
        <source>tooltip ColorModule Öffnen</source>
        <translation>Ouvrir le module de couleur sur le résultat actuel</translation>
    </message>
    <message>
        <source>tooltip ColorModule an/aus</source>
        <translation>Module de couleur activé/désactivé</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Rayures/poussières du capteur</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Retoucher les rayures et les poussières du capteur</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction des rayures et des poussières du capteur</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Corrections des rayures et poussières du capteur activées/désactivées</translation>
    </message>
    <message>
        <source>Ambient Light Aktivierung</source>
        <translation>Activation de la lumière ambiante</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gespeichert werden.</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation>Mon style LUT</translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation>Enregistrer la LUT</translation>
    </message>
    <message>
        <source>Hald-Bild Groesse</source>
        <translation>Taille de l&apos;image Hald</translation>
    </message>
    <message>
        <source>In welcher Groesse soll das Hald-Bild gespeichert werden?</source>
        <translation>À quelle taille faut-il enregistrer l&apos;image Hald ?</translation>
    </message>
    <message>
        <source>25 Stuetzpunkte</source>
        <translation>25 points de grille</translation>
    </message>
    <message>
        <source>64 Stuetzpunkte</source>
        <translation>64 points de grille</translation>
    </message>
    <message>
        <source>256 Stuetzpunkte</source>
        <translation>256 points de grille</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LUT als Hald-Bild speichern</source>
        <translation>Enregistrer la LUT comme image Hald</translation>
    </message>
    <message>
        <source>Hald Bild zu LUT kovertieren</source>
        <translation>Convertir une image Hald en LUT</translation>
    </message>
    <message>
        <source>Es wurde kein gueltiges Hald Bild gefunden.</source>
        <translation>Aucune image Hald valide n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>LUT from Hald-25</source>
        <translation>LUT depuis Hald-25</translation>
    </message>
    <message>
        <source>LUT from Hald-64</source>
        <translation>LUT depuis Hald-64</translation>
    </message>
    <message>
        <source>LUT from Hald-256</source>
        <translation>LUT depuis Hald-256</translation>
    </message>
    <message>
        <source>LUT neu erstellen</source>
        <translation>Créer une nouvelle LUT</translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</source>
        <translation>Voulez-vous créer un nouveau style photo LUT vide et abandonner vos réglages actuels ?</translation>
    </message>
    <message>
        <source>LUT Name create new</source>
        <translation>Nouvelle LUT</translation>
    </message>
    <message>
        <source>Ambient Light Aktivierung Text</source>
        <translation>La lumière ambiante agit sur les masques des retouches locales. Aucun masque n&apos;est encore activé : la lumière apparaît dès que vous peignez et activez un masque.</translation>
    </message>
    <message>
        <source>kein LUT vorhanden</source>
        <translation>Aucune LUT disponible</translation>
    </message>
    <message>
        <source>Es sind keine LUT Stile gespeichert.</source>
        <translation>Aucun style LUT n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>LUT Browser</source>
        <translation>Navigateur de LUT</translation>
    </message>
    <message>
        <source>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation>Lancer le navigateur de LUT bien que les réglages actuels soient perdus ?</translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation>Ajouter un style LUT</translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation>Nom du style :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Name &quot;%1&quot; kann nicht als Dateiname verwendet werden.</source>
        <translation>Le nom « %1 » ne peut pas être utilisé comme nom de fichier.</translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation>Supprimer le style LUT</translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation>Voulez-vous supprimer le style LUT sélectionné ?</translation>
    </message>
    <message>
        <source>LUT Datenbank-Pfad auswählen</source>
        <translation>Choisir le dossier de la base de LUT</translation>
    </message>
    <message>
        <source>Pfad gesetzt</source>
        <translation>Dossier défini</translation>
    </message>
    <message numerus="yes">
        <source>Der LUT Datenbankpfad wurde gesetzt. Es wurden %n LUT-Dateien (.cube) importiert.</source>
        <translation>
            <numerusform>Le dossier de la base de LUT a été défini. Il contient %n fichier LUT (.cube).</numerusform>
            <numerusform>Le dossier de la base de LUT a été défini. Il contient %n fichiers LUT (.cube).</numerusform>
        </translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation>Le fichier LUT n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>LUT message lut file loaded: %1</source>
        <translation>Fichier LUT : %1</translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation>Taille trouvée : %1</translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation>Tailles autorisées : 2 à %1</translation>
    </message>
    <message>
        <source>LUT message rows found: %1</source>
        <translation>Lignes de données trouvées : %1 (une LUT de taille N exige exactement N × N × N lignes)</translation>
    </message>
    <message>
        <source>Die Datei ist größer als jede gültige LUT-Datei (höchstens %1 MB).</source>
        <translation>Le fichier est plus grand que tout fichier LUT valide (%1 Mo au plus).</translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation>LUT impossible à charger</translation>
    </message>
    <message>
        <source>LUT-Datei einladen</source>
        <translation>Charger un fichier LUT</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Lecture en temps réel</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>La lecture en temps réel ne fonctionne qu&apos;en mode aperçu. Activer le mode aperçu maintenant ?</translation>
    </message>
    <message>
        <source>LUT-Datei</source>
        <translation>Fichier LUT</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Coller les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Coller toutes les géométries depuis le presse-papiers ?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Retirer toutes les géométries de cet effet ?</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget vornel VERSION_PRO</source>
        <translation>&lt;p&gt;&lt;b&gt;Mode expert&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Vous développez ici l&apos;image traitée : choisissez des filtres, empilez-les, réglez leurs paramètres et finalisez l&apos;image avec les zones de ce panneau.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>&lt;p&gt;Pendant que vous faites glisser un curseur, l&apos;aperçu suit en temps réel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget PanoramaMode</source>
        <translation>&lt;p&gt;En mode panorama 360 degrés, les filtres traitent les bords gauche et droit de l&apos;image comme voisins.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et renvoyer le résultat à Lightroom.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et renvoyer le résultat à Photoshop.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et renvoyer le résultat à Photoshop Elements.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler et revenir au programme appelant sans résultat.</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Ouvre l&apos;original et le résultat dans la fenêtre de comparaison.</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Affiche à 1:1 les pixels sous la souris, l&apos;original à côté du résultat. Cliquez sur l&apos;image pour basculer entre vue partagée et vue côte à côte ; %1 fixe la loupe sur place.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vue de comparaison</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Exporte l&apos;animation avant/après comme page web avec sa séquence d&apos;images.</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Le titre affiché sur la page web.</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>L&apos;auteur affiché sur la page web.</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPEG</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>La qualité JPEG des images de l&apos;animation : plus élevée, elle donne de meilleures images et des fichiers plus gros.</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l&apos;animation web</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Demande un dossier et y écrit la page web avec les images de l&apos;animation.</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finition</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Mode finition : affiche les zones de finition (type de film, optimiseur, espace colorimétrique, détail virtuel, grain, retouches locales, LUT, surlignage de netteté).</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Mode expert : affiche la liste des filtres, la pile des filtres choisis avec leurs paramètres et l&apos;assistant d&apos;information.</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Assistant d&apos;information</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Liste les fonctions de finition encore actives pendant que le mode expert masque leurs zones.</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>aucune fonction spéciale active</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Retour au mode finition, où le filtre de couleur se règle.</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation>Filtre de couleur actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Désactiver le filtre de couleur.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Retour au mode finition, où le type de film se règle.</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Type de film actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Désactiver le type de film.</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Retour au mode finition, où l&apos;assistant d&apos;optimisation se règle.</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Assistant d&apos;optimisation actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Désactiver l&apos;assistant d&apos;optimisation.</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Retour au mode finition, où le mélange TSL se règle.</translation>
    </message>
    <message>
        <source>HSLBlend aktiv</source>
        <translation>Mélange TSL actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>Désactiver le mélange TSL.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Retour au mode finition, où le virage se règle.</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Virage actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Désactiver le virage.</translation>
    </message>
    <message>
        <source>tooltip InfoArea VirtualDetail Button</source>
        <translation>Retour au mode finition, où le détail virtuel se règle.</translation>
    </message>
    <message>
        <source>Virtual Detail aktiv</source>
        <translation>Détail virtuel actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea VirtualDetail Clear Button</source>
        <translation>Désactiver le détail virtuel.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Retour au mode finition, où le grain naturel se règle.</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Grain naturel actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Désactiver le grain naturel.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Retour au mode finition, où le grain fractal se règle.</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Grain fractal actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Désactiver le grain fractal.</translation>
    </message>
    <message>
        <source>tooltip InfoArea LUT Button</source>
        <translation>Retour au mode finition, où le rendu LUT se règle.</translation>
    </message>
    <message>
        <source>LUT aktiv</source>
        <translation>LUT active</translation>
    </message>
    <message>
        <source>tooltip InfoArea LUT Clear Button</source>
        <translation>Désactiver le rendu LUT.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Button</source>
        <translation>Retour au mode finition, où le surlignage de netteté se règle.</translation>
    </message>
    <message>
        <source>Focus-Peaking aktiv</source>
        <translation>Surlignage de netteté actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Clear Button</source>
        <translation>Désactiver le surlignage de netteté.</translation>
    </message>
    <message>
        <source>My LUT Savename</source>
        <translation>Mon style LUT</translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Überschrift</source>
        <translation>Style LUT à partir de la différence entre source et résultat</translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Inhalt</source>
        <translation>Les couleurs du résultat actuel sont comparées à celles de l&apos;image source et enregistrées comme style LUT. Tous les autres effets sont ensuite désactivés, pour que la LUT seule donne le rendu. La LUT est apprise en pleine taille, ce qui peut prendre un moment.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Dateiname LUT from Difference</source>
        <translation>LUT à partir de la différence d&apos;images</translation>
    </message>
    <message>
        <source>LUT Fotostil erzeugen</source>
        <translation>Création du style LUT</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Diafilm brillant</source>
        <translation>Film inversible, brillant</translation>
    </message>
    <message>
        <source>Diafilm warm</source>
        <translation>Film inversible, chaud</translation>
    </message>
    <message>
        <source>Negativfilm weich</source>
        <translation>Film négatif, doux</translation>
    </message>
    <message>
        <source>Negativfilm Portrait</source>
        <translation>Film négatif, portrait</translation>
    </message>
    <message>
        <source>Kinofilm kühl</source>
        <translation>Film cinéma, froid</translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation>Photo instantanée</translation>
    </message>
    <message>
        <source>Kinofilm warm</source>
        <translation>Film cinéma, chaud</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Traitement croisé</translation>
    </message>
    <message>
        <source>Verblasst</source>
        <translation>Délavé</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>Noir et blanc, classique</translation>
    </message>
    <message>
        <source>Schwarzweiß hart</source>
        <translation>Noir et blanc, dur</translation>
    </message>
    <message>
        <source>Schwarzweiß weich</source>
        <translation>Noir et blanc, doux</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Le premier préréglage : ses opérateurs viennent en premier.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Le second préréglage : ses opérateurs suivent ceux du premier.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Le premier préréglage sur l&apos;image actuelle.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Le second préréglage sur l&apos;image actuelle.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Les deux préréglages combinés, sur l&apos;image actuelle.</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Enregistrer la combinaison comme nouveau préréglage utilisateur</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Fermer sans combiner</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Combiner des préréglages&lt;/h3&gt;&lt;p&gt;Choisissez deux préréglages. Le nouveau préréglage applique tous les opérateurs du premier, suivis de tous ceux du second. Les modifications non enregistrées d&apos;un préréglage sont incluses.&lt;/p&gt;&lt;p&gt;Cliquez sur &lt;b&gt;Combiner&lt;/b&gt; et saisissez un nom pour conserver le résultat comme nouveau préréglage utilisateur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zusammen haben die beiden Voreinstellungen %1 Operatoren; eine Voreinstellung darf höchstens %2 haben.</source>
        <translation>Ensemble, les deux préréglages contiennent %1 opérateurs ; un préréglage ne peut en contenir plus de %2.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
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
        <translation>Favori</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation>Définir un filtre de recherche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Donner un filtre de recherche à ce préréglage.</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Réinitialiser le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le préréglage « %1 » ?</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Cliquez sur l&apos;image pour appliquer ce préréglage à votre image.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget vornel</source>
        <translation>&lt;b&gt;Préréglages&lt;/b&gt;&lt;br&gt;Chaque vignette montre un préréglage sur votre image. Cliquez sur une image pour appliquer le préréglage ; les boutons à côté le marquent comme favori, le dupliquent ou le réinitialisent.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>&lt;br&gt;Le combinateur mélange des préréglages pour en créer de nouveaux.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>&lt;br&gt;L&apos;importation et l&apos;exportation partagent les préréglages sous forme de fichiers.</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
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
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Zeichnungen</source>
        <translation>Dessins</translation>
    </message>
    <message>
        <source>Fotostil</source>
        <translation>Style photo</translation>
    </message>
    <message>
        <source>Lichteffekt</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <source>Kirlian</source>
        <translation>Kirlian</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Schéma de couleurs</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>tooltip Galerie erstellen</source>
        <translation>Créer une galerie des préréglages</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Parcourir les préréglages sur votre image</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Importer des fichiers de préréglages</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Exporter des fichiers de préréglages</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Rechercher les préréglages par nom</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Afficher les préréglages avec ce filtre de recherche</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Recherche personnalisée</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Aucun filtre</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents :</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Préréglages appartenant à des extensions :</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importation de préréglages</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Sélection vide</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aucun préréglage n&apos;est sélectionné</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Beaucoup d&apos;images à calculer</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Un très grand nombre de préréglages sont actifs pour le navigateur. Voulez-vous vraiment tous les calculer ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MonPréréglage</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Mode aperçu ?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>La galerie doit-elle être créée à la taille de l&apos;aperçu ?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Image d&apos;origine</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Annuler le calcul ?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment annuler la création de la galerie ?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>créé avec</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s&apos;est produite : consultez le journal, ou continuez</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline d&apos;ordre 1</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinéaire</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cubique</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubique</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-Spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>filtre sinc</translation>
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
        <translation>Développement RAW Vornel Qel</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Taille de l&apos;image développée par rapport au fichier RAW, et méthode de rééchantillonnage.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Échelle de la surface de l&apos;image en pour cent : 100 % conserve la résolution de l&apos;appareil.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filtre de rééchantillonnage utilisé lors de la mise à l&apos;échelle de l&apos;image.</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertir l&apos;image RAW dans l&apos;espace colorimétrique choisi.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Espace colorimétrique cible du développement RAW.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Corrections automatiques appliquées pendant le développement d&apos;un fichier RAW.</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>normalisation automatique des couleurs</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Équilibre automatiquement les canaux de couleur de l&apos;image développée.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Adaptation à l&apos;affichage de l&apos;appareil</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Adapte la luminosité de l&apos;image développée à l&apos;aperçu que l&apos;appareil a intégré au fichier RAW.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>optimisation automatique</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimise la plage tonale de l&apos;image développée (avec l&apos;adaptation à l&apos;affichage de l&apos;appareil).</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>rotation automatique</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Redresse les images chargées selon leur orientation EXIF.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les réglages du développement RAW à leurs valeurs par défaut</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Afficher cette fenêtre avant le chargement de chaque nouvelle série d&apos;expositions RAW.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Confirmer les réglages et continuer</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Photo de nuit</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Voûtes anciennes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Intérieurs</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botanique</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Eaux</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macrophotographie</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Le type de sujet des images.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Réduire le bruit des images RAW.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualité normale</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Réduction du bruit rapide.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualité élevée</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Réduction du bruit de haute qualité.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualité ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Réduction du bruit la plus forte ; la plus longue.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Intensité de la réduction du bruit.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>réduire davantage le bruit des images sombres</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Les images sombres reçoivent une réduction du bruit plus forte.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>corriger les pixels chauds</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Supprime les pixels isolés trop clairs du capteur.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiser l&apos;exposition des images.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>optimiser l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimise l&apos;exposition de chaque image de la série.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Corrige les couleurs des zones sombres.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>extraire les détails des hautes lumières</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Récupère les détails des zones claires.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>utiliser les données d&apos;origine du capteur (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Travaille sur les données du capteur du fichier RAW.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligner les images de la série entre elles.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualité rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignement normal.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Alignement précis.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alignement très précis.</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Qualité ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Alignement le plus précis ; très long.</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>Taille MTB 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Taille MTB 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Taille MTB 6</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Taille des bitmaps de seuil utilisés pour l&apos;alignement.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Sans interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Interpolation linéaire</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Interpolation quadratique</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Interpolation cubique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Interpolation en courbe en S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Interpolation en courbe en S quadratique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Interpolation en courbe en S cubique</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation qui réduit les artefacts d&apos;alignement.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>recadrage automatique des images alignées</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Recadre les bords laissés par l&apos;alignement.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>corriger le décalage</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige un décalage de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>corriger la rotation de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrige une rotation de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>corriger le zoom de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrige un changement de focale.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>corriger mouvement/ cisaillement/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige le mouvement, le cisaillement et la rotation.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>corriger les micro-détails</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Aligne les détails fins.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Précision de l&apos;alignement.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Distance jusqu&apos;à laquelle l&apos;alignement cherche.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>utiliser un algorithme génétique</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Cherche l&apos;alignement avec un algorithme génétique.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les fantômes : les parties de l&apos;image qui ont bougé entre les expositions.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>utiliser le MTB local</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecte le mouvement localement, région par région.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Le type de sujet pour lequel la recherche locale est réglée.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensité de la suppression des fantômes.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté de la délimitation des régions corrigées.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Pour les panoramas : les expositions ne sont pas d&apos;abord alignées entre elles.</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Dégradé depuis le haut.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Dégradé depuis le bas.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Dégradé depuis la gauche.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Dégradé depuis la droite.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Dégradé du centre vers l&apos;extérieur.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Dégradé des bords vers l&apos;intérieur.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Dégradé depuis les coins.</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Dégradé doux sur toute l&apos;image.</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation>Taille du dégradé</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Portée du dégradé.</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Limite basse du dégradé</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>La pondération minimale du dégradé sur toute partie de l&apos;image.</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention : temps de calcul long</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Le mode d&apos;alignement ultra entraîne des temps de calcul très longs.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Bougie</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Ampoule 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Ampoule 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Lampe fluorescente</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Soleil de matinée/d&apos;après-midi</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Lumière du ciel au nord</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Développer les images RAW avec une température de couleur choisie.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Sources de lumière et leurs températures de couleur.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Température de couleur en kelvins.</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow vornel Topic</source>
        <translation>&lt;p&gt;&lt;b&gt;Développement RAW&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow vornel</source>
        <translation>&lt;p&gt;Vous réglez ici comment les images RAW de l&apos;appareil sont développées avant d&apos;entrer dans la série d&apos;expositions : échelle, espace colorimétrique, balance des blancs et options RAW automatiques. Confirmez avec le bouton fléché ; les réglages sont conservés pour le prochain démarrage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;p&gt;&lt;b&gt;Mise à l&apos;échelle&lt;/b&gt; : l&apos;image chargée est mise à l&apos;échelle à ce pourcentage de son nombre de pixels avec la méthode choisie. Les images plus petites sont calculées plus vite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;&lt;b&gt;Rotation automatique&lt;/b&gt; : les images sont redressées selon l&apos;orientation enregistrée par l&apos;appareil.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Enregistre l&apos;aperçu comme page HTML et l&apos;ouvre dans votre navigateur web.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Ferme l&apos;aperçu des raccourcis.</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Module RAW</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Navigateur de mappage des tons</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Pinceau sélectif</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Pinceau à pochoirs</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Pinceau de géométrie</translation>
    </message>
    <message>
        <source>Category [ColorModule]</source>
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Fenêtre de recadrage</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maj</translation>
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
        <translation>Suppr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Charger la latitude d&apos;exposition</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Enregistrer l&apos;image résultat</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Imprimer l&apos;image résultat</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copier l&apos;image résultat dans le presse-papiers</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ouvrir l&apos;image résultat dans un programme externe</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Définir un point d&apos;annulation</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Revenir au point d&apos;annulation</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Réglages RAW</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Mappage des tons/post-traitement</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>EXIF</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Afficher/masquer l&apos;interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Mode temps réel</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Verrouiller la loupe</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Mode de peinture ajouter</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Mode de peinture ajouter (limité)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Mode de peinture soustraire</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Mode de peinture soustraire (limité)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Mode de peinture lisser</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Mode de peinture prélever</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Mode de peinture remplir</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Mode de pinceau remplir</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Mode de pinceau lancer de rayons</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Réduire la taille du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Agrandir la taille du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusBFast</source>
        <translation>Réduire la taille du pinceau (rapide)</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusBFast</source>
        <translation>Agrandir la taille du pinceau (rapide)</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Diminuer l&apos;opacité du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Augmenter l&apos;opacité du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Diminuer la détection des contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Augmenter la détection des contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Diminuer la douceur du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Augmenter la douceur du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Basculer l&apos;opacité du masque</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Sélectionner le précédent</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Sélectionner le suivant</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Activer les pochoirs</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nouveau pochoir</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Sélectionner le précédent</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Sélectionner le suivant</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>N&apos;afficher aucun</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Afficher la sélection</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>[ColorModule]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[ColorModule]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[ColorModule]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[ColorModule]newLayer</source>
        <translation>Nouveau calque</translation>
    </message>
    <message>
        <source>[ColorModule]deleteLayer</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer1</source>
        <translation>Ouvrir le calque 1</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer2</source>
        <translation>Ouvrir le calque 2</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer3</source>
        <translation>Ouvrir le calque 3</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer4</source>
        <translation>Ouvrir le calque 4</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer5</source>
        <translation>Ouvrir le calque 5</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer6</source>
        <translation>Ouvrir le calque 6</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer7</source>
        <translation>Ouvrir le calque 7</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer8</source>
        <translation>Ouvrir le calque 8</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer9</source>
        <translation>Ouvrir le calque 9</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer10</source>
        <translation>Ouvrir le calque 10</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerUp</source>
        <translation>Monter le calque</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerDown</source>
        <translation>Descendre le calque</translation>
    </message>
    <message>
        <source>[ColorModule]pickSourceColor</source>
        <translation>Prélever la couleur source</translation>
    </message>
    <message>
        <source>[ColorModule]pickDestinationColor</source>
        <translation>Prélever la couleur cible</translation>
    </message>
    <message>
        <source>[ColorModule]invertSelection</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>[ColorModule]showMask</source>
        <translation>Afficher le masque</translation>
    </message>
    <message>
        <source>[ColorModule]saveMask</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>[ColorModule]copyToClipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>[ColorModule]pasteFromClipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>[ColorModule]resetLayer</source>
        <translation>Réinitialiser le calque</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Déplacer vers le bas</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Appareils pris en charge</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Afficher les appareils d&apos;un seul fabricant, ou de tous les fabricants.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>tous les fabricants</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Enregistre la liste telle qu&apos;affichée comme page HTML et l&apos;ouvre dans votre navigateur web.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Ferme la liste des appareils pris en charge.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Appareils RAW pris en charge</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtre</translation>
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
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Fermer les statistiques.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Ajuster le style de l&apos;interface</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Ajuster le style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Cliquez pour choisir la couleur de l&apos;interface.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>La couleur d&apos;interface choisie.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Design clair</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Design arrondi</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Utiliser des fonds clairs.</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Utiliser des coins arrondis.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Appliquer le style et fermer la fenêtre.</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Garder le style précédent et fermer la fenêtre.</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Détaillé</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choisir un style HDR</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Quel style HDR préférez-vous ?</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choisir ce style comme point de départ.</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Notiz eintragen</source>
        <translation>Saisir une note</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Saisissez une note :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Supprimer le point d&apos;annulation</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point d&apos;annulation ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Charger ce point d&apos;annulation</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Modifier la note de ce point d&apos;annulation</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Supprimer ce point d&apos;annulation</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>entrée d&apos;annulation</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>entrées d&apos;annulation</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponible</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Addition</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Afficher cette fenêtre à chaque démarrage.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fermer la fenêtre de bienvenue.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Le fichier n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimisation des zones sombres</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcul de la balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcul de la réduction du bruit</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Le fichier image n&apos;a pas pu être rechargé</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Le fichier image rechargé n&apos;a pas la résolution attendue</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Mémoire disponible insuffisante.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Mémoire disponible insuffisante.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Erreur critique</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Contraste du mappage des tons itératif</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Brillance du mappage des tons itératif</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Retirer le masque</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Réduire le flou de bougé du sujet</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Réduction du bruit (comblement)</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Renforcement des contours</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Renforcement des contours de teinte</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Accentuation</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Réduction du bruit (médiane)</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Réduction du bruit (min-max)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Réduction des nuages de couleur</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Réduction du bruit (effet de bandes)</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Réduction du bruit (couleur)</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Réduction du bruit (zones lisses)</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Restaurer les détails</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Réduction du bruit de luminance (HD)</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Réduction du bruit de luminance avec masque (HD)</translation>
    </message>
    <message>
        <source>Mask Entrauschen Artifacts (HD)</source>
        <translation>Réduction des artefacts avec masque (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Réduction du bruit de luminance (HD itératif)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Réduction du bruit de luminance (UHD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation>Réduction du bruit de luminance (U2HD)</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Réduction du bruit de chrominance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation>Réduction du bruit de chrominance (UHD)</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation>Réduction du bruit de chrominance (U2HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Accentuation de la luminance (HD)</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Accentuation de la luminance avec masque (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Accentuation de la luminance (UHD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Accentuation de la luminance (U2HD)</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Accentuation de la chrominance (HD)</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Accentuation HD par gradient</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Réduction du bruit (adoucir)</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Réduction du bruit (variance)</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Réduction du bruit (itérative)</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Réduction du bruit du ciel</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Réduire le flou de bougé</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Réduire le flou de bougé (couleur)</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>Netteté adaptative</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Doppler</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Réduire les artefacts</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Tramage (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Miroir gauche-droite</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Miroir haut-bas</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Étirement</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Cisaillement</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Redresser l&apos;horizon</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Rétrécir le motif</translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation>Décalage chromatique</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction de l&apos;objectif</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Corriger la déformation trapézoïdale</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Corriger la perspective</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Aimant</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissolution</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Vitre</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Dégradé de luminosité</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Contraste de luminance</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Exposer le centre</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc automatique</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité contraste gamma</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajuster lumières/ombres</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc manuel</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Ajuster les centiles</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Réduire le brouillard</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Aplanir la luminosité</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Égalisation de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction des blancs</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Randschatten ausgleichen</source>
        <translation>Corriger le vignetage</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Réglage de la lumière</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Grain fractal (TSV)</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Grain fractal (TSL)</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Grain argentique (TSV)</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Grain argentique (TSL)</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Courbe de tonalité</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Courbe de tonalité (logarithmique)</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Sans blanchiment</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Ajuster les valeurs tonales</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Ajuster l&apos;exposition</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>_Highlight Recover</source>
        <translation>Récupération des hautes lumières</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Contraste local (masque)</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Contour local</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Contour doux</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Répartition de la lumière sur les bords</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Structure (poussière)</translation>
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
        <translation>Structure (tissus)</translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation>Structure (lin)</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Structure (craquelures)</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Structure (pierre)</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Structure (papier)</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Structure (métaux)</translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation>Structure (vagues)</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Structure (puzzle)</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Voile lumineux</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Structure (virage)</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Structure (lumière)</translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Structure (double exposition)</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Similigravure</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Corriger les aberrations chromatiques</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>Couleurs C64</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Correction chromatique</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Dégradé de couleur</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Réflecteur photo</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Teinte saturation exposition</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Corriger la teinte</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Ajuster les teintes</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Exposer les teintes</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Schéma de couleurs</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Lumières/ombres colorées</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normaliser (RVB)</translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation>Canaux de couleur pondérés</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Encre grise</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>Transformation RVB</translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation>Calibrer les valeurs de couleur</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>Transformation RVB (automatique)</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtre polarisant</translation>
    </message>
    <message>
        <source>Pastellfarben</source>
        <translation>Couleurs pastel</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Vibrance (intelligente)</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mélanger les canaux</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Fondre l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>Balance des blancs locale automatique</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Gamma des canaux</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Luminosité des couleurs</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mêler une teinte</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Heure du jour</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Virage sépia</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Point RVB manuel</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Sigmoïde des canaux</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Courbes des canaux</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Courbes des canaux (logarithmiques)</translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation>Style photo : Buttercream</translation>
    </message>
    <message>
        <source>Fotostil: Dragan</source>
        <translation>Style photo : Dragan</translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation>Style photo : Holga</translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation>Style photo : Orton</translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation>Style photo : Lomo</translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation>Style photo : tirage lith</translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation>Style photo : infrarouge</translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation>Style photo : high key</translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation>Style photo : low key</translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation>Style photo : traitement croisé</translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation>Style photo : été indien</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Contraste des couleurs</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Équilibrer la chrominance</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Drapeaux</translation>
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
        <translation>Flou préservant les contours</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Flou par canal</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Flou directionnel</translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation>Flou horizontal</translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation>Flou vertical</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Flou radial</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Lueur néon</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung (Farbe)</source>
        <translation>Flou gaussien (couleur)</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Lueur intense</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Flou de teinte</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Bokeh lumineux</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Lueur Kirlian</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Flou Kirlian</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Liquéfier</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Distorsion en étoile</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Lueur de l&apos;image</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Renforcement artistique des contours</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Sous l&apos;eau</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Fumée</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Peinture à la cire</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Film plastique</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Dessin au crayon</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Dessin aux crayons de couleur</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Style bande dessinée</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaléidoscope</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation>Peinture abstraite</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornement</translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation>Mosaïque de photos</translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation>Mosaïque de photos à thème</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Bubble tea</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Bulles d&apos;air</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Bulles de savon</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City inversé</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Distorsion en vagues</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Relief doux</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Éclair</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Ciel étoilé</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Lumière parasite</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Halo lumineux</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurore polaire</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation>Structure (lueur)</translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation>Cadre lumineux</translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation>Erreurs d&apos;exposition</translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation>Fenêtre lumineuse</translation>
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
        <translation>Structure (feu d&apos;artifice)</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Structure (cadre de film)</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygoniser</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Dessin lumineux</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Postériser</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychédélique</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solariser</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Dessin à la craie</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hachures</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Dessin au pinceau</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Peinture baroque</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Coups de pinceau</translation>
    </message>
    <message>
        <source>Pinselstriche (Aquarell)</source>
        <translation>Coups de pinceau (aquarelle)</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compression des hautes lumières</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro-détail</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro-détail</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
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
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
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
        <translation>Lisser le masque</translation>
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
        <translation>Ajouter de la luminance</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Afficher le masque</translation>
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
        <translation>peu</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Couleur du ciel</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Bougé</translation>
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
        <translation>Finesse</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Correction des couleurs</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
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
        <translation>Torsion</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Minutes d&apos;arc</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>réduit de moitié</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Diffraction</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Étirement</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attirer</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repousser</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grossier</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Réfraction</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Source de lumière</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Rapport d&apos;aspect</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Cercle</translation>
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
        <translation>Bords</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Écrêter les hautes lumières</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>Gris 50 %</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Écrêter les ombres</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajuster les hautes lumières</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajuster les ombres</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>33%</source>
        <translation>33 %</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>67%</source>
        <translation>67 %</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Étalement</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Couleur de base</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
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
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Part du rouge</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Part du jaune</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Part du vert</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Part du cyan</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Part du bleu</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Part du violet</translation>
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
        <translation>Netteté de la lumière</translation>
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
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>Ombres claires</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>Tons moyens sombres</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>Tons moyens clairs</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>Hautes lumières sombres</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>Hautes lumières éclatantes</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 IL</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 IL</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation>-1 IL</translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation>1 IL</translation>
    </message>
    <message>
        <source>Iteration</source>
        <translation>Itération</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>court</translation>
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
        <translation>activé</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Gaufrage</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>tourner à gauche</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>tourner à droite</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>profond</translation>
    </message>
    <message>
        <source>bleichen</source>
        <translation>blanchiment</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>ancien</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Diffraction verte</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Diffraction bleue</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Diffraction rouge</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>gefärbt</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation>Tons chair</translation>
    </message>
    <message>
        <source>Haut</source>
        <translation>Peau</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Couleur des hautes lumières</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Couleur des ombres</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Ombres rouge</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Hautes lumières rouge</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Ombres vert</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Hautes lumières vert</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Ombres bleu</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Hautes lumières bleu</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Blanchiment</translation>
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
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Detailtiefe</source>
        <translation>Profondeur des détails</translation>
    </message>
    <message>
        <source>Detailgröße</source>
        <translation>Taille des détails</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rouge-vert</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Rouge-bleu</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Vert-bleu</translation>
    </message>
    <message>
        <source>invers</source>
        <translation>inverse</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Heure</translation>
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
        <translation>Jour</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-rouge</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-vert</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Jaune-bleu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50 %</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Rouge clair</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Valeur du rouge</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Valeur du vert</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Valeur du bleu</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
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
        <translation>Cohésion</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Agitation</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>mat</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>vif</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Limite de netteté</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Profondeur de l&apos;eau</translation>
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
        <translation>Décalage de couleur</translation>
    </message>
    <message>
        <source>FarbStreuung</source>
        <translation>Dispersion des couleurs</translation>
    </message>
    <message>
        <source>FarbTwirl</source>
        <translation>Tourbillon de couleur</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Crénelage</translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation>Flammes</translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation>Chaleur</translation>
    </message>
    <message>
        <source>heiß</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>LEER</source>
        <translation>VIDE</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Volute</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>plein</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Dureté du trait</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Paliers</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Coins</translation>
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
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rayons</translation>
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
        <translation>Virage</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Émetteur</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Fréquence horizontale</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Fréquence verticale</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Amplitude horizontale</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Amplitude verticale</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Reflet des vagues</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Virage couleur</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Netteté du ciel</translation>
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
        <translation>croissant</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation>Arc à gauche</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation>Arc à droite</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plat</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissolution</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Couleur de bordure</translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Distance des couleurs</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>anguleux</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>rond</translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Retire le masque des opérateurs situés au-dessus, pour que les opérateurs suivants agissent de nouveau sur toute l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Mode de fusion : comment le résultat de cet opérateur est fusionné avec l&apos;image située en dessous. Le nombre à côté règle l&apos;opacité.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Jeux de géométries : limitent cet opérateur aux zones de l&apos;image que vous dessinez ; elles peuvent être copiées, collées et effacées.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Accentue dans une direction pour réduire le flou d&apos;un léger bougé de l&apos;appareil ou du sujet.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Force de « Réduire le flou de bougé du sujet » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Ligne dont la direction et la longueur fixent le mouvement de « Réduire le flou de bougé du sujet » : faites glisser ses extrémités dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Courbe qui règle la force de « Réduire le flou de bougé du sujet » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Renforce les contours et les structures fines, séparément pour les grands et les petits détails.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Renforcement des contours ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Makrodetail</source>
        <translation>Renforce les grandes structures de l&apos;image : des valeurs élevées donnent plus de profondeur aux surfaces et aux formes.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Mikrodetail</source>
        <translation>Renforce les structures fines comme les textures et les contours : des valeurs élevées font ressortir plus nettement les petits détails.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Maskierung</source>
        <translation>Courbe qui règle la force de « Renforcement des contours » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Renforce les contours et les structures fines et teinte les détails renforcés d&apos;une couleur.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Renforcement des contours de teinte ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Makrodetail</source>
        <translation>Renforce les grandes structures de l&apos;image : des valeurs élevées donnent plus de profondeur aux surfaces et aux formes.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Mikrodetail</source>
        <translation>Renforce les structures fines comme les textures et les contours : des valeurs élevées font ressortir plus nettement les petits détails.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Farbton</source>
        <translation>Couleur utilisée par « Renforcement des contours de teinte ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Accentue l&apos;image en augmentant le contraste de ses contours.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Force de « Accentuation » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Courbe qui règle la force de « Accentuation » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Réduit le bruit en moyennant chaque pixel avec ses voisins tout en préservant les contours.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>Netteté des transitions de « Réduction du bruit » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Courbe qui règle la force de « Réduction du bruit » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Réduit le bruit avec un filtre médian, qui supprime bien les points isolés clairs ou sombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Réduit le bruit en limitant chaque pixel à la plage de ses voisins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Supprime les taches colorées (bruit de couleur) des zones lisses en conservant la luminosité.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Réduction des nuages de couleur ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Force de « Réduction des nuages de couleur » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Courbe qui règle la force de « Réduction des nuages de couleur » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Lisse les bandes et les paliers des dégradés, comme dans un ciel dégagé.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Réduction du bruit ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Intensität</source>
        <translation>Intensité de l&apos;effet « Réduction du bruit » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Maskierung</source>
        <translation>Courbe qui règle la force de « Réduction du bruit » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Réduction du bruit de luminance de haute qualité, limitée à un masque des zones planes ou détaillées de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Qualität</source>
        <translation>Précision de « Réduction du bruit » : des valeurs élevées donnent un résultat plus propre mais demandent plus de temps de calcul.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD Maskenstärke</source>
        <translation>Dans quelle mesure le masque suit l&apos;intensité des détails : vers + il englobe davantage l&apos;image, vers - moins.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD Maskenglättung</source>
        <translation>Adoucit le masque de ce nombre de pixels pour que ses bords se fondent dans l&apos;image sans arêtes dures.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskenHelligkeit</source>
        <translation>Pondère aussi le masque par la luminosité de l&apos;image : vers + il agit davantage dans les zones claires, vers - dans les zones sombres.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskenInvers</source>
        <translation>Inverse le masque : les zones protégées deviennent concernées et inversement.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskeShow</source>
        <translation>Affiche le masque sur l&apos;image pour en vérifier la forme ; la valeur règle sa visibilité. Le résultat lui-même ne change pas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Accentuation de haute qualité de la seule luminosité, sans franges colorées.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Qualität</source>
        <translation>Précision de « Accentuation » : des valeurs élevées donnent un résultat plus propre mais demandent plus de temps de calcul.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Accentuation de la luminance de haute qualité, limitée à un masque des zones détaillées de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenstärke</source>
        <translation>Dans quelle mesure le masque suit l&apos;intensité des détails : vers + il englobe davantage l&apos;image, vers - moins.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenglättung</source>
        <translation>Adoucit le masque de ce nombre de pixels pour que ses bords se fondent dans l&apos;image sans arêtes dures.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenHelligkeit</source>
        <translation>Pondère aussi le masque par la luminosité de l&apos;image : vers + il agit davantage dans les zones claires, vers - dans les zones sombres.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenInvers</source>
        <translation>Inverse le masque : les zones protégées deviennent concernées et inversement.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeShow</source>
        <translation>Affiche le masque sur l&apos;image pour en vérifier la forme ; la valeur règle sa visibilité. Le résultat lui-même ne change pas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Réduit le bruit en plusieurs passes ; plus de passes lissent plus fortement.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Réduction du bruit ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Iterationen</source>
        <translation>Nombre de répétitions du calcul de « Réduction du bruit » : plus de passes renforcent l&apos;effet et prennent plus de temps.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Lisse le bruit dans les zones de la couleur de ciel choisie et laisse le reste de l&apos;image intact.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Réduction du bruit du ciel ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Netteté des transitions de « Réduction du bruit du ciel » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Color</source>
        <translation>Couleur du ciel utilisée par « Réduction du bruit du ciel ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Réduit les zones claires et élargit les zones sombres.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Dilatation / Érosion ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>Netteté des transitions de « Érosion » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Courbe qui règle la force de « Érosion » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Élargit les zones claires et réduit les zones sombres.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>Netteté des transitions de « Dilatation » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Courbe qui règle la force de « Dilatation » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Réduit le bruit en comparant chaque pixel avec des copies décalées de son voisinage.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Précision de « Doppler » : des valeurs élevées donnent un résultat plus propre mais demandent plus de temps de calcul.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>Netteté des transitions de « Doppler » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Courbe qui règle la force de « Doppler » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Réduit les blocs et les contours laissés par une forte compression.</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>Force de la correction apportée par « Réduire les artefacts ».</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>Étendue de la correction de « Réduire les artefacts » sur les pixels voisins.</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dithering</source>
        <translation>Ajoute un bruit fin qui fait disparaître les paliers dans les dégradés doux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Répartit l&apos;erreur d&apos;arrondi sur les pixels voisins pour que les dégradés ne montrent pas de paliers.</translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Dithering</source>
        <translation>Intensité de l&apos;effet « Tramage (Floyd-Steinberg) » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Décale l&apos;image horizontalement et verticalement ; ce qui sort d&apos;un côté revient de l&apos;autre.</translation>
    </message>
    <message>
        <source>tooltip GE Offset Horizontal</source>
        <translation>Effet de « Décalage » dans le sens horizontal.</translation>
    </message>
    <message>
        <source>tooltip GE Offset Vertikal</source>
        <translation>Effet de « Décalage » dans le sens vertical.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Reflète une moitié de l&apos;image sur l&apos;autre, de gauche à droite.</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Richtung</source>
        <translation>Direction dans laquelle agit « Miroir gauche-droite ».</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Position</source>
        <translation>Point de l&apos;image où « Miroir gauche-droite » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Reflète une moitié de l&apos;image sur l&apos;autre, de haut en bas.</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Richtung</source>
        <translation>Direction dans laquelle agit « Miroir haut-bas ».</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Position</source>
        <translation>Point de l&apos;image où « Miroir haut-bas » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Étire ou comprime l&apos;image horizontalement et verticalement.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Horizontal</source>
        <translation>Effet de « Étirement » dans le sens horizontal.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Vertikal</source>
        <translation>Effet de « Étirement » dans le sens vertical.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zoom</source>
        <translation>Agrandit l&apos;image dans « Étirement » pour qu&apos;aucun bord vide ne reste après la déformation.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zentrum</source>
        <translation>Point central autour duquel agit « Étirement ». Faites-le glisser dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Cisaille l&apos;image : décale ses lignes ou ses colonnes proportionnellement à leur distance au centre.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Horizontal</source>
        <translation>Effet de « Cisaillement » dans le sens horizontal.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Vertikal</source>
        <translation>Effet de « Cisaillement » dans le sens vertical.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zoom</source>
        <translation>Agrandit l&apos;image dans « Cisaillement » pour qu&apos;aucun bord vide ne reste après la déformation.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zentrum</source>
        <translation>Point central autour duquel agit « Cisaillement ». Faites-le glisser dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Fait pivoter l&apos;image autour d&apos;un centre, éventuellement avec une torsion vers le milieu.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Angle en degrés selon lequel agit « Rotation », tourné vers la gauche ou vers la droite.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Torsion de « Rotation » autour de son centre, vers la gauche ou vers la droite.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation>Agrandit l&apos;image dans « Rotation » pour qu&apos;aucun bord vide ne reste après la déformation.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Point central autour duquel agit « Rotation ». Faites-le glisser dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Redresse un horizon penché par une légère rotation et zoome pour masquer les coins.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Winkel</source>
        <translation>Rotation fine en minutes d&apos;arc (1/60 de degré), vers la gauche ou la droite, pour mettre l&apos;horizon parfaitement de niveau.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation>Agrandit l&apos;image dans « Redresser l&apos;horizon » pour qu&apos;aucun bord vide ne reste après la déformation.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Point central autour duquel agit « Redresser l&apos;horizon ». Faites-le glisser dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Tord l&apos;image autour d&apos;un centre comme un tourbillon.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Taille des éléments créés par « Tourbillon » : des valeurs élevées donnent des formes plus grandes.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Torsion de « Tourbillon » autour de son centre, vers la gauche ou vers la droite.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation>Agrandit l&apos;image dans « Tourbillon » pour qu&apos;aucun bord vide ne reste après la déformation.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Point central autour duquel agit « Tourbillon ». Faites-le glisser dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Rétrécit le motif à l&apos;intérieur de l&apos;image en laissant une bordure autour.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation>Réduit le sujet jusqu&apos;à la moitié de sa taille pour laisser de la place à une bordure autour.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Point central autour duquel agit « Rétrécir le motif ». Faites-le glisser dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrige la distorsion en barillet ou en coussinet d&apos;un objectif.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Corrige la distorsion de l&apos;objectif : d&apos;un côté la distorsion en barillet, de l&apos;autre en coussinet.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur position</source>
        <translation>Point de l&apos;image où « Correction de l&apos;objectif » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Corrige les lignes fuyantes, par exemple de bâtiments photographiés en contre-plongée.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation>Corrige les lignes fuyantes en rétrécissant ou en étirant un côté de l&apos;image par rapport à l&apos;autre.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation>Corrige les lignes fuyantes en rétrécissant ou en étirant un côté de l&apos;image par rapport à l&apos;autre.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation>Étire l&apos;image corrigée dans ce sens pour que les proportions redeviennent justes après la correction.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation>Étire l&apos;image corrigée dans ce sens pour que les proportions redeviennent justes après la correction.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corrige la perspective horizontalement et verticalement.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation>Effet de « Corriger la perspective » dans le sens vertical.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation>Effet de « Corriger la perspective » dans le sens horizontal.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation>Agrandit l&apos;image dans « Corriger la perspective » pour qu&apos;aucun bord vide ne reste après la déformation.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation>Point central autour duquel agit « Corriger la perspective ». Faites-le glisser dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Attire l&apos;image vers un point ou la repousse de celui-ci.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Force avec laquelle l&apos;image est attirée vers le centre (attirer) ou repoussée (repousser).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Taille des éléments créés par « Aimant » : des valeurs élevées donnent des formes plus grandes.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Agrandit l&apos;image dans « Aimant » pour qu&apos;aucun bord vide ne reste après la déformation.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Point central autour duquel agit « Aimant ». Faites-le glisser dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Disperse les pixels au hasard pour que l&apos;image semble se dissoudre.</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Dissolution ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Zufall</source>
        <translation>Graine aléatoire de « Dissolution » : chaque valeur donne une disposition différente mais reproductible.</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Glättung</source>
        <translation>Degré de lissage de « Dissolution » : des valeurs élevées donnent des transitions plus douces et moins de texture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Bombe l&apos;image vers l&apos;extérieur autour d&apos;un point, comme si elle était gonflée.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Stärke</source>
        <translation>Gonflement du centre de l&apos;image : à 0, l&apos;image n&apos;est pas déformée.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Agrandit l&apos;image dans « Airbag » pour qu&apos;aucun bord vide ne reste après la déformation.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag position</source>
        <translation>Point de l&apos;image où « Airbag » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Montre l&apos;image comme vue à travers une vitre structurée.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>Degré de marquage de la structure de « Vitre ».</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>Force avec laquelle « Vitre » réfracte et déforme l&apos;image située derrière.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Direction d&apos;où vient la lumière de « Vitre ». Faites glisser le point dans l&apos;image à l&apos;emplacement de la source de lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Éclaircit ou assombrit progressivement l&apos;image le long d&apos;une ligne, comme un filtre dégradé.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Helligkeit</source>
        <translation>Luminosité du résultat de « Dégradé de luminosité » : vers la gauche plus sombre, vers la droite plus clair.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Weichheit</source>
        <translation>Douceur de l&apos;estompage de « Dégradé de luminosité » : des valeurs élevées donnent une transition plus progressive.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Position</source>
        <translation>Ligne le long de laquelle s&apos;étend « Dégradé de luminosité » : faites glisser son début et sa fin dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Assombrit ou éclaircit les bords de l&apos;image autour d&apos;un centre.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette vignette</source>
        <translation>Luminosité des coins de l&apos;image : vers la gauche plus sombre, vers la droite plus clair ; à 0, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette schärfe</source>
        <translation>Netteté des transitions de « Vignette » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Aspekt</source>
        <translation>Forme du vignetage : du cercle jusqu&apos;à la forme du format de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette position</source>
        <translation>Point de l&apos;image où « Vignette » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Couleur utilisée par « Vignette ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Éclaircit le centre et assombrit les bords pour attirer le regard vers le milieu.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight CenterLight</source>
        <translation>Luminosité du centre de l&apos;image : vers la gauche plus sombre, vers la droite plus clair.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight BorderLight</source>
        <translation>Luminosité des bords de l&apos;image : vers la gauche plus sombre, vers la droite plus clair.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Forme de la zone exposée : du cercle jusqu&apos;à la forme du format de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight position</source>
        <translation>Point de l&apos;image où « Exposer le centre » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Étire la luminosité pour que l&apos;image utilise toute la plage du noir au blanc.</translation>
    </message>
    <message>
        <source>tooltip LI BalanceLightShadow Schatten</source>
        <translation>Traitement des zones sombres de l&apos;image par « Normaliser ».</translation>
    </message>
    <message>
        <source>tooltip LI BalanceLightShadow Lichter</source>
        <translation>Traitement des zones claires de l&apos;image par « Normaliser ».</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Règle automatiquement le point noir et le point blanc d&apos;après les zones les plus sombres et les plus claires de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Règle la luminosité, le contraste et le gamma en une seule étape.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Helligkeit</source>
        <translation>Luminosité du résultat de « Luminosité contraste gamma » : vers la gauche plus sombre, vers la droite plus clair.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Kontrast</source>
        <translation>Contraste du résultat de « Luminosité contraste gamma » : des valeurs élevées séparent davantage les zones claires et sombres.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Gamma</source>
        <translation>Gamma des tons moyens : plus fort les éclaircit, plus faible les assombrit ; le noir et le blanc restent.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Maskierung</source>
        <translation>Courbe qui règle la force de « Luminosité contraste gamma » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Écrête et ajuste séparément les hautes lumières et les ombres.</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht abschneiden</source>
        <translation>Luminosité à partir de laquelle les hautes lumières passent au blanc : des valeurs plus basses éclaircissent l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten abschneiden</source>
        <translation>Luminosité jusqu&apos;à laquelle les ombres passent au noir : des valeurs plus élevées assombrissent l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht anpassen</source>
        <translation>Rend les zones claires de l&apos;image plus sombres ou plus claires.</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten anpassen</source>
        <translation>Rend les zones sombres de l&apos;image plus sombres ou plus claires.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Règle manuellement le point noir et le point blanc.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Schwarzpunkt</source>
        <translation>Luminosité jusqu&apos;à laquelle « Point noir/blanc manuel » rend les tons en noir pur ; des valeurs plus élevées assombrissent l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Weißpunkt</source>
        <translation>Luminosité à partir de laquelle « Point noir/blanc manuel » rend les tons en blanc pur ; des valeurs plus basses éclaircissent l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Déplace la luminosité des ombres, des tons moyens et des hautes lumières selon leur part dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Schatten</source>
        <translation>Traitement des zones sombres de l&apos;image par « Ajuster les centiles ».</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Mitteltöne</source>
        <translation>Traitement des tons moyens par « Ajuster les centiles ».</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Lichter</source>
        <translation>Traitement des zones claires de l&apos;image par « Ajuster les centiles ».</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Règle le point noir et le point blanc d&apos;après une vue pondérée de toute l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>Écartement des tons par « Point noir/blanc pondéré » : des valeurs élevées donnent plus de contraste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Supprime la brume et le brouillard en rétablissant le contraste et les couleurs.</translation>
    </message>
    <message>
        <source>tooltip LI ReduceFog Stärke</source>
        <translation>Force de « Réduire le brouillard » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Répartit uniformément les valeurs de luminosité sur toute la plage pour plus de contraste.</translation>
    </message>
    <message>
        <source>tooltip LI HistogrammAbgleich Stärke</source>
        <translation>Force de « Égalisation de l&apos;histogramme » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Éclaircit les zones sombres et assombrit les zones claires pour comprimer la plage de luminosité.</translation>
    </message>
    <message>
        <source>tooltip LI DynLum Intensität</source>
        <translation>Intensité de l&apos;effet « Luminosité dynamique » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip LI DynLum Kompression</source>
        <translation>Compression de la plage de luminosité : des valeurs élevées ramènent plus de détails dans les ombres et les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Corrige la teinte des blancs, des gris et des noirs d&apos;après leurs composantes de couleur.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection Weiß</source>
        <translation>Luminosité considérée comme blanc : des valeurs plus basses éclaircissent les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißCyan</source>
        <translation>Retire une dominante cyan des zones claires pour que le blanc paraisse neutre.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißMagenta</source>
        <translation>Retire une dominante magenta des zones claires pour que le blanc paraisse neutre.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißGelb</source>
        <translation>Retire une dominante jaune des zones claires pour que le blanc paraisse neutre.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection Schwarz</source>
        <translation>Luminosité considérée comme noir : des valeurs plus élevées assombrissent les ombres.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzCyan</source>
        <translation>Retire une dominante cyan des zones sombres pour que le noir paraisse neutre.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzMagenta</source>
        <translation>Retire une dominante magenta des zones sombres pour que le noir paraisse neutre.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzGelb</source>
        <translation>Retire une dominante jaune des zones sombres pour que le noir paraisse neutre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Convertit l&apos;image en noir et blanc, avec la part de chaque couleur choisie librement.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale red</source>
        <translation>Part du canal rouge dans le résultat de « Conversion en niveaux de gris ».</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale yel</source>
        <translation>Clarté des zones jaunes de l&apos;image dans l&apos;image en niveaux de gris.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale grn</source>
        <translation>Part du canal vert dans le résultat de « Conversion en niveaux de gris ».</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale cya</source>
        <translation>Clarté des zones cyan de l&apos;image dans l&apos;image en niveaux de gris.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale blu</source>
        <translation>Part du canal bleu dans le résultat de « Conversion en niveaux de gris ».</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale pur</source>
        <translation>Clarté des zones violets de l&apos;image dans l&apos;image en niveaux de gris.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Éclaircit l&apos;image autour d&apos;un point comme une source de lumière supplémentaire.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Réglage de la lumière ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Schärfe</source>
        <translation>Netteté des transitions entre zones claires et sombres.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner position</source>
        <translation>Point de l&apos;image où « Réglage de la lumière » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Ajoute du grain argentique à l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Stärke</source>
        <translation>Quantité de grain argentique ajoutée par « Ajouter du grain ».</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Glättung</source>
        <translation>Degré de lissage de « Ajouter du grain » : des valeurs élevées donnent des transitions plus douces et moins de texture.</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Maskierung</source>
        <translation>Courbe qui règle la force de « Ajouter du grain » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Ajoute un grain fractal qui ressemble à un film de la sensibilité ISO choisie.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Stärke</source>
        <translation>Sensibilité de film simulée dans « Grain fractal » : des valeurs élevées donnent un grain plus grossier et plus marqué.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Zufall</source>
        <translation>Graine aléatoire de « Grain fractal » : chaque valeur donne une disposition différente mais reproductible.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Iteration</source>
        <translation>Nombre de répétitions du calcul de « Grain fractal » : plus de passes renforcent l&apos;effet et prennent plus de temps.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Maskierung</source>
        <translation>Courbe qui règle la force de « Grain fractal » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain</source>
        <translation>Ajoute du grain fractal à la seule luminosité (valeur TSV), en laissant les couleurs propres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain</source>
        <translation>Ajoute du grain fractal à la seule luminance (TSL), en laissant les couleurs propres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Ajoute du grain issu de textures de film numérisées, à la sensibilité ISO choisie.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Typ</source>
        <translation>Choisit la variante de « Grain argentique » ; chaque cran donne à l&apos;effet une forme différente.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain ISO</source>
        <translation>Sensibilité de film simulée dans « Grain argentique » : des valeurs élevées donnent un grain plus grossier et plus marqué.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Größe</source>
        <translation>Taille des éléments créés par « Grain argentique » : des valeurs élevées donnent des formes plus grandes.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Zufall</source>
        <translation>Graine aléatoire de « Grain argentique » : chaque valeur donne une disposition différente mais reproductible.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Maskierung</source>
        <translation>Courbe qui règle la force de « Grain argentique » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Farbton</source>
        <translation>Couleur utilisée par « Grain argentique ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain</source>
        <translation>Ajoute du grain argentique à la seule luminosité (valeur TSV).</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain</source>
        <translation>Ajoute du grain argentique à la seule luminance (TSL).</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Modifie la luminosité avec une courbe de tonalité de forme libre.</translation>
    </message>
    <message>
        <source>tooltip LI Gradation Kurve</source>
        <translation>Courbe qui associe à chaque ton d&apos;entrée un ton de sortie : relever un point éclaircit ces tons, l&apos;abaisser les assombrit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Une courbe de tonalité à échelle logarithmique, pour un contrôle fin des ombres.</translation>
    </message>
    <message>
        <source>tooltip LI LogGradation Kurve</source>
        <translation>Courbe qui associe à chaque ton d&apos;entrée un ton de sortie : relever un point éclaircit ces tons, l&apos;abaisser les assombrit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Imite l&apos;omission du bain de blanchiment au développement du film : plus de contraste, moins de couleurs.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Stärke</source>
        <translation>Force du traitement sans blanchiment : plus de contraste et des couleurs atténuées ; à désactivé, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Entfärbung</source>
        <translation>Retire de la couleur à l&apos;image : des valeurs élevées la rendent plus terne.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Maskierung</source>
        <translation>Courbe qui règle la force de « Sans blanchiment » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Modifie l&apos;exposition en valeurs d&apos;exposition, comme un temps de pose plus long ou plus court.</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Belichtung</source>
        <translation>Exposition dans « Ajuster l&apos;exposition » : des valeurs élevées éclaircissent l&apos;image, des valeurs basses l&apos;assombrissent.</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Justieren</source>
        <translation>Correction fine de l&apos;exposition jusqu&apos;à un diaphragme vers le haut ou vers le bas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Récupère les détails des zones très claires.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Stärke</source>
        <translation>Force de « Récupérer les hautes lumières » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Glättung</source>
        <translation>Degré de lissage de « Récupérer les hautes lumières » : des valeurs élevées donnent des transitions plus douces et moins de texture.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Kontrast</source>
        <translation>Contraste du résultat de « Récupérer les hautes lumières » : des valeurs élevées séparent davantage les zones claires et sombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Augmente le contraste dans de petites zones sans modifier la luminosité globale.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Contraste local ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Force de « Contraste local » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Courbe qui règle la force de « Contraste local » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Augmente le contraste local, limité à un masque des zones détaillées de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskenstärke</source>
        <translation>Dans quelle mesure le masque suit l&apos;intensité des détails : vers + il englobe davantage l&apos;image, vers - moins.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskenglättung</source>
        <translation>Adoucit le masque de ce nombre de pixels pour que ses bords se fondent dans l&apos;image sans arêtes dures.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskenHelligkeit</source>
        <translation>Pondère aussi le masque par la luminosité de l&apos;image : vers + il agit davantage dans les zones claires, vers - dans les zones sombres.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskenInvers</source>
        <translation>Inverse le masque : les zones protégées deviennent concernées et inversement.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskeShow</source>
        <translation>Affiche le masque sur l&apos;image pour en vérifier la forme ; la valeur règle sa visibilité. Le résultat lui-même ne change pas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Renforce les contours des formes dans de petites zones.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Contour local ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation>Souligne les contours avec des liserés sombres (vers la gauche) ou clairs (vers la droite).</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation>Courbe qui règle la force de « Contour local » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Augmente doucement le contraste, avec des transitions douces.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Degré de lissage de « Contraste doux » : des valeurs élevées donnent des transitions plus douces et moins de texture.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Force de « Contraste doux » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Courbe qui règle la force de « Contraste doux » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftAstroDetail</source>
        <translation>Ajoute de la clarté : renforce les détails moyens et rend l&apos;image plus nette.</translation>
    </message>
    <message>
        <source>tooltip LI SoftAstroDetail Stärke</source>
        <translation>Force de « Clarté » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip LI SoftAstroDetail Glättung</source>
        <translation>Degré de lissage de « Clarté » : des valeurs élevées donnent des transitions plus douces et moins de texture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Fait ressortir les détails en douceur, sans contours durs.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation>Degré de lissage de « Détails doux » : des valeurs élevées donnent des transitions plus douces et moins de texture.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Detail</source>
        <translation>Quantité de détails fins conservés ou accentués par « Détails doux » : des valeurs élevées soulignent davantage les petites structures.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation>Courbe qui règle la force de « Détails doux » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Égalise la lumière vers les quatre bords de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation>Degré de lissage de « Répartition de la lumière sur les bords » : des valeurs élevées donnent des transitions plus douces et moins de texture.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation>Force de « Répartition de la lumière sur les bords » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation>Luminosité du bord gauche de l&apos;image : vers la gauche plus sombre, vers la droite plus clair.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation>Luminosité du bord droit de l&apos;image : vers la gauche plus sombre, vers la droite plus clair.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation>Luminosité du bord supérieur de l&apos;image : vers la gauche plus sombre, vers la droite plus clair.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation>Luminosité du bord inférieur de l&apos;image : vers la gauche plus sombre, vers la droite plus clair.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation>Courbe qui règle la force de « Répartition de la lumière sur les bords » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Pose une texture de tissu sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Typ</source>
        <translation>Choisit la variante de « Structure » ; chaque cran donne à l&apos;effet une forme différente.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Feinheit</source>
        <translation>Finesse de la structure de « Structure » : des valeurs élevées donnent des motifs plus fins et plus petits.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Prägung</source>
        <translation>Profondeur d&apos;estampage de la texture de « Structure » dans l&apos;image : des valeurs élevées donnent un relief plus marqué.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Unschärfe</source>
        <translation>Adoucit la texture de « Structure » : des valeurs élevées donnent des motifs plus flous.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Pose une texture de lin sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Pose une texture de craquelures sur l&apos;image, comme dans une vieille peinture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Pose une texture de papier sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbton</source>
        <translation>Couleur utilisée par « Structure ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Pose une texture de métal sur l&apos;image, éclairée par une source de lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Lichtquelle</source>
        <translation>Direction d&apos;où vient la lumière de « Structure ». Faites glisser le point dans l&apos;image à l&apos;emplacement de la source de lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Pose une texture de vagues sur l&apos;image, éclairée par une source de lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Pose une texture de puzzle sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Supprime le voile de lumière parasite qui réduit le contraste des images à contre-jour.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Voile lumineux ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Stärke</source>
        <translation>Force de « Voile lumineux » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Maskierung</source>
        <translation>Courbe qui règle la force de « Voile lumineux » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Transforme l&apos;image en trame de points de similigravure, comme à l&apos;impression.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Size</source>
        <translation>Taille des éléments créés par « Similigravure » : des valeurs élevées donnent des formes plus grandes.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Intensity</source>
        <translation>Intensité de l&apos;effet « Similigravure » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Schärfe</source>
        <translation>Netteté des transitions de « Similigravure » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Transforme l&apos;image en pur noir et blanc, selon la luminosité locale.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Noir et blanc ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Weißpunkt</source>
        <translation>Luminosité à partir de laquelle « Noir et blanc » rend les tons en blanc pur ; des valeurs plus basses éclaircissent l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Maskierung</source>
        <translation>Courbe qui règle la force de « Noir et blanc » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Donne à l&apos;image un air ancien : couleurs passées, teinte et défauts.</translation>
    </message>
    <message>
        <source>tooltip LI Alterung Stärke</source>
        <translation>Âge apparent de la photo : des valeurs élevées la jaunissent, la pâlissent et la rayent davantage.</translation>
    </message>
    <message>
        <source>tooltip LI Alterung Variation</source>
        <translation>Choisit une autre variante aléatoire de « Vieillissement » ; une même valeur donne toujours le même résultat.</translation>
    </message>
    <message>
        <source>tooltip LI Farbtonauswahl</source>
        <translation>Couleur utilisée par « Vieillissement ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Supprime les franges colorées qu&apos;un objectif laisse sur les contours très contrastés.</translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Corriger les aberrations chromatiques ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation>Netteté des transitions de « Corriger les aberrations chromatiques » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Réduit l&apos;image aux couleurs d&apos;un ordinateur domestique 8 bits sur une grille grossière.</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Taille des cellules de la grille de « Couleurs C64 » : une grille fine donne beaucoup de petits éléments, une grille grossière peu de grands.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Corrige les franges colorées vers les bords en mettant les canaux de couleur à l&apos;échelle séparément.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungGrün</source>
        <translation>Agrandit ou réduit légèrement le canal vert pour annuler les franges colorées vers les bords de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungBlau</source>
        <translation>Agrandit ou réduit légèrement le canal bleu pour annuler les franges colorées vers les bords de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungRot</source>
        <translation>Agrandit ou réduit légèrement le canal rouge pour annuler les franges colorées vers les bords de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom Zoom</source>
        <translation>Agrandit légèrement l&apos;image pour qu&apos;aucun bord coloré ne subsiste après la correction des canaux de couleur.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom Zentrum</source>
        <translation>Point central autour duquel agit « Correction chromatique ». Faites-le glisser dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Teinte progressivement l&apos;image le long d&apos;une ligne, comme un filtre dégradé coloré.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation>Largeur de la bande couverte par « Dégradé de couleur ».</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Intensität</source>
        <translation>Intensité de l&apos;effet « Dégradé de couleur » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation>Ligne le long de laquelle s&apos;étend « Dégradé de couleur » : faites glisser son début et sa fin dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation>Couleur utilisée par « Dégradé de couleur ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Ajoute une lumière colorée depuis un point, comme un réflecteur photo.</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector position</source>
        <translation>Point de l&apos;image où « Réflecteur photo » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector Farbe</source>
        <translation>Couleur utilisée par « Réflecteur photo ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Modifie la teinte, la saturation et l&apos;exposition de toute l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Farbton</source>
        <translation>Fait tourner cette teinte vers la gauche ou la droite sur le cercle chromatique (en degrés), par exemple pour rendre les verts plus jaunes ou plus bleus.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Sättigung</source>
        <translation>Saturation des couleurs dans « Teinte saturation exposition » : des valeurs basses donnent des couleurs plus pâles, des valeurs élevées des couleurs plus vives.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Belichtung</source>
        <translation>Exposition dans « Teinte saturation exposition » : des valeurs élevées éclaircissent l&apos;image, des valeurs basses l&apos;assombrissent.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Maskierung</source>
        <translation>Courbe qui règle la force de « Teinte saturation exposition » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Modifie la teinte, la saturation et l&apos;exposition d&apos;une seule couleur choisie.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbton</source>
        <translation>Fait tourner la teinte dans « Corriger la teinte » vers la gauche ou la droite sur le cercle chromatique (en degrés).</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Sättigung</source>
        <translation>Saturation des couleurs dans « Corriger la teinte » : des valeurs basses donnent des couleurs plus pâles, des valeurs élevées des couleurs plus vives.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Belichtung</source>
        <translation>Exposition dans « Corriger la teinte » : des valeurs élevées éclaircissent l&apos;image, des valeurs basses l&apos;assombrissent.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Toleranz</source>
        <translation>Écart toléré entre une teinte et la teinte choisie pour qu&apos;elle soit encore prise en compte : doux couvre une large plage avec une transition progressive.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbtonauswahl</source>
        <translation>Couleur utilisée par « Corriger la teinte ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Décale séparément la teinte de chaque plage de couleurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Éclaircit ou assombrit séparément chaque plage de couleurs.</translation>
    </message>
    <message>
        <source>tooltip LI HueExpose Farbton</source>
        <translation>Rend les tons de cette couleur plus sombres ou plus clairs sans changer leur teinte.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Rapproche les couleurs d&apos;une palette harmonieuse tout en protégeant le ciel et les tons chair.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Typ</source>
        <translation>Choisit la variante de « Palette de couleurs » ; chaque cran donne à l&apos;effet une forme différente.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Intensität</source>
        <translation>Intensité de l&apos;effet « Palette de couleurs » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Helligkeit</source>
        <translation>Luminosité du résultat de « Palette de couleurs » : vers la gauche plus sombre, vers la droite plus clair.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Kontrast</source>
        <translation>Contraste du résultat de « Palette de couleurs » : des valeurs élevées séparent davantage les zones claires et sombres.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Farbe</source>
        <translation>Influence de « Palette de couleurs » sur les couleurs : des valeurs élevées renforcent la teinte.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Himmelblau</source>
        <translation>Degré d&apos;intégration du ciel bleu dans l&apos;harmonie de couleurs : bleu le laisse inchangé.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Hauttöne</source>
        <translation>Nombre de tons que « Palette de couleurs » reconnaît comme de la peau : des valeurs élevées couvrent une plus large gamme de tons chair.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Teinte les hautes lumières et les ombres de couleurs propres.</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Lichter</source>
        <translation>Intensité de la teinte de la couleur choisie dans les zones claires.</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Schatten</source>
        <translation>Intensité de la teinte de la couleur choisie dans les zones sombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Étire chaque canal de couleur séparément sur toute la plage ; supprime les dominantes de couleur.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Schatten rot</source>
        <translation>Étirement du canal rouge vers le noir dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Lichter rot</source>
        <translation>Étirement du canal rouge vers le blanc dans les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Schatten grün</source>
        <translation>Étirement du canal vert vers le noir dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Lichter grün</source>
        <translation>Étirement du canal vert vers le blanc dans les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Schatten blau</source>
        <translation>Étirement du canal bleu vers le noir dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceLightShadow Lichter blau</source>
        <translation>Étirement du canal bleu vers le blanc dans les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Règle le point noir et le point blanc de chaque canal de couleur d&apos;après une vue pondérée de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungR</source>
        <translation>Écartement des tons par « Canaux de couleur pondérés » : des valeurs élevées donnent plus de contraste.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungG</source>
        <translation>Écartement des tons par « Canaux de couleur pondérés » : des valeurs élevées donnent plus de contraste.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungB</source>
        <translation>Écartement des tons par « Canaux de couleur pondérés » : des valeurs élevées donnent plus de contraste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Délave les couleurs vers le gris, comme de l&apos;encre dans l&apos;eau.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Bleichung</source>
        <translation>Décoloration de l&apos;encre : des valeurs élevées donnent des tons plus clairs et plus ternes.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Maskierung</source>
        <translation>Courbe qui règle la force de « Encre grise » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Imite un filtre polarisant : ciel plus profond, moins de reflets.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Quantité de détails fins conservés ou accentués par « Filtre polarisant » : des valeurs élevées soulignent davantage les petites structures.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Licht</source>
        <translation>Traitement des zones claires de l&apos;image par « Filtre polarisant ».</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Influence de « Filtre polarisant » sur les couleurs : des valeurs élevées renforcent la teinte.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation>Adoucit les couleurs en tons pastel.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Stärke</source>
        <translation>Force de « Couleurs pastel » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Detailtiefe</source>
        <translation>Nombre de niveaux de tons conservés dans les détails.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Detailgröße</source>
        <translation>Taille des détails conservés dans l&apos;aspect pastel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Augmente davantage la saturation des couleurs faibles que celle des couleurs fortes.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Dynamik</source>
        <translation>Renforce surtout les couleurs peu saturées sans pousser trop loin celles qui sont déjà vives.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Maskierung</source>
        <translation>Courbe qui règle la force de « Vibrance » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation>Augmente la vibrance en protégeant les tons chair et les couleurs déjà fortes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mélange les canaux de couleur entre eux.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RG</source>
        <translation>Mélange les canaux rouge et vert : d&apos;un côté le rouge prend la part du vert, de l&apos;autre inversement.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RB</source>
        <translation>Mélange les canaux rouge et bleu : d&apos;un côté le rouge prend la part du bleu, de l&apos;autre inversement.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange GB</source>
        <translation>Mélange les canaux vert et bleu : d&apos;un côté le vert prend la part du bleu, de l&apos;autre inversement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Pose un filtre de couleur sur l&apos;image, comme devant l&apos;objectif.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Farbton</source>
        <translation>Fait tourner la teinte dans « Filtre de couleur » vers la gauche ou la droite sur le cercle chromatique (en degrés).</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Intensity</source>
        <translation>Intensité de l&apos;effet « Filtre de couleur » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Entfärbung</source>
        <translation>Retire de la couleur à l&apos;image : des valeurs élevées la rendent plus terne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Fond l&apos;image d&apos;origine par-dessus le résultat des opérateurs situés au-dessus.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Intensity</source>
        <translation>Part de l&apos;image d&apos;origine réintégrée ; des valeurs négatives la réintègrent inversée.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Maskierung</source>
        <translation>Courbe qui règle la force de « Fondre l&apos;image d&apos;origine » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Équilibre automatiquement les blancs, zone par zone, pour les scènes à éclairage mixte.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Balance des blancs locale automatique ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Stärke</source>
        <translation>Force de « Balance des blancs locale automatique » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Modifie séparément le gamma de chaque canal de couleur.</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Rot</source>
        <translation>Gamma du canal rouge : plus fort relève ses tons moyens, plus faible les abaisse.</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Grün</source>
        <translation>Gamma du canal vert : plus fort relève ses tons moyens, plus faible les abaisse.</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Blau</source>
        <translation>Gamma du canal bleu : plus fort relève ses tons moyens, plus faible les abaisse.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Rend les couleurs plus ou moins lumineuses.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Force de « Luminosité des couleurs » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Courbe qui règle la force de « Luminosité des couleurs » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mêle une teinte choisie à l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Stärke</source>
        <translation>Force de « Mêler une teinte » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Farbton</source>
        <translation>Couleur utilisée par « Mêler une teinte ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Rend l&apos;image plus chaude ou plus froide.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Température de couleur en kelvins : des valeurs basses rendent l&apos;image plus froide (plus bleue), des valeurs élevées plus chaude (plus jaune).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Courbe qui règle la force de « Température de couleur » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Donne à l&apos;image la lumière d&apos;une heure du jour choisie.</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Uhrzeit</source>
        <translation>Heure du jour dont l&apos;image prend la lumière : de minuit à minuit en passant par le matin, midi et le soir.</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Maskierung</source>
        <translation>Courbe qui règle la force de « Heure du jour » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Donne à l&apos;image les couleurs d&apos;une saison choisie.</translation>
    </message>
    <message>
        <source>tooltip CO Jahreszeit Tag</source>
        <translation>Jour de l&apos;année dont l&apos;image prend l&apos;ambiance : de janvier à décembre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverse l&apos;image en son négatif.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Équilibre manuellement les blancs d&apos;après une couleur qui devrait être gris neutre.</translation>
    </message>
    <message>
        <source>tooltip CO Weißabgleich Farbe</source>
        <translation>Couleur utilisée par « Balance des blancs manuelle ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Décale les couleurs entre les paires opposées cyan-rouge, magenta-vert et jaune-bleu.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Rot</source>
        <translation>Déplace l&apos;équilibre des couleurs vers le cyan ou vers le rouge.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Grün</source>
        <translation>Déplace l&apos;équilibre des couleurs vers le magenta ou vers le vert.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Blau</source>
        <translation>Déplace l&apos;équilibre des couleurs vers le jaune ou vers le bleu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Vire l&apos;image en sépia, comme un vieux tirage brun.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Courbe qui règle la force de « Virage sépia » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Farbton</source>
        <translation>Couleur utilisée par « Virage sépia ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Modifie séparément la saturation de huit plages de couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Accentuation des rouges dans la palette de couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Accentuation de l&apos;orange dans la palette de couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Accentuation des jaunes dans la palette de couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Accentuation des verts dans la palette de couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Accentuation des bleus ciel dans la palette de couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Accentuation de le bleu roi dans la palette de couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Accentuation de le mauve dans la palette de couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Accentuation des magenta dans la palette de couleurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Supprime les yeux rouges dus au flash.</translation>
    </message>
    <message>
        <source>tooltip CO roteAugen Korrektur</source>
        <translation>Force de la correction apportée par « Yeux rouges ».</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Règle manuellement le point noir et le point blanc de chaque canal de couleur.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktR</source>
        <translation>Valeur du canal rouge qui devient noire : des valeurs plus élevées assombrissent ce canal.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktR</source>
        <translation>Valeur du canal rouge qui devient couleur pleine : des valeurs plus basses éclaircissent ce canal.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktG</source>
        <translation>Valeur du canal vert qui devient noire : des valeurs plus élevées assombrissent ce canal.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktG</source>
        <translation>Valeur du canal vert qui devient couleur pleine : des valeurs plus basses éclaircissent ce canal.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktB</source>
        <translation>Valeur du canal bleu qui devient noire : des valeurs plus élevées assombrissent ce canal.</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktB</source>
        <translation>Valeur du canal bleu qui devient couleur pleine : des valeurs plus basses éclaircissent ce canal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Une courbe de tonalité pour chaque canal de couleur.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Rot</source>
        <translation>Courbe du canal rouge : relever un point ajoute du rouge dans ces tons, l&apos;abaisser en retire.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Grün</source>
        <translation>Courbe du canal vert : relever un point ajoute du vert dans ces tons, l&apos;abaisser en retire.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Blau</source>
        <translation>Courbe du canal bleu : relever un point ajoute du bleu dans ces tons, l&apos;abaisser en retire.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Une courbe de tonalité pour chaque canal de couleur à échelle logarithmique.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Rot</source>
        <translation>Courbe du canal rouge : relever un point ajoute du rouge dans ces tons, l&apos;abaisser en retire.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Grün</source>
        <translation>Courbe du canal vert : relever un point ajoute du vert dans ces tons, l&apos;abaisser en retire.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Blau</source>
        <translation>Courbe du canal bleu : relever un point ajoute du bleu dans ces tons, l&apos;abaisser en retire.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Augmente le contraste entre couleurs voisines.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Contraste des couleurs ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Force de « Contraste des couleurs » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Courbe qui règle la force de « Contraste des couleurs » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Rend l&apos;image floue en gardant ses contours nets.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Flou préservant les contours ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Schärfe</source>
        <translation>Netteté des transitions de « Flou préservant les contours » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Maskierung</source>
        <translation>Courbe qui règle la force de « Flou préservant les contours » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Rend flou chaque canal de couleur selon sa propre part.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Flou par canal ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Rotanteil</source>
        <translation>Part du canal rouge dans le résultat de « Flou par canal ».</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Grünanteil</source>
        <translation>Part du canal vert dans le résultat de « Flou par canal ».</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Blauanteil</source>
        <translation>Part du canal bleu dans le résultat de « Flou par canal ».</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Rend l&apos;image floue dans une direction, comme un mouvement.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>Intensité avec laquelle « Flou directionnel » fait rayonner les zones claires : des valeurs élevées donnent une lueur plus forte.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Ligne dont la direction et la longueur fixent le mouvement de « Flou directionnel » : faites glisser ses extrémités dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>Courbe qui règle la force de « Flou directionnel » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Rend l&apos;image floue horizontalement, avec une lueur.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Leuchten</source>
        <translation>Intensité avec laquelle « Flou horizontal » fait rayonner les zones claires : des valeurs élevées donnent une lueur plus forte.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Richtung</source>
        <translation>Ligne dont la longueur fixe l&apos;étendue du flou de « Flou horizontal » : faites glisser ses extrémités dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Maskierung</source>
        <translation>Courbe qui règle la force de « Flou horizontal » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Rend l&apos;image floue verticalement, avec une lueur.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Leuchten</source>
        <translation>Intensité avec laquelle « Flou vertical » fait rayonner les zones claires : des valeurs élevées donnent une lueur plus forte.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Richtung</source>
        <translation>Ligne dont la longueur fixe l&apos;étendue du flou de « Flou vertical » : faites glisser ses extrémités dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Maskierung</source>
        <translation>Courbe qui règle la force de « Flou vertical » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Rend l&apos;image floue en cercles autour du centre, comme si elle tournait.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Länge</source>
        <translation>Longueur des traînées ou des traits dessinés par « Flou radial ».</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Winkel</source>
        <translation>Angle en degrés selon lequel agit « Flou radial », tourné vers la gauche ou vers la droite.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Fait briller les contours comme des tubes néon.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Intensity</source>
        <translation>Force de « Lueur néon » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Softness</source>
        <translation>Douceur de l&apos;estompage de « Lueur néon » : des valeurs élevées donnent une transition plus progressive.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation>Assombrit l&apos;image sous l&apos;effet pour que la lueur de « Lueur néon » ressorte davantage.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation>Couleur utilisée par « Lueur néon ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Rend l&apos;image uniformément floue (flou gaussien).</translation>
    </message>
    <message>
        <source>tooltip CO GaussSmooth Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Flou gaussien ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSaturationSmooth</source>
        <translation>Rend floues les seules couleurs et garde la luminosité nette.</translation>
    </message>
    <message>
        <source>tooltip CO GaussSaturationSmooth Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Flou gaussien (couleur) ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Ajoute une lueur intense aux zones claires.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>Degré de lissage de « Lueur intense » : des valeurs élevées donnent des transitions plus douces et moins de texture.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>Intensité avec laquelle « Lueur intense » fait rayonner les zones claires : des valeurs élevées donnent une lueur plus forte.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>Courbe qui règle la force de « Lueur intense » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Rend floues les zones d&apos;une teinte choisie.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Flou de teinte ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Schärfe</source>
        <translation>Netteté des transitions de « Flou de teinte » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Color</source>
        <translation>Couleur utilisée par « Flou de teinte ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Transforme les points lumineux en disques de bokeh façonnés, comme avec une grande ouverture.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Typ</source>
        <translation>Choisit la variante de « Bokeh / Bokeh lumineux » ; chaque cran donne à l&apos;effet une forme différente.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Unschärfe</source>
        <translation>Adoucit la texture de « Bokeh / Bokeh lumineux » : des valeurs élevées donnent des motifs plus flous.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Winkel</source>
        <translation>Angle en degrés selon lequel agit « Bokeh / Bokeh lumineux », tourné vers la gauche ou vers la droite.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Leuchten</source>
        <translation>Intensité avec laquelle « Bokeh / Bokeh lumineux » fait rayonner les zones claires : des valeurs élevées donnent une lueur plus forte.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Sättigung</source>
        <translation>Saturation des couleurs dans « Bokeh / Bokeh lumineux » : des valeurs basses donnent des couleurs plus pâles, des valeurs élevées des couleurs plus vives.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Präzision</source>
        <translation>Précision avec laquelle « Bokeh / Bokeh lumineux » détecte et reproduit les points lumineux : des valeurs élevées donnent des disques de lumière plus nets.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Entoure les contours d&apos;une lueur colorée et fluide.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Degré de lissage de « Lueur Kirlian » : des valeurs élevées donnent des transitions plus douces et moins de texture.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Longueur des traînées ou des traits dessinés par « Lueur Kirlian ».</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glow</source>
        <translation>Intensité avec laquelle « Lueur Kirlian » fait rayonner les zones claires : des valeurs élevées donnent une lueur plus forte.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Bild</source>
        <translation>Part de l&apos;image d&apos;origine qui reste visible sous la lueur.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Luminosité de base de la lueur : du sombre au clair.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>Cohésion des traînées de « Lueur Kirlian » : vers + elles restent compactes, vers - elles s&apos;effilochent.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Agitation de la lueur : clair donne des franges calmes, élevé des franges déchiquetées.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Couleur utilisée par « Lueur Kirlian ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Rend l&apos;image floue le long de lignes fluides qui suivent ses contours.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Degré de lissage de « Flou Kirlian » : des valeurs élevées donnent des transitions plus douces et moins de texture.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Longueur des traînées ou des traits dessinés par « Flou Kirlian ».</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>Cohésion des traînées de « Flou Kirlian » : vers + elles restent compactes, vers - elles s&apos;effilochent.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Liquéfie l&apos;image le long de ses contours, comme si elle fondait.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>Degré de lissage de « Liquéfier » : des valeurs élevées donnent des transitions plus douces et moins de texture.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>Longueur des traînées ou des traits dessinés par « Liquéfier ».</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>Cohésion des traînées de « Liquéfier » : vers + elles restent compactes, vers - elles s&apos;effilochent.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Étire l&apos;image en traînées depuis un centre, comme un saut à la vitesse de la lumière.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Longueur des traînées ou des traits dessinés par « Distorsion en étoile ».</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Intensité avec laquelle « Distorsion en étoile » fait rayonner les zones claires : des valeurs élevées donnent une lueur plus forte.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Point central autour duquel agit « Distorsion en étoile ». Faites-le glisser dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Courbe qui règle la force de « Distorsion en étoile » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Fait s&apos;épanouir les zones claires d&apos;une lueur douce, chaude ou froide.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Lueur de l&apos;image ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Stärke</source>
        <translation>Force de « Lueur de l&apos;image » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Temperatur</source>
        <translation>Température de couleur en kelvins : des valeurs basses rendent l&apos;image plus froide (plus bleue), des valeurs élevées plus chaude (plus jaune).</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Maskierung</source>
        <translation>Courbe qui règle la force de « Lueur de l&apos;image » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Ajoute une douce aura lumineuse autour du contenu de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Aura ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Intensität</source>
        <translation>Intensité de l&apos;effet « Aura » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Abdunkeln</source>
        <translation>Assombrit l&apos;image sous l&apos;effet pour que la lueur de « Aura » ressorte davantage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Garde un point net et rend l&apos;image de plus en plus floue autour de lui.</translation>
    </message>
    <message>
        <source>tooltip SM Focus Smooth Radius</source>
        <translation>Force du flou en dehors de la zone nette, en pixels.</translation>
    </message>
    <message>
        <source>tooltip SM Focus Vignette Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Mise au point ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip SM Focus position</source>
        <translation>Point central autour duquel agit « Mise au point ». Faites-le glisser dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Garde une bande nette et rend flou au-dessus et en dessous, pour que la scène ressemble à une miniature.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Tilt-shift ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Largeur de la bande couverte par « Tilt-shift ».</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Stärke</source>
        <translation>Influence de « Tilt-shift » sur les couleurs : des valeurs élevées renforcent la teinte.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>Ligne le long de laquelle l&apos;image reste nette ; faites glisser ses extrémités pour placer et incliner la zone de netteté.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Renforce fortement les contours pour un aspect artistique, dessiné.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Renforcement artistique des contours ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Detail</source>
        <translation>Quantité de détails de l&apos;image conservée par « Renforcement artistique des contours » : des valeurs élevées gardent plus de structures fines.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Donne à l&apos;image l&apos;air d&apos;avoir été prise sous l&apos;eau.</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Tiefe</source>
        <translation>Profondeur d&apos;eau simulée en mètres : plus elle est grande, plus le rouge et le jaune disparaissent et plus l&apos;image devient bleue.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Transforme l&apos;image en une peinture à la cire brillante.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Peinture à la cire ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation>Netteté des transitions de « Peinture à la cire » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint position</source>
        <translation>Point de l&apos;image où « Peinture à la cire » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Enveloppe l&apos;image d&apos;un film plastique brillant.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation>Quantité de détails fins conservés ou accentués par « Film plastique » : des valeurs élevées soulignent davantage les petites structures.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation>Transparence des formes de « Film plastique » : des valeurs élevées laissent davantage transparaître l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics position</source>
        <translation>Point de l&apos;image où « Film plastique » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Transforme l&apos;image en peinture à l&apos;huile.</translation>
    </message>
    <message>
        <source>tooltip AR OilPaint Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Peinture ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Transforme l&apos;image en dessin au crayon.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienstärke</source>
        <translation>Épaisseur des lignes dessinées par « Dessin au crayon / Dessin aux crayons de couleur ».</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienhärte</source>
        <translation>Dureté des lignes dessinées : doux donne des traits légers, dur des traits appuyés.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Maskierung</source>
        <translation>Courbe qui règle la force de « Dessin au crayon / Dessin aux crayons de couleur » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Transforme l&apos;image en dessin aux crayons de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Transforme l&apos;image en bande dessinée avec contours et aplats de couleur.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Style bande dessinée ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Épaisseur des lignes dessinées par « Style bande dessinée ».</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarizing</source>
        <translation>Inverse en partie les tons les plus clairs, comme lors d&apos;un développement de film surexposé.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>Nombre de niveaux de tons ou de couleurs dans « Style bande dessinée » : peu de niveaux donnent des couleurs en aplats, façon affiche.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Color</source>
        <translation>Couleur utilisée par « Style bande dessinée ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Répète une partie de l&apos;image en cercle, comme un kaléidoscope.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Ecken</source>
        <translation>Nombre de coins des formes créées par « Kaléidoscope ».</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Twist</source>
        <translation>Torsion de « Kaléidoscope » autour de son centre, vers la gauche ou vers la droite.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation>Agrandit l&apos;image dans « Kaléidoscope » pour qu&apos;aucun bord vide ne reste après la déformation.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation>Contraste du résultat de « Kaléidoscope » : des valeurs élevées séparent davantage les zones claires et sombres.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>Point central autour duquel agit « Kaléidoscope ». Faites-le glisser dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Découpe l&apos;image en cubes.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Size</source>
        <translation>Taille des éléments créés par « Cubes » : des valeurs élevées donnent des formes plus grandes.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Transparence des formes de « Cubes » : des valeurs élevées laissent davantage transparaître l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Largeur de la bordure entre les cubes, en pixels.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify gradation</source>
        <translation>Courbe qui règle la force de « Cubes » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Repeint l&apos;image par touches de pinceau grossières et abstraites.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Pinsel</source>
        <translation>Taille du pinceau avec lequel « Peinture abstraite » peint.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Glättung</source>
        <translation>Degré de lissage de « Peinture abstraite » : des valeurs élevées donnent des transitions plus douces et moins de texture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Trace des lignes ornementales fluides à partir du contenu de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Länge</source>
        <translation>Longueur des traînées ou des traits dessinés par « Ornement ».</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Ornement ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Ausdehnung</source>
        <translation>Étendue de « Ornement » : des valeurs élevées donnent une zone plus large.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Strahlen</source>
        <translation>Nombre de rayons dessinés par « Ornement ».</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Fluktuation</source>
        <translation>Agitation de « Ornement » : des valeurs élevées donnent des formes plus irrégulières.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Anziehung</source>
        <translation>Force avec laquelle les lignes de l&apos;ornement sont attirées vers le centre (+) ou repoussées vers l&apos;extérieur (-).</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Zufall</source>
        <translation>Graine aléatoire de « Ornement » : chaque valeur donne une disposition différente mais reproductible.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Farbe</source>
        <translation>Couleur utilisée par « Ornement ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Montre l&apos;image à travers une grille de perles de verre, comme un bubble tea.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Raster</source>
        <translation>Taille des cellules de la grille de « Bubble tea » : une grille fine donne beaucoup de petits éléments, une grille grossière peu de grands.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Struktur</source>
        <translation>Degré de marquage de la structure de « Bubble tea ».</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Lichtquelle</source>
        <translation>Direction d&apos;où vient la lumière de « Bubble tea ». Faites glisser le point dans l&apos;image à l&apos;emplacement de la source de lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Fait monter des bulles d&apos;air depuis un point, comme sous l&apos;eau.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Dichte</source>
        <translation>Densité des éléments répartis par « Bulles d&apos;air » sur l&apos;image : des valeurs élevées en donnent davantage.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Größe</source>
        <translation>Taille des éléments créés par « Bulles d&apos;air » : des valeurs élevées donnent des formes plus grandes.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Intensity</source>
        <translation>Intensité de l&apos;effet « Bulles d&apos;air » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Ermitter</source>
        <translation>Taille de la zone autour de la position d&apos;où « Bulles d&apos;air » émet ses éléments.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Position</source>
        <translation>Point de l&apos;image où « Bulles d&apos;air » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Fait flotter des bulles de savon depuis un point à travers l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Dichte</source>
        <translation>Densité des éléments répartis par « Bulles de savon » sur l&apos;image : des valeurs élevées en donnent davantage.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Größe</source>
        <translation>Taille des éléments créés par « Bulles de savon » : des valeurs élevées donnent des formes plus grandes.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Intensity</source>
        <translation>Intensité de l&apos;effet « Bulles de savon » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Ermitter</source>
        <translation>Taille de la zone autour de la position d&apos;où « Bulles de savon » émet ses éléments.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Position</source>
        <translation>Point de l&apos;image où « Bulles de savon » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Passe l&apos;image en noir et blanc et ne garde en couleur qu&apos;une seule teinte choisie.</translation>
    </message>
    <message>
        <source>tooltip AR SinCity Kurve</source>
        <translation>Courbe qui associe à chaque ton d&apos;entrée un ton de sortie : relever un point éclaircit ces tons, l&apos;abaisser les assombrit.</translation>
    </message>
    <message>
        <source>tooltip AR SinCity Farbton</source>
        <translation>Couleur utilisée par « Sin City ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Garde l&apos;image en couleur sauf une teinte choisie, qui devient grise.</translation>
    </message>
    <message>
        <source>tooltip AR InvSinCity Kurve</source>
        <translation>Courbe qui associe à chaque ton d&apos;entrée un ton de sortie : relever un point éclaircit ces tons, l&apos;abaisser les assombrit.</translation>
    </message>
    <message>
        <source>tooltip AR InvSinCity Farbton</source>
        <translation>Couleur utilisée par « Sin City inversé ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Déforme l&apos;image par des vagues horizontales et verticales.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xfrequency</source>
        <translation>Fréquence des vagues dans le sens horizontal.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yfrequency</source>
        <translation>Fréquence des vagues dans le sens vertical.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xamplitude</source>
        <translation>Amplitude du déplacement horizontal de l&apos;image par les vagues.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yamplitude</source>
        <translation>Amplitude du déplacement vertical de l&apos;image par les vagues.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Agrandit l&apos;image dans « Distorsion en vagues » pour qu&apos;aucun bord vide ne reste après la déformation.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Courbe qui fixe la clarté de la lumière réfléchie par les vagues selon leur pente.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Gaufre doucement l&apos;image, éclairée par une source de lumière.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Relief doux ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>Netteté des transitions de « Relief doux » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Degré de lissage de « Relief doux » : des valeurs élevées donnent des transitions plus douces et moins de texture.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Degré auquel le relief prend les couleurs de l&apos;image : bas donne un relief gris, élevé un relief coloré.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Direction d&apos;où vient la lumière de « Relief doux ». Faites glisser le point dans l&apos;image à l&apos;emplacement de la source de lumière.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Couleur utilisée par « Relief doux ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Ajoute les reflets qu&apos;une source de lumière vive provoque dans un objectif.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Intensität</source>
        <translation>Intensité de l&apos;effet « Halo lumineux / Lumière parasite » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Größe</source>
        <translation>Taille des éléments créés par « Halo lumineux / Lumière parasite » : des valeurs élevées donnent des formes plus grandes.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Form</source>
        <translation>Forme des taches de lumière de « Halo lumineux / Lumière parasite », du losange au rectangle.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Streaks</source>
        <translation>Nombre de rayons dessinés par « Halo lumineux / Lumière parasite ».</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Streaksize</source>
        <translation>Force de « Halo lumineux / Lumière parasite » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Farbton</source>
        <translation>Couleur utilisée par « Halo lumineux / Lumière parasite ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Lichtquelle</source>
        <translation>Direction d&apos;où vient la lumière de « Halo lumineux / Lumière parasite ». Faites glisser le point dans l&apos;image à l&apos;emplacement de la source de lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Ajoute une lueur rayonnante autour d&apos;une source de lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Fait pleuvoir sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Dichte</source>
        <translation>Densité des éléments répartis par « Pluie » sur l&apos;image : des valeurs élevées en donnent davantage.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Länge</source>
        <translation>Longueur des traînées ou des traits dessinés par « Pluie ».</translation>
    </message>
    <message>
        <source>tooltip AR Rain Richtung</source>
        <translation>Direction dans laquelle agit « Pluie ».</translation>
    </message>
    <message>
        <source>tooltip AR Rain Transparenz</source>
        <translation>Transparence des formes de « Pluie » : des valeurs élevées laissent davantage transparaître l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Fait neiger sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Dichte</source>
        <translation>Densité des éléments répartis par « Neige » sur l&apos;image : des valeurs élevées en donnent davantage.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Größe</source>
        <translation>Taille des éléments créés par « Neige » : des valeurs élevées donnent des formes plus grandes.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Intensity</source>
        <translation>Intensité de l&apos;effet « Neige » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Reflète l&apos;image dans l&apos;eau sous une ligne d&apos;horizon.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Intensität</source>
        <translation>Intensité de l&apos;effet « Reflet » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Winkel</source>
        <translation>Inclinaison de la surface réfléchissante : 1:1 reflète en pleine hauteur, plat écrase le reflet.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Brechung</source>
        <translation>Force avec laquelle « Reflet » réfracte et déforme l&apos;image située derrière.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Horizont</source>
        <translation>Hauteur de l&apos;horizon dans l&apos;image. Faites glisser le point sur la ligne d&apos;horizon.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Pose une bande de brouillard sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Breite</source>
        <translation>Largeur de la bande couverte par « Brouillard ».</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Dichte</source>
        <translation>Densité des éléments répartis par « Brouillard » sur l&apos;image : des valeurs élevées en donnent davantage.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Struktur</source>
        <translation>Degré de marquage de la structure de « Brouillard ».</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Position</source>
        <translation>Ligne le long de laquelle s&apos;étend « Brouillard » : faites glisser son début et sa fin dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Farbton</source>
        <translation>Couleur utilisée par « Brouillard ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Pose une texture de lumière rayonnante sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Größe</source>
        <translation>Taille des éléments créés par « Structure » : des valeurs élevées donnent des formes plus grandes.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Winkel</source>
        <translation>Angle en degrés selon lequel agit « Structure », tourné vers la gauche ou vers la droite.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Intensität</source>
        <translation>Intensité de la texture appliquée sur l&apos;image ; pour la poussière, le signe choisit des particules claires ou sombres.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbe</source>
        <translation>Fait tourner la teinte dans « Structure » vers la gauche ou la droite sur le cercle chromatique (en degrés).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Sättigung</source>
        <translation>Saturation des couleurs dans « Structure » : des valeurs basses donnent des couleurs plus pâles, des valeurs élevées des couleurs plus vives.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Position</source>
        <translation>Point de l&apos;image où « Structure » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Maskierung</source>
        <translation>Courbe qui règle la force de « Structure » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Pose un cadre de lumière autour de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Aura</source>
        <translation>Intensité du halo que « Structure » place autour de ses formes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Ajoute des fuites de lumière et des défauts d&apos;exposition, comme sur un vieux film.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Fait tomber de la lumière sur l&apos;image comme à travers une fenêtre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Pose des faisceaux de lumière laser sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Éclaire l&apos;image avec un projecteur.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Schärfe</source>
        <translation>Netteté des transitions de « Structure » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Fait éclater un feu d&apos;artifice sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Zufall</source>
        <translation>Graine aléatoire de « Structure » : chaque valeur donne une disposition différente mais reproductible.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Découpe l&apos;image en polygones colorés avec contours.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Polygoniser ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation>Finesse de la structure de « Polygoniser » : des valeurs élevées donnent des motifs plus fins et plus petits.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Effet de volume donné à la surface par « Polygoniser » : des valeurs élevées donnent un relief plus fort.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation>Nombre de coins des formes créées par « Polygoniser ».</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation>Épaisseur du tracé des bords des polygones.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation>Degré de marquage de la structure de « Polygoniser ».</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation>Degré de fusion des polygones entre eux.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation>Couleur des bords dessinés par « Polygoniser ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Trace les contours de l&apos;image en lignes de lumière sur fond sombre.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Intensität</source>
        <translation>Intensité de l&apos;effet « Dessin lumineux » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Kontrast</source>
        <translation>Contraste du résultat de « Dessin lumineux » : des valeurs élevées séparent davantage les zones claires et sombres.</translation>
    </message>
    <message>
        <source>tooltip LI LightPaint Sättigung</source>
        <translation>Saturation des couleurs dans « Dessin lumineux » : des valeurs basses donnent des couleurs plus pâles, des valeurs élevées des couleurs plus vives.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Glätten</source>
        <translation>Degré de lissage du résultat de « Dessin lumineux ».</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Blenden</source>
        <translation>Part de l&apos;image d&apos;origine mêlée au dessin de « Dessin lumineux ».</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Réduit l&apos;image à quelques paliers de luminosité et de couleur.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Nombre de niveaux de tons ou de couleurs dans « Postériser » : peu de niveaux donnent des couleurs en aplats, façon affiche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Répète l&apos;image en aplats de couleurs vives, comme une affiche pop art.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Anzahl</source>
        <translation>Nombre de vignettes de l&apos;image répétées côte à côte dans des couleurs différentes.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Fait tourner la teinte dans « Pop art » vers la gauche ou la droite sur le cercle chromatique (en degrés).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Saturation des couleurs dans « Pop art » : des valeurs basses donnent des couleurs plus pâles, des valeurs élevées des couleurs plus vives.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbabstand</source>
        <translation>Écart entre les couleurs de « Pop art » : des valeurs élevées donnent des aplats plus contrastés.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Abstufungen</source>
        <translation>Nombre de niveaux de tons ou de couleurs dans « Pop art » : peu de niveaux donnent des couleurs en aplats, façon affiche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Décale les couleurs vers des teintes folles et psychédéliques.</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbton</source>
        <translation>Fait tourner la teinte dans « Psychédélique » vers la gauche ou la droite sur le cercle chromatique (en degrés).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Sättigung</source>
        <translation>Saturation des couleurs dans « Psychédélique » : des valeurs basses donnent des couleurs plus pâles, des valeurs élevées des couleurs plus vives.</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbabstand</source>
        <translation>Écart entre les couleurs de « Psychédélique » : des valeurs élevées donnent des aplats plus contrastés.</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic gradation</source>
        <translation>Courbe qui règle la force de « Psychédélique » selon la luminosité : les ombres à gauche, les hautes lumières à droite ; abaisser un point protège ces tons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Place un cadre autour de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>Arrondi des coins de « Cadre ».</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Largeur de la bande couverte par « Cadre ».</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Couleur des bords dessinés par « Cadre ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Inverse les tons les plus clairs, comme dans un tirage solarisé.</translation>
    </message>
    <message>
        <source>tooltip AR colorSolarize Strength</source>
        <translation>Force de « Solariser » : des valeurs plus élevées modifient l&apos;image plus nettement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Transforme l&apos;image en dessin à la craie.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Typ</source>
        <translation>Choisit la variante de « Dessin à la craie » ; chaque cran donne à l&apos;effet une forme différente.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Details</source>
        <translation>Quantité de détails fins conservés ou accentués par « Dessin à la craie » : des valeurs élevées soulignent davantage les petites structures.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Feinheit</source>
        <translation>Finesse de la structure de « Dessin à la craie » : des valeurs élevées donnent des motifs plus fins et plus petits.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Bleichen</source>
        <translation>Éclaircit l&apos;image vers le blanc et lui retire de la couleur : des valeurs élevées blanchissent davantage.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Blenden</source>
        <translation>Part de l&apos;image d&apos;origine mêlée au dessin de « Dessin à la craie ».</translation>
    </message>
    <message>
        <source>tooltip CO ChalkPaint Color</source>
        <translation>Couleur utilisée par « Dessin à la craie ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Dessine l&apos;image en hachures.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Dichte</source>
        <translation>Densité des éléments répartis par « Hachures » sur l&apos;image : des valeurs élevées en donnent davantage.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Länge</source>
        <translation>Longueur des traînées ou des traits dessinés par « Hachures ».</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Richtung</source>
        <translation>Direction dans laquelle agit « Hachures ».</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Intensity</source>
        <translation>Intensité de l&apos;effet « Hachures » sur l&apos;image. À 0 %, l&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Transforme l&apos;image en dessin au pinceau.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Taille du pinceau avec lequel « Dessin au pinceau » peint.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Netteté des transitions de « Dessin au pinceau » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Transforme l&apos;image en peinture à l&apos;huile baroque avec des coups de pinceau en relief.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>Effet de volume donné à la surface par « Peinture baroque » : des valeurs élevées donnent un relief plus fort.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Taille du pinceau avec lequel « Peinture baroque » peint.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>Netteté des transitions de « Peinture baroque » : des valeurs basses gardent des bords nets, des valeurs élevées lissent davantage.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild lichtquelle</source>
        <translation>Direction d&apos;où vient la lumière de « Peinture baroque ». Faites glisser le point dans l&apos;image à l&apos;emplacement de la source de lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Repeint l&apos;image avec des coups de pinceau visibles.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Typ</source>
        <translation>Choisit la variante de « Coups de pinceau » ; chaque cran donne à l&apos;effet une forme différente.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Farbschichten</source>
        <translation>Nombre de couches de pinceau que « Coups de pinceau » superpose.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Größe</source>
        <translation>Taille des éléments créés par « Coups de pinceau » : des valeurs élevées donnent des formes plus grandes.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Deckkraft</source>
        <translation>Opacité des coups de pinceau de « Coups de pinceau » : des valeurs basses laissent transparaître l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Zufall</source>
        <translation>Graine aléatoire de « Coups de pinceau » : chaque valeur donne une disposition différente mais reproductible.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Relief</source>
        <translation>Effet de volume donné à la surface par « Coups de pinceau » : des valeurs élevées donnent un relief plus fort.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Position</source>
        <translation>Point de l&apos;image où « Coups de pinceau » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Repeint l&apos;image avec des coups de pinceau à l&apos;aquarelle.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Typ</source>
        <translation>Choisit la variante de « Coups de pinceau (aquarelle) » ; chaque cran donne à l&apos;effet une forme différente.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Farbschichten</source>
        <translation>Nombre de couches de pinceau que « Coups de pinceau (aquarelle) » superpose.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Deckkraft</source>
        <translation>Opacité des coups de pinceau de « Coups de pinceau (aquarelle) » : des valeurs basses laissent transparaître l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Detail</source>
        <translation>Quantité de détails de l&apos;image conservée par « Coups de pinceau (aquarelle) » : des valeurs élevées gardent plus de structures fines.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Feinheit</source>
        <translation>Finesse de la structure de « Coups de pinceau (aquarelle) » : des valeurs élevées donnent des motifs plus fins et plus petits.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Soften</source>
        <translation>Degré de lissage du résultat de « Coups de pinceau (aquarelle) ».</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Zufall</source>
        <translation>Graine aléatoire de « Coups de pinceau (aquarelle) » : chaque valeur donne une disposition différente mais reproductible.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Limite les opérateurs suivants aux zones détaillées de l&apos;image.</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Masque - Détails</translation>
    </message>
    <message>
        <source>tooltip MA Maskenstärke</source>
        <translation>Dans quelle mesure le masque suit l&apos;intensité des détails : vers + il englobe davantage l&apos;image, vers - moins.</translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation>Adoucit le masque de ce nombre de pixels pour que ses bords se fondent dans l&apos;image sans arêtes dures.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Pondère aussi le masque par la luminosité de l&apos;image : vers + il agit davantage dans les zones claires, vers - dans les zones sombres.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation>Inverse le masque : les zones protégées deviennent concernées et inversement.</translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation>Affiche le masque sur l&apos;image pour en vérifier la forme ; la valeur règle sa visibilité. Le résultat lui-même ne change pas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Limite les opérateurs suivants aux zones planes de l&apos;image.</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Masque - Hors détails</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Hors détails</translation>
    </message>
    <message>
        <source>tooltip MA MaskenstärkeNonDetails</source>
        <translation>Poids des zones calmes et peu détaillées dans le masque : vers + elles sont davantage prises en compte, vers - moins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Limite les opérateurs suivants aux zones claires de l&apos;image.</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Masque - Luminance</translation>
    </message>
    <message>
        <source>tooltip MA MaskenLuminanz</source>
        <translation>Luminosité dans « Masque - Luminance » : vers + plus clair, vers - plus sombre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Limite les opérateurs suivants aux couleurs saturées de l&apos;image.</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Masque - Saturation</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSättigung</source>
        <translation>Dans quelle mesure le masque suit l&apos;intensité de la saturation : vers + il englobe davantage l&apos;image, vers - moins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Limite les opérateurs suivants aux couleurs proches d&apos;une couleur choisie.</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Masque - Teinte</translation>
    </message>
    <message>
        <source>tooltip MA MaskenToleranz</source>
        <translation>Écart toléré entre une teinte et la teinte choisie pour qu&apos;elle soit encore prise en compte : doux couvre une large plage avec une transition progressive.</translation>
    </message>
    <message>
        <source>tooltip MA Farbtonauswahl</source>
        <translation>Couleur utilisée par « Masque - Teinte ». Cliquez pour la changer dans le sélecteur de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Limite les opérateurs suivants aux hautes lumières de l&apos;image.</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Masque - Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHighlights</source>
        <translation>Traitement des zones claires de l&apos;image par « Masque - Hautes lumières ».</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Limite les opérateurs suivants aux tons moyens de l&apos;image.</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Masque - Tons moyens</translation>
    </message>
    <message>
        <source>tooltip MA MaskenMidtones</source>
        <translation>Traitement des tons moyens par « Masque - Tons moyens ».</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Limite les opérateurs suivants aux ombres de l&apos;image.</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Masque - Ombres</translation>
    </message>
    <message>
        <source>tooltip MA MaskenShadows</source>
        <translation>Traitement des zones sombres de l&apos;image par « Masque - Ombres ».</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Limite les opérateurs suivants aux zones à forte part de rouge.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Masque - Part du rouge</translation>
    </message>
    <message>
        <source>tooltip MA MaskenRotanteil</source>
        <translation>Dans quelle mesure le masque suit l&apos;intensité de la part de rouge : vers + il englobe davantage l&apos;image, vers - moins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Limite les opérateurs suivants aux zones à forte part de vert.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Masque - Part du vert</translation>
    </message>
    <message>
        <source>tooltip MA MaskenGrünanteil</source>
        <translation>Dans quelle mesure le masque suit l&apos;intensité de la part de vert : vers + il englobe davantage l&apos;image, vers - moins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Limite les opérateurs suivants aux zones à forte part de bleu.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Masque - Part du bleu</translation>
    </message>
    <message>
        <source>tooltip MA MaskenBlauanteil</source>
        <translation>Dans quelle mesure le masque suit l&apos;intensité de la part de bleu : vers + il englobe davantage l&apos;image, vers - moins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Limite les opérateurs suivants à une plage de luminosité entre un point noir et un point blanc.</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Masque - Min/max</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSchwarz</source>
        <translation>Luminosité jusqu&apos;à laquelle « Masque - Min/max » rend les tons en noir pur ; des valeurs plus élevées assombrissent l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenWeiß</source>
        <translation>Luminosité à partir de laquelle « Masque - Min/max » rend les tons en blanc pur ; des valeurs plus basses éclaircissent l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Limite les opérateurs suivants par une courbe sur la luminosité de l&apos;image.</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Masque - Gradation</translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation>Courbe qui donne une valeur de masque à chaque luminosité : relever un point intègre davantage ces tons au masque.</translation>
    </message>
    <message>
        <source>Maske - JPG Artefakte</source>
        <translation>Masque - Artefacts JPEG</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Limite les opérateurs suivants à une bande le long d&apos;une ligne.</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Masque - Dégradé</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Breite</source>
        <translation>Étendue de « Masque - Dégradé » : des valeurs élevées donnent une zone plus large.</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Position</source>
        <translation>Ligne le long de laquelle s&apos;étend « Masque - Dégradé » : faites glisser son début et sa fin dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Limite les opérateurs suivants à un cercle autour d&apos;un point.</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Masque - Vignette</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Taille du voisinage de chaque pixel pris en compte par « Masque - Vignette ». Un grand rayon agit sur les structures grossières, un petit sur les détails fins.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Position</source>
        <translation>Point de l&apos;image où « Masque - Vignette » est placé. Faites glisser le point dans l&apos;image à l&apos;endroit voulu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Limite les opérateurs suivants aux tons chair de l&apos;image.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Masque - Tons chair</translation>
    </message>
    <message>
        <source>tooltip MA SkinColor Strength</source>
        <translation>Nombre de tons que « Masque - Tons chair » reconnaît comme de la peau : des valeurs élevées couvrent une plus large gamme de tons chair.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Tient les opérateurs suivants à l&apos;écart des tons chair de l&apos;image.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Masque - Protéger les tons chair</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Limite les opérateurs suivants aux couleurs du ciel au-dessus de l&apos;horizon.</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Masque - Couleurs du ciel</translation>
    </message>
    <message>
        <source>Himmelsfarben</source>
        <translation>Couleurs du ciel</translation>
    </message>
    <message>
        <source>tooltip MA SkyColors Strength</source>
        <translation>Nombre de teintes reconnues comme ciel : des valeurs élevées englobent davantage de tons bleus et brumeux.</translation>
    </message>
    <message>
        <source>tooltip MA Horizont</source>
        <translation>Hauteur de l&apos;horizon dans l&apos;image. Faites glisser le point sur la ligne d&apos;horizon.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Limite les opérateurs suivants au vert des plantes.</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Masque - Vert végétal</translation>
    </message>
    <message>
        <source>Organisches Grün</source>
        <translation>Vert végétal</translation>
    </message>
    <message>
        <source>tooltip MA OrganicGreen Strength</source>
        <translation>Poids des verts végétaux dans le masque : vers + le feuillage et l&apos;herbe sont davantage pris en compte.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Natürliche Klarheit</source>
        <translation>Clarté naturelle</translation>
    </message>
    <message>
        <source>Sanfte Tiefe</source>
        <translation>Profondeur douce</translation>
    </message>
    <message>
        <source>Klare Luft</source>
        <translation>Air limpide</translation>
    </message>
    <message>
        <source>Ausgewogene Belichtung</source>
        <translation>Exposition équilibrée</translation>
    </message>
    <message>
        <source>Frische Farben</source>
        <translation>Couleurs fraîches</translation>
    </message>
    <message>
        <source>Lichter retten</source>
        <translation>Sauvetage des hautes lumières</translation>
    </message>
    <message>
        <source>Detailreich</source>
        <translation>Riche en détails</translation>
    </message>
    <message>
        <source>Offene Schatten</source>
        <translation>Ombres ouvertes</translation>
    </message>
    <message>
        <source>Traumleuchten</source>
        <translation>Lueur de rêve</translation>
    </message>
    <message>
        <source>Verkehrte Welt</source>
        <translation>Monde inversé</translation>
    </message>
    <message>
        <source>Fremder Himmel</source>
        <translation>Ciel extraterrestre</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Volute</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Sous l&apos;eau</translation>
    </message>
    <message>
        <source>Farbverschiebung</source>
        <translation>Décalage des couleurs</translation>
    </message>
    <message>
        <source>Zoomrausch</source>
        <translation>Élan de zoom</translation>
    </message>
    <message>
        <source>Sonnentraum</source>
        <translation>Rêve solaire</translation>
    </message>
    <message>
        <source>Weite Landschaft</source>
        <translation>Vaste paysage</translation>
    </message>
    <message>
        <source>Sanfte Landschaft</source>
        <translation>Paysage doux</translation>
    </message>
    <message>
        <source>Kräftige Landschaft</source>
        <translation>Paysage puissant</translation>
    </message>
    <message>
        <source>Dunstfrei</source>
        <translation>Sans brume</translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation>Heure dorée</translation>
    </message>
    <message>
        <source>Blaue Stunde</source>
        <translation>Heure bleue</translation>
    </message>
    <message>
        <source>Herbstwald</source>
        <translation>Forêt d&apos;automne</translation>
    </message>
    <message>
        <source>Dramatischer Himmel</source>
        <translation>Ciel dramatique</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Lignes nettes</translation>
    </message>
    <message>
        <source>Reines Weiß</source>
        <translation>Blancs purs</translation>
    </message>
    <message>
        <source>Beton</source>
        <translation>Béton</translation>
    </message>
    <message>
        <source>Glas und Stahl</source>
        <translation>Verre et acier</translation>
    </message>
    <message>
        <source>Nachtfassade</source>
        <translation>Façade de nuit</translation>
    </message>
    <message>
        <source>Heller Innenraum</source>
        <translation>Intérieur lumineux</translation>
    </message>
    <message>
        <source>Warme Fassade</source>
        <translation>Façade chaleureuse</translation>
    </message>
    <message>
        <source>Starker Kontrast</source>
        <translation>Fort contraste</translation>
    </message>
    <message>
        <source>Sanftes Licht</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Warme Haut</source>
        <translation>Peau chaude</translation>
    </message>
    <message>
        <source>Glatte Haut</source>
        <translation>Peau lisse</translation>
    </message>
    <message>
        <source>Helles Portrait</source>
        <translation>Portrait lumineux</translation>
    </message>
    <message>
        <source>Klassisches Portrait</source>
        <translation>Portrait classique</translation>
    </message>
    <message>
        <source>Heller Schimmer</source>
        <translation>Scintillement clair</translation>
    </message>
    <message>
        <source>Natürliches Portrait</source>
        <translation>Portrait naturel</translation>
    </message>
    <message>
        <source>Pastellportrait</source>
        <translation>Portrait pastel</translation>
    </message>
    <message>
        <source>Ölgemälde</source>
        <translation>Peinture à l&apos;huile</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Plakat</source>
        <translation>Affiche</translation>
    </message>
    <message>
        <source>Zeitungsraster</source>
        <translation>Similigravure</translation>
    </message>
    <message>
        <source>Glasmosaik</source>
        <translation>Mosaïque de verre</translation>
    </message>
    <message>
        <source>Aufgelöste Kanten</source>
        <translation>Bords dissous</translation>
    </message>
    <message>
        <source>Pixelkunst</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Kunststoff</source>
        <translation>Plastique</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hachures</translation>
    </message>
    <message>
        <source>Ölskizze</source>
        <translation>Esquisse à l&apos;huile</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Bande dessinée</translation>
    </message>
    <message>
        <source>Aquarell</source>
        <translation>Aquarelle</translation>
    </message>
    <message>
        <source>Tuschezeichnung</source>
        <translation>Dessin à l&apos;encre</translation>
    </message>
    <message>
        <source>Tupfen</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Gouache</source>
        <translation>Gouache</translation>
    </message>
    <message>
        <source>Wachsmalerei</source>
        <translation>Crayon gras</translation>
    </message>
    <message>
        <source>Schwarzweiß</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Rotfilter</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>Weiches Schwarzweiß</source>
        <translation>Noir et blanc doux</translation>
    </message>
    <message>
        <source>Hartes Schwarzweiß</source>
        <translation>Noir et blanc dur</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Verblasster Film</source>
        <translation>Film délavé</translation>
    </message>
    <message>
        <source>Crossentwicklung</source>
        <translation>Traitement croisé</translation>
    </message>
    <message>
        <source>Cyanotypie</source>
        <translation>Cyanotype</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Dessin lumineux</translation>
    </message>
    <message>
        <source>Blendenfleck</source>
        <translation>Lumière parasite</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Lichtkegel</source>
        <translation>Flaque de lumière</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Dunstlicht</source>
        <translation>Lumière voilée</translation>
    </message>
    <message>
        <source>Kirlian Schimmer</source>
        <translation>Scintillement Kirlian</translation>
    </message>
    <message>
        <source>Fließende Aura</source>
        <translation>Aura fluide</translation>
    </message>
    <message>
        <source>Kirlian Glühen</source>
        <translation>Lueur Kirlian</translation>
    </message>
    <message>
        <source>Rote Korona</source>
        <translation>Couronne rouge</translation>
    </message>
    <message>
        <source>Kurzes Feld</source>
        <translation>Champ court</translation>
    </message>
    <message>
        <source>Wildes Feld</source>
        <translation>Champ sauvage</translation>
    </message>
    <message>
        <source>Neonkontur</source>
        <translation>Contour néon</translation>
    </message>
    <message>
        <source>Dunkle Aura</source>
        <translation>Aura sombre</translation>
    </message>
    <message>
        <source>Herbsttag</source>
        <translation>Journée d&apos;automne</translation>
    </message>
    <message>
        <source>Frühlingstag</source>
        <translation>Journée de printemps</translation>
    </message>
    <message>
        <source>Wintertag</source>
        <translation>Journée d&apos;hiver</translation>
    </message>
    <message>
        <source>Petrol und Orange</source>
        <translation>Sarcelle et orange</translation>
    </message>
    <message>
        <source>Rosé</source>
        <translation>Rosé</translation>
    </message>
    <message>
        <source>Farbharmonie</source>
        <translation>Harmonie des couleurs</translation>
    </message>
    <message>
        <source>Grüner Hauch</source>
        <translation>Teinte verte</translation>
    </message>
    <message>
        <source>Lila Abend</source>
        <translation>Soirée pourpre</translation>
    </message>
    <message>
        <source>Heller Rahmen</source>
        <translation>Cadre clair</translation>
    </message>
    <message>
        <source>Schwarzer Rahmen</source>
        <translation>Cadre noir</translation>
    </message>
    <message>
        <source>Runder Rahmen</source>
        <translation>Cadre arrondi</translation>
    </message>
    <message>
        <source>Cremefarbenes Passepartout</source>
        <translation>Passe-partout crème</translation>
    </message>
    <message>
        <source>Feine graue Linie</source>
        <translation>Fin filet gris</translation>
    </message>
    <message>
        <source>Dunkle Vignette</source>
        <translation>Vignette sombre</translation>
    </message>
    <message>
        <source>Galerierahmen</source>
        <translation>Cadre de galerie</translation>
    </message>
    <message>
        <source>Helle Vignette</source>
        <translation>Vignette claire</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>natural</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Paysage</translation>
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
        <translation>Artistique</translation>
    </message>
    <message>
        <source>painting</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>fotostyle</source>
        <translation>Style photo</translation>
    </message>
    <message>
        <source>lightfx</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <source>kirlian</source>
        <translation>Kirlian</translation>
    </message>
    <message>
        <source>colorscheme</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>aquarell</source>
        <translation>aquarelle</translation>
    </message>
    <message>
        <source>ausgewogen</source>
        <translation>équilibré</translation>
    </message>
    <message>
        <source>bewegung</source>
        <translation>mouvement</translation>
    </message>
    <message>
        <source>blass</source>
        <translation>pâle</translation>
    </message>
    <message>
        <source>comic</source>
        <translation>bande dessinée</translation>
    </message>
    <message>
        <source>detail</source>
        <translation>détail</translation>
    </message>
    <message>
        <source>farbe</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>film</source>
        <translation>film</translation>
    </message>
    <message>
        <source>fremd</source>
        <translation>extraterrestre</translation>
    </message>
    <message>
        <source>frühling</source>
        <translation>printemps</translation>
    </message>
    <message>
        <source>glas</source>
        <translation>verre</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>harmonie</source>
        <translation>harmonie</translation>
    </message>
    <message>
        <source>haut</source>
        <translation>peau</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>herbst</source>
        <translation>automne</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>classique</translation>
    </message>
    <message>
        <source>kontrast</source>
        <translation>contraste</translation>
    </message>
    <message>
        <source>korona</source>
        <translation>couronne</translation>
    </message>
    <message>
        <source>kräftig</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>kühl</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>leuchten</source>
        <translation>lueur</translation>
    </message>
    <message>
        <source>licht</source>
        <translation>lumière</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>pourpre</translation>
    </message>
    <message>
        <source>linien</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>malerei</source>
        <translation>peinture</translation>
    </message>
    <message>
        <source>nacht</source>
        <translation>nuit</translation>
    </message>
    <message>
        <source>natürlich</source>
        <translation>naturel</translation>
    </message>
    <message>
        <source>nebel</source>
        <translation>brouillard</translation>
    </message>
    <message>
        <source>neon</source>
        <translation>néon</translation>
    </message>
    <message>
        <source>passepartout</source>
        <translation>passe-partout</translation>
    </message>
    <message>
        <source>plastik</source>
        <translation>plastique</translation>
    </message>
    <message>
        <source>pop</source>
        <translation>pop</translation>
    </message>
    <message>
        <source>poster</source>
        <translation>affiche</translation>
    </message>
    <message>
        <source>punkte</source>
        <translation>points</translation>
    </message>
    <message>
        <source>rahmen</source>
        <translation>cadre</translation>
    </message>
    <message>
        <source>raster</source>
        <translation>similigravure</translation>
    </message>
    <message>
        <source>retro</source>
        <translation>rétro</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>schwarzweiß</source>
        <translation>noir et blanc</translation>
    </message>
    <message>
        <source>sonne</source>
        <translation>soleil</translation>
    </message>
    <message>
        <source>struktur</source>
        <translation>texture</translation>
    </message>
    <message>
        <source>traum</source>
        <translation>rêve</translation>
    </message>
    <message>
        <source>tusche</source>
        <translation>encre</translation>
    </message>
    <message>
        <source>vignette</source>
        <translation>vignette</translation>
    </message>
    <message>
        <source>wachs</source>
        <translation>cire</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>wasser</source>
        <translation>eau</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>weite</source>
        <translation>immensité</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>winter</source>
        <translation>hiver</translation>
    </message>
    <message>
        <source>wirbel</source>
        <translation>tourbillon</translation>
    </message>
    <message>
        <source>zeichnung</source>
        <translation>dessin</translation>
    </message>
</context>
<context>
    <name>PPPresetTip</name>
    <message>
        <source>Hebt feine Details sanft hervor und holt helle Lichter etwas zurück; Helligkeit und Abfolge der Tonwerte bleiben erhalten.</source>
        <translation>Fait ressortir en douceur les détails fins et retient un peu les hautes lumières ; la luminosité de l&apos;image et l&apos;ordre de ses tons restent inchangés.</translation>
    </message>
    <message>
        <source>Dämpft die Lichter ein wenig, hellt die Schatten leicht auf und gibt Himmel und Farben etwas Tiefe wie ein schwacher Polfilter.</source>
        <translation>Atténue un peu les hautes lumières, éclaircit légèrement les ombres et donne un peu de profondeur au ciel et aux couleurs, comme un léger filtre polarisant.</translation>
    </message>
    <message>
        <source>Nimmt leichten Dunst aus dem Bild und hebt feine Details sanft hervor.</source>
        <translation>Retire la brume légère de l&apos;image et fait ressortir en douceur les détails fins.</translation>
    </message>
    <message>
        <source>Gleicht helle und dunkle Bereiche behutsam aus und hebt feine Details leicht hervor.</source>
        <translation>Équilibre avec douceur les zones claires et sombres et fait légèrement ressortir les détails fins.</translation>
    </message>
    <message>
        <source>Macht die Farben etwas kräftiger und einen Hauch kühler, ohne die Helligkeit zu ändern.</source>
        <translation>Rend les couleurs un peu plus vives et une touche plus froides, sans changer la luminosité.</translation>
    </message>
    <message>
        <source>Holt Zeichnung in sehr hellen Bereichen zurück und hebt die Belichtung zum Ausgleich leicht an.</source>
        <translation>Récupère les détails dans les zones très claires et relève légèrement l&apos;exposition pour compenser.</translation>
    </message>
    <message>
        <source>Hebt feine Strukturen hervor und gleicht Farbstiche örtlich aus.</source>
        <translation>Fait ressortir les structures fines et corrige localement les dominantes de couleur.</translation>
    </message>
    <message>
        <source>Hellt dunkle Bereiche auf, damit Zeichnung in den Schatten sichtbar wird; helle Bereiche bleiben, wie sie sind.</source>
        <translation>Éclaircit les zones sombres pour que les détails des ombres apparaissent ; les zones claires restent telles quelles.</translation>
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
        <translation>Recalcul</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Empilement de la séquence d&apos;images</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Enregistrement de l&apos;image empilée...</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrement de la base de textures</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Création de la texture</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyage des données d&apos;annulation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Chargement des textures système...</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage des tons</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Préparation de l&apos;impression</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrement du projet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Chargement du projet</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyse de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Test de pertinence</translation>
    </message>
    <message>
        <source>Texturen erzeugen</source>
        <translation>Création des textures</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Conversion de la vidéo en séquence d&apos;images</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Retrait des images non pertinentes...</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Mise à jour de l&apos;historique</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation>Contrôle de netteté de la séquence d&apos;images</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Chargement de la base de textures</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Chargement et enregistrement</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Images individuelles chargées</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Images résultats enregistrées</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants chargés</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grand fichier image chargé (mégapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Fichiers image envoyés à des programmes externes</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Fichiers image importés depuis le module externe</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Points de restauration enregistrés</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Points de restauration chargés</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Images individuelles chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Extensions importées</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Extensions supprimées</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-traitement et préréglages</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus long (secondes)</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Mode d&apos;animation en temps réel</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Préréglages importés</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Préréglages exportés</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation>Combinateur de préréglages</translation>
    </message>
    <message>
        <source>Preset-Gallery erstellt</source>
        <translation>Galeries de préréglages créées</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilisation des modules</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Navigateur d&apos;images ouvert</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Traitement par lots ouvert</translation>
    </message>
    <message>
        <source>Panoramaviewer geöffnet</source>
        <translation>Visionneuse de panoramas ouverte</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations EXIF ouvertes</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramme ouvert</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Fenêtre de comparaison ouverte</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>Développement RAW ouvert</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Correction des rayures et défauts du capteur ouverte</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Retouches locales ouvertes</translation>
    </message>
    <message>
        <source>Farbmodul geöffnet</source>
        <translation>Module de couleur ouvert</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Navigateur d&apos;historique ouvert</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Affichage de l&apos;écrêtage consulté</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Options ouvertes</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Banc d&apos;essai ouvert</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Aide ouverte</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Site web visité</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre À propos affichée</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenêtres réinitialisées</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Images d&apos;entrée recadrées</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Séries d&apos;expositions en miroir horizontal</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Séries d&apos;expositions en miroir vertical</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Séries d&apos;expositions pivotées à gauche</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Séries d&apos;expositions pivotées à droite</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Vornel Plexari Projektdatei</source>
        <translation>Fichier de projet Vornel Qel</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activer tous les filtres choisis</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activer tous jusqu&apos;à celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activer seulement celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Désactiver tous les filtres choisis</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>Déplacer en haut</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>Déplacer à la fin</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Tout retirer</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Création des vignettes d&apos;aperçu</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Échap pour annuler</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>temps de calcul restant</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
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
        <translation>Barre d&apos;espace pour arrêter</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_VORNEL</source>
        <translation>Image d&apos;origine</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_VORNEL</source>
        <translation>Image traitée</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Fermer la fenêtre et abandonner les modifications</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Fermer la fenêtre de comparaison</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Vue partagée : original à gauche, traité à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Vue partagée : traité à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : original à gauche, traité à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : traité à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Afficher la vue d&apos;ensemble de toute l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Loupe activée/désactivée</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Grossissement de la loupe</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe centrée sur le pointeur de la souris</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe à côté du pointeur de la souris</translation>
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
        <translation>Choisir une texture</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>Visionneuse d&apos;historique</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Affiche seulement les entrées dont le chemin d&apos;image contient ce texte</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Affiche les images chargées</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Affiche les projets enregistrés</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Affiche seulement les entrées de cette période</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Supprime toutes les entrées de l&apos;historique</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Fait défiler les entrées automatiquement</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Ferme la visionneuse d&apos;historique</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Effacer l&apos;historique ?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Voulez-vous supprimer définitivement toutes les entrées de l&apos;historique ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixel(s)</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>aucune entrée trouvée</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Banc d&apos;essai</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Taille du texte des résultats</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Taille du texte : petite</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Taille du texte : normale</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Taille du texte : grande</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Taille du texte : très grande</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Terminer le banc d&apos;essai et fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Banc d&apos;essai</translation>
    </message>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Éclairage des structures</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extraction des détails</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Esquisse</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Points</translation>
    </message>
    <message numerus="yes">
        <source>%n logische Kerne</source>
        <translation>
            <numerusform>%n cœur logique</numerusform>
            <numerusform>%n cœurs logiques</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CImageStacker</name>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l&apos;image résultat de l&apos;empilement</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour traiter l&apos;image</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Enregistrer l&apos;image empilée</translation>
    </message>
    <message>
        <source>Erneut speichern?</source>
        <translation>Enregistrer à nouveau ?</translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation>Voulez-vous enregistrer le résultat de l&apos;empilement dans un autre format ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Nicht alle Bilder gestapelt</source>
        <translation>Toutes les images n&apos;ont pas été empilées</translation>
    </message>
    <message numerus="yes">
        <source>%n von %1 Bildern wurden gestapelt. Nicht verwendet:</source>
        <translation>
            <numerusform>%n image sur %1 a été empilée. Non utilisées :</numerusform>
            <numerusform>%n images sur %1 ont été empilées. Non utilisées :</numerusform>
        </translation>
    </message>
    <message>
        <source>kann nicht gelesen werden</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel statt %3 × %4</source>
        <translation>%1 × %2 pixels au lieu de %3 × %4</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Gestapeltes Bild nicht gespeichert</source>
        <translation>Image empilée non enregistrée</translation>
    </message>
    <message>
        <source>Das gestapelte Ergebnis wurde nicht gespeichert. Möchten Sie es speichern?</source>
        <translation>Le résultat empilé n&apos;a pas été enregistré. Voulez-vous l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Das gestapelte Ergebnis wird verworfen.</source>
        <translation>Le résultat empilé est abandonné.</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel brauchen mehr Speicher als frei ist</source>
        <translation>%1 × %2 pixels demandent plus de mémoire qu&apos;il n&apos;y en a de libre</translation>
    </message>
    <message>
        <source>Helligkeit nicht mit einem Faktor an das erste Bild angleichbar (passt nur auf %1 % des Bildes)</source>
        <translation>luminosité impossible à ramener à celle de la première image par un seul facteur (ne convient qu&apos;à %1 % de l&apos;image)</translation>
    </message>
    <message>
        <source>zu wenig des Bildes ist in beiden Bildern weder ausgebrannt noch schwarz</source>
        <translation>trop peu de l&apos;image n&apos;est ni brûlé ni noir dans les deux images</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Peindre : ajoute le pinceau au masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Peindre jusqu&apos;à l&apos;opacité : renforce le masque sélectionné, mais pas au-delà de l&apos;opacité du pinceau.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Gommer : retire le pinceau du masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Gommer jusqu&apos;à l&apos;opacité : diminue le masque sélectionné, mais pas en dessous de l&apos;opacité du pinceau.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Lisser : adoucit le masque sélectionné sous le pinceau.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Prélever : un clic crée le masque sélectionné à partir de la couleur, de la luminance ou du détail en ce point.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Remplir : un clic remplit le masque sélectionné à partir de ce point.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Le pinceau fait croître une région depuis son centre et s&apos;arrête aux contours.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Le pinceau lance des rayons depuis son centre et s&apos;arrête aux contours.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Prélever par couleur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Prélever par luminance.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Detail</source>
        <translation>Prélever par détail.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Taille du pinceau par rapport au plus grand pinceau pour cette image.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Écart admis entre un pixel et le pixel prélevé pour qu&apos;il soit encore inclus.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Opacité du pinceau.</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Dans quelle mesure le pinceau s&apos;arrête aux contours de l&apos;image.</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Douceur du bord du pinceau.</translation>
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
        <translation>Enregistre le pinceau du masque sélectionné dans un fichier de pinceau.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Brush Settings</source>
        <translation>Charge un fichier de pinceau dans le pinceau du masque sélectionné.</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen speichern</source>
        <translation>Enregistrer les réglages du pinceau</translation>
    </message>
    <message>
        <source>Meine Pinsel Einstellungen</source>
        <translation>Mes réglages de pinceau</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen</source>
        <translation>Réglages du pinceau</translation>
    </message>
    <message>
        <source>Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment écraser les réglages actuels du pinceau ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen einladen</source>
        <translation>Charger des réglages de pinceau</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen (*.%1)</source>
        <translation>Réglages du pinceau (*.%1)</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht eingeladen werden. Die bisherigen Texturen bleiben erhalten.</source>
        <translation>La base de textures n&apos;a pas pu être chargée. Vos textures ont été conservées.</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht gespeichert werden.</source>
        <translation>La base de textures n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Texturdatenbank erzeugen</source>
        <translation>Créer la base de textures</translation>
    </message>
    <message>
        <source>Soll die Texturdatenbank wirklich erzeugt werden?</source>
        <translation>Voulez-vous vraiment créer la base de textures ?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Charger, enregistrer, réinitialiser ou créer la base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Charger un fichier de base de textures, qui remplace vos textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Enregistrer vos textures comme fichier de base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Supprimer toutes vos propres textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Create Database</source>
        <translation>Remplir chaque emplacement sans texture propre en mélangeant vos textures et les quatre textures d&apos;angle</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Fermer la sélection de textures et garder la texture actuelle</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Plus d&apos;actions pour cette texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Masquer les actions</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Créer à partir d&apos;une image une texture sans raccord pour cet emplacement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Enregistrer cette texture comme fichier image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Supprimer votre propre texture de cet emplacement</translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Selective Painter Gradient Window</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Selective Painter Gradient Window Close</source>
        <translation>Ferme la fenêtre sans ajouter de dégradé.</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Pinceau sélectif</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Fondu de l&apos;original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Exposition +</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Exposition -</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Couleur +</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Couleur -</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Décalage de teinte</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Accentuation</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Détails +</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Détails -</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Contraste +</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Contraste -</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Beauté</translation>
    </message>
    <message>
        <source>mask_standard_effectblend</source>
        <translation>Fondu de l&apos;effet</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Jaune-vert</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Pourpre</translation>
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
        <translation>Coloration %1</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Renommer le masque</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Contrôle du masque</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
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
        <translation>Opacité</translation>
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
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Mode intelligent</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masques standard : exposition, couleur, netteté, détails et contraste peints sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masques composites : fondre vos propres images dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masques de texture : poser une texture sur des parties de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Masques 3D : la carte de profondeur de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Masques de filtre de couleur : modifier une plage de couleurs de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Masques de coloration : peindre une couleur sur des parties de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Active ou désactive le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Les masques de ce type. Clic droit pour plus de commandes.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Supprime le masque sélectionné avec tous ses réglages.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Intensité d&apos;action du masque sélectionné sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Comment le calque du masque sélectionné se fond avec l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Annule la dernière modification du masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Rétablit la dernière modification annulée du masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Lisse légèrement le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Lisse fortement le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Very Strong</source>
        <translation>Lisse très fortement le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverse le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Efface le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Réduit un peu le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Réduit beaucoup le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Agrandit un peu le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Agrandit beaucoup le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Decrease</source>
        <translation>Affaiblit le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Increase</source>
        <translation>Renforce le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copie le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Remplace le masque sélectionné par le masque copié.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Colle le masque copié en gardant la valeur la plus forte de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Colle le masque copié en gardant la valeur la plus faible de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Colle la différence entre le masque copié et le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Add Gradient</source>
        <translation>Ajoute un dégradé au masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Enregistre le masque sélectionné comme fichier image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Charge un fichier image dans le masque sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Standard Smart Mode</source>
        <translation>Mode intelligent : l&apos;effet s&apos;adapte au contenu de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Réinitialise les réglages de cette page.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Pick Destination Color</source>
        <translation>Prélève la couleur sur la roue chromatique.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Destination Color</source>
        <translation>La couleur que le masque peint.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Reset Destination Color</source>
        <translation>Rétablit la couleur au gris neutre.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Opakness</source>
        <translation>Part de la luminance de l&apos;image qui transparaît à travers la couleur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Helligkeit</source>
        <translation>La luminosité de la coloration.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Colorize Kontrast</source>
        <translation>Le contraste de la coloration.</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Étire l&apos;image horizontalement ou verticalement.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Agrandit ou réduit l&apos;image.</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Défilement horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Déplace l&apos;image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Défilement vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Déplace l&apos;image vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Rend l&apos;image plus sombre ou plus claire.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Diminue ou augmente le contraste de l&apos;image.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Diminue ou augmente la saturation des couleurs de l&apos;image.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kuehl</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Color Temperatur</source>
        <translation>Rend les couleurs de l&apos;image plus froides ou plus chaudes.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>La taille de la texture.</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Échelle H</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Étire la texture horizontalement.</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Échelle V</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Étire la texture verticalement.</translation>
    </message>
    <message>
        <source>PerspectiveH</source>
        <translation>Perspective H</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveH</source>
        <translation>Incline la texture vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>PerspectiveV</source>
        <translation>Perspective V</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveV</source>
        <translation>Incline la texture vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Décalage H</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Déplace la texture vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Décalage V</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Déplace la texture vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Rend la texture plus sombre ou plus claire.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Diminue ou augmente le contraste de la texture.</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma R</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Le gamma rouge de la texture.</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma V</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Le gamma vert de la texture.</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma B</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Le gamma bleu de la texture.</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Source des couleurs</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Mélange les couleurs propres de la texture avec celles de l&apos;image.</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>L&apos;aspect plus ou moins brillant de la surface de la texture.</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Structure de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>La part de la structure de l&apos;image qui transparaît à travers la texture.</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distorsion horizontale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Déforme la texture horizontalement.</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distorsion verticale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Déforme la texture verticalement.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Cliquez pour choisir l&apos;image placée dans ce masque.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Cliquez pour choisir la texture posée sur ce masque.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Quality</source>
        <translation>Le niveau de détail avec lequel la texture est calculée.</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Faut-il supprimer le masque avec tous ses réglages ?</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser les réglages de cette section ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Répéter l&apos;image pour remplir la photo.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Conserver les proportions propres de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Inverser l&apos;image de gauche à droite.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Retourner l&apos;image de haut en bas.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH</source>
        <translation>Choisir la direction de fuite horizontale dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH Helper</source>
        <translation>Afficher des lignes de repère pendant le choix de la perspective horizontale.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV</source>
        <translation>Choisir la direction de fuite verticale dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV Helper</source>
        <translation>Afficher des lignes de repère pendant le choix de la perspective verticale.</translation>
    </message>
    <message>
        <source>Texture quality 0</source>
        <translation>Qualité : brouillon</translation>
    </message>
    <message>
        <source>Texture quality 1</source>
        <translation>Qualité : faible</translation>
    </message>
    <message>
        <source>Texture quality 2</source>
        <translation>Qualité : moyenne</translation>
    </message>
    <message>
        <source>Texture quality 3</source>
        <translation>Qualité : élevée</translation>
    </message>
    <message>
        <source>Texture quality 4</source>
        <translation>Qualité : maximale</translation>
    </message>
    <message>
        <source>Nur diese Maske aktivieren</source>
        <translation>Activer uniquement ce masque</translation>
    </message>
    <message>
        <source>Alle belegte Maske aktivieren</source>
        <translation>Activer tous les masques utilisés</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Placer en premier</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Placer en dernier</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>L&apos;image entière, avec un cadre autour de la partie affichée dans le canevas ; cliquez ou faites glisser pour vous y déplacer, la molette zoome.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Affiche l&apos;image à 1:1, un pixel d&apos;image par pixel d&apos;écran.</translation>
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
        <translation>Zoome le canevas entre l&apos;image ajustée à la fenêtre et le plus fort grossissement.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Opacité du masque</translation>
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
        <translation>Intensité avec laquelle le masque sélectionné recouvre l&apos;image. Son raccourci masque le masque d&apos;une pression, avec Maj il l&apos;affiche entièrement.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>La couleur dans laquelle le masque sélectionné est affiché sur l&apos;image.</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Affiche le cercle par paliers de teinte et de clarté au lieu d&apos;un dégradé continu.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Retour à l&apos;image sans choisir de couleur.</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Ferme le pinceau sélectif et conserve les masques.</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les corrections ?</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer la correction sélectionnée ?</translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation>Pinceau à pochoirs</translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation>Enregistrer les corrections</translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation>Mes corrections</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation>Charger des corrections</translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment remplacer les corrections existantes ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Réglages des corrections</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Recherche rapide</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Bonne recherche</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellente recherche</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Recherche étendue</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Recherche très étendue</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Correction sélectionnée</translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Échange de données</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finition</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Agrandir ou réduire la vue</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Faire ressortir les contours, pour que les poussières et les rayures se voient</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de la mise en évidence des contours</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Afficher l&apos;image avec les corrections appliquées</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Afficher d&apos;où chaque correction prend sa pièce</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Minutie de la recherche de la source d&apos;une correction : une recherche plus minutieuse prend plus de temps</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Placer une nouvelle correction au prochain clic dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille des nouvelles corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Rechercher à nouveau les sources de toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Rechercher automatiquement la source de la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprimer la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <translation>Enregistrer les corrections dans un fichier</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <translation>Charger des corrections depuis un fichier</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Fermer la fenêtre et conserver les corrections</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Prélever une couleur dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Prélever la position dans l&apos;image</translation>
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
        <translation>N° :</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copier la courbe dans le presse-papiers des courbes</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Coller la courbe depuis le presse-papiers des courbes</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Inverser la courbe horizontalement</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Inverser la courbe verticalement</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Enregistrer la courbe dans un fichier</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Charger une courbe depuis un fichier</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Surexposé</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Sous-exposé</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Étendre</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compresser fortement</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Surétendre</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Œuvre d&apos;art</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Descendant</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protéger les lumières</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protéger les lumières et les ombres</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centré</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CTransfer</name>
    <message>
        <source>Selective Painter Transfer Window</source>
        <translation>Pinceau sélectif : transfert</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Close</source>
        <translation>Ferme la fenêtre de transfert. Ce qui a été collé reste dans le pinceau sélectif.</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CTopControls</name>
    <message>
        <source>Selective Painter Transfer Window Current Image</source>
        <translation>Image à transférer</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Current Mask</source>
        <translation>Masque à transférer</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CElement</name>
    <message>
        <source>Selective Painter Transfer Window Image</source>
        <translation>Ce que contient cet emplacement. Survolez un masque composite pour voir son image.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Image</source>
        <translation>Coller l&apos;image dans cet emplacement composite.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask</source>
        <translation>Coller le masque ici, en remplaçant ce masque.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask Max</source>
        <translation>Coller le masque ici, en gardant la valeur la plus claire de chaque pixel.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask Min</source>
        <translation>Coller le masque ici, en gardant la valeur la plus sombre de chaque pixel.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask MaxSubMin</source>
        <translation>Coller le masque ici comme différence des deux masques.</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Open Painter</source>
        <translation>Fermer cette fenêtre et ouvrir le pinceau sélectif sur ce masque.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Éditeur de géométries</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les formes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les formes ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forme de la forme sélectionnée : du losange au rectangle en passant par l&apos;ellipse</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Netteté du bord de la forme sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Intensité avec laquelle la forme sélectionnée laisse passer l&apos;effet ou le retient</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finition</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Affichage fort</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Affichage léger</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Supprimer toutes les formes</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Fermer la fenêtre ; toutes les modifications sont conservées</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Ajouter une forme dans laquelle l&apos;effet est appliqué</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Ajouter une forme dont l&apos;effet est tenu à l&apos;écart</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Faire passer la forme sélectionnée de l&apos;ajout au retrait de l&apos;effet, ou l&apos;inverse</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Dupliquer la forme sélectionnée au milieu de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprimer la forme sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Faire passer chaque forme de l&apos;ajout au retrait de l&apos;effet, ou l&apos;inverse</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Afficher l&apos;image sans le masque de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Afficher le masque de la forme sous le pointeur ou de la forme sélectionnée ; clic droit pour son intensité</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Afficher le masque de toutes les formes ; clic droit pour son intensité</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Sélectionner la forme suivante</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Sélectionner la forme précédente</translation>
    </message>
</context>
</TS>
