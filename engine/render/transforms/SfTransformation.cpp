/*
 * Defines the type information of the base class of the transformations.
 */
#include "engine/render/transforms/SfTransformation.h"

SR_DEFINE_TYPE(ScTransformation, SxTypedBase);
