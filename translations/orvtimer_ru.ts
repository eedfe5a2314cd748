<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Desktop Clock</source>
        <translation>Настольные часы</translation>
    </message>
    <message>
        <source>Clock strip docked to the screen edge</source>
        <translation>Полоса часов у края экрана</translation>
    </message>
    <message>
        <source>clock;time;date;strip;panel;memory;CPU;</source>
        <translation>часы;время;дата;полоса;панель;память;процессор;</translation>
    </message>
    <message>
        <source>Clock strip docked to the top or bottom edge of the screen</source>
        <translation>Полоса часов у верхнего или нижнего края экрана</translation>
    </message>
    <message>
        <source>Orvane Pro shows one borderless strip at the top or the bottom edge of the screen with the date and the time in a choice of patterns, optionally followed by free memory and idle CPU in percent.</source>
        <translation>Orvane Pro показывает одну полосу без рамки у верхнего или нижнего края экрана с датой и временем в одном из форматов, а при желании — и со свободной памятью и временем простоя процессора в процентах.</translation>
    </message>
    <message>
        <source>Its menu moves the strip along its edge or to the other edge and sets the patterns, the figures, staying on top, the font and the background colour. Ctrl+C copies the text shown. Only one copy runs per user.</source>
        <translation>Его меню перемещает полосу вдоль края или к другому краю и задаёт форматы, показатели, положение поверх других окон, шрифт и цвет фона. Ctrl+C копирует показанный текст. Для каждого пользователя работает только одна копия.</translation>
    </message>
    <message>
        <source>The strip at the top of the screen</source>
        <translation>Полоса вверху экрана</translation>
    </message>
    <message>
        <source>The preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>The about box</source>
        <translation>Окно «О программе»</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>Шрифт (&amp;F):</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Начертание (&amp;Y):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Размер (&amp;S):</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Название шрифта</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Начертание шрифта</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Полужирный курсив</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Choose a size from 6 to 72 points.</source>
        <translation>Выберите размер от 6 до 72 пунктов.</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Зачёркнутый (&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Подчёркнутый (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>Цвет (&amp;C):</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>Образец шрифта</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Orvane Pro</source>
        <translation>О программе Orvane Pro</translation>
    </message>
    <message>
        <source>Orvane Pro icon</source>
        <translation>Значок Orvane Pro</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvane Pro developers</source>
        <translation>Copyright (C) 2026 Разработчики Orvane Pro</translation>
    </message>
    <message>
        <source>Contact: orvane-pro@example.org</source>
        <translation>Контакт: orvane-pro@example.org</translation>
    </message>
    <message>
        <source>Built with C++ and Qt</source>
        <translation>Создано на C++ и Qt</translation>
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
        <translation>Часы Orvane Pro</translation>
    </message>
    <message>
        <source>The date and the time. Shift+F10 or the Menu key opens the menu, Ctrl+C copies the text.</source>
        <translation>Дата и время. Shift+F10 или клавиша меню открывает меню, Ctrl+C копирует текст.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>U: free memory and G: idle processor time, in percent, follow when they are shown.</source>
        <translation>Если они показаны, далее идут U: свободная память и G: время простоя процессора, в процентах.</translation>
    </message>
    <message>
        <source>Orvane Pro menu</source>
        <translation>Меню Orvane Pro</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>Переместить (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Preference...</source>
        <translation>Параметры (&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>О программе (&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Выход (&amp;X)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>TPrefDlg</name>
    <message>
        <source>Orvane Pro  Preference</source>
        <translation>Orvane Pro  Параметры</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>Дата (&amp;D):</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>Время (&amp;T):</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Формат времени</translation>
    </message>
    <message>
        <source>Shows U: free memory and G: idle processor time, in percent</source>
        <translation>Показывает U: свободную память и G: время простоя процессора, в процентах</translation>
    </message>
    <message>
        <source>Display &amp;Resource</source>
        <translation>Показывать ресурсы (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>Поверх всех окон (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Font &amp;&amp;</source>
        <translation>Шрифт (&amp;F) &amp;&amp;</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>фон (&amp;B)</translation>
    </message>
    <message>
        <source>Background color: click, or press Space or Alt+B</source>
        <translation>Цвет фона: щёлкните или нажмите Пробел или Alt+B</translation>
    </message>
    <message>
        <source>Opens the color chooser for the background of the clock (Alt+B).</source>
        <translation>Открывает выбор цвета фона часов (Alt+B).</translation>
    </message>
    <message>
        <source>Font: click, or press Space or Alt+F</source>
        <translation>Шрифт: щёлкните или нажмите Пробел или Alt+F</translation>
    </message>
    <message>
        <source>Opens the font chooser for the text of the clock (Alt+F); shows the font chosen.</source>
        <translation>Открывает выбор шрифта текста часов (Alt+F); показывает выбранный шрифт.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>красный %1, зелёный %2, синий %3</translation>
    </message>
    <message>
        <source>%1, %2 pt</source>
        <translation>%1, %2 пт</translation>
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
        <translation>рабочий каталог недоступен: %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>не удаётся создать каталог %1: %2</translation>
    </message>
    <message>
        <source>%1: too many links</source>
        <translation>%1: слишком много ссылок</translation>
    </message>
    <message>
        <source>the link %1 may not be followed: it is another user&apos;s, in a folder open to all that is neither the user&apos;s nor the link owner&apos;s</source>
        <translation>по ссылке %1 переходить нельзя: она принадлежит другому пользователю и лежит в открытом для всех каталоге, который не принадлежит ни пользователю, ни владельцу ссылки</translation>
    </message>
    <message>
        <source>%1: the link changed while it was read</source>
        <translation>%1: ссылка изменилась во время чтения</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 не является каталогом</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 является каталогом</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>каталог %1 не существует</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, FIFO or socket)</source>
        <translation>%1 не является обычным файлом (это устройство, FIFO или сокет)</translation>
    </message>
    <message>
        <source>a link leads to %1, another user&apos;s file</source>
        <translation>ссылка ведёт на %1 — файл другого пользователя</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 доступен только для чтения</translation>
    </message>
    <message>
        <source>a link leads to %1, which does not exist</source>
        <translation>ссылка ведёт в никуда: %1 не существует</translation>
    </message>
    <message>
        <source>a link leads into %1, another user&apos;s folder</source>
        <translation>ссылка ведёт в %1 — каталог другого пользователя</translation>
    </message>
    <message>
        <source>the folder of %1 takes no new file</source>
        <translation>в каталоге файла %1 нельзя создать новый файл</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>orv::FontChooser</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другой</translation>
    </message>
</context>
<context>
    <name>orv::Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>orv::Settings</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be found: %2</source>
        <translation>Не удаётся найти каталог для %1: %2</translation>
    </message>
    <message>
        <source>%1 (no absolute path)</source>
        <translation>%1 (не абсолютный путь)</translation>
    </message>
    <message>
        <source>the home folder (HOME is not set, and the user has none)</source>
        <translation>домашний каталог (HOME не задана, а у пользователя его нет)</translation>
    </message>
</context>
<context>
    <name>orv::StripToolTip</name>
    <message>
        <source>U: %1% free memory</source>
        <translation>U: %1 % свободной памяти</translation>
    </message>
    <message>
        <source>G: %1% idle processor time</source>
        <translation>G: %1 % времени простоя процессора</translation>
    </message>
</context>
<context>
    <name>orvtimer</name>
    <message>
        <source>no home folder to keep the autostart entry in</source>
        <translation>нет домашнего каталога для записи автозапуска</translation>
    </message>
    <message>
        <source>the executable&apos;s path cannot be named in an autostart entry: %1</source>
        <translation>путь исполняемого файла нельзя указать в записи автозапуска: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>не удаётся записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>A clock strip docked to the top or bottom edge of the screen.</source>
        <translation>Полоса часов у верхнего или нижнего края экрана.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>With on, starts the clock with each session; with off, no longer; alone, tells which.</source>
        <translation>С on запускает часы с каждым сеансом; с off — больше нет; без слова сообщает, что действует.</translation>
    </message>
    <message>
        <source>The word for --autostart.</source>
        <translation>Слово для --autostart.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &apos;%1&apos;.</source>
        <translation>--autostart принимает on или off, а не «%1».</translation>
    </message>
    <message>
        <source>Usage: orvtimer [--help] [--version] [--autostart [on|off]]</source>
        <translation>Использование: orvtimer [--help] [--version] [--autostart [on|off]]</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Файл настроек: %1</translation>
    </message>
    <message>
        <source>no display to show the clock on (DISPLAY is not set)</source>
        <translation>нет дисплея, на котором показать часы (DISPLAY не задана)</translation>
    </message>
    <message>
        <source>cannot open display &quot;%1&quot;</source>
        <translation>не удаётся открыть дисплей «%1»</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>не удалось запустить оконную систему: %1</translation>
    </message>
    <message>
        <source>no private folder for the single-instance lock; another copy may start</source>
        <translation>нет личного каталога для блокировки единственной копии; может запуститься другая копия</translation>
    </message>
    <message>
        <source>no single-instance lock at %1; another copy may start</source>
        <translation>нет блокировки единственной копии в %1; может запуститься другая копия</translation>
    </message>
    <message>
        <source>another copy holds %1 but neither shows its strip nor ends; gave up after %2 s</source>
        <translation>другая копия держит %1, но не показывает свою полосу и не завершается; ожидание прекращено через %2 с</translation>
    </message>
    <message>
        <source>the strip needs X11 or XWayland, or a Wayland compositor with the wlr layer-shell protocol, and this Wayland display offers neither: turn on XWayland in the compositor (Debian: apt install xwayland) so that DISPLAY is set, or use a compositor with layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</source>
        <translation>полосе нужен X11 или XWayland либо композитор Wayland с протоколом wlr layer-shell, а этот дисплей Wayland не даёт ни того, ни другого: включите XWayland в композиторе (Debian: apt install xwayland), чтобы была задана DISPLAY, или используйте композитор с layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показать сведения о версии.</translation>
    </message>
    <message>
        <source>%1 is not a regular file of the user&apos;s own</source>
        <translation>%1 не является обычным файлом этого пользователя</translation>
    </message>
    <message>
        <source>cannot remove %1: %2; left as it is</source>
        <translation>не удаётся удалить %1: %2; оставлено как есть</translation>
    </message>
    <message>
        <source>%1 was deleted or replaced since this copy started</source>
        <translation>%1 удалён или заменён после запуска этой копии</translation>
    </message>
    <message>
        <source>cannot tell where this executable is: %1</source>
        <translation>не удаётся определить, где находится этот исполняемый файл: %1</translation>
    </message>
</context>
</TS>
