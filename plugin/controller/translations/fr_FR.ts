<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Orvane</name>
    <message>
        <source>locPreSystemDataText</source>
        <translation>&lt;b&gt;Valeurs de l'installation&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreSystemDataDescription</source>
        <translation>Valeurs actuelles de l'installation PV mesurées par le Pravik Lumo.</translation>
    </message>
    <message>
        <source>locPreSystemDataWizard</source>
        <translation>Valeurs actuelles de l'installation PV mesurées par le Pravik Lumo.</translation>
    </message>
    <message>
        <source>TotalAcText</source>
        <translation>Puissance AC de l'installation (W)</translation>
    </message>
    <message>
        <source>locTotalAcDescription</source>
        <translation>Puissance AC actuelle de l'ensemble des onduleurs raccordés, en watts.</translation>
    </message>
    <message>
        <source>locTotalAcWizard</source>
        <translation>Puissance AC actuelle de l'ensemble des onduleurs raccordés, en watts.</translation>
    </message>
    <message>
        <source>locTotalEnergyText</source>
        <translation>Énergie produite par l'installation (Wh)</translation>
    </message>
    <message>
        <source>locTotalEnergyDescription</source>
        <translation>Énergie produite par l'ensemble des onduleurs raccordés, en wattheures.</translation>
    </message>
    <message>
        <source>locTotalEnergyWizard</source>
        <translation>Énergie produite par l'ensemble des onduleurs raccordés, en wattheures.</translation>
    </message>
    <message>
        <source>locPowerControlFixText</source>
        <translation>Limite d'injection [%]</translation>
    </message>
    <message>
        <source>locPowerControlFixDescription</source>
        <translation>Limite d'injection actuellement en vigueur, en pourcentage de la puissance de l'installation convenue.</translation>
    </message>
    <message>
        <source>locPowerControlFixWizard</source>
        <translation>Limite d'injection actuellement en vigueur, en pourcentage de la puissance de l'installation convenue.</translation>
    </message>
    <message>
        <source>locPowerControlLevelText</source>
        <translation>Puissance maximale actuelle des onduleurs [%]</translation>
    </message>
    <message>
        <source>locPowerControlLevelDescription</source>
        <translation>Puissance que les onduleurs peuvent fournir actuellement sous la régulation de puissance, en pourcentage de leur puissance nominale.</translation>
    </message>
    <message>
        <source>locPowerControlLevelWizard</source>
        <translation>Puissance que les onduleurs peuvent fournir actuellement sous la régulation de puissance, en pourcentage de leur puissance nominale.</translation>
    </message>
    <message>
        <source>locPreLastErrorText</source>
        <translation>&lt;b&gt;État de l'installation&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreLastErrorDescription</source>
        <translation>État actuel des composants de l'installation. Les détails figurent dans la mémoire des défauts de la catégorie « Pravik ».</translation>
    </message>
    <message>
        <source>locErrorCategory1Text</source>
        <translation>Communication avec les onduleurs</translation>
    </message>
    <message>
        <source>locErrorCategory1Description</source>
        <translation>État de la communication entre le Pravik Lumo et les onduleurs.</translation>
    </message>
    <message>
        <source>locErrorCategory2Text</source>
        <translation>État des onduleurs</translation>
    </message>
    <message>
        <source>locErrorCategory2Description</source>
        <translation>Indique si l'un des onduleurs raccordés signale un défaut.</translation>
    </message>
    <message>
        <source>locErrorCategory4Text</source>
        <translation>Communication avec le portail</translation>
    </message>
    <message>
        <source>locErrorCategory4Description</source>
        <translation>État de la transmission des données vers le portail.</translation>
    </message>
    <message>
        <source>locErrorCategory5Text</source>
        <translation>Liaison avec le récepteur de télécommande centralisée</translation>
    </message>
    <message>
        <source>locErrorCategory5Description</source>
        <translation>État de la liaison entre le Pravik Lumo et le récepteur de télécommande centralisée.</translation>
    </message>
    <message>
        <source>locPowerControlLockText3</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPowerControlLockDescription3</source>
        <translation>Un cadenas fermé signifie que la régulation de puissance est activée sur l'appareil. La mise à jour du micrologiciel, le chargement d'une configuration et le rétablissement des réglages d'usine sont alors bloqués jusqu'à ce que la régulation de puissance soit désactivée sur l'appareil.</translation>
    </message>
    <message>
        <source>locPowerControlLockWizard3</source>
        <translation>Un cadenas fermé signifie que la régulation de puissance est activée sur l'appareil. La mise à jour du micrologiciel, le chargement d'une configuration et le rétablissement des réglages d'usine sont alors bloqués jusqu'à ce que la régulation de puissance soit désactivée sur l'appareil.</translation>
    </message>
    <message>
        <source>locPreDeviceInfoText</source>
        <translation>&lt;b&gt;Informations sur l'appareil&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreDeviceInfoDescription</source>
        <translation>Identification et versions logicielles du Pravik Lumo raccordé.</translation>
    </message>
    <message>
        <source>locPreDeviceInfoWizard</source>
        <translation>Identification et versions logicielles du Pravik Lumo raccordé.</translation>
    </message>
    <message>
        <source>locSerialText</source>
        <translation>Numéro de matériel</translation>
    </message>
    <message>
        <source>locSerialDescription</source>
        <translation>Numéro de matériel du Pravik Lumo. Veuillez l'indiquer lorsque vous contactez l'assistance.</translation>
    </message>
    <message>
        <source>locSerialWizard</source>
        <translation>Numéro de matériel du Pravik Lumo. Veuillez l'indiquer lorsque vous contactez l'assistance.</translation>
    </message>
    <message>
        <source>locVersionText</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>locVersionDescription</source>
        <translation>Version du micrologiciel installé sur l'appareil.</translation>
    </message>
    <message>
        <source>locVersionWizard</source>
        <translation>Version du micrologiciel installé sur l'appareil.</translation>
    </message>
    <message>
        <source>locNewVersionText</source>
        <translation>Dernière version du micrologiciel disponible</translation>
    </message>
    <message>
        <source>locNewVersionDescription</source>
        <translation>Dernière version du micrologiciel disponible pour cet appareil.</translation>
    </message>
    <message>
        <source>locNewVersionWizard</source>
        <translation>Dernière version du micrologiciel disponible pour cet appareil.</translation>
    </message>
    <message>
        <source>locDriverText</source>
        <translation>Pilote d'onduleur</translation>
    </message>
    <message>
        <source>locDriverDescription</source>
        <translation>Pilote d'onduleur installé sur l'appareil. Il détermine avec quels onduleurs l'appareil peut communiquer.</translation>
    </message>
    <message>
        <source>locDriverWizard</source>
        <translation>Pilote d'onduleur installé sur l'appareil. Il détermine avec quels onduleurs l'appareil peut communiquer.</translation>
    </message>
    <message>
        <source>locTTIVersionText</source>
        <translation>Version de la table des types</translation>
    </message>
    <message>
        <source>locTTIVersionDescription</source>
        <translation>Version de la table des types d'onduleurs installée sur l'appareil.</translation>
    </message>
    <message>
        <source>locTTIVersionWizard</source>
        <translation>Version de la table des types d'onduleurs installée sur l'appareil.</translation>
    </message>
    <message>
        <source>locPreUpdateText</source>
        <translation>&lt;b&gt;Mise à jour du micrologiciel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreUpdateDescription</source>
        <translation>Installer un nouveau micrologiciel sur l'appareil à partir d'un fichier de micrologiciel (*.fwi).</translation>
    </message>
    <message>
        <source>locPreUpdateWizard</source>
        <translation>Installer un nouveau micrologiciel sur l'appareil à partir d'un fichier de micrologiciel (*.fwi).</translation>
    </message>
    <message>
        <source>locUpdateText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locUpdateDescription</source>
        <translation>Sélectionner un fichier de micrologiciel (*.fwi) et le transférer vers l'appareil. L'appareil redémarre une fois la mise à jour terminée.</translation>
    </message>
    <message>
        <source>locUpdateWizard</source>
        <translation>Sélectionner un fichier de micrologiciel (*.fwi) et le transférer vers l'appareil. L'appareil redémarre une fois la mise à jour terminée.</translation>
    </message>
    <message>
        <source>locPreInternalUpdateText</source>
        <translation>&lt;b&gt;Mise à jour de la table des types&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreInternalUpdateDescription</source>
        <translation>Installer une nouvelle table des types d'onduleurs sur l'appareil à partir d'un fichier de table des types (*.tti).</translation>
    </message>
    <message>
        <source>locPreInternalUpdateWizard</source>
        <translation>Installer une nouvelle table des types d'onduleurs sur l'appareil à partir d'un fichier de table des types (*.tti).</translation>
    </message>
    <message>
        <source>locInternalUpdateText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locInternalUpdateDescription</source>
        <translation>Sélectionner un fichier de table des types (*.tti) et le transférer vers l'appareil.</translation>
    </message>
    <message>
        <source>locInternalUpdateWizard</source>
        <translation>Sélectionner un fichier de table des types (*.tti) et le transférer vers l'appareil.</translation>
    </message>
    <message>
        <source>locPreBackupText</source>
        <translation>&lt;b&gt;Configuration&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreBackupDescription</source>
        <translation>Enregistrer les réglages de l'appareil dans un fichier de sauvegarde (*.bak), les recharger depuis un tel fichier ou rétablir les réglages d'usine.</translation>
    </message>
    <message>
        <source>locPreBackupWizard</source>
        <translation>Enregistrer les réglages de l'appareil dans un fichier de sauvegarde (*.bak), les recharger depuis un tel fichier ou rétablir les réglages d'usine.</translation>
    </message>
    <message>
        <source>locImportText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locImportDescription</source>
        <translation>Charger les réglages depuis un fichier de sauvegarde (*.bak) et les transférer vers l'appareil.</translation>
    </message>
    <message>
        <source>locImportWizard</source>
        <translation>Charger les réglages depuis un fichier de sauvegarde (*.bak) et les transférer vers l'appareil.</translation>
    </message>
    <message>
        <source>locExportText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locExportDescription</source>
        <translation>Lire les réglages de l'appareil et les enregistrer dans un fichier de sauvegarde (*.bak).</translation>
    </message>
    <message>
        <source>locExportWizard</source>
        <translation>Lire les réglages de l'appareil et les enregistrer dans un fichier de sauvegarde (*.bak).</translation>
    </message>
    <message>
        <source>locFactoryResetText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locFactoryResetDescription</source>
        <translation>Rétablir les valeurs d'usine de tous les réglages de l'appareil. La mémoire des défauts et le journal de la régulation de puissance sont également effacés.</translation>
    </message>
    <message>
        <source>loFactoryResetWizard</source>
        <translation>Rétablir les valeurs d'usine de tous les réglages de l'appareil. La mémoire des défauts et le journal de la régulation de puissance sont également effacés.</translation>
    </message>
    <message>
        <source>locPreBeeperText</source>
        <translation>&lt;b&gt;Alerte sonore de défaut et signal de confirmation&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreBeeperDescription</source>
        <translation>Signaux sonores de l'appareil.</translation>
    </message>
    <message>
        <source>locPreBeeperWizard</source>
        <translation>Signaux sonores de l'appareil.</translation>
    </message>
    <message>
        <source>locBeeperText</source>
        <translation>Signaux sonores</translation>
    </message>
    <message>
        <source>locBeeperDescription</source>
        <translation>Si la case est cochée, l'appareil signale les défauts et confirme les actions par un bip.</translation>
    </message>
    <message>
        <source>locBeeperWizard</source>
        <translation>Indiquez si l'appareil doit signaler les défauts et confirmer les actions par un bip.</translation>
    </message>
    <message>
        <source>locSaveDeviceText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSaveDeviceDescription</source>
        <translation>« Transférer » envoie les réglages de cette catégorie à l'appareil ; « Réinitialiser » rétablit les dernières valeurs lues sur l'appareil.</translation>
    </message>
    <message>
        <source>locSaveDeviceWizard</source>
        <translation>Vérifiez vos saisies et cliquez sur « Transférer » pour les envoyer à l'appareil.</translation>
    </message>
    <message>
        <source>locPreErrorText</source>
        <translation>&lt;b&gt;Mémoire des défauts&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreErrorDescription</source>
        <translation>Défauts enregistrés par l'appareil, les plus récents en premier.</translation>
    </message>
    <message>
        <source>locPreErrorWizard</source>
        <translation>Défauts enregistrés par l'appareil, les plus récents en premier.</translation>
    </message>
    <message>
        <source>locErrorText</source>
        <translation>Mémoire des défauts</translation>
    </message>
    <message>
        <source>locErrorDescription</source>
        <translation>Défauts enregistrés par l'appareil. Les entrées non encore lues ne sont pas cochées dans la colonne « Confirmé ».</translation>
    </message>
    <message>
        <source>locErrorWizard</source>
        <translation>Défauts enregistrés par l'appareil. Les entrées non encore lues ne sont pas cochées dans la colonne « Confirmé ».</translation>
    </message>
    <message>
        <source>locAcceptErrorText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locAcceptErrorDescription</source>
        <translation>Marquer toutes les entrées de la mémoire des défauts comme lues.</translation>
    </message>
    <message>
        <source>locAcceptErrorWizard</source>
        <translation>Marquer toutes les entrées de la mémoire des défauts comme lues.</translation>
    </message>
    <message>
        <source>locPortalComText</source>
        <translation>&lt;b&gt;Interface portail&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPortalComDescription</source>
        <translation>Communication entre le Pravik Lumo et le portail, qui collecte et affiche les données de l'installation.</translation>
    </message>
    <message>
        <source>locPortalComWizard</source>
        <translation>Communication entre le Pravik Lumo et le portail, qui collecte et affiche les données de l'installation.</translation>
    </message>
    <message>
        <source>locPortalComLinkText</source>
        <translation>Interface portail disponible</translation>
    </message>
    <message>
        <source>locPortalComLinkDescription</source>
        <translation>Indique si l'appareil dispose de l'interface portail.</translation>
    </message>
    <message>
        <source>locPortalComLinkWizard</source>
        <translation>Indique si l'appareil dispose de l'interface portail.</translation>
    </message>
    <message>
        <source>locPortalComDeactivationText</source>
        <translation>Désactiver la communication avec le portail</translation>
    </message>
    <message>
        <source>locPortalComDeactivationDescription</source>
        <translation>Si la case est cochée, l'appareil n'envoie aucune donnée au portail.</translation>
    </message>
    <message>
        <source>locPortalComDeactivationWizard</source>
        <translation>Si la case est cochée, l'appareil n'envoie aucune donnée au portail.</translation>
    </message>
    <message>
        <source>locPreNetStateText</source>
        <translation>&lt;b&gt;État de la connexion réseau&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreNetStateDescription</source>
        <translation>État de la connexion réseau de l'appareil, étape par étape du câble jusqu'au portail.</translation>
    </message>
    <message>
        <source>locPreNetStateWizard</source>
        <translation>État de la connexion réseau de l'appareil, étape par étape du câble jusqu'au portail.</translation>
    </message>
    <message>
        <source>locNetStateLinkText</source>
        <translation>Câble réseau</translation>
    </message>
    <message>
        <source>locNetStateLinkDescription</source>
        <translation>Indique si l'appareil est physiquement relié au réseau.</translation>
    </message>
    <message>
        <source>locNetStateLinkWizard</source>
        <translation>Indique si l'appareil est physiquement relié au réseau.</translation>
    </message>
    <message>
        <source>locNetStateTcpText</source>
        <translation>Attribution de l'adresse IP (DHCP)</translation>
    </message>
    <message>
        <source>locNetStateTcpDescription</source>
        <translation>Indique si l'appareil a reçu ses paramètres réseau.</translation>
    </message>
    <message>
        <source>locNetStateTcpWizard</source>
        <translation>Indique si l'appareil a reçu ses paramètres réseau.</translation>
    </message>
    <message>
        <source>locNetStateInetText</source>
        <translation>Connexion Internet</translation>
    </message>
    <message>
        <source>locPNetStateInetDescription</source>
        <translation>Indique si l'appareil peut accéder à Internet.</translation>
    </message>
    <message>
        <source>locNetStateInetWizard</source>
        <translation>Indique si l'appareil peut accéder à Internet.</translation>
    </message>
    <message>
        <source>locNetStateKivText</source>
        <translation>Connexion au portail</translation>
    </message>
    <message>
        <source>locNetStateKivDescription</source>
        <translation>Indique si l'appareil peut joindre le portail.</translation>
    </message>
    <message>
        <source>locNetStateKivWizard</source>
        <translation>Indique si l'appareil peut joindre le portail.</translation>
    </message>
    <message>
        <source>locNetTestProgressText</source>
        <translation>Test du réseau</translation>
    </message>
    <message>
        <source>locNetTestProgressDescription</source>
        <translation>Indique que le test du réseau est en cours.</translation>
    </message>
    <message>
        <source>locNetTestProgressWizard</source>
        <translation>Indique que le test du réseau est en cours.</translation>
    </message>
    <message>
        <source>locStartNetTestText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locStartNetTestDescription</source>
        <translation>Relancer le test du réseau et actualiser l'état de la connexion.</translation>
    </message>
    <message>
        <source>locStartNetTestWizard</source>
        <translation>Relancer le test du réseau et actualiser l'état de la connexion.</translation>
    </message>
    <message>
        <source>locPreLanText</source>
        <translation>&lt;b&gt;Paramètres LAN&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreLanDescription</source>
        <translation>Paramètres réseau de l'interface LAN de l'appareil.</translation>
    </message>
    <message>
        <source>locPreLanWizard</source>
        <translation>Paramètres réseau de l'interface LAN de l'appareil.</translation>
    </message>
    <message>
        <source>locLanDHCPText</source>
        <translation>Obtenir automatiquement les paramètres réseau (DHCP)</translation>
    </message>
    <message>
        <source>locLanDHCPDescription</source>
        <translation>Si la case est cochée, l'appareil obtient son adresse IP et les autres paramètres réseau d'un serveur DHCP de votre réseau, en général le routeur. Décochez-la pour saisir des paramètres fixes.</translation>
    </message>
    <message>
        <source>locLanDHCPWizard</source>
        <translation>Indiquez si l'appareil doit obtenir ses paramètres réseau automatiquement d'un serveur DHCP. Sinon, saisissez-les aux étapes suivantes.</translation>
    </message>
    <message>
        <source>locLanIPAddrText</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>locLanIPAddrDescription</source>
        <translation>Adresse IP fixe de l'appareil, par exemple 192.168.1.100. Elle doit être unique dans votre réseau.</translation>
    </message>
    <message>
        <source>locLanIPAddrWizard</source>
        <translation>Saisissez l'adresse IP fixe de l'appareil.</translation>
    </message>
    <message>
        <source>locLanSubnetText</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>locLanSubnetDescription</source>
        <translation>Masque de sous-réseau de votre réseau, par exemple 255.255.255.0.</translation>
    </message>
    <message>
        <source>locLanSubnetWizard</source>
        <translation>Saisissez le masque de sous-réseau de votre réseau.</translation>
    </message>
    <message>
        <source>locLanGatewayText</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>locLanGatewayDescription</source>
        <translation>Adresse IP du routeur par lequel l'appareil accède à Internet.</translation>
    </message>
    <message>
        <source>locLanGatewayWizard</source>
        <translation>Saisissez l'adresse IP du routeur (passerelle).</translation>
    </message>
    <message>
        <source>locLanPriDnsText</source>
        <translation>Serveur DNS principal</translation>
    </message>
    <message>
        <source>locLanPriDnsDescription</source>
        <translation>Adresse IP du serveur DNS que l'appareil interroge en premier ; souvent l'adresse du routeur.</translation>
    </message>
    <message>
        <source>locLanPriDnsWizard</source>
        <translation>Saisissez l'adresse IP du serveur DNS principal.</translation>
    </message>
    <message>
        <source>locLanSecDnsText</source>
        <translation>Serveur DNS secondaire</translation>
    </message>
    <message>
        <source>locLanSecDnsDescription</source>
        <translation>Adresse IP du serveur DNS que l'appareil interroge lorsque le serveur principal ne répond pas.</translation>
    </message>
    <message>
        <source>locLanSecDnsWizard</source>
        <translation>Saisissez l'adresse IP du serveur DNS secondaire.</translation>
    </message>
    <message>
        <source>locSaveNetworkText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSaveNetworkDescription</source>
        <translation>« Transférer » envoie les réglages de cette catégorie à l'appareil ; « Réinitialiser » rétablit les dernières valeurs lues sur l'appareil.</translation>
    </message>
    <message>
        <source>locSaveNetworkWizard</source>
        <translation>Vérifiez vos saisies et cliquez sur « Transférer » pour les envoyer à l'appareil.</translation>
    </message>
    <message>
        <source>locPcRseHeaderText</source>
        <translation>&lt;b&gt;Récepteur de télécommande centralisée&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPcRseHeaderDescription</source>
        <translation>Comment le gestionnaire de réseau limite l'injection de l'installation par un récepteur de télécommande centralisée, ou une limite d'injection fixe.</translation>
    </message>
    <message>
        <source>locPcRseHeaderWizard</source>
        <translation>Sélectionnez comment le gestionnaire de réseau limite l'injection de l'installation et saisissez l'injection autorisée pour chaque signal.</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionText</source>
        <translation>&lt;b&gt;Réglages de l'autoconsommation&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionDescription</source>
        <translation>Prise en compte ou non, dans la régulation de puissance, de l'autoconsommation mesurée par un compteur S0.</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionWizard</source>
        <translation>Prise en compte ou non, dans la régulation de puissance, de l'autoconsommation mesurée par un compteur S0.</translation>
    </message>
    <message>
        <source>locSavePowerControlText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSavePowerControlDescription</source>
        <translation>« Transférer » envoie les réglages de cette catégorie à l'appareil ; « Réinitialiser » rétablit les dernières valeurs lues sur l'appareil.</translation>
    </message>
    <message>
        <source>locSavePowerControlWizard</source>
        <translation>Vérifiez vos saisies et cliquez sur « Transférer » pour les envoyer à l'appareil.</translation>
    </message>
    <message>
        <source>locPrePcLogText</source>
        <translation>&lt;b&gt;Journal de la régulation de puissance&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPrePcLogDescription</source>
        <translation>Modifications de la régulation de puissance enregistrées par l'appareil, les plus récentes en premier.</translation>
    </message>
    <message>
        <source>locPrePcLogWizard</source>
        <translation>Modifications de la régulation de puissance enregistrées par l'appareil, les plus récentes en premier.</translation>
    </message>
    <message>
        <source>locPcLogText</source>
        <translation>Journal de la régulation de puissance</translation>
    </message>
    <message>
        <source>locPcLogDescription</source>
        <translation>Modifications de la régulation de puissance enregistrées par l'appareil.</translation>
    </message>
    <message>
        <source>locPcLogWizard</source>
        <translation>Modifications de la régulation de puissance enregistrées par l'appareil.</translation>
    </message>
    <message>
        <source>locPowerControlLockText1</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPowerControlLockDescription1</source>
        <translation>Un cadenas fermé signifie que la régulation de puissance est activée sur l'appareil. La recherche d'onduleurs est alors bloquée jusqu'à ce que la régulation de puissance soit désactivée sur l'appareil.</translation>
    </message>
    <message>
        <source>locPowerControlLockWizard1</source>
        <translation>Un cadenas fermé signifie que la régulation de puissance est activée sur l'appareil. La recherche d'onduleurs est alors bloquée jusqu'à ce que la régulation de puissance soit désactivée sur l'appareil.</translation>
    </message>
    <message>
        <source>locPreInverterText</source>
        <translation>&lt;b&gt;Vue d'ensemble des onduleurs&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreInverterDescription</source>
        <translation>Les onduleurs raccordés au Pravik Lumo, trois au maximum.</translation>
    </message>
    <message>
        <source>locPreInverterWizard</source>
        <translation>Les onduleurs raccordés au Pravik Lumo, trois au maximum.</translation>
    </message>
    <message>
        <source>locInverterHeaderText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locInverterHeaderDescription</source>
        <translation>Jusqu'à trois onduleurs peuvent être raccordés à l'appareil.</translation>
    </message>
    <message>
        <source>locInverterHeaderWizard</source>
        <translation>Jusqu'à trois onduleurs peuvent être raccordés à l'appareil.</translation>
    </message>
    <message>
        <source>locInverterSerialText</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>locInverterSerialDescription</source>
        <translation>Numéro de série de l'onduleur.</translation>
    </message>
    <message>
        <source>locInverterSerialWizard</source>
        <translation>Numéro de série de l'onduleur.</translation>
    </message>
    <message>
        <source>locInverterAddrText</source>
        <translation>Adresse de bus</translation>
    </message>
    <message>
        <source>locInverterAddrDescription</source>
        <translation>Adresse de l'onduleur sur le bus de communication.</translation>
    </message>
    <message>
        <source>locInverterAddrWizard</source>
        <translation>Adresse de l'onduleur sur le bus de communication.</translation>
    </message>
    <message>
        <source>locInverterSomethingText</source>
        <translation>Type d'onduleur</translation>
    </message>
    <message>
        <source>locInverterSomethingDescription</source>
        <translation>Type de l'onduleur tel qu'il le signale.</translation>
    </message>
    <message>
        <source>locInverterSomethingWizard</source>
        <translation>Type de l'onduleur tel qu'il le signale.</translation>
    </message>
    <message>
        <source>locInverterStatusText</source>
        <translation>Dernier état</translation>
    </message>
    <message>
        <source>locInverterStatusDescription</source>
        <translation>Dernier état signalé par l'onduleur.</translation>
    </message>
    <message>
        <source>locInverterStatusWizard</source>
        <translation>Dernier état signalé par l'onduleur.</translation>
    </message>
    <message>
        <source>locInverterAcText</source>
        <translation>Puissance AC (W)</translation>
    </message>
    <message>
        <source>locInverterAcDescription</source>
        <translation>Puissance AC actuelle de l'onduleur, en watts.</translation>
    </message>
    <message>
        <source>locInverterAcWizard</source>
        <translation>Puissance AC actuelle de l'onduleur, en watts.</translation>
    </message>
    <message>
        <source>locInverterEnergyText</source>
        <translation>Énergie produite (Wh)</translation>
    </message>
    <message>
        <source>locInverterEnergyDescription</source>
        <translation>Énergie produite par l'onduleur, en wattheures.</translation>
    </message>
    <message>
        <source>locInverterEnergyWizard</source>
        <translation>Énergie produite par l'onduleur, en wattheures.</translation>
    </message>
    <message>
        <source>locInverterDeleteText</source>
        <translation>Retirer l'onduleur</translation>
    </message>
    <message>
        <source>locInverterDeleteDescription</source>
        <translation>Retirer un onduleur de l'appareil, par exemple après son remplacement. Possible uniquement lorsqu'aucune recherche d'onduleurs n'est en cours.</translation>
    </message>
    <message>
        <source>locInverterDeleteWizard</source>
        <translation>Retirer un onduleur de l'appareil, par exemple après son remplacement. Possible uniquement lorsqu'aucune recherche d'onduleurs n'est en cours.</translation>
    </message>
    <message>
        <source>locPreScanText</source>
        <translation>&lt;b&gt;Recherche d'onduleurs&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreScanDescription</source>
        <translation>Recherche des onduleurs raccordés à l'appareil.</translation>
    </message>
    <message>
        <source>locPreScanWizard</source>
        <translation>Recherche des onduleurs raccordés à l'appareil.</translation>
    </message>
    <message>
        <source>locScanProgressText</source>
        <translation>Progression de la recherche</translation>
    </message>
    <message>
        <source>locScanProgressDescription</source>
        <translation>Progression de la recherche d'onduleurs.</translation>
    </message>
    <message>
        <source>locScanProgressWizard</source>
        <translation>Progression de la recherche d'onduleurs.</translation>
    </message>
    <message>
        <source>locStartScanText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locStartScanDescription</source>
        <translation>Lancer la recherche des onduleurs raccordés. Mettez d'abord tous les onduleurs sous tension. La recherche peut durer plusieurs minutes.</translation>
    </message>
    <message>
        <source>locStartScanWizard</source>
        <translation>Mettez tous les onduleurs sous tension et cliquez sur « Lancer la recherche ». La recherche peut durer plusieurs minutes.</translation>
    </message>
    <message>
        <source>locAppOrvaneNameText</source>
        <translation>Nom du plug-in</translation>
    </message>
    <message>
        <source>locAppOrvaneNameDescription</source>
        <translation>Nom du plug-in pour le Pravik Lumo.</translation>
    </message>
    <message>
        <source>locAppOrvaneNameWizard</source>
        <translation>Nom du plug-in pour le Pravik Lumo.</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionText</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionDescription</source>
        <translation>Version du plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionWizard</source>
        <translation>Version du plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyText</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyDescription</source>
        <translation>Fabricant du Pravik Lumo et de ce plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyWizard</source>
        <translation>Fabricant du Pravik Lumo et de ce plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightText</source>
        <translation>Droits d&apos;auteur</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightDescription</source>
        <translation>Mention de droit d'auteur du plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightWizard</source>
        <translation>Mention de droit d'auteur du plug-in.</translation>
    </message>
    <message>
        <source>locDeviceConnected %1</source>
        <translation>Connecté à %1.</translation>
    </message>
    <message>
        <source>locDeviceDisconnected</source>
        <translation>Déconnecté.</translation>
    </message>
    <message>
        <source>locDeviceNoAnswer %1</source>
        <translation>Pas de réponse de %1. Sélectionnez une catégorie pour réessayer.</translation>
    </message>
    <message>
        <source>locDeviceAnswerUnusable %1</source>
        <translation>La réponse de %1 n'a pas pu être utilisée. Sélectionnez une catégorie pour réessayer.</translation>
    </message>
    <message>
        <source>locDeviceLineNotQuiet %1</source>
        <translation>Rien n'a pu être envoyé à %1 : la ligne vers l'appareil ne devient pas calme. Sélectionnez une catégorie pour réessayer.</translation>
    </message>
    <message>
        <source>locReadFailedNote</source>
        <translation>Certaines valeurs n'ont pas pu être lues depuis l'appareil et ne sont pas affichées.</translation>
    </message>
    <message>
        <source>locLogStoppedNote %1</source>
        <translation>L'appareil ne répond plus ; le journal affiche les %1 entrées lues.</translation>
    </message>
    <message>
        <source>locLogNotSentNote %1</source>
        <translation>Le journal n'a pas pu être demandé à l'appareil ; il affiche les %1 entrées lues.</translation>
    </message>
    <message>
        <source>locSettingsNotApplied %1</source>
        <translation>L'appareil n'a pas accepté ces paramètres : %1. Ils sont relus depuis l'appareil.</translation>
    </message>
    <message>
        <source>locSettingsNotConfirmed %1</source>
        <translation>L&apos;appareil n&apos;a pas confirmé ces paramètres : %1. Ils ont peut-être été appliqués ; ils sont relus depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>locSettingsNotSent %1</source>
        <translation>Ces paramètres n'ont pas pu être envoyés à l'appareil : %1. L'appareil conserve ses paramètres précédents.</translation>
    </message>
    <message>
        <source>locSettingsNotRead %1</source>
        <translation>Ces paramètres n'ont pas pu être lus depuis l'appareil et n'ont donc pas été transférés : %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotOffered %1</source>
        <translation>L&apos;assistant n&apos;a pas pu proposer cette étape, car l&apos;appareil n&apos;a pas fourni toutes les valeurs nécessaires : %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotDone %1</source>
        <translation>L&apos;appareil n&apos;a pas exécuté cette étape : %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotConfirmed %1</source>
        <translation>L&apos;appareil n&apos;a pas confirmé cette étape : %1. Elle a peut-être été exécutée.</translation>
    </message>
    <message>
        <source>locWizardStepNotSent %1</source>
        <translation>Cette étape n'a pas pu être envoyée à l'appareil : %1. Elle n'a pas été exécutée.</translation>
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
        <translation>Installation</translation>
    </message>
    <message>
        <source>locCatDeviceText</source>
        <translation>Pravik</translation>
    </message>
    <message>
        <source>locCatNetworkText</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>locCatInverterText</source>
        <translation>Onduleurs</translation>
    </message>
    <message>
        <source>locCatPowerControlText</source>
        <translation>Régulation</translation>
    </message>
    <message>
        <source>locAcceptErrorBtn</source>
        <translation>Tout lu</translation>
    </message>
    <message>
        <source>locUpdateBtn</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>locInternalUpdateBtn</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>locFactoryResetBtn</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>locImportButton</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>locExportButton</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>locStartNetTestBtn</source>
        <translation>actualiser</translation>
    </message>
    <message>
        <source>locStartScanBtn</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>locReset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>locDownload</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>locErrorColumn1</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>locErrorColumn2</source>
        <translation>Confirmé</translation>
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
        <translation>Défaut</translation>
    </message>
    <message>
        <source>locErrorColumn6</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>locPcLogColumn1</source>
        <translation>N°</translation>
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
        <translation>Opération</translation>
    </message>
    <message>
        <source>locPcLogColumn6</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>locPcOption1Text</source>
        <translation>Récepteur de télécommande centralisée à 4 relais</translation>
    </message>
    <message>
        <source>locPcOption1Description</source>
        <translation>Si vous utilisez un récepteur de télécommande centralisée à 4 relais, vous devez régler les 6 paramètres suivants.</translation>
    </message>
    <message>
        <source>locPcOption2Text</source>
        <translation>Récepteur de télécommande centralisée à 3 relais</translation>
    </message>
    <message>
        <source>locPcOption2Description</source>
        <translation>Si vous utilisez un récepteur de télécommande centralisée à 3 relais, vous devez régler les 5 paramètres suivants.</translation>
    </message>
    <message>
        <source>locPcOption3Text</source>
        <translation>Pas de récepteur de télécommande centralisée</translation>
    </message>
    <message>
        <source>locPcOption3Description</source>
        <translation>Si vous n'utilisez pas de récepteur de télécommande centralisée, saisissez l'injection réseau maximale fixe en %.</translation>
    </message>
    <message>
        <source>locPcConnectionLostText</source>
        <translation>Aucun signal [%]</translation>
    </message>
    <message>
        <source>locPcConnectionLostDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState1Text</source>
        <translation>Injection réseau au niveau de réduction 0 [%]</translation>
    </message>
    <message>
        <source>locPcState1Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState2Text</source>
        <translation>Injection réseau au niveau de réduction 1 [%]</translation>
    </message>
    <message>
        <source>locPcState2Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState3Text</source>
        <translation>Injection réseau au niveau de réduction 2 [%]</translation>
    </message>
    <message>
        <source>locPcState3Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState4Text</source>
        <translation>Injection réseau au niveau de réduction 3 [%]</translation>
    </message>
    <message>
        <source>locPcState4Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcDefaultText</source>
        <translation>Injection réseau en cas de valeur non valide [%]</translation>
    </message>
    <message>
        <source>locPcDefaultDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcMaxInjectionText</source>
        <translation>Injection réseau maximale P(fix) [%]</translation>
    </message>
    <message>
        <source>locPcMaxInjectionDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locUseConsumptionText</source>
        <translation>Prendre en compte l'autoconsommation</translation>
    </message>
    <message>
        <source>locUseConsumptionDescription</source>
        <translation>La prise en compte de l'autoconsommation peut être activée ici.</translation>
    </message>
    <message>
        <source>locS0CounterConfigText</source>
        <translation>Configuration du compteur S0</translation>
    </message>
    <message>
        <source>locS0CounterConfigDescription</source>
        <translation>Veuillez sélectionner la variante d'installation utilisée pour le compteur S0.</translation>
    </message>
    <message>
        <source>locSystemPerformanceText</source>
        <translation>Puissance de l'installation convenue (W)</translation>
    </message>
    <message>
        <source>locSystemPerformanceDescription</source>
        <translation>Saisissez la puissance maximale de l'installation (W) convenue avec le gestionnaire de réseau.</translation>
    </message>
    <message>
        <source>locS0PulseConstantText</source>
        <translation>Constante d'impulsion du compteur S0 (imp/kWh)</translation>
    </message>
    <message>
        <source>locS0PulseConstantDescription</source>
        <translation>Saisissez la constante d'impulsion (imp/kWh) du compteur S0 utilisé. Elle est indiquée sur le compteur.</translation>
    </message>
    <message>
        <source>locCounterConfigOpt1Text</source>
        <translation>Compteur de consommation</translation>
    </message>
    <message>
        <source>locCounterConfigOpt2Text</source>
        <translation>Compteur d'injection</translation>
    </message>
    <message>
        <source>locPcBarFormat</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>locPcBarDeactivation</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>locInverterHeader1Text</source>
        <translation>Onduleur 1</translation>
    </message>
    <message>
        <source>locInverterHeader2Text</source>
        <translation>Onduleur 2</translation>
    </message>
    <message>
        <source>locInverterHeader3Text</source>
        <translation>Onduleur 3</translation>
    </message>
    <message>
        <source>locInverterDelete1Text</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>locInverterDelete2Text</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>locInverterDelete3Text</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>locOrvaneDiscoveredMsg%1%2</source>
        <translation>Un Pravik Lumo [%1] a été détecté sur l'interface %2. Voulez-vous passer au Pravik Lumo Manager ?</translation>
    </message>
    <message>
        <source>locOrvaneAlreadyConnected</source>
        <translation>L'appareil est déjà connecté à une autre instance du programme. Veuillez n'utiliser qu'une seule instance à la fois.</translation>
    </message>
    <message>
        <source>locOrvanePortDenied %1</source>
        <translation>Vous n'avez pas l'autorisation d'ouvrir l'interface %1. Demandez à l'administrateur un accès en lecture et en écriture, puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>locOrvanePortDeniedGroup %1 %2</source>
        <translation>Vous n'avez pas l'autorisation d'ouvrir l'interface %1. Seuls les membres du groupe &quot;%2&quot; peuvent l'utiliser : ajoutez votre utilisateur à ce groupe (en tant qu'administrateur, par exemple avec usermod -aG), puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>locOrvaneRemovedMsg</source>
        <translation>L'appareil a été déconnecté.</translation>
    </message>
    <message>
        <source>locOrvaneDataSend</source>
        <translation>Les réglages ont été appliqués.</translation>
    </message>
    <message>
        <source>locPreWizardText</source>
        <translation>Préparation de l'assistant d'installation. Veuillez patienter jusqu'à la fin de toutes les vérifications.</translation>
    </message>
    <message>
        <source>locOrvaneWizardFinished</source>
        <translation>L'assistant d'installation s'est terminé avec succès.</translation>
    </message>
    <message>
        <source>locOrvaneWizardExit</source>
        <translation>L'assistant d'installation a été interrompu.</translation>
    </message>
    <message>
        <source>locInvalidRevision</source>
        <translation>&lt;b&gt;Important !&lt;/b&gt;&lt;br&gt;Le micrologiciel de cet appareil n'est pas entièrement compatible avec ce programme. Les réglages qu'il ne prend pas en charge sont affichés en rouge.&lt;br&gt;Veuillez mettre à jour le micrologiciel de l'appareil. Vous pouvez aussi continuer à travailler comme avant.</translation>
    </message>
    <message>
        <source>locFactoryResetMsg</source>
        <translation>Tous les réglages vont être réinitialisés. Cette opération est irréversible. La mémoire des défauts et le journal de la régulation de puissance seront également effacés. Continuer ?</translation>
    </message>
    <message>
        <source>locInverter1DeleteMsg</source>
        <translation>Voulez-vous vraiment retirer cet onduleur ? Toutes les données de l'onduleur collectées sur l'appareil seront définitivement perdues. Les données déjà transmises au portail sont conservées.</translation>
    </message>
    <message>
        <source>locInverter2DeleteMsg</source>
        <translation>Voulez-vous vraiment retirer cet onduleur ? Toutes les données de l'onduleur collectées sur l'appareil seront définitivement perdues. Les données déjà transmises au portail sont conservées.</translation>
    </message>
    <message>
        <source>locInverter3DeleteMsg</source>
        <translation>Voulez-vous vraiment retirer cet onduleur ? Toutes les données de l'onduleur collectées sur l'appareil seront définitivement perdues. Les données déjà transmises au portail sont conservées.</translation>
    </message>
    <message>
        <source>locPreUpdateMb</source>
        <translation>Pour garantir la stabilité du système, assurez-vous qu'aucune recherche d'onduleurs n'est en cours. Vous trouverez des informations dans la catégorie « Onduleurs ».

