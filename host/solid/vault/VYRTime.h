#pragma once

#include <compare>

// A date and a time of day, as a calendar writes them: months and days count from 1.
struct VYRTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const VYRTime&) const = default;
};
