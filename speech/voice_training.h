#pragma once
// Voice training as the recognizer offers it to the training wizard. While a training is open
// the recognizer acts on nothing it hears: the user says each phrase in turn, and finishing
// learns their voice from the takes, keeps it as their speaker profile and listens with it from
// then on. Destroying the training ends it; recognition goes on as before.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace speech {

class VoiceTraining {
public:
  virtual ~VoiceTraining() = default;

  // What to say, one take each.
  virtual const std::vector<std::string>& phrases() const = 0;
  // Records what the microphone hears as the take of phrases()[index], replacing an earlier
  // take of it, until stopTake.
  virtual void startTake(std::size_t index) = 0;
  // Ends the take. False when it held no speech; it is then dropped.
  virtual bool stopTake() = 0;
  virtual bool hasTake(std::size_t index) const = 0;
  // Learns from the takes so far on a thread of its own. `done` runs on the user-interface
  // thread, with an empty text on success and otherwise what went wrong; never after the
  // training is destroyed.
  virtual void finish(std::function<void(const std::string& error)> done) = 0;
};

} // namespace speech
