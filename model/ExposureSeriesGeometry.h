// The geometry changes of a whole series (crop, mirror, flip, quarter turns)
// over a given worker pool. The members of CExposureSeries run them on a
// pool of their own; tests hand in a pool whose tasks can fail.
//
// The series and its exposures must keep one size: a merge reads every
// exposure at the series' size. So a change is checked and its series
// buffers are had before any exposure changes, and a turn that one exposure
// could not make is undone on the others.
#pragma once

class CAlignmentThreadPool;
class CExposureSeries;

enum class ESeriesTurn
{
    eMirror,
    eFlip,
    eLeft,
    eRight
};

// The crop of CExposureSeries::Resize. A crop task that fails after the
// others succeeded (a preview buffer that had to grow) cannot be undone: the
// series then takes the new size of the cropped exposures, so that nothing
// reads past them, and the result is -1.
int ResizeSeries(CExposureSeries &series, int left, int top, int right, int bottom, bool rebuildPreviews,
                 CAlignmentThreadPool &pool);
// Mirror, flip or quarter turn of every exposure; -1, with the exposures
// turned back and the series' sizes kept, when a task failed.
int TurnSeries(CExposureSeries &series, ESeriesTurn turn, CAlignmentThreadPool &pool);
