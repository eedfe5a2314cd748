<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Desktop Clock</source>
        <translation>桌面时钟</translation>
    </message>
    <message>
        <source>Clock strip docked to the screen edge</source>
        <translation>停靠在屏幕边缘的时钟条</translation>
    </message>
    <message>
        <source>clock;time;date;strip;panel;memory;CPU;</source>
        <translation>时钟;时间;日期;条;面板;内存;CPU;</translation>
    </message>
    <message>
        <source>Clock strip docked to the top or bottom edge of the screen</source>
        <translation>停靠在屏幕顶部或底部边缘的时钟条</translation>
    </message>
    <message>
        <source>Orvane Pro shows one borderless strip at the top or the bottom edge of the screen with the date and the time in a choice of patterns, optionally followed by free memory and idle CPU in percent.</source>
        <translation>Orvane Pro 在屏幕顶部或底部边缘显示一个无边框的条，按所选格式显示日期和时间，还可以接着以百分比显示可用内存和处理器空闲时间。</translation>
    </message>
    <message>
        <source>Its menu moves the strip along its edge or to the other edge and sets the patterns, the figures, staying on top, the font and the background colour. Ctrl+C copies the text shown. Only one copy runs per user.</source>
        <translation>它的菜单可以沿边缘移动时钟条或把它移到另一边，并设置格式、数值、是否置顶、字体和背景颜色。Ctrl+C 复制显示的文本。每个用户只运行一个副本。</translation>
    </message>
    <message>
        <source>The strip at the top of the screen</source>
        <translation>屏幕顶部的时钟条</translation>
    </message>
    <message>
        <source>The preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>The about box</source>
        <translation>“关于”对话框</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>字体(&amp;F):</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>字形(&amp;Y):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>大小(&amp;S):</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>字体名称</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>字形</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>粗斜体</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <source>Choose a size from 6 to 72 points.</source>
        <translation>请选择 6 到 72 磅之间的大小。</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>删除线(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下划线(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>颜色(&amp;C):</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>字体示例</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Orvane Pro</source>
        <translation>关于 Orvane Pro</translation>
    </message>
    <message>
        <source>Orvane Pro icon</source>
        <translation>Orvane Pro 图标</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvane Pro developers</source>
        <translation>Copyright (C) 2026 Orvane Pro 开发者</translation>
    </message>
    <message>
        <source>Contact: orvane-pro@example.org</source>
        <translation>联系方式: orvane-pro@example.org</translation>
    </message>
    <message>
        <source>Built with C++ and Qt</source>
        <translation>使用 C++ 和 Qt 构建</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Orvane Pro clock</source>
        <translation>Orvane Pro 时钟</translation>
    </message>
    <message>
        <source>The date and the time. Shift+F10 or the Menu key opens the menu, Ctrl+C copies the text.</source>
        <translation>日期和时间。Shift+F10 或菜单键打开菜单，Ctrl+C 复制文本。</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>U: free memory and G: idle processor time, in percent, follow when they are shown.</source>
        <translation>显示时，后面接着以百分比表示的 U: 可用内存和 G: 处理器空闲时间。</translation>
    </message>
    <message>
        <source>Orvane Pro menu</source>
        <translation>Orvane Pro 菜单</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移动(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Preference...</source>
        <translation>首选项(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>TPrefDlg</name>
    <message>
        <source>Orvane Pro  Preference</source>
        <translation>Orvane Pro  首选项</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>日期(&amp;D):</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>时间(&amp;T):</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>Shows U: free memory and G: idle processor time, in percent</source>
        <translation>以百分比显示 U: 可用内存和 G: 处理器空闲时间</translation>
    </message>
    <message>
        <source>Display &amp;Resource</source>
        <translation>显示资源(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>总在最前(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Font &amp;&amp;</source>
        <translation>字体(&amp;F) &amp;&amp;</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>背景(&amp;B)</translation>
    </message>
    <message>
        <source>Background color: click, or press Space or Alt+B</source>
        <translation>背景颜色: 单击，或按空格键或 Alt+B</translation>
    </message>
    <message>
        <source>Opens the color chooser for the background of the clock (Alt+B).</source>
        <translation>打开时钟背景颜色的选择 (Alt+B)。</translation>
    </message>
    <message>
        <source>Font: click, or press Space or Alt+F</source>
        <translation>字体: 单击，或按空格键或 Alt+F</translation>
    </message>
    <message>
        <source>Opens the font chooser for the text of the clock (Alt+F); shows the font chosen.</source>
        <translation>打开时钟文字字体的选择 (Alt+F)；显示所选字体。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>红 %1，绿 %2，蓝 %3</translation>
    </message>
    <message>
        <source>%1, %2 pt</source>
        <translation>%1，%2 磅</translation>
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
        <translation>无法访问工作文件夹: %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>无法创建文件夹 %1: %2</translation>
    </message>
    <message>
        <source>%1: too many links</source>
        <translation>%1: 链接过多</translation>
    </message>
    <message>
        <source>the link %1 may not be followed: it is another user&apos;s, in a folder open to all that is neither the user&apos;s nor the link owner&apos;s</source>
        <translation>不可跟随链接 %1: 它属于其他用户，且位于一个对所有人开放、既不属于该用户也不属于链接所有者的文件夹中</translation>
    </message>
    <message>
        <source>%1: the link changed while it was read</source>
        <translation>%1: 读取时链接已更改</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是文件夹</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, FIFO or socket)</source>
        <translation>%1 不是普通文件 (而是设备、FIFO 或套接字)</translation>
    </message>
    <message>
        <source>a link leads to %1, another user&apos;s file</source>
        <translation>链接指向 %1，这是其他用户的文件</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 是只读的</translation>
    </message>
    <message>
        <source>a link leads to %1, which does not exist</source>
        <translation>链接指向 %1，但它不存在</translation>
    </message>
    <message>
        <source>a link leads into %1, another user&apos;s folder</source>
        <translation>链接指向 %1，这是其他用户的文件夹</translation>
    </message>
    <message>
        <source>the folder of %1 takes no new file</source>
        <translation>%1 所在的文件夹无法创建新文件</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>写入 %1 失败: %2</translation>
    </message>
</context>
<context>
    <name>orv::FontChooser</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青绿色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>亮绿色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>品红色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>orv::Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>orv::Settings</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be found: %2</source>
        <translation>找不到存放 %1 的文件夹: %2</translation>
    </message>
    <message>
        <source>%1 (no absolute path)</source>
        <translation>%1 (不是绝对路径)</translation>
    </message>
    <message>
        <source>the home folder (HOME is not set, and the user has none)</source>
        <translation>主文件夹 (未设置 HOME，且该用户没有主文件夹)</translation>
    </message>
</context>
<context>
    <name>orv::StripToolTip</name>
    <message>
        <source>U: %1% free memory</source>
        <translation>U: 可用内存 %1%</translation>
    </message>
    <message>
        <source>G: %1% idle processor time</source>
        <translation>G: 处理器空闲时间 %1%</translation>
    </message>
</context>
<context>
    <name>orvtimer</name>
    <message>
        <source>no home folder to keep the autostart entry in</source>
        <translation>没有可存放自动启动项的主文件夹</translation>
    </message>
    <message>
        <source>the executable&apos;s path cannot be named in an autostart entry: %1</source>
        <translation>可执行文件的路径无法写入自动启动项: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>无法写入标准输出: %1</translation>
    </message>
    <message>
        <source>A clock strip docked to the top or bottom edge of the screen.</source>
        <translation>停靠在屏幕顶部或底部边缘的时钟条。</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>With on, starts the clock with each session; with off, no longer; alone, tells which.</source>
        <translation>使用 on 时随每个会话启动时钟；使用 off 时不再启动；单独使用时显示当前状态。</translation>
    </message>
    <message>
        <source>The word for --autostart.</source>
        <translation>--autostart 的参数。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &apos;%1&apos;.</source>
        <translation>--autostart 只接受 on 或 off，而不是“%1”。</translation>
    </message>
    <message>
        <source>Usage: orvtimer [--help] [--version] [--autostart [on|off]]</source>
        <translation>用法：orvtimer [--help] [--version] [--autostart [on|off]]</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>设置文件: %1</translation>
    </message>
    <message>
        <source>no display to show the clock on (DISPLAY is not set)</source>
        <translation>没有可显示时钟的显示器 (未设置 DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open display &quot;%1&quot;</source>
        <translation>无法打开显示器“%1”</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>无法启动窗口系统: %1</translation>
    </message>
    <message>
        <source>no private folder for the single-instance lock; another copy may start</source>
        <translation>没有用于单实例锁的私有文件夹；可能会启动另一个副本</translation>
    </message>
    <message>
        <source>no single-instance lock at %1; another copy may start</source>
        <translation>%1 处没有单实例锁；可能会启动另一个副本</translation>
    </message>
    <message>
        <source>another copy holds %1 but neither shows its strip nor ends; gave up after %2 s</source>
        <translation>另一个副本持有 %1，但既不显示时钟条也不退出；%2 秒后放弃</translation>
    </message>
    <message>
        <source>the strip needs X11 or XWayland, or a Wayland compositor with the wlr layer-shell protocol, and this Wayland display offers neither: turn on XWayland in the compositor (Debian: apt install xwayland) so that DISPLAY is set, or use a compositor with layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</source>
        <translation>时钟条需要 X11 或 XWayland，或者支持 wlr layer-shell 协议的 Wayland 合成器，而此 Wayland 显示器两者都不提供: 请在合成器中启用 XWayland (Debian: apt install xwayland) 以设置 DISPLAY，或使用支持 layer shell 的合成器 (sway、KDE Plasma、Hyprland、river、labwc、Wayfire)</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>%1 is not a regular file of the user&apos;s own</source>
        <translation>%1 不是该用户自己的普通文件</translation>
    </message>
    <message>
        <source>cannot remove %1: %2; left as it is</source>
        <translation>无法删除 %1: %2；保持原样</translation>
    </message>
    <message>
        <source>%1 was deleted or replaced since this copy started</source>
        <translation>自此副本启动以来，%1 已被删除或替换</translation>
    </message>
    <message>
        <source>cannot tell where this executable is: %1</source>
        <translation>无法确定此可执行文件的位置: %1</translation>
    </message>
</context>
</TS>
