<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>VendorDataMbGefran</name>
    <message>
        <source>locErrorGefranMb1</source>
        <translation>Error: 100</translation>
    </message>
    <message>
        <source>locErrorGefranMb2</source>
        <translation>Error: 101</translation>
    </message>
    <message>
        <source>locErrorGefranMb3</source>
        <translation>Error: 102</translation>
    </message>
    <message>
        <source>locErrorGefranMb4</source>
        <translation>Error: 103</translation>
    </message>
    <message>
        <source>locErrorGefranMb5</source>
        <translation>Error: 104</translation>
    </message>
    <message>
        <source>locErrorGefranMb6</source>
        <translation>Error: 105</translation>
    </message>
    <message>
        <source>locErrorGefranMb7</source>
        <translation>Error: 106</translation>
    </message>
    <message>
        <source>locErrorGefranMb8</source>
        <translation>Error: 107</translation>
    </message>
    <message>
        <source>locErrorGefranMb9</source>
        <translation>Error: 108</translation>
    </message>
    <message>
        <source>locErrorGefranMb10</source>
        <translation>Error: 109</translation>
    </message>
    <message>
        <source>locErrorGefranMb11</source>
        <translation>Error: 110</translation>
    </message>
    <message>
        <source>locErrorGefranMb12</source>
        <translation>Error: 111</translation>
    </message>
    <message>
        <source>locErrorGefranMb13</source>
        <translation>Error: 112</translation>
    </message>
    <message>
        <source>locErrorGefranMb14</source>
        <translation>Error: 113</translation>
    </message>
    <message>
        <source>locErrorGefranMb15</source>
        <translation>Error: 114</translation>
    </message>
    <message>
        <source>locErrorGefranMb16</source>
        <translation>Error: 115</translation>
    </message>
    <message>
        <source>locErrorGefranMb17</source>
        <translation>Error: 116</translation>
    </message>
    <message>
        <source>locErrorGefranMb18</source>
        <translation>Error: 117</translation>
    </message>
    <message>
        <source>locErrorGefranMb19</source>
        <translation>Error: 118</translation>
    </message>
    <message>
        <source>locErrorGefranMb20</source>
        <translation>Error: 119</translation>
    </message>
    <message>
        <source>locErrorGefranMb21</source>
        <translation>Error: 120</translation>
    </message>
    <message>
        <source>locErrorGefranMb22</source>
        <translation>Error: 121</translation>
    </message>
    <message>
        <source>locErrorGefranMb23</source>
        <translation>Error: 122</translation>
    </message>
    <message>
        <source>locErrorGefranMb24</source>
        <translation>Auto Test Failed</translation>
    </message>
    <message>
        <source>locErrorGefranMb25</source>
        <translation>No AC Connection</translation>
    </message>
    <message>
        <source>locErrorGefranMb26</source>
        <translation>PV Isolation Low</translation>
    </message>
    <message>
        <source>locErrorGefranMb27</source>
        <translation>Residual I High</translation>
    </message>
    <message>
        <source>locErrorGefranMb28</source>
        <translation>Output High DCI</translation>
    </message>
    <message>
        <source>locErrorGefranMb29</source>
        <translation>PV Voltage High</translation>
    </message>
    <message>
        <source>locErrorGefranMb30</source>
        <translation>AC V Outrange</translation>
    </message>
    <message>
        <source>locErrorGefranMb31</source>
        <translation>AC F Outrange</translation>
    </message>
    <message>
        <source>locErrorGefranMb32</source>
        <translation>Module Hot</translation>
    </message>
