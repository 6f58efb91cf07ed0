<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Syntax error.</source>
        <translation>Syntaxfehler.</translation>
    </message>
    <message>
        <source>Possible keyword typo.</source>
        <translation>Vielleicht ein Tippfehler in einem Schlüsselwort.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; ist kein gültiges Python. Meintest du &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python.</source>
        <translation>&apos;%1&apos; ist kein gültiges Python.</translation>
    </message>
    <message>
        <source>name error.</source>
        <translation>Namensfehler.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; ist unbekannt. Meintest du &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Check the spelling or name.</source>
        <translation>&apos;%1&apos; ist unbekannt. Prüfe die Schreibweise oder den Namen.</translation>
    </message>
</context>
<context>
    <name>ErrorExplanations</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>ein Wert</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>True or False</source>
        <translation>True oder False</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>a tuple</source>
        <translation>ein Tupel</translation>
    </message>
    <message>
        <source>a dictionary</source>
        <translation>ein Dictionary</translation>
    </message>
    <message>
        <source>a set</source>
        <translation>eine Menge</translation>
    </message>
    <message>
        <source>a function</source>
        <translation>eine Funktion</translation>
    </message>
    <message>
        <source>a class</source>
        <translation>eine Klasse</translation>
    </message>
    <message>
        <source>a module</source>
        <translation>ein Modul</translation>
    </message>
    <message>
        <source>a value of type %1</source>
        <translation>ein Wert vom Typ %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>die Zahl %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <translation>der Text %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>die Liste %1</translation>
    </message>
    <message>
        <source>the tuple %1</source>
        <translation>das Tupel %1</translation>
    </message>
    <message>
        <source>the dictionary %1</source>
        <translation>das Dictionary %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>This value is %1</source>
        <translation>Dieser Wert ist %1</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;. Did you mean %2?</source>
        <translation>Python kennt den Namen &apos;%1&apos; nicht. Meintest du %2?</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;: nothing in the program made a function with that name before this line.</source>
        <translation>Python kennt den Namen &apos;%1&apos; nicht: Vor dieser Zeile erstellt das Programm keine Funktion mit diesem Namen.</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;: nothing in the program gave it a value before this line. If you meant the text, write &quot;%1&quot; in quotes.</source>
        <translation>Python kennt den Namen &apos;%1&apos; nicht: Vor dieser Zeile bekommt er im Programm nirgends einen Wert. Wenn du den Text meinst, schreibe &quot;%1&quot; in Anführungszeichen.</translation>
    </message>
    <message>
        <source>This line gives &apos;%1&apos; a value inside %2(), which makes &apos;%1&apos; a name of %2() alone, so it cannot be read here before it has one. To change the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>Diese Zeile gibt &apos;%1&apos; innerhalb von %2() einen Wert. Dadurch gehört der Name &apos;%1&apos; nur zu %2() und kann hier nicht gelesen werden, bevor er einen Wert hat. Um die Variable %1 außerhalb der Funktion zu ändern, schreibe global %1 als erste Zeile von %2().</translation>
    </message>
    <message>
        <source>Line %3 gives &apos;%1&apos; a value inside %2(), which makes &apos;%1&apos; a name of %2() alone, and here it is read before it has one. To use the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>Zeile %3 gibt &apos;%1&apos; innerhalb von %2() einen Wert. Dadurch gehört der Name &apos;%1&apos; nur zu %2(), und hier wird er gelesen, bevor er einen Wert hat. Um die Variable %1 außerhalb der Funktion zu verwenden, schreibe global %1 als erste Zeile von %2().</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given a value somewhere inside %2(), which makes it a name of %2() alone, and here it is read before it has one. To use the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>&apos;%1&apos; bekommt irgendwo innerhalb von %2() einen Wert. Dadurch gehört der Name nur zu %2(), und hier wird er gelesen, bevor er einen Wert hat. Um die Variable %1 außerhalb der Funktion zu verwenden, schreibe global %1 als erste Zeile von %2().</translation>
    </message>
    <message>
        <source>%1, which is %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>You tried to join %1 and %2. Turn the number into text with str(%3), or write it inside the text: &quot;%4&quot;.</source>
        <translation>So lassen sich %1 und %2 nicht zusammenfügen. Wandle die Zahl mit str(%3) in einen Text um, oder schreibe sie direkt in den Text: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>You tried to join %1 and %2. Turn the number into text with str(%3), or use an f-string: %4.</source>
        <translation>So lassen sich %1 und %2 nicht zusammenfügen. Wandle die Zahl mit str(%3) in einen Text um, oder nimm einen f-String: %4.</translation>
    </message>
    <message>
        <source>You tried to add %1 and %2. To add them as numbers, turn the text into a number with int(%3); to join them as text, write str(%4) + %3.</source>
        <translation>So lassen sich %1 und %2 nicht addieren. Um sie als Zahlen zu addieren, wandle den Text mit int(%3) in eine Zahl um; um sie als Text zusammenzufügen, schreibe str(%4) + %3.</translation>
    </message>
    <message>
        <source>You tried to use %1 on %2 and %3, and Python cannot do that with these kinds of values.</source>
        <translation>Mit %1 lassen sich %2 und %3 nicht verknüpfen: Bei solchen Werten kann Python das nicht.</translation>
    </message>
    <message>
        <source>%1, not a function, so it cannot be called with ( ).</source>
        <translation>%1 und keine Funktion: Mit ( ) lassen sich nur Funktionen aufrufen.</translation>
    </message>
    <message>
        <source>The program gave %1 a value of its own, which hides Python&apos;s %1(): give your value another name.</source>
        <translation>Das Programm hat %1 einen eigenen Wert gegeben, der Pythons %1() verdeckt: Gib deinem Wert einen anderen Namen.</translation>
    </message>
    <message>
        <source>To multiply, put * before the bracket.</source>
        <translation>Zum Multiplizieren schreibe * vor die Klammer.</translation>
    </message>
    <message>
        <source>This value</source>
        <translation>Dieser Wert</translation>
    </message>
    <message>
        <source>%1 is None here, so it cannot be used with [ ]: the function that gave it may have no return.</source>
        <translation>%1 ist hier None, deshalb geht [ ] damit nicht: Vielleicht hat die Funktion, von der der Wert kommt, kein return.</translation>
    </message>
    <message>
        <source>%1 is a function: call it with ( ), not [ ].</source>
        <translation>%1 ist eine Funktion: Rufe sie mit ( ) auf, nicht mit [ ].</translation>
    </message>
    <message>
        <source>%1, which cannot be used with [ ]. Only texts, lists, tuples and dictionaries can.</source>
        <translation>%1 und lässt sich nicht mit [ ] verwenden. Das geht nur bei Texten, Listen, Tupeln und Dictionaries.</translation>
    </message>
    <message>
        <source>Making a %1 needs a value for %2, but the call gives none. Add it between the brackets.</source>
        <translation>Ein neues Objekt der Klasse %1 braucht einen Wert für %2, aber der Aufruf gibt keinen an. Schreibe ihn zwischen die Klammern.</translation>
    </message>
    <message>
        <source>The call %1 gives no value for %2, but %3 needs one for each of its parameters. Add the missing values between the brackets.</source>
        <translation>Der Aufruf %1 gibt keinen Wert für %2 an, aber %3 braucht für jeden Parameter einen Wert. Schreibe die fehlenden Werte zwischen die Klammern.</translation>
    </message>
    <message>
        <source>The call %1 gives more values than %2 has parameters for (it takes %3, the call gives %4). Remove the extra values, or add parameters to its def line.</source>
        <translation>Der Aufruf %1 gibt mehr Werte an, als %2 Parameter hat (erwartet: %3, im Aufruf: %4). Entferne die überzähligen Werte, oder ergänze Parameter in der def-Zeile.</translation>
    </message>
    <message>
        <source>%1() has no parameter named &apos;%2&apos;, so the call cannot give it one.</source>
        <translation>%1() hat keinen Parameter namens &apos;%2&apos;, deshalb kann der Aufruf ihm keinen Wert geben.</translation>
    </message>
    <message>
        <source>%1, and len() counts only what holds several values, such as texts, lists and dictionaries.</source>
        <translation>%1, und len() zählt nur, was mehrere Werte enthält, zum Beispiel Texte, Listen und Dictionaries.</translation>
    </message>
    <message>
        <source>%1, which cannot be gone through one by one as a for loop does.</source>
        <translation>%1 und lässt sich nicht Wert für Wert durchlaufen, wie es eine for-Schleife tut.</translation>
    </message>
    <message>
        <source>To repeat something %1 times, write range(%1).</source>
        <translation>Um etwas %1-mal zu wiederholen, schreibe range(%1).</translation>
    </message>
    <message>
        <source>The program asked for a position past the end of a %1. Positions start at 0, so the last one is one less than its length.</source>
        <translation>Das Programm wollte bei einem Wert vom Typ %1 eine Position hinter dem Ende lesen. Die Positionen beginnen bei 0, also ist die letzte um eins kleiner als die Länge.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>str</translation>
    </message>
    <message>
        <source>%1 is empty, so it has no position %2.</source>
        <translation>%1 ist leer, hat also keine Position %2.</translation>
    </message>
    <message>
        <source>%1 has only one value, at position 0, so there is no position %2.</source>
        <translation>%1 hat nur einen Wert, an Position 0, also gibt es keine Position %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n values, at positions 0 to %2, so there is no position %3.</source>
        <translation>
            <numerusform>%1 hat %n Wert, an Position 0 bis %2, also gibt es keine Position %3.</numerusform>
            <numerusform>%1 hat %n Werte, an den Positionen 0 bis %2, also gibt es keine Position %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no position %2. Positions start at 0, so the last one is len(%1) - 1.</source>
        <translation>%1 hat keine Position %2. Die Positionen beginnen bei 0, also ist die letzte len(%1) - 1.</translation>
    </message>
    <message>
        <source>The dictionary %1 is empty, so it has no key %2.</source>
        <translation>Das Dictionary %1 ist leer, hat also keinen Schlüssel %2.</translation>
    </message>
    <message>
        <source>The dictionary has no key %1.</source>
        <translation>Das Dictionary hat keinen Schlüssel %1.</translation>
    </message>
    <message>
        <source>The dictionary %1 has no key %2.</source>
        <translation>Das Dictionary %1 hat keinen Schlüssel %2.</translation>
    </message>
    <message>
        <source>Check the key&apos;s spelling, or give the key a value first.</source>
        <translation>Prüfe die Schreibweise des Schlüssels, oder gib dem Schlüssel zuerst einen Wert.</translation>
    </message>
    <message>
        <source>Its first %1 keys (of %2) are: %3.</source>
        <translation>Die ersten %1 Schlüssel (von %2) sind: %3.</translation>
    </message>
    <message>
        <source>Its keys are: %1.</source>
        <translation>Die Schlüssel sind: %1.</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <translation>Meintest du %1?</translation>
    </message>
    <message>
        <source>int() was given an empty text (&apos;&apos;), so there is no number to turn it into.</source>
        <translation>int() hat einen leeren Text (&apos;&apos;) bekommen, daraus lässt sich keine Zahl machen.</translation>
    </message>
    <message>
        <source>int() cannot read the decimal point in %1: use float(%1) for a decimal number, or int(float(%1)) to drop what follows the point.</source>
        <translation>int() kann den Dezimalpunkt in %1 nicht lesen: Nimm float(%1) für eine Kommazahl, oder int(float(%1)), um alles nach dem Punkt wegzulassen.</translation>
    </message>
    <message>
        <source>int() can only turn a text holding a whole number, such as &apos;42&apos;, into a number, and it was given %1.</source>
        <translation>int() kann nur einen Text mit einer ganzen Zahl wie &apos;42&apos; in eine Zahl umwandeln, bekommen hat es aber %1.</translation>
    </message>
    <message>
        <source>float() was given an empty text (&apos;&apos;), so there is no number to turn it into.</source>
        <translation>float() hat einen leeren Text (&apos;&apos;) bekommen, daraus lässt sich keine Zahl machen.</translation>
    </message>
    <message>
        <source>float() can only turn a text holding a number, such as &apos;3.5&apos;, into a number, and it was given %1.</source>
        <translation>float() kann nur einen Text mit einer Zahl wie &apos;3.5&apos; in eine Zahl umwandeln, bekommen hat es aber %1.</translation>
    </message>
    <message>
        <source>The module %1 has no %2.</source>
        <translation>Das Modul %1 enthält nichts namens %2.</translation>
    </message>
    <message>
        <source>%1 is None here: the function that gave it may have no return, and None has no .%2.</source>
        <translation>%1 ist hier None: Vielleicht hat die Funktion, von der der Wert kommt, kein return, und None hat kein Attribut .%2.</translation>
    </message>
    <message>
        <source>%1, which has no .%2.</source>
        <translation>%1 und hat kein Attribut .%2.</translation>
    </message>
    <message>
        <source>Did you mean .%1?</source>
        <translation>Meintest du .%1?</translation>
    </message>
    <message>
        <source>In %1, %2 is 0, and no number can be divided by zero. Check %2 before dividing, for example with if %2 != 0:</source>
        <translation>Im Ausdruck %1 ist %2 gleich 0, und keine Zahl lässt sich durch null teilen. Prüfe %2 vor dem Teilen, zum Beispiel mit if %2 != 0:</translation>
    </message>
    <message>
        <source>In %1, the number after %2 is 0, and no number can be divided by zero.</source>
        <translation>Im Ausdruck %1 ist die Zahl nach %2 gleich 0, und keine Zahl lässt sich durch null teilen.</translation>
    </message>
    <message>
        <source>The program divided by zero here, and no number can be divided by zero. Check the number you divide by before dividing.</source>
        <translation>Das Programm hat hier durch null geteilt, aber keine Zahl lässt sich durch null teilen. Prüfe vor dem Teilen die Zahl, durch die du teilst.</translation>
    </message>
    <message numerus="yes">
        <source>The function %1() calls itself again and again and never stops: Python gave up %n calls deep. Give %1() a case in which it returns without calling itself, and make every call come closer to it.</source>
        <translation>
            <numerusform>Die Funktion %1() ruft sich immer wieder selbst auf und hört nie auf: Python hat bei einer Tiefe von %n Aufruf aufgegeben. Gib %1() einen Fall, in dem sie zurückkehrt, ohne sich selbst aufzurufen, und sorge dafür, dass jeder Aufruf diesem Fall näher kommt.</numerusform>
            <numerusform>Die Funktion %1() ruft sich immer wieder selbst auf und hört nie auf: Python hat bei einer Tiefe von %n Aufrufen aufgegeben. Gib %1() einen Fall, in dem sie zurückkehrt, ohne sich selbst aufzurufen, und sorge dafür, dass jeder Aufruf diesem Fall näher kommt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The function %1() calls itself again and again and never stops. Give %1() a case in which it returns without calling itself, and make every call come closer to it.</source>
        <translation>Die Funktion %1() ruft sich immer wieder selbst auf und hört nie auf. Gib %1() einen Fall, in dem sie zurückkehrt, ohne sich selbst aufzurufen, und sorge dafür, dass jeder Aufruf diesem Fall näher kommt.</translation>
    </message>
    <message>
        <source>There is no file %1. Check the path and its spelling.</source>
        <translation>Es gibt keine Datei %1. Prüfe den Pfad und seine Schreibweise.</translation>
    </message>
    <message>
        <source>There is no file %1 in the folder the program runs in, %2. Put the file there, or write its full path.</source>
        <translation>Im Ordner, in dem das Programm läuft (%2), gibt es keine Datei %1. Lege die Datei dort ab, oder schreibe ihren vollständigen Pfad.</translation>
    </message>
    <message>
        <source>Python found %1, but it has no part named %2.</source>
        <translation>Python hat %1 gefunden, aber darin gibt es keinen Teil namens %2.</translation>
    </message>
    <message>
        <source>Python cannot find its own module &apos;%1&apos;.</source>
        <translation>Python findet sein eigenes Modul &apos;%1&apos; nicht.</translation>
    </message>
    <message>
        <source>Python cannot find the module &apos;%1&apos;. Did you mean &apos;%2&apos;, which comes with Python?</source>
        <translation>Python findet das Modul &apos;%1&apos; nicht. Meintest du &apos;%2&apos;, das zu Python gehört?</translation>
    </message>
    <message>
        <source>Python cannot find the module &apos;%1&apos;: it is not part of Python, so it must be installed for this project first.</source>
        <translation>Python findet das Modul &apos;%1&apos; nicht: Es gehört nicht zu Python und muss erst für dieses Projekt installiert werden.</translation>
    </message>
    <message>
        <source>input() was waiting for an answer, but the program&apos;s input had already ended, so there was nothing left to read.</source>
        <translation>input() hat auf eine Antwort gewartet, aber die Eingabe des Programms war schon zu Ende, also gab es nichts mehr zu lesen.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine normale Datei</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1.%2 MB; the limit is %3 MB).</source>
        <translation>Die Datei ist zu groß zum Bearbeiten (%1,%2 MB; die Grenze ist %3 MB).</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text.</source>
        <translation>Die Datei ist kein gültiger UTF-8-Text.</translation>
    </message>
    <message>
        <source>The file was changed by another program while it was being saved.</source>
        <translation>Die Datei wurde von einem anderen Programm geändert, während sie gespeichert wurde.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>%1 entries in %2 read as &quot;%3&quot;: their names are not valid UTF-8, so they cannot be told apart here. Rename them with another tool.</source>
        <translation>%1 Einträge in %2 werden als „%3“ gelesen: Ihre Namen sind kein gültiges UTF-8, deshalb lassen sie sich hier nicht unterscheiden. Benenne sie mit einem anderen Programm um.</translation>
    </message>
