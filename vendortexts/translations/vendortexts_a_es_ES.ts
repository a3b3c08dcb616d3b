<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_GB">
<context>
    <name>VendorDataKaco</name>
    <message>
        <source>locErrorKaco10</source>
        <translation>Temperatura en el equipo demasiado alta</translation>
    </message>
    <message>
        <source>locErrorKaco12</source>
        <translation>Sobrecarga</translation>
    </message>
    <message>
        <source>locErrorKaco13</source>
        <translation>Sobretensión</translation>
    </message>
    <message>
        <source>locErrorKaco14</source>
        <translation>Fallo de red</translation>
    </message>
    <message>
        <source>locErrorKaco18</source>
        <translation>Desconexión por corriente de defecto</translation>
    </message>
    <message>
        <source>locErrorKaco19</source>
        <translation>Fallo de aislamiento</translation>
    </message>
    <message>
        <source>locErrorKaco30</source>
        <translation>Fallo del transformador de corriente</translation>
    </message>
    <message>
        <source>locErrorKaco31</source>
        <translation>Fallo del dispositivo diferencial</translation>
    </message>
    <message>
        <source>locErrorKaco32</source>
        <translation>Fallo en el autotest</translation>
    </message>
    <message>
        <source>locErrorKaco33</source>
        <translation>Fallo de inyección de CC</translation>
    </message>
    <message>
        <source>locErrorKaco34</source>
        <translation>Fallo de comunicación interna</translation>
    </message>
    <message>
        <source>locErrorKaco35</source>
        <translation>Desconexión de protección (software)</translation>
    </message>
    <message>
        <source>locErrorKaco36</source>
        <translation>Desconexión de protección (hardware)</translation>
    </message>
    <message>
        <source>locErrorKaco38</source>
        <translation>Sobretensión del generador FV</translation>
    </message>
    <message>
        <source>locErrorKaco41</source>
        <translation>Subtensión de red L1</translation>
    </message>
    <message>
        <source>locErrorKaco42</source>
        <translation>Sobretensión de red L1</translation>
    </message>
    <message>
        <source>locErrorKaco43</source>
        <translation>Subtensión de red L2</translation>
    </message>
    <message>
        <source>locErrorKaco44</source>
        <translation>Sobretensión de red L2</translation>
    </message>
    <message>
        <source>locErrorKaco45</source>
        <translation>Subtensión de red L3</translation>
    </message>
    <message>
        <source>locErrorKaco46</source>
        <translation>Sobretensión de red L3</translation>
    </message>
    <message>
        <source>locErrorKaco47</source>
        <translation>Fallo de red: tensión entre fases</translation>
    </message>
    <message>
        <source>locErrorKaco48</source>
        <translation>Subfrecuencia de red</translation>
    </message>
    <message>
        <source>locErrorKaco49</source>
        <translation>Sobrefrecuencia de red</translation>
    </message>
    <message>
        <source>locErrorKaco50</source>
        <translation>Fallo de red: tensión media demasiado alta</translation>
    </message>
    <message>
        <source>locErrorKaco57</source>
        <translation>Esperando la reconexión</translation>
    </message>
    <message>
        <source>locErrorKaco58</source>
        <translation>Sobretemperatura de la placa de control</translation>
    </message>
    <message>
        <source>locErrorKaco59</source>
        <translation>Fallo en el autotest</translation>
    </message>
    <message>
        <source>locErrorKaco67</source>
        <translation>Fallo de la etapa de potencia</translation>
    </message>
    <message>
        <source>locErrorKaco70</source>
        <translation>Fallo del ventilador</translation>
    </message>
    <message>
        <source>locErrorKaco71</source>
        <translation>Sobretemperatura de la etapa de potencia</translation>
    </message>
    <message>
        <source>locErrorKaco72</source>
        <translation>Fallo del relé de red</translation>
    </message>
    <message>
        <source>locErrorKaco73</source>
        <translation>En espera tras fallo de red</translation>
    </message>
    <message>
        <source>locErrorKaco80</source>
        <translation>Desconexión de seguridad: filtro de red</translation>
    </message>
    <message>
        <source>locErrorKaco81</source>
        <translation>Desconexión de seguridad: modulación por ancho de pulso</translation>
    </message>
    <message>
        <source>locErrorKaco82</source>
        <translation>Desconexión de seguridad: tensión del circuito intermedio</translation>
    </message>
    <message>
        <source>locErrorKaco83</source>
        <translation>Desconexión de seguridad: medición de la tensión de red</translation>
    </message>
    <message>
        <source>locErrorKaco84</source>
        <translation>Desconexión de seguridad: medición de la corriente de red</translation>
    </message>
    <message>
        <source>locErrorKaco85</source>
        <translation>Desconexión de seguridad: medición de la corriente de defecto</translation>
    </message>
    <message>
        <source>locErrorKaco86</source>
        <translation>Desconexión de seguridad: medición de la corriente continua</translation>
    </message>
    <message>
        <source>locErrorKaco87</source>
        <translation>Desconexión de seguridad: tensión de alimentación interna</translation>
    </message>
    <message>
        <source>locErrorKaco88</source>
        <translation>Desconexión de seguridad: supervisión del procesador</translation>
    </message>
    <message>
        <source>locErrorKaco89</source>
        <translation>Desconexión de seguridad: error de parámetro</translation>
    </message>
    <message>
        <source>locErrorKaco93</source>
        <translation>Fallo en el autotest: relé de red</translation>
    </message>
    <message>
        <source>locErrorKaco94</source>
        <translation>Fallo en el autotest: dispositivo diferencial</translation>
    </message>
    <message>
        <source>locErrorKaco95</source>
        <translation>Fallo en el autotest: medición de tensión</translation>
    </message>
    <message>
        <source>locErrorKaco96</source>
        <translation>Fallo en el autotest: medición de frecuencia</translation>
    </message>
    <message>
        <source>locErrorKaco97</source>
        <translation>Fallo en el autotest: medición de corriente</translation>
    </message>
    <message>
        <source>locErrorKaco98</source>
        <translation>Fallo en el autotest: medición de aislamiento</translation>
    </message>
    <message>
        <source>locErrorKaco99</source>
        <translation>Fallo en el autotest: sensor de temperatura</translation>
    </message>
    <message>
        <source>locErrorKaco100</source>
        <translation>Desconexión de protección por hardware por sobretemperatura</translation>
    </message>
    <message>
        <source>locStateKaco0</source>
        <translation>El inversor acaba de activarse</translation>
    </message>
    <message>
        <source>locStateKaco1</source>
        <translation>Esperando la inyección</translation>
    </message>
    <message>
        <source>locStateKaco2</source>
        <translation>Esperando la desconexión</translation>
    </message>
    <message>
        <source>locStateKaco3</source>
        <translation>Regulación a tensión constante</translation>
    </message>
    <message>
        <source>locStateKaco4</source>
        <translation>Inyección</translation>
    </message>
    <message>
        <source>locStateKaco5</source>
        <translation>Inyección con limitación de potencia</translation>
    </message>
    <message>
        <source>locStateKaco6</source>
        <translation>Inyección a potencia máxima</translation>
    </message>
    <message>
        <source>locStateKaco7</source>
        <translation>Autotest en curso</translation>
    </message>
    <message>
        <source>locStateKaco8</source>
        <translation>Modo de prueba</translation>
    </message>
    <message>
        <source>locStateKaco11</source>
        <translation>Limitación de potencia</translation>
    </message>
    <message>
        <source>locStateKaco15</source>
        <translation>Desconexión nocturna</translation>
    </message>
    <message>
        <source>locStateKaco29</source>
        <translation>Supervisión de falta a tierra</translation>
    </message>
    <message>
        <source>locStateKaco60</source>
        <translation>Tensión FV demasiado alta</translation>
    </message>
    <message>
        <source>locStateKaco63</source>
        <translation>Valores de medición</translation>
    </message>
    <message>
        <source>locStateKaco64</source>
        <translation>Valores de medición</translation>
    </message>
    <message>
        <source>locStateKaco74</source>
        <translation>Modo de potencia reactiva</translation>
    </message>
    <message>
        <source>locStateKaco75</source>
        <translation>Esperando la conexión a la red</translation>
    </message>
    <message>
        <source>locStateKaco79</source>
        <translation>Medición de aislamiento</translation>
    </message>
