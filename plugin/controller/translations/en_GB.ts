<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Orvane</name>
    <message>
        <source>locPreSystemDataText</source>
        <translation>&lt;b&gt;Plant values&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreSystemDataDescription</source>
        <translation>Current values of the PV plant as measured by the Pravik Lumo.</translation>
    </message>
    <message>
        <source>locPreSystemDataWizard</source>
        <translation>Current values of the PV plant as measured by the Pravik Lumo.</translation>
    </message>
    <message>
        <source>TotalAcText</source>
        <translation>AC plant power (W)</translation>
    </message>
    <message>
        <source>locTotalAcDescription</source>
        <translation>Current AC power of all connected inverters together, in watts.</translation>
    </message>
    <message>
        <source>locTotalAcWizard</source>
        <translation>Current AC power of all connected inverters together, in watts.</translation>
    </message>
    <message>
        <source>locTotalEnergyText</source>
        <translation>Plant energy produced (Wh)</translation>
    </message>
    <message>
        <source>locTotalEnergyDescription</source>
        <translation>Energy produced by all connected inverters together, in watt-hours.</translation>
    </message>
    <message>
        <source>locTotalEnergyWizard</source>
        <translation>Energy produced by all connected inverters together, in watt-hours.</translation>
    </message>
    <message>
        <source>locPowerControlFixText</source>
        <translation>Feed-in limit [%]</translation>
    </message>
    <message>
        <source>locPowerControlFixDescription</source>
        <translation>Feed-in limit currently in force, as a percentage of the agreed system power.</translation>
    </message>
    <message>
        <source>locPowerControlFixWizard</source>
        <translation>Feed-in limit currently in force, as a percentage of the agreed system power.</translation>
    </message>
    <message>
        <source>locPowerControlLevelText</source>
        <translation>Current maximum inverter power [%]</translation>
    </message>
    <message>
        <source>locPowerControlLevelDescription</source>
        <translation>Power that the inverters may deliver at the moment under power control, as a percentage of their rated power.</translation>
    </message>
    <message>
        <source>locPowerControlLevelWizard</source>
        <translation>Power that the inverters may deliver at the moment under power control, as a percentage of their rated power.</translation>
    </message>
    <message>
        <source>locPreLastErrorText</source>
        <translation>&lt;b&gt;Plant status&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreLastErrorDescription</source>
        <translation>Current status of the plant's components. The details are listed in the fault memory of the "Pravik" category.</translation>
    </message>
    <message>
        <source>locErrorCategory1Text</source>
        <translation>Inverter communication</translation>
    </message>
    <message>
        <source>locErrorCategory1Description</source>
        <translation>Status of the communication between the Pravik Lumo and the inverters.</translation>
    </message>
    <message>
        <source>locErrorCategory2Text</source>
        <translation>Inverter status</translation>
    </message>
    <message>
        <source>locErrorCategory2Description</source>
        <translation>Shows whether one of the connected inverters reports a fault.</translation>
    </message>
    <message>
        <source>locErrorCategory4Text</source>
        <translation>Portal communication</translation>
    </message>
    <message>
        <source>locErrorCategory4Description</source>
        <translation>Status of the data transfer to the portal.</translation>
    </message>
    <message>
        <source>locErrorCategory5Text</source>
        <translation>Ripple control receiver connection</translation>
    </message>
    <message>
        <source>locErrorCategory5Description</source>
        <translation>Status of the connection between the Pravik Lumo and the ripple control receiver.</translation>
    </message>
    <message>
        <source>locPowerControlLockText3</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPowerControlLockDescription3</source>
        <translation>A closed lock means that power control is switched on at the device. The firmware update, loading a configuration and the factory reset are then blocked until power control is switched off at the device.</translation>
    </message>
    <message>
        <source>locPowerControlLockWizard3</source>
        <translation>A closed lock means that power control is switched on at the device. The firmware update, loading a configuration and the factory reset are then blocked until power control is switched off at the device.</translation>
    </message>
    <message>
        <source>locPreDeviceInfoText</source>
        <translation>&lt;b&gt;Device information&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreDeviceInfoDescription</source>
        <translation>Identification and software versions of the connected Pravik Lumo.</translation>
    </message>
    <message>
        <source>locPreDeviceInfoWizard</source>
        <translation>Identification and software versions of the connected Pravik Lumo.</translation>
    </message>
    <message>
        <source>locSerialText</source>
        <translation>Hardware number</translation>
    </message>
    <message>
        <source>locSerialDescription</source>
        <translation>Hardware number of the Pravik Lumo. Please quote it when you contact support.</translation>
    </message>
    <message>
        <source>locSerialWizard</source>
        <translation>Hardware number of the Pravik Lumo. Please quote it when you contact support.</translation>
    </message>
    <message>
        <source>locVersionText</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>locVersionDescription</source>
        <translation>Version of the firmware installed on the device.</translation>
    </message>
    <message>
        <source>locVersionWizard</source>
        <translation>Version of the firmware installed on the device.</translation>
    </message>
    <message>
        <source>locNewVersionText</source>
        <translation>Latest firmware version available</translation>
    </message>
    <message>
        <source>locNewVersionDescription</source>
        <translation>Latest firmware version available for this device.</translation>
    </message>
    <message>
        <source>locNewVersionWizard</source>
        <translation>Latest firmware version available for this device.</translation>
    </message>
    <message>
        <source>locDriverText</source>
        <translation>Inverter driver</translation>
    </message>
    <message>
        <source>locDriverDescription</source>
        <translation>Inverter driver installed on the device. It determines which inverters the device can communicate with.</translation>
    </message>
    <message>
        <source>locDriverWizard</source>
        <translation>Inverter driver installed on the device. It determines which inverters the device can communicate with.</translation>
    </message>
    <message>
        <source>locTTIVersionText</source>
        <translation>Type table version</translation>
    </message>
    <message>
        <source>locTTIVersionDescription</source>
        <translation>Version of the inverter type table installed on the device.</translation>
    </message>
    <message>
        <source>locTTIVersionWizard</source>
        <translation>Version of the inverter type table installed on the device.</translation>
    </message>
    <message>
        <source>locPreUpdateText</source>
        <translation>&lt;b&gt;Firmware update&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreUpdateDescription</source>
        <translation>Install a new firmware on the device from a firmware file (*.fwi).</translation>
    </message>
    <message>
        <source>locPreUpdateWizard</source>
        <translation>Install a new firmware on the device from a firmware file (*.fwi).</translation>
    </message>
    <message>
        <source>locUpdateText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locUpdateDescription</source>
        <translation>Select a firmware file (*.fwi) and transfer it to the device. The device restarts once the update is complete.</translation>
    </message>
    <message>
        <source>locUpdateWizard</source>
        <translation>Select a firmware file (*.fwi) and transfer it to the device. The device restarts once the update is complete.</translation>
    </message>
    <message>
        <source>locPreInternalUpdateText</source>
        <translation>&lt;b&gt;Type table update&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreInternalUpdateDescription</source>
        <translation>Install a new inverter type table on the device from a type table file (*.tti).</translation>
    </message>
    <message>
        <source>locPreInternalUpdateWizard</source>
        <translation>Install a new inverter type table on the device from a type table file (*.tti).</translation>
    </message>
    <message>
        <source>locInternalUpdateText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locInternalUpdateDescription</source>
        <translation>Select a type table file (*.tti) and transfer it to the device.</translation>
    </message>
    <message>
        <source>locInternalUpdateWizard</source>
        <translation>Select a type table file (*.tti) and transfer it to the device.</translation>
    </message>
    <message>
        <source>locPreBackupText</source>
        <translation>&lt;b&gt;Configuration&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreBackupDescription</source>
        <translation>Save the device's settings in a backup file (*.bak), load them back from one, or reset the device to its factory settings.</translation>
    </message>
    <message>
        <source>locPreBackupWizard</source>
        <translation>Save the device's settings in a backup file (*.bak), load them back from one, or reset the device to its factory settings.</translation>
    </message>
    <message>
        <source>locImportText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locImportDescription</source>
        <translation>Load the settings from a backup file (*.bak) and transfer them to the device.</translation>
    </message>
    <message>
        <source>locImportWizard</source>
        <translation>Load the settings from a backup file (*.bak) and transfer them to the device.</translation>
    </message>
    <message>
        <source>locExportText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locExportDescription</source>
        <translation>Read the settings from the device and save them in a backup file (*.bak).</translation>
    </message>
    <message>
        <source>locExportWizard</source>
        <translation>Read the settings from the device and save them in a backup file (*.bak).</translation>
    </message>
    <message>
        <source>locFactoryResetText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locFactoryResetDescription</source>
        <translation>Reset all settings of the device to their factory values. The fault memory and the power control log are deleted as well.</translation>
    </message>
    <message>
        <source>loFactoryResetWizard</source>
        <translation>Reset all settings of the device to their factory values. The fault memory and the power control log are deleted as well.</translation>
    </message>
    <message>
        <source>locPreBeeperText</source>
        <translation>&lt;b&gt;Acoustic fault alert and feedback&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreBeeperDescription</source>
        <translation>Sound signals of the device.</translation>
    </message>
    <message>
        <source>locPreBeeperWizard</source>
        <translation>Sound signals of the device.</translation>
    </message>
    <message>
        <source>locBeeperText</source>
        <translation>Sound signals</translation>
    </message>
    <message>
        <source>locBeeperDescription</source>
        <translation>When ticked, the device signals faults and confirms actions with a beep.</translation>
    </message>
    <message>
        <source>locBeeperWizard</source>
        <translation>Choose whether the device signals faults and confirms actions with a beep.</translation>
    </message>
    <message>
        <source>locSaveDeviceText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSaveDeviceDescription</source>
        <translation>"Transfer" sends the settings of this category to the device; "Reset" restores the values last read from the device.</translation>
    </message>
    <message>
        <source>locSaveDeviceWizard</source>
        <translation>Check your entries and click "Transfer" to send them to the device.</translation>
    </message>
    <message>
        <source>locPreErrorText</source>
        <translation>&lt;b&gt;Fault memory&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreErrorDescription</source>
        <translation>Faults recorded by the device, newest first.</translation>
    </message>
    <message>
        <source>locPreErrorWizard</source>
        <translation>Faults recorded by the device, newest first.</translation>
    </message>
    <message>
        <source>locErrorText</source>
        <translation>Fault memory</translation>
    </message>
    <message>
        <source>locErrorDescription</source>
        <translation>Faults recorded by the device. Entries that have not yet been read are not ticked in the "Confirm" column.</translation>
    </message>
    <message>
        <source>locErrorWizard</source>
        <translation>Faults recorded by the device. Entries that have not yet been read are not ticked in the "Confirm" column.</translation>
    </message>
    <message>
        <source>locAcceptErrorText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locAcceptErrorDescription</source>
        <translation>Mark all entries of the fault memory as read.</translation>
    </message>
    <message>
        <source>locAcceptErrorWizard</source>
        <translation>Mark all entries of the fault memory as read.</translation>
    </message>
    <message>
        <source>locPortalComText</source>
        <translation>&lt;b&gt;Portal interface&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPortalComDescription</source>
        <translation>Communication between the Pravik Lumo and the portal, which collects and shows the plant data.</translation>
    </message>
    <message>
        <source>locPortalComWizard</source>
        <translation>Communication between the Pravik Lumo and the portal, which collects and shows the plant data.</translation>
    </message>
    <message>
        <source>locPortalComLinkText</source>
        <translation>Portal interface available</translation>
    </message>
    <message>
        <source>locPortalComLinkDescription</source>
        <translation>Shows whether the device offers the portal interface.</translation>
    </message>
    <message>
        <source>locPortalComLinkWizard</source>
        <translation>Shows whether the device offers the portal interface.</translation>
    </message>
    <message>
        <source>locPortalComDeactivationText</source>
        <translation>Deactivate portal communication</translation>
    </message>
    <message>
        <source>locPortalComDeactivationDescription</source>
        <translation>When ticked, the device sends no data to the portal.</translation>
    </message>
    <message>
        <source>locPortalComDeactivationWizard</source>
        <translation>When ticked, the device sends no data to the portal.</translation>
    </message>
    <message>
        <source>locPreNetStateText</source>
        <translation>&lt;b&gt;Network connection status&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreNetStateDescription</source>
        <translation>Status of the device's network connection, step by step from the cable to the portal.</translation>
    </message>
    <message>
        <source>locPreNetStateWizard</source>
        <translation>Status of the device's network connection, step by step from the cable to the portal.</translation>
    </message>
    <message>
        <source>locNetStateLinkText</source>
        <translation>Network cable</translation>
    </message>
    <message>
        <source>locNetStateLinkDescription</source>
        <translation>Shows whether the device has a physical connection to the network.</translation>
    </message>
    <message>
        <source>locNetStateLinkWizard</source>
        <translation>Shows whether the device has a physical connection to the network.</translation>
    </message>
    <message>
        <source>locNetStateTcpText</source>
        <translation>IP address assignment (DHCP)</translation>
    </message>
    <message>
        <source>locNetStateTcpDescription</source>
        <translation>Shows whether the device has received its network settings.</translation>
    </message>
    <message>
        <source>locNetStateTcpWizard</source>
        <translation>Shows whether the device has received its network settings.</translation>
    </message>
    <message>
        <source>locNetStateInetText</source>
        <translation>Internet connection</translation>
    </message>
    <message>
        <source>locPNetStateInetDescription</source>
        <translation>Shows whether the device can reach the internet.</translation>
    </message>
    <message>
        <source>locNetStateInetWizard</source>
        <translation>Shows whether the device can reach the internet.</translation>
    </message>
    <message>
        <source>locNetStateKivText</source>
        <translation>Portal connection</translation>
    </message>
    <message>
        <source>locNetStateKivDescription</source>
        <translation>Shows whether the device can reach the portal.</translation>
    </message>
    <message>
        <source>locNetStateKivWizard</source>
        <translation>Shows whether the device can reach the portal.</translation>
    </message>
    <message>
        <source>locNetTestProgressText</source>
        <translation>Network test</translation>
    </message>
    <message>
        <source>locNetTestProgressDescription</source>
        <translation>Shows that the network test is running.</translation>
    </message>
    <message>
        <source>locNetTestProgressWizard</source>
        <translation>Shows that the network test is running.</translation>
    </message>
    <message>
        <source>locStartNetTestText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locStartNetTestDescription</source>
        <translation>Run the network test again and refresh the connection status.</translation>
    </message>
    <message>
        <source>locStartNetTestWizard</source>
        <translation>Run the network test again and refresh the connection status.</translation>
    </message>
    <message>
        <source>locPreLanText</source>
        <translation>&lt;b&gt;LAN settings&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreLanDescription</source>
        <translation>Network settings of the device's LAN interface.</translation>
    </message>
    <message>
        <source>locPreLanWizard</source>
        <translation>Network settings of the device's LAN interface.</translation>
    </message>
    <message>
        <source>locLanDHCPText</source>
        <translation>Obtain network settings automatically (DHCP)</translation>
    </message>
    <message>
        <source>locLanDHCPDescription</source>
        <translation>When ticked, the device obtains its IP address and the other network settings from a DHCP server in your network, usually the router. Untick it to enter fixed settings.</translation>
    </message>
    <message>
        <source>locLanDHCPWizard</source>
        <translation>Choose whether the device obtains its network settings automatically from a DHCP server. If not, enter them in the next steps.</translation>
    </message>
    <message>
        <source>locLanIPAddrText</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>locLanIPAddrDescription</source>
        <translation>Fixed IP address of the device, for example 192.168.1.100. It must be unique in your network.</translation>
    </message>
    <message>
        <source>locLanIPAddrWizard</source>
        <translation>Enter the fixed IP address of the device.</translation>
    </message>
    <message>
        <source>locLanSubnetText</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>locLanSubnetDescription</source>
        <translation>Subnet mask of your network, for example 255.255.255.0.</translation>
    </message>
    <message>
        <source>locLanSubnetWizard</source>
        <translation>Enter the subnet mask of your network.</translation>
    </message>
    <message>
        <source>locLanGatewayText</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>locLanGatewayDescription</source>
        <translation>IP address of the router through which the device reaches the internet.</translation>
    </message>
    <message>
        <source>locLanGatewayWizard</source>
        <translation>Enter the IP address of the router (gateway).</translation>
    </message>
    <message>
        <source>locLanPriDnsText</source>
        <translation>Primary DNS server</translation>
    </message>
    <message>
        <source>locLanPriDnsDescription</source>
        <translation>IP address of the DNS server that the device asks first; often the router's address.</translation>
    </message>
    <message>
        <source>locLanPriDnsWizard</source>
        <translation>Enter the IP address of the primary DNS server.</translation>
    </message>
    <message>
        <source>locLanSecDnsText</source>
        <translation>Secondary DNS server</translation>
    </message>
    <message>
        <source>locLanSecDnsDescription</source>
        <translation>IP address of the DNS server that the device asks when the primary one does not answer.</translation>
    </message>
    <message>
        <source>locLanSecDnsWizard</source>
        <translation>Enter the IP address of the secondary DNS server.</translation>
    </message>
    <message>
        <source>locSaveNetworkText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSaveNetworkDescription</source>
        <translation>"Transfer" sends the settings of this category to the device; "Reset" restores the values last read from the device.</translation>
    </message>
    <message>
        <source>locSaveNetworkWizard</source>
        <translation>Check your entries and click "Transfer" to send them to the device.</translation>
    </message>
    <message>
        <source>locPcRseHeaderText</source>
        <translation>&lt;b&gt;Ripple control receiver settings&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPcRseHeaderDescription</source>
        <translation>How the grid operator limits the feed-in of the plant through a ripple control receiver, or a fixed feed-in limit.</translation>
    </message>
    <message>
        <source>locPcRseHeaderWizard</source>
        <translation>Select how the grid operator limits the feed-in of the plant and enter the permitted feed-in for each signal.</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionText</source>
        <translation>&lt;b&gt;Own consumption settings&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionDescription</source>
        <translation>Whether on-site energy consumption, measured by an S0 meter, is taken into account in power control.</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionWizard</source>
        <translation>Whether on-site energy consumption, measured by an S0 meter, is taken into account in power control.</translation>
    </message>
    <message>
        <source>locSavePowerControlText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSavePowerControlDescription</source>
        <translation>"Transfer" sends the settings of this category to the device; "Reset" restores the values last read from the device.</translation>
    </message>
    <message>
        <source>locSavePowerControlWizard</source>
        <translation>Check your entries and click "Transfer" to send them to the device.</translation>
    </message>
    <message>
        <source>locPrePcLogText</source>
        <translation>&lt;b&gt;Power control log&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPrePcLogDescription</source>
        <translation>Changes of power control recorded by the device, newest first.</translation>
    </message>
    <message>
        <source>locPrePcLogWizard</source>
        <translation>Changes of power control recorded by the device, newest first.</translation>
    </message>
    <message>
        <source>locPcLogText</source>
        <translation>Power control log</translation>
    </message>
    <message>
        <source>locPcLogDescription</source>
        <translation>Changes of power control recorded by the device.</translation>
    </message>
    <message>
        <source>locPcLogWizard</source>
        <translation>Changes of power control recorded by the device.</translation>
    </message>
    <message>
        <source>locPowerControlLockText1</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPowerControlLockDescription1</source>
        <translation>A closed lock means that power control is switched on at the device. The inverter search is then blocked until power control is switched off at the device.</translation>
    </message>
    <message>
        <source>locPowerControlLockWizard1</source>
        <translation>A closed lock means that power control is switched on at the device. The inverter search is then blocked until power control is switched off at the device.</translation>
    </message>
    <message>
        <source>locPreInverterText</source>
        <translation>&lt;b&gt;Inverter overview&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreInverterDescription</source>
        <translation>The inverters connected to the Pravik Lumo, up to three.</translation>
    </message>
    <message>
        <source>locPreInverterWizard</source>
        <translation>The inverters connected to the Pravik Lumo, up to three.</translation>
    </message>
    <message>
        <source>locInverterHeaderText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locInverterHeaderDescription</source>
        <translation>Up to three inverters can be connected to the device.</translation>
    </message>
    <message>
        <source>locInverterHeaderWizard</source>
        <translation>Up to three inverters can be connected to the device.</translation>
    </message>
    <message>
        <source>locInverterSerialText</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>locInverterSerialDescription</source>
        <translation>Serial number of the inverter.</translation>
    </message>
    <message>
        <source>locInverterSerialWizard</source>
        <translation>Serial number of the inverter.</translation>
    </message>
    <message>
        <source>locInverterAddrText</source>
        <translation>Bus address</translation>
    </message>
    <message>
        <source>locInverterAddrDescription</source>
        <translation>Address of the inverter on the communication bus.</translation>
    </message>
    <message>
        <source>locInverterAddrWizard</source>
        <translation>Address of the inverter on the communication bus.</translation>
    </message>
    <message>
        <source>locInverterSomethingText</source>
        <translation>Inverter type</translation>
    </message>
    <message>
        <source>locInverterSomethingDescription</source>
        <translation>Type of the inverter as the inverter reports it.</translation>
    </message>
    <message>
        <source>locInverterSomethingWizard</source>
        <translation>Type of the inverter as the inverter reports it.</translation>
    </message>
    <message>
        <source>locInverterStatusText</source>
        <translation>Last status</translation>
    </message>
    <message>
        <source>locInverterStatusDescription</source>
        <translation>Last status reported by the inverter.</translation>
    </message>
    <message>
        <source>locInverterStatusWizard</source>
        <translation>Last status reported by the inverter.</translation>
    </message>
    <message>
        <source>locInverterAcText</source>
        <translation>AC power (W)</translation>
    </message>
    <message>
        <source>locInverterAcDescription</source>
        <translation>Current AC power of the inverter, in watts.</translation>
    </message>
    <message>
        <source>locInverterAcWizard</source>
        <translation>Current AC power of the inverter, in watts.</translation>
    </message>
    <message>
        <source>locInverterEnergyText</source>
        <translation>Energy produced (Wh)</translation>
    </message>
    <message>
        <source>locInverterEnergyDescription</source>
        <translation>Energy produced by the inverter, in watt-hours.</translation>
    </message>
    <message>
        <source>locInverterEnergyWizard</source>
        <translation>Energy produced by the inverter, in watt-hours.</translation>
    </message>
    <message>
        <source>locInverterDeleteText</source>
        <translation>Remove inverter</translation>
    </message>
    <message>
        <source>locInverterDeleteDescription</source>
        <translation>Remove an inverter from the device, for example after it has been replaced. Possible only while no inverter search is running.</translation>
    </message>
    <message>
        <source>locInverterDeleteWizard</source>
        <translation>Remove an inverter from the device, for example after it has been replaced. Possible only while no inverter search is running.</translation>
    </message>
    <message>
        <source>locPreScanText</source>
        <translation>&lt;b&gt;Inverter search&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreScanDescription</source>
        <translation>Search for the inverters connected to the device.</translation>
    </message>
    <message>
        <source>locPreScanWizard</source>
        <translation>Search for the inverters connected to the device.</translation>
    </message>
    <message>
        <source>locScanProgressText</source>
        <translation>Search progress</translation>
    </message>
    <message>
        <source>locScanProgressDescription</source>
        <translation>Progress of the inverter search.</translation>
    </message>
    <message>
        <source>locScanProgressWizard</source>
        <translation>Progress of the inverter search.</translation>
    </message>
    <message>
        <source>locStartScanText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locStartScanDescription</source>
        <translation>Start the search for connected inverters. Switch on all inverters beforehand. The search may take several minutes.</translation>
    </message>
    <message>
        <source>locStartScanWizard</source>
        <translation>Switch on all inverters and click "Search inverter". The search may take several minutes.</translation>
    </message>
    <message>
        <source>locAppOrvaneNameText</source>
        <translation>Plugin name</translation>
    </message>
    <message>
        <source>locAppOrvaneNameDescription</source>
        <translation>Name of the plug-in for the Pravik Lumo.</translation>
    </message>
    <message>
        <source>locAppOrvaneNameWizard</source>
        <translation>Name of the plug-in for the Pravik Lumo.</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionText</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionDescription</source>
        <translation>Version of the plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionWizard</source>
        <translation>Version of the plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyText</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyDescription</source>
        <translation>Manufacturer of the Pravik Lumo and of this plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyWizard</source>
        <translation>Manufacturer of the Pravik Lumo and of this plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightText</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightDescription</source>
        <translation>Copyright notice of the plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightWizard</source>
        <translation>Copyright notice of the plug-in.</translation>
    </message>
    <message>
        <source>locDeviceConnected %1</source>
        <translation>Connected with %1.</translation>
    </message>
    <message>
        <source>locDeviceDisconnected</source>
        <translation>Disconnected.</translation>
    </message>
    <message>
        <source>locDeviceNoAnswer %1</source>
        <translation>No answer from %1. Select a category to try again.</translation>
    </message>
    <message>
        <source>locDeviceAnswerUnusable %1</source>
        <translation>The answer from %1 could not be used. Select a category to try again.</translation>
    </message>
    <message>
        <source>locDeviceLineNotQuiet %1</source>
        <translation>Nothing could be sent to %1: the line to the device does not go quiet. Select a category to try again.</translation>
    </message>
    <message>
        <source>locReadFailedNote</source>
        <translation>Some values could not be read from the device and are not shown.</translation>
    </message>
    <message>
        <source>locLogStoppedNote %1</source>
        <translation>The device stopped answering; the log shows the %1 entries read.</translation>
    </message>
    <message>
        <source>locLogNotSentNote %1</source>
        <translation>The log could not be requested from the device; it shows the %1 entries read.</translation>
    </message>
    <message>
        <source>locSettingsNotApplied %1</source>
        <translation>The device did not accept these settings: %1. They are read again from the device.</translation>
    </message>
    <message>
        <source>locSettingsNotConfirmed %1</source>
        <translation>The device did not confirm these settings: %1. They may have been applied; they are read again from the device.</translation>
    </message>
    <message>
        <source>locSettingsNotSent %1</source>
        <translation>These settings could not be sent to the device: %1. The device keeps its previous settings.</translation>
    </message>
    <message>
        <source>locSettingsNotRead %1</source>
        <translation>These settings could not be read from the device and were therefore not transferred: %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotOffered %1</source>
        <translation>The wizard could not offer this step, as the device did not report all the values it depends on: %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotDone %1</source>
        <translation>The device did not carry out this step: %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotConfirmed %1</source>
        <translation>The device did not confirm this step: %1. It may have been carried out.</translation>
    </message>
    <message>
        <source>locWizardStepNotSent %1</source>
        <translation>This step could not be sent to the device: %1. It was not carried out.</translation>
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
        <translation>System</translation>
    </message>
    <message>
        <source>locCatDeviceText</source>
        <translation>Pravik</translation>
    </message>
    <message>
        <source>locCatNetworkText</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>locCatInverterText</source>
        <translation>Inverters</translation>
    </message>
    <message>
        <source>locCatPowerControlText</source>
        <translation>PowerControl</translation>
    </message>
    <message>
        <source>locAcceptErrorBtn</source>
        <translation>All read</translation>
    </message>
    <message>
        <source>locUpdateBtn</source>
        <translation>Apply update</translation>
    </message>
    <message>
        <source>locInternalUpdateBtn</source>
        <translation>Carry out update</translation>
    </message>
    <message>
        <source>locFactoryResetBtn</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>locImportButton</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>locExportButton</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>locStartNetTestBtn</source>
        <translation>refresh</translation>
    </message>
    <message>
        <source>locStartScanBtn</source>
        <translation>Search inverter</translation>
    </message>
    <message>
        <source>locReset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>locDownload</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>locErrorColumn1</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>locErrorColumn2</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>locErrorColumn3</source>
        <translation> </translation>
    </message>
    <message>
        <source>locErrorColumn4</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>locErrorColumn5</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>locErrorColumn6</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>locPcLogColumn1</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>locPcLogColumn3</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcLogColumn4</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>locPcLogColumn5</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>locPcLogColumn6</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>locPcOption1Text</source>
        <translation>Ripple control receiver with 4 relays</translation>
    </message>
    <message>
        <source>locPcOption1Description</source>
        <translation>If you use a ripple control receiver with 4 relays, you must set the following 6 parameters.</translation>
    </message>
    <message>
        <source>locPcOption2Text</source>
        <translation>Ripple control receiver with 3 relays</translation>
    </message>
    <message>
        <source>locPcOption2Description</source>
        <translation>If you use a ripple control receiver with 3 relays, you must set the following 5 parameters.</translation>
    </message>
    <message>
        <source>locPcOption3Text</source>
        <translation>No ripple control receiver</translation>
    </message>
    <message>
        <source>locPcOption3Description</source>
        <translation>If you do not use a ripple control receiver, enter the fixed maximum grid feed-in in %.</translation>
    </message>
    <message>
        <source>locPcConnectionLostText</source>
        <translation>No signal [%]</translation>
    </message>
    <message>
        <source>locPcConnectionLostDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState1Text</source>
        <translation>Grid feed-in with reduction level 0 [%]</translation>
    </message>
    <message>
        <source>locPcState1Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState2Text</source>
        <translation>Grid feed-in with reduction level 1 [%]</translation>
    </message>
    <message>
        <source>locPcState2Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState3Text</source>
        <translation>Grid feed-in with reduction level 2 [%]</translation>
    </message>
    <message>
        <source>locPcState3Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState4Text</source>
        <translation>Grid feed-in with reduction level 3 [%]</translation>
    </message>
    <message>
        <source>locPcState4Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcDefaultText</source>
        <translation>Grid feed-in with invalid value [%]</translation>
    </message>
    <message>
        <source>locPcDefaultDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcMaxInjectionText</source>
        <translation>Maximum grid feed-in P(fix) [%]</translation>
    </message>
    <message>
        <source>locPcMaxInjectionDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locUseConsumptionText</source>
        <translation>Take on-site energy consumption into account</translation>
    </message>
    <message>
        <source>locUseConsumptionDescription</source>
        <translation>On-site energy consumption can be enabled here.</translation>
    </message>
    <message>
        <source>locS0CounterConfigText</source>
        <translation>Configuration of the S0 meter</translation>
    </message>
    <message>
        <source>locS0CounterConfigDescription</source>
        <translation>Please select the installation variant used for the S0 meter.</translation>
    </message>
    <message>
        <source>locSystemPerformanceText</source>
        <translation>Agreed system power (W)</translation>
    </message>
    <message>
        <source>locSystemPerformanceDescription</source>
        <translation>Enter the maximum system power (W) agreed with the grid operator.</translation>
    </message>
    <message>
        <source>locS0PulseConstantText</source>
        <translation>Pulse constant of the S0 meter (Pul/kWh)</translation>
    </message>
    <message>
        <source>locS0PulseConstantDescription</source>
        <translation>Enter the pulse constant (Pul/kWh) of the S0 meter used. It is printed on the meter.</translation>
    </message>
    <message>
        <source>locCounterConfigOpt1Text</source>
        <translation>Consumption meter</translation>
    </message>
    <message>
        <source>locCounterConfigOpt2Text</source>
        <translation>Feed-in meter</translation>
    </message>
    <message>
        <source>locPcBarFormat</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>locPcBarDeactivation</source>
        <translation>deacivated</translation>
    </message>
    <message>
        <source>locInverterHeader1Text</source>
        <translation>Inverter 1</translation>
    </message>
    <message>
        <source>locInverterHeader2Text</source>
        <translation>Inverter 2</translation>
    </message>
    <message>
        <source>locInverterHeader3Text</source>
        <translation>Inverter 3</translation>
    </message>
    <message>
        <source>locInverterDelete1Text</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>locInverterDelete2Text</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>locInverterDelete3Text</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>locOrvaneDiscoveredMsg%1%2</source>
        <translation>A Pravik Lumo [%1] was found at the %2 interface. Do you want to switch to the Pravik Lumo Manager?</translation>
    </message>
    <message>
        <source>locOrvaneAlreadyConnected</source>
        <translation>Device already connected with other program instance. Please use only one instance at a time.</translation>
    </message>
    <message>
        <source>locOrvanePortDenied %1</source>
        <translation>No permission to open the port %1. Ask the administrator for read and write access to it, then log out and log in again.</translation>
    </message>
    <message>
        <source>locOrvanePortDeniedGroup %1 %2</source>
        <translation>No permission to open the port %1. Only members of the group &quot;%2&quot; may use it: add your user to that group (as administrator, for example with usermod -aG), then log out and log in again.</translation>
    </message>
    <message>
        <source>locOrvaneRemovedMsg</source>
        <translation>The device has been disconnected.</translation>
    </message>
    <message>
        <source>locOrvaneDataSend</source>
        <translation>The settings have been determined.</translation>
    </message>
    <message>
        <source>locPreWizardText</source>
        <translation>Preparing installation wizard. Please wait until all checks have been completed.</translation>
    </message>
    <message>
        <source>locOrvaneWizardFinished</source>
        <translation>The installation wizard has been successfully set up.</translation>
    </message>
    <message>
        <source>locOrvaneWizardExit</source>
        <translation>The installation wizard was interrupted.</translation>
    </message>
    <message>
        <source>locInvalidRevision</source>
        <translation>&lt;b&gt;Important!&lt;/b&gt;&lt;br&gt;The firmware of this device is not fully compatible with this program. Settings that the firmware does not support are shown in red lettering.&lt;br&gt;Please update the device's firmware. You may also go on working as before.</translation>
    </message>
    <message>
        <source>locFactoryResetMsg</source>
        <translation>All settings will be reset. This process cannot be undone. The error memory and power control log will also be deleted. Continue?</translation>
    </message>
    <message>
        <source>locInverter1DeleteMsg</source>
        <translation>Do you really want to delete this inverter? All inverter data collected on the device will be irrevocably lost. Data that has been transferred to the portal will be kept.</translation>
    </message>
    <message>
        <source>locInverter2DeleteMsg</source>
        <translation>Do you really want to delete this inverter? All inverter data collected on the device will be irrevocably lost. Data that has been transferred to the portal will be kept.</translation>
    </message>
    <message>
        <source>locInverter3DeleteMsg</source>
        <translation>Do you really want to delete this inverter? All inverter data collected on the device will be irrevocably lost. Data that has been transferred to the portal will be kept.</translation>
    </message>
    <message>
        <source>locPreUpdateMb</source>
        <translation>For a proper system stability please ensure there is currently no inverter scan running. Information can be found in the "inverter" category.

