<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Cli</name>
    <message>
        <source>varnoth: %1; to run the engine without a window, use &quot;varnoth -s&quot; (see &quot;varnoth --help&quot;)
</source>
        <translation>varnoth: %1; чтобы запустить движок без окна, используйте «varnoth -s» (см. «varnoth --help»)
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
        <translation>Использование:
  varnoth            окно: запускает движок и остаётся в области уведомлений
  varnoth --hidden   то же, но окно закрыто, пока область уведомлений
                     показывает значок (для запуска при входе в систему)
  varnoth -s PIN     запускает движок без окна с этим PIN-кодом сопряжения
                     (шесть цифр от 0 до 9)
  varnoth -s -       то же, PIN-код читается со стандартного ввода (используйте,
                     если компьютером пользуются другие: они могут прочитать командную строку)
  varnoth -s         то же, с параметром config.fallbackPin или сохранённым PIN-кодом
  varnoth -c         завершает все запущенные копии программы этого пользователя
  varnoth --version  выводит версию
  varnoth --help     выводит эту справку (также -h, /?)
</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (процесс %1)</translation>
    </message>
    <message>
        <source>another copy of the program runs the engine without a window (started with -s)%1; end it with &quot;varnoth -c&quot; first</source>
        <translation>другая копия программы выполняет движок без окна (запущена с -s)%1; сначала завершите её командой «varnoth -c»</translation>
    </message>
    <message>
        <source>another copy of the program is running%1; its window comes forward</source>
        <translation>другая копия программы уже запущена%1; её окно будет выведено на передний план</translation>
    </message>
    <message>
        <source>the program runs already with its window%1, which runs the engine; quit it, or end it with &quot;varnoth -c&quot;, first</source>
        <translation>программа уже запущена с окном%1, которое выполняет движок; сначала закройте её или завершите командой «varnoth -c»</translation>
    </message>
    <message>
        <source>the engine did not start (code %1)</source>
        <translation>движок не запустился (код %1)</translation>
    </message>
    <message>
        <source>varnoth: the engine is running
</source>
        <translation>varnoth: движок работает
</translation>
    </message>
    <message>
        <source>varnoth: asked to end; the engine is shut down
</source>
        <translation>varnoth: получен запрос на завершение; движок остановлен
</translation>
    </message>
    <message>
        <source>Pairing PIN (six digits, not shown): </source>
        <translation>PIN-код сопряжения (шесть цифр, не отображаются): </translation>
    </message>
    <message>
        <source>the pairing PIN after -s must be six digits from 0 to 9</source>
        <translation>PIN-код сопряжения после -s должен состоять из шести цифр от 0 до 9</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; in %2 is not six digits from 0 to 9</source>
        <translation>параметр «%1» в %2 не состоит из шести цифр от 0 до 9</translation>
    </message>
    <message>
        <source>the pairing PIN is empty; give six digits after -s, or &quot;-s -&quot; and the digits on standard input</source>
        <translation>PIN-код сопряжения пуст; укажите шесть цифр после -s или «-s -» и цифры на стандартном вводе</translation>
    </message>
    <message>
        <source>varnoth: the engine&apos;s status cannot be read: %1
</source>
        <translation>varnoth: не удаётся прочитать состояние движка: %1
</translation>
    </message>
    <message>
        <source>varnoth: ended 1 copy of the program
</source>
        <translation>varnoth: завершено копий программы: 1
</translation>
    </message>
    <message>
        <source>varnoth: ended %1 copies of the program
</source>
        <translation>varnoth: завершено копий программы: %1
</translation>
    </message>
    <message>
        <source>varnoth: unknown argument &quot;%1&quot;; see &quot;varnoth --help&quot;
