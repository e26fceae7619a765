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
        <translation>Error al abrir el dispositivo</translation>
    </message>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="162"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/device/DeviceConnection.cpp" line="163"/>
        <source>The device is probably open by the system. Try to disconnect and reconnect it again, make sure no one else is using it</source>
        <translation>Probablemente el sistema tiene abierto el dispositivo. Desconéctelo y vuelva a conectarlo, y asegúrese de que nadie más lo esté usando</translation>
    </message>
</context>
<context>
    <name>DisconnectionDetail</name>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="25"/>
        <source>The instrument was disconnected during the downloads.</source>
        <translation>El instrumento se desconectó durante las descargas.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="28"/>
        <source>The instrument was disconnected during the programming.</source>
        <translation>El instrumento se desconectó durante la programación.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/DisconnectionDetail.h" line="31"/>
        <source>The instrument was disconnected during the download.</source>
        <translation>El instrumento se desconectó durante la descarga.</translation>
    </message>
</context>
<context>
    <name>ExportRefusal</name>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="18"/>
        <source>Pilot</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="19"/>
        <source>Glider type</source>
        <translation>Tipo de ala</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="20"/>
        <source>Glider ID</source>
        <translation>ID del ala</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="21"/>
        <source>Competition ID</source>
        <translation>ID de competición</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="22"/>
        <source>Competition class</source>
        <translation>Clase de competición</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="23"/>
        <source>Site</source>
        <translation>Zona de vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="57"/>
        <source>The pilot data field &quot;%1&quot; holds a control character (such as a line break), which an IGC file cannot carry. Change it with Pilot Data… and save again. Nothing was saved.</source>
        <translation>El campo «%1» de los datos del piloto contiene un carácter de control (como un salto de línea), que un archivo IGC no admite. Cámbielo en los datos del piloto (Piloto…) y vuelva a guardar. No se ha guardado nada.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="62"/>
        <source>The flight header&apos;s &quot;%1&quot; holds a control character (such as a line break), which an IGC file cannot carry. Nothing was saved.</source>
        <translation>El campo «%1» de la cabecera del vuelo contiene un carácter de control (como un salto de línea), que un archivo IGC no admite. No se ha guardado nada.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="70"/>
        <source>The file would hold characters outside 7-bit text, which it cannot carry. Nothing was saved.</source>
        <translation>El archivo contendría caracteres fuera del texto de 7 bits, que no admite. No se ha guardado nada.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/ExportRefusal.cpp" line="73"/>
        <source>The pilot data field &quot;%1&quot; holds characters outside 7-bit text, which a flight file cannot carry. Change it with Pilot Data… and save again. Nothing was saved.</source>
        <translation>El campo «%1» de los datos del piloto contiene caracteres fuera del texto de 7 bits, que un archivo de vuelo no admite. Cámbielo en los datos del piloto (Piloto…) y vuelva a guardar. No se ha guardado nada.</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <location filename="../src/app/dialogs/OpenDialog.cpp" line="12"/>
        <source>%1 files (*.%2 *.%1)</source>
        <translation>Archivos %1 (*.%2 *.%1)</translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <location filename="../src/app/dialogs/SaveDialog.cpp" line="28"/>
        <source>%1 files (*.%2)</source>
        <translation>Archivos %1 (*.%2)</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <location filename="../src/update/FirmwareImage.h" line="63"/>
        <source>The firmware file is not correct</source>
        <translation>El archivo de firmware no es correcto</translation>
    </message>
</context>
<context>
    <name>FirmwareImageRefusal</name>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="54"/>
        <source>the image holds a byte above 127</source>
        <translation>la imagen contiene un byte mayor que 127</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="56"/>
        <source>the image holds no line beginning with S</source>
        <translation>la imagen no contiene ninguna línea que empiece por S</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="59"/>
        <source>line number %1 is not a well-formed S-record</source>
        <translation>la línea número %1 no es un registro S bien formado</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="62"/>
        <source>the image holds no data record (S1, S2 or S3)</source>
        <translation>la imagen no contiene ningún registro de datos (S1, S2 o S3)</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="65"/>
        <source>the image ends without a termination record (S7, S8 or S9): it may be cut short</source>
        <translation>la imagen termina sin registro de terminación (S7, S8 o S9): puede estar incompleta</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="69"/>
        <source>line number %1 is a second termination record</source>
        <translation>la línea número %1 es un segundo registro de terminación</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="72"/>
        <source>line number %1 comes after the termination record</source>
        <translation>la línea número %1 va después del registro de terminación</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="75"/>
        <source>line number %1 counts other data records than the image holds</source>
        <translation>la línea número %1 cuenta otro número de registros de datos que el que contiene la imagen</translation>
    </message>
    <message>
        <location filename="../src/update/FirmwareImage.cpp" line="78"/>
        <source>the image is empty</source>
        <translation>la imagen está vacía</translation>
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
        <translation>Local</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="62"/>
        <source>Pressure alt.</source>
        <translation>Alt. barom.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="64"/>
        <source>GPS alt.</source>
        <translation>Alt. GPS</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="66"/>
        <source>Climb 10 s</source>
        <translation>Ascenso 10 s</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="68"/>
        <source>Climb last fix</source>
        <translation>Asc. últ. punto</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="70"/>
        <source>Ground speed</source>
        <translation>Vel. suelo</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightReadout.cpp" line="72"/>
        <source>From launch</source>
        <translation>Dist. despegue</translation>
    </message>
