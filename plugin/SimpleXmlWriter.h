// A minimal XML writer for the hand-over file: the whole text is built in
// memory and written at once by Flush. Lines end in CR LF; texts are written
// as they are.
#pragma once

#include <string>

class CSimpleXmlWriter
{
public:
    CSimpleXmlWriter() = default;
    ~CSimpleXmlWriter();
    CSimpleXmlWriter(const CSimpleXmlWriter &) = delete;
    CSimpleXmlWriter &operator=(const CSimpleXmlWriter &) = delete;

    // Creates the file (0600, never through a link) and starts the text with
    // the declaration.
    bool Open(const char *path);
    void OpenElement(const char *name, bool lineEnd);
    void CloseElement(const char *name);
    void WriteTextElement(const char *name, const char *text);
    void WriteIntElement(const char *name, int value);
    // True only when the whole text reached the file.
    bool Flush();
    void Close();

    const std::string &Text() const { return m_strText; }

private:
    int m_iFile = -1;
    std::string m_strText;
};
