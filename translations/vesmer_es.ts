<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
  <context>
    <name>Vesmer</name>
    <message>
      <source>Browse for processors</source>
      <translation>Buscar procesadores</translation>
    </message>
    <message>
      <source>&amp;Host</source>
      <translation>&amp;Host</translation>
    </message>
    <message>
      <source>&amp;Every processor on</source>
      <translation>&amp;Todos los procesadores en</translation>
    </message>
    <message>
      <source>&amp;Search</source>
      <translation>&amp;Buscar</translation>
    </message>
    <message>
      <source>Address</source>
      <translation>Dirección</translation>
    </message>
    <message>
      <source>Product</source>
      <translation>Producto</translation>
    </message>
    <message>
      <source>Revision</source>
      <translation>Revisión</translation>
    </message>
    <message>
      <source>The processors are asked on UDP port %1.</source>
      <translation>Se consulta a los procesadores por el puerto UDP %1.</translation>
    </message>
    <message>
      <source>&amp;Use this processor</source>
      <translation>&amp;Usar este procesador</translation>
    </message>
    <message>
      <source>no network to broadcast on</source>
      <translation>ninguna red para difusión</translation>
    </message>
    <message>
      <source>Type the processor's host name or address first.</source>
      <translation>Escriba primero el nombre de host o la dirección del procesador.</translation>
    </message>
    <message>
      <source>Asking %1 ...</source>
      <translation>Consultando %1 ...</translation>
    </message>
    <message>
      <source>No processor answered from %1 on port %2.</source>
      <translation>Ningún procesador respondió desde %1 en el puerto %2.</translation>
    </message>
    <message>
      <source>%1 answered. Choose one and press Use.</source>
      <translation>%1. Elija uno y pulse Usar.</translation>
    </message>
    <message>
      <source>One processor</source>
      <translation>Respondió un procesador</translation>
    </message>
    <message>
      <source>%1 processors</source>
      <translation>Respondieron %1 procesadores</translation>
    </message>
    <message>
      <source>Calibration date</source>
      <translation>Fecha de calibración</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>Please enter your initials</source>
      <translation>Introduzca sus iniciales</translation>
    </message>
    <message>
      <source>1. Remove all weight from scale or place Cal Low Weight on scale</source>
      <translation>1. Descargue la báscula o coloque el peso Cal Low en ella</translation>
    </message>
    <message>
      <source>2. Enter value of Cal Low Weight</source>
      <translation>2. Introduzca el valor del peso Cal Low</translation>
    </message>
    <message>
      <source>3. Click on CalLow button</source>
      <translation>3. Pulse el botón CalLow</translation>
    </message>
    <message>
      <source>2. Enter the Cal Low Weight value</source>
      <translation>2. Introduzca el valor del peso Cal Low</translation>
    </message>
    <message>
      <source>4. Click on Save button</source>
      <translation>4. Pulse el botón Guardar</translation>
    </message>
    <message>
      <source>5. Enter your initials and date</source>
      <translation>5. Introduzca sus iniciales y la fecha</translation>
    </message>
    <message>
      <source>4. Place Span Weight on scale</source>
      <translation>4. Coloque el peso de span en la báscula</translation>
    </message>
    <message>
      <source>5. Enter the Span Weight value</source>
      <translation>5. Introduzca el valor del peso de span</translation>
    </message>
    <message>
      <source>6. Click on CalHigh button</source>
      <translation>6. Pulse el botón CalHigh</translation>
    </message>
    <message>
      <source>7. Click on Save button</source>
      <translation>7. Pulse el botón Guardar</translation>
    </message>
    <message>
      <source>8. Enter your initials and date</source>
      <translation>8. Introduzca sus iniciales y la fecha</translation>
    </message>
    <message>
      <source>1. Place Cal Low Weight on scale</source>
      <translation>1. Coloque el peso Cal Low en la báscula</translation>
    </message>
    <message>
      <source>3. Enter scale Capacity value</source>
      <translation>3. Introduzca la capacidad de la báscula</translation>
    </message>
    <message>
      <source>4. Enter scale Sensitivity value</source>
      <translation>4. Introduzca la sensibilidad de la báscula</translation>
    </message>
    <message>
      <source>5. Click on CalLow button</source>
      <translation>5. Pulse el botón CalLow</translation>
    </message>
    <message>
      <source>6. Click on Save button</source>
      <translation>6. Pulse el botón Guardar</translation>
    </message>
    <message>
      <source>7. Enter your initials and date</source>
      <translation>7. Introduzca sus iniciales y la fecha</translation>
    </message>
    <message>
      <source>Finished reading params</source>
      <translation>Parámetros leídos</translation>
    </message>
    <message>
      <source>Cal&amp;Low</source>
      <translation>Cal&amp;Low</translation>
    </message>
    <message>
      <source>Cal&amp;High</source>
      <translation>Cal&amp;High</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Guardar</translation>
    </message>
    <message>
      <source>&amp;Cancel</source>
      <translation>&amp;Cancelar</translation>
    </message>
    <message>
      <source>Y&amp;4</source>
      <translation>Y&amp;4</translation>
    </message>
    <message>
      <source>&amp;Hard</source>
      <translation>&amp;Hard</translation>
    </message>
    <message>
      <source>&amp;Soft</source>
      <translation>&amp;Soft</translation>
    </message>
    <message>
      <source>Last Calibration was Hard Cal</source>
      <translation>Última calibración: Hard Cal</translation>
    </message>
    <message>
      <source>Last Calibration was Y4 Cal</source>
      <translation>Última calibración: Y4 Cal</translation>
    </message>
    <message>
      <source>Last Calibration was Soft Cal</source>
      <translation>Última calibración: Soft Cal</translation>
    </message>
    <message>
      <source>Last Calibration was Button Cal</source>
      <translation>Última calibración: por botón</translation>
    </message>
    <message>
      <source>Failure: not enough counts between Span and Low</source>
      <translation>Fallo: cuentas insuficientes entre Span y Low</translation>
    </message>
    <message>
      <source>Cal Low successfully completed. Place Span Weight on the scale and press the CalHigh button</source>
      <translation>Cal Low completada. Coloque el peso de span en la báscula y pulse el botón CalHigh</translation>
    </message>
    <message>
      <source>Cal High successfully completed</source>
      <translation>Cal High completada</translation>
    </message>
    <message>
      <source>Calibration failure: unequal loadcell capacities</source>
      <translation>Fallo de calibración: capacidades de células de carga distintas</translation>
    </message>
    <message>
      <source>Calibration failure: no Y4 loadcell detected</source>
      <translation>Fallo de calibración: no se detecta célula de carga Y4</translation>
    </message>
    <message>
      <source>Y4 Cal successfully completed</source>
      <translation>Y4 Cal completada</translation>
    </message>
    <message>
      <source>Calibration Complete</source>
      <translation>Calibración completada</translation>
    </message>
    <message>
      <source>Calibration failure: scale in motion</source>
      <translation>Fallo de calibración: báscula en movimiento</translation>
    </message>
    <message>
      <source>Failure. A/D problem</source>
      <translation>Fallo. Problema A/D</translation>
    </message>
    <message>
      <source>Calibration failure: unknown error</source>
      <translation>Fallo de calibración: error desconocido</translation>
    </message>
    <message>
      <source>Perform one of three calibration methods</source>
      <translation>Realice uno de los tres métodos de calibración</translation>
    </message>
    <message>
      <source>Gross</source>
      <translation>Bruto</translation>
    </message>
    <message>
      <source>Cannot calibrate if Span Weight is less than Cal Low Weight</source>
      <translation>No se puede calibrar si el peso de span es menor que el peso Cal Low</translation>
    </message>
    <message>
      <source>Saving Calibration Values</source>
      <translation>Guardando valores de calibración</translation>
    </message>
    <message>
      <source>Save Completed OK, Reading Params</source>
      <translation>Guardado correcto, leyendo parámetros</translation>
    </message>
    <message>
      <source>Restoring Old Calibration Values</source>
      <translation>Restaurando la calibración anterior</translation>
    </message>
    <message>
      <source>Restore Completed OK, reading params</source>
      <translation>Restauración correcta, leyendo parámetros</translation>
    </message>
    <message>
      <source>Calibration certificate</source>
      <translation>Certificado de calibración</translation>
    </message>
    <message>
      <source>&amp;Site</source>
      <translation>&amp;Emplazamiento</translation>
    </message>
    <message>
      <source>Scale &amp;tag</source>
      <translation>E&amp;tiqueta de la báscula</translation>
    </message>
    <message>
      <source>&amp;Customer</source>
      <translation>&amp;Cliente</translation>
    </message>
    <message>
      <source>T&amp;echnician</source>
      <translation>Téc&amp;nico</translation>
    </message>
    <message>
      <source>Card %1: what is typed here is remembered for the card.</source>
      <translation>Tarjeta %1: lo que se escriba aquí se recuerda para esta tarjeta.</translation>
    </message>
    <message>
      <source>Line</source>
      <translation>Línea</translation>
    </message>
    <message>
      <source>Time (UTC)</source>
      <translation>Hora (UTC)</translation>
    </message>
    <message>
      <source>Kind</source>
      <translation>Tipo</translation>
    </message>
    <message>
      <source>Card</source>
      <translation>Tarjeta</translation>
    </message>
    <message>
      <source>Outcome</source>
      <translation>Resultado</translation>
    </message>
    <message>
      <source>User</source>
      <translation>Usuario</translation>
    </message>
    <message>
      <source>Program</source>
      <translation>Programa</translation>
    </message>
    <message>
      <source>Connection</source>
      <translation>Conexión</translation>
    </message>
    <message>
      <source>Changes</source>
      <translation>Cambios</translation>
    </message>
    <message>
      <source>All cards</source>
      <translation>Todas las tarjetas</translation>
    </message>
    <message>
      <source>All kinds</source>
      <translation>Todos los tipos</translation>
    </message>
    <message>
      <source>&amp;Card:</source>
      <translation>&amp;Tarjeta:</translation>
    </message>
    <message>
      <source>&amp;Kind:</source>
      <translation>Ti&amp;po:</translation>
    </message>
    <message>
      <source>%1: line %2 breaks the chain: %3. Lines from there on are not vouched for.</source>
      <translation>%1: la línea %2 rompe la cadena: %3. Las líneas a partir de ahí no están garantizadas.</translation>
    </message>
    <message>
      <source>%1: chain whole, %2 lines; head %3</source>
      <translation>%1: cadena íntegra, %2 líneas; cabeza %3</translation>
    </message>
    <message>
      <source>none</source>
      <translation>ninguno</translation>
    </message>
    <message>
      <source>card %1: %2 configuration changes, %3 calibrations</source>
      <translation>tarjeta %1: %2 cambios de configuración, %3 calibraciones</translation>
    </message>
    <message>
      <source>chain broken here: %1</source>
      <translation>cadena rota aquí: %1</translation>
    </message>
    <message>
      <source>unknown</source>
      <translation>desconocida</translation>
    </message>
    <message>
      <source>Enter Module Slot #</source>
      <translation>N.º de ranura del módulo</translation>
    </message>
    <message>
      <source>Enter Station # (octal)</source>
      <translation>N.º de estación (octal)</translation>
    </message>
    <message>
      <source>Cannot read dtsa.txt!</source>
      <translation>¡No se puede leer dtsa.txt!</translation>
    </message>
    <message>
      <source>Settings Saved</source>
      <translation>Ajustes guardados</translation>
    </message>
    <message>
      <source>Settings Not Saved</source>
      <translation>Ajustes no guardados</translation>
    </message>
    <message>
      <source>No card found in slots 1 to 30</source>
      <translation>No hay tarjeta en las ranuras 1 a 30</translation>
    </message>
    <message>
      <source>Trying slot %1</source>
      <translation>Probando la ranura %1</translation>
    </message>
    <message>
      <source>The card answers in slot %1. Use slot %1?</source>
      <translation>La tarjeta responde en la ranura %1. ¿Usar la ranura %1?</translation>
    </message>
    <message>
      <source>Select Driver</source>
      <translation>Elija el driver</translation>
    </message>
    <message>
      <source>D&amp;rivers...</source>
      <translation>D&amp;rivers...</translation>
    </message>
    <message>
      <source>Use integer file (required by 5/02,  needs ladder logic support)</source>
      <translation>Usar archivo de enteros (necesario en 5/02,  requiere soporte en la lógica ladder)</translation>
    </message>
    <message>
      <source>Remote?</source>
      <translation>¿Remoto?</translation>
    </message>
    <message>
      <source>Use dtsa.txt file?</source>
      <translation>¿Usar el archivo dtsa.txt?</translation>
    </message>
    <message>
      <source>F&amp;ind card</source>
      <translation>&amp;Buscar tarjeta</translation>
    </message>
    <message>
      <source>Rac&amp;k</source>
      <translation>Rac&amp;k</translation>
    </message>
    <message>
      <source>List every card of the processor addressed, slots 1 to 30</source>
      <translation>Lista todas las tarjetas del procesador direccionado, ranuras 1 a 30</translation>
    </message>
    <message>
      <source>&amp;Use slot</source>
      <translation>&amp;Usar ranura</translation>
    </message>
    <message>
      <source>File#</source>
      <translation>N.º archivo</translation>
    </message>
    <message>
      <source>starting word</source>
      <translation>palabra inicial</translation>
    </message>
    <message>
      <source>Card found in slot %1</source>
      <translation>Tarjeta encontrada en la ranura %1</translation>
    </message>
    <message>
      <source>1 card in slots 1 to 30; choose one and Use slot</source>
      <translation>1 tarjeta en las ranuras 1 a 30; elíjala y pulse Usar ranura</translation>
    </message>
    <message>
      <source>%1 cards in slots 1 to 30; choose one and Use slot</source>
      <translation>%1 tarjetas en las ranuras 1 a 30; elija una y pulse Usar ranura</translation>
    </message>
    <message>
      <source>Slot %1 in use; Save keeps it</source>
      <translation>Ranura %1 en uso; Guardar la conserva</translation>
    </message>
    <message>
      <source>Time</source>
      <translation>Hora</translation>
    </message>
    <message>
      <source>Dir</source>
      <translation>Dir.</translation>
    </message>
    <message>
      <source>Driver</source>
      <translation>Driver</translation>
    </message>
    <message>
      <source>Summary</source>
      <translation>Resumen</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Estado</translation>
    </message>
    <message>
      <source>Reply</source>
      <translation>Respuesta</translation>
    </message>
    <message>
      <source>Bytes</source>
      <translation>Bytes</translation>
    </message>
    <message>
      <source>Text (*.txt)</source>
      <translation>Texto (*.txt)</translation>
    </message>
    <message>
      <source>Wireshark capture (*.pcapng)</source>
      <translation>Captura de Wireshark (*.pcapng)</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pausa</translation>
    </message>
    <message>
      <source>Save...</source>
      <translation>Guardar...</translation>
    </message>
    <message>
      <source>Communication trace</source>
      <translation>Traza de comunicación</translation>
    </message>
    <message>
      <source>Filter: text in any column, e.g. STS F0 or a TNS</source>
      <translation>Filtro: texto en cualquier columna, p. ej. STS F0 o un TNS</translation>
    </message>
    <message>
      <source>%1 entries</source>
      <translation>%1 entradas</translation>
    </message>
    <message>
      <source>, %1 match the filter</source>
      <translation>, %1 cumplen el filtro</translation>
    </message>
    <message>
      <source>; %1 older ones left the trace before they were shown</source>
      <translation>; %1 más antiguas salieron de la traza antes de mostrarse</translation>
    </message>
    <message>
      <source>Paused, %1 new entries waiting. </source>
      <translation>En pausa, %1 entradas nuevas en espera. </translation>
    </message>
    <message>
      <source>Save communication trace</source>
      <translation>Guardar la traza de comunicación</translation>
    </message>
    <message>
      <source>Not saved: %1.</source>
      <translation>No guardado: %1.</translation>
    </message>
    <message>
      <source> %1 frames of drivers other than ethernet are not in the capture; save as text to keep them.</source>
      <translation> %1 tramas de drivers que no son ethernet no están en la captura; guarde como texto para conservarlas.</translation>
    </message>
    <message>
      <source>Compare two parameter files</source>
      <translation>Comparar dos archivos de parámetros</translation>
    </message>
    <message>
      <source>Field</source>
      <translation>Campo</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>Unidad</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Archivo</translation>
    </message>
    <message>
      <source>%1 and %2 hold the same values.</source>
      <translation>%1 y %2 tienen los mismos valores.</translation>
    </message>
    <message>
      <source>%1 fields differ between %2 and %3:</source>
      <translation>%1 campos difieren entre %2 y %3:</translation>
    </message>
    <message>
      <source>The card holds the values of %1.</source>
      <translation>La tarjeta tiene los valores de %1.</translation>
    </message>
    <message>
      <source>Restoring %1 writes these %2 fields to the card and has the card keep them. The factory part of the card stays as it is.</source>
      <translation>Restaurar %1 escribe estos %2 campos en la tarjeta y hace que los conserve. La parte de fábrica de la tarjeta no cambia.</translation>
    </message>
    <message>
      <source>%1 fields of the card differ from %2:</source>
      <translation>%1 campos de la tarjeta difieren de %2:</translation>
    </message>
    <message>
      <source>%1 is a backup of another card: serial number %2, this card is %3. Its calibration stays as this card holds it unless you tick the box below.</source>
      <translation>%1 es una copia de otra tarjeta: número de serie %2, esta tarjeta es %3. La calibración de esta tarjeta se conserva salvo que marque la casilla de abajo.</translation>
    </message>
    <message>
      <source>Also restore the other card's calibration:</source>
      <translation>Restaurar también la calibración de la otra tarjeta:</translation>
    </message>
    <message>
      <source>&amp;Restore</source>
      <translation>&amp;Restaurar</translation>
    </message>
    <message>
      <source>remote frames</source>
      <translation>tramas remotas</translation>
    </message>
    <message>
      <source>integer-file frames at N%1:%2</source>
      <translation>tramas de archivo de enteros en N%1:%2</translation>
    </message>
    <message>
      <source>module-file frames</source>
      <translation>tramas de archivo de módulo</translation>
    </message>
    <message>
      <source>Drivers</source>
      <translation>Drivers</translation>
    </message>
    <message>
      <source>The drivers were changed. Apply the changes?</source>
      <translation>Se han cambiado los drivers. ¿Aplicar los cambios?</translation>
    </message>
    <message>
      <source>%1 cannot be read; nothing can be saved to it.</source>
      <translation>No se puede leer %1; no se puede guardar nada en él.</translation>
    </message>
    <message>
      <source>Add &amp;EtherNet/IP</source>
      <translation>Añadir &amp;EtherNet/IP</translation>
    </message>
    <message>
      <source>Add &amp;DF1</source>
      <translation>Añadir &amp;DF1</translation>
    </message>
    <message>
      <source>&amp;Remove</source>
      <translation>&amp;Quitar</translation>
    </message>
    <message>
      <source>&amp;Test</source>
      <translation>&amp;Probar</translation>
    </message>
    <message>
      <source>&amp;Name</source>
      <translation>&amp;Nombre</translation>
    </message>
    <message>
      <source>&amp;Apply</source>
      <translation>&amp;Aplicar</translation>
    </message>
    <message>
      <source>address or host name of the processor</source>
      <translation>dirección o host del procesador</translation>
    </message>
    <message>
      <source>&amp;Browse...</source>
      <translation>E&amp;xaminar...</translation>
    </message>
    <message>
      <source>&amp;Port</source>
      <translation>P&amp;uerto</translation>
    </message>
    <message>
      <source>Serial &amp;device</source>
      <translation>Dispositivo &amp;serie</translation>
    </message>
    <message>
      <source>&amp;Baud</source>
      <translation>&amp;Baudios</translation>
    </message>
    <message>
      <source>Pa&amp;rity</source>
      <translation>Pa&amp;ridad</translation>
    </message>
    <message>
      <source>&amp;Checksum</source>
      <translation>Suma de &amp;comprobación</translation>
    </message>
    <message>
      <source>&amp;Source node</source>
      <translation>Nodo de &amp;origen</translation>
    </message>
    <message>
      <source>the adapter now at %1</source>
      <translation>el adaptador ahora en %1</translation>
    </message>
    <message>
      <source>no serial device found on this computer</source>
      <translation>no hay ningún dispositivo serie en este equipo</translation>
    </message>
    <message>
      <source>%1 driver</source>
      <translation>Driver %1</translation>
    </message>
    <message>
      <source>New %1 driver</source>
      <translation>Nuevo driver %1</translation>
    </message>
    <message>
      <source>No driver chosen: add one, or choose one from the list</source>
      <translation>Ningún driver elegido: añada uno o elija uno de la lista</translation>
    </message>
    <message>
      <source>Not taken: %1</source>
      <translation>No aceptado: %1</translation>
    </message>
    <message>
      <source>%1 removed; Apply takes it out of drivers.ini.</source>
      <translation>%1 quitado; Aplicar lo elimina de drivers.ini.</translation>
    </message>
    <message>
      <source>The new driver is dropped.</source>
      <translation>Se descarta el driver nuevo.</translation>
    </message>
    <message>
      <source>Testing %1 with station %2, slot %3, %4 (as on Comm Setup)</source>
      <translation>Probando %1 con estación %2, ranura %3, %4 (como en Comunicación)</translation>
    </message>
    <message>
      <source>The card answers through this driver.</source>
      <translation>La tarjeta responde a través de este driver.</translation>
    </message>
    <message>
      <source>The card was not reached through this driver.</source>
      <translation>No se alcanzó la tarjeta a través de este driver.</translation>
    </message>
    <message>
      <source>The drivers are set up again and the link reopened.</source>
      <translation>Los drivers se han configurado de nuevo y el enlace se ha reabierto.</translation>
    </message>
    <message>
      <source>Vesmer sets its drivers up from it when it next starts.</source>
      <translation>Vesmer configurará sus drivers con él en el próximo arranque.</translation>
    </message>
    <message>
      <source>Sys&amp;Cal</source>
      <translation>Sys&amp;Cal</translation>
    </message>
    <message>
      <source>&lt;h3 align="center"&gt;WELCOME TO TALVO ZIDOZEDOZOZ Vesmer&lt;/h3&gt;&lt;p align="center"&gt;&lt;b&gt;CONFIGURATION PROGRAM FOR QM-4410 WEIGH SCALE MODULE&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Before you start, make sure that the QM-4410 module is installed in the rack and entered in the processor's I/O configuration.&lt;/p&gt;&lt;p&gt;In RS Logix 500 the module is configured as an "Other" card with I/O module ID code 13635, and with M0 and M1 lengths of 128.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Fill in the Comm Setup page and save it.&lt;/li&gt;&lt;li&gt;If the scale has not been calibrated, calibrate it on the Calibrate page.&lt;/li&gt;&lt;li&gt;Set up the weighing parameters on the Parameters page.&lt;/li&gt;&lt;li&gt;Read the live weight on the Live Weight page.&lt;/li&gt;&lt;li&gt;Configure the two set-point outputs on the Setpoint page.&lt;/li&gt;&lt;li&gt;Run the Onboard Inspector diagnostic tests: system resistance, sense voltage and current, and the voltage and weight of each load sensor. Testing the individual components needs an OI certified junction box and Y4 certified cable. The scale must be empty for the RTZ (Return To Zero) test.&lt;/li&gt;&lt;li&gt;The Y4 page lists the serial numbers of the load sensors found, or shows that none were found.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;For more information and the latest updates, contact Talvo Zidozedozoz.&lt;/p&gt;</source>
      <translation>&lt;h3 align="center"&gt;BIENVENIDO A TALVO ZIDOZEDOZOZ Vesmer&lt;/h3&gt;&lt;p align="center"&gt;&lt;b&gt;PROGRAMA DE CONFIGURACIÓN DEL MÓDULO DE PESAJE QM-4410&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Antes de empezar, compruebe que el módulo QM-4410 está instalado en el rack y dado de alta en la configuración de E/S del procesador.&lt;/p&gt;&lt;p&gt;En RS Logix 500 el módulo se configura como tarjeta "Other" con el código de ID de módulo de E/S 13635 y longitudes M0 y M1 de 128.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Rellene la página Comunicación y guárdela.&lt;/li&gt;&lt;li&gt;Si la báscula no está calibrada, calíbrela en la página Calibrar.&lt;/li&gt;&lt;li&gt;Ajuste los parámetros de pesaje en la página Parámetros.&lt;/li&gt;&lt;li&gt;Lea el peso en vivo en la página Peso en vivo.&lt;/li&gt;&lt;li&gt;Configure las dos salidas de consigna en la página Consignas.&lt;/li&gt;&lt;li&gt;Ejecute las pruebas de diagnóstico del Onboard Inspector: resistencia del sistema, tensión de sense y corriente, y la tensión y el peso de cada célula de carga. Probar los componentes por separado requiere una caja de conexiones con certificación OI y un cable con certificación Y4. La báscula debe estar vacía para la prueba RTZ (Return To Zero).&lt;/li&gt;&lt;li&gt;La página Y4 muestra los números de serie de las células de carga encontradas, o indica que no se encontró ninguna.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Para más información y las últimas actualizaciones, contacte con Talvo Zidozedozoz.&lt;/p&gt;</translation>
    </message>
    <message>
      <source>Net</source>
      <translation>Neto</translation>
    </message>
    <message>
      <source>Export CSV...</source>
      <translation>Exportar CSV...</translation>
    </message>
    <message>
      <source>Trend</source>
      <translation>Tendencia</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>Continuar</translation>
    </message>
    <message>
      <source>Could not write %1</source>
      <translation>No se pudo escribir %1</translation>
    </message>
    <message>
      <source>%1 samples written</source>
      <translation>%1 muestras escritas</translation>
    </message>
    <message>
      <source>Export trend</source>
      <translation>Exportar tendencia</translation>
    </message>
    <message>
      <source>CSV files (*.csv)</source>
      <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
      <source>No Values Read Yet</source>
      <translation>Aún no hay valores leídos</translation>
    </message>
    <message>
      <source>Reading Weight          </source>
      <translation>Leyendo peso          </translation>
    </message>
    <message>
      <source>Trying again...</source>
      <translation>Reintentando...</translation>
    </message>
    <message>
      <source>&amp;Tare</source>
      <translation>&amp;Tara</translation>
    </message>
    <message>
      <source>&amp;Zero</source>
      <translation>&amp;Cero</translation>
    </message>
    <message>
      <source>&amp;Retry?</source>
      <translation>¿&amp;Reintentar?</translation>
    </message>
    <message>
      <source>ROC Units</source>
      <translation>Unidades ROC</translation>
    </message>
    <message>
      <source>Doing Tare</source>
      <translation>Haciendo tara</translation>
    </message>
    <message>
      <source>Doing Zero</source>
      <translation>Haciendo cero</translation>
    </message>
    <message>
      <source>should be non-negative</source>
      <translation>no debe ser negativo</translation>
    </message>
    <message>
      <source>limit is 1-255</source>
      <translation>límite 1-255</translation>
    </message>
    <message>
      <source>limit is 1-1800</source>
      <translation>límite 1-1800</translation>
    </message>
    <message>
      <source>Reading Parameters</source>
      <translation>Leyendo parámetros</translation>
    </message>
    <message>
      <source>Out of Range!</source>
      <translation>¡Fuera de rango!</translation>
    </message>
    <message>
      <source>Unsaved changes</source>
      <translation>Cambios sin guardar</translation>
    </message>
    <message>
      <source>Compare card with file</source>
      <translation>Comparar tarjeta con archivo</translation>
    </message>
    <message>
      <source>Restore card from file</source>
      <translation>Restaurar tarjeta desde archivo</translation>
    </message>
    <message>
      <source>Saved to %1.</source>
      <translation>Guardado en %1.</translation>
    </message>
    <message>
      <source>&amp;Test weights...</source>
      <translation>&amp;Pesas de prueba...</translation>
    </message>
    <message>
      <source>Calibrated by:(2 initials)</source>
      <translation>Calibrado por:(2 iniciales)</translation>
    </message>
    <message>
      <source>on day</source>
      <translation>el día</translation>
    </message>
    <message>
      <source>month</source>
      <translation>mes</translation>
    </message>
    <message>
      <source>year</source>
      <translation>año</translation>
    </message>
    <message>
      <source>Not saved: %1</source>
      <translation>No guardado: %1</translation>
    </message>
    <message>
      <source>Parameter file %1</source>
      <translation>Archivo de parámetros %1</translation>
    </message>
    <message>
      <source>Save &amp;As...</source>
      <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
      <source>%1 names no card (a file of the first format). No card is reached while it is edited.</source>
      <translation>%1 no indica ninguna tarjeta (un archivo del primer formato). No se accede a ninguna tarjeta mientras se edita.</translation>
    </message>
    <message>
      <source>%1: card %2, %3, backed up %4 over %5. No card is reached while it is edited.</source>
      <translation>%1: tarjeta %2, %3, copiada %4 por %5. No se accede a ninguna tarjeta mientras se edita.</translation>
    </message>
    <message>
      <source>"%1" was not taken; the entry marked in red holds the value kept. Type a value it takes, or click again to go on without it.</source>
      <translation>«%1» no se aceptó; el campo marcado en rojo muestra el valor que se mantiene. Escriba un valor válido, o haga clic de nuevo para seguir sin él.</translation>
    </message>
    <message>
      <source>Saved to %1. File &gt; Restore card from file... writes it to a card.</source>
      <translation>Guardado en %1. Archivo &gt; Restaurar tarjeta desde archivo... lo escribe en una tarjeta.</translation>
    </message>
    <message>
      <source>Save parameter file as</source>
      <translation>Guardar archivo de parámetros como</translation>
    </message>
    <message>
      <source>Not closed: %1</source>
      <translation>No cerrado: %1</translation>
    </message>
    <message>
      <source>The parameter file has changes that are not saved.</source>
      <translation>El archivo de parámetros tiene cambios sin guardar.</translation>
    </message>
    <message>
      <source>Save writes them to a new file; Discard drops them.</source>
      <translation>Guardar los escribe en un archivo nuevo; Descartar los desecha.</translation>
    </message>
    <message>
      <source>Parameter backups (*.backup);;All files (*)</source>
      <translation>Copias de parámetros (*.backup);;Todos los archivos (*)</translation>
    </message>
    <message>
      <source>Re&amp;cord...</source>
      <translation>Re&amp;gistrar...</translation>
    </message>
    <message>
      <source>Not recording: %1</source>
      <translation>Sin registro: %1</translation>
    </message>
    <message>
      <source>Recorded %1 polls, %2 failed, to %3 (%4)</source>
      <translation>Registradas %1 lecturas, %2 fallidas, en %3 (%4)</translation>
    </message>
    <message>
      <source>Recording stopped: %1</source>
      <translation>Registro detenido: %1</translation>
    </message>
    <message>
      <source>Stop Re&amp;cording</source>
      <translation>&amp;Detener registro</translation>
    </message>
    <message>
      <source>Recording to %1: %2, %3</source>
      <translation>Registrando en %1: %2, %3</translation>
    </message>
    <message>
      <source>Record to folder</source>
      <translation>Registrar en la carpeta</translation>
    </message>
    <message>
      <source>No changes to cancel</source>
      <translation>No hay cambios que cancelar</translation>
    </message>
    <message>
      <source>Parameters read</source>
      <translation>Parámetros leídos</translation>
    </message>
    <message>
      <source>ROC</source>
      <translation>ROC</translation>
    </message>
    <message>
      <source>Setpoint %1</source>
      <translation>Consigna %1</translation>
    </message>
    <message>
      <source>Preact should be non-negative</source>
      <translation>La preactuación no debe ser negativa</translation>
    </message>
    <message>
      <source>Deadband should be non-negative</source>
      <translation>La banda muerta no debe ser negativa</translation>
    </message>
    <message>
      <source>Setpoint Mode</source>
      <translation>Modo de consigna</translation>
    </message>
    <message>
      <source>Value Units</source>
      <translation>Unidad del valor</translation>
    </message>
    <message>
      <source>sensor %1</source>
      <translation>sensor %1</translation>
    </message>
    <message>
      <source>combined</source>
      <translation>combinado</translation>
    </message>
    <message>
      <source>&lt;-- Press Test to do Onboard Inspector Tests</source>
      <translation>&lt;-- Pulse Probar para las pruebas del Onboard Inspector</translation>
    </message>
    <message>
      <source>Tested %1</source>
      <translation>Probado %1</translation>
    </message>
    <message>
      <source>The test will be kept in the change history %1.</source>
      <translation>La prueba se guardará en el historial de cambios, %1.</translation>
    </message>
    <message>
      <source>Set-up</source>
      <translation>Configuración</translation>
    </message>
    <message>
      <source>Class III, initial verification</source>
      <translation>Clase III, verificación inicial</translation>
    </message>
    <message>
      <source>Class III, in service</source>
      <translation>Clase III, en servicio</translation>
    </message>
    <message>
      <source>Class IIII, initial verification</source>
      <translation>Clase IIII, verificación inicial</translation>
    </message>
    <message>
      <source>Class IIII, in service</source>
      <translation>Clase IIII, en servicio</translation>
    </message>
    <message>
      <source>Process tolerance, % of the load</source>
      <translation>Tolerancia de proceso, % de la carga</translation>
    </message>
    <message>
      <source>Process tolerance, fixed weight</source>
      <translation>Tolerancia de proceso, peso fijo</translation>
    </message>
    <message>
      <source>&amp;Tolerance</source>
      <translation>&amp;Tolerancia</translation>
    </message>
    <message>
      <source>Tolerance &amp;value</source>
      <translation>&amp;Valor de tolerancia</translation>
    </message>
    <message>
      <source>Scale &amp;interval e</source>
      <translation>&amp;División de escala e</translation>
    </message>
    <message>
      <source>&amp;Max</source>
      <translation>&amp;Máx.</translation>
    </message>
    <message>
      <source>Load &amp;sensors</source>
      <translation>Cél&amp;ulas de carga</translation>
    </message>
    <message>
      <source>The loads of the increasing run, separated by blanks or ';'</source>
      <translation>Las cargas de la serie creciente, separadas por espacios o ';'</translation>
    </message>
    <message>
      <source>&amp;Loads</source>
      <translation>Car&amp;gas</translation>
    </message>
    <message>
      <source>Loaded three times; empty for no repeatability steps</source>
      <translation>Se carga tres veces; vacío para no hacer pasos de repetibilidad</translation>
    </message>
    <message>
      <source>&amp;Repeatability load</source>
      <translation>Carga de &amp;repetibilidad</translation>
    </message>
    <message>
      <source>Placed over each load sensor in turn; empty for no eccentricity steps</source>
      <translation>Se coloca sobre cada célula de carga por turno; vacío para no hacer pasos de excentricidad</translation>
    </message>
    <message>
      <source>&amp;Eccentricity load</source>
      <translation>Carga de &amp;excentricidad</translation>
    </message>
    <message>
      <source>Test wei&amp;ghts</source>
      <translation>Pe&amp;sas de prueba</translation>
    </message>
    <message>
      <source>St&amp;art test</source>
      <translation>&amp;Iniciar prueba</translation>
    </message>
    <message>
      <source>Nominal (%1)</source>
      <translation>Nominal (%1)</translation>
    </message>
    <message>
      <source>Certificate</source>
      <translation>Certificado</translation>
    </message>
    <message>
      <source>A&amp;dd weight</source>
      <translation>&amp;Añadir pesa</translation>
    </message>
    <message>
      <source>Remove weig&amp;ht</source>
      <translation>&amp;Quitar pesa</translation>
    </message>
    <message>
      <source>Step</source>
      <translation>Paso</translation>
    </message>
    <message>
      <source>Enter the set-up, then click Start test.</source>
      <translation>Introduzca la configuración y pulse Iniciar prueba.</translation>
    </message>
    <message>
      <source>&amp;Weigh</source>
      <translation>&amp;Pesar</translation>
    </message>
    <message>
      <source>Load (%1)</source>
      <translation>Carga (%1)</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>Lectura</translation>
    </message>
    <message>
      <source>Error</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>mpe</source>
      <translation>emp</translation>
    </message>
    <message>
      <source>Result</source>
      <translation>Resultado</translation>
    </message>
    <message>
      <source>repeatability spread</source>
      <translation>dispersión de repetibilidad</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>&amp;Cerrar</translation>
    </message>
    <message>
      <source>click Weigh</source>
      <translation>pulse Pesar</translation>
    </message>
    <message>
      <source>Waiting for a stable reading...</source>
      <translation>Esperando una lectura estable...</translation>
    </message>
    <message>
      <source>Click Weigh to read again.</source>
      <translation>Pulse Pesar para leer de nuevo.</translation>
    </message>
    <message>
      <source>Verdict: PASS</source>
      <translation>Veredicto: PASS</translation>
    </message>
    <message>
      <source>Verdict: FAIL</source>
      <translation>Veredicto: FAIL</translation>
    </message>
    <message>
      <source>The test is done.</source>
      <translation>La prueba ha terminado.</translation>
    </message>
    <message>
      <source>Kept in the change history, %1.</source>
      <translation>Guardada en el historial de cambios, %1.</translation>
    </message>
    <message>
      <source>The test was not kept in the change history: %1</source>
      <translation>La prueba no se guardó en el historial de cambios: %1</translation>
    </message>
    <message>
      <source>A change of this card failed part-way: the card took the values below, not yet saved, before it ended.

