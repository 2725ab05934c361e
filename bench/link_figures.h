#pragma once

#include <string>
#include <vector>

#include "figure_table.h"

namespace vesmer::bench {

struct LinkRuns {
  // Each figure is the median over this many runs; a run is short, so that a burst of load
  // from elsewhere on the machine spoils few of them.
  int runs = 31;
  int roundTrips = 200;    // bare round trips per run
  int transactions = 100;  // RunCommand round trips per run
  int blockReads = 10;     // full parameter reads per run
  int silentRuns = 5;      // transactions that wait on a silent card or station
  int slowTransactions = 5;  // transactions per run against a card that answers after a while
  int lineReads = 11;        // reads of each kind over a paced DF1 line
};

// The link against vesmer-sim on loopback: transaction cost and frames with a card that
// answers at once, parameter transfers, the CPU a transaction uses while it waits, and what
// its paced reading sends to a card that answers late or not at all; and the df1 driver on
// vesmer-sim's DF1 line paced as a real one.
std::vector<Figure> MeasureLink(const LinkRuns& runs);

}  // namespace vesmer::bench