</context>
<context>
    <name>FlightView</name>
    <message>
        <location filename="../src/app/flightview/FlightView.ui" line="32"/>
        <source>Whole Flight</source>
        <translation>Vuelo completo</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.ui" line="33"/>
        <source>Show the whole flight again (Esc); drag across the charts to show a part</source>
        <translation>Mostrar de nuevo el vuelo completo (Esc); arrastre sobre los gráficos para mostrar una parte</translation>
    </message>
</context>
<context>
    <name>FlightsPane</name>
    <message>
        <location filename="../src/app/flights/FlightsPane.ui" line="29"/>
        <source>Flights</source>
        <translation>Vuelos</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsPane.ui" line="91"/>
        <source>Save New Flights…</source>
        <translation>Guardar vuelos nuevos…</translation>
    </message>
</context>
<context>
    <name>FlightsProgressSheet</name>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="14"/>
        <source>Save New Flights</source>
        <translation>Guardar vuelos nuevos</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="35"/>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="52"/>
        <source>Saving new flights</source>
        <translation>Guardando los vuelos nuevos</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.ui" line="77"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>IgcFileWriter</name>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="173"/>
        <source>logger identifier</source>
        <translation>identificador del registrador</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="174"/>
        <source>Pilot</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="175"/>
        <source>Glider type</source>
        <translation>Tipo de ala</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="176"/>
        <source>Glider ID</source>
        <translation>ID del ala</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="177"/>
        <source>GPS datum</source>
        <translation>datum GPS</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="178"/>
        <source>recorder type</source>
        <translation>tipo de registrador</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="179"/>
        <source>GPS receiver</source>
        <translation>receptor GPS</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="180"/>
        <source>pressure sensor</source>
        <translation>sensor de presión</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="181"/>
        <source>Competition ID</source>
        <translation>ID de competición</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="182"/>
        <source>Competition class</source>
        <translation>Clase de competición</translation>
    </message>
    <message>
        <location filename="../src/flightdata/IgcFileWriter.cpp" line="184"/>
        <source>Site</source>
        <translation>Zona de vuelo</translation>
    </message>
</context>
<context>
    <name>LogbookPane</name>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="11"/>
        <source>Only the flights of one year</source>
        <translation>Solo los vuelos de un año</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="18"/>
        <source>Only the flights of one glider</source>
        <translation>Solo los vuelos de un ala</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="25"/>
        <source>Only the flights from one site</source>
        <translation>Solo los vuelos de una zona de vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="32"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="35"/>
        <source>Search glider, site, pilot, comment, file</source>
        <translation>Buscar ala, zona, piloto, comentario, archivo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="51"/>
        <source>Logbook</source>
        <translation>Libro de vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="87"/>
        <source>Totals per year</source>
        <translation>Totales por año</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="92"/>
        <source>Totals per glider</source>
        <translation>Totales por ala</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="97"/>
        <source>Totals per site</source>
        <translation>Totales por zona</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="105"/>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.ui" line="141"/>
        <source>Add to Logbook…</source>
        <translation>Añadir al libro de vuelo…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/app/MainWindow.ui" line="65"/>
        <source>Device is not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="81"/>
        <source>To install newer firmware, choose Device ▸ Update Firmware from File…</source>
        <translation>Para instalar un firmware más reciente, elija Dispositivo ▸ Actualizar firmware desde archivo…</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="101"/>
        <location filename="../src/app/MainWindow.ui" line="129"/>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="126"/>
        <location filename="../src/app/MainWindow.ui" line="132"/>
        <source>Battery level when the instrument was connected</source>
        <translation>Nivel de batería cuando se conectó el instrumento</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="167"/>
        <source>Fli&amp;ght:</source>
        <translation>Vuel&amp;o:</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="184"/>
        <source>Track format:</source>
        <translation>Formato de track:</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="191"/>
        <source>Track format</source>
        <translation>Formato de la traza</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="212"/>
        <source>&amp;KML (map track)</source>
        <translation>&amp;KML (para mapas)</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="219"/>
        <source>&amp;IGC (flight file)</source>
        <translation>&amp;IGC (archivo de vuelo)</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="244"/>
        <source>&amp;Pilot Data…</source>
        <translation>&amp;Piloto…</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="258"/>
        <source>Save &amp;Logbook…</source>
        <translation>Guardar &amp;libro de vuelo…</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.ui" line="265"/>
        <source>Save &amp;Track…</source>
        <translation>Guardar &amp;track…</translation>
    </message>
</context>
<context>
    <name>PilotDataWindowController</name>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="14"/>
        <source>Pilot Data</source>
        <translation>Datos del piloto</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="35"/>
        <source>Kept in the instrument; flight files take their header lines from it.</source>
        <translation>Se guardan en el instrumento; los archivos de vuelo toman de ellos sus líneas de cabecera.</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="59"/>
        <source>Pilot:</source>
        <translation>Piloto:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="72"/>
        <source>FR serial number:</source>
        <translation>N.º de serie del registrador:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="92"/>
        <source>Glider type:</source>
        <translation>Tipo de ala:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="105"/>
        <source>Glider ID:</source>
        <translation>ID del ala:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="118"/>
        <source>Competition class:</source>
        <translation>Clase de competición:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="131"/>
        <source>Competition ID:</source>
        <translation>ID de competición:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="144"/>
        <source>Site:</source>
        <translation>Zona de vuelo:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="157"/>
        <source>Pilot info:</source>
        <translation>Información del piloto:</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="181"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.ui" line="191"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <location filename="../src/app/connection/PortChooser.cpp" line="25"/>
        <source>Connect to Port</source>
        <translation>Conectar al puerto</translation>
    </message>
    <message>
        <location filename="../src/app/connection/PortChooser.cpp" line="26"/>
        <source>Serial device of the instrument:</source>
        <translation>Dispositivo serie del instrumento:</translation>
    </message>
