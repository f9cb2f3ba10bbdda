// Writes the sample disc.   usage: make_sample_disc FOLDER

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

namespace sample {
namespace {

// Starts from an empty data folder, so that no file of an earlier build stays behind.
void WriteDisc(const std::filesystem::path& disc) {
    const std::filesystem::path data = disc / "Data/GC";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
}

}  // namespace
}  // namespace sample

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_sample_disc FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        sample::WriteDisc(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_sample_disc: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
