<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Orvane</name>
    <message>
        <source>locPreSystemDataText</source>
        <translation>&lt;b&gt;Valores de la instalación&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreSystemDataDescription</source>
        <translation>Valores actuales de la instalación FV medidos por el Pravik Lumo.</translation>
    </message>
    <message>
        <source>locPreSystemDataWizard</source>
        <translation>Valores actuales de la instalación FV medidos por el Pravik Lumo.</translation>
    </message>
    <message>
        <source>TotalAcText</source>
        <translation>Potencia CA de la instalación (W)</translation>
    </message>
    <message>
        <source>locTotalAcDescription</source>
        <translation>Potencia CA actual de todos los inversores conectados en conjunto, en vatios.</translation>
    </message>
    <message>
        <source>locTotalAcWizard</source>
        <translation>Potencia CA actual de todos los inversores conectados en conjunto, en vatios.</translation>
    </message>
    <message>
        <source>locTotalEnergyText</source>
        <translation>Energía producida por la instalación (Wh)</translation>
    </message>
    <message>
        <source>locTotalEnergyDescription</source>
        <translation>Energía producida por todos los inversores conectados en conjunto, en vatios hora.</translation>
    </message>
    <message>
        <source>locTotalEnergyWizard</source>
        <translation>Energía producida por todos los inversores conectados en conjunto, en vatios hora.</translation>
    </message>
    <message>
        <source>locPowerControlFixText</source>
        <translation>Límite de inyección [%]</translation>
    </message>
    <message>
        <source>locPowerControlFixDescription</source>
        <translation>Límite de inyección vigente, en porcentaje de la potencia de la instalación acordada.</translation>
    </message>
    <message>
        <source>locPowerControlFixWizard</source>
        <translation>Límite de inyección vigente, en porcentaje de la potencia de la instalación acordada.</translation>
    </message>
    <message>
        <source>locPowerControlLevelText</source>
        <translation>Potencia máxima actual de los inversores [%]</translation>
    </message>
    <message>
        <source>locPowerControlLevelDescription</source>
        <translation>Potencia que los inversores pueden entregar en este momento bajo el control de potencia, en porcentaje de su potencia nominal.</translation>
    </message>
    <message>
        <source>locPowerControlLevelWizard</source>
        <translation>Potencia que los inversores pueden entregar en este momento bajo el control de potencia, en porcentaje de su potencia nominal.</translation>
    </message>
    <message>
        <source>locPreLastErrorText</source>
        <translation>&lt;b&gt;Estado de la instalación&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreLastErrorDescription</source>
        <translation>Estado actual de los componentes de la instalación. Los detalles figuran en la memoria de fallos de la categoría "Pravik".</translation>
    </message>
    <message>
        <source>locErrorCategory1Text</source>
        <translation>Comunicación con los inversores</translation>
    </message>
    <message>
        <source>locErrorCategory1Description</source>
        <translation>Estado de la comunicación entre el Pravik Lumo y los inversores.</translation>
    </message>
    <message>
        <source>locErrorCategory2Text</source>
        <translation>Estado de los inversores</translation>
    </message>
    <message>
        <source>locErrorCategory2Description</source>
        <translation>Indica si alguno de los inversores conectados notifica un fallo.</translation>
    </message>
    <message>
        <source>locErrorCategory4Text</source>
        <translation>Comunicación con el portal</translation>
    </message>
    <message>
        <source>locErrorCategory4Description</source>
        <translation>Estado de la transmisión de datos al portal.</translation>
    </message>
    <message>
        <source>locErrorCategory5Text</source>
        <translation>Conexión con el receptor de telemando centralizado</translation>
    </message>
    <message>
        <source>locErrorCategory5Description</source>
        <translation>Estado de la conexión entre el Pravik Lumo y el receptor de telemando centralizado.</translation>
    </message>
    <message>
        <source>locPowerControlLockText3</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPowerControlLockDescription3</source>
        <translation>Un candado cerrado indica que el control de potencia está activado en el equipo. La actualización del firmware, la carga de una configuración y el restablecimiento de fábrica quedan bloqueados hasta que se desactive el control de potencia en el equipo.</translation>
    </message>
    <message>
        <source>locPowerControlLockWizard3</source>
        <translation>Un candado cerrado indica que el control de potencia está activado en el equipo. La actualización del firmware, la carga de una configuración y el restablecimiento de fábrica quedan bloqueados hasta que se desactive el control de potencia en el equipo.</translation>
    </message>
    <message>
        <source>locPreDeviceInfoText</source>
        <translation>&lt;b&gt;Información del equipo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreDeviceInfoDescription</source>
        <translation>Identificación y versiones de software del Pravik Lumo conectado.</translation>
    </message>
    <message>
        <source>locPreDeviceInfoWizard</source>
        <translation>Identificación y versiones de software del Pravik Lumo conectado.</translation>
    </message>
    <message>
        <source>locSerialText</source>
        <translation>Número de hardware</translation>
    </message>
    <message>
        <source>locSerialDescription</source>
        <translation>Número de hardware del Pravik Lumo. Indíquelo cuando se ponga en contacto con el servicio de asistencia.</translation>
    </message>
    <message>
        <source>locSerialWizard</source>
        <translation>Número de hardware del Pravik Lumo. Indíquelo cuando se ponga en contacto con el servicio de asistencia.</translation>
    </message>
    <message>
        <source>locVersionText</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>locVersionDescription</source>
        <translation>Versión del firmware instalado en el equipo.</translation>
    </message>
    <message>
        <source>locVersionWizard</source>
        <translation>Versión del firmware instalado en el equipo.</translation>
    </message>
    <message>
        <source>locNewVersionText</source>
        <translation>Última versión del firmware disponible</translation>
    </message>
    <message>
        <source>locNewVersionDescription</source>
        <translation>Última versión del firmware disponible para este equipo.</translation>
    </message>
    <message>
        <source>locNewVersionWizard</source>
        <translation>Última versión del firmware disponible para este equipo.</translation>
    </message>
    <message>
        <source>locDriverText</source>
        <translation>Controlador del inversor</translation>
    </message>
    <message>
        <source>locDriverDescription</source>
        <translation>Controlador del inversor instalado en el equipo. Determina con qué inversores puede comunicarse el equipo.</translation>
    </message>
    <message>
        <source>locDriverWizard</source>
        <translation>Controlador del inversor instalado en el equipo. Determina con qué inversores puede comunicarse el equipo.</translation>
    </message>
    <message>
        <source>locTTIVersionText</source>
        <translation>Versión de la tabla de tipos</translation>
    </message>
    <message>
        <source>locTTIVersionDescription</source>
        <translation>Versión de la tabla de tipos de inversores instalada en el equipo.</translation>
    </message>
    <message>
        <source>locTTIVersionWizard</source>
        <translation>Versión de la tabla de tipos de inversores instalada en el equipo.</translation>
    </message>
    <message>
        <source>locPreUpdateText</source>
        <translation>&lt;b&gt;Actualización del firmware&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreUpdateDescription</source>
        <translation>Instalar un nuevo firmware en el equipo a partir de un archivo de firmware (*.fwi).</translation>
    </message>
    <message>
        <source>locPreUpdateWizard</source>
        <translation>Instalar un nuevo firmware en el equipo a partir de un archivo de firmware (*.fwi).</translation>
    </message>
    <message>
        <source>locUpdateText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locUpdateDescription</source>
        <translation>Seleccionar un archivo de firmware (*.fwi) y transferirlo al equipo. El equipo se reinicia al finalizar la actualización.</translation>
    </message>
    <message>
        <source>locUpdateWizard</source>
        <translation>Seleccionar un archivo de firmware (*.fwi) y transferirlo al equipo. El equipo se reinicia al finalizar la actualización.</translation>
    </message>
    <message>
        <source>locPreInternalUpdateText</source>
        <translation>&lt;b&gt;Actualización de la tabla de tipos&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreInternalUpdateDescription</source>
        <translation>Instalar una nueva tabla de tipos de inversores en el equipo a partir de un archivo de tabla de tipos (*.tti).</translation>
    </message>
    <message>
        <source>locPreInternalUpdateWizard</source>
        <translation>Instalar una nueva tabla de tipos de inversores en el equipo a partir de un archivo de tabla de tipos (*.tti).</translation>
    </message>
    <message>
        <source>locInternalUpdateText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locInternalUpdateDescription</source>
        <translation>Seleccionar un archivo de tabla de tipos (*.tti) y transferirlo al equipo.</translation>
    </message>
    <message>
        <source>locInternalUpdateWizard</source>
        <translation>Seleccionar un archivo de tabla de tipos (*.tti) y transferirlo al equipo.</translation>
    </message>
    <message>
        <source>locPreBackupText</source>
        <translation>&lt;b&gt;Configuración&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreBackupDescription</source>
        <translation>Guardar la configuración del equipo en un archivo de copia de seguridad (*.bak), cargarla desde uno o restablecer los ajustes de fábrica.</translation>
    </message>
    <message>
        <source>locPreBackupWizard</source>
        <translation>Guardar la configuración del equipo en un archivo de copia de seguridad (*.bak), cargarla desde uno o restablecer los ajustes de fábrica.</translation>
    </message>
    <message>
        <source>locImportText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locImportDescription</source>
        <translation>Cargar la configuración desde un archivo de copia de seguridad (*.bak) y transferirla al equipo.</translation>
    </message>
    <message>
        <source>locImportWizard</source>
        <translation>Cargar la configuración desde un archivo de copia de seguridad (*.bak) y transferirla al equipo.</translation>
    </message>
    <message>
        <source>locExportText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locExportDescription</source>
        <translation>Leer la configuración del equipo y guardarla en un archivo de copia de seguridad (*.bak).</translation>
    </message>
    <message>
        <source>locExportWizard</source>
        <translation>Leer la configuración del equipo y guardarla en un archivo de copia de seguridad (*.bak).</translation>
    </message>
    <message>
        <source>locFactoryResetText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locFactoryResetDescription</source>
        <translation>Restablecer todos los ajustes del equipo a los valores de fábrica. También se borran la memoria de fallos y el registro del control de potencia.</translation>
    </message>
    <message>
        <source>loFactoryResetWizard</source>
        <translation>Restablecer todos los ajustes del equipo a los valores de fábrica. También se borran la memoria de fallos y el registro del control de potencia.</translation>
    </message>
    <message>
        <source>locPreBeeperText</source>
        <translation>&lt;b&gt;Aviso acústico de fallos y confirmación&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreBeeperDescription</source>
        <translation>Señales acústicas del equipo.</translation>
    </message>
    <message>
        <source>locPreBeeperWizard</source>
        <translation>Señales acústicas del equipo.</translation>
    </message>
    <message>
        <source>locBeeperText</source>
        <translation>Señales acústicas</translation>
    </message>
    <message>
        <source>locBeeperDescription</source>
        <translation>Si está marcado, el equipo avisa de los fallos y confirma las acciones con un pitido.</translation>
    </message>
    <message>
        <source>locBeeperWizard</source>
        <translation>Indique si el equipo debe avisar de los fallos y confirmar las acciones con un pitido.</translation>
    </message>
    <message>
        <source>locSaveDeviceText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSaveDeviceDescription</source>
        <translation>"Transferir" envía los ajustes de esta categoría al equipo; "Restablecer" recupera los últimos valores leídos del equipo.</translation>
    </message>
    <message>
        <source>locSaveDeviceWizard</source>
        <translation>Compruebe los datos introducidos y haga clic en "Transferir" para enviarlos al equipo.</translation>
    </message>
    <message>
        <source>locPreErrorText</source>
        <translation>&lt;b&gt;Memoria de fallos&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreErrorDescription</source>
        <translation>Fallos registrados por el equipo, los más recientes primero.</translation>
    </message>
    <message>
        <source>locPreErrorWizard</source>
        <translation>Fallos registrados por el equipo, los más recientes primero.</translation>
    </message>
    <message>
        <source>locErrorText</source>
        <translation>Memoria de fallos</translation>
    </message>
    <message>
        <source>locErrorDescription</source>
        <translation>Fallos registrados por el equipo. Las entradas aún no leídas no están marcadas en la columna "Confirmado".</translation>
    </message>
    <message>
        <source>locErrorWizard</source>
        <translation>Fallos registrados por el equipo. Las entradas aún no leídas no están marcadas en la columna "Confirmado".</translation>
    </message>
    <message>
        <source>locAcceptErrorText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locAcceptErrorDescription</source>
        <translation>Marcar todas las entradas de la memoria de fallos como leídas.</translation>
    </message>
    <message>
        <source>locAcceptErrorWizard</source>
        <translation>Marcar todas las entradas de la memoria de fallos como leídas.</translation>
    </message>
    <message>
        <source>locPortalComText</source>
        <translation>&lt;b&gt;Interfaz del portal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPortalComDescription</source>
        <translation>Comunicación entre el Pravik Lumo y el portal, que recoge y muestra los datos de la instalación.</translation>
    </message>
    <message>
        <source>locPortalComWizard</source>
        <translation>Comunicación entre el Pravik Lumo y el portal, que recoge y muestra los datos de la instalación.</translation>
    </message>
    <message>
        <source>locPortalComLinkText</source>
        <translation>Interfaz del portal disponible</translation>
    </message>
    <message>
        <source>locPortalComLinkDescription</source>
        <translation>Indica si el equipo dispone de la interfaz del portal.</translation>
    </message>
    <message>
        <source>locPortalComLinkWizard</source>
        <translation>Indica si el equipo dispone de la interfaz del portal.</translation>
    </message>
    <message>
        <source>locPortalComDeactivationText</source>
        <translation>Desactivar la comunicación con el portal</translation>
    </message>
    <message>
        <source>locPortalComDeactivationDescription</source>
        <translation>Si está marcado, el equipo no envía datos al portal.</translation>
    </message>
    <message>
        <source>locPortalComDeactivationWizard</source>
        <translation>Si está marcado, el equipo no envía datos al portal.</translation>
    </message>
    <message>
        <source>locPreNetStateText</source>
        <translation>&lt;b&gt;Estado de la conexión de red&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreNetStateDescription</source>
        <translation>Estado de la conexión de red del equipo, paso a paso desde el cable hasta el portal.</translation>
    </message>
    <message>
        <source>locPreNetStateWizard</source>
        <translation>Estado de la conexión de red del equipo, paso a paso desde el cable hasta el portal.</translation>
    </message>
    <message>
        <source>locNetStateLinkText</source>
        <translation>Cable de red</translation>
    </message>
    <message>
        <source>locNetStateLinkDescription</source>
        <translation>Indica si el equipo tiene conexión física con la red.</translation>
    </message>
    <message>
        <source>locNetStateLinkWizard</source>
        <translation>Indica si el equipo tiene conexión física con la red.</translation>
    </message>
    <message>
        <source>locNetStateTcpText</source>
        <translation>Asignación de dirección IP (DHCP)</translation>
    </message>
    <message>
        <source>locNetStateTcpDescription</source>
        <translation>Indica si el equipo ha recibido su configuración de red.</translation>
    </message>
    <message>
        <source>locNetStateTcpWizard</source>
        <translation>Indica si el equipo ha recibido su configuración de red.</translation>
    </message>
    <message>
        <source>locNetStateInetText</source>
        <translation>Conexión a Internet</translation>
    </message>
    <message>
        <source>locPNetStateInetDescription</source>
        <translation>Indica si el equipo puede acceder a Internet.</translation>
    </message>
    <message>
        <source>locNetStateInetWizard</source>
        <translation>Indica si el equipo puede acceder a Internet.</translation>
    </message>
    <message>
        <source>locNetStateKivText</source>
        <translation>Conexión con el portal</translation>
    </message>
    <message>
        <source>locNetStateKivDescription</source>
        <translation>Indica si el equipo puede acceder al portal.</translation>
    </message>
    <message>
        <source>locNetStateKivWizard</source>
        <translation>Indica si el equipo puede acceder al portal.</translation>
    </message>
    <message>
        <source>locNetTestProgressText</source>
        <translation>Prueba de red</translation>
    </message>
    <message>
        <source>locNetTestProgressDescription</source>
        <translation>Indica que la prueba de red está en curso.</translation>
    </message>
    <message>
        <source>locNetTestProgressWizard</source>
        <translation>Indica que la prueba de red está en curso.</translation>
    </message>
    <message>
        <source>locStartNetTestText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locStartNetTestDescription</source>
        <translation>Volver a ejecutar la prueba de red y actualizar el estado de la conexión.</translation>
    </message>
    <message>
        <source>locStartNetTestWizard</source>
        <translation>Volver a ejecutar la prueba de red y actualizar el estado de la conexión.</translation>
    </message>
    <message>
        <source>locPreLanText</source>
        <translation>&lt;b&gt;Configuración LAN&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreLanDescription</source>
        <translation>Configuración de red de la interfaz LAN del equipo.</translation>
    </message>
    <message>
        <source>locPreLanWizard</source>
        <translation>Configuración de red de la interfaz LAN del equipo.</translation>
    </message>
    <message>
        <source>locLanDHCPText</source>
        <translation>Obtener la configuración de red automáticamente (DHCP)</translation>
    </message>
    <message>
        <source>locLanDHCPDescription</source>
        <translation>Si está marcado, el equipo obtiene su dirección IP y el resto de la configuración de red de un servidor DHCP de su red, normalmente el router. Desmárquelo para introducir una configuración fija.</translation>
    </message>
    <message>
        <source>locLanDHCPWizard</source>
        <translation>Indique si el equipo debe obtener la configuración de red automáticamente de un servidor DHCP. En caso contrario, introdúzcala en los pasos siguientes.</translation>
    </message>
    <message>
        <source>locLanIPAddrText</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>locLanIPAddrDescription</source>
        <translation>Dirección IP fija del equipo, por ejemplo 192.168.1.100. Debe ser única en su red.</translation>
    </message>
    <message>
        <source>locLanIPAddrWizard</source>
        <translation>Introduzca la dirección IP fija del equipo.</translation>
    </message>
    <message>
        <source>locLanSubnetText</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>locLanSubnetDescription</source>
        <translation>Máscara de subred de su red, por ejemplo 255.255.255.0.</translation>
    </message>
    <message>
        <source>locLanSubnetWizard</source>
        <translation>Introduzca la máscara de subred de su red.</translation>
    </message>
    <message>
        <source>locLanGatewayText</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>locLanGatewayDescription</source>
        <translation>Dirección IP del router a través del cual el equipo accede a Internet.</translation>
    </message>
    <message>
        <source>locLanGatewayWizard</source>
        <translation>Introduzca la dirección IP del router (puerta de enlace).</translation>
    </message>
    <message>
        <source>locLanPriDnsText</source>
        <translation>Servidor DNS principal</translation>
    </message>
    <message>
        <source>locLanPriDnsDescription</source>
        <translation>Dirección IP del servidor DNS al que el equipo consulta primero; a menudo la dirección del router.</translation>
    </message>
    <message>
        <source>locLanPriDnsWizard</source>
        <translation>Introduzca la dirección IP del servidor DNS principal.</translation>
    </message>
    <message>
        <source>locLanSecDnsText</source>
        <translation>Servidor DNS secundario</translation>
    </message>
    <message>
        <source>locLanSecDnsDescription</source>
        <translation>Dirección IP del servidor DNS al que el equipo consulta cuando el principal no responde.</translation>
    </message>
    <message>
        <source>locLanSecDnsWizard</source>
        <translation>Introduzca la dirección IP del servidor DNS secundario.</translation>
    </message>
    <message>
        <source>locSaveNetworkText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSaveNetworkDescription</source>
        <translation>"Transferir" envía los ajustes de esta categoría al equipo; "Restablecer" recupera los últimos valores leídos del equipo.</translation>
    </message>
    <message>
        <source>locSaveNetworkWizard</source>
        <translation>Compruebe los datos introducidos y haga clic en "Transferir" para enviarlos al equipo.</translation>
    </message>
    <message>
        <source>locPcRseHeaderText</source>
        <translation>&lt;b&gt;Ajustes del receptor de telemando centralizado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPcRseHeaderDescription</source>
        <translation>Cómo limita el operador de red la inyección de la instalación mediante un receptor de telemando centralizado, o un límite de inyección fijo.</translation>
    </message>
    <message>
        <source>locPcRseHeaderWizard</source>
        <translation>Seleccione cómo limita el operador de red la inyección de la instalación e introduzca la inyección permitida para cada señal.</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionText</source>
        <translation>&lt;b&gt;Ajustes del autoconsumo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionDescription</source>
        <translation>Si el autoconsumo medido por un contador S0 se tiene en cuenta en el control de potencia.</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionWizard</source>
        <translation>Si el autoconsumo medido por un contador S0 se tiene en cuenta en el control de potencia.</translation>
    </message>
    <message>
        <source>locSavePowerControlText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSavePowerControlDescription</source>
        <translation>"Transferir" envía los ajustes de esta categoría al equipo; "Restablecer" recupera los últimos valores leídos del equipo.</translation>
    </message>
    <message>
        <source>locSavePowerControlWizard</source>
        <translation>Compruebe los datos introducidos y haga clic en "Transferir" para enviarlos al equipo.</translation>
    </message>
    <message>
        <source>locPrePcLogText</source>
        <translation>&lt;b&gt;Registro del control de potencia&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPrePcLogDescription</source>
        <translation>Cambios del control de potencia registrados por el equipo, los más recientes primero.</translation>
    </message>
    <message>
        <source>locPrePcLogWizard</source>
        <translation>Cambios del control de potencia registrados por el equipo, los más recientes primero.</translation>
    </message>
    <message>
        <source>locPcLogText</source>
        <translation>Registro del control de potencia</translation>
    </message>
    <message>
        <source>locPcLogDescription</source>
        <translation>Cambios del control de potencia registrados por el equipo.</translation>
    </message>
    <message>
        <source>locPcLogWizard</source>
        <translation>Cambios del control de potencia registrados por el equipo.</translation>
    </message>
    <message>
        <source>locPowerControlLockText1</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPowerControlLockDescription1</source>
        <translation>Un candado cerrado indica que el control de potencia está activado en el equipo. La búsqueda de inversores queda bloqueada hasta que se desactive el control de potencia en el equipo.</translation>
    </message>
    <message>
        <source>locPowerControlLockWizard1</source>
        <translation>Un candado cerrado indica que el control de potencia está activado en el equipo. La búsqueda de inversores queda bloqueada hasta que se desactive el control de potencia en el equipo.</translation>
    </message>
    <message>
        <source>locPreInverterText</source>
        <translation>&lt;b&gt;Resumen de inversores&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreInverterDescription</source>
        <translation>Los inversores conectados al Pravik Lumo, hasta tres.</translation>
    </message>
    <message>
        <source>locPreInverterWizard</source>
        <translation>Los inversores conectados al Pravik Lumo, hasta tres.</translation>
    </message>
    <message>
        <source>locInverterHeaderText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locInverterHeaderDescription</source>
        <translation>Al equipo se pueden conectar hasta tres inversores.</translation>
    </message>
    <message>
        <source>locInverterHeaderWizard</source>
        <translation>Al equipo se pueden conectar hasta tres inversores.</translation>
    </message>
    <message>
        <source>locInverterSerialText</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>locInverterSerialDescription</source>
        <translation>Número de serie del inversor.</translation>
    </message>
    <message>
        <source>locInverterSerialWizard</source>
        <translation>Número de serie del inversor.</translation>
    </message>
    <message>
        <source>locInverterAddrText</source>
        <translation>Dirección de bus</translation>
    </message>
    <message>
        <source>locInverterAddrDescription</source>
        <translation>Dirección del inversor en el bus de comunicación.</translation>
    </message>
    <message>
        <source>locInverterAddrWizard</source>
        <translation>Dirección del inversor en el bus de comunicación.</translation>
    </message>
    <message>
        <source>locInverterSomethingText</source>
        <translation>Tipo de inversor</translation>
    </message>
    <message>
        <source>locInverterSomethingDescription</source>
        <translation>Tipo del inversor tal como este lo notifica.</translation>
    </message>
    <message>
        <source>locInverterSomethingWizard</source>
        <translation>Tipo del inversor tal como este lo notifica.</translation>
    </message>
    <message>
        <source>locInverterStatusText</source>
        <translation>Último estado</translation>
    </message>
    <message>
        <source>locInverterStatusDescription</source>
        <translation>Último estado notificado por el inversor.</translation>
    </message>
    <message>
        <source>locInverterStatusWizard</source>
        <translation>Último estado notificado por el inversor.</translation>
    </message>
    <message>
        <source>locInverterAcText</source>
        <translation>Potencia CA (W)</translation>
    </message>
    <message>
        <source>locInverterAcDescription</source>
        <translation>Potencia CA actual del inversor, en vatios.</translation>
    </message>
    <message>
        <source>locInverterAcWizard</source>
        <translation>Potencia CA actual del inversor, en vatios.</translation>
    </message>
    <message>
        <source>locInverterEnergyText</source>
        <translation>Energía producida (Wh)</translation>
    </message>
    <message>
        <source>locInverterEnergyDescription</source>
        <translation>Energía producida por el inversor, en vatios hora.</translation>
    </message>
    <message>
        <source>locInverterEnergyWizard</source>
        <translation>Energía producida por el inversor, en vatios hora.</translation>
    </message>
    <message>
        <source>locInverterDeleteText</source>
        <translation>Eliminar inversor</translation>
    </message>
    <message>
        <source>locInverterDeleteDescription</source>
        <translation>Eliminar un inversor del equipo, por ejemplo después de sustituirlo. Solo es posible mientras no haya ninguna búsqueda de inversores en curso.</translation>
    </message>
    <message>
        <source>locInverterDeleteWizard</source>
        <translation>Eliminar un inversor del equipo, por ejemplo después de sustituirlo. Solo es posible mientras no haya ninguna búsqueda de inversores en curso.</translation>
    </message>
    <message>
        <source>locPreScanText</source>
        <translation>&lt;b&gt;Búsqueda de inversores&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreScanDescription</source>
        <translation>Búsqueda de los inversores conectados al equipo.</translation>
    </message>
    <message>
        <source>locPreScanWizard</source>
        <translation>Búsqueda de los inversores conectados al equipo.</translation>
    </message>
    <message>
        <source>locScanProgressText</source>
        <translation>Progreso de la búsqueda</translation>
    </message>
    <message>
        <source>locScanProgressDescription</source>
        <translation>Progreso de la búsqueda de inversores.</translation>
    </message>
    <message>
        <source>locScanProgressWizard</source>
        <translation>Progreso de la búsqueda de inversores.</translation>
    </message>
    <message>
        <source>locStartScanText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locStartScanDescription</source>
        <translation>Iniciar la búsqueda de inversores conectados. Encienda antes todos los inversores. La búsqueda puede tardar varios minutos.</translation>
    </message>
    <message>
        <source>locStartScanWizard</source>
        <translation>Encienda todos los inversores y haga clic en "Buscar inversores". La búsqueda puede tardar varios minutos.</translation>
    </message>
    <message>
        <source>locAppOrvaneNameText</source>
        <translation>Nombre del plug-in</translation>
    </message>
    <message>
        <source>locAppOrvaneNameDescription</source>
        <translation>Nombre del plug-in para el Pravik Lumo.</translation>
    </message>
    <message>
        <source>locAppOrvaneNameWizard</source>
        <translation>Nombre del plug-in para el Pravik Lumo.</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionText</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionDescription</source>
        <translation>Versión del plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionWizard</source>
        <translation>Versión del plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyText</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyDescription</source>
        <translation>Fabricante del Pravik Lumo y de este plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyWizard</source>
        <translation>Fabricante del Pravik Lumo y de este plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightText</source>
        <translation>Derechos de autor</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightDescription</source>
        <translation>Aviso de derechos de autor del plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightWizard</source>
        <translation>Aviso de derechos de autor del plug-in.</translation>
    </message>
    <message>
        <source>locDeviceConnected %1</source>
        <translation>Conectado con %1.</translation>
    </message>
    <message>
        <source>locDeviceDisconnected</source>
        <translation>Desconectado.</translation>
    </message>
    <message>
        <source>locDeviceNoAnswer %1</source>
        <translation>Sin respuesta de %1. Seleccione una categoría para volver a intentarlo.</translation>
    </message>
    <message>
        <source>locDeviceAnswerUnusable %1</source>
        <translation>La respuesta de %1 no se ha podido utilizar. Seleccione una categoría para volver a intentarlo.</translation>
    </message>
    <message>
        <source>locDeviceLineNotQuiet %1</source>
        <translation>No se ha podido enviar nada a %1: la línea hacia el dispositivo no se queda en silencio. Seleccione una categoría para volver a intentarlo.</translation>
    </message>
    <message>
        <source>locReadFailedNote</source>
        <translation>Algunos valores no se pudieron leer del dispositivo y no se muestran.</translation>
    </message>
    <message>
        <source>locLogStoppedNote %1</source>
        <translation>El dispositivo ha dejado de responder; el registro muestra las %1 entradas leídas.</translation>
    </message>
    <message>
        <source>locLogNotSentNote %1</source>
        <translation>No se ha podido solicitar el registro al dispositivo; muestra las %1 entradas leídas.</translation>
    </message>
    <message>
        <source>locSettingsNotApplied %1</source>
        <translation>El dispositivo no ha aceptado estos ajustes: %1. Se vuelven a leer del dispositivo.</translation>
    </message>
    <message>
        <source>locSettingsNotConfirmed %1</source>
        <translation>El dispositivo no ha confirmado estos ajustes: %1. Es posible que se hayan aplicado; se vuelven a leer del dispositivo.</translation>
    </message>
    <message>
        <source>locSettingsNotSent %1</source>
        <translation>Estos ajustes no se han podido enviar al dispositivo: %1. El dispositivo conserva sus ajustes anteriores.</translation>
    </message>
    <message>
        <source>locSettingsNotRead %1</source>
        <translation>Estos ajustes no se pudieron leer del dispositivo y por eso no se han transferido: %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotOffered %1</source>
        <translation>El asistente no ha podido ofrecer este paso porque el dispositivo no ha enviado todos los valores necesarios: %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotDone %1</source>
        <translation>El dispositivo no ha ejecutado este paso: %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotConfirmed %1</source>
        <translation>El dispositivo no ha confirmado este paso: %1. Es posible que se haya ejecutado.</translation>
    </message>
    <message>
        <source>locWizardStepNotSent %1</source>
        <translation>Este paso no se ha podido enviar al dispositivo: %1. No se ha ejecutado.</translation>
    </message>
    <message>
        <source>locMainSelector2</source>
        <translation>Pravik Lumo Manager</translation>
    </message>
    <message>
        <source>locCatOrvaneText</source>
        <translation>Pravik</translation>
    </message>
    <message>
        <source>locCatHomeText</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>locCatDeviceText</source>
        <translation>Pravik</translation>
    </message>
    <message>
        <source>locCatNetworkText</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>locCatInverterText</source>
        <translation>Inversores</translation>
    </message>
    <message>
        <source>locCatPowerControlText</source>
        <translation>Regulación</translation>
    </message>
    <message>
        <source>locAcceptErrorBtn</source>
        <translation>Todo leído</translation>
    </message>
    <message>
        <source>locUpdateBtn</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>locInternalUpdateBtn</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>locFactoryResetBtn</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>locImportButton</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>locExportButton</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>locStartNetTestBtn</source>
        <translation>actualizar</translation>
    </message>
    <message>
        <source>locStartScanBtn</source>
        <translation>Buscar inversores</translation>
    </message>
    <message>
        <source>locReset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>locDownload</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>locErrorColumn1</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>locErrorColumn2</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>locErrorColumn3</source>
        <translation> </translation>
    </message>
    <message>
        <source>locErrorColumn4</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>locErrorColumn5</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>locErrorColumn6</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>locPcLogColumn1</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>locPcLogColumn3</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcLogColumn4</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>locPcLogColumn5</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>locPcLogColumn6</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>locPcOption1Text</source>
        <translation>Receptor de telemando centralizado con 4 relés</translation>
    </message>
    <message>
        <source>locPcOption1Description</source>
        <translation>Si utiliza un receptor de telemando centralizado con 4 relés, debe ajustar los 6 parámetros siguientes.</translation>
    </message>
    <message>
        <source>locPcOption2Text</source>
        <translation>Receptor de telemando centralizado con 3 relés</translation>
    </message>
    <message>
        <source>locPcOption2Description</source>
        <translation>Si utiliza un receptor de telemando centralizado con 3 relés, debe ajustar los 5 parámetros siguientes.</translation>
    </message>
    <message>
        <source>locPcOption3Text</source>
        <translation>Sin receptor de telemando centralizado</translation>
    </message>
    <message>
        <source>locPcOption3Description</source>
        <translation>Si no utiliza ningún receptor de telemando centralizado, introduzca la inyección a red máxima fija en %.</translation>
    </message>
    <message>
        <source>locPcConnectionLostText</source>
        <translation>Sin señal [%]</translation>
    </message>
    <message>
        <source>locPcConnectionLostDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState1Text</source>
        <translation>Inyección a red con nivel de reducción 0 [%]</translation>
    </message>
    <message>
        <source>locPcState1Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState2Text</source>
        <translation>Inyección a red con nivel de reducción 1 [%]</translation>
    </message>
    <message>
        <source>locPcState2Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState3Text</source>
        <translation>Inyección a red con nivel de reducción 2 [%]</translation>
    </message>
    <message>
        <source>locPcState3Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState4Text</source>
        <translation>Inyección a red con nivel de reducción 3 [%]</translation>
    </message>
    <message>
        <source>locPcState4Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcDefaultText</source>
        <translation>Inyección a red con valor no válido [%]</translation>
    </message>
    <message>
        <source>locPcDefaultDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcMaxInjectionText</source>
        <translation>Inyección a red máxima P(fix) [%]</translation>
    </message>
    <message>
        <source>locPcMaxInjectionDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locUseConsumptionText</source>
        <translation>Tener en cuenta el autoconsumo</translation>
    </message>
    <message>
        <source>locUseConsumptionDescription</source>
        <translation>Aquí se puede activar la consideración del autoconsumo.</translation>
    </message>
    <message>
        <source>locS0CounterConfigText</source>
        <translation>Configuración del contador S0</translation>
    </message>
    <message>
        <source>locS0CounterConfigDescription</source>
        <translation>Seleccione la variante de instalación utilizada para el contador S0.</translation>
    </message>
    <message>
        <source>locSystemPerformanceText</source>
        <translation>Potencia de la instalación acordada (W)</translation>
    </message>
    <message>
        <source>locSystemPerformanceDescription</source>
        <translation>Introduzca la potencia máxima de la instalación (W) acordada con el operador de red.</translation>
    </message>
    <message>
        <source>locS0PulseConstantText</source>
        <translation>Constante de impulsos del contador S0 (imp/kWh)</translation>
    </message>
    <message>
        <source>locS0PulseConstantDescription</source>
        <translation>Introduzca la constante de impulsos (imp/kWh) del contador S0 utilizado. Figura en el contador.</translation>
    </message>
    <message>
        <source>locCounterConfigOpt1Text</source>
        <translation>Contador de consumo</translation>
    </message>
    <message>
        <source>locCounterConfigOpt2Text</source>
        <translation>Contador de inyección</translation>
    </message>
    <message>
        <source>locPcBarFormat</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>locPcBarDeactivation</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>locInverterHeader1Text</source>
        <translation>Inversor 1</translation>
    </message>
    <message>
        <source>locInverterHeader2Text</source>
        <translation>Inversor 2</translation>
    </message>
    <message>
        <source>locInverterHeader3Text</source>
        <translation>Inversor 3</translation>
    </message>
    <message>
        <source>locInverterDelete1Text</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>locInverterDelete2Text</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>locInverterDelete3Text</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>locOrvaneDiscoveredMsg%1%2</source>
        <translation>Se ha encontrado un Pravik Lumo [%1] en la interfaz %2. ¿Desea cambiar al Pravik Lumo Manager?</translation>
    </message>
    <message>
        <source>locOrvaneAlreadyConnected</source>
        <translation>El equipo ya está conectado a otra instancia del programa. Utilice solo una instancia a la vez.</translation>
    </message>
    <message>
        <source>locOrvanePortDenied %1</source>
        <translation>No tiene permiso para abrir la interfaz %1. Pida al administrador acceso de lectura y escritura a ella y, después, cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>locOrvanePortDeniedGroup %1 %2</source>
        <translation>No tiene permiso para abrir la interfaz %1. Solo los miembros del grupo &quot;%2&quot; pueden usarla: añada su usuario a ese grupo (como administrador, por ejemplo con usermod -aG) y, después, cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>locOrvaneRemovedMsg</source>
        <translation>El equipo se ha desconectado.</translation>
    </message>
    <message>
        <source>locOrvaneDataSend</source>
        <translation>Los ajustes se han aplicado.</translation>
    </message>
    <message>
        <source>locPreWizardText</source>
        <translation>Preparando el asistente de instalación. Espere hasta que hayan finalizado todas las comprobaciones.</translation>
    </message>
    <message>
        <source>locOrvaneWizardFinished</source>
        <translation>El asistente de instalación ha finalizado correctamente.</translation>
    </message>
    <message>
        <source>locOrvaneWizardExit</source>
        <translation>El asistente de instalación se ha interrumpido.</translation>
    </message>
    <message>
        <source>locInvalidRevision</source>
        <translation>&lt;b&gt;¡Importante!&lt;/b&gt;&lt;br&gt;El firmware de este equipo no es totalmente compatible con este programa. Los ajustes que el firmware no admite se muestran en letra roja.&lt;br&gt;Actualice el firmware del equipo. También puede seguir trabajando como hasta ahora.</translation>
    </message>
    <message>
        <source>locFactoryResetMsg</source>
        <translation>Se restablecerán todos los ajustes. Este proceso no se puede deshacer. También se borrarán la memoria de fallos y el registro del control de potencia. ¿Continuar?</translation>
    </message>
    <message>
        <source>locInverter1DeleteMsg</source>
        <translation>¿Desea realmente eliminar este inversor? Todos los datos del inversor recopilados en el equipo se perderán de forma irrevocable. Los datos ya transferidos al portal se conservan.</translation>
    </message>
    <message>
        <source>locInverter2DeleteMsg</source>
        <translation>¿Desea realmente eliminar este inversor? Todos los datos del inversor recopilados en el equipo se perderán de forma irrevocable. Los datos ya transferidos al portal se conservan.</translation>
    </message>
    <message>
        <source>locInverter3DeleteMsg</source>
        <translation>¿Desea realmente eliminar este inversor? Todos los datos del inversor recopilados en el equipo se perderán de forma irrevocable. Los datos ya transferidos al portal se conservan.</translation>
    </message>
    <message>
        <source>locPreUpdateMb</source>
        <translation>Para garantizar la estabilidad del sistema, asegúrese de que no haya ninguna búsqueda de inversores en curso. Encontrará información en la categoría "Inversores".

