<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Cli</name>
    <message>
        <source>varnoth: %1; to run the engine without a window, use &quot;varnoth -s&quot; (see &quot;varnoth --help&quot;)
</source>
        <translation>varnoth: %1؛ لتشغيل المحرك دون نافذة استخدم &quot;varnoth -s&quot; (راجع &quot;varnoth --help&quot;)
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
        <translation>الاستخدام:
  varnoth            النافذة: يشغّل المحرك ويبقى في منطقة الإشعارات
  varnoth --hidden   مثله مع إبقاء النافذة مغلقة ما دامت منطقة الإشعارات
                     تعرض الأيقونة (للتشغيل عند تسجيل الدخول)
  varnoth -s PIN     يشغّل المحرك دون نافذة برمز الإقران هذا
                     (ستة أرقام من 0 إلى 9)
  varnoth -s -       مثله، مع قراءة الرمز من الإدخال القياسي (استخدمه حيث
                     يشاركك آخرون الجهاز: فهم يستطيعون قراءة سطر الأوامر)
  varnoth -s         مثله، مع الإعداد config.fallbackPin أو الرمز المحفوظ
  varnoth -c         ينهي كل النسخ العاملة من البرنامج لهذا المستخدم
  varnoth --version  يطبع الإصدار
  varnoth --help     يطبع هذه المساعدة (وأيضًا -h و‎/?‎)
</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (العملية %1)</translation>
    </message>
    <message>
        <source>another copy of the program runs the engine without a window (started with -s)%1; end it with &quot;varnoth -c&quot; first</source>
        <translation>نسخة أخرى من البرنامج تشغّل المحرك دون نافذة (بدأت بـ ‎-s)%1؛ أنهِها أولًا بالأمر &quot;varnoth -c&quot;</translation>
    </message>
    <message>
        <source>another copy of the program is running%1; its window comes forward</source>
        <translation>نسخة أخرى من البرنامج تعمل بالفعل%1؛ ستُعرض نافذتها في المقدمة</translation>
    </message>
    <message>
        <source>the program runs already with its window%1, which runs the engine; quit it, or end it with &quot;varnoth -c&quot;, first</source>
        <translation>البرنامج يعمل بالفعل بنافذته%1 التي تشغّل المحرك؛ أغلقه أو أنهِه بالأمر &quot;varnoth -c&quot; أولًا</translation>
    </message>
    <message>
        <source>the engine did not start (code %1)</source>
        <translation>لم يبدأ المحرك (الرمز %1)</translation>
    </message>
    <message>
        <source>varnoth: the engine is running
</source>
        <translation>varnoth: المحرك يعمل
</translation>
    </message>
    <message>
        <source>varnoth: asked to end; the engine is shut down
</source>
        <translation>varnoth: طُلب الإنهاء؛ أُوقف المحرك
</translation>
    </message>
    <message>
        <source>Pairing PIN (six digits, not shown): </source>
        <translation>رمز الإقران (ستة أرقام، لا تظهر): </translation>
    </message>
    <message>
        <source>the pairing PIN after -s must be six digits from 0 to 9</source>
        <translation>يجب أن يكون رمز الإقران بعد ‎-s ستة أرقام من 0 إلى 9</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; in %2 is not six digits from 0 to 9</source>
        <translation>الإعداد &quot;%1&quot; في %2 ليس ستة أرقام من 0 إلى 9</translation>
    </message>
    <message>
        <source>the pairing PIN is empty; give six digits after -s, or &quot;-s -&quot; and the digits on standard input</source>
        <translation>رمز الإقران فارغ؛ اكتب ستة أرقام بعد ‎-s، أو &quot;-s -&quot; ثم الأرقام في الإدخال القياسي</translation>
    </message>
    <message>
        <source>varnoth: the engine&apos;s status cannot be read: %1
</source>
        <translation>varnoth: تتعذر قراءة حالة المحرك: %1
