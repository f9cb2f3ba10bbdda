// What the sample shows around its screens.
#pragma once

namespace sample {

class Disc;

// For GcGame::PlayMpeg.
void AddIntroMovie(Disc& disc);

// For GcGame::InitLoadingAnim("loading").
void AddLoadingPicture(Disc& disc);

// For GcGame::MemCardSetIconImage.
void AddCardIcon(Disc& disc);

// What a texture that is missing from the disc shows instead: a checkerboard that stands out.
void AddStandInTexture(Disc& disc);

}  // namespace sample