¿Desea realmente iniciar la actualización ahora?</translation>
    </message>
    <message>
        <source>locUpdateDialog</source>
        <translation>Archivo de firmware</translation>
    </message>
    <message>
        <source>locUpdateProgressStep1</source>
        <translation>Preparando la actualización. Espere...</translation>
    </message>
    <message>
        <source>locUpdateProgressStep2</source>
        <translation>Transfiriendo los datos del firmware. Espere...</translation>
    </message>
    <message>
        <source>locUpdateProgressStep3</source>
        <translation>Haga clic en "Continuar" para comprobar los datos del firmware. Una vez superada la comprobación, el equipo se reiniciará para finalizar la actualización. A continuación, el equipo se volverá a conectar automáticamente a su sistema. Si aparece un error de tabla de tipos en la memoria de fallos, debe cargarse una nueva tabla de tipos en el equipo. Es posible que con el archivo de firmware se suministre una tabla de tipos adecuada.</translation>
    </message>
    <message>
        <source>locUpdateProgressErrorStep1</source>
        <translation>Se ha producido un error al preparar la actualización. Vuelva a ejecutar la actualización.</translation>
    </message>
    <message>
        <source>locUpdateProgressErrorStep2</source>
        <translation>La transferencia de los datos del firmware ha fallado. La actualización se ha interrumpido. Repita el proceso.</translation>
    </message>
    <message>
        <source>locStartingUpdateCheck</source>
        <translation>Comprobando los datos del firmware. Espere...</translation>
    </message>
    <message>
        <source>locUpdateCheckOemFailure</source>
        <translation>Ha intentado instalar una variante de firmware no válida para este equipo. Seleccione una variante válida. Asegúrese de que el tipo de inversor esté autorizado para su equipo.</translation>
    </message>
    <message>
        <source>locUpdateCheckCrcFailure</source>
        <translation>Error de transmisión. Vuelva a intentar la actualización. Si el error persiste, póngase en contacto con el servicio de asistencia.</translation>
    </message>
    <message>
        <source>locUpdateCheckTimeoutFailure</source>
        <translation>Tiempo de espera agotado. Vuelva a ejecutar la actualización.</translation>
    </message>
    <message>
        <source>locInternalUpdateDialog</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep1</source>
        <translation>Preparando la actualización. Espere...</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep2</source>
        <translation>Transmitiendo datos. Espere...</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep3</source>
        <translation>Actualización correcta. Haga clic en "Continuar" para finalizar el proceso.</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressErrorStep1</source>
        <translation>Se ha producido un error al preparar la actualización. Vuelva a ejecutar la actualización.</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressErrorStep2</source>
        <translation>Error en la transmisión de datos. Vuelva a ejecutar la actualización.</translation>
    </message>
    <message>
        <source>locUpdateInternalCheckCrcFailure</source>
        <translation>El archivo tti seleccionado es defectuoso o no es adecuado para la versión actual del firmware.</translation>
    </message>
    <message>
        <source>locUpdateInternalCheckTimeoutFailure</source>
        <translation>Tiempo de espera agotado. Vuelva a ejecutar la actualización del archivo tti.</translation>
    </message>
    <message>
        <source>locTtiInvalid</source>
        <translation>Tabla de tipos no válida</translation>
    </message>
    <message>
        <source>locUpdateFileInvalid</source>
        <translation>El archivo seleccionado no es una imagen de firmware válida.</translation>
    </message>
    <message>
        <source>locUpdateFileUnreadable</source>
        <translation>No se puede leer el archivo seleccionado.</translation>
    </message>
    <message>
        <source>locUpdateCheckUnknownFailure %1</source>
        <translation>El equipo no ha aceptado la actualización (resultado de la comprobación %1). Vuelva a ejecutar la actualización.</translation>
    </message>
    <message>
        <source>locExportBackup</source>
        <translation>Guardar configuración...</translation>
    </message>
    <message>
        <source>locImportBackup</source>
        <translation>Cargar configuración...</translation>
    </message>
    <message>
        <source>locBackupFiles</source>
        <translation>Archivos de copia de seguridad</translation>
    </message>
    <message>
        <source>locBackupWriteFailed %1</source>
        <translation>No se ha podido guardar la configuración en el archivo %1.</translation>
    </message>
    <message>
        <source>locBackupReadFailed</source>
        <translation>No se han podido leer todos los ajustes del dispositivo. La copia de seguridad no se ha guardado; el archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>locBackupImportEmpty</source>
        <translation>El archivo no contiene ninguna configuración que se pueda cargar. No se ha enviado nada al dispositivo.</translation>
    </message>
    <message>
        <source>locBackupImportInvalid</source>
        <translation>El archivo contiene ajustes no válidos. No se ha enviado nada al dispositivo.</translation>
    </message>
    <message>
        <source>locBackupImportTooLarge</source>
        <translation>El archivo es demasiado grande para una copia de seguridad de este dispositivo. No se ha enviado nada al dispositivo.</translation>
    </message>
    <message>
        <source>locRemovedSettingsCut %1</source>
        <translation>El dispositivo se ha desconectado antes de confirmar estos ajustes: %1. Compruébelos cuando vuelva a estar conectado.</translation>
    </message>
    <message>
        <source>locRemovedImportCut %1</source>
        <translation>La importación no ha finalizado: el dispositivo se ha desconectado antes de confirmar estos ajustes de la copia de seguridad: %1.</translation>
    </message>
    <message>
        <source>locRemovedSearchCut</source>
        <translation>La búsqueda de inversores no ha finalizado, por lo que el asistente de instalación no se ha completado.</translation>
    </message>
    <message>
        <source>locRemovedUpdateCut</source>
        <translation>La actualización no ha finalizado. Vuelva a ejecutar la actualización cuando el dispositivo esté conectado.</translation>
    </message>
    <message>
        <source>locExportNotSaved</source>
        <translation>La copia de seguridad no se ha guardado: la conexión con el dispositivo se interrumpió antes de poder leerla. Vuelva a guardar la copia de seguridad cuando el dispositivo esté conectado.</translation>
    </message>
    <message>
        <source>locImportNotLoaded</source>
        <translation>La copia de seguridad no se ha cargado: la conexión con el dispositivo se interrumpió antes de poder enviarla. No se ha enviado nada al dispositivo. Vuelva a cargar la copia de seguridad cuando el dispositivo esté conectado.</translation>
    </message>
    <message>
        <source>locUpdateNotBegun</source>
        <translation>La actualización no se ha iniciado: la conexión con el dispositivo se interrumpió antes de que pudiera comenzar. Vuelva a iniciar la actualización cuando el dispositivo esté conectado.</translation>
    </message>
    <message>
        <source>locUpdateNotStarted</source>
        <translation>La actualización no se ha iniciado porque había otro mensaje abierto. Ciérrelo y vuelva a iniciar la actualización.</translation>
    </message>
    <message>
        <source>locBackupRestoreFailed %1</source>
        <translation>Estos ajustes de la copia de seguridad no se han podido escribir en el dispositivo: %1.</translation>
    </message>
    <message>
        <source>locBackupRestoreNotConfirmed %1</source>
        <translation>El dispositivo no ha confirmado estos ajustes de la copia de seguridad: %1. Es posible que se hayan escrito.</translation>
    </message>
    <message>
        <source>locBackupRestoreNotSent %1</source>
        <translation>Estos ajustes de la copia de seguridad no se han podido enviar al dispositivo: %1. El dispositivo conserva sus ajustes anteriores.</translation>
    </message>
    <message>
        <source>locBackupNotRestored %1</source>
        <translation>Estas partes de la copia de seguridad no se han restaurado, ya que este programa no las envía al dispositivo: %1.</translation>
    </message>
    <message>
        <source>locLicenceText</source>
        <translation>Este plug-in utiliza el módulo Qt Serial Port del kit de herramientas Qt para la conexión con el equipo.