Voulez-vous vraiment lancer la mise à jour maintenant ?</translation>
    </message>
    <message>
        <source>locUpdateDialog</source>
        <translation>Fichier de micrologiciel</translation>
    </message>
    <message>
        <source>locUpdateProgressStep1</source>
        <translation>Préparation de la mise à jour. Veuillez patienter...</translation>
    </message>
    <message>
        <source>locUpdateProgressStep2</source>
        <translation>Transfert des données du micrologiciel. Veuillez patienter...</translation>
    </message>
    <message>
        <source>locUpdateProgressStep3</source>
        <translation>Cliquez sur « Continuer » pour vérifier les données du micrologiciel. Une fois la vérification réussie, l'appareil redémarre pour terminer la mise à jour. Il se reconnecte ensuite automatiquement à votre système. Si une erreur de table des types apparaît dans la mémoire des défauts, une nouvelle table des types doit être chargée dans l'appareil. Une table des types adaptée peut être fournie avec le fichier du micrologiciel.</translation>
    </message>
    <message>
        <source>locUpdateProgressErrorStep1</source>
        <translation>Une erreur s'est produite lors de la préparation de la mise à jour. Veuillez relancer la mise à jour.</translation>
    </message>
    <message>
        <source>locUpdateProgressErrorStep2</source>
        <translation>Le transfert des données du micrologiciel a échoué. La mise à jour a été interrompue. Veuillez recommencer l'opération.</translation>
    </message>
    <message>
        <source>locStartingUpdateCheck</source>
        <translation>Vérification des données du micrologiciel. Veuillez patienter...</translation>
    </message>
    <message>
        <source>locUpdateCheckOemFailure</source>
        <translation>Vous avez tenté d'installer une variante de micrologiciel non valide pour cet appareil. Veuillez sélectionner une variante valide. Assurez-vous que le type d'onduleur est homologué pour votre appareil.</translation>
    </message>
    <message>
        <source>locUpdateCheckCrcFailure</source>
        <translation>Erreur de transmission. Relancez la mise à jour. Si l'erreur persiste, contactez l'assistance.</translation>
    </message>
    <message>
        <source>locUpdateCheckTimeoutFailure</source>
        <translation>Délai dépassé. Veuillez relancer la mise à jour.</translation>
    </message>
    <message>
        <source>locInternalUpdateDialog</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep1</source>
        <translation>Préparation de la mise à jour. Veuillez patienter...</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep2</source>
        <translation>Transmission des données. Veuillez patienter...</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep3</source>
        <translation>Mise à jour réussie. Cliquez sur « Continuer » pour terminer l'opération.</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressErrorStep1</source>
        <translation>Une erreur s'est produite lors de la préparation de la mise à jour. Veuillez relancer la mise à jour.</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressErrorStep2</source>
        <translation>Erreur lors de la transmission des données. Veuillez relancer la mise à jour.</translation>
    </message>
    <message>
        <source>locUpdateInternalCheckCrcFailure</source>
        <translation>Le fichier tti sélectionné est défectueux ou ne convient pas à la version actuelle du micrologiciel.</translation>
    </message>
    <message>
        <source>locUpdateInternalCheckTimeoutFailure</source>
        <translation>Délai dépassé. Veuillez relancer la mise à jour du fichier tti.</translation>
    </message>
    <message>
        <source>locTtiInvalid</source>
        <translation>Table des types non valide</translation>
    </message>
    <message>
        <source>locUpdateFileInvalid</source>
        <translation>Le fichier sélectionné n'est pas une image de micrologiciel valide.</translation>
    </message>
    <message>
        <source>locUpdateFileUnreadable</source>
        <translation>Le fichier sélectionné ne peut pas être lu.</translation>
    </message>
    <message>
        <source>locUpdateCheckUnknownFailure %1</source>
        <translation>L'appareil n'a pas accepté la mise à jour (résultat du contrôle %1). Veuillez relancer la mise à jour.</translation>
    </message>
    <message>
        <source>locExportBackup</source>
        <translation>Enregistrer la configuration...</translation>
    </message>
    <message>
        <source>locImportBackup</source>
        <translation>Charger la configuration...</translation>
    </message>
    <message>
        <source>locBackupFiles</source>
        <translation>Fichiers de sauvegarde</translation>
    </message>
    <message>
        <source>locBackupWriteFailed %1</source>
        <translation>Impossible d'enregistrer la configuration dans le fichier %1.</translation>
    </message>
    <message>
        <source>locBackupReadFailed</source>
        <translation>Certains paramètres n'ont pas pu être lus depuis l'appareil. La sauvegarde n'a pas été enregistrée ; le fichier est resté inchangé.</translation>
    </message>
    <message>
        <source>locBackupImportEmpty</source>
        <translation>Le fichier ne contient aucune configuration pouvant être chargée. Rien n'a été envoyé à l'appareil.</translation>
    </message>
    <message>
        <source>locBackupImportInvalid</source>
        <translation>Le fichier contient des paramètres non valides. Rien n'a été envoyé à l'appareil.</translation>
    </message>
    <message>
        <source>locBackupImportTooLarge</source>
        <translation>Le fichier est trop volumineux pour une sauvegarde de cet appareil. Rien n'a été envoyé à l'appareil.</translation>
    </message>
    <message>
        <source>locRemovedSettingsCut %1</source>
        <translation>L'appareil a été déconnecté avant de confirmer ces paramètres : %1. Vérifiez-les dès qu'il est de nouveau connecté.</translation>
    </message>
    <message>
        <source>locRemovedImportCut %1</source>
        <translation>L'importation n'est pas terminée : l'appareil a été déconnecté avant de confirmer ces paramètres de la sauvegarde : %1.</translation>
    </message>
    <message>
        <source>locRemovedSearchCut</source>
        <translation>La recherche d'onduleurs n'est pas terminée ; l'assistant d'installation n'a donc pas été achevé.</translation>
    </message>
    <message>
        <source>locRemovedUpdateCut</source>
        <translation>La mise à jour n'est pas terminée. Veuillez relancer la mise à jour dès que l'appareil est connecté.</translation>
    </message>
    <message>
        <source>locExportNotSaved</source>
        <translation>La sauvegarde n'a pas été enregistrée : la connexion à l'appareil a été interrompue avant qu'elle puisse être lue. Veuillez enregistrer de nouveau la sauvegarde dès que l'appareil est connecté.</translation>
    </message>
    <message>
        <source>locImportNotLoaded</source>
        <translation>La sauvegarde n'a pas été chargée : la connexion à l'appareil a été interrompue avant qu'elle puisse être envoyée. Rien n'a été envoyé à l'appareil. Veuillez charger de nouveau la sauvegarde dès que l'appareil est connecté.</translation>
    </message>
    <message>
        <source>locUpdateNotBegun</source>
        <translation>La mise à jour n'a pas été lancée : la connexion à l'appareil a été interrompue avant qu'elle puisse commencer. Veuillez relancer la mise à jour dès que l'appareil est connecté.</translation>
    </message>
    <message>
        <source>locUpdateNotStarted</source>
        <translation>La mise à jour n'a pas été lancée car un autre message était ouvert. Veuillez le fermer et relancer la mise à jour.</translation>
    </message>
    <message>
        <source>locBackupRestoreFailed %1</source>
        <translation>Ces paramètres de la sauvegarde n'ont pas pu être écrits dans l'appareil : %1.</translation>
    </message>
    <message>
        <source>locBackupRestoreNotConfirmed %1</source>
        <translation>L&apos;appareil n&apos;a pas confirmé ces paramètres de la sauvegarde : %1. Ils ont peut-être été écrits.</translation>
    </message>
    <message>
        <source>locBackupRestoreNotSent %1</source>
        <translation>Ces paramètres de la sauvegarde n'ont pas pu être envoyés à l'appareil : %1. L'appareil conserve ses paramètres précédents.</translation>
    </message>
    <message>
        <source>locBackupNotRestored %1</source>
        <translation>Ces parties de la sauvegarde n'ont pas été restaurées, car ce programme ne les envoie pas à l'appareil : %1.</translation>
    </message>
    <message>
        <source>locLicenceText</source>
        <translation>Ce plug-in utilise le module Qt Serial Port de la bibliothèque Qt pour la connexion à l'appareil.

