// Replays every input the file readers' fuzzers keep in tests/fuzz/files:
// each reader must take its corpus without a crash and keep its promises
// about the result (and, in a sanitizer build, without a report).
#include "tests/fuzz/FileFuzz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace FileFuzzReplay_test
{

namespace
{
struct SCorpusFile
{
    std::string reader;
    std::string file;
};

std::vector<SCorpusFile> CorpusFiles()
{
    std::vector<SCorpusFile> files;
    size_t count = 0;
    const filefuzz::SReader *readers = filefuzz::Readers(count);
    for (size_t i = 0; i < count; ++i) {
        const std::filesystem::path folder = std::filesystem::path(VORNEL_FILE_FUZZ_CORPUS) / readers[i].name;
        std::vector<std::string> names;
        if (std::filesystem::is_directory(folder))
            for (const auto &entry : std::filesystem::directory_iterator(folder))
                if (entry.is_regular_file())
                    names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        for (const std::string &name : names)
            files.push_back({readers[i].name, name});
    }
    return files;
}

class FileFuzzReplay : public ::testing::TestWithParam<SCorpusFile>
{
};

TEST_P(FileFuzzReplay, ReaderKeepsItsPromises)
{
    filefuzz::StartOnce();
    const SCorpusFile &input = GetParam();
    std::ifstream file(std::string(VORNEL_FILE_FUZZ_CORPUS) + "/" + input.reader + "/" + input.file, std::ios::binary);
    ASSERT_TRUE(file.good());
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(filefuzz::FindStep(input.reader.c_str())(bytes.data(), bytes.size()), "");
}

// Every reader keeps a seed corpus: a reader without one would replay nothing.
TEST(FileFuzzCorpus, EveryReaderHasSeeds)
{
    const std::vector<SCorpusFile> files = CorpusFiles();
    size_t count = 0;
    const filefuzz::SReader *readers = filefuzz::Readers(count);
    for (size_t i = 0; i < count; ++i)
        EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                                [&](const SCorpusFile &f) { return f.reader == readers[i].name; }))
            << readers[i].name;
}

// Every corpus folder belongs to a reader (a folder under another name
// would be neither replayed here nor fuzzed), and the fuzz build makes a
// fuzzer for exactly these readers.
TEST(FileFuzzCorpus, FoldersAndFuzzersMatchTheReaders)
{
    size_t count = 0;
    const filefuzz::SReader *readers = filefuzz::Readers(count);
    std::set<std::string> names;
    for (size_t i = 0; i < count; ++i)
        names.insert(readers[i].name);
    std::set<std::string> folders;
    for (const auto &entry : std::filesystem::directory_iterator(VORNEL_FILE_FUZZ_CORPUS))
        if (entry.is_directory())
            folders.insert(entry.path().filename().string());
    EXPECT_EQ(folders, names);
    std::istringstream list(VORNEL_FILE_FUZZ_READERS);
    const std::set<std::string> fuzzers{std::istream_iterator<std::string>(list), std::istream_iterator<std::string>()};
    EXPECT_EQ(fuzzers, names);
}

INSTANTIATE_TEST_SUITE_P(Corpus, FileFuzzReplay, ::testing::ValuesIn(CorpusFiles()),
                         [](const ::testing::TestParamInfo<SCorpusFile> &info) {
                             std::string name = info.param.reader + "_";
                             for (char c : info.param.file)
                                 name += std::isalnum((unsigned char)c) ? c : '_';
                             return name;
                         });
} // namespace

} // namespace FileFuzzReplay_test
