<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>VendorDataKaco</name>
    <message>
        <source>locErrorKaco10</source>
        <translation>Temperatura nell'apparecchio troppo alta</translation>
    </message>
    <message>
        <source>locErrorKaco12</source>
        <translation>Sovraccarico</translation>
    </message>
    <message>
        <source>locErrorKaco13</source>
        <translation>Sovratensione</translation>
    </message>
    <message>
        <source>locErrorKaco14</source>
        <translation>Guasto di rete</translation>
    </message>
    <message>
        <source>locErrorKaco18</source>
        <translation>Spegnimento per corrente di guasto</translation>
    </message>
    <message>
        <source>locErrorKaco19</source>
        <translation>Guasto di isolamento</translation>
    </message>
    <message>
        <source>locErrorKaco30</source>
        <translation>Guasto del trasformatore di corrente</translation>
    </message>
    <message>
        <source>locErrorKaco31</source>
        <translation>Guasto del dispositivo differenziale</translation>
    </message>
    <message>
        <source>locErrorKaco32</source>
        <translation>Errore di autotest</translation>
    </message>
    <message>
        <source>locErrorKaco33</source>
        <translation>Guasto immissione CC</translation>
    </message>
    <message>
        <source>locErrorKaco34</source>
        <translation>Guasto di comunicazione interna</translation>
    </message>
    <message>
        <source>locErrorKaco35</source>
        <translation>Spegnimento di protezione (software)</translation>
    </message>
    <message>
        <source>locErrorKaco36</source>
        <translation>Spegnimento di protezione (hardware)</translation>
    </message>
    <message>
        <source>locErrorKaco38</source>
        <translation>Sovratensione del generatore FV</translation>
    </message>
    <message>
        <source>locErrorKaco41</source>
        <translation>Sottotensione di rete L1</translation>
    </message>
    <message>
        <source>locErrorKaco42</source>
        <translation>Sovratensione di rete L1</translation>
    </message>
    <message>
        <source>locErrorKaco43</source>
        <translation>Sottotensione di rete L2</translation>
    </message>
    <message>
        <source>locErrorKaco44</source>
        <translation>Sovratensione di rete L2</translation>
    </message>
    <message>
        <source>locErrorKaco45</source>
        <translation>Sottotensione di rete L3</translation>
    </message>
    <message>
        <source>locErrorKaco46</source>
        <translation>Sovratensione di rete L3</translation>
    </message>
    <message>
        <source>locErrorKaco47</source>
        <translation>Guasto di rete: tensione tra le fasi</translation>
    </message>
    <message>
        <source>locErrorKaco48</source>
        <translation>Sottofrequenza di rete</translation>
    </message>
    <message>
        <source>locErrorKaco49</source>
        <translation>Sovrafrequenza di rete</translation>
    </message>
    <message>
        <source>locErrorKaco50</source>
        <translation>Guasto di rete: tensione media troppo alta</translation>
    </message>
    <message>
        <source>locErrorKaco57</source>
        <translation>In attesa della riattivazione</translation>
    </message>
    <message>
        <source>locErrorKaco58</source>
        <translation>Sovratemperatura della scheda di controllo</translation>
    </message>
    <message>
        <source>locErrorKaco59</source>
        <translation>Errore di autotest</translation>
    </message>
    <message>
        <source>locErrorKaco67</source>
        <translation>Guasto dello stadio di potenza</translation>
    </message>
    <message>
        <source>locErrorKaco70</source>
        <translation>Guasto del ventilatore</translation>
    </message>
    <message>
        <source>locErrorKaco71</source>
        <translation>Sovratemperatura dello stadio di potenza</translation>
    </message>
    <message>
        <source>locErrorKaco72</source>
        <translation>Guasto del relè di rete</translation>
    </message>
    <message>
        <source>locErrorKaco73</source>
        <translation>Standby dopo guasto di rete</translation>
    </message>
    <message>
        <source>locErrorKaco80</source>
        <translation>Spegnimento di sicurezza: filtro di rete</translation>
    </message>
    <message>
        <source>locErrorKaco81</source>
        <translation>Spegnimento di sicurezza: modulazione a larghezza d'impulso</translation>
    </message>
    <message>
        <source>locErrorKaco82</source>
        <translation>Spegnimento di sicurezza: tensione del circuito intermedio</translation>
    </message>
    <message>
        <source>locErrorKaco83</source>
        <translation>Spegnimento di sicurezza: misura della tensione di rete</translation>
    </message>
    <message>
        <source>locErrorKaco84</source>
        <translation>Spegnimento di sicurezza: misura della corrente di rete</translation>
    </message>
    <message>
        <source>locErrorKaco85</source>
        <translation>Spegnimento di sicurezza: misura della corrente di guasto</translation>
    </message>
    <message>
        <source>locErrorKaco86</source>
        <translation>Spegnimento di sicurezza: misura della corrente continua</translation>
    </message>
    <message>
        <source>locErrorKaco87</source>
        <translation>Spegnimento di sicurezza: tensione di alimentazione interna</translation>
    </message>
    <message>
        <source>locErrorKaco88</source>
        <translation>Spegnimento di sicurezza: monitoraggio del processore</translation>
    </message>
    <message>
        <source>locErrorKaco89</source>
        <translation>Spegnimento di sicurezza: errore di parametro</translation>
    </message>
    <message>
        <source>locErrorKaco93</source>
        <translation>Errore di autotest: relè di rete</translation>
    </message>
    <message>
        <source>locErrorKaco94</source>
        <translation>Errore di autotest: dispositivo differenziale</translation>
    </message>
    <message>
        <source>locErrorKaco95</source>
        <translation>Errore di autotest: misura della tensione</translation>
    </message>
    <message>
        <source>locErrorKaco96</source>
        <translation>Errore di autotest: misura della frequenza</translation>
    </message>
    <message>
        <source>locErrorKaco97</source>
        <translation>Errore di autotest: misura della corrente</translation>
    </message>
    <message>
        <source>locErrorKaco98</source>
        <translation>Errore di autotest: misura dell'isolamento</translation>
    </message>
    <message>
        <source>locErrorKaco99</source>
        <translation>Errore di autotest: sensore di temperatura</translation>
    </message>
    <message>
        <source>locErrorKaco100</source>
        <translation>Spegnimento di protezione hardware per sovratemperatura</translation>
    </message>
    <message>
        <source>locStateKaco0</source>
        <translation>L'inverter si è appena attivato</translation>
    </message>
    <message>
        <source>locStateKaco1</source>
        <translation>In attesa dell'immissione</translation>
    </message>
    <message>
        <source>locStateKaco2</source>
        <translation>In attesa dello spegnimento</translation>
    </message>
    <message>
        <source>locStateKaco3</source>
        <translation>Regolazione a tensione costante</translation>
    </message>
    <message>
        <source>locStateKaco4</source>
        <translation>Immissione</translation>
    </message>
    <message>
        <source>locStateKaco5</source>
        <translation>Immissione con limitazione di potenza</translation>
    </message>
    <message>
        <source>locStateKaco6</source>
        <translation>Immissione alla massima potenza</translation>
    </message>
    <message>
        <source>locStateKaco7</source>
        <translation>Autotest in corso</translation>
    </message>
    <message>
        <source>locStateKaco8</source>
        <translation>Modalità test</translation>
    </message>
    <message>
        <source>locStateKaco11</source>
        <translation>Limitazione di potenza</translation>
    </message>
    <message>
        <source>locStateKaco15</source>
        <translation>Spegnimento notturno</translation>
    </message>
    <message>
        <source>locStateKaco29</source>
        <translation>Monitoraggio dei guasti verso terra</translation>
    </message>
    <message>
        <source>locStateKaco60</source>
        <translation>Tensione FV troppo alta</translation>
    </message>
    <message>
        <source>locStateKaco63</source>
        <translation>Valori di misura</translation>
    </message>
    <message>
        <source>locStateKaco64</source>
        <translation>Valori di misura</translation>
    </message>
    <message>
        <source>locStateKaco74</source>
        <translation>Modalità potenza reattiva</translation>
    </message>
    <message>
        <source>locStateKaco75</source>
        <translation>In attesa della connessione alla rete</translation>
    </message>
    <message>
        <source>locStateKaco79</source>
        <translation>Misura dell'isolamento</translation>
    </message>
