<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name>VendorDataKaco</name>
    <message>
        <source>locStateKaco61</source>
        <translation>External limit (%)</translation>
    </message>
</context>
<context>
    <name>VendorDataManager</name>
    <message>
        <source>[%1]:locUnknownError</source>
        <translation>Unknown fault [%1]</translation>
    </message>
    <message>
        <source>[%1]:locUnknownState</source>
        <translation>Unknown status [%1]</translation>
    </message>
</context>
</TS>
