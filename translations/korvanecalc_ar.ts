<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CalcWindow</name>
    <message>
        <source>&amp;Keep Tape Between Runs</source>
        <translation>&amp;الاحتفاظ بالشريط بين مرات التشغيل</translation>
    </message>
    <message>
        <source>A folder is in the place of the kept tape, %1. It stays as it is, and the tape is not kept during this run.</source>
        <translation>يوجد مجلد في مكان الشريط المحفوظ، %1. سيبقى كما هو، ولن يُحفظ الشريط خلال هذا التشغيل.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>%1 أكبر من %2 MiB.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>تعذّر فتح %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>تعذّرت قراءة %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a kept tape.</source>
        <translation>%1 ليس شريطًا محفوظًا.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the calculator (version %2 of the file).</source>
        <translation>كُتب %1 بإصدار أحدث من الحاسبة (الإصدار %2 من الملف).</translation>
    </message>
    <message>
        <source>%1 is cut short: it ends before its last line.</source>
        <translation>%1 مبتور: ينتهي قبل سطره الأخير.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is damaged.</source>
        <translation>السطر %2 من %1 تالف.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB or longer than %3 rows.</source>
        <translation>%1 أكبر من %2 MiB أو أطول من %3 صفًا.</translation>
    </message>
    <message>
        <source>Line %2 of %1 names an operation that the calculator does not have: %3.</source>
        <translation>السطر %2 من %1 يذكر عملية ليست في الحاسبة: %3.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it stays as it is, and the tape is not kept during this run.</source>
        <translation>تعذّر نقل الملف جانبًا، لذا سيبقى كما هو، ولن يُحفظ الشريط خلال هذا التشغيل.</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>حُفظ الملف باسم %1.</translation>
    </message>
    <message>
        <source>Korvane Calculator</source>
        <translation>حاسبة Korvane</translation>
    </message>
    <message>
        <source>The kept tape could not be read, so the calculator starts with an empty tape.</source>
        <translation>تعذّرت قراءة الشريط المحفوظ، لذا تبدأ الحاسبة بشريط فارغ.</translation>
    </message>
    <message>
        <source>The tape could not be kept in %1.</source>
        <translation>تعذّر الاحتفاظ بالشريط في %1.</translation>
    </message>
    <message>
        <source>The kept tape %1 could not be deleted.</source>
        <translation>تعذّر حذف الشريط المحفوظ %1.</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>زائد</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>ناقص</translation>
    </message>
    <message>
        <source>times</source>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>قسمة على</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>جيب</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>جيب التمام</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>ظل</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>تغيير الإشارة</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>قوس الجيب</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>قوس جيب التمام</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>قوس الظل</translation>
    </message>
    <message>
        <source>x power y</source>
        <translation>x أس y</translation>
    </message>
    <message>
        <source>power</source>
        <translation>الرفع إلى قوة</translation>
    </message>
    <message>
        <source>logₓ y</source>
        <translation>logₓ y</translation>
    </message>
    <message>
        <source>logarithm of y to the base x</source>
        <translation>لوغاريتم y للأساس x</translation>
    </message>
    <message>
        <source>logarithm to a base</source>
        <translation>لوغاريتم لأساس</translation>
    </message>
    <message>
        <source>logₑ x</source>
        <translation>logₑ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base e</source>
        <translation>لوغاريتم x للأساس e</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>اللوغاريتم الطبيعي</translation>
    </message>
    <message>
        <source>log₁₀ x</source>
        <translation>log₁₀ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base 10</source>
        <translation>لوغاريتم x للأساس 10</translation>
    </message>
    <message>
        <source>common logarithm</source>
        <translation>اللوغاريتم العشري</translation>
    </message>
    <message>
        <source>e power x</source>
        <translation>e أس x</translation>
    </message>
    <message>
        <source>e to the power</source>
        <translation>e أس</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>المقلوب</translation>
    </message>
    <message>
        <source>x power 1/y
y-th root of x</source>
        <translation>x أس 1/y
