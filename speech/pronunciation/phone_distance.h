#pragma once
// How far apart two pronunciations sound, in the phones of the English acoustic model: a
// weighted edit distance, where phones the decoder easily takes for one another (S and SH, N
// and NG, IY and IH) cost less to swap than phones of different kinds.

#include <string>
#include <string_view>
#include <vector>

namespace speech {

// Every way a phrase may be said, as one graph of phones: each path from node 0 to the last
// node is one pronunciation the decoder listens for. Arcs go from lower to higher nodes.
class PhoneGraph {
public:
  struct Arc {
    int from;
    int to;
    std::string phone;
  };

  // Appends a word after what the graph holds: any one of its pronunciations ("D AA").
  void appendWord(const std::vector<std::string>& pronunciations);
  // Another way to say the whole phrase, besides those the graph holds.
  void addAlternative(const PhoneGraph& other);

  bool empty() const { return arcs_.empty(); }
  int nodes() const { return end_ + 1; }
  const std::vector<Arc>& arcs() const { return arcs_; }
  // Phones on the shortest path.
  int shortestLength() const;

private:
  std::vector<Arc> arcs_;
  int end_ = 0;
};

// The cost of hearing phone b where a was said; 0 for the same phone, 1 for unlike ones.
double substitutionCost(std::string_view a, std::string_view b);
// The cost of a phone said and not heard, or heard and not said.
double gapCost(std::string_view phone);

// The cheapest edit from any path of a to any path of b: 0 sounds the same, about 1 for each
// phone that tells them apart.
double phoneDistance(const PhoneGraph& a, const PhoneGraph& b);

} // namespace speech
