/*
 * Builds graphs of the ways a phrase can be said and finds the cheapest edit between any two paths
 * of two graphs. Words are appended end to end, and whole alternatives are laid beside them
 * between the same first and last node. Both operations keep each arc going from a lower node to a
 * higher one. The length and distance searches rely on that order: one pass over the nodes is
 * enough, with no queue and no second visit.
 */
#include "speech/pronunciation/phone_distance.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace speech {
namespace {

enum class Kind { Vowel, Stop, Affricate, Fricative, Nasal, Liquid, Glide, Aspirate };

// A phone missing from the table counts as a vowel, so a name spelled any other way, such as one
// with a stress digit, is costed as a vowel without any error.
Kind kindOf(std::string_view phone) {
  static const std::array<std::pair<std::string_view, Kind>, 24> kConsonants = {{
      {"B", Kind::Stop},       {"D", Kind::Stop},       {"G", Kind::Stop},       {"P", Kind::Stop},
      {"T", Kind::Stop},       {"K", Kind::Stop},       {"CH", Kind::Affricate}, {"JH", Kind::Affricate},
      {"DH", Kind::Fricative}, {"F", Kind::Fricative},  {"S", Kind::Fricative},  {"SH", Kind::Fricative},
      {"TH", Kind::Fricative}, {"V", Kind::Fricative},  {"Z", Kind::Fricative},  {"ZH", Kind::Fricative},
      {"M", Kind::Nasal},      {"N", Kind::Nasal},      {"NG", Kind::Nasal},     {"L", Kind::Liquid},
      {"R", Kind::Liquid},     {"W", Kind::Glide},      {"Y", Kind::Glide},      {"HH", Kind::Aspirate},
  }};
  for (const auto& [name, kind] : kConsonants)
    if (name == phone) return kind;
  return Kind::Vowel;
}

// Pairs the decoder takes for one another most easily: neighbouring vowels, consonants that
// differ only in voicing or by a little in place, and a vowel and the glide made like it.
constexpr double kNearCost = 0.3;
// The order within a pair does not matter, and nearness does not carry over: IY is near IH and IH
// near EH, but IY against EH is no pair and costs 0.6 as two vowels.
const std::array<std::pair<std::string_view, std::string_view>, 33> kNearPairs = {{
    {"IY", "IH"}, {"IH", "EH"}, {"EH", "AE"}, {"EH", "EY"}, {"IY", "EY"}, {"AA", "AO"}, {"AA", "AH"},
    {"AH", "ER"}, {"AO", "OW"}, {"UH", "UW"}, {"OW", "UW"}, {"AY", "AA"}, {"AW", "AA"}, {"AW", "AO"},
    {"S", "SH"},  {"S", "Z"},   {"SH", "ZH"}, {"Z", "ZH"},  {"CH", "JH"}, {"CH", "SH"}, {"JH", "ZH"},
    {"T", "D"},   {"P", "B"},   {"K", "G"},   {"F", "TH"},  {"V", "DH"},  {"S", "TH"},  {"Z", "DH"},
    {"M", "N"},   {"N", "NG"},  {"IY", "Y"},  {"UW", "W"},  {"ER", "R"},
}};

// Phones of one kind that are no near pair, and sounds of neighbouring kinds.
constexpr double kSameKindCost = 0.6;
constexpr double kNeighbourKindCost = 0.75;
constexpr double kUnlikeCost = 1.0;

bool neighbours(Kind a, Kind b) {
  auto either = [&](Kind x, Kind y) { return (a == x && b == y) || (a == y && b == x); };
  return either(Kind::Affricate, Kind::Fricative) || either(Kind::Affricate, Kind::Stop) ||
         either(Kind::Liquid, Kind::Glide) || either(Kind::Glide, Kind::Vowel) || either(Kind::Aspirate, Kind::Fricative);
}

// Lists the arcs leaving each node, with an empty list for the last one. The pointers lead into
// the graph's own arcs, so the graph must outlive the result and stay unchanged meanwhile.
std::vector<std::vector<const PhoneGraph::Arc*>> outgoing(const PhoneGraph& graph) {
  std::vector<std::vector<const PhoneGraph::Arc*>> out(static_cast<std::size_t>(graph.nodes()));
  for (const auto& arc : graph.arcs()) out[static_cast<std::size_t>(arc.from)].push_back(&arc);
  return out;
}

} // namespace