Qt Serial Port
Copyright (C) The Qt Company Ltd. y otros colaboradores.

Qt Serial Port es software libre: puede redistribuirlo y/o modificarlo según los términos de la GNU Lesser General Public License versión 3 publicada por la Free Software Foundation.

Se distribuye con la esperanza de que sea útil, pero SIN NINGUNA GARANTÍA, ni siquiera la garantía implícita de COMERCIABILIDAD o IDONEIDAD PARA UN FIN DETERMINADO. Consulte la GNU Lesser General Public License para más detalles.

Debería haber recibido una copia de la GNU Lesser General Public License junto con este programa. En caso contrario, consulte https://www.gnu.org/licenses/. Solo el texto original en inglés de la licencia es jurídicamente vinculante.</translation>
    </message>
</context>
<context>
    <name>MbDeviceRemoved</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>MbDeviceRemoved</source>
        <translation>MbDeviceRemoved</translation>
    </message>
    <message>
        <source>lblDeviceRemovedText</source>
        <translation>lblDeviceRemovedText</translation>
    </message>
    <message>
        <source>widget</source>
        <translation>widget</translation>
    </message>
    <message>
        <source>btnOrvaneRemoved</source>
        <translation>btnOrvaneRemoved</translation>
    </message>
    <message>
        <source>locBtnOrvaneRemoved</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MbDeviceDiscovered</name>
    <message>
        <source>Form</source>
        <translation> </translation>
    </message>
    <message>
        <source>MbDeviceDiscovered</source>
        <translation>MbDeviceDiscovered</translation>
    </message>
    <message>
        <source>lblDeviceDiscoveredText</source>
        <translation>lblDeviceDiscoveredText</translation>
    </message>
    <message>
        <source>widget</source>
        <translation>widget</translation>
    </message>
    <message>
        <source>btnDeviceDiscoveredDecline</source>
        <translation>btnDeviceDiscoveredDecline</translation>
    </message>
    <message>
        <source>locBtnDeviceDiscoveredDecline</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>btnDeviceDiscoveredAccept</source>
        <translation>btnDeviceDiscoveredAccept</translation>
    </message>
    <message>
        <source>locBtnDeviceDiscoveredAccept</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PcpMessageNetStates</name>
    <message>
        <source>locLinkConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locLinkDisconnected</source>
        <translation>sin éxito</translation>
    </message>
    <message>
        <source>locTcpConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locTcpDisconnected</source>
        <translation>sin éxito</translation>
    </message>
    <message>
        <source>locInetConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locInetDisconnected</source>
        <translation>sin éxito</translation>
    </message>
    <message>
        <source>locPortalConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locPortalDisconnected</source>
        <translation>sin éxito</translation>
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
        <translation>el convertidor sin conexión</translation>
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
    <name>PcpMessageTTVersion</name>
    <message>
        <source>locTtiInvalid</source>
        <translation>Tabla de tipos no válida</translation>
    </message>
