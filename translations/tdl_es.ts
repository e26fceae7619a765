<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CourseName</name>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="16"/>
        <source>free flight</source>
        <translation>vuelo libre</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="19"/>
        <location filename="../src/scoring/ScoringRules.cpp" line="63"/>
        <source>free triangle</source>
        <translation>triángulo libre</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="23"/>
        <location filename="../src/scoring/ScoringRules.cpp" line="49"/>
        <location filename="../src/scoring/ScoringRules.cpp" line="69"/>
        <source>FAI triangle</source>
        <translation>triángulo FAI</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="28"/>
        <source>closed free triangle</source>
        <translation>triángulo libre cerrado</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="32"/>
        <source>closed FAI triangle</source>
        <translation>triángulo FAI cerrado</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="40"/>
        <source>distance 3 points</source>
        <translation>distancia por 3 puntos</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="43"/>
        <source>flat triangle</source>
        <translation>triángulo plano</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="59"/>
        <source>free distance around 3 turnpoints</source>
        <translation>distancia libre por 3 balizas</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="108"/>
        <source>out-and-return &gt;= 35 km</source>
        <translation>ida y vuelta ≥ 35 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="109"/>
        <source>out-and-return &gt;= 15 km</source>
        <translation>ida y vuelta ≥ 15 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="110"/>
        <source>out-and-return &gt;= 5 km (clubs)</source>
        <translation>ida y vuelta ≥ 5 km (clubes)</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="111"/>
        <source>turnpoint flight</source>
        <translation>vuelo con balizas</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="116"/>
        <source>flat triangle &gt;= 35 km</source>
        <translation>triángulo plano ≥ 35 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="117"/>
        <source>flat triangle &gt;= 15 km</source>
        <translation>triángulo plano ≥ 15 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="118"/>
        <source>flat triangle &gt;= 5 km (clubs)</source>
        <translation>triángulo plano ≥ 5 km (clubes)</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="119"/>
        <source>FAI triangle &gt;= 25 km</source>
        <translation>triángulo FAI ≥ 25 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="120"/>
        <source>FAI triangle &gt;= 15 km</source>
        <translation>triángulo FAI ≥ 15 km</translation>
    </message>
    <message>
        <location filename="../src/scoring/ScoringRules.cpp" line="121"/>
        <source>FAI triangle &gt;= 5 km (clubs)</source>
        <translation>triángulo FAI ≥ 5 km (clubes)</translation>
    </message>
