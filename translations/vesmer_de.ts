<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
  <context>
    <name>Vesmer</name>
    <message>
      <source>Browse for processors</source>
      <translation>Prozessoren suchen</translation>
    </message>
    <message>
      <source>&amp;Host</source>
      <translation>&amp;Host</translation>
    </message>
    <message>
      <source>&amp;Every processor on</source>
      <translation>&amp;Alle Prozessoren an</translation>
    </message>
    <message>
      <source>&amp;Search</source>
      <translation>&amp;Suchen</translation>
    </message>
    <message>
      <source>Address</source>
      <translation>Adresse</translation>
    </message>
    <message>
      <source>Product</source>
      <translation>Produkt</translation>
    </message>
    <message>
      <source>Revision</source>
      <translation>Revision</translation>
    </message>
    <message>
      <source>The processors are asked on UDP port %1.</source>
      <translation>Die Prozessoren werden über UDP-Port %1 abgefragt.</translation>
    </message>
    <message>
      <source>&amp;Use this processor</source>
      <translation>Diesen Prozessor &amp;verwenden</translation>
    </message>
    <message>
      <source>no network to broadcast on</source>
      <translation>kein Netz für einen Broadcast</translation>
    </message>
    <message>
      <source>Type the processor's host name or address first.</source>
      <translation>Zuerst den Hostnamen oder die Adresse des Prozessors eingeben.</translation>
    </message>
    <message>
      <source>Asking %1 ...</source>
      <translation>Frage %1 ab ...</translation>
    </message>
    <message>
      <source>No processor answered from %1 on port %2.</source>
      <translation>Kein Prozessor hat von %1 auf Port %2 geantwortet.</translation>
    </message>
    <message>
      <source>%1 answered. Choose one and press Use.</source>
      <translation>%1 geantwortet. Einen auswählen und Verwenden drücken.</translation>
    </message>
    <message>
      <source>One processor</source>
      <translation>Ein Prozessor hat</translation>
    </message>
    <message>
      <source>%1 processors</source>
      <translation>%1 Prozessoren haben</translation>
    </message>
    <message>
      <source>Calibration date</source>
      <translation>Kalibrierdatum</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Abbrechen</translation>
    </message>
    <message>
      <source>Please enter your initials</source>
      <translation>Bitte Ihre Initialen eingeben</translation>
    </message>
    <message>
      <source>1. Remove all weight from scale or place Cal Low Weight on scale</source>
      <translation>1. Waage vollständig entlasten oder das Cal-Low-Gewicht auflegen</translation>
    </message>
    <message>
      <source>2. Enter value of Cal Low Weight</source>
      <translation>2. Wert des Cal-Low-Gewichts eingeben</translation>
    </message>
    <message>
      <source>3. Click on CalLow button</source>
      <translation>3. Schaltfläche CalLow anklicken</translation>
    </message>
    <message>
      <source>2. Enter the Cal Low Weight value</source>
      <translation>2. Wert des Cal-Low-Gewichts eingeben</translation>
    </message>
    <message>
      <source>4. Click on Save button</source>
      <translation>4. Schaltfläche Speichern anklicken</translation>
    </message>
    <message>
      <source>5. Enter your initials and date</source>
      <translation>5. Initialen und Datum eingeben</translation>
    </message>
    <message>
      <source>4. Place Span Weight on scale</source>
      <translation>4. Spanngewicht auf die Waage legen</translation>
    </message>
    <message>
      <source>5. Enter the Span Weight value</source>
      <translation>5. Wert des Spanngewichts eingeben</translation>
    </message>
    <message>
      <source>6. Click on CalHigh button</source>
      <translation>6. Schaltfläche CalHigh anklicken</translation>
    </message>
    <message>
      <source>7. Click on Save button</source>
      <translation>7. Schaltfläche Speichern anklicken</translation>
    </message>
    <message>
      <source>8. Enter your initials and date</source>
      <translation>8. Initialen und Datum eingeben</translation>
    </message>
    <message>
      <source>1. Place Cal Low Weight on scale</source>
      <translation>1. Cal-Low-Gewicht auf die Waage legen</translation>
    </message>
    <message>
      <source>3. Enter scale Capacity value</source>
      <translation>3. Höchstlast der Waage eingeben</translation>
    </message>
    <message>
      <source>4. Enter scale Sensitivity value</source>
      <translation>4. Empfindlichkeit der Waage eingeben</translation>
    </message>
    <message>
      <source>5. Click on CalLow button</source>
      <translation>5. Schaltfläche CalLow anklicken</translation>
    </message>
    <message>
      <source>6. Click on Save button</source>
      <translation>6. Schaltfläche Speichern anklicken</translation>
    </message>
    <message>
      <source>7. Enter your initials and date</source>
      <translation>7. Initialen und Datum eingeben</translation>
    </message>
    <message>
      <source>Finished reading params</source>
      <translation>Parameter gelesen</translation>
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
      <translation>&amp;Speichern</translation>
    </message>
    <message>
      <source>&amp;Cancel</source>
      <translation>Abbre&amp;chen</translation>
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
      <translation>Letzte Kalibrierung: Hard Cal</translation>
    </message>
    <message>
      <source>Last Calibration was Y4 Cal</source>
      <translation>Letzte Kalibrierung: Y4 Cal</translation>
    </message>
    <message>
      <source>Last Calibration was Soft Cal</source>
      <translation>Letzte Kalibrierung: Soft Cal</translation>
    </message>
    <message>
      <source>Last Calibration was Button Cal</source>
      <translation>Letzte Kalibrierung: Tasten-Kalibrierung</translation>
    </message>
    <message>
      <source>Failure: not enough counts between Span and Low</source>
      <translation>Fehler: zu wenige Counts zwischen Span und Low</translation>
    </message>
    <message>
      <source>Cal Low successfully completed. Place Span Weight on the scale and press the CalHigh button</source>
      <translation>Cal Low erfolgreich abgeschlossen. Spanngewicht auflegen und CalHigh drücken</translation>
    </message>
    <message>
      <source>Cal High successfully completed</source>
      <translation>Cal High erfolgreich abgeschlossen</translation>
    </message>
    <message>
      <source>Calibration failure: unequal loadcell capacities</source>
      <translation>Kalibrierfehler: ungleiche Wägezellen-Nennlasten</translation>
    </message>
    <message>
      <source>Calibration failure: no Y4 loadcell detected</source>
      <translation>Kalibrierfehler: keine Y4-Wägezelle erkannt</translation>
    </message>
    <message>
      <source>Y4 Cal successfully completed</source>
      <translation>Y4 Cal erfolgreich abgeschlossen</translation>
    </message>
    <message>
      <source>Calibration Complete</source>
      <translation>Kalibrierung abgeschlossen</translation>
    </message>
    <message>
      <source>Calibration failure: scale in motion</source>
      <translation>Kalibrierfehler: Waage in Bewegung</translation>
    </message>
    <message>
      <source>Failure. A/D problem</source>
      <translation>Fehler. A/D-Problem</translation>
    </message>
    <message>
      <source>Calibration failure: unknown error</source>
      <translation>Kalibrierfehler: unbekannter Fehler</translation>
    </message>
    <message>
      <source>Perform one of three calibration methods</source>
      <translation>Eines der drei Kalibrierverfahren ausführen</translation>
    </message>
    <message>
      <source>Gross</source>
      <translation>Brutto</translation>
    </message>
    <message>
      <source>Cannot calibrate if Span Weight is less than Cal Low Weight</source>
      <translation>Keine Kalibrierung möglich: Spanngewicht kleiner als Cal-Low-Gewicht</translation>
    </message>
    <message>
      <source>Saving Calibration Values</source>
      <translation>Kalibrierwerte werden gespeichert</translation>
    </message>
    <message>
      <source>Save Completed OK, Reading Params</source>
      <translation>Gespeichert, Parameter werden gelesen</translation>
    </message>
    <message>
      <source>Restoring Old Calibration Values</source>
      <translation>Alte Kalibrierwerte werden wiederhergestellt</translation>
    </message>
    <message>
      <source>Restore Completed OK, reading params</source>
      <translation>Wiederhergestellt, Parameter werden gelesen</translation>
    </message>
    <message>
      <source>Calibration certificate</source>
      <translation>Kalibrierschein</translation>
    </message>
    <message>
      <source>&amp;Site</source>
      <translation>&amp;Standort</translation>
    </message>
    <message>
      <source>Scale &amp;tag</source>
      <translation>Waagen&amp;kennung</translation>
    </message>
    <message>
      <source>&amp;Customer</source>
      <translation>K&amp;unde</translation>
    </message>
    <message>
      <source>T&amp;echnician</source>
      <translation>&amp;Techniker</translation>
    </message>
    <message>
      <source>Card %1: what is typed here is remembered for the card.</source>
      <translation>Karte %1: Was hier eingegeben wird, bleibt für diese Karte gespeichert.</translation>
    </message>
    <message>
      <source>Line</source>
      <translation>Zeile</translation>
    </message>
    <message>
      <source>Time (UTC)</source>
      <translation>Zeit (UTC)</translation>
    </message>
    <message>
      <source>Kind</source>
      <translation>Art</translation>
    </message>
    <message>
      <source>Card</source>
      <translation>Karte</translation>
    </message>
    <message>
      <source>Outcome</source>
      <translation>Ergebnis</translation>
    </message>
    <message>
      <source>User</source>
      <translation>Benutzer</translation>
    </message>
    <message>
      <source>Program</source>
      <translation>Programm</translation>
    </message>
    <message>
      <source>Connection</source>
      <translation>Verbindung</translation>
    </message>
    <message>
      <source>Changes</source>
      <translation>Änderungen</translation>
    </message>
    <message>
      <source>All cards</source>
      <translation>Alle Karten</translation>
    </message>
    <message>
      <source>All kinds</source>
      <translation>Alle Arten</translation>
    </message>
    <message>
      <source>&amp;Card:</source>
      <translation>&amp;Karte:</translation>
    </message>
    <message>
      <source>&amp;Kind:</source>
      <translation>&amp;Art:</translation>
    </message>
    <message>
      <source>%1: line %2 breaks the chain: %3. Lines from there on are not vouched for.</source>
      <translation>%1: Zeile %2 unterbricht die Kette: %3. Für die Zeilen ab dort gibt es keine Gewähr.</translation>
    </message>
    <message>
      <source>%1: chain whole, %2 lines; head %3</source>
      <translation>%1: Kette vollständig, %2 Zeilen; Kopf %3</translation>
    </message>
    <message>
      <source>none</source>
      <translation>keine</translation>
    </message>
    <message>
      <source>card %1: %2 configuration changes, %3 calibrations</source>
      <translation>Karte %1: %2 Konfigurationsänderungen, %3 Kalibrierungen</translation>
    </message>
    <message>
      <source>chain broken here: %1</source>
      <translation>Kette hier unterbrochen: %1</translation>
    </message>
    <message>
      <source>unknown</source>
      <translation>unbekannt</translation>
    </message>
    <message>
      <source>Enter Module Slot #</source>
      <translation>Steckplatz-Nr. eingeben</translation>
    </message>
    <message>
      <source>Enter Station # (octal)</source>
      <translation>Stations-Nr. (oktal)</translation>
    </message>
    <message>
      <source>Cannot read dtsa.txt!</source>
      <translation>dtsa.txt nicht lesbar!</translation>
    </message>
    <message>
      <source>Settings Saved</source>
      <translation>Einstellungen gespeichert</translation>
    </message>
    <message>
      <source>Settings Not Saved</source>
      <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
      <source>No card found in slots 1 to 30</source>
      <translation>Keine Karte in den Steckplätzen 1 bis 30 gefunden</translation>
    </message>
    <message>
      <source>Trying slot %1</source>
      <translation>Versuche Steckplatz %1</translation>
    </message>
    <message>
      <source>The card answers in slot %1. Use slot %1?</source>
      <translation>Die Karte antwortet in Steckplatz %1. Steckplatz %1 übernehmen?</translation>
    </message>
    <message>
      <source>Select Driver</source>
      <translation>Treiber wählen</translation>
    </message>
    <message>
      <source>D&amp;rivers...</source>
      <translation>&amp;Treiber...</translation>
    </message>
    <message>
      <source>Use integer file (required by 5/02,  needs ladder logic support)</source>
      <translation>Integer-Datei verwenden (nötig bei 5/02,  erfordert Kontaktplan-Unterstützung)</translation>
    </message>
    <message>
      <source>Remote?</source>
      <translation>Remote?</translation>
    </message>
    <message>
      <source>Use dtsa.txt file?</source>
      <translation>Datei dtsa.txt verwenden?</translation>
    </message>
    <message>
      <source>F&amp;ind card</source>
      <translation>Karte s&amp;uchen</translation>
    </message>
    <message>
      <source>Rac&amp;k</source>
      <translation>Rac&amp;k</translation>
    </message>
    <message>
      <source>List every card of the processor addressed, slots 1 to 30</source>
      <translation>Alle Karten des adressierten Prozessors auflisten, Steckplätze 1 bis 30</translation>
    </message>
    <message>
      <source>&amp;Use slot</source>
      <translation>Steckplatz ü&amp;bernehmen</translation>
    </message>
    <message>
      <source>File#</source>
      <translation>Datei-Nr.</translation>
    </message>
    <message>
      <source>starting word</source>
      <translation>Anfangswort</translation>
    </message>
    <message>
      <source>Card found in slot %1</source>
      <translation>Karte in Steckplatz %1 gefunden</translation>
    </message>
    <message>
      <source>1 card in slots 1 to 30; choose one and Use slot</source>
      <translation>1 Karte in den Steckplätzen 1 bis 30; auswählen und Steckplatz übernehmen</translation>
    </message>
    <message>
      <source>%1 cards in slots 1 to 30; choose one and Use slot</source>
      <translation>%1 Karten in den Steckplätzen 1 bis 30; eine auswählen und Steckplatz übernehmen</translation>
    </message>
    <message>
      <source>Slot %1 in use; Save keeps it</source>
      <translation>Steckplatz %1 in Gebrauch; Speichern behält ihn bei</translation>
    </message>
    <message>
      <source>Time</source>
      <translation>Zeit</translation>
    </message>
    <message>
      <source>Dir</source>
      <translation>Richtung</translation>
    </message>
    <message>
      <source>Driver</source>
      <translation>Treiber</translation>
    </message>
    <message>
      <source>Summary</source>
      <translation>Übersicht</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>Reply</source>
      <translation>Antwort</translation>
    </message>
    <message>
      <source>Bytes</source>
      <translation>Bytes</translation>
    </message>
    <message>
      <source>Text (*.txt)</source>
      <translation>Text (*.txt)</translation>
    </message>
    <message>
      <source>Wireshark capture (*.pcapng)</source>
      <translation>Wireshark-Mitschnitt (*.pcapng)</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pause</translation>
    </message>
    <message>
      <source>Save...</source>
      <translation>Speichern...</translation>
    </message>
    <message>
      <source>Communication trace</source>
      <translation>Kommunikationsprotokoll</translation>
    </message>
    <message>
      <source>Filter: text in any column, e.g. STS F0 or a TNS</source>
      <translation>Filter: Text in einer beliebigen Spalte, z. B. STS F0 oder eine TNS</translation>
    </message>
    <message>
      <source>%1 entries</source>
      <translation>%1 Einträge</translation>
    </message>
    <message>
      <source>, %1 match the filter</source>
      <translation>, %1 passen zum Filter</translation>
    </message>
    <message>
      <source>; %1 older ones left the trace before they were shown</source>
      <translation>; %1 ältere sind vor der Anzeige aus dem Protokoll gefallen</translation>
    </message>
    <message>
      <source>Paused, %1 new entries waiting. </source>
      <translation>Angehalten, %1 neue Einträge warten. </translation>
    </message>
    <message>
      <source>Save communication trace</source>
      <translation>Kommunikationsprotokoll speichern</translation>
    </message>
    <message>
      <source>Not saved: %1.</source>
      <translation>Nicht gespeichert: %1.</translation>
    </message>
    <message>
      <source> %1 frames of drivers other than ethernet are not in the capture; save as text to keep them.</source>
      <translation> %1 Frames anderer Treiber als Ethernet fehlen im Mitschnitt; als Text speichern, um sie zu behalten.</translation>
    </message>
    <message>
      <source>Compare two parameter files</source>
      <translation>Zwei Parameterdateien vergleichen</translation>
    </message>
    <message>
      <source>Field</source>
      <translation>Feld</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>Einheit</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Datei</translation>
    </message>
    <message>
      <source>%1 and %2 hold the same values.</source>
      <translation>%1 und %2 enthalten dieselben Werte.</translation>
    </message>
    <message>
      <source>%1 fields differ between %2 and %3:</source>
      <translation>%1 Felder unterscheiden sich zwischen %2 und %3:</translation>
    </message>
    <message>
      <source>The card holds the values of %1.</source>
      <translation>Die Karte enthält die Werte aus %1.</translation>
    </message>
    <message>
      <source>Restoring %1 writes these %2 fields to the card and has the card keep them. The factory part of the card stays as it is.</source>
      <translation>Das Wiederherstellen aus %1 schreibt diese %2 Felder in die Karte und lässt sie dort dauerhaft speichern. Der Werksteil der Karte bleibt unverändert.</translation>
    </message>
    <message>
      <source>%1 fields of the card differ from %2:</source>
      <translation>%1 Felder der Karte weichen von %2 ab:</translation>
    </message>
    <message>
      <source>%1 is a backup of another card: serial number %2, this card is %3. Its calibration stays as this card holds it unless you tick the box below.</source>
      <translation>%1 ist die Sicherung einer anderen Karte: Seriennummer %2, diese Karte ist %3. Die Kalibrierung dieser Karte bleibt erhalten, außer Sie setzen unten das Häkchen.</translation>
    </message>
    <message>
      <source>Also restore the other card's calibration:</source>
      <translation>Auch die Kalibrierung der anderen Karte wiederherstellen:</translation>
    </message>
    <message>
      <source>&amp;Restore</source>
      <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
      <source>remote frames</source>
      <translation>Remote-Frames</translation>
    </message>
    <message>
      <source>integer-file frames at N%1:%2</source>
      <translation>Integer-Datei-Frames bei N%1:%2</translation>
    </message>
    <message>
      <source>module-file frames</source>
      <translation>Moduldatei-Frames</translation>
    </message>
    <message>
      <source>Drivers</source>
      <translation>Treiber</translation>
    </message>
    <message>
      <source>The drivers were changed. Apply the changes?</source>
      <translation>Die Treiber wurden geändert. Änderungen übernehmen?</translation>
    </message>
    <message>
      <source>%1 cannot be read; nothing can be saved to it.</source>
      <translation>%1 ist nicht lesbar; darin kann nichts gespeichert werden.</translation>
    </message>
    <message>
      <source>Add &amp;EtherNet/IP</source>
      <translation>&amp;EtherNet/IP hinzufügen</translation>
    </message>
    <message>
      <source>Add &amp;DF1</source>
      <translation>&amp;DF1 hinzufügen</translation>
    </message>
    <message>
      <source>&amp;Remove</source>
      <translation>Ent&amp;fernen</translation>
    </message>
    <message>
      <source>&amp;Test</source>
      <translation>&amp;Testen</translation>
    </message>
    <message>
      <source>&amp;Name</source>
      <translation>&amp;Name</translation>
    </message>
    <message>
      <source>&amp;Apply</source>
      <translation>&amp;Übernehmen</translation>
    </message>
    <message>
      <source>address or host name of the processor</source>
      <translation>Adresse oder Hostname des Prozessors</translation>
    </message>
    <message>
      <source>&amp;Browse...</source>
      <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
      <source>&amp;Port</source>
      <translation>&amp;Port</translation>
    </message>
    <message>
      <source>Serial &amp;device</source>
      <translation>Serielles &amp;Gerät</translation>
    </message>
    <message>
      <source>&amp;Baud</source>
      <translation>&amp;Baud</translation>
    </message>
    <message>
      <source>Pa&amp;rity</source>
      <translation>Pa&amp;rität</translation>
    </message>
    <message>
      <source>&amp;Checksum</source>
      <translation>Prüfs&amp;umme</translation>
    </message>
    <message>
      <source>&amp;Source node</source>
      <translation>&amp;Quellknoten</translation>
    </message>
    <message>
      <source>the adapter now at %1</source>
      <translation>der Adapter jetzt an %1</translation>
    </message>
    <message>
      <source>no serial device found on this computer</source>
      <translation>kein serielles Gerät auf diesem Rechner gefunden</translation>
    </message>
    <message>
      <source>%1 driver</source>
      <translation>%1-Treiber</translation>
    </message>
    <message>
      <source>New %1 driver</source>
      <translation>Neuer %1-Treiber</translation>
    </message>
    <message>
      <source>No driver chosen: add one, or choose one from the list</source>
      <translation>Kein Treiber gewählt: einen hinzufügen oder aus der Liste wählen</translation>
    </message>
    <message>
      <source>Not taken: %1</source>
      <translation>Nicht übernommen: %1</translation>
    </message>
    <message>
      <source>%1 removed; Apply takes it out of drivers.ini.</source>
      <translation>%1 entfernt; Übernehmen löscht ihn aus drivers.ini.</translation>
    </message>
    <message>
      <source>The new driver is dropped.</source>
      <translation>Der neue Treiber wird verworfen.</translation>
    </message>
    <message>
      <source>Testing %1 with station %2, slot %3, %4 (as on Comm Setup)</source>
      <translation>Teste %1 mit Station %2, Steckplatz %3, %4 (wie in Kommunikation)</translation>
    </message>
    <message>
      <source>The card answers through this driver.</source>
      <translation>Die Karte antwortet über diesen Treiber.</translation>
    </message>
    <message>
      <source>The card was not reached through this driver.</source>
      <translation>Die Karte wurde über diesen Treiber nicht erreicht.</translation>
    </message>
    <message>
      <source>The drivers are set up again and the link reopened.</source>
      <translation>Die Treiber sind neu eingerichtet und die Verbindung ist neu geöffnet.</translation>
    </message>
    <message>
      <source>Vesmer sets its drivers up from it when it next starts.</source>
      <translation>Vesmer richtet seine Treiber beim nächsten Start danach ein.</translation>
    </message>
    <message>
      <source>Sys&amp;Cal</source>
      <translation>Sys&amp;Cal</translation>
    </message>
    <message>
      <source>&lt;h3 align="center"&gt;WELCOME TO TALVO ZIDOZEDOZOZ Vesmer&lt;/h3&gt;&lt;p align="center"&gt;&lt;b&gt;CONFIGURATION PROGRAM FOR QM-4410 WEIGH SCALE MODULE&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Before you start, make sure that the QM-4410 module is installed in the rack and entered in the processor's I/O configuration.&lt;/p&gt;&lt;p&gt;In RS Logix 500 the module is configured as an "Other" card with I/O module ID code 13635, and with M0 and M1 lengths of 128.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Fill in the Comm Setup page and save it.&lt;/li&gt;&lt;li&gt;If the scale has not been calibrated, calibrate it on the Calibrate page.&lt;/li&gt;&lt;li&gt;Set up the weighing parameters on the Parameters page.&lt;/li&gt;&lt;li&gt;Read the live weight on the Live Weight page.&lt;/li&gt;&lt;li&gt;Configure the two set-point outputs on the Setpoint page.&lt;/li&gt;&lt;li&gt;Run the Onboard Inspector diagnostic tests: system resistance, sense voltage and current, and the voltage and weight of each load sensor. Testing the individual components needs an OI certified junction box and Y4 certified cable. The scale must be empty for the RTZ (Return To Zero) test.&lt;/li&gt;&lt;li&gt;The Y4 page lists the serial numbers of the load sensors found, or shows that none were found.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;For more information and the latest updates, contact Talvo Zidozedozoz.&lt;/p&gt;</source>
      <translation>&lt;h3 align="center"&gt;WILLKOMMEN BEI TALVO ZIDOZEDOZOZ Vesmer&lt;/h3&gt;&lt;p align="center"&gt;&lt;b&gt;KONFIGURATIONSPROGRAMM FÜR DAS WÄGEMODUL QM-4410&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Vor dem Start sicherstellen, dass das Modul QM-4410 im Rack steckt und in der E/A-Konfiguration des Prozessors eingetragen ist.&lt;/p&gt;&lt;p&gt;In RS Logix 500 wird das Modul als Karte „Other“ mit dem E/A-Modul-ID-Code 13635 und M0- und M1-Längen von 128 konfiguriert.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Die Seite Kommunikation ausfüllen und speichern.&lt;/li&gt;&lt;li&gt;Ist die Waage nicht kalibriert, sie auf der Seite Kalibrieren kalibrieren.&lt;/li&gt;&lt;li&gt;Die Wägeparameter auf der Seite Parameter einstellen.&lt;/li&gt;&lt;li&gt;Das Live-Gewicht auf der Seite Live-Gewicht ablesen.&lt;/li&gt;&lt;li&gt;Die beiden Sollwertausgänge auf der Seite Sollwerte konfigurieren.&lt;/li&gt;&lt;li&gt;Die Diagnosetests des Onboard Inspector ausführen: Systemwiderstand, Sense-Spannung und Strom sowie Spannung und Gewicht jeder Wägezelle. Für die Prüfung der einzelnen Komponenten sind ein OI-zertifizierter Klemmenkasten und ein Y4-zertifiziertes Kabel nötig. Für den RTZ-Test (Return To Zero) muss die Waage leer sein.&lt;/li&gt;&lt;li&gt;Die Seite Y4 listet die Seriennummern der gefundenen Wägezellen auf oder zeigt, dass keine gefunden wurden.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Weitere Informationen und die neuesten Updates erhalten Sie bei Talvo Zidozedozoz.&lt;/p&gt;</translation>
    </message>
    <message>
      <source>Net</source>
      <translation>Netto</translation>
    </message>
    <message>
      <source>Export CSV...</source>
      <translation>CSV exportieren...</translation>
    </message>
    <message>
      <source>Trend</source>
      <translation>Verlauf</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>Weiter</translation>
    </message>
    <message>
      <source>Could not write %1</source>
      <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
      <source>%1 samples written</source>
      <translation>%1 Messwerte geschrieben</translation>
    </message>
    <message>
      <source>Export trend</source>
      <translation>Verlauf exportieren</translation>
    </message>
    <message>
      <source>CSV files (*.csv)</source>
      <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
      <source>No Values Read Yet</source>
      <translation>Noch keine Werte gelesen</translation>
    </message>
    <message>
      <source>Reading Weight          </source>
      <translation>Gewicht wird gelesen          </translation>
    </message>
    <message>
      <source>Trying again...</source>
      <translation>Neuer Versuch...</translation>
    </message>
    <message>
      <source>&amp;Tare</source>
      <translation>&amp;Tarieren</translation>
    </message>
    <message>
      <source>&amp;Zero</source>
      <translation>&amp;Nullstellen</translation>
    </message>
    <message>
      <source>&amp;Retry?</source>
      <translation>&amp;Wiederholen?</translation>
    </message>
    <message>
      <source>ROC Units</source>
      <translation>ROC-Einheit</translation>
    </message>
    <message>
      <source>Doing Tare</source>
      <translation>Tarieren läuft</translation>
    </message>
    <message>
      <source>Doing Zero</source>
      <translation>Nullstellen läuft</translation>
    </message>
    <message>
      <source>should be non-negative</source>
      <translation>darf nicht negativ sein</translation>
    </message>
    <message>
      <source>limit is 1-255</source>
      <translation>Bereich 1-255</translation>
    </message>
    <message>
      <source>limit is 1-1800</source>
      <translation>Bereich 1-1800</translation>
    </message>
    <message>
      <source>Reading Parameters</source>
      <translation>Parameter werden gelesen</translation>
    </message>
    <message>
      <source>Out of Range!</source>
      <translation>Außerhalb des Bereichs!</translation>
    </message>
    <message>
      <source>Unsaved changes</source>
      <translation>Nicht gespeicherte Änderungen</translation>
    </message>
    <message>
      <source>Compare card with file</source>
      <translation>Karte mit Datei vergleichen</translation>
    </message>
    <message>
      <source>Restore card from file</source>
      <translation>Karte aus Datei wiederherstellen</translation>
    </message>
    <message>
      <source>Saved to %1.</source>
      <translation>Gespeichert in %1.</translation>
    </message>
    <message>
      <source>&amp;Test weights...</source>
      <translation>Prüf&amp;gewichte...</translation>
    </message>
    <message>
      <source>Calibrated by:(2 initials)</source>
      <translation>Kalibriert von:(2 Initialen)</translation>
    </message>
    <message>
      <source>on day</source>
      <translation>am Tag</translation>
    </message>
    <message>
      <source>month</source>
      <translation>Monat</translation>
    </message>
    <message>
      <source>year</source>
      <translation>Jahr</translation>
    </message>
    <message>
      <source>Not saved: %1</source>
      <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
      <source>Parameter file %1</source>
      <translation>Parameterdatei %1</translation>
    </message>
    <message>
      <source>Save &amp;As...</source>
      <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
      <source>%1 names no card (a file of the first format). No card is reached while it is edited.</source>
      <translation>%1 nennt keine Karte (eine Datei des ersten Formats). Während der Bearbeitung wird keine Karte angesprochen.</translation>
    </message>
    <message>
      <source>%1: card %2, %3, backed up %4 over %5. No card is reached while it is edited.</source>
      <translation>%1: Karte %2, %3, gesichert %4 über %5. Während der Bearbeitung wird keine Karte angesprochen.</translation>
    </message>
    <message>
      <source>"%1" was not taken; the entry marked in red holds the value kept. Type a value it takes, or click again to go on without it.</source>
      <translation>„%1“ wurde nicht übernommen; das rot markierte Feld zeigt den beibehaltenen Wert. Geben Sie einen zulässigen Wert ein, oder klicken Sie erneut, um ohne ihn fortzufahren.</translation>
    </message>
    <message>
      <source>Saved to %1. File &gt; Restore card from file... writes it to a card.</source>
      <translation>Gespeichert in %1. Datei &gt; Karte aus Datei wiederherstellen... schreibt sie in eine Karte.</translation>
    </message>
    <message>
      <source>Save parameter file as</source>
      <translation>Parameterdatei speichern unter</translation>
    </message>
    <message>
      <source>Not closed: %1</source>
      <translation>Nicht geschlossen: %1</translation>
    </message>
    <message>
      <source>The parameter file has changes that are not saved.</source>
      <translation>Die Parameterdatei hat nicht gespeicherte Änderungen.</translation>
    </message>
    <message>
      <source>Save writes them to a new file; Discard drops them.</source>
      <translation>Speichern schreibt sie in eine neue Datei; Verwerfen verwirft sie.</translation>
    </message>
    <message>
      <source>Parameter backups (*.backup);;All files (*)</source>
      <translation>Parametersicherungen (*.backup);;Alle Dateien (*)</translation>
    </message>
    <message>
      <source>Re&amp;cord...</source>
      <translation>Auf&amp;zeichnen...</translation>
    </message>
    <message>
      <source>Not recording: %1</source>
      <translation>Keine Aufzeichnung: %1</translation>
    </message>
    <message>
      <source>Recorded %1 polls, %2 failed, to %3 (%4)</source>
      <translation>%1 Abfragen aufgezeichnet, %2 fehlgeschlagen, in %3 (%4)</translation>
    </message>
    <message>
      <source>Recording stopped: %1</source>
      <translation>Aufzeichnung beendet: %1</translation>
    </message>
    <message>
      <source>Stop Re&amp;cording</source>
      <translation>Aufzeichnung be&amp;enden</translation>
    </message>
    <message>
      <source>Recording to %1: %2, %3</source>
      <translation>Aufzeichnung in %1: %2, %3</translation>
    </message>
    <message>
      <source>Record to folder</source>
      <translation>Aufzeichnen in Ordner</translation>
    </message>
    <message>
      <source>No changes to cancel</source>
      <translation>Keine Änderungen zu verwerfen</translation>
    </message>
    <message>
      <source>Parameters read</source>
      <translation>Parameter gelesen</translation>
    </message>
    <message>
      <source>ROC</source>
      <translation>ROC</translation>
    </message>
    <message>
      <source>Setpoint %1</source>
      <translation>Sollwert %1</translation>
    </message>
    <message>
      <source>Preact should be non-negative</source>
      <translation>Vorhalt darf nicht negativ sein</translation>
    </message>
    <message>
      <source>Deadband should be non-negative</source>
      <translation>Totband darf nicht negativ sein</translation>
    </message>
    <message>
      <source>Setpoint Mode</source>
      <translation>Sollwert-Modus</translation>
    </message>
    <message>
      <source>Value Units</source>
      <translation>Wert bezogen auf</translation>
    </message>
    <message>
      <source>sensor %1</source>
      <translation>Sensor %1</translation>
    </message>
    <message>
      <source>combined</source>
      <translation>gesamt</translation>
    </message>
    <message>
      <source>&lt;-- Press Test to do Onboard Inspector Tests</source>
      <translation>&lt;-- Testen drücken für die Onboard-Inspector-Tests</translation>
    </message>
    <message>
      <source>Tested %1</source>
      <translation>Geprüft %1</translation>
    </message>
    <message>
      <source>The test will be kept in the change history %1.</source>
      <translation>Der Test wird in der Änderungshistorie festgehalten, %1.</translation>
    </message>
    <message>
      <source>Set-up</source>
      <translation>Einrichtung</translation>
    </message>
    <message>
      <source>Class III, initial verification</source>
      <translation>Klasse III, Ersteichung</translation>
    </message>
    <message>
      <source>Class III, in service</source>
      <translation>Klasse III, im Betrieb</translation>
    </message>
    <message>
      <source>Class IIII, initial verification</source>
      <translation>Klasse IIII, Ersteichung</translation>
    </message>
    <message>
      <source>Class IIII, in service</source>
      <translation>Klasse IIII, im Betrieb</translation>
    </message>
    <message>
      <source>Process tolerance, % of the load</source>
      <translation>Prozesstoleranz, % der Last</translation>
    </message>
    <message>
      <source>Process tolerance, fixed weight</source>
      <translation>Prozesstoleranz, festes Gewicht</translation>
    </message>
    <message>
      <source>&amp;Tolerance</source>
      <translation>&amp;Toleranz</translation>
    </message>
    <message>
      <source>Tolerance &amp;value</source>
      <translation>Tolera&amp;nzwert</translation>
    </message>
    <message>
      <source>Scale &amp;interval e</source>
      <translation>Teilungswert &amp;e</translation>
    </message>
    <message>
      <source>&amp;Max</source>
      <translation>&amp;Max</translation>
    </message>
    <message>
      <source>Load &amp;sensors</source>
      <translation>Wäge&amp;zellen</translation>
    </message>
    <message>
      <source>The loads of the increasing run, separated by blanks or ';'</source>
      <translation>Die Lasten der steigenden Reihe, getrennt durch Leerzeichen oder ';'</translation>
    </message>
    <message>
      <source>&amp;Loads</source>
      <translation>&amp;Lasten</translation>
    </message>
    <message>
      <source>Loaded three times; empty for no repeatability steps</source>
      <translation>Dreimal aufgelegt; leer für keine Wiederholbarkeitsschritte</translation>
    </message>
    <message>
      <source>&amp;Repeatability load</source>
      <translation>W&amp;iederholbarkeitslast</translation>
    </message>
    <message>
      <source>Placed over each load sensor in turn; empty for no eccentricity steps</source>
      <translation>Nacheinander über jede Wägezelle gelegt; leer für keine Exzentrizitätsschritte</translation>
    </message>
    <message>
      <source>&amp;Eccentricity load</source>
      <translation>E&amp;xzentrizitätslast</translation>
    </message>
    <message>
      <source>Test wei&amp;ghts</source>
      <translation>&amp;Prüfgewichte</translation>
    </message>
    <message>
      <source>St&amp;art test</source>
      <translation>Test st&amp;arten</translation>
    </message>
    <message>
      <source>Nominal (%1)</source>
      <translation>Nennwert (%1)</translation>
    </message>
    <message>
      <source>Certificate</source>
      <translation>Zertifikat</translation>
    </message>
    <message>
      <source>A&amp;dd weight</source>
      <translation>Gewicht hinzu&amp;fügen</translation>
    </message>
    <message>
      <source>Remove weig&amp;ht</source>
      <translation>Gewicht entfe&amp;rnen</translation>
    </message>
    <message>
      <source>Step</source>
      <translation>Schritt</translation>
    </message>
    <message>
      <source>Enter the set-up, then click Start test.</source>
      <translation>Einrichtung eingeben, dann Test starten klicken.</translation>
    </message>
    <message>
      <source>&amp;Weigh</source>
      <translation>&amp;Wiegen</translation>
    </message>
    <message>
      <source>Load (%1)</source>
      <translation>Last (%1)</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>Anzeige</translation>
    </message>
    <message>
      <source>Error</source>
      <translation>Fehler</translation>
    </message>
    <message>
      <source>mpe</source>
      <translation>Fehlergrenze</translation>
    </message>
    <message>
      <source>Result</source>
      <translation>Ergebnis</translation>
    </message>
    <message>
      <source>repeatability spread</source>
      <translation>Streuung Wiederholbarkeit</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>&amp;Schließen</translation>
    </message>
    <message>
      <source>click Weigh</source>
      <translation>Wiegen klicken</translation>
    </message>
    <message>
      <source>Waiting for a stable reading...</source>
      <translation>Warte auf eine stabile Anzeige...</translation>
    </message>
    <message>
      <source>Click Weigh to read again.</source>
      <translation>Wiegen klicken, um erneut zu lesen.</translation>
    </message>
    <message>
      <source>Verdict: PASS</source>
      <translation>Ergebnis: PASS</translation>
    </message>
    <message>
      <source>Verdict: FAIL</source>
      <translation>Ergebnis: FAIL</translation>
    </message>
    <message>
      <source>The test is done.</source>
      <translation>Der Test ist beendet.</translation>
    </message>
    <message>
      <source>Kept in the change history, %1.</source>
      <translation>In der Änderungshistorie festgehalten, %1.</translation>
    </message>
    <message>
      <source>The test was not kept in the change history: %1</source>
      <translation>Der Test wurde nicht in der Änderungshistorie festgehalten: %1</translation>
    </message>
    <message>
      <source>A change of this card failed part-way: the card took the values below, not yet saved, before it ended.

