<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>VendorDataKaco</name>
    <message>
        <source>locErrorKaco10</source>
        <translation>Température trop élevée dans l'appareil</translation>
    </message>
    <message>
        <source>locErrorKaco12</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>locErrorKaco13</source>
        <translation>Surtension</translation>
    </message>
    <message>
        <source>locErrorKaco14</source>
        <translation>Défaut réseau</translation>
    </message>
    <message>
        <source>locErrorKaco18</source>
        <translation>Coupure sur courant de défaut</translation>
    </message>
    <message>
        <source>locErrorKaco19</source>
        <translation>Défaut d'isolement</translation>
    </message>
    <message>
        <source>locErrorKaco30</source>
        <translation>Défaut du transformateur de courant</translation>
    </message>
    <message>
        <source>locErrorKaco31</source>
        <translation>Défaut du dispositif différentiel</translation>
    </message>
    <message>
        <source>locErrorKaco32</source>
        <translation>Erreur d'autotest</translation>
    </message>
    <message>
        <source>locErrorKaco33</source>
        <translation>Défaut d'injection DC</translation>
    </message>
    <message>
        <source>locErrorKaco34</source>
        <translation>Défaut de communication interne</translation>
    </message>
    <message>
        <source>locErrorKaco35</source>
        <translation>Arrêt de protection (logiciel)</translation>
    </message>
    <message>
        <source>locErrorKaco36</source>
        <translation>Arrêt de protection (matériel)</translation>
    </message>
    <message>
        <source>locErrorKaco38</source>
        <translation>Surtension du générateur PV</translation>
    </message>
    <message>
        <source>locErrorKaco41</source>
        <translation>Sous-tension réseau L1</translation>
    </message>
    <message>
        <source>locErrorKaco42</source>
        <translation>Surtension réseau L1</translation>
    </message>
    <message>
        <source>locErrorKaco43</source>
        <translation>Sous-tension réseau L2</translation>
    </message>
    <message>
        <source>locErrorKaco44</source>
        <translation>Surtension réseau L2</translation>
    </message>
    <message>
        <source>locErrorKaco45</source>
        <translation>Sous-tension réseau L3</translation>
    </message>
    <message>
        <source>locErrorKaco46</source>
        <translation>Surtension réseau L3</translation>
    </message>
    <message>
        <source>locErrorKaco47</source>
        <translation>Défaut réseau : tension entre phases</translation>
    </message>
    <message>
        <source>locErrorKaco48</source>
        <translation>Sous-fréquence réseau</translation>
    </message>
    <message>
        <source>locErrorKaco49</source>
        <translation>Surfréquence réseau</translation>
    </message>
    <message>
        <source>locErrorKaco50</source>
        <translation>Défaut réseau : tension moyenne trop élevée</translation>
    </message>
    <message>
        <source>locErrorKaco57</source>
        <translation>Attente de la remise en service</translation>
    </message>
    <message>
        <source>locErrorKaco58</source>
        <translation>Surchauffe de la carte de commande</translation>
    </message>
    <message>
        <source>locErrorKaco59</source>
        <translation>Erreur d'autotest</translation>
    </message>
    <message>
        <source>locErrorKaco67</source>
        <translation>Défaut de l'étage de puissance</translation>
    </message>
    <message>
        <source>locErrorKaco70</source>
        <translation>Défaut du ventilateur</translation>
    </message>
    <message>
        <source>locErrorKaco71</source>
        <translation>Surchauffe de l'étage de puissance</translation>
    </message>
    <message>
        <source>locErrorKaco72</source>
        <translation>Défaut du relais réseau</translation>
    </message>
    <message>
        <source>locErrorKaco73</source>
        <translation>Veille après défaut réseau</translation>
    </message>
    <message>
        <source>locErrorKaco80</source>
        <translation>Arrêt de sécurité : filtre réseau</translation>
    </message>
    <message>
        <source>locErrorKaco81</source>
        <translation>Arrêt de sécurité : modulation de largeur d'impulsion</translation>
    </message>
    <message>
        <source>locErrorKaco82</source>
        <translation>Arrêt de sécurité : tension du circuit intermédiaire</translation>
    </message>
    <message>
        <source>locErrorKaco83</source>
        <translation>Arrêt de sécurité : mesure de la tension réseau</translation>
    </message>
    <message>
        <source>locErrorKaco84</source>
        <translation>Arrêt de sécurité : mesure du courant réseau</translation>
    </message>
    <message>
        <source>locErrorKaco85</source>
        <translation>Arrêt de sécurité : mesure du courant de défaut</translation>
    </message>
    <message>
        <source>locErrorKaco86</source>
        <translation>Arrêt de sécurité : mesure du courant continu</translation>
    </message>
    <message>
        <source>locErrorKaco87</source>
        <translation>Arrêt de sécurité : tension d'alimentation interne</translation>
    </message>
    <message>
        <source>locErrorKaco88</source>
        <translation>Arrêt de sécurité : surveillance du processeur</translation>
    </message>
    <message>
        <source>locErrorKaco89</source>
        <translation>Arrêt de sécurité : erreur de paramètre</translation>
    </message>
    <message>
        <source>locErrorKaco93</source>
        <translation>Erreur d'autotest : relais réseau</translation>
    </message>
    <message>
        <source>locErrorKaco94</source>
        <translation>Erreur d'autotest : dispositif différentiel</translation>
    </message>
    <message>
        <source>locErrorKaco95</source>
        <translation>Erreur d'autotest : mesure de tension</translation>
    </message>
    <message>
        <source>locErrorKaco96</source>
        <translation>Erreur d'autotest : mesure de fréquence</translation>
    </message>
    <message>
        <source>locErrorKaco97</source>
        <translation>Erreur d'autotest : mesure de courant</translation>
    </message>
    <message>
        <source>locErrorKaco98</source>
        <translation>Erreur d'autotest : mesure d'isolement</translation>
    </message>
    <message>
        <source>locErrorKaco99</source>
        <translation>Erreur d'autotest : capteur de température</translation>
    </message>
    <message>
        <source>locErrorKaco100</source>
        <translation>Arrêt de protection matériel pour surchauffe</translation>
    </message>
    <message>
        <source>locStateKaco0</source>
        <translation>L'onduleur vient de s'activer</translation>
    </message>
    <message>
        <source>locStateKaco1</source>
        <translation>Attente de l'injection</translation>
    </message>
    <message>
        <source>locStateKaco2</source>
        <translation>Attente de l'arrêt</translation>
    </message>
    <message>
        <source>locStateKaco3</source>
        <translation>Régulation à tension constante</translation>
    </message>
    <message>
        <source>locStateKaco4</source>
        <translation>Injection</translation>
    </message>
    <message>
        <source>locStateKaco5</source>
        <translation>Injection avec limitation de puissance</translation>
    </message>
    <message>
        <source>locStateKaco6</source>
        <translation>Injection à puissance maximale</translation>
    </message>
    <message>
        <source>locStateKaco7</source>
        <translation>Autotest en cours</translation>
    </message>
    <message>
        <source>locStateKaco8</source>
        <translation>Mode test</translation>
    </message>
    <message>
        <source>locStateKaco11</source>
        <translation>Limitation de puissance</translation>
    </message>
    <message>
        <source>locStateKaco15</source>
        <translation>Arrêt de nuit</translation>
    </message>
    <message>
        <source>locStateKaco29</source>
        <translation>Surveillance des défauts à la terre</translation>
    </message>
    <message>
        <source>locStateKaco60</source>
        <translation>Tension PV trop élevée</translation>
    </message>
    <message>
        <source>locStateKaco63</source>
        <translation>Valeurs de mesure</translation>
    </message>
    <message>
        <source>locStateKaco64</source>
        <translation>Valeurs de mesure</translation>
    </message>
    <message>
        <source>locStateKaco74</source>
        <translation>Mode puissance réactive</translation>
    </message>
    <message>
        <source>locStateKaco75</source>
        <translation>Attente du raccordement au réseau</translation>
    </message>
    <message>
        <source>locStateKaco79</source>
        <translation>Mesure d'isolement</translation>
    </message>
