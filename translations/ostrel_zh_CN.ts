<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Syntax error.</source>
        <translation>语法错误。</translation>
    </message>
    <message>
        <source>Possible keyword typo.</source>
        <translation>可能是关键字拼写错误。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; 不是有效的 Python 代码。你是想写 &apos;%2&apos; 吗？</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python.</source>
        <translation>&apos;%1&apos; 不是有效的 Python 代码。</translation>
    </message>
    <message>
        <source>name error.</source>
        <translation>名称错误。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Did you mean &apos;%2&apos;?</source>
        <translation>无法识别 &apos;%1&apos;。你是想写 &apos;%2&apos; 吗？</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Check the spelling or name.</source>
        <translation>无法识别 &apos;%1&apos;。请检查拼写或名称。</translation>
    </message>
</context>
<context>
    <name>ErrorExplanations</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>一个值</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>一个数字</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>一个字符串</translation>
    </message>
    <message>
        <source>True or False</source>
        <translation>True 或 False</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>一个列表</translation>
    </message>
    <message>
        <source>a tuple</source>
        <translation>一个元组</translation>
    </message>
    <message>
        <source>a dictionary</source>
        <translation>一个字典</translation>
    </message>
    <message>
        <source>a set</source>
        <translation>一个集合</translation>
    </message>
    <message>
        <source>a function</source>
        <translation>一个函数</translation>
    </message>
    <message>
        <source>a class</source>
        <translation>一个类</translation>
    </message>
    <message>
        <source>a module</source>
        <translation>一个模块</translation>
    </message>
    <message>
        <source>a value of type %1</source>
        <translation>一个 %1 类型的值</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>数字 %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <translation>字符串 %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>列表 %1</translation>
    </message>
    <message>
        <source>the tuple %1</source>
        <translation>元组 %1</translation>
    </message>
    <message>
        <source>the dictionary %1</source>
        <translation>字典 %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 是 %2</translation>
    </message>
    <message>
        <source>This value is %1</source>
        <translation>这个值是 %1</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;. Did you mean %2?</source>
        <translation>Python 不认识名称 &apos;%1&apos;。你是想写 %2 吗？</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;: nothing in the program made a function with that name before this line.</source>
        <translation>Python 不认识名称 &apos;%1&apos;：在这一行之前，程序中没有创建过这个名称的函数。</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;: nothing in the program gave it a value before this line. If you meant the text, write &quot;%1&quot; in quotes.</source>
        <translation>Python 不认识名称 &apos;%1&apos;：在这一行之前，程序中没有给它赋过值。如果你想表示的是文字，请加上引号写成 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>This line gives &apos;%1&apos; a value inside %2(), which makes &apos;%1&apos; a name of %2() alone, so it cannot be read here before it has one. To change the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>这一行在 %2() 中给 &apos;%1&apos; 赋了值，这使 &apos;%1&apos; 成为只属于 %2() 的名称，所以在它有值之前，这里不能读取它。要修改函数外面的 %1，请把 global %1 写在 %2() 的第一行。</translation>
    </message>
    <message>
        <source>Line %3 gives &apos;%1&apos; a value inside %2(), which makes &apos;%1&apos; a name of %2() alone, and here it is read before it has one. To use the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>第 %3 行在 %2() 中给 &apos;%1&apos; 赋了值，这使 &apos;%1&apos; 成为只属于 %2() 的名称，而这里在它有值之前就读取了它。要使用函数外面的 %1，请把 global %1 写在 %2() 的第一行。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given a value somewhere inside %2(), which makes it a name of %2() alone, and here it is read before it has one. To use the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>&apos;%1&apos; 在 %2() 中的某处被赋了值，这使它成为只属于 %2() 的名称，而这里在它有值之前就读取了它。要使用函数外面的 %1，请把 global %1 写在 %2() 的第一行。</translation>
    </message>
    <message>
        <source>%1, which is %2</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>You tried to join %1 and %2. Turn the number into text with str(%3), or write it inside the text: &quot;%4&quot;.</source>
        <translation>你想把 %1 和 %2 连接起来。请用 str(%3) 把数字转换成字符串，或者直接把它写进字符串里：&quot;%4&quot;。</translation>
    </message>
    <message>
        <source>You tried to join %1 and %2. Turn the number into text with str(%3), or use an f-string: %4.</source>
        <translation>你想把 %1 和 %2 连接起来。请用 str(%3) 把数字转换成字符串，或者使用 f-string：%4。</translation>
    </message>
    <message>
        <source>You tried to add %1 and %2. To add them as numbers, turn the text into a number with int(%3); to join them as text, write str(%4) + %3.</source>
        <translation>你想把 %1 和 %2 相加。如果要按数字相加，请用 int(%3) 把字符串转换成数字；如果要按字符串连接，请写 str(%4) + %3。</translation>
    </message>
    <message>
        <source>You tried to use %1 on %2 and %3, and Python cannot do that with these kinds of values.</source>
        <translation>你想对 %2 和 %3 使用 %1，但 Python 无法对这些类型的值这样做。</translation>
    </message>
    <message>
        <source>%1, not a function, so it cannot be called with ( ).</source>
        <translation>%1，不是函数，所以不能用 ( ) 调用。</translation>
    </message>
    <message>
        <source>The program gave %1 a value of its own, which hides Python&apos;s %1(): give your value another name.</source>
        <translation>程序给 %1 赋了一个自己的值，这会挡住 Python 自带的 %1()：请给你的值换一个名称。</translation>
    </message>
    <message>
        <source>To multiply, put * before the bracket.</source>
        <translation>如果要做乘法，请在括号前加上 *。</translation>
    </message>
    <message>
        <source>This value</source>
        <translation>这个值</translation>
    </message>
    <message>
        <source>%1 is None here, so it cannot be used with [ ]: the function that gave it may have no return.</source>
        <translation>%1 在这里是 None，所以不能使用 [ ]：给出它的函数可能没有 return。</translation>
    </message>
    <message>
        <source>%1 is a function: call it with ( ), not [ ].</source>
        <translation>%1 是一个函数：请用 ( ) 调用它，而不是 [ ]。</translation>
    </message>
    <message>
        <source>%1, which cannot be used with [ ]. Only texts, lists, tuples and dictionaries can.</source>
        <translation>%1，不能使用 [ ]。只有字符串、列表、元组和字典才可以。</translation>
    </message>
    <message>
        <source>Making a %1 needs a value for %2, but the call gives none. Add it between the brackets.</source>
        <translation>创建 %1 对象需要为 %2 提供一个值，但这次调用没有提供。请在括号中加上它。</translation>
    </message>
    <message>
        <source>The call %1 gives no value for %2, but %3 needs one for each of its parameters. Add the missing values between the brackets.</source>
        <translation>调用 %1 没有为 %2 提供值，但 %3 的每个参数都需要一个值。请在括号中补上缺少的值。</translation>
    </message>
    <message>
        <source>The call %1 gives more values than %2 has parameters for (it takes %3, the call gives %4). Remove the extra values, or add parameters to its def line.</source>
        <translation>调用 %1 提供的值比 %2 的参数多（需要：%3，调用给出：%4）。请删除多余的值，或者在它的 def 行中添加参数。</translation>
    </message>
    <message>
        <source>%1() has no parameter named &apos;%2&apos;, so the call cannot give it one.</source>
        <translation>%1() 没有名为 &apos;%2&apos; 的参数，所以调用不能给它传值。</translation>
    </message>
    <message>
        <source>%1, and len() counts only what holds several values, such as texts, lists and dictionaries.</source>
        <translation>%1，而 len() 只能计算包含多个值的东西，例如字符串、列表和字典。</translation>
    </message>
    <message>
        <source>%1, which cannot be gone through one by one as a for loop does.</source>
        <translation>%1，不能像 for 循环那样逐个取出其中的值。</translation>
    </message>
    <message>
        <source>To repeat something %1 times, write range(%1).</source>
        <translation>要把某件事重复 %1 次，请写 range(%1)。</translation>
    </message>
    <message>
        <source>The program asked for a position past the end of a %1. Positions start at 0, so the last one is one less than its length.</source>
        <translation>程序要取的位置超出了 %1 类型的值的末尾。位置从 0 开始，所以最后一个位置比长度小 1。</translation>
    </message>
    <message>
        <source>text</source>
        <translation>str</translation>
    </message>
    <message>
        <source>%1 is empty, so it has no position %2.</source>
        <translation>%1 是空的，所以没有位置 %2。</translation>
    </message>
    <message>
        <source>%1 has only one value, at position 0, so there is no position %2.</source>
        <translation>%1 只有一个值，在位置 0，所以没有位置 %2。</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n values, at positions 0 to %2, so there is no position %3.</source>
        <translation>
            <numerusform>%1 有 %n 个值，位置从 0 到 %2，所以没有位置 %3。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no position %2. Positions start at 0, so the last one is len(%1) - 1.</source>
        <translation>%1 没有位置 %2。位置从 0 开始，所以最后一个位置是 len(%1) - 1。</translation>
    </message>
    <message>
        <source>The dictionary %1 is empty, so it has no key %2.</source>
        <translation>字典 %1 是空的，所以没有键 %2。</translation>
    </message>
    <message>
        <source>The dictionary has no key %1.</source>
        <translation>字典中没有键 %1。</translation>
    </message>
    <message>
        <source>The dictionary %1 has no key %2.</source>
        <translation>字典 %1 中没有键 %2。</translation>
    </message>
    <message>
        <source>Check the key&apos;s spelling, or give the key a value first.</source>
        <translation>请检查键的拼写，或者先给这个键赋值。</translation>
    </message>
    <message>
        <source>Its first %1 keys (of %2) are: %3.</source>
        <translation>它的前 %1 个键（共 %2 个）是：%3。</translation>
    </message>
    <message>
        <source>Its keys are: %1.</source>
        <translation>它的键是：%1。</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <translation>你是想写 %1 吗？</translation>
    </message>
    <message>
        <source>int() was given an empty text (&apos;&apos;), so there is no number to turn it into.</source>
        <translation>int() 得到的是空字符串 (&apos;&apos;)，里面没有可以转换成数字的内容。</translation>
    </message>
    <message>
        <source>int() cannot read the decimal point in %1: use float(%1) for a decimal number, or int(float(%1)) to drop what follows the point.</source>
        <translation>int() 无法读取 %1 中的小数点：要得到小数，请用 float(%1)；要去掉小数点后面的部分，请用 int(float(%1))。</translation>
    </message>
    <message>
        <source>int() can only turn a text holding a whole number, such as &apos;42&apos;, into a number, and it was given %1.</source>
        <translation>int() 只能把包含整数的字符串（例如 &apos;42&apos;）转换成数字，而它得到的是 %1。</translation>
    </message>
    <message>
        <source>float() was given an empty text (&apos;&apos;), so there is no number to turn it into.</source>
        <translation>float() 得到的是空字符串 (&apos;&apos;)，里面没有可以转换成数字的内容。</translation>
    </message>
    <message>
        <source>float() can only turn a text holding a number, such as &apos;3.5&apos;, into a number, and it was given %1.</source>
        <translation>float() 只能把包含数字的字符串（例如 &apos;3.5&apos;）转换成数字，而它得到的是 %1。</translation>
    </message>
    <message>
        <source>The module %1 has no %2.</source>
        <translation>模块 %1 中没有 %2。</translation>
    </message>
    <message>
        <source>%1 is None here: the function that gave it may have no return, and None has no .%2.</source>
        <translation>%1 在这里是 None：给出它的函数可能没有 return，而 None 没有 .%2。</translation>
    </message>
    <message>
        <source>%1, which has no .%2.</source>
        <translation>%1，没有 .%2。</translation>
    </message>
    <message>
        <source>Did you mean .%1?</source>
        <translation>你是想写 .%1 吗？</translation>
    </message>
    <message>
        <source>In %1, %2 is 0, and no number can be divided by zero. Check %2 before dividing, for example with if %2 != 0:</source>
        <translation>在 %1 中，%2 是 0，而任何数都不能除以零。请在做除法之前检查 %2，例如用 if %2 != 0:</translation>
    </message>
    <message>
        <source>In %1, the number after %2 is 0, and no number can be divided by zero.</source>
        <translation>在 %1 中，%2 后面的数是 0，而任何数都不能除以零。</translation>
    </message>
    <message>
        <source>The program divided by zero here, and no number can be divided by zero. Check the number you divide by before dividing.</source>
        <translation>程序在这里除以了零，而任何数都不能除以零。请在做除法之前检查除数。</translation>
    </message>
    <message numerus="yes">
        <source>The function %1() calls itself again and again and never stops: Python gave up %n calls deep. Give %1() a case in which it returns without calling itself, and make every call come closer to it.</source>
        <translation>
            <numerusform>函数 %1() 一次又一次地调用自己，永远停不下来：调用深度达到 %n 层时，Python 放弃了。请给 %1() 设置一种不再调用自己就返回的情况，并让每次调用都更接近这种情况。</numerusform>
        </translation>
    </message>
    <message>
        <source>The function %1() calls itself again and again and never stops. Give %1() a case in which it returns without calling itself, and make every call come closer to it.</source>
        <translation>函数 %1() 一次又一次地调用自己，永远停不下来。请给 %1() 设置一种不再调用自己就返回的情况，并让每次调用都更接近这种情况。</translation>
    </message>
    <message>
        <source>There is no file %1. Check the path and its spelling.</source>
        <translation>没有文件 %1。请检查路径及其拼写。</translation>
    </message>
    <message>
        <source>There is no file %1 in the folder the program runs in, %2. Put the file there, or write its full path.</source>
        <translation>程序运行所在的文件夹 %2 中没有文件 %1。请把文件放到那里，或者写出它的完整路径。</translation>
    </message>
    <message>
        <source>Python found %1, but it has no part named %2.</source>
        <translation>Python 找到了 %1，但它里面没有名为 %2 的部分。</translation>
    </message>
    <message>
        <source>Python cannot find its own module &apos;%1&apos;.</source>
        <translation>Python 找不到它自带的模块 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>Python cannot find the module &apos;%1&apos;. Did you mean &apos;%2&apos;, which comes with Python?</source>
        <translation>Python 找不到模块 &apos;%1&apos;。你是想写 Python 自带的 &apos;%2&apos; 吗？</translation>
    </message>
    <message>
        <source>Python cannot find the module &apos;%1&apos;: it is not part of Python, so it must be installed for this project first.</source>
        <translation>Python 找不到模块 &apos;%1&apos;：它不是 Python 自带的，必须先为这个项目安装它。</translation>
    </message>
    <message>
        <source>input() was waiting for an answer, but the program&apos;s input had already ended, so there was nothing left to read.</source>
        <translation>input() 在等待回答，但程序的输入已经结束了，所以没有剩下可以读取的内容。</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1，第 %2 行</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>没有这个文件或文件夹</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1.%2 MB; the limit is %3 MB).</source>
        <translation>文件太大，无法编辑（%1.%2 MB；上限为 %3 MB）。</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text.</source>
        <translation>该文件不是有效的 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The file was changed by another program while it was being saved.</source>
        <translation>保存文件时，另一个程序修改了它。</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>%1 entries in %2 read as &quot;%3&quot;: their names are not valid UTF-8, so they cannot be told apart here. Rename them with another tool.</source>
        <translation>%2 中有 %1 个条目显示为“%3”：它们的名称不是有效的 UTF-8，因此在这里无法区分。请用其他工具重命名它们。</translation>
    </message>