</context>
<context>
    <name>PcpMessageCommonError</name>
    <message>
        <source>locInverterCommunication</source>
        <translation>Inversor (com.)</translation>
    </message>
    <message>
        <source>locInverterError</source>
        <translation>Inversor</translation>
    </message>
    <message>
        <source>locAlgError</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>locPortalError</source>
        <translation>Portal</translation>
    </message>
    <message>
        <source>locRseError</source>
        <translation>Receptor de telemando centralizado</translation>
    </message>
    <message>
        <source>locCounterError</source>
        <translation> </translation>
    </message>
    <message>
        <source>locUnknownErrorGroup</source>
        <translation> </translation>
    </message>
    <message>
        <source>locAlgErrorLimitValue %1</source>
        <translation>Potencia de la instalación (kW): %1</translation>
    </message>
    <message>
        <source>locInstalledPowerLimitValue %1</source>
        <translation>Potencia total de todos los inversores (W) %1</translation>
    </message>
    <message>
        <source>locRseErrorPayload Level:%1 Value:%2%</source>
        <translation>Nivel de reducción: %1
Inyección a red máxima: %2%</translation>
    </message>
</context>
<context>
    <name>PcpMessage</name>
    <message>
        <source>locAlgDayLong</source>
        <translation>Día demasiado largo</translation>
    </message>
    <message>
        <source>locAlgNightLong</source>
        <translation>Noche demasiado larga</translation>
    </message>
    <message>
        <source>locAlgPartialFailure</source>
        <translation>Fallo parcial de la instalación</translation>
    </message>
    <message>
        <source>locAlgTotalFailure</source>
        <translation>Fallo total de la instalación</translation>
    </message>
    <message>
        <source>locAlgLowPower0</source>
        <translation>Potencia demasiado baja</translation>
    </message>
    <message>
        <source>locAlgLowPower1</source>
        <translation>Potencia demasiado baja</translation>
    </message>
    <message>
        <source>locAlgShadow</source>
        <translation>Sombreado atípico</translation>
    </message>
    <message>
        <source>locInverterError1</source>
        <translation>Fallo del inversor (inv. 1)</translation>
    </message>
    <message>
        <source>locInverterError2</source>
        <translation>Fallo del inversor (inv. 2)</translation>
    </message>
    <message>
        <source>locInverterError3</source>
        <translation>Fallo del inversor (inv. 3)</translation>
    </message>
    <message>
        <source>locInverterComFail1</source>
        <translation>Fallo de comunicación (inv. 1)</translation>
    </message>
    <message>
        <source>locInverterComFail2</source>
        <translation>Fallo de comunicación (inv. 2)</translation>
    </message>
    <message>
        <source>locInverterComFail3</source>
        <translation>Fallo de comunicación (inv. 3)</translation>
    </message>
    <message>
        <source>locInverterInvalid1</source>
        <translation>Mensaje erróneo (inv. 1)</translation>
    </message>
    <message>
        <source>locInverterInvalid2</source>
        <translation>Mensaje erróneo (inv. 2)</translation>
    </message>
    <message>
        <source>locInverterInvalid3</source>
        <translation>Mensaje erróneo (inv. 3)</translation>
    </message>
    <message>
        <source>locInverterUnknownType1</source>
        <translation>Tipo de inversor desconocido</translation>
    </message>
    <message>
        <source>locInverterUnknownType2</source>
        <translation>Tipo de inversor desconocido</translation>
    </message>
    <message>
        <source>locInverterUnknownType3</source>
        <translation>Tipo de inversor desconocido</translation>
    </message>
    <message>
        <source>locRseMissingLink</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>locRseUnknownSignal</source>
        <translation>Señal desconocida</translation>
    </message>
    <message>
        <source>locPowercontrolLockChange</source>
        <translation>Control de potencia activado/desactivado</translation>
    </message>
    <message>
        <source>locPowercontrolLevelChange</source>
        <translation>Cambio del nivel de control de potencia</translation>
    </message>
    <message>
        <source>locPowercontrolTableChange</source>
        <translation>Cambio de la configuración del control de potencia</translation>
    </message>
    <message>
        <source>locAlgPowerLimit</source>
        <translation>Límite de potencia de la instalación (&gt;15 kW) alcanzado</translation>
    </message>
    <message>
        <source>locPortalComUnreachable</source>
        <translation>No se puede acceder al portal</translation>
    </message>
    <message>
        <source>locPortalComJson</source>
        <translation>Error de datos</translation>
    </message>
    <message>
        <source>locInverterUnknownType</source>
        <translation>Tipo de inversor desconocido</translation>
    </message>
    <message>
        <source>locInverterTypeTable</source>
        <translation>Tabla de tipos de inversores</translation>
    </message>
    <message>
        <source>locPortalComUnregistered</source>
        <translation>No registrado en el portal</translation>
    </message>
    <message>
        <source>locInverterStatus1</source>
        <translation>Cambio de estado (inv. 1)</translation>
    </message>
    <message>
        <source>locInverterStatus2</source>
        <translation>Cambio de estado (inv. 2)</translation>
    </message>
    <message>
        <source>locInverterStatus3</source>
        <translation>Cambio de estado (inv. 3)</translation>
    </message>
    <message>
        <source>locPowercontrolOwnConChange</source>
        <translation>Autoconsumo modificado</translation>
    </message>
    <message>
        <source>locInstalledPowerLimit</source>
        <translation>Se ha superado la potencia de la instalación acordada</translation>
    </message>
    <message>
        <source>locUnkownCode</source>
        <translation>Fallo desconocido</translation>
    </message>
