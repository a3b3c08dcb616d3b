<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>VendorDataKaco</name>
    <message>
        <source>locErrorKaco10</source>
        <translation>Temperatur im Gerät zu hoch</translation>
    </message>
    <message>
        <source>locErrorKaco12</source>
        <translation>Überlast</translation>
    </message>
    <message>
        <source>locErrorKaco13</source>
        <translation>Überspannung</translation>
    </message>
    <message>
        <source>locErrorKaco14</source>
        <translation>Netzstörung</translation>
    </message>
    <message>
        <source>locErrorKaco18</source>
        <translation>Fehlerstromabschaltung</translation>
    </message>
    <message>
        <source>locErrorKaco19</source>
        <translation>Isolationsfehler</translation>
    </message>
    <message>
        <source>locErrorKaco30</source>
        <translation>Fehler Stromwandler</translation>
    </message>
    <message>
        <source>locErrorKaco31</source>
        <translation>Fehler Fehlerstromschutzeinrichtung</translation>
    </message>
    <message>
        <source>locErrorKaco32</source>
        <translation>Selbsttestfehler</translation>
    </message>
    <message>
        <source>locErrorKaco33</source>
        <translation>Fehler DC-Einspeisung</translation>
    </message>
    <message>
        <source>locErrorKaco34</source>
        <translation>Fehler interne Kommunikation</translation>
    </message>
    <message>
        <source>locErrorKaco35</source>
        <translation>Schutzabschaltung (Software)</translation>
    </message>
    <message>
        <source>locErrorKaco36</source>
        <translation>Schutzabschaltung (Hardware)</translation>
    </message>
    <message>
        <source>locErrorKaco38</source>
        <translation>Überspannung PV-Generator</translation>
    </message>
    <message>
        <source>locErrorKaco41</source>
        <translation>Netzunterspannung L1</translation>
    </message>
    <message>
        <source>locErrorKaco42</source>
        <translation>Netzüberspannung L1</translation>
    </message>
    <message>
        <source>locErrorKaco43</source>
        <translation>Netzunterspannung L2</translation>
    </message>
    <message>
        <source>locErrorKaco44</source>
        <translation>Netzüberspannung L2</translation>
    </message>
    <message>
        <source>locErrorKaco45</source>
        <translation>Netzunterspannung L3</translation>
    </message>
    <message>
        <source>locErrorKaco46</source>
        <translation>Netzüberspannung L3</translation>
    </message>
    <message>
        <source>locErrorKaco47</source>
        <translation>Netzstörung: Außenleiterspannung</translation>
    </message>
    <message>
        <source>locErrorKaco48</source>
        <translation>Netzunterfrequenz</translation>
    </message>
    <message>
        <source>locErrorKaco49</source>
        <translation>Netzüberfrequenz</translation>
    </message>
    <message>
        <source>locErrorKaco50</source>
        <translation>Netzstörung: Mittelwert der Spannung zu hoch</translation>
    </message>
    <message>
        <source>locErrorKaco57</source>
        <translation>Warten auf Wiederzuschaltung</translation>
    </message>
    <message>
        <source>locErrorKaco58</source>
        <translation>Übertemperatur Steuerplatine</translation>
    </message>
    <message>
        <source>locErrorKaco59</source>
        <translation>Selbsttestfehler</translation>
    </message>
    <message>
        <source>locErrorKaco67</source>
        <translation>Fehler Leistungsteil</translation>
    </message>
    <message>
        <source>locErrorKaco70</source>
        <translation>Lüfterfehler</translation>
    </message>
    <message>
        <source>locErrorKaco71</source>
        <translation>Übertemperatur Leistungsteil</translation>
    </message>
    <message>
        <source>locErrorKaco72</source>
        <translation>Fehler Netzrelais</translation>
    </message>
    <message>
        <source>locErrorKaco73</source>
        <translation>Standby nach Netzstörung</translation>
    </message>
    <message>
        <source>locErrorKaco80</source>
        <translation>Sicherheitsabschaltung: Netzfilter</translation>
    </message>
    <message>
        <source>locErrorKaco81</source>
        <translation>Sicherheitsabschaltung: Pulsweitenmodulation</translation>
    </message>
    <message>
        <source>locErrorKaco82</source>
        <translation>Sicherheitsabschaltung: Zwischenkreisspannung</translation>
    </message>
    <message>
        <source>locErrorKaco83</source>
        <translation>Sicherheitsabschaltung: Messung Netzspannung</translation>
    </message>
    <message>
        <source>locErrorKaco84</source>
        <translation>Sicherheitsabschaltung: Messung Netzstrom</translation>
    </message>
    <message>
        <source>locErrorKaco85</source>
        <translation>Sicherheitsabschaltung: Messung Fehlerstrom</translation>
    </message>
    <message>
        <source>locErrorKaco86</source>
        <translation>Sicherheitsabschaltung: Messung Gleichstrom</translation>
    </message>
    <message>
        <source>locErrorKaco87</source>
        <translation>Sicherheitsabschaltung: interne Versorgungsspannung</translation>
    </message>
    <message>
        <source>locErrorKaco88</source>
        <translation>Sicherheitsabschaltung: Prozessorüberwachung</translation>
    </message>
    <message>
        <source>locErrorKaco89</source>
        <translation>Sicherheitsabschaltung: Parameterfehler</translation>
    </message>
    <message>
        <source>locErrorKaco93</source>
        <translation>Selbsttestfehler: Netzrelais</translation>
    </message>
    <message>
        <source>locErrorKaco94</source>
        <translation>Selbsttestfehler: Fehlerstromschutzeinrichtung</translation>
    </message>
    <message>
        <source>locErrorKaco95</source>
        <translation>Selbsttestfehler: Spannungsmessung</translation>
    </message>
    <message>
        <source>locErrorKaco96</source>
        <translation>Selbsttestfehler: Frequenzmessung</translation>
    </message>
    <message>
        <source>locErrorKaco97</source>
        <translation>Selbsttestfehler: Strommessung</translation>
    </message>
    <message>
        <source>locErrorKaco98</source>
        <translation>Selbsttestfehler: Isolationsmessung</translation>
    </message>
    <message>
        <source>locErrorKaco99</source>
        <translation>Selbsttestfehler: Temperatursensor</translation>
    </message>
    <message>
        <source>locErrorKaco100</source>
        <translation>Hardware-Schutzabschaltung Übertemperatur</translation>
    </message>
    <message>
        <source>locStateKaco0</source>
        <translation>Wechselrichter ist gerade aktiv geworden</translation>
    </message>
    <message>
        <source>locStateKaco1</source>
        <translation>Warten auf Einspeisung</translation>
    </message>
    <message>
        <source>locStateKaco2</source>
        <translation>Warten auf Abschaltung</translation>
    </message>
    <message>
        <source>locStateKaco3</source>
        <translation>Konstantspannungsregelung</translation>
    </message>
    <message>
        <source>locStateKaco4</source>
        <translation>Einspeisung</translation>
    </message>
    <message>
        <source>locStateKaco5</source>
        <translation>Einspeisung mit Leistungsbegrenzung</translation>
    </message>
    <message>
        <source>locStateKaco6</source>
        <translation>Einspeisung mit Maximalleistung</translation>
    </message>
    <message>
        <source>locStateKaco7</source>
        <translation>Selbsttest läuft</translation>
    </message>
    <message>
        <source>locStateKaco8</source>
        <translation>Testbetrieb</translation>
    </message>
    <message>
        <source>locStateKaco11</source>
        <translation>Leistungsbegrenzung</translation>
    </message>
    <message>
        <source>locStateKaco15</source>
        <translation>Nachtabschaltung</translation>
    </message>
    <message>
        <source>locStateKaco29</source>
        <translation>Erdschlussüberwachung</translation>
    </message>
    <message>
        <source>locStateKaco60</source>
        <translation>PV-Spannung zu hoch</translation>
    </message>
    <message>
        <source>locStateKaco63</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>locStateKaco64</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>locStateKaco74</source>
        <translation>Blindleistungsbetrieb</translation>
    </message>
    <message>
        <source>locStateKaco75</source>
        <translation>Warten auf Netzzuschaltung</translation>
    </message>
    <message>
        <source>locStateKaco79</source>
        <translation>Isolationsmessung</translation>
    </message>
