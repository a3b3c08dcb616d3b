<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Precedence</name>
    <message>
        <source>locShared</source>
        <translation>plugin de</translation>
    </message>
    <message>
        <source>locPluginOnly</source>
        <translation>nur Plug-in</translation>
    </message>
</context>
</TS>