%1, line %2 of the change history
begun %3 by %4 on %5 with %6
</source>
      <translation>Un cambio de esta tarjeta falló a medias: la tarjeta tomó los valores de abajo, aún sin guardar, antes de que terminara.

%1, línea %2 del historial de cambios
iniciado %3 por %4 en %5 con %6
</translation>
    </message>
    <message>
      <source>A change of this card did not finish: its outcome is unknown.

%1, line %2 of the change history
begun %3 by %4 on %5 with %6
</source>
      <translation>Un cambio de esta tarjeta no terminó: se desconoce su resultado.

%1, línea %2 del historial de cambios
iniciado %3 por %4 en %5 con %6
</translation>
    </message>
    <message>
      <source>Unfinished change</source>
      <translation>Cambio sin terminar</translation>
    </message>
    <message>
      <source>
The card may hold the new values without having saved them: it would lose them at its next power-up.</source>
      <translation>
La tarjeta puede tener los valores nuevos sin haberlos guardado: los perdería en el próximo arranque.</translation>
    </message>
    <message>
      <source>&amp;Save what the card holds</source>
      <translation>&amp;Guardar lo que tiene la tarjeta</translation>
    </message>
    <message>
      <source>&amp;Write back the values from before</source>
      <translation>&amp;Reescribir los valores anteriores</translation>
    </message>
    <message>
      <source>&amp;Later</source>
      <translation>Más &amp;tarde</translation>
    </message>
    <message>
      <source>The change history cannot be read: %1</source>
      <translation>No se puede leer el historial de cambios: %1</translation>
    </message>
    <message>
      <source>The change stays unfinished: %1</source>
      <translation>El cambio sigue sin terminar: %1</translation>
    </message>
    <message>
      <source>%1: cancelling</source>
      <translation>%1: cancelando</translation>
    </message>
    <message>
      <source>Reading Serial Numbers</source>
      <translation>Leyendo números de serie</translation>
    </message>
    <message>
      <source>Y4 Serial Numbers</source>
      <translation>Números de serie Y4</translation>
    </message>
    <message>
      <source>&amp;Refresh</source>
      <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
      <source>Load sensor #%1</source>
      <translation>Célula de carga n.º %1</translation>
    </message>
    <message>
      <source>%1 sensors, %2 J-Box switches</source>
      <translation>%1 sensores, %2 conmutadores J-Box</translation>
    </message>
    <message>
      <source>Configuration, calibration and monitoring of the QM-4410 weigh-scale card.</source>
      <translation>Configuración, calibración y supervisión de la tarjeta de pesaje QM-4410.</translation>
    </message>
    <message>
      <source>Version %1</source>
      <translation>Versión %1</translation>
    </message>
    <message>
      <source>Build: %1</source>
      <translation>Compilación: %1</translation>
    </message>
    <message>
      <source>Built with:</source>
      <translation>Compilado con:</translation>
    </message>
    <message>
      <source>The card holds the values of %1 already.</source>
      <translation>La tarjeta ya tiene los valores de %1.</translation>
    </message>
    <message>
      <source>Cannot read %1</source>
      <translation>No se puede leer %1</translation>
    </message>
    <message>
      <source>%1 is refused: %2</source>
      <translation>%1 rechazado: %2</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <translation>&amp;Archivo</translation>
    </message>
    <message>
      <source>&amp;Back up card to file...</source>
      <translation>Copia de seg&amp;uridad de la tarjeta en archivo...</translation>
    </message>
    <message>
      <source>&amp;Compare card with file...</source>
      <translation>&amp;Comparar tarjeta con archivo...</translation>
    </message>
    <message>
      <source>&amp;Restore card from file...</source>
      <translation>&amp;Restaurar tarjeta desde archivo...</translation>
    </message>
    <message>
      <source>&amp;Export report...</source>
      <translation>&amp;Exportar informe...</translation>
    </message>
    <message>
      <source>Export ca&amp;libration certificate...</source>
      <translation>Exportar certificado de ca&amp;libración...</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>&amp;Imprimir...</translation>
    </message>
    <message>
      <source>&amp;Drivers...</source>
      <translation>&amp;Drivers...</translation>
    </message>
    <message>
      <source>&amp;Save page</source>
      <translation>&amp;Guardar página</translation>
    </message>
    <message>
      <source>&amp;Quit</source>
      <translation>&amp;Salir</translation>
    </message>
    <message>
      <source>A calibration waits for its Save on the Calibrate page: save or cancel it first.</source>
      <translation>Una calibración espera su Guardar en la página Calibrar: guárdela o cancélela primero.</translation>
    </message>
    <message>
      <source>%1 is a backup of card %2, not of this card (%3).</source>
      <translation>%1 es una copia de la tarjeta %2, no de esta tarjeta (%3).</translation>
    </message>
    <message>
      <source>Restore failed: %1</source>
      <translation>Restauración fallida: %1</translation>
    </message>
    <message>
      <source>%1 fields restored from %2 and saved on the card.</source>
      <translation>%1 campos restaurados desde %2 y guardados en la tarjeta.</translation>
    </message>
    <message>
      <source>Back up card to file</source>
      <translation>Copia de seguridad de la tarjeta en archivo</translation>
    </message>
    <message>
      <source>Export report</source>
      <translation>Exportar informe</translation>
    </message>
    <message>
      <source>Export calibration certificate</source>
      <translation>Exportar certificado de calibración</translation>
    </message>
    <message>
      <source>Manual</source>
      <translation>Manual</translation>
    </message>
    <message>
      <source>The manual is not installed. It is looked for at:
</source>
      <translation>El manual no está instalado. Se busca en:
</translation>
    </message>
    <message>
      <source>No program could be started to show the manual. Open it in a web browser:
</source>
      <translation>No se pudo iniciar ningún programa para mostrar el manual. Ábralo en un navegador web:
</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <translation>A&amp;yuda</translation>
    </message>
    <message>
      <source>&amp;Manual</source>
      <translation>&amp;Manual</translation>
    </message>
    <message>
      <source>What's &amp;This?</source>
      <translation>¿&amp;Qué es esto?</translation>
    </message>
    <message>
      <source>&amp;Keyboard shortcuts</source>
      <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
      <source>Keyboard shortcuts</source>
      <translation>Atajos de teclado</translation>
    </message>
    <message>
      <source>&amp;About Vesmer</source>
      <translation>A&amp;cerca de Vesmer</translation>
    </message>
    <message>
      <source>About Vesmer</source>
      <translation>Acerca de Vesmer</translation>
    </message>
    <message>
      <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
      <translation>Ctrl+Tab, Ctrl+Mayús+Tab</translation>
    </message>
    <message>
      <source>Next page, previous page</source>
      <translation>Página siguiente, página anterior</translation>
    </message>
    <message>
      <source>Alt+underlined letter</source>
      <translation>Alt+letra subrayada</translation>
    </message>
    <message>
      <source>Presses that button or chooses that item on the page shown</source>
      <translation>Pulsa ese botón o elige esa opción en la página mostrada</translation>
    </message>
    <message>
      <source>Takes the value typed in a box, as leaving the box does</source>
      <translation>Acepta el valor escrito en un campo, igual que al salir del campo</translation>
    </message>
    <message>
      <source>Calibrate page: Cancel, while a calibration waits for Save or Cancel</source>
      <translation>Página Calibrar: Cancelar, mientras una calibración espera Guardar o Cancelar</translation>
    </message>
    <message>
      <source>Talvo Vesmer</source>
      <translation>Talvo Vesmer</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>&amp;Ver</translation>
    </message>
    <message>
      <source>&amp;Communication trace</source>
      <translation>&amp;Traza de comunicación</translation>
    </message>
    <message>
      <source>Change &amp;history</source>
      <translation>&amp;Historial de cambios</translation>
    </message>
    <message>
      <source>&amp;Read page again</source>
      <translation>&amp;Leer la página de nuevo</translation>
    </message>
    <message>
      <source>%1, the driver chosen on Comm Setup, is gone: choose another there.</source>
      <translation>%1, el driver elegido en Comunicación, ya no existe: elija otro allí.</translation>
    </message>
    <message>
      <source>%1 is now driver %2: press Save on Comm Setup to keep that.</source>
      <translation>%1 es ahora el driver %2: pulse Guardar en Comunicación para conservarlo.</translation>
    </message>
    <message>
      <source>Open parameter file</source>
      <translation>Abrir archivo de parámetros</translation>
    </message>
    <message>
      <source>Compare two parameter files: the first</source>
      <translation>Comparar dos archivos de parámetros: el primero</translation>
    </message>
    <message>
      <source>Compare two parameter files: the second</source>
      <translation>Comparar dos archivos de parámetros: el segundo</translation>
    </message>
    <message>
      <source>&amp;Open parameter file...</source>
      <translation>&amp;Abrir archivo de parámetros...</translation>
    </message>
    <message>
      <source>Compare t&amp;wo parameter files...</source>
      <translation>Comparar dos archivos de pará&amp;metros...</translation>
    </message>
    <message>
      <source>Save writes them to the card and has the card keep them; Discard puts back the card's values.</source>
      <translation>Guardar los escribe en la tarjeta y hace que los conserve; Descartar repone los valores de la tarjeta.</translation>
    </message>
    <message>
      <source>Calibration not saved</source>
      <translation>Calibración no guardada</translation>
    </message>
    <message>
      <source>A calibration has been done on the Calibrate page and is not saved yet.</source>
      <translation>Se ha hecho una calibración en la página Calibrar y aún no está guardada.</translation>
    </message>
    <message>
      <source>Save stores it in the card with your initials and the date; Undo has the card take its old calibration back; Stay keeps the page.</source>
      <translation>Guardar la almacena en la tarjeta con sus iniciales y la fecha; Deshacer hace que la tarjeta recupere su calibración anterior; Quedarse mantiene la página.</translation>
    </message>
    <message>
      <source>The span step did not go through, so the calibration cannot be saved: Undo has the card take its old calibration back; Stay keeps the page.</source>
      <translation>El paso de span no se completó, por lo que la calibración no se puede guardar: Deshacer hace que la tarjeta recupere su calibración anterior; Quedarse mantiene la página.</translation>
    </message>
    <message>
      <source>The %1 page has changes that the card does not hold yet.</source>
      <translation>La página %1 tiene cambios que la tarjeta aún no tiene.</translation>
    </message>
    <message>
      <source>Stay</source>
      <translation>Quedarse</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Guardar</translation>
    </message>
    <message>
      <source>Undo</source>
      <translation>Deshacer</translation>
    </message>
    <message>
      <source>%1: unsaved changes</source>
      <translation>%1: cambios sin guardar</translation>
    </message>
    <message>
      <source>%1: a calibration waits for its Save</source>
      <translation>%1: una calibración espera su Guardar</translation>
    </message>
    <message>
      <source>The card does not hold all of this window's work yet:

%1

Save it before closing?</source>
      <translation>La tarjeta aún no tiene todo el trabajo de esta ventana:

%1

