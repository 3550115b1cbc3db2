#pragma once
// What the end-to-end tests start from: Orvanta run from a sandbox with the shipped settings and
// auto control on, listening to a private PulseAudio sink that a SinkVoice speaks into.

#include "tests/orvanta/program/orvanta_rig.h"
#include "tests/support/pulse_server.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

class ProgramByVoice : public ::testing::Test {
protected:
  void SetUp() override {
    using namespace std::chrono_literals;
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(display.open()) << "cannot connect to the display";
    ASSERT_TRUE(pulse.running()) << pulse.error();
    ASSERT_EQ(sandbox.problem(), "");
    orvanta = std::make_unique<RunningOrvanta>(sandbox);
    ASSERT_TRUE(orvanta->process().started()) << "cannot start " << sandbox.orvanta();
    voice = std::make_unique<SinkVoice>(); // gets the sink going meanwhile
    ASSERT_TRUE(orvanta->waitUntilReady(20s)) << "Orvanta did not show its window:\n" << orvanta->errorTail();
  }

  HeldDisplay display;
  PulseServer pulse;
  OrvantaSandbox sandbox{{ORVANTA_BINARY, LIBRARY_SEED, true, SETTINGS_SEED}};
  std::unique_ptr<SinkVoice> voice;
  std::unique_ptr<RunningOrvanta> orvanta;
};

} // namespace testing_support
