// The card's headers come before any Qt header (see card_command_log.h).
#include "sim/card.h"
#include "sim/parameter_image.h"
#include "support/card_traffic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "dtl/dtl_api.h"
#include "dtl/library.h"
#include "module/address_change.h"
#include "module/startup.h"
#include "platform/clock.h"
#include "platform/timer_queue.h"
#include "settings/settings_file.h"
#include "simdriver/simulator_transport.h"
#include "ui/comm_page.h"
#include "ui/page_context.h"
#include "ui/param_page.h"

// Two processors and three cards with different set-ups. Every way of pointing the program at
// another place (a row): the Parameters page of the card first addressed is read, the address
// is changed on Comm Setup (or by a change of drivers), then the operator opens Parameters,
// changes ZeroTolerance and saves. No card may end up with another card's bytes: the page
// reads the card now addressed before it shows or writes anything.

using namespace vesmer;
using ui::CommPage;
using ui::ParamPage;

namespace {

using Traffic = test_support::CardTraffic<int>;

// The plant's driver: station 1 and station 2 are two processors on one network.
class StationRouter final : public dtl::Transport {
 public:
  StationRouter(platform::Clock& clock, std::shared_ptr<sim::Rack> one,
                std::shared_ptr<sim::Rack> two) {
    Route(1, std::move(one), clock);
    Route(2, std::move(two), clock);
  }

  // Station `station` leads to `rack` from now on.
  void Route(uint8_t station, std::shared_ptr<sim::Rack> rack, platform::Clock& clock) {
    routes_[station] = std::make_unique<simdriver::SimulatorTransport>(
        std::move(rack), clock, simdriver::SimulatorTransport::Delivery::kInline);
    routes_[station]->Open();
  }

  std::string Name() const override { return "plant"; }
  platform::Status Open() override { return {}; }
  void Close() override {
    for (auto& [station, route] : routes_) route->Close();
  }
  int Submit(uint8_t station, std::vector<uint8_t> packet, int timeoutMs,
             dtl::DeliverReply deliver) override {
    const auto route = routes_.find(station);
    if (route == routes_.end()) return dtl::kDtlTransportRefused;
    return route->second->Submit(station, std::move(packet), timeoutMs, std::move(deliver));
  }

 private:
  std::map<uint8_t, std::unique_ptr<simdriver::SimulatorTransport>> routes_;
};

// Where a card sits: its processor's rack and its slot.
struct Place {
  int rack;  // Rig::racks
  int slot;
  bool operator==(const Place&) const = default;
};

struct SetUp {
  float zeroTolerance, autoZeroTolerance, motionTolerance, capacity;
};

// Driver 0 "plant": station 1 is rack 0 (cards in slots 3 and 5), station 2 rack 1 (a card in
// slot 3). Driver 1 "other": rack 1 again, the same processor over another line.
class Rig {
 public:
  Rig() {
    qputenv("VESMER_CONFIG_DIR", configDir.path().toUtf8());
    previousDir = QDir::currentPath();
    QDir::setCurrent(configDir.path());
    racks = {std::make_shared<sim::Rack>(sim::RackConfig{.cardSlot = 3, .moreCardSlots = {5}}),
             std::make_shared<sim::Rack>(sim::RackConfig{.cardSlot = 3})};
    Give({0, 3}, {1.5f, 0.25f, 0.75f, 500});
    Give({0, 5}, {2.5f, 0.5f, 1.25f, 1000});
    Give({1, 3}, {3.5f, 0.75f, 1.75f, 2000});
    for (const Place place : kCards) {
      traffic.emplace(Key(place), std::make_unique<Traffic>(*racks[place.rack], nullptr,
                                                            std::vector<uint16_t>{104, 105},
                                                            place.slot));
      before[Key(place)] = Image(place);
    }
    auto routerOwned = std::make_unique<StationRouter>(clock, racks[0], racks[1]);
    router = routerOwned.get();
    std::vector<std::unique_ptr<dtl::Transport>> transports;
    transports.push_back(std::move(routerOwned));
    transports.push_back(std::make_unique<simdriver::SimulatorTransport>(
        racks[1], clock, simdriver::SimulatorTransport::Delivery::kInline, "other"));
    library = std::make_unique<dtl::Library>(std::move(transports), clock);
    settingsFile = std::make_unique<settings::SettingsFile>(
        configDir.filePath("Talvo.ini").toStdString());
    state = std::make_unique<module::RunState>(*library, timers);
    context = std::make_unique<ui::PageContext>(ui::PageContext{*state, timers, *settingsFile});
    module::StartUp(*state, *settingsFile, configDir.filePath("dtsa.txt").toStdString());
    module::FirstContact(*state);
    comm = std::make_unique<CommPage>(*context);
    params = std::make_unique<ParamPage>(*context);
  }
  ~Rig() {
    params.reset();
    comm.reset();
    state->CloseLinkSession();
    QDir::setCurrent(previousDir);
  }