Do you really want to start the update process now?</translation>
    </message>
    <message>
        <source>locUpdateDialog</source>
        <translation>Firmware image</translation>
    </message>
    <message>
        <source>locUpdateProgressStep1</source>
        <translation>The update is being prepared Please wait...</translation>
    </message>
    <message>
        <source>locUpdateProgressStep2</source>
        <translation>The firmware data are being transferred. Please wait...</translation>
    </message>
    <message>
        <source>locUpdateProgressStep3</source>
        <translation>Click "Continue" to check the firmware data. Once the check has been successfully completed, the device will be restarted to finish the update. On completion, the device will automatically reconnect to your system. If a type table error appears in the error memory, a new type table must be loaded into the device. A suitable type table may be supplied with the firmware file.</translation>
    </message>
    <message>
        <source>locUpdateProgressErrorStep1</source>
        <translation>An error occurred while preparing the update. Please run the update again.</translation>
    </message>
    <message>
        <source>locUpdateProgressErrorStep2</source>
        <translation>The transfer of the firmware data was unsuccessful. The update was interrupted. Please repeat the procedure.</translation>
    </message>
    <message>
        <source>locStartingUpdateCheck</source>
        <translation>Checking firmware data. Please wait...</translation>
    </message>
    <message>
        <source>locUpdateCheckOemFailure</source>
        <translation>You have attempted to install an invalid firmware variant for this device. Please select a valid variant. Make sure that the inverter type is approved for your device.</translation>
    </message>
    <message>
        <source>locUpdateCheckCrcFailure</source>
        <translation>Transmission error. Try the update again. If the error persists, contact support.</translation>
    </message>
    <message>
        <source>locUpdateCheckTimeoutFailure</source>
        <translation>Timeout. Please run the update again.</translation>
    </message>
    <message>
        <source>locInternalUpdateDialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep1</source>
        <translation>The update is being prepared. Please wait...</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep2</source>
        <translation>Transmitting data. Please wait...</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep3</source>
        <translation>Update successful. Click "Continue" to finish the process.</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressErrorStep1</source>
        <translation>An error occurred when preparing the update. Please run the update again.</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressErrorStep2</source>
        <translation>Data transmission error. Please run the update again.</translation>
    </message>
    <message>
        <source>locUpdateInternalCheckCrcFailure</source>
        <translation>The selected tti file is faulty or not suitable for the current firmware version.</translation>
    </message>
    <message>
        <source>locUpdateInternalCheckTimeoutFailure</source>
        <translation>Timeout. Please run the update of the tti file again.</translation>
    </message>
    <message>
        <source>locTtiInvalid</source>
        <translation>Type table invalid</translation>
    </message>
    <message>
        <source>locUpdateFileInvalid</source>
        <translation>The selected file is not a valid firmware image.</translation>
    </message>
    <message>
        <source>locUpdateFileUnreadable</source>
        <translation>The selected file cannot be read.</translation>
    </message>
    <message>
        <source>locUpdateCheckUnknownFailure %1</source>
        <translation>The device did not accept the update (check result %1). Please run the update again.</translation>
    </message>
    <message>
        <source>locExportBackup</source>
        <translation>Save configuration...</translation>
    </message>
    <message>
        <source>locImportBackup</source>
        <translation>Load configuration...</translation>
    </message>
    <message>
        <source>locBackupFiles</source>
        <translation>Backup files</translation>
    </message>
    <message>
        <source>locBackupWriteFailed %1</source>
        <translation>The configuration could not be saved in the file %1.</translation>
    </message>
    <message>
        <source>locBackupReadFailed</source>
        <translation>Not all settings could be read from the device. The backup was not saved; the file was left as it was.</translation>
    </message>
    <message>
        <source>locBackupImportEmpty</source>
        <translation>The file holds no configuration that could be loaded. Nothing was sent to the device.</translation>
    </message>
    <message>
        <source>locBackupImportInvalid</source>
        <translation>The file holds settings that are not valid. Nothing was sent to the device.</translation>
    </message>
    <message>
        <source>locBackupImportTooLarge</source>
        <translation>The file is too large for a backup of this device. Nothing was sent to the device.</translation>
    </message>
    <message>
        <source>locRemovedSettingsCut %1</source>
        <translation>The device was disconnected before it confirmed these settings: %1. Check them once it is connected again.</translation>
    </message>
    <message>
        <source>locRemovedImportCut %1</source>
        <translation>The import was not finished: the device was disconnected before it confirmed these settings of the backup: %1.</translation>
    </message>
    <message>
        <source>locRemovedSearchCut</source>
        <translation>The inverter search was not finished, so the installation wizard was not completed.</translation>
    </message>
    <message>
        <source>locRemovedUpdateCut</source>
        <translation>The update was not finished. Please run the update again once the device is connected.</translation>
    </message>
    <message>
        <source>locExportNotSaved</source>
        <translation>The backup was not saved: the connection to the device was interrupted before it could be read. Please save the backup again once the device is connected.</translation>
    </message>
    <message>
        <source>locImportNotLoaded</source>
        <translation>The backup was not loaded: the connection to the device was interrupted before it could be sent. Nothing was sent to the device. Please load the backup again once the device is connected.</translation>
    </message>
    <message>
        <source>locUpdateNotBegun</source>
        <translation>The update was not started: the connection to the device was interrupted before it could begin. Please start the update again once the device is connected.</translation>
    </message>
    <message>
        <source>locUpdateNotStarted</source>
        <translation>The update was not started because another message was open. Please close it and start the update again.</translation>
    </message>
    <message>
        <source>locBackupRestoreFailed %1</source>
        <translation>These settings of the backup could not be written to the device: %1.</translation>
    </message>
    <message>
        <source>locBackupRestoreNotConfirmed %1</source>
        <translation>The device did not confirm these settings of the backup: %1. They may have been written.</translation>
    </message>
    <message>
        <source>locBackupRestoreNotSent %1</source>
        <translation>These settings of the backup could not be sent to the device: %1. The device keeps its previous settings.</translation>
    </message>
    <message>
        <source>locBackupNotRestored %1</source>
        <translation>These parts of the backup were not restored, as this program does not send them to the device: %1.</translation>
    </message>
    <message>
        <source>locLicenceText</source>
        <translation>This plug-in uses the Qt Serial Port module of the Qt toolkit for the connection to the device.

