<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CourseName</name>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="16"/>
        <source>free flight</source>
        <translation>vol libre</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="19"/>
        <location filename="../src/scoring/ScoringRules.cpp" line="63"/>
        <source>free triangle</source>
        <translation>triangle libre</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="23"/>
        <location filename="../src/scoring/ScoringRules.cpp" line="49"/>
        <location filename="../src/scoring/ScoringRules.cpp" line="69"/>
        <source>FAI triangle</source>
        <translation>triangle FAI</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="28"/>
        <source>closed free triangle</source>
        <translation>triangle libre fermé</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="32"/>
        <source>closed FAI triangle</source>
        <translation>triangle FAI fermé</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="40"/>
        <source>distance 3 points</source>
        <translation>distance 3 points</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="43"/>
        <source>flat triangle</source>
        <translation>triangle plat</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="59"/>
        <source>free distance around 3 turnpoints</source>
        <translation>distance libre par 3 points de virage</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="108"/>
        <source>out-and-return &gt;= 35 km</source>
        <translation>aller-retour ≥ 35 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="109"/>
        <source>out-and-return &gt;= 15 km</source>
        <translation>aller-retour ≥ 15 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="110"/>
        <source>out-and-return &gt;= 5 km (clubs)</source>
        <translation>aller-retour ≥ 5 km (clubs)</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="111"/>
        <source>turnpoint flight</source>
        <translation>vol à points de virage</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="116"/>
        <source>flat triangle &gt;= 35 km</source>
        <translation>triangle plat ≥ 35 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="117"/>
        <source>flat triangle &gt;= 15 km</source>
        <translation>triangle plat ≥ 15 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="118"/>
        <source>flat triangle &gt;= 5 km (clubs)</source>
        <translation>triangle plat ≥ 5 km (clubs)</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="119"/>
        <source>FAI triangle &gt;= 25 km</source>
        <translation>triangle FAI ≥ 25 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="120"/>
        <source>FAI triangle &gt;= 15 km</source>
        <translation>triangle FAI ≥ 15 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="121"/>
        <source>FAI triangle &gt;= 5 km (clubs)</source>
        <translation>triangle FAI ≥ 5 km (clubs)</translation>
    </message>
</context>
<context>
    <name>DeviceConnection</name>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="161"/>
        <source>Error opening the device</source>
        <translation>Erreur à l&apos;ouverture de l&apos;instrument</translation>
    </message>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="162"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="163"/>
        <source>The device is probably open by the system. Try to disconnect and reconnect it again, make sure no one else is using it</source>
        <translation>L&apos;instrument est probablement ouvert par le système. Essayez de le déconnecter puis de le reconnecter, et vérifiez que personne d&apos;autre ne l&apos;utilise</translation>
    </message>
</context>
<context>
    <name>DisconnectionDetail</name>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="25"/>
        <source>The instrument was disconnected during the downloads.</source>
        <translation>L&apos;instrument a été déconnecté pendant les téléchargements.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="28"/>
        <source>The instrument was disconnected during the programming.</source>
        <translation>L&apos;instrument a été déconnecté pendant la programmation.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="31"/>
        <source>The instrument was disconnected during the download.</source>
        <translation>L&apos;instrument a été déconnecté pendant le téléchargement.</translation>
    </message>
</context>
<context>
    <name>ExportRefusal</name>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="18"/>
        <source>Pilot</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="19"/>
        <source>Glider type</source>
        <translation>Type d&apos;aile</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="20"/>
        <source>Glider ID</source>
        <translation>ID de l&apos;aile</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="21"/>
        <source>Competition ID</source>
        <translation>ID de compétition</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="22"/>
        <source>Competition class</source>
        <translation>Classe de compétition</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="23"/>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="57"/>
        <source>The pilot data field &quot;%1&quot; holds a control character (such as a line break), which an IGC file cannot carry. Change it with Pilot Data… and save again. Nothing was saved.</source>
        <translation>Le champ « %1 » des données pilote contient un caractère de contrôle (comme un saut de ligne), qu&apos;un fichier IGC ne peut pas contenir. Modifiez-le avec Données pilote… et enregistrez à nouveau. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="62"/>
        <source>The flight header&apos;s &quot;%1&quot; holds a control character (such as a line break), which an IGC file cannot carry. Nothing was saved.</source>
        <translation>Le champ « %1 » de l&apos;en-tête du vol contient un caractère de contrôle (comme un saut de ligne), qu&apos;un fichier IGC ne peut pas contenir. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="70"/>
        <source>The file would hold characters outside 7-bit text, which it cannot carry. Nothing was saved.</source>
        <translation>Le fichier contiendrait des caractères hors du texte 7 bits, qu&apos;il ne peut pas contenir. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="73"/>
        <source>The pilot data field &quot;%1&quot; holds characters outside 7-bit text, which a flight file cannot carry. Change it with Pilot Data… and save again. Nothing was saved.</source>
        <translation>Le champ « %1 » des données pilote contient des caractères hors du texte 7 bits, qu&apos;un fichier de vol ne peut pas contenir. Modifiez-le avec Données pilote… et enregistrez à nouveau. Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <location filename="../src/app/dialogs/OpenDialog.cpp" line="12"/>
        <source>%1 files (*.%2 *.%1)</source>
        <translation>Fichiers %1 (*.%2 *.%1)</translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <location filename="../src/app/dialogs/SaveDialog.cpp" line="28"/>
        <source>%1 files (*.%2)</source>
        <translation>Fichiers %1 (*.%2)</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <location filename="../src/update/FirmwareImage.h" line="63"/>
        <source>The firmware file is not correct</source>
        <translation>Le fichier du micrologiciel n&apos;est pas correct</translation>
    </message>
