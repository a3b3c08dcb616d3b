<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Orvane</name>
    <message>
        <source>locPreSystemDataText</source>
        <translation>&lt;b&gt;Valori dell'impianto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreSystemDataDescription</source>
        <translation>Valori attuali dell'impianto FV misurati dal Pravik Lumo.</translation>
    </message>
    <message>
        <source>locPreSystemDataWizard</source>
        <translation>Valori attuali dell'impianto FV misurati dal Pravik Lumo.</translation>
    </message>
    <message>
        <source>TotalAcText</source>
        <translation>Potenza CA dell'impianto (W)</translation>
    </message>
    <message>
        <source>locTotalAcDescription</source>
        <translation>Potenza CA attuale di tutti gli inverter collegati insieme, in watt.</translation>
    </message>
    <message>
        <source>locTotalAcWizard</source>
        <translation>Potenza CA attuale di tutti gli inverter collegati insieme, in watt.</translation>
    </message>
    <message>
        <source>locTotalEnergyText</source>
        <translation>Energia prodotta dall'impianto (Wh)</translation>
    </message>
    <message>
        <source>locTotalEnergyDescription</source>
        <translation>Energia prodotta da tutti gli inverter collegati insieme, in wattora.</translation>
    </message>
    <message>
        <source>locTotalEnergyWizard</source>
        <translation>Energia prodotta da tutti gli inverter collegati insieme, in wattora.</translation>
    </message>
    <message>
        <source>locPowerControlFixText</source>
        <translation>Limite di immissione [%]</translation>
    </message>
    <message>
        <source>locPowerControlFixDescription</source>
        <translation>Limite di immissione attualmente in vigore, in percentuale della potenza dell'impianto concordata.</translation>
    </message>
    <message>
        <source>locPowerControlFixWizard</source>
        <translation>Limite di immissione attualmente in vigore, in percentuale della potenza dell'impianto concordata.</translation>
    </message>
    <message>
        <source>locPowerControlLevelText</source>
        <translation>Potenza massima attuale degli inverter [%]</translation>
    </message>
    <message>
        <source>locPowerControlLevelDescription</source>
        <translation>Potenza che gli inverter possono erogare al momento con il controllo di potenza, in percentuale della loro potenza nominale.</translation>
    </message>
    <message>
        <source>locPowerControlLevelWizard</source>
        <translation>Potenza che gli inverter possono erogare al momento con il controllo di potenza, in percentuale della loro potenza nominale.</translation>
    </message>
    <message>
        <source>locPreLastErrorText</source>
        <translation>&lt;b&gt;Stato dell'impianto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreLastErrorDescription</source>
        <translation>Stato attuale dei componenti dell'impianto. I dettagli sono riportati nella memoria errori della categoria "Pravik".</translation>
    </message>
    <message>
        <source>locErrorCategory1Text</source>
        <translation>Comunicazione con gli inverter</translation>
    </message>
    <message>
        <source>locErrorCategory1Description</source>
        <translation>Stato della comunicazione tra il Pravik Lumo e gli inverter.</translation>
    </message>
    <message>
        <source>locErrorCategory2Text</source>
        <translation>Stato degli inverter</translation>
    </message>
    <message>
        <source>locErrorCategory2Description</source>
        <translation>Indica se uno degli inverter collegati segnala un errore.</translation>
    </message>
    <message>
        <source>locErrorCategory4Text</source>
        <translation>Comunicazione con il portale</translation>
    </message>
    <message>
        <source>locErrorCategory4Description</source>
        <translation>Stato della trasmissione dei dati al portale.</translation>
    </message>
    <message>
        <source>locErrorCategory5Text</source>
        <translation>Collegamento al ricevitore di telecomando centralizzato</translation>
    </message>
    <message>
        <source>locErrorCategory5Description</source>
        <translation>Stato del collegamento tra il Pravik Lumo e il ricevitore di telecomando centralizzato.</translation>
    </message>
    <message>
        <source>locPowerControlLockText3</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPowerControlLockDescription3</source>
        <translation>Un lucchetto chiuso indica che il controllo di potenza è attivato sul dispositivo. L'aggiornamento firmware, il caricamento di una configurazione e il ripristino delle impostazioni di fabbrica restano bloccati finché il controllo di potenza non viene disattivato sul dispositivo.</translation>
    </message>
    <message>
        <source>locPowerControlLockWizard3</source>
        <translation>Un lucchetto chiuso indica che il controllo di potenza è attivato sul dispositivo. L'aggiornamento firmware, il caricamento di una configurazione e il ripristino delle impostazioni di fabbrica restano bloccati finché il controllo di potenza non viene disattivato sul dispositivo.</translation>
    </message>
    <message>
        <source>locPreDeviceInfoText</source>
        <translation>&lt;b&gt;Informazioni sul dispositivo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreDeviceInfoDescription</source>
        <translation>Identificazione e versioni software del Pravik Lumo collegato.</translation>
    </message>
    <message>
        <source>locPreDeviceInfoWizard</source>
        <translation>Identificazione e versioni software del Pravik Lumo collegato.</translation>
    </message>
    <message>
        <source>locSerialText</source>
        <translation>Numero hardware</translation>
    </message>
    <message>
        <source>locSerialDescription</source>
        <translation>Numero hardware del Pravik Lumo. Indicarlo quando si contatta l'assistenza.</translation>
    </message>
    <message>
        <source>locSerialWizard</source>
        <translation>Numero hardware del Pravik Lumo. Indicarlo quando si contatta l'assistenza.</translation>
    </message>
    <message>
        <source>locVersionText</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>locVersionDescription</source>
        <translation>Versione del firmware installato sul dispositivo.</translation>
    </message>
    <message>
        <source>locVersionWizard</source>
        <translation>Versione del firmware installato sul dispositivo.</translation>
    </message>
    <message>
        <source>locNewVersionText</source>
        <translation>Ultima versione firmware disponibile</translation>
    </message>
    <message>
        <source>locNewVersionDescription</source>
        <translation>Ultima versione firmware disponibile per questo dispositivo.</translation>
    </message>
    <message>
        <source>locNewVersionWizard</source>
        <translation>Ultima versione firmware disponibile per questo dispositivo.</translation>
    </message>
    <message>
        <source>locDriverText</source>
        <translation>Driver inverter</translation>
    </message>
    <message>
        <source>locDriverDescription</source>
        <translation>Driver inverter installato sul dispositivo. Determina con quali inverter il dispositivo può comunicare.</translation>
    </message>
    <message>
        <source>locDriverWizard</source>
        <translation>Driver inverter installato sul dispositivo. Determina con quali inverter il dispositivo può comunicare.</translation>
    </message>
    <message>
        <source>locTTIVersionText</source>
        <translation>Versione della tabella dei tipi</translation>
    </message>
    <message>
        <source>locTTIVersionDescription</source>
        <translation>Versione della tabella dei tipi di inverter installata sul dispositivo.</translation>
    </message>
    <message>
        <source>locTTIVersionWizard</source>
        <translation>Versione della tabella dei tipi di inverter installata sul dispositivo.</translation>
    </message>
    <message>
        <source>locPreUpdateText</source>
        <translation>&lt;b&gt;Aggiornamento firmware&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreUpdateDescription</source>
        <translation>Installare un nuovo firmware sul dispositivo da un file firmware (*.fwi).</translation>
    </message>
    <message>
        <source>locPreUpdateWizard</source>
        <translation>Installare un nuovo firmware sul dispositivo da un file firmware (*.fwi).</translation>
    </message>
    <message>
        <source>locUpdateText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locUpdateDescription</source>
        <translation>Selezionare un file firmware (*.fwi) e trasferirlo al dispositivo. Al termine dell'aggiornamento il dispositivo si riavvia.</translation>
    </message>
    <message>
        <source>locUpdateWizard</source>
        <translation>Selezionare un file firmware (*.fwi) e trasferirlo al dispositivo. Al termine dell'aggiornamento il dispositivo si riavvia.</translation>
    </message>
    <message>
        <source>locPreInternalUpdateText</source>
        <translation>&lt;b&gt;Aggiornamento della tabella dei tipi&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreInternalUpdateDescription</source>
        <translation>Installare una nuova tabella dei tipi di inverter sul dispositivo da un file di tabella dei tipi (*.tti).</translation>
    </message>
    <message>
        <source>locPreInternalUpdateWizard</source>
        <translation>Installare una nuova tabella dei tipi di inverter sul dispositivo da un file di tabella dei tipi (*.tti).</translation>
    </message>
    <message>
        <source>locInternalUpdateText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locInternalUpdateDescription</source>
        <translation>Selezionare un file di tabella dei tipi (*.tti) e trasferirlo al dispositivo.</translation>
    </message>
    <message>
        <source>locInternalUpdateWizard</source>
        <translation>Selezionare un file di tabella dei tipi (*.tti) e trasferirlo al dispositivo.</translation>
    </message>
    <message>
        <source>locPreBackupText</source>
        <translation>&lt;b&gt;Configurazione&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreBackupDescription</source>
        <translation>Salvare le impostazioni del dispositivo in un file di backup (*.bak), caricarle da un file o ripristinare le impostazioni di fabbrica.</translation>
    </message>
    <message>
        <source>locPreBackupWizard</source>
        <translation>Salvare le impostazioni del dispositivo in un file di backup (*.bak), caricarle da un file o ripristinare le impostazioni di fabbrica.</translation>
    </message>
    <message>
        <source>locImportText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locImportDescription</source>
        <translation>Caricare le impostazioni da un file di backup (*.bak) e trasferirle al dispositivo.</translation>
    </message>
    <message>
        <source>locImportWizard</source>
        <translation>Caricare le impostazioni da un file di backup (*.bak) e trasferirle al dispositivo.</translation>
    </message>
    <message>
        <source>locExportText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locExportDescription</source>
        <translation>Leggere le impostazioni dal dispositivo e salvarle in un file di backup (*.bak).</translation>
    </message>
    <message>
        <source>locExportWizard</source>
        <translation>Leggere le impostazioni dal dispositivo e salvarle in un file di backup (*.bak).</translation>
    </message>
    <message>
        <source>locFactoryResetText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locFactoryResetDescription</source>
        <translation>Ripristinare tutte le impostazioni del dispositivo ai valori di fabbrica. Vengono cancellati anche la memoria errori e il registro del controllo di potenza.</translation>
    </message>
    <message>
        <source>loFactoryResetWizard</source>
        <translation>Ripristinare tutte le impostazioni del dispositivo ai valori di fabbrica. Vengono cancellati anche la memoria errori e il registro del controllo di potenza.</translation>
    </message>
    <message>
        <source>locPreBeeperText</source>
        <translation>&lt;b&gt;Segnalazione acustica di errori e conferma&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreBeeperDescription</source>
        <translation>Segnali acustici del dispositivo.</translation>
    </message>
    <message>
        <source>locPreBeeperWizard</source>
        <translation>Segnali acustici del dispositivo.</translation>
    </message>
    <message>
        <source>locBeeperText</source>
        <translation>Segnali acustici</translation>
    </message>
    <message>
        <source>locBeeperDescription</source>
        <translation>Se selezionato, il dispositivo segnala gli errori e conferma le azioni con un segnale acustico.</translation>
    </message>
    <message>
        <source>locBeeperWizard</source>
        <translation>Indicare se il dispositivo deve segnalare gli errori e confermare le azioni con un segnale acustico.</translation>
    </message>
    <message>
        <source>locSaveDeviceText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSaveDeviceDescription</source>
        <translation>"Trasferisci" invia le impostazioni di questa categoria al dispositivo; "Ripristina" ripristina gli ultimi valori letti dal dispositivo.</translation>
    </message>
    <message>
        <source>locSaveDeviceWizard</source>
        <translation>Verificare i dati inseriti e fare clic su "Trasferisci" per inviarli al dispositivo.</translation>
    </message>
    <message>
        <source>locPreErrorText</source>
        <translation>&lt;b&gt;Memoria errori&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreErrorDescription</source>
        <translation>Errori registrati dal dispositivo, i più recenti per primi.</translation>
    </message>
    <message>
        <source>locPreErrorWizard</source>
        <translation>Errori registrati dal dispositivo, i più recenti per primi.</translation>
    </message>
    <message>
        <source>locErrorText</source>
        <translation>Memoria errori</translation>
    </message>
    <message>
        <source>locErrorDescription</source>
        <translation>Errori registrati dal dispositivo. Le voci non ancora lette non sono spuntate nella colonna "Confermato".</translation>
    </message>
    <message>
        <source>locErrorWizard</source>
        <translation>Errori registrati dal dispositivo. Le voci non ancora lette non sono spuntate nella colonna "Confermato".</translation>
    </message>
    <message>
        <source>locAcceptErrorText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locAcceptErrorDescription</source>
        <translation>Contrassegnare tutte le voci della memoria errori come lette.</translation>
    </message>
    <message>
        <source>locAcceptErrorWizard</source>
        <translation>Contrassegnare tutte le voci della memoria errori come lette.</translation>
    </message>
    <message>
        <source>locPortalComText</source>
        <translation>&lt;b&gt;Interfaccia portale&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPortalComDescription</source>
        <translation>Comunicazione tra il Pravik Lumo e il portale, che raccoglie e visualizza i dati dell'impianto.</translation>
    </message>
    <message>
        <source>locPortalComWizard</source>
        <translation>Comunicazione tra il Pravik Lumo e il portale, che raccoglie e visualizza i dati dell'impianto.</translation>
    </message>
    <message>
        <source>locPortalComLinkText</source>
        <translation>Interfaccia portale disponibile</translation>
    </message>
    <message>
        <source>locPortalComLinkDescription</source>
        <translation>Indica se il dispositivo dispone dell'interfaccia portale.</translation>
    </message>
    <message>
        <source>locPortalComLinkWizard</source>
        <translation>Indica se il dispositivo dispone dell'interfaccia portale.</translation>
    </message>
    <message>
        <source>locPortalComDeactivationText</source>
        <translation>Disattivare la comunicazione con il portale</translation>
    </message>
    <message>
        <source>locPortalComDeactivationDescription</source>
        <translation>Se selezionato, il dispositivo non invia dati al portale.</translation>
    </message>
    <message>
        <source>locPortalComDeactivationWizard</source>
        <translation>Se selezionato, il dispositivo non invia dati al portale.</translation>
    </message>
    <message>
        <source>locPreNetStateText</source>
        <translation>&lt;b&gt;Stato della connessione di rete&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreNetStateDescription</source>
        <translation>Stato della connessione di rete del dispositivo, passo per passo dal cavo fino al portale.</translation>
    </message>
    <message>
        <source>locPreNetStateWizard</source>
        <translation>Stato della connessione di rete del dispositivo, passo per passo dal cavo fino al portale.</translation>
    </message>
    <message>
        <source>locNetStateLinkText</source>
        <translation>Cavo di rete</translation>
    </message>
    <message>
        <source>locNetStateLinkDescription</source>
        <translation>Indica se il dispositivo è collegato fisicamente alla rete.</translation>
    </message>
    <message>
        <source>locNetStateLinkWizard</source>
        <translation>Indica se il dispositivo è collegato fisicamente alla rete.</translation>
    </message>
    <message>
        <source>locNetStateTcpText</source>
        <translation>Assegnazione indirizzo IP (DHCP)</translation>
    </message>
    <message>
        <source>locNetStateTcpDescription</source>
        <translation>Indica se il dispositivo ha ricevuto le impostazioni di rete.</translation>
    </message>
    <message>
        <source>locNetStateTcpWizard</source>
        <translation>Indica se il dispositivo ha ricevuto le impostazioni di rete.</translation>
    </message>
    <message>
        <source>locNetStateInetText</source>
        <translation>Connessione Internet</translation>
    </message>
    <message>
        <source>locPNetStateInetDescription</source>
        <translation>Indica se il dispositivo riesce ad accedere a Internet.</translation>
    </message>
    <message>
        <source>locNetStateInetWizard</source>
        <translation>Indica se il dispositivo riesce ad accedere a Internet.</translation>
    </message>
    <message>
        <source>locNetStateKivText</source>
        <translation>Connessione al portale</translation>
    </message>
    <message>
        <source>locNetStateKivDescription</source>
        <translation>Indica se il dispositivo riesce a raggiungere il portale.</translation>
    </message>
    <message>
        <source>locNetStateKivWizard</source>
        <translation>Indica se il dispositivo riesce a raggiungere il portale.</translation>
    </message>
    <message>
        <source>locNetTestProgressText</source>
        <translation>Test di rete</translation>
    </message>
    <message>
        <source>locNetTestProgressDescription</source>
        <translation>Indica che il test di rete è in corso.</translation>
    </message>
    <message>
        <source>locNetTestProgressWizard</source>
        <translation>Indica che il test di rete è in corso.</translation>
    </message>
    <message>
        <source>locStartNetTestText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locStartNetTestDescription</source>
        <translation>Eseguire di nuovo il test di rete e aggiornare lo stato della connessione.</translation>
    </message>
    <message>
        <source>locStartNetTestWizard</source>
        <translation>Eseguire di nuovo il test di rete e aggiornare lo stato della connessione.</translation>
    </message>
    <message>
        <source>locPreLanText</source>
        <translation>&lt;b&gt;Impostazioni LAN&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreLanDescription</source>
        <translation>Impostazioni di rete dell'interfaccia LAN del dispositivo.</translation>
    </message>
    <message>
        <source>locPreLanWizard</source>
        <translation>Impostazioni di rete dell'interfaccia LAN del dispositivo.</translation>
    </message>
    <message>
        <source>locLanDHCPText</source>
        <translation>Ottenere automaticamente le impostazioni di rete (DHCP)</translation>
    </message>
    <message>
        <source>locLanDHCPDescription</source>
        <translation>Se selezionato, il dispositivo ottiene l'indirizzo IP e le altre impostazioni di rete da un server DHCP della rete, di solito il router. Deselezionarlo per inserire impostazioni fisse.</translation>
    </message>
    <message>
        <source>locLanDHCPWizard</source>
        <translation>Indicare se il dispositivo deve ottenere automaticamente le impostazioni di rete da un server DHCP. In caso contrario, inserirle nei passi successivi.</translation>
    </message>
    <message>
        <source>locLanIPAddrText</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>locLanIPAddrDescription</source>
        <translation>Indirizzo IP fisso del dispositivo, ad esempio 192.168.1.100. Deve essere univoco nella rete.</translation>
    </message>
    <message>
        <source>locLanIPAddrWizard</source>
        <translation>Inserire l'indirizzo IP fisso del dispositivo.</translation>
    </message>
    <message>
        <source>locLanSubnetText</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>locLanSubnetDescription</source>
        <translation>Subnet mask della rete, ad esempio 255.255.255.0.</translation>
    </message>
    <message>
        <source>locLanSubnetWizard</source>
        <translation>Inserire la subnet mask della rete.</translation>
    </message>
    <message>
        <source>locLanGatewayText</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>locLanGatewayDescription</source>
        <translation>Indirizzo IP del router attraverso cui il dispositivo accede a Internet.</translation>
    </message>
    <message>
        <source>locLanGatewayWizard</source>
        <translation>Inserire l'indirizzo IP del router (gateway).</translation>
    </message>
    <message>
        <source>locLanPriDnsText</source>
        <translation>Server DNS primario</translation>
    </message>
    <message>
        <source>locLanPriDnsDescription</source>
        <translation>Indirizzo IP del server DNS interrogato per primo dal dispositivo; spesso l'indirizzo del router.</translation>
    </message>
    <message>
        <source>locLanPriDnsWizard</source>
        <translation>Inserire l'indirizzo IP del server DNS primario.</translation>
    </message>
    <message>
        <source>locLanSecDnsText</source>
        <translation>Server DNS secondario</translation>
    </message>
    <message>
        <source>locLanSecDnsDescription</source>
        <translation>Indirizzo IP del server DNS interrogato dal dispositivo quando quello primario non risponde.</translation>
    </message>
    <message>
        <source>locLanSecDnsWizard</source>
        <translation>Inserire l'indirizzo IP del server DNS secondario.</translation>
    </message>
    <message>
        <source>locSaveNetworkText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSaveNetworkDescription</source>
        <translation>"Trasferisci" invia le impostazioni di questa categoria al dispositivo; "Ripristina" ripristina gli ultimi valori letti dal dispositivo.</translation>
    </message>
    <message>
        <source>locSaveNetworkWizard</source>
        <translation>Verificare i dati inseriti e fare clic su "Trasferisci" per inviarli al dispositivo.</translation>
    </message>
    <message>
        <source>locPcRseHeaderText</source>
        <translation>&lt;b&gt;Ricevitore di telecomando centralizzato&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPcRseHeaderDescription</source>
        <translation>Come il gestore di rete limita l'immissione dell'impianto tramite un ricevitore di telecomando centralizzato, oppure un limite di immissione fisso.</translation>
    </message>
    <message>
        <source>locPcRseHeaderWizard</source>
        <translation>Selezionare come il gestore di rete limita l'immissione dell'impianto e inserire l'immissione consentita per ogni segnale.</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionText</source>
        <translation>&lt;b&gt;Impostazioni dell'autoconsumo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionDescription</source>
        <translation>Se l'autoconsumo misurato da un contatore S0 viene considerato nel controllo di potenza.</translation>
    </message>
    <message>
        <source>locPcOwnConsumptionWizard</source>
        <translation>Se l'autoconsumo misurato da un contatore S0 viene considerato nel controllo di potenza.</translation>
    </message>
    <message>
        <source>locSavePowerControlText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locSavePowerControlDescription</source>
        <translation>"Trasferisci" invia le impostazioni di questa categoria al dispositivo; "Ripristina" ripristina gli ultimi valori letti dal dispositivo.</translation>
    </message>
    <message>
        <source>locSavePowerControlWizard</source>
        <translation>Verificare i dati inseriti e fare clic su "Trasferisci" per inviarli al dispositivo.</translation>
    </message>
    <message>
        <source>locPrePcLogText</source>
        <translation>&lt;b&gt;Registro del controllo di potenza&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPrePcLogDescription</source>
        <translation>Modifiche del controllo di potenza registrate dal dispositivo, le più recenti per prime.</translation>
    </message>
    <message>
        <source>locPrePcLogWizard</source>
        <translation>Modifiche del controllo di potenza registrate dal dispositivo, le più recenti per prime.</translation>
    </message>
    <message>
        <source>locPcLogText</source>
        <translation>Registro del controllo di potenza</translation>
    </message>
    <message>
        <source>locPcLogDescription</source>
        <translation>Modifiche del controllo di potenza registrate dal dispositivo.</translation>
    </message>
    <message>
        <source>locPcLogWizard</source>
        <translation>Modifiche del controllo di potenza registrate dal dispositivo.</translation>
    </message>
    <message>
        <source>locPowerControlLockText1</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPowerControlLockDescription1</source>
        <translation>Un lucchetto chiuso indica che il controllo di potenza è attivato sul dispositivo. La ricerca inverter resta bloccata finché il controllo di potenza non viene disattivato sul dispositivo.</translation>
    </message>
    <message>
        <source>locPowerControlLockWizard1</source>
        <translation>Un lucchetto chiuso indica che il controllo di potenza è attivato sul dispositivo. La ricerca inverter resta bloccata finché il controllo di potenza non viene disattivato sul dispositivo.</translation>
    </message>
    <message>
        <source>locPreInverterText</source>
        <translation>&lt;b&gt;Panoramica inverter&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreInverterDescription</source>
        <translation>Gli inverter collegati al Pravik Lumo, fino a tre.</translation>
    </message>
    <message>
        <source>locPreInverterWizard</source>
        <translation>Gli inverter collegati al Pravik Lumo, fino a tre.</translation>
    </message>
    <message>
        <source>locInverterHeaderText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locInverterHeaderDescription</source>
        <translation>Al dispositivo possono essere collegati fino a tre inverter.</translation>
    </message>
    <message>
        <source>locInverterHeaderWizard</source>
        <translation>Al dispositivo possono essere collegati fino a tre inverter.</translation>
    </message>
    <message>
        <source>locInverterSerialText</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>locInverterSerialDescription</source>
        <translation>Numero di serie dell'inverter.</translation>
    </message>
    <message>
        <source>locInverterSerialWizard</source>
        <translation>Numero di serie dell'inverter.</translation>
    </message>
    <message>
        <source>locInverterAddrText</source>
        <translation>Indirizzo bus</translation>
    </message>
    <message>
        <source>locInverterAddrDescription</source>
        <translation>Indirizzo dell'inverter sul bus di comunicazione.</translation>
    </message>
    <message>
        <source>locInverterAddrWizard</source>
        <translation>Indirizzo dell'inverter sul bus di comunicazione.</translation>
    </message>
    <message>
        <source>locInverterSomethingText</source>
        <translation>Tipo di inverter</translation>
    </message>
    <message>
        <source>locInverterSomethingDescription</source>
        <translation>Tipo dell'inverter come da esso segnalato.</translation>
    </message>
    <message>
        <source>locInverterSomethingWizard</source>
        <translation>Tipo dell'inverter come da esso segnalato.</translation>
    </message>
    <message>
        <source>locInverterStatusText</source>
        <translation>Ultimo stato</translation>
    </message>
    <message>
        <source>locInverterStatusDescription</source>
        <translation>Ultimo stato segnalato dall'inverter.</translation>
    </message>
    <message>
        <source>locInverterStatusWizard</source>
        <translation>Ultimo stato segnalato dall'inverter.</translation>
    </message>
    <message>
        <source>locInverterAcText</source>
        <translation>Potenza CA (W)</translation>
    </message>
    <message>
        <source>locInverterAcDescription</source>
        <translation>Potenza CA attuale dell'inverter, in watt.</translation>
    </message>
    <message>
        <source>locInverterAcWizard</source>
        <translation>Potenza CA attuale dell'inverter, in watt.</translation>
    </message>
    <message>
        <source>locInverterEnergyText</source>
        <translation>Energia prodotta (Wh)</translation>
    </message>
    <message>
        <source>locInverterEnergyDescription</source>
        <translation>Energia prodotta dall'inverter, in wattora.</translation>
    </message>
    <message>
        <source>locInverterEnergyWizard</source>
        <translation>Energia prodotta dall'inverter, in wattora.</translation>
    </message>
    <message>
        <source>locInverterDeleteText</source>
        <translation>Rimuovere inverter</translation>
    </message>
    <message>
        <source>locInverterDeleteDescription</source>
        <translation>Rimuovere un inverter dal dispositivo, ad esempio dopo una sostituzione. Possibile solo quando non è in corso una ricerca inverter.</translation>
    </message>
    <message>
        <source>locInverterDeleteWizard</source>
        <translation>Rimuovere un inverter dal dispositivo, ad esempio dopo una sostituzione. Possibile solo quando non è in corso una ricerca inverter.</translation>
    </message>
    <message>
        <source>locPreScanText</source>
        <translation>&lt;b&gt;Ricerca inverter&lt;/b&gt;</translation>
    </message>
    <message>
        <source>locPreScanDescription</source>
        <translation>Ricerca degli inverter collegati al dispositivo.</translation>
    </message>
    <message>
        <source>locPreScanWizard</source>
        <translation>Ricerca degli inverter collegati al dispositivo.</translation>
    </message>
    <message>
        <source>locScanProgressText</source>
        <translation>Avanzamento della ricerca</translation>
    </message>
    <message>
        <source>locScanProgressDescription</source>
        <translation>Avanzamento della ricerca inverter.</translation>
    </message>
    <message>
        <source>locScanProgressWizard</source>
        <translation>Avanzamento della ricerca inverter.</translation>
    </message>
    <message>
        <source>locStartScanText</source>
        <translation> </translation>
    </message>
    <message>
        <source>locStartScanDescription</source>
        <translation>Avviare la ricerca degli inverter collegati. Accendere prima tutti gli inverter. La ricerca può richiedere alcuni minuti.</translation>
    </message>
    <message>
        <source>locStartScanWizard</source>
        <translation>Accendere tutti gli inverter e fare clic su "Cerca inverter". La ricerca può richiedere alcuni minuti.</translation>
    </message>
    <message>
        <source>locAppOrvaneNameText</source>
        <translation>Nome del plug-in</translation>
    </message>
    <message>
        <source>locAppOrvaneNameDescription</source>
        <translation>Nome del plug-in per il Pravik Lumo.</translation>
    </message>
    <message>
        <source>locAppOrvaneNameWizard</source>
        <translation>Nome del plug-in per il Pravik Lumo.</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionText</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionDescription</source>
        <translation>Versione del plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneVersionWizard</source>
        <translation>Versione del plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyText</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyDescription</source>
        <translation>Produttore del Pravik Lumo e di questo plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCompanyWizard</source>
        <translation>Produttore del Pravik Lumo e di questo plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightText</source>
        <translation>Diritti d&apos;autore</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightDescription</source>
        <translation>Nota sui diritti d&apos;autore del plug-in.</translation>
    </message>
    <message>
        <source>locAppOrvaneCopyrightWizard</source>
        <translation>Nota sui diritti d&apos;autore del plug-in.</translation>
    </message>
    <message>
        <source>locDeviceConnected %1</source>
        <translation>Connesso con %1.</translation>
    </message>
    <message>
        <source>locDeviceDisconnected</source>
        <translation>Disconnesso.</translation>
    </message>
    <message>
        <source>locDeviceNoAnswer %1</source>
        <translation>Nessuna risposta da %1. Selezionare una categoria per riprovare.</translation>
    </message>
    <message>
        <source>locDeviceAnswerUnusable %1</source>
        <translation>Non è stato possibile utilizzare la risposta di %1. Selezionare una categoria per riprovare.</translation>
    </message>
    <message>
        <source>locDeviceLineNotQuiet %1</source>
        <translation>Non è stato possibile inviare nulla a %1: la linea verso il dispositivo non diventa silenziosa. Selezionare una categoria per riprovare.</translation>
    </message>
    <message>
        <source>locReadFailedNote</source>
        <translation>Non è stato possibile leggere alcuni valori dal dispositivo; non vengono visualizzati.</translation>
    </message>
    <message>
        <source>locLogStoppedNote %1</source>
        <translation>Il dispositivo non risponde più; il registro mostra le %1 voci lette.</translation>
    </message>
    <message>
        <source>locLogNotSentNote %1</source>
        <translation>Non è stato possibile richiedere il registro al dispositivo; mostra le %1 voci lette.</translation>
    </message>
    <message>
        <source>locSettingsNotApplied %1</source>
        <translation>Il dispositivo non ha accettato queste impostazioni: %1. Vengono rilette dal dispositivo.</translation>
    </message>
    <message>
        <source>locSettingsNotConfirmed %1</source>
        <translation>Il dispositivo non ha confermato queste impostazioni: %1. Potrebbero essere state applicate; vengono rilette dal dispositivo.</translation>
    </message>
    <message>
        <source>locSettingsNotSent %1</source>
        <translation>Non è stato possibile inviare queste impostazioni al dispositivo: %1. Il dispositivo mantiene le impostazioni precedenti.</translation>
    </message>
    <message>
        <source>locSettingsNotRead %1</source>
        <translation>Non è stato possibile leggere queste impostazioni dal dispositivo, quindi non sono state trasferite: %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotOffered %1</source>
        <translation>La procedura guidata non ha potuto offrire questo passo, perché il dispositivo non ha fornito tutti i valori necessari: %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotDone %1</source>
        <translation>Il dispositivo non ha eseguito questo passo: %1.</translation>
    </message>
    <message>
        <source>locWizardStepNotConfirmed %1</source>
        <translation>Il dispositivo non ha confermato questo passo: %1. Potrebbe essere stato eseguito.</translation>
    </message>
    <message>
        <source>locWizardStepNotSent %1</source>
        <translation>Non è stato possibile inviare questo passo al dispositivo: %1. Non è stato eseguito.</translation>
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
        <translation>Impianto</translation>
    </message>
    <message>
        <source>locCatDeviceText</source>
        <translation>Pravik</translation>
    </message>
    <message>
        <source>locCatNetworkText</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>locCatInverterText</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>locCatPowerControlText</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>locAcceptErrorBtn</source>
        <translation>Tutto letto</translation>
    </message>
    <message>
        <source>locUpdateBtn</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>locInternalUpdateBtn</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>locFactoryResetBtn</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>locImportButton</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>locExportButton</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>locStartNetTestBtn</source>
        <translation>aggiorna</translation>
    </message>
    <message>
        <source>locStartScanBtn</source>
        <translation>Cerca inverter</translation>
    </message>
    <message>
        <source>locReset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>locDownload</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>locErrorColumn1</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>locErrorColumn2</source>
        <translation>Confermato</translation>
    </message>
    <message>
        <source>locErrorColumn3</source>
        <translation> </translation>
    </message>
    <message>
        <source>locErrorColumn4</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>locErrorColumn5</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>locErrorColumn6</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>locPcLogColumn1</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>locPcLogColumn3</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcLogColumn4</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>locPcLogColumn5</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>locPcLogColumn6</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>locPcOption1Text</source>
        <translation>Ricevitore di telecomando centralizzato con 4 relè</translation>
    </message>
    <message>
        <source>locPcOption1Description</source>
        <translation>Se si utilizza un ricevitore di telecomando centralizzato con 4 relè, è necessario impostare i 6 parametri seguenti.</translation>
    </message>
    <message>
        <source>locPcOption2Text</source>
        <translation>Ricevitore di telecomando centralizzato con 3 relè</translation>
    </message>
    <message>
        <source>locPcOption2Description</source>
        <translation>Se si utilizza un ricevitore di telecomando centralizzato con 3 relè, è necessario impostare i 5 parametri seguenti.</translation>
    </message>
    <message>
        <source>locPcOption3Text</source>
        <translation>Nessun ricevitore di telecomando centralizzato</translation>
    </message>
    <message>
        <source>locPcOption3Description</source>
        <translation>Se non si utilizza un ricevitore di telecomando centralizzato, inserire l'immissione in rete massima fissa in %.</translation>
    </message>
    <message>
        <source>locPcConnectionLostText</source>
        <translation>Nessun segnale [%]</translation>
    </message>
    <message>
        <source>locPcConnectionLostDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState1Text</source>
        <translation>Immissione in rete con livello di riduzione 0 [%]</translation>
    </message>
    <message>
        <source>locPcState1Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState2Text</source>
        <translation>Immissione in rete con livello di riduzione 1 [%]</translation>
    </message>
    <message>
        <source>locPcState2Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState3Text</source>
        <translation>Immissione in rete con livello di riduzione 2 [%]</translation>
    </message>
    <message>
        <source>locPcState3Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcState4Text</source>
        <translation>Immissione in rete con livello di riduzione 3 [%]</translation>
    </message>
    <message>
        <source>locPcState4Description</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcDefaultText</source>
        <translation>Immissione in rete con valore non valido [%]</translation>
    </message>
    <message>
        <source>locPcDefaultDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locPcMaxInjectionText</source>
        <translation>Immissione in rete massima P(fix) [%]</translation>
    </message>
    <message>
        <source>locPcMaxInjectionDescription</source>
        <translation> </translation>
    </message>
    <message>
        <source>locUseConsumptionText</source>
        <translation>Considerare l'autoconsumo</translation>
    </message>
    <message>
        <source>locUseConsumptionDescription</source>
        <translation>Qui è possibile attivare la considerazione dell'autoconsumo.</translation>
    </message>
    <message>
        <source>locS0CounterConfigText</source>
        <translation>Configurazione del contatore S0</translation>
    </message>
    <message>
        <source>locS0CounterConfigDescription</source>
        <translation>Selezionare la variante di installazione utilizzata per il contatore S0.</translation>
    </message>
    <message>
        <source>locSystemPerformanceText</source>
        <translation>Potenza dell'impianto concordata (W)</translation>
    </message>
    <message>
        <source>locSystemPerformanceDescription</source>
        <translation>Inserire la potenza massima dell'impianto (W) concordata con il gestore di rete.</translation>
    </message>
    <message>
        <source>locS0PulseConstantText</source>
        <translation>Costante di impulsi del contatore S0 (imp/kWh)</translation>
    </message>
    <message>
        <source>locS0PulseConstantDescription</source>
        <translation>Inserire la costante di impulsi (imp/kWh) del contatore S0 utilizzato. È riportata sul contatore.</translation>
    </message>
    <message>
        <source>locCounterConfigOpt1Text</source>
        <translation>Contatore di consumo</translation>
    </message>
    <message>
        <source>locCounterConfigOpt2Text</source>
        <translation>Contatore di immissione</translation>
    </message>
    <message>
        <source>locPcBarFormat</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>locPcBarDeactivation</source>
        <translation>disattivato</translation>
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
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>locInverterDelete2Text</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>locInverterDelete3Text</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>locOrvaneDiscoveredMsg%1%2</source>
        <translation>È stato trovato un Pravik Lumo [%1] sull'interfaccia %2. Passare al Pravik Lumo Manager?</translation>
    </message>
    <message>
        <source>locOrvaneAlreadyConnected</source>
        <translation>Il dispositivo è già connesso a un'altra istanza del programma. Utilizzare una sola istanza alla volta.</translation>
    </message>
    <message>
        <source>locOrvanePortDenied %1</source>
        <translation>Non si dispone dell'autorizzazione per aprire l'interfaccia %1. Chiedere all'amministratore l'accesso in lettura e scrittura, quindi uscire e accedere di nuovo.</translation>
    </message>
    <message>
        <source>locOrvanePortDeniedGroup %1 %2</source>
        <translation>Non si dispone dell'autorizzazione per aprire l'interfaccia %1. Solo i membri del gruppo &quot;%2&quot; possono usarla: aggiungere il proprio utente a quel gruppo (come amministratore, ad esempio con usermod -aG), quindi uscire e accedere di nuovo.</translation>
    </message>
    <message>
        <source>locOrvaneRemovedMsg</source>
        <translation>Il dispositivo è stato scollegato.</translation>
    </message>
    <message>
        <source>locOrvaneDataSend</source>
        <translation>Le impostazioni sono state applicate.</translation>
    </message>
    <message>
        <source>locPreWizardText</source>
        <translation>Preparazione della procedura guidata di installazione. Attendere il completamento di tutti i controlli.</translation>
    </message>
    <message>
        <source>locOrvaneWizardFinished</source>
        <translation>La procedura guidata di installazione è stata completata correttamente.</translation>
    </message>
    <message>
        <source>locOrvaneWizardExit</source>
        <translation>La procedura guidata di installazione è stata interrotta.</translation>
    </message>
    <message>
        <source>locInvalidRevision</source>
        <translation>&lt;b&gt;Importante!&lt;/b&gt;&lt;br&gt;Il firmware di questo dispositivo non è completamente compatibile con questo programma. Le impostazioni non supportate dal firmware sono visualizzate in rosso.&lt;br&gt;Aggiornare il firmware del dispositivo. È comunque possibile continuare a lavorare come prima.</translation>
    </message>
    <message>
        <source>locFactoryResetMsg</source>
        <translation>Tutte le impostazioni verranno ripristinate. L'operazione non può essere annullata. Verranno cancellati anche la memoria errori e il registro del controllo di potenza. Continuare?</translation>
    </message>
    <message>
        <source>locInverter1DeleteMsg</source>
        <translation>Rimuovere davvero questo inverter? Tutti i dati dell'inverter raccolti sul dispositivo andranno persi definitivamente. I dati già trasferiti al portale vengono conservati.</translation>
    </message>
    <message>
        <source>locInverter2DeleteMsg</source>
        <translation>Rimuovere davvero questo inverter? Tutti i dati dell'inverter raccolti sul dispositivo andranno persi definitivamente. I dati già trasferiti al portale vengono conservati.</translation>
    </message>
    <message>
        <source>locInverter3DeleteMsg</source>
        <translation>Rimuovere davvero questo inverter? Tutti i dati dell'inverter raccolti sul dispositivo andranno persi definitivamente. I dati già trasferiti al portale vengono conservati.</translation>
    </message>
    <message>
        <source>locPreUpdateMb</source>
        <translation>Per garantire la stabilità del sistema, assicurarsi che non sia in corso una ricerca inverter. Le informazioni si trovano nella categoria "Inverter".

