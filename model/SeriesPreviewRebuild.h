// Shared by the series operations that change the full-size images (preview
// budget changes, alignment): the synthetic exposures are made again from
// the master and every exposure's previews from its full-size data.
#pragma once

class CExposure;
class CExposureSeries;

// For every exposure in list order: a synthetic one is re-exposed from
// `master`'s full-size image at its own exposure value (through the series'
// kernel runner); then one preview task per exposure, run on a worker pool.
// A null master, or one without its image, re-makes no synthetic exposure.
void RemakeSyntheticsAndPreviews(CExposureSeries &series, const CExposure *master);
