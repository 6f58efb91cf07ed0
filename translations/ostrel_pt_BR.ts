<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Syntax error.</source>
        <translation>Erro de sintaxe.</translation>
    </message>
    <message>
        <source>Possible keyword typo.</source>
        <translation>Possível erro de digitação em uma palavra-chave.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; não é Python válido. Você quis dizer &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid Python.</source>
        <translation>&apos;%1&apos; não é Python válido.</translation>
    </message>
    <message>
        <source>name error.</source>
        <translation>erro de nome.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; não foi reconhecido. Você quis dizer &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not recognized. Check the spelling or name.</source>
        <translation>&apos;%1&apos; não foi reconhecido. Confira como o nome está escrito.</translation>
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
        <translation>um valor</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>um número</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>um texto</translation>
    </message>
    <message>
        <source>True or False</source>
        <translation>True ou False</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>uma lista</translation>
    </message>
    <message>
        <source>a tuple</source>
        <translation>uma tupla</translation>
    </message>
    <message>
        <source>a dictionary</source>
        <translation>um dicionário</translation>
    </message>
    <message>
        <source>a set</source>
        <translation>um conjunto</translation>
    </message>
    <message>
        <source>a function</source>
        <translation>uma função</translation>
    </message>
    <message>
        <source>a class</source>
        <translation>uma classe</translation>
    </message>
    <message>
        <source>a module</source>
        <translation>um módulo</translation>
    </message>
    <message>
        <source>a value of type %1</source>
        <translation>um valor do tipo %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>o número %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <translation>o texto %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>a lista %1</translation>
    </message>
    <message>
        <source>the tuple %1</source>
        <translation>a tupla %1</translation>
    </message>
    <message>
        <source>the dictionary %1</source>
        <translation>o dicionário %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 é %2</translation>
    </message>
    <message>
        <source>This value is %1</source>
        <translation>Este valor é %1</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;. Did you mean %2?</source>
        <translation>O Python não conhece o nome &apos;%1&apos;. Você quis dizer %2?</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;: nothing in the program made a function with that name before this line.</source>
        <translation>O Python não conhece o nome &apos;%1&apos;: nada no programa criou uma função com esse nome antes desta linha.</translation>
    </message>
    <message>
        <source>Python does not know the name &apos;%1&apos;: nothing in the program gave it a value before this line. If you meant the text, write &quot;%1&quot; in quotes.</source>
        <translation>O Python não conhece o nome &apos;%1&apos;: nada no programa deu um valor a ele antes desta linha. Se você queria escrever um texto, coloque-o entre aspas: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This line gives &apos;%1&apos; a value inside %2(), which makes &apos;%1&apos; a name of %2() alone, so it cannot be read here before it has one. To change the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>Esta linha dá um valor a &apos;%1&apos; dentro de %2(), e isso faz de &apos;%1&apos; um nome só de %2(); por isso ele não pode ser lido aqui antes de ter um. Para mudar a variável %1 de fora da função, escreva global %1 como primeira linha de %2().</translation>
    </message>
    <message>
        <source>Line %3 gives &apos;%1&apos; a value inside %2(), which makes &apos;%1&apos; a name of %2() alone, and here it is read before it has one. To use the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>A linha %3 dá um valor a &apos;%1&apos; dentro de %2(), e isso faz de &apos;%1&apos; um nome só de %2(); aqui ele é lido antes de ter um. Para usar a variável %1 de fora da função, escreva global %1 como primeira linha de %2().</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given a value somewhere inside %2(), which makes it a name of %2() alone, and here it is read before it has one. To use the %1 outside the function, write global %1 as the first line of %2().</source>
        <translation>Em algum lugar de %2(), &apos;%1&apos; recebe um valor, e isso faz dele um nome só de %2(); aqui ele é lido antes de ter um. Para usar a variável %1 de fora da função, escreva global %1 como primeira linha de %2().</translation>
    </message>
    <message>
        <source>%1, which is %2</source>
        <translation>%1, que é %2</translation>
    </message>
    <message>
        <source>You tried to join %1 and %2. Turn the number into text with str(%3), or write it inside the text: &quot;%4&quot;.</source>
        <translation>Você tentou juntar %1 e %2. Transforme o número em texto com str(%3), ou escreva-o dentro do texto: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>You tried to join %1 and %2. Turn the number into text with str(%3), or use an f-string: %4.</source>
        <translation>Você tentou juntar %1 e %2. Transforme o número em texto com str(%3), ou use uma f-string: %4.</translation>
    </message>
    <message>
        <source>You tried to add %1 and %2. To add them as numbers, turn the text into a number with int(%3); to join them as text, write str(%4) + %3.</source>
        <translation>Você tentou somar %1 e %2. Para somá-los como números, transforme o texto em número com int(%3); para juntá-los como texto, escreva str(%4) + %3.</translation>
    </message>
    <message>
        <source>You tried to use %1 on %2 and %3, and Python cannot do that with these kinds of values.</source>
        <translation>Você tentou usar %1 com %2 e %3, e o Python não consegue fazer isso com esses tipos de valor.</translation>
    </message>
    <message>
        <source>%1, not a function, so it cannot be called with ( ).</source>
        <translation>%1, e não uma função, então não dá para chamá-lo com ( ).</translation>
    </message>
    <message>
        <source>The program gave %1 a value of its own, which hides Python&apos;s %1(): give your value another name.</source>
        <translation>O programa deu a %1 um valor próprio, que esconde o %1() do Python: dê outro nome ao seu valor.</translation>
    </message>
    <message>
        <source>To multiply, put * before the bracket.</source>
        <translation>Para multiplicar, coloque * antes do parêntese.</translation>
    </message>
    <message>
        <source>This value</source>
        <translation>Este valor</translation>
    </message>
    <message>
        <source>%1 is None here, so it cannot be used with [ ]: the function that gave it may have no return.</source>
        <translation>%1 é None aqui, então não dá para usá-lo com [ ]: talvez a função que deu esse valor não tenha return.</translation>
    </message>
    <message>
        <source>%1 is a function: call it with ( ), not [ ].</source>
        <translation>%1 é uma função: chame-a com ( ), não com [ ].</translation>
    </message>
    <message>
        <source>%1, which cannot be used with [ ]. Only texts, lists, tuples and dictionaries can.</source>
        <translation>%1, que não pode ser usado com [ ]. Só textos, listas, tuplas e dicionários podem.</translation>
    </message>
    <message>
        <source>Making a %1 needs a value for %2, but the call gives none. Add it between the brackets.</source>
        <translation>Para criar um objeto %1, é preciso um valor para %2, mas a chamada não dá nenhum. Adicione-o entre os parênteses.</translation>
    </message>
    <message>
        <source>The call %1 gives no value for %2, but %3 needs one for each of its parameters. Add the missing values between the brackets.</source>
        <translation>A chamada %1 não dá nenhum valor para %2, mas %3 precisa de um para cada um dos seus parâmetros. Adicione os valores que faltam entre os parênteses.</translation>
    </message>
    <message>
        <source>The call %1 gives more values than %2 has parameters for (it takes %3, the call gives %4). Remove the extra values, or add parameters to its def line.</source>
        <translation>A chamada %1 dá mais valores do que %2 tem parâmetros para receber (são esperados %3, a chamada dá %4). Remova os valores a mais ou adicione parâmetros à sua linha def.</translation>
    </message>
    <message>
        <source>%1() has no parameter named &apos;%2&apos;, so the call cannot give it one.</source>
        <translation>%1() não tem nenhum parâmetro chamado &apos;%2&apos;, então a chamada não pode dar um valor a ele.</translation>
    </message>
    <message>
        <source>%1, and len() counts only what holds several values, such as texts, lists and dictionaries.</source>
        <translation>%1, e len() só conta o que guarda vários valores, como textos, listas e dicionários.</translation>
    </message>
    <message>
        <source>%1, which cannot be gone through one by one as a for loop does.</source>
        <translation>%1, que não pode ser percorrido item por item como faz um laço for.</translation>
    </message>
    <message>
        <source>To repeat something %1 times, write range(%1).</source>
        <translation>Para repetir algo %1 vezes, escreva range(%1).</translation>
    </message>
    <message>
        <source>The program asked for a position past the end of a %1. Positions start at 0, so the last one is one less than its length.</source>
        <translation>O programa pediu uma posição depois do fim de um valor do tipo %1. As posições começam em 0, então a última é uma a menos que o tamanho.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>%1 is empty, so it has no position %2.</source>
        <translation>%1 não contém nada, então a posição %2 não existe.</translation>
    </message>
    <message>
        <source>%1 has only one value, at position 0, so there is no position %2.</source>
        <translation>%1 tem um só valor, na posição 0, então a posição %2 não existe.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n values, at positions 0 to %2, so there is no position %3.</source>
        <translation>
            <numerusform>%1 tem %n valor, nas posições de 0 a %2, então a posição %3 não existe.</numerusform>
            <numerusform>%1 tem %n valores, nas posições de 0 a %2, então a posição %3 não existe.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no position %2. Positions start at 0, so the last one is len(%1) - 1.</source>
        <translation>%1 não tem a posição %2. As posições começam em 0, então a última é len(%1) - 1.</translation>
    </message>
    <message>
        <source>The dictionary %1 is empty, so it has no key %2.</source>
        <translation>O dicionário %1 está vazio, então não tem a chave %2.</translation>
    </message>
    <message>
        <source>The dictionary has no key %1.</source>
        <translation>O dicionário não tem a chave %1.</translation>
    </message>
    <message>
        <source>The dictionary %1 has no key %2.</source>
        <translation>O dicionário %1 não tem a chave %2.</translation>
    </message>
    <message>
        <source>Check the key&apos;s spelling, or give the key a value first.</source>
        <translation>Confira como a chave está escrita, ou dê um valor a ela primeiro.</translation>
    </message>
    <message>
        <source>Its first %1 keys (of %2) are: %3.</source>
        <translation>As primeiras %1 chaves dele (de %2) são: %3.</translation>
    </message>
    <message>
        <source>Its keys are: %1.</source>
        <translation>As chaves dele são: %1.</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <translation>Você quis dizer %1?</translation>
    </message>
    <message>
        <source>int() was given an empty text (&apos;&apos;), so there is no number to turn it into.</source>
        <translation>int() recebeu um texto vazio (&apos;&apos;), então não há nenhum número nele para transformar.</translation>
    </message>
    <message>
        <source>int() cannot read the decimal point in %1: use float(%1) for a decimal number, or int(float(%1)) to drop what follows the point.</source>
        <translation>int() não consegue ler o ponto decimal em %1: use float(%1) para um número decimal, ou int(float(%1)) para descartar o que vem depois do ponto.</translation>
    </message>
    <message>
        <source>int() can only turn a text holding a whole number, such as &apos;42&apos;, into a number, and it was given %1.</source>
        <translation>int() só consegue transformar em número um texto com um número inteiro, como &apos;42&apos;, e recebeu %1.</translation>
    </message>
    <message>
        <source>float() was given an empty text (&apos;&apos;), so there is no number to turn it into.</source>
        <translation>float() recebeu um texto vazio (&apos;&apos;), então não há nenhum número nele para transformar.</translation>
    </message>
    <message>
        <source>float() can only turn a text holding a number, such as &apos;3.5&apos;, into a number, and it was given %1.</source>
        <translation>float() só consegue transformar em número um texto com um número, como &apos;3.5&apos;, e recebeu %1.</translation>
    </message>
    <message>
        <source>The module %1 has no %2.</source>
        <translation>O módulo %1 não tem %2.</translation>
    </message>
    <message>
        <source>%1 is None here: the function that gave it may have no return, and None has no .%2.</source>
        <translation>%1 é None aqui: talvez a função que deu esse valor não tenha return, e None não tem .%2.</translation>
    </message>
    <message>
        <source>%1, which has no .%2.</source>
        <translation>%1, que não tem .%2.</translation>
    </message>
    <message>
        <source>Did you mean .%1?</source>
        <translation>Você quis dizer .%1?</translation>
    </message>
    <message>
        <source>In %1, %2 is 0, and no number can be divided by zero. Check %2 before dividing, for example with if %2 != 0:</source>
        <translation>Em %1, %2 vale 0, e nenhum número pode ser dividido por zero. Confira %2 antes de dividir, por exemplo com if %2 != 0:</translation>
    </message>
    <message>
        <source>In %1, the number after %2 is 0, and no number can be divided by zero.</source>
        <translation>Em %1, o número depois de %2 é 0, e nenhum número pode ser dividido por zero.</translation>
    </message>
    <message>
        <source>The program divided by zero here, and no number can be divided by zero. Check the number you divide by before dividing.</source>
        <translation>Aqui o programa dividiu por zero, e nenhum número pode ser dividido por zero. Confira o número pelo qual você divide antes de dividir.</translation>
    </message>
    <message numerus="yes">
        <source>The function %1() calls itself again and again and never stops: Python gave up %n calls deep. Give %1() a case in which it returns without calling itself, and make every call come closer to it.</source>
        <translation>
            <numerusform>A função %1() chama a si mesma de novo e de novo e nunca para: o Python desistiu depois de %n chamada. Dê a %1() um caso em que ela termina sem chamar a si mesma, e faça cada chamada chegar mais perto desse caso.</numerusform>
            <numerusform>A função %1() chama a si mesma de novo e de novo e nunca para: o Python desistiu depois de %n chamadas, uma dentro da outra. Dê a %1() um caso em que ela termina sem chamar a si mesma, e faça cada chamada chegar mais perto desse caso.</numerusform>
        </translation>
    </message>
    <message>
        <source>The function %1() calls itself again and again and never stops. Give %1() a case in which it returns without calling itself, and make every call come closer to it.</source>
        <translation>A função %1() chama a si mesma de novo e de novo e nunca para. Dê a %1() um caso em que ela termina sem chamar a si mesma, e faça cada chamada chegar mais perto desse caso.</translation>
    </message>
    <message>
        <source>There is no file %1. Check the path and its spelling.</source>
        <translation>O arquivo %1 não existe. Confira o caminho e como ele está escrito.</translation>
    </message>
    <message>
        <source>There is no file %1 in the folder the program runs in, %2. Put the file there, or write its full path.</source>
        <translation>O arquivo %1 não existe na pasta em que o programa é executado, %2. Coloque o arquivo lá ou escreva o caminho completo dele.</translation>
    </message>
    <message>
        <source>Python found %1, but it has no part named %2.</source>
        <translation>O Python encontrou %1, mas ele não tem nenhuma parte chamada %2.</translation>
    </message>
    <message>
        <source>Python cannot find its own module &apos;%1&apos;.</source>
        <translation>O Python não encontra o próprio módulo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Python cannot find the module &apos;%1&apos;. Did you mean &apos;%2&apos;, which comes with Python?</source>
        <translation>O Python não encontra o módulo &apos;%1&apos;. Você quis dizer &apos;%2&apos;, que vem com o Python?</translation>
    </message>
    <message>
        <source>Python cannot find the module &apos;%1&apos;: it is not part of Python, so it must be installed for this project first.</source>
        <translation>O Python não encontra o módulo &apos;%1&apos;: ele não faz parte do Python, então precisa ser instalado neste projeto primeiro.</translation>
    </message>
    <message>
        <source>input() was waiting for an answer, but the program&apos;s input had already ended, so there was nothing left to read.</source>
        <translation>input() estava esperando uma resposta, mas a entrada do programa já tinha acabado, então não havia mais nada para ler.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, linha %2</translation>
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
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou pasta não encontrado</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1.%2 MB; the limit is %3 MB).</source>
        <translation>O arquivo é grande demais para ser editado (%1.%2 MB; o limite é %3 MB).</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text.</source>
        <translation>O arquivo não é um texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>The file was changed by another program while it was being saved.</source>
        <translation>Outro programa alterou o arquivo enquanto ele era salvo.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>%1 entries in %2 read as &quot;%3&quot;: their names are not valid UTF-8, so they cannot be told apart here. Rename them with another tool.</source>
        <translation>%1 itens em %2 aparecem como &quot;%3&quot;: os nomes deles não são UTF-8 válido, então aqui não dá para diferenciá-los. Renomeie-os com outra ferramenta.</translation>
    </message>
