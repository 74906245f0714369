<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>CalendarServer</name>
    <message>
        <source>the publish was cancelled</source>
        <translation>أُلغي النشر</translation>
    </message>
    <message>
        <source>the server refused the user name or password (401)</source>
        <translation>رفض الخادم اسم المستخدم أو كلمة المرور (401)</translation>
    </message>
    <message>
        <source>the server refused access to the collection (403)</source>
        <translation>رفض الخادم الوصول إلى المجموعة (403)</translation>
    </message>
    <message>
        <source>the server failed (%1)</source>
        <translation>فشل الخادم (%1)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>أجاب الخادم %1</translation>
    </message>
    <message>
        <source>the collection&apos;s URL is not a valid URL</source>
        <translation>عنوان المجموعة ليس عنوانًا صالحًا</translation>
    </message>
    <message>
        <source>the collection&apos;s URL holds a user name or password: give them apart</source>
        <translation>عنوان المجموعة يحوي اسم مستخدم أو كلمة مرور: أدخلهما منفصلين</translation>
    </message>
    <message>
        <source>plain http is allowed only to this machine: use https for %1</source>
        <translation>يُسمح بـ http العادي لهذا الجهاز فقط: استخدم https لـ %1</translation>
    </message>
    <message>
        <source>the collection&apos;s URL must start with https://</source>
        <translation>يجب أن يبدأ عنوان المجموعة بـ https://</translation>
    </message>
    <message>
        <source>the server sent the request on to %1: give that URL instead</source>
        <translation>أحال الخادم الطلب إلى %1: أدخل ذلك العنوان بدلًا منه</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <translation>لم يُجب الخادم خلال %1 ث</translation>
    </message>
    <message>
        <source>the server %1 cannot be reached (%2)</source>
        <translation>تعذّر الوصول إلى الخادم %1 (%2)</translation>
    </message>
    <message>
        <source>no answer from %1 (%2)</source>
        <translation>لا إجابة من %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is no calendar collection, and the server names none (%2)</source>
        <translation>%1 ليست مجموعة تقويم، ولا يسمّي الخادم أيّ مجموعة (%2)</translation>
    </message>
    <message>
        <source>%1 is no calendar collection, and the server names no calendar home for the user</source>
        <translation>%1 ليست مجموعة تقويم، ولا يسمّي الخادم مجلد تقويم للمستخدم</translation>
    </message>
    <message>
        <source>the server&apos;s listing cannot be read (%1)</source>
        <translation>تتعذّر قراءة قائمة الخادم (%1)</translation>
    </message>
    <message>
        <source>the sync token is no longer valid</source>
        <translation>رمز المزامنة لم يعد صالحًا</translation>
    </message>
    <message>
        <source>the collection cannot be made: %1</source>
        <translation>يتعذّر إنشاء المجموعة: %1</translation>
    </message>
    <message>
        <source>an item is already at %1</source>
        <translation>يوجد عنصر بالفعل في %1</translation>
    </message>
    <message>
        <source>%1 was changed on the server</source>
        <translation>تغيّر %1 على الخادم</translation>
    </message>
    <message>
        <source>the server leads to another host, %1: refused, and nothing was sent there; if you trust it, give %2 as the address instead</source>
        <extracomment>%1 a host (and port), %2 an address</extracomment>
        <translation>يحيل الخادم إلى مضيف آخر، %1: رُفض، ولم يُرسَل إليه شيء؛ إن كنت تثق به فأدخل %2 عنوانًا بدلًا من ذلك</translation>
    </message>
    <message>
        <source>the server leads to %1, another port or scheme than the address given: refused, and nothing was sent there; if you trust it, give that address instead</source>
        <translation>يحيل الخادم إلى %1، وهو منفذ أو بروتوكول غير الذي في العنوان المُعطى: رُفض، ولم يُرسَل إليه شيء؛ إن كنت تثق به فأدخل ذلك العنوان بدلًا من ذلك</translation>
    </message>
    <message>
        <source>an ETag holds control characters</source>
        <translation>يحتوي وسم ETag على محارف تحكم</translation>
    </message>
    <message>
        <source>the server did not finish answering within %1 s</source>
        <translation>لم يُنهِ الخادم إجابته خلال %1 ث</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB: refused</source>
        <translation>إجابة الخادم أكبر من %1 ميغابايت: رُفضت</translation>
    </message>
    <message>
        <source>the collection cannot be made: the folder above %1 does not exist on the server (409); give the server&apos;s address instead, so that your calendar home is found</source>
        <translation>لا يمكن إنشاء المجموعة: المجلد الذي فوق %1 غير موجود على الخادم (409)؛ أدخل عنوان الخادم بدلًا من ذلك ليُعثر على مجلد تقاويمك</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>There is no data folder to keep the occasion list in: neither HOME nor XDG_DATA_HOME names a folder.</source>
        <translation>لا يوجد مجلد بيانات لحفظ قائمة المناسبات: لا HOME ولا XDG_DATA_HOME يسمّي مجلدًا.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made or opened, so the occasion list cannot be kept there.</source>
        <translation>يتعذّر إنشاء مجلد البيانات %1 أو فتحه، لذا لا يمكن حفظ قائمة المناسبات فيه.</translation>
    </message>
    <message>
        <source>Works in the data folder %1 (made when missing) instead of the current folder, as when started from the desktop&apos;s menu.</source>
        <extracomment>--help; %1 the folder</extracomment>
        <translation>يعمل في مجلد البيانات %1 (ويُنشأ إن لم يكن موجودًا) بدلًا من المجلد الحالي، كما عند التشغيل من قائمة سطح المكتب.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 the argument</extracomment>
        <translation>وسيط غير متوقَّع ‏«%1».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 the program</extracomment>
        <translation>جرّب ‏«%1 --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>Lists and edits yearly occasions (birthdays, anniversaries), kept in Zuduza.mdb in the current folder.</source>
        <extracomment>--help</extracomment>
        <translation>يعرض المناسبات السنوية (أعياد الميلاد والذكريات السنوية) ويحرّرها، وهي محفوظة في Zuduza.mdb في المجلد الحالي.</translation>
    </message>
    <message>
        <source>A 24-hour alarm clock: messages, programs and sounds at set times, and a shutdown time. It reads no Zuduza.mdb, and keeps its alarms once closed only when Brightdate&apos;s Options &gt; Keep Alarms is on.</source>
        <extracomment>--help</extracomment>
        <translation>منبّه على مدار 24 ساعة: رسائل وبرامج وأصوات في أوقات محدّدة، ووقت لإيقاف تشغيل الحاسوب. لا يقرأ Zuduza.mdb، ولا يحتفظ بمنبهاته بعد إغلاقه إلا إذا كان الخيار «خيارات &gt; الاحتفاظ بالمنبهات» في Brightdate مفعّلًا.</translation>
    </message>
    <message>
        <source>Shows one message for each occasion in Zuduza.mdb in the current folder that falls within its own reminder days, then ends.</source>
        <extracomment>--help</extracomment>
        <translation>يعرض رسالة لكل مناسبة في Zuduza.mdb في المجلد الحالي تقع ضمن أيام التذكير الخاصة بها، ثم ينتهي.</translation>
    </message>
    <message>
        <source>Publishes the list to the calendar collection that Publish/Url in zuduza.conf names, instead of reminding, and ends: status 0 when published, 1 when not.</source>
        <extracomment>--help; Publish/Url and zuduza.conf are names to keep</extracomment>
        <translation>ينشر القائمة في مجموعة التقويم التي يسمّيها Publish/Url في zuduza.conf بدلًا من التذكير، ثم ينتهي: الحالة 0 عند النشر، و1 إن لم يتم.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Enter the pathname for the backup copy. Example: A:\Zuduza.mdb</source>
        <translation>أدخل مسار النسخة الاحتياطية. مثال: A:\Zuduza.mdb</translation>
    </message>
    <message>
        <source>Backup was successfull</source>
        <translation>نجح النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Backup Failed, be sure a disk is installed in the selected drive.</source>
        <translation>فشل النسخ الاحتياطي، تأكد من وجود قرص في المحرك المحدد.</translation>
    </message>
    <message>
        <source>The changes to the current occasion could not be saved, so no backup was made.

