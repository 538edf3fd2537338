// One installed add-on as its ".praddon" description names it, and the rule
// by which the start-up scan and the import accept one. The description is an
// INI file whose keys all lie in the group "Addon"; see ReadAddonInfo.
#pragma once

#include <QString>

#include <cstdint>

enum EAddonState
{
    eADDON_OK = 0,           // accepted, or never examined
    eADDON_INCOMPATIBLE = 1, // another product family, or needs a newer program
    eADDON_MODIFIED = 2,     // an installed file no longer has its recorded size
};

// The main window keeps this many entries; further descriptions are ignored.
constexpr int eMAX_ADDONS = 128;

// The program's own version 7.21.3822 as the add-on rule counts it.
constexpr int64_t kProgramVersionNumber = 72103822;
// Add-ons made for this program carry this value under "Addon/hash"; the
// import refuses any other.
constexpr int32_t kAddonCompatibilityValue = 0x56516c21;

struct SAddonInfo
{
    bool bAddonActive = false;
    QString strAddonName;
    // Only the "an_", "cd0_" and "cd2_" flags change what the system texture
    // loader loads; the others are kept as the description has them.
    bool bTextures2d = false;
    bool bTextures3d = false;
    bool bTexturesAn = false;
    bool bTexturesLi = false;
    bool bTexturesNat = false;
    bool bTexturesCd0 = false;
    bool bTexturesCd2 = false;
    // As written in the description: each of these becomes part of a path,
    // so users take them only when IsPlainFileName holds.
    QString strPPXml;          // operator definition file, in "Addons/xml/"
    QString strSettingsFolder; // package sub-folder of the preset files
    QString strTexturesFolder; // package sub-folder of the texture files
    QString strXmlFolder;      // package sub-folder of the definition file
    QString strPresets;        // file-name prefix of the presets in "Addons/settings/"
    int32_t iAddonVersion = -1;
    int32_t iFamily = -1;
    int32_t iMajorVersion = -1;
    int32_t iMinorVersion = -1;
    int32_t iBuildVersion = -1;
    int32_t iHash = 0;
    EAddonState eState = eADDON_OK;
};

// The lowest program version the add-on needs, major * 10,000,000 + minor *
// 100,000 + build. Counted in 64 bits: a large major part must not wrap into a
// negative number that passes as old enough.
int64_t AddonVersionNumber(const SAddonInfo &info);
// Family 1 and a needed version no newer than this program: the start-up
// scan's rule, and the import's besides its compatibility value.
bool IsAddonAccepted(const SAddonInfo &info);
