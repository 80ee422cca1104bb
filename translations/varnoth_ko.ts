<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Cli</name>
    <message>
        <source>varnoth: %1; to run the engine without a window, use &quot;varnoth -s&quot; (see &quot;varnoth --help&quot;)
</source>
        <translation>varnoth: %1. 창 없이 엔진을 실행하려면 &quot;varnoth -s&quot;를 사용하세요(&quot;varnoth --help&quot; 참고)
</translation>
    </message>
    <message>
        <source>Usage:
  varnoth            the window: starts the engine, stays in the notification area
  varnoth --hidden   the same with the window closed while the notification area
                     shows the icon (for a start at sign-in)
  varnoth -s PIN     starts the engine without a window, with this pairing PIN
                     (six digits from 0 to 9)
  varnoth -s -       the same, the PIN read from standard input (use this where
                     others share the machine: a command line is theirs to read)
  varnoth -s         the same, with the setting config.fallbackPin or the stored PIN
  varnoth -c         ends every running copy of the program of this user
  varnoth --version  prints the version
  varnoth --help     prints this (also -h, /?)
</source>
        <comment>--help: keep the command column and its width; align the explanations</comment>
        <translation>사용법:
  varnoth            창: 엔진을 시작하고 알림 영역에 머뭅니다
  varnoth --hidden   위와 같되, 알림 영역에 아이콘이 보이는 동안 창을 닫아 둡니다
                     (로그인 시 시작용)
  varnoth -s PIN     이 페어링 PIN으로 창 없이 엔진을 시작합니다
                     (0~9의 숫자 6자리)
  varnoth -s -       위와 같되, PIN을 표준 입력에서 읽습니다(다른 사람과
                     함께 쓰는 컴퓨터에서 사용: 명령줄은 다른 사람도 볼 수 있습니다)
  varnoth -s         위와 같되, config.fallbackPin 설정이나 저장된 PIN을 사용합니다
  varnoth -c         이 사용자가 실행 중인 프로그램을 모두 종료합니다
  varnoth --version  버전을 표시합니다
  varnoth --help     이 도움말을 표시합니다(-h, /?도 가능)
</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (프로세스 %1)</translation>
    </message>
    <message>
        <source>another copy of the program runs the engine without a window (started with -s)%1; end it with &quot;varnoth -c&quot; first</source>
        <translation>다른 사본이 창 없이 엔진을 실행하고 있습니다(-s로 시작)%1. 먼저 &quot;varnoth -c&quot;로 종료하세요</translation>
    </message>
    <message>
        <source>another copy of the program is running%1; its window comes forward</source>
        <translation>프로그램의 다른 사본이 이미 실행 중입니다%1. 해당 창을 앞으로 가져옵니다</translation>
    </message>
    <message>
        <source>the program runs already with its window%1, which runs the engine; quit it, or end it with &quot;varnoth -c&quot;, first</source>
        <translation>프로그램이 이미 창과 함께 실행 중이며%1 엔진을 실행하고 있습니다. 먼저 종료하거나 &quot;varnoth -c&quot;로 종료하세요</translation>
    </message>
    <message>
        <source>the engine did not start (code %1)</source>
        <translation>엔진이 시작되지 않았습니다(코드 %1)</translation>
    </message>
    <message>
        <source>varnoth: the engine is running
</source>
        <translation>varnoth: 엔진이 실행 중입니다
</translation>
    </message>
    <message>
        <source>varnoth: asked to end; the engine is shut down
</source>
        <translation>varnoth: 종료 요청을 받아 엔진을 종료했습니다
</translation>
    </message>
    <message>
        <source>Pairing PIN (six digits, not shown): </source>
        <translation>페어링 PIN(숫자 6자리, 표시되지 않음): </translation>
    </message>
    <message>
        <source>the pairing PIN after -s must be six digits from 0 to 9</source>
        <translation>-s 뒤의 페어링 PIN은 0~9의 숫자 6자리여야 합니다</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; in %2 is not six digits from 0 to 9</source>
        <translation>%2의 &quot;%1&quot; 설정이 0~9의 숫자 6자리가 아닙니다</translation>
    </message>
    <message>
        <source>the pairing PIN is empty; give six digits after -s, or &quot;-s -&quot; and the digits on standard input</source>
        <translation>페어링 PIN이 비어 있습니다. -s 뒤에 숫자 6자리를 입력하거나, &quot;-s -&quot;로 표준 입력에서 숫자를 입력하세요</translation>
    </message>
    <message>
        <source>varnoth: the engine&apos;s status cannot be read: %1
</source>
        <translation>varnoth: 엔진 상태를 읽을 수 없습니다: %1
</translation>
    </message>
    <message>
        <source>varnoth: ended 1 copy of the program
</source>
        <translation>varnoth: 프로그램 사본 1개를 종료했습니다
</translation>
    </message>
    <message>
        <source>varnoth: ended %1 copies of the program
</source>
        <translation>varnoth: 프로그램 사본 %1개를 종료했습니다