%1</source>
        <extracomment>%1 why the change could not be saved</extracomment>
        <translation>تعذّر حفظ تغييرات المناسبة الحالية، لذا لم تُنشأ نسخة احتياطية.

%1</translation>
    </message>
    <message>
        <source>%1 Nudgeling&apos;s daily pass needs one: it is started by a systemd timer.</source>
        <extracomment>%1 what is missing, a sentence such as &quot;There is no systemd user manager.&quot;</extracomment>
        <translation>%1 تحتاج جولة Nudgeling اليومية إليه: يبدؤها مؤقّت systemd.</translation>
    </message>
    <message>
        <source>There is no program Nudgeling at %1: it belongs in the same folder as Brightdate.</source>
        <extracomment>%1 the program file looked for</extracomment>
        <translation>لا يوجد برنامج Nudgeling في %1: مكانه في مجلد Brightdate نفسه.</translation>
    </message>
    <message>
        <source>The daily reminder pass could not be turned on.</source>
        <translation>تعذّر تشغيل جولة التذكير اليومية.</translation>
    </message>
    <message>
        <source>The daily reminder pass could not be turned off.</source>
        <translation>تعذّر إيقاف جولة التذكير اليومية.</translation>
    </message>
    <message>
        <source>The help could not be shown.</source>
        <translation>تعذّر عرض المساعدة.</translation>
    </message>
    <message>
        <source>Nudgeling could not be added to the programs started at login.

%1</source>
        <extracomment>%1 why</extracomment>
        <translation>تعذّرت إضافة Nudgeling إلى البرامج التي تبدأ عند تسجيل الدخول.

%1</translation>
    </message>
    <message>
        <source>No printer is ready to print on, so the occasion list was not printed. Install a printer, make it the default one and try again.</source>
        <translation>لا توجد طابعة جاهزة، لذا لم تُطبع قائمة المناسبات. ثبّت طابعة واجعلها الافتراضية ثم حاول مجددًا.</translation>
    </message>
    <message>
        <source>The occasion list could not be printed.

%1</source>
        <translation>تعذّرت طباعة قائمة المناسبات.

