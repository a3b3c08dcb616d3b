<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>VendorDataKaco</name>
    <message>
        <source>locStateKaco61</source>
        <translation>Limitazione esterna [%]</translation>
    </message>
</context>
</TS>
