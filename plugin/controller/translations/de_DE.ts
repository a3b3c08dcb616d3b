<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Orvane</name>
    <message>
        <source>locPreSystemDataText</source>
        <translation>&lt;b&gt;Anlagenwerte&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreSystemDataDescription</source>
        <translation>Aktuelle Werte der PV-Anlage, wie sie der Pravik Lumo misst.</translation>
    </message>
    <message>
        <source>locPreSystemDataWizard</source>
        <translation>Aktuelle Werte der PV-Anlage, wie sie der Pravik Lumo misst.</translation>
    </message>
    <message>
        <source>TotalAcText</source>
        <translation>AC-Anlagenleistung (W)</translation>
    </message>
    <message>
        <source>locTotalAcDescription</source>
        <translation>Aktuelle AC-Leistung aller angeschlossenen Wechselrichter zusammen, in Watt.</translation>
    </message>
    <message>
        <source>locTotalAcWizard</source>
        <translation>Aktuelle AC-Leistung aller angeschlossenen Wechselrichter zusammen, in Watt.</translation>
    </message>
    <message>
        <source>locTotalEnergyText</source>
        <translation>Erzeugte Anlagenenergie (Wh)</translation>
    </message>
    <message>
        <source>locTotalEnergyDescription</source>
        <translation>Von allen angeschlossenen Wechselrichtern zusammen erzeugte Energie, in Wattstunden.</translation>
    </message>
    <message>
        <source>locTotalEnergyWizard</source>
        <translation>Von allen angeschlossenen Wechselrichtern zusammen erzeugte Energie, in Wattstunden.</translation>
    </message>
    <message>
        <source>locPowerControlFixText</source>
        <translation>Einspeisegrenze [%]</translation>
    </message>
    <message>
        <source>locPowerControlFixDescription</source>
        <translation>Derzeit gültige Einspeisegrenze in Prozent der vereinbarten Anlagenleistung.</translation>
    </message>
    <message>
        <source>locPowerControlFixWizard</source>
        <translation>Derzeit gültige Einspeisegrenze in Prozent der vereinbarten Anlagenleistung.</translation>
    </message>
    <message>
        <source>locPowerControlLevelText</source>
        <translation>Aktuelle maximale Wechselrichterleistung [%]</translation>
    </message>
    <message>
        <source>locPowerControlLevelDescription</source>
        <translation>Leistung, die die Wechselrichter unter der Leistungsregelung derzeit abgeben dürfen, in Prozent ihrer Nennleistung.</translation>
    </message>
    <message>
        <source>locPowerControlLevelWizard</source>
        <translation>Leistung, die die Wechselrichter unter der Leistungsregelung derzeit abgeben dürfen, in Prozent ihrer Nennleistung.</translation>
    </message>
    <message>
        <source>locPreLastErrorText</source>
        <translation>&lt;b&gt;Anlagenstatus&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreLastErrorDescription</source>
        <translation>Aktueller Status der Anlagenkomponenten. Einzelheiten stehen im Fehlerspeicher der Kategorie "Pravik".</translation>
    </message>
    <message>
        <source>locErrorCategory1Text</source>
        <translation>Wechselrichterkommunikation</translation>
    </message>
    <message>
        <source>locErrorCategory1Description</source>
        <translation>Status der Kommunikation zwischen dem Pravik Lumo und den Wechselrichtern.</translation>
    </message>
    <message>
        <source>locErrorCategory2Text</source>
        <translation>Wechselrichterstatus</translation>
    </message>
    <message>
        <source>locErrorCategory2Description</source>
        <translation>Zeigt, ob einer der angeschlossenen Wechselrichter einen Fehler meldet.</translation>
    </message>
    <message>
        <source>locErrorCategory4Text</source>
        <translation>Portalkommunikation</translation>
    </message>
    <message>
        <source>locErrorCategory4Description</source>
        <translation>Status der Datenübertragung zum Portal.</translation>
    </message>
    <message>
        <source>locErrorCategory5Text</source>
        <translation>Verbindung zum Rundsteuerempfänger</translation>
    </message>
    <message>
        <source>locErrorCategory5Description</source>
        <translation>Status der Verbindung zwischen dem Pravik Lumo und dem Rundsteuerempfänger.</translation>
    </message>
    <message>
        <source>locPowerControlLockText3</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPowerControlLockDescription3</source>
        <translation>Ein geschlossenes Schloss bedeutet, dass die Leistungsregelung am Gerät eingeschaltet ist. Firmware-Update, Laden einer Konfiguration und Zurücksetzen auf Werkseinstellungen sind dann gesperrt, bis die Leistungsregelung am Gerät ausgeschaltet wird.</translation>
    </message>
    <message>
        <source>locPowerControlLockWizard3</source>
        <translation>Ein geschlossenes Schloss bedeutet, dass die Leistungsregelung am Gerät eingeschaltet ist. Firmware-Update, Laden einer Konfiguration und Zurücksetzen auf Werkseinstellungen sind dann gesperrt, bis die Leistungsregelung am Gerät ausgeschaltet wird.</translation>
    </message>
    <message>
        <source>locPreDeviceInfoText</source>
        <translation>&lt;b&gt;Geräteinformationen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreDeviceInfoDescription</source>
        <translation>Kennung und Softwarestände des angeschlossenen Pravik Lumo.</translation>
    </message>
    <message>
        <source>locPreDeviceInfoWizard</source>
        <translation>Kennung und Softwarestände des angeschlossenen Pravik Lumo.</translation>
    </message>
    <message>
        <source>locSerialText</source>
        <translation>Hardwarenummer</translation>
    </message>
    <message>
        <source>locSerialDescription</source>
        <translation>Hardwarenummer des Pravik Lumo. Bitte geben Sie sie bei Anfragen an den Support an.</translation>
    </message>
    <message>
        <source>locSerialWizard</source>
        <translation>Hardwarenummer des Pravik Lumo. Bitte geben Sie sie bei Anfragen an den Support an.</translation>
    </message>
    <message>
        <source>locVersionText</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>locVersionDescription</source>
        <translation>Version der auf dem Gerät installierten Firmware.</translation>
    </message>
    <message>
        <source>locVersionWizard</source>
        <translation>Version der auf dem Gerät installierten Firmware.</translation>
    </message>
    <message>
        <source>locNewVersionText</source>
        <translation>Neueste verfügbare Firmwareversion</translation>
    </message>
    <message>
        <source>locNewVersionDescription</source>
        <translation>Neueste für dieses Gerät verfügbare Firmwareversion.</translation>
    </message>
    <message>
        <source>locNewVersionWizard</source>
        <translation>Neueste für dieses Gerät verfügbare Firmwareversion.</translation>
    </message>
    <message>
        <source>locDriverText</source>
        <translation>Wechselrichtertreiber</translation>
    </message>
    <message>
        <source>locDriverDescription</source>
        <translation>Auf dem Gerät installierter Wechselrichtertreiber. Er legt fest, mit welchen Wechselrichtern das Gerät kommunizieren kann.</translation>
    </message>
    <message>
        <source>locDriverWizard</source>
        <translation>Auf dem Gerät installierter Wechselrichtertreiber. Er legt fest, mit welchen Wechselrichtern das Gerät kommunizieren kann.</translation>
    </message>
    <message>
        <source>locTTIVersionText</source>
        <translation>Version der Typentabelle</translation>
    </message>
    <message>
        <source>locTTIVersionDescription</source>
        <translation>Version der auf dem Gerät installierten Wechselrichter-Typentabelle.</translation>
    </message>
    <message>
        <source>locTTIVersionWizard</source>
        <translation>Version der auf dem Gerät installierten Wechselrichter-Typentabelle.</translation>
    </message>
    <message>
        <source>locPreUpdateText</source>
        <translation>&lt;b&gt;Firmware-Update&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreUpdateDescription</source>
        <translation>Neue Firmware aus einer Firmwaredatei (*.fwi) auf dem Gerät installieren.</translation>
    </message>
    <message>
        <source>locPreUpdateWizard</source>
        <translation>Neue Firmware aus einer Firmwaredatei (*.fwi) auf dem Gerät installieren.</translation>
    </message>
    <message>
        <source>locUpdateText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locUpdateDescription</source>
        <translation>Firmwaredatei (*.fwi) auswählen und auf das Gerät übertragen. Nach Abschluss des Updates startet das Gerät neu.</translation>
    </message>
    <message>
        <source>locUpdateWizard</source>
        <translation>Firmwaredatei (*.fwi) auswählen und auf das Gerät übertragen. Nach Abschluss des Updates startet das Gerät neu.</translation>
    </message>
    <message>
        <source>locPreInternalUpdateText</source>
        <translation>&lt;b&gt;Update der Typentabelle&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreInternalUpdateDescription</source>
        <translation>Neue Wechselrichter-Typentabelle aus einer Typentabellendatei (*.tti) auf dem Gerät installieren.</translation>
    </message>
    <message>
        <source>locPreInternalUpdateWizard</source>
        <translation>Neue Wechselrichter-Typentabelle aus einer Typentabellendatei (*.tti) auf dem Gerät installieren.</translation>
    </message>
    <message>
        <source>locInternalUpdateText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locInternalUpdateDescription</source>
        <translation>Typentabellendatei (*.tti) auswählen und auf das Gerät übertragen.</translation>
    </message>
    <message>
        <source>locInternalUpdateWizard</source>
        <translation>Typentabellendatei (*.tti) auswählen und auf das Gerät übertragen.</translation>
    </message>
    <message>
        <source>locPreBackupText</source>
        <translation>&lt;b&gt;Konfiguration&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreBackupDescription</source>
        <translation>Einstellungen des Geräts in einer Sicherungsdatei (*.bak) speichern, aus einer solchen laden oder das Gerät auf Werkseinstellungen zurücksetzen.</translation>
    </message>
    <message>
        <source>locPreBackupWizard</source>
        <translation>Einstellungen des Geräts in einer Sicherungsdatei (*.bak) speichern, aus einer solchen laden oder das Gerät auf Werkseinstellungen zurücksetzen.</translation>
    </message>
    <message>
        <source>locImportText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locImportDescription</source>
        <translation>Einstellungen aus einer Sicherungsdatei (*.bak) laden und auf das Gerät übertragen.</translation>
    </message>
    <message>
        <source>locImportWizard</source>
        <translation>Einstellungen aus einer Sicherungsdatei (*.bak) laden und auf das Gerät übertragen.</translation>
    </message>
    <message>
        <source>locExportText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locExportDescription</source>
        <translation>Einstellungen vom Gerät lesen und in einer Sicherungsdatei (*.bak) speichern.</translation>
    </message>
    <message>
        <source>locExportWizard</source>
        <translation>Einstellungen vom Gerät lesen und in einer Sicherungsdatei (*.bak) speichern.</translation>
    </message>
    <message>
        <source>locFactoryResetText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locFactoryResetDescription</source>
        <translation>Alle Einstellungen des Geräts auf die Werkseinstellungen zurücksetzen. Fehlerspeicher und Leistungsregelungsprotokoll werden ebenfalls gelöscht.</translation>
    </message>
    <message>
        <source>loFactoryResetWizard</source>
        <translation>Alle Einstellungen des Geräts auf die Werkseinstellungen zurücksetzen. Fehlerspeicher und Leistungsregelungsprotokoll werden ebenfalls gelöscht.</translation>
    </message>
    <message>
        <source>locPreBeeperText</source>
        <translation>&lt;b&gt;Akustische Fehlermeldung und Rückmeldung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreBeeperDescription</source>
        <translation>Tonsignale des Geräts.</translation>
    </message>
    <message>
        <source>locPreBeeperWizard</source>
        <translation>Tonsignale des Geräts.</translation>
    </message>
    <message>
        <source>locBeeperText</source>
        <translation>Tonsignale</translation>
    </message>
    <message>
        <source>locBeeperDescription</source>
        <translation>Wenn aktiviert, meldet das Gerät Fehler und bestätigt Aktionen mit einem Signalton.</translation>
    </message>
    <message>
        <source>locBeeperWizard</source>
        <translation>Legen Sie fest, ob das Gerät Fehler meldet und Aktionen mit einem Signalton bestätigt.</translation>
    </message>
    <message>
        <source>locSaveDeviceText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSaveDeviceDescription</source>
        <translation>"Übertragen" sendet die Einstellungen dieser Kategorie an das Gerät; "Zurücksetzen" stellt die zuletzt vom Gerät gelesenen Werte wieder her.</translation>
    </message>
    <message>
        <source>locSaveDeviceWizard</source>
        <translation>Prüfen Sie Ihre Eingaben und klicken Sie auf "Übertragen", um sie an das Gerät zu senden.</translation>
    </message>
    <message>
        <source>locPreErrorText</source>
        <translation>&lt;b&gt;Fehlerspeicher&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreErrorDescription</source>
        <translation>Vom Gerät aufgezeichnete Fehler, die neuesten zuerst.</translation>
    </message>
    <message>
        <source>locPreErrorWizard</source>
        <translation>Vom Gerät aufgezeichnete Fehler, die neuesten zuerst.</translation>
    </message>
    <message>
        <source>locErrorText</source>
        <translation>Fehlerspeicher</translation>
    </message>
    <message>
        <source>locErrorDescription</source>
        <translation>Vom Gerät aufgezeichnete Fehler. Noch nicht gelesene Einträge sind in der Spalte "Bestätigt" nicht angehakt.</translation>
    </message>
    <message>
        <source>locErrorWizard</source>
        <translation>Vom Gerät aufgezeichnete Fehler. Noch nicht gelesene Einträge sind in der Spalte "Bestätigt" nicht angehakt.</translation>
    </message>
    <message>
        <source>locAcceptErrorText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locAcceptErrorDescription</source>
        <translation>Alle Einträge des Fehlerspeichers als gelesen markieren.</translation>
    </message>
    <message>
        <source>locAcceptErrorWizard</source>
        <translation>Alle Einträge des Fehlerspeichers als gelesen markieren.</translation>
    </message>
    <message>
        <source>locPortalComText</source>
        <translation>&lt;b&gt;Portalschnittstelle&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPortalComDescription</source>
        <translation>Kommunikation zwischen dem Pravik Lumo und dem Portal, das die Anlagendaten sammelt und anzeigt.</translation>
    </message>
    <message>
        <source>locPortalComWizard</source>
        <translation>Kommunikation zwischen dem Pravik Lumo und dem Portal, das die Anlagendaten sammelt und anzeigt.</translation>
    </message>
    <message>
        <source>locPortalComLinkText</source>
        <translation>Portalschnittstelle verfügbar</translation>
    </message>
    <message>
        <source>locPortalComLinkDescription</source>
        <translation>Zeigt, ob das Gerät die Portalschnittstelle bietet.</translation>
    </message>
    <message>
        <source>locPortalComLinkWizard</source>
        <translation>Zeigt, ob das Gerät die Portalschnittstelle bietet.</translation>
    </message>
    <message>
        <source>locPortalComDeactivationText</source>
        <translation>Portalkommunikation deaktivieren</translation>
    </message>
    <message>
        <source>locPortalComDeactivationDescription</source>
        <translation>Wenn aktiviert, sendet das Gerät keine Daten an das Portal.</translation>
    </message>
    <message>
        <source>locPortalComDeactivationWizard</source>
        <translation>Wenn aktiviert, sendet das Gerät keine Daten an das Portal.</translation>
    </message>
    <message>
        <source>locPreNetStateText</source>
        <translation>&lt;b&gt;Status der Netzwerkverbindung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreNetStateDescription</source>
        <translation>Status der Netzwerkverbindung des Geräts, Schritt für Schritt vom Kabel bis zum Portal.</translation>
    </message>
    <message>
        <source>locPreNetStateWizard</source>
        <translation>Status der Netzwerkverbindung des Geräts, Schritt für Schritt vom Kabel bis zum Portal.</translation>
    </message>
    <message>
        <source>locNetStateLinkText</source>
        <translation>Netzwerkkabel</translation>
    </message>
    <message>
        <source>locNetStateLinkDescription</source>
        <translation>Zeigt, ob das Gerät physisch mit dem Netzwerk verbunden ist.</translation>
    </message>
    <message>
        <source>locNetStateLinkWizard</source>
        <translation>Zeigt, ob das Gerät physisch mit dem Netzwerk verbunden ist.</translation>
    </message>
    <message>
        <source>locNetStateTcpText</source>
        <translation>IP-Adressvergabe (DHCP)</translation>
    </message>
    <message>
        <source>locNetStateTcpDescription</source>
        <translation>Zeigt, ob das Gerät seine Netzwerkeinstellungen erhalten hat.</translation>
    </message>
    <message>
        <source>locNetStateTcpWizard</source>
        <translation>Zeigt, ob das Gerät seine Netzwerkeinstellungen erhalten hat.</translation>
    </message>
    <message>
        <source>locNetStateInetText</source>
        <translation>Internetverbindung</translation>
    </message>
    <message>
        <source>locPNetStateInetDescription</source>
        <translation>Zeigt, ob das Gerät das Internet erreicht.</translation>
    </message>
    <message>
        <source>locNetStateInetWizard</source>
        <translation>Zeigt, ob das Gerät das Internet erreicht.</translation>
    </message>
    <message>
        <source>locNetStateKivText</source>
        <translation>Portalverbindung</translation>
    </message>
    <message>
        <source>locNetStateKivDescription</source>
        <translation>Zeigt, ob das Gerät das Portal erreicht.</translation>
    </message>
    <message>
        <source>locNetStateKivWizard</source>
        <translation>Zeigt, ob das Gerät das Portal erreicht.</translation>
    </message>
    <message>
        <source>locNetTestProgressText</source>
        <translation>Netzwerktest</translation>
    </message>
    <message>
        <source>locNetTestProgressDescription</source>
        <translation>Zeigt an, dass der Netzwerktest läuft.</translation>
    </message>
    <message>
        <source>locNetTestProgressWizard</source>
        <translation>Zeigt an, dass der Netzwerktest läuft.</translation>
    </message>
    <message>
        <source>locStartNetTestText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locStartNetTestDescription</source>
        <translation>Netzwerktest erneut ausführen und den Verbindungsstatus aktualisieren.</translation>
    </message>
    <message>
        <source>locStartNetTestWizard</source>
        <translation>Netzwerktest erneut ausführen und den Verbindungsstatus aktualisieren.</translation>
    </message>
    <message>
        <source>locPreLanText</source>
        <translation>&lt;b&gt;LAN-Einstellungen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreLanDescription</source>
        <translation>Netzwerkeinstellungen der LAN-Schnittstelle des Geräts.</translation>
    </message>
    <message>
        <source>locPreLanWizard</source>
        <translation>Netzwerkeinstellungen der LAN-Schnittstelle des Geräts.</translation>
    </message>
    <message>
        <source>locLanDHCPText</source>
        <translation>Netzwerkeinstellungen automatisch beziehen (DHCP)</translation>
    </message>
    <message>
        <source>locLanDHCPDescription</source>
        <translation>Wenn aktiviert, bezieht das Gerät seine IP-Adresse und die übrigen Netzwerkeinstellungen von einem DHCP-Server in Ihrem Netzwerk, meist dem Router. Deaktivieren Sie die Option, um feste Einstellungen einzugeben.</translation>
    </message>
    <message>
        <source>locLanDHCPWizard</source>
        <translation>Legen Sie fest, ob das Gerät seine Netzwerkeinstellungen automatisch von einem DHCP-Server bezieht. Andernfalls geben Sie sie in den nächsten Schritten ein.</translation>
    </message>
    <message>
        <source>locLanIPAddrText</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>locLanIPAddrDescription</source>
        <translation>Feste IP-Adresse des Geräts, zum Beispiel 192.168.1.100. Sie darf in Ihrem Netzwerk nur einmal vorkommen.</translation>
    </message>
    <message>
        <source>locLanIPAddrWizard</source>
        <translation>Geben Sie die feste IP-Adresse des Geräts ein.</translation>
    </message>
    <message>
        <source>locLanSubnetText</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>locLanSubnetDescription</source>
        <translation>Subnetzmaske Ihres Netzwerks, zum Beispiel 255.255.255.0.</translation>
    </message>
    <message>
        <source>locLanSubnetWizard</source>
        <translation>Geben Sie die Subnetzmaske Ihres Netzwerks ein.</translation>
    </message>
    <message>
        <source>locLanGatewayText</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>locLanGatewayDescription</source>
        <translation>IP-Adresse des Routers, über den das Gerät das Internet erreicht.</translation>
    </message>
    <message>
        <source>locLanGatewayWizard</source>
        <translation>Geben Sie die IP-Adresse des Routers (Gateway) ein.</translation>
    </message>
    <message>
        <source>locLanPriDnsText</source>
        <translation>Primärer DNS-Server</translation>
    </message>
    <message>
        <source>locLanPriDnsDescription</source>
        <translation>IP-Adresse des DNS-Servers, den das Gerät zuerst anfragt; oft die Adresse des Routers.</translation>
    </message>
    <message>
        <source>locLanPriDnsWizard</source>
        <translation>Geben Sie die IP-Adresse des primären DNS-Servers ein.</translation>
    </message>
    <message>
        <source>locLanSecDnsText</source>
        <translation>Sekundärer DNS-Server</translation>
    </message>
    <message>
        <source>locLanSecDnsDescription</source>
        <translation>IP-Adresse des DNS-Servers, den das Gerät anfragt, wenn der primäre nicht antwortet.</translation>
    </message>
    <message>
        <source>locLanSecDnsWizard</source>
        <translation>Geben Sie die IP-Adresse des sekundären DNS-Servers ein.</translation>
    </message>
    <message>
        <source>locSaveNetworkText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSaveNetworkDescription</source>
        <translation>"Übertragen" sendet die Einstellungen dieser Kategorie an das Gerät; "Zurücksetzen" stellt die zuletzt vom Gerät gelesenen Werte wieder her.</translation>
    </message>
    <message>
        <source>locSaveNetworkWizard</source>
        <translation>Prüfen Sie Ihre Eingaben und klicken Sie auf "Übertragen", um sie an das Gerät zu senden.</translation>
    </message>
    <message>
        <source>locPcRseHeaderText</source>
        <translation>&lt;b&gt;Einstellungen des Rundsteuerempfängers&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPcRseHeaderDescription</source>
        <translation>Wie der Netzbetreiber die Einspeisung der Anlage über einen Rundsteuerempfänger begrenzt, oder eine feste Einspeisegrenze.</translation>
    </message>
    <message>
        <source>locPcRseHeaderWizard</source>
        <translation>Wählen Sie, wie der Netzbetreiber die Einspeisung der Anlage begrenzt, und geben Sie für jedes Signal die zulässige Einspeisung ein.</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionText</source>
        <translation>&lt;b&gt;Einstellungen zum Eigenverbrauch&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionDescription</source>
        <translation>Ob der über einen S0-Zähler gemessene Eigenverbrauch in der Leistungsregelung berücksichtigt wird.</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionWizard</source>
        <translation>Ob der über einen S0-Zähler gemessene Eigenverbrauch in der Leistungsregelung berücksichtigt wird.</translation>
    </message>
    <message>
        <source>locSavePowerControlText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSavePowerControlDescription</source>
        <translation>"Übertragen" sendet die Einstellungen dieser Kategorie an das Gerät; "Zurücksetzen" stellt die zuletzt vom Gerät gelesenen Werte wieder her.</translation>
    </message>
    <message>
        <source>locSavePowerControlWizard</source>
        <translation>Prüfen Sie Ihre Eingaben und klicken Sie auf "Übertragen", um sie an das Gerät zu senden.</translation>
    </message>
    <message>
        <source>locPrePcLogText</source>
        <translation>&lt;b&gt;Protokoll der Leistungsregelung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPrePcLogDescription</source>
        <translation>Vom Gerät aufgezeichnete Änderungen der Leistungsregelung, die neuesten zuerst.</translation>
    </message>
    <message>
        <source>locPrePcLogWizard</source>
        <translation>Vom Gerät aufgezeichnete Änderungen der Leistungsregelung, die neuesten zuerst.</translation>
    </message>
    <message>
        <source>locPcLogText</source>
        <translation>Protokoll der Leistungsregelung</translation>
    </message>
    <message>
        <source>locPcLogDescription</source>
        <translation>Vom Gerät aufgezeichnete Änderungen der Leistungsregelung.</translation>
    </message>
    <message>
        <source>locPcLogWizard</source>
        <translation>Vom Gerät aufgezeichnete Änderungen der Leistungsregelung.</translation>
    </message>
    <message>
        <source>locPowerControlLockText1</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPowerControlLockDescription1</source>
        <translation>Ein geschlossenes Schloss bedeutet, dass die Leistungsregelung am Gerät eingeschaltet ist. Die Wechselrichtersuche ist dann gesperrt, bis die Leistungsregelung am Gerät ausgeschaltet wird.</translation>
    </message>
    <message>
        <source>locPowerControlLockWizard1</source>
        <translation>Ein geschlossenes Schloss bedeutet, dass die Leistungsregelung am Gerät eingeschaltet ist. Die Wechselrichtersuche ist dann gesperrt, bis die Leistungsregelung am Gerät ausgeschaltet wird.</translation>
    </message>
    <message>
        <source>locPreInverterText</source>
        <translation>&lt;b&gt;Wechselrichterübersicht&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreInverterDescription</source>
        <translation>Die am Pravik Lumo angeschlossenen Wechselrichter, höchstens drei.</translation>
    </message>
    <message>
        <source>locPreInverterWizard</source>
        <translation>Die am Pravik Lumo angeschlossenen Wechselrichter, höchstens drei.</translation>
    </message>
    <message>
        <source>locInverterHeaderText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locInverterHeaderDescription</source>
        <translation>Am Gerät können bis zu drei Wechselrichter angeschlossen werden.</translation>
    </message>
    <message>
        <source>locInverterHeaderWizard</source>
        <translation>Am Gerät können bis zu drei Wechselrichter angeschlossen werden.</translation>
    </message>
    <message>
        <source>locInverterSerialText</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>locInverterSerialDescription</source>
        <translation>Seriennummer des Wechselrichters.</translation>
    </message>
    <message>
        <source>locInverterSerialWizard</source>
        <translation>Seriennummer des Wechselrichters.</translation>
    </message>
    <message>
        <source>locInverterAddrText</source>
        <translation>Busadresse</translation>
    </message>
    <message>
        <source>locInverterAddrDescription</source>
        <translation>Adresse des Wechselrichters am Kommunikationsbus.</translation>
    </message>
    <message>
        <source>locInverterAddrWizard</source>
        <translation>Adresse des Wechselrichters am Kommunikationsbus.</translation>
    </message>
    <message>
        <source>locInverterSomethingText</source>
        <translation>Wechselrichtertyp</translation>
    </message>
    <message>
        <source>locInverterSomethingDescription</source>
        <translation>Typ des Wechselrichters, wie er ihn meldet.</translation>
    </message>
    <message>
        <source>locInverterSomethingWizard</source>
        <translation>Typ des Wechselrichters, wie er ihn meldet.</translation>
    </message>
    <message>
        <source>locInverterStatusText</source>
        <translation>Letzter Status</translation>
    </message>
    <message>
        <source>locInverterStatusDescription</source>
        <translation>Zuletzt vom Wechselrichter gemeldeter Status.</translation>
    </message>
    <message>
        <source>locInverterStatusWizard</source>
        <translation>Zuletzt vom Wechselrichter gemeldeter Status.</translation>
    </message>
    <message>
        <source>locInverterAcText</source>
        <translation>AC-Leistung (W)</translation>
    </message>
    <message>
        <source>locInverterAcDescription</source>
        <translation>Aktuelle AC-Leistung des Wechselrichters, in Watt.</translation>
    </message>
    <message>
        <source>locInverterAcWizard</source>
        <translation>Aktuelle AC-Leistung des Wechselrichters, in Watt.</translation>
    </message>
    <message>
        <source>locInverterEnergyText</source>
        <translation>Erzeugte Energie (Wh)</translation>
    </message>
    <message>
        <source>locInverterEnergyDescription</source>
        <translation>Vom Wechselrichter erzeugte Energie, in Wattstunden.</translation>
    </message>
    <message>
        <source>locInverterEnergyWizard</source>
        <translation>Vom Wechselrichter erzeugte Energie, in Wattstunden.</translation>
    </message>
    <message>
        <source>locInverterDeleteText</source>
        <translation>Wechselrichter entfernen</translation>
    </message>
    <message>
        <source>locInverterDeleteDescription</source>
        <translation>Einen Wechselrichter vom Gerät entfernen, etwa nach einem Austausch. Nur möglich, solange keine Wechselrichtersuche läuft.</translation>
    </message>
    <message>
        <source>locInverterDeleteWizard</source>
        <translation>Einen Wechselrichter vom Gerät entfernen, etwa nach einem Austausch. Nur möglich, solange keine Wechselrichtersuche läuft.</translation>
    </message>
    <message>
        <source>locPreScanText</source>
        <translation>&lt;b&gt;Wechselrichtersuche&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreScanDescription</source>
        <translation>Suche nach den am Gerät angeschlossenen Wechselrichtern.</translation>
    </message>
    <message>
        <source>locPreScanWizard</source>
        <translation>Suche nach den am Gerät angeschlossenen Wechselrichtern.</translation>
    </message>
    <message>
        <source>locScanProgressText</source>
        <translation>Suchfortschritt</translation>
    </message>
    <message>
        <source>locScanProgressDescription</source>
        <translation>Fortschritt der Wechselrichtersuche.</translation>
    </message>
    <message>
        <source>locScanProgressWizard</source>
        <translation>Fortschritt der Wechselrichtersuche.</translation>
    </message>
    <message>
        <source>locStartScanText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locStartScanDescription</source>
        <translation>Suche nach angeschlossenen Wechselrichtern starten. Schalten Sie vorher alle Wechselrichter ein. Die Suche kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>locStartScanWizard</source>
        <translation>Schalten Sie alle Wechselrichter ein und klicken Sie auf "Suche starten". Die Suche kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>locAppOrvaneNameText</source>
        <translation>Name des Plug-ins</translation>
    </message>
    <message>
        <source>locAppOrvaneNameDescription</source>
        <translation>Name des Plug-ins für den Pravik Lumo.</translation>
    </message>
    <message>
        <source>locAppOrvaneNameWizard</source>
        <translation>Name des Plug-ins für den Pravik Lumo.</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionText</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionDescription</source>
        <translation>Version des Plug-ins.</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionWizard</source>
        <translation>Version des Plug-ins.</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyText</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyDescription</source>
        <translation>Hersteller des Pravik Lumo und dieses Plug-ins.</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyWizard</source>
        <translation>Hersteller des Pravik Lumo und dieses Plug-ins.</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightText</source>
        <translation>Urheberrecht</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightDescription</source>
        <translation>Urheberrechtsvermerk des Plug-ins.</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightWizard</source>
        <translation>Urheberrechtsvermerk des Plug-ins.</translation>
    </message>
    <message>
        <source>locDeviceConnected %1</source>
        <translation>Verbunden mit %1.</translation>
    </message>
    <message>
        <source>locDeviceDisconnected</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>locDeviceNoAnswer %1</source>
        <translation>Keine Antwort von %1. Wählen Sie eine Kategorie, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>locDeviceAnswerUnusable %1</source>
        <translation>Die Antwort von %1 war nicht verwendbar. Wählen Sie eine Kategorie, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>locDeviceLineNotQuiet %1</source>
        <translation>An %1 konnte nichts gesendet werden: Die Leitung zum Gerät wird nicht ruhig. Wählen Sie eine Kategorie, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>locReadFailedNote</source>
        <translation>Einige Werte konnten nicht vom Gerät gelesen werden und werden nicht angezeigt.</translation>
    </message>
    <message>
        <source>locLogStoppedNote %1</source>
        <translation>Das Gerät antwortet nicht mehr; das Protokoll zeigt die %1 gelesenen Einträge.</translation>
    </message>
    <message>
        <source>locLogNotSentNote %1</source>
        <translation>Das Protokoll konnte nicht vom Gerät angefordert werden; es zeigt die %1 gelesenen Einträge.</translation>
    </message>
    <message>
        <source>locSettingsNotApplied %1</source>
        <translation>Das Gerät hat diese Einstellungen nicht übernommen: %1. Sie werden erneut vom Gerät gelesen.</translation>
    </message>
    <message>
        <source>locSettingsNotConfirmed %1</source>
        <translation>Das Gerät hat diese Einstellungen nicht bestätigt: %1. Sie wurden möglicherweise übernommen; sie werden erneut vom Gerät gelesen.</translation>
    </message>
    <message>
        <source>locSettingsNotSent %1</source>
        <translation>Diese Einstellungen konnten nicht an das Gerät gesendet werden: %1. Das Gerät behält seine bisherigen Einstellungen.</translation>
    </message>
    <message>
        <source>locSettingsNotRead %1</source>
        <translation>Diese Einstellungen konnten nicht vom Gerät gelesen werden und wurden daher nicht übertragen: %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotOffered %1</source>
        <translation>Diesen Schritt konnte der Assistent nicht anbieten, da das Gerät nicht alle dafür nötigen Werte geliefert hat: %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotDone %1</source>
        <translation>Das Gerät hat diesen Schritt nicht ausgeführt: %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotConfirmed %1</source>
        <translation>Das Gerät hat diesen Schritt nicht bestätigt: %1. Er wurde möglicherweise ausgeführt.</translation>
    </message>
    <message>
        <source>locWizardStepNotSent %1</source>
        <translation>Dieser Schritt konnte nicht an das Gerät gesendet werden: %1. Er wurde nicht ausgeführt.</translation>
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
        <translation>Anlage</translation>
    </message>
    <message>
        <source>locCatDeviceText</source>
        <translation>Pravik</translation>
    </message>
    <message>
        <source>locCatNetworkText</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>locCatInverterText</source>
        <translation>Wechselrichter</translation>
    </message>
    <message>
        <source>locCatPowerControlText</source>
        <translation>Regelung</translation>
    </message>
    <message>
        <source>locAcceptErrorBtn</source>
        <translation>Alle gelesen</translation>
    </message>
    <message>
        <source>locUpdateBtn</source>
        <translation>Update ausführen</translation>
    </message>
    <message>
        <source>locInternalUpdateBtn</source>
        <translation>Update durchführen</translation>
    </message>
    <message>
        <source>locFactoryResetBtn</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>locImportButton</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>locExportButton</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>locStartNetTestBtn</source>
        <translation>aktualisieren</translation>
    </message>
    <message>
        <source>locStartScanBtn</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>locReset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>locDownload</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>locErrorColumn1</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>locErrorColumn2</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>locErrorColumn3</source>
        <translation> </translation>
    </message>
    <message>
        <source>locErrorColumn4</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>locErrorColumn5</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>locErrorColumn6</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>locPcLogColumn1</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>locPcLogColumn3</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcLogColumn4</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>locPcLogColumn5</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>locPcLogColumn6</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>locPcOption1Text</source>
        <translation>Rundsteuerempfänger mit 4 Relais</translation>
    </message>
    <message>
        <source>locPcOption1Description</source>
        <translation>Wenn Sie einen Rundsteuerempfänger mit 4 Relais verwenden, müssen Sie die folgenden 6 Parameter einstellen.</translation>
    </message>
    <message>
        <source>locPcOption2Text</source>
        <translation>Rundsteuerempfänger mit 3 Relais</translation>
    </message>
    <message>
        <source>locPcOption2Description</source>
        <translation>Wenn Sie einen Rundsteuerempfänger mit 3 Relais verwenden, müssen Sie die folgenden 5 Parameter einstellen.</translation>
    </message>
    <message>
        <source>locPcOption3Text</source>
        <translation>Kein Rundsteuerempfänger</translation>
    </message>
    <message>
        <source>locPcOption3Description</source>
        <translation>Wenn Sie keinen Rundsteuerempfänger verwenden, geben Sie die feste maximale Netzeinspeisung in % ein.</translation>
    </message>
    <message>
        <source>locPcConnectionLostText</source>
        <translation>Kein Signal [%]</translation>
    </message>
    <message>
        <source>locPcConnectionLostDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState1Text</source>
        <translation>Netzeinspeisung bei Reduzierungsstufe 0 [%]</translation>
    </message>
    <message>
        <source>locPcState1Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState2Text</source>
        <translation>Netzeinspeisung bei Reduzierungsstufe 1 [%]</translation>
    </message>
    <message>
        <source>locPcState2Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState3Text</source>
        <translation>Netzeinspeisung bei Reduzierungsstufe 2 [%]</translation>
    </message>
    <message>
        <source>locPcState3Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState4Text</source>
        <translation>Netzeinspeisung bei Reduzierungsstufe 3 [%]</translation>
    </message>
    <message>
        <source>locPcState4Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcDefaultText</source>
        <translation>Netzeinspeisung bei ungültigem Wert [%]</translation>
    </message>
    <message>
        <source>locPcDefaultDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcMaxInjectionText</source>
        <translation>Maximale Netzeinspeisung P(fix) [%]</translation>
    </message>
    <message>
        <source>locPcMaxInjectionDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locUseConsumptionText</source>
        <translation>Eigenverbrauch berücksichtigen</translation>
    </message>
    <message>
        <source>locUseConsumptionDescription</source>
        <translation>Hier kann die Berücksichtigung des Eigenverbrauchs aktiviert werden.</translation>
    </message>
    <message>
        <source>locS0CounterConfigText</source>
        <translation>Konfiguration des S0-Zählers</translation>
    </message>
    <message>
        <source>locS0CounterConfigDescription</source>
        <translation>Bitte wählen Sie die verwendete Einbauvariante des S0-Zählers.</translation>
    </message>
    <message>
        <source>locSystemPerformanceText</source>
        <translation>Vereinbarte Anlagenleistung (W)</translation>
    </message>
    <message>
        <source>locSystemPerformanceDescription</source>
        <translation>Geben Sie die mit dem Netzbetreiber vereinbarte maximale Anlagenleistung (W) ein.</translation>
    </message>
    <message>
        <source>locS0PulseConstantText</source>
        <translation>Impulskonstante des S0-Zählers (Imp/kWh)</translation>
    </message>
    <message>
        <source>locS0PulseConstantDescription</source>
        <translation>Geben Sie die Impulskonstante (Imp/kWh) des verwendeten S0-Zählers ein. Sie ist auf dem Zähler angegeben.</translation>
    </message>
    <message>
        <source>locCounterConfigOpt1Text</source>
        <translation>Verbrauchszähler</translation>
    </message>
    <message>
        <source>locCounterConfigOpt2Text</source>
        <translation>Einspeisezähler</translation>
    </message>
    <message>
        <source>locPcBarFormat</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>locPcBarDeactivation</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>locInverterHeader1Text</source>
        <translation>Wechselrichter 1</translation>
    </message>
    <message>
        <source>locInverterHeader2Text</source>
        <translation>Wechselrichter 2</translation>
    </message>
    <message>
        <source>locInverterHeader3Text</source>
        <translation>Wechselrichter 3</translation>
    </message>
    <message>
        <source>locInverterDelete1Text</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>locInverterDelete2Text</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>locInverterDelete3Text</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>locOrvaneDiscoveredMsg%1%2</source>
        <translation>An der Schnittstelle %2 wurde ein Pravik Lumo [%1] gefunden. Möchten Sie zum Pravik Lumo Manager wechseln?</translation>
    </message>
    <message>
        <source>locOrvaneAlreadyConnected</source>
        <translation>Das Gerät ist bereits mit einer anderen Programminstanz verbunden. Bitte verwenden Sie immer nur eine Instanz.</translation>
    </message>
    <message>
        <source>locOrvanePortDenied %1</source>
        <translation>Keine Berechtigung, die Schnittstelle %1 zu öffnen. Bitten Sie den Administrator um Lese- und Schreibzugriff darauf, melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>locOrvanePortDeniedGroup %1 %2</source>
        <translation>Keine Berechtigung, die Schnittstelle %1 zu öffnen. Nur Mitglieder der Gruppe &quot;%2&quot; dürfen sie verwenden: Fügen Sie Ihren Benutzer dieser Gruppe hinzu (als Administrator, z. B. mit usermod -aG), melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>locOrvaneRemovedMsg</source>
        <translation>Die Verbindung zum Gerät wurde getrennt.</translation>
    </message>
    <message>
        <source>locOrvaneDataSend</source>
        <translation>Die Einstellungen wurden übernommen.</translation>
    </message>
    <message>
        <source>locPreWizardText</source>
        <translation>Der Installationsassistent wird vorbereitet. Bitte warten Sie, bis alle Prüfungen abgeschlossen sind.</translation>
    </message>
    <message>
        <source>locOrvaneWizardFinished</source>
        <translation>Der Installationsassistent wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>locOrvaneWizardExit</source>
        <translation>Der Installationsassistent wurde abgebrochen.</translation>
    </message>
    <message>
        <source>locInvalidRevision</source>
        <translation>&lt;b&gt;Wichtig!&lt;/b&gt;&lt;br&gt;Die Firmware dieses Geräts ist nicht vollständig mit diesem Programm kompatibel. Einstellungen, die die Firmware nicht unterstützt, werden in roter Schrift angezeigt.&lt;br&gt;Bitte aktualisieren Sie die Firmware des Geräts. Sie können aber auch wie bisher weiterarbeiten.</translation>
    </message>
    <message>
        <source>locFactoryResetMsg</source>
        <translation>Alle Einstellungen werden zurückgesetzt. Dieser Vorgang kann nicht rückgängig gemacht werden. Auch der Fehlerspeicher und das Protokoll der Leistungsregelung werden gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>locInverter1DeleteMsg</source>
        <translation>Möchten Sie diesen Wechselrichter wirklich entfernen? Alle auf dem Gerät gesammelten Daten des Wechselrichters gehen unwiderruflich verloren. Bereits an das Portal übertragene Daten bleiben erhalten.</translation>
    </message>
    <message>
        <source>locInverter2DeleteMsg</source>
        <translation>Möchten Sie diesen Wechselrichter wirklich entfernen? Alle auf dem Gerät gesammelten Daten des Wechselrichters gehen unwiderruflich verloren. Bereits an das Portal übertragene Daten bleiben erhalten.</translation>
    </message>
    <message>
        <source>locInverter3DeleteMsg</source>
        <translation>Möchten Sie diesen Wechselrichter wirklich entfernen? Alle auf dem Gerät gesammelten Daten des Wechselrichters gehen unwiderruflich verloren. Bereits an das Portal übertragene Daten bleiben erhalten.</translation>
    </message>
    <message>
        <source>locPreUpdateMb</source>
        <translation>Bitte stellen Sie für einen stabilen Betrieb sicher, dass derzeit keine Wechselrichtersuche läuft. Informationen dazu finden Sie in der Kategorie "Wechselrichter".