Qt Serial Port
Copyright (C) The Qt Company Ltd. and other contributors.

Qt Serial Port is free software: you can redistribute it and/or modify it under the terms of the GNU Lesser General Public License version 3 as published by the Free Software Foundation.

It is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU Lesser General Public License for more details.

You should have received a copy of the GNU Lesser General Public License along with this program. If not, see https://www.gnu.org/licenses/.</translation>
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
        <translation>Cancel</translation>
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
        <translation>unsuccessful</translation>
    </message>
    <message>
        <source>locTcpConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locTcpDisconnected</source>
        <translation>unsuccessful</translation>
    </message>
    <message>
        <source>locInetConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locInetDisconnected</source>
        <translation>unsuccessful</translation>
    </message>
    <message>
        <source>locPortalConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locPortalDisconnected</source>
        <translation>unsuccessful</translation>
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
        <translation>Inverter not connected</translation>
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
        <translation>Type table invalid</translation>
    </message>
</context>
<context>
    <name>PcpMessageCommonError</name>
    <message>
        <source>locInverterCommunication</source>
        <translation>Inverter (com)</translation>
    </message>
    <message>
        <source>locInverterError</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>locAlgError</source>
        <translation>System</translation>
    </message>
    <message>
        <source>locPortalError</source>
        <translation>Portal</translation>
    </message>
    <message>
        <source>locRseError</source>
        <translation>Ripple control receiver</translation>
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
        <translation>System capacity (kW): %1</translation>
    </message>
    <message>
        <source>locInstalledPowerLimitValue %1</source>
        <translation>Total power of all inverters (W) %1</translation>
    </message>
    <message>
        <source>locRseErrorPayload Level:%1 Value:%2%</source>
        <translation>Reduction level: %1
