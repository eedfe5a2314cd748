<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Desktop Clock</source>
        <translation>Orologio da scrivania</translation>
    </message>
    <message>
        <source>Clock strip docked to the screen edge</source>
        <translation>Barra dell&apos;orologio ancorata al bordo dello schermo</translation>
    </message>
    <message>
        <source>clock;time;date;strip;panel;memory;CPU;</source>
        <translation>orologio;ora;data;barra;pannello;memoria;CPU;</translation>
    </message>
    <message>
        <source>Clock strip docked to the top or bottom edge of the screen</source>
        <translation>Barra dell&apos;orologio ancorata al bordo superiore o inferiore dello schermo</translation>
    </message>
    <message>
        <source>Orvane Pro shows one borderless strip at the top or the bottom edge of the screen with the date and the time in a choice of patterns, optionally followed by free memory and idle CPU in percent.</source>
        <translation>Orvane Pro mostra una barra senza bordi sul bordo superiore o inferiore dello schermo con la data e l&apos;ora in una scelta di formati, seguite a richiesta dalla memoria libera e dal tempo di processore inattivo in percentuale.</translation>
    </message>
    <message>
        <source>Its menu moves the strip along its edge or to the other edge and sets the patterns, the figures, staying on top, the font and the background colour. Ctrl+C copies the text shown. Only one copy runs per user.</source>
        <translation>Il suo menu sposta la barra lungo il suo bordo o sull&apos;altro bordo e imposta i formati, i valori, la permanenza in primo piano, il carattere e il colore di sfondo. Ctrl+C copia il testo mostrato. Per ogni utente è in esecuzione una sola copia.</translation>
    </message>
    <message>
        <source>The strip at the top of the screen</source>
        <translation>La barra in cima allo schermo</translation>
    </message>
    <message>
        <source>The preferences</source>
        <translation>Le preferenze</translation>
    </message>
    <message>
        <source>The about box</source>
        <translation>La finestra Informazioni</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;ile:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Nome del carattere</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Stile del carattere</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Grassetto corsivo</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensione del carattere</translation>
    </message>
    <message>
        <source>Choose a size from 6 to 72 points.</source>
        <translation>Scegliere una dimensione da 6 a 72 punti.</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barrato</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>C&amp;olore:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>Anteprima del carattere</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Orvane Pro</source>
        <translation>Informazioni su Orvane Pro</translation>
    </message>
    <message>
        <source>Orvane Pro icon</source>
        <translation>Icona di Orvane Pro</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvane Pro developers</source>
        <translation>Copyright (C) 2026 Gli sviluppatori di Orvane Pro</translation>
    </message>
    <message>
        <source>Contact: orvane-pro@example.org</source>
        <translation>Contatto: orvane-pro@example.org</translation>
    </message>
    <message>
        <source>Built with C++ and Qt</source>
        <translation>Realizzato con C++ e Qt</translation>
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
        <translation>Orologio Orvane Pro</translation>
    </message>
    <message>
        <source>The date and the time. Shift+F10 or the Menu key opens the menu, Ctrl+C copies the text.</source>
        <translation>La data e l&apos;ora. Maiusc+F10 o il tasto Menu apre il menu, Ctrl+C copia il testo.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>U: free memory and G: idle processor time, in percent, follow when they are shown.</source>
        <translation>Quando sono mostrati, seguono U: memoria libera e G: tempo di processore inattivo, in percentuale.</translation>
    </message>
    <message>
        <source>Orvane Pro menu</source>
        <translation>Menu di Orvane Pro</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Sposta</translation>
    </message>
    <message>
        <source>&amp;Preference...</source>
        <translation>&amp;Preferenze...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>TPrefDlg</name>
    <message>
        <source>Orvane Pro  Preference</source>
        <translation>Orvane Pro  Preferenze</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formato della data</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Ora:</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Formato dell&apos;ora</translation>
    </message>
    <message>
        <source>Shows U: free memory and G: idle processor time, in percent</source>
        <translation>Mostra U: memoria libera e G: tempo di processore inattivo, in percentuale</translation>
    </message>
    <message>
        <source>Display &amp;Resource</source>
        <translation>Mostra &amp;risorse</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>&amp;Font &amp;&amp;</source>
        <translation>&amp;Carattere &amp;&amp;</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Sfondo</translation>
    </message>
    <message>
        <source>Background color: click, or press Space or Alt+B</source>
        <translation>Colore di sfondo: fare clic, o premere Spazio o Alt+B</translation>
    </message>
    <message>
        <source>Opens the color chooser for the background of the clock (Alt+B).</source>
        <translation>Apre la scelta del colore di sfondo dell&apos;orologio (Alt+B).</translation>
    </message>
    <message>
        <source>Font: click, or press Space or Alt+F</source>
        <translation>Carattere: fare clic, o premere Spazio o Alt+F</translation>
    </message>
    <message>
        <source>Opens the font chooser for the text of the clock (Alt+F); shows the font chosen.</source>
        <translation>Apre la scelta del carattere del testo dell&apos;orologio (Alt+F); mostra il carattere scelto.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rosso %1, verde %2, blu %3</translation>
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
        <translation>impossibile accedere alla cartella di lavoro: %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>%1: too many links</source>
        <translation>%1: troppi collegamenti</translation>
    </message>
    <message>
        <source>the link %1 may not be followed: it is another user&apos;s, in a folder open to all that is neither the user&apos;s nor the link owner&apos;s</source>
        <translation>il collegamento %1 non può essere seguito: appartiene a un altro utente e si trova in una cartella aperta a tutti che non è né dell&apos;utente né del proprietario del collegamento</translation>
    </message>
    <message>
        <source>%1: the link changed while it was read</source>
        <translation>%1: il collegamento è cambiato durante la lettura</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 è una cartella</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, FIFO or socket)</source>
        <translation>%1 non è un file normale (è un dispositivo, una FIFO o un socket)</translation>
    </message>
    <message>
        <source>a link leads to %1, another user&apos;s file</source>
        <translation>un collegamento porta a %1, un file di un altro utente</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 è di sola lettura</translation>
    </message>
    <message>
        <source>a link leads to %1, which does not exist</source>
        <translation>un collegamento porta a %1, che non esiste</translation>
    </message>
    <message>
        <source>a link leads into %1, another user&apos;s folder</source>
        <translation>un collegamento porta nella cartella %1, che è di un altro utente</translation>
    </message>
    <message>
        <source>the folder of %1 takes no new file</source>
        <translation>la cartella di %1 non accetta nuovi file</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>scrittura di %1 non riuscita: %2</translation>
    </message>