</context>
<context>
    <name>Issue</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>KeywordTypos</name>
    <message>
        <source>&apos;%1&apos; is not a Python keyword. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; ist kein Python-Schlüsselwort. Meintest du &apos;%2&apos;?</translation>
    </message>
</context>
<context>
    <name>RunSession</name>
    <message>
        <source>Install %1...</source>
        <translation>%1 installieren...</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
</context>
<context>
    <name>UndefinedNames</name>
    <message>
        <source>&apos;%1&apos; is not defined. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; ist nicht definiert. Meintest du &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined. If you meant the text, write &quot;%1&quot; in quotes.</source>
        <translation>&apos;%1&apos; ist nicht definiert. Wenn du den Text meinst, schreibe &quot;%1&quot; in Anführungszeichen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined.</source>
        <translation>&apos;%1&apos; ist nicht definiert.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckError</name>
    <message>
        <source>The latest release is not a stable release.</source>
        <translation>Die neueste Version ist keine stabile Version.</translation>
    </message>
    <message>
        <source>The release metadata is incomplete.</source>
        <translation>Die Angaben zur Version sind unvollständig.</translation>
    </message>
    <message>
        <source>The release metadata is missing or invalid.</source>
        <translation>Die Angaben zur Version fehlen oder sind ungültig.</translation>
    </message>
    <message>
        <source>No valid stable release is available.</source>
        <translation>Es gibt keine gültige stabile Version.</translation>
    </message>
    <message>
        <source>No connection to the update server.</source>
        <translation>Keine Verbindung zum Update-Server.</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Nach Updates kann nicht gesucht werden.</translation>
    </message>
    <message>
        <source>Could not check for updates: no connection to the update server.</source>
        <translation>Nach Updates konnte nicht gesucht werden: keine Verbindung zum Update-Server.</translation>
    </message>
    <message>
        <source>Could not check for updates:
%1</source>
        <translation>Nach Updates konnte nicht gesucht werden:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::CodeEditor</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Not pasted: the text has a line of %1 characters; the limit is %2.</source>
        <translation>Nicht eingefügt: Der Text hat eine Zeile mit %1 Zeichen; die Grenze ist %2.</translation>
    </message>
</context>
<context>
    <name>ostrel::CompletionController</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>ostrel::DebugChannel</name>
    <message>
        <source>Cannot create the debugger&apos;s folder: %1</source>
        <translation>Der Ordner des Debuggers kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Cannot open the debugger&apos;s channel: %1</source>
        <translation>Der Kanal zum Debugger kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>a message from the debugger is too long</source>
        <translation>eine Nachricht des Debuggers ist zu lang</translation>
    </message>
    <message>
        <source>the debugger sent something that is not a message</source>
        <translation>der Debugger hat etwas geschickt, das keine Nachricht ist</translation>
    </message>
    <message>
        <source>the debugger did not introduce itself</source>
        <translation>der Debugger hat sich nicht gemeldet</translation>
    </message>
    <message>
        <source>the debugger&apos;s greeting is not understood</source>
        <translation>die Begrüßung des Debuggers wird nicht verstanden</translation>
    </message>
    <message>
        <source>the debugger sent a stop that is not understood</source>
        <translation>der Debugger hat einen Halt geschickt, der nicht verstanden wird</translation>
    </message>
    <message>
        <source>the debugger sent breakpoints that are not understood</source>
        <translation>der Debugger hat Haltepunkte geschickt, die nicht verstanden werden</translation>
    </message>
    <message>
        <source>the debugger sent a message that is not understood</source>
        <translation>der Debugger hat eine Nachricht geschickt, die nicht verstanden wird</translation>
    </message>
    <message>
        <source>the debugger sent an unknown message</source>
        <translation>der Debugger hat eine unbekannte Nachricht geschickt</translation>
    </message>
    <message>
        <source>… %1 more …</source>
        <translation>… %1 weitere …</translation>
    </message>
    <message>
        <source>the debugger sent variables that are not understood</source>
        <translation>der Debugger hat Variablen geschickt, die nicht verstanden werden</translation>
    </message>
    <message>
        <source>the debugger sent a prompt that is not understood</source>
        <translation>der Debugger hat eine Eingabeaufforderung geschickt, die nicht verstanden wird</translation>
    </message>