</context>
<context>
    <name>PreferencesWindowController</name>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="14"/>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="20"/>
        <source>Flights folder (Save New Flights saves here; the flights table marks the flights it holds):</source>
        <translation>Carpeta de vuelos («Guardar vuelos nuevos» guarda aquí; la tabla de vuelos marca los vuelos que contiene):</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="45"/>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="59"/>
        <source>Save New Flights saves &amp;as:</source>
        <translation>«Guardar vuelos nuevos» guarda &amp;como:</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="68"/>
        <source>IGC files</source>
        <translation>Archivos IGC</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="69"/>
        <source>KML tracks</source>
        <translation>Tracks KML</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="84"/>
        <source>&amp;Map under the flight (tile server URL with {z}, {x} and {y}, or an MBTiles file):</source>
        <translation>&amp;Mapa bajo el vuelo (URL de un servidor de teselas con {z}, {x} e {y}, o un archivo MBTiles):</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="100"/>
        <source>Tile server</source>
        <translation>Servidor de teselas</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="101"/>
        <source>MBTiles file</source>
        <translation>Archivo MBTiles</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="102"/>
        <source>No map</source>
        <translation>Sin mapa</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="108"/>
        <source>Tile server URL or MBTiles file</source>
        <translation>URL del servidor de teselas o archivo MBTiles</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="123"/>
        <source>Logbook library file (every flight added to the logbook is indexed here; created when missing):</source>
        <translation>Archivo de la biblioteca del libro de vuelo (aquí se indexa cada vuelo añadido al libro de vuelo; se crea si no existe):</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="155"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.ui" line="165"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Prompt</name>
    <message>
        <location filename="../src/app/dialogs/Prompt.cpp" line="38"/>
        <location filename="../src/app/dialogs/Prompt.h" line="30"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <location filename="../src/app/WindowLayout.cpp" line="28"/>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="36"/>
        <source>date unknown</source>
        <translation>fecha desconocida</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="48"/>
        <source>altitudes from the pressure sensor</source>
        <translation>altitudes del sensor de presión</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="50"/>
        <source>altitudes from GPS (no pressure sensor)</source>
        <translation>altitudes del GPS (sin sensor de presión)</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="54"/>
        <source>no altitudes</source>
        <translation>sin altitudes</translation>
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
        <translation>Guardar track</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="35"/>
        <source>Downloading the track…</source>
        <translation>Descargando el track…</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="45"/>
        <source>Track download</source>
        <translation>Descarga de la traza</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="104"/>
        <source>Cancel the download and quit?</source>
        <translation>¿Cancelar la descarga y salir?</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="123"/>
        <source>C&amp;ontinue Download</source>
        <translation>C&amp;ontinuar la descarga</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="130"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.ui" line="151"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>UpdateWindowController</name>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="14"/>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="51"/>
        <source>Installing firmware</source>
        <translation>Instalando el firmware</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="61"/>
        <source>The new firmware is being written into the instrument. Do not disconnect it until it restarts.</source>
        <translation>El nuevo firmware se está escribiendo en el instrumento. No lo desconecte hasta que se reinicie.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="71"/>
        <source>Firmware programming</source>
        <translation>Programación del firmware</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="106"/>
        <source>Downloading firmware</source>
        <translation>Descargando el firmware</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="116"/>
        <source>The new firmware is being downloaded. It is installed on the instrument as soon as the download has completed.</source>
        <translation>Se está descargando el nuevo firmware. Se instalará en el instrumento en cuanto termine la descarga.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="126"/>
        <source>Firmware download</source>
        <translation>Descarga del firmware</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="161"/>
        <source>Downloading software</source>
        <translation>Descargando el software</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="171"/>
        <source>The new version of the application is being downloaded.</source>
        <translation>Se está descargando la nueva versión de la aplicación.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/UpdateWindowController.ui" line="181"/>
        <source>Software download</source>
        <translation>Descarga del software</translation>
    </message>
</context>
<context>
    <name>tdl::AppDelegate</name>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="59"/>
        <location filename="../src/app/AppDelegateHelp.cpp" line="43"/>
        <location filename="../src/app/AppDelegateHelp.cpp" line="66"/>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="185"/>
        <source>Open IGC File</source>
        <translation>Abrir archivo IGC</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="194"/>
        <source>Add to Logbook</source>
        <translation>Añadir al libro de vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="195"/>
        <source>IGC files (*.igc *.IGC);;All files (*)</source>
        <translation>Archivos IGC (*.igc *.IGC);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="199"/>
        <source>Export the logbook for spreadsheets</source>
        <translation>Exportar el libro de vuelo para hojas de cálculo</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="256"/>
        <source>&amp;Device</source>
        <translation>&amp;Dispositivo</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="277"/>
        <source>&amp;Flight</source>
        <translation>&amp;Vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="278"/>
        <source>&amp;Map</source>
        <translation>&amp;Mapa</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="279"/>
        <source>&amp;Charts</source>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="280"/>
        <source>&amp;Instrument</source>
        <translation>&amp;Instrumento</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357"/>
        <source>A software update is available</source>
        <translation>Hay una actualización de software disponible</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357"/>
        <location filename="../src/app/AppDelegate.cpp" line="381"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="358"/>
        <source>It is strongly recommended to use the latest software. Please click &quot;Download&quot; to start downloading the new software (current version is %1, new version is %2)</source>
        <translation>Se recomienda encarecidamente usar el software más reciente. Pulse «Descargar» para empezar a descargar el nuevo software (versión actual: %1; versión nueva: %2)</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="368"/>
        <source>No web browser could be opened</source>
        <translation>No se ha podido abrir ningún navegador web</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="369"/>
        <source>Open %1 in a web browser to download TDL %2.</source>
        <translation>Abra %1 en un navegador web para descargar TDL %2.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="381"/>
        <source>A firmware update is available</source>
        <translation>Hay una actualización de firmware disponible</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="381"/>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="382"/>
        <source>It is strongly recommended to use the latest firmware. Please click &quot;Update&quot; to start downloading the new firmware. After the downloading has completed, it will be installed on the device automatically. Make sure you do not disconnect the device during the update process (current version is %1, new version is %2)</source>
        <translation>Se recomienda encarecidamente usar el firmware más reciente. Pulse «Actualizar» para empezar a descargar el nuevo firmware. Cuando termine la descarga, se instalará automáticamente en el dispositivo. No desconecte el dispositivo durante la actualización (versión actual: %1; versión nueva: %2)</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="419"/>
        <source>Error initializing device</source>
        <translation>Error al inicializar el dispositivo</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="420"/>
        <source>Device initialization function returned error</source>
        <translation>La función de inicialización del dispositivo devolvió un error</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="423"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="423"/>
        <source>Error getting device info</source>
        <translation>Error al obtener la información del dispositivo</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="429"/>
        <source>The firmware your device has installed (%1) is too old. Please update it.</source>
        <translation>El firmware instalado en su dispositivo (%1) es demasiado antiguo. Actualícelo.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="440"/>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="46"/>
        <source>Pilot: %1</source>
        <translation>Piloto: %1</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="442"/>
        <source>Serial Number: %1
