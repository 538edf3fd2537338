<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME VORNEL</source>
        <translation>Vornel Qel</translation>
    </message>
    <message>
        <source>VERSION_NAME_NEUTRAL VORNEL</source>
        <translation>Vornel Qel</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
    </message>
</context>
</TS>