</context>
<context>
    <name>VendorDataSputnik</name>
    <message>
        <source>locStateSputnik20101</source>
        <translation>Erreur appareil 101</translation>
    </message>
    <message>
        <source>locStateSputnik20102</source>
        <translation>Erreur appareil 102</translation>
    </message>
    <message>
        <source>locStateSputnik20103</source>
        <translation>Erreur appareil 103</translation>
    </message>
    <message>
        <source>locStateSputnik20104</source>
        <translation>Erreur appareil 104</translation>
    </message>
    <message>
        <source>locStateSputnik20105</source>
        <translation>Erreur de mesure d'isolement</translation>
    </message>
    <message>
        <source>locStateSputnik20106</source>
        <translation>Erreur de mesure d'isolement</translation>
    </message>
    <message>
        <source>locStateSputnik20107</source>
        <translation>Erreur appareil 107</translation>
    </message>
    <message>
        <source>locStateSputnik20108</source>
        <translation>Erreur appareil 108</translation>
    </message>
    <message>
        <source>locStateSputnik20109</source>
        <translation>Erreur appareil 109</translation>
    </message>
    <message>
        <source>locStateSputnik20110</source>
        <translation>Erreur appareil 110</translation>
    </message>
    <message>
        <source>locStateSputnik20111</source>
        <translation>Erreur appareil 111</translation>
    </message>
    <message>
        <source>locStateSputnik20112</source>
        <translation>Erreur appareil 112</translation>
    </message>
    <message>
        <source>locStateSputnik20113</source>
        <translation>Erreur appareil 113</translation>
    </message>
    <message>
        <source>locStateSputnik20114</source>
        <translation>Courant de défaut trop élevé</translation>
    </message>
    <message>
        <source>locStateSputnik20115</source>
        <translation>Tension réseau trop élevée</translation>
    </message>
    <message>
        <source>locStateSputnik20116</source>
        <translation>Tension réseau trop basse</translation>
    </message>
    <message>
        <source>locStateSputnik20117</source>
        <translation>Fréquence réseau trop élevée</translation>
    </message>
    <message>
        <source>locStateSputnik20118</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>locStateSputnik20119</source>
        <translation>Uac 10 min trop élevée</translation>
    </message>
    <message>
        <source>locStateSputnik20120</source>
        <translation>Erreur appareil 120</translation>
    </message>
    <message>
        <source>locStateSputnik20121</source>
        <translation>Erreur appareil 121</translation>
    </message>
    <message>
        <source>locStateSputnik20122</source>
        <translation>Fréquence réseau trop basse</translation>
    </message>
    <message>
        <source>locStateSputnik20123</source>
        <translation>Courant continu dans le réseau trop élevé</translation>
    </message>
    <message>
        <source>locStateSputnik20124</source>
        <translation>Erreur appareil 124</translation>
    </message>
    <message>
        <source>locStateSputnik20125</source>
        <translation>Erreur appareil 125</translation>
    </message>
    <message>
        <source>locStateSputnik20126</source>
        <translation>Surtension à l'entrée DC</translation>
    </message>
    <message>
        <source>locStateSputnik20127</source>
        <translation>Surintensité à l'entrée DC</translation>
    </message>
    <message>
        <source>locStateSputnik20128</source>
        <translation>Erreur appareil 128</translation>
    </message>
    <message>
        <source>locStateSputnik20129</source>
        <translation>Sens de rotation incorrect</translation>
    </message>
    <message>
        <source>locStateSputnik20130</source>
        <translation>Erreur appareil 130</translation>
    </message>
    <message>
        <source>locStateSputnik20132</source>
        <translation>Erreur appareil 132</translation>
    </message>
    <message>
        <source>locStateSputnik20133</source>
        <translation>Erreur appareil 133</translation>
    </message>
    <message>
        <source>locStateSputnik20135</source>
        <translation>Erreur appareil 135</translation>
    </message>
    <message>
        <source>locStateSputnik20136</source>
        <translation>Erreur appareil 136</translation>
    </message>
    <message>
        <source>locStateSputnik20137</source>
        <translation>Erreur appareil 137</translation>
    </message>
    <message>
        <source>locStateSputnik20138</source>
        <translation>Erreur appareil 138</translation>
    </message>
    <message>
        <source>locStateSputnik20139</source>
        <translation>Erreur appareil 139</translation>
    </message>
    <message>
        <source>locStateSputnik20140</source>
        <translation>Erreur appareil 140</translation>
    </message>
    <message>
        <source>locStateSputnik20141</source>
        <translation>Erreur appareil 141</translation>
    </message>
    <message>
        <source>locStateSputnik20142</source>
        <translation>Erreur appareil 142</translation>
    </message>
    <message>
        <source>locStateSputnik20143</source>
        <translation>Erreur appareil 143</translation>
    </message>
    <message>
        <source>locStateSputnik20144</source>
        <translation>Erreur appareil 144</translation>
    </message>
    <message>
        <source>locStateSputnik20145</source>
        <translation>Ventilateur défectueux</translation>
    </message>
    <message>
        <source>locStateSputnik20146</source>
        <translation>Erreur appareil 146</translation>
    </message>
    <message>
        <source>locStateSputnik20147</source>
        <translation>Erreur appareil 147</translation>
    </message>
    <message>
        <source>locStateSputnik20148</source>
        <translation>Erreur appareil 148</translation>
    </message>
    <message>
        <source>locStateSputnik20150</source>
        <translation>Saut du courant de défaut</translation>
    </message>
    <message>
        <source>locStateSputnik20151</source>
        <translation>Saut du courant de défaut</translation>
    </message>
    <message>
        <source>locStateSputnik20153</source>
        <translation>Erreur appareil 153</translation>
    </message>
    <message>
        <source>locStateSputnik20156</source>
        <translation>Erreur appareil 156</translation>
    </message>
    <message>
        <source>locStateSputnik20157</source>
        <translation>Perte de phase</translation>
    </message>
    <message>
        <source>locStateSputnik20158</source>
        <translation>Erreur appareil 158</translation>
    </message>
    <message>
        <source>locStateSputnik20159</source>
        <translation>Erreur appareil 159</translation>
    </message>
    <message>
        <source>locStateSputnik20160</source>
        <translation>Erreur appareil 160</translation>
    </message>
    <message>
        <source>locStateSputnik20161</source>
        <translation>Erreur appareil 161</translation>
    </message>
    <message>
        <source>locStateSputnik20163</source>
        <translation>Erreur appareil 163</translation>
    </message>
    <message>
        <source>locStateSputnik20164</source>
        <translation>Courant de défaut trop élevé</translation>
    </message>
    <message>
        <source>locStateSputnik20165</source>
        <translation>Tension réseau trop élevée</translation>
    </message>
    <message>
        <source>locStateSputnik20166</source>
        <translation>Tension réseau trop basse</translation>
    </message>
    <message>
        <source>locStateSputnik20167</source>
        <translation>Fréquence réseau trop élevée</translation>
    </message>
    <message>
        <source>locStateSputnik20168</source>
        <translation>Fonctionnement en îlotage</translation>
    </message>
    <message>
        <source>locStateSputnik20169</source>
        <translation>Uac 10 min trop élevée</translation>
    </message>
    <message>
        <source>locStateSputnik20170</source>
        <translation>Erreur appareil 170</translation>
    </message>
    <message>
        <source>locStateSputnik20171</source>
        <translation>Erreur appareil 171</translation>
    </message>
    <message>
        <source>locStateSputnik20172</source>
        <translation>Fréquence réseau trop basse</translation>
    </message>
    <message>
        <source>locStateSputnik20173</source>
        <translation>Courant continu dans le réseau trop élevé</translation>
    </message>
    <message>
        <source>locStateSputnik20174</source>
        <translation>Erreur appareil 174</translation>
    </message>
    <message>
        <source>locStateSputnik20175</source>
        <translation>Erreur appareil 175</translation>
    </message>
    <message>
        <source>locStateSputnik20176</source>
        <translation>Surchauffe de l'étage de puissance</translation>
    </message>
    <message>
        <source>locStateSputnik20177</source>
        <translation>Erreur appareil 177</translation>
    </message>
    <message>
        <source>locStateSputnik20178</source>
        <translation>Erreur appareil 178</translation>
    </message>
    <message>
        <source>locStateSputnik20179</source>
        <translation>Erreur appareil 179</translation>
    </message>
    <message>
        <source>locStateSputnik20180</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <source>locStateSputnik20185</source>
        <translation>Erreur appareil 185</translation>
    </message>
    <message>
        <source>locStateSputnik20186</source>
        <translation>Erreur appareil 186</translation>
    </message>
    <message>
        <source>locStateSputnik20187</source>
        <translation>Erreur appareil 187</translation>
    </message>
    <message>
        <source>locStateSputnik20188</source>
        <translation>Erreur appareil 188</translation>
    </message>
    <message>
        <source>locStateSputnik20189</source>
        <translation>Phase / neutre inversés</translation>
    </message>
    <message>
        <source>locStateSputnik20191</source>
        <translation>Erreur de limitation</translation>
    </message>
    <message>
        <source>locStateSputnik20198</source>
        <translation>Erreur appareil 198</translation>
    </message>
    <message>
        <source>locStateSputnik20002</source>
        <translation>Ensoleillement insuffisant</translation>
    </message>
    <message>
        <source>locStateSputnik20003</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>locStateSputnik20004</source>
        <translation>Fonctionnement au MPP</translation>
    </message>
    <message>
        <source>locStateSputnik20006</source>
        <translation>Fonctionnement à puissance max.</translation>
    </message>
    <message>
        <source>locStateSputnik20007</source>
        <translation>Limitation en température</translation>
    </message>
    <message>
        <source>locStateSputnik20008</source>
        <translation>Fonctionnement sur réseau</translation>
    </message>
    <message>
        <source>locStateSputnik20009</source>
        <translation>Limitation Idc</translation>
    </message>
    <message>
        <source>locStateSputnik20010</source>
        <translation>Limitation Iac</translation>
    </message>
    <message>
        <source>locStateSputnik20011</source>
        <translation>Mode test</translation>
    </message>
    <message>
        <source>locStateSputnik20012</source>
        <translation>Télécommandé</translation>
    </message>
    <message>
        <source>locStateSputnik20013</source>
        <translation>Temporisation de redémarrage</translation>
    </message>
    <message>
        <source>locStateSputnik20014</source>
        <translation>Limitation Pac</translation>
    </message>
    <message>
        <source>locStateSputnik20015</source>
        <translation>Limitation en fréquence</translation>
    </message>
    <message>
        <source>locStateSputnik20016</source>
        <translation>Fonctionnement cos phi</translation>
    </message>
    <message>
        <source>locStateSputnik20017</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>locStateSputnik20018</source>
        <translation>Fonctionnement en puissance réactive</translation>
    </message>
    <message>
        <source>locStateSputnik20019</source>
        <translation>Attente du réseau</translation>
    </message>
    <message>
        <source>locStateSputnik20021</source>
        <translation>Détection d'îlotage</translation>
    </message>
    <message>
        <source>locStateSputnik20022</source>
        <translation>Attente de l'autorisation</translation>
    </message>
    <message>
        <source>locStateSputnik20023</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>locStateSputnik20024</source>
        <translation>LT pas prêt</translation>
    </message>
    <message>
        <source>locStateSputnik20050</source>
        <translation>Programmer le micrologiciel</translation>
    </message>
    <message>
        <source>locStateSputnik20131</source>
        <translation>Interrupteur principal ouvert</translation>
    </message>
    <message>
        <source>locStateSputnik20154</source>
        <translation>Coupure 1</translation>
    </message>
    <message>
        <source>locStateSputnik20155</source>
        <translation>Coupure 2</translation>
    </message>
