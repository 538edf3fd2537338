// Replays every input the record fuzzer keeps in tests/fuzz/corpus: each must
// run every kernel without writing outside its image (and, in the sanitizer
// build, without a report).
#include "tests/fuzz/RecordFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Called while googletest registers the cases, before the first one runs; a folder that can't be
// opened throws here.
std::vector<std::string> CorpusFiles()
{
    std::vector<std::string> files;
    for (const auto &entry : std::filesystem::directory_iterator(VORNEL_FUZZ_CORPUS))
        if (entry.is_regular_file())
            files.push_back(entry.path().filename().string());
    // Directory order is unspecified, so sorting keeps the case order the same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

class RecordFuzzReplay : public ::testing::TestWithParam<std::string>
{
};

TEST_P(RecordFuzzReplay, EveryKernelKeepsToItsImage)
{
    // Each case may run alone under a filter, so each asks for the engine; later calls return at
    // once.
    recordfuzz::StartEngineOnce();
    std::ifstream file(std::string(VORNEL_FUZZ_CORPUS) + "/" + GetParam(), std::ios::binary);
    ASSERT_TRUE(file.good());
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // An input under 3 bytes passes without running a kernel.
    EXPECT_EQ(recordfuzz::RunEveryKernel(bytes.data(), bytes.size()), "");
}

INSTANTIATE_TEST_SUITE_P(Corpus, RecordFuzzReplay, ::testing::ValuesIn(CorpusFiles()),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             // googletest takes only letters, digits and underscores, and no
                             // duplicates: "a-1.bin" becomes "a_1_bin", so "a_1.bin" can't sit
                             // beside it.
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum((unsigned char)c) ? c : '_';
                             return name;
                         });
} // namespace
