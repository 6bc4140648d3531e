<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CalcWindow</name>
    <message>
        <source>&amp;Keep Tape Between Runs</source>
        <translation>Conservar la cinta entre &amp;sesiones</translation>
    </message>
    <message>
        <source>A folder is in the place of the kept tape, %1. It stays as it is, and the tape is not kept during this run.</source>
        <translation>En el lugar de la cinta conservada, %1, hay una carpeta. Se queda como está, y la cinta no se conserva durante esta sesión.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>%1 ocupa más de %2 MiB.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a kept tape.</source>
        <translation>%1 no es una cinta conservada.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the calculator (version %2 of the file).</source>
        <translation>%1 fue escrito por una versión más reciente de la calculadora (versión %2 del archivo).</translation>
    </message>
    <message>
        <source>%1 is cut short: it ends before its last line.</source>
        <translation>%1 está incompleto: termina antes de su última línea.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is damaged.</source>
        <translation>La línea %2 de %1 está dañada.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB or longer than %3 rows.</source>
        <translation>%1 ocupa más de %2 MiB o tiene más de %3 filas.</translation>
    </message>
    <message>
        <source>Line %2 of %1 names an operation that the calculator does not have: %3.</source>
        <translation>La línea %2 de %1 nombra una operación que la calculadora no tiene: %3.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it stays as it is, and the tape is not kept during this run.</source>
        <translation>No se pudo apartar el archivo, así que se queda como está, y la cinta no se conserva durante esta sesión.</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>El archivo se conserva como %1.</translation>
    </message>
    <message>
        <source>Korvane Calculator</source>
        <translation>Calculadora Korvane</translation>
    </message>
    <message>
        <source>The kept tape could not be read, so the calculator starts with an empty tape.</source>
        <translation>No se pudo leer la cinta conservada, así que la calculadora empieza con una cinta vacía.</translation>
    </message>
    <message>
        <source>The tape could not be kept in %1.</source>
        <translation>No se pudo conservar la cinta en %1.</translation>
    </message>
    <message>
        <source>The kept tape %1 could not be deleted.</source>
        <translation>No se pudo eliminar la cinta conservada %1.</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>seno</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>coseno</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangente</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>cambiar signo</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>arcoseno</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>arcocoseno</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>arcotangente</translation>
    </message>
    <message>
        <source>x power y</source>
        <translation>x elevado a y</translation>
    </message>
    <message>
        <source>power</source>
        <translation>potencia</translation>
    </message>
    <message>
        <source>logₓ y</source>
        <translation>logₓ y</translation>
    </message>
    <message>
        <source>logarithm of y to the base x</source>
        <translation>logaritmo de y en base x</translation>
    </message>
    <message>
        <source>logarithm to a base</source>
        <translation>logaritmo en una base</translation>
    </message>
    <message>
        <source>logₑ x</source>
        <translation>logₑ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base e</source>
        <translation>logaritmo de x en base e</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>logaritmo natural</translation>
    </message>
    <message>
        <source>log₁₀ x</source>
        <translation>log₁₀ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base 10</source>
        <translation>logaritmo de x en base 10</translation>
    </message>
    <message>
        <source>common logarithm</source>
        <translation>logaritmo decimal</translation>
    </message>
    <message>
        <source>e power x</source>
        <translation>e elevado a x</translation>
    </message>
    <message>
        <source>e to the power</source>
        <translation>e elevado a</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>inverso</translation>
    </message>
    <message>
        <source>x power 1/y
y-th root of x</source>
        <translation>x elevado a 1/y
