<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Desktop Clock</source>
        <translation>Relógio de área de trabalho</translation>
    </message>
    <message>
        <source>Clock strip docked to the screen edge</source>
        <translation>Faixa de relógio fixada na borda da tela</translation>
    </message>
    <message>
        <source>clock;time;date;strip;panel;memory;CPU;</source>
        <translation>relógio;hora;data;faixa;painel;memória;CPU;</translation>
    </message>
    <message>
        <source>Clock strip docked to the top or bottom edge of the screen</source>
        <translation>Faixa de relógio fixada na borda superior ou inferior da tela</translation>
    </message>
    <message>
        <source>Orvane Pro shows one borderless strip at the top or the bottom edge of the screen with the date and the time in a choice of patterns, optionally followed by free memory and idle CPU in percent.</source>
        <translation>O Orvane Pro mostra uma faixa sem bordas na borda superior ou inferior da tela com a data e a hora em uma escolha de formatos, seguidas, se desejar, da memória livre e do tempo ocioso do processador em porcentagem.</translation>
    </message>
    <message>
        <source>Its menu moves the strip along its edge or to the other edge and sets the patterns, the figures, staying on top, the font and the background colour. Ctrl+C copies the text shown. Only one copy runs per user.</source>
        <translation>Seu menu move a faixa ao longo da borda ou para a outra borda e define os formatos, os valores, a permanência em primeiro plano, a fonte e a cor de fundo. Ctrl+C copia o texto mostrado. Só uma cópia é executada por usuário.</translation>
    </message>
    <message>
        <source>The strip at the top of the screen</source>
        <translation>A faixa no topo da tela</translation>
    </message>
    <message>
        <source>The preferences</source>
        <translation>As preferências</translation>
    </message>
    <message>
        <source>The about box</source>
        <translation>A janela Sobre</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fonte:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Nome da fonte</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Estilo da fonte</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Negrito itálico</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Choose a size from 6 to 72 points.</source>
        <translation>Escolha um tamanho de 6 a 72 pontos.</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Ta&amp;chado</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sublinhado</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>C&amp;or:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>Amostra da fonte</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Orvane Pro</source>
        <translation>Sobre o Orvane Pro</translation>
    </message>
    <message>
        <source>Orvane Pro icon</source>
        <translation>Ícone do Orvane Pro</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvane Pro developers</source>
        <translation>Copyright (C) 2026 Os desenvolvedores do Orvane Pro</translation>
    </message>
    <message>
        <source>Contact: orvane-pro@example.org</source>
        <translation>Contato: orvane-pro@example.org</translation>
    </message>
    <message>
        <source>Built with C++ and Qt</source>
        <translation>Feito com C++ e Qt</translation>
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
        <translation>Relógio Orvane Pro</translation>
    </message>
    <message>
        <source>The date and the time. Shift+F10 or the Menu key opens the menu, Ctrl+C copies the text.</source>
        <translation>A data e a hora. Shift+F10 ou a tecla Menu abre o menu, Ctrl+C copia o texto.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>U: free memory and G: idle processor time, in percent, follow when they are shown.</source>
        <translation>Quando mostrados, seguem U: memória livre e G: tempo ocioso do processador, em porcentagem.</translation>
    </message>
    <message>
        <source>Orvane Pro menu</source>
        <translation>Menu do Orvane Pro</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Preference...</source>
        <translation>&amp;Preferências...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>TPrefDlg</name>
    <message>
        <source>Orvane Pro  Preference</source>
        <translation>Orvane Pro  Preferências</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formato da data</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Formato da hora</translation>
    </message>
    <message>
        <source>Shows U: free memory and G: idle processor time, in percent</source>
        <translation>Mostra U: memória livre e G: tempo ocioso do processador, em porcentagem</translation>
    </message>
    <message>
        <source>Display &amp;Resource</source>
        <translation>Mostrar &amp;recursos</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>&amp;Sempre visível</translation>
    </message>
    <message>
        <source>&amp;Font &amp;&amp;</source>
        <translation>&amp;Fonte &amp;&amp;</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>F&amp;undo</translation>
    </message>
    <message>
        <source>Background color: click, or press Space or Alt+B</source>
        <translation>Cor de fundo: clique, ou pressione Espaço ou Alt+B</translation>
    </message>
    <message>
        <source>Opens the color chooser for the background of the clock (Alt+B).</source>
        <translation>Abre a escolha da cor de fundo do relógio (Alt+B).</translation>
    </message>
    <message>
        <source>Font: click, or press Space or Alt+F</source>
        <translation>Fonte: clique, ou pressione Espaço ou Alt+F</translation>
    </message>
    <message>
        <source>Opens the font chooser for the text of the clock (Alt+F); shows the font chosen.</source>
        <translation>Abre a escolha da fonte do texto do relógio (Alt+F); mostra a fonte escolhida.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>vermelho %1, verde %2, azul %3</translation>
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
        <translation>não é possível acessar a pasta de trabalho: %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>%1: too many links</source>
        <translation>%1: links demais</translation>
    </message>
    <message>
        <source>the link %1 may not be followed: it is another user&apos;s, in a folder open to all that is neither the user&apos;s nor the link owner&apos;s</source>
        <translation>o link %1 não pode ser seguido: ele pertence a outro usuário e está numa pasta aberta a todos que não é do usuário nem do dono do link</translation>
    </message>
    <message>
        <source>%1: the link changed while it was read</source>
        <translation>%1: o link mudou enquanto era lido</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 é uma pasta</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, FIFO or socket)</source>
        <translation>%1 não é um arquivo comum (é um dispositivo, um FIFO ou um socket)</translation>
    </message>
    <message>
        <source>a link leads to %1, another user&apos;s file</source>
        <translation>um link leva a %1, um arquivo de outro usuário</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 é somente leitura</translation>
    </message>
    <message>
        <source>a link leads to %1, which does not exist</source>
        <translation>um link leva a %1, que não existe</translation>
    </message>
    <message>
        <source>a link leads into %1, another user&apos;s folder</source>
        <translation>um link leva à pasta %1, que é de outro usuário</translation>
    </message>
    <message>
        <source>the folder of %1 takes no new file</source>
        <translation>a pasta de %1 não aceita arquivos novos</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>falha ao gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>orv::FontChooser</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Castanho</translation>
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
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde-limão</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
</context>
<context>
    <name>orv::Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>orv::Settings</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be found: %2</source>
        <translation>Não é possível encontrar a pasta para %1: %2</translation>
    </message>
    <message>
        <source>%1 (no absolute path)</source>
        <translation>%1 (não é um caminho absoluto)</translation>
    </message>
    <message>
        <source>the home folder (HOME is not set, and the user has none)</source>
        <translation>a pasta pessoal (HOME não está definida e o usuário não tem nenhuma)</translation>
    </message>
