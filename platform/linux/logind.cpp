/*
 * Sends single requests to systemd-logind's manager object. Both public methods end in the call
 * template, which opens a bus connection, waits for the reply and closes the connection again, so
 * nothing is shared between requests but the address. The caller learns only success or failure.
 */
#include "platform/linux/logind.h"

#include <cstdlib>
#include <systemd/sd-bus.h>
#include <systemd/sd-login.h>

namespace platform {

namespace {

sd_bus* openBus(const std::string& address) {
  sd_bus* bus = nullptr;
  if (address.empty()) return sd_bus_open_system(&bus) >= 0 ? bus : nullptr;
  if (sd_bus_new(&bus) < 0) return nullptr;
  // A bus made by hand counts as a direct peer link until it is marked as a bus client; the mark
  // makes sd-bus send the Hello a message bus expects.
  if (sd_bus_set_address(bus, address.c_str()) < 0 || sd_bus_set_bus_client(bus, 1) < 0 ||
      sd_bus_start(bus) < 0) {
    sd_bus_unref(bus);
    return nullptr;
  }
  return bus;
}

std::string ownSession() {
  char* session = nullptr;
  if (sd_pid_get_session(0, &session) >= 0 && session) {
    std::string id = session;
    std::free(session);
    return id;
  }
  // Without a logind session for this process the variable decides; an empty result stops
  // callForOwnSession before it opens a bus.
  const char* fromEnvironment = std::getenv("XDG_SESSION_ID");
  return fromEnvironment ? fromEnvironment : "";
}

} // namespace

template <typename Argument>
bool Logind::call(const char* method, const char* signature, Argument argument) {
  sd_bus* bus = openBus(busAddress_);
  if (!bus) return false;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  int result = sd_bus_call_method(bus, "org.freedesktop.login1", "/org/freedesktop/login1",
                                  "org.freedesktop.login1.Manager", method, &error, &reply, signature,
                                  argument);
  sd_bus_error_free(&error);
  sd_bus_message_unref(reply);
  sd_bus_flush_close_unref(bus);
  return result >= 0;
}

bool Logind::callInteractive(const char* method) { return call(method, "b", 1); }

bool Logind::callForOwnSession(const char* method) {
  std::string session = ownSession();
  return !session.empty() && call(method, "s", session.c_str());
}

} // namespace platform