</context>
<context>
    <name>VendorDataSputnik</name>
    <message>
        <source>locStateSputnik20101</source>
        <translation>Gerätefehler 101</translation>
    </message>
    <message>
        <source>locStateSputnik20102</source>
        <translation>Gerätefehler 102</translation>
    </message>
    <message>
        <source>locStateSputnik20103</source>
        <translation>Gerätefehler 103</translation>
    </message>
    <message>
        <source>locStateSputnik20104</source>
        <translation>Gerätefehler 104</translation>
    </message>
    <message>
        <source>locStateSputnik20105</source>
        <translation>Fehler Isolationsmessung</translation>
    </message>
    <message>
        <source>locStateSputnik20106</source>
        <translation>Fehler Isolationsmessung</translation>
    </message>
    <message>
        <source>locStateSputnik20107</source>
        <translation>Gerätefehler 107</translation>
    </message>
    <message>
        <source>locStateSputnik20108</source>
        <translation>Gerätefehler 108</translation>
    </message>
    <message>
        <source>locStateSputnik20109</source>
        <translation>Gerätefehler 109</translation>
    </message>
    <message>
        <source>locStateSputnik20110</source>
        <translation>Gerätefehler 110</translation>
    </message>
    <message>
        <source>locStateSputnik20111</source>
        <translation>Gerätefehler 111</translation>
    </message>
    <message>
        <source>locStateSputnik20112</source>
        <translation>Gerätefehler 112</translation>
    </message>
    <message>
        <source>locStateSputnik20113</source>
        <translation>Gerätefehler 113</translation>
    </message>
    <message>
        <source>locStateSputnik20114</source>
        <translation>Fehlerstrom zu hoch</translation>
    </message>
    <message>
        <source>locStateSputnik20115</source>
        <translation>Netzspannung zu hoch</translation>
    </message>
    <message>
        <source>locStateSputnik20116</source>
        <translation>Netzspannung zu niedrig</translation>
    </message>
    <message>
        <source>locStateSputnik20117</source>
        <translation>Netzfrequenz zu hoch</translation>
    </message>
    <message>
        <source>locStateSputnik20118</source>
        <translation>Netzfehler</translation>
    </message>
    <message>
        <source>locStateSputnik20119</source>
        <translation>Uac 10 min zu hoch</translation>
    </message>
    <message>
        <source>locStateSputnik20120</source>
        <translation>Gerätefehler 120</translation>
    </message>
    <message>
        <source>locStateSputnik20121</source>
        <translation>Gerätefehler 121</translation>
    </message>
    <message>
        <source>locStateSputnik20122</source>
        <translation>Netzfrequenz zu niedrig</translation>
    </message>
    <message>
        <source>locStateSputnik20123</source>
        <translation>Gleichstromanteil im Netz zu hoch</translation>
    </message>
    <message>
        <source>locStateSputnik20124</source>
        <translation>Gerätefehler 124</translation>
    </message>
    <message>
        <source>locStateSputnik20125</source>
        <translation>Gerätefehler 125</translation>
    </message>
    <message>
        <source>locStateSputnik20126</source>
        <translation>Überspannung am DC-Eingang</translation>
    </message>
    <message>
        <source>locStateSputnik20127</source>
        <translation>Überstrom am DC-Eingang</translation>
    </message>
    <message>
        <source>locStateSputnik20128</source>
        <translation>Gerätefehler 128</translation>
    </message>
    <message>
        <source>locStateSputnik20129</source>
        <translation>Falsches Drehfeld</translation>
    </message>
    <message>
        <source>locStateSputnik20130</source>
        <translation>Gerätefehler 130</translation>
    </message>
    <message>
        <source>locStateSputnik20132</source>
        <translation>Gerätefehler 132</translation>
    </message>
    <message>
        <source>locStateSputnik20133</source>
        <translation>Gerätefehler 133</translation>
    </message>
    <message>
        <source>locStateSputnik20135</source>
        <translation>Gerätefehler 135</translation>
    </message>
    <message>
        <source>locStateSputnik20136</source>
        <translation>Gerätefehler 136</translation>
    </message>
    <message>
        <source>locStateSputnik20137</source>
        <translation>Gerätefehler 137</translation>
    </message>
    <message>
        <source>locStateSputnik20138</source>
        <translation>Gerätefehler 138</translation>
    </message>
    <message>
        <source>locStateSputnik20139</source>
        <translation>Gerätefehler 139</translation>
    </message>
    <message>
        <source>locStateSputnik20140</source>
        <translation>Gerätefehler 140</translation>
    </message>
    <message>
        <source>locStateSputnik20141</source>
        <translation>Gerätefehler 141</translation>
    </message>
    <message>
        <source>locStateSputnik20142</source>
        <translation>Gerätefehler 142</translation>
    </message>
    <message>
        <source>locStateSputnik20143</source>
        <translation>Gerätefehler 143</translation>
    </message>
    <message>
        <source>locStateSputnik20144</source>
        <translation>Gerätefehler 144</translation>
    </message>
    <message>
        <source>locStateSputnik20145</source>
        <translation>Lüfter defekt</translation>
    </message>
    <message>
        <source>locStateSputnik20146</source>
        <translation>Gerätefehler 146</translation>
    </message>
    <message>
        <source>locStateSputnik20147</source>
        <translation>Gerätefehler 147</translation>
    </message>
    <message>
        <source>locStateSputnik20148</source>
        <translation>Gerätefehler 148</translation>
    </message>
    <message>
        <source>locStateSputnik20150</source>
        <translation>Fehlerstromsprung</translation>
    </message>
    <message>
        <source>locStateSputnik20151</source>
        <translation>Fehlerstromsprung</translation>
    </message>
    <message>
        <source>locStateSputnik20153</source>
        <translation>Gerätefehler 153</translation>
    </message>
    <message>
        <source>locStateSputnik20156</source>
        <translation>Gerätefehler 156</translation>
    </message>
    <message>
        <source>locStateSputnik20157</source>
        <translation>Phasenausfall</translation>
    </message>
    <message>
        <source>locStateSputnik20158</source>
        <translation>Gerätefehler 158</translation>
    </message>
    <message>
        <source>locStateSputnik20159</source>
        <translation>Gerätefehler 159</translation>
    </message>
    <message>
        <source>locStateSputnik20160</source>
        <translation>Gerätefehler 160</translation>
    </message>
    <message>
        <source>locStateSputnik20161</source>
        <translation>Gerätefehler 161</translation>
    </message>
    <message>
        <source>locStateSputnik20163</source>
        <translation>Gerätefehler 163</translation>
    </message>
    <message>
        <source>locStateSputnik20164</source>
        <translation>Fehlerstrom zu hoch</translation>
    </message>
    <message>
        <source>locStateSputnik20165</source>
        <translation>Netzspannung zu hoch</translation>
    </message>
    <message>
        <source>locStateSputnik20166</source>
        <translation>Netzspannung zu niedrig</translation>
    </message>
    <message>
        <source>locStateSputnik20167</source>
        <translation>Netzfrequenz zu hoch</translation>
    </message>
    <message>
        <source>locStateSputnik20168</source>
        <translation>Inselbetrieb</translation>
    </message>
    <message>
        <source>locStateSputnik20169</source>
        <translation>Uac 10 min zu hoch</translation>
    </message>
    <message>
        <source>locStateSputnik20170</source>
        <translation>Gerätefehler 170</translation>
    </message>
    <message>
        <source>locStateSputnik20171</source>
        <translation>Gerätefehler 171</translation>
    </message>
    <message>
        <source>locStateSputnik20172</source>
        <translation>Netzfrequenz zu niedrig</translation>
    </message>
    <message>
        <source>locStateSputnik20173</source>
        <translation>Gleichstromanteil im Netz zu hoch</translation>
    </message>
    <message>
        <source>locStateSputnik20174</source>
        <translation>Gerätefehler 174</translation>
    </message>
    <message>
        <source>locStateSputnik20175</source>
        <translation>Gerätefehler 175</translation>
    </message>
    <message>
        <source>locStateSputnik20176</source>
        <translation>Übertemperatur Leistungsteil</translation>
    </message>
    <message>
        <source>locStateSputnik20177</source>
        <translation>Gerätefehler 177</translation>
    </message>
    <message>
        <source>locStateSputnik20178</source>
        <translation>Gerätefehler 178</translation>
    </message>
    <message>
        <source>locStateSputnik20179</source>
        <translation>Gerätefehler 179</translation>
    </message>
    <message>
        <source>locStateSputnik20180</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>locStateSputnik20185</source>
        <translation>Gerätefehler 185</translation>
    </message>
    <message>
        <source>locStateSputnik20186</source>
        <translation>Gerätefehler 186</translation>
    </message>
    <message>
        <source>locStateSputnik20187</source>
        <translation>Gerätefehler 187</translation>
    </message>
    <message>
        <source>locStateSputnik20188</source>
        <translation>Gerätefehler 188</translation>
    </message>
    <message>
        <source>locStateSputnik20189</source>
        <translation>Phase / Neutralleiter vertauscht</translation>
    </message>
    <message>
        <source>locStateSputnik20191</source>
        <translation>Begrenzungsfehler</translation>
    </message>
    <message>
        <source>locStateSputnik20198</source>
        <translation>Gerätefehler 198</translation>
    </message>
    <message>
        <source>locStateSputnik20002</source>
        <translation>Zu wenig Einstrahlung</translation>
    </message>
    <message>
        <source>locStateSputnik20003</source>
        <translation>Aufstarten</translation>
    </message>
    <message>
        <source>locStateSputnik20004</source>
        <translation>Betrieb im MPP</translation>
    </message>
    <message>
        <source>locStateSputnik20006</source>
        <translation>Betrieb mit max. Leistung</translation>
    </message>
    <message>
        <source>locStateSputnik20007</source>
        <translation>Temperaturbegrenzung</translation>
    </message>
    <message>
        <source>locStateSputnik20008</source>
        <translation>Netzbetrieb</translation>
    </message>
    <message>
        <source>locStateSputnik20009</source>
        <translation>Idc-Begrenzung</translation>
    </message>
    <message>
        <source>locStateSputnik20010</source>
        <translation>Iac-Begrenzung</translation>
    </message>
    <message>
        <source>locStateSputnik20011</source>
        <translation>Testbetrieb</translation>
    </message>
    <message>
        <source>locStateSputnik20012</source>
        <translation>Fernbedient</translation>
    </message>
    <message>
        <source>locStateSputnik20013</source>
        <translation>Wiederanlaufverzögerung</translation>
    </message>
    <message>
        <source>locStateSputnik20014</source>
        <translation>Pac-Begrenzung</translation>
    </message>
    <message>
        <source>locStateSputnik20015</source>
        <translation>Frequenzbegrenzung</translation>
    </message>
    <message>
        <source>locStateSputnik20016</source>
        <translation>Cos-phi-Betrieb</translation>
    </message>
    <message>
        <source>locStateSputnik20017</source>
        <translation>Aufstarten</translation>
    </message>
    <message>
        <source>locStateSputnik20018</source>
        <translation>Blindleistungsbetrieb</translation>
    </message>
    <message>
        <source>locStateSputnik20019</source>
        <translation>Warten auf Netz</translation>
    </message>
    <message>
        <source>locStateSputnik20021</source>
        <translation>Inselerkennung</translation>
    </message>
    <message>
        <source>locStateSputnik20022</source>
        <translation>Warten auf Freigabe</translation>
    </message>
    <message>
        <source>locStateSputnik20023</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>locStateSputnik20024</source>
        <translation>LT nicht bereit</translation>
    </message>
    <message>
        <source>locStateSputnik20050</source>
        <translation>Firmware programmieren</translation>
    </message>
    <message>
        <source>locStateSputnik20131</source>
        <translation>Hauptschalter aus</translation>
    </message>
    <message>
        <source>locStateSputnik20154</source>
        <translation>Abschaltung 1</translation>
    </message>
    <message>
        <source>locStateSputnik20155</source>
        <translation>Abschaltung 2</translation>
    </message>
