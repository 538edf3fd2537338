// Stands in for the main program in the plug-in's tests: reads the hand-over
// file given as the one argument, writes its arguments to "arguments.txt"
// beside it, and writes the handed image back inverted under the processed
// name, unless VORNEL_STANDIN_NO_RESULT is set (a user who cancels).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

std::string Element(const std::string &text, const std::string &name)
{
    const std::string open = "<" + name + ">";
    const size_t start = text.find(open);
    const size_t end = text.find("</" + name + ">");
    if (start == std::string::npos || end == std::string::npos)
        return {};
    return text.substr(start + open.size(), end - start - open.size());
}

std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const std::string handOver = ReadAll(argv[1]);
    const std::string folder = Element(handOver, "ImportPath");
    {
        std::ofstream arguments(folder + "/arguments.txt");
        arguments << argc - 1;
        for (int i = 1; i < argc; ++i)
            arguments << "\n" << argv[i];
    }
    if (std::getenv("VORNEL_STANDIN_NO_RESULT") != nullptr)
        return 0;

    std::string image = ReadAll(folder + "/" + Element(handOver, "Image0000"));
    // Four header lines, then the samples.
    size_t header = 0;
    for (int line = 0; line < 4; ++line)
        header = image.find('\n', header) + 1;
    if (image.compare(0, 2, "P6") == 0) {
        for (size_t i = header; i < image.size(); ++i)
            image[i] = static_cast<char>(~static_cast<unsigned char>(image[i])); // 65535 - v, byte by byte
    } else {
        for (size_t i = header; i + 4 <= image.size(); i += 4) {
            float value;
            std::memcpy(&value, &image[i], 4);
            value = 1.0f - value;
            std::memcpy(&image[i], &value, 4);
        }
    }
    std::ofstream(Element(handOver, "ExportPath") + "/" + Element(handOver, "ExportImage"), std::ios::binary)
        << image;
    return 0;
}
