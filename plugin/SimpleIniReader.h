// A small fixed-capacity reader of the main program's plugin.ini: at most
// 1022 bytes and 16 entries. Lines end in CR LF or LF; a value loses one pair
// of surrounding double quotes; keys before the first section header belong
// to "General" (the main program writes none).
#pragma once

#include <cstdint>
#include <string>

class CSimpleIniReader
{
public:
    static constexpr int kMaxEntries = 16;
    static constexpr int kTextSize = 1024;

    CSimpleIniReader();
    ~CSimpleIniReader();
    CSimpleIniReader(const CSimpleIniReader &) = delete;
    CSimpleIniReader &operator=(const CSimpleIniReader &) = delete;

    bool Load(const char *path);
    // The value, null when the key has none, or `fallback` when not found.
    const char *GetValue(const char *section, const char *key, const char *fallback) const;
    void Reset();
    int EntryCount() const { return m_iCount; }

private:
    struct SEntry
    {
        int32_t type = 0; // 0 none, 1 section, 2 key
        int32_t name = -1;
        int32_t value = -1;
    };

    void Parse();
    void ParseLine(char *line);
    const char *At(int32_t offset) const;

    int m_iFile = -1;
    int32_t m_iLength = 0;
    int32_t m_iCount = 0;
    SEntry m_entries[kMaxEntries];
    char m_text[kTextSize];
};

// The main program's folder from "<home>/Vornel Qel/plugin.ini", ending with
// "/". False when there is no home folder, no file or no "ApplicationPath".
bool FindApplicationFolder(std::string &folder);