%1</translation>
    </message>
    <message>
        <source>the printer</source>
        <extracomment>stands for the printer&apos;s name where it has none</extracomment>
        <translation>الطابعة</translation>
    </message>
    <message>
        <source>%1 did not take a new page.</source>
        <extracomment>%1 the printer&apos;s name</extracomment>
        <translation>لم تقبل %1 صفحة جديدة.</translation>
    </message>
    <message>
        <source>%1 did not take the occasion list.</source>
        <extracomment>%1 the printer&apos;s name</extracomment>
        <translation>لم تقبل %1 قائمة المناسبات.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>There is no folder to keep it in: HOME is not set.</source>
        <extracomment>HOME is a name to keep</extracomment>
        <translation>لا يوجد مجلد لحفظه فيه: HOME غير معيَّن.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <extracomment>%1 the folder&apos;s path</extracomment>
        <translation>يتعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>%1 the file&apos;s path; %2 the system&apos;s reason</extracomment>
        <translation>تتعذّر الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>The help window needs a running desktop program.</source>
        <translation>تحتاج نافذة التعليمات إلى برنامج سطح مكتب قيد التشغيل.</translation>
    </message>
    <message>
        <source>The system bus is not reachable.</source>
        <translation>ناقل النظام غير متاح.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>تتعذّر الكتابة في %1.</translation>
    </message>
    <message>
        <source>%1 is not a settings file.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ليس ملف إعدادات.</translation>
    </message>
    <message>
        <source>There is no session bus, so no systemd user manager can be reached.</source>
        <translation>لا يوجد ناقل جلسة، لذا لا يمكن الوصول إلى مدير مستخدم systemd.</translation>
    </message>
    <message>
        <source>No systemd user manager runs in this session.</source>
        <translation>لا يعمل مدير مستخدم systemd في هذه الجلسة.</translation>
    </message>
    <message>
        <source>The systemd user manager refused %1: %2</source>
        <extracomment>%1 the request&apos;s name; %2 its reason</extracomment>
        <translation>رفض مدير مستخدم systemd الطلب %1: %2</translation>
    </message>
    <message>
        <source>systemd cannot start a program whose path holds a quote, a backslash or a control character: %1</source>
        <extracomment>%1 the program&apos;s path</extracomment>
        <translation>لا يستطيع systemd تشغيل برنامج يحتوي مساره على علامة اقتباس أو شرطة مائلة عكسية أو محرف تحكّم: %1</translation>
    </message>
    <message>
        <source>systemd cannot start a program in a folder whose path holds a control character or ends in a space or a backslash: %1</source>
        <extracomment>%1 the folder&apos;s path</extracomment>
        <translation>لا يستطيع systemd تشغيل برنامج في مجلد يحتوي مساره على محرف تحكّم أو ينتهي بمسافة أو شرطة مائلة عكسية: %1</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <extracomment>%1 the file&apos;s path; %2 the system&apos;s reason</extracomment>
        <translation>يتعذّر حذف %1: %2</translation>
    </message>
    <message>
        <source>systemd cannot be given a path that holds bytes that are not UTF-8: %1</source>
        <extracomment>%1 the path, its bytes that are not UTF-8 shown as a replacement character</extracomment>
        <translation>لا يمكن تمرير مسار يحتوي على بايتات ليست بترميز UTF-8 إلى systemd: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeFormat</name>
    <message>
        <source>1 contact could not be read and is skipped.</source>
        <translation>تعذّرت قراءة جهة اتصال واحدة وتم تخطيها.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts could not be read and are skipped.</source>
        <translation>
            <numerusform>تعذّرت قراءة %n جهة اتصال وتم تخطيها.</numerusform>
            <numerusform>تعذّرت قراءة جهة اتصال واحدة وتم تخطيها.</numerusform>
            <numerusform>تعذّرت قراءة جهتي اتصال وتم تخطيهما.</numerusform>
            <numerusform>تعذّرت قراءة %n جهات اتصال وتم تخطيها.</numerusform>
            <numerusform>تعذّرت قراءة %n جهة اتصال وتم تخطيها.</numerusform>
            <numerusform>تعذّرت قراءة %n جهة اتصال وتم تخطيها.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 contact has a text longer than 255 characters and is skipped.</source>
        <translation>جهة اتصال واحدة فيها نص أطول من 255 حرفًا وتم تخطيها.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts have a text longer than 255 characters and are skipped.</source>
        <translation>
            <numerusform>%n جهة اتصال فيها نص أطول من 255 حرفًا وتم تخطيها.</numerusform>
            <numerusform>جهة اتصال واحدة فيها نص أطول من 255 حرفًا وتم تخطيها.</numerusform>
            <numerusform>جهتا اتصال فيهما نص أطول من 255 حرفًا وتم تخطيهما.</numerusform>
            <numerusform>%n جهات اتصال فيها نص أطول من 255 حرفًا وتم تخطيها.</numerusform>
            <numerusform>%n جهة اتصال فيها نص أطول من 255 حرفًا وتم تخطيها.</numerusform>
            <numerusform>%n جهة اتصال فيها نص أطول من 255 حرفًا وتم تخطيها.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row could not be read and is skipped.</source>
        <translation>تعذّرت قراءة صف واحد وتم تخطيه.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be read and are skipped.</source>
        <translation>
            <numerusform>تعذّرت قراءة %n صف وتم تخطيها.</numerusform>
            <numerusform>تعذّرت قراءة صف واحد وتم تخطيه.</numerusform>
            <numerusform>تعذّرت قراءة صفين وتم تخطيهما.</numerusform>
            <numerusform>تعذّرت قراءة %n صفوف وتم تخطيها.</numerusform>
            <numerusform>تعذّرت قراءة %n صفًا وتم تخطيها.</numerusform>
            <numerusform>تعذّرت قراءة %n صف وتم تخطيها.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row has a text longer than 255 characters and is skipped.</source>
        <translation>صف واحد فيه نص أطول من 255 حرفًا وتم تخطيه.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a text longer than 255 characters and are skipped.</source>
        <translation>
            <numerusform>%n صف فيها نص أطول من 255 حرفًا وتم تخطيها.</numerusform>
            <numerusform>صف واحد فيه نص أطول من 255 حرفًا وتم تخطيه.</numerusform>
            <numerusform>صفان فيهما نص أطول من 255 حرفًا وتم تخطيهما.</numerusform>
            <numerusform>%n صفوف فيها نص أطول من 255 حرفًا وتم تخطيها.</numerusform>
            <numerusform>%n صفًا فيها نص أطول من 255 حرفًا وتم تخطيها.</numerusform>
            <numerusform>%n صف فيها نص أطول من 255 حرفًا وتم تخطيها.</numerusform>
        </translation>
    </message>
    <message>
        <source>Contacts (vCard)|*.vcf;*.vcard|</source>
        <extracomment>the file chooser&apos;s filter: its name, then after | the patterns, which stay as they are</extracomment>
        <translation>جهات الاتصال (vCard)|*.vcf;*.vcard|</translation>
    </message>
    <message>
        <source>Import &amp;Contacts…</source>
        <translation>استيراد &amp;جهات الاتصال…</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>استيراد جهات الاتصال</translation>
    </message>
    <message>
        <source>The contacts could not be imported.</source>
        <translation>تعذّر استيراد جهات الاتصال.</translation>
    </message>
    <message>
        <source>Calendar (iCalendar)|*.ics|</source>
        <translation>تقويم (iCalendar)|*.ics|</translation>
    </message>
    <message>
        <source>Export Ca&amp;lendar…</source>
        <translation>تصدير &amp;تقويم…</translation>
    </message>
    <message>
        <source>The calendar could not be exported.</source>
        <translation>تعذّر تصدير التقويم.</translation>
    </message>
    <message>
        <source>Spreadsheet (CSV)|*.csv|</source>
        <translation>جدول (CSV)|*.csv|</translation>
    </message>
    <message>
        <source>Import &amp;Spreadsheet…</source>
        <translation>استيراد ج&amp;دول…</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>استيراد جدول</translation>
    </message>
    <message>
        <source>The spreadsheet could not be imported.</source>
        <translation>تعذّر استيراد الجدول.</translation>
    </message>
    <message>
        <source>%1 holds no occasions: its first row must name the columns Name, Occasion, Month, Day, Year and Zuduza in.</source>
        <extracomment>%1 the file chosen; the column names stay in English: they are the spreadsheet&apos;s own</extracomment>
        <translation>لا يحوي %1 أي مناسبات: يجب أن يسمّي صفه الأول الأعمدة Name وOccasion وMonth وDay وYear وZuduza in.</translation>
    </message>
    <message>
        <source>Export Sp&amp;readsheet…</source>
        <translation>تصدير جد&amp;ول…</translation>
    </message>
    <message>
        <source>The spreadsheet could not be exported.</source>
        <translation>تعذّر تصدير الجدول.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>1 occasion was written to %1.</source>
        <translation>كُتبت مناسبة واحدة في %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n occasions were written to %1.</source>
        <translation>
            <numerusform>كُتبت %n مناسبة في %1.</numerusform>
            <numerusform>كُتبت مناسبة واحدة في %1.</numerusform>
            <numerusform>كُتبت مناسبتان في %1.</numerusform>
            <numerusform>كُتبت %n مناسبات في %1.</numerusform>
            <numerusform>كُتبت %n مناسبة في %1.</numerusform>
            <numerusform>كُتبت %n مناسبة في %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 occasion has no real date and was left out.</source>
        <translation>مناسبة واحدة ليس لها تاريخ حقيقي وتُركت.</translation>
    </message>
    <message numerus="yes">
        <source>%n occasions have no real date and were left out.</source>
        <translation>
            <numerusform>%n مناسبة ليس لها تاريخ حقيقي وتُركت.</numerusform>
            <numerusform>مناسبة واحدة ليس لها تاريخ حقيقي وتُركت.</numerusform>
            <numerusform>مناسبتان ليس لهما تاريخ حقيقي وتُركتا.</numerusform>
            <numerusform>%n مناسبات ليس لها تاريخ حقيقي وتُركت.</numerusform>
            <numerusform>%n مناسبة ليس لها تاريخ حقيقي وتُركت.</numerusform>
            <numerusform>%n مناسبة ليس لها تاريخ حقيقي وتُركت.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 occasion lies too far ahead for this kind of file and was left out.</source>
        <translation>مناسبة واحدة بعيدة جدًا في المستقبل لهذا النوع من الملفات وتُركت.</translation>
    </message>
    <message numerus="yes">
        <source>%n occasions lie too far ahead for this kind of file and were left out.</source>
        <translation>
            <numerusform>%n مناسبة بعيدة جدًا في المستقبل لهذا النوع من الملفات وتُركت.</numerusform>
            <numerusform>مناسبة واحدة بعيدة جدًا في المستقبل لهذا النوع من الملفات وتُركت.</numerusform>
            <numerusform>مناسبتان بعيدتان جدًا في المستقبل لهذا النوع من الملفات وتُركتا.</numerusform>
            <numerusform>%n مناسبات بعيدة جدًا في المستقبل لهذا النوع من الملفات وتُركت.</numerusform>
            <numerusform>%n مناسبة بعيدة جدًا في المستقبل لهذا النوع من الملفات وتُركت.</numerusform>
            <numerusform>%n مناسبة بعيدة جدًا في المستقبل لهذا النوع من الملفات وتُركت.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>%1 the file&apos;s path; %2 why</extracomment>
        <translation>تعذّرت الكتابة في %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brightdate Help</source>
        <translation>مساعدة Brightdate</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>الصفحة غير موجودة</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>صفحة المساعدة</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>1 occasion is already in the list and is skipped.</source>
        <translation>مناسبة واحدة موجودة بالفعل في القائمة وتم تخطيها.</translation>
    </message>
    <message numerus="yes">
        <source>%n occasions are already in the list and are skipped.</source>
        <translation>
            <numerusform>%n مناسبة موجودة بالفعل في القائمة وتم تخطيها.</numerusform>
            <numerusform>مناسبة واحدة موجودة بالفعل في القائمة وتم تخطيها.</numerusform>
            <numerusform>مناسبتان موجودتان بالفعل في القائمة وتم تخطيهما.</numerusform>
            <numerusform>%n مناسبات موجودة بالفعل في القائمة وتم تخطيها.</numerusform>
            <numerusform>%n مناسبة موجودة بالفعل في القائمة وتم تخطيها.</numerusform>
            <numerusform>%n مناسبة موجودة بالفعل في القائمة وتم تخطيها.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 blank row is passed over.</source>
        <translation>تم تجاوز صف فارغ واحد.</translation>
    </message>
    <message numerus="yes">
        <source>%n blank rows are passed over.</source>
        <translation>
            <numerusform>تم تجاوز %n صف فارغ.</numerusform>
            <numerusform>تم تجاوز صف فارغ واحد.</numerusform>
            <numerusform>تم تجاوز صفين فارغين.</numerusform>
            <numerusform>تم تجاوز %n صفوف فارغة.</numerusform>
            <numerusform>تم تجاوز %n صفًا فارغًا.</numerusform>
            <numerusform>تم تجاوز %n صف فارغ.</numerusform>
        </translation>
    </message>
    <message>
        <source>The quote that begins on line %1 is never closed.</source>
        <translation>علامة الاقتباس التي تبدأ في السطر %1 لا تُغلق أبدًا.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>تعذّرت قراءة %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 جهاز وليس ملفًا.</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file.</source>
        <translation>%1 أنبوب وليس ملفًا.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 مقبس وليس ملفًا.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ليس ملفًا.</translation>
    </message>
    <message>
        <source>%1 is too large to import.</source>
        <translation>%1 أكبر من أن يُستورد.</translation>
    </message>
    <message>
        <source>%1 holds nothing to add.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>لا يحتوي %1 على شيء يُضاف.</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>1 occasion from %1 will be added.</source>
        <translation>ستُضاف مناسبة واحدة من %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n occasions from %1 will be added.</source>
        <translation>
            <numerusform>ستُضاف %n مناسبة من %1.</numerusform>
            <numerusform>ستُضاف مناسبة واحدة من %1.</numerusform>
            <numerusform>ستُضاف مناسبتان من %1.</numerusform>
            <numerusform>ستُضاف %n مناسبات من %1.</numerusform>
            <numerusform>ستُضاف %n مناسبة من %1.</numerusform>
            <numerusform>ستُضاف %n مناسبة من %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Occasions to add</source>
        <translation>المناسبات المراد إضافتها</translation>
    </message>
    <message>
        <source>&amp;Zuduza in</source>
        <translation>&amp;Zuduza in</translation>
    </message>
    <message>
        <source>Days, for every occasion without its own</source>
        <translation>أيام، لكل مناسبة ليس لها قيمة خاصة</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>إ&amp;ضافة</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>جارٍ قراءة %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Occasion</source>
        <translation>المناسبة</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Zuduza in</source>
        <translation>Zuduza in</translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>there is no keyring (Secret Service) in this session: %1</source>
        <translation>لا توجد سلسلة مفاتيح (Secret Service) في هذه الجلسة: %1</translation>
    </message>
    <message>
        <source>the keyring refused access: %1</source>
        <translation>رفضت سلسلة المفاتيح الوصول: %1</translation>
    </message>
    <message>
        <source>the keyring failed: %1</source>
        <translation>فشلت سلسلة المفاتيح: %1</translation>
    </message>