الجذر من الدرجة y لـ x</translation>
    </message>
    <message>
        <source>root</source>
        <translation>جذر</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>الجذر التربيعي</translation>
    </message>
    <message>
        <source>square</source>
        <translation>مربع</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>يساوي</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>الفاصلة العشرية</translation>
    </message>
    <message>
        <source>exponent</source>
        <translation>الأس</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>علامة الجمع</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>علامة الطرح</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>النجمة</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>الشرطة المائلة</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>النقطة</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Enter في لوحة الأرقام</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>مسح الإدخال</translation>
    </message>
    <message>
        <source>clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>العملية</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>المعامل</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Clear (ctrl+x)</source>
        <translation>مسح الإدخال (Ctrl+X)</translation>
    </message>
    <message>
        <source>Clear all (ctrl+a)</source>
        <translation>مسح الكل (Ctrl+A)</translation>
    </message>
    <message>
        <source>S&amp;tandart</source>
        <translation>&amp;قياسية</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;علمية</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>ع&amp;ن</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>عن &amp;Qt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Some operations:</source>
        <translation>بعض العمليات:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x power y &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; log of y to the base of x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of 10&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of e&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e power x &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; yth root of x&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x أس y &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; لوغاريتم y للأساس x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; لوغاريتم x للأساس 10&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; لوغاريتم x للأساس e&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e أس x &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; الجذر من الدرجة y لـ x&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;KorvaneCalc is a calculator that stores all intermediate values with option to use them in farther calculations.
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;KorvaneCalc حاسبة تحتفظ بكل القيم الوسيطة لتتمكن من استخدامها في حسابات لاحقة.
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Takes the number back</source>
        <translation>يستعيد العدد</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>Copy &amp;Row</source>
        <translation>نسخ ال&amp;صف</translation>
    </message>
    <message>
        <source>Copy &amp;Tape</source>
        <translation>نسخ ال&amp;شريط</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>&amp;Save Tape As…</source>
        <translation>حفظ الشريط &amp;باسم…</translation>
    </message>
    <message>
        <source>Save Tape As</source>
        <translation>حفظ الشريط باسم</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>ملفات CSV (*.csv);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>تعذّر حفظ الشريط في %1.</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts…</source>
        <translation>اختصارات &amp;لوحة المفاتيح…</translation>
    </message>
    <message>
        <source>the digits</source>
        <translation>الأرقام</translation>
    </message>
    <message>
        <source>exponent mark: a power of ten follows</source>
        <translation>علامة الأس: تليها قوة للعدد عشرة</translation>
    </message>
    <message>
        <source>%1 (scientific view)</source>
        <translation>%1 (العرض العلمي)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>the help box</source>
        <translation>مربع المساعدة</translation>
    </message>
    <message>
        <source>erases the last typed character</source>
        <translation>يمحو آخر حرف مكتوب</translation>
    </message>
    <message>
        <source>take the numbers of the history back one by one, the newest first</source>
        <translation>تستعيد أرقام السجل واحدًا تلو الآخر، الأحدث أولًا</translation>
    </message>
    <message>
        <source>in the history: as Up and Down</source>
        <translation>في السجل: مثل السهمين لأعلى ولأسفل</translation>
    </message>
    <message>
        <source>in the history: take back its oldest or its newest number</source>
        <translation>في السجل: تستعيد أقدم رقم فيه أو أحدثه</translation>
    </message>
    <message>
        <source>in the history: take back the number a page up or down</source>
        <translation>في السجل: تستعيد الرقم الذي يعلو أو ينخفض بصفحة</translation>
    </message>
    <message>
        <source>copies the number on the display</source>
        <translation>ينسخ الرقم المعروض</translation>
    </message>
    <message>
        <source>takes a copied number as the entry</source>
        <translation>يأخذ رقمًا منسوخًا كإدخال</translation>
    </message>
    <message>
        <source>in the history: opens its menu</source>
        <translation>في السجل: يفتح قائمته</translation>
    </message>
    <message>
        <source>opens the View menu</source>
        <translation>يفتح قائمة عرض</translation>
    </message>
    <message>
        <source>move the focus; Space then presses the key it is on</source>
        <translation>تنقل التركيز؛ ثم تضغط المسافة المفتاح الذي عليه التركيز</translation>
    </message>
    <message>
        <source>shows this list</source>
        <translation>يعرض هذه القائمة</translation>
    </message>
    <message>
        <source>View menu: %1</source>
        <translation>قائمة عرض: %1</translation>
    </message>
    <message>
        <source>%1 is %2 (%3), not the key %4: that one is %5.</source>
        <translation>%1 هو %2 (%3)، وليس المفتاح %4: ذلك المفتاح هو %5.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>These keys act wherever the focus is in the window.</source>
        <translation>تعمل هذه المفاتيح أينما كان التركيز في النافذة.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>ما يفعله</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>Equals sign</source>
        <translation>علامة التساوي</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>shortcut %1</source>
        <translation>اختصار %1</translation>
    </message>
    <message>
        <source>shortcuts %1 or %2</source>
        <translation>الاختصارات %1 أو %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between shortcuts</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>equals, then the result: equals 5</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>check box</source>
        <translation>خانة اختيار</translation>
    </message>
    <message>
        <source>check box, not checked</source>
        <translation>خانة اختيار، غير محددة</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>سالب %1</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>ما لا نهاية</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>ليس عددًا</translation>
    </message>
    <message>
        <source>%1 times ten to the power %2</source>
        <translation>%1 ضرب عشرة أس %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a number, then the operation waiting for its operand: 4 minus</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an operation done, then the number shown: square, 4</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>scientific view</source>
        <translation>العرض العلمي</translation>
    </message>
    <message>
        <source>standard view</source>
        <translation>العرض القياسي</translation>
    </message>
    <message>
        <source>nothing pasted: the clipboard holds no number</source>
        <translation>لم يُلصق شيء: الحافظة لا تحوي عددًا</translation>
    </message>
    <message>
        <source>Letters that are not the key of that caption:</source>
        <translation>حروف ليست المفتاح الذي يحمل الاسم نفسه:</translation>
    </message>
    <message>
        <source>&amp;Edit Number</source>
        <translation>ت&amp;حرير العدد</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>تحرير العدد</translation>
    </message>
    <message>
        <source>Return corrects the number and the tape after it, Escape keeps it</source>
        <translation>إدخال يصحّح العدد والشريط بعده، وEsc يُبقيه كما هو</translation>
    </message>
    <message>
        <source>undone, %1</source>
        <comment>a step taken back, then the number shown</comment>
        <translation>تم التراجع، %1</translation>
    </message>
    <message>
        <source>redone, %1</source>
        <comment>a step done again, then the number shown</comment>
        <translation>تمت الإعادة، %1</translation>
    </message>
    <message>
        <source>not one number: nothing corrected</source>
        <translation>ليس عددًا واحدًا: لم يُصحَّح شيء</translation>
    </message>
    <message>
        <source>%1 corrected to %2, now %3</source>
        <comment>a number of the tape, the number it was corrected to, then the number shown</comment>
        <translation>صُحّح %1 إلى %2، والآن %3</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>undoes the last step</source>
        <translation>يتراجع عن الخطوة الأخيرة</translation>
    </message>
    <message>
        <source>does the last step undone again</source>
        <translation>يعيد آخر خطوة تم التراجع عنها</translation>
    </message>
    <message>
        <source>corrects the number in the history&apos;s current cell</source>
        <translation>يصحّح العدد في الخلية الحالية من السجل</translation>
    </message>
    <message>
        <source>Another copy of the calculator is keeping the tape, so this copy does not keep its tape between runs.</source>
        <translation>نسخة أخرى من الحاسبة تحتفظ بالشريط، لذا لا تحتفظ هذه النسخة بشريطها بين مرات التشغيل.</translation>
    </message>
    <message>
        <source>The kept tape, %1, stays as that copy writes it. To keep this copy&apos;s tape, save it with Save Tape As… in the tape&apos;s menu.</source>
        <translation>يبقى الشريط المحفوظ، %1، كما تكتبه تلك النسخة. للاحتفاظ بشريط هذه النسخة، احفظه باستخدام «حفظ الشريط باسم…» في قائمة الشريط.</translation>
    </message>
    <message>
        <source>The copy keeping it is process %1 on %2.</source>
        <translation>النسخة التي تحتفظ به هي العملية %1 على %2.</translation>
    </message>
    <message>
        <source>The calculator is ending, and the tape could not be kept in %1.</source>
        <translation>الحاسبة تُغلق، وتعذّر الاحتفاظ بالشريط في %1.</translation>
    </message>
    <message>
        <source>Try again once the disk has room or the folder can be written to, or save the tape to another file. Quit without keeping it, and the kept tape stays as it was last written.</source>
        <translation>أعد المحاولة عندما تتوفر مساحة على القرص أو تصبح الكتابة في المجلد ممكنة، أو احفظ الشريط في ملف آخر. إن خرجت دون الاحتفاظ به، يبقى الشريط المحفوظ كما كُتب آخر مرة.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>إعادة ال&amp;محاولة</translation>
    </message>
    <message>
        <source>&amp;Quit Without Keeping</source>
        <translation>ال&amp;خروج دون الاحتفاظ</translation>
    </message>
    <message>
        <source>Line %2 of %1 holds a typed text that the calculator does not keep: longer than %3 characters, or with others than digits, &quot;.&quot;, &quot;E&quot; and &quot;-&quot;.</source>
        <translation>السطر %2 من %1 يحوي نصًا مكتوبًا لا تحفظه الحاسبة: أطول من %3 حرفًا، أو فيه أحرف غير الأرقام و«.» و«E» و«-».</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a plain file.</source>
        <translation>%1 رابط رمزي، وليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>A symbolic link is in its place, and the calculator writes nothing through it.</source>
        <translation>في مكانه رابط رمزي، ولا تكتب الحاسبة عبره شيئًا.</translation>
    </message>
    <message>
        <source>only an entered number can be corrected</source>
        <translation>لا يمكن تصحيح إلا رقم مُدخل</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <extracomment>Not shown: &quot;RTL&quot; in a right-to-left language, &quot;LTR&quot; in every other. Qt reads it to lay the menus and boxes out from right to left.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
</TS>
