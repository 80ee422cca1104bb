<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Cli</name>
    <message>
        <source>varnoth: %1; to run the engine without a window, use &quot;varnoth -s&quot; (see &quot;varnoth --help&quot;)
</source>
        <translation>varnoth: %1。ウィンドウなしでエンジンを実行するには「varnoth -s」を使用してください（「varnoth --help」を参照）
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
        <translation>使い方:
  varnoth            ウィンドウ: エンジンを起動し、通知領域に常駐します
  varnoth --hidden   同上。通知領域にアイコンが表示される間はウィンドウを閉じたまま
                     にします（サインイン時の起動用）
  varnoth -s PIN     このペアリング PIN で、ウィンドウなしでエンジンを起動します
                     （0〜9 の 6 桁）
  varnoth -s -       同上。PIN を標準入力から読み取ります（他の人と共用する
                     マシンではこちらを使用: コマンドラインは他の人にも読めます）
  varnoth -s         同上。設定 config.fallbackPin または保存済みの PIN を使用します
  varnoth -c         このユーザーの実行中のコピーをすべて終了します
  varnoth --version  バージョンを表示します
  varnoth --help     このヘルプを表示します（-h、/? も可）
</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation>（プロセス %1）</translation>
    </message>
    <message>
        <source>another copy of the program runs the engine without a window (started with -s)%1; end it with &quot;varnoth -c&quot; first</source>
        <translation>別のコピーがウィンドウなしでエンジンを実行しています（-s で起動）%1。先に「varnoth -c」で終了してください</translation>
    </message>
    <message>
        <source>another copy of the program is running%1; its window comes forward</source>
        <translation>別のコピーが実行中です%1。そのウィンドウを前面に表示します</translation>
    </message>
    <message>
        <source>the program runs already with its window%1, which runs the engine; quit it, or end it with &quot;varnoth -c&quot;, first</source>
        <translation>プログラムはウィンドウ付きで既に実行中です%1（エンジンを実行中）。先に終了するか、「varnoth -c」で終了してください</translation>
    </message>
    <message>
        <source>the engine did not start (code %1)</source>
        <translation>エンジンを起動できませんでした（コード %1）</translation>
    </message>
    <message>
        <source>varnoth: the engine is running
</source>
        <translation>varnoth: エンジンは実行中です
</translation>
    </message>
    <message>
        <source>varnoth: asked to end; the engine is shut down
</source>
        <translation>varnoth: 終了の要求を受けました。エンジンを停止しました
</translation>
    </message>
    <message>
        <source>Pairing PIN (six digits, not shown): </source>
        <translation>ペアリング PIN（6 桁、表示されません）: </translation>
    </message>
    <message>
        <source>the pairing PIN after -s must be six digits from 0 to 9</source>
        <translation>-s の後のペアリング PIN は 0〜9 の 6 桁である必要があります</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; in %2 is not six digits from 0 to 9</source>
        <translation>%2 の設定「%1」が 0〜9 の 6 桁ではありません</translation>
    </message>
    <message>
        <source>the pairing PIN is empty; give six digits after -s, or &quot;-s -&quot; and the digits on standard input</source>
        <translation>ペアリング PIN が空です。-s の後に 6 桁を指定するか、「-s -」として標準入力から数字を入力してください</translation>
    </message>
    <message>
        <source>varnoth: the engine&apos;s status cannot be read: %1
</source>
        <translation>varnoth: エンジンの状態を読み取れません: %1
</translation>
    </message>
    <message>
        <source>varnoth: ended 1 copy of the program
</source>
        <translation>varnoth: プログラムのコピーを 1 個終了しました
</translation>
    </message>
    <message>
        <source>varnoth: ended %1 copies of the program
</source>
        <translation>varnoth: プログラムのコピーを %1 個終了しました
</translation>
    </message>
    <message>
        <source>varnoth: unknown argument &quot;%1&quot;; see &quot;varnoth --help&quot;
