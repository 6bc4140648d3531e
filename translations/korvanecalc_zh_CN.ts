<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CalcWindow</name>
    <message>
        <source>&amp;Keep Tape Between Runs</source>
        <translation>保留纸带供下次使用(&amp;K)</translation>
    </message>
    <message>
        <source>A folder is in the place of the kept tape, %1. It stays as it is, and the tape is not kept during this run.</source>
        <translation>保留纸带的位置 %1 上是一个文件夹。它保持原样，本次运行期间不保留纸带。</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>%1 大于 %2 MiB。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>%1 is not a kept tape.</source>
        <translation>%1 不是保留的纸带。</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the calculator (version %2 of the file).</source>
        <translation>%1 由更新版本的计算器写入（文件版本 %2）。</translation>
    </message>
    <message>
        <source>%1 is cut short: it ends before its last line.</source>
        <translation>%1 不完整：文件在最后一行之前就结束了。</translation>
    </message>
    <message>
        <source>Line %2 of %1 is damaged.</source>
        <translation>%1 的第 %2 行已损坏。</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB or longer than %3 rows.</source>
        <translation>%1 大于 %2 MiB 或超过 %3 行。</translation>
    </message>
    <message>
        <source>Line %2 of %1 names an operation that the calculator does not have: %3.</source>
        <translation>%1 的第 %2 行包含计算器没有的运算：%3。</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it stays as it is, and the tape is not kept during this run.</source>
        <translation>无法将该文件移到一旁，因此它保持原样，本次运行期间不保留纸带。</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>该文件已另存为 %1。</translation>
    </message>
    <message>
        <source>Korvane Calculator</source>
        <translation>Korvane 计算器</translation>
    </message>
    <message>
        <source>The kept tape could not be read, so the calculator starts with an empty tape.</source>
        <translation>无法读取保留的纸带，因此计算器以空纸带启动。</translation>
    </message>
    <message>
        <source>The tape could not be kept in %1.</source>
        <translation>无法将纸带保留到 %1。</translation>
    </message>
    <message>
        <source>The kept tape %1 could not be deleted.</source>
        <translation>无法删除保留的纸带 %1。</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>加</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>减</translation>
    </message>
    <message>
        <source>times</source>
        <translation>乘以</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>除以</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>正切</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>改变符号</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>反正弦</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>反余弦</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>反正切</translation>
    </message>
    <message>
        <source>x power y</source>
        <translation>x 的 y 次方</translation>
    </message>
    <message>
        <source>power</source>
        <translation>乘方</translation>
    </message>
    <message>
        <source>logₓ y</source>
        <translation>logₓ y</translation>
    </message>
    <message>
        <source>logarithm of y to the base x</source>
        <translation>以 x 为底 y 的对数</translation>
    </message>
    <message>
        <source>logarithm to a base</source>
        <translation>任意底数的对数</translation>
    </message>
    <message>
        <source>logₑ x</source>
        <translation>logₑ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base e</source>
        <translation>以 e 为底 x 的对数</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>自然对数</translation>
    </message>
    <message>
        <source>log₁₀ x</source>
        <translation>log₁₀ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base 10</source>
        <translation>以 10 为底 x 的对数</translation>
    </message>
    <message>
        <source>common logarithm</source>
        <translation>常用对数</translation>
    </message>
    <message>
        <source>e power x</source>
        <translation>e 的 x 次方</translation>
    </message>
    <message>
        <source>e to the power</source>
        <translation>e 的乘方</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>倒数</translation>
    </message>
    <message>
        <source>x power 1/y
y-th root of x</source>
        <translation>x 的 1/y 次方