</context>
<context>
    <name>VendorDataSputnik</name>
    <message>
        <source>locStateSputnik20101</source>
        <translation>Errore dispositivo 101</translation>
    </message>
    <message>
        <source>locStateSputnik20102</source>
        <translation>Errore dispositivo 102</translation>
    </message>
    <message>
        <source>locStateSputnik20103</source>
        <translation>Errore dispositivo 103</translation>
    </message>
    <message>
        <source>locStateSputnik20104</source>
        <translation>Errore dispositivo 104</translation>
    </message>
    <message>
        <source>locStateSputnik20105</source>
        <translation>Errore nella misura dell'isolamento</translation>
    </message>
    <message>
        <source>locStateSputnik20106</source>
        <translation>Errore nella misura dell'isolamento</translation>
    </message>
    <message>
        <source>locStateSputnik20107</source>
        <translation>Errore dispositivo 107</translation>
    </message>
    <message>
        <source>locStateSputnik20108</source>
        <translation>Errore dispositivo 108</translation>
    </message>
    <message>
        <source>locStateSputnik20109</source>
        <translation>Errore dispositivo 109</translation>
    </message>
    <message>
        <source>locStateSputnik20110</source>
        <translation>Errore dispositivo 110</translation>
    </message>
    <message>
        <source>locStateSputnik20111</source>
        <translation>Errore dispositivo 111</translation>
    </message>
    <message>
        <source>locStateSputnik20112</source>
        <translation>Errore dispositivo 112</translation>
    </message>
    <message>
        <source>locStateSputnik20113</source>
        <translation>Errore dispositivo 113</translation>
    </message>
    <message>
        <source>locStateSputnik20114</source>
        <translation>Corrente di guasto troppo alta</translation>
    </message>
    <message>
        <source>locStateSputnik20115</source>
        <translation>Tensione di rete troppo alta</translation>
    </message>
    <message>
        <source>locStateSputnik20116</source>
        <translation>Tensione di rete troppo bassa</translation>
    </message>
    <message>
        <source>locStateSputnik20117</source>
        <translation>Frequenza di rete troppo alta</translation>
    </message>
    <message>
        <source>locStateSputnik20118</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>locStateSputnik20119</source>
        <translation>Uac 10 min troppo alta</translation>
    </message>
    <message>
        <source>locStateSputnik20120</source>
        <translation>Errore dispositivo 120</translation>
    </message>
    <message>
        <source>locStateSputnik20121</source>
        <translation>Errore dispositivo 121</translation>
    </message>
    <message>
        <source>locStateSputnik20122</source>
        <translation>Frequenza di rete troppo bassa</translation>
    </message>
    <message>
        <source>locStateSputnik20123</source>
        <translation>Corrente continua in rete troppo alta</translation>
    </message>
    <message>
        <source>locStateSputnik20124</source>
        <translation>Errore dispositivo 124</translation>
    </message>
    <message>
        <source>locStateSputnik20125</source>
        <translation>Errore dispositivo 125</translation>
    </message>
    <message>
        <source>locStateSputnik20126</source>
        <translation>Sovratensione all'ingresso CC</translation>
    </message>
    <message>
        <source>locStateSputnik20127</source>
        <translation>Sovracorrente all'ingresso CC</translation>
    </message>
    <message>
        <source>locStateSputnik20128</source>
        <translation>Errore dispositivo 128</translation>
    </message>
    <message>
        <source>locStateSputnik20129</source>
        <translation>Senso ciclico errato</translation>
    </message>
    <message>
        <source>locStateSputnik20130</source>
        <translation>Errore dispositivo 130</translation>
    </message>
    <message>
        <source>locStateSputnik20132</source>
        <translation>Errore dispositivo 132</translation>
    </message>
    <message>
        <source>locStateSputnik20133</source>
        <translation>Errore dispositivo 133</translation>
    </message>
    <message>
        <source>locStateSputnik20135</source>
        <translation>Errore dispositivo 135</translation>
    </message>
    <message>
        <source>locStateSputnik20136</source>
        <translation>Errore dispositivo 136</translation>
    </message>
    <message>
        <source>locStateSputnik20137</source>
        <translation>Errore dispositivo 137</translation>
    </message>
    <message>
        <source>locStateSputnik20138</source>
        <translation>Errore dispositivo 138</translation>
    </message>
    <message>
        <source>locStateSputnik20139</source>
        <translation>Errore dispositivo 139</translation>
    </message>
    <message>
        <source>locStateSputnik20140</source>
        <translation>Errore dispositivo 140</translation>
    </message>
    <message>
        <source>locStateSputnik20141</source>
        <translation>Errore dispositivo 141</translation>
    </message>
    <message>
        <source>locStateSputnik20142</source>
        <translation>Errore dispositivo 142</translation>
    </message>
    <message>
        <source>locStateSputnik20143</source>
        <translation>Errore dispositivo 143</translation>
    </message>
    <message>
        <source>locStateSputnik20144</source>
        <translation>Errore dispositivo 144</translation>
    </message>
    <message>
        <source>locStateSputnik20145</source>
        <translation>Ventilatore difettoso</translation>
    </message>
    <message>
        <source>locStateSputnik20146</source>
        <translation>Errore dispositivo 146</translation>
    </message>
    <message>
        <source>locStateSputnik20147</source>
        <translation>Errore dispositivo 147</translation>
    </message>
    <message>
        <source>locStateSputnik20148</source>
        <translation>Errore dispositivo 148</translation>
    </message>
    <message>
        <source>locStateSputnik20150</source>
        <translation>Salto della corrente di guasto</translation>
    </message>
    <message>
        <source>locStateSputnik20151</source>
        <translation>Salto della corrente di guasto</translation>
    </message>
    <message>
        <source>locStateSputnik20153</source>
        <translation>Errore dispositivo 153</translation>
    </message>
    <message>
        <source>locStateSputnik20156</source>
        <translation>Errore dispositivo 156</translation>
    </message>
    <message>
        <source>locStateSputnik20157</source>
        <translation>Mancanza di fase</translation>
    </message>
    <message>
        <source>locStateSputnik20158</source>
        <translation>Errore dispositivo 158</translation>
    </message>
    <message>
        <source>locStateSputnik20159</source>
        <translation>Errore dispositivo 159</translation>
    </message>
    <message>
        <source>locStateSputnik20160</source>
        <translation>Errore dispositivo 160</translation>
    </message>
    <message>
        <source>locStateSputnik20161</source>
        <translation>Errore dispositivo 161</translation>
    </message>
    <message>
        <source>locStateSputnik20163</source>
        <translation>Errore dispositivo 163</translation>
    </message>
    <message>
        <source>locStateSputnik20164</source>
        <translation>Corrente di guasto troppo alta</translation>
    </message>
    <message>
        <source>locStateSputnik20165</source>
        <translation>Tensione di rete troppo alta</translation>
    </message>
    <message>
        <source>locStateSputnik20166</source>
        <translation>Tensione di rete troppo bassa</translation>
    </message>
    <message>
        <source>locStateSputnik20167</source>
        <translation>Frequenza di rete troppo alta</translation>
    </message>
    <message>
        <source>locStateSputnik20168</source>
        <translation>Funzionamento in isola</translation>
    </message>
    <message>
        <source>locStateSputnik20169</source>
        <translation>Uac 10 min troppo alta</translation>
    </message>
    <message>
        <source>locStateSputnik20170</source>
        <translation>Errore dispositivo 170</translation>
    </message>
    <message>
        <source>locStateSputnik20171</source>
        <translation>Errore dispositivo 171</translation>
    </message>
    <message>
        <source>locStateSputnik20172</source>
        <translation>Frequenza di rete troppo bassa</translation>
    </message>
    <message>
        <source>locStateSputnik20173</source>
        <translation>Corrente continua in rete troppo alta</translation>
    </message>
    <message>
        <source>locStateSputnik20174</source>
        <translation>Errore dispositivo 174</translation>
    </message>
    <message>
        <source>locStateSputnik20175</source>
        <translation>Errore dispositivo 175</translation>
    </message>
    <message>
        <source>locStateSputnik20176</source>
        <translation>Sovratemperatura dello stadio di potenza</translation>
    </message>
    <message>
        <source>locStateSputnik20177</source>
        <translation>Errore dispositivo 177</translation>
    </message>
    <message>
        <source>locStateSputnik20178</source>
        <translation>Errore dispositivo 178</translation>
    </message>
    <message>
        <source>locStateSputnik20179</source>
        <translation>Errore dispositivo 179</translation>
    </message>
    <message>
        <source>locStateSputnik20180</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>locStateSputnik20185</source>
        <translation>Errore dispositivo 185</translation>
    </message>
    <message>
        <source>locStateSputnik20186</source>
        <translation>Errore dispositivo 186</translation>
    </message>
    <message>
        <source>locStateSputnik20187</source>
        <translation>Errore dispositivo 187</translation>
    </message>
    <message>
        <source>locStateSputnik20188</source>
        <translation>Errore dispositivo 188</translation>
    </message>
    <message>
        <source>locStateSputnik20189</source>
        <translation>Fase / neutro invertiti</translation>
    </message>
    <message>
        <source>locStateSputnik20191</source>
        <translation>Errore di limitazione</translation>
    </message>
    <message>
        <source>locStateSputnik20198</source>
        <translation>Errore dispositivo 198</translation>
    </message>
    <message>
        <source>locStateSputnik20002</source>
        <translation>Irraggiamento insufficiente</translation>
    </message>
    <message>
        <source>locStateSputnik20003</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>locStateSputnik20004</source>
        <translation>Funzionamento al MPP</translation>
    </message>
    <message>
        <source>locStateSputnik20006</source>
        <translation>Funzionamento a potenza max.</translation>
    </message>
    <message>
        <source>locStateSputnik20007</source>
        <translation>Limitazione per temperatura</translation>
    </message>
    <message>
        <source>locStateSputnik20008</source>
        <translation>Funzionamento in rete</translation>
    </message>
    <message>
        <source>locStateSputnik20009</source>
        <translation>Limitazione Idc</translation>
    </message>
    <message>
        <source>locStateSputnik20010</source>
        <translation>Limitazione Iac</translation>
    </message>
    <message>
        <source>locStateSputnik20011</source>
        <translation>Modalità test</translation>
    </message>
    <message>
        <source>locStateSputnik20012</source>
        <translation>Telecomandato</translation>
    </message>
    <message>
        <source>locStateSputnik20013</source>
        <translation>Ritardo di riavvio</translation>
    </message>
    <message>
        <source>locStateSputnik20014</source>
        <translation>Limitazione Pac</translation>
    </message>
    <message>
        <source>locStateSputnik20015</source>
        <translation>Limitazione per frequenza</translation>
    </message>
    <message>
        <source>locStateSputnik20016</source>
        <translation>Funzionamento cos phi</translation>
    </message>
    <message>
        <source>locStateSputnik20017</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>locStateSputnik20018</source>
        <translation>Funzionamento con potenza reattiva</translation>
    </message>
    <message>
        <source>locStateSputnik20019</source>
        <translation>In attesa della rete</translation>
    </message>
    <message>
        <source>locStateSputnik20021</source>
        <translation>Rilevamento isola</translation>
    </message>
    <message>
        <source>locStateSputnik20022</source>
        <translation>In attesa dell'abilitazione</translation>
    </message>
    <message>
        <source>locStateSputnik20023</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>locStateSputnik20024</source>
        <translation>LT non pronto</translation>
    </message>
    <message>
        <source>locStateSputnik20050</source>
        <translation>Programmazione firmware</translation>
    </message>
    <message>
        <source>locStateSputnik20131</source>
        <translation>Interruttore principale spento</translation>
    </message>
    <message>
        <source>locStateSputnik20154</source>
        <translation>Disinserzione 1</translation>
    </message>
    <message>
        <source>locStateSputnik20155</source>
        <translation>Disinserzione 2</translation>
    </message>