</context>
<context>
    <name>Issue</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
</context>
<context>
    <name>KeywordTypos</name>
    <message>
        <source>&apos;%1&apos; is not a Python keyword. Did you mean &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; não é uma palavra-chave do Python. Você quis dizer &apos;%2&apos;?</translation>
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
        <translation>Escuro</translation>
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
        <translation>&apos;%1&apos; não está definido. Você quis dizer &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined. If you meant the text, write &quot;%1&quot; in quotes.</source>
        <translation>&apos;%1&apos; não está definido. Se você queria escrever um texto, coloque-o entre aspas: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined.</source>
        <translation>&apos;%1&apos; não está definido.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckError</name>
    <message>
        <source>The latest release is not a stable release.</source>
        <translation>A versão mais recente não é uma versão estável.</translation>
    </message>
    <message>
        <source>The release metadata is incomplete.</source>
        <translation>As informações da versão estão incompletas.</translation>
    </message>
    <message>
        <source>The release metadata is missing or invalid.</source>
        <translation>As informações da versão estão faltando ou são inválidas.</translation>
    </message>
    <message>
        <source>No valid stable release is available.</source>
        <translation>Nenhuma versão estável válida está disponível.</translation>
    </message>
    <message>
        <source>No connection to the update server.</source>
        <translation>Sem conexão com o servidor de atualizações.</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Não foi possível procurar atualizações.</translation>
    </message>
    <message>
        <source>Could not check for updates: no connection to the update server.</source>
        <translation>Não foi possível procurar atualizações: sem conexão com o servidor de atualizações.</translation>
    </message>
    <message>
        <source>Could not check for updates:
