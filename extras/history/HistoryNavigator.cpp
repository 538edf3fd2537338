/*
 * Input becomes motion in two stages: key moves, drags, band presses and the sweep set the active
 * list's target, and Ease then pulls its shown position after it, frame by frame. SetCounts
 * supplies the last index of both lists, on which the clamps, presses and sweep depend, so it has
 * to run after each filtering. The free functions keep no state: they filter entries, place the
 * strip's pictures, build titles and map a drawing time to a frame period.
 */
#include "extras/history/HistoryNavigator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// A drag of this many pixels moves the target by 1.25 entries.
constexpr float kDragPixels = 350.0f;
// The easing and sweep rates are given per this many milliseconds.
constexpr float kRatePeriodMs = 30.0f;

constexpr int kDaysBack[] = {0, 7, 30, 90, 365, kHistoryAllDays};
} // namespace

// The low bound is tested first, which matters when hi is -1: 0 becomes -1, while -1 becomes 0.
float HistoryClamp(float x, float lo, float hi) { return x < lo ? lo : x > hi ? hi : x; }

void CHistoryNavigator::ClampTargets()
{
    m_Images.target = HistoryClamp(m_Images.target, 0.0f, m_Images.max);
    m_Projects.target = HistoryClamp(m_Projects.target, 0.0f, m_Projects.max);
}

void CHistoryNavigator::PreviousPage()
{
    // From a whole 7 this gives 4.49, so 4; from 7.6 it gives 5.09, so 5, because a position past
    // the middle counts as the next entry.
    Active().target = std::trunc(Active().target - 2.51f);
    ClampTargets();
}

void CHistoryNavigator::NextPage()
{
    Active().target = std::trunc(Active().target + 3.0f);
    ClampTargets();
}

void CHistoryNavigator::ToStart() { Active().target = 0.0f; }

void CHistoryNavigator::ToEnd() { Active().target = Active().max; }

void CHistoryNavigator::ToPrev()
{
    // From 7.6 the step ends at 7, the entry just passed; from 7.3 or 7 it ends at 6.
    Active().target = std::trunc(Active().target - 0.51f);
    ClampTargets();
}

void CHistoryNavigator::ToNext()
{
    Active().target = std::trunc(Active().target + 1.0f);
    ClampTargets();
}

void CHistoryNavigator::Drag(int dx)
{
    Active().target += float(dx) / kDragPixels * 1.25f;
    ClampTargets();
}

bool CHistoryNavigator::Press(int x, int y)
{
    if (y < m_Band.top || y > m_Band.bottom)
        return false;
    const float span = float(m_Band.right) - float(m_Band.left);
    // A press left or right of the band counts as its nearer end, and a band without width gives 0
    // instead of dividing by zero.
    const float r = span > 0.0f ? HistoryClamp((float(x) - float(m_Band.left)) / span, 0.0f, 1.0f) : 0.0f;
    Active().target = Active().max * r;
    return true;
}

void CHistoryNavigator::SetCounts(int images, int projects)
{
    // 4.
    m_Images.max = float(images - 1);
    m_Projects.max = float(projects - 1);
    for (SHistoryList *list : {&m_Images, &m_Projects})
    {
        // 5.
        if (list->shown < 0.0f)
        {
            // With ten entries shown starts at 8.75 and target at 9, so Ease visibly slides in the
            // last quarter. With one entry, -0.25 is clamped to 0 below.
            list->shown = list->max - 0.25f;
            list->target = HistoryClamp(list->max, 0.0f, list->max);
        }
        // 6.
        list->shown = HistoryClamp(list->shown, 0.0f, list->max);
        list->target = HistoryClamp(list->target, 0.0f, list->max);
    }
}

// The mark lasts only until the list is next clamped: an Ease on a non-empty active list before
// SetCounts would lift it to 0 or more and lose it.
void CHistoryNavigator::ResetListPosition(bool projects) { (projects ? m_Projects : m_Images).shown = -1.0f; }

void CHistoryNavigator::Sweep(float period)
{
    const float m = Active().max;
    Active().target = (std::cos(2.0f * std::numbers::pi_v<float> * m_fAutoPhase) + 1.0f) * 0.5f * m;
    // Dividing by the last index keeps the pace in entries alike for short and long lists; the
    // floor of 1 covers lists with one entry or none.
    m_fAutoPhase += (period / kRatePeriodMs * 0.007f) / std::max(1.0f, m);
    if (m_fAutoPhase > 1.0f)
        m_fAutoPhase -= 1.0f;
}

