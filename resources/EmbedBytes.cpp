// Build tool: writes a file's bytes as a C++ array, so that the program carries the file without
// any code that runs at start-up.
// Usage: EmbedBytes OUTPUT.cpp NAME INPUT   (defines `const unsigned char NAME[]`)
#include <fstream>
#include <iostream>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.cpp NAME INPUT\n";
        return 2;
    }
    std::ifstream input(argv[3], std::ios::binary | std::ios::ate);
    std::vector<char> bytes(input ? static_cast<std::size_t>(input.tellg()) : 0);
    input.seekg(0);
    if (!input.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) || bytes.empty()) {
        std::cerr << "cannot read " << argv[3] << '\n';
        return 1;
    }
    std::ofstream output(argv[1], std::ios::trunc);
    output << "// Made by EmbedBytes from " << argv[3] << " at build time.\n"
           << "extern const unsigned char " << argv[2] << "[];\n"
           << "alignas(16) const unsigned char " << argv[2] << "[] = {";
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        output << (index % 16 ? " " : "\n    ")
               << static_cast<unsigned>(static_cast<unsigned char>(bytes[index])) << ',';
    }
    output << "\n};\n";
    output.close();
    return output ? 0 : 1;
}
