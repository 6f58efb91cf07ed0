<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- German translations of a few texts, for the tests of loading a language. -->
<TS version="2.1" language="de">
<context>
    <name>ostrel::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
</context>
<context>
    <name>Issue</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
</TS>
