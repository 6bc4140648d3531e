<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CalcWindow</name>
    <message>
        <source>&amp;Keep Tape Between Runs</source>
        <translation>Rechenstreifen bis zum nächsten Start &amp;behalten</translation>
    </message>
    <message>
        <source>A folder is in the place of the kept tape, %1. It stays as it is, and the tape is not kept during this run.</source>
        <translation>An der Stelle des aufbewahrten Rechenstreifens, %1, liegt ein Ordner. Er bleibt, wie er ist, und der Rechenstreifen wird in dieser Sitzung nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>%1 ist größer als %2 MiB.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a kept tape.</source>
        <translation>%1 ist kein aufbewahrter Rechenstreifen.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the calculator (version %2 of the file).</source>
        <translation>%1 wurde von einer neueren Version des Rechners geschrieben (Dateiversion %2).</translation>
    </message>
    <message>
        <source>%1 is cut short: it ends before its last line.</source>
        <translation>%1 ist unvollständig: Die Datei endet vor ihrer letzten Zeile.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is damaged.</source>
        <translation>Zeile %2 von %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB or longer than %3 rows.</source>
        <translation>%1 ist größer als %2 MiB oder länger als %3 Zeilen.</translation>
    </message>
    <message>
        <source>Line %2 of %1 names an operation that the calculator does not have: %3.</source>
        <translation>Zeile %2 von %1 nennt eine Operation, die der Rechner nicht kennt: %3.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it stays as it is, and the tape is not kept during this run.</source>
        <translation>Die Datei konnte nicht beiseitegelegt werden; sie bleibt daher, wie sie ist, und der Rechenstreifen wird in dieser Sitzung nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>Die Datei wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Korvane Calculator</source>
        <translation>Korvane-Rechner</translation>
    </message>
    <message>
        <source>The kept tape could not be read, so the calculator starts with an empty tape.</source>
        <translation>Der aufbewahrte Rechenstreifen konnte nicht gelesen werden; der Rechner beginnt daher mit einem leeren Rechenstreifen.</translation>
    </message>
    <message>
        <source>The tape could not be kept in %1.</source>
        <translation>Der Rechenstreifen konnte nicht in %1 aufbewahrt werden.</translation>
    </message>
    <message>
        <source>The kept tape %1 could not be deleted.</source>
        <translation>Der aufbewahrte Rechenstreifen %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>x power y</source>
        <translation>x hoch y</translation>
    </message>
    <message>
        <source>power</source>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>logₓ y</source>
        <translation>logₓ y</translation>
    </message>
    <message>
        <source>logarithm of y to the base x</source>
        <translation>Logarithmus von y zur Basis x</translation>
    </message>
    <message>
        <source>logarithm to a base</source>
        <translation>Logarithmus zu einer Basis</translation>
    </message>
    <message>
        <source>logₑ x</source>
        <translation>logₑ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base e</source>
        <translation>Logarithmus von x zur Basis e</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>log₁₀ x</source>
        <translation>log₁₀ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base 10</source>
        <translation>Logarithmus von x zur Basis 10</translation>
    </message>
    <message>
        <source>common logarithm</source>
        <translation>dekadischer Logarithmus</translation>
    </message>
    <message>
        <source>e power x</source>
        <translation>e hoch x</translation>
    </message>
    <message>
        <source>e to the power</source>
        <translation>e hoch</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>x power 1/y
y-th root of x</source>
        <translation>x hoch 1/y
