<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CourseName</name>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="16"/>
        <source>free flight</source>
        <translation>volo libero</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="19"/>
        <location filename="../src/scoring/ScoringRules.cpp" line="63"/>
        <source>free triangle</source>
        <translation>triangolo libero</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="23"/>
        <location filename="../src/scoring/ScoringRules.cpp" line="49"/>
        <location filename="../src/scoring/ScoringRules.cpp" line="69"/>
        <source>FAI triangle</source>
        <translation>triangolo FAI</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="28"/>
        <source>closed free triangle</source>
        <translation>triangolo libero chiuso</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="32"/>
        <source>closed FAI triangle</source>
        <translation>triangolo FAI chiuso</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="40"/>
        <source>distance 3 points</source>
        <translation>distanza su 3 punti</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="43"/>
        <source>flat triangle</source>
        <translation>triangolo piatto</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="59"/>
        <source>free distance around 3 turnpoints</source>
        <translation>distanza libera su 3 punti di virata</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="108"/>
        <source>out-and-return &gt;= 35 km</source>
        <translation>andata e ritorno ≥ 35 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="109"/>
        <source>out-and-return &gt;= 15 km</source>
        <translation>andata e ritorno ≥ 15 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="110"/>
        <source>out-and-return &gt;= 5 km (clubs)</source>
        <translation>andata e ritorno ≥ 5 km (club)</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="111"/>
        <source>turnpoint flight</source>
        <translation>volo con punti di virata</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="116"/>
        <source>flat triangle &gt;= 35 km</source>
        <translation>triangolo piatto ≥ 35 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="117"/>
        <source>flat triangle &gt;= 15 km</source>
        <translation>triangolo piatto ≥ 15 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="118"/>
        <source>flat triangle &gt;= 5 km (clubs)</source>
        <translation>triangolo piatto ≥ 5 km (club)</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="119"/>
        <source>FAI triangle &gt;= 25 km</source>
        <translation>triangolo FAI ≥ 25 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="120"/>
        <source>FAI triangle &gt;= 15 km</source>
        <translation>triangolo FAI ≥ 15 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="121"/>
        <source>FAI triangle &gt;= 5 km (clubs)</source>
        <translation>triangolo FAI ≥ 5 km (club)</translation>
    </message>
</context>
<context>
    <name>DeviceConnection</name>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="161"/>
        <source>Error opening the device</source>
        <translation>Errore nell&apos;apertura del dispositivo</translation>
    </message>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="162"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="163"/>
        <source>The device is probably open by the system. Try to disconnect and reconnect it again, make sure no one else is using it</source>
        <translation>Il dispositivo è probabilmente aperto dal sistema. Prova a scollegarlo e a ricollegarlo, assicurandoti che nessun altro lo stia usando</translation>
    </message>
</context>
<context>
    <name>DisconnectionDetail</name>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="25"/>
        <source>The instrument was disconnected during the downloads.</source>
        <translation>Lo strumento è stato scollegato durante gli scaricamenti.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="28"/>
        <source>The instrument was disconnected during the programming.</source>
        <translation>Lo strumento è stato scollegato durante la programmazione.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="31"/>
        <source>The instrument was disconnected during the download.</source>
        <translation>Lo strumento è stato scollegato durante lo scaricamento.</translation>
    </message>
</context>
<context>
    <name>ExportRefusal</name>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="18"/>
        <source>Pilot</source>
        <translation>Pilota</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="19"/>
        <source>Glider type</source>
        <translation>Tipo di ala</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="20"/>
        <source>Glider ID</source>
        <translation>Immatricolazione</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="21"/>
        <source>Competition ID</source>
        <translation>Sigla di gara</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="22"/>
        <source>Competition class</source>
        <translation>Classe di gara</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="23"/>
        <source>Site</source>
        <translation>Sito</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="57"/>
        <source>The pilot data field &quot;%1&quot; holds a control character (such as a line break), which an IGC file cannot carry. Change it with Pilot Data… and save again. Nothing was saved.</source>
        <translation>Il campo «%1» dei dati pilota contiene un carattere di controllo (come un a capo), che un file IGC non può contenere. Modificalo con Dati pilota… e salva di nuovo. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="62"/>
        <source>The flight header&apos;s &quot;%1&quot; holds a control character (such as a line break), which an IGC file cannot carry. Nothing was saved.</source>
        <translation>Il campo «%1» dell&apos;intestazione del volo contiene un carattere di controllo (come un a capo), che un file IGC non può contenere. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="70"/>
        <source>The file would hold characters outside 7-bit text, which it cannot carry. Nothing was saved.</source>
        <translation>Il file conterrebbe caratteri al di fuori del testo a 7 bit, che non può contenere. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="73"/>
        <source>The pilot data field &quot;%1&quot; holds characters outside 7-bit text, which a flight file cannot carry. Change it with Pilot Data… and save again. Nothing was saved.</source>
        <translation>Il campo «%1» dei dati pilota contiene caratteri al di fuori del testo a 7 bit, che un file di volo non può contenere. Modificalo con Dati pilota… e salva di nuovo. Non è stato salvato nulla.</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <location filename="../src/app/dialogs/OpenDialog.cpp" line="12"/>
        <source>%1 files (*.%2 *.%1)</source>
        <translation>File %1 (*.%2 *.%1)</translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <location filename="../src/app/dialogs/SaveDialog.cpp" line="28"/>
        <source>%1 files (*.%2)</source>
        <translation>File %1 (*.%2)</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <location filename="../src/update/FirmwareImage.h" line="63"/>
        <source>The firmware file is not correct</source>
        <translation>Il file del firmware non è corretto</translation>
    </message>
