<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CourseName</name>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="16"/>
        <source>free flight</source>
        <translation>freier Flug</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="19"/>
        <location filename="../src/scoring/ScoringRules.cpp" line="63"/>
        <source>free triangle</source>
        <translation>freies Dreieck</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="23"/>
        <location filename="../src/scoring/ScoringRules.cpp" line="49"/>
        <location filename="../src/scoring/ScoringRules.cpp" line="69"/>
        <source>FAI triangle</source>
        <translation>FAI-Dreieck</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="28"/>
        <source>closed free triangle</source>
        <translation>geschlossenes freies Dreieck</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="32"/>
        <source>closed FAI triangle</source>
        <translation>geschlossenes FAI-Dreieck</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="40"/>
        <source>distance 3 points</source>
        <translation>Strecke über 3 Punkte</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="43"/>
        <source>flat triangle</source>
        <translation>flaches Dreieck</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="59"/>
        <source>free distance around 3 turnpoints</source>
        <translation>freie Strecke über 3 Wendepunkte</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="108"/>
        <source>out-and-return &gt;= 35 km</source>
        <translation>Hin- und Rückflug ≥ 35 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="109"/>
        <source>out-and-return &gt;= 15 km</source>
        <translation>Hin- und Rückflug ≥ 15 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="110"/>
        <source>out-and-return &gt;= 5 km (clubs)</source>
        <translation>Hin- und Rückflug ≥ 5 km (Vereine)</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="111"/>
        <source>turnpoint flight</source>
        <translation>Wendepunktflug</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="116"/>
        <source>flat triangle &gt;= 35 km</source>
        <translation>flaches Dreieck ≥ 35 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="117"/>
        <source>flat triangle &gt;= 15 km</source>
        <translation>flaches Dreieck ≥ 15 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="118"/>
        <source>flat triangle &gt;= 5 km (clubs)</source>
        <translation>flaches Dreieck ≥ 5 km (Vereine)</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="119"/>
        <source>FAI triangle &gt;= 25 km</source>
        <translation>FAI-Dreieck ≥ 25 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="120"/>
        <source>FAI triangle &gt;= 15 km</source>
        <translation>FAI-Dreieck ≥ 15 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="121"/>
        <source>FAI triangle &gt;= 5 km (clubs)</source>
        <translation>FAI-Dreieck ≥ 5 km (Vereine)</translation>
    </message>
</context>
<context>
    <name>DeviceConnection</name>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="161"/>
        <source>Error opening the device</source>
        <translation>Fehler beim Öffnen des Geräts</translation>
    </message>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="162"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="163"/>
        <source>The device is probably open by the system. Try to disconnect and reconnect it again, make sure no one else is using it</source>
        <translation>Das Gerät ist vermutlich vom System geöffnet. Trennen Sie es und schließen Sie es wieder an; stellen Sie sicher, dass kein anderes Programm es verwendet</translation>
    </message>
</context>
<context>
    <name>DisconnectionDetail</name>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="25"/>
        <source>The instrument was disconnected during the downloads.</source>
        <translation>Das Instrument wurde während der Downloads getrennt.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="28"/>
        <source>The instrument was disconnected during the programming.</source>
        <translation>Das Instrument wurde während der Programmierung getrennt.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="31"/>
        <source>The instrument was disconnected during the download.</source>
        <translation>Das Instrument wurde während des Downloads getrennt.</translation>
    </message>
</context>
<context>
    <name>ExportRefusal</name>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="18"/>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="19"/>
        <source>Glider type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="20"/>
        <source>Glider ID</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="21"/>
        <source>Competition ID</source>
        <translation>Wettbewerbskennung</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="22"/>
        <source>Competition class</source>
        <translation>Wettbewerbsklasse</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="23"/>
        <source>Site</source>
        <translation>Fluggebiet</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="57"/>
        <source>The pilot data field &quot;%1&quot; holds a control character (such as a line break), which an IGC file cannot carry. Change it with Pilot Data… and save again. Nothing was saved.</source>
        <translation>Das Feld „%1“ der Pilotendaten enthält ein Steuerzeichen (etwa einen Zeilenumbruch), das eine IGC-Datei nicht aufnehmen kann. Ändern Sie es unter Pilotendaten… und speichern Sie erneut. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="62"/>
        <source>The flight header&apos;s &quot;%1&quot; holds a control character (such as a line break), which an IGC file cannot carry. Nothing was saved.</source>
        <translation>Das Feld „%1“ im Kopf des Flugs enthält ein Steuerzeichen (etwa einen Zeilenumbruch), das eine IGC-Datei nicht aufnehmen kann. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="70"/>
        <source>The file would hold characters outside 7-bit text, which it cannot carry. Nothing was saved.</source>
        <translation>Die Datei würde Zeichen außerhalb von 7-Bit-Text enthalten, die sie nicht aufnehmen kann. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="73"/>
        <source>The pilot data field &quot;%1&quot; holds characters outside 7-bit text, which a flight file cannot carry. Change it with Pilot Data… and save again. Nothing was saved.</source>
        <translation>Das Feld „%1“ der Pilotendaten enthält Zeichen außerhalb von 7-Bit-Text, die eine Flugdatei nicht aufnehmen kann. Ändern Sie es unter Pilotendaten… und speichern Sie erneut. Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <location filename="../src/app/dialogs/OpenDialog.cpp" line="12"/>
        <source>%1 files (*.%2 *.%1)</source>
        <translation>%1-Dateien (*.%2 *.%1)</translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <location filename="../src/app/dialogs/SaveDialog.cpp" line="28"/>
        <source>%1 files (*.%2)</source>
        <translation>%1-Dateien (*.%2)</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <location filename="../src/update/FirmwareImage.h" line="63"/>
        <source>The firmware file is not correct</source>
        <translation>Die Firmware-Datei ist nicht korrekt</translation>
    </message>
