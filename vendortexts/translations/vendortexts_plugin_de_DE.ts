<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>VendorDataKaco</name>
    <message>
        <source>locStateKaco61</source>
        <translation>Externe Begrenzung [%]</translation>
    </message>
</context>
</TS>
