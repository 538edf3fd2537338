// The series' part of a project. Writing and reading its keys and data files
// are not built yet: saving reports failure, so a project is never claimed
// to hold an image it does not, and loading leaves the series as it is.
#include "model/ExposureSeries.h"

#include <cstdio>

bool CExposureSeries::SaveProject(QSettings *, const QString &)
{
    std::printf("CExposureSeries::SaveProject(): not built\r\n");
    return false;
}

void CExposureSeries::LoadProject(QSettings *, const QString &)
{
    std::printf("CExposureSeries::LoadProject(): not built\r\n");
}