</context>
<context>
    <name>FirmwareImageRefusal</name>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="54"/>
        <source>the image holds a byte above 127</source>
        <translation>l&apos;image contient un octet supérieur à 127</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="56"/>
        <source>the image holds no line beginning with S</source>
        <translation>l&apos;image ne contient aucune ligne commençant par S</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="59"/>
        <source>line number %1 is not a well-formed S-record</source>
        <translation>la ligne numéro %1 n&apos;est pas un enregistrement S bien formé</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="62"/>
        <source>the image holds no data record (S1, S2 or S3)</source>
        <translation>l&apos;image ne contient aucun enregistrement de données (S1, S2 ou S3)</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="65"/>
        <source>the image ends without a termination record (S7, S8 or S9): it may be cut short</source>
        <translation>l&apos;image se termine sans enregistrement de fin (S7, S8 ou S9) : elle est peut-être tronquée</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="69"/>
        <source>line number %1 is a second termination record</source>
        <translation>la ligne numéro %1 est un second enregistrement de fin</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="72"/>
        <source>line number %1 comes after the termination record</source>
        <translation>la ligne numéro %1 suit l&apos;enregistrement de fin</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="75"/>
        <source>line number %1 counts other data records than the image holds</source>
        <translation>la ligne numéro %1 compte un autre nombre d&apos;enregistrements de données que l&apos;image n&apos;en contient</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="78"/>
        <source>the image is empty</source>
        <translation>l&apos;image est vide</translation>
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
        <translation>Alt. baro</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="64"/>
        <source>GPS alt.</source>
        <translation>Alt. GPS</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="66"/>
        <source>Climb 10 s</source>
        <translation>Vario 10 s</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="68"/>
        <source>Climb last fix</source>
        <translation>Vario dern. point</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="70"/>
        <source>Ground speed</source>
        <translation>Vitesse sol</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="72"/>
        <source>From launch</source>
        <translation>Dist. déco</translation>
    </message>
</context>
<context>
    <name>FlightView</name>
    <message>
        <location filename="../src/app/flightview/FlightView.ui" line="32"/>
        <source>Whole Flight</source>
        <translation>Vol entier</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.ui" line="33"/>
        <source>Show the whole flight again (Esc); drag across the charts to show a part</source>
        <translation>Afficher de nouveau le vol entier (Échap) ; faites glisser sur les graphiques pour en afficher une partie</translation>
    </message>
</context>
<context>
    <name>FlightsPane</name>
    <message>
        <location filename="../src/app/flights/FlightsPane.ui" line="29"/>
        <source>Flights</source>
        <translation>Vols</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsPane.ui" line="91"/>
        <source>Save New Flights…</source>
        <translation>Enregistrer les nouveaux vols…</translation>
    </message>
</context>
<context>
    <name>FlightsProgressSheet</name>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="14"/>
        <source>Save New Flights</source>
        <translation>Enregistrer les nouveaux vols</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="35"/>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="52"/>
        <source>Saving new flights</source>
        <translation>Enregistrement des nouveaux vols</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="77"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>IgcFileWriter</name>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="173"/>
        <source>logger identifier</source>
        <translation>identifiant de l&apos;enregistreur</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="174"/>
        <source>Pilot</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="175"/>
        <source>Glider type</source>
        <translation>Type d&apos;aile</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="176"/>
        <source>Glider ID</source>
        <translation>ID de l&apos;aile</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="177"/>
        <source>GPS datum</source>
        <translation>Système géodésique GPS</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="178"/>
        <source>recorder type</source>
        <translation>type d&apos;enregistreur</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="179"/>
        <source>GPS receiver</source>
        <translation>récepteur GPS</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="180"/>
        <source>pressure sensor</source>
        <translation>capteur de pression</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="181"/>
        <source>Competition ID</source>
        <translation>ID de compétition</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="182"/>
        <source>Competition class</source>
        <translation>Classe de compétition</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="184"/>
        <source>Site</source>
        <translation>Site</translation>
    </message>
</context>
<context>
    <name>LogbookPane</name>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="11"/>
        <source>Only the flights of one year</source>
        <translation>Seulement les vols d&apos;une année</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="18"/>
        <source>Only the flights of one glider</source>
        <translation>Seulement les vols d&apos;une aile</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="25"/>
        <source>Only the flights from one site</source>
        <translation>Seulement les vols depuis un site</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="32"/>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="35"/>
        <source>Search glider, site, pilot, comment, file</source>
        <translation>Rechercher aile, site, pilote, commentaire, fichier</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="51"/>
        <source>Logbook</source>
        <translation>Carnet de vol</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="87"/>
        <source>Totals per year</source>
        <translation>Totaux par année</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="92"/>
        <source>Totals per glider</source>
        <translation>Totaux par aile</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="97"/>
        <source>Totals per site</source>
        <translation>Totaux par site</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="105"/>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="141"/>
        <source>Add to Logbook…</source>
        <translation>Ajouter au carnet de vol…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/app/MainWindow.ui" line="65"/>
        <source>Device is not connected</source>
        <translation>L&apos;instrument n&apos;est pas connecté</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="81"/>
        <source>To install newer firmware, choose Device ▸ Update Firmware from File…</source>
        <translation>Pour installer un micrologiciel plus récent, choisissez Instrument ▸ Mettre à jour le micrologiciel depuis un fichier…</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="101"/>
        <location filename="../src/app/MainWindow.ui" line="129"/>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="126"/>
        <location filename="../src/app/MainWindow.ui" line="132"/>
        <source>Battery level when the instrument was connected</source>
        <translation>Niveau de la batterie à la connexion de l&apos;instrument</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="167"/>
        <source>Fli&amp;ght:</source>
        <translation>&amp;Vol :</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="184"/>
        <source>Track format:</source>
        <translation>Format de trace :</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="191"/>
        <source>Track format</source>
        <translation>Format de la trace</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="212"/>
        <source>&amp;KML (map track)</source>
        <translation>&amp;KML (carte)</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="219"/>
        <source>&amp;IGC (flight file)</source>
        <translation>&amp;IGC (fichier de vol)</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="244"/>
        <source>&amp;Pilot Data…</source>
        <translation>Données &amp;pilote…</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="258"/>
        <source>Save &amp;Logbook…</source>
        <translation>Enregistrer le &amp;carnet…</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="265"/>
        <source>Save &amp;Track…</source>
        <translation>Enregistrer la &amp;trace…</translation>
    </message>