%1, line %2 of the change history
begun %3 by %4 on %5 with %6
</source>
      <translation>Eine Änderung dieser Karte ist mittendrin gescheitert: die Karte hat die unten stehenden Werte übernommen, noch nicht gespeichert, bevor sie abbrach.

%1, Zeile %2 der Änderungshistorie
begonnen %3 von %4 auf %5 mit %6
</translation>
    </message>
    <message>
      <source>A change of this card did not finish: its outcome is unknown.

%1, line %2 of the change history
begun %3 by %4 on %5 with %6
</source>
      <translation>Eine Änderung dieser Karte wurde nicht abgeschlossen: ihr Ergebnis ist unbekannt.

%1, Zeile %2 der Änderungshistorie
begonnen %3 von %4 auf %5 mit %6
</translation>
    </message>
    <message>
      <source>Unfinished change</source>
      <translation>Nicht abgeschlossene Änderung</translation>
    </message>
    <message>
      <source>
The card may hold the new values without having saved them: it would lose them at its next power-up.</source>
      <translation>
Die Karte enthält die neuen Werte womöglich, ohne sie gespeichert zu haben: beim nächsten Einschalten wären sie verloren.</translation>
    </message>
    <message>
      <source>&amp;Save what the card holds</source>
      <translation>Werte der Karte &amp;speichern</translation>
    </message>
    <message>
      <source>&amp;Write back the values from before</source>
      <translation>Vorherige Werte &amp;zurückschreiben</translation>
    </message>
    <message>
      <source>&amp;Later</source>
      <translation>S&amp;päter</translation>
    </message>
    <message>
      <source>The change history cannot be read: %1</source>
      <translation>Die Änderungshistorie ist nicht lesbar: %1</translation>
    </message>
    <message>
      <source>The change stays unfinished: %1</source>
      <translation>Die Änderung bleibt unabgeschlossen: %1</translation>
    </message>
    <message>
      <source>%1: cancelling</source>
      <translation>%1: wird abgebrochen</translation>
    </message>
    <message>
      <source>Reading Serial Numbers</source>
      <translation>Seriennummern werden gelesen</translation>
    </message>
    <message>
      <source>Y4 Serial Numbers</source>
      <translation>Y4-Seriennummern</translation>
    </message>
    <message>
      <source>&amp;Refresh</source>
      <translation>Ak&amp;tualisieren</translation>
    </message>
    <message>
      <source>Load sensor #%1</source>
      <translation>Wägezelle Nr. %1</translation>
    </message>
    <message>
      <source>%1 sensors, %2 J-Box switches</source>
      <translation>%1 Sensoren, %2 J-Box-Schalter</translation>
    </message>
    <message>
      <source>Configuration, calibration and monitoring of the QM-4410 weigh-scale card.</source>
      <translation>Konfiguration, Kalibrierung und Überwachung der Wägekarte QM-4410.</translation>
    </message>
    <message>
      <source>Version %1</source>
      <translation>Version %1</translation>
    </message>
    <message>
      <source>Build: %1</source>
      <translation>Build: %1</translation>
    </message>
    <message>
      <source>Built with:</source>
      <translation>Erstellt mit:</translation>
    </message>
    <message>
      <source>The card holds the values of %1 already.</source>
      <translation>Die Karte enthält die Werte aus %1 bereits.</translation>
    </message>
    <message>
      <source>Cannot read %1</source>
      <translation>%1 ist nicht lesbar</translation>
    </message>
    <message>
      <source>%1 is refused: %2</source>
      <translation>%1 abgelehnt: %2</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <translation>&amp;Datei</translation>
    </message>
    <message>
      <source>&amp;Back up card to file...</source>
      <translation>Karte in Datei &amp;sichern...</translation>
    </message>
    <message>
      <source>&amp;Compare card with file...</source>
      <translation>Karte mit Datei &amp;vergleichen...</translation>
    </message>
    <message>
      <source>&amp;Restore card from file...</source>
      <translation>Karte aus Datei &amp;wiederherstellen...</translation>
    </message>
    <message>
      <source>&amp;Export report...</source>
      <translation>Bericht &amp;exportieren...</translation>
    </message>
    <message>
      <source>Export ca&amp;libration certificate...</source>
      <translation>&amp;Kalibrierschein exportieren...</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>D&amp;rucken...</translation>
    </message>
    <message>
      <source>&amp;Drivers...</source>
      <translation>&amp;Treiber...</translation>
    </message>
    <message>
      <source>&amp;Save page</source>
      <translation>Seite s&amp;peichern</translation>
    </message>
    <message>
      <source>&amp;Quit</source>
      <translation>&amp;Beenden</translation>
    </message>
    <message>
      <source>A calibration waits for its Save on the Calibrate page: save or cancel it first.</source>
      <translation>Auf der Seite Kalibrieren wartet eine Kalibrierung auf Speichern: zuerst speichern oder abbrechen.</translation>
    </message>
    <message>
      <source>%1 is a backup of card %2, not of this card (%3).</source>
      <translation>%1 ist eine Sicherung der Karte %2, nicht dieser Karte (%3).</translation>
    </message>
    <message>
      <source>Restore failed: %1</source>
      <translation>Wiederherstellen fehlgeschlagen: %1</translation>
    </message>
    <message>
      <source>%1 fields restored from %2 and saved on the card.</source>
      <translation>%1 Felder aus %2 wiederhergestellt und in der Karte gespeichert.</translation>
    </message>
    <message>
      <source>Back up card to file</source>
      <translation>Karte in Datei sichern</translation>
    </message>
    <message>
      <source>Export report</source>
      <translation>Bericht exportieren</translation>
    </message>
    <message>
      <source>Export calibration certificate</source>
      <translation>Kalibrierschein exportieren</translation>
    </message>
    <message>
      <source>Manual</source>
      <translation>Handbuch</translation>
    </message>
    <message>
      <source>The manual is not installed. It is looked for at:
</source>
      <translation>Das Handbuch ist nicht installiert. Gesucht wird es unter:
</translation>
    </message>
    <message>
      <source>No program could be started to show the manual. Open it in a web browser:
</source>
      <translation>Es ließ sich kein Programm zum Anzeigen des Handbuchs starten. Im Webbrowser öffnen:
</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <translation>&amp;Hilfe</translation>
    </message>
    <message>
      <source>&amp;Manual</source>
      <translation>&amp;Handbuch</translation>
    </message>
    <message>
      <source>What's &amp;This?</source>
      <translation>&amp;Direkthilfe</translation>
    </message>
    <message>
      <source>&amp;Keyboard shortcuts</source>
      <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
      <source>Keyboard shortcuts</source>
      <translation>Tastenkürzel</translation>
    </message>
    <message>
      <source>&amp;About Vesmer</source>
      <translation>Ü&amp;ber Vesmer</translation>
    </message>
    <message>
      <source>About Vesmer</source>
      <translation>Über Vesmer</translation>
    </message>
    <message>
      <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
      <translation>Strg+Tab, Strg+Umschalt+Tab</translation>
    </message>
    <message>
      <source>Next page, previous page</source>
      <translation>Nächste Seite, vorige Seite</translation>
    </message>
    <message>
      <source>Alt+underlined letter</source>
      <translation>Alt+unterstrichener Buchstabe</translation>
    </message>
    <message>
      <source>Presses that button or chooses that item on the page shown</source>
      <translation>Drückt diese Schaltfläche oder wählt diesen Eintrag auf der angezeigten Seite</translation>
    </message>
    <message>
      <source>Takes the value typed in a box, as leaving the box does</source>
      <translation>Übernimmt den eingegebenen Wert, wie das Verlassen des Feldes</translation>
    </message>
    <message>
      <source>Calibrate page: Cancel, while a calibration waits for Save or Cancel</source>
      <translation>Seite Kalibrieren: Abbrechen, solange eine Kalibrierung auf Speichern oder Abbrechen wartet</translation>
    </message>
    <message>
      <source>Talvo Vesmer</source>
      <translation>Talvo Vesmer</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>&amp;Ansicht</translation>
    </message>
    <message>
      <source>&amp;Communication trace</source>
      <translation>&amp;Kommunikationsprotokoll</translation>
    </message>
    <message>
      <source>Change &amp;history</source>
      <translation>Änderungs&amp;historie</translation>
    </message>
    <message>
      <source>&amp;Read page again</source>
      <translation>Seite erneut &amp;lesen</translation>
    </message>
    <message>
      <source>%1, the driver chosen on Comm Setup, is gone: choose another there.</source>
      <translation>%1, der in Kommunikation gewählte Treiber, ist entfernt: dort einen anderen wählen.</translation>
    </message>
    <message>
      <source>%1 is now driver %2: press Save on Comm Setup to keep that.</source>
      <translation>%1 ist jetzt Treiber %2: in Kommunikation Speichern drücken, um das beizubehalten.</translation>
    </message>
    <message>
      <source>Open parameter file</source>
      <translation>Parameterdatei öffnen</translation>
    </message>
    <message>
      <source>Compare two parameter files: the first</source>
      <translation>Zwei Parameterdateien vergleichen: die erste</translation>
    </message>
    <message>
      <source>Compare two parameter files: the second</source>
      <translation>Zwei Parameterdateien vergleichen: die zweite</translation>
    </message>
    <message>
      <source>&amp;Open parameter file...</source>
      <translation>Parameterdatei ö&amp;ffnen...</translation>
    </message>
    <message>
      <source>Compare t&amp;wo parameter files...</source>
      <translation>&amp;Zwei Parameterdateien vergleichen...</translation>
    </message>
    <message>
      <source>Save writes them to the card and has the card keep them; Discard puts back the card's values.</source>
      <translation>Speichern schreibt sie in die Karte und lässt sie dort dauerhaft speichern; Verwerfen stellt die Werte der Karte wieder her.</translation>
    </message>
    <message>
      <source>Calibration not saved</source>
      <translation>Kalibrierung nicht gespeichert</translation>
    </message>
    <message>
      <source>A calibration has been done on the Calibrate page and is not saved yet.</source>
      <translation>Auf der Seite Kalibrieren wurde kalibriert, aber noch nicht gespeichert.</translation>
    </message>
    <message>
      <source>Save stores it in the card with your initials and the date; Undo has the card take its old calibration back; Stay keeps the page.</source>
      <translation>Speichern legt sie mit Ihren Initialen und dem Datum in der Karte ab; Rückgängig lässt die Karte ihre alte Kalibrierung zurücknehmen; Bleiben bleibt auf der Seite.</translation>
    </message>
    <message>
      <source>The span step did not go through, so the calibration cannot be saved: Undo has the card take its old calibration back; Stay keeps the page.</source>
      <translation>Der Span-Schritt ist nicht durchgegangen, die Kalibrierung kann nicht gespeichert werden: Rückgängig lässt die Karte ihre alte Kalibrierung zurücknehmen; Bleiben bleibt auf der Seite.</translation>
    </message>
    <message>
      <source>The %1 page has changes that the card does not hold yet.</source>
      <translation>Die Seite %1 hat Änderungen, die die Karte noch nicht enthält.</translation>
    </message>
    <message>
      <source>Stay</source>
      <translation>Bleiben</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Speichern</translation>
    </message>
    <message>
      <source>Undo</source>
      <translation>Rückgängig</translation>
    </message>
    <message>
      <source>%1: unsaved changes</source>
      <translation>%1: nicht gespeicherte Änderungen</translation>
    </message>
    <message>
      <source>%1: a calibration waits for its Save</source>
      <translation>%1: eine Kalibrierung wartet auf Speichern</translation>
    </message>
    <message>
      <source>The card does not hold all of this window's work yet:

%1

Save it before closing?</source>
      <translation>Die Karte enthält noch nicht alles, was in diesem Fenster bearbeitet wurde:

%1