Avviare davvero l'aggiornamento adesso?</translation>
    </message>
    <message>
        <source>locUpdateDialog</source>
        <translation>File firmware</translation>
    </message>
    <message>
        <source>locUpdateProgressStep1</source>
        <translation>Preparazione dell'aggiornamento. Attendere...</translation>
    </message>
    <message>
        <source>locUpdateProgressStep2</source>
        <translation>Trasferimento dei dati del firmware. Attendere...</translation>
    </message>
    <message>
        <source>locUpdateProgressStep3</source>
        <translation>Fare clic su "Continua" per verificare i dati del firmware. Superata la verifica, il dispositivo si riavvia per completare l'aggiornamento. Al termine il dispositivo si ricollega automaticamente al sistema. Se nella memoria errori compare un errore della tabella dei tipi, occorre caricare nel dispositivo una nuova tabella dei tipi. Una tabella dei tipi adatta può essere fornita insieme al file firmware.</translation>
    </message>
    <message>
        <source>locUpdateProgressErrorStep1</source>
        <translation>Si è verificato un errore durante la preparazione dell'aggiornamento. Eseguire di nuovo l'aggiornamento.</translation>
    </message>
    <message>
        <source>locUpdateProgressErrorStep2</source>
        <translation>Il trasferimento dei dati del firmware non è riuscito. L'aggiornamento è stato interrotto. Ripetere la procedura.</translation>
    </message>
    <message>
        <source>locStartingUpdateCheck</source>
        <translation>Verifica dei dati del firmware. Attendere...</translation>
    </message>
    <message>
        <source>locUpdateCheckOemFailure</source>
        <translation>Si è tentato di installare una variante firmware non valida per questo dispositivo. Selezionare una variante valida. Assicurarsi che il tipo di inverter sia approvato per il dispositivo.</translation>
    </message>
    <message>
        <source>locUpdateCheckCrcFailure</source>
        <translation>Errore di trasmissione. Riprovare l'aggiornamento. Se l'errore persiste, contattare l'assistenza.</translation>
    </message>
    <message>
        <source>locUpdateCheckTimeoutFailure</source>
        <translation>Tempo scaduto. Eseguire di nuovo l'aggiornamento.</translation>
    </message>
    <message>
        <source>locInternalUpdateDialog</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep1</source>
        <translation>Preparazione dell'aggiornamento. Attendere...</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep2</source>
        <translation>Trasmissione dei dati. Attendere...</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressStep3</source>
        <translation>Aggiornamento riuscito. Fare clic su "Continua" per completare la procedura.</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressErrorStep1</source>
        <translation>Si è verificato un errore durante la preparazione dell'aggiornamento. Eseguire di nuovo l'aggiornamento.</translation>
    </message>
    <message>
        <source>locInternalUpdateProgressErrorStep2</source>
        <translation>Errore nella trasmissione dei dati. Eseguire di nuovo l'aggiornamento.</translation>
    </message>
    <message>
        <source>locUpdateInternalCheckCrcFailure</source>
        <translation>Il file tti selezionato è difettoso o non adatto alla versione firmware attuale.</translation>
    </message>
    <message>
        <source>locUpdateInternalCheckTimeoutFailure</source>
        <translation>Tempo scaduto. Eseguire di nuovo l'aggiornamento del file tti.</translation>
    </message>
    <message>
        <source>locTtiInvalid</source>
        <translation>Tabella dei tipi non valida</translation>
    </message>
    <message>
        <source>locUpdateFileInvalid</source>
        <translation>Il file selezionato non è un'immagine firmware valida.</translation>
    </message>
    <message>
        <source>locUpdateFileUnreadable</source>
        <translation>Impossibile leggere il file selezionato.</translation>
    </message>
    <message>
        <source>locUpdateCheckUnknownFailure %1</source>
        <translation>Il dispositivo non ha accettato l'aggiornamento (risultato del controllo %1). Eseguire di nuovo l'aggiornamento.</translation>
    </message>
    <message>
        <source>locExportBackup</source>
        <translation>Salva configurazione...</translation>
    </message>
    <message>
        <source>locImportBackup</source>
        <translation>Carica configurazione...</translation>
    </message>
    <message>
        <source>locBackupFiles</source>
        <translation>File di backup</translation>
    </message>
    <message>
        <source>locBackupWriteFailed %1</source>
        <translation>Non è stato possibile salvare la configurazione nel file %1.</translation>
    </message>
    <message>
        <source>locBackupReadFailed</source>
        <translation>Non è stato possibile leggere tutte le impostazioni dal dispositivo. Il backup non è stato salvato; il file è rimasto invariato.</translation>
    </message>
    <message>
        <source>locBackupImportEmpty</source>
        <translation>Il file non contiene alcuna configurazione caricabile. Nulla è stato inviato al dispositivo.</translation>
    </message>
    <message>
        <source>locBackupImportInvalid</source>
        <translation>Il file contiene impostazioni non valide. Nulla è stato inviato al dispositivo.</translation>
    </message>
    <message>
        <source>locBackupImportTooLarge</source>
        <translation>Il file è troppo grande per un backup di questo dispositivo. Nulla è stato inviato al dispositivo.</translation>
    </message>
    <message>
        <source>locRemovedSettingsCut %1</source>
        <translation>Il dispositivo è stato scollegato prima di confermare queste impostazioni: %1. Verificarle non appena è di nuovo collegato.</translation>
    </message>
    <message>
        <source>locRemovedImportCut %1</source>
        <translation>L'importazione non è stata completata: il dispositivo è stato scollegato prima di confermare queste impostazioni del backup: %1.</translation>
    </message>
    <message>
        <source>locRemovedSearchCut</source>
        <translation>La ricerca degli inverter non è stata completata, quindi la procedura guidata di installazione non è stata conclusa.</translation>
    </message>
    <message>
        <source>locRemovedUpdateCut</source>
        <translation>L'aggiornamento non è stato completato. Eseguire di nuovo l'aggiornamento non appena il dispositivo è collegato.</translation>
    </message>
    <message>
        <source>locExportNotSaved</source>
        <translation>Il backup non è stato salvato: la connessione al dispositivo è stata interrotta prima che potesse essere letto. Salvare di nuovo il backup non appena il dispositivo è collegato.</translation>
    </message>
    <message>
        <source>locImportNotLoaded</source>
        <translation>Il backup non è stato caricato: la connessione al dispositivo è stata interrotta prima che potesse essere inviato. Nulla è stato inviato al dispositivo. Caricare di nuovo il backup non appena il dispositivo è collegato.</translation>
    </message>
    <message>
        <source>locUpdateNotBegun</source>
        <translation>L'aggiornamento non è stato avviato: la connessione al dispositivo è stata interrotta prima che potesse iniziare. Avviare di nuovo l'aggiornamento non appena il dispositivo è collegato.</translation>
    </message>
    <message>
        <source>locUpdateNotStarted</source>
        <translation>L'aggiornamento non è stato avviato perché era aperto un altro messaggio. Chiuderlo e avviare di nuovo l'aggiornamento.</translation>
    </message>
    <message>
        <source>locBackupRestoreFailed %1</source>
        <translation>Non è stato possibile scrivere nel dispositivo queste impostazioni del backup: %1.</translation>
    </message>
    <message>
        <source>locBackupRestoreNotConfirmed %1</source>
        <translation>Il dispositivo non ha confermato queste impostazioni del backup: %1. Potrebbero essere state scritte.</translation>
    </message>
    <message>
        <source>locBackupRestoreNotSent %1</source>
        <translation>Non è stato possibile inviare queste impostazioni del backup al dispositivo: %1. Il dispositivo mantiene le impostazioni precedenti.</translation>
    </message>
    <message>
        <source>locBackupNotRestored %1</source>
        <translation>Queste parti del backup non sono state ripristinate, poiché questo programma non le invia al dispositivo: %1.</translation>
    </message>
    <message>
        <source>locLicenceText</source>
        <translation>Questo plug-in utilizza il modulo Qt Serial Port del toolkit Qt per il collegamento al dispositivo.

