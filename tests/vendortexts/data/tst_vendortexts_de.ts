<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>VendorDataManager</name>
    <message>
        <source>[%1]:locUnknownError</source>
        <translation>Unbekannter Fehler [%1]</translation>
    </message>
    <message>
        <source>[%1]:locUnknownState</source>
        <translation>Unbekannter Status [%1]</translation>
    </message>
</context>
<context>
    <name>VendorDataSma</name>
    <message>
        <source>locTxt_E1</source>
        <translation>Netzfehler</translation>
    </message>
    <message>
        <source>locTxt_S1</source>
        <translation>Einspeisen</translation>
    </message>
</context>
<context>
    <name>VendorDataDanfoss</name>
    <message>
        <source>DANFOSS_INV_ERROR_5</source>
        <translation>U-SNUBBER</translation>
    </message>
</context>
<context>
    <name>TstMaker</name>
    <message>
        <source>locTstError10</source>
        <translation>Temperatur zu hoch</translation>
    </message>
    <message>
        <source>locTstState0</source>
        <translation>Wartet</translation>
    </message>
</context>
<context>
    <name>TstTable</name>
    <message>
        <source>locTstOne</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>locTstTwo</source>
        <translation>zwei</translation>
    </message>
</context>
</TS>
