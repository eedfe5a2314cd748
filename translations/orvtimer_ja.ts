<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Desktop Clock</source>
        <translation>デスクトップ時計</translation>
    </message>
    <message>
        <source>Clock strip docked to the screen edge</source>
        <translation>画面の端に置く時計のバー</translation>
    </message>
    <message>
        <source>clock;time;date;strip;panel;memory;CPU;</source>
        <translation>時計;時刻;時間;日付;バー;パネル;メモリ;CPU;clock;</translation>
    </message>
    <message>
        <source>Clock strip docked to the top or bottom edge of the screen</source>
        <translation>画面の上端または下端に置く時計のバー</translation>
    </message>
    <message>
        <source>Orvane Pro shows one borderless strip at the top or the bottom edge of the screen with the date and the time in a choice of patterns, optionally followed by free memory and idle CPU in percent.</source>
        <translation>Orvane Pro は画面の上端または下端に枠のないバーを 1 本表示し、選んだ形式で日付と時刻を示します。空きメモリと CPU のアイドル時間をパーセントで続けて表示することもできます。</translation>
    </message>
    <message>
        <source>Its menu moves the strip along its edge or to the other edge and sets the patterns, the figures, staying on top, the font and the background colour. Ctrl+C copies the text shown. Only one copy runs per user.</source>
        <translation>メニューからバーを端に沿って、または反対側の端へ移動し、形式、数値の表示、常に手前に表示、フォント、背景色を設定します。Ctrl+C で表示中のテキストをコピーします。ユーザーごとに 1 つだけ実行されます。</translation>
    </message>
    <message>
        <source>The strip at the top of the screen</source>
        <translation>画面上端のバー</translation>
    </message>
    <message>
        <source>The preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The about box</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>フォント(&amp;F):</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>スタイル(&amp;Y):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>サイズ(&amp;S):</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>太字 斜体</translation>
    </message>
    <message>
        <source>Choose a size from 6 to 72 points.</source>
        <translation>6 から 72 ポイントのサイズを選んでください。</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>効果</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>取り消し線(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下線(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>色(&amp;C):</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>フォント名</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>フォントのスタイル</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>フォントのサイズ</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>フォントのサンプル</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Orvane Pro</source>
        <translation>Orvane Pro について</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvane Pro developers</source>
        <translation>Copyright (C) 2026 Orvane Pro 開発者</translation>
    </message>
    <message>
        <source>Contact: orvane-pro@example.org</source>
        <translation>連絡先: orvane-pro@example.org</translation>
    </message>
    <message>
        <source>Built with C++ and Qt</source>
        <translation>C++ と Qt で作成</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvane Pro icon</source>
        <translation>Orvane Pro のアイコン</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>&amp;Move</source>
        <translation>移動(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Preference...</source>
        <translation>設定(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Orvane Pro clock</source>
        <translation>Orvane Pro 時計</translation>
    </message>
    <message>
        <source>The date and the time. Shift+F10 or the Menu key opens the menu, Ctrl+C copies the text.</source>
        <translation>日付と時刻です。Shift+F10 またはメニュー キーでメニューを開き、Ctrl+C でテキストをコピーします。</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>U: free memory and G: idle processor time, in percent, follow when they are shown.</source>
        <translation>表示する設定のときは、U: 空きメモリと G: プロセッサのアイドル時間がパーセントで続きます。</translation>
    </message>
    <message>
        <source>Orvane Pro menu</source>
        <translation>Orvane Pro メニュー</translation>
    </message>
</context>
<context>
    <name>TPrefDlg</name>
    <message>
        <source>Orvane Pro  Preference</source>
        <translation>Orvane Pro  設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>日付(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>時刻(&amp;T):</translation>
    </message>
    <message>
        <source>Display &amp;Resource</source>
        <translation>リソースを表示(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>常に手前に表示(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Font &amp;&amp;</source>
        <translation>フォント(&amp;F) &amp;&amp;</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>背景(&amp;B)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>日付の形式</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>時刻の形式</translation>
    </message>
    <message>
        <source>Shows U: free memory and G: idle processor time, in percent</source>
        <translation>U: 空きメモリと G: プロセッサのアイドル時間をパーセントで表示します</translation>
    </message>
    <message>
        <source>Background color: click, or press Space or Alt+B</source>
        <translation>背景色: クリックするか、Space または Alt+B を押します</translation>
    </message>
    <message>
        <source>Opens the color chooser for the background of the clock (Alt+B).</source>
        <translation>時計の背景色を選ぶダイアログを開きます (Alt+B)。</translation>
    </message>
    <message>
        <source>Font: click, or press Space or Alt+F</source>
        <translation>フォント: クリックするか、Space または Alt+F を押します</translation>
    </message>
    <message>
        <source>Opens the font chooser for the text of the clock (Alt+F); shows the font chosen.</source>
        <translation>時計の文字のフォントを選ぶダイアログを開きます (Alt+F)。選んだフォントを表示します。</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>赤 %1、緑 %2、青 %3</translation>
    </message>
    <message>
        <source>%1, %2 pt</source>
        <translation>%1、%2 ポイント</translation>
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
        <translation>作業フォルダーにアクセスできません: %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>%1: too many links</source>
        <translation>%1: リンクが多すぎます</translation>
    </message>
    <message>
        <source>the link %1 may not be followed: it is another user&apos;s, in a folder open to all that is neither the user&apos;s nor the link owner&apos;s</source>
        <translation>リンク %1 はたどれません: 別のユーザーのリンクで、ユーザー本人のものでもリンクの所有者のものでもない、誰でも書き込めるフォルダーにあります</translation>
    </message>
    <message>
        <source>%1: the link changed while it was read</source>
        <translation>%1: 読み取り中にリンクが変わりました</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 はフォルダーです</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>フォルダー %1 がありません</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, FIFO or socket)</source>
        <translation>%1 は通常のファイルではありません (デバイス、FIFO、ソケットのいずれかです)</translation>
    </message>
    <message>
        <source>a link leads to %1, another user&apos;s file</source>
        <translation>リンクの先の %1 は別のユーザーのファイルです</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 は読み取り専用です</translation>
    </message>
    <message>
        <source>a link leads to %1, which does not exist</source>
        <translation>リンクの先の %1 は存在しません</translation>
    </message>
    <message>
        <source>a link leads into %1, another user&apos;s folder</source>
        <translation>リンクの先の %1 は別のユーザーのフォルダーです</translation>
    </message>
    <message>
        <source>the folder of %1 takes no new file</source>
        <translation>%1 のフォルダーに新しいファイルを作成できません</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>orv::FontChooser</name>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>紺</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青緑</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>黄緑</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>赤紫</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>orv::Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>orv::Settings</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be found: %2</source>
        <translation>%1 を置くフォルダーが見つかりません: %2</translation>
    </message>
    <message>
        <source>%1 (no absolute path)</source>
        <translation>%1 (絶対パスではありません)</translation>
    </message>
    <message>
        <source>the home folder (HOME is not set, and the user has none)</source>
        <translation>ホームフォルダー (HOME が設定されておらず、ユーザーにもありません)</translation>
    </message>
</context>
<context>
    <name>orv::StripToolTip</name>
    <message>
        <source>U: %1% free memory</source>
        <translation>U: 空きメモリ %1%</translation>
    </message>
    <message>
        <source>G: %1% idle processor time</source>
        <translation>G: プロセッサのアイドル時間 %1%</translation>
    </message>
</context>
<context>
    <name>orvtimer</name>
    <message>
        <source>A clock strip docked to the top or bottom edge of the screen.</source>
        <translation>画面の上端または下端に置く時計のバーです。</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は予期しない引数です。</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>With on, starts the clock with each session; with off, no longer; alone, tells which.</source>
        <translation>on を付けるとセッションごとに時計を起動し、off を付けると起動しなくなります。単独では現在の状態を表示します。</translation>
    </message>
    <message>
        <source>The word for --autostart.</source>
        <translation>--autostart に続く語です。</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &apos;%1&apos;.</source>
        <translation>--autostart には on か off を指定します (&apos;%1&apos; は指定できません)。</translation>
    </message>
    <message>
        <source>Usage: orvtimer [--help] [--version] [--autostart [on|off]]</source>
        <translation>使い方: orvtimer [--help] [--version] [--autostart [on|off]]</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>設定ファイル: %1</translation>
    </message>
    <message>
        <source>no home folder to keep the autostart entry in</source>
        <translation>自動起動エントリを置くホームフォルダーがありません</translation>
    </message>
    <message>
        <source>the executable&apos;s path cannot be named in an autostart entry: %1</source>
        <translation>実行ファイルのパスを自動起動エントリに書けません: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>no display to show the clock on (DISPLAY is not set)</source>
        <translation>時計を表示するディスプレイがありません (DISPLAY が設定されていません)</translation>
    </message>
    <message>
        <source>cannot open display &quot;%1&quot;</source>
        <translation>ディスプレイ &quot;%1&quot; を開けません</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>ウィンドウシステムを開始できませんでした: %1</translation>
    </message>
    <message>
        <source>no private folder for the single-instance lock; another copy may start</source>
        <translation>単一起動のロック用の専用フォルダーがありません。別のコピーが起動する可能性があります</translation>
    </message>
    <message>
        <source>no single-instance lock at %1; another copy may start</source>
        <translation>%1 に単一起動のロックがありません。別のコピーが起動する可能性があります</translation>
    </message>
    <message>
        <source>another copy holds %1 but neither shows its strip nor ends; gave up after %2 s</source>
        <translation>別のコピーが %1 を保持していますが、バーを表示も終了もしません。%2 秒で待つのをやめました</translation>
    </message>
    <message>
        <source>the strip needs X11 or XWayland, or a Wayland compositor with the wlr layer-shell protocol, and this Wayland display offers neither: turn on XWayland in the compositor (Debian: apt install xwayland) so that DISPLAY is set, or use a compositor with layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</source>
        <translation>バーには X11 か XWayland、または wlr layer-shell プロトコルに対応した Wayland コンポジターが必要ですが、この Wayland ディスプレイはどちらも提供していません。DISPLAY が設定されるようにコンポジターで XWayland を有効にする (Debian: apt install xwayland) か、layer shell に対応したコンポジター (sway、KDE Plasma、Hyprland、river、labwc、Wayfire) を使ってください</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>%1 is not a regular file of the user&apos;s own</source>
        <translation>%1 はユーザー自身の通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot remove %1: %2; left as it is</source>
        <translation>%1 を削除できません: %2。そのままにしてあります</translation>
    </message>
    <message>
        <source>%1 was deleted or replaced since this copy started</source>
        <translation>このコピーの起動後に %1 が削除されたか置き換えられました</translation>
    </message>
    <message>
        <source>cannot tell where this executable is: %1</source>
        <translation>この実行ファイルの場所がわかりません: %1</translation>
    </message>
</context>
</TS>
