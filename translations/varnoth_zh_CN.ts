<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Cli</name>
    <message>
        <source>varnoth: %1; to run the engine without a window, use &quot;varnoth -s&quot; (see &quot;varnoth --help&quot;)
</source>
        <translation>varnoth：%1；要在无窗口的情况下运行引擎，请使用“varnoth -s”（参见“varnoth --help”）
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
        <translation>用法：
  varnoth            窗口：启动引擎，并常驻在通知区域
  varnoth --hidden   同上，但在通知区域显示图标时窗口保持关闭
                     （用于登录时启动）
  varnoth -s PIN     以此配对 PIN 码在无窗口的情况下启动引擎
                     （0 到 9 的六位数字）
  varnoth -s -       同上，从标准输入读取 PIN 码（多人共用这台计算机时
                     请用此方式：其他人可以看到命令行）
  varnoth -s         同上，使用设置 config.fallbackPin 或已保存的 PIN 码
  varnoth -c         结束此用户正在运行的所有程序副本
  varnoth --version  显示版本
  varnoth --help     显示此帮助（也可用 -h、/?）
</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation>（进程 %1）</translation>
    </message>
    <message>
        <source>another copy of the program runs the engine without a window (started with -s)%1; end it with &quot;varnoth -c&quot; first</source>
        <translation>另一个程序副本正在无窗口运行引擎（用 -s 启动）%1；请先用“varnoth -c”结束它</translation>
    </message>
    <message>
        <source>another copy of the program is running%1; its window comes forward</source>
        <translation>另一个程序副本已在运行%1；将把它的窗口显示到前面</translation>
    </message>
    <message>
        <source>the program runs already with its window%1, which runs the engine; quit it, or end it with &quot;varnoth -c&quot;, first</source>
        <translation>程序已带窗口运行%1，并正在运行引擎；请先退出它，或用“varnoth -c”结束它</translation>
    </message>
    <message>
        <source>the engine did not start (code %1)</source>
        <translation>引擎未能启动（代码 %1）</translation>
    </message>
    <message>
        <source>varnoth: the engine is running
</source>
        <translation>varnoth：引擎正在运行
</translation>
    </message>
    <message>
        <source>varnoth: asked to end; the engine is shut down
</source>
        <translation>varnoth：已收到结束请求；引擎已关闭
</translation>
    </message>
    <message>
        <source>Pairing PIN (six digits, not shown): </source>
        <translation>配对 PIN 码（六位数字，不会显示）：</translation>
    </message>
    <message>
        <source>the pairing PIN after -s must be six digits from 0 to 9</source>
        <translation>-s 后的配对 PIN 码必须是 0 到 9 的六位数字</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; in %2 is not six digits from 0 to 9</source>
        <translation>%2 中的设置“%1”不是 0 到 9 的六位数字</translation>
    </message>
    <message>
        <source>the pairing PIN is empty; give six digits after -s, or &quot;-s -&quot; and the digits on standard input</source>
        <translation>配对 PIN 码为空；请在 -s 后给出六位数字，或使用“-s -”并从标准输入输入数字</translation>
    </message>
    <message>
        <source>varnoth: the engine&apos;s status cannot be read: %1
</source>
        <translation>varnoth：无法读取引擎状态：%1
</translation>
    </message>
    <message>
        <source>varnoth: ended 1 copy of the program
</source>
        <translation>varnoth：已结束 1 个程序副本
</translation>
    </message>
    <message>
        <source>varnoth: ended %1 copies of the program
</source>
        <translation>varnoth：已结束 %1 个程序副本
</translation>
    </message>
    <message>
        <source>varnoth: unknown argument &quot;%1&quot;; see &quot;varnoth --help&quot;
