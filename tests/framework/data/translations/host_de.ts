<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MbNotification</name>
    <message>
        <source>locBtnMbAccept</source>
        <translation>Annehmen</translation>
    </message>
</context>
<context>
    <name>MbProgress</name>
    <message>
        <source>locBtnMbProgress</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Precedence</name>
    <message>
        <source>locShared</source>
        <translation>host de</translation>
    </message>
    <message>
        <source>locHostOnly</source>
        <translation>nur Host</translation>
    </message>
</context>
</TS>