</context>
<context>
    <name>FirmwareImageRefusal</name>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="54"/>
        <source>the image holds a byte above 127</source>
        <translation>das Abbild enthält ein Byte über 127</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="56"/>
        <source>the image holds no line beginning with S</source>
        <translation>das Abbild enthält keine Zeile, die mit S beginnt</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="59"/>
        <source>line number %1 is not a well-formed S-record</source>
        <translation>Zeile %1 ist kein gültiger S-Record</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="62"/>
        <source>the image holds no data record (S1, S2 or S3)</source>
        <translation>das Abbild enthält keinen Daten-Record (S1, S2 oder S3)</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="65"/>
        <source>the image ends without a termination record (S7, S8 or S9): it may be cut short</source>
        <translation>das Abbild endet ohne Abschluss-Record (S7, S8 oder S9): es ist womöglich unvollständig</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="69"/>
        <source>line number %1 is a second termination record</source>
        <translation>Zeile %1 ist ein zweiter Abschluss-Record</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="72"/>
        <source>line number %1 comes after the termination record</source>
        <translation>Zeile %1 folgt auf den Abschluss-Record</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="75"/>
        <source>line number %1 counts other data records than the image holds</source>
        <translation>Zeile %1 zählt andere Daten-Records, als das Abbild enthält</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="78"/>
        <source>the image is empty</source>
        <translation>das Abbild ist leer</translation>
    </message>
</context>
<context>
    <name>FlightReadout</name>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="67"/>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="69"/>
        <source>Local</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="71"/>
        <source>Pressure alt.</source>
        <translation>Druckhöhe</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="73"/>
        <source>GPS alt.</source>
        <translation>GPS-Höhe</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="75"/>
        <source>Climb 10 s</source>
        <translation>Steigen 10 s</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="77"/>
        <source>Climb last fix</source>
        <translation>Steigen letzter Punkt</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="79"/>
        <source>Ground speed</source>
        <translation>Grundgeschw.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="81"/>
        <source>From launch</source>
        <translation>Vom Start</translation>
    </message>
</context>
<context>
    <name>FlightView</name>
    <message>
        <location filename="../src/app/flightview/FlightView.ui" line="32"/>
        <source>Whole Flight</source>
        <translation>Ganzer Flug</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.ui" line="33"/>
        <source>Show the whole flight again (Esc); drag across the charts to show a part</source>
        <translation>Wieder den ganzen Flug zeigen (Esc); über die Diagramme ziehen, um einen Abschnitt zu zeigen</translation>
    </message>
</context>
<context>
    <name>FlightsPane</name>
    <message>
        <location filename="../src/app/flights/FlightsPane.ui" line="29"/>
        <source>Flights</source>
        <translation>Flüge</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsPane.ui" line="91"/>
        <source>Save New Flights…</source>
        <translation>Neue Flüge speichern…</translation>
    </message>
</context>
<context>
    <name>FlightsProgressSheet</name>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="14"/>
        <source>Save New Flights</source>
        <translation>Neue Flüge speichern</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="35"/>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="52"/>
        <source>Saving new flights</source>
        <translation>Neue Flüge werden gespeichert</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="77"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>IgcFileWriter</name>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="173"/>
        <source>logger identifier</source>
        <translation>Logger-Kennung</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="174"/>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="175"/>
        <source>Glider type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="176"/>
        <source>Glider ID</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="177"/>
        <source>GPS datum</source>
        <translation>GPS-Datum</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="178"/>
        <source>recorder type</source>
        <translation>Loggertyp</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="179"/>
        <source>GPS receiver</source>
        <translation>GPS-Empfänger</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="180"/>
        <source>pressure sensor</source>
        <translation>Drucksensor</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="181"/>
        <source>Competition ID</source>
        <translation>Wettbewerbskennung</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="182"/>
        <source>Competition class</source>
        <translation>Wettbewerbsklasse</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="184"/>
        <source>Site</source>
        <translation>Fluggebiet</translation>
    </message>
</context>
<context>
    <name>LogbookPane</name>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="11"/>
        <source>Only the flights of one year</source>
        <translation>Nur die Flüge eines Jahres</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="18"/>
        <source>Only the flights of one glider</source>
        <translation>Nur die Flüge eines Fluggeräts</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="25"/>
        <source>Only the flights from one site</source>
        <translation>Nur die Flüge von einem Fluggebiet</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="32"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="35"/>
        <source>Search glider, site, pilot, comment, file</source>
        <translation>Fluggerät, Fluggebiet, Pilot, Kommentar, Datei suchen</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="51"/>
        <source>Logbook</source>
        <translation>Flugbuch</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="87"/>
        <source>Totals per year</source>
        <translation>Summen pro Jahr</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="92"/>
        <source>Totals per glider</source>
        <translation>Summen pro Fluggerät</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="97"/>
        <source>Totals per site</source>
        <translation>Summen pro Fluggebiet</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="105"/>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="141"/>
        <source>Add to Logbook…</source>
        <translation>Zum Flugbuch hinzufügen…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/app/MainWindow.ui" line="65"/>
        <source>Device is not connected</source>
        <translation>Kein Gerät verbunden</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="81"/>
        <source>To install newer firmware, choose Device ▸ Update Firmware from File…</source>
        <translation>Neuere Firmware installieren Sie mit Gerät ▸ Firmware aus Datei aktualisieren…</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="101"/>
        <location filename="../src/app/MainWindow.ui" line="129"/>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="126"/>
        <location filename="../src/app/MainWindow.ui" line="132"/>
        <source>Battery level when the instrument was connected</source>
        <translation>Akkustand beim Verbinden des Instruments</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="167"/>
        <source>Fli&amp;ght:</source>
        <translation>&amp;Flug:</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="184"/>
        <source>Track format:</source>
        <translation>Track-Format:</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="191"/>
        <source>Track format</source>
        <translation>Trackformat</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="212"/>
        <source>&amp;KML (map track)</source>
        <translation>&amp;KML (Kartenspur)</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="219"/>
        <source>&amp;IGC (flight file)</source>
        <translation>&amp;IGC (Flugdatei)</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="244"/>
        <source>&amp;Pilot Data…</source>
        <translation>&amp;Pilotendaten…</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="258"/>
        <source>Save &amp;Logbook…</source>
        <translation>Flugb&amp;uch speichern…</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="265"/>
        <source>Save &amp;Track…</source>
        <translation>&amp;Track speichern…</translation>
    </message>