</translation>
    </message>
    <message>
        <source>varnoth: ended 1 copy of the program
</source>
        <translation>varnoth: أُنهيت نسخة واحدة من البرنامج
</translation>
    </message>
    <message>
        <source>varnoth: ended %1 copies of the program
</source>
        <translation>varnoth: عدد النسخ المنهاة من البرنامج: %1
</translation>
    </message>
    <message>
        <source>varnoth: unknown argument &quot;%1&quot;; see &quot;varnoth --help&quot;
</source>
        <translation>varnoth: وسيط غير معروف &quot;%1&quot;؛ راجع &quot;varnoth --help&quot;
</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR for a language written left to right, RTL for one written right to left</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SelectableText</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>cannot load the engine library %1: %2</source>
        <translation>تعذر تحميل مكتبة المحرك %1: %2</translation>
    </message>
    <message>
        <source>the engine library %1 lacks the export %2</source>
        <translation>تفتقد مكتبة المحرك %1 إلى التصدير %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>لم يُعثر على شاشة (لم يُضبط DISPLAY ولا WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>no folder of this user&apos;s own can be had for the lock that keeps one copy of the program running</source>
        <translation>لا يوجد مجلد خاص بهذا المستخدم للقفل الذي يُبقي نسخة واحدة فقط من البرنامج تعمل</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened: %2</source>
        <translation>تعذر فتح ملف القفل %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is not a regular file</source>
        <translation>ملف القفل %1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>تعذر قفل ملف القفل %1: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>إنه مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>إنه ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>this user&apos;s identity cannot be read</source>
        <translation>تتعذر قراءة هوية هذا المستخدم</translation>
    </message>
    <message>
        <source>the lock that keeps one copy running cannot be made (error %1)</source>
        <translation>تعذر إنشاء القفل الذي يُبقي نسخة واحدة تعمل (الخطأ %1)</translation>
    </message>
    <message>
        <source>the table of running programs cannot be read (error %1)</source>
        <translation>تتعذر قراءة قائمة البرامج العاملة (الخطأ %1)</translation>
    </message>
    <message>
        <source>the engine refused the admin key (HTTP status 401)</source>
        <translation>رفض المحرك مفتاح الإدارة (حالة HTTP ‏401)</translation>
    </message>
    <message>
        <source>the engine does not listen on a loopback address at port %1, so its admin key is not sent</source>
        <translation>لا يستمع المحرك على عنوان استرجاع في المنفذ %1، لذا لا يُرسل مفتاح الإدارة الخاص به</translation>
    </message>
    <message>
        <source>the admin endpoint answered from %1 port %2, not %3 port %4</source>
        <translation>ردّت نقطة الإدارة من %1 المنفذ %2، لا من %3 المنفذ %4</translation>
    </message>
    <message>
        <source>the engine&apos;s admin endpoint did not answer within %1 seconds</source>
        <translation>لم تردّ نقطة إدارة المحرك خلال %1 ثانية</translation>
    </message>
    <message>
        <source>the engine closed its admin channel</source>
        <translation>أغلق المحرك قناة الإدارة الخاصة به</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>تعذر إنشاء مجلده</translation>
    </message>
    <message>
        <source>its template is missing</source>
        <translation>قالبه مفقود</translation>
    </message>
    <message>
        <source>varnoth: the log cannot be written: %1
</source>
        <translation>varnoth: تتعذر الكتابة في السجل: %1
</translation>
    </message>
    <message>
        <source>only part of it was written</source>
        <translation>كُتب جزء منه فقط</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not %2</source>
        <translation>التفضيل المحفوظ &quot;%1&quot; ليس %2</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>نصًا</translation>
    </message>
    <message>
        <source>a list of texts</source>
        <translation>قائمة نصوص</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>رقمًا</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2; every setting takes its default</source>
        <translation>لا يمكن استخدام %1: %2؛ يأخذ كل إعداد قيمته الافتراضية</translation>
    </message>
    <message>
        <source>%1 was not in a form that can be read; what could be read is kept and the rest takes its defaults (%2)</source>
        <translation>لم يكن %1 بصيغة مقروءة؛ احتُفظ بما أمكن قراءته وأخذ الباقي القيم الافتراضية (%2)</translation>
    </message>
    <message>
        <source>no copy of it could be made</source>
        <translation>تعذر إنشاء نسخة منه</translation>
    </message>
    <message>
        <source>the original is kept in %1</source>
        <translation>الأصل محفوظ في %1</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not six digits from 0 to 9</source>
        <translation>التفضيل المحفوظ &quot;%1&quot; ليس ستة أرقام من 0 إلى 9</translation>
    </message>
    <message>
        <source>%1: %2; its default is used (%3)</source>
        <translation>%1: %2؛ تُستخدم القيمة الافتراضية (%3)</translation>
    </message>
    <message>
        <source>no copy of the store could be made</source>
        <translation>تعذر إنشاء نسخة من الإعدادات</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>تتعذر الكتابة فيه</translation>
    </message>
    <message>
        <source>it is not in a form that can be read</source>
        <translation>إنه ليس بصيغة مقروءة</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>المحرك</translation>
    </message>
    <message>
        <source>Shared programs</source>
        <comment>The list&apos;s name, for screen readers</comment>
        <translation>البرامج المشتركة</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>a connection&apos;s state</comment>
        <translation>مغلق</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>a connection&apos;s state</comment>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>a connection&apos;s state</comment>
        <translation>جارٍ الاتصال</translation>
    </message>
    <message>
        <source>Established</source>
        <comment>a connection&apos;s state</comment>
        <translation>متصل</translation>
    </message>
    <message>
        <source>%1, client %2, %3</source>
        <comment>What a screen reader says of a list entry: program, client, state</comment>
        <translation>%1، العميل %2، %3</translation>
    </message>
    <message>
        <source>PIN digit %1 of %2</source>
        <translation>رقم %1 من %2 في رمز PIN</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>المراقبة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>رمز PIN</translation>
    </message>
    <message>
        <source>Bitrate Limit</source>
        <translation>حد معدل البت</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>أدخل الاسم</translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation>الاسم موجود بالفعل.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>العميل</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Please run the program 
 you&apos;d like to share.</source>
        <translation>يُرجى تشغيل البرنامج
الذي تريد مشاركته.</translation>
    </message>
    <message>
        <source>system tray</source>
        <translation>منطقة الإشعارات</translation>
    </message>
    <message>
        <source>Varnoth Desktop</source>
        <translation>Varnoth Desktop</translation>
    </message>
    <message>
        <source>Do you want to apply the changes you&apos;ve made in this page?</source>
        <translation>هل تريد تطبيق التغييرات التي أجريتها في هذه الصفحة؟</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Varnoth Desktop New Released!!</source>
        <translation>صدر إصدار جديد من Varnoth Desktop!</translation>
    </message>
    <message>
        <source>Would do you like to update a Latest version?</source>
        <translation>هل تريد التحديث إلى أحدث إصدار؟</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>تنزيل الآن</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Download completed!</source>
        <translation>اكتمل التنزيل!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>فشل التنزيل.</translation>
    </message>
    <message>
        <source>Some features might not be availagble.</source>
        <translation>قد لا تتوفر بعض الميزات.</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>تثبيت الآن</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>جارٍ التنزيل…</translation>
    </message>
    <message>
        <source>The engine is running</source>
        <translation>المحرك يعمل</translation>
    </message>
    <message>
        <source>The engine is stopped</source>
        <translation>المحرك متوقف</translation>
    </message>
    <message>
        <source>The engine is running, but its status cannot be read: %1</source>
        <translation>المحرك يعمل، لكن تتعذر قراءة حالته: %1</translation>
    </message>
    <message>
        <source>The engine could not start (result code %1).</source>
        <translation>تعذر بدء المحرك (رمز النتيجة %1).</translation>
    </message>
    <message>
        <source>The engine stopped unexpectedly.</source>
        <translation>توقف المحرك على نحو غير متوقع.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was applied; your edits are kept.</source>
        <translation>تعذر حفظ الإعدادات في %1: %2. لم يُطبَّق شيء؛ تعديلاتك محفوظة.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>تعذر حفظ الإعدادات في %1: %2.</translation>
    </message>
    <message>
        <source>Some stored settings could not be read:
%1</source>
        <translation>تعذرت قراءة بعض الإعدادات المحفوظة:
%1</translation>
    </message>
    <message>
        <source>The log cannot be written: %1</source>
        <translation>تتعذر الكتابة في السجل: %1</translation>
    </message>
    <message>
        <source>The engine did not take the settings: %1</source>
        <translation>لم يقبل المحرك الإعدادات: %1</translation>
    </message>
    <message>
        <source>Connection is not smooth.</source>
        <translation>الاتصال غير مستقر.</translation>
    </message>
    <message>
        <source>%1 is connected to %2</source>
        <translation>%1 متصل بـ %2</translation>
    </message>
    <message>
        <source>%1 clients connected</source>
        <translation>عدد العملاء المتصلين: %1</translation>
    </message>
    <message>
        <source>Start or stop the engine</source>
        <translation>بدء المحرك أو إيقافه</translation>
    </message>
    <message>
        <source>Varnoth Desktop %1</source>
        <translation>Varnoth Desktop %1</translation>
    </message>
    <message>
        <source>Varnoth Desktop menu</source>
        <translation>قائمة Varnoth Desktop</translation>
    </message>
    <message>
        <source>Quick controls</source>
        <translation>عناصر تحكم سريعة</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>رمز PIN جديد</translation>
    </message>
    <message>
        <source>Varnoth Desktop cannot start: %1</source>
        <translation>يتعذر بدء Varnoth Desktop: %1</translation>
    </message>
    <message>
        <source>The engine is stopped.
Turn it on with the switch at the top right.</source>
        <translation>المحرك متوقف.
شغّله بالمفتاح في أعلى اليسار.</translation>
    </message>
    <message>
        <source>The engine could not run (see below).
Try again with the switch at the top right.</source>
        <translation>تعذر تشغيل المحرك (انظر أدناه).
أعد المحاولة بالمفتاح في أعلى اليسار.</translation>
    </message>
    <message>
        <source>%1 left %2</source>
        <translation>%1 غادر %2</translation>
    </message>
    <message>
        <source>A client</source>
        <translation>عميل</translation>
    </message>
    <message>
        <source>%1 clients left</source>
        <translation>عدد العملاء المغادرين: %1</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 مُشغّل</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 متوقف</translation>
    </message>
    <message>
        <source>PIN %1</source>
        <translation>رمز PIN %1</translation>
    </message>
    <message>
        <source>New PIN: %1</source>
        <translation>رمز PIN جديد: %1</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 ميغابت/ث</translation>
    </message>
    <message>
        <source>%1 in Mbps</source>
        <translation>%1 بالميغابت/ث</translation>
    </message>
    <message>
        <source>Settings applied</source>
        <translation>تم تطبيق الإعدادات</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>تتعذر الكتابة في %1</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>تتعذر إزالة %1</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Set for every user of this computer; the installer can change it.</source>
        <translation>مضبوط لكل مستخدمي هذا الحاسوب؛ يمكن لبرنامج التثبيت تغييره.</translation>
    </message>
    <message>
        <source>The start at sign-in could not be changed: %1.</source>
        <translation>تعذر تغيير التشغيل عند تسجيل الدخول: %1.</translation>
    </message>
    <message>
        <source>%1, no client, %2</source>
        <comment>What a screen reader says of a list entry without a client: program, state</comment>
        <translation>%1، بلا عميل، %2</translation>
    </message>
</context>
</TS>