</translation>
    </message>
    <message>
        <source>varnoth: unknown argument &quot;%1&quot;; see &quot;varnoth --help&quot;
</source>
        <translation>varnoth: 알 수 없는 인수 &quot;%1&quot;. &quot;varnoth --help&quot;를 참고하세요
</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR for a language written left to right, RTL for one written right to left</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SelectableText</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>cannot load the engine library %1: %2</source>
        <translation>엔진 라이브러리 %1을(를) 불러올 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the engine library %1 lacks the export %2</source>
        <translation>엔진 라이브러리 %1에 내보내기 %2이(가) 없습니다</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>디스플레이를 찾을 수 없습니다(DISPLAY와 WAYLAND_DISPLAY가 모두 설정되지 않음)</translation>
    </message>
    <message>
        <source>no folder of this user&apos;s own can be had for the lock that keeps one copy of the program running</source>
        <translation>프로그램을 하나만 실행하게 하는 잠금에 쓸 이 사용자 전용 폴더를 마련할 수 없습니다</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened: %2</source>
        <translation>잠금 파일 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is not a regular file</source>
        <translation>잠금 파일 %1이(가) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>잠금 파일 %1을(를) 잠글 수 없습니다: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>파일이 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>this user&apos;s identity cannot be read</source>
        <translation>이 사용자의 ID를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the lock that keeps one copy running cannot be made (error %1)</source>
        <translation>하나만 실행하게 하는 잠금을 만들 수 없습니다(오류 %1)</translation>
    </message>
    <message>
        <source>the table of running programs cannot be read (error %1)</source>
        <translation>실행 중인 프로그램 목록을 읽을 수 없습니다(오류 %1)</translation>
    </message>
    <message>
        <source>the engine refused the admin key (HTTP status 401)</source>
        <translation>엔진이 관리 키를 거부했습니다(HTTP 상태 401)</translation>
    </message>
    <message>
        <source>the engine does not listen on a loopback address at port %1, so its admin key is not sent</source>
        <translation>엔진이 포트 %1의 루프백 주소에서 수신하지 않으므로 관리 키를 보내지 않습니다</translation>
    </message>
    <message>
        <source>the admin endpoint answered from %1 port %2, not %3 port %4</source>
        <translation>관리 엔드포인트가 %3 포트 %4가 아닌 %1 포트 %2에서 응답했습니다</translation>
    </message>
    <message>
        <source>the engine&apos;s admin endpoint did not answer within %1 seconds</source>
        <translation>엔진의 관리 엔드포인트가 %1초 안에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>the engine closed its admin channel</source>
        <translation>엔진이 관리 채널을 닫았습니다</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>its template is missing</source>
        <translation>템플릿이 없습니다</translation>
    </message>
    <message>
        <source>varnoth: the log cannot be written: %1
</source>
        <translation>varnoth: 로그를 기록할 수 없습니다: %1
</translation>
    </message>
    <message>
        <source>only part of it was written</source>
        <translation>일부만 기록되었습니다</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not %2</source>
        <translation>저장된 설정 &quot;%1&quot;이(가) %2이(가) 아닙니다</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>a list of texts</source>
        <translation>텍스트 목록</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>숫자</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2; every setting takes its default</source>
        <translation>%1을(를) 사용할 수 없습니다: %2. 모든 설정이 기본값을 사용합니다</translation>
    </message>
    <message>
        <source>%1 was not in a form that can be read; what could be read is kept and the rest takes its defaults (%2)</source>
        <translation>%1을(를) 읽을 수 있는 형식이 아니었습니다. 읽은 내용은 유지하고 나머지는 기본값을 사용합니다(%2)</translation>
    </message>
    <message>
        <source>no copy of it could be made</source>
        <translation>사본을 만들 수 없었습니다</translation>
    </message>
    <message>
        <source>the original is kept in %1</source>
        <translation>원본은 %1에 보관되어 있습니다</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not six digits from 0 to 9</source>
        <translation>저장된 설정 &quot;%1&quot;이(가) 0~9의 숫자 6자리가 아닙니다</translation>
    </message>
    <message>
        <source>%1: %2; its default is used (%3)</source>
        <translation>%1: %2. 기본값을 사용합니다(%3)</translation>
    </message>
    <message>
        <source>no copy of the store could be made</source>
        <translation>설정의 사본을 만들 수 없었습니다</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>기록할 수 없습니다</translation>
    </message>
    <message>
        <source>it is not in a form that can be read</source>
        <translation>읽을 수 있는 형식이 아닙니다</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>엔진</translation>
    </message>
    <message>
        <source>Shared programs</source>
        <comment>The list&apos;s name, for screen readers</comment>
        <translation>공유 중인 프로그램</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>a connection&apos;s state</comment>
        <translation>닫힘</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>a connection&apos;s state</comment>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>a connection&apos;s state</comment>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>Established</source>
        <comment>a connection&apos;s state</comment>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>%1, client %2, %3</source>
        <comment>What a screen reader says of a list entry: program, client, state</comment>
        <translation>%1, 클라이언트 %2, %3</translation>
    </message>
    <message>
        <source>PIN digit %1 of %2</source>
        <translation>PIN %2자리 중 %1번째</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>모니터링</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Bitrate Limit</source>
        <translation>비트레이트 제한</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>이름 입력</translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation>이미 있는 이름입니다.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>클라이언트</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Please run the program 
 you&apos;d like to share.</source>
        <translation>공유할 프로그램을
