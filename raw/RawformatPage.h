// The supported-camera list as data and as a page: the camera table, the
// makers found in it, and the HTML page the camera list window shows and
// writes for the browser. Pure functions, so the page can be checked
// without a window.
#pragma once

#include <QString>
#include <QStringList>

#include <span>

// One camera: the maker word (no blank) and the model text.
struct SRawformatCamera
{
    const char *maker;
    const char *model;
};

// The fixed table, 1284 cameras in list order (RawformatCameraTable.cpp).
std::span<const SRawformatCamera> RawformatCameras();

// Each camera as "<maker> <model>", in table order.
QStringList RawformatCameraTable();

// The first word of every entry (the whole entry when it has no blank),
// each maker once, compared without regard to case, in order of first
// appearance.
QStringList RawformatMakers(const QStringList &cameras);

// The page for the maker filter's combo index: 0 all makers, 2 + k maker k
// of `makers` (1 is the filter's separator). An index that names no maker
// lists all makers. The main heading always counts the whole table;
// `programTitle` is the second heading. Headings are translated in the
// camera list window's context.
QString RawformatPageHtml(const QStringList &cameras, const QStringList &makers, int comboIndex,
                          const QString &programTitle);
