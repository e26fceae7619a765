<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <location filename="../src/app/flightview/FlightReadout.cpp" line="67"/>
        <source>UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="69"/>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="71"/>
        <source>Pressure alt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="73"/>
        <source>GPS alt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="75"/>
        <source>Climb 10 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="77"/>
        <source>Climb last fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="79"/>
        <source>Ground speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="81"/>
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
        <location filename="../src/app/flights/FlightsPane.ui" line="81"/>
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
        <location filename="../src/app/AppDelegate.cpp" line="48"/>
        <location filename="../src/app/AppDelegateHelp.cpp" line="43"/>
        <location filename="../src/app/AppDelegateHelp.cpp" line="66"/>
        <source>Checking for updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="172"/>
        <location filename="../src/app/AppDelegate.cpp" line="298"/>
        <location filename="../src/app/AppDelegate.cpp" line="349"/>
        <location filename="../src/app/AppDelegate.cpp" line="353"/>
        <location filename="../src/app/AppDelegate.cpp" line="376"/>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="19"/>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="48"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="173"/>
        <source>Open IGC File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="177"/>
        <source>Add to Logbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="178"/>
        <source>IGC files (*.igc *.IGC);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="182"/>
        <source>Export the logbook for spreadsheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="229"/>
        <source>&amp;Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="287"/>
        <source>A software update is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="287"/>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="287"/>
        <location filename="../src/app/AppDelegate.cpp" line="311"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="288"/>
        <source>It is strongly recommended to use the latest software. Please click &quot;Download&quot; to start downloading the new software (current version is %1, new version is %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="298"/>
        <source>No web browser could be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="299"/>
        <source>Open %1 in a web browser to download TDL %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="311"/>
        <source>A firmware update is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="311"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="312"/>
        <source>It is strongly recommended to use the latest firmware. Please click &quot;Update&quot; to start downloading the new firmware. After the downloading has completed, it will be installed on the device automatically. Make sure you do not disconnect the device during the update process (current version is %1, new version is %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="349"/>
        <source>Error initializing device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="350"/>
        <source>Device initialization function returned error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="353"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="353"/>
        <source>Error getting device info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="359"/>
        <source>The firmware your device has installed (%1) is too old. Please update it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="370"/>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="46"/>
        <source>Pilot: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="372"/>
        <source>Serial Number: %1
Device Firmware: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="376"/>
        <source>Error downloading flights list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="377"/>
        <source>Make sure device has the latest firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="400"/>
        <source>Device is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="434"/>
        <source>Battery: %1.%2 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="440"/>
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
        <location filename="../src/app/preview/BarogramView.cpp" line="82"/>
        <source>Pressure altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="83"/>
        <source>GPS altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="84"/>
        <source>Climb (10 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="86"/>
        <source>UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="87"/>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="89"/>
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
        <location filename="../src/app/export/ExportController.cpp" line="131"/>
        <source>Downloading the track of flight %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/export/ExportController.cpp" line="139"/>
        <source>Downloading the track of flight %1: %Ln bytes received…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="163"/>
        <source>Error dowloading track log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="163"/>
        <location filename="../src/app/export/ExportController.cpp" line="176"/>
        <location filename="../src/app/export/ExportController.cpp" line="198"/>
        <location filename="../src/app/export/ExportController.cpp" line="220"/>
        <location filename="../src/app/export/ExportController.cpp" line="236"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="164"/>
        <location filename="../src/app/export/ExportController.cpp" line="199"/>
        <source>Make sure device has the latest firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="176"/>
        <location filename="../src/app/export/ExportController.cpp" line="220"/>
        <location filename="../src/app/export/ExportController.cpp" line="236"/>
        <source>The file could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="183"/>
        <source>Exporting IGC file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="183"/>
        <source>Exporting KML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="198"/>
        <source>Error dowloading logbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="205"/>
        <source>Exporting flight records into a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="229"/>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="237"/>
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
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="295"/>
        <source>No flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="339"/>
        <source>Climb (10 s), m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="339"/>
        <source>Ground speed, km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="394"/>
        <source>UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="424"/>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="435"/>
        <source>Pressure altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="436"/>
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
    <message numerus="yes">
        <location filename="../src/app/preview/FlightPreviewController.cpp" line="123"/>
        <source>%Ln fixes: open the flight&apos;s IGC file to view it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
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
    <message numerus="yes">
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="131"/>
        <source>%Ln fixes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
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
        <location filename="../src/app/flightview/FlightView.cpp" line="91"/>
        <source>Open an IGC file, or choose a flight in the flights table.</source>
        <translation type="unfinished"></translation>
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
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="118"/>
        <source>Saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="187"/>
        <source>Flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="189"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="191"/>
        <source>Take-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="193"/>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="195"/>
        <source>Max alt. (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="197"/>
        <source>Max climb (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="199"/>
        <source>Max sink (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="207"/>
        <source>Saved in the flights folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::LogbookController</name>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="56"/>
        <source>Add to Logbook…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="57"/>
        <source>Export Logbook for Spreadsheets…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="69"/>
        <source>Logbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="118"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="137"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="157"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="174"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="185"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="199"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="242"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="119"/>
        <source>%1. Choose another library file in Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="161"/>
        <source>Logbook: %1 added, %2 already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookController.cpp" line="172"/>
        <source>%n of the files could not be read as IGC</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="174"/>
        <source>The others were added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="199"/>
        <source>The file could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="200"/>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="203"/>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="221"/>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="221"/>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="226"/>
        <source>Glider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="226"/>
        <source>Glider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="235"/>
        <source>Name the Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="235"/>
        <source>Name of the site (every flight from it takes it):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="242"/>
        <source>The logbook could not be changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.h" line="43"/>
        <source>The logbook could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.h" line="45"/>
        <source>The flights could not be added to the logbook</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::LogbookModel</name>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookModel.cpp" line="97"/>
        <source>%n flight</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookModel.cpp" line="97"/>
        <source>%n flights</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="98"/>
        <source>%1, %2 h, %3 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="159"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="159"/>
        <source>Take-off (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="160"/>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="160"/>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="161"/>
        <source>Glider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="161"/>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="162"/>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="163"/>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::LogbookPane</name>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="60"/>
        <source>Logbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="86"/>
        <source>Flights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="86"/>
        <source>Airtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="86"/>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="144"/>
        <source>All years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="144"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="175"/>
        <source>No date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="146"/>
        <source>All gliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="146"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="175"/>
        <source>No glider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="148"/>
        <source>All sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="148"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="176"/>
        <source>No site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="167"/>
        <source>Total: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="168"/>
        <source>Shown: %1 (of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="210"/>
        <source>Remove the Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="210"/>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="211"/>
        <source>Comment…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="213"/>
        <source>Glider…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="214"/>
        <source>Name the Site…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tdl::MainMenus</name>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="216"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="60"/>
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
        <location filename="../src/app/logbook/LogbookController.cpp" line="70"/>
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
        <location filename="../src/app/flightview/MapView.cpp" line="290"/>
        <source>No track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="435"/>
        <source>Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="436"/>
        <source>Landing</source>
        <translation type="unfinished"></translation>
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
        <location filename="../src/app/flights/PreferencesWindowController.cpp" line="20"/>
        <source>Flights Folder</source>
        <translation type="unfinished"></translation>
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
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="29"/>
        <source>Downloading the track of flight %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="45"/>
        <source>%Ln bytes received</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="52"/>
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
