<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Precedence</name>
    <message>
        <source>locShared</source>
        <translation>plugin en</translation>
    </message>
    <message>
        <source>locPluginOnly</source>
        <translation>plug-in only</translation>
    </message>
</context>
</TS>