</context>
<context>
    <name>VendorDataRefu</name>
    <message>
        <source>locErrorRefu0</source>
        <translation>Fehlermanagement</translation>
    </message>
    <message>
        <source>locErrorRefu1</source>
        <translation>Initialisierung (SOLREG)</translation>
    </message>
    <message>
        <source>locErrorRefu2</source>
        <translation>Initialisierung (SOLREG)</translation>
    </message>
    <message>
        <source>locErrorRefu3</source>
        <translation>Parameterfehler</translation>
    </message>
    <message>
        <source>locErrorRefu4</source>
        <translation>EEPROM-Fehler</translation>
    </message>
    <message>
        <source>locErrorRefu5</source>
        <translation>DC-Überspannung</translation>
    </message>
    <message>
        <source>locErrorRefu6</source>
        <translation>DC-Unterspannung</translation>
    </message>
    <message>
        <source>locErrorRefu7</source>
        <translation>DC-Überstrom</translation>
    </message>
    <message>
        <source>locErrorRefu8</source>
        <translation>AC-Überstrom</translation>
    </message>
    <message>
        <source>locErrorRefu9</source>
        <translation>AC-Überspannung L1</translation>
    </message>
    <message>
        <source>locErrorRefu10</source>
        <translation>AC-Überspannung L2</translation>
    </message>
    <message>
        <source>locErrorRefu11</source>
        <translation>AC-Überspannung L3</translation>
    </message>
    <message>
        <source>locErrorRefu12</source>
        <translation>AC-Unterspannung L1</translation>
    </message>
    <message>
        <source>locErrorRefu13</source>
        <translation>AC-Unterspannung L2</translation>
    </message>
    <message>
        <source>locErrorRefu14</source>
        <translation>AC-Unterspannung L3</translation>
    </message>
    <message>
        <source>locErrorRefu15</source>
        <translation>Überfrequenz</translation>
    </message>
    <message>
        <source>locErrorRefu16</source>
        <translation>Unterfrequenz</translation>
    </message>
    <message>
        <source>locErrorRefu17</source>
        <translation>Netzimpedanzsprung</translation>
    </message>
    <message>
        <source>locErrorRefu18</source>
        <translation>Isolationsfehler</translation>
    </message>
    <message>
        <source>locErrorRefu19</source>
        <translation>Fehlerstrom</translation>
    </message>
    <message>
        <source>locErrorRefu20</source>
        <translation>Fehlerstromsprung</translation>
    </message>
    <message>
        <source>locErrorRefu21</source>
        <translation>Gleichanteil im Netzstrom</translation>
    </message>
    <message>
        <source>locErrorRefu22</source>
        <translation>Netzrelais gestört</translation>
    </message>
    <message>
        <source>locErrorRefu23</source>
        <translation>Störmeldung LT</translation>
    </message>
    <message>
        <source>locErrorRefu24</source>
        <translation>Übertemperatur LT</translation>
    </message>
    <message>
        <source>locErrorRefu25</source>
        <translation>Übertemperatur LT 1</translation>
    </message>
    <message>
        <source>locErrorRefu26</source>
        <translation>Übertemperatur LT 2</translation>
    </message>
    <message>
        <source>locErrorRefu27</source>
        <translation>Übertemperatur LT 4</translation>
    </message>
    <message>
        <source>locErrorRefu28</source>
        <translation>Übertemperatur LT 4</translation>
    </message>
    <message>
        <source>locErrorRefu29</source>
        <translation>Übertemperatur 1</translation>
    </message>
    <message>
        <source>locErrorRefu30</source>
        <translation>Übertemperatur 2</translation>
    </message>
    <message>
        <source>locErrorRefu31</source>
        <translation>Übertemperatur 3</translation>
    </message>
    <message>
        <source>locErrorRefu32</source>
        <translation>Übertemperatur 4</translation>
    </message>
    <message>
        <source>locErrorRefu33</source>
        <translation>Übertemperatur 5</translation>
    </message>
    <message>
        <source>locErrorRefu34</source>
        <translation>Lüfterfehler</translation>
    </message>
    <message>
        <source>locErrorRefu35</source>
        <translation>Fehler Hilfsversorgung</translation>
    </message>
    <message>
        <source>locErrorRefu36</source>
        <translation>Zwischenkreisspannung</translation>
    </message>
    <message>
        <source>locErrorRefu37</source>
        <translation>Unsymmetrie Zwischenkreis</translation>
    </message>
    <message>
        <source>locErrorRefu38</source>
        <translation>Treiberfehler</translation>
    </message>
    <message>
        <source>locErrorRefu39</source>
        <translation>Fehler Strommessung</translation>
    </message>
    <message>
        <source>locErrorRefu40</source>
        <translation>Fehler Spannungsmessung</translation>
    </message>
    <message>
        <source>locErrorRefu41</source>
        <translation>Fehler Temperatursensor</translation>
    </message>
    <message>
        <source>locErrorRefu42</source>
        <translation>Selbsttestfehler</translation>
    </message>
    <message>
        <source>locErrorRefu43</source>
        <translation>Watchdog</translation>
    </message>
    <message>
        <source>locErrorRefu44</source>
        <translation>Prüfsummenfehler</translation>
    </message>
    <message>
        <source>locErrorRefu45</source>
        <translation>WR: ?</translation>
    </message>
    <message>
        <source>locErrorRefu46</source>
        <translation>Ländereinstellung ungültig</translation>
    </message>
    <message>
        <source>locErrorRefu47</source>
        <translation>Zeitüberschreitung SOLREG</translation>
    </message>
    <message>
        <source>locErrorRefu48</source>
        <translation>Zeitüberschreitung LT</translation>
    </message>
    <message>
        <source>locErrorRefu49</source>
        <translation>Überspannungsschutz ausgelöst</translation>
    </message>
    <message>
        <source>locErrorRefu50</source>
        <translation>DC-Schalter offen</translation>
    </message>
    <message>
        <source>locErrorRefu51</source>
        <translation>Fehler AC-Schütz</translation>
    </message>
    <message>
        <source>locErrorRefu52</source>
        <translation>Not-Aus</translation>
    </message>
    <message>
        <source>locErrorRefu53</source>
        <translation>Externe Abschaltung</translation>
    </message>
    <message>
        <source>locErrorRefu54</source>
        <translation>Fehler Netzüberwachung</translation>
    </message>
    <message>
        <source>locErrorRefu55</source>
        <translation>Inselerkennung</translation>
    </message>
    <message>
        <source>locErrorRefu56</source>
        <translation>Systemneustart</translation>
    </message>
    <message>
        <source>locErrorRefu57</source>
        <translation>Übertemperatur 6&lt;br /&gt;</translation>
    </message>
    <message>
        <source>locErrorRefu58</source>
        <translation>Systemneustart</translation>
    </message>
    <message>
        <source>locErrorRefu59</source>
        <translation>Drehfeld falsch</translation>
    </message>
    <message>
        <source>locErrorRefu60</source>
        <translation>Leistungsbegrenzung aktiv</translation>
    </message>
    <message>
        <source>locErrorRefu61</source>
        <translation>10-Minuten-Mittelwert Netzspannung</translation>
    </message>
    <message>
        <source>locErrorRefu62</source>
        <translation>Speicherkartenfehler</translation>
    </message>
    <message>
        <source>locErrorRefu63</source>
        <translation>Fehler Echtzeituhr</translation>
    </message>
    <message>
        <source>locErrorRefu64</source>
        <translation>Kommunikation Display</translation>
    </message>
    <message>
        <source>locErrorRefu65</source>
        <translation>Kommunikation RS485</translation>
    </message>
    <message>
        <source>locErrorRefu66</source>
        <translation>Firmwarefehler</translation>
    </message>
    <message>
        <source>locErrorRefu67</source>
        <translation>Konfigurationsfehler</translation>
    </message>
    <message>
        <source>locErrorRefu68</source>
        <translation>Test Inselnetzerkennung</translation>
    </message>
    <message>
        <source>locErrorRefu69</source>
        <translation>Interne Kommunikat.</translation>
    </message>
    <message>
        <source>locErrorRefu128</source>
        <translation>DC-Spannung 2</translation>
    </message>
    <message>
        <source>locErrorRefu129</source>
        <translation>DC-Strom 2</translation>
    </message>
    <message>
        <source>locErrorRefu130</source>
        <translation>AC-Spannung 2</translation>
    </message>
    <message>
        <source>locErrorRefu131</source>
        <translation>AC-Strom 2</translation>
    </message>
    <message>
        <source>locErrorRefu132</source>
        <translation>Netzfrequenz 2</translation>
    </message>
    <message>
        <source>locErrorRefu133</source>
        <translation>Isolationswiderstand 2</translation>
    </message>
    <message>
        <source>locErrorRefu134</source>
        <translation>Kühlkörpertemperatur 2</translation>
    </message>
    <message>
        <source>locErrorRefu135</source>
        <translation>Datum ungültig</translation>
    </message>
    <message>
        <source>locErrorRefu136</source>
        <translation>Falsche Uhrzeit</translation>
    </message>
    <message>
        <source>locErrorRefu137</source>
        <translation>Zeitsynchronisation</translation>
    </message>
    <message>
        <source>locErrorRefu138</source>
        <translation>Uhrenbatterie schwach</translation>
    </message>
    <message>
        <source>locErrorRefu139</source>
        <translation>Falsche Uhrzeit</translation>
    </message>
    <message>
        <source>locErrorRefu140</source>
        <translation>Datenloggerspeicher voll</translation>
    </message>
    <message>
        <source>locErrorRefu141</source>
        <translation>Ertragsdaten verloren</translation>
    </message>
    <message>
        <source>locErrorRefu142</source>
        <translation>Ereignisspeicher voll</translation>
    </message>
    <message>
        <source>locErrorRefu143</source>
        <translation>Parametersatz geändert</translation>
    </message>
    <message>
        <source>locErrorRefu144</source>
        <translation>Passwort falsch</translation>
    </message>
    <message>
        <source>locErrorRefu145</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>locErrorRefu146</source>
        <translation>Firmware-Update gestartet</translation>
    </message>
    <message>
        <source>locErrorRefu147</source>
        <translation>Firmware-Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>locErrorRefu148</source>
        <translation>Firmware-Update abgeschlossen</translation>
    </message>
    <message>
        <source>locErrorRefu149</source>
        <translation>Modemfehler</translation>
    </message>
    <message>
        <source>locErrorRefu150</source>
        <translation>Ethernet-Fehler</translation>
    </message>
    <message>
        <source>locErrorRefu151</source>
        <translation>Portalverbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>locErrorRefu152</source>
        <translation>E-Mail-Versand fehlgeschlagen</translation>
    </message>
    <message>
        <source>locErrorRefu153</source>
        <translation>Rundsteuerempfänger</translation>
    </message>
    <message>
        <source>locErrorRefu154</source>
        <translation>Leistungsreduzierung 0 %</translation>
    </message>
    <message>
        <source>locErrorRefu155</source>
        <translation>Leistungsreduzierung 30 %</translation>
    </message>
    <message>
        <source>locErrorRefu156</source>
        <translation>Leistungsreduzierung 60 %</translation>
    </message>
    <message>
        <source>locErrorRefu157</source>
        <translation>Leistungsreduzierung 100 %</translation>
    </message>
    <message>
        <source>locErrorRefu158</source>
        <translation>Blindleistungssollwert</translation>
    </message>
    <message>
        <source>locErrorRefu159</source>
        <translation>Q(U)-Kennlinie</translation>
    </message>
    <message>
        <source>locErrorRefu160</source>
        <translation>P(f)-Kennlinie</translation>
    </message>
    <message>
        <source>locErrorRefu161</source>
        <translation>Netzstützung aktiv</translation>
    </message>
    <message>
        <source>locErrorRefu162</source>
        <translation>Fault-Ride-Through</translation>
    </message>
    <message>
        <source>locErrorRefu163</source>
        <translation>Strangstrom 1</translation>
    </message>
    <message>
        <source>locErrorRefu164</source>
        <translation>Strangstrom 2</translation>
    </message>
    <message>
        <source>locErrorRefu165</source>
        <translation>Strangstrom 3</translation>
    </message>
    <message>
        <source>locErrorRefu166</source>
        <translation>Strangstrom 4</translation>
    </message>
    <message>
        <source>locErrorRefu167</source>
        <translation>Strangstrom 5</translation>
    </message>
    <message>
        <source>locErrorRefu168</source>
        <translation>Strangstrom 6</translation>
    </message>
    <message>
        <source>locErrorRefu169</source>
        <translation>Strangstrom 7</translation>
    </message>
    <message>
        <source>locErrorRefu170</source>
        <translation>Strangstrom 8</translation>
    </message>
    <message>
        <source>locErrorRefu171</source>
        <translation>Strangstrom 9</translation>
    </message>
    <message>
        <source>locErrorRefu172</source>
        <translation>Strangstrom 10</translation>
    </message>
    <message>
        <source>locErrorRefu173</source>
        <translation>Strangstrom 11</translation>
    </message>
    <message>
        <source>locErrorRefu174</source>
        <translation>Strangstrom 12</translation>
    </message>
    <message>
        <source>locErrorRefu175</source>
        <translation>Strangstrom 13</translation>
    </message>
    <message>
        <source>locErrorRefu176</source>
        <translation>Strangstrom 14</translation>
    </message>
    <message>
        <source>locErrorRefu177</source>
        <translation>&lt;br /&gt;</translation>
    </message>
    <message>
        <source>locErrorRefu178</source>
        <translation>Fehler Strangüberwachung</translation>
    </message>
    <message>
        <source>locErrorRefu179</source>
        <translation>Strangsicherung defekt</translation>
    </message>
    <message>
        <source>locErrorRefu180</source>
        <translation>Abweichung Strangstrom</translation>
    </message>
    <message>
        <source>locErrorRefu181</source>
        <translation>Generatoranschlusskasten</translation>
    </message>
    <message>
        <source>locErrorRefu182</source>
        <translation>Überspannungsschutz DC</translation>
    </message>
    <message>
        <source>locErrorRefu183</source>
        <translation>Überspannungsschutz AC</translation>
    </message>
    <message>
        <source>locErrorRefu184</source>
        <translation>Erdschlussüberwachung</translation>
    </message>
    <message>
        <source>locErrorRefu185</source>
        <translation>Erdungsfehler</translation>
    </message>
    <message>
        <source>locErrorRefu186</source>
        <translation>Schranktemperatur</translation>
    </message>
    <message>
        <source>locErrorRefu187</source>
        <translation>Schrankfeuchte</translation>
    </message>
    <message>
        <source>locErrorRefu188</source>
        <translation>Schranktür offen</translation>
    </message>
    <message>
        <source>locErrorRefu189</source>
        <translation>Filtermatte verschmutzt</translation>
    </message>
    <message>
        <source>locErrorRefu190</source>
        <translation>Lüfter 1</translation>
    </message>
    <message>
        <source>locErrorRefu191</source>
        <translation>Lüfter 2</translation>
    </message>
    <message>
        <source>locErrorRefu192</source>
        <translation>Lüfter 3</translation>
    </message>
    <message>
        <source>locErrorRefu193</source>
        <translation>Lüfter 4</translation>
    </message>
    <message>
        <source>locErrorRefu194</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>locErrorRefu195</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>locErrorRefu196</source>
        <translation>Hilfsspannung 24 V</translation>
    </message>
    <message>
        <source>locErrorRefu197</source>
        <translation>Hilfsspannung 15 V</translation>
    </message>
    <message>
        <source>locErrorRefu198</source>
        <translation>Hilfsspannung 5 V</translation>
    </message>
    <message>
        <source>locErrorRefu199</source>
        <translation>USV-Betrieb</translation>
    </message>
    <message>
        <source>locErrorRefu200</source>
        <translation>USV-Batterie</translation>
    </message>
    <message>
        <source>locErrorRefu201</source>
        <translation>Mittelspannungsschalter</translation>
    </message>
    <message>
        <source>locErrorRefu202</source>
        <translation>Transformatortemperatur</translation>
    </message>
    <message>
        <source>locErrorRefu203</source>
        <translation>Transformatorschutz</translation>
    </message>
    <message>
        <source>locErrorRefu204</source>
        <translation>Netzschutzrelais</translation>
    </message>
    <message>
        <source>locErrorRefu205</source>
        <translation>Zentraler Netzschutz</translation>
    </message>
    <message>
        <source>locErrorRefu206</source>
        <translation>Fernabschaltung</translation>
    </message>
    <message>
        <source>locErrorRefu207</source>
        <translation>Master/Slave-Fehler</translation>
    </message>
    <message>
        <source>locErrorRefu208</source>
        <translation>Master/Slave-Umschaltung</translation>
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
        <translation>Busfehler</translation>
    </message>
    <message>
        <source>locErrorRefu213</source>
        <translation>CAN-Bus-Fehler</translation>
    </message>
    <message>
        <source>locErrorRefu214</source>
        <translation>Sensorfehler Einstrahlung</translation>
    </message>
    <message>
        <source>locErrorRefu215</source>
        <translation>Sensorfehler Modultemperatur</translation>
    </message>
    <message>
        <source>locErrorRefu216</source>
        <translation>Sensorfehler Umgebungstemperatur</translation>
    </message>
    <message>
        <source>locErrorRefu217</source>
        <translation>Sensorfehler Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>locErrorRefu218</source>
        <translation>Fehler Energiezähler</translation>
    </message>
    <message>
        <source>locErrorRefu219</source>
        <translation>Zählerimpuls</translation>
    </message>
    <message>
        <source>locErrorRefu220</source>
        <translation>MPP-Tracker 1</translation>
    </message>
    <message>
        <source>locErrorRefu221</source>
        <translation>MPP-Tracker 2</translation>
    </message>
    <message>
        <source>locErrorRefu222</source>
        <translation>MPP-Tracker 3</translation>
    </message>
    <message>
        <source>locErrorRefu223</source>
        <translation>MPP-Suche</translation>
    </message>
    <message>
        <source>locErrorRefu224</source>
        <translation>Startspannung nicht erreicht</translation>
    </message>
    <message>
        <source>locErrorRefu225</source>
        <translation>Einspeiseleistung zu gering</translation>
    </message>
    <message>
        <source>locErrorRefu226</source>
        <translation>Abschaltschwelle</translation>
    </message>
    <message>
        <source>locErrorRefu227</source>
        <translation>Nachtbetrieb</translation>
    </message>
    <message>
        <source>locErrorRefu228</source>
        <translation>Standby-Betrieb</translation>
    </message>
    <message>
        <source>locErrorRefu229</source>
        <translation>Servicebetrieb</translation>
    </message>
    <message>
        <source>locErrorRefu230</source>
        <translation>Serviceintervall erreicht</translation>
    </message>
    <message>
        <source>locErrorRefu231</source>
        <translation>Betriebsstunden</translation>
    </message>
    <message>
        <source>locErrorRefu232</source>
        <translation>Schaltspiele</translation>
    </message>
    <message>
        <source>locErrorRefu233</source>
        <translation>Kommunikation LT</translation>
    </message>
    <message>
        <source>locErrorRefu234</source>
        <translation>Störmeldung LT</translation>
    </message>
    <message>
        <source>locErrorRefu235</source>
        <translation>Rücksetzen LT</translation>
    </message>
    <message>
        <source>locErrorRefu236</source>
        <translation>Softwareversion LT</translation>
    </message>
    <message>
        <source>locErrorRefu237</source>
        <translation>Nennleistung</translation>
    </message>
    <message>
        <source>locErrorRefu238</source>
        <translation>900000</translation>
    </message>
    <message>
        <source>locErrorRefu239</source>
        <translation>Seriennummer ungültig</translation>
    </message>
    <message>
        <source>locErrorRefu240</source>
        <translation>Gerätetyp unbekannt</translation>
    </message>
    <message>
        <source>locErrorRefu241</source>
        <translation>Einspeisebegrenzung</translation>
    </message>
    <message>
        <source>locErrorRefu242</source>
        <translation>Wirkleistungssollwert</translation>
    </message>
    <message>
        <source>locErrorRefu243</source>
        <translation>Wirkleistungsrampe</translation>
    </message>
    <message>
        <source>locErrorRefu244</source>
        <translation>Leistungsfaktorsollwert</translation>
    </message>
    <message>
        <source>locErrorRefu245</source>
        <translation>Leistungsfaktor untererregt</translation>
    </message>
    <message>
        <source>locErrorRefu246</source>
        <translation>Leistungsfaktor übererregt</translation>
    </message>
    <message>
        <source>locErrorRefu247</source>
        <translation>Blindleistungsgrenze</translation>
    </message>
    <message>
        <source>locErrorRefu248</source>
        <translation>cos-phi-Deaktivierung</translation>
    </message>
    <message>
        <source>locErrorRefu249</source>
        <translation>cos-phi-Sollwert</translation>
    </message>
    <message>
        <source>locErrorRefu250</source>
        <translation>cos-phi-Aktivierung</translation>
    </message>
    <message>
        <source>locStateRefu0</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>locStateRefu1</source>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <source>locStateRefu2</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>locStateRefu3</source>
        <translation>Stand-by</translation>
    </message>
    <message>
        <source>locStateRefu4</source>
        <translation>In Betrieb</translation>
    </message>
    <message>
        <source>locStateRefu5</source>
        <translation>Geplante Abschaltung</translation>
    </message>
    <message>
        <source>locStateRefu6</source>
        <translation>Kurzzeitige Abschaltung</translation>
    </message>
    <message>
        <source>locStateRefu7</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>locStateRefu8</source>
        <translation>Test</translation>
    </message>
</context>
</TS>
