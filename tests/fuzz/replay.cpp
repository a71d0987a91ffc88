// Stands in for libFuzzer: feeds a target each file of a corpus folder, whole and cut short at many places.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr std::size_t kCutsPerFile = 200;

void replay(const std::filesystem::path& file) {
  std::cout << file.filename().string() << std::endl;
  std::ifstream stream(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(stream), {});
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  for (std::size_t size = 0; size < bytes.size(); size += 1 + bytes.size() / kCutsPerFile) {
    // A copy, so that a sanitizer notices reading past the cut.
    const std::vector<std::uint8_t> start(bytes.begin(), bytes.begin() + size);
    LLVMFuzzerTestOneInput(start.data(), start.size());
  }
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 2 || !std::filesystem::is_directory(arguments[1]) || std::filesystem::is_empty(arguments[1])) {
    std::cerr << "give one folder with at least one input\n";
    return 2;
  }
  for (const auto& entry : std::filesystem::directory_iterator(arguments[1])) replay(entry.path());
}
