/*
 * Reads a small ini file into a fixed buffer and looks up values in it. Load checks and reads the
 * file, Parse cuts the text into lines in place, and ParseLine records a section or key as offsets
 * into that same buffer. GetValue then walks the entries in file order and returns pointers into
 * the buffer, which hold until the next Load or Reset. FindApplicationFolder runs this whole path
 * once to get the main program's folder.
 */
#include "plugin/SimpleIniReader.h"

#include "plugin/EError.h"
#include "plugin/TempFiles.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Leaves room in the 1024-byte buffer for the closing zero: the longest file puts it at index
// 1022.
constexpr int32_t kMaxFileBytes = 1022;
constexpr int32_t kSection = 1;
constexpr int32_t kKey = 2;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Skips leading blanks and tabs and overwrites trailing ones with zeros.
char *Trim(char *text)
{
    while (IsBlank(*text))
        ++text;
    size_t length = std::strlen(text);
    while (length > 0 && IsBlank(text[length - 1]))
        text[--length] = 0;
    return text;
}

// One pair of surrounding double quotes is not part of the value.
char *Unquote(char *value)
{
    const size_t length = std::strlen(value);
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (length >= 2 && value[0] == '"' && value[length - 1] == '"') {
        value[length - 1] = 0;
        return value + 1;
    }
    return value;
}

std::string HomeFolder()
{
    const char *home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return home;
    const passwd *account = ::getpwuid(::getuid());
    if (account != nullptr && account->pw_dir != nullptr)
        return account->pw_dir;
    return {};
}

} // namespace

CSimpleIniReader::CSimpleIniReader()
{
    Reset();
}

CSimpleIniReader::~CSimpleIniReader()
{
    Reset();
}

void CSimpleIniReader::Reset()
{
    CloseTempFile(m_iFile);
    m_iLength = 0;
    m_iCount = 0;
    for (SEntry &entry : m_entries)
        entry = SEntry();
    std::memset(m_text, 0, sizeof(m_text));
}

bool CSimpleIniReader::Load(const char *path)
{
    Require(path != nullptr);
    Reset();
    // Without blocking: a FIFO or a device in its place must not hang the host.
    m_iFile = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_iFile < 0)
        return false;
    struct stat status;
    // Type and size are taken from the open descriptor, so the checks apply to the very file that
    // is read next.
    if (::fstat(m_iFile, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 1 ||
        status.st_size > kMaxFileBytes) {
        CloseTempFile(m_iFile);
        return false;
    }
    m_iLength = static_cast<int32_t>(status.st_size);
    if (!ReadTempFile(m_iFile, m_text, static_cast<size_t>(m_iLength))) {
        CloseTempFile(m_iFile);
        m_iLength = 0;
        return false;
    }
    m_text[m_iLength] = 0;
    Parse();
    CloseTempFile(m_iFile);
    return m_iCount > 0;
}

void CSimpleIniReader::Parse()
{
    char *line = m_text;
    while (m_iCount < kMaxEntries) {
        char *end = std::strchr(line, '\n');
        if (end == nullptr)
            break; // text after the last line end is not a line
        *end = 0;
        // The first test keeps end[-1] inside the buffer when the text starts with an empty line.
        if (end > line && end[-1] == '\r')
            end[-1] = 0;
        ParseLine(line);
        line = end + 1;
    }
}

void CSimpleIniReader::ParseLine(char *line)
{
    SEntry entry;
    char *open = std::strchr(line, '[');
    char *close = std::strchr(line, ']');
    char *equals = std::strchr(line, '=');
    if (open != nullptr && close != nullptr) {
        *open = ' ';
        *close = ' ';
        // With "[General]" at offset 0 the brackets become blanks, Trim cuts them off and the name
        // is "General" at offset 1.
        entry.type = kSection;
        entry.name = static_cast<int32_t>(Trim(line) - m_text);
    } else if (equals != nullptr) {
        *equals = 0;
        entry.type = kKey;
        entry.name = static_cast<int32_t>(Trim(line) - m_text);
        // Trim has to run before Unquote, since a blank behind the closing quote would keep the
        // pair from being recognised.
        entry.value = static_cast<int32_t>(Unquote(Trim(equals + 1)) - m_text);
    } else {
        return;
    }
    m_entries[m_iCount++] = entry;
}

const char *CSimpleIniReader::At(int32_t offset) const
{
    return offset >= 0 && offset < m_iLength ? m_text + offset : nullptr;
}

const char *CSimpleIniReader::GetValue(const char *section, const char *key, const char *fallback) const
{
    // A Load that returned true has set both the length and the count asked for here.
    Require(section != nullptr && key != nullptr && m_iLength > 0 && m_iCount > 0);
    // Keys before the first section header belong to "General". Once the
    // section is found the walk goes on through later sections.
    bool inSection = std::strcmp(section, "General") == 0;
    bool found = false;
    for (int i = 0; i < m_iCount; ++i) {
        const SEntry &entry = m_entries[i];
        const char *name = At(entry.name);
        if (name == nullptr)
            continue;
        if (entry.type == kSection) {
            // Until a match, each header decides anew, so a first header other than "General" ends
            // the section assumed at the start.
            if (!found)
                inSection = found = std::strcmp(name, section) == 0;
            continue;
        }
        // With duplicate keys the first one in file order wins.
        if (inSection && std::strcmp(name, key) == 0) {
            // An empty value stands at the end of the text: an offset there
            // still names the empty text.
            return entry.value >= 0 && entry.value <= m_iLength ? m_text + entry.value : nullptr;
        }
    }
    return fallback;
}

bool FindApplicationFolder(std::string &folder)
{
    const std::string home = HomeFolder();
    if (home.empty())
        return false;
    CSimpleIniReader reader;
    bool found = false;
    if (reader.Load((home + "/Vornel Qel/plugin.ini").c_str())) {
        const char *value = reader.GetValue("General", "ApplicationPath", nullptr);
        if (value != nullptr && value[0] != '\0') {
            // The copy must come before Reset, which zeroes the buffer that value points into.
            folder = value;
            if (folder.back() != '/')
                folder += '/';
            found = true;
        }
    }
    reader.Reset();
    return found;
}