</source>
        <translation>varnoth: 不明な引数「%1」です。「varnoth --help」を参照してください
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
        <translation>コピー</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>cannot load the engine library %1: %2</source>
        <translation>エンジン ライブラリ %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>the engine library %1 lacks the export %2</source>
        <translation>エンジン ライブラリ %1 にエクスポート %2 がありません</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>ディスプレイが見つかりません（DISPLAY も WAYLAND_DISPLAY も設定されていません）</translation>
    </message>
    <message>
        <source>no folder of this user&apos;s own can be had for the lock that keeps one copy of the program running</source>
        <translation>プログラムの実行を 1 つに保つロック用の、このユーザー専用のフォルダーを用意できません</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened: %2</source>
        <translation>ロック ファイル %1 を開けません: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is not a regular file</source>
        <translation>ロック ファイル %1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>ロック ファイル %1 をロックできません: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>this user&apos;s identity cannot be read</source>
        <translation>このユーザーの ID を読み取れません</translation>
    </message>
    <message>
        <source>the lock that keeps one copy running cannot be made (error %1)</source>
        <translation>実行を 1 つに保つロックを作成できません（エラー %1）</translation>
    </message>
    <message>
        <source>the table of running programs cannot be read (error %1)</source>
        <translation>実行中のプログラムの一覧を読み取れません（エラー %1）</translation>
    </message>
    <message>
        <source>the engine refused the admin key (HTTP status 401)</source>
        <translation>エンジンが管理キーを拒否しました（HTTP ステータス 401）</translation>
    </message>
    <message>
        <source>the engine does not listen on a loopback address at port %1, so its admin key is not sent</source>
        <translation>エンジンがポート %1 のループバック アドレスで待ち受けていないため、管理キーは送信されません</translation>
    </message>
    <message>
        <source>the admin endpoint answered from %1 port %2, not %3 port %4</source>
        <translation>管理エンドポイントの応答元が %1 ポート %2 でした（想定は %3 ポート %4）</translation>
    </message>
    <message>
        <source>the engine&apos;s admin endpoint did not answer within %1 seconds</source>
        <translation>エンジンの管理エンドポイントが %1 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>the engine closed its admin channel</source>
        <translation>エンジンが管理チャネルを閉じました</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <source>its template is missing</source>
        <translation>テンプレートがありません</translation>
    </message>
    <message>
        <source>varnoth: the log cannot be written: %1
</source>
        <translation>varnoth: ログを書き込めません: %1
</translation>
    </message>
    <message>
        <source>only part of it was written</source>
        <translation>一部しか書き込めませんでした</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not %2</source>
        <translation>保存された設定「%1」が%2ではありません</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>a list of texts</source>
        <translation>テキストのリスト</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2; every setting takes its default</source>
        <translation>%1 は使用できません: %2。すべての設定が既定値になります</translation>
    </message>
    <message>
        <source>%1 was not in a form that can be read; what could be read is kept and the rest takes its defaults (%2)</source>
        <translation>%1 は読み取れる形式ではありませんでした。読み取れた内容は保持し、残りは既定値になります（%2）</translation>
    </message>
    <message>
        <source>no copy of it could be made</source>
        <translation>コピーを作成できませんでした</translation>
    </message>
    <message>
        <source>the original is kept in %1</source>
        <translation>元のファイルは %1 に保存されています</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not six digits from 0 to 9</source>
        <translation>保存された設定「%1」が 0〜9 の 6 桁ではありません</translation>
    </message>
    <message>
        <source>%1: %2; its default is used (%3)</source>
        <translation>%1: %2。既定値を使用します（%3）</translation>
    </message>
    <message>
        <source>no copy of the store could be made</source>
        <translation>設定のコピーを作成できませんでした</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>書き込めません</translation>
    </message>
    <message>
        <source>it is not in a form that can be read</source>
        <translation>読み取れる形式ではありません</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>エンジン</translation>
    </message>
    <message>
        <source>Shared programs</source>
        <comment>The list&apos;s name, for screen readers</comment>
        <translation>共有中のプログラム</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>a connection&apos;s state</comment>
        <translation>切断</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>a connection&apos;s state</comment>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>a connection&apos;s state</comment>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Established</source>
        <comment>a connection&apos;s state</comment>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>%1, client %2, %3</source>
        <comment>What a screen reader says of a list entry: program, client, state</comment>
        <translation>%1、クライアント %2、%3</translation>
    </message>
    <message>
        <source>PIN digit %1 of %2</source>
        <translation>PIN の %2 桁中 %1 桁目</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>モニタリング</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Bitrate Limit</source>
        <translation>ビットレート上限</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>名前を入力</translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation>この名前は既に使われています。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Please run the program 
 you&apos;d like to share.</source>
        <translation>共有したいプログラムを