Vor dem Schließen speichern?</translation>
    </message>
    <message>
      <source>Discard closes the window without saving.</source>
      <translation>Verwerfen schließt das Fenster ohne Speichern.</translation>
    </message>
    <message>
      <source>First record</source>
      <translation>Erster Datensatz</translation>
    </message>
    <message>
      <source>Prior record</source>
      <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
      <source>Next record</source>
      <translation>Nächster Datensatz</translation>
    </message>
    <message>
      <source>Last record</source>
      <translation>Letzter Datensatz</translation>
    </message>
    <message>
      <source>Insert record</source>
      <translation>Datensatz einfügen</translation>
    </message>
    <message>
      <source>Delete record</source>
      <translation>Datensatz löschen</translation>
    </message>
    <message>
      <source>Edit record</source>
      <translation>Datensatz bearbeiten</translation>
    </message>
    <message>
      <source>Post edit</source>
      <translation>Änderung übernehmen</translation>
    </message>
    <message>
      <source>Cancel edit</source>
      <translation>Änderung verwerfen</translation>
    </message>
    <message>
      <source>Refresh data</source>
      <translation>Daten aktualisieren</translation>
    </message>
    <message>
      <source>Delete record?</source>
      <translation>Datensatz löschen?</translation>
    </message>
    <message>
      <source>System Calibration</source>
      <translation>Systemkalibrierung</translation>
    </message>
    <message>
      <source>Serial Number</source>
      <translation>Seriennummer</translation>
    </message>
    <message>
      <source>ADC Gain</source>
      <translation>ADC-Verstärkung</translation>
    </message>
    <message>
      <source>ADC Offset</source>
      <translation>ADC-Offset</translation>
    </message>
    <message>
      <source>I gain</source>
      <translation>I-Verstärkung</translation>
    </message>
    <message>
      <source>I Offset</source>
      <translation>I-Offset</translation>
    </message>
    <message>
      <source>Ca&amp;librate</source>
      <translation>&amp;Kalibrieren</translation>
    </message>
    <message>
      <source>&amp;Read</source>
      <translation>&amp;Lesen</translation>
    </message>
    <message>
      <source>Communication Failure!</source>
      <translation>Kommunikationsfehler!</translation>
    </message>
    <message>
      <source>Could not open RSLINX driver!</source>
      <translation>RSLINX-Treiber nicht zu öffnen!</translation>
    </message>
    <message>
      <source>Parameters Saved    </source>
      <translation>Parameter gespeichert    </translation>
    </message>
    <message>
      <source>Save Failed!        </source>
      <translation>Speichern fehlgeschlagen!        </translation>
    </message>
    <message>
      <source>A/D convertor failure, unable to do test!</source>
      <translation>A/D-Wandler-Ausfall, Test nicht möglich!</translation>
    </message>
    <message>
      <source>Reading            </source>
      <translation>Lese               </translation>
    </message>
    <message>
      <source>Saving Parameters   </source>
      <translation>Parameter werden gespeichert   </translation>
    </message>
    <message>
      <source>Command in Progress</source>
      <translation>Befehl läuft</translation>
    </message>
    <message>
      <source>No Calibration has ever been done</source>
      <translation>Noch nie kalibriert</translation>
    </message>
    <message>
      <source>Cannot write </source>
      <translation>Schreiben nicht möglich: </translation>
    </message>
    <message>
      <source>Parameter image saved to </source>
      <translation>Parameterabbild gespeichert in </translation>
    </message>
    <message>
      <source>Report written to </source>
      <translation>Bericht geschrieben in </translation>
    </message>
    <message>
      <source>Calibration certificate written to </source>
      <translation>Kalibrierschein geschrieben nach </translation>
    </message>
    <message>
      <source>The values from before the change are written back and saved on the card.</source>
      <translation>Die Werte von vor der Änderung sind zurückgeschrieben und in der Karte gespeichert.</translation>
    </message>
    <message>
      <source>The card has saved the values it holds.</source>
      <translation>Die Karte hat ihre aktuellen Werte gespeichert.</translation>
    </message>
    <message>
      <source>Trigger when weight is above setpoint Value</source>
      <translation>Schalten, wenn Gewicht über Sollwert</translation>
    </message>
    <message>
      <source>Trigger when weight is below setpoint Value</source>
      <translation>Schalten, wenn Gewicht unter Sollwert</translation>
    </message>
    <message>
      <source>Force output high</source>
      <translation>Ausgang fest High</translation>
    </message>
    <message>
      <source>Force output low</source>
      <translation>Ausgang fest Low</translation>
    </message>
    <message>
      <source>Trigger on Excitation error</source>
      <translation>Schalten bei Speisefehler</translation>
    </message>
    <message>
      <source>Trigger on not Excitation error</source>
      <translation>Schalten ohne Speisefehler</translation>
    </message>
    <message>
      <source>Intro</source>
      <translation>Start</translation>
    </message>
    <message>
      <source>Live Weight</source>
      <translation>Live-Gewicht</translation>
    </message>
    <message>
      <source>Calibrate</source>
      <translation>Kalibrieren</translation>
    </message>
    <message>
      <source>Parameters</source>
      <translation>Parameter</translation>
    </message>
    <message>
      <source>Setpoint</source>
      <translation>Sollwerte</translation>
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
      <translation>Kommunikation</translation>
    </message>
    <message>
      <source>Test weights</source>
      <translation>Prüfgewichte</translation>
    </message>
    <message>
      <source>Change history</source>
      <translation>Änderungshistorie</translation>
    </message>
    <message>
      <source>Gross Weight</source>
      <translation>Bruttogewicht</translation>
    </message>
    <message>
      <source>Net Weight</source>
      <translation>Nettogewicht</translation>
    </message>
    <message>
      <source>Tare Weight</source>
      <translation>Taragewicht</translation>
    </message>
    <message>
      <source>Motion</source>
      <translation>Bewegung</translation>
    </message>
    <message>
      <source>Excite Error</source>
      <translation>Speisefehler</translation>
    </message>
    <message>
      <source>A/D Conversion Error</source>
      <translation>A/D-Wandlungsfehler</translation>
    </message>
    <message>
      <source>A/D Convertor Failure</source>
      <translation>A/D-Wandler-Ausfall</translation>
    </message>
    <message>
      <source>Relay 1</source>
      <translation>Relais 1</translation>
    </message>
    <message>
      <source>Relay 2</source>
      <translation>Relais 2</translation>
    </message>
    <message>
      <source>Weight Units</source>
      <translation>Gewichtseinheit</translation>
    </message>
    <message>
      <source>Pounds</source>
      <translation>Pfund</translation>
    </message>
    <message>
      <source>Kilograms</source>
      <translation>Kilogramm</translation>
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
      <translation>Nullpunktnachführung ein</translation>
    </message>
    <message>
      <source>Tare Enabled</source>
      <translation>Tarieren frei</translation>
    </message>
    <message>
      <source>Zero Enabled</source>
      <translation>Nullstellen frei</translation>
    </message>
    <message>
      <source>Calibration Method</source>
      <translation>Kalibrierverfahren</translation>
    </message>
    <message>
      <source>Cal Low Weight</source>
      <translation>Cal-Low-Gewicht</translation>
    </message>
    <message>
      <source>Span Weight</source>
      <translation>Spanngewicht</translation>
    </message>
    <message>
      <source>Capacity</source>
      <translation>Höchstlast</translation>
    </message>
    <message>
      <source>Sensitivity (mV/V)</source>
      <translation>Empfindlichkeit (mV/V)</translation>
    </message>
    <message>
      <source>Value</source>
      <translation>Wert</translation>
    </message>
    <message>
      <source>Preact</source>
      <translation>Vorhalt</translation>
    </message>
    <message>
      <source>Deadband</source>
      <translation>Totband</translation>
    </message>
    <message>
      <source>Number of Sensors (JBox only)</source>
      <translation>Anzahl Sensoren (nur JBox)</translation>
    </message>
    <message>
      <source>Loadcell Impedance</source>
      <translation>Wägezellen-Impedanz</translation>
    </message>
    <message>
      <source>Base R</source>
      <translation>R Basis</translation>
    </message>
    <message>
      <source>Read R</source>
      <translation>R gemessen</translation>
    </message>
    <message>
      <source>Test R</source>
      <translation>R Test</translation>
    </message>
    <message>
      <source>Sense V</source>
      <translation>U Sense</translation>
    </message>
    <message>
      <source>Current</source>
      <translation>Strom</translation>
    </message>
    <message>
      <source>System Test</source>
      <translation>Systemtest</translation>
    </message>
    <message>
      <source>Internal Ref</source>
      <translation>Interne Ref.</translation>
    </message>
    <message>
      <source>J Box Ref</source>
      <translation>J-Box-Ref.</translation>
    </message>
    <message>
      <source>No Y4 sensors found</source>
      <translation>Keine Y4-Sensoren gefunden</translation>
    </message>
    <message>
      <source>Failure: MOTION</source>
      <translation>Fehler: BEWEGUNG</translation>
    </message>
    <message>
      <source>Unknown error</source>
      <translation>Unbekannter Fehler</translation>
    </message>
    <message>
      <source>Tare OK</source>
      <translation>Tarieren OK</translation>
    </message>
    <message>
      <source>Tare failed: Not enabled</source>
      <translation>Tarieren fehlgeschlagen: nicht freigegeben</translation>
    </message>
    <message>
      <source>Tare failed, A/D problem</source>
      <translation>Tarieren fehlgeschlagen, A/D-Problem</translation>
    </message>
    <message>
      <source>Zero failed: Out of Zero Tolerance</source>
      <translation>Nullstellen fehlgeschlagen: außerhalb der Nulltoleranz</translation>
    </message>
    <message>
      <source>Zero failed: Not enabled</source>
      <translation>Nullstellen fehlgeschlagen: nicht freigegeben</translation>
    </message>
    <message>
      <source>Zero OK</source>
      <translation>Nullstellen OK</translation>
    </message>
    <message>
      <source>Zero failed. A/D problem</source>
      <translation>Nullstellen fehlgeschlagen. A/D-Problem</translation>
    </message>
    <message>
      <source>Calibration year</source>
      <translation>Kalibrierjahr</translation>
    </message>
    <message>
      <source>Calibration month</source>
      <translation>Kalibriermonat</translation>
    </message>
    <message>
      <source>Calibration day</source>
      <translation>Kalibriertag</translation>
    </message>
    <message>
      <source>Calibrated by (first initial)</source>
      <translation>Kalibriert von (erste Initiale)</translation>
    </message>
    <message>
      <source>Calibrated by (second initial)</source>
      <translation>Kalibriert von (zweite Initiale)</translation>
    </message>
    <message>
      <source>Setpoint Mode and Value Units</source>
      <translation>Sollwert-Modus und Wertbezug</translation>
    </message>
    <message>
      <source>zero</source>
      <translation>Null</translation>
    </message>
    <message>
      <source>increasing</source>
      <translation>steigend</translation>
    </message>
    <message>
      <source>decreasing</source>
      <translation>fallend</translation>
    </message>
    <message>
      <source>repeatability</source>
      <translation>Wiederholbarkeit</translation>
    </message>
    <message>
      <source>eccentricity</source>
      <translation>Exzentrizität</translation>
    </message>
    <message>
      <source>weight test</source>
      <translation>Gewichtsprüfung</translation>
    </message>
    <message>
      <source>as found</source>
      <translation>wie vorgefunden</translation>
    </message>
    <message>
      <source>as left</source>
      <translation>wie hinterlassen</translation>
    </message>
    <message>
      <source>parameters</source>
      <translation>Parameter</translation>
    </message>
    <message>
      <source>restore</source>
      <translation>Wiederherstellung</translation>
    </message>
    <message>
      <source>factory</source>
      <translation>Werkswerte</translation>
    </message>
    <message>
      <source>calibration</source>
      <translation>Kalibrierung</translation>
    </message>
    <message>
      <source>calibration date</source>
      <translation>Kalibrierdatum</translation>
    </message>
    <message>
      <source>calibration restore</source>
      <translation>Wiederherstellung der Kalibrierung</translation>
    </message>
    <message>
      <source>factory run</source>
      <translation>Werkskalibrierung</translation>
    </message>
    <message>
      <source>tare</source>
      <translation>Tara</translation>
    </message>
    <message>
      <source>unfinished change saved</source>
      <translation>nicht abgeschlossene Änderung gespeichert</translation>
    </message>
    <message>
      <source>unfinished change rolled back</source>
      <translation>nicht abgeschlossene Änderung zurückgenommen</translation>
    </message>
    <message>
      <source>done</source>
      <translation>ausgeführt</translation>
    </message>
    <message>
      <source>failed</source>
      <translation>fehlgeschlagen</translation>
    </message>
    <message>
      <source>refused</source>
      <translation>abgelehnt</translation>
    </message>
    <message>
      <source>outcome unknown</source>
      <translation>Ergebnis unbekannt</translation>
    </message>
    <message>
      <source>hard, low</source>
      <translation>Hard, Low</translation>
    </message>
    <message>
      <source>hard, span</source>
      <translation>Hard, Span</translation>
    </message>
    <message>
      <source>soft</source>
      <translation>Soft</translation>
    </message>
    <message>
      <source>not a JSON object</source>
      <translation>kein JSON-Objekt</translation>
    </message>
    <message>
      <source>no "hash" at its end</source>
      <translation>kein „hash“ an ihrem Ende</translation>
    </message>
    <message>
      <source>its text does not match its "hash"</source>
      <translation>ihr Text passt nicht zu ihrem „hash“</translation>
    </message>
    <message>
      <source>its "prev" is not the SHA-256 of the line before</source>
      <translation>ihr „prev“ ist nicht der SHA-256 der Zeile davor</translation>
    </message>
    <message>
      <source>What it means: </source>
      <translation>Bedeutung: </translation>
    </message>
    <message>
      <source>What to check: </source>
      <translation>Zu prüfen: </translation>
    </message>
    <message>
      <source>the processor's network or serial cable, that the processor is powered and in the network, and the driver's settings in the Drivers dialog.</source>
      <translation>das Netzwerk- oder serielle Kabel des Prozessors, ob der Prozessor Spannung hat und im Netzwerk ist, und die Einstellungen des Treibers im Dialog Treiber.</translation>
    </message>
    <message>
      <source>the slot on the Comm Setup page (Find card names the slot that answers), and that the card is in the processor's I/O configuration.</source>
      <translation>der Steckplatz auf der Seite Kommunikation (Karte suchen nennt den Steckplatz, der antwortet) und ob die Karte in der E/A-Konfiguration des Prozessors eingetragen ist.</translation>
    </message>
    <message>
      <source>The processor refused a value of the request.</source>
      <translation>Der Prozessor hat einen Wert der Anfrage abgelehnt.</translation>
    </message>
    <message>
      <source>The processor could not read the address of the request.</source>
      <translation>Der Prozessor konnte die Adresse der Anfrage nicht auswerten.</translation>
    </message>
    <message>
      <source>that the processor is an SLC 500 and the driver reaches the right one.</source>
      <translation>ob der Prozessor eine SLC 500 ist und der Treiber den richtigen erreicht.</translation>
    </message>
    <message>
      <source>The request reaches past the end of the file.</source>
      <translation>Die Anfrage reicht über das Ende der Datei hinaus.</translation>
    </message>
    <message>
      <source>the starting word on the Comm Setup page and the integer file's length.</source>
      <translation>das Anfangswort auf der Seite Kommunikation und die Länge der Integer-Datei.</translation>
    </message>
    <message>
      <source>the processor's faults, then try again.</source>
      <translation>die Fehler des Prozessors, dann erneut versuchen.</translation>
    </message>
    <message>
      <source>The file addressed holds another data type than the request.</source>
      <translation>Die adressierte Datei enthält einen anderen Datentyp als die Anfrage.</translation>
    </message>
    <message>
      <source>that the integer file number on the Comm Setup page names an integer (N) file.</source>
      <translation>ob die Nummer der Integer-Datei auf der Seite Kommunikation eine Integer-Datei (N) bezeichnet.</translation>
    </message>
    <message>
      <source>the processor's documentation for the code shown.</source>
      <translation>die Dokumentation des Prozessors zum angezeigten Code.</translation>
    </message>
    <message>
      <source>Two nodes on the processor's network share a node number.</source>
      <translation>Zwei Knoten im Netzwerk des Prozessors haben dieselbe Knotennummer.</translation>
    </message>
    <message>
      <source>the node numbers of the network.</source>
      <translation>die Knotennummern im Netzwerk.</translation>
    </message>
    <message>
      <source>try again; if it stays, fewer programs talking to the processor at once.</source>
      <translation>erneut versuchen; bleibt der Fehler, weniger Programme gleichzeitig mit dem Prozessor kommunizieren lassen.</translation>
    </message>
    <message>
      <source>that the driver reaches the processor and no other device.</source>
      <translation>ob der Treiber den Prozessor erreicht und kein anderes Gerät.</translation>
    </message>
    <message>
      <source>the driver on the Comm Setup page and the Drivers dialog.</source>
      <translation>der Treiber auf der Seite Kommunikation und der Dialog Treiber.</translation>
    </message>
    <message>
      <source>the driver in the Drivers dialog (Test); the Intro page names why it failed.</source>
      <translation>der Treiber im Dialog Treiber (Testen); die Seite Start nennt den Grund des Fehlers.</translation>
    </message>
    <message>
      <source>the Comm Setup page, and dtsa.txt when it is used.</source>
      <translation>die Seite Kommunikation und, falls verwendet, dtsa.txt.</translation>
    </message>
    <message>
      <source>the driver in the Drivers dialog (Test), and the network or serial line.</source>
      <translation>der Treiber im Dialog Treiber (Testen) sowie das Netzwerk oder die serielle Leitung.</translation>
    </message>
    <message>
      <source>the slot, integer file and starting word on the Comm Setup page.</source>
      <translation>Steckplatz, Integer-Datei und Anfangswort auf der Seite Kommunikation.</translation>
    </message>
    <message>
      <source>that the integer file and starting word on the Comm Setup page are set.</source>
      <translation>ob Integer-Datei und Anfangswort auf der Seite Kommunikation eingetragen sind.</translation>
    </message>
    <message>
      <source>the integer file and starting word on the Comm Setup page.</source>
      <translation>Integer-Datei und Anfangswort auf der Seite Kommunikation.</translation>
    </message>
    <message>
      <source>The processor has no such symbol.</source>
      <translation>Der Prozessor kennt dieses Symbol nicht.</translation>
    </message>
    <message>
      <source>The processor has nothing at the address asked for: most often no card in the slot given, or an integer file that the program lacks.</source>
      <translation>Der Prozessor hat unter der angefragten Adresse nichts: meist steckt keine Karte im angegebenen Steckplatz, oder die Integer-Datei fehlt im Programm.</translation>
    </message>
    <message>
      <source>the slot on the Comm Setup page (Find card names the slot that answers); with the integer file, that the file and its words exist in the processor's program.</source>
      <translation>der Steckplatz auf der Seite Kommunikation (Karte suchen nennt den Steckplatz, der antwortet); mit Integer-Datei, ob die Datei und ihre Wörter im Programm des Prozessors vorhanden sind.</translation>
    </message>
    <message>
      <source>The integer file is shorter than the mailbox needs.</source>
      <translation>Die Integer-Datei ist kürzer, als die Mailbox es braucht.</translation>
    </message>
    <message>
      <source>the length of the integer file in the processor's program and the starting word on the Comm Setup page.</source>
      <translation>die Länge der Integer-Datei im Programm des Prozessors und das Anfangswort auf der Seite Kommunikation.</translation>
    </message>
    <message>
      <source>The processor's state changed during the request, for instance a download.</source>
      <translation>Der Zustand des Prozessors hat sich während der Anfrage geändert, zum Beispiel durch einen Download.</translation>
    </message>
    <message>
      <source>that nobody is downloading to the processor, then try again.</source>
      <translation>ob niemand gerade in den Prozessor lädt, dann erneut versuchen.</translation>
    </message>
    <message>
      <source>The processor does not allow this access.</source>
      <translation>Der Prozessor lässt diesen Zugriff nicht zu.</translation>
    </message>
    <message>
      <source>the processor's protection settings with whoever looks after its program.</source>
      <translation>die Schutzeinstellungen des Prozessors, gemeinsam mit dem für sein Programm Zuständigen.</translation>
    </message>
    <message>
      <source>The processor lacks a resource for the request right now.</source>
      <translation>Dem Prozessor fehlt gerade eine Ressource für die Anfrage.</translation>
    </message>
    <message>
      <source>that no other program holds the processor's resources, then try again.</source>
      <translation>ob kein anderes Programm die Ressourcen des Prozessors belegt, dann erneut versuchen.</translation>
    </message>
    <message>
      <source>The processor already has what the request asked for.</source>
      <translation>Der Prozessor hat bereits, was die Anfrage verlangt.</translation>
    </message>
    <message>
      <source>that no other program is working with the processor at the same time.</source>
      <translation>ob kein anderes Programm gleichzeitig mit dem Prozessor arbeitet.</translation>
    </message>
    <message>
      <source>The processor cannot carry out the request in its present state.</source>
      <translation>Der Prozessor kann die Anfrage in seinem jetzigen Zustand nicht ausführen.</translation>
    </message>
    <message>
      <source>the processor's mode and faults.</source>
      <translation>Betriebsart und Fehler des Prozessors.</translation>
    </message>
    <message>
      <source>The processor reported an internal overflow.</source>
      <translation>Der Prozessor hat einen internen Überlauf gemeldet.</translation>
    </message>
    <message>
      <source>The processor does not allow access to that file.</source>
      <translation>Der Prozessor lässt keinen Zugriff auf diese Datei zu.</translation>
    </message>
    <message>
      <source>the file protection in the processor's program.</source>
      <translation>der Dateischutz im Programm des Prozessors.</translation>
    </message>
    <message>
      <source>the Comm Setup page's settings.</source>
      <translation>die Einstellungen auf der Seite Kommunikation.</translation>
    </message>
    <message>
      <source>The address points to a part of the program that was deleted.</source>
      <translation>Die Adresse verweist auf einen gelöschten Teil des Programms.</translation>
    </message>
    <message>
      <source>the processor's program for the integer file.</source>
      <translation>die Integer-Datei im Programm des Prozessors.</translation>
    </message>
    <message>
      <source>The processor failed the request without saying why.</source>
      <translation>Der Prozessor hat die Anfrage ohne Angabe eines Grundes nicht ausgeführt.</translation>
    </message>
    <message>
      <source>The processor could not convert the data of the request.</source>
      <translation>Der Prozessor konnte die Daten der Anfrage nicht umwandeln.</translation>
    </message>
    <message>
      <source>that the integer file on the Comm Setup page is an integer file.</source>
      <translation>ob die Integer-Datei auf der Seite Kommunikation wirklich eine Integer-Datei ist.</translation>
    </message>
    <message>
      <source>The processor reported a duplicated label.</source>
      <translation>Der Prozessor hat eine doppelte Sprungmarke gemeldet.</translation>
    </message>
    <message>
      <source>the processor's program.</source>
      <translation>das Programm des Prozessors.</translation>
    </message>
    <message>
      <source>Another device holds the file open.</source>
      <translation>Ein anderes Gerät hält die Datei geöffnet.</translation>
    </message>
    <message>
      <source>that no programming terminal or other program has the file open.</source>
      <translation>ob kein Programmiergerät und kein anderes Programm die Datei geöffnet hat.</translation>
    </message>
    <message>
      <source>Another device owns the processor's program, for instance during an edit online.</source>
      <translation>Ein anderes Gerät besitzt das Programm des Prozessors, zum Beispiel bei einer Online-Bearbeitung.</translation>
    </message>
    <message>
      <source>that no programming terminal is editing the processor, then try again.</source>
      <translation>ob kein Programmiergerät den Prozessor gerade bearbeitet, dann erneut versuchen.</translation>
    </message>
    <message>
      <source>The words addressed are protected in the processor.</source>
      <translation>Die adressierten Wörter sind im Prozessor geschützt.</translation>
    </message>
    <message>
      <source>the data table protection of the integer file.</source>
      <translation>der Datentabellenschutz der Integer-Datei.</translation>
    </message>
    <message>
      <source>The processor had a passing internal problem.</source>
      <translation>Der Prozessor hatte ein vorübergehendes internes Problem.</translation>
    </message>
    <message>
      <source>try again; if it stays, the processor's faults.</source>
      <translation>erneut versuchen; bleibt der Fehler, die Fehler des Prozessors.</translation>
    </message>
    <message>
      <source>The processor refused the request with an extended status this program does not know.</source>
      <translation>Der Prozessor hat die Anfrage mit einem erweiterten Status abgelehnt, den dieses Programm nicht kennt.</translation>
    </message>
    <message>
      <source>The processor's network port is overloaded.</source>
      <translation>Der Netzwerkport des Prozessors ist überlastet.</translation>
    </message>
    <message>
      <source>that not too many programs talk to the processor at once, then try again.</source>
      <translation>ob nicht zu viele Programme gleichzeitig mit dem Prozessor kommunizieren, dann erneut versuchen.</translation>
    </message>
    <message>
      <source>A node on the way did not acknowledge the message.</source>
      <translation>Ein Knoten auf dem Weg hat die Nachricht nicht quittiert.</translation>
    </message>
    <message>
      <source>The port that carries the message is not connected.</source>
      <translation>Der Port, über den die Nachricht läuft, ist nicht verbunden.</translation>
    </message>
    <message>
      <source>A node on the way waited too long for the answer.</source>
      <translation>Ein Knoten auf dem Weg hat zu lange auf die Antwort gewartet.</translation>
    </message>
    <message>
      <source>The station addressed does not answer on its network.</source>
      <translation>Die adressierte Station antwortet in ihrem Netzwerk nicht.</translation>
    </message>
    <message>
      <source>the station number on the Comm Setup page, and the cable and power of that station.</source>
      <translation>die Stationsnummer auf der Seite Kommunikation sowie Kabel und Spannungsversorgung dieser Station.</translation>
    </message>
    <message>
      <source>A node on the way reported a hardware fault.</source>
      <translation>Ein Knoten auf dem Weg hat einen Hardwarefehler gemeldet.</translation>
    </message>
    <message>
      <source>the network hardware between this computer and the processor.</source>
      <translation>die Netzwerkhardware zwischen diesem Rechner und dem Prozessor.</translation>
    </message>
    <message>
      <source>The processor does not take this request.</source>
      <translation>Der Prozessor nimmt diese Anfrage nicht an.</translation>
    </message>
    <message>
      <source>that the processor is an SLC 500 and the frames suit it (Comm Setup: integer file for a 5/02, Remote? for a remote rack).</source>
      <translation>ob der Prozessor eine SLC 500 ist und die Frames zu ihm passen (Kommunikation: Integer-Datei bei einer 5/02, Remote? bei einem Remote-Rack).</translation>
    </message>
    <message>
      <source>The processor will not communicate.</source>
      <translation>Der Prozessor kommuniziert nicht.</translation>
    </message>
    <message>
      <source>the processor's faults and mode.</source>
      <translation>Fehler und Betriebsart des Prozessors.</translation>
    </message>
    <message>
      <source>The processor addressed is missing, disconnected or shut down.</source>
      <translation>Der adressierte Prozessor fehlt, ist getrennt oder ausgeschaltet.</translation>
    </message>
    <message>
      <source>The processor reported a hardware fault.</source>
      <translation>Der Prozessor hat einen Hardwarefehler gemeldet.</translation>
    </message>
    <message>
      <source>the processor's faults.</source>
      <translation>die Fehler des Prozessors.</translation>
    </message>
    <message>
      <source>The processor could not use the address, or memory protection stops it.</source>
      <translation>Der Prozessor konnte die Adresse nicht verwenden, oder der Speicherschutz verhindert es.</translation>
    </message>
    <message>
      <source>The processor's command protection does not allow this request.</source>
      <translation>Der Befehlsschutz des Prozessors lässt diese Anfrage nicht zu.</translation>
    </message>
    <message>
      <source>the processor's protection settings.</source>
      <translation>die Schutzeinstellungen des Prozessors.</translation>
    </message>
    <message>
      <source>The processor is in program mode: its I/O is not scanned, so the card is not reached.</source>
      <translation>Der Prozessor ist im Programmiermodus: seine E/A werden nicht abgefragt, daher wird die Karte nicht erreicht.</translation>
    </message>
    <message>
      <source>the processor's key switch or mode: put it in run (remote run) mode.</source>
      <translation>Schlüsselschalter oder Betriebsart des Prozessors: in den RUN-Modus (REM RUN) schalten.</translation>
    </message>
    <message>
      <source>The processor lacks a file or communication zone the request needs.</source>
      <translation>Dem Prozessor fehlt eine Datei oder ein Kommunikationsbereich, den die Anfrage braucht.</translation>
    </message>
    <message>
      <source>The processor's buffers are full.</source>
      <translation>Die Puffer des Prozessors sind voll.</translation>
    </message>
    <message>
      <source>The processor's buffers are full for now.</source>
      <translation>Die Puffer des Prozessors sind im Moment voll.</translation>
    </message>
    <message>
      <source>The processor is being downloaded to.</source>
      <translation>In den Prozessor wird gerade geladen.</translation>
    </message>
    <message>
      <source>wait until the download ends, then try again.</source>
      <translation>warten, bis der Download beendet ist, dann erneut versuchen.</translation>
    </message>
    <message>
      <source>The processor refused the request with a status this program does not know.</source>
      <translation>Der Prozessor hat die Anfrage mit einem Status abgelehnt, den dieses Programm nicht kennt.</translation>
    </message>
    <message>
      <source>The EtherNet/IP module could not make the connection the message needs.</source>
      <translation>Das EtherNet/IP-Modul konnte die Verbindung, die die Nachricht braucht, nicht aufbauen.</translation>
    </message>
    <message>
      <source>the route of the driver and that the processor's EtherNet/IP port is working.</source>
      <translation>die Route des Treibers und ob der EtherNet/IP-Port des Prozessors arbeitet.</translation>
    </message>
    <message>
      <source>The EtherNet/IP module did not understand the message's path.</source>
      <translation>Das EtherNet/IP-Modul hat den Pfad der Nachricht nicht verstanden.</translation>
    </message>
    <message>
      <source>the route of the driver in the Drivers dialog.</source>
      <translation>die Route des Treibers im Dialog Treiber.</translation>
    </message>
    <message>
      <source>The EtherNet/IP module does not know where the message is to go.</source>
      <translation>Das EtherNet/IP-Modul weiß nicht, wohin die Nachricht gehen soll.</translation>
    </message>
    <message>
      <source>the route of the driver, and that it names the processor, not another device.</source>
      <translation>die Route des Treibers und ob sie zum Prozessor führt, nicht zu einem anderen Gerät.</translation>
    </message>
    <message>
      <source>The device at the driver's address does not take PCCC messages.</source>
      <translation>Das Gerät unter der Adresse des Treibers nimmt keine PCCC-Nachrichten an.</translation>
    </message>
    <message>
      <source>that the driver's host is the processor (or its EtherNet/IP module), not another device.</source>
      <translation>ob der Host des Treibers der Prozessor (oder sein EtherNet/IP-Modul) ist, nicht ein anderes Gerät.</translation>
    </message>
    <message>
      <source>The EtherNet/IP device refused the message.</source>
      <translation>Das EtherNet/IP-Gerät hat die Nachricht abgelehnt.</translation>
    </message>
    <message>
      <source>the driver's host and route, and the device's documentation for the status shown.</source>
      <translation>Host und Route des Treibers sowie die Dokumentation des Geräts zum angezeigten Status.</translation>
    </message>
    <message>
      <source>The device does not take this EtherNet/IP command.</source>
      <translation>Das Gerät nimmt diesen EtherNet/IP-Befehl nicht an.</translation>
    </message>
    <message>
      <source>that the driver's host is an EtherNet/IP device that serves PCCC.</source>
      <translation>ob der Host des Treibers ein EtherNet/IP-Gerät ist, das PCCC bedient.</translation>
    </message>
    <message>
      <source>The device has no memory left for the request.</source>
      <translation>Das Gerät hat keinen Speicher mehr für die Anfrage.</translation>
    </message>
    <message>
      <source>fewer programs connected to the device; restart it if it stays.</source>
      <translation>weniger Programme mit dem Gerät verbinden; bleibt der Fehler, das Gerät neu starten.</translation>
    </message>
    <message>
      <source>The device found the request's data incorrect.</source>
      <translation>Das Gerät hat die Daten der Anfrage als fehlerhaft erkannt.</translation>
    </message>
    <message>
      <source>the driver's settings; that the host is the processor's EtherNet/IP port.</source>
      <translation>die Einstellungen des Treibers; ob der Host der EtherNet/IP-Port des Prozessors ist.</translation>
    </message>
    <message>
      <source>The device no longer knows this program's session, for instance after its restart.</source>
      <translation>Das Gerät kennt die Sitzung dieses Programms nicht mehr, zum Beispiel nach seinem Neustart.</translation>
    </message>
    <message>
      <source>try again: the session is set up anew.</source>
      <translation>erneut versuchen: die Sitzung wird neu aufgebaut.</translation>
    </message>
    <message>
      <source>The device found the message's length wrong.</source>
      <translation>Das Gerät hat die Länge der Nachricht als falsch erkannt.</translation>
    </message>
    <message>
      <source>that the host is an EtherNet/IP device that serves PCCC.</source>
      <translation>ob der Host ein EtherNet/IP-Gerät ist, das PCCC bedient.</translation>
    </message>
    <message>
      <source>The device speaks another version of EtherNet/IP.</source>
      <translation>Das Gerät spricht eine andere Version von EtherNet/IP.</translation>
    </message>
    <message>
      <source>the device's firmware.</source>
      <translation>die Firmware des Geräts.</translation>
    </message>
    <message>
      <source>A reply from the device did not fit the request: another device may be answering at that address.</source>
      <translation>Eine Antwort des Geräts passte nicht zur Anfrage: unter dieser Adresse antwortet vielleicht ein anderes Gerät.</translation>
    </message>
    <message>
      <source>that the driver's host and port are the processor's EtherNet/IP port (port 44818).</source>
      <translation>ob Host und Port des Treibers der EtherNet/IP-Port des Prozessors sind (Port 44818).</translation>
    </message>
    <message>
      <source>The EtherNet/IP device refused the request.</source>
      <translation>Das EtherNet/IP-Gerät hat die Anfrage abgelehnt.</translation>
    </message>
    <message>
      <source>the device's documentation for the status shown.</source>
      <translation>die Dokumentation des Geräts zum angezeigten Status.</translation>
    </message>
    <message>
      <source>No connection came up in time: the host does not answer on that port.</source>
      <translation>Die Verbindung kam nicht rechtzeitig zustande: der Host antwortet auf diesem Port nicht.</translation>
    </message>
    <message>
      <source>the host and port of the driver, the network cable, and any firewall between.</source>
      <translation>Host und Port des Treibers, das Netzwerkkabel und jede Firewall dazwischen.</translation>
    </message>
    <message>
      <source>The connection was closed on this side.</source>
      <translation>Die Verbindung wurde auf dieser Seite geschlossen.</translation>
    </message>
    <message>
      <source>try again; if it stays, the driver's settings.</source>
      <translation>erneut versuchen; bleibt der Fehler, die Einstellungen des Treibers.</translation>
    </message>
    <message>
      <source>The host answered, but nothing takes connections on that port.</source>
      <translation>Der Host hat geantwortet, aber auf diesem Port nimmt nichts Verbindungen an.</translation>
    </message>
    <message>
      <source>the port of the driver (44818 for EtherNet/IP), and that the host is the processor's EtherNet/IP port, not another device.</source>
      <translation>der Port des Treibers (44818 für EtherNet/IP) und ob der Host der EtherNet/IP-Port des Prozessors ist, nicht ein anderes Gerät.</translation>
    </message>
    <message>
      <source>There is no route from this computer to the host.</source>
      <translation>Es gibt keine Route von diesem Rechner zum Host.</translation>
    </message>
    <message>
      <source>the computer's network settings, the cable, and that host and computer are in the same network or have a router between them.</source>
      <translation>die Netzwerkeinstellungen des Rechners, das Kabel und ob Host und Rechner im selben Netzwerk sind oder ein Router dazwischen ist.</translation>
    </message>
    <message>
      <source>The host did not answer the connection.</source>
      <translation>Der Host hat auf den Verbindungsaufbau nicht geantwortet.</translation>
    </message>
    <message>
      <source>the host address of the driver, that the processor is powered, and any firewall between.</source>
      <translation>die Host-Adresse des Treibers, ob der Prozessor Spannung hat, und jede Firewall dazwischen.</translation>
    </message>
    <message>
      <source>The host name could not be resolved.</source>
      <translation>Der Hostname konnte nicht aufgelöst werden.</translation>
    </message>
    <message>
      <source>the spelling of the host in the Drivers dialog, or give its IP address.</source>
      <translation>die Schreibweise des Hosts im Dialog Treiber, oder seine IP-Adresse angeben.</translation>
    </message>
    <message>
      <source>The TCP connection to the processor failed.</source>
      <translation>Die TCP-Verbindung zum Prozessor ist fehlgeschlagen.</translation>
    </message>
    <message>
      <source>the host and port of the driver in the Drivers dialog, the network cable, that the processor is powered, and any firewall between.</source>
      <translation>Host und Port des Treibers im Dialog Treiber, das Netzwerkkabel, ob der Prozessor Spannung hat, und jede Firewall dazwischen.</translation>
    </message>
    <message>
      <source>The serial device could not be opened.</source>
      <translation>Das serielle Gerät konnte nicht geöffnet werden.</translation>
    </message>
    <message>
      <source>that the device exists (the adapter is plugged in), that this user may open it (the dialout group), and that no other program holds it.</source>
      <translation>ob das Gerät vorhanden ist (der Adapter steckt), ob dieser Benutzer es öffnen darf (Gruppe dialout) und ob kein anderes Programm es belegt.</translation>
    </message>
    <message>
      <source>Nothing on the line acknowledged the frames.</source>
      <translation>Kein Teilnehmer an der Leitung hat die Frames quittiert.</translation>
    </message>
    <message>
      <source>the serial cable, the baud rate, parity and checksum of the driver against the processor's channel, and that the channel is set to DF1 full duplex.</source>
      <translation>das serielle Kabel, Baudrate, Parität und Prüfsumme des Treibers im Vergleich zum Kanal des Prozessors und ob der Kanal auf DF1 Vollduplex steht.</translation>
    </message>
    <message>
      <source>The processor kept refusing the frames as damaged.</source>
      <translation>Der Prozessor hat die Frames immer wieder als beschädigt abgelehnt.</translation>
    </message>
    <message>
      <source>the checksum (CRC or BCC) and parity of the driver against the processor's channel, and the cable for noise.</source>
      <translation>Prüfsumme (CRC oder BCC) und Parität des Treibers im Vergleich zum Kanal des Prozessors sowie das Kabel auf Störungen.</translation>
    </message>
    <message>
      <source>The serial device went away, for instance a USB adapter unplugged.</source>
      <translation>Das serielle Gerät ist verschwunden, zum Beispiel ein abgezogener USB-Adapter.</translation>
    </message>
    <message>
      <source>the adapter and its cable, then open the driver again.</source>
      <translation>der Adapter und sein Kabel, dann den Treiber erneut öffnen.</translation>
    </message>
    <message>
      <source>The frames were acknowledged but no answer came back.</source>
      <translation>Die Frames wurden quittiert, aber es kam keine Antwort zurück.</translation>
    </message>
    <message>
      <source>the station number on the Comm Setup page, and that the processor is in run mode.</source>
      <translation>die Stationsnummer auf der Seite Kommunikation und ob der Prozessor im RUN-Modus ist.</translation>
    </message>
    <message>
      <source>A DF1 station must be an octal number: the digits 8 and 9 do not occur.</source>
      <translation>Eine DF1-Station muss eine Oktalzahl sein: die Ziffern 8 und 9 kommen nicht vor.</translation>
    </message>
    <message>
      <source>the station number on the Comm Setup page.</source>
      <translation>die Stationsnummer auf der Seite Kommunikation.</translation>
    </message>
    <message>
      <source>Every reply arrived damaged.</source>
      <translation>Jede Antwort kam beschädigt an.</translation>
    </message>
    <message>
      <source>the checksum and parity of the driver against the processor's channel, and the cable for noise.</source>
      <translation>Prüfsumme und Parität des Treibers im Vergleich zum Kanal des Prozessors sowie das Kabel auf Störungen.</translation>
    </message>
    <message>
      <source>The DF1 serial line failed.</source>
      <translation>Die serielle DF1-Leitung ist ausgefallen.</translation>
    </message>
    <message>
      <source>the serial cable and the driver's settings against the processor's channel.</source>
      <translation>das serielle Kabel und die Einstellungen des Treibers im Vergleich zum Kanal des Prozessors.</translation>
    </message>
    <message>
      <source>The processor did not answer in time.</source>
      <translation>Der Prozessor hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
      <source>The connection to the processor broke during the message.</source>
      <translation>Die Verbindung zum Prozessor ist während der Nachricht abgebrochen.</translation>
    </message>
    <message>
      <source>A reply did not fit its request: another device may be answering.</source>
      <translation>Eine Antwort passte nicht zu ihrer Anfrage: vielleicht antwortet ein anderes Gerät.</translation>
    </message>
    <message>
      <source>A reply came with a wrong length.</source>
      <translation>Eine Antwort kam mit falscher Länge.</translation>
    </message>
    <message>
      <source>The communication library did not start.</source>
      <translation>Die Kommunikationsbibliothek ist nicht gestartet.</translation>
    </message>
    <message>
      <source>restart the program; the messages at start-up name why.</source>
      <translation>das Programm neu starten; die Meldungen beim Start nennen den Grund.</translation>
    </message>
    <message>
      <source>The driver chosen on the Comm Setup page does not exist.</source>
      <translation>Der auf der Seite Kommunikation gewählte Treiber existiert nicht.</translation>
    </message>
    <message>
      <source>The communication library was started twice.</source>
      <translation>Die Kommunikationsbibliothek wurde zweimal gestartet.</translation>
    </message>
    <message>
      <source>restart the program.</source>
      <translation>das Programm neu starten.</translation>
    </message>
    <message>
      <source>The driver named does not match the driver table.</source>
      <translation>Der genannte Treiber passt nicht zur Treibertabelle.</translation>
    </message>
    <message>
      <source>The driver could not be opened at start-up.</source>
      <translation>Der Treiber konnte beim Start nicht geöffnet werden.</translation>
    </message>
    <message>
      <source>The driver chosen did not open at start-up.</source>
      <translation>Der gewählte Treiber wurde beim Start nicht geöffnet.</translation>
    </message>
    <message>
      <source>The destination address is of a kind the library does not know.</source>
      <translation>Die Zieladresse ist von einer Art, die die Bibliothek nicht kennt.</translation>
    </message>
    <message>
      <source>The driver cannot send a message of this kind.</source>
      <translation>Der Treiber kann eine Nachricht dieser Art nicht senden.</translation>
    </message>
    <message>
      <source>the driver's settings in the Drivers dialog.</source>
      <translation>die Einstellungen des Treibers im Dialog Treiber.</translation>
    </message>
    <message>
      <source>The driver refused the message, for instance with its line or connection down.</source>
      <translation>Der Treiber hat die Nachricht abgelehnt, zum Beispiel weil seine Leitung oder Verbindung unterbrochen ist.</translation>
    </message>
    <message>
      <source>The driver failed the message with a status this program does not know.</source>
      <translation>Der Treiber hat die Nachricht mit einem Status abgebrochen, den dieses Programm nicht kennt.</translation>
    </message>
    <message>
      <source>The driver could not send the message or finish it.</source>
      <translation>Der Treiber konnte die Nachricht nicht senden oder nicht abschließen.</translation>
    </message>
    <message>
      <source>No driver is open.</source>
      <translation>Kein Treiber ist geöffnet.</translation>
    </message>
    <message>
      <source>the Drivers dialog, and the start-up messages on the Intro page.</source>
      <translation>der Dialog Treiber und die Startmeldungen auf der Seite Start.</translation>
    </message>
    <message>
      <source>The driver did not finish the message in time.</source>
      <translation>Der Treiber hat die Nachricht nicht rechtzeitig abgeschlossen.</translation>
    </message>
    <message>
      <source>A frame was sent while another still waited for its reply.</source>
      <translation>Ein Frame wurde gesendet, während ein anderer noch auf seine Antwort wartete.</translation>
    </message>
    <message>
      <source>try again; if it stays, restart the program.</source>
      <translation>erneut versuchen; bleibt der Fehler, das Programm neu starten.</translation>
    </message>
    <message>
      <source>The link to the processor failed.</source>
      <translation>Die Verbindung zum Prozessor ist ausgefallen.</translation>
    </message>
    <message>
      <source>The ladder logic that serves a card in a remote rack did not confirm the request in time.</source>
      <translation>Der Kontaktplan, der eine Karte in einem Remote-Rack bedient, hat die Anfrage nicht rechtzeitig bestätigt.</translation>
    </message>
    <message>
      <source>that the processor is in run mode, that its program holds the ladder logic for the remote card, and the integer file and starting word on the Comm Setup page.</source>
      <translation>ob der Prozessor im RUN-Modus ist, ob sein Programm den Kontaktplan für die Remote-Karte enthält, sowie Integer-Datei und Anfangswort auf der Seite Kommunikation.</translation>
    </message>
    <message>
      <source>The remote rack's exchange failed.</source>
      <translation>Der Austausch mit dem Remote-Rack ist fehlgeschlagen.</translation>
    </message>
    <message>
      <source>the processor's run mode and its ladder logic for the remote card.</source>
      <translation>der RUN-Modus des Prozessors und sein Kontaktplan für die Remote-Karte.</translation>
    </message>
    <message>
      <source>A connection setting is out of its range, so nothing is sent.</source>
      <translation>Eine Verbindungseinstellung liegt außerhalb ihres Bereichs, daher wird nichts gesendet.</translation>
    </message>
    <message>
      <source>the Comm Setup page and the settings file named.</source>
      <translation>die Seite Kommunikation und die genannte Einstellungsdatei.</translation>
    </message>
    <message>
      <source>The change history file could not be written.</source>
      <translation>Die Datei der Änderungshistorie konnte nicht geschrieben werden.</translation>
    </message>
    <message>
      <source>that the folder exists, this user may write to it and the disk is not full.</source>
      <translation>ob der Ordner vorhanden ist, dieser Benutzer hineinschreiben darf und die Festplatte nicht voll ist.</translation>
    </message>
    <message>
      <source>The file of the identification remembered for each card could not be read or written.</source>
      <translation>Die Datei mit der für jede Karte gespeicherten Identifikation konnte nicht gelesen oder geschrieben werden.</translation>
    </message>
    <message>
      <source>that the folder exists, this user may write to it, and that identification.json holds what the program wrote there.</source>
      <translation>ob der Ordner vorhanden ist, dieser Benutzer hineinschreiben darf und identification.json enthält, was das Programm dort geschrieben hat.</translation>
    </message>
    <message>
      <source>The destination address cannot be used.</source>
      <translation>Die Zieladresse ist nicht verwendbar.</translation>
    </message>
    <message>
      <source>The card did not answer the command in time: the frames reached the processor, the card did not take them.</source>
      <translation>Die Karte hat nicht rechtzeitig auf den Befehl geantwortet: die Frames haben den Prozessor erreicht, die Karte hat sie nicht angenommen.</translation>
    </message>
    <message>
      <source>that the card sits in the slot given and is powered (its lights), the integer file and Remote? settings against the processor's program, and the processor's run mode.</source>
      <translation>ob die Karte im angegebenen Steckplatz steckt und Spannung hat (ihre LEDs), die Einstellungen Integer-Datei und Remote? im Vergleich zum Programm des Prozessors sowie der RUN-Modus des Prozessors.</translation>
    </message>
    <message>
      <source>The card's mailbox did not settle after a failed command.</source>
      <translation>Die Mailbox der Karte ist nach einem fehlgeschlagenen Befehl nicht zur Ruhe gekommen.</translation>
    </message>
    <message>
      <source>wait a moment and try again; if it stays, power the card down and up.</source>
      <translation>einen Moment warten und erneut versuchen; bleibt der Fehler, die Karte aus- und wieder einschalten.</translation>
    </message>
    <message>
      <source>The card was still busy with an earlier command.</source>
      <translation>Die Karte war noch mit einem früheren Befehl beschäftigt.</translation>
    </message>
    <message>
      <source>wait and try again; another program may be using the card.</source>
      <translation>warten und erneut versuchen; vielleicht verwendet ein anderes Programm die Karte.</translation>
    </message>
    <message>
      <source>The parameters were not read whole after a failure, so nothing was written, to keep the card's values from being overwritten with unread ones.</source>
      <translation>Die Parameter wurden nach einem Fehler nicht vollständig gelesen, daher wurde nichts geschrieben, damit die Werte der Karte nicht mit ungelesenen überschrieben werden.</translation>
    </message>
    <message>
      <source>read the page again (F5); then save.</source>
      <translation>die Seite erneut lesen (F5), dann speichern.</translation>
    </message>
    <message>
      <source>The span weight is not above the cal low weight.</source>
      <translation>Das Spanngewicht liegt nicht über dem Cal-Low-Gewicht.</translation>
    </message>
    <message>
      <source>the weights entered on the Calibrate page.</source>
      <translation>die auf der Seite Kalibrieren eingegebenen Gewichte.</translation>
    </message>
    <message>
      <source>The wait was cancelled.</source>
      <translation>Das Warten wurde abgebrochen.</translation>
    </message>
    <message>
      <source>nothing: the command was given up on request.</source>
      <translation>nichts: der Befehl wurde auf Wunsch abgebrochen.</translation>
    </message>
    <message>
      <source>The card refused the command as not enabled.</source>
      <translation>Die Karte hat den Befehl als nicht freigegeben abgelehnt.</translation>
    </message>
    <message>
      <source>the Tare Enabled and Zero Enabled boxes on the Parameters page.</source>
      <translation>die Kontrollkästchen Tarieren frei und Nullstellen frei auf der Seite Parameter.</translation>
    </message>
    <message>
      <source>The card refused the command: the scale was in motion or out of the zero tolerance.</source>
      <translation>Die Karte hat den Befehl abgelehnt: die Waage war in Bewegung oder außerhalb der Nulltoleranz.</translation>
    </message>
    <message>
      <source>that the load is still, nothing touches the scale, and the zero and motion tolerances on the Parameters page.</source>
      <translation>ob die Last ruhig ist und nichts die Waage berührt, sowie Null- und Bewegungstoleranz auf der Seite Parameter.</translation>
    </message>
    <message>
      <source>The card's A/D converter failed.</source>
      <translation>Der A/D-Wandler der Karte ist ausgefallen.</translation>
    </message>
    <message>
      <source>the load sensor wiring on the Onboard Inspector page; if it stays, the card.</source>
      <translation>die Verdrahtung der Wägezellen auf der Seite Onboard Inspector; bleibt der Fehler, die Karte.</translation>
    </message>
    <message>
      <source>The card answered and refused the command with the result code shown.</source>
      <translation>Die Karte hat geantwortet und den Befehl mit dem angezeigten Ergebniscode abgelehnt.</translation>
    </message>
    <message>
      <source>the page's message for what the code means, then the scale's state.</source>
      <translation>die Meldung der Seite zur Bedeutung des Codes, dann der Zustand der Waage.</translation>
    </message>
    <message>
      <source>The card's answer had a length the command does not allow: another card or an old firmware may be answering.</source>
      <translation>Die Antwort der Karte hatte eine Länge, die der Befehl nicht zulässt: vielleicht antwortet eine andere Karte oder eine alte Firmware.</translation>
    </message>
    <message>
      <source>that the slot holds a QM-4410 and its version on the Parameters page.</source>
      <translation>ob im Steckplatz eine QM-4410 steckt, und ihre Version auf der Seite Parameter.</translation>
    </message>
    <message>
      <source>Read back after a write, the card held other values than were written: the write did not take whole, or something else changed the card at the same time.</source>
      <translation>Beim Zurücklesen nach dem Schreiben enthielt die Karte andere Werte als geschrieben: das Schreiben wurde nicht vollständig übernommen, oder etwas anderes hat die Karte gleichzeitig geändert.</translation>
    </message>
    <message>
      <source>that no other program or the processor writes to the card; read the page again (F5) and save again; if it stays, the card.</source>
      <translation>ob weder ein anderes Programm noch der Prozessor in die Karte schreibt; die Seite erneut lesen (F5) und erneut speichern; bleibt der Fehler, die Karte.</translation>
    </message>
    <message>
      <source>The parameters shown were read from another address than commands go to now, so nothing was written, to keep one card's values out of another.</source>
      <translation>Die angezeigten Parameter wurden von einer anderen Adresse gelesen als der, an die Befehle jetzt gehen, daher wurde nichts geschrieben, damit die Werte einer Karte nicht in eine andere gelangen.</translation>
    </message>
    <message>
      <source>read the page again (F5) from the card now addressed.</source>
      <translation>die Seite von der jetzt adressierten Karte erneut lesen (F5).</translation>
    </message>
    <message>
      <source>The card lock, which keeps two programs off one card, could not be used.</source>
      <translation>Die Kartensperre, die zwei Programme von einer Karte fernhält, konnte nicht verwendet werden.</translation>
    </message>
    <message>
      <source>that the lock folder named exists and belongs to this user.</source>
      <translation>ob der genannte Sperrordner vorhanden ist und diesem Benutzer gehört.</translation>
    </message>
    <message>
      <source>Another program on this computer kept the card busy.</source>
      <translation>Ein anderes Programm auf diesem Rechner hat die Karte belegt.</translation>
    </message>
    <message>
      <source>close the other program (vesmer-cli or a second window) or wait for it, then try again.</source>
      <translation>das andere Programm (vesmer-cli oder ein zweites Fenster) schließen oder auf es warten, dann erneut versuchen.</translation>
    </message>
    <message>
      <source>The card's command failed.</source>
      <translation>Der Befehl an die Karte ist fehlgeschlagen.</translation>
    </message>
    <message>
      <source>the card in its slot, then try again.</source>
      <translation>die Karte in ihrem Steckplatz, dann erneut versuchen.</translation>
    </message>
    <message>
      <source>Above or below the value; forced high or low whatever the weight; or on an excitation error (or its absence). A forced output switches as soon as it is saved: make sure the machinery it drives may move.</source>
      <translation>Über oder unter dem Wert; fest High oder Low, gleich welches Gewicht; oder bei einem Speisefehler (oder bei dessen Fehlen). Ein fest gesetzter Ausgang schaltet, sobald er gespeichert ist: sicherstellen, dass die angesteuerte Maschine sich bewegen darf.</translation>
    </message>
    <message>
      <source>Net weight, gross weight, or the rate of change per second. Changing it changes what the value means: check the value after changing it.</source>
      <translation>Nettogewicht, Bruttogewicht oder die Änderungsrate pro Sekunde. Eine Änderung ändert die Bedeutung des Werts: den Wert danach prüfen.</translation>
    </message>
    <message>
      <source>Open the factory system calibration of the card</source>
      <translation>Die Werks-Systemkalibrierung der Karte öffnen</translation>
    </message>
    <message>
      <source>Opens the factory dialog that measures and stores the card's ADC gain and offset, its excitation current gain and offset and its serial number, and logs the run. For the factory bench only: it forces both set-point outputs while it runs, so the scale must not be in use.</source>
      <translation>Öffnet den Werksdialog, der ADC-Verstärkung und -Offset, Verstärkung und Offset des Speisestroms sowie die Seriennummer der Karte misst und speichert und den Lauf protokolliert. Nur für den Prüfstand im Werk: Während des Laufs werden beide Sollwertausgänge fest gesetzt, die Waage darf also nicht in Betrieb sein.</translation>
    </message>
    <message>
      <source>Take the weight on the scale now as the tare</source>
      <translation>Das Gewicht, das jetzt auf der Waage liegt, als Tara übernehmen</translation>
    </message>
    <message>
      <source>Sends the tare command: the card stores the gross weight now on the scale as the tare weight, and the net weight becomes zero. Enabled only while the card allows a tare (Tare Enabled on the Parameters page, and no motion). The card refuses it while the weight is moving.</source>
      <translation>Sendet den Tarierbefehl: Die Karte speichert das jetzt aufliegende Bruttogewicht als Taragewicht, und das Nettogewicht wird null. Nur aktiv, solange die Karte das Tarieren zulässt (Tarieren frei auf der Seite Parameter, keine Bewegung). Solange sich das Gewicht bewegt, lehnt die Karte ab.</translation>
    </message>
    <message>
      <source>Set the scale's zero to the weight on it now</source>
      <translation>Den Nullpunkt der Waage auf das jetzt aufliegende Gewicht setzen</translation>
    </message>
    <message>
      <source>Sends the zero command: the card takes the load now on the scale as its new zero, so the gross weight reads zero. Enabled only while the card allows it (Zero Enabled on the Parameters page); the card refuses a load outside the zero tolerance, or while the weight is moving.</source>
      <translation>Sendet den Nullstellbefehl: Die Karte übernimmt die jetzt aufliegende Last als neuen Nullpunkt, das Bruttogewicht zeigt dann null. Nur aktiv, solange die Karte es zulässt (Nullstellen frei auf der Seite Parameter); eine Last außerhalb der Nulltoleranz lehnt die Karte ab, ebenso solange sich das Gewicht bewegt.</translation>
    </message>
    <message>
      <source>Start reading the weight again after a failure</source>
      <translation>Nach einem Fehler wieder mit dem Lesen des Gewichts beginnen</translation>
    </message>
    <message>
      <source>Shown when a weight reading failed. Starts the readings again, five a second, from the card addressed on the Comm Setup page. Nothing is sent to the scale but the reading.</source>
      <translation>Erscheint, wenn das Lesen des Gewichts fehlgeschlagen ist. Startet das Lesen erneut, fünfmal pro Sekunde, von der Karte, die auf der Seite Kommunikation adressiert ist. An die Waage wird nichts gesendet außer der Leseanfrage.</translation>
    </message>
    <message>
      <source>The time unit of the rate of change shown</source>
      <translation>Die Zeiteinheit der angezeigten Änderungsrate</translation>
    </message>
    <message>
      <source>Chooses whether the rate of change (ROC) is shown per second, per minute or per hour, in the card's weight unit. Default: per minute. Only the display changes; the card is not told.</source>
      <translation>Legt fest, ob die Änderungsrate (ROC) pro Sekunde, pro Minute oder pro Stunde angezeigt wird, in der Gewichtseinheit der Karte. Vorgabe: pro Minute. Nur die Anzeige ändert sich; die Karte erfährt davon nichts.</translation>
    </message>
    <message>
      <source>Show the last 60 seconds of weight</source>
      <translation>Die letzten 60 Sekunden des Gewichts zeigen</translation>
    </message>
    <message>
      <source>The trend chart shows the gross and net weight of the last 60 seconds. Only the chart changes.</source>
      <translation>Das Verlaufsdiagramm zeigt Brutto- und Nettogewicht der letzten 60 Sekunden. Nur das Diagramm ändert sich.</translation>
    </message>
    <message>
      <source>Show the last 10 minutes of weight</source>
      <translation>Die letzten 10 Minuten des Gewichts zeigen</translation>
    </message>
    <message>
      <source>The trend chart shows the gross and net weight of the last 10 minutes. Only the chart changes.</source>
      <translation>Das Verlaufsdiagramm zeigt Brutto- und Nettogewicht der letzten 10 Minuten. Nur das Diagramm ändert sich.</translation>
    </message>
    <message>
      <source>Hold the trend chart still</source>
      <translation>Das Verlaufsdiagramm anhalten</translation>
    </message>
    <message>
      <source>Stops the chart from moving so that a moment can be looked at; the readings go on and are kept. Click again to follow the weight again. The scale is not affected.</source>
      <translation>Hält das Diagramm an, damit ein Zeitpunkt in Ruhe betrachtet werden kann; die Messwerte laufen weiter und werden aufbewahrt. Erneut klicken, um dem Gewicht wieder zu folgen. Die Waage bleibt davon unberührt.</translation>
    </message>
    <message>
      <source>Save the trend's readings as a CSV file</source>
      <translation>Die Messwerte des Verlaufs als CSV-Datei speichern</translation>
    </message>
    <message>
      <source>Writes the readings of the trend (time, gross, net, rate of change, motion, unit) to a CSV file of your choice. The scale is not affected.</source>
      <translation>Schreibt die Messwerte des Verlaufs (Zeit, Brutto, Netto, Änderungsrate, Bewegung, Einheit) in eine CSV-Datei Ihrer Wahl. Die Waage bleibt davon unberührt.</translation>
    </message>
    <message>
      <source>Record every reading, failure and recovery to a folder</source>
      <translation>Jeden Messwert, jeden Fehler und jede Wiederherstellung in einem Ordner aufzeichnen</translation>
    </message>
    <message>
      <source>Asks for a folder, then writes each reading of this page there, one CSV file an hour (the columns of Export CSV), with every failed reading, recovery and relay change in an events file and the frames around each failure in a capture. While it runs the readings go on after a failure, and the folder, its size and the time recorded show beside the button; the oldest files go when the folder holds 100 MB. Click again, or leave the page, to stop. The scale is not affected.</source>
      <translation>Fragt nach einem Ordner und schreibt dann jeden Messwert dieser Seite dorthin, eine CSV-Datei pro Stunde (die Spalten von CSV exportieren), dazu jedes fehlgeschlagene Lesen, jede Wiederherstellung und jeden Relaiswechsel in eine Ereignisdatei und die Frames um jeden Fehler in einen Mitschnitt. Während der Aufzeichnung läuft das Lesen nach einem Fehler weiter, und Ordner, Größe und aufgezeichnete Zeit stehen neben der Schaltfläche; die ältesten Dateien werden gelöscht, wenn der Ordner 100 MB enthält. Zum Beenden erneut klicken oder die Seite verlassen. Die Waage bleibt davon unberührt.</translation>
    </message>
    <message>
      <source>Which calibration to run: Y4, Hard or Soft</source>
      <translation>Welche Kalibrierung ausgeführt wird: Y4, Hard oder Soft</translation>
    </message>
    <message>
      <source>Y4: one step with the Cal Low Weight only; the card uses its Y4 load sensors' data and refuses when it finds none or their capacities differ. Hard: two steps, with the Cal Low Weight and then the Span Weight on the scale. Soft: one step from the Cal Low Weight plus the scale's capacity and the load sensors' sensitivity. Default: Y4. Choosing only shows the steps; nothing is sent.</source>
      <translation>Y4: ein Schritt, nur mit dem Cal-Low-Gewicht; die Karte nutzt die Daten ihrer Y4-Wägezellen und lehnt ab, wenn sie keine findet oder deren Nennlasten verschieden sind. Hard: zwei Schritte, erst mit dem Cal-Low-Gewicht, dann mit dem Spanngewicht auf der Waage. Soft: ein Schritt aus dem Cal-Low-Gewicht, der Höchstlast der Waage und der Empfindlichkeit der Wägezellen. Vorgabe: Y4. Die Auswahl zeigt nur die Schritte; gesendet wird nichts.</translation>
    </message>
    <message>
      <source>The weight on the scale for the low step, in the shown unit</source>
      <translation>Das Gewicht auf der Waage für den Low-Schritt, in der angezeigten Einheit</translation>
    </message>
    <message>
      <source>The weight that is on the scale when CalLow is clicked: 0 for an empty scale, or the weight of a known load. Unit: the weight unit of the Parameters page. Range: 0 or more. It is written to the card before the calibration command, and the new calibration makes this load read as this weight.</source>
      <translation>Das Gewicht, das beim Klick auf CalLow auf der Waage liegt: 0 für eine leere Waage oder das Gewicht einer bekannten Last. Einheit: die Gewichtseinheit der Seite Parameter. Bereich: 0 oder mehr. Es wird vor dem Kalibrierbefehl in die Karte geschrieben, und die neue Kalibrierung lässt diese Last als dieses Gewicht anzeigen.</translation>
    </message>
    <message>
      <source>The test weight on the scale for the high step (Hard), in the shown unit</source>
      <translation>Das Prüfgewicht auf der Waage für den High-Schritt (Hard), in der angezeigten Einheit</translation>
    </message>
    <message>
      <source>The known weight placed on the scale before CalHigh in a Hard calibration. Unit: the weight unit of the Parameters page. Range: 0 or more; use a weight near the scale's working load. The new calibration makes this load read as this weight.</source>
      <translation>Das bekannte Gewicht, das bei einer Hard-Kalibrierung vor CalHigh auf die Waage gelegt wird. Einheit: die Gewichtseinheit der Seite Parameter. Bereich: 0 oder mehr; ein Gewicht nahe der Arbeitslast der Waage verwenden. Die neue Kalibrierung lässt diese Last als dieses Gewicht anzeigen.</translation>
    </message>
    <message>
      <source>The scale's capacity (Soft calibration), in the shown unit</source>
      <translation>Die Höchstlast der Waage (Soft-Kalibrierung), in der angezeigten Einheit</translation>
    </message>
    <message>
      <source>The total rated capacity of the scale, used by a Soft calibration with the sensitivity to compute the span without test weights. Unit: the weight unit of the Parameters page. Read when the Soft calibration starts; a wrong value gives wrong weights.</source>
      <translation>Die gesamte Nennlast der Waage; die Soft-Kalibrierung berechnet daraus mit der Empfindlichkeit die Spanne ohne Prüfgewichte. Einheit: die Gewichtseinheit der Seite Parameter. Wird beim Start der Soft-Kalibrierung gelesen; ein falscher Wert ergibt falsche Gewichte.</translation>
    </message>
    <message>
      <source>The load sensors' sensitivity in mV/V (Soft calibration)</source>
      <translation>Die Empfindlichkeit der Wägezellen in mV/V (Soft-Kalibrierung)</translation>
    </message>
    <message>
      <source>The rated output of the load sensors in millivolts per volt of excitation, from their data sheet or certificate (often 2 or 3 mV/V). Read when the Soft calibration starts; a wrong value gives wrong weights.</source>
      <translation>Das Nennausgangssignal der Wägezellen in Millivolt pro Volt Speisespannung, laut Datenblatt oder Prüfschein (oft 2 oder 3 mV/V). Wird beim Start der Soft-Kalibrierung gelesen; ein falscher Wert ergibt falsche Gewichte.</translation>
    </message>
    <message>
      <source>Run the low step of the chosen calibration</source>
      <translation>Den Low-Schritt der gewählten Kalibrierung ausführen</translation>
    </message>
    <message>
      <source>Writes the changed parameters, then sends the calibration command of the chosen method with the Cal Low Weight on the scale. Afterwards Save keeps the new calibration, Cancel brings back the old one.</source>
      <translation>Schreibt die geänderten Parameter und sendet dann den Kalibrierbefehl des gewählten Verfahrens, mit dem Cal-Low-Gewicht auf der Waage. Danach behält Speichern die neue Kalibrierung, Abbrechen holt die alte zurück.</translation>
    </message>
    <message>
      <source>Run the high step of a Hard calibration</source>
      <translation>Den High-Schritt einer Hard-Kalibrierung ausführen</translation>
    </message>
    <message>
      <source>With the Span Weight on the scale, sends the span step of a Hard calibration. Afterwards Save keeps the new calibration, Cancel brings back the old one.</source>
      <translation>Sendet mit dem Spanngewicht auf der Waage den Spannenschritt einer Hard-Kalibrierung. Danach behält Speichern die neue Kalibrierung, Abbrechen holt die alte zurück.</translation>
    </message>
    <message>
      <source>Keep the new calibration on the card</source>
      <translation>Die neue Kalibrierung in der Karte behalten</translation>
    </message>
    <message>
      <source>Asks for the date and your initials, stores them with the calibration and saves it in the card's memory, so that it survives a power cycle. Enabled after a calibration step.</source>
      <translation>Fragt nach Datum und Ihren Initialen, legt sie mit der Kalibrierung ab und speichert diese im Speicher der Karte, sodass sie ein Aus- und Wiedereinschalten übersteht. Aktiv nach einem Kalibrierschritt.</translation>
    </message>
    <message>
      <source>Drop the new calibration and go back to the old one</source>
      <translation>Die neue Kalibrierung verwerfen und zur alten zurückkehren</translation>
    </message>
    <message>
      <source>Has the card restore the calibration values it held before the last step. Enabled after a calibration step; Esc presses it.</source>
      <translation>Lässt die Karte die Kalibrierwerte wiederherstellen, die sie vor dem letzten Schritt hatte. Aktiv nach einem Kalibrierschritt; Esc drückt diese Schaltfläche.</translation>
    </message>
    <message>
      <source>Test the scale with known weights</source>
      <translation>Die Waage mit bekannten Gewichten prüfen</translation>
    </message>
    <message>
      <source>Steps through zero, increasing and decreasing loads, repeatability and eccentricity, judging each stable reading against the maximum permissible error. A test before a calibration is kept in the change history as found, one after it as left.</source>
      <translation>Geht Nullpunkt, steigende und fallende Lasten, Wiederholbarkeit und Exzentrizität durch und beurteilt jede stabile Anzeige gegen die Fehlergrenze. Ein Test vor einer Kalibrierung wird in der Änderungshistorie als Zustand vorher festgehalten, einer danach als Zustand nachher.</translation>
    </message>
    <message>
      <source>The tare subtracted from the gross weight, in the shown unit</source>
      <translation>Die Tara, die vom Bruttogewicht abgezogen wird, in der angezeigten Einheit</translation>
    </message>
    <message>
      <source>The weight of a container or platform that is subtracted from the gross weight to give the net weight. Unit: the weight unit below. Range: 0 or more. The Tare button of the Live Weight page sets it too. After Save the net weight changes by the difference.</source>
      <translation>Das Gewicht eines Behälters oder einer Plattform, das vom Bruttogewicht abgezogen wird und so das Nettogewicht ergibt. Einheit: die Gewichtseinheit darunter. Bereich: 0 oder mehr. Die Schaltfläche Tarieren der Seite Live-Gewicht setzt es ebenfalls. Nach Speichern ändert sich das Nettogewicht um die Differenz.</translation>
    </message>
    <message>
      <source>Whether the card weighs in pounds or in kilograms</source>
      <translation>Ob die Karte in Pfund oder in Kilogramm wiegt</translation>
    </message>
    <message>
      <source>The unit of every weight the card reports and the pages show. The card holds weights in pounds either way; this only changes how they are shown and entered. After Save the card and its processor get weights in the new unit.</source>
      <translation>Die Einheit jedes Gewichts, das die Karte meldet und die Seiten zeigen. Die Karte hält Gewichte in jedem Fall in Pfund; dies ändert nur, wie sie angezeigt und eingegeben werden. Nach Speichern erhalten die Karte und ihr Prozessor Gewichte in der neuen Einheit.</translation>
    </message>
    <message>
      <source>The vibration filter: how strongly readings are smoothed</source>
      <translation>Der Vibrationsfilter: wie stark die Messwerte geglättet werden</translation>
    </message>
    <message>
      <source>The cut-off of the card's vibration filter, from 7.50 Hertz (quick, little smoothing) to 0.25 Hertz (slow, steady on a shaking scale). A lower value steadies the weight but makes it settle more slowly.</source>
      <translation>Die Grenzfrequenz des Vibrationsfilters der Karte, von 7.50 Hertz (schnell, wenig Glättung) bis 0.25 Hertz (langsam, ruhig auf einer schwingenden Waage). Ein kleinerer Wert beruhigt das Gewicht, lässt es aber langsamer einschwingen.</translation>
    </message>
    <message>
      <source>How many readings the card averages for each weight. Range: 1 to 255. More readings give a steadier weight that follows a change more slowly.</source>
      <translation>Wie viele Messwerte die Karte für jedes Gewicht mittelt. Bereich: 1 bis 255. Mehr Messwerte ergeben ein ruhigeres Gewicht, das einer Änderung langsamer folgt.</translation>
    </message>
    <message>
      <source>Number of averages, 1 to 255</source>
      <translation>Anzahl der Mittelungen, 1 bis 255</translation>
    </message>
    <message>
      <source>Steps the number of averages up or down, from 1 to 255.</source>
      <translation>Erhöht oder verringert die Anzahl der Mittelungen, von 1 bis 255.</translation>
    </message>
    <message>
      <source>The time base of the rate of change: the number of readings over which the card measures how fast the weight changes. Range: 1 to 1800. A longer base gives a steadier but slower rate of change, and set points on ROC react more slowly.</source>
      <translation>Die Zeitbasis der Änderungsrate: die Anzahl der Messwerte, über die die Karte misst, wie schnell sich das Gewicht ändert. Bereich: 1 bis 1800. Eine längere Basis ergibt eine ruhigere, aber trägere Änderungsrate, und Sollwerte auf ROC reagieren langsamer.</translation>
    </message>
    <message>
      <source>Rate-of-change time base, 1 to 1800</source>
      <translation>Zeitbasis der Änderungsrate, 1 bis 1800</translation>
    </message>
    <message>
      <source>Steps the rate-of-change time base up or down, from 1 to 1800.</source>
      <translation>Erhöht oder verringert die Zeitbasis der Änderungsrate, von 1 bis 1800.</translation>
    </message>
    <message>
      <source>How far from the calibrated zero the Zero button may set a new zero, in the shown weight unit. Range: 0 or more. A Zero with more weight than this on the scale is refused. The Onboard Inspector's return-to-zero test allows this plus the motion tolerance.</source>
      <translation>Wie weit vom kalibrierten Nullpunkt entfernt die Schaltfläche Nullstellen einen neuen Nullpunkt setzen darf, in der angezeigten Gewichtseinheit. Bereich: 0 oder mehr. Ein Nullstellen mit mehr Gewicht auf der Waage wird abgelehnt. Der Rückkehr-zu-Null-Test des Onboard Inspector lässt diesen Wert plus die Bewegungstoleranz zu.</translation>
    </message>
    <message>
      <source>The largest slow drift near zero that zero tracking follows by itself, in the shown weight unit. Range: 0 or more. Used only with Zero Track Enabled; too large a value can track a real small load away.</source>
      <translation>Die größte langsame Drift nahe null, der die Nullpunktnachführung selbst folgt, in der angezeigten Gewichtseinheit. Bereich: 0 oder mehr. Nur wirksam mit Nullpunktnachführung ein; ein zu großer Wert kann eine echte kleine Last auf null nachführen.</translation>
    </message>
    <message>
      <source>The change of weight between readings above which the card reports motion, in the shown weight unit. Range: 0 or more. While in motion the card refuses tare and zero; a larger value lets them through on a less steady scale.</source>
      <translation>Die Gewichtsänderung zwischen zwei Messwerten, ab der die Karte Bewegung meldet, in der angezeigten Gewichtseinheit. Bereich: 0 oder mehr. Bei Bewegung lehnt die Karte Tarieren und Nullstellen ab; ein größerer Wert lässt sie auf einer weniger ruhigen Waage zu.</translation>
    </message>
    <message>
      <source>Let the card follow slow drift at zero by itself</source>
      <translation>Die Karte selbst langsamer Drift am Nullpunkt folgen lassen</translation>
    </message>
    <message>
      <source>When ticked, the card keeps an empty scale at zero by following slow drift within the auto-zero tolerance. Untick it where small loads come on slowly.</source>
      <translation>Wenn angehakt, hält die Karte eine leere Waage auf null, indem sie langsamer Drift innerhalb der Auto-Null-Toleranz folgt. Abhaken, wo kleine Lasten langsam aufgebracht werden.</translation>
    </message>
    <message>
      <source>Allow the tare command</source>
      <translation>Den Tarierbefehl zulassen</translation>
    </message>
    <message>
      <source>When ticked, the card accepts a tare from this program or its processor; when clear, every tare is refused with "Not enabled".</source>
      <translation>Wenn angehakt, nimmt die Karte ein Tarieren von diesem Programm oder ihrem Prozessor an; wenn nicht, wird jedes Tarieren mit „nicht freigegeben“ abgelehnt.</translation>
    </message>
    <message>
      <source>Allow the zero command</source>
      <translation>Den Nullstellbefehl zulassen</translation>
    </message>
    <message>
      <source>When ticked, the card accepts a zero from this program or its processor; when clear, every zero is refused.</source>
      <translation>Wenn angehakt, nimmt die Karte ein Nullstellen von diesem Programm oder ihrem Prozessor an; wenn nicht, wird jedes Nullstellen abgelehnt.</translation>
    </message>
    <message>
      <source>Write the changed parameters to the card and save them there</source>
      <translation>Die geänderten Parameter in die Karte schreiben und dort speichern</translation>
    </message>
    <message>
      <source>Writes the parameters that changed to the card and has it save them in its memory, so that they hold after a power cycle. The scale weighs with the new values at once.</source>
      <translation>Schreibt die geänderten Parameter in die Karte und lässt sie dort speichern, sodass sie nach einem Aus- und Wiedereinschalten erhalten bleiben. Die Waage wiegt sofort mit den neuen Werten.</translation>
    </message>
    <message>
      <source>The level at which set point 1 switches</source>
      <translation>Der Wert, bei dem Sollwert 1 schaltet</translation>
    </message>
    <message>
      <source>The net weight, gross weight or rate of change (by Value Units) at which output 1 switches. Unit: the card's weight unit, per second for ROC. After Save the output switches at the new level.</source>
      <translation>Das Netto- oder Bruttogewicht oder die Änderungsrate (je nach Wert bezogen auf), bei dem Ausgang 1 schaltet. Einheit: die Gewichtseinheit der Karte, bei ROC pro Sekunde. Nach Speichern schaltet der Ausgang beim neuen Wert.</translation>
    </message>
    <message>
      <source>How far before the value output 1 switches, to allow for material still falling after the feed stops. Same unit as the value; 0 or more.</source>
      <translation>Wie weit vor dem Wert Ausgang 1 schaltet, für Material, das nach dem Ende der Zufuhr noch nachfällt. Gleiche Einheit wie der Wert; 0 oder mehr.</translation>
    </message>
    <message>
      <source>How far the weight must come back past the value before output 1 switches back, so that it does not chatter. Same unit as the value; 0 or more.</source>
      <translation>Wie weit das Gewicht über den Wert hinaus zurückgehen muss, bevor Ausgang 1 zurückschaltet, damit er nicht flattert. Gleiche Einheit wie der Wert; 0 oder mehr.</translation>
    </message>
    <message>
      <source>When output 1 is on</source>
      <translation>Wann Ausgang 1 eingeschaltet ist</translation>
    </message>
    <message>
      <source>What set point 1 compares: net, gross or rate of change</source>
      <translation>Was Sollwert 1 vergleicht: Netto, Brutto oder Änderungsrate</translation>
    </message>
    <message>
      <source>The level at which set point 2 switches</source>
      <translation>Der Wert, bei dem Sollwert 2 schaltet</translation>
    </message>
    <message>
      <source>The net weight, gross weight or rate of change (by Value Units) at which output 2 switches. Unit: the card's weight unit, per second for ROC. After Save the output switches at the new level.</source>
      <translation>Das Netto- oder Bruttogewicht oder die Änderungsrate (je nach Wert bezogen auf), bei dem Ausgang 2 schaltet. Einheit: die Gewichtseinheit der Karte, bei ROC pro Sekunde. Nach Speichern schaltet der Ausgang beim neuen Wert.</translation>
    </message>
    <message>
      <source>How far before the value output 2 switches, to allow for material still falling after the feed stops. Same unit as the value; 0 or more.</source>
      <translation>Wie weit vor dem Wert Ausgang 2 schaltet, für Material, das nach dem Ende der Zufuhr noch nachfällt. Gleiche Einheit wie der Wert; 0 oder mehr.</translation>
    </message>
    <message>
      <source>How far the weight must come back past the value before output 2 switches back, so that it does not chatter. Same unit as the value; 0 or more.</source>
      <translation>Wie weit das Gewicht über den Wert hinaus zurückgehen muss, bevor Ausgang 2 zurückschaltet, damit er nicht flattert. Gleiche Einheit wie der Wert; 0 oder mehr.</translation>
    </message>
    <message>
      <source>When output 2 is on</source>
      <translation>Wann Ausgang 2 eingeschaltet ist</translation>
    </message>
    <message>
      <source>What set point 2 compares: net, gross or rate of change</source>
      <translation>Was Sollwert 2 vergleicht: Netto, Brutto oder Änderungsrate</translation>
    </message>
    <message>
      <source>Write both set points to the card and save them there</source>
      <translation>Beide Sollwerte in die Karte schreiben und dort speichern</translation>
    </message>
    <message>
      <source>Writes the changed set points (and any other changed parameters) to the card and has it save them. The outputs follow the new set points at once.</source>
      <translation>Schreibt die geänderten Sollwerte (und alle anderen geänderten Parameter) in die Karte und lässt sie dort speichern. Die Ausgänge folgen sofort den neuen Sollwerten.</translation>
    </message>
    <message>
      <source>Drop the edits and read the set points from the card again</source>
      <translation>Die Änderungen verwerfen und die Sollwerte erneut aus der Karte lesen</translation>
    </message>
    <message>
      <source>Throws away the edits of this page and shows what the card holds. Nothing is written. Esc presses it.</source>
      <translation>Verwirft die Änderungen dieser Seite und zeigt, was die Karte enthält. Es wird nichts geschrieben. Esc drückt diese Schaltfläche.</translation>
    </message>
    <message>
      <source>How many load sensors the junction box has, 1 to 4</source>
      <translation>Wie viele Wägezellen am Klemmenkasten (J-Box) angeschlossen sind, 1 bis 4</translation>
    </message>
    <message>
      <source>The number of load sensors to test one by one through the junction box. Range: 1 to 4; starts at the card's sensor count. Only the test uses it; the scale is not changed.</source>
      <translation>Die Anzahl der Wägezellen, die einzeln über den Klemmenkasten getestet werden. Bereich: 1 bis 4; Anfangswert ist die Sensoranzahl der Karte. Nur der Test verwendet sie; an der Waage ändert sich nichts.</translation>
    </message>
    <message>
      <source>Number of sensors, 1 to 4</source>
      <translation>Anzahl der Sensoren, 1 bis 4</translation>
    </message>
    <message>
      <source>Steps the number of load sensors to test, from 1 to 4.</source>
      <translation>Erhöht oder verringert die Anzahl der zu testenden Wägezellen, von 1 bis 4.</translation>
    </message>
    <message>
      <source>Measure the signals of the scale and of each load sensor</source>
      <translation>Die Signale der Waage und jeder Wägezelle messen</translation>
    </message>
    <message>
      <source>Has the card measure the combined signal, each load sensor's signal and its two references, and shows mV, mV/V, weight and the return-to-zero verdict of each. The scale keeps weighing; the readings pause while the card measures.</source>
      <translation>Lässt die Karte das Gesamtsignal, das Signal jeder Wägezelle und ihre beiden Referenzen messen und zeigt für jedes mV, mV/V, Gewicht und das Ergebnis der Rückkehr zu null. Die Waage wiegt weiter; das Lesen pausiert, während die Karte misst.</translation>
    </message>
    <message>
      <source>The loop resistance stored for this scale, in ohms</source>
      <translation>Der für diese Waage gespeicherte Schleifenwiderstand, in Ohm</translation>
    </message>
    <message>
      <source>The resistance of the load sensors and their cable as the card holds it, for comparison with Read R. Shown only.</source>
      <translation>Der Widerstand der Wägezellen und ihres Kabels, wie ihn die Karte gespeichert hat, zum Vergleich mit R gemessen. Nur Anzeige.</translation>
    </message>
    <message>
      <source>The loop resistance measured now, in ohms</source>
      <translation>Der jetzt gemessene Schleifenwiderstand, in Ohm</translation>
    </message>
    <message>
      <source>The sense voltage divided by the excitation current. Far above Base R points to an open sensor or cable; far below, to a short. INFINITE: no current flows.</source>
      <translation>Die Sense-Spannung geteilt durch den Speisestrom. Weit über R Basis deutet auf eine unterbrochene Wägezelle oder ein unterbrochenes Kabel; weit darunter auf einen Kurzschluss. INFINITE: Es fließt kein Strom.</translation>
    </message>
    <message>
      <source>Whether the card reports an excitation error</source>
      <translation>Ob die Karte einen Speisefehler meldet</translation>
    </message>
    <message>
      <source>Good when the card sees its excitation within limits; Error points to the wiring of the excitation or sense lines, or a failed sensor.</source>
      <translation>Good, wenn die Karte ihre Speisung innerhalb der Grenzen sieht; Error deutet auf die Verdrahtung der Speise- oder Sense-Leitungen oder eine ausgefallene Wägezelle.</translation>
    </message>
    <message>
      <source>The excitation sense voltage, in volts</source>
      <translation>Die Sense-Spannung der Speisung, in Volt</translation>
    </message>
    <message>
      <source>The voltage the load sensors get, as the card measured it at its factory calibration.</source>
      <translation>Die Spannung, die an den Wägezellen anliegt, wie die Karte sie bei ihrer Werkskalibrierung gemessen hat.</translation>
    </message>
    <message>
      <source>The excitation current, in mA</source>
      <translation>Der Speisestrom, in mA</translation>
    </message>
    <message>
      <source>The current the card drives through the load sensors now. It rises with more sensors and drops towards zero with an open circuit.</source>
      <translation>Der Strom, den die Karte jetzt durch die Wägezellen treibt. Er steigt mit mehr Wägezellen und fällt bei einem unterbrochenen Kreis gegen null.</translation>
    </message>
    <message>
      <source>Signal of the whole scale in mV</source>
      <translation>Signal der gesamten Waage in mV</translation>
    </message>
    <message>
      <source>The signal of the whole scale in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable.</source>
      <translation>Das Signal der gesamten Waage in Millivolt, aus dem letzten Test. Ein Signal, das weit von den übrigen abweicht, deutet auf diese Wägezelle oder ihr Kabel.</translation>
    </message>
    <message>
      <source>Signal of the whole scale in mV/V</source>
      <translation>Signal der gesamten Waage in mV/V</translation>
    </message>
    <message>
      <source>The signal of the whole scale in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it.</source>
      <translation>Das Signal der gesamten Waage in Millivolt pro Volt Speisespannung, aus dem letzten Test; mit dem Nennausgangssignal der Wägezelle bei der aufliegenden Last vergleichen.</translation>
    </message>
    <message>
      <source>Weight on the whole scale</source>
      <translation>Gewicht auf der gesamten Waage</translation>
    </message>
    <message>
      <source>The weight the signal of the whole scale stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero.</source>
      <translation>Das Gewicht, dem das Signal der gesamten Waage entspricht, in der Gewichtseinheit der Karte, aus dem letzten Test. Bei leerer Waage sollte jede Wägezelle nahe null anzeigen.</translation>
    </message>
    <message>
      <source>Signal of load sensor 1 in mV</source>
      <translation>Signal der Wägezelle 1 in mV</translation>
    </message>
    <message>
      <source>The signal of load sensor 1 in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable.</source>
      <translation>Das Signal der Wägezelle 1 in Millivolt, aus dem letzten Test. Ein Signal, das weit von den übrigen abweicht, deutet auf diese Wägezelle oder ihr Kabel.</translation>
    </message>
    <message>
      <source>Signal of load sensor 1 in mV/V</source>
      <translation>Signal der Wägezelle 1 in mV/V</translation>
    </message>
    <message>
      <source>The signal of load sensor 1 in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it.</source>
      <translation>Das Signal der Wägezelle 1 in Millivolt pro Volt Speisespannung, aus dem letzten Test; mit dem Nennausgangssignal der Wägezelle bei der aufliegenden Last vergleichen.</translation>
    </message>
    <message>
      <source>Weight on load sensor 1</source>
      <translation>Gewicht auf Wägezelle 1</translation>
    </message>
    <message>
      <source>The weight the signal of load sensor 1 stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero.</source>
      <translation>Das Gewicht, dem das Signal der Wägezelle 1 entspricht, in der Gewichtseinheit der Karte, aus dem letzten Test. Bei leerer Waage sollte jede Wägezelle nahe null anzeigen.</translation>
    </message>
    <message>
      <source>Signal of load sensor 2 in mV</source>
      <translation>Signal der Wägezelle 2 in mV</translation>
    </message>
    <message>
      <source>The signal of load sensor 2 in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable.</source>
      <translation>Das Signal der Wägezelle 2 in Millivolt, aus dem letzten Test. Ein Signal, das weit von den übrigen abweicht, deutet auf diese Wägezelle oder ihr Kabel.</translation>
    </message>
    <message>
      <source>Signal of load sensor 2 in mV/V</source>
      <translation>Signal der Wägezelle 2 in mV/V</translation>
    </message>
    <message>
      <source>The signal of load sensor 2 in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it.</source>
      <translation>Das Signal der Wägezelle 2 in Millivolt pro Volt Speisespannung, aus dem letzten Test; mit dem Nennausgangssignal der Wägezelle bei der aufliegenden Last vergleichen.</translation>
    </message>
    <message>
      <source>Weight on load sensor 2</source>
      <translation>Gewicht auf Wägezelle 2</translation>
    </message>
    <message>
      <source>The weight the signal of load sensor 2 stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero.</source>
      <translation>Das Gewicht, dem das Signal der Wägezelle 2 entspricht, in der Gewichtseinheit der Karte, aus dem letzten Test. Bei leerer Waage sollte jede Wägezelle nahe null anzeigen.</translation>
    </message>
    <message>
      <source>Signal of load sensor 3 in mV</source>
      <translation>Signal der Wägezelle 3 in mV</translation>
    </message>
    <message>
      <source>The signal of load sensor 3 in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable.</source>
      <translation>Das Signal der Wägezelle 3 in Millivolt, aus dem letzten Test. Ein Signal, das weit von den übrigen abweicht, deutet auf diese Wägezelle oder ihr Kabel.</translation>
    </message>
    <message>
      <source>Signal of load sensor 3 in mV/V</source>
      <translation>Signal der Wägezelle 3 in mV/V</translation>
    </message>
    <message>
      <source>The signal of load sensor 3 in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it.</source>
      <translation>Das Signal der Wägezelle 3 in Millivolt pro Volt Speisespannung, aus dem letzten Test; mit dem Nennausgangssignal der Wägezelle bei der aufliegenden Last vergleichen.</translation>
    </message>
    <message>
      <source>Weight on load sensor 3</source>
      <translation>Gewicht auf Wägezelle 3</translation>
    </message>
    <message>
      <source>The weight the signal of load sensor 3 stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero.</source>
      <translation>Das Gewicht, dem das Signal der Wägezelle 3 entspricht, in der Gewichtseinheit der Karte, aus dem letzten Test. Bei leerer Waage sollte jede Wägezelle nahe null anzeigen.</translation>
    </message>
    <message>
      <source>Signal of load sensor 4 in mV</source>
      <translation>Signal der Wägezelle 4 in mV</translation>
    </message>
    <message>
      <source>The signal of load sensor 4 in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable.</source>
      <translation>Das Signal der Wägezelle 4 in Millivolt, aus dem letzten Test. Ein Signal, das weit von den übrigen abweicht, deutet auf diese Wägezelle oder ihr Kabel.</translation>
    </message>
    <message>
      <source>Signal of load sensor 4 in mV/V</source>
      <translation>Signal der Wägezelle 4 in mV/V</translation>
    </message>
    <message>
      <source>The signal of load sensor 4 in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it.</source>
      <translation>Das Signal der Wägezelle 4 in Millivolt pro Volt Speisespannung, aus dem letzten Test; mit dem Nennausgangssignal der Wägezelle bei der aufliegenden Last vergleichen.</translation>
    </message>
    <message>
      <source>Weight on load sensor 4</source>
      <translation>Gewicht auf Wägezelle 4</translation>
    </message>
    <message>
      <source>The weight the signal of load sensor 4 stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero.</source>
      <translation>Das Gewicht, dem das Signal der Wägezelle 4 entspricht, in der Gewichtseinheit der Karte, aus dem letzten Test. Bei leerer Waage sollte jede Wägezelle nahe null anzeigen.</translation>
    </message>
    <message>
      <source>Weight reading of the card's internal reference</source>
      <translation>Gewichtsanzeige der internen Referenz der Karte</translation>
    </message>
    <message>
      <source>The card's internal reference measured as a weight, from the last Test. A value that moves between tests points to the card itself.</source>
      <translation>Die interne Referenz der Karte als Gewicht gemessen, aus dem letzten Test. Ein Wert, der sich von Test zu Test verschiebt, deutet auf die Karte selbst.</translation>
    </message>
    <message>
      <source>Weight reading of the junction box's reference</source>
      <translation>Gewichtsanzeige der Referenz des Klemmenkastens (J-Box)</translation>
    </message>
    <message>
      <source>The junction box's reference measured as a weight, from the last Test. A value far from the internal reference points to the junction box or its cable.</source>
      <translation>Die Referenz des Klemmenkastens als Gewicht gemessen, aus dem letzten Test. Ein Wert weit von der internen Referenz deutet auf den Klemmenkasten oder sein Kabel.</translation>
    </message>
    <message>
      <source>Return-to-zero verdict of the whole scale</source>
      <translation>Ergebnis der Rückkehr zu null für die gesamte Waage</translation>
    </message>
    <message>
      <source>PASS when the gross weight is within the zero tolerance plus the motion tolerance of zero, else FAIL. Test with the scale empty: a FAIL then points to a load left on, binding, or a damaged sensor.</source>
      <translation>PASS, wenn das Bruttogewicht innerhalb der Nulltoleranz plus der Bewegungstoleranz um null liegt, sonst FAIL. Mit leerer Waage testen: Ein FAIL deutet dann auf eine liegen gebliebene Last, eine Verklemmung oder eine beschädigte Wägezelle.</translation>
    </message>
    <message>
      <source>Return-to-zero verdict of load sensor 1</source>
      <translation>Ergebnis der Rückkehr zu null für Wägezelle 1</translation>
    </message>
    <message>
      <source>PASS when sensor 1's share of weight is within the zero tolerance plus the motion tolerance of its reference zero, else FAIL. A FAIL on one sensor with the scale empty points to that sensor or its cable.</source>
      <translation>PASS, wenn der Gewichtsanteil von Wägezelle 1 innerhalb der Nulltoleranz plus der Bewegungstoleranz um ihren Referenznullpunkt liegt, sonst FAIL. Ein FAIL an einer Wägezelle bei leerer Waage deutet auf diese Wägezelle oder ihr Kabel.</translation>
    </message>
    <message>
      <source>Return-to-zero verdict of load sensor 2</source>
      <translation>Ergebnis der Rückkehr zu null für Wägezelle 2</translation>
    </message>
    <message>
      <source>PASS when sensor 2's share of weight is within the zero tolerance plus the motion tolerance of its reference zero, else FAIL. A FAIL on one sensor with the scale empty points to that sensor or its cable.</source>
      <translation>PASS, wenn der Gewichtsanteil von Wägezelle 2 innerhalb der Nulltoleranz plus der Bewegungstoleranz um ihren Referenznullpunkt liegt, sonst FAIL. Ein FAIL an einer Wägezelle bei leerer Waage deutet auf diese Wägezelle oder ihr Kabel.</translation>
    </message>
    <message>
      <source>Return-to-zero verdict of load sensor 3</source>
      <translation>Ergebnis der Rückkehr zu null für Wägezelle 3</translation>
    </message>
    <message>
      <source>PASS when sensor 3's share of weight is within the zero tolerance plus the motion tolerance of its reference zero, else FAIL. A FAIL on one sensor with the scale empty points to that sensor or its cable.</source>
      <translation>PASS, wenn der Gewichtsanteil von Wägezelle 3 innerhalb der Nulltoleranz plus der Bewegungstoleranz um ihren Referenznullpunkt liegt, sonst FAIL. Ein FAIL an einer Wägezelle bei leerer Waage deutet auf diese Wägezelle oder ihr Kabel.</translation>
    </message>
    <message>
      <source>Return-to-zero verdict of load sensor 4</source>
      <translation>Ergebnis der Rückkehr zu null für Wägezelle 4</translation>
    </message>
    <message>
      <source>PASS when sensor 4's share of weight is within the zero tolerance plus the motion tolerance of its reference zero, else FAIL. A FAIL on one sensor with the scale empty points to that sensor or its cable.</source>
      <translation>PASS, wenn der Gewichtsanteil von Wägezelle 4 innerhalb der Nulltoleranz plus der Bewegungstoleranz um ihren Referenznullpunkt liegt, sonst FAIL. Ein FAIL an einer Wägezelle bei leerer Waage deutet auf diese Wägezelle oder ihr Kabel.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 1</source>
      <translation>Seriennummer der Y4-Wägezelle Nr. 1</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 1; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>Die Seriennummer, die die Karte aus dem Speicherchip der Y4-Wägezelle Nr. 1 gelesen hat; leer, wenn an dieser Stelle keine Wägezelle antwortet. Mit dem Typenschild und dem Prüfschein der Wägezelle vergleichen.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 2</source>
      <translation>Seriennummer der Y4-Wägezelle Nr. 2</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 2; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>Die Seriennummer, die die Karte aus dem Speicherchip der Y4-Wägezelle Nr. 2 gelesen hat; leer, wenn an dieser Stelle keine Wägezelle antwortet. Mit dem Typenschild und dem Prüfschein der Wägezelle vergleichen.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 3</source>
      <translation>Seriennummer der Y4-Wägezelle Nr. 3</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 3; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>Die Seriennummer, die die Karte aus dem Speicherchip der Y4-Wägezelle Nr. 3 gelesen hat; leer, wenn an dieser Stelle keine Wägezelle antwortet. Mit dem Typenschild und dem Prüfschein der Wägezelle vergleichen.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 4</source>
      <translation>Seriennummer der Y4-Wägezelle Nr. 4</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 4; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>Die Seriennummer, die die Karte aus dem Speicherchip der Y4-Wägezelle Nr. 4 gelesen hat; leer, wenn an dieser Stelle keine Wägezelle antwortet. Mit dem Typenschild und dem Prüfschein der Wägezelle vergleichen.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 5</source>
      <translation>Seriennummer der Y4-Wägezelle Nr. 5</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 5; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>Die Seriennummer, die die Karte aus dem Speicherchip der Y4-Wägezelle Nr. 5 gelesen hat; leer, wenn an dieser Stelle keine Wägezelle antwortet. Mit dem Typenschild und dem Prüfschein der Wägezelle vergleichen.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 6</source>
      <translation>Seriennummer der Y4-Wägezelle Nr. 6</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 6; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>Die Seriennummer, die die Karte aus dem Speicherchip der Y4-Wägezelle Nr. 6 gelesen hat; leer, wenn an dieser Stelle keine Wägezelle antwortet. Mit dem Typenschild und dem Prüfschein der Wägezelle vergleichen.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 7</source>
      <translation>Seriennummer der Y4-Wägezelle Nr. 7</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 7; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>Die Seriennummer, die die Karte aus dem Speicherchip der Y4-Wägezelle Nr. 7 gelesen hat; leer, wenn an dieser Stelle keine Wägezelle antwortet. Mit dem Typenschild und dem Prüfschein der Wägezelle vergleichen.</translation>
    </message>
    <message>
      <source>Serial number of Y4 load sensor 8</source>
      <translation>Seriennummer der Y4-Wägezelle Nr. 8</translation>
    </message>
    <message>
      <source>The serial number the card read from the memory chip of Y4 load sensor 8; empty when no sensor answers at that place. Compare it with the sensor's label and certificate.</source>
      <translation>Die Seriennummer, die die Karte aus dem Speicherchip der Y4-Wägezelle Nr. 8 gelesen hat; leer, wenn an dieser Stelle keine Wägezelle antwortet. Mit dem Typenschild und dem Prüfschein der Wägezelle vergleichen.</translation>
    </message>
    <message>
      <source>Read the load sensors' serial numbers again</source>
      <translation>Die Seriennummern der Wägezellen erneut lesen</translation>
    </message>
    <message>
      <source>Asks the card again how many load sensors and junction-box switches it found and reads the serial number of each Y4 sensor. Nothing is changed on the scale.</source>
      <translation>Fragt die Karte erneut, wie viele Wägezellen und J-Box-Schalter sie gefunden hat, und liest die Seriennummer jeder Y4-Wägezelle. An der Waage wird nichts geändert.</translation>
    </message>
    <message>
      <source>The rack slot of the card, 1 to 254</source>
      <translation>Der Steckplatz der Karte im Rack, 1 bis 254</translation>
    </message>
    <message>
      <source>The slot of the SLC rack that holds the card. Range: 1 to 254; default 3. Every frame goes to this slot from the next command on; a wrong slot gives "address does not exist". Save keeps it for the next start.</source>
      <translation>Der Steckplatz des SLC-Racks, in dem die Karte steckt. Bereich: 1 bis 254; Vorgabe 3. Ab dem nächsten Befehl geht jeder Frame an diesen Steckplatz; ein falscher Steckplatz ergibt "address does not exist". Speichern behält ihn für den nächsten Start.</translation>
    </message>
    <message>
      <source>The processor's station number, as its octal digits</source>
      <translation>Die Stationsnummer des Prozessors, in Oktalziffern</translation>
    </message>
    <message>
      <source>The station of the processor on its network, typed as the digits of the octal number. Range: 0 to 77; default 1. Not used while dtsa.txt gives the address.</source>
      <translation>Die Station des Prozessors in seinem Netz, eingegeben als Ziffern der Oktalzahl. Bereich: 0 bis 77; Vorgabe 1. Nicht verwendet, solange dtsa.txt die Adresse liefert.</translation>
    </message>
    <message>
      <source>Which driver reaches the processor</source>
      <translation>Über welchen Treiber der Prozessor erreicht wird</translation>
    </message>
    <message>
      <source>The driver of the Drivers file that carries the frames: an EtherNet/IP or DF1 connection, or the simulator. Default: the first. Takes effect with the next command.</source>
      <translation>Der Treiber aus der Treiberdatei, der die Frames überträgt: eine EtherNet/IP- oder DF1-Verbindung oder der Simulator. Vorgabe: der erste. Wirksam ab dem nächsten Befehl.</translation>
    </message>
    <message>
      <source>Add, change or test the drivers</source>
      <translation>Treiber hinzufügen, ändern oder testen</translation>
    </message>
    <message>
      <source>Opens the Drivers dialog, where each EtherNet/IP or DF1 connection is set up and tested.</source>
      <translation>Öffnet den Dialog Treiber, in dem jede EtherNet/IP- oder DF1-Verbindung eingerichtet und getestet wird.</translation>
    </message>
    <message>
      <source>Reach the card through an integer file (needed with a 5/02)</source>
      <translation>Die Karte über eine Integer-Datei erreichen (nötig bei einer 5/02)</translation>
    </message>
    <message>
      <source>When ticked, the mailbox travels through an integer file of the processor that its ladder logic copies to and from the card. Needed with an SLC 5/02, and only works with that ladder logic. Default: off.</source>
      <translation>Wenn angehakt, läuft die Mailbox über eine Integer-Datei des Prozessors, die sein Kontaktplan in die Karte und aus ihr kopiert. Nötig bei einer SLC 5/02 und nur mit diesem Kontaktplan wirksam. Vorgabe: aus.</translation>
    </message>
    <message>
      <source>The card sits in a remote rack</source>
      <translation>Die Karte steckt in einem Remote-Rack</translation>
    </message>
    <message>
      <source>When ticked, the frames for a card in a remote rack are used. Default: off. Takes effect with the next command.</source>
      <translation>Wenn angehakt, werden die Frames für eine Karte in einem Remote-Rack verwendet. Vorgabe: aus. Wirksam ab dem nächsten Befehl.</translation>
    </message>
    <message>
      <source>Number of the integer file, 7 or 9 to 255</source>
      <translation>Nummer der Integer-Datei, 7 oder 9 bis 255</translation>
    </message>
    <message>
      <source>The integer file that carries the mailbox when the integer file is used. Range: 7, or 9 to 255 (8 is the float file); default 7. Must match the ladder logic.</source>
      <translation>Die Integer-Datei, die die Mailbox trägt, wenn die Integer-Datei verwendet wird. Bereich: 7 oder 9 bis 255 (8 ist die Float-Datei); Vorgabe 7. Muss zum Kontaktplan passen.</translation>
    </message>
    <message>
      <source>First word of the mailbox in the integer file, 0 to 234</source>
      <translation>Erstes Wort der Mailbox in der Integer-Datei, 0 bis 234</translation>
    </message>
    <message>
      <source>The word of the integer file where the mailbox starts. Range: 0 to 234; default 0. Must match the ladder logic.</source>
      <translation>Das Wort der Integer-Datei, an dem die Mailbox beginnt. Bereich: 0 bis 234; Vorgabe 0. Muss zum Kontaktplan passen.</translation>
    </message>
    <message>
      <source>Take the address from dtsa.txt</source>
      <translation>Die Adresse aus dtsa.txt übernehmen</translation>
    </message>
    <message>
      <source>When ticked, the processor's address is read from the station-address file dtsa.txt instead of being built from driver and station. Default: off.</source>
      <translation>Wenn angehakt, wird die Adresse des Prozessors aus der Stationsadressdatei dtsa.txt gelesen, statt aus Treiber und Station gebildet. Vorgabe: aus.</translation>
    </message>
    <message>
      <source>Keep these settings for the next start</source>
      <translation>Diese Einstellungen für den nächsten Start behalten</translation>
    </message>
    <message>
      <source>Writes the connection settings to the settings file. If they changed, the next page reads the parameters and version afresh from the card now addressed.</source>
      <translation>Schreibt die Verbindungseinstellungen in die Einstellungsdatei. Haben sie sich geändert, liest die nächste Seite Parameter und Version neu aus der jetzt adressierten Karte.</translation>
    </message>
    <message>
      <source>Look for the card in slots 1 to 30</source>
      <translation>Die Karte in den Steckplätzen 1 bis 30 suchen</translation>
    </message>
    <message>
      <source>Asks each slot of the processor addressed, 1 to 30, for the card, and names the slot where one answers. Nothing is written.</source>
      <translation>Fragt jeden Steckplatz 1 bis 30 des adressierten Prozessors nach der Karte und nennt den Steckplatz, in dem eine antwortet. Es wird nichts geschrieben.</translation>
    </message>
    <message>
      <source>Lists every card that answers in slots 1 to 30 of the processor addressed, with its version, serial number and weight. Nothing is written.</source>
      <translation>Listet jede Karte, die in den Steckplätzen 1 bis 30 des adressierten Prozessors antwortet, mit Version, Seriennummer und Gewicht. Es wird nichts geschrieben.</translation>
    </message>
    <message>
      <source>The cards the rack scan found</source>
      <translation>Die Karten, die die Rack-Suche gefunden hat</translation>
    </message>
    <message>
      <source>One line per card that answered: slot, version, serial number and gross weight. Choose one and press Use slot to address it.</source>
      <translation>Eine Zeile pro Karte, die geantwortet hat: Steckplatz, Version, Seriennummer und Bruttogewicht. Eine auswählen und Steckplatz übernehmen drücken, um sie zu adressieren.</translation>
    </message>
    <message>
      <source>Address the card chosen in the list</source>
      <translation>Die in der Liste gewählte Karte adressieren</translation>
    </message>
    <message>
      <source>Puts the chosen card's slot into the slot field; the next command goes to that card.</source>
      <translation>Setzt den Steckplatz der gewählten Karte in das Steckplatzfeld; der nächste Befehl geht an diese Karte.</translation>
    </message>
    <message>
      <source>The drivers of the Drivers file</source>
      <translation>Die Treiber der Treiberdatei</translation>
    </message>
    <message>
      <source>Each connection the program can use: choose one to see and change its settings.</source>
      <translation>Jede Verbindung, die das Programm verwenden kann: eine auswählen, um ihre Einstellungen zu sehen und zu ändern.</translation>
    </message>
    <message>
      <source>Add an EtherNet/IP connection</source>
      <translation>Eine EtherNet/IP-Verbindung hinzufügen</translation>
    </message>
    <message>
      <source>Adds a driver that reaches the processor over the network by EtherNet/IP, with the default port 44818.</source>
      <translation>Fügt einen Treiber hinzu, der den Prozessor über das Netz per EtherNet/IP erreicht, mit dem Standardport 44818.</translation>
    </message>
    <message>
      <source>Add a DF1 serial connection</source>
      <translation>Eine serielle DF1-Verbindung hinzufügen</translation>
    </message>
    <message>
      <source>Adds a driver that reaches the processor over a serial DF1 line, with 19200 baud, no parity and the CRC checksum.</source>
      <translation>Fügt einen Treiber hinzu, der den Prozessor über eine serielle DF1-Leitung erreicht, mit 19200 Baud, ohne Parität und mit CRC-Prüfsumme.</translation>
    </message>
    <message>
      <source>Remove the chosen driver</source>
      <translation>Den gewählten Treiber entfernen</translation>
    </message>
    <message>
      <source>Removes the chosen driver from the file when the changes are applied.</source>
      <translation>Entfernt den gewählten Treiber aus der Datei, wenn die Änderungen übernommen werden.</translation>
    </message>
    <message>
      <source>The driver's name, as the Comm Setup page lists it</source>
      <translation>Der Name des Treibers, wie ihn die Seite Kommunikation auflistet</translation>
    </message>
    <message>
      <source>A name of your choice, different from the other drivers'.</source>
      <translation>Ein Name Ihrer Wahl, verschieden von denen der anderen Treiber.</translation>
    </message>
    <message>
      <source>Address or host name of the processor</source>
      <translation>Adresse oder Hostname des Prozessors</translation>
    </message>
    <message>
      <source>The IP address or host name of the processor's EtherNet/IP port.</source>
      <translation>Die IP-Adresse oder der Hostname des EtherNet/IP-Ports des Prozessors.</translation>
    </message>
    <message>
      <source>Look for processors on the network</source>
      <translation>Prozessoren im Netz suchen</translation>
    </message>
    <message>
      <source>Asks the local network which EtherNet/IP devices answer, and lets you pick one.</source>
      <translation>Fragt im lokalen Netz, welche EtherNet/IP-Geräte antworten, und lässt Sie eines auswählen.</translation>
    </message>
    <message>
      <source>TCP port, 1 to 65535</source>
      <translation>TCP-Port, 1 bis 65535</translation>
    </message>
    <message>
      <source>The TCP port of EtherNet/IP on the processor. Range: 1 to 65535; default 44818.</source>
      <translation>Der TCP-Port von EtherNet/IP am Prozessor. Bereich: 1 bis 65535; Vorgabe 44818.</translation>
    </message>
    <message>
      <source>The serial device of the DF1 line</source>
      <translation>Das serielle Gerät der DF1-Leitung</translation>
    </message>
    <message>
      <source>The serial port the DF1 line is on, such as /dev/ttyUSB0. The program must be allowed to open it.</source>
      <translation>Die serielle Schnittstelle, an der die DF1-Leitung hängt, etwa /dev/ttyUSB0. Das Programm muss sie öffnen dürfen.</translation>
    </message>
    <message>
      <source>Speed of the serial line</source>
      <translation>Geschwindigkeit der seriellen Leitung</translation>
    </message>
    <message>
      <source>The baud rate, the same as set in the processor's channel configuration. Default 19200.</source>
      <translation>Die Baudrate, dieselbe wie in der Kanalkonfiguration des Prozessors. Vorgabe 19200.</translation>
    </message>
    <message>
      <source>Parity of the serial line</source>
      <translation>Parität der seriellen Leitung</translation>
    </message>
    <message>
      <source>None, even or odd, the same as the processor's channel. Default: none.</source>
      <translation>Keine, gerade oder ungerade, wie beim Kanal des Prozessors. Vorgabe: keine.</translation>
    </message>
    <message>
      <source>Checksum of the DF1 frames</source>
      <translation>Prüfsumme der DF1-Frames</translation>
    </message>
    <message>
      <source>CRC or BCC, the same as the processor's channel. Default: CRC.</source>
      <translation>CRC oder BCC, wie beim Kanal des Prozessors. Vorgabe: CRC.</translation>
    </message>
    <message>
      <source>This program's node number on the DF1 line, 0 to 254</source>
      <translation>Die Knotennummer dieses Programms an der DF1-Leitung, 0 bis 254</translation>
    </message>
    <message>
      <source>The source address written into every frame sent. Range: 0 to 254; default 0.</source>
      <translation>Die Quelladresse, die in jeden gesendeten Frame geschrieben wird. Bereich: 0 bis 254; Vorgabe 0.</translation>
    </message>
    <message>
      <source>Try the connection now</source>
      <translation>Die Verbindung jetzt ausprobieren</translation>
    </message>
    <message>
      <source>Opens the connection with these settings and asks the processor and the card to answer; each check is listed below. Nothing is written.</source>
      <translation>Öffnet die Verbindung mit diesen Einstellungen und lässt Prozessor und Karte antworten; jede Prüfung wird unten aufgeführt. Es wird nichts geschrieben.</translation>
    </message>
    <message>
      <source>What the test found</source>
      <translation>Was der Test ergeben hat</translation>
    </message>
    <message>
      <source>One line per check of the last test, with what was found or why it failed.</source>
      <translation>Eine Zeile pro Prüfung des letzten Tests, mit dem Befund oder dem Grund des Fehlschlags.</translation>
    </message>
    <message>
      <source>Save the drivers and use them</source>
      <translation>Die Treiber speichern und verwenden</translation>
    </message>
    <message>
      <source>Writes the Drivers file and reopens the drivers with the new settings.</source>
      <translation>Schreibt die Treiberdatei und öffnet die Treiber mit den neuen Einstellungen neu.</translation>
    </message>
    <message>
      <source>Close the dialog</source>
      <translation>Den Dialog schließen</translation>
    </message>
    <message>
      <source>Closes the dialog; changes not applied are asked about first.</source>
      <translation>Schließt den Dialog; nach nicht übernommenen Änderungen wird vorher gefragt.</translation>
    </message>
    <message>
      <source>Where the scale stands: plant, site or address</source>
      <translation>Wo die Waage steht: Werk, Standort oder Adresse</translation>
    </message>
    <message>
      <source>Printed on the certificate and remembered for this card, so that the next certificate of the card shows it again. The card is not told.</source>
      <translation>Wird auf den Kalibrierschein gedruckt und für diese Karte gespeichert, sodass der nächste Kalibrierschein der Karte ihn wieder zeigt. Die Karte erfährt davon nichts.</translation>
    </message>
    <message>
      <source>The scale's tag or number at the site</source>
      <translation>Die Kennung oder Nummer der Waage am Standort</translation>
    </message>
    <message>
      <source>The name the plant knows the scale by, printed on the certificate and remembered for this card. The card is not told.</source>
      <translation>Der Name, unter dem das Werk die Waage kennt; wird auf den Kalibrierschein gedruckt und für diese Karte gespeichert. Die Karte erfährt davon nichts.</translation>
    </message>
    <message>
      <source>Whom the calibration is for</source>
      <translation>Für wen die Kalibrierung ist</translation>
    </message>
    <message>
      <source>Printed on the certificate beside the customer's signature line and remembered for this card. The card is not told.</source>
      <translation>Wird neben der Unterschriftszeile des Kunden auf den Kalibrierschein gedruckt und für diese Karte gespeichert. Die Karte erfährt davon nichts.</translation>
    </message>
    <message>
      <source>Who tested and calibrated the scale</source>
      <translation>Wer die Waage geprüft und kalibriert hat</translation>
    </message>
    <message>
      <source>Printed on the certificate beside the technician's signature line and remembered for this card. The card is not told.</source>
      <translation>Wird neben der Unterschriftszeile des Technikers auf den Kalibrierschein gedruckt und für diese Karte gespeichert. Die Karte erfährt davon nichts.</translation>
    </message>
    <message>
      <source>Remember these and write the certificate</source>
      <translation>Diese Angaben speichern und den Kalibrierschein schreiben</translation>
    </message>
    <message>
      <source>Keeps the four entries for this card and writes the certificate to the file chosen. Nothing is sent to the card.</source>
      <translation>Speichert die vier Angaben für diese Karte und schreibt den Kalibrierschein in die gewählte Datei. An die Karte wird nichts gesendet.</translation>
    </message>
    <message>
      <source>Write no certificate</source>
      <translation>Keinen Kalibrierschein schreiben</translation>
    </message>
    <message>
      <source>Closes the dialog: no certificate is written and the entries remembered stay as they were.</source>
      <translation>Schließt den Dialog: Es wird kein Kalibrierschein geschrieben, und die gespeicherten Angaben bleiben, wie sie waren.</translation>
    </message>
    <message>
      <source>The card's serial number</source>
      <translation>Die Seriennummer der Karte</translation>
    </message>
    <message>
      <source>The serial number the card holds; Save writes the number shown here to the card and the log.</source>
      <translation>Die Seriennummer, die die Karte enthält; Speichern schreibt die hier gezeigte Nummer in die Karte und ins Protokoll.</translation>
    </message>
    <message>
      <source>The card's ADC gain</source>
      <translation>Die ADC-Verstärkung der Karte</translation>
    </message>
    <message>
      <source>The gain of the card's analogue-to-digital converter, as measured by the calibration. A whole number; the calibration checks it against its limits.</source>
      <translation>Die Verstärkung des Analog-Digital-Wandlers der Karte, wie die Kalibrierung sie gemessen hat. Eine ganze Zahl; die Kalibrierung prüft sie gegen ihre Grenzen.</translation>
    </message>
    <message>
      <source>The card's ADC offset</source>
      <translation>Der ADC-Offset der Karte</translation>
    </message>
    <message>
      <source>The offset of the card's analogue-to-digital converter, as measured by the calibration. A whole number; the calibration checks it against its limits.</source>
      <translation>Der Offset des Analog-Digital-Wandlers der Karte, wie die Kalibrierung ihn gemessen hat. Eine ganze Zahl; die Kalibrierung prüft ihn gegen seine Grenzen.</translation>
    </message>
    <message>
      <source>The excitation current gain</source>
      <translation>Die Verstärkung des Speisestroms</translation>
    </message>
    <message>
      <source>The gain that turns the card's current count into milliamperes, from the current steps of the calibration. A wrong value makes the Onboard Inspector's current and resistances wrong.</source>
      <translation>Die Verstärkung, die den Stromzählwert der Karte in Milliampere umrechnet, aus den Stromschritten der Kalibrierung. Ein falscher Wert macht Strom und Widerstände im Onboard Inspector falsch.</translation>
    </message>
    <message>
      <source>The excitation current offset</source>
      <translation>Der Offset des Speisestroms</translation>
    </message>
    <message>
      <source>The offset that turns the card's current count into milliamperes, from the current steps of the calibration.</source>
      <translation>Der Offset, der den Stromzählwert der Karte in Milliampere umrechnet, aus den Stromschritten der Kalibrierung.</translation>
    </message>
    <message>
      <source>Who runs the calibration, up to five characters</source>
      <translation>Wer die Kalibrierung ausführt, bis zu fünf Zeichen</translation>
    </message>
    <message>
      <source>Your name or initials for the calibration log; five characters are kept.</source>
      <translation>Ihr Name oder Ihre Initialen für das Kalibrierprotokoll; fünf Zeichen werden behalten.</translation>
    </message>
    <message>
      <source>Run the whole system calibration</source>
      <translation>Die gesamte Systemkalibrierung ausführen</translation>
    </message>
    <message>
      <source>Runs every step: ADC low and high, the current steps and the Y4 check, then checks the limits and saves. The set-point outputs are forced during the run.</source>
      <translation>Führt jeden Schritt aus: ADC Low und High, die Stromschritte und die Y4-Prüfung, prüft dann die Grenzen und speichert. Die Sollwertausgänge werden während des Laufs fest gesetzt.</translation>
    </message>
    <message>
      <source>Read the card's values</source>
      <translation>Die Werte der Karte lesen</translation>
    </message>
    <message>
      <source>Reads the serial number, ADC gain and offset and current gain and offset from the card. Nothing is written.</source>
      <translation>Liest Seriennummer, ADC-Verstärkung und -Offset sowie Verstärkung und Offset des Stroms aus der Karte. Es wird nichts geschrieben.</translation>
    </message>
    <message>
      <source>Write the values to the card and log them</source>
      <translation>Die Werte in die Karte schreiben und protokollieren</translation>
    </message>
    <message>
      <source>Writes the values shown to the card, saves them there and adds a row to the calibration log.</source>
      <translation>Schreibt die angezeigten Werte in die Karte, speichert sie dort und fügt dem Kalibrierprotokoll eine Zeile hinzu.</translation>
    </message>
    <message>
      <source>The calibration log</source>
      <translation>Das Kalibrierprotokoll</translation>
    </message>
    <message>
      <source>One row per calibration run: serial number, date, operator, the measured values and the pass flags.</source>
      <translation>Eine Zeile pro Kalibrierlauf: Seriennummer, Datum, Bediener, die gemessenen Werte und die Bestanden-Kennzeichen.</translation>
    </message>
    <message>
      <source>Goes to the first row of the calibration log.</source>
      <translation>Geht zur ersten Zeile des Kalibrierprotokolls.</translation>
    </message>
    <message>
      <source>Goes to the row before the current one.</source>
      <translation>Geht zur Zeile vor der aktuellen.</translation>
    </message>
    <message>
      <source>Goes to the row after the current one.</source>
      <translation>Geht zur Zeile nach der aktuellen.</translation>
    </message>
    <message>
      <source>Goes to the last row of the calibration log.</source>
      <translation>Geht zur letzten Zeile des Kalibrierprotokolls.</translation>
    </message>
    <message>
      <source>Adds an empty row to the calibration log to be filled in.</source>
      <translation>Fügt dem Kalibrierprotokoll eine leere Zeile zum Ausfüllen hinzu.</translation>
    </message>
    <message>
      <source>Marks the current row of the calibration log as deleted.</source>
      <translation>Markiert die aktuelle Zeile des Kalibrierprotokolls als gelöscht.</translation>
    </message>
    <message>
      <source>Lets the current row be changed.</source>
      <translation>Erlaubt, die aktuelle Zeile zu ändern.</translation>
    </message>
    <message>
      <source>Stores the changes of the current row in the log file.</source>
      <translation>Speichert die Änderungen der aktuellen Zeile in der Protokolldatei.</translation>
    </message>
    <message>
      <source>Drops the changes of the current row.</source>
      <translation>Verwirft die Änderungen der aktuellen Zeile.</translation>
    </message>
    <message>
      <source>Reads the calibration log file again.</source>
      <translation>Liest die Protokolldatei der Kalibrierung erneut.</translation>
    </message>
    <message>
      <source>waiting for another program</source>
      <translation>warte auf ein anderes Programm</translation>
    </message>
    <message>
      <source>waiting for %1, pid %2</source>
      <translation>warte auf %1, PID %2</translation>
    </message>
    <message>
      <source>Waiting for another program: %1 s</source>
      <translation>Warte auf ein anderes Programm: %1 s</translation>
    </message>
    <message>
      <source>Waiting for %1, pid %2: %3 s</source>
      <translation>Warte auf %1, PID %2: %3 s</translation>
    </message>
    <message>
      <source>Waiting for the card: command %1, %2 s of %3</source>
      <translation>Warte auf die Karte: Befehl %1, %2 s von %3</translation>
    </message>
    <message>
      <source>Waiting for another program: command %1, %2 s of %3</source>
      <translation>Warte auf ein anderes Programm: Befehl %1, %2 s von %3</translation>
    </message>
    <message>
      <source>Waiting for %1, pid %2: command %3, %4 s of %5</source>
      <translation>Warte auf %1, PID %2: Befehl %3, %4 s von %5</translation>
    </message>
    <message>
      <source>processor identity: %1</source>
      <translation>Identität des Prozessors: %1</translation>
    </message>
    <message>
      <source>processor "%1", revision %2</source>
      <translation>Prozessor „%1“, Revision %2</translation>
    </message>
    <message>
      <source>session registered with %1 port %2</source>
      <translation>Sitzung bei %1 Port %2 registriert</translation>
    </message>
    <message>
      <source>session with %1 port %2: %3</source>
      <translation>Sitzung mit %1 Port %2: %3</translation>
    </message>
    <message>
      <source>response block in slot %1: %2</source>
      <translation>Antwortblock in Steckplatz %1: %2</translation>
    </message>
    <message>
      <source>response block in slot %1 read</source>
      <translation>Antwortblock in Steckplatz %1 gelesen</translation>
    </message>
    <message>
      <source>version command in slot %1: %2</source>
      <translation>Versionsbefehl in Steckplatz %1: %2</translation>
    </message>
    <message>
      <source>card answered in slot %1: %2</source>
      <translation>Karte hat in Steckplatz %1 geantwortet: %2</translation>
    </message>
    <message>
      <source>integer-file area %1 read</source>
      <translation>Bereich %1 der Integer-Datei gelesen</translation>
    </message>
    <message>
      <source>integer-file area %1: %2</source>
      <translation>Bereich %1 der Integer-Datei: %2</translation>
    </message>
    <message>
      <source>driver %1</source>
      <translation>Treiber %1</translation>
    </message>
    <message>
      <source>the communication library did not start</source>
      <translation>die Kommunikationsbibliothek ist nicht gestartet</translation>
    </message>
    <message>
      <source>the address names no driver of the library</source>
      <translation>die Adresse nennt keinen Treiber der Bibliothek</translation>
    </message>
    <message>
      <source>driver %1: %2</source>
      <translation>Treiber %1: %2</translation>
    </message>
    <message>
      <source>driver %1 "%2" opens</source>
      <translation>Treiber %1 „%2“ öffnet</translation>
    </message>
    <message>
      <source>card found in slot %1</source>
      <translation>Karte in Steckplatz %1 gefunden</translation>
    </message>
    <message>
      <source>no card answered in slots %1 to %2</source>
      <translation>keine Karte hat in den Steckplätzen %1 bis %2 geantwortet</translation>
    </message>
    <message>
      <source>no driver %1</source>
      <translation>kein Treiber %1</translation>
    </message>
    <message>
      <source>%1 node %2</source>
      <translation>%1 Knoten %2</translation>
    </message>
    <message>
      <source>%1 no node for station %2</source>
      <translation>%1 kein Knoten für Station %2</translation>
    </message>
    <message>
      <source>slot %1</source>
      <translation>Steckplatz %1</translation>
    </message>
    <message>
      <source>remote %1</source>
      <translation>Remote %1</translation>
    </message>
    <message>
      <source>integer file %1</source>
      <translation>Integer-Datei %1</translation>
    </message>
    <message>
      <source>module file</source>
      <translation>Moduldatei</translation>
    </message>
    <message>
      <source>not opened</source>
      <translation>nicht geöffnet</translation>
    </message>
    <message>
      <source>failing since %1</source>
      <translation>gestört seit %1</translation>
    </message>
    <message>
      <source>working</source>
      <translation>in Ordnung</translation>
    </message>
    <message>
      <source>last reply %1 s ago</source>
      <translation>letzte Antwort vor %1 s</translation>
    </message>
    <message>
      <source>slot %1   %2   serial %3   gross %4</source>
      <translation>Steckplatz %1   %2   Seriennr. %3   brutto %4</translation>
    </message>
    <message>
      <source>cannot make the folder %1: %2</source>
      <translation>Ordner %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
      <source>cannot create %1: %2</source>
      <translation>%1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
      <source>the recording reached its cap of %1 MB in %2 with no older file left to remove</source>
      <translation>die Aufzeichnung hat ihre Grenze von %1 MB in %2 erreicht, und es ist keine ältere Datei mehr zu löschen</translation>
    </message>
    <message>
      <source>cannot remove %1: %2</source>
      <translation>%1 lässt sich nicht löschen: %2</translation>
    </message>
    <message>
      <source>cannot write %1: %2</source>
      <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
      <source>cannot write %1 to the disk: %2</source>
      <translation>%1 lässt sich nicht auf die Platte schreiben: %2</translation>
    </message>
    <message>
      <source>cannot open %1: %2</source>
      <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
      <source>cannot rename %1</source>
      <translation>%1 lässt sich nicht umbenennen</translation>
    </message>
    <message>
      <source>the scale interval must be above 0</source>
      <translation>der Teilungswert muss größer als 0 sein</translation>
    </message>
    <message>
      <source>Max must be above 0</source>
      <translation>Max muss größer als 0 sein</translation>
    </message>
    <message>
      <source>the scale interval must not exceed Max</source>
      <translation>der Teilungswert darf Max nicht überschreiten</translation>
    </message>
    <message>
      <source>the number of load sensors must be 1 to 8</source>
      <translation>die Anzahl der Wägezellen muss 1 bis 8 sein</translation>
    </message>
    <message>
      <source>the tolerance must be above 0</source>
      <translation>die Toleranz muss größer als 0 sein</translation>
    </message>
    <message>
      <source>the tolerance must not exceed 100 %</source>
      <translation>die Toleranz darf 100 % nicht überschreiten</translation>
    </message>
    <message>
      <source>the test needs at least one load</source>
      <translation>der Test braucht mindestens eine Last</translation>
    </message>
    <message>
      <source>every load must be from 0 to Max</source>
      <translation>jede Last muss zwischen 0 und Max liegen</translation>
    </message>
    <message>
      <source>the loads must increase</source>
      <translation>die Lasten müssen ansteigen</translation>
    </message>
    <message>
      <source>the repeatability load must be above 0 and not exceed Max</source>
      <translation>die Wiederholbarkeitslast muss größer als 0 sein und darf Max nicht überschreiten</translation>
    </message>
    <message>
      <source>the eccentricity load must be above 0 and not exceed Max</source>
      <translation>die Exzentrizitätslast muss größer als 0 sein und darf Max nicht überschreiten</translation>
    </message>
    <message>
      <source>a test weight's nominal value must be above 0</source>
      <translation>der Nennwert eines Prüfgewichts muss größer als 0 sein</translation>
    </message>
    <message>
      <source>Empty the scale, then %1</source>
      <translation>Waage entlasten, dann %1</translation>
    </message>
    <message>
      <source>Place %1, then %2</source>
      <translation>%1 auflegen, dann %2</translation>
    </message>
    <message>
      <source>Remove the load and place %1 again (loading %2 of 3), then %3</source>
      <translation>Last abnehmen und %1 erneut auflegen (Belastung %2 von 3), dann %3</translation>
    </message>
    <message>
      <source>Place %1 over load sensor %2, then %3</source>
      <translation>%1 über Wägezelle %2 auflegen, dann %3</translation>
    </message>
    <message>
      <source>eccentricity sensor %1</source>
      <translation>Exzentrizität Wägezelle %1</translation>
    </message>
    <message>
      <source>repeatability loading %1</source>
      <translation>Wiederholbarkeit Belastung %1</translation>
    </message>
    <message>
      <source>%1 %2: reading %3, error %4, mpe none above the class's range, %5</source>
      <translation>%1 %2: Anzeige %3, Fehler %4, Fehlergrenze keine über dem Bereich der Klasse, %5</translation>
    </message>
    <message>
      <source>%1 %2: reading %3, error %4, mpe %5, %6</source>
      <translation>%1 %2: Anzeige %3, Fehler %4, Fehlergrenze %5, %6</translation>
    </message>
    <message>
      <source>Loads: "%1" is not a weight; separate the loads by blanks or ';'</source>
      <translation>Lasten: „%1“ ist kein Gewicht; die Lasten durch Leerzeichen oder „;“ trennen</translation>
    </message>
    <message>
      <source>Tolerance: "%1" is not a number</source>
      <translation>Toleranz: „%1“ ist keine Zahl</translation>
    </message>
    <message>
      <source>Scale interval e: "%1" is not a number</source>
      <translation>Teilungswert e: „%1“ ist keine Zahl</translation>
    </message>
    <message>
      <source>Max: "%1" is not a number</source>
      <translation>Max: „%1“ ist keine Zahl</translation>
    </message>
    <message>
      <source>Repeatability load: "%1" is not a number</source>
      <translation>Wiederholbarkeitslast: „%1“ ist keine Zahl</translation>
    </message>
    <message>
      <source>Eccentricity load: "%1" is not a number</source>
      <translation>Exzentrizitätslast: „%1“ ist keine Zahl</translation>
    </message>
    <message>
      <source>Test weight: "%1" is not a number</source>
      <translation>Prüfgewicht: „%1“ ist keine Zahl</translation>
    </message>
    <message>
      <source>Test weight %1: its certificate number is missing</source>
      <translation>Prüfgewicht %1: die Zertifikatsnummer fehlt</translation>
    </message>
  </context>
</TS>