</context>
<context>
    <name>PilotDataWindowController</name>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="14"/>
        <source>Pilot Data</source>
        <translation>Données pilote</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="35"/>
        <source>Kept in the instrument; flight files take their header lines from it.</source>
        <translation>Conservées dans l&apos;instrument ; les fichiers de vol en tirent leurs lignes d&apos;en-tête.</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="59"/>
        <source>Pilot:</source>
        <translation>Pilote :</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="72"/>
        <source>FR serial number:</source>
        <translation>N° de série de l&apos;enregistreur :</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="92"/>
        <source>Glider type:</source>
        <translation>Type d&apos;aile :</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="105"/>
        <source>Glider ID:</source>
        <translation>ID de l&apos;aile :</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="118"/>
        <source>Competition class:</source>
        <translation>Classe de compétition :</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="131"/>
        <source>Competition ID:</source>
        <translation>ID de compétition :</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="144"/>
        <source>Site:</source>
        <translation>Site :</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="157"/>
        <source>Pilot info:</source>
        <translation>Infos pilote :</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="181"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Connexion à un port</translation>
    </message>
    <message>
        <location filename="../src/app/connection/PortChooser.cpp" line="26"/>
        <source>Serial device of the instrument:</source>
        <translation>Port série de l&apos;instrument :</translation>
    </message>
</context>
<context>
    <name>PreferencesWindowController</name>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="14"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="20"/>
        <source>Flights folder (Save New Flights saves here; the flights table marks the flights it holds):</source>
        <translation>Dossier des vols (Enregistrer les nouveaux vols y enregistre ; le tableau des vols marque les vols qu&apos;il contient) :</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="45"/>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="59"/>
        <source>Save New Flights saves &amp;as:</source>
        <translation>Les nouveaux vols sont enregistrés au &amp;format :</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="68"/>
        <source>IGC files</source>
        <translation>Fichiers IGC</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="69"/>
        <source>KML tracks</source>
        <translation>Traces KML</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="84"/>
        <source>&amp;Map under the flight (tile server URL with {z}, {x} and {y}, or an MBTiles file):</source>
        <translation>&amp;Carte sous le vol (URL d&apos;un serveur de tuiles avec {z}, {x} et {y}, ou fichier MBTiles) :</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="100"/>
        <source>Tile server</source>
        <translation>Serveur de tuiles</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="101"/>
        <source>MBTiles file</source>
        <translation>Fichier MBTiles</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="102"/>
        <source>No map</source>
        <translation>Pas de carte</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="108"/>
        <source>Tile server URL or MBTiles file</source>
        <translation>URL du serveur de tuiles ou fichier MBTiles</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="123"/>
        <source>Logbook library file (every flight added to the logbook is indexed here; created when missing):</source>
        <translation>Fichier de la bibliothèque du carnet de vol (chaque vol ajouté au carnet y est indexé ; créé s&apos;il manque) :</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="155"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Instrument</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="36"/>
        <source>date unknown</source>
        <translation>date inconnue</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="48"/>
        <source>altitudes from the pressure sensor</source>
        <translation>altitudes du capteur de pression</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="50"/>
        <source>altitudes from GPS (no pressure sensor)</source>
        <translation>altitudes GPS (pas de capteur de pression)</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="54"/>
        <source>no altitudes</source>
        <translation>pas d&apos;altitudes</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <location filename="../src/app/flightview/ScoreText.cpp" line="10"/>
        <source>no course counts</source>
        <translation>aucun parcours ne compte</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/ScoreText.cpp" line="29"/>
        <source>%1, %2 km × %3 = %4 points</source>
        <translation>%1, %2 km × %3 = %4 points</translation>
    </message>
</context>
<context>
    <name>TrackDownloadSheet</name>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="14"/>
        <source>Save Track</source>
        <translation>Enregistrer la trace</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="35"/>
        <source>Downloading the track…</source>
        <translation>Téléchargement de la trace…</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="45"/>
        <source>Track download</source>
        <translation>Téléchargement de la trace</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="104"/>
        <source>Cancel the download and quit?</source>
        <translation>Annuler le téléchargement et quitter ?</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="123"/>
        <source>C&amp;ontinue Download</source>
        <translation>&amp;Continuer le téléchargement</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="130"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="151"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>UpdateWindowController</name>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="14"/>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="51"/>
        <source>Installing firmware</source>
        <translation>Installation du micrologiciel</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="61"/>
        <source>The new firmware is being written into the instrument. Do not disconnect it until it restarts.</source>
        <translation>Le nouveau micrologiciel est en cours d&apos;écriture dans l&apos;instrument. Ne le déconnectez pas avant qu&apos;il ait redémarré.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="71"/>
        <source>Firmware programming</source>
        <translation>Programmation du micrologiciel</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="106"/>
        <source>Downloading firmware</source>
        <translation>Téléchargement du micrologiciel</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="116"/>
        <source>The new firmware is being downloaded. It is installed on the instrument as soon as the download has completed.</source>
        <translation>Le nouveau micrologiciel est en cours de téléchargement. Il sera installé sur l&apos;instrument dès la fin du téléchargement.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="126"/>
        <source>Firmware download</source>
        <translation>Téléchargement du micrologiciel</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="161"/>
        <source>Downloading software</source>
        <translation>Téléchargement du logiciel</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="171"/>
        <source>The new version of the application is being downloaded.</source>
        <translation>La nouvelle version de l&apos;application est en cours de téléchargement.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="181"/>
        <source>Software download</source>
        <translation>Téléchargement du logiciel</translation>
    </message>
