<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Syntax error.</source>
        <translation>Синтаксична помилка.</translation>
    </message>
    <message>
        <source>Possible keyword typo.</source>
        <translation>Можливо, помилка в ключовому слові.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; — це не правильний код Python. Можливо, ви мали на увазі &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python.</source>
        <translation>&apos;%1&apos; — це не правильний код Python.</translation>
    </message>
    <message>
        <source>name error.</source>
        <translation>Помилка імені.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; не розпізнано. Можливо, ви мали на увазі &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Check the spelling or name.</source>
        <translation>&apos;%1&apos; не розпізнано. Перевірте, як написано ім&apos;я.</translation>
    </message>
</context>
<context>
    <name>ErrorExplanations</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>значення</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>True or False</source>
        <translation>True або False</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>список</translation>
    </message>
    <message>
        <source>a tuple</source>
        <translation>кортеж</translation>
    </message>
    <message>
        <source>a dictionary</source>
        <translation>словник</translation>
    </message>
    <message>
        <source>a set</source>
        <translation>множина</translation>
    </message>
    <message>
        <source>a function</source>
        <translation>функція</translation>
    </message>
    <message>
        <source>a class</source>
        <translation>клас</translation>
    </message>
    <message>
        <source>a module</source>
        <translation>модуль</translation>
    </message>
    <message>
        <source>a value of type %1</source>
        <translation>значення типу %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>число %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <translation>текст %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>список %1</translation>
    </message>
    <message>
        <source>the tuple %1</source>
        <translation>кортеж %1</translation>
    </message>
    <message>
        <source>the dictionary %1</source>
        <translation>словник %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 — це %2</translation>
    </message>
    <message>
        <source>This value is %1</source>
        <translation>Це значення — %1</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;. Did you mean %2?</source>
        <translation>Python не знає імені &apos;%1&apos;. Можливо, ви мали на увазі %2?</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;: nothing in the program made a function with that name before this line.</source>
        <translation>Python не знає імені &apos;%1&apos;: до цього рядка програма не створила функції з таким ім&apos;ям.</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;: nothing in the program gave it a value before this line. If you meant the text, write &quot;%1&quot; in quotes.</source>
        <translation>Python не знає імені &apos;%1&apos;: до цього рядка програма ніде не присвоїла йому значення. Якщо це має бути текст, напишіть &quot;%1&quot; у лапках.</translation>
    </message>
    <message>
        <source>This line gives &apos;%1&apos; a value inside %2(), which makes &apos;%1&apos; a name of %2() alone, so it cannot be read here before it has one. To change the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>Цей рядок усередині %2() присвоює значення імені &apos;%1&apos;. Через це &apos;%1&apos; стає іменем, що належить лише %2(), і тут його не можна прочитати, доки воно не отримає значення. Щоб змінити змінну %1 поза функцією, напишіть global %1 першим рядком %2().</translation>
    </message>
    <message>
        <source>Line %3 gives &apos;%1&apos; a value inside %2(), which makes &apos;%1&apos; a name of %2() alone, and here it is read before it has one. To use the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>Рядок %3 усередині %2() присвоює значення імені &apos;%1&apos;. Через це &apos;%1&apos; стає іменем, що належить лише %2(), а тут його читають ще до того, як воно отримало значення. Щоб використати змінну %1 поза функцією, напишіть global %1 першим рядком %2().</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given a value somewhere inside %2(), which makes it a name of %2() alone, and here it is read before it has one. To use the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>&apos;%1&apos; отримує значення десь усередині %2(). Через це воно стає іменем, що належить лише %2(), а тут його читають ще до того, як воно отримало значення. Щоб використати змінну %1 поза функцією, напишіть global %1 першим рядком %2().</translation>
    </message>
    <message>
        <source>%1, which is %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>You tried to join %1 and %2. Turn the number into text with str(%3), or write it inside the text: &quot;%4&quot;.</source>
        <translation>Ви спробували з&apos;єднати %1 і %2. Перетворіть число на текст за допомогою str(%3) або напишіть його прямо в тексті: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>You tried to join %1 and %2. Turn the number into text with str(%3), or use an f-string: %4.</source>
        <translation>Ви спробували з&apos;єднати %1 і %2. Перетворіть число на текст за допомогою str(%3) або скористайтеся f-рядком: %4.</translation>
    </message>
    <message>
        <source>You tried to add %1 and %2. To add them as numbers, turn the text into a number with int(%3); to join them as text, write str(%4) + %3.</source>
        <translation>Ви спробували додати %1 і %2. Щоб додати їх як числа, перетворіть текст на число за допомогою int(%3); щоб з&apos;єднати їх як текст, напишіть str(%4) + %3.</translation>
    </message>
    <message>
        <source>You tried to use %1 on %2 and %3, and Python cannot do that with these kinds of values.</source>
        <translation>Ви спробували застосувати %1 до двох значень: %2 і %3. З такими видами значень Python цього не вміє.</translation>
    </message>
    <message>
        <source>%1, not a function, so it cannot be called with ( ).</source>
        <translation>%1, а не функція, тож викликати це через ( ) не можна.</translation>
    </message>
    <message>
        <source>The program gave %1 a value of its own, which hides Python&apos;s %1(): give your value another name.</source>
        <translation>Програма присвоїла %1 власне значення, і воно затуляє вбудовану в Python функцію %1(): дайте своєму значенню інше ім&apos;я.</translation>
    </message>
    <message>
        <source>To multiply, put * before the bracket.</source>
        <translation>Щоб помножити, поставте * перед дужкою.</translation>
    </message>
    <message>
        <source>This value</source>
        <translation>Це значення</translation>
    </message>
    <message>
        <source>%1 is None here, so it cannot be used with [ ]: the function that gave it may have no return.</source>
        <translation>%1 тут дорівнює None, тому [ ] з ним використати не можна: можливо, у функції, що дала це значення, немає return.</translation>
    </message>
    <message>
        <source>%1 is a function: call it with ( ), not [ ].</source>
        <translation>%1 — це функція: викликайте її через ( ), а не [ ].</translation>
    </message>
    <message>
        <source>%1, which cannot be used with [ ]. Only texts, lists, tuples and dictionaries can.</source>
        <translation>%1, а з таким значенням не можна використовувати [ ]. Так можна лише з текстами, списками, кортежами і словниками.</translation>
    </message>
    <message>
        <source>Making a %1 needs a value for %2, but the call gives none. Add it between the brackets.</source>
        <translation>Щоб створити об&apos;єкт класу %1, потрібне значення для %2, але виклик його не дає. Допишіть його в дужках.</translation>
    </message>
    <message>
        <source>The call %1 gives no value for %2, but %3 needs one for each of its parameters. Add the missing values between the brackets.</source>
        <translation>Виклик %1 не дає значення для %2, а %3 потребує значення для кожного свого параметра. Допишіть відсутні значення в дужках.</translation>
    </message>
    <message>
        <source>The call %1 gives more values than %2 has parameters for (it takes %3, the call gives %4). Remove the extra values, or add parameters to its def line.</source>
        <translation>Виклик %1 дає більше значень, ніж є параметрів у %2 (потрібно: %3, у виклику: %4). Приберіть зайві значення або додайте параметри в рядок def.</translation>
    </message>
    <message>
        <source>%1() has no parameter named &apos;%2&apos;, so the call cannot give it one.</source>
        <translation>%1() не має параметра з іменем &apos;%2&apos;, тому виклик не може передати йому значення.</translation>
    </message>
    <message>
        <source>%1, and len() counts only what holds several values, such as texts, lists and dictionaries.</source>
        <translation>%1, а len() рахує лише те, що містить кілька значень, як-от тексти, списки і словники.</translation>
    </message>
    <message>
        <source>%1, which cannot be gone through one by one as a for loop does.</source>
        <translation>%1, а таке значення не можна перебрати по одному, як це робить цикл for.</translation>
    </message>
    <message>
        <source>To repeat something %1 times, write range(%1).</source>
        <translation>Щоб повторити щось задану кількість разів (%1), напишіть range(%1).</translation>
    </message>
    <message>
        <source>The program asked for a position past the end of a %1. Positions start at 0, so the last one is one less than its length.</source>
        <translation>Програма звернулася до позиції за кінцем значення типу %1. Позиції починаються з 0, тож остання на одиницю менша за довжину.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>str</translation>
    </message>
    <message>
        <source>%1 is empty, so it has no position %2.</source>
        <translation>%1 не містить жодного значення, тож позиції %2 немає.</translation>
    </message>
    <message>
        <source>%1 has only one value, at position 0, so there is no position %2.</source>
        <translation>У %1 лише одне значення, на позиції 0, тож позиції %2 немає.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n values, at positions 0 to %2, so there is no position %3.</source>
        <translation>
            <numerusform>У %1 %n значення, на позиціях від 0 до %2, тож позиції %3 немає.</numerusform>
            <numerusform>У %1 %n значення, на позиціях від 0 до %2, тож позиції %3 немає.</numerusform>
            <numerusform>У %1 %n значень, на позиціях від 0 до %2, тож позиції %3 немає.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no position %2. Positions start at 0, so the last one is len(%1) - 1.</source>
        <translation>У %1 немає позиції %2. Позиції починаються з 0, тож остання — len(%1) - 1.</translation>
    </message>
    <message>
        <source>The dictionary %1 is empty, so it has no key %2.</source>
        <translation>Словник %1 порожній, тож ключа %2 у ньому немає.</translation>
    </message>
    <message>
        <source>The dictionary has no key %1.</source>
        <translation>У словнику немає ключа %1.</translation>
    </message>
    <message>
        <source>The dictionary %1 has no key %2.</source>
        <translation>У словнику %1 немає ключа %2.</translation>
    </message>
    <message>
        <source>Check the key&apos;s spelling, or give the key a value first.</source>
        <translation>Перевірте, як написано ключ, або спершу надайте ключу значення.</translation>
    </message>
    <message>
        <source>Its first %1 keys (of %2) are: %3.</source>
        <translation>Перші ключі словника (%1 із %2): %3.</translation>
    </message>
    <message>
        <source>Its keys are: %1.</source>
        <translation>Ключі словника: %1.</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <translation>Можливо, ви мали на увазі %1?</translation>
    </message>
    <message>
        <source>int() was given an empty text (&apos;&apos;), so there is no number to turn it into.</source>
        <translation>int() отримала порожній текст (&apos;&apos;), тож перетворити його на число неможливо.</translation>
    </message>
    <message>
        <source>int() cannot read the decimal point in %1: use float(%1) for a decimal number, or int(float(%1)) to drop what follows the point.</source>
        <translation>int() не розуміє десяткової крапки в %1: для дробового числа скористайтеся float(%1), а щоб відкинути все після крапки — int(float(%1)).</translation>
    </message>
    <message>
        <source>int() can only turn a text holding a whole number, such as &apos;42&apos;, into a number, and it was given %1.</source>
        <translation>int() може перетворити на число лише текст із цілим числом, наприклад &apos;42&apos;, а отримала %1.</translation>
    </message>
    <message>
        <source>float() was given an empty text (&apos;&apos;), so there is no number to turn it into.</source>
        <translation>float() отримала порожній текст (&apos;&apos;), тож перетворити його на число неможливо.</translation>
    </message>
    <message>
        <source>float() can only turn a text holding a number, such as &apos;3.5&apos;, into a number, and it was given %1.</source>
        <translation>float() може перетворити на число лише текст із числом, наприклад &apos;3.5&apos;, а отримала %1.</translation>
    </message>
    <message>
        <source>The module %1 has no %2.</source>
        <translation>У модулі %1 немає %2.</translation>
    </message>
    <message>
        <source>%1 is None here: the function that gave it may have no return, and None has no .%2.</source>
        <translation>%1 тут дорівнює None: можливо, у функції, що дала це значення, немає return, а в None немає .%2.</translation>
    </message>
    <message>
        <source>%1, which has no .%2.</source>
        <translation>%1, а в такого значення немає .%2.</translation>
    </message>
    <message>
        <source>Did you mean .%1?</source>
        <translation>Можливо, ви мали на увазі .%1?</translation>
    </message>
    <message>
        <source>In %1, %2 is 0, and no number can be divided by zero. Check %2 before dividing, for example with if %2 != 0:</source>
        <translation>У виразі %1 значення %2 дорівнює 0, а ділити на нуль не можна. Перевірте %2 перед діленням, наприклад так: if %2 != 0:</translation>
    </message>
    <message>
        <source>In %1, the number after %2 is 0, and no number can be divided by zero.</source>
        <translation>У виразі %1 число після %2 дорівнює 0, а ділити на нуль не можна.</translation>
    </message>
    <message>
        <source>The program divided by zero here, and no number can be divided by zero. Check the number you divide by before dividing.</source>
        <translation>Тут програма ділить на нуль, а ділити на нуль не можна. Перед діленням перевірте число, на яке ділите.</translation>
    </message>
    <message numerus="yes">
        <source>The function %1() calls itself again and again and never stops: Python gave up %n calls deep. Give %1() a case in which it returns without calling itself, and make every call come closer to it.</source>
        <translation>
            <numerusform>Функція %1() знову й знову викликає саму себе й ніколи не зупиняється: Python зупинив її після %n виклику. Додайте в %1() випадок, у якому вона завершується, не викликаючи себе, і зробіть так, щоб кожен виклик наближався до цього випадку.</numerusform>
            <numerusform>Функція %1() знову й знову викликає саму себе й ніколи не зупиняється: Python зупинив її після %n викликів. Додайте в %1() випадок, у якому вона завершується, не викликаючи себе, і зробіть так, щоб кожен виклик наближався до цього випадку.</numerusform>
            <numerusform>Функція %1() знову й знову викликає саму себе й ніколи не зупиняється: Python зупинив її після %n викликів. Додайте в %1() випадок, у якому вона завершується, не викликаючи себе, і зробіть так, щоб кожен виклик наближався до цього випадку.</numerusform>
        </translation>
    </message>
    <message>
        <source>The function %1() calls itself again and again and never stops. Give %1() a case in which it returns without calling itself, and make every call come closer to it.</source>
        <translation>Функція %1() знову й знову викликає саму себе й ніколи не зупиняється. Додайте в %1() випадок, у якому вона завершується, не викликаючи себе, і зробіть так, щоб кожен виклик наближався до цього випадку.</translation>
    </message>
    <message>
        <source>There is no file %1. Check the path and its spelling.</source>
        <translation>Файлу %1 немає. Перевірте шлях і як він написаний.</translation>
    </message>
    <message>
        <source>There is no file %1 in the folder the program runs in, %2. Put the file there, or write its full path.</source>
        <translation>У папці, в якій працює програма (%2), немає файлу %1. Покладіть файл туди або напишіть повний шлях до нього.</translation>
    </message>
    <message>
        <source>Python found %1, but it has no part named %2.</source>
        <translation>Python знайшов %1, але в ньому немає частини з назвою %2.</translation>
    </message>
    <message>
        <source>Python cannot find its own module &apos;%1&apos;.</source>
        <translation>Python не може знайти власний модуль &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Python cannot find the module &apos;%1&apos;. Did you mean &apos;%2&apos;, which comes with Python?</source>
        <translation>Python не може знайти модуль &apos;%1&apos;. Можливо, ви мали на увазі &apos;%2&apos;, що входить до складу Python?</translation>
    </message>
    <message>
        <source>Python cannot find the module &apos;%1&apos;: it is not part of Python, so it must be installed for this project first.</source>
        <translation>Python не може знайти модуль &apos;%1&apos;: він не входить до складу Python, тому його спершу треба встановити для цього проєкту.</translation>
    </message>
    <message>
        <source>input() was waiting for an answer, but the program&apos;s input had already ended, so there was nothing left to read.</source>
        <translation>input() чекала на відповідь, але введення програми вже закінчилося, тож читати було нічого.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, рядок %2</translation>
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
        <translation>Це не звичайний файл</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Немає такого файлу чи папки</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Це папка</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1.%2 MB; the limit is %3 MB).</source>
        <translation>Файл завеликий для редагування (%1,%2 МБ; межа — %3 МБ).</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text.</source>
        <translation>Файл не є правильним текстом UTF-8.</translation>
    </message>
    <message>
        <source>The file was changed by another program while it was being saved.</source>
        <translation>Поки файл зберігався, його змінила інша програма.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>%1 entries in %2 read as &quot;%3&quot;: their names are not valid UTF-8, so they cannot be told apart here. Rename them with another tool.</source>
        <translation>%1 записів у %2 читаються як «%3»: їхні назви не є правильним UTF-8, тому тут їх не розрізнити. Перейменуйте їх іншою програмою.</translation>
    </message>
