<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PcpMessageNetStates</name>
    <message>
        <source>locLinkConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locLinkDisconnected</source>
        <translation>nicht erfolgreich</translation>
    </message>
    <message>
        <source>locTcpConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locTcpDisconnected</source>
        <translation>nicht erfolgreich</translation>
    </message>
    <message>
        <source>locInetConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locInetDisconnected</source>
        <translation>nicht erfolgreich</translation>
    </message>
    <message>
        <source>locPortalConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locPortalDisconnected</source>
        <translation>nicht erfolgreich</translation>
    </message>
</context>
<context>
    <name>PcpMessageInvValues</name>
    <message>
        <source>locInvValueNone</source>
        <translation>---</translation>
    </message>
    <message>
        <source>locInvNotConnected</source>
        <translation>Wechselrichter nicht verbunden</translation>
    </message>
</context>
<context>
    <name>PcpMessageInvState</name>
    <message>
        <source>locInvStateNone</source>
        <translation>---</translation>
    </message>
</context>
<context>
    <name>PcpMessageInverterAddress</name>
    <message>
        <source>locInvNone</source>
        <translation>---</translation>
    </message>
</context>
<context>
    <name>PcpMessageInverterSerial</name>
    <message>
        <source>locInvSerialNone</source>
        <translation>---</translation>
    </message>
</context>
<context>
    <name>PcpMessageInverterType</name>
    <message>
        <source>locInvTypeNone</source>
        <translation>---</translation>
    </message>
</context>
<context>
    <name>VendorDataManager</name>
    <message>
        <source>[%1]:locUnknownState</source>
        <translation>Unbekannter Status [%1]</translation>
    </message>
</context>
<context>
    <name>TstMessagesMaker</name>
    <message>
        <source>locTstStateFeeding</source>
        <translation>Einspeisen</translation>
    </message>
</context>
</TS>