</context>
<context>
    <name>VendorDataSputnik</name>
    <message>
        <source>locStateSputnik20101</source>
        <translation>Error de equipo 101</translation>
    </message>
    <message>
        <source>locStateSputnik20102</source>
        <translation>Error de equipo 102</translation>
    </message>
    <message>
        <source>locStateSputnik20103</source>
        <translation>Error de equipo 103</translation>
    </message>
    <message>
        <source>locStateSputnik20104</source>
        <translation>Error de equipo 104</translation>
    </message>
    <message>
        <source>locStateSputnik20105</source>
        <translation>Error en la medición de aislamiento</translation>
    </message>
    <message>
        <source>locStateSputnik20106</source>
        <translation>Error en la medición de aislamiento</translation>
    </message>
    <message>
        <source>locStateSputnik20107</source>
        <translation>Error de equipo 107</translation>
    </message>
    <message>
        <source>locStateSputnik20108</source>
        <translation>Error de equipo 108</translation>
    </message>
    <message>
        <source>locStateSputnik20109</source>
        <translation>Error de equipo 109</translation>
    </message>
    <message>
        <source>locStateSputnik20110</source>
        <translation>Error de equipo 110</translation>
    </message>
    <message>
        <source>locStateSputnik20111</source>
        <translation>Error de equipo 111</translation>
    </message>
    <message>
        <source>locStateSputnik20112</source>
        <translation>Error de equipo 112</translation>
    </message>
    <message>
        <source>locStateSputnik20113</source>
        <translation>Error de equipo 113</translation>
    </message>
    <message>
        <source>locStateSputnik20114</source>
        <translation>Corriente de defecto demasiado alta</translation>
    </message>
    <message>
        <source>locStateSputnik20115</source>
        <translation>Tensión de red demasiado alta</translation>
    </message>
    <message>
        <source>locStateSputnik20116</source>
        <translation>Tensión de red demasiado baja</translation>
    </message>
    <message>
        <source>locStateSputnik20117</source>
        <translation>Frecuencia de red demasiado alta</translation>
    </message>
    <message>
        <source>locStateSputnik20118</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>locStateSputnik20119</source>
        <translation>Uac 10 min demasiado alta</translation>
    </message>
    <message>
        <source>locStateSputnik20120</source>
        <translation>Error de equipo 120</translation>
    </message>
    <message>
        <source>locStateSputnik20121</source>
        <translation>Error de equipo 121</translation>
    </message>
    <message>
        <source>locStateSputnik20122</source>
        <translation>Frecuencia de red demasiado baja</translation>
    </message>
    <message>
        <source>locStateSputnik20123</source>
        <translation>Corriente continua en la red demasiado alta</translation>
    </message>
    <message>
        <source>locStateSputnik20124</source>
        <translation>Error de equipo 124</translation>
    </message>
    <message>
        <source>locStateSputnik20125</source>
        <translation>Error de equipo 125</translation>
    </message>
    <message>
        <source>locStateSputnik20126</source>
        <translation>Sobretensión en la entrada de CC</translation>
    </message>
    <message>
        <source>locStateSputnik20127</source>
        <translation>Sobrecorriente en la entrada de CC</translation>
    </message>
    <message>
        <source>locStateSputnik20128</source>
        <translation>Error de equipo 128</translation>
    </message>
    <message>
        <source>locStateSputnik20129</source>
        <translation>Sentido de giro incorrecto</translation>
    </message>
    <message>
        <source>locStateSputnik20130</source>
        <translation>Error de equipo 130</translation>
    </message>
    <message>
        <source>locStateSputnik20132</source>
        <translation>Error de equipo 132</translation>
    </message>
    <message>
        <source>locStateSputnik20133</source>
        <translation>Error de equipo 133</translation>
    </message>
    <message>
        <source>locStateSputnik20135</source>
        <translation>Error de equipo 135</translation>
    </message>
    <message>
        <source>locStateSputnik20136</source>
        <translation>Error de equipo 136</translation>
    </message>
    <message>
        <source>locStateSputnik20137</source>
        <translation>Error de equipo 137</translation>
    </message>
    <message>
        <source>locStateSputnik20138</source>
        <translation>Error de equipo 138</translation>
    </message>
    <message>
        <source>locStateSputnik20139</source>
        <translation>Error de equipo 139</translation>
    </message>
    <message>
        <source>locStateSputnik20140</source>
        <translation>Error de equipo 140</translation>
    </message>
    <message>
        <source>locStateSputnik20141</source>
        <translation>Error de equipo 141</translation>
    </message>
    <message>
        <source>locStateSputnik20142</source>
        <translation>Error de equipo 142</translation>
    </message>
    <message>
        <source>locStateSputnik20143</source>
        <translation>Error de equipo 143</translation>
    </message>
    <message>
        <source>locStateSputnik20144</source>
        <translation>Error de equipo 144</translation>
    </message>
    <message>
        <source>locStateSputnik20145</source>
        <translation>Ventilador defectuoso</translation>
    </message>
    <message>
        <source>locStateSputnik20146</source>
        <translation>Error de equipo 146</translation>
    </message>
    <message>
        <source>locStateSputnik20147</source>
        <translation>Error de equipo 147</translation>
    </message>
    <message>
        <source>locStateSputnik20148</source>
        <translation>Error de equipo 148</translation>
    </message>
    <message>
        <source>locStateSputnik20150</source>
        <translation>Salto de corriente de defecto</translation>
    </message>
    <message>
        <source>locStateSputnik20151</source>
        <translation>Salto de corriente de defecto</translation>
    </message>
    <message>
        <source>locStateSputnik20153</source>
        <translation>Error de equipo 153</translation>
    </message>
    <message>
        <source>locStateSputnik20156</source>
        <translation>Error de equipo 156</translation>
    </message>
    <message>
        <source>locStateSputnik20157</source>
        <translation>Fallo de fase</translation>
    </message>
    <message>
        <source>locStateSputnik20158</source>
        <translation>Error de equipo 158</translation>
    </message>
    <message>
        <source>locStateSputnik20159</source>
        <translation>Error de equipo 159</translation>
    </message>
    <message>
        <source>locStateSputnik20160</source>
        <translation>Error de equipo 160</translation>
    </message>
    <message>
        <source>locStateSputnik20161</source>
        <translation>Error de equipo 161</translation>
    </message>
    <message>
        <source>locStateSputnik20163</source>
        <translation>Error de equipo 163</translation>
    </message>
    <message>
        <source>locStateSputnik20164</source>
        <translation>Corriente de defecto demasiado alta</translation>
    </message>
    <message>
        <source>locStateSputnik20165</source>
        <translation>Tensión de red demasiado alta</translation>
    </message>
    <message>
        <source>locStateSputnik20166</source>
        <translation>Tensión de red demasiado baja</translation>
    </message>
    <message>
        <source>locStateSputnik20167</source>
        <translation>Frecuencia de red demasiado alta</translation>
    </message>
    <message>
        <source>locStateSputnik20168</source>
        <translation>Funcionamiento en isla</translation>
    </message>
    <message>
        <source>locStateSputnik20169</source>
        <translation>Uac 10 min demasiado alta</translation>
    </message>
    <message>
        <source>locStateSputnik20170</source>
        <translation>Error de equipo 170</translation>
    </message>
    <message>
        <source>locStateSputnik20171</source>
        <translation>Error de equipo 171</translation>
    </message>
    <message>
        <source>locStateSputnik20172</source>
        <translation>Frecuencia de red demasiado baja</translation>
    </message>
    <message>
        <source>locStateSputnik20173</source>
        <translation>Corriente continua en la red demasiado alta</translation>
    </message>
    <message>
        <source>locStateSputnik20174</source>
        <translation>Error de equipo 174</translation>
    </message>
    <message>
        <source>locStateSputnik20175</source>
        <translation>Error de equipo 175</translation>
    </message>
    <message>
        <source>locStateSputnik20176</source>
        <translation>Sobretemperatura de la etapa de potencia</translation>
    </message>
    <message>
        <source>locStateSputnik20177</source>
        <translation>Error de equipo 177</translation>
    </message>
    <message>
        <source>locStateSputnik20178</source>
        <translation>Error de equipo 178</translation>
    </message>
    <message>
        <source>locStateSputnik20179</source>
        <translation>Error de equipo 179</translation>
    </message>
    <message>
        <source>locStateSputnik20180</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>locStateSputnik20185</source>
        <translation>Error de equipo 185</translation>
    </message>
    <message>
        <source>locStateSputnik20186</source>
        <translation>Error de equipo 186</translation>
    </message>
    <message>
        <source>locStateSputnik20187</source>
        <translation>Error de equipo 187</translation>
    </message>
    <message>
        <source>locStateSputnik20188</source>
        <translation>Error de equipo 188</translation>
    </message>
    <message>
        <source>locStateSputnik20189</source>
        <translation>Fase / neutro intercambiados</translation>
    </message>
    <message>
        <source>locStateSputnik20191</source>
        <translation>Error de limitación</translation>
    </message>
    <message>
        <source>locStateSputnik20198</source>
        <translation>Error de equipo 198</translation>
    </message>
    <message>
        <source>locStateSputnik20002</source>
        <translation>Irradiación insuficiente</translation>
    </message>
    <message>
        <source>locStateSputnik20003</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>locStateSputnik20004</source>
        <translation>Funcionamiento en el MPP</translation>
    </message>
    <message>
        <source>locStateSputnik20006</source>
        <translation>Funcionamiento a potencia máx.</translation>
    </message>
    <message>
        <source>locStateSputnik20007</source>
        <translation>Limitación por temperatura</translation>
    </message>
    <message>
        <source>locStateSputnik20008</source>
        <translation>Funcionamiento en red</translation>
    </message>
    <message>
        <source>locStateSputnik20009</source>
        <translation>Limitación de Idc</translation>
    </message>
    <message>
        <source>locStateSputnik20010</source>
        <translation>Limitación de Iac</translation>
    </message>
    <message>
        <source>locStateSputnik20011</source>
        <translation>Modo de prueba</translation>
    </message>
    <message>
        <source>locStateSputnik20012</source>
        <translation>Telecontrolado</translation>
    </message>
    <message>
        <source>locStateSputnik20013</source>
        <translation>Retardo de rearranque</translation>
    </message>
    <message>
        <source>locStateSputnik20014</source>
        <translation>Limitación de Pac</translation>
    </message>
    <message>
        <source>locStateSputnik20015</source>
        <translation>Limitación por frecuencia</translation>
    </message>
    <message>
        <source>locStateSputnik20016</source>
        <translation>Funcionamiento cos phi</translation>
    </message>
    <message>
        <source>locStateSputnik20017</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>locStateSputnik20018</source>
        <translation>Funcionamiento con potencia reactiva</translation>
    </message>
    <message>
        <source>locStateSputnik20019</source>
        <translation>Esperando la red</translation>
    </message>
    <message>
        <source>locStateSputnik20021</source>
        <translation>Detección de isla</translation>
    </message>
    <message>
        <source>locStateSputnik20022</source>
        <translation>Esperando la habilitación</translation>
    </message>
    <message>
        <source>locStateSputnik20023</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>locStateSputnik20024</source>
        <translation>LT no preparado</translation>
    </message>
    <message>
        <source>locStateSputnik20050</source>
        <translation>Programar el firmware</translation>
    </message>
    <message>
        <source>locStateSputnik20131</source>
        <translation>Interruptor principal desconectado</translation>
    </message>
    <message>
        <source>locStateSputnik20154</source>
        <translation>Corte 1</translation>
    </message>
    <message>
        <source>locStateSputnik20155</source>
        <translation>Corte 2</translation>
    </message>
