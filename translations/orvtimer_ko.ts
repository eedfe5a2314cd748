<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Desktop Clock</source>
        <translation>데스크톱 시계</translation>
    </message>
    <message>
        <source>Clock strip docked to the screen edge</source>
        <translation>화면 가장자리에 붙는 시계 막대</translation>
    </message>
    <message>
        <source>clock;time;date;strip;panel;memory;CPU;</source>
        <translation>시계;시간;날짜;막대;패널;메모리;CPU;</translation>
    </message>
    <message>
        <source>Clock strip docked to the top or bottom edge of the screen</source>
        <translation>화면 위쪽이나 아래쪽 가장자리에 붙는 시계 막대</translation>
    </message>
    <message>
        <source>Orvane Pro shows one borderless strip at the top or the bottom edge of the screen with the date and the time in a choice of patterns, optionally followed by free memory and idle CPU in percent.</source>
        <translation>Orvane Pro는 화면 위쪽이나 아래쪽 가장자리에 테두리 없는 막대 하나를 표시하고, 선택한 형식으로 날짜와 시간을 보여 줍니다. 원하면 사용 가능한 메모리와 프로세서 유휴 시간을 백분율로 이어서 표시합니다.</translation>
    </message>
    <message>
        <source>Its menu moves the strip along its edge or to the other edge and sets the patterns, the figures, staying on top, the font and the background colour. Ctrl+C copies the text shown. Only one copy runs per user.</source>
        <translation>메뉴에서 막대를 가장자리를 따라 또는 반대쪽 가장자리로 옮기고, 형식, 수치, 항상 위 표시, 글꼴, 배경색을 설정합니다. Ctrl+C는 표시된 텍스트를 복사합니다. 사용자마다 하나만 실행됩니다.</translation>
    </message>
    <message>
        <source>The strip at the top of the screen</source>
        <translation>화면 위쪽의 시계 막대</translation>
    </message>
    <message>
        <source>The preferences</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>The about box</source>
        <translation>정보 상자</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>글꼴(&amp;F):</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>스타일(&amp;Y):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>크기(&amp;S):</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>글꼴 이름</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>글꼴 스타일</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>굵은 기울임꼴</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Choose a size from 6 to 72 points.</source>
        <translation>6에서 72포인트 사이의 크기를 선택하십시오.</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>취소선(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>밑줄(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>색(&amp;C):</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>텍스트 색</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>글꼴 미리 보기</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Orvane Pro</source>
        <translation>Orvane Pro 정보</translation>
    </message>
    <message>
        <source>Orvane Pro icon</source>
        <translation>Orvane Pro 아이콘</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvane Pro developers</source>
        <translation>Copyright (C) 2026 Orvane Pro 개발자</translation>
    </message>
    <message>
        <source>Contact: orvane-pro@example.org</source>
        <translation>연락처: orvane-pro@example.org</translation>
    </message>
    <message>
        <source>Built with C++ and Qt</source>
        <translation>C++와 Qt로 만들었습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Orvane Pro clock</source>
        <translation>Orvane Pro 시계</translation>
    </message>
    <message>
        <source>The date and the time. Shift+F10 or the Menu key opens the menu, Ctrl+C copies the text.</source>
        <translation>날짜와 시간입니다. Shift+F10 또는 메뉴 키로 메뉴를 열고, Ctrl+C로 텍스트를 복사합니다.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>날짜와 시간</translation>
    </message>
    <message>
        <source>U: free memory and G: idle processor time, in percent, follow when they are shown.</source>
        <translation>표시하도록 설정하면 U: 사용 가능한 메모리와 G: 프로세서 유휴 시간이 백분율로 이어집니다.</translation>
    </message>
    <message>
        <source>Orvane Pro menu</source>
        <translation>Orvane Pro 메뉴</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>이동(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Preference...</source>
        <translation>기본 설정(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>정보(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>TPrefDlg</name>
    <message>
        <source>Orvane Pro  Preference</source>
        <translation>Orvane Pro  기본 설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>날짜(&amp;D):</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>날짜 형식</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>시간(&amp;T):</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>시간 형식</translation>
    </message>
    <message>
        <source>Shows U: free memory and G: idle processor time, in percent</source>
        <translation>U: 사용 가능한 메모리와 G: 프로세서 유휴 시간을 백분율로 표시합니다</translation>
    </message>
    <message>
        <source>Display &amp;Resource</source>
        <translation>리소스 표시(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>항상 위(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Font &amp;&amp;</source>
        <translation>글꼴(&amp;F) &amp;&amp;</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>배경(&amp;B)</translation>
    </message>
    <message>
        <source>Background color: click, or press Space or Alt+B</source>
        <translation>배경색: 클릭하거나 Space 또는 Alt+B를 누르십시오</translation>
    </message>
    <message>
        <source>Opens the color chooser for the background of the clock (Alt+B).</source>
        <translation>시계 배경색 선택 창을 엽니다 (Alt+B).</translation>
    </message>
    <message>
        <source>Font: click, or press Space or Alt+F</source>
        <translation>글꼴: 클릭하거나 Space 또는 Alt+F를 누르십시오</translation>
    </message>
    <message>
        <source>Opens the font chooser for the text of the clock (Alt+F); shows the font chosen.</source>
        <translation>시계 텍스트의 글꼴 선택 창을 엽니다 (Alt+F). 선택한 글꼴을 표시합니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>빨강 %1, 초록 %2, 파랑 %3</translation>
    </message>
    <message>
        <source>%1, %2 pt</source>
        <translation>%1, %2pt</translation>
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
        <translation>작업 폴더에 접근할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>폴더 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1: too many links</source>
        <translation>%1: 링크가 너무 많습니다</translation>
    </message>
    <message>
        <source>the link %1 may not be followed: it is another user&apos;s, in a folder open to all that is neither the user&apos;s nor the link owner&apos;s</source>
        <translation>링크 %1을(를) 따라갈 수 없습니다: 다른 사용자의 링크이며, 사용자 본인의 것도 링크 소유자의 것도 아닌, 모두에게 열린 폴더에 있습니다</translation>
    </message>
    <message>
        <source>%1: the link changed while it was read</source>
        <translation>%1: 읽는 동안 링크가 바뀌었습니다</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1은(는) 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1은(는) 폴더입니다</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>폴더 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, FIFO or socket)</source>
        <translation>%1은(는) 일반 파일이 아닙니다 (장치, FIFO 또는 소켓입니다)</translation>
    </message>
    <message>
        <source>a link leads to %1, another user&apos;s file</source>
        <translation>링크가 가리키는 %1은(는) 다른 사용자의 파일입니다</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1은(는) 읽기 전용입니다</translation>
    </message>
    <message>
        <source>a link leads to %1, which does not exist</source>
        <translation>링크가 가리키는 %1은(는) 존재하지 않습니다</translation>
    </message>
    <message>
        <source>a link leads into %1, another user&apos;s folder</source>
        <translation>링크가 가리키는 %1은(는) 다른 사용자의 폴더입니다</translation>
    </message>
    <message>
        <source>the folder of %1 takes no new file</source>
        <translation>%1이(가) 있는 폴더에 새 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>%1을(를) 쓰지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>orv::FontChooser</name>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>적갈색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>올리브</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>남색</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>자주</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>은색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>라임</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>자홍</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>시안</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
</context>
<context>
    <name>orv::Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>orv::Settings</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be found: %2</source>
        <translation>%1을(를) 둘 폴더를 찾을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 (no absolute path)</source>
        <translation>%1 (절대 경로가 아님)</translation>
    </message>
    <message>
        <source>the home folder (HOME is not set, and the user has none)</source>
        <translation>홈 폴더 (HOME이 설정되지 않았고 사용자에게도 홈 폴더가 없음)</translation>
    </message>
</context>
<context>
    <name>orv::StripToolTip</name>
    <message>
        <source>U: %1% free memory</source>
        <translation>U: 사용 가능한 메모리 %1%</translation>
    </message>
    <message>
        <source>G: %1% idle processor time</source>
        <translation>G: 프로세서 유휴 시간 %1%</translation>
    </message>
</context>
<context>
    <name>orvtimer</name>
    <message>
        <source>no home folder to keep the autostart entry in</source>
        <translation>자동 시작 항목을 둘 홈 폴더가 없습니다</translation>
    </message>
    <message>
        <source>the executable&apos;s path cannot be named in an autostart entry: %1</source>
        <translation>실행 파일의 경로를 자동 시작 항목에 적을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>표준 출력에 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>A clock strip docked to the top or bottom edge of the screen.</source>
        <translation>화면 위쪽이나 아래쪽 가장자리에 붙는 시계 막대입니다.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>이 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>With on, starts the clock with each session; with off, no longer; alone, tells which.</source>
        <translation>on이면 세션마다 시계를 시작하고, off이면 더 이상 시작하지 않으며, 단독으로 쓰면 현재 상태를 알려 줍니다.</translation>
    </message>
    <message>
        <source>The word for --autostart.</source>
        <translation>--autostart에 붙는 단어입니다.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>예상하지 못한 인자 &apos;%1&apos;입니다.</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &apos;%1&apos;.</source>
        <translation>--autostart에는 on 또는 off를 지정합니다 (&apos;%1&apos;이 아님).</translation>
    </message>
    <message>
        <source>Usage: orvtimer [--help] [--version] [--autostart [on|off]]</source>
        <translation>사용 방법: orvtimer [--help] [--version] [--autostart [on|off]]</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>설정 파일: %1</translation>
    </message>
    <message>
        <source>no display to show the clock on (DISPLAY is not set)</source>
        <translation>시계를 표시할 디스플레이가 없습니다 (DISPLAY가 설정되지 않음)</translation>
    </message>
    <message>
        <source>cannot open display &quot;%1&quot;</source>
        <translation>디스플레이 &quot;%1&quot;을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>창 시스템을 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>no private folder for the single-instance lock; another copy may start</source>
        <translation>단일 실행 잠금을 둘 개인 폴더가 없습니다. 다른 복사본이 시작될 수 있습니다</translation>
    </message>
    <message>
        <source>no single-instance lock at %1; another copy may start</source>
        <translation>%1에 단일 실행 잠금이 없습니다. 다른 복사본이 시작될 수 있습니다</translation>
    </message>
    <message>
        <source>another copy holds %1 but neither shows its strip nor ends; gave up after %2 s</source>
        <translation>다른 복사본이 %1을(를) 잡고 있지만 막대를 표시하지도 끝나지도 않습니다. %2초 후 포기합니다</translation>
    </message>
    <message>
        <source>the strip needs X11 or XWayland, or a Wayland compositor with the wlr layer-shell protocol, and this Wayland display offers neither: turn on XWayland in the compositor (Debian: apt install xwayland) so that DISPLAY is set, or use a compositor with layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)</source>
        <translation>이 막대에는 X11이나 XWayland, 또는 wlr layer-shell 프로토콜을 지원하는 Wayland 컴포지터가 필요한데 이 Wayland 디스플레이는 둘 다 제공하지 않습니다. DISPLAY가 설정되도록 컴포지터에서 XWayland를 켜거나(Debian: apt install xwayland), layer shell을 지원하는 컴포지터(sway, KDE Plasma, Hyprland, river, labwc, Wayfire)를 사용하십시오</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>버전 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>%1 is not a regular file of the user&apos;s own</source>
        <translation>%1은(는) 사용자 자신의 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>cannot remove %1: %2; left as it is</source>
        <translation>%1을(를) 지울 수 없습니다: %2. 그대로 두었습니다</translation>
    </message>
    <message>
        <source>%1 was deleted or replaced since this copy started</source>
        <translation>이 복사본이 시작된 뒤 %1이(가) 삭제되었거나 바뀌었습니다</translation>
    </message>
    <message>
        <source>cannot tell where this executable is: %1</source>
        <translation>이 실행 파일의 위치를 알 수 없습니다: %1</translation>
    </message>
</context>
</TS>
