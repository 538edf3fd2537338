// The text rules of an exposure's metadata, apart from FreeImage so that
// they can be checked on their own: the exposure time shown, the capture time
// in seconds and GPS positions in decimal degrees.
#pragma once

#include <QString>

#include <cstdint>

// The exposure time text as shown: fractions of a second snap to the usual
// shutter steps ("1/249 sec" becomes "1/250 sec"), whole seconds lose their
// fraction ("10/1 sec" becomes "10 sec"); other texts stay. `seconds`
// receives the time in seconds (0 when it cannot be read).
QString RewriteExposureTime(const QString &text, float *seconds);

// Seconds since 1980-01-01 00:00:00 of an EXIF date text
// ("YYYY:MM:DD hh:mm:ss"), -1 for years outside 1980..2054 or a month
// outside 1..12.
int64_t CaptureTimeFromText(const QString &text);

// "d:m:s.ff" (FreeImage's form of a GPS coordinate) as decimal degrees in
// single precision, formatted "%.8f"; empty for an empty text.
QString GpsDecimalDegrees(const QString &text);
