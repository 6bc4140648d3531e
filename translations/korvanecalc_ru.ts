<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CalcWindow</name>
    <message>
        <source>&amp;Keep Tape Between Runs</source>
        <translation>&amp;Хранить ленту между запусками</translation>
    </message>
    <message>
        <source>A folder is in the place of the kept tape, %1. It stays as it is, and the tape is not kept during this run.</source>
        <translation>На месте сохранённой ленты, %1, находится папка. Она остаётся как есть, и в этом сеансе лента не сохраняется.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 не является обычным файлом.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>%1 больше %2 МиБ.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Не удалось открыть %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Не удалось прочитать %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a kept tape.</source>
        <translation>%1 не является сохранённой лентой.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the calculator (version %2 of the file).</source>
        <translation>%1 записан более новой версией калькулятора (версия файла %2).</translation>
    </message>
    <message>
        <source>%1 is cut short: it ends before its last line.</source>
        <translation>Файл %1 оборван: он заканчивается раньше последней строки.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is damaged.</source>
        <translation>Строка %2 файла %1 повреждена.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB or longer than %3 rows.</source>
        <translation>%1 больше %2 МиБ или длиннее %3 строк.</translation>
    </message>
    <message>
        <source>Line %2 of %1 names an operation that the calculator does not have: %3.</source>
        <translation>Строка %2 файла %1 называет операцию, которой нет в калькуляторе: %3.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it stays as it is, and the tape is not kept during this run.</source>
        <translation>Файл не удалось переименовать, поэтому он остаётся как есть, и в этом сеансе лента не сохраняется.</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>Файл сохранён под именем %1.</translation>
    </message>
    <message>
        <source>Korvane Calculator</source>
        <translation>Калькулятор Korvane</translation>
    </message>
    <message>
        <source>The kept tape could not be read, so the calculator starts with an empty tape.</source>
        <translation>Сохранённую ленту не удалось прочитать, поэтому калькулятор начинает с пустой ленты.</translation>
    </message>
    <message>
        <source>The tape could not be kept in %1.</source>
        <translation>Не удалось сохранить ленту для следующего запуска в %1.</translation>
    </message>
    <message>
        <source>The kept tape %1 could not be deleted.</source>
        <translation>Не удалось удалить сохранённую ленту %1.</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>минус</translation>
    </message>
    <message>
        <source>times</source>
        <translation>умножить на</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>разделить на</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>синус</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>косинус</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>тангенс</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>сменить знак</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>арксинус</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>арккосинус</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>арктангенс</translation>
    </message>
    <message>
        <source>x power y</source>
        <translation>x в степени y</translation>
    </message>
    <message>
        <source>power</source>
        <translation>степень</translation>
    </message>
    <message>
        <source>logₓ y</source>
        <translation>logₓ y</translation>
    </message>
    <message>
        <source>logarithm of y to the base x</source>
        <translation>логарифм y по основанию x</translation>
    </message>
    <message>
        <source>logarithm to a base</source>
        <translation>логарифм по основанию</translation>
    </message>
    <message>
        <source>logₑ x</source>
        <translation>logₑ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base e</source>
        <translation>логарифм x по основанию e</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>натуральный логарифм</translation>
    </message>
    <message>
        <source>log₁₀ x</source>
        <translation>log₁₀ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base 10</source>
        <translation>логарифм x по основанию 10</translation>
    </message>
    <message>
        <source>common logarithm</source>
        <translation>десятичный логарифм</translation>
    </message>
    <message>
        <source>e power x</source>
        <translation>e в степени x</translation>
    </message>
    <message>
        <source>e to the power</source>
        <translation>e в степени</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>обратное число</translation>
    </message>
    <message>
        <source>x power 1/y
y-th root of x</source>
        <translation>x в степени 1/y
