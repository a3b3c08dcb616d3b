<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en_GB">
<context>
    <name>VendorDataSma</name>
    <message>
        <source>locTxt_910F10A2-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>-------</translation>
    </message>
    <message>
        <source>locTxt_910F129B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>NUW-UAC</translation>
    </message>
    <message>
        <source>locTxt_910F1414-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Bfr-Srr</translation>
    </message>
    <message>
        <source>locTxt_910F15B4-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Uac-Bfr</translation>
    </message>
    <message>
        <source>locTxt_910F17C0-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>EEPROM dBh</translation>
    </message>
    <message>
        <source>locTxt_910F1968-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Uac-Srr</translation>
    </message>
    <message>
        <source>locTxt_910F1B49-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fac-Bfr</translation>
    </message>
    <message>
        <source>locTxt_910F1D26-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fac-Srr</translation>
    </message>
    <message>
        <source>locTxt_910F1EA6-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Zac-Bfr</translation>
    </message>
    <message>
        <source>locTxt_910F2073-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Zac-Srr</translation>
    </message>
    <message>
        <source>locTxt_910F234C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>dZac-Bfr</translation>
    </message>
    <message>
        <source>locTxt_910F2558-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>dZac-Srr</translation>
    </message>
    <message>
        <source>locTxt_910F2738-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Imax</translation>
    </message>
    <message>
        <source>locTxt_910F28EC-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Riso</translation>
    </message>
    <message>
        <source>locTxt_910F2AD2-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Riso-Sens</translation>
    </message>
    <message>
        <source>locTxt_910F2C89-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ipv-Max</translation>
    </message>
    <message>
        <source>locTxt_910F2E43-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Upv-Max</translation>
    </message>
    <message>
        <source>locTxt_910F2FFA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Upv-Min</translation>
    </message>
    <message>
        <source>locTxt_910F31B3-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ipv-Rev</translation>
    </message>
    <message>
        <source>locTxt_910F336D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>NUW-FAC</translation>
    </message>
    <message>
        <source>locTxt_910F357D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>NUW-ZAC</translation>
    </message>
    <message>
        <source>locTxt_910F3744-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>NUW-dZAC</translation>
    </message>
    <message>
        <source>locTxt_910F390F-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>NUW-Timeout</translation>
    </message>
    <message>
        <source>locTxt_910F3AE0-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Uac-10min</translation>
    </message>
    <message>
        <source>locTxt_910F3CAE-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 2</translation>
    </message>
    <message>
        <source>locTxt_910F3ED3-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K1-Close</translation>
    </message>
    <message>
        <source>locTxt_910F40AB-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K1-Open</translation>
    </message>
    <message>
        <source>locTxt_910F427E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K2-Close</translation>
    </message>
    <message>
        <source>locTxt_910F4491-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K2-Open</translation>
    </message>
    <message>
        <source>locTxt_910F4664-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Relay-Chk</translation>
    </message>
    <message>
        <source>locTxt_910F4882-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Shunt-Err</translation>
    </message>
    <message>
        <source>locTxt_910F4AD7-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>locTxt_910F4CF6-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>locTxt_910F4EDB-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <source>locTxt_910F50C0-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Watchdog</translation>
    </message>
    <message>
        <source>locTxt_910F52A6-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Offset-Err</translation>
    </message>
    <message>
        <source>locTxt_910F54DA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Mpp-Vol</translation>
    </message>
    <message>
        <source>locTxt_910F56DB-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Grid-Fail</translation>
    </message>
    <message>
        <source>locTxt_910F5A87-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Grid-Loss</translation>
    </message>
    <message>
        <source>locTxt_910F5C7D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Island-Det</translation>
    </message>
    <message>
        <source>locTxt_910F5E76-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Phase-Fail</translation>
    </message>
    <message>
        <source>locTxt_910F6071-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Phase-Seq</translation>
    </message>
    <message>
        <source>locTxt_910F626C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Neutral-Chk</translation>
    </message>
    <message>
        <source>locTxt_910F662B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>PE-Chk</translation>
    </message>
    <message>
        <source>locTxt_910F682E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fan-Fail</translation>
    </message>
    <message>
        <source>locTxt_910F6A9F-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fan-Blocked</translation>
    </message>
    <message>
        <source>locTxt_910F6CAF-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Temp-High</translation>
    </message>
    <message>
        <source>locTxt_910F6EC8-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Temp-Low</translation>
    </message>
    <message>
        <source>locTxt_910F70DC-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Heatsink-Temp</translation>
    </message>
    <message>
        <source>locTxt_910F72F0-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Interior-Temp</translation>
    </message>
    <message>
        <source>locTxt_910F751A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Varistor</translation>
    </message>
    <message>
        <source>locTxt_910F7738-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>SPD-DC</translation>
    </message>
    <message>
        <source>locTxt_910F795E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>SPD-AC</translation>
    </message>
    <message>
        <source>locTxt_910F7B7C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>String-Fail</translation>
    </message>
    <message>
        <source>locTxt_910F7D99-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>String-Rev</translation>
    </message>
    <message>
        <source>locTxt_910F7FBF-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>String-Low</translation>
    </message>
    <message>
        <source>locTxt_910F81E2-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Booster-Err</translation>
    </message>
    <message>
        <source>locTxt_910F8409-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Bridge-Err</translation>
    </message>
    <message>
        <source>locTxt_910F8630-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Driver-Err</translation>
    </message>
    <message>
        <source>locTxt_910F885A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>DC-Link-Hi</translation>
    </message>
    <message>
        <source>locTxt_910F8A8D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>DC-Link-Lo</translation>
    </message>
    <message>
        <source>locTxt_9200EAB4-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>DC-Inj</translation>
    </message>
    <message>
        <source>locTxt_918D17F9-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Sync-Err</translation>
    </message>
    <message>
        <source>locTxt_91310A0E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Clock-Err</translation>
    </message>
    <message>
        <source>locTxt_918EAE5A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Param-Err</translation>
    </message>
    <message>
        <source>locTxt_918D4225-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Param-Lock</translation>
    </message>
    <message>
        <source>locTxt_920116DB-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Country-Set</translation>
    </message>
    <message>
        <source>locTxt_92011A0C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Country-Inv</translation>
    </message>
    <message>
        <source>locTxt_913599BD-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>locTxt_91359C07-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>FW-Update</translation>
    </message>
    <message>
        <source>locTxt_91359E53-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>FW-Mismatch</translation>
    </message>
    <message>
        <source>locTxt_918D3044-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Comm-Err</translation>
    </message>
    <message>
        <source>locTxt_9135B244-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Comm-Lost</translation>
    </message>
    <message>
        <source>locTxt_918D24FC-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>locTxt_913928DD-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>locTxt_918CFB7D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Speedwire</translation>
    </message>
    <message>
        <source>locTxt_913157F5-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>locTxt_91315A22-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>locTxt_9135F583-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Aux-Supply</translation>
    </message>
    <message>
        <source>locTxt_918CFEDD-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Self-Test</translation>
    </message>
    <message>
        <source>locTxt_92018F5E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Self-Test-Fail</translation>
    </message>
    <message>
        <source>locTxt_92019360-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Self-Test-Abort</translation>
    </message>
    <message>
        <source>locTxt_9130FCB4-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Rcd-Test</translation>
    </message>
    <message>
        <source>locTxt_9130FEBA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Rcd-Err</translation>
    </message>
    <message>
        <source>locTxt_913100F2-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ifault-Jump</translation>
    </message>
    <message>
        <source>locTxt_91310C41-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Insul-Meas</translation>
    </message>
    <message>
        <source>locTxt_91310E46-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ground-Fault</translation>
    </message>
    <message>
        <source>locTxt_91311219-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ground-Ref</translation>
    </message>
    <message>
        <source>locTxt_91311421-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Overload</translation>
    </message>
    <message>
        <source>locTxt_9131165C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Derating-Err</translation>
    </message>
    <message>
        <source>locTxt_9131186B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stop-Ext</translation>
    </message>
    <message>
        <source>locTxt_91311A78-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stop-Int</translation>
    </message>
    <message>
        <source>locTxt_91311E62-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Emergency-Off</translation>
    </message>
    <message>
        <source>locTxt_91312093-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Door-Open</translation>
    </message>
    <message>
        <source>locTxt_9131248D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ac-Breaker</translation>
    </message>
    <message>
        <source>locTxt_91312D19-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Dc-Switch</translation>
    </message>
    <message>
        <source>locTxt_913132E8-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Dc-Switch-Trip</translation>
    </message>
    <message>
        <source>locTxt_91313500-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Plausib-Chk</translation>
    </message>
    <message>
        <source>locTxt_913146F5-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ref-Volt</translation>
    </message>
    <message>
        <source>locTxt_91314D0B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ac-Supply</translation>
    </message>
    <message>
        <source>locTxt_91314F2D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Dc-Supply</translation>
    </message>
    <message>
        <source>locTxt_9131514F-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Inst-Fault</translation>
    </message>
    <message>
        <source>locTxt_91315373-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Inst-Chk</translation>
    </message>
    <message>
        <source>locTxt_913155B7-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Code-Mem</translation>
    </message>
    <message>
        <source>locTxt_91315C4F-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Data-Mem</translation>
    </message>
    <message>
        <source>locTxt_91315E83-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Power-Fail</translation>
    </message>
    <message>
        <source>locTxt_913160EA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Pac-Limit</translation>
    </message>
    <message>
        <source>locTxt_91316323-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Pac-Zero</translation>
    </message>
    <message>
        <source>locTxt_9131655C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Mains-Imp</translation>
    </message>
    <message>
        <source>locTxt_9131699D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Mains-Fault</translation>
    </message>
    <message>
        <source>locTxt_91316C1C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Mains-Relay</translation>
    </message>
    <message>
        <source>locTxt_91317499-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Uac-Max</translation>
    </message>
    <message>
        <source>locTxt_9131775C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Uac-Min</translation>
    </message>
    <message>
        <source>locTxt_91359526-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Uac-Chk</translation>
    </message>
    <message>
        <source>locTxt_91359774-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Uac-Sens</translation>
    </message>
    <message>
        <source>locTxt_9135A931-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Uac-Offs</translation>
    </message>
    <message>
        <source>locTxt_9135AFDA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Uac-Err</translation>
    </message>
    <message>
        <source>locTxt_9135EEBA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Uac-Meas</translation>
    </message>
    <message>
        <source>locTxt_91392B56-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Uac-Drift</translation>
    </message>
    <message>
        <source>locTxt_91397126-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fac-Max</translation>
    </message>
    <message>
        <source>locTxt_91397526-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fac-Min</translation>
    </message>
    <message>
        <source>locTxt_91397790-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fac-Chk</translation>
    </message>
    <message>
        <source>locTxt_913A98CE-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fac-Sens</translation>
    </message>
    <message>
        <source>locTxt_913AA9E1-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fac-Offs</translation>
    </message>
    <message>
        <source>locTxt_913ACC1C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fac-Err</translation>
    </message>
    <message>
        <source>locTxt_913AD451-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fac-Meas</translation>
    </message>
    <message>
        <source>locTxt_913AD73E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fac-Drift</translation>
    </message>
    <message>
        <source>locTxt_913ADA2B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Zac-Max</translation>
    </message>
    <message>
        <source>locTxt_913ADD1D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Zac-Min</translation>
    </message>
    <message>
        <source>locTxt_913AE56C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Zac-Chk</translation>
    </message>
    <message>
        <source>locTxt_913D2E41-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Zac-Sens</translation>
    </message>
    <message>
        <source>locTxt_91407BF5-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Zac-Offs</translation>
    </message>
    <message>
        <source>locTxt_91464F68-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Zac-Err</translation>
    </message>
    <message>
        <source>locTxt_91465284-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Zac-Meas</translation>
    </message>
    <message>
        <source>locTxt_916860A1-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Zac-Drift</translation>
    </message>
    <message>
        <source>locTxt_916885DF-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Iac-Max</translation>
    </message>
    <message>
        <source>locTxt_91689A09-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Iac-Min</translation>
    </message>
    <message>
        <source>locTxt_91689D2A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Iac-Chk</translation>
    </message>
    <message>
        <source>locTxt_917163DE-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Iac-Sens</translation>
    </message>
    <message>
        <source>locTxt_91743840-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Iac-Offs</translation>
    </message>
    <message>
        <source>locTxt_91743B2B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Iac-Err</translation>
    </message>
    <message>
        <source>locTxt_91743DFF-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Iac-Meas</translation>
    </message>
    <message>
        <source>locTxt_917443A2-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Iac-Drift</translation>
    </message>
    <message>
        <source>locTxt_91770046-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>EEPROMdBh</translation>
    </message>
    <message>
        <source>locTxt_91771052-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Upv-Chk</translation>
    </message>
    <message>
        <source>locTxt_91771485-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Upv-Sens</translation>
    </message>
    <message>
        <source>locTxt_91771B21-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Upv-Offs</translation>
    </message>
    <message>
        <source>locTxt_91772318-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Upv-Err</translation>
    </message>
    <message>
        <source>locTxt_91772920-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Upv-Meas</translation>
    </message>
    <message>
        <source>locTxt_9180D73D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Upv-Drift</translation>
    </message>
    <message>
        <source>locTxt_918D14A1-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ipv-Min</translation>
    </message>
    <message>
        <source>locTxt_918D1B5A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ipv-Chk</translation>
    </message>
    <message>
        <source>locTxt_918D365C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ipv-Sens</translation>
    </message>
    <message>
        <source>locTxt_918D3948-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ipv-Offs</translation>
    </message>
    <message>
        <source>locTxt_918D4AD2-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ipv-Err</translation>
    </message>
    <message>
        <source>locTxt_918D4DD2-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ipv-Meas</translation>
    </message>
    <message>
        <source>locTxt_91B72F15-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ipv-Drift</translation>
    </message>
    <message>
        <source>locTxt_91B7323B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Udc-Max</translation>
    </message>
    <message>
        <source>locTxt_91B73545-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Udc-Min</translation>
    </message>
    <message>
        <source>locTxt_9200F73F-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Udc-Chk</translation>
    </message>
    <message>
        <source>locTxt_92010D06-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Udc-Sens</translation>
    </message>
    <message>
        <source>locTxt_920113CD-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Udc-Offs</translation>
    </message>
    <message>
        <source>locTxt_9201470A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Udc-Err</translation>
    </message>
    <message>
        <source>locTxt_92018927-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Udc-Meas</translation>
    </message>
    <message>
        <source>locTxt_92018C42-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Udc-Drift</translation>
    </message>
    <message>
        <source>locTxt_92059B5E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Idc-Max</translation>
    </message>
    <message>
        <source>locTxt_9219BAEA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Idc-Min</translation>
    </message>
    <message>
        <source>locTxt_9219CC00-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Idc-Chk</translation>
    </message>
    <message>
        <source>locTxt_9219D65E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Idc-Sens</translation>
    </message>
    <message>
        <source>locTxt_9219E025-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Idc-Offs</translation>
    </message>
    <message>
        <source>locTxt_9219E9FB-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Idc-Err</translation>
    </message>
    <message>
        <source>locTxt_9219F254-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Idc-Meas</translation>
    </message>
    <message>
        <source>locTxt_921A1002-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Idc-Drift</translation>
    </message>
    <message>
        <source>locTxt_921A2243-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Riso-Max</translation>
    </message>
    <message>
        <source>locTxt_921A2614-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Riso-Min</translation>
    </message>
    <message>
        <source>locTxt_921A3F8E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Riso-Chk</translation>
    </message>
    <message>
        <source>locTxt_921A437A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Riso-Offs</translation>
    </message>
    <message>
        <source>locTxt_921A4757-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Riso-Err</translation>
    </message>
    <message>
        <source>locTxt_921A60CD-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Riso-Meas</translation>
    </message>
    <message>
        <source>locTxt_921A684E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Riso-Drift</translation>
    </message>
    <message>
        <source>locTxt_921A6C3B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ifault-Max</translation>
    </message>
    <message>
        <source>locTxt_921A700E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ifault-Min</translation>
    </message>
    <message>
        <source>locTxt_921A73BA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ifault-Chk</translation>
    </message>
    <message>
        <source>locTxt_921A77B3-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ifault-Sens</translation>
    </message>
    <message>
        <source>locTxt_921A7B70-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ifault-Offs</translation>
    </message>
    <message>
        <source>locTxt_921A808B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ifault-Err</translation>
    </message>
    <message>
        <source>locTxt_921A8414-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ifault-Meas</translation>
    </message>
    <message>
        <source>locTxt_921A87A7-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>L&lt;-&gt;N</translation>
    </message>
    <message>
        <source>locTxt_921A8F1A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ifault-Drift</translation>
    </message>
    <message>
        <source>locTxt_921A92CA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Temp-Max</translation>
    </message>
    <message>
        <source>locTxt_921A96C5-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Temp-Min</translation>
    </message>
    <message>
        <source>locTxt_921A9A61-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Temp-Chk</translation>
    </message>
    <message>
        <source>locTxt_921A9E2A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Temp-Sens</translation>
    </message>
    <message>
        <source>locTxt_921AA577-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Temp-Offs</translation>
    </message>
    <message>
        <source>locTxt_921AAC94-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Temp-Err</translation>
    </message>
    <message>
        <source>locTxt_921AB02C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Temp-Meas</translation>
    </message>
    <message>
        <source>locTxt_921AB3D5-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Temp-Drift</translation>
    </message>
    <message>
        <source>locTxt_921AB792-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Pac-Max</translation>
    </message>
    <message>
        <source>locTxt_921ABEBB-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Pac-Min</translation>
    </message>
    <message>
        <source>locTxt_921F370D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Pac-Chk</translation>
    </message>
    <message>
        <source>locTxt_921F7901-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Pac-Sens</translation>
    </message>
    <message>
        <source>locTxt_92217523-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Pac-Offs</translation>
    </message>
    <message>
        <source>locTxt_92394E45-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Pac-Err</translation>
    </message>
    <message>
        <source>locTxt_92398FD3-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Pac-Meas</translation>
    </message>
    <message>
        <source>locTxt_9239ABC1-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Pac-Drift</translation>
    </message>
    <message>
        <source>locTxt_9239AFCA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K1 Close</translation>
    </message>
    <message>
        <source>locTxt_9239F2D2-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K1 Open</translation>
    </message>
    <message>
        <source>locTxt_923A20EC-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K1 Fail</translation>
    </message>
    <message>
        <source>locTxt_923AFDD1-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K1 Test</translation>
    </message>
    <message>
        <source>locTxt_923B03CE-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K2 Close</translation>
    </message>
    <message>
        <source>locTxt_923ED328-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K2 Open</translation>
    </message>
    <message>
        <source>locTxt_923EE8FE-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K2 Fail</translation>
    </message>
    <message>
        <source>locTxt_92411C21-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K2 Test</translation>
    </message>
    <message>
        <source>locTxt_9249A147-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K3 Close</translation>
    </message>
    <message>
        <source>locTxt_9249AFF3-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K3 Open</translation>
    </message>
    <message>
        <source>locTxt_9249C88D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K3 Fail</translation>
    </message>
    <message>
        <source>locTxt_9249F305-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>K3 Test</translation>
    </message>
    <message>
        <source>locTxt_924A21CD-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fan Close</translation>
    </message>
    <message>
        <source>locTxt_924A3407-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fan Open</translation>
    </message>
    <message>
        <source>locTxt_924A37BA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fan Fail</translation>
    </message>
    <message>
        <source>locTxt_924A3B6E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fan Test</translation>
    </message>
    <message>
        <source>locTxt_924A3F3F-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Relay Close</translation>
    </message>
    <message>
        <source>locTxt_924A42FB-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Relay Open</translation>
    </message>
    <message>
        <source>locTxt_924A46D6-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Relay Fail</translation>
    </message>
    <message>
        <source>locTxt_924A556E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Relay Test</translation>
    </message>
    <message>
        <source>locTxt_924A5D3F-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Shunt Close</translation>
    </message>
    <message>
        <source>locTxt_92508796-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Shunt Open</translation>
    </message>
    <message>
        <source>locTxt_9252AA88-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Shunt Fail</translation>
    </message>
    <message>
        <source>locTxt_92598955-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Shunt Test</translation>
    </message>
    <message>
        <source>locTxt_925AF952-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Booster Close</translation>
    </message>
    <message>
        <source>locTxt_925B4CC4-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Booster Open</translation>
    </message>
    <message>
        <source>locTxt_925B7E9D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Booster Fail</translation>
    </message>
    <message>
        <source>locTxt_92801133-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Booster Test</translation>
    </message>
    <message>
        <source>locTxt_92809927-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Bridge Close</translation>
    </message>
    <message>
        <source>locTxt_92A6D964-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Bridge Open</translation>
    </message>
    <message>
        <source>locTxt_92D67EFC-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Bridge Fail</translation>
    </message>
    <message>
        <source>locTxt_9334EBF3-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Bridge Test</translation>
    </message>
    <message>
        <source>locTxt_933883D3-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Varistor Close</translation>
    </message>
    <message>
        <source>locTxt_93388833-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Varistor Open</translation>
    </message>
    <message>
        <source>locTxt_93388C68-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Varistor Fail</translation>
    </message>
    <message>
        <source>locTxt_933890C4-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Varistor Test</translation>
    </message>
    <message>
        <source>locTxt_933894F6-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fuse Close</translation>
    </message>
    <message>
        <source>locTxt_9338993F-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fuse Open</translation>
    </message>
    <message>
        <source>locTxt_93389D96-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fuse Fail</translation>
    </message>
    <message>
        <source>locTxt_9338A1CB-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fuse Test</translation>
    </message>
    <message>
        <source>locTxt_9338A629-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>L1 Uac-Hi</translation>
    </message>
    <message>
        <source>locTxt_9338AA67-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>L1 Uac-Lo</translation>
    </message>
    <message>
        <source>locTxt_9338AEAE-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>L1 Iac-Hi</translation>
    </message>
    <message>
        <source>locTxt_9338B309-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>L1 Iac-Lo</translation>
    </message>
    <message>
        <source>locTxt_9338B743-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>L2 Uac-Hi</translation>
    </message>
    <message>
        <source>locTxt_9338BBAC-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>L2 Uac-Lo</translation>
    </message>
    <message>
        <source>locTxt_9338BFED-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>L2 Iac-Hi</translation>
    </message>
    <message>
        <source>locTxt_9338C44C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>L2 Iac-Lo</translation>
    </message>
    <message>
        <source>locTxt_9338C8A9-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>L3 Uac-Hi</translation>
    </message>
    <message>
        <source>locTxt_9338CCF6-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>L3 Uac-Lo</translation>
    </message>
    <message>
        <source>locTxt_9338D1A5-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>L3 Iac-Hi</translation>
    </message>
    <message>
        <source>locTxt_9338D5F4-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>L3 Iac-Lo</translation>
    </message>
    <message>
        <source>locTxt_9338DA73-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 1</translation>
    </message>
    <message>
        <source>locTxt_9338DEC8-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 3</translation>
    </message>
    <message>
        <source>locTxt_9338E323-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 4</translation>
    </message>
    <message>
        <source>locTxt_9338E7CD-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 5</translation>
    </message>
    <message>
        <source>locTxt_9338EC2C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 6</translation>
    </message>
    <message>
        <source>locTxt_9338F0B7-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 7</translation>
    </message>
    <message>
        <source>locTxt_9338F519-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 8</translation>
    </message>
    <message>
        <source>locTxt_9338F99E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 9</translation>
    </message>
    <message>
        <source>locTxt_9338FE17-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 10</translation>
    </message>
    <message>
        <source>locTxt_93390290-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 11</translation>
    </message>
    <message>
        <source>locTxt_9339072B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 12</translation>
    </message>
    <message>
        <source>locTxt_93390BAD-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 13</translation>
    </message>
    <message>
        <source>locTxt_9339104B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 14</translation>
    </message>
    <message>
        <source>locTxt_933914BF-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 15</translation>
    </message>
    <message>
        <source>locTxt_93391941-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 16</translation>
    </message>
    <message>
        <source>locTxt_93391DCB-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 17</translation>
    </message>
    <message>
        <source>locTxt_93392248-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 18</translation>
    </message>
    <message>
        <source>locTxt_933926EA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 19</translation>
    </message>
    <message>
        <source>locTxt_93392B63-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 20</translation>
    </message>
    <message>
        <source>locTxt_9339300B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 21</translation>
    </message>
    <message>
        <source>locTxt_9339348C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 22</translation>
    </message>
    <message>
        <source>locTxt_93393919-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 23</translation>
    </message>
    <message>
        <source>locTxt_93393DFD-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 24</translation>
    </message>
    <message>
        <source>locTxt_93394285-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 25</translation>
    </message>
    <message>
        <source>locTxt_93394737-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 26</translation>
    </message>
    <message>
        <source>locTxt_93394BEE-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 27</translation>
    </message>
    <message>
        <source>locTxt_933950A9-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 28</translation>
    </message>
    <message>
        <source>locTxt_9339553C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 29</translation>
    </message>
    <message>
        <source>locTxt_933959FA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 30</translation>
    </message>
    <message>
        <source>locTxt_93395E9A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 31</translation>
    </message>
    <message>
        <source>locTxt_9339633B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 32</translation>
    </message>
    <message>
        <source>locTxt_93396805-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 33</translation>
    </message>
    <message>
        <source>locTxt_93396CA6-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 34</translation>
    </message>
    <message>
        <source>locTxt_933971BF-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 35</translation>
    </message>
    <message>
        <source>locTxt_933DDC1E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 36</translation>
    </message>
    <message>
        <source>locTxt_933DE0A2-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 37</translation>
    </message>
    <message>
        <source>locTxt_933DE607-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 38</translation>
    </message>
    <message>
        <source>locTxt_9385DA6B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 39</translation>
    </message>
    <message>
        <source>locTxt_9385E529-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer Res 40</translation>
    </message>
    <message>
        <source>locTxt_934CF521-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 1</translation>
    </message>
    <message>
        <source>locTxt_934CF9E2-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 2</translation>
    </message>
    <message>
        <source>locTxt_93911392-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 3</translation>
    </message>
    <message>
        <source>locTxt_934CD8CD-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 4</translation>
    </message>
    <message>
        <source>locTxt_934D2416-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 5</translation>
    </message>
    <message>
        <source>locTxt_9385D526-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 6</translation>
    </message>
    <message>
        <source>locTxt_9385DF31-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 7</translation>
    </message>
    <message>
        <source>locTxt_934CB7E3-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 8</translation>
    </message>
    <message>
        <source>locTxt_934CBCBC-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 9</translation>
    </message>
    <message>
        <source>locTxt_934CDD8A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 10</translation>
    </message>
    <message>
        <source>locTxt_934CE275-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 11</translation>
    </message>
    <message>
        <source>locTxt_934FF2DD-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 12</translation>
    </message>
    <message>
        <source>locTxt_934FF80D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 13</translation>
    </message>
    <message>
        <source>locTxt_934FFCD5-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 14</translation>
    </message>
    <message>
        <source>locTxt_9350020D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 15</translation>
    </message>
    <message>
        <source>locTxt_935006DC-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 16</translation>
    </message>
    <message>
        <source>locTxt_93862D4F-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 17</translation>
    </message>
    <message>
        <source>locTxt_93869395-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 18</translation>
    </message>
    <message>
        <source>locTxt_93910E9B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 19</translation>
    </message>
    <message>
        <source>locTxt_93912265-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 20</translation>
    </message>
    <message>
        <source>locTxt_9391272C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 21</translation>
    </message>
    <message>
        <source>locTxt_93912C55-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 22</translation>
    </message>
    <message>
        <source>locTxt_9391314C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 23</translation>
    </message>
    <message>
        <source>locTxt_93913620-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 24</translation>
    </message>
    <message>
        <source>locTxt_93913B57-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 25</translation>
    </message>
    <message>
        <source>locTxt_93914026-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 26</translation>
    </message>
    <message>
        <source>locTxt_93914572-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 27</translation>
    </message>
    <message>
        <source>locTxt_93914A4A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 28</translation>
    </message>
    <message>
        <source>locTxt_93914F9A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 29</translation>
    </message>
    <message>
        <source>locTxt_9393F298-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 30</translation>
    </message>
    <message>
        <source>locTxt_9393FC9D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer 31</translation>
    </message>
    <message>
        <source>locTxt_939BB9C0-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>DscGriFuChk</translation>
    </message>
    <message>
        <source>locTxt_AB53737A-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>DC link</translation>
    </message>
    <message>
        <source>locTxt_AB543B3B-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>DC link Umax</translation>
    </message>
    <message>
        <source>locTxt_AB54A024-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>DC link Umin</translation>
    </message>
    <message>
        <source>locTxt_AB54A70B-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>DC link sym</translation>
    </message>
    <message>
        <source>locTxt_AB550C25-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>AFCI selftest</translation>
    </message>
    <message>
        <source>locTxt_AB551309-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>AFCI arc</translation>
    </message>
    <message>
        <source>locTxt_AB5519DB-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>AFCI sensor</translation>
    </message>
    <message>
        <source>locTxt_AB55669F-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>Bat comm</translation>
    </message>
    <message>
        <source>locTxt_AC4DD199-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>Bat temp</translation>
    </message>
    <message>
        <source>locTxt_AC4E3449-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>Bat volt</translation>
    </message>
    <message>
        <source>locTxt_AC4EAA51-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>Bat SOC low</translation>
    </message>
    <message>
        <source>locTxt_AEBA8433-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>Grid meter</translation>
    </message>
    <message>
        <source>locTxt_AEBB0988-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>Grid guard</translation>
    </message>
    <message>
        <source>locTxt_AEBDB0A1-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>Grid guard code</translation>
    </message>
    <message>
        <source>locTxt_AEBDB7DA-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>Backup relay</translation>
    </message>
    <message>
        <source>locTxt_AEBDE8F6-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>Backup mode</translation>
    </message>
    <message>
        <source>locTxt_AEBDEFF7-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>Export limit</translation>
    </message>
    <message>
        <source>locTxt_AEBDF6F8-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>Q(U) fault</translation>
    </message>
    <message>
        <source>locTxt_AEE028DC-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>P(f) fault</translation>
    </message>
    <message>
        <source>locTxt_AEE0310B-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>Reactive pwr</translation>
    </message>
    <message>
        <source>locTxt_AF78A343-6C2D-1014-B2F4-A056C9BEEF14</source>
        <translation>Active pwr</translation>
    </message>
    <message>
        <source>locTxt_57500482-6BF6-1014-974F-E62BAA11B8CC</source>
        <translation>EvtUpdSpdwr</translation>
    </message>
    <message>
        <source>locTxt_57500B17-6BF6-1014-974F-E62BAA11B8CC</source>
        <translation>EvtUpdBt</translation>
    </message>
    <message>
        <source>locTxt_575016E2-6BF6-1014-974F-E62BAA11B8CC</source>
        <translation>EvtUpdDsp</translation>
    </message>
    <message>
        <source>locTxt_57501D49-6BF6-1014-974F-E62BAA11B8CC</source>
        <translation>EvtUpdFail</translation>
    </message>
    <message>
        <source>locTxt_574D3B7A-6BF6-1014-974F-E62BAA11B8CC</source>
        <translation>EvtCfgFail</translation>
    </message>
    <message>
        <source>locTxt_574D615B-6BF6-1014-974F-E62BAA11B8CC</source>
        <translation>EvtPwdLock</translation>
    </message>
    <message>
        <source>locTxt_910EF0E3-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>locTxt_910EF8A0-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>locTxt_910EF9F6-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Mpp-Search</translation>
    </message>
    <message>
        <source>locTxt_910EFB3C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Mpp-Peak</translation>
    </message>
    <message>
        <source>locTxt_910EFC7D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Turbine</translation>
    </message>
    <message>
        <source>locTxt_910EFDBF-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>locTxt_910EFF21-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Derating</translation>
    </message>
    <message>
        <source>locTxt_910F0097-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Mpp</translation>
    </message>
    <message>
        <source>locTxt_910F0200-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Grid-Mon</translation>
    </message>
    <message>
        <source>locTxt_910F0353-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>locTxt_910F04C3-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Run-Up</translation>
    </message>
    <message>
        <source>locTxt_910F0617-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>locTxt_910F076A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>locTxt_910F08C3-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>locTxt_910F0A85-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <source>locTxt_910F0C2A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Init</translation>
    </message>
    <message>
        <source>locTxt_918CC6C6-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>locTxt_918CCA7A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Disturbance</translation>
    </message>
    <message>
        <source>locTxt_918CCE1A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>locTxt_91B9AE7B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>locTxt_918CD52A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Const-Volt</translation>
    </message>
    <message>
        <source>locTxt_918CDBF6-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Feed-In</translation>
    </message>
    <message>
        <source>locTxt_918CDF3C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>locTxt_9130DFB4-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>locTxt_9130EC36-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Wakeup</translation>
    </message>
    <message>
        <source>locTxt_9130EE25-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Self-Test</translation>
    </message>
    <message>
        <source>locTxt_9130F015-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Rcd-Test</translation>
    </message>
    <message>
        <source>locTxt_9130F205-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Riso-Meas</translation>
    </message>
    <message>
        <source>locTxt_913A7517-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Grid-Check</translation>
    </message>
    <message>
        <source>locTxt_913A8156-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Grid-Sync</translation>
    </message>
    <message>
        <source>locTxt_913A86FA-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>locTxt_913A89F8-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>locTxt_913A8C86-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ramp-Up</translation>
    </message>
    <message>
        <source>locTxt_913A8F98-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ramp-Down</translation>
    </message>
    <message>
        <source>locTxt_9169D3B5-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>P-Limit</translation>
    </message>
    <message>
        <source>locTxt_919ED01D-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Q-Mode</translation>
    </message>
    <message>
        <source>locTxt_9168472E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Cos phi</translation>
    </message>
    <message>
        <source>locTxt_91684189-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Derating T</translation>
    </message>
    <message>
        <source>locTxt_91684426-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Derating Uac</translation>
    </message>
    <message>
        <source>locTxt_916849CE-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Derating Fac</translation>
    </message>
    <message>
        <source>locTxt_9173EAA5-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Derating Upv</translation>
    </message>
    <message>
        <source>locTxt_9173ED8C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Derating ext</translation>
    </message>
    <message>
        <source>locTxt_918CD16C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ext. Stop</translation>
    </message>
    <message>
        <source>locTxt_918CE289-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>locTxt_919770B4-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Update FW</translation>
    </message>
    <message>
        <source>locTxt_92194049-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Update Par</translation>
    </message>
    <message>
        <source>locTxt_921943A8-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>locTxt_9219675C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>locTxt_92197CD6-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>locTxt_9239163C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Derating WR(T°)</translation>
    </message>
    <message>
        <source>locTxt_92391A42-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>locTxt_92393270-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>locTxt_92393D09-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Wait Sun</translation>
    </message>
    <message>
        <source>locTxt_9249607E-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Wait Grid</translation>
    </message>
    <message>
        <source>locTxt_92496B77-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Wait Riso</translation>
    </message>
    <message>
        <source>locTxt_92497670-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Wait Relay</translation>
    </message>
    <message>
        <source>locTxt_92497A19-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>locTxt_92500462-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Island Mode</translation>
    </message>
    <message>
        <source>locTxt_925008B7-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Grid Mode</translation>
    </message>
    <message>
        <source>locTxt_92502E66-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Charging</translation>
    </message>
    <message>
        <source>locTxt_92A5E1C7-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Discharging</translation>
    </message>
    <message>
        <source>locTxt_9333FE35-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Bat Standby</translation>
    </message>
    <message>
        <source>locTxt_9338570C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>locTxt_93385B70-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>MPP</translation>
    </message>
    <message>
        <source>locTxt_93385F93-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Stoer</translation>
    </message>
    <message>
        <source>locTxt_933863B5-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>locTxt_9338705B-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>locTxt_93387870-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>locTxt_93859C2C-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>-----</translation>
    </message>
    <message>
        <source>locTxt_934C892A-6BF5-1014-BEAF-BE0E283FCA92</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>VendorDataDanfoss</name>
    <message>
        <source>DANFOSS_INV_ERROR_0</source>
        <translation>U 3.3</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1</source>
        <translation>U 5.0</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_2</source>
        <translation>U 15</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_3</source>
        <translation>U-REF</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_4</source>
        <translation>U-SNUBBER</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_5</source>
        <translation>U-DCLINK</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_6</source>
        <translation>I-DC OFFSET</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_7</source>
        <translation>I-AC OFFSET</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_8</source>
        <translation>FAN FAIL</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_9</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_10</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_11</source>
        <translation>FLASH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_12</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_13</source>
        <translation>HW TRIP</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_14</source>
        <translation>TEMP HIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_15</source>
        <translation>TEMP LOW</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_16</source>
        <translation>TEMP SENSOR</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_17</source>
        <translation>COMM-ERR</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_18</source>
        <translation>PV-CONFIG-ERR</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_19</source>
        <translation>PV-OVERVOLT</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_20</source>
        <translation>RELAY-ERR</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_21</source>
        <translation>RCMU-ERR</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_22</source>
        <translation>ISO-ERR</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_32</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_33</source>
        <translation>PV Input</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_34</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_35</source>
        <translation>Safety</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_36</source>
        <translation>De-rate</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_101</source>
        <translation>GRID VOLTAGE LOW</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_107</source>
        <translation>GRID VOLTAGE HIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_110</source>
        <translation>GRID VOLTAGE 10 MIN AVERAGE HIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_116</source>
        <translation>GRID FREQUENCY LOW</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_119</source>
        <translation>GRID FREQUENCY HIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_125</source>
        <translation>LOSS OF MAINS, VOLTAGE JUMP</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_128</source>
        <translation>LOSS OF MAINS, ROCOF INVALID</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_131</source>
        <translation>GRID PHASE MISSING</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_134</source>
        <translation>GRID IMPEDANCE HIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_140</source>
        <translation>DC CONTENT OF GRID CURRENT HIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_203</source>
        <translation>PV VOLTAGE HIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_215</source>
        <translation>PV INSULATION RESISTANCE LOW</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_301</source>
        <translation>TEMP HIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_309</source>
        <translation>FAN SPEED LOW</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_311</source>
        <translation>RESIDUAL CURRENT HIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_312</source>
        <translation>RESIDUAL CURRENT JUMP</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_313</source>
        <translation>RESIDUAL CURRENT MONITOR FAULT</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_316</source>
        <translation>GRID RELAY FAULT</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_322</source>
        <translation>AUTOTEST CONDUCTED</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_323</source>
        <translation>AUTOTEST FAILED</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_324</source>
        <translation>AUTOTEST ABORTED</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_325</source>
        <translation>AUTOTEST PASSED</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_341</source>
        <translation>INTERNAL SUPPLY FAULT</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_343</source>
        <translation>MEMORY FAULT</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_346</source>
        <translation>GRID EVENT, INVERTER STOPPED</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_347</source>
        <translation>COMMUNICATION FAULT</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_351</source>
        <translation>DC LINK VOLTAGE HIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_358</source>
        <translation>CONFIGURATION INVALID</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_450</source>
        <translation>POWER STAGE SELF TEST FAILED</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_453</source>
        <translation>POWER STAGE OVERCURRENT</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_456</source>
        <translation>POWER STAGE OVERTEMPERATURE</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_464</source>
        <translation>FIRMWARE MISMATCH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1001</source>
        <translation>ICBOpen</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1002</source>
        <translation>ICBFail</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1003</source>
        <translation>GridRelayFail</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1004</source>
        <translation>GridVoltHIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1005</source>
        <translation>GridVoltLOW</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1006</source>
        <translation>InputVoltHIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1007</source>
        <translation>InputVoltLOW</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1008</source>
        <translation>GridFreqHIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1009</source>
        <translation>GridFreqLOW</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1010</source>
        <translation>IsoResLOW</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1011</source>
        <translation>ResCurrHIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1012</source>
        <translation>TempHIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1013</source>
        <translation>TempLOW</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1014</source>
        <translation>FanFail</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1015</source>
        <translation>DCInjHIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1016</source>
        <translation>CommLost</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1017</source>
        <translation>EEPROMFail</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1018</source>
        <translation>IslandDetect</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1019</source>
        <translation>PhaseMissing</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1020</source>
        <translation>DCLinkHIGH</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1021</source>
        <translation>DCLinkLOW</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1022</source>
        <translation>OverCurrent</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1023</source>
        <translation>SelfTestFail</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1024</source>
        <translation>ConfigInvalid</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1025</source>
        <translation>FwMismatch</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1026</source>
        <translation>SupplyFail</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1027</source>
        <translation>VDR_AC</translation>
    </message>
    <message>
        <source>DANFOSS_INV_ERROR_1028</source>
        <translation>VDR_DC</translation>
    </message>
    <message>
        <source>DANFOSS_INV_STATUS_0</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>DANFOSS_INV_STATUS_1</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <source>DANFOSS_INV_STATUS_2</source>
        <translation>Angelaufen</translation>
    </message>
    <message>
        <source>DANFOSS_INV_STATUS_16</source>
        <translation>Off Grid</translation>
    </message>
    <message>
        <source>DANFOSS_INV_STATUS_17</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>DANFOSS_INV_STATUS_18</source>
        <translation>On Grid</translation>
    </message>
    <message>
        <source>DANFOSS_INV_STATUS_19</source>
        <translation>Fail safe</translation>
    </message>
    <message>
        <source>DANFOSS_INV_STATUS_20</source>
        <translation>Off Grid</translation>
    </message>