</context>
<context>
    <name>PcpMessageCatError</name>
    <message>
        <source>locErrorDeactivatedInvCom</source>
        <translation>ningún inversor disponible</translation>
    </message>
    <message>
        <source>locErrorDeactivatedInvInternal</source>
        <translation>ningún inversor disponible</translation>
    </message>
    <message>
        <source>locErrorDeactivatedPortal</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>locErrorDeactivatedRse</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>locErrorDeactivatedCounter</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>locErrorNoneInvCom</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locErrorNoneInvInternal</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locErrorNonePortal</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locErrorNoneRse</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locErrorNoneCounter</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locErrorTextInvCom</source>
        <translation>sin éxito</translation>
    </message>
    <message>
        <source>locErrorTextInvInternal</source>
        <translation>Inversor averiado</translation>
    </message>
    <message>
        <source>locErrorTextPortal</source>
        <translation>sin éxito</translation>
    </message>
    <message>
        <source>locErrorTextRse</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>locErrorTextCounter</source>
        <translation>Fallo del contador S0</translation>
    </message>
    <message>
        <source>loUnknownTextInvCom</source>
        <translation>Identificando...</translation>
    </message>
    <message>
        <source>locUnknownTextInvInternal</source>
        <translation>Identificando...</translation>
    </message>
    <message>
        <source>locUnknownTextPortal</source>
        <translation>Identificando...</translation>
    </message>
    <message>
        <source>locUnknownTextRse</source>
        <translation>Identificando...</translation>
    </message>
    <message>
        <source>locUnknownTextCounter</source>
        <translation>Identificando...</translation>
    </message>