</context>
<context>
    <name>Issue</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
</context>
<context>
    <name>KeywordTypos</name>
    <message>
        <source>&apos;%1&apos; is not a Python keyword. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; — не ключове слово Python. Можливо, ви мали на увазі &apos;%2&apos;?</translation>
    </message>
</context>
<context>
    <name>RunSession</name>
    <message>
        <source>Install %1...</source>
        <translation>Встановити %1...</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Висококонтрастна</translation>
    </message>
</context>
<context>
    <name>UndefinedNames</name>
    <message>
        <source>&apos;%1&apos; is not defined. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; не визначено. Можливо, ви мали на увазі &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined. If you meant the text, write &quot;%1&quot; in quotes.</source>
        <translation>&apos;%1&apos; не визначено. Якщо це має бути текст, напишіть &quot;%1&quot; у лапках.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined.</source>
        <translation>&apos;%1&apos; не визначено.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckError</name>
    <message>
        <source>The latest release is not a stable release.</source>
        <translation>Найновіший випуск не є стабільним.</translation>
    </message>
    <message>
        <source>The release metadata is incomplete.</source>
        <translation>Дані про випуск неповні.</translation>
    </message>
    <message>
        <source>The release metadata is missing or invalid.</source>
        <translation>Дані про випуск відсутні або неправильні.</translation>
    </message>
    <message>
        <source>No valid stable release is available.</source>
        <translation>Немає правильного стабільного випуску.</translation>
    </message>
    <message>
        <source>No connection to the update server.</source>
        <translation>Немає з&apos;єднання з сервером оновлень.</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Не вдається перевірити оновлення.</translation>
    </message>
    <message>
        <source>Could not check for updates: no connection to the update server.</source>
        <translation>Не вдалося перевірити оновлення: немає з&apos;єднання з сервером оновлень.</translation>
    </message>
    <message>
        <source>Could not check for updates:
