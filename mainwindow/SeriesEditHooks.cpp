/*
 * Finds a widget's editing hooks by a run-time cast, which needs QWidget's full definition.
 */
#include "mainwindow/SeriesEditHooks.h"

#include <QWidget>

ISeriesEditHooks::~ISeriesEditHooks() = default;

ISeriesEditHooks *ISeriesEditHooks::Of(QWidget *widget) { return dynamic_cast<ISeriesEditHooks *>(widget); }
