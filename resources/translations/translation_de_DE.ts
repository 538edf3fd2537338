<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright © die Entwickler von Vornel.&lt;/p&gt;&lt;p&gt;Startseite: &lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;Symbole: das Silk-Symbolset von Mark James (famfamfam.com), lizenziert unter Creative Commons Namensnennung 2.5, wie von Debian verpackt (famfamfam-silk).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt;: GNU Lesser General Public License, Version 3.&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt;: FreeImage Public License, Version 1.0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Silk-Symbole&lt;/b&gt;: Creative Commons Namensnennung 2.5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Über dieses Programm</source>
        <translation>Über dieses Programm</translation>
    </message>
</context>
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
    <message>
        <source>VORNEL VERSION_PRO</source>
        <translation>Pro</translation>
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
