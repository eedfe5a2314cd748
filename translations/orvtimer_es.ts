<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Desktop Clock</source>
        <translation>Reloj de escritorio</translation>
    </message>
    <message>
        <source>Clock strip docked to the screen edge</source>
        <translation>Franja de reloj anclada al borde de la pantalla</translation>
    </message>
    <message>
        <source>clock;time;date;strip;panel;memory;CPU;</source>
        <translation>reloj;hora;fecha;franja;panel;memoria;CPU;</translation>
    </message>
    <message>
        <source>Clock strip docked to the top or bottom edge of the screen</source>
        <translation>Franja de reloj anclada al borde superior o inferior de la pantalla</translation>
    </message>
    <message>
        <source>Orvane Pro shows one borderless strip at the top or the bottom edge of the screen with the date and the time in a choice of patterns, optionally followed by free memory and idle CPU in percent.</source>
        <translation>Orvane Pro muestra una franja sin bordes en el borde superior o inferior de la pantalla con la fecha y la hora en varios formatos a elegir, seguidas, si lo desea, de la memoria libre y del tiempo de procesador inactivo en porcentaje.</translation>
    </message>
    <message>
        <source>Its menu moves the strip along its edge or to the other edge and sets the patterns, the figures, staying on top, the font and the background colour. Ctrl+C copies the text shown. Only one copy runs per user.</source>
        <translation>Su menú mueve la franja a lo largo de su borde o al otro borde y ajusta los formatos, las cifras, la permanencia encima, el tipo de letra y el color de fondo. Ctrl+C copia el texto mostrado. Solo se ejecuta una copia por usuario.</translation>
    </message>
    <message>
        <source>The strip at the top of the screen</source>
        <translation>La franja en la parte superior de la pantalla</translation>
    </message>
    <message>
        <source>The preferences</source>
        <translation>Las preferencias</translation>
    </message>
    <message>
        <source>The about box</source>
        <translation>El cuadro Acerca de</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Tipo de letra:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Est&amp;ilo:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Ta&amp;maño:</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Nombre del tipo de letra</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Estilo del tipo de letra</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Negrita cursiva</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño del tipo de letra</translation>
    </message>
    <message>
        <source>Choose a size from 6 to 72 points.</source>
        <translation>Elija un tamaño de 6 a 72 puntos.</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>Muestra del tipo de letra</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Orvane Pro</source>
        <translation>Acerca de Orvane Pro</translation>
    </message>
    <message>
        <source>Orvane Pro icon</source>
        <translation>Icono de Orvane Pro</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvane Pro developers</source>
        <translation>Copyright (C) 2026 Los desarrolladores de Orvane Pro</translation>
    </message>
    <message>
        <source>Contact: orvane-pro@example.org</source>
        <translation>Contacto: orvane-pro@example.org</translation>
    </message>
    <message>
        <source>Built with C++ and Qt</source>
        <translation>Hecho con C++ y Qt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Orvane Pro clock</source>
        <translation>Reloj Orvane Pro</translation>
    </message>
    <message>
        <source>The date and the time. Shift+F10 or the Menu key opens the menu, Ctrl+C copies the text.</source>
        <translation>La fecha y la hora. Mayús+F10 o la tecla Menú abre el menú, Ctrl+C copia el texto.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>U: free memory and G: idle processor time, in percent, follow when they are shown.</source>
        <translation>Cuando se muestran, siguen U: memoria libre y G: tiempo de procesador inactivo, en porcentaje.</translation>
    </message>
    <message>
        <source>Orvane Pro menu</source>
        <translation>Menú de Orvane Pro</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Preference...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TPrefDlg</name>
    <message>
        <source>Orvane Pro  Preference</source>
        <translation>Orvane Pro  Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>F&amp;echa:</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>Shows U: free memory and G: idle processor time, in percent</source>
        <translation>Muestra U: memoria libre y G: tiempo de procesador inactivo, en porcentaje</translation>
    </message>
    <message>
        <source>Display &amp;Resource</source>
        <translation>Mostrar &amp;recursos</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>&amp;Siempre encima</translation>
    </message>
    <message>
        <source>&amp;Font &amp;&amp;</source>
        <translation>&amp;Tipo de letra &amp;&amp;</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>Fon&amp;do</translation>
    </message>
    <message>
        <source>Background color: click, or press Space or Alt+B</source>
        <translation>Color de fondo: pulse, o pulse Espacio o Alt+B</translation>
    </message>
    <message>
        <source>Opens the color chooser for the background of the clock (Alt+B).</source>
        <translation>Abre el selector del color de fondo del reloj (Alt+B).</translation>
    </message>
    <message>
        <source>Font: click, or press Space or Alt+F</source>
        <translation>Tipo de letra: pulse, o pulse Espacio o Alt+F</translation>
    </message>
    <message>
        <source>Opens the font chooser for the text of the clock (Alt+F); shows the font chosen.</source>
        <translation>Abre el selector del tipo de letra del texto del reloj (Alt+F); muestra el tipo de letra elegido.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rojo %1, verde %2, azul %3</translation>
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
        <translation>no se puede acceder a la carpeta de trabajo: %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1: too many links</source>
        <translation>%1: demasiados enlaces</translation>
    </message>
    <message>
        <source>the link %1 may not be followed: it is another user&apos;s, in a folder open to all that is neither the user&apos;s nor the link owner&apos;s</source>
        <translation>no se puede seguir el enlace %1: pertenece a otro usuario y está en una carpeta abierta a todos que no es ni del usuario ni del dueño del enlace</translation>
    </message>
    <message>
        <source>%1: the link changed while it was read</source>
        <translation>%1: el enlace cambió mientras se leía</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, FIFO or socket)</source>
        <translation>%1 no es un archivo normal (es un dispositivo, una FIFO o un socket)</translation>
    </message>
    <message>
        <source>a link leads to %1, another user&apos;s file</source>
        <translation>un enlace lleva a %1, un archivo de otro usuario</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
    <message>
        <source>a link leads to %1, which does not exist</source>
        <translation>un enlace lleva a %1, que no existe</translation>
    </message>
    <message>
        <source>a link leads into %1, another user&apos;s folder</source>
        <translation>un enlace lleva a la carpeta %1, que es de otro usuario</translation>
    </message>
    <message>
        <source>the folder of %1 takes no new file</source>
        <translation>la carpeta de %1 no admite archivos nuevos</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>falló la escritura de %1: %2</translation>
    </message>