</source>
        <translation>varnoth: неизвестный аргумент «%1»; см. «varnoth --help»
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
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>cannot load the engine library %1: %2</source>
        <translation>не удаётся загрузить библиотеку движка %1: %2</translation>
    </message>
    <message>
        <source>the engine library %1 lacks the export %2</source>
        <translation>в библиотеке движка %1 нет экспорта %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>дисплей не найден (не задана ни DISPLAY, ни WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>no folder of this user&apos;s own can be had for the lock that keeps one copy of the program running</source>
        <translation>нет собственной папки этого пользователя для блокировки, которая допускает только одну копию программы</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened: %2</source>
        <translation>не удаётся открыть файл блокировки %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is not a regular file</source>
        <translation>файл блокировки %1 не является обычным файлом</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>не удаётся заблокировать файл блокировки %1: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>this user&apos;s identity cannot be read</source>
        <translation>не удаётся прочитать учётные данные этого пользователя</translation>
    </message>
    <message>
        <source>the lock that keeps one copy running cannot be made (error %1)</source>
        <translation>не удаётся создать блокировку, допускающую только одну копию (ошибка %1)</translation>
    </message>
    <message>
        <source>the table of running programs cannot be read (error %1)</source>
        <translation>не удаётся прочитать список запущенных программ (ошибка %1)</translation>
    </message>
    <message>
        <source>the engine refused the admin key (HTTP status 401)</source>
        <translation>движок отклонил ключ администратора (HTTP-статус 401)</translation>
    </message>
    <message>
        <source>the engine does not listen on a loopback address at port %1, so its admin key is not sent</source>
        <translation>движок не слушает на петлевом адресе порта %1, поэтому ключ администратора не отправляется</translation>
    </message>
    <message>
        <source>the admin endpoint answered from %1 port %2, not %3 port %4</source>
        <translation>точка администрирования ответила с %1 порт %2, а не с %3 порт %4</translation>
    </message>
    <message>
        <source>the engine&apos;s admin endpoint did not answer within %1 seconds</source>
        <translation>точка администрирования движка не ответила за %1 с</translation>
    </message>
    <message>
        <source>the engine closed its admin channel</source>
        <translation>движок закрыл канал администрирования</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>не удаётся создать его папку</translation>
    </message>
    <message>
        <source>its template is missing</source>
        <translation>отсутствует его шаблон</translation>
    </message>
    <message>
        <source>varnoth: the log cannot be written: %1
</source>
        <translation>varnoth: не удаётся записать журнал: %1
</translation>
    </message>
    <message>
        <source>only part of it was written</source>
        <translation>записана только часть</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not %2</source>
        <translation>сохранённый параметр «%1» не является значением типа «%2»</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>a list of texts</source>
        <translation>список текстов</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2; every setting takes its default</source>
        <translation>%1 нельзя использовать: %2; все параметры принимают значения по умолчанию</translation>
    </message>
    <message>
        <source>%1 was not in a form that can be read; what could be read is kept and the rest takes its defaults (%2)</source>
        <translation>%1 имеет нечитаемый формат; прочитанное сохранено, остальное принимает значения по умолчанию (%2)</translation>
    </message>
    <message>
        <source>no copy of it could be made</source>
        <translation>не удалось сделать копию</translation>
    </message>
    <message>
        <source>the original is kept in %1</source>
        <translation>оригинал сохранён в %1</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not six digits from 0 to 9</source>
        <translation>сохранённый параметр «%1» не состоит из шести цифр от 0 до 9</translation>
    </message>
    <message>
        <source>%1: %2; its default is used (%3)</source>
        <translation>%1: %2; используется значение по умолчанию (%3)</translation>
    </message>
    <message>
        <source>no copy of the store could be made</source>
        <translation>не удалось сделать копию настроек</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>запись невозможна</translation>
    </message>
    <message>
        <source>it is not in a form that can be read</source>
        <translation>формат нечитаем</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Движок</translation>
    </message>
    <message>
        <source>Shared programs</source>
        <comment>The list&apos;s name, for screen readers</comment>
        <translation>Общие программы</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>a connection&apos;s state</comment>
        <translation>Закрыто</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>a connection&apos;s state</comment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>a connection&apos;s state</comment>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Established</source>
        <comment>a connection&apos;s state</comment>
        <translation>Установлено</translation>
    </message>
    <message>
        <source>%1, client %2, %3</source>
        <comment>What a screen reader says of a list entry: program, client, state</comment>
        <translation>%1, клиент %2, %3</translation>
    </message>
    <message>
        <source>PIN digit %1 of %2</source>
        <translation>Цифра PIN-кода %1 из %2</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Bitrate Limit</source>
        <translation>Ограничение битрейта</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation>Такое имя уже существует.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Please run the program 
 you&apos;d like to share.</source>
        <translation>Запустите программу,
которой хотите поделиться.</translation>
    </message>
    <message>
        <source>system tray</source>
        <translation>область уведомлений</translation>
    </message>
    <message>
        <source>Varnoth Desktop</source>
        <translation>Varnoth Desktop</translation>
    </message>
    <message>
        <source>Do you want to apply the changes you&apos;ve made in this page?</source>
        <translation>Применить изменения, внесённые на этой странице?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Varnoth Desktop New Released!!</source>
        <translation>Вышла новая версия Varnoth Desktop!</translation>
    </message>
    <message>
        <source>Would do you like to update a Latest version?</source>
        <translation>Обновить до последней версии?</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Скачать сейчас</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Download completed!</source>
        <translation>Загрузка завершена!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Ошибка загрузки.</translation>
    </message>
    <message>
        <source>Some features might not be availagble.</source>
        <translation>Некоторые функции могут быть недоступны.</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Установить сейчас</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>отменить</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>The engine is running</source>
        <translation>Движок работает</translation>
    </message>
    <message>
        <source>The engine is stopped</source>
        <translation>Движок остановлен</translation>
    </message>
    <message>
        <source>The engine is running, but its status cannot be read: %1</source>
        <translation>Движок работает, но его состояние не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>The engine could not start (result code %1).</source>
        <translation>Не удалось запустить движок (код результата %1).</translation>
    </message>
    <message>
        <source>The engine stopped unexpectedly.</source>
        <translation>Движок неожиданно остановился.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was applied; your edits are kept.</source>
        <translation>Не удалось сохранить настройки в %1: %2. Ничего не применено; ваши изменения сохранены.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить настройки в %1: %2.</translation>
    </message>
    <message>
        <source>Some stored settings could not be read:
%1</source>
        <translation>Не удалось прочитать некоторые сохранённые настройки:
%1</translation>
    </message>
    <message>
        <source>The log cannot be written: %1</source>
        <translation>Не удаётся записать журнал: %1</translation>
    </message>
    <message>
        <source>The engine did not take the settings: %1</source>
        <translation>Движок не принял настройки: %1</translation>
    </message>
    <message>
        <source>Connection is not smooth.</source>
        <translation>Соединение нестабильно.</translation>
    </message>
    <message>
        <source>%1 is connected to %2</source>
        <translation>%1 подключён к %2</translation>
    </message>
    <message>
        <source>%1 clients connected</source>
        <translation>Подключено клиентов: %1</translation>
    </message>
    <message>
        <source>Start or stop the engine</source>
        <translation>Запустить или остановить движок</translation>
    </message>
    <message>
        <source>Varnoth Desktop %1</source>
        <translation>Varnoth Desktop %1</translation>
    </message>
    <message>
        <source>Varnoth Desktop menu</source>
        <translation>Меню Varnoth Desktop</translation>
    </message>
    <message>
        <source>Quick controls</source>
        <translation>Быстрое управление</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Новый PIN-код</translation>
    </message>
    <message>
        <source>Varnoth Desktop cannot start: %1</source>
        <translation>Не удаётся запустить Varnoth Desktop: %1</translation>
    </message>
    <message>
        <source>The engine is stopped.
Turn it on with the switch at the top right.</source>
        <translation>Движок остановлен.
Включите его переключателем справа вверху.</translation>
    </message>
    <message>
        <source>The engine could not run (see below).
Try again with the switch at the top right.</source>
        <translation>Движок не смог работать (см. ниже).
Попробуйте снова переключателем справа вверху.</translation>
    </message>
    <message>
        <source>%1 left %2</source>
        <translation>%1 отключился от %2</translation>
    </message>
    <message>
        <source>A client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>%1 clients left</source>
        <translation>Отключилось клиентов: %1</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1: вкл.</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1: выкл.</translation>
    </message>
    <message>
        <source>PIN %1</source>
        <translation>PIN-код %1</translation>
    </message>
    <message>
        <source>New PIN: %1</source>
        <translation>Новый PIN-код: %1</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Мбит/с</translation>
    </message>
    <message>
        <source>%1 in Mbps</source>
        <translation>%1, Мбит/с</translation>
    </message>
    <message>
        <source>Settings applied</source>
        <translation>Настройки применены</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>запись в %1 невозможна</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>удалить %1 невозможно</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Set for every user of this computer; the installer can change it.</source>
        <translation>Задано для всех пользователей этого компьютера; изменить это можно в программе установки.</translation>
    </message>
    <message>
        <source>The start at sign-in could not be changed: %1.</source>
        <translation>Не удалось изменить запуск при входе в систему: %1.</translation>
    </message>
    <message>
        <source>%1, no client, %2</source>
        <comment>What a screen reader says of a list entry without a client: program, state</comment>
        <translation>%1, нет клиента, %2</translation>
    </message>
</context>
</TS>