</context>
<context>
    <name>tdl::AppDelegate</name>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="59"/>
        <location filename="../src/app/AppDelegateHelp.cpp" line="43"/>
        <location filename="../src/app/AppDelegateHelp.cpp" line="66"/>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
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
        <translation>Ouvrir un fichier IGC</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="194"/>
        <source>Add to Logbook</source>
        <translation>Ajouter au carnet de vol</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="195"/>
        <source>IGC files (*.igc *.IGC);;All files (*)</source>
        <translation>Fichiers IGC (*.igc *.IGC);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="199"/>
        <source>Export the logbook for spreadsheets</source>
        <translation>Exporter le carnet de vol pour les tableurs</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="256"/>
        <source>&amp;Device</source>
        <translation>I&amp;nstrument</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="277"/>
        <source>&amp;Flight</source>
        <translation>&amp;Vol</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="278"/>
        <source>&amp;Map</source>
        <translation>&amp;Carte</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="279"/>
        <source>&amp;Charts</source>
        <translation>&amp;Graphiques</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="280"/>
        <source>&amp;Instrument</source>
        <translation>&amp;Instrument</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357"/>
        <source>A software update is available</source>
        <translation>Une mise à jour du logiciel est disponible</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357"/>
        <location filename="../src/app/AppDelegate.cpp" line="381"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="358"/>
        <source>It is strongly recommended to use the latest software. Please click &quot;Download&quot; to start downloading the new software (current version is %1, new version is %2)</source>
        <translation>Il est vivement recommandé d&apos;utiliser la dernière version du logiciel. Cliquez sur « Télécharger » pour lancer le téléchargement du nouveau logiciel (version actuelle : %1, nouvelle version : %2)</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="368"/>
        <source>No web browser could be opened</source>
        <translation>Aucun navigateur web n&apos;a pu être ouvert</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="369"/>
        <source>Open %1 in a web browser to download TDL %2.</source>
        <translation>Ouvrez %1 dans un navigateur web pour télécharger TDL %2.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="381"/>
        <source>A firmware update is available</source>
        <translation>Une mise à jour du micrologiciel est disponible</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="381"/>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="382"/>
        <source>It is strongly recommended to use the latest firmware. Please click &quot;Update&quot; to start downloading the new firmware. After the downloading has completed, it will be installed on the device automatically. Make sure you do not disconnect the device during the update process (current version is %1, new version is %2)</source>
        <translation>Il est vivement recommandé d&apos;utiliser la dernière version du micrologiciel. Cliquez sur « Mettre à jour » pour lancer le téléchargement du nouveau micrologiciel. Une fois le téléchargement terminé, il sera installé automatiquement sur l&apos;instrument. Veillez à ne pas déconnecter l&apos;instrument pendant la mise à jour (version actuelle : %1, nouvelle version : %2)</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="419"/>
        <source>Error initializing device</source>
        <translation>Erreur à l&apos;initialisation de l&apos;instrument</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="420"/>
        <source>Device initialization function returned error</source>
        <translation>La fonction d&apos;initialisation de l&apos;instrument a renvoyé une erreur</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="423"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="423"/>
        <source>Error getting device info</source>
        <translation>Erreur à la lecture des informations de l&apos;instrument</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="429"/>
        <source>The firmware your device has installed (%1) is too old. Please update it.</source>
        <translation>Le micrologiciel installé sur votre instrument (%1) est trop ancien. Veuillez le mettre à jour.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="440"/>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="46"/>
        <source>Pilot: %1</source>
        <translation>Pilote : %1</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="442"/>
        <source>Serial Number: %1
Device Firmware: %2</source>
        <translation>Numéro de série : %1
Micrologiciel : %2</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="446"/>
        <source>Error downloading flights list</source>
        <translation>Erreur au téléchargement de la liste des vols</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="447"/>
        <source>Make sure device has the latest firmware version</source>
        <translation>Vérifiez que l&apos;instrument a la dernière version du micrologiciel</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="470"/>
        <source>Device is not connected</source>
        <translation>L&apos;instrument n&apos;est pas connecté</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="479"/>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="507"/>
        <source>Battery: %1.%2 V</source>
        <translation>Batterie : %1,%2 V</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="511"/>
        <source>Battery %1 V</source>
        <translation>Batterie %1 V</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="517"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="15"/>
        <source>TDL %1, the desktop companion of the Tovrin GPS flight instrument.

Licence: %2. TDL is free software: you may share and change it under the terms of the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>TDL %1, l&apos;application de bureau qui accompagne l&apos;instrument de vol GPS Tovrin.

Licence : %2. TDL est un logiciel libre : vous pouvez le partager et le modifier selon les termes de la licence publique générale GNU (GNU General Public License), version 3 ou ultérieure. Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="24"/>
        <source>Instrument: serial number %1, firmware %2</source>
        <translation>Instrument : numéro de série %1, micrologiciel %2</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="28"/>
        <source>No instrument is connected.</source>
        <translation>Aucun instrument n&apos;est connecté.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="34"/>
        <source>About TDL</source>
        <translation>À propos de TDL</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="52"/>
        <source>TDL %1 is up to date.</source>
        <translation>TDL %1 est à jour.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="60"/>
        <source>Connect the instrument to check its firmware.</source>
        <translation>Connectez l&apos;instrument pour vérifier son micrologiciel.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="75"/>
        <source>The instrument&apos;s firmware %1 is up to date.</source>
        <translation>Le micrologiciel %1 de l&apos;instrument est à jour.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="86"/>
        <source>The published versions could not be read: the update server did not answer as expected. Try again later.</source>
        <translation>Les versions publiées n&apos;ont pas pu être lues : le serveur de mises à jour n&apos;a pas répondu comme prévu. Réessayez plus tard.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="89"/>
        <source>Updates could not be checked</source>
        <translation>Les mises à jour n&apos;ont pas pu être vérifiées</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="89"/>
        <source>No updates are available</source>
        <translation>Aucune mise à jour n&apos;est disponible</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="19"/>
        <source>The pilot data could not be read</source>
        <translation>Les données pilote n&apos;ont pas pu être lues</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="20"/>
        <source>The instrument did not send its pilot data, so it cannot be edited now. Nothing was changed in the instrument.</source>
        <translation>L&apos;instrument n&apos;a pas envoyé ses données pilote : elles ne peuvent donc pas être modifiées maintenant. Rien n&apos;a été changé dans l&apos;instrument.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="48"/>
        <source>The pilot data could not be stored</source>
        <translation>Les données pilote n&apos;ont pas pu être enregistrées</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="49"/>
        <source>The instrument did not accept the pilot data. The pilot name shown is what it holds now.</source>
        <translation>L&apos;instrument n&apos;a pas accepté les données pilote. Le nom de pilote affiché est celui qu&apos;il contient maintenant.</translation>
    </message>