</context>
<context>
    <name>VendorDataRefu</name>
    <message>
        <source>locErrorRefu0</source>
        <translation>Gestión de errores</translation>
    </message>
    <message>
        <source>locErrorRefu1</source>
        <translation>Inicialización (SOLREG)</translation>
    </message>
    <message>
        <source>locErrorRefu2</source>
        <translation>Inicialización (SOLREG)</translation>
    </message>
    <message>
        <source>locErrorRefu3</source>
        <translation>Error de parámetro</translation>
    </message>
    <message>
        <source>locErrorRefu4</source>
        <translation>Error de EEPROM</translation>
    </message>
    <message>
        <source>locErrorRefu5</source>
        <translation>Sobretensión CC</translation>
    </message>
    <message>
        <source>locErrorRefu6</source>
        <translation>Subtensión CC</translation>
    </message>
    <message>
        <source>locErrorRefu7</source>
        <translation>Sobrecorriente CC</translation>
    </message>
    <message>
        <source>locErrorRefu8</source>
        <translation>Sobrecorriente CA</translation>
    </message>
    <message>
        <source>locErrorRefu9</source>
        <translation>Sobretensión CA L1</translation>
    </message>
    <message>
        <source>locErrorRefu10</source>
        <translation>Sobretensión CA L2</translation>
    </message>
    <message>
        <source>locErrorRefu11</source>
        <translation>Sobretensión CA L3</translation>
    </message>
    <message>
        <source>locErrorRefu12</source>
        <translation>Subtensión CA L1</translation>
    </message>
    <message>
        <source>locErrorRefu13</source>
        <translation>Subtensión CA L2</translation>
    </message>
    <message>
        <source>locErrorRefu14</source>
        <translation>Subtensión CA L3</translation>
    </message>
    <message>
        <source>locErrorRefu15</source>
        <translation>Sobrefrecuencia</translation>
    </message>
    <message>
        <source>locErrorRefu16</source>
        <translation>Subfrecuencia</translation>
    </message>
    <message>
        <source>locErrorRefu17</source>
        <translation>Salto de impedancia de red</translation>
    </message>
    <message>
        <source>locErrorRefu18</source>
        <translation>Fallo de aislamiento</translation>
    </message>
    <message>
        <source>locErrorRefu19</source>
        <translation>Corriente de defecto</translation>
    </message>
    <message>
        <source>locErrorRefu20</source>
        <translation>Salto de corriente de defecto</translation>
    </message>
    <message>
        <source>locErrorRefu21</source>
        <translation>Componente continua en la corriente de red</translation>
    </message>
    <message>
        <source>locErrorRefu22</source>
        <translation>Fallo del relé de red</translation>
    </message>
    <message>
        <source>locErrorRefu23</source>
        <translation>Mensaje de fallo EP</translation>
    </message>
    <message>
        <source>locErrorRefu24</source>
        <translation>Sobretemperatura EP</translation>
    </message>
    <message>
        <source>locErrorRefu25</source>
        <translation>Sobretemperatura EP 1</translation>
    </message>
    <message>
        <source>locErrorRefu26</source>
        <translation>Sobretemperatura EP 2</translation>
    </message>
    <message>
        <source>locErrorRefu27</source>
        <translation>Sobretemperatura EP 4</translation>
    </message>
    <message>
        <source>locErrorRefu28</source>
        <translation>Sobretemperatura EP 4</translation>
    </message>
    <message>
        <source>locErrorRefu29</source>
        <translation>Sobretemperatura 1</translation>
    </message>
    <message>
        <source>locErrorRefu30</source>
        <translation>Sobretemperatura 2</translation>
    </message>
    <message>
        <source>locErrorRefu31</source>
        <translation>Sobretemperatura 3</translation>
    </message>
    <message>
        <source>locErrorRefu32</source>
        <translation>Sobretemperatura 4</translation>
    </message>
    <message>
        <source>locErrorRefu33</source>
        <translation>Sobretemperatura 5</translation>
    </message>
    <message>
        <source>locErrorRefu34</source>
        <translation>Fallo del ventilador</translation>
    </message>
    <message>
        <source>locErrorRefu35</source>
        <translation>Fallo de la alimentación auxiliar</translation>
    </message>
    <message>
        <source>locErrorRefu36</source>
        <translation>Tensión del circuito intermedio</translation>
    </message>
    <message>
        <source>locErrorRefu37</source>
        <translation>Asimetría del circuito intermedio</translation>
    </message>
    <message>
        <source>locErrorRefu38</source>
        <translation>Fallo del driver</translation>
    </message>
    <message>
        <source>locErrorRefu39</source>
        <translation>Fallo en la medición de corriente</translation>
    </message>
    <message>
        <source>locErrorRefu40</source>
        <translation>Fallo en la medición de tensión</translation>
    </message>
    <message>
        <source>locErrorRefu41</source>
        <translation>Fallo del sensor de temperatura</translation>
    </message>
    <message>
        <source>locErrorRefu42</source>
        <translation>Fallo en el autotest</translation>
    </message>
    <message>
        <source>locErrorRefu43</source>
        <translation>Watchdog</translation>
    </message>
    <message>
        <source>locErrorRefu44</source>
        <translation>Error de suma de comprobación</translation>
    </message>
    <message>
        <source>locErrorRefu45</source>
        <translation>INV: ?</translation>
    </message>
    <message>
        <source>locErrorRefu46</source>
        <translation>Ajuste de país no válido</translation>
    </message>
    <message>
        <source>locErrorRefu47</source>
        <translation>Tiempo agotado SOLREG</translation>
    </message>
    <message>
        <source>locErrorRefu48</source>
        <translation>Tiempo agotado EP</translation>
    </message>
    <message>
        <source>locErrorRefu49</source>
        <translation>Protección contra sobretensiones disparada</translation>
    </message>
    <message>
        <source>locErrorRefu50</source>
        <translation>Seccionador de CC abierto</translation>
    </message>
    <message>
        <source>locErrorRefu51</source>
        <translation>Fallo del contactor de CA</translation>
    </message>
    <message>
        <source>locErrorRefu52</source>
        <translation>Parada de emergencia</translation>
    </message>
    <message>
        <source>locErrorRefu53</source>
        <translation>Desconexión externa</translation>
    </message>
    <message>
        <source>locErrorRefu54</source>
        <translation>Fallo de la supervisión de red</translation>
    </message>
    <message>
        <source>locErrorRefu55</source>
        <translation>Detección de isla</translation>
    </message>
    <message>
        <source>locErrorRefu56</source>
        <translation>Reinicio del sistema</translation>
    </message>
    <message>
        <source>locErrorRefu57</source>
        <translation>Sobretemperatura 6&lt;br /&gt;</translation>
    </message>
    <message>
        <source>locErrorRefu58</source>
        <translation>Reinicio del sistema</translation>
    </message>
    <message>
        <source>locErrorRefu59</source>
        <translation>Secuencia de fases incorrecta</translation>
    </message>
    <message>
        <source>locErrorRefu60</source>
        <translation>Limitación de potencia activa</translation>
    </message>
    <message>
        <source>locErrorRefu61</source>
        <translation>Media de 10 minutos de la tensión de red</translation>
    </message>
    <message>
        <source>locErrorRefu62</source>
        <translation>Error de la tarjeta de memoria</translation>
    </message>
    <message>
        <source>locErrorRefu63</source>
        <translation>Error del reloj de tiempo real</translation>
    </message>
    <message>
        <source>locErrorRefu64</source>
        <translation>Comunicación con la pantalla</translation>
    </message>
    <message>
        <source>locErrorRefu65</source>
        <translation>Comunicación RS485</translation>
    </message>
    <message>
        <source>locErrorRefu66</source>
        <translation>Fallo del firmware</translation>
    </message>
    <message>
        <source>locErrorRefu67</source>
        <translation>Error de configuración</translation>
    </message>
    <message>
        <source>locErrorRefu68</source>
        <translation>Prueba anti-isla</translation>
    </message>
    <message>
        <source>locErrorRefu69</source>
        <translation>Comunicac. interna</translation>
    </message>
    <message>
        <source>locErrorRefu128</source>
        <translation>Tensión CC 2</translation>
    </message>
    <message>
        <source>locErrorRefu129</source>
        <translation>Corriente CC 2</translation>
    </message>
    <message>
        <source>locErrorRefu130</source>
        <translation>Tensión CA 2</translation>
    </message>
    <message>
        <source>locErrorRefu131</source>
        <translation>Corriente CA 2</translation>
    </message>
    <message>
        <source>locErrorRefu132</source>
        <translation>Frecuencia de red 2</translation>
    </message>
    <message>
        <source>locErrorRefu133</source>
        <translation>Resistencia de aislamiento 2</translation>
    </message>
    <message>
        <source>locErrorRefu134</source>
        <translation>Temperatura del disipador 2</translation>
    </message>
    <message>
        <source>locErrorRefu135</source>
        <translation>Fecha no válida</translation>
    </message>
    <message>
        <source>locErrorRefu136</source>
        <translation>Hora incorrecta</translation>
    </message>
    <message>
        <source>locErrorRefu137</source>
        <translation>Sincronización horaria</translation>
    </message>
    <message>
        <source>locErrorRefu138</source>
        <translation>Batería del reloj baja</translation>
    </message>
    <message>
        <source>locErrorRefu139</source>
        <translation>Hora incorrecta</translation>
    </message>
    <message>
        <source>locErrorRefu140</source>
        <translation>Memoria del registrador llena</translation>
    </message>
    <message>
        <source>locErrorRefu141</source>
        <translation>Datos de rendimiento perdidos</translation>
    </message>
    <message>
        <source>locErrorRefu142</source>
        <translation>Memoria de eventos llena</translation>
    </message>
    <message>
        <source>locErrorRefu143</source>
        <translation>Conjunto de parámetros modificado</translation>
    </message>
    <message>
        <source>locErrorRefu144</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>locErrorRefu145</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>locErrorRefu146</source>
        <translation>Actualización de firmware iniciada</translation>
    </message>
    <message>
        <source>locErrorRefu147</source>
        <translation>Actualización de firmware fallida</translation>
    </message>
    <message>
        <source>locErrorRefu148</source>
        <translation>Actualización de firmware completada</translation>
    </message>
    <message>
        <source>locErrorRefu149</source>
        <translation>Error del módem</translation>
    </message>
    <message>
        <source>locErrorRefu150</source>
        <translation>Error de Ethernet</translation>
    </message>
    <message>
        <source>locErrorRefu151</source>
        <translation>Conexión con el portal fallida</translation>
    </message>
    <message>
        <source>locErrorRefu152</source>
        <translation>Envío de correo fallido</translation>
    </message>
    <message>
        <source>locErrorRefu153</source>
        <translation>Receptor de telemando centralizado</translation>
    </message>
    <message>
        <source>locErrorRefu154</source>
        <translation>Reducción de potencia 0 %</translation>
    </message>
    <message>
        <source>locErrorRefu155</source>
        <translation>Reducción de potencia 30 %</translation>
    </message>
    <message>
        <source>locErrorRefu156</source>
        <translation>Reducción de potencia 60 %</translation>
    </message>
    <message>
        <source>locErrorRefu157</source>
        <translation>Reducción de potencia 100 %</translation>
    </message>
    <message>
        <source>locErrorRefu158</source>
        <translation>Consigna de potencia reactiva</translation>
    </message>
    <message>
        <source>locErrorRefu159</source>
        <translation>Curva característica Q(U)</translation>
    </message>
    <message>
        <source>locErrorRefu160</source>
        <translation>Curva característica P(f)</translation>
    </message>
    <message>
        <source>locErrorRefu161</source>
        <translation>Soporte de red activo</translation>
    </message>
    <message>
        <source>locErrorRefu162</source>
        <translation>Soporte de huecos de tensión</translation>
    </message>
    <message>
        <source>locErrorRefu163</source>
        <translation>Corriente de string 1</translation>
    </message>
    <message>
        <source>locErrorRefu164</source>
        <translation>Corriente de string 2</translation>
    </message>
    <message>
        <source>locErrorRefu165</source>
        <translation>Corriente de string 3</translation>
    </message>
    <message>
        <source>locErrorRefu166</source>
        <translation>Corriente de string 4</translation>
    </message>
    <message>
        <source>locErrorRefu167</source>
        <translation>Corriente de string 5</translation>
    </message>
    <message>
        <source>locErrorRefu168</source>
        <translation>Corriente de string 6</translation>
    </message>
    <message>
        <source>locErrorRefu169</source>
        <translation>Corriente de string 7</translation>
    </message>
    <message>
        <source>locErrorRefu170</source>
        <translation>Corriente de string 8</translation>
    </message>
    <message>
        <source>locErrorRefu171</source>
        <translation>Corriente de string 9</translation>
    </message>
    <message>
        <source>locErrorRefu172</source>
        <translation>Corriente de string 10</translation>
    </message>
    <message>
        <source>locErrorRefu173</source>
        <translation>Corriente de string 11</translation>
    </message>
    <message>
        <source>locErrorRefu174</source>
        <translation>Corriente de string 12</translation>
    </message>
    <message>
        <source>locErrorRefu175</source>
        <translation>Corriente de string 13</translation>
    </message>
    <message>
        <source>locErrorRefu176</source>
        <translation>Corriente de string 14</translation>
    </message>
    <message>
        <source>locErrorRefu177</source>
        <translation>&lt;br /&gt;</translation>
    </message>
    <message>
        <source>locErrorRefu178</source>
        <translation>Fallo de la supervisión de strings</translation>
    </message>
    <message>
        <source>locErrorRefu179</source>
        <translation>Fusible de string defectuoso</translation>
    </message>
    <message>
        <source>locErrorRefu180</source>
        <translation>Desviación de la corriente de string</translation>
    </message>
    <message>
        <source>locErrorRefu181</source>
        <translation>Caja de conexión del generador</translation>
    </message>
    <message>
        <source>locErrorRefu182</source>
        <translation>Protección contra sobretensiones CC</translation>
    </message>
    <message>
        <source>locErrorRefu183</source>
        <translation>Protección contra sobretensiones CA</translation>
    </message>
    <message>
        <source>locErrorRefu184</source>
        <translation>Supervisión de falta a tierra</translation>
    </message>
    <message>
        <source>locErrorRefu185</source>
        <translation>Fallo de puesta a tierra</translation>
    </message>
    <message>
        <source>locErrorRefu186</source>
        <translation>Temperatura del armario</translation>
    </message>
    <message>
        <source>locErrorRefu187</source>
        <translation>Humedad del armario</translation>
    </message>
    <message>
        <source>locErrorRefu188</source>
        <translation>Puerta del armario abierta</translation>
    </message>
    <message>
        <source>locErrorRefu189</source>
        <translation>Filtro obstruido</translation>
    </message>
    <message>
        <source>locErrorRefu190</source>
        <translation>Ventilador 1</translation>
    </message>
    <message>
        <source>locErrorRefu191</source>
        <translation>Ventilador 2</translation>
    </message>
    <message>
        <source>locErrorRefu192</source>
        <translation>Ventilador 3</translation>
    </message>
    <message>
        <source>locErrorRefu193</source>
        <translation>Ventilador 4</translation>
    </message>
    <message>
        <source>locErrorRefu194</source>
        <translation>Calefacción</translation>
    </message>
    <message>
        <source>locErrorRefu195</source>
        <translation>Refrigeración</translation>
    </message>
    <message>
        <source>locErrorRefu196</source>
        <translation>Tensión auxiliar 24 V</translation>
    </message>
    <message>
        <source>locErrorRefu197</source>
        <translation>Tensión auxiliar 15 V</translation>
    </message>
    <message>
        <source>locErrorRefu198</source>
        <translation>Tensión auxiliar 5 V</translation>
    </message>
    <message>
        <source>locErrorRefu199</source>
        <translation>Funcionamiento con SAI</translation>
    </message>
    <message>
        <source>locErrorRefu200</source>
        <translation>Batería del SAI</translation>
    </message>
    <message>
        <source>locErrorRefu201</source>
        <translation>Interruptor de media tensión</translation>
    </message>
    <message>
        <source>locErrorRefu202</source>
        <translation>Temperatura del transformador</translation>
    </message>
    <message>
        <source>locErrorRefu203</source>
        <translation>Protección del transformador</translation>
    </message>
    <message>
        <source>locErrorRefu204</source>
        <translation>Relé de protección de red</translation>
    </message>
    <message>
        <source>locErrorRefu205</source>
        <translation>Protección de red central</translation>
    </message>
    <message>
        <source>locErrorRefu206</source>
        <translation>Desconexión remota</translation>
    </message>
    <message>
        <source>locErrorRefu207</source>
        <translation>Fallo maestro/esclavo</translation>
    </message>
    <message>
        <source>locErrorRefu208</source>
        <translation>Conmutación maestro/esclavo</translation>
    </message>
    <message>
        <source>locErrorRefu209</source>
        <translation>Esclavo 1</translation>
    </message>
    <message>
        <source>locErrorRefu210</source>
        <translation>Esclavo 2</translation>
    </message>
    <message>
        <source>locErrorRefu211</source>
        <translation>Esclavo 3</translation>
    </message>
    <message>
        <source>locErrorRefu212</source>
        <translation>Error de bus</translation>
    </message>
    <message>
        <source>locErrorRefu213</source>
        <translation>Error del bus CAN</translation>
    </message>
    <message>
        <source>locErrorRefu214</source>
        <translation>Error del sensor de irradiación</translation>
    </message>
    <message>
        <source>locErrorRefu215</source>
        <translation>Error del sensor de temperatura del módulo</translation>
    </message>
    <message>
        <source>locErrorRefu216</source>
        <translation>Error del sensor de temperatura ambiente</translation>
    </message>
    <message>
        <source>locErrorRefu217</source>
        <translation>Error del sensor de velocidad del viento</translation>
    </message>
    <message>
        <source>locErrorRefu218</source>
        <translation>Error del contador de energía</translation>
    </message>
    <message>
        <source>locErrorRefu219</source>
        <translation>Impulso del contador</translation>
    </message>
    <message>
        <source>locErrorRefu220</source>
        <translation>Seguidor MPP 1</translation>
    </message>
    <message>
        <source>locErrorRefu221</source>
        <translation>Seguidor MPP 2</translation>
    </message>
    <message>
        <source>locErrorRefu222</source>
        <translation>Seguidor MPP 3</translation>
    </message>
    <message>
        <source>locErrorRefu223</source>
        <translation>Búsqueda del MPP</translation>
    </message>
    <message>
        <source>locErrorRefu224</source>
        <translation>Tensión de arranque no alcanzada</translation>
    </message>
    <message>
        <source>locErrorRefu225</source>
        <translation>Potencia de inyección demasiado baja</translation>
    </message>
    <message>
        <source>locErrorRefu226</source>
        <translation>Umbral de desconexión</translation>
    </message>
    <message>
        <source>locErrorRefu227</source>
        <translation>Modo nocturno</translation>
    </message>
    <message>
        <source>locErrorRefu228</source>
        <translation>Modo en espera</translation>
    </message>
    <message>
        <source>locErrorRefu229</source>
        <translation>Modo de servicio</translation>
    </message>
    <message>
        <source>locErrorRefu230</source>
        <translation>Intervalo de servicio alcanzado</translation>
    </message>
    <message>
        <source>locErrorRefu231</source>
        <translation>Horas de funcionamiento</translation>
    </message>
    <message>
        <source>locErrorRefu232</source>
        <translation>Ciclos de conmutación</translation>
    </message>
    <message>
        <source>locErrorRefu233</source>
        <translation>Comunicación EP</translation>
    </message>
    <message>
        <source>locErrorRefu234</source>
        <translation>Mensaje de fallo EP</translation>
    </message>
    <message>
        <source>locErrorRefu235</source>
        <translation>Reinicio EP</translation>
    </message>
    <message>
        <source>locErrorRefu236</source>
        <translation>Versión de software EP</translation>
    </message>
    <message>
        <source>locErrorRefu237</source>
        <translation>Potencia nominal</translation>
    </message>
    <message>
        <source>locErrorRefu238</source>
        <translation>900000</translation>
    </message>
    <message>
        <source>locErrorRefu239</source>
        <translation>Número de serie no válido</translation>
    </message>
    <message>
        <source>locErrorRefu240</source>
        <translation>Tipo de equipo desconocido</translation>
    </message>
    <message>
        <source>locErrorRefu241</source>
        <translation>Limitación de la inyección</translation>
    </message>
    <message>
        <source>locErrorRefu242</source>
        <translation>Consigna de potencia activa</translation>
    </message>
    <message>
        <source>locErrorRefu243</source>
        <translation>Rampa de potencia activa</translation>
    </message>
    <message>
        <source>locErrorRefu244</source>
        <translation>Consigna de factor de potencia</translation>
    </message>
    <message>
        <source>locErrorRefu245</source>
        <translation>Factor de potencia subexcitado</translation>
    </message>
    <message>
        <source>locErrorRefu246</source>
        <translation>Factor de potencia sobreexcitado</translation>
    </message>
    <message>
        <source>locErrorRefu247</source>
        <translation>Límite de potencia reactiva</translation>
    </message>
    <message>
        <source>locErrorRefu248</source>
        <translation>Desactivación cos phi</translation>
    </message>
    <message>
        <source>locErrorRefu249</source>
        <translation>Consigna cos phi</translation>
    </message>
    <message>
        <source>locErrorRefu250</source>
        <translation>Activación cos phi</translation>
    </message>
    <message>
        <source>locStateRefu0</source>
        <translation>Inicialización</translation>
    </message>
    <message>
        <source>locStateRefu1</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>locStateRefu2</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>locStateRefu3</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>locStateRefu4</source>
        <translation>En funcionamiento</translation>
    </message>
    <message>
        <source>locStateRefu5</source>
        <translation>Parada programada</translation>
    </message>
    <message>
        <source>locStateRefu6</source>
        <translation>Parada breve</translation>
    </message>
    <message>
        <source>locStateRefu7</source>
        <translation>Avería</translation>
    </message>
    <message>
        <source>locStateRefu8</source>
        <translation>Prueba</translation>
    </message>
</context>
</TS>
