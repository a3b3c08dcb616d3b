<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en_GB">
<context>
    <name>VendorDataSma</name>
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
