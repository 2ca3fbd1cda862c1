#pragma once

// Marks a class or function that libVYROrvane exports. Everything else in the library is hidden.
#define VYR_EXPORT __attribute__((visibility("default")))