Qt Serial Port
Copyright (C) The Qt Company Ltd. et autres contributeurs.

Qt Serial Port est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la GNU Lesser General Public License version 3 telle que publiée par la Free Software Foundation.

Il est distribué dans l'espoir qu'il sera utile, mais SANS AUCUNE GARANTIE, sans même la garantie implicite de QUALITÉ MARCHANDE ou d'ADÉQUATION À UN USAGE PARTICULIER. Consultez la GNU Lesser General Public License pour plus de détails.

Vous devriez avoir reçu une copie de la GNU Lesser General Public License avec ce programme. Sinon, consultez https://www.gnu.org/licenses/. Seul le texte anglais original de la licence fait foi.</translation>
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
        <translation>Interrompre</translation>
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
        <translation>échec</translation>
    </message>
    <message>
        <source>locTcpConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locTcpDisconnected</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>locInetConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locInetDisconnected</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>locPortalConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locPortalDisconnected</source>
        <translation>échec</translation>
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
        <translation>onduleur Non connecté</translation>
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
        <translation>Table des types non valide</translation>
    </message>
</context>
<context>
    <name>PcpMessageCommonError</name>
    <message>
        <source>locInverterCommunication</source>
        <translation>Onduleur (comm.)</translation>
    </message>
    <message>
        <source>locInverterError</source>
        <translation>Onduleur</translation>
    </message>
    <message>
        <source>locAlgError</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>locPortalError</source>
        <translation>Portail</translation>
    </message>
    <message>
        <source>locRseError</source>
        <translation>Récepteur de télécommande centralisée</translation>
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
        <translation>Puissance de l'installation (kW) : %1</translation>
    </message>
    <message>
        <source>locInstalledPowerLimitValue %1</source>
        <translation>Puissance totale de tous les onduleurs (W) %1</translation>
    </message>
    <message>
        <source>locRseErrorPayload Level:%1 Value:%2%</source>
        <translation>Niveau de réduction : %1