Qt Serial Port
Copyright (C) The Qt Company Ltd. e altri collaboratori.

Qt Serial Port è software libero: è possibile ridistribuirlo e/o modificarlo secondo i termini della GNU Lesser General Public License versione 3 pubblicata dalla Free Software Foundation.

È distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA, neppure la garanzia implicita di COMMERCIABILITÀ o IDONEITÀ A UNO SCOPO PARTICOLARE. Per i dettagli si veda la GNU Lesser General Public License.

Una copia della GNU Lesser General Public License dovrebbe essere stata fornita insieme a questo programma. In caso contrario, si veda https://www.gnu.org/licenses/. Fa fede solo il testo originale inglese della licenza.</translation>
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
        <translation>Annulla</translation>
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
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>locTcpConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locTcpDisconnected</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>locInetConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locInetDisconnected</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>locPortalConnected</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>locPortalDisconnected</source>
        <translation>non riuscito</translation>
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
        <translation>invertitore ondulare non connesso</translation>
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
        <translation>Tabella dei tipi non valida</translation>
    </message>
</context>
<context>
    <name>PcpMessageCommonError</name>
    <message>
        <source>locInverterCommunication</source>
        <translation>Inverter (com.)</translation>
    </message>
    <message>
        <source>locInverterError</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>locAlgError</source>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>locPortalError</source>
        <translation>Portale</translation>
    </message>
    <message>
        <source>locRseError</source>
        <translation>Ricevitore di telecomando centralizzato</translation>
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
        <translation>Potenza dell'impianto (kW): %1</translation>
    </message>
    <message>
        <source>locInstalledPowerLimitValue %1</source>
        <translation>Potenza totale di tutti gli inverter (W) %1</translation>
    </message>
    <message>
        <source>locRseErrorPayload Level:%1 Value:%2%</source>
        <translation>Livello di riduzione: %1
