<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Syntax error.</source>
        <translation>Error de sintaxis.</translation>
    </message>
    <message>
        <source>Possible keyword typo.</source>
        <translation>Posible error al escribir una palabra clave.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; no es Python válido. ¿Querías decir &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python.</source>
        <translation>&apos;%1&apos; no es Python válido.</translation>
    </message>
    <message>
        <source>name error.</source>
        <translation>error de nombre.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Did you mean &apos;%2&apos;?</source>
        <translation>No se reconoce &apos;%1&apos;. ¿Querías decir &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Check the spelling or name.</source>
        <translation>No se reconoce &apos;%1&apos;. Revisa cómo está escrito el nombre.</translation>
    </message>
</context>
<context>
    <name>ErrorExplanations</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>un valor</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texto</translation>
    </message>
    <message>
        <source>True or False</source>
        <translation>True o False</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>a tuple</source>
        <translation>una tupla</translation>
    </message>
    <message>
        <source>a dictionary</source>
        <translation>un diccionario</translation>
    </message>
    <message>
        <source>a set</source>
        <translation>un conjunto</translation>
    </message>
    <message>
        <source>a function</source>
        <translation>una función</translation>
    </message>
    <message>
        <source>a class</source>
        <translation>una clase</translation>
    </message>
    <message>
        <source>a module</source>
        <translation>un módulo</translation>
    </message>
    <message>
        <source>a value of type %1</source>
        <translation>un valor de tipo %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>el número %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <translation>el texto %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>la lista %1</translation>
    </message>
    <message>
        <source>the tuple %1</source>
        <translation>la tupla %1</translation>
    </message>
    <message>
        <source>the dictionary %1</source>
        <translation>el diccionario %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 es %2</translation>
    </message>
    <message>
        <source>This value is %1</source>
        <translation>Este valor es %1</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;. Did you mean %2?</source>
        <translation>Python no conoce el nombre &apos;%1&apos;. ¿Querías decir %2?</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;: nothing in the program made a function with that name before this line.</source>
        <translation>Python no conoce el nombre &apos;%1&apos;: nada en el programa creó una función con ese nombre antes de esta línea.</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;: nothing in the program gave it a value before this line. If you meant the text, write &quot;%1&quot; in quotes.</source>
        <translation>Python no conoce el nombre &apos;%1&apos;: nada en el programa le dio un valor antes de esta línea. Si querías escribir texto, ponlo entre comillas: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This line gives &apos;%1&apos; a value inside %2(), which makes &apos;%1&apos; a name of %2() alone, so it cannot be read here before it has one. To change the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>Esta línea da un valor a &apos;%1&apos; dentro de %2(), y eso hace que &apos;%1&apos; sea un nombre solo de %2(); por eso aquí no se puede leer antes de que tenga uno. Para cambiar la variable %1 de fuera de la función, escribe global %1 como primera línea de %2().</translation>
    </message>
    <message>
        <source>Line %3 gives &apos;%1&apos; a value inside %2(), which makes &apos;%1&apos; a name of %2() alone, and here it is read before it has one. To use the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>La línea %3 da un valor a &apos;%1&apos; dentro de %2(), y eso hace que &apos;%1&apos; sea un nombre solo de %2(); aquí se lee antes de que tenga uno. Para usar la variable %1 de fuera de la función, escribe global %1 como primera línea de %2().</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given a value somewhere inside %2(), which makes it a name of %2() alone, and here it is read before it has one. To use the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>En algún lugar de %2() se da un valor a &apos;%1&apos;, y eso hace que sea un nombre solo de %2(); aquí se lee antes de que tenga uno. Para usar la variable %1 de fuera de la función, escribe global %1 como primera línea de %2().</translation>
    </message>
    <message>
        <source>%1, which is %2</source>
        <translation>%1, que es %2</translation>
    </message>
    <message>
        <source>You tried to join %1 and %2. Turn the number into text with str(%3), or write it inside the text: &quot;%4&quot;.</source>
        <translation>Intentaste unir %1 y %2. Convierte el número en texto con str(%3), o escríbelo dentro del texto: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>You tried to join %1 and %2. Turn the number into text with str(%3), or use an f-string: %4.</source>
        <translation>Intentaste unir %1 y %2. Convierte el número en texto con str(%3), o usa una f-string: %4.</translation>
    </message>
    <message>
        <source>You tried to add %1 and %2. To add them as numbers, turn the text into a number with int(%3); to join them as text, write str(%4) + %3.</source>
        <translation>Intentaste sumar %1 y %2. Para sumarlos como números, convierte el texto en número con int(%3); para unirlos como texto, escribe str(%4) + %3.</translation>
    </message>
    <message>
        <source>You tried to use %1 on %2 and %3, and Python cannot do that with these kinds of values.</source>
        <translation>Intentaste usar %1 con %2 y %3, y Python no puede hacer eso con estos tipos de valores.</translation>
    </message>
    <message>
        <source>%1, not a function, so it cannot be called with ( ).</source>
        <translation>%1 y no una función, así que no se puede llamar con ( ).</translation>
    </message>
    <message>
        <source>The program gave %1 a value of its own, which hides Python&apos;s %1(): give your value another name.</source>
        <translation>El programa le dio a %1 un valor propio, que oculta el %1() de Python: ponle otro nombre a tu valor.</translation>
    </message>
    <message>
        <source>To multiply, put * before the bracket.</source>
        <translation>Para multiplicar, pon * antes del paréntesis.</translation>
    </message>
    <message>
        <source>This value</source>
        <translation>Este valor</translation>
    </message>
    <message>
        <source>%1 is None here, so it cannot be used with [ ]: the function that gave it may have no return.</source>
        <translation>%1 es None aquí, así que no se puede usar con [ ]: puede que la función que dio ese valor no tenga return.</translation>
    </message>
    <message>
        <source>%1 is a function: call it with ( ), not [ ].</source>
        <translation>%1 es una función: llámala con ( ), no con [ ].</translation>
    </message>
    <message>
        <source>%1, which cannot be used with [ ]. Only texts, lists, tuples and dictionaries can.</source>
        <translation>%1, que no se puede usar con [ ]. Solo se puede con textos, listas, tuplas y diccionarios.</translation>
    </message>
    <message>
        <source>Making a %1 needs a value for %2, but the call gives none. Add it between the brackets.</source>
        <translation>Para crear un objeto %1 hace falta un valor para %2, pero la llamada no da ninguno. Añádelo entre los paréntesis.</translation>
    </message>
    <message>
        <source>The call %1 gives no value for %2, but %3 needs one for each of its parameters. Add the missing values between the brackets.</source>
        <translation>La llamada %1 no da ningún valor para %2, pero %3 necesita uno para cada uno de sus parámetros. Añade los valores que faltan entre los paréntesis.</translation>
    </message>
    <message>
        <source>The call %1 gives more values than %2 has parameters for (it takes %3, the call gives %4). Remove the extra values, or add parameters to its def line.</source>
        <translation>La llamada %1 da más valores que parámetros tiene %2 (se esperan %3 y la llamada da %4). Quita los valores de más o añade parámetros a su línea def.</translation>
    </message>
    <message>
        <source>%1() has no parameter named &apos;%2&apos;, so the call cannot give it one.</source>
        <translation>%1() no tiene ningún parámetro llamado &apos;%2&apos;, así que la llamada no le puede dar un valor.</translation>
    </message>
    <message>
        <source>%1, and len() counts only what holds several values, such as texts, lists and dictionaries.</source>
        <translation>%1, y len() solo cuenta lo que guarda varios valores, como textos, listas y diccionarios.</translation>
    </message>
    <message>
        <source>%1, which cannot be gone through one by one as a for loop does.</source>
        <translation>%1, que no se puede recorrer elemento a elemento como hace un bucle for.</translation>
    </message>
    <message>
        <source>To repeat something %1 times, write range(%1).</source>
        <translation>Para repetir algo %1 veces, escribe range(%1).</translation>
    </message>
    <message>
        <source>The program asked for a position past the end of a %1. Positions start at 0, so the last one is one less than its length.</source>
        <translation>El programa pidió una posición que está más allá del final de un valor de tipo %1. Las posiciones empiezan en 0, así que la última es una menos que su longitud.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>%1 is empty, so it has no position %2.</source>
        <translation>%1 no contiene nada, así que no existe la posición %2.</translation>
    </message>
    <message>
        <source>%1 has only one value, at position 0, so there is no position %2.</source>
        <translation>%1 tiene un solo valor, en la posición 0, así que no existe la posición %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n values, at positions 0 to %2, so there is no position %3.</source>
        <translation>
            <numerusform>%1 tiene %n valor, en las posiciones de 0 a %2, así que no existe la posición %3.</numerusform>
            <numerusform>%1 tiene %n valores, en las posiciones de 0 a %2, así que no existe la posición %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no position %2. Positions start at 0, so the last one is len(%1) - 1.</source>
        <translation>%1 no tiene la posición %2. Las posiciones empiezan en 0, así que la última es len(%1) - 1.</translation>
    </message>
    <message>
        <source>The dictionary %1 is empty, so it has no key %2.</source>
        <translation>El diccionario %1 está vacío, así que no tiene la clave %2.</translation>
    </message>
    <message>
        <source>The dictionary has no key %1.</source>
        <translation>El diccionario no tiene la clave %1.</translation>
    </message>
    <message>
        <source>The dictionary %1 has no key %2.</source>
        <translation>El diccionario %1 no tiene la clave %2.</translation>
    </message>
    <message>
        <source>Check the key&apos;s spelling, or give the key a value first.</source>
        <translation>Revisa cómo está escrita la clave, o dale primero un valor a esa clave.</translation>
    </message>
    <message>
        <source>Its first %1 keys (of %2) are: %3.</source>
        <translation>Sus primeras %1 claves (de %2) son: %3.</translation>
    </message>
    <message>
        <source>Its keys are: %1.</source>
        <translation>Sus claves son: %1.</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <translation>¿Querías decir %1?</translation>
    </message>
    <message>
        <source>int() was given an empty text (&apos;&apos;), so there is no number to turn it into.</source>
        <translation>int() recibió un texto vacío (&apos;&apos;), así que no hay ningún número que convertir.</translation>
    </message>
    <message>
        <source>int() cannot read the decimal point in %1: use float(%1) for a decimal number, or int(float(%1)) to drop what follows the point.</source>
        <translation>int() no puede leer el punto decimal de %1: usa float(%1) para un número decimal, o int(float(%1)) para quitar lo que va después del punto.</translation>
    </message>
    <message>
        <source>int() can only turn a text holding a whole number, such as &apos;42&apos;, into a number, and it was given %1.</source>
        <translation>int() solo puede convertir en número un texto que contenga un número entero, como &apos;42&apos;, y recibió %1.</translation>
    </message>
    <message>
        <source>float() was given an empty text (&apos;&apos;), so there is no number to turn it into.</source>
        <translation>float() recibió un texto vacío (&apos;&apos;), así que no hay ningún número que convertir.</translation>
    </message>
    <message>
        <source>float() can only turn a text holding a number, such as &apos;3.5&apos;, into a number, and it was given %1.</source>
        <translation>float() solo puede convertir en número un texto que contenga un número, como &apos;3.5&apos;, y recibió %1.</translation>
    </message>
    <message>
        <source>The module %1 has no %2.</source>
        <translation>El módulo %1 no tiene %2.</translation>
    </message>
    <message>
        <source>%1 is None here: the function that gave it may have no return, and None has no .%2.</source>
        <translation>%1 es None aquí: puede que la función que dio ese valor no tenga return, y None no tiene .%2.</translation>
    </message>
    <message>
        <source>%1, which has no .%2.</source>
        <translation>%1, que no tiene .%2.</translation>
    </message>
    <message>
        <source>Did you mean .%1?</source>
        <translation>¿Querías decir .%1?</translation>
    </message>
    <message>
        <source>In %1, %2 is 0, and no number can be divided by zero. Check %2 before dividing, for example with if %2 != 0:</source>
        <translation>En %1, %2 vale 0, y ningún número se puede dividir por cero. Revisa %2 antes de dividir, por ejemplo con if %2 != 0:</translation>
    </message>
    <message>
        <source>In %1, the number after %2 is 0, and no number can be divided by zero.</source>
        <translation>En %1, el número que va después de %2 es 0, y ningún número se puede dividir por cero.</translation>
    </message>
    <message>
        <source>The program divided by zero here, and no number can be divided by zero. Check the number you divide by before dividing.</source>
        <translation>Aquí el programa dividió por cero, y ningún número se puede dividir por cero. Revisa el número por el que divides antes de dividir.</translation>
    </message>
    <message numerus="yes">
        <source>The function %1() calls itself again and again and never stops: Python gave up %n calls deep. Give %1() a case in which it returns without calling itself, and make every call come closer to it.</source>
        <translation>
            <numerusform>La función %1() se llama a sí misma una y otra vez y nunca para: Python se rindió tras %n llamada. Dale a %1() un caso en el que termine sin llamarse a sí misma, y haz que cada llamada se acerque más a ese caso.</numerusform>
            <numerusform>La función %1() se llama a sí misma una y otra vez y nunca para: Python se rindió tras %n llamadas, una dentro de otra. Dale a %1() un caso en el que termine sin llamarse a sí misma, y haz que cada llamada se acerque más a ese caso.</numerusform>
        </translation>
    </message>
    <message>
        <source>The function %1() calls itself again and again and never stops. Give %1() a case in which it returns without calling itself, and make every call come closer to it.</source>
        <translation>La función %1() se llama a sí misma una y otra vez y nunca para. Dale a %1() un caso en el que termine sin llamarse a sí misma, y haz que cada llamada se acerque más a ese caso.</translation>
    </message>
    <message>
        <source>There is no file %1. Check the path and its spelling.</source>
        <translation>No existe el archivo %1. Revisa la ruta y cómo está escrita.</translation>
    </message>
    <message>
        <source>There is no file %1 in the folder the program runs in, %2. Put the file there, or write its full path.</source>
        <translation>No existe el archivo %1 en la carpeta donde se ejecuta el programa, %2. Pon el archivo ahí o escribe su ruta completa.</translation>
    </message>
    <message>
        <source>Python found %1, but it has no part named %2.</source>
        <translation>Python encontró %1, pero no tiene ninguna parte llamada %2.</translation>
    </message>
    <message>
        <source>Python cannot find its own module &apos;%1&apos;.</source>
        <translation>Python no encuentra su propio módulo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Python cannot find the module &apos;%1&apos;. Did you mean &apos;%2&apos;, which comes with Python?</source>
        <translation>Python no encuentra el módulo &apos;%1&apos;. ¿Querías decir &apos;%2&apos;, que viene con Python?</translation>
    </message>
    <message>
        <source>Python cannot find the module &apos;%1&apos;: it is not part of Python, so it must be installed for this project first.</source>
        <translation>Python no encuentra el módulo &apos;%1&apos;: no forma parte de Python, así que primero hay que instalarlo para este proyecto.</translation>
    </message>
    <message>
        <source>input() was waiting for an answer, but the program&apos;s input had already ended, so there was nothing left to read.</source>
        <translation>input() esperaba una respuesta, pero la entrada del programa ya había terminado, así que no quedaba nada que leer.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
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
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1.%2 MB; the limit is %3 MB).</source>
        <translation>El archivo es demasiado grande para editarlo (%1.%2 MB; el límite es %3 MB).</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text.</source>
        <translation>El archivo no es texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>The file was changed by another program while it was being saved.</source>
        <translation>Otro programa cambió el archivo mientras se guardaba.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>%1 entries in %2 read as &quot;%3&quot;: their names are not valid UTF-8, so they cannot be told apart here. Rename them with another tool.</source>
        <translation>%1 elementos de %2 se leen como &quot;%3&quot;: sus nombres no son UTF-8 válido, así que aquí no se pueden distinguir. Cámbiales el nombre con otra herramienta.</translation>
    </message>
