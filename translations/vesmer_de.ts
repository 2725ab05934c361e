<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
  <context>
    <name>Vesmer</name>
    <message>
      <source>Out of Range!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Command in Progress</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>1. Remove all weight from scale or place Cal Low Weight on scale</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>2. Enter the Cal Low Weight value</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>3. Click on CalLow button</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>4. Click on Save button</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>5. Enter your initials and date</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>2. Enter value of Cal Low Weight</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>4. Place Span Weight on scale</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>5. Enter the Span Weight value</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>6. Click on CalHigh button</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>7. Click on Save button</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>8. Enter your initials and date</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>1. Place Cal Low Weight on scale</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>3. Enter scale Capacity value</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>4. Enter scale Sensitivity value</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>5. Click on CalLow button</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>6. Click on Save button</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>7. Enter your initials and date</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Cal&amp;Low</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Cal&amp;High</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Save</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Cancel</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Y&amp;4</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Hard</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Soft</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Last Calibration was Hard Cal</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Last Calibration was Y4 Cal</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Last Calibration was Soft Cal</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Last Calibration was Button Cal</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>No Calibration has ever been done</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Failure: not enough counts between Span and Low</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Cal Low successfully completed. Place Span Weight on the scale and press the CalHigh button</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Cal High successfully completed</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Calibration failure: unequal loadcell capacities</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Calibration failure: no Y4 loadcell detected</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Y4 Cal successfully completed</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Calibration Complete</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Calibration failure: scale in motion</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Failure. A/D problem</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Calibration failure: unknown error</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Perform one of three calibration methods</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Calibration Method</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Cal Low Weight</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Span Weight</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Capacity</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Sensitivity (mV/V)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Gross</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Motion</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Calibrated by:(2 initials)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>on day</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>month</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>year</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Reading Parameters</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Cannot calibrate if Span Weight is less than Cal Low Weight</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Saving Calibration Values</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Save Completed OK, Reading Params</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Finished reading params</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Restoring Old Calibration Values</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Restore Completed OK, reading params</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>No Values Read Yet</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Reading Weight          </source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Trying again...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Tare</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Zero</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Retry?</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Gross Weight</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Net Weight</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Tare Weight</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>ROC</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>ROC Units</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Excite Error</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>A/D Conversion Error</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>A/D Convertor Failure</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Relay 1</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Relay 2</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Doing Tare</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Doing Zero</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Configuration, calibration and monitoring of the QM-4410 weigh-scale card.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Version %1</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Build: %1</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Built with:</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Parameter backups (*.backup);;All files (*)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Cannot read %1</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%1 is refused: %2</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;File</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Back up card to file...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Compare card with file...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Restore card from file...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Export report...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Drivers...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Save page</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Quit</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Cannot write %1</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Parameter image saved to %1</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>A calibration waits for its Save on the Calibrate page: save or cancel it first.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%1 is a backup of card %2, not of this card (%3).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The card holds the values of %1 already.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Restore failed: %1</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%1 fields restored from %2 and saved on the card.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Report written to %1</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Back up card to file</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Compare card with file</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Restore card from file</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Export report</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Manual</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The manual is not installed. It is looked for at:
</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>No program could be started to show the manual. Open it in a web browser:
</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Help</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Manual</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Keyboard shortcuts</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Keyboard shortcuts</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;About Vesmer</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>About Vesmer</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Next page, previous page</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Alt+underlined letter</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Presses that button or chooses that item on the page shown</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Takes the value typed in a box, as leaving the box does</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Calibrate page: Cancel, while a calibration waits for Save or Cancel</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Talvo Vesmer</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;View</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Communication trace</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Change &amp;history</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>&amp;Read page again</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%1, the driver chosen on Comm Setup, is gone: choose another there.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%1 is now driver %2: press Save on Comm Setup to keep that.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Unsaved changes</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Save writes them to the card and has the card keep them; Discard puts back the card's values.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Calibration not saved</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>A calibration has been done on the Calibrate page and is not saved yet.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Save stores it in the card with your initials and the date; Undo has the card take its old calibration back; Stay keeps the page.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The span step did not go through, so the calibration cannot be saved: Undo has the card take its old calibration back; Stay keeps the page.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The %1 page has changes that the card does not hold yet.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Stay</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Save</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Undo</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Cancel</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%1: unsaved changes</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>%1: a calibration waits for its Save</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>The card does not hold all of this window's work yet:

%1

Save it before closing?</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Discard closes the window without saving.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Communication Failure!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Could not open RSLINX driver!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Parameters Saved    </source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Save Failed!        </source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>A/D convertor failure, unable to do test!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Tare OK</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Tare failed: Not enabled</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Failure: MOTION</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Tare failed, A/D problem</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Unknown error</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Zero failed: Out of Zero Tolerance</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Zero failed: Not enabled</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Zero OK</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Zero failed. A/D problem</source>
      <translation type="unfinished" />
    </message>
  </context>
</TS>