실행하세요.</translation>
    </message>
    <message>
        <source>system tray</source>
        <translation>알림 영역</translation>
    </message>
    <message>
        <source>Varnoth Desktop</source>
        <translation>Varnoth Desktop</translation>
    </message>
    <message>
        <source>Do you want to apply the changes you&apos;ve made in this page?</source>
        <translation>이 페이지에서 변경한 내용을 적용하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Varnoth Desktop New Released!!</source>
        <translation>Varnoth Desktop 새 버전이 출시되었습니다!</translation>
    </message>
    <message>
        <source>Would do you like to update a Latest version?</source>
        <translation>최신 버전으로 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>지금 다운로드</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Download completed!</source>
        <translation>다운로드가 완료되었습니다!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>다운로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Some features might not be availagble.</source>
        <translation>일부 기능을 사용하지 못할 수 있습니다.</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>지금 설치</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>다운로드 중…</translation>
    </message>
    <message>
        <source>The engine is running</source>
        <translation>엔진이 실행 중입니다</translation>
    </message>
    <message>
        <source>The engine is stopped</source>
        <translation>엔진이 중지되었습니다</translation>
    </message>
    <message>
        <source>The engine is running, but its status cannot be read: %1</source>
        <translation>엔진이 실행 중이지만 상태를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The engine could not start (result code %1).</source>
        <translation>엔진을 시작하지 못했습니다(결과 코드 %1).</translation>
    </message>
    <message>
        <source>The engine stopped unexpectedly.</source>
        <translation>엔진이 예기치 않게 중지되었습니다.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was applied; your edits are kept.</source>
        <translation>설정을 %1에 저장하지 못했습니다: %2. 적용된 내용은 없으며, 편집한 내용은 유지됩니다.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>설정을 %1에 저장하지 못했습니다: %2.</translation>
    </message>
    <message>
        <source>Some stored settings could not be read:
%1</source>
        <translation>저장된 설정 일부를 읽을 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>The log cannot be written: %1</source>
        <translation>로그를 기록할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The engine did not take the settings: %1</source>
        <translation>엔진이 설정을 받아들이지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Connection is not smooth.</source>
        <translation>연결이 원활하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is connected to %2</source>
        <translation>%1이(가) %2에 연결됨</translation>
    </message>
    <message>
        <source>%1 clients connected</source>
        <translation>클라이언트 %1개 연결됨</translation>
    </message>
    <message>
        <source>Start or stop the engine</source>
        <translation>엔진 시작 또는 중지</translation>
    </message>
    <message>
        <source>Varnoth Desktop %1</source>
        <translation>Varnoth Desktop %1</translation>
    </message>
    <message>
        <source>Varnoth Desktop menu</source>
        <translation>Varnoth Desktop 메뉴</translation>
    </message>
    <message>
        <source>Quick controls</source>
        <translation>빠른 제어</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>새 PIN</translation>
    </message>
    <message>
        <source>Varnoth Desktop cannot start: %1</source>
        <translation>Varnoth Desktop을 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The engine is stopped.
Turn it on with the switch at the top right.</source>
        <translation>엔진이 중지되었습니다.
오른쪽 위의 스위치로 켜세요.</translation>
    </message>
    <message>
        <source>The engine could not run (see below).
Try again with the switch at the top right.</source>
        <translation>엔진을 실행하지 못했습니다(아래 참고).
오른쪽 위의 스위치로 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1 left %2</source>
        <translation>%1이(가) %2에서 나감</translation>
    </message>
    <message>
        <source>A client</source>
        <translation>클라이언트</translation>
    </message>
    <message>
        <source>%1 clients left</source>
        <translation>클라이언트 %1개 나감</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 켜짐</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 꺼짐</translation>
    </message>
    <message>
        <source>PIN %1</source>
        <translation>PIN %1</translation>
    </message>
    <message>
        <source>New PIN: %1</source>
        <translation>새 PIN: %1</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1Mbps</translation>
    </message>
    <message>
        <source>%1 in Mbps</source>
        <translation>%1(Mbps)</translation>
    </message>
    <message>
        <source>Settings applied</source>
        <translation>설정이 적용되었습니다</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1에 기록할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>%1을(를) 제거할 수 없습니다</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>Set for every user of this computer; the installer can change it.</source>
        <translation>이 컴퓨터의 모든 사용자에 대해 설정되어 있습니다. 설치 프로그램에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>The start at sign-in could not be changed: %1.</source>
        <translation>로그인 시 시작을 변경할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>%1, no client, %2</source>
        <comment>What a screen reader says of a list entry without a client: program, state</comment>
        <translation>%1, 클라이언트 없음, %2</translation>
    </message>
</context>
</TS>