x 的 y 次方根</translation>
    </message>
    <message>
        <source>root</source>
        <translation>方根</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>square</source>
        <translation>平方</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>exponent</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加号</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>减号</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>星号</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>斜杠</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>句点</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>小键盘 Enter</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>清除输入</translation>
    </message>
    <message>
        <source>clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>help</source>
        <translation>帮助</translation>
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
        <translation>显示屏</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>运算</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>操作数</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Clear (ctrl+x)</source>
        <translation>清除输入 (Ctrl+X)</translation>
    </message>
    <message>
        <source>Clear all (ctrl+a)</source>
        <translation>全部清除 (Ctrl+A)</translation>
    </message>
    <message>
        <source>S&amp;tandart</source>
        <translation>标准(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>科学(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>关于 &amp;Qt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Some operations:</source>
        <translation>部分运算：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x power y &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; log of y to the base of x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of 10&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of e&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e power x &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; yth root of x&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x 的 y 次方 &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; 以 x 为底 y 的对数&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; 以 10 为底 x 的对数&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; 以 e 为底 x 的对数&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e 的 x 次方 &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x 的 y 次方根&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;KorvaneCalc is a calculator that stores all intermediate values with option to use them in farther calculations.
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;KorvaneCalc 是一款保存所有中间值的计算器，这些值可以在后续计算中继续使用。
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Takes the number back</source>
        <translation>取回这个数</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Row</source>
        <translation>复制行(&amp;R)</translation>
    </message>
    <message>
        <source>Copy &amp;Tape</source>
        <translation>复制纸带(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Save Tape As…</source>
        <translation>纸带另存为(&amp;S)…</translation>
    </message>
    <message>
        <source>Save Tape As</source>
        <translation>纸带另存为</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>无法将纸带保存到 %1。</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts…</source>
        <translation>键盘快捷键(&amp;K)…</translation>
    </message>
    <message>
        <source>the digits</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>exponent mark: a power of ten follows</source>
        <translation>指数符号：其后为十的幂</translation>
    </message>
    <message>
        <source>%1 (scientific view)</source>
        <translation>%1（科学视图）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>the help box</source>
        <translation>帮助框</translation>
    </message>
    <message>
        <source>erases the last typed character</source>
        <translation>删除最后输入的字符</translation>
    </message>
    <message>
        <source>take the numbers of the history back one by one, the newest first</source>
        <translation>逐个取回历史记录中的数字，最新的在先</translation>
    </message>
    <message>
        <source>in the history: as Up and Down</source>
        <translation>在历史记录中：同上、下方向键</translation>
    </message>
    <message>
        <source>in the history: take back its oldest or its newest number</source>
        <translation>在历史记录中：取回最早或最新的数字</translation>
    </message>
    <message>
        <source>in the history: take back the number a page up or down</source>
        <translation>在历史记录中：取回上一页或下一页处的数字</translation>
    </message>
    <message>
        <source>copies the number on the display</source>
        <translation>复制显示的数字</translation>
    </message>
    <message>
        <source>takes a copied number as the entry</source>
        <translation>将复制的数字作为输入</translation>
    </message>
    <message>
        <source>in the history: opens its menu</source>
        <translation>在历史记录中：打开其菜单</translation>
    </message>
    <message>
        <source>opens the View menu</source>
        <translation>打开“查看”菜单</translation>
    </message>
    <message>
        <source>move the focus; Space then presses the key it is on</source>
        <translation>移动焦点；随后空格键按下焦点所在的键</translation>
    </message>
    <message>
        <source>shows this list</source>
        <translation>显示此列表</translation>
    </message>
    <message>
        <source>View menu: %1</source>
        <translation>“查看”菜单：%1</translation>
    </message>
    <message>
        <source>%1 is %2 (%3), not the key %4: that one is %5.</source>
        <translation>%1 是 %2（%3），不是按键 %4：该键是 %5。</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>These keys act wherever the focus is in the window.</source>
        <translation>无论焦点在窗口中何处，这些键都有效。</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>作用</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>回车键</translation>
    </message>
    <message>
        <source>Equals sign</source>
        <translation>等号</translation>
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
        <translation>快捷键 %1</translation>
    </message>
    <message>
        <source>shortcuts %1 or %2</source>
        <translation>快捷键 %1 或 %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between shortcuts</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>equals, then the result: equals 5</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>check box</source>
        <translation>复选框</translation>
    </message>
    <message>
        <source>check box, not checked</source>
        <translation>复选框，未选中</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>负 %1</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>无穷大</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>非数字</translation>
    </message>
    <message>
        <source>%1 times ten to the power %2</source>
        <translation>%1 乘以十的 %2 次方</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a number, then the operation waiting for its operand: 4 minus</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an operation done, then the number shown: square, 4</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>scientific view</source>
        <translation>科学视图</translation>
    </message>
    <message>
        <source>standard view</source>
        <translation>标准视图</translation>
    </message>
    <message>
        <source>nothing pasted: the clipboard holds no number</source>
        <translation>未粘贴：剪贴板中没有数字</translation>
    </message>
    <message>
        <source>Letters that are not the key of that caption:</source>
        <translation>与同名按键不对应的字母：</translation>
    </message>
    <message>
        <source>&amp;Edit Number</source>
        <translation>编辑数字(&amp;E)</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>编辑数字</translation>
    </message>
    <message>
        <source>Return corrects the number and the tape after it, Escape keeps it</source>
        <translation>回车键更正该数字及其后的纸带，Esc 保留原数字</translation>
    </message>
    <message>
        <source>undone, %1</source>
        <comment>a step taken back, then the number shown</comment>
        <translation>已撤销，%1</translation>
    </message>
    <message>
        <source>redone, %1</source>
        <comment>a step done again, then the number shown</comment>
        <translation>已重做，%1</translation>
    </message>
    <message>
        <source>not one number: nothing corrected</source>
        <translation>不是一个数字：未更正任何内容</translation>
    </message>
    <message>
        <source>%1 corrected to %2, now %3</source>
        <comment>a number of the tape, the number it was corrected to, then the number shown</comment>
        <translation>%1 已更正为 %2，现在为 %3</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>重做(&amp;D)</translation>
    </message>
    <message>
        <source>undoes the last step</source>
        <translation>撤销上一步</translation>
    </message>
    <message>
        <source>does the last step undone again</source>
        <translation>重做上一个撤销的步骤</translation>
    </message>
    <message>
        <source>corrects the number in the history&apos;s current cell</source>
        <translation>更正历史记录当前单元格中的数字</translation>
    </message>
    <message>
        <source>Another copy of the calculator is keeping the tape, so this copy does not keep its tape between runs.</source>
        <translation>另一个正在运行的计算器正在保留纸带，因此本计算器不会保留自己的纸带供下次使用。</translation>
    </message>
    <message>
        <source>The kept tape, %1, stays as that copy writes it. To keep this copy&apos;s tape, save it with Save Tape As… in the tape&apos;s menu.</source>
        <translation>保留的纸带 %1 保持为那个计算器所写的内容。若要保留本计算器的纸带，请用纸带菜单中的“纸带另存为…”将其保存。</translation>
    </message>
    <message>
        <source>The copy keeping it is process %1 on %2.</source>
        <translation>保留纸带的是 %2 上的进程 %1。</translation>
    </message>
    <message>
        <source>The calculator is ending, and the tape could not be kept in %1.</source>
        <translation>计算器即将退出，但无法将纸带保留到 %1。</translation>
    </message>
    <message>
        <source>Try again once the disk has room or the folder can be written to, or save the tape to another file. Quit without keeping it, and the kept tape stays as it was last written.</source>
        <translation>请在磁盘有空间或文件夹可写入后重试，或将纸带保存到另一个文件。若不保留就退出，保留的纸带将保持上次写入时的内容。</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>重试(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Quit Without Keeping</source>
        <translation>退出且不保留(&amp;Q)</translation>
    </message>
    <message>
        <source>Line %2 of %1 holds a typed text that the calculator does not keep: longer than %3 characters, or with others than digits, &quot;.&quot;, &quot;E&quot; and &quot;-&quot;.</source>
        <translation>%1 的第 %2 行包含计算器不保留的输入文本：超过 %3 个字符，或含有数字、“.”、“E”和“-”以外的字符。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a plain file.</source>
        <translation>%1 是符号链接，不是普通文件。</translation>
    </message>
    <message>
        <source>A symbolic link is in its place, and the calculator writes nothing through it.</source>
        <translation>其位置上是一个符号链接，计算器不会通过它写入任何内容。</translation>
    </message>
    <message>
        <source>only an entered number can be corrected</source>
        <translation>只能更正输入的数字</translation>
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