</context>
<context>
    <name>OccasionTableModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Occasion</source>
        <translation>المناسبة</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Zuduza in</source>
        <translation>Zuduza in</translation>
    </message>
</context>
<context>
    <name>Publish</name>
    <message>
        <source>Nudgeling: cannot publish: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>Nudgeling: يتعذّر النشر: %1</translation>
    </message>
    <message>
        <source>The list could not be published: %1</source>
        <extracomment>%1 why</extracomment>
        <translation>تعذّر نشر القائمة: %1</translation>
    </message>
    <message>
        <source>Publish/PasswordCommand is not a command line</source>
        <translation>Publish/PasswordCommand ليس سطر أوامر</translation>
    </message>
    <message>
        <source>the password command %1 cannot be started</source>
        <translation>يتعذّر بدء أمر كلمة المرور %1</translation>
    </message>
    <message>
        <source>the password command did not end</source>
        <translation>لم ينتهِ أمر كلمة المرور</translation>
    </message>
    <message>
        <source>the password command failed (status %1)</source>
        <translation>فشل أمر كلمة المرور (الحالة %1)</translation>
    </message>
    <message>
        <source>no collection is chosen: set Publish/Url in %1</source>
        <translation>لم تُختر أي مجموعة: اضبط Publish/Url في %1</translation>
    </message>
    <message>
        <source>there is no password for %1: remember it in Brightdate&apos;s File &gt; Publish to Calendar Server, or set Publish/PasswordCommand in %2</source>
        <translation>لا توجد كلمة مرور لـ %1: احفظها في Brightdate من ملف &gt; نشر إلى خادم التقويم، أو اضبط Publish/PasswordCommand في %2</translation>
    </message>
    <message>
        <source>there is no state folder to keep the publish&apos;s record in: neither HOME nor XDG_STATE_HOME names a folder</source>
        <translation>لا يوجد مجلد حالة لحفظ سجل النشر: لا HOME ولا XDG_STATE_HOME يسمّي مجلدًا</translation>
    </message>
    <message>
        <source>published to %1: %2 (%3 requests)</source>
        <translation>نُشر إلى %1: %2 (%3 طلبات)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>يتعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>the publish&apos;s record %1 cannot be written: %2</source>
        <translation>تتعذّر كتابة سجل النشر %1: %2</translation>
    </message>
    <message>
        <source>the publish was cancelled</source>
        <translation>أُلغي النشر</translation>
    </message>
    <message>
        <source>the collection changed on the server while publishing (%1): publish again later</source>
        <translation>تغيّرت المجموعة على الخادم أثناء النشر (%1): انشر مرة أخرى لاحقًا</translation>
    </message>
    <message>
        <source>the items were written, but their ETags cannot be read back: %1</source>
        <extracomment>%1 the server&apos;s failure</extracomment>
        <translation>كُتبت العناصر، لكن تتعذّر قراءة وسوم ETag الخاصة بها: %1</translation>
    </message>
    <message>
        <source>%1 added, %2 removed, %3 in the collection</source>
        <translation>أُضيف %1، وأُزيل %2، وفي المجموعة %3</translation>
    </message>
    <message>
        <source>the password command printed no password</source>
        <translation>لم يطبع أمر كلمة المرور أي كلمة مرور</translation>
    </message>
    <message>
        <source>the password command printed more than %1 KiB</source>
        <translation>طبع أمر كلمة المرور أكثر من %1 كيبيبايت</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Publish to Calendar Server</source>
        <translation>نشر إلى خادم التقويم</translation>
    </message>
    <message>
        <source>&amp;Remember password</source>
        <translation>تذ&amp;كّر كلمة المرور</translation>
    </message>
    <message>
        <source>&amp;Collection URL</source>
        <translation>عنوان الم&amp;جموعة</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>اسم الم&amp;ستخدم</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>كلمة الم&amp;رور</translation>
    </message>
    <message>
        <source>Publish progress</source>
        <translation>تقدّم النشر</translation>
    </message>
    <message>
        <source>&amp;Publish Now</source>
        <translation>ان&amp;شر الآن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>No password can be remembered: %1.</source>
        <translation>لا يمكن تذكّر كلمة مرور: %1.</translation>
    </message>
    <message>
        <source>The list cannot be published there: %1.</source>
        <translation>لا يمكن نشر القائمة هناك: %1.</translation>
    </message>
    <message>
        <source>Type the password of %1.</source>
        <translation>اكتب كلمة مرور %1.</translation>
    </message>
    <message>
        <source>The collection cannot be kept in the settings: %1</source>
        <translation>لا يمكن حفظ المجموعة في الإعدادات: %1</translation>
    </message>
    <message>
        <source>The remembered password cannot be forgotten: %1.</source>
        <translation>لا يمكن نسيان كلمة المرور المحفوظة: %1.</translation>
    </message>
    <message>
        <source>The occasion list cannot be published: %1</source>
        <translation>لا يمكن نشر قائمة المناسبات: %1</translation>
    </message>
    <message>
        <source>Publishing to %1…</source>
        <translation>جارٍ النشر إلى %1…</translation>
    </message>
    <message>
        <source>Published: %1.</source>
        <translation>نُشرت: %1.</translation>
    </message>
    <message>
        <source>The list was published to %1: %2.</source>
        <translation>نُشرت القائمة إلى %1: %2.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>أُلغي.</translation>
    </message>
    <message>
        <source>Not published.</source>
        <translation>لم تُنشر.</translation>
    </message>
    <message>
        <source>The list could not be published to %1: %2.

The occasion list is unchanged.</source>
        <translation>تعذّر نشر القائمة إلى %1: %2.