Möchten Sie das Update jetzt wirklich starten?</translation>
    </message>
    <message>
        <source>locUpdateDialog</source>
        <translation>Firmwaredatei</translation>
    </message>
    <message>
        <source>locUpdateProgressStep1</source>
        <translation>Das Update wird vorbereitet. Bitte warten...</translation>
    </message>
    <message>
        <source>locUpdateProgressStep2</source>
        <translation>Die Firmwaredaten werden übertragen. Bitte warten...</translation>
    </message>
    <message>
        <source>locUpdateProgressStep3</source>
        <translation>Klicken Sie auf "Weiter", um die Firmwaredaten zu prüfen. Nach erfolgreicher Prüfung wird das Gerät neu gestartet, um das Update abzuschließen. Danach verbindet sich das Gerät automatisch wieder mit Ihrem System. Erscheint im Fehlerspeicher ein Typentabellenfehler, muss eine neue Typentabelle in das Gerät geladen werden. Eine passende Typentabelle liegt gegebenenfalls der Firmwaredatei bei.</translation>
    </message>
    <message>
        <source>locUpdateProgressErrorStep1</source>
        <translation>Bei der Vorbereitung des Updates ist ein Fehler aufgetreten. Bitte führen Sie das Update erneut aus.</translation>
    </message>
    <message>
        <source>locUpdateProgressErrorStep2</source>
        <translation>Die Übertragung der Firmwaredaten ist fehlgeschlagen. Das Update wurde abgebrochen. Bitte wiederholen Sie den Vorgang.</translation>
    </message>
    <message>
        <source>locStartingUpdateCheck</source>
        <translation>Die Firmwaredaten werden geprüft. Bitte warten...</translation>
    </message>
    <message>
        <source>locUpdateCheckOemFailure</source>
        <translation>Sie haben versucht, eine für dieses Gerät ungültige Firmwarevariante zu installieren. Bitte wählen Sie eine gültige Variante. Stellen Sie sicher, dass der Wechselrichtertyp für Ihr Gerät freigegeben ist.</translation>
    </message>
    <message>
        <source>locUpdateCheckCrcFailure</source>
        <translation>Übertragungsfehler. Führen Sie das Update erneut aus. Bleibt der Fehler bestehen, wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>locUpdateCheckTimeoutFailure</source>
        <translation>Zeitüberschreitung. Bitte führen Sie das Update erneut aus.</translation>
    </message>
    <message>
        <source>locInternalUpdateDialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep1</source>
        <translation>Das Update wird vorbereitet. Bitte warten...</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep2</source>
        <translation>Die Daten werden übertragen. Bitte warten...</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep3</source>
        <translation>Update erfolgreich. Klicken Sie auf "Weiter", um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressErrorStep1</source>
        <translation>Bei der Vorbereitung des Updates ist ein Fehler aufgetreten. Bitte führen Sie das Update erneut aus.</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressErrorStep2</source>
        <translation>Fehler bei der Datenübertragung. Bitte führen Sie das Update erneut aus.</translation>
    </message>
    <message>
        <source>locUpdateInternalCheckCrcFailure</source>
        <translation>Die ausgewählte tti-Datei ist fehlerhaft oder passt nicht zur aktuellen Firmwareversion.</translation>
    </message>
    <message>
        <source>locUpdateInternalCheckTimeoutFailure</source>
        <translation>Zeitüberschreitung. Bitte führen Sie das Update der tti-Datei erneut aus.</translation>
    </message>
    <message>
        <source>locTtiInvalid</source>
        <translation>Typentabelle ungültig</translation>
    </message>
    <message>
        <source>locUpdateFileInvalid</source>
        <translation>Die ausgewählte Datei ist kein gültiges Firmware-Abbild.</translation>
    </message>
    <message>
        <source>locUpdateFileUnreadable</source>
        <translation>Die ausgewählte Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>locUpdateCheckUnknownFailure %1</source>
        <translation>Das Gerät hat das Update nicht angenommen (Prüfergebnis %1). Bitte führen Sie das Update erneut aus.</translation>
    </message>
    <message>
        <source>locExportBackup</source>
        <translation>Konfiguration speichern...</translation>
    </message>
    <message>
        <source>locImportBackup</source>
        <translation>Konfiguration laden...</translation>
    </message>
    <message>
        <source>locBackupFiles</source>
        <translation>Sicherungsdateien</translation>
    </message>
    <message>
        <source>locBackupWriteFailed %1</source>
        <translation>Die Konfiguration konnte nicht in der Datei %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>locBackupReadFailed</source>
        <translation>Nicht alle Einstellungen konnten vom Gerät gelesen werden. Die Sicherung wurde nicht gespeichert, die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>locBackupImportEmpty</source>
        <translation>Die Datei enthält keine Konfiguration, die geladen werden kann. Es wurde nichts an das Gerät gesendet.</translation>
    </message>
    <message>
        <source>locBackupImportInvalid</source>
        <translation>Die Datei enthält ungültige Einstellungen. Es wurde nichts an das Gerät gesendet.</translation>
    </message>
    <message>
        <source>locBackupImportTooLarge</source>
        <translation>Die Datei ist zu groß für eine Sicherung dieses Geräts. Es wurde nichts an das Gerät gesendet.</translation>
    </message>
    <message>
        <source>locRemovedSettingsCut %1</source>
        <translation>Das Gerät wurde getrennt, bevor es diese Einstellungen bestätigt hat: %1. Prüfen Sie sie, sobald es wieder verbunden ist.</translation>
    </message>
    <message>
        <source>locRemovedImportCut %1</source>
        <translation>Der Import wurde nicht abgeschlossen: Das Gerät wurde getrennt, bevor es diese Einstellungen der Sicherung bestätigt hat: %1.</translation>
    </message>
    <message>
        <source>locRemovedSearchCut</source>
        <translation>Die Wechselrichtersuche wurde nicht beendet; der Installationsassistent wurde daher nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>locRemovedUpdateCut</source>
        <translation>Das Update wurde nicht abgeschlossen. Bitte führen Sie das Update erneut aus, sobald das Gerät verbunden ist.</translation>
    </message>
    <message>
        <source>locExportNotSaved</source>
        <translation>Die Sicherung wurde nicht gespeichert: Die Verbindung zum Gerät wurde unterbrochen, bevor sie gelesen werden konnte. Bitte speichern Sie die Sicherung erneut, sobald das Gerät verbunden ist.</translation>
    </message>
    <message>
        <source>locImportNotLoaded</source>
        <translation>Die Sicherung wurde nicht geladen: Die Verbindung zum Gerät wurde unterbrochen, bevor sie gesendet werden konnte. Es wurde nichts an das Gerät gesendet. Bitte laden Sie die Sicherung erneut, sobald das Gerät verbunden ist.</translation>
    </message>
    <message>
        <source>locUpdateNotBegun</source>
        <translation>Das Update wurde nicht gestartet: Die Verbindung zum Gerät wurde unterbrochen, bevor es beginnen konnte. Bitte starten Sie das Update erneut, sobald das Gerät verbunden ist.</translation>
    </message>
    <message>
        <source>locUpdateNotStarted</source>
        <translation>Das Update wurde nicht gestartet, weil eine andere Meldung geöffnet war. Bitte schließen Sie sie und starten Sie das Update erneut.</translation>
    </message>
    <message>
        <source>locBackupRestoreFailed %1</source>
        <translation>Diese Einstellungen der Sicherung konnten nicht an das Gerät übertragen werden: %1.</translation>
    </message>
    <message>
        <source>locBackupRestoreNotConfirmed %1</source>
        <translation>Das Gerät hat diese Einstellungen der Sicherung nicht bestätigt: %1. Sie wurden möglicherweise übertragen.</translation>
    </message>
    <message>
        <source>locBackupRestoreNotSent %1</source>
        <translation>Diese Einstellungen der Sicherung konnten nicht an das Gerät gesendet werden: %1. Das Gerät behält seine bisherigen Einstellungen.</translation>
    </message>
    <message>
        <source>locBackupNotRestored %1</source>
        <translation>Diese Teile der Sicherung wurden nicht wiederhergestellt, da dieses Programm sie nicht an das Gerät sendet: %1.</translation>
    </message>
    <message>
        <source>locLicenceText</source>
        <translation>Dieses Plug-in verwendet für die Verbindung zum Gerät das Modul Qt Serial Port des Qt-Toolkits.