Device Firmware: %2</source>
        <translation>Número de serie: %1
Firmware del dispositivo: %2</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="446"/>
        <source>Error downloading flights list</source>
        <translation>Error al descargar la lista de vuelos</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="447"/>
        <source>Make sure device has the latest firmware version</source>
        <translation>Asegúrese de que el dispositivo tiene la versión de firmware más reciente</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="470"/>
        <source>Device is not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="479"/>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="507"/>
        <source>Battery: %1.%2 V</source>
        <translation>Batería: %1,%2 V</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="511"/>
        <source>Battery %1 V</source>
        <translation>Batería %1 V</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="517"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="15"/>
        <source>TDL %1, the desktop companion of the Tovrin GPS flight instrument.

Licence: %2. TDL is free software: you may share and change it under the terms of the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>TDL %1, el programa de escritorio que acompaña al instrumento de vuelo GPS Tovrin.

Licencia: %2. TDL es software libre: puede compartirlo y modificarlo según los términos de la Licencia Pública General de GNU, versión 3 o posterior. Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="24"/>
        <source>Instrument: serial number %1, firmware %2</source>
        <translation>Instrumento: número de serie %1, firmware %2</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="28"/>
        <source>No instrument is connected.</source>
        <translation>No hay ningún instrumento conectado.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="34"/>
        <source>About TDL</source>
        <translation>Acerca de TDL</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="52"/>
        <source>TDL %1 is up to date.</source>
        <translation>TDL %1 está actualizado.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="60"/>
        <source>Connect the instrument to check its firmware.</source>
        <translation>Conecte el instrumento para comprobar su firmware.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="75"/>
        <source>The instrument&apos;s firmware %1 is up to date.</source>
        <translation>El firmware %1 del instrumento está actualizado.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="86"/>
        <source>The published versions could not be read: the update server did not answer as expected. Try again later.</source>
        <translation>No se han podido leer las versiones publicadas: el servidor de actualizaciones no respondió como se esperaba. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="89"/>
        <source>Updates could not be checked</source>
        <translation>No se han podido buscar actualizaciones</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegateHelp.cpp" line="89"/>
        <source>No updates are available</source>
        <translation>No hay actualizaciones disponibles</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="19"/>
        <source>The pilot data could not be read</source>
        <translation>No se han podido leer los datos del piloto</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="20"/>
        <source>The instrument did not send its pilot data, so it cannot be edited now. Nothing was changed in the instrument.</source>
        <translation>El instrumento no envió sus datos del piloto, así que ahora no se pueden editar. No se ha cambiado nada en el instrumento.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="48"/>
        <source>The pilot data could not be stored</source>
        <translation>No se han podido guardar los datos del piloto</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegatePilotData.cpp" line="49"/>
        <source>The instrument did not accept the pilot data. The pilot name shown is what it holds now.</source>
        <translation>El instrumento no aceptó los datos del piloto. El nombre de piloto que se muestra es el que tiene ahora.</translation>
    </message>
</context>
<context>
    <name>tdl::BarogramView</name>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="79"/>
        <source>Pressure altitude</source>
        <translation>Altitud barométrica</translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="80"/>
        <source>GPS altitude</source>
        <translation>Altitud GPS</translation>
    </message>
    <message>
        <location filename="../src/app/preview/BarogramView.cpp" line="81"/>
        <source>Climb (10 s)</source>
        <translation>Ascenso (10 s)</translation>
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
        <translation>Esperando a que el instrumento se reinicie…</translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="188"/>
        <source>The instrument did not come back: use Device ▸ Reconnect.</source>
        <translation>El instrumento no ha vuelto a conectarse: use Dispositivo ▸ Reconectar.</translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="199"/>
        <source>&amp;Connect to Port…</source>
        <translation>&amp;Conectar al puerto…</translation>
    </message>
    <message>
        <location filename="../src/app/connection/ConnectionController.cpp" line="202"/>
        <source>&amp;Reconnect</source>
        <translation>&amp;Reconectar</translation>
    </message>
