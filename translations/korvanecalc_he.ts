<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>CalcWindow</name>
    <message>
        <source>&amp;Keep Tape Between Runs</source>
        <translation>&amp;זכירת הסרט בין הפעלות</translation>
    </message>
    <message>
        <source>A folder is in the place of the kept tape, %1. It stays as it is, and the tape is not kept during this run.</source>
        <translation>במקום הסרט השמור, %1, נמצאת תיקייה. היא נשארת כפי שהיא, והסרט לא יישמר במהלך הפעלה זו.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 אינו קובץ רגיל.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>%1 גדול מ־%2 MiB.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>לא ניתן לפתוח את %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>לא ניתן לקרוא את %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a kept tape.</source>
        <translation>%1 אינו סרט שמור.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the calculator (version %2 of the file).</source>
        <translation>%1 נכתב על ידי גרסה חדשה יותר של המחשבון (גרסה %2 של הקובץ).</translation>
    </message>
    <message>
        <source>%1 is cut short: it ends before its last line.</source>
        <translation>%1 קטוע: הוא נגמר לפני השורה האחרונה שלו.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is damaged.</source>
        <translation>שורה %2 בקובץ %1 פגומה.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB or longer than %3 rows.</source>
        <translation>%1 גדול מ־%2 MiB או ארוך מ־%3 שורות.</translation>
    </message>
    <message>
        <source>Line %2 of %1 names an operation that the calculator does not have: %3.</source>
        <translation>שורה %2 בקובץ %1 מציינת פעולה שאין במחשבון: %3.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it stays as it is, and the tape is not kept during this run.</source>
        <translation>לא ניתן להעביר את הקובץ הצידה, ולכן הוא נשאר כפי שהוא, והסרט לא יישמר במהלך הפעלה זו.</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>הקובץ נשמר בשם %1.</translation>
    </message>
    <message>
        <source>Korvane Calculator</source>
        <translation>מחשבון Korvane</translation>
    </message>
    <message>
        <source>The kept tape could not be read, so the calculator starts with an empty tape.</source>
        <translation>לא ניתן לקרוא את הסרט השמור, ולכן המחשבון מתחיל עם סרט ריק.</translation>
    </message>
    <message>
        <source>The tape could not be kept in %1.</source>
        <translation>לא ניתן לשמור את הסרט להפעלה הבאה ב־%1.</translation>
    </message>
    <message>
        <source>The kept tape %1 could not be deleted.</source>
        <translation>לא ניתן למחוק את הסרט השמור %1.</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>ועוד</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>פחות</translation>
    </message>
    <message>
        <source>times</source>
        <translation>כפול</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>חלקי</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>סינוס</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>קוסינוס</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>טנגנס</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>החלפת סימן</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>ארקסינוס</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>ארקקוסינוס</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>ארקטנגנס</translation>
    </message>
    <message>
        <source>x power y</source>
        <translation>x בחזקת y</translation>
    </message>
    <message>
        <source>power</source>
        <translation>חזקה</translation>
    </message>
    <message>
        <source>logₓ y</source>
        <translation>logₓ y</translation>
    </message>
    <message>
        <source>logarithm of y to the base x</source>
        <translation>לוגריתם של y בבסיס x</translation>
    </message>
    <message>
        <source>logarithm to a base</source>
        <translation>לוגריתם בבסיס נתון</translation>
    </message>
    <message>
        <source>logₑ x</source>
        <translation>logₑ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base e</source>
        <translation>לוגריתם של x בבסיס e</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>לוגריתם טבעי</translation>
    </message>
    <message>
        <source>log₁₀ x</source>
        <translation>log₁₀ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base 10</source>
        <translation>לוגריתם של x בבסיס 10</translation>
    </message>
    <message>
        <source>common logarithm</source>
        <translation>לוגריתם עשרוני</translation>
    </message>
    <message>
        <source>e power x</source>
        <translation>e בחזקת x</translation>
    </message>
    <message>
        <source>e to the power</source>
        <translation>e בחזקת</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>הופכי</translation>
    </message>
    <message>
        <source>x power 1/y
y-th root of x</source>
        <translation>x בחזקת 1/y