</context>
<context>
    <name>VendorDataMbIngeteam</name>
    <message>
        <source>locErrorIngeteamMb0001</source>
        <translation>ALARMA_FRED</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb0002</source>
        <translation>ALARMA_VRED</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb0004</source>
        <translation>ALARMA_PI_ANA</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb0008</source>
        <translation>ALARMA_RESET</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb0010</source>
        <translation>ALARMA_IRED_EFICAZ</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb0020</source>
        <translation>ALARMA_TEMPERATURA</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb0040</source>
        <translation>ALARMA_LEC_ADC</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb0080</source>
        <translation>ALARMA_IRED_INSTAN</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb0100</source>
        <translation>ALARMA_PROT_AC</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb0200</source>
        <translation>ALARMA_PROT_DC</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb0400</source>
        <translation>ALARMA_AISL_DC</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb0800</source>
        <translation>ALARMA_FRAMA</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb1000</source>
        <translation>ALARMA_PARO_MANUAL </translation>
    </message>
    <message>
        <source>locErrorIngeteamMb2000</source>
        <translation>ALARMA_CONFIG</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb4000</source>
        <translation>ALARMA_VIN</translation>
    </message>
    <message>
        <source>locErrorIngeteamMb8000</source>
        <translation>ALARMA_VPV_MED_MIN</translation>
    </message>
    <message>
        <source>locStateIngeteamMb0000</source>
        <translation>Run, Initial State</translation>
    </message>
    <message>
        <source>locStateIngeteamMb0001</source>
        <translation>Run, Initial Magnetization State</translation>
    </message>
    <message>
        <source>locStateIngeteamMb0002</source>
        <translation>Run, State Grid Connected</translation>
    </message>
    <message>
        <source>locStateIngeteamMb0003</source>
        <translation>Run, State Error</translation>
    </message>
    <message>
        <source>locStateIngeteamMb0100</source>
        <translation>Stop, Initial State</translation>
    </message>
    <message>
        <source>locStateIngeteamMb0101</source>
        <translation>Stop, Initial Magnetization State</translation>
    </message>
    <message>
        <source>locStateIngeteamMb0102</source>
        <translation>Stop, State Grid Connected</translation>
    </message>
    <message>
        <source>locStateIngeteamMb0103</source>
        <translation>Stop, State Error</translation>
    </message>
</context>
<context>
    <name>VendorDataMbAbb</name>
    <message>
        <source>locErrorAbbMb1</source>
        <translation>Overcurrent</translation>
    </message>
    <message>
        <source>locErrorAbbMb2</source>
        <translation>DC bus overvoltage</translation>
    </message>
    <message>
        <source>locErrorAbbMb4</source>
        <translation>DC cap overvoltage</translation>
    </message>
    <message>
        <source>locErrorAbbMb16</source>
        <translation>Ground fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb17</source>
        <translation>GND impedance fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb18</source>
        <translation>RCD fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb21</source>
        <translation>Current measurement</translation>
    </message>
    <message>
        <source>locErrorAbbMb22</source>
        <translation>Redundant IGND fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb23</source>
        <translation>Redundant VAC fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb24</source>
        <translation>Parameter rating mismatch</translation>
    </message>
    <message>
        <source>locErrorAbbMb25</source>
        <translation>PWR BRD ID fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb26</source>
        <translation>INV Overtemp. Fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb27</source>
        <translation>CTLBRD Overtemp. Fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb28</source>
        <translation>INV Device fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb29</source>
        <translation>REL fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb31</source>
        <translation>MCU CONN fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb32</source>
        <translation>MCU UAC fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb33</source>
        <translation>MCU IGND fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb34</source>
        <translation>MCU DC input fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb36</source>
        <translation>SW internal</translation>
    </message>
    <message>
        <source>locErrorAbbMb1000</source>
        <translation>DC fuse blown</translation>
    </message>
    <message>
        <source>locErrorAbbMb1001</source>
        <translation>DCSS fail</translation>
    </message>
    <message>
        <source>locErrorAbbMb1002</source>
        <translation>INV overtemp.</translation>
    </message>
    <message>
        <source>locErrorAbbMb1003</source>
        <translation>CB overtemp.</translation>
    </message>
    <message>
        <source>locErrorAbbMb1004</source>
        <translation>EXT fanfail</translation>
    </message>
    <message>
        <source>locErrorAbbMb1005</source>
        <translation>INT fanfail</translation>
    </message>
    <message>
        <source>locErrorAbbMb1006</source>
        <translation>EXT fan max. runtime</translation>
    </message>
    <message>
        <source>locErrorAbbMb1007</source>
        <translation>INT fan max. runtime</translation>
    </message>
    <message>
        <source>locErrorAbbMb1008</source>
        <translation>INV therm. fail</translation>
    </message>
    <message>
        <source>locErrorAbbMb1009</source>
        <translation>CB therm. Fail</translation>
    </message>
    <message>
        <source>locErrorAbbMb2994</source>
        <translation>PBCOMM timeout</translation>
    </message>
    <message>
        <source>locErrorAbbMb2995</source>
        <translation>PBREMOTE grid fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb2996</source>
        <translation>PBREMOTE device fault</translation>
    </message>
    <message>
        <source>locErrorAbbMb2997</source>
        <translation>PBPARAM mismatch</translation>
    </message>