</context>
<context>
    <name>tdl::ExportController</name>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="129"/>
        <source>Downloading the track of flight %1…</source>
        <translation>Descargando el track del vuelo %1…</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/export/ExportController.cpp" line="135"/>
        <source>Downloading the track of flight %1: %Ln bytes received…</source>
        <translation>
            <numerusform>Descargando el track del vuelo %1: %Ln byte recibido…</numerusform>
            <numerusform>Descargando el track del vuelo %1: %Ln bytes recibidos…</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="160"/>
        <source>Error dowloading track log</source>
        <translation>Error al descargar el track</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="160"/>
        <location filename="../src/app/export/ExportController.cpp" line="173"/>
        <location filename="../src/app/export/ExportController.cpp" line="195"/>
        <location filename="../src/app/export/ExportController.cpp" line="217"/>
        <location filename="../src/app/export/ExportController.cpp" line="233"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="161"/>
        <location filename="../src/app/export/ExportController.cpp" line="196"/>
        <source>Make sure device has the latest firmware version</source>
        <translation>Asegúrese de que el dispositivo tiene la versión de firmware más reciente</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="173"/>
        <location filename="../src/app/export/ExportController.cpp" line="217"/>
        <location filename="../src/app/export/ExportController.cpp" line="233"/>
        <source>The file could not be saved</source>
        <translation>No se ha podido guardar el archivo</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="180"/>
        <source>Exporting IGC file</source>
        <translation>Exportar archivo IGC</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="180"/>
        <source>Exporting KML file</source>
        <translation>Exportar archivo KML</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="195"/>
        <source>Error dowloading logbook</source>
        <translation>Error al descargar el libro de vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="202"/>
        <source>Exporting flight records into a CSV file</source>
        <translation>Exportar los registros de vuelo a un archivo CSV</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="226"/>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <location filename="../src/app/export/ExportController.cpp" line="234"/>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation>No se ha podido escribir %1: %2. No se ha guardado nada.</translation>
    </message>
</context>
<context>
    <name>tdl::FirmwareController</name>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="114"/>
        <source>&amp;Update Firmware from File…</source>
        <translation>Actualizar el &amp;firmware desde un archivo…</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="129"/>
        <source>Firmware updated to %1</source>
        <translation>Firmware actualizado a %1</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="176"/>
        <source>Error downloading firmware</source>
        <translation>Error al descargar el firmware</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="176"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="177"/>
        <source>There was a problem downloading firmware update. Network problems? Try again later</source>
        <translation>Hubo un problema al descargar la actualización de firmware. ¿Problemas de red? Inténtelo de nuevo más tarde</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="190"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="215"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="226"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="271"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="191"/>
        <source>Nothing was sent to the instrument: %1.</source>
        <translation>No se ha enviado nada al instrumento: %1.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="206"/>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Update Firmware from File</source>
        <translation>Actualizar firmware desde archivo</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="216"/>
        <source>Firmware images are .s19 files; %1 was not read and nothing was sent to the instrument.</source>
        <translation>Las imágenes de firmware son archivos .s19; %1 no se ha leído y no se ha enviado nada al instrumento.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="226"/>
        <source>The firmware file could not be read</source>
        <translation>No se ha podido leer el archivo de firmware</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="227"/>
        <source>%1 was not read: %2. Nothing was sent to the instrument.</source>
        <translation>%1 no se ha leído: %2. No se ha enviado nada al instrumento.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="240"/>
        <source>Program</source>
        <translation>Programar</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="241"/>
        <source>Program %1 into the instrument %2? Do not unplug it until it restarts.</source>
        <translation>¿Programar %1 en el instrumento %2? No lo desconecte hasta que se reinicie.</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="271"/>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <location filename="../src/app/firmware/FirmwareController.cpp" line="271"/>
        <source>Firmware updating error!</source>
        <translation>¡Error al actualizar el firmware!</translation>
    </message>
</context>
<context>
    <name>tdl::FlightChartsView</name>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="91"/>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="216"/>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="351"/>
        <source>No flight</source>
        <translation>Sin vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="229"/>
        <source>pressure altitude %1 to %2 m</source>
        <translation>altitud barométrica de %1 a %2 m</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="233"/>
        <source>GPS altitude %1 to %2 m</source>
        <translation>altitud GPS de %1 a %2 m</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="237"/>
        <source>climb over 10 s %1 to %2 m/s</source>
        <translation>ascenso en 10 s de %1 a %2 m/s</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="241"/>
        <source>ground speed up to %1 km/h</source>
        <translation>velocidad respecto al suelo hasta %1 km/h</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="243"/>
        <source>%1 to %2 UTC</source>
        <translation>%1 a %2 UTC</translation>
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
        <translation>Ascenso (10 s), m/s</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="396"/>
        <source>Ground speed, km/h</source>
        <translation>Velocidad suelo, km/h</translation>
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
        <translation>Altitud barométrica</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightChartsView.cpp" line="512"/>
        <source>GPS altitude</source>
        <translation>Altitud GPS</translation>
    </message>
</context>
<context>
    <name>tdl::FlightPreviewController</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewController.cpp" line="73"/>
        <source>&amp;Open IGC…</source>
        <translation>&amp;Abrir IGC…</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/preview/FlightPreviewController.cpp" line="123"/>
        <source>%Ln fixes: open the flight&apos;s IGC file to view it.</source>
        <translation>
            <numerusform>%Ln punto: abra el archivo IGC del vuelo para verlo.</numerusform>
            <numerusform>%Ln puntos: abra el archivo IGC del vuelo para verlo.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewController.h" line="35"/>
        <source>The IGC file could not be read</source>
        <translation>No se ha podido leer el archivo IGC</translation>
    </message>