Injection réseau maximale : %2%</translation>
    </message>
</context>
<context>
    <name>PcpMessage</name>
    <message>
        <source>locAlgDayLong</source>
        <translation>Journée trop longue</translation>
    </message>
    <message>
        <source>locAlgNightLong</source>
        <translation>Nuit trop longue</translation>
    </message>
    <message>
        <source>locAlgPartialFailure</source>
        <translation>Panne partielle de l'installation</translation>
    </message>
    <message>
        <source>locAlgTotalFailure</source>
        <translation>Panne totale de l'installation</translation>
    </message>
    <message>
        <source>locAlgLowPower0</source>
        <translation>Puissance trop faible</translation>
    </message>
    <message>
        <source>locAlgLowPower1</source>
        <translation>Puissance trop faible</translation>
    </message>
    <message>
        <source>locAlgShadow</source>
        <translation>Ombrage atypique</translation>
    </message>
    <message>
        <source>locInverterError1</source>
        <translation>Défaut onduleur (ond. 1)</translation>
    </message>
    <message>
        <source>locInverterError2</source>
        <translation>Défaut onduleur (ond. 2)</translation>
    </message>
    <message>
        <source>locInverterError3</source>
        <translation>Défaut onduleur (ond. 3)</translation>
    </message>
    <message>
        <source>locInverterComFail1</source>
        <translation>Défaut de communication (ond. 1)</translation>
    </message>
    <message>
        <source>locInverterComFail2</source>
        <translation>Défaut de communication (ond. 2)</translation>
    </message>
    <message>
        <source>locInverterComFail3</source>
        <translation>Défaut de communication (ond. 3)</translation>
    </message>
    <message>
        <source>locInverterInvalid1</source>
        <translation>Message erroné (ond. 1)</translation>
    </message>
    <message>
        <source>locInverterInvalid2</source>
        <translation>Message erroné (ond. 2)</translation>
    </message>
    <message>
        <source>locInverterInvalid3</source>
        <translation>Message erroné (ond. 3)</translation>
    </message>
    <message>
        <source>locInverterUnknownType1</source>
        <translation>Type d'onduleur inconnu</translation>
    </message>
    <message>
        <source>locInverterUnknownType2</source>
        <translation>Type d'onduleur inconnu</translation>
    </message>
    <message>
        <source>locInverterUnknownType3</source>
        <translation>Type d'onduleur inconnu</translation>
    </message>
    <message>
        <source>locRseMissingLink</source>
        <translation>Pas de liaison</translation>
    </message>
    <message>
        <source>locRseUnknownSignal</source>
        <translation>Signal inconnu</translation>
    </message>
    <message>
        <source>locPowercontrolLockChange</source>
        <translation>Régulation de puissance activée/désactivée</translation>
    </message>
    <message>
        <source>locPowercontrolLevelChange</source>
        <translation>Changement du niveau de régulation de puissance</translation>
    </message>
    <message>
        <source>locPowercontrolTableChange</source>
        <translation>Changement de la configuration de régulation de puissance</translation>
    </message>
    <message>
        <source>locAlgPowerLimit</source>
        <translation>Limite de puissance de l'installation (&gt;15 kW) atteinte</translation>
    </message>
    <message>
        <source>locPortalComUnreachable</source>
        <translation>Portail inaccessible</translation>
    </message>
    <message>
        <source>locPortalComJson</source>
        <translation>Erreur de données</translation>
    </message>
    <message>
        <source>locInverterUnknownType</source>
        <translation>Type d'onduleur inconnu</translation>
    </message>
    <message>
        <source>locInverterTypeTable</source>
        <translation>Table des types d'onduleurs</translation>
    </message>
    <message>
        <source>locPortalComUnregistered</source>
        <translation>Non enregistré sur le portail</translation>
    </message>
    <message>
        <source>locInverterStatus1</source>
        <translation>Changement d'état (ond. 1)</translation>
    </message>
    <message>
        <source>locInverterStatus2</source>
        <translation>Changement d'état (ond. 2)</translation>
    </message>
    <message>
        <source>locInverterStatus3</source>
        <translation>Changement d'état (ond. 3)</translation>
    </message>
    <message>
        <source>locPowercontrolOwnConChange</source>
        <translation>Autoconsommation modifiée</translation>
    </message>
    <message>
        <source>locInstalledPowerLimit</source>
        <translation>Puissance de l'installation convenue dépassée</translation>
    </message>
    <message>
        <source>locUnkownCode</source>
        <translation>Défaut inconnu</translation>
    </message>