Qt Serial Port
Copyright (C) The Qt Company Ltd. und weitere Mitwirkende.

Qt Serial Port ist freie Software: Sie können sie unter den Bedingungen der GNU Lesser General Public License Version 3, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern.

Die Veröffentlichung erfolgt in der Hoffnung, dass sie nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG, sogar ohne die implizite Gewährleistung der MARKTREIFE oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Einzelheiten stehen in der GNU Lesser General Public License.

Sie sollten eine Kopie der GNU Lesser General Public License zusammen mit diesem Programm erhalten haben. Falls nicht, siehe https://www.gnu.org/licenses/. Rechtlich maßgeblich ist der englische Originaltext der Lizenz.</translation>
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
        <translation>Abbrechen</translation>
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
    <name>PcpMessageTTVersion</name>
    <message>
        <source>locTtiInvalid</source>
        <translation>Typentabelle ungültig</translation>
    </message>
</context>
<context>
    <name>PcpMessageCommonError</name>
    <message>
        <source>locInverterCommunication</source>
        <translation>Wechselrichter (Kom.)</translation>
    </message>
    <message>
        <source>locInverterError</source>
        <translation>Wechselrichter</translation>
    </message>
    <message>
        <source>locAlgError</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>locPortalError</source>
        <translation>Portal</translation>
    </message>
    <message>
        <source>locRseError</source>
        <translation>Rundsteuerempfänger</translation>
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
        <translation>Anlagenleistung (kW): %1</translation>
    </message>
    <message>
        <source>locInstalledPowerLimitValue %1</source>
        <translation>Gesamtleistung aller Wechselrichter (W) %1</translation>
    </message>
    <message>
        <source>locRseErrorPayload Level:%1 Value:%2%</source>
        <translation>Reduzierungsstufe: %1