</context>
<context>
    <name>orv::FontChooser</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>orv::Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>orv::Settings</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Impossibile scrivere su %1</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be found: %2</source>
        <translation>Impossibile trovare la cartella per %1: %2</translation>
    </message>
    <message>
        <source>%1 (no absolute path)</source>
        <translation>%1 (non è un percorso assoluto)</translation>
    </message>
    <message>
        <source>the home folder (HOME is not set, and the user has none)</source>
        <translation>la cartella home (HOME non è impostata e l&apos;utente non ne ha una)</translation>
    </message>
</context>
<context>
    <name>orv::StripToolTip</name>
    <message>
        <source>U: %1% free memory</source>
        <translation>U: %1% di memoria libera</translation>
    </message>
    <message>
        <source>G: %1% idle processor time</source>
        <translation>G: %1% di tempo di processore inattivo</translation>
    </message>
</context>
<context>
    <name>orvtimer</name>
    <message>
        <source>no home folder to keep the autostart entry in</source>
        <translation>nessuna cartella home dove tenere la voce di avvio automatico</translation>
    </message>
    <message>
        <source>the executable&apos;s path cannot be named in an autostart entry: %1</source>
        <translation>il percorso dell&apos;eseguibile non può comparire in una voce di avvio automatico: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>A clock strip docked to the top or bottom edge of the screen.</source>
        <translation>Una barra dell&apos;orologio ancorata al bordo superiore o inferiore dello schermo.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>With on, starts the clock with each session; with off, no longer; alone, tells which.</source>
        <translation>Con on, avvia l&apos;orologio con ogni sessione; con off, non più; da solo, dice quale vale.</translation>
    </message>
    <message>
        <source>The word for --autostart.</source>
        <translation>La parola per --autostart.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &apos;%1&apos;.</source>
        <translation>--autostart accetta on o off, non «%1».</translation>
    </message>
    <message>
        <source>Usage: orvtimer [--help] [--version] [--autostart [on|off]]</source>
        <translation>Uso: orvtimer [--help] [--version] [--autostart [on|off]]</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>File delle impostazioni: %1</translation>
    </message>
    <message>
        <source>no display to show the clock on (DISPLAY is not set)</source>
        <translation>nessun display su cui mostrare l&apos;orologio (DISPLAY non è impostata)</translation>
    </message>
    <message>
        <source>cannot open display &quot;%1&quot;</source>
        <translation>impossibile aprire il display «%1»</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>impossibile avviare il sistema di finestre: %1</translation>
    </message>
    <message>
        <source>no private folder for the single-instance lock; another copy may start</source>
        <translation>nessuna cartella privata per il blocco di istanza unica; un&apos;altra copia può avviarsi</translation>
    </message>
    <message>
        <source>no single-instance lock at %1; another copy may start</source>
        <translation>nessun blocco di istanza unica in %1; un&apos;altra copia può avviarsi</translation>
    </message>
    <message>
        <source>another copy holds %1 but neither shows its strip nor ends; gave up after %2 s</source>
        <translation>un&apos;altra copia tiene %1 ma non mostra la sua barra né termina; rinuncia dopo %2 s</translation>
    </message>
    <message>
        <source>the strip needs X11 or XWayland, or a Wayland compositor with the wlr layer-shell protocol, and this Wayland display offers neither: turn on XWayland in the compositor (Debian: apt install xwayland) so that DISPLAY is set, or use a compositor with layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</source>
        <translation>la barra richiede X11 o XWayland, oppure un compositor Wayland con il protocollo wlr layer-shell, e questo display Wayland non offre né l&apos;uno né l&apos;altro: attivare XWayland nel compositor (Debian: apt install xwayland) in modo che DISPLAY sia impostata, oppure usare un compositor con layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>%1 is not a regular file of the user&apos;s own</source>
        <translation>%1 non è un file normale dell&apos;utente stesso</translation>
    </message>
    <message>
        <source>cannot remove %1: %2; left as it is</source>
        <translation>impossibile rimuovere %1: %2; lasciato com&apos;è</translation>
    </message>
    <message>
        <source>%1 was deleted or replaced since this copy started</source>
        <translation>%1 è stato eliminato o sostituito dall&apos;avvio di questa copia</translation>
    </message>
    <message>
        <source>cannot tell where this executable is: %1</source>
        <translation>impossibile sapere dove si trova questo eseguibile: %1</translation>
    </message>
</context>
</TS>