</context>
<context>
    <name>PcpMessageCatError</name>
    <message>
        <source>locErrorDeactivatedInvCom</source>
        <translation>aucun onduleur disponible</translation>
    </message>
    <message>
        <source>locErrorDeactivatedInvInternal</source>
        <translation>aucun onduleur disponible</translation>
    </message>
    <message>
        <source>locErrorDeactivatedPortal</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>locErrorDeactivatedRse</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>locErrorDeactivatedCounter</source>
        <translation>désactivé</translation>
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
        <translation>échec</translation>
    </message>
    <message>
        <source>locErrorTextInvInternal</source>
        <translation>Onduleur en défaut</translation>
    </message>
    <message>
        <source>locErrorTextPortal</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>locErrorTextRse</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>locErrorTextCounter</source>
        <translation>Défaut du compteur S0</translation>
    </message>
    <message>
        <source>loUnknownTextInvCom</source>
        <translation>Identification...</translation>
    </message>
    <message>
        <source>locUnknownTextInvInternal</source>
        <translation>Identification...</translation>
    </message>
    <message>
        <source>locUnknownTextPortal</source>
        <translation>Identification...</translation>
    </message>
    <message>
        <source>locUnknownTextRse</source>
        <translation>Identification...</translation>
    </message>
    <message>
        <source>locUnknownTextCounter</source>
        <translation>Identification...</translation>
    </message>