Maximale Netzeinspeisung: %2%</translation>
    </message>
</context>
<context>
    <name>PcpMessage</name>
    <message>
        <source>locAlgDayLong</source>
        <translation>Tag zu lang</translation>
    </message>
    <message>
        <source>locAlgNightLong</source>
        <translation>Nacht zu lang</translation>
    </message>
    <message>
        <source>locAlgPartialFailure</source>
        <translation>Teilausfall der Anlage</translation>
    </message>
    <message>
        <source>locAlgTotalFailure</source>
        <translation>Totalausfall der Anlage</translation>
    </message>
    <message>
        <source>locAlgLowPower0</source>
        <translation>Leistung zu gering</translation>
    </message>
    <message>
        <source>locAlgLowPower1</source>
        <translation>Leistung zu gering</translation>
    </message>
    <message>
        <source>locAlgShadow</source>
        <translation>Untypische Verschattung</translation>
    </message>
    <message>
        <source>locInverterError1</source>
        <translation>Wechselrichterfehler (WR 1)</translation>
    </message>
    <message>
        <source>locInverterError2</source>
        <translation>Wechselrichterfehler (WR 2)</translation>
    </message>
    <message>
        <source>locInverterError3</source>
        <translation>Wechselrichterfehler (WR 3)</translation>
    </message>
    <message>
        <source>locInverterComFail1</source>
        <translation>Kommunikationsfehler (WR 1)</translation>
    </message>
    <message>
        <source>locInverterComFail2</source>
        <translation>Kommunikationsfehler (WR 2)</translation>
    </message>
    <message>
        <source>locInverterComFail3</source>
        <translation>Kommunikationsfehler (WR 3)</translation>
    </message>
    <message>
        <source>locInverterInvalid1</source>
        <translation>Fehlerhafte Nachricht (WR 1)</translation>
    </message>
    <message>
        <source>locInverterInvalid2</source>
        <translation>Fehlerhafte Nachricht (WR 2)</translation>
    </message>
    <message>
        <source>locInverterInvalid3</source>
        <translation>Fehlerhafte Nachricht (WR 3)</translation>
    </message>
    <message>
        <source>locInverterUnknownType1</source>
        <translation>Unbekannter Wechselrichtertyp</translation>
    </message>
    <message>
        <source>locInverterUnknownType2</source>
        <translation>Unbekannter Wechselrichtertyp</translation>
    </message>
    <message>
        <source>locInverterUnknownType3</source>
        <translation>Unbekannter Wechselrichtertyp</translation>
    </message>
    <message>
        <source>locRseMissingLink</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>locRseUnknownSignal</source>
        <translation>Unbekanntes Signal</translation>
    </message>
    <message>
        <source>locPowercontrolLockChange</source>
        <translation>Leistungsregelung ein/aus</translation>
    </message>
    <message>
        <source>locPowercontrolLevelChange</source>
        <translation>Änderung der Leistungsregelungsstufe</translation>
    </message>
    <message>
        <source>locPowercontrolTableChange</source>
        <translation>Änderung der Leistungsregelungskonfiguration</translation>
    </message>
    <message>
        <source>locAlgPowerLimit</source>
        <translation>Leistungsgrenze der Anlage (&gt;15 kW) erreicht</translation>
    </message>
    <message>
        <source>locPortalComUnreachable</source>
        <translation>Portal nicht erreichbar</translation>
    </message>
    <message>
        <source>locPortalComJson</source>
        <translation>Datenfehler</translation>
    </message>
    <message>
        <source>locInverterUnknownType</source>
        <translation>Unbekannter Wechselrichtertyp</translation>
    </message>
    <message>
        <source>locInverterTypeTable</source>
        <translation>Wechselrichter-Typentabelle</translation>
    </message>
    <message>
        <source>locPortalComUnregistered</source>
        <translation>Nicht im Portal registriert</translation>
    </message>
    <message>
        <source>locInverterStatus1</source>
        <translation>Statuswechsel (WR 1)</translation>
    </message>
    <message>
        <source>locInverterStatus2</source>
        <translation>Statuswechsel (WR 2)</translation>
    </message>
    <message>
        <source>locInverterStatus3</source>
        <translation>Statuswechsel (WR 3)</translation>
    </message>
    <message>
        <source>locPowercontrolOwnConChange</source>
        <translation>Eigenverbrauch geändert</translation>
    </message>
    <message>
        <source>locInstalledPowerLimit</source>
        <translation>Vereinbarte Anlagenleistung überschritten</translation>
    </message>
    <message>
        <source>locUnkownCode</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>PcpMessageCatError</name>
    <message>
        <source>locErrorDeactivatedInvCom</source>
        <translation>kein Wechselrichter vorhanden</translation>
    </message>
    <message>
        <source>locErrorDeactivatedInvInternal</source>
        <translation>kein Wechselrichter vorhanden</translation>
    </message>
    <message>
        <source>locErrorDeactivatedPortal</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>locErrorDeactivatedRse</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>locErrorDeactivatedCounter</source>
        <translation>deaktiviert</translation>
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
        <translation>nicht erfolgreich</translation>
    </message>
    <message>
        <source>locErrorTextInvInternal</source>
        <translation>Wechselrichter gestört</translation>
    </message>
    <message>
        <source>locErrorTextPortal</source>
        <translation>nicht erfolgreich</translation>
    </message>
    <message>
        <source>locErrorTextRse</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>locErrorTextCounter</source>
        <translation>Störung S0-Zähler</translation>
    </message>
    <message>
        <source>loUnknownTextInvCom</source>
        <translation>Wird ermittelt...</translation>
    </message>
    <message>
        <source>locUnknownTextInvInternal</source>
        <translation>Wird ermittelt...</translation>
    </message>
    <message>
        <source>locUnknownTextPortal</source>
        <translation>Wird ermittelt...</translation>
    </message>
    <message>
        <source>locUnknownTextRse</source>
        <translation>Wird ermittelt...</translation>
    </message>
    <message>
        <source>locUnknownTextCounter</source>
        <translation>Wird ermittelt...</translation>
    </message>