قائمة المناسبات لم تتغيّر.</translation>
    </message>
    <message>
        <source>The password cannot be remembered: %1.

Type the password again next time.</source>
        <extracomment>%1 why</extracomment>
        <translation>لا يمكن تذكّر كلمة المرور: %1.

اكتب كلمة المرور مرة أخرى في المرة القادمة.</translation>
    </message>
    <message>
        <source>There is no state folder to keep the publish&apos;s record in: neither HOME nor XDG_STATE_HOME names a folder.</source>
        <translation>لا يوجد مجلد حالة لحفظ سجل النشر: لا HOME ولا XDG_STATE_HOME يسمّي مجلدًا.</translation>
    </message>
    <message>
        <source>Publishing to %1 was cancelled after %2 added and %3 removed. Publish again to finish: the next publish goes on from there.</source>
        <translation>أُلغي النشر إلى %1 بعد إضافة %2 وإزالة %3. انشر مرة أخرى للإكمال: يتابع النشر التالي من هناك.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left, else &quot;LTR&quot;; Qt turns its windows around by it.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message numerus="yes">
        <source>%1&apos;s %2 in %n Days</source>
        <extracomment>%1 the person&apos;s name, %2 the occasion as typed (&quot;Birthday&quot;); %n the days until it</extracomment>
        <translation>
            <numerusform>%2 %1 بعد %n يوم</numerusform>
            <numerusform>%2 %1 بعد يوم واحد</numerusform>
            <numerusform>%2 %1 بعد يومين</numerusform>
            <numerusform>%2 %1 بعد %n أيام</numerusform>
            <numerusform>%2 %1 بعد %n يومًا</numerusform>
            <numerusform>%2 %1 بعد %n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s %2 %3 in %n Days</source>
        <extracomment>%1 the person&apos;s name, %2 which anniversary it is (a bare number), %3 the occasion as typed (&quot;Birthday&quot;); %n the days until it</extracomment>
        <translation>
            <numerusform>%3 %1 رقم %2 بعد %n يوم</numerusform>
            <numerusform>%3 %1 رقم %2 بعد يوم واحد</numerusform>
            <numerusform>%3 %1 رقم %2 بعد يومين</numerusform>
            <numerusform>%3 %1 رقم %2 بعد %n أيام</numerusform>
            <numerusform>%3 %1 رقم %2 بعد %n يومًا</numerusform>
            <numerusform>%3 %1 رقم %2 بعد %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s %2 is Today!</source>
        <extracomment>%1 the person&apos;s name, %2 the occasion as typed (&quot;Birthday&quot;)</extracomment>
        <translation>%2 %1 اليوم!</translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s %2 was %n Days ago</source>
        <extracomment>%1 the person&apos;s name, %2 the occasion as typed (&quot;Birthday&quot;); %n the days since it</extracomment>
        <translation>
            <numerusform>%2 %1 كان قبل %n يوم</numerusform>
            <numerusform>%2 %1 كان قبل يوم واحد</numerusform>
            <numerusform>%2 %1 كان قبل يومين</numerusform>
            <numerusform>%2 %1 كان قبل %n أيام</numerusform>
            <numerusform>%2 %1 كان قبل %n يومًا</numerusform>
            <numerusform>%2 %1 كان قبل %n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s %2 %3 was %n Days ago</source>
        <extracomment>%1 the person&apos;s name, %2 which anniversary it was (&quot;55th&quot;), %3 the occasion as typed (&quot;Birthday&quot;); %n the days since it</extracomment>
        <translation>
            <numerusform>%3 %1 %2 كان قبل %n يوم</numerusform>
            <numerusform>%3 %1 %2 كان قبل يوم واحد</numerusform>
            <numerusform>%3 %1 %2 كان قبل يومين</numerusform>
            <numerusform>%3 %1 %2 كان قبل %n أيام</numerusform>
            <numerusform>%3 %1 %2 كان قبل %n يومًا</numerusform>
            <numerusform>%3 %1 %2 كان قبل %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>%1st</source>
        <extracomment>an anniversary&apos;s number %1 as an ordinal ending in 1 (but not 11): 1st, 21st</extracomment>
        <translation>رقم %1</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>an anniversary&apos;s number %1 as an ordinal ending in 2 (but not 12): 2nd, 22nd</extracomment>
        <translation>رقم %1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>an anniversary&apos;s number %1 as an ordinal ending in 3 (but not 13): 3rd, 23rd</extracomment>
        <translation>رقم %1</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>an anniversary&apos;s number %1 as any other ordinal: 4th, 11th, 12th, 13th</extracomment>
        <translation>رقم %1</translation>
    </message>
    <message>
        <source>I remembered</source>
        <translation>تذكّرتُ</translation>
    </message>
    <message>
        <source>Open Brightdate</source>
        <translation>فتح Brightdate</translation>
    </message>