</context>
<context>
    <name>VendorDataFronius</name>
    <message>
        <source>locStateFronius001</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>locStateFronius002</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>locStateFronius003</source>
        <translation>Manual Standby</translation>
    </message>
    <message>
        <source>locStateFronius004</source>
        <translation>Failure</translation>
    </message>
</context>
<context>
    <name>VendorDataPowerOne</name>
    <message>
        <source>locErrorPowerOneE001</source>
        <translation>Input OC</translation>
    </message>
    <message>
        <source>locErrorPowerOneE002</source>
        <translation>Input OV</translation>
    </message>
    <message>
        <source>locErrorPowerOneE003</source>
        <translation>No Parameters</translation>
    </message>
    <message>
        <source>locErrorPowerOneE004</source>
        <translation>Bulk OV</translation>
    </message>
    <message>
        <source>locErrorPowerOneE005</source>
        <translation>Comm.Error</translation>
    </message>
    <message>
        <source>locErrorPowerOneE006</source>
        <translation>Output OC</translation>
    </message>
    <message>
        <source>locErrorPowerOneE007</source>
        <translation>IGBT Sat</translation>
    </message>
    <message>
        <source>locErrorPowerOneE009</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>locErrorPowerOneE010</source>
        <translation>Bulk Low</translation>
    </message>
    <message>
        <source>locErrorPowerOneE011</source>
        <translation>Ramp Fail</translation>
    </message>
    <message>
        <source>locErrorPowerOneE012</source>
        <translation>Dc/Dc Fail</translation>
    </message>
    <message>
        <source>locErrorPowerOneE013</source>
        <translation>Wrong Mode</translation>
    </message>
    <message>
        <source>locErrorPowerOneE014</source>
        <translation>Over Temp.</translation>
    </message>
    <message>
        <source>locErrorPowerOneE015</source>
        <translation>Bulk Cap Fail</translation>
    </message>
    <message>
        <source>locErrorPowerOneE016</source>
        <translation>Inverter Fail</translation>
    </message>
    <message>
        <source>locErrorPowerOneE017</source>
        <translation>Start Timeout</translation>
    </message>
    <message>
        <source>locErrorPowerOneE018</source>
        <translation>Ground Fault</translation>
    </message>
    <message>
        <source>locErrorPowerOneE049</source>
        <translation>AC feed forward</translation>
    </message>
    <message>
        <source>locErrorPowerOneE019</source>
        <translation>Ileak sens fail</translation>
    </message>
    <message>
        <source>locErrorPowerOneE020</source>
        <translation>Self Test Error 1</translation>
    </message>
    <message>
        <source>locErrorPowerOneE021</source>
        <translation>Self Test Error 2</translation>
    </message>
    <message>
        <source>locErrorPowerOneE022</source>
        <translation>Self Test Error 4</translation>
    </message>
    <message>
        <source>locErrorPowerOneE023</source>
        <translation>DC inj error</translation>
    </message>
    <message>
        <source>locErrorPowerOneE024</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>locErrorPowerOneE025</source>
        <translation>Riso Low</translation>
    </message>
    <message>
        <source>locErrorPowerOneE026</source>
        <translation>Vref Error</translation>
    </message>
    <message>
        <source>locErrorPowerOneE027</source>
        <translation>Error Meas V</translation>
    </message>
    <message>
        <source>locErrorPowerOneE028</source>
        <translation>Error Meas F</translation>
    </message>
    <message>
        <source>locErrorPowerOneE029</source>
        <translation>Error Meas Z</translation>
    </message>
    <message>
        <source>locErrorPowerOneE030</source>
        <translation>Error Meas Ileak</translation>
    </message>
    <message>
        <source>locErrorPowerOneE031</source>
        <translation>Error Read V</translation>
    </message>
    <message>
        <source>locErrorPowerOneE032</source>
        <translation>Error Read I</translation>
    </message>
    <message>
        <source>locErrorPowerOneE033</source>
        <translation>UTH</translation>
    </message>
    <message>
        <source>locErrorPowerOneE034</source>
        <translation>Interlock fail</translation>
    </message>
    <message>
        <source>locErrorPowerOneE035</source>
        <translation>Remote Off</translation>
    </message>
    <message>
        <source>locErrorPowerOneE036</source>
        <translation>Vout Avg error</translation>
    </message>
    <message>
        <source>locErrorPowerOneE037</source>
        <translation>Input UC</translation>
    </message>
    <message>
        <source>locErrorPowerOneE038</source>
        <translation>Fan Stuck</translation>
    </message>
    <message>
        <source>locErrorPowerOneE039</source>
        <translation>DC Switch Open</translation>
    </message>
    <message>
        <source>locErrorPowerOneE040</source>
        <translation>Tras Switch Open</translation>
    </message>
    <message>
        <source>locErrorPowerOneE041</source>
        <translation>AC Switch Open</translation>
    </message>
    <message>
        <source>locErrorPowerOneE042</source>
        <translation>Bulk UV</translation>
    </message>
    <message>
        <source>locErrorPowerOneE043</source>
        <translation>Autoexclusion</translation>
    </message>
    <message>
        <source>locErrorPowerOneE044</source>
        <translation>DC Door Open</translation>
    </message>
    <message>
        <source>locErrorPowerOneE045</source>
        <translation>AC Door Open</translation>
    </message>
    <message>
        <source>locErrorPowerOneE048</source>
        <translation>Liquid Cooler Fail</translation>
    </message>
    <message>
        <source>locErrorPowerOneE046</source>
        <translation>String selftest fail</translation>
    </message>
    <message>
        <source>locErrorPowerOneE050</source>
        <translation>Arc fault</translation>
    </message>
    <message>
        <source>locStatePowerOneNoAlarm</source>
        <translation>No Alarm</translation>
    </message>
    <message>
        <source>locStatePowerOneW001</source>
        <translation>Sun Low</translation>
    </message>
    <message>
        <source>locStatePowerOneW002</source>
        <translation>Input UV</translation>
    </message>
    <message>
        <source>locStatePowerOneW011</source>
        <translation>Bulk UV</translation>
    </message>
    <message>
        <source>locStatePowerOneW003</source>
        <translation>Grid Fail</translation>
    </message>
    <message>
        <source>locStatePowerOneGroundFault</source>
        <translation>Ground Fault</translation>
    </message>
    <message>
        <source>locStatePowerOneW004</source>
        <translation>Grid OV</translation>
    </message>
    <message>
        <source>locStatePowerOneW005</source>
        <translation>Grid UV</translation>
    </message>
    <message>
        <source>locStatePowerOneW006</source>
        <translation>Grid OF</translation>
    </message>
    <message>
        <source>locStatePowerOneW007</source>
        <translation>Grid UF</translation>
    </message>
    <message>
        <source>locStatePowerOneW008</source>
        <translation>Z grid Hi</translation>
    </message>
    <message>
        <source>locStatePowerOneW009</source>
        <translation>Table fail</translation>
    </message>
    <message>
        <source>locStatePowerOneW010</source>
        <translation>Fan Fail</translation>
    </message>
    <message>
        <source>locStatePowerOneW012</source>
        <translation>Battery low</translation>
    </message>
    <message>
        <source>locStatePowerOneW013</source>
        <translation>Clk fail</translation>
    </message>
    <message>
        <source>locStatePowerOneW014</source>
        <translation>Zero Power</translation>
    </message>
    <message>
        <source>locStatePowerOneW015</source>
        <translation>Grid df/dt</translation>
    </message>
    <message>
        <source>locStatePowerOneW016</source>
        <translation>Den switch Open</translation>
    </message>
    <message>
        <source>locStatePowerOneW017</source>
        <translation>Jbox fail</translation>
    </message>
    <message>
        <source>locStatePowerOneAntiIslanding</source>
        <translation>Anti islanding</translation>
    </message>
    <message>
        <source>locStatePowerOneW020</source>
        <translation>Fuse DC Fail</translation>
    </message>
    <message>
        <source>locStatePowerOneW018</source>
        <translation>SPD AC protection open</translation>
    </message>
    <message>
        <source>locStatePowerOneW019</source>
        <translation>SPD DC protection open</translation>
    </message>
    <message>
        <source>locStatePowerOneW021</source>
        <translation>Power reduction start</translation>
    </message>
    <message>
        <source>locStatePowerOneW025</source>
        <translation>Power reduction end</translation>
    </message>
    <message>
        <source>locStatePowerOneW022</source>
        <translation>React. power mode changed</translation>
    </message>
    <message>
        <source>locStatePowerOneW023</source>
        <translation>date/time changed</translation>
    </message>
    <message>
        <source>locStatePowerOneW024</source>
        <translation>Energy data reset</translation>
    </message>
</context>
</TS>