</context>
<context>
    <name>Issue</name>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
</context>
<context>
    <name>KeywordTypos</name>
    <message>
        <source>&apos;%1&apos; is not a Python keyword. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; 不是 Python 关键字。你是想写 &apos;%2&apos; 吗？</translation>
    </message>
</context>
<context>
    <name>RunSession</name>
    <message>
        <source>Install %1...</source>
        <translation>安装 %1...</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>高对比度</translation>
    </message>
</context>
<context>
    <name>UndefinedNames</name>
    <message>
        <source>&apos;%1&apos; is not defined. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; 未定义。你是想写 &apos;%2&apos; 吗？</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined. If you meant the text, write &quot;%1&quot; in quotes.</source>
        <translation>&apos;%1&apos; 未定义。如果你想表示的是文字，请加上引号写成 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined.</source>
        <translation>&apos;%1&apos; 未定义。</translation>
    </message>
</context>
<context>
    <name>UpdateCheckError</name>
    <message>
        <source>The latest release is not a stable release.</source>
        <translation>最新发布的版本不是稳定版。</translation>
    </message>
    <message>
        <source>The release metadata is incomplete.</source>
        <translation>版本信息不完整。</translation>
    </message>
    <message>
        <source>The release metadata is missing or invalid.</source>
        <translation>版本信息缺失或无效。</translation>
    </message>
    <message>
        <source>No valid stable release is available.</source>
        <translation>没有可用的有效稳定版。</translation>
    </message>
    <message>
        <source>No connection to the update server.</source>
        <translation>无法连接到更新服务器。</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>无法检查更新。</translation>
    </message>
    <message>
        <source>Could not check for updates: no connection to the update server.</source>
        <translation>无法检查更新：无法连接到更新服务器。</translation>
    </message>
    <message>
        <source>Could not check for updates:
%1</source>
        <translation>无法检查更新：
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::CodeEditor</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Not pasted: the text has a line of %1 characters; the limit is %2.</source>
        <translation>未粘贴：文本中有一行长达 %1 个字符，上限为 %2。</translation>
    </message>
</context>
<context>
    <name>ostrel::CompletionController</name>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
</context>
<context>
    <name>ostrel::DebugChannel</name>
    <message>
        <source>Cannot create the debugger&apos;s folder: %1</source>
        <translation>无法创建调试器的文件夹：%1</translation>
    </message>
    <message>
        <source>Cannot open the debugger&apos;s channel: %1</source>
        <translation>无法打开调试器的通道：%1</translation>
    </message>
    <message>
        <source>a message from the debugger is too long</source>
        <translation>调试器发来的消息太长</translation>
    </message>
    <message>
        <source>the debugger sent something that is not a message</source>
        <translation>调试器发来的内容不是消息</translation>
    </message>
    <message>
        <source>the debugger did not introduce itself</source>
        <translation>调试器没有报告自己的身份</translation>
    </message>
    <message>
        <source>the debugger&apos;s greeting is not understood</source>
        <translation>无法理解调试器的问候</translation>
    </message>
    <message>
        <source>the debugger sent a stop that is not understood</source>
        <translation>无法理解调试器发来的暂停信息</translation>
    </message>
    <message>
        <source>the debugger sent breakpoints that are not understood</source>
        <translation>无法理解调试器发来的断点</translation>
    </message>
    <message>
        <source>the debugger sent a message that is not understood</source>
        <translation>无法理解调试器发来的消息</translation>
    </message>
    <message>
        <source>the debugger sent an unknown message</source>
        <translation>调试器发来了未知消息</translation>
    </message>
    <message>
        <source>… %1 more …</source>
        <translation>… 还有 %1 个 …</translation>
    </message>
    <message>
        <source>the debugger sent variables that are not understood</source>
        <translation>无法理解调试器发来的变量</translation>
    </message>
    <message>
        <source>the debugger sent a prompt that is not understood</source>
        <translation>无法理解调试器发来的输入提示</translation>
    </message>