</context>
<context>
    <name>VendorDataRefu</name>
    <message>
        <source>locErrorRefu0</source>
        <translation>Gestione errori</translation>
    </message>
    <message>
        <source>locErrorRefu1</source>
        <translation>Inizializzazione (SOLREG)</translation>
    </message>
    <message>
        <source>locErrorRefu2</source>
        <translation>Inizializzazione (SOLREG)</translation>
    </message>
    <message>
        <source>locErrorRefu3</source>
        <translation>Errore di parametro</translation>
    </message>
    <message>
        <source>locErrorRefu4</source>
        <translation>Errore EEPROM</translation>
    </message>
    <message>
        <source>locErrorRefu5</source>
        <translation>Sovratensione CC</translation>
    </message>
    <message>
        <source>locErrorRefu6</source>
        <translation>Sottotensione CC</translation>
    </message>
    <message>
        <source>locErrorRefu7</source>
        <translation>Sovracorrente CC</translation>
    </message>
    <message>
        <source>locErrorRefu8</source>
        <translation>Sovracorrente CA</translation>
    </message>
    <message>
        <source>locErrorRefu9</source>
        <translation>Sovratensione CA L1</translation>
    </message>
    <message>
        <source>locErrorRefu10</source>
        <translation>Sovratensione CA L2</translation>
    </message>
    <message>
        <source>locErrorRefu11</source>
        <translation>Sovratensione CA L3</translation>
    </message>
    <message>
        <source>locErrorRefu12</source>
        <translation>Sottotensione CA L1</translation>
    </message>
    <message>
        <source>locErrorRefu13</source>
        <translation>Sottotensione CA L2</translation>
    </message>
    <message>
        <source>locErrorRefu14</source>
        <translation>Sottotensione CA L3</translation>
    </message>
    <message>
        <source>locErrorRefu15</source>
        <translation>Sovrafrequenza</translation>
    </message>
    <message>
        <source>locErrorRefu16</source>
        <translation>Sottofrequenza</translation>
    </message>
    <message>
        <source>locErrorRefu17</source>
        <translation>Salto di impedenza di rete</translation>
    </message>
    <message>
        <source>locErrorRefu18</source>
        <translation>Guasto di isolamento</translation>
    </message>
    <message>
        <source>locErrorRefu19</source>
        <translation>Corrente di guasto</translation>
    </message>
    <message>
        <source>locErrorRefu20</source>
        <translation>Salto della corrente di guasto</translation>
    </message>
    <message>
        <source>locErrorRefu21</source>
        <translation>Componente continua nella corrente di rete</translation>
    </message>
    <message>
        <source>locErrorRefu22</source>
        <translation>Guasto del relè di rete</translation>
    </message>
    <message>
        <source>locErrorRefu23</source>
        <translation>Messaggio di guasto SP</translation>
    </message>
    <message>
        <source>locErrorRefu24</source>
        <translation>Sovratemperatura SP</translation>
    </message>
    <message>
        <source>locErrorRefu25</source>
        <translation>Sovratemperatura SP 1</translation>
    </message>
    <message>
        <source>locErrorRefu26</source>
        <translation>Sovratemperatura SP 2</translation>
    </message>
    <message>
        <source>locErrorRefu27</source>
        <translation>Sovratemperatura SP 4</translation>
    </message>
    <message>
        <source>locErrorRefu28</source>
        <translation>Sovratemperatura SP 4</translation>
    </message>
    <message>
        <source>locErrorRefu29</source>
        <translation>Sovratemperatura 1</translation>
    </message>
    <message>
        <source>locErrorRefu30</source>
        <translation>Sovratemperatura 2</translation>
    </message>
    <message>
        <source>locErrorRefu31</source>
        <translation>Sovratemperatura 3</translation>
    </message>
    <message>
        <source>locErrorRefu32</source>
        <translation>Sovratemperatura 4</translation>
    </message>
    <message>
        <source>locErrorRefu33</source>
        <translation>Sovratemperatura 5</translation>
    </message>
    <message>
        <source>locErrorRefu34</source>
        <translation>Guasto ventilatore</translation>
    </message>
    <message>
        <source>locErrorRefu35</source>
        <translation>Guasto alimentazione ausiliaria</translation>
    </message>
    <message>
        <source>locErrorRefu36</source>
        <translation>Tensione circuito intermedio</translation>
    </message>
    <message>
        <source>locErrorRefu37</source>
        <translation>Asimmetria circuito intermedio</translation>
    </message>
    <message>
        <source>locErrorRefu38</source>
        <translation>Guasto driver</translation>
    </message>
    <message>
        <source>locErrorRefu39</source>
        <translation>Guasto misura corrente</translation>
    </message>
    <message>
        <source>locErrorRefu40</source>
        <translation>Guasto misura tensione</translation>
    </message>
    <message>
        <source>locErrorRefu41</source>
        <translation>Guasto sensore di temperatura</translation>
    </message>
    <message>
        <source>locErrorRefu42</source>
        <translation>Errore di autotest</translation>
    </message>
    <message>
        <source>locErrorRefu43</source>
        <translation>Watchdog</translation>
    </message>
    <message>
        <source>locErrorRefu44</source>
        <translation>Errore di checksum</translation>
    </message>
    <message>
        <source>locErrorRefu45</source>
        <translation>INV: ?</translation>
    </message>
    <message>
        <source>locErrorRefu46</source>
        <translation>Impostazione paese non valida</translation>
    </message>
    <message>
        <source>locErrorRefu47</source>
        <translation>Timeout SOLREG</translation>
    </message>
    <message>
        <source>locErrorRefu48</source>
        <translation>Timeout SP</translation>
    </message>
    <message>
        <source>locErrorRefu49</source>
        <translation>Protezione da sovratensioni intervenuta</translation>
    </message>
    <message>
        <source>locErrorRefu50</source>
        <translation>Sezionatore CC aperto</translation>
    </message>
    <message>
        <source>locErrorRefu51</source>
        <translation>Guasto contattore CA</translation>
    </message>
    <message>
        <source>locErrorRefu52</source>
        <translation>Arresto di emergenza</translation>
    </message>
    <message>
        <source>locErrorRefu53</source>
        <translation>Spegnimento esterno</translation>
    </message>
    <message>
        <source>locErrorRefu54</source>
        <translation>Guasto monitoraggio rete</translation>
    </message>
    <message>
        <source>locErrorRefu55</source>
        <translation>Rilevamento isola</translation>
    </message>
    <message>
        <source>locErrorRefu56</source>
        <translation>Riavvio del sistema</translation>
    </message>
    <message>
        <source>locErrorRefu57</source>
        <translation>Sovratemperatura 6&lt;br /&gt;</translation>
    </message>
    <message>
        <source>locErrorRefu58</source>
        <translation>Riavvio del sistema</translation>
    </message>
    <message>
        <source>locErrorRefu59</source>
        <translation>Sequenza delle fasi errata</translation>
    </message>
    <message>
        <source>locErrorRefu60</source>
        <translation>Limitazione di potenza attiva</translation>
    </message>
    <message>
        <source>locErrorRefu61</source>
        <translation>Media 10 minuti tensione di rete</translation>
    </message>
    <message>
        <source>locErrorRefu62</source>
        <translation>Errore scheda di memoria</translation>
    </message>
    <message>
        <source>locErrorRefu63</source>
        <translation>Errore orologio in tempo reale</translation>
    </message>
    <message>
        <source>locErrorRefu64</source>
        <translation>Comunicazione display</translation>
    </message>
    <message>
        <source>locErrorRefu65</source>
        <translation>Comunicazione RS485</translation>
    </message>
    <message>
        <source>locErrorRefu66</source>
        <translation>Errore firmware</translation>
    </message>
    <message>
        <source>locErrorRefu67</source>
        <translation>Errore di configurazione</translation>
    </message>
    <message>
        <source>locErrorRefu68</source>
        <translation>Test anti-isola</translation>
    </message>
    <message>
        <source>locErrorRefu69</source>
        <translation>Comunicaz. interna</translation>
    </message>
    <message>
        <source>locErrorRefu128</source>
        <translation>Tensione CC 2</translation>
    </message>
    <message>
        <source>locErrorRefu129</source>
        <translation>Corrente CC 2</translation>
    </message>
    <message>
        <source>locErrorRefu130</source>
        <translation>Tensione CA 2</translation>
    </message>
    <message>
        <source>locErrorRefu131</source>
        <translation>Corrente CA 2</translation>
    </message>
    <message>
        <source>locErrorRefu132</source>
        <translation>Frequenza di rete 2</translation>
    </message>
    <message>
        <source>locErrorRefu133</source>
        <translation>Resistenza di isolamento 2</translation>
    </message>
    <message>
        <source>locErrorRefu134</source>
        <translation>Temperatura dissipatore 2</translation>
    </message>
    <message>
        <source>locErrorRefu135</source>
        <translation>Data non valida</translation>
    </message>
    <message>
        <source>locErrorRefu136</source>
        <translation>Ora errata</translation>
    </message>
    <message>
        <source>locErrorRefu137</source>
        <translation>Sincronizzazione orario</translation>
    </message>
    <message>
        <source>locErrorRefu138</source>
        <translation>Batteria orologio scarica</translation>
    </message>
    <message>
        <source>locErrorRefu139</source>
        <translation>Ora errata</translation>
    </message>
    <message>
        <source>locErrorRefu140</source>
        <translation>Memoria datalogger piena</translation>
    </message>
    <message>
        <source>locErrorRefu141</source>
        <translation>Dati di rendimento persi</translation>
    </message>
    <message>
        <source>locErrorRefu142</source>
        <translation>Memoria eventi piena</translation>
    </message>
    <message>
        <source>locErrorRefu143</source>
        <translation>Set di parametri modificato</translation>
    </message>
    <message>
        <source>locErrorRefu144</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>locErrorRefu145</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>locErrorRefu146</source>
        <translation>Aggiornamento firmware avviato</translation>
    </message>
    <message>
        <source>locErrorRefu147</source>
        <translation>Aggiornamento firmware non riuscito</translation>
    </message>
    <message>
        <source>locErrorRefu148</source>
        <translation>Aggiornamento firmware completato</translation>
    </message>
    <message>
        <source>locErrorRefu149</source>
        <translation>Errore modem</translation>
    </message>
    <message>
        <source>locErrorRefu150</source>
        <translation>Errore Ethernet</translation>
    </message>
    <message>
        <source>locErrorRefu151</source>
        <translation>Connessione al portale non riuscita</translation>
    </message>
    <message>
        <source>locErrorRefu152</source>
        <translation>Invio e-mail non riuscito</translation>
    </message>
    <message>
        <source>locErrorRefu153</source>
        <translation>Ricevitore di telecomando centralizzato</translation>
    </message>
    <message>
        <source>locErrorRefu154</source>
        <translation>Riduzione di potenza 0 %</translation>
    </message>
    <message>
        <source>locErrorRefu155</source>
        <translation>Riduzione di potenza 30 %</translation>
    </message>
    <message>
        <source>locErrorRefu156</source>
        <translation>Riduzione di potenza 60 %</translation>
    </message>
    <message>
        <source>locErrorRefu157</source>
        <translation>Riduzione di potenza 100 %</translation>
    </message>
    <message>
        <source>locErrorRefu158</source>
        <translation>Setpoint potenza reattiva</translation>
    </message>
    <message>
        <source>locErrorRefu159</source>
        <translation>Curva caratteristica Q(U)</translation>
    </message>
    <message>
        <source>locErrorRefu160</source>
        <translation>Curva caratteristica P(f)</translation>
    </message>
    <message>
        <source>locErrorRefu161</source>
        <translation>Supporto alla rete attivo</translation>
    </message>
    <message>
        <source>locErrorRefu162</source>
        <translation>Superamento dei buchi di tensione</translation>
    </message>
    <message>
        <source>locErrorRefu163</source>
        <translation>Corrente di stringa 1</translation>
    </message>
    <message>
        <source>locErrorRefu164</source>
        <translation>Corrente di stringa 2</translation>
    </message>
    <message>
        <source>locErrorRefu165</source>
        <translation>Corrente di stringa 3</translation>
    </message>
    <message>
        <source>locErrorRefu166</source>
        <translation>Corrente di stringa 4</translation>
    </message>
    <message>
        <source>locErrorRefu167</source>
        <translation>Corrente di stringa 5</translation>
    </message>
    <message>
        <source>locErrorRefu168</source>
        <translation>Corrente di stringa 6</translation>
    </message>
    <message>
        <source>locErrorRefu169</source>
        <translation>Corrente di stringa 7</translation>
    </message>
    <message>
        <source>locErrorRefu170</source>
        <translation>Corrente di stringa 8</translation>
    </message>
    <message>
        <source>locErrorRefu171</source>
        <translation>Corrente di stringa 9</translation>
    </message>
    <message>
        <source>locErrorRefu172</source>
        <translation>Corrente di stringa 10</translation>
    </message>
    <message>
        <source>locErrorRefu173</source>
        <translation>Corrente di stringa 11</translation>
    </message>
    <message>
        <source>locErrorRefu174</source>
        <translation>Corrente di stringa 12</translation>
    </message>
    <message>
        <source>locErrorRefu175</source>
        <translation>Corrente di stringa 13</translation>
    </message>
    <message>
        <source>locErrorRefu176</source>
        <translation>Corrente di stringa 14</translation>
    </message>
    <message>
        <source>locErrorRefu177</source>
        <translation>&lt;br /&gt;</translation>
    </message>
    <message>
        <source>locErrorRefu178</source>
        <translation>Guasto monitoraggio stringhe</translation>
    </message>
    <message>
        <source>locErrorRefu179</source>
        <translation>Fusibile di stringa difettoso</translation>
    </message>
    <message>
        <source>locErrorRefu180</source>
        <translation>Scostamento corrente di stringa</translation>
    </message>
    <message>
        <source>locErrorRefu181</source>
        <translation>Quadro di campo</translation>
    </message>
    <message>
        <source>locErrorRefu182</source>
        <translation>Protezione sovratensioni CC</translation>
    </message>
    <message>
        <source>locErrorRefu183</source>
        <translation>Protezione sovratensioni CA</translation>
    </message>
    <message>
        <source>locErrorRefu184</source>
        <translation>Monitoraggio guasto a terra</translation>
    </message>
    <message>
        <source>locErrorRefu185</source>
        <translation>Guasto di messa a terra</translation>
    </message>
    <message>
        <source>locErrorRefu186</source>
        <translation>Temperatura dell'armadio</translation>
    </message>
    <message>
        <source>locErrorRefu187</source>
        <translation>Umidità dell'armadio</translation>
    </message>
    <message>
        <source>locErrorRefu188</source>
        <translation>Porta dell'armadio aperta</translation>
    </message>
    <message>
        <source>locErrorRefu189</source>
        <translation>Filtro intasato</translation>
    </message>
    <message>
        <source>locErrorRefu190</source>
        <translation>Ventilatore 1</translation>
    </message>
    <message>
        <source>locErrorRefu191</source>
        <translation>Ventilatore 2</translation>
    </message>
    <message>
        <source>locErrorRefu192</source>
        <translation>Ventilatore 3</translation>
    </message>
    <message>
        <source>locErrorRefu193</source>
        <translation>Ventilatore 4</translation>
    </message>
    <message>
        <source>locErrorRefu194</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>locErrorRefu195</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <source>locErrorRefu196</source>
        <translation>Tensione ausiliaria 24 V</translation>
    </message>
    <message>
        <source>locErrorRefu197</source>
        <translation>Tensione ausiliaria 15 V</translation>
    </message>
    <message>
        <source>locErrorRefu198</source>
        <translation>Tensione ausiliaria 5 V</translation>
    </message>
    <message>
        <source>locErrorRefu199</source>
        <translation>Funzionamento con UPS</translation>
    </message>
    <message>
        <source>locErrorRefu200</source>
        <translation>Batteria UPS</translation>
    </message>
    <message>
        <source>locErrorRefu201</source>
        <translation>Interruttore di media tensione</translation>
    </message>
    <message>
        <source>locErrorRefu202</source>
        <translation>Temperatura del trasformatore</translation>
    </message>
    <message>
        <source>locErrorRefu203</source>
        <translation>Protezione del trasformatore</translation>
    </message>
    <message>
        <source>locErrorRefu204</source>
        <translation>Relè di protezione di rete</translation>
    </message>
    <message>
        <source>locErrorRefu205</source>
        <translation>Protezione di interfaccia centrale</translation>
    </message>
    <message>
        <source>locErrorRefu206</source>
        <translation>Spegnimento remoto</translation>
    </message>
    <message>
        <source>locErrorRefu207</source>
        <translation>Guasto master/slave</translation>
    </message>
    <message>
        <source>locErrorRefu208</source>
        <translation>Commutazione master/slave</translation>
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
        <translation>Errore bus</translation>
    </message>
    <message>
        <source>locErrorRefu213</source>
        <translation>Errore bus CAN</translation>
    </message>
    <message>
        <source>locErrorRefu214</source>
        <translation>Errore sensore irraggiamento</translation>
    </message>
    <message>
        <source>locErrorRefu215</source>
        <translation>Errore sensore temperatura modulo</translation>
    </message>
    <message>
        <source>locErrorRefu216</source>
        <translation>Errore sensore temperatura ambiente</translation>
    </message>
    <message>
        <source>locErrorRefu217</source>
        <translation>Errore sensore velocità del vento</translation>
    </message>
    <message>
        <source>locErrorRefu218</source>
        <translation>Errore contatore di energia</translation>
    </message>
    <message>
        <source>locErrorRefu219</source>
        <translation>Impulso contatore</translation>
    </message>
    <message>
        <source>locErrorRefu220</source>
        <translation>Inseguitore MPP 1</translation>
    </message>
    <message>
        <source>locErrorRefu221</source>
        <translation>Inseguitore MPP 2</translation>
    </message>
    <message>
        <source>locErrorRefu222</source>
        <translation>Inseguitore MPP 3</translation>
    </message>
    <message>
        <source>locErrorRefu223</source>
        <translation>Ricerca MPP</translation>
    </message>
    <message>
        <source>locErrorRefu224</source>
        <translation>Tensione di avvio non raggiunta</translation>
    </message>
    <message>
        <source>locErrorRefu225</source>
        <translation>Potenza di immissione troppo bassa</translation>
    </message>
    <message>
        <source>locErrorRefu226</source>
        <translation>Soglia di spegnimento</translation>
    </message>
    <message>
        <source>locErrorRefu227</source>
        <translation>Modalità notturna</translation>
    </message>
    <message>
        <source>locErrorRefu228</source>
        <translation>Modalità standby</translation>
    </message>
    <message>
        <source>locErrorRefu229</source>
        <translation>Modalità assistenza</translation>
    </message>
    <message>
        <source>locErrorRefu230</source>
        <translation>Intervallo di assistenza raggiunto</translation>
    </message>
    <message>
        <source>locErrorRefu231</source>
        <translation>Ore di funzionamento</translation>
    </message>
    <message>
        <source>locErrorRefu232</source>
        <translation>Cicli di commutazione</translation>
    </message>
    <message>
        <source>locErrorRefu233</source>
        <translation>Comunicazione SP</translation>
    </message>
    <message>
        <source>locErrorRefu234</source>
        <translation>Messaggio di guasto SP</translation>
    </message>
    <message>
        <source>locErrorRefu235</source>
        <translation>Reset SP</translation>
    </message>
    <message>
        <source>locErrorRefu236</source>
        <translation>Versione software SP</translation>
    </message>
    <message>
        <source>locErrorRefu237</source>
        <translation>Potenza nominale</translation>
    </message>
    <message>
        <source>locErrorRefu238</source>
        <translation>900000</translation>
    </message>
    <message>
        <source>locErrorRefu239</source>
        <translation>Numero di serie non valido</translation>
    </message>
    <message>
        <source>locErrorRefu240</source>
        <translation>Tipo di apparecchio sconosciuto</translation>
    </message>
    <message>
        <source>locErrorRefu241</source>
        <translation>Limitazione dell'immissione</translation>
    </message>
    <message>
        <source>locErrorRefu242</source>
        <translation>Setpoint potenza attiva</translation>
    </message>
    <message>
        <source>locErrorRefu243</source>
        <translation>Rampa di potenza attiva</translation>
    </message>
    <message>
        <source>locErrorRefu244</source>
        <translation>Setpoint fattore di potenza</translation>
    </message>
    <message>
        <source>locErrorRefu245</source>
        <translation>Fattore di potenza sottoeccitato</translation>
    </message>
    <message>
        <source>locErrorRefu246</source>
        <translation>Fattore di potenza sovraeccitato</translation>
    </message>
    <message>
        <source>locErrorRefu247</source>
        <translation>Limite di potenza reattiva</translation>
    </message>
    <message>
        <source>locErrorRefu248</source>
        <translation>Disattivazione cos phi</translation>
    </message>
    <message>
        <source>locErrorRefu249</source>
        <translation>Setpoint cos phi</translation>
    </message>
    <message>
        <source>locErrorRefu250</source>
        <translation>Attivazione cos phi</translation>
    </message>
    <message>
        <source>locStateRefu0</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>locStateRefu1</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>locStateRefu2</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>locStateRefu3</source>
        <translation>Stand-by</translation>
    </message>
    <message>
        <source>locStateRefu4</source>
        <translation>In funzione</translation>
    </message>
    <message>
        <source>locStateRefu5</source>
        <translation>Arresto programmato</translation>
    </message>
    <message>
        <source>locStateRefu6</source>
        <translation>Arresto breve</translation>
    </message>
    <message>
        <source>locStateRefu7</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>locStateRefu8</source>
        <translation>Test</translation>
    </message>
</context>
</TS>