</context>
<context>
    <name>ostrel::DebugSession</name>
    <message>
        <source>The debugger is missing from this installation: %1
</source>
        <translation>Der Debugger fehlt in dieser Installation: %1
</translation>
    </message>
    <message>
        <source>The debugger could not be started: %1
</source>
        <translation>Der Debugger konnte nicht gestartet werden: %1
</translation>
    </message>
    <message>
        <source>status: debugging</source>
        <translation>Status: Debuggen</translation>
    </message>
    <message>
        <source>status: paused at line %1 (source changed)</source>
        <translation>Status: angehalten in Zeile %1 (Code geändert)</translation>
    </message>
    <message>
        <source>status: paused at line %1</source>
        <translation>Status: angehalten in Zeile %1</translation>
    </message>
    <message>
        <source>the program set a trace function of its own</source>
        <translation>das Programm hat eine eigene Trace-Funktion gesetzt</translation>
    </message>
    <message>
        <source>the program went deeper than the recursion limit allows</source>
        <translation>das Programm ist tiefer gegangen, als die Rekursionsgrenze erlaubt</translation>
    </message>
    <message>
        <source>
Debugging stopped: %1. The program runs on without the debugger.
</source>
        <translation>
Debuggen beendet: %1. Das Programm läuft ohne den Debugger weiter.
</translation>
    </message>
    <message>
        <source>
The debugger sent a message Ostrel cannot read (%1). The program was stopped.
</source>
        <translation>
Der Debugger hat eine Nachricht geschickt, die Ostrel nicht lesen kann (%1). Das Programm wurde gestoppt.
</translation>
    </message>
    <message>
        <source>Source changed: the debugger goes on in the code it started with</source>
        <translation>Code geändert: Der Debugger arbeitet mit dem Code weiter, mit dem er gestartet ist</translation>
    </message>
    <message>
        <source>Debugging ended</source>
        <translation>Debuggen beendet</translation>
    </message>
</context>
<context>
    <name>ostrel::ExplorerModel</name>
    <message>
        <source>%1, 1 issue</source>
        <translation>%1, 1 Problem</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n issues</source>
        <translation>
            <numerusform>%1, %n Problem</numerusform>
            <numerusform>%1, %n Probleme</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::FileAccess</name>
    <message>
        <source>The file has a line of %1 characters; the limit is %2.</source>
        <translation>Die Datei hat eine Zeile mit %1 Zeichen; die Grenze ist %2.</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>zu viele Ebenen symbolischer Links</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>die Festplatte konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
</context>
<context>
    <name>ostrel::FileExplorer</name>
    <message>
        <source>Minimize commands list</source>
        <translation>Befehlsliste minimieren</translation>
    </message>
    <message>
        <source>Restore commands list</source>
        <translation>Befehlsliste wiederherstellen</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;%1&quot;.</source>
        <translation>Ein Name darf kein „%1“ enthalten.</translation>
    </message>
    <message>
        <source>A name cannot end with a dot (&quot;.&quot;): &quot;%1&quot;.</source>
        <translation>Ein Name darf nicht mit einem Punkt („.“) enden: „%1“.</translation>
    </message>
    <message>
        <source>A name cannot end with a space: &quot;%1&quot;.</source>
        <translation>Ein Name darf nicht mit einem Leerzeichen enden: „%1“.</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Minimize explorer</source>
        <translation>Explorer minimieren</translation>
    </message>
    <message>
        <source>Maximize or restore explorer</source>
        <translation>Explorer maximieren oder wiederherstellen</translation>
    </message>
    <message>
        <source>Key Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not open file:
%1

Its name is not valid UTF-8 text, so it cannot be opened or saved under that name. Rename it first.</source>
        <translation>Die Datei konnte nicht geöffnet werden:
%1

Ihr Name ist kein gültiger UTF-8-Text, deshalb kann sie unter diesem Namen weder geöffnet noch gespeichert werden. Benenne sie zuerst um.</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Could not create file:
%1</source>
        <translation>Die Datei konnte nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>Could not create folder:
%1</source>
        <translation>Der Ordner konnte nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Could not rename:
%1</source>
        <translation>Umbenennen nicht möglich:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Möchtest du %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Could not delete:
%1</source>
        <translation>Löschen nicht möglich:
%1</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Could not open file manager for %1</source>
        <translation>Der Dateimanager konnte für %1 nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No commands available</source>
        <translation>Keine Befehle verfügbar</translation>
    </message>
    <message>
        <source>Project files</source>
        <translation>Projektdateien</translation>
    </message>
</context>
<context>
    <name>ostrel::FindBar</name>
    <message>
        <source>Find in file (Ctrl+F)</source>
        <translation>In Datei suchen (Strg+F)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Suchleiste</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>In Datei suchen</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
