#include "platform/linux/linux_clipboard.h"

#include "platform/linux/picture_files.h"
#include "platform/linux/toolkit_clipboard.h"
#include "platform/linux/xcb_connection.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <poll.h>
#include <thread>
#include <vector>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::shared_ptr<const std::string>;

constexpr auto kAnswerTimeout = std::chrono::seconds(1);
constexpr auto kTransferTimeout = std::chrono::seconds(10);
constexpr size_t kLargestChunk = 256 * 1024;

struct Atoms {
  xcb_atom_t clipboard, targets, incr, utf8String, text, textPlain, textPlainUtf8, png, transfer, quit;

  explicit Atoms(xcb_connection_t* c)
      : clipboard(internAtom(c, "CLIPBOARD")), targets(internAtom(c, "TARGETS")), incr(internAtom(c, "INCR")),
        utf8String(internAtom(c, "UTF8_STRING")), text(internAtom(c, "TEXT")),
        textPlain(internAtom(c, "text/plain")), textPlainUtf8(internAtom(c, "text/plain;charset=utf-8")),
        png(internAtom(c, "image/png")), transfer(internAtom(c, "ORVANTA_CLIPBOARD")),
        quit(internAtom(c, "ORVANTA_CLIPBOARD_QUIT")) {}
};

// What the clipboard holds while this program owns it: the bytes for each target, and what
// was given, to answer our own reads without a round trip.
struct Answer {
  xcb_atom_t type;
  Bytes bytes;
};
struct Offer {
  std::map<xcb_atom_t, Answer> targets;
  std::string text;
  std::optional<common::RgbImage> image;
};

std::string utf8ToLatin1(const std::string& utf8) {
  std::string latin1;
  for (size_t i = 0; i < utf8.size(); ++i) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      latin1 += utf8[i];
    } else if ((byte == 0xC2 || byte == 0xC3) && i + 1 < utf8.size()) {
      latin1 += static_cast<char>(((byte & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    } else {
      latin1 += '?';
      while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) ++i;
    }
  }
  return latin1;
}

// Waits for the connection's next event, at most until the deadline; null on time-out or a
// broken connection.
xcb_generic_event_t* nextEvent(xcb_connection_t* c, Clock::time_point deadline) {
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(c)) return event;
    if (xcb_connection_has_error(c)) return nullptr;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return nullptr;
    pollfd descriptor{xcb_get_file_descriptor(c), POLLIN, 0};
    ::poll(&descriptor, 1, static_cast<int>(left));
  }
}

xcb_window_t createHiddenWindow(xcb_connection_t* c, xcb_window_t root, uint32_t eventMask) {
  xcb_window_t window = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventMask);
  return window;
}

} // namespace

// Owns the selection and answers requests for it on a thread of its own. xcb connections may
// be used from several threads: set() runs on the caller's, the answers on the owner thread.
class LinuxClipboard::Owner {
public:
  static std::unique_ptr<Owner> connect() {
    xcb_window_t root = XCB_WINDOW_NONE;
    XcbConnection connection = connectToDisplay(&root);
    if (!connection) return nullptr;
    return std::unique_ptr<Owner>(new Owner(std::move(connection), root));
  }

  ~Owner() {
    xcb_client_message_event_t quit{};
    quit.response_type = XCB_CLIENT_MESSAGE;
    quit.format = 32;
    quit.window = window_;
    quit.type = atoms_.quit;
    xcb_send_event(c(), 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&quit));
    xcb_flush(c());
    thread_.join();
  }
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  const Atoms& atoms() const { return atoms_; }

  bool set(std::shared_ptr<const Offer> offer) {
    {
      std::lock_guard lock(mutex_);
      offer_ = std::move(offer);
    }
    xcb_set_selection_owner(c(), window_, atoms_.clipboard, XCB_CURRENT_TIME);
    return owns();
  }

  // What we offer, while we still own the clipboard.
  std::shared_ptr<const Offer> heldOffer() {
    if (!owns()) return nullptr;
    std::lock_guard lock(mutex_);
    return offer_;
  }