</context>
<context>
    <name>tdl::FlightPreviewPane</name>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="19"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="20"/>
        <source>Highest</source>
        <translation>Altitud máx.</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="21"/>
        <source>Lowest</source>
        <translation>Altitud mín.</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="22"/>
        <source>Best climb</source>
        <translation>Mejor ascenso</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="23"/>
        <source>Worst sink</source>
        <translation>Peor descenso</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="24"/>
        <source>Launch to landing</source>
        <translation>Despegue–aterrizaje</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="25"/>
        <source>Furthest from launch</source>
        <translation>Dist. máx. al despegue</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="26"/>
        <source>Track length</source>
        <translation>Longitud del track</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="96"/>
        <source>No flight</source>
        <translation>Sin vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="98"/>
        <source>Open an IGC file (File ▸ Open IGC…) or drop one on the window to preview it.</source>
        <translation>Abra un archivo IGC (Archivo ▸ Abrir IGC…) o suelte uno sobre la ventana para verlo.</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="129"/>
        <source>logger %1</source>
        <translation>registrador %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="131"/>
        <source>%Ln fixes</source>
        <translation>
            <numerusform>%Ln punto</numerusform>
            <numerusform>%Ln puntos</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="134"/>
        <source>fixes no glider can fly, left out of the figures: %L1</source>
        <translation>puntos que ningún ala puede volar, excluidos de las cifras: %L1</translation>
    </message>
    <message>
        <location filename="../src/app/preview/FlightPreviewPane.cpp" line="138"/>
        <source>the file ends inside a fix, read up to line %L1</source>
        <translation>el archivo termina en mitad de un punto; leído hasta la línea %L1</translation>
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
        <translation>Vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="87"/>
        <source>The arrow keys move the cursor fix by fix, Page Up and Page Down by a minute, Home and End to the ends; Shift+Home shows the part before the cursor, Shift+End the part after it, Escape the whole flight; + and - zoom the map, Ctrl+arrow keys move it.</source>
        <translation>Las flechas mueven el cursor de punto en punto, Re Pág y Av Pág un minuto, Inicio y Fin a los extremos; Mayús+Inicio muestra la parte antes del cursor, Mayús+Fin la parte después, Esc todo el vuelo; + y - amplían el mapa, Ctrl+flechas lo desplazan.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="149"/>
        <source>Open an IGC file, or choose a flight in the flights table.</source>
        <translation>Abra un archivo IGC o elija un vuelo en la tabla de vuelos.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="211"/>
        <source>%1 score: working it out…</source>
        <translation>Puntuación %1: calculando…</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="213"/>
        <source>%1 score: no fix with a position</source>
        <translation>Puntuación %1: ningún punto con posición</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="215"/>
        <source>%1 score: %2</source>
        <translation>Puntuación %1: %2</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/FlightView.cpp" line="217"/>
        <source>%1 (not proven optimal: the search ran out of time)</source>
        <translation>%1 (no demostrado óptimo: la búsqueda se quedó sin tiempo)</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsController</name>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="120"/>
        <source>Flight %1: the track could not be downloaded.</source>
        <translation>Vuelo %1: no se ha podido descargar el track.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="125"/>
        <source>Flight %1: %2 was written for another flight of this run.</source>
        <translation>Vuelo %1: %2 ya se escribió para otro vuelo de esta tanda.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="139"/>
        <source>Flight %1: %2 could not be written: %3.</source>
        <translation>Vuelo %1: no se ha podido escribir %2: %3.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="173"/>
        <source>Saving new flights was stopped</source>
        <translation>Se detuvo el guardado de los vuelos nuevos</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="175"/>
        <source>New flights saved</source>
        <translation>Vuelos nuevos guardados</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="176"/>
        <source>Some new flights could not be saved</source>
        <translation>No se han podido guardar algunos vuelos nuevos</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="181"/>
        <source>Saved: %1. Already present: %2. Failed: %3.</source>
        <translation>Guardados: %1. Ya existentes: %2. Fallidos: %3.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/flights/FlightsController.cpp" line="190"/>
        <source>Stopped after flight %1 of %2; %n new flights were not downloaded.</source>
        <translation>
            <numerusform>Detenido tras el vuelo %1 de %2; %n vuelo nuevo no se descargó.</numerusform>
            <numerusform>Detenido tras el vuelo %1 de %2; %n vuelos nuevos no se descargaron.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="196"/>
        <location filename="../src/app/flights/FlightsController.cpp" line="300"/>
        <source>Folder: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="217"/>
        <source>Save &amp;New Flights…</source>
        <translation>Guardar vuelos &amp;nuevos…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="223"/>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferencias…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="232"/>
        <source>Flights &amp;Table</source>
        <translation>&amp;Tabla de vuelos</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="302"/>
        <source>Save New Flights as KML…</source>
        <translation>Guardar vuelos nuevos como KML…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="303"/>
        <source>Save New Flights as IGC…</source>
        <translation>Guardar vuelos nuevos como IGC…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="305"/>
        <source>Save &amp;New Flights as KML…</source>
        <translation>Guardar vuelos &amp;nuevos como KML…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="306"/>
        <source>Save &amp;New Flights as IGC…</source>
        <translation>Guardar vuelos &amp;nuevos como IGC…</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="355"/>
        <source>saved as %1: the view reads IGC files</source>
        <translation>guardado como %1: la vista lee archivos IGC</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="371"/>
        <source> (no marks before a first download)</source>
        <translation> (sin marcas antes de una primera descarga)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="372"/>
        <source>The names of this instrument&apos;s files are known once one of its tracks has been downloaded (Save Track or Save New Flights).</source>
        <translation>Los nombres de los archivos de este instrumento se conocen cuando se ha descargado uno de sus tracks («Guardar track» o «Guardar vuelos nuevos»).</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="391"/>
        <source>The flights folder could not be created</source>
        <translation>No se ha podido crear la carpeta de vuelos</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="391"/>
        <location filename="../src/app/flights/FlightsController.cpp" line="402"/>
        <location filename="../src/app/flights/FlightsController.cpp" line="441"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="392"/>
        <source>%1 could not be created. Nothing was saved. Choose another folder in Preferences.</source>
        <translation>No se ha podido crear %1. No se ha guardado nada. Elija otra carpeta en Preferencias.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="402"/>
        <source>The flights folder cannot take files</source>
        <translation>La carpeta de vuelos no admite archivos</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="403"/>
        <source>Files cannot be saved in %1: %2. Nothing was downloaded. Choose another folder in Preferences.</source>
        <translation>No se pueden guardar archivos en %1: %2. No se ha descargado nada. Elija otra carpeta en Preferencias.</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.h" line="56"/>
        <source>not downloaded: Save Track, or Save New Flights</source>
        <translation>no descargado: «Guardar track» o «Guardar vuelos nuevos»</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsPane</name>
    <message>
        <location filename="../src/app/flights/FlightsPane.cpp" line="14"/>
        <source>Flights</source>
        <translation>Vuelos</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsProgressSheet</name>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.cpp" line="28"/>
        <source>Flight %1 of %2 (number %3)</source>
        <translation>Vuelo %1 de %2 (número %3)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsProgressSheet.cpp" line="38"/>
        <source>Stopping after this flight…</source>
        <translation>Se detendrá tras este vuelo…</translation>
    </message>