Maximum grid feed-in: %2%</translation>
    </message>
</context>
<context>
    <name>PcpMessage</name>
    <message>
        <source>locAlgDayLong</source>
        <translation>Day too long</translation>
    </message>
    <message>
        <source>locAlgNightLong</source>
        <translation>Night too long</translation>
    </message>
    <message>
        <source>locAlgPartialFailure</source>
        <translation>Partial plant failure</translation>
    </message>
    <message>
        <source>locAlgTotalFailure</source>
        <translation>Total plant failure</translation>
    </message>
    <message>
        <source>locAlgLowPower0</source>
        <translation>Capacity too low</translation>
    </message>
    <message>
        <source>locAlgLowPower1</source>
        <translation>Capacity too low</translation>
    </message>
    <message>
        <source>locAlgShadow</source>
        <translation>Atypical shadow</translation>
    </message>
    <message>
        <source>locInverterError1</source>
        <translation>Inverter fault (Inv.1)</translation>
    </message>
    <message>
        <source>locInverterError2</source>
        <translation>Inverter fault (Inv.2)</translation>
    </message>
    <message>
        <source>locInverterError3</source>
        <translation>Inverter fault (Inv.3)</translation>
    </message>
    <message>
        <source>locInverterComFail1</source>
        <translation>Communication fault (Inv.1)</translation>
    </message>
    <message>
        <source>locInverterComFail2</source>
        <translation>Communication fault (Inv.2)</translation>
    </message>
    <message>
        <source>locInverterComFail3</source>
        <translation>Communication fault (Inv.3)</translation>
    </message>
    <message>
        <source>locInverterInvalid1</source>
        <translation>Errored message (Inv.1)</translation>
    </message>
    <message>
        <source>locInverterInvalid2</source>
        <translation>Errored message (Inv.2)</translation>
    </message>
    <message>
        <source>locInverterInvalid3</source>
        <translation>Errored message (Inv.3)</translation>
    </message>
    <message>
        <source>locInverterUnknownType1</source>
        <translation>Unknown inverter type</translation>
    </message>
    <message>
        <source>locInverterUnknownType2</source>
        <translation>Unknown inverter type</translation>
    </message>
    <message>
        <source>locInverterUnknownType3</source>
        <translation>Unknown inverter type</translation>
    </message>
    <message>
        <source>locRseMissingLink</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>locRseUnknownSignal</source>
        <translation>Unknown signal</translation>
    </message>
    <message>
        <source>locPowercontrolLockChange</source>
        <translation>Power Control enabled/disabled</translation>
    </message>
    <message>
        <source>locPowercontrolLevelChange</source>
        <translation>Change of Power Control level</translation>
    </message>
    <message>
        <source>locPowercontrolTableChange</source>
        <translation>Change of Power Control configuration</translation>
    </message>
    <message>
        <source>locAlgPowerLimit</source>
        <translation>System capacity limit (&gt;15kW) reached</translation>
    </message>
    <message>
        <source>locPortalComUnreachable</source>
        <translation>Cannot access portal</translation>
    </message>
    <message>
        <source>locPortalComJson</source>
        <translation>Data error</translation>
    </message>
    <message>
        <source>locInverterUnknownType</source>
        <translation>Unknown inverter type</translation>
    </message>
    <message>
        <source>locInverterTypeTable</source>
        <translation>Inverter type table</translation>
    </message>
    <message>
        <source>locPortalComUnregistered</source>
        <translation>Portal not registered</translation>
    </message>
    <message>
        <source>locInverterStatus1</source>
        <translation>Change of status (INV1)</translation>
    </message>
    <message>
        <source>locInverterStatus2</source>
        <translation>Change of status (INV2)</translation>
    </message>
    <message>
        <source>locInverterStatus3</source>
        <translation>Change of status (INV3)</translation>
    </message>
    <message>
        <source>locPowercontrolOwnConChange</source>
        <translation>On-site energy consumption changed</translation>
    </message>
    <message>
        <source>locInstalledPowerLimit</source>
        <translation>Agreed system power was exceeded</translation>
    </message>
    <message>
        <source>locUnkownCode</source>
        <translation>Unknown fault</translation>
    </message>