private:
  // One large answer handed over in pieces: each time the requestor deletes the property, the
  // next piece goes in; an empty piece ends it.
  struct Transfer {
    xcb_window_t requestor;
    xcb_atom_t property;
    xcb_atom_t type;
    Bytes bytes;
    size_t sent = 0;
    Clock::time_point lastStep;
  };

  Owner(XcbConnection connection, xcb_window_t root)
      : connection_(std::move(connection)), atoms_(c()), window_(createHiddenWindow(c(), root, 0)) {
    size_t largestRequest = static_cast<size_t>(xcb_get_maximum_request_length(c())) * 4;
    chunk_ = std::min(kLargestChunk, largestRequest - 1024);
    xcb_flush(c());
    thread_ = std::thread([this] { serve(); });
  }

  xcb_connection_t* c() const { return connection_.get(); }

  bool owns() {
    auto* reply = xcb_get_selection_owner_reply(c(), xcb_get_selection_owner(c(), atoms_.clipboard), nullptr);
    if (!reply) return false;
    bool ours = reply->owner == window_;
    std::free(reply);
    return ours;
  }

  void serve() {
    while (xcb_generic_event_t* event = xcb_wait_for_event(c())) {
      bool quit = false;
      switch (event->response_type & 0x7F) {
      case XCB_SELECTION_REQUEST: answer(*reinterpret_cast<xcb_selection_request_event_t*>(event)); break;
      case XCB_PROPERTY_NOTIFY: step(*reinterpret_cast<xcb_property_notify_event_t*>(event)); break;
      case XCB_CLIENT_MESSAGE:
        quit = reinterpret_cast<xcb_client_message_event_t*>(event)->type == atoms_.quit;
        break;
      default: break; // errors of requests to windows that went away meanwhile
      }
      std::free(event);
      if (quit) return;
      xcb_flush(c());
    }
  }

  void answer(const xcb_selection_request_event_t& request) {
    // Requestors from before ICCCM name no property: the target is used instead.
    xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
    std::shared_ptr<const Offer> offer;
    {
      std::lock_guard lock(mutex_);
      offer = offer_;
    }
    if (request.selection != atoms_.clipboard || !offer) {
      property = XCB_ATOM_NONE;
    } else if (request.target == atoms_.targets) {
      std::vector<xcb_atom_t> list{atoms_.targets};
      for (const auto& [target, answer] : offer->targets) list.push_back(target);
      xcb_change_property(c(), XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                          static_cast<uint32_t>(list.size()), list.data());
    } else if (auto found = offer->targets.find(request.target); found != offer->targets.end()) {
      give(request.requestor, property, found->second);
    } else {
      property = XCB_ATOM_NONE;
    }
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(c(), 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
  }

  void give(xcb_window_t requestor, xcb_atom_t property, const Answer& answer) {
    const Bytes& bytes = answer.bytes;
    if (bytes->size() <= chunk_) {
      xcb_change_property(c(), XCB_PROP_MODE_REPLACE, requestor, property, answer.type, 8,
                          static_cast<uint32_t>(bytes->size()), bytes->data());
      return;
    }
    uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c(), requestor, XCB_CW_EVENT_MASK, &mask);
    auto size = static_cast<uint32_t>(bytes->size());
    xcb_change_property(c(), XCB_PROP_MODE_REPLACE, requestor, property, atoms_.incr, 32, 1, &size);
    transfers_.push_back({requestor, property, answer.type, bytes, 0, Clock::now()});
  }

  void step(const xcb_property_notify_event_t& event) {
    auto now = Clock::now();
    std::erase_if(transfers_, [&](const Transfer& t) { return now - t.lastStep > kTransferTimeout; });
    if (event.state != XCB_PROPERTY_DELETE) return;
    auto transfer = std::find_if(transfers_.begin(), transfers_.end(), [&](const Transfer& t) {
      return t.requestor == event.window && t.property == event.atom;
    });
    if (transfer == transfers_.end()) return;
    size_t piece = std::min(chunk_, transfer->bytes->size() - transfer->sent);
    xcb_change_property(c(), XCB_PROP_MODE_REPLACE, transfer->requestor, transfer->property, transfer->type, 8,
                        static_cast<uint32_t>(piece), transfer->bytes->data() + transfer->sent);
    transfer->sent += piece;
    transfer->lastStep = now;
    if (piece == 0) transfers_.erase(transfer);
  }

  XcbConnection connection_;
  Atoms atoms_;
  xcb_window_t window_;
  size_t chunk_ = kLargestChunk;
  std::mutex mutex_;
  std::shared_ptr<const Offer> offer_;
  std::vector<Transfer> transfers_; // owner thread only
  std::thread thread_;
};

// Asks the clipboard's owner for its content over a connection of its own, on the caller's
// thread.
class LinuxClipboard::Reader {
public:
  static std::unique_ptr<Reader> connect() {
    xcb_window_t root = XCB_WINDOW_NONE;
    XcbConnection connection = connectToDisplay(&root);
    if (!connection) return nullptr;
    return std::unique_ptr<Reader>(new Reader(std::move(connection), root));
  }

  const Atoms& atoms() const { return atoms_; }

