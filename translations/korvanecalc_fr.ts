<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CalcWindow</name>
    <message>
        <source>&amp;Keep Tape Between Runs</source>
        <translation>&amp;Garder la bande d’une session à l’autre</translation>
    </message>
    <message>
        <source>A folder is in the place of the kept tape, %1. It stays as it is, and the tape is not kept during this run.</source>
        <translation>Un dossier se trouve à l’emplacement de la bande conservée, %1. Il reste tel quel, et la bande n’est pas conservée pendant cette session.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>%1 dépasse %2&#xa0;Mio.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 n’a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n’a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a kept tape.</source>
        <translation>%1 n’est pas une bande conservée.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the calculator (version %2 of the file).</source>
        <translation>%1 a été écrit par une version plus récente de la calculatrice (version %2 du fichier).</translation>
    </message>
    <message>
        <source>%1 is cut short: it ends before its last line.</source>
        <translation>%1 est tronqué&#xa0;: il s’arrête avant sa dernière ligne.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is damaged.</source>
        <translation>La ligne %2 de %1 est endommagée.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB or longer than %3 rows.</source>
        <translation>%1 dépasse %2&#xa0;Mio ou compte plus de %3 lignes.</translation>
    </message>
    <message>
        <source>Line %2 of %1 names an operation that the calculator does not have: %3.</source>
        <translation>La ligne %2 de %1 nomme une opération que la calculatrice ne connaît pas&#xa0;: %3.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it stays as it is, and the tape is not kept during this run.</source>
        <translation>Le fichier n’a pas pu être mis de côté&#xa0;; il reste donc tel quel, et la bande n’est pas conservée pendant cette session.</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>Le fichier est conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>Korvane Calculator</source>
        <translation>Calculatrice Korvane</translation>
    </message>
    <message>
        <source>The kept tape could not be read, so the calculator starts with an empty tape.</source>
        <translation>La bande conservée n’a pas pu être lue&#xa0;; la calculatrice démarre donc avec une bande vide.</translation>
    </message>
    <message>
        <source>The tape could not be kept in %1.</source>
        <translation>La bande n’a pas pu être conservée dans %1.</translation>
    </message>
    <message>
        <source>The kept tape %1 could not be deleted.</source>
        <translation>La bande conservée %1 n’a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>sinus</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>cosinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangente</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>changer de signe</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>arc sinus</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>arc cosinus</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>arc tangente</translation>
    </message>
    <message>
        <source>x power y</source>
        <translation>x puissance y</translation>
    </message>
    <message>
        <source>power</source>
        <translation>puissance</translation>
    </message>
    <message>
        <source>logₓ y</source>
        <translation>logₓ y</translation>
    </message>
    <message>
        <source>logarithm of y to the base x</source>
        <translation>logarithme de y en base x</translation>
    </message>
    <message>
        <source>logarithm to a base</source>
        <translation>logarithme en base donnée</translation>
    </message>
    <message>
        <source>logₑ x</source>
        <translation>logₑ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base e</source>
        <translation>logarithme de x en base e</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>logarithme népérien</translation>
    </message>
    <message>
        <source>log₁₀ x</source>
        <translation>log₁₀ x</translation>
    </message>
    <message>
        <source>logarithm of x to the base 10</source>
        <translation>logarithme de x en base 10</translation>
    </message>
    <message>
        <source>common logarithm</source>
        <translation>logarithme décimal</translation>
    </message>
    <message>
        <source>e power x</source>
        <translation>e puissance x</translation>
    </message>
    <message>
        <source>e to the power</source>
        <translation>e puissance</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>inverse</translation>
    </message>
    <message>
        <source>x power 1/y
y-th root of x</source>
        <translation>x puissance 1/y