שורש מסדר y של x</translation>
    </message>
    <message>
        <source>root</source>
        <translation>שורש</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>שורש ריבועי</translation>
    </message>
    <message>
        <source>square</source>
        <translation>ריבוע</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>שווה</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>נקודה עשרונית</translation>
    </message>
    <message>
        <source>exponent</source>
        <translation>מעריך</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>פלוס</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>מינוס</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>כוכבית</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>לוכסן</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>נקודה</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Enter במקלדת הנומרית</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>ניקוי הקלט</translation>
    </message>
    <message>
        <source>clear all</source>
        <translation>ניקוי הכול</translation>
    </message>
    <message>
        <source>help</source>
        <translation>עזרה</translation>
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
        <translation>צג</translation>
    </message>
    <message>
        <source>History</source>
        <translation>היסטוריה</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>פעולה</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>אופרנד</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>תפריט</translation>
    </message>
    <message>
        <source>Clear (ctrl+x)</source>
        <translation>ניקוי הקלט (Ctrl+X)</translation>
    </message>
    <message>
        <source>Clear all (ctrl+a)</source>
        <translation>ניקוי הכול (Ctrl+A)</translation>
    </message>
    <message>
        <source>S&amp;tandart</source>
        <translation>&amp;רגיל</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;מדעי</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>על &amp;אודות</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>על &amp;Qt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>View</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Some operations:</source>
        <translation>כמה פעולות:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x power y &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; log of y to the base of x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of 10&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of e&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e power x &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; yth root of x&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x בחזקת y &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; לוגריתם של y בבסיס x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; לוגריתם של x בבסיס 10&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; לוגריתם של x בבסיס e&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e בחזקת x &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; שורש מסדר y של x&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;KorvaneCalc is a calculator that stores all intermediate values with option to use them in farther calculations.
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;KorvaneCalc הוא מחשבון ששומר את כל ערכי הביניים, כדי שאפשר יהיה להשתמש בהם בחישובים נוספים.
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Takes the number back</source>
        <translation>מחזיר את המספר</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>ריק</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ה&amp;עתקה</translation>
    </message>
    <message>
        <source>Copy &amp;Row</source>
        <translation>העתקת &amp;שורה</translation>
    </message>
    <message>
        <source>Copy &amp;Tape</source>
        <translation>העתקת ה&amp;סרט</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבקה</translation>
    </message>
    <message>
        <source>&amp;Save Tape As…</source>
        <translation>שמירת הסרט &amp;בשם…</translation>
    </message>
    <message>
        <source>Save Tape As</source>
        <translation>שמירת הסרט בשם</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>קובצי CSV (*.csv);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>לא ניתן לשמור את הסרט אל %1.</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts…</source>
        <translation>&amp;קיצורי מקלדת…</translation>
    </message>
    <message>
        <source>the digits</source>
        <translation>הספרות</translation>
    </message>
    <message>
        <source>exponent mark: a power of ten follows</source>
        <translation>סימן מעריך: אחריו חזקה של עשר</translation>
    </message>
    <message>
        <source>%1 (scientific view)</source>
        <translation>%1 (תצוגה מדעית)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>אין</translation>
    </message>
    <message>
        <source>the help box</source>
        <translation>תיבת העזרה</translation>
    </message>
    <message>
        <source>erases the last typed character</source>
        <translation>מוחק את התו האחרון שהוקלד</translation>
    </message>
    <message>
        <source>take the numbers of the history back one by one, the newest first</source>
        <translation>מחזירים את מספרי ההיסטוריה אחד אחד, החדש ביותר תחילה</translation>
    </message>
    <message>
        <source>in the history: as Up and Down</source>
        <translation>בהיסטוריה: כמו החצים למעלה ולמטה</translation>
    </message>
    <message>
        <source>in the history: take back its oldest or its newest number</source>
        <translation>בהיסטוריה: מחזירים את המספר הישן ביותר או החדש ביותר</translation>
    </message>
    <message>
        <source>in the history: take back the number a page up or down</source>
        <translation>בהיסטוריה: מחזירים את המספר עמוד אחד למעלה או למטה</translation>
    </message>
    <message>
        <source>copies the number on the display</source>
        <translation>מעתיק את המספר שבתצוגה</translation>
    </message>
    <message>
        <source>takes a copied number as the entry</source>
        <translation>לוקח מספר שהועתק כקלט</translation>
    </message>
    <message>
        <source>in the history: opens its menu</source>
        <translation>בהיסטוריה: פותח את התפריט שלה</translation>
    </message>
    <message>
        <source>opens the View menu</source>
        <translation>פותח את תפריט תצוגה</translation>
    </message>
    <message>
        <source>move the focus; Space then presses the key it is on</source>
        <translation>מזיזים את המיקוד; רווח לוחץ אז על המקש שעליו הוא עומד</translation>
    </message>
    <message>
        <source>shows this list</source>
        <translation>מציג רשימה זו</translation>
    </message>
    <message>
        <source>View menu: %1</source>
        <translation>תפריט תצוגה: %1</translation>
    </message>
    <message>
        <source>%1 is %2 (%3), not the key %4: that one is %5.</source>
        <translation>%1 הוא %2 (%3), לא המקש %4: המקש ההוא הוא %5.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>קיצורי מקלדת</translation>
    </message>
    <message>
        <source>These keys act wherever the focus is in the window.</source>
        <translation>מקשים אלה פועלים בכל מקום שבו נמצא המיקוד בחלון.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>קיצורי מקלדת</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>מקלדת</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>מקש</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>מה הוא עושה</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Equals sign</source>
        <translation>סימן שוויון</translation>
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
        <translation>קיצור %1</translation>
    </message>
    <message>
        <source>shortcuts %1 or %2</source>
        <translation>קיצורים %1 או %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between shortcuts</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>equals, then the result: equals 5</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>check box</source>
        <translation>תיבת סימון</translation>
    </message>
    <message>
        <source>check box, not checked</source>
        <translation>תיבת סימון, לא מסומנת</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>מינוס %1</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>אינסוף</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>לא מספר</translation>
    </message>
    <message>
        <source>%1 times ten to the power %2</source>
        <translation>%1 כפול עשר בחזקת %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a number, then the operation waiting for its operand: 4 minus</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an operation done, then the number shown: square, 4</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>scientific view</source>
        <translation>תצוגה מדעית</translation>
    </message>
    <message>
        <source>standard view</source>
        <translation>תצוגה רגילה</translation>
    </message>
    <message>
        <source>nothing pasted: the clipboard holds no number</source>
        <translation>לא הודבק דבר: אין מספר בלוח</translation>
    </message>
    <message>
        <source>Letters that are not the key of that caption:</source>
        <translation>אותיות שאינן המקש בעל אותו כיתוב:</translation>
    </message>
    <message>
        <source>&amp;Edit Number</source>
        <translation>עריכת ה&amp;מספר</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>עריכת המספר</translation>
    </message>
    <message>
        <source>Return corrects the number and the tape after it, Escape keeps it</source>
        <translation>Enter מתקן את המספר ואת הסרט שאחריו, Esc משאיר אותו</translation>
    </message>
    <message>
        <source>undone, %1</source>
        <comment>a step taken back, then the number shown</comment>
        <translation>בוטל, %1</translation>
    </message>
    <message>
        <source>redone, %1</source>
        <comment>a step done again, then the number shown</comment>
        <translation>בוצע שוב, %1</translation>
    </message>
    <message>
        <source>not one number: nothing corrected</source>
        <translation>לא מספר אחד: לא תוקן דבר</translation>
    </message>
    <message>
        <source>%1 corrected to %2, now %3</source>
        <comment>a number of the tape, the number it was corrected to, then the number shown</comment>
        <translation>%1 תוקן ל־%2, כעת %3</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>ביטול &amp;פעולה</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>ביצוע &amp;חוזר</translation>
    </message>
    <message>
        <source>undoes the last step</source>
        <translation>מבטל את הצעד האחרון</translation>
    </message>
    <message>
        <source>does the last step undone again</source>
        <translation>מבצע שוב את הצעד האחרון שבוטל</translation>
    </message>
    <message>
        <source>corrects the number in the history&apos;s current cell</source>
        <translation>מתקן את המספר בתא הנוכחי של ההיסטוריה</translation>
    </message>
    <message>
        <source>Another copy of the calculator is keeping the tape, so this copy does not keep its tape between runs.</source>
        <translation>עותק אחר של המחשבון זוכר את הסרט, ולכן עותק זה אינו זוכר את הסרט שלו בין הפעלות.</translation>
    </message>
    <message>
        <source>The kept tape, %1, stays as that copy writes it. To keep this copy&apos;s tape, save it with Save Tape As… in the tape&apos;s menu.</source>
        <translation>הסרט השמור, %1, נשאר כפי שהעותק האחר כותב אותו. כדי לשמור את הסרט של עותק זה, שמרו אותו באמצעות &quot;שמירת הסרט בשם…&quot; בתפריט הסרט.</translation>
    </message>
    <message>
        <source>The copy keeping it is process %1 on %2.</source>
        <translation>העותק שזוכר אותו הוא התהליך %1 במחשב %2.</translation>
    </message>
    <message>
        <source>The calculator is ending, and the tape could not be kept in %1.</source>
        <translation>המחשבון נסגר, ולא ניתן לשמור את הסרט להפעלה הבאה ב־%1.</translation>
    </message>
    <message>
        <source>Try again once the disk has room or the folder can be written to, or save the tape to another file. Quit without keeping it, and the kept tape stays as it was last written.</source>
        <translation>נסו שוב כשיהיה מקום בדיסק או כשניתן יהיה לכתוב לתיקייה, או שמרו את הסרט בקובץ אחר. אם תצאו בלי לזכור אותו, הסרט השמור יישאר כפי שנכתב לאחרונה.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;ניסיון נוסף</translation>
    </message>
    <message>
        <source>&amp;Quit Without Keeping</source>
        <translation>&amp;יציאה בלי לזכור</translation>
    </message>
    <message>
        <source>Line %2 of %1 holds a typed text that the calculator does not keep: longer than %3 characters, or with others than digits, &quot;.&quot;, &quot;E&quot; and &quot;-&quot;.</source>
        <translation>שורה %2 בקובץ %1 מכילה טקסט מוקלד שהמחשבון אינו שומר: ארוך מ־%3 תווים, או עם תווים שאינם ספרות, „.”, „E” ו־„-”.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a plain file.</source>
        <translation>%1 הוא קישור סמלי, לא קובץ רגיל.</translation>
    </message>
    <message>
        <source>A symbolic link is in its place, and the calculator writes nothing through it.</source>
        <translation>במקומו נמצא קישור סמלי, והמחשבון אינו כותב דרכו דבר.</translation>
    </message>
    <message>
        <source>only an entered number can be corrected</source>
        <translation>אפשר לתקן רק מספר שהוזן</translation>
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