float CHistoryNavigator::Ease(float period)
{
    SHistoryList &list = Active();
    // In 30 ms, shown 4 with target 8 becomes 4.4. A period of 300 ms would land on the target, a
    // longer one beyond it.
    list.shown -= (list.shown - list.target) * period / kRatePeriodMs * 0.1f;
    list.shown = HistoryClamp(list.shown, 0.0f, list.max);
    return list.shown;
}

int HistoryDaysBack(int index)
{
    return index >= 0 && index < int(std::size(kDaysBack)) ? kDaysBack[index] : kHistoryAllDays;
}

bool PassesHistoryFilter(int dayNumber, qint64 today, int daysBack, const QStringList &imagePaths,
                         const QString &search)
{
    // A day number after today gives a negative age and passes; so does kUnknownDayNumber, so
    // undated entries survive every age filter.
    if (qint64(daysBack) < today - qint64(dayNumber))
        return false;
    return std::any_of(imagePaths.begin(), imagePaths.end(),
                       [&](const QString &path) { return path.contains(search, Qt::CaseInsensitive); });
}

SStripItem StripPlacement(int j, float g, int W, int H, int w, int h, int mx, int my)
{
    SStripItem item;
    const float fw = float(W), fh = float(H);
    // 2.
    const float f = g - std::trunc(g);
    // Slots are a sixth of the view apart: with W = 1200, g = 7.25 and j = 0, x0 is 550, a quarter
    // slot left of the middle.
    const float x0 = (float(j) - f) * fw / 6.0f + fw / 2.0f;
    const float d = x0 - fw / 2.0f;
    // More than three slots from the middle J is negative, and the scale then stops at its 0.001
    // minimum.
    item.J = 1.0f - d * d / (fw * fw / 4.0f);
    item.K = fh * item.J * 0.15f + fh * 0.5f;
    item.x = x0 + d * item.J * 0.5f;
    // 3. Pictures narrower than 4:3 grow a little, wider ones shrink.
    const float a = (4.0f / 3.0f) / (float(w) / float(h));
    const float shape = HistoryClamp(std::pow(a, 0.25f), 0.5f, 1.5f);
    item.scale = HistoryClamp(shape * 2.59f * item.J * fw / 3000.0f, 0.001f, 999.0f);
    item.width = int(float(w) * item.scale);
    item.height = int(float(h) * item.scale);
    // 4.
    item.opacity = 0.75f - (1.0f - item.J) * 0.7f;
    // 5., 6.
    item.left = int(item.x - float(item.width) * 0.5f);
    item.top = int(item.K - float(item.height));
    const int right = int(item.x + float(item.width) * 0.5f);
    // Right and bottom edges are exclusive, and hovering raises the picture's opacity but not its
    // reflection's.
    item.hovered = item.left <= mx && mx < right && item.top <= my && my < int(item.K);
    if (item.hovered)
        item.opacity = 1.0f;
    // 7.
    item.reflectionOpacity = 0.09f - (1.0f - item.J) * 0.085f;
    item.reflectionTop = int(item.J * 40.0f + item.K);
    item.reflectionHeight = int(float(item.height) * 0.5f);
    return item;
}

QString HistoryEntryTitle(const QString &projectPath, const QStringList &imagePaths, int imageCount)
{
    if (!projectPath.isEmpty())
        return projectPath;
    QString title = imagePaths.isEmpty() ? QString() : imagePaths.first();
    if (imageCount >= 2)
        title += QStringLiteral(" (+%1)").arg(imageCount - 1);
    return title;
}

QString ShortenTitle(const QString &title, int W)
{
    const int limit = W / 14;
    if (title.size() <= limit)
        return title;
    // W = 280 allows 20 characters, so q is 8; the floor of 3 keeps both ends readable in narrow
    // views.
    const int q = std::max(3, limit / 2 - 2);
    return title.left(q) + QStringLiteral(" ... ") + title.right(q);
}

float FramePeriod(float p)
{
    // Each limit lies just under its period, so 15 gives 16.66 but 16 already gives 33.33; from 65
    // up the result stays 100.
    if (p < 16.0f)
        return 16.66f;
    if (p < 32.0f)
        return 33.33f;
    if (p < 49.0f)
        return 50.0f;
    if (p < 65.0f)
        return 66.66f;
    return 100.0f;
}