%1</source>
        <translation>Não foi possível procurar atualizações:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::CodeEditor</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Not pasted: the text has a line of %1 characters; the limit is %2.</source>
        <translation>Não colado: o texto tem uma linha de %1 caracteres; o limite é %2.</translation>
    </message>
</context>
<context>
    <name>ostrel::CompletionController</name>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
</context>
<context>
    <name>ostrel::DebugChannel</name>
    <message>
        <source>Cannot create the debugger&apos;s folder: %1</source>
        <translation>Não é possível criar a pasta do depurador: %1</translation>
    </message>
    <message>
        <source>Cannot open the debugger&apos;s channel: %1</source>
        <translation>Não é possível abrir o canal do depurador: %1</translation>
    </message>
    <message>
        <source>a message from the debugger is too long</source>
        <translation>uma mensagem do depurador é longa demais</translation>
    </message>
    <message>
        <source>the debugger sent something that is not a message</source>
        <translation>o depurador enviou algo que não é uma mensagem</translation>
    </message>
    <message>
        <source>the debugger did not introduce itself</source>
        <translation>o depurador não se apresentou</translation>
    </message>
    <message>
        <source>the debugger&apos;s greeting is not understood</source>
        <translation>a saudação do depurador não foi entendida</translation>
    </message>
    <message>
        <source>the debugger sent a stop that is not understood</source>
        <translation>o depurador enviou uma parada que não foi entendida</translation>
    </message>
    <message>
        <source>the debugger sent breakpoints that are not understood</source>
        <translation>o depurador enviou pontos de parada que não foram entendidos</translation>
    </message>
    <message>
        <source>the debugger sent a message that is not understood</source>
        <translation>o depurador enviou uma mensagem que não foi entendida</translation>
    </message>
    <message>
        <source>the debugger sent an unknown message</source>
        <translation>o depurador enviou uma mensagem desconhecida</translation>
    </message>
    <message>
        <source>… %1 more …</source>
        <translation>… mais %1 …</translation>
    </message>
    <message>
        <source>the debugger sent variables that are not understood</source>
        <translation>o depurador enviou variáveis que não foram entendidas</translation>
    </message>
    <message>
        <source>the debugger sent a prompt that is not understood</source>
        <translation>o depurador enviou um pedido de entrada que não foi entendido</translation>
    </message>