</context>
<context>
    <name>Issue</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
</context>
<context>
    <name>KeywordTypos</name>
    <message>
        <source>&apos;%1&apos; is not a Python keyword. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; no es una palabra clave de Python. ¿Querías decir &apos;%2&apos;?</translation>
    </message>
</context>
<context>
    <name>RunSession</name>
    <message>
        <source>Install %1...</source>
        <translation>Instalar %1...</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto contraste</translation>
    </message>
</context>
<context>
    <name>UndefinedNames</name>
    <message>
        <source>&apos;%1&apos; is not defined. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; no está definido. ¿Querías decir &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined. If you meant the text, write &quot;%1&quot; in quotes.</source>
        <translation>&apos;%1&apos; no está definido. Si querías escribir texto, ponlo entre comillas: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined.</source>
        <translation>&apos;%1&apos; no está definido.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckError</name>
    <message>
        <source>The latest release is not a stable release.</source>
        <translation>La última versión publicada no es una versión estable.</translation>
    </message>
    <message>
        <source>The release metadata is incomplete.</source>
        <translation>Los datos de la versión están incompletos.</translation>
    </message>
    <message>
        <source>The release metadata is missing or invalid.</source>
        <translation>Los datos de la versión faltan o no son válidos.</translation>
    </message>
    <message>
        <source>No valid stable release is available.</source>
        <translation>No hay ninguna versión estable válida.</translation>
    </message>
    <message>
        <source>No connection to the update server.</source>
        <translation>No hay conexión con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>No se pudo buscar actualizaciones.</translation>
    </message>
    <message>
        <source>Could not check for updates: no connection to the update server.</source>
        <translation>No se pudo buscar actualizaciones: no hay conexión con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>Could not check for updates:
%1</source>
        <translation>No se pudo buscar actualizaciones:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::CodeEditor</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Not pasted: the text has a line of %1 characters; the limit is %2.</source>
        <translation>No se ha pegado: el texto tiene una línea de %1 caracteres; el límite es %2.</translation>
    </message>
</context>
<context>
    <name>ostrel::CompletionController</name>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>ostrel::DebugChannel</name>
    <message>
        <source>Cannot create the debugger&apos;s folder: %1</source>
        <translation>No se puede crear la carpeta del depurador: %1</translation>
    </message>
    <message>
        <source>Cannot open the debugger&apos;s channel: %1</source>
        <translation>No se puede abrir el canal del depurador: %1</translation>
    </message>
    <message>
        <source>a message from the debugger is too long</source>
        <translation>un mensaje del depurador es demasiado largo</translation>
    </message>
    <message>
        <source>the debugger sent something that is not a message</source>
        <translation>el depurador envió algo que no es un mensaje</translation>
    </message>
    <message>
        <source>the debugger did not introduce itself</source>
        <translation>el depurador no se presentó</translation>
    </message>
    <message>
        <source>the debugger&apos;s greeting is not understood</source>
        <translation>no se entiende el saludo del depurador</translation>
    </message>
    <message>
        <source>the debugger sent a stop that is not understood</source>
        <translation>el depurador envió una parada que no se entiende</translation>
    </message>
    <message>
        <source>the debugger sent breakpoints that are not understood</source>
        <translation>el depurador envió puntos de interrupción que no se entienden</translation>
    </message>
    <message>
        <source>the debugger sent a message that is not understood</source>
        <translation>el depurador envió un mensaje que no se entiende</translation>
    </message>
    <message>
        <source>the debugger sent an unknown message</source>
        <translation>el depurador envió un mensaje desconocido</translation>
    </message>
    <message>
        <source>… %1 more …</source>
        <translation>… %1 más …</translation>
    </message>
    <message>
        <source>the debugger sent variables that are not understood</source>
        <translation>el depurador envió variables que no se entienden</translation>
    </message>
    <message>
        <source>the debugger sent a prompt that is not understood</source>
        <translation>el depurador envió una petición de entrada que no se entiende</translation>
    </message>
</context>
<context>
    <name>ostrel::DebugSession</name>
    <message>
        <source>The debugger is missing from this installation: %1
</source>
        <translation>Falta el depurador en esta instalación: %1
</translation>
    </message>
    <message>
        <source>The debugger could not be started: %1
