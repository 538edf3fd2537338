// The clock of the animated viewers. The program reads the performance
// counter; tests install a clock they move by hand, so a timer tick sees a
// fixed elapsed time.
#pragma once

class ITickSource
{
public:
    virtual ~ITickSource();

    // The installed clock, or the performance counter.
    static ITickSource &Get();
    // Installs `source` (not owned); null brings back the counter.
    static void Install(ITickSource *source);

    // The current time in counter ticks.
    virtual double Ticks() = 0;
    // Milliseconds since `ticks`.
    virtual double ElapsedMs(double ticks) = 0;
};
