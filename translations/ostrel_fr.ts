<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Syntax error.</source>
        <translation>Erreur de syntaxe.</translation>
    </message>
    <message>
        <source>Possible keyword typo.</source>
        <translation>Faute de frappe possible dans un mot-clé.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; n&apos;est pas du Python valide. Vouliez-vous dire &apos;%2&apos;&#xa0;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python.</source>
        <translation>&apos;%1&apos; n&apos;est pas du Python valide.</translation>
    </message>
    <message>
        <source>name error.</source>
        <translation>erreur de nom.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; n&apos;est pas reconnu. Vouliez-vous dire &apos;%2&apos;&#xa0;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Check the spelling or name.</source>
        <translation>&apos;%1&apos; n&apos;est pas reconnu. Vérifiez l&apos;orthographe du nom.</translation>
    </message>
</context>
<context>
    <name>ErrorExplanations</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>une valeur</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>True or False</source>
        <translation>True ou False</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>a tuple</source>
        <translation>un tuple</translation>
    </message>
    <message>
        <source>a dictionary</source>
        <translation>un dictionnaire</translation>
    </message>
    <message>
        <source>a set</source>
        <translation>un ensemble</translation>
    </message>
    <message>
        <source>a function</source>
        <translation>une fonction</translation>
    </message>
    <message>
        <source>a class</source>
        <translation>une classe</translation>
    </message>
    <message>
        <source>a module</source>
        <translation>un module</translation>
    </message>
    <message>
        <source>a value of type %1</source>
        <translation>une valeur de type %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>le nombre %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <translation>le texte %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>la liste %1</translation>
    </message>
    <message>
        <source>the tuple %1</source>
        <translation>le tuple %1</translation>
    </message>
    <message>
        <source>the dictionary %1</source>
        <translation>le dictionnaire %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 est %2</translation>
    </message>
    <message>
        <source>This value is %1</source>
        <translation>Cette valeur est %1</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;. Did you mean %2?</source>
        <translation>Python ne connaît pas le nom &apos;%1&apos;. Vouliez-vous dire %2&#xa0;?</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;: nothing in the program made a function with that name before this line.</source>
        <translation>Python ne connaît pas le nom &apos;%1&apos;&#xa0;: rien dans le programme n&apos;a créé de fonction portant ce nom avant cette ligne.</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;: nothing in the program gave it a value before this line. If you meant the text, write &quot;%1&quot; in quotes.</source>
        <translation>Python ne connaît pas le nom &apos;%1&apos;&#xa0;: rien dans le programme ne lui a donné de valeur avant cette ligne. Si vous vouliez écrire du texte, mettez-le entre guillemets&#xa0;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This line gives &apos;%1&apos; a value inside %2(), which makes &apos;%1&apos; a name of %2() alone, so it cannot be read here before it has one. To change the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>Cette ligne donne une valeur à &apos;%1&apos; dans %2(), ce qui fait de &apos;%1&apos; un nom propre à %2()&#xa0;: on ne peut donc pas le lire ici avant qu&apos;il en ait une. Pour modifier la variable %1 située hors de la fonction, écrivez global %1 comme première ligne de %2().</translation>
    </message>
    <message>
        <source>Line %3 gives &apos;%1&apos; a value inside %2(), which makes &apos;%1&apos; a name of %2() alone, and here it is read before it has one. To use the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>La ligne %3 donne une valeur à &apos;%1&apos; dans %2(), ce qui fait de &apos;%1&apos; un nom propre à %2(), et ici on le lit avant qu&apos;il en ait une. Pour utiliser la variable %1 située hors de la fonction, écrivez global %1 comme première ligne de %2().</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given a value somewhere inside %2(), which makes it a name of %2() alone, and here it is read before it has one. To use the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>&apos;%1&apos; reçoit une valeur quelque part dans %2(), ce qui en fait un nom propre à %2(), et ici on le lit avant qu&apos;il en ait une. Pour utiliser la variable %1 située hors de la fonction, écrivez global %1 comme première ligne de %2().</translation>
    </message>
    <message>
        <source>%1, which is %2</source>
        <translation>%1, qui est %2</translation>
    </message>
    <message>
        <source>You tried to join %1 and %2. Turn the number into text with str(%3), or write it inside the text: &quot;%4&quot;.</source>
        <translation>Vous avez essayé d&apos;assembler %1 et %2. Transformez le nombre en texte avec str(%3), ou écrivez-le dans le texte&#xa0;: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>You tried to join %1 and %2. Turn the number into text with str(%3), or use an f-string: %4.</source>
        <translation>Vous avez essayé d&apos;assembler %1 et %2. Transformez le nombre en texte avec str(%3), ou utilisez une f-string&#xa0;: %4.</translation>
    </message>
    <message>
        <source>You tried to add %1 and %2. To add them as numbers, turn the text into a number with int(%3); to join them as text, write str(%4) + %3.</source>
        <translation>Vous avez essayé d&apos;additionner %1 et %2. Pour les additionner comme des nombres, transformez le texte en nombre avec int(%3)&#xa0;; pour les assembler comme du texte, écrivez str(%4) + %3.</translation>
    </message>
    <message>
        <source>You tried to use %1 on %2 and %3, and Python cannot do that with these kinds of values.</source>
        <translation>Vous avez essayé d&apos;utiliser %1 avec %2 et %3, et Python ne peut pas faire cela avec ces types de valeurs.</translation>
    </message>
    <message>
        <source>%1, not a function, so it cannot be called with ( ).</source>
        <translation>%1 et non une fonction, on ne peut donc pas l&apos;appeler avec ( ).</translation>
    </message>
    <message>
        <source>The program gave %1 a value of its own, which hides Python&apos;s %1(): give your value another name.</source>
        <translation>Le programme a donné à %1 sa propre valeur, qui cache le %1() de Python&#xa0;: donnez un autre nom à votre valeur.</translation>
    </message>
    <message>
        <source>To multiply, put * before the bracket.</source>
        <translation>Pour multiplier, mettez * avant la parenthèse.</translation>
    </message>
    <message>
        <source>This value</source>
        <translation>Cette valeur</translation>
    </message>
    <message>
        <source>%1 is None here, so it cannot be used with [ ]: the function that gave it may have no return.</source>
        <translation>%1 vaut None ici, on ne peut donc pas l&apos;utiliser avec [ ]&#xa0;: la fonction qui a donné cette valeur n&apos;a peut-être pas de return.</translation>
    </message>
    <message>
        <source>%1 is a function: call it with ( ), not [ ].</source>
        <translation>%1 est une fonction&#xa0;: appelez-la avec ( ), pas avec [ ].</translation>
    </message>
    <message>
        <source>%1, which cannot be used with [ ]. Only texts, lists, tuples and dictionaries can.</source>
        <translation>%1, qu&apos;on ne peut pas utiliser avec [ ]. Seuls les textes, les listes, les tuples et les dictionnaires le permettent.</translation>
    </message>
    <message>
        <source>Making a %1 needs a value for %2, but the call gives none. Add it between the brackets.</source>
        <translation>Pour créer un objet %1, il faut une valeur pour %2, mais l&apos;appel n&apos;en donne aucune. Ajoutez-la entre les parenthèses.</translation>
    </message>
    <message>
        <source>The call %1 gives no value for %2, but %3 needs one for each of its parameters. Add the missing values between the brackets.</source>
        <translation>L&apos;appel %1 ne donne aucune valeur pour %2, mais %3 en attend une pour chacun de ses paramètres. Ajoutez les valeurs manquantes entre les parenthèses.</translation>
    </message>
    <message>
        <source>The call %1 gives more values than %2 has parameters for (it takes %3, the call gives %4). Remove the extra values, or add parameters to its def line.</source>
        <translation>L&apos;appel %1 donne plus de valeurs que %2 n&apos;a de paramètres (il en faut %3, l&apos;appel en donne %4). Retirez les valeurs en trop, ou ajoutez des paramètres à sa ligne def.</translation>
    </message>
    <message>
        <source>%1() has no parameter named &apos;%2&apos;, so the call cannot give it one.</source>
        <translation>%1() n&apos;a pas de paramètre nommé &apos;%2&apos;, l&apos;appel ne peut donc pas lui donner de valeur.</translation>
    </message>
    <message>
        <source>%1, and len() counts only what holds several values, such as texts, lists and dictionaries.</source>
        <translation>%1, et len() ne compte que ce qui contient plusieurs valeurs, comme les textes, les listes et les dictionnaires.</translation>
    </message>
    <message>
        <source>%1, which cannot be gone through one by one as a for loop does.</source>
        <translation>%1, qu&apos;on ne peut pas parcourir élément par élément comme le fait une boucle for.</translation>
    </message>
    <message>
        <source>To repeat something %1 times, write range(%1).</source>
        <translation>Pour répéter quelque chose %1 fois, écrivez range(%1).</translation>
    </message>
    <message>
        <source>The program asked for a position past the end of a %1. Positions start at 0, so the last one is one less than its length.</source>
        <translation>Le programme a demandé une position au-delà de la fin d&apos;une valeur de type %1. Les positions commencent à 0&#xa0;: la dernière est donc la longueur moins un.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>%1 is empty, so it has no position %2.</source>
        <translation>%1 est vide&#xa0;: la position %2 n&apos;existe donc pas.</translation>
    </message>
    <message>
        <source>%1 has only one value, at position 0, so there is no position %2.</source>
        <translation>%1 ne contient qu&apos;une seule valeur, à la position 0&#xa0;: la position %2 n&apos;existe donc pas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n values, at positions 0 to %2, so there is no position %3.</source>
        <translation>
            <numerusform>%1 contient %n valeur, aux positions 0 à %2&#xa0;: la position %3 n&apos;existe donc pas.</numerusform>
            <numerusform>%1 contient %n valeurs, aux positions 0 à %2&#xa0;: la position %3 n&apos;existe donc pas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no position %2. Positions start at 0, so the last one is len(%1) - 1.</source>
        <translation>%1 n&apos;a pas de position %2. Les positions commencent à 0&#xa0;: la dernière est donc len(%1) - 1.</translation>
    </message>
    <message>
        <source>The dictionary %1 is empty, so it has no key %2.</source>
        <translation>Le dictionnaire %1 est vide, il n&apos;a donc pas de clé %2.</translation>
    </message>
    <message>
        <source>The dictionary has no key %1.</source>
        <translation>Le dictionnaire n&apos;a pas de clé %1.</translation>
    </message>
    <message>
        <source>The dictionary %1 has no key %2.</source>
        <translation>Le dictionnaire %1 n&apos;a pas de clé %2.</translation>
    </message>
    <message>
        <source>Check the key&apos;s spelling, or give the key a value first.</source>
        <translation>Vérifiez l&apos;orthographe de la clé, ou donnez-lui d&apos;abord une valeur.</translation>
    </message>
    <message>
        <source>Its first %1 keys (of %2) are: %3.</source>
        <translation>Ses %1 premières clés (sur %2) sont&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Its keys are: %1.</source>
        <translation>Ses clés sont&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <translation>Vouliez-vous dire %1&#xa0;?</translation>
    </message>
    <message>
        <source>int() was given an empty text (&apos;&apos;), so there is no number to turn it into.</source>
        <translation>int() a reçu un texte vide (&apos;&apos;), il n&apos;y a donc aucun nombre à en tirer.</translation>
    </message>
    <message>
        <source>int() cannot read the decimal point in %1: use float(%1) for a decimal number, or int(float(%1)) to drop what follows the point.</source>
        <translation>int() ne sait pas lire le point décimal dans %1&#xa0;: utilisez float(%1) pour un nombre décimal, ou int(float(%1)) pour supprimer ce qui suit le point.</translation>
    </message>
    <message>
        <source>int() can only turn a text holding a whole number, such as &apos;42&apos;, into a number, and it was given %1.</source>
        <translation>int() ne peut transformer en nombre qu&apos;un texte contenant un nombre entier, comme &apos;42&apos;, et il a reçu %1.</translation>
    </message>
    <message>
        <source>float() was given an empty text (&apos;&apos;), so there is no number to turn it into.</source>
        <translation>float() a reçu un texte vide (&apos;&apos;), il n&apos;y a donc aucun nombre à en tirer.</translation>
    </message>
    <message>
        <source>float() can only turn a text holding a number, such as &apos;3.5&apos;, into a number, and it was given %1.</source>
        <translation>float() ne peut transformer en nombre qu&apos;un texte contenant un nombre, comme &apos;3.5&apos;, et il a reçu %1.</translation>
    </message>
    <message>
        <source>The module %1 has no %2.</source>
        <translation>Le module %1 n&apos;a pas de %2.</translation>
    </message>
    <message>
        <source>%1 is None here: the function that gave it may have no return, and None has no .%2.</source>
        <translation>%1 vaut None ici&#xa0;: la fonction qui a donné cette valeur n&apos;a peut-être pas de return, et None n&apos;a pas de .%2.</translation>
    </message>
    <message>
        <source>%1, which has no .%2.</source>
        <translation>%1, qui n&apos;a pas de .%2.</translation>
    </message>
    <message>
        <source>Did you mean .%1?</source>
        <translation>Vouliez-vous dire .%1&#xa0;?</translation>
    </message>
    <message>
        <source>In %1, %2 is 0, and no number can be divided by zero. Check %2 before dividing, for example with if %2 != 0:</source>
        <translation>Dans %1, %2 vaut 0, et aucun nombre ne peut être divisé par zéro. Vérifiez %2 avant de diviser, par exemple avec if %2 != 0:</translation>
    </message>
    <message>
        <source>In %1, the number after %2 is 0, and no number can be divided by zero.</source>
        <translation>Dans %1, le nombre après %2 vaut 0, et aucun nombre ne peut être divisé par zéro.</translation>
    </message>
    <message>
        <source>The program divided by zero here, and no number can be divided by zero. Check the number you divide by before dividing.</source>
        <translation>Ici, le programme a divisé par zéro, et aucun nombre ne peut être divisé par zéro. Vérifiez le nombre par lequel vous divisez avant de diviser.</translation>
    </message>
    <message numerus="yes">
        <source>The function %1() calls itself again and again and never stops: Python gave up %n calls deep. Give %1() a case in which it returns without calling itself, and make every call come closer to it.</source>
        <translation>
            <numerusform>La fonction %1() s&apos;appelle elle-même encore et encore sans jamais s&apos;arrêter&#xa0;: Python a abandonné après %n appel. Donnez à %1() un cas où elle se termine sans s&apos;appeler elle-même, et faites que chaque appel se rapproche de ce cas.</numerusform>
            <numerusform>La fonction %1() s&apos;appelle elle-même encore et encore sans jamais s&apos;arrêter&#xa0;: Python a abandonné après %n appels imbriqués. Donnez à %1() un cas où elle se termine sans s&apos;appeler elle-même, et faites que chaque appel se rapproche de ce cas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The function %1() calls itself again and again and never stops. Give %1() a case in which it returns without calling itself, and make every call come closer to it.</source>
        <translation>La fonction %1() s&apos;appelle elle-même encore et encore sans jamais s&apos;arrêter. Donnez à %1() un cas où elle se termine sans s&apos;appeler elle-même, et faites que chaque appel se rapproche de ce cas.</translation>
    </message>
    <message>
        <source>There is no file %1. Check the path and its spelling.</source>
        <translation>Le fichier %1 n&apos;existe pas. Vérifiez le chemin et son orthographe.</translation>
    </message>
    <message>
        <source>There is no file %1 in the folder the program runs in, %2. Put the file there, or write its full path.</source>
        <translation>Le fichier %1 n&apos;existe pas dans le dossier où le programme s&apos;exécute, %2. Mettez-y le fichier, ou écrivez son chemin complet.</translation>
    </message>
    <message>
        <source>Python found %1, but it has no part named %2.</source>
        <translation>Python a trouvé %1, mais ce module n&apos;a pas de partie nommée %2.</translation>
    </message>
    <message>
        <source>Python cannot find its own module &apos;%1&apos;.</source>
        <translation>Python ne trouve pas son propre module &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Python cannot find the module &apos;%1&apos;. Did you mean &apos;%2&apos;, which comes with Python?</source>
        <translation>Python ne trouve pas le module &apos;%1&apos;. Vouliez-vous dire &apos;%2&apos;, qui est fourni avec Python&#xa0;?</translation>
    </message>
    <message>
        <source>Python cannot find the module &apos;%1&apos;: it is not part of Python, so it must be installed for this project first.</source>
        <translation>Python ne trouve pas le module &apos;%1&apos;&#xa0;: il ne fait pas partie de Python, il faut donc d&apos;abord l&apos;installer pour ce projet.</translation>
    </message>
    <message>
        <source>input() was waiting for an answer, but the program&apos;s input had already ended, so there was nothing left to read.</source>
        <translation>input() attendait une réponse, mais l&apos;entrée du programme était déjà terminée&#xa0;: il ne restait plus rien à lire.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1.%2 MB; the limit is %3 MB).</source>
        <translation>Le fichier est trop gros pour être modifié (%1.%2 Mo&#xa0;; la limite est de %3 Mo).</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text.</source>
        <translation>Le fichier n&apos;est pas du texte UTF-8 valide.</translation>
    </message>
    <message>
        <source>The file was changed by another program while it was being saved.</source>
        <translation>Un autre programme a modifié le fichier pendant son enregistrement.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>%1 entries in %2 read as &quot;%3&quot;: their names are not valid UTF-8, so they cannot be told apart here. Rename them with another tool.</source>
        <translation>%1 éléments de %2 se lisent &quot;%3&quot;&#xa0;: leurs noms ne sont pas en UTF-8 valide, on ne peut donc pas les distinguer ici. Renommez-les avec un autre outil.</translation>
    </message>
</context>
<context>
    <name>Issue</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>KeywordTypos</name>
    <message>
        <source>&apos;%1&apos; is not a Python keyword. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; n&apos;est pas un mot-clé de Python. Vouliez-vous dire &apos;%2&apos;&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RunSession</name>
    <message>
        <source>Install %1...</source>
        <translation>Installer %1...</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
</context>
<context>
    <name>UndefinedNames</name>
    <message>
        <source>&apos;%1&apos; is not defined. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; n&apos;est pas défini. Vouliez-vous dire &apos;%2&apos;&#xa0;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined. If you meant the text, write &quot;%1&quot; in quotes.</source>
        <translation>&apos;%1&apos; n&apos;est pas défini. Si vous vouliez écrire du texte, mettez-le entre guillemets&#xa0;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined.</source>
        <translation>&apos;%1&apos; n&apos;est pas défini.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckError</name>
    <message>
        <source>The latest release is not a stable release.</source>
        <translation>La dernière version publiée n&apos;est pas une version stable.</translation>
    </message>
    <message>
        <source>The release metadata is incomplete.</source>
        <translation>Les informations sur la version sont incomplètes.</translation>
    </message>
    <message>
        <source>The release metadata is missing or invalid.</source>
        <translation>Les informations sur la version sont absentes ou non valides.</translation>
    </message>
    <message>
        <source>No valid stable release is available.</source>
        <translation>Aucune version stable valide n&apos;est disponible.</translation>
    </message>
    <message>
        <source>No connection to the update server.</source>
        <translation>Pas de connexion au serveur de mises à jour.</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Impossible de rechercher les mises à jour.</translation>
    </message>
    <message>
        <source>Could not check for updates: no connection to the update server.</source>
        <translation>Impossible de rechercher les mises à jour&#xa0;: pas de connexion au serveur de mises à jour.</translation>
    </message>
    <message>
        <source>Could not check for updates:
%1</source>
        <translation>Impossible de rechercher les mises à jour&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::CodeEditor</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Not pasted: the text has a line of %1 characters; the limit is %2.</source>
        <translation>Non collé&#xa0;: le texte contient une ligne de %1 caractères&#xa0;; la limite est de %2.</translation>
    </message>
</context>
<context>
    <name>ostrel::CompletionController</name>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>ostrel::DebugChannel</name>
    <message>
        <source>Cannot create the debugger&apos;s folder: %1</source>
        <translation>Impossible de créer le dossier du débogueur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot open the debugger&apos;s channel: %1</source>
        <translation>Impossible d&apos;ouvrir le canal du débogueur&#xa0;: %1</translation>
    </message>
    <message>
        <source>a message from the debugger is too long</source>
        <translation>un message du débogueur est trop long</translation>
    </message>
    <message>
        <source>the debugger sent something that is not a message</source>
        <translation>le débogueur a envoyé quelque chose qui n&apos;est pas un message</translation>
    </message>
    <message>
        <source>the debugger did not introduce itself</source>
        <translation>le débogueur ne s&apos;est pas présenté</translation>
    </message>
    <message>
        <source>the debugger&apos;s greeting is not understood</source>
        <translation>la salutation du débogueur n&apos;est pas comprise</translation>
    </message>
    <message>
        <source>the debugger sent a stop that is not understood</source>
        <translation>le débogueur a envoyé un arrêt qui n&apos;est pas compris</translation>
    </message>
    <message>
        <source>the debugger sent breakpoints that are not understood</source>
        <translation>le débogueur a envoyé des points d&apos;arrêt qui ne sont pas compris</translation>
    </message>
    <message>
        <source>the debugger sent a message that is not understood</source>
        <translation>le débogueur a envoyé un message qui n&apos;est pas compris</translation>
    </message>
    <message>
        <source>the debugger sent an unknown message</source>
        <translation>le débogueur a envoyé un message inconnu</translation>
    </message>
    <message>
        <source>… %1 more …</source>
        <translation>… %1 de plus …</translation>
    </message>
    <message>
        <source>the debugger sent variables that are not understood</source>
        <translation>le débogueur a envoyé des variables qui ne sont pas comprises</translation>
    </message>
    <message>
        <source>the debugger sent a prompt that is not understood</source>
        <translation>le débogueur a envoyé une demande de saisie qui n&apos;est pas comprise</translation>
    </message>
</context>
<context>
    <name>ostrel::DebugSession</name>
    <message>
        <source>The debugger is missing from this installation: %1
</source>
        <translation>Le débogueur manque dans cette installation&#xa0;: %1
</translation>
    </message>
    <message>
        <source>The debugger could not be started: %1
</source>
        <translation>Le débogueur n&apos;a pas pu être lancé&#xa0;: %1
</translation>
    </message>
    <message>
        <source>status: debugging</source>
        <translation>état&#xa0;: débogage</translation>
    </message>
    <message>
        <source>status: paused at line %1 (source changed)</source>
        <translation>état&#xa0;: en pause à la ligne %1 (code modifié)</translation>
    </message>
    <message>
        <source>status: paused at line %1</source>
        <translation>état&#xa0;: en pause à la ligne %1</translation>
    </message>
    <message>
        <source>the program set a trace function of its own</source>
        <translation>le programme a installé sa propre fonction de traçage</translation>
    </message>
    <message>
        <source>the program went deeper than the recursion limit allows</source>
        <translation>le programme est allé plus loin que la limite de récursion ne le permet</translation>
    </message>
    <message>
        <source>
Debugging stopped: %1. The program runs on without the debugger.
</source>
        <translation>
Débogage arrêté&#xa0;: %1. Le programme continue sans le débogueur.
</translation>
    </message>
    <message>
        <source>
The debugger sent a message Ostrel cannot read (%1). The program was stopped.
</source>
        <translation>
Le débogueur a envoyé un message qu&apos;Ostrel ne peut pas lire (%1). Le programme a été arrêté.
</translation>
    </message>
    <message>
        <source>Source changed: the debugger goes on in the code it started with</source>
        <translation>Code modifié&#xa0;: le débogueur continue avec le code du départ</translation>
    </message>
    <message>
        <source>Debugging ended</source>
        <translation>Débogage terminé</translation>
    </message>
</context>
<context>
    <name>ostrel::ExplorerModel</name>
    <message>
        <source>%1, 1 issue</source>
        <translation>%1, 1 problème</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n issues</source>
        <translation>
            <numerusform>%1, %n problème</numerusform>
            <numerusform>%1, %n problèmes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::FileAccess</name>
    <message>
        <source>The file has a line of %1 characters; the limit is %2.</source>
        <translation>Le fichier contient une ligne de %1 caractères&#xa0;; la limite est de %2.</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>le disque n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop gros</translation>
    </message>
</context>
<context>
    <name>ostrel::FileExplorer</name>
    <message>
        <source>Minimize commands list</source>
        <translation>Réduire la liste des commandes</translation>
    </message>
    <message>
        <source>Restore commands list</source>
        <translation>Restaurer la liste des commandes</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;%1&quot;.</source>
        <translation>Un nom ne peut pas contenir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A name cannot end with a dot (&quot;.&quot;): &quot;%1&quot;.</source>
        <translation>Un nom ne peut pas finir par un point (&quot;.&quot;)&#xa0;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A name cannot end with a space: &quot;%1&quot;.</source>
        <translation>Un nom ne peut pas finir par un espace&#xa0;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorateur</translation>
    </message>
    <message>
        <source>Minimize explorer</source>
        <translation>Réduire l&apos;explorateur</translation>
    </message>
    <message>
        <source>Maximize or restore explorer</source>
        <translation>Agrandir ou restaurer l&apos;explorateur</translation>
    </message>
    <message>
        <source>Key Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not open file:
%1

Its name is not valid UTF-8 text, so it cannot be opened or saved under that name. Rename it first.</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;:
%1

Son nom n&apos;est pas du texte UTF-8 valide&#xa0;: il ne peut donc être ni ouvert ni enregistré sous ce nom. Renommez-le d&apos;abord.</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Could not create file:
%1</source>
        <translation>Impossible de créer le fichier&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nom du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Could not create folder:
%1</source>
        <translation>Impossible de créer le dossier&#xa0;:
%1</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Could not rename:
%1</source>
        <translation>Impossible de renommer&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Voulez-vous vraiment supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Could not delete:
%1</source>
        <translation>Impossible de supprimer&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Could not open file manager for %1</source>
        <translation>Impossible d&apos;ouvrir le gestionnaire de fichiers pour %1</translation>
    </message>
    <message>
        <source>No commands available</source>
        <translation>Aucune commande disponible</translation>
    </message>
    <message>
        <source>Project files</source>
        <translation>Fichiers du projet</translation>
    </message>
</context>
<context>
    <name>ostrel::FindBar</name>
    <message>
        <source>Find in file (Ctrl+F)</source>
        <translation>Rechercher dans le fichier (Ctrl+F)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Barre de recherche</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>Rechercher dans le fichier</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Résultat précédent</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Résultat suivant</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
</context>
<context>
    <name>ostrel::InlineInputOutput</name>
    <message numerus="yes">
        <source>... %1 earlier lines not shown ...</source>
        <translation>
            <numerusform>... %1 ligne précédente non affichée ...</numerusform>
            <numerusform>... %1 lignes précédentes non affichées ...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::KeyboardReference</name>
    <message>
        <source>Keyboard Reference</source>
        <translation>Aide-mémoire du clavier</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindow</name>
    <message>
        <source>Absolute Line Numbers (Default)</source>
        <translation>Numéros de ligne absolus (par défaut)</translation>
    </message>
    <message>
        <source>Relative Line Numbers (Advanced)</source>
        <translation>Numéros de ligne relatifs (avancé)</translation>
    </message>
    <message>
        <source>Hybrid Line Numbers (Neovim)</source>
        <translation>Numéros de ligne hybrides (Neovim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Run the current Python file</source>
        <translation>Exécuter le fichier Python actuel</translation>
    </message>
    <message>
        <source>Debug the current Python file (F5)</source>
        <translation>Déboguer le fichier Python actuel (F5)</translation>
    </message>
    <message>
        <source>Minimize output and terminal</source>
        <translation>Réduire la sortie et le terminal</translation>
    </message>
    <message>
        <source>Maximize or restore output</source>
        <translation>Agrandir ou restaurer la sortie</translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation>Déplacer la sortie à droite</translation>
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
        <translation>%1 fermé&#xa0;: il a été supprimé</translation>
    </message>
    <message>
        <source>Python Files (*.py)</source>
        <translation>Fichiers Python (*.py)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Enregistrer les modifications de %1 avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>File name (.py):</source>
        <translation>Nom du fichier (.py)&#xa0;:</translation>
    </message>
    <message>
        <source>A file named &apos;%1&apos; already exists at:
%2</source>
        <translation>Un fichier nommé &apos;%1&apos; existe déjà dans&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Could not create file:
%1

%2</source>
        <translation>Impossible de créer le fichier&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>New file: %1</source>
        <translation>Nouveau fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Could not open file:
%1

%2</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Could not save file:
%1

%2</source>
        <translation>Impossible d&apos;enregistrer le fichier&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>A program is still running. Stop it and quit?</source>
        <translation>Un programme est encore en cours d&apos;exécution. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Project...</source>
        <translation>Nouveau projet...</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Ouvrir un dossier...</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Fermer le projet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Exécuter</translation>
    </message>
    <message>
        <source>Run File</source>
        <translation>Exécuter le fichier</translation>
    </message>
    <message>
        <source>Stop Running</source>
        <translation>Arrêter l&apos;exécution</translation>
    </message>
    <message>
        <source>Debug File</source>
        <translation>Déboguer le fichier</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation>Passer par-dessus</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>Entrer dans la fonction</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>Sortir de la fonction</translation>
    </message>
    <message>
        <source>Python Environment...</source>
        <translation>Environnement Python...</translation>
    </message>
    <message>
        <source>Manage Packages...</source>
        <translation>Gérer les paquets...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Show Explorer</source>
        <translation>Afficher l&apos;explorateur</translation>
    </message>
    <message>
        <source>Show Output</source>
        <translation>Afficher la sortie</translation>
    </message>
    <message>
        <source>Show Terminal</source>
        <translation>Afficher le terminal</translation>
    </message>
    <message>
        <source>Show Key Shortcuts</source>
        <translation>Afficher les raccourcis clavier</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Restaurer la disposition</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>&amp;Terminal</source>
        <translation>&amp;Terminal</translation>
    </message>
    <message>
        <source>Focus Terminal</source>
        <translation>Aller au terminal</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <translation>&amp;Numéros de ligne</translation>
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
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Keyboard Reference</source>
        <translation>Aide-mémoire du clavier</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>À propos d&apos;Ostrel</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Barre de recherche</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>Rechercher dans le fichier</translation>
    </message>
    <message>
        <source>Comment or uncomment the lines</source>
        <translation>Commenter ou décommenter les lignes</translation>
    </message>
    <message>
        <source>Retype every occurrence of the word</source>
        <translation>Réécrire chaque occurrence du mot</translation>
    </message>
    <message>
        <source>Show completions</source>
        <translation>Afficher les complétions</translation>
    </message>
    <message>
        <source>Indent the lines, or take the completion</source>
        <translation>Indenter les lignes, ou accepter la complétion</translation>
    </message>
    <message>
        <source>Unindent the lines</source>
        <translation>Désindenter les lignes</translation>
    </message>
    <message>
        <source>Zoom in, zoom out</source>
        <translation>Zoom avant, zoom arrière</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Next pane, previous pane (Explorer, Editor, Output, Terminal, Variables)</source>
        <translation>Panneau suivant, panneau précédent (Explorateur, Éditeur, Sortie, Terminal, Variables)</translation>
    </message>
    <message>
        <source>Output, Terminal, Variables</source>
        <translation>Sortie, Terminal, Variables</translation>
    </message>
    <message>
        <source>Back to the editor</source>
        <translation>Retour à l&apos;éditeur</translation>
    </message>
    <message>
        <source>Next match, previous match</source>
        <translation>Résultat suivant, résultat précédent</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>version inconnue</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>n&apos;a pas pu être lancé</translation>
    </message>
    <message>
        <source>did not answer</source>
        <translation>n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>Copyright (c) 2027 The Ostrel developers.
Ostrel is free software under the MIT License.
Qt is used under the GNU LGPL version 3, Python under the PSF License.</source>
        <translation>Copyright (c) 2027 Les développeurs d&apos;Ostrel.
Ostrel est un logiciel libre sous licence MIT.
Qt est utilisé sous la licence GNU LGPL version 3, Python sous la licence PSF.</translation>
    </message>
    <message>
        <source>Ostrel %1
A small Python IDE for learners.

Qt: %2
Python for Run File: %3

%4</source>
        <translation>Ostrel %1
Un petit IDE Python pour apprendre.

Qt&#xa0;: %2
Python pour Exécuter le fichier&#xa0;: %3

%4</translation>
    </message>
    <message>
        <source>Ostrel cannot create the project folder at:
%1

%2

Please choose a different writable location.</source>
        <translation>Ostrel ne peut pas créer le dossier du projet dans&#xa0;:
%1

%2

Choisissez un autre emplacement accessible en écriture.</translation>
    </message>
    <message>
        <source>Ostrel wants to create a project folder in your home directory:
%1

Allow it?</source>
        <translation>Ostrel veut créer un dossier de projet dans votre dossier personnel&#xa0;:
%1

L&apos;autoriser&#xa0;?</translation>
    </message>
    <message>
        <source>Permission denied while creating the project folder:
%1

%2

Please choose a different writable location.</source>
        <translation>Permission refusée lors de la création du dossier du projet&#xa0;:
%1

%2

Choisissez un autre emplacement accessible en écriture.</translation>
    </message>
    <message>
        <source>Choose a writable project folder</source>
        <translation>Choisissez un dossier de projet accessible en écriture</translation>
    </message>
    <message>
        <source>New Project Folder</source>
        <translation>Nouveau dossier de projet</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Nom du projet&#xa0;:</translation>
    </message>
    <message>
        <source>A project folder named &apos;%1&apos; already exists at:
%2</source>
        <translation>Un dossier de projet nommé &apos;%1&apos; existe déjà dans&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Could not create project folder:
%1

%2</source>
        <translation>Impossible de créer le dossier du projet&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>Project folder opened: %1</source>
        <translation>Dossier du projet ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>Project folder created at:
%1

Create a starter .py file in it now?</source>
        <translation>Dossier du projet créé dans&#xa0;:
%1

Créer maintenant un fichier .py de départ dedans&#xa0;?</translation>
    </message>
    <message>
        <source>Starter Python File</source>
        <translation>Fichier Python de départ</translation>
    </message>
    <message>
        <source>Could not create starter file:
%1

%2</source>
        <translation>Impossible de créer le fichier de départ&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Workspace: %1</source>
        <translation>Espace de travail&#xa0;: %1</translation>
    </message>
    <message>
        <source>Project closed</source>
        <translation>Projet fermé</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Récupérer le travail non enregistré</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Fichier modifié sur le disque</translation>
    </message>
    <message>
        <source>Autosave is off: unsaved work cannot be kept in %1 (%2).</source>
        <translation>L&apos;enregistrement automatique est désactivé&#xa0;: le travail non enregistré ne peut pas être conservé dans %1 (%2).</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 are too large to restore (%3) and were removed.</source>
        <translation>Les modifications non enregistrées de %1 du %2 sont trop grosses pour être restaurées (%3) et ont été supprimées.</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were found.</source>
        <translation>Des modifications non enregistrées de %1 du %2 ont été trouvées.</translation>
    </message>
    <message>
        <source>

No project folder is open.</source>
        <translation>

Aucun dossier de projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>

The file lies outside the open project folder %1.</source>
        <translation>

Le fichier se trouve hors du dossier de projet ouvert %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Tout abandonner</translation>
    </message>
    <message>
        <source>Restored unsaved changes to %1</source>
        <translation>Modifications non enregistrées de %1 restaurées</translation>
    </message>
    <message>
        <source>Deleted on disk: %1 (Save writes it back)</source>
        <translation>Supprimé du disque&#xa0;: %1 (Enregistrer le réécrit)</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program.

Reload it and put your edits in the recovery store, or keep your changes?</source>
        <translation>%1 a été modifié sur le disque par un autre programme.

Le recharger en mettant vos modifications dans la réserve de récupération, ou garder vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Keep My Changes</source>
        <translation>Garder mes modifications</translation>
    </message>
    <message>
        <source>Could not keep your edits in the recovery store, so %1 was not reloaded.</source>
        <translation>Impossible de mettre vos modifications dans la réserve de récupération&#xa0;: %1 n&apos;a donc pas été rechargé.</translation>
    </message>
    <message>
        <source>Could not reload %1: %2</source>
        <translation>Impossible de recharger %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reloaded %1: changed on disk</source>
        <translation>%1 rechargé&#xa0;: modifié sur le disque</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened or saved.

Overwrite it with your text?</source>
        <translation>%1 a été modifié sur le disque depuis son ouverture ou son enregistrement.

L&apos;écraser avec votre texte&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation>Création de l&apos;environnement Python du projet…</translation>
    </message>
    <message>
        <source>Python environment ready: %1</source>
        <translation>Environnement Python prêt&#xa0;: %1</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation>L&apos;environnement Python du projet n&apos;a pas pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Python Environment</source>
        <translation>Environnement Python</translation>
    </message>
    <message>
        <source>Open a project folder first: the environment belongs to a project.</source>
        <translation>Ouvrez d&apos;abord un dossier de projet&#xa0;: l&apos;environnement appartient à un projet.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is being created.</source>
        <translation>L&apos;environnement Python du projet est en cours de création.</translation>
    </message>
    <message>
        <source>This project runs with its own Python environment:
%1

Interpreter: %2

Re-creating the environment removes the packages installed in it.</source>
        <translation>Ce projet s&apos;exécute avec son propre environnement Python&#xa0;:
%1

Interpréteur&#xa0;: %2

Recréer l&apos;environnement supprime les paquets qui y sont installés.</translation>
    </message>
    <message>
        <source>Re-create</source>
        <translation>Recréer</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken:
%1

Its interpreter is missing or cannot run. Re-creating the environment makes it work again; its packages must then be installed again.</source>
        <translation>L&apos;environnement Python du projet est cassé&#xa0;:
%1

Son interpréteur manque ou ne peut pas s&apos;exécuter. Recréer l&apos;environnement le répare&#xa0;; il faudra ensuite réinstaller ses paquets.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: it runs with
%1

Creating one makes %2 with its own interpreter and packages.</source>
        <translation>Ce projet n&apos;a pas encore son propre environnement Python&#xa0;: il s&apos;exécute avec
%1

En créer un crée %2 avec son propre interpréteur et ses paquets.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Manage Packages</source>
        <translation>Gérer les paquets</translation>
    </message>
    <message>
        <source>Open a project folder first: packages are installed into a project&apos;s environment.</source>
        <translation>Ouvrez d&apos;abord un dossier de projet&#xa0;: les paquets s&apos;installent dans l&apos;environnement d&apos;un projet.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken: Run &gt; Python Environment... creates it again.</source>
        <translation>L&apos;environnement Python du projet est cassé&#xa0;: Exécuter &gt; Environnement Python... le recrée.</translation>
    </message>
    <message>
        <source>Not run: the text was not saved, and the file on disk is not what the editor shows.</source>
        <translation>Pas exécuté&#xa0;: le texte n&apos;a pas été enregistré, et le fichier sur le disque n&apos;est pas ce que montre l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Continue (F5)</source>
        <translation>Continuer (F5)</translation>
    </message>
    <message>
        <source>Stop the running Python program</source>
        <translation>Arrêter le programme Python en cours</translation>
    </message>
    <message>
        <source>Open a project folder or file first to run git push.</source>
        <translation>Ouvrez d&apos;abord un dossier de projet ou un fichier pour lancer git push.</translation>
    </message>
    <message>
        <source>Could not start git push:
%1</source>
        <translation>Impossible de lancer git push&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Welcome to Ostrel</source>
        <translation>Bienvenue dans Ostrel</translation>
    </message>
    <message>
        <source>A simple and lightweight Python Development Environment</source>
        <translation>Un environnement de développement Python simple et léger</translation>
    </message>
    <message>
        <source>Get Started with these commands</source>
        <translation>Pour commencer, voici quelques commandes</translation>
    </message>
    <message>
        <source>To run a Python file, open it and press Ctrl+R: its output appears in the Output panel below.</source>
        <translation>Pour exécuter un fichier Python, ouvrez-le et appuyez sur Ctrl+R&#xa0;: ce qu&apos;il affiche apparaît en bas, dans le panneau Sortie.</translation>
    </message>
    <message>
        <source>Enjoy using Ostrel. Happy coding!</source>
        <translation>Amusez-vous bien avec Ostrel. Bon code&#xa0;!</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Celle du système</translation>
    </message>
    <message>
        <source>Ostrel will follow the system&apos;s language the next time it starts.</source>
        <translation>Au prochain démarrage, Ostrel suivra la langue du système.</translation>
    </message>
    <message>
        <source>Ostrel will be shown in %1 the next time it starts.</source>
        <translation>Au prochain démarrage, Ostrel s’affichera en %1.</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Éditeur de code</translation>
    </message>
    <message>
        <source>The open file</source>
        <translation>Le fichier ouvert</translation>
    </message>
    <message>
        <source>Explorer panel</source>
        <translation>Panneau de l&apos;explorateur</translation>
    </message>
    <message>
        <source>Terminal panel</source>
        <translation>Panneau du terminal</translation>
    </message>
    <message>
        <source>Debugger panel</source>
        <translation>Panneau du débogueur</translation>
    </message>
    <message>
        <source>Output panel</source>
        <translation>Panneau de sortie</translation>
    </message>
    <message>
        <source>1 issue</source>
        <translation>1 problème</translation>
    </message>
    <message numerus="yes">
        <source>%n issues</source>
        <translation>
            <numerusform>%n problème</numerusform>
            <numerusform>%n problèmes</numerusform>
        </translation>
    </message>
    <message>
        <source>No issues in this file</source>
        <translation>Aucun problème dans ce fichier</translation>
    </message>
    <message>
        <source>Next Issue</source>
        <translation>Problème suivant</translation>
    </message>
    <message>
        <source>Previous Issue</source>
        <translation>Problème précédent</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Font of the Editor, Output and Terminal</source>
        <translation>Police de l&apos;éditeur, de la sortie et du terminal</translation>
    </message>
    <message>
        <source>Welcome page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Output, at the &gt;&gt;&gt; prompt</source>
        <translation>Sortie, à l’invite &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Earlier line, later line of this shell</source>
        <translation>Ligne précédente, ligne suivante de cette console</translation>
    </message>
    <message>
        <source>Interrupt the program or the line that runs (KeyboardInterrupt)</source>
        <translation>Interrompre le programme ou la ligne en cours (KeyboardInterrupt)</translation>
    </message>
    <message>
        <source>End the shell after a run</source>
        <translation>Fermer la console après une exécution</translation>
    </message>
    <message>
        <source>While paused, lines run in the stopped frame. Assigning to a variable the function already has takes effect; a new name stays at the prompt (the function does not see it), and del of a local does not remove it</source>
        <translation>En pause, les lignes s’exécutent dans la fonction arrêtée. Donner une valeur à une variable que la fonction a déjà fonctionne ; un nouveau nom reste à l’invite (la fonction ne le voit pas), et del ne supprime pas une variable locale</translation>
    </message>
</context>
<context>
    <name>ostrel::ManagePackagesDialog</name>
    <message>
        <source>Manage Packages</source>
        <translation>Gérer les paquets</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Package name, for example requests or requests==2.31</source>
        <translation>Nom du paquet, par exemple requests ou requests==2.31</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was installed.</source>
        <translation>&apos;%1&apos; a été installé.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was uninstalled.</source>
        <translation>&apos;%1&apos; a été désinstallé.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was upgraded.</source>
        <translation>&apos;%1&apos; a été mis à jour.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: Install creates one first.</source>
        <translation>Ce projet n&apos;a pas encore son propre environnement Python&#xa0;: Installer en crée d&apos;abord un.</translation>
    </message>
    <message>
        <source>Listing the installed packages…</source>
        <translation>Liste des paquets installés…</translation>
    </message>
    <message>
        <source>Stopping pip…</source>
        <translation>Arrêt de pip…</translation>
    </message>
    <message>
        <source>No packages are installed in this environment yet.</source>
        <translation>Aucun paquet n&apos;est encore installé dans cet environnement.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment was created.</source>
        <translation>L&apos;environnement Python du projet a été créé.</translation>
    </message>
    <message>
        <source>Installing &apos;%1&apos;…</source>
        <translation>Installation de &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation>L&apos;environnement Python du projet n&apos;a pas pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a package name.</source>
        <translation>&apos;%1&apos; n&apos;est pas un nom de paquet.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet. Create one now?</source>
        <translation>Ce projet n&apos;a pas encore son propre environnement Python. En créer un maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation>Création de l&apos;environnement Python du projet…</translation>
    </message>
    <message>
        <source>Uninstalling &apos;%1&apos;…</source>
        <translation>Désinstallation de &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>Upgrading &apos;%1&apos;…</source>
        <translation>Mise à jour de &apos;%1&apos;…</translation>
    </message>
</context>
<context>
    <name>ostrel::OccurrenceEditor</name>
    <message numerus="yes">
        <source>Editing %1 occurrences of &apos;%2&apos; (Esc to finish)</source>
        <translation>
            <numerusform>Modification de %1 occurrence de &apos;%2&apos; (Échap pour terminer)</numerusform>
            <numerusform>Modification de %1 occurrences de &apos;%2&apos; (Échap pour terminer)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::OpenDocument</name>
    <message>
        <source>The text has no file yet.</source>
        <translation>Le texte n&apos;a pas encore de fichier.</translation>
    </message>
</context>
<context>
    <name>ostrel::PackageManager</name>
    <message>
        <source>Could not reach the package index: check the internet connection.</source>
        <translation>Impossible de joindre l&apos;index des paquets&#xa0;: vérifiez la connexion Internet.</translation>
    </message>
    <message>
        <source>The download of &apos;%1&apos; arrived damaged: try again.</source>
        <translation>Le téléchargement de &apos;%1&apos; est arrivé abîmé&#xa0;: réessayez.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be built for this Python.</source>
        <translation>&apos;%1&apos; n&apos;a pas pu être construit pour ce Python.</translation>
    </message>
    <message>
        <source>No package named &apos;%1&apos; was found.</source>
        <translation>Aucun paquet nommé &apos;%1&apos; n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>This project has no Python environment yet.</source>
        <translation>Ce projet n&apos;a pas encore d&apos;environnement Python.</translation>
    </message>
    <message>
        <source>The installed packages could not be listed.</source>
        <translation>Les paquets installés n&apos;ont pas pu être listés.</translation>
    </message>
    <message>
        <source>The installed packages could not be listed:
%1</source>
        <translation>Les paquets installés n&apos;ont pas pu être listés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The environment&apos;s Python could not be started: %1</source>
        <translation>Le Python de l&apos;environnement n&apos;a pas pu être lancé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not installed in this environment.</source>
        <translation>&apos;%1&apos; n&apos;est pas installé dans cet environnement.</translation>
    </message>
    <message>
        <source>pip stopped unexpectedly.</source>
        <translation>pip s&apos;est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>pip could not finish (exit code %1).</source>
        <translation>pip n&apos;a pas pu terminer (code de sortie %1).</translation>
    </message>
</context>
<context>
    <name>ostrel::PanelLayout</name>
    <message>
        <source>Output and terminal minimized. Use View to show them.</source>
        <translation>Sortie et terminal réduits. Utilisez Affichage pour les montrer.</translation>
    </message>
    <message>
        <source>Explorer minimized. Use View to show it.</source>
        <translation>Explorateur réduit. Utilisez Affichage pour le montrer.</translation>
    </message>
    <message>
        <source>Move output to bottom</source>
        <translation>Déplacer la sortie en bas</translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation>Déplacer la sortie à droite</translation>
    </message>
</context>
<context>
    <name>ostrel::PythonEnvironment</name>
    <message>
        <source>Creating the environment %1
</source>
        <translation>Création de l&apos;environnement %1
</translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2</source>
        <translation>Python n&apos;a pas pu être lancé (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Creating the environment was cancelled.</source>
        <translation>La création de l&apos;environnement a été annulée.</translation>
    </message>
    <message>
        <source>This computer&apos;s Python cannot make environments: its venv support (the python3-venv package on Debian and Ubuntu) is not installed.</source>
        <translation>Le Python de cet ordinateur ne peut pas créer d&apos;environnements&#xa0;: sa prise en charge de venv (le paquet python3-venv sous Debian et Ubuntu) n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>The environment could not be created.</source>
        <translation>L&apos;environnement n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The environment could not be created:
%1</source>
        <translation>L&apos;environnement n&apos;a pas pu être créé&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::RunSession</name>
    <message numerus="yes">
        <source>Code Issues  (%n problem)
</source>
        <translation>
            <numerusform>Problèmes dans le code  (%n problème)
</numerusform>
            <numerusform>Problèmes dans le code  (%n problèmes)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Code Issues  (%n problems)
</source>
        <translation>
            <numerusform>Problèmes dans le code  (%n problème)
</numerusform>
            <numerusform>Problèmes dans le code  (%n problèmes)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Project Path: %1

</source>
        <translation>Chemin du projet&#xa0;: %1

</translation>
    </message>
    <message>
        <source>status: ready</source>
        <translation>état&#xa0;: prêt</translation>
    </message>
    <message>
        <source>Possible problems (%1):
</source>
        <translation>Problèmes possibles (%1)&#xa0;:
</translation>
    </message>
    <message>
        <source>Running at %1
</source>
        <translation>Exécution de %1
</translation>
    </message>
    <message>
        <source>Debugging at %1
</source>
        <translation>Débogage de %1
</translation>
    </message>
    <message>
        <source>status: running</source>
        <translation>état&#xa0;: en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>

The program was stopped.</source>
        <translation>

Le programme a été arrêté.</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>Arrêté de force</translation>
    </message>
    <message>
        <source>
Process stopped.
</source>
        <translation>
Processus arrêté.
</translation>
    </message>
    <message>
        <source>
Process finished with exit code %1. Thank You for using Ostrel!
</source>
        <translation>
Processus terminé avec le code de sortie %1. Merci d&apos;utiliser Ostrel&#xa0;!
</translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2
</source>
        <translation>Python n&apos;a pas pu être lancé (%1)&#xa0;: %2
</translation>
    </message>
    <message>
        <source>
The shell sent a message Ostrel cannot read (%1). The program was stopped.
</source>
        <translation>
La console a envoyé un message qu’Ostrel ne peut pas lire (%1). Le programme a été arrêté.
</translation>
    </message>
    <message>
        <source>
The shell has ended.
</source>
        <translation>
La console est fermée.
</translation>
    </message>
    <message>
        <source>
The shell has ended (exit code %1).
</source>
        <translation>
La console est fermée (code de sortie %1).
</translation>
    </message>
</context>
<context>
    <name>ostrel::ShellChannel</name>
    <message>
        <source>Cannot create the shell&apos;s folder: %1</source>
        <translation>Impossible de créer le dossier de la console&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot open the shell&apos;s channel: %1</source>
        <translation>Impossible d&apos;ouvrir le canal de la console&#xa0;: %1</translation>
    </message>
    <message>
        <source>a message from the runner is too long</source>
        <translation>un message de l&apos;exécuteur est trop long</translation>
    </message>
    <message>
        <source>the runner sent something that is not a message</source>
        <translation>l&apos;exécuteur a envoyé quelque chose qui n&apos;est pas un message</translation>
    </message>
    <message>
        <source>the runner did not introduce itself</source>
        <translation>l&apos;exécuteur ne s&apos;est pas présenté</translation>
    </message>
    <message>
        <source>the runner&apos;s greeting is not understood</source>
        <translation>la salutation de l&apos;exécuteur n&apos;est pas comprise</translation>
    </message>
    <message>
        <source>the runner sent a message that is not understood</source>
        <translation>l&apos;exécuteur a envoyé un message qui n&apos;est pas compris</translation>
    </message>
    <message>
        <source>the runner sent variables that are not understood</source>
        <translation>l&apos;exécuteur a envoyé des variables qui ne sont pas comprises</translation>
    </message>
    <message>
        <source>the runner sent a prompt that is not understood</source>
        <translation>l&apos;exécuteur a envoyé une demande de saisie qui n&apos;est pas comprise</translation>
    </message>
    <message>
        <source>the runner sent an unknown message</source>
        <translation>l&apos;exécuteur a envoyé un message inconnu</translation>
    </message>
    <message>
        <source>the runner sent an error that is not understood</source>
        <translation>l&apos;exécuteur a envoyé une erreur qui n&apos;est pas comprise</translation>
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
        <translation>Réduire le terminal</translation>
    </message>
    <message>
        <source>Maximize or restore terminal</source>
        <translation>Agrandir ou restaurer le terminal</translation>
    </message>
    <message>
        <source>(A command is already running, please wait.)</source>
        <translation>(Une commande est déjà en cours, veuillez patienter.)</translation>
    </message>
    <message>
        <source>cd: %1: %2</source>
        <translation>cd: %1: %2</translation>
    </message>
    <message>
        <source>cd: no such directory: %1</source>
        <translation>cd&#xa0;: dossier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>This Python is managed by the system. Use Run &gt; Manage Packages to give this project its own environment.
</source>
        <translation>Ce Python est géré par le système. Utilisez Exécuter &gt; Gérer les paquets pour donner à ce projet son propre environnement.
</translation>
    </message>
    <message>
        <source>Could not start %1: %2
</source>
        <translation>Impossible de lancer %1&#xa0;: %2
</translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateCheck</name>
    <message>
        <source>Could not check for updates:
Unable to compare the installed and published versions.</source>
        <translation>Impossible de rechercher les mises à jour&#xa0;:
impossible de comparer la version installée et la version publiée.</translation>
    </message>
    <message>
        <source>Ostrel %1 is available (installed: %2). Open the download page?</source>
        <translation>Ostrel %1 est disponible (installée&#xa0;: %2). Ouvrir la page de téléchargement&#xa0;?</translation>
    </message>
    <message>
        <source>Could not open the download page:
%1</source>
        <translation>Impossible d&apos;ouvrir la page de téléchargement&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Ostrel is up to date (version %1).</source>
        <translation>Ostrel est à jour (version %1).</translation>
    </message>
</context>
<context>
    <name>ostrel::VariablesView</name>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Continue (F5)</source>
        <translation>Continuer (F5)</translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation>Passer par-dessus</translation>
    </message>
    <message>
        <source>Step Over (F10)</source>
        <translation>Passer par-dessus (F10)</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>Entrer dans la fonction</translation>
    </message>
    <message>
        <source>Step Into (F11)</source>
        <translation>Entrer dans la fonction (F11)</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>Sortir de la fonction</translation>
    </message>
    <message>
        <source>Step Out (Shift+F11)</source>
        <translation>Sortir de la fonction (Maj+F11)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>Arrêter (Ctrl+.)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Stopped by an exception at line %1</source>
        <translation>Arrêté par une exception à la ligne %1</translation>
    </message>
    <message>
        <source>Paused at line %1</source>
        <translation>En pause à la ligne %1</translation>
    </message>
    <message>
        <source>%1 returned</source>
        <translation>%1 a renvoyé</translation>
    </message>
    <message>
        <source>%1  (global)</source>
        <translation>%1  (globale)</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Not debugging (F5 debugs the current file)</source>
        <translation>Pas de débogage (F5 débogue le fichier actuel)</translation>
    </message>
    <message>
        <source>%1  (source changed)</source>
        <translation>%1  (code modifié)</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>After the run</source>
        <translation>Après l’exécution</translation>
    </message>
</context>
</TS>