</context>
<context>
    <name>PcpMessageCommonPcLogEntry</name>
    <message>
        <source>locRseError</source>
        <translation>Leistungsregelung</translation>
    </message>
    <message>
        <source>locPcLogLock: %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>locPcLogLocked</source>
        <translation>Leistungsregelung aktiviert</translation>
    </message>
    <message>
        <source>locPcLogLockUnlocked</source>
        <translation>Leistungsregelung deaktiviert</translation>
    </message>
    <message>
        <source>locPcLogLockChange</source>
        <translation>Schalterwechsel</translation>
    </message>
    <message>
        <source>locPcLogLevel: %1%</source>
        <translation>Neue maximale Leistung: %1%</translation>
    </message>
    <message>
        <source>locPcLogLevelChange</source>
        <translation>Stufe geändert</translation>
    </message>
    <message>
        <source>locPcLogTable: 0x%1</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>locPcLogTableChange</source>
        <translation>Konfiguration geändert</translation>
    </message>
    <message>
        <source>locPcLogOwnConActivated</source>
        <translation>Eigenverbrauch aktiviert</translation>
    </message>
    <message>
        <source>locPcLogOwnConDeactivated</source>
        <translation>Eigenverbrauch deaktiviert</translation>
    </message>
    <message>
        <source>locPcLogOwnConChange</source>
        <translation>Eigenverbrauch geändert</translation>
    </message>
    <message>
        <source>%1: locUnkownCode</source>
        <translation>Neue Grenze mit ungültigem Wert: %1</translation>
    </message>
</context>
<context>
    <name>VendorDataManager</name>
    <message>
        <source>[%1]:locUnknownError</source>
        <translation>Fehler [%1]</translation>
    </message>
    <message>
        <source>[%1]:locUnknownState</source>
        <translation>Status [%1]</translation>
    </message>
</context>
</TS>