y-te Wurzel aus x</translation>
    </message>
    <message>
        <source>root</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>Dezimalzeichen</translation>
    </message>
    <message>
        <source>exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Enter auf dem Ziffernblock</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>clear all</source>
        <translation>alles löschen</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>Operand</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Clear (ctrl+x)</source>
        <translation>Eingabe löschen (Strg+X)</translation>
    </message>
    <message>
        <source>Clear all (ctrl+a)</source>
        <translation>Alles löschen (Strg+A)</translation>
    </message>
    <message>
        <source>S&amp;tandart</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Wissenschaftlich</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Some operations:</source>
        <translation>Einige Operationen:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x power y &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; log of y to the base of x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of 10&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of e&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e power x &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; yth root of x&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x hoch y &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; Logarithmus von y zur Basis x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; Logarithmus von x zur Basis 10&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; Logarithmus von x zur Basis e&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e hoch x &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; y-te Wurzel aus x&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;KorvaneCalc is a calculator that stores all intermediate values with option to use them in farther calculations.
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;KorvaneCalc ist ein Rechner, der alle Zwischenergebnisse aufbewahrt, damit Sie sie in weiteren Rechnungen verwenden können.
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Takes the number back</source>
        <translation>Übernimmt die Zahl</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Row</source>
        <translation>&amp;Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Tape</source>
        <translation>&amp;Rechenstreifen kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Save Tape As…</source>
        <translation>Rechenstreifen &amp;speichern unter …</translation>
    </message>
    <message>
        <source>Save Tape As</source>
        <translation>Rechenstreifen speichern unter</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>Der Rechenstreifen konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts…</source>
        <translation>&amp;Tastenkürzel…</translation>
    </message>
    <message>
        <source>the digits</source>
        <translation>die Ziffern</translation>
    </message>
    <message>
        <source>exponent mark: a power of ten follows</source>
        <translation>Exponentzeichen: eine Zehnerpotenz folgt</translation>
    </message>
    <message>
        <source>%1 (scientific view)</source>
        <translation>%1 (wissenschaftliche Ansicht)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>the help box</source>
        <translation>das Hilfefenster</translation>
    </message>
    <message>
        <source>erases the last typed character</source>
        <translation>löscht das zuletzt getippte Zeichen</translation>
    </message>
    <message>
        <source>take the numbers of the history back one by one, the newest first</source>
        <translation>holen die Zahlen des Verlaufs einzeln zurück, die neueste zuerst</translation>
    </message>
    <message>
        <source>in the history: as Up and Down</source>
        <translation>im Verlauf: wie die Pfeiltasten nach oben und unten</translation>
    </message>
    <message>
        <source>in the history: take back its oldest or its newest number</source>
        <translation>im Verlauf: holen seine älteste oder seine neueste Zahl zurück</translation>
    </message>
    <message>
        <source>in the history: take back the number a page up or down</source>
        <translation>im Verlauf: holen die Zahl eine Seite weiter oben oder unten zurück</translation>
    </message>
    <message>
        <source>copies the number on the display</source>
        <translation>kopiert die Zahl in der Anzeige</translation>
    </message>
    <message>
        <source>takes a copied number as the entry</source>
        <translation>übernimmt eine kopierte Zahl als Eingabe</translation>
    </message>
    <message>
        <source>in the history: opens its menu</source>
        <translation>im Verlauf: öffnet sein Menü</translation>
    </message>
    <message>
        <source>opens the View menu</source>
        <translation>öffnet das Menü Ansicht</translation>
    </message>
    <message>
        <source>move the focus; Space then presses the key it is on</source>
        <translation>bewegen den Fokus; die Leertaste drückt dann die Taste, auf der er steht</translation>
    </message>
    <message>
        <source>shows this list</source>
        <translation>zeigt diese Liste</translation>
    </message>
    <message>
        <source>View menu: %1</source>
        <translation>Menü Ansicht: %1</translation>
    </message>
    <message>
        <source>%1 is %2 (%3), not the key %4: that one is %5.</source>
        <translation>%1 ist %2 (%3), nicht die Taste %4: diese ist %5.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>These keys act wherever the focus is in the window.</source>
        <translation>Diese Tasten wirken, wo auch immer im Fenster der Fokus ist.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Was sie tut</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Equals sign</source>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>shortcut %1</source>
        <translation>Tastenkürzel %1</translation>
    </message>
    <message>
        <source>shortcuts %1 or %2</source>
        <translation>Tastenkürzel %1 oder %2</translation>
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
        <translation>Ankreuzfeld</translation>
    </message>
    <message>
        <source>check box, not checked</source>
        <translation>Ankreuzfeld, nicht angekreuzt</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>%1 times ten to the power %2</source>
        <translation>%1 mal zehn hoch %2</translation>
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
        <translation>wissenschaftliche Ansicht</translation>
    </message>
    <message>
        <source>standard view</source>
        <translation>Standardansicht</translation>
    </message>
    <message>
        <source>nothing pasted: the clipboard holds no number</source>
        <translation>nichts eingefügt: in der Zwischenablage steht keine Zahl</translation>
    </message>
    <message>
        <source>Letters that are not the key of that caption:</source>
        <translation>Buchstaben, die nicht die Taste mit dieser Aufschrift sind:</translation>
    </message>
    <message>
        <source>&amp;Edit Number</source>
        <translation>Zahl bearbei&amp;ten</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Zahl bearbeiten</translation>
    </message>
    <message>
        <source>Return corrects the number and the tape after it, Escape keeps it</source>
        <translation>Die Eingabetaste korrigiert die Zahl und den Rechenstreifen danach, Esc behält sie</translation>
    </message>
    <message>
        <source>undone, %1</source>
        <comment>a step taken back, then the number shown</comment>
        <translation>rückgängig gemacht, %1</translation>
    </message>
    <message>
        <source>redone, %1</source>
        <comment>a step done again, then the number shown</comment>
        <translation>wiederhergestellt, %1</translation>
    </message>
    <message>
        <source>not one number: nothing corrected</source>
        <translation>keine einzelne Zahl: nichts korrigiert</translation>
    </message>
    <message>
        <source>%1 corrected to %2, now %3</source>
        <comment>a number of the tape, the number it was corrected to, then the number shown</comment>
        <translation>%1 zu %2 korrigiert, jetzt %3</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>R&amp;ückgängig</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>undoes the last step</source>
        <translation>macht den letzten Schritt rückgängig</translation>
    </message>
    <message>
        <source>does the last step undone again</source>
        <translation>stellt den zuletzt rückgängig gemachten Schritt wieder her</translation>
    </message>
    <message>
        <source>corrects the number in the history&apos;s current cell</source>
        <translation>korrigiert die Zahl in der aktuellen Zelle des Verlaufs</translation>
    </message>
    <message>
        <source>Another copy of the calculator is keeping the tape, so this copy does not keep its tape between runs.</source>
        <translation>Ein anderer laufender Korvane-Rechner bewahrt den Rechenstreifen auf; dieser Rechner bewahrt seinen Rechenstreifen daher nicht bis zum nächsten Start auf.</translation>
    </message>
    <message>
        <source>The kept tape, %1, stays as that copy writes it. To keep this copy&apos;s tape, save it with Save Tape As… in the tape&apos;s menu.</source>
        <translation>Der aufbewahrte Rechenstreifen, %1, bleibt so, wie jener Rechner ihn schreibt. Um den Rechenstreifen dieses Rechners zu behalten, speichern Sie ihn mit „Rechenstreifen speichern unter …“ im Menü des Rechenstreifens.</translation>
    </message>
    <message>
        <source>The copy keeping it is process %1 on %2.</source>
        <translation>Der Rechner, der ihn aufbewahrt, ist Prozess %1 auf %2.</translation>
    </message>
    <message>
        <source>The calculator is ending, and the tape could not be kept in %1.</source>
        <translation>Der Rechner wird beendet, und der Rechenstreifen konnte nicht in %1 aufbewahrt werden.</translation>
    </message>
    <message>
        <source>Try again once the disk has room or the folder can be written to, or save the tape to another file. Quit without keeping it, and the kept tape stays as it was last written.</source>
        <translation>Versuchen Sie es erneut, sobald auf dem Datenträger Platz ist oder der Ordner beschreibbar ist, oder speichern Sie den Rechenstreifen in einer anderen Datei. Beenden Sie, ohne ihn aufzubewahren, so bleibt der aufbewahrte Rechenstreifen, wie er zuletzt geschrieben wurde.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Erneut versuchen</translation>
    </message>
    <message>
        <source>&amp;Quit Without Keeping</source>
        <translation>&amp;Beenden, ohne aufzubewahren</translation>
    </message>
    <message>
        <source>Line %2 of %1 holds a typed text that the calculator does not keep: longer than %3 characters, or with others than digits, &quot;.&quot;, &quot;E&quot; and &quot;-&quot;.</source>
        <translation>Zeile %2 von %1 enthält einen getippten Text, den der Rechner nicht aufbewahrt: länger als %3 Zeichen oder mit anderen Zeichen als Ziffern, „.“, „E“ und „-“.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a plain file.</source>
        <translation>%1 ist eine symbolische Verknüpfung, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>A symbolic link is in its place, and the calculator writes nothing through it.</source>
        <translation>An seiner Stelle liegt eine symbolische Verknüpfung, und der Rechner schreibt nichts durch sie hindurch.</translation>
    </message>
    <message>
        <source>only an entered number can be corrected</source>
        <translation>nur eine eingegebene Zahl lässt sich korrigieren</translation>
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