Immissione in rete massima: %2%</translation>
    </message>
</context>
<context>
    <name>PcpMessage</name>
    <message>
        <source>locAlgDayLong</source>
        <translation>Giorno troppo lungo</translation>
    </message>
    <message>
        <source>locAlgNightLong</source>
        <translation>Notte troppo lunga</translation>
    </message>
    <message>
        <source>locAlgPartialFailure</source>
        <translation>Guasto parziale dell'impianto</translation>
    </message>
    <message>
        <source>locAlgTotalFailure</source>
        <translation>Guasto totale dell'impianto</translation>
    </message>
    <message>
        <source>locAlgLowPower0</source>
        <translation>Potenza troppo bassa</translation>
    </message>
    <message>
        <source>locAlgLowPower1</source>
        <translation>Potenza troppo bassa</translation>
    </message>
    <message>
        <source>locAlgShadow</source>
        <translation>Ombreggiamento atipico</translation>
    </message>
    <message>
        <source>locInverterError1</source>
        <translation>Errore inverter (inv. 1)</translation>
    </message>
    <message>
        <source>locInverterError2</source>
        <translation>Errore inverter (inv. 2)</translation>
    </message>
    <message>
        <source>locInverterError3</source>
        <translation>Errore inverter (inv. 3)</translation>
    </message>
    <message>
        <source>locInverterComFail1</source>
        <translation>Errore di comunicazione (inv. 1)</translation>
    </message>
    <message>
        <source>locInverterComFail2</source>
        <translation>Errore di comunicazione (inv. 2)</translation>
    </message>
    <message>
        <source>locInverterComFail3</source>
        <translation>Errore di comunicazione (inv. 3)</translation>
    </message>
    <message>
        <source>locInverterInvalid1</source>
        <translation>Messaggio errato (inv. 1)</translation>
    </message>
    <message>
        <source>locInverterInvalid2</source>
        <translation>Messaggio errato (inv. 2)</translation>
    </message>
    <message>
        <source>locInverterInvalid3</source>
        <translation>Messaggio errato (inv. 3)</translation>
    </message>
    <message>
        <source>locInverterUnknownType1</source>
        <translation>Tipo di inverter sconosciuto</translation>
    </message>
    <message>
        <source>locInverterUnknownType2</source>
        <translation>Tipo di inverter sconosciuto</translation>
    </message>
    <message>
        <source>locInverterUnknownType3</source>
        <translation>Tipo di inverter sconosciuto</translation>
    </message>
    <message>
        <source>locRseMissingLink</source>
        <translation>Nessun collegamento</translation>
    </message>
    <message>
        <source>locRseUnknownSignal</source>
        <translation>Segnale sconosciuto</translation>
    </message>
    <message>
        <source>locPowercontrolLockChange</source>
        <translation>Controllo di potenza attivato/disattivato</translation>
    </message>
    <message>
        <source>locPowercontrolLevelChange</source>
        <translation>Modifica del livello di controllo di potenza</translation>
    </message>
    <message>
        <source>locPowercontrolTableChange</source>
        <translation>Modifica della configurazione del controllo di potenza</translation>
    </message>
    <message>
        <source>locAlgPowerLimit</source>
        <translation>Limite di potenza dell'impianto (&gt;15 kW) raggiunto</translation>
    </message>
    <message>
        <source>locPortalComUnreachable</source>
        <translation>Portale non raggiungibile</translation>
    </message>
    <message>
        <source>locPortalComJson</source>
        <translation>Errore dati</translation>
    </message>
    <message>
        <source>locInverterUnknownType</source>
        <translation>Tipo di inverter sconosciuto</translation>
    </message>
    <message>
        <source>locInverterTypeTable</source>
        <translation>Tabella dei tipi di inverter</translation>
    </message>
    <message>
        <source>locPortalComUnregistered</source>
        <translation>Non registrato nel portale</translation>
    </message>
    <message>
        <source>locInverterStatus1</source>
        <translation>Cambio di stato (inv. 1)</translation>
    </message>
    <message>
        <source>locInverterStatus2</source>
        <translation>Cambio di stato (inv. 2)</translation>
    </message>
    <message>
        <source>locInverterStatus3</source>
        <translation>Cambio di stato (inv. 3)</translation>
    </message>
    <message>
        <source>locPowercontrolOwnConChange</source>
        <translation>Autoconsumo modificato</translation>
    </message>
    <message>
        <source>locInstalledPowerLimit</source>
        <translation>Potenza dell'impianto concordata superata</translation>
    </message>
    <message>
        <source>locUnkownCode</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>PcpMessageCatError</name>
    <message>
        <source>locErrorDeactivatedInvCom</source>
        <translation>nessun inverter disponibile</translation>
    </message>
    <message>
        <source>locErrorDeactivatedInvInternal</source>
        <translation>nessun inverter disponibile</translation>
    </message>
    <message>
        <source>locErrorDeactivatedPortal</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>locErrorDeactivatedRse</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>locErrorDeactivatedCounter</source>
        <translation>disattivato</translation>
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
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>locErrorTextInvInternal</source>
        <translation>Inverter guasto</translation>
    </message>
    <message>
        <source>locErrorTextPortal</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>locErrorTextRse</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>locErrorTextCounter</source>
        <translation>Guasto contatore S0</translation>
    </message>
    <message>
        <source>loUnknownTextInvCom</source>
        <translation>Identificazione...</translation>
    </message>
    <message>
        <source>locUnknownTextInvInternal</source>
        <translation>Identificazione...</translation>
    </message>
    <message>
        <source>locUnknownTextPortal</source>
        <translation>Identificazione...</translation>
    </message>
    <message>
        <source>locUnknownTextRse</source>
        <translation>Identificazione...</translation>
    </message>
    <message>
        <source>locUnknownTextCounter</source>
        <translation>Identificazione...</translation>
    </message>