</source>
        <translation>varnoth：未知参数“%1”；参见“varnoth --help”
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
        <translation>复制</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>cannot load the engine library %1: %2</source>
        <translation>无法加载引擎库 %1：%2</translation>
    </message>
    <message>
        <source>the engine library %1 lacks the export %2</source>
        <translation>引擎库 %1 缺少导出项 %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>未找到显示器（DISPLAY 和 WAYLAND_DISPLAY 均未设置）</translation>
    </message>
    <message>
        <source>no folder of this user&apos;s own can be had for the lock that keeps one copy of the program running</source>
        <translation>无法为保证程序只运行一个副本的锁取得此用户专用的文件夹</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened: %2</source>
        <translation>无法打开锁文件 %1：%2</translation>
    </message>
    <message>
        <source>the lock file %1 is not a regular file</source>
        <translation>锁文件 %1 不是普通文件</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>无法锁定锁文件 %1：%2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>this user&apos;s identity cannot be read</source>
        <translation>无法读取此用户的身份</translation>
    </message>
    <message>
        <source>the lock that keeps one copy running cannot be made (error %1)</source>
        <translation>无法创建保证只运行一个副本的锁（错误 %1）</translation>
    </message>
    <message>
        <source>the table of running programs cannot be read (error %1)</source>
        <translation>无法读取正在运行的程序列表（错误 %1）</translation>
    </message>
    <message>
        <source>the engine refused the admin key (HTTP status 401)</source>
        <translation>引擎拒绝了管理密钥（HTTP 状态 401）</translation>
    </message>
    <message>
        <source>the engine does not listen on a loopback address at port %1, so its admin key is not sent</source>
        <translation>引擎未在端口 %1 的环回地址上监听，因此不发送其管理密钥</translation>
    </message>
    <message>
        <source>the admin endpoint answered from %1 port %2, not %3 port %4</source>
        <translation>管理端点从 %1 端口 %2 应答，而不是 %3 端口 %4</translation>
    </message>
    <message>
        <source>the engine&apos;s admin endpoint did not answer within %1 seconds</source>
        <translation>引擎的管理端点在 %1 秒内没有应答</translation>
    </message>
    <message>
        <source>the engine closed its admin channel</source>
        <translation>引擎关闭了其管理通道</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>无法创建其文件夹</translation>
    </message>
    <message>
        <source>its template is missing</source>
        <translation>缺少其模板</translation>
    </message>
    <message>
        <source>varnoth: the log cannot be written: %1
</source>
        <translation>varnoth：无法写入日志：%1
</translation>
    </message>
    <message>
        <source>only part of it was written</source>
        <translation>只写入了一部分</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not %2</source>
        <translation>已保存的首选项“%1”不是%2</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>a list of texts</source>
        <translation>文本列表</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2; every setting takes its default</source>
        <translation>无法使用 %1：%2；所有设置均使用默认值</translation>
    </message>
    <message>
        <source>%1 was not in a form that can be read; what could be read is kept and the rest takes its defaults (%2)</source>
        <translation>%1 的格式无法读取；已保留可读取的内容，其余使用默认值（%2）</translation>
    </message>
    <message>
        <source>no copy of it could be made</source>
        <translation>无法创建副本</translation>
    </message>
    <message>
        <source>the original is kept in %1</source>
        <translation>原文件保存在 %1</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not six digits from 0 to 9</source>
        <translation>已保存的首选项“%1”不是 0 到 9 的六位数字</translation>
    </message>
    <message>
        <source>%1: %2; its default is used (%3)</source>
        <translation>%1：%2；使用默认值（%3）</translation>
    </message>
    <message>
        <source>no copy of the store could be made</source>
        <translation>无法创建设置的副本</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <source>it is not in a form that can be read</source>
        <translation>格式无法读取</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>Shared programs</source>
        <comment>The list&apos;s name, for screen readers</comment>
        <translation>共享的程序</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>a connection&apos;s state</comment>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>a connection&apos;s state</comment>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>a connection&apos;s state</comment>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Established</source>
        <comment>a connection&apos;s state</comment>
        <translation>已建立</translation>
    </message>
    <message>
        <source>%1, client %2, %3</source>
        <comment>What a screen reader says of a list entry: program, client, state</comment>
        <translation>%1，客户端 %2，%3</translation>
    </message>
    <message>
        <source>PIN digit %1 of %2</source>
        <translation>PIN 码第 %1 位，共 %2 位</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>Bitrate Limit</source>
        <translation>码率上限</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>输入名称</translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation>该名称已存在。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Please run the program 
 you&apos;d like to share.</source>
        <translation>请运行您想要