</context>
<context>
    <name>ostrel::DebugSession</name>
    <message>
        <source>The debugger is missing from this installation: %1
</source>
        <translation>O depurador está faltando nesta instalação: %1
</translation>
    </message>
    <message>
        <source>The debugger could not be started: %1
</source>
        <translation>Não foi possível iniciar o depurador: %1
</translation>
    </message>
    <message>
        <source>status: debugging</source>
        <translation>status: depurando</translation>
    </message>
    <message>
        <source>status: paused at line %1 (source changed)</source>
        <translation>status: pausado na linha %1 (o código mudou)</translation>
    </message>
    <message>
        <source>status: paused at line %1</source>
        <translation>status: pausado na linha %1</translation>
    </message>
    <message>
        <source>the program set a trace function of its own</source>
        <translation>o programa definiu uma função de rastreamento própria</translation>
    </message>
    <message>
        <source>the program went deeper than the recursion limit allows</source>
        <translation>o programa foi mais fundo do que o limite de recursão permite</translation>
    </message>
    <message>
        <source>
Debugging stopped: %1. The program runs on without the debugger.
</source>
        <translation>
Depuração interrompida: %1. O programa continua sem o depurador.
</translation>
    </message>
    <message>
        <source>
The debugger sent a message Ostrel cannot read (%1). The program was stopped.
</source>
        <translation>
O depurador enviou uma mensagem que o Ostrel não consegue ler (%1). O programa foi interrompido.
</translation>
    </message>
    <message>
        <source>Source changed: the debugger goes on in the code it started with</source>
        <translation>O código mudou: o depurador continua com o código com que começou</translation>
    </message>
    <message>
        <source>Debugging ended</source>
        <translation>Depuração encerrada</translation>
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
        <translation>O arquivo tem uma linha de %1 caracteres; o limite é %2.</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>arquivo ou pasta não encontrado</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>não foi possível ler o disco</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o arquivo é grande demais</translation>
    </message>
</context>
<context>
    <name>ostrel::FileExplorer</name>
    <message>
        <source>Minimize commands list</source>
        <translation>Minimizar a lista de comandos</translation>
    </message>
    <message>
        <source>Restore commands list</source>
        <translation>Restaurar a lista de comandos</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;%1&quot;.</source>
        <translation>Um nome não pode conter &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A name cannot end with a dot (&quot;.&quot;): &quot;%1&quot;.</source>
        <translation>Um nome não pode terminar com ponto (&quot;.&quot;): &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A name cannot end with a space: &quot;%1&quot;.</source>
        <translation>Um nome não pode terminar com espaço: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorador</translation>
    </message>
    <message>
        <source>Minimize explorer</source>
        <translation>Minimizar o explorador</translation>
    </message>
    <message>
        <source>Maximize or restore explorer</source>
        <translation>Maximizar ou restaurar o explorador</translation>
    </message>
    <message>
        <source>Key Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not open file:
%1

Its name is not valid UTF-8 text, so it cannot be opened or saved under that name. Rename it first.</source>
        <translation>Não foi possível abrir o arquivo:
%1

O nome dele não é um texto UTF-8 válido, então ele não pode ser aberto nem salvo com esse nome. Renomeie-o primeiro.</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Novo arquivo</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Could not create file:
%1</source>
        <translation>Não foi possível criar o arquivo:
%1</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>Could not create folder:
%1</source>
        <translation>Não foi possível criar a pasta:
%1</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>Could not rename:
%1</source>
        <translation>Não foi possível renomear:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Tem certeza de que quer excluir %1?</translation>
    </message>
    <message>
        <source>Could not delete:
%1</source>
        <translation>Não foi possível excluir:
%1</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Could not open file manager for %1</source>
        <translation>Não foi possível abrir o gerenciador de arquivos para %1</translation>
    </message>
    <message>
        <source>No commands available</source>
        <translation>Nenhum comando disponível</translation>
    </message>
    <message>
        <source>Project files</source>
        <translation>Arquivos do projeto</translation>
    </message>
</context>
<context>
    <name>ostrel::FindBar</name>
    <message>
        <source>Find in file (Ctrl+F)</source>
        <translation>Localizar no arquivo (Ctrl+F)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Barra de localização</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>Localizar no arquivo</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Resultado anterior</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Próximo resultado</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fechar a barra de localização</translation>
    </message>