</context>
<context>
    <name>ShutdownWarnings</name>
    <message>
        <source>Shut Down Computer</source>
        <translation>إيقاف تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>إلغاء إيقاف التشغيل</translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <translation>
            <numerusform>تأجيل %n دقيقة</numerusform>
            <numerusform>تأجيل دقيقة واحدة</numerusform>
            <numerusform>تأجيل دقيقتين</numerusform>
            <numerusform>تأجيل %n دقائق</numerusform>
            <numerusform>تأجيل %n دقيقة</numerusform>
            <numerusform>تأجيل %n دقيقة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1 a path; %2 the system&apos;s reason</extracomment>
        <translation>يتعذّر فتح %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 to disk: %2</source>
        <extracomment>%1 a folder; %2 the system&apos;s reason</extracomment>
        <translation>تتعذّر كتابة %1 على القرص: %2</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <extracomment>%1 a folder; %2 the system&apos;s reason</extracomment>
        <translation>تتعذّر الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <extracomment>%1 a path; %2 the system&apos;s reason</extracomment>
        <translation>يتعذّر استبدال %1: %2</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 لا يسمّي ملفًا</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ليس ملفًا</translation>
    </message>
    <message>
        <source>%1 is the occasion list itself (%2)</source>
        <extracomment>%1 the chosen path; %2 the list&apos;s path</extracomment>
        <translation>%1 هو قائمة المناسبات نفسها (%2)</translation>
    </message>
    <message>
        <source>Cannot give %1 the permissions of %2: %3</source>
        <extracomment>%1 the copy; %2 the list; %3 the system&apos;s reason</extracomment>
        <translation>يتعذّر منح %1 أذونات %2: %3</translation>
    </message>
    <message>
        <source>%1 already exists: a new occasion list never replaces a file.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 موجود بالفعل: قائمة المناسبات الجديدة لا تحلّ محلّ أي ملف أبدًا.</translation>
    </message>
    <message>
        <source>%1 is not an occasion list: %2.</source>
        <extracomment>%1 the file&apos;s path; %2 why, one of the reasons below</extracomment>
        <translation>%1 ليس قائمة مناسبات: %2.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that leads round a loop of links back to itself, so it names no file.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 رابط رمزي يدور في حلقة من الروابط عائدًا إلى نفسه، فلا يسمّي أي ملف.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <extracomment>%1 the link&apos;s path; %2 where it leads</extracomment>
        <translation>%1 رابط إلى %2، وهو غير موجود.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 غير موجود.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <extracomment>%1 the file&apos;s path; %2 the system&apos;s reason</extracomment>
        <translation>يتعذّر فتح %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not an occasion list.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 مجلد وليس قائمة مناسبات.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <extracomment>%1 the file&apos;s path; %2 the system&apos;s reason</extracomment>
        <translation>تتعذّر قراءة %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not an occasion list: the file is empty.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ليس قائمة مناسبات: الملف فارغ.</translation>
    </message>
    <message>
        <source>%1 is an old Microsoft Access database, not an occasion list this program can read.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 قاعدة بيانات Microsoft Access قديمة، وليس قائمة مناسبات يستطيع هذا البرنامج قراءتها.</translation>
    </message>
    <message>
        <source>%1 is not a database.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ليس قاعدة بيانات.</translation>
    </message>
    <message>
        <source>its Calender is a view, not a table</source>
        <extracomment>a reason after &quot;is not an occasion list:&quot;; Calender is the table&apos;s name</extracomment>
        <translation>Calender فيه عرض وليس جدولًا</translation>
    </message>
    <message>
        <source>its table Calender is a %1 table</source>
        <extracomment>a reason; %1 the kind of table, as the database names it</extracomment>
        <translation>جدوله Calender جدول من نوع %1</translation>
    </message>
    <message>
        <source>its table Calender is a WITHOUT ROWID table, which has no row numbers to find each occasion by</source>
        <extracomment>a reason; WITHOUT ROWID is a database term</extracomment>
        <translation>جدوله Calender من نوع WITHOUT ROWID، وليس فيه أرقام صفوف يُعثر بها على كل مناسبة</translation>
    </message>
    <message>
        <source>it has no table Calender</source>
        <extracomment>a reason</extracomment>
        <translation>ليس فيه جدول Calender</translation>
    </message>
    <message>
        <source>column %1 is missing from the table Calender</source>
        <extracomment>a reason; %1 the column&apos;s name in quotes</extracomment>
        <translation>العمود %1 مفقود من الجدول Calender</translation>
    </message>
    <message>
        <source>columns %1 are missing from the table Calender</source>
        <extracomment>a reason; %1 the columns&apos; names in quotes</extracomment>
        <translation>الأعمدة %1 مفقودة من الجدول Calender</translation>
    </message>
    <message>
        <source>%1 cannot be edited: column &quot;%2&quot; of the table Calender is a generated column, worked out by the database from other columns, so it cannot hold what is typed.</source>
        <extracomment>%1 the file&apos;s path; %2 the column&apos;s name</extracomment>
        <translation>يتعذّر تحرير %1: العمود «%2» في الجدول Calender عمود مولَّد تحسبه قاعدة البيانات من أعمدة أخرى، فلا يمكنه أن يحفظ ما يُكتب.</translation>
    </message>
    <message>
        <source>its table Calender has columns named rowid, _rowid_ and oid, which hide the row numbers that each occasion is found by</source>
        <extracomment>a reason; rowid, _rowid_ and oid are names to keep</extracomment>
        <translation>في جدوله Calender أعمدة باسم rowid و_rowid_ وoid تحجب أرقام الصفوف التي يُعثر بها على كل مناسبة</translation>
    </message>
    <message>
        <source>%1 was damaged and is replaced by a new one.</source>
        <extracomment>%1 the record file&apos;s path</extracomment>
        <translation>كان %1 تالفًا ويُستبدل بملف جديد.</translation>
    </message>
    <message>
        <source>%1 cannot be found.</source>
        <extracomment>%1 the list&apos;s path</extracomment>
        <translation>يتعذّر العثور على %1.</translation>
    </message>
    <message>
        <source>There is no current occasion.</source>
        <translation>لا توجد مناسبة حالية.</translation>
    </message>
    <message>
        <source>The occasion being edited is no longer in %1; the change was not saved.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>المناسبة قيد التحرير لم تعد في %1؛ لم يُحفظ التغيير.</translation>
    </message>
    <message>
        <source>%1 is open read-only: no occasion can be added.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 مفتوح للقراءة فقط: لا يمكن إضافة أي مناسبة.</translation>
    </message>
    <message>
        <source>The new occasion has not been saved yet, so it cannot be deleted.</source>
        <translation>لم تُحفظ المناسبة الجديدة بعد، لذا لا يمكن حذفها.</translation>
    </message>
    <message>
        <source>%1 is open read-only: nothing can be changed.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 مفتوح للقراءة فقط: لا يمكن تغيير أي شيء.</translation>
    </message>
    <message>
        <source>A value could not be handed to the database engine: %1.</source>
        <extracomment>%1 the engine&apos;s reason</extracomment>
        <translation>تعذّر تسليم قيمة إلى محرّك قاعدة البيانات: %1.</translation>
    </message>
    <message>
        <source>The list is damaged: %1 cannot be read in order, so it was not read to the end and nothing was written to it. Put your backup copy in its place, or save what can still be read with SQLite&apos;s .recover command.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>القائمة تالفة: تتعذّر قراءة %1 بالترتيب، فلم تُقرأ حتى نهايتها ولم يُكتب فيها شيء. ضع نسختك الاحتياطية مكانها، أو احفظ ما يمكن قراءته بأمر ‎.recover في SQLite.</translation>
    </message>
    <message>
        <source>%1 was left unfinished by a program that stopped while saving it. Only a program that may write the file and its folder can finish the repair, and here they are read-only: make them writable, then try again.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>تُرك %1 غير مكتمل من برنامج توقّف أثناء حفظه. لا يستطيع إكمال الإصلاح إلا برنامج يحق له الكتابة في الملف ومجلده، وهما هنا للقراءة فقط: اجعلهما قابلين للكتابة، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 is read-only: the change cannot be saved.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 للقراءة فقط: لا يمكن حفظ التغيير.</translation>
    </message>
    <message>
        <source>%1 is in use by another program; try again.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 قيد الاستخدام من برنامج آخر؛ حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>Nudgeling: cannot start %1</source>
        <translation>Nudgeling: يتعذّر تشغيل %1</translation>
    </message>
    <message>
        <source>Nudgeling: a shown reminder could not be kept: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>Nudgeling: تعذّر حفظ تذكير معروض: %1</translation>
    </message>
    <message>
        <source>Nudgeling: the day of this pass could not be kept: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>Nudgeling: تعذّر حفظ يوم هذه الجولة: %1</translation>
    </message>
    <message>
        <source>Nudgeling: cannot show a message window: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>Nudgeling: يتعذّر عرض نافذة رسالة: %1</translation>
    </message>
    <message>
        <source>Nudgeling: there is no screen to show a message window on.</source>
        <translation>Nudgeling: لا توجد شاشة لعرض نافذة رسالة عليها.</translation>
    </message>
    <message>
        <source>Nudgeling: cannot send a notification: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>Nudgeling: يتعذّر إرسال إشعار: %1</translation>
    </message>