</context>
<context>
    <name>VendorDataMbConext</name>
    <message>
        <source>locErrorConextMb0</source>
        <translation>No Alarm</translation>
    </message>
    <message>
        <source>locErrorConextMb2402</source>
        <translation>AC Freq High</translation>
    </message>
    <message>
        <source>locErrorConextMb2401</source>
        <translation>AC Freq Low</translation>
    </message>
    <message>
        <source>locErrorConextMb2440</source>
        <translation>Grid Quality</translation>
    </message>
    <message>
        <source>locErrorConextMb2110</source>
        <translation>HW Connect Fail</translation>
    </message>
    <message>
        <source>locErrorConextMb2450</source>
        <translation>No Grid</translation>
    </message>
    <message>
        <source>locErrorConextMb2403</source>
        <translation>Slow Over Frequency Range</translation>
    </message>
    <message>
        <source>locErrorConextMb2404</source>
        <translation>Slow under Frequency Range</translation>
    </message>
    <message>
        <source>locErrorConextMb2406</source>
        <translation>AC Volt Low</translation>
    </message>
    <message>
        <source>locErrorConextMb2407</source>
        <translation>AC Volt High</translation>
    </message>
    <message>
        <source>locErrorConextMb2408</source>
        <translation>Slow Under Voltage Range</translation>
    </message>
    <message>
        <source>locErrorConextMb2606</source>
        <translation>PV Voltage High</translation>
    </message>
    <message>
        <source>locErrorConextMb2616</source>
        <translation>Isolation Impedance Error</translation>
    </message>
    <message>
        <source>locErrorConextMb6627</source>
        <translation>PV OC Volatge Low</translation>
    </message>
    <message>
        <source>locErrorConextMb701</source>
        <translation>DC Injection</translation>
    </message>
    <message>
        <source>locErrorConextMb84</source>
        <translation>Thermal Condition (OTP)</translation>
    </message>
    <message>
        <source>locErrorConextMb32</source>
        <translation>Thermal Sensor 1</translation>
    </message>
    <message>
        <source>locErrorConextMb80</source>
        <translation>Thermal Condition (LTP)</translation>
    </message>
    <message>
        <source>locErrorConextMb103</source>
        <translation>Thermal Sensor 2</translation>
    </message>
    <message>
        <source>locErrorConextMb104</source>
        <translation>Thermal Sensor 3</translation>
    </message>
    <message>
        <source>locErrorConextMb105</source>
        <translation>Thermal Sensor 4</translation>
    </message>
    <message>
        <source>locErrorConextMb10</source>
        <translation>AC Switch Response</translation>
    </message>
    <message>
        <source>locErrorConextMb120</source>
        <translation>Analog Input Bias 1</translation>
    </message>
    <message>
        <source>locErrorConextMb121</source>
        <translation>Analog Input Bias 2</translation>
    </message>
    <message>
        <source>locErrorConextMb122</source>
        <translation>Analog Input Bias 3</translation>
    </message>
    <message>
        <source>locErrorConextMb123</source>
        <translation>Analog Input Bias 4</translation>
    </message>
    <message>
        <source>locErrorConextMb124</source>
        <translation>Analog Input Bias 5</translation>
    </message>
    <message>
        <source>locErrorConextMb130</source>
        <translation>HW Efficiency</translation>
    </message>
    <message>
        <source>locErrorConextMb95</source>
        <translation>HW COMM2</translation>
    </message>
    <message>
        <source>locErrorConextMb195</source>
        <translation>HW COMM1</translation>
    </message>
    <message>
        <source>locErrorConextMb702</source>
        <translation>Ground Current High</translation>
    </message>
    <message>
        <source>locErrorConextMb140</source>
        <translation>RCMU Fault</translation>
    </message>
    <message>
        <source>locErrorConextMb150</source>
        <translation>Relay Test S/C</translation>
    </message>
    <message>
        <source>locErrorConextMb151</source>
        <translation>Relay Test O/C</translation>
    </message>
    <message>
        <source>locErrorConextMb601</source>
        <translation>Overvoltage DC</translation>
    </message>
    <message>
        <source>locErrorConextMb31</source>
        <translation>Current Sensor</translation>
    </message>
    <message>
        <source>locErrorConextMb460</source>
        <translation>AC Current High</translation>
    </message>
    <message>
        <source>locErrorConextMb461</source>
        <translation>AC Over Current</translation>
    </message>
    <message>
        <source>locErrorConextMb160</source>
        <translation>HW ZC Fail</translation>
    </message>
    <message>
        <source>locErrorConextMb620</source>
        <translation>DC Overcurrent</translation>
    </message>
    <message>
        <source>locErrorConextMb650</source>
        <translation>Bus Unbalance</translation>
    </message>
    <message>
        <source>locErrorConextMb4005</source>
        <translation>Fan Rotation</translation>
    </message>
    <message>
        <source>locStateConextMb2</source>
        <translation>Reconnecting</translation>
    </message>
    <message>
        <source>locStateConextMb3</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>locStateConextMb20</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>locStateConextMb21</source>
        <translation>No DC</translation>
    </message>
    <message>
        <source>locStateConextMb22</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>VendorDataMbSungrow</name>
    <message>
        <source>locErrorSungrowMb0001</source>
        <translation>DC over-voltage</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0002</source>
        <translation>DC under-voltage</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0004</source>
        <translation>DC over-current</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0008</source>
        <translation>AC over voltage</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0010</source>
        <translation>AC under voltage</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0020</source>
        <translation>AC over-current</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0040</source>
        <translation>AC frequency abnormal; </translation>
    </message>
    <message>
        <source>locErrorSungrowMb0080</source>
        <translation>Islanding protection</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0100</source>
        <translation>Over-temperature</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0200</source>
        <translation>Hardware Error</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0201</source>
        <translation>Hw Error: DC voltage AD sampling channel fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0202</source>
        <translation>Hw Error: DC current AD sampling channel fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0203</source>
        <translation>Hw Error: AC voltage L1 AD sampling channel fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0204</source>
        <translation>Hw Error: AC voltage L2 AD sampling channel fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0205</source>
        <translation>Hw Error: AC voltage L3 AD sampling channel fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0206</source>
        <translation>Hw Error: AC current L1 AD sampling channel fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0207</source>
        <translation>Hw Error: AC current L2 AD sampling channel fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0208</source>
        <translation>Hw Error: AC current L3 AD sampling channel fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0209</source>
        <translation>Hw Error: Temperature sensor AD sampling channel fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb020A</source>
        <translation>Hw Error: leakage current AD sampling channel fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0400</source>
        <translation>Ground fault;</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0800</source>
        <translation>IGBT fault;</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0801</source>
        <translation>IGBT fault, IGBT short-circuit or overcurrent protection</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0802</source>
        <translation>IGBT fault, IGBT over-temperature protection</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0803</source>
        <translation>IGBT fault, Current sampling circuit overcurrent protection</translation>
    </message>
    <message>
        <source>locErrorSungrowMb1700</source>
        <translation>Insulation resistance low</translation>
    </message>
    <message>
        <source>locErrorSungrowMb1800</source>
        <translation>Leakage current protection</translation>
    </message>
    <message>
        <source>locErrorSungrowMb2300</source>
        <translation>Grid voltage unbalance</translation>
    </message>
    <message>
        <source>locErrorSungrowMb2400</source>
        <translation>PV reverse connection</translation>
    </message>
    <message>
        <source>locErrorSungrowMb2500</source>
        <translation>Communication fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb2600</source>
        <translation>EEPROM fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb2700</source>
        <translation>DSP communication fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb2800</source>
        <translation>Battery fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb2900</source>
        <translation>Battery overvoltage</translation>
    </message>
    <message>
        <source>locErrorSungrowMb2A00</source>
        <translation>Battery overcurrent</translation>
    </message>
    <message>
        <source>locErrorSungrowMb3000</source>
        <translation>Battery undervoltage</translation>
    </message>
    <message>
        <source>locErrorSungrowMb3300</source>
        <translation>Battery under-voltage</translation>
    </message>
    <message>
        <source>locErrorSungrowMb3400</source>
        <translation>Battery over-temperature</translation>
    </message>
    <message>
        <source>locErrorSungrowMb3600</source>
        <translation>BMS communication fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb4000</source>
        <translation>Temperature fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb4010</source>
        <translation>Module over-temperature</translation>
    </message>
    <message>
        <source>locErrorSungrowMb4011</source>
        <translation>Internal over-temperature</translation>
    </message>
    <message>
        <source>locErrorSungrowMb4012</source>
        <translation>Ambient over-temperature</translation>
    </message>
    <message>
        <source>locErrorSungrowMb4014</source>
        <translation>Temperature sensor fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb4015</source>
        <translation>Reactor over-temperature</translation>
    </message>
    <message>
        <source>locErrorSungrowMb4016</source>
        <translation>Fan fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb4017</source>
        <translation>Relay fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb4018</source>
        <translation>Fan fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb4019</source>
        <translation>Arc fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb401A</source>
        <translation>Surge protection fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb401B</source>
        <translation>PV string fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb401C</source>
        <translation>Meter communication fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb401D</source>
        <translation>Temperature derating</translation>
    </message>
    <message>
        <source>locErrorSungrowMb5500</source>
        <translation>Stop due to fault</translation>
    </message>
    <message>
        <source>locErrorSungrowMb0000</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>locErrorSungrowMb1200</source>
        <translation>Initial Stand-by</translation>
    </message>
    <message>
        <source>locErrorSungrowMb1300</source>
        <translation>Key stop</translation>
    </message>
    <message>
        <source>locErrorSungrowMb1400</source>
        <translation>Stand-by</translation>
    </message>
    <message>
        <source>locErrorSungrowMb1500</source>
        <translation>Emergency Stop</translation>
    </message>
    <message>
        <source>locErrorSungrowMb1600</source>
        <translation>Start-up</translation>
    </message>
    <message>
        <source>locErrorSungrowMb4013</source>
        <translation>Sleeping</translation>
    </message>
    <message>
        <source>locErrorSungrowMb5000</source>
        <translation>Contactor close</translation>
    </message>
    <message>
        <source>locErrorSungrowMb5100</source>
        <translation>Contactor open</translation>
    </message>
    <message>
        <source>locErrorSungrowMb5200</source>
        <translation>Stopping</translation>
    </message>
    <message>
        <source>locErrorSungrowMb5300</source>
        <translation>DC circuit breaker trips off</translation>
    </message>
    <message>
        <source>locErrorSungrowMb5400</source>
        <translation>AC circuit breaker trips off</translation>
    </message>
    <message>
        <source>locErrorSungrowMb8000</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>locErrorSungrowMb8100</source>
        <translation>Derating</translation>
    </message>
    <message>
        <source>locErrorSungrowMb8200</source>
        <translation>Power limitation from external commands</translation>
    </message>
    <message>
        <source>locErrorSungrowMb9100</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>locErrorSungrowMbFFFF</source>
        <translation>Undefined</translation>
    </message>