実行してください。</translation>
    </message>
    <message>
        <source>system tray</source>
        <translation>通知領域</translation>
    </message>
    <message>
        <source>Varnoth Desktop</source>
        <translation>Varnoth Desktop</translation>
    </message>
    <message>
        <source>Do you want to apply the changes you&apos;ve made in this page?</source>
        <translation>このページで行った変更を適用しますか?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Varnoth Desktop New Released!!</source>
        <translation>Varnoth Desktop の新しいバージョンが公開されました</translation>
    </message>
    <message>
        <source>Would do you like to update a Latest version?</source>
        <translation>最新バージョンに更新しますか?</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>今すぐダウンロード</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Download completed!</source>
        <translation>ダウンロードが完了しました</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>ダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>Some features might not be availagble.</source>
        <translation>一部の機能が使用できない可能性があります。</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>今すぐインストール</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中…</translation>
    </message>
    <message>
        <source>The engine is running</source>
        <translation>エンジンは実行中です</translation>
    </message>
    <message>
        <source>The engine is stopped</source>
        <translation>エンジンは停止しています</translation>
    </message>
    <message>
        <source>The engine is running, but its status cannot be read: %1</source>
        <translation>エンジンは実行中ですが、状態を読み取れません: %1</translation>
    </message>
    <message>
        <source>The engine could not start (result code %1).</source>
        <translation>エンジンを起動できませんでした（結果コード %1）。</translation>
    </message>
    <message>
        <source>The engine stopped unexpectedly.</source>
        <translation>エンジンが予期せず停止しました。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was applied; your edits are kept.</source>
        <translation>設定を %1 に保存できませんでした: %2。何も適用されていません。編集内容は保持されています。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>設定を %1 に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>Some stored settings could not be read:
%1</source>
        <translation>保存された設定の一部を読み取れませんでした:
%1</translation>
    </message>
    <message>
        <source>The log cannot be written: %1</source>
        <translation>ログを書き込めません: %1</translation>
    </message>
    <message>
        <source>The engine did not take the settings: %1</source>
        <translation>エンジンが設定を受け付けませんでした: %1</translation>
    </message>
    <message>
        <source>Connection is not smooth.</source>
        <translation>接続が不安定です。</translation>
    </message>
    <message>
        <source>%1 is connected to %2</source>
        <translation>%1 が %2 に接続しました</translation>
    </message>
    <message>
        <source>%1 clients connected</source>
        <translation>%1 台のクライアントが接続しました</translation>
    </message>
    <message>
        <source>Start or stop the engine</source>
        <translation>エンジンを開始または停止</translation>
    </message>
    <message>
        <source>Varnoth Desktop %1</source>
        <translation>Varnoth Desktop %1</translation>
    </message>
    <message>
        <source>Varnoth Desktop menu</source>
        <translation>Varnoth Desktop メニュー</translation>
    </message>
    <message>
        <source>Quick controls</source>
        <translation>クイック操作</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>新しい PIN</translation>
    </message>
    <message>
        <source>Varnoth Desktop cannot start: %1</source>
        <translation>Varnoth Desktop を起動できません: %1</translation>
    </message>
    <message>
        <source>The engine is stopped.
Turn it on with the switch at the top right.</source>
        <translation>エンジンは停止しています。
右上のスイッチでオンにしてください。</translation>
    </message>
    <message>
        <source>The engine could not run (see below).
Try again with the switch at the top right.</source>
        <translation>エンジンを実行できませんでした（下記参照）。
右上のスイッチでもう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 left %2</source>
        <translation>%1 が %2 から切断しました</translation>
    </message>
    <message>
        <source>A client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>%1 clients left</source>
        <translation>%1 台のクライアントが切断しました</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 オン</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 オフ</translation>
    </message>
    <message>
        <source>PIN %1</source>
        <translation>PIN %1</translation>
    </message>
    <message>
        <source>New PIN: %1</source>
        <translation>新しい PIN: %1</translation>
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
        <translation>設定を適用しました</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>%1 を削除できません</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>サインイン時に起動</translation>
    </message>
    <message>
        <source>Set for every user of this computer; the installer can change it.</source>
        <translation>このコンピューターのすべてのユーザーに設定されています。インストーラーで変更できます。</translation>
    </message>
    <message>
        <source>The start at sign-in could not be changed: %1.</source>
        <translation>サインイン時の起動を変更できませんでした: %1。</translation>
    </message>
    <message>
        <source>%1, no client, %2</source>
        <comment>What a screen reader says of a list entry without a client: program, state</comment>
        <translation>%1、クライアントなし、%2</translation>
    </message>
</context>
</TS>
