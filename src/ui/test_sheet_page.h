#pragma once

#include <array>

#include "ui/control_exits.h"
#include "ui/page.h"

class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesmer::module {
struct MeasurementSet;
}

namespace vesmer::ui {

class UpDownControl;

// The Onboard Inspector: excitation and loop resistance on entry; the Test button measures
// the combined signal and each load sensor behind a junction box that reports them
// separately, with a return-to-zero verdict for an empty scale, PASS in green and FAIL in red,
// and the time of that test.
class TestSheetPage : public Page {
  Q_OBJECT

 public:
  static constexpr int kSensorRows = 4;

  explicit TestSheetPage(PageContext& context, QWidget* parent = nullptr);

  void EnterPage() override { TestSheetEnter(); }

  void TestSheetEnter();
  void ShowExcitationValues();
  // Shows the rows of the first n sensors and blacks out the others.
  void ShadeSensorRows(int n);
  void TestBtnClick();
  void NumSensorsExit();
  // Enter takes the spin control's position and is swallowed; true when the key was taken.
  bool NumSensorsKeyPress(const QKeyEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct SensorRow {
    QLineEdit* rtz;
    QLineEdit* mv;
    QLineEdit* mvPerV;
    QLineEdit* weight;
  };

  QHBoxLayout* NewSensorCountRow();
  QHBoxLayout* NewTestRow();
  QGroupBox* NewImpedanceGroup();
  QGroupBox* NewDvmGroup();
  QGroupBox* NewSystemGroup();
  QGroupBox* NewRtzGroup();

  void SetTestMessage(const QString& text);
  // Takes the number of sensors; another number than before clears the last test's results.
  void SetSensorCount(int sensors);
  void ClearTestResults();
  // Fills the three measurement groups from the weight record and the measurement set.
  void ShowMeasurement(const module::MeasurementSet& set);

  ControlExits exits_{*this};
  QLineEdit* numSensors_;
  UpDownControl* numSensorsUpDown_;
  QLabel* testMessage_;
  QPushButton* testBtn_;
  QLabel* testTime_;
  QLineEdit* baseR_;
  QLineEdit* readR_;
  QLineEdit* testR_;
  QLineEdit* vSense_;
  QLineEdit* current_;
  QLineEdit* combinedMv_;
  QLineEdit* combinedMvPerV_;
  QLineEdit* internalRef_;
  QLineEdit* jboxRef_;
  QLineEdit* combinedW_;
  QLineEdit* rtzCombo_;
  std::array<SensorRow, kSensorRows> rows_{};
};

}  // namespace vesmer::ui