</context>
<context>
    <name>FirmwareImageRefusal</name>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="54"/>
        <source>the image holds a byte above 127</source>
        <translation>l&apos;immagine contiene un byte superiore a 127</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="56"/>
        <source>the image holds no line beginning with S</source>
        <translation>l&apos;immagine non contiene alcuna riga che inizi con S</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="59"/>
        <source>line number %1 is not a well-formed S-record</source>
        <translation>la riga numero %1 non è un record S ben formato</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="62"/>
        <source>the image holds no data record (S1, S2 or S3)</source>
        <translation>l&apos;immagine non contiene alcun record di dati (S1, S2 o S3)</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="65"/>
        <source>the image ends without a termination record (S7, S8 or S9): it may be cut short</source>
        <translation>l&apos;immagine termina senza un record di chiusura (S7, S8 o S9): potrebbe essere troncata</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="69"/>
        <source>line number %1 is a second termination record</source>
        <translation>la riga numero %1 è un secondo record di chiusura</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="72"/>
        <source>line number %1 comes after the termination record</source>
        <translation>la riga numero %1 viene dopo il record di chiusura</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="75"/>
        <source>line number %1 counts other data records than the image holds</source>
        <translation>la riga numero %1 conta un numero di record di dati diverso da quello dell&apos;immagine</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="78"/>
        <source>the image is empty</source>
        <translation>l&apos;immagine è vuota</translation>
    </message>
</context>
<context>
    <name>FlightReadout</name>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="58"/>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="60"/>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="62"/>
        <source>Pressure alt.</source>
        <translation>Quota baro</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="64"/>
        <source>GPS alt.</source>
        <translation>Quota GPS</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="66"/>
        <source>Climb 10 s</source>
        <translation>Salita 10 s</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="68"/>
        <source>Climb last fix</source>
        <translation>Salita ult. punto</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="70"/>
        <source>Ground speed</source>
        <translation>Vel. al suolo</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="72"/>
        <source>From launch</source>
        <translation>Dal decollo</translation>
    </message>
</context>
<context>
    <name>FlightView</name>
    <message>
        <location filename="../src/app/flightview/FlightView.ui" line="32"/>
        <source>Whole Flight</source>
        <translation>Volo intero</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.ui" line="33"/>
        <source>Show the whole flight again (Esc); drag across the charts to show a part</source>
        <translation>Mostra di nuovo il volo intero (Esc); trascina sui grafici per mostrarne una parte</translation>
    </message>
</context>
<context>
    <name>FlightsPane</name>
    <message>
        <location filename="../src/app/flights/FlightsPane.ui" line="29"/>
        <source>Flights</source>
        <translation>Voli</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsPane.ui" line="91"/>
        <source>Save New Flights…</source>
        <translation>Salva nuovi voli…</translation>
    </message>
</context>
<context>
    <name>FlightsProgressSheet</name>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="14"/>
        <source>Save New Flights</source>
        <translation>Salva nuovi voli</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="35"/>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="52"/>
        <source>Saving new flights</source>
        <translation>Salvataggio dei nuovi voli</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="77"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>IgcFileWriter</name>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="173"/>
        <source>logger identifier</source>
        <translation>identificativo del logger</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="174"/>
        <source>Pilot</source>
        <translation>Pilota</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="175"/>
        <source>Glider type</source>
        <translation>Tipo di ala</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="176"/>
        <source>Glider ID</source>
        <translation>Immatricolazione</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="177"/>
        <source>GPS datum</source>
        <translation>Datum GPS</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="178"/>
        <source>recorder type</source>
        <translation>tipo di registratore</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="179"/>
        <source>GPS receiver</source>
        <translation>Ricevitore GPS</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="180"/>
        <source>pressure sensor</source>
        <translation>sensore di pressione</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="181"/>
        <source>Competition ID</source>
        <translation>Sigla di gara</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="182"/>
        <source>Competition class</source>
        <translation>Classe di gara</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="184"/>
        <source>Site</source>
        <translation>Sito</translation>
    </message>
</context>
<context>
    <name>LogbookPane</name>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="11"/>
        <source>Only the flights of one year</source>
        <translation>Solo i voli di un anno</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="18"/>
        <source>Only the flights of one glider</source>
        <translation>Solo i voli di un&apos;ala</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="25"/>
        <source>Only the flights from one site</source>
        <translation>Solo i voli da un sito</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="32"/>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="35"/>
        <source>Search glider, site, pilot, comment, file</source>
        <translation>Cerca ala, sito, pilota, commento, file</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="51"/>
        <source>Logbook</source>
        <translation>Libretto di volo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="87"/>
        <source>Totals per year</source>
        <translation>Totali per anno</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="92"/>
        <source>Totals per glider</source>
        <translation>Totali per ala</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="97"/>
        <source>Totals per site</source>
        <translation>Totali per sito</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="105"/>
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="141"/>
        <source>Add to Logbook…</source>
        <translation>Aggiungi voli…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/app/MainWindow.ui" line="65"/>
        <source>Device is not connected</source>
        <translation>Dispositivo non collegato</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="81"/>
        <source>To install newer firmware, choose Device ▸ Update Firmware from File…</source>
        <translation>Per installare un firmware più recente, scegli Dispositivo ▸ Aggiorna firmware da file…</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="101"/>
        <location filename="../src/app/MainWindow.ui" line="129"/>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="126"/>
        <location filename="../src/app/MainWindow.ui" line="132"/>
        <source>Battery level when the instrument was connected</source>
        <translation>Livello della batteria quando lo strumento è stato collegato</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="167"/>
        <source>Fli&amp;ght:</source>
        <translation>V&amp;olo:</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="184"/>
        <source>Track format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="191"/>
        <source>Track format</source>
        <translation>Formato della traccia</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="212"/>
        <source>&amp;KML (map track)</source>
        <translation>&amp;KML (per mappe)</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="219"/>
        <source>&amp;IGC (flight file)</source>
        <translation>&amp;IGC (file di volo)</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="244"/>
        <source>&amp;Pilot Data…</source>
        <translation>Dati &amp;pilota…</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="258"/>
        <source>Save &amp;Logbook…</source>
        <translation>Salva &amp;libretto…</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="265"/>
        <source>Save &amp;Track…</source>
        <translation>Salva &amp;traccia…</translation>
    </message>