</source>
        <translation>No se pudo iniciar el depurador: %1
</translation>
    </message>
    <message>
        <source>status: debugging</source>
        <translation>estado: depurando</translation>
    </message>
    <message>
        <source>status: paused at line %1 (source changed)</source>
        <translation>estado: en pausa en la línea %1 (el código ha cambiado)</translation>
    </message>
    <message>
        <source>status: paused at line %1</source>
        <translation>estado: en pausa en la línea %1</translation>
    </message>
    <message>
        <source>the program set a trace function of its own</source>
        <translation>el programa puso su propia función de rastreo</translation>
    </message>
    <message>
        <source>the program went deeper than the recursion limit allows</source>
        <translation>el programa llegó más hondo de lo que permite el límite de recursión</translation>
    </message>
    <message>
        <source>
Debugging stopped: %1. The program runs on without the debugger.
</source>
        <translation>
La depuración se detuvo: %1. El programa sigue sin el depurador.
</translation>
    </message>
    <message>
        <source>
The debugger sent a message Ostrel cannot read (%1). The program was stopped.
</source>
        <translation>
El depurador envió un mensaje que Ostrel no puede leer (%1). Se detuvo el programa.
</translation>
    </message>
    <message>
        <source>Source changed: the debugger goes on in the code it started with</source>
        <translation>El código ha cambiado: el depurador sigue con el código con el que empezó</translation>
    </message>
    <message>
        <source>Debugging ended</source>
        <translation>Depuración terminada</translation>
    </message>
</context>
<context>
    <name>ostrel::ExplorerModel</name>
    <message>
        <source>%1, 1 issue</source>
        <translation>%1, 1 problema</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n issues</source>
        <translation>
            <numerusform>%1, %n problema</numerusform>
            <numerusform>%1, %n problemas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::FileAccess</name>
    <message>
        <source>The file has a line of %1 characters; the limit is %2.</source>
        <translation>El archivo tiene una línea de %1 caracteres; el límite es %2.</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>no existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>no se pudo leer el disco</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
</context>
<context>
    <name>ostrel::FileExplorer</name>
    <message>
        <source>Minimize commands list</source>
        <translation>Minimizar la lista de comandos</translation>
    </message>
    <message>
        <source>Restore commands list</source>
        <translation>Restaurar la lista de comandos</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;%1&quot;.</source>
        <translation>Un nombre no puede contener &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A name cannot end with a dot (&quot;.&quot;): &quot;%1&quot;.</source>
        <translation>Un nombre no puede terminar en punto (&quot;.&quot;): &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A name cannot end with a space: &quot;%1&quot;.</source>
        <translation>Un nombre no puede terminar en espacio: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorador</translation>
    </message>
    <message>
        <source>Minimize explorer</source>
        <translation>Minimizar el explorador</translation>
    </message>
    <message>
        <source>Maximize or restore explorer</source>
        <translation>Maximizar o restaurar el explorador</translation>
    </message>
    <message>
        <source>Key Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not open file:
%1

Its name is not valid UTF-8 text, so it cannot be opened or saved under that name. Rename it first.</source>
        <translation>No se pudo abrir el archivo:
%1

Su nombre no es texto UTF-8 válido, así que no se puede abrir ni guardar con ese nombre. Cámbiale el nombre primero.</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Could not create file:
%1</source>
        <translation>No se pudo crear el archivo:
%1</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Could not create folder:
%1</source>
        <translation>No se pudo crear la carpeta:
%1</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Could not rename:
%1</source>
        <translation>No se pudo cambiar el nombre:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>¿Seguro que quieres eliminar %1?</translation>
    </message>
    <message>
        <source>Could not delete:
%1</source>
        <translation>No se pudo eliminar:
%1</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Could not open file manager for %1</source>
        <translation>No se pudo abrir el gestor de archivos para %1</translation>
    </message>
    <message>
        <source>No commands available</source>
        <translation>No hay comandos disponibles</translation>
    </message>
    <message>
        <source>Project files</source>
        <translation>Archivos del proyecto</translation>
    </message>
</context>
<context>
    <name>ostrel::FindBar</name>
    <message>
        <source>Find in file (Ctrl+F)</source>
        <translation>Buscar en el archivo (Ctrl+F)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Barra de búsqueda</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>Buscar en el archivo</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Coincidencia anterior</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Coincidencia siguiente</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