</context>
<context>
    <name>PilotDataWindowController</name>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="14"/>
        <source>Pilot Data</source>
        <translation>Pilotendaten</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="35"/>
        <source>Kept in the instrument; flight files take their header lines from it.</source>
        <translation>Im Instrument gespeichert; Flugdateien übernehmen ihre Kopfzeilen daraus.</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="59"/>
        <source>Pilot:</source>
        <translation>Pilot:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="72"/>
        <source>FR serial number:</source>
        <translation>Seriennummer des Flugschreibers:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="92"/>
        <source>Glider type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="105"/>
        <source>Glider ID:</source>
        <translation>Kennzeichen:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="118"/>
        <source>Competition class:</source>
        <translation>Wettbewerbsklasse:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="131"/>
        <source>Competition ID:</source>
        <translation>Wettbewerbskennung:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="144"/>
        <source>Site:</source>
        <translation>Fluggebiet:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="157"/>
        <source>Pilot info:</source>
        <translation>Pilotenangaben:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="181"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Mit Port verbinden</translation>
    </message>
    <message>
        <location filename="../src/app/connection/PortChooser.cpp" line="26"/>
        <source>Serial device of the instrument:</source>
        <translation>Serielles Gerät des Instruments:</translation>
    </message>
</context>
<context>
    <name>PreferencesWindowController</name>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="14"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="20"/>
        <source>Flights folder (Save New Flights saves here; the flights table marks the flights it holds):</source>
        <translation>Flugordner (Neue Flüge speichern legt sie hier ab; die Flugtabelle markiert die Flüge darin):</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="45"/>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="59"/>
        <source>Save New Flights saves &amp;as:</source>
        <translation>Neue Flüge speichern &amp;als:</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="68"/>
        <source>IGC files</source>
        <translation>IGC-Dateien</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="69"/>
        <source>KML tracks</source>
        <translation>KML-Tracks</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="84"/>
        <source>&amp;Map under the flight (tile server URL with {z}, {x} and {y}, or an MBTiles file):</source>
        <translation>&amp;Karte unter dem Flug (URL eines Kachelservers mit {z}, {x} und {y}, oder eine MBTiles-Datei):</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="100"/>
        <source>Tile server</source>
        <translation>Kachelserver</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="101"/>
        <source>MBTiles file</source>
        <translation>MBTiles-Datei</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="102"/>
        <source>No map</source>
        <translation>Keine Karte</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="108"/>
        <source>Tile server URL or MBTiles file</source>
        <translation>Kachelserver-URL oder MBTiles-Datei</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="123"/>
        <source>Logbook library file (every flight added to the logbook is indexed here; created when missing):</source>
        <translation>Flugbuch-Datei (jeder Flug im Flugbuch wird hier verzeichnet; wird angelegt, wenn sie fehlt):</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="155"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Datum unbekannt</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="48"/>
        <source>altitudes from the pressure sensor</source>
        <translation>Höhen vom Drucksensor</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="50"/>
        <source>altitudes from GPS (no pressure sensor)</source>
        <translation>Höhen vom GPS (kein Drucksensor)</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="54"/>
        <source>no altitudes</source>
        <translation>keine Höhen</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <location filename="../src/app/flightview/ScoreText.cpp" line="10"/>
        <source>no course counts</source>
        <translation>keine Strecke zählt</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/ScoreText.cpp" line="29"/>
        <source>%1, %2 km × %3 = %4 points</source>
        <translation>%1, %2 km × %3 = %4 Punkte</translation>
    </message>
</context>
<context>
    <name>TrackDownloadSheet</name>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="14"/>
        <source>Save Track</source>
        <translation>Track speichern</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="35"/>
        <source>Downloading the track…</source>
        <translation>Der Track wird heruntergeladen…</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="45"/>
        <source>Track download</source>
        <translation>Track-Download</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="104"/>
        <source>Cancel the download and quit?</source>
        <translation>Download abbrechen und beenden?</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="123"/>
        <source>C&amp;ontinue Download</source>
        <translation>Download &amp;fortsetzen</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="130"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="151"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>UpdateWindowController</name>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="14"/>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="51"/>
        <source>Installing firmware</source>
        <translation>Firmware wird installiert</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="61"/>
        <source>The new firmware is being written into the instrument. Do not disconnect it until it restarts.</source>
        <translation>Die neue Firmware wird in das Instrument geschrieben. Trennen Sie es nicht, bis es neu startet.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="71"/>
        <source>Firmware programming</source>
        <translation>Firmware-Programmierung</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="106"/>
        <source>Downloading firmware</source>
        <translation>Firmware wird heruntergeladen</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="116"/>
        <source>The new firmware is being downloaded. It is installed on the instrument as soon as the download has completed.</source>
        <translation>Die neue Firmware wird heruntergeladen. Sie wird auf dem Instrument installiert, sobald der Download abgeschlossen ist.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="126"/>
        <source>Firmware download</source>
        <translation>Firmware-Download</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="161"/>
        <source>Downloading software</source>
        <translation>Software wird heruntergeladen</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="171"/>
        <source>The new version of the application is being downloaded.</source>
        <translation>Die neue Version des Programms wird heruntergeladen.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="181"/>
        <source>Software download</source>
        <translation>Software-Download</translation>
    </message>