</context>
<context>
    <name>PilotDataWindowController</name>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="14"/>
        <source>Pilot Data</source>
        <translation>Dati pilota</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="35"/>
        <source>Kept in the instrument; flight files take their header lines from it.</source>
        <translation>Conservati nello strumento; i file di volo ne prendono le righe d&apos;intestazione.</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="59"/>
        <source>Pilot:</source>
        <translation>Pilota:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="72"/>
        <source>FR serial number:</source>
        <translation>N. di serie del registratore:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="92"/>
        <source>Glider type:</source>
        <translation>Tipo di ala:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="105"/>
        <source>Glider ID:</source>
        <translation>Immatricolazione:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="118"/>
        <source>Competition class:</source>
        <translation>Classe di gara:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="131"/>
        <source>Competition ID:</source>
        <translation>Sigla di gara:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="144"/>
        <source>Site:</source>
        <translation>Sito:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="157"/>
        <source>Pilot info:</source>
        <translation>Info pilota:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="181"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="191"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <location filename="../src/app/connection/PortChooser.cpp" line="25"/>
        <source>Connect to Port</source>
        <translation>Connetti alla porta</translation>
    </message>
    <message>
        <location filename="../src/app/connection/PortChooser.cpp" line="26"/>
        <source>Serial device of the instrument:</source>
        <translation>Dispositivo seriale dello strumento:</translation>
    </message>
</context>
<context>
    <name>PreferencesWindowController</name>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="14"/>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="20"/>
        <source>Flights folder (Save New Flights saves here; the flights table marks the flights it holds):</source>
        <translation>Cartella dei voli (Salva nuovi voli li salva qui; la tabella dei voli segna quelli che contiene):</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="45"/>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="59"/>
        <source>Save New Flights saves &amp;as:</source>
        <translation>Salva nuovi voli li salva &amp;come:</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="68"/>
        <source>IGC files</source>
        <translation>File IGC</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="69"/>
        <source>KML tracks</source>
        <translation>Tracce KML</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="84"/>
        <source>&amp;Map under the flight (tile server URL with {z}, {x} and {y}, or an MBTiles file):</source>
        <translation>&amp;Mappa sotto il volo (URL di un server di tile con {z}, {x} e {y}, oppure un file MBTiles):</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="100"/>
        <source>Tile server</source>
        <translation>Server di tile</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="101"/>
        <source>MBTiles file</source>
        <translation>File MBTiles</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="102"/>
        <source>No map</source>
        <translation>Nessuna mappa</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="108"/>
        <source>Tile server URL or MBTiles file</source>
        <translation>URL del server di tile o file MBTiles</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="123"/>
        <source>Logbook library file (every flight added to the logbook is indexed here; created when missing):</source>
        <translation>File archivio del libretto di volo (vi è registrato ogni volo aggiunto al libretto; creato se manca):</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="155"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="165"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Prompt</name>
    <message>
        <location filename="../src/app/dialogs/Prompt.cpp" line="38"/>
        <location filename="../src/app/dialogs/Prompt.h" line="30"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <location filename="../src/app/WindowLayout.cpp" line="28"/>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="36"/>
        <source>date unknown</source>
        <translation>data sconosciuta</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="48"/>
        <source>altitudes from the pressure sensor</source>
        <translation>quote dal sensore di pressione</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="50"/>
        <source>altitudes from GPS (no pressure sensor)</source>
        <translation>quote dal GPS (nessun sensore di pressione)</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="54"/>
        <source>no altitudes</source>
        <translation>nessuna quota</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <location filename="../src/app/flightview/ScoreText.cpp" line="10"/>
        <source>no course counts</source>
        <translation>nessun percorso valido</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/ScoreText.cpp" line="29"/>
        <source>%1, %2 km × %3 = %4 points</source>
        <translation>%1, %2 km × %3 = %4 punti</translation>
    </message>
</context>
<context>
    <name>TrackDownloadSheet</name>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="14"/>
        <source>Save Track</source>
        <translation>Salva traccia</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="35"/>
        <source>Downloading the track…</source>
        <translation>Scaricamento della traccia…</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="45"/>
        <source>Track download</source>
        <translation>Scaricamento della traccia</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="104"/>
        <source>Cancel the download and quit?</source>
        <translation>Annullare lo scaricamento e uscire?</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="123"/>
        <source>C&amp;ontinue Download</source>
        <translation>&amp;Continua a scaricare</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="130"/>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="151"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>UpdateWindowController</name>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="14"/>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="51"/>
        <source>Installing firmware</source>
        <translation>Installazione del firmware</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="61"/>
        <source>The new firmware is being written into the instrument. Do not disconnect it until it restarts.</source>
        <translation>Il nuovo firmware viene scritto nello strumento. Non scollegarlo finché non si riavvia.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="71"/>
        <source>Firmware programming</source>
        <translation>Programmazione del firmware</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="106"/>
        <source>Downloading firmware</source>
        <translation>Scaricamento del firmware</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="116"/>
        <source>The new firmware is being downloaded. It is installed on the instrument as soon as the download has completed.</source>
        <translation>Il nuovo firmware è in fase di scaricamento. Verrà installato nello strumento appena lo scaricamento sarà completato.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="126"/>
        <source>Firmware download</source>
        <translation>Scaricamento del firmware</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="161"/>
        <source>Downloading software</source>
        <translation>Scaricamento del software</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="171"/>
        <source>The new version of the application is being downloaded.</source>
        <translation>È in corso lo scaricamento della nuova versione dell&apos;applicazione.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="181"/>
        <source>Software download</source>
        <translation>Scaricamento del software</translation>
    </message>
