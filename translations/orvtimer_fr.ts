<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Desktop Clock</source>
        <translation>Horloge de bureau</translation>
    </message>
    <message>
        <source>Clock strip docked to the screen edge</source>
        <translation>Bande d’horloge ancrée au bord de l’écran</translation>
    </message>
    <message>
        <source>clock;time;date;strip;panel;memory;CPU;</source>
        <translation>horloge;heure;date;bande;panneau;mémoire;processeur;</translation>
    </message>
    <message>
        <source>Clock strip docked to the top or bottom edge of the screen</source>
        <translation>Bande d’horloge ancrée au bord supérieur ou inférieur de l’écran</translation>
    </message>
    <message>
        <source>Orvane Pro shows one borderless strip at the top or the bottom edge of the screen with the date and the time in a choice of patterns, optionally followed by free memory and idle CPU in percent.</source>
        <translation>Orvane Pro affiche une bande sans bordure au bord supérieur ou inférieur de l’écran, avec la date et l’heure selon un choix de formats, suivies si vous le souhaitez de la mémoire libre et du temps processeur inactif en pourcentage.</translation>
    </message>
    <message>
        <source>Its menu moves the strip along its edge or to the other edge and sets the patterns, the figures, staying on top, the font and the background colour. Ctrl+C copies the text shown. Only one copy runs per user.</source>
        <translation>Son menu déplace la bande le long de son bord ou vers l’autre bord et règle les formats, les indicateurs, le maintien au premier plan, la police et la couleur de fond. Ctrl+C copie le texte affiché. Une seule copie s’exécute par utilisateur.</translation>
    </message>
    <message>
        <source>The strip at the top of the screen</source>
        <translation>La bande en haut de l’écran</translation>
    </message>
    <message>
        <source>The preferences</source>
        <translation>Les préférences</translation>
    </message>
    <message>
        <source>The about box</source>
        <translation>La boîte À propos</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;yle :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Nom de la police</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Style de la police</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Gras italique</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de la police</translation>
    </message>
    <message>
        <source>Choose a size from 6 to 72 points.</source>
        <translation>Choisissez une taille de 6 à 72 points.</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Couleur :</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>Aperçu de la police</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Orvane Pro</source>
        <translation>À propos d’Orvane Pro</translation>
    </message>
    <message>
        <source>Orvane Pro icon</source>
        <translation>Icône d’Orvane Pro</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvane Pro developers</source>
        <translation>Copyright (C) 2026 Les développeurs d’Orvane Pro</translation>
    </message>
    <message>
        <source>Contact: orvane-pro@example.org</source>
        <translation>Contact : orvane-pro@example.org</translation>
    </message>
    <message>
        <source>Built with C++ and Qt</source>
        <translation>Conçu avec C++ et Qt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Orvane Pro clock</source>
        <translation>Horloge Orvane Pro</translation>
    </message>
    <message>
        <source>The date and the time. Shift+F10 or the Menu key opens the menu, Ctrl+C copies the text.</source>
        <translation>La date et l’heure. Maj+F10 ou la touche Menu ouvre le menu, Ctrl+C copie le texte.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>U: free memory and G: idle processor time, in percent, follow when they are shown.</source>
        <translation>Lorsqu’ils sont affichés, U : mémoire libre et G : temps processeur inactif suivent, en pourcentage.</translation>
    </message>
    <message>
        <source>Orvane Pro menu</source>
        <translation>Menu d’Orvane Pro</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;Preference...</source>
        <translation>Pré&amp;férences...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TPrefDlg</name>
    <message>
        <source>Orvane Pro  Preference</source>
        <translation>Orvane Pro  Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Format de la date</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Heure :</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Format de l’heure</translation>
    </message>
    <message>
        <source>Shows U: free memory and G: idle processor time, in percent</source>
        <translation>Affiche U : mémoire libre et G : temps processeur inactif, en pourcentage</translation>
    </message>
    <message>
        <source>Display &amp;Resource</source>
        <translation>Afficher les &amp;ressources</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message>
        <source>&amp;Font &amp;&amp;</source>
        <translation>&amp;Police &amp;&amp;</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Arrière-plan</translation>
    </message>
    <message>
        <source>Background color: click, or press Space or Alt+B</source>
        <translation>Couleur de fond : cliquez, ou appuyez sur Espace ou Alt+B</translation>
    </message>
    <message>
        <source>Opens the color chooser for the background of the clock (Alt+B).</source>
        <translation>Ouvre le choix de la couleur de fond de l’horloge (Alt+B).</translation>
    </message>
    <message>
        <source>Font: click, or press Space or Alt+F</source>
        <translation>Police : cliquez, ou appuyez sur Espace ou Alt+F</translation>
    </message>
    <message>
        <source>Opens the font chooser for the text of the clock (Alt+F); shows the font chosen.</source>
        <translation>Ouvre le choix de la police du texte de l’horloge (Alt+F) ; affiche la police choisie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rouge %1, vert %2, bleu %3</translation>
    </message>
    <message>
        <source>%1, %2 pt</source>
        <translation>%1, %2 pt</translation>
    </message>
