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
      <source>2. Enter the Cal Low Weight value</source>
      <translation>2. Introduzca el valor del peso Cal Low</translation>
    </message>
    <message>
      <source>3. Click on CalLow button</source>
      <translation>3. Pulse el botón CalLow</translation>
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
      <source>2. Enter value of Cal Low Weight</source>
      <translation>2. Introduzca el valor del peso Cal Low</translation>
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
      <source>&amp;Test weights...</source>
      <translation>&amp;Pesas de prueba...</translation>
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
      <source>Change history</source>
      <translation>Historial de cambios</translation>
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
      <source>Saved to %1.</source>
      <translation>Guardado en %1.</translation>
    </message>
    <message>
      <source> %1 frames of drivers other than ethernet are not in the capture; save as text to keep them.</source>
      <translation> %1 tramas de drivers que no son ethernet no están en la captura; guarde como texto para conservarlas.</translation>
    </message>
    <message>
      <source>Restore card from file</source>
      <translation>Restaurar tarjeta desde archivo</translation>
    </message>
    <message>
      <source>Compare two parameter files</source>
      <translation>Comparar dos archivos de parámetros</translation>
    </message>
    <message>
      <source>Compare card with file</source>
      <translation>Comparar tarjeta con archivo</translation>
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
      <source>should be non-negative</source>
      <translation>no debe ser negativo</translation>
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
      <source>Not saved: %1</source>
      <translation>No guardado: %1</translation>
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
      <source>Unsaved changes</source>
      <translation>Cambios sin guardar</translation>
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
      <source>&lt;-- Press Test to do Onboard Inspector Tests</source>
      <translation>&lt;-- Pulse Probar para las pruebas del Onboard Inspector</translation>
    </message>
    <message>
      <source>combined</source>
      <translation>combinado</translation>
    </message>
    <message>
      <source>sensor %1</source>
      <translation>sensor %1</translation>
    </message>
    <message>
      <source>Tested %1</source>
      <translation>Probado %1</translation>
    </message>
    <message>
      <source>Test weights</source>
      <translation>Pesas de prueba</translation>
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
      <source>&amp;Close</source>
      <translation>&amp;Cerrar</translation>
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
      <source>repeatability spread</source>
      <translation>dispersión de repetibilidad</translation>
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
      <source>The values from before the change are written back and saved on the card.</source>
      <translation>Los valores anteriores al cambio se han reescrito y guardado en la tarjeta.</translation>
    </message>
    <message>
      <source>The card has saved the values it holds.</source>
      <translation>La tarjeta ha guardado los valores que tiene.</translation>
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
  </context>
</TS>
