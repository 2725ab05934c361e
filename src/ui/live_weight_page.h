#pragma once

#include <QColor>

#include <cstdint>
#include <string>

#include "module/card.h"
#include "ui/page.h"

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace vesmer::ui {

class CauseLine;
class LiveTrend;
class RecordingControl;
class RoundLamp;

// The "Live Weight" page: while it is shown, Timer2 polls the card's weight record and the
// page shows gross, net and tare weight, the rate of change, four lamps and the relays; Tare
// and Zero send their commands. Timer ticks arrive inside running transactions, so the poll,
// the tare and the zero are kept apart by the page's own flags.
class LiveWeightPage : public Page {
  Q_OBJECT

 public:
  // Where a tare or zero request stands.
  enum RequestState : int32_t {
    kIdle = 0,
    kPending = 1,  // clicked while a poll ran; the next tick carries it out
    kTaken = 2,    // the tick picked it up and runs the click handler
    kRunning = 3,  // the command is being sent
  };

  static inline const QColor kLampRed{255, 0, 0};
  static inline const QColor kLampGreen{0, 128, 0};
  // No reading stands behind the lamp: before the first good poll and after a failed one.
  static inline const QColor kLampUnknown{160, 160, 160};

  explicit LiveWeightPage(PageContext& context, QWidget* parent = nullptr);

  void EnterPage() override { LiveWeightSheetEnter(); }
  void ExitPage() override { LiveWeightSheetExit(); }

  void LiveWeightSheetEnter();
  void LiveWeightSheetExit();
  void Timer2Timer();
  void TareClick();
  void ZeroClick();
  void RetryClick();

  bool pollInProgress() const { return pollInProgress_ != 0; }
  RequestState tareRequest() const { return tareRequest_; }
  RequestState zeroRequest() const { return zeroRequest_; }
  // Whether the boxes and lamps show the card's last good poll; false before the first good
  // poll of a visit and after a failed one.
  bool live() const { return live_; }
  LiveTrend& trend() { return *trend_; }
  RecordingControl& recording() { return *record_; }

 private:
  void BuildLayout();
  QGridLayout* WeightsGrid();
  QVBoxLayout* StatusColumn();
  void SetMessageFonts();
  void ShowWeightRecord();
  // Dims the boxes, greys the lamps and disables Tare and Zero: what they show is no longer
  // the card's.
  void ShowStale();
  void SetPollEnabled(bool enabled);
  // Words the outcome of a tare or a zero.
  using ScaleMessage = std::string (*)(const module::CardStatus& transaction, int16_t resultCode);
  // Runs one tare or zero command, with only its code: neither takes a start or data.
  void RunScaleCommand(RequestState& request, const char* doing, uint16_t code,
                       ScaleMessage message);

  QLabel* liveMessage_;
  QLabel* wFuncMessage_;
  QLineEdit* gross_;
  QLineEdit* net_;
  QLineEdit* tareW_;
  QLineEdit* rocEdit_;
  QLineEdit* relay1_;
  QLineEdit* relay2_;
  RoundLamp* motion_;
  RoundLamp* exciteError_;
  RoundLamp* conversionError_;
  RoundLamp* adFailure_;
  QButtonGroup* rocUnits_;
  QPushButton* tare_;
  QPushButton* zero_;
  QPushButton* retry_;
  LiveTrend* trend_;
  RecordingControl* record_;
  CauseLine* cause_;

  int32_t pollInProgress_ = 0;
  RequestState tareRequest_ = kIdle;
  RequestState zeroRequest_ = kIdle;
  bool live_ = true;
};

}  // namespace vesmer::ui
