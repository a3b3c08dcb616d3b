<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name>VendorDataKaco</name>
    <message>
        <source>locErrorKaco10</source>
        <translation>Temperature in device too high</translation>
    </message>
    <message>
        <source>locErrorKaco12</source>
        <translation>Overload</translation>
    </message>
    <message>
        <source>locErrorKaco13</source>
        <translation>Overvoltage</translation>
    </message>
    <message>
        <source>locErrorKaco14</source>
        <translation>Grid fault</translation>
    </message>
    <message>
        <source>locErrorKaco18</source>
        <translation>Residual current shutdown</translation>
    </message>
    <message>
        <source>locErrorKaco19</source>
        <translation>Insulation fault</translation>
    </message>
    <message>
        <source>locErrorKaco30</source>
        <translation>Current transformer fault</translation>
    </message>
    <message>
        <source>locErrorKaco31</source>
        <translation>Residual current device fault</translation>
    </message>
    <message>
        <source>locErrorKaco32</source>
        <translation>Self-test fault</translation>
    </message>
    <message>
        <source>locErrorKaco33</source>
        <translation>DC feed-in fault</translation>
    </message>
    <message>
        <source>locErrorKaco34</source>
        <translation>Internal communication fault</translation>
    </message>
    <message>
        <source>locErrorKaco35</source>
        <translation>Protective shutdown (software)</translation>
    </message>
    <message>
        <source>locErrorKaco36</source>
        <translation>Protective shutdown (hardware)</translation>
    </message>
    <message>
        <source>locErrorKaco38</source>
        <translation>PV generator overvoltage</translation>
    </message>
    <message>
        <source>locErrorKaco41</source>
        <translation>Grid undervoltage L1</translation>
    </message>
    <message>
        <source>locErrorKaco42</source>
        <translation>Grid overvoltage L1</translation>
    </message>
    <message>
        <source>locErrorKaco43</source>
        <translation>Grid undervoltage L2</translation>
    </message>
    <message>
        <source>locErrorKaco44</source>
        <translation>Grid overvoltage L2</translation>
    </message>
    <message>
        <source>locErrorKaco45</source>
        <translation>Grid undervoltage L3</translation>
    </message>
    <message>
        <source>locErrorKaco46</source>
        <translation>Grid overvoltage L3</translation>
    </message>
    <message>
        <source>locErrorKaco47</source>
        <translation>Grid fault: phase-to-phase voltage</translation>
    </message>
    <message>
        <source>locErrorKaco48</source>
        <translation>Grid underfrequency</translation>
    </message>
    <message>
        <source>locErrorKaco49</source>
        <translation>Grid overfrequency</translation>
    </message>
    <message>
        <source>locErrorKaco50</source>
        <translation>Grid fault: mean voltage too high</translation>
    </message>
    <message>
        <source>locErrorKaco57</source>
        <translation>Wait for reactivation</translation>
    </message>
    <message>
        <source>locErrorKaco58</source>
        <translation>Control board overtemperature</translation>
    </message>
    <message>
        <source>locErrorKaco59</source>
        <translation>Self-test fault</translation>
    </message>
    <message>
        <source>locErrorKaco67</source>
        <translation>Power section fault</translation>
    </message>
    <message>
        <source>locErrorKaco70</source>
        <translation>Fan fault</translation>
    </message>
    <message>
        <source>locErrorKaco71</source>
        <translation>Power section overtemperature</translation>
    </message>
    <message>
        <source>locErrorKaco72</source>
        <translation>Grid relay fault</translation>
    </message>
    <message>
        <source>locErrorKaco73</source>
        <translation>Standby after grid fault</translation>
    </message>
    <message>
        <source>locErrorKaco80</source>
        <translation>Safety shutdown: line filter</translation>
    </message>
    <message>
        <source>locErrorKaco81</source>
        <translation>Safety shutdown: pulse width modulation</translation>
    </message>
    <message>
        <source>locErrorKaco82</source>
        <translation>Safety shutdown: DC link voltage</translation>
    </message>
    <message>
        <source>locErrorKaco83</source>
        <translation>Safety shutdown: grid voltage measurement</translation>
    </message>
    <message>
        <source>locErrorKaco84</source>
        <translation>Safety shutdown: grid current measurement</translation>
    </message>
    <message>
        <source>locErrorKaco85</source>
        <translation>Safety shutdown: residual current measurement</translation>
    </message>
    <message>
        <source>locErrorKaco86</source>
        <translation>Safety shutdown: DC current measurement</translation>
    </message>
    <message>
        <source>locErrorKaco87</source>
        <translation>Safety shutdown: internal supply voltage</translation>
    </message>
    <message>
        <source>locErrorKaco88</source>
        <translation>Safety shutdown: processor monitoring</translation>
    </message>
    <message>
        <source>locErrorKaco89</source>
        <translation>Safety shutdown: parameter fault</translation>
    </message>
    <message>
        <source>locErrorKaco93</source>
        <translation>Self-test fault: grid relay</translation>
    </message>
    <message>
        <source>locErrorKaco94</source>
        <translation>Self-test fault: residual current device</translation>
    </message>
    <message>
        <source>locErrorKaco95</source>
        <translation>Self-test fault: voltage measurement</translation>
    </message>
    <message>
        <source>locErrorKaco96</source>
        <translation>Self-test fault: frequency measurement</translation>
    </message>
    <message>
        <source>locErrorKaco97</source>
        <translation>Self-test fault: current measurement</translation>
    </message>
    <message>
        <source>locErrorKaco98</source>
        <translation>Self-test fault: insulation measurement</translation>
    </message>
    <message>
        <source>locErrorKaco99</source>
        <translation>Self-test fault: temperature sensor</translation>
    </message>
    <message>
        <source>locErrorKaco100</source>
        <translation>Hardware shutdown protection excess temperature</translation>
    </message>
    <message>
        <source>locStateKaco0</source>
        <translation>Inverter has just become active</translation>
    </message>
    <message>
        <source>locStateKaco1</source>
        <translation>Waiting for feed-in</translation>
    </message>
    <message>
        <source>locStateKaco2</source>
        <translation>Waiting for shutdown</translation>
    </message>
    <message>
        <source>locStateKaco3</source>
        <translation>Constant voltage control</translation>
    </message>
    <message>
        <source>locStateKaco4</source>
        <translation>Feed-in</translation>
    </message>
    <message>
        <source>locStateKaco5</source>
        <translation>Feed-in with power limitation</translation>
    </message>
    <message>
        <source>locStateKaco6</source>
        <translation>Feed-in at maximum power</translation>
    </message>
    <message>
        <source>locStateKaco7</source>
        <translation>Self-test running</translation>
    </message>
    <message>
        <source>locStateKaco8</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>locStateKaco11</source>
        <translation>Power limitation</translation>
    </message>
    <message>
        <source>locStateKaco15</source>
        <translation>Night shutdown</translation>
    </message>
    <message>
        <source>locStateKaco29</source>
        <translation>Earth fault monitoring</translation>
    </message>
    <message>
        <source>locStateKaco60</source>
        <translation>PV voltage too high</translation>
    </message>
    <message>
        <source>locStateKaco63</source>
        <translation>Measurement values</translation>
    </message>
    <message>
        <source>locStateKaco64</source>
        <translation>Measurement values</translation>
    </message>
    <message>
        <source>locStateKaco74</source>
        <translation>Reactive power mode</translation>
    </message>
    <message>
        <source>locStateKaco75</source>
        <translation>Waiting for grid connection</translation>
    </message>
    <message>
        <source>locStateKaco79</source>
        <translation>Insulation measurement</translation>
    </message>