</context>
<context>
    <name>orv::FileWalk</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the working folder: %1</source>
        <translation>le dossier de travail est inaccessible : %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>%1: too many links</source>
        <translation>%1 : trop de liens</translation>
    </message>
    <message>
        <source>the link %1 may not be followed: it is another user&apos;s, in a folder open to all that is neither the user&apos;s nor the link owner&apos;s</source>
        <translation>le lien %1 ne peut pas être suivi : il appartient à un autre utilisateur et se trouve dans un dossier ouvert à tous qui n’appartient ni à l’utilisateur ni au propriétaire du lien</translation>
    </message>
    <message>
        <source>%1: the link changed while it was read</source>
        <translation>%1 : le lien a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, FIFO or socket)</source>
        <translation>%1 n’est pas un fichier ordinaire (c’est un périphérique, une FIFO ou un socket)</translation>
    </message>
    <message>
        <source>a link leads to %1, another user&apos;s file</source>
        <translation>un lien mène à %1, le fichier d’un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>a link leads to %1, which does not exist</source>
        <translation>un lien mène à %1, qui n’existe pas</translation>
    </message>
    <message>
        <source>a link leads into %1, another user&apos;s folder</source>
        <translation>un lien mène dans %1, le dossier d’un autre utilisateur</translation>
    </message>
    <message>
        <source>the folder of %1 takes no new file</source>
        <translation>le dossier de %1 n’accepte aucun nouveau fichier</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>l’écriture de %1 a échoué : %2</translation>
    </message>
</context>
<context>
    <name>orv::FontChooser</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
</context>
<context>
    <name>orv::Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>orv::Settings</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be found: %2</source>
        <translation>Le dossier de %1 est introuvable : %2</translation>
    </message>
    <message>
        <source>%1 (no absolute path)</source>
        <translation>%1 (pas un chemin absolu)</translation>
    </message>
    <message>
        <source>the home folder (HOME is not set, and the user has none)</source>
        <translation>le dossier personnel (HOME n’est pas défini et l’utilisateur n’en a aucun)</translation>
    </message>
</context>
<context>
    <name>orv::StripToolTip</name>
    <message>
        <source>U: %1% free memory</source>
        <translation>U : %1 % de mémoire libre</translation>
    </message>
    <message>
        <source>G: %1% idle processor time</source>
        <translation>G : %1 % de temps processeur inactif</translation>
    </message>
</context>
<context>
    <name>orvtimer</name>
    <message>
        <source>no home folder to keep the autostart entry in</source>
        <translation>aucun dossier personnel où garder l’entrée de démarrage automatique</translation>
    </message>
    <message>
        <source>the executable&apos;s path cannot be named in an autostart entry: %1</source>
        <translation>le chemin de l’exécutable ne peut pas figurer dans une entrée de démarrage automatique : %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>A clock strip docked to the top or bottom edge of the screen.</source>
        <translation>Une bande d’horloge ancrée au bord supérieur ou inférieur de l’écran.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>With on, starts the clock with each session; with off, no longer; alone, tells which.</source>
        <translation>Avec on, lance l’horloge à chaque session ; avec off, ne la lance plus ; seul, indique lequel s’applique.</translation>
    </message>
    <message>
        <source>The word for --autostart.</source>
        <translation>Le mot pour --autostart.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &apos;%1&apos;.</source>
        <translation>--autostart prend on ou off, pas « %1 ».</translation>
    </message>
    <message>
        <source>Usage: orvtimer [--help] [--version] [--autostart [on|off]]</source>
        <translation>Utilisation : orvtimer [--help] [--version] [--autostart [on|off]]</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Fichier de paramètres : %1</translation>
    </message>
    <message>
        <source>no display to show the clock on (DISPLAY is not set)</source>
        <translation>aucun affichage où montrer l’horloge (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>cannot open display &quot;%1&quot;</source>
        <translation>impossible d’ouvrir l’affichage « %1 »</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>le système de fenêtres n’a pas pu démarrer : %1</translation>
    </message>
    <message>
        <source>no private folder for the single-instance lock; another copy may start</source>
        <translation>aucun dossier privé pour le verrou d’instance unique ; une autre copie peut démarrer</translation>
    </message>
    <message>
        <source>no single-instance lock at %1; another copy may start</source>
        <translation>aucun verrou d’instance unique à %1 ; une autre copie peut démarrer</translation>
    </message>
    <message>
        <source>another copy holds %1 but neither shows its strip nor ends; gave up after %2 s</source>
        <translation>une autre copie détient %1 mais n’affiche pas sa bande et ne se termine pas ; abandon après %2 s</translation>
    </message>
    <message>
        <source>the strip needs X11 or XWayland, or a Wayland compositor with the wlr layer-shell protocol, and this Wayland display offers neither: turn on XWayland in the compositor (Debian: apt install xwayland) so that DISPLAY is set, or use a compositor with layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</source>
        <translation>la bande a besoin de X11 ou de XWayland, ou d’un compositeur Wayland doté du protocole wlr layer-shell, et cet affichage Wayland n’offre ni l’un ni l’autre : activez XWayland dans le compositeur (Debian : apt install xwayland) pour que DISPLAY soit défini, ou utilisez un compositeur doté du layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>%1 is not a regular file of the user&apos;s own</source>
        <translation>%1 n’est pas un fichier ordinaire appartenant à l’utilisateur</translation>
    </message>
    <message>
        <source>cannot remove %1: %2; left as it is</source>
        <translation>impossible de supprimer %1 : %2 ; laissé tel quel</translation>
    </message>
    <message>
        <source>%1 was deleted or replaced since this copy started</source>
        <translation>%1 a été supprimé ou remplacé depuis le démarrage de cette copie</translation>
    </message>
    <message>
        <source>cannot tell where this executable is: %1</source>
        <translation>impossible de savoir où se trouve cet exécutable : %1</translation>
    </message>
</context>
</TS>
