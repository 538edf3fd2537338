// What the image stacking remembers between runs and how it settles the kind
// of frames: the options file laststackingoptions.ini in the settings folder,
// the frame kinds with their button and dialog texts, and the clean-up of a
// chosen frame list.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <span>

// The value of `darkflatlightmode`. 0 and values above 5 choose no frames.
enum EStackFrameKind : int
{
    eBIAS = 1,
    eDARK = 2,
    eFLAT = 3,
    eLIGHT = 4,
    // Light frames without the master suffix; only a stored value gives it.
    eLIGHT_PLAIN = 5,
};

struct SStackFrameKind
{
    EStackFrameKind kind;
    const char *button;      // the kind question's button; null: not offered
    const char *dialogTitle; // the file dialog's title (context "HDRMainWindow")
    const char *suffix;      // source text of the result name's suffix; null: none
};

// The five kinds in value order.
std::span<const SStackFrameKind> StackFrameKinds();
// The row of `kind`; null for 0 and values above 5.
const SStackFrameKind *StackFrameKindRow(int kind);
// Light frames are checked for sharpness and aligned; the others only averaged.
bool IsLightFrameKind(int kind);

// More frames than this never take part in a step: each step works on the
// first min(kMaxStackFrames, size) entries of the list at that moment.
inline constexpr int kMaxStackFrames = 30000;

// Every "\" of the first kMaxStackFrames entries becomes "/", and those of
// them ending with ".txt", ".log" or ".dat" (case-sensitive) go, walking from
// the last to the first, as long as at least two entries are left: the last
// entry of a list is never removed.
void CleanUpFrameList(QStringList &frames);

// laststackingoptions.ini, opened once for a whole run and written at the
// latest when the run ends. Twelve keys count as earlier settings; three of
// them are kept and used (missing: -1), the others are read and ignored.
class StackingOptions
{
public:
    // `settingsFolder` ends with "/".
    explicit StackingOptions(const QString &settingsFolder);

    // The twelve keys in the file's order.
    static std::span<const char *const> CountedKeys();

    // How many of the twelve keys the file held when it was opened.
    int storedKeyCount() const { return m_iStoredKeys; }
    int frameKind() const { return m_iFrameKind; }
    int sharpnessCheck() const { return m_iSharpnessCheck; }
    int sharpnessLimit() const { return m_iSharpnessLimit; }

    // Forgets every key (the values read at the start stay readable).
    void Clear();
    void SetFrameKind(int kind);
    void SetSharpnessCheck(int check);
    void SetSharpnessLimit(int limit);

private:
    QSettings m_Settings;
    int m_iStoredKeys = 0;
    int m_iFrameKind = -1;
    int m_iSharpnessCheck = -1;
    int m_iSharpnessLimit = -1;
};