  static constexpr Place kCards[] = {{0, 3}, {0, 5}, {1, 3}};
  static int Key(Place place) { return place.rack * 100 + place.slot; }

  template <typename Fn>
  auto WithCard(Place place, Fn&& fn) {
    return racks[place.rack]->WithCardIn(place.slot, std::forward<Fn>(fn));
  }
  void Give(Place place, const SetUp& setUp) {
    WithCard(place, [&](sim::Card& card) {
      card.image().SetFloat(sim::image::kZeroTolerance, setUp.zeroTolerance);
      card.image().SetFloat(sim::image::kAutoZeroTolerance, setUp.autoZeroTolerance);
      card.image().SetFloat(sim::image::kMotionTolerance, setUp.motionTolerance);
      card.image().SetFloat(sim::image::kCapacity, setUp.capacity);
    });
  }
  sim::ParameterImage Image(Place place) {
    return WithCard(place, [](sim::Card& card) { return card.image(); });
  }

  QLineEdit* Edit(const char* name, QWidget& page) { return page.findChild<QLineEdit*>(name); }
  QCheckBox* Check(const char* name) { return comm->findChild<QCheckBox*>(name); }
  QString ParamMessage() { return params->findChild<QLabel*>("ParamMessage")->text(); }
  void Type(QWidget& page, const char* edit, const QString& text, void (CommPage::*exit)()) {
    Edit(edit, page)->setText(text);
    (comm.get()->*exit)();
  }
  void Tick(const char* box, void (CommPage::*exit)()) {
    Check(box)->setChecked(!Check(box)->isChecked());
    (comm.get()->*exit)();
  }
  void WriteStationFile(const QByteArray& text) {
    QFile file(configDir.filePath("dtsa.txt"));
    file.open(QIODevice::WriteOnly);
    file.write(text);
  }
  void ClearTraffic() {
    for (auto& [key, recorder] : traffic) recorder->Clear();
  }
  int Reads(Place place) { return traffic.at(Key(place))->Count(105); }