</context>
<context>
    <name>PcpMessageCatError</name>
    <message>
        <source>locErrorDeactivatedInvCom</source>
        <translation>no inverter available</translation>
    </message>
    <message>
        <source>locErrorDeactivatedInvInternal</source>
        <translation>no inverter available</translation>
    </message>
    <message>
        <source>locErrorDeactivatedPortal</source>
        <translation>disabled</translation>
    </message>
    <message>
        <source>locErrorDeactivatedRse</source>
        <translation>deactivated</translation>
    </message>
    <message>
        <source>locErrorDeactivatedCounter</source>
        <translation>deactivated</translation>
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
        <translation>unsuccessful</translation>
    </message>
    <message>
        <source>locErrorTextInvInternal</source>
        <translation>Inverter faulty</translation>
    </message>
    <message>
        <source>locErrorTextPortal</source>
        <translation>unsuccessful</translation>
    </message>
    <message>
        <source>locErrorTextRse</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>locErrorTextCounter</source>
        <translation>S0 meter fault</translation>
    </message>
    <message>
        <source>loUnknownTextInvCom</source>
        <translation>Identifying...</translation>
    </message>
    <message>
        <source>locUnknownTextInvInternal</source>
        <translation>Identifying...</translation>
    </message>
    <message>
        <source>locUnknownTextPortal</source>
        <translation>Identifying...</translation>
    </message>
    <message>
        <source>locUnknownTextRse</source>
        <translation>Identifying...</translation>
    </message>
    <message>
        <source>locUnknownTextCounter</source>
        <translation>Identifying...</translation>
    </message>