</context>
<context>
    <name>frmAlarm</name>
    <message>
        <source>Program Files (*.exe)|*.exe</source>
        <extracomment>the file chooser&apos;s filter: its name, then after | the patterns, which stay as they are</extracomment>
        <translation>ملفات البرامج (*.exe)|*.exe</translation>
    </message>
    <message>
        <source>Wav Files (*.wav)|*.wav;</source>
        <extracomment>the file chooser&apos;s filter: its name, then after | the patterns, which stay as they are</extracomment>
        <translation>ملفات Wav (*.wav)|*.wav;</translation>
    </message>
    <message>
        <source>Alarm Clock</source>
        <translation>المنبه</translation>
    </message>
    <message numerus="yes">
        <source>Snooze %n Minutes</source>
        <translation>
            <numerusform>غفوة %n دقيقة</numerusform>
            <numerusform>غفوة دقيقة واحدة</numerusform>
            <numerusform>غفوة دقيقتين</numerusform>
            <numerusform>غفوة %n دقائق</numerusform>
            <numerusform>غفوة %n دقيقة</numerusform>
            <numerusform>غفوة %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Time Now</source>
        <translation>الوقت الآن</translation>
    </message>
    <message>
        <source>Alarm &amp;1</source>
        <translation>منبه &amp;1</translation>
    </message>
    <message>
        <source>Enter a Message</source>
        <translation>أدخل رسالة</translation>
    </message>
    <message>
        <source>Run a Program</source>
        <translation>شغّل برنامجًا</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <translation>منبه 1</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>رسالة 1</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>برنامج 1</translation>
    </message>
    <message>
        <source>Choose a program for alarm 1</source>
        <translation>اختر برنامجًا للمنبه 1</translation>
    </message>
    <message>
        <source>Alarm &amp;2</source>
        <translation>منبه &amp;2</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>منبه 2</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>رسالة 2</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>برنامج 2</translation>
    </message>
    <message>
        <source>Choose a program for alarm 2</source>
        <translation>اختر برنامجًا للمنبه 2</translation>
    </message>
    <message>
        <source>Alarm &amp;3</source>
        <translation>منبه &amp;3</translation>
    </message>
    <message>
        <source>Alarm 3</source>
        <translation>منبه 3</translation>
    </message>
    <message>
        <source>Message 3</source>
        <translation>رسالة 3</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>برنامج 3</translation>
    </message>
    <message>
        <source>Choose a program for alarm 3</source>
        <translation>اختر برنامجًا للمنبه 3</translation>
    </message>
    <message>
        <source>Alarm &amp;4</source>
        <translation>منبه &amp;4</translation>
    </message>
    <message>
        <source>Alarm 4</source>
        <translation>منبه 4</translation>
    </message>
    <message>
        <source>Message 4</source>
        <translation>رسالة 4</translation>
    </message>
    <message>
        <source>Program 4</source>
        <translation>برنامج 4</translation>
    </message>
    <message>
        <source>Choose a program for alarm 4</source>
        <translation>اختر برنامجًا للمنبه 4</translation>
    </message>
    <message>
        <source>Shut &amp;Down Windows at</source>
        <translation>إيقاف ال&amp;تشغيل عند</translation>
    </message>
    <message>
        <source>Shut Down Windows at</source>
        <translation>إيقاف التشغيل عند</translation>
    </message>
    <message>
        <source>Prompt before Shut Down</source>
        <translation>السؤال قبل إيقاف التشغيل</translation>
    </message>
    <message>
        <source>&amp;Prompt before Shut Down</source>
        <translation>ا&amp;سأل قبل الإيقاف</translation>
    </message>
    <message>
        <source>&amp;Wave Sound</source>
        <translation>ملف ال&amp;صوت</translation>
    </message>
    <message>
        <source>Choose a wave sound</source>
        <translation>اختر ملف صوت</translation>
    </message>
    <message>
        <source>&amp;Send to Tray</source>
        <translation>إلى &amp;علبة النظام</translation>
    </message>
    <message>
        <source>&amp;Close </source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Please enter a valid time. Example: 11:59 AM</source>
        <translation>الرجاء إدخال وقت صحيح. مثال: 11:59 AM</translation>
    </message>
    <message>
        <source>Missed alarm at %1</source>
        <extracomment>%1 the alarm&apos;s time of day</extracomment>
        <translation>منبه فائت في %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 the alarm&apos;s message as typed, %2 its time of day</extracomment>
        <translation>%1 في %2</translation>
    </message>
    <message>
        <source>Are you sure you want to Shut Down your Computer?</source>
        <translation>هل أنت متأكد أنك تريد إيقاف تشغيل الحاسوب؟</translation>
    </message>
    <message>
        <source>Shut Down Computer</source>
        <translation>إيقاف تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>The computer could not be shut down.

%1</source>
        <translation>تعذّر إيقاف تشغيل الحاسوب.

%1</translation>
    </message>
    <message>
        <source>Missed shutdown at %1</source>
        <extracomment>%1 the shutdown&apos;s time of day</extracomment>
        <translation>إيقاف تشغيل فائت في %1</translation>
    </message>
    <message>
        <source>The alarms could not be kept: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>تعذّر حفظ المنبهات: %1</translation>
    </message>
</context>
<context>
    <name>frmCalendar</name>
    <message>
        <source>Occasions</source>
        <translation>المناسبات</translation>
    </message>
    <message>
        <source>No occasion list yet: click Add or Refresh to create one.</source>
        <translation>لا توجد قائمة مناسبات بعد: انقر إضافة أو تحديث لإنشائها.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;الاسم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>O&amp;ccasion</source>
        <translation>المناس&amp;بة</translation>
    </message>
    <message>
        <source>Occasion</source>
        <translation>المناسبة</translation>
    </message>
    <message>
        <source>Da&amp;te</source>
        <translation>ال&amp;تاريخ</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>&amp;Zuduza in</source>
        <translation>&amp;Zuduza in</translation>
    </message>
    <message>
        <source>Zuduza in</source>
        <translation>Zuduza in</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>أيام</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>إ&amp;ضافة</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source># of Da&amp;ys</source>
        <translation>عدد الأ&amp;يام</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>تحدي&amp;ث</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>المنبه</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>نسخ احتياطي</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Alarm</source>
        <translation>المن&amp;به</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>P&amp;ublish to Calendar Server…</source>
        <translation>ن&amp;شر إلى خادم التقويم…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>&amp;نسخ احتياطي</translation>
    </message>
    <message>
        <source>A&amp;dd Nudgeling to StartUp</source>
        <translation>إضافة Nudgeling إلى &amp;بدء التشغيل</translation>
    </message>
    <message>
        <source>29 &amp;February in Common Years</source>
        <translation>29 &amp;فبراير في السنوات البسيطة</translation>
    </message>
    <message>
        <source>On &amp;28 February</source>
        <translation>في &amp;28 فبراير</translation>
    </message>
    <message>
        <source>On &amp;1 March</source>
        <translation>في &amp;1 مارس</translation>
    </message>
    <message>
        <source>Show &amp;Missed Occasions</source>
        <translation>إظهار المناسبات الفائ&amp;تة</translation>
    </message>
    <message>
        <source>The choice for missed occasions could not be kept.</source>
        <translation>تعذّر حفظ الاختيار الخاص بالمناسبات الفائتة.</translation>
    </message>
    <message>
        <source>Show Reminders as &amp;Notifications</source>
        <translation>إظهار التذكيرات ك&amp;إشعارات</translation>
    </message>
    <message>
        <source>The choice for notifications could not be kept.</source>
        <translation>تعذّر حفظ الاختيار الخاص بالإشعارات.</translation>
    </message>
    <message>
        <source>Shutdown &amp;Warnings…</source>
        <translation>تح&amp;ذيرات إيقاف التشغيل…</translation>
    </message>
    <message>
        <source>Show &amp;Alarms as Notifications</source>
        <translation>إظهار المنبهات كإ&amp;شعارات</translation>
    </message>
    <message>
        <source>The choice for alarm notifications could not be kept.</source>
        <translation>تعذّر حفظ الاختيار الخاص بإشعارات المنبه.</translation>
    </message>
    <message>
        <source>&amp;Snooze Alarms</source>
        <translation>&amp;غفوة المنبهات</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>إ&amp;يقاف</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 دقائق</translation>
    </message>
    <message>
        <source>1&amp;0 Minutes</source>
        <translation>1&amp;0 دقائق</translation>
    </message>
    <message>
        <source>15 &amp;Minutes</source>
        <translation>15 د&amp;قيقة</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 دقيقة</translation>
    </message>
    <message>
        <source>&amp;Keep Alarms</source>
        <translation>ا&amp;لاحتفاظ بالمنبهات</translation>
    </message>
    <message>
        <source>The choice for keeping alarms could not be kept.</source>
        <translation>تعذّر حفظ الاختيار الخاص بالاحتفاظ بالمنبهات.</translation>
    </message>
    <message>
        <source>Daily Reminder &amp;Pass…</source>
        <translation>جولة التذكير الي&amp;ومية…</translation>
    </message>
    <message>
        <source>Publish at &amp;Login</source>
        <translation>النشر عند تسجيل الد&amp;خول</translation>
    </message>
    <message>
        <source>The choice to publish at login could not be kept.</source>
        <translation>تعذّر حفظ الاختيار الخاص بالنشر عند تسجيل الدخول.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>ال&amp;محتويات</translation>
    </message>
    <message>
        <source>The occasion list could not be opened.</source>
        <translation>تعذّر فتح قائمة المناسبات.</translation>
    </message>
    <message>
        <source>There is no occasion list (%1) in the folder %2.

