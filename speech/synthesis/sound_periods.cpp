/*
 * Turns start and end signals, repeats ignored, into a bounded list of periods that can be
 * searched for an overlap.
 */
#include "speech/synthesis/sound_periods.h"

namespace speech {

void SoundPeriods::sounding(Clock::time_point at) {
  if (open_) return;
  open_ = true;
  periods_.push_back({at, at});
  if (periods_.size() > kKept) periods_.pop_front();
}

void SoundPeriods::silent(Clock::time_point at) {
  if (!open_) return;
  open_ = false;
  periods_.back().end = at;
}

bool SoundPeriods::soundedBetween(Clock::time_point from, Clock::time_point to, Clock::time_point now) const {
  for (std::size_t k = 0; k < periods_.size(); ++k) {
    const Period& p = periods_[k];
    // An open period's stored end is still its begin, so now stands in for it.
    Clock::time_point end = open_ && k + 1 == periods_.size() ? now : p.end;
    if (p.begin <= to && end >= from) return true;
  }
  return false;
}

} // namespace speech