racine y-ième de x</translation>
    </message>
    <message>
        <source>root</source>
        <translation>racine</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>racine carrée</translation>
    </message>
    <message>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égal</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>séparateur décimal</translation>
    </message>
    <message>
        <source>exponent</source>
        <translation>exposant</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Astérisque</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barre oblique</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Entrée du pavé numérique</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>effacer l’entrée</translation>
    </message>
    <message>
        <source>clear all</source>
        <translation>tout effacer</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aide</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Operand</source>
        <translation>Opérande</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>Clear (ctrl+x)</source>
        <translation>Effacer l’entrée (Ctrl+X)</translation>
    </message>
    <message>
        <source>Clear all (ctrl+a)</source>
        <translation>Tout effacer (Ctrl+A)</translation>
    </message>
    <message>
        <source>S&amp;tandart</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>S&amp;cientifique</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Q&amp;uitter</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Some operations:</source>
        <translation>Quelques opérations&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x power y &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; log of y to the base of x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of 10&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; log of x to the base of e&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e power x &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; yth root of x&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table cellpadding=&quot;4&quot; &gt; &lt;tr&gt;&lt;td&gt;as&lt;/td&gt;&lt;td&gt;asin x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ac&lt;/td&gt;&lt;td&gt;acos x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;at &lt;/td&gt;&lt;td&gt; atan x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;^ &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; x puissance y &lt;/td&gt; &lt;tr&gt;&lt;td&gt;log &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;x&lt;/sub&gt;y&lt;/td&gt;&lt;td&gt; logarithme de y en base x&lt;/td&gt; &lt;tr&gt;&lt;td&gt;lg &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;10&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; logarithme de x en base 10&lt;/td&gt; &lt;tr&gt;&lt;td&gt;ln &lt;/td&gt;&lt;td&gt;log&lt;sub&gt;e&lt;/sub&gt;x&lt;/td&gt;&lt;td&gt; logarithme de x en base e&lt;/td&gt; &lt;tr&gt;&lt;td&gt;exp &lt;/td&gt;&lt;td&gt;e&lt;sup&gt;x&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; e puissance x &lt;/td&gt; &lt;tr&gt;&lt;td&gt;rt &lt;/td&gt;&lt;td&gt;x&lt;sup&gt;1/y&lt;/sup&gt;&lt;/td&gt;&lt;td&gt; racine y-ième de x&lt;/td&gt;&lt;/table&gt;%1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;KorvaneCalc is a calculator that stores all intermediate values with option to use them in farther calculations.
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;KorvaneCalc est une calculatrice qui conserve toutes les valeurs intermédiaires pour que vous puissiez les réutiliser dans d’autres calculs.
 &lt;br&gt; %1&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Takes the number back</source>
        <translation>Reprend le nombre</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy &amp;Row</source>
        <translation>Copier la &amp;ligne</translation>
    </message>
    <message>
        <source>Copy &amp;Tape</source>
        <translation>Copier la &amp;bande</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Save Tape As…</source>
        <translation>&amp;Enregistrer la bande sous…</translation>
    </message>
    <message>
        <source>Save Tape As</source>
        <translation>Enregistrer la bande sous</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>La bande n’a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts…</source>
        <translation>Raccourcis &amp;clavier…</translation>
    </message>
    <message>
        <source>the digits</source>
        <translation>les chiffres</translation>
    </message>
    <message>
        <source>exponent mark: a power of ten follows</source>
        <translation>marque d’exposant : une puissance de dix suit</translation>
    </message>
    <message>
        <source>%1 (scientific view)</source>
        <translation>%1 (vue scientifique)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>the help box</source>
        <translation>la boîte d’aide</translation>
    </message>
    <message>
        <source>erases the last typed character</source>
        <translation>efface le dernier caractère tapé</translation>
    </message>
    <message>
        <source>take the numbers of the history back one by one, the newest first</source>
        <translation>reprennent les nombres de l’historique un à un, le plus récent d’abord</translation>
    </message>
    <message>
        <source>in the history: as Up and Down</source>
        <translation>dans l’historique : comme Haut et Bas</translation>
    </message>
    <message>
        <source>in the history: take back its oldest or its newest number</source>
        <translation>dans l’historique : reprennent son nombre le plus ancien ou le plus récent</translation>
    </message>
    <message>
        <source>in the history: take back the number a page up or down</source>
        <translation>dans l’historique : reprennent le nombre une page plus haut ou plus bas</translation>
    </message>
    <message>
        <source>copies the number on the display</source>
        <translation>copie le nombre affiché</translation>
    </message>
    <message>
        <source>takes a copied number as the entry</source>
        <translation>prend un nombre copié comme entrée</translation>
    </message>
    <message>
        <source>in the history: opens its menu</source>
        <translation>dans l’historique : ouvre son menu</translation>
    </message>
    <message>
        <source>opens the View menu</source>
        <translation>ouvre le menu Affichage</translation>
    </message>
    <message>
        <source>move the focus; Space then presses the key it is on</source>
        <translation>déplacent le focus ; Espace appuie alors sur la touche où il se trouve</translation>
    </message>
    <message>
        <source>shows this list</source>
        <translation>affiche cette liste</translation>
    </message>
    <message>
        <source>View menu: %1</source>
        <translation>Menu Affichage : %1</translation>
    </message>
    <message>
        <source>%1 is %2 (%3), not the key %4: that one is %5.</source>
        <translation>%1 est %2 (%3), pas la touche %4 : celle-ci est %5.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>These keys act wherever the focus is in the window.</source>
        <translation>Ces touches agissent où que soit le focus dans la fenêtre.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Ce qu’elle fait</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Equals sign</source>
        <translation>signe égal</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>shortcut %1</source>
        <translation>raccourci %1</translation>
    </message>
    <message>
        <source>shortcuts %1 or %2</source>
        <translation>raccourcis %1 ou %2</translation>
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
        <translation>case à cocher</translation>
    </message>
    <message>
        <source>check box, not checked</source>
        <translation>case à cocher, non cochée</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>moins %1</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>infini</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>%1 times ten to the power %2</source>
        <translation>%1 fois dix puissance %2</translation>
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
        <translation>vue scientifique</translation>
    </message>
    <message>
        <source>standard view</source>
        <translation>vue standard</translation>
    </message>
    <message>
        <source>nothing pasted: the clipboard holds no number</source>
        <translation>rien n’a été collé : le presse-papiers ne contient aucun nombre</translation>
    </message>
    <message>
        <source>Letters that are not the key of that caption:</source>
        <translation>Lettres qui ne sont pas la touche de ce libellé :</translation>
    </message>
    <message>
        <source>&amp;Edit Number</source>
        <translation>&amp;Modifier le nombre</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Modifier le nombre</translation>
    </message>
    <message>
        <source>Return corrects the number and the tape after it, Escape keeps it</source>
        <translation>Entrée corrige le nombre et la bande qui le suit, Échap le garde</translation>
    </message>
    <message>
        <source>undone, %1</source>
        <comment>a step taken back, then the number shown</comment>
        <translation>annulé, %1</translation>
    </message>
    <message>
        <source>redone, %1</source>
        <comment>a step done again, then the number shown</comment>
        <translation>rétabli, %1</translation>
    </message>
    <message>
        <source>not one number: nothing corrected</source>
        <translation>pas un seul nombre : rien n’a été corrigé</translation>
    </message>
    <message>
        <source>%1 corrected to %2, now %3</source>
        <comment>a number of the tape, the number it was corrected to, then the number shown</comment>
        <translation>%1 corrigé en %2, maintenant %3</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>undoes the last step</source>
        <translation>annule la dernière étape</translation>
    </message>
    <message>
        <source>does the last step undone again</source>
        <translation>rétablit la dernière étape annulée</translation>
    </message>
    <message>
        <source>corrects the number in the history&apos;s current cell</source>
        <translation>corrige le nombre de la cellule courante de l’historique</translation>
    </message>
    <message>
        <source>Another copy of the calculator is keeping the tape, so this copy does not keep its tape between runs.</source>
        <translation>Une autre instance de la calculatrice conserve la bande&#xa0;; celle-ci ne garde donc pas sa bande d’une session à l’autre.</translation>
    </message>
    <message>
        <source>The kept tape, %1, stays as that copy writes it. To keep this copy&apos;s tape, save it with Save Tape As… in the tape&apos;s menu.</source>
        <translation>La bande conservée, %1, reste telle que l’autre instance l’écrit. Pour garder la bande de celle-ci, enregistrez-la avec «&#xa0;Enregistrer la bande sous…&#xa0;» dans le menu de la bande.</translation>
    </message>
    <message>
        <source>The copy keeping it is process %1 on %2.</source>
        <translation>L’instance qui la conserve est le processus %1 sur %2.</translation>
    </message>
    <message>
        <source>The calculator is ending, and the tape could not be kept in %1.</source>
        <translation>La calculatrice se termine, et la bande n’a pas pu être conservée dans %1.</translation>
    </message>
    <message>
        <source>Try again once the disk has room or the folder can be written to, or save the tape to another file. Quit without keeping it, and the kept tape stays as it was last written.</source>
        <translation>Réessayez une fois qu’il y a de la place sur le disque ou que le dossier est accessible en écriture, ou enregistrez la bande dans un autre fichier. Si vous quittez sans la conserver, la bande conservée reste telle qu’elle a été écrite la dernière fois.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Quit Without Keeping</source>
        <translation>&amp;Quitter sans conserver</translation>
    </message>
    <message>
        <source>Line %2 of %1 holds a typed text that the calculator does not keep: longer than %3 characters, or with others than digits, &quot;.&quot;, &quot;E&quot; and &quot;-&quot;.</source>
        <translation>La ligne %2 de %1 contient un texte saisi que la calculatrice ne conserve pas&#xa0;: plus long que %3 caractères, ou avec d’autres caractères que des chiffres, «&#xa0;.&#xa0;», «&#xa0;E&#xa0;» et «&#xa0;-&#xa0;».</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a plain file.</source>
        <translation>%1 est un lien symbolique, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>A symbolic link is in its place, and the calculator writes nothing through it.</source>
        <translation>Un lien symbolique est à sa place, et la calculatrice n’écrit rien à travers lui.</translation>
    </message>
    <message>
        <source>only an entered number can be corrected</source>
        <translation>seul un nombre saisi peut être corrigé</translation>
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
