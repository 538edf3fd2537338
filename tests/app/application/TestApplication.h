// The application object of this test program: one per process, made on
// first use (after main has isolated the home folder), never destroyed.
#pragma once

class HDRApplication;

HDRApplication &TestApplication();