</context>
<context>
    <name>tdl::FlightsTableModel</name>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="114"/>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="121"/>
        <source>saved as %1</source>
        <translation>guardado como %1</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="122"/>
        <source>not saved</source>
        <translation>no guardado</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="191"/>
        <source>Flight</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="193"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="195"/>
        <source>Take-off</source>
        <translation>Despegue</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="197"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="199"/>
        <source>Max alt. (%1)</source>
        <translation>Alt. máx. (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="201"/>
        <source>Max climb (%1)</source>
        <translation>Asc. máx. (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="203"/>
        <source>Max sink (%1)</source>
        <translation>Desc. máx. (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="211"/>
        <source>Saved in the flights folder</source>
        <translation>Guardado en la carpeta de vuelos</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsTableModel.cpp" line="214"/>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
</context>
<context>
    <name>tdl::LogbookController</name>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="65"/>
        <source>&amp;Add to Logbook…</source>
        <translation>Añadir al li&amp;bro de vuelo…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="66"/>
        <source>&amp;Export Logbook for Spreadsheets…</source>
        <translation>E&amp;xportar el libro de vuelo para hojas de cálculo…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="79"/>
        <source>&amp;Logbook</source>
        <translation>&amp;Libro de vuelo</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="133"/>
        <source>%1. Choose another library file in Preferences.</source>
        <translation>%1. Elija otro archivo de biblioteca en Preferencias.</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="253"/>
        <source>Logbook: %1 added, %2 already there</source>
        <translation>Libro de vuelo — añadidos: %1, ya estaban: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookController.cpp" line="264"/>
        <source>%n of the files could not be read as IGC</source>
        <translation>
            <numerusform>%n de los archivos no se ha podido leer como IGC</numerusform>
            <numerusform>%n de los archivos no se han podido leer como IGC</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="266"/>
        <source>The others were added.</source>
        <translation>Los demás se han añadido.</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="291"/>
        <source>The file could not be saved</source>
        <translation>No se ha podido guardar el archivo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="292"/>
        <source>%1 could not be written: %2. Nothing was saved.</source>
        <translation>No se ha podido escribir %1: %2. No se ha guardado nada.</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="295"/>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="313"/>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="313"/>
        <source>Comment:</source>
        <translation>Comentario:</translation>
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
        <translation>Nombrar la zona de vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="327"/>
        <source>Name of the site (every flight from it takes it):</source>
        <translation>Nombre de la zona de vuelo (lo toman todos los vuelos desde ella):</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.cpp" line="334"/>
        <source>The logbook could not be changed</source>
        <translation>No se ha podido modificar el libro de vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.h" line="63"/>
        <source>The logbook could not be opened</source>
        <translation>No se ha podido abrir el libro de vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookController.h" line="65"/>
        <source>The flights could not be added to the logbook</source>
        <translation>No se han podido añadir los vuelos al libro de vuelo</translation>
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
        <translation>
            <numerusform>%n vuelo</numerusform>
            <numerusform>%n vuelos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookModel.cpp" line="184"/>
        <source>%n flights</source>
        <translation>
            <numerusform>%n vuelo</numerusform>
            <numerusform>%n vuelos</numerusform>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="247"/>
        <source>Take-off (UTC)</source>
        <translation>Despegue (UTC)</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="247"/>
        <source>Site</source>
        <translation>Zona</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="248"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="248"/>
        <source>Glider</source>
        <translation>Ala</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="248"/>
        <source>Highest</source>
        <translation>Altitud máx.</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="249"/>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="249"/>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookModel.cpp" line="250"/>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>tdl::LogbookPane</name>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="63"/>
        <source>Logbook</source>
        <translation>Libro de vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="89"/>
        <source>Flights</source>
        <translation>Vuelos</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="89"/>
        <source>Airtime</source>
        <translation>Tiempo de vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="89"/>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="93"/>
        <source>Clear the search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="106"/>
        <source>The league whose contest score the logbook and the flight view show</source>
        <translation>La liga cuya puntuación muestran el libro de vuelos y la vista del vuelo</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="111"/>
        <source>Score for:</source>
        <translation>Puntuación para:</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="167"/>
        <source>All years</source>
        <translation>Todos los años</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="167"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="216"/>
        <source>No date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="169"/>
        <source>All gliders</source>
        <translation>Todas las alas</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="169"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="216"/>
        <source>No glider</source>
        <translation>Sin ala</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="171"/>
        <source>All sites</source>
        <translation>Todas las zonas</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="171"/>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="217"/>
        <source>No site</source>
        <translation>Sin zona</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="201"/>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="202"/>
        <source>Shown: %1 (of %2)</source>
        <translation>Mostrados: %1 (de %2)</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="207"/>
        <source>%1, %2 points</source>
        <translation>%1, %2 puntos</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/logbook/LogbookPane.cpp" line="208"/>
        <source>%1, %2 points (%n still to score)</source>
        <translation>
            <numerusform>%1, %2 puntos (%n vuelo por puntuar)</numerusform>
            <numerusform>%1, %2 puntos (%n vuelos por puntuar)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="218"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="218"/>
        <source>Glider</source>
        <translation>Ala</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="219"/>
        <source>Site</source>
        <translation>Sitio</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="258"/>
        <source>Remove the Star</source>
        <translation>Quitar la estrella</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="258"/>
        <source>Star</source>
        <translation>Marcar con estrella</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="259"/>
        <source>Comment…</source>
        <translation>Comentario…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="261"/>
        <source>Glider…</source>
        <translation>Ala…</translation>
    </message>
    <message>
        <location filename="../src/app/logbook/LogbookPane.cpp" line="262"/>
        <source>Name the Site…</source>
        <translation>Nombrar la zona de vuelo…</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="222"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../src/app/flights/FlightsController.cpp" line="234"/>
        <location filename="../src/app/logbook/LogbookController.cpp" line="81"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="19"/>
        <source>Save &amp;Track…</source>
        <translation>Guardar &amp;track…</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="23"/>
        <source>Save &amp;Logbook…</source>
        <translation>Guardar &amp;libro de vuelo…</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="27"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="35"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="36"/>
        <source>Check for &amp;Updates…</source>
        <translation>Buscar &amp;actualizaciones…</translation>
    </message>
    <message>
        <location filename="../src/app/MainMenus.cpp" line="38"/>
        <source>&amp;About TDL</source>
        <translation>Acerca &amp;de TDL</translation>
    </message>
</context>
<context>
    <name>tdl::MapView</name>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="50"/>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="124"/>
        <location filename="../src/app/flightview/MapView.cpp" line="370"/>
        <source>No track</source>
        <translation>Sin track</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="128"/>
        <source>%1° %2, %3° %4</source>
        <translation>%1° %2, %3° %4</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="137"/>
        <source>The track of %1 fixes: launch at %2 UTC at %3, landing at %4 UTC at %5.</source>
        <translation>La traza de %1 puntos: despegue a las %2 UTC en %3, aterrizaje a las %4 UTC en %5.</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="613"/>
        <source>Launch</source>
        <translation>Despegue</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="614"/>
        <source>Landing</source>
        <translation>Aterrizaje</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="616"/>
        <source>Scored course</source>
        <translation>Recorrido puntuado</translation>
    </message>
    <message>
        <location filename="../src/app/flightview/MapView.cpp" line="619"/>
        <source>Closing</source>
        <translation>Cierre</translation>
    </message>
</context>
<context>
    <name>tdl::MaxLengthFormatter</name>
    <message>
        <location filename="../src/app/pilotdata/MaxLengthFormatter.cpp" line="165"/>
        <source>“%1” cannot be stored: the instrument keeps letters without accents, digits and common signs only</source>
        <translation>«%1» no se puede guardar: el instrumento solo admite letras sin acentos, dígitos y signos comunes</translation>
    </message>
</context>
<context>
    <name>tdl::PilotDataWindowController</name>
    <message>
        <location filename="../src/app/pilotdata/PilotDataWindowController.cpp" line="15"/>
        <source>This text holds characters outside 7-bit text, shown here as Latin-1, and is stored back unchanged unless you edit it. You may delete those characters or type over them; what you type must be 7-bit text.</source>
        <translation>Este texto contiene caracteres fuera del texto de 7 bits, mostrados aquí como Latin-1, y se vuelve a guardar sin cambios a menos que lo edite. Puede borrar esos caracteres o escribir encima; lo que escriba debe ser texto de 7 bits.</translation>
    </message>
</context>
<context>
    <name>tdl::PreferencesWindowController</name>
    <message>
        <location filename="../src/app/flights/PreferencesWindowController.cpp" line="23"/>
        <source>Flights Folder</source>
        <translation>Carpeta de vuelos</translation>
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
        <translation>Quedan %1</translation>
    </message>
</context>
<context>
    <name>tdl::TrackDownloadSheet</name>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="28"/>
        <source>Downloading the track of flight %1…</source>
        <translation>Descargando el track del vuelo %1…</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="43"/>
        <source>%Ln bytes received</source>
        <translation>
            <numerusform>%Ln byte recibido</numerusform>
            <numerusform>%Ln bytes recibidos</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/busy/TrackDownloadSheet.cpp" line="50"/>
        <source>Stopping: the instrument sends the rest of the flight…</source>
        <translation>Deteniendo: el instrumento envía el resto del vuelo…</translation>
    </message>
</context>
<context>
    <name>tdl::TrackPlanView</name>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="179"/>
        <source>No track</source>
        <translation>Sin track</translation>
    </message>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="257"/>
        <source>Launch</source>
        <translation>Despegue</translation>
    </message>
    <message>
        <location filename="../src/app/preview/TrackPlanView.cpp" line="258"/>
        <source>Landing</source>
        <translation>Aterrizaje</translation>
    </message>
</context>
</TS>