</context>
<context>
    <name>tdl::AppDelegate</name>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="59"/>
        <location filename="../src/app/AppDelegateHelp.cpp" line="43"/>
        <location filename="../src/app/AppDelegateHelp.cpp" line="66"/>
        <source>Checking for updates…</source>
        <translation>Ricerca di aggiornamenti…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="184"/>
        <location filename="../src/app/AppDelegate.cpp" line="368"/>
        <location filename="../src/app/AppDelegate.cpp" line="419"/>
        <location filename="../src/app/AppDelegate.cpp" line="423"/>
        <location filename="../src/app/AppDelegate.cpp" line="446"/>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="19"/>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="48"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="185"/>
        <source>Open IGC File</source>
        <translation>Apri file IGC</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="194"/>
        <source>Add to Logbook</source>
        <translation>Aggiungi al libretto di volo</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="195"/>
        <source>IGC files (*.igc *.IGC);;All files (*)</source>
        <translation>File IGC (*.igc *.IGC);;Tutti i file (*)</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="199"/>
        <source>Export the logbook for spreadsheets</source>
        <translation>Esporta il libretto di volo per fogli di calcolo</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="256"/>
        <source>&amp;Device</source>
        <translation>&amp;Dispositivo</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="277"/>
        <source>&amp;Flight</source>
        <translation>&amp;Volo</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="278"/>
        <source>&amp;Map</source>
        <translation>&amp;Mappa</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="279"/>
        <source>&amp;Charts</source>
        <translation>&amp;Grafici</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="280"/>
        <source>&amp;Instrument</source>
        <translation>&amp;Strumento</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357"/>
        <source>A software update is available</source>
        <translation>È disponibile un aggiornamento del software</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357"/>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357"/>
        <location filename="../src/app/AppDelegate.cpp" line="381"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="358"/>
        <source>It is strongly recommended to use the latest software. Please click &quot;Download&quot; to start downloading the new software (current version is %1, new version is %2)</source>
        <translation>Si consiglia vivamente di usare il software più recente. Fai clic su «Scarica» per scaricare il nuovo software (versione attuale %1, nuova versione %2)</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="368"/>
        <source>No web browser could be opened</source>
        <translation>Impossibile aprire un browser web</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="369"/>
        <source>Open %1 in a web browser to download TDL %2.</source>
        <translation>Apri %1 in un browser web per scaricare TDL %2.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="381"/>
        <source>A firmware update is available</source>
        <translation>È disponibile un aggiornamento del firmware</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="381"/>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="382"/>
        <source>It is strongly recommended to use the latest firmware. Please click &quot;Update&quot; to start downloading the new firmware. After the downloading has completed, it will be installed on the device automatically. Make sure you do not disconnect the device during the update process (current version is %1, new version is %2)</source>
        <translation>Si consiglia vivamente di usare il firmware più recente. Fai clic su «Aggiorna» per scaricare il nuovo firmware. Al termine dello scaricamento verrà installato automaticamente nel dispositivo. Non scollegare il dispositivo durante l&apos;aggiornamento (versione attuale %1, nuova versione %2)</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="419"/>
        <source>Error initializing device</source>
        <translation>Errore nell&apos;inizializzazione del dispositivo</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="420"/>
        <source>Device initialization function returned error</source>
        <translation>La funzione di inizializzazione del dispositivo ha restituito un errore</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="423"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="423"/>
        <source>Error getting device info</source>
        <translation>Errore nella lettura delle informazioni del dispositivo</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="429"/>
        <source>The firmware your device has installed (%1) is too old. Please update it.</source>
        <translation>Il firmware installato nel dispositivo (%1) è troppo vecchio. Aggiornalo.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="440"/>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="46"/>
        <source>Pilot: %1</source>
        <translation>Pilota: %1</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="442"/>
        <source>Serial Number: %1
Device Firmware: %2</source>
        <translation>Numero di serie: %1
Firmware del dispositivo: %2</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="446"/>
        <source>Error downloading flights list</source>
        <translation>Errore nello scaricamento dell&apos;elenco dei voli</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="447"/>
        <source>Make sure device has the latest firmware version</source>
        <translation>Assicurati che il dispositivo abbia l&apos;ultima versione del firmware</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="470"/>
        <source>Device is not connected</source>
        <translation>Dispositivo non collegato</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="479"/>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="507"/>
        <source>Battery: %1.%2 V</source>
        <translation>Batteria: %1,%2 V</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="511"/>
        <source>Battery %1 V</source>
        <translation>Batteria %1 V</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="517"/>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="15"/>
        <source>TDL %1, the desktop companion of the Tovrin GPS flight instrument.

Licence: %2. TDL is free software: you may share and change it under the terms of the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>TDL %1, il programma desktop che accompagna lo strumento di volo GPS Tovrin.

Licenza: %2. TDL è software libero: puoi condividerlo e modificarlo secondo i termini della GNU General Public License, versione 3 o successiva. Viene fornito senza alcuna garanzia.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="24"/>
        <source>Instrument: serial number %1, firmware %2</source>
        <translation>Strumento: numero di serie %1, firmware %2</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="28"/>
        <source>No instrument is connected.</source>
        <translation>Nessuno strumento collegato.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="34"/>
        <source>About TDL</source>
        <translation>Informazioni su TDL</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="52"/>
        <source>TDL %1 is up to date.</source>
        <translation>TDL %1 è aggiornato.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="60"/>
        <source>Connect the instrument to check its firmware.</source>
        <translation>Collega lo strumento per verificarne il firmware.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="75"/>
        <source>The instrument&apos;s firmware %1 is up to date.</source>
        <translation>Il firmware %1 dello strumento è aggiornato.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="86"/>
        <source>The published versions could not be read: the update server did not answer as expected. Try again later.</source>
        <translation>Impossibile leggere le versioni pubblicate: il server degli aggiornamenti non ha risposto come previsto. Riprova più tardi.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="89"/>
        <source>Updates could not be checked</source>
        <translation>Impossibile verificare gli aggiornamenti</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="89"/>
        <source>No updates are available</source>
        <translation>Nessun aggiornamento disponibile</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="19"/>
        <source>The pilot data could not be read</source>
        <translation>Impossibile leggere i dati pilota</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="20"/>
        <source>The instrument did not send its pilot data, so it cannot be edited now. Nothing was changed in the instrument.</source>
        <translation>Lo strumento non ha inviato i dati pilota, quindi ora non è possibile modificarli. Nello strumento non è stato cambiato nulla.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="48"/>
        <source>The pilot data could not be stored</source>
        <translation>Impossibile memorizzare i dati pilota</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="49"/>
        <source>The instrument did not accept the pilot data. The pilot name shown is what it holds now.</source>
        <translation>Lo strumento non ha accettato i dati pilota. Il nome del pilota mostrato è quello che contiene ora.</translation>
    </message>