</context>
<context>
    <name>PcpMessageCommonPcLogEntry</name>
    <message>
        <source>locRseError</source>
        <translation>Controllo di potenza</translation>
    </message>
    <message>
        <source>locPcLogLock: %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>locPcLogLocked</source>
        <translation>Controllo di potenza attivato</translation>
    </message>
    <message>
        <source>locPcLogLockUnlocked</source>
        <translation>Controllo di potenza disattivato</translation>
    </message>
    <message>
        <source>locPcLogLockChange</source>
        <translation>Cambio interruttore</translation>
    </message>
    <message>
        <source>locPcLogLevel: %1%</source>
        <translation>Nuova potenza massima: %1%</translation>
    </message>
    <message>
        <source>locPcLogLevelChange</source>
        <translation>Livello modificato</translation>
    </message>
    <message>
        <source>locPcLogTable: 0x%1</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>locPcLogTableChange</source>
        <translation>Configurazione modificata</translation>
    </message>
    <message>
        <source>locPcLogOwnConActivated</source>
        <translation>Autoconsumo attivato</translation>
    </message>
    <message>
        <source>locPcLogOwnConDeactivated</source>
        <translation>Autoconsumo disattivato</translation>
    </message>
    <message>
        <source>locPcLogOwnConChange</source>
        <translation>Autoconsumo modificato</translation>
    </message>
    <message>
        <source>%1: locUnkownCode</source>
        <translation>Nuovo limite con valore non valido: %1</translation>
    </message>
</context>
<context>
    <name>VendorDataManager</name>
    <message>
        <source>[%1]:locUnknownError</source>
        <translation>Errore [%1]</translation>
    </message>
    <message>
        <source>[%1]:locUnknownState</source>
        <translation>Stato [%1]</translation>
    </message>
</context>
</TS>
