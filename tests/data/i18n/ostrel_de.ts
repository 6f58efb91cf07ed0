<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A German translation of one text, for the tests of loading a language. -->
<TS version="2.1" language="de">
<context>
    <name>ostrel::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
</context>
</TS>