</context>
<context>
    <name>tdl::BarogramView</name>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="79"/>
        <source>Pressure altitude</source>
        <translation>Quota barometrica</translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="80"/>
        <source>GPS altitude</source>
        <translation>Quota GPS</translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="81"/>
        <source>Climb (10 s)</source>
        <translation>Salita (10 s)</translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="83"/>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="84"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="86"/>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
</context>
<context>
    <name>tdl::ConnectionController</name>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="174"/>
        <source>Waiting for the instrument to restart…</source>
        <translation>In attesa del riavvio dello strumento…</translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="188"/>
        <source>The instrument did not come back: use Device ▸ Reconnect.</source>
        <translation>Lo strumento non si è ricollegato: usa Dispositivo ▸ Riconnetti.</translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="199"/>
        <source>&amp;Connect to Port…</source>
        <translation>&amp;Connetti alla porta…</translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="202"/>
        <source>&amp;Reconnect</source>
        <translation>&amp;Riconnetti</translation>
    </message>
</context>
<context>
    <name>tdl::ExportController</name>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="129"/>
        <source>Downloading the track of flight %1…</source>
        <translation>Scaricamento della traccia del volo %1…</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/export/ExportController.cpp" line="135"/>
        <source>Downloading the track of flight %1: %Ln bytes received…</source>
        <translation>
            <numerusform>Scaricamento della traccia del volo %1: %Ln byte ricevuto…</numerusform>
            <numerusform>Scaricamento della traccia del volo %1: %Ln byte ricevuti…</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="160"/>
        <source>Error dowloading track log</source>
        <translation>Errore nello scaricamento della traccia</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="160"/>
        <location filename="../src/app/export/ExportController.cpp" line="173"/>
        <location filename="../src/app/export/ExportController.cpp" line="195"/>
        <location filename="../src/app/export/ExportController.cpp" line="217"/>
        <location filename="../src/app/export/ExportController.cpp" line="233"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="161"/>
        <location filename="../src/app/export/ExportController.cpp" line="196"/>
        <source>Make sure device has the latest firmware version</source>
        <translation>Assicurati che il dispositivo abbia l&apos;ultima versione del firmware</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="173"/>
        <location filename="../src/app/export/ExportController.cpp" line="217"/>
        <location filename="../src/app/export/ExportController.cpp" line="233"/>
        <source>The file could not be saved</source>
        <translation>Impossibile salvare il file</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="180"/>
        <source>Exporting IGC file</source>
        <translation>Esportazione del file IGC</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="180"/>
        <source>Exporting KML file</source>
        <translation>Esportazione del file KML</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="195"/>
        <source>Error dowloading logbook</source>
        <translation>Errore nello scaricamento del libretto di volo</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="202"/>
        <source>Exporting flight records into a CSV file</source>
        <translation>Esportazione dei dati dei voli in un file CSV</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="226"/>
        <source>Saved %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="234"/>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation>Impossibile scrivere %1: %2. Non è stato salvato nulla.</translation>
    </message>
</context>
<context>
    <name>tdl::FirmwareController</name>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="114"/>
        <source>&amp;Update Firmware from File…</source>
        <translation>Aggiorna &amp;firmware da file…</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="129"/>
        <source>Firmware updated to %1</source>
        <translation>Firmware aggiornato alla versione %1</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="176"/>
        <source>Error downloading firmware</source>
        <translation>Errore nello scaricamento del firmware</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="176"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="177"/>
        <source>There was a problem downloading firmware update. Network problems? Try again later</source>
        <translation>Si è verificato un problema nello scaricamento dell&apos;aggiornamento del firmware. Problemi di rete? Riprova più tardi</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="190"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="215"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="226"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="271"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="191"/>
        <source>Nothing was sent to the instrument: %1.</source>
        <translation>Non è stato inviato nulla allo strumento: %1.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="206"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Update Firmware from File</source>
        <translation>Aggiorna firmware da file</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="216"/>
        <source>Firmware images are .s19 files; %1 was not read and nothing was sent to the instrument.</source>
        <translation>Le immagini del firmware sono file .s19; %1 non è stato letto e non è stato inviato nulla allo strumento.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="226"/>
        <source>The firmware file could not be read</source>
        <translation>Impossibile leggere il file del firmware</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="227"/>
        <source>%1 was not read: %2. Nothing was sent to the instrument.</source>
        <translation>%1 non è stato letto: %2. Non è stato inviato nulla allo strumento.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="241"/>
        <source>Program %1 into the instrument %2? Do not unplug it until it restarts.</source>
        <translation>Programmare %1 nello strumento %2? Non scollegarlo finché non si riavvia.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="271"/>
        <source>Oops!</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="271"/>
        <source>Firmware updating error!</source>
        <translation>Errore nell&apos;aggiornamento del firmware!</translation>
    </message>
</context>
<context>
    <name>tdl::FlightChartsView</name>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="91"/>
        <source>Charts</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="216"/>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="351"/>
        <source>No flight</source>
        <translation>Nessun volo</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="229"/>
        <source>pressure altitude %1 to %2 m</source>
        <translation>quota barometrica da %1 a %2 m</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="233"/>
        <source>GPS altitude %1 to %2 m</source>
        <translation>quota GPS da %1 a %2 m</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="237"/>
        <source>climb over 10 s %1 to %2 m/s</source>
        <translation>salita su 10 s da %1 a %2 m/s</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="241"/>
        <source>ground speed up to %1 km/h</source>
        <translation>velocità al suolo fino a %1 km/h</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="243"/>
        <source>%1 to %2 UTC</source>
        <translation>dalle %1 alle %2 UTC</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="244"/>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="244"/>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="396"/>
        <source>Climb (10 s), m/s</source>
        <translation>Salita (10 s), m/s</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="396"/>
        <source>Ground speed, km/h</source>
        <translation>Velocità al suolo, km/h</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="451"/>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="482"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="509"/>
        <source>Pressure altitude</source>
        <translation>Quota barometrica</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="512"/>
        <source>GPS altitude</source>
        <translation>Quota GPS</translation>
    </message>