</context>
<context>
    <name>tdl::BarogramView</name>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="79"/>
        <source>Pressure altitude</source>
        <translation>Altitude barométrique</translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="80"/>
        <source>GPS altitude</source>
        <translation>Altitude GPS</translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="81"/>
        <source>Climb (10 s)</source>
        <translation>Vario (10 s)</translation>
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
        <translation>Attente du redémarrage de l&apos;instrument…</translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="188"/>
        <source>The instrument did not come back: use Device ▸ Reconnect.</source>
        <translation>L&apos;instrument n&apos;est pas revenu : utilisez Instrument ▸ Reconnecter.</translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="199"/>
        <source>&amp;Connect to Port…</source>
        <translation>&amp;Connecter à un port…</translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="202"/>
        <source>&amp;Reconnect</source>
        <translation>&amp;Reconnecter</translation>
    </message>
</context>
<context>
    <name>tdl::ExportController</name>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="129"/>
        <source>Downloading the track of flight %1…</source>
        <translation>Téléchargement de la trace du vol %1…</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/export/ExportController.cpp" line="135"/>
        <source>Downloading the track of flight %1: %Ln bytes received…</source>
        <translation>
            <numerusform>Téléchargement de la trace du vol %1 : %Ln octet reçu…</numerusform>
            <numerusform>Téléchargement de la trace du vol %1 : %Ln octets reçus…</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="160"/>
        <source>Error dowloading track log</source>
        <translation>Erreur au téléchargement de la trace</translation>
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
        <translation>Vérifiez que l&apos;instrument a la dernière version du micrologiciel</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="173"/>
        <location filename="../src/app/export/ExportController.cpp" line="217"/>
        <location filename="../src/app/export/ExportController.cpp" line="233"/>
        <source>The file could not be saved</source>
        <translation>Le fichier n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="180"/>
        <source>Exporting IGC file</source>
        <translation>Export du fichier IGC</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="180"/>
        <source>Exporting KML file</source>
        <translation>Export du fichier KML</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="195"/>
        <source>Error dowloading logbook</source>
        <translation>Erreur au téléchargement du carnet de vol</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="202"/>
        <source>Exporting flight records into a CSV file</source>
        <translation>Export des vols dans un fichier CSV</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="226"/>
        <source>Saved %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="234"/>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation>%1 n&apos;a pas pu être écrit : %2. Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>tdl::FirmwareController</name>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="114"/>
        <source>&amp;Update Firmware from File…</source>
        <translation>Mettre à jour le &amp;micrologiciel depuis un fichier…</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="129"/>
        <source>Firmware updated to %1</source>
        <translation>Micrologiciel mis à jour en version %1</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="176"/>
        <source>Error downloading firmware</source>
        <translation>Erreur au téléchargement du micrologiciel</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="176"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="177"/>
        <source>There was a problem downloading firmware update. Network problems? Try again later</source>
        <translation>Un problème est survenu au téléchargement de la mise à jour du micrologiciel. Problème de réseau ? Réessayez plus tard</translation>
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
        <translation>Rien n&apos;a été envoyé à l&apos;instrument : %1.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="206"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Update Firmware from File</source>
        <translation>Mettre à jour le micrologiciel depuis un fichier</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="216"/>
        <source>Firmware images are .s19 files; %1 was not read and nothing was sent to the instrument.</source>
        <translation>Les images de micrologiciel sont des fichiers .s19 ; %1 n&apos;a pas été lu et rien n&apos;a été envoyé à l&apos;instrument.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="226"/>
        <source>The firmware file could not be read</source>
        <translation>Le fichier du micrologiciel n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="227"/>
        <source>%1 was not read: %2. Nothing was sent to the instrument.</source>
        <translation>%1 n&apos;a pas été lu : %2. Rien n&apos;a été envoyé à l&apos;instrument.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Program</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="241"/>
        <source>Program %1 into the instrument %2? Do not unplug it until it restarts.</source>
        <translation>Programmer %1 dans l&apos;instrument %2 ? Ne le débranchez pas avant qu&apos;il ait redémarré.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="271"/>
        <source>Oops!</source>
        <translation>Oups !</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="271"/>
        <source>Firmware updating error!</source>
        <translation>Erreur de mise à jour du micrologiciel !</translation>
    </message>
</context>
<context>
    <name>tdl::FlightChartsView</name>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="91"/>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="216"/>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="351"/>
        <source>No flight</source>
        <translation>Aucun vol</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="229"/>
        <source>pressure altitude %1 to %2 m</source>
        <translation>altitude barométrique de %1 à %2 m</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="233"/>
        <source>GPS altitude %1 to %2 m</source>
        <translation>altitude GPS de %1 à %2 m</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="237"/>
        <source>climb over 10 s %1 to %2 m/s</source>
        <translation>vario sur 10 s de %1 à %2 m/s</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="241"/>
        <source>ground speed up to %1 km/h</source>
        <translation>vitesse sol jusqu&apos;à %1 km/h</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="243"/>
        <source>%1 to %2 UTC</source>
        <translation>%1 à %2 UTC</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="244"/>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="244"/>
        <source>; </source>
        <translation> ; </translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="396"/>
        <source>Climb (10 s), m/s</source>
        <translation>Vario (10 s), m/s</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="396"/>
        <source>Ground speed, km/h</source>
        <translation>Vitesse sol, km/h</translation>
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
        <translation>Altitude barométrique</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="512"/>
        <source>GPS altitude</source>
        <translation>Altitude GPS</translation>
    </message>
