// The painters behind NamedPictures.cpp, one per kind of picture.
#pragma once

class QImage;

// Scene pictures (ScenePictures.cpp), opaque RGB32.
// De-ghosting gradient `number` (1..8): the scene brightened where the
// gradient weighs most: 1 top, 2 bottom, 3 left, 4 right, 5 edges, 6 centre,
// 7 a ring between them, 8 the bright parts of the picture.
QImage DeGhostGradientPicture(int number, int width, int height);
// The grain style buttons: 1 the clean scene, 2 with film grain.
QImage GrainDefaultPicture(int number, int width, int height);
// The benchmark panorama: the landscape seen over five picture widths.
QImage PanoramaPicture(int width, int height);
// The splash and the start page: the scene, darkened towards the edges so
// it sits on the dark window colour.
QImage FramedScenePicture(int width, int height, float x0);

// Symbols (SymbolPictures.cpp), ARGB32 with transparency.
// A strip of film with its sprocket holes, seamless when repeated sideways.
QImage FilmStripPicture(int width, int height);
// The speed dial: a dark face with a scale from -120 to +120 degrees
// (0 straight up), green to red; the needle is drawn over it at run time.
QImage DialPicture(int size);
// A rating star filled from the left by `quarters` / 4.
QImage StarPicture(int quarters, int size);