</context>
<context>
    <name>ostrel::InlineInputOutput</name>
    <message numerus="yes">
        <source>... %1 earlier lines not shown ...</source>
        <translation>
            <numerusform>... no se muestra %1 línea anterior ...</numerusform>
            <numerusform>... no se muestran %1 líneas anteriores ...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::KeyboardReference</name>
    <message>
        <source>Keyboard Reference</source>
        <translation>Referencia del teclado</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindow</name>
    <message>
        <source>Absolute Line Numbers (Default)</source>
        <translation>Números de línea absolutos (predeterminado)</translation>
    </message>
    <message>
        <source>Relative Line Numbers (Advanced)</source>
        <translation>Números de línea relativos (avanzado)</translation>
    </message>
    <message>
        <source>Hybrid Line Numbers (Neovim)</source>
        <translation>Números de línea híbridos (Neovim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Run the current Python file</source>
        <translation>Ejecutar el archivo de Python actual</translation>
    </message>
    <message>
        <source>Debug the current Python file (F5)</source>
        <translation>Depurar el archivo de Python actual (F5)</translation>
    </message>
    <message>
        <source>Minimize output and terminal</source>
        <translation>Minimizar la salida y el terminal</translation>
    </message>
    <message>
        <source>Maximize or restore output</source>
        <translation>Maximizar o restaurar la salida</translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation>Mover la salida a la derecha</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Closed %1: it was deleted</source>
        <translation>Se cerró %1: se había eliminado</translation>
    </message>
    <message>
        <source>Python Files (*.py)</source>
        <translation>Archivos de Python (*.py)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>¿Guardar los cambios de %1 antes de cerrar?</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <source>File name (.py):</source>
        <translation>Nombre del archivo (.py):</translation>
    </message>
    <message>
        <source>A file named &apos;%1&apos; already exists at:
%2</source>
        <translation>Ya existe un archivo llamado &apos;%1&apos; en:
%2</translation>
    </message>
    <message>
        <source>Could not create file:
%1

%2</source>
        <translation>No se pudo crear el archivo:
%1

%2</translation>
    </message>
    <message>
        <source>New file: %1</source>
        <translation>Nuevo archivo: %1</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Could not open file:
%1

%2</source>
        <translation>No se pudo abrir el archivo:
%1

%2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Se abrió %1</translation>
    </message>
    <message>
        <source>Could not save file:
%1

%2</source>
        <translation>No se pudo guardar el archivo:
%1

%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Se guardó %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>A program is still running. Stop it and quit?</source>
        <translation>Hay un programa en marcha. ¿Detenerlo y salir?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New Project...</source>
        <translation>Nuevo proyecto...</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Abrir archivo...</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Abrir carpeta...</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Cerrar proyecto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;jecutar</translation>
    </message>
    <message>
        <source>Run File</source>
        <translation>Ejecutar archivo</translation>
    </message>
    <message>
        <source>Stop Running</source>
        <translation>Detener la ejecución</translation>
    </message>
    <message>
        <source>Debug File</source>
        <translation>Depurar archivo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation>Pasar por encima</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>Entrar en la función</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>Salir de la función</translation>
    </message>
    <message>
        <source>Python Environment...</source>
        <translation>Entorno de Python...</translation>
    </message>
    <message>
        <source>Manage Packages...</source>
        <translation>Gestionar paquetes...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Show Explorer</source>
        <translation>Mostrar el explorador</translation>
    </message>
    <message>
        <source>Show Output</source>
        <translation>Mostrar la salida</translation>
    </message>
    <message>
        <source>Show Terminal</source>
        <translation>Mostrar el terminal</translation>
    </message>
    <message>
        <source>Show Key Shortcuts</source>
        <translation>Mostrar los atajos de teclado</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Restaurar la disposición</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Restablecer el zoom</translation>
    </message>
    <message>
        <source>&amp;Terminal</source>
        <translation>&amp;Terminal</translation>
    </message>
    <message>
        <source>Focus Terminal</source>
        <translation>Ir al terminal</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <translation>&amp;Números de línea</translation>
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
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Keyboard Reference</source>
        <translation>Referencia del teclado</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>Acerca de Ostrel</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Barra de búsqueda</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>Buscar en el archivo</translation>
    </message>
    <message>
        <source>Comment or uncomment the lines</source>
        <translation>Comentar o descomentar las líneas</translation>
    </message>
    <message>
        <source>Retype every occurrence of the word</source>
        <translation>Reescribir todas las apariciones de la palabra</translation>
    </message>
    <message>
        <source>Show completions</source>
        <translation>Mostrar sugerencias de completado</translation>
    </message>
    <message>
        <source>Indent the lines, or take the completion</source>
        <translation>Sangrar las líneas o aceptar la sugerencia</translation>
    </message>
    <message>
        <source>Unindent the lines</source>
        <translation>Quitar la sangría de las líneas</translation>
    </message>
    <message>
        <source>Zoom in, zoom out</source>
        <translation>Acercar, alejar</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Next pane, previous pane (Explorer, Editor, Output, Terminal, Variables)</source>
        <translation>Panel siguiente, panel anterior (Explorador, Editor, Salida, Terminal, Variables)</translation>
    </message>
    <message>
        <source>Output, Terminal, Variables</source>
        <translation>Salida, Terminal, Variables</translation>
    </message>
    <message>
        <source>Back to the editor</source>
        <translation>Volver al editor</translation>
    </message>
    <message>
        <source>Next match, previous match</source>
        <translation>Coincidencia siguiente, coincidencia anterior</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>versión desconocida</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>no se pudo iniciar</translation>
    </message>
    <message>
        <source>did not answer</source>
        <translation>no respondió</translation>
    </message>
    <message>
        <source>Copyright (c) 2027 The Ostrel developers.
Ostrel is free software under the MIT License.
Qt is used under the GNU LGPL version 3, Python under the PSF License.</source>
        <translation>Copyright (c) 2027 Los desarrolladores de Ostrel.
Ostrel es software libre con la licencia MIT.
Qt se usa con la GNU LGPL versión 3, Python con la licencia PSF.</translation>
    </message>
    <message>
        <source>Ostrel %1
A small Python IDE for learners.

Qt: %2
Python for Run File: %3

%4</source>
        <translation>Ostrel %1
Un pequeño IDE de Python para aprender.

Qt: %2
Python para Ejecutar archivo: %3

%4</translation>
    </message>
    <message>
        <source>Ostrel cannot create the project folder at:
%1

%2

Please choose a different writable location.</source>
        <translation>Ostrel no puede crear la carpeta del proyecto en:
%1

%2

Elige otro lugar donde se pueda escribir.</translation>
    </message>
    <message>
        <source>Ostrel wants to create a project folder in your home directory:
%1

Allow it?</source>
        <translation>Ostrel quiere crear una carpeta de proyecto en tu carpeta personal:
%1

¿Lo permites?</translation>
    </message>
    <message>
        <source>Permission denied while creating the project folder:
%1

%2

Please choose a different writable location.</source>
        <translation>Permiso denegado al crear la carpeta del proyecto:
%1

%2

Elige otro lugar donde se pueda escribir.</translation>
    </message>
    <message>
        <source>Choose a writable project folder</source>
        <translation>Elige una carpeta de proyecto donde se pueda escribir</translation>
    </message>
    <message>
        <source>New Project Folder</source>
        <translation>Nueva carpeta de proyecto</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Nombre del proyecto:</translation>
    </message>
    <message>
        <source>A project folder named &apos;%1&apos; already exists at:
%2</source>
        <translation>Ya existe una carpeta de proyecto llamada &apos;%1&apos; en:
%2</translation>
    </message>
    <message>
        <source>Could not create project folder:
%1

%2</source>
        <translation>No se pudo crear la carpeta del proyecto:
%1

%2</translation>
    </message>
    <message>
        <source>Project folder opened: %1</source>
        <translation>Carpeta del proyecto abierta: %1</translation>
    </message>
    <message>
        <source>Project folder created at:
%1

Create a starter .py file in it now?</source>
        <translation>Carpeta del proyecto creada en:
%1

¿Crear ahora un archivo .py inicial en ella?</translation>
    </message>
    <message>
        <source>Starter Python File</source>
        <translation>Archivo de Python inicial</translation>
    </message>
    <message>
        <source>Could not create starter file:
%1

%2</source>
        <translation>No se pudo crear el archivo inicial:
%1

%2</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Workspace: %1</source>
        <translation>Espacio de trabajo: %1</translation>
    </message>
    <message>
        <source>Project closed</source>
        <translation>Proyecto cerrado</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Recuperar trabajo sin guardar</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>El archivo cambió en el disco</translation>
    </message>
    <message>
        <source>Autosave is off: unsaved work cannot be kept in %1 (%2).</source>
        <translation>El guardado automático está desactivado: el trabajo sin guardar no se puede conservar en %1 (%2).</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 are too large to restore (%3) and were removed.</source>
        <translation>Los cambios sin guardar en %1, del %2, son demasiado grandes para restaurarlos (%3) y se han eliminado.</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were found.</source>
        <translation>Se encontraron cambios sin guardar en %1, del %2.</translation>
    </message>
    <message>
        <source>

No project folder is open.</source>
        <translation>

No hay ninguna carpeta de proyecto abierta.</translation>
    </message>
    <message>
        <source>

The file lies outside the open project folder %1.</source>
        <translation>

El archivo está fuera de la carpeta del proyecto abierta %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Descartar todo</translation>
    </message>
    <message>
        <source>Restored unsaved changes to %1</source>
        <translation>Se restauraron los cambios sin guardar de %1</translation>
    </message>
    <message>
        <source>Deleted on disk: %1 (Save writes it back)</source>
        <translation>Eliminado del disco: %1 (Guardar lo vuelve a escribir)</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program.

Reload it and put your edits in the recovery store, or keep your changes?</source>
        <translation>Otro programa cambió %1 en el disco.

¿Recargarlo y guardar tus cambios en el almacén de recuperación, o quedarte con tus cambios?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Keep My Changes</source>
        <translation>Mantener mis cambios</translation>
    </message>
    <message>
        <source>Could not keep your edits in the recovery store, so %1 was not reloaded.</source>
        <translation>No se pudieron guardar tus cambios en el almacén de recuperación, así que %1 no se ha recargado.</translation>
    </message>
    <message>
        <source>Could not reload %1: %2</source>
        <translation>No se pudo recargar %1: %2</translation>
    </message>
    <message>
        <source>Reloaded %1: changed on disk</source>
        <translation>Se recargó %1: cambió en el disco</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened or saved.

Overwrite it with your text?</source>
        <translation>%1 cambió en el disco desde que se abrió o se guardó.

¿Sobrescribirlo con tu texto?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation>Creando el entorno de Python del proyecto…</translation>
    </message>
    <message>
        <source>Python environment ready: %1</source>
        <translation>Entorno de Python listo: %1</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation>No se pudo crear el entorno de Python del proyecto: %1</translation>
    </message>
    <message>
        <source>Python Environment</source>
        <translation>Entorno de Python</translation>
    </message>
    <message>
        <source>Open a project folder first: the environment belongs to a project.</source>
        <translation>Abre primero una carpeta de proyecto: el entorno pertenece a un proyecto.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is being created.</source>
        <translation>Se está creando el entorno de Python del proyecto.</translation>
    </message>
    <message>
        <source>This project runs with its own Python environment:
%1

Interpreter: %2

Re-creating the environment removes the packages installed in it.</source>
        <translation>Este proyecto se ejecuta con su propio entorno de Python:
%1

Intérprete: %2

Volver a crear el entorno elimina los paquetes instalados en él.</translation>
    </message>
    <message>
        <source>Re-create</source>
        <translation>Volver a crear</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken:
%1

Its interpreter is missing or cannot run. Re-creating the environment makes it work again; its packages must then be installed again.</source>
        <translation>El entorno de Python del proyecto está roto:
%1

Su intérprete falta o no se puede ejecutar. Volver a crear el entorno lo arregla; después hay que instalar de nuevo sus paquetes.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: it runs with
%1

Creating one makes %2 with its own interpreter and packages.</source>
        <translation>Este proyecto aún no tiene un entorno de Python propio: se ejecuta con
%1

Al crear uno se hace %2 con su propio intérprete y sus paquetes.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Manage Packages</source>
        <translation>Gestionar paquetes</translation>
    </message>
    <message>
        <source>Open a project folder first: packages are installed into a project&apos;s environment.</source>
        <translation>Abre primero una carpeta de proyecto: los paquetes se instalan en el entorno de un proyecto.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken: Run &gt; Python Environment... creates it again.</source>
        <translation>El entorno de Python del proyecto está roto: Ejecutar &gt; Entorno de Python... lo vuelve a crear.</translation>
    </message>
    <message>
        <source>Not run: the text was not saved, and the file on disk is not what the editor shows.</source>
        <translation>No se ha ejecutado: el texto no se guardó y el archivo del disco no es lo que muestra el editor.</translation>
    </message>
    <message>
        <source>Continue (F5)</source>
        <translation>Continuar (F5)</translation>
    </message>
    <message>
        <source>Stop the running Python program</source>
        <translation>Detener el programa de Python en marcha</translation>
    </message>
    <message>
        <source>Open a project folder or file first to run git push.</source>
        <translation>Abre primero una carpeta de proyecto o un archivo para hacer git push.</translation>
    </message>
    <message>
        <source>Could not start git push:
%1</source>
        <translation>No se pudo iniciar git push:
%1</translation>
    </message>
    <message>
        <source>Welcome to Ostrel</source>
        <translation>Te damos la bienvenida a Ostrel</translation>
    </message>
    <message>
        <source>A simple and lightweight Python Development Environment</source>
        <translation>Un entorno de desarrollo de Python sencillo y ligero</translation>
    </message>
    <message>
        <source>Get Started with these commands</source>
        <translation>Empieza con estos comandos</translation>
    </message>
    <message>
        <source>To run a Python file, open it and press Ctrl+R: its output appears in the Output panel below.</source>
        <translation>Para ejecutar un archivo de Python, ábrelo y pulsa Ctrl+R: lo que muestre aparece abajo, en el panel Salida.</translation>
    </message>
    <message>
        <source>Enjoy using Ostrel. Happy coding!</source>
        <translation>Disfruta de Ostrel. ¡Feliz programación!</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>El del sistema</translation>
    </message>
    <message>
        <source>Ostrel will follow the system&apos;s language the next time it starts.</source>
        <translation>La próxima vez que se inicie, Ostrel usará el idioma del sistema.</translation>
    </message>
    <message>
        <source>Ostrel will be shown in %1 the next time it starts.</source>
        <translation>La próxima vez que se inicie, Ostrel se mostrará en %1.</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Editor de código</translation>
    </message>
    <message>
        <source>The open file</source>
        <translation>El archivo abierto</translation>
    </message>
    <message>
        <source>Explorer panel</source>
        <translation>Panel del explorador</translation>
    </message>
    <message>
        <source>Terminal panel</source>
        <translation>Panel del terminal</translation>
    </message>
    <message>
        <source>Debugger panel</source>
        <translation>Panel del depurador</translation>
    </message>
    <message>
        <source>Output panel</source>
        <translation>Panel de salida</translation>
    </message>
    <message>
        <source>1 issue</source>
        <translation>1 problema</translation>
    </message>
    <message numerus="yes">
        <source>%n issues</source>
        <translation>
            <numerusform>%n problema</numerusform>
            <numerusform>%n problemas</numerusform>
        </translation>
    </message>
    <message>
        <source>No issues in this file</source>
        <translation>No hay problemas en este archivo</translation>
    </message>
    <message>
        <source>Next Issue</source>
        <translation>Problema siguiente</translation>
    </message>
    <message>
        <source>Previous Issue</source>
        <translation>Problema anterior</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <source>Font of the Editor, Output and Terminal</source>
        <translation>Fuente del editor, la salida y el terminal</translation>
    </message>
    <message>
        <source>Welcome page</source>
        <translation>Página de bienvenida</translation>
    </message>
    <message>
        <source>Output, at the &gt;&gt;&gt; prompt</source>
        <translation>Salida, en el indicador &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Earlier line, later line of this shell</source>
        <translation>Línea anterior, línea siguiente de esta consola</translation>
    </message>
    <message>
        <source>Interrupt the program or the line that runs (KeyboardInterrupt)</source>
        <translation>Interrumpir el programa o la línea que se ejecuta (KeyboardInterrupt)</translation>
    </message>
    <message>
        <source>End the shell after a run</source>
        <translation>Cerrar la consola tras una ejecución</translation>
    </message>
    <message>
        <source>While paused, lines run in the stopped frame. Assigning to a variable the function already has takes effect; a new name stays at the prompt (the function does not see it), and del of a local does not remove it</source>
        <translation>En pausa, las líneas se ejecutan en la función detenida. Dar un valor a una variable que la función ya tiene surte efecto; un nombre nuevo se queda en el indicador (la función no lo ve) y del no borra una variable local</translation>
    </message>
</context>
<context>
    <name>ostrel::ManagePackagesDialog</name>
    <message>
        <source>Manage Packages</source>
        <translation>Gestionar paquetes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Package name, for example requests or requests==2.31</source>
        <translation>Nombre del paquete, por ejemplo requests o requests==2.31</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was installed.</source>
        <translation>Se instaló &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was uninstalled.</source>
        <translation>Se desinstaló &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was upgraded.</source>
        <translation>Se actualizó &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: Install creates one first.</source>
        <translation>Este proyecto aún no tiene un entorno de Python propio: Instalar crea uno primero.</translation>
    </message>
    <message>
        <source>Listing the installed packages…</source>
        <translation>Buscando los paquetes instalados…</translation>
    </message>
    <message>
        <source>Stopping pip…</source>
        <translation>Deteniendo pip…</translation>
    </message>
    <message>
        <source>No packages are installed in this environment yet.</source>
        <translation>Todavía no hay paquetes instalados en este entorno.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment was created.</source>
        <translation>Se creó el entorno de Python del proyecto.</translation>
    </message>
    <message>
        <source>Installing &apos;%1&apos;…</source>
        <translation>Instalando &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation>No se pudo crear el entorno de Python del proyecto: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a package name.</source>
        <translation>&apos;%1&apos; no es un nombre de paquete.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet. Create one now?</source>
        <translation>Este proyecto aún no tiene un entorno de Python propio. ¿Crear uno ahora?</translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation>Creando el entorno de Python del proyecto…</translation>
    </message>
    <message>
        <source>Uninstalling &apos;%1&apos;…</source>
        <translation>Desinstalando &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>Upgrading &apos;%1&apos;…</source>
        <translation>Actualizando &apos;%1&apos;…</translation>
    </message>
</context>
<context>
    <name>ostrel::OccurrenceEditor</name>
    <message numerus="yes">
        <source>Editing %1 occurrences of &apos;%2&apos; (Esc to finish)</source>
        <translation>
            <numerusform>Editando %1 aparición de &apos;%2&apos; (Esc para terminar)</numerusform>
            <numerusform>Editando %1 apariciones de &apos;%2&apos; (Esc para terminar)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::OpenDocument</name>
    <message>
        <source>The text has no file yet.</source>
        <translation>El texto aún no tiene archivo.</translation>
    </message>
</context>
<context>
    <name>ostrel::PackageManager</name>
    <message>
        <source>Could not reach the package index: check the internet connection.</source>
        <translation>No se pudo conectar con el índice de paquetes: revisa la conexión a internet.</translation>
    </message>
    <message>
        <source>The download of &apos;%1&apos; arrived damaged: try again.</source>
        <translation>La descarga de &apos;%1&apos; llegó dañada: inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be built for this Python.</source>
        <translation>No se pudo compilar &apos;%1&apos; para este Python.</translation>
    </message>
    <message>
        <source>No package named &apos;%1&apos; was found.</source>
        <translation>No se encontró ningún paquete llamado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>This project has no Python environment yet.</source>
        <translation>Este proyecto aún no tiene entorno de Python.</translation>
    </message>
    <message>
        <source>The installed packages could not be listed.</source>
        <translation>No se pudo obtener la lista de paquetes instalados.</translation>
    </message>
    <message>
        <source>The installed packages could not be listed:
%1</source>
        <translation>No se pudo obtener la lista de paquetes instalados:
%1</translation>
    </message>
    <message>
        <source>The environment&apos;s Python could not be started: %1</source>
        <translation>No se pudo iniciar el Python del entorno: %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not installed in this environment.</source>
        <translation>&apos;%1&apos; no está instalado en este entorno.</translation>
    </message>
    <message>
        <source>pip stopped unexpectedly.</source>
        <translation>pip se detuvo de forma inesperada.</translation>
    </message>
    <message>
        <source>pip could not finish (exit code %1).</source>
        <translation>pip no pudo terminar (código de salida %1).</translation>
    </message>
</context>
<context>
    <name>ostrel::PanelLayout</name>
    <message>
        <source>Output and terminal minimized. Use View to show them.</source>
        <translation>Salida y terminal minimizados. Usa Ver para mostrarlos.</translation>
    </message>
    <message>
        <source>Explorer minimized. Use View to show it.</source>
        <translation>Explorador minimizado. Usa Ver para mostrarlo.</translation>
    </message>
    <message>
        <source>Move output to bottom</source>
        <translation>Mover la salida abajo</translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation>Mover la salida a la derecha</translation>
    </message>
</context>
<context>
    <name>ostrel::PythonEnvironment</name>
    <message>
        <source>Creating the environment %1
</source>
        <translation>Creando el entorno %1
</translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2</source>
        <translation>No se pudo iniciar Python (%1): %2</translation>
    </message>
    <message>
        <source>Creating the environment was cancelled.</source>
        <translation>Se canceló la creación del entorno.</translation>
    </message>
    <message>
        <source>This computer&apos;s Python cannot make environments: its venv support (the python3-venv package on Debian and Ubuntu) is not installed.</source>
        <translation>El Python de este equipo no puede crear entornos: no está instalado su soporte para venv (el paquete python3-venv en Debian y Ubuntu).</translation>
    </message>
    <message>
        <source>The environment could not be created.</source>
        <translation>No se pudo crear el entorno.</translation>
    </message>
    <message>
        <source>The environment could not be created:
%1</source>
        <translation>No se pudo crear el entorno:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::RunSession</name>
    <message numerus="yes">
        <source>Code Issues  (%n problem)
</source>
        <translation>
            <numerusform>Problemas del código  (%n problema)
</numerusform>
            <numerusform>Problemas del código  (%n problemas)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Code Issues  (%n problems)
</source>
        <translation>
            <numerusform>Problemas del código  (%n problema)
</numerusform>
            <numerusform>Problemas del código  (%n problemas)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Project Path: %1

</source>
        <translation>Ruta del proyecto: %1

</translation>
    </message>
    <message>
        <source>status: ready</source>
        <translation>estado: listo</translation>
    </message>
    <message>
        <source>Possible problems (%1):
</source>
        <translation>Posibles problemas (%1):
</translation>
    </message>
    <message>
        <source>Running at %1
</source>
        <translation>Ejecutando %1
</translation>
    </message>
    <message>
        <source>Debugging at %1
</source>
        <translation>Depurando %1
</translation>
    </message>
    <message>
        <source>status: running</source>
        <translation>estado: ejecutando</translation>
    </message>
    <message>
        <source>

The program was stopped.</source>
        <translation>

Se detuvo el programa.</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>Detenido a la fuerza</translation>
    </message>
    <message>
        <source>
Process stopped.
</source>
        <translation>
Proceso detenido.
</translation>
    </message>
    <message>
        <source>
Process finished with exit code %1. Thank You for using Ostrel!
</source>
        <translation>
Proceso terminado con código de salida %1. ¡Gracias por usar Ostrel!
</translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2
</source>
        <translation>No se pudo iniciar Python (%1): %2
</translation>
    </message>
    <message>
        <source>
The shell sent a message Ostrel cannot read (%1). The program was stopped.
</source>
        <translation>
La consola envió un mensaje que Ostrel no puede leer (%1). Se detuvo el programa.
</translation>
    </message>
    <message>
        <source>
The shell has ended.
</source>
        <translation>
La consola ha terminado.
</translation>
    </message>
    <message>
        <source>
The shell has ended (exit code %1).
</source>
        <translation>
La consola ha terminado (código de salida %1).
</translation>
    </message>
</context>
<context>
    <name>ostrel::ShellChannel</name>
    <message>
        <source>Cannot create the shell&apos;s folder: %1</source>
        <translation>No se puede crear la carpeta de la consola: %1</translation>
    </message>
    <message>
        <source>Cannot open the shell&apos;s channel: %1</source>
        <translation>No se puede abrir el canal de la consola: %1</translation>
    </message>
    <message>
        <source>a message from the runner is too long</source>
        <translation>un mensaje del ejecutor es demasiado largo</translation>
    </message>
    <message>
        <source>the runner sent something that is not a message</source>
        <translation>el ejecutor envió algo que no es un mensaje</translation>
    </message>
    <message>
        <source>the runner did not introduce itself</source>
        <translation>el ejecutor no se presentó</translation>
    </message>
    <message>
        <source>the runner&apos;s greeting is not understood</source>
        <translation>no se entiende el saludo del ejecutor</translation>
    </message>
    <message>
        <source>the runner sent a message that is not understood</source>
        <translation>el ejecutor envió un mensaje que no se entiende</translation>
    </message>
    <message>
        <source>the runner sent variables that are not understood</source>
        <translation>el ejecutor envió variables que no se entienden</translation>
    </message>
    <message>
        <source>the runner sent a prompt that is not understood</source>
        <translation>el ejecutor envió una petición de entrada que no se entiende</translation>
    </message>
    <message>
        <source>the runner sent an unknown message</source>
        <translation>el ejecutor envió un mensaje desconocido</translation>
    </message>
    <message>
        <source>the runner sent an error that is not understood</source>
        <translation>el ejecutor envió un error que no se entiende</translation>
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
        <translation>Minimizar el terminal</translation>
    </message>
    <message>
        <source>Maximize or restore terminal</source>
        <translation>Maximizar o restaurar el terminal</translation>
    </message>
    <message>
        <source>(A command is already running, please wait.)</source>
        <translation>(Ya hay un comando en marcha; espera, por favor.)</translation>
    </message>
    <message>
        <source>cd: %1: %2</source>
        <translation>cd: %1: %2</translation>
    </message>
    <message>
        <source>cd: no such directory: %1</source>
        <translation>cd: no existe la carpeta: %1</translation>
    </message>
    <message>
        <source>This Python is managed by the system. Use Run &gt; Manage Packages to give this project its own environment.
</source>
        <translation>Este Python lo gestiona el sistema. Usa Ejecutar &gt; Gestionar paquetes para dar a este proyecto su propio entorno.
</translation>
    </message>
    <message>
        <source>Could not start %1: %2
</source>
        <translation>No se pudo iniciar %1: %2
</translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateCheck</name>
    <message>
        <source>Could not check for updates:
Unable to compare the installed and published versions.</source>
        <translation>No se pudo buscar actualizaciones:
No se pueden comparar la versión instalada y la publicada.</translation>
    </message>
    <message>
        <source>Ostrel %1 is available (installed: %2). Open the download page?</source>
        <translation>Ya está disponible Ostrel %1 (instalada: %2). ¿Abrir la página de descarga?</translation>
    </message>
    <message>
        <source>Could not open the download page:
%1</source>
        <translation>No se pudo abrir la página de descarga:
%1</translation>
    </message>
    <message>
        <source>Ostrel is up to date (version %1).</source>
        <translation>Ostrel está al día (versión %1).</translation>
    </message>
</context>
<context>
    <name>ostrel::VariablesView</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Continue (F5)</source>
        <translation>Continuar (F5)</translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation>Pasar por encima</translation>
    </message>
    <message>
        <source>Step Over (F10)</source>
        <translation>Pasar por encima (F10)</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>Entrar en la función</translation>
    </message>
    <message>
        <source>Step Into (F11)</source>
        <translation>Entrar en la función (F11)</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>Salir de la función</translation>
    </message>
    <message>
        <source>Step Out (Shift+F11)</source>
        <translation>Salir de la función (Mayús+F11)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>Detener (Ctrl+.)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Stopped by an exception at line %1</source>
        <translation>Detenido por una excepción en la línea %1</translation>
    </message>
    <message>
        <source>Paused at line %1</source>
        <translation>En pausa en la línea %1</translation>
    </message>
    <message>
        <source>%1 returned</source>
        <translation>%1 devolvió</translation>
    </message>
    <message>
        <source>%1  (global)</source>
        <translation>%1  (global)</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Not debugging (F5 debugs the current file)</source>
        <translation>Sin depurar (F5 depura el archivo actual)</translation>
    </message>
    <message>
        <source>%1  (source changed)</source>
        <translation>%1  (el código ha cambiado)</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>After the run</source>
        <translation>Después de la ejecución</translation>
    </message>
</context>
</TS>