</context>
<context>
    <name>DeviceConnection</name>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="161"/>
        <source>Error opening the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="162"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="163"/>
        <source>The device is probably open by the system. Try to disconnect and reconnect it again, make sure no one else is using it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisconnectionDetail</name>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="25"/>
        <source>The instrument was disconnected during the downloads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="28"/>
        <source>The instrument was disconnected during the programming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="31"/>
        <source>The instrument was disconnected during the download.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportRefusal</name>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="18"/>
        <source>Pilot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="19"/>
        <source>Glider type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="20"/>
        <source>Glider ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="21"/>
        <source>Competition ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="22"/>
        <source>Competition class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="23"/>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="57"/>
        <source>The pilot data field &quot;%1&quot; holds a control character (such as a line break), which an IGC file cannot carry. Change it with Pilot Data… and save again. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="62"/>
        <source>The flight header&apos;s &quot;%1&quot; holds a control character (such as a line break), which an IGC file cannot carry. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="70"/>
        <source>The file would hold characters outside 7-bit text, which it cannot carry. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="73"/>
        <source>The pilot data field &quot;%1&quot; holds characters outside 7-bit text, which a flight file cannot carry. Change it with Pilot Data… and save again. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <location filename="../src/app/dialogs/OpenDialog.cpp" line="12"/>
        <source>%1 files (*.%2 *.%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <location filename="../src/app/dialogs/SaveDialog.cpp" line="28"/>
        <source>%1 files (*.%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <location filename="../src/update/FirmwareImage.h" line="63"/>
        <source>The firmware file is not correct</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareImageRefusal</name>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="54"/>
        <source>the image holds a byte above 127</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="56"/>
        <source>the image holds no line beginning with S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="59"/>
        <source>line number %1 is not a well-formed S-record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="62"/>
        <source>the image holds no data record (S1, S2 or S3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="65"/>
        <source>the image ends without a termination record (S7, S8 or S9): it may be cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="69"/>
        <source>line number %1 is a second termination record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="72"/>
        <source>line number %1 comes after the termination record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="75"/>
        <source>line number %1 counts other data records than the image holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="78"/>
        <source>the image is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlightReadout</name>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="58"/>
        <source>UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="60"/>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="62"/>
        <source>Pressure alt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="64"/>
        <source>GPS alt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="66"/>
        <source>Climb 10 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="68"/>
        <source>Climb last fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="70"/>
        <source>Ground speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="72"/>
        <source>From launch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlightView</name>
    <message>
        <location filename="../src/app/flightview/FlightView.ui" line="32"/>
        <source>Whole Flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.ui" line="33"/>
        <source>Show the whole flight again (Esc); drag across the charts to show a part</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlightsPane</name>
    <message>
        <location filename="../src/app/flights/FlightsPane.ui" line="78"/>
        <source>Save New Flights…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlightsProgressSheet</name>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="14"/>
        <source>Save New Flights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="35"/>
        <source>Saving new flights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="74"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IgcFileWriter</name>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="173"/>
        <source>logger identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="174"/>
        <source>Pilot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="175"/>
        <source>Glider type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="176"/>
        <source>Glider ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="177"/>
        <source>GPS datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="178"/>
        <source>recorder type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="179"/>
        <source>GPS receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="180"/>
        <source>pressure sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="181"/>
        <source>Competition ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="182"/>
        <source>Competition class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="184"/>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogbookPane</name>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="11"/>
        <source>Only the flights of one year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="18"/>
        <source>Only the flights of one glider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="25"/>
        <source>Only the flights from one site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="32"/>
        <source>Search glider, site, pilot, comment, file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="81"/>
        <source>Totals per year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="86"/>
        <source>Totals per glider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="91"/>
        <source>Totals per site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="132"/>
        <source>Add to Logbook…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/app/MainWindow.ui" line="65"/>
        <source>Device is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="81"/>
        <source>To install newer firmware, choose Device ▸ Update Firmware from File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="101"/>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="123"/>
        <source>Battery level when the instrument was connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="158"/>
        <source>Fli&amp;ght:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="175"/>
        <source>Track format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="200"/>
        <source>&amp;KML (map track)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="207"/>
        <source>&amp;IGC (flight file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="232"/>
        <source>&amp;Pilot Data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="246"/>
        <source>Save &amp;Logbook…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="253"/>
        <source>Save &amp;Track…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PilotDataWindowController</name>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="14"/>
        <source>Pilot Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="35"/>
        <source>Kept in the instrument; flight files take their header lines from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="59"/>
        <source>Pilot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="72"/>
        <source>FR serial number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="92"/>
        <source>Glider type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="105"/>
        <source>Glider ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="118"/>
        <source>Competition class:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="131"/>
        <source>Competition ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="144"/>
        <source>Site:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="157"/>
        <source>Pilot info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="181"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="191"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <location filename="../src/app/connection/PortChooser.cpp" line="25"/>
        <source>Connect to Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/connection/PortChooser.cpp" line="26"/>
        <source>Serial device of the instrument:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesWindowController</name>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="14"/>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="20"/>
        <source>Flights folder (Save New Flights saves here; the flights table marks the flights it holds):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="45"/>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="59"/>
        <source>Save New Flights saves &amp;as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="68"/>
        <source>IGC files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="69"/>
        <source>KML tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="84"/>
        <source>&amp;Map under the flight (tile server URL with {z}, {x} and {y}, or an MBTiles file):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="100"/>
        <source>Tile server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="101"/>
        <source>MBTiles file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="102"/>
        <source>No map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="120"/>
        <source>Logbook library file (every flight added to the logbook is indexed here; created when missing):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="152"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="162"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompt</name>
    <message>
        <location filename="../src/app/dialogs/Prompt.cpp" line="38"/>
        <location filename="../src/app/dialogs/Prompt.h" line="30"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <location filename="../src/app/WindowLayout.cpp" line="25"/>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="36"/>
        <source>date unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="48"/>
        <source>altitudes from the pressure sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="50"/>
        <source>altitudes from GPS (no pressure sensor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="54"/>
        <source>no altitudes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <location filename="../src/app/flightview/ScoreText.cpp" line="10"/>
        <source>no course counts</source>
        <translation>ningún recorrido cuenta</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/ScoreText.cpp" line="29"/>
        <source>%1, %2 km × %3 = %4 points</source>
        <translation>%1, %2 km × %3 = %4 puntos</translation>
    </message>
</context>
<context>
    <name>TrackDownloadSheet</name>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="14"/>
        <source>Save Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="35"/>
        <source>Downloading the track…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="101"/>
        <source>Cancel the download and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="120"/>
        <source>C&amp;ontinue Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="127"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="148"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateWindowController</name>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="14"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="51"/>
        <source>Installing firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="61"/>
        <source>The new firmware is being written into the instrument. Do not disconnect it until it restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="103"/>
        <source>Downloading firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="113"/>
        <source>The new firmware is being downloaded. It is installed on the instrument as soon as the download has completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="155"/>
        <source>Downloading software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="165"/>
        <source>The new version of the application is being downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::AppDelegate</name>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="49"/>
        <location filename="../src/app/AppDelegateHelp.cpp" line="43"/>
        <location filename="../src/app/AppDelegateHelp.cpp" line="66"/>
        <source>Checking for updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="174"/>
        <location filename="../src/app/AppDelegate.cpp" line="308"/>
        <location filename="../src/app/AppDelegate.cpp" line="359"/>
        <location filename="../src/app/AppDelegate.cpp" line="363"/>
        <location filename="../src/app/AppDelegate.cpp" line="386"/>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="19"/>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="48"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="175"/>
        <source>Open IGC File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="179"/>
        <source>Add to Logbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="180"/>
        <source>IGC files (*.igc *.IGC);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="184"/>
        <source>Export the logbook for spreadsheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="239"/>
        <source>&amp;Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="297"/>
        <source>A software update is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="297"/>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="297"/>
        <location filename="../src/app/AppDelegate.cpp" line="321"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="298"/>
        <source>It is strongly recommended to use the latest software. Please click &quot;Download&quot; to start downloading the new software (current version is %1, new version is %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="308"/>
        <source>No web browser could be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="309"/>
        <source>Open %1 in a web browser to download TDL %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="321"/>
        <source>A firmware update is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="321"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="322"/>
        <source>It is strongly recommended to use the latest firmware. Please click &quot;Update&quot; to start downloading the new firmware. After the downloading has completed, it will be installed on the device automatically. Make sure you do not disconnect the device during the update process (current version is %1, new version is %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="359"/>
        <source>Error initializing device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="360"/>
        <source>Device initialization function returned error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="363"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="363"/>
        <source>Error getting device info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="369"/>
        <source>The firmware your device has installed (%1) is too old. Please update it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="380"/>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="46"/>
        <source>Pilot: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="382"/>
        <source>Serial Number: %1
Device Firmware: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="386"/>
        <source>Error downloading flights list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="387"/>
        <source>Make sure device has the latest firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="410"/>
        <source>Device is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="444"/>
        <source>Battery: %1.%2 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="450"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="15"/>
        <source>TDL %1, the desktop companion of the Tovrin GPS flight instrument.

Licence: %2. TDL is free software: you may share and change it under the terms of the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="24"/>
        <source>Instrument: serial number %1, firmware %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="28"/>
        <source>No instrument is connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="34"/>
        <source>About TDL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="52"/>
        <source>TDL %1 is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="60"/>
        <source>Connect the instrument to check its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="75"/>
        <source>The instrument&apos;s firmware %1 is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="86"/>
        <source>The published versions could not be read: the update server did not answer as expected. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="89"/>
        <source>Updates could not be checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="89"/>
        <source>No updates are available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="19"/>
        <source>The pilot data could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="20"/>
        <source>The instrument did not send its pilot data, so it cannot be edited now. Nothing was changed in the instrument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="48"/>
        <source>The pilot data could not be stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="49"/>
        <source>The instrument did not accept the pilot data. The pilot name shown is what it holds now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::BarogramView</name>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="79"/>
        <source>Pressure altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="80"/>
        <source>GPS altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="81"/>
        <source>Climb (10 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="83"/>
        <source>UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="84"/>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="86"/>
        <source>m/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::ConnectionController</name>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="174"/>
        <source>Waiting for the instrument to restart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="188"/>
        <source>The instrument did not come back: use Device ▸ Reconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="199"/>
        <source>&amp;Connect to Port…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="202"/>
        <source>&amp;Reconnect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::ExportController</name>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="129"/>
        <source>Downloading the track of flight %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="135"/>
        <source>Downloading the track of flight %1: %L2 bytes received…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="160"/>
        <source>Error dowloading track log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="160"/>
        <location filename="../src/app/export/ExportController.cpp" line="173"/>
        <location filename="../src/app/export/ExportController.cpp" line="195"/>
        <location filename="../src/app/export/ExportController.cpp" line="217"/>
        <location filename="../src/app/export/ExportController.cpp" line="233"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="161"/>
        <location filename="../src/app/export/ExportController.cpp" line="196"/>
        <source>Make sure device has the latest firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="173"/>
        <location filename="../src/app/export/ExportController.cpp" line="217"/>
        <location filename="../src/app/export/ExportController.cpp" line="233"/>
        <source>The file could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="180"/>
        <source>Exporting IGC file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="180"/>
        <source>Exporting KML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="195"/>
        <source>Error dowloading logbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="202"/>
        <source>Exporting flight records into a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="226"/>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="234"/>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::FirmwareController</name>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="114"/>
        <source>Update Firmware from File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="129"/>
        <source>Firmware updated to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="176"/>
        <source>Error downloading firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="176"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="177"/>
        <source>There was a problem downloading firmware update. Network problems? Try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="190"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="215"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="226"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="271"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="191"/>
        <source>Nothing was sent to the instrument: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="206"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Update Firmware from File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="216"/>
        <source>Firmware images are .s19 files; %1 was not read and nothing was sent to the instrument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="226"/>
        <source>The firmware file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="227"/>
        <source>%1 was not read: %2. Nothing was sent to the instrument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="241"/>
        <source>Program %1 into the instrument %2? Do not unplug it until it restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="271"/>
        <source>Oops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="271"/>
        <source>Firmware updating error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::FlightChartsView</name>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="292"/>
        <source>No flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="337"/>
        <source>Climb (10 s), m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="337"/>
        <source>Ground speed, km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="392"/>
        <source>UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="422"/>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="433"/>
        <source>Pressure altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="434"/>
        <source>GPS altitude</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::FlightPreviewController</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewController.cpp" line="73"/>
        <source>Open IGC…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewController.cpp" line="123"/>
        <source>%L1 fixes: open the flight&apos;s IGC file to view it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewController.h" line="35"/>
        <source>The IGC file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::FlightPreviewPane</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="19"/>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="20"/>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="21"/>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="22"/>
        <source>Best climb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="23"/>
        <source>Worst sink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="24"/>
        <source>Launch to landing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="25"/>
        <source>Furthest from launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="26"/>
        <source>Track length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="96"/>
        <source>No flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="98"/>
        <source>Open an IGC file (File ▸ Open IGC…) or drop one on the window to preview it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="129"/>
        <source>logger %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="131"/>
        <source>%L1 fixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="134"/>
        <source>fixes no glider can fly, left out of the figures: %L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="138"/>
        <source>the file ends inside a fix, read up to line %L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="177"/>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="179"/>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="185"/>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="192"/>
        <source>%1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="188"/>
        <source>%1 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="199"/>
        <source>%1 m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="201"/>
        <source>%1%2 m/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::FlightView</name>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="144"/>
        <source>Open an IGC file, or choose a flight in the flights table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="206"/>
        <source>%1 score: working it out…</source>
        <translation>Puntuación %1: calculando…</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="208"/>
        <source>%1 score: no fix with a position</source>
        <translation>Puntuación %1: ningún punto con posición</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="210"/>
        <source>%1 score: %2</source>
        <translation>Puntuación %1: %2</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="212"/>
        <source>%1 (not proven optimal: the search ran out of time)</source>
        <translation>%1 (no demostrado óptimo: la búsqueda se quedó sin tiempo)</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsController</name>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="120"/>
        <source>Flight %1: the track could not be downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="125"/>
        <source>Flight %1: %2 was written for another flight of this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="139"/>
        <source>Flight %1: %2 could not be written: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="173"/>
        <source>Saving new flights was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="175"/>
        <source>New flights saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="176"/>
        <source>Some new flights could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="181"/>
        <source>Saved: %1. Already present: %2. Failed: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/flights/FlightsController.cpp" line="190"/>
        <source>Stopped after flight %1 of %2; %n new flights were not downloaded.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="196"/>
        <location filename="../src/app/flights/FlightsController.cpp" line="300"/>
        <source>Folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="217"/>
        <source>Save New Flights…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="223"/>
        <source>Preferences…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="232"/>
        <source>Flights Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="302"/>
        <source>Save New Flights as KML…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="303"/>
        <source>Save New Flights as IGC…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="354"/>
        <source>saved as %1: the view reads IGC files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="370"/>
        <source> (no marks before a first download)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="371"/>
        <source>The names of this instrument&apos;s files are known once one of its tracks has been downloaded (Save Track or Save New Flights).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="390"/>
        <source>The flights folder could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="390"/>
        <location filename="../src/app/flights/FlightsController.cpp" line="401"/>
        <location filename="../src/app/flights/FlightsController.cpp" line="440"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="391"/>
        <source>%1 could not be created. Nothing was saved. Choose another folder in Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="401"/>
        <source>The flights folder cannot take files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="402"/>
        <source>Files cannot be saved in %1: %2. Nothing was downloaded. Choose another folder in Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.h" line="56"/>
        <source>not downloaded: Save Track, or Save New Flights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::FlightsPane</name>
    <message>
        <location filename="../src/app/flights/FlightsPane.cpp" line="14"/>
        <source>Flights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::FlightsProgressSheet</name>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.cpp" line="28"/>
        <source>Flight %1 of %2 (number %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.cpp" line="38"/>
        <source>Stopping after this flight…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::FlightsTableModel</name>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="114"/>
        <source>Saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="183"/>
        <source>Flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="185"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="187"/>
        <source>Take-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="189"/>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="191"/>
        <source>Max alt. (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="193"/>
        <source>Max climb (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="195"/>
        <source>Max sink (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="203"/>
        <source>Saved in the flights folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::LogbookController</name>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="65"/>
        <source>Add to Logbook…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="66"/>
        <source>Export Logbook for Spreadsheets…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="79"/>
        <source>Logbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="131"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="152"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="247"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="264"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="275"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="289"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="332"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="132"/>
        <source>%1. Choose another library file in Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="251"/>
        <source>Logbook: %1 added, %2 already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookController.cpp" line="262"/>
        <source>%n of the files could not be read as IGC</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="264"/>
        <source>The others were added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="289"/>
        <source>The file could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="290"/>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="293"/>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="311"/>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="311"/>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="316"/>
        <source>Glider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="316"/>
        <source>Glider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="325"/>
        <source>Name the Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="325"/>
        <source>Name of the site (every flight from it takes it):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="332"/>
        <source>The logbook could not be changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.h" line="63"/>
        <source>The logbook could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.h" line="65"/>
        <source>The flights could not be added to the logbook</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::LogbookModel</name>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="148"/>
        <source>Not scored: %1</source>
        <translation>Sin puntuar: %1</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="161"/>
        <source>%1 (not proven optimal)</source>
        <translation>%1 (no demostrado óptimo)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookModel.cpp" line="184"/>
        <source>%n flight</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookModel.cpp" line="184"/>
        <source>%n flights</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="185"/>
        <source>%1, %2 h, %3 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="247"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="247"/>
        <source>Take-off (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="247"/>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="248"/>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="248"/>
        <source>Glider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="248"/>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="249"/>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="249"/>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="250"/>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::LogbookPane</name>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="62"/>
        <source>Logbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="88"/>
        <source>Flights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="88"/>
        <source>Airtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="88"/>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="99"/>
        <source>The league whose contest score the logbook and the flight view show</source>
        <translation>La liga cuya puntuación muestran el libro de vuelos y la vista del vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="104"/>
        <source>Score for:</source>
        <translation>Puntuación para:</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="160"/>
        <source>All years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="160"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="209"/>
        <source>No date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="162"/>
        <source>All gliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="162"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="209"/>
        <source>No glider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="164"/>
        <source>All sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="164"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="210"/>
        <source>No site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="194"/>
        <source>Total: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="195"/>
        <source>Shown: %1 (of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="200"/>
        <source>%1, %2 points</source>
        <translation>%1, %2 puntos</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookPane.cpp" line="201"/>
        <source>%1, %2 points (%n still to score)</source>
        <translation>
            <numerusform>%1, %2 puntos (%n vuelo por puntuar)</numerusform>
            <numerusform>%1, %2 puntos (%n vuelos por puntuar)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="244"/>
        <source>Remove the Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="244"/>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="245"/>
        <source>Comment…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="247"/>
        <source>Glider…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="248"/>
        <source>Name the Site…</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="222"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="234"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="80"/>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="19"/>
        <source>Save &amp;Track…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="23"/>
        <source>Save &amp;Logbook…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="27"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="35"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="36"/>
        <source>Check for &amp;Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="38"/>
        <source>&amp;About TDL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::MapView</name>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="340"/>
        <source>No track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="581"/>
        <source>Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="582"/>
        <source>Landing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="584"/>
        <source>Scored course</source>
        <translation>Recorrido puntuado</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="587"/>
        <source>Closing</source>
        <translation>Cierre</translation>
    </message>
</context>
<context>
    <name>tdl::MaxLengthFormatter</name>
    <message>
        <location filename="../src/app/pilotdata/MaxLengthFormatter.cpp" line="165"/>
        <source>“%1” cannot be stored: the instrument keeps letters without accents, digits and common signs only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::PilotDataWindowController</name>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.cpp" line="15"/>
        <source>This text holds characters outside 7-bit text, shown here as Latin-1, and is stored back unchanged unless you edit it. You may delete those characters or type over them; what you type must be 7-bit text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::PreferencesWindowController</name>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.cpp" line="23"/>
        <source>Flights Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.cpp" line="58"/>
        <source>Contest &amp;scores for:</source>
        <translation>&amp;Puntuaciones para:</translation>
    </message>
</context>
<context>
    <name>tdl::TrackDownloadController</name>
    <message>
        <location filename="../src/app/busy/TrackDownloadController.cpp" line="82"/>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::TrackDownloadSheet</name>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="28"/>
        <source>Downloading the track of flight %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="43"/>
        <source>%L1 bytes received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="50"/>
        <source>Stopping: the instrument sends the rest of the flight…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::TrackPlanView</name>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="179"/>
        <source>No track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="257"/>
        <source>Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="258"/>
        <source>Landing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
