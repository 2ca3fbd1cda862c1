// Stands in for libFuzzer in ordinary builds: feeds every file of a folder to the fuzz target.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
    std::cerr << "Give the folder of the inputs to replay\n";
    return 1;
  }
  const std::set<std::filesystem::path> inputs(std::filesystem::directory_iterator(argv[1]), {});
  for (const std::filesystem::path& input : inputs) {
    std::cerr << input.filename().string() << '\n';
    std::ifstream file(input, std::ios::binary);
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  return inputs.empty() ? 1 : 0;
}
