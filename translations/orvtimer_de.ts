<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Desktop Clock</source>
        <translation>Schreibtischuhr</translation>
    </message>
    <message>
        <source>Clock strip docked to the screen edge</source>
        <translation>Uhrenleiste am Bildschirmrand</translation>
    </message>
    <message>
        <source>clock;time;date;strip;panel;memory;CPU;</source>
        <translation>Uhr;Uhrzeit;Zeit;Datum;Leiste;Panel;Speicher;Prozessor;CPU;</translation>
    </message>
    <message>
        <source>Clock strip docked to the top or bottom edge of the screen</source>
        <translation>Uhrenleiste am oberen oder unteren Bildschirmrand</translation>
    </message>
    <message>
        <source>Orvane Pro shows one borderless strip at the top or the bottom edge of the screen with the date and the time in a choice of patterns, optionally followed by free memory and idle CPU in percent.</source>
        <translation>Orvane Pro zeigt eine rahmenlose Leiste am oberen oder unteren Bildschirmrand mit Datum und Uhrzeit in einem wählbaren Format, auf Wunsch gefolgt von freiem Arbeitsspeicher und ungenutzter Prozessorzeit in Prozent.</translation>
    </message>
    <message>
        <source>Its menu moves the strip along its edge or to the other edge and sets the patterns, the figures, staying on top, the font and the background colour. Ctrl+C copies the text shown. Only one copy runs per user.</source>
        <translation>Das Menü verschiebt die Leiste entlang ihres Rands oder an den anderen Rand und stellt Formate, Anzeigen, Vordergrund, Schrift und Hintergrundfarbe ein. Strg+C kopiert den angezeigten Text. Je Benutzer läuft nur eine Kopie.</translation>
    </message>
    <message>
        <source>The strip at the top of the screen</source>
        <translation>Die Leiste am oberen Bildschirmrand</translation>
    </message>
    <message>
        <source>The preferences</source>
        <translation>Die Einstellungen</translation>
    </message>
    <message>
        <source>The about box</source>
        <translation>Das Info-Fenster</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>Schrift&amp;art:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>S&amp;til:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett kursiv</translation>
    </message>
    <message>
        <source>Choose a size from 6 to 72 points.</source>
        <translation>Eine Größe von 6 bis 72 Punkt wählen.</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Schriftstil</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>Beispiel der Schrift</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Orvane Pro</source>
        <translation>Über Orvane Pro</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvane Pro developers</source>
        <translation>Copyright (C) 2026 Die Orvane-Pro-Entwickler</translation>
    </message>
    <message>
        <source>Contact: orvane-pro@example.org</source>
        <translation>Kontakt: orvane-pro@example.org</translation>
    </message>
    <message>
        <source>Built with C++ and Qt</source>
        <translation>Erstellt mit C++ und Qt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvane Pro icon</source>
        <translation>Orvane-Pro-Symbol</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Preference...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Been&amp;den</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Orvane Pro clock</source>
        <translation>Orvane-Pro-Uhr</translation>
    </message>
    <message>
        <source>The date and the time. Shift+F10 or the Menu key opens the menu, Ctrl+C copies the text.</source>
        <translation>Datum und Uhrzeit. Umschalt+F10 oder die Menütaste öffnet das Menü, Strg+C kopiert den Text.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>U: free memory and G: idle processor time, in percent, follow when they are shown.</source>
        <translation>Wenn angezeigt, folgen U: freier Arbeitsspeicher und G: ungenutzte Prozessorzeit, in Prozent.</translation>
    </message>
    <message>
        <source>Orvane Pro menu</source>
        <translation>Orvane-Pro-Menü</translation>
    </message>
</context>
<context>
    <name>TPrefDlg</name>
    <message>
        <source>Orvane Pro  Preference</source>
        <translation>Orvane Pro  Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>Display &amp;Resource</source>
        <translation>&amp;Ressourcen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Font &amp;&amp;</source>
        <translation>Schri&amp;ft &amp;&amp;</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Shows U: free memory and G: idle processor time, in percent</source>
        <translation>Zeigt U: freien Arbeitsspeicher und G: ungenutzte Prozessorzeit, in Prozent</translation>
    </message>
    <message>
        <source>Background color: click, or press Space or Alt+B</source>
        <translation>Hintergrundfarbe: klicken, oder Leertaste oder Alt+B drücken</translation>
    </message>
    <message>
        <source>Opens the color chooser for the background of the clock (Alt+B).</source>
        <translation>Öffnet die Farbauswahl für den Hintergrund der Uhr (Alt+B).</translation>
    </message>
    <message>
        <source>Font: click, or press Space or Alt+F</source>
        <translation>Schrift: klicken, oder Leertaste oder Alt+F drücken</translation>
    </message>
    <message>
        <source>Opens the font chooser for the text of the clock (Alt+F); shows the font chosen.</source>
        <translation>Öffnet die Schriftauswahl für den Text der Uhr (Alt+F); zeigt die gewählte Schrift.</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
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
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the working folder: %1</source>
        <translation>der Arbeitsordner ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1: too many links</source>
        <translation>%1: zu viele Verknüpfungen</translation>
    </message>
    <message>
        <source>the link %1 may not be followed: it is another user&apos;s, in a folder open to all that is neither the user&apos;s nor the link owner&apos;s</source>
        <translation>der Verknüpfung %1 darf nicht gefolgt werden: sie gehört einem anderen Benutzer und liegt in einem für alle offenen Ordner, der weder dem Benutzer noch dem Eigentümer der Verknüpfung gehört</translation>
    </message>
    <message>
        <source>%1: the link changed while it was read</source>
        <translation>%1: die Verknüpfung hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, FIFO or socket)</source>
        <translation>%1 ist keine reguläre Datei (sondern ein Gerät, eine FIFO oder ein Socket)</translation>
    </message>
    <message>
        <source>a link leads to %1, another user&apos;s file</source>
        <translation>eine Verknüpfung führt zu %1, der Datei eines anderen Benutzers</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>a link leads to %1, which does not exist</source>
        <translation>eine Verknüpfung führt ins Leere: %1 existiert nicht</translation>
    </message>
    <message>
        <source>a link leads into %1, another user&apos;s folder</source>
        <translation>eine Verknüpfung führt in %1, den Ordner eines anderen Benutzers</translation>
    </message>
    <message>
        <source>the folder of %1 takes no new file</source>
        <translation>im Ordner von %1 lässt sich keine neue Datei anlegen</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>Schreiben von %1 fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>orv::FontChooser</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
