<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>VendorDataKaco</name>
    <message>
        <source>locStateKaco61</source>
        <translation>Limitazione esterna (%)</translation>
    </message>
</context>
<context>
    <name>VendorDataManager</name>
    <message>
        <source>[%1]:locUnknownError</source>
        <translation>Errore sconosciuto [%1]</translation>
    </message>
    <message>
        <source>[%1]:locUnknownState</source>
        <translation>Stato sconosciuto [%1]</translation>
    </message>
</context>
</TS>
