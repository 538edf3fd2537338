/*
 * Builds an XML text in memory and writes it to a file in one go. The order is Open, the element
 * calls, Flush, then Close; no text reaches the file before Flush, and Close drops it, written or
 * not. The caller pairs opening and closing elements, as no nesting is tracked.
 */
#include "plugin/SimpleXmlWriter.h"

#include "plugin/EError.h"
#include "plugin/TempFiles.h"

#include <cstdio>

namespace
{
constexpr char kLineEnd[] = "\r\n";
}

CSimpleXmlWriter::~CSimpleXmlWriter()
{
    Close();
}

bool CSimpleXmlWriter::Open(const char *path)
{
    Require(path != nullptr);
    m_iFile = -1;
    m_strText.clear();
    m_iFile = CreateTempFileForWrite(path);
    if (m_iFile < 0)
        return false;
    m_strText += "<?xml version=\"1.0\"?>";
    m_strText += kLineEnd;
    return true;
}

void CSimpleXmlWriter::OpenElement(const char *name, bool lineEnd)
{
    Require(name != nullptr);
    m_strText += "<";
    m_strText += name;
    m_strText += ">";
    if (lineEnd)
        m_strText += kLineEnd;
}

void CSimpleXmlWriter::CloseElement(const char *name)
{
    Require(name != nullptr);
    m_strText += "</";
    m_strText += name;
    m_strText += ">";
    m_strText += kLineEnd;
}

void CSimpleXmlWriter::WriteTextElement(const char *name, const char *text)
{
    Require(text != nullptr);
    OpenElement(name, false);
    m_strText += text;
    CloseElement(name);
}

void CSimpleXmlWriter::WriteIntElement(const char *name, int value)
{
    // Fits the longest 32-bit value, -2147483648: 11 characters and the closing zero.
    char text[12];
    std::snprintf(text, sizeof(text), "%d", value);
    WriteTextElement(name, text);
}

bool CSimpleXmlWriter::Flush()
{
    if (m_iFile < 0)
        return false;
    // The text is kept after writing, so a second Flush passes the whole document again.
    return WriteTempFile(m_iFile, m_strText.data(), m_strText.size());
}

void CSimpleXmlWriter::Close()
{
    CloseTempFile(m_iFile);
    m_strText.clear();
}