</context>
<context>
    <name>PcpMessageCommonPcLogEntry</name>
    <message>
        <source>locRseError</source>
        <translation>Power control</translation>
    </message>
    <message>
        <source>locPcLogLock: %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>locPcLogLocked</source>
        <translation>Power Control activated</translation>
    </message>
    <message>
        <source>locPcLogLockUnlocked</source>
        <translation>Power Control deactivated</translation>
    </message>
    <message>
        <source>locPcLogLockChange</source>
        <translation>Switch change</translation>
    </message>
    <message>
        <source>locPcLogLevel: %1%</source>
        <translation>New maximum capacity: %1%</translation>
    </message>
    <message>
        <source>locPcLogLevelChange</source>
        <translation>Level changed</translation>
    </message>
    <message>
        <source>locPcLogTable: 0x%1</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>locPcLogTableChange</source>
        <translation>Configuration changed</translation>
    </message>
    <message>
        <source>locPcLogOwnConActivated</source>
        <translation>On-site energy consumption enabled</translation>
    </message>
    <message>
        <source>locPcLogOwnConDeactivated</source>
        <translation>On-site energy consumption disabled</translation>
    </message>
    <message>
        <source>locPcLogOwnConChange</source>
        <translation>On-site energy consumption changed</translation>
    </message>
    <message>
        <source>%1: locUnkownCode</source>
        <translation>New limit with invalid value: %1</translation>
    </message>
</context>
<context>
    <name>VendorDataManager</name>
    <message>
        <source>[%1]:locUnknownError</source>
        <translation>Fault [%1]</translation>
    </message>
    <message>
        <source>[%1]:locUnknownState</source>
        <translation>Status [%1]</translation>
    </message>
</context>
</TS>
