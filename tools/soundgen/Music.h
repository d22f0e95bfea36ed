#pragma once
// The six music tracks, each a seamless stereo loop at MUSIC_RATE.

#include "Synth.h"

namespace soundgen {

Stereo LirraBreeze();
Stereo KelvantasCatch();
Stereo QuorbedForest();
Stereo RumosGlide();
Stereo BrundyPyramids();
Stereo TobbsCityDiner();

}  // namespace soundgen
