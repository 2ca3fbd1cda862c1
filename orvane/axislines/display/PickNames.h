#pragma once

#include <array>
#include <string_view>

// The pieces of a center line or a thread that annotations can be attached to.
inline constexpr std::u16string_view kFirstAxis = u"FirstAxis";
inline constexpr std::u16string_view kSecondAxis = u"SecondAxis";
inline constexpr std::u16string_view kThreadCircle = u"ThreadCircle";

// In the order in which they are drawn.
inline constexpr std::array kPickNames{kFirstAxis, kSecondAxis, kThreadCircle};