%1</source>
        <translation>Не вдалося перевірити оновлення:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::CodeEditor</name>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Not pasted: the text has a line of %1 characters; the limit is %2.</source>
        <translation>Не вставлено: у тексті є рядок довжиною %1 символів; межа — %2.</translation>
    </message>
</context>
<context>
    <name>ostrel::CompletionController</name>
    <message>
        <source>Loading…</source>
        <translation>Завантаження…</translation>
    </message>
</context>
<context>
    <name>ostrel::DebugChannel</name>
    <message>
        <source>Cannot create the debugger&apos;s folder: %1</source>
        <translation>Не вдається створити папку налагоджувача: %1</translation>
    </message>
    <message>
        <source>Cannot open the debugger&apos;s channel: %1</source>
        <translation>Не вдається відкрити канал налагоджувача: %1</translation>
    </message>
    <message>
        <source>a message from the debugger is too long</source>
        <translation>повідомлення від налагоджувача задовге</translation>
    </message>
    <message>
        <source>the debugger sent something that is not a message</source>
        <translation>налагоджувач надіслав щось, що не є повідомленням</translation>
    </message>
    <message>
        <source>the debugger did not introduce itself</source>
        <translation>налагоджувач не представився</translation>
    </message>
    <message>
        <source>the debugger&apos;s greeting is not understood</source>
        <translation>привітання налагоджувача незрозуміле</translation>
    </message>
    <message>
        <source>the debugger sent a stop that is not understood</source>
        <translation>налагоджувач надіслав незрозумілу зупинку</translation>
    </message>
    <message>
        <source>the debugger sent breakpoints that are not understood</source>
        <translation>налагоджувач надіслав незрозумілі точки зупину</translation>
    </message>
    <message>
        <source>the debugger sent a message that is not understood</source>
        <translation>налагоджувач надіслав незрозуміле повідомлення</translation>
    </message>
    <message>
        <source>the debugger sent an unknown message</source>
        <translation>налагоджувач надіслав невідоме повідомлення</translation>
    </message>
    <message>
        <source>… %1 more …</source>
        <translation>… ще %1 …</translation>
    </message>
    <message>
        <source>the debugger sent variables that are not understood</source>
        <translation>налагоджувач надіслав незрозумілі змінні</translation>
    </message>
    <message>
        <source>the debugger sent a prompt that is not understood</source>
        <translation>налагоджувач надіслав незрозумілий запит на введення</translation>
    </message>
</context>
<context>
    <name>ostrel::DebugSession</name>
    <message>
        <source>The debugger is missing from this installation: %1
</source>
        <translation>У цьому встановленні немає налагоджувача: %1
</translation>
    </message>
    <message>
        <source>The debugger could not be started: %1