</context>
<context>
    <name>ostrel::DebugSession</name>
    <message>
        <source>The debugger is missing from this installation: %1
</source>
        <translation>此安装中缺少调试器：%1
</translation>
    </message>
    <message>
        <source>The debugger could not be started: %1
</source>
        <translation>无法启动调试器：%1
</translation>
    </message>
    <message>
        <source>status: debugging</source>
        <translation>状态：调试中</translation>
    </message>
    <message>
        <source>status: paused at line %1 (source changed)</source>
        <translation>状态：暂停在第 %1 行（代码已更改）</translation>
    </message>
    <message>
        <source>status: paused at line %1</source>
        <translation>状态：暂停在第 %1 行</translation>
    </message>
    <message>
        <source>the program set a trace function of its own</source>
        <translation>程序设置了自己的跟踪函数</translation>
    </message>
    <message>
        <source>the program went deeper than the recursion limit allows</source>
        <translation>程序的递归深度超过了递归限制</translation>
    </message>
    <message>
        <source>
Debugging stopped: %1. The program runs on without the debugger.
</source>
        <translation>
调试已停止：%1。程序将在没有调试器的情况下继续运行。
</translation>
    </message>
    <message>
        <source>
The debugger sent a message Ostrel cannot read (%1). The program was stopped.
</source>
        <translation>
调试器发来了 Ostrel 无法读取的消息（%1）。程序已停止。
</translation>
    </message>
    <message>
        <source>Source changed: the debugger goes on in the code it started with</source>
        <translation>代码已更改：调试器继续使用启动时的代码</translation>
    </message>
    <message>
        <source>Debugging ended</source>
        <translation>调试结束</translation>
    </message>
</context>
<context>
    <name>ostrel::ExplorerModel</name>
    <message>
        <source>%1, 1 issue</source>
        <translation>%1，1 个问题</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n issues</source>
        <translation>
            <numerusform>%1，%n 个问题</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::FileAccess</name>
    <message>
        <source>The file has a line of %1 characters; the limit is %2.</source>
        <translation>该文件中有一行长达 %1 个字符，上限为 %2。</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>没有这个文件或文件夹</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>符号链接的层级太多</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>路径中的某一部分不是文件夹</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名称太长</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>无法读取磁盘</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>文件太大</translation>
    </message>
</context>
<context>
    <name>ostrel::FileExplorer</name>
    <message>
        <source>Minimize commands list</source>
        <translation>最小化命令列表</translation>
    </message>
    <message>
        <source>Restore commands list</source>
        <translation>恢复命令列表</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;%1&quot;.</source>
        <translation>名称中不能包含“%1”。</translation>
    </message>
    <message>
        <source>A name cannot end with a dot (&quot;.&quot;): &quot;%1&quot;.</source>
        <translation>名称不能以点（“.”）结尾：“%1”。</translation>
    </message>
    <message>
        <source>A name cannot end with a space: &quot;%1&quot;.</source>
        <translation>名称不能以空格结尾：“%1”。</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>资源管理器</translation>
    </message>
    <message>
        <source>Minimize explorer</source>
        <translation>最小化资源管理器</translation>
    </message>
    <message>
        <source>Maximize or restore explorer</source>
        <translation>最大化或恢复资源管理器</translation>
    </message>
    <message>
        <source>Key Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Could not open file:
%1

Its name is not valid UTF-8 text, so it cannot be opened or saved under that name. Rename it first.</source>
        <translation>无法打开文件：
%1

它的名称不是有效的 UTF-8 文本，因此无法以这个名称打开或保存。请先重命名。</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Could not create file:
%1</source>
        <translation>无法创建文件：
%1</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>文件夹名：</translation>
    </message>
    <message>
        <source>Could not create folder:
%1</source>
        <translation>无法创建文件夹：
%1</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>新名称：</translation>
    </message>
    <message>
        <source>Could not rename:
%1</source>
        <translation>无法重命名：
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>确定要删除 %1 吗？</translation>
    </message>
    <message>
        <source>Could not delete:
%1</source>
        <translation>无法删除：
%1</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Could not open file manager for %1</source>
        <translation>无法为 %1 打开文件管理器</translation>
    </message>
    <message>
        <source>No commands available</source>
        <translation>没有可用的命令</translation>
    </message>
    <message>
        <source>Project files</source>
        <translation>项目文件</translation>
    </message>
</context>
<context>
    <name>ostrel::FindBar</name>
    <message>
        <source>Find in file (Ctrl+F)</source>
        <translation>在文件中查找 (Ctrl+F)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>第 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>查找栏</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>在文件中查找</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>上一个匹配</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>下一个匹配</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>关闭查找栏</translation>
    </message>
</context>
<context>
    <name>ostrel::InlineInputOutput</name>
    <message numerus="yes">
        <source>... %1 earlier lines not shown ...</source>
        <translation>
            <numerusform>... 前面还有 %1 行未显示 ...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::KeyboardReference</name>
    <message>
        <source>Keyboard Reference</source>
        <translation>键盘参考</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindow</name>
    <message>
        <source>Absolute Line Numbers (Default)</source>
        <translation>绝对行号（默认）</translation>
    </message>
    <message>
        <source>Relative Line Numbers (Advanced)</source>
        <translation>相对行号（进阶）</translation>
    </message>
    <message>
        <source>Hybrid Line Numbers (Neovim)</source>
        <translation>混合行号（Neovim）</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Run the current Python file</source>
        <translation>运行当前的 Python 文件</translation>
    </message>
    <message>
        <source>Debug the current Python file (F5)</source>
        <translation>调试当前的 Python 文件 (F5)</translation>
    </message>
    <message>
        <source>Minimize output and terminal</source>
        <translation>最小化输出和终端</translation>
    </message>
    <message>
        <source>Maximize or restore output</source>
        <translation>最大化或恢复输出</translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation>将输出移到右侧</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Closed %1: it was deleted</source>
        <translation>已关闭 %1：它已被删除</translation>
    </message>
    <message>
        <source>Python Files (*.py)</source>
        <translation>Python 文件 (*.py)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>关闭前要保存对 %1 的更改吗？</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>File name (.py):</source>
        <translation>文件名 (.py)：</translation>
    </message>
    <message>
        <source>A file named &apos;%1&apos; already exists at:
%2</source>
        <translation>名为 &apos;%1&apos; 的文件已存在于：