Create an empty occasion list there?</source>
        <translation>لا توجد قائمة مناسبات (%1) في المجلد %2.

هل تريد إنشاء قائمة مناسبات فارغة هناك؟</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>The occasion list could not be created.</source>
        <translation>تعذّر إنشاء قائمة المناسبات.</translation>
    </message>
    <message>
        <source>The change could not be made.</source>
        <translation>تعذّر إجراء التغيير.</translation>
    </message>
    <message>
        <source>The occasion list is not open (a backup closes it, for one). Click Refresh to open it, then make the change.</source>
        <translation>قائمة المناسبات ليست مفتوحة (النسخ الاحتياطي يغلقها مثلًا). انقر تحديث لفتحها، ثم أجرِ التغيير.</translation>
    </message>
    <message>
        <source>The occasion list could not be read.</source>
        <translation>تعذّرت قراءة قائمة المناسبات.</translation>
    </message>
    <message>
        <source>The occasion list could not be read to its end.</source>
        <translation>تعذّرت قراءة قائمة المناسبات حتى نهايتها.</translation>
    </message>
    <message>
        <source>The occasion could not be found.</source>
        <translation>تعذّر العثور على المناسبة.</translation>
    </message>
    <message>
        <source>A new occasion could not be begun.</source>
        <translation>تعذّر بدء مناسبة جديدة.</translation>
    </message>
    <message>
        <source>The occasion could not be deleted.</source>
        <translation>تعذّر حذف المناسبة.</translation>
    </message>
    <message>
        <source>The occasion that was shown is no longer in %1; another program may have removed it.</source>
        <translation>المناسبة المعروضة لم تعد في %1؛ ربما أزالها برنامج آخر.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1</source>
        <extracomment>%1 the name of the occasion&apos;s person, as typed</extracomment>
        <translation>هل أنت متأكد أنك تريد حذف %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>The Date you entered is invalid!</source>
        <translation>التاريخ الذي أدخلته غير صالح!</translation>
    </message>
    <message>
        <source>The occasion list could not be refreshed.</source>
        <translation>تعذّر تحديث قائمة المناسبات.</translation>
    </message>
    <message>
        <source>The alarm clock could not be shown.</source>
        <translation>تعذّر عرض المنبه.</translation>
    </message>
    <message>
        <source>The occasion list could not be printed.</source>
        <translation>تعذّرت طباعة قائمة المناسبات.</translation>
    </message>
    <message>
        <source>The backup could not be made.</source>
        <translation>تعذّر إنشاء النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Nudgeling could not be added to the startup programs.</source>
        <translation>تعذّرت إضافة Nudgeling إلى برامج بدء التشغيل.</translation>
    </message>
    <message>
        <source>The help could not be shown.</source>
        <translation>تعذّر عرض المساعدة.</translation>
    </message>
    <message>
        <source>The publish window could not be shown.</source>
        <translation>تعذّر عرض نافذة النشر.</translation>
    </message>
    <message>
        <source>The choice for 29 February could not be kept.</source>
        <translation>تعذّر حفظ الاختيار الخاص بـ 29 فبراير.</translation>
    </message>
    <message>
        <source>Minutes before the alarm clock&apos;s shutdown time at which to warn, such as 10,5,1; 0 for no warnings. Now: %1</source>
        <translation>الدقائق قبل موعد إيقاف التشغيل في المنبه التي يُنبَّه فيها، مثل 10,5,1؛ 0 لعدم التنبيه. الآن: %1</translation>
    </message>
    <message>
        <source>no warnings</source>
        <translation>لا تحذيرات</translation>
    </message>
    <message>
        <source>Shutdown Warnings</source>
        <translation>تحذيرات إيقاف التشغيل</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of minutes. Type whole minutes from 1 to %2 separated by commas, such as 10,5,1, or 0 for no warnings.</source>
        <translation>«%1» ليست قائمة دقائق. اكتب دقائق كاملة من 1 إلى %2 تفصل بينها فواصل، مثل 10,5,1، أو 0 لعدم التنبيه.</translation>
    </message>
    <message>
        <source>The choice for shutdown warnings could not be kept.</source>
        <translation>تعذّر حفظ الاختيار الخاص بتحذيرات إيقاف التشغيل.</translation>
    </message>
    <message>
        <source>The choice for snoozing alarms could not be kept.</source>
        <translation>تعذّر حفظ الاختيار الخاص بغفوة المنبهات.</translation>
    </message>
    <message>
        <source>The daily reminder pass could not be changed.</source>
        <translation>تعذّر تغيير جولة التذكير اليومية.</translation>
    </message>
    <message>
        <source>At what time of day should Nudgeling remind you? (for example 6:30 PM or 18:30)</source>
        <translation>في أي وقت من اليوم يذكّرك Nudgeling؟ (مثلًا 6:30 PM أو 18:30)</translation>
    </message>
    <message>
        <source>Daily Reminder Pass</source>
        <translation>جولة التذكير اليومية</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time of day. Type it as 6:30 PM or 18:30.</source>
        <translation>«%1» ليس وقتًا من اليوم. اكتبه مثل 6:30 PM أو 18:30.</translation>
    </message>
    <message>
        <source>The last change could not be saved.

%1

Retry to try again, Discard to close without the change, or Cancel to keep the window open with the change.</source>
        <translation>تعذّر حفظ آخر تغيير.

%1

إعادة المحاولة للمحاولة مجددًا، أو تجاهل للإغلاق دون التغيير، أو إلغاء لإبقاء النافذة مفتوحة مع التغيير.</translation>
    </message>
    <message>
        <source>Brightdate: the last change could not be saved: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>Brightdate: تعذّر حفظ التغيير الأخير: %1</translation>
    </message>
    <message>
        <source>Brightdate: the occasion as it was typed:</source>
        <extracomment>on the terminal, before each field&apos;s name and what was typed into it</extracomment>
        <translation>Brightdate: المناسبة كما كُتبت:</translation>
    </message>
</context>
<context>
    <name>frmCountdown</name>
    <message>
        <source>Shut Down Computer</source>
        <translation>إيقاف تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Postpone %n Minutes</source>
        <translation>
            <numerusform>تأ&amp;جيل %n دقيقة</numerusform>
            <numerusform>تأ&amp;جيل دقيقة واحدة</numerusform>
            <numerusform>تأ&amp;جيل دقيقتين</numerusform>
            <numerusform>تأ&amp;جيل %n دقائق</numerusform>
            <numerusform>تأ&amp;جيل %n دقيقة</numerusform>
            <numerusform>تأ&amp;جيل %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Shut &amp;Down Now</source>
        <translation>إيقاف التشغيل ال&amp;آن</translation>
    </message>
    <message>
        <source>The computer shuts down in 1 second.</source>
        <translation>سيتوقف الحاسوب عن العمل بعد ثانية واحدة.</translation>
    </message>
    <message numerus="yes">
        <source>The computer shuts down in %n seconds.</source>
        <translation>
            <numerusform>سيتوقف الحاسوب عن العمل بعد %n ثانية.</numerusform>
            <numerusform>سيتوقف الحاسوب عن العمل بعد ثانية واحدة.</numerusform>
            <numerusform>سيتوقف الحاسوب عن العمل بعد ثانيتين.</numerusform>
            <numerusform>سيتوقف الحاسوب عن العمل بعد %n ثوانٍ.</numerusform>
            <numerusform>سيتوقف الحاسوب عن العمل بعد %n ثانية.</numerusform>
            <numerusform>سيتوقف الحاسوب عن العمل بعد %n ثانية.</numerusform>
        </translation>
    </message>
</context>
</TS>