</source>
        <translation>Не вдалося запустити налагоджувач: %1
</translation>
    </message>
    <message>
        <source>status: debugging</source>
        <translation>стан: налагодження</translation>
    </message>
    <message>
        <source>status: paused at line %1 (source changed)</source>
        <translation>стан: пауза в рядку %1 (код змінено)</translation>
    </message>
    <message>
        <source>status: paused at line %1</source>
        <translation>стан: пауза в рядку %1</translation>
    </message>
    <message>
        <source>the program set a trace function of its own</source>
        <translation>програма встановила власну функцію трасування</translation>
    </message>
    <message>
        <source>the program went deeper than the recursion limit allows</source>
        <translation>програма зайшла глибше, ніж дозволяє межа рекурсії</translation>
    </message>
    <message>
        <source>
Debugging stopped: %1. The program runs on without the debugger.
</source>
        <translation>
Налагодження зупинено: %1. Програма працює далі без налагоджувача.
</translation>
    </message>
    <message>
        <source>
The debugger sent a message Ostrel cannot read (%1). The program was stopped.
</source>
        <translation>
Налагоджувач надіслав повідомлення, яке Ostrel не може прочитати (%1). Програму зупинено.
</translation>
    </message>
    <message>
        <source>Source changed: the debugger goes on in the code it started with</source>
        <translation>Код змінено: налагоджувач працює далі з кодом, з яким його запустили</translation>
    </message>
    <message>
        <source>Debugging ended</source>
        <translation>Налагодження завершено</translation>
    </message>
</context>
<context>
    <name>ostrel::ExplorerModel</name>
    <message>
        <source>%1, 1 issue</source>
        <translation>%1, 1 проблема</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n issues</source>
        <translation>
            <numerusform>%1, %n проблема</numerusform>
            <numerusform>%1, %n проблеми</numerusform>
            <numerusform>%1, %n проблем</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::FileAccess</name>
    <message>
        <source>The file has a line of %1 characters; the limit is %2.</source>
        <translation>У файлі є рядок довжиною %1 символів; межа — %2.</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>немає такого файлу чи папки</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ заборонено</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>забагато рівнів символьних посилань</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>частина шляху не є папкою</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>назва задовга</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>не вдалося прочитати диск</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>не вистачає пам&apos;яті</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл завеликий</translation>
    </message>
</context>
<context>
    <name>ostrel::FileExplorer</name>
    <message>
        <source>Minimize commands list</source>
        <translation>Згорнути список команд</translation>
    </message>
    <message>
        <source>Restore commands list</source>
        <translation>Відновити список команд</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;%1&quot;.</source>
        <translation>Назва не може містити «%1».</translation>
    </message>
    <message>
        <source>A name cannot end with a dot (&quot;.&quot;): &quot;%1&quot;.</source>
        <translation>Назва не може закінчуватися крапкою («.»): «%1».</translation>
    </message>
    <message>
        <source>A name cannot end with a space: &quot;%1&quot;.</source>
        <translation>Назва не може закінчуватися пробілом: «%1».</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Провідник</translation>
    </message>
    <message>
        <source>Minimize explorer</source>
        <translation>Згорнути провідник</translation>
    </message>
    <message>
        <source>Maximize or restore explorer</source>
        <translation>Розгорнути або відновити провідник</translation>
    </message>
    <message>
        <source>Key Shortcuts</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Could not open file:
%1

Its name is not valid UTF-8 text, so it cannot be opened or saved under that name. Rename it first.</source>
        <translation>Не вдалося відкрити файл:
%1

Його назва не є правильним текстом UTF-8, тому під цією назвою його не можна відкрити чи зберегти. Спершу перейменуйте його.</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Новий файл</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Копіювати шлях</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Показати у файловому менеджері</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Назва файлу:</translation>
    </message>
    <message>
        <source>Could not create file:
%1</source>
        <translation>Не вдалося створити файл:
%1</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Назва папки:</translation>
    </message>
    <message>
        <source>Could not create folder:
%1</source>
        <translation>Не вдалося створити папку:
%1</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Could not rename:
%1</source>
        <translation>Не вдалося перейменувати:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Ви справді хочете видалити %1?</translation>
    </message>
    <message>
        <source>Could not delete:
%1</source>
        <translation>Не вдалося видалити:
%1</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Could not open file manager for %1</source>
        <translation>Не вдалося відкрити файловий менеджер для %1</translation>
    </message>
    <message>
        <source>No commands available</source>
        <translation>Немає доступних команд</translation>
    </message>
    <message>
        <source>Project files</source>
        <translation>Файли проєкту</translation>
    </message>
</context>
<context>
    <name>ostrel::FindBar</name>
    <message>
        <source>Find in file (Ctrl+F)</source>
        <translation>Знайти у файлі (Ctrl+F)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Панель пошуку</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>Знайти у файлі</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Попередній збіг</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Наступний збіг</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Закрити панель пошуку</translation>
    </message>