</context>
<context>
    <name>orv::Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>orv::Settings</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be found: %2</source>
        <translation>Der Ordner für %1 kann nicht gefunden werden: %2</translation>
    </message>
    <message>
        <source>%1 (no absolute path)</source>
        <translation>%1 (kein absoluter Pfad)</translation>
    </message>
    <message>
        <source>the home folder (HOME is not set, and the user has none)</source>
        <translation>der Persönliche Ordner (HOME ist nicht gesetzt, und der Benutzer hat keinen)</translation>
    </message>
</context>
<context>
    <name>orv::StripToolTip</name>
    <message>
        <source>U: %1% free memory</source>
        <translation>U: %1 % freier Arbeitsspeicher</translation>
    </message>
    <message>
        <source>G: %1% idle processor time</source>
        <translation>G: %1 % ungenutzte Prozessorzeit</translation>
    </message>
</context>
<context>
    <name>orvtimer</name>
    <message>
        <source>A clock strip docked to the top or bottom edge of the screen.</source>
        <translation>Eine Uhrenleiste am oberen oder unteren Bildschirmrand.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>With on, starts the clock with each session; with off, no longer; alone, tells which.</source>
        <translation>Mit on startet die Uhr mit jeder Sitzung, mit off nicht mehr; ohne Wort zeigt es den aktuellen Stand.</translation>
    </message>
    <message>
        <source>The word for --autostart.</source>
        <translation>on oder off für --autostart.</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &apos;%1&apos;.</source>
        <translation>--autostart nimmt on oder off, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: orvtimer [--help] [--version] [--autostart [on|off]]</source>
        <translation>Aufruf: orvtimer [--help] [--version] [--autostart [on|off]]</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Einstellungsdatei: %1</translation>
    </message>
    <message>
        <source>no home folder to keep the autostart entry in</source>
        <translation>kein Persönlicher Ordner für den Autostart-Eintrag</translation>
    </message>
    <message>
        <source>the executable&apos;s path cannot be named in an autostart entry: %1</source>
        <translation>der Pfad des Programms lässt sich in keinem Autostart-Eintrag angeben: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no display to show the clock on (DISPLAY is not set)</source>
        <translation>keine Anzeige für die Uhr (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot open display &quot;%1&quot;</source>
        <translation>Anzeige „%1“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>das Fenstersystem konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>no private folder for the single-instance lock; another copy may start</source>
        <translation>kein privater Ordner für die Einzelinstanz-Sperre; eine weitere Kopie kann starten</translation>
    </message>
    <message>
        <source>no single-instance lock at %1; another copy may start</source>
        <translation>keine Einzelinstanz-Sperre unter %1; eine weitere Kopie kann starten</translation>
    </message>
    <message>
        <source>another copy holds %1 but neither shows its strip nor ends; gave up after %2 s</source>
        <translation>eine andere Kopie hält %1, zeigt aber weder ihre Leiste noch endet sie; nach %2 s aufgegeben</translation>
    </message>
    <message>
        <source>the strip needs X11 or XWayland, or a Wayland compositor with the wlr layer-shell protocol, and this Wayland display offers neither: turn on XWayland in the compositor (Debian: apt install xwayland) so that DISPLAY is set, or use a compositor with layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</source>
        <translation>die Leiste braucht X11 oder XWayland oder einen Wayland-Compositor mit dem Protokoll wlr layer-shell, und diese Wayland-Anzeige bietet keins davon: XWayland im Compositor einschalten (Debian: apt install xwayland), damit DISPLAY gesetzt ist, oder einen Compositor mit Layer-Shell verwenden (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformationen an.</translation>
    </message>
    <message>
        <source>%1 is not a regular file of the user&apos;s own</source>
        <translation>%1 ist keine reguläre Datei des Benutzers</translation>
    </message>
    <message>
        <source>cannot remove %1: %2; left as it is</source>
        <translation>%1 kann nicht entfernt werden: %2; bleibt unverändert</translation>
    </message>
    <message>
        <source>%1 was deleted or replaced since this copy started</source>
        <translation>%1 wurde seit dem Start dieser Kopie gelöscht oder ersetzt</translation>
    </message>
    <message>
        <source>cannot tell where this executable is: %1</source>
        <translation>Ort dieses Programms nicht ermittelbar: %1</translation>
    </message>
</context>
</TS>
