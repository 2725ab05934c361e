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
      <source>2. Enter the Cal Low Weight value</source>
      <translation>2. Wert des Cal-Low-Gewichts eingeben</translation>
    </message>
    <message>
      <source>3. Click on CalLow button</source>
      <translation>3. Schaltfläche CalLow anklicken</translation>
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
      <source>2. Enter value of Cal Low Weight</source>
      <translation>2. Wert des Cal-Low-Gewichts eingeben</translation>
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
      <source>&amp;Test weights...</source>
      <translation>Prüf&amp;gewichte...</translation>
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
      <source>Change history</source>
      <translation>Änderungshistorie</translation>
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
      <source>Saved to %1.</source>
      <translation>Gespeichert in %1.</translation>
    </message>
    <message>
      <source> %1 frames of drivers other than ethernet are not in the capture; save as text to keep them.</source>
      <translation> %1 Frames anderer Treiber als Ethernet fehlen im Mitschnitt; als Text speichern, um sie zu behalten.</translation>
    </message>
    <message>
      <source>Restore card from file</source>
      <translation>Karte aus Datei wiederherstellen</translation>
    </message>
    <message>
      <source>Compare two parameter files</source>
      <translation>Zwei Parameterdateien vergleichen</translation>
    </message>
    <message>
      <source>Compare card with file</source>
      <translation>Karte mit Datei vergleichen</translation>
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
      <source>should be non-negative</source>
      <translation>darf nicht negativ sein</translation>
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
      <source>Not saved: %1</source>
      <translation>Nicht gespeichert: %1</translation>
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
      <source>Unsaved changes</source>
      <translation>Nicht gespeicherte Änderungen</translation>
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
      <source>&lt;-- Press Test to do Onboard Inspector Tests</source>
      <translation>&lt;-- Testen drücken für die Onboard-Inspector-Tests</translation>
    </message>
    <message>
      <source>combined</source>
      <translation>gesamt</translation>
    </message>
    <message>
      <source>sensor %1</source>
      <translation>Sensor %1</translation>
    </message>
    <message>
      <source>Tested %1</source>
      <translation>Geprüft %1</translation>
    </message>
    <message>
      <source>Test weights</source>
      <translation>Prüfgewichte</translation>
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
      <source>&amp;Close</source>
      <translation>&amp;Schließen</translation>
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
      <source>repeatability spread</source>
      <translation>Streuung Wiederholbarkeit</translation>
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
      <source>The values from before the change are written back and saved on the card.</source>
      <translation>Die Werte von vor der Änderung sind zurückgeschrieben und in der Karte gespeichert.</translation>
    </message>
    <message>
      <source>The card has saved the values it holds.</source>
      <translation>Die Karte hat ihre aktuellen Werte gespeichert.</translation>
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
  </context>
</TS>