  QTemporaryDir configDir;
  QString previousDir;
  platform::ManualClock clock;
  platform::TimerQueue timers{clock};
  std::vector<std::shared_ptr<sim::Rack>> racks;
  std::map<int, std::unique_ptr<Traffic>> traffic;
  std::map<int, sim::ParameterImage> before;
  StationRouter* router = nullptr;
  std::unique_ptr<dtl::Library> library;
  std::unique_ptr<settings::SettingsFile> settingsFile;
  std::unique_ptr<module::RunState> state;
  std::unique_ptr<ui::PageContext> context;
  std::unique_ptr<CommPage> comm;
  std::unique_ptr<ParamPage> params;
};

// One way of changing where commands go, done on Comm Setup after `prepare` and a read of the
// block. `reaches`: the card the new address leads to; none when no card answers there.
struct Row {
  const char* name;
  std::function<void(Rig&)> prepare;
  std::function<void(Rig&)> change;
  std::optional<Place> reaches;
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows{
      {"Slot edit left", {},
       [](Rig& r) { r.Type(*r.comm, "SlotEdit", "5", &CommPage::SlotEditExit); }, Place{0, 5}},
      // The station reaches the link when the record is next built from the settings, as the
      // station-address box's exit does; leaving the edit already counts.
      {"Station edit left", {},
       [](Rig& r) {
         r.Type(*r.comm, "StationEdit", "2", &CommPage::StationEditExit);
         QVERIFY(!r.state->parametersRead && !r.state->versionRead);
         r.comm->UseDTSAFileBoxExit();
       },
       Place{1, 3}},
      {"Driver chosen", {},
       [](Rig& r) {
         r.comm->findChild<QComboBox*>("DriverBox")->setCurrentIndex(1);
         r.comm->DriverBoxExit();
         QVERIFY(!r.state->parametersRead && !r.state->versionRead);
         r.comm->UseDTSAFileBoxExit();
       },
       Place{1, 3}},
      // Through the ladder's areas the frames reach the first card of the rack; there the card
      // might as well be another one, so the page must read it again all the same. Here it
      // gets another set-up behind the program's back.
      {"Integer file ticked", {},
       [](Rig& r) {
         r.Tick("UseN7file", &CommPage::UseN7fileExit);
         r.Give({0, 3}, {4.5f, 1.0f, 2.25f, 3000});
         r.before[Rig::Key({0, 3})] = r.Image({0, 3});
       },
       Place{0, 3}},
      {"Remote ticked", {},
       [](Rig& r) {
         r.Tick("RemoteCheckBox", &CommPage::RemoteCheckBoxExit);
         r.Give({0, 3}, {4.5f, 1.0f, 2.25f, 3000});
         r.before[Rig::Key({0, 3})] = r.Image({0, 3});
       },
       Place{0, 3}},
      // No ladder serves N9 or the area at word 20: nothing answers there.
      {"File# left", [](Rig& r) { r.state->settings().USEN7 = 1; },
       [](Rig& r) { r.Type(*r.comm, "FileNum", "9", &CommPage::FileNumExit); }, std::nullopt},
      {"starting word left", [](Rig& r) { r.state->settings().USEN7 = 1; },
       [](Rig& r) { r.Type(*r.comm, "N7Start", "20", &CommPage::N7StartExit); }, std::nullopt},
      // Type 100, driver 0, station 2.
      {"dtsa.txt used", [](Rig& r) { r.WriteStationFile("100\n0\n0\n0\n0\n2\n"); },
       [](Rig& r) { r.Tick("UseDTSAFileBox", &CommPage::UseDTSAFileBoxExit); }, Place{1, 3}},
      {"Find card", {},
       [](Rig& r) {
         r.comm->SetSlotOffer([](int) { return true; });
         r.WithCard({0, 3}, [](sim::Card& card) { card.faults().silent = true; });
         r.comm->FindCardClick();
         r.WithCard({0, 3}, [](sim::Card& card) { card.faults().silent = false; });
       },
       Place{0, 5}},
      // The Drivers dialog's apply: the driver table now leads station 1 elsewhere.
      {"drivers changed", {},
       [](Rig& r) {
         r.router->Route(1, r.racks[1], r.clock);
         module::AddressChanged(*r.state);
       },
       Place{1, 3}},
  };
  return rows;
}

class AddressChangeTest : public QObject {
  Q_OBJECT