共享的程序。</translation>
    </message>
    <message>
        <source>system tray</source>
        <translation>通知区域</translation>
    </message>
    <message>
        <source>Varnoth Desktop</source>
        <translation>Varnoth Desktop</translation>
    </message>
    <message>
        <source>Do you want to apply the changes you&apos;ve made in this page?</source>
        <translation>是否应用您在此页面所做的更改？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Varnoth Desktop New Released!!</source>
        <translation>Varnoth Desktop 新版本已发布！</translation>
    </message>
    <message>
        <source>Would do you like to update a Latest version?</source>
        <translation>是否更新到最新版本？</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>立即下载</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Download completed!</source>
        <translation>下载完成！</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>Some features might not be availagble.</source>
        <translation>部分功能可能不可用。</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>立即安装</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载…</translation>
    </message>
    <message>
        <source>The engine is running</source>
        <translation>引擎正在运行</translation>
    </message>
    <message>
        <source>The engine is stopped</source>
        <translation>引擎已停止</translation>
    </message>
    <message>
        <source>The engine is running, but its status cannot be read: %1</source>
        <translation>引擎正在运行，但无法读取其状态：%1</translation>
    </message>
    <message>
        <source>The engine could not start (result code %1).</source>
        <translation>引擎无法启动（结果代码 %1）。</translation>
    </message>
    <message>
        <source>The engine stopped unexpectedly.</source>
        <translation>引擎意外停止。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was applied; your edits are kept.</source>
        <translation>无法将设置保存到 %1：%2。未应用任何更改；您的编辑内容已保留。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>无法将设置保存到 %1：%2。</translation>
    </message>
    <message>
        <source>Some stored settings could not be read:
%1</source>
        <translation>无法读取部分已保存的设置：
%1</translation>
    </message>
    <message>
        <source>The log cannot be written: %1</source>
        <translation>无法写入日志：%1</translation>
    </message>
    <message>
        <source>The engine did not take the settings: %1</source>
        <translation>引擎未接受设置：%1</translation>
    </message>
    <message>
        <source>Connection is not smooth.</source>
        <translation>连接不稳定。</translation>
    </message>
    <message>
        <source>%1 is connected to %2</source>
        <translation>%1 已连接到 %2</translation>
    </message>
    <message>
        <source>%1 clients connected</source>
        <translation>已连接 %1 个客户端</translation>
    </message>
    <message>
        <source>Start or stop the engine</source>
        <translation>启动或停止引擎</translation>
    </message>
    <message>
        <source>Varnoth Desktop %1</source>
        <translation>Varnoth Desktop %1</translation>
    </message>
    <message>
        <source>Varnoth Desktop menu</source>
        <translation>Varnoth Desktop 菜单</translation>
    </message>
    <message>
        <source>Quick controls</source>
        <translation>快捷控制</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>新 PIN 码</translation>
    </message>
    <message>
        <source>Varnoth Desktop cannot start: %1</source>
        <translation>Varnoth Desktop 无法启动：%1</translation>
    </message>
    <message>
        <source>The engine is stopped.
Turn it on with the switch at the top right.</source>
        <translation>引擎已停止。
请用右上角的开关将其打开。</translation>
    </message>
    <message>
        <source>The engine could not run (see below).
Try again with the switch at the top right.</source>
        <translation>引擎无法运行（见下方）。
请用右上角的开关重试。</translation>
    </message>
    <message>
        <source>%1 left %2</source>
        <translation>%1 已离开 %2</translation>
    </message>
    <message>
        <source>A client</source>
        <translation>一个客户端</translation>
    </message>
    <message>
        <source>%1 clients left</source>
        <translation>%1 个客户端已离开</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 已开启</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 已关闭</translation>
    </message>
    <message>
        <source>PIN %1</source>
        <translation>PIN 码 %1</translation>
    </message>
    <message>
        <source>New PIN: %1</source>
        <translation>新 PIN 码：%1</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>%1 in Mbps</source>
        <translation>%1（Mbps）</translation>
    </message>
    <message>
        <source>Settings applied</source>
        <translation>设置已应用</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Set for every user of this computer; the installer can change it.</source>
        <translation>已为此计算机的所有用户设置；可通过安装程序更改。</translation>
    </message>
    <message>
        <source>The start at sign-in could not be changed: %1.</source>
        <translation>无法更改登录时启动：%1。</translation>
    </message>
    <message>
        <source>%1, no client, %2</source>
        <comment>What a screen reader says of a list entry without a client: program, state</comment>
        <translation>%1，无客户端，%2</translation>
    </message>
</context>
</TS>
