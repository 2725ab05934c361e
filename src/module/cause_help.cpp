/*
 * Finds, for a failure, the entry that says what it means and what to check, and words it for the
 * reader. The table is searched from the top and the first entry that fits wins, so the order of
 * entries is part of the logic: within a layer, an entry with neither code nor words comes last
 * and catches the rest. A cause arrives as a status or as text; text is split into a layer and a
 * code or words where it can be, then meets the same matching rules. The table is constant, so the
 * pointers and the span handed out stay valid for the whole run.
 */
#include "module/cause_help.h"

#include <cctype>
#include <charconv>

#include "dtl/failure_cause.h"

namespace vesmer::module {
namespace {

using platform::Layer;

// The frames are handed to the translation apart from the meaning and the check, trailing space
// included. That space is what parts the frame from the sentence behind it, so a translated frame
// has to end with one as well.
constexpr std::string_view kMeaningFrame = "What it means: ";
// The check texts are written to run on from this frame, hence their small first letter: "What to
// check: the node numbers of the network."
constexpr std::string_view kCheckFrame = "What to check: ";

// Shared by entries of the PCCC, driver and link layers, the link's catch-all among them, so the
// wording has to suit a network driver as well as a serial one.
constexpr std::string_view kCheckOffline =
    "the processor's network or serial cable, that the processor is powered and in the "
    "network, and the driver's settings in the Drivers dialog.";
constexpr std::string_view kCheckAddress =
    "the slot on the Comm Setup page (Find card names the slot that answers), and that the "
    "card is in the processor's I/O configuration.";

// Meanings and checks that more than one cause shares.
constexpr std::string_view kRefusedValue = "The processor refused a value of the request.";
// Serves three EXT STS entries: too few address levels, too many, and a symbol of improper format.
// The reader sees the same meaning for them; only the check differs.
constexpr std::string_view kUnreadableAddress =
    "The processor could not read the address of the request.";
constexpr std::string_view kCheckRightProcessor =
    "that the processor is an SLC 500 and the driver reaches the right one.";
constexpr std::string_view kPastFileEnd = "The request reaches past the end of the file.";
// Paired with the meaning above in both entries for a request past the file's end. Ten words from
// word 95 need words up to 104, which a file of 100 words, 0 to 99, does not hold; a lower start
// or a longer file cures it.
constexpr std::string_view kCheckFileLength =
    "the starting word on the Comm Setup page and the integer file's length.";
constexpr std::string_view kCheckFaultsAndRetry = "the processor's faults, then try again.";
// Shared, with the check below it, by "illegal data type" and "type mismatch", so a change of
// wording reaches both.
constexpr std::string_view kWrongDataType =
    "The file addressed holds another data type than the request.";
constexpr std::string_view kCheckIntegerFile =
    "that the integer file number on the Comm Setup page names an integer (N) file.";
// Kept for statuses the table cannot explain: the unknown extended status and the PCCC catch-all.
// It speaks of "the code shown", so it makes sense only beside the status itself, which the help
// text does not repeat.
constexpr std::string_view kCheckDocumentation =
    "the processor's documentation for the code shown.";
constexpr std::string_view kSharedNodeNumber =
    "Two nodes on the processor's network share a node number.";
constexpr std::string_view kCheckNodeNumbers = "the node numbers of the network.";
// Goes with the two full-buffer statuses, "cannot buffer the command" and "wait acknowledge"; the
// retry comes first because the buffers may have emptied by then.
constexpr std::string_view kRetryWithFewerPrograms =
    "try again; if it stays, fewer programs talking to the processor at once.";
// For replies that do arrive but do not fit the request or have a wrong length, so the question is
// who answered, not whether the line works.
constexpr std::string_view kCheckDriverReachesProcessor =
    "that the driver reaches the processor and no other device.";
constexpr std::string_view kCheckDriverChoice =
    "the driver on the Comm Setup page and the Drivers dialog.";
// Goes with driver codes 5 and 6, for a driver that did not open at start-up. Those entries have a
// code and no words, so they are found by the number alone.
constexpr std::string_view kCheckDriverStart =
    "the driver in the Drivers dialog (Test); the Intro page names why it failed.";
// Serves two layers, the driver's "unknown type" and the settings' catch-all; both concern a
// destination address, which can come from the page or from the file.
constexpr std::string_view kCheckCommSetup = "the Comm Setup page, and dtsa.txt when it is used.";
// Shared by the driver layer's last three entries, its catch-all included, so the text has to stay
// general enough for a failure of which nothing else is known.
constexpr std::string_view kCheckDriverAndLine =
    "the driver in the Drivers dialog (Test), and the network or serial line.";

// Specific entries come before the catch-all of their layer.
constexpr CauseHelp kCauses[] = {
    // The processor's EXT STS, after STS F0.
    {Layer::kPccc, {}, "a field has an illegal value",
     kRefusedValue,
     "the slot, integer file and starting word on the Comm Setup page."},
    {Layer::kPccc, {}, "fewer levels specified in the address",
     kUnreadableAddress,
     "that the integer file and starting word on the Comm Setup page are set."},
    {Layer::kPccc, {}, "more levels specified in the address",
     kUnreadableAddress,
     "the integer file and starting word on the Comm Setup page."},
    {Layer::kPccc, {}, "symbol not found",
     "The processor has no such symbol.",
     kCheckRightProcessor},
    {Layer::kPccc, {}, "symbol is of improper format",
     kUnreadableAddress,
     kCheckRightProcessor},
    {Layer::kPccc, {}, "address does not exist",
     "The processor has nothing at the address asked for: most often no card in the slot "
     "given, or an integer file that the program lacks.",
     "the slot on the Comm Setup page (Find card names the slot that answers); with the "
     "integer file, that the file and its words exist in the processor's program."},
    {Layer::kPccc, {}, "file is wrong size",
     "The integer file is shorter than the mailbox needs.",
     "the length of the integer file in the processor's program and the starting word on "
     "the Comm Setup page."},
    {Layer::kPccc, {}, "cannot complete request, situation has changed",
     "The processor's state changed during the request, for instance a download.",
     "that nobody is downloading to the processor, then try again."},
    {Layer::kPccc, {}, "data or file is too large",
     kPastFileEnd,
     kCheckFileLength},
    {Layer::kPccc, {}, "transaction size plus word address is too large",
     kPastFileEnd,
     kCheckFileLength},
    {Layer::kPccc, {}, "access denied, improper privilege",
     "The processor does not allow this access.",
     "the processor's protection settings with whoever looks after its program."},
    {Layer::kPccc, {}, "condition cannot be generated",
     "The processor lacks a resource for the request right now.",
     "that no other program holds the processor's resources, then try again."},
    {Layer::kPccc, {}, "condition already exists",
     "The processor already has what the request asked for.",
     "that no other program is working with the processor at the same time."},
    {Layer::kPccc, {}, "command cannot be executed",
     "The processor cannot carry out the request in its present state.",
     "the processor's mode and faults."},
    {Layer::kPccc, {}, "histogram overflow",
     "The processor reported an internal overflow.",
     kCheckFaultsAndRetry},
    {Layer::kPccc, {}, "no access",
     "The processor does not allow access to that file.",
     "the file protection in the processor's program."},
    {Layer::kPccc, {}, "illegal data type",
     kWrongDataType,
     kCheckIntegerFile},
    {Layer::kPccc, {}, "invalid parameter or invalid data",
     kRefusedValue,
     "the Comm Setup page's settings."},
    {Layer::kPccc, {}, "address reference exists to deleted area",
     "The address points to a part of the program that was deleted.",
     "the processor's program for the integer file."},
    {Layer::kPccc, {}, "command execution failure for unknown reason",
     "The processor failed the request without saying why.",
     kCheckFaultsAndRetry},
    {Layer::kPccc, {}, "data conversion error",
     "The processor could not convert the data of the request.",
     "that the integer file on the Comm Setup page is an integer file."},
    {Layer::kPccc, {}, "type mismatch",
     kWrongDataType,
     kCheckIntegerFile},
    {Layer::kPccc, {}, "duplicated label",
     "The processor reported a duplicated label.",
     "the processor's program."},
    {Layer::kPccc, {}, "file is open; another node owns it",
     "Another device holds the file open.",
     "that no programming terminal or other program has the file open."},
    {Layer::kPccc, {}, "another node is the program owner",
     "Another device owns the processor's program, for instance during an edit online.",
     "that no programming terminal is editing the processor, then try again."},
    {Layer::kPccc, {}, "data table element protection violation",
     "The words addressed are protected in the processor.",
     "the data table protection of the integer file."},
    {Layer::kPccc, {}, "temporary internal problem",
     "The processor had a passing internal problem.",
     "try again; if it stays, the processor's faults."},
    {Layer::kPccc, {}, "unknown extended status",
     "The processor refused the request with an extended status this program does not know.",
     kCheckDocumentation},
    // The processor's STS, local errors (low digit) first.
    {Layer::kPccc, {}, "out of buffer space",
     "The processor's network port is overloaded.",
     "that not too many programs talk to the processor at once, then try again."},
    {Layer::kPccc, {}, "cannot guarantee delivery",
     "A node on the way did not acknowledge the message.",
     kCheckOffline},
    {Layer::kPccc, {}, "duplicate token holder",
     kSharedNodeNumber,
     kCheckNodeNumbers},
    {Layer::kPccc, {}, "local port is disconnected",
     "The port that carries the message is not connected.",
     kCheckOffline},
    {Layer::kPccc, {}, "application layer timed out",
     "A node on the way waited too long for the answer.",
     kCheckOffline},
    {Layer::kPccc, {}, "duplicate node detected",
     kSharedNodeNumber,
     kCheckNodeNumbers},
    {Layer::kPccc, {}, "station is offline",
     "The station addressed does not answer on its network.",
     "the station number on the Comm Setup page, and the cable and power of that station."},
    {Layer::kPccc, {}, "hardware fault",
     "A node on the way reported a hardware fault.",
     "the network hardware between this computer and the processor."},
    // The processor's STS, remote errors (high digit).
    {Layer::kPccc, {}, "illegal command or format",
     "The processor does not take this request.",
     "that the processor is an SLC 500 and the frames suit it (Comm Setup: integer file for a "
     "5/02, Remote? for a remote rack)."},
    {Layer::kPccc, {}, "host has a problem",
     "The processor will not communicate.",
     "the processor's faults and mode."},
    {Layer::kPccc, {}, "remote node host is missing",
     "The processor addressed is missing, disconnected or shut down.",
     kCheckOffline},
    {Layer::kPccc, {}, "hardware fault",
     "The processor reported a hardware fault.",
     "the processor's faults."},
    {Layer::kPccc, {}, "addressing problem or memory protect",
     "The processor could not use the address, or memory protection stops it.",
     kCheckAddress},
    {Layer::kPccc, {}, "command protection",
     "The processor's command protection does not allow this request.",
     "the processor's protection settings."},
    {Layer::kPccc, {}, "program mode",
     "The processor is in program mode: its I/O is not scanned, so the card is not reached.",
     "the processor's key switch or mode: put it in run (remote run) mode."},
    {Layer::kPccc, {}, "compatibility mode file missing",
     "The processor lacks a file or communication zone the request needs.",
     "the processor's program."},
    {Layer::kPccc, {}, "cannot buffer the command",
     "The processor's buffers are full.",
     kRetryWithFewerPrograms},
    {Layer::kPccc, {}, "wait acknowledge",
     "The processor's buffers are full for now.",
     kRetryWithFewerPrograms},
    {Layer::kPccc, {}, "problem due to download",
     "The processor is being downloaded to.",
     "wait until the download ends, then try again."},
    {Layer::kPccc, {}, "",
     "The processor refused the request with a status this program does not know.",
     kCheckDocumentation},

    // CIP general status of the Execute PCCC reply.
    {Layer::kCip, 0x01, "",
     "The EtherNet/IP module could not make the connection the message needs.",
     "the route of the driver and that the processor's EtherNet/IP port is working."},
    {Layer::kCip, 0x04, "",
     "The EtherNet/IP module did not understand the message's path.",
     "the route of the driver in the Drivers dialog."},
    {Layer::kCip, 0x05, "",
     "The EtherNet/IP module does not know where the message is to go.",
     "the route of the driver, and that it names the processor, not another device."},
    {Layer::kCip, 0x08, "",
     "The device at the driver's address does not take PCCC messages.",
     "that the driver's host is the processor (or its EtherNet/IP module), not another "
     "device."},
    {Layer::kCip, {}, "",
     "The EtherNet/IP device refused the message.",
     "the driver's host and route, and the device's documentation for the status shown."},

    // Encapsulation status and faults of EtherNet/IP replies.
    {Layer::kEncapsulation, 0x0001, "",
     "The device does not take this EtherNet/IP command.",
     "that the driver's host is an EtherNet/IP device that serves PCCC."},
    {Layer::kEncapsulation, 0x0002, "",
     "The device has no memory left for the request.",
     "fewer programs connected to the device; restart it if it stays."},
    {Layer::kEncapsulation, 0x0003, "",
     "The device found the request's data incorrect.",
     "the driver's settings; that the host is the processor's EtherNet/IP port."},
    {Layer::kEncapsulation, 0x0064, "",
     "The device no longer knows this program's session, for instance after its restart.",
     "try again: the session is set up anew."},
    {Layer::kEncapsulation, 0x0065, "",
     "The device found the message's length wrong.",
     "that the host is an EtherNet/IP device that serves PCCC."},
    {Layer::kEncapsulation, 0x0069, "",
     "The device speaks another version of EtherNet/IP.",
     "the device's firmware."},
    {Layer::kEncapsulation, 0, "",
     "A reply from the device did not fit the request: another device may be answering at "
     "that address.",
     "that the driver's host and port are the processor's EtherNet/IP port (port 44818)."},
    {Layer::kEncapsulation, {}, "",
     "The EtherNet/IP device refused the request.",
     "the device's documentation for the status shown."},

    // TCP connection.
    {Layer::kConnection, {}, "still connecting",
     "No connection came up in time: the host does not answer on that port.",
     "the host and port of the driver, the network cable, and any firewall between."},
    {Layer::kConnection, {}, "closed by the driver",
     "The connection was closed on this side.",
     "try again; if it stays, the driver's settings."},
    {Layer::kConnection, {}, "refused",
     "The host answered, but nothing takes connections on that port.",
     "the port of the driver (44818 for EtherNet/IP), and that the host is the processor's "
     "EtherNet/IP port, not another device."},
    {Layer::kConnection, {}, "unreachable",
     "There is no route from this computer to the host.",
     "the computer's network settings, the cable, and that host and computer are in the same "
     "network or have a router between them."},
    {Layer::kConnection, {}, "timed out",
     "The host did not answer the connection.",
     "the host address of the driver, that the processor is powered, and any firewall between."},
    {Layer::kConnection, {}, "not found",
     "The host name could not be resolved.",
     "the spelling of the host in the Drivers dialog, or give its IP address."},
    {Layer::kConnection, {}, "",
     "The TCP connection to the processor failed.",
     "the host and port of the driver in the Drivers dialog, the network cable, that the "
     "processor is powered, and any firewall between."},

    // DF1 serial line.
    {Layer::kDf1, {}, "cannot open",
     "The serial device could not be opened.",
     "that the device exists (the adapter is plugged in), that this user may open it (the "
     "dialout group), and that no other program holds it."},
    {Layer::kDf1, 1, "enquiries",
     "Nothing on the line acknowledged the frames.",
     "the serial cable, the baud rate, parity and checksum of the driver against the "
     "processor's channel, and that the channel is set to DF1 full duplex."},
    {Layer::kDf1, 2, "NAK",
     "The processor kept refusing the frames as damaged.",
     "the checksum (CRC or BCC) and parity of the driver against the processor's channel, "
     "and the cable for noise."},
    {Layer::kDf1, 3, "lost",
     "The serial device went away, for instance a USB adapter unplugged.",
     "the adapter and its cable, then open the driver again."},
    {Layer::kDf1, 4, "no reply",
     "The frames were acknowledged but no answer came back.",
     "the station number on the Comm Setup page, and that the processor is in run mode."},
    {Layer::kDf1, 5, "octal",
     "A DF1 station must be an octal number: the digits 8 and 9 do not occur.",
     "the station number on the Comm Setup page."},
    {Layer::kDf1, 6, "failed its",
     "Every reply arrived damaged.",
     "the checksum and parity of the driver against the processor's channel, and the cable "
     "for noise."},
    {Layer::kDf1, {}, "",
     "The DF1 serial line failed.",
     "the serial cable and the driver's settings against the processor's channel."},

    // The communication library.
    {Layer::kDriver, {}, "no reply",
     "The processor did not answer in time.",
     kCheckOffline},
    {Layer::kDriver, {}, "connection to the processor lost",
     "The connection to the processor broke during the message.",
     kCheckOffline},
    {Layer::kDriver, {}, "does not fit the request",
     "A reply did not fit its request: another device may be answering.",
     kCheckDriverReachesProcessor},
    {Layer::kDriver, {}, "wrong length",
     "A reply came with a wrong length.",
     kCheckDriverReachesProcessor},
    {Layer::kDriver, {}, "not started",
     "The communication library did not start.",
     "restart the program; the messages at start-up name why."},
    {Layer::kDriver, {}, "no driver with that index",
     "The driver chosen on the Comm Setup page does not exist.",
     kCheckDriverChoice},
    {Layer::kDriver, {}, "already started",
     "The communication library was started twice.",
     "restart the program."},
    {Layer::kDriver, {}, "does not match the table",
     "The driver named does not match the driver table.",
     kCheckDriverChoice},
    {Layer::kDriver, 5, "",
     "The driver could not be opened at start-up.",
     kCheckDriverStart},
    {Layer::kDriver, 6, "",
     "The driver chosen did not open at start-up.",
     kCheckDriverStart},
    {Layer::kDriver, {}, "unknown type",
     "The destination address is of a kind the library does not know.",
     kCheckCommSetup},
    {Layer::kDriver, {}, "cannot send",
     "The driver cannot send a message of this kind.",
     "the driver's settings in the Drivers dialog."},
    {Layer::kDriver, {}, "refused the message",
     "The driver refused the message, for instance with its line or connection down.",
     kCheckDriverAndLine},
    {Layer::kDriver, {}, "completion status",
     "The driver failed the message with a status this program does not know.",
     kCheckDriverAndLine},
    {Layer::kDriver, {}, "",
     "The driver could not send the message or finish it.",
     kCheckDriverAndLine},

    // The link.
    {Layer::kLink, 1, "not open",
     "No driver is open.",
     "the Drivers dialog, and the start-up messages on the Intro page."},
    {Layer::kLink, 2, "no completion",
     "The driver did not finish the message in time.",
     kCheckOffline},
    {Layer::kLink, 3, "still waiting",
     "A frame was sent while another still waited for its reply.",
     "try again; if it stays, restart the program."},
    {Layer::kLink, {}, "",
     "The link to the processor failed.",
     kCheckOffline},

    // The remote rack's ladder logic.
    {Layer::kRemote, {}, "did not confirm",
     "The ladder logic that serves a card in a remote rack did not confirm the request in "
     "time.",
     "that the processor is in run mode, that its program holds the ladder logic for the "
     "remote card, and the integer file and starting word on the Comm Setup page."},
    {Layer::kRemote, {}, "",
     "The remote rack's exchange failed.",
     "the processor's run mode and its ladder logic for the remote card."},

    // Settings.
    {Layer::kSettings, {}, "no frame is sent",
     "A connection setting is out of its range, so nothing is sent.",
     "the Comm Setup page and the settings file named."},
    {Layer::kSettings, 30, "",
     "The change history file could not be written.",
     "that the folder exists, this user may write to it and the disk is not full."},
    {Layer::kSettings, 31, "",
     "The file of the identification remembered for each card could not be read or written.",
     "that the folder exists, this user may write to it, and that identification.json holds "
     "what the program wrote there."},
    {Layer::kSettings, {}, "",
     "The destination address cannot be used.",
     kCheckCommSetup},

    // The card.
    {Layer::kCard, 1, "did not answer",
     "The card did not answer the command in time: the frames reached the processor, the "
     "card did not take them.",
     "that the card sits in the slot given and is powered (its lights), the integer file "
     "and Remote? settings against the processor's program, and the processor's run mode."},
    {Layer::kCard, 1, "handshake",
     "The card's mailbox did not settle after a failed command.",
     "wait a moment and try again; if it stays, power the card down and up."},
    {Layer::kCard, 2, "busy",
     "The card was still busy with an earlier command.",
     "wait and try again; another program may be using the card."},
    {Layer::kCard, 3, "not read whole",
     "The parameters were not read whole after a failure, so nothing was written, to keep "
     "the card's values from being overwritten with unread ones.",
     "read the page again (F5); then save."},
    {Layer::kCard, 4, "span weight not above",
     "The span weight is not above the cal low weight.",
     "the weights entered on the Calibrate page."},
    {Layer::kCard, 5, "cancelled",
     "The wait was cancelled.",
     "nothing: the command was given up on request."},
    {Layer::kCard, 10, "result -1",
     "The card refused the command as not enabled.",
     "the Tare Enabled and Zero Enabled boxes on the Parameters page."},
    {Layer::kCard, 10, "result -3",
     "The card refused the command: the scale was in motion or out of the zero tolerance.",
     "that the load is still, nothing touches the scale, and the zero and motion tolerances "
     "on the Parameters page."},
    {Layer::kCard, 10, "result 2",
     "The card's A/D converter failed.",
     "the load sensor wiring on the Onboard Inspector page; if it stays, the card."},
    {Layer::kCard, 10, "refused",
     "The card answered and refused the command with the result code shown.",
     "the page's message for what the code means, then the scale's state."},
    {Layer::kCard, 11, "response length",
     "The card's answer had a length the command does not allow: another card or an old "
     "firmware may be answering.",
     "that the slot holds a QM-4410 and its version on the Parameters page."},
    {Layer::kCard, 12, "other values than written",
     "Read back after a write, the card held other values than were written: the write did "
     "not take whole, or something else changed the card at the same time.",
     "that no other program or the processor writes to the card; read the page again (F5) "
     "and save again; if it stays, the card."},
    {Layer::kCard, 20, "commands now go to",
     "The parameters shown were read from another address than commands go to now, so "
     "nothing was written, to keep one card's values out of another.",
     "read the page again (F5) from the card now addressed."},
    {Layer::kCard, 30, "",
     "The card lock, which keeps two programs off one card, could not be used.",
     "that the lock folder named exists and belongs to this user."},
    {Layer::kCard, 31, "still in use",
     "Another program on this computer kept the card busy.",
     "close the other program (vesmer-cli or a second window) or wait for it, then try "
     "again."},
    {Layer::kCard, {}, "",
     "The card's command failed.",
     "the card in its slot, then try again."},
};

// `words` stands in `text`, not as the start of a longer number ("result -1" in "result -12").
bool Holds(std::string_view text, std::string_view words) {
  // Looks at later occurrences too, not just the first: in "result -12, then result -1" the first
  // hit is followed by a digit and is passed over, and the second one counts. Upper and lower case
  // are kept apart.
  for (size_t at = text.find(words); at != std::string_view::npos;
       at = text.find(words, at + 1)) {
    const size_t end = at + words.size();
    // A hit at the very end is taken without looking at the next character, which would lie
    // outside the view. The cast keeps `isdigit` defined for bytes above 0x7F, which are negative
    // where `char` is signed. Only a digit rejects a hit; a letter may follow.
    if (end == text.size() || !std::isdigit(static_cast<unsigned char>(text[end]))) return true;
  }
  return false;
}

// With code and text both given, the entry's own code and words each have to match, and what the
// entry leaves out is not asked for. Card code 10 with "result -3" passes over the entry for
// "result -1", whose code fits but whose words do not, and takes the next one.
bool Fits(const CauseHelp& help, Layer layer, std::optional<int32_t> code, std::string_view text) {
  if (help.layer != layer) return false;
  // A code given without its text names the first entry of that code.
  if (code && text.empty()) return help.code ? *help.code == *code : help.words.empty();
  // Entries without a code get past this check whatever the code is, so a status can still be told
  // by its words. DF1 code 7 with "cannot open" in its text fits the first DF1 entry that way.
  if (help.code && code && *help.code != *code) return false;
  // A text given without its code names the entry by its words only.
  if (help.code && !code && help.words.empty()) return false;
  // An entry without words gets here only if its code matched or it has none; the second kind is
  // the layer's catch-all. That is why it has to stand below the others: placed first, it would
  // take every failure of its layer.
  return help.words.empty() || Holds(text, help.words);
}

// Card code 1 alone gives the "did not answer" entry: both entries of code 1 fit, and that one
// stands higher. Driver code 7 alone has no entry of its own and falls to the driver's catch-all.
const CauseHelp* Find(Layer layer, std::optional<int32_t> code, std::string_view text) {
  for (const CauseHelp& help : kCauses) {
    if (Fits(help, layer, code, text)) return &help;
  }
  // Reached only for a layer without entries: each layer in the table also has a catch-all, which
  // fits any code and any text. Taking one out would let null through for that layer.
  return nullptr;
}

// The spelling has to be exactly the one `LayerName` gives, capitals included.
std::optional<Layer> LayerNamed(std::string_view name) {
  // Counts by enumerator value, from 1 up to and including `kCard`. A layer numbered above `kCard`
  // would not be recognised until this bound is moved.
  for (int i = 1; i <= static_cast<int>(Layer::kCard); ++i) {
    const auto layer = static_cast<Layer>(i);
    if (name == platform::LayerName(layer)) return layer;
  }
  return std::nullopt;
}

// The whole text has to be a number, or the caller takes it for words: " 12" gives 12 and "0x1F"
// gives 31, while "12 refused" gives nothing. A value beyond the signed 32-bit range, such as
// 0xFFFFFFFF, gives nothing either.
std::optional<int32_t> Number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  int base = 10;
  // `from_chars` does not take a "0x" prefix, even in base 16: it would stop after the zero. So
  // the prefix is cut off here and only chooses the base.
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // Success of the conversion alone does not settle it: with "12 refused" it succeeds and `end`
  // stands at the space, short of the text's end.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

}  // namespace

// An ok status has nothing to explain and gives null. Otherwise layer, code and text all go in, so
// entries told apart by their words and entries told apart by their number are both found; a
// status with an empty text is matched by its code alone.
const CauseHelp* FindCauseHelp(const platform::Status& cause) {
  if (cause.ok()) return nullptr;
  return Find(cause.layer(), cause.code(), cause.text());
}

const CauseHelp* FindCauseHelp(std::string_view given) {
  // A colon or a space ends the layer's name, whichever comes first. With a colon, `rest` starts
  // with the space behind it, which `Number` strips and a search for words does not mind.
  const size_t split = given.find_first_of(": ");
  // A single word has no separator and goes straight to the search by words below, even when it is
  // a layer's name.
  if (split != std::string_view::npos) {
    if (const std::optional<Layer> layer = LayerNamed(given.substr(0, split))) {
      const std::string_view rest = given.substr(split + 1);
      if (const std::optional<int32_t> code = Number(rest)) {
        // The processor's codes carry their words: STS, and EXT STS above it.
        if (*layer == Layer::kPccc) {
          // The PCCC entries have no codes, so a bare number would reach only the catch-all. It is
          // first turned into a cause with its words: 0x06F0 splits into STS 0xF0 in the low byte
          // and EXT STS 0x06 in the next.
          return FindCauseHelp(dtl::PcccCause(static_cast<uint8_t>(*code & 0xFF),
                                              static_cast<uint8_t>(*code >> 8)));
        }
        // The empty text selects the match by code alone: card code 11 gives the "response length"
        // entry without those words having been given.
        return Find(*layer, code, "");
      }
      // Without a code, entries that have a code but no words are passed over, so a text that
      // holds none of the layer's words ends at its catch-all. The same happens when nothing
      // follows the separator.
      return Find(*layer, std::nullopt, rest);
    }
  }
  // A text without its layer: the first layer whose words it holds.
  for (const CauseHelp& help : kCauses) {
    // Words that two layers share go to the entry that stands higher: "no reply" gives the DF1
    // entry, not the driver's. Entries without words are left out, as they would fit any text and
    // hide those below.
    if (!help.words.empty() && Holds(given, help.words)) return &help;
  }
  // A text without a layer has no catch-all to fall to, so callers must be ready for null.
  return nullptr;
}

// Hands out the table itself, in search order and with its catch-alls; nothing is copied.
std::span<const CauseHelp> CauseHelpEntries() { return kCauses; }

// Makes two lines, the meaning and the check, with no newline at the end. The four pieces are
// translated one by one, so a table text or shared constant reaches the translation as one whole
// string.
std::string CauseHelpText(const CauseHelp& help, const InLanguage& inLanguage) {
  const auto text = [&](std::string_view english) {
    // An unset `inLanguage` means English: the text goes out as the table has it.
    return inLanguage ? inLanguage(english) : std::string(english);
  };
  return text(kMeaningFrame) + text(help.meaning) + "\n" + text(kCheckFrame) + text(help.check);
}

}  // namespace vesmer::module