  // The owner's answer for the target; nullopt when it has none or does not answer in time.
  std::optional<XcbProperty> fetch(xcb_atom_t target) {
    xcb_delete_property(c(), window_, atoms_.transfer);
    xcb_convert_selection(c(), window_, atoms_.clipboard, target, atoms_.transfer, XCB_CURRENT_TIME);
    xcb_flush(c());
    auto deadline = Clock::now() + kAnswerTimeout;
    for (;;) {
      xcb_generic_event_t* event = nextEvent(c(), deadline);
      if (!event) return std::nullopt;
      // A late answer to an earlier, timed-out request for another target is not this one's.
      auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
      bool notified = (event->response_type & 0x7F) == XCB_SELECTION_NOTIFY && notify->target == target;
      bool refused = notified && notify->property == XCB_ATOM_NONE;
      std::free(event);
      if (refused) return std::nullopt;
      if (notified) break;
    }
    XcbProperty answer = readProperty(c(), window_, atoms_.transfer, true);
    if (answer.type == atoms_.incr) return fetchInPieces();
    if (answer.type == XCB_ATOM_NONE) return std::nullopt;
    return answer;
  }

private:
  Reader(XcbConnection connection, xcb_window_t root)
      : connection_(std::move(connection)), atoms_(c()),
        window_(createHiddenWindow(c(), root, XCB_EVENT_MASK_PROPERTY_CHANGE)) {
    xcb_flush(c());
  }

  xcb_connection_t* c() const { return connection_.get(); }

  std::optional<XcbProperty> fetchInPieces() {
    XcbProperty whole;
    for (;;) {
      auto deadline = Clock::now() + kAnswerTimeout;
      bool arrived = false;
      while (!arrived) {
        xcb_generic_event_t* event = nextEvent(c(), deadline);
        if (!event) return std::nullopt;
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
          auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
          arrived = change->atom == atoms_.transfer && change->state == XCB_PROPERTY_NEW_VALUE;
        }
        std::free(event);
      }
      XcbProperty piece = readProperty(c(), window_, atoms_.transfer, true);
      if (piece.bytes.empty()) return whole;
      whole.type = piece.type;
      whole.bytes += piece.bytes;
    }
  }

  XcbConnection connection_;
  Atoms atoms_;
  xcb_window_t window_;
};

LinuxClipboard::LinuxClipboard() : owner_(Owner::connect()), reader_(Reader::connect()) {}

LinuxClipboard::~LinuxClipboard() = default;

bool LinuxClipboard::setText(const std::string& utf8) {
  if (!owner_) return false;
  const Atoms& atoms = owner_->atoms();
  auto offer = std::make_shared<Offer>();
  auto asUtf8 = std::make_shared<const std::string>(utf8);
  offer->targets[atoms.utf8String] = {atoms.utf8String, asUtf8};
  offer->targets[atoms.text] = {atoms.utf8String, asUtf8};
  offer->targets[atoms.textPlainUtf8] = {atoms.textPlainUtf8, asUtf8};
  auto asLatin1 = std::make_shared<const std::string>(utf8ToLatin1(utf8));
  offer->targets[XCB_ATOM_STRING] = {XCB_ATOM_STRING, asLatin1};
  offer->targets[atoms.textPlain] = {atoms.textPlain, asLatin1};
  offer->text = utf8;
  return owner_->set(std::move(offer));
}

bool LinuxClipboard::setImage(const common::RgbImage& image) {
  if (!owner_) return false;
  std::string png = encodePng(image);
  if (png.empty()) return false;
  auto offer = std::make_shared<Offer>();
  xcb_atom_t pngType = owner_->atoms().png;
  offer->targets[pngType] = {pngType, std::make_shared<const std::string>(std::move(png))};
  offer->image = image;
  return owner_->set(std::move(offer));
}

std::string LinuxClipboard::text() {
  if (owner_) {
    if (auto held = owner_->heldOffer()) return held->image ? std::string() : held->text;
  }
  if (toolkitOwnsClipboard()) return toolkitClipboardText();
  if (!reader_) return {};
  if (auto utf8 = reader_->fetch(reader_->atoms().utf8String)) return utf8->bytes;
  if (auto latin1 = reader_->fetch(XCB_ATOM_STRING)) return latin1ToUtf8(latin1->bytes);
  return {};
}

std::optional<common::RgbImage> LinuxClipboard::image() {
  if (owner_) {
    if (auto held = owner_->heldOffer()) return held->image;
  }
  if (toolkitOwnsClipboard()) return toolkitClipboardImage();
  if (!reader_) return std::nullopt;
  auto png = reader_->fetch(reader_->atoms().png);
  if (!png) return std::nullopt;
  return decodePicture(png->bytes);
}

} // namespace platform