</context>
<context>
    <name>tdl::FlightPreviewController</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewController.cpp" line="73"/>
        <source>&amp;Open IGC…</source>
        <translation>&amp;Apri IGC…</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/preview/FlightPreviewController.cpp" line="123"/>
        <source>%Ln fixes: open the flight&apos;s IGC file to view it.</source>
        <translation>
            <numerusform>%Ln punto: apri il file IGC del volo per visualizzarlo.</numerusform>
            <numerusform>%Ln punti: apri il file IGC del volo per visualizzarlo.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewController.h" line="35"/>
        <source>The IGC file could not be read</source>
        <translation>Impossibile leggere il file IGC</translation>
    </message>
</context>
<context>
    <name>tdl::FlightPreviewPane</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="19"/>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="20"/>
        <source>Highest</source>
        <translation>Quota massima</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="21"/>
        <source>Lowest</source>
        <translation>Quota minima</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="22"/>
        <source>Best climb</source>
        <translation>Salita massima</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="23"/>
        <source>Worst sink</source>
        <translation>Discesa massima</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="24"/>
        <source>Launch to landing</source>
        <translation>Decollo–atterraggio</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="25"/>
        <source>Furthest from launch</source>
        <translation>Dist. max dal decollo</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="26"/>
        <source>Track length</source>
        <translation>Lunghezza traccia</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="96"/>
        <source>No flight</source>
        <translation>Nessun volo</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="98"/>
        <source>Open an IGC file (File ▸ Open IGC…) or drop one on the window to preview it.</source>
        <translation>Apri un file IGC (File ▸ Apri IGC…) o trascinane uno sulla finestra per vederne l&apos;anteprima.</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="129"/>
        <source>logger %1</source>
        <translation>logger %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="131"/>
        <source>%Ln fixes</source>
        <translation>
            <numerusform>%Ln punto</numerusform>
            <numerusform>%Ln punti</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="134"/>
        <source>fixes no glider can fly, left out of the figures: %L1</source>
        <translation>punti impossibili in volo, esclusi dai valori: %L1</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="138"/>
        <source>the file ends inside a fix, read up to line %L1</source>
        <translation>il file termina a metà di un punto, letto fino alla riga %L1</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="177"/>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="179"/>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="185"/>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="192"/>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="188"/>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="199"/>
        <source>%1 m/s</source>
        <translation>%1 m/s</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="201"/>
        <source>%1%2 m/s</source>
        <translation>%1%2 m/s</translation>
    </message>
