<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Desktop Clock</source>
        <translation>Zegar na pulpicie</translation>
    </message>
    <message>
        <source>Clock strip docked to the screen edge</source>
        <translation>Pasek zegara przy krawędzi ekranu</translation>
    </message>
    <message>
        <source>clock;time;date;strip;panel;memory;CPU;</source>
        <translation>zegar;czas;godzina;data;pasek;panel;pamięć;procesor;</translation>
    </message>
    <message>
        <source>Clock strip docked to the top or bottom edge of the screen</source>
        <translation>Pasek zegara przy górnej lub dolnej krawędzi ekranu</translation>
    </message>
    <message>
        <source>Orvane Pro shows one borderless strip at the top or the bottom edge of the screen with the date and the time in a choice of patterns, optionally followed by free memory and idle CPU in percent.</source>
        <translation>Orvane Pro wyświetla jeden pasek bez obramowania przy górnej lub dolnej krawędzi ekranu z datą i godziną w wybranym formacie, a na życzenie także z wolną pamięcią i bezczynnym czasem procesora w procentach.</translation>
    </message>
    <message>
        <source>Its menu moves the strip along its edge or to the other edge and sets the patterns, the figures, staying on top, the font and the background colour. Ctrl+C copies the text shown. Only one copy runs per user.</source>
        <translation>Jego menu przesuwa pasek wzdłuż krawędzi lub na drugą krawędź i ustawia formaty, wskaźniki, pozostawanie na wierzchu, czcionkę i kolor tła. Ctrl+C kopiuje wyświetlany tekst. Dla każdego użytkownika działa tylko jedna kopia.</translation>
    </message>
    <message>
        <source>The strip at the top of the screen</source>
        <translation>Pasek u góry ekranu</translation>
    </message>
    <message>
        <source>The preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>The about box</source>
        <translation>Okno O programie</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Czcionka:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;yl:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Rozmiar:</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Nazwa czcionki</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Styl czcionki</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Zwykła</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubiona</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Pogrubiona kursywa</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Choose a size from 6 to 72 points.</source>
        <translation>Wybierz rozmiar od 6 do 72 punktów.</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Przekreślenie</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dkreślenie</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>K&amp;olor:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>Przykład czcionki</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Orvane Pro</source>
        <translation>O programie Orvane Pro</translation>
    </message>
    <message>
        <source>Orvane Pro icon</source>
        <translation>Ikona programu Orvane Pro</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvane Pro developers</source>
        <translation>Copyright (C) 2026 Twórcy programu Orvane Pro</translation>
    </message>
    <message>
        <source>Contact: orvane-pro@example.org</source>
        <translation>Kontakt: orvane-pro@example.org</translation>
    </message>
    <message>
        <source>Built with C++ and Qt</source>
        <translation>Zbudowano w C++ i Qt</translation>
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
        <translation>Zegar Orvane Pro</translation>
    </message>
    <message>
        <source>The date and the time. Shift+F10 or the Menu key opens the menu, Ctrl+C copies the text.</source>
        <translation>Data i godzina. Shift+F10 lub klawisz Menu otwiera menu, Ctrl+C kopiuje tekst.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>U: free memory and G: idle processor time, in percent, follow when they are shown.</source>
        <translation>Jeśli są wyświetlane, dalej następują U: wolna pamięć i G: bezczynny czas procesora, w procentach.</translation>
    </message>
    <message>
        <source>Orvane Pro menu</source>
        <translation>Menu programu Orvane Pro</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Przesuń</translation>
    </message>
    <message>
        <source>&amp;Preference...</source>
        <translation>Pr&amp;eferencje...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>TPrefDlg</name>
    <message>
        <source>Orvane Pro  Preference</source>
        <translation>Orvane Pro  Preferencje</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Format daty</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Godzina:</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Format godziny</translation>
    </message>
    <message>
        <source>Shows U: free memory and G: idle processor time, in percent</source>
        <translation>Pokazuje U: wolną pamięć i G: bezczynny czas procesora, w procentach</translation>
    </message>
    <message>
        <source>Display &amp;Resource</source>
        <translation>Pokaż &amp;zasoby</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>Zawsze na &amp;wierzchu</translation>
    </message>
    <message>
        <source>&amp;Font &amp;&amp;</source>
        <translation>&amp;Czcionka &amp;&amp;</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Tło</translation>
    </message>
    <message>
        <source>Background color: click, or press Space or Alt+B</source>
        <translation>Kolor tła: kliknij albo naciśnij Spację lub Alt+B</translation>
    </message>
    <message>
        <source>Opens the color chooser for the background of the clock (Alt+B).</source>
        <translation>Otwiera wybór koloru tła zegara (Alt+B).</translation>
    </message>
    <message>
        <source>Font: click, or press Space or Alt+F</source>
        <translation>Czcionka: kliknij albo naciśnij Spację lub Alt+F</translation>
    </message>
    <message>
        <source>Opens the font chooser for the text of the clock (Alt+F); shows the font chosen.</source>
        <translation>Otwiera wybór czcionki tekstu zegara (Alt+F); pokazuje wybraną czcionkę.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>czerwony %1, zielony %2, niebieski %3</translation>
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
        <translation>brak dostępu do katalogu roboczego: %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>nie można utworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <source>%1: too many links</source>
        <translation>%1: zbyt wiele dowiązań</translation>
    </message>
    <message>
        <source>the link %1 may not be followed: it is another user&apos;s, in a folder open to all that is neither the user&apos;s nor the link owner&apos;s</source>
        <translation>nie można podążyć za dowiązaniem %1: należy ono do innego użytkownika i leży w katalogu otwartym dla wszystkich, który nie należy ani do użytkownika, ani do właściciela dowiązania</translation>
    </message>
    <message>
        <source>%1: the link changed while it was read</source>
        <translation>%1: dowiązanie zmieniło się podczas odczytu</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 jest katalogiem</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>katalog %1 nie istnieje</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, FIFO or socket)</source>
        <translation>%1 nie jest zwykłym plikiem (to urządzenie, FIFO lub gniazdo)</translation>
    </message>
    <message>
        <source>a link leads to %1, another user&apos;s file</source>
        <translation>dowiązanie prowadzi do %1, pliku innego użytkownika</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 jest tylko do odczytu</translation>
    </message>
    <message>
        <source>a link leads to %1, which does not exist</source>
        <translation>dowiązanie prowadzi donikąd: %1 nie istnieje</translation>
    </message>
    <message>
        <source>a link leads into %1, another user&apos;s folder</source>
        <translation>dowiązanie prowadzi do katalogu %1, który należy do innego użytkownika</translation>
    </message>
    <message>
        <source>the folder of %1 takes no new file</source>
        <translation>w katalogu pliku %1 nie można utworzyć nowego pliku</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>zapis %1 nie powiódł się: %2</translation>
    </message>
