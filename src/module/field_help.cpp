/*
 * Supplies the help texts for the controls of the program's pages and dialogs as one constant
 * table, grouped by page. Each row begins with the form and the control, then has a place for the
 * card parameter behind the control, a short text and a longer one. The form is needed to find a
 * row, since control names recur: Cancel stands under both CalibrateSheet and Form6. Nothing is
 * searched or computed here; callers get the table through FieldHelpTable and pick out rows
 * themselves. Ranges and defaults in the texts are plain wording, so a limit changed elsewhere
 * must be changed here by hand.
 */
#include "module/field_help.h"

#include <array>

namespace vesmer::module {
namespace {

// What's This texts both set points share.
constexpr std::string_view kSetpointModeHelp =
    "Above or below the value; forced high or low whatever the weight; or on an excitation "
    "error (or its absence). A forced output switches as soon as it is saved: make sure the "
    "machinery it drives may move.";
// Serves both ValueUnits1 and ValueUnits2, so the wording must name neither output. Those rows
// point to the same mode parameter as Setmode1 and Setmode2, with set point 1 at index 0. Rates
// are per second here and in the rows for the values, whatever time unit the Live Weight page
// shows: a level of 2 per second appears there as 120 when the display is per minute. The pieces
// of a text are joined by the compiler with nothing between them, so each piece but the last needs
// its own closing space.
constexpr std::string_view kValueUnitsHelp =
    "Net weight, gross weight, or the rate of change per second. Changing it changes what "
    "the value means: check the value after changing it.";

// Weights are held in pounds and shown in the unit the Parameters page chooses.
constexpr FieldHelp kHelp[] = {
    // Intro
    {"IntroSheet", "SysCal", "",
     "Open the factory system calibration of the card",
     "Opens the factory dialog that measures and stores the card's ADC gain and offset, its "
     "excitation current gain and offset and its serial number, and logs the run. For the "
     "factory bench only: it forces both set-point outputs while it runs, so the scale must not "
     "be in use."},

    // Live Weight
    {"LiveWeightSheet", "Tare", "tareWeight",
     "Take the weight on the scale now as the tare",
     "Sends the tare command: the card stores the gross weight now on the scale as the tare "
     "weight, and the net weight becomes zero. Enabled only while the card allows a tare "
     "(Tare Enabled on the Parameters page, and no motion). The card refuses it while the "
     "weight is moving."},
    {"LiveWeightSheet", "Zero", "",
     "Set the scale's zero to the weight on it now",
     "Sends the zero command: the card takes the load now on the scale as its new zero, so "
     "the gross weight reads zero. Enabled only while the card allows it (Zero Enabled on the "
     "Parameters page); the card refuses a load outside the zero tolerance, or while the "
     "weight is moving."},
    {"LiveWeightSheet", "Retry", "",
     "Start reading the weight again after a failure",
     "Shown when a weight reading failed. Starts the readings again, five a second, from the "
     "card addressed on the Comm Setup page. Nothing is sent to the scale but the reading."},
    {"LiveWeightSheet", "ROCUnits", "",
     "The time unit of the rate of change shown",
     "Chooses whether the rate of change (ROC) is shown per second, per minute or per hour, "
     "in the card's weight unit. Default: per minute. Only the display changes; the card is "
     "not told."},
    {"LiveWeightSheet", "TrendMinute", "",
     "Show the last 60 seconds of weight",
     "The trend chart shows the gross and net weight of the last 60 seconds. Only the chart "
     "changes."},
    {"LiveWeightSheet", "TrendTenMinutes", "",
     "Show the last 10 minutes of weight",
     "The trend chart shows the gross and net weight of the last 10 minutes. Only the chart "
     "changes."},
    {"LiveWeightSheet", "TrendPause", "",
     "Hold the trend chart still",
     "Stops the chart from moving so that a moment can be looked at; the readings go on and "
     "are kept. Click again to follow the weight again. The scale is not affected."},
    {"LiveWeightSheet", "TrendExport", "",
     "Save the trend's readings as a CSV file",
     "Writes the readings of the trend (time, gross, net, rate of change, motion, unit) to a "
     "CSV file of your choice. The scale is not affected."},
    {"LiveWeightSheet", "Record", "",
     "Record every reading, failure and recovery to a folder",
     "Asks for a folder, then writes each reading of this page there, one CSV file an hour "
     "(the columns of Export CSV), with every failed reading, recovery and relay change in "
     "an events file and the frames around each failure in a capture. While it runs the "
     "readings go on after a failure, and the folder, its size and the time recorded show "
     "beside the button; the oldest files go when the folder holds 100 MB. Click again, or "
     "leave the page, to stop. The scale is not affected."},

    // Calibrate
    {"CalibrateSheet", "CalMethod", "lastCalType",
     "Which calibration to run: Y4, Hard or Soft",
     "Y4: one step with the Cal Low Weight only; the card uses its Y4 load sensors' data and "
     "refuses when it finds none or their capacities differ. Hard: two steps, with the Cal Low "
     "Weight and then the Span Weight on the scale. Soft: one step from the Cal Low Weight "
     "plus the scale's capacity and the load sensors' sensitivity. Default: Y4. Choosing only "
     "shows the steps; nothing is sent."},
    {"CalibrateSheet", "calLowWeightedit", "calLowWeight",
     "The weight on the scale for the low step, in the shown unit",
     "The weight that is on the scale when CalLow is clicked: 0 for an empty scale, or the "
     "weight of a known load. Unit: the weight unit of the Parameters page. Range: 0 or more. "
     "It is written to the card before the calibration command, and the new calibration "
     "makes this load read as this weight."},
    {"CalibrateSheet", "spanweightedit", "spanWeight",
     "The test weight on the scale for the high step (Hard), in the shown unit",
     "The known weight placed on the scale before CalHigh in a Hard calibration. Unit: the "
     "weight unit of the Parameters page. Range: 0 or more; use a weight near the scale's "
     "working load. The new calibration makes this load read as this weight."},
    {"CalibrateSheet", "CapacityEdit", "capacity",
     "The scale's capacity (Soft calibration), in the shown unit",
     "The total rated capacity of the scale, used by a Soft calibration with the sensitivity "
     "to compute the span without test weights. Unit: the weight unit of the Parameters "
     "page. Read when the Soft calibration starts; a wrong value gives wrong weights."},
    {"CalibrateSheet", "VeqEdit", "sensitivity",
     "The load sensors' sensitivity in mV/V (Soft calibration)",
     "The rated output of the load sensors in millivolts per volt of excitation, from their "
     "data sheet or certificate (often 2 or 3 mV/V). Read when the Soft calibration starts; a "
     "wrong value gives wrong weights."},
    {"CalibrateSheet", "CalLow", "",
     "Run the low step of the chosen calibration",
     "Writes the changed parameters, then sends the calibration command of the chosen "
     "method with the Cal Low Weight on the scale. Afterwards Save keeps the new "
     "calibration, Cancel brings back the old one."},
    {"CalibrateSheet", "CalHigh", "",
     "Run the high step of a Hard calibration",
     "With the Span Weight on the scale, sends the span step of a Hard calibration. "
     "Afterwards Save keeps the new calibration, Cancel brings back the old one."},
    {"CalibrateSheet", "CalSave", "",
     "Keep the new calibration on the card",
     "Asks for the date and your initials, stores them with the calibration and saves it in "
     "the card's memory, so that it survives a power cycle. Enabled after a calibration "
     "step."},
    {"CalibrateSheet", "Cancel", "",
     "Drop the new calibration and go back to the old one",
     "Has the card restore the calibration values it held before the last step. Enabled "
     "after a calibration step; Esc presses it."},
    {"CalibrateSheet", "TestWeights", "",
     "Test the scale with known weights",
     "Steps through zero, increasing and decreasing loads, repeatability and eccentricity, "
     "judging each stable reading against the maximum permissible error. A test before a "
     "calibration is kept in the change history as found, one after it as left."},

    // Parameters
    {"ParamSheet", "tareweightedit", "tareWeight",
     "The tare subtracted from the gross weight, in the shown unit",
     "The weight of a container or platform that is subtracted from the gross weight to give "
     "the net weight. Unit: the weight unit below. Range: 0 or more. The Tare button of the "
     "Live Weight page sets it too. After Save the net weight changes by the difference."},
    {"ParamSheet", "WeightUnits", "weightUnits",
     "Whether the card weighs in pounds or in kilograms",
     "The unit of every weight the card reports and the pages show. The card holds weights "
     "in pounds either way; this only changes how they are shown and entered. After Save the "
     "card and its processor get weights in the new unit."},
    {"ParamSheet", "steadixbox", "filterSetting",
     "The vibration filter: how strongly readings are smoothed",
     "The cut-off of the card's vibration filter, from 7.50 Hertz (quick, little smoothing) "
     "to 0.25 Hertz (slow, steady on a shaking scale). A lower value steadies the weight but "
     "makes it settle more slowly."},
    {"ParamSheet", "numAverageEdit", "numAverages", "",
     "How many readings the card averages for each weight. Range: 1 to 255. More readings give "
     "a steadier weight that follows a change more slowly."},
    {"ParamSheet", "NumAveUpDown", "numAverages",
     "Number of averages, 1 to 255",
     "Steps the number of averages up or down, from 1 to 255."},
    {"ParamSheet", "ROCbaseEdit", "rocTimeBase", "",
     "The time base of the rate of change: the number of readings over which the card "
     "measures how fast the weight changes. Range: 1 to 1800. A longer base gives a steadier "
     "but slower rate of change, and set points on ROC react more slowly."},
    {"ParamSheet", "RocTimeBaseUpDown", "rocTimeBase",
     "Rate-of-change time base, 1 to 1800",
     "Steps the rate-of-change time base up or down, from 1 to 1800."},
    {"ParamSheet", "zeroTolEdit", "zeroTolerance", "",
     "How far from the calibrated zero the Zero button may set a new zero, in the shown "
     "weight unit. Range: 0 or more. A Zero with more weight than this on the scale is "
     "refused. The Onboard Inspector's return-to-zero test allows this plus the motion "
     "tolerance."},
    {"ParamSheet", "AutoZeroTolEdit", "autoZeroTolerance", "",
     "The largest slow drift near zero that zero tracking follows by itself, in the shown "
     "weight unit. Range: 0 or more. Used only with Zero Track Enabled; too large a value "
     "can track a real small load away."},
    {"ParamSheet", "MotionTolEdit", "motionTolerance", "",
     "The change of weight between readings above which the card reports motion, in the "
     "shown weight unit. Range: 0 or more. While in motion the card refuses tare and zero; a "
     "larger value lets them through on a less steady scale."},
    {"ParamSheet", "ZeroTrackEnabled", "zeroTrackEnabled",
     "Let the card follow slow drift at zero by itself",
     "When ticked, the card keeps an empty scale at zero by following slow drift within the "
     "auto-zero tolerance. Untick it where small loads come on slowly."},
    {"ParamSheet", "TareEnabled", "tareEnabled",
     "Allow the tare command",
     "When ticked, the card accepts a tare from this program or its processor; when clear, "
     "every tare is refused with \"Not enabled\"."},
    {"ParamSheet", "ZeroEnabled", "zeroEnabled",
     "Allow the zero command",
     "When ticked, the card accepts a zero from this program or its processor; when clear, "
     "every zero is refused."},
    {"ParamSheet", "ParamsSave", "",
     "Write the changed parameters to the card and save them there",
     "Writes the parameters that changed to the card and has it save them in its memory, so "
     "that they hold after a power cycle. The scale weighs with the new values at once."},

    // Set points
    {"SetpointSheet", "Value1edit", "setpoint[0].value",
     "The level at which set point 1 switches",
     "The net weight, gross weight or rate of change (by Value Units) at which output 1 "
     "switches. Unit: the card's weight unit, per second for ROC. After Save the output "
     "switches at the new level."},
    {"SetpointSheet", "Preact1edit", "setpoint[0].preact", "",
     "How far before the value output 1 switches, to allow for material still falling after "
     "the feed stops. Same unit as the value; 0 or more."},
    {"SetpointSheet", "Deadband1edit", "setpoint[0].deadband", "",
     "How far the weight must come back past the value before output 1 switches back, so "
     "that it does not chatter. Same unit as the value; 0 or more."},
    {"SetpointSheet", "Setmode1", "setpoint[0].mode",
     "When output 1 is on",
     kSetpointModeHelp},
    {"SetpointSheet", "ValueUnits1", "setpoint[0].mode",
     "What set point 1 compares: net, gross or rate of change",
     kValueUnitsHelp},
    {"SetpointSheet", "Value2edit", "setpoint[1].value",
     "The level at which set point 2 switches",
     "The net weight, gross weight or rate of change (by Value Units) at which output 2 "
     "switches. Unit: the card's weight unit, per second for ROC. After Save the output "
     "switches at the new level."},
    {"SetpointSheet", "Preact2edit", "setpoint[1].preact", "",
     "How far before the value output 2 switches, to allow for material still falling after "
     "the feed stops. Same unit as the value; 0 or more."},
    {"SetpointSheet", "Deadband2edit", "setpoint[1].deadband", "",
     "How far the weight must come back past the value before output 2 switches back, so "
     "that it does not chatter. Same unit as the value; 0 or more."},
    {"SetpointSheet", "Setmode2", "setpoint[1].mode",
     "When output 2 is on",
     kSetpointModeHelp},
    {"SetpointSheet", "ValueUnits2", "setpoint[1].mode",
     "What set point 2 compares: net, gross or rate of change",
     kValueUnitsHelp},
    {"SetpointSheet", "SaveSetpoints", "",
     "Write both set points to the card and save them there",
     "Writes the changed set points (and any other changed parameters) to the card and has it "
     "save them. The outputs follow the new set points at once."},
    {"SetpointSheet", "CancelSetpoints", "",
     "Drop the edits and read the set points from the card again",
     "Throws away the edits of this page and shows what the card holds. Nothing is written. "
     "Esc presses it."},

    // Onboard Inspector
    {"TestSheet", "NumSensors", "sensorCount",
     "How many load sensors the junction box has, 1 to 4",
     "The number of load sensors to test one by one through the junction box. Range: 1 to 4; "
     "starts at the card's sensor count. Only the test uses it; the scale is not changed."},
    {"TestSheet", "NumSensorsUpDown", "sensorCount",
     "Number of sensors, 1 to 4",
     "Steps the number of load sensors to test, from 1 to 4."},
    {"TestSheet", "TestBtn", "",
     "Measure the signals of the scale and of each load sensor",
     "Has the card measure the combined signal, each load sensor's signal and its two "
     "references, and shows mV, mV/V, weight and the return-to-zero verdict of each. The "
     "scale keeps weighing; the readings pause while the card measures."},
    {"TestSheet", "BaseR", "baseResistance",
     "The loop resistance stored for this scale, in ohms",
     "The resistance of the load sensors and their cable as the card holds it, for comparison "
     "with Read R. Shown only."},
    {"TestSheet", "ReadR", "",
     "The loop resistance measured now, in ohms",
     "The sense voltage divided by the excitation current. Far above Base R points to an open "
     "sensor or cable; far below, to a short. INFINITE: no current flows."},
    {"TestSheet", "TestR", "",
     "Whether the card reports an excitation error",
     "Good when the card sees its excitation within limits; Error points to the wiring of "
     "the excitation or sense lines, or a failed sensor."},
    {"TestSheet", "VSense", "senseVoltage",
     "The excitation sense voltage, in volts",
     "The voltage the load sensors get, as the card measured it at its factory calibration."},
    {"TestSheet", "Current", "",
     "The excitation current, in mA",
     "The current the card drives through the load sensors now. It rises with more sensors "
     "and drops towards zero with an open circuit."},
    {"TestSheet", "CombinedmV", "",
     "Signal of the whole scale in mV",
     "The signal of the whole scale in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable."},
    {"TestSheet", "CombinedmVperV", "",
     "Signal of the whole scale in mV/V",
     "The signal of the whole scale in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it."},
    {"TestSheet", "CombinedW", "",
     "Weight on the whole scale",
     "The weight the signal of the whole scale stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero."},
    {"TestSheet", "Sensor1mV", "",
     "Signal of load sensor 1 in mV",
     "The signal of load sensor 1 in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable."},
    {"TestSheet", "Sensor1mVperV", "",
     "Signal of load sensor 1 in mV/V",
     "The signal of load sensor 1 in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it."},
    {"TestSheet", "Sensor1W", "",
     "Weight on load sensor 1",
     "The weight the signal of load sensor 1 stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero."},
    {"TestSheet", "Sensor2mV", "",
     "Signal of load sensor 2 in mV",
     "The signal of load sensor 2 in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable."},
    {"TestSheet", "Sensor2mVperV", "",
     "Signal of load sensor 2 in mV/V",
     "The signal of load sensor 2 in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it."},
    {"TestSheet", "Sensor2W", "",
     "Weight on load sensor 2",
     "The weight the signal of load sensor 2 stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero."},
    {"TestSheet", "Sensor3mV", "",
     "Signal of load sensor 3 in mV",
     "The signal of load sensor 3 in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable."},
    {"TestSheet", "Sensor3mVperV", "",
     "Signal of load sensor 3 in mV/V",
     "The signal of load sensor 3 in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it."},
    {"TestSheet", "Sensor3W", "",
     "Weight on load sensor 3",
     "The weight the signal of load sensor 3 stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero."},
    {"TestSheet", "Sensor4mV", "",
     "Signal of load sensor 4 in mV",
     "The signal of load sensor 4 in millivolts, from the last Test. A signal far from the others' points to that sensor or its cable."},
    {"TestSheet", "Sensor4mVperV", "",
     "Signal of load sensor 4 in mV/V",
     "The signal of load sensor 4 in millivolts per volt of excitation, from the last Test; compare it with the sensor's rated output at the load on it."},
    {"TestSheet", "Sensor4W", "",
     "Weight on load sensor 4",
     "The weight the signal of load sensor 4 stands for, in the card's weight unit, from the last Test. On an empty scale each sensor should read near zero."},
    {"TestSheet", "InternalRef", "",
     "Weight reading of the card's internal reference",
     "The card's internal reference measured as a weight, from the last Test. A value that moves between tests points to the card itself."},
    {"TestSheet", "JBoxRef", "",
     "Weight reading of the junction box's reference",
     "The junction box's reference measured as a weight, from the last Test. A value far from the internal reference points to the junction box or its cable."},
    {"TestSheet", "RTZCombo", "",
     "Return-to-zero verdict of the whole scale",
     "PASS when the gross weight is within the zero tolerance plus the motion tolerance of "
     "zero, else FAIL. Test with the scale empty: a FAIL then points to a load left on, "
     "binding, or a damaged sensor."},
    {"TestSheet", "RTZ1", "",
     "Return-to-zero verdict of load sensor 1",
     "PASS when sensor 1's share of weight is within the zero tolerance plus the motion "
     "tolerance of its reference zero, else FAIL. A FAIL on one sensor with the scale empty "
     "points to that sensor or its cable."},
    {"TestSheet", "RTZ2", "",
     "Return-to-zero verdict of load sensor 2",
     "PASS when sensor 2's share of weight is within the zero tolerance plus the motion "
     "tolerance of its reference zero, else FAIL. A FAIL on one sensor with the scale empty "
     "points to that sensor or its cable."},
    {"TestSheet", "RTZ3", "",
     "Return-to-zero verdict of load sensor 3",
     "PASS when sensor 3's share of weight is within the zero tolerance plus the motion "
     "tolerance of its reference zero, else FAIL. A FAIL on one sensor with the scale empty "
     "points to that sensor or its cable."},
    {"TestSheet", "RTZ4", "",
     "Return-to-zero verdict of load sensor 4",
     "PASS when sensor 4's share of weight is within the zero tolerance plus the motion "
     "tolerance of its reference zero, else FAIL. A FAIL on one sensor with the scale empty "
     "points to that sensor or its cable."},

    // Y4
    {"Y4Sheet", "Y4Serial1", "",
     "Serial number of Y4 load sensor 1",
     "The serial number the card read from the memory chip of Y4 load sensor 1; empty when no sensor answers at that place. Compare it with the sensor's label and certificate."},
    {"Y4Sheet", "Y4Serial2", "",
     "Serial number of Y4 load sensor 2",
     "The serial number the card read from the memory chip of Y4 load sensor 2; empty when no sensor answers at that place. Compare it with the sensor's label and certificate."},
    {"Y4Sheet", "Y4Serial3", "",
     "Serial number of Y4 load sensor 3",
     "The serial number the card read from the memory chip of Y4 load sensor 3; empty when no sensor answers at that place. Compare it with the sensor's label and certificate."},
    {"Y4Sheet", "Y4Serial4", "",
     "Serial number of Y4 load sensor 4",
     "The serial number the card read from the memory chip of Y4 load sensor 4; empty when no sensor answers at that place. Compare it with the sensor's label and certificate."},
    {"Y4Sheet", "Y4Serial5", "",
     "Serial number of Y4 load sensor 5",
     "The serial number the card read from the memory chip of Y4 load sensor 5; empty when no sensor answers at that place. Compare it with the sensor's label and certificate."},
    {"Y4Sheet", "Y4Serial6", "",
     "Serial number of Y4 load sensor 6",
     "The serial number the card read from the memory chip of Y4 load sensor 6; empty when no sensor answers at that place. Compare it with the sensor's label and certificate."},
    {"Y4Sheet", "Y4Serial7", "",
     "Serial number of Y4 load sensor 7",
     "The serial number the card read from the memory chip of Y4 load sensor 7; empty when no sensor answers at that place. Compare it with the sensor's label and certificate."},
    {"Y4Sheet", "Y4Serial8", "",
     "Serial number of Y4 load sensor 8",
     "The serial number the card read from the memory chip of Y4 load sensor 8; empty when no sensor answers at that place. Compare it with the sensor's label and certificate."},
    {"Y4Sheet", "Y4Refresh", "",
     "Read the load sensors' serial numbers again",
     "Asks the card again how many load sensors and junction-box switches it found and reads "
     "the serial number of each Y4 sensor. Nothing is changed on the scale."},

    // Comm Setup
    {"CommSheet", "SlotEdit", "",
     "The rack slot of the card, 1 to 254",
     "The slot of the SLC rack that holds the card. Range: 1 to 254; default 3. Every frame "
     "goes to this slot from the next command on; a wrong slot gives \"address does not "
     "exist\". Save keeps it for the next start."},
    {"CommSheet", "StationEdit", "",
     "The processor's station number, as its octal digits",
     "The station of the processor on its network, typed as the digits of the octal number. "
     "Range: 0 to 77; default 1. Not used while dtsa.txt gives the address."},
    {"CommSheet", "DriverBox", "",
     "Which driver reaches the processor",
     "The driver of the Drivers file that carries the frames: an EtherNet/IP or DF1 "
     "connection, or the simulator. Default: the first. Takes effect with the next command."},
    {"CommSheet", "DriversButton", "",
     "Add, change or test the drivers",
     "Opens the Drivers dialog, where each EtherNet/IP or DF1 connection is set up and tested."},
    {"CommSheet", "UseN7file", "",
     "Reach the card through an integer file (needed with a 5/02)",
     "When ticked, the mailbox travels through an integer file of the processor that its "
     "ladder logic copies to and from the card. Needed with an SLC 5/02, and only works with "
     "that ladder logic. Default: off."},
    {"CommSheet", "RemoteCheckBox", "",
     "The card sits in a remote rack",
     "When ticked, the frames for a card in a remote rack are used. Default: off. Takes "
     "effect with the next command."},
    {"CommSheet", "FileNum", "",
     "Number of the integer file, 7 or 9 to 255",
     "The integer file that carries the mailbox when the integer file is used. Range: 7, or "
     "9 to 255 (8 is the float file); default 7. Must match the ladder logic."},
    {"CommSheet", "N7Start", "",
     "First word of the mailbox in the integer file, 0 to 234",
     "The word of the integer file where the mailbox starts. Range: 0 to 234; default 0. Must "
     "match the ladder logic."},
    {"CommSheet", "UseDTSAFileBox", "",
     "Take the address from dtsa.txt",
     "When ticked, the processor's address is read from the station-address file dtsa.txt "
     "instead of being built from driver and station. Default: off."},
    {"CommSheet", "CommSave", "",
     "Keep these settings for the next start",
     "Writes the connection settings to the settings file. If they changed, the next page "
     "reads the parameters and version afresh from the card now addressed."},
    {"CommSheet", "FindCard", "",
     "Look for the card in slots 1 to 30",
     "Asks each slot of the processor addressed, 1 to 30, for the card, and names the slot "
     "where one answers. Nothing is written."},
    {"CommSheet", "RackScan", "", "",
     "Lists every card that answers in slots 1 to 30 of the processor addressed, with its "
     "version, serial number and weight. Nothing is written."},
    {"CommSheet", "RackList", "",
     "The cards the rack scan found",
     "One line per card that answered: slot, version, serial number and gross weight. Choose "
     "one and press Use slot to address it."},
    {"CommSheet", "UseRackSlot", "",
     "Address the card chosen in the list",
     "Puts the chosen card's slot into the slot field; the next command goes to that card."},

    // Drivers dialog
    {"DriversDialog", "DriverList", "",
     "The drivers of the Drivers file",
     "Each connection the program can use: choose one to see and change its settings."},
    {"DriversDialog", "AddEthernet", "",
     "Add an EtherNet/IP connection",
     "Adds a driver that reaches the processor over the network by EtherNet/IP, with the "
     "default port 44818."},
    {"DriversDialog", "AddDf1", "",
     "Add a DF1 serial connection",
     "Adds a driver that reaches the processor over a serial DF1 line, with 19200 baud, no "
     "parity and the CRC checksum."},
    {"DriversDialog", "RemoveDriver", "",
     "Remove the chosen driver",
     "Removes the chosen driver from the file when the changes are applied."},
    {"DriversDialog", "DriverName", "",
     "The driver's name, as the Comm Setup page lists it",
     "A name of your choice, different from the other drivers'."},
    {"DriversDialog", "HostEdit", "",
     "Address or host name of the processor",
     "The IP address or host name of the processor's EtherNet/IP port."},
    {"DriversDialog", "BrowseButton", "",
     "Look for processors on the network",
     "Asks the local network which EtherNet/IP devices answer, and lets you pick one."},
    {"DriversDialog", "PortEdit", "",
     "TCP port, 1 to 65535",
     "The TCP port of EtherNet/IP on the processor. Range: 1 to 65535; default 44818."},
    {"DriversDialog", "DeviceBox", "",
     "The serial device of the DF1 line",
     "The serial port the DF1 line is on, such as /dev/ttyUSB0. The program must be allowed "
     "to open it."},
    {"DriversDialog", "BaudBox", "",
     "Speed of the serial line",
     "The baud rate, the same as set in the processor's channel configuration. Default 19200."},
    {"DriversDialog", "ParityBox", "",
     "Parity of the serial line",
     "None, even or odd, the same as the processor's channel. Default: none."},
    {"DriversDialog", "ChecksumBox", "",
     "Checksum of the DF1 frames",
     "CRC or BCC, the same as the processor's channel. Default: CRC."},
    {"DriversDialog", "SourceEdit", "",
     "This program's node number on the DF1 line, 0 to 254",
     "The source address written into every frame sent. Range: 0 to 254; default 0."},
    {"DriversDialog", "TestDriver", "",
     "Try the connection now",
     "Opens the connection with these settings and asks the processor and the card to "
     "answer; each check is listed below. Nothing is written."},
    {"DriversDialog", "TestLines", "",
     "What the test found",
     "One line per check of the last test, with what was found or why it failed."},
    {"DriversDialog", "ApplyDrivers", "",
     "Save the drivers and use them",
     "Writes the Drivers file and reopens the drivers with the new settings."},
    {"DriversDialog", "CloseDrivers", "",
     "Close the dialog",
     "Closes the dialog; changes not applied are asked about first."},

    // Calibration certificate's identification
    {"CertificateIdentityDialog", "SiteEdit", "",
     "Where the scale stands: plant, site or address",
     "Printed on the certificate and remembered for this card, so that the next certificate "
     "of the card shows it again. The card is not told."},
    {"CertificateIdentityDialog", "ScaleTagEdit", "",
     "The scale's tag or number at the site",
     "The name the plant knows the scale by, printed on the certificate and remembered for "
     "this card. The card is not told."},
    {"CertificateIdentityDialog", "CustomerEdit", "",
     "Whom the calibration is for",
     "Printed on the certificate beside the customer's signature line and remembered for this "
     "card. The card is not told."},
    {"CertificateIdentityDialog", "TechnicianEdit", "",
     "Who tested and calibrated the scale",
     "Printed on the certificate beside the technician's signature line and remembered for "
     "this card. The card is not told."},
    {"CertificateIdentityDialog", "CertificateOk", "",
     "Remember these and write the certificate",
     "Keeps the four entries for this card and writes the certificate to the file chosen. "
     "Nothing is sent to the card."},
    {"CertificateIdentityDialog", "CertificateCancel", "",
     "Write no certificate",
     "Closes the dialog: no certificate is written and the entries remembered stay as they "
     "were."},

    // Factory dialog
    {"Form6", "SerialNumEdit", "",
     "The card's serial number",
     "The serial number the card holds; Save writes the number shown here to the card and "
     "the log."},
    {"Form6", "gainEdit", "",
     "The card's ADC gain",
     "The gain of the card's analogue-to-digital converter, as measured by the calibration. "
     "A whole number; the calibration checks it against its limits."},
    {"Form6", "offsetEdit", "",
     "The card's ADC offset",
     "The offset of the card's analogue-to-digital converter, as measured by the calibration. "
     "A whole number; the calibration checks it against its limits."},
    {"Form6", "IgainEdit", "currentGain",
     "The excitation current gain",
     "The gain that turns the card's current count into milliamperes, from the current "
     "steps of the calibration. A wrong value makes the Onboard Inspector's current and "
     "resistances wrong."},
    {"Form6", "IoffsetEdit", "currentOffset",
     "The excitation current offset",
     "The offset that turns the card's current count into milliamperes, from the current "
     "steps of the calibration."},
    {"Form6", "Operator", "",
     "Who runs the calibration, up to five characters",
     "Your name or initials for the calibration log; five characters are kept."},
    {"Form6", "CalibrateBtn", "",
     "Run the whole system calibration",
     "Runs every step: ADC low and high, the current steps and the Y4 check, then checks the "
     "limits and saves. The set-point outputs are forced during the run."},
    {"Form6", "Read", "",
     "Read the card's values",
     "Reads the serial number, ADC gain and offset and current gain and offset from the "
     "card. Nothing is written."},
    {"Form6", "Save", "",
     "Write the values to the card and log them",
     "Writes the values shown to the card, saves them there and adds a row to the "
     "calibration log."},
    {"Form6", "DBGrid1", "", "The calibration log",
     "One row per calibration run: serial number, date, operator, the measured values and "
     "the pass flags."},
    {"Form6", "First", "", "", "Goes to the first row of the calibration log."},
    {"Form6", "Prior", "", "", "Goes to the row before the current one."},
    {"Form6", "Next", "", "", "Goes to the row after the current one."},
    {"Form6", "Last", "", "", "Goes to the last row of the calibration log."},
    {"Form6", "Insert", "", "", "Adds an empty row to the calibration log to be filled in."},
    {"Form6", "Delete", "", "", "Marks the current row of the calibration log as deleted."},
    {"Form6", "Edit", "", "", "Lets the current row be changed."},
    {"Form6", "Post", "", "", "Stores the changes of the current row in the log file."},
    {"Form6", "Cancel", "", "", "Drops the changes of the current row."},
    {"Form6", "Refresh", "", "", "Reads the calibration log file again."},
};

}  // namespace

// The span takes its length from the array, so a row added to kHelp reaches callers with no count
// to update. The table is a constant with static storage, which keeps the span valid for the whole
// run of the program; callers can read the rows but not change them, and need not copy them. As
// kHelp is local to this source, this is the way to it from outside. Rows come in the order
// written above, page by page and not sorted by name, so a lookup must not assume sorted keys.
std::span<const FieldHelp> FieldHelpTable() { return kHelp; }

}  // namespace vesmer::module