// Gives each pronunciation its own chain of nodes between a shared start and a shared end. On an
// empty graph, "DH AH" and "DH IY" need one inner node each, so inner is 2 and the end is 3: the
// arcs are 0-1-3 and 0-2-3.
void PhoneGraph::appendWord(const std::vector<std::string>& pronunciations) {
  std::vector<std::vector<std::string>> ways;
  int inner = 0;
  for (const auto& pronunciation : pronunciations) {
    std::vector<std::string> phones;
    for (std::size_t at = 0; at < pronunciation.size();) {
      auto blank = std::min(pronunciation.find(' ', at), pronunciation.size());
      // Without a further blank the rest of the string is the phone, and the step past it ends the
      // loop. Repeated blanks give no empty phones.
      if (blank > at) phones.push_back(pronunciation.substr(at, blank - at));
      at = blank + 1;
    }
    if (phones.empty()) continue;
    inner += static_cast<int>(phones.size()) - 1;
    ways.push_back(std::move(phones));
  }
  // A word with no usable pronunciation leaves the graph as it was, so the phrase is then compared
  // as if the word were not in it.
  if (ways.empty()) return;
  const int start = end_;
  const int end = end_ + inner + 1;
  int next = start + 1;
  for (const auto& phones : ways) {
    int from = start;
    for (std::size_t i = 0; i < phones.size(); ++i) {
      // The last phone leads to the shared end and the others to fresh nodes numbered below it,
      // which keeps arcs going upwards.
      int to = i + 1 == phones.size() ? end : next++;
      arcs_.push_back({from, to, phones[i]});
      from = to;
    }
  }
  end_ = end;
}

// Merges the two first nodes and the two last nodes and renumbers the inner nodes of other. It
// must be a different graph, since arcs_ grows while other's arcs are read.
void PhoneGraph::addAlternative(const PhoneGraph& other) {
  if (other.empty()) return;
  if (empty()) {
    *this = other;
    return;
  }
  const int oldEnd = end_;
  // With ends 3 and 2 the new end is 3 + 2 - 1 = 4. Arcs into the old end 3 now lead to 4, and
  // other's inner node 1 becomes 1 + 3 - 1 = 3, taking the number just freed.
  end_ = oldEnd + other.end_ - 1;
  for (auto& arc : arcs_)
    if (arc.to == oldEnd) arc.to = end_;
  auto moved = [&](int node) { return node == 0 ? 0 : node == other.end_ ? end_ : node + oldEnd - 1; };
  for (const auto& arc : other.arcs_) arcs_.push_back({moved(arc.from), moved(arc.to), arc.phone});
}

int PhoneGraph::shortestLength() const {
  if (empty()) return 0;
  auto out = outgoing(*this);
  std::vector<int> length(out.size(), std::numeric_limits<int>::max());
  length[0] = 0;
  for (std::size_t node = 0; node < out.size(); ++node) {
    // A node not reached is skipped, as adding 1 to the largest int would overflow.
    if (length[node] == std::numeric_limits<int>::max()) continue;
    for (const Arc* arc : out[node]) {
      int& to = length[static_cast<std::size_t>(arc->to)];
      to = std::min(to, length[node] + 1);
    }
  }
  return length.back();
}

double substitutionCost(std::string_view a, std::string_view b) {
  if (a == b) return 0;
  // Near pairs are looked up before the kinds, since some of them cross kinds: ER and R cost 0.3,
  // where a vowel and a liquid would otherwise cost 1.
  for (const auto& [x, y] : kNearPairs)
    if ((x == a && y == b) || (x == b && y == a)) return kNearCost;
  Kind ka = kindOf(a), kb = kindOf(b);
  if (ka == kb) return kSameKindCost;
  return neighbours(ka, kb) ? kNeighbourKindCost : kUnlikeCost;
}

// A weak consonant (HH, W, Y) is easily lost; a vowel, the heart of a syllable, is not.
double gapCost(std::string_view phone) {
  switch (kindOf(phone)) {
  case Kind::Vowel: return 0.8;
  case Kind::Glide:
  case Kind::Aspirate: return 0.4;
  default: return 0.6;
  }
}

// Each cell holds the cheapest edit between a path of a up to node u and a path of b up to node v.
// For "S IY" and "SH IY" the two swaps cost 0.3 + 0 = 0.3, less than any route with gaps. An empty
// graph has a single node, so the distance to it is the cheapest sum of gaps, and 0 between two
// empty ones.
double phoneDistance(const PhoneGraph& a, const PhoneGraph& b) {
  auto outA = outgoing(a), outB = outgoing(b);
  const std::size_t na = outA.size(), nb = outB.size();
  std::vector<double> cost(na * nb, std::numeric_limits<double>::infinity());
  cost[0] = 0;
  auto relax = [&](int u, int v, double value) {
    double& at = cost[static_cast<std::size_t>(u) * nb + static_cast<std::size_t>(v)];
    at = std::min(at, value);
  };
  // Arcs go from lower to higher nodes, so the pairs in order see every way into them first.
  for (std::size_t u = 0; u < na; ++u)
    for (std::size_t v = 0; v < nb; ++v) {
      const double here = cost[u * nb + v];
      if (here == std::numeric_limits<double>::infinity()) continue;
      // Three moves leave a pair of nodes: a phone of a alone, a phone of b alone, or one of each
      // swapped.
      for (const auto* x : outA[u]) relax(x->to, static_cast<int>(v), here + gapCost(x->phone));
      for (const auto* y : outB[v]) relax(static_cast<int>(u), y->to, here + gapCost(y->phone));
      for (const auto* x : outA[u])
        for (const auto* y : outB[v]) relax(x->to, y->to, here + substitutionCost(x->phone, y->phone));
    }
  return cost.back();
}

} // namespace speech