</context>
<context>
    <name>orv::FontChooser</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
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
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>orv::Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>orv::Settings</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be found: %2</source>
        <translation>No se encuentra la carpeta para %1: %2</translation>
    </message>
    <message>
        <source>%1 (no absolute path)</source>
        <translation>%1 (no es una ruta absoluta)</translation>
    </message>
    <message>
        <source>the home folder (HOME is not set, and the user has none)</source>
        <translation>la carpeta personal (HOME no está definida y el usuario no tiene ninguna)</translation>
    </message>
</context>
<context>
    <name>orv::StripToolTip</name>
    <message>
        <source>U: %1% free memory</source>
        <translation>U: %1 % de memoria libre</translation>
    </message>
    <message>
        <source>G: %1% idle processor time</source>
        <translation>G: %1 % de tiempo de procesador inactivo</translation>
    </message>
</context>
<context>
    <name>orvtimer</name>
    <message>
        <source>no home folder to keep the autostart entry in</source>
        <translation>no hay carpeta personal donde guardar la entrada de inicio automático</translation>
    </message>
    <message>
        <source>the executable&apos;s path cannot be named in an autostart entry: %1</source>
        <translation>la ruta del ejecutable no puede figurar en una entrada de inicio automático: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>A clock strip docked to the top or bottom edge of the screen.</source>
        <translation>Una franja de reloj anclada al borde superior o inferior de la pantalla.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>With on, starts the clock with each session; with off, no longer; alone, tells which.</source>
        <translation>Con on, inicia el reloj con cada sesión; con off, deja de hacerlo; solo, indica cuál rige.</translation>
    </message>
    <message>
        <source>The word for --autostart.</source>
        <translation>La palabra para --autostart.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &apos;%1&apos;.</source>
        <translation>--autostart admite on u off, no «%1».</translation>
    </message>
    <message>
        <source>Usage: orvtimer [--help] [--version] [--autostart [on|off]]</source>
        <translation>Uso: orvtimer [--help] [--version] [--autostart [on|off]]</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Archivo de configuración: %1</translation>
    </message>
    <message>
        <source>no display to show the clock on (DISPLAY is not set)</source>
        <translation>no hay pantalla donde mostrar el reloj (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>cannot open display &quot;%1&quot;</source>
        <translation>no se puede abrir la pantalla «%1»</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>no se pudo iniciar el sistema de ventanas: %1</translation>
    </message>
    <message>
        <source>no private folder for the single-instance lock; another copy may start</source>
        <translation>no hay carpeta privada para el bloqueo de instancia única; puede iniciarse otra copia</translation>
    </message>
    <message>
        <source>no single-instance lock at %1; another copy may start</source>
        <translation>no hay bloqueo de instancia única en %1; puede iniciarse otra copia</translation>
    </message>
    <message>
        <source>another copy holds %1 but neither shows its strip nor ends; gave up after %2 s</source>
        <translation>otra copia tiene %1 pero ni muestra su franja ni termina; se abandona tras %2 s</translation>
    </message>
    <message>
        <source>the strip needs X11 or XWayland, or a Wayland compositor with the wlr layer-shell protocol, and this Wayland display offers neither: turn on XWayland in the compositor (Debian: apt install xwayland) so that DISPLAY is set, or use a compositor with layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</source>
        <translation>la franja necesita X11 o XWayland, o un compositor Wayland con el protocolo wlr layer-shell, y esta pantalla Wayland no ofrece ninguno: active XWayland en el compositor (Debian: apt install xwayland) para que DISPLAY esté definida, o use un compositor con layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>%1 is not a regular file of the user&apos;s own</source>
        <translation>%1 no es un archivo normal del propio usuario</translation>
    </message>
    <message>
        <source>cannot remove %1: %2; left as it is</source>
        <translation>no se puede eliminar %1: %2; se deja como está</translation>
    </message>
    <message>
        <source>%1 was deleted or replaced since this copy started</source>
        <translation>%1 se eliminó o se reemplazó después de iniciarse esta copia</translation>
    </message>
    <message>
        <source>cannot tell where this executable is: %1</source>
        <translation>no se puede saber dónde está este ejecutable: %1</translation>
    </message>
</context>
</TS>
