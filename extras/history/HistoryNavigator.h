// The arithmetic of the history browser, apart from any widget: where each
// list stands and where it is heading, the moves the keys, the drag and the
// timeline band make, the automatic sweep, which entries an age and search
// filter lets through, and where a thumbnail of the strip lands, how large
// and how opaque. Positions are entry indices, fractional while moving.
#pragma once

#include <QString>
#include <QStringList>

#include <climits>

// One list: the position shown, the one it moves to, and its last index
// (count - 1, -1 when empty). A shown position below 0 makes the next
// filtering start the list at its newest entry.
struct SHistoryList
{
    float shown = -1.0f;
    float target = 0.0f;
    float max = -1.0f;
};

// The timeline band in view coordinates, in which a press jumps. Nothing
// counts before the first drawing sets it.
struct SHistoryBand
{
    int left = INT_MAX;
    int top = INT_MAX;
    int right = 0;
    int bottom = 0;
};

// clamp(x, lo, hi): lo below lo, else hi above hi. With an empty list
// (hi = -1) a position ends at 0 or -1.
float HistoryClamp(float x, float lo, float hi);

class CHistoryNavigator
{
public:
    SHistoryList &Active() { return m_bImagesActive ? m_Images : m_Projects; }
    const SHistoryList &Active() const { return m_bImagesActive ? m_Images : m_Projects; }

    // Each target into [0, its last index].
    void ClampTargets();
    // A page is three entries, a step one; the results are whole positions.
    void PreviousPage();
    void NextPage();
    void ToStart();
    void ToEnd();
    void ToPrev();
    void ToNext();
    // A drag by `dx` pixels (last minus current x): 280 to the left move one
    // entry towards the newest.
    void Drag(int dx);
    // A press at (x, y): inside the band's rows the active target jumps to
    // the entry at that fraction of the band; false (nothing changed)
    // above or below it.
    bool Press(int x, int y);
    // After a filtering: the new counts; a list marked for its newest entry
    // starts a quarter entry short of it, then everything is clamped.
    void SetCounts(int images, int projects);
    // The next filtering starts this list at its newest entry.
    void ResetListPosition(bool projects);
    // One frame of the automatic sweep over the active list, `period` ms
    // long: the target follows a cosine from newest to oldest and back.
    void Sweep(float period);
    // One frame of easing: the shown position covers a tenth of the
    // distance to the target per 30 ms, then is clamped.
    float Ease(float period);

    SHistoryList m_Images;
    SHistoryList m_Projects;
    bool m_bImagesActive = true;
    SHistoryBand m_Band;
    float m_fAutoPhase = 0.01f;
};

// Days back of the age filter's items ("heute" … "alle"); any other index
// lets every day through.
int HistoryDaysBack(int index);
inline constexpr int kHistoryAllDays = 0x7FFFFFF;

// An entry passes when it is at most `daysBack` days old and one of its
// image paths contains `search` (ignoring case; empty matches any path, but
// an entry without paths never passes).
bool PassesHistoryFilter(int dayNumber, qint64 today, int daysBack, const QStringList &imagePaths,
                         const QString &search);

// Where item `j` (-5 … 5 around the shown position g) of the strip lands in
// a W x H view, for a w x h thumbnail and the mouse at (mx, my).
struct SStripItem
{
    float J = 0.0f;     // 1 in the middle, 0 at the view's edges
    float K = 0.0f;     // baseline the picture stands on
    float x = 0.0f;     // centre
    float scale = 0.0f;
    int width = 0;      // scaled size
    int height = 0;
    int left = 0;       // top-left corner of the picture
    int top = 0;
    float opacity = 0.0f; // 1 while hovered
    bool hovered = false;
    float reflectionOpacity = 0.0f;
    int reflectionTop = 0;
    int reflectionHeight = 0;
};
SStripItem StripPlacement(int j, float g, int W, int H, int w, int h, int mx, int my);

// The title line: the project path, else the first image path with
// " (+k)" for k more images.
QString HistoryEntryTitle(const QString &projectPath, const QStringList &imagePaths, int imageCount);
// A title longer than W / 14 characters keeps q characters of each end
// around " ... ", q = max(3, (W / 14) / 2 - 2).
QString ShortenTitle(const QString &title, int W);

// The animation period for a measured drawing time `p` (ms, already with
// its margin): 16.66, 33.33, 50, 66.66 or 100 ms.
float FramePeriod(float p);