</context>
<context>
    <name>VendorDataMbChint</name>
    <message>
        <source>locErrorChint00001</source>
        <translation>Fault0130</translation>
    </message>
    <message>
        <source>locErrorChint00002</source>
        <translation>Fault0120</translation>
    </message>
    <message>
        <source>locErrorChint00004</source>
        <translation>Fault0110</translation>
    </message>
    <message>
        <source>locErrorChint00008</source>
        <translation>Fault0100</translation>
    </message>
    <message>
        <source>locErrorChint00010</source>
        <translation>Fault0090</translation>
    </message>
    <message>
        <source>locErrorChint00020</source>
        <translation>Fault0080</translation>
    </message>
    <message>
        <source>locErrorChint00040</source>
        <translation>Fault0070</translation>
    </message>
    <message>
        <source>locErrorChint00080</source>
        <translation>Fault0060</translation>
    </message>
    <message>
        <source>locErrorChint00100</source>
        <translation>Fault0050</translation>
    </message>
    <message>
        <source>locErrorChint00200</source>
        <translation>Fault0040</translation>
    </message>
    <message>
        <source>locErrorChint00400</source>
        <translation>Fault0030</translation>
    </message>
    <message>
        <source>locErrorChint00800</source>
        <translation>Fault0020</translation>
    </message>
    <message>
        <source>locErrorChint01000</source>
        <translation>Fault0010</translation>
    </message>
    <message>
        <source>locErrorChint02000</source>
        <translation>Fault0140</translation>
    </message>
    <message>
        <source>locErrorChint04000</source>
        <translation>Fault0150</translation>
    </message>
    <message>
        <source>locErrorChint08000</source>
        <translation>Fault0160</translation>
    </message>
    <message>
        <source>locErrorChint10001</source>
        <translation>Warn0010</translation>
    </message>
    <message>
        <source>locErrorChint10002</source>
        <translation>Warn0020</translation>
    </message>
    <message>
        <source>locErrorChint10004</source>
        <translation>CommErr</translation>
    </message>
    <message>
        <source>locErrorChint10008</source>
        <translation>Warn0030</translation>
    </message>
    <message>
        <source>locErrorChint10010</source>
        <translation>Warn0040</translation>
    </message>
    <message>
        <source>locErrorChint10020</source>
        <translation>Warn0050</translation>
    </message>
    <message>
        <source>locErrorChint10040</source>
        <translation>Warn0060</translation>
    </message>
    <message>
        <source>locErrorChint10080</source>
        <translation>Warn0070</translation>
    </message>
    <message>
        <source>locErrorChint10100</source>
        <translation>Warn0080</translation>
    </message>
    <message>
        <source>locErrorChint10200</source>
        <translation>Warn0090</translation>
    </message>
    <message>
        <source>locErrorChint10400</source>
        <translation>Warn0100</translation>
    </message>
    <message>
        <source>locErrorChint10800</source>
        <translation>Warn0110</translation>
    </message>
    <message>
        <source>locErrorChint11000</source>
        <translation>Warn0120</translation>
    </message>
    <message>
        <source>locErrorChint12000</source>
        <translation>Warn0130</translation>
    </message>
    <message>
        <source>locErrorChint14000</source>
        <translation>Warn0140</translation>
    </message>
    <message>
        <source>locErrorChint18000</source>
        <translation>Warn0150</translation>
    </message>
    <message>
        <source>locErrorChint20001</source>
        <translation>Protect0090</translation>
    </message>
    <message>
        <source>locErrorChint20002</source>
        <translation>Protect0080</translation>
    </message>
    <message>
        <source>locErrorChint20004</source>
        <translation>Protect0070</translation>
    </message>
    <message>
        <source>locErrorChint20008</source>
        <translation>Protect0060</translation>
    </message>
    <message>
        <source>locErrorChint20010</source>
        <translation>Protect0050</translation>
    </message>
    <message>
        <source>locErrorChint20020</source>
        <translation>PVVoltOver</translation>
    </message>
    <message>
        <source>locErrorChint20040</source>
        <translation>Protect0040</translation>
    </message>
    <message>
        <source>locErrorChint20080</source>
        <translation>GridV.OutLim</translation>
    </message>
    <message>
        <source>locErrorChint20100</source>
        <translation>GridV.OutLim</translation>
    </message>
    <message>
        <source>locErrorChint20200</source>
        <translation>Protect0030</translation>
    </message>
    <message>
        <source>locErrorChint20400</source>
        <translation>Protect0030</translation>
    </message>
    <message>
        <source>locErrorChint20800</source>
        <translation>GridV.OutLim</translation>
    </message>
    <message>
        <source>locErrorChint21000</source>
        <translation>GridV.OutLim</translation>
    </message>
    <message>
        <source>locErrorChint22000</source>
        <translation>Protect0020</translation>
    </message>
    <message>
        <source>locErrorChint24000</source>
        <translation>TempOver</translation>
    </message>
    <message>
        <source>locErrorChint28000</source>
        <translation>Protect0010</translation>
    </message>
    <message>
        <source>locErrorChint30001</source>
        <translation>Protect0190</translation>
    </message>
    <message>
        <source>locErrorChint30002</source>
        <translation>Protect0180</translation>
    </message>
    <message>
        <source>locErrorChint30004</source>
        <translation>Protect0170</translation>
    </message>
    <message>
        <source>locErrorChint30008</source>
        <translation>IsolationErr</translation>
    </message>
    <message>
        <source>locErrorChint30010</source>
        <translation>GFCIErr</translation>
    </message>
    <message>
        <source>locErrorChint30020</source>
        <translation>Protect0160</translation>
    </message>
    <message>
        <source>locErrorChint30040</source>
        <translation>PVReverse</translation>
    </message>
    <message>
        <source>locErrorChint30080</source>
        <translation>Protect0150</translation>
    </message>
    <message>
        <source>locErrorChint30100</source>
        <translation>Protect0140</translation>
    </message>
    <message>
        <source>locErrorChint30200</source>
        <translation>GridV.OutLim</translation>
    </message>
    <message>
        <source>locErrorChint30400</source>
        <translation>Protect0270</translation>
    </message>
    <message>
        <source>locErrorChint30800</source>
        <translation>Protect0130</translation>
    </message>
    <message>
        <source>locErrorChint31000</source>
        <translation>Protect0120</translation>
    </message>
    <message>
        <source>locErrorChint32000</source>
        <translation>ACContErr</translation>
    </message>
    <message>
        <source>locErrorChint34000</source>
        <translation>Protect0110</translation>
    </message>
    <message>
        <source>locErrorChint38000</source>
        <translation>Protect0100</translation>
    </message>
    <message>
        <source>locErrorChint40001</source>
        <translation>Protect0200</translation>
    </message>
    <message>
        <source>locErrorChint40002</source>
        <translation>Protect0210</translation>
    </message>
    <message>
        <source>locErrorChint40004</source>
        <translation>Protect0220</translation>
    </message>
    <message>
        <source>locErrorChint40008</source>
        <translation>PV2Reverse</translation>
    </message>
    <message>
        <source>locErrorChint40010</source>
        <translation>Protect0240</translation>
    </message>
    <message>
        <source>locErrorChint40020</source>
        <translation>PV2VoltOver</translation>
    </message>
    <message>
        <source>locErrorChint40040</source>
        <translation>Protect0260</translation>
    </message>
    <message>
        <source>locErrorChint40080</source>
        <translation>Protect0230</translation>
    </message>
    <message>
        <source>locErrorChint40100</source>
        <translation>GFDIErr</translation>
    </message>
    <message>
        <source>locErrorChint40200</source>
        <translation>PV1Reverse</translation>
    </message>
    <message>
        <source>locErrorChint40400</source>
        <translation>PV1VoltOver</translation>
    </message>
    <message>
        <source>locErrorChint40800</source>
        <translation>PV3Reverse</translation>
    </message>
    <message>
        <source>locErrorChint41000</source>
        <translation>PV3VoltOver</translation>
    </message>
    <message>
        <source>locErrorChint42000</source>
        <translation>Protect0300</translation>
    </message>
    <message>
        <source>locErrorChint44000</source>
        <translation>Protect0290</translation>
    </message>
    <message>
        <source>locErrorChint48000</source>
        <translation>EmergencyStp</translation>
    </message>
    <message>
        <source>locStateChintMb0800</source>
        <translation>Derate</translation>
    </message>
    <message>
        <source>locStateChintMb1000</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>locStateChintMb2000</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>locStateChintMb4000</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>locStateChintMb8000</source>
        <translation>Fault</translation>
    </message>
</context>
</TS>
