<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>MbNotification</name>
    <message>
        <source>locBtnMbAccept</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MbProgress</name>
    <message>
        <source>locBtnMbProgress</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>Precedence</name>
    <message>
        <source>locShared</source>
        <translation>host en</translation>
    </message>
    <message>
        <source>locHostOnly</source>
        <translation>host only</translation>
    </message>
</context>
</TS>