</context>
<context>
    <name>orv::FontChooser</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
</context>
<context>
    <name>orv::Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>orv::Settings</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be found: %2</source>
        <translation>Nie można znaleźć katalogu dla %1: %2</translation>
    </message>
    <message>
        <source>%1 (no absolute path)</source>
        <translation>%1 (nie jest to ścieżka bezwzględna)</translation>
    </message>
    <message>
        <source>the home folder (HOME is not set, and the user has none)</source>
        <translation>katalog domowy (HOME nie jest ustawione, a użytkownik nie ma żadnego)</translation>
    </message>
</context>
<context>
    <name>orv::StripToolTip</name>
    <message>
        <source>U: %1% free memory</source>
        <translation>U: %1% wolnej pamięci</translation>
    </message>
    <message>
        <source>G: %1% idle processor time</source>
        <translation>G: %1% bezczynnego czasu procesora</translation>
    </message>
</context>
<context>
    <name>orvtimer</name>
    <message>
        <source>no home folder to keep the autostart entry in</source>
        <translation>brak katalogu domowego na wpis automatycznego uruchamiania</translation>
    </message>
    <message>
        <source>the executable&apos;s path cannot be named in an autostart entry: %1</source>
        <translation>ścieżki pliku wykonywalnego nie da się zapisać we wpisie automatycznego uruchamiania: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>nie można zapisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>A clock strip docked to the top or bottom edge of the screen.</source>
        <translation>Pasek zegara przy górnej lub dolnej krawędzi ekranu.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>With on, starts the clock with each session; with off, no longer; alone, tells which.</source>
        <translation>Z on uruchamia zegar z każdą sesją; z off już nie; samo podaje, co obowiązuje.</translation>
    </message>
    <message>
        <source>The word for --autostart.</source>
        <translation>Słowo dla --autostart.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &apos;%1&apos;.</source>
        <translation>--autostart przyjmuje on lub off, a nie „%1”.</translation>
    </message>
    <message>
        <source>Usage: orvtimer [--help] [--version] [--autostart [on|off]]</source>
        <translation>Użycie: orvtimer [--help] [--version] [--autostart [on|off]]</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Plik ustawień: %1</translation>
    </message>
    <message>
        <source>no display to show the clock on (DISPLAY is not set)</source>
        <translation>brak ekranu, na którym można pokazać zegar (DISPLAY nie jest ustawione)</translation>
    </message>
    <message>
        <source>cannot open display &quot;%1&quot;</source>
        <translation>nie można otworzyć ekranu „%1”</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>nie udało się uruchomić systemu okien: %1</translation>
    </message>
    <message>
        <source>no private folder for the single-instance lock; another copy may start</source>
        <translation>brak prywatnego katalogu na blokadę pojedynczej kopii; może uruchomić się inna kopia</translation>
    </message>
    <message>
        <source>no single-instance lock at %1; another copy may start</source>
        <translation>brak blokady pojedynczej kopii w %1; może uruchomić się inna kopia</translation>
    </message>
    <message>
        <source>another copy holds %1 but neither shows its strip nor ends; gave up after %2 s</source>
        <translation>inna kopia trzyma %1, ale ani nie pokazuje paska, ani się nie kończy; rezygnacja po %2 s</translation>
    </message>
    <message>
        <source>the strip needs X11 or XWayland, or a Wayland compositor with the wlr layer-shell protocol, and this Wayland display offers neither: turn on XWayland in the compositor (Debian: apt install xwayland) so that DISPLAY is set, or use a compositor with layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</source>
        <translation>pasek wymaga X11 lub XWayland albo kompozytora Wayland z protokołem wlr layer-shell, a ten ekran Wayland nie oferuje żadnego z nich: włącz XWayland w kompozytorze (Debian: apt install xwayland), aby ustawić DISPLAY, albo użyj kompozytora z layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>%1 is not a regular file of the user&apos;s own</source>
        <translation>%1 nie jest zwykłym plikiem należącym do użytkownika</translation>
    </message>
    <message>
        <source>cannot remove %1: %2; left as it is</source>
        <translation>nie można usunąć %1: %2; pozostawiono bez zmian</translation>
    </message>
    <message>
        <source>%1 was deleted or replaced since this copy started</source>
        <translation>%1 usunięto lub zastąpiono od uruchomienia tej kopii</translation>
    </message>
    <message>
        <source>cannot tell where this executable is: %1</source>
        <translation>nie można ustalić, gdzie jest ten plik wykonywalny: %1</translation>
    </message>
</context>
</TS>