%2</translation>
    </message>
    <message>
        <source>Could not create file:
%1

%2</source>
        <translation>无法创建文件：
%1

%2</translation>
    </message>
    <message>
        <source>New file: %1</source>
        <translation>新文件：%1</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Could not open file:
%1

%2</source>
        <translation>无法打开文件：
%1

%2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <source>Could not save file:
%1

%2</source>
        <translation>无法保存文件：
%1

%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>A program is still running. Stop it and quit?</source>
        <translation>还有程序在运行。要停止它并退出吗？</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>New Project...</source>
        <translation>新建项目...</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>打开文件...</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>打开文件夹...</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>关闭项目</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>运行(&amp;R)</translation>
    </message>
    <message>
        <source>Run File</source>
        <translation>运行文件</translation>
    </message>
    <message>
        <source>Stop Running</source>
        <translation>停止运行</translation>
    </message>
    <message>
        <source>Debug File</source>
        <translation>调试文件</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation>单步跳过</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>单步进入</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>单步跳出</translation>
    </message>
    <message>
        <source>Python Environment...</source>
        <translation>Python 环境...</translation>
    </message>
    <message>
        <source>Manage Packages...</source>
        <translation>管理包...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Show Explorer</source>
        <translation>显示资源管理器</translation>
    </message>
    <message>
        <source>Show Output</source>
        <translation>显示输出</translation>
    </message>
    <message>
        <source>Show Terminal</source>
        <translation>显示终端</translation>
    </message>
    <message>
        <source>Show Key Shortcuts</source>
        <translation>显示快捷键</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>恢复布局</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>&amp;Terminal</source>
        <translation>终端(&amp;T)</translation>
    </message>
    <message>
        <source>Focus Terminal</source>
        <translation>切换到终端</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <translation>行号(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Git</source>
        <translation>&amp;Git</translation>
    </message>
    <message>
        <source>Push (git)</source>
        <translation>推送 (git)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Keyboard Reference</source>
        <translation>键盘参考</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>关于 Ostrel</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>查找栏</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>在文件中查找</translation>
    </message>
    <message>
        <source>Comment or uncomment the lines</source>
        <translation>注释或取消注释这些行</translation>
    </message>
    <message>
        <source>Retype every occurrence of the word</source>
        <translation>同时改写这个词的每一处</translation>
    </message>
    <message>
        <source>Show completions</source>
        <translation>显示补全</translation>
    </message>
    <message>
        <source>Indent the lines, or take the completion</source>
        <translation>缩进这些行，或接受补全</translation>
    </message>
    <message>
        <source>Unindent the lines</source>
        <translation>取消这些行的缩进</translation>
    </message>
    <message>
        <source>Zoom in, zoom out</source>
        <translation>放大、缩小</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Next pane, previous pane (Explorer, Editor, Output, Terminal, Variables)</source>
        <translation>下一个面板、上一个面板（资源管理器、编辑器、输出、终端、变量）</translation>
    </message>
    <message>
        <source>Output, Terminal, Variables</source>
        <translation>输出、终端、变量</translation>
    </message>
    <message>
        <source>Back to the editor</source>
        <translation>回到编辑器</translation>
    </message>
    <message>
        <source>Next match, previous match</source>
        <translation>下一个匹配、上一个匹配</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>关闭查找栏</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1（未找到）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>版本未知</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>无法启动</translation>
    </message>
    <message>
        <source>did not answer</source>
        <translation>没有响应</translation>
    </message>
    <message>
        <source>Copyright (c) 2027 The Ostrel developers.
Ostrel is free software under the MIT License.
Qt is used under the GNU LGPL version 3, Python under the PSF License.</source>
        <translation>Copyright (c) 2027 Ostrel 开发者。
Ostrel 是基于 MIT 许可证的自由软件。
Qt 在 GNU LGPL 第 3 版下使用，Python 在 PSF 许可证下使用。</translation>
    </message>
    <message>
        <source>Ostrel %1
A small Python IDE for learners.

Qt: %2
Python for Run File: %3

%4</source>
        <translation>Ostrel %1
一个面向学习者的小型 Python IDE。

Qt：%2
“运行文件”使用的 Python：%3

%4</translation>
    </message>
    <message>
        <source>Ostrel cannot create the project folder at:
%1

%2

Please choose a different writable location.</source>
        <translation>Ostrel 无法在以下位置创建项目文件夹：
%1

%2

请选择另一个可写入的位置。</translation>
    </message>
    <message>
        <source>Ostrel wants to create a project folder in your home directory:
%1

Allow it?</source>
        <translation>Ostrel 想在你的主文件夹中创建一个项目文件夹：
%1

允许吗？</translation>
    </message>
    <message>
        <source>Permission denied while creating the project folder:
%1

%2

Please choose a different writable location.</source>
        <translation>创建项目文件夹时权限不足：
%1

%2

请选择另一个可写入的位置。</translation>
    </message>
    <message>
        <source>Choose a writable project folder</source>
        <translation>选择一个可写入的项目文件夹</translation>
    </message>
    <message>
        <source>New Project Folder</source>
        <translation>新建项目文件夹</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>项目名称：</translation>
    </message>
    <message>
        <source>A project folder named &apos;%1&apos; already exists at:
%2</source>
        <translation>名为 &apos;%1&apos; 的项目文件夹已存在于：
%2</translation>
    </message>
    <message>
        <source>Could not create project folder:
%1

%2</source>
        <translation>无法创建项目文件夹：
%1

%2</translation>
    </message>
    <message>
        <source>Project folder opened: %1</source>
        <translation>已打开项目文件夹：%1</translation>
    </message>
    <message>
        <source>Project folder created at:
%1

Create a starter .py file in it now?</source>
        <translation>已创建项目文件夹：
%1

现在在里面创建一个初始 .py 文件吗？</translation>
    </message>
    <message>
        <source>Starter Python File</source>
        <translation>初始 Python 文件</translation>
    </message>
    <message>
        <source>Could not create starter file:
%1

%2</source>
        <translation>无法创建初始文件：
%1

%2</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Workspace: %1</source>
        <translation>工作区：%1</translation>
    </message>
    <message>
        <source>Project closed</source>
        <translation>项目已关闭</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>恢复未保存的内容</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>磁盘上的文件已更改</translation>
    </message>
    <message>
        <source>Autosave is off: unsaved work cannot be kept in %1 (%2).</source>
        <translation>自动保存已关闭：未保存的内容无法保存在 %1 中（%2）。</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 are too large to restore (%3) and were removed.</source>
        <translation>%2 时对 %1 所做的未保存更改太大，无法恢复（%3），已被删除。</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were found.</source>
        <translation>发现 %2 时对 %1 所做的未保存更改。</translation>
    </message>
    <message>
        <source>

No project folder is open.</source>
        <translation>

当前没有打开项目文件夹。</translation>
    </message>
    <message>
        <source>

The file lies outside the open project folder %1.</source>
        <translation>

该文件位于已打开的项目文件夹 %1 之外。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>全部丢弃</translation>
    </message>
    <message>
        <source>Restored unsaved changes to %1</source>
        <translation>已恢复对 %1 的未保存更改</translation>
    </message>
    <message>
        <source>Deleted on disk: %1 (Save writes it back)</source>
        <translation>已在磁盘上删除：%1（保存会把它写回）</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program.

Reload it and put your edits in the recovery store, or keep your changes?</source>
        <translation>%1 已被另一个程序在磁盘上修改。

要重新加载它并把你的修改放入恢复存储区，还是保留你的修改？</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Keep My Changes</source>
        <translation>保留我的修改</translation>
    </message>
    <message>
        <source>Could not keep your edits in the recovery store, so %1 was not reloaded.</source>
        <translation>无法把你的修改放入恢复存储区，因此没有重新加载 %1。</translation>
    </message>
    <message>
        <source>Could not reload %1: %2</source>
        <translation>无法重新加载 %1：%2</translation>
    </message>
    <message>
        <source>Reloaded %1: changed on disk</source>
        <translation>已重新加载 %1：磁盘上的文件已更改</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened or saved.

Overwrite it with your text?</source>
        <translation>自打开或保存以来，%1 已在磁盘上被修改。

要用你的文本覆盖它吗？</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation>正在创建此项目的 Python 环境…</translation>
    </message>
    <message>
        <source>Python environment ready: %1</source>
        <translation>Python 环境已就绪：%1</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation>无法创建此项目的 Python 环境：%1</translation>
    </message>
    <message>
        <source>Python Environment</source>
        <translation>Python 环境</translation>
    </message>
    <message>
        <source>Open a project folder first: the environment belongs to a project.</source>
        <translation>请先打开一个项目文件夹：环境属于某个项目。</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is being created.</source>
        <translation>正在创建此项目的 Python 环境。</translation>
    </message>
    <message>
        <source>This project runs with its own Python environment:
%1

Interpreter: %2

Re-creating the environment removes the packages installed in it.</source>
        <translation>此项目使用自己的 Python 环境运行：
%1

解释器：%2

重新创建环境会删除其中已安装的包。</translation>
    </message>
    <message>
        <source>Re-create</source>
        <translation>重新创建</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken:
%1

Its interpreter is missing or cannot run. Re-creating the environment makes it work again; its packages must then be installed again.</source>
        <translation>此项目的 Python 环境已损坏：
%1

它的解释器缺失或无法运行。重新创建环境可以让它恢复正常，之后需要重新安装其中的包。</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: it runs with
%1

Creating one makes %2 with its own interpreter and packages.</source>
        <translation>此项目还没有自己的 Python 环境，目前使用以下 Python 运行：
%1

创建环境会生成 %2，其中有自己的解释器和包。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Manage Packages</source>
        <translation>管理包</translation>
    </message>
    <message>
        <source>Open a project folder first: packages are installed into a project&apos;s environment.</source>
        <translation>请先打开一个项目文件夹：包会安装到项目的环境中。</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>没有打开的项目。</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken: Run &gt; Python Environment... creates it again.</source>
        <translation>此项目的 Python 环境已损坏：使用“运行 &gt; Python 环境...”可以重新创建它。</translation>
    </message>
    <message>
        <source>Not run: the text was not saved, and the file on disk is not what the editor shows.</source>
        <translation>未运行：文本还没有保存，而且磁盘上的文件和编辑器中显示的不一样。</translation>
    </message>
    <message>
        <source>Continue (F5)</source>
        <translation>继续 (F5)</translation>
    </message>
    <message>
        <source>Stop the running Python program</source>
        <translation>停止正在运行的 Python 程序</translation>
    </message>
    <message>
        <source>Open a project folder or file first to run git push.</source>
        <translation>请先打开一个项目文件夹或文件，才能运行 git push。</translation>
    </message>
    <message>
        <source>Could not start git push:
%1</source>
        <translation>无法启动 git push：
%1</translation>
    </message>
    <message>
        <source>Welcome to Ostrel</source>
        <translation>欢迎使用 Ostrel</translation>
    </message>
    <message>
        <source>A simple and lightweight Python Development Environment</source>
        <translation>一个简单、轻量的 Python 开发环境</translation>
    </message>
    <message>
        <source>Get Started with these commands</source>
        <translation>从这些命令开始吧</translation>
    </message>
    <message>
        <source>To run a Python file, open it and press Ctrl+R: its output appears in the Output panel below.</source>
        <translation>要运行 Python 文件，请打开它并按 Ctrl+R：它的输出会显示在下方的“输出”面板中。</translation>
    </message>
    <message>
        <source>Enjoy using Ostrel. Happy coding!</source>
        <translation>祝你使用 Ostrel 愉快，编程快乐！</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Ostrel will follow the system&apos;s language the next time it starts.</source>
        <translation>Ostrel 下次启动时将使用系统语言。</translation>
    </message>
    <message>
        <source>Ostrel will be shown in %1 the next time it starts.</source>
        <translation>Ostrel 下次启动时将以%1显示。</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>代码编辑器</translation>
    </message>
    <message>
        <source>The open file</source>
        <translation>当前打开的文件</translation>
    </message>
    <message>
        <source>Explorer panel</source>
        <translation>资源管理器面板</translation>
    </message>
    <message>
        <source>Terminal panel</source>
        <translation>终端面板</translation>
    </message>
    <message>
        <source>Debugger panel</source>
        <translation>调试器面板</translation>
    </message>
    <message>
        <source>Output panel</source>
        <translation>输出面板</translation>
    </message>
    <message>
        <source>1 issue</source>
        <translation>1 个问题</translation>
    </message>
    <message numerus="yes">
        <source>%n issues</source>
        <translation>
            <numerusform>%n 个问题</numerusform>
        </translation>
    </message>
    <message>
        <source>No issues in this file</source>
        <translation>此文件中没有问题</translation>
    </message>
    <message>
        <source>Next Issue</source>
        <translation>下一个问题</translation>
    </message>
    <message>
        <source>Previous Issue</source>
        <translation>上一个问题</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>字体...</translation>
    </message>
    <message>
        <source>Font of the Editor, Output and Terminal</source>
        <translation>编辑器、输出和终端的字体</translation>
    </message>
    <message>
        <source>Welcome page</source>
        <translation>欢迎页面</translation>
    </message>
    <message>
        <source>Output, at the &gt;&gt;&gt; prompt</source>
        <translation>输出面板，在 &gt;&gt;&gt; 提示符处</translation>
    </message>
    <message>
        <source>Earlier line, later line of this shell</source>
        <translation>这个交互环境中的上一行、下一行</translation>
    </message>
    <message>
        <source>Interrupt the program or the line that runs (KeyboardInterrupt)</source>
        <translation>中断程序或正在运行的那一行（KeyboardInterrupt）</translation>
    </message>
    <message>
        <source>End the shell after a run</source>
        <translation>结束运行后的交互环境</translation>
    </message>
    <message>
        <source>While paused, lines run in the stopped frame. Assigning to a variable the function already has takes effect; a new name stays at the prompt (the function does not see it), and del of a local does not remove it</source>
        <translation>暂停时，输入的行在停下的函数中运行。给函数已有的变量赋值会生效；新的名字只留在提示符处（函数看不到它），del 也不会删除局部变量</translation>
    </message>
</context>
<context>
    <name>ostrel::ManagePackagesDialog</name>
    <message>
        <source>Manage Packages</source>
        <translation>管理包</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>简介</translation>
    </message>
    <message>
        <source>Package name, for example requests or requests==2.31</source>
        <translation>包名，例如 requests 或 requests==2.31</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was installed.</source>
        <translation>&apos;%1&apos; 已安装。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was uninstalled.</source>
        <translation>&apos;%1&apos; 已卸载。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was upgraded.</source>
        <translation>&apos;%1&apos; 已升级。</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: Install creates one first.</source>
        <translation>此项目还没有自己的 Python 环境：点击“安装”会先创建一个。</translation>
    </message>
    <message>
        <source>Listing the installed packages…</source>
        <translation>正在列出已安装的包…</translation>
    </message>
    <message>
        <source>Stopping pip…</source>
        <translation>正在停止 pip…</translation>
    </message>
    <message>
        <source>No packages are installed in this environment yet.</source>
        <translation>此环境中还没有安装任何包。</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment was created.</source>
        <translation>此项目的 Python 环境已创建。</translation>
    </message>
    <message>
        <source>Installing &apos;%1&apos;…</source>
        <translation>正在安装 &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation>无法创建此项目的 Python 环境：%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a package name.</source>
        <translation>&apos;%1&apos; 不是包名。</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet. Create one now?</source>
        <translation>此项目还没有自己的 Python 环境。现在创建一个吗？</translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation>正在创建此项目的 Python 环境…</translation>
    </message>
    <message>
        <source>Uninstalling &apos;%1&apos;…</source>
        <translation>正在卸载 &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>Upgrading &apos;%1&apos;…</source>
        <translation>正在升级 &apos;%1&apos;…</translation>
    </message>
</context>
<context>
    <name>ostrel::OccurrenceEditor</name>
    <message numerus="yes">
        <source>Editing %1 occurrences of &apos;%2&apos; (Esc to finish)</source>
        <translation>
            <numerusform>正在同时编辑 &apos;%2&apos; 出现的 %1 处（按 Esc 结束）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::OpenDocument</name>
    <message>
        <source>The text has no file yet.</source>
        <translation>该文本还没有对应的文件。</translation>
    </message>
</context>
<context>
    <name>ostrel::PackageManager</name>
    <message>
        <source>Could not reach the package index: check the internet connection.</source>
        <translation>无法连接到包索引：请检查网络连接。</translation>
    </message>
    <message>
        <source>The download of &apos;%1&apos; arrived damaged: try again.</source>
        <translation>&apos;%1&apos; 下载后已损坏：请再试一次。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be built for this Python.</source>
        <translation>无法为此 Python 构建 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>No package named &apos;%1&apos; was found.</source>
        <translation>找不到名为 &apos;%1&apos; 的包。</translation>
    </message>
    <message>
        <source>This project has no Python environment yet.</source>
        <translation>此项目还没有 Python 环境。</translation>
    </message>
    <message>
        <source>The installed packages could not be listed.</source>
        <translation>无法列出已安装的包。</translation>
    </message>
    <message>
        <source>The installed packages could not be listed:
%1</source>
        <translation>无法列出已安装的包：
%1</translation>
    </message>
    <message>
        <source>The environment&apos;s Python could not be started: %1</source>
        <translation>无法启动环境中的 Python：%1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not installed in this environment.</source>
        <translation>&apos;%1&apos; 没有安装在此环境中。</translation>
    </message>
    <message>
        <source>pip stopped unexpectedly.</source>
        <translation>pip 意外停止了。</translation>
    </message>
    <message>
        <source>pip could not finish (exit code %1).</source>
        <translation>pip 未能完成（退出码 %1）。</translation>
    </message>
</context>
<context>
    <name>ostrel::PanelLayout</name>
    <message>
        <source>Output and terminal minimized. Use View to show them.</source>
        <translation>输出和终端已最小化。可以通过“视图”菜单显示它们。</translation>
    </message>
    <message>
        <source>Explorer minimized. Use View to show it.</source>
        <translation>资源管理器已最小化。可以通过“视图”菜单显示它。</translation>
    </message>
    <message>
        <source>Move output to bottom</source>
        <translation>将输出移到底部</translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation>将输出移到右侧</translation>
    </message>
</context>
<context>
    <name>ostrel::PythonEnvironment</name>
    <message>
        <source>Creating the environment %1
</source>
        <translation>正在创建环境 %1
</translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2</source>
        <translation>无法启动 Python（%1）：%2</translation>
    </message>
    <message>
        <source>Creating the environment was cancelled.</source>
        <translation>已取消创建环境。</translation>
    </message>
    <message>
        <source>This computer&apos;s Python cannot make environments: its venv support (the python3-venv package on Debian and Ubuntu) is not installed.</source>
        <translation>这台电脑上的 Python 无法创建环境：它的 venv 支持（在 Debian 和 Ubuntu 上是 python3-venv 软件包）没有安装。</translation>
    </message>
    <message>
        <source>The environment could not be created.</source>
        <translation>无法创建环境。</translation>
    </message>
    <message>
        <source>The environment could not be created:
%1</source>
        <translation>无法创建环境：
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::RunSession</name>
    <message numerus="yes">
        <source>Code Issues  (%n problem)
</source>
        <translation>
            <numerusform>代码问题  （%n 个问题）
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Code Issues  (%n problems)
</source>
        <translation>
            <numerusform>代码问题  （%n 个问题）
</numerusform>
        </translation>
    </message>
    <message>
        <source>Project Path: %1

</source>
        <translation>项目路径：%1

</translation>
    </message>
    <message>
        <source>status: ready</source>
        <translation>状态：就绪</translation>
    </message>
    <message>
        <source>Possible problems (%1):
</source>
        <translation>可能的问题（%1）：
</translation>
    </message>
    <message>
        <source>Running at %1
</source>
        <translation>正在运行 %1
</translation>
    </message>
    <message>
        <source>Debugging at %1
</source>
        <translation>正在调试 %1
</translation>
    </message>
    <message>
        <source>status: running</source>
        <translation>状态：运行中</translation>
    </message>
    <message>
        <source>

The program was stopped.</source>
        <translation>

程序已停止。</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>已终止</translation>
    </message>
    <message>
        <source>
Process stopped.
</source>
        <translation>
进程已停止。
</translation>
    </message>
    <message>
        <source>
Process finished with exit code %1. Thank You for using Ostrel!
</source>
        <translation>
进程已结束，退出码为 %1。感谢使用 Ostrel！
</translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2
</source>
        <translation>无法启动 Python（%1）：%2
</translation>
    </message>
    <message>
        <source>
The shell sent a message Ostrel cannot read (%1). The program was stopped.
</source>
        <translation>
交互环境发来了 Ostrel 无法读取的消息（%1）。程序已停止。
</translation>
    </message>
    <message>
        <source>
The shell has ended.
</source>
        <translation>
交互环境已结束。
</translation>
    </message>
    <message>
        <source>
The shell has ended (exit code %1).
</source>
        <translation>
交互环境已结束（退出代码 %1）。
</translation>
    </message>
</context>
<context>
    <name>ostrel::ShellChannel</name>
    <message>
        <source>Cannot create the shell&apos;s folder: %1</source>
        <translation>无法创建 shell 的文件夹：%1</translation>
    </message>
    <message>
        <source>Cannot open the shell&apos;s channel: %1</source>
        <translation>无法打开 shell 的通道：%1</translation>
    </message>
    <message>
        <source>a message from the runner is too long</source>
        <translation>运行器发来的消息太长</translation>
    </message>
    <message>
        <source>the runner sent something that is not a message</source>
        <translation>运行器发来的内容不是消息</translation>
    </message>
    <message>
        <source>the runner did not introduce itself</source>
        <translation>运行器没有报告自己的身份</translation>
    </message>
    <message>
        <source>the runner&apos;s greeting is not understood</source>
        <translation>无法理解运行器的问候</translation>
    </message>
    <message>
        <source>the runner sent a message that is not understood</source>
        <translation>无法理解运行器发来的消息</translation>
    </message>
    <message>
        <source>the runner sent variables that are not understood</source>
        <translation>无法理解运行器发来的变量</translation>
    </message>
    <message>
        <source>the runner sent a prompt that is not understood</source>
        <translation>无法理解运行器发来的输入提示</translation>
    </message>
    <message>
        <source>the runner sent an unknown message</source>
        <translation>运行器发来了未知消息</translation>
    </message>
    <message>
        <source>the runner sent an error that is not understood</source>
        <translation>无法理解运行器发来的错误</translation>
    </message>
</context>
<context>
    <name>ostrel::TerminalPanel</name>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Minimize terminal</source>
        <translation>最小化终端</translation>
    </message>
    <message>
        <source>Maximize or restore terminal</source>
        <translation>最大化或恢复终端</translation>
    </message>
    <message>
        <source>(A command is already running, please wait.)</source>
        <translation>（已有命令在运行，请稍候。）</translation>
    </message>
    <message>
        <source>cd: %1: %2</source>
        <translation>cd: %1: %2</translation>
    </message>
    <message>
        <source>cd: no such directory: %1</source>
        <translation>cd: 没有这个文件夹：%1</translation>
    </message>
    <message>
        <source>This Python is managed by the system. Use Run &gt; Manage Packages to give this project its own environment.
</source>
        <translation>这个 Python 由系统管理。使用“运行 &gt; 管理包”为此项目创建自己的环境。
</translation>
    </message>
    <message>
        <source>Could not start %1: %2
</source>
        <translation>无法启动 %1：%2
</translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateCheck</name>
    <message>
        <source>Could not check for updates:
Unable to compare the installed and published versions.</source>
        <translation>无法检查更新：
无法比较已安装的版本和已发布的版本。</translation>
    </message>
    <message>
        <source>Ostrel %1 is available (installed: %2). Open the download page?</source>
        <translation>Ostrel %1 已发布（已安装：%2）。要打开下载页面吗？</translation>
    </message>
    <message>
        <source>Could not open the download page:
%1</source>
        <translation>无法打开下载页面：
%1</translation>
    </message>
    <message>
        <source>Ostrel is up to date (version %1).</source>
        <translation>Ostrel 已是最新版本（版本 %1）。</translation>
    </message>
</context>
<context>
    <name>ostrel::VariablesView</name>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Continue (F5)</source>
        <translation>继续 (F5)</translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation>单步跳过</translation>
    </message>
    <message>
        <source>Step Over (F10)</source>
        <translation>单步跳过 (F10)</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>单步进入</translation>
    </message>
    <message>
        <source>Step Into (F11)</source>
        <translation>单步进入 (F11)</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>单步跳出</translation>
    </message>
    <message>
        <source>Step Out (Shift+F11)</source>
        <translation>单步跳出 (Shift+F11)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>停止 (Ctrl+.)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Stopped by an exception at line %1</source>
        <translation>因异常停止在第 %1 行</translation>
    </message>
    <message>
        <source>Paused at line %1</source>
        <translation>暂停在第 %1 行</translation>
    </message>
    <message>
        <source>%1 returned</source>
        <translation>%1 已返回</translation>
    </message>
    <message>
        <source>%1  (global)</source>
        <translation>%1  （全局）</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Not debugging (F5 debugs the current file)</source>
        <translation>未在调试（按 F5 调试当前文件）</translation>
    </message>
    <message>
        <source>%1  (source changed)</source>
        <translation>%1  （代码已更改）</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>After the run</source>
        <translation>运行之后</translation>
    </message>
</context>
</TS>