 private slots:
  void noCardGetsAnotherCardsBytes_data() {
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < Rows().size(); ++i) {
      QTest::newRow(Rows()[i].name) << static_cast<int>(i);
    }
  }
  void noCardGetsAnotherCardsBytes() {
    QFETCH(int, row);
    const Row& r = Rows()[static_cast<size_t>(row)];
    Rig rig;
    if (r.prepare) r.prepare(rig);
    rig.params->ParamSheetEnter();
    QCOMPARE(rig.Reads({0, 3}), 6);
    QCOMPARE(rig.Edit("AutoZeroTolEdit", *rig.params)->text().trimmed(), QString("0.250 lbs"));

    rig.comm->CommSheetEnter();
    r.change(rig);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!rig.state->parametersRead);
    QVERIFY(!rig.state->versionRead);
    QVERIFY(!rig.Edit("zeroTolEdit", *rig.params)->isEnabled());  // dimmed at once
    rig.ClearTraffic();

    rig.params->ParamSheetEnter();
    rig.Edit("zeroTolEdit", *rig.params)->setText("7");
    rig.params->zeroTolEditExit();
    rig.params->ParamsSaveClick();

    for (const Place place : Rig::kCards) {
      sim::ParameterImage expected = rig.before[Rig::Key(place)];
      if (place == r.reaches) expected.SetFloat(sim::image::kZeroTolerance, 7.0f);
      QCOMPARE(rig.Image(place), expected);
      // Each chunk written carries the card's own bytes.
      for (const Traffic::Taken& t : rig.traffic.at(Rig::Key(place))->taken()) {
        if (t.code != 104) continue;
        const auto own = expected.bytes().subspan(t.start, t.length);
        QVERIFY(std::equal(own.begin(), own.end(), t.data.begin()));
      }
    }
    if (r.reaches) {
      // Read afresh before it was shown, its changed chunk again before it is written, and
      // read back after the save.
      QCOMPARE(rig.Reads(*r.reaches), 13);
      QCOMPARE(rig.ParamMessage(), QString("Parameters Saved    "));
      QVERIFY(rig.Edit("zeroTolEdit", *rig.params)->isEnabled());
    } else {
      QCOMPARE(rig.ParamMessage(), QString("Communication Failure!"));
      QVERIFY(!rig.Edit("zeroTolEdit", *rig.params)->isEnabled());
    }
  }

  // The address changes without the rule (a settings value set behind the pages' back): the
  // block in hand came from another card, and the guarded write refuses it, sending nothing.
  void aBlockFromAnotherAddressIsNotWritten() {
    Rig rig;
    rig.params->ParamSheetEnter();
    rig.Edit("zeroTolEdit", *rig.params)->setText("7");
    rig.params->zeroTolEditExit();
    rig.state->settings().Slot = 5;
    rig.ClearTraffic();
    rig.params->ParamsSaveClick();
    QCOMPARE(rig.ParamMessage(), QString("Communication Failure!"));
    for (const Place place : Rig::kCards) {
      QCOMPARE(rig.traffic.at(Rig::Key(place))->taken().size(), size_t{0});
      QCOMPARE(rig.Image(place), rig.before[Rig::Key(place)]);
    }
    QVERIFY(!rig.state->parametersRead);

    rig.params->ParamSheetEnter();  // reads the card in slot 5 now
    QCOMPARE(rig.Reads({0, 5}), 6);
    QCOMPARE(rig.Edit("AutoZeroTolEdit", *rig.params)->text().trimmed(), QString("0.500 lbs"));
  }

  // Leaving a field with its value unchanged keeps what was read.
  void leavingAFieldUnchangedKeepsTheReads() {
    Rig rig;
    rig.params->ParamSheetEnter();
    rig.comm->CommSheetEnter();
    rig.Type(*rig.comm, "SlotEdit", "3", &CommPage::SlotEditExit);
    rig.Type(*rig.comm, "StationEdit", "1", &CommPage::StationEditExit);
    rig.comm->UseN7fileExit();
    rig.comm->CommSaveClick();
    QVERIFY(rig.state->parametersRead);
    QVERIFY(rig.state->versionRead);
    QVERIFY(rig.Edit("zeroTolEdit", *rig.params)->isEnabled());
  }
};

}  // namespace

QTEST_MAIN(AddressChangeTest)
#include "address_change_test.moc"