raíz y-ésima de x</translation>
    </message>
    <message>
        <source>root</source>
        <translation>raíz</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>raíz cuadrada</translation>
    </message>
    <message>
        <source>square</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>separador decimal</translation>
    </message>
    <message>
        <source>exponent</source>
        <translation>exponente</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Asterisco</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Intro del teclado numérico</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>borrar entrada</translation>
    </message>
    <message>
        <source>clear all</source>
        <translation>borrar todo</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ayuda</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>Operando</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>menú</translation>
    </message>
    <message>
        <source>Clear (ctrl+x)</source>
        <translation>Borrar entrada (Ctrl+X)</translation>
    </message>
    <message>
        <source>Clear all (ctrl+a)</source>
        <translation>Borrar todo (Ctrl+A)</translation>
    </message>
    <message>
        <source>S&amp;tandart</source>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Científica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Some operations:</source>
        <translation>Algunas operaciones:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x power y &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; log of y to the base of x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of 10&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of e&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e power x &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; yth root of x&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x elevado a y &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; logaritmo de y en base x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; logaritmo de x en base 10&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; logaritmo de x en base e&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e elevado a x &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; raíz y-ésima de x&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;KorvaneCalc is a calculator that stores all intermediate values with option to use them in farther calculations.
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;KorvaneCalc es una calculadora que guarda todos los valores intermedios para que pueda usarlos en cálculos posteriores.
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Takes the number back</source>
        <translation>Recupera el número</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;Row</source>
        <translation>Copiar &amp;fila</translation>
    </message>
    <message>
        <source>Copy &amp;Tape</source>
        <translation>Copiar la c&amp;inta</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Save Tape As…</source>
        <translation>&amp;Guardar cinta como…</translation>
    </message>
    <message>
        <source>Save Tape As</source>
        <translation>Guardar cinta como</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>No se pudo guardar la cinta en %1.</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts…</source>
        <translation>&amp;Atajos de teclado…</translation>
    </message>
    <message>
        <source>the digits</source>
        <translation>los dígitos</translation>
    </message>
    <message>
        <source>exponent mark: a power of ten follows</source>
        <translation>marca de exponente: sigue una potencia de diez</translation>
    </message>
    <message>
        <source>%1 (scientific view)</source>
        <translation>%1 (vista científica)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>the help box</source>
        <translation>el cuadro de ayuda</translation>
    </message>
    <message>
        <source>erases the last typed character</source>
        <translation>borra el último carácter escrito</translation>
    </message>
    <message>
        <source>take the numbers of the history back one by one, the newest first</source>
        <translation>recuperan los números del historial uno a uno, el más reciente primero</translation>
    </message>
    <message>
        <source>in the history: as Up and Down</source>
        <translation>en el historial: como Arriba y Abajo</translation>
    </message>
    <message>
        <source>in the history: take back its oldest or its newest number</source>
        <translation>en el historial: recuperan su número más antiguo o el más reciente</translation>
    </message>
    <message>
        <source>in the history: take back the number a page up or down</source>
        <translation>en el historial: recuperan el número una página más arriba o más abajo</translation>
    </message>
    <message>
        <source>copies the number on the display</source>
        <translation>copia el número de la pantalla</translation>
    </message>
    <message>
        <source>takes a copied number as the entry</source>
        <translation>toma un número copiado como entrada</translation>
    </message>
    <message>
        <source>in the history: opens its menu</source>
        <translation>en el historial: abre su menú</translation>
    </message>
    <message>
        <source>opens the View menu</source>
        <translation>abre el menú Ver</translation>
    </message>
    <message>
        <source>move the focus; Space then presses the key it is on</source>
        <translation>mueven el foco; Espacio pulsa entonces la tecla en la que está</translation>
    </message>
    <message>
        <source>shows this list</source>
        <translation>muestra esta lista</translation>
    </message>
    <message>
        <source>View menu: %1</source>
        <translation>Menú Ver: %1</translation>
    </message>
    <message>
        <source>%1 is %2 (%3), not the key %4: that one is %5.</source>
        <translation>%1 es %2 (%3), no la tecla %4: esa es %5.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>These keys act wherever the focus is in the window.</source>
        <translation>Estas teclas actúan dondequiera que esté el foco en la ventana.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Equals sign</source>
        <translation>signo igual</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>shortcut %1</source>
        <translation>atajo %1</translation>
    </message>
    <message>
        <source>shortcuts %1 or %2</source>
        <translation>atajos %1 o %2</translation>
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
        <translation>casilla de verificación</translation>
    </message>
    <message>
        <source>check box, not checked</source>
        <translation>casilla de verificación, sin marcar</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>menos %1</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>infinito</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>%1 times ten to the power %2</source>
        <translation>%1 por diez elevado a %2</translation>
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
        <translation>vista científica</translation>
    </message>
    <message>
        <source>standard view</source>
        <translation>vista estándar</translation>
    </message>
    <message>
        <source>nothing pasted: the clipboard holds no number</source>
        <translation>no se ha pegado nada: el portapapeles no contiene ningún número</translation>
    </message>
    <message>
        <source>Letters that are not the key of that caption:</source>
        <translation>Letras que no son la tecla con ese rótulo:</translation>
    </message>
    <message>
        <source>&amp;Edit Number</source>
        <translation>&amp;Editar número</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Editar número</translation>
    </message>
    <message>
        <source>Return corrects the number and the tape after it, Escape keeps it</source>
        <translation>Intro corrige el número y la cinta que le sigue, Esc lo conserva</translation>
    </message>
    <message>
        <source>undone, %1</source>
        <comment>a step taken back, then the number shown</comment>
        <translation>deshecho, %1</translation>
    </message>
    <message>
        <source>redone, %1</source>
        <comment>a step done again, then the number shown</comment>
        <translation>rehecho, %1</translation>
    </message>
    <message>
        <source>not one number: nothing corrected</source>
        <translation>no es un solo número: no se ha corregido nada</translation>
    </message>
    <message>
        <source>%1 corrected to %2, now %3</source>
        <comment>a number of the tape, the number it was corrected to, then the number shown</comment>
        <translation>%1 corregido a %2, ahora %3</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>undoes the last step</source>
        <translation>deshace el último paso</translation>
    </message>
    <message>
        <source>does the last step undone again</source>
        <translation>rehace el último paso deshecho</translation>
    </message>
    <message>
        <source>corrects the number in the history&apos;s current cell</source>
        <translation>corrige el número de la celda actual del historial</translation>
    </message>
    <message>
        <source>Another copy of the calculator is keeping the tape, so this copy does not keep its tape between runs.</source>
        <translation>Otra instancia de la calculadora está conservando la cinta, así que esta no conserva su cinta entre sesiones.</translation>
    </message>
    <message>
        <source>The kept tape, %1, stays as that copy writes it. To keep this copy&apos;s tape, save it with Save Tape As… in the tape&apos;s menu.</source>
        <translation>La cinta conservada, %1, queda tal como la escribe la otra instancia. Para conservar la cinta de esta, guárdela con «Guardar cinta como…» en el menú de la cinta.</translation>
    </message>
    <message>
        <source>The copy keeping it is process %1 on %2.</source>
        <translation>La instancia que la conserva es el proceso %1 en %2.</translation>
    </message>
    <message>
        <source>The calculator is ending, and the tape could not be kept in %1.</source>
        <translation>La calculadora se está cerrando y no se pudo conservar la cinta en %1.</translation>
    </message>
    <message>
        <source>Try again once the disk has room or the folder can be written to, or save the tape to another file. Quit without keeping it, and the kept tape stays as it was last written.</source>
        <translation>Vuelva a intentarlo cuando haya espacio en el disco o se pueda escribir en la carpeta, o guarde la cinta en otro archivo. Si sale sin conservarla, la cinta conservada queda tal como se escribió por última vez.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Quit Without Keeping</source>
        <translation>&amp;Salir sin conservar</translation>
    </message>
    <message>
        <source>Line %2 of %1 holds a typed text that the calculator does not keep: longer than %3 characters, or with others than digits, &quot;.&quot;, &quot;E&quot; and &quot;-&quot;.</source>
        <translation>La línea %2 de %1 contiene un texto tecleado que la calculadora no guarda: de más de %3 caracteres, o con otros caracteres que dígitos, «.», «E» y «-».</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a plain file.</source>
        <translation>%1 es un enlace simbólico, no un archivo normal.</translation>
    </message>
    <message>
        <source>A symbolic link is in its place, and the calculator writes nothing through it.</source>
        <translation>En su lugar hay un enlace simbólico, y la calculadora no escribe nada a través de él.</translation>
    </message>
    <message>
        <source>only an entered number can be corrected</source>
        <translation>solo se puede corregir un número introducido</translation>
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