</context>
<context>
    <name>ostrel::InlineInputOutput</name>
    <message numerus="yes">
        <source>... %1 earlier lines not shown ...</source>
        <translation>
            <numerusform>... ще %1 попередній рядок не показано ...</numerusform>
            <numerusform>... ще %1 попередні рядки не показано ...</numerusform>
            <numerusform>... ще %1 попередніх рядків не показано ...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::KeyboardReference</name>
    <message>
        <source>Keyboard Reference</source>
        <translation>Довідник клавіш</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Де</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавіші</translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindow</name>
    <message>
        <source>Absolute Line Numbers (Default)</source>
        <translation>Абсолютна нумерація рядків (типово)</translation>
    </message>
    <message>
        <source>Relative Line Numbers (Advanced)</source>
        <translation>Відносна нумерація рядків (для досвідчених)</translation>
    </message>
    <message>
        <source>Hybrid Line Numbers (Neovim)</source>
        <translation>Гібридна нумерація рядків (Neovim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Виведення</translation>
    </message>
    <message>
        <source>Run the current Python file</source>
        <translation>Запустити поточний файл Python</translation>
    </message>
    <message>
        <source>Debug the current Python file (F5)</source>
        <translation>Налагодити поточний файл Python (F5)</translation>
    </message>
    <message>
        <source>Minimize output and terminal</source>
        <translation>Згорнути виведення і термінал</translation>
    </message>
    <message>
        <source>Maximize or restore output</source>
        <translation>Розгорнути або відновити виведення</translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation>Перемістити виведення праворуч</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Термінал</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Змінні</translation>
    </message>
    <message>
        <source>Closed %1: it was deleted</source>
        <translation>%1 закрито: файл видалено</translation>
    </message>
    <message>
        <source>Python Files (*.py)</source>
        <translation>Файли Python (*.py)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Зберегти зміни в %1 перед закриттям?</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Новий файл</translation>
    </message>
    <message>
        <source>File name (.py):</source>
        <translation>Назва файлу (.py):</translation>
    </message>
    <message>
        <source>A file named &apos;%1&apos; already exists at:
%2</source>
        <translation>Файл з назвою &apos;%1&apos; уже є в:
%2</translation>
    </message>
    <message>
        <source>Could not create file:
%1

%2</source>
        <translation>Не вдалося створити файл:
%1

%2</translation>
    </message>
    <message>
        <source>New file: %1</source>
        <translation>Новий файл: %1</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Could not open file:
%1

%2</source>
        <translation>Не вдалося відкрити файл:
%1

%2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Відкрито %1</translation>
    </message>
    <message>
        <source>Could not save file:
%1

%2</source>
        <translation>Не вдалося зберегти файл:
%1

%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Збережено %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже існує.
Замінити його?</translation>
    </message>
    <message>
        <source>A program is still running. Stop it and quit?</source>
        <translation>Програма ще працює. Зупинити її і вийти?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New Project...</source>
        <translation>Новий проєкт...</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Відкрити файл...</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Відкрити папку...</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Закрити проєкт</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Зберегти як...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Запуск</translation>
    </message>
    <message>
        <source>Run File</source>
        <translation>Запустити файл</translation>
    </message>
    <message>
        <source>Stop Running</source>
        <translation>Зупинити виконання</translation>
    </message>
    <message>
        <source>Debug File</source>
        <translation>Налагодити файл</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation>Крок з обходом</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>Крок із заходом</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>Крок з виходом</translation>
    </message>
    <message>
        <source>Python Environment...</source>
        <translation>Середовище Python...</translation>
    </message>
    <message>
        <source>Manage Packages...</source>
        <translation>Керування пакетами...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>Show Explorer</source>
        <translation>Показати провідник</translation>
    </message>
    <message>
        <source>Show Output</source>
        <translation>Показати виведення</translation>
    </message>
    <message>
        <source>Show Terminal</source>
        <translation>Показати термінал</translation>
    </message>
    <message>
        <source>Show Key Shortcuts</source>
        <translation>Показати гарячі клавіші</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Відновити компонування</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Скинути масштаб</translation>
    </message>
    <message>
        <source>&amp;Terminal</source>
        <translation>&amp;Термінал</translation>
    </message>
    <message>
        <source>Focus Terminal</source>
        <translation>Перейти до термінала</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <translation>&amp;Нумерація рядків</translation>
    </message>
    <message>
        <source>&amp;Git</source>
        <translation>&amp;Git</translation>
    </message>
    <message>
        <source>Push (git)</source>
        <translation>Надіслати (git push)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Keyboard Reference</source>
        <translation>Довідник клавіш</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>Про Ostrel</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Панель пошуку</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>Знайти у файлі</translation>
    </message>
    <message>
        <source>Comment or uncomment the lines</source>
        <translation>Закоментувати або розкоментувати рядки</translation>
    </message>
    <message>
        <source>Retype every occurrence of the word</source>
        <translation>Переписати кожне входження слова</translation>
    </message>
    <message>
        <source>Show completions</source>
        <translation>Показати доповнення</translation>
    </message>
    <message>
        <source>Indent the lines, or take the completion</source>
        <translation>Додати відступ рядкам або прийняти доповнення</translation>
    </message>
    <message>
        <source>Unindent the lines</source>
        <translation>Прибрати відступ рядків</translation>
    </message>
    <message>
        <source>Zoom in, zoom out</source>
        <translation>Збільшити, зменшити</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Вікно</translation>
    </message>
    <message>
        <source>Next pane, previous pane (Explorer, Editor, Output, Terminal, Variables)</source>
        <translation>Наступна панель, попередня панель (провідник, редактор, виведення, термінал, змінні)</translation>
    </message>
    <message>
        <source>Output, Terminal, Variables</source>
        <translation>Виведення, термінал, змінні</translation>
    </message>
    <message>
        <source>Back to the editor</source>
        <translation>Назад до редактора</translation>
    </message>
    <message>
        <source>Next match, previous match</source>
        <translation>Наступний збіг, попередній збіг</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Закрити панель пошуку</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (не знайдено)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>версія невідома</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>не вдалося запустити</translation>
    </message>
    <message>
        <source>did not answer</source>
        <translation>не відповів</translation>
    </message>
    <message>
        <source>Copyright (c) 2027 The Ostrel developers.
Ostrel is free software under the MIT License.
Qt is used under the GNU LGPL version 3, Python under the PSF License.</source>
        <translation>Copyright (c) 2027 Розробники Ostrel.
Ostrel — вільне програмне забезпечення за ліцензією MIT.
Qt використовується за GNU LGPL версії 3, Python — за ліцензією PSF.</translation>
    </message>
    <message>
        <source>Ostrel %1
A small Python IDE for learners.

Qt: %2
Python for Run File: %3

%4</source>
        <translation>Ostrel %1
Невелике середовище Python для тих, хто навчається.

Qt: %2
Python для «Запустити файл»: %3

%4</translation>
    </message>
    <message>
        <source>Ostrel cannot create the project folder at:
%1

%2

Please choose a different writable location.</source>
        <translation>Ostrel не може створити папку проєкту в:
%1

%2

Виберіть інше місце, куди можна записувати.</translation>
    </message>
    <message>
        <source>Ostrel wants to create a project folder in your home directory:
%1

Allow it?</source>
        <translation>Ostrel хоче створити папку проєкту у вашій домашній папці:
%1

Дозволити?</translation>
    </message>
    <message>
        <source>Permission denied while creating the project folder:
%1

%2

Please choose a different writable location.</source>
        <translation>Доступ заборонено під час створення папки проєкту:
%1

%2

Виберіть інше місце, куди можна записувати.</translation>
    </message>
    <message>
        <source>Choose a writable project folder</source>
        <translation>Виберіть папку проєкту, куди можна записувати</translation>
    </message>
    <message>
        <source>New Project Folder</source>
        <translation>Нова папка проєкту</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Назва проєкту:</translation>
    </message>
    <message>
        <source>A project folder named &apos;%1&apos; already exists at:
%2</source>
        <translation>Папка проєкту з назвою &apos;%1&apos; уже є в:
%2</translation>
    </message>
    <message>
        <source>Could not create project folder:
%1

%2</source>
        <translation>Не вдалося створити папку проєкту:
%1

%2</translation>
    </message>
    <message>
        <source>Project folder opened: %1</source>
        <translation>Відкрито папку проєкту: %1</translation>
    </message>
    <message>
        <source>Project folder created at:
%1

Create a starter .py file in it now?</source>
        <translation>Папку проєкту створено в:
%1

Створити в ній перший файл .py?</translation>
    </message>
    <message>
        <source>Starter Python File</source>
        <translation>Перший файл Python</translation>
    </message>
    <message>
        <source>Could not create starter file:
%1

%2</source>
        <translation>Не вдалося створити перший файл:
%1

%2</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити папку</translation>
    </message>
    <message>
        <source>Workspace: %1</source>
        <translation>Робоча папка: %1</translation>
    </message>
    <message>
        <source>Project closed</source>
        <translation>Проєкт закрито</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Відновити незбережену роботу</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Файл змінено на диску</translation>
    </message>
    <message>
        <source>Autosave is off: unsaved work cannot be kept in %1 (%2).</source>
        <translation>Автозбереження вимкнено: незбережену роботу не можна зберігати в %1 (%2).</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 are too large to restore (%3) and were removed.</source>
        <translation>Незбережені зміни в %1 від %2 завеликі для відновлення (%3), тому їх видалено.</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were found.</source>
        <translation>Знайдено незбережені зміни в %1 від %2.</translation>
    </message>
    <message>
        <source>

No project folder is open.</source>
        <translation>

Жодну папку проєкту не відкрито.</translation>
    </message>
    <message>
        <source>

The file lies outside the open project folder %1.</source>
        <translation>

Файл лежить поза відкритою папкою проєкту %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Відкинути</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Відкинути все</translation>
    </message>
    <message>
        <source>Restored unsaved changes to %1</source>
        <translation>Незбережені зміни в %1 відновлено</translation>
    </message>
    <message>
        <source>Deleted on disk: %1 (Save writes it back)</source>
        <translation>Видалено на диску: %1 (Зберегти запише файл знову)</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program.

Reload it and put your edits in the recovery store, or keep your changes?</source>
        <translation>%1 змінила на диску інша програма.

Перезавантажити файл і зберегти ваші зміни у сховищі відновлення чи залишити ваші зміни?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезавантажити</translation>
    </message>
    <message>
        <source>Keep My Changes</source>
        <translation>Залишити мої зміни</translation>
    </message>
    <message>
        <source>Could not keep your edits in the recovery store, so %1 was not reloaded.</source>
        <translation>Не вдалося зберегти ваші зміни у сховищі відновлення, тому %1 не перезавантажено.</translation>
    </message>
    <message>
        <source>Could not reload %1: %2</source>
        <translation>Не вдалося перезавантажити %1: %2</translation>
    </message>
    <message>
        <source>Reloaded %1: changed on disk</source>
        <translation>%1 перезавантажено: файл змінено на диску</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened or saved.

Overwrite it with your text?</source>
        <translation>%1 змінено на диску відтоді, як його відкрили чи зберегли.

Перезаписати його вашим текстом?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation>Створюється середовище Python цього проєкту…</translation>
    </message>
    <message>
        <source>Python environment ready: %1</source>
        <translation>Середовище Python готове: %1</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation>Не вдалося створити середовище Python цього проєкту: %1</translation>
    </message>
    <message>
        <source>Python Environment</source>
        <translation>Середовище Python</translation>
    </message>
    <message>
        <source>Open a project folder first: the environment belongs to a project.</source>
        <translation>Спершу відкрийте папку проєкту: середовище належить проєкту.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is being created.</source>
        <translation>Середовище Python цього проєкту зараз створюється.</translation>
    </message>
    <message>
        <source>This project runs with its own Python environment:
%1

Interpreter: %2

Re-creating the environment removes the packages installed in it.</source>
        <translation>Цей проєкт працює з власним середовищем Python:
%1

Інтерпретатор: %2

Якщо створити середовище заново, встановлені в ньому пакети буде видалено.</translation>
    </message>
    <message>
        <source>Re-create</source>
        <translation>Створити заново</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken:
%1

Its interpreter is missing or cannot run. Re-creating the environment makes it work again; its packages must then be installed again.</source>
        <translation>Середовище Python цього проєкту пошкоджене:
%1

Його інтерпретатор відсутній або не запускається. Якщо створити середовище заново, воно знову працюватиме; пакети тоді доведеться встановити ще раз.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: it runs with
%1

Creating one makes %2 with its own interpreter and packages.</source>
        <translation>Цей проєкт ще не має власного середовища Python: він працює з
%1

Під час створення з&apos;явиться %2 з власним інтерпретатором і пакетами.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Manage Packages</source>
        <translation>Керування пакетами</translation>
    </message>
    <message>
        <source>Open a project folder first: packages are installed into a project&apos;s environment.</source>
        <translation>Спершу відкрийте папку проєкту: пакети встановлюються в середовище проєкту.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Жоден проєкт не відкрито.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken: Run &gt; Python Environment... creates it again.</source>
        <translation>Середовище Python цього проєкту пошкоджене: Запуск &gt; Середовище Python... створить його заново.</translation>
    </message>
    <message>
        <source>Not run: the text was not saved, and the file on disk is not what the editor shows.</source>
        <translation>Не запущено: текст не збережено, а файл на диску не такий, як показує редактор.</translation>
    </message>
    <message>
        <source>Continue (F5)</source>
        <translation>Продовжити (F5)</translation>
    </message>
    <message>
        <source>Stop the running Python program</source>
        <translation>Зупинити запущену програму Python</translation>
    </message>
    <message>
        <source>Open a project folder or file first to run git push.</source>
        <translation>Щоб виконати git push, спершу відкрийте папку проєкту або файл.</translation>
    </message>
    <message>
        <source>Could not start git push:
%1</source>
        <translation>Не вдалося запустити git push:
%1</translation>
    </message>
    <message>
        <source>Welcome to Ostrel</source>
        <translation>Ласкаво просимо до Ostrel</translation>
    </message>
    <message>
        <source>A simple and lightweight Python Development Environment</source>
        <translation>Просте й легке середовище розробки на Python</translation>
    </message>
    <message>
        <source>Get Started with these commands</source>
        <translation>Почніть із цих команд</translation>
    </message>
    <message>
        <source>To run a Python file, open it and press Ctrl+R: its output appears in the Output panel below.</source>
        <translation>Щоб запустити файл Python, відкрийте його й натисніть Ctrl+R: результат з&apos;явиться внизу на панелі «Виведення».</translation>
    </message>
    <message>
        <source>Enjoy using Ostrel. Happy coding!</source>
        <translation>Приємної роботи з Ostrel. Успіхів у програмуванні!</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Не вдалося відкрити %1: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ заборонено</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Ostrel will follow the system&apos;s language the next time it starts.</source>
        <translation>Після наступного запуску Ostrel використовуватиме мову системи.</translation>
    </message>
    <message>
        <source>Ostrel will be shown in %1 the next time it starts.</source>
        <translation>Після наступного запуску Ostrel буде показано мовою: %1.</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Редактор коду</translation>
    </message>
    <message>
        <source>The open file</source>
        <translation>Відкритий файл</translation>
    </message>
    <message>
        <source>Explorer panel</source>
        <translation>Панель провідника</translation>
    </message>
    <message>
        <source>Terminal panel</source>
        <translation>Панель термінала</translation>
    </message>
    <message>
        <source>Debugger panel</source>
        <translation>Панель налагоджувача</translation>
    </message>
    <message>
        <source>Output panel</source>
        <translation>Панель виведення</translation>
    </message>
    <message>
        <source>1 issue</source>
        <translation>1 проблема</translation>
    </message>
    <message numerus="yes">
        <source>%n issues</source>
        <translation>
            <numerusform>%n проблема</numerusform>
            <numerusform>%n проблеми</numerusform>
            <numerusform>%n проблем</numerusform>
        </translation>
    </message>
    <message>
        <source>No issues in this file</source>
        <translation>У цьому файлі немає проблем</translation>
    </message>
    <message>
        <source>Next Issue</source>
        <translation>Наступна проблема</translation>
    </message>
    <message>
        <source>Previous Issue</source>
        <translation>Попередня проблема</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Шрифт...</translation>
    </message>
    <message>
        <source>Font of the Editor, Output and Terminal</source>
        <translation>Шрифт редактора, виведення і термінала</translation>
    </message>
    <message>
        <source>Welcome page</source>
        <translation>Сторінка привітання</translation>
    </message>
    <message>
        <source>Output, at the &gt;&gt;&gt; prompt</source>
        <translation>Виведення, біля запрошення &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Earlier line, later line of this shell</source>
        <translation>Попередній, наступний рядок цієї оболонки</translation>
    </message>
    <message>
        <source>Interrupt the program or the line that runs (KeyboardInterrupt)</source>
        <translation>Перервати програму або рядок, що виконується (KeyboardInterrupt)</translation>
    </message>
    <message>
        <source>End the shell after a run</source>
        <translation>Закрити оболонку після запуску</translation>
    </message>
    <message>
        <source>While paused, lines run in the stopped frame. Assigning to a variable the function already has takes effect; a new name stays at the prompt (the function does not see it), and del of a local does not remove it</source>
        <translation>Під час паузи рядки виконуються в зупиненій функції. Нове значення змінної, яка вже є у функції, діє; нове ім’я лишається лише біля запрошення (функція його не бачить), а del не видаляє локальну змінну</translation>
    </message>
</context>
<context>
    <name>ostrel::ManagePackagesDialog</name>
    <message>
        <source>Manage Packages</source>
        <translation>Керування пакетами</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Package name, for example requests or requests==2.31</source>
        <translation>Назва пакета, наприклад requests або requests==2.31</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Встановити</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was installed.</source>
        <translation>&apos;%1&apos; встановлено.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was uninstalled.</source>
        <translation>&apos;%1&apos; видалено.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was upgraded.</source>
        <translation>&apos;%1&apos; оновлено.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: Install creates one first.</source>
        <translation>Цей проєкт ще не має власного середовища Python: «Встановити» спершу створить його.</translation>
    </message>
    <message>
        <source>Listing the installed packages…</source>
        <translation>Отримання списку встановлених пакетів…</translation>
    </message>
    <message>
        <source>Stopping pip…</source>
        <translation>Зупинення pip…</translation>
    </message>
    <message>
        <source>No packages are installed in this environment yet.</source>
        <translation>У цьому середовищі ще не встановлено жодного пакета.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment was created.</source>
        <translation>Середовище Python цього проєкту створено.</translation>
    </message>
    <message>
        <source>Installing &apos;%1&apos;…</source>
        <translation>Встановлення &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation>Не вдалося створити середовище Python цього проєкту: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a package name.</source>
        <translation>&apos;%1&apos; — не назва пакета.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet. Create one now?</source>
        <translation>Цей проєкт ще не має власного середовища Python. Створити його зараз?</translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation>Створюється середовище Python цього проєкту…</translation>
    </message>
    <message>
        <source>Uninstalling &apos;%1&apos;…</source>
        <translation>Видалення &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>Upgrading &apos;%1&apos;…</source>
        <translation>Оновлення &apos;%1&apos;…</translation>
    </message>
</context>
<context>
    <name>ostrel::OccurrenceEditor</name>
    <message numerus="yes">
        <source>Editing %1 occurrences of &apos;%2&apos; (Esc to finish)</source>
        <translation>
            <numerusform>Редагується %1 входження &apos;%2&apos; (Esc — завершити)</numerusform>
            <numerusform>Редагуються %1 входження &apos;%2&apos; (Esc — завершити)</numerusform>
            <numerusform>Редагуються %1 входжень &apos;%2&apos; (Esc — завершити)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::OpenDocument</name>
    <message>
        <source>The text has no file yet.</source>
        <translation>Текст ще не має файлу.</translation>
    </message>
</context>
<context>
    <name>ostrel::PackageManager</name>
    <message>
        <source>Could not reach the package index: check the internet connection.</source>
        <translation>Не вдалося зв&apos;язатися з індексом пакетів: перевірте з&apos;єднання з інтернетом.</translation>
    </message>
    <message>
        <source>The download of &apos;%1&apos; arrived damaged: try again.</source>
        <translation>&apos;%1&apos; завантажився пошкодженим: спробуйте ще раз.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be built for this Python.</source>
        <translation>Не вдалося зібрати &apos;%1&apos; для цього Python.</translation>
    </message>
    <message>
        <source>No package named &apos;%1&apos; was found.</source>
        <translation>Пакет з назвою &apos;%1&apos; не знайдено.</translation>
    </message>
    <message>
        <source>This project has no Python environment yet.</source>
        <translation>Цей проєкт ще не має середовища Python.</translation>
    </message>
    <message>
        <source>The installed packages could not be listed.</source>
        <translation>Не вдалося отримати список встановлених пакетів.</translation>
    </message>
    <message>
        <source>The installed packages could not be listed:
%1</source>
        <translation>Не вдалося отримати список встановлених пакетів:
%1</translation>
    </message>
    <message>
        <source>The environment&apos;s Python could not be started: %1</source>
        <translation>Не вдалося запустити Python середовища: %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Скасовано.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not installed in this environment.</source>
        <translation>&apos;%1&apos; не встановлено в цьому середовищі.</translation>
    </message>
    <message>
        <source>pip stopped unexpectedly.</source>
        <translation>pip несподівано зупинився.</translation>
    </message>
    <message>
        <source>pip could not finish (exit code %1).</source>
        <translation>pip не зміг завершити роботу (код виходу %1).</translation>
    </message>
</context>
<context>
    <name>ostrel::PanelLayout</name>
    <message>
        <source>Output and terminal minimized. Use View to show them.</source>
        <translation>Виведення і термінал згорнуто. Показати їх можна через меню «Вигляд».</translation>
    </message>
    <message>
        <source>Explorer minimized. Use View to show it.</source>
        <translation>Провідник згорнуто. Показати його можна через меню «Вигляд».</translation>
    </message>
    <message>
        <source>Move output to bottom</source>
        <translation>Перемістити виведення вниз</translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation>Перемістити виведення праворуч</translation>
    </message>
</context>
<context>
    <name>ostrel::PythonEnvironment</name>
    <message>
        <source>Creating the environment %1
</source>
        <translation>Створення середовища %1
</translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2</source>
        <translation>Не вдалося запустити Python (%1): %2</translation>
    </message>
    <message>
        <source>Creating the environment was cancelled.</source>
        <translation>Створення середовища скасовано.</translation>
    </message>
    <message>
        <source>This computer&apos;s Python cannot make environments: its venv support (the python3-venv package on Debian and Ubuntu) is not installed.</source>
        <translation>Python на цьому комп&apos;ютері не може створювати середовища: підтримку venv (пакет python3-venv у Debian та Ubuntu) не встановлено.</translation>
    </message>
    <message>
        <source>The environment could not be created.</source>
        <translation>Не вдалося створити середовище.</translation>
    </message>
    <message>
        <source>The environment could not be created:
%1</source>
        <translation>Не вдалося створити середовище:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::RunSession</name>
    <message numerus="yes">
        <source>Code Issues  (%n problem)
</source>
        <translation>
            <numerusform>Проблеми в коді  (%n проблема)
</numerusform>
            <numerusform>Проблеми в коді  (%n проблеми)
</numerusform>
            <numerusform>Проблеми в коді  (%n проблем)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Code Issues  (%n problems)
</source>
        <translation>
            <numerusform>Проблеми в коді  (%n проблема)
</numerusform>
            <numerusform>Проблеми в коді  (%n проблеми)
</numerusform>
            <numerusform>Проблеми в коді  (%n проблем)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Project Path: %1

</source>
        <translation>Шлях до проєкту: %1

</translation>
    </message>
    <message>
        <source>status: ready</source>
        <translation>стан: готово</translation>
    </message>
    <message>
        <source>Possible problems (%1):
</source>
        <translation>Можливі проблеми (%1):
</translation>
    </message>
    <message>
        <source>Running at %1
</source>
        <translation>Запуск %1
</translation>
    </message>
    <message>
        <source>Debugging at %1
</source>
        <translation>Налагодження %1
</translation>
    </message>
    <message>
        <source>status: running</source>
        <translation>стан: виконується</translation>
    </message>
    <message>
        <source>

The program was stopped.</source>
        <translation>

Програму зупинено.</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>Примусово зупинено</translation>
    </message>
    <message>
        <source>
Process stopped.
</source>
        <translation>
Процес зупинено.
</translation>
    </message>
    <message>
        <source>
Process finished with exit code %1. Thank You for using Ostrel!
</source>
        <translation>
Процес завершився з кодом виходу %1. Дякуємо, що користуєтеся Ostrel!
</translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2
</source>
        <translation>Не вдалося запустити Python (%1): %2
</translation>
    </message>
    <message>
        <source>
The shell sent a message Ostrel cannot read (%1). The program was stopped.
</source>
        <translation>
Оболонка надіслала повідомлення, яке Ostrel не може прочитати (%1). Програму зупинено.
</translation>
    </message>
    <message>
        <source>
The shell has ended.
</source>
        <translation>
Оболонку закрито.
</translation>
    </message>
    <message>
        <source>
The shell has ended (exit code %1).
</source>
        <translation>
Оболонку закрито (код завершення %1).
</translation>
    </message>
</context>
<context>
    <name>ostrel::ShellChannel</name>
    <message>
        <source>Cannot create the shell&apos;s folder: %1</source>
        <translation>Не вдається створити папку оболонки: %1</translation>
    </message>
    <message>
        <source>Cannot open the shell&apos;s channel: %1</source>
        <translation>Не вдається відкрити канал оболонки: %1</translation>
    </message>
    <message>
        <source>a message from the runner is too long</source>
        <translation>повідомлення від програми запуску задовге</translation>
    </message>
    <message>
        <source>the runner sent something that is not a message</source>
        <translation>програма запуску надіслала щось, що не є повідомленням</translation>
    </message>
    <message>
        <source>the runner did not introduce itself</source>
        <translation>програма запуску не представилася</translation>
    </message>
    <message>
        <source>the runner&apos;s greeting is not understood</source>
        <translation>привітання програми запуску незрозуміле</translation>
    </message>
    <message>
        <source>the runner sent a message that is not understood</source>
        <translation>програма запуску надіслала незрозуміле повідомлення</translation>
    </message>
    <message>
        <source>the runner sent variables that are not understood</source>
        <translation>програма запуску надіслала незрозумілі змінні</translation>
    </message>
    <message>
        <source>the runner sent a prompt that is not understood</source>
        <translation>програма запуску надіслала незрозумілий запит на введення</translation>
    </message>
    <message>
        <source>the runner sent an unknown message</source>
        <translation>програма запуску надіслала невідоме повідомлення</translation>
    </message>
    <message>
        <source>the runner sent an error that is not understood</source>
        <translation>програма запуску надіслала незрозумілу помилку</translation>
    </message>
</context>
<context>
    <name>ostrel::TerminalPanel</name>
    <message>
        <source>Terminal</source>
        <translation>Термінал</translation>
    </message>
    <message>
        <source>Minimize terminal</source>
        <translation>Згорнути термінал</translation>
    </message>
    <message>
        <source>Maximize or restore terminal</source>
        <translation>Розгорнути або відновити термінал</translation>
    </message>
    <message>
        <source>(A command is already running, please wait.)</source>
        <translation>(Команда вже виконується, зачекайте.)</translation>
    </message>
    <message>
        <source>cd: %1: %2</source>
        <translation>cd: %1: %2</translation>
    </message>
    <message>
        <source>cd: no such directory: %1</source>
        <translation>cd: немає такої папки: %1</translation>
    </message>
    <message>
        <source>This Python is managed by the system. Use Run &gt; Manage Packages to give this project its own environment.
</source>
        <translation>Цим Python керує система. Щоб цей проєкт мав власне середовище, скористайтеся «Запуск &gt; Керування пакетами».
</translation>
    </message>
    <message>
        <source>Could not start %1: %2
</source>
        <translation>Не вдалося запустити %1: %2
</translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateCheck</name>
    <message>
        <source>Could not check for updates:
Unable to compare the installed and published versions.</source>
        <translation>Не вдалося перевірити оновлення:
Не вдається порівняти встановлену й опубліковану версії.</translation>
    </message>
    <message>
        <source>Ostrel %1 is available (installed: %2). Open the download page?</source>
        <translation>Доступна версія Ostrel %1 (встановлено: %2). Відкрити сторінку завантаження?</translation>
    </message>
    <message>
        <source>Could not open the download page:
%1</source>
        <translation>Не вдалося відкрити сторінку завантаження:
%1</translation>
    </message>
    <message>
        <source>Ostrel is up to date (version %1).</source>
        <translation>У вас найновіша версія Ostrel (%1).</translation>
    </message>
</context>
<context>
    <name>ostrel::VariablesView</name>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Continue (F5)</source>
        <translation>Продовжити (F5)</translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation>Крок з обходом</translation>
    </message>
    <message>
        <source>Step Over (F10)</source>
        <translation>Крок з обходом (F10)</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>Крок із заходом</translation>
    </message>
    <message>
        <source>Step Into (F11)</source>
        <translation>Крок із заходом (F11)</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>Крок з виходом</translation>
    </message>
    <message>
        <source>Step Out (Shift+F11)</source>
        <translation>Крок з виходом (Shift+F11)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>Зупинити (Ctrl+.)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Stopped by an exception at line %1</source>
        <translation>Зупинено винятком у рядку %1</translation>
    </message>
    <message>
        <source>Paused at line %1</source>
        <translation>Пауза в рядку %1</translation>
    </message>
    <message>
        <source>%1 returned</source>
        <translation>%1 повернула значення</translation>
    </message>
    <message>
        <source>%1  (global)</source>
        <translation>%1  (глобальна)</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Виконується</translation>
    </message>
    <message>
        <source>Not debugging (F5 debugs the current file)</source>
        <translation>Налагодження не йде (F5 налагоджує поточний файл)</translation>
    </message>
    <message>
        <source>%1  (source changed)</source>
        <translation>%1  (код змінено)</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Змінні</translation>
    </message>
    <message>
        <source>After the run</source>
        <translation>Після запуску</translation>
    </message>
</context>
</TS>
