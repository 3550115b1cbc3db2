#pragma once
// The system's master volume. Without a sound server every level reads 0 and changes are
// ignored.

namespace platform {

struct VolumeLevels {
  int left = 0;
  int right = 0;

  bool operator==(const VolumeLevels&) const = default;
};

class SystemVolume {
public:
  virtual ~SystemVolume() = default;

  // The value of full volume; levels run from 0 to it. Never 0.
  virtual int maximum() = 0;
  virtual VolumeLevels levels() = 0;
  // Levels outside 0..maximum() are held within it.
  virtual void setLevels(VolumeLevels levels) = 0;

  virtual bool muted() = 0;
  virtual void setMuted(bool muted) = 0;
};

} // namespace platform