</context>
<context>
    <name>tdl::AppDelegate</name>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="59"/>
        <location filename="../src/app/AppDelegateHelp.cpp" line="43"/>
        <location filename="../src/app/AppDelegateHelp.cpp" line="66"/>
        <source>Checking for updates…</source>
        <translation>Suche nach Updates…</translation>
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
        <translation>IGC-Datei öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="194"/>
        <source>Add to Logbook</source>
        <translation>Zum Flugbuch hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="195"/>
        <source>IGC files (*.igc *.IGC);;All files (*)</source>
        <translation>IGC-Dateien (*.igc *.IGC);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="199"/>
        <source>Export the logbook for spreadsheets</source>
        <translation>Flugbuch für Tabellenkalkulationen exportieren</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="256"/>
        <source>&amp;Device</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="277"/>
        <source>&amp;Flight</source>
        <translation>&amp;Flug</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="278"/>
        <source>&amp;Map</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="279"/>
        <source>&amp;Charts</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="280"/>
        <source>&amp;Instrument</source>
        <translation>&amp;Instrument</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357"/>
        <source>A software update is available</source>
        <translation>Ein Software-Update ist verfügbar</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357"/>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357"/>
        <location filename="../src/app/AppDelegate.cpp" line="381"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="358"/>
        <source>It is strongly recommended to use the latest software. Please click &quot;Download&quot; to start downloading the new software (current version is %1, new version is %2)</source>
        <translation>Es wird dringend empfohlen, die neueste Software zu verwenden. Klicken Sie auf „Herunterladen“, um die neue Software herunterzuladen (aktuelle Version %1, neue Version %2)</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="368"/>
        <source>No web browser could be opened</source>
        <translation>Es konnte kein Webbrowser geöffnet werden</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="369"/>
        <source>Open %1 in a web browser to download TDL %2.</source>
        <translation>Öffnen Sie %1 in einem Webbrowser, um TDL %2 herunterzuladen.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="381"/>
        <source>A firmware update is available</source>
        <translation>Ein Firmware-Update ist verfügbar</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="381"/>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="382"/>
        <source>It is strongly recommended to use the latest firmware. Please click &quot;Update&quot; to start downloading the new firmware. After the downloading has completed, it will be installed on the device automatically. Make sure you do not disconnect the device during the update process (current version is %1, new version is %2)</source>
        <translation>Es wird dringend empfohlen, die neueste Firmware zu verwenden. Klicken Sie auf „Aktualisieren“, um die neue Firmware herunterzuladen. Nach dem Download wird sie automatisch auf dem Gerät installiert. Trennen Sie das Gerät während der Aktualisierung nicht (aktuelle Version %1, neue Version %2)</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="419"/>
        <source>Error initializing device</source>
        <translation>Fehler beim Initialisieren des Geräts</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="420"/>
        <source>Device initialization function returned error</source>
        <translation>Die Initialisierung des Geräts ist fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="423"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="423"/>
        <source>Error getting device info</source>
        <translation>Fehler beim Lesen der Geräteinformationen</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="429"/>
        <source>The firmware your device has installed (%1) is too old. Please update it.</source>
        <translation>Die auf Ihrem Gerät installierte Firmware (%1) ist zu alt. Bitte aktualisieren Sie sie.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="440"/>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="46"/>
        <source>Pilot: %1</source>
        <translation>Pilot: %1</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="442"/>
        <source>Serial Number: %1
Device Firmware: %2</source>
        <translation>Seriennummer: %1
Geräte-Firmware: %2</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="446"/>
        <source>Error downloading flights list</source>
        <translation>Fehler beim Herunterladen der Flugliste</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="447"/>
        <source>Make sure device has the latest firmware version</source>
        <translation>Stellen Sie sicher, dass das Gerät die neueste Firmware hat</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="470"/>
        <source>Device is not connected</source>
        <translation>Kein Gerät verbunden</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="479"/>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="507"/>
        <source>Battery: %1.%2 V</source>
        <translation>Akku: %1,%2 V</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="511"/>
        <source>Battery %1 V</source>
        <translation>Akku %1 V</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="517"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="15"/>
        <source>TDL %1, the desktop companion of the Tovrin GPS flight instrument.

Licence: %2. TDL is free software: you may share and change it under the terms of the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>TDL %1, das Desktop-Programm zum Tovrin-GPS-Fluginstrument.

Lizenz: %2. TDL ist freie Software: Sie dürfen sie unter den Bedingungen der GNU General Public License, Version 3 oder später, weitergeben und verändern. Sie kommt ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="24"/>
        <source>Instrument: serial number %1, firmware %2</source>
        <translation>Instrument: Seriennummer %1, Firmware %2</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="28"/>
        <source>No instrument is connected.</source>
        <translation>Es ist kein Instrument verbunden.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="34"/>
        <source>About TDL</source>
        <translation>Über TDL</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="52"/>
        <source>TDL %1 is up to date.</source>
        <translation>TDL %1 ist aktuell.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="60"/>
        <source>Connect the instrument to check its firmware.</source>
        <translation>Verbinden Sie das Instrument, um seine Firmware zu prüfen.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="75"/>
        <source>The instrument&apos;s firmware %1 is up to date.</source>
        <translation>Die Firmware %1 des Instruments ist aktuell.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="86"/>
        <source>The published versions could not be read: the update server did not answer as expected. Try again later.</source>
        <translation>Die veröffentlichten Versionen konnten nicht gelesen werden: Der Update-Server hat nicht wie erwartet geantwortet. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="89"/>
        <source>Updates could not be checked</source>
        <translation>Updates konnten nicht geprüft werden</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="89"/>
        <source>No updates are available</source>
        <translation>Keine Updates verfügbar</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="19"/>
        <source>The pilot data could not be read</source>
        <translation>Die Pilotendaten konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="20"/>
        <source>The instrument did not send its pilot data, so it cannot be edited now. Nothing was changed in the instrument.</source>
        <translation>Das Instrument hat seine Pilotendaten nicht gesendet; sie können deshalb jetzt nicht bearbeitet werden. Im Instrument wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="48"/>
        <source>The pilot data could not be stored</source>
        <translation>Die Pilotendaten konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="49"/>
        <source>The instrument did not accept the pilot data. The pilot name shown is what it holds now.</source>
        <translation>Das Instrument hat die Pilotendaten nicht angenommen. Der angezeigte Pilotenname ist der, den es jetzt gespeichert hat.</translation>
    </message>