</context>
<context>
    <name>VendorDataSputnik</name>
    <message>
        <source>locStateSputnik20101</source>
        <translation>Device error 101</translation>
    </message>
    <message>
        <source>locStateSputnik20102</source>
        <translation>Device error 102</translation>
    </message>
    <message>
        <source>locStateSputnik20103</source>
        <translation>Device error 103</translation>
    </message>
    <message>
        <source>locStateSputnik20104</source>
        <translation>Device error 104</translation>
    </message>
    <message>
        <source>locStateSputnik20105</source>
        <translation>Insulation measurement error</translation>
    </message>
    <message>
        <source>locStateSputnik20106</source>
        <translation>Insulation measurement error</translation>
    </message>
    <message>
        <source>locStateSputnik20107</source>
        <translation>Device error 107</translation>
    </message>
    <message>
        <source>locStateSputnik20108</source>
        <translation>Device error 108</translation>
    </message>
    <message>
        <source>locStateSputnik20109</source>
        <translation>Device error 109</translation>
    </message>
    <message>
        <source>locStateSputnik20110</source>
        <translation>Device error 110</translation>
    </message>
    <message>
        <source>locStateSputnik20111</source>
        <translation>Device error 111</translation>
    </message>
    <message>
        <source>locStateSputnik20112</source>
        <translation>Device error 112</translation>
    </message>
    <message>
        <source>locStateSputnik20113</source>
        <translation>Device error 113</translation>
    </message>
    <message>
        <source>locStateSputnik20114</source>
        <translation>Residual current too high</translation>
    </message>
    <message>
        <source>locStateSputnik20115</source>
        <translation>Grid voltage too high</translation>
    </message>
    <message>
        <source>locStateSputnik20116</source>
        <translation>Grid voltage too low</translation>
    </message>
    <message>
        <source>locStateSputnik20117</source>
        <translation>Grid frequency too high</translation>
    </message>
    <message>
        <source>locStateSputnik20118</source>
        <translation>Grid error</translation>
    </message>
    <message>
        <source>locStateSputnik20119</source>
        <translation>Uac 10min too high</translation>
    </message>
    <message>
        <source>locStateSputnik20120</source>
        <translation>Device error 120</translation>
    </message>
    <message>
        <source>locStateSputnik20121</source>
        <translation>Device error 121</translation>
    </message>
    <message>
        <source>locStateSputnik20122</source>
        <translation>Grid frequency too low</translation>
    </message>
    <message>
        <source>locStateSputnik20123</source>
        <translation>DC current in grid too high</translation>
    </message>
    <message>
        <source>locStateSputnik20124</source>
        <translation>Device error 124</translation>
    </message>
    <message>
        <source>locStateSputnik20125</source>
        <translation>Device error 125</translation>
    </message>
    <message>
        <source>locStateSputnik20126</source>
        <translation>Overvoltage at DC input</translation>
    </message>
    <message>
        <source>locStateSputnik20127</source>
        <translation>Overcurrent at DC input</translation>
    </message>
    <message>
        <source>locStateSputnik20128</source>
        <translation>Device error 128</translation>
    </message>
    <message>
        <source>locStateSputnik20129</source>
        <translation>Incorrect direction of rotation</translation>
    </message>
    <message>
        <source>locStateSputnik20130</source>
        <translation>Device error 130</translation>
    </message>
    <message>
        <source>locStateSputnik20132</source>
        <translation>Device error 132</translation>
    </message>
    <message>
        <source>locStateSputnik20133</source>
        <translation>Device error 133</translation>
    </message>
    <message>
        <source>locStateSputnik20135</source>
        <translation>Device error 135</translation>
    </message>
    <message>
        <source>locStateSputnik20136</source>
        <translation>Device error 136</translation>
    </message>
    <message>
        <source>locStateSputnik20137</source>
        <translation>Device error 137</translation>
    </message>
    <message>
        <source>locStateSputnik20138</source>
        <translation>Device error 138</translation>
    </message>
    <message>
        <source>locStateSputnik20139</source>
        <translation>Device error 139</translation>
    </message>
    <message>
        <source>locStateSputnik20140</source>
        <translation>Device error 140</translation>
    </message>
    <message>
        <source>locStateSputnik20141</source>
        <translation>Device error 141</translation>
    </message>
    <message>
        <source>locStateSputnik20142</source>
        <translation>Device error 142</translation>
    </message>
    <message>
        <source>locStateSputnik20143</source>
        <translation>Device error 143</translation>
    </message>
    <message>
        <source>locStateSputnik20144</source>
        <translation>Device error 144</translation>
    </message>
    <message>
        <source>locStateSputnik20145</source>
        <translation>Fan defective</translation>
    </message>
    <message>
        <source>locStateSputnik20146</source>
        <translation>Device error 146</translation>
    </message>
    <message>
        <source>locStateSputnik20147</source>
        <translation>Device error 147</translation>
    </message>
    <message>
        <source>locStateSputnik20148</source>
        <translation>Device error 148</translation>
    </message>
    <message>
        <source>locStateSputnik20150</source>
        <translation>Residual current jump</translation>
    </message>
    <message>
        <source>locStateSputnik20151</source>
        <translation>Residual current jump</translation>
    </message>
    <message>
        <source>locStateSputnik20153</source>
        <translation>Device error 153</translation>
    </message>
    <message>
        <source>locStateSputnik20156</source>
        <translation>Device error 156</translation>
    </message>
    <message>
        <source>locStateSputnik20157</source>
        <translation>Phase failure</translation>
    </message>
    <message>
        <source>locStateSputnik20158</source>
        <translation>Device error 158</translation>
    </message>
    <message>
        <source>locStateSputnik20159</source>
        <translation>Device error 159</translation>
    </message>
    <message>
        <source>locStateSputnik20160</source>
        <translation>Device error 160</translation>
    </message>
    <message>
        <source>locStateSputnik20161</source>
        <translation>Device error 161</translation>
    </message>
    <message>
        <source>locStateSputnik20163</source>
        <translation>Device error 163</translation>
    </message>
    <message>
        <source>locStateSputnik20164</source>
        <translation>Residual current too high</translation>
    </message>
    <message>
        <source>locStateSputnik20165</source>
        <translation>Grid voltage too high</translation>
    </message>
    <message>
        <source>locStateSputnik20166</source>
        <translation>Grid voltage too low</translation>
    </message>
    <message>
        <source>locStateSputnik20167</source>
        <translation>Grid frequency too high</translation>
    </message>
    <message>
        <source>locStateSputnik20168</source>
        <translation>Isolated operation</translation>
    </message>
    <message>
        <source>locStateSputnik20169</source>
        <translation>Uac 10min too high</translation>
    </message>
    <message>
        <source>locStateSputnik20170</source>
        <translation>Device error 170</translation>
    </message>
    <message>
        <source>locStateSputnik20171</source>
        <translation>Device error 171</translation>
    </message>
    <message>
        <source>locStateSputnik20172</source>
        <translation>Grid frequency too low</translation>
    </message>
    <message>
        <source>locStateSputnik20173</source>
        <translation>DC current in grid too high</translation>
    </message>
    <message>
        <source>locStateSputnik20174</source>
        <translation>Device error 174</translation>
    </message>
    <message>
        <source>locStateSputnik20175</source>
        <translation>Device error 175</translation>
    </message>
    <message>
        <source>locStateSputnik20176</source>
        <translation>Overtemperature power unit</translation>
    </message>
    <message>
        <source>locStateSputnik20177</source>
        <translation>Device error 177</translation>
    </message>
    <message>
        <source>locStateSputnik20178</source>
        <translation>Device error 178</translation>
    </message>
    <message>
        <source>locStateSputnik20179</source>
        <translation>Device error 179</translation>
    </message>
    <message>
        <source>locStateSputnik20180</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>locStateSputnik20185</source>
        <translation>Device error 185</translation>
    </message>
    <message>
        <source>locStateSputnik20186</source>
        <translation>Device error 186</translation>
    </message>
    <message>
        <source>locStateSputnik20187</source>
        <translation>Device error 187</translation>
    </message>
    <message>
        <source>locStateSputnik20188</source>
        <translation>Device error 188</translation>
    </message>
    <message>
        <source>locStateSputnik20189</source>
        <translation>Phase / neutral wire mixed up</translation>
    </message>
    <message>
        <source>locStateSputnik20191</source>
        <translation>Limitation error</translation>
    </message>
    <message>
        <source>locStateSputnik20198</source>
        <translation>Device error 198</translation>
    </message>
    <message>
        <source>locStateSputnik20002</source>
        <translation>Insufficient irradiance</translation>
    </message>
    <message>
        <source>locStateSputnik20003</source>
        <translation>Start up</translation>
    </message>
    <message>
        <source>locStateSputnik20004</source>
        <translation>Operation at MPP</translation>
    </message>
    <message>
        <source>locStateSputnik20006</source>
        <translation>Operation at max. power</translation>
    </message>
    <message>
        <source>locStateSputnik20007</source>
        <translation>Temperature limitation</translation>
    </message>
    <message>
        <source>locStateSputnik20008</source>
        <translation>Mains operation</translation>
    </message>
    <message>
        <source>locStateSputnik20009</source>
        <translation>Idc limitation</translation>
    </message>
    <message>
        <source>locStateSputnik20010</source>
        <translation>Iac limitation</translation>
    </message>
    <message>
        <source>locStateSputnik20011</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>locStateSputnik20012</source>
        <translation>Remote controlled</translation>
    </message>
    <message>
        <source>locStateSputnik20013</source>
        <translation>Restart delay</translation>
    </message>
    <message>
        <source>locStateSputnik20014</source>
        <translation>Pac limitation</translation>
    </message>
    <message>
        <source>locStateSputnik20015</source>
        <translation>Frequency limitation</translation>
    </message>
    <message>
        <source>locStateSputnik20016</source>
        <translation>Cos phi operation</translation>
    </message>
    <message>
        <source>locStateSputnik20017</source>
        <translation>Start up</translation>
    </message>
    <message>
        <source>locStateSputnik20018</source>
        <translation>Reactive power operation</translation>
    </message>
    <message>
        <source>locStateSputnik20019</source>
        <translation>Waiting for grid</translation>
    </message>
    <message>
        <source>locStateSputnik20021</source>
        <translation>Island detection</translation>
    </message>
    <message>
        <source>locStateSputnik20022</source>
        <translation>Waiting for release</translation>
    </message>
    <message>
        <source>locStateSputnik20023</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>locStateSputnik20024</source>
        <translation>LT not ready</translation>
    </message>
    <message>
        <source>locStateSputnik20050</source>
        <translation>Program firmware</translation>
    </message>
    <message>
        <source>locStateSputnik20131</source>
        <translation>Main switch off</translation>
    </message>
    <message>
        <source>locStateSputnik20154</source>
        <translation>Cut-off 1</translation>
    </message>
    <message>
        <source>locStateSputnik20155</source>
        <translation>Cut-off 2</translation>
    </message>