</context>
<context>
    <name>PcpMessageCommonPcLogEntry</name>
    <message>
        <source>locRseError</source>
        <translation>Régulation de puissance</translation>
    </message>
    <message>
        <source>locPcLogLock: %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>locPcLogLocked</source>
        <translation>Régulation de puissance activée</translation>
    </message>
    <message>
        <source>locPcLogLockUnlocked</source>
        <translation>Régulation de puissance désactivée</translation>
    </message>
    <message>
        <source>locPcLogLockChange</source>
        <translation>Changement de commutateur</translation>
    </message>
    <message>
        <source>locPcLogLevel: %1%</source>
        <translation>Nouvelle puissance maximale : %1%</translation>
    </message>
    <message>
        <source>locPcLogLevelChange</source>
        <translation>Niveau modifié</translation>
    </message>
    <message>
        <source>locPcLogTable: 0x%1</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>locPcLogTableChange</source>
        <translation>Configuration modifiée</translation>
    </message>
    <message>
        <source>locPcLogOwnConActivated</source>
        <translation>Autoconsommation activée</translation>
    </message>
    <message>
        <source>locPcLogOwnConDeactivated</source>
        <translation>Autoconsommation désactivée</translation>
    </message>
    <message>
        <source>locPcLogOwnConChange</source>
        <translation>Autoconsommation modifiée</translation>
    </message>
    <message>
        <source>%1: locUnkownCode</source>
        <translation>Nouvelle limite avec valeur non valide : %1</translation>
    </message>
</context>
<context>
    <name>VendorDataManager</name>
    <message>
        <source>[%1]:locUnknownError</source>
        <translation>Défaut [%1]</translation>
    </message>
    <message>
        <source>[%1]:locUnknownState</source>
        <translation>État [%1]</translation>
    </message>
</context>
</TS>