</context>
<context>
    <name>tdl::FlightPreviewController</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewController.cpp" line="73"/>
        <source>&amp;Open IGC…</source>
        <translation>&amp;Ouvrir un fichier IGC…</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/preview/FlightPreviewController.cpp" line="123"/>
        <source>%Ln fixes: open the flight&apos;s IGC file to view it.</source>
        <translation>
            <numerusform>%Ln point : ouvrez le fichier IGC du vol pour l&apos;afficher.</numerusform>
            <numerusform>%Ln points : ouvrez le fichier IGC du vol pour l&apos;afficher.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewController.h" line="35"/>
        <source>The IGC file could not be read</source>
        <translation>Le fichier IGC n&apos;a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>tdl::FlightPreviewPane</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="19"/>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="20"/>
        <source>Highest</source>
        <translation>Altitude max</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="21"/>
        <source>Lowest</source>
        <translation>Altitude min</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="22"/>
        <source>Best climb</source>
        <translation>Montée max</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="23"/>
        <source>Worst sink</source>
        <translation>Chute max</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="24"/>
        <source>Launch to landing</source>
        <translation>Décollage – atterrissage</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="25"/>
        <source>Furthest from launch</source>
        <translation>Distance max du déco</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="26"/>
        <source>Track length</source>
        <translation>Longueur de la trace</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="96"/>
        <source>No flight</source>
        <translation>Aucun vol</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="98"/>
        <source>Open an IGC file (File ▸ Open IGC…) or drop one on the window to preview it.</source>
        <translation>Ouvrez un fichier IGC (Fichier ▸ Ouvrir un fichier IGC…) ou déposez-en un sur la fenêtre pour en voir un aperçu.</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="129"/>
        <source>logger %1</source>
        <translation>enregistreur %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="131"/>
        <source>%Ln fixes</source>
        <translation>
            <numerusform>%Ln point</numerusform>
            <numerusform>%Ln points</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="134"/>
        <source>fixes no glider can fly, left out of the figures: %L1</source>
        <translation>points impossibles en vol, écartés des chiffres : %L1</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="138"/>
        <source>the file ends inside a fix, read up to line %L1</source>
        <translation>le fichier s&apos;arrête au milieu d&apos;un point, lu jusqu&apos;à la ligne %L1</translation>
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
        <translation>Vol</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="87"/>
        <source>The arrow keys move the cursor fix by fix, Page Up and Page Down by a minute, Home and End to the ends; Shift+Home shows the part before the cursor, Shift+End the part after it, Escape the whole flight; + and - zoom the map, Ctrl+arrow keys move it.</source>
        <translation>Les flèches déplacent le curseur d&apos;un point à l&apos;autre, Page préc. et Page suiv. d&apos;une minute, Début et Fin aux extrémités ; Maj+Début montre la partie avant le curseur, Maj+Fin la partie après, Échap tout le vol ; + et - zooment la carte, Ctrl+flèches la déplacent.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="149"/>
        <source>Open an IGC file, or choose a flight in the flights table.</source>
        <translation>Ouvrez un fichier IGC ou choisissez un vol dans le tableau des vols.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="211"/>
        <source>%1 score: working it out…</source>
        <translation>Score %1 : calcul en cours…</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="213"/>
        <source>%1 score: no fix with a position</source>
        <translation>Score %1 : aucun point avec une position</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="215"/>
        <source>%1 score: %2</source>
        <translation>Score %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="217"/>
        <source>%1 (not proven optimal: the search ran out of time)</source>
        <translation>%1 (optimalité non prouvée : la recherche a manqué de temps)</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsController</name>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="120"/>
        <source>Flight %1: the track could not be downloaded.</source>
        <translation>Vol %1 : la trace n&apos;a pas pu être téléchargée.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="125"/>
        <source>Flight %1: %2 was written for another flight of this run.</source>
        <translation>Vol %1 : %2 a été écrit pour un autre vol de cette série.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="139"/>
        <source>Flight %1: %2 could not be written: %3.</source>
        <translation>Vol %1 : %2 n&apos;a pas pu être écrit : %3.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="173"/>
        <source>Saving new flights was stopped</source>
        <translation>L&apos;enregistrement des nouveaux vols a été arrêté</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="175"/>
        <source>New flights saved</source>
        <translation>Nouveaux vols enregistrés</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="176"/>
        <source>Some new flights could not be saved</source>
        <translation>Certains nouveaux vols n&apos;ont pas pu être enregistrés</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="181"/>
        <source>Saved: %1. Already present: %2. Failed: %3.</source>
        <translation>Enregistrés : %1. Déjà présents : %2. Échecs : %3.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/flights/FlightsController.cpp" line="190"/>
        <source>Stopped after flight %1 of %2; %n new flights were not downloaded.</source>
        <translation>
            <numerusform>Arrêté après le vol %1 sur %2 ; %n nouveau vol n&apos;a pas été téléchargé.</numerusform>
            <numerusform>Arrêté après le vol %1 sur %2 ; %n nouveaux vols n&apos;ont pas été téléchargés.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="196"/>
        <location filename="../src/app/flights/FlightsController.cpp" line="300"/>
        <source>Folder: %1</source>
        <translation>Dossier : %1</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="217"/>
        <source>Save &amp;New Flights…</source>
        <translation>Enregistrer les &amp;nouveaux vols…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="223"/>
        <source>&amp;Preferences…</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="232"/>
        <source>Flights &amp;Table</source>
        <translation>&amp;Tableau des vols</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="302"/>
        <source>Save New Flights as KML…</source>
        <translation>Enregistrer les nouveaux vols en KML…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="303"/>
        <source>Save New Flights as IGC…</source>
        <translation>Enregistrer les nouveaux vols en IGC…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="305"/>
        <source>Save &amp;New Flights as KML…</source>
        <translation>Enregistrer les &amp;nouveaux vols en KML…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="306"/>
        <source>Save &amp;New Flights as IGC…</source>
        <translation>Enregistrer les &amp;nouveaux vols en IGC…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="355"/>
        <source>saved as %1: the view reads IGC files</source>
        <translation>enregistré sous %1 : la vue lit les fichiers IGC</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="371"/>
        <source> (no marks before a first download)</source>
        <translation> (aucune marque avant un premier téléchargement)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="372"/>
        <source>The names of this instrument&apos;s files are known once one of its tracks has been downloaded (Save Track or Save New Flights).</source>
        <translation>Les noms des fichiers de cet instrument sont connus dès qu&apos;une de ses traces a été téléchargée (Enregistrer la trace ou Enregistrer les nouveaux vols).</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="391"/>
        <source>The flights folder could not be created</source>
        <translation>Le dossier des vols n&apos;a pas pu être créé</translation>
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
        <translation>%1 n&apos;a pas pu être créé. Rien n&apos;a été enregistré. Choisissez un autre dossier dans les Préférences.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="402"/>
        <source>The flights folder cannot take files</source>
        <translation>Le dossier des vols ne peut pas recevoir de fichiers</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="403"/>
        <source>Files cannot be saved in %1: %2. Nothing was downloaded. Choose another folder in Preferences.</source>
        <translation>Impossible d&apos;enregistrer des fichiers dans %1 : %2. Rien n&apos;a été téléchargé. Choisissez un autre dossier dans les Préférences.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.h" line="56"/>
        <source>not downloaded: Save Track, or Save New Flights</source>
        <translation>non téléchargé : Enregistrer la trace, ou Enregistrer les nouveaux vols</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsPane</name>
    <message>
        <location filename="../src/app/flights/FlightsPane.cpp" line="14"/>
        <source>Flights</source>
        <translation>Vols</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsProgressSheet</name>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.cpp" line="28"/>
        <source>Flight %1 of %2 (number %3)</source>
        <translation>Vol %1 sur %2 (numéro %3)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.cpp" line="38"/>
        <source>Stopping after this flight…</source>
        <translation>Arrêt après ce vol…</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsTableModel</name>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="114"/>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="121"/>
        <source>saved as %1</source>
        <translation>enregistré sous %1</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="122"/>
        <source>not saved</source>
        <translation>non enregistré</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="191"/>
        <source>Flight</source>
        <translation>Vol</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="193"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="195"/>
        <source>Take-off</source>
        <translation>Décollage</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="197"/>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="199"/>
        <source>Max alt. (%1)</source>
        <translation>Alt. max (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="201"/>
        <source>Max climb (%1)</source>
        <translation>Montée max (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="203"/>
        <source>Max sink (%1)</source>
        <translation>Chute max (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="211"/>
        <source>Saved in the flights folder</source>
        <translation>Enregistré dans le dossier des vols</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="214"/>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
</context>
<context>
    <name>tdl::LogbookController</name>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="65"/>
        <source>&amp;Add to Logbook…</source>
        <translation>&amp;Ajouter au carnet de vol…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="66"/>
        <source>&amp;Export Logbook for Spreadsheets…</source>
        <translation>E&amp;xporter le carnet de vol pour un tableur…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="79"/>
        <source>&amp;Logbook</source>
        <translation>C&amp;arnet de vol</translation>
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
        <translation>%1. Choisissez un autre fichier de bibliothèque dans les Préférences.</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="253"/>
        <source>Logbook: %1 added, %2 already there</source>
        <translation>Carnet de vol : %1 ajouté(s), %2 déjà présent(s)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookController.cpp" line="264"/>
        <source>%n of the files could not be read as IGC</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être lu en tant qu&apos;IGC</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être lus en tant qu&apos;IGC</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="266"/>
        <source>The others were added.</source>
        <translation>Les autres ont été ajoutés.</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="291"/>
        <source>The file could not be saved</source>
        <translation>Le fichier n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="292"/>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation>%1 n&apos;a pas pu être écrit : %2. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="295"/>
        <source>Saved %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="313"/>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="313"/>
        <source>Comment:</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="318"/>
        <source>Glider</source>
        <translation>Aile</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="318"/>
        <source>Glider:</source>
        <translation>Aile :</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="327"/>
        <source>Name the Site</source>
        <translation>Nommer le site</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="327"/>
        <source>Name of the site (every flight from it takes it):</source>
        <translation>Nom du site (chaque vol qui en part le reçoit) :</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="334"/>
        <source>The logbook could not be changed</source>
        <translation>Le carnet de vol n&apos;a pas pu être modifié</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.h" line="63"/>
        <source>The logbook could not be opened</source>
        <translation>Le carnet de vol n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.h" line="65"/>
        <source>The flights could not be added to the logbook</source>
        <translation>Les vols n&apos;ont pas pu être ajoutés au carnet de vol</translation>
    </message>
</context>
<context>
    <name>tdl::LogbookModel</name>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="148"/>
        <source>Not scored: %1</source>
        <translation>Non évalué : %1</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="161"/>
        <source>%1 (not proven optimal)</source>
        <translation>%1 (optimalité non prouvée)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookModel.cpp" line="184"/>
        <source>%n flight</source>
        <translation>
            <numerusform>%n vol</numerusform>
            <numerusform>%n vols</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookModel.cpp" line="184"/>
        <source>%n flights</source>
        <translation>
            <numerusform>%n vol</numerusform>
            <numerusform>%n vols</numerusform>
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
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="247"/>
        <source>Take-off (UTC)</source>
        <translation>Décollage (UTC)</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="247"/>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="248"/>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="248"/>
        <source>Glider</source>
        <translation>Aile</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="248"/>
        <source>Highest</source>
        <translation>Alt. max</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="249"/>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="249"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="250"/>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
</context>
<context>
    <name>tdl::LogbookPane</name>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="63"/>
        <source>Logbook</source>
        <translation>Carnet de vol</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="89"/>
        <source>Flights</source>
        <translation>Vols</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="89"/>
        <source>Airtime</source>
        <translation>Temps de vol</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="89"/>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="93"/>
        <source>Clear the search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="106"/>
        <source>The league whose contest score the logbook and the flight view show</source>
        <translation>La ligue dont le carnet de vol et la vue du vol affichent le score</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="111"/>
        <source>Score for:</source>
        <translation>Score pour :</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="167"/>
        <source>All years</source>
        <translation>Toutes années</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="167"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="216"/>
        <source>No date</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="169"/>
        <source>All gliders</source>
        <translation>Toutes ailes</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="169"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="216"/>
        <source>No glider</source>
        <translation>Sans aile</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="171"/>
        <source>All sites</source>
        <translation>Tous sites</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="171"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="217"/>
        <source>No site</source>
        <translation>Sans site</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="201"/>
        <source>Total: %1</source>
        <translation>Total : %1</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="202"/>
        <source>Shown: %1 (of %2)</source>
        <translation>Affichés : %1 (sur %2)</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="207"/>
        <source>%1, %2 points</source>
        <translation>%1, %2 points</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookPane.cpp" line="208"/>
        <source>%1, %2 points (%n still to score)</source>
        <translation>
            <numerusform>%1, %2 points (%n vol encore à évaluer)</numerusform>
            <numerusform>%1, %2 points (%n vols encore à évaluer)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="218"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="218"/>
        <source>Glider</source>
        <translation>Aile</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="219"/>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="258"/>
        <source>Remove the Star</source>
        <translation>Retirer l&apos;étoile</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="258"/>
        <source>Star</source>
        <translation>Marquer d&apos;une étoile</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="259"/>
        <source>Comment…</source>
        <translation>Commentaire…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="261"/>
        <source>Glider…</source>
        <translation>Aile…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="262"/>
        <source>Name the Site…</source>
        <translation>Nommer le site…</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="222"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="234"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="81"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="19"/>
        <source>Save &amp;Track…</source>
        <translation>Enregistrer la &amp;trace…</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="23"/>
        <source>Save &amp;Logbook…</source>
        <translation>Enregistrer le &amp;carnet…</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="27"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="35"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="36"/>
        <source>Check for &amp;Updates…</source>
        <translation>Rechercher des &amp;mises à jour…</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="38"/>
        <source>&amp;About TDL</source>
        <translation>À &amp;propos de TDL</translation>
    </message>
</context>
<context>
    <name>tdl::MapView</name>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="50"/>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="124"/>
        <location filename="../src/app/flightview/MapView.cpp" line="370"/>
        <source>No track</source>
        <translation>Pas de trace</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="128"/>
        <source>%1° %2, %3° %4</source>
        <translation>%1° %2, %3° %4</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="137"/>
        <source>The track of %1 fixes: launch at %2 UTC at %3, landing at %4 UTC at %5.</source>
        <translation>La trace de %1 points : décollage à %2 UTC à %3, atterrissage à %4 UTC à %5.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="613"/>
        <source>Launch</source>
        <translation>Décollage</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="614"/>
        <source>Landing</source>
        <translation>Atterrissage</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="616"/>
        <source>Scored course</source>
        <translation>Parcours évalué</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="619"/>
        <source>Closing</source>
        <translation>Fermeture</translation>
    </message>
</context>
<context>
    <name>tdl::MaxLengthFormatter</name>
    <message>
        <location filename="../src/app/pilotdata/MaxLengthFormatter.cpp" line="165"/>
        <source>“%1” cannot be stored: the instrument keeps letters without accents, digits and common signs only</source>
        <translation>« %1 » ne peut pas être enregistré : l&apos;instrument ne garde que les lettres sans accents, les chiffres et les signes courants</translation>
    </message>
</context>
<context>
    <name>tdl::PilotDataWindowController</name>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.cpp" line="15"/>
        <source>This text holds characters outside 7-bit text, shown here as Latin-1, and is stored back unchanged unless you edit it. You may delete those characters or type over them; what you type must be 7-bit text.</source>
        <translation>Ce texte contient des caractères hors du texte 7 bits, affichés ici en Latin-1 ; il est réenregistré tel quel si vous ne le modifiez pas. Vous pouvez supprimer ces caractères ou les remplacer en tapant par-dessus ; ce que vous tapez doit être du texte 7 bits.</translation>
    </message>
</context>
<context>
    <name>tdl::PreferencesWindowController</name>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.cpp" line="23"/>
        <source>Flights Folder</source>
        <translation>Dossier des vols</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.cpp" line="58"/>
        <source>Contest &amp;scores for:</source>
        <translation>&amp;Scores pour :</translation>
    </message>
</context>
<context>
    <name>tdl::TrackDownloadController</name>
    <message>
        <location filename="../src/app/busy/TrackDownloadController.cpp" line="82"/>
        <source>%1 left</source>
        <translation>%1 restant</translation>
    </message>
</context>
<context>
    <name>tdl::TrackDownloadSheet</name>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="28"/>
        <source>Downloading the track of flight %1…</source>
        <translation>Téléchargement de la trace du vol %1…</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="43"/>
        <source>%Ln bytes received</source>
        <translation>
            <numerusform>%Ln octet reçu</numerusform>
            <numerusform>%Ln octets reçus</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="50"/>
        <source>Stopping: the instrument sends the rest of the flight…</source>
        <translation>Arrêt : l&apos;instrument envoie le reste du vol…</translation>
    </message>
</context>
<context>
    <name>tdl::TrackPlanView</name>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="179"/>
        <source>No track</source>
        <translation>Pas de trace</translation>
    </message>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="257"/>
        <source>Launch</source>
        <translation>Décollage</translation>
    </message>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="258"/>
        <source>Landing</source>
        <translation>Atterrissage</translation>
    </message>
</context>
</TS>
