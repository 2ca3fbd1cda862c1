/*
 * Checks that the data folder, found at run time, holds the README.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "host/system/VYRDataFolder.h"

TEST(DataFolder, IsFoundFromTheLibrary) { EXPECT_TRUE(std::filesystem::exists(VYRGetDataFolder() + "/README.md")); }
