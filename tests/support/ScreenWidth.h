// Widgets size themselves by the desktop width the engine was started with
// (below 2560, 2560 to 3839, 3840 or more). This scope sets that width for a
// test and restores every engine setting afterwards.
#pragma once

namespace testsupport
{
class CScreenWidthScope
{
public:
    explicit CScreenWidthScope(int screenWidth);
    ~CScreenWidthScope();
    CScreenWidthScope(const CScreenWidthScope &) = delete;
    CScreenWidthScope &operator=(const CScreenWidthScope &) = delete;
};
} // namespace testsupport