</context>
<context>
    <name>tdl::FlightView</name>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="85"/>
        <source>Flight</source>
        <translation>Volo</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="87"/>
        <source>The arrow keys move the cursor fix by fix, Page Up and Page Down by a minute, Home and End to the ends; Shift+Home shows the part before the cursor, Shift+End the part after it, Escape the whole flight; + and - zoom the map, Ctrl+arrow keys move it.</source>
        <translation>I tasti freccia spostano il cursore di punto in punto, Pag su e Pag giù di un minuto, Home e Fine agli estremi; Maiusc+Home mostra la parte prima del cursore, Maiusc+Fine quella dopo, Esc tutto il volo; + e - ingrandiscono la mappa, Ctrl+frecce la spostano.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="149"/>
        <source>Open an IGC file, or choose a flight in the flights table.</source>
        <translation>Apri un file IGC o scegli un volo nella tabella dei voli.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="211"/>
        <source>%1 score: working it out…</source>
        <translation>Punteggio %1: calcolo in corso…</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="213"/>
        <source>%1 score: no fix with a position</source>
        <translation>Punteggio %1: nessun punto con una posizione</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="215"/>
        <source>%1 score: %2</source>
        <translation>Punteggio %1: %2</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="217"/>
        <source>%1 (not proven optimal: the search ran out of time)</source>
        <translation>%1 (ottimalità non dimostrata: la ricerca ha esaurito il tempo)</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsController</name>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="120"/>
        <source>Flight %1: the track could not be downloaded.</source>
        <translation>Volo %1: impossibile scaricare la traccia.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="125"/>
        <source>Flight %1: %2 was written for another flight of this run.</source>
        <translation>Volo %1: %2 è stato scritto per un altro volo di questa sessione.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="139"/>
        <source>Flight %1: %2 could not be written: %3.</source>
        <translation>Volo %1: impossibile scrivere %2: %3.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="173"/>
        <source>Saving new flights was stopped</source>
        <translation>Il salvataggio dei nuovi voli è stato interrotto</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="175"/>
        <source>New flights saved</source>
        <translation>Nuovi voli salvati</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="176"/>
        <source>Some new flights could not be saved</source>
        <translation>Impossibile salvare alcuni nuovi voli</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="181"/>
        <source>Saved: %1. Already present: %2. Failed: %3.</source>
        <translation>Salvati: %1. Già presenti: %2. Non riusciti: %3.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/flights/FlightsController.cpp" line="190"/>
        <source>Stopped after flight %1 of %2; %n new flights were not downloaded.</source>
        <translation>
            <numerusform>Interrotto dopo il volo %1 di %2; %n nuovo volo non è stato scaricato.</numerusform>
            <numerusform>Interrotto dopo il volo %1 di %2; %n nuovi voli non sono stati scaricati.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="196"/>
        <location filename="../src/app/flights/FlightsController.cpp" line="300"/>
        <source>Folder: %1</source>
        <translation>Cartella: %1</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="217"/>
        <source>Save &amp;New Flights…</source>
        <translation>Salva &amp;nuovi voli…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="223"/>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferenze…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="232"/>
        <source>Flights &amp;Table</source>
        <translation>&amp;Tabella dei voli</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="302"/>
        <source>Save New Flights as KML…</source>
        <translation>Salva nuovi voli come KML…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="303"/>
        <source>Save New Flights as IGC…</source>
        <translation>Salva nuovi voli come IGC…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="305"/>
        <source>Save &amp;New Flights as KML…</source>
        <translation>Salva &amp;nuovi voli come KML…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="306"/>
        <source>Save &amp;New Flights as IGC…</source>
        <translation>Salva &amp;nuovi voli come IGC…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="355"/>
        <source>saved as %1: the view reads IGC files</source>
        <translation>salvato come %1: la vista legge i file IGC</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="371"/>
        <source> (no marks before a first download)</source>
        <translation> (nessun segno prima del primo scaricamento)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="372"/>
        <source>The names of this instrument&apos;s files are known once one of its tracks has been downloaded (Save Track or Save New Flights).</source>
        <translation>I nomi dei file di questo strumento sono noti dopo che una delle sue tracce è stata scaricata (Salva traccia o Salva nuovi voli).</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="391"/>
        <source>The flights folder could not be created</source>
        <translation>Impossibile creare la cartella dei voli</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="391"/>
        <location filename="../src/app/flights/FlightsController.cpp" line="402"/>
        <location filename="../src/app/flights/FlightsController.cpp" line="441"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="392"/>
        <source>%1 could not be created. Nothing was saved. Choose another folder in Preferences.</source>
        <translation>Impossibile creare %1. Non è stato salvato nulla. Scegli un&apos;altra cartella nelle Preferenze.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="402"/>
        <source>The flights folder cannot take files</source>
        <translation>La cartella dei voli non può ricevere file</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="403"/>
        <source>Files cannot be saved in %1: %2. Nothing was downloaded. Choose another folder in Preferences.</source>
        <translation>Impossibile salvare file in %1: %2. Non è stato scaricato nulla. Scegli un&apos;altra cartella nelle Preferenze.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.h" line="56"/>
        <source>not downloaded: Save Track, or Save New Flights</source>
        <translation>non scaricato: Salva traccia o Salva nuovi voli</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsPane</name>
    <message>
        <location filename="../src/app/flights/FlightsPane.cpp" line="14"/>
        <source>Flights</source>
        <translation>Voli</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsProgressSheet</name>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.cpp" line="28"/>
        <source>Flight %1 of %2 (number %3)</source>
        <translation>Volo %1 di %2 (numero %3)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.cpp" line="38"/>
        <source>Stopping after this flight…</source>
        <translation>Interruzione dopo questo volo…</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsTableModel</name>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="114"/>
        <source>Saved as %1</source>
        <translation>Salvato come %1</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="121"/>
        <source>saved as %1</source>
        <translation>salvato come %1</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="122"/>
        <source>not saved</source>
        <translation>non salvato</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="191"/>
        <source>Flight</source>
        <translation>Volo</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="193"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="195"/>
        <source>Take-off</source>
        <translation>Decollo</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="197"/>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="199"/>
        <source>Max alt. (%1)</source>
        <translation>Quota max (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="201"/>
        <source>Max climb (%1)</source>
        <translation>Salita max (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="203"/>
        <source>Max sink (%1)</source>
        <translation>Discesa max (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="211"/>
        <source>Saved in the flights folder</source>
        <translation>Salvato nella cartella dei voli</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="214"/>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
</context>
<context>
    <name>tdl::LogbookController</name>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="65"/>
        <source>&amp;Add to Logbook…</source>
        <translation>A&amp;ggiungi al libretto di volo…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="66"/>
        <source>&amp;Export Logbook for Spreadsheets…</source>
        <translation>Es&amp;porta libretto di volo per fogli di calcolo…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="79"/>
        <source>&amp;Logbook</source>
        <translation>&amp;Libretto di volo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="132"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="153"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="249"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="266"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="277"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="291"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="334"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="133"/>
        <source>%1. Choose another library file in Preferences.</source>
        <translation>%1. Scegli un altro file archivio nelle Preferenze.</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="253"/>
        <source>Logbook: %1 added, %2 already there</source>
        <translation>Libretto di volo: aggiunti %1, già presenti %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookController.cpp" line="264"/>
        <source>%n of the files could not be read as IGC</source>
        <translation>
            <numerusform>%n dei file non può essere letto come IGC</numerusform>
            <numerusform>%n dei file non possono essere letti come IGC</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="266"/>
        <source>The others were added.</source>
        <translation>Gli altri sono stati aggiunti.</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="291"/>
        <source>The file could not be saved</source>
        <translation>Impossibile salvare il file</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="292"/>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation>Impossibile scrivere %1: %2. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="295"/>
        <source>Saved %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="313"/>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="313"/>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="318"/>
        <source>Glider</source>
        <translation>Ala</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="318"/>
        <source>Glider:</source>
        <translation>Ala:</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="327"/>
        <source>Name the Site</source>
        <translation>Dai un nome al sito</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="327"/>
        <source>Name of the site (every flight from it takes it):</source>
        <translation>Nome del sito (lo prendono tutti i voli che partono da lì):</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="334"/>
        <source>The logbook could not be changed</source>
        <translation>Impossibile modificare il libretto di volo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.h" line="63"/>
        <source>The logbook could not be opened</source>
        <translation>Impossibile aprire il libretto di volo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.h" line="65"/>
        <source>The flights could not be added to the logbook</source>
        <translation>Impossibile aggiungere i voli al libretto di volo</translation>
    </message>
</context>
<context>
    <name>tdl::LogbookModel</name>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="148"/>
        <source>Not scored: %1</source>
        <translation>Non valutato: %1</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="161"/>
        <source>%1 (not proven optimal)</source>
        <translation>%1 (ottimalità non dimostrata)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookModel.cpp" line="184"/>
        <source>%n flight</source>
        <translation>
            <numerusform>%n volo</numerusform>
            <numerusform>%n voli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookModel.cpp" line="184"/>
        <source>%n flights</source>
        <translation>
            <numerusform>%n volo</numerusform>
            <numerusform>%n voli</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="185"/>
        <source>%1, %2 h, %3 km</source>
        <translation>%1, %2 h, %3 km</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="247"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="247"/>
        <source>Take-off (UTC)</source>
        <translation>Decollo (UTC)</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="247"/>
        <source>Site</source>
        <translation>Sito</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="248"/>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="248"/>
        <source>Glider</source>
        <translation>Ala</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="248"/>
        <source>Highest</source>
        <translation>Quota max</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="249"/>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="249"/>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="250"/>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
</context>
<context>
    <name>tdl::LogbookPane</name>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="63"/>
        <source>Logbook</source>
        <translation>Libretto di volo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="89"/>
        <source>Flights</source>
        <translation>Voli</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="89"/>
        <source>Airtime</source>
        <translation>Ore di volo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="89"/>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="93"/>
        <source>Clear the search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="106"/>
        <source>The league whose contest score the logbook and the flight view show</source>
        <translation>La lega di cui il libretto di volo e la vista del volo mostrano il punteggio</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="111"/>
        <source>Score for:</source>
        <translation>Punteggio per:</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="167"/>
        <source>All years</source>
        <translation>Tutti gli anni</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="167"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="216"/>
        <source>No date</source>
        <translation>Senza data</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="169"/>
        <source>All gliders</source>
        <translation>Tutte le ali</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="169"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="216"/>
        <source>No glider</source>
        <translation>Senza ala</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="171"/>
        <source>All sites</source>
        <translation>Tutti i siti</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="171"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="217"/>
        <source>No site</source>
        <translation>Senza sito</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="201"/>
        <source>Total: %1</source>
        <translation>Totale: %1</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="202"/>
        <source>Shown: %1 (of %2)</source>
        <translation>Mostrati: %1 (di %2)</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="207"/>
        <source>%1, %2 points</source>
        <translation>%1, %2 punti</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookPane.cpp" line="208"/>
        <source>%1, %2 points (%n still to score)</source>
        <translation>
            <numerusform>%1, %2 punti (%n volo ancora da valutare)</numerusform>
            <numerusform>%1, %2 punti (%n voli ancora da valutare)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="218"/>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="218"/>
        <source>Glider</source>
        <translation>Ala</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="219"/>
        <source>Site</source>
        <translation>Sito</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="258"/>
        <source>Remove the Star</source>
        <translation>Togli la stella</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="258"/>
        <source>Star</source>
        <translation>Metti la stella</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="259"/>
        <source>Comment…</source>
        <translation>Commento…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="261"/>
        <source>Glider…</source>
        <translation>Ala…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="262"/>
        <source>Name the Site…</source>
        <translation>Dai un nome al sito…</translation>
    </message>
</context>
<context>
    <name>tdl::MainMenus</name>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="216"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="70"/>
        <location filename="../src/app/MainMenus.cpp" line="18"/>
        <location filename="../src/app/preview/FlightPreviewController.cpp" line="40"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="222"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="234"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="81"/>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="19"/>
        <source>Save &amp;Track…</source>
        <translation>Salva &amp;traccia…</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="23"/>
        <source>Save &amp;Logbook…</source>
        <translation>Salva &amp;libretto di volo…</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="27"/>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="35"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="36"/>
        <source>Check for &amp;Updates…</source>
        <translation>Cerca &amp;aggiornamenti…</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="38"/>
        <source>&amp;About TDL</source>
        <translation>&amp;Informazioni su TDL</translation>
    </message>
</context>
<context>
    <name>tdl::MapView</name>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="50"/>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="124"/>
        <location filename="../src/app/flightview/MapView.cpp" line="370"/>
        <source>No track</source>
        <translation>Nessuna traccia</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="128"/>
        <source>%1° %2, %3° %4</source>
        <translation>%1° %2, %3° %4</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="137"/>
        <source>The track of %1 fixes: launch at %2 UTC at %3, landing at %4 UTC at %5.</source>
        <translation>La traccia di %1 punti: decollo alle %2 UTC a %3, atterraggio alle %4 UTC a %5.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="613"/>
        <source>Launch</source>
        <translation>Decollo</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="614"/>
        <source>Landing</source>
        <translation>Atterraggio</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="616"/>
        <source>Scored course</source>
        <translation>Percorso valutato</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="619"/>
        <source>Closing</source>
        <translation>Chiusura</translation>
    </message>
</context>
<context>
    <name>tdl::MaxLengthFormatter</name>
    <message>
        <location filename="../src/app/pilotdata/MaxLengthFormatter.cpp" line="165"/>
        <source>“%1” cannot be stored: the instrument keeps letters without accents, digits and common signs only</source>
        <translation>«%1» non può essere memorizzato: lo strumento conserva solo lettere senza accenti, cifre e segni comuni</translation>
    </message>
</context>
<context>
    <name>tdl::PilotDataWindowController</name>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.cpp" line="15"/>
        <source>This text holds characters outside 7-bit text, shown here as Latin-1, and is stored back unchanged unless you edit it. You may delete those characters or type over them; what you type must be 7-bit text.</source>
        <translation>Questo testo contiene caratteri al di fuori del testo a 7 bit, mostrati qui come Latin-1, e viene riscritto invariato se non lo modifichi. Puoi cancellare quei caratteri o scriverci sopra; ciò che scrivi deve essere testo a 7 bit.</translation>
    </message>
</context>
<context>
    <name>tdl::PreferencesWindowController</name>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.cpp" line="23"/>
        <source>Flights Folder</source>
        <translation>Cartella dei voli</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.cpp" line="58"/>
        <source>Contest &amp;scores for:</source>
        <translation>Punteggi &amp;per:</translation>
    </message>
</context>
<context>
    <name>tdl::TrackDownloadController</name>
    <message>
        <location filename="../src/app/busy/TrackDownloadController.cpp" line="82"/>
        <source>%1 left</source>
        <translation>mancano %1</translation>
    </message>
</context>
<context>
    <name>tdl::TrackDownloadSheet</name>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="28"/>
        <source>Downloading the track of flight %1…</source>
        <translation>Scaricamento della traccia del volo %1…</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="43"/>
        <source>%Ln bytes received</source>
        <translation>
            <numerusform>%Ln byte ricevuto</numerusform>
            <numerusform>%Ln byte ricevuti</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="50"/>
        <source>Stopping: the instrument sends the rest of the flight…</source>
        <translation>Interruzione: lo strumento invia il resto del volo…</translation>
    </message>
</context>
<context>
    <name>tdl::TrackPlanView</name>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="179"/>
        <source>No track</source>
        <translation>Nessuna traccia</translation>
    </message>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="257"/>
        <source>Launch</source>
        <translation>Decollo</translation>
    </message>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="258"/>
        <source>Landing</source>
        <translation>Atterraggio</translation>
    </message>
</context>
</TS>
