#pragma once
// Windows colour values (0x00BBGGRR) of the conversation's texts.

namespace orvanta {

inline constexpr int kConversationBlue = 0xFF0000;
inline constexpr int kConversationRed = 0x0000FF;

} // namespace orvanta