</context>
<context>
    <name>tdl::BarogramView</name>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="79"/>
        <source>Pressure altitude</source>
        <translation>Druckhöhe</translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="80"/>
        <source>GPS altitude</source>
        <translation>GPS-Höhe</translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="81"/>
        <source>Climb (10 s)</source>
        <translation>Steigen (10 s)</translation>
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
        <translation>Warten auf den Neustart des Instruments…</translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="188"/>
        <source>The instrument did not come back: use Device ▸ Reconnect.</source>
        <translation>Das Instrument hat sich nicht zurückgemeldet: Gerät ▸ Neu verbinden wählen.</translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="199"/>
        <source>&amp;Connect to Port…</source>
        <translation>Mit &amp;Port verbinden…</translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="202"/>
        <source>&amp;Reconnect</source>
        <translation>&amp;Neu verbinden</translation>
    </message>
</context>
<context>
    <name>tdl::ExportController</name>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="131"/>
        <source>Downloading the track of flight %1…</source>
        <translation>Der Track von Flug %1 wird heruntergeladen…</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/export/ExportController.cpp" line="139"/>
        <source>Downloading the track of flight %1: %Ln bytes received…</source>
        <translation>
            <numerusform>Der Track von Flug %1 wird heruntergeladen: %Ln Byte empfangen…</numerusform>
            <numerusform>Der Track von Flug %1 wird heruntergeladen: %Ln Bytes empfangen…</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="163"/>
        <source>Error dowloading track log</source>
        <translation>Fehler beim Herunterladen des Tracks</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="163"/>
        <location filename="../src/app/export/ExportController.cpp" line="176"/>
        <location filename="../src/app/export/ExportController.cpp" line="198"/>
        <location filename="../src/app/export/ExportController.cpp" line="220"/>
        <location filename="../src/app/export/ExportController.cpp" line="236"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="164"/>
        <location filename="../src/app/export/ExportController.cpp" line="199"/>
        <source>Make sure device has the latest firmware version</source>
        <translation>Stellen Sie sicher, dass das Gerät die neueste Firmware hat</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="176"/>
        <location filename="../src/app/export/ExportController.cpp" line="220"/>
        <location filename="../src/app/export/ExportController.cpp" line="236"/>
        <source>The file could not be saved</source>
        <translation>Die Datei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="183"/>
        <source>Exporting IGC file</source>
        <translation>IGC-Datei exportieren</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="183"/>
        <source>Exporting KML file</source>
        <translation>KML-Datei exportieren</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="198"/>
        <source>Error dowloading logbook</source>
        <translation>Fehler beim Herunterladen des Flugbuchs</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="205"/>
        <source>Exporting flight records into a CSV file</source>
        <translation>Flugdaten in eine CSV-Datei exportieren</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="229"/>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="237"/>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation>%1 konnte nicht geschrieben werden: %2. Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>tdl::FirmwareController</name>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="114"/>
        <source>&amp;Update Firmware from File…</source>
        <translation>&amp;Firmware aus Datei aktualisieren…</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="129"/>
        <source>Firmware updated to %1</source>
        <translation>Firmware auf %1 aktualisiert</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="176"/>
        <source>Error downloading firmware</source>
        <translation>Fehler beim Herunterladen der Firmware</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="176"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="177"/>
        <source>There was a problem downloading firmware update. Network problems? Try again later</source>
        <translation>Beim Herunterladen des Firmware-Updates ist ein Problem aufgetreten. Netzwerkprobleme? Versuchen Sie es später erneut</translation>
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
        <translation>Es wurde nichts an das Instrument gesendet: %1.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="206"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Update Firmware from File</source>
        <translation>Firmware aus Datei aktualisieren</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="216"/>
        <source>Firmware images are .s19 files; %1 was not read and nothing was sent to the instrument.</source>
        <translation>Firmware-Abbilder sind .s19-Dateien; %1 wurde nicht gelesen und nichts an das Instrument gesendet.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="226"/>
        <source>The firmware file could not be read</source>
        <translation>Die Firmware-Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="227"/>
        <source>%1 was not read: %2. Nothing was sent to the instrument.</source>
        <translation>%1 wurde nicht gelesen: %2. Es wurde nichts an das Instrument gesendet.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Program</source>
        <translation>Programmieren</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="241"/>
        <source>Program %1 into the instrument %2? Do not unplug it until it restarts.</source>
        <translation>%1 in das Instrument %2 programmieren? Trennen Sie es nicht, bis es neu startet.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="271"/>
        <source>Oops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="271"/>
        <source>Firmware updating error!</source>
        <translation>Fehler beim Aktualisieren der Firmware!</translation>
    </message>
</context>
<context>
    <name>tdl::FlightChartsView</name>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="94"/>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="219"/>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="354"/>
        <source>No flight</source>
        <translation>Kein Flug</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="232"/>
        <source>pressure altitude %1 to %2 m</source>
        <translation>Druckhöhe %1 bis %2 m</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="236"/>
        <source>GPS altitude %1 to %2 m</source>
        <translation>GPS-Höhe %1 bis %2 m</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="240"/>
        <source>climb over 10 s %1 to %2 m/s</source>
        <translation>Steigen über 10 s %1 bis %2 m/s</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="244"/>
        <source>ground speed up to %1 km/h</source>
        <translation>Geschwindigkeit über Grund bis %1 km/h</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="246"/>
        <source>%1 to %2 UTC</source>
        <translation>%1 bis %2 UTC</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="247"/>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="247"/>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="399"/>
        <source>Climb (10 s), m/s</source>
        <translation>Steigen (10 s), m/s</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="399"/>
        <source>Ground speed, km/h</source>
        <translation>Grundgeschwindigkeit, km/h</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="454"/>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="485"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="512"/>
        <source>Pressure altitude</source>
        <translation>Druckhöhe</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="515"/>
        <source>GPS altitude</source>
        <translation>GPS-Höhe</translation>
    </message>