</context>
<context>
    <name>ostrel::InlineInputOutput</name>
    <message numerus="yes">
        <source>... %1 earlier lines not shown ...</source>
        <translation>
            <numerusform>... %1 frühere Zeile nicht angezeigt ...</numerusform>
            <numerusform>... %1 frühere Zeilen nicht angezeigt ...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::KeyboardReference</name>
    <message>
        <source>Keyboard Reference</source>
        <translation>Tastaturübersicht</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindow</name>
    <message>
        <source>Absolute Line Numbers (Default)</source>
        <translation>Absolute Zeilennummern (Standard)</translation>
    </message>
    <message>
        <source>Relative Line Numbers (Advanced)</source>
        <translation>Relative Zeilennummern (Fortgeschritten)</translation>
    </message>
    <message>
        <source>Hybrid Line Numbers (Neovim)</source>
        <translation>Hybride Zeilennummern (Neovim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Run the current Python file</source>
        <translation>Die aktuelle Python-Datei ausführen</translation>
    </message>
    <message>
        <source>Debug the current Python file (F5)</source>
        <translation>Die aktuelle Python-Datei debuggen (F5)</translation>
    </message>
    <message>
        <source>Minimize output and terminal</source>
        <translation>Ausgabe und Terminal minimieren</translation>
    </message>
    <message>
        <source>Maximize or restore output</source>
        <translation>Ausgabe maximieren oder wiederherstellen</translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation>Ausgabe nach rechts verschieben</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Closed %1: it was deleted</source>
        <translation>%1 geschlossen: Die Datei wurde gelöscht</translation>
    </message>
    <message>
        <source>Python Files (*.py)</source>
        <translation>Python-Dateien (*.py)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>File name (.py):</source>
        <translation>Dateiname (.py):</translation>
    </message>
    <message>
        <source>A file named &apos;%1&apos; already exists at:
%2</source>
        <translation>Eine Datei namens &apos;%1&apos; gibt es schon in:
%2</translation>
    </message>
    <message>
        <source>Could not create file:
%1

%2</source>
        <translation>Die Datei konnte nicht angelegt werden:
%1

%2</translation>
    </message>
    <message>
        <source>New file: %1</source>
        <translation>Neue Datei: %1</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Could not open file:
%1

%2</source>
        <translation>Die Datei konnte nicht geöffnet werden:
%1

%2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Could not save file:
%1

%2</source>
        <translation>Die Datei konnte nicht gespeichert werden:
%1

%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 gibt es schon.
Möchtest du die Datei ersetzen?</translation>
    </message>
    <message>
        <source>A program is still running. Stop it and quit?</source>
        <translation>Ein Programm läuft noch. Anhalten und beenden?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Project...</source>
        <translation>Neues Projekt...</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Datei öffnen...</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Ordner öffnen...</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>Run File</source>
        <translation>Datei ausführen</translation>
    </message>
    <message>
        <source>Stop Running</source>
        <translation>Ausführung stoppen</translation>
    </message>
    <message>
        <source>Debug File</source>
        <translation>Datei debuggen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation>Schritt über</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>Schritt hinein</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>Schritt heraus</translation>
    </message>
    <message>
        <source>Python Environment...</source>
        <translation>Python-Umgebung...</translation>
    </message>
    <message>
        <source>Manage Packages...</source>
        <translation>Pakete verwalten...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>Show Explorer</source>
        <translation>Explorer zeigen</translation>
    </message>
    <message>
        <source>Show Output</source>
        <translation>Ausgabe zeigen</translation>
    </message>
    <message>
        <source>Show Terminal</source>
        <translation>Terminal zeigen</translation>
    </message>
    <message>
        <source>Show Key Shortcuts</source>
        <translation>Tastenkürzel zeigen</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Layout wiederherstellen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Terminal</source>
        <translation>&amp;Terminal</translation>
    </message>
    <message>
        <source>Focus Terminal</source>
        <translation>Zum Terminal wechseln</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <translation>&amp;Zeilennummern</translation>
    </message>
    <message>
        <source>&amp;Git</source>
        <translation>&amp;Git</translation>
    </message>
    <message>
        <source>Push (git)</source>
        <translation>Push (git)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Keyboard Reference</source>
        <translation>Tastaturübersicht</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>Über Ostrel</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Suchleiste</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>In Datei suchen</translation>
    </message>
    <message>
        <source>Comment or uncomment the lines</source>
        <translation>Zeilen auskommentieren oder wieder einkommentieren</translation>
    </message>
    <message>
        <source>Retype every occurrence of the word</source>
        <translation>Jedes Vorkommen des Worts neu schreiben</translation>
    </message>
    <message>
        <source>Show completions</source>
        <translation>Vervollständigungen zeigen</translation>
    </message>
    <message>
        <source>Indent the lines, or take the completion</source>
        <translation>Zeilen einrücken oder Vervollständigung übernehmen</translation>
    </message>
    <message>
        <source>Unindent the lines</source>
        <translation>Einrückung der Zeilen verringern</translation>
    </message>
    <message>
        <source>Zoom in, zoom out</source>
        <translation>Vergrößern, verkleinern</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Next pane, previous pane (Explorer, Editor, Output, Terminal, Variables)</source>
        <translation>Nächster Bereich, vorheriger Bereich (Explorer, Editor, Ausgabe, Terminal, Variablen)</translation>
    </message>
    <message>
        <source>Output, Terminal, Variables</source>
        <translation>Ausgabe, Terminal, Variablen</translation>
    </message>
    <message>
        <source>Back to the editor</source>
        <translation>Zurück zum Editor</translation>
    </message>
    <message>
        <source>Next match, previous match</source>
        <translation>Nächster Treffer, vorheriger Treffer</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>Version unbekannt</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>did not answer</source>
        <translation>hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Copyright (c) 2027 The Ostrel developers.
Ostrel is free software under the MIT License.
Qt is used under the GNU LGPL version 3, Python under the PSF License.</source>
        <translation>Copyright (c) 2027 Die Ostrel-Entwickler.
Ostrel ist freie Software unter der MIT-Lizenz.
Qt wird unter der GNU LGPL Version 3 verwendet, Python unter der PSF-Lizenz.</translation>
    </message>
    <message>
        <source>Ostrel %1
A small Python IDE for learners.

Qt: %2
Python for Run File: %3

%4</source>
        <translation>Ostrel %1
Eine kleine Python-IDE zum Lernen.

Qt: %2
Python für „Datei ausführen“: %3

%4</translation>
    </message>
    <message>
        <source>Ostrel cannot create the project folder at:
%1

%2

Please choose a different writable location.</source>
        <translation>Ostrel kann den Projektordner hier nicht anlegen:
%1

%2

Bitte wähle einen anderen Ort, an dem du schreiben darfst.</translation>
    </message>
    <message>
        <source>Ostrel wants to create a project folder in your home directory:
%1

Allow it?</source>
        <translation>Ostrel möchte einen Projektordner in deinem persönlichen Ordner anlegen:
%1

Erlauben?</translation>
    </message>
    <message>
        <source>Permission denied while creating the project folder:
%1

%2

Please choose a different writable location.</source>
        <translation>Zugriff verweigert beim Anlegen des Projektordners:
%1

%2

Bitte wähle einen anderen Ort, an dem du schreiben darfst.</translation>
    </message>
    <message>
        <source>Choose a writable project folder</source>
        <translation>Wähle einen Projektordner, in dem du schreiben darfst</translation>
    </message>
    <message>
        <source>New Project Folder</source>
        <translation>Neuer Projektordner</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>A project folder named &apos;%1&apos; already exists at:
%2</source>
        <translation>Einen Projektordner namens &apos;%1&apos; gibt es schon in:
%2</translation>
    </message>
    <message>
        <source>Could not create project folder:
%1

%2</source>
        <translation>Der Projektordner konnte nicht angelegt werden:
%1

%2</translation>
    </message>
    <message>
        <source>Project folder opened: %1</source>
        <translation>Projektordner geöffnet: %1</translation>
    </message>
    <message>
        <source>Project folder created at:
%1

Create a starter .py file in it now?</source>
        <translation>Projektordner angelegt in:
%1

Jetzt eine erste .py-Datei darin anlegen?</translation>
    </message>
    <message>
        <source>Starter Python File</source>
        <translation>Erste Python-Datei</translation>
    </message>
    <message>
        <source>Could not create starter file:
%1

%2</source>
        <translation>Die erste Datei konnte nicht angelegt werden:
%1

%2</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Workspace: %1</source>
        <translation>Arbeitsordner: %1</translation>
    </message>
    <message>
        <source>Project closed</source>
        <translation>Projekt geschlossen</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Ungespeicherte Arbeit wiederherstellen</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Datei auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>Autosave is off: unsaved work cannot be kept in %1 (%2).</source>
        <translation>Automatisches Speichern ist aus: Ungespeicherte Arbeit kann nicht in %1 aufbewahrt werden (%2).</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 are too large to restore (%3) and were removed.</source>
        <translation>Ungespeicherte Änderungen an %1 vom %2 sind zu groß zum Wiederherstellen (%3) und wurden entfernt.</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were found.</source>
        <translation>Ungespeicherte Änderungen an %1 vom %2 wurden gefunden.</translation>
    </message>
    <message>
        <source>

No project folder is open.</source>
        <translation>

Es ist kein Projektordner geöffnet.</translation>
    </message>
    <message>
        <source>

The file lies outside the open project folder %1.</source>
        <translation>

Die Datei liegt außerhalb des geöffneten Projektordners %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Alle verwerfen</translation>
    </message>
    <message>
        <source>Restored unsaved changes to %1</source>
        <translation>Ungespeicherte Änderungen an %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Deleted on disk: %1 (Save writes it back)</source>
        <translation>Auf der Festplatte gelöscht: %1 (Speichern schreibt die Datei zurück)</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program.

Reload it and put your edits in the recovery store, or keep your changes?</source>
        <translation>%1 wurde auf der Festplatte von einem anderen Programm geändert.

Neu laden und deine Änderungen im Wiederherstellungsspeicher aufbewahren, oder deine Änderungen behalten?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Keep My Changes</source>
        <translation>Meine Änderungen behalten</translation>
    </message>
    <message>
        <source>Could not keep your edits in the recovery store, so %1 was not reloaded.</source>
        <translation>Deine Änderungen konnten nicht im Wiederherstellungsspeicher aufbewahrt werden, deshalb wurde %1 nicht neu geladen.</translation>
    </message>
    <message>
        <source>Could not reload %1: %2</source>
        <translation>%1 konnte nicht neu geladen werden: %2</translation>
    </message>
    <message>
        <source>Reloaded %1: changed on disk</source>
        <translation>%1 neu geladen: auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened or saved.

Overwrite it with your text?</source>
        <translation>%1 wurde auf der Festplatte geändert, seit die Datei geöffnet oder gespeichert wurde.

Mit deinem Text überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation>Die Python-Umgebung dieses Projekts wird angelegt…</translation>
    </message>
    <message>
        <source>Python environment ready: %1</source>
        <translation>Python-Umgebung bereit: %1</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation>Die Python-Umgebung dieses Projekts konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Python Environment</source>
        <translation>Python-Umgebung</translation>
    </message>
    <message>
        <source>Open a project folder first: the environment belongs to a project.</source>
        <translation>Öffne zuerst einen Projektordner: Die Umgebung gehört zu einem Projekt.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is being created.</source>
        <translation>Die Python-Umgebung dieses Projekts wird gerade angelegt.</translation>
    </message>
    <message>
        <source>This project runs with its own Python environment:
%1

Interpreter: %2

Re-creating the environment removes the packages installed in it.</source>
        <translation>Dieses Projekt läuft mit einer eigenen Python-Umgebung:
%1

Interpreter: %2

Wenn du die Umgebung neu anlegst, werden die darin installierten Pakete entfernt.</translation>
    </message>
    <message>
        <source>Re-create</source>
        <translation>Neu anlegen</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken:
%1

Its interpreter is missing or cannot run. Re-creating the environment makes it work again; its packages must then be installed again.</source>
        <translation>Die Python-Umgebung dieses Projekts ist kaputt:
%1

Ihr Interpreter fehlt oder startet nicht. Wenn du die Umgebung neu anlegst, funktioniert sie wieder; ihre Pakete musst du dann noch einmal installieren.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: it runs with
%1

Creating one makes %2 with its own interpreter and packages.</source>
        <translation>Dieses Projekt hat noch keine eigene Python-Umgebung: Es läuft mit
%1

Beim Anlegen entsteht %2 mit eigenem Interpreter und eigenen Paketen.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Manage Packages</source>
        <translation>Pakete verwalten</translation>
    </message>
    <message>
        <source>Open a project folder first: packages are installed into a project&apos;s environment.</source>
        <translation>Öffne zuerst einen Projektordner: Pakete werden in die Umgebung eines Projekts installiert.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Es ist kein Projekt geöffnet.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken: Run &gt; Python Environment... creates it again.</source>
        <translation>Die Python-Umgebung dieses Projekts ist kaputt: Ausführen &gt; Python-Umgebung... legt sie neu an.</translation>
    </message>
    <message>
        <source>Not run: the text was not saved, and the file on disk is not what the editor shows.</source>
        <translation>Nicht ausgeführt: Der Text wurde nicht gespeichert, und die Datei auf der Festplatte ist nicht das, was der Editor zeigt.</translation>
    </message>
    <message>
        <source>Continue (F5)</source>
        <translation>Fortsetzen (F5)</translation>
    </message>
    <message>
        <source>Stop the running Python program</source>
        <translation>Das laufende Python-Programm stoppen</translation>
    </message>
    <message>
        <source>Open a project folder or file first to run git push.</source>
        <translation>Öffne zuerst einen Projektordner oder eine Datei, um git push auszuführen.</translation>
    </message>
    <message>
        <source>Could not start git push:
%1</source>
        <translation>git push konnte nicht gestartet werden:
%1</translation>
    </message>
    <message>
        <source>Welcome to Ostrel</source>
        <translation>Willkommen bei Ostrel</translation>
    </message>
    <message>
        <source>A simple and lightweight Python Development Environment</source>
        <translation>Eine einfache und schlanke Python-Entwicklungsumgebung</translation>
    </message>
    <message>
        <source>Get Started with these commands</source>
        <translation>Leg los mit diesen Befehlen</translation>
    </message>
    <message>
        <source>To run a Python file, open it and press Ctrl+R: its output appears in the Output panel below.</source>
        <translation>Um eine Python-Datei auszuführen, öffne sie und drücke Strg+R: Ihre Ausgabe erscheint unten im Bereich Ausgabe.</translation>
    </message>
    <message>
        <source>Enjoy using Ostrel. Happy coding!</source>
        <translation>Viel Spaß mit Ostrel. Frohes Programmieren!</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Wie im System</translation>
    </message>
    <message>
        <source>Ostrel will follow the system&apos;s language the next time it starts.</source>
        <translation>Beim nächsten Start folgt Ostrel der Sprache des Systems.</translation>
    </message>
    <message>
        <source>Ostrel will be shown in %1 the next time it starts.</source>
        <translation>Beim nächsten Start erscheint Ostrel auf %1.</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Code-Editor</translation>
    </message>
    <message>
        <source>The open file</source>
        <translation>Die geöffnete Datei</translation>
    </message>
    <message>
        <source>Explorer panel</source>
        <translation>Bereich Explorer</translation>
    </message>
    <message>
        <source>Terminal panel</source>
        <translation>Bereich Terminal</translation>
    </message>
    <message>
        <source>Debugger panel</source>
        <translation>Bereich Debugger</translation>
    </message>
    <message>
        <source>Output panel</source>
        <translation>Bereich Ausgabe</translation>
    </message>
    <message>
        <source>1 issue</source>
        <translation>1 Problem</translation>
    </message>
    <message numerus="yes">
        <source>%n issues</source>
        <translation>
            <numerusform>%n Problem</numerusform>
            <numerusform>%n Probleme</numerusform>
        </translation>
    </message>
    <message>
        <source>No issues in this file</source>
        <translation>Keine Probleme in dieser Datei</translation>
    </message>
    <message>
        <source>Next Issue</source>
        <translation>Nächstes Problem</translation>
    </message>
    <message>
        <source>Previous Issue</source>
        <translation>Vorheriges Problem</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schriftart...</translation>
    </message>
    <message>
        <source>Font of the Editor, Output and Terminal</source>
        <translation>Schriftart für Editor, Ausgabe und Terminal</translation>
    </message>
    <message>
        <source>Welcome page</source>
        <translation>Willkommensseite</translation>
    </message>
    <message>
        <source>Output, at the &gt;&gt;&gt; prompt</source>
        <translation>Ausgabe, an der Eingabeaufforderung &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Earlier line, later line of this shell</source>
        <translation>Frühere Zeile, spätere Zeile dieser Shell</translation>
    </message>
    <message>
        <source>Interrupt the program or the line that runs (KeyboardInterrupt)</source>
        <translation>Das Programm oder die laufende Zeile unterbrechen (KeyboardInterrupt)</translation>
    </message>
    <message>
        <source>End the shell after a run</source>
        <translation>Die Shell nach dem Ausführen beenden</translation>
    </message>
    <message>
        <source>While paused, lines run in the stopped frame. Assigning to a variable the function already has takes effect; a new name stays at the prompt (the function does not see it), and del of a local does not remove it</source>
        <translation>Während der Pause laufen Zeilen in der angehaltenen Funktion. Wenn du einer Variablen, die die Funktion schon hat, einen Wert gibst, wirkt das; ein neuer Name bleibt an der Eingabeaufforderung (die Funktion sieht ihn nicht), und del entfernt eine lokale Variable nicht</translation>
    </message>
</context>
<context>
    <name>ostrel::ManagePackagesDialog</name>
    <message>
        <source>Manage Packages</source>
        <translation>Pakete verwalten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Package name, for example requests or requests==2.31</source>
        <translation>Paketname, zum Beispiel requests oder requests==2.31</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was installed.</source>
        <translation>&apos;%1&apos; wurde installiert.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was uninstalled.</source>
        <translation>&apos;%1&apos; wurde deinstalliert.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was upgraded.</source>
        <translation>&apos;%1&apos; wurde aktualisiert.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: Install creates one first.</source>
        <translation>Dieses Projekt hat noch keine eigene Python-Umgebung: Installieren legt zuerst eine an.</translation>
    </message>
    <message>
        <source>Listing the installed packages…</source>
        <translation>Die installierten Pakete werden aufgelistet…</translation>
    </message>
    <message>
        <source>Stopping pip…</source>
        <translation>pip wird gestoppt…</translation>
    </message>
    <message>
        <source>No packages are installed in this environment yet.</source>
        <translation>In dieser Umgebung sind noch keine Pakete installiert.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment was created.</source>
        <translation>Die Python-Umgebung dieses Projekts wurde angelegt.</translation>
    </message>
    <message>
        <source>Installing &apos;%1&apos;…</source>
        <translation>&apos;%1&apos; wird installiert…</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation>Die Python-Umgebung dieses Projekts konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a package name.</source>
        <translation>&apos;%1&apos; ist kein Paketname.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet. Create one now?</source>
        <translation>Dieses Projekt hat noch keine eigene Python-Umgebung. Jetzt eine anlegen?</translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation>Die Python-Umgebung dieses Projekts wird angelegt…</translation>
    </message>
    <message>
        <source>Uninstalling &apos;%1&apos;…</source>
        <translation>&apos;%1&apos; wird deinstalliert…</translation>
    </message>
    <message>
        <source>Upgrading &apos;%1&apos;…</source>
        <translation>&apos;%1&apos; wird aktualisiert…</translation>
    </message>
</context>
<context>
    <name>ostrel::OccurrenceEditor</name>
    <message numerus="yes">
        <source>Editing %1 occurrences of &apos;%2&apos; (Esc to finish)</source>
        <translation>
            <numerusform>%1 Vorkommen von &apos;%2&apos; werden bearbeitet (Esc zum Beenden)</numerusform>
            <numerusform>%1 Vorkommen von &apos;%2&apos; werden bearbeitet (Esc zum Beenden)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::OpenDocument</name>
    <message>
        <source>The text has no file yet.</source>
        <translation>Der Text hat noch keine Datei.</translation>
    </message>
</context>
<context>
    <name>ostrel::PackageManager</name>
    <message>
        <source>Could not reach the package index: check the internet connection.</source>
        <translation>Der Paketindex ist nicht erreichbar: Prüfe die Internetverbindung.</translation>
    </message>
    <message>
        <source>The download of &apos;%1&apos; arrived damaged: try again.</source>
        <translation>Der Download von &apos;%1&apos; ist beschädigt angekommen: Versuche es noch einmal.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be built for this Python.</source>
        <translation>&apos;%1&apos; konnte für dieses Python nicht gebaut werden.</translation>
    </message>
    <message>
        <source>No package named &apos;%1&apos; was found.</source>
        <translation>Es wurde kein Paket namens &apos;%1&apos; gefunden.</translation>
    </message>
    <message>
        <source>This project has no Python environment yet.</source>
        <translation>Dieses Projekt hat noch keine Python-Umgebung.</translation>
    </message>
    <message>
        <source>The installed packages could not be listed.</source>
        <translation>Die installierten Pakete konnten nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>The installed packages could not be listed:
%1</source>
        <translation>Die installierten Pakete konnten nicht aufgelistet werden:
%1</translation>
    </message>
    <message>
        <source>The environment&apos;s Python could not be started: %1</source>
        <translation>Das Python der Umgebung konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not installed in this environment.</source>
        <translation>&apos;%1&apos; ist in dieser Umgebung nicht installiert.</translation>
    </message>
    <message>
        <source>pip stopped unexpectedly.</source>
        <translation>pip hat unerwartet aufgehört.</translation>
    </message>
    <message>
        <source>pip could not finish (exit code %1).</source>
        <translation>pip konnte nicht fertig werden (Exit-Code %1).</translation>
    </message>
</context>
<context>
    <name>ostrel::PanelLayout</name>
    <message>
        <source>Output and terminal minimized. Use View to show them.</source>
        <translation>Ausgabe und Terminal minimiert. Über Ansicht zeigst du sie wieder.</translation>
    </message>
    <message>
        <source>Explorer minimized. Use View to show it.</source>
        <translation>Explorer minimiert. Über Ansicht zeigst du ihn wieder.</translation>
    </message>
    <message>
        <source>Move output to bottom</source>
        <translation>Ausgabe nach unten verschieben</translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation>Ausgabe nach rechts verschieben</translation>
    </message>
</context>
<context>
    <name>ostrel::PythonEnvironment</name>
    <message>
        <source>Creating the environment %1
</source>
        <translation>Umgebung wird angelegt: %1
</translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2</source>
        <translation>Python konnte nicht gestartet werden (%1): %2</translation>
    </message>
    <message>
        <source>Creating the environment was cancelled.</source>
        <translation>Das Anlegen der Umgebung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>This computer&apos;s Python cannot make environments: its venv support (the python3-venv package on Debian and Ubuntu) is not installed.</source>
        <translation>Das Python dieses Computers kann keine Umgebungen anlegen: Seine venv-Unterstützung (unter Debian und Ubuntu das Paket python3-venv) ist nicht installiert.</translation>
    </message>
    <message>
        <source>The environment could not be created.</source>
        <translation>Die Umgebung konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The environment could not be created:
%1</source>
        <translation>Die Umgebung konnte nicht angelegt werden:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::RunSession</name>
    <message numerus="yes">
        <source>Code Issues  (%n problem)
</source>
        <translation>
            <numerusform>Probleme im Code  (%n Problem)
</numerusform>
            <numerusform>Probleme im Code  (%n Probleme)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Code Issues  (%n problems)
</source>
        <translation>
            <numerusform>Probleme im Code  (%n Problem)
</numerusform>
            <numerusform>Probleme im Code  (%n Probleme)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Project Path: %1

</source>
        <translation>Projektpfad: %1

</translation>
    </message>
    <message>
        <source>status: ready</source>
        <translation>Status: bereit</translation>
    </message>
    <message>
        <source>Possible problems (%1):
</source>
        <translation>Mögliche Probleme (%1):
</translation>
    </message>
    <message>
        <source>Running at %1
</source>
        <translation>Ausführen von %1
</translation>
    </message>
    <message>
        <source>Debugging at %1
</source>
        <translation>Debuggen von %1
</translation>
    </message>
    <message>
        <source>status: running</source>
        <translation>Status: läuft</translation>
    </message>
    <message>
        <source>

The program was stopped.</source>
        <translation>

Das Programm wurde gestoppt.</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>
Process stopped.
</source>
        <translation>
Prozess gestoppt.
</translation>
    </message>
    <message>
        <source>
Process finished with exit code %1. Thank You for using Ostrel!
</source>
        <translation>
Prozess beendet mit Exit-Code %1. Danke, dass du Ostrel benutzt!
</translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2
</source>
        <translation>Python konnte nicht gestartet werden (%1): %2
</translation>
    </message>
    <message>
        <source>
The shell sent a message Ostrel cannot read (%1). The program was stopped.
</source>
        <translation>
Die Shell hat eine Nachricht geschickt, die Ostrel nicht lesen kann (%1). Das Programm wurde gestoppt.
</translation>
    </message>
    <message>
        <source>
The shell has ended.
</source>
        <translation>
Die Shell ist beendet.
</translation>
    </message>
    <message>
        <source>
The shell has ended (exit code %1).
</source>
        <translation>
Die Shell ist beendet (Exit-Code %1).
</translation>
    </message>
</context>
<context>
    <name>ostrel::ShellChannel</name>
    <message>
        <source>Cannot create the shell&apos;s folder: %1</source>
        <translation>Der Ordner der Shell kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Cannot open the shell&apos;s channel: %1</source>
        <translation>Der Kanal zur Shell kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>a message from the runner is too long</source>
        <translation>eine Nachricht des Ausführungsprogramms ist zu lang</translation>
    </message>
    <message>
        <source>the runner sent something that is not a message</source>
        <translation>das Ausführungsprogramm hat etwas geschickt, das keine Nachricht ist</translation>
    </message>
    <message>
        <source>the runner did not introduce itself</source>
        <translation>das Ausführungsprogramm hat sich nicht gemeldet</translation>
    </message>
    <message>
        <source>the runner&apos;s greeting is not understood</source>
        <translation>die Begrüßung des Ausführungsprogramms wird nicht verstanden</translation>
    </message>
    <message>
        <source>the runner sent a message that is not understood</source>
        <translation>das Ausführungsprogramm hat eine Nachricht geschickt, die nicht verstanden wird</translation>
    </message>
    <message>
        <source>the runner sent variables that are not understood</source>
        <translation>das Ausführungsprogramm hat Variablen geschickt, die nicht verstanden werden</translation>
    </message>
    <message>
        <source>the runner sent a prompt that is not understood</source>
        <translation>das Ausführungsprogramm hat eine Eingabeaufforderung geschickt, die nicht verstanden wird</translation>
    </message>
    <message>
        <source>the runner sent an unknown message</source>
        <translation>das Ausführungsprogramm hat eine unbekannte Nachricht geschickt</translation>
    </message>
    <message>
        <source>the runner sent an error that is not understood</source>
        <translation>das Ausführungsprogramm hat einen Fehler geschickt, der nicht verstanden wird</translation>
    </message>
</context>
<context>
    <name>ostrel::TerminalPanel</name>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Minimize terminal</source>
        <translation>Terminal minimieren</translation>
    </message>
    <message>
        <source>Maximize or restore terminal</source>
        <translation>Terminal maximieren oder wiederherstellen</translation>
    </message>
    <message>
        <source>(A command is already running, please wait.)</source>
        <translation>(Es läuft schon ein Befehl, bitte warte.)</translation>
    </message>
    <message>
        <source>cd: %1: %2</source>
        <translation>cd: %1: %2</translation>
    </message>
    <message>
        <source>cd: no such directory: %1</source>
        <translation>cd: Ordner nicht gefunden: %1</translation>
    </message>
    <message>
        <source>This Python is managed by the system. Use Run &gt; Manage Packages to give this project its own environment.
</source>
        <translation>Dieses Python wird vom System verwaltet. Mit Ausführen &gt; Pakete verwalten bekommt dieses Projekt eine eigene Umgebung.
</translation>
    </message>
    <message>
        <source>Could not start %1: %2
</source>
        <translation>%1 konnte nicht gestartet werden: %2
</translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateCheck</name>
    <message>
        <source>Could not check for updates:
Unable to compare the installed and published versions.</source>
        <translation>Nach Updates konnte nicht gesucht werden:
Die installierte und die veröffentlichte Version lassen sich nicht vergleichen.</translation>
    </message>
    <message>
        <source>Ostrel %1 is available (installed: %2). Open the download page?</source>
        <translation>Ostrel %1 ist verfügbar (installiert: %2). Die Download-Seite öffnen?</translation>
    </message>
    <message>
        <source>Could not open the download page:
%1</source>
        <translation>Die Download-Seite konnte nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Ostrel is up to date (version %1).</source>
        <translation>Ostrel ist auf dem neuesten Stand (Version %1).</translation>
    </message>
</context>
<context>
    <name>ostrel::VariablesView</name>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Continue (F5)</source>
        <translation>Fortsetzen (F5)</translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation>Schritt über</translation>
    </message>
    <message>
        <source>Step Over (F10)</source>
        <translation>Schritt über (F10)</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>Schritt hinein</translation>
    </message>
    <message>
        <source>Step Into (F11)</source>
        <translation>Schritt hinein (F11)</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>Schritt heraus</translation>
    </message>
    <message>
        <source>Step Out (Shift+F11)</source>
        <translation>Schritt heraus (Umschalt+F11)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>Stoppen (Strg+.)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Stopped by an exception at line %1</source>
        <translation>Durch eine Ausnahme gestoppt in Zeile %1</translation>
    </message>
    <message>
        <source>Paused at line %1</source>
        <translation>Angehalten in Zeile %1</translation>
    </message>
    <message>
        <source>%1 returned</source>
        <translation>%1 hat zurückgegeben</translation>
    </message>
    <message>
        <source>%1  (global)</source>
        <translation>%1  (global)</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Not debugging (F5 debugs the current file)</source>
        <translation>Kein Debuggen (F5 debuggt die aktuelle Datei)</translation>
    </message>
    <message>
        <source>%1  (source changed)</source>
        <translation>%1  (Code geändert)</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>After the run</source>
        <translation>Nach dem Ausführen</translation>
    </message>
</context>
</TS>