</context>
<context>
    <name>VendorDataRefu</name>
    <message>
        <source>locErrorRefu0</source>
        <translation>Error management</translation>
    </message>
    <message>
        <source>locErrorRefu1</source>
        <translation>Initialization (SOLREG)</translation>
    </message>
    <message>
        <source>locErrorRefu2</source>
        <translation>Initialization (SOLREG)</translation>
    </message>
    <message>
        <source>locErrorRefu3</source>
        <translation>Parameter error</translation>
    </message>
    <message>
        <source>locErrorRefu4</source>
        <translation>EEPROM error</translation>
    </message>
    <message>
        <source>locErrorRefu5</source>
        <translation>DC overvoltage</translation>
    </message>
    <message>
        <source>locErrorRefu6</source>
        <translation>DC undervoltage</translation>
    </message>
    <message>
        <source>locErrorRefu7</source>
        <translation>DC overcurrent</translation>
    </message>
    <message>
        <source>locErrorRefu8</source>
        <translation>AC overcurrent</translation>
    </message>
    <message>
        <source>locErrorRefu9</source>
        <translation>AC overvoltage L1</translation>
    </message>
    <message>
        <source>locErrorRefu10</source>
        <translation>AC overvoltage L2</translation>
    </message>
    <message>
        <source>locErrorRefu11</source>
        <translation>AC overvoltage L3</translation>
    </message>
    <message>
        <source>locErrorRefu12</source>
        <translation>AC undervoltage L1</translation>
    </message>
    <message>
        <source>locErrorRefu13</source>
        <translation>AC undervoltage L2</translation>
    </message>
    <message>
        <source>locErrorRefu14</source>
        <translation>AC undervoltage L3</translation>
    </message>
    <message>
        <source>locErrorRefu15</source>
        <translation>Overfrequency</translation>
    </message>
    <message>
        <source>locErrorRefu16</source>
        <translation>Underfrequency</translation>
    </message>
    <message>
        <source>locErrorRefu17</source>
        <translation>Grid impedance jump</translation>
    </message>
    <message>
        <source>locErrorRefu18</source>
        <translation>Insulation fault</translation>
    </message>
    <message>
        <source>locErrorRefu19</source>
        <translation>Residual current</translation>
    </message>
    <message>
        <source>locErrorRefu20</source>
        <translation>Residual current jump</translation>
    </message>
    <message>
        <source>locErrorRefu21</source>
        <translation>DC component in grid current</translation>
    </message>
    <message>
        <source>locErrorRefu22</source>
        <translation>Grid relay fault</translation>
    </message>
    <message>
        <source>locErrorRefu23</source>
        <translation>Fault message PS</translation>
    </message>
    <message>
        <source>locErrorRefu24</source>
        <translation>Overtemperature PS</translation>
    </message>
    <message>
        <source>locErrorRefu25</source>
        <translation>Overtemperature PS 1</translation>
    </message>
    <message>
        <source>locErrorRefu26</source>
        <translation>Overtemperature PS 2</translation>
    </message>
    <message>
        <source>locErrorRefu27</source>
        <translation>Overtemperature PS 4</translation>
    </message>
    <message>
        <source>locErrorRefu28</source>
        <translation>Overtemperature PS 4</translation>
    </message>
    <message>
        <source>locErrorRefu29</source>
        <translation>Overtemperature 1</translation>
    </message>
    <message>
        <source>locErrorRefu30</source>
        <translation>Overtemperature 2</translation>
    </message>
    <message>
        <source>locErrorRefu31</source>
        <translation>Overtemperature 3</translation>
    </message>
    <message>
        <source>locErrorRefu32</source>
        <translation>Overtemperature 4</translation>
    </message>
    <message>
        <source>locErrorRefu33</source>
        <translation>Overtemperature 5</translation>
    </message>
    <message>
        <source>locErrorRefu34</source>
        <translation>Fan fault</translation>
    </message>
    <message>
        <source>locErrorRefu35</source>
        <translation>Auxiliary supply fault</translation>
    </message>
    <message>
        <source>locErrorRefu36</source>
        <translation>DC link voltage</translation>
    </message>
    <message>
        <source>locErrorRefu37</source>
        <translation>DC link asymmetry</translation>
    </message>
    <message>
        <source>locErrorRefu38</source>
        <translation>Driver fault</translation>
    </message>
    <message>
        <source>locErrorRefu39</source>
        <translation>Current measurement fault</translation>
    </message>
    <message>
        <source>locErrorRefu40</source>
        <translation>Voltage measurement fault</translation>
    </message>
    <message>
        <source>locErrorRefu41</source>
        <translation>Temperature sensor fault</translation>
    </message>
    <message>
        <source>locErrorRefu42</source>
        <translation>Self-test fault</translation>
    </message>
    <message>
        <source>locErrorRefu43</source>
        <translation>Watchdog</translation>
    </message>
    <message>
        <source>locErrorRefu44</source>
        <translation>Checksum error</translation>
    </message>
    <message>
        <source>locErrorRefu45</source>
        <translation>INV: ?</translation>
    </message>
    <message>
        <source>locErrorRefu46</source>
        <translation>Country setting invalid</translation>
    </message>
    <message>
        <source>locErrorRefu47</source>
        <translation>Time-out SOLREG</translation>
    </message>
    <message>
        <source>locErrorRefu48</source>
        <translation>Time-out PS</translation>
    </message>
    <message>
        <source>locErrorRefu49</source>
        <translation>Surge protection triggered</translation>
    </message>
    <message>
        <source>locErrorRefu50</source>
        <translation>DC switch open</translation>
    </message>
    <message>
        <source>locErrorRefu51</source>
        <translation>AC contactor fault</translation>
    </message>
    <message>
        <source>locErrorRefu52</source>
        <translation>Emergency stop</translation>
    </message>
    <message>
        <source>locErrorRefu53</source>
        <translation>External shutdown</translation>
    </message>
    <message>
        <source>locErrorRefu54</source>
        <translation>Grid monitoring fault</translation>
    </message>
    <message>
        <source>locErrorRefu55</source>
        <translation>Island detection</translation>
    </message>
    <message>
        <source>locErrorRefu56</source>
        <translation>System restart</translation>
    </message>
    <message>
        <source>locErrorRefu57</source>
        <translation>Overtemperature 6&lt;br /&gt;</translation>
    </message>
    <message>
        <source>locErrorRefu58</source>
        <translation>System restart</translation>
    </message>
    <message>
        <source>locErrorRefu59</source>
        <translation>Phase sequence wrong</translation>
    </message>
    <message>
        <source>locErrorRefu60</source>
        <translation>Power limitation active</translation>
    </message>
    <message>
        <source>locErrorRefu61</source>
        <translation>Grid voltage 10-minute mean</translation>
    </message>
    <message>
        <source>locErrorRefu62</source>
        <translation>Memory card error</translation>
    </message>
    <message>
        <source>locErrorRefu63</source>
        <translation>Real-time clock error</translation>
    </message>
    <message>
        <source>locErrorRefu64</source>
        <translation>Display communication</translation>
    </message>
    <message>
        <source>locErrorRefu65</source>
        <translation>RS485 communication</translation>
    </message>
    <message>
        <source>locErrorRefu66</source>
        <translation>Firmware fault</translation>
    </message>
    <message>
        <source>locErrorRefu67</source>
        <translation>Configuration error</translation>
    </message>
    <message>
        <source>locErrorRefu68</source>
        <translation>Anti-islanding test</translation>
    </message>
    <message>
        <source>locErrorRefu69</source>
        <translation>Internal communictn.</translation>
    </message>
    <message>
        <source>locErrorRefu128</source>
        <translation>DC voltage 2</translation>
    </message>
    <message>
        <source>locErrorRefu129</source>
        <translation>DC current 2</translation>
    </message>
    <message>
        <source>locErrorRefu130</source>
        <translation>AC voltage 2</translation>
    </message>
    <message>
        <source>locErrorRefu131</source>
        <translation>AC current 2</translation>
    </message>
    <message>
        <source>locErrorRefu132</source>
        <translation>Grid frequency 2</translation>
    </message>
    <message>
        <source>locErrorRefu133</source>
        <translation>Insulation resistance 2</translation>
    </message>
    <message>
        <source>locErrorRefu134</source>
        <translation>Heat sink temperature 2</translation>
    </message>
    <message>
        <source>locErrorRefu135</source>
        <translation>Date invalid</translation>
    </message>
    <message>
        <source>locErrorRefu136</source>
        <translation>Incorrect time</translation>
    </message>
    <message>
        <source>locErrorRefu137</source>
        <translation>Time synchronisation</translation>
    </message>
    <message>
        <source>locErrorRefu138</source>
        <translation>Clock battery low</translation>
    </message>
    <message>
        <source>locErrorRefu139</source>
        <translation>Incorrect time</translation>
    </message>
    <message>
        <source>locErrorRefu140</source>
        <translation>Data logger memory full</translation>
    </message>
    <message>
        <source>locErrorRefu141</source>
        <translation>Yield data lost</translation>
    </message>
    <message>
        <source>locErrorRefu142</source>
        <translation>Event memory full</translation>
    </message>
    <message>
        <source>locErrorRefu143</source>
        <translation>Parameter set changed</translation>
    </message>
    <message>
        <source>locErrorRefu144</source>
        <translation>Password incorrect</translation>
    </message>
    <message>
        <source>locErrorRefu145</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>locErrorRefu146</source>
        <translation>Firmware update started</translation>
    </message>
    <message>
        <source>locErrorRefu147</source>
        <translation>Firmware update failed</translation>
    </message>
    <message>
        <source>locErrorRefu148</source>
        <translation>Firmware update completed</translation>
    </message>
    <message>
        <source>locErrorRefu149</source>
        <translation>Modem error</translation>
    </message>
    <message>
        <source>locErrorRefu150</source>
        <translation>Ethernet error</translation>
    </message>
    <message>
        <source>locErrorRefu151</source>
        <translation>Portal connection failed</translation>
    </message>
    <message>
        <source>locErrorRefu152</source>
        <translation>E-mail dispatch failed</translation>
    </message>
    <message>
        <source>locErrorRefu153</source>
        <translation>Ripple control receiver</translation>
    </message>
    <message>
        <source>locErrorRefu154</source>
        <translation>Power reduction 0 %</translation>
    </message>
    <message>
        <source>locErrorRefu155</source>
        <translation>Power reduction 30 %</translation>
    </message>
    <message>
        <source>locErrorRefu156</source>
        <translation>Power reduction 60 %</translation>
    </message>
    <message>
        <source>locErrorRefu157</source>
        <translation>Power reduction 100 %</translation>
    </message>
    <message>
        <source>locErrorRefu158</source>
        <translation>Reactive power setpoint</translation>
    </message>
    <message>
        <source>locErrorRefu159</source>
        <translation>Q(U) characteristic</translation>
    </message>
    <message>
        <source>locErrorRefu160</source>
        <translation>P(f) characteristic</translation>
    </message>
    <message>
        <source>locErrorRefu161</source>
        <translation>Grid support active</translation>
    </message>
    <message>
        <source>locErrorRefu162</source>
        <translation>Fault ride-through</translation>
    </message>
    <message>
        <source>locErrorRefu163</source>
        <translation>String current 1</translation>
    </message>
    <message>
        <source>locErrorRefu164</source>
        <translation>String current 2</translation>
    </message>
    <message>
        <source>locErrorRefu165</source>
        <translation>String current 3</translation>
    </message>
    <message>
        <source>locErrorRefu166</source>
        <translation>String current 4</translation>
    </message>
    <message>
        <source>locErrorRefu167</source>
        <translation>String current 5</translation>
    </message>
    <message>
        <source>locErrorRefu168</source>
        <translation>String current 6</translation>
    </message>
    <message>
        <source>locErrorRefu169</source>
        <translation>String current 7</translation>
    </message>
    <message>
        <source>locErrorRefu170</source>
        <translation>String current 8</translation>
    </message>
    <message>
        <source>locErrorRefu171</source>
        <translation>String current 9</translation>
    </message>
    <message>
        <source>locErrorRefu172</source>
        <translation>String current 10</translation>
    </message>
    <message>
        <source>locErrorRefu173</source>
        <translation>String current 11</translation>
    </message>
    <message>
        <source>locErrorRefu174</source>
        <translation>String current 12</translation>
    </message>
    <message>
        <source>locErrorRefu175</source>
        <translation>String current 13</translation>
    </message>
    <message>
        <source>locErrorRefu176</source>
        <translation>String current 14</translation>
    </message>
    <message>
        <source>locErrorRefu177</source>
        <translation>&lt;br /&gt;</translation>
    </message>
    <message>
        <source>locErrorRefu178</source>
        <translation>String monitoring fault</translation>
    </message>
    <message>
        <source>locErrorRefu179</source>
        <translation>String fuse defective</translation>
    </message>
    <message>
        <source>locErrorRefu180</source>
        <translation>String current deviation</translation>
    </message>
    <message>
        <source>locErrorRefu181</source>
        <translation>Generator junction box</translation>
    </message>
    <message>
        <source>locErrorRefu182</source>
        <translation>Overvoltage protection DC</translation>
    </message>
    <message>
        <source>locErrorRefu183</source>
        <translation>Overvoltage protection AC</translation>
    </message>
    <message>
        <source>locErrorRefu184</source>
        <translation>Ground fault monitoring</translation>
    </message>
    <message>
        <source>locErrorRefu185</source>
        <translation>Earthing fault</translation>
    </message>
    <message>
        <source>locErrorRefu186</source>
        <translation>Cabinet temperature</translation>
    </message>
    <message>
        <source>locErrorRefu187</source>
        <translation>Cabinet humidity</translation>
    </message>
    <message>
        <source>locErrorRefu188</source>
        <translation>Cabinet door open</translation>
    </message>
    <message>
        <source>locErrorRefu189</source>
        <translation>Filter mat clogged</translation>
    </message>
    <message>
        <source>locErrorRefu190</source>
        <translation>Fan 1</translation>
    </message>
    <message>
        <source>locErrorRefu191</source>
        <translation>Fan 2</translation>
    </message>
    <message>
        <source>locErrorRefu192</source>
        <translation>Fan 3</translation>
    </message>
    <message>
        <source>locErrorRefu193</source>
        <translation>Fan 4</translation>
    </message>
    <message>
        <source>locErrorRefu194</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>locErrorRefu195</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>locErrorRefu196</source>
        <translation>Auxiliary voltage 24 V</translation>
    </message>
    <message>
        <source>locErrorRefu197</source>
        <translation>Auxiliary voltage 15 V</translation>
    </message>
    <message>
        <source>locErrorRefu198</source>
        <translation>Auxiliary voltage 5 V</translation>
    </message>
    <message>
        <source>locErrorRefu199</source>
        <translation>UPS operation</translation>
    </message>
    <message>
        <source>locErrorRefu200</source>
        <translation>UPS battery</translation>
    </message>
    <message>
        <source>locErrorRefu201</source>
        <translation>Medium-voltage switch</translation>
    </message>
    <message>
        <source>locErrorRefu202</source>
        <translation>Transformer temperature</translation>
    </message>
    <message>
        <source>locErrorRefu203</source>
        <translation>Transformer protection</translation>
    </message>
    <message>
        <source>locErrorRefu204</source>
        <translation>Grid protection relay</translation>
    </message>
    <message>
        <source>locErrorRefu205</source>
        <translation>Central grid protection</translation>
    </message>
    <message>
        <source>locErrorRefu206</source>
        <translation>Remote shutdown</translation>
    </message>
    <message>
        <source>locErrorRefu207</source>
        <translation>Master/slave fault</translation>
    </message>
    <message>
        <source>locErrorRefu208</source>
        <translation>Master/slave changeover</translation>
    </message>
    <message>
        <source>locErrorRefu209</source>
        <translation>Slave 1</translation>
    </message>
    <message>
        <source>locErrorRefu210</source>
        <translation>Slave 2</translation>
    </message>
    <message>
        <source>locErrorRefu211</source>
        <translation>Slave 3</translation>
    </message>
    <message>
        <source>locErrorRefu212</source>
        <translation>Bus error</translation>
    </message>
    <message>
        <source>locErrorRefu213</source>
        <translation>CAN bus error</translation>
    </message>
    <message>
        <source>locErrorRefu214</source>
        <translation>Sensor error irradiance</translation>
    </message>
    <message>
        <source>locErrorRefu215</source>
        <translation>Sensor error module temperature</translation>
    </message>
    <message>
        <source>locErrorRefu216</source>
        <translation>Sensor error ambient temperature</translation>
    </message>
    <message>
        <source>locErrorRefu217</source>
        <translation>Sensor error wind speed</translation>
    </message>
    <message>
        <source>locErrorRefu218</source>
        <translation>Energy meter error</translation>
    </message>
    <message>
        <source>locErrorRefu219</source>
        <translation>Energy meter pulse</translation>
    </message>
    <message>
        <source>locErrorRefu220</source>
        <translation>MPP tracker 1</translation>
    </message>
    <message>
        <source>locErrorRefu221</source>
        <translation>MPP tracker 2</translation>
    </message>
    <message>
        <source>locErrorRefu222</source>
        <translation>MPP tracker 3</translation>
    </message>
    <message>
        <source>locErrorRefu223</source>
        <translation>MPP search</translation>
    </message>
    <message>
        <source>locErrorRefu224</source>
        <translation>Start voltage not reached</translation>
    </message>
    <message>
        <source>locErrorRefu225</source>
        <translation>Feed-in power too low</translation>
    </message>
    <message>
        <source>locErrorRefu226</source>
        <translation>Switch-off threshold</translation>
    </message>
    <message>
        <source>locErrorRefu227</source>
        <translation>Night mode</translation>
    </message>
    <message>
        <source>locErrorRefu228</source>
        <translation>Standby mode</translation>
    </message>
    <message>
        <source>locErrorRefu229</source>
        <translation>Service mode</translation>
    </message>
    <message>
        <source>locErrorRefu230</source>
        <translation>Service interval reached</translation>
    </message>
    <message>
        <source>locErrorRefu231</source>
        <translation>Operating hours</translation>
    </message>
    <message>
        <source>locErrorRefu232</source>
        <translation>Switching cycles</translation>
    </message>
    <message>
        <source>locErrorRefu233</source>
        <translation>PS communication</translation>
    </message>
    <message>
        <source>locErrorRefu234</source>
        <translation>Fault message PS</translation>
    </message>
    <message>
        <source>locErrorRefu235</source>
        <translation>PS reset</translation>
    </message>
    <message>
        <source>locErrorRefu236</source>
        <translation>PS software version</translation>
    </message>
    <message>
        <source>locErrorRefu237</source>
        <translation>Nominal power</translation>
    </message>
    <message>
        <source>locErrorRefu238</source>
        <translation>900000</translation>
    </message>
    <message>
        <source>locErrorRefu239</source>
        <translation>Serial number invalid</translation>
    </message>
    <message>
        <source>locErrorRefu240</source>
        <translation>Device type unknown</translation>
    </message>
    <message>
        <source>locErrorRefu241</source>
        <translation>Feed-in limitation</translation>
    </message>
    <message>
        <source>locErrorRefu242</source>
        <translation>Active power setpoint</translation>
    </message>
    <message>
        <source>locErrorRefu243</source>
        <translation>Active power ramp</translation>
    </message>
    <message>
        <source>locErrorRefu244</source>
        <translation>Power factor setpoint</translation>
    </message>
    <message>
        <source>locErrorRefu245</source>
        <translation>Power factor underexcited</translation>
    </message>
    <message>
        <source>locErrorRefu246</source>
        <translation>Power factor overexcited</translation>
    </message>
    <message>
        <source>locErrorRefu247</source>
        <translation>Reactive power limit</translation>
    </message>
    <message>
        <source>locErrorRefu248</source>
        <translation>cos phi deactivation</translation>
    </message>
    <message>
        <source>locErrorRefu249</source>
        <translation>cos phi setpoint</translation>
    </message>
    <message>
        <source>locErrorRefu250</source>
        <translation>cos phi activation</translation>
    </message>
    <message>
        <source>locStateRefu0</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>locStateRefu1</source>
        <translation>Turned off</translation>
    </message>
    <message>
        <source>locStateRefu2</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>locStateRefu3</source>
        <translation>Stand-by</translation>
    </message>
    <message>
        <source>locStateRefu4</source>
        <translation>Operating</translation>
    </message>
    <message>
        <source>locStateRefu5</source>
        <translation>Scheduled outage</translation>
    </message>
    <message>
        <source>locStateRefu6</source>
        <translation>Short outage</translation>
    </message>
    <message>
        <source>locStateRefu7</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>locStateRefu8</source>
        <translation>Test</translation>
    </message>
</context>
</TS>