</context>
<context>
    <name>PcpMessageCommonPcLogEntry</name>
    <message>
        <source>locRseError</source>
        <translation>Control de potencia</translation>
    </message>
    <message>
        <source>locPcLogLock: %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>locPcLogLocked</source>
        <translation>Control de potencia activado</translation>
    </message>
    <message>
        <source>locPcLogLockUnlocked</source>
        <translation>Control de potencia desactivado</translation>
    </message>
    <message>
        <source>locPcLogLockChange</source>
        <translation>Cambio de interruptor</translation>
    </message>
    <message>
        <source>locPcLogLevel: %1%</source>
        <translation>Nueva potencia máxima: %1%</translation>
    </message>
    <message>
        <source>locPcLogLevelChange</source>
        <translation>Nivel modificado</translation>
    </message>
    <message>
        <source>locPcLogTable: 0x%1</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>locPcLogTableChange</source>
        <translation>Configuración modificada</translation>
    </message>
    <message>
        <source>locPcLogOwnConActivated</source>
        <translation>Autoconsumo activado</translation>
    </message>
    <message>
        <source>locPcLogOwnConDeactivated</source>
        <translation>Autoconsumo desactivado</translation>
    </message>
    <message>
        <source>locPcLogOwnConChange</source>
        <translation>Autoconsumo modificado</translation>
    </message>
    <message>
        <source>%1: locUnkownCode</source>
        <translation>Nuevo límite con valor no válido: %1</translation>
    </message>
</context>
<context>
    <name>VendorDataManager</name>
    <message>
        <source>[%1]:locUnknownError</source>
        <translation>Fallo [%1]</translation>
    </message>
    <message>
        <source>[%1]:locUnknownState</source>
        <translation>Estado [%1]</translation>
    </message>
</context>
</TS>