корень степени y из x</translation>
    </message>
    <message>
        <source>root</source>
        <translation>корень</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>квадратный корень</translation>
    </message>
    <message>
        <source>square</source>
        <translation>квадрат</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>равно</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>десятичный разделитель</translation>
    </message>
    <message>
        <source>exponent</source>
        <translation>порядок</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Минус</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Звёздочка</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Косая черта</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Enter на цифровой клавиатуре</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>очистить ввод</translation>
    </message>
    <message>
        <source>clear all</source>
        <translation>очистить всё</translation>
    </message>
    <message>
        <source>help</source>
        <translation>справка</translation>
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
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>Операнд</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>меню</translation>
    </message>
    <message>
        <source>Clear (ctrl+x)</source>
        <translation>Очистить ввод (Ctrl+X)</translation>
    </message>
    <message>
        <source>Clear all (ctrl+a)</source>
        <translation>Очистить всё (Ctrl+A)</translation>
    </message>
    <message>
        <source>S&amp;tandart</source>
        <translation>О&amp;бычный</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Инженерный</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>О &amp;Qt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Some operations:</source>
        <translation>Некоторые операции:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x power y &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; log of y to the base of x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of 10&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of e&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e power x &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; yth root of x&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x в степени y &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; логарифм y по основанию x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; логарифм x по основанию 10&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; логарифм x по основанию e&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e в степени x &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; корень степени y из x&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;KorvaneCalc is a calculator that stores all intermediate values with option to use them in farther calculations.
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;KorvaneCalc — калькулятор, который сохраняет все промежуточные значения, чтобы их можно было использовать в дальнейших вычислениях.
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Takes the number back</source>
        <translation>Возвращает число</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy &amp;Row</source>
        <translation>Копировать с&amp;троку</translation>
    </message>
    <message>
        <source>Copy &amp;Tape</source>
        <translation>Копировать &amp;ленту</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Save Tape As…</source>
        <translation>&amp;Сохранить ленту как…</translation>
    </message>
    <message>
        <source>Save Tape As</source>
        <translation>Сохранить ленту как</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Файлы CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>Не удалось сохранить ленту в %1.</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts…</source>
        <translation>&amp;Сочетания клавиш…</translation>
    </message>
    <message>
        <source>the digits</source>
        <translation>цифры</translation>
    </message>
    <message>
        <source>exponent mark: a power of ten follows</source>
        <translation>знак порядка: далее степень десяти</translation>
    </message>
    <message>
        <source>%1 (scientific view)</source>
        <translation>%1 (инженерный вид)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>the help box</source>
        <translation>окно справки</translation>
    </message>
    <message>
        <source>erases the last typed character</source>
        <translation>стирает последний введённый символ</translation>
    </message>
    <message>
        <source>take the numbers of the history back one by one, the newest first</source>
        <translation>возвращают числа из журнала по одному, начиная с последнего</translation>
    </message>
    <message>
        <source>in the history: as Up and Down</source>
        <translation>в журнале: как Вверх и Вниз</translation>
    </message>
    <message>
        <source>in the history: take back its oldest or its newest number</source>
        <translation>в журнале: возвращают самое старое или самое новое число</translation>
    </message>
    <message>
        <source>in the history: take back the number a page up or down</source>
        <translation>в журнале: возвращают число на страницу выше или ниже</translation>
    </message>
    <message>
        <source>copies the number on the display</source>
        <translation>копирует число с индикатора</translation>
    </message>
    <message>
        <source>takes a copied number as the entry</source>
        <translation>берёт скопированное число как ввод</translation>
    </message>
    <message>
        <source>in the history: opens its menu</source>
        <translation>в журнале: открывает его меню</translation>
    </message>
    <message>
        <source>opens the View menu</source>
        <translation>открывает меню Вид</translation>
    </message>
    <message>
        <source>move the focus; Space then presses the key it is on</source>
        <translation>перемещают фокус; Пробел нажимает клавишу, на которой он стоит</translation>
    </message>
    <message>
        <source>shows this list</source>
        <translation>показывает этот список</translation>
    </message>
    <message>
        <source>View menu: %1</source>
        <translation>Меню Вид: %1</translation>
    </message>
    <message>
        <source>%1 is %2 (%3), not the key %4: that one is %5.</source>
        <translation>%1 — это %2 (%3), а не клавиша %4: её нажимает %5.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>These keys act wherever the focus is in the window.</source>
        <translation>Эти клавиши действуют, где бы в окне ни был фокус.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Что делает</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Equals sign</source>
        <translation>знак равенства</translation>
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
        <translation>сочетание клавиш %1</translation>
    </message>
    <message>
        <source>shortcuts %1 or %2</source>
        <translation>сочетания клавиш %1 или %2</translation>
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
        <translation>флажок</translation>
    </message>
    <message>
        <source>check box, not checked</source>
        <translation>флажок, не отмечен</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>минус %1</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>бесконечность</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>не число</translation>
    </message>
    <message>
        <source>%1 times ten to the power %2</source>
        <translation>%1 умножить на десять в степени %2</translation>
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
        <translation>инженерный вид</translation>
    </message>
    <message>
        <source>standard view</source>
        <translation>обычный вид</translation>
    </message>
    <message>
        <source>nothing pasted: the clipboard holds no number</source>
        <translation>ничего не вставлено: в буфере обмена нет числа</translation>
    </message>
    <message>
        <source>Letters that are not the key of that caption:</source>
        <translation>Буквы, которые не нажимают клавишу с такой надписью:</translation>
    </message>
    <message>
        <source>&amp;Edit Number</source>
        <translation>&amp;Изменить число</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Изменить число</translation>
    </message>
    <message>
        <source>Return corrects the number and the tape after it, Escape keeps it</source>
        <translation>Ввод исправляет число и ленту после него, Esc оставляет его</translation>
    </message>
    <message>
        <source>undone, %1</source>
        <comment>a step taken back, then the number shown</comment>
        <translation>отменено, %1</translation>
    </message>
    <message>
        <source>redone, %1</source>
        <comment>a step done again, then the number shown</comment>
        <translation>повторено, %1</translation>
    </message>
    <message>
        <source>not one number: nothing corrected</source>
        <translation>не одно число: ничего не исправлено</translation>
    </message>
    <message>
        <source>%1 corrected to %2, now %3</source>
        <comment>a number of the tape, the number it was corrected to, then the number shown</comment>
        <translation>%1 исправлено на %2, теперь %3</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>undoes the last step</source>
        <translation>отменяет последний шаг</translation>
    </message>
    <message>
        <source>does the last step undone again</source>
        <translation>повторяет последний отменённый шаг</translation>
    </message>
    <message>
        <source>corrects the number in the history&apos;s current cell</source>
        <translation>исправляет число в текущей ячейке журнала</translation>
    </message>
    <message>
        <source>Another copy of the calculator is keeping the tape, so this copy does not keep its tape between runs.</source>
        <translation>Ленту уже хранит другая копия калькулятора, поэтому эта копия не хранит свою ленту между запусками.</translation>
    </message>
    <message>
        <source>The kept tape, %1, stays as that copy writes it. To keep this copy&apos;s tape, save it with Save Tape As… in the tape&apos;s menu.</source>
        <translation>Сохранённая лента, %1, остаётся такой, какой её записывает та копия. Чтобы сохранить ленту этой копии, сохраните её командой «Сохранить ленту как…» в меню ленты.</translation>
    </message>
    <message>
        <source>The copy keeping it is process %1 on %2.</source>
        <translation>Ленту хранит копия — процесс %1 на %2.</translation>
    </message>
    <message>
        <source>The calculator is ending, and the tape could not be kept in %1.</source>
        <translation>Калькулятор завершает работу, а ленту не удалось сохранить для следующего запуска в %1.</translation>
    </message>
    <message>
        <source>Try again once the disk has room or the folder can be written to, or save the tape to another file. Quit without keeping it, and the kept tape stays as it was last written.</source>
        <translation>Повторите попытку, когда на диске появится место или в папку можно будет записывать, либо сохраните ленту в другой файл. Если выйти без сохранения, сохранённая лента останется такой, какой была записана в последний раз.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Quit Without Keeping</source>
        <translation>&amp;Выйти без сохранения ленты</translation>
    </message>
    <message>
        <source>Line %2 of %1 holds a typed text that the calculator does not keep: longer than %3 characters, or with others than digits, &quot;.&quot;, &quot;E&quot; and &quot;-&quot;.</source>
        <translation>Строка %2 файла %1 содержит набранный текст, который калькулятор не сохраняет: длиннее %3 символов или с символами, кроме цифр, «.», «E» и «-».</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a plain file.</source>
        <translation>%1 является символической ссылкой, а не обычным файлом.</translation>
    </message>
    <message>
        <source>A symbolic link is in its place, and the calculator writes nothing through it.</source>
        <translation>На его месте находится символическая ссылка, и калькулятор ничего не записывает через неё.</translation>
    </message>
    <message>
        <source>only an entered number can be corrected</source>
        <translation>исправить можно только введённое число</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <extracomment>Not shown: &quot;RTL&quot; in a right-to-left language, &quot;LTR&quot; in every other. Qt reads it to lay the menus and boxes out from right to left.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
</TS>