</context>
<context>
    <name>orv::StripToolTip</name>
    <message>
        <source>U: %1% free memory</source>
        <translation>U: %1% de memória livre</translation>
    </message>
    <message>
        <source>G: %1% idle processor time</source>
        <translation>G: %1% de tempo ocioso do processador</translation>
    </message>
</context>
<context>
    <name>orvtimer</name>
    <message>
        <source>no home folder to keep the autostart entry in</source>
        <translation>nenhuma pasta pessoal para guardar a entrada de início automático</translation>
    </message>
    <message>
        <source>the executable&apos;s path cannot be named in an autostart entry: %1</source>
        <translation>o caminho do executável não pode constar em uma entrada de início automático: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>não é possível gravar na saída padrão: %1</translation>
    </message>
    <message>
        <source>A clock strip docked to the top or bottom edge of the screen.</source>
        <translation>Uma faixa de relógio fixada na borda superior ou inferior da tela.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>With on, starts the clock with each session; with off, no longer; alone, tells which.</source>
        <translation>Com on, inicia o relógio com cada sessão; com off, não mais; sozinho, diz qual vale.</translation>
    </message>
    <message>
        <source>The word for --autostart.</source>
        <translation>A palavra para --autostart.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &apos;%1&apos;.</source>
        <translation>--autostart aceita on ou off, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Usage: orvtimer [--help] [--version] [--autostart [on|off]]</source>
        <translation>Uso: orvtimer [--help] [--version] [--autostart [on|off]]</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Arquivo de configurações: %1</translation>
    </message>
    <message>
        <source>no display to show the clock on (DISPLAY is not set)</source>
        <translation>nenhuma tela onde mostrar o relógio (DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>cannot open display &quot;%1&quot;</source>
        <translation>não é possível abrir a tela &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>não foi possível iniciar o sistema de janelas: %1</translation>
    </message>
    <message>
        <source>no private folder for the single-instance lock; another copy may start</source>
        <translation>nenhuma pasta privada para a trava de instância única; outra cópia pode iniciar</translation>
    </message>
    <message>
        <source>no single-instance lock at %1; another copy may start</source>
        <translation>nenhuma trava de instância única em %1; outra cópia pode iniciar</translation>
    </message>
    <message>
        <source>another copy holds %1 but neither shows its strip nor ends; gave up after %2 s</source>
        <translation>outra cópia detém %1 mas nem mostra sua faixa nem termina; desistindo após %2 s</translation>
    </message>
    <message>
        <source>the strip needs X11 or XWayland, or a Wayland compositor with the wlr layer-shell protocol, and this Wayland display offers neither: turn on XWayland in the compositor (Debian: apt install xwayland) so that DISPLAY is set, or use a compositor with layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</source>
        <translation>a faixa precisa de X11 ou XWayland, ou de um compositor Wayland com o protocolo wlr layer-shell, e esta tela Wayland não oferece nenhum dos dois: ative o XWayland no compositor (Debian: apt install xwayland) para que DISPLAY seja definida, ou use um compositor com layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra as informações de versão.</translation>
    </message>
    <message>
        <source>%1 is not a regular file of the user&apos;s own</source>
        <translation>%1 não é um arquivo comum do próprio usuário</translation>
    </message>
    <message>
        <source>cannot remove %1: %2; left as it is</source>
        <translation>não é possível remover %1: %2; deixado como está</translation>
    </message>
    <message>
        <source>%1 was deleted or replaced since this copy started</source>
        <translation>%1 foi excluído ou substituído desde que esta cópia foi iniciada</translation>
    </message>
    <message>
        <source>cannot tell where this executable is: %1</source>
        <translation>não é possível saber onde está este executável: %1</translation>
    </message>
</context>
</TS>