</context>
<context>
    <name>VendorDataRefu</name>
    <message>
        <source>locErrorRefu0</source>
        <translation>Gestion des erreurs</translation>
    </message>
    <message>
        <source>locErrorRefu1</source>
        <translation>Initialisation (SOLREG)</translation>
    </message>
    <message>
        <source>locErrorRefu2</source>
        <translation>Initialisation (SOLREG)</translation>
    </message>
    <message>
        <source>locErrorRefu3</source>
        <translation>Erreur de paramètre</translation>
    </message>
    <message>
        <source>locErrorRefu4</source>
        <translation>Erreur EEPROM</translation>
    </message>
    <message>
        <source>locErrorRefu5</source>
        <translation>Surtension DC</translation>
    </message>
    <message>
        <source>locErrorRefu6</source>
        <translation>Sous-tension DC</translation>
    </message>
    <message>
        <source>locErrorRefu7</source>
        <translation>Surintensité DC</translation>
    </message>
    <message>
        <source>locErrorRefu8</source>
        <translation>Surintensité AC</translation>
    </message>
    <message>
        <source>locErrorRefu9</source>
        <translation>Surtension AC L1</translation>
    </message>
    <message>
        <source>locErrorRefu10</source>
        <translation>Surtension AC L2</translation>
    </message>
    <message>
        <source>locErrorRefu11</source>
        <translation>Surtension AC L3</translation>
    </message>
    <message>
        <source>locErrorRefu12</source>
        <translation>Sous-tension AC L1</translation>
    </message>
    <message>
        <source>locErrorRefu13</source>
        <translation>Sous-tension AC L2</translation>
    </message>
    <message>
        <source>locErrorRefu14</source>
        <translation>Sous-tension AC L3</translation>
    </message>
    <message>
        <source>locErrorRefu15</source>
        <translation>Surfréquence</translation>
    </message>
    <message>
        <source>locErrorRefu16</source>
        <translation>Sous-fréquence</translation>
    </message>
    <message>
        <source>locErrorRefu17</source>
        <translation>Saut d'impédance réseau</translation>
    </message>
    <message>
        <source>locErrorRefu18</source>
        <translation>Défaut d'isolement</translation>
    </message>
    <message>
        <source>locErrorRefu19</source>
        <translation>Courant de défaut</translation>
    </message>
    <message>
        <source>locErrorRefu20</source>
        <translation>Saut du courant de défaut</translation>
    </message>
    <message>
        <source>locErrorRefu21</source>
        <translation>Composante continue du courant réseau</translation>
    </message>
    <message>
        <source>locErrorRefu22</source>
        <translation>Défaut du relais réseau</translation>
    </message>
    <message>
        <source>locErrorRefu23</source>
        <translation>Message de défaut EP</translation>
    </message>
    <message>
        <source>locErrorRefu24</source>
        <translation>Surchauffe EP</translation>
    </message>
    <message>
        <source>locErrorRefu25</source>
        <translation>Surchauffe EP 1</translation>
    </message>
    <message>
        <source>locErrorRefu26</source>
        <translation>Surchauffe EP 2</translation>
    </message>
    <message>
        <source>locErrorRefu27</source>
        <translation>Surchauffe EP 4</translation>
    </message>
    <message>
        <source>locErrorRefu28</source>
        <translation>Surchauffe EP 4</translation>
    </message>
    <message>
        <source>locErrorRefu29</source>
        <translation>Surchauffe 1</translation>
    </message>
    <message>
        <source>locErrorRefu30</source>
        <translation>Surchauffe 2</translation>
    </message>
    <message>
        <source>locErrorRefu31</source>
        <translation>Surchauffe 3</translation>
    </message>
    <message>
        <source>locErrorRefu32</source>
        <translation>Surchauffe 4</translation>
    </message>
    <message>
        <source>locErrorRefu33</source>
        <translation>Surchauffe 5</translation>
    </message>
    <message>
        <source>locErrorRefu34</source>
        <translation>Défaut ventilateur</translation>
    </message>
    <message>
        <source>locErrorRefu35</source>
        <translation>Défaut alimentation auxiliaire</translation>
    </message>
    <message>
        <source>locErrorRefu36</source>
        <translation>Tension circuit intermédiaire</translation>
    </message>
    <message>
        <source>locErrorRefu37</source>
        <translation>Asymétrie circuit intermédiaire</translation>
    </message>
    <message>
        <source>locErrorRefu38</source>
        <translation>Défaut de pilote</translation>
    </message>
    <message>
        <source>locErrorRefu39</source>
        <translation>Défaut mesure de courant</translation>
    </message>
    <message>
        <source>locErrorRefu40</source>
        <translation>Défaut mesure de tension</translation>
    </message>
    <message>
        <source>locErrorRefu41</source>
        <translation>Défaut capteur de température</translation>
    </message>
    <message>
        <source>locErrorRefu42</source>
        <translation>Erreur d'autotest</translation>
    </message>
    <message>
        <source>locErrorRefu43</source>
        <translation>Chien de garde</translation>
    </message>
    <message>
        <source>locErrorRefu44</source>
        <translation>Erreur de somme de contrôle</translation>
    </message>
    <message>
        <source>locErrorRefu45</source>
        <translation>OND : ?</translation>
    </message>
    <message>
        <source>locErrorRefu46</source>
        <translation>Réglage pays non valide</translation>
    </message>
    <message>
        <source>locErrorRefu47</source>
        <translation>Délai dépassé SOLREG</translation>
    </message>
    <message>
        <source>locErrorRefu48</source>
        <translation>Délai dépassé EP</translation>
    </message>
    <message>
        <source>locErrorRefu49</source>
        <translation>Parafoudre déclenché</translation>
    </message>
    <message>
        <source>locErrorRefu50</source>
        <translation>Sectionneur DC ouvert</translation>
    </message>
    <message>
        <source>locErrorRefu51</source>
        <translation>Défaut contacteur AC</translation>
    </message>
    <message>
        <source>locErrorRefu52</source>
        <translation>Arrêt d'urgence</translation>
    </message>
    <message>
        <source>locErrorRefu53</source>
        <translation>Arrêt externe</translation>
    </message>
    <message>
        <source>locErrorRefu54</source>
        <translation>Défaut surveillance réseau</translation>
    </message>
    <message>
        <source>locErrorRefu55</source>
        <translation>Détection d'îlotage</translation>
    </message>
    <message>
        <source>locErrorRefu56</source>
        <translation>Redémarrage système</translation>
    </message>
    <message>
        <source>locErrorRefu57</source>
        <translation>Surchauffe 6&lt;br /&gt;</translation>
    </message>
    <message>
        <source>locErrorRefu58</source>
        <translation>Redémarrage système</translation>
    </message>
    <message>
        <source>locErrorRefu59</source>
        <translation>Ordre des phases incorrect</translation>
    </message>
    <message>
        <source>locErrorRefu60</source>
        <translation>Limitation de puissance active</translation>
    </message>
    <message>
        <source>locErrorRefu61</source>
        <translation>Moyenne 10 minutes tension réseau</translation>
    </message>
    <message>
        <source>locErrorRefu62</source>
        <translation>Erreur carte mémoire</translation>
    </message>
    <message>
        <source>locErrorRefu63</source>
        <translation>Erreur horloge temps réel</translation>
    </message>
    <message>
        <source>locErrorRefu64</source>
        <translation>Communication écran</translation>
    </message>
    <message>
        <source>locErrorRefu65</source>
        <translation>Communication RS485</translation>
    </message>
    <message>
        <source>locErrorRefu66</source>
        <translation>Erreur micrologiciel</translation>
    </message>
    <message>
        <source>locErrorRefu67</source>
        <translation>Erreur de configuration</translation>
    </message>
    <message>
        <source>locErrorRefu68</source>
        <translation>Test anti-îlotage</translation>
    </message>
    <message>
        <source>locErrorRefu69</source>
        <translation>Communic. interne</translation>
    </message>
    <message>
        <source>locErrorRefu128</source>
        <translation>Tension DC 2</translation>
    </message>
    <message>
        <source>locErrorRefu129</source>
        <translation>Courant DC 2</translation>
    </message>
    <message>
        <source>locErrorRefu130</source>
        <translation>Tension AC 2</translation>
    </message>
    <message>
        <source>locErrorRefu131</source>
        <translation>Courant AC 2</translation>
    </message>
    <message>
        <source>locErrorRefu132</source>
        <translation>Fréquence réseau 2</translation>
    </message>
    <message>
        <source>locErrorRefu133</source>
        <translation>Résistance d'isolement 2</translation>
    </message>
    <message>
        <source>locErrorRefu134</source>
        <translation>Température dissipateur 2</translation>
    </message>
    <message>
        <source>locErrorRefu135</source>
        <translation>Date non valide</translation>
    </message>
    <message>
        <source>locErrorRefu136</source>
        <translation>Heure incorrecte</translation>
    </message>
    <message>
        <source>locErrorRefu137</source>
        <translation>Synchronisation de l'heure</translation>
    </message>
    <message>
        <source>locErrorRefu138</source>
        <translation>Pile de l'horloge faible</translation>
    </message>
    <message>
        <source>locErrorRefu139</source>
        <translation>Heure incorrecte</translation>
    </message>
    <message>
        <source>locErrorRefu140</source>
        <translation>Mémoire de l'enregistreur pleine</translation>
    </message>
    <message>
        <source>locErrorRefu141</source>
        <translation>Données de rendement perdues</translation>
    </message>
    <message>
        <source>locErrorRefu142</source>
        <translation>Mémoire des événements pleine</translation>
    </message>
    <message>
        <source>locErrorRefu143</source>
        <translation>Jeu de paramètres modifié</translation>
    </message>
    <message>
        <source>locErrorRefu144</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>locErrorRefu145</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>locErrorRefu146</source>
        <translation>Mise à jour du micrologiciel lancée</translation>
    </message>
    <message>
        <source>locErrorRefu147</source>
        <translation>Échec de la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>locErrorRefu148</source>
        <translation>Mise à jour du micrologiciel terminée</translation>
    </message>
    <message>
        <source>locErrorRefu149</source>
        <translation>Erreur modem</translation>
    </message>
    <message>
        <source>locErrorRefu150</source>
        <translation>Erreur Ethernet</translation>
    </message>
    <message>
        <source>locErrorRefu151</source>
        <translation>Échec de la connexion au portail</translation>
    </message>
    <message>
        <source>locErrorRefu152</source>
        <translation>Échec de l'envoi de l'e-mail</translation>
    </message>
    <message>
        <source>locErrorRefu153</source>
        <translation>Récepteur de télécommande centralisée</translation>
    </message>
    <message>
        <source>locErrorRefu154</source>
        <translation>Réduction de puissance 0 %</translation>
    </message>
    <message>
        <source>locErrorRefu155</source>
        <translation>Réduction de puissance 30 %</translation>
    </message>
    <message>
        <source>locErrorRefu156</source>
        <translation>Réduction de puissance 60 %</translation>
    </message>
    <message>
        <source>locErrorRefu157</source>
        <translation>Réduction de puissance 100 %</translation>
    </message>
    <message>
        <source>locErrorRefu158</source>
        <translation>Consigne de puissance réactive</translation>
    </message>
    <message>
        <source>locErrorRefu159</source>
        <translation>Caractéristique Q(U)</translation>
    </message>
    <message>
        <source>locErrorRefu160</source>
        <translation>Caractéristique P(f)</translation>
    </message>
    <message>
        <source>locErrorRefu161</source>
        <translation>Soutien du réseau actif</translation>
    </message>
    <message>
        <source>locErrorRefu162</source>
        <translation>Maintien lors des creux de tension</translation>
    </message>
    <message>
        <source>locErrorRefu163</source>
        <translation>Courant de chaîne 1</translation>
    </message>
    <message>
        <source>locErrorRefu164</source>
        <translation>Courant de chaîne 2</translation>
    </message>
    <message>
        <source>locErrorRefu165</source>
        <translation>Courant de chaîne 3</translation>
    </message>
    <message>
        <source>locErrorRefu166</source>
        <translation>Courant de chaîne 4</translation>
    </message>
    <message>
        <source>locErrorRefu167</source>
        <translation>Courant de chaîne 5</translation>
    </message>
    <message>
        <source>locErrorRefu168</source>
        <translation>Courant de chaîne 6</translation>
    </message>
    <message>
        <source>locErrorRefu169</source>
        <translation>Courant de chaîne 7</translation>
    </message>
    <message>
        <source>locErrorRefu170</source>
        <translation>Courant de chaîne 8</translation>
    </message>
    <message>
        <source>locErrorRefu171</source>
        <translation>Courant de chaîne 9</translation>
    </message>
    <message>
        <source>locErrorRefu172</source>
        <translation>Courant de chaîne 10</translation>
    </message>
    <message>
        <source>locErrorRefu173</source>
        <translation>Courant de chaîne 11</translation>
    </message>
    <message>
        <source>locErrorRefu174</source>
        <translation>Courant de chaîne 12</translation>
    </message>
    <message>
        <source>locErrorRefu175</source>
        <translation>Courant de chaîne 13</translation>
    </message>
    <message>
        <source>locErrorRefu176</source>
        <translation>Courant de chaîne 14</translation>
    </message>
    <message>
        <source>locErrorRefu177</source>
        <translation>&lt;br /&gt;</translation>
    </message>
    <message>
        <source>locErrorRefu178</source>
        <translation>Défaut surveillance des chaînes</translation>
    </message>
    <message>
        <source>locErrorRefu179</source>
        <translation>Fusible de chaîne défectueux</translation>
    </message>
    <message>
        <source>locErrorRefu180</source>
        <translation>Écart du courant de chaîne</translation>
    </message>
    <message>
        <source>locErrorRefu181</source>
        <translation>Boîte de jonction générateur</translation>
    </message>
    <message>
        <source>locErrorRefu182</source>
        <translation>Protection surtension DC</translation>
    </message>
    <message>
        <source>locErrorRefu183</source>
        <translation>Protection surtension AC</translation>
    </message>
    <message>
        <source>locErrorRefu184</source>
        <translation>Surveillance défaut à la terre</translation>
    </message>
    <message>
        <source>locErrorRefu185</source>
        <translation>Défaut de mise à la terre</translation>
    </message>
    <message>
        <source>locErrorRefu186</source>
        <translation>Température de l'armoire</translation>
    </message>
    <message>
        <source>locErrorRefu187</source>
        <translation>Humidité de l'armoire</translation>
    </message>
    <message>
        <source>locErrorRefu188</source>
        <translation>Porte de l'armoire ouverte</translation>
    </message>
    <message>
        <source>locErrorRefu189</source>
        <translation>Filtre encrassé</translation>
    </message>
    <message>
        <source>locErrorRefu190</source>
        <translation>Ventilateur 1</translation>
    </message>
    <message>
        <source>locErrorRefu191</source>
        <translation>Ventilateur 2</translation>
    </message>
    <message>
        <source>locErrorRefu192</source>
        <translation>Ventilateur 3</translation>
    </message>
    <message>
        <source>locErrorRefu193</source>
        <translation>Ventilateur 4</translation>
    </message>
    <message>
        <source>locErrorRefu194</source>
        <translation>Chauffage</translation>
    </message>
    <message>
        <source>locErrorRefu195</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>locErrorRefu196</source>
        <translation>Tension auxiliaire 24 V</translation>
    </message>
    <message>
        <source>locErrorRefu197</source>
        <translation>Tension auxiliaire 15 V</translation>
    </message>
    <message>
        <source>locErrorRefu198</source>
        <translation>Tension auxiliaire 5 V</translation>
    </message>
    <message>
        <source>locErrorRefu199</source>
        <translation>Fonctionnement sur alimentation de secours</translation>
    </message>
    <message>
        <source>locErrorRefu200</source>
        <translation>Batterie de l'alimentation de secours</translation>
    </message>
    <message>
        <source>locErrorRefu201</source>
        <translation>Disjoncteur moyenne tension</translation>
    </message>
    <message>
        <source>locErrorRefu202</source>
        <translation>Température du transformateur</translation>
    </message>
    <message>
        <source>locErrorRefu203</source>
        <translation>Protection du transformateur</translation>
    </message>
    <message>
        <source>locErrorRefu204</source>
        <translation>Relais de protection réseau</translation>
    </message>
    <message>
        <source>locErrorRefu205</source>
        <translation>Protection de découplage centrale</translation>
    </message>
    <message>
        <source>locErrorRefu206</source>
        <translation>Arrêt à distance</translation>
    </message>
    <message>
        <source>locErrorRefu207</source>
        <translation>Défaut maître/esclave</translation>
    </message>
    <message>
        <source>locErrorRefu208</source>
        <translation>Commutation maître/esclave</translation>
    </message>
    <message>
        <source>locErrorRefu209</source>
        <translation>Esclave 1</translation>
    </message>
    <message>
        <source>locErrorRefu210</source>
        <translation>Esclave 2</translation>
    </message>
    <message>
        <source>locErrorRefu211</source>
        <translation>Esclave 3</translation>
    </message>
    <message>
        <source>locErrorRefu212</source>
        <translation>Erreur de bus</translation>
    </message>
    <message>
        <source>locErrorRefu213</source>
        <translation>Erreur bus CAN</translation>
    </message>
    <message>
        <source>locErrorRefu214</source>
        <translation>Erreur capteur d'ensoleillement</translation>
    </message>
    <message>
        <source>locErrorRefu215</source>
        <translation>Erreur capteur température module</translation>
    </message>
    <message>
        <source>locErrorRefu216</source>
        <translation>Erreur capteur température ambiante</translation>
    </message>
    <message>
        <source>locErrorRefu217</source>
        <translation>Erreur capteur vitesse du vent</translation>
    </message>
    <message>
        <source>locErrorRefu218</source>
        <translation>Erreur compteur d'énergie</translation>
    </message>
    <message>
        <source>locErrorRefu219</source>
        <translation>Impulsion compteur</translation>
    </message>
    <message>
        <source>locErrorRefu220</source>
        <translation>Tracker MPP 1</translation>
    </message>
    <message>
        <source>locErrorRefu221</source>
        <translation>Tracker MPP 2</translation>
    </message>
    <message>
        <source>locErrorRefu222</source>
        <translation>Tracker MPP 3</translation>
    </message>
    <message>
        <source>locErrorRefu223</source>
        <translation>Recherche MPP</translation>
    </message>
    <message>
        <source>locErrorRefu224</source>
        <translation>Tension de démarrage non atteinte</translation>
    </message>
    <message>
        <source>locErrorRefu225</source>
        <translation>Puissance injectée trop faible</translation>
    </message>
    <message>
        <source>locErrorRefu226</source>
        <translation>Seuil de coupure</translation>
    </message>
    <message>
        <source>locErrorRefu227</source>
        <translation>Mode nuit</translation>
    </message>
    <message>
        <source>locErrorRefu228</source>
        <translation>Mode veille</translation>
    </message>
    <message>
        <source>locErrorRefu229</source>
        <translation>Mode maintenance</translation>
    </message>
    <message>
        <source>locErrorRefu230</source>
        <translation>Intervalle de maintenance atteint</translation>
    </message>
    <message>
        <source>locErrorRefu231</source>
        <translation>Heures de fonctionnement</translation>
    </message>
    <message>
        <source>locErrorRefu232</source>
        <translation>Cycles de commutation</translation>
    </message>
    <message>
        <source>locErrorRefu233</source>
        <translation>Communication EP</translation>
    </message>
    <message>
        <source>locErrorRefu234</source>
        <translation>Message de défaut EP</translation>
    </message>
    <message>
        <source>locErrorRefu235</source>
        <translation>Réinitialisation EP</translation>
    </message>
    <message>
        <source>locErrorRefu236</source>
        <translation>Version logicielle EP</translation>
    </message>
    <message>
        <source>locErrorRefu237</source>
        <translation>Puissance nominale</translation>
    </message>
    <message>
        <source>locErrorRefu238</source>
        <translation>900000</translation>
    </message>
    <message>
        <source>locErrorRefu239</source>
        <translation>Numéro de série non valide</translation>
    </message>
    <message>
        <source>locErrorRefu240</source>
        <translation>Type d'appareil inconnu</translation>
    </message>
    <message>
        <source>locErrorRefu241</source>
        <translation>Limitation de l'injection</translation>
    </message>
    <message>
        <source>locErrorRefu242</source>
        <translation>Consigne de puissance active</translation>
    </message>
    <message>
        <source>locErrorRefu243</source>
        <translation>Rampe de puissance active</translation>
    </message>
    <message>
        <source>locErrorRefu244</source>
        <translation>Consigne de facteur de puissance</translation>
    </message>
    <message>
        <source>locErrorRefu245</source>
        <translation>Facteur de puissance sous-excité</translation>
    </message>
    <message>
        <source>locErrorRefu246</source>
        <translation>Facteur de puissance surexcité</translation>
    </message>
    <message>
        <source>locErrorRefu247</source>
        <translation>Limite de puissance réactive</translation>
    </message>
    <message>
        <source>locErrorRefu248</source>
        <translation>Désactivation cos phi</translation>
    </message>
    <message>
        <source>locErrorRefu249</source>
        <translation>Consigne cos phi</translation>
    </message>
    <message>
        <source>locErrorRefu250</source>
        <translation>Activation cos phi</translation>
    </message>
    <message>
        <source>locStateRefu0</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>locStateRefu1</source>
        <translation>Éteint</translation>
    </message>
    <message>
        <source>locStateRefu2</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>locStateRefu3</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>locStateRefu4</source>
        <translation>En service</translation>
    </message>
    <message>
        <source>locStateRefu5</source>
        <translation>Arrêt programmé</translation>
    </message>
    <message>
        <source>locStateRefu6</source>
        <translation>Arrêt de courte durée</translation>
    </message>
    <message>
        <source>locStateRefu7</source>
        <translation>Défaillance</translation>
    </message>
    <message>
        <source>locStateRefu8</source>
        <translation>Test</translation>
    </message>
</context>
</TS>
