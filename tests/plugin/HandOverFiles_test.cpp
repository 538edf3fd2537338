// The plug-in's own small file formats: the hand-over file it writes and the
// main program's plugin.ini it reads.
#include "plugin/SimpleIniReader.h"
#include "plugin/SimpleXmlWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace HandOverFiles_test
{
namespace
{

// Gives each test a HOME of its own with the settings folder already in it, so
// FindApplicationFolder meets the plugin.ini that the test wrote and not the user's.
class HandOverFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char folder[] = "/tmp/vornel-handover-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_home = folder;
        const char *home = std::getenv("HOME");
        // Copied into a string because the setenv that follows may invalidate the pointer getenv
        // returned.
        m_oldHome = home ? home : "";
        setenv("HOME", m_home.c_str(), 1);
        ::mkdir((m_home + "/Vornel Qel").c_str(), 0700);
    }
    void TearDown() override
    {
        setenv("HOME", m_oldHome.c_str(), 1);
        // std::remove deletes a folder only when it is empty, so the order runs from the files
        // outwards. Files a test never made just fail to be removed, which is ignored.
        std::remove((m_home + "/Vornel Qel/plugin.ini").c_str());
        std::remove((m_home + "/Vornel Qel").c_str());
        std::remove((m_home + "/Data.lif").c_str());
        std::remove(m_home.c_str());
    }
    void WriteIni(const std::string &text) const
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the reader opens the file.
        std::ofstream(m_home + "/Vornel Qel/plugin.ini", std::ios::binary) << text;
    }

    std::string m_home;
    std::string m_oldHome;
};

TEST_F(HandOverFiles, TheHandOverFileHasThirteenLines)
{
    const std::string path = m_home + "/Data.lif";
    CSimpleXmlWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str()));
    writer.OpenElement("General", true);
    writer.WriteTextElement("SourceApplication", "Photoshop");
    writer.WriteTextElement("PluginType", "FILTER");
    writer.WriteIntElement("ImageCount", 1);
    writer.WriteTextElement("ImportPath", "/tmp/a b");
    writer.WriteTextElement("SourcePath", "NA");
    writer.OpenElement("ImageList", true);
    writer.WriteTextElement("Image0000", "Vornel.ppm");
    writer.CloseElement("ImageList");
    writer.WriteTextElement("ExportPath", "/tmp/a b");
    writer.WriteTextElement("ExportImage", "Vornel_Processed.ppm");
    writer.CloseElement("General");
    // The writer has created the file by now but holds the text back until Flush, so the first
    // peek finds the end.
    EXPECT_TRUE(std::ifstream(path).peek() == std::char_traits<char>::eof()) << "nothing before Flush";
    ASSERT_TRUE(writer.Flush());
    writer.Close();

    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    // Each line ends in CR LF, the last one included, and nothing is indented. The comparison
    // covers the whole file, so a changed order or line ending fails too.
    EXPECT_EQ(all.str(), "<?xml version=\"1.0\"?>\r\n<General>\r\n<SourceApplication>Photoshop</SourceApplication>\r\n"
                         "<PluginType>FILTER</PluginType>\r\n<ImageCount>1</ImageCount>\r\n"
                         "<ImportPath>/tmp/a b</ImportPath>\r\n<SourcePath>NA</SourcePath>\r\n<ImageList>\r\n"
                         "<Image0000>Vornel.ppm</Image0000>\r\n</ImageList>\r\n<ExportPath>/tmp/a b</ExportPath>\r\n"
                         "<ExportImage>Vornel_Processed.ppm</ExportImage>\r\n</General>\r\n");
    EXPECT_FALSE(writer.Flush()) << "closed";
}

TEST_F(HandOverFiles, ThePluginIniGivesTheProgramFolder)
{
    // Sixteen entries placed ahead of ApplicationPath make it the seventeenth.
    std::string entries;
    for (int i = 0; i < 16; ++i)
        entries += "Key" + std::to_string(i) + "=x\n";
    // The expected folder ends in one slash whether or not the value had one. In the size cases
    // the entry takes 19 bytes with its line feed, so 1004 filler characters make 1023 bytes and
    // 1003 make 1022: the limit lies between them.
    const struct
    {
        std::string text;
        std::string folder; // empty: not found
        const char *why;
    } cases[] = {
        {"ApplicationPath=/opt/vornel\nMaxImages=1\n", "/opt/vornel/", "as the start-up code writes it"},
        {"[General]\r\nApplicationPath=/opt/vornel/\r\nMaxImages=1\r\n", "/opt/vornel/", "CR LF, with the header"},
        {"[General]\nOther=1\n[Later]\n  ApplicationPath \t=  /a b  \n", "/a b/", "a later section; blanks"},
        {"ApplicationPath=\"/quoted folder\"\n", "/quoted folder/", "one pair of quotes goes"},
        {"ApplicationPath=/no/line/end", "", "text after the last line end is no line"},
        {"[Other]\nApplicationPath=/x\n", "", "not in General"},
        {entries + "ApplicationPath=/seventeenth\n", "", "the 17th entry is ignored"},
        {"ApplicationPath=/a\n" + std::string(1023 - 19, '#'), "", "1023 bytes are not read"},
        {"ApplicationPath=/a\n" + std::string(1022 - 19, '#'), "/a/", "1022 bytes are"},
        {"", "", "empty"},
    };
    for (const auto &c : cases) {
        WriteIni(c.text);
        // A new string for each case keeps the folder found by one from passing as the result of
        // the next.
        std::string folder;
        EXPECT_EQ(FindApplicationFolder(folder), !c.folder.empty()) << c.why;
        if (!c.folder.empty()) {
            EXPECT_EQ(folder, c.folder) << c.why;
        }
    }
    // Removing the file sets up the missing-file case and also frees the name, since mkfifo fails
    // on a path that exists.
    std::remove((m_home + "/Vornel Qel/plugin.ini").c_str());
    std::string folder;
    EXPECT_FALSE(FindApplicationFolder(folder)) << "no file";
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a plain
    // blocking open would hang the test.
    ASSERT_EQ(::mkfifo((m_home + "/Vornel Qel/plugin.ini").c_str(), 0600), 0);
    EXPECT_FALSE(FindApplicationFolder(folder)) << "a FIFO is refused without blocking";
}

} // namespace

} // namespace HandOverFiles_test