¿Guardarlo antes de cerrar?</translation>
    </message>
    <message>
      <source>Discard closes the window without saving.</source>
      <translation>Descartar cierra la ventana sin guardar.</translation>
    </message>
    <message>
      <source>First record</source>
      <translation>Primer registro</translation>
    </message>
    <message>
      <source>Prior record</source>
      <translation>Registro anterior</translation>
    </message>
    <message>
      <source>Next record</source>
      <translation>Registro siguiente</translation>
    </message>
    <message>
      <source>Last record</source>
      <translation>Último registro</translation>
    </message>
    <message>
      <source>Insert record</source>
      <translation>Insertar registro</translation>
    </message>
    <message>
      <source>Delete record</source>
      <translation>Borrar registro</translation>
    </message>
    <message>
      <source>Edit record</source>
      <translation>Editar registro</translation>
    </message>
    <message>
      <source>Post edit</source>
      <translation>Confirmar edición</translation>
    </message>
    <message>
      <source>Cancel edit</source>
      <translation>Cancelar edición</translation>
    </message>
    <message>
      <source>Refresh data</source>
      <translation>Actualizar datos</translation>
    </message>
    <message>
      <source>Delete record?</source>
      <translation>¿Borrar el registro?</translation>
    </message>
    <message>
      <source>System Calibration</source>
      <translation>Calibración del sistema</translation>
    </message>
    <message>
      <source>Serial Number</source>
      <translation>Número de serie</translation>
    </message>
    <message>
      <source>ADC Gain</source>
      <translation>Ganancia ADC</translation>
    </message>
    <message>
      <source>ADC Offset</source>
      <translation>Offset ADC</translation>
    </message>
    <message>
      <source>I gain</source>
      <translation>Ganancia I</translation>
    </message>
    <message>
      <source>I Offset</source>
      <translation>Offset I</translation>
    </message>
    <message>
      <source>Ca&amp;librate</source>
      <translation>Cali&amp;brar</translation>
    </message>
    <message>
      <source>&amp;Read</source>
      <translation>&amp;Leer</translation>
    </message>
    <message>
      <source>Communication Failure!</source>
      <translation>¡Fallo de comunicación!</translation>
    </message>
    <message>
      <source>Could not open RSLINX driver!</source>
      <translation>¡No se pudo abrir el driver RSLINX!</translation>
    </message>
    <message>
      <source>Parameters Saved    </source>
      <translation>Parámetros guardados    </translation>
    </message>
    <message>
      <source>Save Failed!        </source>
      <translation>¡Error al guardar!        </translation>
    </message>
    <message>
      <source>A/D convertor failure, unable to do test!</source>
      <translation>Fallo del convertidor A/D, ¡no se puede hacer la prueba!</translation>
    </message>
    <message>
      <source>Reading            </source>
      <translation>Leyendo            </translation>
    </message>
    <message>
      <source>Saving Parameters   </source>
      <translation>Guardando parámetros   </translation>
    </message>
    <message>
      <source>Command in Progress</source>
      <translation>Comando en curso</translation>
    </message>
    <message>
      <source>No Calibration has ever been done</source>
      <translation>Nunca se ha calibrado</translation>
    </message>
    <message>
      <source>Cannot write </source>
      <translation>No se puede escribir </translation>
    </message>
    <message>
      <source>Parameter image saved to </source>
      <translation>Imagen de parámetros guardada en </translation>
    </message>
    <message>
      <source>Report written to </source>
      <translation>Informe escrito en </translation>
    </message>
    <message>
      <source>Calibration certificate written to </source>
      <translation>Certificado de calibración escrito en </translation>
    </message>
    <message>
      <source>The values from before the change are written back and saved on the card.</source>
      <translation>Los valores anteriores al cambio se han reescrito y guardado en la tarjeta.</translation>
    </message>
    <message>
      <source>The card has saved the values it holds.</source>
      <translation>La tarjeta ha guardado los valores que tiene.</translation>
    </message>
    <message>
      <source>Trigger when weight is above setpoint Value</source>
      <translation>Activar si el peso supera la consigna</translation>
    </message>
    <message>
      <source>Trigger when weight is below setpoint Value</source>
      <translation>Activar si el peso está bajo la consigna</translation>
    </message>
    <message>
      <source>Force output high</source>
      <translation>Forzar salida alta</translation>
    </message>
    <message>
      <source>Force output low</source>
      <translation>Forzar salida baja</translation>
    </message>
    <message>
      <source>Trigger on Excitation error</source>
      <translation>Activar con error de excitación</translation>
    </message>
    <message>
      <source>Trigger on not Excitation error</source>
      <translation>Activar sin error de excitación</translation>
    </message>
    <message>
      <source>Intro</source>
      <translation>Inicio</translation>
    </message>
    <message>
      <source>Live Weight</source>
      <translation>Peso en vivo</translation>
    </message>
    <message>
      <source>Calibrate</source>
      <translation>Calibrar</translation>
    </message>
    <message>
      <source>Parameters</source>
      <translation>Parámetros</translation>
    </message>
    <message>
      <source>Setpoint</source>
      <translation>Consignas</translation>
    </message>
    <message>
      <source>Onboard Inspector</source>
      <translation>Onboard Inspector</translation>
    </message>
    <message>
      <source>Y4</source>
      <translation>Y4</translation>
    </message>
    <message>
      <source>Comm Setup</source>
      <translation>Comunicación</translation>
    </message>
    <message>
      <source>Test weights</source>
      <translation>Pesas de prueba</translation>
    </message>
    <message>
      <source>Change history</source>
      <translation>Historial de cambios</translation>
    </message>
    <message>
      <source>Gross Weight</source>
      <translation>Peso bruto</translation>
    </message>
    <message>
      <source>Net Weight</source>
      <translation>Peso neto</translation>
    </message>
    <message>
      <source>Tare Weight</source>
      <translation>Peso de tara</translation>
    </message>
    <message>
      <source>Motion</source>
      <translation>Movimiento</translation>
    </message>
    <message>
      <source>Excite Error</source>
      <translation>Error de excitación</translation>
    </message>
    <message>
      <source>A/D Conversion Error</source>
      <translation>Error de conversión A/D</translation>
    </message>
    <message>
      <source>A/D Convertor Failure</source>
      <translation>Fallo del convertidor A/D</translation>
    </message>
    <message>
      <source>Relay 1</source>
      <translation>Relé 1</translation>
    </message>
    <message>
      <source>Relay 2</source>
      <translation>Relé 2</translation>
    </message>
    <message>
      <source>Weight Units</source>
      <translation>Unidad de peso</translation>
    </message>
    <message>
      <source>Pounds</source>
      <translation>Libras</translation>
    </message>
    <message>
      <source>Kilograms</source>
      <translation>Kilogramos</translation>
    </message>
    <message>
      <source>Steadix</source>
      <translation>Steadix</translation>
    </message>
    <message>
      <source>NumAverages</source>
      <translation>NumAverages</translation>
    </message>
    <message>
      <source>ROCTimeBase</source>
      <translation>ROCTimeBase</translation>
    </message>
    <message>
      <source>ZeroTolerance</source>
      <translation>ZeroTolerance</translation>
    </message>
    <message>
      <source>AutoZeroTolerance</source>
      <translation>AutoZeroTolerance</translation>
    </message>
    <message>
      <source>MotionTolerance</source>
      <translation>MotionTolerance</translation>
    </message>
    <message>
      <source>Zero Track Enabled</source>
      <translation>Seguimiento de cero activo</translation>
    </message>
    <message>
      <source>Tare Enabled</source>
      <translation>Tara activa</translation>
    </message>
    <message>
      <source>Zero Enabled</source>
      <translation>Cero activo</translation>
    </message>
    <message>
      <source>Calibration Method</source>
      <translation>Método de calibración</translation>
    </message>
    <message>
      <source>Cal Low Weight</source>
      <translation>Peso Cal Low</translation>
    </message>
    <message>
      <source>Span Weight</source>
      <translation>Peso de span</translation>
    </message>
    <message>
      <source>Capacity</source>
      <translation>Capacidad</translation>
    </message>
    <message>
      <source>Sensitivity (mV/V)</source>
      <translation>Sensibilidad (mV/V)</translation>
    </message>
    <message>
      <source>Value</source>
      <translation>Valor</translation>
    </message>
    <message>
      <source>Preact</source>
      <translation>Preactuación</translation>
    </message>
    <message>
      <source>Deadband</source>
      <translation>Banda muerta</translation>
    </message>
    <message>
      <source>Number of Sensors (JBox only)</source>
      <translation>Número de sensores (solo JBox)</translation>
    </message>
    <message>
      <source>Loadcell Impedance</source>
      <translation>Impedancia de la célula</translation>
    </message>
    <message>
      <source>Base R</source>
      <translation>R base</translation>
    </message>
    <message>
      <source>Read R</source>
      <translation>R leída</translation>
    </message>
    <message>
      <source>Test R</source>
      <translation>R prueba</translation>
    </message>
    <message>
      <source>Sense V</source>
      <translation>V sense</translation>
    </message>
    <message>
      <source>Current</source>
      <translation>Corriente</translation>
    </message>
    <message>
      <source>System Test</source>
      <translation>Prueba del sistema</translation>
    </message>
    <message>
      <source>Internal Ref</source>
      <translation>Ref. interna</translation>
    </message>
    <message>
      <source>J Box Ref</source>
      <translation>Ref. J-Box</translation>
    </message>
    <message>
      <source>No Y4 sensors found</source>
      <translation>No se encontraron sensores Y4</translation>
    </message>
    <message>
      <source>Failure: MOTION</source>
      <translation>Fallo: MOVIMIENTO</translation>
    </message>
    <message>
      <source>Unknown error</source>
      <translation>Error desconocido</translation>
    </message>
    <message>
      <source>Tare OK</source>
      <translation>Tara correcta</translation>
    </message>
    <message>
      <source>Tare failed: Not enabled</source>
      <translation>Tara fallida: no habilitada</translation>
    </message>
    <message>
      <source>Tare failed, A/D problem</source>
      <translation>Tara fallida, problema A/D</translation>
    </message>
    <message>
      <source>Zero failed: Out of Zero Tolerance</source>
      <translation>Cero fallido: fuera de la tolerancia de cero</translation>
    </message>
    <message>
      <source>Zero failed: Not enabled</source>
      <translation>Cero fallido: no habilitado</translation>
    </message>
    <message>
      <source>Zero OK</source>
      <translation>Cero correcto</translation>
    </message>
    <message>
      <source>Zero failed. A/D problem</source>
      <translation>Cero fallido. Problema A/D</translation>
    </message>
    <message>
      <source>Calibration year</source>
      <translation>Año de calibración</translation>
    </message>
    <message>
      <source>Calibration month</source>
      <translation>Mes de calibración</translation>
    </message>
    <message>
      <source>Calibration day</source>
      <translation>Día de calibración</translation>
    </message>
    <message>
      <source>Calibrated by (first initial)</source>
      <translation>Calibrado por (primera inicial)</translation>
    </message>
    <message>
      <source>Calibrated by (second initial)</source>
      <translation>Calibrado por (segunda inicial)</translation>
    </message>
    <message>
      <source>Setpoint Mode and Value Units</source>
      <translation>Modo de consigna y unidad del valor</translation>
    </message>
    <message>
      <source>zero</source>
      <translation>cero</translation>
    </message>
    <message>
      <source>increasing</source>
      <translation>creciente</translation>
    </message>
    <message>
      <source>decreasing</source>
      <translation>decreciente</translation>
    </message>
    <message>
      <source>repeatability</source>
      <translation>repetibilidad</translation>
    </message>
    <message>
      <source>eccentricity</source>
      <translation>excentricidad</translation>
    </message>
    <message>
      <source>weight test</source>
      <translation>prueba con pesas</translation>
    </message>
    <message>
      <source>as found</source>
      <translation>tal como se encontró</translation>
    </message>
    <message>
      <source>as left</source>
      <translation>tal como se dejó</translation>
    </message>
    <message>
      <source>parameters</source>
      <translation>parámetros</translation>
    </message>
    <message>
      <source>restore</source>
      <translation>restauración</translation>
    </message>
    <message>
      <source>factory</source>
      <translation>valores de fábrica</translation>
    </message>
    <message>
      <source>calibration</source>
      <translation>calibración</translation>
    </message>
    <message>
      <source>calibration date</source>
      <translation>fecha de calibración</translation>
    </message>
    <message>
      <source>calibration restore</source>
      <translation>restauración de la calibración</translation>
    </message>
    <message>
      <source>factory run</source>
      <translation>calibración de fábrica</translation>
    </message>
    <message>
      <source>tare</source>
      <translation>tara</translation>
    </message>
    <message>
      <source>unfinished change saved</source>
      <translation>cambio no terminado guardado</translation>
    </message>
    <message>
      <source>unfinished change rolled back</source>
      <translation>cambio no terminado revertido</translation>
    </message>
    <message>
      <source>done</source>
      <translation>hecho</translation>
    </message>
    <message>
      <source>failed</source>
      <translation>fallido</translation>
    </message>
    <message>
      <source>refused</source>
      <translation>rechazado</translation>
    </message>
    <message>
      <source>outcome unknown</source>
      <translation>resultado desconocido</translation>
    </message>
    <message>
      <source>hard, low</source>
      <translation>hard, low</translation>
    </message>
    <message>
      <source>hard, span</source>
      <translation>hard, span</translation>
    </message>
    <message>
      <source>soft</source>
      <translation>soft</translation>
    </message>
    <message>
      <source>not a JSON object</source>
      <translation>no es un objeto JSON</translation>
    </message>
    <message>
      <source>no "hash" at its end</source>
      <translation>sin "hash" al final</translation>
    </message>
    <message>
      <source>its text does not match its "hash"</source>
      <translation>su texto no coincide con su "hash"</translation>
    </message>
    <message>
      <source>its "prev" is not the SHA-256 of the line before</source>
      <translation>su "prev" no es el SHA-256 de la línea anterior</translation>
    </message>
    <message>
      <source>What it means: </source>
      <translation>Qué significa: </translation>
    </message>
    <message>
      <source>What to check: </source>
      <translation>Qué comprobar: </translation>
    </message>
    <message>
      <source>the processor's network or serial cable, that the processor is powered and in the network, and the driver's settings in the Drivers dialog.</source>
      <translation>el cable de red o serie del procesador, que el procesador tenga alimentación y esté en la red, y los ajustes del driver en el diálogo Drivers.</translation>
    </message>
    <message>
      <source>the slot on the Comm Setup page (Find card names the slot that answers), and that the card is in the processor's I/O configuration.</source>
      <translation>la ranura en la página Comunicación (Buscar tarjeta indica la ranura que responde) y que la tarjeta esté en la configuración de E/S del procesador.</translation>
    </message>
    <message>
      <source>The processor refused a value of the request.</source>
      <translation>El procesador rechazó un valor de la petición.</translation>
    </message>
    <message>
      <source>The processor could not read the address of the request.</source>
      <translation>El procesador no pudo interpretar la dirección de la petición.</translation>
    </message>
    <message>
      <source>that the processor is an SLC 500 and the driver reaches the right one.</source>
      <translation>que el procesador sea un SLC 500 y que el driver llegue al correcto.</translation>
    </message>
    <message>
      <source>The request reaches past the end of the file.</source>
      <translation>La petición llega más allá del final del archivo.</translation>
    </message>
    <message>
      <source>the starting word on the Comm Setup page and the integer file's length.</source>
      <translation>la palabra inicial en la página Comunicación y la longitud del archivo de enteros.</translation>
    </message>
    <message>
      <source>the processor's faults, then try again.</source>
      <translation>los fallos del procesador; después, vuelva a intentarlo.</translation>
    </message>
    <message>
      <source>The file addressed holds another data type than the request.</source>
      <translation>El archivo direccionado contiene otro tipo de datos que la petición.</translation>
    </message>
    <message>
      <source>that the integer file number on the Comm Setup page names an integer (N) file.</source>
      <translation>que el número de archivo de enteros en la página Comunicación corresponda a un archivo de enteros (N).</translation>
    </message>
    <message>
      <source>the processor's documentation for the code shown.</source>
      <translation>la documentación del procesador sobre el código mostrado.</translation>
    </message>
    <message>
      <source>Two nodes on the processor's network share a node number.</source>
      <translation>Dos nodos de la red del procesador tienen el mismo número de nodo.</translation>
    </message>
    <message>
      <source>the node numbers of the network.</source>
      <translation>los números de nodo de la red.</translation>
    </message>
    <message>
      <source>try again; if it stays, fewer programs talking to the processor at once.</source>
      <translation>vuelva a intentarlo; si persiste, que menos programas comuniquen a la vez con el procesador.</translation>
    </message>
    <message>
      <source>that the driver reaches the processor and no other device.</source>
      <translation>que el driver llegue al procesador y a ningún otro dispositivo.</translation>
    </message>
    <message>
      <source>the driver on the Comm Setup page and the Drivers dialog.</source>
      <translation>el driver en la página Comunicación y el diálogo Drivers.</translation>
    </message>
    <message>
      <source>the driver in the Drivers dialog (Test); the Intro page names why it failed.</source>
      <translation>el driver en el diálogo Drivers (Probar); la página Inicio indica por qué falló.</translation>
    </message>
    <message>
      <source>the Comm Setup page, and dtsa.txt when it is used.</source>
      <translation>la página Comunicación y, si se usa, dtsa.txt.</translation>
    </message>
    <message>
      <source>the driver in the Drivers dialog (Test), and the network or serial line.</source>
      <translation>el driver en el diálogo Drivers (Probar), y la red o la línea serie.</translation>
    </message>
    <message>
      <source>the slot, integer file and starting word on the Comm Setup page.</source>
      <translation>la ranura, el archivo de enteros y la palabra inicial en la página Comunicación.</translation>
    </message>
    <message>
      <source>that the integer file and starting word on the Comm Setup page are set.</source>
      <translation>que el archivo de enteros y la palabra inicial estén indicados en la página Comunicación.</translation>
    </message>
    <message>
      <source>the integer file and starting word on the Comm Setup page.</source>
      <translation>el archivo de enteros y la palabra inicial en la página Comunicación.</translation>
    </message>
    <message>
      <source>The processor has no such symbol.</source>
      <translation>El procesador no tiene ese símbolo.</translation>
    </message>
    <message>
      <source>The processor has nothing at the address asked for: most often no card in the slot given, or an integer file that the program lacks.</source>
      <translation>El procesador no tiene nada en la dirección pedida: casi siempre no hay tarjeta en la ranura indicada, o falta el archivo de enteros en el programa.</translation>
    </message>
    <message>
      <source>the slot on the Comm Setup page (Find card names the slot that answers); with the integer file, that the file and its words exist in the processor's program.</source>
      <translation>la ranura en la página Comunicación (Buscar tarjeta indica la ranura que responde); con archivo de enteros, que el archivo y sus palabras existan en el programa del procesador.</translation>
    </message>
    <message>
      <source>The integer file is shorter than the mailbox needs.</source>
      <translation>El archivo de enteros es más corto de lo que necesita el buzón.</translation>
    </message>
    <message>
      <source>the length of the integer file in the processor's program and the starting word on the Comm Setup page.</source>
      <translation>la longitud del archivo de enteros en el programa del procesador y la palabra inicial en la página Comunicación.</translation>
    </message>
    <message>
      <source>The processor's state changed during the request, for instance a download.</source>
      <translation>El estado del procesador cambió durante la petición, por ejemplo por una descarga.</translation>
    </message>
    <message>
      <source>that nobody is downloading to the processor, then try again.</source>
      <translation>que nadie esté descargando en el procesador; después, vuelva a intentarlo.</translation>
    </message>
    <message>
      <source>The processor does not allow this access.</source>
      <translation>El procesador no permite este acceso.</translation>
    </message>
    <message>
      <source>the processor's protection settings with whoever looks after its program.</source>
      <translation>los ajustes de protección del procesador, con el responsable de su programa.</translation>
    </message>
    <message>
      <source>The processor lacks a resource for the request right now.</source>
      <translation>Al procesador le falta en este momento un recurso para la petición.</translation>
    </message>
    <message>
      <source>that no other program holds the processor's resources, then try again.</source>
      <translation>que ningún otro programa ocupe los recursos del procesador; después, vuelva a intentarlo.</translation>
    </message>
    <message>
      <source>The processor already has what the request asked for.</source>
      <translation>El procesador ya tiene lo que pedía la petición.</translation>
    </message>
    <message>
      <source>that no other program is working with the processor at the same time.</source>
      <translation>que ningún otro programa trabaje a la vez con el procesador.</translation>
    </message>
    <message>
      <source>The processor cannot carry out the request in its present state.</source>
      <translation>El procesador no puede ejecutar la petición en su estado actual.</translation>
    </message>
    <message>
      <source>the processor's mode and faults.</source>
      <translation>el modo y los fallos del procesador.</translation>
    </message>
    <message>
      <source>The processor reported an internal overflow.</source>
      <translation>El procesador informó de un desbordamiento interno.</translation>
    </message>
    <message>
      <source>The processor does not allow access to that file.</source>
      <translation>El procesador no permite el acceso a ese archivo.</translation>
    </message>
    <message>
      <source>the file protection in the processor's program.</source>
      <translation>la protección del archivo en el programa del procesador.</translation>
    </message>
    <message>
      <source>the Comm Setup page's settings.</source>
      <translation>los ajustes de la página Comunicación.</translation>
    </message>
    <message>
      <source>The address points to a part of the program that was deleted.</source>
      <translation>La dirección apunta a una parte del programa que se ha borrado.</translation>
    </message>
    <message>
      <source>the processor's program for the integer file.</source>
      <translation>el archivo de enteros en el programa del procesador.</translation>
    </message>
    <message>
      <source>The processor failed the request without saying why.</source>
      <translation>El procesador no ejecutó la petición y no indicó por qué.</translation>
    </message>
    <message>
      <source>The processor could not convert the data of the request.</source>
      <translation>El procesador no pudo convertir los datos de la petición.</translation>
    </message>
    <message>
      <source>that the integer file on the Comm Setup page is an integer file.</source>
      <translation>que el archivo de enteros de la página Comunicación sea de verdad un archivo de enteros.</translation>
    </message>
    <message>
      <source>The processor reported a duplicated label.</source>
      <translation>El procesador informó de una etiqueta duplicada.</translation>
    </message>
    <message>
      <source>the processor's program.</source>
      <translation>el programa del procesador.</translation>
    </message>
    <message>
      <source>Another device holds the file open.</source>
      <translation>Otro dispositivo tiene el archivo abierto.</translation>
    </message>
    <message>
      <source>that no programming terminal or other program has the file open.</source>
      <translation>que ningún terminal de programación ni otro programa tenga el archivo abierto.</translation>
    </message>
    <message>
      <source>Another device owns the processor's program, for instance during an edit online.</source>
      <translation>Otro dispositivo es el propietario del programa del procesador, por ejemplo durante una edición en línea.</translation>
    </message>
    <message>
      <source>that no programming terminal is editing the processor, then try again.</source>
      <translation>que ningún terminal de programación esté editando el procesador; después, vuelva a intentarlo.</translation>
    </message>
    <message>
      <source>The words addressed are protected in the processor.</source>
      <translation>Las palabras direccionadas están protegidas en el procesador.</translation>
    </message>
    <message>
      <source>the data table protection of the integer file.</source>
      <translation>la protección de la tabla de datos del archivo de enteros.</translation>
    </message>
    <message>
      <source>The processor had a passing internal problem.</source>
      <translation>El procesador tuvo un problema interno pasajero.</translation>
    </message>
    <message>
      <source>try again; if it stays, the processor's faults.</source>
      <translation>vuelva a intentarlo; si persiste, los fallos del procesador.</translation>
    </message>
    <message>
      <source>The processor refused the request with an extended status this program does not know.</source>
      <translation>El procesador rechazó la petición con un estado extendido que este programa no conoce.</translation>
    </message>
    <message>
      <source>The processor's network port is overloaded.</source>
      <translation>El puerto de red del procesador está sobrecargado.</translation>
    </message>
    <message>
      <source>that not too many programs talk to the processor at once, then try again.</source>
      <translation>que no haya demasiados programas comunicando a la vez con el procesador; después, vuelva a intentarlo.</translation>
    </message>
    <message>
      <source>A node on the way did not acknowledge the message.</source>
      <translation>Un nodo del camino no confirmó el mensaje.</translation>
    </message>
    <message>
      <source>The port that carries the message is not connected.</source>
      <translation>El puerto por el que va el mensaje no está conectado.</translation>
    </message>
    <message>
      <source>A node on the way waited too long for the answer.</source>
      <translation>Un nodo del camino esperó demasiado la respuesta.</translation>
    </message>
    <message>
      <source>The station addressed does not answer on its network.</source>
      <translation>La estación direccionada no responde en su red.</translation>
    </message>
    <message>
      <source>the station number on the Comm Setup page, and the cable and power of that station.</source>
      <translation>el número de estación en la página Comunicación, y el cable y la alimentación de esa estación.</translation>
    </message>
    <message>
      <source>A node on the way reported a hardware fault.</source>
      <translation>Un nodo del camino informó de un fallo de hardware.</translation>
    </message>
    <message>
      <source>the network hardware between this computer and the processor.</source>
      <translation>el hardware de red entre este equipo y el procesador.</translation>
    </message>
    <message>
      <source>The processor does not take this request.</source>
      <translation>El procesador no acepta esta petición.</translation>
    </message>
    <message>
      <source>that the processor is an SLC 500 and the frames suit it (Comm Setup: integer file for a 5/02, Remote? for a remote rack).</source>
      <translation>que el procesador sea un SLC 500 y que las tramas sean las adecuadas (Comunicación: archivo de enteros para un 5/02, ¿Remoto? para un rack remoto).</translation>
    </message>
    <message>
      <source>The processor will not communicate.</source>
      <translation>El procesador no se comunica.</translation>
    </message>
    <message>
      <source>the processor's faults and mode.</source>
      <translation>los fallos y el modo del procesador.</translation>
    </message>
    <message>
      <source>The processor addressed is missing, disconnected or shut down.</source>
      <translation>El procesador direccionado no está, está desconectado o apagado.</translation>
    </message>
    <message>
      <source>The processor reported a hardware fault.</source>
      <translation>El procesador informó de un fallo de hardware.</translation>
    </message>
    <message>
      <source>the processor's faults.</source>
      <translation>los fallos del procesador.</translation>
    </message>
    <message>
      <source>The processor could not use the address, or memory protection stops it.</source>
      <translation>El procesador no pudo usar la dirección, o la protección de memoria lo impide.</translation>
    </message>
    <message>
      <source>The processor's command protection does not allow this request.</source>
      <translation>La protección de comandos del procesador no permite esta petición.</translation>
    </message>
    <message>
      <source>the processor's protection settings.</source>
      <translation>los ajustes de protección del procesador.</translation>
    </message>
    <message>
      <source>The processor is in program mode: its I/O is not scanned, so the card is not reached.</source>
      <translation>El procesador está en modo programa: sus E/S no se exploran, así que no se llega a la tarjeta.</translation>
    </message>
    <message>
      <source>the processor's key switch or mode: put it in run (remote run) mode.</source>
      <translation>el selector de llave o el modo del procesador: póngalo en modo RUN (REM RUN).</translation>
    </message>
    <message>
      <source>The processor lacks a file or communication zone the request needs.</source>
      <translation>Al procesador le falta un archivo o una zona de comunicación que necesita la petición.</translation>
    </message>
    <message>
      <source>The processor's buffers are full.</source>
      <translation>Los búferes del procesador están llenos.</translation>
    </message>
    <message>
      <source>The processor's buffers are full for now.</source>
      <translation>Los búferes del procesador están llenos por ahora.</translation>
    </message>
    <message>
      <source>The processor is being downloaded to.</source>
      <translation>Se está descargando en el procesador.</translation>
    </message>
    <message>
      <source>wait until the download ends, then try again.</source>
      <translation>espere a que termine la descarga; después, vuelva a intentarlo.</translation>
    </message>
    <message>
      <source>The processor refused the request with a status this program does not know.</source>
      <translation>El procesador rechazó la petición con un estado que este programa no conoce.</translation>
    </message>
    <message>
      <source>The EtherNet/IP module could not make the connection the message needs.</source>
      <translation>El módulo EtherNet/IP no pudo establecer la conexión que necesita el mensaje.</translation>
    </message>
    <message>
      <source>the route of the driver and that the processor's EtherNet/IP port is working.</source>
      <translation>la ruta del driver y que el puerto EtherNet/IP del procesador funcione.</translation>
    </message>
    <message>
      <source>The EtherNet/IP module did not understand the message's path.</source>
      <translation>El módulo EtherNet/IP no entendió la ruta del mensaje.</translation>
    </message>
    <message>
      <source>the route of the driver in the Drivers dialog.</source>
      <translation>la ruta del driver en el diálogo Drivers.</translation>
    </message>
    <message>
      <source>The EtherNet/IP module does not know where the message is to go.</source>
      <translation>El módulo EtherNet/IP no sabe adónde debe ir el mensaje.</translation>
    </message>
    <message>
      <source>the route of the driver, and that it names the processor, not another device.</source>
      <translation>la ruta del driver, y que lleve al procesador y no a otro dispositivo.</translation>
    </message>
    <message>
      <source>The device at the driver's address does not take PCCC messages.</source>
      <translation>El dispositivo en la dirección del driver no acepta mensajes PCCC.</translation>
    </message>
    <message>
      <source>that the driver's host is the processor (or its EtherNet/IP module), not another device.</source>
      <translation>que el host del driver sea el procesador (o su módulo EtherNet/IP) y no otro dispositivo.</translation>
    </message>
    <message>
      <source>The EtherNet/IP device refused the message.</source>
      <translation>El dispositivo EtherNet/IP rechazó el mensaje.</translation>
    </message>
    <message>
      <source>the driver's host and route, and the device's documentation for the status shown.</source>
      <translation>el host y la ruta del driver, y la documentación del dispositivo sobre el estado mostrado.</translation>
    </message>
    <message>
      <source>The device does not take this EtherNet/IP command.</source>
      <translation>El dispositivo no acepta este comando EtherNet/IP.</translation>
    </message>
    <message>
      <source>that the driver's host is an EtherNet/IP device that serves PCCC.</source>
      <translation>que el host del driver sea un dispositivo EtherNet/IP que atienda PCCC.</translation>
    </message>
    <message>
      <source>The device has no memory left for the request.</source>
      <translation>Al dispositivo no le queda memoria para la petición.</translation>
    </message>
    <message>
      <source>fewer programs connected to the device; restart it if it stays.</source>
      <translation>menos programas conectados al dispositivo; si persiste, reinícielo.</translation>
    </message>
    <message>
      <source>The device found the request's data incorrect.</source>
      <translation>El dispositivo encontró incorrectos los datos de la petición.</translation>
    </message>
    <message>
      <source>the driver's settings; that the host is the processor's EtherNet/IP port.</source>
      <translation>los ajustes del driver; que el host sea el puerto EtherNet/IP del procesador.</translation>
    </message>
    <message>
      <source>The device no longer knows this program's session, for instance after its restart.</source>
      <translation>El dispositivo ya no conoce la sesión de este programa, por ejemplo tras reiniciarse.</translation>
    </message>
    <message>
      <source>try again: the session is set up anew.</source>
      <translation>vuelva a intentarlo: la sesión se establece de nuevo.</translation>
    </message>
    <message>
      <source>The device found the message's length wrong.</source>
      <translation>El dispositivo encontró incorrecta la longitud del mensaje.</translation>
    </message>
    <message>
      <source>that the host is an EtherNet/IP device that serves PCCC.</source>
      <translation>que el host sea un dispositivo EtherNet/IP que atienda PCCC.</translation>
    </message>
    <message>
      <source>The device speaks another version of EtherNet/IP.</source>
      <translation>El dispositivo usa otra versión de EtherNet/IP.</translation>
    </message>
    <message>
      <source>the device's firmware.</source>
      <translation>el firmware del dispositivo.</translation>
    </message>
    <message>
      <source>A reply from the device did not fit the request: another device may be answering at that address.</source>
      <translation>Una respuesta del dispositivo no correspondía a la petición: puede que otro dispositivo responda en esa dirección.</translation>
    </message>
    <message>
      <source>that the driver's host and port are the processor's EtherNet/IP port (port 44818).</source>
      <translation>que el host y el puerto del driver sean el puerto EtherNet/IP del procesador (puerto 44818).</translation>
    </message>
    <message>
      <source>The EtherNet/IP device refused the request.</source>
      <translation>El dispositivo EtherNet/IP rechazó la petición.</translation>
    </message>
    <message>
      <source>the device's documentation for the status shown.</source>
      <translation>la documentación del dispositivo sobre el estado mostrado.</translation>
    </message>
    <message>
      <source>No connection came up in time: the host does not answer on that port.</source>
      <translation>La conexión no se estableció a tiempo: el host no responde en ese puerto.</translation>
    </message>
    <message>
      <source>the host and port of the driver, the network cable, and any firewall between.</source>
      <translation>el host y el puerto del driver, el cable de red y cualquier cortafuegos intermedio.</translation>
    </message>
    <message>
      <source>The connection was closed on this side.</source>
      <translation>La conexión se cerró en este lado.</translation>
    </message>
    <message>
      <source>try again; if it stays, the driver's settings.</source>
      <translation>vuelva a intentarlo; si persiste, los ajustes del driver.</translation>
    </message>
    <message>
      <source>The host answered, but nothing takes connections on that port.</source>
      <translation>El host respondió, pero nada acepta conexiones en ese puerto.</translation>
    </message>
    <message>
      <source>the port of the driver (44818 for EtherNet/IP), and that the host is the processor's EtherNet/IP port, not another device.</source>
      <translation>el puerto del driver (44818 para EtherNet/IP) y que el host sea el puerto EtherNet/IP del procesador y no otro dispositivo.</translation>
    </message>
    <message>
      <source>There is no route from this computer to the host.</source>
      <translation>No hay ruta desde este equipo hasta el host.</translation>
    </message>
    <message>
      <source>the computer's network settings, the cable, and that host and computer are in the same network or have a router between them.</source>
      <translation>los ajustes de red del equipo, el cable, y que el host y el equipo estén en la misma red o tengan un router entre ellos.</translation>
    </message>
    <message>
      <source>The host did not answer the connection.</source>
      <translation>El host no respondió a la conexión.</translation>
    </message>
    <message>
      <source>the host address of the driver, that the processor is powered, and any firewall between.</source>
      <translation>la dirección del host del driver, que el procesador tenga alimentación y cualquier cortafuegos intermedio.</translation>
    </message>
    <message>
      <source>The host name could not be resolved.</source>
      <translation>No se pudo resolver el nombre de host.</translation>
    </message>
    <message>
      <source>the spelling of the host in the Drivers dialog, or give its IP address.</source>
      <translation>cómo está escrito el host en el diálogo Drivers, o indique su dirección IP.</translation>
    </message>
    <message>
      <source>The TCP connection to the processor failed.</source>
      <translation>Falló la conexión TCP con el procesador.</translation>
    </message>
    <message>
      <source>the host and port of the driver in the Drivers dialog, the network cable, that the processor is powered, and any firewall between.</source>
      <translation>el host y el puerto del driver en el diálogo Drivers, el cable de red, que el procesador tenga alimentación y cualquier cortafuegos intermedio.</translation>
    </message>
    <message>
      <source>The serial device could not be opened.</source>
      <translation>No se pudo abrir el dispositivo serie.</translation>
    </message>
    <message>
      <source>that the device exists (the adapter is plugged in), that this user may open it (the dialout group), and that no other program holds it.</source>
      <translation>que el dispositivo exista (el adaptador está enchufado), que este usuario pueda abrirlo (grupo dialout) y que ningún otro programa lo ocupe.</translation>
    </message>
    <message>
      <source>Nothing on the line acknowledged the frames.</source>
      <translation>Ningún equipo de la línea confirmó las tramas.</translation>
    </message>
    <message>
      <source>the serial cable, the baud rate, parity and checksum of the driver against the processor's channel, and that the channel is set to DF1 full duplex.</source>
      <translation>el cable serie, los baudios, la paridad y la suma de comprobación del driver frente al canal del procesador, y que el canal esté en DF1 full duplex.</translation>
    </message>
    <message>
      <source>The processor kept refusing the frames as damaged.</source>
      <translation>El procesador siguió rechazando las tramas por dañadas.</translation>
    </message>
    <message>
      <source>the checksum (CRC or BCC) and parity of the driver against the processor's channel, and the cable for noise.</source>
      <translation>la suma de comprobación (CRC o BCC) y la paridad del driver frente al canal del procesador, y si el cable tiene ruido.</translation>
    </message>
    <message>
      <source>The serial device went away, for instance a USB adapter unplugged.</source>
      <translation>El dispositivo serie desapareció, por ejemplo un adaptador USB desenchufado.</translation>
    </message>
    <message>
      <source>the adapter and its cable, then open the driver again.</source>
      <translation>el adaptador y su cable; después, abra el driver de nuevo.</translation>
    </message>
    <message>
      <source>The frames were acknowledged but no answer came back.</source>
      <translation>Las tramas se confirmaron, pero no llegó ninguna respuesta.</translation>
    </message>
    <message>
      <source>the station number on the Comm Setup page, and that the processor is in run mode.</source>
      <translation>el número de estación en la página Comunicación, y que el procesador esté en modo RUN.</translation>
    </message>
    <message>
      <source>A DF1 station must be an octal number: the digits 8 and 9 do not occur.</source>
      <translation>Una estación DF1 debe ser un número octal: no lleva los dígitos 8 ni 9.</translation>
    </message>
    <message>
      <source>the station number on the Comm Setup page.</source>
      <translation>el número de estación en la página Comunicación.</translation>
    </message>
    <message>
      <source>Every reply arrived damaged.</source>
      <translation>Todas las respuestas llegaron dañadas.</translation>
    </message>
    <message>
      <source>the checksum and parity of the driver against the processor's channel, and the cable for noise.</source>
      <translation>la suma de comprobación y la paridad del driver frente al canal del procesador, y si el cable tiene ruido.</translation>
    </message>
    <message>
      <source>The DF1 serial line failed.</source>
      <translation>Falló la línea serie DF1.</translation>
    </message>
    <message>
      <source>the serial cable and the driver's settings against the processor's channel.</source>
      <translation>el cable serie y los ajustes del driver frente al canal del procesador.</translation>
    </message>
    <message>
      <source>The processor did not answer in time.</source>
      <translation>El procesador no respondió a tiempo.</translation>
    </message>
    <message>
      <source>The connection to the processor broke during the message.</source>
      <translation>La conexión con el procesador se cortó durante el mensaje.</translation>
    </message>
    <message>
      <source>A reply did not fit its request: another device may be answering.</source>
      <translation>Una respuesta no correspondía a su petición: puede que responda otro dispositivo.</translation>
    </message>
    <message>
      <source>A reply came with a wrong length.</source>
      <translation>Llegó una respuesta con una longitud incorrecta.</translation>
    </message>
    <message>
      <source>The communication library did not start.</source>
      <translation>La biblioteca de comunicación no arrancó.</translation>
    </message>
    <message>
      <source>restart the program; the messages at start-up name why.</source>
      <translation>reinicie el programa; los mensajes del arranque indican el motivo.</translation>
    </message>
    <message>
      <source>The driver chosen on the Comm Setup page does not exist.</source>
      <translation>El driver elegido en la página Comunicación no existe.</translation>
    </message>
    <message>
      <source>The communication library was started twice.</source>
      <translation>La biblioteca de comunicación se arrancó dos veces.</translation>
    </message>
    <message>
      <source>restart the program.</source>
      <translation>reinicie el programa.</translation>
    </message>
    <message>
      <source>The driver named does not match the driver table.</source>
      <translation>El driver indicado no coincide con la tabla de drivers.</translation>
    </message>
    <message>
      <source>The driver could not be opened at start-up.</source>
      <translation>No se pudo abrir el driver en el arranque.</translation>
    </message>
    <message>
      <source>The driver chosen did not open at start-up.</source>
      <translation>El driver elegido no se abrió en el arranque.</translation>
    </message>
    <message>
      <source>The destination address is of a kind the library does not know.</source>
      <translation>La dirección de destino es de un tipo que la biblioteca no conoce.</translation>
    </message>
    <message>
      <source>The driver cannot send a message of this kind.</source>
      <translation>El driver no puede enviar un mensaje de este tipo.</translation>
    </message>
    <message>
      <source>the driver's settings in the Drivers dialog.</source>
      <translation>los ajustes del driver en el diálogo Drivers.</translation>
    </message>
    <message>
      <source>The driver refused the message, for instance with its line or connection down.</source>
      <translation>El driver rechazó el mensaje, por ejemplo porque su línea o su conexión está caída.</translation>
    </message>
    <message>
      <source>The driver failed the message with a status this program does not know.</source>
      <translation>El driver dio el mensaje por fallido con un estado que este programa no conoce.</translation>
    </message>
    <message>
      <source>The driver could not send the message or finish it.</source>
      <translation>El driver no pudo enviar el mensaje o no pudo terminarlo.</translation>
    </message>
    <message>
      <source>No driver is open.</source>
      <translation>No hay ningún driver abierto.</translation>
    </message>
    <message>
      <source>the Drivers dialog, and the start-up messages on the Intro page.</source>
      <translation>el diálogo Drivers y los mensajes de arranque en la página Inicio.</translation>
    </message>
    <message>
      <source>The driver did not finish the message in time.</source>
      <translation>El driver no terminó el mensaje a tiempo.</translation>
    </message>
    <message>
      <source>A frame was sent while another still waited for its reply.</source>
      <translation>Se envió una trama mientras otra aún esperaba su respuesta.</translation>
    </message>
    <message>
      <source>try again; if it stays, restart the program.</source>
      <translation>vuelva a intentarlo; si persiste, reinicie el programa.</translation>
    </message>
    <message>
      <source>The link to the processor failed.</source>
      <translation>Falló el enlace con el procesador.</translation>
    </message>
    <message>
      <source>The ladder logic that serves a card in a remote rack did not confirm the request in time.</source>
      <translation>La lógica ladder que atiende una tarjeta en un rack remoto no confirmó la petición a tiempo.</translation>
    </message>
    <message>
      <source>that the processor is in run mode, that its program holds the ladder logic for the remote card, and the integer file and starting word on the Comm Setup page.</source>
      <translation>que el procesador esté en modo RUN, que su programa contenga la lógica ladder de la tarjeta remota, y el archivo de enteros y la palabra inicial en la página Comunicación.</translation>
    </message>
    <message>
      <source>The remote rack's exchange failed.</source>
      <translation>Falló el intercambio con el rack remoto.</translation>
    </message>
    <message>
      <source>the processor's run mode and its ladder logic for the remote card.</source>
      <translation>el modo RUN del procesador y su lógica ladder para la tarjeta remota.</translation>
    </message>
    <message>
      <source>A connection setting is out of its range, so nothing is sent.</source>
      <translation>Un ajuste de conexión está fuera de su rango, así que no se envía nada.</translation>
    </message>
    <message>
      <source>the Comm Setup page and the settings file named.</source>
      <translation>la página Comunicación y el archivo de ajustes indicado.</translation>
    </message>
    <message>
      <source>The change history file could not be written.</source>
      <translation>No se pudo escribir el archivo del historial de cambios.</translation>
    </message>
    <message>
      <source>that the folder exists, this user may write to it and the disk is not full.</source>
      <translation>que la carpeta exista, que este usuario pueda escribir en ella y que el disco no esté lleno.</translation>
    </message>
    <message>
      <source>The file of the identification remembered for each card could not be read or written.</source>
      <translation>No se pudo leer o escribir el archivo con la identificación guardada de cada tarjeta.</translation>
    </message>
    <message>
      <source>that the folder exists, this user may write to it, and that identification.json holds what the program wrote there.</source>
      <translation>que la carpeta exista, que este usuario pueda escribir en ella y que identification.json contenga lo que el programa escribió.</translation>
    </message>
    <message>
      <source>The destination address cannot be used.</source>
      <translation>No se puede usar la dirección de destino.</translation>
    </message>
    <message>
      <source>The card did not answer the command in time: the frames reached the processor, the card did not take them.</source>
      <translation>La tarjeta no respondió a tiempo al comando: las tramas llegaron al procesador, pero la tarjeta no las aceptó.</translation>
    </message>
    <message>
      <source>that the card sits in the slot given and is powered (its lights), the integer file and Remote? settings against the processor's program, and the processor's run mode.</source>
      <translation>que la tarjeta esté en la ranura indicada y tenga alimentación (sus LED), los ajustes de archivo de enteros y ¿Remoto? frente al programa del procesador, y el modo RUN del procesador.</translation>
    </message>
    <message>
      <source>The card's mailbox did not settle after a failed command.</source>
      <translation>El buzón de la tarjeta no se estabilizó tras un comando fallido.</translation>
    </message>
    <message>
      <source>wait a moment and try again; if it stays, power the card down and up.</source>
      <translation>espere un momento y vuelva a intentarlo; si persiste, apague y encienda la tarjeta.</translation>
    </message>
    <message>
      <source>The card was still busy with an earlier command.</source>
      <translation>La tarjeta aún estaba ocupada con un comando anterior.</translation>
    </message>
    <message>
      <source>wait and try again; another program may be using the card.</source>
      <translation>espere y vuelva a intentarlo; puede que otro programa esté usando la tarjeta.</translation>
    </message>
    <message>
      <source>The parameters were not read whole after a failure, so nothing was written, to keep the card's values from being overwritten with unread ones.</source>
      <translation>Tras un fallo no se leyeron todos los parámetros, así que no se escribió nada, para que los valores de la tarjeta no se sobrescriban con otros no leídos.</translation>
    </message>
    <message>
      <source>read the page again (F5); then save.</source>
      <translation>lea la página de nuevo (F5) y después guarde.</translation>
    </message>
    <message>
      <source>The span weight is not above the cal low weight.</source>
      <translation>El peso de span no es mayor que el peso Cal Low.</translation>
    </message>
    <message>
      <source>the weights entered on the Calibrate page.</source>
      <translation>los pesos introducidos en la página Calibrar.</translation>
    </message>
    <message>
      <source>The wait was cancelled.</source>
      <translation>Se canceló la espera.</translation>
    </message>
    <message>
      <source>nothing: the command was given up on request.</source>
      <translation>nada: el comando se canceló a petición del usuario.</translation>
    </message>
    <message>
      <source>The card refused the command as not enabled.</source>
      <translation>La tarjeta rechazó el comando por no estar habilitado.</translation>
    </message>
    <message>
      <source>the Tare Enabled and Zero Enabled boxes on the Parameters page.</source>
      <translation>las casillas Tara activa y Cero activo en la página Parámetros.</translation>
    </message>
    <message>
      <source>The card refused the command: the scale was in motion or out of the zero tolerance.</source>
      <translation>La tarjeta rechazó el comando: la báscula estaba en movimiento o fuera de la tolerancia de cero.</translation>
    </message>
    <message>
      <source>that the load is still, nothing touches the scale, and the zero and motion tolerances on the Parameters page.</source>
      <translation>que la carga esté quieta y nada toque la báscula, y las tolerancias de cero y de movimiento en la página Parámetros.</translation>
    </message>
    <message>
      <source>The card's A/D converter failed.</source>
      <translation>Falló el convertidor A/D de la tarjeta.</translation>
    </message>
    <message>
      <source>the load sensor wiring on the Onboard Inspector page; if it stays, the card.</source>
      <translation>el cableado de las células de carga en la página Onboard Inspector; si persiste, la tarjeta.</translation>
    </message>
    <message>
      <source>The card answered and refused the command with the result code shown.</source>
      <translation>La tarjeta respondió y rechazó el comando con el código de resultado mostrado.</translation>
    </message>
    <message>
      <source>the page's message for what the code means, then the scale's state.</source>
      <translation>el mensaje de la página sobre lo que significa el código y, después, el estado de la báscula.</translation>
    </message>
    <message>
      <source>The card's answer had a length the command does not allow: another card or an old firmware may be answering.</source>
      <translation>La respuesta de la tarjeta tenía una longitud que el comando no admite: puede que responda otra tarjeta o un firmware antiguo.</translation>
    </message>
    <message>
      <source>that the slot holds a QM-4410 and its version on the Parameters page.</source>
      <translation>que en la ranura haya una QM-4410, y su versión en la página Parámetros.</translation>
    </message>
    <message>
      <source>Read back after a write, the card held other values than were written: the write did not take whole, or something else changed the card at the same time.</source>
      <translation>Al releer tras la escritura, la tarjeta tenía otros valores que los escritos: la escritura no se aplicó entera, u otra cosa cambió la tarjeta al mismo tiempo.</translation>
    </message>
    <message>
      <source>that no other program or the processor writes to the card; read the page again (F5) and save again; if it stays, the card.</source>
      <translation>que ni otro programa ni el procesador escriban en la tarjeta; lea la página de nuevo (F5) y vuelva a guardar; si persiste, la tarjeta.</translation>
    </message>
    <message>
      <source>The parameters shown were read from another address than commands go to now, so nothing was written, to keep one card's values out of another.</source>
      <translation>Los parámetros mostrados se leyeron de otra dirección distinta de la que reciben ahora los comandos, así que no se escribió nada, para que los valores de una tarjeta no acaben en otra.</translation>
    </message>
    <message>
      <source>read the page again (F5) from the card now addressed.</source>
      <translation>lea la página de nuevo (F5) desde la tarjeta ahora direccionada.</translation>
    </message>
    <message>
      <source>The card lock, which keeps two programs off one card, could not be used.</source>
      <translation>No se pudo usar el bloqueo de tarjeta, que impide que dos programas usen la misma tarjeta.</translation>
    </message>
    <message>
      <source>that the lock folder named exists and belongs to this user.</source>
      <translation>que la carpeta de bloqueo indicada exista y pertenezca a este usuario.</translation>
    </message>
    <message>
      <source>Another program on this computer kept the card busy.</source>
      <translation>Otro programa de este equipo mantuvo ocupada la tarjeta.</translation>
    </message>
    <message>
      <source>close the other program (vesmer-cli or a second window) or wait for it, then try again.</source>
      <translation>cierre el otro programa (vesmer-cli o una segunda ventana) o espere a que termine; después, vuelva a intentarlo.</translation>
    </message>
    <message>
      <source>The card's command failed.</source>
      <translation>Falló el comando de la tarjeta.</translation>
    </message>
    <message>
      <source>the card in its slot, then try again.</source>
      <translation>la tarjeta en su ranura; después, vuelva a intentarlo.</translation>
    </message>
    <message>
      <source>Above or below the value; forced high or low whatever the weight; or on an excitation error (or its absence). A forced output switches as soon as it is saved: make sure the machinery it drives may move.</source>
      <translation>Por encima o por debajo del valor; forzada alta o baja sea cual sea el peso; o con un error de excitación (o sin él). Una salida forzada conmuta en cuanto se guarda: asegúrese de que la maquinaria que acciona puede moverse.</translation>
    </message>
    <message>
      <source>Net weight, gross weight, or the rate of change per second. Changing it changes what the value means: check the value after changing it.</source>
      <translation>Peso neto, peso bruto o la velocidad de cambio por segundo. Cambiarlo cambia lo que significa el valor: revise el valor después de cambiarlo.</translation>
    </message>
    <message>
      <source>Open the factory system calibration of the card</source>
      <translation>Abrir la calibración de sistema de fábrica de la tarjeta</translation>
    </message>
    <message>
      <source>Opens the factory dialog that measures and stores the card's ADC gain and offset, its excitation current gain and offset and its serial number, and logs the run. For the factory bench only: it forces both set-point outputs while it runs, so the scale must not be in use.</source>
      <translation>Abre el diálogo de fábrica que mide y guarda la ganancia y el offset del ADC de la tarjeta, la ganancia y el offset de la corriente de excitación y su número de serie, y registra la ejecución. Solo para el banco de fábrica: mientras se ejecuta fuerza las dos salidas de consigna, así que la báscula no debe estar en uso.</translation>
    </message>
    <message>
      <source>Take the weight on the scale now as the tare</source>
      <translation>Tomar como tara el peso que hay ahora en la báscula</translation>
    </message>
    <message>
      <source>Sends the tare command: the card stores the gross weight now on the scale as the tare weight, and the net weight becomes zero. Enabled only while the card allows a tare (Tare Enabled on the Parameters page, and no motion). The card refuses it while the weight is moving.</source>
      <translation>Envía la orden de tara: la tarjeta guarda como peso de tara el peso bruto que hay ahora en la báscula, y el peso neto pasa a cero. Solo disponible mientras la tarjeta admite la tara (Tara activa en la página Parámetros, y sin movimiento). La tarjeta la rechaza mientras el peso se mueve.</translation>
    </message>
    <message>
      <source>Set the scale's zero to the weight on it now</source>
      <translation>Poner el cero de la báscula en el peso que tiene ahora</translation>
    </message>
    <message>
      <source>Sends the zero command: the card takes the load now on the scale as its new zero, so the gross weight reads zero. Enabled only while the card allows it (Zero Enabled on the Parameters page); the card refuses a load outside the zero tolerance, or while the weight is moving.</source>
      <translation>Envía la orden de puesta a cero: la tarjeta toma la carga que hay ahora en la báscula como su nuevo cero, de modo que el peso bruto marca cero. Solo disponible mientras la tarjeta lo admite (Cero activo en la página Parámetros); la tarjeta rechaza una carga fuera de la tolerancia de cero, o mientras el peso se mueve.</translation>
    </message>
    <message>
      <source>Start reading the weight again after a failure</source>
      <translation>Volver a leer el peso tras un fallo</translation>
    </message>
    <message>
      <source>Shown when a weight reading failed. Starts the readings again, five a second, from the card addressed on the Comm Setup page. Nothing is sent to the scale but the reading.</source>
      <translation>Aparece cuando ha fallado una lectura de peso. Reanuda las lecturas, cinco por segundo, de la tarjeta direccionada en la página Comunicación. A la báscula no se le envía nada más que la lectura.</translation>
    </message>
    <message>
      <source>The time unit of the rate of change shown</source>
      <translation>La unidad de tiempo de la velocidad de cambio mostrada</translation>
    </message>
    <message>
      <source>Chooses whether the rate of change (ROC) is shown per second, per minute or per hour, in the card's weight unit. Default: per minute. Only the display changes; the card is not told.</source>
      <translation>Elige si la velocidad de cambio (ROC) se muestra por segundo, por minuto o por hora, en la unidad de peso de la tarjeta. Por defecto: por minuto. Solo cambia la presentación; la tarjeta no se entera.</translation>
    </message>
    <message>
      <source>Show the last 60 seconds of weight</source>
      <translation>Mostrar los últimos 60 segundos de peso</translation>
    </message>
    <message>
      <source>The trend chart shows the gross and net weight of the last 60 seconds. Only the chart changes.</source>
      <translation>El gráfico de tendencia muestra el peso bruto y neto de los últimos 60 segundos. Solo cambia el gráfico.</translation>
    </message>
    <message>
      <source>Show the last 10 minutes of weight</source>
      <translation>Mostrar los últimos 10 minutos de peso</translation>
    </message>
    <message>
      <source>The trend chart shows the gross and net weight of the last 10 minutes. Only the chart changes.</source>
      <translation>El gráfico de tendencia muestra el peso bruto y neto de los últimos 10 minutos. Solo cambia el gráfico.</translation>
    </message>
    <message>
      <source>Hold the trend chart still</source>
      <translation>Detener el gráfico de tendencia</translation>
    </message>
    <message>
      <source>Stops the chart from moving so that a moment can be looked at; the readings go on and are kept. Click again to follow the weight again. The scale is not affected.</source>
      <translation>Detiene el gráfico para poder examinar un momento; las lecturas continúan y se conservan. Pulse de nuevo para volver a seguir el peso. La báscula no se ve afectada.</translation>
    </message>
    <message>
      <source>Save the trend's readings as a CSV file</source>
      <translation>Guardar las lecturas de la tendencia en un archivo CSV</translation>
    </message>
    <message>
      <source>Writes the readings of the trend (time, gross, net, rate of change, motion, unit) to a CSV file of your choice. The scale is not affected.</source>
      <translation>Escribe las lecturas de la tendencia (hora, bruto, neto, velocidad de cambio, movimiento, unidad) en un archivo CSV de su elección. La báscula no se ve afectada.</translation>
    </message>
    <message>
      <source>Record every reading, failure and recovery to a folder</source>
      <translation>Registrar cada lectura, fallo y recuperación en una carpeta</translation>
    </message>
    <message>
      <source>Asks for a folder, then writes each reading of this page there, one CSV file an hour (the columns of Export CSV), with every failed reading, recovery and relay change in an events file and the frames around each failure in a capture. While it runs the readings go on after a failure, and the folder, its size and the time recorded show beside the button; the oldest files go when the folder holds 100 MB. Click again, or leave the page, to stop. The scale is not affected.</source>
      <translation>Pide una carpeta y escribe allí cada lectura de esta página, un archivo CSV por hora (las columnas de Exportar CSV), con cada lectura fallida, recuperación y cambio de relé en un archivo de eventos y las tramas de alrededor de cada fallo en una captura. Mientras registra, las lecturas continúan tras un fallo, y la carpeta, su tamaño y el tiempo registrado se muestran junto al botón; los archivos más antiguos se borran cuando la carpeta llega a 100 MB. Pulse de nuevo, o salga de la página, para detener. La báscula no se ve afectada.</translation>
    </message>
    <message>
      <source>Which calibration to run: Y4, Hard or Soft</source>
      <translation>Qué calibración realizar: Y4, Hard o Soft</translation>
    </message>
    <message>
      <source>Y4: one step with the Cal Low Weight only; the card uses its Y4 load sensors' data and refuses when it finds none or their capacities differ. Hard: two steps, with the Cal Low Weight and then the Span Weight on the scale. Soft: one step from the Cal Low Weight plus the scale's capacity and the load sensors' sensitivity. Default: Y4. Choosing only shows the steps; nothing is sent.</source>
      <translation>Y4: un paso, solo con el peso Cal Low; la tarjeta usa los datos de sus células de carga Y4 y rechaza la calibración si no encuentra ninguna o sus capacidades difieren. Hard: dos pasos, con el peso Cal Low y después con el peso de span en la báscula. Soft: un paso a partir del peso Cal Low, la capacidad de la báscula y la sensibilidad de las células de carga. Por defecto: Y4. Elegir solo muestra los pasos; no se envía nada.</translation>
    </message>
    <message>
      <source>The weight on the scale for the low step, in the shown unit</source>
      <translation>El peso en la báscula para el paso bajo, en la unidad mostrada</translation>
    </message>
    <message>
      <source>The weight that is on the scale when CalLow is clicked: 0 for an empty scale, or the weight of a known load. Unit: the weight unit of the Parameters page. Range: 0 or more. It is written to the card before the calibration command, and the new calibration makes this load read as this weight.</source>
      <translation>El peso que hay en la báscula al pulsar CalLow: 0 para una báscula vacía, o el peso de una carga conocida. Unidad: la unidad de peso de la página Parámetros. Rango: 0 o más. Se escribe en la tarjeta antes de la orden de calibración, y la nueva calibración hace que esta carga marque este peso.</translation>
    </message>
    <message>
      <source>The test weight on the scale for the high step (Hard), in the shown unit</source>
      <translation>La pesa de prueba en la báscula para el paso alto (Hard), en la unidad mostrada</translation>
    </message>
    <message>
      <source>The known weight placed on the scale before CalHigh in a Hard calibration. Unit: the weight unit of the Parameters page. Range: 0 or more; use a weight near the scale's working load. The new calibration makes this load read as this weight.</source>
      <translation>El peso conocido que se coloca en la báscula antes de CalHigh en una calibración Hard. Unidad: la unidad de peso de la página Parámetros. Rango: 0 o más; use un peso próximo a la carga de trabajo de la báscula. La nueva calibración hace que esta carga marque este peso.</translation>
    </message>
    <message>
      <source>The scale's capacity (Soft calibration), in the shown unit</source>
      <translation>La capacidad de la báscula (calibración Soft), en la unidad mostrada</translation>
    </message>
    <message>
      <source>The total rated capacity of the scale, used by a Soft calibration with the sensitivity to compute the span without test weights. Unit: the weight unit of the Parameters page. Read when the Soft calibration starts; a wrong value gives wrong weights.</source>
      <translation>La capacidad nominal total de la báscula, que la calibración Soft usa con la sensibilidad para calcular el span sin pesas de prueba. Unidad: la unidad de peso de la página Parámetros. Se lee al iniciar la calibración Soft; un valor erróneo da pesos erróneos.</translation>
    </message>
    <message>
      <source>The load sensors' sensitivity in mV/V (Soft calibration)</source>
      <translation>La sensibilidad de las células de carga en mV/V (calibración Soft)</translation>
    </message>
    <message>
      <source>The rated output of the load sensors in millivolts per volt of excitation, from their data sheet or certificate (often 2 or 3 mV/V). Read when the Soft calibration starts; a wrong value gives wrong weights.</source>
      <translation>La salida nominal de las células de carga en milivoltios por voltio de excitación, según su hoja de datos o certificado (a menudo 2 o 3 mV/V). Se lee al iniciar la calibración Soft; un valor erróneo da pesos erróneos.</translation>
    </message>
    <message>
      <source>Run the low step of the chosen calibration</source>
      <translation>Realizar el paso bajo de la calibración elegida</translation>
    </message>
    <message>
      <source>Writes the changed parameters, then sends the calibration command of the chosen method with the Cal Low Weight on the scale. Afterwards Save keeps the new calibration, Cancel brings back the old one.</source>
      <translation>Escribe los parámetros cambiados y después envía la orden de calibración del método elegido con el peso Cal Low en la báscula. Después, Guardar conserva la nueva calibración y Cancelar recupera la anterior.</translation>
    </message>
    <message>
      <source>Run the high step of a Hard calibration</source>
      <translation>Realizar el paso alto de una calibración Hard</translation>
    </message>
    <message>
      <source>With the Span Weight on the scale, sends the span step of a Hard calibration. Afterwards Save keeps the new calibration, Cancel brings back the old one.</source>
      <translation>Con el peso de span en la báscula, envía el paso de span de una calibración Hard. Después, Guardar conserva la nueva calibración y Cancelar recupera la anterior.</translation>
    </message>
    <message>
      <source>Keep the new calibration on the card</source>
      <translation>Conservar la nueva calibración en la tarjeta</translation>
    </message>
    <message>
      <source>Asks for the date and your initials, stores them with the calibration and saves it in the card's memory, so that it survives a power cycle. Enabled after a calibration step.</source>
      <translation>Pide la fecha y sus iniciales, las guarda con la calibración y la almacena en la memoria de la tarjeta, para que se conserve tras un corte de alimentación. Disponible tras un paso de calibración.</translation>
    </message>
    <message>
      <source>Drop the new calibration and go back to the old one</source>
      <translation>Descartar la nueva calibración y volver a la anterior</translation>
    </message>
    <message>
      <source>Has the card restore the calibration values it held before the last step. Enabled after a calibration step; Esc presses it.</source>
      <translation>Hace que la tarjeta restaure los valores de calibración que tenía antes del último paso. Disponible tras un paso de calibración; Esc lo pulsa.</translation>
    </message>
    <message>
      <source>Test the scale with known weights</source>
      <translation>Probar la báscula con pesas conocidas</translation>
    </message>
    <message>
      <source>Steps through zero, increasing and decreasing loads, repeatability and eccentricity, judging each stable reading against the maximum permissible error. A test before a calibration is kept in the change history as found, one after it as left.</source>
      <translation>Recorre el cero, cargas crecientes y decrecientes, repetibilidad y excentricidad, y juzga cada lectura estable frente al error máximo permitido. Una prueba antes de una calibración se guarda en el historial de cambios «como se encontró», y una posterior «como se dejó».</translation>
    </message>
    <message>
      <source>The tare subtracted from the gross weight, in the shown unit</source>
      <translation>La tara que se resta del peso bruto, en la unidad mostrada</translation>
    </message>
    <message>
      <source>The weight of a container or platform that is subtracted from the gross weight to give the net weight. Unit: the weight unit below. Range: 0 or more. The Tare button of the Live Weight page sets it too. After Save the net weight changes by the difference.</source>
      <translation>El peso de un recipiente o plataforma que se resta del peso bruto para dar el peso neto. Unidad: la unidad de peso de abajo. Rango: 0 o más. El botón Tara de la página Peso en vivo también la fija. Tras Guardar, el peso neto cambia en la diferencia.</translation>
    </message>
    <message>
      <source>Whether the card weighs in pounds or in kilograms</source>
      <translation>Si la tarjeta pesa en libras o en kilogramos</translation>
    </message>
    <message>
      <source>The unit of every weight the card reports and the pages show. The card holds weights in pounds either way; this only changes how they are shown and entered. After Save the card and its processor get weights in the new unit.</source>
      <translation>La unidad de todo peso que informa la tarjeta y muestran las páginas. La tarjeta guarda los pesos en libras en cualquier caso; esto solo cambia cómo se muestran e introducen. Tras Guardar, la tarjeta y su procesador reciben los pesos en la nueva unidad.</translation>
    </message>
    <message>
      <source>The vibration filter: how strongly readings are smoothed</source>
      <translation>El filtro de vibraciones: cuánto se suavizan las lecturas</translation>
    </message>
    <message>
      <source>The cut-off of the card's vibration filter, from 7.50 Hertz (quick, little smoothing) to 0.25 Hertz (slow, steady on a shaking scale). A lower value steadies the weight but makes it settle more slowly.</source>
      <translation>La frecuencia de corte del filtro de vibraciones de la tarjeta, de 7.50 Hertz (rápido, poco suavizado) a 0.25 Hertz (lento, estable en una báscula que vibra). Un valor menor estabiliza el peso pero hace que se asiente más despacio.</translation>
    </message>
    <message>
      <source>How many readings the card averages for each weight. Range: 1 to 255. More readings give a steadier weight that follows a change more slowly.</source>
      <translation>Cuántas lecturas promedia la tarjeta para cada peso. Rango: 1 a 255. Más lecturas dan un peso más estable que sigue un cambio más despacio.</translation>
    </message>
    <message>
      <source>Number of averages, 1 to 255</source>
      <translation>Número de promedios, 1 a 255</translation>
    </message>
    <message>
      <source>Steps the number of averages up or down, from 1 to 255.</source>
      <translation>Sube o baja el número de promedios, de 1 a 255.</translation>
    </message>
    <message>
      <source>The time base of the rate of change: the number of readings over which the card measures how fast the weight changes. Range: 1 to 1800. A longer base gives a steadier but slower rate of change, and set points on ROC react more slowly.</source>
      <translation>La base de tiempo de la velocidad de cambio: el número de lecturas sobre las que la tarjeta mide lo rápido que cambia el peso. Rango: 1 a 1800. Una base más larga da una velocidad de cambio más estable pero más lenta, y las consignas sobre ROC reaccionan más despacio.</translation>
    </message>
    <message>
      <source>Rate-of-change time base, 1 to 1800</source>
      <translation>Base de tiempo de la velocidad de cambio, 1 a 1800</translation>
    </message>
    <message>
      <source>Steps the rate-of-change time base up or down, from 1 to 1800.</source>
      <translation>Sube o baja la base de tiempo de la velocidad de cambio, de 1 a 1800.</translation>
    </message>
    <message>
      <source>How far from the calibrated zero the Zero button may set a new zero, in the shown weight unit. Range: 0 or more. A Zero with more weight than this on the scale is refused. The Onboard Inspector's return-to-zero test allows this plus the motion tolerance.</source>
      <translation>Cuánto puede alejarse del cero calibrado el nuevo cero que fija el botón Cero, en la unidad de peso mostrada. Rango: 0 o más. Una puesta a cero con más peso que este en la báscula se rechaza. La prueba de retorno a cero del Onboard Inspector admite este valor más la tolerancia de movimiento.</translation>
    </message>
    <message>
      <source>The largest slow drift near zero that zero tracking follows by itself, in the shown weight unit. Range: 0 or more. Used only with Zero Track Enabled; too large a value can track a real small load away.</source>
      <translation>La mayor deriva lenta cerca de cero que el seguimiento de cero corrige por sí solo, en la unidad de peso mostrada. Rango: 0 o más. Solo se usa con Seguimiento de cero activo; un valor demasiado grande puede llevar a cero una carga pequeña real.</translation>
    </message>
    <message>
      <source>The change of weight between readings above which the card reports motion, in the shown weight unit. Range: 0 or more. While in motion the card refuses tare and zero; a larger value lets them through on a less steady scale.</source>
      <translation>El cambio de peso entre lecturas por encima del cual la tarjeta informa movimiento, en la unidad de peso mostrada. Rango: 0 o más. Con movimiento la tarjeta rechaza la tara y la puesta a cero; un valor mayor las permite en una báscula menos estable.</translation>
    </message>
    <message>
      <source>Let the card follow slow drift at zero by itself</source>
      <translation>Dejar que la tarjeta siga por sí sola la deriva lenta en cero</translation>
    </message>
    <message>
      <source>When ticked, the card keeps an empty scale at zero by following slow drift within the auto-zero tolerance. Untick it where small loads come on slowly.</source>
      <translation>Si está marcada, la tarjeta mantiene en cero una báscula vacía siguiendo la deriva lenta dentro de la tolerancia de autocero. Desmárquela donde las cargas pequeñas entran lentamente.</translation>
    </message>
    <message>
      <source>Allow the tare command</source>
      <translation>Permitir la orden de tara</translation>
    </message>
    <message>
      <source>When ticked, the card accepts a tare from this program or its processor; when clear, every tare is refused with "Not enabled".</source>
      <translation>Si está marcada, la tarjeta acepta una tara de este programa o de su procesador; si no, toda tara se rechaza con «no habilitada».</translation>
    </message>
    <message>
      <source>Allow the zero command</source>
      <translation>Permitir la orden de puesta a cero</translation>
    </message>
    <message>
      <source>When ticked, the card accepts a zero from this program or its processor; when clear, every zero is refused.</source>
      <translation>Si está marcada, la tarjeta acepta una puesta a cero de este programa o de su procesador; si no, toda puesta a cero se rechaza.</translation>
    </message>
    <message>
      <source>Write the changed parameters to the card and save them there</source>
      <translation>Escribir los parámetros cambiados en la tarjeta y guardarlos allí</translation>
    </message>
    <message>
      <source>Writes the parameters that changed to the card and has it save them in its memory, so that they hold after a power cycle. The scale weighs with the new values at once.</source>
      <translation>Escribe en la tarjeta los parámetros que han cambiado y hace que los guarde en su memoria, para que se conserven tras un corte de alimentación. La báscula pesa con los nuevos valores al instante.</translation>
    </message>
    <message>
      <source>The level at which set point 1 switches</source>
      <translation>El nivel al que conmuta la consigna 1</translation>
    </message>
    <message>
      <source>The net weight, gross weight or rate of change (by Value Units) at which output 1 switches. Unit: the card's weight unit, per second for ROC. After Save the output switches at the new level.</source>
      <translation>El peso neto, el peso bruto o la velocidad de cambio (según Unidad del valor) al que conmuta la salida 1. Unidad: la unidad de peso de la tarjeta, por segundo para ROC. Tras Guardar, la salida conmuta al nuevo nivel.</translation>
    </message>
    <message>
      <source>How far before the value output 1 switches, to allow for material still falling after the feed stops. Same unit as the value; 0 or more.</source>
      <translation>Cuánto antes del valor conmuta la salida 1, para tener en cuenta el material que sigue cayendo después de parar la alimentación. Misma unidad que el valor; 0 o más.</translation>
    </message>
    <message>
      <source>How far the weight must come back past the value before output 1 switches back, so that it does not chatter. Same unit as the value; 0 or more.</source>
      <translation>Cuánto debe volver el peso más allá del valor antes de que la salida 1 vuelva a conmutar, para que no oscile. Misma unidad que el valor; 0 o más.</translation>
    </message>
    <message>
      <source>When output 1 is on</source>
      <translation>Cuándo está activa la salida 1</translation>
    </message>
    <message>
      <source>What set point 1 compares: net, gross or rate of change</source>
      <translation>Qué compara la consigna 1: neto, bruto o velocidad de cambio</translation>
    </message>
    <message>
      <source>The level at which set point 2 switches</source>
      <translation>El nivel al que conmuta la consigna 2</translation>
    </message>
    <message>
      <source>The net weight, gross weight or rate of change (by Value Units) at which output 2 switches. Unit: the card's weight unit, per second for ROC. After Save the output switches at the new level.</source>
      <translation>El peso neto, el peso bruto o la velocidad de cambio (según Unidad del valor) al que conmuta la salida 2. Unidad: la unidad de peso de la tarjeta, por segundo para ROC. Tras Guardar, la salida conmuta al nuevo nivel.</translation>
    </message>
    <message>
      <source>How far before the value output 2 switches, to allow for material still falling after the feed stops. Same unit as the value; 0 or more.</source>
      <translation>Cuánto antes del valor conmuta la salida 2, para tener en cuenta el material que sigue cayendo después de parar la alimentación. Misma unidad que el valor; 0 o más.</translation>
    </message>
    <message>
      <source>How far the weight must come back past the value before output 2 switches back, so that it does not chatter. Same unit as the value; 0 or more.</source>
      <translation>Cuánto debe volver el peso más allá del valor antes de que la salida 2 vuelva a conmutar, para que no oscile. Misma unidad que el valor; 0 o más.</translation>
    </message>
    <message>
      <source>When output 2 is on</source>
      <translation>Cuándo está activa la salida 2</translation>
    </message>
    <message>
      <source>What set point 2 compares: net, gross or rate of change</source>
      <translation>Qué compara la consigna 2: neto, bruto o velocidad de cambio</translation>
    </message>
    <message>
      <source>Write both set points to the card and save them there</source>
      <translation>Escribir las dos consignas en la tarjeta y guardarlas allí</translation>
    </message>
    <message>
      <source>Writes the changed set points (and any other changed parameters) to the card and has it save them. The outputs follow the new set points at once.</source>
      <translation>Escribe en la tarjeta las consignas cambiadas (y cualquier otro parámetro cambiado) y hace que las guarde. Las salidas siguen las nuevas consignas al instante.</translation>
    </message>
    <message>
      <source>Drop the edits and read the set points from the card again</source>
      <translation>Descartar los cambios y volver a leer las consignas de la tarjeta</translation>
    </message>
    <message>
      <source>Throws away the edits of this page and shows what the card holds. Nothing is written. Esc presses it.</source>
      <translation>Descarta los cambios de esta página y muestra lo que tiene la tarjeta. No se escribe nada. Esc lo pulsa.</translation>
    </message>
    <message>
      <source>How many load sensors the junction box has, 1 to 4</source>
      <translation>Cuántas células de carga tiene la caja de conexiones (J-Box), 1 a 4</translation>
    </message>
    <message>
      <source>The number of load sensors to test one by one through the junction box. Range: 1 to 4; starts at the card's sensor count. Only the test uses it; the scale is not changed.</source>
      <translation>El número de células de carga que se prueban una a una a través de la caja de conexiones. Rango: 1 a 4; empieza en el número de sensores de la tarjeta. Solo lo usa la prueba; la báscula no cambia.</translation>
    </message>
    <message>
      <source>Number of sensors, 1 to 4</source>
      <translation>Número de sensores, 1 a 4</translation>
    </message>
    <message>
      <source>Steps the number of load sensors to test, from 1 to 4.</source>
      <translation>Sube o baja el número de células de carga que se prueban, de 1 a 4.</translation>
    </message>
    <message>
      <source>Measure the signals of the scale and of each load sensor</source>
      <translation>Medir las señales de la báscula y de cada célula de carga</translation>
    </message>
    <message>
      <source>Has the card measure the combined signal, each load sensor's signal and its two references, and shows mV, mV/V, weight and the return-to-zero verdict of each. The scale keeps weighing; the readings pause while the card measures.</source>
      <translation>Hace que la tarjeta mida la señal combinada, la señal de cada célula de carga y sus dos referencias, y muestra mV, mV/V, peso y el veredicto de retorno a cero de cada una. La báscula sigue pesando; las lecturas se pausan mientras la tarjeta mide.</translation>
    </message>
    <message>
      <source>The loop resistance stored for this scale, in ohms</source>
      <translation>La resistencia del lazo guardada para esta báscula, en ohmios</translation>
    </message>
    <message>
      <source>The resistance of the load sensors and their cable as the card holds it, for comparison with Read R. Shown only.</source>
      <translation>La resistencia de las células de carga y su cable tal como la guarda la tarjeta, para compararla con R leída. Solo se muestra.</translation>
    </message>
    <message>
      <source>The loop resistance measured now, in ohms</source>
      <translation>La resistencia del lazo medida ahora, en ohmios</translation>
    </message>
    <message>
      <source>The sense voltage divided by the excitation current. Far above Base R points to an open sensor or cable; far below, to a short. INFINITE: no current flows.</source>
      <translation>La tensión sense dividida por la corriente de excitación. Muy por encima de R base apunta a una célula o un cable abierto; muy por debajo, a un cortocircuito. INFINITE: no circula corriente.</translation>
    </message>
    <message>
      <source>Whether the card reports an excitation error</source>
      <translation>Si la tarjeta informa un error de excitación</translation>
    </message>
    <message>
      <source>Good when the card sees its excitation within limits; Error points to the wiring of the excitation or sense lines, or a failed sensor.</source>
      <translation>Good cuando la tarjeta ve su excitación dentro de los límites; Error apunta al cableado de las líneas de excitación o sense, o a una célula averiada.</translation>
    </message>
    <message>
      <source>The excitation sense voltage, in volts</source>
      <translation>La tensión sense de la excitación, en voltios</translation>
    </message>
    <message>
      <source>The voltage the load sensors get, as the card measured it at its factory calibration.</source>
      <translation>La tensión que reciben las células de carga, tal como la midió la tarjeta en su calibración de fábrica.</translation>
    </message>
    <message>
      <source>The excitation current, in mA</source>
      <translation>La corriente de excitación, en mA</translation>
    </message>
    <message>
      <source>The current the card drives through the load sensors now. It rises with more sensors and drops towards zero with an open circuit.</source>
      <translation>La corriente que la tarjeta hace pasar ahora por las células de carga. Sube con más células y cae hacia cero con un circuito abierto.</translation>
    </message>
    <message>
      <source>Signal of the whole scale in mV</source>
      <translation>Señal de toda la báscula en mV</translation>
    </message>
    <message>
      <source>The signal of the whole scale in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable.</source>
      <translation>La señal de toda la báscula en milivoltios, de la última prueba. Una señal muy distinta de las demás apunta a esa célula o a su cable.</translation>
    </message>
    <message>
      <source>Signal of the whole scale in mV/V</source>
      <translation>Señal de toda la báscula en mV/V</translation>
    </message>
    <message>
      <source>The signal of the whole scale in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it.</source>
      <translation>La señal de toda la báscula en milivoltios por voltio de excitación, de la última prueba; compárela con la salida nominal de la célula a la carga que soporta.</translation>
    </message>
    <message>
      <source>Weight on the whole scale</source>
      <translation>Peso en toda la báscula</translation>
    </message>
    <message>
      <source>The weight the signal of the whole scale stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero.</source>
      <translation>El peso que representa la señal de toda la báscula, en la unidad de peso de la tarjeta, de la última prueba. Con la báscula vacía cada célula debería marcar cerca de cero.</translation>
    </message>
    <message>
      <source>Signal of load sensor 1 in mV</source>
      <translation>Señal de la célula de carga 1 en mV</translation>
    </message>
    <message>
      <source>The signal of load sensor 1 in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable.</source>
      <translation>La señal de la célula de carga 1 en milivoltios, de la última prueba. Una señal muy distinta de las demás apunta a esa célula o a su cable.</translation>
    </message>
    <message>
      <source>Signal of load sensor 1 in mV/V</source>
      <translation>Señal de la célula de carga 1 en mV/V</translation>
    </message>
    <message>
      <source>The signal of load sensor 1 in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it.</source>
      <translation>La señal de la célula de carga 1 en milivoltios por voltio de excitación, de la última prueba; compárela con la salida nominal de la célula a la carga que soporta.</translation>
    </message>
    <message>
      <source>Weight on load sensor 1</source>
      <translation>Peso en la célula de carga 1</translation>
    </message>
    <message>
      <source>The weight the signal of load sensor 1 stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero.</source>
      <translation>El peso que representa la señal de la célula de carga 1, en la unidad de peso de la tarjeta, de la última prueba. Con la báscula vacía cada célula debería marcar cerca de cero.</translation>
    </message>
    <message>
      <source>Signal of load sensor 2 in mV</source>
      <translation>Señal de la célula de carga 2 en mV</translation>
    </message>
    <message>
      <source>The signal of load sensor 2 in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable.</source>
      <translation>La señal de la célula de carga 2 en milivoltios, de la última prueba. Una señal muy distinta de las demás apunta a esa célula o a su cable.</translation>
    </message>
    <message>
      <source>Signal of load sensor 2 in mV/V</source>
      <translation>Señal de la célula de carga 2 en mV/V</translation>
    </message>
    <message>
      <source>The signal of load sensor 2 in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it.</source>
      <translation>La señal de la célula de carga 2 en milivoltios por voltio de excitación, de la última prueba; compárela con la salida nominal de la célula a la carga que soporta.</translation>
    </message>
    <message>
      <source>Weight on load sensor 2</source>
      <translation>Peso en la célula de carga 2</translation>
    </message>
    <message>
      <source>The weight the signal of load sensor 2 stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero.</source>
      <translation>El peso que representa la señal de la célula de carga 2, en la unidad de peso de la tarjeta, de la última prueba. Con la báscula vacía cada célula debería marcar cerca de cero.</translation>
    </message>
    <message>
      <source>Signal of load sensor 3 in mV</source>
      <translation>Señal de la célula de carga 3 en mV</translation>
    </message>
    <message>
      <source>The signal of load sensor 3 in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable.</source>
      <translation>La señal de la célula de carga 3 en milivoltios, de la última prueba. Una señal muy distinta de las demás apunta a esa célula o a su cable.</translation>
    </message>
    <message>
      <source>Signal of load sensor 3 in mV/V</source>
      <translation>Señal de la célula de carga 3 en mV/V</translation>
    </message>
    <message>
      <source>The signal of load sensor 3 in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it.</source>
      <translation>La señal de la célula de carga 3 en milivoltios por voltio de excitación, de la última prueba; compárela con la salida nominal de la célula a la carga que soporta.</translation>
    </message>
    <message>
      <source>Weight on load sensor 3</source>
      <translation>Peso en la célula de carga 3</translation>
    </message>
    <message>
      <source>The weight the signal of load sensor 3 stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero.</source>
      <translation>El peso que representa la señal de la célula de carga 3, en la unidad de peso de la tarjeta, de la última prueba. Con la báscula vacía cada célula debería marcar cerca de cero.</translation>
    </message>
    <message>
      <source>Signal of load sensor 4 in mV</source>
      <translation>Señal de la célula de carga 4 en mV</translation>
    </message>
    <message>
      <source>The signal of load sensor 4 in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable.</source>
      <translation>La señal de la célula de carga 4 en milivoltios, de la última prueba. Una señal muy distinta de las demás apunta a esa célula o a su cable.</translation>
    </message>
    <message>
      <source>Signal of load sensor 4 in mV/V</source>
      <translation>Señal de la célula de carga 4 en mV/V</translation>
    </message>
    <message>
      <source>The signal of load sensor 4 in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it.</source>
      <translation>La señal de la célula de carga 4 en milivoltios por voltio de excitación, de la última prueba; compárela con la salida nominal de la célula a la carga que soporta.</translation>
    </message>
    <message>
      <source>Weight on load sensor 4</source>
      <translation>Peso en la célula de carga 4</translation>
    </message>
    <message>
      <source>The weight the signal of load sensor 4 stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero.</source>
      <translation>El peso que representa la señal de la célula de carga 4, en la unidad de peso de la tarjeta, de la última prueba. Con la báscula vacía cada célula debería marcar cerca de cero.</translation>
    </message>
    <message>
      <source>Weight reading of the card's internal reference</source>
      <translation>Lectura de peso de la referencia interna de la tarjeta</translation>
    </message>
    <message>
      <source>The card's internal reference measured as a weight, from the last Test. A value that moves between tests points to the card itself.</source>
      <translation>La referencia interna de la tarjeta medida como peso, de la última prueba. Un valor que se desplaza entre pruebas apunta a la propia tarjeta.</translation>
    </message>
    <message>
      <source>Weight reading of the junction box's reference</source>
      <translation>Lectura de peso de la referencia de la caja de conexiones (J-Box)</translation>
    </message>
    <message>
      <source>The junction box's reference measured as a weight, from the last Test. A value far from the internal reference points to the junction box or its cable.</source>
      <translation>La referencia de la caja de conexiones medida como peso, de la última prueba. Un valor muy distinto de la referencia interna apunta a la caja de conexiones o a su cable.</translation>
    </message>
    <message>
      <source>Return-to-zero verdict of the whole scale</source>
      <translation>Veredicto de retorno a cero de toda la báscula</translation>
    </message>
    <message>
      <source>PASS when the gross weight is within the zero tolerance plus the motion tolerance of zero, else FAIL. Test with the scale empty: a FAIL then points to a load left on, binding, or a damaged sensor.</source>
      <translation>PASS cuando el peso bruto está dentro de la tolerancia de cero más la tolerancia de movimiento respecto a cero; si no, FAIL. Pruebe con la báscula vacía: un FAIL apunta entonces a una carga olvidada, un roce o una célula dañada.</translation>
    </message>
    <message>
      <source>Return-to-zero verdict of load sensor 1</source>
      <translation>Veredicto de retorno a cero de la célula de carga 1</translation>
    </message>
    <message>
      <source>PASS when sensor 1's share of weight is within the zero tolerance plus the motion tolerance of its reference zero, else FAIL. A FAIL on one sensor with the scale empty points to that sensor or its cable.</source>
      <translation>PASS cuando la parte del peso de la célula 1 está dentro de la tolerancia de cero más la tolerancia de movimiento respecto a su cero de referencia; si no, FAIL. Un FAIL en una célula con la báscula vacía apunta a esa célula o a su cable.</translation>
    </message>
    <message>
      <source>Return-to-zero verdict of load sensor 2</source>
      <translation>Veredicto de retorno a cero de la célula de carga 2</translation>
    </message>
    <message>
      <source>PASS when sensor 2's share of weight is within the zero tolerance plus the motion tolerance of its reference zero, else FAIL. A FAIL on one sensor with the scale empty points to that sensor or its cable.</source>
      <translation>PASS cuando la parte del peso de la célula 2 está dentro de la tolerancia de cero más la tolerancia de movimiento respecto a su cero de referencia; si no, FAIL. Un FAIL en una célula con la báscula vacía apunta a esa célula o a su cable.</translation>
    </message>
    <message>
      <source>Return-to-zero verdict of load sensor 3</source>
      <translation>Veredicto de retorno a cero de la célula de carga 3</translation>
    </message>
    <message>
      <source>PASS when sensor 3's share of weight is within the zero tolerance plus the motion tolerance of its reference zero, else FAIL. A FAIL on one sensor with the scale empty points to that sensor or its cable.</source>
      <translation>PASS cuando la parte del peso de la célula 3 está dentro de la tolerancia de cero más la tolerancia de movimiento respecto a su cero de referencia; si no, FAIL. Un FAIL en una célula con la báscula vacía apunta a esa célula o a su cable.</translation>
    </message>
    <message>
      <source>Return-to-zero verdict of load sensor 4</source>
      <translation>Veredicto de retorno a cero de la célula de carga 4</translation>
    </message>
    <message>
      <source>PASS when sensor 4's share of weight is within the zero tolerance plus the motion tolerance of its reference zero, else FAIL. A FAIL on one sensor with the scale empty points to that sensor or its cable.</source>
      <translation>PASS cuando la parte del peso de la célula 4 está dentro de la tolerancia de cero más la tolerancia de movimiento respecto a su cero de referencia; si no, FAIL. Un FAIL en una célula con la báscula vacía apunta a esa célula o a su cable.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 1</source>
      <translation>Número de serie de la célula de carga Y4 n.º 1</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 1; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>El número de serie que la tarjeta leyó del chip de memoria de la célula de carga Y4 n.º 1; vacío cuando no responde ninguna célula en esa posición. Compárelo con la placa y el certificado de la célula.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 2</source>
      <translation>Número de serie de la célula de carga Y4 n.º 2</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 2; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>El número de serie que la tarjeta leyó del chip de memoria de la célula de carga Y4 n.º 2; vacío cuando no responde ninguna célula en esa posición. Compárelo con la placa y el certificado de la célula.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 3</source>
      <translation>Número de serie de la célula de carga Y4 n.º 3</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 3; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>El número de serie que la tarjeta leyó del chip de memoria de la célula de carga Y4 n.º 3; vacío cuando no responde ninguna célula en esa posición. Compárelo con la placa y el certificado de la célula.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 4</source>
      <translation>Número de serie de la célula de carga Y4 n.º 4</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 4; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>El número de serie que la tarjeta leyó del chip de memoria de la célula de carga Y4 n.º 4; vacío cuando no responde ninguna célula en esa posición. Compárelo con la placa y el certificado de la célula.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 5</source>
      <translation>Número de serie de la célula de carga Y4 n.º 5</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 5; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>El número de serie que la tarjeta leyó del chip de memoria de la célula de carga Y4 n.º 5; vacío cuando no responde ninguna célula en esa posición. Compárelo con la placa y el certificado de la célula.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 6</source>
      <translation>Número de serie de la célula de carga Y4 n.º 6</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 6; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>El número de serie que la tarjeta leyó del chip de memoria de la célula de carga Y4 n.º 6; vacío cuando no responde ninguna célula en esa posición. Compárelo con la placa y el certificado de la célula.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 7</source>
      <translation>Número de serie de la célula de carga Y4 n.º 7</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 7; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>El número de serie que la tarjeta leyó del chip de memoria de la célula de carga Y4 n.º 7; vacío cuando no responde ninguna célula en esa posición. Compárelo con la placa y el certificado de la célula.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 8</source>
      <translation>Número de serie de la célula de carga Y4 n.º 8</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 8; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>El número de serie que la tarjeta leyó del chip de memoria de la célula de carga Y4 n.º 8; vacío cuando no responde ninguna célula en esa posición. Compárelo con la placa y el certificado de la célula.</translation>
    </message>
    <message>
      <source>Read the load sensors' serial numbers again</source>
      <translation>Volver a leer los números de serie de las células de carga</translation>
    </message>
    <message>
      <source>Asks the card again how many load sensors and junction-box switches it found and reads the serial number of each Y4 sensor. Nothing is changed on the scale.</source>
      <translation>Pregunta de nuevo a la tarjeta cuántas células de carga y conmutadores J-Box ha encontrado y lee el número de serie de cada célula Y4. No se cambia nada en la báscula.</translation>
    </message>
    <message>
      <source>The rack slot of the card, 1 to 254</source>
      <translation>La ranura del rack de la tarjeta, 1 a 254</translation>
    </message>
    <message>
      <source>The slot of the SLC rack that holds the card. Range: 1 to 254; default 3. Every frame goes to this slot from the next command on; a wrong slot gives "address does not exist". Save keeps it for the next start.</source>
      <translation>La ranura del rack SLC en la que está la tarjeta. Rango: 1 a 254; por defecto 3. Desde la próxima orden, cada trama va a esta ranura; una ranura errónea da "address does not exist". Guardar la conserva para el próximo arranque.</translation>
    </message>
    <message>
      <source>The processor's station number, as its octal digits</source>
      <translation>El número de estación del procesador, en dígitos octales</translation>
    </message>
    <message>
      <source>The station of the processor on its network, typed as the digits of the octal number. Range: 0 to 77; default 1. Not used while dtsa.txt gives the address.</source>
      <translation>La estación del procesador en su red, escrita con los dígitos del número octal. Rango: 0 a 77; por defecto 1. No se usa mientras dtsa.txt da la dirección.</translation>
    </message>
    <message>
      <source>Which driver reaches the processor</source>
      <translation>Con qué driver se llega al procesador</translation>
    </message>
    <message>
      <source>The driver of the Drivers file that carries the frames: an EtherNet/IP or DF1 connection, or the simulator. Default: the first. Takes effect with the next command.</source>
      <translation>El driver del archivo de drivers que lleva las tramas: una conexión EtherNet/IP o DF1, o el simulador. Por defecto: el primero. Tiene efecto desde la próxima orden.</translation>
    </message>
    <message>
      <source>Add, change or test the drivers</source>
      <translation>Añadir, cambiar o probar los drivers</translation>
    </message>
    <message>
      <source>Opens the Drivers dialog, where each EtherNet/IP or DF1 connection is set up and tested.</source>
      <translation>Abre el diálogo Drivers, donde se configura y prueba cada conexión EtherNet/IP o DF1.</translation>
    </message>
    <message>
      <source>Reach the card through an integer file (needed with a 5/02)</source>
      <translation>Llegar a la tarjeta por un archivo de enteros (necesario con un 5/02)</translation>
    </message>
    <message>
      <source>When ticked, the mailbox travels through an integer file of the processor that its ladder logic copies to and from the card. Needed with an SLC 5/02, and only works with that ladder logic. Default: off.</source>
      <translation>Si está marcada, el buzón viaja por un archivo de enteros del procesador que su lógica ladder copia hacia y desde la tarjeta. Necesario con un SLC 5/02, y solo funciona con esa lógica ladder. Por defecto: desactivado.</translation>
    </message>
    <message>
      <source>The card sits in a remote rack</source>
      <translation>La tarjeta está en un rack remoto</translation>
    </message>
    <message>
      <source>When ticked, the frames for a card in a remote rack are used. Default: off. Takes effect with the next command.</source>
      <translation>Si está marcada, se usan las tramas para una tarjeta en un rack remoto. Por defecto: desactivado. Tiene efecto desde la próxima orden.</translation>
    </message>
    <message>
      <source>Number of the integer file, 7 or 9 to 255</source>
      <translation>Número del archivo de enteros, 7 o 9 a 255</translation>
    </message>
    <message>
      <source>The integer file that carries the mailbox when the integer file is used. Range: 7, or 9 to 255 (8 is the float file); default 7. Must match the ladder logic.</source>
      <translation>El archivo de enteros que lleva el buzón cuando se usa el archivo de enteros. Rango: 7, o 9 a 255 (8 es el archivo de coma flotante); por defecto 7. Debe coincidir con la lógica ladder.</translation>
    </message>
    <message>
      <source>First word of the mailbox in the integer file, 0 to 234</source>
      <translation>Primera palabra del buzón en el archivo de enteros, 0 a 234</translation>
    </message>
    <message>
      <source>The word of the integer file where the mailbox starts. Range: 0 to 234; default 0. Must match the ladder logic.</source>
      <translation>La palabra del archivo de enteros donde empieza el buzón. Rango: 0 a 234; por defecto 0. Debe coincidir con la lógica ladder.</translation>
    </message>
    <message>
      <source>Take the address from dtsa.txt</source>
      <translation>Tomar la dirección de dtsa.txt</translation>
    </message>
    <message>
      <source>When ticked, the processor's address is read from the station-address file dtsa.txt instead of being built from driver and station. Default: off.</source>
      <translation>Si está marcada, la dirección del procesador se lee del archivo de direcciones de estación dtsa.txt en lugar de formarse a partir del driver y la estación. Por defecto: desactivado.</translation>
    </message>
    <message>
      <source>Keep these settings for the next start</source>
      <translation>Conservar estos ajustes para el próximo arranque</translation>
    </message>
    <message>
      <source>Writes the connection settings to the settings file. If they changed, the next page reads the parameters and version afresh from the card now addressed.</source>
      <translation>Escribe los ajustes de conexión en el archivo de ajustes. Si han cambiado, la página siguiente vuelve a leer los parámetros y la versión de la tarjeta ahora direccionada.</translation>
    </message>
    <message>
      <source>Look for the card in slots 1 to 30</source>
      <translation>Buscar la tarjeta en las ranuras 1 a 30</translation>
    </message>
    <message>
      <source>Asks each slot of the processor addressed, 1 to 30, for the card, and names the slot where one answers. Nothing is written.</source>
      <translation>Pregunta por la tarjeta a cada ranura, de 1 a 30, del procesador direccionado, e indica la ranura en la que responde una. No se escribe nada.</translation>
    </message>
    <message>
      <source>Lists every card that answers in slots 1 to 30 of the processor addressed, with its version, serial number and weight. Nothing is written.</source>
      <translation>Lista cada tarjeta que responde en las ranuras 1 a 30 del procesador direccionado, con su versión, número de serie y peso. No se escribe nada.</translation>
    </message>
    <message>
      <source>The cards the rack scan found</source>
      <translation>Las tarjetas que encontró la exploración del rack</translation>
    </message>
    <message>
      <source>One line per card that answered: slot, version, serial number and gross weight. Choose one and press Use slot to address it.</source>
      <translation>Una línea por cada tarjeta que respondió: ranura, versión, número de serie y peso bruto. Elija una y pulse Usar ranura para direccionarla.</translation>
    </message>
    <message>
      <source>Address the card chosen in the list</source>
      <translation>Direccionar la tarjeta elegida en la lista</translation>
    </message>
    <message>
      <source>Puts the chosen card's slot into the slot field; the next command goes to that card.</source>
      <translation>Pone la ranura de la tarjeta elegida en el campo de ranura; la próxima orden va a esa tarjeta.</translation>
    </message>
    <message>
      <source>The drivers of the Drivers file</source>
      <translation>Los drivers del archivo de drivers</translation>
    </message>
    <message>
      <source>Each connection the program can use: choose one to see and change its settings.</source>
      <translation>Cada conexión que puede usar el programa: elija una para ver y cambiar sus ajustes.</translation>
    </message>
    <message>
      <source>Add an EtherNet/IP connection</source>
      <translation>Añadir una conexión EtherNet/IP</translation>
    </message>
    <message>
      <source>Adds a driver that reaches the processor over the network by EtherNet/IP, with the default port 44818.</source>
      <translation>Añade un driver que llega al procesador por la red mediante EtherNet/IP, con el puerto por defecto 44818.</translation>
    </message>
    <message>
      <source>Add a DF1 serial connection</source>
      <translation>Añadir una conexión serie DF1</translation>
    </message>
    <message>
      <source>Adds a driver that reaches the processor over a serial DF1 line, with 19200 baud, no parity and the CRC checksum.</source>
      <translation>Añade un driver que llega al procesador por una línea serie DF1, con 19200 baudios, sin paridad y con suma de comprobación CRC.</translation>
    </message>
    <message>
      <source>Remove the chosen driver</source>
      <translation>Quitar el driver elegido</translation>
    </message>
    <message>
      <source>Removes the chosen driver from the file when the changes are applied.</source>
      <translation>Quita el driver elegido del archivo cuando se aplican los cambios.</translation>
    </message>
    <message>
      <source>The driver's name, as the Comm Setup page lists it</source>
      <translation>El nombre del driver, tal como lo lista la página Comunicación</translation>
    </message>
    <message>
      <source>A name of your choice, different from the other drivers'.</source>
      <translation>Un nombre de su elección, distinto del de los demás drivers.</translation>
    </message>
    <message>
      <source>Address or host name of the processor</source>
      <translation>Dirección o nombre de host del procesador</translation>
    </message>
    <message>
      <source>The IP address or host name of the processor's EtherNet/IP port.</source>
      <translation>La dirección IP o el nombre de host del puerto EtherNet/IP del procesador.</translation>
    </message>
    <message>
      <source>Look for processors on the network</source>
      <translation>Buscar procesadores en la red</translation>
    </message>
    <message>
      <source>Asks the local network which EtherNet/IP devices answer, and lets you pick one.</source>
      <translation>Pregunta en la red local qué dispositivos EtherNet/IP responden y le deja elegir uno.</translation>
    </message>
    <message>
      <source>TCP port, 1 to 65535</source>
      <translation>Puerto TCP, 1 a 65535</translation>
    </message>
    <message>
      <source>The TCP port of EtherNet/IP on the processor. Range: 1 to 65535; default 44818.</source>
      <translation>El puerto TCP de EtherNet/IP en el procesador. Rango: 1 a 65535; por defecto 44818.</translation>
    </message>
    <message>
      <source>The serial device of the DF1 line</source>
      <translation>El dispositivo serie de la línea DF1</translation>
    </message>
    <message>
      <source>The serial port the DF1 line is on, such as /dev/ttyUSB0. The program must be allowed to open it.</source>
      <translation>El puerto serie en el que está la línea DF1, por ejemplo /dev/ttyUSB0. El programa debe tener permiso para abrirlo.</translation>
    </message>
    <message>
      <source>Speed of the serial line</source>
      <translation>Velocidad de la línea serie</translation>
    </message>
    <message>
      <source>The baud rate, the same as set in the processor's channel configuration. Default 19200.</source>
      <translation>La velocidad en baudios, la misma que en la configuración del canal del procesador. Por defecto 19200.</translation>
    </message>
    <message>
      <source>Parity of the serial line</source>
      <translation>Paridad de la línea serie</translation>
    </message>
    <message>
      <source>None, even or odd, the same as the processor's channel. Default: none.</source>
      <translation>Ninguna, par o impar, la misma que el canal del procesador. Por defecto: ninguna.</translation>
    </message>
    <message>
      <source>Checksum of the DF1 frames</source>
      <translation>Suma de comprobación de las tramas DF1</translation>
    </message>
    <message>
      <source>CRC or BCC, the same as the processor's channel. Default: CRC.</source>
      <translation>CRC o BCC, la misma que el canal del procesador. Por defecto: CRC.</translation>
    </message>
    <message>
      <source>This program's node number on the DF1 line, 0 to 254</source>
      <translation>El número de nodo de este programa en la línea DF1, 0 a 254</translation>
    </message>
    <message>
      <source>The source address written into every frame sent. Range: 0 to 254; default 0.</source>
      <translation>La dirección de origen que se escribe en cada trama enviada. Rango: 0 a 254; por defecto 0.</translation>
    </message>
    <message>
      <source>Try the connection now</source>
      <translation>Probar la conexión ahora</translation>
    </message>
    <message>
      <source>Opens the connection with these settings and asks the processor and the card to answer; each check is listed below. Nothing is written.</source>
      <translation>Abre la conexión con estos ajustes y pide al procesador y a la tarjeta que respondan; cada comprobación se lista abajo. No se escribe nada.</translation>
    </message>
    <message>
      <source>What the test found</source>
      <translation>Lo que encontró la prueba</translation>
    </message>
    <message>
      <source>One line per check of the last test, with what was found or why it failed.</source>
      <translation>Una línea por cada comprobación de la última prueba, con lo encontrado o el motivo del fallo.</translation>
    </message>
    <message>
      <source>Save the drivers and use them</source>
      <translation>Guardar los drivers y usarlos</translation>
    </message>
    <message>
      <source>Writes the Drivers file and reopens the drivers with the new settings.</source>
      <translation>Escribe el archivo de drivers y vuelve a abrir los drivers con los nuevos ajustes.</translation>
    </message>
    <message>
      <source>Close the dialog</source>
      <translation>Cerrar el diálogo</translation>
    </message>
    <message>
      <source>Closes the dialog; changes not applied are asked about first.</source>
      <translation>Cierra el diálogo; antes pregunta por los cambios no aplicados.</translation>
    </message>
    <message>
      <source>Where the scale stands: plant, site or address</source>
      <translation>Dónde está la báscula: planta, emplazamiento o dirección</translation>
    </message>
    <message>
      <source>Printed on the certificate and remembered for this card, so that the next certificate of the card shows it again. The card is not told.</source>
      <translation>Se imprime en el certificado y se recuerda para esta tarjeta, de modo que el próximo certificado de la tarjeta lo vuelva a mostrar. La tarjeta no se entera.</translation>
    </message>
    <message>
      <source>The scale's tag or number at the site</source>
      <translation>La etiqueta o el número de la báscula en el emplazamiento</translation>
    </message>
    <message>
      <source>The name the plant knows the scale by, printed on the certificate and remembered for this card. The card is not told.</source>
      <translation>El nombre con el que la planta conoce la báscula, impreso en el certificado y recordado para esta tarjeta. La tarjeta no se entera.</translation>
    </message>
    <message>
      <source>Whom the calibration is for</source>
      <translation>Para quién es la calibración</translation>
    </message>
    <message>
      <source>Printed on the certificate beside the customer's signature line and remembered for this card. The card is not told.</source>
      <translation>Se imprime en el certificado junto a la línea de firma del cliente y se recuerda para esta tarjeta. La tarjeta no se entera.</translation>
    </message>
    <message>
      <source>Who tested and calibrated the scale</source>
      <translation>Quién probó y calibró la báscula</translation>
    </message>
    <message>
      <source>Printed on the certificate beside the technician's signature line and remembered for this card. The card is not told.</source>
      <translation>Se imprime en el certificado junto a la línea de firma del técnico y se recuerda para esta tarjeta. La tarjeta no se entera.</translation>
    </message>
    <message>
      <source>Remember these and write the certificate</source>
      <translation>Recordar estos datos y escribir el certificado</translation>
    </message>
    <message>
      <source>Keeps the four entries for this card and writes the certificate to the file chosen. Nothing is sent to the card.</source>
      <translation>Guarda los cuatro datos para esta tarjeta y escribe el certificado en el archivo elegido. No se envía nada a la tarjeta.</translation>
    </message>
    <message>
      <source>Write no certificate</source>
      <translation>No escribir ningún certificado</translation>
    </message>
    <message>
      <source>Closes the dialog: no certificate is written and the entries remembered stay as they were.</source>
      <translation>Cierra el diálogo: no se escribe ningún certificado y los datos recordados quedan como estaban.</translation>
    </message>
    <message>
      <source>The card's serial number</source>
      <translation>El número de serie de la tarjeta</translation>
    </message>
    <message>
      <source>The serial number the card holds; Save writes the number shown here to the card and the log.</source>
      <translation>El número de serie que tiene la tarjeta; Guardar escribe el número mostrado aquí en la tarjeta y en el registro.</translation>
    </message>
    <message>
      <source>The card's ADC gain</source>
      <translation>La ganancia del ADC de la tarjeta</translation>
    </message>
    <message>
      <source>The gain of the card's analogue-to-digital converter, as measured by the calibration. A whole number; the calibration checks it against its limits.</source>
      <translation>La ganancia del convertidor analógico-digital de la tarjeta, tal como la midió la calibración. Un número entero; la calibración lo comprueba frente a sus límites.</translation>
    </message>
    <message>
      <source>The card's ADC offset</source>
      <translation>El offset del ADC de la tarjeta</translation>
    </message>
    <message>
      <source>The offset of the card's analogue-to-digital converter, as measured by the calibration. A whole number; the calibration checks it against its limits.</source>
      <translation>El offset del convertidor analógico-digital de la tarjeta, tal como lo midió la calibración. Un número entero; la calibración lo comprueba frente a sus límites.</translation>
    </message>
    <message>
      <source>The excitation current gain</source>
      <translation>La ganancia de la corriente de excitación</translation>
    </message>
    <message>
      <source>The gain that turns the card's current count into milliamperes, from the current steps of the calibration. A wrong value makes the Onboard Inspector's current and resistances wrong.</source>
      <translation>La ganancia que convierte la cuenta de corriente de la tarjeta en miliamperios, a partir de los pasos de corriente de la calibración. Un valor erróneo falsea la corriente y las resistencias del Onboard Inspector.</translation>
    </message>
    <message>
      <source>The excitation current offset</source>
      <translation>El offset de la corriente de excitación</translation>
    </message>
    <message>
      <source>The offset that turns the card's current count into milliamperes, from the current steps of the calibration.</source>
      <translation>El offset que convierte la cuenta de corriente de la tarjeta en miliamperios, a partir de los pasos de corriente de la calibración.</translation>
    </message>
    <message>
      <source>Who runs the calibration, up to five characters</source>
      <translation>Quién realiza la calibración, hasta cinco caracteres</translation>
    </message>
    <message>
      <source>Your name or initials for the calibration log; five characters are kept.</source>
      <translation>Su nombre o iniciales para el registro de calibración; se guardan cinco caracteres.</translation>
    </message>
    <message>
      <source>Run the whole system calibration</source>
      <translation>Realizar toda la calibración del sistema</translation>
    </message>
    <message>
      <source>Runs every step: ADC low and high, the current steps and the Y4 check, then checks the limits and saves. The set-point outputs are forced during the run.</source>
      <translation>Realiza cada paso: ADC bajo y alto, los pasos de corriente y la comprobación Y4; después comprueba los límites y guarda. Las salidas de consigna se fuerzan durante la ejecución.</translation>
    </message>
    <message>
      <source>Read the card's values</source>
      <translation>Leer los valores de la tarjeta</translation>
    </message>
    <message>
      <source>Reads the serial number, ADC gain and offset and current gain and offset from the card. Nothing is written.</source>
      <translation>Lee de la tarjeta el número de serie, la ganancia y el offset del ADC y la ganancia y el offset de corriente. No se escribe nada.</translation>
    </message>
    <message>
      <source>Write the values to the card and log them</source>
      <translation>Escribir los valores en la tarjeta y registrarlos</translation>
    </message>
    <message>
      <source>Writes the values shown to the card, saves them there and adds a row to the calibration log.</source>
      <translation>Escribe los valores mostrados en la tarjeta, los guarda allí y añade una fila al registro de calibración.</translation>
    </message>
    <message>
      <source>The calibration log</source>
      <translation>El registro de calibración</translation>
    </message>
    <message>
      <source>One row per calibration run: serial number, date, operator, the measured values and the pass flags.</source>
      <translation>Una fila por cada calibración: número de serie, fecha, operario, los valores medidos y los indicadores de aprobado.</translation>
    </message>
    <message>
      <source>Goes to the first row of the calibration log.</source>
      <translation>Va a la primera fila del registro de calibración.</translation>
    </message>
    <message>
      <source>Goes to the row before the current one.</source>
      <translation>Va a la fila anterior a la actual.</translation>
    </message>
    <message>
      <source>Goes to the row after the current one.</source>
      <translation>Va a la fila siguiente a la actual.</translation>
    </message>
    <message>
      <source>Goes to the last row of the calibration log.</source>
      <translation>Va a la última fila del registro de calibración.</translation>
    </message>
    <message>
      <source>Adds an empty row to the calibration log to be filled in.</source>
      <translation>Añade una fila vacía al registro de calibración para rellenarla.</translation>
    </message>
    <message>
      <source>Marks the current row of the calibration log as deleted.</source>
      <translation>Marca como borrada la fila actual del registro de calibración.</translation>
    </message>
    <message>
      <source>Lets the current row be changed.</source>
      <translation>Permite cambiar la fila actual.</translation>
    </message>
    <message>
      <source>Stores the changes of the current row in the log file.</source>
      <translation>Guarda en el archivo de registro los cambios de la fila actual.</translation>
    </message>
    <message>
      <source>Drops the changes of the current row.</source>
      <translation>Descarta los cambios de la fila actual.</translation>
    </message>
    <message>
      <source>Reads the calibration log file again.</source>
      <translation>Vuelve a leer el archivo del registro de calibración.</translation>
    </message>
    <message>
      <source>waiting for another program</source>
      <translation>esperando a otro programa</translation>
    </message>
    <message>
      <source>waiting for %1, pid %2</source>
      <translation>esperando a %1, PID %2</translation>
    </message>
    <message>
      <source>Waiting for another program: %1 s</source>
      <translation>Esperando a otro programa: %1 s</translation>
    </message>
    <message>
      <source>Waiting for %1, pid %2: %3 s</source>
      <translation>Esperando a %1, PID %2: %3 s</translation>
    </message>
    <message>
      <source>Waiting for the card: command %1, %2 s of %3</source>
      <translation>Esperando a la tarjeta: comando %1, %2 s de %3</translation>
    </message>
    <message>
      <source>Waiting for another program: command %1, %2 s of %3</source>
      <translation>Esperando a otro programa: comando %1, %2 s de %3</translation>
    </message>
    <message>
      <source>Waiting for %1, pid %2: command %3, %4 s of %5</source>
      <translation>Esperando a %1, PID %2: comando %3, %4 s de %5</translation>
    </message>
    <message>
      <source>processor identity: %1</source>
      <translation>identidad del procesador: %1</translation>
    </message>
    <message>
      <source>processor "%1", revision %2</source>
      <translation>procesador "%1", revisión %2</translation>
    </message>
    <message>
      <source>session registered with %1 port %2</source>
      <translation>sesión registrada en %1 puerto %2</translation>
    </message>
    <message>
      <source>session with %1 port %2: %3</source>
      <translation>sesión con %1 puerto %2: %3</translation>
    </message>
    <message>
      <source>response block in slot %1: %2</source>
      <translation>bloque de respuesta en la ranura %1: %2</translation>
    </message>
    <message>
      <source>response block in slot %1 read</source>
      <translation>bloque de respuesta en la ranura %1 leído</translation>
    </message>
    <message>
      <source>version command in slot %1: %2</source>
      <translation>comando de versión en la ranura %1: %2</translation>
    </message>
    <message>
      <source>card answered in slot %1: %2</source>
      <translation>la tarjeta respondió en la ranura %1: %2</translation>
    </message>
    <message>
      <source>integer-file area %1 read</source>
      <translation>área %1 del archivo de enteros leída</translation>
    </message>
    <message>
      <source>integer-file area %1: %2</source>
      <translation>área %1 del archivo de enteros: %2</translation>
    </message>
    <message>
      <source>driver %1</source>
      <translation>driver %1</translation>
    </message>
    <message>
      <source>the communication library did not start</source>
      <translation>la biblioteca de comunicación no arrancó</translation>
    </message>
    <message>
      <source>the address names no driver of the library</source>
      <translation>la dirección no indica ningún driver de la biblioteca</translation>
    </message>
    <message>
      <source>driver %1: %2</source>
      <translation>driver %1: %2</translation>
    </message>
    <message>
      <source>driver %1 "%2" opens</source>
      <translation>el driver %1 "%2" abre</translation>
    </message>
    <message>
      <source>card found in slot %1</source>
      <translation>tarjeta encontrada en la ranura %1</translation>
    </message>
    <message>
      <source>no card answered in slots %1 to %2</source>
      <translation>ninguna tarjeta respondió en las ranuras %1 a %2</translation>
    </message>
    <message>
      <source>no driver %1</source>
      <translation>ningún driver %1</translation>
    </message>
    <message>
      <source>%1 node %2</source>
      <translation>%1 nodo %2</translation>
    </message>
    <message>
      <source>%1 no node for station %2</source>
      <translation>%1 ningún nodo para la estación %2</translation>
    </message>
    <message>
      <source>slot %1</source>
      <translation>ranura %1</translation>
    </message>
    <message>
      <source>remote %1</source>
      <translation>remoto %1</translation>
    </message>
    <message>
      <source>integer file %1</source>
      <translation>archivo de enteros %1</translation>
    </message>
    <message>
      <source>module file</source>
      <translation>archivo de módulo</translation>
    </message>
    <message>
      <source>not opened</source>
      <translation>sin abrir</translation>
    </message>
    <message>
      <source>failing since %1</source>
      <translation>falla desde %1</translation>
    </message>
    <message>
      <source>working</source>
      <translation>funciona</translation>
    </message>
    <message>
      <source>last reply %1 s ago</source>
      <translation>última respuesta hace %1 s</translation>
    </message>
    <message>
      <source>slot %1   %2   serial %3   gross %4</source>
      <translation>ranura %1   %2   n.º de serie %3   bruto %4</translation>
    </message>
    <message>
      <source>cannot make the folder %1: %2</source>
      <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
      <source>cannot create %1: %2</source>
      <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
      <source>the recording reached its cap of %1 MB in %2 with no older file left to remove</source>
      <translation>el registro alcanzó su límite de %1 MB en %2 sin ningún archivo más antiguo que borrar</translation>
    </message>
    <message>
      <source>cannot remove %1: %2</source>
      <translation>no se puede borrar %1: %2</translation>
    </message>
    <message>
      <source>cannot write %1: %2</source>
      <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
      <source>cannot write %1 to the disk: %2</source>
      <translation>no se puede escribir %1 en el disco: %2</translation>
    </message>
    <message>
      <source>cannot open %1: %2</source>
      <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
      <source>cannot rename %1</source>
      <translation>no se puede cambiar el nombre de %1</translation>
    </message>
    <message>
      <source>the scale interval must be above 0</source>
      <translation>la división de escala debe ser mayor que 0</translation>
    </message>
    <message>
      <source>Max must be above 0</source>
      <translation>Máx. debe ser mayor que 0</translation>
    </message>
    <message>
      <source>the scale interval must not exceed Max</source>
      <translation>la división de escala no debe superar Máx.</translation>
    </message>
    <message>
      <source>the number of load sensors must be 1 to 8</source>
      <translation>el número de células de carga debe ser de 1 a 8</translation>
    </message>
    <message>
      <source>the tolerance must be above 0</source>
      <translation>la tolerancia debe ser mayor que 0</translation>
    </message>
    <message>
      <source>the tolerance must not exceed 100 %</source>
      <translation>la tolerancia no debe superar el 100 %</translation>
    </message>
    <message>
      <source>the test needs at least one load</source>
      <translation>la prueba necesita al menos una carga</translation>
    </message>
    <message>
      <source>every load must be from 0 to Max</source>
      <translation>cada carga debe estar entre 0 y Máx.</translation>
    </message>
    <message>
      <source>the loads must increase</source>
      <translation>las cargas deben ser crecientes</translation>
    </message>
    <message>
      <source>the repeatability load must be above 0 and not exceed Max</source>
      <translation>la carga de repetibilidad debe ser mayor que 0 y no superar Máx.</translation>
    </message>
    <message>
      <source>the eccentricity load must be above 0 and not exceed Max</source>
      <translation>la carga de excentricidad debe ser mayor que 0 y no superar Máx.</translation>
    </message>
    <message>
      <source>a test weight's nominal value must be above 0</source>
      <translation>el valor nominal de una pesa de prueba debe ser mayor que 0</translation>
    </message>
    <message>
      <source>Empty the scale, then %1</source>
      <translation>Descargue la báscula y %1</translation>
    </message>
    <message>
      <source>Place %1, then %2</source>
      <translation>Coloque %1 y %2</translation>
    </message>
    <message>
      <source>Remove the load and place %1 again (loading %2 of 3), then %3</source>
      <translation>Retire la carga, vuelva a colocar %1 (carga %2 de 3) y %3</translation>
    </message>
    <message>
      <source>Place %1 over load sensor %2, then %3</source>
      <translation>Coloque %1 sobre la célula de carga %2 y %3</translation>
    </message>
    <message>
      <source>eccentricity sensor %1</source>
      <translation>excentricidad célula %1</translation>
    </message>
    <message>
      <source>repeatability loading %1</source>
      <translation>repetibilidad carga %1</translation>
    </message>
    <message>
      <source>%1 %2: reading %3, error %4, mpe none above the class's range, %5</source>
      <translation>%1 %2: lectura %3, error %4, emp ninguno por encima del rango de la clase, %5</translation>
    </message>
    <message>
      <source>%1 %2: reading %3, error %4, mpe %5, %6</source>
      <translation>%1 %2: lectura %3, error %4, emp %5, %6</translation>
    </message>
    <message>
      <source>Loads: "%1" is not a weight; separate the loads by blanks or ';'</source>
      <translation>Cargas: "%1" no es un peso; separe las cargas con espacios o ";"</translation>
    </message>
    <message>
      <source>Tolerance: "%1" is not a number</source>
      <translation>Tolerancia: "%1" no es un número</translation>
    </message>
    <message>
      <source>Scale interval e: "%1" is not a number</source>
      <translation>División de escala e: "%1" no es un número</translation>
    </message>
    <message>
      <source>Max: "%1" is not a number</source>
      <translation>Máx.: "%1" no es un número</translation>
    </message>
    <message>
      <source>Repeatability load: "%1" is not a number</source>
      <translation>Carga de repetibilidad: "%1" no es un número</translation>
    </message>
    <message>
      <source>Eccentricity load: "%1" is not a number</source>
      <translation>Carga de excentricidad: "%1" no es un número</translation>
    </message>
    <message>
      <source>Test weight: "%1" is not a number</source>
      <translation>Pesa de prueba: "%1" no es un número</translation>
    </message>
    <message>
      <source>Test weight %1: its certificate number is missing</source>
      <translation>Pesa de prueba %1: falta el número de certificado</translation>
    </message>
  </context>
</TS>