</context>
<context>
    <name>ostrel::InlineInputOutput</name>
    <message numerus="yes">
        <source>... %1 earlier lines not shown ...</source>
        <translation>
            <numerusform>... %1 linha anterior não exibida ...</numerusform>
            <numerusform>... %1 linhas anteriores não exibidas ...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::KeyboardReference</name>
    <message>
        <source>Keyboard Reference</source>
        <translation>Referência do teclado</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Onde</translation>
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
        <translation>Números de linha absolutos (padrão)</translation>
    </message>
    <message>
        <source>Relative Line Numbers (Advanced)</source>
        <translation>Números de linha relativos (avançado)</translation>
    </message>
    <message>
        <source>Hybrid Line Numbers (Neovim)</source>
        <translation>Números de linha híbridos (Neovim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Run the current Python file</source>
        <translation>Executar o arquivo Python atual</translation>
    </message>
    <message>
        <source>Debug the current Python file (F5)</source>
        <translation>Depurar o arquivo Python atual (F5)</translation>
    </message>
    <message>
        <source>Minimize output and terminal</source>
        <translation>Minimizar a saída e o terminal</translation>
    </message>
    <message>
        <source>Maximize or restore output</source>
        <translation>Maximizar ou restaurar a saída</translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation>Mover a saída para a direita</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>Closed %1: it was deleted</source>
        <translation>%1 foi fechado: ele foi excluído</translation>
    </message>
    <message>
        <source>Python Files (*.py)</source>
        <translation>Arquivos Python (*.py)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Salvar as alterações em %1 antes de fechar?</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Novo arquivo</translation>
    </message>
    <message>
        <source>File name (.py):</source>
        <translation>Nome do arquivo (.py):</translation>
    </message>
    <message>
        <source>A file named &apos;%1&apos; already exists at:
%2</source>
        <translation>Já existe um arquivo chamado &apos;%1&apos; em:
%2</translation>
    </message>
    <message>
        <source>Could not create file:
%1

%2</source>
        <translation>Não foi possível criar o arquivo:
%1

%2</translation>
    </message>
    <message>
        <source>New file: %1</source>
        <translation>Novo arquivo: %1</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Could not open file:
%1

%2</source>
        <translation>Não foi possível abrir o arquivo:
%1

%2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 aberto</translation>
    </message>
    <message>
        <source>Could not save file:
%1

%2</source>
        <translation>Não foi possível salvar o arquivo:
%1

%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Você quer substituí-lo?</translation>
    </message>
    <message>
        <source>A program is still running. Stop it and quit?</source>
        <translation>Um programa ainda está em execução. Interromper e sair?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>New Project...</source>
        <translation>Novo projeto...</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Abrir arquivo...</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Abrir pasta...</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Fechar projeto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;xecutar</translation>
    </message>
    <message>
        <source>Run File</source>
        <translation>Executar arquivo</translation>
    </message>
    <message>
        <source>Stop Running</source>
        <translation>Interromper a execução</translation>
    </message>
    <message>
        <source>Debug File</source>
        <translation>Depurar arquivo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation>Passar por cima</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>Entrar na função</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>Sair da função</translation>
    </message>
    <message>
        <source>Python Environment...</source>
        <translation>Ambiente Python...</translation>
    </message>
    <message>
        <source>Manage Packages...</source>
        <translation>Gerenciar pacotes...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Ex&amp;ibir</translation>
    </message>
    <message>
        <source>Show Explorer</source>
        <translation>Mostrar o explorador</translation>
    </message>
    <message>
        <source>Show Output</source>
        <translation>Mostrar a saída</translation>
    </message>
    <message>
        <source>Show Terminal</source>
        <translation>Mostrar o terminal</translation>
    </message>
    <message>
        <source>Show Key Shortcuts</source>
        <translation>Mostrar os atalhos de teclado</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Restaurar o layout</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aumentar o zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Diminuir o zoom</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Redefinir o zoom</translation>
    </message>
    <message>
        <source>&amp;Terminal</source>
        <translation>&amp;Terminal</translation>
    </message>
    <message>
        <source>Focus Terminal</source>
        <translation>Ir para o terminal</translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <translation>&amp;Números de linha</translation>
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
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Keyboard Reference</source>
        <translation>Referência do teclado</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>About Ostrel</source>
        <translation>Sobre o Ostrel</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Barra de localização</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>Localizar no arquivo</translation>
    </message>
    <message>
        <source>Comment or uncomment the lines</source>
        <translation>Comentar ou descomentar as linhas</translation>
    </message>
    <message>
        <source>Retype every occurrence of the word</source>
        <translation>Reescrever todas as ocorrências da palavra</translation>
    </message>
    <message>
        <source>Show completions</source>
        <translation>Mostrar sugestões de completar</translation>
    </message>
    <message>
        <source>Indent the lines, or take the completion</source>
        <translation>Indentar as linhas ou aceitar a sugestão</translation>
    </message>
    <message>
        <source>Unindent the lines</source>
        <translation>Remover a indentação das linhas</translation>
    </message>
    <message>
        <source>Zoom in, zoom out</source>
        <translation>Aumentar o zoom, diminuir o zoom</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Next pane, previous pane (Explorer, Editor, Output, Terminal, Variables)</source>
        <translation>Próximo painel, painel anterior (Explorador, Editor, Saída, Terminal, Variáveis)</translation>
    </message>
    <message>
        <source>Output, Terminal, Variables</source>
        <translation>Saída, Terminal, Variáveis</translation>
    </message>
    <message>
        <source>Back to the editor</source>
        <translation>Voltar ao editor</translation>
    </message>
    <message>
        <source>Next match, previous match</source>
        <translation>Próximo resultado, resultado anterior</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fechar a barra de localização</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (não encontrado)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>versão desconhecida</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>não pôde ser iniciado</translation>
    </message>
    <message>
        <source>did not answer</source>
        <translation>não respondeu</translation>
    </message>
    <message>
        <source>Copyright (c) 2027 The Ostrel developers.
Ostrel is free software under the MIT License.
Qt is used under the GNU LGPL version 3, Python under the PSF License.</source>
        <translation>Copyright (c) 2027 Os desenvolvedores do Ostrel.
O Ostrel é software livre sob a licença MIT.
O Qt é usado sob a GNU LGPL versão 3, o Python sob a licença PSF.</translation>
    </message>
    <message>
        <source>Ostrel %1
A small Python IDE for learners.

Qt: %2
Python for Run File: %3

%4</source>
        <translation>Ostrel %1
Um pequeno IDE de Python para quem está aprendendo.

Qt: %2
Python para Executar arquivo: %3

%4</translation>
    </message>
    <message>
        <source>Ostrel cannot create the project folder at:
%1

%2

Please choose a different writable location.</source>
        <translation>O Ostrel não consegue criar a pasta do projeto em:
%1

%2

Escolha outro local onde seja possível gravar.</translation>
    </message>
    <message>
        <source>Ostrel wants to create a project folder in your home directory:
%1

Allow it?</source>
        <translation>O Ostrel quer criar uma pasta de projeto na sua pasta pessoal:
%1

Permitir?</translation>
    </message>
    <message>
        <source>Permission denied while creating the project folder:
%1

%2

Please choose a different writable location.</source>
        <translation>Permissão negada ao criar a pasta do projeto:
%1

%2

Escolha outro local onde seja possível gravar.</translation>
    </message>
    <message>
        <source>Choose a writable project folder</source>
        <translation>Escolha uma pasta de projeto onde seja possível gravar</translation>
    </message>
    <message>
        <source>New Project Folder</source>
        <translation>Nova pasta de projeto</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Nome do projeto:</translation>
    </message>
    <message>
        <source>A project folder named &apos;%1&apos; already exists at:
%2</source>
        <translation>Já existe uma pasta de projeto chamada &apos;%1&apos; em:
%2</translation>
    </message>
    <message>
        <source>Could not create project folder:
%1

%2</source>
        <translation>Não foi possível criar a pasta do projeto:
%1

%2</translation>
    </message>
    <message>
        <source>Project folder opened: %1</source>
        <translation>Pasta do projeto aberta: %1</translation>
    </message>
    <message>
        <source>Project folder created at:
%1

Create a starter .py file in it now?</source>
        <translation>Pasta do projeto criada em:
%1

Criar agora um arquivo .py inicial nela?</translation>
    </message>
    <message>
        <source>Starter Python File</source>
        <translation>Arquivo Python inicial</translation>
    </message>
    <message>
        <source>Could not create starter file:
%1

%2</source>
        <translation>Não foi possível criar o arquivo inicial:
%1

%2</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Workspace: %1</source>
        <translation>Área de trabalho: %1</translation>
    </message>
    <message>
        <source>Project closed</source>
        <translation>Projeto fechado</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Recuperar trabalho não salvo</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Arquivo alterado no disco</translation>
    </message>
    <message>
        <source>Autosave is off: unsaved work cannot be kept in %1 (%2).</source>
        <translation>O salvamento automático está desligado: o trabalho não salvo não pode ser guardado em %1 (%2).</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 are too large to restore (%3) and were removed.</source>
        <translation>As alterações não salvas em %1, de %2, são grandes demais para serem restauradas (%3) e foram removidas.</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were found.</source>
        <translation>Foram encontradas alterações não salvas em %1, de %2.</translation>
    </message>
    <message>
        <source>

No project folder is open.</source>
        <translation>

Nenhuma pasta de projeto está aberta.</translation>
    </message>
    <message>
        <source>

The file lies outside the open project folder %1.</source>
        <translation>

O arquivo está fora da pasta de projeto aberta %1.</translation>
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
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Descartar tudo</translation>
    </message>
    <message>
        <source>Restored unsaved changes to %1</source>
        <translation>Alterações não salvas em %1 restauradas</translation>
    </message>
    <message>
        <source>Deleted on disk: %1 (Save writes it back)</source>
        <translation>Excluído do disco: %1 (Salvar grava o arquivo de novo)</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program.

Reload it and put your edits in the recovery store, or keep your changes?</source>
        <translation>%1 foi alterado no disco por outro programa.

Recarregar e guardar suas edições na área de recuperação, ou manter suas alterações?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Keep My Changes</source>
        <translation>Manter minhas alterações</translation>
    </message>
    <message>
        <source>Could not keep your edits in the recovery store, so %1 was not reloaded.</source>
        <translation>Não foi possível guardar suas edições na área de recuperação, então %1 não foi recarregado.</translation>
    </message>
    <message>
        <source>Could not reload %1: %2</source>
        <translation>Não foi possível recarregar %1: %2</translation>
    </message>
    <message>
        <source>Reloaded %1: changed on disk</source>
        <translation>%1 recarregado: alterado no disco</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened or saved.

Overwrite it with your text?</source>
        <translation>%1 foi alterado no disco desde que foi aberto ou salvo.

Substituí-lo pelo seu texto?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation>Criando o ambiente Python do projeto…</translation>
    </message>
    <message>
        <source>Python environment ready: %1</source>
        <translation>Ambiente Python pronto: %1</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation>Não foi possível criar o ambiente Python do projeto: %1</translation>
    </message>
    <message>
        <source>Python Environment</source>
        <translation>Ambiente Python</translation>
    </message>
    <message>
        <source>Open a project folder first: the environment belongs to a project.</source>
        <translation>Abra uma pasta de projeto primeiro: o ambiente pertence a um projeto.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is being created.</source>
        <translation>O ambiente Python do projeto está sendo criado.</translation>
    </message>
    <message>
        <source>This project runs with its own Python environment:
%1

Interpreter: %2

Re-creating the environment removes the packages installed in it.</source>
        <translation>Este projeto é executado com o seu próprio ambiente Python:
%1

Interpretador: %2

Recriar o ambiente remove os pacotes instalados nele.</translation>
    </message>
    <message>
        <source>Re-create</source>
        <translation>Recriar</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken:
%1

Its interpreter is missing or cannot run. Re-creating the environment makes it work again; its packages must then be installed again.</source>
        <translation>O ambiente Python do projeto está quebrado:
%1

O interpretador dele está faltando ou não consegue ser executado. Recriar o ambiente faz ele funcionar de novo; depois os pacotes precisam ser instalados outra vez.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: it runs with
%1

Creating one makes %2 with its own interpreter and packages.</source>
        <translation>Este projeto ainda não tem um ambiente Python próprio: ele é executado com
%1

Criar um ambiente cria %2 com interpretador e pacotes próprios.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Manage Packages</source>
        <translation>Gerenciar pacotes</translation>
    </message>
    <message>
        <source>Open a project folder first: packages are installed into a project&apos;s environment.</source>
        <translation>Abra uma pasta de projeto primeiro: os pacotes são instalados no ambiente de um projeto.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Nenhum projeto está aberto.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment is broken: Run &gt; Python Environment... creates it again.</source>
        <translation>O ambiente Python do projeto está quebrado: Executar &gt; Ambiente Python... cria ele de novo.</translation>
    </message>
    <message>
        <source>Not run: the text was not saved, and the file on disk is not what the editor shows.</source>
        <translation>Não executado: o texto não foi salvo, e o arquivo no disco não é o que o editor mostra.</translation>
    </message>
    <message>
        <source>Continue (F5)</source>
        <translation>Continuar (F5)</translation>
    </message>
    <message>
        <source>Stop the running Python program</source>
        <translation>Interromper o programa Python em execução</translation>
    </message>
    <message>
        <source>Open a project folder or file first to run git push.</source>
        <translation>Abra uma pasta de projeto ou um arquivo primeiro para fazer git push.</translation>
    </message>
    <message>
        <source>Could not start git push:
%1</source>
        <translation>Não foi possível iniciar o git push:
%1</translation>
    </message>
    <message>
        <source>Welcome to Ostrel</source>
        <translation>Boas-vindas ao Ostrel</translation>
    </message>
    <message>
        <source>A simple and lightweight Python Development Environment</source>
        <translation>Um ambiente de desenvolvimento Python simples e leve</translation>
    </message>
    <message>
        <source>Get Started with these commands</source>
        <translation>Comece com estes comandos</translation>
    </message>
    <message>
        <source>To run a Python file, open it and press Ctrl+R: its output appears in the Output panel below.</source>
        <translation>Para executar um arquivo Python, abra-o e pressione Ctrl+R: o que ele mostrar aparece embaixo, no painel Saída.</translation>
    </message>
    <message>
        <source>Enjoy using Ostrel. Happy coding!</source>
        <translation>Divirta-se com o Ostrel. Boa programação!</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>O do sistema</translation>
    </message>
    <message>
        <source>Ostrel will follow the system&apos;s language the next time it starts.</source>
        <translation>Na próxima vez que for aberto, o Ostrel usará o idioma do sistema.</translation>
    </message>
    <message>
        <source>Ostrel will be shown in %1 the next time it starts.</source>
        <translation>Na próxima vez que for aberto, o Ostrel aparecerá em %1.</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Editor de código</translation>
    </message>
    <message>
        <source>The open file</source>
        <translation>O arquivo aberto</translation>
    </message>
    <message>
        <source>Explorer panel</source>
        <translation>Painel do explorador</translation>
    </message>
    <message>
        <source>Terminal panel</source>
        <translation>Painel do terminal</translation>
    </message>
    <message>
        <source>Debugger panel</source>
        <translation>Painel do depurador</translation>
    </message>
    <message>
        <source>Output panel</source>
        <translation>Painel de saída</translation>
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
        <translation>Nenhum problema neste arquivo</translation>
    </message>
    <message>
        <source>Next Issue</source>
        <translation>Próximo problema</translation>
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
        <translation>Fonte...</translation>
    </message>
    <message>
        <source>Font of the Editor, Output and Terminal</source>
        <translation>Fonte do editor, da saída e do terminal</translation>
    </message>
    <message>
        <source>Welcome page</source>
        <translation>Página de boas-vindas</translation>
    </message>
    <message>
        <source>Output, at the &gt;&gt;&gt; prompt</source>
        <translation>Saída, no prompt &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Earlier line, later line of this shell</source>
        <translation>Linha anterior, linha seguinte deste console</translation>
    </message>
    <message>
        <source>Interrupt the program or the line that runs (KeyboardInterrupt)</source>
        <translation>Interromper o programa ou a linha em execução (KeyboardInterrupt)</translation>
    </message>
    <message>
        <source>End the shell after a run</source>
        <translation>Fechar o console depois de uma execução</translation>
    </message>
    <message>
        <source>While paused, lines run in the stopped frame. Assigning to a variable the function already has takes effect; a new name stays at the prompt (the function does not see it), and del of a local does not remove it</source>
        <translation>Em pausa, as linhas rodam na função parada. Dar um valor a uma variável que a função já tem funciona; um nome novo fica só no prompt (a função não o vê), e del não remove uma variável local</translation>
    </message>
</context>
<context>
    <name>ostrel::ManagePackagesDialog</name>
    <message>
        <source>Manage Packages</source>
        <translation>Gerenciar pacotes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Package name, for example requests or requests==2.31</source>
        <translation>Nome do pacote, por exemplo requests ou requests==2.31</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was installed.</source>
        <translation>&apos;%1&apos; foi instalado.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was uninstalled.</source>
        <translation>&apos;%1&apos; foi desinstalado.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was upgraded.</source>
        <translation>&apos;%1&apos; foi atualizado.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet: Install creates one first.</source>
        <translation>Este projeto ainda não tem um ambiente Python próprio: Instalar cria um primeiro.</translation>
    </message>
    <message>
        <source>Listing the installed packages…</source>
        <translation>Listando os pacotes instalados…</translation>
    </message>
    <message>
        <source>Stopping pip…</source>
        <translation>Parando o pip…</translation>
    </message>
    <message>
        <source>No packages are installed in this environment yet.</source>
        <translation>Ainda não há pacotes instalados neste ambiente.</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment was created.</source>
        <translation>O ambiente Python do projeto foi criado.</translation>
    </message>
    <message>
        <source>Installing &apos;%1&apos;…</source>
        <translation>Instalando &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>This project&apos;s Python environment could not be created: %1</source>
        <translation>Não foi possível criar o ambiente Python do projeto: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a package name.</source>
        <translation>&apos;%1&apos; não é um nome de pacote.</translation>
    </message>
    <message>
        <source>This project has no Python environment of its own yet. Create one now?</source>
        <translation>Este projeto ainda não tem um ambiente Python próprio. Criar um agora?</translation>
    </message>
    <message>
        <source>Creating this project&apos;s Python environment…</source>
        <translation>Criando o ambiente Python do projeto…</translation>
    </message>
    <message>
        <source>Uninstalling &apos;%1&apos;…</source>
        <translation>Desinstalando &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>Upgrading &apos;%1&apos;…</source>
        <translation>Atualizando &apos;%1&apos;…</translation>
    </message>
</context>
<context>
    <name>ostrel::OccurrenceEditor</name>
    <message numerus="yes">
        <source>Editing %1 occurrences of &apos;%2&apos; (Esc to finish)</source>
        <translation>
            <numerusform>Editando %1 ocorrência de &apos;%2&apos; (Esc para terminar)</numerusform>
            <numerusform>Editando %1 ocorrências de &apos;%2&apos; (Esc para terminar)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::OpenDocument</name>
    <message>
        <source>The text has no file yet.</source>
        <translation>O texto ainda não tem arquivo.</translation>
    </message>
</context>
<context>
    <name>ostrel::PackageManager</name>
    <message>
        <source>Could not reach the package index: check the internet connection.</source>
        <translation>Não foi possível acessar o índice de pacotes: verifique a conexão com a internet.</translation>
    </message>
    <message>
        <source>The download of &apos;%1&apos; arrived damaged: try again.</source>
        <translation>O download de &apos;%1&apos; chegou danificado: tente de novo.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be built for this Python.</source>
        <translation>Não foi possível compilar &apos;%1&apos; para este Python.</translation>
    </message>
    <message>
        <source>No package named &apos;%1&apos; was found.</source>
        <translation>Nenhum pacote chamado &apos;%1&apos; foi encontrado.</translation>
    </message>
    <message>
        <source>This project has no Python environment yet.</source>
        <translation>Este projeto ainda não tem ambiente Python.</translation>
    </message>
    <message>
        <source>The installed packages could not be listed.</source>
        <translation>Não foi possível listar os pacotes instalados.</translation>
    </message>
    <message>
        <source>The installed packages could not be listed:
%1</source>
        <translation>Não foi possível listar os pacotes instalados:
%1</translation>
    </message>
    <message>
        <source>The environment&apos;s Python could not be started: %1</source>
        <translation>Não foi possível iniciar o Python do ambiente: %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not installed in this environment.</source>
        <translation>&apos;%1&apos; não está instalado neste ambiente.</translation>
    </message>
    <message>
        <source>pip stopped unexpectedly.</source>
        <translation>O pip parou inesperadamente.</translation>
    </message>
    <message>
        <source>pip could not finish (exit code %1).</source>
        <translation>O pip não conseguiu terminar (código de saída %1).</translation>
    </message>
</context>
<context>
    <name>ostrel::PanelLayout</name>
    <message>
        <source>Output and terminal minimized. Use View to show them.</source>
        <translation>Saída e terminal minimizados. Use Exibir para mostrá-los.</translation>
    </message>
    <message>
        <source>Explorer minimized. Use View to show it.</source>
        <translation>Explorador minimizado. Use Exibir para mostrá-lo.</translation>
    </message>
    <message>
        <source>Move output to bottom</source>
        <translation>Mover a saída para baixo</translation>
    </message>
    <message>
        <source>Move output to the right</source>
        <translation>Mover a saída para a direita</translation>
    </message>
</context>
<context>
    <name>ostrel::PythonEnvironment</name>
    <message>
        <source>Creating the environment %1
</source>
        <translation>Criando o ambiente %1
</translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2</source>
        <translation>Não foi possível iniciar o Python (%1): %2</translation>
    </message>
    <message>
        <source>Creating the environment was cancelled.</source>
        <translation>A criação do ambiente foi cancelada.</translation>
    </message>
    <message>
        <source>This computer&apos;s Python cannot make environments: its venv support (the python3-venv package on Debian and Ubuntu) is not installed.</source>
        <translation>O Python deste computador não consegue criar ambientes: o suporte a venv dele (o pacote python3-venv no Debian e no Ubuntu) não está instalado.</translation>
    </message>
    <message>
        <source>The environment could not be created.</source>
        <translation>Não foi possível criar o ambiente.</translation>
    </message>
    <message>
        <source>The environment could not be created:
%1</source>
        <translation>Não foi possível criar o ambiente:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::RunSession</name>
    <message numerus="yes">
        <source>Code Issues  (%n problem)
</source>
        <translation>
            <numerusform>Problemas no código  (%n problema)
</numerusform>
            <numerusform>Problemas no código  (%n problemas)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Code Issues  (%n problems)
</source>
        <translation>
            <numerusform>Problemas no código  (%n problema)
</numerusform>
            <numerusform>Problemas no código  (%n problemas)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Project Path: %1

</source>
        <translation>Caminho do projeto: %1

</translation>
    </message>
    <message>
        <source>status: ready</source>
        <translation>status: pronto</translation>
    </message>
    <message>
        <source>Possible problems (%1):
</source>
        <translation>Possíveis problemas (%1):
</translation>
    </message>
    <message>
        <source>Running at %1
</source>
        <translation>Executando %1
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
        <translation>status: executando</translation>
    </message>
    <message>
        <source>

The program was stopped.</source>
        <translation>

O programa foi interrompido.</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>Encerrado à força</translation>
    </message>
    <message>
        <source>
Process stopped.
</source>
        <translation>
Processo interrompido.
</translation>
    </message>
    <message>
        <source>
Process finished with exit code %1. Thank You for using Ostrel!
</source>
        <translation>
Processo terminado com código de saída %1. Obrigado por usar o Ostrel!
</translation>
    </message>
    <message>
        <source>Python could not be started (%1): %2
</source>
        <translation>Não foi possível iniciar o Python (%1): %2
</translation>
    </message>
    <message>
        <source>
The shell sent a message Ostrel cannot read (%1). The program was stopped.
</source>
        <translation>
O console enviou uma mensagem que o Ostrel não consegue ler (%1). O programa foi interrompido.
</translation>
    </message>
    <message>
        <source>
The shell has ended.
</source>
        <translation>
O console foi encerrado.
</translation>
    </message>
    <message>
        <source>
The shell has ended (exit code %1).
</source>
        <translation>
O console foi encerrado (código de saída %1).
</translation>
    </message>
</context>
<context>
    <name>ostrel::ShellChannel</name>
    <message>
        <source>Cannot create the shell&apos;s folder: %1</source>
        <translation>Não é possível criar a pasta do console: %1</translation>
    </message>
    <message>
        <source>Cannot open the shell&apos;s channel: %1</source>
        <translation>Não é possível abrir o canal do console: %1</translation>
    </message>
    <message>
        <source>a message from the runner is too long</source>
        <translation>uma mensagem do executor é longa demais</translation>
    </message>
    <message>
        <source>the runner sent something that is not a message</source>
        <translation>o executor enviou algo que não é uma mensagem</translation>
    </message>
    <message>
        <source>the runner did not introduce itself</source>
        <translation>o executor não se apresentou</translation>
    </message>
    <message>
        <source>the runner&apos;s greeting is not understood</source>
        <translation>a saudação do executor não foi entendida</translation>
    </message>
    <message>
        <source>the runner sent a message that is not understood</source>
        <translation>o executor enviou uma mensagem que não foi entendida</translation>
    </message>
    <message>
        <source>the runner sent variables that are not understood</source>
        <translation>o executor enviou variáveis que não foram entendidas</translation>
    </message>
    <message>
        <source>the runner sent a prompt that is not understood</source>
        <translation>o executor enviou um pedido de entrada que não foi entendido</translation>
    </message>
    <message>
        <source>the runner sent an unknown message</source>
        <translation>o executor enviou uma mensagem desconhecida</translation>
    </message>
    <message>
        <source>the runner sent an error that is not understood</source>
        <translation>o executor enviou um erro que não foi entendido</translation>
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
        <translation>Minimizar o terminal</translation>
    </message>
    <message>
        <source>Maximize or restore terminal</source>
        <translation>Maximizar ou restaurar o terminal</translation>
    </message>
    <message>
        <source>(A command is already running, please wait.)</source>
        <translation>(Um comando já está em execução, aguarde.)</translation>
    </message>
    <message>
        <source>cd: %1: %2</source>
        <translation>cd: %1: %2</translation>
    </message>
    <message>
        <source>cd: no such directory: %1</source>
        <translation>cd: pasta não encontrada: %1</translation>
    </message>
    <message>
        <source>This Python is managed by the system. Use Run &gt; Manage Packages to give this project its own environment.
</source>
        <translation>Este Python é gerenciado pelo sistema. Use Executar &gt; Gerenciar pacotes para dar a este projeto o seu próprio ambiente.
</translation>
    </message>
    <message>
        <source>Could not start %1: %2
</source>
        <translation>Não foi possível iniciar %1: %2
</translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateCheck</name>
    <message>
        <source>Could not check for updates:
Unable to compare the installed and published versions.</source>
        <translation>Não foi possível procurar atualizações:
não dá para comparar a versão instalada com a publicada.</translation>
    </message>
    <message>
        <source>Ostrel %1 is available (installed: %2). Open the download page?</source>
        <translation>O Ostrel %1 está disponível (instalada: %2). Abrir a página de download?</translation>
    </message>
    <message>
        <source>Could not open the download page:
%1</source>
        <translation>Não foi possível abrir a página de download:
%1</translation>
    </message>
    <message>
        <source>Ostrel is up to date (version %1).</source>
        <translation>O Ostrel está atualizado (versão %1).</translation>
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
        <translation>Passar por cima</translation>
    </message>
    <message>
        <source>Step Over (F10)</source>
        <translation>Passar por cima (F10)</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>Entrar na função</translation>
    </message>
    <message>
        <source>Step Into (F11)</source>
        <translation>Entrar na função (F11)</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>Sair da função</translation>
    </message>
    <message>
        <source>Step Out (Shift+F11)</source>
        <translation>Sair da função (Shift+F11)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop (Ctrl+.)</source>
        <translation>Parar (Ctrl+.)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Parado por uma exceção na linha %1</translation>
    </message>
    <message>
        <source>Paused at line %1</source>
        <translation>Pausado na linha %1</translation>
    </message>
    <message>
        <source>%1 returned</source>
        <translation>%1 retornou</translation>
    </message>
    <message>
        <source>%1  (global)</source>
        <translation>%1  (global)</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Not debugging (F5 debugs the current file)</source>
        <translation>Sem depuração (F5 depura o arquivo atual)</translation>
    </message>
    <message>
        <source>%1  (source changed)</source>
        <translation>%1  (o código mudou)</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>After the run</source>
        <translation>Depois da execução</translation>
    </message>
</context>
</TS>