</context>
<context>
    <name>tdl::FlightPreviewController</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewController.cpp" line="73"/>
        <source>&amp;Open IGC…</source>
        <translation>IGC ö&amp;ffnen…</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/preview/FlightPreviewController.cpp" line="123"/>
        <source>%Ln fixes: open the flight&apos;s IGC file to view it.</source>
        <translation>
            <numerusform>%Ln Trackpunkt: Öffnen Sie die IGC-Datei des Flugs, um ihn anzusehen.</numerusform>
            <numerusform>%Ln Trackpunkte: Öffnen Sie die IGC-Datei des Flugs, um ihn anzusehen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewController.h" line="35"/>
        <source>The IGC file could not be read</source>
        <translation>Die IGC-Datei konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>tdl::FlightPreviewPane</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="19"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="20"/>
        <source>Highest</source>
        <translation>Höchster Punkt</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="21"/>
        <source>Lowest</source>
        <translation>Tiefster Punkt</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="22"/>
        <source>Best climb</source>
        <translation>Bestes Steigen</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="23"/>
        <source>Worst sink</source>
        <translation>Stärkstes Sinken</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="24"/>
        <source>Launch to landing</source>
        <translation>Start bis Landung</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="25"/>
        <source>Furthest from launch</source>
        <translation>Größte Entfernung vom Start</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="26"/>
        <source>Track length</source>
        <translation>Tracklänge</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="96"/>
        <source>No flight</source>
        <translation>Kein Flug</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="98"/>
        <source>Open an IGC file (File ▸ Open IGC…) or drop one on the window to preview it.</source>
        <translation>Öffnen Sie eine IGC-Datei (Datei ▸ IGC öffnen…) oder ziehen Sie eine auf das Fenster, um sie anzusehen.</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="129"/>
        <source>logger %1</source>
        <translation>Logger %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="131"/>
        <source>%Ln fixes</source>
        <translation>
            <numerusform>%Ln Trackpunkt</numerusform>
            <numerusform>%Ln Trackpunkte</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="134"/>
        <source>fixes no glider can fly, left out of the figures: %L1</source>
        <translation>Trackpunkte, die kein Fluggerät fliegen kann, in den Werten ausgelassen: %L1</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="138"/>
        <source>the file ends inside a fix, read up to line %L1</source>
        <translation>die Datei endet mitten in einem Trackpunkt, gelesen bis Zeile %L1</translation>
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
        <translation>Flug</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="87"/>
        <source>The arrow keys move the cursor fix by fix, Page Up and Page Down by a minute, Home and End to the ends; Shift+Home shows the part before the cursor, Shift+End the part after it, Escape the whole flight; + and - zoom the map, Ctrl+arrow keys move it.</source>
        <translation>Die Pfeiltasten bewegen den Cursor von Fix zu Fix, Bild auf und Bild ab um eine Minute, Pos1 und Ende an die Enden; Umschalt+Pos1 zeigt den Teil vor dem Cursor, Umschalt+Ende den Teil danach, Esc den ganzen Flug; + und - zoomen die Karte, Strg+Pfeiltasten verschieben sie.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="149"/>
        <source>Open an IGC file, or choose a flight in the flights table.</source>
        <translation>Öffnen Sie eine IGC-Datei oder wählen Sie einen Flug in der Flugtabelle.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="211"/>
        <source>%1 score: working it out…</source>
        <translation>%1-Wertung: wird berechnet…</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="213"/>
        <source>%1 score: no fix with a position</source>
        <translation>%1-Wertung: kein Fix mit Position</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="215"/>
        <source>%1 score: %2</source>
        <translation>%1-Wertung: %2</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="217"/>
        <source>%1 (not proven optimal: the search ran out of time)</source>
        <translation>%1 (nicht als optimal erwiesen: die Suche lief aus der Zeit)</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsController</name>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="120"/>
        <source>Flight %1: the track could not be downloaded.</source>
        <translation>Flug %1: Der Track konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="125"/>
        <source>Flight %1: %2 was written for another flight of this run.</source>
        <translation>Flug %1: %2 wurde in diesem Durchgang für einen anderen Flug geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="139"/>
        <source>Flight %1: %2 could not be written: %3.</source>
        <translation>Flug %1: %2 konnte nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="173"/>
        <source>Saving new flights was stopped</source>
        <translation>Das Speichern neuer Flüge wurde angehalten</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="175"/>
        <source>New flights saved</source>
        <translation>Neue Flüge gespeichert</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="176"/>
        <source>Some new flights could not be saved</source>
        <translation>Einige neue Flüge konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="181"/>
        <source>Saved: %1. Already present: %2. Failed: %3.</source>
        <translation>Gespeichert: %1. Schon vorhanden: %2. Fehlgeschlagen: %3.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/flights/FlightsController.cpp" line="190"/>
        <source>Stopped after flight %1 of %2; %n new flights were not downloaded.</source>
        <translation>
            <numerusform>Angehalten nach Flug %1 von %2; %n neuer Flug wurde nicht heruntergeladen.</numerusform>
            <numerusform>Angehalten nach Flug %1 von %2; %n neue Flüge wurden nicht heruntergeladen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="196"/>
        <location filename="../src/app/flights/FlightsController.cpp" line="300"/>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="217"/>
        <source>Save &amp;New Flights…</source>
        <translation>&amp;Neue Flüge speichern…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="223"/>
        <source>&amp;Preferences…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="232"/>
        <source>Flights &amp;Table</source>
        <translation>Flugt&amp;abelle</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="302"/>
        <source>Save New Flights as KML…</source>
        <translation>Neue Flüge als KML speichern…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="303"/>
        <source>Save New Flights as IGC…</source>
        <translation>Neue Flüge als IGC speichern…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="305"/>
        <source>Save &amp;New Flights as KML…</source>
        <translation>&amp;Neue Flüge als KML speichern…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="306"/>
        <source>Save &amp;New Flights as IGC…</source>
        <translation>&amp;Neue Flüge als IGC speichern…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="355"/>
        <source>saved as %1: the view reads IGC files</source>
        <translation>gespeichert als %1: die Ansicht liest IGC-Dateien</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="371"/>
        <source> (no marks before a first download)</source>
        <translation> (noch ohne Markierungen)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="372"/>
        <source>The names of this instrument&apos;s files are known once one of its tracks has been downloaded (Save Track or Save New Flights).</source>
        <translation>Die Namen der Dateien dieses Instruments sind bekannt, sobald einer seiner Tracks heruntergeladen wurde (Track speichern oder Neue Flüge speichern).</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="391"/>
        <source>The flights folder could not be created</source>
        <translation>Der Flugordner konnte nicht angelegt werden</translation>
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
        <translation>%1 konnte nicht angelegt werden. Es wurde nichts gespeichert. Wählen Sie in den Einstellungen einen anderen Ordner.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="402"/>
        <source>The flights folder cannot take files</source>
        <translation>Der Flugordner kann keine Dateien aufnehmen</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="403"/>
        <source>Files cannot be saved in %1: %2. Nothing was downloaded. Choose another folder in Preferences.</source>
        <translation>In %1 können keine Dateien gespeichert werden: %2. Es wurde nichts heruntergeladen. Wählen Sie in den Einstellungen einen anderen Ordner.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.h" line="56"/>
        <source>not downloaded: Save Track, or Save New Flights</source>
        <translation>nicht heruntergeladen: Track speichern oder Neue Flüge speichern</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsPane</name>
    <message>
        <location filename="../src/app/flights/FlightsPane.cpp" line="14"/>
        <source>Flights</source>
        <translation>Flüge</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsProgressSheet</name>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.cpp" line="28"/>
        <source>Flight %1 of %2 (number %3)</source>
        <translation>Flug %1 von %2 (Nummer %3)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.cpp" line="38"/>
        <source>Stopping after this flight…</source>
        <translation>Anhalten nach diesem Flug…</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsTableModel</name>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="118"/>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="125"/>
        <source>saved as %1</source>
        <translation>gespeichert als %1</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="126"/>
        <source>not saved</source>
        <translation>nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="195"/>
        <source>Flight</source>
        <translation>Flug</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="197"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="199"/>
        <source>Take-off</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="201"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="203"/>
        <source>Max alt. (%1)</source>
        <translation>Max. Höhe (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="205"/>
        <source>Max climb (%1)</source>
        <translation>Max. Steigen (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="207"/>
        <source>Max sink (%1)</source>
        <translation>Max. Sinken (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="215"/>
        <source>Saved in the flights folder</source>
        <translation>Im Flugordner gespeichert</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="218"/>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
</context>
<context>
    <name>tdl::LogbookController</name>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="65"/>
        <source>&amp;Add to Logbook…</source>
        <translation>Zum Flugbuch &amp;hinzufügen…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="66"/>
        <source>&amp;Export Logbook for Spreadsheets…</source>
        <translation>Flugbuch für Tabellen &amp;exportieren…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="79"/>
        <source>&amp;Logbook</source>
        <translation>Flug&amp;buch</translation>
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
        <translation>%1. Wählen Sie in den Einstellungen eine andere Flugbuch-Datei.</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="253"/>
        <source>Logbook: %1 added, %2 already there</source>
        <translation>Flugbuch: %1 hinzugefügt, %2 schon vorhanden</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookController.cpp" line="264"/>
        <source>%n of the files could not be read as IGC</source>
        <translation>
            <numerusform>%n der Dateien konnte nicht als IGC gelesen werden</numerusform>
            <numerusform>%n der Dateien konnten nicht als IGC gelesen werden</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="266"/>
        <source>The others were added.</source>
        <translation>Die übrigen wurden hinzugefügt.</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="291"/>
        <source>The file could not be saved</source>
        <translation>Die Datei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="292"/>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation>%1 konnte nicht geschrieben werden: %2. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="295"/>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="313"/>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="313"/>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="318"/>
        <source>Glider</source>
        <translation>Fluggerät</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="318"/>
        <source>Glider:</source>
        <translation>Fluggerät:</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="327"/>
        <source>Name the Site</source>
        <translation>Fluggebiet benennen</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="327"/>
        <source>Name of the site (every flight from it takes it):</source>
        <translation>Name des Fluggebiets (jeder Flug von dort übernimmt ihn):</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="334"/>
        <source>The logbook could not be changed</source>
        <translation>Das Flugbuch konnte nicht geändert werden</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.h" line="63"/>
        <source>The logbook could not be opened</source>
        <translation>Das Flugbuch konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.h" line="65"/>
        <source>The flights could not be added to the logbook</source>
        <translation>Die Flüge konnten nicht zum Flugbuch hinzugefügt werden</translation>
    </message>
</context>
<context>
    <name>tdl::LogbookModel</name>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="150"/>
        <source>Not scored: %1</source>
        <translation>Nicht gewertet: %1</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="163"/>
        <source>%1 (not proven optimal)</source>
        <translation>%1 (nicht als optimal erwiesen)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookModel.cpp" line="186"/>
        <source>%n flight</source>
        <translation>
            <numerusform>%n Flug</numerusform>
            <numerusform>%n Flüge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookModel.cpp" line="186"/>
        <source>%n flights</source>
        <translation>
            <numerusform>%n Flug</numerusform>
            <numerusform>%n Flüge</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="187"/>
        <source>%1, %2 h, %3 km</source>
        <translation>%1, %2 h, %3 km</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="251"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="251"/>
        <source>Take-off (UTC)</source>
        <translation>Start (UTC)</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="251"/>
        <source>Site</source>
        <translation>Fluggebiet</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="252"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="252"/>
        <source>Glider</source>
        <translation>Fluggerät</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="252"/>
        <source>Highest</source>
        <translation>Max. Höhe</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="253"/>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="253"/>
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="254"/>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>tdl::LogbookPane</name>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="63"/>
        <source>Logbook</source>
        <translation>Flugbuch</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="89"/>
        <source>Flights</source>
        <translation>Flüge</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="89"/>
        <source>Airtime</source>
        <translation>Flugzeit</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="89"/>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="93"/>
        <source>Clear the search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="106"/>
        <source>The league whose contest score the logbook and the flight view show</source>
        <translation>Die Liga, deren Wettbewerbswertung das Flugbuch und die Flugansicht zeigen</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="111"/>
        <source>Score for:</source>
        <translation>Wertung für:</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="167"/>
        <source>All years</source>
        <translation>Alle Jahre</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="167"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="216"/>
        <source>No date</source>
        <translation>Ohne Datum</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="169"/>
        <source>All gliders</source>
        <translation>Alle Fluggeräte</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="169"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="216"/>
        <source>No glider</source>
        <translation>Ohne Fluggerät</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="171"/>
        <source>All sites</source>
        <translation>Alle Fluggebiete</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="171"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="217"/>
        <source>No site</source>
        <translation>Ohne Fluggebiet</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="201"/>
        <source>Total: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="202"/>
        <source>Shown: %1 (of %2)</source>
        <translation>Angezeigt: %1 (von %2)</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="207"/>
        <source>%1, %2 points</source>
        <translation>%1, %2 Punkte</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookPane.cpp" line="208"/>
        <source>%1, %2 points (%n still to score)</source>
        <translation>
            <numerusform>%1, %2 Punkte (%n Flug noch zu werten)</numerusform>
            <numerusform>%1, %2 Punkte (%n Flüge noch zu werten)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="218"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="218"/>
        <source>Glider</source>
        <translation>Fluggerät</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="219"/>
        <source>Site</source>
        <translation>Fluggebiet</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="258"/>
        <source>Remove the Star</source>
        <translation>Stern entfernen</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="258"/>
        <source>Star</source>
        <translation>Mit Stern markieren</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="259"/>
        <source>Comment…</source>
        <translation>Kommentar…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="261"/>
        <source>Glider…</source>
        <translation>Fluggerät…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="262"/>
        <source>Name the Site…</source>
        <translation>Fluggebiet benennen…</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="222"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="234"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="81"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="19"/>
        <source>Save &amp;Track…</source>
        <translation>&amp;Track speichern…</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="23"/>
        <source>Save &amp;Logbook…</source>
        <translation>Flugb&amp;uch speichern…</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="27"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="35"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="36"/>
        <source>Check for &amp;Updates…</source>
        <translation>Nach &amp;Updates suchen…</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="38"/>
        <source>&amp;About TDL</source>
        <translation>Ü&amp;ber TDL</translation>
    </message>
</context>
<context>
    <name>tdl::MapView</name>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="50"/>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="124"/>
        <location filename="../src/app/flightview/MapView.cpp" line="370"/>
        <source>No track</source>
        <translation>Kein Track</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="128"/>
        <source>%1° %2, %3° %4</source>
        <translation>%1° %2, %3° %4</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="137"/>
        <source>The track of %1 fixes: launch at %2 UTC at %3, landing at %4 UTC at %5.</source>
        <translation>Der Track aus %1 Fixes: Start um %2 UTC bei %3, Landung um %4 UTC bei %5.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="613"/>
        <source>Launch</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="614"/>
        <source>Landing</source>
        <translation>Landung</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="616"/>
        <source>Scored course</source>
        <translation>Gewertete Strecke</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="619"/>
        <source>Closing</source>
        <translation>Schluss</translation>
    </message>
</context>
<context>
    <name>tdl::MaxLengthFormatter</name>
    <message>
        <location filename="../src/app/pilotdata/MaxLengthFormatter.cpp" line="165"/>
        <source>“%1” cannot be stored: the instrument keeps letters without accents, digits and common signs only</source>
        <translation>„%1“ kann nicht gespeichert werden: Das Instrument speichert nur Buchstaben ohne Akzente, Ziffern und gängige Zeichen</translation>
    </message>
</context>
<context>
    <name>tdl::PilotDataWindowController</name>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.cpp" line="15"/>
        <source>This text holds characters outside 7-bit text, shown here as Latin-1, and is stored back unchanged unless you edit it. You may delete those characters or type over them; what you type must be 7-bit text.</source>
        <translation>Dieser Text enthält Zeichen außerhalb von 7-Bit-Text, hier als Latin-1 angezeigt, und wird unverändert zurückgeschrieben, solange Sie ihn nicht bearbeiten. Sie können diese Zeichen löschen oder überschreiben; was Sie eingeben, muss 7-Bit-Text sein.</translation>
    </message>
</context>
<context>
    <name>tdl::PreferencesWindowController</name>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.cpp" line="23"/>
        <source>Flights Folder</source>
        <translation>Flugordner</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.cpp" line="58"/>
        <source>Contest &amp;scores for:</source>
        <translation>&amp;Wertungen für:</translation>
    </message>
</context>
<context>
    <name>tdl::TrackDownloadController</name>
    <message>
        <location filename="../src/app/busy/TrackDownloadController.cpp" line="82"/>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>tdl::TrackDownloadSheet</name>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="29"/>
        <source>Downloading the track of flight %1…</source>
        <translation>Der Track von Flug %1 wird heruntergeladen…</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="45"/>
        <source>%Ln bytes received</source>
        <translation>
            <numerusform>%Ln Byte empfangen</numerusform>
            <numerusform>%Ln Bytes empfangen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="52"/>
        <source>Stopping: the instrument sends the rest of the flight…</source>
        <translation>Anhalten: Das Instrument sendet den Rest des Flugs…</translation>
    </message>
</context>
<context>
    <name>tdl::TrackPlanView</name>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="179"/>
        <source>No track</source>
        <translation>Kein Track</translation>
    </message>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="257"/>
        <source>Launch</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="258"/>
        <source>Landing</source>
        <translation>Landung</translation>
    </message>
</context>
</TS>
